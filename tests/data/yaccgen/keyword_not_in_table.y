// A keyword the scanner's table does not have: refused.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%keyword-codes keyword_rows.inc
%token SELECT NOSUCHWORD
%%
s: SELECT NOSUCHWORD ;
