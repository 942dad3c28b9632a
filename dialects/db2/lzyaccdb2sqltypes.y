// DB2 SQL grammar fragment: data types, column definitions, column and table
// constraints with their DB2 attributes, defaults and generated columns.

%token SMALLINT INTEGER INT BIGINT FLOAT REAL DOUBLE PRECISION DECIMAL DEC NUMERIC NUM CHARACTER CHAR
%token VARYING VARCHAR LONG LARGE OBJECT DATE TIME TIMESTAMP BLOB CLOB DBCLOB BINARY GRAPHIC VARGRAPHIC
%token DATALINK FOR BIT DATA
%token CONSTRAINT NOT NULL UNIQUE PRIMARY KEY CHECK REFERENCES FOREIGN LOGGED COMPACT LINKTYPE URL NO
%token LINK CONTROL FILE MODE DB2OPTIONS INTEGRITY ALL READ PERMISSION FS DB WRITE BLOCKED RECOVERY YES
%token ON UNLINK RESTORE DELETE INLINE LENGTH COMPRESS SYSTEM DEFAULT WITH GENERATED ALWAYS AS BY
%token IDENTITY INCREMENT START MAXVALUE MINVALUE CYCLE CACHE ORDER UPDATE ACTION RESTRICT CASCADE SET
%token ENFORCED ENABLE DISABLE QUERY OPTIMIZATION DETERMINED

// Shift/reduce conflicts, resolved by shifting:
// - a word after REFERENCES that also starts a column constraint or an
//   ALTER TABLE option is the referenced table's name: 12;
// - NOT after LOGGED, after a CHECK condition and after a REFERENCES part
//   (of a column or a table constraint) starts NOT COMPACT or NOT ENFORCED,
//   not the next constraint or option: 7;
// - a word after WITH DEFAULT that may start a value is the value: 15;
// - '(' name ')' DETERMINED BY is a functional dependency, not a condition: 1;
// - INTEGER after GENERATED ALWAYS AS ( is the keyword of that form: 27.
%expect 62

%type <typeName> data_type type_name
%type <auxnode> length_part precision_part for_bit_data lob_length ref_actions check_attributes
%type <auxnode> enforcement optimization ref_columns
%type <node> column_def column_constraint constraint_body table_constraint table_constraint_body
%type <node> array_bound default_or_generated identity_option ref_action file_link_options functional_dependency
%type <list> column_constraints identity_options qualified_name_list array_bounds
%type <token> unit_word fs_or_db fs_or_blocked yes_or_no restore_or_delete
%%

// ---- Data types ----

// A type with its array bounds: one value node per bracket pair, holding the
// integer of [ n ] or nothing for [ ].
data_type
    : type_name                         { $$ = $1; }
    | type_name array_bounds            { $$ = $1; $$.typeName->EditRare().arrayBounds = $2.list; }
    ;

array_bounds
    : array_bound                       { $$.list = NewList($1.node, false); }
    | array_bounds array_bound          { $$.list = AppendToList($1.list, $2.node, false); }
    ;

array_bound
    : '[' ']'                           { $$.node = db2sql::ArrayBound(this, nullptr); }
    | '[' INTEGER_LIT ']'               { $$.node = db2sql::ArrayBound(this, $2.token); }
    ;

