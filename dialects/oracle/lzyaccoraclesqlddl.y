// Oracle SQL grammar fragment: CREATE TABLE with its column definitions,
// constraints, physical and table properties, CREATE INDEX with its index
// properties, ALTER TABLE, CREATE VIEW, DROP, and the statements the grammar
// takes without building a node (COMMIT, ROLLBACK, SAVEPOINT, SET
// TRANSACTION, LOCK TABLE, DROP SEQUENCE, DROP TYPE).
// Included by lzyaccoraclesql.y: the declarations below join its declarations,
// the rules after the separator line follow its rules, and %expect adds to its
// count. The clause nodes and builders of these rules are in oracleddlnodes.*.

%{
#include "dialects/oracle/oracleddlnodes.h"
#include "dialects/oracle/oraclecodes.h"
#include "nodes/constraints.h"
#include "statements/common/altertablestatement.h"
%}

%token CREATE TABLE INDEX VIEW DROP ALTER ADD MODIFY RENAME COLUMN COLUMNS OR REPLACE FORCE NOFORCE OF AS
%token TEMPORARY TEMP LOCAL GLOBAL ON COMMIT DELETE PRESERVE ROWS TYPE UNIQUE BITMAP ASC DESC
%token CONSTRAINT PRIMARY KEY FOREIGN REFERENCES CHECK DEFAULT NOT NULL MATCH FULL PARTIAL UPDATE NO ACTION
%token RESTRICT CASCADE SET DEFERRABLE DEFERRED INITIALLY IMMEDIATE RELY NORELY ENABLE DISABLE VALIDATE NOVALIDATE
%token EXCEPTIONS INTO USING INDEXTYPE IS ONLINE SORT NOSORT REVERSE VISIBLE INVISIBLE TABLESPACE
%token LOCK ALL TRIGGERS KEEP CACHE NOCACHE PARALLEL NOPARALLEL MONITORING NOMONITORING TO UNUSED CONTINUE
%token INVALIDATE CHECKPOINT SESSION DIRECTORY LOCATION ACCESS PARAMETERS CLOB REJECT LIMIT UNLIMITED
%token ORGANIZATION HEAP EXTERNAL CLUSTER PCTTHRESHOLD MAPPING NOMAPPING OVERFLOW INCLUDING
%token LOGGING NOLOGGING FILESYSTEM_LIKE_LOGGING PCTFREE PCTUSED INITRANS MAXTRANS STORAGE
%token INITIAL NEXT MINEXTENTS MAXEXTENTS PCTINCREASE FREELISTS FREELIST GROUPS OPTIMAL BUFFER_POOL RECYCLE ENCRYPT
%token COMPRESS NOCOMPRESS OPERATIONS DIRECT_LOAD LOB STORE CHUNK PCTVERSION FREEPOOLS STORAGE IN ROW
%token WITH READ ONLY OPTION WORK SAVEPOINT TRANSACTION WRITE ISOLATION LEVEL SERIALIZABLE COMMITTED SEGMENT
%token NAME ROLLBACK SHARE EXCLUSIVE MODE NOWAIT SEQUENCE PURGE USE

// Shift/reduce conflicts, resolved by shifting:
// - a physical attribute (PCTFREE, PCTUSED, INITRANS, MAXTRANS, STORAGE)
//   after another one joins its physical attributes clause (of segment or
//   index attributes) instead of starting a new attribute: 5;
// - ENABLE or DISABLE after a constraint (with or without a state, and after
//   MODIFY CONSTRAINT name) is an item of the constraint's own state, not the
//   start of the ALTER TABLE enable/disable clause: 12;
// - NULL or DEFERRABLE after a DEFAULT value that ends in a postfix operator
//   (%, ^, an operator run) is the operator's operand, not the next
//   constraint or the state: 8;
// - WITH after a query that ends in TIMESTAMP or TIMESTAMP (n) (a cast) is
//   WITH TIME ZONE, not a view's WITH READ ONLY or WITH CHECK OPTION: 2.
%expect 27

%type <node> ddl_stmt create_table_stmt create_index_stmt create_view_stmt drop_stmt alter_table_stmt
%type <node> transaction_stmt relational_property column_definition inline_constraint named_constraint
%type <node> inline_constraint_body out_of_line_constraint out_of_line_check_constraint
%type <node> out_of_line_key_constraint check_constraint_body key_constraint_body constraint_state
%type <node> constraint_state_item exceptions_clause using_index_clause opt_using_index_clause
%type <node> opt_exceptions_clause enable_disable_clause opt_enable_disable_clause enable_disable_item
%type <node> opt_cascade_keep_drop_index index_properties opt_index_properties index_attributes index_attribute
%type <node> physical_properties opt_physical_properties segment_attributes_clause segment_attribute
%type <node> logging_clause physical_attributes_clause physical_attribute storage_clause storage_item
%type <node> table_compression key_compression compress_option compress_prefix_length compress_for_operations
%type <node> parallel_clause opt_index_org_table_clause index_org_table_clause index_org_table_item
%type <node> mapping_table_clause index_org_overflow_clause opt_on_commit_clause opt_create_table_properties
%type <node> create_table_properties column_properties lob_storage_clause lob_storage_parameters lob_parameter
%type <node> alter_table_property column_clause add_column_clause modify_column_clause drop_column_clause
%type <node> rename_column_clause constraint_clause opt_cascade_constraints opt_checkpoint
%type <node> opt_view_alias_clause view_alias_clause view_alias_item external_table_clause
%type <node> external_data_properties opaque_format_spec location_specifier
%type <auxnode> opt_temporary opt_index_kind index_column_item opt_match_clause opt_referential_actions
%type <auxnode> on_delete_clause on_update_clause referential_action opt_force opt_subquery_restriction
%type <auxnode> subquery_restriction
%type <list> relational_properties inline_constraints named_constraints constraint_state_items
%type <list> enable_disable_items index_column_list index_column_items index_property_items
%type <list> index_attribute_items segment_attributes physical_attributes storage_items index_org_table_items
%type <list> column_properties_list lob_parameters alter_table_properties column_clauses view_alias_items
%type <list> location_specifiers
%type <token> reject_limit_value column_name enable_or_disable opt_validate cache_clause opt_work lock_mode opt_transaction_name
%%

// ---- The statements of this fragment ----

ddl_stmt
    : create_table_stmt                 { $$ = $1; }
    | create_index_stmt                 { $$ = $1; }
    | create_view_stmt                  { $$ = $1; }
    | drop_stmt                         { $$ = $1; }
    | alter_table_stmt                  { $$ = $1; }
    | transaction_stmt                  { $$ = $1; }
    ;

// ---- CREATE TABLE ----

create_table_stmt
    : CREATE opt_temporary TABLE column_ref '(' relational_properties ')' opt_on_commit_clause opt_physical_properties
        { TLz_CreateTableStmt* t = oraddl::CreateTable(*this, {$1.token, $3.token, $5.token, $7.token}, $2.auxnode, $4.attr);
          t->TableElements = $6.list; t->OnCommitClause = $8.node; t->PhysicalProperties = $9.node; $$.node = t; }
    | CREATE opt_temporary TABLE column_ref opt_on_commit_clause opt_physical_properties opt_create_table_properties
      AS select_stmt
        { TLz_CreateTableStmt* t = oraddl::CreateTable(*this, {$1.token, $3.token}, $2.auxnode, $4.attr);
          t->OnCommitClause = $5.node; t->PhysicalProperties = $6.node; t->TableProperties = $7.node;
          t->AsToken = $8.token; t->AsQuery = $9.node; $$.node = t; }
    | CREATE opt_temporary TABLE column_ref '(' name_list ')' opt_on_commit_clause opt_physical_properties
      opt_create_table_properties AS select_stmt
        { TLz_CreateTableStmt* t = oraddl::CreateTable(*this, {$1.token, $3.token, $5.token, $7.token}, $2.auxnode, $4.attr);
          t->ColumnNames = $6.list; t->OnCommitClause = $8.node; t->PhysicalProperties = $9.node;
          t->TableProperties = $10.node; t->AsToken = $11.token; t->AsQuery = $12.node; $$.node = t; }
    | CREATE opt_temporary TABLE column_ref '(' relational_properties ')' opt_on_commit_clause physical_properties
      create_table_properties
        { TLz_CreateTableStmt* t = oraddl::CreateTable(*this, {$1.token, $3.token, $5.token, $7.token}, $2.auxnode, $4.attr);
          t->TableElements = $6.list; t->OnCommitClause = $8.node; t->PhysicalProperties = $9.node;
          t->TableProperties = $10.node; $$.node = t; }
    | CREATE opt_temporary TABLE column_ref '(' relational_properties ')' opt_on_commit_clause create_table_properties
      physical_properties
        { TLz_CreateTableStmt* t = oraddl::CreateTable(*this, {$1.token, $3.token, $5.token, $7.token}, $2.auxnode, $4.attr);
          t->TableElements = $6.list; t->OnCommitClause = $8.node; t->PhysicalProperties = $10.node;
          t->TableProperties = $9.node; t->TablePropertiesFirst = true; $$.node = t; }
    | CREATE opt_temporary TABLE column_ref '(' relational_properties ')' opt_on_commit_clause create_table_properties
        { TLz_CreateTableStmt* t = oraddl::CreateTable(*this, {$1.token, $3.token, $5.token, $7.token}, $2.auxnode, $4.attr);
          t->TableElements = $6.list; t->OnCommitClause = $8.node; t->TableProperties = $9.node;
          t->TablePropertiesFirst = true; $$.node = t; }
    // An object table: no table definition to read, so no root. The statement
    // is checked without error and kept as its tokens.
    | CREATE opt_temporary TABLE column_ref OF column_ref
        { $$.node = nullptr; }
    ;

