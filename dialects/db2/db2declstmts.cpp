/*
 * Builds, prints and lays out the DB2 body declarations and the labelled procedure statement,
 * along with the db2nested helpers they share with other statements that hold nested ones.
 * ReadRoot does the analysis: DEFAULT values are analysed in place, a cursor declaration parses
 * its query into a select statement of its own, and handlers and procedure statements build one
 * sub-statement through CreateSubStatement. TextForm then prints the built statement where one
 * exists and the raw node otherwise, and Laid makes the same choice for layout. Caught failures
 * are recorded with AddError and make ReadRoot return -1, except std::bad_alloc, which is
 * rethrown.
 */
#include "dialects/db2/db2declstmts.h"

#include <exception>
#include <new>

#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "statements/lzexpression.h"
#include "statements/nodelistops.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"

// ---------------------------------------------------------------------------
// Shared pieces
// ---------------------------------------------------------------------------

namespace db2nested {

// Only a statement of the unknown class that still holds a root counts; a nil statement, or one
// without a root, does not.
bool KeptAsNode(TCustomSqlStatement* S) {
  return S != nullptr && S->Root != nullptr && dynamic_cast<TUnknownSqlStatement*>(S) != nullptr;
}

void Statement(TLzTextForm& L, TCustomSqlStatement* S, TLz_Node* Node) {
  if (S == nullptr) {
    // Nothing was built, so the grammar node is printed as it stands.
    L.Cat(Node);
    return;
  }
  TCustomDb2Stmt::WriteSubStatement(L, S);
}

TLz_Node* Laid(TCustomSqlStatement* S, TLz_Node* Node) {
  if (S == nullptr) return Node;
  // A kept statement is laid out through its root; any other built statement is itself the node
  // that is laid out.
  return KeptAsNode(S) ? S->Root : S;
}

void Names(TLzTextForm& L, TLz_List* List) {
  if (List == nullptr) return;
  if (L.Walk()) {
    EnumTokenList(List, true, [&L](TLzVisitedAbs* Item) { L.Cat(Item); });
    return;
  }
  L.Str(u" ").Str(ListToPrettyText(List, false));
}

}  // namespace db2nested

namespace db2declstmts_cpp {

TLz_DummyNode* Holder(TLz_Node* Node) { return dynamic_cast<TLz_DummyNode*>(Node); }

// DEFAULT and its value, when the declaration has them; with Column the
// value's further lines stand under its first character in both texts.
void DefaultForm(TLzTextForm& L, TLz_Node* Clause, bool Column) {
  TLz_DummyNode* d = Holder(Clause);
  if (d == nullptr) return;
  L.Sp(d->Item1);
  // With Column, the value's later lines line up under its first character; otherwise the value
  // follows DEFAULT on the same line.
  if (Column)
    L.Indented(d->Node1, true, true);
  else
    L.Sp(d->Node1);
}

// A failure while building what a statement holds: recorded on the statement.
void RecordFault(TCustomSqlStatement* S, const std::exception& E) {
  S->AddError(1, Utf8ToWide(E.what()), S->ClassName(), -1, -1);
}

// The DEFAULT value analysed in S: a query inside it is built only by the
// analysis, and without it the value would print without its query's words.
// A fault is recorded on S, which stays unparsed.
int32_t AnalyzeDefault(TCustomSqlStatement* S, TLz_Node* Clause) {
  TLz_DummyNode* d = Holder(Clause);
  auto* e = d != nullptr ? dynamic_cast<TLzCustomExpression*>(d->Node1) : nullptr;
  // Without a DEFAULT clause, or with a value that is not an expression, there is nothing to
  // analyse and the result is success.
  if (e == nullptr) return 0;
  try {
    e->AnalyzeInStatement(S, 58, true, nullptr);
  } catch (const std::bad_alloc&) {
    // Running out of memory is not recorded on the statement; it propagates to the caller.
    throw;
  } catch (const std::exception& E) {
    RecordFault(S, E);
    return -1;
  }
  return 0;
}

}  // namespace db2declstmts_cpp

