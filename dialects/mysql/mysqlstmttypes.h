// The MySQL statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"

enum TLzMysqlStmtType : uint16_t {
  stMySqlCreateFunction = 359,
  stMySqlCreateProcedure = 360,
  stMySqlCreateTrigger = 361,
  stMySqlDropTable = 371,
  stMySqlSet = 410,
};
