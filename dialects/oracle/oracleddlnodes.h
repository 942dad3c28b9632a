// Oracle clause nodes of the definition statements: constraint states and
// the ENABLE / DISABLE clause, USING INDEX with index properties and
// attributes, physical properties, segment attributes and STORAGE, table
// properties with LOB storage, index-organized table clauses and the view
// alias clause; and the node builders the definition rules of the Oracle SQL
// grammar share (lzyaccoraclesqlddl.y).
//
// Every clause node has one text form (see LZ_ORACLE_CLAUSE below): its parts
// in source order, which serves its walk and its texts. Its text is its
// pretty text: the tokens after the case options. The table-properties family
// (table properties, column properties, LOB storage and parameters) prints
// the tokens' own texts instead (LZ_ORACLE_RAW_CLAUSE).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "dialects/oracle/oracleddlrows.h"
#include "dialects/oracle/oraclenodes.h"
#include "statements/grammarbuilders.h"

class TLzCustomParser;
class TLz_Attr;
class TLz_TypeName;
class TLzConstraint;
class TLzAlterTableOption;
class TLz_CreateTableStmt;
class TCreateIndexSqlStatement;

// The fields of Cls_FIELDS, the parts aggregate of Build<Cls>, and the walk
// from the class's TextForm.
#define LZ_ORACLE_CLAUSE_PARTS(Cls)                                                            \
 public:                                                                                       \
  Cls##_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)           \
  struct TParts {                                                                              \
    Cls##_FIELDS(LZ_DECLARE_TOKEN, LZ_DECLARE_NODE, LZ_DECLARE_PART, LZ_DECLARE_VALUE)         \
  };                                                                                           \
  void SetParts([[maybe_unused]] const TParts& Parts) { Cls##_FIELDS(LZ_SET_TOKEN, LZ_SET_NODE, LZ_SET_PART, LZ_SET_VALUE) } \
  void TextForm(TLzTextForm& L);                                                               \
  bool ForEachChild(TLzChildFn Fn) override {                                                  \
    TLzTextForm walk(Fn);                                                                      \
    TextForm(walk);                                                                            \
    return true;                                                                               \
  }

// The parts and walk, with pretty text and text from TextForm; the text is
// the pretty text.
#define LZ_ORACLE_CLAUSE(Cls)                                                                  \
  LZ_ORACLE_CLAUSE_PARTS(Cls)                                                                  \
  WideString GetAsPrettyText() override { return LzTextFormText(this, TLzTextForm::lmPretty); } \
  WideString GetAsText() override { return GetAsPrettyText(); }

// As LZ_ORACLE_CLAUSE, but both texts are the plain text: the tokens' own
// texts, without case conversion or comments.
#define LZ_ORACLE_RAW_CLAUSE(Cls)                                                              \
  LZ_ORACLE_CLAUSE_PARTS(Cls)                                                                  \
  WideString GetAsText() override { return LzTextFormText(this, TLzTextForm::lmPlain); }       \
  WideString GetAsPrettyText() override { return GetAsText(); }

// ---------------------------------------------------------------------------
// Constraint state, exceptions, ENABLE / DISABLE, CASCADE / KEEP / DROP INDEX
// ---------------------------------------------------------------------------

// One word group of a constraint state: [NOT] DEFERRABLE, INITIALLY DEFERRED,
// INITIALLY IMMEDIATE, RELY, NORELY, ENABLE, DISABLE, VALIDATE, NOVALIDATE,
// an EXCEPTIONS INTO clause or a USING INDEX clause.
#define _TOracleConstraintStateItem_FIELDS(T, N, P, V) \
  T(NotOrInitiallyToken) T(DeferToken) T(InitiallyToken) T(ImmediateToken) T(RelyToken) T(NorelyToken) \
  T(EnableDisableToken) T(ValidateToken) T(NovalidateToken) N(UsingIndexClause) N(ExceptionsClause)
class _TOracleConstraintStateItem : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleConstraintStateItem, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleConstraintStateItem)
  LZ_ORACLE_CLAUSE(_TOracleConstraintStateItem)
};

// The items of a constraint state, one per line.
#define _TOracleConstraintState_FIELDS(T, N, P, V) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOracleConstraintState : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleConstraintState, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleConstraintState)
  LZ_ORACLE_CLAUSE(_TOracleConstraintState)
};

// EXCEPTIONS INTO table.
#define _TOracleExceptionsClause_FIELDS(T, N, P, V) T(ExceptionsToken) T(IntoToken) P(TLz_Attr*, TableName, LzWalkItem)
class _TOracleExceptionsClause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleExceptionsClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleExceptionsClause)
  LZ_ORACLE_CLAUSE(_TOracleExceptionsClause)
  // Marks the table name as a table of Statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
};

