// Oracle SQL grammar fragment: the Oracle-only statements that read a parse
// node of their own: COMMENT ON, CREATE SEQUENCE, CREATE SYNONYM, CREATE
// MATERIALIZED VIEW and its LOG (their statements: oraclesqlstatement.*).
// Included by lzyaccoraclesql.y: the declarations below join its declarations,
// the rules after the separator line follow its rules, and %expect adds to its
// count.

%{
#include "dialects/oracle/oraclesqlstatement.h"
%}

%token COMMENT ON TABLE COLUMN OPERATOR INDEXTYPE MATERIALIZED VIEW MINING MODEL IS CREATE SEQUENCE
%token INCREMENT BY START WITH MAXVALUE NOMAXVALUE MINVALUE NOMINVALUE CYCLE NOCYCLE CACHE NOCACHE ORDER NOORDER
%token OR REPLACE PUBLIC SYNONYM FOR
%token LOG PREBUILT REDUCED PRECISION WITHOUT BUILD IMMEDIATE DEFERRED NEVER REFRESH FAST COMPLETE FORCE DEMAND
%token COMMIT NEXT PRIMARY KEY ROWID DEFAULT MASTER LOCAL ROLLBACK SEGMENT ENFORCED TRUSTED CONSTRAINTS UPDATE
%token QUERY REWRITE AS USING TABLESPACE OBJECT ID INCLUDING EXCLUDING NEW VALUES

// A bare USING INDEX before REFRESH or NEVER ends the USING INDEX clause.
%precedence REFRESH NEVER
%precedence BARE_USING_INDEX

// 16: a refresh option word (FAST, COMPLETE, FORCE, NEXT) after START WITH or
// NEXT expr ending in a postfix operator continues the expression (shift),
// as NULL and DEFERRABLE after a column default do. Physical attributes one
// after another in a materialized view log form one attribute (shift; the
// state is the index attributes' one, whose conflicts lzyaccoraclesqlddl.y
// counts).
%expect 16

%type <node> object_stmt comment_on_stmt create_sequence_stmt sequence_option sequence_number create_synonym_stmt
%type <list> opt_sequence_options sequence_options
%type <token> opt_public
%type <node> create_mview_stmt opt_mview_of_type opt_on_prebuilt_table mview_props opt_build_clause build_clause
%type <node> opt_mview_refresh_clause mview_refresh_clause mview_refresh_option mview_using_clause mview_using_item
%type <node> opt_mview_for_update opt_query_rewrite create_mview_log_stmt mview_log_attribute opt_mview_log_with_clause
%type <node> mview_log_with_next_item mview_log_with_option mview_log_column_list opt_mview_log_new_values
%type <node> mview_log_new_values opt_parallel_clause
%type <list> mview_refresh_options mview_using_items opt_mview_log_attributes mview_log_attributes mview_log_with_items
%type <token> opt_cache_clause
%%

object_stmt
    : comment_on_stmt                   { $$ = $1; }
    | create_sequence_stmt              { $$ = $1; }
    | create_synonym_stmt               { $$ = $1; }
    | create_mview_stmt                 { $$ = $1; }
    | create_mview_log_stmt             { $$ = $1; }
    ;

// ---- COMMENT ON ----

// ObjectKind: 1 table, 6 column, 32 operator, 31 index type, 29 materialized
// view, 30 mining model.
comment_on_stmt
    : COMMENT ON TABLE column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token, .TableToken = $3.token,
              .TableName = $4.attr, .IsToken = $5.token, .TextToken = $6.token, .ObjectKind = 1}); }
    | COMMENT ON COLUMN column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token, .ColumnToken = $3.token,
              .ColumnName = $4.attr, .IsToken = $5.token, .TextToken = $6.token, .ObjectKind = 6}); }
    | COMMENT ON OPERATOR column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .OperatorToken = $3.token, .OperatorName = $4.attr, .IsToken = $5.token, .TextToken = $6.token,
              .ObjectKind = 32}); }
    | COMMENT ON INDEXTYPE column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .IndextypeToken = $3.token, .IndextypeName = $4.attr, .IsToken = $5.token, .TextToken = $6.token,
              .ObjectKind = 31}); }
    | COMMENT ON MATERIALIZED VIEW column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .MaterializedToken = $3.token, .ViewToken = $4.token, .MViewName = $5.attr, .IsToken = $6.token,
              .TextToken = $7.token, .ObjectKind = 29}); }
    | COMMENT ON MINING MODEL column_ref IS string_literal
        { $$.node = Build<_TOracleCommentOnSqlStmt>({.CommentToken = $1.token, .OnToken = $2.token,
              .MiningToken = $3.token, .ModelToken = $4.token, .MiningModelName = $5.attr, .IsToken = $6.token,
              .TextToken = $7.token, .ObjectKind = 30}); }
    ;

