// DB2 SQL grammar. Keyword terminals take their token codes from the scanner's
// keyword table; the lexical classes are declared with theirs.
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
%tables Db2SqlTables
%keyword-codes lzkeywordsdb2.inc

%{
#include "dialects/db2/lzyaccdb2sql.h"
#include "dialects/db2/db2sqlbuilders.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
%}

// Lexical classes of the DB2 scanner.
%token NUMBER_LIT 261        // number with an exponent, hexadecimal number

%token STRING_LIT 262
%token INTEGER_LIT 263
%token IDENT 264             // identifier, quoted name, keyword of class 13
%token OPERATOR_SEQ 265      // a run of operator characters: ||, !! ...
%token CMPOP 266             // <> != <= >= ...
%token HOSTVAR 267           // :name
%token LABEL_NAME 279        // name:
%token OUTER_JOIN 289        // (+)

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
    : stmt                      { RootNode = $1.node; $$.node = $1.node; }
    | stmt ';'
        { if ($1.node != nullptr) $1.node->SetTerminatorToken($2.token);
          RootNode = $1.node; $$.node = $1.node; }
    ;

stmt
    : query                     { $$.node = $1.node; }
    | with_query                { $$.node = $1.node; }
    | insert_stmt               { $$.node = $1.node; }
    | update_stmt               { $$.node = $1.node; }
    | delete_stmt               { $$.node = $1.node; }
    | ddl_stmt                  { $$.node = $1.node; }
    | sqlpl_stmt                { $$.node = $1.node; }
    ;
