// A token-name row whose word is no keyword and names no token.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%keyword-codes keyword_rows.inc
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%token SELECT
%token-names Identifier:IDENT Select Selekt
%%
s: SELECT IDENT ;
