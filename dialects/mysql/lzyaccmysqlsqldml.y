// MySQL grammar: INSERT, UPDATE and DELETE. The insert source comes up in a
// TLzinsert_rest whose parts the INSERT node copies; UPDATE takes a FROM list
// with joins as its tables; DELETE has a single-table form with ORDER BY and
// LIMIT and two multiple-table forms.
%token INSERT INTO VALUES SET UPDATE DELETE FROM USING

// Declared shift/reduce conflicts, each resolved by shifting: a '(' after the
// INSERT target (with or without alias) opens its column list, not a query in
// parentheses; INSERT INTO t SELECT ... takes the query without them: 2.
%expect 2

%type <node> insert_stmt insert_target insert_rest values_row values_row_list update_stmt set_clause delete_stmt delete_table
%type <clause> opt_sort_clause
%type <list> values_row_list set_clause_list delete_table_list
%%
// ---- INSERT ----

insert_stmt
    : INSERT INTO insert_target insert_rest
        { $$.node = InsertStmt($1.token, $2.token, $3.node, $4.node); }
    | INSERT insert_target insert_rest
        { $$.node = InsertStmt($1.token, nullptr, $2.node, $3.node); }
    | INSERT INTO insert_target SET set_clause_list
        { auto* s = static_cast<TLz_InsertStmt*>(InsertStmt($1.token, $2.token, $3.node, nullptr));
          s->SetList = $5.list; $$.node = s; }
    | INSERT insert_target SET set_clause_list
        { auto* s = static_cast<TLz_InsertStmt*>(InsertStmt($1.token, nullptr, $2.node, nullptr));
          s->SetList = $4.list; $$.node = s; }
    ;

// The column list goes into the target's own fields.
insert_target
    : qualified_name                    { $$.node = TableRef($1.attr, nullptr, nullptr); }
    | qualified_name alias_clause       { $$.node = TableRef($1.attr, $2.node, nullptr); }
    | qualified_name '(' expr_list ')'
        { $$.node = InsertColumns(TableRef($1.attr, nullptr, nullptr), $2.token, $3.list, $4.token); }
    | qualified_name alias_clause '(' expr_list ')'
        { $$.node = InsertColumns(TableRef($1.attr, $2.node, nullptr), $3.token, $4.list, $5.token); }
    | qualified_name '(' ')'
        { $$.node = InsertColumns(TableRef($1.attr, nullptr, nullptr), $2.token, nullptr, $3.token); }
    | qualified_name alias_clause '(' ')'
        { $$.node = InsertColumns(TableRef($1.attr, $2.node, nullptr), $3.token, nullptr, $4.token); }
    ;

insert_rest
    : VALUES values_row_list
        { auto* r = NewNode<TLzinsert_rest>(); grammarbuilders::SetListField(*this, r->ValueRows, $2.list, $2.node);
          AddTokens(r, {$1.token}); $$.node = r; }
    | VALUES '(' ')'
        { auto* r = NewNode<TLzinsert_rest>(); AddTokens(r, {$1.token, $2.token, $3.token}); $$.node = r; }
    | select_stmt
        { auto* r = NewNode<TLzinsert_rest>(); r->SourceQuery = $1.node; $$.node = r; }
    ;

// One row in node (list nil): the INSERT holds it without a list.
values_row_list
    : values_row                        { $$.list = nullptr; $$.node = $1.node; }
    | values_row_list ',' values_row    { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

values_row
    : '(' target_list ')'
        { auto* r = NewNode<TLz_RowValueExpressionListNode>(); r->RowOpen = $1.token; r->RowValues = $2.list;
          r->RowClose = $3.token; $$.node = r; }
    ;

// ---- UPDATE ----

update_stmt
    : UPDATE from_list SET set_clause_list opt_where_clause opt_sort_clause opt_limit
        { auto* u = NewNode<TLz_UpdateStmt>(); grammarbuilders::SetListField(*this, u->UpdateTables, $2.list, $2.node);
          u->SetList = $4.list;
          u->WhereCond = $5.node; u->WhereKeywords = $5.token;
          u->OrderByPart = $6.clause; u->MysqlPart = $7.node;
          AddTokens(u, {$1.token, $3.token}); $$.node = u; }
    ;

set_clause_list
    : set_clause                        { $$.list = List($1.node); }
    | set_clause_list ',' set_clause    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// A column's assignment, or a parenthesised expression or row compared with a
// query in parentheses.
set_clause
    : qualified_name '=' expr
        { $$.node = ExprWithTokens(Expr_Assign, $2.token, HandOnName($1.attr), $3.operand, {$2.token}); }
    | '(' expr ')' operator_token select_with_parens
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.node, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_expr_list ')' operator_token select_with_parens
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    ;

// ---- DELETE ----

delete_stmt
    : DELETE FROM delete_table_list opt_where_clause opt_sort_clause opt_limit
        { $$.node = DeleteStmt($1.token, $2.token, nullptr, $3.list, nullptr, nullptr, $4.token, $4.node, $5.clause,
                                $6.node); }
    | DELETE delete_table_list FROM delete_table_list opt_where_clause
        { $$.node = DeleteStmt($1.token, $3.token, nullptr, $2.list, $4.list, nullptr, $5.token, $5.node, nullptr,
                                nullptr); }
    | DELETE FROM delete_table_list USING delete_table_list opt_where_clause
        { $$.node = DeleteStmt($1.token, $2.token, $4.token, $3.list, nullptr, $5.list, $6.token, $6.node, nullptr,
                                nullptr); }
    ;

opt_sort_clause
    : sort_clause                       { $$ = $1; }
    | %empty                            { $$.clause = nullptr; }
    ;

delete_table_list
    : delete_table                          { $$.list = List($1.node); }
    | delete_table_list ',' delete_table    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

delete_table
    : qualified_name                    { $$.node = TableRef($1.attr, nullptr, nullptr); }
    | qualified_name alias_clause       { $$.node = TableRef($1.attr, $2.node, nullptr); }
    ;
