// The MS Access statement types (TCustomSqlStatement::SqlStatementType): the
// numbers the dialect's patterns, classes and rules name. They share one
// numbering with the types of core/lzstmttypes.h and keep their values (a
// client reads them). Every type a start pattern or a grammar rule gives is
// named here: the tables and rules write names, never numbers.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"
#include "statements/stmtrows.h"

enum TLzAccessStmtType : uint16_t {
  // The types of the list's classes, declared by their rows (every Access
  // pattern makes one of them).
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_TYPE_ROW
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/access/accessstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
};
