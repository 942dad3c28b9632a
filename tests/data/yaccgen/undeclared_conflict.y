// The same grammar with its conflict undeclared: generation fails.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token IF 301
%token ELSE 302
%token X 303
%expect 0
%%
s: IF s | IF s ELSE s | X ;