// ---- CREATE SEQUENCE ----

create_sequence_stmt
    : CREATE SEQUENCE column_ref opt_sequence_options
        { $$.node = Build<_TOracleCreateSequenceStmt>({.CreateToken = $1.token, .SequenceToken = $2.token,
              .SequenceName = $3.attr, .Options = $4.list}); }
    ;

opt_sequence_options
    : sequence_options                  { $$ = $1; }
    | %empty                            { $$.list = nullptr; }
    ;

sequence_options
    : sequence_option                   { $$.list = List($1.node); }
    | sequence_options sequence_option  { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// An integer with an optional sign.
sequence_number
    : integer_literal                   { $$.node = NewConstExpression($1.token, 71); }
    | '+' integer_literal               { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpression($2.token, 71)); }
    | '-' integer_literal               { $$.node = NewExpression(Expr_Unary, $1.token, nullptr, NewConstExpression($2.token, 71)); }
    ;

// Item1 the first word, Item2 BY or WITH, Node1 the value.
sequence_option
    : INCREMENT BY sequence_number
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->Node1 = $3.node; $$.node = h; }
    | START WITH sequence_number
        { auto* h = Holder(); h->Item1 = $1.token; h->SetItem2($2.token); h->Node1 = $3.node; $$.node = h; }
    | MAXVALUE sequence_number          { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.node; $$.node = h; }
    | NOMAXVALUE                        { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | MINVALUE sequence_number          { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.node; $$.node = h; }
    | NOMINVALUE                        { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | CYCLE                             { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | NOCYCLE                           { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | CACHE sequence_number             { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.node; $$.node = h; }
    | NOCACHE                           { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | ORDER                             { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    | NOORDER                           { auto* h = Holder(); h->Item1 = $1.token; $$.node = h; }
    ;

// ---- CREATE SYNONYM ----

create_synonym_stmt
    : CREATE opt_public SYNONYM column_ref FOR column_ref
        { $$.node = Build<_TOracleCreateSynonymStmt>({.CreateToken = $1.token, .PublicToken = $2.token,
              .SynonymToken = $3.token, .SynonymName = $4.attr, .ForToken = $5.token, .ObjectName = $6.attr}); }
    | CREATE OR REPLACE opt_public SYNONYM column_ref FOR column_ref
        { $$.node = Build<_TOracleCreateSynonymStmt>({.CreateToken = $1.token, .OrToken = $2.token,
              .ReplaceToken = $3.token, .PublicToken = $4.token, .SynonymToken = $5.token, .SynonymName = $6.attr,
              .ForToken = $7.token, .ObjectName = $8.attr}); }
    ;

opt_public
    : PUBLIC                            { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

// ---- CREATE MATERIALIZED VIEW ----

create_mview_stmt
    : CREATE MATERIALIZED VIEW column_ref opt_view_alias_clause opt_mview_of_type opt_on_prebuilt_table
      opt_physical_properties mview_props opt_using_index_clause opt_mview_refresh_clause opt_mview_for_update
      opt_query_rewrite AS select_stmt
        { auto* n = NewNode<_TOracleCreateMaterializedViewStmt>();
          n->SetParts($1.token, $2.token, $3.token, $4.attr, $5.node, $6.node, $7.node, $8.node, $9.node, $10.node,
              $11.node, $12.node, $13.node, $14.token, $15.node);
          $$.node = n; }
    ;

// Item1 OF, Node1 the type name.
opt_mview_of_type
    : OF column_ref                     { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.attr; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

// Item1 onwards: the words in order.
opt_on_prebuilt_table
    : ON PREBUILT TABLE                 { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | ON PREBUILT TABLE WITH REDUCED PRECISION
        { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | ON PREBUILT TABLE WITHOUT REDUCED PRECISION
        { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

// Item1 CACHE or NOCACHE, Node1 the parallel clause, Node2 (Attr) the BUILD
// holder; nil when all three are absent.
mview_props
    : opt_cache_clause opt_parallel_clause opt_build_clause
        { if ($1.token == nullptr && $2.node == nullptr && $3.node == nullptr) { $$.node = nullptr; }
          else { auto* h = Holder(); h->Item1 = $1.token; h->Node1 = $2.node; h->Attr = $3.node; $$.node = h; } }
    ;

opt_cache_clause
    : cache_clause                      { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

opt_parallel_clause
    : parallel_clause                   { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

opt_build_clause
    : build_clause                      { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

build_clause
    : BUILD IMMEDIATE                   { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | BUILD DEFERRED                    { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;

opt_mview_refresh_clause
    : mview_refresh_clause              { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

mview_refresh_clause
    : NEVER REFRESH
        { $$.node = Build<_TOracleCreate_mv_refresh>({.NeverToken = $1.token, .RefreshToken = $2.token}); }
    | REFRESH mview_refresh_options
        { $$.node = Build<_TOracleCreate_mv_refresh>({.RefreshToken = $1.token, .Options = $2.list}); }
    ;

mview_refresh_options
    : mview_refresh_option              { $$.list = List($1.node); }
    | mview_refresh_options mview_refresh_option { $$.list = AppendToList($1.list, $2.node, false); }
    ;

mview_refresh_option
    : FAST                              { $$.node = Build<_TOracleCreate_mv_refresh_option>({.FastToken = $1.token}); }
    | COMPLETE                          { $$.node = Build<_TOracleCreate_mv_refresh_option>({.CompleteToken = $1.token}); }
    | FORCE                             { $$.node = Build<_TOracleCreate_mv_refresh_option>({.ForceToken = $1.token}); }
    | ON DEMAND
        { $$.node = Build<_TOracleCreate_mv_refresh_option>({.OnToken = $1.token, .DemandToken = $2.token}); }
    | ON COMMIT
        { $$.node = Build<_TOracleCreate_mv_refresh_option>({.OnToken = $1.token, .CommitToken = $2.token}); }
    | START WITH expr
        { $$.node = Build<_TOracleCreate_mv_refresh_option>({.StartToken = $1.token, .WithToken = $2.token,
              .StartWithExpr = $3.node}); }
    | NEXT expr
        { $$.node = Build<_TOracleCreate_mv_refresh_option>({.NextKeyword = $1.token, .NextExpr = $2.node}); }
    | WITH PRIMARY KEY
        { $$.node = Build<_TOracleCreate_mv_refresh_option>({.WithToken = $1.token, .PrimaryToken = $2.token,
              .KeyToken = $3.token}); }
    | WITH ROWID
        { $$.node = Build<_TOracleCreate_mv_refresh_option>({.WithToken = $1.token, .RowidToken = $2.token}); }
    | mview_using_clause
        { auto* h = static_cast<TLz_DummyNode*>($1.node);
          $$.node = Build<_TOracleCreate_mv_refresh_option>({.UsingToken = AsSourceToken(h->Item1), .UsingItems = h->List1}); }
    ;

// Item1 USING, List1 the items.
mview_using_clause
    : USING mview_using_items           { auto* h = Holder(); h->Item1 = $1.token; h->List1 = $2.list; $$.node = h; }
    ;

mview_using_items
    : mview_using_item                  { $$.list = List($1.node); }
    | mview_using_items mview_using_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// Item1 onwards: the words in order.
mview_using_item
    : DEFAULT ROLLBACK SEGMENT          { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | DEFAULT MASTER ROLLBACK SEGMENT   { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | DEFAULT LOCAL ROLLBACK SEGMENT    { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | ROLLBACK SEGMENT identifier       { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | MASTER ROLLBACK SEGMENT identifier { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | LOCAL ROLLBACK SEGMENT identifier { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token, $4.token}); }
    | ENFORCED CONSTRAINTS              { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | TRUSTED CONSTRAINTS               { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    ;

opt_mview_for_update
    : FOR UPDATE                        { $$.node = oracleexpr::Items(this, {$1.token, $2.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

opt_query_rewrite
    : enable_or_disable QUERY REWRITE   { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- CREATE MATERIALIZED VIEW LOG ----

create_mview_log_stmt
    : CREATE MATERIALIZED VIEW LOG ON column_ref opt_mview_log_attributes opt_parallel_clause
      opt_mview_log_with_clause opt_mview_log_new_values
        { auto* n = NewNode<_TOracleCreateMaterializedViewLogStmt>();
          n->SetParts($1.token, $2.token, $3.token, $4.token, $5.token, $6.attr, $7.list, $8.node, $9.node, $10.node);
          $$.node = n; }
    ;

opt_mview_log_attributes
    : mview_log_attributes              { $$ = $1; }
    | %empty                            { $$.list = nullptr; }
    ;

mview_log_attributes
    : mview_log_attribute               { $$.list = List($1.node); }
    | mview_log_attributes mview_log_attribute { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// Physical attributes one after another form one attribute.
mview_log_attribute
    : physical_attributes_clause
        { $$.node = Build<_TOracleCreatematerializedviewlog_option>({.PhysicalAttributes = $1.node}); }
    | logging_clause
        { $$.node = Build<_TOracleCreatematerializedviewlog_option>({.LoggingClause = $1.node}); }
    | TABLESPACE identifier
        { $$.node = Build<_TOracleCreatematerializedviewlog_option>({.TablespaceToken = $1.token, .TablespaceName = $2.token}); }
    | cache_clause
        { $$.node = Build<_TOracleCreatematerializedviewlog_option>({.CacheToken = $1.token}); }
    ;

// Item1 WITH, List1 the items.
opt_mview_log_with_clause
    : WITH mview_log_with_items         { auto* h = Holder(); h->Item1 = $1.token; h->List1 = $2.list; $$.node = h; }
    | %empty                            { $$.node = nullptr; }
    ;

mview_log_with_items
    : mview_log_with_option             { $$.list = List($1.node); }
    | mview_log_column_list             { $$.list = List($1.node); }
    | mview_log_with_items mview_log_with_next_item { $$.list = AppendToList($1.list, $2.node, false); }
    | mview_log_with_items mview_log_column_list { $$.list = AppendToList($1.list, $2.node, false); }
    ;

mview_log_with_next_item
    : ',' mview_log_with_option
        { static_cast<_TOracleCreatematerializedviewlog_withoption*>($2.node)->CommaToken = $1.token; $$ = $2; }
    ;

mview_log_with_option
    : OBJECT ID
        { $$.node = Build<_TOracleCreatematerializedviewlog_withoption>({.ObjectToken = $1.token, .IdToken = $2.token}); }
    | PRIMARY KEY
        { $$.node = Build<_TOracleCreatematerializedviewlog_withoption>({.PrimaryToken = $1.token, .KeyToken = $2.token}); }
    | ROWID
        { $$.node = Build<_TOracleCreatematerializedviewlog_withoption>({.RowidToken = $1.token}); }
    | SEQUENCE
        { $$.node = Build<_TOracleCreatematerializedviewlog_withoption>({.SequenceToken = $1.token}); }
    ;

mview_log_column_list
    : '(' name_list ')'
        { $$.node = Build<_TOracleCreatematerializedviewlog_withoption>({.LeftParenToken = $1.token,
              .RightParenToken = $3.token, .Columns = $2.list}); }
    ;

opt_mview_log_new_values
    : mview_log_new_values              { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

mview_log_new_values
    : INCLUDING NEW VALUES              { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    | EXCLUDING NEW VALUES              { $$.node = oracleexpr::Items(this, {$1.token, $2.token, $3.token}); }
    ;
