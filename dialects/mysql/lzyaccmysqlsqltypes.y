// MySQL grammar: data types. Every type is one TLz_TypeName: its code (ft),
// its words, "(" length or precision [, scale] ")", UNSIGNED and ZEROFILL, the
// character set, the values of ENUM and SET and the TIMESTAMP options. The
// length and precision rules deliver a type node holding only their tokens,
// which the type's rule completes (no holder carries them up).
%token FLOAT FLOAT4 FLOAT8 DOUBLE DECIMAL NUMERIC REAL TINYINT SMALLINT MEDIUMINT MIDDLEINT INT
%token INT1 INT2 INT3 INT4 INT8 INTEGER BIGINT BIT CHAR NATIONAL NCHAR VARCHAR LONG VARBINARY
%token VARYING TINYTEXT TEXT MEDIUMTEXT LONGTEXT BINARY ASCII UNICODE CHARACTER SET COLLATE
%token TIMESTAMP DATE TIME DATETIME YEAR BLOB TINYBLOB MEDIUMBLOB LONGBLOB ENUM UNSIGNED ZEROFILL
%token DEFAULT CURRENT_TIMESTAMP NOW ON UPDATE

// Declared shift/reduce conflicts, resolved by shifting: DEFAULT directly
// after TIMESTAMP or after one of its options starts a TIMESTAMP option
// (DEFAULT CURRENT_TIMESTAMP, DEFAULT NOW()), not the column's DEFAULT
// constraint: 2 (one per state).
%expect 2

%type <typeName> data_type data_type_body simple_type generic_type numeric_type character_type
%type <typeName> datetime_type binary_type opt_precision opt_length
%type <token> float_type_word integer_type_word opt_unsigned opt_zerofill charset_ident
%type <node> opt_charset timestamp_option
%type <list> timestamp_option_list
%%
data_type
    : data_type_body                    { $$.typeName = $1.typeName; }
    ;

data_type_body
    : simple_type                       { $$ = $1; }
    ;

simple_type
    : generic_type                      { $$ = $1; }
    | numeric_type                      { $$ = $1; }
    | character_type                    { $$ = $1; }
    | datetime_type                     { $$ = $1; }
    | binary_type                       { $$ = $1; }
    | ENUM '(' expr_list ')' opt_charset
        { $$.typeName = ValuesType(90, $1.token, $2.token, $3.list, $4.token, $5.node); }
    | SET '(' expr_list ')' opt_charset
        { $$.typeName = ValuesType(57, $1.token, $2.token, $3.list, $4.token, $5.node); }
    ;

// Any other name: code 2.
generic_type
    : type_ident                        { $$.typeName = Type(2, $1.token, nullptr); }
    ;

// ---- Numeric types ----

// The word's data-type code is read from its token (TypeCode).
float_type_word
    : FLOAT { $$ = $1; } | FLOAT4 { $$ = $1; } | FLOAT8 { $$ = $1; } | DOUBLE { $$ = $1; }
    | DECIMAL { $$ = $1; } | NUMERIC { $$ = $1; } | REAL { $$ = $1; }
    ;

integer_type_word
    : TINYINT { $$ = $1; } | SMALLINT { $$ = $1; } | MEDIUMINT { $$ = $1; } | MIDDLEINT { $$ = $1; }
    | INT { $$ = $1; } | INT1 { $$ = $1; } | INT2 { $$ = $1; } | INT3 { $$ = $1; } | INT4 { $$ = $1; }
    | INT8 { $$ = $1; } | INTEGER { $$ = $1; } | BIGINT { $$ = $1; } | BIT { $$ = $1; }
    ;

// Float words take precision and scale, integer words one length.
numeric_type
    : float_type_word opt_precision opt_unsigned opt_zerofill
        { $$.typeName = Signed(Type(TypeCode($1.token), $1.token, $2.typeName), $3.token, $4.token); }
    | integer_type_word opt_length opt_unsigned opt_zerofill
        { $$.typeName = Signed(Type(TypeCode($1.token), $1.token, $2.typeName), $3.token, $4.token); }
    ;

opt_precision
    : '(' integer_const ',' integer_const ')'
        { $$.typeName = TypeSize($1.token, $2.token, $3.token, $4.token, $5.token); }
    | '(' integer_const ')'
        { $$.typeName = TypeSize($1.token, $2.token, nullptr, nullptr, $3.token); }
    | %empty                            { $$.typeName = nullptr; }
    ;

opt_length
    : '(' integer_const ')'
        { $$.typeName = TypeSize($1.token, $2.token, nullptr, nullptr, $3.token); }
    | %empty                            { $$.typeName = nullptr; }
    ;