// CASCADE, KEEP INDEX, DROP INDEX and CASCADE with either.
#define _TOracleCascade_keepdropIndex_FIELDS(T, N, P, V) T(CascadeToken) T(KeepToken) T(DropToken) T(IndexToken)
class _TOracleCascade_keepdropIndex : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleCascade_keepdropIndex, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleCascade_keepdropIndex)
  LZ_ORACLE_CLAUSE(_TOracleCascade_keepdropIndex)
};

// ENABLE | DISABLE with TABLE LOCK, ALL TRIGGERS, or [VALIDATE | NOVALIDATE]
// UNIQUE (columns), PRIMARY KEY or CONSTRAINT name with their clauses.
#define _TOracleEnable_disable_clause_item_FIELDS(T, N, P, V) \
  T(EnableDisableToken) T(TableToken) T(LockToken) T(AllToken) T(TriggersToken) T(ValidateToken) T(UniqueToken) \
  T(LeftParenToken) T(RightParenToken) T(PrimaryToken) T(KeyToken) T(ConstraintToken) T(ConstraintNameToken) \
  N(UsingIndexClause) N(ExceptionsClause) N(IndexClause) P(TLz_List*, Columns, LzWalkTokens)
class _TOracleEnable_disable_clause_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleEnable_disable_clause_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleEnable_disable_clause_item)
  LZ_ORACLE_CLAUSE(_TOracleEnable_disable_clause_item)
};

#define _TOracleEnable_disable_clause_FIELDS(T, N, P, V) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOracleEnable_disable_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleEnable_disable_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleEnable_disable_clause)
  LZ_ORACLE_CLAUSE(_TOracleEnable_disable_clause)
};

// ---------------------------------------------------------------------------
// USING INDEX, index properties and index attributes
// ---------------------------------------------------------------------------

// USING INDEX [name | ( CREATE INDEX ... ) | properties], USING NO INDEX.
#define _TOracleUsingIndexClause_FIELDS(T, N, P, V) \
  T(UsingToken) T(NoToken) T(IndexToken) T(LeftParenToken) T(RightParenToken) P(TLz_Attr*, IndexName, LzWalkItem) \
  N(IndexProperties) N(CreateIndexNode)
class _TOracleUsingIndexClause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleUsingIndexClause, _TOracleElement)
  LZ_ORACLE_CLAUSE(_TOracleUsingIndexClause)
  ~_TOracleUsingIndexClause() override;
  bool NeedsNoDestructor() const override { return false; }
  // Builds IndexStatement, a CREATE INDEX statement of the embedded CREATE
  // INDEX node (the one of an earlier analysis goes); the base result without
  // such a node.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;

  // Made by AnalyzeInStatement, owned; nil until then.
  std::unique_ptr<TCreateIndexSqlStatement> IndexStatement;
};

// INDEXTYPE IS ..., or a partitioned-index clause and index attributes.
#define _TOracleIndexProperties_FIELDS(T, N, P, V) \
  T(IndextypeToken) T(IsToken) N(DomainIndexClause) N(XmlIndexClause) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOracleIndexProperties : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndexProperties, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndexProperties)
  LZ_ORACLE_CLAUSE(_TOracleIndexProperties)
};

#define _TOracleIndexAttributes_FIELDS(T, N, P, V) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOracleIndexAttributes : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndexAttributes, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndexAttributes)
  LZ_ORACLE_CLAUSE(_TOracleIndexAttributes)
};

// One index attribute: TABLESPACE name, a keyword (ONLINE, SORT, NOSORT,
// REVERSE, VISIBLE, INVISIBLE), physical attributes, logging, key compression
// or a parallel clause.
#define _TOracleIndexAttribute_FIELDS(T, N, P, V) \
  T(TablespaceToken) T(TablespaceNameToken) T(KeywordToken) N(PhysicalAttributes) N(LoggingClause) \
  N(KeyCompression) N(ParallelClause)
class _TOracleIndexAttribute : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndexAttribute, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndexAttribute)
  LZ_ORACLE_CLAUSE(_TOracleIndexAttribute)
};

// ---------------------------------------------------------------------------
// Physical properties, segment attributes, STORAGE
// ---------------------------------------------------------------------------

// STORAGE ( items ): each item a holder whose Int1 is the keyword's code and
// whose items 1 to 3 are its words.
#define _TOracleStorageClause_FIELDS(T, N, P, V) T(StorageToken) T(LeftParen) T(RightParen) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOracleStorageClause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleStorageClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleStorageClause)
  LZ_ORACLE_CLAUSE(_TOracleStorageClause)
  // Every item after the first starts a line.
  void ApplyLinebreaks() override;
  // The later items line up under the first.
  void LayoutChildren() override;
};

