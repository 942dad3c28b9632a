// Oracle SQL grammar fragment: queries. WITH lists, query blocks and set
// operators, INTO and BULK COLLECT INTO, hierarchical queries, DISTINCT,
// WHERE, GROUP BY with ROLLUP, CUBE and GROUPING SETS, HAVING, ORDER BY and
// FOR UPDATE.
// Included by lzyaccoraclesql.y: the declarations below join its declarations,
// the rules after the separator line follow its rules, and %expect adds to its count.
//
// Clause holders (TLz_DummyNode) travel in auxnode: Int1 their kind, Node1
// their condition, List1 their list, Text1 a keyword's text; the keywords go
// to their own token list.

%token SELECT WITH AS UNION INTERSECT MINUS ALL DISTINCT ON UNIQUE INTO BULK COLLECT
%token CONNECT BY START NOCYCLE WHERE CURRENT OF GROUP HAVING ROLLUP CUBE GROUPING SETS
%token ORDER USING ASC DESC NULLS FIRST LAST FOR UPDATE READ ONLY NOWAIT WAIT

// The set operators share one level and group to the left: a UNION b
// INTERSECT c is (a UNION b) INTERSECT c.
%left UNION INTERSECT MINUS

// Shift/reduce conflicts, resolved by shifting: ROLLUP and CUBE are also
// names (of columns and functions); before '(' in a GROUP BY item they start
// their own clause, not a call of a function so named: 2.
%expect 2

// The slots the nonterminals of this file deliver.
%type <node> select_stmt with_or_select_stmt with_select_stmt select_with_parens select_no_parens
%type <node> select_clause simple_select common_table_expr opt_distinct hierarchical_query_clause
%type <node> sortby_list select_head group_by_item rollup_cube_clause grouping_sets_clause grouping_set
%type <node> sortby opt_for_update_clause for_update_clause where_clause
%type <auxnode> into_clause where_clause sort_clause opt_nulls_order opt_wait
%type <list> cte_list name_list group_by_list grouping_set_list sortby_list update_of_list
%type <token> opt_all opt_nocycle opt_asc_desc where_clause
%%

// ---- WITH ----

// The query of CREATE VIEW.
with_or_select_stmt
    : with_select_stmt          { $$ = $1; }
    | select_stmt               { $$ = $1; }
    ;

with_select_stmt
    : WITH cte_list select_stmt
        { auto* s = static_cast<TLz_SelectStmt*>($3.node);
          s->EditRare().WithKeyword = $1.token; s->EditRare().CteList = $2.list; $$.node = s; }
    ;

cte_list
    : common_table_expr                     { $$.list = List($1.node); }
    | cte_list ',' common_table_expr        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

common_table_expr
    : column_ref AS select_with_parens
        { auto* c = NewNode<TLz_Common_table_expression>();
          c->CteName = $1.attr; c->CteAsToken = $2.token; c->CteQuery = $3.node; $$.node = c; }
    | column_ref '(' name_list ')' AS select_with_parens
        { auto* c = NewNode<TLz_Common_table_expression>();
          c->CteName = $1.attr; c->CteOpenParen = $2.token; c->CteColumns = $3.list;
          c->CteCloseParen = $4.token; c->CteAsToken = $5.token; c->CteQuery = $6.node; $$.node = c; }
    ;

name_list
    : name                      { $$.list = List($1.token); }
    | name_list ',' name        { $$.list = Append($1.list, $3.token, $2.token); }
    ;

// ---- Query structure ----

select_stmt
    : select_no_parens          { $$.node = $1.operand; }
    | select_with_parens        { $$.node = $1.operand; }
    ;

// The query inside, with one more pair of parentheses counted.
select_with_parens
    : '(' select_no_parens ')'    { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    // WITH READ ONLY or WITH CHECK OPTION of a query in parentheses (the
    // holder of lzyaccoraclesqlddl.y's subquery_restriction).
    | '(' select_no_parens subquery_restriction ')'
        { auto* s = static_cast<TLz_SelectStmt*>(SubqueryParens($2.node, $1.token, $4.token));
          s->EditRare().SubqueryRestriction = $3.auxnode; $$.node = s; }
    | '(' select_with_parens ')'  { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    ;

// ORDER BY and FOR UPDATE after a set operation belong to the whole of it.
select_no_parens
    : simple_select             { $$.node = $1.operand; }
    | select_clause ORDER BY sortby_list opt_for_update_clause
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          grammarbuilders::SetOrderByItems(*this, s, $4.list, $4.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $5.node, nullptr);
          ShiftParens(s); s->OrderByKeywords = {$2.token, $3.token}; $$.node = s; }
    | select_clause for_update_clause
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $2.node, nullptr);
          ShiftParens(s); $$.node = s; }
    ;

