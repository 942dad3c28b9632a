// DB2 SQL grammar fragment: queries. Query expressions with their set
// operators and WITH lists, the subselect and its clauses, VALUES, the tail
// clauses (ORDER BY, FETCH FIRST, FOR UPDATE / READ ONLY / FETCH ONLY,
// OPTIMIZE FOR, isolation), table references with joins, aliases, sampling
// and data-change references.
//
// Clause holders (TLz_DummyNode) travel in auxnode: Int1 their kind, Node1
// their condition, List1 their list; the keywords go to their own token list.

%token SELECT WITH AS UNION INTERSECT EXCEPT ALL DISTINCT INTO FROM WHERE CURRENT OF GROUP BY HAVING
%token ROLLUP CUBE GROUPING SETS ORDER ASC DESC USING NULLS FIRST LAST INPUT SEQUENCE FETCH ROW ROWS
%token ONLY OPTIMIZE FOR UPDATE READ WAIT USE AND KEEP SHARE EXCLUSIVE LOCKS VALUES TABLE OUTER
%token CROSS NATURAL JOIN INNER LEFT RIGHT FULL ON TABLESAMPLE BERNOULLI SYSTEM REPEATABLE FINAL NEW
%token OLD INSERT DELETE

// The set operators share one level and group to the left: a UNION b
// INTERSECT c is (a UNION b) INTERSECT c.
%left UNION INTERSECT EXCEPT
// Joins group to the left and bind tighter than the ',' of a FROM list.
%left CROSS NATURAL JOIN INNER LEFT RIGHT FULL

// Shift/reduce conflicts, resolved by shifting:
// - a '(' after a correlation name opens its column list: 4;
// - WITH after a query's tail clauses starts its isolation clause (a view's
//   WITH CHECK OPTION needs the query in parentheses): 3;
// - ROLLUP ( and CUBE ( start grouping forms, not calls: 4.
%expect 11

%type <node> query query_body subquery select_query select_term select_or_set subselect values_query
%type <node> sort_list values_rows where_clause with_query cte opt_distinct select_head group_item grouping_element sort_item
%type <node> fetch_first optimize_for isolation for_clause opt_for_clause values table_ref joined_table join_condition
%type <node> table_alias table_sample data_change_ref from_clause from_list
%type <auxnode> order_by into_clause where_clause wait_clause nulls_order
%type <list> cte_list group_list grouping_list sort_list update_of_list from_clause from_list values_rows
%type <list> alias_parts
%type <token> alias_parts
%type <token> from_clause where_clause opt_all sort_order lock_kind join_type opt_outer
%%

// ---- WITH ----

with_query
    : WITH cte_list query
        { auto* s = static_cast<TLz_SelectStmt*>($3.node);
          s->EditRare().WithKeyword = $1.token; s->EditRare().CteList = $2.list; $$.node = s; }
    ;

