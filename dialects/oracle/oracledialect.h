// The Oracle dialect: its scanner, the lexing pass of SQL*Plus command lines,
// the slash line and the INNER, NOT and FOR re-codings, the "/" delimiter and
// the delimited splitter with PL/SQL units.
#pragma once

#include "statements/stmtdialect.h"

class TOracleDialect : public TLzStatementDialect {
 public:
  TOracleDialect();

  std::unique_ptr<TLzCustomLexer> CreateLexer() const override;
  std::unique_ptr<TLzCustomParser> CreateParser() const override;
  std::unique_ptr<TLzCustomParser> CreatePlsqlParser() const override;
  WideChar DelimiterChar() const override { return u'/'; }
  bool ProcessesSqlplusLines() const override { return true; }
  void Tokenize(TCustomTessaro& Driver) const override;
  // The SQL*Plus line rules of the lexing pass, while the driver processes
  // command lines, and the "." alone on its line that ends a PL/SQL unit.
  std::unique_ptr<TLzScanLineRules> NewScanLineRules(const TCustomTessaro& Driver) const override;
  // Command lines, and the "/" or "." alone on its line that ends a PL/SQL unit.
  bool IsLineBound(const TSourceToken& T) const override;
  // A colon, blanks and a name scan as one bind variable.
  bool BlankBetweenChangesScan(WideStringView Before, WideStringView After) const override;
  // The hints of SELECT, INSERT, UPDATE, DELETE and MERGE.
  bool IsOptimizerHint(const TSourceToken& Comment) const override;
  // A comment after the word of a command line: SQL*Plus reads "--" as a
  // comment only on a line of its own, elsewhere it is the command's text.
  bool IsCodeComment(const TSourceToken& Comment) const override;
  // Any other "/" or "." (a division sign, a name's dot).
  bool IsReadAloneOnLine(const TSourceToken& T) const override;
  int32_t SplitStatements(TLzDriverStatementModel& Model) const override;
  void BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const override;
  TCustomSqlStatement* NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State, TCustomSqlStatement* Current) const override;
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override;
  TLzStmtClass StatementClassOfTag(uint16_t Tag) const override;
  bool HasPlsqlUnits() const override { return true; }
  // The PL/SQL statement of a PL/SQL statement node (plsqlstmt::Build).
  TCustomSqlStatement* BuildBodyStatement(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing) const override;
  // A PL/SQL node part empties the lists of the statements it was analysed
  // into (TLzPlsql_Node::ForgetStatements).
  void ForgetBodyStatements(TLz_Node* Node) const override;
  // An Oracle clause node analyses itself within the statement (a USING INDEX
  // with an embedded CREATE INDEX, a view alias clause's constraints).
  void AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) const override;

  // ---- Answers to the questions of the shared nodes and statements
  // PROMPT prints the rest of its line, REM and REMARK hold a remark.
  bool CommandLineWritesText(WideStringView Word) const override;
  bool SupportsSequenceValueNames() const override { return true; }
  bool ResolvesRoutineNames() const override { return true; }
  bool GivesEmptyClauseHolders() const override { return true; }
  TSampleForm TableSampleForm() const override { return sfSampleBlock; }
  bool SupportsCommentHints() const override { return true; }
  bool SelectIntoNamesVariables() const override { return true; }
  bool SupportsTableNameSuffix() const override { return true; }
  TSamplePlace SampleClausePlace() const override { return spAfterName; }
  const std::vector<WideStringView>* PseudoColumns() const override;
  bool LinksStarToStatement() const override { return true; }
  bool RequiresColumnDataType() const override { return true; }
  bool SupportsAlterTableTrailer() const override { return true; }
  TLzAlterTableForms AlterTableForms() const override;

  // Data-changing statements.
  bool TakesOptimizerHints() const override { return true; }
};

// The one Oracle dialect object.
const TOracleDialect& OracleDialect();
