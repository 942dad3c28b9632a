// The DB2 dialect: its scanner, the lexing pass of echo command lines and
// script options, the "@" delimiter and the delimited splitter with routine
// bodies.
#pragma once

#include "dialects/db2/db2stmttypes.h"
#include "statements/stmtdialect.h"

class TDb2Dialect : public TLzStatementDialect {
 public:
  TDb2Dialect();

  std::unique_ptr<TLzCustomLexer> CreateLexer() const override;
  std::unique_ptr<TLzCustomParser> CreateParser() const override;
  WideChar DelimiterChar() const override { return u'@'; }
  void Tokenize(TCustomTessaro& Driver) const override;
  // The format check's scan follows the echo lines of the lexing pass.
  std::unique_ptr<TLzScanLineRules> NewScanLineRules(const TCustomTessaro& Driver) const override;
  // Echo lines, and the line comment of script options.
  bool IsLineBound(const TSourceToken& T) const override;
  int32_t SplitStatements(TLzDriverStatementModel& Model) const override;
  void BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const override;
  TCustomSqlStatement* NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State, TCustomSqlStatement* Current) const override;
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override;
  TLzStmtClass StatementClassOfTag(uint16_t Tag) const override;

  // The command processor reads "--#SET" lines (the terminator, the rows
  // fetched, ...): comment removal keeps them; and a block comment before an
  // "echo" at a line's start, which keeps that line from being an echo command.
  bool IsCodeComment(const TSourceToken& Comment) const override;

  // ---- Answers to the questions of the shared nodes and statements
  // An echo line prints the rest of its line.
  bool CommandLineWritesText(WideStringView Word) const override;
  bool SupportsMemberSeparators() const override { return true; }
  TSampleForm TableSampleForm() const override { return sfTableSampleMethod; }
  bool SupportsBareValuesRows() const override { return true; }
  bool GivesEmptyClauseHolders() const override { return true; }
  TSamplePlace SampleClausePlace() const override { return spLast; }
  const std::vector<WideStringView>* PseudoColumns() const override;
  TLzAlterTableForms AlterTableForms() const override;

  // Data-changing statements.
  bool InsertsValueRows() const override { return true; }
  bool ValueRowsMayOmitParentheses() const override { return true; }
  bool DeleteTakesAssignments() const override { return true; }
  bool MergeTakesWhenClauseList() const override { return true; }
  // The WHEN clauses of MERGE build their field lists in the statement.
  void AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) const override;

  // Statement types the shared statement code singles out.
  // The statements the dialect keeps without a class of their own.
  bool TreeTextBreaksAfterType(uint16_t Type) const override { return Type == stDb2Dummy; }
};

// The one DB2 dialect object.
const TDb2Dialect& Db2Dialect();
