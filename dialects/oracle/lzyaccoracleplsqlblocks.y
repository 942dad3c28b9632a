// PL/SQL grammar: blocks, declarations, statement lists, the statements and
// the embedded SQL statements. A statement or declaration the grammar cannot
// take becomes a dummy statement with its tokens up to the next ';' (the
// error rules); only these two rules hold the error token, so recovery always
// resumes at a statement boundary.
//
// SQL inside PL/SQL is not parsed here: the rule of its first keyword makes
// the statement object and moves the statement's tokens into it. The state
// after that keyword reduces by default, so no look-ahead is read between the
// keyword and the collection (one read there would be lost to the statement).
%{
#include "dialects/oracle/oraclecall.h"
#include "statements/common/deletestatement.h"
#include "statements/common/insertstatement.h"
#include "statements/common/mergestatement.h"
#include "statements/common/updatestatement.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"
%}

%token-code ASSIGN_OP cAssign          // :=
%token-code RANGE_OP cDoubleDot        // ..
%token-code LABEL_START cShiftLeft     // <<
%token-code LABEL_END cShiftRight      // >>
%token BEGIN END DECLARE EXCEPTION CONSTANT SUBTYPE IS NOT NULL DEFAULT PRAGMA EXCEPTION_INIT
%token AUTONOMOUS_TRANSACTION SELECT WITH INSERT DELETE UPDATE COMMIT MERGE ROLLBACK SAVEPOINT SET LOCK
%token CALL CLOSE OPEN FOR USING FETCH INTO BULK COLLECT LIMIT EXECUTE IMMEDIATE RETURN RETURNING IN OUT
%token PIPE ROW WHEN OTHERS THEN OR EXIT GOTO RAISE IF ELSE ELSIF CASE LOOP WHILE REVERSE TYPE FORALL
%token SAVE EXCEPTIONS INDICES OF VALUES BETWEEN AND

// Declared shift/reduce conflicts, each resolved by shifting:
// - CLOSE and FETCH before '*', TYPECAST or AT start their statements, not a
//   call of a procedure named so: 3 each, 6.
// - WHEN OTHERS THEN is the handler of every other exception, not one named
//   OTHERS: 1.
%expect 7

%type <node> plsql_block block_declare_section declare_item plsql_statement variable_declaration
%type <node> constant_declaration subtype_declaration exception_declaration pragma_exception_init
%type <node> pragma_autonomous_transaction opt_declaration_expr
%type <node> raw_select_stmt raw_insert_stmt raw_delete_stmt raw_update_stmt raw_commit_stmt raw_merge_stmt
%type <node> raw_rollback_stmt raw_savepoint_stmt raw_set_transaction_stmt raw_lock_table_stmt raw_call_stmt
%type <node> sql_statement paren_subquery
%type <node> procedure_call null_statement close_statement open_statement open_for_select_statement
%type <node> open_for_statement execute_immediate_statement pipe_row_statement fetch_statement
%type <node> bind_argument exception_handler exception_name_list
%type <node> assignment_statement assignment_target exit_statement exit_condition goto_statement
%type <node> raise_statement return_statement if_statement plsql_condition elsif_clause case_statement
%type <node> loop_statement forall_statement bounds_clause lower_bound upper_bound
%type <list> declare_item_list seq_of_statements exception_handler_list bind_argument_list elsif_list
%type <auxnode> opt_block_label opt_exception_section opt_not_null opt_dynamic_into_clause
%type <auxnode> opt_dynamic_using_clause opt_dynamic_returning_clause
%type <token> opt_end_label declare_keyword fetch_limit loop_index
%%
// ---- Block ----
plsql_block
    : block_declare_section BEGIN seq_of_statements opt_exception_section END opt_end_label
        { auto* b = NewStatement<_TLzPlsql_Block>();
          b->DeclSection = $1.node; b->Statements = $3.list;
          b->ExceptionHandlers = oracleexpr::AsHolder($4.auxnode)->List1;
          b->ExceptionToken = static_cast<TSourceToken*>(oracleexpr::AsHolder($4.auxnode)->Item1);
          b->EndLabel = $6.token;
          AddTokens(b, {$2.token, $5.token});
          $$.node = b; }
    ;
