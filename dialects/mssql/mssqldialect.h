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
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override;
  TLz_Node* NewTableHints(TLzComponent* Owner) const override;

  // Data-changing statements.
  bool InsertsValueRows() const override { return true; }
  bool ValueRowsTakeTrailingComma() const override { return true; }
};

// The one SQL Server dialect object.
const TMssqlDialect& MssqlDialect();
