// Keywords read as names, each rule listing exactly the words of its category;
// a rule may list other terminals and nonterminals besides (not counted).
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%keyword-codes keyword_categories.inc
%keyword-names name name_keyword
%keyword-names alias alias_keyword
%keyword-names cursor_name cursor_keyword
%token-codes core/lzcodes.h
%token-code IDENT cIdentifier
%token SELECT AS KEY LOG TOP WORK
%%
s: SELECT name | SELECT name AS alias | SELECT name alias ;
name: IDENT | name_keyword | cursor_keyword ;
alias: name | alias_keyword ;
name_keyword: KEY | LOG ;
alias_keyword: TOP ;
cursor_keyword: WORK | '*' ;
