// Node tags (TLz_Node::Nodetype), each named once. Class definitions take their
// tag from here (LZ_DEFINE_NODE(TLz_Foo, ntFoo)), and code that tests a node's
// kind by tag compares with these names, never with a bare number.
//
// Each library keeps its tags in its own block, in ascending order within it.
#pragma once

#include <cstdint>

enum TLzNodeTag : uint16_t {
  // ---- Node base (core) ----
  ntNode = 0,         // TLz_Node, and every class that sets no tag of its own
  ntDummyNode = 52,   // TLz_DummyNode
  ntValue = 71,       // TLzValue made by CreateValueNode (the class itself sets no tag)
  ntList = 80,        // TLz_List

  // ---- Shared parse nodes (nodes/) ----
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

  // ---- Statement model (statements/) ----
  ntTopClause = 0,                     // TLzTopClause (sets no tag)
  ntCaseWhen = 36,                     // TLzCaseWhen
  ntObjectAccess = 37,                 // TLzObjectAccess
  ntArrayAccess = 38,                  // TLzArrayAccess
  ntGroupByItem = 44,                  // TLzGroupByItem
  ntCustomExpression = 56,             // TLzCustomExpression
  ntNoOperand = 70,                    // an operand the node factory leaves out
  ntCTE = 74,                          // TLzCTE
  ntReturningClause = 286,             // TLzReturningClause
  ntSelectSqlStatement = 326,          // TSelectSqlStatement
  ntJoinList = 407,                    // TLzJoinList
  ntJoin = 408,                        // TLzJoin
  ntJoinItem = 409,                    // TLzJoinItem
  ntJoinItemList = 410,                // TLzJoinItemList

  // ---- SQL Server parse nodes (dialects/mssql) ----
  ntMssqlErrorStmt = 59,               // _TMssqlErrorStmt
  ntMssqlCompute = 90,                 // TLz_MssqlCompute
  ntMssqlElement = 98,                 // _TMssqlElement, and a class without a tag of its own
  ntMssqlComputeClause = 98,           // TLz_MssqlComputeClause
  ntMssqlStmt = 99,                    // _TMssqlStmt
  ntMssqlMergeMatchClause = 124,       // _TMssqlMergeMatchClause
  ntMssqlExecute = 130,                // _TMssqlExecute
  ntMssqlDummyStmt = 89,               // _TMssqlDummyStmt (the grammar sets the tag of its kind)
  ntMssqlEndConversation = 101,        // _TMssqlEndConversation
  ntMssqlBeginDialog = 102,            // _TMssqlBeginDialog
  ntMssqlBeginDialogWithOption = 103,  // _TMssqlBeginDialogWithOption
  ntMssqlSendOnConversation = 104,     // _TMssqlSendOnConversation
  ntMssqlFetch = 100,                  // _TMssqlFetch
  ntMssqlDropView = 110,               // _TMssqlDropView
  ntMssqlDropTable = 111,              // _TMssqlDropTable
  ntMssqlDropIndex = 113,              // _TMssqlDropIndex
  ntMssqlDropDbObject = 114,           // _TMssqlDropDbObject
  ntMssqlGrant = 115,                  // _TMssqlGrant
  ntMssqlBeginTran = 116,              // _TMssqlBeginTran
  ntMssqlExecuteAs = 131,              // _TMssqlExecuteAs
  ntMssqlSet = 132,                    // _TMssqlSet
  ntMssqlRaiserror = 137,              // _TMssqlRaiserror
  ntMssqlRevert = 153,                 // _TMssqlRevert
  ntMssqlUpdatestatistics = 155,       // _TMssqlUpdatestatistics
  ntMssqlStmtStub = 156,               // _TMssqlStmtStub
  ntMssqlDropIndexItem = 160,          // _TMssqlDropIndexItem
  ntMssqlCreatetrigger = 120,          // _TMssqlCreatetrigger
  ntMssqlWithFunctionOption = 144,     // _TMssqlWithFunctionOption
  ntMssqlTruncateTable = 334,          // _TMssqlTruncateTable
  ntMssqlForXmlClause = 141,           // _TMssqlForXmlClause
  ntMssqlTableHints = 142,             // _TMssqlTableHints
  ntMssqlTableHintItem = 145,          // _TMssqlTableHintItem
  ntMssqlSchemaDeclarationItem = 146,  // _TMssqlSchemaDeclarationItem
  ntMssqlUpdateText = 147,             // _TMssqlUpdateText
  ntMssqlBulkInsert = 159,             // _TMssqlBulkInsert

  // ---- SQL Server blocks, control of flow and routines (dialects/mssql) ----
  ntMssqlContinue = 96,                // _TMssqlDummyStmt: CONTINUE
  ntMssqlBreak = 97,                   // _TMssqlDummyStmt: BREAK
  ntMssqlBlock = 105,                  // _TMssqlBlock
  ntMssqlIfElse = 106,                 // _TMssqlIfElse
  ntMssqlReturn = 107,                 // _TMssqlReturn
  ntMssqlUse = 108,                    // _TMssqlUse
  ntMssqlGo = 109,                     // _TMssqlGo
  ntMssqlDropProcedure = 112,          // _TMssqlDropProcedure
  ntMssqlPrint = 117,                  // _TMssqlPrint
  ntMssqlCreateProcedure = 118,        // _TMssqlCreateProcedure
  ntMssqlCreateFunction = 119,         // _TMssqlCreateFunction
  ntMssqlOptDeclarationExpr = 121,     // _TMssql_opt_declaration_expr
  ntMssqlParameterDecl = 122,          // _TMssql_ParameterDecl
  ntMssqlDeclareVar = 123,             // _TMssql_declare_var
  ntMssqlDeclare = 125,                // _TMssqlDeclare
  ntMssqlDropError = 133,              // _TMssqlDummyStmt: DROP the grammar could not parse
  ntMssqlLabel = 138,                  // _TMssqlDummyStmt: a label
  ntMssqlGoTo = 139,                   // _TMssqlDummyStmt: GOTO
  ntMssqlDbcc = 148,                   // _TMssqlDummyStmt: DBCC
  ntMssqlRestore = 149,                // _TMssqlDummyStmt: RESTORE
  ntMssqlBackup = 151,                 // _TMssqlDummyStmt: BACKUP
  ntMssqlRevoke = 152,                 // _TMssqlDummyStmt: REVOKE
  ntMssqlReadText = 154,               // _TMssqlDummyStmt: READTEXT
};
