// Oracle SQL grammar. Keyword terminals take their token codes from the
// scanner's keyword table; the lexical classes and the codes of the lexing
// pass take theirs by name from the headers that define them.
//
// Value slots of oracleYYSType: attr, auxnode, node, typeName, list, token,
// text. The loop copies no slot before an action: a slot the action does not
// write keeps what the last symbol pushed left there, so every rule states
// what it delivers. Each fragment declares the tokens it names, the slots its
// nonterminals deliver (%type) and its own %expect; a terminal delivers its
// token. The generator checks every $k.slot and $$.slot of an action.
%parser-class TLzParserOracleSql
%value-type oracleYYSType
%token-slot token
%operand-slot node
%tables OracleSqlTables
%keyword-codes lzkeywordsoracle.inc
%token-codes core/lzcodes.h
%token-codes dialects/oracle/oraclecodes.h
%token-codes dialects/oracle/lzlexoracle.h
%token-codes dialects/oracle/lzyaccoraclesql.h

// Names of tokens in error hints, in the order a lookup searches them.
%token-names
    Identifier:IDENT Select Insert Update Delete From Where Group Having Order And Or Not Is
    Null Distinct Any All As ',' By Asc Desc In Like Minus Union intersect CREATE DROP INDEX
    INTO JOIN CASCADE UNIQUE ON REVOKE TABLE TRIGGER USER VALUES CASE CAST CLOSE COMMIT
    CONSTRAINT CONSTRAINTS COUNT CURSOR FUNCTION OVERLAPS PACKAGE SEQUENCE TIMESTAMP
    TRANSACTION TRIGGERS TRIM TRUNCATE TYPE '(' ')' '[' ']' '.' ':' '-' '/' '*' '+' '-' '='
    '>' '<' '@'

%{
#include "dialects/oracle/lzyaccoraclesql.h"
#include "core/nametables.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
%}

// Lexical classes of the Oracle scanner and the codes of the lexing pass.
// NUMBER and INTEGER are keywords (type names), so the number literals take
// the names NUMBER_LIT and INTEGER_LIT.
%token-code NUMBER_LIT cNumber          // number with a fraction or an exponent
%token-code STRING_LIT cString          // '...', N'...', q'[...]'
%token-code INTEGER_LIT cInteger
%token-code IDENT cIdentifier           // identifier, quoted name, keyword of class 13, keyword re-read as a name
%token-code OPERATOR_SEQ cOperator      // an unsplit run of operator characters
%token-code CMPOP cComparison           // <> != ^= >= <=
%token-code BIND cBindVariable          // :name, :1
%token-code CONCAT_OP cConcat           // ||
%token-code NOT_DEFERRABLE cNotDeferrable  // NOT before DEFERRABLE
%token-code FOR_ALL cForAll             // FOR before ALL or DIRECT_LOAD

%start stmtmulti

// The statement grammars, one fragment per family of rules.
%include lzyaccoraclesqlquery.y
%include lzyaccoraclesqldml.y
%include lzyaccoraclesqlmerge.y
%include lzyaccoraclesqlexpr.y
%include lzyaccoraclesqltypes.y
%include lzyaccoraclesqlcalls.y
%include lzyaccoraclesqlnames.y
%include lzyaccoraclesqlddl.y
%include lzyaccoraclesqlpartition.y
%include lzyaccoraclesqlobjects.y

%expect 0

%type <node> stmtmulti stmt
%%
// ---- Start symbol and statements ----

// Any number of ';' may follow the statement.
stmtmulti
    : stmtmulti ';'             { $$ = $1; }
    | stmt                      { RootNode = $1.node; }
    ;

// The statements of this grammar; DDL and transaction statements come with
// their own fragments.
stmt
    : select_stmt               { $$.node = $1.operand; }
    | insert_stmt               { $$.node = $1.operand; }
    | update_stmt               { $$.node = $1.operand; }
    | delete_stmt               { $$.node = $1.operand; }
    | with_select_stmt          { $$ = $1; }
    | merge_stmt                { $$ = $1; }
    | ddl_stmt                  { $$ = $1; }
    | object_stmt               { $$ = $1; }
    | %empty                    { $$.node = nullptr; }
    ;