opt_temporary
    : TEMPORARY                         { auto* h = Holder(1); h->Item1 = $1.token; $$.auxnode = h; }
    | TEMP                              { auto* h = Holder(2); h->Item1 = $1.token; $$.auxnode = h; }
    | LOCAL TEMPORARY                   { auto* h = Holder(3); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | LOCAL TEMP                        { auto* h = Holder(4); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | GLOBAL TEMPORARY                  { auto* h = Holder(5); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | GLOBAL TEMP                       { auto* h = Holder(6); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(0); }
    ;

// The four ON COMMIT words in the holder's own token list.
opt_on_commit_clause
    : ON COMMIT DELETE ROWS             { $$.node = oraddl::Words(*this, {$1.token, $2.token, $3.token, $4.token}); }
    | ON COMMIT PRESERVE ROWS           { $$.node = oraddl::Words(*this, {$1.token, $2.token, $3.token, $4.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

relational_properties
    : relational_property               { $$.list = List($1.node); }
    | relational_properties ',' relational_property { $$.list = Append($1.list, $3.node, $2.token); }
    ;

relational_property
    : column_definition                 { $$.node = $1.operand; }
    | out_of_line_constraint            { $$.node = $1.operand; }
    ;

column_definition
    : column_name type_name inline_constraints { $$.node = oraddl::ColumnDef(*this, $1.token, $2.typeName, $3.list); }
    | column_name inline_constraints    { $$.node = oraddl::ColumnDef(*this, $1.token, nullptr, $2.list); }
    | column_name type_name             { $$.node = oraddl::ColumnDef(*this, $1.token, $2.typeName, nullptr); }
    ;

column_name
    : identifier                        { $$ = $1; }
    | TYPE                              { $$ = $1; }
    ;

inline_constraints
    : inline_constraint                 { $$.list = List($1.node); }
    | inline_constraints inline_constraint { $$.list = AppendToList($1.list, $2.node, false); }
    ;

named_constraints
    : named_constraint                  { $$.list = List($1.node); }
    | named_constraints named_constraint { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// ---- Table properties and LOB storage ----

opt_create_table_properties
    : create_table_properties           { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

create_table_properties
    : cache_clause                      { $$.node = Build<_TOracleCreate_table_properties>({.CacheToken = $1.token}); }
    | parallel_clause                   { $$.node = Build<_TOracleCreate_table_properties>({.ParallelClause = $1.node}); }
    | column_properties_list            { $$.node = Build<_TOracleCreate_table_properties>({.ColumnProperties = $1.list}); }
    ;

cache_clause
    : CACHE                             { $$ = $1; }
    | NOCACHE                           { $$ = $1; }
    ;

column_properties_list
    : column_properties                 { $$.list = List($1.node); }
    | column_properties_list column_properties { $$.list = AppendToList($1.list, $2.node, false); }
    ;

column_properties
    : lob_storage_clause                { $$.node = Build<_TOraclecolumn_properties>({.Kind = 1, .LobStorageClause = $1.node}); }
    ;

lob_storage_clause
    : LOB '(' name_list ')' STORE AS '(' lob_storage_parameters ')'
        { $$.node = Build<_TOracleLob_storage_clause>({.LobToken = $1.token, .LeftParen = $2.token,
              .ParametersLeftParen = $7.token, .RightParen = $4.token, .ParametersRightParen = $9.token,
              .StoreToken = $5.token, .AsToken = $6.token, .LobItems = $3.list, .StorageParameters = $8.node}); }
    | LOB '(' name_list ')' STORE AS identifier
        { $$.node = Build<_TOracleLob_storage_clause>({.LobToken = $1.token, .LeftParen = $2.token,
              .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token, .LobItems = $3.list,
              .SegmentName = $7.token}); }
    | LOB '(' name_list ')' STORE AS identifier '(' lob_storage_parameters ')'
        { $$.node = Build<_TOracleLob_storage_clause>({.LobToken = $1.token, .LeftParen = $2.token,
              .ParametersLeftParen = $8.token, .RightParen = $4.token, .ParametersRightParen = $10.token,
              .StoreToken = $5.token, .AsToken = $6.token, .LobItems = $3.list, .StorageParameters = $9.node,
              .SegmentName = $7.token}); }
    ;

lob_storage_parameters
    : TABLESPACE identifier
        { $$.node = Build<_TOracleLob_Storage_parameters_item>({.Kind = 1, .TablespaceToken = $1.token,
              .TablespaceName = $2.token}); }
    | TABLESPACE identifier lob_parameters
        { $$.node = Build<_TOracleLob_Storage_parameters_item>({.Kind = 2, .TablespaceToken = $1.token,
              .TablespaceName = $2.token, .LobParameters = $3.list}); }
    | TABLESPACE identifier lob_parameters storage_clause
        { $$.node = Build<_TOracleLob_Storage_parameters_item>({.Kind = 3, .TablespaceToken = $1.token,
              .TablespaceName = $2.token, .LobParameters = $3.list, .StorageClause = $4.node}); }
    | lob_parameters
        { $$.node = Build<_TOracleLob_Storage_parameters_item>({.Kind = 4, .LobParameters = $1.list}); }
    | lob_parameters storage_clause
        { $$.node = Build<_TOracleLob_Storage_parameters_item>({.Kind = 5, .LobParameters = $1.list,
              .StorageClause = $2.node}); }
    | storage_clause
        { $$.node = Build<_TOracleLob_Storage_parameters_item>({.Kind = 6, .StorageClause = $1.node}); }
    ;

lob_parameters
    : lob_parameter                     { $$.list = List($1.node); }
    | lob_parameters lob_parameter      { $$.list = AppendToList($1.list, $2.node, false); }
    ;

lob_parameter
    : ENABLE STORAGE IN ROW
        { $$.node = Build<_TOracleLob_parameters_item>({.Kind = 1, .EnableToken = $1.token, .StorageToken = $2.token,
              .InToken = $3.token, .RowToken = $4.token}); }
    | DISABLE STORAGE IN ROW
        { $$.node = Build<_TOracleLob_parameters_item>({.Kind = 2, .DisableToken = $1.token, .StorageToken = $2.token,
              .InToken = $3.token, .RowToken = $4.token}); }
    | CHUNK integer_literal
        { $$.node = Build<_TOracleLob_parameters_item>({.Kind = 3, .ChunkToken = $1.token, .ChunkValue = $2.token}); }
    | PCTVERSION integer_literal
        { $$.node = Build<_TOracleLob_parameters_item>({.Kind = 4, .PctversionToken = $1.token,
              .PctversionValue = $2.token}); }
    | FREEPOOLS integer_literal
        { $$.node = Build<_TOracleLob_parameters_item>({.Kind = 5, .FreepoolsToken = $1.token,
              .FreepoolsValue = $2.token}); }
    | NOCACHE                           { $$.node = Build<_TOracleLob_parameters_item>({.Kind = 6, .NocacheToken = $1.token}); }
    | CACHE                             { $$.node = Build<_TOracleLob_parameters_item>({.Kind = 7, .CacheToken = $1.token}); }
    ;

// ---- Physical properties ----

opt_physical_properties
    : physical_properties               { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

physical_properties
    : segment_attributes_clause
        { $$.node = Build<_TOraclePhysical_properties>({.SegmentAttributes = $1.node}); }
    | ORGANIZATION HEAP
        { $$.node = Build<_TOraclePhysical_properties>({.OrganizationToken = $1.token, .HeapToken = $2.token}); }
    | ORGANIZATION HEAP segment_attributes_clause
        { $$.node = Build<_TOraclePhysical_properties>({.OrganizationToken = $1.token, .HeapToken = $2.token,
              .SegmentAttributes = $3.node}); }
    | ORGANIZATION INDEX opt_index_org_table_clause
        { $$.node = Build<_TOraclePhysical_properties>({.OrganizationToken = $1.token, .IndexToken = $2.token,
              .IndexOrgTableClause = $3.node}); }
    | ORGANIZATION INDEX segment_attributes_clause opt_index_org_table_clause
        { $$.node = Build<_TOraclePhysical_properties>({.OrganizationToken = $1.token, .IndexToken = $2.token,
              .SegmentAttributes = $3.node, .IndexOrgTableClause = $4.node}); }
    | ORGANIZATION EXTERNAL external_table_clause
        { $$.node = Build<_TOraclePhysical_properties>({.OrganizationToken = $1.token, .ExternalToken = $2.token,
              .ExternalTableClause = $3.node}); }
    | CLUSTER identifier '(' name_list ')'
        { $$.node = Build<_TOraclePhysical_properties>({.ClusterToken = $1.token, .ClusterName = $2.token,
              .ClusterLeftParen = $3.token, .ClusterRightParen = $5.token, .ClusterColumns = $4.list}); }
    ;

// ---- External tables ----

external_table_clause
    : '(' external_data_properties ')'
        { $$.node = Build<_TOracleExternal_table_clause>({.LeftParen = $1.token, .RightParen = $3.token,
              .DataProperties = $2.node}); }
    | '(' TYPE identifier external_data_properties ')'
        { $$.node = Build<_TOracleExternal_table_clause>({.LeftParen = $1.token, .RightParen = $5.token,
              .TypeToken = $2.token, .AccessDriverType = $3.token, .DataProperties = $4.node}); }
    | '(' external_data_properties ')' REJECT LIMIT reject_limit_value
        { $$.node = Build<_TOracleExternal_table_clause>({.LeftParen = $1.token, .RightParen = $3.token,
              .RejectToken = $4.token, .LimitToken = $5.token, .RejectLimit = $6.token, .DataProperties = $2.node}); }
    | '(' TYPE identifier external_data_properties ')' REJECT LIMIT reject_limit_value
        { $$.node = Build<_TOracleExternal_table_clause>({.LeftParen = $1.token, .RightParen = $5.token,
              .TypeToken = $2.token, .RejectToken = $6.token, .LimitToken = $7.token, .RejectLimit = $8.token,
              .AccessDriverType = $3.token, .DataProperties = $4.node}); }
    ;

reject_limit_value
    : integer_literal                   { $$ = $1; }
    | UNLIMITED                         { $$ = $1; }
    ;

external_data_properties
    : DEFAULT DIRECTORY identifier LOCATION '(' location_specifiers ')'
        { $$.node = Build<_TOracleExternal_data_properties>({.DefaultToken = $1.token, .DirectoryToken = $2.token,
              .DirectoryName = $3.token, .LocationToken = $4.token, .LocationLeftParen = $5.token,
              .LocationRightParen = $7.token, .Locations = $6.list}); }
    | DEFAULT DIRECTORY identifier ACCESS PARAMETERS '(' opaque_format_spec ')' LOCATION '(' location_specifiers ')'
        { $$.node = Build<_TOracleExternal_data_properties>({.DefaultToken = $1.token, .DirectoryToken = $2.token,
              .DirectoryName = $3.token, .LocationToken = $9.token, .LocationLeftParen = $10.token,
              .LocationRightParen = $12.token, .AccessLeftParen = $6.token, .AccessRightParen = $8.token,
              .AccessToken = $4.token, .ParametersToken = $5.token, .OpaqueFormatSpec = $7.node, .Locations = $11.list}); }
    | DEFAULT DIRECTORY identifier ACCESS PARAMETERS USING CLOB select_stmt LOCATION '(' location_specifiers ')'
        { $$.node = Build<_TOracleExternal_data_properties>({.DefaultToken = $1.token, .DirectoryToken = $2.token,
              .DirectoryName = $3.token, .LocationToken = $9.token, .LocationLeftParen = $10.token,
              .LocationRightParen = $12.token, .AccessToken = $4.token, .ParametersToken = $5.token,
              .UsingToken = $6.token, .ClobToken = $7.token, .ClobQuery = $8.node, .Locations = $11.list}); }
    ;

// Reduced before any further token is read: the text up to the ')' that
// closes ACCESS PARAMETERS ( goes into the node as raw tokens.
opaque_format_spec
    : %empty
        { auto* spec = NewNode<_TOracleOpaque_format_spec>(); CollectRawTokens(spec); $$.node = spec; }
    ;

location_specifiers
    : location_specifier                { $$.list = List($1.node); }
    | location_specifiers ',' location_specifier { $$.list = Append($1.list, $3.node, $2.token); }
    ;

location_specifier
    : identifier ':' string_literal
        { $$.node = Build<_TOracleDirectory_location>({.DirectoryName = $1.token, .ColonToken = $2.token,
              .LocationString = $3.token}); }
    | string_literal                    { $$.node = Build<_TOracleDirectory_location>({.LocationString = $1.token}); }
    ;

opt_index_org_table_clause
    : index_org_table_clause            { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

index_org_table_clause
    : index_org_table_items             { $$.node = Build<_TOracleIndex_org_table_clause>({.Items = $1.list}); }
    ;

index_org_table_items
    : index_org_table_item              { $$.list = List($1.node); }
    | index_org_table_items index_org_table_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;

index_org_table_item
    : PCTTHRESHOLD integer_literal
        { $$.node = Build<_TOracleIndex_org_table_clause_item>({.PctThresholdToken = $1.token,
              .PctThresholdValue = $2.token}); }
    | mapping_table_clause              { $$.node = Build<_TOracleIndex_org_table_clause_item>({.MappingTableClause = $1.node}); }
    | index_org_overflow_clause         { $$.node = Build<_TOracleIndex_org_table_clause_item>({.OverflowClause = $1.node}); }
    ;

mapping_table_clause
    : MAPPING TABLE                     { $$.node = Build<_TOracleMapping_table_clause>({.MappingToken = $1.token, .TableToken = $2.token}); }
    | NOMAPPING                         { $$.node = Build<_TOracleMapping_table_clause>({.MappingToken = $1.token}); }
    ;

index_org_overflow_clause
    : OVERFLOW                          { $$.node = Build<_TOracleIndex_org_overflow_clause>({.OverflowToken = $1.token}); }
    | OVERFLOW segment_attributes_clause
        { $$.node = Build<_TOracleIndex_org_overflow_clause>({.OverflowToken = $1.token, .SegmentAttributes = $2.node}); }
    | INCLUDING identifier OVERFLOW
        { $$.node = Build<_TOracleIndex_org_overflow_clause>({.OverflowToken = $3.token, .IncludingToken = $1.token,
              .IncludingColumn = $2.token}); }
    | INCLUDING identifier OVERFLOW segment_attributes_clause
        { $$.node = Build<_TOracleIndex_org_overflow_clause>({.OverflowToken = $3.token, .IncludingToken = $1.token,
              .IncludingColumn = $2.token, .SegmentAttributes = $4.node}); }
    ;

segment_attributes_clause
    : segment_attributes                { $$.node = Build<_TOracleSegment_attributes_clause>({.Items = $1.list}); }
    ;

segment_attributes
    : segment_attribute                 { $$.list = List($1.node); }
    | segment_attributes segment_attribute { $$.list = AppendToList($1.list, $2.node, false); }
    ;

segment_attribute
    : physical_attributes_clause
        { $$.node = Build<_TOracleSegment_attributes_clause_item>({.PhysicalAttributes = $1.node}); }
    | TABLESPACE identifier
        { $$.node = Build<_TOracleSegment_attributes_clause_item>({.TablespaceToken = $1.token, .TablespaceName = $2.token}); }
    | logging_clause
        { $$.node = Build<_TOracleSegment_attributes_clause_item>({.LoggingClause = $1.node}); }
    | table_compression
        { $$.node = Build<_TOracleSegment_attributes_clause_item>({.TableCompression = $1.node}); }
    ;

logging_clause
    : LOGGING                           { $$.node = Build<_TOracleLoggingClause>({.LoggingToken = $1.token}); }
    | NOLOGGING                         { $$.node = Build<_TOracleLoggingClause>({.LoggingToken = $1.token}); }
    | FILESYSTEM_LIKE_LOGGING           { $$.node = Build<_TOracleLoggingClause>({.LoggingToken = $1.token}); }
    ;

physical_attributes_clause
    : physical_attributes               { $$.node = Build<_TOraclePhysical_attributes_clause>({.Items = $1.list}); }
    ;

physical_attributes
    : physical_attributes physical_attribute { $$.list = AppendToList($1.list, $2.node, false); }
    | physical_attribute                { $$.list = List($1.node); }
    ;

physical_attribute
    : PCTFREE integer_literal
        { $$.node = Build<_TOraclePhysical_attributes_clause_item>({.KeywordToken = $1.token, .ValueToken = $2.token}); }
    | PCTUSED integer_literal
        { $$.node = Build<_TOraclePhysical_attributes_clause_item>({.KeywordToken = $1.token, .ValueToken = $2.token}); }
    | INITRANS integer_literal
        { $$.node = Build<_TOraclePhysical_attributes_clause_item>({.KeywordToken = $1.token, .ValueToken = $2.token}); }
    | MAXTRANS integer_literal
        { $$.node = Build<_TOraclePhysical_attributes_clause_item>({.KeywordToken = $1.token, .ValueToken = $2.token}); }
    | storage_clause
        { $$.node = Build<_TOraclePhysical_attributes_clause_item>({.StorageClause = $1.node}); }
    ;

storage_clause
    : STORAGE '(' storage_items ')'
        { $$.node = Build<_TOracleStorageClause>({.StorageToken = $1.token, .LeftParen = $2.token, .RightParen = $4.token,
              .Items = $3.list}); }
    ;

storage_items
    : storage_item                      { $$.list = List($1.node); }
    | storage_items storage_item        { $$.list = AppendToList($1.list, $2.node, false); }
    ;

// Int1 the keyword's code (FREELIST GROUPS takes FREELISTS'), items 1 to 3 the words.
storage_item
    : INITIAL integer_literal           { $$.node = oraddl::StorageItem(*this, oracle::kwINITIAL, $1.token, $2.token, nullptr); }
    | INITIAL integer_literal IDENT     { $$.node = oraddl::StorageItem(*this, oracle::kwINITIAL, $1.token, $2.token, $3.token); }
    | NEXT integer_literal              { $$.node = oraddl::StorageItem(*this, oracle::kwNEXT, $1.token, $2.token, nullptr); }
    | NEXT integer_literal IDENT        { $$.node = oraddl::StorageItem(*this, oracle::kwNEXT, $1.token, $2.token, $3.token); }
    | MINEXTENTS integer_literal        { $$.node = oraddl::StorageItem(*this, oracle::kwMINEXTENTS, $1.token, $2.token, nullptr); }
    | MAXEXTENTS integer_literal        { $$.node = oraddl::StorageItem(*this, oracle::kwMAXEXTENTS, $1.token, $2.token, nullptr); }
    | MAXEXTENTS IDENT                  { $$.node = oraddl::StorageItem(*this, oracle::kwMAXEXTENTS, $1.token, $2.token, nullptr); }
    | PCTINCREASE integer_literal       { $$.node = oraddl::StorageItem(*this, oracle::kwPCTINCREASE, $1.token, $2.token, nullptr); }
    | FREELISTS integer_literal         { $$.node = oraddl::StorageItem(*this, oracle::kwFREELISTS, $1.token, $2.token, nullptr); }
    | FREELIST GROUPS integer_literal   { $$.node = oraddl::StorageItem(*this, oracle::kwFREELISTS, $1.token, $2.token, $3.token); }
    | OPTIMAL                           { $$.node = oraddl::StorageItem(*this, oracle::kwOPTIMAL, $1.token, nullptr, nullptr); }
    | OPTIMAL NULL                      { $$.node = oraddl::StorageItem(*this, oracle::kwOPTIMAL, $1.token, $2.token, nullptr); }
    | OPTIMAL integer_literal           { $$.node = oraddl::StorageItem(*this, oracle::kwOPTIMAL, $1.token, $2.token, nullptr); }
    | OPTIMAL integer_literal IDENT     { $$.node = oraddl::StorageItem(*this, oracle::kwOPTIMAL, $1.token, $2.token, $3.token); }
    | BUFFER_POOL KEEP                  { $$.node = oraddl::StorageItem(*this, oracle::kwBUFFER_POOL, $1.token, $2.token, nullptr); }
    | BUFFER_POOL RECYCLE               { $$.node = oraddl::StorageItem(*this, oracle::kwBUFFER_POOL, $1.token, $2.token, nullptr); }
    | BUFFER_POOL DEFAULT               { $$.node = oraddl::StorageItem(*this, oracle::kwBUFFER_POOL, $1.token, $2.token, nullptr); }
    | ENCRYPT                           { $$.node = oraddl::StorageItem(*this, oracle::kwENCRYPT, $1.token, nullptr, nullptr); }
    ;

// ---- Compression and parallel clauses ----

table_compression
    : compress_option                   { $$ = $1; }
    | compress_for_operations           { $$ = $1; }
    | compress_prefix_length            { $$ = $1; }
    ;

key_compression
    : compress_option                   { $$ = $1; }
    | compress_prefix_length            { $$ = $1; }
    ;

compress_option
    : COMPRESS                          { $$.node = Build<_TOracleKey_table_compression>({.CompressToken = $1.token}); }
    | NOCOMPRESS                        { $$.node = Build<_TOracleKey_table_compression>({.CompressToken = $1.token}); }
    ;

compress_prefix_length
    : COMPRESS integer_literal
        { $$.node = Build<_TOracleKey_table_compression>({.CompressToken = $1.token, .PrefixLength = $2.token}); }
    ;

// FOR is the code the lexing pass gives a FOR before ALL or DIRECT_LOAD.
compress_for_operations
    : COMPRESS FOR_ALL ALL OPERATIONS
        { $$.node = Build<_TOracleKey_table_compression>({.CompressToken = $1.token, .ForToken = $2.token,
              .AllToken = $3.token, .OperationsToken = $4.token}); }
    | COMPRESS FOR_ALL DIRECT_LOAD OPERATIONS
        { $$.node = Build<_TOracleKey_table_compression>({.CompressToken = $1.token, .ForToken = $2.token,
              .OperationsToken = $4.token, .DirectLoadToken = $3.token}); }
    ;

parallel_clause
    : PARALLEL                          { $$.node = Build<_TOracleParallel_clause>({.ParallelToken = $1.token}); }
    | PARALLEL integer_literal          { $$.node = Build<_TOracleParallel_clause>({.ParallelToken = $1.token, .Degree = $2.token}); }
    | NOPARALLEL                        { $$.node = Build<_TOracleParallel_clause>({.ParallelToken = $1.token}); }
    ;

// ---- Constraints ----

named_constraint
    : CONSTRAINT name inline_constraint_body { $$.node = oraddl::Named($3.node, $1.token, $2.token, nullptr); }
    | inline_constraint_body            { $$.node = oraddl::Named($1.node, nullptr, nullptr, nullptr); }
    ;

inline_constraint
    : CONSTRAINT name inline_constraint_body constraint_state
        { $$.node = oraddl::Named($3.node, $1.token, $2.token, $4.node); }
    | inline_constraint_body constraint_state { $$.node = oraddl::Named($1.node, nullptr, nullptr, $2.node); }
    | named_constraint                  { $$ = $1; }
    ;

inline_constraint_body
    : NOT NULL
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctNotnull, TLzConstraint::clColumn);
          c->NotToken = $1.token; c->NullToken = $2.token; $$.node = c; }
    | NULL
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctNull, TLzConstraint::clColumn);
          c->NullToken = $1.token; $$.node = c; }
    | UNIQUE
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctUnique, TLzConstraint::clColumn);
          c->UniqueToken = $1.token; $$.node = c; }
    | PRIMARY KEY
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctPrimarykey, TLzConstraint::clColumn);
          c->PrimaryToken = $1.token; c->KeyToken = $2.token; $$.node = c; }
    | CHECK '(' expr ')'
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctCheck, TLzConstraint::clColumn);
          c->CheckToken = $1.token; c->OpenParenToken = $2.token; c->ColExpr = $3.node; c->CloseParenToken = $4.token;
          $$.node = c; }
    | DEFAULT bound_expr
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctDefault, TLzConstraint::clColumn);
          c->DefaultToken = $1.token; c->ColExpr = $2.node; $$.node = c; }
    | REFERENCES column_ref opt_paren_column_ref_list opt_match_clause opt_referential_actions
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctReference, TLzConstraint::clColumn);
          oraddl::References(*this, c, $1.token, $2.attr, $3.auxnode, $4.auxnode, $5.auxnode); $$.node = c; }
    ;

