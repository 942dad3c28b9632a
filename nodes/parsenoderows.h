// The shared parse nodes, each declared once (see "Node rows" in core/u_nodes.h):
// class, base, constructor, printer, walk and tag; the TAG rows are tags whose
// classes live elsewhere or that no class carries. The tag enumerators come
// from here, the class definitions in parsenoderows.cpp. The tag values cross
// the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_PARSE_NODES(NODE, TAG) \
  NODE(TLz_SelectStmt,                       TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntSelectStmt, 300) \
  NODE(TLz_ResTarget,                        TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntResTarget, 285) \
  NODE(TLz_TableRef,                         TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntTableRef, 304) \
  NODE(TLz_JoinQual,                         TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntJoinQual, 77) \
  NODE(TLz_for_update_clause,                TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntForUpdateClause, 61) \
  NODE(TLz_Common_table_expression,          TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntCommonTableExpression, 293) \
  NODE(TLz_DataChangeTableRef,               TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntDataChangeTableRef, 317) \
  NODE(TLz_RowValueExpressionListNode,       TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntRowValueExpressionList, 291) \
  NODE(TLz_Const,                            TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntConst, 32) /* its text form */ \
  NODE(TLz_SortGroupBy,                      TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntSortGroupBy, 295) /* its text form */ \
  NODE(TLz_hierarchial_query_clause,         TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntHierarchicalQueryClause, 69) /* its text form */ \
  NODE(TLz_SelectLimitClause,                TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntSelectLimitClause, 290) /* its text form */ \
  NODE(TLz_TableSample,                      TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntTableSample, 359) /* its text form */ \
  NODE(TLz_ValueClause,                      TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntValueClause, 305) /* its text form */ \
  NODE(TLz_IncludeColumns,                   TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntIncludeColumns, 43) /* its text form */ \
  NODE(TLz_TableValueConstructor,            TLz_Node, LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntTableValueConstructor, 292) /* each row's parentheses from its list */ \
  NODE(TLz_XmlQueryParam,                    TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntXmlQueryParam, 406) /* its text form */ \
  NODE(TLz_Db2SequenceKeySpec,               TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2SequenceKeySpec, 306) /* its text form */ \
  NODE(TLz_Db2OrganizeBy,                    TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2OrganizeBy, 307) /* its text form */ \
  NODE(TLz_Db2InTablespace,                  TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2InTablespace, 308) /* its text form */ \
  NODE(TLz_Db2CreateTablePartition,          TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2CreateTablePartition, 309) /* its text form */ \
  NODE(TLz_Db2CreateTableOptions,            TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2CreateTableOptions, 310) /* its text form */ \
  NODE(TLz_Db2GeneratedColumnSpec,           TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2GeneratedColumnSpec, 311) /* its text form */ \
  NODE(TLz_Db2MaterializedQueryTableOptions, TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2MaterializedQueryTableOptions, 312) /* its text form */ \
  NODE(TLz_Db2CheckConstraintAttributes,     TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntDb2CheckConstraintAttributes, 313) /* its text form */ \
  NODE(TLz_Db2ColumnAlteration,              TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* its text form */ \
  NODE(TLz_MssqlOptionClause,                TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntMssqlOptionClause, 95) /* its text form */ \
  NODE(TLz_MsSQLContainFreeTableRef,         TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntMsSQLContainFreeTableRef, 318) /* its text form */ \
  NODE(TLz_MssqlPivotClause,                 TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntMssqlPivotClause, 91) /* its text form */ \
  NODE(TLz_MssqlPivotTable,                  TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntMssqlPivotTable, 94) /* its text form */ \
  NODE(TLz_MssqlOnFileGroupClause,           TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntMssqlOnFileGroupClause, 92) /* its text form */ \
  NODE(TLz_MssqlExecParam,                   TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntMssqlExecParam, 93) /* its text form */ \
  NODE(TLz_MySQLGroupConcat,                 TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* ORDER BY and SEPARATOR only when written */ \
  NODE(TLz_MySQLCreateTableOption,           TLz_Node, LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntMySQLCreateTableOption, 335) /* its text form */ \
  NODE(TLz_CreateIndexOption,                TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntCreateIndexOption, 29) /* its text form */ \
  NODE(TLz_CreateIndexOption_On,             TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntCreateIndexOptionOn, 26) /* its text form */ \
  NODE(TLz_CreateIndexOption_With,           TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntCreateIndexOptionWith, 27) /* its text form */ \
  NODE(TLz_CreateIndexOption_Include,        TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntCreateIndexOptionInclude, 28) /* its text form */ \
  NODE(TLz_CreateViewAttribute,              TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntCreateViewAttribute, 20) /* its text form */ \
  NODE(TLz_DeleteStmt,                       TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntDeleteStmt, 41) \
  NODE(TLz_InsertStmt,                       TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntInsertStmt, 73) \
  NODE(TLzinsert_rest,                       TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntNode) \
  NODE(TLz_UpdateStmt,                       TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntUpdateStmt, 327) \
  NODE(TLz_CreateTableStmt,                  TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntCreateTableStmt, 19) \
  NODE(TLz_DropTableStmt,                    TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntDropTableStmt, 49) \
  NODE(TLz_alterTableStmt,                   TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntAlterTableStmt, 6) \
  NODE(TLz_CreateViewSqlStatement,           TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntCreateViewSqlStatement, 21) \
  NODE(TLz_DropViewSqlStatement,             TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntDropViewSqlStatement, 51) \
  NODE(TLz_DropIndexSqlStatement,            TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntDropIndexSqlStatement, 50) \
  NODE(TLz_CreateIndexSqlStatement,          TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntCreateIndexSqlStatement, 30) \
  NODE(TLz_CreateDatabaseStmt,               TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntCreateDatabaseStmt, 55) \
  NODE(TLz_MergeStmt,                        TLz_Node, LZ_OWN_CTOR, nullptr, LZ_BASE_WALK,  ntMergeStmt, 42) \
  NODE(TLz_Attr,                             TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntAttr, 2) /* its own Accept */ \
  NODE(TLz_AttrList,                         TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* its text form */ \
  NODE(TLz_CastArg,                          TLz_Node, LZ_CTOR,     nullptr, LZ_FIELD_WALK, ntCastArg, 66) \
  NODE(TLz_JoinExpr,                         TLz_Node, LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntJoinExpr, 76) \
  NODE(TLz_AliasClause,                      TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntAliasClause, 5) /* its text form */ \
  NODE(TLz_AnalyticFunction,                 TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntAnalyticFunction, 7) /* its text form */ \
  NODE(TLz_SelectDistinct,                   TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntSelectDistinct, 289) /* its text form */ \
  NODE(TLz_TypeName,                         TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntTypeName, 322) /* its text form */ \
  NODE(TLz_FuncCall,                         TLz_Node, LZ_CTOR,     LZ_PP(TLz_FuncCallPP), LZ_OWN_WALK,   ntFuncCall, 64) /* its own Accept */ \
  NODE(TLzConstraint,                        TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntConstraint, 34) /* its text form */ \
  NODE(TLzConstraintList,                    TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* its text form */ \
  NODE(TLzConstraintColumn,                  TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntConstraintColumn, 65) /* its text form */ \
  NODE(TLzConstraintColumnList,              TLz_Node, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* its text form */ \
  NODE(TLzConstraintRefClause,               TLz_Node, LZ_OWN_CTOR, LZ_PP(TLzConstraintRefClausePP), LZ_OWN_WALK,   ntNode) /* its text form */ \
  NODE(TLzColumnDef,                         TLz_Node, LZ_OWN_CTOR, nullptr, LZ_BASE_WALK,  ntColumnDef, 33) \
  TAG(ntOracleViewAliasClause, 23) /* view option node (Oracle view alias clause) */ \
  TAG(ntViewOption24, 24) /* view option node */ \
  TAG(ntViewOption25, 25) /* view option node */ \
  TAG(ntDummyTwoTokens, 53) /* general node whose first two token items print */ \
  TAG(ntDummyTokenAttrToken, 54) /* general node: token item, its attr, token item */ \
  TAG(ntMssqlForClause, 140) /* SQL Server FOR clause node */ \
  TAG(ntMssqlOpenRowSet, 319) /* SQL Server OPENROWSET table node */ \
  TAG(ntMssqlOpenXml, 320) /* SQL Server OPENXML table node */ \
  TAG(ntMssqlOutputClause, 321) /* TMssqlOutputClause */ \
  TAG(ntMySQLCastTypename, 353) /* MySQL cast-type node */
// clang-format on

LZ_NODE_TAG_ENUM(TLzParseNodeTag, TESSARO_PARSE_NODES)
