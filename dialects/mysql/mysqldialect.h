// The MySQL dialect: its scanner and parser, the "$" delimiter and the delimited splitter with
// routine bodies (no lexing-pass rules).
#pragma once

#include "statements/stmtdialect.h"

class TMysqlDialect : public TLzStatementDialect {
 public:
  TMysqlDialect();

  std::unique_ptr<TLzCustomLexer> CreateLexer() const override;
  std::unique_ptr<TLzCustomParser> CreateParser() const override;
  WideChar DelimiterChar() const override { return u'$'; }
  // A double-quoted text is a string in the server's default mode.
  bool ReadsDoubleQuotesAsString() const override { return true; }
  // The server runs the text of a "/*!" comment (an executable comment):
  // comment removal keeps it.
  bool IsCodeComment(const TSourceToken& Comment) const override;
  // The server acts on the optimizer hints of SELECT, INSERT, REPLACE, UPDATE
  // and DELETE ("/*+") as on code: comment removal keeps them.
  bool IsOptimizerHint(const TSourceToken& Comment) const override;
  int32_t SplitStatements(TLzDriverStatementModel& Model) const override;
  void BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const override;
  TCustomSqlStatement* NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State, TCustomSqlStatement* Current) const override;
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override;
  TLzStmtClass StatementClassOfTag(uint16_t Tag) const override;

  // ---- Statements of a routine body
  // The statement of a body node: the class its tag maps to (an unknown
  // statement, keeping the node, for any other), made with the MySQL vendor,
  // given the enclosing statement's handlers and terminator and analysed
  // inside it. A fault in its analysis is recorded on the enclosing statement
  // and leaves the new statement unparsed.
  TCustomSqlStatement* BuildBodyStatement(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing) const override;

  // ---- Answers to the questions of the shared statements
  bool SupportsIfExistsClauses() const override { return true; }
  bool SupportsCreateTableCopyForms() const override { return true; }
  bool SupportsTableOptions() const override { return true; }
  bool DropTableTakesNameList() const override { return true; }
  TLzAlterTableForms AlterTableForms() const override;

  // Data-changing statements.
  bool InsertsValueRows() const override { return true; }
  bool UpdateJoinsInTargetList() const override { return true; }

  // ---- Answers to the questions of the shared nodes
  bool GivesEmptyClauseHolders() const override { return true; }
  bool DeleteNamesTargetList() const override { return true; }
};

// The one MySQL dialect object.
const TMysqlDialect& MysqlDialect();
