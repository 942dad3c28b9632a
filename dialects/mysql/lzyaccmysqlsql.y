// MySQL grammar. Keyword terminals take their token codes from the scanner's
// keyword table; the lexical classes take theirs by name from the headers
// that define them.
//
// Value slots of mysqlYYSType: attr, clause, node, typeName, list, token,
// text. The loop copies no slot before an action: a slot the action does not
// write keeps what the last symbol pushed left there, so every rule states
// what it delivers. Each fragment declares the tokens it names, the slots its
// nonterminals deliver (%type) and its own %expect; a terminal delivers its
// token. The generator checks every $k.slot and $$.slot of an action.
%parser-class TLzParserMySQLSql
%value-type mysqlYYSType
%token-slot token
%operand-slot node
%tables MysqlSqlTables
%keyword-codes lzkeywordsmysql.inc
%token-codes core/lzcodes.h
%token-codes dialects/mysql/lzlexmysql.h
%token-codes dialects/mysql/lzyaccmysqlsql.h

// Names of tokens in error hints, in the order a lookup searches them.
%token-names
    Identifier:IDENT Select Insert Update Delete From Where Group Having Order And Or Not Is
    Null Distinct Any All As ',' By Asc Desc In Like Minus Union intersect CREATE DROP INDEX
    INTO JOIN CASCADE UNIQUE ON REVOKE TABLE TRIGGER VALUES CASE CAST CLOSE COMMIT
    CONSTRAINT CONSTRAINTS CURSOR FUNCTION OVERLAPS PASSWORD TIMESTAMP TRANSACTION TRIM
    TRUNCATE TYPE '(' ')' '[' ']' '.' ':' '-' '/' '*' '+' '=' '>' '<' '@'

%{
#include "dialects/mysql/lzyaccmysqlsql.h"
#include "core/nametables.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/mysqlnodes.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
%}

// Lexical classes of the MySQL scanner.
%token-code DECIMAL_LIT cNumber         // number with a fraction or an exponent
%token-code STRING_LIT cString
%token-code INTEGER_LIT cInteger
%token-code IDENT cIdentifier           // identifier, quoted name, keyword of class 13
%token-code OPERATOR_SEQ cOperator      // a run of operator characters: || && << ...
%token-code CMPOP cComparison           // <= >= <> !=
%token-code ASSIGN_OP cAssign           // :=
%token-code VARIABLE cVariable          // @name, ?
%token-code ABORT_TOKEN cAbortToken     // no scanner rule produces it
// Token codes named in error hints that no keyword of the table carries.
%token CONSTRAINTS 656
%token OVERLAPS 873
%token TRUNCATE 424

%start stmt_list

// The statement grammars, one fragment per family of rules.
%include lzyaccmysqlsqlexpr.y
%include lzyaccmysqlsqlnames.y
%include lzyaccmysqlsqldml.y
%include lzyaccmysqlsqltypes.y
%include lzyaccmysqlsqlddl.y
%include lzyaccmysqlsqlalter.y
%include lzyaccmysqlsqlroutines.y

%token SELECT INSERT UPDATE DELETE FROM WHERE GROUP HAVING ORDER BY AS ASC DESC USING UNION
%token INTERSECT MINUS INTO LIMIT OFFSET FOR LOCK SHARE MODE DISTINCTROW CROSS NATURAL JOIN INNER
%token OUTER FULL LEFT RIGHT ON CREATE DROP INDEX CASCADE UNIQUE REVOKE TABLE TRIGGER VALUES CAST
%token CLOSE COMMIT CONSTRAINT CURSOR FUNCTION PASSWORD TIMESTAMP TRANSACTION TRIM TYPE
%token HIGH_PRIORITY SQL_CALC_FOUND_ROWS SQL_BIG_RESULT STRAIGHT_JOIN USE IGNORE FORCE KEY

// The set operators share one level and group to the left.
%left UNION INTERSECT MINUS
// After a complete CROSS or NATURAL join a following LEFT or RIGHT is shifted:
// a CROSS JOIN b LEFT JOIN c ON x joins b and c first. Before any other join
// keyword the CROSS or NATURAL join is completed: a CROSS JOIN b JOIN c ON x
// joins c to the cross join.
%left JOIN INNER FULL CROSS NATURAL
%left LEFT RIGHT

%expect 0

%type <node> stmt_list top_stmt sql_stmt select_stmt select_with_parens select_no_parens select_clause
%type <node> opt_where_clause simple_select opt_distinct sortby sortby_list opt_limit limit_clause opt_for_update for_update_clause
%type <node> select_head group_by_item opt_alias alias_clause table_ref joined_table join_qual
%type <node> opt_from_clause from_list
%type <node> target_item col_alias opt_select_options index_hint opt_index_hint_for
%type <clause> opt_into_clause sort_clause
%type <list> opt_from_clause target_list sortby_list group_by_list from_list select_option_list index_hint_list index_name_list
%type <token> join_type opt_outer opt_from_clause opt_where_clause opt_set_quantifier opt_asc_desc limit_value select_option index_hint_kind index_or_key
%%
// ---- Start symbol and statements ----

