// SQL Server grammar fragment: SET, EXECUTE, triggers, GRANT, RAISERROR, FETCH, transactions, cursors and the other T-SQL statements.
// Included by lzyaccmssqlsql.y: the declarations below join its declarations,
// the rules after the %% line follow its rules, and %expect adds to its count.
// A statement kind adds an alternative to 'statement' in a group of its own:
//   statement : my_stmt { $$.node = EndStatement($1.node); } ;
//
// Statements whose words after the first few are not taken apart (DBCC, BACKUP,
// REVOKE, SET NOCOUNT ON ...) collect the rest of their tokens in the action:
// CollectRawTokens reads the token feed up to the next statement start, ';' or
// the end of the input.

%{
#include "dialects/mssql/mssqltsqlnodes.h"
%}

%token SET EXEC EXECUTE GRANT REVOKE RAISERROR FETCH NEXT OPEN CLOSE DEALLOCATE
%token COMMIT ROLLBACK SAVE BEGIN DBCC RESTORE WAITFOR BACKUP READTEXT KILL SETUSER CHECKPOINT
%token DROP TRUNCATE STATISTICS ALTER CREATE ADD SEND TO REVERT REFERENCES INSERT DELETE TABLE
%token PROCEDURE EVENT SYNONYM UPDATETEXT END GOTO
%token SYMMETRIC COUNTER SIGNATURE ASYMMETRIC KEY APPLICATION ROLE

// Shift/reduce conflicts of this fragment, resolved by shifting:
// - a ';' after a trigger body's statement list (its last statement already
//   took its own ';') starts a common table expression statement of the
//   body, as after a procedure body: 1.
%expect 1

// The slots the nonterminals of this file deliver.
%type <node> updatetext_stmt updatetext_head bulk_insert_stmt bulk_insert_option create_trigger_stmt
%type <node> execute_as_stmt execute_stmt opt_at_server exec_module exec_param exec_param_value
%type <node> revert_stmt set_stmt fetch_stmt open_stmt close_stmt deallocate_stmt grant_stmt
%type <node> opt_grant_with_clause grant_statement_permission grant_privilege grant_on_clause
%type <node> function_name_or_object begin_tran_stmt commit_stmt rollback_stmt save_tran_stmt
%type <node> raiserror_stmt drop_table_stmt drop_view_stmt drop_index_stmt drop_index_item
%type <node> drop_index_option drop_error_stmt drop_object_stmt truncate_table_stmt
%type <node> update_statistics_stmt other_object_stmt captured_stmt opt_on_contract
%type <node> dialog_option_clause dialog_related dialog_lifetime dialog_encryption begin_dialog_stmt
%type <node> send_stmt end_conversation_stmt
%type <clause> bulk_order_column opt_trigger_with trigger_timing opt_with_append
%type <clause> opt_not_for_replication fetch_orientation opt_fetch_into
%type <list> bulk_insert_option_list bulk_order_column_list trigger_event_list opt_exec_param_list
%type <list> exec_param_list exec_string grant_statement_permission_list grant_privilege_list
%type <list> drop_index_item_list drop_index_option_list
%type <token> updatetext_number trigger_create_or_alter trigger_event exec_keyword execute_as_kind
%type <token> sign exec_string_part exec_param_mode assignment_operator set_option_word cursor_scope
%type <token> cursor_scroll_option cursor_type_option cursor_lock_option cursor_warning_option
%type <token> fetch_offset grant_created_kind tran_keyword opt_distributed opt_transaction_name
%type <token> on_off drop_object_kind create_object_kind alter_object_kind opt_conversation
%type <token> name_or_variable string_or_variable related_conversation_kind opt_comma
%type <token> conversation_error_code
%%

statement
    : set_stmt                  { $$.node = EndStatement($1.node); }
    | execute_stmt              { $$.node = EndStatement($1.node); }
    | execute_as_stmt           { $$.node = EndStatement($1.node); }
    | revert_stmt               { $$.node = EndStatement($1.node); }
    | grant_stmt                { $$.node = EndStatement($1.node); }
    | begin_tran_stmt           { $$.node = EndStatement($1.node); }
    | commit_stmt               { $$.node = EndStatement($1.node); }
    | rollback_stmt             { $$.node = EndStatement($1.node); }
    | save_tran_stmt            { $$.node = EndStatement($1.node); }
    | raiserror_stmt            { $$.node = EndStatement($1.node); }
    | fetch_stmt                { $$.node = EndStatement($1.node); }
    | open_stmt                 { $$.node = EndStatement($1.node); }
    | close_stmt                { $$.node = EndStatement($1.node); }
    | deallocate_stmt           { $$.node = EndStatement($1.node); }
    | captured_stmt             { $$.node = EndStatement($1.node); }
    | other_object_stmt         { $$.node = EndStatement($1.node); }
    | drop_object_stmt          { $$.node = EndStatement($1.node); }
    | drop_error_stmt           { $$.node = EndStatement($1.node); }
    | drop_index_stmt           { $$.node = EndStatement($1.node); }
    | drop_table_stmt           { $$.node = EndStatement($1.node); }
    | drop_view_stmt            { $$.node = EndStatement($1.node); }
    | truncate_table_stmt       { $$.node = EndStatement($1.node); }
    | update_statistics_stmt    { $$.node = EndStatement($1.node); }
    | begin_dialog_stmt         { $$.node = EndStatement($1.node); }
    | send_stmt                 { $$.node = EndStatement($1.node); }
    | end_conversation_stmt     { $$.node = EndStatement($1.node); }
    | bulk_insert_stmt          { $$.node = EndStatement($1.node); }
    | updatetext_stmt           { $$.node = EndStatement($1.node); }
    ;

// ---- UPDATETEXT ----

updatetext_stmt
    : updatetext_head                           { $$ = $1; }
    | updatetext_head string_literal            { static_cast<_TMssqlUpdateText*>($1.node)->InsertedData = $2.token; $$ = $1; }
    | updatetext_head VARIABLE                  { static_cast<_TMssqlUpdateText*>($1.node)->InsertedData = $2.token; $$ = $1; }
    | updatetext_head object_name VARIABLE
        { auto* n = static_cast<_TMssqlUpdateText*>($1.node); n->SrcColumn = $2.node; n->SrcTextPtr = $3.token; $$ = $1; }
    ;

