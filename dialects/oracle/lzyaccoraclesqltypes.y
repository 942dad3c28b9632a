// Oracle SQL grammar: data type names. datatype builds one TLz_TypeName with
// every token of the type name and its type code (ft); type_name adds array
// bounds. The optional parts travel in holders: a precision holder (Item1 '(',
// Item2 the first number, then Item3 ')' or Item3 ',', Item4 the second
// number, Item5 ')'), a character-type holder (Int1 the code, Item1 the type
// word, Item2 VARYING, Item3 NATIONAL) and a character-set holder (Item1
// CHARACTER, Item2 SET, Item3 the name; no items when absent).
%token T853 853          // SETOF; no keyword of the table carries the code
%token NUMBER NUMERIC REAL DECIMAL DEC FLOAT BINARY_FLOAT BINARY_DOUBLE INTEGER INT SMALLINT
%token DOUBLE PRECISION CHAR NCHAR NVARCHAR2 VARCHAR2 VARCHAR CHARACTER NATIONAL VARYING BYTE SET
%token DATE TIMESTAMP WITH LOCAL TIME ZONE INTERVAL YEAR TO MONTH DAY SECOND LONG RAW
%token BLOB CLOB NCLOB BFILE UROWID

%type <typeName> type_name datatype non_interval_datatype interval_datatype user_defined_type
%type <typeName> number_datatype character_datatype datetime_datatype long_and_raw_datatype
%type <typeName> large_object_datatype rowid_datatype
%type <auxnode> opt_number_precision opt_decimal_precision opt_float_precision character_type_words
%type <auxnode> opt_character_set
%type <token> opt_varying opt_char_length_semantics
%type <list> opt_array_bounds
%%
type_name
    : datatype opt_array_bounds         { $$ = $1; oracleexpr::AsType($$.typeName)->EditRare().arrayBounds = $2.list; }
    | T853 datatype                     { $$ = $2; oracleexpr::AsType($$.typeName)->EditRare().setof = 1; }
    ;

// One value node per bracket pair: the number of [ n ], none for [ ].
opt_array_bounds
    : opt_array_bounds '[' ']'          { $$.list = AppendToList($1.list, oracleexpr::ArrayBound(this, nullptr), false); }
    | opt_array_bounds '[' integer_literal ']'
        { $$.list = AppendToList($1.list, oracleexpr::ArrayBound(this, $3.token), false); }
    | %empty                            { $$.list = nullptr; }
    ;

datatype
    : non_interval_datatype             { $$ = $1; }
    | interval_datatype                 { $$ = $1; }
    ;

non_interval_datatype
    : user_defined_type                 { $$ = $1; }
    | number_datatype                   { $$ = $1; }
    | character_datatype                { $$ = $1; }
    | datetime_datatype                 { $$ = $1; }
    | long_and_raw_datatype             { $$ = $1; }
    | large_object_datatype             { $$ = $1; }
    | rowid_datatype                    { $$ = $1; }
    ;

user_defined_type
    : type_identifier                   { $$.typeName = oracleexpr::Type(this, 2, $1.token); }
    ;

number_datatype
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

// NUMBER(*, s) has '*' as its precision.
opt_number_precision
    : '(' integer_literal ',' integer_literal ')'
        { $$.auxnode = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | '(' '*' ',' integer_literal ')'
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
    : character_type_words '(' integer_literal opt_char_length_semantics ')' opt_character_set
        { auto* t = oracleexpr::CharacterType(this, $1.auxnode, $6.auxnode);
          t->OpenParen = $2.token;
          t->Precision = $3.token;
          t->EditRare().InnerWord = $4.token;
          t->CloseParen = $5.token;
          $$.typeName = t; }
    | character_type_words opt_character_set
        { $$.typeName = oracleexpr::CharacterType(this, $1.auxnode, $2.auxnode); }
    ;

character_type_words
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

opt_char_length_semantics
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

long_and_raw_datatype
    : LONG                              { $$.typeName = oracleexpr::Type(this, 72, $1.token); }
    | RAW                               { $$.typeName = oracleexpr::Type(this, 73, $1.token); }
    | LONG RAW
        { auto* t = oracleexpr::Type(this, 74, $1.token); t->SetTypeToken2($2.token); $$.typeName = t; }
    | RAW '(' integer_literal ')'
        { $$.typeName = oracleexpr::Type(this, 73, $1.token, oracleexpr::Items(this, {$2.token, $3.token, $4.token})); }
    ;

large_object_datatype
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
