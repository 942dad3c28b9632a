// The SQL Server statement-start table and creator, which the MS Access
// dialect shares.
#pragma once

#include <cstdint>
#include <span>

#include "statements/dbcmds.h"

// The SQL Server patterns, in table order.
std::span<const TLzCmdDef> MssqlCmdDefs();
// The SQL Server creator; Access selects the Access table and the classes and
// rules that differ for Access.
TCustomSqlStatement* NewMssqlStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                       uint8_t State, TCustomSqlStatement* Current, bool Access);
