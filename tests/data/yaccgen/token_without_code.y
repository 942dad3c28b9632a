// Every named terminal carries its token code.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token X
%%
s: X ;
