// PL/SQL grammar: data types and type definitions. A data type is one
// TLz_TypeName with its type code (ft) and every token; the optional parts
// travel in holders as in the Oracle SQL grammar (a precision holder: Item1
// '(', Item2 the first number, then Item3 ')' or Item3 ',', Item4 the second
// number, Item5 ')'; a character-type holder: Int1 the code, Item1 the type
// word, Item2 VARYING, Item3 NATIONAL; a character-set holder: Item1
// CHARACTER, Item2 SET, Item3 the name).
%token NUMBER NUMERIC REAL DECIMAL DEC FLOAT BINARY_FLOAT BINARY_DOUBLE INTEGER INT SMALLINT
%token DOUBLE PRECISION CHAR NCHAR NVARCHAR2 VARCHAR2 VARCHAR CHARACTER NATIONAL VARYING BYTE SET
%token DATE TIMESTAMP WITH LOCAL TIME ZONE INTERVAL YEAR TO MONTH DAY SECOND LONG RAW
%token BLOB CLOB NCLOB BFILE UROWID REF NATURAL NATURALN POSITIVE POSITIVEN PLS_INTEGER ROWTYPE TYPE
%token TABLE OF INDEX BY BINARY_INTEGER VARRAY ARRAY RECORD CURSOR IS RETURN IN

// Declared shift/reduce conflicts, each resolved by shifting:
// - TIMESTAMP [(n)] WITH: the time-zone form of the type: 2.
// - INTERVAL YEAR and INTERVAL DAY: the interval type, not a name INTERVAL
//   before a postfix YEAR TO MONTH or DAY TO SECOND: 2.
// - REF before a name: the REF type, not a name REF: 12.
// - A type name before '%' or '.': %TYPE, %ROWTYPE and further name parts
//   belong to the type: 2.
%expect 18

%type <typeName> datatype datatype_with_bounds base_datatype scalar_datatype plsql_datatype numeric_datatype
%type <typeName> character_datatype datetime_datatype interval_datatype long_raw_datatype lob_datatype
%type <typeName> rowid_datatype element_datatype rowtype_reference constant_datatype
%type <auxnode> opt_number_precision opt_decimal_precision opt_float_precision character_type_name
%type <auxnode> opt_character_set opt_cursor_parameters
%type <token> opt_varying opt_length_semantics opt_in
%type <list> opt_array_bounds field_declaration_list cursor_parameter_list
%type <node> type_declaration plsql_type_definition table_type_definition table_type_definition_with_oid
%type <node> create_table_type opt_index_by_clause varray_type_definition varray_type_definition_with_oid
%type <node> create_varray_type record_type_definition field_declaration cursor_declaration
%type <node> cursor_specification cursor_parameter_declaration
%%
datatype
    : datatype_with_bounds              { $$ = $1; }
    ;
constant_datatype
    : datatype                          { $$ = $1; }
    ;
datatype_with_bounds
    : base_datatype opt_array_bounds
        { $$ = $1; if ($2.list != nullptr) oracleexpr::AsType($$.typeName)->EditRare().arrayBounds = $2.list; }
    ;
// One value node per bracket pair: the number of [ n ], none for [ ].
opt_array_bounds
    : opt_array_bounds '[' ']'          { $$.list = AppendToList($1.list, oracleexpr::ArrayBound(this, nullptr), false); }
    | opt_array_bounds '[' integer_literal ']'
        { $$.list = AppendToList($1.list, oracleexpr::ArrayBound(this, $3.token), false); }
    | %empty                            { $$.list = nullptr; }
    ;
base_datatype
    : scalar_datatype                   { $$ = $1; }
    | interval_datatype                 { $$ = $1; }
    ;
scalar_datatype
    : plsql_datatype { $$ = $1; } | numeric_datatype { $$ = $1; } | character_datatype { $$ = $1; }
    | datetime_datatype { $$ = $1; } | long_raw_datatype { $$ = $1; } | lob_datatype { $$ = $1; }
    | rowid_datatype { $$ = $1; }
    ;
