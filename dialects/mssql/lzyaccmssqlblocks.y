// SQL Server grammar fragment: blocks, control of flow, procedures, functions, DECLARE, PRINT, USE and GO.
// Included by lzyaccmssqlsql.y: the declarations below join its declarations,
// the rules after the %% line follow its rules, and %expect adds to its count.
// A statement kind adds an alternative to 'statement' in a group of its own:
//   statement : my_stmt { $$.node = EndStatement($1.node); } ;
%{
#include "dialects/mssql/mssqlblocknodes.h"
%}

%token BEGIN IF WHILE RETURN BREAK CONTINUE GOTO GO USE PRINT DECLARE
%token CREATE ALTER DROP PROCEDURE EXEC EXECUTE TABLE

// Shift/reduce conflicts of this fragment, all resolved by shifting. Inside a
// block, a branch or a body one statement follows another with no delimiter,
// so where a statement could end, a token that also starts a statement keeps
// the current one going:
// - '(' after an operand, a type word, a table, a FOR XML word or a select-list
//   comma continues it (call, size, hints ...), rather than starting a
//   parenthesised query; ')' and '.' after a parenthesised query in a
//   condition likewise;
// - WITH after a table, a GROUP BY list, an OPENXML call or a RETURNS type is
//   its hint list, CUBE or ROLLUP, schema or time zone, and after a statement
//   with a WITH part of its own (EXECUTE ... WITH RECOMPILE, GRANT ... WITH
//   GRANT OPTION, RAISERROR, REVERT, BEGIN TRAN ... WITH MARK, END
//   CONVERSATION, DROP INDEX, BULK INSERT ... WITH (options)) it is that
//   part (a common table expression statement starts after ';'); the same
//   for '(' after the data-changing and table statements' names and lists;
// - ';' after the last statement of a branch or a body ends that statement;
// - ELSE belongs to the nearest IF (with a condition or an UPDATE test);
// - VARYING after CHAR, CHARACTER or BINARY in a parameter is part of the type;
// - OUT, OUTPUT and READONLY after a postfix operator in a default value are
//   its operand.
%expect 72

// The slots the nonterminals of this file deliver.
%type <node> batch_statement block_stmt if_stmt update_column_condition while_stmt return_stmt
%type <node> continue_stmt break_stmt goto_stmt label_stmt go_stmt use_stmt print_stmt
%type <node> drop_procedure_stmt declare_stmt variable_declaration create_procedure_stmt
%type <node> procedure_heading create_function_stmt function_heading parameter_declaration
%type <node> parameter_options opt_routine_with
%type <clause> procedure_parameters function_result opt_paren_integer routine_option
%type <clause> opt_for_replication
%type <list> statement_list variable_declaration_list parameter_list routine_option_list
%type <token> opt_begin_semicolon create_or_alter procedure_keyword opt_as parameter_mode
%type <token> routine_exec_keyword
%%
sql_statement
    : batch_statement           { $$ = $1; }
    ;

// Statements that stand only at the top of a batch.
batch_statement
    : create_procedure_stmt     { $$.node = EndStatement($1.node); }
    | create_function_stmt      { $$.node = EndStatement($1.node); }
    | go_stmt                   { $$.node = EndStatement($1.node); BatchStart = true; }
    ;

statement
    : block_stmt                { $$.node = EndStatement($1.node); }
    | if_stmt                   { $$.node = EndStatement($1.node); }
    | while_stmt                { $$.node = EndStatement($1.node); }
    | return_stmt               { $$.node = EndStatement($1.node); }
    | print_stmt                { $$.node = EndStatement($1.node); }
    | use_stmt                  { $$.node = EndStatement($1.node); }
    | declare_stmt              { $$.node = EndStatement($1.node); }
    | break_stmt                { $$.node = EndStatement($1.node); }
    | continue_stmt             { $$.node = EndStatement($1.node); }
    | label_stmt                { $$.node = EndStatement($1.node); }
    | goto_stmt                 { $$.node = EndStatement($1.node); }
    | drop_procedure_stmt       { $$.node = EndStatement($1.node); }
    ;

// ---- Blocks ----

