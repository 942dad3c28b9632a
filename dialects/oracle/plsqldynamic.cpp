// EXECUTE IMMEDIATE and PIPE ROW (plsqldynamic.h).
#include "dialects/oracle/plsqldynamic.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzbasetype.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "statements/lzexpression.h"

namespace plsqldynamic_cpp {

// Line break written before the USING keyword in the built text, so USING starts a line of its
// own.
const WideString kCrLf = u"\r\n";

// Drops every leading and trailing character at or below a space (blanks, tabs, line breaks and
// other control characters). For example, "  x\r\n" gives "x"; an empty or all-blank text gives an
// empty string.
WideString Trimmed(const WideString& Text) {
  size_t from = 0;
  size_t to = Text.size();
  while (from < to && Text[from] <= u' ') ++from;
  while (to > from && Text[to - 1] <= u' ') --to;
  return Text.substr(from, to - from);
}

// The string literal that is the whole dynamic SQL; nil for any other form.
TSourceToken* SoleLiteral(TLz_Node* Sql) {
  // Returns nil for a missing node, a node spanning more than one token, or a single token that is
  // not a single-quoted string.
  if (Sql == nullptr) return nullptr;
  TSourceToken* first = Sql->GetStartToken();
  if (first == nullptr || first != Sql->GetEndToken() || first->TokenType != ttSingleQuoteString) return nullptr;
  return first;
}

// Nil when the item is not a source token, so callers can pass list items or clause parts
// directly.
TSourceToken* Tok(TLzVisitedAbs* Item) { return dynamic_cast<TSourceToken*>(Item); }

}  // namespace plsqldynamic_cpp

namespace dyn = plsqldynamic_cpp;

// ---------------------------------------------------------------------------
// EXECUTE IMMEDIATE
// ---------------------------------------------------------------------------

TLzPlsql_ExecImmeStmt::TLzPlsql_ExecImmeStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
TLzPlsql_ExecImmeStmt::~TLzPlsql_ExecImmeStmt() = default;

// The names live in the clause's List1; nil both without a clause and with a clause that has no
// list.
TLz_List* TLzPlsql_ExecImmeStmt::ReturningNames() const {
  return ReturningClause != nullptr ? ReturningClause->List1 : nullptr;
}

// Returns -1 when the root is not an EXECUTE IMMEDIATE node, leaving the fields unset.
int32_t TLzPlsql_ExecImmeStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_ExecImmeStmt>();
  if (n == nullptr) return -1;
  DynamicSql = n->DynamicSql;
  IntoList = n->IntoList;
  IntoKeyword = n->IntoToken;
  UsingList = n->UsingList;
  UsingKeyword = n->UsingToken;
  // Nil if the clause is not a holder node, which later makes ReturningNames report no clause.
  ReturningClause = dynamic_cast<TLz_DummyNode*>(n->ReturningClause);
  // The targets are names of the enclosing statement; the dynamic SQL and the
  // USING arguments are not analysed.
  if (IntoList != nullptr) {
    // The targets become one expression analysed by the enclosing Statement; with no enclosing
    // statement it is built but not analysed. IntoExprList serves the layout step only.
    IntoExpr = BuildExprFromExprList(this, IntoList);
    if (IntoExpr != nullptr && Statement != nullptr) Statement->AnalyzeExpression(IntoExpr, ckPlsqlOperand);
    IntoExprList.reset(TLzExpressionList::Create(IntoList));
  }
  // Same pattern for the RETURNING names: one expression for analysis and the text form, and a
  // name list for layout.
  if (TLz_List* names = ReturningNames()) {
    ReturningExpr = BuildExprFromTokenList(this, names);
    if (ReturningExpr != nullptr && Statement != nullptr) Statement->AnalyzeExpression(ReturningExpr, ckPlsqlOperand);
    ReturningNameList = std::make_unique<TLzNameList>(names);
  }
  return 0;
}

// The two owned lists are released here; the raw pointers only point into the parse.
void TLzPlsql_ExecImmeStmt::ClearModelFields() {
  inherited::ClearModelFields();
  DynamicSql = nullptr;
  IntoList = nullptr;
  UsingList = nullptr;
  ReturningClause = nullptr;
  IntoExpr = nullptr;
  IntoKeyword = nullptr;
  UsingKeyword = nullptr;
  ReturningExpr = nullptr;
  IntoExprList.reset();
  ReturningNameList.reset();
}

// Unlinks the left operand of each built expression from the parse nodes before the base class
// drops the rest. The expressions themselves are kept.
int32_t TLzPlsql_ExecImmeStmt::ClearReferences() {
  DynamicSql = nullptr;
  IntoList = nullptr;
  UsingList = nullptr;
  ReturningClause = nullptr;
  if (IntoExpr != nullptr) IntoExpr->lexpr = nullptr;
  if (ReturningExpr != nullptr) ReturningExpr->lexpr = nullptr;
  return inherited::ClearReferences();
}

