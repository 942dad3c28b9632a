// The MS Access statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values (a
// client reads them). Every type a start pattern or a grammar rule gives is
// named here: the tables and rules write names, never numbers.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"

enum TLzAccessStmtType : uint16_t {
  stAccessTransform = 652,
  stAccessParameters = 653,
};
