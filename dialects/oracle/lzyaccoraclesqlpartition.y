// Oracle SQL grammar fragment: the partitioned-index clauses of index
// properties (LOCAL and GLOBAL partitioned indexes), the domain index and
// XMLIndex clauses after INDEXTYPE IS, and the storage pieces of partitions
// (STORE IN, OVERFLOW STORE IN, partitioning storage, LOB partitioning
// storage, PARTITION ... PARAMETERS).
// Included by lzyaccoraclesql.y: the declarations below join its declarations,
// the rules after the separator line follow its rules, and %expect adds to its
// count. The clause nodes of these rules are in oracleddlnodes.*.

%{
#include "dialects/oracle/oracleddlnodes.h"
%}

%token LOCAL GLOBAL PARTITION PARTITIONS SUBPARTITION BY RANGE VALUES LESS THAN TABLESPACE STORE IN AS OVERFLOW
%token LOB VARRAY BASICFILE SECUREFILE PARAMETERS
// Codes no word of the keyword table carries: the scanner never produces
// them, so the hash-partitioned global index and the XMLIndex clause accept
// no scanned text (HASH and XMLINDEX scan as identifiers). The rules keep
// them for the day a word is given these codes.
%token T689 689
%token T918 918
%token T919 919

// Shift/reduce conflicts, resolved by shifting:
// - STORAGE ( after PARTITION of a local index is a STORAGE clause of the
//   partition's segment attributes, not a partition named STORAGE followed
//   by its subpartitions: 1;
// - COMPRESS or NOCOMPRESS after PARTITIONS n (with or without storage items)
//   is one more storage item of the partition count, not the index
//   attributes that may follow the partitioned-index clause: 4.
%expect 5

%type <node> local_partitioned_index on_range_partitioned_table on_range_partition_item on_hash_partitioned_table
%type <node> opt_index_subpartition_clause index_subpartition_clause index_subpartition_item
%type <node> global_partitioned_index hash_partitions_by_quantity hash_partition_storage_item
%type <node> index_partitioning_clause opt_partition_segment_attributes individual_hash_partitions
%type <node> individual_hash_partition store_in_tablespaces overflow_store_in_tablespaces
%type <node> partitioning_storage_clause partitioning_storage_item lob_partitioning_storage
%type <node> partition_parameters_item domain_index_clause opt_local_domain_index_clause
%type <node> local_domain_index_clause xmlindex_clause opt_local_xmlindex_clause local_xmlindex_clause
%type <list> on_range_partition_items partition_segment_attributes index_subpartition_items
%type <list> hash_partition_storage_items individual_hash_partition_items partitioning_storage_items
%type <list> partition_parameters_list
%type <token> hash_partition_quantity opt_lob_storage_kind lob_storage_kind indextype
%%

// ---- LOCAL partitioned indexes ----

local_partitioned_index
    : LOCAL                             { $$.node = Build<_TOracleLocal_partitioned_index>({.LocalToken = $1.token}); }
    | LOCAL on_range_partitioned_table
        { $$.node = Build<_TOracleLocal_partitioned_index>({.LocalToken = $1.token, .OnRangePartitionedTable = $2.node}); }
    | LOCAL on_hash_partitioned_table
        { $$.node = Build<_TOracleLocal_partitioned_index>({.LocalToken = $1.token, .OnHashPartitionedTable = $2.node}); }
    ;

on_range_partitioned_table
    : '(' on_range_partition_items ')'
        { $$.node = Build<_TOracleOn_range_partitioned_table>({.LeftParenToken = $1.token, .RightParenToken = $3.token,
              .Items = $2.list}); }
    ;

on_range_partition_items
    : on_range_partition_item           { $$.list = List($1.node); }
    | on_range_partition_items ',' on_range_partition_item { $$.list = Append($1.list, $3.node, $2.token); }
    ;

