// PL/SQL loops and FORALL (plsqlloops.h) and the FORALL bounds (plsqlnodes.h).
#include "dialects/oracle/plsqlloops.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/oracle/plsqlblocks.h"
#include "dialects/oracle/plsqlsimple.h"
#include "statements/common/pptext.h"
#include "statements/lzexpression.h"
#include "statements/nodelistops.h"

namespace plsqlloops_cpp {

// Put in front of the END token's text in kinds 1 and 2, so END LOOP starts a fresh line after the
// nested body.
const WideString kCrLf = u"\r\n";

// The index of the END token of each loop kind (kind 6, never made, is the
// cursor loop's); -1 for another kind.
int EndIndex(int32_t Kind) {
  // Each case counts the loop's own tokens up to END. Kind 3 has FOR(0) IN(1) ..(2) LOOP(3)
  // END(4), so it gives 4. Kind 4 adds REVERSE and gives 5. Kind 7 has FOR IN ( ) LOOP before END,
  // so it also gives 5. Kind 8 has FOR IN LOOP, so it gives 3.
  switch (Kind) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: case 7: return 5;
    case 5: case 6: case 8: return 3;
    default: return -1;
  }
}

}  // namespace plsqlloops_cpp

using namespace plsqlloops_cpp;

// ---------------------------------------------------------------------------
// Loops
// ---------------------------------------------------------------------------

TLzPlsql_LoopStmt::TLzPlsql_LoopStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), StatementSection(new TlzPlsql_ProcSect()) {}

TLzPlsql_LoopStmt::~TLzPlsql_LoopStmt() = default;

// Returns -1 when the root is not a loop node. Otherwise it copies the node's fields, analyses the
// cursor arguments and the body, and returns either 0 or the query's parse result.
int32_t TLzPlsql_LoopStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_LoopStmt>();
  if (n == nullptr) return -1;
  LoopKind = n->LoopKind;
  Condition = n->WhileCondition;
  IndexToken = n->IndexName;
  Statements = n->Statements;
  LowerBound = n->LowerBound;
  UpperBound = n->UpperBound;
  IsReverse = n->IsReverse;
  Query = dynamic_cast<TCustomSqlStatement*>(n->Query);
  CursorName = n->CursorName;
  EndLabelToken = n->EndLabel;
  Arguments = n->CursorArguments;
  ArgumentExpression = BuildExprFromExprList(this, Arguments);
  // The argument expression is analysed only when one was built from the cursor's argument list.
  if (ArgumentExpression != nullptr) AnalyzeExpression(ArgumentExpression, ckPlsqlOperand);
  // The section gets the body's list before its analysis, so nested statements are made against
  // this loop.
  StatementSection->Statements = Statements;
  if (Statements != nullptr) StatementSection->AnalyzeInStatement(this);
  // Every kind without a query stops here with success; only the FOR-over-query form goes on to
  // parse.
  if (Query == nullptr) return 0;
  // The query takes the root statement's token-error handler and this statement's handlers before
  // parsing, so its errors reach the same receivers as the enclosing unit's. Its parse result is
  // ReadRoot's result.
  Query->SetOnParserTokenError(GetRootStatement()->OnParserTokenError());
  Query->TakeHandlersOf(*this);
  return Query->ParseStatement(this, false);
}

// Resets to the same defaults as the header's initialisers, so LoopKind returns to 1, a plain
// LOOP.
void TLzPlsql_LoopStmt::ClearModelFields() {
  inherited::ClearModelFields();
  LoopKind = 1;
  Condition = nullptr;
  IndexToken = nullptr;
  Statements = nullptr;
  LowerBound = nullptr;
  UpperBound = nullptr;
  IsReverse = 0;
  Query = nullptr;
  CursorName = nullptr;
  EndLabelToken = nullptr;
  Arguments = nullptr;
  ArgumentExpression = nullptr;
  // The owned section object is kept for reuse; only its statement list and its made statements
  // are dropped.
  if (StatementSection != nullptr) {
    StatementSection->Statements = nullptr;
    if (StatementSection->Stmts != nullptr) StatementSection->Stmts->Clear();
  }
}