cte_list
    : cte                               { $$.list = NewList($1.node, false); }
    | cte_list ',' cte                  { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

cte
    : qualified_name AS subquery
        { auto* c = NewNode<TLz_Common_table_expression>();
          c->CteName = $1.attr; c->CteAsToken = $2.token; c->CteQuery = $3.node; $$.node = c; }
    | qualified_name '(' name_list ')' AS subquery
        { auto* c = NewNode<TLz_Common_table_expression>();
          c->CteName = $1.attr; c->CteOpenParen = $2.token; c->CteColumns = $3.list;
          c->CteCloseParen = $4.token; c->CteAsToken = $5.token; c->CteQuery = $6.node; $$.node = c; }
    ;

// ---- Query structure ----

query
    : query_body                        { $$ = $1; }
    | subquery                          { $$ = $1; }
    ;

// A query in parentheses, one more pair counted.
subquery
    : '(' query_body ')'                { $$.node = db2sql::SubqueryParens($2.node, $1.token, $3.token); }
    | '(' subquery ')'                  { $$.node = db2sql::SubqueryParens($2.node, $1.token, $3.token); }
    ;

query_body
    : select_query                      { $$ = $1; }
    | values_query                      { $$ = $1; }
    ;

select_term
    : select_or_set                     { $$ = $1; }
    | subquery                          { $$ = $1; }
    ;

select_or_set
    : subselect                         { $$ = $1; }
    | select_term UNION opt_all select_term
        { $$.node = db2sql::SetSelect(this, $3.token != nullptr ? 2 : 1, $2.token, $3.token, $1.node, $4.node); }
    | select_term INTERSECT opt_all select_term
        { $$.node = db2sql::SetSelect(this, $3.token != nullptr ? 5 : 4, $2.token, $3.token, $1.node, $4.node); }
    | select_term EXCEPT opt_all select_term
        { $$.node = db2sql::SetSelect(this, $3.token != nullptr ? 7 : 6, $2.token, $3.token, $1.node, $4.node); }
    ;

opt_all
    : ALL                               { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

select_query
    : select_or_set fetch_first optimize_for isolation
        { $$.node = db2sql::TailClauses($1.node, $2.node, $3.node, $4.node); }
    | select_term ORDER BY sort_list fetch_first opt_for_clause optimize_for isolation
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          grammarbuilders::SetOrderByItems(*this, s, $4.list, $4.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $6.node, nullptr);
          db2sql::ShiftParens(s); s->OrderByKeywords = {$2.token, $3.token};
          $$.node = db2sql::TailClauses(s, $5.node, $7.node, $8.node); }
    | select_term for_clause optimize_for isolation
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $2.node, nullptr);
          s->OuterParens = 0;
          $$.node = db2sql::TailClauses(s, nullptr, $3.node, $4.node); }
    ;

values_query
    : values                            { $$.node = db2sql::ValuesSelect(this, $1.node); }
    | values EXCEPT opt_all values
        { $$.node = db2sql::SetSelect(this, $3.token != nullptr ? 7 : 6, $2.token, $3.token,
                                      db2sql::ValuesSelect(this, $1.node), db2sql::ValuesSelect(this, $4.node)); }
    | values INTERSECT opt_all values
        { $$.node = db2sql::SetSelect(this, $3.token != nullptr ? 5 : 4, $2.token, $3.token,
                                      db2sql::ValuesSelect(this, $1.node), db2sql::ValuesSelect(this, $4.node)); }
    | values UNION opt_all values
        { $$.node = db2sql::SetSelect(this, $3.token != nullptr ? 2 : 1, $2.token, $3.token,
                                      db2sql::ValuesSelect(this, $1.node), db2sql::ValuesSelect(this, $4.node)); }
    | select_term UNION opt_all values
        { $$.node = db2sql::SetSelect(this, $3.token != nullptr ? 2 : 1, $2.token, $3.token, $1.node,
                                      db2sql::ValuesSelect(this, $4.node)); }
    | values UNION opt_all select_term fetch_first
        { $$.node = db2sql::TailClauses(
              db2sql::SetSelect(this, $3.token != nullptr ? 2 : 1, $2.token, $3.token, db2sql::ValuesSelect(this, $1.node),
                                $4.node), $5.node, nullptr, nullptr); }
    | values UNION opt_all select_term ORDER BY sort_list fetch_first
        { TLz_Node* s = db2sql::SetSelect(this, $3.token != nullptr ? 2 : 1, $2.token, $3.token,
                                          db2sql::ValuesSelect(this, $1.node), $4.node);
          db2sql::SetOrderBy(this, s, $5.token, $6.token, $7.list, $7.node);
          $$.node = db2sql::TailClauses(s, $8.node, nullptr, nullptr); }
    ;

// ---- Subselect ----

// GROUP BY and HAVING in either order after the head; HAVING alone is no
// clause.
subselect
    : select_head                       { $$.node = $1.node; }
    | select_head GROUP BY group_list
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, nullptr, nullptr); }
    | select_head GROUP BY group_list HAVING expr
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, $5.token, $6.node); }
    | select_head HAVING expr GROUP BY group_list
        { $$.node = SetGroupByHaving($1.node, $4.token, $5.token, $6.list, nullptr, $2.token, $3.node); }
    ;

