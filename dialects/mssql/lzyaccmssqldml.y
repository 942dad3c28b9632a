// SQL Server grammar fragment: INSERT, UPDATE, DELETE and MERGE, with the
// OUTPUT and RETURNING clauses they share.
// Included by lzyaccmssqlsql.y: the declarations below join its declarations,
// the rules after the separator line follow its rules, and %expect adds to its count.
//
// Node builders of these rules live in mssqldmlnodes.* (the clause nodes and
// the parser's InsertStmt, DeleteStmt and MergeWhen).

%{
#include "dialects/mssql/mssqldmlnodes.h"
%}

%token INSERT DELETE SET EXEC EXECUTE MATCHED RETURNING COLLECT

// Shift/reduce conflicts of this fragment, all resolved by shifting, so that
// a '(' continues what stands before it rather than starting a parenthesised
// INSERT source query after an empty OUTPUT clause:
// - INSERT INTO t ( ...: the column list of the target, or the query of
//   insert_target_query, which shifts the same '(': 1;
// - OUTPUT ... INTO target ( ...: the column list of the OUTPUT target: 1;
// - a name ending an OUTPUT item before '(' is a function called: 1.
%expect 3

// The slots the nonterminals of this file deliver.
%type <node> dml_body insert_stmt insert_into_target insert_target_query insert_source update_stmt
%type <node> set_item delete_stmt merge_stmt merge_alias_opt merge_when_matched
%type <node> merge_when_not_matched output_clause output_item returning_clause
%type <clause> insert_target_query merge_matched_action merge_not_matched_action merge_update_action
%type <clause> merge_insert_action
%type <list> set_item_list merge_when_list output_item_list
%type <token> into_opt
%%

// ---- Statements ----

statement
    : insert_stmt               { $$.node = EndStatement($1.node); }
    | update_stmt               { $$.node = EndStatement($1.node); }
    | delete_stmt               { $$.node = EndStatement($1.node); }
    | merge_stmt                { $$.node = EndStatement($1.node); }
    | WITH cte_list dml_body    { $$.node = EndStatement(WithCte($3.node, nullptr, $1.token, $2.list)); }
    | ';' WITH cte_list dml_body
        { $$.node = EndStatement(WithCte($4.node, $1.token, $2.token, $3.list)); }
    ;

dml_body
    : insert_stmt               { $$ = $1; }
    | update_stmt               { $$ = $1; }
    | delete_stmt               { $$ = $1; }
    ;

// ---- INSERT ----

// A derived-table or rowset-function target may take an alias. A bare alias
// name before '(' reduces there (alias_name stands above '(' in the precedence
// list), so in INSERT INTO (SELECT ...) x (SELECT ...) the '(' starts the
// source query, not a column list of the alias; after AS the alias keeps its
// column list as everywhere.
insert_stmt
    : INSERT top_clause INTO insert_into_target output_clause insert_source returning_clause
        { $$.node = InsertStmt($1.token, $2.node, $3.token, $4.node, $5.node, $6.node, $7.node); }
    | INSERT top_clause insert_into_target output_clause insert_source returning_clause
        { $$.node = InsertStmt($1.token, $2.node, nullptr, $3.node, $4.node, $5.node, $6.node); }
    | INSERT top_clause INTO subquery insert_source returning_clause
        { $$.node = InsertStmt($1.token, $2.node, $3.token, TableRef($4.node, nullptr), nullptr, $5.node, $6.node); }
    | INSERT top_clause subquery insert_source returning_clause
        { $$.node = InsertStmt($1.token, $2.node, nullptr, TableRef($3.node, nullptr), nullptr, $4.node, $5.node); }
    | INSERT top_clause INTO insert_target_query returning_clause
        { $$.node = InsertStmt($1.token, $2.node, $3.token, $4.node, nullptr, $4.clause, $5.node); }
    | INSERT top_clause insert_target_query returning_clause
        { $$.node = InsertStmt($1.token, $2.node, nullptr, $3.node, nullptr, $3.clause, $4.node); }
    | INSERT top_clause INTO subquery table_alias_clause insert_source returning_clause
        { $$.node = InsertStmt($1.token, $2.node, $3.token, TableRef($4.node, $5.node), nullptr, $6.node, $7.node); }
    | INSERT top_clause subquery table_alias_clause insert_source returning_clause
        { $$.node = InsertStmt($1.token, $2.node, nullptr, TableRef($3.node, $4.node), nullptr, $5.node, $6.node); }
    ;