updatetext_head
    : UPDATETEXT object_name VARIABLE updatetext_number updatetext_number
        { auto* n = NewNode<_TMssqlUpdateText>(); n->UpdateTextToken = $1.token; n->DestColumn = $2.node;
          n->DestTextPtr = $3.token; n->InsertOffset = $4.token; n->DeleteLength = $5.token; $$.node = n; }
    ;

updatetext_number
    : integer_literal   { $$ = $1; }
    | NULL              { $$ = $1; }
    | VARIABLE          { $$ = $1; }
    ;

// ---- BULK INSERT ----

bulk_insert_stmt
    : BULK INSERT object_name FROM string_literal
        { auto* n = NewNode<_TMssqlBulkInsert>(); n->BulkKeyword = $1.token; n->InsertKeyword = $2.token;
          n->TableNameNode = $3.node; n->FromKeyword = $4.token; n->FileName = $5.token; $$.node = n; }
    | BULK INSERT object_name FROM string_literal WITH '(' bulk_insert_option_list ')'
        { auto* n = NewNode<_TMssqlBulkInsert>(); n->BulkKeyword = $1.token; n->InsertKeyword = $2.token;
          n->TableNameNode = $3.node; n->FromKeyword = $4.token; n->FileName = $5.token; n->WithKeyword = $6.token;
          n->OpenParen = $7.token; n->BulkOptions = $8.list; n->CloseParen = $9.token; $$.node = n; }
    ;

bulk_insert_option_list
    : bulk_insert_option                              { $$.list = List($1.node); }
    | bulk_insert_option_list ',' bulk_insert_option  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

bulk_insert_option
    : identifier '=' integer_literal
        { auto* o = NewNode<_TMssqlBulkInsertOption>(); o->OptionName = $1.token; o->EqualsToken = $2.token;
          o->OptionValue = $3.token; $$.node = o; }
    | identifier '=' string_literal
        { auto* o = NewNode<_TMssqlBulkInsertOption>(); o->OptionName = $1.token; o->EqualsToken = $2.token;
          o->OptionValue = $3.token; $$.node = o; }
    | identifier
        { auto* o = NewNode<_TMssqlBulkInsertOption>(); o->OptionName = $1.token; $$.node = o; }
    | ORDER '(' bulk_order_column_list ')'
        { auto* o = NewNode<_TMssqlBulkInsertOption>(); o->OptionName = $1.token; o->OpenParen = $2.token;
          o->OrderItems = $3.list; o->CloseParen = $4.token; $$.node = o; }
    ;

bulk_order_column_list
    : bulk_order_column                             { $$.list = List($1.clause); }
    | bulk_order_column_list ',' bulk_order_column  { $$.list = Append($1.list, $3.clause, $2.token); }
    ;

