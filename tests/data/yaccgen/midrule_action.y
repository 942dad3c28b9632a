// An action inside a rule is refused: it would shift the rule numbers.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token X 303
%%
s: X { $$.text = u"x"; } X ;
