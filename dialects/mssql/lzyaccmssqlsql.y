// SQL Server grammar. Keyword terminals take their token codes from the
// scanner's keyword table (and the @@ variables, as GV_<NAME>, from its
// global-variable table); the lexical classes and the codes of the lexing pass
// take theirs by name from the headers that define them.
//
// Value slots of mssqlYYSType: clause, node, typeNode, list, token, text. Every
// action call first clears node and token of $$ (%action-clears); every rule
// therefore states what it delivers. Each file declares the slots its
// nonterminals deliver (%type); a terminal delivers its token. The generator
// checks every $k.slot and $$.slot of an action against them. Rules whose
// value is a holder (TLz_DummyNode) use its Int1 as the kind, Node1 as the
// first node slot, Attr as the second and List1 as the list slot.
%parser-class TLzParserMssqlSql
%value-type mssqlYYSType
%token-slot token
%operand-slot node
%action-clears node token
%tables MssqlSqlTables
%keyword-codes lzkeywordsmssql.inc
%keyword-codes lzglobalvarsmssql.inc
%token-codes core/lzcodes.h
%token-codes dialects/mssql/mssqlcodes.h
%token-codes dialects/mssql/lzlexmssql.h

// Names of tokens in error hints, in the order a lookup searches them. The
// words of four rows are not SQL Server keywords and keep the codes other
// dialects give them.
%token-names
    Identifier:IDENT Select Insert Update Delete From Where Group Having Order And Or Not Is
    Null Distinct Any All As ',' By Asc Desc In Like Minus Union intersect CREATE DROP INDEX
    INTO JOIN CASCADE UNIQUE ON REVOKE TABLE TRIGGER USER VALUES CASE CAST CLOSE COMMIT
    CONSTRAINT COUNT CURSOR FUNCTION OVERLAPS:949 PACKAGE:479 PASSWORD:844 TIMESTAMP TOP
    TRANSACTION TRIGGERS:925 TRUNCATE TYPE '(' ')' '[' ']' '.' ':' '-' '/' '*' '+' '-' '='
    '>' '<' '@'

// The keywords read as names, by the category the keyword table gives each
// word: the rules below list exactly the words of their category.
%keyword-names name nonreserved_keyword hint_keyword xml_method_name
%keyword-names method_name method_name_keyword
%keyword-names cursor_name cursor_name_keyword
%keyword-names cursor_name type_identifier_keyword
%keyword-names column_name identifier_keyword
%keyword-names type_word type_word_keyword
%keyword-names alias function_keyword alias_keyword

%{
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "core/nametables.h"
#include "dialects/mssql/mssqlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/grammarbuilders.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
%}

// Lexical classes of the SQL Server scanner. NUMBER and INTEGER are keywords
// (type names), so the number literals take the names NUMBER_LIT and INTEGER_LIT.
%token-code NUMBER_LIT cNumber          // number with a fraction or an exponent, hexadecimal number
%token-code STRING cString              // '...' or N'...'
%token-code INTEGER_LIT cInteger
%token-code IDENT cIdentifier           // identifier, bracketed or quoted name, keyword read as a name
%token-code OPERATOR cOperator          // an unsplit run of operator characters
%token-code CMPOP2 cComparison          // <> != >= <= !< !>
%token-code VARIABLE cVariable          // @name, and @@name outside the system variables
%token-code LABEL cLabel                // a word directly followed by ':'
%token-code OUTER_JOIN_LEFT cStarEquals   // *=
%token-code OUTER_JOIN_RIGHT cEqualsStar  // =*
%token-code DOUBLE_COLON cDoubleColon   // ::
%token-code BEGIN_SEMICOLON cBeginSemicolon  // ';' directly after BEGIN, BEGIN TRY or BEGIN CATCH
%token-code LOCK_TABLE cLockTable       // LOCK directly followed by TABLE
%token-code TABLE_FOREIGN cForeignKey
%token-code TABLE_CONSTRAINT cConstraintKey
%token-code TABLE_PRIMARY cPrimaryKey
%token-code TABLE_UNIQUE cUniqueKey

// Keywords the grammar names.
%token SELECT FROM WHERE GROUP BY HAVING ORDER ASC DESC DISTINCT ALL TOP PERCENT WITH TIES
%token INTO AS ON USING CURRENT OF UNION EXCEPT INTERSECT MINUS
%token CROSS NATURAL JOIN INNER LEFT RIGHT FULL OUTER APPLY LOOP HASH MERGE REMOTE
%token AND OR NOT LIKE ESCAPE IS NULL IN BETWEEN EXISTS ANY SOME CASE WHEN THEN ELSE END
%token COLLATE CONCAT AT TIME ZONE CAST CONVERT EXTRACT CONTAINS FREETEXT LANGUAGE
%token CONTAINSTABLE FREETEXTTABLE OPENXML OPENROWSET OPENQUERY OPENDATASOURCE
%token OVER PARTITION CURSOR DEFAULT DEFERRABLE ERROR TEXTSIZE INDEX VALUES
%token ROLLUP CUBE GROUPING SETS NULLS FIRST LAST TABLESAMPLE SYSTEM REPEATABLE ROWS
%token PIVOT UNPIVOT OPTION COMPUTE FOR UPDATE READ ONLY BROWSE XML RAW AUTO EXPLICIT PATH
%token BINARY BASE64 TYPE ROOT XMLDATA XMLSCHEMA ELEMENTS XSINIL ABSENT NOWAIT WAIT
%token COUNT MAX MIN SUM AVG STDEV STDEVP VAR VARP
%token FAST FORCE MAXDOP MAXRECURSION ROBUST PLAN KEEP KEEPFIXED EXPAND VIEWS RECOMPILE
%token BULK FORMATFILE SINGLE_BLOB SINGLE_CLOB SINGLE_NCLOB
%token GEOMETRY GEOGRAPHY HIERARCHYID
%token FLOAT DOUBLE PRECISION DECIMAL DEC BIT NUMERIC NUMBER INTEGER INT UNSIGNED
%token SMALLINT TINYINT BIGINT REAL CHAR NCHAR VARCHAR NVARCHAR VARBINARY CHARACTER
%token VARYING NATIONAL TEXT TIMESTAMP LOCAL DATE FORMAT LONG BLOB CLOB NCLOB BFILE
%token YEAR MONTH DAY HOUR MINUTE SECOND
%token EXIST QUERY MODIFY NODES VALUE IDENTITY WORK TRAN TRANSACTION
%token SCROLL INSENSITIVE UNIQUE CASCADE LOB FUNCTION PRIMARY CONSTRAINT
%token VARCHAR2 PRIOR HOLDLOCK

// Keywords read as names.
%token ABSOLUTE ACTION AFTER AGGREGATE APPLICATION ASSEMBLY ASYMMETRIC AUTHORIZATION BITMAP CALLED CATCH CERTIFICATE
%token CLEANUP CLUSTERED COLUMN COMMENT CONNECT CONTRACT CONTROL CONVERSATION COUNTER CREDENTIAL DATABASE DATEADD
%token DATEDIFF DATENAME DATEPART DECODE DEFERRED DESCRIPTION DIALOG DISABLE DISTRIBUTED DYNAMIC ENABLE ENCRYPTION
%token ENDPOINT EXPLAIN EXTERNAL FAST_FORWARD FILE FILESTREAM_ON FILLFACTOR FORWARD_ONLY FULLTEXT GLOBAL GV_CONNECTIONS GV_CPU_BUSY
%token GV_CURSOR_ROWS GV_DATEFIRST GV_DBTS GV_FETCH_STATUS GV_IDENTITY GV_IDLE GV_IO_BUSY GV_LANGID GV_LANGUAGE GV_LOCK_TIMEOUT GV_MAX_CONNECTIONS GV_MAX_PRECISION
%token GV_NESTLEVEL GV_OPTIONS GV_PACKET_ERRORS GV_PACK_RECEIVED GV_PACK_SENT GV_PROCID GV_REMSERVER GV_ROWCOUNT GV_SERVERNAME GV_SERVICENAME GV_SPID GV_TIMETICKS
%token GV_TOTAL_ERRORS GV_TOTAL_READ GV_TOTAL_WRITE GV_TRANCOUNT GV_VERSION IMMEDIATE INCLUDE INPUT INSTEAD INTERVAL KEY KEYSET
%token LIFETIME LOCK LOG LOGIN MARK MASTER MESSAGE MOVE NO NOCHECK NONCLUSTERED OBJECT
%token OFF ONLINE OPTIMISTIC OUT OUTPUT PERSISTED PRIVILEGES PROC QUEUE READONLY READ_ONLY RECEIVE
%token REF RELATED_CONVERSATION RELATED_CONVERSATION_GROUP RELATIVE REPLACE REPLICATION RESTRICT RETURNS ROLE ROUTE RULE SCHEMA
%token SCHEMABINDING SCROLL_LOCKS SERVICE SIGN SIGNATURE SOURCE SPARSE SQL STATIC SYMMETRIC TARGET TEMP
%token TEMPORARY TEXTIMAGE_ON TRIGGER TRY TYPE_WARNING USER VIEW

// Precedence, weakest first. A production takes the level of its last
// terminal unless %prec names another.
//
// Set operators: INTERSECT binds tighter than UNION, EXCEPT and MINUS; all
// group to the left, so a UNION b EXCEPT c is (a UNION b) EXCEPT c and
// a UNION b INTERSECT c is a UNION (b INTERSECT c).
// PIVOT and UNPIVOT after a table are the pivot clause, not an alias: they
// stand below the end of a table reference (TABLE_END), which reduces on them.
// OUTPUT after the target of a data-changing statement likewise starts its
// OUTPUT clause rather than naming an alias.
%nonassoc PIVOT UNPIVOT OUTPUT
%left UNION EXCEPT MINUS
%left INTERSECT
// Joins group to the left: after the right operand of CROSS JOIN, NATURAL JOIN
// or an APPLY the parser reduces before any join keyword, so the next join
// takes the whole join as its left operand (qualified joins need no level:
// their ON or USING condition ends them).
%left CROSS NATURAL JOIN INNER LEFT RIGHT FULL OUTER APPLY LOOP HASH MERGE REMOTE
// Expression operators.
%left OR
%left AND
%right NOT
%right '='
%nonassoc '<' '>'
%nonassoc LIKE
%nonassoc ESCAPE COLLATE CONCAT
%nonassoc BETWEEN
%nonassoc IN
%left POSTFIX_OP
%left CMPOP2 OPERATOR OUTER_JOIN_LEFT OUTER_JOIN_RIGHT
%nonassoc IS
%left '+' '-'
%left '*' '/' '%'
%left '^' '|' '&'
%left AT
%right UNARY
// A name alone before '(' in a FROM list is a table whose alias takes no
// column list: t x ( NOLOCK ) is a hinted table. The alias rule reduces on
// '(' by standing above it; every other rule stands below '(' and shifts it.
%nonassoc TABLE_END
%nonassoc '('
%nonassoc ALIAS_NAME

// Shift/reduce conflicts, all resolved by shifting:
// - a keyword that is also a name before '(' starts its own form (CAST,
//   CONVERT, EXTRACT, CONTAINS, FREETEXT, CONTAINSTABLE, FREETEXTTABLE,
//   OPENXML, OPENROWSET, OPENDATASOURCE, ROLLUP, CUBE): 12;
// - '(' subquery ')' is a subquery in parentheses, not a parenthesised operand: 1;
// - COUNT(*): the '*' is the star argument, not a name: 1;
// - a postfix OPERATOR followed by THEN (a name word) takes it as an operand,
//   in expr and simple_expr, each in two split states: 4;
// - UNION after a select-list comma starts a name (union.x): 1;
// - IDENT '.' in a type list starts a qualified type: 1;
// - AS alias '(' opens the alias's column list: 1.
// IELR tables: the state after an alias name is split by context, so a
// derived table's alias keeps its column list, v (a, b), while after a named
// table t x ( ... ) is a hint list.
%define lr.type ielr

// The statement grammars, one fragment per family of statements.
%include lzyaccmssqldml.y
%include lzyaccmssqlddl.y
%include lzyaccmssqlblocks.y
%include lzyaccmssqltsql.y

%expect 21

// The slots the nonterminals of this file deliver.
%type <node> sql_statement statement statement_opt_semicolon query cte_select_stmt cte subquery
%type <node> query_expr query_term select_core distinct_clause top_clause top_value
%type <node> select_head group_by_rest group_with_option group_item rollup_cube grouping_sets
%type <node> grouping_element sort_item select_item_alias table_ref tablesample_clause
%type <node> repeatable_clause table_hint fulltext_table openxml_table schema_declaration_item
%type <node> openrowset_table bulk_option table_source pivot_clause unpivot_clause joined_table
%type <node> named_table_ref insert_target
%type <node> join_condition table_alias_clause alias_name values_row row_comparison expr type_list
%type <node> type_list_item simple_expr in_list in_value select_item scalar_expr primary_expr
%type <node> method_call extract_spec contains_column_spec case_expr when_clause case_operand
%type <node> function_call over_clause builtin_function_call language_clause function_name
%type <node> object_name opendatasource_call constant table_or_variable query_hint_clause query_hint
%type <node> compute_clause compute_item for_clause_opt for_clause for_xml_mode for_xml_directive
%type <node> for_xml_explicit_directive for_xml_path_directive for_xml_common_directive
%type <node> for_xml_xmldata_directive for_xml_schema_directive for_xml_elements_directive
%type <clause> into_clause where_clause order_by_clause nulls_order
%type <clause> quantifier else_clause
%type <clause> compute_function lock_wait_option
%type <list> from_clause
%type <token> from_clause where_clause
%type <node> from_clause table_source_list sort_item_list values_row_list
%type <node> where_clause
%type <list> cte_list table_source_list group_by_rest group_item_list grouping_element_list sort_item_list
%type <token> dotted_alias
%type <list> dotted_alias name_list name_sequence object_name_list table_hint_list
%type <list> schema_declaration_list bulk_option_list values_row_list multi_expr_list value_list
%type <list> expr_list in_value_list select_item_list when_clause_list name_part_list
%type <list> query_hint_list compute_item_list compute_function_list for_update_column_list
%type <list> for_xml_directive_list for_xml_explicit_directive_list for_xml_path_directive_list
%type <typeNode> type_name type_family spatial_type named_type numeric_type character_type
%type <typeNode> datetime_type long_type lob_type character_type_word
%type <token> set_all_opt sort_order sample_unit xpath_or_variable single_lob_option join_hint
%type <token> join_type outer_opt comparison_operator operator_char extract_field xml_method_name name_part
%type <token> keyword_name_part column_name integer_literal string_literal number_literal identifier
%type <token> cursor_name alias_identifier type_identifier transaction_name method_name
%type <token> identifier_keyword type_identifier_keyword cursor_name_keyword method_name_keyword
%type <token> nonreserved_keyword hint_keyword type_word_keyword function_keyword alias_keyword
%type <token> system_variable compute_function_name
%%
// ---- Start and statement wrapper ----

