// A grammar with two fragments: the dangling ELSE comes from one of them, with
// its conflict counted there; the other adds an alternative to 's'.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-slot token
%token X 303
%type <token> s
%include included_else.y
%include included_loop.y
%%
s: X { $$ = $1; } ;
