// The SQL Server statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"

enum TLzMssqlStmtType : uint16_t {
  stMssqlDummy = 37,
  stMssqlRevokeParsed = 39,  // REVOKE once parsed
  stMssqlCreateProcedure = 40,
  stMssqlCreateTrigger = 41,
  stMssqlCreateFunction = 42,
  stMssqlAlterProcedure = 43,
  stMssqlAlterTrigger = 44,
  stMssqlAlterFunction = 45,
  stMssqlIf = 46,
  stMssqlWhile = 47,
  stMssqlBlock = 48,  // BEGIN ... END
  stMssqlGo = 49,
  stMssqlDbcc = 50,
  stMssqlRestore = 51,  // RESTORE inside a block, once parsed
  stMssqlBackup = 52,   // BACKUP inside a block, once parsed
  stMssqlRevoke = 53,
  stMssqlReadText = 54,
  stMssqlGrant = 55,
  stMssqlTruncateTable = 56,
  stMssqlAlterDatabase = 64,
  stMssqlAlterQueue = 74,
  stMssqlAlterView = 83,
  stMssqlBeginDialog = 91,
  stMssqlBeginTran = 93,
  stMssqlBreak = 94,
  stMssqlBulkInsert = 95,
  stMssqlClose = 96,
  stMssqlContinue = 99,
  stMssqlCreateQueue = 117,
  stMssqlCreateSchema = 122,
  stMssqlDeallocate = 130,
  stMssqlDeclare = 131,
  stMssqlDisableTrigger = 133,
  stMssqlDropAggregate = 134,
  stMssqlDropDbObject = 148,
  stMssqlDropIndex = 149,
  stMssqlDropProcedure = 155,
  stMssqlDropTable = 167,
  stMssqlDropView = 171,
  stMssqlDropXmlSchemaCollection = 172,
  stMssqlEnableTrigger = 173,
  stMssqlEndConversation = 174,
  stMssqlExecuteAs = 175,
  stMssqlFetch = 176,
  stMssqlGoTo = 177,
  stMssqlOpen = 182,
  stMssqlOpenSymmetricKey = 184,  // the last OPEN pattern
  stMssqlPrint = 185,
  stMssqlRaiserrorStart = 186,  // the RAISERROR pattern
  stMssqlReceive = 187,
  stMssqlRevert = 198,
  stMssqlReturn = 199,
  stMssqlSaveTran = 200,
  stMssqlSendOnConversation = 202,
  stMssqlSet = 203,
  stMssqlTryBlock = 207,    // BEGIN TRY ... END TRY
  stMssqlCatchBlock = 208,  // BEGIN CATCH ... END CATCH
  stMssqlUpdateStatistics = 209,
  stMssqlUpdateText = 210,
  stMssqlUse = 211,
  stMssqlWaitFor = 212,
  stMssqlExecute = 216,
  stMssqlCommit = 219,
  stMssqlRollback = 220,
  stMssqlRaiserror = 221,
  stMssqlWithas = 222,
  stMssqlLabel = 223,
  stMssqlErrorStmt = 224,  // the stretch error recovery passed over
  stMssqlDropError = 225,  // DROP followed by tokens the grammar could not parse
  stMssqlStmtStub = 226,

  // Ranges of types, by their ends. The DROP pattern types (most have no name
  // of their own: a TMssqlDropDbObject serves all but those of the DROP
  // statements with classes of their own).
  stMssqlFirstDropType = stMssqlDropAggregate,
  stMssqlLastDropType = stMssqlDropXmlSchemaCollection,
  // The statements kept as a TMssqlDummyStmt (DBCC, RESTORE and BACKUP inside
  // a block, REVOKE, READTEXT): a start matched with one of them makes one.
  stMssqlFirstDummyType = stMssqlDbcc,
  stMssqlLastDummyType = stMssqlReadText,
};
