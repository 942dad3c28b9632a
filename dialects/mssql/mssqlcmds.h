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
// What a dialect that shares the SQL Server creator changes in it.
struct TMssqlCreatorForms {
  // The vendor whose start table the creator looks tokens up in.
  uint8_t TableVendor = 0;
  // ALTER VIEW makes a view statement, and a SELECT after it stays in it;
  // otherwise ALTER VIEW is a statement of no class of its own.
  bool AlterViewIsView = false;
  // A statement type whose SELECT stays in it (0: none).
  uint16_t SelectInsideType = 0;
};
// The SQL Server creator with the dialect's steps and forms.
TCustomSqlStatement* NewMssqlStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                       uint8_t State, TCustomSqlStatement* Current,
                                       const TLzStartSteps& Steps, const TMssqlCreatorForms& Forms);
// A token of Code starts nothing inside a statement: it opens no entry of the
// start table and is no label.
bool MssqlStartsNothingInside(TLzSqlCmds& Cmds, int32_t Code, const TMssqlCreatorForms& Forms);
// The statement type that would start at Token, for the SQL Server grammar
// (EXECUTE and no start both give stUnknown).
int32_t MssqlStatementTypeAt(TLzSqlCmds& Cmds, TSourceToken* Token);
// CREATE or ALTER of a procedure, trigger or function.
bool IsMssqlRoutineType(int Type);
