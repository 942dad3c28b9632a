/*
 * Builds and prints the bodies of the two DB2 compound statements. ReadRoot fills Body from the
 * parsed node's declarations and then its statements through BuildBody. TextForm writes the
 * optional label, BEGIN, any atomic words, the body as a block and END. ApplyLinebreaks puts END
 * on its own line, and LayoutChildren indents each body statement under the owner. The procedure
 * form adds blank lines between statements after layout, while the dynamic form adds them in
 * ApplyLinebreaks, before layout.
 */
#include "dialects/db2/db2compoundstmts.h"

#include <exception>
#include <new>

#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/db2/db2declstmts.h"
#include "statements/sqlstatement.h"

// ---------------------------------------------------------------------------
// Shared pieces
// ---------------------------------------------------------------------------

namespace db2compound {

void BuildBody(TCustomDb2Stmt* Owner, TLz_List* Declarations, TLz_List* Statements, TLzStatementList* Body) {
  try {
    // The declarations come first, so they precede every statement in Body; a null list adds
    // nothing.
    for (TLz_List* list : {Declarations, Statements}) {
      if (list == nullptr) continue;
      for (TLzVisitedAbs* item : list->Items)
        if (TLz_Node* node = AsNode(item)) TCustomDb2Stmt::AddSubStatement(Owner, node, Body);
    }
  } catch (const std::bad_alloc&) {
    // An allocation failure propagates. Any other std::exception is recorded on Owner with no
    // position, and the statements already added stay in Body.
    throw;
  } catch (const std::exception& e) {
    Owner->AddError(1, Utf8ToWide(e.what()), Owner->ClassName(), -1, -1);
  }
}

void Form(TLzTextForm& L, TSourceToken* BeginLabel, TSourceToken* BeginKeyword, TLzVisitedAbs* Word1,
          TLzVisitedAbs* Word2, TLzStatementList* Body, TSourceToken* EndKeyword, TSourceToken* EndLabel) {
  if (BeginLabel != nullptr) L.Cat(BeginLabel).Str(u" ");
  // The two optional words carry the atomic clause, such as NOT ATOMIC; absent words write
  // nothing.
  L.Cat(BeginKeyword).Opt(Word1).Opt(Word2);
  TCustomDb2Stmt::BodyForm(L, Body);
  L.NewLine().Cat(EndKeyword).Opt(EndLabel);
}

void BlankLines(TLzStatementList* Body) {
  if (!GlobalFmtOpt->InsertBlankLineInBatchSqls) return;
  const int n = Body != nullptr ? Body->Count() : 0;
  // The loop stops before the last statement. With three statements, only the first two get
  // breaks; with none or one, nothing changes.
  for (int i = 0; i + 1 < n; ++i) {
    TCustomSqlStatement* s = Body->GetStatements(i);
    TSourceToken* end =
        db2nested::KeptAsNode(s) && s->TerminatorToken != nullptr ? s->TerminatorToken : s->GetEndToken();
    // Breaks the source already has are kept. Only a count of 0 becomes 2, which gives one blank
    // line.
    if (end != nullptr && end->Layout().LinebreaksAfter == 0) end->SetLinebreaksAfter(2);
  }
}

void LayoutStatements(TLz_Node* Owner, TLzStatementList* Body) {
  const int n = Body != nullptr ? Body->Count() : 0;
  for (int i = 0; i < n; ++i) {
    TCustomSqlStatement* s = Body->GetStatements(i);
    TLz_Node::Layout(db2nested::Laid(s, nullptr), Owner, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
  }
}

}  // namespace db2compound

// ---------------------------------------------------------------------------
// Procedure compound statement
// ---------------------------------------------------------------------------

TDb2ProcedureCompoundStatement::TDb2ProcedureCompoundStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), Body(TLzStatementList::Create(true)) {}

TDb2ProcedureCompoundStatement::~TDb2ProcedureCompoundStatement() { Body->Clear(); }

void TDb2ProcedureCompoundStatement::ClearModelFields() { Body->Clear(); }

int32_t TDb2ProcedureCompoundStatement::ReadRoot() {
  auto* n = RootAs<_TDb2ProcedureCompoundStatement>();
  if (n != nullptr) db2compound::BuildBody(this, n->Declarations, n->Statements, Body.get());
  return 0;
}

void TDb2ProcedureCompoundStatement::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2ProcedureCompoundStatement>();
  if (n == nullptr) return;
  // An atomic clause that is not a dummy node, or is absent, leaves both words null, so only BEGIN
  // is printed.
  auto* atomic = dynamic_cast<TLz_DummyNode*>(n->AtomicClause);
  db2compound::Form(L, n->BeginLabel, n->BeginKeyword, atomic != nullptr ? atomic->Item1 : nullptr,
                    atomic != nullptr ? atomic->Item2() : nullptr, Body.get(), n->EndKeyword, n->EndLabel);
  EndForm(L);
}

void TDb2ProcedureCompoundStatement::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2ProcedureCompoundStatement>();
  // With no END token nothing is changed; otherwise END starts a new line below the body.
  if (n != nullptr && n->EndKeyword != nullptr) n->EndKeyword->SetLinebreaksBefore(1);
}

void TDb2ProcedureCompoundStatement::LayoutChildren() {
  // Each statement laid out, then the blank lines after them.
  db2compound::LayoutStatements(this, Body.get());
  db2compound::BlankLines(Body.get());
}

// ---------------------------------------------------------------------------
// Dynamic compound statement
// ---------------------------------------------------------------------------

TDb2DynamicCompoundStatement::TDb2DynamicCompoundStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), Body(TLzStatementList::Create(true)) {}

TDb2DynamicCompoundStatement::~TDb2DynamicCompoundStatement() { Body->Clear(); }

void TDb2DynamicCompoundStatement::ClearModelFields() { Body->Clear(); }

int32_t TDb2DynamicCompoundStatement::ReadRoot() {
  auto* n = RootAs<_TDb2DynamicCompoundStatement>();
  if (n != nullptr) db2compound::BuildBody(this, n->Declarations, n->Statements, Body.get());
  return 0;
}

void TDb2DynamicCompoundStatement::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2DynamicCompoundStatement>();
  if (n == nullptr) return;
  // The dynamic form has at most one word after BEGIN, its ATOMIC keyword.
  db2compound::Form(L, n->BeginLabel, n->BeginKeyword, n->AtomicKeyword, nullptr, Body.get(), n->EndKeyword,
                    n->EndLabel);
  EndForm(L);
}

void TDb2DynamicCompoundStatement::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2DynamicCompoundStatement>();
  if (n != nullptr && n->EndKeyword != nullptr) n->EndKeyword->SetLinebreaksBefore(1);
  // The blank lines before any statement is laid out.
  db2compound::BlankLines(Body.get());
}

// Blank lines are not set here because ApplyLinebreaks has already set them.
void TDb2DynamicCompoundStatement::LayoutChildren() { db2compound::LayoutStatements(this, Body.get()); }
