// Lookups made from the SQL Server statement-class list (mssqlstmtclasses.inc).
#pragma once

#include <cstdint>

#include "dialects/mssql/mssqlnoderows.h"
#include "statements/stmtclasses.h"

// The statement class of a node the grammar wraps, by its tag; Count for a tag
// of no class. One lookup.
TLzStmtClass MssqlStatementClassOfTag(uint16_t Tag);