type_name
    : user_type_name                    { $$.typeName = db2sql::Type(this, 2, $1.token); }
    | SMALLINT                          { $$.typeName = db2sql::Type(this, 40, $1.token); }
    | INTEGER                           { $$.typeName = db2sql::Type(this, 13, $1.token); }
    | INT                               { $$.typeName = db2sql::Type(this, 39, $1.token); }
    | BIGINT                            { $$.typeName = db2sql::Type(this, 44, $1.token); }
    | FLOAT length_part                 { $$.typeName = db2sql::Type(this, 3, $1.token, $2.auxnode); }
    | REAL precision_part               { $$.typeName = db2sql::Type(this, 41, $1.token, $2.auxnode); }
    | DOUBLE PRECISION
        { TLz_TypeName* t = db2sql::Type(this, 7, $1.token); t->SetTypeToken2($2.token); $$.typeName = t; }
    | DECIMAL precision_part            { $$.typeName = db2sql::Type(this, 8, $1.token, $2.auxnode); }
    | DEC precision_part                { $$.typeName = db2sql::Type(this, 8, $1.token, $2.auxnode); }
    | NUMERIC precision_part            { $$.typeName = db2sql::Type(this, 10, $1.token, $2.auxnode); }
    | NUM precision_part                { $$.typeName = db2sql::Type(this, 10, $1.token, $2.auxnode); }
    | CHARACTER length_part for_bit_data
        { $$.typeName = db2sql::ForBitData(db2sql::Type(this, 45, $1.token, $2.auxnode), $3.auxnode); }
    | CHAR length_part for_bit_data
        { $$.typeName = db2sql::ForBitData(db2sql::Type(this, 46, $1.token, $2.auxnode), $3.auxnode); }
    | CHARACTER VARYING '(' INTEGER_LIT ')' for_bit_data
        { TLz_TypeName* t = db2sql::Type(this, 45, $1.token, db2sql::Items(this, {$3.token, $4.token, $5.token}));
          t->EditRare().WordAfterOptions = $2.token; $$.typeName = db2sql::ForBitData(t, $6.auxnode); }
    | CHAR VARYING '(' INTEGER_LIT ')' for_bit_data
        { TLz_TypeName* t = db2sql::Type(this, 46, $1.token, db2sql::Items(this, {$3.token, $4.token, $5.token}));
          t->EditRare().WordAfterOptions = $2.token; $$.typeName = db2sql::ForBitData(t, $6.auxnode); }
    | VARCHAR '(' INTEGER_LIT ')' for_bit_data
        { $$.typeName = db2sql::ForBitData(db2sql::Type(this, 47, $1.token, db2sql::Items(this, {$2.token, $3.token, $4.token})),
                                           $5.auxnode); }
    | LONG VARCHAR for_bit_data
        { TLz_TypeName* t = db2sql::Type(this, 55, $1.token); t->SetTypeToken2($2.token);
          $$.typeName = db2sql::ForBitData(t, $3.auxnode); }
    | CHARACTER LARGE OBJECT lob_length
        { $$.typeName = db2sql::Lob(db2sql::Type(this, 45, $1.token), $2.token, $3.token, $4.auxnode, false); }
    | CHAR LARGE OBJECT lob_length
        { $$.typeName = db2sql::Lob(db2sql::Type(this, 46, $1.token), $2.token, $3.token, $4.auxnode, false); }
    | DATE                              { $$.typeName = db2sql::Type(this, 62, $1.token); }
    | TIME                              { $$.typeName = db2sql::Type(this, 67, $1.token); }
    | TIMESTAMP                         { $$.typeName = db2sql::Type(this, 63, $1.token); }
    | TIMESTAMP '(' INTEGER_LIT ')'
        { $$.typeName = db2sql::Type(this, 63, $1.token, db2sql::Items(this, {$2.token, $3.token, $4.token})); }
    | BLOB lob_length                   { $$.typeName = db2sql::Lob(db2sql::Type(this, 75, $1.token), nullptr, nullptr, $2.auxnode, true); }
    | CLOB lob_length                   { $$.typeName = db2sql::Lob(db2sql::Type(this, 76, $1.token), nullptr, nullptr, $2.auxnode, true); }
    | DBCLOB lob_length                 { $$.typeName = db2sql::Lob(db2sql::Type(this, 79, $1.token), nullptr, nullptr, $2.auxnode, true); }
    | BINARY LARGE OBJECT lob_length
        { $$.typeName = db2sql::Lob(db2sql::Type(this, 101, $1.token), $2.token, $3.token, $4.auxnode, true); }
    | GRAPHIC length_part               { $$.typeName = db2sql::Type(this, 102, $1.token, $2.auxnode); }
    | VARGRAPHIC '(' INTEGER_LIT ')'
        { $$.typeName = db2sql::Type(this, 103, $1.token, db2sql::Items(this, {$2.token, $3.token, $4.token})); }
    | LONG VARGRAPHIC
        { TLz_TypeName* t = db2sql::Type(this, 104, $1.token); t->SetTypeToken2($2.token); $$.typeName = t; }
    | DATALINK length_part              { $$.typeName = db2sql::Type(this, 105, $1.token, $2.auxnode); }
    ;