// ORGANIZATION HEAP | INDEX | EXTERNAL ..., CLUSTER c (columns), or segment
// attributes.
#define _TOraclePhysical_properties_FIELDS(T, N, P, V) \
  T(OrganizationToken) T(HeapToken) T(IndexToken) T(ExternalToken) T(ClusterToken) T(ClusterName) \
  T(ClusterLeftParen) T(ClusterRightParen) P(TLz_List*, ClusterColumns, LzWalkTokens) N(SegmentAttributes) \
  N(ExternalTableClause) N(IndexOrgTableClause)
class _TOraclePhysical_properties : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclePhysical_properties, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclePhysical_properties)
  LZ_ORACLE_CLAUSE(_TOraclePhysical_properties)
  void LayoutChildren() override;
};

#define _TOracleSegment_attributes_clause_FIELDS(T, N, P, V) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOracleSegment_attributes_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleSegment_attributes_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleSegment_attributes_clause)
  LZ_ORACLE_CLAUSE(_TOracleSegment_attributes_clause)
  // Each item starts a line.
  void LayoutChildren() override;
};

// One segment attribute: physical attributes, TABLESPACE name, logging or
// table compression.
#define _TOracleSegment_attributes_clause_item_FIELDS(T, N, P, V) \
  T(TablespaceToken) T(TablespaceName) N(LoggingClause) N(PhysicalAttributes) N(TableCompression)
class _TOracleSegment_attributes_clause_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleSegment_attributes_clause_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleSegment_attributes_clause_item)
  LZ_ORACLE_CLAUSE(_TOracleSegment_attributes_clause_item)
  void LayoutChildren() override;
};

// LOGGING, NOLOGGING or FILESYSTEM_LIKE_LOGGING.
#define _TOracleLoggingClause_FIELDS(T, N, P, V) T(LoggingToken)
class _TOracleLoggingClause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleLoggingClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleLoggingClause)
  LZ_ORACLE_CLAUSE(_TOracleLoggingClause)
};

#define _TOraclePhysical_attributes_clause_FIELDS(T, N, P, V) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOraclePhysical_attributes_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclePhysical_attributes_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclePhysical_attributes_clause)
  LZ_ORACLE_CLAUSE(_TOraclePhysical_attributes_clause)
  void LayoutChildren() override;
};

// PCTFREE | PCTUSED | INITRANS | MAXTRANS n, or a STORAGE clause.
#define _TOraclePhysical_attributes_clause_item_FIELDS(T, N, P, V) T(KeywordToken) T(ValueToken) N(StorageClause)
class _TOraclePhysical_attributes_clause_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclePhysical_attributes_clause_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclePhysical_attributes_clause_item)
  LZ_ORACLE_CLAUSE(_TOraclePhysical_attributes_clause_item)
  void LayoutChildren() override;
};

// COMPRESS [n], NOCOMPRESS, COMPRESS FOR ALL | DIRECT_LOAD OPERATIONS.
#define _TOracleKey_table_compression_FIELDS(T, N, P, V) \
  T(CompressToken) T(PrefixLength) T(ForToken) T(AllToken) T(OperationsToken) T(DirectLoadToken)
class _TOracleKey_table_compression : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleKey_table_compression, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleKey_table_compression)
  LZ_ORACLE_CLAUSE(_TOracleKey_table_compression)
};

// PARALLEL [n] or NOPARALLEL.
#define _TOracleParallel_clause_FIELDS(T, N, P, V) T(ParallelToken) T(Degree)
class _TOracleParallel_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleParallel_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleParallel_clause)
  LZ_ORACLE_CLAUSE(_TOracleParallel_clause)
};

// ---------------------------------------------------------------------------
// Index-organized tables
// ---------------------------------------------------------------------------

#define _TOracleIndex_org_table_clause_FIELDS(T, N, P, V) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOracleIndex_org_table_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndex_org_table_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndex_org_table_clause)
  LZ_ORACLE_CLAUSE(_TOracleIndex_org_table_clause)
  void LayoutChildren() override;
};

// PCTTHRESHOLD n, a mapping table clause or an overflow clause.
#define _TOracleIndex_org_table_clause_item_FIELDS(T, N, P, V) \
  T(PctThresholdToken) T(PctThresholdValue) N(MappingTableClause) N(OverflowClause)
class _TOracleIndex_org_table_clause_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndex_org_table_clause_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndex_org_table_clause_item)
  LZ_ORACLE_CLAUSE(_TOracleIndex_org_table_clause_item)
};

// MAPPING TABLE or NOMAPPING.
#define _TOracleMapping_table_clause_FIELDS(T, N, P, V) T(MappingToken) T(TableToken)
class _TOracleMapping_table_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleMapping_table_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleMapping_table_clause)
  LZ_ORACLE_CLAUSE(_TOracleMapping_table_clause)
};

// [INCLUDING column] OVERFLOW [segment attributes].
#define _TOracleIndex_org_overflow_clause_FIELDS(T, N, P, V) \
  T(OverflowToken) T(IncludingToken) T(IncludingColumn) N(SegmentAttributes)