on_range_partition_item
    : PARTITION opt_index_subpartition_clause
        { $$.node = Build<_TOracleOn_range_partitioned_table_item>({.PartitionToken = $1.token,
              .SubpartitionClause = $2.node}); }
    | PARTITION partition_segment_attributes opt_index_subpartition_clause
        { $$.node = Build<_TOracleOn_range_partitioned_table_item>({.PartitionToken = $1.token,
              .SegmentAttributes = $2.list, .SubpartitionClause = $3.node}); }
    | PARTITION identifier opt_index_subpartition_clause
        { $$.node = Build<_TOracleOn_range_partitioned_table_item>({.PartitionToken = $1.token,
              .PartitionName = $2.token, .SubpartitionClause = $3.node}); }
    | PARTITION identifier partition_segment_attributes opt_index_subpartition_clause
        { $$.node = Build<_TOracleOn_range_partitioned_table_item>({.PartitionToken = $1.token,
              .PartitionName = $2.token, .SegmentAttributes = $3.list, .SubpartitionClause = $4.node}); }
    ;

partition_segment_attributes
    : segment_attributes_clause         { $$.list = List($1.node); }
    ;

on_hash_partitioned_table
    : store_in_tablespaces              { $$.node = Build<_TOracleOn_hash_partitioned_table>({.StoreInTablespaces = $1.node}); }
    | store_in_tablespaces '(' on_range_partition_items ')'
        { $$.node = Build<_TOracleOn_hash_partitioned_table>({.StoreInTablespaces = $1.node, .LeftParenToken = $2.token,
              .RightParenToken = $4.token, .Items = $3.list}); }
    ;

opt_index_subpartition_clause
    : index_subpartition_clause         { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

index_subpartition_clause
    : store_in_tablespaces              { $$.node = Build<_TOracleIndex_subpartition_clause>({.StoreInTablespaces = $1.node}); }
    | '(' index_subpartition_items ')'
        { $$.node = Build<_TOracleIndex_subpartition_clause>({.LeftParenToken = $1.token, .RightParenToken = $3.token,
              .Items = $2.list}); }
    ;

index_subpartition_items
    : index_subpartition_item           { $$.list = List($1.node); }
    | index_subpartition_items ',' index_subpartition_item { $$.list = Append($1.list, $3.node, $2.token); }
    ;

index_subpartition_item
    : SUBPARTITION
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token}); }
    | SUBPARTITION TABLESPACE identifier
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token,
              .TablespaceToken = $2.token, .TablespaceName = $3.token}); }
    | SUBPARTITION key_compression
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token,
              .KeyCompression = $2.node}); }
    | SUBPARTITION TABLESPACE identifier key_compression
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token,
              .TablespaceToken = $2.token, .TablespaceName = $3.token, .KeyCompression = $4.node}); }
    | SUBPARTITION identifier
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token,
              .SubpartitionName = $2.token}); }
    | SUBPARTITION identifier TABLESPACE identifier
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token,
              .SubpartitionName = $2.token, .TablespaceToken = $3.token, .TablespaceName = $4.token}); }
    | SUBPARTITION identifier key_compression
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token,
              .SubpartitionName = $2.token, .KeyCompression = $3.node}); }
    | SUBPARTITION identifier TABLESPACE identifier key_compression
        { $$.node = Build<_TOracleOn_index_subpartition_clause_item>({.SubpartitionToken = $1.token,
              .SubpartitionName = $2.token, .TablespaceToken = $3.token, .TablespaceName = $4.token,
              .KeyCompression = $5.node}); }
    ;

// ---- GLOBAL partitioned indexes ----

global_partitioned_index
    : GLOBAL PARTITION BY RANGE '(' column_ref_list ')' '(' index_partitioning_clause ')'
        { $$.node = Build<_TOracleGlobal_partitioned_index>({.GlobalToken = $1.token, .PartitionToken = $2.token,
              .ByToken = $3.token, .RangeToken = $4.token, .LeftParenToken = $5.token, .RightParenToken = $7.token,
              .PartitionLeftParenToken = $8.token, .PartitionRightParenToken = $10.token, .Columns = $6.list,
              .IndexPartitioningClause = $9.node}); }
    | GLOBAL PARTITION BY T689 '(' column_ref_list ')' individual_hash_partitions
        { $$.node = Build<_TOracleGlobal_partitioned_index>({.GlobalToken = $1.token, .PartitionToken = $2.token,
              .ByToken = $3.token, .HashToken = $4.token, .LeftParenToken = $5.token, .RightParenToken = $7.token,
              .Columns = $6.list, .IndividualHashPartitions = $8.node}); }
    | GLOBAL PARTITION BY T689 '(' column_ref_list ')' hash_partitions_by_quantity
        { $$.node = Build<_TOracleGlobal_partitioned_index>({.GlobalToken = $1.token, .PartitionToken = $2.token,
              .ByToken = $3.token, .HashToken = $4.token, .LeftParenToken = $5.token, .RightParenToken = $7.token,
              .Columns = $6.list, .HashPartitionsByQuantity = $8.node}); }
    ;

