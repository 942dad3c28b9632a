// PL/SQL grammar: one PL/SQL unit (an anonymous block, CREATE [OR REPLACE]
// PROCEDURE, FUNCTION, PACKAGE [BODY], TRIGGER or TYPE, or EXECUTE
// IMMEDIATE) over the Oracle scanner's tokens. Keyword terminals take their
// codes from the scanner's keyword table, the words read as names from the
// PL/SQL keyword categories.
//
// Value slots of oracleplsqlYYSType: attr, auxnode, node, typeName, list,
// token, text. The loop copies no slot before an action: a slot the action
// does not write keeps what the last symbol pushed left there, so every rule
// states what it delivers. The generator checks every $k.slot and $$.slot.
%parser-class TLzParserOraclePlsql
%value-type oracleplsqlYYSType
%token-slot token
%operand-slot node
%tables OraclePlsqlTables
%keyword-codes lzkeywordsoracle.inc
%keyword-categories lzkeywordsplsql.inc
%token-codes core/lzcodes.h
%token-codes dialects/oracle/lzlexoracle.h

// Names of tokens in error hints, in the order a lookup searches them.
%token-names
    Identifier:IDENT Select Insert Update Delete From Where Group Having Order And Or Not Is
    Null Distinct Any All As ',' By Asc Desc In Like Minus Union intersect CREATE DROP INDEX
    INTO JOIN CASCADE UNIQUE ON REVOKE TABLE TRIGGER USER VALUES CASE CAST CLOSE COMMIT
    CONSTRAINT CONSTRAINTS COUNT CURSOR FUNCTION OVERLAPS PACKAGE SEQUENCE TIMESTAMP
    TRANSACTION TRIGGERS TRIM TRUNCATE TYPE '(' ')' '[' ']' '.' ':' '-' '/' '*' '+' '-' '='
    '>' '<' '@'

%{
#include "dialects/oracle/lzyaccoracleplsql.h"
#include "core/nametables.h"
#include "dialects/oracle/oracleexprnodes.h"
#include "dialects/oracle/plsqlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"
%}

// Lexical classes of the Oracle scanner. NUMBER and INTEGER are keywords
// (type names), so the number literals take the names NUMBER_LIT and
// INTEGER_LIT.
%token-code NUMBER_LIT cNumber          // number with a fraction or an exponent
%token-code STRING_LIT cString
%token-code INTEGER_LIT cInteger
%token-code IDENT cIdentifier           // identifier, quoted name, keyword of class 13
%token-code OPERATOR_SEQ cOperator      // an unsplit run of operator characters
%token-code CMPOP cComparison           // <> != >= <=
%token-code BIND cBindVariable          // :name, :1
%token-code CONCAT_OP cConcat           // ||
%token-code OUTER_JOIN cOuterJoin       // (+)
%token SELECT CREATE TRIGGER TYPE PROCEDURE FUNCTION PACKAGE EXECUTE

// Operator levels, loosest first (a production takes the level of its last
// terminal unless %prec names another).
// PRIOR takes the whole expression after it: every operator is shifted.
%right PRIOR
// Postfix DAY TO SECOND and YEAR TO MONTH apply to everything before them.
%left DAY YEAR
%left OR
%left AND
// Prefix NOT applies to a comparison after it.
%right NOT
%left '='
// a < b < c and a LIKE b LIKE c are syntax errors.
%nonassoc '<' '>'
%nonassoc LIKE
// The escape value takes the tighter operators only.
%nonassoc ESCAPE
%nonassoc BETWEEN
%left IN
// Operator runs also as prefix and postfix operators.
%left OPERATOR_SEQ CMPOP POSTFIX_OP
// IS [NOT] NULL, IS [NOT] OF.
%left IS
%left '+' '-' CONCAT_OP
%left '*' '/' '%' MOD
%left '^'
%right UNARY
// TYPECAST, AT TIME ZONE, AT LOCAL and (+) apply to the operand before them.
%left TYPECAST AT OUTER_JOIN
// Database links: a@b@c is (a@b)@c.
%left '@'

%start plsql_unit

// The grammar, one fragment per family of rules.
%include lzyaccoracleplsqlblocks.y
%include lzyaccoracleplsqlunits.y
%include lzyaccoracleplsqltypes.y
%include lzyaccoracleplsqlexpr.y
%include lzyaccoracleplsqlcalls.y
%include lzyaccoracleplsqlnames.y

%expect 0

%type <node> plsql_unit
%%
// ---- Start symbol ----
// A block and EXECUTE IMMEDIATE need their ';'; the stored units take one or
// none. The unit's statement is the parse result.
plsql_unit
    : create_package                    { RootNode = $1.node; }
    | create_type                       { RootNode = $1.node; }
    | create_procedure                  { RootNode = $1.node; }
    | create_function                   { RootNode = $1.node; }
    | create_trigger                    { RootNode = $1.node; }
    | create_package ';'                { RootNode = Ended($1.node, $2.token); }
    | create_type ';'                   { RootNode = Ended($1.node, $2.token); }
    | create_procedure ';'              { RootNode = Ended($1.node, $2.token); }
    | create_function ';'               { RootNode = Ended($1.node, $2.token); }
    | create_trigger ';'                { RootNode = Ended($1.node, $2.token); }
    | plsql_block ';'                   { RootNode = Ended($1.node, $2.token); }
    | execute_immediate_statement ';'   { RootNode = Ended($1.node, $2.token); }
    | %empty                            { $$.node = nullptr; }
    ;
