// Actions that only copy a symbol's record ($$ = $k;) are marked with k in the
// rule table; any other action, even one that starts with such a copy, is not.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-slot token
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%type <node> e f
%%
e: '(' e ')' { $$ = $2; }
 | '[' e ']' { $$ = $2; Mark(); }
 | f {$$=$1;}
 ;
f: IDENT { $$.node = Name($1.token); }
 ;
