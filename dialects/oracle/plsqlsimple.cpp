// The simple statements of a PL/SQL body (plsqlsimple.h) and the assignment
// target (plsqlnodes.h).
#include "dialects/oracle/plsqlsimple.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "statements/lzexpression.h"

namespace plsqlsimple_cpp {

// A value or a call: a CASE expression analyses itself, an expression is
// analysed within the statement in the clause kind.
void AnalyzeOperand(TLz_Node* Operand, TCustomSqlStatement* Statement, int ClauseKind) {
  // A missing call or value is not analysed.
  if (Operand == nullptr) return;
  // A PL/SQL part (such as a CASE expression) analyses itself; any other node is analysed by the
  // statement in the clause kind the caller passes: ckPlsqlOperand for a call,
  // ckPlsqlAssignedValue for an assigned value.
  if (auto* part = dynamic_cast<TLzPlsql_Node*>(Operand)) part->AnalyzeInStatement(Statement);
  else Statement->AnalyzeExpression(Operand, ClauseKind);
}

// The statement a captured SQL statement's handler comes from: the outermost.
void HandOverTokenError(TCustomSqlStatement* Embedded, TCustomSqlStatement* From) {
  // The embedded statement reports token errors through the handler of this statement's root
  // statement, not through a handler of its own.
  Embedded->SetOnParserTokenError(From->GetRootStatement()->OnParserTokenError());
}

// Compared with SqlStatementType in TLzPlsql_SqlStmt::TextForm.
constexpr uint16_t kCommit = 32;

}  // namespace plsqlsimple_cpp

using namespace plsqlsimple_cpp;

// Each listed class only forwards the vendor and node class to its base. Its fields start from
// their member initialisers.
#define TESSARO_PLSQL_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_ProcBasicStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_AssignStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_SqlStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_NullStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_DummyStmt)

// ---------------------------------------------------------------------------
// Procedure call
// ---------------------------------------------------------------------------

int32_t TLzPlsql_ProcBasicStmt::ReadRoot() {
  // RootAs gives null when the root is not a node of this kind. The -1 then becomes the result of
  // DoParseStatement.
  auto* n = RootAs<_TLzPlsql_ProcBasicStmt>();
  if (n == nullptr) return -1;
  CallNode = n->CallNode;
  // The call is analysed while it is read, so the analysis is finished when DoParseStatement
  // returns.
  AnalyzeOperand(CallNode, this, ckPlsqlOperand);
  return 0;
}

void TLzPlsql_ProcBasicStmt::ClearModelFields() {
  inherited::ClearModelFields();
  CallNode = nullptr;
}

int32_t TLzPlsql_ProcBasicStmt::ClearReferences() {
  CallNode = nullptr;
  return inherited::ClearReferences();
}

// The label too: a labelled call keeps it.
void TLzPlsql_ProcBasicStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  L.Cat(CallNode).Cat(SemicolonToken);
}

void TLzPlsql_ProcBasicStmt::ApplyLinebreaks() {
  // The break after the label's closing token puts the call on a line of its own.
  if (LabelEndToken != nullptr) LabelEndToken->SetLinebreaksAfter(1);
}

void TLzPlsql_ProcBasicStmt::LayoutChildren() {
  if (CallNode != nullptr) Layout(CallNode, this, false, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// Assignment and its target
// ---------------------------------------------------------------------------

int32_t TLzPlsql_ExprLeftSide::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  inherited::AnalyzeInStatement(Statement);
  // Without a statement the target is not analysed; the result is 0 either way.
  if (TargetExpr != nullptr && Statement != nullptr) Statement->AnalyzeExpression(TargetExpr, ckPlsqlOperand);
  return 0;
}

int32_t TLzPlsql_ExprLeftSide::ClearReferences() {
  TargetExpr = nullptr;
  return inherited::ClearReferences();
}

// Only the target: the ':=' belongs to the assignment.
void TLzPlsql_ExprLeftSide::TextForm(TLzTextForm& L) { L.Cat(TargetExpr); }

void TLzPlsql_ExprLeftSide::LayoutChildren() {
  if (TargetExpr != nullptr) Layout(TargetExpr, this, false, 0, 0, nullptr, 0);
}

int32_t TLzPlsql_AssignStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_AssignStmt>();
  if (n == nullptr) return -1;
  // A target of any other class leaves Target null; the statement is then printed and laid out
  // without it.
  Target = dynamic_cast<TLzPlsql_ExprLeftSide*>(n->Target);
  Value = n->ValueExpr;
  // The target is analysed before the value.
  if (Target != nullptr) Target->AnalyzeInStatement(this);
  AnalyzeOperand(Value, this, ckPlsqlAssignedValue);
  return 0;
}

void TLzPlsql_AssignStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Target = nullptr;
  Value = nullptr;
}