insert_into_target
    : insert_target             { $$.node = $1.operand; }
    | insert_target '(' ')'
        { auto* r = static_cast<TLz_TableRef*>($1.node); r->EditRare().ColumnsOpen = $2.token; r->EditRare().ColumnsClose = $3.token; $$.node = r; }
    | insert_target '(' expr_list ')'
        { auto* r = static_cast<TLz_TableRef*>($1.node);
          r->EditRare().ColumnsOpen = $2.token; r->EditRare().ColumnList = $3.list; r->EditRare().ColumnsClose = $4.token; $$.node = r; }
    | insert_target WITH '(' table_hint_list ')' '(' ')'
        { auto* r = static_cast<TLz_TableRef*>($1.node);
          r->EditRare().TableHints = $4.list; r->HintsWithKeyword = 1; AddTokens(r, {$3.token, $5.token, $2.token});
          r->EditRare().ColumnsOpen = $6.token; r->EditRare().ColumnsClose = $7.token; $$.node = r; }
    | insert_target WITH '(' table_hint_list ')' '(' expr_list ')'
        { auto* r = static_cast<TLz_TableRef*>($1.node);
          r->EditRare().TableHints = $4.list; r->HintsWithKeyword = 1; AddTokens(r, {$3.token, $5.token, $2.token});
          r->EditRare().ColumnsOpen = $6.token; r->EditRare().ColumnList = $7.list; r->EditRare().ColumnsClose = $8.token; $$.node = r; }
    | fulltext_table %prec TABLE_END { $$.node = TableRef($1.node, nullptr); }
    | fulltext_table table_alias_clause { $$.node = TableRef($1.node, $2.node); }
    | openrowset_table %prec TABLE_END { $$.node = TableRef($1.node, nullptr); }
    | openrowset_table table_alias_clause { $$.node = TableRef($1.node, $2.node); }
    | openxml_table %prec TABLE_END { $$.node = TableRef($1.node, nullptr); }
    | openxml_table table_alias_clause { $$.node = TableRef($1.node, $2.node); }
    ;

// A target without column list followed directly by a query in parentheses,
// INSERT INTO t (SELECT ...): the '(' after the target is shifted for the column
// list and for the query alike, and the token after it decides. One symbol for
// both INSERT forms (with and without INTO) keeps the state after the target
// shared. The value carries the table reference in its node slot and the
// source node in its clause slot.
insert_target_query
    : insert_target subquery    { $$.node = $1.operand; $$.clause = QuerySource($2.node); }
    ;

insert_source
    : VALUES values_row_list
        { auto* r = NewNode<TLzinsert_rest>(); grammarbuilders::SetListField(*this, r->ValueRows, $2.list, $2.node);
          AddTokens(r, {$1.token}); $$.node = r; }
    | query                     { $$.node = QuerySource($1.node); }
    | DEFAULT VALUES
        { auto* r = NewNode<TLzinsert_rest>(); r->DefaultValues = 1; AddTokens(r, {$1.token, $2.token});
          $$.node = r; }
    | execute_stmt
        { auto* w = NewNode<_TMssqlStmt>(); w->StmtNode = $1.node;
          auto* r = NewNode<TLzinsert_rest>(); r->ExecSource = w; $$.node = r; }
    ;

// ---- UPDATE ----

update_stmt
    : UPDATE top_clause table_source_list SET set_item_list output_clause from_clause where_clause returning_clause query_hint_clause
        { auto* u = NewNode<TLz_UpdateStmt>(); u->TopClause = $2.node;
          grammarbuilders::SetListField(*this, u->UpdateTables, $3.list, $3.node);
          u->SetList = $5.list; u->OutputClause = $6.node;
          if ($7.token != nullptr) { u->FromList = NodeList($7); u->FromKeywords = ClauseHolder({$7.token}, nullptr, u->FromList); }
          u->WhereCond = $8.node; u->WhereKeywords = WhereKeywords($8.clause, $8.token);
          u->ReturningClause = $9.node; u->OptionClause = $10.node;
          AddTokens(u, {$1.token, $4.token}); $$.node = u; }
    ;

set_item_list
    : set_item_list ',' set_item    { $$.list = Append($1.list, $3.node, $2.token); }
    | set_item                      { $$.list = List($1.node); }
    ;