select_clause
    : simple_select             { $$.node = $1.operand; }
    | select_with_parens        { $$.node = $1.operand; }
    ;

// GROUP BY and HAVING in either order after the head of a query block; HAVING
// alone is no clause.
simple_select
    : select_head               { $$.node = $1.node; }
    | select_head GROUP BY group_by_list
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, nullptr, nullptr); }
    | select_head GROUP BY group_by_list HAVING expr
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, $5.token, $6.node); }
    | select_head HAVING expr GROUP BY group_by_list
        { $$.node = SetGroupByHaving($1.node, $4.token, $5.token, $6.list, nullptr, $2.token, $3.node); }
    | select_clause UNION opt_all select_clause
        { auto* s = static_cast<TLz_SelectStmt*>(NewSetSelect($3.token != nullptr ? 2 : 1, $2.token, $1.node, $4.node));
          s->EditRare().SetKeyword2 = $3.token; $$.node = s; }
    | select_clause INTERSECT opt_all select_clause
        { auto* s = static_cast<TLz_SelectStmt*>(NewSetSelect(4, $2.token, $1.node, $4.node));
          s->EditRare().SetKeyword2 = $3.token; $$.node = s; }
    | select_clause MINUS opt_all select_clause
        { auto* s = static_cast<TLz_SelectStmt*>(NewSetSelect(3, $2.token, $1.node, $4.node));
          s->EditRare().SetKeyword2 = $3.token; $$.node = s; }
    ;

// A query block up to its hierarchical query clause.
select_head
    : SELECT opt_distinct select_list into_clause from_clause where_clause hierarchical_query_clause
        { auto* s = NewNode<TLz_SelectStmt>();
          s->SelectKeyword = $1.token; AddTokens(s, {$1.token});
          s->DistinctNode = $2.node; s->TargetList = $3.list;
          SetQueryClauses(s, $4.auxnode, $5.token, $5.list, WhereKeywords($6.auxnode, $6.token), $6.node);
          grammarbuilders::SetFromItems(*this, s, $5.list, $5.node);
          s->EditRare().HierarchicalClause = $7.node; $$.node = s; }
    ;

opt_all
    : ALL                       { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

// ---- Select-list modifiers and INTO ----

// Always a node: DistinctType 1 DISTINCT, 2 DISTINCT ON, 3 ALL, 4 UNIQUE, 0 none.
opt_distinct
    : DISTINCT
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 1; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | DISTINCT ON '(' expr_list ')'
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 2; d->st = $1.token;
          d->exprlist = $4.list; AddTokens(d, {$1.token, $2.token, $3.token, $5.token}); $$.node = d; }
    | ALL
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 3; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | UNIQUE
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 4; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | %empty                    { $$.node = NewNode<TLz_SelectDistinct>(); }
    ;

// Int1: 1 INTO, 2 BULK COLLECT INTO; nil without INTO.
into_clause
    : INTO expr_list
        { auto* h = ClauseHolder({$1.token}, nullptr, $2.list); h->Int1 = 1; $$.auxnode = h; }
    | BULK COLLECT INTO expr_list
        { auto* h = ClauseHolder({$1.token, $2.token, $3.token}, nullptr, $4.list); h->Int1 = 2;
          $$.auxnode = h; }
    | %empty                    { $$.auxnode = nullptr; }
    ;

// ---- Hierarchical query ----

hierarchical_query_clause
    : CONNECT BY opt_nocycle expr START WITH expr
        { auto* h = NewNode<TLz_hierarchial_query_clause>();
          TLz_hierarchial_query_clause::SetParts(h, $5.token, $6.token, $1.token, $2.token, $3.token,
                                                 $4.node, $7.node, false);
          $$.node = h; }
    | START WITH expr CONNECT BY opt_nocycle expr
        { auto* h = NewNode<TLz_hierarchial_query_clause>();
          TLz_hierarchial_query_clause::SetParts(h, $1.token, $2.token, $4.token, $5.token, $6.token,
                                                 $7.node, $3.node, true);
          $$.node = h; }
    | CONNECT BY opt_nocycle expr
        { auto* h = NewNode<TLz_hierarchial_query_clause>();
          TLz_hierarchial_query_clause::SetParts(h, nullptr, nullptr, $1.token, $2.token, $3.token,
                                                 $4.node, nullptr, false);
          $$.node = h; }
    | %empty                    { $$.node = nullptr; }
    ;

