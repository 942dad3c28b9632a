// Lexical codes by name from a header, and the token-name table: keywords by
// their word, a word given a terminal's code or a number, characters.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%keyword-codes keyword_rows.inc
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%token-code <token> VARIABLE cVariable
%token SELECT NULL
%token-names Identifier:IDENT Select null ',' PACKAGE:479 '-'
%%
s: SELECT IDENT ',' VARIABLE | SELECT NULL '-' ;