class _TOracleIndex_org_overflow_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndex_org_overflow_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndex_org_overflow_clause)
  LZ_ORACLE_CLAUSE(_TOracleIndex_org_overflow_clause)
};

// ---------------------------------------------------------------------------
// External tables
// ---------------------------------------------------------------------------

// ( [TYPE driver] data properties ) [REJECT LIMIT n | UNLIMITED].
#define _TOracleExternal_table_clause_FIELDS(T, N, P, V) \
  T(LeftParen) T(RightParen) T(TypeToken) T(RejectToken) T(LimitToken) T(RejectLimit) T(AccessDriverType) \
  N(DataProperties)
class _TOracleExternal_table_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleExternal_table_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleExternal_table_clause)
  LZ_ORACLE_CLAUSE(_TOracleExternal_table_clause)
};

// The access parameters as written: the raw tokens between ACCESS PARAMETERS (
// and the ')' that closes it, white space and comments included.
#define _TOracleOpaque_format_spec_FIELDS(T, N, P, V)
class _TOracleOpaque_format_spec : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleOpaque_format_spec, _TOracleElement)
  LZ_ORACLE_CLAUSE(_TOracleOpaque_format_spec)
  ~_TOracleOpaque_format_spec() override;
  bool NeedsNoDestructor() const override { return false; }

  // Owned; the tokens are the statement's.
  std::unique_ptr<TSourceTokenList> Tokens;
};

// DEFAULT DIRECTORY d [ACCESS PARAMETERS ( ... ) | ACCESS PARAMETERS USING
// CLOB query] LOCATION ( locations ).
#define _TOracleExternal_data_properties_FIELDS(T, N, P, V) \
  T(DefaultToken) T(DirectoryToken) T(DirectoryName) T(LocationToken) T(LocationLeftParen) T(LocationRightParen) \
  T(AccessLeftParen) T(AccessRightParen) T(AccessToken) T(ParametersToken) T(UsingToken) T(ClobToken) \
  N(ClobQuery) N(OpaqueFormatSpec) P(TLz_List*, Locations, LzWalkNodes)
class _TOracleExternal_data_properties : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleExternal_data_properties, _TOracleElement)
  LZ_ORACLE_CLAUSE(_TOracleExternal_data_properties)
  ~_TOracleExternal_data_properties() override;
  bool NeedsNoDestructor() const override { return false; }
  // Builds ClobSelect, a select of the USING CLOB query (the one of an
  // earlier analysis goes); the base result without such a query.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;

  // Made by AnalyzeInStatement, owned; nil until then.
  std::unique_ptr<TCustomSqlStatement> ClobSelect;
};

// [directory:]'file'.
#define _TOracleDirectory_location_FIELDS(T, N, P, V) T(DirectoryName) T(ColonToken) T(LocationString)
class _TOracleDirectory_location : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleDirectory_location, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleDirectory_location)
  LZ_ORACLE_CLAUSE(_TOracleDirectory_location)
};

// ---------------------------------------------------------------------------
// Table properties and LOB storage (texts of the tokens' own spelling)
// ---------------------------------------------------------------------------

// LOB ( items ) STORE AS [segment] [( parameters )].
#define _TOracleLob_storage_clause_FIELDS(T, N, P, V) \
  T(LobToken) T(LeftParen) T(ParametersLeftParen) T(RightParen) T(ParametersRightParen) T(StoreToken) T(AsToken) \
  P(TLz_List*, LobItems, LzWalkTokens) N(StorageParameters) T(SegmentName)
class _TOracleLob_storage_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleLob_storage_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleLob_storage_clause)
  LZ_ORACLE_RAW_CLAUSE(_TOracleLob_storage_clause)
};

// CACHE | NOCACHE, a parallel clause, or column properties.
#define _TOracleCreate_table_properties_FIELDS(T, N, P, V) \
  T(CacheToken) N(ParallelClause) P(TLz_List*, ColumnProperties, LzWalkNodesOnly)
class _TOracleCreate_table_properties : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleCreate_table_properties, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleCreate_table_properties)
  LZ_ORACLE_RAW_CLAUSE(_TOracleCreate_table_properties)
};

// Kind 1: a LOB storage clause (the only kind the grammar makes).
#define _TOraclecolumn_properties_FIELDS(T, N, P, V) V(int32_t, Kind, 0) N(LobStorageClause)
class _TOraclecolumn_properties : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclecolumn_properties, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclecolumn_properties)
  LZ_ORACLE_RAW_CLAUSE(_TOraclecolumn_properties)
};

// Kind 1 to 6: [TABLESPACE name] [LOB parameters] [STORAGE clause] in the
// grammar's six forms.
#define _TOracleLob_Storage_parameters_item_FIELDS(T, N, P, V) \
  V(int32_t, Kind, 0) T(TablespaceToken) T(TablespaceName) P(TLz_List*, LobParameters, LzWalkNodesOnly) N(StorageClause)
