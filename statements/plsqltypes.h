// The statement types of PL/SQL units (TPlsqlStatement, statements/plsqlstatement.h):
// a unit's statement type tells its kind. They share one numbering with the
// types of core/lzstmttypes.h and keep their values.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"

enum TLzPlsqlStmtType : uint16_t {
  stPlsqlBlock = 19,
  stPlsqlProcedure = 20,
  stPlsqlFunction = 21,
  stPlsqlPackage = 22,
  stPlsqlTrigger = 23,
  stPlsqlType = 24,
  // A CREATE TYPE unit whose root is a table or a varray type.
  stPlsqlTableType = 618,
  stPlsqlVarrayType = 620,
};