sql_root
    : sql_statement             { RootNode = $1.node; }
    | sql_statement ';'         { Terminate($1.node, $2.token); RootNode = $1.node; }
    ;

sql_statement
    : statement                 { $$ = $1; }
    ;

// Each statement kind delivers its node; a statement inside a block, a branch
// or a loop is wrapped in a _TMssqlStmt (statement_opt_semicolon), one at the
// top is not.
statement
    : query                     { $$.node = EndStatement($1.node); }
    | cte_select_stmt           { $$.node = EndStatement($1.node); }
    // The region that recovery skipped: at the start of a batch a procedure
    // called without EXECUTE, elsewhere an error statement with a notice.
    | error                     { $$.node = ErrorStatement(); }
    ;

statement_opt_semicolon
    : statement                 { $$.node = WrapStatement($1.node); }
    | statement ';'             { auto* w = WrapStatement($1.node); Terminate(w, $2.token); $$.node = w; }
    ;

// ---- Queries ----

query
    : query_expr                { $$.node = $1.operand; }
    | subquery                  { $$.node = $1.operand; }
    ;

cte_select_stmt
    : WITH cte_list query       { $$.node = WithCte($3.node, nullptr, $1.token, $2.list); }
    | ';' WITH cte_list query   { $$.node = WithCte($4.node, $1.token, $2.token, $3.list); }
    ;

cte_list
    : cte_list ',' cte          { $$.list = Append($1.list, $3.node, $2.token); }
    | cte                       { $$.list = List($1.node); }
    ;

cte
    : object_name AS subquery
        { auto* c = NewNode<TLz_Common_table_expression>();
          c->CteName = $1.node; c->CteAsToken = $2.token; c->CteQuery = $3.node;
          $$.node = c; }
    | object_name '(' name_list ')' AS subquery
        { auto* c = NewNode<TLz_Common_table_expression>();
          c->CteName = $1.node; c->CteOpenParen = $2.token; c->CteColumns = $3.list;
          c->CteCloseParen = $4.token; c->CteAsToken = $5.token; c->CteQuery = $6.node;
          $$.node = c; }
    ;

// The select node of the query inside, with its parentheses counted.
subquery
    : '(' query_expr ')'        { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    | '(' subquery ')'          { $$.node = SubqueryParens($2.node, $1.token, $3.token); }
    ;

// Tail clauses attach to the select node of the query term; attaching moves
// the outer parenthesis count into the inner one.
query_expr
    : select_core query_hint_clause
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          if ($2.node != s->Rare().OptionClause) s->EditRare().OptionClause = $2.node;
          $$.node = s; }
    | query_term ORDER BY sort_item_list for_clause_opt query_hint_clause
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          grammarbuilders::SetOrderByItems(*this, s, $4.list, $4.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $5.node, nullptr);
          ShiftParens(s); s->OrderByKeywords = {$2.token, $3.token}; if ($6.node != s->Rare().OptionClause) s->EditRare().OptionClause = $6.node; $$.node = s; }
    | query_term ORDER BY sort_item_list compute_clause for_clause_opt query_hint_clause
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          grammarbuilders::SetOrderByItems(*this, s, $4.list, $4.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $6.node, nullptr);
          ShiftParens(s); s->OrderByKeywords = {$2.token, $3.token}; if ($5.node != s->Rare().ComputeClause) s->EditRare().ComputeClause = $5.node;
          if ($7.node != s->Rare().OptionClause) s->EditRare().OptionClause = $7.node; $$.node = s; }
    | query_term compute_clause for_clause_opt query_hint_clause
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $3.node, nullptr);
          if ($2.node != s->Rare().ComputeClause) s->EditRare().ComputeClause = $2.node; ShiftParens(s); s->OrderByKeywords = {};
          if ($4.node != s->Rare().OptionClause) s->EditRare().OptionClause = $4.node; $$.node = s; }
    | query_term for_clause query_hint_clause
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          TLz_SelectStmt::AttachTailClauses(s, nullptr, $2.node, nullptr);
          ShiftParens(s); if ($3.node != s->Rare().OptionClause) s->EditRare().OptionClause = $3.node; $$.node = s; }
    | subquery OPTION '(' query_hint_list ')'
        { auto* s = static_cast<TLz_SelectStmt*>($1.node);
          auto* o = NewNode<TLz_MssqlOptionClause>();
          o->OptionKeyword = $2.token; o->OpenParen = $3.token; o->Hints = $4.list; o->CloseParen = $5.token;
          if (o != s->Rare().OptionClause) s->EditRare().OptionClause = o; ShiftParens(s); $$.node = s; }
    ;

query_term
    : select_core               { $$.node = $1.operand; }
    | subquery                  { $$.node = $1.operand; }
    ;

// GROUP BY and HAVING in either order after the head of a query block; HAVING
// alone is no clause.
select_core
    : select_head               { $$.node = $1.node; }
    | select_head GROUP BY group_by_rest
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, $4.node, nullptr, nullptr); }
    | select_head GROUP BY group_by_rest HAVING expr
        { $$.node = SetGroupByHaving($1.node, $2.token, $3.token, $4.list, $4.node, $5.token, $6.node); }
    | select_head HAVING expr GROUP BY group_by_rest
        { $$.node = SetGroupByHaving($1.node, $4.token, $5.token, $6.list, $6.node, $2.token, $3.node); }
    | query_term UNION set_all_opt query_term
        { $$.node = SetSelect($3.token != nullptr ? 2 : 1, $2.token, $3.token, $1.node, $4.node); }
    | query_term INTERSECT set_all_opt query_term
        { $$.node = SetSelect(4, $2.token, $3.token, $1.node, $4.node); }
    | query_term EXCEPT set_all_opt query_term
        { $$.node = SetSelect(6, $2.token, $3.token, $1.node, $4.node); }
    | query_term MINUS set_all_opt query_term
        { $$.node = SetSelect(3, $2.token, $3.token, $1.node, $4.node); }
    ;

// A query block up to WHERE.
select_head
    : SELECT distinct_clause top_clause select_item_list into_clause from_clause where_clause
        { auto* s = NewNode<TLz_SelectStmt>();
          s->SelectKeyword = $1.token; AddTokens(s, {$1.token});
          s->DistinctNode = $2.node; if ($3.node != s->Rare().TopClause) s->EditRare().TopClause = $3.node; s->TargetList = $4.list;
          grammarbuilders::SetQueryClauses(s, $5.clause, $6.token, $6.list, WhereKeywords($7.clause, $7.token), $7.node);
          grammarbuilders::SetFromItems(*this, s, $6.list, $6.node);
          $$.node = s; }
    ;

set_all_opt
    : ALL                       { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

// A node only when a word is written: the select statement drops one without a word.
distinct_clause
    : DISTINCT
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 1; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | DISTINCT ON '(' expr_list ')'
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 2; d->st = $1.token;
          d->exprlist = $4.list; AddTokens(d, {$1.token, $2.token, $3.token, $5.token}); $$.node = d; }
    | ALL
        { auto* d = NewNode<TLz_SelectDistinct>(); d->DistinctType = 3; d->st = $1.token;
          AddTokens(d, {$1.token}); $$.node = d; }
    | %empty                    { $$.node = nullptr; }
    ;

top_clause
    : TOP top_value
        { auto* t = NewNode<TLzTopClause>(); t->TopToken = $1.token;
          t->AssignTopValue(static_cast<TLz_DummyNode*>($2.node)); $$.node = t; }
    | TOP top_value PERCENT
        { auto* t = NewNode<TLzTopClause>(); t->TopToken = $1.token;
          t->AssignTopValue(static_cast<TLz_DummyNode*>($2.node)); t->PercentToken = $3.token; $$.node = t; }
    | TOP top_value WITH TIES
        { auto* t = NewNode<TLzTopClause>(); t->TopToken = $1.token;
          t->AssignTopValue(static_cast<TLz_DummyNode*>($2.node));
          t->WithToken = $3.token; t->TiesToken = $4.token; $$.node = t; }
    | TOP top_value PERCENT WITH TIES
        { auto* t = NewNode<TLzTopClause>(); t->TopToken = $1.token;
          t->AssignTopValue(static_cast<TLz_DummyNode*>($2.node)); t->PercentToken = $3.token;
          t->WithToken = $4.token; t->TiesToken = $5.token; $$.node = t; }
    | %empty                    { $$.node = nullptr; }
    ;

top_value
    : integer_literal
        { auto* h = Holder(1); h->Node1 = NewConstExpression($1.token, 71); $$.node = h; }
    | '(' expr ')'
        { auto* h = Holder(2); h->Item1 = $1.token; h->SetItem2($3.token); h->Node1 = $2.node; $$.node = h; }
    | '(' query_expr ')'
        { auto* h = Holder(3); h->Item1 = $1.token; h->SetItem2($3.token); h->Node1 = $2.node; $$.node = h; }
    ;

