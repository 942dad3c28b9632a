// A lexical code named by a constant that no %token-codes header defines.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%token-codes core/lzcodes.h
%token-code IDENT cIdentifer
%%
s: IDENT ;
