#include "statements/nestedbody.h"

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/texthelpers.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"
#include "statements/stmtdialect.h"

namespace lzbody {

namespace {

WideString TextOf(TLzVisitedAbs* Item, bool Pretty) { return Pretty ? ItemAsPrettyText(Item) : ItemAsText(Item); }

}  // namespace

int IndexIn(const TSourceTokenList* List, const TSourceToken* Token) {
  if (List == nullptr || Token == nullptr) return -1;
  const int n = List->GetCount();
  if (Token->ListIndex >= 0 && Token->ListIndex < n && List->Items[Token->ListIndex] == Token)
    return Token->ListIndex;
  for (int i = 0; i < n; ++i)
    if (List->Items[static_cast<size_t>(i)] == Token) return i;
  return -1;
}

WideString StatementText(TCustomSqlStatement* S, bool Pretty) {
  return Pretty ? S->GetAsPrettyText() : S->GetAsText();
}

void WriteTerminator(const TLzStatementDialect& Dialect, TCustomSqlStatement* S, TLzTextForm& Part) {
  TSourceToken* t = S->TerminatorToken;
  if (t == nullptr || Dialect.BodyStatementHoldsTerminator(S)) return;
  if (!t->SourceCode.empty() && Part.EndsWithBeforeBlanks(t->SourceCode.View())) return;
  Part.Str(TextOf(t, Part.Pretty()));
}

// The dialect's answer first (its blocks walk theirs, its conditional
// statements never hand theirs on), then a statement that holds it; a query
// walks by its own Accept and ends in its terminator unless it is a set
// operation; any other statement's walk is asked.
bool WalksOwnTerminator(const TLzStatementDialect& Dialect, TCustomSqlStatement* S) {
  if (S->TerminatorToken == nullptr) return true;
  switch (Dialect.BodyStatementWalksTerminator(S)) {
    case TLzStatementDialect::wtYes: return true;
    case TLzStatementDialect::wtNo: return false;
    case TLzStatementDialect::wtAsk: break;
  }
  if (Dialect.BodyStatementHoldsTerminator(S)) return true;
  if (auto* q = dynamic_cast<TSelectSqlStatement*>(S)) return !q->IsSetOperation();
  // The statement's own parts, not what they hold: a short pass (the walk of
  // every other statement is the walk of these parts).
  bool walked = false;
  TSourceToken* terminator = S->TerminatorToken;
  S->ForEachChild([&walked, terminator](TLzVisitedAbs* Item) { walked = walked || Item == terminator; });
  return walked;
}

void BuildNested(const TLzStatementDialect& Dialect, TLz_List* List, TCustomSqlStatement* Enclosing,
                 TLzStatementList* Into, bool HandOver) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TCustomSqlStatement* s = Dialect.BuildBodyStatement(item, Enclosing);
    if (s == nullptr) continue;
    Into->Add(s);
    if (!HandOver) continue;
    if (Enclosing->Extras().OnParserToken) s->SetOnParserToken(Enclosing->Extras().OnParserToken.Get());
    if (Enclosing->Extras().OnBindVar) s->SetOnBindVar(Enclosing->Extras().OnBindVar.Get());
    if (Enclosing->Extras().OnSubstitutionVarToken)
      s->SetOnSubstitutionVarToken(Enclosing->Extras().OnSubstitutionVarToken.Get());
    if (TLzParserTokenErrorEvent handler = Enclosing->OnParserTokenError()) s->SetOnParserTokenError(std::move(handler));
    s->SetOnField(Enclosing->Extras().OnField.Get());
    s->SetOnTable(Enclosing->Extras().OnTable.Get());
  }
}

WideString BodyText(const TLzStatementDialect& Dialect, TLzStatementList* Body, bool Pretty, bool EmptyLines) {
  TLzTextForm L(Pretty ? TLzTextForm::lmPretty : TLzTextForm::lmPlain);
  WriteBody(Dialect, L, Body, EmptyLines);
  return std::move(L.Text);
}

void WriteBody(const TLzStatementDialect& Dialect, TLzTextForm& L, TLzStatementList* Body, bool EmptyLines) {
  TLzTextForm b(L, TLzTextForm::Placed);
  const int count = Body != nullptr ? Body->Count() : 0;
  for (int i = 0; i < count; ++i) {
    TCustomSqlStatement* s = Body->GetStatements(i);
    {
      // The statement's text without blanks at its end, and its terminator.
      TLzTextForm statement(b, TLzTextForm::Placed);
      statement.Cat(s).TrimEndBlanks();
      WriteTerminator(Dialect, s, statement);
    }
    const int c = b.TrailingLineBreaks();
    if (c == 0) b.Str(u"\r\n");
    if (i + 1 < count && EmptyLines && c <= 1) b.Str(u"\r\n");
  }
}

void WalkStatement(const TLzStatementDialect& Dialect, TCustomSqlStatement* S, TLzChildFn& Fn) {
  Fn(S);
  if (!WalksOwnTerminator(Dialect, S)) Fn(S->TerminatorToken);
}

void BodyLinebreaks(const TLzStatementDialect& Dialect, TLzStatementList* Body) {
  const int count = Body != nullptr ? Body->Count() : 0;
  for (int i = 0; i + 1 < count; ++i) {
    TCustomSqlStatement* s = Body->GetStatements(i);
    // A terminator the body hands on ends the statement's line, as a script's
    // statement ends at its ';'.
    TSourceToken* end = WalksOwnTerminator(Dialect, s) ? s->GetEndToken() : s->TerminatorToken;
    if (end == nullptr) continue;
    if (GlobalFmtOpt->InsertBlankLineInBatchSqls && end->Layout().LinebreaksAfter == 0) end->SetLinebreaksAfter(2);
    if (GlobalFmtOpt->NoEmptyLinesBetweenMultiSetStmts && Dialect.BodyStatementsFormRun(s, Body->GetStatements(i + 1)))
      end->SetLinebreaksAfter(1);
  }
}

void IndentItems(TLz_Node* Owner, TLz_List* Items, bool ForceBreak, int Indent) {
  if (Items == nullptr || Items->Items.empty()) return;
  TLz_Node* first = AsNode(Items->Items.front());
  TLz_Node* last = AsNode(Items->Items.back());
  if (first == nullptr || last == nullptr) return;
  TSourceToken* start = first->GetStartToken();
  IndentTokens(start, last->GetEndToken(), ForceBreak, Indent, GetTokenColumn(Owner, start, true), true);
}

}  // namespace lzbody
