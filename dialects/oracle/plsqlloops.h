// PL/SQL loops: LOOP, WHILE, the numeric FOR (forward and REVERSE), FOR over
// a query and FOR over a cursor, in one class told apart by its kind; and
// FORALL with its bounds clause (a node part, plsqlnodes.h).
#pragma once

#include <cstdint>
#include <memory>

#include "dialects/oracle/plsqlstmts.h"

class TLzCustomExpression;
class TLzPlsql_SqlStmt;

// [<<label>>] LOOP ... END LOOP [name]; (LoopKind 1), WHILE (2), FOR i IN
// a..b (3), FOR i IN REVERSE a..b (4), FOR r IN (query) (5), FOR r IN c(args)
// (7), FOR r IN c (8). The keywords are in its node's own token list; the
// body's statements are made into the statement section the loop owns.
class TLzPlsql_LoopStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_LoopStmt, TLzPlsql_Stmt)
  ~TLzPlsql_LoopStmt() override;

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  int32_t LoopKind = 1;
  TLz_Node* Condition = nullptr;
  TSourceToken* IndexToken = nullptr;
  TLz_List* Statements = nullptr;
  TLz_Node* LowerBound = nullptr;
  TLz_Node* UpperBound = nullptr;
  uint8_t IsReverse = 0;
  TCustomSqlStatement* Query = nullptr;  // the unit owns it
  TLz_Node* CursorName = nullptr;
  TSourceToken* EndLabelToken = nullptr;
  TLz_List* Arguments = nullptr;  // nil for c()
  TLzCustomExpression* ArgumentExpression = nullptr;  // the statement owns it
  std::unique_ptr<TlzPlsql_ProcSect> StatementSection;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// FORALL index IN bounds [SAVE EXCEPTIONS] sql-statement: FORALL and IN in
// its node's own token list; the ';' is the SQL statement's.
class TLzPlsql_ForallStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_ForallStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void LayoutChildren() override;

  TSourceToken* IndexToken = nullptr;
  TSourceToken* SaveToken = nullptr;
  TSourceToken* ExceptionsToken = nullptr;
  TLzPlSql_bounds_clause* Bounds = nullptr;
  TLzPlsql_SqlStmt* SqlStatement = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_LoopStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_ForallStmt)