plsql_datatype
    : dotted_type_name                  { $$.typeName = plsqlbuild::NamedType(this, $1.attr, nullptr, nullptr, 0); }
    | dotted_type_name '%' TYPE         { $$.typeName = plsqlbuild::NamedType(this, $1.attr, $2.token, $3.token, 91); }
    | dotted_type_name '%' ROWTYPE      { $$.typeName = plsqlbuild::NamedType(this, $1.attr, $2.token, $3.token, 92); }
    | REF type_identifier
        { auto* t = oracleexpr::Type(this, 93, $1.token); t->SetTypeToken2($2.token); $$.typeName = t; }
    | NATURAL                           { $$.typeName = oracleexpr::Type(this, 94, $1.token); }
    | NATURALN                          { $$.typeName = oracleexpr::Type(this, 95, $1.token); }
    | POSITIVE                          { $$.typeName = oracleexpr::Type(this, 96, $1.token); }
    | POSITIVEN                         { $$.typeName = oracleexpr::Type(this, 97, $1.token); }
    | PLS_INTEGER                       { $$.typeName = oracleexpr::Type(this, 99, $1.token); }
    ;
numeric_datatype
    : NUMBER opt_number_precision       { $$.typeName = oracleexpr::Type(this, 11, $1.token, $2.auxnode); }
    | NUMERIC opt_number_precision      { $$.typeName = oracleexpr::Type(this, 10, $1.token, $2.auxnode); }
    | REAL opt_number_precision         { $$.typeName = oracleexpr::Type(this, 41, $1.token, $2.auxnode); }
    | DECIMAL opt_decimal_precision     { $$.typeName = oracleexpr::Type(this, 8, $1.token, $2.auxnode); }
    | DEC opt_decimal_precision         { $$.typeName = oracleexpr::Type(this, 9, $1.token, $2.auxnode); }
    | FLOAT opt_float_precision         { $$.typeName = oracleexpr::Type(this, 3, $1.token, $2.auxnode); }
    | BINARY_FLOAT                      { $$.typeName = oracleexpr::Type(this, 11, $1.token); }
    | BINARY_DOUBLE                     { $$.typeName = oracleexpr::Type(this, 11, $1.token); }
    | INTEGER                           { $$.typeName = oracleexpr::Type(this, 13, $1.token); }
    | INT                               { $$.typeName = oracleexpr::Type(this, 39, $1.token); }
    | SMALLINT                          { $$.typeName = oracleexpr::Type(this, 40, $1.token); }
    | DOUBLE PRECISION
        { auto* t = oracleexpr::Type(this, 7, $1.token); t->SetTypeToken2($2.token); $$.typeName = t; }
    ;