int32_t TLzPlsql_AssignStmt::ClearReferences() {
  Target = nullptr;
  Value = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_AssignStmt::TextForm(TLzTextForm& L) {
  // The ':=' is the first token of the root's own token list.
  TSourceToken* assign = plsqlstmt::OwnToken(Root, 0);
  // A walk writes the parts in order and shapes no text.
  if (L.Walk()) {
    LabelForm(L);
    L.Cat(Target).Cat(assign).Cat(Value).Cat(SemicolonToken);
    return;
  }
  LabelForm(L);
  L.Cat(Target).Sp(assign);
  // The value's later lines under its first character.
  const int column = L.LastLineLength() + 1;
  L.Str(u" ");
  L.Str(IndentSubsequentLines(L.TextOf(Value), column));
  L.Cat(SemicolonToken);
}

void TLzPlsql_AssignStmt::ApplyWSPadding() {
  TSourceToken* assign = plsqlstmt::OwnToken(Root, 0);
  if (assign == nullptr) return;
  // Both sides get the same gap, so an option set gives 'a := 1' and an unset one gives 'a:=1'.
  const int gap = GlobalFmtOpt->WSPadding_OperatorArithmetic ? 1 : 0;
  assign->SetGapBefore(gap);
  assign->SetSpacesAfter(gap);
}

void TLzPlsql_AssignStmt::ApplyLinebreaks() {
  // Only a labelled assignment is touched. The zero spaces after the label's end keep the
  // statement at the new line's indent.
  if (LabelNameToken == nullptr || LabelEndToken == nullptr) return;
  LabelEndToken->SetLinebreaksAfter(1);
  LabelEndToken->SetSpacesAfter(0);
}

void TLzPlsql_AssignStmt::LayoutChildren() {
  if (Target != nullptr) Layout(Target, this, false, 0, 0, nullptr, 0);
  if (Value == nullptr) return;
  // The value is laid out from the column of its first token, so its later lines line up under it.
  Layout(Value, this, false, 0, GetTokenColumn(this, Value->GetStartToken(), true), nullptr, 0);
}

// ---------------------------------------------------------------------------
// SQL statement
// ---------------------------------------------------------------------------

int32_t TLzPlsql_SqlStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_SqlStmt>();
  if (n == nullptr) return -1;
  // A node that is not a statement leaves SqlStatement null, and the statement reads as done with
  // result 0.
  SqlStatement = dynamic_cast<TCustomSqlStatement*>(n->SqlStatement);
  if (SqlStatement == nullptr) return 0;
  // Handlers are set before the parse, so errors raised while parsing already reach them.
  HandOverTokenError(SqlStatement, this);
  SqlStatement->TakeHandlersOf(*this);
  // The embedded parse result becomes this statement's result.
  return SqlStatement->ParseStatement(this, false);
}

void TLzPlsql_SqlStmt::ClearModelFields() {
  inherited::ClearModelFields();
  SqlStatement = nullptr;
}

int32_t TLzPlsql_SqlStmt::ClearReferences() {
  SqlStatement = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_SqlStmt::TextForm(TLzTextForm& L) {
  if (L.Walk()) {
    LabelForm(L);
    L.Cat(SqlStatement);
    return;
  }
  LabelForm(L);
  // Without an embedded statement only the label is written.
  if (SqlStatement == nullptr) return;
  TCustomSqlStatement* s = SqlStatement;
  if (L.Pretty()) {
    // The pretty form is used only for a statement that parsed for text; otherwise its text is
    // written without comments.
    L.Str(s->ParsedForText() ? s->GetAsPrettyText() : s->GetTextWithoutComments());
    return;
  }
  // A COMMIT that did not parse still has its own text.
  L.Str(s->ParsedForText() || s->SqlStatementType == kCommit ? s->GetAsText() : s->GetTextWithoutComments());
}

void TLzPlsql_SqlStmt::ApplyLinebreaks() {
  if (LabelNameToken != nullptr && LabelEndToken != nullptr) LabelEndToken->SetLinebreaksAfter(1);
}

void TLzPlsql_SqlStmt::LayoutChildren() {
  // Only a statement that parsed is laid out; an unparsed one keeps the spacing of the text
  // TextForm writes for it.
  if (SqlStatement != nullptr && SqlStatement->IsParsed) Layout(SqlStatement, this, false, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// NULL
// ---------------------------------------------------------------------------

void TLzPlsql_NullStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  L.Cat(plsqlstmt::OwnToken(Root, 0)).Cat(SemicolonToken);
}

void TLzPlsql_NullStmt::ApplyLinebreaks() {
  // NULL always starts a new line, whether or not a label precedes it.
  if (TSourceToken* null = plsqlstmt::OwnToken(Root, 0)) null->SetLinebreaksBefore(1);
}

// ---------------------------------------------------------------------------
// Dummy statement
// ---------------------------------------------------------------------------

int32_t TLzPlsql_DummyStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_DummyStmt>();
  if (n == nullptr) return -1;
  // The list is cleared first, so reading again does not add the tokens twice.
  RawTokens.Clear();
  // Only source tokens are kept; other items in the node's raw list are skipped.
  if (n->RawTokens != nullptr)
    for (TLzVisitedAbs* item : n->RawTokens->Items)
      if (auto* t = dynamic_cast<TSourceToken*>(item)) RawTokens.Add(t);
  return 0;
}

void TLzPlsql_DummyStmt::ClearModelFields() {
  inherited::ClearModelFields();
  RawTokens.Clear();
}

int32_t TLzPlsql_DummyStmt::ClearReferences() {
  RawTokens.Clear();
  return inherited::ClearReferences();
}

// Its tokens as written; its walk is the base's: the label and the ';'.
void TLzPlsql_DummyStmt::TextForm(TLzTextForm& L) {
  if (L.Walk()) {
    LabelForm(L);
    L.Cat(SemicolonToken);
    return;
  }
  for (int i = 0; i < RawTokens.GetCount(); ++i) {
    TSourceToken* t = RawTokens.GetSourceTokens(i);
    // Plain text writes each token's source as written; other forms take the token, so its layout
    // applies.
    if (L.Plain()) L.Str(t->SourceCode);
    else L.Cat(t);
  }
}
