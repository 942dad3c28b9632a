// The SQL Server statement-start table and creator, which the MS Access
// dialect shares.
#pragma once

#include <cstdint>
#include <span>

#include "statements/dbcmds.h"

// The SQL Server patterns, in table order.
std::span<const TLzCmdDef> MssqlCmdDefs();
// The SQL Server type-to-class steps (mssqlstmtclasses.inc).
const TLzStartSteps& MssqlStartSteps();
// The SQL Server creator with the dialect's steps; Access selects the Access
// table and the rules that differ for Access.
TCustomSqlStatement* NewMssqlStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                       uint8_t State, TCustomSqlStatement* Current,
                                       const TLzStartSteps& Steps, bool Access);
// The statement type that would start at Token, for the SQL Server grammar
// (EXECUTE and no start both give stUnknown).
int32_t MssqlStatementTypeAt(TLzSqlCmds& Cmds, TSourceToken* Token);
// CREATE or ALTER of a procedure, trigger or function.
bool IsMssqlRoutineType(int Type);