block_stmt
    : BEGIN opt_begin_semicolon statement_list END
        { auto* b = NewNode<_TMssqlBlock>(); b->BeginToken = $1.token; b->BeginSemicolon = $2.token;
          b->BodyStatements = $3.list; b->EndToken = $4.token; $$.node = b; }
    | BEGIN opt_begin_semicolon END
        { auto* b = NewNode<_TMssqlBlock>(); b->BeginToken = $1.token; b->BeginSemicolon = $2.token;
          b->EndToken = $3.token; $$.node = b; }
    | BEGIN TRY opt_begin_semicolon statement_list END TRY
        { auto* b = NewNode<_TMssqlBlock>(); b->BeginToken = $1.token; b->TryToken = $2.token;
          b->TryCatchSemicolon = $3.token; b->BodyStatements = $4.list; b->EndToken = $5.token;
          b->EndTryToken = $6.token; $$.node = b; }
    | BEGIN CATCH opt_begin_semicolon statement_list END CATCH
        { auto* b = NewNode<_TMssqlBlock>(); b->BeginToken = $1.token; b->CatchToken = $2.token;
          b->TryCatchSemicolon = $3.token; b->BodyStatements = $4.list; b->EndToken = $5.token;
          b->EndCatchToken = $6.token; $$.node = b; }
    | BEGIN TRY opt_begin_semicolon END TRY
        { auto* b = NewNode<_TMssqlBlock>(); b->BeginToken = $1.token; b->TryToken = $2.token;
          b->TryCatchSemicolon = $3.token; b->EndToken = $4.token; b->EndTryToken = $5.token; $$.node = b; }
    | BEGIN CATCH opt_begin_semicolon END CATCH
        { auto* b = NewNode<_TMssqlBlock>(); b->BeginToken = $1.token; b->CatchToken = $2.token;
          b->TryCatchSemicolon = $3.token; b->EndToken = $4.token; b->EndCatchToken = $5.token; $$.node = b; }
    ;

