// The SQL Server dialect: its scanner and grammar, the lexing pass that
// re-codes constraint keywords, GO, the semicolon after BEGIN and the
// semicolons inside OPENROWSET, and the SQL Server splitter.
#pragma once

#include "statements/stmtdialect.h"

class TMssqlDialect : public TLzStatementDialect {
 public:
  TMssqlDialect();

  std::unique_ptr<TLzCustomLexer> CreateLexer() const override;
  std::unique_ptr<TLzCustomParser> CreateParser() const override;
  void Tokenize(TCustomTessaro& Driver) const override;
  void RetypeTokens(TSourceTokenList& Tokens) const override;
  // IDENTITY stays a keyword when the grammar cannot take it.
  bool IsReservedForRetry(int32_t Code) const override;
  bool ParsesSubstitutionVariablesAsNames() const override { return false; }
  // A GO read as a name stays on the line of the token before it.
  bool NeedsTokenBeforeOnLine(const TSourceToken& Before, const TSourceToken& T) const override;
  // "<", ">" and "!" with a comparison sign after them, blanks between, are one operator.
  bool BlankBetweenChangesScan(WideStringView Before, WideStringView After) const override;
  // A GO that starts its line separates batches.
  bool IsLineBound(const TSourceToken& T) const override;
  // The format check's scan reads GO as the lexing pass does.
  std::unique_ptr<TLzScanLineRules> NewScanLineRules(const TCustomTessaro& Driver) const override;
  int32_t SplitStatements(TLzDriverStatementModel& Model) const override;
  // A successful parse must give a result; the statement's root is the node
  // inside the grammar's statement wrapper.
  TLz_Node* StatementRoot(TLz_Node* ParseResult) const override;
  // Binds an OUTPUT clause, analyses a MERGE WHEN clause (its MERGE statement
  // recorded first) or a wrapped statement within Statement.
  void AnalyzeClause(TLz_Node* Clause, TCustomSqlStatement* Statement) const override;
  void BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const override;
  TCustomSqlStatement* NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                    uint8_t State, TCustomSqlStatement* Current) const override;
  bool StartsNothingInside(TLzSqlCmds& Cmds, int32_t Code) const override;
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override;
  TLzStmtClass StatementClassOfTag(uint16_t Tag) const override;
  TLz_Node* NewTableHints(TLzComponent* Owner) const override;

  // ---- Answers to the questions of the shared nodes and statements
  bool SupportsTableVariables() const override { return true; }
  bool SupportsTempTableNames() const override { return true; }
  bool SupportsDatePartArguments() const override { return true; }
  bool SupportsTypeFirstCalls() const override { return true; }
  TSampleForm TableSampleForm() const override { return sfTableSampleUnit; }
  // BEGIN ... END, BEGIN TRY ... END TRY and BEGIN CATCH ... END CATCH.
  bool IsBlockStatementType(int32_t Type) const override;
  // SET statements run 1, DECLARE statements run 2.
  int32_t StatementRunKind(TLz_Node* Statement) const override;
  bool SupportsAssignmentAliases() const override { return true; }
  bool KeepsTrailingListComma() const override { return true; }
  bool SupportsParenthesizedTableHints() const override { return true; }
  TSamplePlace SampleClausePlace() const override { return spAfterAlias; }
  const std::vector<WideStringView>* PseudoColumns() const override;
  bool LinksStarToStatement() const override { return true; }
  // INSERTED and DELETED.
  const std::vector<WideStringView>* TriggerTables() const override;
  bool SupportsConstraintWithoutComma() const override { return true; }
  TLzAlterTableForms AlterTableForms() const override;

  // Data-changing statements.
  bool InsertsValueRows() const override { return true; }
  bool MergeTakesWhenClauseList() const override { return true; }
  bool ValueRowsTakeTrailingComma() const override { return true; }

  // Statement types the shared statement code singles out.
  // CREATE TRIGGER and ALTER TRIGGER.
  bool IsTriggerDefinitionType(uint16_t Type) const override;

  // Statements nested in a body: each item a statement wrapper (_TMssqlStmt)
  // whose statement it builds; an error statement may hold its terminator;
  // blocks walk theirs, IF and WHILE never hand theirs on; runs of SET and of
  // DECLARE statements.
  TCustomSqlStatement* BuildBodyStatement(TLzVisitedAbs* Item, TCustomSqlStatement* Enclosing) const override;
  bool BodyStatementHoldsTerminator(TCustomSqlStatement* S) const override;
  TWalksTerminator BodyStatementWalksTerminator(TCustomSqlStatement* S) const override;
  bool BodyStatementsFormRun(TCustomSqlStatement* S, TCustomSqlStatement* Next) const override;

  // ---- Answers to the renderer
  // The SQL Server built-in names (mssqlnames.h).
  bool IsBuiltinFunctionName(WideStringView Text) const override;
  // A global variable: @@ and a name.
  bool IsSystemVariableName(WideStringView Text) const override;
};

// The one SQL Server dialect object.
const TMssqlDialect& MssqlDialect();

// T can be a part of a procedure's dotted name: a name, bracketed or
// double-quoted or not.
bool IsProcedureNamePart(const TSourceToken& T);
