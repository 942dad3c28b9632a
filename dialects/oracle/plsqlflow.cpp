// EXIT, GOTO, RAISE and RETURN (plsqlflow.h).
#include "dialects/oracle/plsqlflow.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"

// Every flow statement's constructor only forwards the vendor and node class to the base.
#define TESSARO_PLSQL_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_ExitStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_GotoStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_RaiseStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_ReturnStmt)

namespace plsqlflow_cpp {

// Each statement starts a line of its own.
void KeywordOnNewLine(TLz_Node* Root) {
  // The statement's first own token is its keyword. Without it, no line break is set.
  if (TSourceToken* keyword = plsqlstmt::OwnToken(Root, 0)) keyword->SetLinebreaksBefore(1);
}

}  // namespace plsqlflow_cpp

using namespace plsqlflow_cpp;

// ---------------------------------------------------------------------------
// EXIT
// ---------------------------------------------------------------------------

int32_t TLzPlsql_ExitStmt::ReadRoot() {
  // Returns -1 when the root is not an EXIT node.
  auto* n = RootAs<_TLzPlsql_ExitStmt>();
  if (n == nullptr) return -1;
  // Both may be nil: plain EXIT has no label and no WHEN.
  TargetLabelToken = n->TargetLabel;
  Condition = n->WhenCondition;
  return 0;
}

void TLzPlsql_ExitStmt::ClearModelFields() {
  inherited::ClearModelFields();
  TargetLabelToken = nullptr;
  Condition = nullptr;
}

int32_t TLzPlsql_ExitStmt::ClearReferences() {
  TargetLabelToken = nullptr;
  Condition = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_ExitStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  // Opt writes the label only when there is one.
  L.Cat(plsqlstmt::OwnToken(Root, 0)).Opt(TargetLabelToken);
  if (Condition != nullptr) {
    if (L.Walk()) {
      // Own token 1 is WHEN, present only with a condition.
      L.Cat(plsqlstmt::OwnToken(Root, 1)).Cat(Condition);
    } else {
      // The condition's later lines under its first character.
      const int column = L.LastLineLength() + 6;
      L.Str(u" " + L.TextOf(plsqlstmt::OwnToken(Root, 1)) + u" ");
      L.Str(IndentSubsequentLines(L.TextOf(Condition), column));
    }
  }
  L.Cat(SemicolonToken);
}

void TLzPlsql_ExitStmt::ApplyLinebreaks() { KeywordOnNewLine(Root); }

void TLzPlsql_ExitStmt::LayoutChildren() {
  // The condition is laid out relative to the EXIT keyword.
  if (Condition != nullptr) Layout(Condition, this, false, 0, 0, plsqlstmt::OwnToken(Root, 0), 0);
}

// ---------------------------------------------------------------------------
// GOTO
// ---------------------------------------------------------------------------

int32_t TLzPlsql_GotoStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_GotoStmt>();
  if (n == nullptr) return -1;
  TargetLabelToken = n->TargetLabel;
  return 0;
}

void TLzPlsql_GotoStmt::ClearModelFields() {
  inherited::ClearModelFields();
  TargetLabelToken = nullptr;
}

int32_t TLzPlsql_GotoStmt::ClearReferences() {
  TargetLabelToken = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_GotoStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  L.Cat(plsqlstmt::OwnToken(Root, 0)).Opt(TargetLabelToken).Cat(SemicolonToken);
}

void TLzPlsql_GotoStmt::ApplyLinebreaks() { KeywordOnNewLine(Root); }

// ---------------------------------------------------------------------------
// RAISE
// ---------------------------------------------------------------------------

int32_t TLzPlsql_RaiseStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_RaiseStmt>();
  if (n == nullptr) return -1;
  // Nil when the name is missing or is not an attribute node; a bare RAISE then prints its keyword
  // alone.
  ExceptionName = dynamic_cast<TLz_Attr*>(n->ExceptionName);
  return 0;
}

void TLzPlsql_RaiseStmt::ClearModelFields() {
  inherited::ClearModelFields();
  ExceptionName = nullptr;
}

int32_t TLzPlsql_RaiseStmt::ClearReferences() {
  ExceptionName = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_RaiseStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  L.Cat(plsqlstmt::OwnToken(Root, 0)).Opt(ExceptionName).Cat(SemicolonToken);
}

void TLzPlsql_RaiseStmt::ApplyLinebreaks() { KeywordOnNewLine(Root); }

// ---------------------------------------------------------------------------
// RETURN
// ---------------------------------------------------------------------------

int32_t TLzPlsql_ReturnStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_ReturnStmt>();
  if (n == nullptr) return -1;
  Expression = n->ReturnExpr;
  // A plain RETURN has nothing to analyse.
  if (Expression == nullptr) return 0;
  // A PL/SQL node part analyses itself within this statement; any other expression is analysed as
  // a return value.
  if (auto* part = dynamic_cast<TLzPlsql_Node*>(Expression)) part->AnalyzeInStatement(this);
  else AnalyzeExpression(Expression, ckPlsqlReturnValue);
  return 0;
}

void TLzPlsql_ReturnStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Expression = nullptr;
}

int32_t TLzPlsql_ReturnStmt::ClearReferences() {
  Expression = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_ReturnStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  L.Cat(plsqlstmt::OwnToken(Root, 0));
  if (Expression != nullptr) {
    if (L.Walk()) {
      L.Cat(Expression);
    } else {
      // Adding 1 covers the space after RETURN. After "RETURN" (6 characters), later lines of the
      // expression start at column 7, under its first character.
      const int column = L.LastLineLength() + 1;
      L.Str(u" " + IndentSubsequentLines(L.TextOf(Expression), column));
    }
  }
  L.Cat(SemicolonToken);
}

void TLzPlsql_ReturnStmt::ApplyLinebreaks() { KeywordOnNewLine(Root); }

void TLzPlsql_ReturnStmt::LayoutChildren() {
  // The expression is laid out relative to the RETURN keyword.
  if (Expression != nullptr) Layout(Expression, this, false, 0, 0, plsqlstmt::OwnToken(Root, 0), 0);
}
