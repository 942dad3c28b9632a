// The cursor statements of a PL/SQL body: CLOSE, OPEN, OPEN ... FOR and FETCH.
// Their keywords are in their node's own token list in source order.
#pragma once

#include <memory>

#include "dialects/oracle/plsqlstmts.h"

// CLOSE cursor;
class TLzPlsql_CloseStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_CloseStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;

  TLz_Node* CursorName = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// OPEN cursor [( arguments )];
class TLzPlsql_OpenStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_OpenStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;

  TLz_Node* CursorName = nullptr;
  TLz_List* Arguments = nullptr;
  // The arguments as one expression (a comma chain for more than one).
  TLzCustomExpression* ArgumentExpr = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// OPEN variable FOR query, or FOR dynamic-string [USING arguments];
class TLzPlsql_OpenforStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_OpenforStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TSourceToken* CursorVariableToken = nullptr;
  TLz_Node* DynamicSqlExpr = nullptr;
  TLz_List* UsingArguments = nullptr;
  TCustomSqlStatement* SelectStatement = nullptr;  // the unit owns it
  TLzCustomExpression* UsingExpr = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// FETCH cursor [BULK COLLECT] INTO targets [LIMIT n];
class TLzPlsql_FetchStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_FetchStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override {}

  TLz_Node* CursorName = nullptr;
  TLz_List* IntoTargets = nullptr;
  TSourceToken* BulkKeyword = nullptr;
  TSourceToken* CollectKeyword = nullptr;
  TSourceToken* LimitKeyword = nullptr;
  TSourceToken* LimitValueToken = nullptr;
  TLzCustomExpression* IntoExpr = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_CloseStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_OpenStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_OpenforStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_FetchStmt)