opt_begin_semicolon
    : BEGIN_SEMICOLON           { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

statement_list
    : statement_list statement_opt_semicolon  { $$.list = AppendToList($1.list, $2.node, false); }
    | statement_opt_semicolon                 { $$.list = List($1.node); }
    ;

// ---- Control of flow ----

if_stmt
    : IF expr statement_opt_semicolon
        { auto* n = NewNode<_TMssqlIfElse>(); n->Condition = $2.node; n->ThenStmt = $3.node;
          mssqlblocks::MoveTerminator(n, $3.node); AddTokens(n, {$1.token}); $$.node = n; }
    | IF expr statement_opt_semicolon ELSE statement_opt_semicolon
        { auto* n = NewNode<_TMssqlIfElse>(); n->Condition = $2.node; n->ThenStmt = $3.node;
          n->ElseStmt = $5.node; n->HasElse = true; mssqlblocks::MoveTerminator(n, $5.node);
          AddTokens(n, {$1.token, $4.token}); $$.node = n; }
    | IF update_column_condition statement_opt_semicolon
        { auto* n = NewNode<_TMssqlIfElse>(); n->UpdateCondition = $2.node; n->ThenStmt = $3.node;
          mssqlblocks::MoveTerminator(n, $3.node); AddTokens(n, {$1.token}); $$.node = n; }
    | IF update_column_condition statement_opt_semicolon ELSE statement_opt_semicolon
        { auto* n = NewNode<_TMssqlIfElse>(); n->UpdateCondition = $2.node; n->ThenStmt = $3.node;
          n->ElseStmt = $5.node; n->HasElse = true; mssqlblocks::MoveTerminator(n, $5.node);
          AddTokens(n, {$1.token, $4.token}); $$.node = n; }
    ;

update_column_condition
    : UPDATE '(' identifier ')'
        { $$.node = mssqlblocks::UpdateTest(*this, $1.token, $2.token, $3.token, $4.token); }
    | NOT UPDATE '(' identifier ')'
        { $$.node = Expr(Expr_NOT, $1.token, nullptr,
                         mssqlblocks::UpdateTest(*this, $2.token, $3.token, $4.token, $5.token)); }
    | update_column_condition AND UPDATE '(' identifier ')'
        { $$.node = Expr(Expr_AND, $2.token, $1.operand,
                         mssqlblocks::UpdateTest(*this, $3.token, $4.token, $5.token, $6.token)); }
    | update_column_condition OR UPDATE '(' identifier ')'
        { $$.node = Expr(Expr_OR, $2.token, $1.operand,
                         mssqlblocks::UpdateTest(*this, $3.token, $4.token, $5.token, $6.token)); }
    | update_column_condition AND NOT UPDATE '(' identifier ')'
        { $$.node = Expr(Expr_AND, $2.token, $1.operand, Expr(Expr_NOT, $3.token, nullptr,
                         mssqlblocks::UpdateTest(*this, $4.token, $5.token, $6.token, $7.token))); }
    | update_column_condition OR NOT UPDATE '(' identifier ')'
        { $$.node = Expr(Expr_OR, $2.token, $1.operand, Expr(Expr_NOT, $3.token, nullptr,
                         mssqlblocks::UpdateTest(*this, $4.token, $5.token, $6.token, $7.token))); }
    ;

while_stmt
    : WHILE expr statement_opt_semicolon
        { auto* n = NewNode<_TMssqlIfElse>(); n->Condition = $2.node; n->ThenStmt = $3.node;
          n->IsWhile = true; mssqlblocks::MoveTerminator(n, $3.node); AddTokens(n, {$1.token});
          $$.node = n; }
    ;

return_stmt
    : RETURN
        { auto* r = NewNode<_TMssqlReturn>(); AddTokens(r, {$1.token}); $$.node = r; }
    | RETURN expr
        { auto* r = NewNode<_TMssqlReturn>(); r->ReturnExpression = $2.node; AddTokens(r, {$1.token});
          $$.node = r; }
    | RETURN query_expr
        { auto* r = NewNode<_TMssqlReturn>();
          r->ReturnExpression = Expr(Expr_subquery, nullptr, $2.operand, nullptr);
          AddTokens(r, {$1.token}); $$.node = r; }
    ;

continue_stmt
    : CONTINUE
        { auto* d = NewNode<_TMssqlDummyStmt>(); d->Nodetype = 96; AddTokens(d, {$1.token}); $$.node = d; }
    ;

break_stmt
    : BREAK
        { auto* d = NewNode<_TMssqlDummyStmt>(); d->Nodetype = 97; AddTokens(d, {$1.token}); $$.node = d; }
    ;

goto_stmt
    : GOTO identifier
        { auto* d = NewNode<_TMssqlDummyStmt>(); d->Nodetype = 139; d->LabelToken = $2.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    ;

label_stmt
    : LABEL
        { auto* d = NewNode<_TMssqlDummyStmt>(); d->Nodetype = 138; AddTokens(d, {$1.token}); $$.node = d; }
    ;

go_stmt
    : GO                        { auto* g = NewNode<_TMssqlGo>(); AddTokens(g, {$1.token}); $$.node = g; }
    ;

use_stmt
    : USE                       { auto* u = NewNode<_TMssqlUse>(); AddTokens(u, {$1.token}); $$.node = u; }
    | USE identifier
        { auto* u = NewNode<_TMssqlUse>(); u->DatabaseName = $2.token; AddTokens(u, {$1.token}); $$.node = u; }
    ;

print_stmt
    : PRINT value_list
        { auto* p = NewNode<_TMssqlPrint>(); p->PrintList = $2.list; AddTokens(p, {$1.token}); $$.node = p; }
    ;

drop_procedure_stmt
    : DROP procedure_keyword object_name_list
        { auto* d = NewNode<_TMssqlDropProcedure>(); d->DropToken = $1.token; d->ObjectToken = $2.token;
          d->NameList = $3.list; $$.node = d; }
    ;

// ---- DECLARE ----

declare_stmt
    : DECLARE variable_declaration_list
        { auto* d = NewNode<_TMssqlDeclare>(); d->Variables = $2.list; AddTokens(d, {$1.token}); $$.node = d; }
    | DECLARE cursor_name CURSOR FOR query
        { auto* d = NewNode<_TMssqlDeclare>(); d->DeclareForm = 2; d->CursorName = $2.token;
          d->CursorQuery = $5.node; AddTokens(d, {$1.token, $3.token, $4.token}); $$.node = d; }
    | DECLARE cursor_name INSENSITIVE CURSOR FOR query
        { auto* d = NewNode<_TMssqlDeclare>(); d->DeclareForm = 2; d->CursorName = $2.token;
          d->CursorTypeToken = $3.token; d->CursorQuery = $6.node;
          AddTokens(d, {$1.token, $4.token, $5.token}); $$.node = d; }
    | DECLARE cursor_name SCROLL CURSOR FOR query
        { auto* d = NewNode<_TMssqlDeclare>(); d->DeclareForm = 2; d->CursorName = $2.token;
          d->CursorTypeToken = $3.token; d->CursorQuery = $6.node;
          AddTokens(d, {$1.token, $4.token, $5.token}); $$.node = d; }
    | DECLARE cursor_name CURSOR name_sequence FOR query
        { auto* d = NewNode<_TMssqlDeclare>(); d->DeclareForm = 2; d->CursorName = $2.token;
          d->CursorOptions = $4.list; d->CursorQuery = $6.node;
          AddTokens(d, {$1.token, $3.token, $5.token}); $$.node = d; }
    ;

variable_declaration_list
    : variable_declaration      { $$.list = List($1.node); }
    | variable_declaration_list ',' variable_declaration  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

variable_declaration
    : VARIABLE type_name
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token;
          v->DataType = static_cast<TLz_TypeName*>($2.typeNode);
          v->VariableKind = mssqlblocks::VariableKindOf(v->DataType); $$.node = v; }
    | VARIABLE type_name '=' expr
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token;
          v->DataType = static_cast<TLz_TypeName*>($2.typeNode);
          v->VariableKind = mssqlblocks::VariableKindOf(v->DataType);
          v->EqualToken = $3.token; v->InitialValue = $4.node; $$.node = v; }
    | cursor_name type_name
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token;
          v->DataType = static_cast<TLz_TypeName*>($2.typeNode);
          v->VariableKind = mssqlblocks::VariableKindOf(v->DataType); $$.node = v; }
    | VARIABLE AS type_name
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token; v->AsToken = $2.token;
          v->DataType = static_cast<TLz_TypeName*>($3.typeNode);
          v->VariableKind = mssqlblocks::VariableKindOf(v->DataType); $$.node = v; }
    | VARIABLE AS type_name '=' expr
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token; v->AsToken = $2.token;
          v->DataType = static_cast<TLz_TypeName*>($3.typeNode);
          v->VariableKind = mssqlblocks::VariableKindOf(v->DataType);
          v->EqualToken = $4.token; v->InitialValue = $5.node; $$.node = v; }
    | cursor_name AS type_name
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token; v->AsToken = $2.token;
          v->DataType = static_cast<TLz_TypeName*>($3.typeNode);
          v->VariableKind = mssqlblocks::VariableKindOf(v->DataType); $$.node = v; }
    | VARIABLE TABLE '(' table_element_list ')'
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token; v->TableToken = $2.token;
          v->LParenToken = $3.token; v->ColumnDefinitions = $4.list; v->RParenToken = $5.token;
          v->VariableKind = 2; $$.node = v; }
    | VARIABLE AS TABLE '(' table_element_list ')'
        { auto* v = NewNode<_TMssql_declare_var>(); v->VariableName = $1.token; v->AsToken = $2.token;
          v->TableToken = $3.token; v->LParenToken = $4.token; v->ColumnDefinitions = $5.list;
          v->RParenToken = $6.token; v->VariableKind = 2; $$.node = v; }
    ;

