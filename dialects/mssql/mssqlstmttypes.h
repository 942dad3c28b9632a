// The SQL Server statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values (a
// client reads them). Every type a start pattern or a grammar rule gives is
// named here: the tables and rules write names, never numbers.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"
#include "statements/stmtrows.h"

enum TLzMssqlStmtType : uint16_t {
  // The types of the list's classes, declared by their rows.
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_TYPE_ROW
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/mssql/mssqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE

  // The types of the patterns and grammar rules that make no class of their
  // own, or a class in one more form.
  stMssqlRevokeParsed = 39,  // REVOKE once parsed
  stMssqlAlterProcedure = 43,
  stMssqlAlterTrigger = 44,
  stMssqlAlterFunction = 45,
  stMssqlWhile = 47,
  stMssqlDbcc = 50,
  stMssqlRestore = 51,  // RESTORE inside a block, once parsed
  stMssqlBackup = 52,   // BACKUP inside a block, once parsed
  stMssqlRevoke = 53,
  stMssqlReadText = 54,
  stMssqlAddSignature = 57,
  stMssqlAlterApplicationRole = 58,
  stMssqlAlterAssembly = 59,
  stMssqlAlterAsymmetricKey = 60,
  stMssqlAlterAuthorization = 61,
  stMssqlAlterCertificate = 62,
  stMssqlAlterCredential = 63,
  stMssqlAlterDatabase = 64,
  stMssqlAlterEndpoint = 65,
  stMssqlAlterFulltextCatalog = 66,
  stMssqlAlterFulltextIndex = 67,
  stMssqlAlterIndex = 68,
  stMssqlAlterLogin = 69,
  stMssqlAlterMasterKey = 70,
  stMssqlAlterMessageType = 71,
  stMssqlAlterPartitionFunction = 72,
  stMssqlAlterPartitionScheme = 73,
  stMssqlAlterQueue = 74,
  stMssqlAlterRemoteServiceBinding = 75,
  stMssqlAlterRole = 76,
  stMssqlAlterRoute = 77,
  stMssqlAlterSchema = 78,
  stMssqlAlterService = 79,
  stMssqlAlterServiceMasterKey = 80,
  stMssqlAlterSymmetricKey = 81,
  stMssqlAlterUser = 82,
  stMssqlAlterView = 83,
  stMssqlAlterXmlSchemaCollection = 84,
  stMssqlBackupDatabase = 85,
  stMssqlBackupCertificate = 86,
  stMssqlBackupLog = 87,
  stMssqlBackupMasterKey = 88,
  stMssqlBackupServiceMasterKey = 89,
  stMssqlBeginConversationTimer = 90,
  stMssqlBeginDistributed = 92,
  stMssqlCloseMasterKey = 97,
  stMssqlCloseSymmetricKey = 98,
  stMssqlCreateAggregate = 100,
  stMssqlCreateApplicationRole = 101,
  stMssqlCreateAssembly = 102,
  stMssqlCreateAsymmetricKey = 103,
  stMssqlCreateCertificate = 104,
  stMssqlCreateContract = 105,
  stMssqlCreateCredential = 106,
  stMssqlCreateDefault = 107,
  stMssqlCreateEndpoint = 108,
  stMssqlCreateEventNotification = 109,
  stMssqlCreateFulltextCatalog = 110,
  stMssqlCreateFulltextIndex = 111,
  stMssqlCreateLogin = 112,
  stMssqlCreateMasterKey = 113,
  stMssqlCreateMessageType = 114,
  stMssqlCreatePartitionFunction = 115,
  stMssqlCreatePartitionScheme = 116,
  stMssqlCreateQueue = 117,
  stMssqlCreateRemoteServiceBinding = 118,
  stMssqlCreateRole = 119,
  stMssqlCreateRoute = 120,
  stMssqlCreateRule = 121,
  stMssqlCreateSchema = 122,
  stMssqlCreateService = 123,
  stMssqlCreateStatistics = 124,
  stMssqlCreateSymmetricKey = 125,
  stMssqlCreateSynonym = 126,
  stMssqlCreateType = 127,
  stMssqlCreateUser = 128,
  stMssqlCreateXmlSchemaCollection = 129,
  stMssqlDeny = 132,
  stMssqlDisableTrigger = 133,
  stMssqlDropAggregate = 134,
  stMssqlDropApplicationRole = 135,
  stMssqlDropAssembly = 136,
  stMssqlDropAsymmetricKey = 137,
  stMssqlDropCertificate = 138,
  stMssqlDropContract = 139,
  stMssqlDropCredential = 140,
  stMssqlDropDatabase = 141,
  stMssqlDropDefault = 142,
  stMssqlDropEndpoint = 143,
  stMssqlDropEventNotification = 144,
  stMssqlDropFulltextCatalog = 145,
  stMssqlDropFulltextIndex = 146,
  stMssqlDropFunction = 147,
  stMssqlDropLogin = 150,
  stMssqlDropMasterKey = 151,
  stMssqlDropMessageType = 152,
  stMssqlDropPartitionFunction = 153,
  stMssqlDropPartitionScheme = 154,
  stMssqlDropQueue = 156,
  stMssqlDropRemoteServiceBinding = 157,
  stMssqlDropRole = 158,
  stMssqlDropRoute = 159,
  stMssqlDropRule = 160,
  stMssqlDropSchema = 161,
  stMssqlDropService = 162,
  stMssqlDropSignature = 163,
  stMssqlDropStatistics = 164,
  stMssqlDropSymmetricKey = 165,
  stMssqlDropSynonym = 166,
  stMssqlDropTrigger = 168,
  stMssqlDropType = 169,
  stMssqlDropUser = 170,
  stMssqlDropXmlSchemaCollection = 172,
  stMssqlEnableTrigger = 173,
  stMssqlKill = 178,
  stMssqlKillQueryNotificationSubscription = 179,
  stMssqlKillStats = 180,
  stMssqlMoveConversation = 181,
  stMssqlOpenMasterKey = 183,
  stMssqlOpenSymmetricKey = 184,  // the last OPEN pattern
  stMssqlRaiserrorStart = 186,  // the RAISERROR pattern
  stMssqlReceive = 187,
  stMssqlReconfigure = 188,
  stMssqlRestoreDatabase = 189,
  stMssqlRestoreFilelistonly = 190,
  stMssqlRestoreHeaderonly = 191,
  stMssqlRestoreLabelonly = 192,
  stMssqlRestoreLog = 193,
  stMssqlRestoreMasterKey = 194,
  stMssqlRestoreRewindonly = 195,
  stMssqlRestoreServiceMasterKey = 196,
  stMssqlRestoreVerifyonly = 197,
  stMssqlSetuser = 204,
  stMssqlShutdown = 205,
  stMssqlTryBlock = 207,    // BEGIN TRY ... END TRY
  stMssqlCatchBlock = 208,  // BEGIN CATCH ... END CATCH
  stMssqlWithXmlnamespaces = 214,
  stMssqlWritetext = 215,
  stMssqlDropError = 225,  // DROP followed by tokens the grammar could not parse
  stMssqlCheckpoint = 227,
  stMssqlLockTable = 622,

  // Ranges of types, by their ends. The DROP pattern types (a
  // TMssqlDropDbObject serves all but those of the DROP statements with
  // classes of their own).
  stMssqlFirstDropType = stMssqlDropAggregate,
  stMssqlLastDropType = stMssqlDropXmlSchemaCollection,
  // The statements kept as a TMssqlDummyStmt (DBCC, RESTORE and BACKUP inside
  // a block, REVOKE, READTEXT): a start matched with one of them makes one.
  stMssqlFirstDummyType = stMssqlDbcc,
  stMssqlLastDummyType = stMssqlReadText,
};
