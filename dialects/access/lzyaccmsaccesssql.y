// MS Access SQL grammar. Keyword terminals take their token codes from the
// scanner's keyword table; the lexical classes take theirs by name from core/lzcodes.h.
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
%operand-slot node
%tables MsaccessSqlTables
%keyword-codes lzkeywordsmsaccess.inc
%token-codes core/lzcodes.h

// Names of tokens in error hints, in the order a lookup searches them (the
// parser holds the second table). Words that no keyword of the table carries
// take their codes as numbers; they name no terminal and never appear.
%token-names
    Identifier:IDENT Select Insert Update Delete From Where Group Having Order And Or Not Is
    Null Distinct Any All As ',' By Asc Desc In Like Minus:353 Union intersect:354 CREATE DROP
    INDEX INTO JOIN CASCADE:594 UNIQUE ON TABLE VALUES CASE CAST:644 CONSTRAINT COUNT
    OVERLAPS:647 TIMESTAMP TOP TRIM:602 TYPE:634 '(' ')' '[' ']' '.' ':' '-' '/' '*' '+' '-'
    '=' '>' '<' '@'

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
%token-code NUMBER_LIT cNumber          // number with a fraction or an exponent
%token-code STRING_LIT cString          // '...', N'...'
%token-code INTEGER_LIT cInteger
%token-code IDENT cIdentifier
%token-code OPERATOR_SEQ cOperator      // an unsplit run of operator characters
%token-code CMPOP cComparison           // <> <= >= != !< !> (blanks may stand between the two)
%token-code DOUBLE_DOT cDoubleDot       // ..
%token-code AT_NAME cVariable           // @name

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
    : query                     { $$.node = $1.operand; }
    | insert_stmt               { $$.node = $1.operand; }
    | update_stmt               { $$.node = $1.operand; }
    | delete_stmt               { $$.node = $1.operand; }
    | create_table_stmt         { $$.node = $1.operand; }
    | create_index_stmt         { $$.node = $1.operand; }
    | drop_stmt                 { $$.node = $1.operand; }
    | transform_stmt            { $$.node = $1.operand; }
    | parameters_stmt           { $$.node = $1.operand; }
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
    : parameter_item                        { $$.list = List($1.node); }
    | parameter_list ',' parameter_item     { $$.list = Append($1.list, $3.node, $2.token); }
    ;

parameter_item
    : name_token data_type      { $$.node = Parameter(*this, $1.token, $2.typeName); }
    ;
