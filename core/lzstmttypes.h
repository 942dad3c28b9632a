// Internal statement types (TCustomSqlStatement::SqlStatementType): one
// numbering for every dialect. A statement class's constructor writes its own
// type (statements/stmtclasses.h); the recogniser writes the type of the
// pattern that matched where one class serves several kinds. The statement-
// start tables (dialects/<d>/<d>cmds.cpp) list every type a pattern stands
// for; the types that code tests by name are named here.
#pragma once

#include <cstdint>

enum TLzStmtType : uint16_t {
  stUnknown = 1,  // no start was recognised
  stSelect = 2,
  stDelete = 3,
  stUpdate = 4,
  stInsert = 5,
  stCreateTable = 6,
  stCreateView = 7,
  stSqlplusCommand = 8,
  stPlsqlBlock = 19,
  stPlsqlProcedure = 20,
  stPlsqlFunction = 21,
  stPlsqlPackage = 22,
  stPlsqlTrigger = 23,
  stPlsqlType = 24,
  stAlterSession = 25,
  stCreateIndex = 26,
  stDropIndex = 27,
  stDropView = 28,
  stMerge = 29,
  stDropTable = 30,
  stAlterTable = 31,
  stMssqlDummy = 37,
  stCommit = 32,
  stRollback = 33,
  stSavepoint = 34,
  stSetTransaction = 35,
  stLockTable = 36,
  stCreateDatabase = 38,
  stMssqlRevokeParsed = 39,  // REVOKE once parsed
  // SQL Server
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
  stMssqlDropAggregate = 134,  // the first DROP pattern type
  stMssqlDropDbObject = 148,
  stMssqlDropIndex = 149,
  stMssqlDropProcedure = 155,
  stMssqlDropTable = 167,
  stMssqlDropView = 171,
  stMssqlDropXmlSchemaCollection = 172,  // the last DROP pattern type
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
  stMssqlLabel = 223,
  stMssqlErrorStmt = 224,  // the stretch error recovery passed over
  stMssqlDropError = 225,  // DROP followed by tokens the grammar could not parse
  stMssqlStmtStub = 226,
  // Oracle
  stOracleAlterSession = 247,
  stOracleCall = 257,
  stOracleCommentOn = 258,
  stOracleCreateDatabase = 263,
  stOracleCreateIndex = 269,
  stOracleCreateMaterializedView = 273,
  stOracleCreateMaterializedViewLog = 274,
  stPlsqlPackageBody = 278,
  stOracleCreateSequence = 286,
  stOracleCreateSynonym = 288,
  stPlsqlTypeBody = 292,
  stOracleCreateView = 294,
  stOracleDropIndex = 304,
  stOracleDropTable = 320,
  stOracleDropView = 326,
  stPlsqlExecuteImmediate = 327,
  stPlsqlTableType = 618,
  stPlsqlVarrayType = 620,
  // MySQL
  stMySqlCreateFunction = 359,
  stMySqlCreateProcedure = 360,
  stMySqlCreateTrigger = 361,
  stMySqlDropTable = 371,
  stMySqlSet = 410,
  // DB2
  stDb2Call = 478,
  stDb2Connect = 483,
  stDb2CreateFunction = 489,
  stDb2CreateProcedure = 495,
  stDb2CreateTrigger = 501,
  stDb2DeclareCursorStart = 506,  // the DECLARE ... CURSOR pattern
  stDb2Execute = 512,
  stDb2RefreshTable = 531,
  stDb2Return = 538,
  stDb2SetVariable = 562,
  stDb2Terminate = 563,
  stDb2DeclareCursor = 572,
  stDb2CallStmt = 575,
  stDb2ReturnStmt = 591,
  stDb2Dummy = 592,
  // MS Access
  stAccessTransform = 652,
  stAccessParameters = 653,
};
