// The DB2 statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"

enum TLzDb2StmtType : uint16_t {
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
};