select_head
    : SELECT opt_distinct select_list into_clause from_clause where_clause
        { auto* s = NewNode<TLz_SelectStmt>();
          s->SelectKeyword = $1.token; db2sql::AddTokens(s, {$1.token});
          s->DistinctNode = $2.node; s->TargetList = $3.list;
          db2sql::SetQueryClauses(s, $4.auxnode, $5.token, $5.list, grammarbuilders::WhereKeywords($6.auxnode, $6.token),
                                  $6.node);
          grammarbuilders::SetFromItems(*this, s, $5.list, $5.node);
          $$.node = s; }
    ;

// Always a node: DistinctType 1 DISTINCT, 3 ALL, 0 none.
opt_distinct
    : DISTINCT
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 1; d->st = $1.token;
          db2sql::AddTokens(d, {$1.token}); $$.node = d; }
    | ALL
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 3; d->st = $1.token;
          db2sql::AddTokens(d, {$1.token}); $$.node = d; }
    | %empty                            { $$.node = NewNode<TLz_SelectDistinct>(); }
    ;

// Always a holder: Int1 1 with INTO, List1 the targets.
into_clause
    : INTO expr_list
        { auto* h = db2sql::ClauseHolder(this, {$1.token}, nullptr, $2.list); h->Int1 = 1; $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;

// FROM in token, its list in list, or its one table in node with a nil list.
from_clause
    : FROM from_list                    { $$.token = $1.token; $$.list = $2.list; $$.node = $2.node; }
    ;

// One table in node (list nil): the query holds it without a list.
from_list
    : table_ref                         { $$.list = nullptr; $$.node = $1.node; }
    | from_list ',' table_ref           { $$.list = db2sql::Append(this, NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

// WHERE in token, the condition (or the cursor) in node; for WHERE CURRENT
// OF a holder of the three keywords in auxnode (all nil without the clause).
where_clause
    : WHERE expr                        { $$.token = $1.token; $$.node = $2.node; $$.auxnode = nullptr; }
    | WHERE CURRENT OF expr
        { $$.auxnode = db2sql::ClauseHolder(this, {$1.token, $2.token, $3.token}, nullptr, nullptr);
          $$.token = $1.token; $$.node = $4.node; }
    | %empty                            { $$.token = nullptr; $$.node = nullptr; $$.auxnode = nullptr; }
    ;

group_list
    : group_item                        { $$.list = NewList($1.node, false); }
    | group_list ',' group_item         { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

group_item
    : expr                              { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; $$.node = g; }
    | ROLLUP '(' grouping_list ')'
        { auto* g = NewNode<TLzGroupByItem>();
          g->ItemNode = NewExpression(Expr_Rollup, $1.token, db2sql::Paren(this, $3.list, $2.token, $4.token), nullptr);
          $$.node = g; }
    | CUBE '(' grouping_list ')'
        { auto* g = NewNode<TLzGroupByItem>();
          g->ItemNode = NewExpression(Expr_Cube, $1.token, db2sql::Paren(this, $3.list, $2.token, $4.token), nullptr);
          $$.node = g; }
    | GROUPING SETS '(' grouping_list ')'
        { auto* g = NewNode<TLzGroupByItem>();
          TLz_Node* e = NewExpression(Expr_GroupingSets, $1.token, db2sql::Paren(this, $4.list, $3.token, $5.token), nullptr);
          if (auto* x = dynamic_cast<TLzCustomExpression*>(e)) x->EditRare().SecondOpToken = $2.token;
          g->ItemNode = e; $$.node = g; }
    ;

grouping_list
    : grouping_element                  { $$.list = NewList($1.node, false); }
    | grouping_list ',' grouping_element { $$.list = db2sql::Append(this, $1.list, $3.node, $2.token); }
    ;

grouping_element
    : simple_expr                       { $$ = $1; }
    | ROLLUP '(' grouping_list ')'
        { $$.node = NewExpression(Expr_Rollup, $1.token, db2sql::Paren(this, $3.list, $2.token, $4.token), nullptr); }
    | CUBE '(' grouping_list ')'
        { $$.node = NewExpression(Expr_Cube, $1.token, db2sql::Paren(this, $3.list, $2.token, $4.token), nullptr); }
    | '(' row_list ')'                  { $$.node = db2sql::Paren(this, $2.list, $1.token, $3.token); }
    | '(' ')'                           { $$.node = db2sql::Paren(this, nullptr, $1.token, $2.token); }
    ;

// ---- Tail clauses ----

order_by
    : ORDER BY sort_list                { $$.auxnode = db2sql::ClauseHolder(this, {$1.token, $2.token}, nullptr, NodeList($3)); }
    ;

// One sort item in node (list nil): a query's ORDER BY holds it without a list.
sort_list
    : sort_item                         { $$.list = nullptr; $$.node = $1.node; }
    | sort_list ',' sort_item           { $$.list = db2sql::Append(this, NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

sort_item
    : expr sort_order nulls_order
        { auto* s = NewNode<TLz_SortGroupBy>(); s->SortExpr = $1.node; s->SortToken = $2.token;
          auto* nulls = static_cast<TLz_DummyNode*>($3.auxnode);
          s->NullsNode = nulls; s->NullsOrder = nulls != nullptr ? nulls->Int1 : 0; $$.node = s; }
    | ORDER OF qualified_name
        { auto* s = NewNode<TLz_SortGroupBy>(); s->ItemForm = 2; s->Form2Token1 = $1.token; s->Form2Token2 = $2.token;
          s->Form2Node = $3.attr; $$.node = s; }
    | INPUT SEQUENCE
        { auto* s = NewNode<TLz_SortGroupBy>(); s->ItemForm = 3; s->Form3Token1 = $1.token; s->Form3Token2 = $2.token;
          $$.node = s; }
    ;

// USING keeps its keyword only; the operator after it is not kept.
sort_order
    : ASC                               { $$ = $1; }
    | DESC                              { $$ = $1; }
    | USING comparison_op               { $$.token = $1.token; }
    | %empty                            { $$.token = nullptr; }
    ;

// Int1: 1 NULLS FIRST, 2 NULLS LAST; none: no holder.
nulls_order
    : NULLS FIRST
        { auto* h = db2sql::Holder(this, 1); db2sql::AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | NULLS LAST
        { auto* h = db2sql::Holder(this, 2); db2sql::AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;

fetch_first
    : FETCH FIRST INTEGER_LIT ROW ONLY
        { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | FETCH FIRST INTEGER_LIT ROWS ONLY
        { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

optimize_for
    : OPTIMIZE FOR INTEGER_LIT ROW      { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | OPTIMIZE FOR INTEGER_LIT ROWS     { $$.node = db2sql::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

isolation
    : WITH identifier                   { $$.node = db2sql::Isolation(this, {$1.token, $2.token}); }
    | WITH identifier USE AND KEEP lock_kind LOCKS
        { $$.node = db2sql::Isolation(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

lock_kind
    : SHARE { $$ = $1; } | UPDATE { $$ = $1; } | EXCLUSIVE { $$ = $1; }
    ;

opt_for_clause
    : for_clause                        { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

// ForUpdateKind: 1 FOR UPDATE OF, 2 FOR READ ONLY / FOR FETCH ONLY.
for_clause
    : FOR UPDATE OF update_of_list wait_clause
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 1; f->OfColumns = $4.list;
          f->WaitNode = $5.auxnode; db2sql::AddTokens(f, {$1.token, $2.token, $3.token}); $$.node = f; }
    | FOR READ ONLY
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 2;
          db2sql::AddTokens(f, {$1.token, $2.token, $3.token}); $$.node = f; }
    | FOR FETCH ONLY
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 2;
          db2sql::AddTokens(f, {$1.token, $2.token, $3.token}); $$.node = f; }
    ;

update_of_list
    : qualified_name                    { $$.list = NewList($1.attr, false); }
    | update_of_list ',' qualified_name { $$.list = db2sql::Append(this, $1.list, $3.attr, $2.token); }
    ;

// Text1 the WAIT keyword as written, Int1 the seconds (0 when they do not convert).
wait_clause
    : WAIT INTEGER_LIT
        { auto* h = db2sql::Holder(this, db2sql::DecimalOrZero($2.token)); h->SetText1($1.token->GetAsText());
          db2sql::AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | %empty                            { $$.auxnode = nullptr; }
    ;

// ---- VALUES ----

values
    : VALUES values_rows                { $$.node = db2sql::Values(this, $1.token, NodeList($2), nullptr, nullptr); }
    | VALUES values_rows INTO name_list { $$.node = db2sql::Values(this, $1.token, NodeList($2), $3.token, $4.list); }
    ;

// Each row an item expression or a parenthesised list of two or more; one
// row in node (list nil): an INSERT holds it without a list.
values_rows
    : item_expr                         { $$.list = nullptr; $$.node = $1.node; }
    | '(' row_list ')'                  { $$.list = nullptr; $$.node = db2sql::Paren(this, $2.list, $1.token, $3.token); }
    | values_rows ',' item_expr         { $$.list = db2sql::Append(this, NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    | values_rows ',' '(' row_list ')'
        { $$.list = db2sql::Append(this, NodeList($1), db2sql::Paren(this, $4.list, $3.token, $5.token), $2.token);
          $$.node = nullptr; }
    ;

// ---- Table references ----

table_ref
    : qualified_name                    { $$.node = db2sql::TableRef(this, $1.attr, nullptr, nullptr); }
    | qualified_name table_sample       { $$.node = db2sql::TableRef(this, $1.attr, nullptr, $2.node); }
    | qualified_name table_alias        { $$.node = db2sql::TableRef(this, $1.attr, $2.node, nullptr); }
    | qualified_name table_alias table_sample { $$.node = db2sql::TableRef(this, $1.attr, $2.node, $3.node); }
    | subquery                          { $$.node = db2sql::TableRef(this, $1.node, nullptr, nullptr); }
    | subquery table_alias              { $$.node = db2sql::TableRef(this, $1.node, $2.node, nullptr); }
    | TABLE '(' query_body ')'          { $$.node = db2sql::TableFunction(this, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | TABLE '(' query_body ')' table_alias
        { $$.node = db2sql::TableFunction(this, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | TABLE '(' expr ')'                { $$.node = db2sql::TableFunction(this, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | TABLE '(' expr ')' table_alias
        { $$.node = db2sql::TableFunction(this, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | ONLY '(' qualified_name ')'       { $$.node = db2sql::OnlyTable(this, $1.token, $2.token, $3.attr, $4.token, nullptr); }
    | ONLY '(' qualified_name ')' table_alias
        { $$.node = db2sql::OnlyTable(this, $1.token, $2.token, $3.attr, $4.token, $5.node); }
    | OUTER '(' qualified_name ')'      { $$.node = db2sql::OnlyTable(this, $1.token, $2.token, $3.attr, $4.token, nullptr); }
    | OUTER '(' qualified_name ')' table_alias
        { $$.node = db2sql::OnlyTable(this, $1.token, $2.token, $3.attr, $4.token, $5.node); }
    | data_change_ref                   { $$.node = db2sql::TableRef(this, $1.node, nullptr, nullptr); }
    | data_change_ref table_alias       { $$.node = db2sql::TableRef(this, $1.node, $2.node, nullptr); }
    | joined_table                      { $$ = $1; }
    | '(' joined_table ')' table_alias
        { $$.node = db2sql::Join(this, 10, $2.node, nullptr, nullptr, {$1.token, $3.token}, $4.node); }
    ;

data_change_ref
    : FINAL TABLE '(' insert_stmt ')'   { $$.node = db2sql::DataChange(this, 1, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | NEW TABLE '(' insert_stmt ')'     { $$.node = db2sql::DataChange(this, 1, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | FINAL TABLE '(' update_stmt ')'   { $$.node = db2sql::DataChange(this, 2, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | NEW TABLE '(' update_stmt ')'     { $$.node = db2sql::DataChange(this, 2, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | OLD TABLE '(' update_stmt ')'     { $$.node = db2sql::DataChange(this, 2, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | OLD TABLE '(' delete_stmt ')'     { $$.node = db2sql::DataChange(this, 3, $1.token, $2.token, $3.token, $4.node, $5.token); }
    ;

table_sample
    : TABLESAMPLE BERNOULLI '(' expr ')'
        { $$.node = db2sql::Sample(this, $1.token, $2.token, nullptr, $3.token, $4.node, $5.token, nullptr, nullptr, nullptr, nullptr); }
    | TABLESAMPLE SYSTEM '(' expr ')'
        { $$.node = db2sql::Sample(this, $1.token, nullptr, $2.token, $3.token, $4.node, $5.token, nullptr, nullptr, nullptr, nullptr); }
    | TABLESAMPLE BERNOULLI '(' expr ')' REPEATABLE '(' expr ')'
        { $$.node = db2sql::Sample(this, $1.token, $2.token, nullptr, $3.token, $4.node, $5.token, $6.token, $7.token, $8.node, $9.token); }
    | TABLESAMPLE SYSTEM '(' expr ')' REPEATABLE '(' expr ')'
        { $$.node = db2sql::Sample(this, $1.token, nullptr, $2.token, $3.token, $4.node, $5.token, $6.token, $7.token, $8.node, $9.token); }
    ;

joined_table
    : '(' joined_table ')'
        { $$.node = db2sql::Join(this, 10, $2.node, nullptr, nullptr, {$1.token, $3.token}, nullptr); }
    | table_ref CROSS JOIN table_ref
        { $$.node = db2sql::Join(this, 0, $1.node, $4.node, nullptr, {$2.token, $3.token}, nullptr); }
    | table_ref NATURAL JOIN table_ref
        { $$.node = db2sql::Join(this, 1, $1.node, $4.node, nullptr, {$2.token, $3.token}, nullptr); }
    | table_ref JOIN table_ref join_condition
        { $$.node = db2sql::Join(this, 9, $1.node, $3.node, $4.node, {$2.token}, nullptr); }
    | table_ref join_type opt_outer JOIN table_ref join_condition
        { $$.node = db2sql::KeywordJoin(this, $2.token, $3.token, $1.node, $5.node, $6.node, $4.token); }
    | table_ref INNER JOIN table_ref join_condition
        { $$.node = db2sql::KeywordJoin(this, $2.token, nullptr, $1.node, $4.node, $5.node, $3.token); }
    ;

// FULL, LEFT, RIGHT: each may take OUTER (INNER may not).
join_type
    : FULL                              { $$ = $1; }
    | LEFT                              { $$ = $1; }
    | RIGHT                             { $$ = $1; }
    ;

opt_outer
    : OUTER                             { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

join_condition
    : USING '(' name_list ')'
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = TLz_JoinQual::qkUsing; q->UsingColumns = $3.list;
          db2sql::AddTokens(q, {$1.token, $2.token, $4.token}); $$.node = q; }
    | ON expr
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = TLz_JoinQual::qkOn; q->OnCondition = $2.node;
          db2sql::AddTokens(q, {$1.token}); $$.node = q; }
    ;

// ---- Aliases ----

table_alias
    : AS STRING_LIT                     { $$.node = db2sql::Alias(this, $1.token, $2.token, nullptr); }
    | AS alias_parts                    { $$.node = db2sql::Alias(this, $1.token, nullptr, $2.list, $2.token); }
    | alias_name                        { $$.node = db2sql::Alias(this, nullptr, $1.token, nullptr); }
    | STRING_LIT                        { $$.node = db2sql::Alias(this, nullptr, $1.token, nullptr); }
    | AS STRING_LIT '(' name_list ')'
        { $$.node = db2sql::AliasColumns(db2sql::Alias(this, $1.token, $2.token, nullptr), $3.token, $4.list, $5.token); }
    | AS alias_parts '(' name_list ')'
        { $$.node = db2sql::AliasColumns(db2sql::Alias(this, $1.token, nullptr, $2.list, $2.token), $3.token, $4.list, $5.token); }
    | alias_name '(' name_list ')'
        { $$.node = db2sql::AliasColumns(db2sql::Alias(this, nullptr, $1.token, nullptr), $2.token, $3.list, $4.token); }
    | STRING_LIT '(' name_list ')'
        { $$.node = db2sql::AliasColumns(db2sql::Alias(this, nullptr, $1.token, nullptr), $2.token, $3.list, $4.token); }
    ;

alias_parts
    : name_part                         { $$.list = nullptr; $$.token = $1.token; }
    | alias_parts '.' name_part         { $$.list = db2sql::Append(this, PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;
