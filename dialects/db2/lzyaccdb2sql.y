// DB2 SQL grammar. Keyword terminals take their token codes from the scanner's
// keyword table; the lexical classes take theirs by name from the headers that
// define them.
//
// Value slots of db2YYSType: attr, auxnode, node, typeName, list, token, text.
// The loop copies no slot before an action: a slot the action does not write
// keeps what the last symbol pushed left there, so every rule states what it
// delivers. Each fragment declares the tokens it names, the slots its
// nonterminals deliver (%type) and its own %expect; a terminal delivers its
// token. The generator checks every $k.slot and $$.slot of an action.
%parser-class TLzParserdb2Sql
%value-type db2YYSType
%token-slot token
%operand-slot node
%tables Db2SqlTables
%keyword-codes lzkeywordsdb2.inc
%token-codes core/lzcodes.h
%token-codes dialects/db2/lzlexdb2.h

// Names of tokens in error hints, in the order a lookup searches them.
%token-names
    Identifier:IDENT Select Insert Update Delete From Where Group Having Order And Or Not Is
    Null Distinct Any All As ',' By Asc Desc In Like Union intersect CREATE DROP INDEX INTO
    JOIN CASCADE UNIQUE ON REVOKE TABLE TRIGGER USER VALUES CASE CAST CLOSE COMMIT CONSTRAINT
    CONSTRAINTS COUNT CURSOR FUNCTION PACKAGE SEQUENCE TIMESTAMP TRANSACTION TRIM TRUNCATE
    TYPE '(' ')' '[' ']' '.' ':' '-' '/' '*' '+' '=' '>' '<' '@'

%{
#include "dialects/db2/lzyaccdb2sql.h"
#include "dialects/db2/db2sqlbuilders.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/grammarbuilders.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
%}

// Lexical classes of the DB2 scanner.
%token-code NUMBER_LIT cNumber          // number with a fraction or an exponent, hexadecimal number
%token-code STRING_LIT cString
%token-code INTEGER_LIT cInteger
%token-code IDENT cIdentifier           // identifier, quoted name, keyword of class 13
%token-code OPERATOR_SEQ cOperator      // a run of operator characters: ||, !! ...
%token-code CMPOP cComparison           // <> != <= >= ...
%token-code HOSTVAR cBindVariable       // :name
%token-code LABEL_NAME cLabel           // name:
%token-code OUTER_JOIN cOuterJoin       // (+)
%token-code DOUBLE_DOT cDoubleDot       // ..
%token-code ARROW cArrow                // ->

%start stmt_entry

// The statement grammars, one fragment per family of rules.
%include lzyaccdb2sqlquery.y
%include lzyaccdb2sqldml.y
%include lzyaccdb2sqlddl.y
%include lzyaccdb2sqlpl.y
%include lzyaccdb2sqlroutines.y
%include lzyaccdb2sqltypes.y
%include lzyaccdb2sqlexpr.y
%include lzyaccdb2sqlnames.y

%expect 0

%type <node> stmt_entry stmt
%%
// ---- Start symbol and statements ----

// A statement, and the terminator after it: its node keeps the terminator.
stmt_entry
    : stmt                      { RootNode = $1.node; $$.node = $1.operand; }
    | stmt ';'
        { if ($1.node != nullptr) $1.node->SetTerminatorToken($2.token);
          RootNode = $1.node; $$.node = $1.operand; }
    ;

stmt
    : query                     { $$.node = $1.operand; }
    | with_query                { $$.node = $1.operand; }
    | insert_stmt               { $$.node = $1.operand; }
    | update_stmt               { $$.node = $1.operand; }
    | delete_stmt               { $$.node = $1.operand; }
    | merge_stmt                { $$.node = $1.operand; }
    | ddl_stmt                  { $$.node = $1.operand; }
    | sqlpl_stmt                { $$.node = $1.operand; }
    ;