constraint_state
    : constraint_state_items            { $$.node = Build<_TOracleConstraintState>({.Items = $1.list}); }
    ;

constraint_state_items
    : constraint_state_item             { $$.list = List($1.node); }
    | constraint_state_items constraint_state_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;

constraint_state_item
    : DEFERRABLE                        { $$.node = Build<_TOracleConstraintStateItem>({.DeferToken = $1.token}); }
    | NOT_DEFERRABLE DEFERRABLE
        { $$.node = Build<_TOracleConstraintStateItem>({.NotOrInitiallyToken = $1.token, .DeferToken = $2.token}); }
    | INITIALLY DEFERRED
        { $$.node = Build<_TOracleConstraintStateItem>({.NotOrInitiallyToken = $1.token, .DeferToken = $2.token}); }
    | INITIALLY IMMEDIATE
        { $$.node = Build<_TOracleConstraintStateItem>({.InitiallyToken = $1.token, .ImmediateToken = $2.token}); }
    | RELY                              { $$.node = Build<_TOracleConstraintStateItem>({.RelyToken = $1.token}); }
    | NORELY                            { $$.node = Build<_TOracleConstraintStateItem>({.NorelyToken = $1.token}); }
    | enable_or_disable                 { $$.node = Build<_TOracleConstraintStateItem>({.EnableDisableToken = $1.token}); }
    | VALIDATE                          { $$.node = Build<_TOracleConstraintStateItem>({.ValidateToken = $1.token}); }
    | NOVALIDATE                        { $$.node = Build<_TOracleConstraintStateItem>({.NovalidateToken = $1.token}); }
    | exceptions_clause                 { $$.node = Build<_TOracleConstraintStateItem>({.ExceptionsClause = $1.node}); }
    | using_index_clause                { $$.node = Build<_TOracleConstraintStateItem>({.UsingIndexClause = $1.node}); }
    ;

