// $3 of a two-symbol rule is refused.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token X 303
%%
s: X X { $$.text = $3.text; } ;