class _TOracleLob_Storage_parameters_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleLob_Storage_parameters_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleLob_Storage_parameters_item)
  LZ_ORACLE_RAW_CLAUSE(_TOracleLob_Storage_parameters_item)
};

// Kind 1 ENABLE STORAGE IN ROW, 2 DISABLE STORAGE IN ROW, 3 CHUNK n,
// 4 PCTVERSION n, 5 FREEPOOLS n, 6 NOCACHE, 7 CACHE.
#define _TOracleLob_parameters_item_FIELDS(T, N, P, V) \
  V(int32_t, Kind, 0) T(EnableToken) T(DisableToken) T(StorageToken) T(InToken) T(RowToken) T(ChunkToken) \
  T(ChunkValue) T(PctversionToken) T(PctversionValue) T(FreepoolsToken) T(FreepoolsValue) T(NocacheToken) \
  T(CacheToken)
class _TOracleLob_parameters_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleLob_parameters_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleLob_parameters_item)
  LZ_ORACLE_RAW_CLAUSE(_TOracleLob_parameters_item)
};

// ---------------------------------------------------------------------------
// Partition storage: STORE IN, OVERFLOW STORE IN, partitioning storage, LOB
// partitioning storage, PARTITION ... PARAMETERS
// ---------------------------------------------------------------------------

// STORE IN ( ts1,ts2 ): the names with the comma on each later one.
#define _TOracleStoreintablespace_FIELDS(T, N, P, V) \
  T(StoreToken) T(InToken) T(LeftParen) T(RightParen) P(TLz_List*, Tablespaces, LzWalkTokens)
class _TOracleStoreintablespace : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleStoreintablespace, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleStoreintablespace)
  LZ_ORACLE_CLAUSE(_TOracleStoreintablespace)
};

// OVERFLOW STORE IN ( ... ).
#define _TOracleOverflowstoreintablespace_FIELDS(T, N, P, V) T(OverflowToken) N(StoreInTablespaces)
class _TOracleOverflowstoreintablespace : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleOverflowstoreintablespace, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleOverflowstoreintablespace)
  LZ_ORACLE_CLAUSE(_TOracleOverflowstoreintablespace)
};

// One storage item of a partition, in one of five forms: TABLESPACE name,
// OVERFLOW, a table compression, a LOB partitioning storage, or VARRAY v STORE
// AS [BASICFILE | SECUREFILE] LOB segment.
#define _TOraclePartitioning_storage_clause_item_FIELDS(T, N, P, V) \
  T(TablespaceToken) T(TablespaceName) T(OverflowToken) T(VarrayToken) T(VarrayName) T(StoreToken) T(AsToken) \
  T(LobToken) T(LobSegmentName) T(StorageKindToken) N(TableCompression) N(LobPartitioningStorage)
class _TOraclePartitioning_storage_clause_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclePartitioning_storage_clause_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclePartitioning_storage_clause_item)
  LZ_ORACLE_CLAUSE(_TOraclePartitioning_storage_clause_item)
};

// The storage items of a partition, one per line.
#define _TOraclePartitioning_storage_clause_FIELDS(T, N, P, V) P(TLz_List*, Items, LzWalkNodesOnly)
class _TOraclePartitioning_storage_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclePartitioning_storage_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclePartitioning_storage_clause)
  LZ_ORACLE_CLAUSE(_TOraclePartitioning_storage_clause)
};

// LOB ( item ) STORE AS [BASICFILE | SECUREFILE] [segment] [( TABLESPACE ts )].
#define _TOracleLOB_partitioning_storage_FIELDS(T, N, P, V) \
  T(LobToken) T(LeftParen) T(LobItem) T(RightParen) T(StoreToken) T(AsToken) T(TablespaceLeftParen) \
  T(TablespaceRightParen) T(TablespaceToken) T(TablespaceName) T(SegmentName) T(StorageKindToken)
class _TOracleLOB_partitioning_storage : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleLOB_partitioning_storage, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleLOB_partitioning_storage)
  LZ_ORACLE_CLAUSE(_TOracleLOB_partitioning_storage)
};

// PARTITION name [PARAMETERS [(] 'string' [)]] of a local domain or XML index.
#define _TOraclePartition_parameters_item_FIELDS(T, N, P, V) \
  T(PartitionToken) T(PartitionName) T(ParametersToken) T(LeftParen) T(RightParen) T(ParametersString)
class _TOraclePartition_parameters_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclePartition_parameters_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclePartition_parameters_item)
  LZ_ORACLE_CLAUSE(_TOraclePartition_parameters_item)
};

// ---------------------------------------------------------------------------
// Domain index and XMLIndex clauses (after INDEXTYPE IS)
// ---------------------------------------------------------------------------

