// IF, WHILE, REPEAT, LOOP, CASE, FOR, ITERATE and LEAVE: the SQL PL control
// statements of a body (or a trigger's action). A kind with a body turns the
// statements of its branches into sub-statements (the factory of the family
// base), prints them as blocks indented by IndentLen and lays them out the
// same way.
#pragma once

#include <memory>
#include <vector>

#include "dialects/db2/db2stmtbase.h"

class TSelectSqlStatement;

// A statement list that owns its statements.
using TDb2OwnedBody = std::unique_ptr<TLzStatementList>;

// IF condition THEN statements [ELSEIF condition THEN statements ...]
// [ELSE statements] END IF. Only the IF condition is analysed.
class TDb2IfStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2IfStmt, TCustomDb2Stmt)
  ~TDb2IfStmt() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TDb2OwnedBody ThenBody;
  TDb2OwnedBody ElseBody;
  // The statements of each ELSEIF branch, in the order of the branches.
  std::vector<TDb2OwnedBody> ElseIfBodies;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [label] WHILE condition DO statements END WHILE [label].
class TDb2WhileStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2WhileStmt, TCustomDb2Stmt)
  ~TDb2WhileStmt() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TDb2OwnedBody Body;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [label] REPEAT statements UNTIL condition END REPEAT [label]; the body is
// built before the condition is analysed.
class TDb2RepeatStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2RepeatStmt, TCustomDb2Stmt)
  ~TDb2RepeatStmt() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TDb2OwnedBody Body;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [label] LOOP statements END LOOP [label].
class TDb2LoopStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2LoopStmt, TCustomDb2Stmt)
  ~TDb2LoopStmt() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TDb2OwnedBody Body;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// CASE [operand] WHEN ... THEN statements ... [ELSE statements] END CASE.
// The simple form's operand is analysed, the WHEN expressions are not.
class TDb2CaseStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2CaseStmt, TCustomDb2Stmt)
  ~TDb2CaseStmt() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The statements of each WHEN clause, in the order of the clauses.
  std::vector<TDb2OwnedBody> WhenBodies;
  TDb2OwnedBody ElseBody;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;

 private:
  // The operand of the simple form; nil for the searched one.
  TLz_Node* Operand() const;
  // The part between CASE and END: the WHEN clauses and the ELSE branch.
  void WriteClauses(TLzTextForm& L);
};

// [label] FOR name AS [cursor CURSOR [WITH HOLD] FOR] query DO statements
// END FOR [label]. The query is a select statement of its own.
class TDb2ForStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2ForStmt, TCustomDb2Stmt)
  ~TDb2ForStmt() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TDb2OwnedBody Body;
  std::unique_ptr<TSelectSqlStatement> QueryStatement;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// ITERATE label: nothing is checked of the label.
class TDb2IterateStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2IterateStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2IterateStmt)
  void TextForm(TLzTextForm& L) override;
};

// LEAVE label: nothing is checked of the label.
class TDb2LeaveStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2LeaveStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2LeaveStmt)
  void TextForm(TLzTextForm& L) override;
};

TESSARO_DB2_PRINTER(TDb2IfStmtPP, TDb2IfStmt)
TESSARO_DB2_PRINTER(TDb2WhileStmtPP, TDb2WhileStmt)
TESSARO_DB2_PRINTER(TDb2RepeatStmtPP, TDb2RepeatStmt)
TESSARO_DB2_PRINTER(TDb2LoopStmtPP, TDb2LoopStmt)
TESSARO_DB2_PRINTER(TDb2CaseStmtPP, TDb2CaseStmt)
TESSARO_DB2_PRINTER(TDb2ForStmtPP, TDb2ForStmt)
TESSARO_DB2_PRINTER(TDb2IterateStmtPP, TDb2IterateStmt)
TESSARO_DB2_PRINTER(TDb2LeaveStmtPP, TDb2LeaveStmt)
