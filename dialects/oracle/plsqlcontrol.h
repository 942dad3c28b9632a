// PL/SQL control statements: IF with its ELSIF branches and the CASE
// statement. The CASE part with its WHEN clauses, and the exception handler,
// are node parts (plsqlnodes.h) whose behaviour lives with these classes.
// Each branch's statements are listed by a statement section of the branch.
#pragma once

#include <memory>

#include "dialects/oracle/plsqlstmts.h"

// ELSIF condition THEN statements: a branch of an IF, made by the IF.
class TLzPlsql_ElsifStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_ElsifStmt, TLzPlsql_Stmt)
  ~TLzPlsql_ElsifStmt() override;

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void LayoutChildren() override;

  TLz_Node* Condition = nullptr;  // an expression or a CASE expression
  TLz_List* Statements = nullptr;
  std::unique_ptr<TlzPlsql_ProcSect> StatementSection;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// IF condition THEN statements [ELSIF ...] [ELSE statements] END IF; IF, THEN,
// [ELSE,] END and IF in its node's own token list.
class TLzPlsql_IfStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_IfStmt, TLzPlsql_Stmt)
  ~TLzPlsql_IfStmt() override;

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_Node* Condition = nullptr;  // an expression or a CASE expression
  TLz_List* ThenStatements = nullptr;
  TLz_List* ElseStatements = nullptr;  // nil without ELSE
  TLz_List* ElsifList = nullptr;       // the grammar's ELSIF nodes; nil without ELSIF
  std::unique_ptr<TlzPlsql_ProcSect> ThenSection;
  std::unique_ptr<TlzPlsql_ProcSect> ElseSection;
  // The ELSIF statements made of ElsifList, in order.
  std::unique_ptr<TLzStatementList> Elsifs;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// CASE ... END CASE [label];  the CASE part is a node, the closing CASE is in
// the node's own token list.
class TLzPlsql_CaseStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_CaseStmt, TLzPlsql_Stmt)

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void LayoutChildren() override;

  TLzPlsql_CaseExpr* CaseExpr = nullptr;
  TSourceToken* EndLabelToken = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_ElsifStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_IfStmt)
TESSARO_PLSQL_PRINTER(TLzPlsql_CaseStmt)
