// A word of the category missing from its rule, a word of another category in
// it, and a category that no %keyword-names checks.
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%keyword-codes keyword_categories.inc
%keyword-names name name_keyword
%keyword-names alias alias_keyword
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%token SELECT AS KEY LOG TOP WORK
%%
s: SELECT name | SELECT name AS alias ;
name: IDENT | name_keyword | WORK ;
alias: name | alias_keyword ;
name_keyword: KEY | AS ;
alias_keyword: TOP ;