out_of_line_constraint
    : out_of_line_check_constraint      { $$ = $1; }
    | out_of_line_key_constraint        { $$ = $1; }
    ;

out_of_line_check_constraint
    : CONSTRAINT name check_constraint_body constraint_state
        { $$.node = oraddl::Named($3.node, $1.token, $2.token, $4.node); }
    | check_constraint_body constraint_state { $$.node = oraddl::Named($1.node, nullptr, nullptr, $2.node); }
    | check_constraint_body             { $$.node = oraddl::Named($1.node, nullptr, nullptr, nullptr); }
    | CONSTRAINT name check_constraint_body { $$.node = oraddl::Named($3.node, $1.token, $2.token, nullptr); }
    ;

out_of_line_key_constraint
    : CONSTRAINT name key_constraint_body constraint_state
        { $$.node = oraddl::Named($3.node, $1.token, $2.token, $4.node); }
    | key_constraint_body constraint_state { $$.node = oraddl::Named($1.node, nullptr, nullptr, $2.node); }
    | CONSTRAINT name key_constraint_body { $$.node = oraddl::Named($3.node, $1.token, $2.token, nullptr); }
    | key_constraint_body               { $$.node = oraddl::Named($1.node, nullptr, nullptr, nullptr); }
    ;

check_constraint_body
    : CHECK '(' expr ')'
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctCheck, TLzConstraint::clTable);
          c->CheckToken = $1.token; c->OpenParenToken = $2.token; c->ColExpr = $3.node; c->CloseParenToken = $4.token;
          $$.node = c; }
    ;