length_part
    : '(' INTEGER_LIT ')'               { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

precision_part
    : '(' INTEGER_LIT ')'               { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | '(' INTEGER_LIT ',' INTEGER_LIT ')'
        { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

for_bit_data
    : FOR BIT DATA                      { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

// Item1 '(', Item2 the length, Item3 the unit (nil without), Item4 ')'.
lob_length
    : '(' INTEGER_LIT ')'               { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, nullptr, $3.token}); }
    | '(' INTEGER_LIT unit_word ')'     { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

unit_word
    : IDENT { $$ = $1; }
    ;

// ---- Column definitions ----

column_def
    : column_name data_type             { $$.node = db2sql::ColumnDef(this, $1.token, $2.typeName, nullptr); }
    | column_name data_type column_constraints { $$.node = db2sql::ColumnDef(this, $1.token, $2.typeName, $3.list); }
    | column_name column_constraints    { $$.node = db2sql::ColumnDef(this, $1.token, nullptr, $2.list); }
    ;

column_constraints
    : column_constraint                 { $$.list = NewList($1.node, false); }
    | column_constraints column_constraint { $$.list = AppendToList($1.list, $2.node, false); }
    ;

column_constraint
    : constraint_body                   { $$ = $1; }
    | CONSTRAINT name constraint_body   { $$.node = db2sql::NamedConstraint($3.node, $1.token, $2.token); }
    ;

constraint_body
    : NOT NULL                          { $$.node = db2sql::Constraint(this, 1, 0, {{db2sql::ckNot, $1.token}, {db2sql::ckNull, $2.token}}); }
    | NULL                              { $$.node = db2sql::Constraint(this, 2, 0, {{db2sql::ckNull, $1.token}}); }
    | UNIQUE                            { $$.node = db2sql::Constraint(this, 3, 0, {{db2sql::ckUnique, $1.token}}); }
    | PRIMARY KEY                       { $$.node = db2sql::Constraint(this, 4, 0, {{db2sql::ckPrimary, $1.token}, {db2sql::ckKey, $2.token}}); }
    | CHECK '(' expr ')' check_attributes
        { $$.node = db2sql::Check(this, 0, $1.token, $2.token, $3.node, $4.token, $5.auxnode); }
    | CHECK '(' functional_dependency ')' check_attributes
        { $$.node = db2sql::Check(this, 0, $1.token, $2.token, $3.node, $4.token, $5.auxnode); }
    | REFERENCES qualified_name ref_columns ref_actions check_attributes
        { TLzConstraint* c = db2sql::Constraint(this, 8, 0, {});
          db2sql::References(this, c, $1.token, $2.attr, $3.auxnode, $4.auxnode, $5.auxnode); $$.node = c; }
    | LOGGED COMPACT                    { $$.node = db2sql::Logged(this, nullptr, $1.token, nullptr, $2.token); }
    | LOGGED NOT COMPACT                { $$.node = db2sql::Logged(this, nullptr, $1.token, $2.token, $3.token); }
    | NOT LOGGED COMPACT                { $$.node = db2sql::Logged(this, $1.token, $2.token, nullptr, $3.token); }
    | NOT LOGGED NOT COMPACT            { $$.node = db2sql::Logged(this, $1.token, $2.token, $3.token, $4.token); }
    | LINKTYPE URL NO LINK CONTROL
        { $$.node = db2sql::Datalink(this, db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token})); }
    | LINKTYPE URL FILE LINK CONTROL file_link_options
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); h->Node1 = $6.node;
          $$.node = db2sql::Datalink(this, h); }
    | LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS
        { $$.node = db2sql::Datalink(this, db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token})); }
    | default_or_generated
        { TLzConstraint* c = db2sql::Constraint(this, 21, 0, {}); c->Kind21Node = $1.node; $$.node = c; }
    | INLINE LENGTH INTEGER_LIT
        { TLzConstraint* c = db2sql::Constraint(this, 22, 0, {});
          c->Kind22Node = db2sql::Items(this, {$1.token, $2.token, $3.token}); $$.node = c; }
    | COMPRESS SYSTEM DEFAULT
        { TLzConstraint* c = db2sql::Constraint(this, 23, 0, {});
          c->Kind23Node = db2sql::Items(this, {$1.token, $2.token, $3.token}); $$.node = c; }
    ;

// Items 1 to 7 the INTEGRITY words, Node1 the WRITE PERMISSION value, Attr
// the RECOVERY and ON UNLINK words.
file_link_options
    : INTEGRITY ALL READ PERMISSION fs_or_db WRITE PERMISSION fs_or_blocked RECOVERY yes_or_no ON UNLINK restore_or_delete
        { TLz_DummyNode* h = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token});
          h->Node1 = db2sql::Items(this, {$8.token});
          h->Attr = db2sql::Items(this, {$9.token, $10.token, $11.token, $12.token, $13.token});
          $$.node = h; }
    ;

fs_or_db : FS { $$ = $1; } | DB { $$ = $1; } ;
fs_or_blocked : FS { $$ = $1; } | BLOCKED { $$ = $1; } ;
yes_or_no : YES { $$ = $1; } | NO { $$ = $1; } ;
restore_or_delete : RESTORE { $$ = $1; } | DELETE { $$ = $1; } ;

