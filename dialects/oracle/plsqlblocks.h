// PL/SQL blocks: [<< label >>] [DECLARE declarations] BEGIN statements
// [EXCEPTION handlers] END [name] [;]. The declaration section (TLzPlsql_Decl)
// and the statement section (TlzPlsql_ProcSect) are node parts
// (plsqlnodes.h), which subprograms, packages and triggers reuse.
#pragma once

#include <memory>

#include "dialects/oracle/plsqlstmts.h"

class TLzPlsql_Block : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_Block, TLzPlsql_Stmt)
  ~TLzPlsql_Block() override;

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // A block is a unit whose local names its statements see.
  bool IsPlsqlUnit() const override { return true; }

  TSourceToken* BlockLabel = nullptr;  // the label before DECLARE
  TLzPlsql_Decl* DeclSection = nullptr;
  TLz_List* Statements = nullptr;
  TLz_List* ExceptionHandlers = nullptr;  // nil without EXCEPTION
  TSourceToken* EndName = nullptr;
  TSourceToken* ExceptionKeyword = nullptr;
  // The statement section, made with the block.
  std::unique_ptr<TlzPlsql_ProcSect> ProcSect;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_Block)

namespace plsqlstmt {

// Part written into L as a nested part: IndentLen spaces before its first
// line and its later lines moved alike.
void NestedPart(TLzTextForm& L, TLzVisitedAbs* Part);
// What Body writes into the pass it is given, placed as NestedPart places a
// part.
template <class F>
void NestedBlock(TLzTextForm& L, F&& Body) {
  const int n = GlobalFmtOpt->GetIndentLen();
  L.Str(WideString(static_cast<size_t>(n > 0 ? n : 0), u' ')).Nested(n, Body);
}
// The texts of Items one under the other (each later one on a new line).
void Stacked(TLzStatementList* Items, TLzTextForm& L);
// The handlers of an EXCEPTION part one under the other, in the pass's mode,
// written into L as a nested part (IndentLen blanks before the first, their
// later lines moved alike).
void NestedHandlers(TLz_List* Handlers, TLzTextForm& L);

}  // namespace plsqlstmt