key_constraint_body
    : UNIQUE '(' column_ref_list ')'
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctUnique, TLzConstraint::clTable);
          c->UniqueToken = $1.token; c->OpenParenToken = $2.token; c->ColumnList = $3.list; c->CloseParenToken = $4.token;
          $$.node = c; }
    | PRIMARY KEY '(' column_ref_list ')'
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctPrimarykey, TLzConstraint::clTable);
          c->PrimaryToken = $1.token; c->KeyToken = $2.token; c->OpenParenToken = $3.token; c->ColumnList = $4.list;
          c->CloseParenToken = $5.token; $$.node = c; }
    | FOREIGN KEY '(' column_ref_list ')'
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctForeignkey, TLzConstraint::clTable);
          c->ForeignToken = $1.token; c->KeyToken = $2.token; c->OpenParenToken = $3.token; c->ColumnList = $4.list;
          c->CloseParenToken = $5.token; c->SetRefClause(nullptr); $$.node = c; }
    | FOREIGN KEY '(' column_ref_list ')' REFERENCES column_ref opt_paren_column_ref_list opt_match_clause
      opt_referential_actions
        { TLzConstraint* c = oraddl::Constraint(*this, TLzConstraint::ctForeignkey, TLzConstraint::clTable);
          c->ForeignToken = $1.token; c->KeyToken = $2.token; c->OpenParenToken = $3.token; c->ColumnList = $4.list;
          c->CloseParenToken = $5.token;
          oraddl::References(*this, c, $6.token, $7.attr, $8.auxnode, $9.auxnode, $10.auxnode); $$.node = c; }
    ;

