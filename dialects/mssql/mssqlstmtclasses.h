// Lookups made from the SQL Server statement-class list (mssqlstmtclasses.inc).
#pragma once

#include <cstdint>

#include "core/nodetags.h"
#include "statements/stmtclasses.h"

// Tags of statement nodes the grammar writes as numbers (kinds of
// _TMssqlDummyStmt), named for the class list.
enum TLzMssqlStatementTag : uint16_t {
  ntMssqlOpen = 127,
  ntMssqlClose = 128,
  ntMssqlDeallocate = 129,
  ntMssqlCommit = 134,
  ntMssqlRollback = 135,
  ntMssqlSaveTran = 136,
  ntMssqlWaitFor = 150,
};

// The statement class of a node the grammar wraps, by its tag; Count for a tag
// of no class. One lookup.
TLzStmtClass MssqlStatementClassOfTag(uint16_t Tag);