opt_unsigned
    : UNSIGNED                          { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

opt_zerofill
    : ZEROFILL                          { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

// ---- Character types ----

character_type
    : CHAR opt_length opt_charset       { $$.typeName = Charset(Type(46, $1.token, $2.typeName), $3.node); }
    | NATIONAL CHAR opt_length opt_charset
        { TLz_TypeName* t = Charset(Type(46, $2.token, $3.typeName), $4.node);
          t->EditRare().LeadingWord = $1.token; $$.typeName = t; }
    | NCHAR opt_length opt_charset      { $$.typeName = Charset(Type(46, $1.token, $2.typeName), $3.node); }
    | VARCHAR opt_length opt_charset    { $$.typeName = Charset(Type(47, $1.token, $2.typeName), $3.node); }
    | LONG VARCHAR
        { TLz_TypeName* t = Type(55, $1.token, nullptr); t->SetTypeToken2($2.token); $$.typeName = t; }
    | LONG VARBINARY
        { TLz_TypeName* t = Type(56, $1.token, nullptr); t->SetTypeToken2($2.token); $$.typeName = t; }
    | CHAR VARYING '(' integer_const ')'
        { TLz_TypeName* t = Type(46, $1.token, TypeSize($3.token, $4.token, nullptr, nullptr, $5.token));
          t->EditRare().WordAfterOptions = $2.token; $$.typeName = t; }
    | NATIONAL CHAR VARYING '(' integer_const ')'
        { TLz_TypeName* t = Type(46, $2.token, TypeSize($4.token, $5.token, nullptr, nullptr, $6.token));
          t->EditRare().LeadingWord = $1.token; t->EditRare().WordAfterOptions = $3.token; $$.typeName = t; }
    | NCHAR VARYING '(' integer_const ')'
        { TLz_TypeName* t = Type(46, $1.token, TypeSize($3.token, $4.token, nullptr, nullptr, $5.token));
          t->EditRare().WordAfterOptions = $2.token; $$.typeName = t; }
    | TINYTEXT opt_charset              { $$.typeName = Charset(Type(83, $1.token, nullptr), $2.node); }
    | TEXT opt_length opt_charset       { $$.typeName = Charset(Type(84, $1.token, $2.typeName), $3.node); }
    | MEDIUMTEXT opt_charset            { $$.typeName = Charset(Type(87, $1.token, nullptr), $2.node); }
    | LONGTEXT opt_charset              { $$.typeName = Charset(Type(88, $1.token, nullptr), $2.node); }
    ;

// Item1 BINARY, ASCII or UNICODE; or items 1 to 3 CHARACTER SET name and
// items 4, 5 COLLATE name.
opt_charset
    : BINARY                            { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | ASCII                             { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | UNICODE                           { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | CHARACTER SET charset_ident
        { auto* h = Holder(); h->SetItems($1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, nullptr);
          $$.node = h; }
    | CHARACTER SET charset_ident COLLATE ident
        { auto* h = Holder(); h->SetItems($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, nullptr);
          $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

charset_ident
    : ident                             { $$ = $1; }
    ;

// ---- Date and time types ----

datetime_type
    : TIMESTAMP                         { $$.typeName = Type(63, $1.token, nullptr); }
    | TIMESTAMP timestamp_option_list
        { TLz_TypeName* t = Type(63, $1.token, nullptr); t->EditRare().OptionList = $2.list; $$.typeName = t; }
    | DATE                              { $$.typeName = Type(62, $1.token, nullptr); }
    | TIME                              { $$.typeName = Type(67, $1.token, nullptr); }
    | DATETIME                          { $$.typeName = Type(68, $1.token, nullptr); }
    | YEAR opt_length                   { $$.typeName = Type(58, $1.token, $2.typeName); }
    ;

// Blank-separated, in any order.
timestamp_option_list
    : timestamp_option                          { $$.list = List($1.node); }
    | timestamp_option_list timestamp_option    { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// The option's words in items 1 to 5.
timestamp_option
    : DEFAULT CURRENT_TIMESTAMP         { $$.node = Words({$1.token, $2.token}); }
    | DEFAULT CURRENT_TIMESTAMP '(' ')' { $$.node = Words({$1.token, $2.token, $3.token, $4.token}); }
    | DEFAULT NOW '(' ')'               { $$.node = Words({$1.token, $2.token, $3.token, $4.token}); }
    | ON UPDATE CURRENT_TIMESTAMP       { $$.node = Words({$1.token, $2.token, $3.token}); }
    | ON UPDATE CURRENT_TIMESTAMP '(' ')'
        { $$.node = Words({$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | ON UPDATE NOW '(' ')'             { $$.node = Words({$1.token, $2.token, $3.token, $4.token, $5.token}); }
    ;

// ---- Binary and large-object types ----

binary_type
    : BINARY opt_length                 { $$.typeName = Type(33, $1.token, $2.typeName); }
    | VARBINARY '(' integer_const ')'
        { $$.typeName = Type(33, $1.token, TypeSize($2.token, $3.token, nullptr, nullptr, $4.token)); }
    | BLOB opt_length                   { $$.typeName = Type(75, $1.token, $2.typeName); }
    | TINYBLOB                          { $$.typeName = Type(80, $1.token, nullptr); }
    | MEDIUMBLOB                        { $$.typeName = Type(81, $1.token, nullptr); }
    | LONGBLOB                          { $$.typeName = Type(82, $1.token, nullptr); }
    ;