// Only the first statement becomes the result; later ones are parsed too.
stmt_list
    : top_stmt                  { RootNode = $1.node; $$ = $1; }
    | stmt_list ';' top_stmt    { $$ = $1; }
    ;

top_stmt
    : sql_stmt                  { $$ = $1; }
    | create_procedure_stmt     { $$ = $1; }
    | create_function_stmt      { $$ = $1; }
    | create_trigger_stmt       { $$ = $1; }
    | %empty                    { $$.node = nullptr; }
    ;

sql_stmt
    : select_stmt               { $$ = $1; }
    | insert_stmt               { $$ = $1; }
    | update_stmt               { $$ = $1; }
    | delete_stmt               { $$ = $1; }
    | create_table_stmt         { $$ = $1; }
    | create_index_stmt         { $$ = $1; }
    | create_view_stmt          { $$ = $1; }
    | drop_table_stmt           { $$ = $1; }
    | drop_index_stmt           { $$ = $1; }
    | drop_view_stmt            { $$ = $1; }
    | commit_stmt               { $$ = $1; }
    | rollback_stmt             { $$ = $1; }
    | alter_table_stmt          { $$ = $1; }
    | create_database_stmt      { $$ = $1; }
    | raw_stmt                  { $$ = $1; }
    | return_stmt               { $$ = $1; }
    ;

// ---- Query structure ----

select_stmt
    : select_no_parens          { $$.node = $1.operand; }
    | select_with_parens        { $$.node = $1.operand; }
    ;

