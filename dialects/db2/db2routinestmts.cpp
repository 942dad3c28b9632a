/*
 * Builds the text and layout of DB2 CREATE FUNCTION and CREATE TRIGGER statements, and the text of
 * their predicate specifications and RETURNS clauses. ReadRoot takes the terminator from the root
 * node and builds the body or action sub-statement, which the statement owns until
 * ClearModelFields releases it. TextForm either visits the pieces in order in walk mode or joins
 * them into text blocks, with the sub-statement last as a block on new lines. ApplyLinebreaks puts
 * line breaks and indents on single tokens, and LayoutChildren lays out the clauses and the
 * sub-statement one indent level in. A sub-statement of the unknown class is walked and laid out
 * as its root node instead of as a statement.
 */
#include "dialects/db2/db2routinestmts.h"

#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "statements/nodelistops.h"
#include "statements/simplestmts.h"

namespace db2routinestmts_cpp {

// A missing part gives empty text; otherwise the part is printed in the pretty or plain form the
// caller asks for.
WideString PieceText(TLzVisitedAbs* Part, bool Pretty) {
  if (Part == nullptr) return WideString();
  return Pretty ? ItemAsPrettyText(Part) : ItemAsText(Part);
}

// Text + blank + piece (the piece only when set).
void AppendPiece(WideString& Text, TLzVisitedAbs* Part, bool Pretty) {
  if (Part == nullptr) return;
  // The blank goes only between pieces: starting from empty, appending RETURNS and then INT gives
  // "RETURNS INT", not " RETURNS INT".
  if (!Text.empty()) Text += u' ';
  Text += PieceText(Part, Pretty);
}

// Null when Node is not a dummy holder node; every caller checks for null before reading the
// holder's items.
TLz_DummyNode* TriggerHolder(TLz_Node* Node) { return dynamic_cast<TLz_DummyNode*>(Node); }

// The holder's items 1..Last that are set, joined by blanks.
WideString ItemsText(TLz_DummyNode* H, int Last, bool Pretty) {
  WideString t;
  if (H == nullptr) return t;
  // Items are numbered from 1, and unset items are skipped by AppendPiece, so a missing item
  // leaves no double blank.
  for (int i = 1; i <= Last; ++i) AppendPiece(t, H->Item(i), Pretty);
  return t;
}

// PREDICATES ( then the WHEN line two columns in, the filter and the index
// exploitation in the order written as blocks, and ).
WideString PredicatesText(_TDb2PredicateSpecification* P, bool Pretty) {
  WideString t = PieceText(P->PredicatesKeyword, Pretty);
  AppendPiece(t, P->LeftParen, Pretty);
  WideString w = PieceText(P->WhenKeyword, Pretty);
  AppendPiece(w, P->Operator, Pretty);
  AppendPiece(w, P->ComparisonValue, Pretty);
  if (P->ExpressionKeyword != nullptr) {
    WideString e = PieceText(P->ExpressionKeyword, Pretty);
    AppendPiece(e, P->AsKeyword, Pretty);
    e += u" " + IndentSubsequentLines(PieceText(P->ExpressionName, Pretty), LastLineLength(e) + 1);
    w += u" " + IndentSubsequentLines(e, LastLineLength(w) + 1);
  }
  // PREDICATES ( ends its line; the WHEN text starts two blanks in, and its later lines keep that
  // two-column indent.
  t = EnsureTrailingLineBreak(t) + u"  " + IndentSubsequentLines(w, 2);
  TLz_Node* parts[2] = {P->DataFilter, P->IndexExploitation};
  // With Form 2 the index exploitation block comes before the data filter; any other Form keeps
  // the data filter first. A missing part adds no block.
  if (P->Form == 2) std::swap(parts[0], parts[1]);
  for (TLz_Node* part : parts)
    if (part != nullptr) t = TCustomDb2Stmt::AppendBlock(t, PieceText(part, Pretty));
  AppendPiece(t, P->RightParen, Pretty);
  return t;
}

// A body statement the dialect has no class for keeps its node: it walks and
// is laid out as that node.
bool SubKeptAsNode(TCustomSqlStatement* S) {
  // Only a statement of the unknown class that has a root node counts; any other class lays itself
  // out.
  return S != nullptr && S->Root != nullptr && dynamic_cast<TUnknownSqlStatement*>(S) != nullptr;
}

// What Layout receives for a sub-statement: the root node for one kept as its node, else the
// statement itself.
TLz_Node* SubLaid(TCustomSqlStatement* S) { return SubKeptAsNode(S) ? S->Root : S; }

// The sub-statement as a block on new lines (its walk: the statement, or the
// node and terminator of one kept as its node).
void SubStatementBlock(TLzTextForm& L, TCustomSqlStatement* S) {
  if (S == nullptr) return;
  // In walk mode the statement is written in place, without opening a block.
  if (L.Walk()) {
    TCustomDb2Stmt::WriteSubStatement(L, S);
    return;
  }
  TCustomDb2Stmt::AppendBlockOf(L, [S](TLzTextForm& B) { TCustomDb2Stmt::WriteSubStatement(B, S); });
}

// The statement the factory builds from Node for Owner, owned by the caller.
std::unique_ptr<TCustomSqlStatement> SubStatement(TCustomDb2Stmt* Owner, TLz_Node* Node) {
  // A null node gives an empty pointer, so a routine without a body or action leaves its member
  // empty; the pointer owns what CreateSubStatement returns.
  return std::unique_ptr<TCustomSqlStatement>(Node != nullptr ? TCustomDb2Stmt::CreateSubStatement(Owner, Node)
                                                               : nullptr);
}

}  // namespace db2routinestmts_cpp