using namespace db2declstmts_cpp;

#define TESSARO_DB2_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_DB2_CONSTRUCTOR(TDb2SqlVariableDeclaration)
TESSARO_DB2_CONSTRUCTOR(TDb2ConditionDeclaration)
TESSARO_DB2_CONSTRUCTOR(TDb2ReturnCodesDeclaration)
TESSARO_DB2_CONSTRUCTOR(TDb2StatementDeclaration)
TESSARO_DB2_CONSTRUCTOR(TDb2DeclareCursorStatement)
TESSARO_DB2_CONSTRUCTOR(TDb2HandlerDeclaration)
TESSARO_DB2_CONSTRUCTOR(TDb2SqlProcedureStatement)

// ---- Variable, condition, return-code and statement declarations

int32_t TDb2SqlVariableDeclaration::ReadRoot() {
  auto* n = RootAs<_TDb2SqlVariableDeclaration>();
  // A root of another type counts as success, with no analysis.
  return n != nullptr ? AnalyzeDefault(this, n->DefaultClause) : 0;
}

void TDb2SqlVariableDeclaration::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2SqlVariableDeclaration>();
  if (n == nullptr) return;
  L.Cat(n->DeclareKeyword);
  db2nested::Names(L, n->Names);
  L.Sp(n->DataType);
  // A variable's default stays inline with the rest; only the return-code declaration uses the
  // column form.
  DefaultForm(L, n->DefaultClause, false);
  EndForm(L);
}

void TDb2ConditionDeclaration::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2ConditionDeclaration>();
  if (n == nullptr) return;
  L.Cat(n->DeclareKeyword).Sp(n->ConditionName).Sp(n->ConditionKeyword).Sp(n->ForKeyword);
  // The value's first word, followed by up to two optional ones.
  if (TLz_DummyNode* v = Holder(n->ConditionValue)) L.Sp(v->Item1).Opt(v->Item2()).Opt(v->Item3());
  EndForm(L);
}

int32_t TDb2ReturnCodesDeclaration::ReadRoot() {
  auto* n = RootAs<_TDb2ReturnCodesDeclaration>();
  return n != nullptr ? AnalyzeDefault(this, n->DefaultClause) : 0;
}

void TDb2ReturnCodesDeclaration::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2ReturnCodesDeclaration>();
  if (n == nullptr) return;
  L.Cat(n->DeclareKeyword);
  if (n->SqlstateKeyword != nullptr)
    L.Sp(n->SqlstateKeyword).Sp(n->CharKeyword).Sp(n->LeftParen).Sp(n->Length).Sp(n->RightParen);
  if (n->SqlcodeKeyword != nullptr) L.Sp(n->SqlcodeKeyword).Sp(n->IntegerKeyword);
  // Column form here; LayoutChildren lays the value out against the DEFAULT token, so the layout
  // matches this text.
  DefaultForm(L, n->DefaultClause, true);
  EndForm(L);
}

void TDb2ReturnCodesDeclaration::LayoutChildren() {
  auto* n = RootAs<_TDb2ReturnCodesDeclaration>();
  TLz_DummyNode* d = n != nullptr ? Holder(n->DefaultClause) : nullptr;
  // Without a DEFAULT value there is nothing to lay out.
  if (d == nullptr || d->Node1 == nullptr) return;
  Layout(d->Node1, this, false, 0, 0, AsSourceToken(d->Item1), 0);
}

void TDb2StatementDeclaration::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2StatementDeclaration>();
  if (n == nullptr) return;
  L.Cat(n->DeclareKeyword);
  db2nested::Names(L, n->Names);
  L.Indented(n->StatementKeyword, true, true);
  EndForm(L);
}

// ---- Cursor declaration

