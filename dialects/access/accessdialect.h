// The MS Access dialect: its scanner, its grammar and the SQL Server splitter (no
// lexing-pass rules).
#pragma once

#include "statements/stmtdialect.h"

class TMsaccessDialect : public TLzStatementDialect {
 public:
  TMsaccessDialect();

  std::unique_ptr<TLzCustomLexer> CreateLexer() const override;
  std::unique_ptr<TLzCustomParser> CreateParser() const override;
  int32_t SplitStatements(TLzDriverStatementModel& Model) const override;
  bool BlankBetweenChangesScan(WideStringView Before, WideStringView After) const override;
  void BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const override;
  TCustomSqlStatement* NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State, TCustomSqlStatement* Current) const override;
  bool StartsNothingInside(TLzSqlCmds& Cmds, int32_t Code) const override;
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override;
  TLzStmtClass StatementClassOfTag(uint16_t Tag) const override;

  // Data-changing statements.
  bool DeleteTakesFieldList() const override { return true; }
};

// The one MS Access dialect object.
const TMsaccessDialect& MsaccessDialect();