into_clause
    : INTO expr_list            { auto* h = Holder(); h->List1 = $2.list; AddTokens(h, {$1.token}); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

// FROM in token, its list in list, or its one table in node with a nil list
// (all nil without the clause).
from_clause
    : FROM table_source_list    { $$.token = $1.token; $$.list = $2.list; $$.node = $2.node; }
    | %empty                    { $$.token = nullptr; $$.list = nullptr; $$.node = nullptr; }
    ;

// One table in node (list nil): the field it goes to holds it without a list.
table_source_list
    : table_source_list ',' table_source  { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    | table_source                        { $$.list = nullptr; $$.node = $1.node; }
    ;

// WHERE in token, the condition (or the cursor) in node; for WHERE CURRENT
// OF a holder of the three keywords in clause (all nil without the clause).
where_clause
    : WHERE expr                { $$.token = $1.token; $$.node = $2.node; $$.clause = nullptr; }
    | WHERE CURRENT OF expr
        { auto* h = Holder(); AddTokens(h, {$1.token, $2.token, $3.token}); $$.clause = h;
          $$.token = $1.token; $$.node = $4.node; }
    | %empty                    { $$.token = nullptr; $$.node = nullptr; $$.clause = nullptr; }
    ;

// What follows GROUP BY: the list in list, and in node the holder of ALL and
// WITH CUBE | ROLLUP (items 3 to 5; nil without them).
group_by_rest
    : group_item_list           { $$.list = $1.list; $$.node = nullptr; }
    | ALL group_item_list
        { auto* h = Holder(); h->SetItem3($1.token); $$.list = $2.list; $$.node = h; }
    | group_item_list group_with_option
        { auto* h = Holder(); auto* w = static_cast<TLz_DummyNode*>($2.node); h->SetItem4(w->Item1);
          h->SetItem5(w->Item2()); $$.list = $1.list; $$.node = h; }
    | ALL group_item_list group_with_option
        { auto* h = Holder(); h->SetItem3($1.token); auto* w = static_cast<TLz_DummyNode*>($3.node);
          h->SetItem4(w->Item1); h->SetItem5(w->Item2()); $$.list = $2.list; $$.node = h; }
    ;

group_with_option
    : WITH CUBE                 { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.node = h; }
    | WITH ROLLUP               { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); $$.node = h; }
    ;

group_item_list
    : group_item                      { $$.list = List($1.node); }
    | group_item_list ',' group_item  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

group_item
    : expr                      { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; $$.node = g; }
    | rollup_cube               { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; $$.node = g; }
    | grouping_sets             { auto* g = NewNode<TLzGroupByItem>(); g->ItemNode = $1.node; $$.node = g; }
    ;

rollup_cube
    : ROLLUP '(' grouping_element_list ')'
        { $$.node = Expr(Expr_Rollup, $1.token, Paren($3.list, $2.token, $4.token), nullptr); }
    | CUBE '(' grouping_element_list ')'
        { $$.node = Expr(Expr_Cube, $1.token, Paren($3.list, $2.token, $4.token), nullptr); }
    ;

grouping_sets
    : GROUPING SETS '(' grouping_element_list ')'
        { TLz_Node* e = Expr(Expr_GroupingSets, $1.token, Paren($4.list, $3.token, $5.token), nullptr);
          if (auto* x = dynamic_cast<TLzCustomExpression*>(e)) x->EditRare().SecondOpToken = $2.token;
          $$.node = e; }
    ;

grouping_element_list
    : grouping_element                            { $$.list = List($1.node); }
    | grouping_element_list ',' grouping_element  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

grouping_element
    : simple_expr               { $$ = $1; }
    | rollup_cube               { $$ = $1; }
    | '(' multi_expr_list ')'   { $$.node = Paren($2.list, $1.token, $3.token); }
    | '(' ')'                   { $$.node = Paren(nullptr, $1.token, $2.token); }
    ;

order_by_clause
    : ORDER BY sort_item_list
        { auto* h = Holder(); h->List1 = NodeList($3); AddTokens(h, {$1.token, $2.token}); $$.clause = h; }
    ;

// One sort item in node (list nil): a query's ORDER BY holds it without a list.
sort_item_list
    : sort_item                     { $$.list = nullptr; $$.node = $1.node; }
    | sort_item_list ',' sort_item  { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

sort_item
    : expr sort_order nulls_order
        { auto* s = NewNode<TLz_SortGroupBy>(); s->SortExpr = $1.node; s->SortToken = $2.token;
          auto* n = static_cast<TLz_DummyNode*>($3.clause); s->NullsOrder = n != nullptr ? n->Int1 : 0; s->NullsNode = n;
          $$.node = s; }
    ;

sort_order
    : USING comparison_operator { $$.token = $1.token; }
    | ASC                       { $$ = $1; }
    | DESC                      { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

nulls_order
    : NULLS FIRST               { auto* h = Holder(1); AddTokens(h, {$1.token, $2.token}); $$.clause = h; }
    | NULLS LAST                { auto* h = Holder(2); AddTokens(h, {$1.token, $2.token}); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

select_item_alias
    : AS string_literal         { $$.node = Alias($2.token, $1.token); }
    | string_literal            { $$.node = Alias($1.token, nullptr); }
    | AS dotted_alias           { $$.node = DottedAlias($2.list, $1.token, $2.token); }
    | dotted_alias              { $$.node = DottedAlias($1.list, nullptr, $1.token); }
    | AS integer_literal        { $$.node = Alias($2.token, $1.token); }
    | integer_literal           { $$.node = Alias($1.token, nullptr); }
    ;

dotted_alias
    : alias_identifier                   { $$.list = nullptr; $$.token = $1.token; }
    | dotted_alias '.' alias_identifier  { $$.list = Append(PartList($1), $3.token, $2.token); $$.token = nullptr; }
    ;

name_list
    : column_name                   { $$.list = List($1.token); }
    | name_list ',' column_name     { $$.list = Append($1.list, $3.token, $2.token); }
    | VARIABLE                      { $$.list = List($1.token); }
    | name_list ',' VARIABLE        { $$.list = Append($1.list, $3.token, $2.token); }
    ;

name_sequence
    : column_name                   { $$.list = List($1.token); }
    | name_sequence column_name     { $$.list = Append($1.list, $2.token, nullptr); }
    | VARIABLE                      { $$.list = List($1.token); }
    | name_sequence VARIABLE        { $$.list = Append($1.list, $2.token, nullptr); }
    ;

object_name_list
    : object_name                       { $$.list = List($1.node); }
    | object_name_list ',' object_name  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// ---- Table sources and joins ----

table_ref
    : named_table_ref           { $$.node = $1.operand; }
    | named_table_ref tablesample_clause
        { auto* r = static_cast<TLz_TableRef*>($1.node); r->EditRare().SampleClause = $2.node; $$.node = r; }
    | named_table_ref tablesample_clause WITH '(' table_hint_list ')'
        { auto* r = static_cast<TLz_TableRef*>($1.node);
          r->EditRare().SampleClause = $2.node; r->EditRare().TableHints = $5.list; r->HintsWithKeyword = 1;
          AddTokens(r, {$4.token, $6.token, $3.token}); $$.node = r; }
    | named_table_ref WITH '(' table_hint_list ')'
        { auto* r = static_cast<TLz_TableRef*>($1.node);
          r->EditRare().TableHints = $4.list; r->HintsWithKeyword = 1;
          AddTokens(r, {$3.token, $5.token, $2.token}); $$.node = r; }
    | named_table_ref '(' table_hint_list ')'
        { auto* r = static_cast<TLz_TableRef*>($1.node);
          r->EditRare().TableHints = $3.list; r->HintsWithKeyword = 0;
          AddTokens(r, {$2.token, $4.token}); $$.node = r; }
    | fulltext_table                       %prec TABLE_END { $$.node = TableRef($1.node, nullptr); }
    | fulltext_table table_alias_clause     { $$.node = TableRef($1.node, $2.node); }
    | openrowset_table                     %prec TABLE_END { $$.node = TableRef($1.node, nullptr); }
    | openrowset_table table_alias_clause   { $$.node = TableRef($1.node, $2.node); }
    | openxml_table                        %prec TABLE_END { $$.node = TableRef($1.node, nullptr); }
    | openxml_table table_alias_clause      { $$.node = TableRef($1.node, $2.node); }
    | '(' VALUES values_row_list ')' %prec TABLE_END
        { auto* v = NewNode<TLz_TableValueConstructor>(); v->OpenParen = $1.token; v->ValuesKeyword = $2.token;
          v->Rows = NodeList($3); v->CloseParen = $4.token; $$.node = TableRef(v, nullptr); }
    | '(' VALUES values_row_list ')' table_alias_clause
        { auto* v = NewNode<TLz_TableValueConstructor>(); v->OpenParen = $1.token; v->ValuesKeyword = $2.token;
          v->Rows = NodeList($3); v->CloseParen = $4.token; $$.node = TableRef(v, $5.node); }
    ;

tablesample_clause
    : TABLESAMPLE '(' integer_literal sample_unit ')' repeatable_clause
        { auto* t = NewNode<TLz_TableSample>(); t->DbVendor = 0;
          t->SampleKeyword = $1.token; t->OpenParen = $2.token; t->AmountToken = $3.token;
          t->UnitToken = $4.token; t->CloseParen = $5.token;
          if (auto* r = static_cast<TLz_DummyNode*>($6.node)) {
            t->RepeatKeyword = AsSourceToken(r->Item1); t->SeedOpen = AsSourceToken(r->Item2());
            t->SeedToken = AsSourceToken(r->Item3()); t->SeedClose = AsSourceToken(r->Item4());
          }
          $$.node = t; }
    | TABLESAMPLE SYSTEM '(' integer_literal sample_unit ')' repeatable_clause
        { auto* t = NewNode<TLz_TableSample>(); t->DbVendor = 0;
          t->SampleKeyword = $1.token; t->SampleMethod1 = $2.token; t->OpenParen = $3.token;
          t->AmountToken = $4.token; t->UnitToken = $5.token; t->CloseParen = $6.token;
          if (auto* r = static_cast<TLz_DummyNode*>($7.node)) {
            t->RepeatKeyword = AsSourceToken(r->Item1); t->SeedOpen = AsSourceToken(r->Item2());
            t->SeedToken = AsSourceToken(r->Item3()); t->SeedClose = AsSourceToken(r->Item4());
          }
          $$.node = t; }
    ;

sample_unit
    : PERCENT                   { $$ = $1; }
    | ROWS                      { $$ = $1; }
    ;

repeatable_clause
    : REPEATABLE '(' integer_literal ')'
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); h->SetItem4($4.token);
          $$.node = h; }
    | %empty                    { $$.node = nullptr; }
    ;

table_hint_list
    : table_hint                        { $$.list = List($1.node); }
    | table_hint_list ',' table_hint    { $$.list = Append($1.list, $3.node, $2.token); }
    | table_hint_list table_hint        { $$.list = Append($1.list, $2.node, nullptr); }
    ;

table_hint
    : IDENT
        { auto* t = NewNode<_TMssqlTableHintItem>(); t->HintToken = $1.token; $$.node = t; }
    | INDEX '(' expr_list ')'
        { auto* t = NewNode<_TMssqlTableHintItem>(); t->IndexToken = $1.token; t->LParenToken = $2.token;
          t->IndexValues = $3.list; t->RParenToken = $4.token; $$.node = t; }
    | INDEX '=' integer_literal
        { auto* t = NewNode<_TMssqlTableHintItem>(); t->IndexToken = $1.token; t->EqualsToken = $2.token;
          t->IndexName = $3.token; $$.node = t; }
    | INDEX '=' IDENT
        { auto* t = NewNode<_TMssqlTableHintItem>(); t->IndexToken = $1.token; t->EqualsToken = $2.token;
          t->IndexName = $3.token; $$.node = t; }
    | INDEX IDENT
        { auto* t = NewNode<_TMssqlTableHintItem>(); t->IndexToken = $1.token; t->IndexName = $2.token;
          $$.node = t; }
    ;

fulltext_table
    : CONTAINSTABLE '(' object_name ',' contains_column_spec ',' primary_expr ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             nullptr, nullptr, nullptr, nullptr, $8.token); }
    | CONTAINSTABLE '(' object_name ',' contains_column_spec ',' primary_expr ',' language_clause ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             $8.token, $9.node, nullptr, nullptr, $10.token); }
    | CONTAINSTABLE '(' object_name ',' contains_column_spec ',' primary_expr ',' integer_literal ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             nullptr, nullptr, $8.token, $9.token, $10.token); }
    | CONTAINSTABLE '(' object_name ',' contains_column_spec ',' primary_expr ',' language_clause ',' integer_literal ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             $8.token, $9.node, $10.token, $11.token, $12.token); }
    | FREETEXTTABLE '(' object_name ',' contains_column_spec ',' primary_expr ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             nullptr, nullptr, nullptr, nullptr, $8.token); }
    | FREETEXTTABLE '(' object_name ',' contains_column_spec ',' primary_expr ',' language_clause ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             $8.token, $9.node, nullptr, nullptr, $10.token); }
    | FREETEXTTABLE '(' object_name ',' contains_column_spec ',' primary_expr ',' integer_literal ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             nullptr, nullptr, $8.token, $9.token, $10.token); }
    | FREETEXTTABLE '(' object_name ',' contains_column_spec ',' primary_expr ',' language_clause ',' integer_literal ')'
        { $$.node = FullText($1.token, $2.token, $3.node, $4.token, $5.node, $6.token, $7.node,
                             $8.token, $9.node, $10.token, $11.token, $12.token); }
    ;

openxml_table
    : OPENXML '(' VARIABLE ',' xpath_or_variable ')'
        { $$.node = OpenXml($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token); }
    | OPENXML '(' VARIABLE ',' xpath_or_variable ',' integer_literal ')'
        { $$.node = OpenXml($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token); }
    | OPENXML '(' VARIABLE ',' xpath_or_variable ')' WITH '(' schema_declaration_list ')'
        { auto* x = OpenXml($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token);
          x->WithToken = $7.token; x->WithOpen = $8.token; x->Schema = $9.list; x->WithClose = $10.token;
          $$.node = x; }
    | OPENXML '(' VARIABLE ',' xpath_or_variable ')' WITH '(' object_name ')'
        { auto* x = OpenXml($1.token, $2.token, $3.token, $4.token, $5.token, nullptr, nullptr, $6.token);
          x->WithToken = $7.token; x->WithOpen = $8.token; x->TableName = $9.node; x->WithClose = $10.token;
          $$.node = x; }
    | OPENXML '(' VARIABLE ',' xpath_or_variable ',' integer_literal ')' WITH '(' schema_declaration_list ')'
        { auto* x = OpenXml($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token);
          x->WithToken = $9.token; x->WithOpen = $10.token; x->Schema = $11.list; x->WithClose = $12.token;
          $$.node = x; }
    | OPENXML '(' VARIABLE ',' xpath_or_variable ',' VARIABLE ')' WITH '(' schema_declaration_list ')'
        { auto* x = OpenXml($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token);
          x->WithToken = $9.token; x->WithOpen = $10.token; x->Schema = $11.list; x->WithClose = $12.token;
          $$.node = x; }
    | OPENXML '(' VARIABLE ',' xpath_or_variable ',' integer_literal ')' WITH '(' object_name ')'
        { auto* x = OpenXml($1.token, $2.token, $3.token, $4.token, $5.token, $6.token, $7.token, $8.token);
          x->WithToken = $9.token; x->WithOpen = $10.token; x->TableName = $11.node; x->WithClose = $12.token;
          $$.node = x; }
    ;

xpath_or_variable
    : string_literal            { $$ = $1; }
    | VARIABLE                  { $$ = $1; }
    ;

schema_declaration_list
    : schema_declaration_item                              { $$.list = List($1.node); }
    | schema_declaration_list ',' schema_declaration_item  { $$.list = Append($1.list, $3.node, $2.token); }
    ;

schema_declaration_item
    : identifier type_name
        { auto* d = NewNode<_TMssqlSchemaDeclarationItem>(); d->ColumnName = $1.token; d->TypeName = $2.typeNode;
          $$.node = d; }
    | identifier type_name string_literal
        { auto* d = NewNode<_TMssqlSchemaDeclarationItem>(); d->ColumnName = $1.token; d->TypeName = $2.typeNode;
          d->ColumnPattern = $3.token; $$.node = d; }
    ;

openrowset_table
    : OPENROWSET '(' string_literal ',' string_literal ';' string_literal ';' string_literal ',' object_name ')'
        { auto* r = OpenRowSet($1.token, $2.token, $12.token); r->ProviderName = $3.token; r->Comma1 = $4.token;
          r->DataSource = $5.token; r->Semicolon1 = $6.token; r->UserId = $7.token; r->Semicolon2 = $8.token;
          r->Password = $9.token; r->Comma2 = $10.token; r->ObjectName = $11.node;
          $6.token->TokenType = 20; $$.node = r; }
    | OPENROWSET '(' string_literal ',' string_literal ';' string_literal ';' string_literal ',' string_literal ')'
        { auto* r = OpenRowSet($1.token, $2.token, $12.token); r->ProviderName = $3.token; r->Comma1 = $4.token;
          r->DataSource = $5.token; r->Semicolon1 = $6.token; r->UserId = $7.token; r->Semicolon2 = $8.token;
          r->Password = $9.token; r->Comma2 = $10.token; r->QueryString = $11.token;
          $6.token->TokenType = 20; $$.node = r; }
    | OPENROWSET '(' string_literal ',' string_literal ',' object_name ')'
        { auto* r = OpenRowSet($1.token, $2.token, $8.token); r->ProviderName = $3.token; r->Comma1 = $4.token;
          r->ProviderString = $5.token; r->ProviderStringComma = $6.token; r->ObjectName = $7.node; $$.node = r; }
    | OPENROWSET '(' string_literal ',' string_literal ',' string_literal ')'
        { auto* r = OpenRowSet($1.token, $2.token, $8.token); r->ProviderName = $3.token; r->Comma1 = $4.token;
          r->ProviderString = $5.token; r->ProviderStringComma = $6.token; r->QueryString = $7.token; $$.node = r; }
    | OPENROWSET '(' BULK string_literal ',' FORMATFILE '=' string_literal ')'
        { auto* r = OpenRowSet($1.token, $2.token, $9.token); r->BulkToken = $3.token; r->DataFile = $4.token;
          r->DataFileComma = $5.token; r->FormatFileToken = $6.token; r->EqualsToken = $7.token;
          r->FormatFile = $8.token; $$.node = r; }
    | OPENROWSET '(' BULK string_literal ',' FORMATFILE '=' string_literal bulk_option_list ')'
        { auto* r = OpenRowSet($1.token, $2.token, $10.token); r->BulkToken = $3.token; r->DataFile = $4.token;
          r->DataFileComma = $5.token; r->FormatFileToken = $6.token; r->EqualsToken = $7.token;
          r->FormatFile = $8.token; r->BulkOptions = $9.list; $$.node = r; }
    | OPENROWSET '(' BULK string_literal ',' single_lob_option ')'
        { auto* r = OpenRowSet($1.token, $2.token, $7.token); r->BulkToken = $3.token; r->DataFile = $4.token;
          r->DataFileComma = $5.token; r->SingleLobOption = $6.token; $$.node = r; }
    ;