// The query inside, with one more pair of parentheses counted.
select_with_parens
    : '(' select_no_parens ')'    { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    | '(' select_with_parens ')'  { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    ;

// ORDER BY, LIMIT and FOR UPDATE after a set operation belong to the whole of it.
select_no_parens
    : simple_select             { $$.node = $1.operand; }
    | select_clause ORDER BY sortby_list opt_limit opt_for_update
        { AttachTails($1.node, {$2.token, $3.token}, $4.list, $4.node, $6.node, $5.node, true); $$.node = $1.operand; }
    | select_clause opt_limit for_update_clause
        { AttachTails($1.node, {}, nullptr, nullptr, $3.node, $2.node, false); $$.node = $1.operand; }
    | select_clause limit_clause
        { AttachTails($1.node, {}, nullptr, nullptr, nullptr, $2.node, false); $$.node = $1.operand; }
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
    | select_clause UNION opt_set_quantifier select_clause
        { $$.node = SetOperation($3.token != nullptr && $3.token->TokenCode == mysql::kwALL ? 2 : 1, $2.token, $3.token,
                                 $1.node, $4.node); }
    | select_clause INTERSECT opt_set_quantifier select_clause
        { $$.node = SetOperation(4, $2.token, $3.token, $1.node, $4.node); }
    | select_clause MINUS opt_set_quantifier select_clause
        { $$.node = SetOperation(3, $2.token, $3.token, $1.node, $4.node); }
    ;

// A query block up to WHERE.
select_head
    : SELECT opt_distinct opt_select_options target_list opt_into_clause opt_from_clause opt_where_clause
        { TLz_Node* s = QueryBlock($1.token, $2.node, $3.node, $4.list, $5.clause, $6.token, $6.list, $7.token,
                                   $7.node);
          grammarbuilders::SetFromItems(*this, s, $6.list, $6.node); $$.node = s; }
    ;

opt_set_quantifier
    : ALL                       { $$ = $1; }
    | DISTINCT                  { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

// Always a node: kind 1 DISTINCT or DISTINCTROW, 3 ALL, 0 none.
opt_distinct
    : DISTINCT
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 1; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | ALL
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 3; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | DISTINCTROW
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 1; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | %empty                    { $$.node = NewNode<TLz_SelectDistinct>(); }
    ;

// ---- Select options ----

opt_select_options
    : select_option_list                { auto* h = NewNode<_TMySQLSelectHints>(); h->Options = $1.list; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// Blank-separated option tokens.
select_option_list
    : select_option                     { $$.list = List($1.token); }
    | select_option_list select_option  { $$.list = AppendToList($1.list, $2.token, false); }
    ;

select_option
    : HIGH_PRIORITY { $$ = $1; } | SQL_CALC_FOUND_ROWS { $$ = $1; } | SQL_BIG_RESULT { $$ = $1; }
    | STRAIGHT_JOIN { $$ = $1; }
    ;

// ---- Select list ----

target_list
    : target_item                       { $$.list = List($1.node); }
    | target_list ',' target_item       { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// An item expression: no BETWEEN, no comparison with ANY, SOME or ALL, no row
// comparison (a BETWEEN 1 AND 2 reads BETWEEN as the alias of a).
target_item
    : group_expr col_alias              { $$.node = Target($1.node, $2.node); }
    | group_expr                        { $$.node = Target($1.node, nullptr); }
    | '*'                               { $$.node = Target(NewAttrExpression($1.token), nullptr); }
    ;

// A quoted alias needs AS.
col_alias
    : AS string_const                   { $$.node = Alias($1.token, $2.token, nullptr); }
    | AS dotted_name                    { $$.node = Alias($1.token, nullptr, $2.list, $2.token); }
    | dotted_name                       { $$.node = Alias(nullptr, nullptr, $1.list, $1.token); }
    ;

// ---- INTO, FROM, WHERE ----

// The INTO holder keeps its list in List1 (nil without INTO). The query gives
// a client every clause's holder, an empty one for a clause not written, when
// first read (TLz_SelectStmt::IntoClause ... HavingClause).
opt_into_clause
    : INTO expr_list            { auto* h = ClauseHolder({$1.token}, nullptr, $2.list); h->Int1 = 1; $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

// FROM in token, its list in list, or its one table in node with a nil list
// (all nil without the clause).
opt_from_clause
    : FROM from_list            { $$.token = $1.token; $$.list = $2.list; $$.node = $2.node; }
    | %empty                    { $$.token = nullptr; $$.list = nullptr; $$.node = nullptr; }
    ;

// WHERE in token, the condition in node (both nil without the clause).
opt_where_clause
    : WHERE expr                { $$.token = $1.token; $$.node = $2.node; }
    | %empty                    { $$.token = nullptr; $$.node = nullptr; }
    ;

// ---- GROUP BY and HAVING ----

group_by_list
    : group_by_item                     { $$.list = List($1.node); }
    | group_by_list ',' group_by_item   { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// The item expression, its alias and ASC or DESC.
group_by_item
    : group_expr opt_alias
        { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; g->ItemModifier = $2.node; $$.node = g; }
    | group_expr opt_alias ASC
        { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; g->ItemModifier = $2.node;
          g->ItemTrailingToken = $3.token; $$.node = g; }
    | group_expr opt_alias DESC
        { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; g->ItemModifier = $2.node;
          g->ItemTrailingToken = $3.token; $$.node = g; }
    ;

opt_alias
    : alias_clause              { $$ = $1; }
    | %empty                    { $$.node = nullptr; }
    ;

// ---- ORDER BY, LIMIT, FOR UPDATE ----

sort_clause
    : ORDER BY sortby_list      { $$.clause = ClauseHolder({$1.token, $2.token}, nullptr, NodeList($3)); }
    ;

// One sort item in node (list nil): a query's ORDER BY holds it without a list.
sortby_list
    : sortby                    { $$.list = nullptr; $$.node = $1.node; }
    | sortby_list ',' sortby    { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

sortby
    : expr opt_asc_desc
        { auto* s = NewNode<TLz_SortGroupBy>(); s->SortExpr = $1.node; s->SortToken = $2.token; $$.node = s; }
    ;

// USING and its operator: only USING is kept.
opt_asc_desc
    : USING operator_token      { $$ = $1; }
    | ASC                       { $$ = $1; }
    | DESC                      { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

opt_limit
    : limit_clause              { $$ = $1; }
    | %empty                    { $$.node = nullptr; }
    ;

limit_clause
    : LIMIT limit_value
        { auto* l = NewNode<TLz_SelectLimitClause>(); l->LimitKeyword = $1.token; l->RowCount = $2.token; $$.node = l; }
    | LIMIT limit_value ',' limit_value
        { auto* l = NewNode<TLz_SelectLimitClause>(); l->LimitKeyword = $1.token; l->OffsetValue = $2.token;
          l->CommaToken = $3.token; l->RowCount = $4.token; $$.node = l; }
    | LIMIT limit_value OFFSET limit_value
        { auto* l = NewNode<TLz_SelectLimitClause>(); l->LimitKeyword = $1.token; l->RowCount = $2.token;
          l->OffsetKeyword = $3.token; l->OffsetValue = $4.token; $$.node = l; }
    ;

limit_value
    : integer_const             { $$ = $1; }
    | ident                     { $$ = $1; }
    ;

opt_for_update
    : for_update_clause         { $$ = $1; }
    | %empty                    { $$.node = nullptr; }
    ;

for_update_clause
    : FOR UPDATE
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 3;
          AddTokens(f, {$1.token, $2.token}); $$.node = f; }
    | LOCK IN SHARE MODE
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 4;
          AddTokens(f, {$1.token, $2.token, $3.token, $4.token}); $$.node = f; }
    ;

// ---- Table references and joins ----

// One table in node (list nil): the field it goes to holds it without a list.
from_list
    : table_ref                 { $$.list = nullptr; $$.node = $1.node; }
    | from_list ',' table_ref   { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

table_ref
    : qualified_name                    { $$.node = TableRef($1.attr, nullptr, nullptr); }
    | qualified_name index_hint_list    { $$.node = TableRef($1.attr, nullptr, $2.list); }
    | qualified_name alias_clause       { $$.node = TableRef($1.attr, $2.node, nullptr); }
    | qualified_name alias_clause index_hint_list
                                        { $$.node = TableRef($1.attr, $2.node, $3.list); }
    | select_with_parens                { $$.node = TableRef($1.node, nullptr, nullptr); }
    | select_with_parens alias_clause   { $$.node = TableRef($1.node, $2.node, nullptr); }
    | joined_table                      { $$ = $1; }
    | '(' joined_table ')' alias_clause
        { auto* j = Join(10, $2.node, nullptr, nullptr, {$1.token, $3.token});
          j->AliasClause = $4.node; $$.node = j; }
    ;

joined_table
    : '(' joined_table ')'
        { $$.node = Join(10, $2.node, nullptr, nullptr, {$1.token, $3.token}); }
    | table_ref CROSS JOIN table_ref
        { $$.node = Join(0, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    | table_ref NATURAL JOIN table_ref
        { $$.node = Join(1, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    | table_ref JOIN table_ref join_qual
        { $$.node = Join(9, $1.node, $3.node, $4.node, {$2.token}); }
    | table_ref join_type opt_outer JOIN table_ref join_qual
        { $$.node = KeywordJoin($2.token, $3.token, $1.node, $5.node, $6.node, $4.token); }
    | table_ref INNER JOIN table_ref join_qual
        { $$.node = KeywordJoin($2.token, nullptr, $1.node, $4.node, $5.node, $3.token); }
    ;

// FULL, LEFT, RIGHT: each may take OUTER (INNER may not).
join_type
    : FULL                      { $$ = $1; }
    | LEFT                      { $$ = $1; }
    | RIGHT                     { $$ = $1; }
    ;

opt_outer
    : OUTER                     { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

join_qual
    : USING '(' column_name_list ')'
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = TLz_JoinQual::qkUsing; q->UsingColumns = $3.list;
          AddTokens(q, {$1.token, $2.token, $4.token}); $$.node = q; }
    | ON expr
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = TLz_JoinQual::qkOn; q->OnCondition = $2.node;
          AddTokens(q, {$1.token}); $$.node = q; }
    ;

// ---- Index hints ----

// Blank-separated.
index_hint_list
    : index_hint                        { $$.list = List($1.node); }
    | index_hint_list index_hint        { $$.list = AppendToList($1.list, $2.node, false); }
    ;

index_hint
    : index_hint_kind index_or_key opt_index_hint_for '(' index_name_list ')'
        { auto* h = NewNode<_TMySQLIndexHint>(); h->HintKindKeyword = $1.token; h->IndexKeyword = $2.token;
          h->ForClause = static_cast<TLz_DummyNode*>($3.node); h->LeftParenToken = $4.token; h->IndexNames = $5.list;
          h->RightParenToken = $6.token; $$.node = h; }
    ;

index_hint_kind
    : USE { $$ = $1; } | IGNORE { $$ = $1; } | FORCE { $$ = $1; }
    ;

index_or_key
    : INDEX { $$ = $1; } | KEY { $$ = $1; }
    ;

// FOR in Item1, JOIN or ORDER BY or GROUP BY in items 2 and 3.
opt_index_hint_for
    : FOR JOIN                          { $$.node = Words({$1.token, $2.token}); }
    | FOR ORDER BY                      { $$.node = Words({$1.token, $2.token, $3.token}); }
    | FOR GROUP BY                      { $$.node = Words({$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

index_name_list
    : qualified_name                        { $$.list = List($1.attr); }
    | index_name_list ',' qualified_name    { $$.list = Append($1.list, $3.attr, $2.token); }
    ;

// ---- Aliases ----

alias_clause
    : AS string_const           { $$.node = Alias($1.token, $2.token, nullptr); }
    | AS dotted_name            { $$.node = Alias($1.token, nullptr, $2.list, $2.token); }
    | ident                     { $$.node = Alias(nullptr, $1.token, nullptr); }
    | string_const              { $$.node = Alias(nullptr, $1.token, nullptr); }
    ;
