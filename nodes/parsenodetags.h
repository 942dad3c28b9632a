// Node tags of the shared parse nodes (TLz_Node::Nodetype), each named once.
// The values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

enum TLzParseNodeTag : uint16_t {
  ntAttr = 2,                          // TLz_Attr
  ntAliasClause = 5,                   // TLz_AliasClause
  ntAlterTableStmt = 6,                // TLz_alterTableStmt
  ntAnalyticFunction = 7,              // TLz_AnalyticFunction
  ntCreateTableStmt = 19,              // TLz_CreateTableStmt
  ntCreateViewAttribute = 20,          // TLz_CreateViewAttribute
  ntCreateViewSqlStatement = 21,       // TLz_CreateViewSqlStatement
  ntOracleViewAliasClause = 23,        // view option node (Oracle view alias clause)
  ntViewOption24 = 24,                 // view option node
  ntViewOption25 = 25,                 // view option node
  ntCreateIndexOptionOn = 26,          // TLz_CreateIndexOption_On
  ntCreateIndexOptionWith = 27,        // TLz_CreateIndexOption_With
  ntCreateIndexOptionInclude = 28,     // TLz_CreateIndexOption_Include
  ntCreateIndexOption = 29,            // TLz_CreateIndexOption
  ntCreateIndexSqlStatement = 30,      // TLz_CreateIndexSqlStatement
  ntConst = 32,                        // TLz_Const
  ntColumnDef = 33,                    // TLzColumnDef
  ntConstraint = 34,                   // TLzConstraint
  ntDeleteStmt = 41,                   // TLz_DeleteStmt
  ntMergeStmt = 42,                    // TLz_MergeStmt
  ntIncludeColumns = 43,               // TLz_IncludeColumns
  ntDropTableStmt = 49,                // TLz_DropTableStmt
  ntDropIndexSqlStatement = 50,        // TLz_DropIndexSqlStatement
  ntDropViewSqlStatement = 51,         // TLz_DropViewSqlStatement
  ntDummyTwoTokens = 53,               // general node whose first two token items print
  ntDummyTokenAttrToken = 54,          // general node: token item, its attr, token item
  ntCreateDatabaseStmt = 55,           // TLz_CreateDatabaseStmt
  ntForUpdateClause = 61,              // TLz_for_update_clause
  ntFuncCall = 64,                     // TLz_FuncCall
  ntConstraintColumn = 65,             // TLzConstraintColumn
  ntCastArg = 66,                      // TLz_CastArg
  ntHierarchicalQueryClause = 69,      // TLz_hierarchial_query_clause
  ntInsertStmt = 73,                   // TLz_InsertStmt
  ntJoinExpr = 76,                     // TLz_JoinExpr
  ntJoinQual = 77,                     // TLz_JoinQual
  ntMssqlPivotClause = 91,             // TLz_MssqlPivotClause
  ntMssqlOnFileGroupClause = 92,       // TLz_MssqlOnFileGroupClause
  ntMssqlExecParam = 93,               // TLz_MssqlExecParam
  ntMssqlPivotTable = 94,              // TLz_MssqlPivotTable
  ntMssqlOptionClause = 95,            // TLz_MssqlOptionClause
  ntMssqlForClause = 140,              // SQL Server FOR clause node
  ntResTarget = 285,                   // TLz_ResTarget
  ntSelectDistinct = 289,              // TLz_SelectDistinct
  ntSelectLimitClause = 290,           // TLz_SelectLimitClause
  ntRowValueExpressionList = 291,      // TLz_RowValueExpressionListNode
  ntTableValueConstructor = 292,       // TLz_TableValueConstructor
  ntCommonTableExpression = 293,       // TLz_Common_table_expression
  ntSortGroupBy = 295,                 // TLz_SortGroupBy
  ntSelectStmt = 300,                  // TLz_SelectStmt
  ntTableRef = 304,                    // TLz_TableRef
  ntValueClause = 305,                 // TLz_ValueClause
  ntDb2SequenceKeySpec = 306,          // TLz_Db2SequenceKeySpec
  ntDb2OrganizeBy = 307,               // TLz_Db2OrganizeBy
  ntDb2InTablespace = 308,             // TLz_Db2InTablespace
  ntDb2CreateTablePartition = 309,     // TLz_Db2CreateTablePartition
  ntDb2CreateTableOptions = 310,       // TLz_Db2CreateTableOptions
  ntDb2GeneratedColumnSpec = 311,      // TLz_Db2GeneratedColumnSpec
  ntDb2MaterializedQueryTableOptions = 312,  // TLz_Db2MaterializedQueryTableOptions
  ntDb2CheckConstraintAttributes = 313,      // TLz_Db2CheckConstraintAttributes
  ntDataChangeTableRef = 317,          // TLz_DataChangeTableRef
  ntMsSQLContainFreeTableRef = 318,    // TLz_MsSQLContainFreeTableRef
  ntMssqlOpenRowSet = 319,             // SQL Server OPENROWSET table node
  ntMssqlOpenXml = 320,                // SQL Server OPENXML table node
  ntMssqlOutputClause = 321,           // TMssqlOutputClause
  ntTypeName = 322,                    // TLz_TypeName
  ntUpdateStmt = 327,                  // TLz_UpdateStmt
  ntMySQLCreateTableOption = 335,      // TLz_MySQLCreateTableOption
  ntMySQLCastTypename = 353,           // MySQL cast-type node
  ntTableSample = 359,                 // TLz_TableSample
  ntXmlQueryParam = 406,               // TLz_XmlQueryParam
};
