// IF ... IF ... ELSE: the one shift/reduce conflict is declared; ELSE goes to the nearest IF.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token IF 301
%token ELSE 302
%token X 303
%expect 1
%%
s: IF s | IF s ELSE s | X ;