TDb2DeclareCursorStatement::~TDb2DeclareCursorStatement() = default;

// Once the query is dropped, TextForm and LayoutChildren fall back on the raw query node.
void TDb2DeclareCursorStatement::ClearModelFields() { CursorQuery.reset(); }

int32_t TDb2DeclareCursorStatement::ReadRoot() {
  auto* n = RootAs<_TDb2DeclareCursorStatement>();
  if (n == nullptr) return 0;
  try {
    if (n->Query != nullptr) {
      // Each analysis builds a fresh DB2 select statement, destroying any earlier one, and points
      // it at the grammar's query node.
      CursorQuery = std::make_unique<TSelectSqlStatement>(DbVDB2);
      CursorQuery->Root = n->Query;
      // The query takes this declaration's handlers and is then parsed with this declaration
      // passed in.
      CursorQuery->TakeHandlersOf(*this);
      if (CursorQuery->DoParseStatement(this) != 0) {
        // The query recorded why; the declaration says so too and stays unparsed.
        const WideString why =
            CursorQuery->ErrorCount > 0 ? CursorQuery->SyntaxErrors[1].Hint : WideString(u"cursor query not analysed");
        AddError(1, why, ClassName(), -1, -1);
        return -1;
      }
    }
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // The query built so far stays; the declaration is left unparsed.
    RecordFault(this, e);
    return -1;
  }
  return 0;
}

void TDb2DeclareCursorStatement::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2DeclareCursorStatement>();
  if (n == nullptr) return;
  L.Cat(n->DeclareKeyword).Sp(n->CursorName).Sp(n->CursorKeyword);
  if (n->WithKeyword != nullptr) L.Sp(n->WithKeyword).Sp(n->HoldKeyword);
  if (TLz_DummyNode* r = Holder(n->ReturnClause)) {
    L.Line(r->Item1).Sp(r->Item2());
    if (r->Item3() != nullptr) L.Sp(r->Item3()).Sp(r->Item4());
  }
  L.Line(n->ForKeyword);
  // The parsed query prints when it exists, so its words come from the built statement; otherwise
  // the raw node prints.
  TLzVisitedAbs* query = CursorQuery != nullptr ? static_cast<TLzVisitedAbs*>(CursorQuery.get()) : n->Query;
  L.Indented(query, true, true);
  EndForm(L);
}

void TDb2DeclareCursorStatement::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2DeclareCursorStatement>();
  if (n == nullptr) return;
  // WITH RETURN and FOR get line breaks to match the Line calls in TextForm.
  if (TLz_DummyNode* r = Holder(n->ReturnClause))
    if (TSourceToken* with = AsSourceToken(r->Item1)) with->SetLinebreaksBefore(1);
  if (n->ForKeyword != nullptr) n->ForKeyword->SetLinebreaksBefore(1);
}

void TDb2DeclareCursorStatement::LayoutChildren() {
  auto* n = RootAs<_TDb2DeclareCursorStatement>();
  if (n == nullptr) return;
  // A select statement is not of the unknown class, so Laid returns the statement itself, and it
  // is laid out against the FOR token.
  if (TLz_Node* query = db2nested::Laid(CursorQuery.get(), n->Query))
    Layout(query, this, false, 0, 0, n->ForKeyword, 0);
}

// ---- Handler declaration

TDb2HandlerDeclaration::~TDb2HandlerDeclaration() = default;

void TDb2HandlerDeclaration::ClearModelFields() { SubStatement.reset(); }

int32_t TDb2HandlerDeclaration::ReadRoot() {
  auto* n = RootAs<_TDb2HandlerDeclaration>();
  // ReadRoot reports success even when no sub-statement is built, and TextForm then prints the raw
  // node.
  if (n != nullptr && n->StatementNode != nullptr) SubStatement.reset(CreateSubStatement(this, n->StatementNode));
  return 0;
}