hash_partitions_by_quantity
    : PARTITIONS hash_partition_quantity
        { $$.node = Build<_TOracleHash_partitions_by_quantity>({.PartitionsToken = $1.token, .QuantityToken = $2.token}); }
    | PARTITIONS hash_partition_quantity hash_partition_storage_items
        { $$.node = Build<_TOracleHash_partitions_by_quantity>({.PartitionsToken = $1.token, .QuantityToken = $2.token,
              .StorageItems = $3.list}); }
    ;

hash_partition_quantity
    : identifier                        { $$ = $1; }
    ;

hash_partition_storage_items
    : hash_partition_storage_item       { $$.list = List($1.node); }
    | hash_partition_storage_items hash_partition_storage_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;

hash_partition_storage_item
    : store_in_tablespaces              { $$ = $1; }
    | table_compression                 { $$ = $1; }
    | overflow_store_in_tablespaces     { $$ = $1; }
    ;

// The values take no parentheses; a global range index has one partition.
index_partitioning_clause
    : PARTITION opt_identifier VALUES LESS THAN const_list opt_partition_segment_attributes
        { $$.node = Build<_TOracleIndex_partitioning_clause>({.PartitionToken = $1.token, .PartitionName = $2.token,
              .ValuesToken = $3.token, .LessToken = $4.token, .ThanToken = $5.token, .Values = $6.list,
              .SegmentAttributes = $7.node}); }
    ;

