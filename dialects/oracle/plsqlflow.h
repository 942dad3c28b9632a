// The flow statements of PL/SQL bodies: EXIT [label] [WHEN condition],
// GOTO label, RAISE [exception] and RETURN [value]. The keyword is the first
// token of the node's own token list (EXIT keeps WHEN second).
#pragma once

#include "dialects/oracle/plsqlstmts.h"

class TLzPlsql_ExitStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_ExitStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TSourceToken* TargetLabelToken = nullptr;
  TLz_Node* Condition = nullptr;  // not analysed

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

class TLzPlsql_GotoStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_GotoStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;

  TSourceToken* TargetLabelToken = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

class TLzPlsql_RaiseStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_RaiseStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;

  TLz_Attr* ExceptionName = nullptr;  // nil: the exception raised again

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

class TLzPlsql_ReturnStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_ReturnStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_Node* Expression = nullptr;  // an expression or a CASE expression

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_ExitStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_GotoStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_RaiseStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_ReturnStmt)