using namespace db2routinestmts_cpp;

WideString Db2PredicatesText(TLz_Node* Predicates, bool Pretty) {
  // Any node that is not a predicate specification, null included, gives empty text.
  auto* p = dynamic_cast<_TDb2PredicateSpecification*>(Predicates);
  return p != nullptr ? PredicatesText(p, Pretty) : WideString();
}

// ---------------------------------------------------------------------------
// RETURNS
// ---------------------------------------------------------------------------

WideString Db2FunctionReturnsText(TLz_Node* Returns, bool Pretty) {
  auto* r = dynamic_cast<_TDb2FunctionReturns*>(Returns);
  // A node of another class is printed as it stands; null gives empty text.
  if (r == nullptr) return Returns != nullptr ? PieceText(Returns, Pretty) : WideString();
  WideString t = PieceText(r->ReturnsKeyword, Pretty);
  // CAST FROM and AS LOCATOR are printed only after a data type; without one only the ROW or TABLE
  // forms can follow the keyword.
  if (r->DataType != nullptr) {
    AppendPiece(t, r->DataType, Pretty);
    if (r->CastKeyword != nullptr) {
      AppendPiece(t, r->CastKeyword, Pretty);
      AppendPiece(t, r->FromKeyword, Pretty);
      AppendPiece(t, r->CastFromType, Pretty);
    }
    if (r->AsKeyword != nullptr) {
      AppendPiece(t, r->AsKeyword, Pretty);
      AppendPiece(t, r->LocatorKeyword, Pretty);
    }
  }
  std::vector<TLz_DummyNode*> columns;
  // Only holder nodes become columns: the name is in Item1, the type in Node1, and the comma
  // before a column in its SeparatorToken.
  if (r->Columns != nullptr)
    for (TLzVisitedAbs* item : r->Columns->Items)
      if (TLz_DummyNode* c = TriggerHolder(AsNode(item))) columns.push_back(c);
  if (r->RowKeyword != nullptr) {
    // All columns on one line, each comma after a blank.
    AppendPiece(t, r->RowKeyword, Pretty);
    AppendPiece(t, r->LeftParen, Pretty);
    WideString c;
    for (size_t i = 0; i < columns.size(); ++i) {
      c += PieceText(columns[i]->Item1, Pretty) + u" " + PieceText(columns[i]->Node1, Pretty);
      // The comma is read from the next column, since each column holds the separator written
      // before it; the last column adds none. Columns a INT and b CHAR give "a INT , b CHAR".
      if (i + 1 < columns.size()) c += u" " + PieceText(columns[i + 1]->SeparatorToken, Pretty);
    }
    t += u" " + c;
    AppendPiece(t, r->RightParen, Pretty);
  }
  if (r->TableKeyword != nullptr) {
    // One column a line, the types in one column, every line under the first.
    AppendPiece(t, r->TableKeyword, Pretty);
    AppendPiece(t, r->LeftParen, Pretty);
    std::vector<WideString> names;
    for (TLz_DummyNode* column : columns) names.push_back(PieceText(column->Item1, Pretty));
    names = TCustomDb2Stmt::NameColumn(names);
    WideString c;
    for (size_t i = 0; i < columns.size(); ++i) {
      c += names[i] + u" " + PieceText(columns[i]->Node1, Pretty);
      // Item2 and Item3 are printed as a pair after the type, only when Item2 is set.
      if (columns[i]->Item2() != nullptr)
        c += u" " + PieceText(columns[i]->Item2(), Pretty) + u" " + PieceText(columns[i]->Item3(), Pretty);
      if (i + 1 < columns.size()) {
        c += u" " + PieceText(columns[i + 1]->SeparatorToken, Pretty);
        // Each line ends after its comma, so the next column starts a new line; the last column
        // leaves no trailing break.
        EnsureTrailingLineBreakInPlace(c);
      }
    }
    // The later column lines start one past the last line of t: with "RETURNS TABLE (" 15 wide
    // there, they start at column 16.
    t += u" " + IndentSubsequentLines(c, LastLineLength(t) + 1);
    AppendPiece(t, r->RightParen, Pretty);
  }
  return t;
}