void TDb2HandlerDeclaration::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2HandlerDeclaration>();
  if (n == nullptr) return;
  L.Cat(n->DeclareKeyword).Sp(n->HandlerType).Sp(n->HandlerKeyword).Sp(n->ForKeyword);
  if (n->Conditions != nullptr) {
    // The conditions begin a new line after FOR.
    L.NewLine();
    bool first = true;
    for (TLzVisitedAbs* item : n->Conditions->Items) {
      TLz_DummyNode* c = Holder(AsNode(item));
      // Items that are not holders are skipped and leave the first flag untouched.
      if (c == nullptr) continue;
      // Every condition after the first is preceded by its own separator token: with conditions A
      // and B, A prints bare and B follows its separator.
      if (!first) L.Sp(c->SeparatorToken);
      first = false;
      L.Cat(c->Item1).Opt(c->Item2()).Opt(c->Item3());
    }
  }
  if (TLz_DummyNode* g = Holder(n->GeneralCondition)) L.Line(g->Item1).Opt(g->Item2());
  // The action prints as an indented block below the conditions.
  db2nested::Block(L, [&](TLzTextForm& B) { db2nested::Statement(B, SubStatement.get(), n->StatementNode); });
  EndForm(L);
}

void TDb2HandlerDeclaration::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2HandlerDeclaration>();
  if (n == nullptr) return;
  // Line breaks before the first condition and before the general condition mirror TextForm's
  // NewLine and Line.
  if (n->Conditions != nullptr && !n->Conditions->Items.empty())
    if (TLz_DummyNode* c = Holder(AsNode(n->Conditions->Items.front())))
      if (TSourceToken* t = AsSourceToken(c->Item1)) t->SetLinebreaksBefore(1);
  if (TLz_DummyNode* g = Holder(n->GeneralCondition))
    if (TSourceToken* t = AsSourceToken(g->Item1)) t->SetLinebreaksBefore(1);
}

void TDb2HandlerDeclaration::LayoutChildren() {
  auto* n = RootAs<_TDb2HandlerDeclaration>();
  if (n == nullptr) return;
  if (TLz_Node* action = db2nested::Laid(SubStatement.get(), n->StatementNode))
    Layout(action, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

// ---- SQL procedure statement

TDb2SqlProcedureStatement::~TDb2SqlProcedureStatement() = default;

void TDb2SqlProcedureStatement::ClearModelFields() { SubStatement.reset(); }

int32_t TDb2SqlProcedureStatement::ReadRoot() {
  auto* n = RootAs<_TDb2SqlProcedureStatement>();
  if (n != nullptr && n->StatementNode != nullptr) SubStatement.reset(CreateSubStatement(this, n->StatementNode));
  return 0;
}

void TDb2SqlProcedureStatement::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2SqlProcedureStatement>();
  if (n == nullptr) return;
  // In the text, the label and the statement are separated by one blank.
  if (n->BeginLabel != nullptr) L.Cat(n->BeginLabel).Str(u" ");
  db2nested::Statement(L, SubStatement.get(), n->StatementNode);
  EndForm(L);
}

void TDb2SqlProcedureStatement::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2SqlProcedureStatement>();
  // Only a labelled statement gets a break, placed before the first token of whatever Laid
  // returns.
  if (n == nullptr || n->BeginLabel == nullptr) return;
  if (TLz_Node* s = db2nested::Laid(SubStatement.get(), n->StatementNode))
    if (TSourceToken* first = s->GetStartToken()) first->SetLinebreaksBefore(1);
}

void TDb2SqlProcedureStatement::LayoutChildren() {
  auto* n = RootAs<_TDb2SqlProcedureStatement>();
  if (n == nullptr) return;
  // The wrapped statement is laid out with no extra indent.
  if (TLz_Node* s = db2nested::Laid(SubStatement.get(), n->StatementNode)) Layout(s, this, false, 0, 0, nullptr, 0);
}
