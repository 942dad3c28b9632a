// The simple statements of a PL/SQL body: a procedure call, an assignment, an
// SQL statement written inside PL/SQL, NULL, and the statement the grammar
// could not take (kept as its tokens).
#pragma once

#include "dialects/oracle/plsqlstmts.h"

// A procedure call: the call and its ';'.
class TLzPlsql_ProcBasicStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_ProcBasicStmt, TLzPlsql_Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TLzPlsql_ProcBasicStmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_Node* CallNode = nullptr;  // an expression or a CASE expression

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// target := value;
class TLzPlsql_AssignStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_AssignStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyWSPadding() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLzPlsql_ExprLeftSide* Target = nullptr;
  TLz_Node* Value = nullptr;  // an expression or a CASE expression

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// An SQL statement inside PL/SQL: the statement object holding its raw
// tokens, parsed by the SQL parser when this statement is analysed.
class TLzPlsql_SqlStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_SqlStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TCustomSqlStatement* SqlStatement = nullptr;  // the unit owns it

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [<< label >>] NULL;
class TLzPlsql_NullStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_NullStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
};

// The tokens of a statement the grammar could not take, as written.
class TLzPlsql_DummyStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_DummyStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;

  TSourceTokenList RawTokens{false};

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_ProcBasicStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_AssignStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_SqlStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_NullStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_DummyStmt)
