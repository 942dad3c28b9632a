// A fragment with a rule that names an undefined symbol: the error names the
// fragment and its line.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token X 303
%include included_bad.y
%%
s: X ;