single_lob_option
    : SINGLE_BLOB               { $$ = $1; }
    | SINGLE_CLOB               { $$ = $1; }
    | SINGLE_NCLOB              { $$ = $1; }
    ;

bulk_option_list
    : bulk_option                   { $$.list = List($1.node); }
    | bulk_option_list bulk_option  { $$.list = AppendToList($1.list, $2.node, false); }
    ;

bulk_option
    : ',' identifier '=' string_literal
        { auto* h = Holder(); h->SeparatorToken = $1.token; h->Item1 = $2.token; h->SetItem2($3.token);
          h->SetItem3($4.token); $$.node = h; }
    | ',' identifier '=' integer_literal
        { auto* h = Holder(); h->SeparatorToken = $1.token; h->Item1 = $2.token; h->SetItem2($3.token);
          h->SetItem3($4.token); $$.node = h; }
    ;

table_source
    : table_ref                 { $$.node = $1.operand; }
    | '(' table_ref ')'
        { auto* r = static_cast<TLz_TableRef*>($2.node); r->EditRare().OpenParenToken = $1.token;
          r->EditRare().CloseParenToken = $3.token; $$.node = r; }
    | subquery                  { $$.node = TableRef($1.node, nullptr); }
    | subquery table_alias_clause  { $$.node = TableRef($1.node, $2.node); }
    | joined_table              { $$.node = $1.operand; }
    | '(' joined_table ')' table_alias_clause
        { auto* j = Join(10, $2.node, nullptr, nullptr, {$1.token, $3.token}); j->AliasClause = $4.node;
          $$.node = j; }
    | subquery table_alias_clause PIVOT pivot_clause table_alias_clause
        { auto* r = TableRef($1.node, $2.node); r->EditRare().PivotTable = PivotTable($3.token, $4.node, $5.node);
          $$.node = r; }
    | subquery table_alias_clause UNPIVOT unpivot_clause table_alias_clause
        { auto* r = TableRef($1.node, $2.node); r->EditRare().PivotTable = PivotTable($3.token, $4.node, $5.node);
          $$.node = r; }
    | table_ref PIVOT pivot_clause table_alias_clause
        { auto* r = static_cast<TLz_TableRef*>($1.node); r->EditRare().PivotTable = PivotTable($2.token, $3.node, $4.node);
          $$.node = r; }
    | table_ref UNPIVOT unpivot_clause table_alias_clause
        { auto* r = static_cast<TLz_TableRef*>($1.node); r->EditRare().PivotTable = PivotTable($2.token, $3.node, $4.node);
          $$.node = r; }
    ;

pivot_clause
    : '(' function_call FOR object_name IN '(' name_list ')' ')'
        { auto* p = NewNode<TLz_MssqlPivotClause>(); p->OpenParen = $1.token; p->Aggregate = $2.node;
          p->ForKeyword = $3.token; p->PivotColumn = $4.node; p->InKeyword = $5.token; p->InOpen = $6.token;
          p->InList = $7.list; p->InClose = $8.token; p->CloseParen = $9.token; $$.node = p; }
    ;

unpivot_clause
    : '(' object_name FOR object_name IN '(' name_list ')' ')'
        { auto* p = NewNode<TLz_MssqlPivotClause>(); p->OpenParen = $1.token; p->ValueColumn = $2.node;
          p->ForKeyword = $3.token; p->PivotColumn = $4.node; p->InKeyword = $5.token; p->InOpen = $6.token;
          p->InList = $7.list; p->InClose = $8.token; p->CloseParen = $9.token; $$.node = p; }
    ;