// ---- Table constraints ----

table_constraint
    : table_constraint_body             { $$ = $1; }
    | CONSTRAINT name table_constraint_body { $$.node = db2sql::NamedConstraint($3.node, $1.token, $2.token); }
    ;

table_constraint_body
    : CHECK '(' expr ')' check_attributes
        { $$.node = db2sql::Check(this, 1, $1.token, $2.token, $3.node, $4.token, $5.auxnode); }
    | CHECK '(' functional_dependency ')' check_attributes
        { $$.node = db2sql::Check(this, 1, $1.token, $2.token, $3.node, $4.token, $5.auxnode); }
    | UNIQUE '(' qualified_name_list ')'
        { TLzConstraint* c = db2sql::Constraint(this, 3, 1, {{db2sql::ckUnique, $1.token}, {db2sql::ckOpen, $2.token}, {db2sql::ckClose, $4.token}});
          c->ColumnList = $3.list; $$.node = c; }
    | PRIMARY KEY '(' qualified_name_list ')'
        { TLzConstraint* c = db2sql::Constraint(this, 4, 1, {{db2sql::ckPrimary, $1.token}, {db2sql::ckKey, $2.token},
                                                            {db2sql::ckOpen, $3.token}, {db2sql::ckClose, $5.token}});
          c->ColumnList = $4.list; $$.node = c; }
    | FOREIGN KEY '(' qualified_name_list ')'
        { TLzConstraint* c = db2sql::Constraint(this, 5, 1, {{db2sql::ckForeign, $1.token}, {db2sql::ckKey, $2.token},
                                                            {db2sql::ckOpen, $3.token}, {db2sql::ckClose, $5.token}});
          c->ColumnList = $4.list; $$.node = c; }
    | FOREIGN KEY '(' qualified_name_list ')' REFERENCES qualified_name ref_columns ref_actions check_attributes
        { TLzConstraint* c = db2sql::Constraint(this, 5, 1, {{db2sql::ckForeign, $1.token}, {db2sql::ckKey, $2.token},
                                                            {db2sql::ckOpen, $3.token}, {db2sql::ckClose, $5.token}});
          c->ColumnList = $4.list;
          db2sql::References(this, c, $6.token, $7.attr, $8.auxnode, $9.auxnode, $10.auxnode); $$.node = c; }
    ;

qualified_name_list
    : qualified_name                    { $$.list = NewList($1.attr, false); }
    | qualified_name_list ',' qualified_name { $$.list = db2sql::Append(this, $1.list, $3.attr, $2.token); }
    ;

functional_dependency
    : qualified_name DETERMINED BY qualified_name
        { $$.node = db2sql::DeterminedBy(this, NewExpression(Expr_Attr, nullptr, $1.attr, nullptr), $2.token, $3.token,
                                         NewExpression(Expr_Attr, nullptr, $4.attr, nullptr)); }
    | '(' qualified_name ')' DETERMINED BY '(' qualified_name ')'
        { $$.node = db2sql::DeterminedBy(
              this, db2sql::Paren(this, NewExpression(Expr_Attr, nullptr, $2.attr, nullptr), $1.token, $3.token), $4.token,
              $5.token, db2sql::Paren(this, NewExpression(Expr_Attr, nullptr, $7.attr, nullptr), $6.token, $8.token)); }
    | '(' row_list ')' DETERMINED BY '(' row_list ')'
        { $$.node = db2sql::DeterminedBy(this, db2sql::Paren(this, $2.list, $1.token, $3.token), $4.token, $5.token,
                                         db2sql::Paren(this, $7.list, $6.token, $8.token)); }
    ;

// ---- References ----

// List1 the columns (nil without), '(' and ')' in the holder's own tokens.
ref_columns
    : '(' qualified_name_list ')'
        { auto* h = db2sql::ClauseHolder(this, {$1.token, $3.token}, nullptr, $2.list); $$.auxnode = h; }
    | %empty                            { $$.auxnode = db2sql::Holder(this); }
    ;