// index_type [LOCAL ...] [parallel] [PARAMETERS ('string')].
#define _TOracleDomain_index_clause_FIELDS(T, N, P, V) \
  T(IndexTypeToken) T(ParametersToken) T(LeftParenToken) T(RightParenToken) T(ParametersStringToken) \
  N(LocalClause) N(ParallelClause)
class _TOracleDomain_index_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleDomain_index_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleDomain_index_clause)
  LZ_ORACLE_CLAUSE(_TOracleDomain_index_clause)
};

// LOCAL [( partition parameters items )] of a domain index; the XMLIndex one
// below has the same fields and text.
#define _TOracleLocal_domain_index_clause_FIELDS(T, N, P, V) \
  T(LocalToken) T(LeftParenToken) T(RightParenToken) P(TLz_List*, PartitionList, LzWalkNodes)
class _TOracleLocal_domain_index_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleLocal_domain_index_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleLocal_domain_index_clause)
  LZ_ORACLE_CLAUSE(_TOracleLocal_domain_index_clause)
};

#define _TOraclelocal_XMLIndex_clause_FIELDS(T, N, P, V) _TOracleLocal_domain_index_clause_FIELDS(T, N, P, V)
class _TOraclelocal_XMLIndex_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOraclelocal_XMLIndex_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOraclelocal_XMLIndex_clause)
  LZ_ORACLE_CLAUSE(_TOraclelocal_XMLIndex_clause)
};

// [schema.]XMLINDEX [LOCAL ...] [parallel] [PARAMETERS ('string')].
#define _TOracleXMLIndex_clause_FIELDS(T, N, P, V) \
  T(XmlIndexToken) T(ParametersToken) T(LeftParenToken) T(RightParenToken) T(ParametersStringToken) \
  T(SchemaToken) T(DotToken) N(LocalClause) N(ParallelClause)
class _TOracleXMLIndex_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleXMLIndex_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleXMLIndex_clause)
  LZ_ORACLE_CLAUSE(_TOracleXMLIndex_clause)
};

// ---------------------------------------------------------------------------
// Partitioned indexes: LOCAL and GLOBAL
// ---------------------------------------------------------------------------

// LOCAL [( range partitions ) | STORE IN ( ... ) [( partitions )]].
#define _TOracleLocal_partitioned_index_FIELDS(T, N, P, V) \
  T(LocalToken) N(OnRangePartitionedTable) N(OnHashPartitionedTable)
class _TOracleLocal_partitioned_index : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleLocal_partitioned_index, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleLocal_partitioned_index)
  LZ_ORACLE_CLAUSE(_TOracleLocal_partitioned_index)
};

// ( PARTITION ..., PARTITION ... ): one partition a line after its comma.
#define _TOracleOn_range_partitioned_table_FIELDS(T, N, P, V) \
  T(LeftParenToken) T(RightParenToken) P(TLz_List*, Items, LzWalkNodes)
class _TOracleOn_range_partitioned_table : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleOn_range_partitioned_table, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleOn_range_partitioned_table)
  LZ_ORACLE_CLAUSE(_TOracleOn_range_partitioned_table)
};

// PARTITION [name] [segment attributes] [subpartitions]; SegmentAttributes
// is a list holding the one segment attributes clause.
#define _TOracleOn_range_partitioned_table_item_FIELDS(T, N, P, V) \
  T(PartitionToken) T(PartitionName) P(TLz_List*, SegmentAttributes, LzWalkNodesOnly) N(SubpartitionClause)
class _TOracleOn_range_partitioned_table_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleOn_range_partitioned_table_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleOn_range_partitioned_table_item)
  LZ_ORACLE_CLAUSE(_TOracleOn_range_partitioned_table_item)
};

// STORE IN ( ... ) [( partitions )].
#define _TOracleOn_hash_partitioned_table_FIELDS(T, N, P, V) \
  N(StoreInTablespaces) T(LeftParenToken) T(RightParenToken) P(TLz_List*, Items, LzWalkNodes)
class _TOracleOn_hash_partitioned_table : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleOn_hash_partitioned_table, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleOn_hash_partitioned_table)
  LZ_ORACLE_CLAUSE(_TOracleOn_hash_partitioned_table)
};

// STORE IN ( ... ), or ( SUBPARTITION ..., SUBPARTITION ... ).
#define _TOracleIndex_subpartition_clause_FIELDS(T, N, P, V) \
  T(LeftParenToken) T(RightParenToken) N(StoreInTablespaces) P(TLz_List*, Items, LzWalkNodes)
class _TOracleIndex_subpartition_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndex_subpartition_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndex_subpartition_clause)
  LZ_ORACLE_CLAUSE(_TOracleIndex_subpartition_clause)
};

