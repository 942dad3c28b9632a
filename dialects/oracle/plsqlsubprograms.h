// PL/SQL procedures and functions: a subprogram with its body (a stored unit,
// a local subprogram of a declaration section, a subprogram of a package body
// or a member of a type body) and a heading without a body (a package
// specification's item, a forward declaration, an object type's method). The
// formal parameters are node parts (TLzPlsql_ParameterDecl, plsqlnodes.h).
#pragma once

#include <memory>

#include "dialects/oracle/plsqlstmts.h"

class TLz_TypeName;

// [CREATE [OR REPLACE]] [[MAP | ORDER] MEMBER] PROCEDURE | FUNCTION name
// [(parameters)] [RETURN type [PIPELINED] [DETERMINISTIC | PARALLEL_ENABLE]]
// [AUTHID id] IS | AS [declarations] BEGIN statements [EXCEPTION handlers]
// END [name]. A subprogram is a scope: a name qualified by its name is one of
// its own items.
class TLzPlsql_SubProgram : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_SubProgram, TLzPlsql_Stmt)
  ~TLzPlsql_SubProgram() override;

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  bool IsPlsqlUnit() const override { return true; }
  // The object-name token of its name.
  TSourceToken* PlsqlUnitName() override;

  TLz_Attr* Name = nullptr;
  TLz_List* Parameters = nullptr;  // nil without parentheses
  TLz_DummyNode* ParameterListNode = nullptr;  // "(" and ")" in its token list
  TLz_DummyNode* CharacteristicsNode = nullptr;  // DETERMINISTIC, PARALLEL_ENABLE
  TLz_DummyNode* AuthidClause = nullptr;  // Item1 AUTHID, Item2 the identifier
  TLz_List* Declarations = nullptr;
  TLz_List* Statements = nullptr;
  TLz_List* ExceptionHandlers = nullptr;
  TSourceToken* EndLabelToken = nullptr;
  std::unique_ptr<TlzPlsql_ProcSect> StatementSection;
  uint8_t IsFunction = 0;
  TSourceToken* IsAsToken = nullptr;
  TLz_TypeName* ReturnType = nullptr;
  TSourceToken* ExceptionToken = nullptr;
  TSourceToken* ReturnToken = nullptr;
  TLzCreateOrReplace* CreatePrefix = nullptr;
  TSourceToken* MemberToken = nullptr;
  TSourceToken* MapOrderToken = nullptr;
  TSourceToken* PipelinedToken = nullptr;
  // The statements of the declarations, in order.
  std::unique_ptr<TLzStatementList> DeclarationStmts;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// [[MAP | ORDER] MEMBER] PROCEDURE name [(parameters)], or FUNCTION name
// [(parameters)] RETURN type [PIPELINED]: a heading without a body.
class TLzPlsql_ProcedureSpecStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_ProcedureSpecStmt, TLzPlsql_Stmt)

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_Attr* Name = nullptr;
  TLz_List* Parameters = nullptr;
  TLz_DummyNode* ParameterListNode = nullptr;
  uint8_t IsFunction = 0;
  TLz_TypeName* ReturnType = nullptr;
  TSourceToken* ReturnToken = nullptr;
  TSourceToken* MemberToken = nullptr;
  TSourceToken* MapOrderToken = nullptr;
  TSourceToken* PipelinedToken = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_SubProgram)
TESSARO_PLSQL_PRINTER(TLzPlsql_ProcedureSpecStmt)

namespace plsqlstmt {

// The items of a list (nodes or statements) that analysis made statements of,
// each followed in a walk by the next one's separator token.
void WalkWithSeparators(TLzTextForm& L, TLz_List* List);
void WalkStatementsWithSeparators(TLzTextForm& L, TLzStatementList* List);
// The first and last item of a list as nodes (nil when empty).
TLz_Node* FirstNode(TLz_List* List);
TLz_Node* LastNode(TLz_List* List);

}  // namespace plsqlstmt
