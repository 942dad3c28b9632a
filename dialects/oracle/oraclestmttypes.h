// The Oracle (SQL and PL/SQL) statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"
#include "statements/plsqltypes.h"

enum TLzOracleStmtType : uint16_t {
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
};