opt_number_precision
    : '(' integer_literal ',' integer_literal ')'
        { $$.auxnode = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | '(' integer_literal ')'           { $$.auxnode = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

opt_decimal_precision
    : '(' integer_literal ',' integer_literal ')'
        { $$.auxnode = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | '(' integer_literal ')'           { $$.auxnode = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

opt_float_precision
    : '(' integer_literal ')'           { $$.auxnode = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

character_datatype
    : character_type_name '(' integer_literal opt_length_semantics ')' opt_character_set
        { auto* t = oracleexpr::CharacterType(this, $1.auxnode, $6.auxnode);
          t->OpenParen = $2.token;
          t->Precision = $3.token;
          t->EditRare().InnerWord = $4.token;
          t->CloseParen = $5.token;
          $$.typeName = t; }
    | character_type_name opt_character_set
        { $$.typeName = oracleexpr::CharacterType(this, $1.auxnode, $2.auxnode); }
    ;

character_type_name
    : CHAR opt_varying                  { $$.auxnode = oracleexpr::CharWords(this, 46, $1.token, $2.token, nullptr); }
    | NCHAR opt_varying                 { $$.auxnode = oracleexpr::CharWords(this, 61, $1.token, $2.token, nullptr); }
    | NVARCHAR2                         { $$.auxnode = oracleexpr::CharWords(this, 49, $1.token, nullptr, nullptr); }
    | VARCHAR2                          { $$.auxnode = oracleexpr::CharWords(this, 48, $1.token, nullptr, nullptr); }
    | VARCHAR                           { $$.auxnode = oracleexpr::CharWords(this, 47, $1.token, nullptr, nullptr); }
    | CHARACTER opt_varying             { $$.auxnode = oracleexpr::CharWords(this, 45, $1.token, $2.token, nullptr); }
    | NATIONAL CHARACTER opt_varying    { $$.auxnode = oracleexpr::CharWords(this, 50, $2.token, $3.token, $1.token); }
    | NATIONAL CHAR opt_varying         { $$.auxnode = oracleexpr::CharWords(this, 60, $2.token, $3.token, $1.token); }
    ;

opt_varying
    : VARYING                           { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

opt_length_semantics
    : BYTE                              { $$ = $1; }
    | CHAR                              { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

opt_character_set
    : CHARACTER SET identifier          { $$.auxnode = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.auxnode = oracleexpr::Items(this, {}); }
    ;

datetime_datatype
    : DATE                              { $$.typeName = oracleexpr::Type(this, 62, $1.token); }
    | TIMESTAMP                         { $$.typeName = oracleexpr::Type(this, 63, $1.token); }
    | TIMESTAMP '(' integer_literal ')'
        { $$.typeName = oracleexpr::Type(this, 63, $1.token, oracleexpr::Items(this, {$2.token, $3.token, $4.token})); }
    | TIMESTAMP WITH TIME ZONE
        { auto* t = oracleexpr::Type(this, 64, $1.token);
          oracleexpr::TimeZone(t, $2.token, nullptr, $3.token, $4.token); $$.typeName = t; }
    | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
        { auto* t = oracleexpr::Type(this, 64, $1.token, oracleexpr::Items(this, {$2.token, $3.token, $4.token}));
          oracleexpr::TimeZone(t, $5.token, nullptr, $6.token, $7.token); $$.typeName = t; }
    | TIMESTAMP WITH LOCAL TIME ZONE
        { auto* t = oracleexpr::Type(this, 65, $1.token);
          oracleexpr::TimeZone(t, $2.token, $3.token, $4.token, $5.token); $$.typeName = t; }
    | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
        { auto* t = oracleexpr::Type(this, 65, $1.token, oracleexpr::Items(this, {$2.token, $3.token, $4.token}));
          oracleexpr::TimeZone(t, $5.token, $6.token, $7.token, $8.token); $$.typeName = t; }
    ;

// The interval tokens carry the text (no type word).
interval_datatype
    : INTERVAL YEAR TO MONTH
        { $$.typeName = oracleexpr::IntervalType(this, 70, $1.token, $2.token, nullptr, nullptr, nullptr, $3.token, $4.token); }
    | INTERVAL YEAR '(' integer_literal ')' TO MONTH
        { $$.typeName = oracleexpr::IntervalType(this, 70, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    | INTERVAL DAY TO SECOND
        { $$.typeName = oracleexpr::IntervalType(this, 71, $1.token, $2.token, nullptr, nullptr, nullptr, $3.token, $4.token); }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND
        { $$.typeName = oracleexpr::IntervalType(this, 71, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token); }
    | INTERVAL DAY TO SECOND '(' integer_literal ')'
        { auto* t = oracleexpr::IntervalType(this, 71, $1.token, $2.token, nullptr, nullptr, nullptr, $3.token, $4.token);
          oracleexpr::SecondsPrecision(t, $5.token, $6.token, $7.token); $$.typeName = t; }
    | INTERVAL DAY '(' integer_literal ')' TO SECOND '(' integer_literal ')'
        { auto* t = oracleexpr::IntervalType(this, 71, $1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token);
          oracleexpr::SecondsPrecision(t, $8.token, $9.token, $10.token); $$.typeName = t; }
    ;

long_raw_datatype
    : LONG                              { $$.typeName = oracleexpr::Type(this, 72, $1.token); }
    | RAW                               { $$.typeName = oracleexpr::Type(this, 73, $1.token); }
    | LONG RAW
        { auto* t = oracleexpr::Type(this, 74, $1.token); t->SetTypeToken2($2.token); $$.typeName = t; }
    | RAW '(' integer_literal ')'
        { $$.typeName = oracleexpr::Type(this, 73, $1.token, oracleexpr::Items(this, {$2.token, $3.token, $4.token})); }
    ;

lob_datatype
    : BLOB                              { $$.typeName = oracleexpr::Type(this, 75, $1.token); }
    | CLOB                              { $$.typeName = oracleexpr::Type(this, 76, $1.token); }
    | NCLOB                             { $$.typeName = oracleexpr::Type(this, 77, $1.token); }
    | BFILE                             { $$.typeName = oracleexpr::Type(this, 78, $1.token); }
    ;

rowid_datatype
    : UROWID                            { $$.typeName = oracleexpr::Type(this, 89, $1.token); }
    | UROWID '(' integer_literal ')'
        { $$.typeName = oracleexpr::Type(this, 89, $1.token, oracleexpr::Items(this, {$2.token, $3.token, $4.token})); }
    ;

// ---- Type definitions ----
type_declaration
    : plsql_type_definition             { $$ = $1; }
    ;
plsql_type_definition
    : table_type_definition             { $$ = $1; }
    | varray_type_definition            { $$ = $1; }
    | record_type_definition            { $$ = $1; }
    ;
table_type_definition
    : TYPE qualified_name is_or_as TABLE OF element_datatype opt_not_null opt_index_by_clause
        { $$.node = plsqlbuild::TableType(this, $1.token, $2.attr, nullptr, $3.token, $4.token, $5.token, $6.typeName,
                                          $7.auxnode, $8.node); }
    ;
table_type_definition_with_oid
    : TYPE qualified_name opt_oid_clause is_or_as TABLE OF element_datatype opt_not_null opt_index_by_clause
        { $$.node = plsqlbuild::TableType(this, $1.token, $2.attr, $3.node, $4.token, $5.token, $6.token, $7.typeName,
                                          $8.auxnode, $9.node); }
    ;
create_table_type
    : opt_create_or_replace table_type_definition_with_oid
        { static_cast<_TLzPlsql_TableTypeDefStmt*>($2.node)->CreateOrReplace = $1.node; $$.node = $2.operand; }
    ;
opt_index_by_clause
    : INDEX BY BINARY_INTEGER
        { $$.node = Build<TLzPlSql_TableTypeDef_IndexBy>({.IndexToken = $1.token, .ByToken = $2.token,
                                                           .IndexType = oracleexpr::Type(this, 99, $3.token)}); }
    | INDEX BY PLS_INTEGER
        { $$.node = Build<TLzPlSql_TableTypeDef_IndexBy>({.IndexToken = $1.token, .ByToken = $2.token,
                                                           .IndexType = oracleexpr::Type(this, 99, $3.token)}); }
    | INDEX BY VARCHAR2 '(' integer_literal ')'
        { $$.node = Build<TLzPlSql_TableTypeDef_IndexBy>(
              {.IndexToken = $1.token, .ByToken = $2.token,
               .IndexType = oracleexpr::Type(this, 48, $3.token, oracleexpr::Items(this, {$4.token, $5.token, $6.token}))}); }
    | %empty                            { $$.node = nullptr; }
    ;
element_datatype
    : datatype                          { $$ = $1; }
    ;
varray_type_definition
    : TYPE qualified_name is_or_as VARRAY '(' integer_literal ')' OF element_datatype opt_not_null
        { $$.node = plsqlbuild::VarrayType(this, $1.token, $2.attr, nullptr, $3.token, {$4.token}, $5.token, $6.token,
                                           $7.token, $8.token, $9.typeName, $10.auxnode); }
    | TYPE qualified_name is_or_as VARYING ARRAY '(' integer_literal ')' OF element_datatype opt_not_null
        { $$.node = plsqlbuild::VarrayType(this, $1.token, $2.attr, nullptr, $3.token, {$4.token, $5.token}, $6.token,
                                           $7.token, $8.token, $9.token, $10.typeName, $11.auxnode); }
    ;
varray_type_definition_with_oid
    : TYPE qualified_name opt_oid_clause is_or_as VARRAY '(' integer_literal ')' OF element_datatype opt_not_null
        { $$.node = plsqlbuild::VarrayType(this, $1.token, $2.attr, $3.node, $4.token, {$5.token}, $6.token, $7.token,
                                           $8.token, $9.token, $10.typeName, $11.auxnode); }
    | TYPE qualified_name opt_oid_clause is_or_as VARYING ARRAY '(' integer_literal ')' OF element_datatype opt_not_null
        { $$.node = plsqlbuild::VarrayType(this, $1.token, $2.attr, $3.node, $4.token, {$5.token, $6.token}, $7.token,
                                           $8.token, $9.token, $10.token, $11.typeName, $12.auxnode); }
    ;
create_varray_type
    : opt_create_or_replace varray_type_definition_with_oid
        { static_cast<_TLzPlsql_VarrayTypeDefStmt*>($2.node)->CreateOrReplace = $1.node; $$.node = $2.operand; }
    ;
record_type_definition
    : TYPE qualified_name IS RECORD '(' field_declaration_list ')'
        { auto* r = NewStatement<_TLzPlsql_RecordTypeDefStmt>();
          r->TypeName = $2.attr; r->FieldDecls = $6.list;
          AddTokens(r, {$1.token, $3.token, $4.token, $5.token, $7.token}); $$.node = r; }
    ;
field_declaration_list
    : field_declaration                 { $$.list = List($1.node); }
    | field_declaration_list ',' field_declaration { $$.list = Append($1.list, $3.node, $2.token); }
    ;
field_declaration
    : field_name datatype opt_not_null opt_declaration_expr
        { auto* f = NewNode<TLzPlsql_FieldDecl>();
          f->FieldName = $1.token; f->DataType = $2.typeName;
          f->IsNotNull = plsqlbuild::IsNotNull($3.auxnode); f->NotNullNode = $3.auxnode; f->DefaultValue = $4.node;
          $$.node = f; }
    ;

// ---- Cursors ----
cursor_declaration
    : CURSOR cursor_name opt_cursor_parameters IS raw_select_stmt
        { $$.node = Build<_TLzPlsql_CursorDeclStmt>({.CursorName = $2.token, .Parameters = $3.auxnode,
            .IsToken = $4.token, .Query = $5.node}, {$1.token}); }
    | CURSOR cursor_name opt_cursor_parameters IS paren_subquery
        { $$.node = Build<_TLzPlsql_CursorDeclStmt>({.CursorName = $2.token, .Parameters = $3.auxnode,
            .IsToken = $4.token, .Query = $5.node}, {$1.token}); }
    | CURSOR cursor_name opt_cursor_parameters RETURN rowtype_reference IS raw_select_stmt
        { $$.node = Build<_TLzPlsql_CursorDeclStmt>({.CursorName = $2.token, .Parameters = $3.auxnode,
            .IsToken = $6.token, .ReturnToken = $4.token, .ReturnType = $5.typeName, .Query = $7.node}, {$1.token}); }
    | CURSOR cursor_name opt_cursor_parameters RETURN rowtype_reference IS paren_subquery
        { $$.node = Build<_TLzPlsql_CursorDeclStmt>({.CursorName = $2.token, .Parameters = $3.auxnode,
            .IsToken = $6.token, .ReturnToken = $4.token, .ReturnType = $5.typeName, .Query = $7.node}, {$1.token}); }
    | TYPE qualified_name IS REF CURSOR ';'
        { $$.node = plsqlbuild::RefCursor(this, $1.token, $2.attr, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token); }
    | TYPE qualified_name IS REF CURSOR RETURN rowtype_reference ';'
        { $$.node = plsqlbuild::RefCursor(this, $1.token, $2.attr, $3.token, $4.token, $5.token, $6.token, $7.typeName,
                                          $8.token); }
    ;
cursor_specification
    : CURSOR cursor_name opt_cursor_parameters RETURN rowtype_reference
        { $$.node = Build<_TLzPlsql_CursorDeclStmt>({.CursorName = $2.token, .Parameters = $3.auxnode,
            .ReturnToken = $4.token, .ReturnType = $5.typeName}, {$1.token}); }
    ;
opt_cursor_parameters
    : '(' cursor_parameter_list ')'
        { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token, $3.token}); $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(); }
    ;
cursor_parameter_list
    : cursor_parameter_declaration      { $$.list = List($1.node); }
    | cursor_parameter_list ',' cursor_parameter_declaration { $$.list = Append($1.list, $3.node, $2.token); }
    ;
cursor_parameter_declaration
    : parameter_name opt_in datatype opt_declaration_expr
        { auto* p = NewNode<TLzPlsql_CursorParamDecl>();
          p->ParamName = $1.token; p->InToken = $2.token; p->DataType = $3.typeName; p->DefaultValue = $4.node;
          $$.node = p; }
    ;
opt_in
    : IN                                { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;
rowtype_reference
    : qualified_name                    { $$.typeName = plsqlbuild::NamedType(this, $1.attr, nullptr, nullptr, 100); }
    | qualified_name '%' TYPE           { $$.typeName = plsqlbuild::NamedType(this, $1.attr, $2.token, $3.token, 91); }
    | qualified_name '%' ROWTYPE        { $$.typeName = plsqlbuild::NamedType(this, $1.attr, $2.token, $3.token, 92); }
    ;
