// Internal statement types (TCustomSqlStatement::SqlStatementType): one
// numbering for every dialect. A statement class's constructor writes its own
// type (statements/stmtclasses.h); the recogniser writes the type of the
// pattern that matched where one class serves several kinds. The statement-
// start tables (dialects/<d>/<d>cmds.cpp) list every type a pattern stands
// for. The types the shared code names are here; each dialect names its own
// in dialects/<d>/<d>stmttypes.h.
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
  stAlterSession = 25,
  stCreateIndex = 26,
  stDropIndex = 27,
  stDropView = 28,
  stMerge = 29,
  stDropTable = 30,
  stAlterTable = 31,
  stCommit = 32,
  stRollback = 33,
  stSavepoint = 34,
  stSetTransaction = 35,
  stLockTable = 36,
  stCreateDatabase = 38,
};