// With L.Walk() the tokens are visited in source order. Otherwise the text is assembled as a
// string with this statement's own spacing and line breaks.
void TLzPlsql_ExecImmeStmt::TextForm(TLzTextForm& L) {
  TSourceToken* execute = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* immediate = plsqlstmt::OwnToken(Root, 1);
  TLz_List* names = ReturningNames();
  // Item1 is RETURN or RETURNING and Item2 is INTO; both stay nil without the clause.
  TSourceToken* returning = names != nullptr ? dyn::Tok(ReturningClause->Item1) : nullptr;
  TSourceToken* returningInto = names != nullptr ? dyn::Tok(ReturningClause->Item2()) : nullptr;
  // A labelled statement keeps its label.
  LabelForm(L);
  if (L.Walk()) {
    L.Cat(execute).Cat(immediate).Cat(DynamicSql);
    if (IntoList != nullptr) {
      L.Cat(IntoKeyword);
      L.Items(IntoList, nullptr, nullptr);
    }
    if (UsingList != nullptr) {
      L.Cat(UsingKeyword);
      for (TLzVisitedAbs* item : UsingList->Items) {
        auto* h = dynamic_cast<TLz_DummyNode*>(item);
        if (h == nullptr) continue;
        // Each argument after the first is preceded by its own separator token.
        if (item != UsingList->Items.front()) L.Cat(h->SeparatorToken);
        L.Cat(h->Item2()).Cat(h->Item3()).Cat(h->Node1);
      }
    }
    if (names != nullptr) {
      L.Cat(returning).Cat(returningInto);
      L.List(names);
    }
    L.Cat(SemicolonToken);
    return;
  }
  // Built text: the keywords come from their tokens, so their case follows L's text of each token.
  WideString t = L.TextOf(execute) + u" " + L.TextOf(immediate) + u" ";
  if (TSourceToken* literal = dyn::SoleLiteral(DynamicSql)) {
    // The string is the SQL the server runs: its text is its value, so it is
    // written as it stands, in the pretty text too (a formatted text of its
    // SQL has its value only where it is that same text).
    t += literal->SourceCode;
  } else {
    // 18 is the length of "EXECUTE IMMEDIATE ", so later lines of a non-literal SQL expression
    // line up under its first character.
    t += IndentSubsequentLines(dyn::Trimmed(L.TextOf(DynamicSql)), 18);
  }
  if (IntoList != nullptr) {
    const int column = LastLineLength(t) + 5;
    t += u" " + L.TextOf(IntoKeyword) + u" " + IndentSubsequentLines(L.TextOf(IntoExpr), column);
  }
  if (UsingList != nullptr) {
    WideString args;
    for (size_t i = 0; i < UsingList->Items.size(); ++i) {
      auto* h = dynamic_cast<TLz_DummyNode*>(UsingList->Items[i]);
      if (h == nullptr) continue;
      if (i > 0) args += L.TextOf(h->SeparatorToken);
      // Mode from Int1: 4 writes both words ("IN OUT x"), 2 or 3 writes one ("IN x", "OUT x"), and
      // 1 writes the argument alone.
      if (h->Int1 == 4) args += L.TextOf(h->Item2()) + u" " + L.TextOf(h->Item3()) + u" ";
      else if (h->Int1 == 2 || h->Int1 == 3) args += L.TextOf(h->Item2()) + u" ";
      args += L.TextOf(h->Node1);
    }
    // USING goes on a new line, indented one space.
    t += dyn::kCrLf + u" " + L.TextOf(UsingKeyword) + u" " + args;
  }
  // RETURN/RETURNING INTO always starts a fresh line, with the names taken from ReturningExpr.
  if (names != nullptr)
    t = EnsureTrailingLineBreak(t) + L.TextOf(returning) + u" " + L.TextOf(returningInto) + u" " + L.TextOf(ReturningExpr);
  L.Str(t);
  L.Cat(SemicolonToken);
}

void TLzPlsql_ExecImmeStmt::ApplyLinebreaks() {
  // The label on a line of its own, as in the texts.
  if (LabelNameToken != nullptr && LabelEndToken != nullptr) LabelEndToken->SetLinebreaksAfter(1);
  // Mirrors the built text: USING and RETURNING each get a line break before them.
  if (UsingList != nullptr && UsingKeyword != nullptr) UsingKeyword->SetLinebreaksBefore(1);
  if (ReturningNames() != nullptr)
    if (TSourceToken* returning = dyn::Tok(ReturningClause->Item1)) returning->SetLinebreaksBefore(1);
}

void TLzPlsql_ExecImmeStmt::LayoutChildren() {
  // The INTO targets are laid out against the EXECUTE keyword, and the RETURNING names against
  // RETURN/RETURNING.
  if (IntoExprList) Layout(IntoExprList.get(), this, false, 0, 0, plsqlstmt::OwnToken(Root, 0), 0);
  if (ReturningNameList) Layout(ReturningNameList.get(), this, false, 0, 0, dyn::Tok(ReturningClause->Item1), 0);
}

// ---------------------------------------------------------------------------
// PIPE ROW
// ---------------------------------------------------------------------------

TLzPlsql_PipeRowStmt::TLzPlsql_PipeRowStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

int32_t TLzPlsql_PipeRowStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_PipeRowStmt>();
  if (n == nullptr) return -1;
  PipeKeyword = n->PipeToken;
  RowKeyword = n->RowToken;
  LeftParenToken = n->LeftParenToken;
  RightParenToken = n->RightParenToken;
  RowExpr = n->RowExpr;
  // The value is an operand of the PIPE ROW itself.
  if (RowExpr != nullptr) AnalyzeExpression(RowExpr, ckPlsqlPipeRowValue);
  return 0;
}

void TLzPlsql_PipeRowStmt::ClearModelFields() {
  inherited::ClearModelFields();
  PipeKeyword = nullptr;
  RowKeyword = nullptr;
  LeftParenToken = nullptr;
  RightParenToken = nullptr;
  RowExpr = nullptr;
}

// Its five references go with the parse, as every other class's do.
int32_t TLzPlsql_PipeRowStmt::ClearReferences() {
  PipeKeyword = nullptr;
  RowKeyword = nullptr;
  LeftParenToken = nullptr;
  RightParenToken = nullptr;
  RowExpr = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_PipeRowStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  L.Cat(PipeKeyword).Sp(RowKeyword).Cat(LeftParenToken).Cat(RowExpr).Cat(RightParenToken).Cat(SemicolonToken);
}
