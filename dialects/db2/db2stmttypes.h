// The DB2 statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values (a
// client reads them). Every type a start pattern or a grammar rule gives is
// named here: the tables and rules write names, never numbers.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"
#include "statements/stmtrows.h"

enum TLzDb2StmtType : uint16_t {
  // The types of the list's classes, declared by their rows.
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_TYPE_ROW
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/db2/db2stmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE

  // The types of the patterns and grammar rules that make no class of their
  // own, or a class in one more form.
  stDb2AllocateCursor = 461,
  stDb2AlterBufferpool = 462,
  stDb2AlterDatabasePartitionGroup = 463,
  stDb2AlterFunction = 464,
  stDb2AlterMethod = 465,
  stDb2AlterNickname = 466,
  stDb2AlterProcedure = 467,
  stDb2AlterSequence = 468,
  stDb2AlterServer = 469,
  stDb2AlterTablespace = 471,
  stDb2AlterType = 472,
  stDb2AlterUserMapping = 473,
  stDb2AlterView = 474,
  stDb2AlterWrapper = 475,
  stDb2AssociateLocators = 476,
  stDb2BeginDeclareSection = 477,
  stDb2Call = 478,
  stDb2Case = 479,
  stDb2Close = 480,
  stDb2Comment = 481,
  stDb2Commit = 482,
  stDb2Connect = 483,
  stDb2CreateAlias = 484,
  stDb2CreateBufferpool = 485,
  stDb2CreateDatabasePartitionGroup = 486,
  stDb2CreateDistinctType = 487,
  stDb2CreateEventmonitor = 488,
  stDb2CreateFunctionMapping = 490,
  stDb2CreateIndexExtension = 492,
  stDb2CreateMethod = 493,
  stDb2CreateNickname = 494,
  stDb2CreateSchema = 496,
  stDb2CreateSequence = 497,
  stDb2CreateServer = 498,
  stDb2CreateTablespace = 499,
  stDb2CreateTransform = 500,
  stDb2CreateType = 502,
  stDb2CreateTypeMapping = 503,
  stDb2CreateUserMapping = 504,
  stDb2CreateWrapper = 505,
  stDb2DeclareCursorStart = 506,  // the DECLARE ... CURSOR pattern
  stDb2DeclareGlobalTemporaryTable = 507,
  stDb2Describe = 508,
  stDb2Disconnect = 509,
  stDb2Drop = 510,
  stDb2EndDeclareSection = 511,
  stDb2Execute = 512,
  stDb2ExecuteImmediate = 513,
  stDb2Explain = 514,
  stDb2Fetch = 515,
  stDb2FlushEventMonitor = 516,
  stDb2FlushPackageCache = 517,
  stDb2For = 518,
  stDb2FreeLocator = 519,
  stDb2GetDiagnostics = 520,
  stDb2Goto = 521,
  stDb2Grant = 522,
  stDb2If = 523,
  stDb2Include = 524,
  stDb2Iterate = 525,
  stDb2Leave = 526,
  stDb2LockTable = 527,
  stDb2Loop = 528,
  stDb2Open = 529,
  stDb2Prepare = 530,
  stDb2RefreshTable = 531,
  stDb2Release = 532,
  stDb2ReleaseSavepoint = 533,
  stDb2Rename = 534,
  stDb2RenameTablespace = 535,
  stDb2Repeat = 536,
  stDb2Resignal = 537,
  stDb2Return = 538,
  stDb2Revoke = 539,
  stDb2Rollback = 540,
  stDb2Savepoint = 541,
  stDb2SetConnection = 542,
  stDb2SetCurrentDefaultTransformGroup = 543,
  stDb2SetCurrentDegree = 544,
  stDb2SetCurrentExplainMode = 545,
  stDb2SetCurrentExplainSnapshot = 546,
  stDb2SetCurrentIsolation = 547,
  stDb2SetCurrentLockTimeout = 548,
  stDb2SetCurrentMaintainedTableTypes = 549,
  stDb2SetCurrentPackagePath = 550,
  stDb2SetCurrentPackageset = 551,
  stDb2SetCurrentQueryOptimization = 552,
  stDb2SetCurrentRefreshAge = 553,
  stDb2SetEncryptionPassword = 554,
  stDb2SetEventMonitorState = 555,
  stDb2SetIntegrity = 556,
  stDb2SetPassthru = 557,
  stDb2SetPath = 558,
  stDb2SetSchema = 559,
  stDb2SetServerOption = 560,
  stDb2SetSessionAuthorization = 561,
  stDb2Terminate = 563,
  stDb2Signal = 564,
  stDb2While = 567,
};
