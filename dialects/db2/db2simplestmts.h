// SET, SIGNAL and RESIGNAL, CALL, RETURN and GOTO: statements of one node
// each, at the top of a script (CALL, RETURN, SET) or in a body.
#pragma once

#include <memory>

#include "dialects/db2/db2stmtbase.h"

class TSelectSqlStatement;

// SET assignments (analysed), or SET INTEGRITY / CURRENT REFRESH kept as words.
class TDb2SetVariableStatement : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2SetVariableStatement, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2SetVariableStatement)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// SIGNAL or RESIGNAL: SQLSTATE [VALUE] state or a condition name, then SET
// MESSAGE_TEXT = expression. Nothing of it is analysed.
class TDb2SignalStatement : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2SignalStatement, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2SignalStatement)
  void TextForm(TLzTextForm& L) override;
};

// CALL name [( arguments )]; the arguments are analysed.
class TDb2CallStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2CallStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2CallStmt)
  void TextForm(TLzTextForm& L) override;

 protected:
  int32_t ReadRoot() override;
};

// RETURN expression (analysed) or RETURN query (a select of its own).
class TDb2ReturnStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2ReturnStmt, TCustomDb2Stmt)
  ~TDb2ReturnStmt() override;
  void TextForm(TLzTextForm& L) override;
  void LayoutChildren() override;

  // The query's statement, built by the analysis; nil without a query.
  std::unique_ptr<TSelectSqlStatement> QueryStmt;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// GOTO label.
class TDb2GotoStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2GotoStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2GotoStmt)
  void TextForm(TLzTextForm& L) override;
};

TESSARO_DB2_PRINTER(TDb2SetVariableStatementPP, TDb2SetVariableStatement)
TESSARO_DB2_PRINTER(TDb2SignalStatementPP, TDb2SignalStatement)
TESSARO_DB2_PRINTER(TDb2CallStmtPP, TDb2CallStmt)
TESSARO_DB2_PRINTER(TDb2ReturnStmtPP, TDb2ReturnStmt)
TESSARO_DB2_PRINTER(TDb2GotoStmtPP, TDb2GotoStmt)