// Int1 the match code (0 none, 1 FULL, 2 PARTIAL), items 1 and 2 the words.
opt_match_clause
    : MATCH FULL                        { auto* h = Holder(1); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | MATCH PARTIAL                     { auto* h = Holder(2); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(0); }
    ;

opt_referential_actions
    : on_delete_clause                  { $$.auxnode = oraddl::RefActions(*this, $1.auxnode, nullptr); }
    | on_update_clause                  { $$.auxnode = oraddl::RefActions(*this, $1.auxnode, nullptr); }
    | on_delete_clause on_update_clause { $$.auxnode = oraddl::RefActions(*this, $1.auxnode, $2.auxnode); }
    | on_update_clause on_delete_clause { $$.auxnode = oraddl::RefActions(*this, $1.auxnode, $2.auxnode); }
    | %empty                            { $$.auxnode = Holder(0); }
    ;

// The action's holder with ON and DELETE (Int2 1) or UPDATE (Int2 2) in items 3 and 4.
on_delete_clause
    : ON DELETE referential_action
        { auto* h = static_cast<TLz_DummyNode*>($3.auxnode); h->SetItem3($1.token); h->SetItem4($2.token); h->SetInt2(1);
          $$.auxnode = h; }
    ;

on_update_clause
    : ON UPDATE referential_action
        { auto* h = static_cast<TLz_DummyNode*>($3.auxnode); h->SetItem3($1.token); h->SetItem4($2.token); h->SetInt2(2);
          $$.auxnode = h; }
    ;

referential_action
    : NO ACTION                         { auto* h = Holder(0); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | RESTRICT                          { auto* h = Holder(1); h->Item1 = $1.token; $$.auxnode = h; }
    | CASCADE                           { auto* h = Holder(2); h->Item1 = $1.token; $$.auxnode = h; }
    | SET NULL                          { auto* h = Holder(3); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    | SET DEFAULT                       { auto* h = Holder(4); h->Item1 = $1.token; h->SetItem2($2.token); $$.auxnode = h; }
    ;

// ---- ENABLE / DISABLE, exceptions, USING INDEX ----

enable_disable_clause
    : enable_disable_items              { $$.node = Build<_TOracleEnable_disable_clause>({.Items = $1.list}); }
    ;

enable_disable_items
    : enable_disable_item               { $$.list = List($1.node); }
    | enable_disable_items enable_disable_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;

enable_disable_item
    : enable_or_disable TABLE LOCK
        { $$.node = Build<_TOracleEnable_disable_clause_item>({.EnableDisableToken = $1.token, .TableToken = $2.token,
              .LockToken = $3.token}); }
    | enable_or_disable ALL TRIGGERS
        { $$.node = Build<_TOracleEnable_disable_clause_item>({.EnableDisableToken = $1.token, .AllToken = $2.token,
              .TriggersToken = $3.token}); }
    | enable_or_disable opt_validate UNIQUE '(' name_list ')' opt_using_index_clause opt_exceptions_clause
      opt_cascade_keep_drop_index
        { $$.node = Build<_TOracleEnable_disable_clause_item>({.EnableDisableToken = $1.token, .ValidateToken = $2.token,
              .UniqueToken = $3.token, .LeftParenToken = $4.token, .RightParenToken = $6.token,
              .UsingIndexClause = $7.node, .ExceptionsClause = $8.node, .IndexClause = $9.node, .Columns = $5.list}); }
    | enable_or_disable opt_validate PRIMARY KEY opt_using_index_clause opt_exceptions_clause opt_cascade_keep_drop_index
        { $$.node = Build<_TOracleEnable_disable_clause_item>({.EnableDisableToken = $1.token, .ValidateToken = $2.token,
              .PrimaryToken = $3.token, .KeyToken = $4.token, .UsingIndexClause = $5.node, .ExceptionsClause = $6.node,
              .IndexClause = $7.node}); }
    | enable_or_disable opt_validate CONSTRAINT identifier opt_using_index_clause opt_exceptions_clause
      opt_cascade_keep_drop_index
        { $$.node = Build<_TOracleEnable_disable_clause_item>({.EnableDisableToken = $1.token, .ValidateToken = $2.token,
              .ConstraintToken = $3.token, .ConstraintNameToken = $4.token, .UsingIndexClause = $5.node,
              .ExceptionsClause = $6.node, .IndexClause = $7.node}); }
    ;

enable_or_disable
    : ENABLE                            { $$ = $1; }
    | DISABLE                           { $$ = $1; }
    ;

opt_validate
    : VALIDATE                          { $$ = $1; }
    | NOVALIDATE                        { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

opt_using_index_clause
    : using_index_clause                { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

opt_exceptions_clause
    : exceptions_clause                 { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

exceptions_clause
    : EXCEPTIONS INTO column_ref
        { $$.node = Build<_TOracleExceptionsClause>({.ExceptionsToken = $1.token, .IntoToken = $2.token, .TableName = $3.attr}); }
    ;

using_index_clause
    : USING INDEX column_ref
        { $$.node = Build<_TOracleUsingIndexClause>({.UsingToken = $1.token, .IndexToken = $2.token, .IndexName = $3.attr}); }
    | USING INDEX '(' create_index_stmt ')'
        { $$.node = Build<_TOracleUsingIndexClause>({.UsingToken = $1.token, .IndexToken = $2.token,
              .LeftParenToken = $3.token, .RightParenToken = $5.token, .CreateIndexNode = $4.node}); }
    | USING INDEX index_properties
        { $$.node = Build<_TOracleUsingIndexClause>({.UsingToken = $1.token, .IndexToken = $2.token,
              .IndexProperties = $3.node}); }
    | USING NO INDEX
        { $$.node = Build<_TOracleUsingIndexClause>({.UsingToken = $1.token, .NoToken = $2.token, .IndexToken = $3.token}); }
    // Before REFRESH or NEVER of a materialized view, USING INDEX ends here
    // (neither word names the index).
    | USING INDEX %prec BARE_USING_INDEX
        { $$.node = Build<_TOracleUsingIndexClause>({.UsingToken = $1.token, .IndexToken = $2.token}); }
    ;

opt_cascade_keep_drop_index
    : CASCADE                           { $$.node = Build<_TOracleCascade_keepdropIndex>({.CascadeToken = $1.token}); }
    | CASCADE KEEP INDEX
        { $$.node = Build<_TOracleCascade_keepdropIndex>({.CascadeToken = $1.token, .KeepToken = $2.token, .IndexToken = $3.token}); }
    | CASCADE DROP INDEX
        { $$.node = Build<_TOracleCascade_keepdropIndex>({.CascadeToken = $1.token, .DropToken = $2.token, .IndexToken = $3.token}); }
    | KEEP INDEX                        { $$.node = Build<_TOracleCascade_keepdropIndex>({.KeepToken = $1.token, .IndexToken = $2.token}); }
    | DROP INDEX                        { $$.node = Build<_TOracleCascade_keepdropIndex>({.DropToken = $1.token, .IndexToken = $2.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

// ---- CREATE INDEX and index properties ----

create_index_stmt
    : CREATE opt_index_kind INDEX column_ref ON column_ref '(' index_column_list ')' opt_index_properties
        { auto* n = NewNode<TLz_CreateIndexSqlStatement>(); auto* kind = static_cast<TLz_DummyNode*>($2.auxnode);
          n->IndexKind = kind->Int1; n->KindToken = AsSourceToken(kind->Item1); n->IndexName = $4.attr;
          n->OnToken = $5.token; n->IndexTable = $6.attr; n->IndexColumns = $8.list; n->OracleIndexClause = $10.node;
          AddTokens(n, {$1.token, $3.token, $5.token, $7.token, $9.token}); $$.node = n; }
    ;

opt_index_kind
    : UNIQUE                            { auto* h = Holder(1); h->Item1 = $1.token; $$.auxnode = h; }
    | BITMAP                            { auto* h = Holder(2); h->Item1 = $1.token; $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(0); }
    ;

index_column_list
    : index_column_items                { $$.list = $1.list; }
    ;

index_column_items
    : index_column_item                 { $$.list = List($1.auxnode); }
    | index_column_items ',' index_column_item { $$.list = Append($1.list, $3.auxnode, $2.token); }
    ;

// Int1 0, 1 ASC or 2 DESC; Node1 the expression; Item1 the ASC or DESC word.
index_column_item
    : target_expr                       { auto* h = Holder(0); h->Node1 = $1.node; $$.auxnode = h; }
    | target_expr ASC                   { auto* h = Holder(1); h->Node1 = $1.node; h->Item1 = $2.token; $$.auxnode = h; }
    | target_expr DESC                  { auto* h = Holder(2); h->Node1 = $1.node; h->Item1 = $2.token; $$.auxnode = h; }
    ;

opt_index_properties
    : index_properties                  { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

index_properties
    : INDEXTYPE IS domain_index_clause
        { $$.node = Build<_TOracleIndexProperties>({.IndextypeToken = $1.token, .IsToken = $2.token,
              .DomainIndexClause = $3.node}); }
    | INDEXTYPE IS xmlindex_clause
        { $$.node = Build<_TOracleIndexProperties>({.IndextypeToken = $1.token, .IsToken = $2.token,
              .XmlIndexClause = $3.node}); }
    | index_property_items              { $$.node = Build<_TOracleIndexProperties>({.Items = $1.list}); }
    ;

// A partitioned-index clause and index attributes, each at most once, in
// source order.
index_property_items
    : global_partitioned_index          { $$.list = List($1.node); }
    | local_partitioned_index           { $$.list = List($1.node); }
    | index_attributes                  { $$.list = List($1.node); }
    | global_partitioned_index index_attributes { $$.list = AppendToList(List($1.node), $2.node, false); }
    | local_partitioned_index index_attributes { $$.list = AppendToList(List($1.node), $2.node, false); }
    | index_attributes global_partitioned_index { $$.list = AppendToList(List($1.node), $2.node, false); }
    | index_attributes local_partitioned_index { $$.list = AppendToList(List($1.node), $2.node, false); }
    ;

index_attributes
    : index_attribute_items             { $$.node = Build<_TOracleIndexAttributes>({.Items = $1.list}); }
    ;

index_attribute_items
    : index_attribute                   { $$.list = List($1.node); }
    | index_attribute_items index_attribute { $$.list = AppendToList($1.list, $2.node, false); }
    ;

index_attribute
    : physical_attributes_clause        { $$.node = Build<_TOracleIndexAttribute>({.PhysicalAttributes = $1.node}); }
    | logging_clause                    { $$.node = Build<_TOracleIndexAttribute>({.LoggingClause = $1.node}); }
    | TABLESPACE identifier
        { $$.node = Build<_TOracleIndexAttribute>({.TablespaceToken = $1.token, .TablespaceNameToken = $2.token}); }
    | key_compression                   { $$.node = Build<_TOracleIndexAttribute>({.KeyCompression = $1.node}); }
    | ONLINE                            { $$.node = Build<_TOracleIndexAttribute>({.KeywordToken = $1.token}); }
    | SORT                              { $$.node = Build<_TOracleIndexAttribute>({.KeywordToken = $1.token}); }
    | NOSORT                            { $$.node = Build<_TOracleIndexAttribute>({.KeywordToken = $1.token}); }
    | REVERSE                           { $$.node = Build<_TOracleIndexAttribute>({.KeywordToken = $1.token}); }
    | VISIBLE                           { $$.node = Build<_TOracleIndexAttribute>({.KeywordToken = $1.token}); }
    | INVISIBLE                         { $$.node = Build<_TOracleIndexAttribute>({.KeywordToken = $1.token}); }
    | parallel_clause                   { $$.node = Build<_TOracleIndexAttribute>({.ParallelClause = $1.node}); }
    ;

// ---- CREATE VIEW ----

create_view_stmt
    : CREATE opt_force VIEW column_ref opt_view_alias_clause AS with_or_select_stmt opt_subquery_restriction
        { auto* v = NewNode<TLz_CreateViewSqlStatement>(); auto* force = static_cast<TLz_DummyNode*>($2.auxnode);
          auto* restriction = static_cast<TLz_DummyNode*>($8.auxnode);
          v->ViewFlag1 = 0; v->ViewFlag2 = static_cast<uint8_t>(force->Int1); v->ForceToken = AsSourceToken(force->Item1);
          v->ViewName = $4.attr; v->SetViewOption($5.node); v->ViewQuery = $7.node;
          v->ViewFlag3 = static_cast<uint8_t>(restriction->Int1); v->ViewText = restriction->Text1();
          v->CheckOptionNode = restriction; AddTokens(v, {$1.token, $3.token, $6.token}); $$.node = v; }
    | CREATE OR REPLACE opt_force VIEW column_ref opt_view_alias_clause AS with_or_select_stmt opt_subquery_restriction
        { auto* v = NewNode<TLz_CreateViewSqlStatement>(); auto* force = static_cast<TLz_DummyNode*>($4.auxnode);
          auto* restriction = static_cast<TLz_DummyNode*>($10.auxnode);
          v->ViewFlag1 = 1; v->ViewFlag2 = static_cast<uint8_t>(force->Int1); v->ForceToken = AsSourceToken(force->Item1);
          v->ViewName = $6.attr; v->SetViewOption($7.node); v->ViewQuery = $9.node;
          v->ViewFlag3 = static_cast<uint8_t>(restriction->Int1); v->ViewText = restriction->Text1();
          v->CheckOptionNode = restriction; AddTokens(v, {$1.token, $5.token, $8.token, $2.token, $3.token}); $$.node = v; }
    ;

opt_force
    : FORCE                             { auto* h = Holder(1); h->Item1 = $1.token; $$.auxnode = h; }
    | NOFORCE                           { auto* h = Holder(2); h->Item1 = $1.token; $$.auxnode = h; }
    | %empty                            { $$.auxnode = Holder(0); }
    ;

opt_view_alias_clause
    : view_alias_clause                 { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

view_alias_clause
    : '(' view_alias_items ')'
        { $$.node = Build<_TOracleViewAliasClause>({.LeftParenToken = $1.token, .RightParenToken = $3.token, .Items = $2.list}); }
    ;

view_alias_items
    : view_alias_item                   { $$.list = List($1.node); }
    | view_alias_items ',' view_alias_item { $$.list = Append($1.list, $3.node, $2.token); }
    ;

view_alias_item
    : identifier                        { $$.node = Build<_TOracleViewAliasItem>({.AliasName = $1.token}); }
    | identifier inline_constraints     { $$.node = Build<_TOracleViewAliasItem>({.AliasName = $1.token, .Constraints = $2.list}); }
    | out_of_line_constraint            { $$.node = Build<_TOracleViewAliasItem>({.OutOfLineConstraint = $1.node}); }
    ;

opt_subquery_restriction
    : subquery_restriction              { $$ = $1; }
    | %empty                            { $$.auxnode = Holder(0); }
    ;

// Int1 1 READ ONLY, 2 CHECK OPTION; Text1 the constraint name; the words in
// the holder's own token list.
subquery_restriction
    : WITH READ ONLY                    { auto* h = Holder(1); AddTokens(h, {$1.token, $2.token, $3.token}); $$.auxnode = h; }
    | WITH READ ONLY CONSTRAINT name
        { auto* h = Holder(1); h->SetText1($5.token->GetAsText()); AddTokens(h, {$1.token, $2.token, $3.token, $4.token, $5.token});
          $$.auxnode = h; }
    | WITH CHECK OPTION                 { auto* h = Holder(2); AddTokens(h, {$1.token, $2.token, $3.token}); $$.auxnode = h; }
    | WITH CHECK OPTION CONSTRAINT name
        { auto* h = Holder(2); h->SetText1($5.token->GetAsText()); AddTokens(h, {$1.token, $2.token, $3.token, $4.token, $5.token});
          $$.auxnode = h; }
    ;

// ---- DROP ----

drop_stmt
    : DROP TABLE column_ref
        { auto* d = NewNode<TLz_DropTableStmt>(); d->DropTableName = $3.attr; AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    | DROP TABLE column_ref CASCADE CONSTRAINTS
        { auto* d = NewNode<TLz_DropTableStmt>(); d->DropTableName = $3.attr; d->CascadeToken = $4.token;
          d->ConstraintsToken = $5.token; AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    | DROP TABLE column_ref CASCADE CONSTRAINTS PURGE
        { auto* d = NewNode<TLz_DropTableStmt>(); d->DropTableName = $3.attr; d->CascadeToken = $4.token;
          d->ConstraintsToken = $5.token; d->PurgeToken = $6.token; AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    | DROP TABLE column_ref PURGE
        { auto* d = NewNode<TLz_DropTableStmt>(); d->DropTableName = $3.attr; d->PurgeToken = $4.token;
          AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    | DROP INDEX column_ref
        { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->DropName = $3.attr; AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    | DROP INDEX column_ref FORCE
        { auto* d = NewNode<TLz_DropIndexSqlStatement>(); d->DropName = $3.attr; d->DropFlag = $4.token;
          AddTokens(d, {$1.token, $2.token, $4.token}); $$.node = d; }
    | DROP VIEW column_ref
        { auto* d = NewNode<TLz_DropViewSqlStatement>(); d->DropName = $3.attr; AddTokens(d, {$1.token, $2.token}); $$.node = d; }
    | DROP VIEW column_ref CASCADE CONSTRAINTS
        { auto* d = NewNode<TLz_DropViewSqlStatement>(); d->DropName = $3.attr; d->DropFlag = $4.token;
          AddTokens(d, {$1.token, $2.token, $4.token, $5.token}); $$.node = d; }
    | DROP SEQUENCE dotted_name         { $$.node = nullptr; }
    | DROP TYPE dotted_name             { $$.node = nullptr; }
    | DROP TYPE dotted_name FORCE       { $$.node = nullptr; }
    | DROP TYPE dotted_name VALIDATE    { $$.node = nullptr; }
    ;

// ---- Transaction statements: checked, no node ----

transaction_stmt
    : COMMIT                            { $$.node = nullptr; }
    | COMMIT WORK                       { $$.node = nullptr; }
    | ROLLBACK opt_work                 { $$.node = nullptr; }
    | ROLLBACK opt_work TO name         { $$.node = nullptr; }
    | ROLLBACK opt_work TO SAVEPOINT name { $$.node = nullptr; }
    | ROLLBACK opt_work FORCE string_literal { $$.node = nullptr; }
    | SAVEPOINT name                    { $$.node = nullptr; }
    | SET TRANSACTION READ ONLY opt_transaction_name { $$.node = nullptr; }
    | SET TRANSACTION READ WRITE opt_transaction_name { $$.node = nullptr; }
    | SET TRANSACTION ISOLATION LEVEL SERIALIZABLE opt_transaction_name { $$.node = nullptr; }
    | SET TRANSACTION ISOLATION LEVEL READ COMMITTED opt_transaction_name { $$.node = nullptr; }
    | SET TRANSACTION USE ROLLBACK SEGMENT identifier opt_transaction_name { $$.node = nullptr; }
    | LOCK TABLE column_ref_list IN lock_mode MODE { $$.node = nullptr; }
    | LOCK TABLE column_ref_list IN lock_mode MODE NOWAIT { $$.node = nullptr; }
    ;

opt_work
    : WORK                              { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

opt_transaction_name
    : NAME string_literal               { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

lock_mode
    : ROW SHARE                         { $$ = $1; }
    | ROW EXCLUSIVE                     { $$ = $1; }
    | SHARE UPDATE                      { $$ = $1; }
    | SHARE                             { $$ = $1; }
    | SHARE ROW EXCLUSIVE               { $$ = $1; }
    | EXCLUSIVE                         { $$ = $1; }
    ;

// ---- ALTER TABLE ----

alter_table_stmt
    : ALTER TABLE column_ref alter_table_properties opt_enable_disable_clause
        { auto* a = NewNode<TLz_alterTableStmt>(); a->AlterToken = $1.token; a->TableToken = $2.token;
          a->AlterTableName = $3.attr; a->AlterOptions = $4.list; a->OracleTrailer = $5.node; $$.node = a; }
    | ALTER TABLE column_ref column_clauses opt_enable_disable_clause
        { auto* a = NewNode<TLz_alterTableStmt>(); a->AlterToken = $1.token; a->TableToken = $2.token;
          a->AlterTableName = $3.attr; a->AlterOptions = $4.list; a->OracleTrailer = $5.node; $$.node = a; }
    | ALTER TABLE column_ref constraint_clause opt_enable_disable_clause
        { auto* a = NewNode<TLz_alterTableStmt>(); a->AlterToken = $1.token; a->TableToken = $2.token;
          a->AlterTableName = $3.attr; a->AlterOptions = List($4.node); a->OracleTrailer = $5.node; $$.node = a; }
    | ALTER TABLE column_ref enable_disable_clause
        { auto* a = NewNode<TLz_alterTableStmt>(); a->AlterToken = $1.token; a->TableToken = $2.token;
          a->AlterTableName = $3.attr; a->OracleTrailer = $4.node; $$.node = a; }
    // ALTER SESSION SET name = value: its words in a holder's own token list
    // (the statement class that reads the script's ALTER SESSION keeps its text).
    | ALTER SESSION SET identifier '=' string_literal
        { $$.node = oraddl::Words(*this, {$1.token, $2.token, $3.token, $4.token, $5.token, $6.token}); }
    ;

opt_enable_disable_clause
    : enable_disable_clause             { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

alter_table_properties
    : alter_table_property              { $$.list = List($1.node); }
    | alter_table_properties alter_table_property { $$.list = AppendToList($1.list, $2.node, false); }
    ;

alter_table_property
    : physical_attribute
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleClause); o->OracleClauseNode = $1.node; $$.node = o; }
    | logging_clause
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleKeyword); o->OracleKeywordNode = $1.node; $$.node = o; }
    | CACHE
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->OracleWord1 = $1.token; $$.node = o; }
    | NOCACHE
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->OracleWord1 = $1.token; $$.node = o; }
    | MONITORING
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->OracleWord2 = $1.token; $$.node = o; }
    | NOMONITORING
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->OracleWord2 = $1.token; $$.node = o; }
    | RENAME TO identifier
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->RenameWord = $1.token;
          o->RenameToWord = $2.token; o->NewTableName = $3.token; $$.node = o; }
    | PARALLEL
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->OracleWordA = $1.token; $$.node = o; }
    | PARALLEL integer_literal
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->OracleWordA = $1.token;
          o->OracleWordB = $2.token; $$.node = o; }
    | NOPARALLEL
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoOracleTableProperty); o->OracleWordA = $1.token; $$.node = o; }
    ;

column_clauses
    : column_clause                     { $$.list = List($1.node); }
    | column_clauses column_clause      { $$.list = AppendToList($1.list, $2.node, false); }
    ;

column_clause
    : add_column_clause                 { $$ = $1; }
    | modify_column_clause              { $$ = $1; }
    | drop_column_clause                { $$ = $1; }
    | rename_column_clause              { $$ = $1; }
    ;

add_column_clause
    : ADD '(' relational_properties ')'
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoAddColumn); o->AddToken = $1.token;
          o->LeftParenToken = $2.token; o->ColumnDefList = $3.list; o->RightParenToken = $4.token; o->HasParenthesis = 1;
          $$.node = o; }
    | ADD column_definition
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoAddColumn); o->AddToken = $1.token;
          o->ColumnDefList = List($2.node); $$.node = o; }
    ;

modify_column_clause
    : MODIFY '(' relational_properties ')'
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoModifyColumn); o->AddToken = $1.token;
          o->LeftParenToken = $2.token; o->ColumnDefList = $3.list; o->RightParenToken = $4.token; o->HasParenthesis = 1;
          $$.node = o; }
    | MODIFY column_definition
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoModifyColumn); o->AddToken = $1.token;
          o->ColumnDef = $2.node; $$.node = o; }
    ;