// ---- Procedures and functions ----

create_or_alter
    : CREATE                    { $$ = $1; }
    | ALTER                     { $$ = $1; }
    ;

procedure_keyword
    : PROCEDURE                 { $$ = $1; }
    | PROC                      { $$ = $1; }
    ;

create_procedure_stmt
    : procedure_heading AS statement_list
        { auto* p = static_cast<_TMssqlCreateProcedure*>($1.node); p->BodyStatements = $3.list;
          AddTokens(p, {$2.token}); $$.node = p; }
    | procedure_heading AS
        { AddTokens($1.node, {$2.token}); $$.node = $1.operand; }
    | procedure_heading AS EXTERNAL identifier object_name
        { auto* p = static_cast<_TMssqlCreateProcedure*>($1.node); p->ExternalToken = $3.token;
          p->ExternalNameToken = $4.token; p->ExternalName = $5.node; AddTokens(p, {$2.token}); $$.node = p; }
    ;

// The procedure up to AS: name, number, parameters, options.
procedure_heading
    : create_or_alter procedure_keyword object_name procedure_parameters opt_routine_with opt_for_replication
        { auto* p = NewNode<_TMssqlCreateProcedure>(); p->CreateToken = $1.token; p->ProcedureToken = $2.token;
          p->ProcedureName = $3.node; auto* h = static_cast<TLz_DummyNode*>($4.clause);
          p->Parameters = h->List1; p->ParenthesizedParameters = h->Int1 == 1;
          AddTokens(p, {AsSourceToken(h->Item1), AsSourceToken(h->Item2())});
          p->WithOptions = static_cast<_TMssqlWithFunctionOption*>($5.node);
          p->ReplicationNode = static_cast<TLz_DummyNode*>($6.clause); p->ForReplication = p->ReplicationNode->Int1;
          $$.node = p; }
    | create_or_alter procedure_keyword object_name ';' integer_literal procedure_parameters opt_routine_with opt_for_replication
        { auto* p = NewNode<_TMssqlCreateProcedure>(); p->CreateToken = $1.token; p->ProcedureToken = $2.token;
          p->ProcedureName = $3.node; $4.token->TokenType = ttSemicolonRetyped1; p->ProcedureNumber = $5.token;
          auto* h = static_cast<TLz_DummyNode*>($6.clause);
          p->Parameters = h->List1; p->ParenthesizedParameters = h->Int1 == 1;
          AddTokens(p, {$4.token, AsSourceToken(h->Item1), AsSourceToken(h->Item2())});
          p->WithOptions = static_cast<_TMssqlWithFunctionOption*>($7.node);
          p->ReplicationNode = static_cast<TLz_DummyNode*>($8.clause); p->ForReplication = p->ReplicationNode->Int1;
          $$.node = p; }
    ;