// Unlike ClearModelFields, this leaves the base's model fields to the base's ClearReferences.
// ArgumentExpression is not nulled here.
int32_t TLzPlsql_LoopStmt::ClearReferences() {
  LoopKind = 1;
  Condition = nullptr;
  IndexToken = nullptr;
  Statements = nullptr;
  LowerBound = nullptr;
  UpperBound = nullptr;
  Query = nullptr;
  CursorName = nullptr;
  EndLabelToken = nullptr;
  Arguments = nullptr;
  IsReverse = 0;
  // The body's statements drop theirs as the block's do.
  StatementSection->ClearReferences();
  // The expression object is kept because the statement owns it; only its lexpr link is cut.
  if (ArgumentExpression != nullptr) ArgumentExpression->lexpr = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_LoopStmt::TextForm(TLzTextForm& L) {
  auto own = [this](int i) { return plsqlstmt::OwnToken(Root, i); };
  // Empty bodies are skipped in walk mode, so an empty section adds nothing between LOOP and END.
  const bool body = StatementSection->Stmts != nullptr && StatementSection->Stmts->Count() > 0;
  // Walk mode feeds every token and node in source order. Each case mirrors the own-token indices
  // that EndIndex counts.
  if (L.Walk()) {
    LabelForm(L);
    auto section = [&] {
      if (body) L.Cat(StatementSection.get());
    };
    switch (LoopKind) {
      case 1: L.Cat(own(0)); section(); L.Cat(own(1)).Cat(own(2)); break;
      case 2: L.Cat(own(0)).Cat(Condition).Cat(own(1)); section(); L.Cat(own(2)).Cat(own(3)); break;
      case 3:
        L.Cat(own(0)).Cat(IndexToken).Cat(own(1)).Cat(LowerBound).Cat(own(2)).Cat(UpperBound).Cat(own(3));
        section();
        L.Cat(own(4)).Cat(own(5));
        break;
      case 4:
        L.Cat(own(0)).Cat(IndexToken).Cat(own(1)).Cat(own(2)).Cat(LowerBound).Cat(own(3)).Cat(UpperBound).Cat(own(4));
        section();
        L.Cat(own(5)).Cat(own(6));
        break;
      case 5: L.Cat(own(0)).Cat(IndexToken).Cat(own(1)).Cat(Query).Cat(own(2)); section(); L.Cat(own(3)).Cat(own(4)); break;
      case 7:
        L.Cat(own(0)).Cat(IndexToken).Cat(own(1)).Cat(CursorName).Cat(own(2));
        if (Arguments != nullptr)
          for (int i = 0; i < Arguments->GetCount(); ++i) {
            // From the second argument on, each one is preceded by its list separator token, so
            // c(a, b) yields a , b.
            if (i > 0) L.Cat(ItemSeparator(Arguments->GetItems(i)));
            L.Cat(Arguments->GetItems(i));
          }
        L.Cat(own(3)).Cat(own(4));
        section();
        L.Cat(own(5)).Cat(own(6));
        break;
      default:
        L.Cat(own(0)).Cat(IndexToken).Cat(own(1)).Cat(CursorName).Cat(own(2));
        section();
        L.Cat(own(3)).Cat(own(4));
        break;
    }
    // Every kind ends with the optional end label and the semicolon.
    L.Cat(EndLabelToken).Cat(SemicolonToken);
    return;
  }
  // tx gives a part's text; sp gives the same text with one leading blank, which is used between
  // words.
  auto tx = [&L](TLzVisitedAbs* Part) { return L.TextOf(Part); };
  auto sp = [&tx](TLzVisitedAbs* Part) { return u" " + tx(Part); };
  // The label line is written only when a label name exists, and it ends with a line break.
  if (LabelNameToken != nullptr)
    L.Str(EnsureTrailingLineBreak(tx(LabelStartToken) + tx(LabelNameToken) + tx(LabelEndToken)));
  // The statements, written at their place.
  auto section = [&L, this] { plsqlstmt::NestedPart(L, StatementSection.get()); };
  switch (LoopKind) {
    case 1:
      L.Str(EnsureTrailingLineBreak(tx(own(0))));
      section();
      L.Str(plsqlloops_cpp::kCrLf + tx(own(1)) + sp(own(2)));
      break;
    case 2:
      L.Str(tx(own(0)) + sp(Condition) + sp(own(1))).NewLine();
      section();
      L.Str(plsqlloops_cpp::kCrLf + tx(own(2)) + sp(own(3)));
      break;
    case 3:
      // «lower.. upper»
      L.Str(tx(own(0)) + sp(IndexToken) + sp(own(1)) + sp(LowerBound) + tx(own(2)) + sp(UpperBound) + sp(own(3)));
      L.NewLine();
      section();
      L.NewLine().Str(tx(own(4)) + sp(own(5)));
      break;
    case 4:
      // «lower..upper»
      L.Str(tx(own(0)) + sp(IndexToken) + sp(own(1)) + sp(own(2)) + sp(LowerBound) + tx(own(3)) + tx(UpperBound) +
            sp(own(4))).NewLine();
      section();
      L.NewLine().Str(tx(own(5)) + sp(own(6)));
      break;
    case 5: {
      L.Str(tx(own(0)) + sp(IndexToken) + sp(own(1)));
      // Continuation lines of the query are aligned under its first character. With "FOR r IN" (8
      // characters), column is 9: the blank puts the query's first line at offset 9, and later
      // lines get indented to match.
      const int column = L.LastLineLength() + 1;
      // A parsed query gives its formatted text, and an unparsed one gives its raw text without
      // comments. A missing query gives empty text.
      const WideString query = Query == nullptr ? WideString()
                               : Query->IsParsed ? tx(Query)
                                                 : Query->GetTextWithoutComments();
      L.Str(u" " + IndentSubsequentLines(query, column));
      // LOOP on a line of its own.
      L.NewLine().Str(tx(own(2))).NewLine();
      section();
      L.NewLine().Str(tx(own(3)) + sp(own(4)));
      break;
    }
    case 7: {
      WideString args;
      if (Arguments != nullptr) {
        // Pretty output formats the argument list; otherwise the list's plain text is used.
        if (L.Pretty()) args = ListToFormattedText(Arguments);
        else NodeListAsText(Arguments, args);
      }
      L.Str(tx(own(0)) + sp(IndexToken) + sp(own(1)) + sp(CursorName) + tx(own(2)) + args + tx(own(3)) + sp(own(4)));
      L.NewLine();
      section();
      L.NewLine().Str(tx(own(5)) + sp(own(6)));
      break;
    }
    default:
      L.Str(tx(own(0)) + sp(IndexToken) + sp(own(1)) + sp(CursorName) + sp(own(2))).NewLine();
      section();
      L.NewLine().Str(tx(own(3)) + sp(own(4)));
      break;
  }
  if (EndLabelToken != nullptr) L.Str(sp(EndLabelToken));
  L.Str(tx(SemicolonToken));
}

void TLzPlsql_LoopStmt::ApplyLinebreaks() {
  // The first keyword and END each start a line. The END token is found through EndIndex for this
  // kind.
  if (TSourceToken* first = plsqlstmt::OwnToken(Root, 0)) first->SetLinebreaksBefore(1);
  if (TSourceToken* end = plsqlstmt::OwnToken(Root, EndIndex(LoopKind))) end->SetLinebreaksBefore(1);
}

void TLzPlsql_LoopStmt::LayoutChildren() {
  TSourceToken* first = plsqlstmt::OwnToken(Root, 0);
  // The WHILE condition and a parsed query are laid out relative to the loop's first keyword.
  if (LoopKind == 2 && Condition != nullptr) Layout(Condition, this, false, 0, 0, first, 0);
  if (LoopKind == 5 && Query != nullptr && Query->IsParsed) Layout(Query, this, false, 0, 0, first, 0);
  // Kinds outside 1 to 8 get no body layout.
  if (LoopKind < 1 || LoopKind > 8) return;
  // Non-empty bodies are indented by the block indent size.
  if (StatementSection->Stmts != nullptr && StatementSection->Stmts->Count() > 0)
    Layout(StatementSection.get(), this, true, GlobalFmtOpt->GetBEStyle_BlockIndentSize(), 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// FORALL bounds
// ---------------------------------------------------------------------------

namespace plsqlloops_cpp {

// Of selects plain or pretty text for every part. INDICES OF coll [BETWEEN lo AND hi] and VALUES
// OF coll are joined by blanks. The range form is joined without blanks, as in 1..n.
WideString BoundsText(TLzPlSql_bounds_clause* B, WideString (*Of)(TLzVisitedAbs*)) {
  if (B->IndicesToken != nullptr) {
    WideString t = Of(B->IndicesToken) + u" " + Of(B->OfToken) + u" " + Of(B->CollectionName);
    if (B->BetweenToken != nullptr)
      t += u" " + Of(B->BetweenToken) + u" " + Of(B->LowerBound) + u" " + Of(B->AndToken) + u" " + Of(B->UpperBound);
    return t;
  }
  if (B->ValuesToken != nullptr) return Of(B->ValuesToken) + u" " + Of(B->OfToken) + u" " + Of(B->CollectionName);
  return Of(B->LowerBound) + Of(B->RangeToken) + Of(B->UpperBound);
}

}  // namespace plsqlloops_cpp

// The plain and pretty forms differ only in the text function passed to BoundsText.
WideString TLzPlSql_bounds_clause::GetAsText() { return BoundsText(this, ItemAsText); }

WideString TLzPlSql_bounds_clause::GetAsPrettyText() { return BoundsText(this, ItemAsPrettyText); }

int32_t TLzPlSql_bounds_clause::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  // The upper bound is analysed only together with a lower bound and a statement to analyse it in.
  if (LowerBound != nullptr && Statement != nullptr) {
    Statement->AnalyzeExpression(LowerBound, 0);
    if (UpperBound != nullptr) Statement->AnalyzeExpression(UpperBound, 0);
  }
  return result;
}

// Drops every reference into the parse, as the other parts do.
int32_t TLzPlSql_bounds_clause::ClearReferences() {
  IndicesToken = nullptr;
  ValuesToken = nullptr;
  OfToken = nullptr;
  CollectionName = nullptr;
  BetweenToken = nullptr;
  LowerBound = nullptr;
  RangeToken = nullptr;
  AndToken = nullptr;
  UpperBound = nullptr;
  return inherited::ClearReferences();
}

// INDICES bounds are laid out only with BETWEEN, both anchored to INDICES. VALUES OF has nothing
// to lay out. In the range form the upper bound is anchored to the lower bound's start token.
void TLzPlSql_bounds_clause::LayoutChildren() {
  if (IndicesToken != nullptr) {
    if (BetweenToken == nullptr) return;
    if (LowerBound != nullptr) Layout(LowerBound, this, false, 0, 0, IndicesToken, 0);
    if (UpperBound != nullptr) Layout(UpperBound, this, false, 0, 0, IndicesToken, 0);
    return;
  }
  if (ValuesToken != nullptr || LowerBound == nullptr) return;
  Layout(LowerBound, this, false, 0, 0, nullptr, 0);
  if (UpperBound != nullptr) Layout(UpperBound, this, false, 0, 0, LowerBound->GetStartToken(), 0);
}

// ---------------------------------------------------------------------------
// FORALL
// ---------------------------------------------------------------------------

TLzPlsql_ForallStmt::TLzPlsql_ForallStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

// Returns -1 for a non-FORALL root. The bounds are analysed before the DML statement is built. The
// build's result is returned only when it yields a PL/SQL SQL statement; otherwise the result is
// 0.
int32_t TLzPlsql_ForallStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_ForallStmt>();
  if (n == nullptr) return -1;
  IndexToken = n->IndexName;
  SaveToken = n->SaveToken;
  ExceptionsToken = n->ExceptionsToken;
  Bounds = dynamic_cast<TLzPlSql_bounds_clause*>(n->Bounds);
  if (Bounds != nullptr) Bounds->AnalyzeInStatement(this);
  int32_t result = 0;
  SqlStatement = dynamic_cast<TLzPlsql_SqlStmt*>(plsqlstmt::Build(n->DmlStatement, this, &result));
  return SqlStatement != nullptr ? result : 0;
}

void TLzPlsql_ForallStmt::ClearModelFields() {
  inherited::ClearModelFields();
  IndexToken = nullptr;
  SaveToken = nullptr;
  ExceptionsToken = nullptr;
  Bounds = nullptr;
  SqlStatement = nullptr;
}

int32_t TLzPlsql_ForallStmt::ClearReferences() {
  IndexToken = nullptr;
  // The bounds clause drops its own parse references through its ClearReferences, and the pointer
  // to it is kept.
  if (Bounds != nullptr) Bounds->ClearReferences();
  SqlStatement = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_ForallStmt::TextForm(TLzTextForm& L) {
  TSourceToken* forall = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* in = plsqlstmt::OwnToken(Root, 1);
  if (L.Walk()) {
    L.Cat(forall).Cat(IndexToken).Cat(in).Cat(Bounds);
    if (SaveToken != nullptr) L.Cat(SaveToken).Cat(ExceptionsToken);
    L.Cat(SqlStatement);
    return;
  }
  // Text mode puts the header on one line and the DML statement on the next. With an indent length
  // of 2, every line of the statement starts two blanks in.
  WideString t = L.TextOf(forall) + u" " + L.TextOf(IndexToken) + u" " + L.TextOf(in) + u" " + L.TextOf(Bounds);
  if (SaveToken != nullptr) t += u" " + L.TextOf(SaveToken) + u" " + L.TextOf(ExceptionsToken);
  const int n = GlobalFmtOpt->GetIndentLen();
  t = EnsureTrailingLineBreak(t) + pptext::Spaces(n) + IndentSubsequentLines(L.TextOf(SqlStatement), n);
  L.Str(t);
}

void TLzPlsql_ForallStmt::LayoutChildren() {
  // The DML statement is laid out on its own line, indented by the configured indent length.
  if (SqlStatement != nullptr) Layout(SqlStatement, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}