// CROSS JOIN, NATURAL JOIN and the APPLY forms end without a condition; they
// take the join keywords' level (see the precedence list) so that a following
// join keyword reduces them first.
joined_table
    : '(' joined_table ')'      { $$.node = Join(10, $2.node, nullptr, nullptr, {$1.token, $3.token}); }
    | table_source CROSS JOIN table_source      { $$.node = Join(0, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    | table_source NATURAL JOIN table_source    { $$.node = Join(1, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    | table_source JOIN table_source join_condition
        { $$.node = Join(9, $1.node, $3.node, $4.node, {$2.token}); }
    | table_source join_type outer_opt JOIN table_source join_condition
        { $$.node = KeywordJoin($2.token, $3.token, nullptr, $1.node, $5.node, $6.node, $4.token); }
    | table_source INNER JOIN table_source join_condition
        { $$.node = KeywordJoin($2.token, nullptr, nullptr, $1.node, $4.node, $5.node, $3.token); }
    | table_source join_hint JOIN table_source join_condition
        { auto* j = Join(9, $1.node, $4.node, $5.node, {$3.token}); j->JoinHint = $2.token; $$.node = j; }
    | table_source join_type outer_opt join_hint JOIN table_source join_condition
        { $$.node = KeywordJoin($2.token, $3.token, $4.token, $1.node, $6.node, $7.node, $5.token); }
    | table_source INNER join_hint JOIN table_source join_condition
        { $$.node = KeywordJoin($2.token, nullptr, $3.token, $1.node, $5.node, $6.node, $4.token); }
    | table_source CROSS APPLY table_source     { $$.node = Join(11, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    | table_source OUTER APPLY table_source     { $$.node = Join(12, $1.node, $4.node, nullptr, {$2.token, $3.token}); }
    ;

// FULL, LEFT, RIGHT: each may take OUTER (INNER may not).
join_type
    : FULL                      { $$ = $1; }
    | LEFT                      { $$ = $1; }
    | RIGHT                     { $$ = $1; }
    ;

join_hint
    : LOOP                      { $$ = $1; }
    | HASH                      { $$ = $1; }
    | MERGE                     { $$ = $1; }
    | REMOTE                    { $$ = $1; }
    ;

outer_opt
    : OUTER                     { $$ = $1; }
    | %empty                    { $$.token = nullptr; }
    ;

join_condition
    : USING '(' name_list ')'
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = 1; q->UsingColumns = $3.list;
          AddTokens(q, {$1.token, $2.token, $4.token}); $$.node = q; }
    | ON expr
        { auto* q = NewNode<TLz_JoinQual>(); q->QualKind = 2; q->OnCondition = $2.node;
          AddTokens(q, {$1.token}); $$.node = q; }
    ;

table_alias_clause
    : alias_name                { $$.node = $1.operand; }
    | AS dotted_alias '(' name_list ')'
        { auto* a = DottedAlias($2.list, $1.token, $2.token); a->EditRare().OpenParen = $3.token; a->EditRare().Columns = $4.list;
          a->EditRare().CloseParen = $5.token; $$.node = a; }
    | identifier '(' name_list ')'
        { auto* a = Alias($1.token, nullptr); a->EditRare().OpenParen = $2.token; a->EditRare().Columns = $3.list;
          a->EditRare().CloseParen = $4.token; $$.node = a; }
    | identifier '(' INDEX name_list ')'
        { auto* a = Alias($1.token, nullptr); a->EditRare().OpenParen = $2.token; a->EditRare().InnerToken = $3.token;
          a->EditRare().InnerList = $4.list; a->EditRare().CloseParen = $5.token; $$.node = a; }
    ;

alias_name
    : AS string_literal         { $$.node = Alias($2.token, $1.token); }
    | string_literal            { $$.node = Alias($1.token, nullptr); }
    | integer_literal           { $$.node = Alias($1.token, nullptr); }
    | AS integer_literal        { $$.node = Alias($2.token, $1.token); }
    | AS UNION                  { $$.node = Alias($2.token, $1.token); }
    | AS dotted_alias           { $$.node = DottedAlias($2.list, $1.token, $2.token); }
    | identifier %prec ALIAS_NAME  { $$.node = Alias($1.token, nullptr); }
    ;

// ---- Named tables, INSERT targets, VALUES rows ----

// One row in node (list nil): an INSERT holds it without a list.
values_row_list
    : values_row                        { $$.list = nullptr; $$.node = $1.node; }
    | values_row_list ',' values_row    { $$.list = Append(NodeList($1), $3.node, $2.token); $$.node = nullptr; }
    ;

values_row
    : '(' select_item_list ')'
        { auto* r = NewNode<TLz_RowValueExpressionListNode>(); r->RowOpen = $1.token; r->RowValues = $2.list;
          r->RowClose = $3.token; $$.node = r; }
    | '(' query_expr ')'
        { auto* t = NewNode<TLz_ResTarget>(); t->ValueExpr = Expr(Expr_subquery, nullptr, $2.operand, nullptr);
          auto* r = NewNode<TLz_RowValueExpressionListNode>(); r->RowOpen = $1.token; r->RowValues = List(t);
          r->RowClose = $3.token; $$.node = r; }
    ;

// A named table and an INSERT target deliver their table reference: the
// table object (a name, a variable, or a call of a table-valued function or
// OPENQUERY) and its alias clause go straight into it.
named_table_ref
    : table_or_variable %prec TABLE_END
        { $$.node = TableRef($1.node, nullptr); }
    | table_or_variable table_alias_clause
        { $$.node = TableRef($1.node, $2.node); }
    | table_or_variable '(' ')' %prec TABLE_END
        { $$.node = TableRef(Call($1.node, nullptr, $2.token, $3.token), nullptr); }
    | table_or_variable '(' ')' table_alias_clause
        { $$.node = TableRef(Call($1.node, nullptr, $2.token, $3.token), $4.node); }
    | table_or_variable '(' expr_list ')' %prec TABLE_END
        { $$.node = TableRef(Call($1.node, $3.list, $2.token, $4.token), nullptr); }
    | table_or_variable '(' expr_list ')' table_alias_clause
        { $$.node = TableRef(Call($1.node, $3.list, $2.token, $4.token), $5.node); }
    | table_or_variable '(' INDEX expr_list ')'
        { auto* f = Call($1.node, $4.list, $2.token, $5.token); f->ArgPrefixToken = $3.token;
          $$.node = TableRef(f, nullptr); }
    ;

insert_target
    : table_or_variable %prec TABLE_END { $$.node = TableRef($1.node, nullptr); }
    | table_or_variable alias_name      { $$.node = TableRef($1.node, $2.node); }
    | OPENQUERY '(' expr_list ')' %prec TABLE_END
        { $$.node = TableRef(Call(Attr($1.token), $3.list, $2.token, $4.token), nullptr); }
    | OPENQUERY '(' expr_list ')' table_alias_clause
        { $$.node = TableRef(Call(Attr($1.token), $3.list, $2.token, $4.token), $5.node); }
    ;

// ---- Expressions ----

row_comparison
    : '(' multi_expr_list ')' IN in_list
        { $$.node = Expr(Expr_In, $4.token, Paren($2.list, $1.token, $3.token), $5.operand); }
    | '(' multi_expr_list ')' NOT IN in_list
        { $$.node = ExprWithTokens(Expr_NotIn, $4.token, Paren($2.list, $1.token, $3.token), $6.operand,
                                   {$4.token, $5.token}); }
    | '(' multi_expr_list ')' comparison_operator quantifier subquery
        { $$.node = Quantified(Expr(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                    Expr(Expr_subquery, nullptr, $6.operand, nullptr)), $5.clause); }
    | '(' multi_expr_list ')' comparison_operator subquery
        { $$.node = Expr(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                         Expr(Expr_subquery, nullptr, $5.operand, nullptr)); }
    | '(' multi_expr_list ')' comparison_operator '(' multi_expr_list ')'
        { $$.node = Expr(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                         Paren($6.list, $5.token, $7.token)); }
    | '(' multi_expr_list ')' comparison_operator quantifier '(' multi_expr_list ')'
        { $$.node = Quantified(Expr(Expr_Comparison, $4.token, Paren($2.list, $1.token, $3.token),
                                    Paren($7.list, $6.token, $8.token)), $5.clause); }
    ;

multi_expr_list
    : value_list ',' expr       { $$.list = Append($1.list, $3.node, $2.token); }
    ;

value_list
    : value_list ',' expr       { $$.list = Append($1.list, $3.node, $2.token); }
    | expr                      { $$.list = List($1.node); }
    ;

quantifier
    : ANY                       { auto* h = Holder(1); h->Item1 = $1.token; $$.clause = h; }
    | SOME                      { auto* h = Holder(2); h->Item1 = $1.token; $$.clause = h; }
    | ALL                       { auto* h = Holder(3); h->Item1 = $1.token; $$.clause = h; }
    ;

comparison_operator
    : OPERATOR                  { $$ = $1; }
    | operator_char             { $$ = $1; }
    | CMPOP2                    { $$ = $1; }
    ;

operator_char
    : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
    | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
    ;

// Conditions and values with every operator and predicate.
expr
    : primary_expr                      { $$.node = $1.operand; }
    | expr AT TIME ZONE primary_expr
        { $$.node = ExprWithTokens(Expr_AtTimeZone, $2.token, $1.operand, $5.operand, {$2.token, $3.token, $4.token}); }
    // Prefix '+', '-' and '~' bind tighter than every infix operator.
    | '+' expr %prec UNARY              { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' expr %prec UNARY              { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '~' expr %prec UNARY              { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | expr '+' expr                     { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '-' expr                     { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '*' expr                     { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '/' expr                     { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '%' expr                     { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | expr '^' expr                     { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | expr '|' expr                     { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | expr '&' expr                     { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | expr '<' expr                     { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '>' expr                     { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr '=' expr                     { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr CMPOP2 expr                  { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | expr OPERATOR expr                { $$.node = Expr(Expr_OP, $2.token, $1.operand, $3.operand); }
    | expr OUTER_JOIN_LEFT expr         { $$.node = Expr(Expr_Leftjoin, $2.token, $1.operand, $3.operand); }
    | expr OUTER_JOIN_RIGHT expr        { $$.node = Expr(Expr_Rightjoin, $2.token, $1.operand, $3.operand); }
    | OPERATOR expr %prec OPERATOR      { $$.node = Expr(Expr_OP, $1.token, nullptr, $2.operand); }
    // A postfix operator: its own level, below the infix OPERATOR level.
    | expr OPERATOR %prec POSTFIX_OP    { $$.node = Expr(Expr_OP, $2.token, $1.operand, nullptr); }
    | expr AND expr                     { $$.node = Expr(Expr_AND, $2.token, $1.operand, $3.operand); }
    | expr OR expr                      { $$.node = Expr(Expr_OR, $2.token, $1.operand, $3.operand); }
    | NOT expr                          { $$.node = Expr(Expr_NOT, $1.token, nullptr, $2.operand); }
    | expr LIKE expr                    { $$.node = Expr(Expr_Like, $2.token, $1.operand, $3.operand); }
    | expr LIKE expr ESCAPE expr
        { $$.node = Expr(Expr_Like, $2.token, $1.operand, Expr(Expr_Escape, $4.token, $3.operand, $5.operand)); }
    | expr NOT LIKE expr
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr NOT LIKE expr ESCAPE expr
        { $$.node = ExprWithTokens(Expr_NotLike, $2.token, $1.operand, Expr(Expr_Escape, $5.token, $4.operand, $6.operand),
                                   {$2.token, $3.token}); }
    | expr IS NULL
        { $$.node = ExprWithTokens(Expr_IsNull, nullptr, $1.operand, nullptr, {$2.token, $3.token}); }
    | expr IS NOT NULL
        { $$.node = ExprWithTokens(Expr_IsNotNull, nullptr, $1.operand, nullptr, {$2.token, $3.token, $4.token}); }
    // The BETWEEN forms end in the AND of their bounds; they take BETWEEN's level.
    | expr BETWEEN simple_expr AND simple_expr %prec BETWEEN
        { $$.node = Expr(Expr_Between, $2.token, $1.operand, Expr(Expr_BetweenTo, $4.token, $3.operand, $5.operand)); }
    | expr NOT BETWEEN simple_expr AND simple_expr %prec BETWEEN
        { $$.node = ExprWithTokens(Expr_NotBetween, $2.token, $1.operand,
                                   Expr(Expr_BetweenTo, $5.token, $4.operand, $6.operand), {$2.token, $3.token}); }
    | expr IN in_list                   { $$.node = Expr(Expr_In, $2.token, $1.operand, $3.operand); }
    | expr NOT IN in_list
        { $$.node = ExprWithTokens(Expr_NotIn, $2.token, $1.operand, $4.operand, {$2.token, $3.token}); }
    | expr comparison_operator quantifier subquery
        { $$.node = Quantified(Expr(Expr_Comparison, $2.token, $1.operand,
                                    Expr(Expr_subquery, nullptr, $4.operand, nullptr)), $3.clause); }
    | expr comparison_operator quantifier '(' multi_expr_list ')'
        { $$.node = Quantified(Expr(Expr_Comparison, $2.token, $1.operand, Paren($5.list, $4.token, $6.token)),
                               $3.clause); }
    | expr comparison_operator quantifier '(' expr ')'
        { $$.node = Quantified(Expr(Expr_Comparison, $2.token, $1.operand, Paren($5.node, $4.token, $6.token)),
                               $3.clause); }
    | row_comparison                    { $$.node = $1.operand; }
    | expr IS OF '(' type_list ')'      { $$.node = Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS OF TYPE '(' type_list ')' { $$.node = Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS NOT OF '(' type_list ')'  { $$.node = Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr IS NOT OF TYPE '(' type_list ')'  { $$.node = Expr(Expr_NotSupported, $2.token, nullptr, nullptr); }
    | expr COLLATE identifier           { $$.node = Expr(Expr_OP, $2.token, $1.operand, Const($3.token, 302)); }
    | expr CONCAT expr                  { $$.node = Expr(Expr_OP, $2.token, $1.operand, $3.operand); }
    ;

// The type list after IS OF is read and dropped.
type_list
    : type_list_item                    { $$.node = nullptr; }
    | type_list ',' type_list_item      { $$.node = nullptr; }
    ;

type_list_item
    : type_name                         { $$.node = nullptr; }
    | ONLY type_name                    { $$.node = nullptr; }
    | ONLY identifier '.' type_name     { $$.node = nullptr; }
    | identifier '.' type_name          { $$.node = nullptr; }
    ;

// BETWEEN bounds and grouping elements: no AND, OR, NOT or predicates, so the
// AND of BETWEEN ends the first bound.
simple_expr
    : primary_expr                          { $$ = $1; }
    | '+' simple_expr %prec UNARY           { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' simple_expr %prec UNARY           { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '~' simple_expr %prec UNARY           { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | simple_expr '+' simple_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '-' simple_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '*' simple_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '/' simple_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '%' simple_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | simple_expr '^' simple_expr           { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | simple_expr '|' simple_expr           { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | simple_expr '&' simple_expr           { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | simple_expr '<' simple_expr           { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr '>' simple_expr           { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr '=' simple_expr           { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr CMPOP2 simple_expr        { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | simple_expr OPERATOR simple_expr      { $$.node = Expr(Expr_OP, $2.token, $1.operand, $3.operand); }
    | simple_expr OUTER_JOIN_LEFT simple_expr   { $$.node = Expr(Expr_Leftjoin, $2.token, $1.operand, $3.operand); }
    | simple_expr OUTER_JOIN_RIGHT simple_expr  { $$.node = Expr(Expr_Rightjoin, $2.token, $1.operand, $3.operand); }
    | OPERATOR simple_expr %prec OPERATOR   { $$.node = Expr(Expr_OP, $1.token, nullptr, $2.operand); }
    | simple_expr OPERATOR %prec POSTFIX_OP { $$.node = Expr(Expr_OP, $2.token, $1.operand, nullptr); }
    ;

expr_list
    : expr                      { $$.list = List($1.node); }
    | expr_list ',' expr        { $$.list = Append($1.list, $3.node, $2.token); }
    ;

in_list
    : subquery                  { $$.node = Expr(Expr_subquery, nullptr, $1.operand, nullptr); }
    | '(' in_value_list ')'     { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

in_value_list
    : in_value                      { $$.list = List($1.node); }
    | in_value_list ',' in_value    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

in_value
    : expr                      { $$ = $1; }
    | '(' multi_expr_list ')'   { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

select_item_list
    : select_item_list ',' select_item  { $$.list = Append($1.list, $3.node, $2.token); }
    | select_item                       { $$.list = List($1.node); }
    // A trailing comma is accepted and kept in the list's own tokens.
    | select_item_list ','              { AddTokens($1.list, {$2.token}); $$.list = $1.list; }
    ;

select_item
    : scalar_expr select_item_alias
        { auto* t = NewNode<TLz_ResTarget>(); t->AliasClause = $2.node; t->ValueExpr = $1.node; t->HasAs = 1;
          $$.node = t; }
    | scalar_expr
        { auto* t = NewNode<TLz_ResTarget>(); t->ValueExpr = $1.node; $$.node = t; }
    ;

// Select-list values: '=' assigns (SELECT @v = x, SELECT alias = x); no
// boolean operator or predicate.
scalar_expr
    : primary_expr                          { $$.node = $1.operand; }
    | '+' scalar_expr %prec UNARY           { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '-' scalar_expr %prec UNARY           { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | '~' scalar_expr %prec UNARY           { $$.node = Expr(Expr_Unary, $1.token, nullptr, $2.operand); }
    | scalar_expr '+' scalar_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | scalar_expr '-' scalar_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | scalar_expr '*' scalar_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | scalar_expr '/' scalar_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | scalar_expr '%' scalar_expr           { $$.node = Expr(Expr_Arithmetic, $2.token, $1.operand, $3.operand); }
    | scalar_expr '^' scalar_expr           { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | scalar_expr '|' scalar_expr           { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | scalar_expr '&' scalar_expr           { $$.node = Expr(Expr_BitWise, $2.token, $1.operand, $3.operand); }
    | scalar_expr '<' scalar_expr           { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | scalar_expr '>' scalar_expr           { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | scalar_expr '=' scalar_expr           { $$.node = Expr(Expr_Assign, $2.token, $1.operand, $3.operand); }
    | scalar_expr CMPOP2 scalar_expr        { $$.node = Expr(Expr_Comparison, $2.token, $1.operand, $3.operand); }
    | scalar_expr OPERATOR scalar_expr      { $$.node = Expr(Expr_OP, $2.token, $1.operand, $3.operand); }
    | scalar_expr OUTER_JOIN_LEFT scalar_expr   { $$.node = Expr(Expr_OP, $2.token, $1.operand, $3.operand); }
    | OPERATOR scalar_expr %prec OPERATOR   { $$.node = Expr(Expr_OP, $1.token, nullptr, $2.operand); }
    | scalar_expr COLLATE identifier        { $$.node = Expr(Expr_OP, $2.token, $1.operand, Const($3.token, 302)); }
    ;

// ---- Primary expressions, calls and CASE ----

// A name is handed on bare: an operator rule keeps it so in its operand, any
// other rule that reads it gets its name expression.
primary_expr
    : function_name             { $$.node = HandOnName($1.node); }
    | identifier '.' '*'        { $$.node = HandOnName(DottedAttr($1.token, $2.token, $3.token)); }
    | constant                  { $$.node = $1.operand; }
    | function_call             { $$.node = Expr(Expr_FuncCall, nullptr, $1.operand, nullptr); }
    | '(' expr ')'              { $$.node = Paren($2.node, $1.token, $3.token); }
    | CURSOR subquery           { $$.node = ExprWithTokens(Expr_Cursor, $1.token, nullptr, $2.operand, {$1.token}); }
    | case_expr                 { $$.node = $1.operand; }
    | subquery                  { $$.node = Expr(Expr_subquery, nullptr, $1.operand, nullptr); }
    | EXISTS subquery           { $$.node = ExprWithTokens(Expr_Exists, $1.token, nullptr, $2.operand, {$1.token}); }
    | method_call               { $$ = $1; }
    | '(' expr ')' '.' method_name '(' ')'
        { $$.node = MethodCall(nullptr, Paren($2.node, $1.token, $3.token), $4.token, $5.token, $6.token, nullptr,
                               $7.token); }
    | '(' expr ')' '.' method_name '(' expr_list ')'
        { $$.node = MethodCall(nullptr, Paren($2.node, $1.token, $3.token), $4.token, $5.token, $6.token, $7.list,
                               $8.token); }
    ;

method_call
    : function_call '.' method_name '(' ')'
        { $$.node = MethodCall(nullptr, Expr(Expr_FuncCall, nullptr, $1.operand, nullptr), $2.token, $3.token,
                               $4.token, nullptr, $5.token); }
    | function_call '.' method_name '(' expr_list ')'
        { $$.node = MethodCall(nullptr, Expr(Expr_FuncCall, nullptr, $1.operand, nullptr), $2.token, $3.token,
                               $4.token, $5.list, $6.token); }
    | method_call '.' method_name '(' ')'
        { $$.node = MethodCall($1.node, nullptr, $2.token, $3.token, $4.token, nullptr, $5.token); }
    | method_call '.' method_name '(' expr_list ')'
        { $$.node = MethodCall($1.node, nullptr, $2.token, $3.token, $4.token, $5.list, $6.token); }
    ;

extract_spec
    : extract_field FROM expr   { $$.node = Expr(Expr_Other, $2.token, HandOnName(Attr($1.token)), $3.operand); }
    | %empty                    { $$.node = nullptr; }
    ;

extract_field
    : IDENT { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; }
    | HOUR { $$ = $1; } | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | string_literal { $$ = $1; }
    ;

contains_column_spec
    : identifier                { $$.node = NewAttrExpression($1.token); }
    | '*'                       { $$.node = NewAttrExpression($1.token); }
    | identifier '.' identifier { $$.node = Expr(Expr_Attr, nullptr, DottedAttr($1.token, $2.token, $3.token), nullptr); }
    | '(' in_value_list ')'     { $$.node = Paren($2.list, $1.token, $3.token); }
    ;

case_expr
    : CASE case_operand when_clause_list else_clause END
        { auto* c = NewNode<TLzCaseExpression>();
          if ($2.node != nullptr) c->SetConditionExpr($2.node);
          c->WhenThenList = $3.list; c->SetElseClause($4.clause); AddTokens(c, {$1.token, $5.token});
          $$.node = c; }
    ;

when_clause_list
    : when_clause_list when_clause  { $$.list = AppendToList($1.list, $2.node, false); }
    | when_clause                   { $$.list = List($1.node); }
    ;

when_clause
    : WHEN expr THEN expr
        { auto* w = NewNode<TLzCaseWhen>(); w->SetWhenExpr($2.node); w->SetThenExpr($4.node);
          AddTokens(w, {$1.token, $3.token}); $$.node = w; }
    ;

else_clause
    // ELSE also in the holder's own tokens, where the CASE node reads it.
    : ELSE expr
        { auto* h = Holder(); h->Node1 = $2.node; h->Item1 = $1.token; AddTokens(h, {$1.token}); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

case_operand
    : expr                      { $$.node = $1.operand; }
    | %empty                    { $$.node = nullptr; }
    ;

function_call
    : builtin_function_call     { $$ = $1; }
    | function_name '(' ')' over_clause
        { auto* f = Call($1.node, nullptr, $2.token, $3.token); if ($4.node != nullptr) f->EditRare().Trailer = $4.node; $$.node = f; }
    | function_name '(' expr_list ')' over_clause
        { auto* f = Call($1.node, $3.list, $2.token, $4.token); if ($5.node != nullptr) f->EditRare().Trailer = $5.node; $$.node = f; }
    | function_name '(' ALL expr_list ')' over_clause
        { auto* f = Call($1.node, $4.list, $2.token, $5.token); f->agg_all = 1; f->ArgPrefixToken = $3.token;
          if ($6.node != nullptr) f->EditRare().Trailer = $6.node; $$.node = f; }
    | function_name '(' DISTINCT expr_list ')' over_clause
        { auto* f = Call($1.node, $4.list, $2.token, $5.token); f->agg_distinct = 1; f->ArgPrefixToken = $3.token;
          if ($6.node != nullptr) f->EditRare().Trailer = $6.node; $$.node = f; }
    | function_name '(' '*' ')' over_clause
        { auto* f = Call($1.node, nullptr, $2.token, $4.token); f->agg_star = 1; f->ArgPrefixToken = $3.token;
          if ($5.node != nullptr) f->EditRare().Trailer = $5.node; $$.node = f; }
    ;

over_clause
    : OVER '(' ')'
        { auto* a = NewNode<TLz_AnalyticFunction>(); a->OverToken = $1.token; a->OpenParen = $2.token;
          a->CloseParen = $3.token; $$.node = a; }
    | OVER '(' PARTITION BY expr_list ')'
        { auto* a = NewNode<TLz_AnalyticFunction>(); a->OverToken = $1.token; a->OpenParen = $2.token;
          a->PartitionToken = $3.token; a->ByToken = $4.token; a->PartitionList = $5.list;
          a->CloseParen = $6.token; $$.node = a; }
    | OVER '(' PARTITION BY expr_list order_by_clause ')'
        { auto* a = NewNode<TLz_AnalyticFunction>(); a->OverToken = $1.token; a->OpenParen = $2.token;
          a->PartitionToken = $3.token; a->ByToken = $4.token; a->PartitionList = $5.list;
          a->OrderBy = static_cast<TLz_DummyNode*>($6.clause); a->CloseParen = $7.token; $$.node = a; }
    | OVER '(' order_by_clause ')'
        { auto* a = NewNode<TLz_AnalyticFunction>(); a->OverToken = $1.token; a->OpenParen = $2.token;
          a->OrderBy = static_cast<TLz_DummyNode*>($3.clause); a->CloseParen = $4.token; $$.node = a; }
    | %empty                    { $$.node = nullptr; }
    ;

builtin_function_call
    : EXTRACT '(' extract_spec ')'
        { auto* f = KeywordCall($1.token, $2.token, $4.token); f->FuncType = 4;
          if ($3.node != nullptr) f->args = List($3.node);
          $$.node = f; }
    | CAST '(' expr AS type_name ')'
        { auto* f = KeywordCall($1.token, $2.token, $6.token); f->FuncType = 2; f->EditRare().CastExpr = $3.node;
          f->EditRare().functypename = static_cast<TLz_TypeName*>($5.typeNode);
          f->args = List(Expr(Expr_Other, $4.token, $3.operand, Expr(Expr_Typename, nullptr, $5.typeNode, nullptr)));
          $$.node = f; }
    | CONVERT '(' type_name ',' expr ')'
        { $$.node = ConvertCall($1.token, $2.token, $3.typeNode, nullptr, nullptr, $4.token, $5.node, nullptr, nullptr,
                                $6.token); }
    | CONVERT '(' type_name NULL ',' expr ')'
        { $$.node = ConvertCall($1.token, $2.token, $3.typeNode, nullptr, $4.token, $5.token, $6.node, nullptr,
                                nullptr, $7.token); }
    | CONVERT '(' type_name NOT NULL ',' expr ')'
        { $$.node = ConvertCall($1.token, $2.token, $3.typeNode, $4.token, $5.token, $6.token, $7.node, nullptr,
                                nullptr, $8.token); }
    | CONVERT '(' type_name ',' expr ',' expr ')'
        { $$.node = ConvertCall($1.token, $2.token, $3.typeNode, nullptr, nullptr, $4.token, $5.node, $6.token,
                                $7.node, $8.token); }
    | CONVERT '(' type_name NULL ',' expr ',' expr ')'
        { $$.node = ConvertCall($1.token, $2.token, $3.typeNode, nullptr, $4.token, $5.token, $6.node, $7.token,
                                $8.node, $9.token); }
    | CONVERT '(' type_name NOT NULL ',' expr ',' expr ')'
        { $$.node = ConvertCall($1.token, $2.token, $3.typeNode, $4.token, $5.token, $6.token, $7.node, $8.token,
                                $9.node, $10.token); }
    | CONTAINS '(' contains_column_spec ',' primary_expr ')'
        { auto* f = KeywordCall($1.token, $2.token, $6.token); f->EditRare().funcnametoken = nullptr;
          f->args = Append(List($3.node), $5.node, $4.token); $$.node = f; }
    | CONTAINS '(' contains_column_spec ',' primary_expr ',' language_clause ')'
        { auto* f = KeywordCall($1.token, $2.token, $8.token); f->EditRare().funcnametoken = nullptr;
          f->args = Append(Append(List($3.node), $5.node, $4.token), $7.node, $6.token); $$.node = f; }
    | FREETEXT '(' contains_column_spec ',' primary_expr ')'
        { auto* f = KeywordCall($1.token, $2.token, $6.token); f->EditRare().funcnametoken = nullptr;
          f->args = Append(List($3.node), $5.node, $4.token); $$.node = f; }
    | FREETEXT '(' contains_column_spec ',' primary_expr ',' language_clause ')'
        { auto* f = KeywordCall($1.token, $2.token, $8.token); f->EditRare().funcnametoken = nullptr;
          f->args = Append(Append(List($3.node), $5.node, $4.token), $7.node, $6.token); $$.node = f; }
    ;

language_clause
    : LANGUAGE string_literal   { auto* h = Holder(); h->Nodetype = ntDummyTwoTokens; h->Item1 = $1.token; h->SetItem2($2.token); $$.node = h; }
    | LANGUAGE VARIABLE         { auto* h = Holder(); h->Nodetype = ntDummyTwoTokens; h->Item1 = $1.token; h->SetItem2($2.token); $$.node = h; }
    ;

function_name
    : function_keyword          { $$.node = Attr($1.token); }
    | GEOMETRY DOUBLE_COLON identifier
        { $3.token->AddFlags(TSourceToken::tfKeepFunctionCase); $$.node = DottedAttr($1.token, $2.token, $3.token); }
    | GEOGRAPHY DOUBLE_COLON identifier
        { $3.token->AddFlags(TSourceToken::tfKeepFunctionCase); $$.node = DottedAttr($1.token, $2.token, $3.token); }
    | HIERARCHYID DOUBLE_COLON identifier
        { $3.token->AddFlags(TSourceToken::tfKeepFunctionCase); $$.node = DottedAttr($1.token, $2.token, $3.token); }
    | table_or_variable         { $$ = $1; }
    ;

xml_method_name
    : EXIST { $$ = LowerCaseName($1); } | QUERY { $$ = LowerCaseName($1); } | MODIFY { $$ = LowerCaseName($1); }
    | NODES { $$ = LowerCaseName($1); } | VALUE { $$ = LowerCaseName($1); }
    ;

// ---- Type names ----

type_name
    : type_family               { $$ = $1; }
    ;

type_family
    : named_type { $$ = $1; } | numeric_type { $$ = $1; } | character_type { $$ = $1; }
    | datetime_type { $$ = $1; } | long_type { $$ = $1; } | lob_type { $$ = $1; } | spatial_type { $$ = $1; }
    ;

spatial_type
    : GEOMETRY                  { $$.typeNode = Type(106, $1.token); }
    | GEOGRAPHY                 { $$.typeNode = Type(107, $1.token); }
    ;

named_type
    : type_identifier           { $$.typeNode = NamedType($1.token); }
    | type_identifier '(' integer_literal ')'
        { $$.typeNode = Size(Type(2, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | type_identifier '(' MAX ')'
        { $$.typeNode = Size(Type(2, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | type_identifier '(' integer_literal ',' integer_literal ')'
        { $$.typeNode = Size(Type(2, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
    | IDENT '.' type_identifier
        { auto* t = Type(100, $3.token); t->EditRare().TypeNameNode = DottedAttr($1.token, $2.token, $3.token); $$.typeNode = t; }
    ;

numeric_type
    : FLOAT                     { $$.typeNode = Type(3, $1.token); }
    | FLOAT '(' integer_literal ')'
        { $$.typeNode = Size(Type(3, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DOUBLE PRECISION          { auto* t = Type(7, $1.token); t->SetTypeToken2($2.token); $$.typeNode = t; }
    | DECIMAL                   { $$.typeNode = Type(8, $1.token); }
    | DECIMAL '(' integer_literal ')'
        { $$.typeNode = Size(Type(8, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DECIMAL '(' integer_literal ',' integer_literal ')'
        { $$.typeNode = Size(Type(8, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
    | DEC                       { $$.typeNode = Type(9, $1.token); }
    | DEC '(' integer_literal ')'
        { $$.typeNode = Size(Type(9, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | DEC '(' integer_literal ',' integer_literal ')'
        { $$.typeNode = Size(Type(9, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
    | BIT                       { $$.typeNode = Type(21, $1.token); }
    | NUMERIC                   { $$.typeNode = Type(10, $1.token); }
    | NUMERIC '(' integer_literal ')'
        { $$.typeNode = Size(Type(10, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | NUMERIC '(' integer_literal ',' integer_literal ')'
        { $$.typeNode = Size(Type(10, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
    | NUMBER                    { $$.typeNode = Type(11, $1.token); }
    | NUMBER '(' integer_literal ')'
        { $$.typeNode = Size(Type(11, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | NUMBER '(' integer_literal ',' integer_literal ')'
        { $$.typeNode = Size(Type(11, $1.token), $2.token, $3.token, $4.token, $5.token, $6.token); }
    | INTEGER                   { $$.typeNode = Type(13, $1.token); }
    | INT                       { $$.typeNode = Type(39, $1.token); }
    | UNSIGNED INT              { auto* t = Type(39, $2.token); t->EditRare().WordBeforeName = $1.token; $$.typeNode = t; }
    | SMALLINT                  { $$.typeNode = Type(40, $1.token); }
    | UNSIGNED SMALLINT         { auto* t = Type(40, $2.token); t->EditRare().WordBeforeName = $1.token; $$.typeNode = t; }
    | TINYINT                   { $$.typeNode = Type(42, $1.token); }
    | UNSIGNED TINYINT          { auto* t = Type(42, $2.token); t->EditRare().WordBeforeName = $1.token; $$.typeNode = t; }
    | BIGINT                    { $$.typeNode = Type(44, $1.token); }
    | UNSIGNED BIGINT           { auto* t = Type(44, $2.token); t->EditRare().WordBeforeName = $1.token; $$.typeNode = t; }
    | REAL                      { $$.typeNode = Type(41, $1.token); }
    ;

character_type
    : character_type_word '(' integer_literal ')'
        { $$.typeNode = Size(static_cast<TLz_TypeName*>($1.typeNode), $2.token, $3.token, nullptr, nullptr,
                             $4.token); }
    | character_type_word       { $$.typeNode = $1.typeNode; }
    | character_type_word '(' MAX ')'
        { $$.typeNode = Size(static_cast<TLz_TypeName*>($1.typeNode), $2.token, $3.token, nullptr, nullptr,
                             $4.token); }
    ;

character_type_word
    : CHAR                      { $$.typeNode = CharacterType(46, $1.token, nullptr, nullptr); }
    | NCHAR                     { $$.typeNode = CharacterType(61, $1.token, nullptr, nullptr); }
    | VARCHAR                   { $$.typeNode = CharacterType(47, $1.token, nullptr, nullptr); }
    | NVARCHAR                  { $$.typeNode = CharacterType(51, $1.token, nullptr, nullptr); }
    | VARBINARY                 { $$.typeNode = CharacterType(32, $1.token, nullptr, nullptr); }
    | CHARACTER                 { $$.typeNode = CharacterType(45, $1.token, nullptr, nullptr); }
    | CHAR VARYING              { $$.typeNode = CharacterType(52, $1.token, nullptr, $2.token); }
    | CHARACTER VARYING         { $$.typeNode = CharacterType(53, $1.token, nullptr, $2.token); }
    | BINARY                    { $$.typeNode = CharacterType(33, $1.token, nullptr, nullptr); }
    | BINARY VARYING            { $$.typeNode = CharacterType(54, $1.token, nullptr, $2.token); }
    | NATIONAL CHARACTER        { $$.typeNode = CharacterType(45, $2.token, $1.token, nullptr); }
    | NATIONAL CHAR             { $$.typeNode = CharacterType(46, $2.token, $1.token, nullptr); }
    | NATIONAL CHARACTER VARYING  { $$.typeNode = CharacterType(45, $2.token, $1.token, $3.token); }
    | NATIONAL CHAR VARYING     { $$.typeNode = CharacterType(46, $2.token, $1.token, $3.token); }
    | NATIONAL TEXT             { $$.typeNode = CharacterType(85, $2.token, $1.token, nullptr); }
    ;

datetime_type
    : TIMESTAMP                 { $$.typeNode = Type(63, $1.token); }
    | TIMESTAMP '(' integer_literal ')'
        { $$.typeNode = Size(Type(63, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token); }
    | TIMESTAMP WITH TIME ZONE
        { auto* t = Type(64, $1.token); TimeZone(t, $2.token, nullptr, $3.token, $4.token); $$.typeNode = t; }
    | TIMESTAMP WITH LOCAL TIME ZONE
        { auto* t = Type(65, $1.token); TimeZone(t, $2.token, $3.token, $4.token, $5.token); $$.typeNode = t; }
    | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
        { auto* t = Size(Type(64, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token);
          TimeZone(t, $5.token, nullptr, $6.token, $7.token); $$.typeNode = t; }
    | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
        { auto* t = Size(Type(65, $1.token), $2.token, $3.token, nullptr, nullptr, $4.token);
          TimeZone(t, $5.token, $6.token, $7.token, $8.token); $$.typeNode = t; }
    | DATE FORMAT string_literal
        { auto* t = Type(66, $1.token); t->SetTypeToken2($2.token); t->Precision = $3.token; $$.typeNode = t; }
    ;

long_type
    : LONG                      { $$.typeNode = Type(72, $1.token); }
    | LONG RAW                  { auto* t = Type(74, $1.token); t->SetTypeToken2($2.token); $$.typeNode = t; }
    ;

lob_type
    : BLOB                      { $$.typeNode = Type(75, $1.token); }
    | CLOB                      { $$.typeNode = Type(76, $1.token); }
    | NCLOB                     { $$.typeNode = Type(77, $1.token); }
    | BFILE                     { $$.typeNode = Type(78, $1.token); }
    ;

// ---- Names, constants and keywords read as names ----

object_name
    : identifier                { $$.node = Attr($1.token); }
    | '*'                       { $$.node = Attr($1.token); }
    | identifier '.' name_part  { $$.node = DottedAttr($1.token, $2.token, $3.token); }
    | keyword_name_part '.' name_part  { $$.node = DottedAttr($1.token, $2.token, $3.token); }
    | identifier '.' name_part '.' name_part_list
        { $$.node = Attr($1.token, $2.token, DottedParts($3.token, $4.token, $5.list)); }
    | identifier '.' name_part '.' '*'
        { $$.node = Attr($1.token, $2.token, Append(List($3.token), $5.token, $4.token)); }
    | keyword_name_part '.' name_part '.' name_part_list
        { $$.node = Attr($1.token, $2.token, DottedParts($3.token, $4.token, $5.list)); }
    | identifier '.' name_part '.' '.' name_part_list
        { auto* a = AttrForm(8, $1.token, $2.token, $4.token, $5.token, $6.list); a->EditRare().FormDatabaseToken = $3.token;
          $$.node = a; }
    | DOUBLE_COLON identifier
        { auto* a = AttrForm(2, $2.token, $1.token, nullptr, nullptr, nullptr); a->NameSeparator = $1.token;
          $$.node = a; }
    | '.' identifier            { $$.node = AttrForm(2, $2.token, $1.token, nullptr, nullptr, nullptr); }
    | '.' identifier '.' name_part_list  { $$.node = AttrForm(3, $2.token, $1.token, $3.token, nullptr, $4.list); }
    | '.' '.' name_part_list    { $$.node = AttrForm(4, nullptr, $1.token, $2.token, nullptr, $3.list); }
    | identifier '.' '.' name_part_list  { $$.node = AttrForm(5, $1.token, $2.token, $3.token, nullptr, $4.list); }
    | identifier '.' '.' '.' name_part_list
        { $$.node = AttrForm(6, $1.token, $2.token, $3.token, $4.token, $5.list); }
    | opendatasource_call '.' '.' '.' identifier
        { auto* a = AttrForm(9, $5.token, $2.token, $3.token, $4.token, nullptr);
          a->EditRare().Qualifier = static_cast<TLz_DummyNode*>($1.node); $$.node = a; }
    ;

name_part
    : identifier                { $$ = $1; }
    | keyword_name_part         { $$ = $1; }
    ;

keyword_name_part
    : FULL { $$ = $1; } | LEFT { $$ = $1; } | UNION { $$ = $1; }
    ;

name_part_list
    : identifier                        { $$.list = List($1.token); }
    | name_part_list '.' identifier     { $$.list = Append($1.list, $3.token, $2.token); }
    | name_part_list '.' '*'            { $$.list = Append($1.list, $3.token, $2.token); }
    | keyword_name_part                 { $$.list = List($1.token); }
    ;

opendatasource_call
    : OPENDATASOURCE '(' string_literal ',' string_literal ')'
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->SetItem3($3.token); h->SetItem4($4.token);
          h->SetItem5($5.token); h->SetItem6($6.token); $$.node = h; }
    ;

// A constant as an expression; a one-token constant's node is made when first
// asked for.
constant
    : integer_literal           { $$.node = HandOnConstant($1.token, 71); }
    | number_literal            { $$.node = HandOnConstant($1.token, 62); }
    | string_literal            { $$.node = HandOnConstant($1.token, 302); }
    | NULL                      { $$.node = HandOnConstant($1.token, 81); }
    | DEFAULT                   { $$.node = HandOnConstant($1.token, 81); }
    | DEFERRABLE                { $$.node = HandOnConstant($1.token, 81); }
    | system_variable           { $$.node = HandOnConstant($1.token, 86); }
    ;

column_name : identifier { $$ = $1; } ;
integer_literal : INTEGER_LIT { $$ = $1; } ;
string_literal : STRING { $$ = $1; } ;
number_literal : NUMBER_LIT { $$ = $1; } ;

identifier
    : IDENT { $$ = $1; } | identifier_keyword { $$ = $1; } | type_word_keyword { $$ = $1; }
    ;

cursor_name
    : IDENT { $$ = $1; } | cursor_name_keyword { $$ = $1; } | type_word_keyword { $$ = $1; }
    ;

alias_identifier
    : IDENT { $$ = $1; } | identifier_keyword { $$ = $1; } | type_word_keyword { $$ = $1; }
    | function_keyword { $$ = $1; } | alias_keyword { $$ = $1; }
    ;

type_identifier
    : IDENT { $$ = $1; } | type_identifier_keyword { $$ = $1; } | CURSOR { $$ = $1; }
    ;

table_or_variable
    : object_name               { $$ = $1; }
    | VARIABLE                  { $$.node = Attr($1.token); }
    | VARIABLE '.' method_name
        { $3.token->AddFlags(TSourceToken::tfKeepFunctionCase); $$.node = DottedAttr($1.token, $2.token, $3.token); }
    ;

transaction_name : IDENT { $$ = $1; } | method_name_keyword { $$ = $1; } ;
method_name : IDENT { $$ = $1; } | method_name_keyword { $$ = $1; } ;

identifier_keyword
    : cursor_name_keyword { $$ = $1; } | FIRST { $$ = $1; } | LAST { $$ = $1; } | SCROLL { $$ = $1; }
    | INSENSITIVE { $$ = $1; } | BINARY { $$ = $1; }
    ;

type_identifier_keyword
    : nonreserved_keyword { $$ = $1; } | WORK { $$ = $1; } | TRAN { $$ = $1; } | TRANSACTION { $$ = $1; }
    ;

cursor_name_keyword
    : method_name_keyword { $$ = $1; } | WORK { $$ = $1; } | TRAN { $$ = $1; } | TRANSACTION { $$ = $1; }
    ;

method_name_keyword
    : nonreserved_keyword { $$ = $1; } | IDENTITY { $$ = $1; }
    ;

// Keywords read as names wherever an identifier stands: the words of the
// category name in the scanner's keyword table (the generator takes their
// token codes from it and fails on a word listed here but not given the
// category there, or the other way round).
nonreserved_keyword
    : ACTION { $$ = $1; } | AFTER { $$ = $1; } | AT { $$ = $1; } | BY { $$ = $1; } | CONCAT { $$ = $1; } | COUNT { $$ = $1; }
    | DECODE { $$ = $1; } | DEFERRED { $$ = $1; } | DOUBLE { $$ = $1; } | ESCAPE { $$ = $1; } | EXTRACT { $$ = $1; } | HOUR { $$ = $1; }
    | IMMEDIATE { $$ = $1; } | KEY { $$ = $1; } | LOG { $$ = $1; } | MAX { $$ = $1; } | MIN { $$ = $1; } | MINUTE { $$ = $1; }
    | NATIONAL { $$ = $1; } | NO { $$ = $1; } | OBJECT { $$ = $1; } | OF { $$ = $1; } | OUT { $$ = $1; } | PRECISION { $$ = $1; }
    | READ { $$ = $1; } | REF { $$ = $1; } | RESTRICT { $$ = $1; } | RULE { $$ = $1; } | SECOND { $$ = $1; } | SUM { $$ = $1; }
    | TRIGGER { $$ = $1; } | VARYING { $$ = $1; } | VIEW { $$ = $1; } | FILE { $$ = $1; } | ZONE { $$ = $1; } | SQL { $$ = $1; }
    | INTERVAL { $$ = $1; } | THEN { $$ = $1; } | DATE { $$ = $1; } | TYPE { $$ = $1; } | CAST { $$ = $1; } | CONVERT { $$ = $1; }
    | RAW { $$ = $1; } | ENCRYPTION { $$ = $1; } | RECOMPILE { $$ = $1; } | REPLICATION { $$ = $1; } | RETURNS { $$ = $1; } | REPLACE { $$ = $1; }
    | FORMAT { $$ = $1; } | COMMENT { $$ = $1; } | PROC { $$ = $1; } | CONNECT { $$ = $1; } | GLOBAL { $$ = $1; } | LOCAL { $$ = $1; }
    | TEMPORARY { $$ = $1; } | AVG { $$ = $1; } | STDEV { $$ = $1; } | STDEVP { $$ = $1; } | VAR { $$ = $1; } | VARP { $$ = $1; }
    | TEXTIMAGE_ON { $$ = $1; } | RELATIVE { $$ = $1; } | ABSOLUTE { $$ = $1; } | TEMP { $$ = $1; } | MARK { $$ = $1; } | FORWARD_ONLY { $$ = $1; }
    | STATIC { $$ = $1; } | KEYSET { $$ = $1; } | DYNAMIC { $$ = $1; } | FAST_FORWARD { $$ = $1; } | READ_ONLY { $$ = $1; } | SCROLL_LOCKS { $$ = $1; }
    | OPTIMISTIC { $$ = $1; } | TYPE_WARNING { $$ = $1; } | NOCHECK { $$ = $1; } | COLUMN { $$ = $1; } | DISABLE { $$ = $1; } | ENABLE { $$ = $1; }
    | CLUSTERED { $$ = $1; } | NONCLUSTERED { $$ = $1; } | INSTEAD { $$ = $1; } | ROLLUP { $$ = $1; } | CUBE { $$ = $1; } | FAST { $$ = $1; }
    | FORCE { $$ = $1; } | PLAN { $$ = $1; } | KEEP { $$ = $1; } | ROBUST { $$ = $1; } | MAXDOP { $$ = $1; } | KEEPFIXED { $$ = $1; }
    | EXPAND { $$ = $1; } | VIEWS { $$ = $1; } | PRIVILEGES { $$ = $1; } | CONTAINS { $$ = $1; } | CONTAINSTABLE { $$ = $1; } | FREETEXT { $$ = $1; }
    | FREETEXTTABLE { $$ = $1; } | LANGUAGE { $$ = $1; } | MAXRECURSION { $$ = $1; } | CONTROL { $$ = $1; } | PIVOT { $$ = $1; } | UNPIVOT { $$ = $1; }
    | BROWSE { $$ = $1; } | AUTO { $$ = $1; } | EXPLICIT { $$ = $1; } | PATH { $$ = $1; } | BASE64 { $$ = $1; } | ROOT { $$ = $1; }
    | XMLDATA { $$ = $1; } | XMLSCHEMA { $$ = $1; } | ELEMENTS { $$ = $1; } | XSINIL { $$ = $1; } | ABSENT { $$ = $1; } | MONTH { $$ = $1; }
    | YEAR { $$ = $1; } | DAY { $$ = $1; } | BITMAP { $$ = $1; } | OPENDATASOURCE { $$ = $1; } | OPENROWSET { $$ = $1; } | FORMATFILE { $$ = $1; }
    | SINGLE_BLOB { $$ = $1; } | SINGLE_CLOB { $$ = $1; } | SINGLE_NCLOB { $$ = $1; } | OPENXML { $$ = $1; } | TRY { $$ = $1; } | CATCH { $$ = $1; }
    | OUTPUT { $$ = $1; } | APPLY { $$ = $1; } | hint_keyword { $$ = $1; } | SCHEMABINDING { $$ = $1; } | INPUT { $$ = $1; } | CALLED { $$ = $1; }
    | INCLUDE { $$ = $1; } | TEXT { $$ = $1; } | FILLFACTOR { $$ = $1; } | DISTRIBUTED { $$ = $1; } | MOVE { $$ = $1; } | RECEIVE { $$ = $1; }
    | SIGN { $$ = $1; } | UNSIGNED { $$ = $1; } | AGGREGATE { $$ = $1; } | SIGNATURE { $$ = $1; } | COUNTER { $$ = $1; } | LOGIN { $$ = $1; }
    | APPLICATION { $$ = $1; } | ASSEMBLY { $$ = $1; } | ASYMMETRIC { $$ = $1; } | AUTHORIZATION { $$ = $1; } | CERTIFICATE { $$ = $1; } | CREDENTIAL { $$ = $1; }
    | DATABASE { $$ = $1; } | ENDPOINT { $$ = $1; } | FULLTEXT { $$ = $1; } | MASTER { $$ = $1; } | MESSAGE { $$ = $1; } | PARTITION { $$ = $1; }
    | QUEUE { $$ = $1; } | ROLE { $$ = $1; } | ROUTE { $$ = $1; } | SCHEMA { $$ = $1; } | SERVICE { $$ = $1; } | SYMMETRIC { $$ = $1; }
    | USER { $$ = $1; } | XML { $$ = $1; } | CONTRACT { $$ = $1; } | CONVERSATION { $$ = $1; } | CLEANUP { $$ = $1; } | DESCRIPTION { $$ = $1; }
    | DIALOG { $$ = $1; } | OFF { $$ = $1; } | RELATED_CONVERSATION { $$ = $1; } | RELATED_CONVERSATION_GROUP { $$ = $1; } | LIFETIME { $$ = $1; } | ROWS { $$ = $1; }
    | SYSTEM { $$ = $1; } | REPEATABLE { $$ = $1; } | PERSISTED { $$ = $1; } | LOCK { $$ = $1; } | EXTERNAL { $$ = $1; } | TARGET { $$ = $1; }
    | SOURCE { $$ = $1; } | READONLY { $$ = $1; } | xml_method_name { $$ = $1; } | HIERARCHYID { $$ = $1; } | GROUPING { $$ = $1; } | SETS { $$ = $1; }
    | SPARSE { $$ = $1; } | EXPLAIN { $$ = $1; } | ONLINE { $$ = $1; } | FILESTREAM_ON { $$ = $1; } | DATEADD { $$ = $1; } | DATENAME { $$ = $1; }
    | DATEDIFF { $$ = $1; } | DATEPART { $$ = $1; }
    ;

hint_keyword
    : HOLDLOCK { $$ = $1; } | NOWAIT { $$ = $1; }
    ;

type_word_keyword
    : CHARACTER { $$ = $1; } | DEC { $$ = $1; } | INTEGER { $$ = $1; } | INT { $$ = $1; } | NCHAR { $$ = $1; } | REAL { $$ = $1; }
    | FLOAT { $$ = $1; } | NUMERIC { $$ = $1; } | NUMBER { $$ = $1; } | DECIMAL { $$ = $1; } | BIT { $$ = $1; } | SMALLINT { $$ = $1; }
    | TINYINT { $$ = $1; } | BIGINT { $$ = $1; } | TIME { $$ = $1; } | TIMESTAMP { $$ = $1; } | VARCHAR2 { $$ = $1; } | CURRENT { $$ = $1; }
    | PRIOR { $$ = $1; } | VARBINARY { $$ = $1; } | GEOMETRY { $$ = $1; } | GEOGRAPHY { $$ = $1; }
    ;

function_keyword
    : BETWEEN { $$ = $1; } | FULL { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; } | JOIN { $$ = $1; } | LEFT { $$ = $1; }
    | CHAR { $$ = $1; } | UNIQUE { $$ = $1; } | TABLE_UNIQUE { $$ = $1; } | RIGHT { $$ = $1; } | OUTER { $$ = $1; }
    ;

alias_keyword
    : CASCADE { $$ = $1; } | CURSOR { $$ = $1; } | INNER { $$ = $1; } | BLOB { $$ = $1; } | CLOB { $$ = $1; } | CONSTRAINT { $$ = $1; }
    | TABLE_CONSTRAINT { $$ = $1; } | DEFERRABLE { $$ = $1; } | LOB { $$ = $1; } | NCLOB { $$ = $1; } | BFILE { $$ = $1; } | ONLY { $$ = $1; }
    | FUNCTION { $$ = $1; } | PERCENT { $$ = $1; } | PRIMARY { $$ = $1; } | SOME { $$ = $1; } | USING { $$ = $1; } | WHEN { $$ = $1; }
    | EXISTS { $$ = $1; } | TOP { $$ = $1; } | AS { $$ = $1; }
    ;

// The @@ variables of the scanner's table (ERROR and TEXTSIZE share their codes
// with @@error and @@textsize).
system_variable
    : GV_CONNECTIONS { $$ = $1; } | GV_CPU_BUSY { $$ = $1; } | GV_CURSOR_ROWS { $$ = $1; } | GV_DATEFIRST { $$ = $1; }
    | GV_DBTS { $$ = $1; } | ERROR { $$ = $1; } | GV_FETCH_STATUS { $$ = $1; } | GV_IDLE { $$ = $1; }
    | GV_IO_BUSY { $$ = $1; } | GV_LANGID { $$ = $1; } | GV_LANGUAGE { $$ = $1; } | GV_LOCK_TIMEOUT { $$ = $1; }
    | GV_MAX_CONNECTIONS { $$ = $1; } | GV_MAX_PRECISION { $$ = $1; } | GV_NESTLEVEL { $$ = $1; } | GV_OPTIONS { $$ = $1; }
    | GV_PACK_RECEIVED { $$ = $1; } | GV_PACK_SENT { $$ = $1; } | GV_PACKET_ERRORS { $$ = $1; } | GV_PROCID { $$ = $1; }
    | GV_REMSERVER { $$ = $1; } | GV_ROWCOUNT { $$ = $1; } | GV_SERVERNAME { $$ = $1; } | GV_SERVICENAME { $$ = $1; }
    | GV_SPID { $$ = $1; } | TEXTSIZE { $$ = $1; } | GV_TIMETICKS { $$ = $1; } | GV_TOTAL_ERRORS { $$ = $1; }
    | GV_TOTAL_READ { $$ = $1; } | GV_TOTAL_WRITE { $$ = $1; } | GV_TRANCOUNT { $$ = $1; } | GV_VERSION { $$ = $1; }
    | GV_IDENTITY { $$ = $1; }
    ;

// ---- Query tail clauses ----

query_hint_clause
    : OPTION '(' query_hint_list ')'
        { auto* o = NewNode<TLz_MssqlOptionClause>(); o->OptionKeyword = $1.token; o->OpenParen = $2.token;
          o->Hints = $3.list; o->CloseParen = $4.token; $$.node = o; }
    | %empty                    { $$.node = nullptr; }
    ;

query_hint_list
    : query_hint                        { $$.list = List($1.node); }
    | query_hint_list ',' query_hint    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

query_hint
    : HASH GROUP { $$.node = TwoTokens($1.token, $2.token); } | ORDER GROUP { $$.node = TwoTokens($1.token, $2.token); }
    | CONCAT UNION { $$.node = TwoTokens($1.token, $2.token); } | HASH UNION { $$.node = TwoTokens($1.token, $2.token); }
    | MERGE UNION { $$.node = TwoTokens($1.token, $2.token); } | LOOP JOIN { $$.node = TwoTokens($1.token, $2.token); }
    | HASH JOIN { $$.node = TwoTokens($1.token, $2.token); } | MERGE JOIN { $$.node = TwoTokens($1.token, $2.token); }
    | FAST integer_literal { $$.node = TwoTokens($1.token, $2.token); }
    | FORCE ORDER { $$.node = TwoTokens($1.token, $2.token); }
    | MAXDOP integer_literal { $$.node = TwoTokens($1.token, $2.token); }
    | MAXRECURSION integer_literal { $$.node = TwoTokens($1.token, $2.token); }
    | ROBUST PLAN { $$.node = TwoTokens($1.token, $2.token); } | KEEP PLAN { $$.node = TwoTokens($1.token, $2.token); }
    | KEEPFIXED PLAN { $$.node = TwoTokens($1.token, $2.token); } | EXPAND VIEWS { $$.node = TwoTokens($1.token, $2.token); }
    | RECOMPILE { $$.node = TwoTokens($1.token, nullptr); }
    ;

compute_clause
    : compute_item_list
        { auto* c = NewNode<TLz_MssqlComputeClause>(); c->ComputeList = $1.list; $$.node = c; }
    ;

compute_item_list
    : compute_item                      { $$.list = List($1.node); }
    | compute_item_list compute_item    { $$.list = AppendToList($1.list, $2.node, false); }
    ;

compute_item
    : COMPUTE compute_function_list
        { auto* c = NewNode<TLz_MssqlCompute>(); c->AggregateItems = $2.list; AddTokens(c, {$1.token}); $$.node = c; }
    | COMPUTE BY expr_list
        { auto* c = NewNode<TLz_MssqlCompute>(); c->ByItems = $3.list; AddTokens(c, {$1.token, $2.token}); $$.node = c; }
    | COMPUTE compute_function_list BY expr_list
        { auto* c = NewNode<TLz_MssqlCompute>(); c->AggregateItems = $2.list; c->ByItems = $4.list;
          AddTokens(c, {$1.token, $3.token}); $$.node = c; }
    ;

compute_function_list
    : compute_function                              { $$.list = List($1.clause); }
    | compute_function_list ',' compute_function    { $$.list = Append($1.list, $3.clause, $2.token); }
    ;

compute_function
    : '(' expr ')'
        { auto* h = Holder(); h->Attr = $2.node; AddTokens(h, {$1.token, $3.token}); $$.clause = h; }
    | compute_function_name '(' expr ')'
        { auto* h = Holder(); h->Attr = $3.node; h->Item1 = $1.token; AddTokens(h, {$2.token, $4.token});
          $$.clause = h; }
    ;

compute_function_name
    : COUNT { $$ = $1; } | MAX { $$ = $1; } | MIN { $$ = $1; } | SUM { $$ = $1; } | AVG { $$ = $1; }
    | STDEV { $$ = $1; } | STDEVP { $$ = $1; } | VAR { $$ = $1; } | VARP { $$ = $1; }
    ;

for_clause_opt
    : for_clause                { $$.node = $1.operand; }
    | %empty                    { $$.node = nullptr; }
    ;

for_clause
    : FOR UPDATE OF for_update_column_list lock_wait_option
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 1; f->OfColumns = $4.list;
          f->WaitNode = $5.clause; AddTokens(f, {$1.token, $2.token, $3.token}); $$.node = f; }
    | FOR READ ONLY
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 2;
          AddTokens(f, {$1.token, $2.token, $3.token}); $$.node = f; }
    | FOR UPDATE lock_wait_option
        { auto* f = NewNode<TLz_for_update_clause>(); f->ForUpdateKind = 3; f->WaitNode = $3.clause;
          AddTokens(f, {$1.token, $2.token}); $$.node = f; }
    | FOR BROWSE
        { auto* f = NewNode<_TMssqlForClause>(); f->ForToken = $1.token; f->BrowseToken = $2.token; $$.node = f; }
    | FOR XML for_xml_mode
        { auto* f = NewNode<_TMssqlForClause>(); f->ForToken = $1.token; f->XmlToken = $2.token; f->XmlClause = $3.node;
          $$.node = f; }
    ;

for_update_column_list
    : object_name                               { $$.list = List($1.node); }
    | for_update_column_list ',' object_name    { $$.list = Append($1.list, $3.node, $2.token); }
    ;

lock_wait_option
    : NOWAIT
        { auto* h = Holder(); h->SetText1($1.token->GetAsText()); AddTokens(h, {$1.token}); $$.clause = h; }
    | WAIT integer_literal
        { auto* h = Holder(DecimalOrZero($2.token)); h->SetText1($1.token->GetAsText());
          AddTokens(h, {$1.token, $2.token}); $$.clause = h; }
    | %empty                    { $$.clause = nullptr; }
    ;

for_xml_mode
    : RAW                       { $$.node = XmlMode(1, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | RAW for_xml_directive_list  { $$.node = XmlMode(1, $1.token, nullptr, nullptr, nullptr, $2.list); }
    | RAW '(' string_literal ')'  { $$.node = XmlMode(1, $1.token, $2.token, $3.token, $4.token, nullptr); }
    | RAW '(' string_literal ')' for_xml_directive_list
        { $$.node = XmlMode(1, $1.token, $2.token, $3.token, $4.token, $5.list); }
    | AUTO                      { $$.node = XmlMode(2, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | AUTO for_xml_directive_list  { $$.node = XmlMode(2, $1.token, nullptr, nullptr, nullptr, $2.list); }
    | EXPLICIT                  { $$.node = XmlMode(3, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | EXPLICIT for_xml_explicit_directive_list  { $$.node = XmlMode(3, $1.token, nullptr, nullptr, nullptr, $2.list); }
    | PATH                      { $$.node = XmlMode(4, $1.token, nullptr, nullptr, nullptr, nullptr); }
    | PATH '(' string_literal ')'  { $$.node = XmlMode(4, $1.token, $2.token, $3.token, $4.token, nullptr); }
    | PATH for_xml_path_directive_list  { $$.node = XmlMode(4, $1.token, nullptr, nullptr, nullptr, $2.list); }
    | PATH '(' string_literal ')' for_xml_path_directive_list
        { $$.node = XmlMode(4, $1.token, $2.token, $3.token, $4.token, $5.list); }
    ;

for_xml_directive_list
    : for_xml_directive                         { $$.list = List($1.node); }
    | for_xml_directive_list for_xml_directive  { $$.list = AppendToList($1.list, $2.node, false); }
    ;

for_xml_explicit_directive_list
    : for_xml_explicit_directive                                  { $$.list = List($1.node); }
    | for_xml_explicit_directive_list for_xml_explicit_directive  { $$.list = AppendToList($1.list, $2.node, false); }
    ;

for_xml_path_directive_list
    : for_xml_path_directive                              { $$.list = List($1.node); }
    | for_xml_path_directive_list for_xml_path_directive  { $$.list = AppendToList($1.list, $2.node, false); }
    ;

for_xml_directive
    : for_xml_common_directive { $$ = $1; } | for_xml_schema_directive { $$ = $1; }
    | for_xml_elements_directive { $$ = $1; }
    ;

for_xml_explicit_directive
    : for_xml_common_directive { $$ = $1; } | for_xml_xmldata_directive { $$ = $1; }
    ;

for_xml_path_directive
    : for_xml_common_directive { $$ = $1; } | for_xml_elements_directive { $$ = $1; }
    ;

for_xml_common_directive
    : ',' BINARY BASE64         { $$.node = Directive($1.token, {$2.token, $3.token}); }
    | ',' TYPE                  { $$.node = Directive($1.token, {$2.token}); }
    | ',' ROOT                  { $$.node = Directive($1.token, {$2.token}); }
    | ',' ROOT '(' string_literal ')'  { $$.node = Directive($1.token, {$2.token, $3.token, $4.token, $5.token}); }
    ;

for_xml_xmldata_directive
    : ',' XMLDATA               { $$.node = Directive($1.token, {$2.token}); }
    ;

for_xml_schema_directive
    : for_xml_xmldata_directive { $$ = $1; }
    | ',' XMLSCHEMA             { $$.node = Directive($1.token, {$2.token}); }
    | ',' XMLSCHEMA '(' string_literal ')'  { $$.node = Directive($1.token, {$2.token, $3.token, $4.token, $5.token}); }
    ;

for_xml_elements_directive
    : ',' ELEMENTS              { $$.node = Directive($1.token, {$2.token}); }
    | ',' ELEMENTS XSINIL       { $$.node = Directive($1.token, {$2.token, $3.token}); }
    | ',' ELEMENTS ABSENT       { $$.node = Directive($1.token, {$2.token, $3.token}); }
    ;