// The holder of each form (oraddl::DropColumns): its words in its own token
// list, the column list, the cascade part and the checkpoint part.
drop_column_clause
    : SET UNUSED COLUMN identifier opt_cascade_constraints
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoSetUnusedColumn);
          o->DropColumnNode = oraddl::DropColumns(*this, 1, {$1.token, $2.token, $3.token, $4.token}, nullptr, $5.node, nullptr);
          o->TargetNameAttr = oracleexpr::Attr(this, $4.token, nullptr, nullptr); $$.node = o; }
    | SET UNUSED '(' column_ref_list ')' opt_cascade_constraints
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoSetUnusedColumn);
          o->DropColumnNode = oraddl::DropColumns(*this, 2, {$1.token, $2.token, $3.token, $5.token}, $4.list, $6.node, nullptr);
          $$.node = o; }
    | DROP COLUMN identifier opt_cascade_constraints opt_checkpoint
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropColumn);
          o->DropColumnNode = oraddl::DropColumns(*this, 3, {$1.token, $2.token, $3.token}, nullptr, $4.node, $5.node);
          o->TargetNameAttr = oracleexpr::Attr(this, $3.token, nullptr, nullptr); $$.node = o; }
    | DROP '(' column_ref_list ')' opt_cascade_constraints opt_checkpoint
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropColumn);
          o->DropColumnNode = oraddl::DropColumns(*this, 4, {$1.token, $2.token, $4.token}, $3.list, $5.node, $6.node);
          $$.node = o; }
    | DROP UNUSED COLUMNS opt_checkpoint
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropUnusedColumns);
          o->DropColumnNode = oraddl::DropColumns(*this, 5, {$1.token, $2.token, $3.token}, nullptr, $4.node, nullptr);
          $$.node = o; }
    | DROP COLUMNS CONTINUE opt_checkpoint
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropColumnsContinue);
          o->DropColumnNode = oraddl::DropColumns(*this, 6, {$1.token, $2.token, $3.token}, nullptr, $4.node, nullptr);
          $$.node = o; }
    ;