opt_partition_segment_attributes
    : segment_attributes_clause         { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

individual_hash_partitions
    : '(' individual_hash_partition_items ')'
        { $$.node = Build<_TOracleIndividual_hash_partitions>({.LeftParenToken = $1.token, .RightParenToken = $3.token,
              .Items = $2.list}); }
    ;

individual_hash_partition_items
    : individual_hash_partition         { $$.list = List($1.node); }
    | individual_hash_partition_items ',' individual_hash_partition { $$.list = Append($1.list, $3.node, $2.token); }
    ;

individual_hash_partition
    : PARTITION                         { $$.node = Build<_TOracleIndividual_hash_partition_item>({.PartitionToken = $1.token}); }
    | PARTITION identifier
        { $$.node = Build<_TOracleIndividual_hash_partition_item>({.PartitionToken = $1.token, .PartitionName = $2.token}); }
    | PARTITION partitioning_storage_clause
        { $$.node = Build<_TOracleIndividual_hash_partition_item>({.PartitionToken = $1.token, .StorageClause = $2.node}); }
    | PARTITION identifier partitioning_storage_clause
        { $$.node = Build<_TOracleIndividual_hash_partition_item>({.PartitionToken = $1.token, .PartitionName = $2.token,
              .StorageClause = $3.node}); }
    ;

// ---- Partition storage ----

store_in_tablespaces
    : STORE IN '(' name_list ')'
        { $$.node = Build<_TOracleStoreintablespace>({.StoreToken = $1.token, .InToken = $2.token, .LeftParen = $3.token,
              .RightParen = $5.token, .Tablespaces = $4.list}); }
    ;

overflow_store_in_tablespaces
    : OVERFLOW store_in_tablespaces
        { $$.node = Build<_TOracleOverflowstoreintablespace>({.OverflowToken = $1.token, .StoreInTablespaces = $2.node}); }
    ;

partitioning_storage_clause
    : partitioning_storage_items        { $$.node = Build<_TOraclePartitioning_storage_clause>({.Items = $1.list}); }
    ;

partitioning_storage_items
    : partitioning_storage_item         { $$.list = List($1.node); }
    | partitioning_storage_items partitioning_storage_item { $$.list = AppendToList($1.list, $2.node, false); }
    ;

partitioning_storage_item
    : TABLESPACE identifier
        { $$.node = Build<_TOraclePartitioning_storage_clause_item>({.TablespaceToken = $1.token,
              .TablespaceName = $2.token}); }
    | OVERFLOW                          { $$.node = Build<_TOraclePartitioning_storage_clause_item>({.OverflowToken = $1.token}); }
    | table_compression
        { $$.node = Build<_TOraclePartitioning_storage_clause_item>({.TableCompression = $1.node}); }
    | lob_partitioning_storage
        { $$.node = Build<_TOraclePartitioning_storage_clause_item>({.LobPartitioningStorage = $1.node}); }
    | VARRAY identifier STORE AS opt_lob_storage_kind LOB identifier
        { $$.node = Build<_TOraclePartitioning_storage_clause_item>({.VarrayToken = $1.token, .VarrayName = $2.token,
              .StoreToken = $3.token, .AsToken = $4.token, .LobToken = $6.token, .LobSegmentName = $7.token,
              .StorageKindToken = $5.token}); }
    ;

lob_partitioning_storage
    : LOB '(' identifier ')' STORE AS
        { $$.node = Build<_TOracleLOB_partitioning_storage>({.LobToken = $1.token, .LeftParen = $2.token,
              .LobItem = $3.token, .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token}); }
    | LOB '(' identifier ')' STORE AS '(' TABLESPACE identifier ')'
        { $$.node = Build<_TOracleLOB_partitioning_storage>({.LobToken = $1.token, .LeftParen = $2.token,
              .LobItem = $3.token, .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token,
              .TablespaceLeftParen = $7.token, .TablespaceRightParen = $10.token, .TablespaceToken = $8.token,
              .TablespaceName = $9.token}); }
    | LOB '(' identifier ')' STORE AS identifier
        { $$.node = Build<_TOracleLOB_partitioning_storage>({.LobToken = $1.token, .LeftParen = $2.token,
              .LobItem = $3.token, .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token,
              .SegmentName = $7.token}); }
    | LOB '(' identifier ')' STORE AS identifier '(' TABLESPACE identifier ')'
        { $$.node = Build<_TOracleLOB_partitioning_storage>({.LobToken = $1.token, .LeftParen = $2.token,
              .LobItem = $3.token, .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token,
              .TablespaceLeftParen = $8.token, .TablespaceRightParen = $11.token, .TablespaceToken = $9.token,
              .TablespaceName = $10.token, .SegmentName = $7.token}); }
    | LOB '(' identifier ')' STORE AS lob_storage_kind '(' TABLESPACE identifier ')'
        { $$.node = Build<_TOracleLOB_partitioning_storage>({.LobToken = $1.token, .LeftParen = $2.token,
              .LobItem = $3.token, .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token,
              .TablespaceLeftParen = $8.token, .TablespaceRightParen = $11.token, .TablespaceToken = $9.token,
              .TablespaceName = $10.token, .StorageKindToken = $7.token}); }
    | LOB '(' identifier ')' STORE AS lob_storage_kind identifier
        { $$.node = Build<_TOracleLOB_partitioning_storage>({.LobToken = $1.token, .LeftParen = $2.token,
              .LobItem = $3.token, .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token,
              .SegmentName = $8.token, .StorageKindToken = $7.token}); }
    | LOB '(' identifier ')' STORE AS lob_storage_kind identifier '(' TABLESPACE identifier ')'
        { $$.node = Build<_TOracleLOB_partitioning_storage>({.LobToken = $1.token, .LeftParen = $2.token,
              .LobItem = $3.token, .RightParen = $4.token, .StoreToken = $5.token, .AsToken = $6.token,
              .TablespaceLeftParen = $9.token, .TablespaceRightParen = $12.token, .TablespaceToken = $10.token,
              .TablespaceName = $11.token, .SegmentName = $8.token, .StorageKindToken = $7.token}); }
    ;

opt_lob_storage_kind
    : lob_storage_kind                  { $$ = $1; }
    | %empty                            { $$.token = nullptr; }
    ;

lob_storage_kind
    : BASICFILE                         { $$ = $1; }
    | SECUREFILE                        { $$ = $1; }
    ;

partition_parameters_item
    : PARTITION identifier
        { $$.node = Build<_TOraclePartition_parameters_item>({.PartitionToken = $1.token, .PartitionName = $2.token}); }
    | PARTITION identifier PARAMETERS string_literal
        { $$.node = Build<_TOraclePartition_parameters_item>({.PartitionToken = $1.token, .PartitionName = $2.token,
              .ParametersToken = $3.token, .ParametersString = $4.token}); }
    | PARTITION identifier PARAMETERS '(' string_literal ')'
        { $$.node = Build<_TOraclePartition_parameters_item>({.PartitionToken = $1.token, .PartitionName = $2.token,
              .ParametersToken = $3.token, .LeftParen = $4.token, .RightParen = $6.token, .ParametersString = $5.token}); }
    ;

partition_parameters_list
    : partition_parameters_item         { $$.list = List($1.node); }
    | partition_parameters_list ',' partition_parameters_item { $$.list = Append($1.list, $3.node, $2.token); }
    ;

// ---- Domain index and XMLIndex clauses ----

domain_index_clause
    : indextype opt_local_domain_index_clause opt_parallel_clause
        { $$.node = Build<_TOracleDomain_index_clause>({.IndexTypeToken = $1.token, .LocalClause = $2.node,
              .ParallelClause = $3.node}); }
    | indextype opt_local_domain_index_clause opt_parallel_clause PARAMETERS '(' string_literal ')'
        { $$.node = Build<_TOracleDomain_index_clause>({.IndexTypeToken = $1.token, .ParametersToken = $4.token,
              .LeftParenToken = $5.token, .RightParenToken = $7.token, .ParametersStringToken = $6.token,
              .LocalClause = $2.node, .ParallelClause = $3.node}); }
    ;

// One word: a qualified index type is a syntax error.
indextype
    : identifier                        { $$ = $1; }
    ;

opt_local_domain_index_clause
    : local_domain_index_clause         { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

local_domain_index_clause
    : LOCAL                             { $$.node = Build<_TOracleLocal_domain_index_clause>({.LocalToken = $1.token}); }
    | LOCAL '(' partition_parameters_list ')'
        { $$.node = Build<_TOracleLocal_domain_index_clause>({.LocalToken = $1.token, .LeftParenToken = $2.token,
              .RightParenToken = $4.token, .PartitionList = $3.list}); }
    ;

xmlindex_clause
    : T919 opt_local_xmlindex_clause opt_parallel_clause
        { $$.node = Build<_TOracleXMLIndex_clause>({.XmlIndexToken = $1.token, .LocalClause = $2.node,
              .ParallelClause = $3.node}); }
    | T919 opt_local_xmlindex_clause opt_parallel_clause PARAMETERS '(' string_literal ')'
        { $$.node = Build<_TOracleXMLIndex_clause>({.XmlIndexToken = $1.token, .ParametersToken = $4.token,
              .LeftParenToken = $5.token, .RightParenToken = $7.token, .ParametersStringToken = $6.token,
              .LocalClause = $2.node, .ParallelClause = $3.node}); }
    | T918 '.' T919 opt_local_xmlindex_clause opt_parallel_clause
        { $$.node = Build<_TOracleXMLIndex_clause>({.XmlIndexToken = $3.token, .SchemaToken = $1.token,
              .DotToken = $2.token, .LocalClause = $4.node, .ParallelClause = $5.node}); }
    | T918 '.' T919 opt_local_xmlindex_clause opt_parallel_clause PARAMETERS '(' string_literal ')'
        { $$.node = Build<_TOracleXMLIndex_clause>({.XmlIndexToken = $3.token, .ParametersToken = $6.token,
              .LeftParenToken = $7.token, .RightParenToken = $9.token, .ParametersStringToken = $8.token,
              .SchemaToken = $1.token, .DotToken = $2.token, .LocalClause = $4.node, .ParallelClause = $5.node}); }
    ;

opt_local_xmlindex_clause
    : local_xmlindex_clause             { $$ = $1; }
    | %empty                            { $$.node = nullptr; }
    ;

local_xmlindex_clause
    : LOCAL                             { $$.node = Build<_TOraclelocal_XMLIndex_clause>({.LocalToken = $1.token}); }
    | LOCAL '(' partition_parameters_list ')'
        { $$.node = Build<_TOraclelocal_XMLIndex_clause>({.LocalToken = $1.token, .LeftParenToken = $2.token,
              .RightParenToken = $4.token, .PartitionList = $3.list}); }
    ;
