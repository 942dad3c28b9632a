// MS Access grammar fragment: queries. Set operations, parenthesised
// queries, the query block with DISTINCT, TOP, the select list, INTO, FROM,
// WHERE, GROUP BY and HAVING, ORDER BY; table references and joins.
// Included by lzyaccmsaccesssql.y: the declarations below join its
// declarations, the rules after the separator line follow its rules, and
// %expect adds to its count.
//
// Clause holders (TLz_DummyNode) travel in the dummy slot: List1 their list,
// Node1 their condition, the keywords in their own token list. Every query
// block has its INTO, FROM, WHERE, GROUP BY and HAVING holders, written or not.

%token SELECT UNION ALL DISTINCT DISTINCTROW UNIQUE ON TOP PERCENT AS INTO FROM WHERE
%token GROUP BY HAVING ORDER ASC DESC WITH JOIN INNER LEFT RIGHT OUTER

// UNION groups to the left: a UNION b UNION c is (a UNION b) UNION c.
%left UNION

// Shift/reduce conflicts, resolved by shifting:
// - '(' followed by a query in parentheses: ((SELECT ...)) is a query in
//   parentheses, not a parenthesised operand: 1.
%expect 1

%type <node> sort_list query select_term paren_query select_or_set subselect opt_distinct opt_top
%type <node> select_head select_item table_ref named_table joined_table table_alias select_alias
%type <node> sort_item group_item on_condition where_clause
%type <dummy> into_clause
%type <list> from_clause select_list from_list sort_list group_list alias_names bare_alias_names
%type <token> from_clause where_clause opt_all alias_names bare_alias_names join_type
%type <node> from_clause from_list
%%

// ---- Query structure ----

query
    : select_or_set             { $$.node = $1.operand; }
    | select_term ORDER BY sort_list
                                { $$.node = Ordered(*this, $1.node, $2.token, $3.token, $4.list, $4.node); }
    ;

select_term
    : select_or_set             { $$.node = $1.operand; }
    | paren_query               { $$.node = $1.operand; }
    ;

// The query inside, with one more pair of parentheses counted.
paren_query
    : '(' query ')'             { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    | '(' paren_query ')'       { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    ;

select_or_set
    : subselect                 { $$.node = $1.operand; }
    | select_term UNION opt_all select_term
        { $$.node = Union(*this, $2.token, $3.token, $1.node, $4.node); }
    ;

opt_all
    : ALL                       { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

// GROUP BY and HAVING in either order after the head; HAVING alone is no
// clause.
subselect
    : select_head               { $$.node = $1.node; }
    | select_head GROUP BY group_list
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, nullptr, nullptr); }
    | select_head GROUP BY group_list HAVING expr
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, nullptr, $5.token, $6.node); }
    | select_head HAVING expr GROUP BY group_list
        { $$.node = SetGroupByHaving($1.node, $4.token, $5.token, $6.list, nullptr, $2.token, $3.node); }
    ;

select_head
    : SELECT opt_distinct opt_top select_list into_clause from_clause where_clause
        { TLz_Node* s = Subselect(*this, $1.token, $2.node, $3.node, $4.list, $5.dummy, $6.token, $6.list, $7.token,
                                  $7.node);
          grammarbuilders::SetFromItems(*this, s, $6.list, $6.node); $$.node = s; }
    ;

// Always a node: DistinctType 1 DISTINCT, 3 ALL, 4 UNIQUE, 5 DISTINCTROW, 0 none.
opt_distinct
    : DISTINCT                  { $$.node = Distinct(*this, 1, $1.token, {$1.token}); }
    | DISTINCT ON '(' expr_list ')'
        { $$.node = Distinct(*this, 1, $1.token, {$1.token, $2.token, $3.token, $5.token}); }
    | ALL                       { $$.node = Distinct(*this, 3, $1.token, {$1.token}); }
    | UNIQUE                    { $$.node = Distinct(*this, 4, $1.token, {$1.token}); }
    | DISTINCTROW               { $$.node = Distinct(*this, 5, $1.token, {$1.token}); }
    | %empty                    { $$.node = Distinct(*this, 0, nullptr, {}); }
    ;

opt_top
    : TOP INTEGER_LIT           { $$.node = Top(*this, $1.token, $2.token, nullptr); }
    | TOP INTEGER_LIT PERCENT   { $$.node = Top(*this, $1.token, $2.token, $3.token); }
    | %empty                    { $$.node = nullptr; }
    ;

into_clause
    : INTO expr_list            { $$.dummy = ClauseHolder({$1.token}, nullptr, $2.list); }
    | %empty                    { $$.dummy = nullptr; }
    ;

// FROM in token, its list in list (both nil without the clause).
from_clause
    : FROM from_list            { $$.token = $1.token; $$.list = $2.list; $$.node = $2.node; }
    | %empty                    { $$.token = nullptr; $$.list = nullptr; $$.node = nullptr; }
    ;

// WHERE in token, the condition in node (both nil without the clause).
where_clause
    : WHERE expr                { $$.token = $1.token; $$.node = $2.node; }
    | %empty                    { $$.token = nullptr; $$.node = nullptr; }
    ;