// SUBPARTITION [name] [TABLESPACE ts] [key compression].
#define _TOracleOn_index_subpartition_clause_item_FIELDS(T, N, P, V) \
  T(SubpartitionToken) T(SubpartitionName) T(TablespaceToken) T(TablespaceName) N(KeyCompression)
class _TOracleOn_index_subpartition_clause_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleOn_index_subpartition_clause_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleOn_index_subpartition_clause_item)
  LZ_ORACLE_CLAUSE(_TOracleOn_index_subpartition_clause_item)
};

// GLOBAL PARTITION BY RANGE ( columns ) ( index partition ), or by the hash
// word ( columns ) with individual partitions or a partition count.
#define _TOracleGlobal_partitioned_index_FIELDS(T, N, P, V) \
  T(GlobalToken) T(PartitionToken) T(ByToken) T(RangeToken) T(HashToken) T(LeftParenToken) T(RightParenToken) \
  T(PartitionLeftParenToken) T(PartitionRightParenToken) P(TLz_List*, Columns, LzWalkNodes) \
  N(IndexPartitioningClause) N(IndividualHashPartitions) N(HashPartitionsByQuantity)
class _TOracleGlobal_partitioned_index : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleGlobal_partitioned_index, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleGlobal_partitioned_index)
  LZ_ORACLE_CLAUSE(_TOracleGlobal_partitioned_index)
};

// PARTITION [name] VALUES LESS THAN v1,v2 [segment attributes].
#define _TOracleIndex_partitioning_clause_FIELDS(T, N, P, V) \
  T(PartitionToken) T(PartitionName) T(ValuesToken) T(LessToken) T(ThanToken) P(TLz_List*, Values, LzWalkNodes) \
  N(SegmentAttributes)
class _TOracleIndex_partitioning_clause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndex_partitioning_clause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndex_partitioning_clause)
  LZ_ORACLE_CLAUSE(_TOracleIndex_partitioning_clause)
};

// PARTITIONS n [STORE IN, compression and OVERFLOW STORE IN items].
#define _TOracleHash_partitions_by_quantity_FIELDS(T, N, P, V) \
  T(PartitionsToken) T(QuantityToken) P(TLz_List*, StorageItems, LzWalkNodesOnly)
class _TOracleHash_partitions_by_quantity : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleHash_partitions_by_quantity, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleHash_partitions_by_quantity)
  LZ_ORACLE_CLAUSE(_TOracleHash_partitions_by_quantity)
};

// ( PARTITION ..., PARTITION ... ): later lines indented by one.
#define _TOracleIndividual_hash_partitions_FIELDS(T, N, P, V) \
  T(LeftParenToken) T(RightParenToken) P(TLz_List*, Items, LzWalkNodes)
class _TOracleIndividual_hash_partitions : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndividual_hash_partitions, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndividual_hash_partitions)
  LZ_ORACLE_CLAUSE(_TOracleIndividual_hash_partitions)
};

// PARTITION [name] [partitioning storage].
#define _TOracleIndividual_hash_partition_item_FIELDS(T, N, P, V) \
  T(PartitionToken) T(PartitionName) N(StorageClause)
class _TOracleIndividual_hash_partition_item : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleIndividual_hash_partition_item, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleIndividual_hash_partition_item)
  LZ_ORACLE_CLAUSE(_TOracleIndividual_hash_partition_item)
};

// ---------------------------------------------------------------------------
// View alias clause
// ---------------------------------------------------------------------------

// An alias with its inline constraints, or an out-of-line constraint.
#define _TOracleViewAliasItem_FIELDS(T, N, P, V) \
  T(AliasName) P(TLz_List*, Constraints, LzWalkNodesOnly) N(OutOfLineConstraint)
class _TOracleViewAliasItem : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleViewAliasItem, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleViewAliasItem)
  LZ_ORACLE_CLAUSE(_TOracleViewAliasItem)
  // Analyses the constraints in Statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
};

// ( alias, ... ): one alias a line, continuation lines indented by one.
#define _TOracleViewAliasClause_FIELDS(T, N, P, V) T(LeftParenToken) T(RightParenToken) P(TLz_List*, Items, LzWalkNodes)
class _TOracleViewAliasClause : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleViewAliasClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleViewAliasClause)
  LZ_ORACLE_CLAUSE(_TOracleViewAliasClause)
  // Analyses each item.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
};

// ---------------------------------------------------------------------------
// Refresh clause of a materialized view; attributes and WITH items of a
// materialized view log
// ---------------------------------------------------------------------------

// One refresh option: FAST, COMPLETE, FORCE, ON DEMAND, ON COMMIT, START
// WITH expr, NEXT expr, WITH PRIMARY KEY, WITH ROWID or USING items (each
// item a holder of its words in Item1 onwards). Only its form's fields are set.
#define _TOracleCreate_mv_refresh_option_FIELDS(T, N, P, V) \
  T(FastToken) T(CompleteToken) T(ForceToken) T(OnToken) T(DemandToken) T(CommitToken) T(StartToken) T(WithToken) \
  T(NextKeyword) T(PrimaryToken) T(KeyToken) T(RowidToken) T(UsingToken) N(StartWithExpr) N(NextExpr) \
  P(TLz_List*, UsingItems, LzWalkNodesOnly)