// Int1 0 none, 1 ON DELETE, 2 ON UPDATE, 3 both; Int2 and Int3 the actions.
ref_actions
    : ON DELETE ref_action              { $$.auxnode = db2sql::RefActions(this, true, $1.token, $2.token, $3.node, nullptr, nullptr, nullptr); }
    | ON UPDATE ref_action              { $$.auxnode = db2sql::RefActions(this, false, $1.token, $2.token, $3.node, nullptr, nullptr, nullptr); }
    | ON DELETE ref_action ON UPDATE ref_action
        { $$.auxnode = db2sql::RefActions(this, true, $1.token, $2.token, $3.node, $4.token, $5.token, $6.node); }
    | ON UPDATE ref_action ON DELETE ref_action
        { $$.auxnode = db2sql::RefActions(this, false, $1.token, $2.token, $3.node, $4.token, $5.token, $6.node); }
    | %empty                            { $$.auxnode = db2sql::Holder(this, 0); }
    ;

// Int1 the action code, Item1 and Item2 its words.
ref_action
    : NO ACTION                         { $$.node = db2sql::RefAction(this, 0, $1.token, $2.token); }
    | RESTRICT                          { $$.node = db2sql::RefAction(this, 1, $1.token, nullptr); }
    | CASCADE                           { $$.node = db2sql::RefAction(this, 2, $1.token, nullptr); }
    | SET NULL                          { $$.node = db2sql::RefAction(this, 3, $1.token, $2.token); }
    | SET DEFAULT                       { $$.node = db2sql::RefAction(this, 4, $1.token, $2.token); }
    ;

// ---- Check-constraint attributes ----

check_attributes
    : enforcement                       { $$.auxnode = db2sql::CheckAttributes(this, $1.auxnode, nullptr, false); }
    | enforcement optimization          { $$.auxnode = db2sql::CheckAttributes(this, $1.auxnode, $2.auxnode, false); }
    | optimization                      { $$.auxnode = db2sql::CheckAttributes(this, nullptr, $1.auxnode, false); }
    | %empty                            { $$.auxnode = nullptr; }
    ;

enforcement
    : ENFORCED                          { $$.auxnode = db2sql::Items(this, {$1.token}); }
    | NOT ENFORCED                      { $$.auxnode = db2sql::Items(this, {$1.token, $2.token}); }
    ;

optimization
    : ENABLE QUERY OPTIMIZATION         { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | DISABLE QUERY OPTIMIZATION        { $$.auxnode = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    ;

// ---- Defaults and generated columns ----

default_or_generated
    : WITH DEFAULT simple_expr          { $$.node = db2sql::Generated(this, 1, {$1.token, $2.token}, $3.node, nullptr); }
    | WITH DEFAULT                      { $$.node = db2sql::Generated(this, 1, {$1.token, $2.token}, nullptr, nullptr); }
    | DEFAULT simple_expr               { $$.node = db2sql::Generated(this, 1, {nullptr, $1.token}, $2.node, nullptr); }
    | GENERATED ALWAYS AS IDENTITY
        { $$.node = db2sql::Identity(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token, nullptr, nullptr, nullptr); }
    | GENERATED ALWAYS AS IDENTITY '(' identity_options ')'
        { $$.node = db2sql::Identity(this, $1.token, $2.token, nullptr, nullptr, $3.token, $4.token, $5.token, $6.list, $7.token); }
    | GENERATED BY DEFAULT AS IDENTITY
        { $$.node = db2sql::Identity(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr); }
    | GENERATED BY DEFAULT AS IDENTITY '(' identity_options ')'
        { $$.node = db2sql::Identity(this, $1.token, nullptr, $2.token, $3.token, $4.token, $5.token, $6.token, $7.list, $8.token); }
    | GENERATED ALWAYS AS '(' expr ')'
        { $$.node = db2sql::GeneratedExpr(this, $1.token, $2.token, $3.token, $4.token, nullptr, $5.node, $6.token); }
    | GENERATED ALWAYS AS '(' INTEGER expr ')'
        { $$.node = db2sql::GeneratedExpr(this, $1.token, $2.token, $3.token, $4.token, $5.token, $6.node, $7.token); }
    ;

identity_options
    : identity_option                   { $$.list = NewList($1.node, false); }
    | identity_options ',' identity_option { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

identity_option
    : INCREMENT BY INTEGER_LIT          { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | START WITH INTEGER_LIT            { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token}); }
    | MAXVALUE INTEGER_LIT              { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | NO MAXVALUE                       { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | MINVALUE INTEGER_LIT              { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | NO MINVALUE                       { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | CYCLE                             { $$.node = db2sql::Items(this, {$1.token}); }
    | NO CYCLE                          { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | CACHE INTEGER_LIT                 { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | NO CACHE                          { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    | ORDER                             { $$.node = db2sql::Items(this, {$1.token}); }
    | NO ORDER                          { $$.node = db2sql::Items(this, {$1.token, $2.token}); }
    ;