// ---------------------------------------------------------------------------
// CREATE FUNCTION
// ---------------------------------------------------------------------------

TDb2CreateFunction::TDb2CreateFunction(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TDb2CreateFunction::~TDb2CreateFunction() = default;

// Releases the body statement ReadRoot built, so the next ReadRoot starts from none.
void TDb2CreateFunction::ClearModelFields() { BodyStatement.reset(); }

int32_t TDb2CreateFunction::ReadRoot() {
  auto* n = RootAs<_TDb2CreateFunction>();
  if (n == nullptr) return 0;
  TerminatorToken = Root->GetTerminatorToken();
  // A function without a body node leaves BodyStatement empty, and TextForm and LayoutChildren
  // then skip it.
  BodyStatement = SubStatement(this, n->FunctionBody);
  return 0;
}

void TDb2CreateFunction::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2CreateFunction>();
  if (n == nullptr) return;
  const bool pretty = L.Pretty();
  L.Cat(n->CreateKeyword).Sp(n->FunctionKeyword).Sp(n->FunctionName).Sp(n->LeftParen);
  if (n->Parameters != nullptr) {
    // In walk mode parameters and options are visited one by one; otherwise they are joined into
    // text blocks.
    if (L.Walk())
      ListForm(L, n->Parameters);
    else
      AppendBlock(L, ListText(n->Parameters, pretty));
  }
  L.Sp(n->RightParen);
  if (L.Walk()) {
    L.Cat(n->Returns);
    if (n->Options != nullptr)
      for (TLzVisitedAbs* option : n->Options->Items) L.Cat(option);
  } else {
    // RETURNS gets its own block through Db2FunctionReturnsText, which lays out ROW and TABLE
    // columns.
    if (n->Returns != nullptr) AppendBlock(L, Db2FunctionReturnsText(n->Returns, pretty));
    WideString options;
    if (n->Options != nullptr)
      for (TLzVisitedAbs* option : n->Options->Items) {
        // Every option after the first starts its own line, all of them in one block.
        if (!options.empty()) EnsureTrailingLineBreakInPlace(options);
        options += PieceText(option, pretty);
      }
    if (!options.empty()) AppendBlock(L, options);
  }
  SubStatementBlock(L, BodyStatement.get());
  EndForm(L);
}

void TDb2CreateFunction::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2CreateFunction>();
  if (n == nullptr) return;
  ParameterListBreaks(n->LeftParen, n->Parameters, n->RightParen);
}

