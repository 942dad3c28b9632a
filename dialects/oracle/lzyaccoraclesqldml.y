// Oracle SQL grammar fragment: the FROM clause (table references with their
// PX_GRANULE, partition, sample and flashback clauses, TABLE and ONLY
// collections, sub-queries, joins, aliases) and INSERT, UPDATE and DELETE with
// their RETURNING clause.
// Included by lzyaccoraclesql.y: the declarations below join its declarations,
// the rules after the separator line follow its rules, and %expect adds to its
// count. The node builders of these rules are in oracleclausenodes.*.

%{
#include "dialects/oracle/oracleclausenodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"
%}

%token FROM AS OF SCN TIMESTAMP VERSIONS BETWEEN AND PX_GRANULE PARTITION SUBPARTITION BY SAMPLE BLOCK SEED
%token TABLE ONLY CROSS NATURAL JOIN FULL LEFT RIGHT INNER OUTER USING ON UNION
%token INSERT INTO VALUES UPDATE SET DELETE RETURNING BULK COLLECT

// Joins group to the left: after the right operand of CROSS JOIN or NATURAL
// JOIN the parser reduces before any join keyword, so the next join takes the
// whole join as its left operand (qualified joins need no level: their ON or
// USING condition ends them).
%left CROSS NATURAL JOIN INNER LEFT RIGHT FULL

// Shift/reduce conflicts, resolved by shifting:
// - after INSERT INTO t x the '(' opens the column list of the aliased target
//   (insert_target), not a parenthesised source query (the query then needs
//   no alias before it): 1;
// - SAMPLE after PARTITION ( ... ), SUBPARTITION ( ... ) and their BY forms
//   starts the sample clause, and SEED after SAMPLE [BLOCK] ( ... ) its seed,
//   rather than naming the table's alias (both words are also names): 6.
%expect 7

%type <auxnode> opt_paren_column_ref_list
%type <token> from_clause join_type opt_outer
%type <node> table_ref joined_table join_qual alias_clause flashback_query_clause px_granule_clause
%type <node> partition_sample_clause sample_clause insert_stmt insert_target insert_rest update_stmt
%type <node> update_target set_clause delete_stmt delete_target dml_table_expr returning_clause
%type <list> from_clause from_list dotted_alias_name column_ref_list set_clause_list
%type <token> table_collection_keyword dotted_alias_name
%type <node> from_clause from_list
%%

// ---- FROM ----

// FROM in token, its list in list, or its one table in node with a nil list.
from_clause
    : FROM from_list            { $$.token = $1.token; $$.list = $2.list; $$.node = $2.node; }
    ;