bulk_order_column
    : identifier        { auto* h = Holder(); h->Item1 = $1.token; $$.clause = h; }
    | identifier ASC    { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | identifier DESC   { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    ;

// ---- CREATE and ALTER TRIGGER ----

// A trigger stands at the top of a batch: its body runs to the end of the
// batch, so it is no statement of a block or a body.
batch_statement
    : create_trigger_stmt       { $$.node = EndStatement($1.node); }
    ;

create_trigger_stmt
    : trigger_create_or_alter TRIGGER object_name ON object_name opt_trigger_with trigger_timing
      trigger_event_list opt_with_append opt_not_for_replication AS statement_list
        { auto* n = NewNode<_TMssqlCreatetrigger>(); n->CreateToken = $1.token; n->TriggerKeyword = $2.token;
          n->TriggerName = $3.node; n->OnKeyword = $4.token; n->TableName = $5.node; n->WithOption = $6.clause;
          n->Timing = $7.clause; n->Events = $8.list; n->AppendOption = $9.clause; n->NotForReplication = $10.clause;
          n->AsKeyword = $11.token; n->BodyStatements = $12.list; $$.node = n; }
    ;

trigger_create_or_alter
    : CREATE                    { $$ = $1; }
    | ALTER                     { $$ = $1; }
    ;

opt_trigger_with
    : WITH ENCRYPTION           { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

trigger_timing
    : FOR                       { auto* h = Holder(); h->Item1 = $1.token; $$.clause = h; }
    | AFTER                     { auto* h = Holder(); h->Item1 = $1.token; $$.clause = h; }
    | INSTEAD OF                { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    ;

trigger_event_list
    : trigger_event                         { $$.list = List($1.token); }
    | trigger_event_list ',' trigger_event  { $$.list = Append($1.list, $3.token, $2.token); }
    ;

trigger_event
    : INSERT { $$ = $1; } | DELETE { $$ = $1; } | UPDATE { $$ = $1; }
    ;

opt_with_append
    : WITH identifier           { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

opt_not_for_replication
    : NOT FOR REPLICATION
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

// ---- EXECUTE, EXECUTE AS, REVERT ----

exec_keyword
    : EXECUTE                   { $$ = $1; }
    | EXEC                      { $$ = $1; }
    ;

execute_as_stmt
    : exec_keyword AS execute_as_kind
        { $$.node = Build<_TMssqlExecuteAs>({.ExecToken = $1.token, .AsToken = $2.token, .KindToken = $3.token}); }
    | exec_keyword AS execute_as_kind '=' string_literal
        { $$.node = Build<_TMssqlExecuteAs>({.ExecToken = $1.token, .AsToken = $2.token, .KindToken = $3.token,
                                             .EqualsToken = $4.token, .NameToken = $5.token}); }
    | exec_keyword AS execute_as_kind '=' string_literal WITH NO REVERT
        { $$.node = Build<_TMssqlExecuteAs>({.ExecToken = $1.token, .AsToken = $2.token, .KindToken = $3.token,
                                             .EqualsToken = $4.token, .NameToken = $5.token, .WithToken = $6.token,
                                             .NoToken = $7.token, .RevertToken = $8.token}); }
    | exec_keyword AS execute_as_kind '=' string_literal WITH identifier INTO VARIABLE
        { $$.node = Build<_TMssqlExecuteAs>({.ExecToken = $1.token, .AsToken = $2.token, .KindToken = $3.token,
                                             .EqualsToken = $4.token, .NameToken = $5.token, .WithToken = $6.token,
                                             .CookieName = $7.token, .IntoToken = $8.token,
                                             .CookieVariable = $9.token}); }
    ;

execute_as_kind
    : IDENT                     { $$ = $1; }
    | USER                      { $$ = $1; }
    | LOGIN                     { $$ = $1; }
    ;

execute_stmt
    : exec_keyword exec_module opt_exec_param_list
        { $$.node = Execute($1.token, nullptr, nullptr, $2.node, $3.list, nullptr, nullptr); }
    | exec_keyword VARIABLE '=' exec_module opt_exec_param_list
        { $$.node = Execute($1.token, $2.token, $3.token, $4.node, $5.list, nullptr, nullptr); }
    | exec_keyword exec_module opt_exec_param_list WITH RECOMPILE
        { $$.node = Execute($1.token, nullptr, nullptr, $2.node, $3.list, $4.token, $5.token); }
    | exec_keyword VARIABLE '=' exec_module opt_exec_param_list WITH RECOMPILE
        { $$.node = Execute($1.token, $2.token, $3.token, $4.node, $5.list, $6.token, $7.token); }
    | exec_keyword '(' exec_string ')' opt_at_server
        { auto* n = Execute($1.token, nullptr, nullptr, nullptr, $3.list, nullptr, nullptr);
          n->ExecKind = 1; AddTokens(n, {$2.token, $4.token});
          if (auto* at = static_cast<TLz_DummyNode*>($5.node)) {
            n->AtKeyword = static_cast<TSourceToken*>(at->Item1);
            n->ServerName = static_cast<TSourceToken*>(at->Item2());
          }
          $$.node = n; }
    ;

opt_at_server
    : AT identifier             { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.node = h; }
    | %empty                    { $$.node = nullptr; }
    ;

exec_module
    : object_name               { auto* h = Holder(); h->Node1 = $1.node; $$.node = h; }
    | VARIABLE                  { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    ;

opt_exec_param_list
    : exec_param_list           { $$.list = $1.list; }
    | %empty                    { $$.list = nullptr; }
    ;

exec_param_list
    : exec_param                        { $$.list = List($1.node); }
    | exec_param_list ',' exec_param    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

exec_param
    : VARIABLE '=' exec_param_value exec_param_mode
        { auto* p = NewNode<TLz_MssqlExecParam>(); p->ParamName = $1.token; p->EqualsToken = $2.token;
          p->ParamValue = $3.node; p->OutputKeyword = $4.token; $$.node = p; }
    | exec_param_value exec_param_mode
        { auto* p = NewNode<TLz_MssqlExecParam>(); p->ParamValue = $1.node; p->OutputKeyword = $2.token;
          $$.node = p; }
    ;

exec_param_value
    : identifier                { $$.node = NewConstExpression($1.token, 70); }
    | NULL                      { $$.node = NewConstExpression($1.token, 81); }
    | DEFAULT                   { $$.node = NewConstExpression($1.token, 83); }
    | integer_literal           { $$.node = NewConstExpression($1.token, 71); }
    | VARIABLE                  { $$.node = NewConstExpression($1.token, 84); }
    | string_literal            { $$.node = NewConstExpression($1.token, 302); }
    | system_variable           { $$.node = NewConstExpression($1.token, 86); }
    | number_literal            { $$.node = NewConstExpression($1.token, 62); }
    | sign integer_literal      { $$.node = Expr(Expr_Unary, $1.token, nullptr, NewConstExpression($2.token, 71)); }
    | sign number_literal       { $$.node = Expr(Expr_Unary, $1.token, nullptr, NewConstExpression($2.token, 62)); }
    ;

sign
    : '-'                       { $$ = $1; }
    | '+'                       { $$ = $1; }
    ;

exec_string
    : exec_string_part                  { $$.list = List($1.token); }
    | exec_string '+' exec_string_part  { $$.list = Append($1.list, $3.token, $2.token); }
    ;

exec_string_part
    : VARIABLE                  { $$ = $1; }
    | string_literal            { $$ = $1; }
    | identifier                { $$ = $1; }
    ;

exec_param_mode
    : OUTPUT                    { $$ = $1; }
    | OUT                       { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

revert_stmt
    : REVERT
        { auto* n = NewNode<_TMssqlRevert>(); n->RevertToken = $1.token; $$.node = n; }
    | REVERT WITH identifier '=' VARIABLE
        { auto* n = NewNode<_TMssqlRevert>(); n->RevertToken = $1.token; n->WithToken = $2.token;
          n->CookieName = $3.token; n->EqualsToken = $4.token; n->CookieVariable = $5.token; $$.node = n; }
    ;

// ---- SET ----

assignment_operator
    : '='                       { $$ = $1; }
    | OPERATOR                  { $$ = $1; }
    | OUTER_JOIN_LEFT           { $$ = $1; }
    ;

set_stmt
    : SET VARIABLE assignment_operator expr
        { auto* n = SetNode(1, $1.token, $2.token, nullptr, nullptr, $3.token); n->ValueExpr = $4.node; $$.node = n; }
    | SET VARIABLE '.' method_name assignment_operator expr
        { auto* n = SetNode(1, $1.token, $2.token, $3.token, $4.token, $5.token); n->ValueExpr = $6.node; $$.node = n; }
    | SET VARIABLE assignment_operator CURSOR cursor_scope cursor_scroll_option cursor_type_option
      cursor_lock_option cursor_warning_option FOR query
        { auto* n = SetNode(2, $1.token, $2.token, nullptr, nullptr, $3.token);
          n->CursorKeyword = $4.token;
          n->CursorOptions = {$5.token, $6.token, $7.token, $8.token, $9.token};
          n->ForKeyword = $10.token; n->CursorQuery = $11.node; $$.node = n; }
    | SET set_option_word
        { auto* n = SetNode(3, $1.token, nullptr, nullptr, nullptr, nullptr);
          AddTokens(n, {$1.token, $2.token}); CollectRawTokens(n, $2.token); $$.node = n; }
    | SET VARIABLE '.' method_name '(' string_literal ')'
        { auto* n = SetNode(4, $1.token, nullptr, nullptr, nullptr, nullptr);
          auto* name = DottedAttr($2.token, $3.token, $4.token);
          n->MethodCall = Call(name, List(NewConstExpression($6.token, 302)), $5.token, $7.token);
          $$.node = n; }
    ;

// The first word of an option statement: a name or a keyword that SET
// options start with.
set_option_word
    : identifier                { $$ = $1; }
    | TEXTSIZE                  { $$ = $1; }
    | STATISTICS                { $$ = $1; }
    ;

cursor_scope
    : LOCAL { $$ = $1; } | GLOBAL { $$ = $1; } | %empty { $$.token = nullptr; }
    ;
cursor_scroll_option
    : FORWARD_ONLY { $$ = $1; } | SCROLL { $$ = $1; } | %empty { $$.token = nullptr; }
    ;
cursor_type_option
    : STATIC { $$ = $1; } | KEYSET { $$ = $1; } | DYNAMIC { $$ = $1; } | FAST_FORWARD { $$ = $1; }
    | %empty { $$.token = nullptr; }
    ;
cursor_lock_option
    : READ_ONLY { $$ = $1; } | SCROLL_LOCKS { $$ = $1; } | OPTIMISTIC { $$ = $1; } | %empty { $$.token = nullptr; }
    ;
cursor_warning_option
    : TYPE_WARNING { $$ = $1; } | %empty { $$.token = nullptr; }
    ;

// ---- Cursor commands ----

fetch_stmt
    : FETCH fetch_orientation cursor_name opt_fetch_into
        { $$.node = Fetch($1.token, $2.clause, nullptr, $3.token, $4.clause); }
    | FETCH fetch_orientation VARIABLE opt_fetch_into
        { $$.node = Fetch($1.token, $2.clause, nullptr, $3.token, $4.clause); }
    | FETCH fetch_orientation GLOBAL cursor_name opt_fetch_into
        { $$.node = Fetch($1.token, $2.clause, $3.token, $4.token, $5.clause); }
    | FETCH cursor_name opt_fetch_into
        { $$.node = Fetch($1.token, nullptr, nullptr, $2.token, $3.clause); }
    | FETCH VARIABLE opt_fetch_into
        { $$.node = Fetch($1.token, nullptr, nullptr, $2.token, $3.clause); }
    | FETCH GLOBAL cursor_name opt_fetch_into
        { $$.node = Fetch($1.token, nullptr, $2.token, $3.token, $4.clause); }
    ;

fetch_orientation
    : NEXT FROM                 { $$.clause = Orientation(1, $1.token, nullptr, $2.token); }
    | PRIOR FROM                { $$.clause = Orientation(2, $1.token, nullptr, $2.token); }
    | FIRST FROM                { $$.clause = Orientation(3, $1.token, nullptr, $2.token); }
    | LAST FROM                 { $$.clause = Orientation(4, $1.token, nullptr, $2.token); }
    | FROM                      { $$.clause = Orientation(5, nullptr, nullptr, $1.token); }
    | ABSOLUTE fetch_offset FROM { $$.clause = Orientation(6, $1.token, $2.token, $3.token); }
    | RELATIVE fetch_offset FROM { $$.clause = Orientation(7, $1.token, $2.token, $3.token); }
    // A negative offset: the sign stands in the holder's tokens before the number.
    | ABSOLUTE '-' integer_literal FROM
        { auto* h = Orientation(6, $1.token, $3.token, $4.token); h->GetTokenList()->Insert(1, $2.token);
          $$.clause = h; }
    | RELATIVE '-' integer_literal FROM
        { auto* h = Orientation(7, $1.token, $3.token, $4.token); h->GetTokenList()->Insert(1, $2.token);
          $$.clause = h; }
    ;

fetch_offset
    : integer_literal           { $$ = $1; }
    | VARIABLE                  { $$ = $1; }
    ;

opt_fetch_into
    : INTO name_list
        { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token}); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

open_stmt
    : OPEN cursor_name          { $$.node = CursorCommand(ntMssqlOpen, $1.token, nullptr, nullptr, $2.token); }
    | OPEN VARIABLE             { $$.node = CursorCommand(ntMssqlOpen, $1.token, nullptr, nullptr, $2.token); }
    | OPEN GLOBAL cursor_name   { $$.node = CursorCommand(ntMssqlOpen, $1.token, $2.token, nullptr, $3.token); }
    ;

close_stmt
    : CLOSE cursor_name         { $$.node = CursorCommand(ntMssqlClose, $1.token, nullptr, nullptr, $2.token); }
    | CLOSE VARIABLE            { $$.node = CursorCommand(ntMssqlClose, $1.token, nullptr, nullptr, $2.token); }
    | CLOSE GLOBAL cursor_name  { $$.node = CursorCommand(ntMssqlClose, $1.token, $2.token, nullptr, $3.token); }
    ;

deallocate_stmt
    : DEALLOCATE cursor_name    { $$.node = CursorCommand(ntMssqlDeallocate, $1.token, nullptr, nullptr, $2.token); }
    | DEALLOCATE CURSOR cursor_name { $$.node = CursorCommand(ntMssqlDeallocate, $1.token, nullptr, $2.token, $3.token); }
    | DEALLOCATE GLOBAL cursor_name { $$.node = CursorCommand(ntMssqlDeallocate, $1.token, $2.token, nullptr, $3.token); }
    | DEALLOCATE VARIABLE       { $$.node = CursorCommand(ntMssqlDeallocate, $1.token, nullptr, nullptr, $2.token); }
    | DEALLOCATE GLOBAL VARIABLE { $$.node = CursorCommand(ntMssqlDeallocate, $1.token, $2.token, nullptr, $3.token); }
    ;

// ---- GRANT ----

grant_stmt
    : GRANT ALL TO object_name_list
        { auto* g = Grant(1, $1.token, $2.token, nullptr, $3.token, $4.list, nullptr); $$.node = g; }
    | GRANT grant_statement_permission_list TO object_name_list
        { auto* g = Grant(1, $1.token, nullptr, nullptr, $3.token, $4.list, nullptr);
          g->StatementPermissions = $2.list; $$.node = g; }
    | GRANT ALL grant_on_clause TO object_name_list opt_grant_with_clause
        { auto* g = Grant(2, $1.token, $2.token, nullptr, $4.token, $5.list, $6.node);
          g->OnClause = $3.node; $$.node = g; }
    | GRANT ALL PRIVILEGES grant_on_clause TO object_name_list opt_grant_with_clause
        { auto* g = Grant(2, $1.token, $2.token, $3.token, $5.token, $6.list, $7.node);
          g->OnClause = $4.node; $$.node = g; }
    | GRANT grant_privilege_list grant_on_clause TO object_name_list opt_grant_with_clause
        { auto* g = Grant(2, $1.token, nullptr, nullptr, $4.token, $5.list, $6.node);
          g->Privileges = $2.list; g->OnClause = $3.node; $$.node = g; }
    ;

opt_grant_with_clause
    : WITH GRANT OPTION
        { auto* h = Holder(); auto* w = Holder(); w->Item1 = $1.token; w->SetItem2($2.token); w->SetItem3($3.token);
          h->Node1 = w; $$.node = h; }
    | AS identifier
        { auto* h = Holder(); auto* a = Holder(); a->Item1 = $1.token; a->SetItem2($2.token);
          h->Attr = a; $$.node = h; }
    | WITH GRANT OPTION AS identifier
        { auto* h = Holder(); auto* w = Holder(); w->Item1 = $1.token; w->SetItem2($2.token); w->SetItem3($3.token);
          auto* a = Holder(); a->Item1 = $4.token; a->SetItem2($5.token); h->Node1 = w; h->Attr = a; $$.node = h; }
    | %empty                    { $$.node = nullptr; }
    ;

grant_statement_permission_list
    : grant_statement_permission
        { $$.list = List($1.node); }
    | grant_statement_permission_list ',' grant_statement_permission
        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

grant_statement_permission
    : CREATE grant_created_kind { $$.node = TwoTokens($1.token, $2.token); }
    | BACKUP DATABASE           { $$.node = TwoTokens($1.token, $2.token); }
    | BACKUP LOG                { $$.node = TwoTokens($1.token, $2.token); }
    ;

grant_created_kind
    : DATABASE { $$ = $1; } | DEFAULT { $$ = $1; } | FUNCTION { $$ = $1; } | PROCEDURE { $$ = $1; }
    | RULE { $$ = $1; } | TABLE { $$ = $1; } | VIEW { $$ = $1; }
    ;

grant_privilege_list
    : grant_privilege                           { $$.list = List($1.node); }
    | grant_privilege_list ',' grant_privilege  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

grant_privilege
    : SELECT { $$.node = TwoTokens($1.token, nullptr); } | INSERT { $$.node = TwoTokens($1.token, nullptr); }
    | DELETE { $$.node = TwoTokens($1.token, nullptr); } | UPDATE { $$.node = TwoTokens($1.token, nullptr); }
    | REFERENCES { $$.node = TwoTokens($1.token, nullptr); } | exec_keyword { $$.node = TwoTokens($1.token, nullptr); }
    | ALTER { $$.node = TwoTokens($1.token, nullptr); } | CONTROL { $$.node = TwoTokens($1.token, nullptr); }
    ;

grant_on_clause
    : ON function_name_or_object
        { auto* h = Holder(0); h->Item1 = $1.token; h->Node1 = $2.node; $$.node = h; }
    | '(' name_list ')' ON object_name
        { auto* h = Holder(1); h->List1 = $2.list; h->Item1 = $4.token; h->Node1 = $5.node;
          AddTokens(h, {$1.token, $3.token}); $$.node = h; }
    | ON object_name '(' name_list ')'
        { auto* h = Holder(2); h->List1 = $4.list; h->Item1 = $1.token; h->Node1 = $2.node;
          AddTokens(h, {$3.token, $5.token}); $$.node = h; }
    ;

function_name_or_object
    : object_name               { $$ = $1; }
    ;

// ---- Transactions ----

begin_tran_stmt
    : BEGIN opt_distributed tran_keyword opt_transaction_name
        { $$.node = Build<_TMssqlBeginTran>({.BeginToken = $1.token, .DistributedToken = $2.token,
                                             .TranToken = $3.token, .TransactionName = $4.token}); }
    | BEGIN opt_distributed tran_keyword opt_transaction_name WITH MARK
        { $$.node = Build<_TMssqlBeginTran>({.BeginToken = $1.token, .DistributedToken = $2.token,
                                             .TranToken = $3.token, .TransactionName = $4.token,
                                             .WithToken = $5.token, .MarkToken = $6.token}); }
    | BEGIN opt_distributed tran_keyword opt_transaction_name WITH MARK string_literal
        { $$.node = Build<_TMssqlBeginTran>({.BeginToken = $1.token, .DistributedToken = $2.token,
                                             .TranToken = $3.token, .TransactionName = $4.token,
                                             .WithToken = $5.token, .MarkToken = $6.token,
                                             .MarkDescription = $7.token}); }
    ;

tran_keyword
    : TRAN                      { $$ = $1; }
    | TRANSACTION               { $$ = $1; }
    ;

opt_distributed
    : DISTRIBUTED               { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

opt_transaction_name
    : transaction_name          { $$ = $1; }
    | VARIABLE                  { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

commit_stmt
    : COMMIT opt_transaction_name              { $$.node = TranCommand(ntMssqlCommit, 1, $1.token, nullptr, $2.token); }
    | COMMIT WORK opt_transaction_name         { $$.node = TranCommand(ntMssqlCommit, 2, $1.token, $2.token, $3.token); }
    | COMMIT TRAN opt_transaction_name         { $$.node = TranCommand(ntMssqlCommit, 3, $1.token, $2.token, $3.token); }
    | COMMIT TRANSACTION opt_transaction_name  { $$.node = TranCommand(ntMssqlCommit, 4, $1.token, $2.token, $3.token); }
    ;

rollback_stmt
    : ROLLBACK opt_transaction_name             { $$.node = TranCommand(ntMssqlRollback, 1, $1.token, nullptr, $2.token); }
    | ROLLBACK WORK opt_transaction_name        { $$.node = TranCommand(ntMssqlRollback, 2, $1.token, $2.token, $3.token); }
    | ROLLBACK TRAN opt_transaction_name        { $$.node = TranCommand(ntMssqlRollback, 3, $1.token, $2.token, $3.token); }
    | ROLLBACK TRANSACTION opt_transaction_name { $$.node = TranCommand(ntMssqlRollback, 4, $1.token, $2.token, $3.token); }
    ;

save_tran_stmt
    : SAVE TRAN opt_transaction_name            { $$.node = TranCommand(ntMssqlSaveTran, 3, $1.token, $2.token, $3.token); }
    | SAVE TRANSACTION opt_transaction_name     { $$.node = TranCommand(ntMssqlSaveTran, 4, $1.token, $2.token, $3.token); }
    | SAVE opt_transaction_name                 { $$.node = TranCommand(ntMssqlSaveTran, 5, $1.token, nullptr, $2.token); }
    ;

// ---- RAISERROR ----

raiserror_stmt
    : RAISERROR '(' expr_list ')'
        { $$.node = Build<_TMssqlRaiserror>({.RaiserrorToken = $1.token, .OpenParen = $2.token, .Arguments = $3.list,
                                             .CloseParen = $4.token, .Form = 1}); }
    | RAISERROR '(' expr_list ')' WITH name_list
        { $$.node = Build<_TMssqlRaiserror>({.RaiserrorToken = $1.token, .OpenParen = $2.token, .Arguments = $3.list,
                                             .CloseParen = $4.token, .WithToken = $5.token, .Options = $6.list,
                                             .Form = 1}); }
    | RAISERROR VARIABLE VARIABLE
        { $$.node = Build<_TMssqlRaiserror>({.RaiserrorToken = $1.token, .FirstToken = $2.token,
                                             .SecondVariable = $3.token, .Form = 2}); }
    | RAISERROR integer_literal value_list
        { $$.node = Build<_TMssqlRaiserror>({.RaiserrorToken = $1.token, .FirstToken = $2.token, .Values = $3.list,
                                             .Form = 3}); }
    | RAISERROR integer_literal ',' value_list
        { $$.node = Build<_TMssqlRaiserror>({.RaiserrorToken = $1.token, .FirstToken = $2.token, .CommaToken = $3.token,
                                             .Values = $4.list, .Form = 3}); }
    | RAISERROR integer_literal
        { $$.node = Build<_TMssqlRaiserror>({.RaiserrorToken = $1.token, .FirstToken = $2.token, .Form = 3}); }
    ;

// ---- DROP, TRUNCATE and the statements collected raw ----

drop_table_stmt
    : DROP TABLE object_name_list   { $$.node = DropNames(111, $1.token, $2.token, $3.list); }
    ;

drop_view_stmt
    : DROP VIEW object_name_list    { $$.node = DropNames(110, $1.token, $2.token, $3.list); }
    ;

drop_index_stmt
    : DROP INDEX drop_index_item_list
        { auto* n = NewNode<_TMssqlDropIndex>(); n->DropToken = $1.token; n->IndexToken = $2.token;
          n->Items = $3.list; $$.node = n; }
    | DROP INDEX drop_index_item_list WITH '(' drop_index_option_list ')'
        { auto* n = NewNode<_TMssqlDropIndex>(); n->DropToken = $1.token; n->IndexToken = $2.token;
          n->Items = $3.list; n->WithToken = $4.token; n->OpenParen = $5.token; n->Options = $6.list;
          n->CloseParen = $7.token; $$.node = n; }
    ;

drop_index_item_list
    : drop_index_item_list ',' drop_index_item  { $$.list = Append($1.list, $3.node, $2.token); }
    | drop_index_item                           { $$.list = List($1.node); }
    ;

drop_index_item
    : object_name
        { auto* i = NewNode<_TMssqlDropIndexItem>(); i->IndexName = $1.node; $$.node = i; }
    | object_name ON object_name
        { auto* i = NewNode<_TMssqlDropIndexItem>(); i->IndexName = $1.node; i->OnToken = $2.token;
          i->TableName = $3.node; $$.node = i; }
    ;

drop_index_option_list
    : drop_index_option_list ',' drop_index_option  { $$.list = Append($1.list, $3.node, $2.token); }
    | drop_index_option                             { $$.list = List($1.node); }
    ;

drop_index_option
    : MAXDOP '=' integer_literal    { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.node = h; }
    | ONLINE '=' on_off             { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.node = h; }
    | MOVE TO DEFAULT               { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.node = h; }
    | MOVE TO identifier            { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.node = h; }
    | MOVE TO identifier '(' identifier ')'
        { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); $$.node = h; }
    | FILESTREAM_ON DEFAULT         { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); $$.node = h; }
    | FILESTREAM_ON identifier      { auto* h = Holder(); AddTokens(h, {$1.token, $2.token}); $$.node = h; }
    ;

on_off
    : ON                        { $$ = $1; }
    | OFF                       { $$ = $1; }
    ;

drop_object_kind
    : AGGREGATE { $$ = $1; } | ASSEMBLY { $$ = $1; } | CERTIFICATE { $$ = $1; } | CONTRACT { $$ = $1; }
    | CREDENTIAL { $$ = $1; } | DATABASE { $$ = $1; } | DEFAULT { $$ = $1; } | ENDPOINT { $$ = $1; }
    | EVENT { $$ = $1; } | FULLTEXT { $$ = $1; } | FUNCTION { $$ = $1; } | LOGIN { $$ = $1; }
    | MASTER { $$ = $1; } | MESSAGE { $$ = $1; } | PARTITION { $$ = $1; } | PROC { $$ = $1; }
    | PROCEDURE { $$ = $1; } | QUEUE { $$ = $1; } | REMOTE { $$ = $1; } | ROLE { $$ = $1; }
    | ROUTE { $$ = $1; } | RULE { $$ = $1; } | SCHEMA { $$ = $1; } | SERVICE { $$ = $1; }
    | SIGNATURE { $$ = $1; } | STATISTICS { $$ = $1; } | SYMMETRIC { $$ = $1; } | SYNONYM { $$ = $1; }
    | TRIGGER { $$ = $1; } | TYPE { $$ = $1; } | USER { $$ = $1; } | XML { $$ = $1; }
    ;

// DROP of a word no other rule takes: the grammar reaches the error token right
// after DROP, and the collection reads the dropped word again.
drop_error_stmt
    : DROP error
        { auto* n = NewNode<_TMssqlDummyStmt>(); n->Nodetype = 133; AddTokens(n, {$1.token});
          CollectRawTokens(n, $1.token); $$.node = n; }
    ;

drop_object_stmt
    : DROP drop_object_kind
        { auto* n = DbObjectNode(114, $1.token, $2.token); CollectRawTokens(n, $2.token); $$.node = n; }
    | DROP APPLICATION ROLE
        { auto* n = DbObjectNode(114, $1.token, $2.token); AddTokens(n, {$3.token}); CollectRawTokens(n, $3.token);
          $$.node = n; }
    | DROP ASYMMETRIC KEY
        { auto* n = DbObjectNode(114, $1.token, $2.token); AddTokens(n, {$3.token}); CollectRawTokens(n, $3.token);
          $$.node = n; }
    | DROP COUNTER SIGNATURE
        { auto* n = DbObjectNode(114, $1.token, $2.token); AddTokens(n, {$3.token}); CollectRawTokens(n, $3.token);
          $$.node = n; }
    ;

truncate_table_stmt
    : TRUNCATE TABLE object_name
        { auto* n = NewNode<_TMssqlTruncateTable>(); n->TruncateToken = $1.token; n->TableToken = $2.token;
          n->TableName = $3.node; $$.node = n; }
    ;

update_statistics_stmt
    : UPDATE STATISTICS
        { auto* n = NewNode<_TMssqlUpdatestatistics>(); n->UpdateToken = $1.token; n->StatisticsToken = $2.token;
          AddTokens(n, {$1.token, $2.token}); CollectRawTokens(n, $2.token); $$.node = n; }
    ;

other_object_stmt
    : ALTER alter_object_kind       { $$.node = Stub({$1.token, $2.token}, $2.token); }
    | ADD SIGNATURE                 { $$.node = Stub({$1.token, $2.token}, $2.token); }
    | ADD COUNTER SIGNATURE         { $$.node = Stub({$1.token, $2.token, $3.token}, $3.token); }
    | CREATE create_object_kind     { $$.node = Stub({$1.token, $2.token}, $2.token); }
    | CREATE SCHEMA                 { $$.node = SchemaStub($1.token, $2.token); }
    | SETUSER                       { $$.node = Stub({$1.token}, $1.token); }
    | CHECKPOINT                    { $$.node = Stub({$1.token}, $1.token); }
    | KILL                          { $$.node = Stub({$1.token}, $1.token); }
    ;

create_object_kind
    : AGGREGATE { $$ = $1; } | APPLICATION { $$ = $1; } | ASSEMBLY { $$ = $1; } | ASYMMETRIC { $$ = $1; }
    | CERTIFICATE { $$ = $1; } | CONTRACT { $$ = $1; } | CREDENTIAL { $$ = $1; } | DATABASE { $$ = $1; }
    | ENDPOINT { $$ = $1; } | EVENT { $$ = $1; } | FULLTEXT { $$ = $1; } | LOGIN { $$ = $1; } | MASTER { $$ = $1; }
    | MESSAGE { $$ = $1; } | PARTITION { $$ = $1; } | QUEUE { $$ = $1; } | REMOTE { $$ = $1; }
    | ROLE { $$ = $1; } | ROUTE { $$ = $1; } | RULE { $$ = $1; } | SERVICE { $$ = $1; }
    | STATISTICS { $$ = $1; } | SYMMETRIC { $$ = $1; } | SYNONYM { $$ = $1; } | TYPE { $$ = $1; }
    | USER { $$ = $1; } | XML { $$ = $1; }
    ;

alter_object_kind
    : LOGIN { $$ = $1; } | APPLICATION { $$ = $1; } | ASSEMBLY { $$ = $1; } | ASYMMETRIC { $$ = $1; }
    | AUTHORIZATION { $$ = $1; } | CERTIFICATE { $$ = $1; } | CREDENTIAL { $$ = $1; } | DATABASE { $$ = $1; }
    | ENDPOINT { $$ = $1; } | FULLTEXT { $$ = $1; } | MASTER { $$ = $1; } | MESSAGE { $$ = $1; }
    | PARTITION { $$ = $1; } | QUEUE { $$ = $1; } | ROLE { $$ = $1; } | ROUTE { $$ = $1; }
    | SCHEMA { $$ = $1; } | SERVICE { $$ = $1; } | SYMMETRIC { $$ = $1; } | USER { $$ = $1; }
    | XML { $$ = $1; }
    ;

captured_stmt
    : DBCC                      { $$.node = Captured(148, $1.token); }
    | RESTORE                   { $$.node = Captured(149, $1.token); }
    | WAITFOR                   { $$.node = Captured(ntMssqlWaitFor, $1.token); }
    | BACKUP                    { $$.node = Captured(151, $1.token); }
    | REVOKE                    { $$.node = Captured(152, $1.token); }
    | READTEXT                  { $$.node = Captured(154, $1.token); }
    ;

// ---- Service Broker conversations ----

opt_conversation
    : CONVERSATION              { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

name_or_variable
    : identifier                { $$ = $1; }
    | VARIABLE                  { $$ = $1; }
    ;

string_or_variable
    : string_literal            { $$ = $1; }
    | VARIABLE                  { $$ = $1; }
    ;

opt_on_contract
    : ON CONTRACT name_or_variable
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); $$.node = h; }
    | %empty                    { $$.node = nullptr; }
    ;

related_conversation_kind
    : RELATED_CONVERSATION      { $$ = $1; }
    | RELATED_CONVERSATION_GROUP { $$ = $1; }
    ;

opt_comma
    : ','                       { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

dialog_option_clause
    : WITH dialog_related
        { auto* o = static_cast<_TMssqlBeginDialogWithOption*>($2.node); o->WithToken = $1.token; $$.node = o; }
    | WITH dialog_lifetime
        { auto* o = static_cast<_TMssqlBeginDialogWithOption*>($2.node); o->WithToken = $1.token; $$.node = o; }
    | WITH dialog_encryption
        { auto* o = static_cast<_TMssqlBeginDialogWithOption*>($2.node); o->WithToken = $1.token; $$.node = o; }
    | WITH dialog_related opt_comma dialog_lifetime
        { auto* o = DialogOptions($2.node, $3.token, $4.node, nullptr, nullptr); o->WithToken = $1.token; $$.node = o; }
    | WITH dialog_related opt_comma dialog_encryption
        { auto* o = DialogOptions($2.node, nullptr, nullptr, $3.token, $4.node); o->WithToken = $1.token; $$.node = o; }
    | WITH dialog_related opt_comma dialog_lifetime opt_comma dialog_encryption
        { auto* o = DialogOptions($2.node, $3.token, $4.node, $5.token, $6.node); o->WithToken = $1.token; $$.node = o; }
    | WITH dialog_lifetime opt_comma dialog_encryption
        { auto* o = DialogOptions($2.node, nullptr, nullptr, $3.token, $4.node); o->WithToken = $1.token; $$.node = o; }
    ;

dialog_related
    : related_conversation_kind '=' VARIABLE
        { auto* o = NewNode<_TMssqlBeginDialogWithOption>(); o->RelatedKind = $1.token; o->RelatedEquals = $2.token;
          o->RelatedHandle = $3.token; $$.node = o; }
    ;

dialog_lifetime
    : LIFETIME '=' integer_literal
        { auto* o = NewNode<_TMssqlBeginDialogWithOption>(); o->LifetimeToken = $1.token; o->LifetimeEquals = $2.token;
          o->LifetimeValue = $3.token; $$.node = o; }
    ;

dialog_encryption
    : ENCRYPTION '=' on_off
        { auto* o = NewNode<_TMssqlBeginDialogWithOption>(); o->EncryptionToken = $1.token; o->EncryptionEquals = $2.token;
          o->EncryptionValue = $3.token; $$.node = o; }
    ;

begin_dialog_stmt
    : BEGIN DIALOG opt_conversation VARIABLE FROM SERVICE name_or_variable TO SERVICE string_or_variable
      opt_on_contract
        { $$.node = BeginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token,
                                 $9.token, $10.token}, nullptr, nullptr, $11.node, nullptr); }
    | BEGIN DIALOG opt_conversation VARIABLE FROM SERVICE name_or_variable TO SERVICE string_or_variable
      ',' string_or_variable opt_on_contract
        { $$.node = BeginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token,
                                 $9.token, $10.token}, $11.token, $12.token, $13.node, nullptr); }
    | BEGIN DIALOG opt_conversation VARIABLE FROM SERVICE name_or_variable TO SERVICE string_or_variable
      opt_on_contract dialog_option_clause
        { $$.node = BeginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token,
                                 $9.token, $10.token}, nullptr, nullptr, $11.node, $12.node); }
    | BEGIN DIALOG opt_conversation VARIABLE FROM SERVICE name_or_variable TO SERVICE string_or_variable
      ',' string_or_variable opt_on_contract dialog_option_clause
        { $$.node = BeginDialog({$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token,
                                 $9.token, $10.token}, $11.token, $12.token, $13.node, $14.node); }
    ;