void TDb2CreateFunction::LayoutChildren() {
  auto* n = RootAs<_TDb2CreateFunction>();
  if (n == nullptr) return;
  const int indent = GlobalFmtOpt->GetIndentLen();
  LayoutParameterList(n->Parameters);
  // RETURNS, each option and the body start lines one level in.
  if (n->Returns != nullptr) Layout(n->Returns, this, true, indent, 0, nullptr, 0);
  if (n->Options != nullptr)
    for (TLzVisitedAbs* item : n->Options->Items)
      if (TLz_Node* option = AsNode(item)) Layout(option, this, true, indent, 0, nullptr, 0);
  // A body of the unknown class is laid out as its root node, through SubLaid.
  if (BodyStatement != nullptr) Layout(SubLaid(BodyStatement.get()), this, true, indent, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// CREATE TRIGGER
// ---------------------------------------------------------------------------

namespace db2routinestmts_cpp {

// The N-th item of a holder as a source token; null when Node is not a holder or that item is
// missing or not a token.
TSourceToken* HolderToken(TLz_Node* Node, int N) {
  TLz_DummyNode* h = TriggerHolder(Node);
  return h != nullptr ? AsSourceToken(h->Item(N)) : nullptr;
}

// The correlation items of REFERENCING.
std::vector<TLz_DummyNode*> Transitions(TLz_Node* Referencing) {
  std::vector<TLz_DummyNode*> r;
  TLz_DummyNode* h = TriggerHolder(Referencing);
  // No holder or no List1 gives an empty list; items that are not holders are skipped.
  if (h == nullptr || h->List1 == nullptr) return r;
  for (TLzVisitedAbs* item : h->List1->Items)
    if (TLz_DummyNode* t = TriggerHolder(AsNode(item))) r.push_back(t);
  return r;
}

}  // namespace db2routinestmts_cpp

TDb2CreateTrigger::TDb2CreateTrigger(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TDb2CreateTrigger::~TDb2CreateTrigger() = default;

void TDb2CreateTrigger::ClearModelFields() { ActionStmt.reset(); }

int32_t TDb2CreateTrigger::ReadRoot() {
  auto* n = RootAs<_TDb2CreateTrigger>();
  if (n == nullptr) return 0;
  TerminatorToken = Root->GetTerminatorToken();
  if (auto* action = dynamic_cast<_TDb2TriggerAction*>(n->TriggerAction))
    ActionStmt = SubStatement(this, action->ActionStatement);
  return 0;
}

void TDb2CreateTrigger::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2CreateTrigger>();
  if (n == nullptr) return;
  auto* action = dynamic_cast<_TDb2TriggerAction*>(n->TriggerAction);
  TLz_Node* when = action != nullptr ? action->WhenClause : nullptr;
  TLz_DummyNode* time = TriggerHolder(n->TriggerTime);
  TLz_DummyNode* event = TriggerHolder(n->TriggerEvent);
  TLz_DummyNode* referencing = TriggerHolder(n->Referencing);
  TLz_DummyNode* granularity = TriggerHolder(n->Granularity);
  const std::vector<TLz_DummyNode*> transitions = Transitions(n->Referencing);
  L.Cat(n->CreateKeyword).Sp(n->TriggerKeyword).Sp(n->TriggerName);
  if (L.Walk()) {
    // The time items 1 to 3 and, below, the granularity items 1 to 5 are visited in order; a
    // missing holder ends the loop at once.
    for (int i = 1; time != nullptr && i <= 3; ++i) L.Cat(time->Item(i));
    if (event != nullptr) {
      L.Cat(event->Item1);
      if (event->List1 != nullptr) {
        // Item2 and the event's list are visited only when the list is set.
        L.Cat(event->Item2());
        EnumTokenList(event->List1, true, [&L](TLzVisitedAbs* Item) { L.Cat(Item); });
      }
    }
    L.Cat(n->OnKeyword).Cat(n->TableName);
    if (referencing != nullptr) {
      L.Cat(referencing->Item1);
      for (TLz_DummyNode* t : transitions) L.Cat(t->Item1).Cat(t->Node1);
    }
    for (int i = 1; granularity != nullptr && i <= 5; ++i) L.Cat(granularity->Item(i));
    L.Cat(when);
  } else {
    const bool pretty = L.Pretty();
    AppendBlock(L, ItemsText(time, 3, pretty));
    WideString e = event != nullptr ? PieceText(event->Item1, pretty) : WideString();
    if (event != nullptr && event->List1 != nullptr)
      e += u" " + PieceText(event->Item2(), pretty) + u" " + ListToPrettyText(event->List1, false);
    // The event, its optional list and ON table share one block.
    e += u" " + PieceText(n->OnKeyword, pretty) + u" " + PieceText(n->TableName, pretty);
    AppendBlock(L, e);
    if (referencing != nullptr) {
      // One correlation item a line, the later ones under the first. An
      // alias clause's plain text keeps the blank written after its name,
      // which would end the item's line.
      const WideString word = PieceText(referencing->Item1, pretty);
      WideString items;
      for (size_t i = 0; i < transitions.size(); ++i) {
        // A line break goes before every correlation item but the first.
        if (i > 0) EnsureTrailingLineBreakInPlace(items);
        items += PieceText(transitions[i]->Item1, pretty) + u" " +
                 TrimTrailingBlanks(PieceText(transitions[i]->Node1, pretty));
      }
      // Later items are indented to one past the keyword's last line: with REFERENCING 11 wide,
      // they start at column 12.
      AppendBlock(L, word + u" " + IndentSubsequentLines(items, LastLineLength(word) + 1));
    }
    AppendBlock(L, ItemsText(granularity, 5, pretty));
    if (when != nullptr) {
      const WideString w = PieceText(when, pretty);
      // A WHEN clause whose text is empty adds no block.
      if (!w.empty()) AppendBlock(L, w);
    }
  }
  SubStatementBlock(L, ActionStmt.get());
  EndForm(L);
}

void TDb2CreateTrigger::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2CreateTrigger>();
  if (n == nullptr) return;
  const int indent = GlobalFmtOpt->GetIndentLen();
  // The trigger time and the granularity each start a new line one indent level in.
  if (TSourceToken* t = HolderToken(n->TriggerTime, 1)) {
    t->SetLinebreaksBefore(1);
    t->SetSpacesBefore(indent);
  }
  if (n->Referencing != nullptr) {
    // REFERENCING and each correlation item after the first start a new line; LayoutChildren then
    // sets their columns.
    if (TSourceToken* t = HolderToken(n->Referencing, 1)) t->SetLinebreaksBefore(1);
    const std::vector<TLz_DummyNode*> transitions = Transitions(n->Referencing);
    for (size_t i = 1; i < transitions.size(); ++i)
      if (TSourceToken* t = AsSourceToken(transitions[i]->Item1)) t->SetLinebreaksBefore(1);
  }
  if (TSourceToken* t = HolderToken(n->Granularity, 1)) {
    t->SetLinebreaksBefore(1);
    t->SetSpacesBefore(indent);
  }
}

void TDb2CreateTrigger::LayoutChildren() {
  auto* n = RootAs<_TDb2CreateTrigger>();
  if (n == nullptr) return;
  const int indent = GlobalFmtOpt->GetIndentLen();
  const std::vector<TLz_DummyNode*> transitions = Transitions(n->Referencing);
  // Only when the last item has its alias node can the end of the span be found.
  if (!transitions.empty() && transitions.back()->Node1 != nullptr) {
    // The later items under the first, then REFERENCING one level in with them.
    TSourceToken* first = AsSourceToken(transitions.front()->Item1);
    // The span runs from the first item's correlation word to the end token of the last item's
    // alias node.
    TSourceToken* last = transitions.back()->Node1->GetEndToken();
    if (first != nullptr && last != nullptr) {
      IndentTokens(first, last, false, 0, GetTokenColumn(this, first, true), true);
      if (TSourceToken* word = HolderToken(n->Referencing, 1)) IndentTokens(word, last, true, indent, 0, true);
    }
  }
  auto* action = dynamic_cast<_TDb2TriggerAction*>(n->TriggerAction);
  if (action != nullptr && action->WhenClause != nullptr) Layout(action->WhenClause, this, true, indent, 0, nullptr, 0);
  // The action statement, or its node when kept as one, is laid out one indent level in, after the
  // WHEN clause.
  if (ActionStmt != nullptr) Layout(SubLaid(ActionStmt.get()), this, true, indent, 0, nullptr, 0);
}
