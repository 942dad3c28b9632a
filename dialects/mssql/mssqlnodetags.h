// Node tags of the SQL Server parse nodes (TLz_Node::Nodetype), each named once.
// The values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

enum TLzMssqlNodeTag : uint16_t {
  ntMssqlErrorStmt = 59,               // _TMssqlErrorStmt
  ntMssqlCompute = 90,                 // TLz_MssqlCompute
  ntMssqlElement = 98,                 // _TMssqlElement, and a class without a tag of its own
  ntMssqlComputeClause = ntMssqlElement,  // TLz_MssqlComputeClause (shares the number)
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

  // Blocks, control of flow and routines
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