block_declare_section
    : opt_block_label                   { $$.node = plsqlbuild::DeclSection(this, $1.auxnode, nullptr, nullptr); }
    | opt_block_label declare_keyword   { $$.node = plsqlbuild::DeclSection(this, $1.auxnode, $2.token, nullptr); }
    | opt_block_label declare_keyword declare_item_list
        { $$.node = plsqlbuild::DeclSection(this, $1.auxnode, $2.token, $3.list); }
    ;
opt_block_label
    : LABEL_START label_name LABEL_END
        { auto* h = Holder(); h->Item1 = $2.token; AddTokens(h, {$1.token, $3.token}); $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;
declare_keyword
    : DECLARE                           { $$ = $1; }
    ;
opt_end_label
    : label_name                        { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

// ---- Declarations ----
declare_item_list
    : declare_item                      { $$.list = List($1.node); }
    | declare_item_list declare_item    { $$.list = AppendToList($1.list, $2.node, false); }
    | declare_item_list DECLARE declare_item { $$.list = Append($1.list, $3.node, $2.token); }
    ;
declare_item
    : variable_declaration ';'          { $$.node = Ended($1.node, $2.token); }
    | constant_declaration ';'          { $$.node = Ended($1.node, $2.token); }
    | subtype_declaration ';'           { $$.node = Ended($1.node, $2.token); }
    | exception_declaration ';'         { $$.node = Ended($1.node, $2.token); }
    | pragma_exception_init ';'         { $$.node = Ended($1.node, $2.token); }
    | pragma_autonomous_transaction ';' { $$.node = Ended($1.node, $2.token); }
    | type_declaration ';'              { $$.node = Ended($1.node, $2.token); }
    | procedure_body ';'                { $$.node = Ended($1.node, $2.token); }
    | function_body ';'                 { $$.node = Ended($1.node, $2.token); }
    | procedure_spec ';'                { $$.node = Ended($1.node, $2.token); }
    | function_spec ';'                 { $$.node = Ended($1.node, $2.token); }
    | cursor_declaration ';'            { $$.node = Ended($1.node, $2.token); }
    | cursor_declaration                { $$.node = Ended($1.node, nullptr); }
    | error                             { $$.node = DummyStatement(); }
    ;
variable_declaration
    : identifier datatype opt_not_null opt_declaration_expr
        { $$.node = plsqlbuild::VarDecl(this, 1, $1.token, $2.typeName, $3.auxnode, $4.node, {$1.token}); }
    ;
constant_declaration
    : identifier CONSTANT constant_datatype opt_not_null opt_declaration_expr
        { $$.node = plsqlbuild::VarDecl(this, 2, $1.token, $3.typeName, $4.auxnode, $5.node, {$2.token}); }
    ;
subtype_declaration
    : SUBTYPE type_identifier IS datatype opt_not_null
        { $$.node = plsqlbuild::VarDecl(this, 3, $2.token, $4.typeName, $5.auxnode, nullptr, {$1.token, $3.token}); }
    ;
exception_declaration
    : identifier EXCEPTION
        { $$.node = plsqlbuild::VarDecl(this, 5, $1.token, nullptr, nullptr, nullptr, {$2.token}); }
    ;
pragma_exception_init
    : PRAGMA EXCEPTION_INIT '(' identifier ',' expr ')'
        { $$.node = plsqlbuild::VarDecl(this, 6, $4.token, nullptr, nullptr, $6.node,
                                        {$1.token, $2.token, $3.token, $5.token, $7.token}); }
    ;
pragma_autonomous_transaction
    : PRAGMA AUTONOMOUS_TRANSACTION
        { auto* p = NewStatement<_TLzPlsql_PragmaDeclStmt>(); AddTokens(p, {$1.token, $2.token}); $$.node = p; }
    ;
// Int1 1 with NOT and NULL in its own token list, or 0.
opt_not_null
    : NOT NULL                          { auto* h = Holder(1); AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(0); }
    ;
opt_declaration_expr
    : ASSIGN_OP expr
        { auto* d = NewNode<TLzPlsql_opt_declaration_expr>();
          d->AssignKind = 1; d->ValueExpr = $2.node; AddTokens(d, {$1.token}); $$.node = d; }
    | DEFAULT expr
        { auto* d = NewNode<TLzPlsql_opt_declaration_expr>();
          d->AssignKind = 2; d->ValueExpr = $2.node; AddTokens(d, {$1.token}); $$.node = d; }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- Statement lists ----
seq_of_statements
    : plsql_statement                   { $$.list = List($1.node); }
    | seq_of_statements plsql_statement { $$.list = AppendToList($1.list, $2.node, false); }
    ;
plsql_statement
    : assignment_statement ';'          { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END assignment_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | exit_statement ';'                { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END exit_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | goto_statement ';'                { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END goto_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | if_statement ';'                  { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END if_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | raise_statement ';'               { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END raise_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | return_statement ';'              { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END return_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | close_statement ';'               { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END close_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | open_statement ';'                { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END open_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | fetch_statement ';'               { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END fetch_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | pipe_row_statement ';'            { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END pipe_row_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | case_statement ';'                { $$.node = Ended($1.node, $2.token); }
    | LABEL_START label_name LABEL_END case_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | loop_statement opt_end_label ';'
        { static_cast<_TLzPlsql_LoopStmt*>($1.node)->EndLabel = $2.token;
          $$.node = Ended($1.node, $3.token); }
    | LABEL_START label_name LABEL_END loop_statement opt_end_label ';'
        { static_cast<_TLzPlsql_LoopStmt*>($4.node)->EndLabel = $5.token;
          $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $6.token); }
    | LABEL_START label_name LABEL_END null_statement ';'
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, $5.token); }
    | sql_statement                     { $$.node = Ended($1.node, nullptr); }
    | LABEL_START label_name LABEL_END sql_statement
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, nullptr); }
    | open_for_select_statement         { $$.node = Ended($1.node, nullptr); }
    | LABEL_START label_name LABEL_END open_for_select_statement
        { $$.node = Labelled($1.token, $2.token, $3.token, $4.node, nullptr); }
    | open_for_statement ';'            { $$.node = Ended($1.node, $2.token); }
    | execute_immediate_statement ';'   { $$.node = Ended($1.node, $2.token); }
    | plsql_block ';'                   { $$.node = Ended($1.node, $2.token); }
    | forall_statement                  { $$.node = Ended($1.node, nullptr); }
    | procedure_call ';'
        { auto* p = NewStatement<_TLzPlsql_ProcBasicStmt>(); p->CallNode = $1.node;
          $$.node = Ended(p, $2.token); }
    | error                             { $$.node = DummyStatement(); }
    ;

opt_exception_section
    : EXCEPTION exception_handler_list
        { auto* h = Holder(); h->List1 = $2.list; h->Item1 = $1.token; $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(); }
    ;

// ---- Embedded SQL ----
raw_select_stmt
    : SELECT                            { $$.node = EmbeddedStatement<TSelectSqlStatement>($1.token); }
    | WITH                              { $$.node = EmbeddedStatement<TSelectSqlStatement>($1.token); }
    ;
raw_insert_stmt : INSERT                { $$.node = EmbeddedStatement<TInsertSqlStatement>($1.token); } ;
raw_delete_stmt : DELETE                { $$.node = EmbeddedStatement<TDeleteSqlStatement>($1.token); } ;
raw_update_stmt : UPDATE                { $$.node = EmbeddedStatement<TUpdateSqlStatement>($1.token); } ;
raw_commit_stmt : COMMIT                { $$.node = EmbeddedStatement<TCommitSqlStatement>($1.token); } ;
raw_merge_stmt : MERGE                  { $$.node = EmbeddedStatement<TMergeSqlStatement>($1.token); } ;
raw_rollback_stmt : ROLLBACK            { $$.node = EmbeddedStatement<TRollbackSqlStatement>($1.token); } ;
raw_savepoint_stmt : SAVEPOINT          { $$.node = EmbeddedStatement<TSavepointSqlStatement>($1.token); } ;
raw_set_transaction_stmt : SET          { $$.node = EmbeddedStatement<TSetTranscationSqlStatement>($1.token); } ;
raw_lock_table_stmt : LOCK              { $$.node = EmbeddedStatement<TLockTableSqlStatement>($1.token); } ;
raw_call_stmt : CALL                    { $$.node = EmbeddedStatement<TOracleCallSqlStatement>($1.token); } ;

sql_statement
    : raw_select_stmt                   { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_insert_stmt                   { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_delete_stmt                   { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_update_stmt                   { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_commit_stmt                   { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_merge_stmt                    { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_rollback_stmt                 { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_savepoint_stmt                { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_set_transaction_stmt          { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    | raw_lock_table_stmt               { $$.node = Build<_TLzPlsql_SqlStmt>({.SqlStatement = $1.node}); }
    ;
// The collection stopped before the ')': the brackets join the query's tokens.
paren_subquery
    : '(' raw_select_stmt ')'           { $$.node = ParenQuery($2.node, $1.token, $3.token); }
    | '(' paren_subquery ')'            { $$.node = ParenQuery($2.node, $1.token, $3.token); }
    ;

// ---- Simple statements ----
procedure_call
    : name_or_array_access              { $$ = $1; }
    | func_call                         { $$.node = NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    | object_access                     { $$ = $1; }
    ;
null_statement
    : NULL                              { auto* n = NewStatement<_TLzPlsql_NullStmt>(); AddTokens(n, {$1.token}); $$.node = n; }
    ;
close_statement
    : CLOSE qualified_name
        { auto* c = NewStatement<_TLzPlsql_CloseStmt>(); c->CursorName = $2.attr; AddTokens(c, {$1.token}); $$.node = c; }
    ;
open_statement
    : OPEN qualified_name
        { auto* o = NewStatement<_TLzPlsql_OpenStmt>(); o->CursorName = $2.attr; AddTokens(o, {$1.token}); $$.node = o; }
    | OPEN qualified_name '(' expr_list ')'
        { auto* o = NewStatement<_TLzPlsql_OpenStmt>(); o->CursorName = $2.attr; o->Arguments = $4.list;
          AddTokens(o, {$1.token, $3.token, $5.token}); $$.node = o; }
    ;
open_for_select_statement
    : OPEN cursor_name FOR raw_select_stmt
        { auto* o = NewStatement<_TLzPlsql_OpenforStmt>(); o->CursorVariable = $2.token; o->Query = $4.node;
          AddTokens(o, {$1.token, $3.token}); $$.node = o; }
    ;
open_for_statement
    : OPEN cursor_name FOR plsql_expression
        { auto* o = NewStatement<_TLzPlsql_OpenforStmt>(); o->CursorVariable = $2.token; o->QueryExpr = $4.node;
          AddTokens(o, {$1.token, $3.token}); $$.node = o; }
    | OPEN cursor_name FOR plsql_expression USING expr_list
        { auto* o = NewStatement<_TLzPlsql_OpenforStmt>(); o->CursorVariable = $2.token; o->QueryExpr = $4.node;
          o->UsingList = $6.list; AddTokens(o, {$1.token, $3.token, $5.token}); $$.node = o; }
    ;
fetch_statement
    : FETCH qualified_name INTO expr_list
        { auto* f = NewStatement<_TLzPlsql_FetchStmt>(); f->CursorName = $2.attr; f->IntoList = $4.list;
          AddTokens(f, {$1.token, $3.token}); $$.node = f; }
    | FETCH qualified_name BULK COLLECT INTO expr_list
        { auto* f = NewStatement<_TLzPlsql_FetchStmt>(); f->CursorName = $2.attr; f->BulkToken = $3.token;
          f->CollectToken = $4.token; f->IntoList = $6.list; AddTokens(f, {$1.token, $5.token}); $$.node = f; }
    | FETCH qualified_name BULK COLLECT INTO expr_list LIMIT fetch_limit
        { auto* f = NewStatement<_TLzPlsql_FetchStmt>(); f->CursorName = $2.attr; f->BulkToken = $3.token;
          f->CollectToken = $4.token; f->IntoList = $6.list; f->LimitToken = $7.token; f->LimitValue = $8.token;
          AddTokens(f, {$1.token, $5.token}); $$.node = f; }
    ;
fetch_limit
    : identifier { $$ = $1; } | integer_literal { $$ = $1; }
    ;
execute_immediate_statement
    : EXECUTE IMMEDIATE plsql_expression opt_dynamic_into_clause opt_dynamic_using_clause opt_dynamic_returning_clause
        { auto* e = NewStatement<_TLzPlsql_ExecImmeStmt>();
          e->DynamicSql = $3.node;
          e->IntoList = oracleexpr::AsHolder($4.auxnode)->List1;
          e->IntoToken = static_cast<TSourceToken*>(oracleexpr::AsHolder($4.auxnode)->Item1);
          e->UsingList = oracleexpr::AsHolder($5.auxnode)->List1;
          e->UsingToken = static_cast<TSourceToken*>(oracleexpr::AsHolder($5.auxnode)->Item1);
          e->ReturningClause = $6.auxnode;
          AddTokens(e, {$1.token, $2.token});
          $$.node = e; }
    ;
opt_dynamic_into_clause
    : INTO expr_list                    { auto* h = Holder(); h->List1 = $2.list; h->Item1 = $1.token; $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(); }
    ;
opt_dynamic_using_clause
    : USING bind_argument_list          { auto* h = Holder(); h->List1 = $2.list; h->Item1 = $1.token; $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(); }
    ;
// Each argument a holder: Int1 the mode (1 none, 2 IN, 3 OUT, 4 IN OUT),
// Node1 the argument, Item2 IN or OUT, Item3 the OUT of IN OUT.
bind_argument_list
    : bind_argument                     { $$.list = List(plsqlbuild::BindArgument(this, 1, nullptr, nullptr, $1.node)); }
    | IN bind_argument                  { $$.list = List(plsqlbuild::BindArgument(this, 2, $1.token, nullptr, $2.node)); }
    | OUT bind_argument                 { $$.list = List(plsqlbuild::BindArgument(this, 3, $1.token, nullptr, $2.node)); }
    | IN OUT bind_argument              { $$.list = List(plsqlbuild::BindArgument(this, 4, $1.token, $2.token, $3.node)); }
    | bind_argument_list ',' bind_argument
        { $$.list = Append($1.list, plsqlbuild::BindArgument(this, 1, nullptr, nullptr, $3.node), $2.token); }
    | bind_argument_list ',' IN bind_argument
        { $$.list = Append($1.list, plsqlbuild::BindArgument(this, 2, $3.token, nullptr, $4.node), $2.token); }
    | bind_argument_list ',' OUT bind_argument
        { $$.list = Append($1.list, plsqlbuild::BindArgument(this, 3, $3.token, nullptr, $4.node), $2.token); }
    | bind_argument_list ',' IN OUT bind_argument
        { $$.list = Append($1.list, plsqlbuild::BindArgument(this, 4, $3.token, $4.token, $5.node), $2.token); }
    ;
bind_argument
    : qualified_name                    { $$.node = $1.attr; }
    | integer_literal                   { $$.node = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    | string_literal                    { $$.node = oracleexpr::Attr(this, $1.token, nullptr, nullptr); }
    ;
// Int1 1 RETURN INTO, 2 RETURNING INTO; Item1 the first word, Item2 INTO.
opt_dynamic_returning_clause
    : RETURN INTO identifier_list
        { auto* h = Holder(1); h->Item1 = $1.token; h->SetItem2($2.token); h->List1 = $3.list; $$.auxnode = h; }
    | RETURNING INTO identifier_list
        { auto* h = Holder(2); h->Item1 = $1.token; h->SetItem2($2.token); h->List1 = $3.list; $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(); }
    ;
pipe_row_statement
    : PIPE ROW '(' expr ')'
        { auto* p = NewStatement<_TLzPlsql_PipeRowStmt>();
          p->PipeToken = $1.token; p->RowToken = $2.token; p->LeftParenToken = $3.token; p->RowExpr = $4.node;
          p->RightParenToken = $5.token; $$.node = p; }
    ;

// ---- Exception handlers ----
exception_handler_list
    : exception_handler                 { $$.list = List($1.node); }
    | exception_handler_list exception_handler { $$.list = AppendToList($1.list, $2.node, false); }
    ;
exception_handler
    : WHEN OTHERS THEN seq_of_statements
        { auto* h = NewNode<TLzPlsql_Exceptionhandler>(); h->HandlerKind = 1; h->Statements = $4.list;
          AddTokens(h, {$1.token, $2.token, $3.token}); $$.node = h; }
    | WHEN exception_name_list THEN seq_of_statements
        { auto* h = NewNode<TLzPlsql_Exceptionhandler>(); h->HandlerKind = 2; h->ExceptionNames = $2.node;
          h->Statements = $4.list; AddTokens(h, {$1.token, $3.token}); $$.node = h; }
    ;
exception_name_list
    : qualified_name                    { $$.node = NewExpression(Expr_Attr, nullptr, $1.attr, nullptr); }
    | exception_name_list OR qualified_name
        { $$.node = NewExpression(Expr_OR, $2.token, $1.operand, NewExpression(Expr_Attr, nullptr, $3.attr, nullptr)); }
    ;

// ---- Assignment and control flow ----
assignment_statement
    : assignment_target ASSIGN_OP plsql_expression
        { auto* a = NewStatement<_TLzPlsql_AssignStmt>(); a->Target = $1.node; a->ValueExpr = $3.node;
          AddTokens(a, {$2.token}); $$.node = a; }
    ;
assignment_target
    : name_or_array_access
        { auto* t = NewNode<TLzPlsql_ExprLeftSide>(); t->TargetExpr = $1.node; $$.node = t; }
    | func_call
        { auto* t = NewNode<TLzPlsql_ExprLeftSide>();
          t->TargetExpr = NewExpression(Expr_FuncCall, nullptr, $1.operand, nullptr); $$.node = t; }
    | object_access
        { auto* t = NewNode<TLzPlsql_ExprLeftSide>(); t->TargetExpr = $1.node; $$.node = t; }
    ;
exit_statement
    : EXIT                              { $$.node = Build<_TLzPlsql_ExitStmt>({}, {$1.token}); }
    | EXIT label_name                   { $$.node = Build<_TLzPlsql_ExitStmt>({.TargetLabel = $2.token}, {$1.token}); }
    | EXIT label_name WHEN exit_condition
        { $$.node = Build<_TLzPlsql_ExitStmt>({.TargetLabel = $2.token, .WhenCondition = $4.node},
                                             {$1.token, $3.token}); }
    | EXIT WHEN exit_condition
        { $$.node = Build<_TLzPlsql_ExitStmt>({.WhenCondition = $3.node}, {$1.token, $2.token}); }
    ;
exit_condition
    : plsql_expression                  { $$ = $1; }
    ;
plsql_condition
    : plsql_expression                  { $$ = $1; }
    ;
goto_statement
    : GOTO label_name
        { auto* g = NewStatement<_TLzPlsql_GotoStmt>(); g->TargetLabel = $2.token; AddTokens(g, {$1.token}); $$.node = g; }
    ;
raise_statement
    : RAISE                             { auto* r = NewStatement<_TLzPlsql_RaiseStmt>(); AddTokens(r, {$1.token}); $$.node = r; }
    | RAISE qualified_name
        { auto* r = NewStatement<_TLzPlsql_RaiseStmt>(); r->ExceptionName = $2.attr; AddTokens(r, {$1.token}); $$.node = r; }
    ;
return_statement
    : RETURN                            { auto* r = NewStatement<_TLzPlsql_ReturnStmt>(); AddTokens(r, {$1.token}); $$.node = r; }
    | RETURN plsql_expression
        { auto* r = NewStatement<_TLzPlsql_ReturnStmt>(); r->ReturnExpr = $2.node; AddTokens(r, {$1.token}); $$.node = r; }
    ;
if_statement
    : IF plsql_condition THEN seq_of_statements END IF
        { $$.node = Build<_TLzPlsql_IfStmt>({.Condition = $2.node, .ThenStatements = $4.list},
                                           {$1.token, $3.token, $5.token, $6.token}); }
    | IF plsql_condition THEN seq_of_statements ELSE seq_of_statements END IF
        { $$.node = Build<_TLzPlsql_IfStmt>({.Condition = $2.node, .ThenStatements = $4.list, .ElseStatements = $6.list},
                                           {$1.token, $3.token, $5.token, $7.token, $8.token}); }
    | IF plsql_condition THEN seq_of_statements elsif_list END IF
        { $$.node = Build<_TLzPlsql_IfStmt>({.Condition = $2.node, .ThenStatements = $4.list, .ElsifList = $5.list},
                                           {$1.token, $3.token, $6.token, $7.token}); }
    | IF plsql_condition THEN seq_of_statements elsif_list ELSE seq_of_statements END IF
        { $$.node = Build<_TLzPlsql_IfStmt>(
              {.Condition = $2.node, .ThenStatements = $4.list, .ElsifList = $5.list, .ElseStatements = $7.list},
              {$1.token, $3.token, $6.token, $8.token, $9.token}); }
    ;
elsif_list
    : elsif_clause                      { $$.list = List($1.node); }
    | elsif_list elsif_clause           { $$.list = AppendToList($1.list, $2.node, false); }
    ;
elsif_clause
    : ELSIF plsql_condition THEN seq_of_statements
        { auto* e = NewStatement<_TLzPlsql_ElsifStmt>(); e->Condition = $2.node; e->ThenStatements = $4.list;
          AddTokens(e, {$1.token, $3.token}); $$.node = e; }
    ;
case_statement
    : case_expr CASE opt_end_label
        { auto* c = NewStatement<_TLzPlsql_CaseStmt>(); c->CaseExpr = $1.node; c->EndLabel = $3.token;
          AddTokens(c, {$2.token}); $$.node = c; }
    ;
loop_statement
    : LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>({.Statements = $2.list, .LoopKind = 1}, {$1.token, $3.token, $4.token}); }
    | WHILE plsql_condition LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>({.WhileCondition = $2.node, .Statements = $4.list, .LoopKind = 2},
                                             {$1.token, $3.token, $5.token, $6.token}); }
    | FOR loop_index IN lower_bound RANGE_OP upper_bound LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>(
              {.IndexName = $2.token, .LowerBound = $4.node, .UpperBound = $6.node, .Statements = $8.list, .LoopKind = 3},
              {$1.token, $3.token, $5.token, $7.token, $9.token, $10.token}); }
    | FOR loop_index IN REVERSE lower_bound RANGE_OP upper_bound LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>({.IndexName = $2.token, .LowerBound = $5.node, .UpperBound = $7.node,
                                              .Statements = $9.list, .LoopKind = 4, .IsReverse = 1},
                                             {$1.token, $3.token, $4.token, $6.token, $8.token, $10.token, $11.token}); }
    | FOR loop_index IN paren_subquery LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>({.IndexName = $2.token, .Query = $4.node, .Statements = $6.list, .LoopKind = 5},
                                             {$1.token, $3.token, $5.token, $7.token, $8.token}); }
    | FOR loop_index IN qualified_name LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>(
              {.IndexName = $2.token, .CursorName = $4.attr, .Statements = $6.list, .LoopKind = 8},
              {$1.token, $3.token, $5.token, $7.token, $8.token}); }
    | FOR loop_index IN func_name '(' expr_list ')' LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>({.IndexName = $2.token, .CursorName = $4.attr, .CursorArguments = $6.list,
                                              .Statements = $9.list, .LoopKind = 7},
                                             {$1.token, $3.token, $5.token, $7.token, $8.token, $10.token, $11.token}); }
    | FOR loop_index IN func_name '(' ')' LOOP seq_of_statements END LOOP
        { $$.node = Build<_TLzPlsql_LoopStmt>(
              {.IndexName = $2.token, .CursorName = $4.attr, .Statements = $8.list, .LoopKind = 7},
              {$1.token, $3.token, $5.token, $6.token, $7.token, $9.token, $10.token}); }
    ;
loop_index
    : identifier { $$ = $1; } | TYPE { $$ = $1; }
    ;
lower_bound
    : expr                              { $$ = $1; }
    ;
upper_bound
    : expr                              { $$ = $1; }
    ;
forall_statement
    : FORALL identifier IN bounds_clause sql_statement
        { auto* f = NewStatement<_TLzPlsql_ForallStmt>(); f->IndexName = $2.token; f->Bounds = $4.node;
          f->DmlStatement = $5.node; AddTokens(f, {$1.token, $3.token}); $$.node = f; }
    | FORALL identifier IN bounds_clause SAVE EXCEPTIONS sql_statement
        { auto* f = NewStatement<_TLzPlsql_ForallStmt>(); f->IndexName = $2.token; f->Bounds = $4.node;
          f->SaveToken = $5.token; f->ExceptionsToken = $6.token; f->DmlStatement = $7.node;
          AddTokens(f, {$1.token, $3.token}); $$.node = f; }
    ;
bounds_clause
    : lower_bound RANGE_OP upper_bound
        { auto* b = NewNode<TLzPlSql_bounds_clause>(); b->LowerBound = $1.node; b->RangeToken = $2.token;
          b->UpperBound = $3.node; $$.node = b; }
    | INDICES OF identifier
        { auto* b = NewNode<TLzPlSql_bounds_clause>(); b->IndicesToken = $1.token; b->OfToken = $2.token;
          b->CollectionName = $3.token; $$.node = b; }
    | INDICES OF identifier BETWEEN restricted_expr AND restricted_expr
        { auto* b = NewNode<TLzPlSql_bounds_clause>(); b->IndicesToken = $1.token; b->OfToken = $2.token;
          b->CollectionName = $3.token; b->BetweenToken = $4.token; b->LowerBound = $5.node; b->AndToken = $6.token;
          b->UpperBound = $7.node; $$.node = b; }
    | VALUES OF identifier
        { auto* b = NewNode<TLzPlSql_bounds_clause>(); b->ValuesToken = $1.token; b->OfToken = $2.token;
          b->CollectionName = $3.token; $$.node = b; }
    ;
