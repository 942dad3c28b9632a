// The Oracle (SQL and PL/SQL) statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values (a
// client reads them). Every type a start pattern or a grammar rule gives is
// named here: the tables and rules write names, never numbers.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"
#include "statements/stmtrows.h"
#include "statements/plsqltypes.h"

enum TLzOracleStmtType : uint16_t {
  // The types of the list's classes, declared by their rows.
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_TYPE_ROW
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/oracle/oraclestmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE

  // The types of the patterns and grammar rules that make no class of their
  // own, or a class in one more form.
  stOracleAlterCluster = 228,
  stOracleAlterDatabase = 229,
  stOracleAlterDimension = 230,
  stOracleAlterDiskgroup = 231,
  stOracleAlterFunction = 232,
  stOracleAlterIndex = 233,
  stOracleAlterIndextype = 234,
  stOracleAlterJava = 235,
  stOracleAlterMaterializedView = 236,
  stOracleAlterMaterializedViewLog = 237,
  stOracleAlterOperator = 238,
  stOracleAlterOutline = 239,
  stOracleAlterPackage = 240,
  stOracleAlterProcedure = 241,
  stOracleAlterProfile = 242,
  stOracleAlterResourceCost = 243,
  stOracleAlterRole = 244,
  stOracleAlterRollbackSegment = 245,
  stOracleAlterSequence = 246,
  stOracleAlterSession = 247,
  stOracleAlterSystem = 248,
  stOracleAlterTablespace = 249,
  stOracleAlterTrigger = 250,
  stOracleAlterType = 251,
  stOracleAlterUser = 252,
  stOracleAlterView = 253,
  stOracleAnalyze = 254,
  stOracleAssociateStatistics = 255,
  stOracleAudit = 256,
  stOracleCall = 257,
  stOracleCommit = 259,
  stOracleCreateCluster = 260,
  stOracleCreateContext = 261,
  stOracleCreateControlfile = 262,
  stOracleCreateDatabase = 263,
  stOracleCreateDatabaseLink = 264,
  stOracleCreateDimension = 265,
  stOracleCreateDirectory = 266,
  stOracleCreateDiskgroup = 267,
  stOracleCreateIndex = 269,
  stOracleCreateIndextype = 270,
  stOracleCreateJava = 271,
  stOracleCreateLibrary = 272,
  stOracleCreateOperator = 275,
  stOracleCreateOutline = 276,
  stPlsqlPackageBody = 278,
  stOracleCreatePfile = 279,
  stOracleCreateProfile = 281,
  stOracleCreateRestorePoint = 282,
  stOracleCreateRole = 283,
  stOracleCreateRollbackSegment = 284,
  stOracleCreateSchema = 285,
  stOracleCreateSpfile = 287,
  stOracleCreateTablespace = 289,
  stPlsqlTypeBody = 292,
  stOracleCreateUser = 293,
  stOracleCreateView = 294,
  stOracleDisassociateStatistics = 295,
  stOracleDropCluster = 296,
  stOracleDropContext = 297,
  stOracleDropDatabase = 298,
  stOracleDropDatabaseLink = 299,
  stOracleDropDimension = 300,
  stOracleDropDirectory = 301,
  stOracleDropDiskgroup = 302,
  stOracleDropFunction = 303,
  stOracleDropIndex = 304,
  stOracleDropIndextype = 305,
  stOracleDropJava = 306,
  stOracleDropLibrary = 307,
  stOracleDropMaterializedView = 308,
  stOracleDropMaterializedViewLog = 309,
  stOracleDropOperator = 310,
  stOracleDropOutline = 311,
  stOracleDropPackage = 312,
  stOracleDropProcedure = 313,
  stOracleDropProfile = 314,
  stOracleDropRestorePoint = 315,
  stOracleDropRole = 316,
  stOracleDropRollbackSegment = 317,
  stOracleDropSequence = 318,
  stOracleDropSynonym = 319,
  stOracleDropTable = 320,
  stOracleDropTablespace = 321,
  stOracleDropTrigger = 322,
  stOracleDropType = 323,
  stOracleDropTypeBody = 324,
  stOracleDropUser = 325,
  stOracleDropView = 326,
  stPlsqlExecuteImmediate = 327,
  stOracleExplainPlan = 328,
  stOracleFlashbackDatabase = 329,
  stOracleFlashbackTable = 330,
  stOracleGrant = 331,
  stOracleLockTable = 332,
  stOracleNoaudit = 333,
  stOraclePurge = 334,
  stOracleRename = 335,
  stOracleRevoke = 336,
  stOracleRollback = 337,
  stOracleSavepoint = 338,
  stOracleSetConstraint = 339,
  stOracleSetRole = 340,
  stOracleSetTransaction = 341,
  stOracleTruncate = 342,
};
