// MS Access grammar fragment: names. The keywords that may stand where a name
// is expected are the words of the keyword table's categories (%keyword-names
// below); the build checks that each list holds exactly the words of its
// category. A keyword the grammar cannot take anywhere is offered to the
// driver's retry, which reads it again as an identifier.
%keyword-names name name_keyword
%keyword-names type_word type_keyword
%keyword-names predicate predicate_keyword
%keyword-names alias alias_keyword

%token BY COUNT DATABASE DOUBLE INSERT MAX MIN MOD OPTION OUTER SUM VALUE VALUES LEVEL STDEV STDEVP VAR VARP
%token THEN TABLED CHAR CHARACTER FLOAT INTEGER NUMERIC REAL SMALLINT TIME TIMESTAMP VARCHAR BOOLEAN DATE GUID
%token INT OLEOBJECT BETWEEN IS LIKE JOIN LEFT RIGHT AS INNER END PERCENT PRIMARY SOME WHEN EXISTS TOP

%expect 0

%type <node> name
%type <token> name_token type_name_token alias_part name_keyword type_keyword predicate_keyword alias_keyword
%%

// The name of a table, column, alias, constraint or parameter.
name
    : name_token                { $$.node = Name(*this, $1.token); }
    ;

name_token
    : IDENT                     { $$ = $1; }
    | name_keyword              { $$ = $1; }
    | type_keyword              { $$ = $1; }
    ;

// The name of a data type that is no type word.
type_name_token
    : IDENT                     { $$ = $1; }
    | name_keyword              { $$ = $1; }
    ;

// A part of a dotted alias after AS or after a '.'.
alias_part
    : name_token                { $$ = $1; }
    | predicate_keyword         { $$ = $1; }
    | alias_keyword             { $$ = $1; }
    ;

// ---- Keywords read as names, one rule per category of the keyword table ----

name_keyword
    : BY { $$ = $1; } | COUNT { $$ = $1; } | DATABASE { $$ = $1; } | DOUBLE { $$ = $1; } | INSERT { $$ = $1; }
    | MAX { $$ = $1; } | MIN { $$ = $1; } | MOD { $$ = $1; } | OPTION { $$ = $1; } | OUTER { $$ = $1; }
    | SUM { $$ = $1; } | VALUE { $$ = $1; } | VALUES { $$ = $1; } | LEVEL { $$ = $1; } | STDEV { $$ = $1; }
    | STDEVP { $$ = $1; } | VAR { $$ = $1; } | VARP { $$ = $1; } | THEN { $$ = $1; } | TABLED { $$ = $1; }
    ;

type_keyword
    : CHAR { $$ = $1; } | CHARACTER { $$ = $1; } | FLOAT { $$ = $1; } | INTEGER { $$ = $1; } | NUMERIC { $$ = $1; }
    | REAL { $$ = $1; } | SMALLINT { $$ = $1; } | TIME { $$ = $1; } | TIMESTAMP { $$ = $1; } | VARCHAR { $$ = $1; }
    | BOOLEAN { $$ = $1; } | DATE { $$ = $1; } | GUID { $$ = $1; } | INT { $$ = $1; } | OLEOBJECT { $$ = $1; }
    ;

predicate_keyword
    : BETWEEN { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; } | JOIN { $$ = $1; } | LEFT { $$ = $1; }
    | RIGHT { $$ = $1; }
    ;

alias_keyword
    : AS { $$ = $1; } | INNER { $$ = $1; } | END { $$ = $1; } | PERCENT { $$ = $1; } | PRIMARY { $$ = $1; }
    | SOME { $$ = $1; } | WHEN { $$ = $1; } | EXISTS { $$ = $1; } | TOP { $$ = $1; }
    ;
