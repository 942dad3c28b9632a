// Lookups made from the SQL Server statement-class list (mssqlstmtclasses.inc).
#pragma once

#include <cstdint>

#include "dialects/mssql/mssqlnoderows.h"
#include "statements/stmtclasses.h"

struct TLzNodeClass;

// The statement class of a node the grammar wraps, by its tag; Count for a tag
// of no class. One lookup.
TLzStmtClass MssqlStatementClassOfTag(uint16_t Tag);
// Whether a statement of Class, a class of the list, reads a parse node of Tag:
// the tag is its row's root tag or one of its node rows'.
bool MssqlClassReadsTag(const TLzNodeClass& Class, uint16_t Tag);