class _TOracleCreate_mv_refresh_option : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleCreate_mv_refresh_option, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleCreate_mv_refresh_option)
  LZ_ORACLE_CLAUSE(_TOracleCreate_mv_refresh_option)
};

// NEVER REFRESH, or REFRESH and its options on one line.
#define _TOracleCreate_mv_refresh_FIELDS(T, N, P, V) \
  T(NeverToken) T(RefreshToken) P(TLz_List*, Options, LzWalkNodesOnly)
class _TOracleCreate_mv_refresh : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleCreate_mv_refresh, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleCreate_mv_refresh)
  LZ_ORACLE_CLAUSE(_TOracleCreate_mv_refresh)
};

// One attribute of a materialized view log: physical attributes, a logging
// clause, TABLESPACE name, or CACHE | NOCACHE.
#define _TOracleCreatematerializedviewlog_option_FIELDS(T, N, P, V) \
  N(PhysicalAttributes) N(LoggingClause) T(TablespaceToken) T(TablespaceName) T(CacheToken)
class _TOracleCreatematerializedviewlog_option : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleCreatematerializedviewlog_option, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleCreatematerializedviewlog_option)
  LZ_ORACLE_CLAUSE(_TOracleCreatematerializedviewlog_option)
  void LayoutChildren() override;
};

// One item of a materialized view log's WITH clause: OBJECT ID, PRIMARY KEY,
// ROWID, SEQUENCE (after the comma written before it, if any) or a
// parenthesised column list.
#define _TOracleCreatematerializedviewlog_withoption_FIELDS(T, N, P, V) \
  T(ObjectToken) T(IdToken) T(PrimaryToken) T(KeyToken) T(RowidToken) T(SequenceToken) T(CommaToken) \
  T(LeftParenToken) T(RightParenToken) P(TLz_List*, Columns, LzWalkTokens)
class _TOracleCreatematerializedviewlog_withoption : public _TOracleElement {
  LZ_NODE_CLASS(_TOracleCreatematerializedviewlog_withoption, _TOracleElement)
  LZ_NO_DESTRUCTOR(_TOracleCreatematerializedviewlog_withoption)
  LZ_ORACLE_CLAUSE(_TOracleCreatematerializedviewlog_withoption)
};

// ---------------------------------------------------------------------------
// Builders of the definition rules (lzyaccoraclesqlddl.y)
// ---------------------------------------------------------------------------

namespace oraddl {

// The CREATE TABLE node: the temporary-kind holder (its Int1 the kind), the
// name and the keyword tokens (CREATE, TABLE and the parentheses).
TLz_CreateTableStmt* CreateTable(TLzCustomParser& P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* Temp,
                                 TLz_Attr* Name);
using grammarbuilders::ColumnDef;
using grammarbuilders::Constraint;
// The REFERENCES clause of C: the table, the parenthesised columns' holder,
// the MATCH holder and the actions holder.
void References(TLzCustomParser& P, TLzConstraint* C, TSourceToken* Word, TLz_Attr* Table, TLz_Node* Columns,
                TLz_Node* Match, TLz_Node* Actions);
// CONSTRAINT name (both nil when not written) and the state (nil when none)
// given to the constraint node Body.
TLz_Node* Named(TLz_Node* Body, TSourceToken* ConstraintWord, TSourceToken* Name, TLz_Node* State);
// The ON DELETE / ON UPDATE actions: the first written clause's holder, then
// the second's (nil when only one was written).
TLz_Node* RefActions(TLzCustomParser& P, TLz_Node* First, TLz_Node* Second);
// A holder of an ALTER TABLE drop or set-unused form: SubKind in Int2, the
// keywords in its own token list, the column list, the cascade part (Node1)
// and the checkpoint part (Attr).
TLz_DummyNode* DropColumns(TLzCustomParser& P, int32_t SubKind, std::initializer_list<TSourceToken*> Tokens,
                           TLz_List* Columns, TLz_Node* Cascade, TLz_Node* Checkpoint);
// An ALTER TABLE option of Kind.
TLzAlterTableOption* Option(TLzCustomParser& P, uint8_t Kind);
// A STORAGE item: Code in Int1, the words in items 1 to 3.
TLz_DummyNode* StorageItem(TLzCustomParser& P, int32_t Code, TSourceToken* Word1, TSourceToken* Word2,
                           TSourceToken* Word3);
// A holder of its words in its own token list.
TLz_DummyNode* Words(TLzCustomParser& P, std::initializer_list<TSourceToken*> Tokens);

}  // namespace oraddl
