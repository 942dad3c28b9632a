/*
 * Builds, prints and lays out a DB2 CREATE PROCEDURE from its grammar root. ReadRoot copies the
 * root's terminator and, only for a compound body, fills Body through db2compound::BuildBody.
 * TextForm, ApplyLinebreaks and LayoutChildren each re-read the root and return quietly when it is
 * not a procedure node. The parameters, the options and the body each print as a db2nested::Block,
 * so a part that writes no text leaves nothing behind. Option items get their text from
 * OptionText, and both ClearModelFields and the destructor empty Body.
 */
#include "dialects/db2/db2createprocedure.h"

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/db2/db2compoundstmts.h"
#include "dialects/db2/db2declstmts.h"
#include "dialects/db2/db2routinestmts.h"
#include "statements/sqlstatement.h"

// ---------------------------------------------------------------------------
// Routine option
// ---------------------------------------------------------------------------

namespace db2createprocedure_cpp {

// The option's words joined by single blanks; SOURCE's name after its first
// word and its types, joined by their commas without blanks, as one word
// between its parentheses; the PREDICATES clause as its own text.
WideString OptionText(TLz_Node* Option, bool Pretty) {
  // A predicate specification is tested first and printed by Db2PredicatesText, so it never
  // reaches the word joining below.
  if (dynamic_cast<_TDb2PredicateSpecification*>(Option) != nullptr) return Db2PredicatesText(Option, Pretty);
  auto* h = dynamic_cast<TLz_DummyNode*>(Option);
  // Not a holder: a nil option yields empty text, and any other node yields its own text.
  if (h == nullptr) {
    if (Option == nullptr) return WideString();
    return Pretty ? Option->GetAsPrettyText() : Option->GetAsText();
  }
  TLzTextForm L(Pretty ? TLzTextForm::lmPretty : TLzTextForm::lmPlain);
  // Each part that is present is appended in this fixed order, and the type list goes between
  // Item4 and Item5.
  L.Next(h->Item1).Next(h->Node1).Next(h->Item2()).Next(h->Item3()).Next(h->Item4());
  if (h->List1 != nullptr && !h->List1->Items.empty()) {
    // The blank is added only after earlier words, so a list standing alone gets no leading blank.
    if (!L.Text.empty()) L.Str(u" ");
    L.List(h->List1);
  }
  L.Next(h->Item5()).Next(h->Item6());
  return L.Text;
}

}  // namespace db2createprocedure_cpp

using namespace db2createprocedure_cpp;

WideString _TDb2CreateProcedureOptionItem::GetAsText() { return OptionText(Option, false); }

WideString _TDb2CreateProcedureOptionItem::GetAsPrettyText() { return OptionText(Option, true); }

// ---------------------------------------------------------------------------
// CREATE PROCEDURE
// ---------------------------------------------------------------------------

TDb2CreateProcedure::TDb2CreateProcedure(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), Body(TLzStatementList::Create(true)) {}

TDb2CreateProcedure::~TDb2CreateProcedure() { Body->Clear(); }

void TDb2CreateProcedure::ClearModelFields() { Body->Clear(); }

int32_t TDb2CreateProcedure::ReadRoot() {
  auto* n = RootAs<_TDb2CreateProcedure>();
  if (n == nullptr) return 0;
  // The routine ends with the terminator the grammar stored on its root.
  TerminatorToken = n->GetTerminatorToken();
  // Any other kind of body leaves Body empty, and ReadRoot reports success either way.
  if (auto* b = dynamic_cast<_TDb2ProcedureCompoundStatement*>(n->ProcedureBody))
    db2compound::BuildBody(this, b->Declarations, b->Statements, Body.get());
  return 0;
}

void TDb2CreateProcedure::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2CreateProcedure>();
  if (n == nullptr) return;
  L.Cat(n->CreateKeyword).Sp(n->ProcedureKeyword).Sp(n->ProcedureName).Sp(n->LeftParen);
  if (n->Parameters != nullptr) db2nested::Block(L, [&](TLzTextForm& B) { ListForm(B, n->Parameters); });
  L.Sp(n->RightParen);
  if (n->Options != nullptr)
    db2nested::Block(L, [&](TLzTextForm& B) {
      // Each option starts its own line inside the options block, indented by IndentLen.
      for (TLzVisitedAbs* option : n->Options->Items) B.NewLine().Cat(option);
    });
  if (auto* b = dynamic_cast<_TDb2ProcedureCompoundStatement*>(n->ProcedureBody))
    db2nested::Block(L, [&](TLzTextForm& B) {
      auto* atomic = dynamic_cast<TLz_DummyNode*>(b->AtomicClause);
      // Without an ATOMIC clause, both of its words are passed as nil.
      db2compound::Form(B, b->BeginLabel, b->BeginKeyword, atomic != nullptr ? atomic->Item1 : nullptr,
                        atomic != nullptr ? atomic->Item2() : nullptr, Body.get(), b->EndKeyword, b->EndLabel);
    });
  EndForm(L);
}

void TDb2CreateProcedure::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2CreateProcedure>();
  if (n == nullptr) return;
  if (auto* b = dynamic_cast<_TDb2ProcedureCompoundStatement*>(n->ProcedureBody))
    if (b->EndKeyword != nullptr) b->EndKeyword->SetLinebreaksBefore(1);
  ParameterListBreaks(n->LeftParen, n->Parameters, n->RightParen);
}

void TDb2CreateProcedure::LayoutChildren() {
  auto* n = RootAs<_TDb2CreateProcedure>();
  if (n == nullptr) return;
  const int indent = GlobalFmtOpt->GetIndentLen();
  LayoutParameterList(n->Parameters);
  if (n->Options != nullptr)
    for (TLzVisitedAbs* item : n->Options->Items)
      if (TLz_Node* option = AsNode(item)) Layout(option, this, true, indent, 0, nullptr, 0);
  if (auto* b = dynamic_cast<_TDb2ProcedureCompoundStatement*>(n->ProcedureBody)) {
    // The body's statements are laid out and spaced first; only then is the whole range, from the
    // BEGIN label (or BEGIN) to the END label (or END), shifted by IndentLen.
    db2compound::LayoutStatements(this, Body.get());
    db2compound::BlankLines(Body.get());
    TSourceToken* first = b->BeginLabel != nullptr ? b->BeginLabel : b->BeginKeyword;
    TSourceToken* last = b->EndLabel != nullptr ? b->EndLabel : b->EndKeyword;
    IndentTokens(first, last, true, indent, 0, true);
  }
}
