// The MySQL statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values (a
// client reads them). Every type a start pattern or a grammar rule gives is
// named here: the tables and rules write names, never numbers.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"
#include "statements/stmtrows.h"

enum TLzMysqlStmtType : uint16_t {
  // The types of the list's classes, declared by their rows.
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_TYPE_ROW
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/mysql/mysqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE

  // The types of the patterns and grammar rules that make no class of their
  // own, or a class in one more form.
  stMysqlAlterDatabase = 343,
  stMysqlAlterFunction = 344,
  stMysqlAlterProcedure = 345,
  stMysqlAlterView = 346,
  stMysqlAnalyzeTable = 347,
  stMysqlBackupTable = 348,
  stMysqlCacheIndex = 349,
  stMysqlCall = 350,
  stMysqlCase = 351,
  stMysqlChangeMasterTo = 352,
  stMysqlCheckTable = 353,
  stMysqlChecksumTable = 354,
  stMysqlClose = 355,
  stMysqlCommit = 356,
  stMysqlCreateDatabase = 357,
  stMysqlCreateIndex = 358,
  stMysqlCreateUser = 362,
  stMysqlCreateView = 363,
  stMysqlDescribe = 365,
  stMysqlDo = 366,
  stMysqlDropDatabase = 367,
  stMysqlDropFunction = 368,
  stMysqlDropIndex = 369,
  stMysqlDropProcedure = 370,
  stMysqlDropTable = 371,
  stMysqlDropTrigger = 372,
  stMysqlDropUser = 373,
  stMysqlDropView = 374,
  stMysqlExecute = 375,
  stMysqlFetch = 376,
  stMysqlFlush = 377,
  stMysqlGrant = 378,
  stMysqlHandler = 379,
  stMysqlIf = 380,
  stMysqlIterate = 381,
  stMysqlKill = 382,
  stMysqlLeave = 383,
  stMysqlLoadDataInfile = 384,
  stMysqlLoadDataFromMaster = 385,
  stMysqlLoadIndexIntoCache = 386,
  stMysqlLoadTable = 387,
  stMysqlLockTable = 388,
  stMysqlLoop = 389,
  stMysqlOpen = 390,
  stMysqlOptimizeTable = 391,
  stMysqlDeallocatePrepare = 392,
  stMysqlDropPrepare = 393,
  stMysqlPrepare = 394,
  stMysqlPurgeLogs = 395,
  stMysqlRepeat = 396,
  stMysqlReplace = 397,
  stMysqlRenameTable = 398,
  stMysqlRepairTable = 399,
  stMysqlReleaseSavepoint = 400,
  stMysqlRenameUser = 401,
  stMysqlResetMaster = 403,
  stMysqlResetSlave = 404,
  stMysqlRestoreTable = 405,
  stMysqlRevoke = 406,
  stMysqlRollback = 407,
  stMysqlSavepoint = 408,
  stMysqlReset = 409,
  stMysqlSetAutocommit = 411,
  stMysqlSetTransaction = 412,
  stMysqlSetPassword = 413,
  stMysqlShowCreateDatabase = 414,
  stMysqlShowCharacterSet = 415,
  stMysqlShowCollation = 416,
  stMysqlShowColumns = 417,
  stMysqlShowCreateTable = 418,
  stMysqlShowCreateView = 419,
  stMysqlShowCreateFunction = 420,
  stMysqlShowCreateProcedure = 421,
  stMysqlShowDatabases = 422,
  stMysqlShowEngines = 423,
  stMysqlShowErrors = 424,
  stMysqlShowGrants = 425,
  stMysqlShowRoutineStatus = 426,
  stMysqlShowIndex = 427,
  stMysqlShowInnodbStatus = 428,
  stMysqlShowLogs = 429,
  stMysqlShowPrivileges = 430,
  stMysqlShowProcesslist = 431,
  stMysqlShowStatus = 432,
  stMysqlShowTableStatus = 433,
  stMysqlShowTables = 434,
  stMysqlShowTriggers = 435,
  stMysqlShowVariables = 436,
  stMysqlShowWarnings = 437,
  stMysqlShowBinlogEvents = 438,
  stMysqlShowMasterLogs = 439,
  stMysqlShowMasterStatus = 440,
  stMysqlShowSlaveHosts = 441,
  stMysqlShowSlaveStatus = 442,
  stMysqlStartSlave = 443,
  stMysqlStartTransaction = 444,
  stMysqlSetGlobalSqlSlaveSkipCounter = 445,
  stMysqlSetSqlLogBin = 446,
  stMysqlStopSlave = 447,
  stMysqlTruncate = 448,
  stMysqlUnlockTable = 449,
  stMysqlUse = 450,
  stMysqlWhile = 451,
};