set_item
    : object_name '=' expr
        { TLz_Node* e = Expr(Expr_Assign, $2.token, HandOnName($1.node), $3.operand); AddTokens(e, {$2.token}); $$.node = e; }
    | VARIABLE '=' expr
        { $$.node = Expr(Expr_Assign, $2.token, HandOnName(Attr($1.token)), $3.operand); }
    | '(' expr ')' comparison_operator subquery
        { $$.node = Expr(Expr_Comparison, $4.token, Paren($2.node, $1.token, $3.token),
                         Expr(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' multi_expr_list ')' comparison_operator subquery
        { $$.node = Expr(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                         Expr(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' multi_expr_list ')' comparison_operator '(' multi_expr_list ')'
        { $$.node = Expr(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                         Paren($6.list, $5.token, $7.token)); }
    | function_call             { $$.node = Expr(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    ;

// ---- DELETE ----

delete_stmt
    : DELETE top_clause FROM table_ref output_clause from_clause where_clause returning_clause query_hint_clause
        { $$.node = DeleteStmt($1.token, $2.node, $3.token, $4.node, $5.node, $6.token, NodeList($6),
                                WhereKeywords($7.clause, $7.token), $7.node, $8.node, $9.node); }
    | DELETE top_clause table_ref output_clause from_clause where_clause returning_clause query_hint_clause
        { $$.node = DeleteStmt($1.token, $2.node, nullptr, $3.node, $4.node, $5.token, NodeList($5),
                                WhereKeywords($6.clause, $6.token), $6.node, $7.node, $8.node); }
    ;

// ---- MERGE ----

merge_stmt
    : MERGE top_clause into_opt object_name merge_alias_opt USING table_source ON expr merge_when_list output_clause query_hint_clause
        { auto* m = NewNode<TLz_MergeStmt>(); m->MergeKeyword = $1.token; m->TopClause = $2.node;
          m->IntoKeyword = $3.token; m->TargetTable = TableRef($4.node, $5.node); m->UsingKeyword = $6.token;
          m->UsingTable = $7.node; m->OnKeyword = $8.token; m->OnCondition = $9.node;
          m->MssqlWhenClauses = $10.list; m->OutputClause = $11.node; m->OptionClause = $12.node;
          $$.node = m; }
    ;

into_opt
    : INTO                      { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

merge_alias_opt
    : table_alias_clause        { $$.node = $1.operand; }
    | %empty                    { $$.node = nullptr; }
    ;

merge_when_list
    : merge_when_matched                        { $$.list = List($1.node); }
    | merge_when_not_matched                    { $$.list = List($1.node); }
    | merge_when_list merge_when_matched        { $$.list = AppendToList($1.list, $2.node, false); }
    | merge_when_list merge_when_not_matched    { $$.list = AppendToList($1.list, $2.node, false); }
    ;

merge_when_matched
    : WHEN MATCHED THEN merge_matched_action
        { $$.node = MergeWhen($1.token, nullptr, $2.token, nullptr, nullptr, nullptr, nullptr, $3.token,
                              $4.clause, true); }
    | WHEN MATCHED AND expr THEN merge_matched_action
        { $$.node = MergeWhen($1.token, nullptr, $2.token, nullptr, nullptr, $3.token, $4.node, $5.token,
                              $6.clause, true); }
    ;

merge_when_not_matched
    : WHEN NOT MATCHED THEN merge_not_matched_action
        { $$.node = MergeWhen($1.token, $2.token, $3.token, nullptr, nullptr, nullptr, nullptr, $4.token,
                              $5.clause, false); }
    | WHEN NOT MATCHED AND expr THEN merge_not_matched_action
        { $$.node = MergeWhen($1.token, $2.token, $3.token, nullptr, nullptr, $4.token, $5.node, $6.token,
                              $7.clause, false); }
    | WHEN NOT MATCHED BY TARGET THEN merge_not_matched_action
        { $$.node = MergeWhen($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token,
                              $7.clause, false); }
    | WHEN NOT MATCHED BY TARGET AND expr THEN merge_not_matched_action
        { $$.node = MergeWhen($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node, $8.token,
                              $9.clause, false); }
    | WHEN NOT MATCHED BY SOURCE THEN merge_not_matched_action
        { $$.node = MergeWhen($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token,
                              $7.clause, false); }
    | WHEN NOT MATCHED BY SOURCE AND expr THEN merge_not_matched_action
        { $$.node = MergeWhen($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.node, $8.token,
                              $9.clause, false); }
    ;

merge_matched_action
    : merge_update_action       { $$.clause = $1.clause; }
    | DELETE                    { auto* h = Holder(3); h->Item1 = $1.token; $$.clause = h; }
    ;

merge_not_matched_action
    : merge_insert_action       { $$.clause = $1.clause; }
    | DELETE                    { auto* h = Holder(3); h->Item1 = $1.token; $$.clause = h; }
    ;

merge_update_action
    : UPDATE SET set_item_list
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->List1 = $3.list; $$.clause = h; }
    ;

merge_insert_action
    : INSERT '(' select_item_list ')' VALUES '(' select_item_list ')'
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($4.token); h->SetItem4($5.token);
          h->SetItem5($6.token); h->SetItem6($8.token); h->List1 = $3.list; h->Node1 = $7.list; $$.clause = h; }
    | INSERT VALUES '(' select_item_list ')'
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem4($2.token); h->SetItem5($3.token); h->SetItem6($5.token);
          h->Node1 = $4.list; $$.clause = h; }
    ;

// ---- OUTPUT and RETURNING ----

output_clause
    : OUTPUT output_item_list
        { auto* o = NewNode<TMssqlOutputClause>(); o->OutputToken = $1.token; o->SelectList = $2.list; $$.node = o; }
    | OUTPUT output_item_list INTO table_or_variable
        { auto* o = NewNode<TMssqlOutputClause>(); o->IntoOutputToken = $1.token; o->IntoSelectList = $2.list;
          o->IntoToken = $3.token; o->IntoTarget = $4.node; $$.node = o; }
    | OUTPUT output_item_list INTO table_or_variable '(' object_name_list ')'
        { auto* o = NewNode<TMssqlOutputClause>(); o->IntoOutputToken = $1.token; o->IntoSelectList = $2.list;
          o->IntoToken = $3.token; o->IntoTarget = $4.node; o->LParenToken = $5.token; o->IntoColumnList = $6.list;
          o->RParenToken = $7.token; $$.node = o; }
    | OUTPUT output_item_list INTO table_or_variable OUTPUT output_item_list
        { auto* o = NewNode<TMssqlOutputClause>(); o->IntoOutputToken = $1.token; o->IntoSelectList = $2.list;
          o->IntoToken = $3.token; o->IntoTarget = $4.node; o->OutputToken = $5.token; o->SelectList = $6.list;
          $$.node = o; }
    | OUTPUT output_item_list INTO table_or_variable '(' object_name_list ')' OUTPUT output_item_list
        { auto* o = NewNode<TMssqlOutputClause>(); o->IntoOutputToken = $1.token; o->IntoSelectList = $2.list;
          o->IntoToken = $3.token; o->IntoTarget = $4.node; o->LParenToken = $5.token; o->IntoColumnList = $6.list;
          o->RParenToken = $7.token; o->OutputToken = $8.token; o->SelectList = $9.list; $$.node = o; }
    | %empty                    { $$.node = nullptr; }
    ;

output_item_list
    : output_item                       { $$.list = List($1.node); }
    | output_item_list ',' output_item  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

output_item
    : scalar_expr
        { auto* i = NewNode<_TMssqlOutputClauseSelectItem>(); i->Expr = $1.node; $$.node = i; }
    | scalar_expr alias_name
        { auto* i = NewNode<_TMssqlOutputClauseSelectItem>(); i->Expr = $1.node; i->AliasClause = $2.node;
          $$.node = i; }
    ;

returning_clause
    : RETURNING value_list INTO expr_list
        { auto* r = NewNode<TLzReturningClause>(); r->RowList = $2.list; r->NameList = $4.list; r->IntoType = 1;
          r->ReturningToken = $1.token; r->IntoToken = $3.token; $$.node = r; }
    | RETURNING value_list BULK COLLECT INTO expr_list
        { auto* r = NewNode<TLzReturningClause>(); r->RowList = $2.list; r->NameList = $6.list; r->IntoType = 2;
          r->ReturningToken = $1.token; r->BulkToken = $3.token; r->CollectToken = $4.token; r->IntoToken = $5.token;
          $$.node = r; }
    | %empty                    { $$.node = nullptr; }
    ;
