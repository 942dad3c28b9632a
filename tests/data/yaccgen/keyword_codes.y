// Codes from the keyword table, an @@ variable as GV_<NAME>, and a name used
// only after %prec (a precedence level without a token code).
%parser-class TLzParserFixture
%value-type fixtureYYSType
%tables FixtureTables
%keyword-codes keyword_rows.inc
%token SELECT NULL GV_ROWCOUNT
%left '-'
%right UMINUS
%%
s: SELECT e ;
e: NULL | GV_ROWCOUNT | e '-' e | '-' e %prec UMINUS ;
