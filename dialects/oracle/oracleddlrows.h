// The Oracle clause nodes of the definition statements (constraint states,
// USING INDEX and index properties, storage and physical properties, table
// properties and LOB storage, partitioned indexes and partition storage,
// domain index and XMLIndex clauses, view aliases) and the parse nodes of the
// Oracle-only statements, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in oracleddlnodes.cpp and
// oraclesqlstatement.cpp. The tag values cross the automation boundary: they
// never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"
#include "nodes/parsenoderows.h"

// clang-format off
#define TESSARO_ORACLE_DDL_NODES(NODE, TAG) \
  /* Clause nodes: their text forms give the parts in source order */ \
  NODE(_TOracleViewAliasItem, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleViewAliasItem, 22) \
  NODE(_TOracleViewAliasClause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleViewAliasClause) \
  NODE(_TOraclePhysical_attributes_clause_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOraclePhysicalAttributesItem, 170) \
  NODE(_TOracleStorageClause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleStorageClause, 171) \
  NODE(_TOracleParallel_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleParallelClause, 172) \
  NODE(_TOracleConstraintState, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleConstraintState, 173) \
  NODE(_TOracleConstraintStateItem, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleConstraintStateItem, 174) \
  NODE(_TOracleExceptionsClause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleExceptionsClause, 175) \
  NODE(_TOracleUsingIndexClause, _TOracleElement, LZ_OWN_CTOR, nullptr, LZ_OWN_WALK, ntOracleUsingIndexClause, 176) \
  NODE(_TOracleIndexProperties, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexProperties, 177) \
  NODE(_TOracleKey_table_compression, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleKeyTableCompression, 194) \
  NODE(_TOracleIndexAttribute, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexAttribute, 200) \
  NODE(_TOracleIndexAttributes, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexAttributes, 201) \
  NODE(_TOracleSegment_attributes_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleSegmentAttributesClause, 202) \
  NODE(_TOracleSegment_attributes_clause_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleSegmentAttributesItem, 203) \
  NODE(_TOracleLoggingClause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLoggingClause, 204) \
  NODE(_TOraclecolumn_properties, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleColumnProperties, 205) \
  NODE(_TOraclePhysical_attributes_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOraclePhysicalAttributesClause, 206) \
  NODE(_TOracleIndex_org_overflow_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexOrgOverflowClause, 207) \
  NODE(_TOracleExternal_table_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleExternalTableClause, 208) \
  NODE(_TOracleExternal_data_properties, _TOracleElement, LZ_OWN_CTOR, nullptr, LZ_OWN_WALK, ntOracleExternalDataProperties, 209) \
  NODE(_TOracleOpaque_format_spec, _TOracleElement, LZ_OWN_CTOR, nullptr, LZ_OWN_WALK, ntOracleOpaqueFormatSpec, 210) \
  NODE(_TOracleEnable_disable_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleEnableDisableClause, 211) \
  NODE(_TOracleEnable_disable_clause_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleEnableDisableItem, 212) \
  NODE(_TOracleCascade_keepdropIndex, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleCascadeKeepDropIndex, 213) \
  NODE(_TOracleDirectory_location, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleDirectoryLocation, 214) \
  NODE(_TOraclePhysical_properties, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOraclePhysicalProperties, 215) \
  NODE(_TOracleCreate_table_properties, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleCreateTableProperties, 216) \
  NODE(_TOracleLob_Storage_parameters_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLobStorageParametersItem, 217) \
  NODE(_TOracleLob_parameters_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLobParametersItem, 218) \
  NODE(_TOracleLob_storage_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLobStorageClause, 219) \
  NODE(_TOracleIndex_org_table_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexOrgTableClause, 220) \
  NODE(_TOracleIndex_org_table_clause_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexOrgTableItem, 221) \
  NODE(_TOracleMapping_table_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleMappingTableClause, 222) \
  /* Domain index and XMLIndex clauses; the domain clause shares the index properties' tag */ \
  NODE(_TOracleDomain_index_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexProperties) \
  NODE(_TOracleLocal_domain_index_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLocalDomainIndexClause, 178) \
  NODE(_TOraclePartition_parameters_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOraclePartitionParametersItem, 179) \
  NODE(_TOraclelocal_XMLIndex_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLocalXmlIndexClause, 180) \
  NODE(_TOracleXMLIndex_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleXmlIndexClause, 181) \
  /* Partitioned indexes and partition storage */ \
  NODE(_TOracleLocal_partitioned_index, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLocalPartitionedIndex, 183) \
  NODE(_TOracleGlobal_partitioned_index, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleGlobalPartitionedIndex, 184) \
  NODE(_TOracleIndividual_hash_partitions, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndividualHashPartitions, 185) \
  NODE(_TOracleIndividual_hash_partition_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndividualHashPartitionItem, 186) \
  NODE(_TOraclePartitioning_storage_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOraclePartitioningStorageClause, 187) \
  NODE(_TOraclePartitioning_storage_clause_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOraclePartitioningStorageItem, 188) \
  NODE(_TOracleLOB_partitioning_storage, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleLobPartitioningStorage, 189) \
  NODE(_TOracleIndex_partitioning_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexPartitioningClause, 190) \
  NODE(_TOracleHash_partitions_by_quantity, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleHashPartitionsByQuantity, 191) \
  NODE(_TOracleStoreintablespace, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleStoreInTablespaces, 192) \
  NODE(_TOracleOverflowstoreintablespace, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleOverflowStoreInTablespaces, 193) \
  NODE(_TOracleOn_range_partitioned_table, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleOnRangePartitionedTable, 195) \
  NODE(_TOracleOn_hash_partitioned_table, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleOnHashPartitionedTable, 196) \
  NODE(_TOracleIndex_subpartition_clause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexSubpartitionClause, 197) \
  NODE(_TOracleOn_index_subpartition_clause_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleIndexSubpartitionItem, 198) \
  NODE(_TOracleOn_range_partitioned_table_item, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleOnRangePartitionItem, 199) \
  NODE(_TOracleCreate_mv_refresh, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleCreateMvRefresh, 273) \
  NODE(_TOracleCreatematerializedviewlog_option, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleCreateMViewLogOption, 274) \
  NODE(_TOracleCreatematerializedviewlog_withoption, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleCreateMViewLogWithOption, 275) \
  NODE(_TOracleCreate_mv_refresh_option, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleCreateMvRefreshOption, 276) \
  /* Parse nodes of the Oracle-only statements, walked by their statements */ \
  NODE(_TOracleCommentOnSqlStmt, TLz_Node, LZ_CTOR, LZ_NO_PP, LZ_FIELD_WALK, ntOracleCommentOnSqlStmt, 272) \
  NODE(_TOracleCreateSequenceStmt, TLz_Node, LZ_CTOR, LZ_NO_PP, LZ_FIELD_WALK, ntOracleCreateSequenceStmt, 277) \
  NODE(_TOracleCreateSynonymStmt, TLz_Node, LZ_CTOR, LZ_NO_PP, LZ_FIELD_WALK, ntOracleCreateSynonymStmt, 278) \
  NODE(_TOracleCreateMaterializedViewStmt, TLz_Node, LZ_CTOR, LZ_NO_PP, LZ_FIELD_WALK, ntOracleCreateMaterializedViewStmt, 279) \
  NODE(_TOracleCreateMaterializedViewLogStmt, TLz_Node, LZ_CTOR, LZ_NO_PP, LZ_FIELD_WALK, ntOracleCreateMaterializedViewLogStmt, 280)
// clang-format on

LZ_NODE_TAG_ENUM(TLzOracleDdlNodeTag, TESSARO_ORACLE_DDL_NODES)
