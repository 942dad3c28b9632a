// MS Access SQL grammar. Keyword terminals take their token codes from the
// scanner's keyword table; the lexical classes are declared with theirs.
//
// Value slots of accessYYSType: dummy, node, typeName, list, token, text. The
// loop copies no slot before an action: a slot the action does not write
// keeps what the last symbol pushed left there, so every rule states what it
// delivers. Each fragment declares the tokens it names, the slots its
// nonterminals deliver (%type) and its own %expect; a terminal delivers its
// token. The generator checks every $k.slot and $$.slot of an action.
%parser-class TLzParserMsaccessSql
%value-type accessYYSType
%token-slot token
%tables MsaccessSqlTables
%keyword-codes lzkeywordsmsaccess.inc

%{
#include "dialects/access/lzyaccmsaccesssql.h"
#include "dialects/access/accessbuilders.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

using namespace accessgram;
%}

// Lexical classes of the Access scanner. A bind variable reaches the grammar
// as an identifier, a date literal (#...#) and a quoted or bracketed name are
// identifiers too.
%token NUMBER_LIT 261        // number with a fraction or an exponent
%token STRING_LIT 262        // '...', N'...'
%token INTEGER_LIT 263
%token IDENT 264
%token OPERATOR_SEQ 265      // an unsplit run of operator characters
%token CMPOP 266             // <> <= >= != !< !> (blanks may stand between the two)
%token DOUBLE_DOT 269        // ..
%token AT_NAME 275           // @name

%token TRANSFORM PIVOT PARAMETERS

%start stmtmulti

// The statement grammars, one fragment per family of rules.
%include lzyaccmsaccesssqlquery.y
%include lzyaccmsaccesssqlexpr.y
%include lzyaccmsaccesssqldml.y
%include lzyaccmsaccesssqlddl.y
%include lzyaccmsaccesssqlnames.y

// Shift/reduce conflicts, resolved by shifting: after TRANSFORM's aggregate a
// name followed by '(' is a call, not the name before a parenthesised query: 1.
%expect 1

%type <node> stmtmulti stmt transform_stmt parameters_stmt parameter_item
%type <list> parameter_list
%%
// ---- Start symbol and statements ----

// Statements separated by ';'; the result is the first one (the later ones
// are parsed and built, not linked). An empty statement takes a trailing ';'.
stmtmulti
    : stmt                      { RootNode = $1.node; $$ = $1; }
    | stmtmulti ';' stmt        { $$ = $1; }
    ;

stmt
    : query                     { $$.node = $1.node; }
    | insert_stmt               { $$.node = $1.node; }
    | update_stmt               { $$.node = $1.node; }
    | delete_stmt               { $$.node = $1.node; }
    | create_table_stmt         { $$.node = $1.node; }
    | create_index_stmt         { $$.node = $1.node; }
    | drop_stmt                 { $$.node = $1.node; }
    | transform_stmt            { $$.node = $1.node; }
    | parameters_stmt           { $$.node = $1.node; }
    | %empty                    { $$.node = nullptr; }
    ;

// ---- TRANSFORM and PARAMETERS ----

transform_stmt
    : TRANSFORM select_item query PIVOT expr
        { $$.node = Transform(*this, $1.token, $2.node, $3.node, $4.token, $5.node); }
    ;

parameters_stmt
    : PARAMETERS parameter_list { $$.node = Parameters(*this, $1.token, $2.list); }
    ;

parameter_list
    : parameter_item                        { $$.list = List(*this, $1.node); }
    | parameter_list ',' parameter_item     { $$.list = Append(*this, $1.list, $3.node, $2.token); }
    ;

parameter_item
    : name_token data_type      { $$.node = Parameter(*this, $1.token, $2.typeName); }
    ;