send_stmt
    : SEND ON CONVERSATION VARIABLE
        { $$.node = Build<_TMssqlSendOnConversation>({.SendToken = $1.token, .OnToken = $2.token,
                                                      .ConversationToken = $3.token, .Handle = $4.token}); }
    | SEND ON CONVERSATION VARIABLE MESSAGE TYPE name_or_variable
        { $$.node = Build<_TMssqlSendOnConversation>({.SendToken = $1.token, .OnToken = $2.token,
                                                      .ConversationToken = $3.token, .Handle = $4.token,
                                                      .MessageToken = $5.token, .TypeToken = $6.token,
                                                      .MessageType = $7.token}); }
    | SEND ON CONVERSATION VARIABLE MESSAGE TYPE name_or_variable '(' expr ')'
        { $$.node = Build<_TMssqlSendOnConversation>({.SendToken = $1.token, .OnToken = $2.token,
                                                      .ConversationToken = $3.token, .Handle = $4.token,
                                                      .MessageToken = $5.token, .TypeToken = $6.token,
                                                      .MessageType = $7.token, .OpenParen = $8.token,
                                                      .MessageBody = $9.node, .CloseParen = $10.token}); }
    ;

end_conversation_stmt
    : END CONVERSATION VARIABLE
        { $$.node = Build<_TMssqlEndConversation>({.EndToken = $1.token, .ConversationToken = $2.token, .Handle = $3.token}); }
    | END CONVERSATION VARIABLE WITH CLEANUP
        { $$.node = Build<_TMssqlEndConversation>({.EndToken = $1.token, .ConversationToken = $2.token, .Handle = $3.token,
                                                   .WithToken = $4.token, .CleanupToken = $5.token}); }
    | END CONVERSATION VARIABLE WITH ERROR '=' conversation_error_code DESCRIPTION '=' string_or_variable
        { $$.node = Build<_TMssqlEndConversation>({.EndToken = $1.token, .ConversationToken = $2.token, .Handle = $3.token,
                                                   .WithToken = $4.token, .ErrorToken = $5.token,
                                                   .ErrorEquals = $6.token, .ErrorCode = $7.token,
                                                   .DescriptionToken = $8.token, .DescriptionEquals = $9.token,
                                                   .Description = $10.token}); }
    ;

conversation_error_code
    : integer_literal           { $$ = $1; }
    | VARIABLE                  { $$ = $1; }
    ;