group_list
    : group_item                { $$.list = List($1.node); }
    | group_list ',' group_item { $$.list = Append($1.list, $3.node, $2.token); }
    ;

group_item
    : expr                      { $$.node = GroupItem(*this, $1.node); }
    ;

// One sort item in node (list nil): the query's ORDER BY holds it without a list.
sort_list
    : sort_item                 { $$.list = nullptr; $$.node = $1.node; }
    | sort_list ',' sort_item   { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

sort_item
    : expr                      { $$.node = SortItem(*this, $1.node, nullptr); }
    | expr ASC                  { $$.node = SortItem(*this, $1.node, $2.token); }
    | expr DESC                 { $$.node = SortItem(*this, $1.node, $2.token); }
    ;

// ---- Select list ----

select_list
    : select_item               { $$.list = List($1.node); }
    | select_list ',' select_item
        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

select_item
    : select_expr select_alias  { $$.node = Target(*this, $1.node, $2.node); }
    | select_expr               { $$.node = Target(*this, $1.node, nullptr); }
    | '*'                       { $$.node = Target(*this, NewAttrExpression($1.token), nullptr); }
    ;

// A string alias is marked as an alias; a name alias is marked by the analysis.
select_alias
    : AS STRING_LIT             { $$.node = Alias(*this, $1.token, $2.token, nullptr, true); }
    | STRING_LIT                { $$.node = Alias(*this, nullptr, $1.token, nullptr, true); }
    | AS alias_names            { $$.node = Alias(*this, $1.token, nullptr, $2.list, false, $2.token); }
    | bare_alias_names          { $$.node = Alias(*this, nullptr, nullptr, $1.list, false, $1.token); }
    ;

// Without AS the first part is a name; after AS (and after a '.') more words may stand.
bare_alias_names
    : name_token                { $$.list = nullptr; $$.token = $1.token; }
    | bare_alias_names '.' alias_part
        { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;

alias_names
    : alias_part                { $$.list = nullptr; $$.token = $1.token; }
    | alias_names '.' alias_part
        { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;

// ---- FROM ----

// One table in node (list nil): the query holds it without a list.
from_list
    : table_ref                 { $$.list = nullptr; $$.node = $1.node; }
    | from_list ',' table_ref   { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

table_ref
    : named_table               { $$.node = $1.operand; }
    | paren_query               { $$.node = TableRef(*this, $1.node, nullptr); }
    | paren_query table_alias   { $$.node = TableRef(*this, $1.node, $2.node); }
    | joined_table              { $$.node = $1.operand; }
    | '(' joined_table ')' table_alias
        { $$.node = ParenJoin(*this, $1.token, $2.node, $3.token, $4.node); }
    ;

// A named table, also the table of DELETE.
named_table
    : name                      { $$.node = TableRef(*this, $1.node, nullptr); }
    | name table_alias          { $$.node = TableRef(*this, $1.node, $2.node); }
    | name '(' expr_list ')'
        { $$.node = ArgumentTable(*this, $1.node, nullptr, $2.token, $3.list, $4.token); }
    | name '(' expr_list ')' table_alias
        { $$.node = ArgumentTable(*this, $1.node, $5.node, $2.token, $3.list, $4.token); }
    | name table_alias '(' expr_list ')'
        { $$.node = ArgumentTable(*this, $1.node, $2.node, $3.token, $4.list, $5.token); }
    | name WITH '(' expr_list ')'
        { $$.node = HintTable(*this, $1.node, $2.token, $3.token, $4.list, $5.token); }
    ;

// ---- Joins ----

// Joins group to the left and bind tighter than the ',' of a FROM list; each
// join needs its ON condition.
joined_table
    : '(' joined_table ')'
        { $$.node = ParenJoin(*this, $1.token, $2.node, $3.token, nullptr); }
    | table_ref JOIN table_ref on_condition
        { $$.node = Join(*this, 9, $1.node, $3.node, $4.node, $2.token); }
    | table_ref join_type JOIN table_ref on_condition
        { $$.node = KeywordJoin(*this, $2.token, nullptr, $1.node, $4.node, $5.node, $3.token); }
    | table_ref join_type OUTER JOIN table_ref on_condition
        { $$.node = KeywordJoin(*this, $2.token, $3.token, $1.node, $5.node, $6.node, $4.token); }
    | table_ref INNER JOIN table_ref on_condition
        { $$.node = KeywordJoin(*this, $2.token, nullptr, $1.node, $4.node, $5.node, $3.token); }
    ;

// LEFT and RIGHT: each may take OUTER (INNER may not).
join_type
    : LEFT                      { $$ = $1; }
    | RIGHT                     { $$ = $1; }
    ;

on_condition
    : ON expr                   { $$.node = OnCondition(*this, $1.token, $2.node); }
    ;

// ---- Table aliases ----

// A name or a string without AS is marked as an alias.
table_alias
    : AS STRING_LIT             { $$.node = Alias(*this, $1.token, $2.token, nullptr, false); }
    | AS alias_names            { $$.node = Alias(*this, $1.token, nullptr, $2.list, false, $2.token); }
    | name_token                { $$.node = Alias(*this, nullptr, $1.token, nullptr, true); }
    | STRING_LIT                { $$.node = Alias(*this, nullptr, $1.token, nullptr, true); }
    ;