opt_nocycle
    : NOCYCLE                   { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

// ---- WHERE ----

// WHERE in token, the condition (or the cursor) in node; for WHERE CURRENT
// OF a holder of the three keywords in auxnode (all nil without the clause).
where_clause
    : WHERE expr                { $$.token = $1.token; $$.node = $2.node; $$.auxnode = nullptr; }
    | WHERE CURRENT OF expr
        { $$.auxnode = ClauseHolder({$1.token, $2.token, $3.token}, nullptr, nullptr); $$.token = $1.token;
          $$.node = $4.node; }
    | %empty                    { $$.token = nullptr; $$.node = nullptr; $$.auxnode = nullptr; }
    ;

// ---- GROUP BY and HAVING ----

group_by_list
    : group_by_item                         { $$.list = List($1.node); }
    | group_by_list ',' group_by_item       { $$.list = Append($1.list, $3.node, $2.token); }
    ;

group_by_item
    : expr                      { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; $$.node = g; }
    | rollup_cube_clause        { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; $$.node = g; }
    | grouping_sets_clause      { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; $$.node = g; }
    ;

rollup_cube_clause
    : ROLLUP '(' grouping_set_list ')'
        { $$.node = NewExpression(Expr_Rollup, $1.token, Paren($3.list, $2.token, $4.token), nullptr); }
    | CUBE '(' grouping_set_list ')'
        { $$.node = NewExpression(Expr_Cube, $1.token, Paren($3.list, $2.token, $4.token), nullptr); }
    ;

grouping_sets_clause
    : GROUPING SETS '(' grouping_set_list ')'
        { TLz_Node* e = NewExpression(Expr_GroupingSets, $1.token, Paren($4.list, $3.token, $5.token), nullptr);
          if (auto* x = dynamic_cast<TLzCustomExpression*>(e)) x->EditRare().SecondOpToken = $2.token;
          $$.node = e; }
    ;

grouping_set_list
    : grouping_set                          { $$.list = List($1.node); }
    | grouping_set_list ',' grouping_set    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

grouping_set
    : bound_expr                { $$ = $1; }
    | rollup_cube_clause        { $$ = $1; }
    | '(' expr_list ')'         { $$.node = Paren($2.list, $1.token, $3.token); }
    | '(' ')'                   { $$.node = Paren(nullptr, $1.token, $2.token); }
    ;

// ---- ORDER BY ----

sort_clause
    : ORDER BY sortby_list      { $$.auxnode = ClauseHolder({$1.token, $2.token}, nullptr, NodeList($3)); }
    ;

// One sort item in node (list nil): a query's ORDER BY holds it without a list.
sortby_list
    : sortby                    { $$.list = nullptr; $$.node = $1.node; }
    | sortby_list ',' sortby    { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

sortby
    : expr opt_asc_desc opt_nulls_order
        { auto* s = NewNode<TLz_SortGroupBy>(); s->SortExpr = $1.node; s->SortToken = $2.token;
          auto* nulls = static_cast<TLz_DummyNode*>($3.auxnode);
          s->NullsNode = nulls; s->NullsOrder = nulls != nullptr ? nulls->Int1 : 0; $$.node = s; }
    ;

// USING keeps its keyword only; the operator after it is not kept.
opt_asc_desc
    : USING comparison_operator { $$.token = $1.token; }
    | ASC                       { $$ = $1; }
    | DESC                      { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

// Int1: 1 NULLS FIRST, 2 NULLS LAST; none: no holder.
opt_nulls_order
    : NULLS FIRST               { auto* h = Holder(1); AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | NULLS LAST                { auto* h = Holder(2); AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | %empty                    { $$.auxnode = nullptr; }
    ;

// ---- FOR UPDATE ----

opt_for_update_clause
    : for_update_clause         { $$.node = $1.operand; }
    | %empty                    { $$.node = nullptr; }
    ;

// ForUpdateKind: 1 FOR UPDATE OF, 2 FOR READ ONLY, 3 FOR UPDATE.
for_update_clause
    : FOR UPDATE OF update_of_list opt_wait
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 1; f->OfColumns = $4.list;
          f->WaitNode = $5.auxnode; AddTokens(f, {$1.token, $2.token, $3.token}); $$.node = f; }
    | FOR READ ONLY
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 2;
          AddTokens(f, {$1.token, $2.token, $3.token}); $$.node = f; }
    | FOR UPDATE opt_wait
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 3; f->WaitNode = $3.auxnode;
          AddTokens(f, {$1.token, $2.token}); $$.node = f; }
    ;

update_of_list
    : column_ref                            { $$.list = List($1.attr); }
    | update_of_list ',' column_ref         { $$.list = Append($1.list, $3.attr, $2.token); }
    ;

// Text1 the keyword as written; WAIT n: Int1 the seconds (0 when n does not convert).
opt_wait
    : NOWAIT
        { auto* h = Holder(); h->SetText1($1.token->GetAsText()); AddTokens(h, {$1.token}); $$.auxnode = h; }
    | WAIT integer_literal
        { auto* h = Holder(DecimalOrZero($2.token)); h->SetText1($1.token->GetAsText());
          AddTokens(h, {$1.token, $2.token}); $$.auxnode = h; }
    | %empty                    { $$.auxnode = nullptr; }
    ;
