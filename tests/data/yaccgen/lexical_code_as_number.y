// A lexical code typed as a number: the grammar and the scanner could disagree.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token IDENT 265
%%
s: IDENT ;