// One table in node (list nil): the query holds it without a list.
from_list
    : table_ref                     { $$.list = nullptr; $$.node = $1.node; }
    | from_list ',' table_ref       { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

// A table name with its clauses in this order: PX_GRANULE, partition and
// sample, alias; a flashback clause takes no alias.
table_ref
    : column_ref
        { $$.node = oradml::NamedTable(*this, $1.attr, nullptr, nullptr, nullptr, nullptr); }
    | column_ref alias_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, nullptr, nullptr, nullptr, $2.node); }
    | column_ref px_granule_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, $2.node, nullptr, nullptr, nullptr); }
    | column_ref px_granule_clause alias_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, $2.node, nullptr, nullptr, $3.node); }
    | column_ref px_granule_clause partition_sample_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, $2.node, $3.node, nullptr, nullptr); }
    | column_ref px_granule_clause partition_sample_clause alias_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, $2.node, $3.node, nullptr, $4.node); }
    | column_ref partition_sample_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, nullptr, $2.node, nullptr, nullptr); }
    | column_ref partition_sample_clause alias_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, nullptr, $2.node, nullptr, $3.node); }
    | column_ref flashback_query_clause
        { $$.node = oradml::NamedTable(*this, $1.attr, nullptr, nullptr, $2.node, nullptr); }
    | select_with_parens            { $$.node = oradml::TableRef(*this, $1.node, nullptr); }
    | select_with_parens alias_clause
        { $$.node = oradml::TableRef(*this, $1.node, $2.node); }
    | joined_table                  { $$.node = $1.operand; }
    | '(' joined_table ')' alias_clause
        { $$.node = oradml::ParenJoin(*this, $1.token, $2.node, $3.token, $4.node); }
    | table_collection_keyword '(' select_no_parens ')'
        { $$.node = oradml::Collection(*this, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | table_collection_keyword '(' select_no_parens ')' alias_clause
        { $$.node = oradml::Collection(*this, $1.token, $2.token, $3.node, $4.token, $5.node); }
    | table_collection_keyword '(' expr ')'
        { $$.node = oradml::Collection(*this, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | table_collection_keyword '(' expr ')' alias_clause
        { $$.node = oradml::Collection(*this, $1.token, $2.token, $3.node, $4.token, $5.node); }
    ;

table_collection_keyword
    : TABLE                         { $$ = $1; }
    | ONLY                          { $$ = $1; }
    ;

flashback_query_clause
    : AS OF SCN expr
        { $$.node = oradml::Flashback(*this, $1.token, $2.token, nullptr, nullptr, $3.token, nullptr, $4.node,
                                      nullptr, nullptr); }
    | AS OF TIMESTAMP expr
        { $$.node = oradml::Flashback(*this, $1.token, $2.token, nullptr, nullptr, nullptr, $3.token, $4.node,
                                      nullptr, nullptr); }
    | VERSIONS BETWEEN SCN expr AND expr
        { $$.node = oradml::Flashback(*this, nullptr, nullptr, $1.token, $2.token, $3.token, nullptr, $4.node,
                                      $5.token, $6.node); }
    | VERSIONS BETWEEN TIMESTAMP expr AND expr
        { $$.node = oradml::Flashback(*this, nullptr, nullptr, $1.token, $2.token, nullptr, $3.token, $4.node,
                                      $5.token, $6.node); }
    ;

px_granule_clause
    : PX_GRANULE '(' expr ',' identifier ',' identifier ')'
        { auto* g = NewNode<TLz_PxGranuleClause>();
          g->PxGranuleToken = $1.token; g->LeftParenToken = $2.token; g->GranuleExpr = $3.node;
          g->FirstCommaToken = $4.token; g->FirstNameToken = $5.token; g->SecondCommaToken = $6.token;
          g->SecondNameToken = $7.token; g->RightParenToken = $8.token; $$.node = g; }
    ;

// A partition part with or without a sample clause after it: the partition
// parts go into the sample clause's node.
partition_sample_clause
    : sample_clause                 { $$ = $1; }
    | PARTITION '(' expr ')'
        { $$.node = oradml::Partition(*this, nullptr, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | PARTITION BY '(' expr ')'
        { $$.node = oradml::Partition(*this, nullptr, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | SUBPARTITION '(' expr ')'
        { $$.node = oradml::Partition(*this, nullptr, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | SUBPARTITION BY '(' expr ')'
        { $$.node = oradml::Partition(*this, nullptr, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | PARTITION '(' expr ')' sample_clause
        { $$.node = oradml::Partition(*this, $5.node, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | PARTITION BY '(' expr ')' sample_clause
        { $$.node = oradml::Partition(*this, $6.node, $1.token, $2.token, $3.token, $4.node, $5.token); }
    | SUBPARTITION '(' expr ')' sample_clause
        { $$.node = oradml::Partition(*this, $5.node, $1.token, nullptr, $2.token, $3.node, $4.token); }
    | SUBPARTITION BY '(' expr ')' sample_clause
        { $$.node = oradml::Partition(*this, $6.node, $1.token, $2.token, $3.token, $4.node, $5.token); }
    ;

sample_clause
    : SAMPLE '(' expr ')'
        { $$.node = oradml::Sample(*this, $1.token, nullptr, $2.token, $3.node, $4.token, nullptr, nullptr,
                                   nullptr, nullptr); }
    | SAMPLE BLOCK '(' expr ')'
        { $$.node = oradml::Sample(*this, $1.token, $2.token, $3.token, $4.node, $5.token, nullptr, nullptr,
                                   nullptr, nullptr); }
    | SAMPLE '(' expr ')' SEED '(' expr ')'
        { $$.node = oradml::Sample(*this, $1.token, nullptr, $2.token, $3.node, $4.token, $5.token, $6.token,
                                   $7.node, $8.token); }
    | SAMPLE BLOCK '(' expr ')' SEED '(' expr ')'
        { $$.node = oradml::Sample(*this, $1.token, $2.token, $3.token, $4.node, $5.token, $6.token, $7.token,
                                   $8.node, $9.token); }
    ;

// ---- Joins ----

// A CROSS or NATURAL join takes no qualification, any other join needs one.
joined_table
    : '(' joined_table ')'
        { $$.node = oradml::ParenJoin(*this, $1.token, $2.node, $3.token, nullptr); }
    | table_ref CROSS JOIN table_ref
        { $$.node = oradml::Join(*this, 0, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    | table_ref NATURAL JOIN table_ref
        { $$.node = oradml::Join(*this, 1, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    | table_ref JOIN table_ref join_qual
        { $$.node = oradml::Join(*this, 9, $1.node, $3.node, $4.node, {$2.token}); }
    | table_ref join_type opt_outer JOIN table_ref join_qual
        { $$.node = oradml::KeywordJoin(*this, $2.token, $3.token, $1.node, $5.node, $6.node, $4.token); }
    | table_ref INNER JOIN table_ref join_qual
        { $$.node = oradml::KeywordJoin(*this, $2.token, nullptr, $1.node, $4.node, $5.node, $3.token); }
    ;

// FULL, LEFT, RIGHT: each may take OUTER (INNER may not).
join_type
    : FULL                          { $$ = $1; }
    | LEFT                          { $$ = $1; }
    | RIGHT                         { $$ = $1; }
    ;

opt_outer
    : OUTER                         { $$ = $1; }
    | %empty                        { $$.token = nullptr; }
    ;

join_qual
    : USING '(' name_list ')'
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = TLz_JoinQual::qkUsing; q->UsingColumns = $3.list;
          AddTokens(q, {$1.token, $2.token, $4.token}); $$.node = q; }
    | ON expr
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = TLz_JoinQual::qkOn; q->OnCondition = $2.node;
          AddTokens(q, {$1.token}); $$.node = q; }
    ;

// ---- Aliases ----

alias_clause
    : AS string_literal             { $$.node = oradml::Alias(*this, $2.token, nullptr, $1.token); }
    | AS dotted_alias_name          { $$.node = oradml::Alias(*this, nullptr, $2.list, $1.token, $2.token); }
    | identifier                    { $$.node = oradml::Alias(*this, $1.token, nullptr, nullptr); }
    | string_literal                { $$.node = oradml::Alias(*this, $1.token, nullptr, nullptr); }
    | AS UNION                      { $$.node = oradml::Alias(*this, $2.token, nullptr, $1.token); }
    ;

dotted_alias_name
    : alias_identifier              { $$.list = nullptr; $$.token = $1.token; }
    | dotted_alias_name '.' alias_identifier
        { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;

// ---- INSERT ----

// A target that is a name alone is the second production's: INSERT INTO t
// VALUES ... and INSERT INTO t ( ... take the name directly, so insert_target
// has no production of a bare name (it would never be reduced).
insert_stmt
    : INSERT INTO insert_target insert_rest returning_clause
        { $$.node = oradml::InsertStmt(*this, $1.token, $2.token, $3.node, $4.node, $5.node); }
    | INSERT INTO column_ref insert_rest returning_clause
        { $$.node = oradml::InsertStmt(*this, $1.token, $2.token, oradml::TableRef(*this, $3.attr, nullptr),
                                       $4.node, $5.node); }
    ;

insert_target
    : column_ref '(' table_func_arg_list ')'
        { auto* r = oradml::TableRef(*this, $1.attr, nullptr);
          r->EditRare().ColumnsOpen = $2.token; r->EditRare().ColumnList = $3.list; r->EditRare().ColumnsClose = $4.token; r->PlainName = 0;
          $$.node = r; }
    | select_with_parens            { $$.node = oradml::TableRef(*this, $1.node, nullptr); }
    | column_ref alias_clause       { $$.node = oradml::TableRef(*this, $1.attr, $2.node); }
    | column_ref alias_clause '(' table_func_arg_list ')'
        { auto* r = oradml::TableRef(*this, $1.attr, $2.node);
          r->EditRare().ColumnsOpen = $3.token; r->EditRare().ColumnList = $4.list; r->EditRare().ColumnsClose = $5.token; r->PlainName = 0;
          $$.node = r; }
    | select_with_parens alias_clause
        { $$.node = oradml::TableRef(*this, $1.node, $2.node); }
    ;

insert_rest
    : VALUES '(' select_list ')'
        { auto* r = NewNode<TLzinsert_rest>(); r->ValuesList = $3.list; AddTokens(r, {$1.token, $2.token, $4.token});
          $$.node = r; }
    | select_stmt
        { auto* r = NewNode<TLzinsert_rest>(); r->SourceQuery = $1.node; $$.node = r; }
    | VALUES func_call
        { auto* r = NewNode<TLzinsert_rest>(); r->ValuesToken = $1.token; r->ValuesFuncCall = $2.node;
          $$.node = r; }
    | VALUES column_ref
        { auto* r = NewNode<TLzinsert_rest>(); r->ValuesToken = $1.token; r->ValuesRecord = $2.attr;
          $$.node = r; }
    ;

column_ref_list
    : column_ref                    { $$.list = List($1.attr); }
    | column_ref_list ',' column_ref
        { $$.list = Append($1.list, $3.attr, $2.token); }
    ;

opt_paren_column_ref_list
    : '(' column_ref_list ')'
        { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token, $3.token}); $$.auxnode = h; }
    | %empty                        { $$.auxnode = Holder(); }
    ;

// ---- UPDATE ----

update_stmt
    : UPDATE update_target SET set_clause_list where_clause returning_clause
        { auto* u = NewNode<TLz_UpdateStmt>(); u->TargetTable = $2.node; u->SetList = $4.list;
          u->WhereKeywords = WhereKeywords($5.auxnode, $5.token); u->WhereCond = $5.node; u->ReturningClause = $6.node;
          AddTokens(u, {$1.token, $3.token}); $$.node = u; }
    ;

update_target
    : dml_table_expr                { $$ = $1; }
    ;

set_clause_list
    : set_clause                    { $$.list = List($1.node); }
    | set_clause_list ',' set_clause
        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

set_clause
    : column_ref '=' expr
        { TLz_Node* e = NewExpression(Expr_Assign, $2.token, HandOnName($1.attr), $3.operand); AddTokens(e, {$2.token});
          $$.node = e; }
    | '(' expr ')' comparison_operator select_with_parens
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.node, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' row_value_list ')' comparison_operator select_with_parens
        { $$.node = NewExpression(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                  NewExpression(Expr_subquery, nullptr, $5.operand, nullptr)); }
    ;

// ---- DELETE ----

delete_stmt
    : DELETE FROM delete_target where_clause returning_clause
        { $$.node = oradml::DeleteStmt(*this, $1.token, $2.token, $3.node, WhereKeywords($4.auxnode, $4.token), $4.node,
                                       $5.node); }
    | DELETE delete_target where_clause returning_clause
        { $$.node = oradml::DeleteStmt(*this, $1.token, nullptr, $2.node, WhereKeywords($3.auxnode, $3.token), $3.node,
                                       $4.node); }
    ;

delete_target
    : dml_table_expr                { $$ = $1; }
    | TABLE '(' select_no_parens ')'
        { $$.node = oradml::Collection(*this, $1.token, $2.token, $3.node, $4.token, nullptr); }
    | TABLE '(' select_no_parens ')' alias_clause
        { $$.node = oradml::Collection(*this, $1.token, $2.token, $3.node, $4.token, $5.node); }
    ;

dml_table_expr
    : column_ref                    { $$.node = oradml::TableRef(*this, $1.attr, nullptr); }
    | column_ref alias_clause       { $$.node = oradml::TableRef(*this, $1.attr, $2.node); }
    | column_ref '(' expr_list ')'
        { auto* r = oradml::TableRef(*this, $1.attr, nullptr); r->EditRare().ArgList = $3.list; r->PlainName = 0;
          AddTokens(r, {$2.token, $4.token}); $$.node = r; }
    | column_ref alias_clause '(' expr_list ')'
        { auto* r = oradml::TableRef(*this, $1.attr, $2.node); r->EditRare().ArgList = $4.list; r->PlainName = 0;
          AddTokens(r, {$3.token, $5.token}); $$.node = r; }
    | select_with_parens            { $$.node = oradml::TableRef(*this, $1.node, nullptr); }
    | select_with_parens alias_clause
        { $$.node = oradml::TableRef(*this, $1.node, $2.node); }
    ;

// ---- RETURNING ----

returning_clause
    : RETURNING expr_list INTO expr_list
        { $$.node = oradml::Returning(*this, $1.token, $2.list, nullptr, nullptr, $3.token, $4.list); }
    | RETURNING expr_list BULK COLLECT INTO expr_list
        { $$.node = oradml::Returning(*this, $1.token, $2.list, $3.token, $4.token, $5.token, $6.list); }
    | %empty                        { $$.node = nullptr; }
    ;
