// The MySQL statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"

enum TLzMysqlStmtType : uint16_t {
  stMysqlCreateFunction = 359,
  stMysqlCreateProcedure = 360,
  stMysqlCreateTrigger = 361,
  stMysqlDropTable = 371,
  stMysqlSet = 410,
};