opt_cascade_constraints
    : CASCADE CONSTRAINTS               { $$.node = oraddl::Words(*this, {$1.token, $2.token}); }
    | INVALIDATE                        { $$.node = oraddl::Words(*this, {$1.token}); }
    | CASCADE CONSTRAINTS INVALIDATE    { $$.node = oraddl::Words(*this, {$1.token, $2.token, $3.token}); }
    | INVALIDATE CASCADE CONSTRAINTS    { $$.node = oraddl::Words(*this, {$1.token, $2.token, $3.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

opt_checkpoint
    : CHECKPOINT integer_literal        { $$.node = oraddl::Words(*this, {$1.token, $2.token}); }
    | %empty                            { $$.node = nullptr; }
    ;

// RENAME, COLUMN, the old name, TO and the new name in the holder's own token list.
rename_column_clause
    : RENAME COLUMN identifier TO identifier
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoRenameColumn);
          o->RenameColumnNode = oraddl::Words(*this, {$1.token, $2.token, $3.token, $4.token, $5.token});
          o->TargetNameAttr = oracleexpr::Attr(this, $3.token, nullptr, nullptr); $$.node = o; }
    ;

constraint_clause
    : ADD named_constraints
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoAddConstraint); o->AddToken = $1.token;
          o->ConstraintNodeList = $2.list; $$.node = o; }
    | ADD out_of_line_key_constraint
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoAddConstraint); o->AddToken = $1.token;
          o->ConstraintNode = $2.node; $$.node = o; }
    | MODIFY CONSTRAINT identifier
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoModifyConstraint); o->ModifyToken = $1.token;
          o->ConstraintToken = $2.token; o->ConstraintName = $3.token; $$.node = o; }
    | MODIFY CONSTRAINT identifier constraint_state
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoModifyConstraint); o->ModifyToken = $1.token;
          o->ConstraintToken = $2.token; o->ConstraintName = $3.token; o->ConstraintStateNode = $4.node; $$.node = o; }
    | RENAME CONSTRAINT identifier TO identifier
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoRenameConstraint); o->RenameToken = $1.token;
          o->ConstraintToken = $2.token; o->ConstraintName = $3.token; o->ConstraintToToken = $4.token;
          o->NewConstraintName = $5.token; $$.node = o; }
    | DROP PRIMARY KEY opt_cascade_keep_drop_index
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropPrimaryKey); o->DropToken = $1.token;
          o->PrimaryToken = $2.token; o->KeyToken = $3.token; o->DropOptionsNode = $4.node; $$.node = o; }
    | DROP UNIQUE '(' column_ref_list ')' opt_cascade_keep_drop_index
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropUnique); o->DropToken = $1.token;
          o->UniqueToken = $2.token; o->LeftParenToken = $3.token; o->UniqueColumnList = $4.list;
          o->RightParenToken = $5.token; o->DropOptionsNode = $6.node; $$.node = o; }
    | DROP CONSTRAINT identifier
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropConstraint); o->DropToken = $1.token;
          o->ConstraintToken = $2.token; o->ConstraintName = $3.token; $$.node = o; }
    | DROP CONSTRAINT identifier CASCADE
        { auto* o = oraddl::Option(*this, TLzAlterTableOption::atoDropConstraint); o->DropToken = $1.token;
          o->ConstraintToken = $2.token; o->ConstraintName = $3.token; o->CascadeToken = $4.token; $$.node = o; }
    ;
