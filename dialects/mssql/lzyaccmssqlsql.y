// SQL Server grammar. Keyword terminals take their token codes from the
// scanner's keyword table; the lexical classes are declared with theirs.
//
// Value slots of mssqlYYSType: clause, node, typeNode, list, token, text. Before
// every action the loop clears node and token of $$; a rule without an action
// therefore hands up the other slots as they stand.
%parser-class TLzParserMssqlSql
%value-type mssqlYYSType
%tables MssqlSqlTables
%keyword-codes lzkeywordsmssql.inc

%{
#include "dialects/mssql/lzyaccmssqlsql.h"
%}

// Lexical classes of the SQL Server scanner. NUMBER and INTEGER are keywords
// (type names), so the number literals take the names NUMBER_LIT and INTEGER_LIT.
%token NUMBER_LIT 261        // number with a fraction or an exponent, hexadecimal number
%token STRING 262            // '...' or N'...'
%token INTEGER_LIT 263
%token IDENT 264             // identifier, bracketed or quoted name, keyword read as a name
%token OPERATOR 265          // an unsplit run of operator characters
%token CMPOP2 266            // <> != >= <= !< !>
%token VARIABLE 275          // @name, and @@name outside the system variables
%token LABEL 276             // a word directly followed by ':'
%token OUTER_JOIN_LEFT 277   // *=
%token OUTER_JOIN_RIGHT 278  // =*
%token DOUBLE_COLON 290      // ::
%token BEGIN_SEMICOLON 291   // ';' directly after BEGIN, BEGIN TRY or BEGIN CATCH
%token LOCK_TABLE 296        // LOCK directly followed by TABLE
%token TABLE_FOREIGN 297
%token TABLE_CONSTRAINT 298
%token TABLE_PRIMARY 299
%token TABLE_UNIQUE 300

%expect 0
%%

// Start and statement wrapper.
sql_root
    : sql_statement             { RootNode = $1.node; }
    | sql_statement ';'         { RootNode = $1.node; }
    ;

sql_statement
    : statement                 { $$ = $1; }
    ;

// The statement kinds join this rule with their grammar. The error statement
// takes the region that recovery skipped: at the start of a batch it is a
// procedure called without EXECUTE, elsewhere an error statement with a notice.
statement
    : error                     { ErrorStatement(); }
    ;

statement_opt_semicolon
    : statement                 { $$ = $1; }
    | statement ';'             { $$ = $1; }
    ;