// A holder: the list, Int1 1 when parenthesised, the parentheses in items 1 and 2.
procedure_parameters
    : %empty                    { auto* h = Holder(0); $$.clause = h; }
    | parameter_list            { auto* h = Holder(0); h->List1 = $1.list; $$.clause = h; }
    | '(' parameter_list ')'
        { auto* h = Holder(1); h->List1 = $2.list; h->Item1 = $1.token; h->SetItem2($3.token); $$.clause = h; }
    | '(' ')'
        { auto* h = Holder(1); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    ;

create_function_stmt
    : function_heading opt_routine_with opt_as block_stmt
        { auto* f = static_cast<_TMssqlCreateFunction*>($1.node);
          f->WithOptions = static_cast<_TMssqlWithFunctionOption*>($2.node); f->AsToken = $3.token;
          f->FunctionBody = $4.node; f->BodyKind = 1; $$.node = f; }
    | function_heading opt_routine_with opt_as return_stmt
        { auto* f = static_cast<_TMssqlCreateFunction*>($1.node);
          f->WithOptions = static_cast<_TMssqlWithFunctionOption*>($2.node); f->AsToken = $3.token;
          f->FunctionBody = $4.node; f->BodyKind = 2; $$.node = f; }
    ;

// The function up to its RETURNS clause.
function_heading
    : create_or_alter FUNCTION object_name '(' ')' RETURNS function_result
        { $$.node = mssqlblocks::Function(*this, $1.token, $2.token, $3.node, $4.token, nullptr, $5.token,
                                          $6.token, $7.clause); }
    | create_or_alter FUNCTION object_name '(' parameter_list ')' RETURNS function_result
        { $$.node = mssqlblocks::Function(*this, $1.token, $2.token, $3.node, $4.token, $5.list, $6.token,
                                          $7.token, $8.clause); }
    ;

// A holder: kind 1 with the type in Node1, kind 2 TABLE, kind 3 a table
// variable (its tokens: the variable, TABLE, "(" and ")"; the items in List1).
function_result
    : type_name                 { auto* h = Holder(1); h->Node1 = $1.typeNode; $$.clause = h; }
    | TABLE                     { auto* h = Holder(2); AddTokens(h, {$1.token}); $$.clause = h; }
    | VARIABLE TABLE '(' table_element_list ')'
        { auto* h = Holder(3); h->List1 = $4.list; AddTokens(h, {$1.token, $2.token, $3.token, $5.token});
          $$.clause = h; }
    ;

opt_as
    : AS                        { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

parameter_list
    : parameter_declaration     { $$.list = List($1.node); }
    | parameter_list ',' parameter_declaration  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

parameter_declaration
    : VARIABLE opt_as type_name parameter_options
        { auto* p = NewNode<_TMssql_ParameterDecl>(); p->ParameterName = $1.token; p->AsToken = $2.token;
          p->DataType = static_cast<TLz_TypeName*>($3.typeNode);
          p->DeclarationTail = static_cast<_TMssql_opt_declaration_expr*>($4.node); $$.node = p; }
    ;

parameter_options
    : VARYING opt_paren_integer
        { auto* o = NewNode<_TMssql_opt_declaration_expr>(); o->VaryingToken = $1.token;
          o->VaryingLength = static_cast<TLz_DummyNode*>($2.clause); $$.node = o; }
    | VARYING opt_paren_integer '=' expr
        { auto* o = NewNode<_TMssql_opt_declaration_expr>(); o->VaryingToken = $1.token;
          o->VaryingLength = static_cast<TLz_DummyNode*>($2.clause); o->EqualToken = $3.token;
          o->DefaultValue = $4.node; $$.node = o; }
    | VARYING opt_paren_integer parameter_mode
        { auto* o = NewNode<_TMssql_opt_declaration_expr>(); o->VaryingToken = $1.token;
          o->VaryingLength = static_cast<TLz_DummyNode*>($2.clause); o->ModeToken = $3.token; $$.node = o; }
    | VARYING opt_paren_integer '=' expr parameter_mode
        { auto* o = NewNode<_TMssql_opt_declaration_expr>(); o->VaryingToken = $1.token;
          o->VaryingLength = static_cast<TLz_DummyNode*>($2.clause); o->EqualToken = $3.token;
          o->DefaultValue = $4.node; o->ModeToken = $5.token; $$.node = o; }
    | '=' expr
        { auto* o = NewNode<_TMssql_opt_declaration_expr>(); o->EqualToken = $1.token; o->DefaultValue = $2.node;
          $$.node = o; }
    | '=' expr parameter_mode
        { auto* o = NewNode<_TMssql_opt_declaration_expr>(); o->EqualToken = $1.token; o->DefaultValue = $2.node;
          o->ModeToken = $3.token; $$.node = o; }
    | parameter_mode
        { auto* o = NewNode<_TMssql_opt_declaration_expr>(); o->ModeToken = $1.token; $$.node = o; }
    | %empty                    { $$.node = nullptr; }
    ;

opt_paren_integer
    : '(' integer_literal ')'
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

parameter_mode
    : OUTPUT                    { $$ = $1; }
    | OUT                       { $$ = $1; }
    | READONLY                  { $$ = $1; }
    ;

opt_routine_with
    : WITH routine_option_list
        { auto* w = NewNode<_TMssqlWithFunctionOption>(); w->WithToken = $1.token; w->OptionList = $2.list;
          $$.node = w; }
    | %empty                    { $$.node = nullptr; }
    ;

routine_option_list
    : routine_option_list ',' routine_option  { $$.list = Append($1.list, $3.clause, $2.token); }
    | routine_option                          { $$.list = List($1.clause); }
    ;

routine_option
    : RECOMPILE                 { auto* h = Holder(1); AddTokens(h, {$1.token}); $$.clause = h; }
    | ENCRYPTION                { auto* h = Holder(2); AddTokens(h, {$1.token}); $$.clause = h; }
    | SCHEMABINDING             { auto* h = Holder(3); AddTokens(h, {$1.token}); $$.clause = h; }
    | RETURNS NULL ON NULL INPUT
        { auto* h = Holder(3); AddTokens(h, {$1.token, $2.token, $3.token, $4.token, $5.token}); $$.clause = h; }
    | CALLED ON NULL INPUT
        { auto* h = Holder(3); AddTokens(h, {$1.token, $2.token, $3.token, $4.token}); $$.clause = h; }
    | routine_exec_keyword AS IDENT
        { auto* h = Holder(3); AddTokens(h, {$1.token, $2.token, $3.token}); $$.clause = h; }
    | routine_exec_keyword AS string_literal
        { auto* h = Holder(3); AddTokens(h, {$1.token, $2.token, $3.token}); $$.clause = h; }
    ;

routine_exec_keyword
    : EXECUTE                   { $$ = $1; }
    | EXEC                      { $$ = $1; }
    ;

opt_for_replication
    : FOR REPLICATION           { auto* h = Holder(1); AddTokens(h, {$1.token, $2.token}); $$.clause = h; }
    | %empty                    { $$.clause = Holder(0); }
    ;
