/*
 * Reads and prints the DB2 statements that are built from one grammar node each: SET, SIGNAL,
 * CALL, RETURN and GOTO. Each class gets its node through RootAs and returns early when the node
 * is absent. ReadRoot analyses only the parts that carry expressions: SET assignments, CALL
 * arguments, and a RETURN expression or query. TextForm rebuilds the text from the node's tokens
 * and finishes with EndForm. RETURN alone owns a sub-statement: ReadRoot builds QueryStmt,
 * TextForm and LayoutChildren use it in place of the raw query node, and ClearModelFields drops
 * it.
 */
#include "dialects/db2/db2simplestmts.h"

#include <exception>

#include "core/tessaro.h"
#include "statements/lzexpression.h"
#include "statements/nodelistops.h"
#include "statements/selectstmt.h"

namespace db2simplestmts_cpp {

// A list's pretty text, each item's continuation lines under its first column.
void FormattedList(TLz_List* List, WideString& Text) { Text = ListToFormattedText(List); }

}  // namespace db2simplestmts_cpp

using namespace db2simplestmts_cpp;

// Each statement class gets a constructor that only hands the vendor and node class to its base.
#define TESSARO_DB2_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_DB2_CONSTRUCTOR(TDb2SetVariableStatement)
TESSARO_DB2_CONSTRUCTOR(TDb2SignalStatement)
TESSARO_DB2_CONSTRUCTOR(TDb2CallStmt)
TESSARO_DB2_CONSTRUCTOR(TDb2ReturnStmt)
TESSARO_DB2_CONSTRUCTOR(TDb2GotoStmt)

// ---- SET

int32_t TDb2SetVariableStatement::ReadRoot() {
  auto* n = RootAs<_TDb2SetVariableStatement>();
  // Only the assignment form (SetForm 1) is analysed. The other forms stay as plain words.
  if (n != nullptr && n->SetForm == 1) AnalyzeListItems(n->SetList, this, 58);
  return 0;
}

void TDb2SetVariableStatement::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2SetVariableStatement>();
  if (n == nullptr) return;
  L.Cat(n->SetKeyword);
  if (n->SetForm == 1) {
    // Passes two renderers, a pretty one and a plain one, and Items picks between them.
    L.Str(u" ").Items(n->SetList, &FormattedList, &NodeListAsText);
  } else if (n->SetForm == 2 && n->TokenList != nullptr) {
    // Form 2 prints each kept token after a blank. A null token list leaves just the SET keyword.
    for (TSourceToken* t : n->TokenList) L.Sp(t);
  }
  EndForm(L);
}

// ---- SIGNAL

void TDb2SignalStatement::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2SignalStatement>();
  if (n == nullptr) return;
  L.Cat(n->SignalKeyword);
  if (n->SqlstateKeyword != nullptr) L.Sp(n->SqlstateKeyword).Opt(n->ValueKeyword).Sp(n->SqlstateValue);
  L.Opt(n->ConditionName);
  // The message clause is printed only when it is a holder node, as its items 1 to 3 and then its
  // node, in that order.
  if (auto* m = dynamic_cast<TLz_DummyNode*>(n->MessageClause))
    L.Sp(m->Item1).Sp(m->Item2()).Sp(m->Item3()).Sp(m->Node1);
  EndForm(L);
}

// ---- CALL

int32_t TDb2CallStmt::ReadRoot() {
  auto* n = RootAs<_TDb2CallStmt>();
  if (n != nullptr && n->Arguments != nullptr) AnalyzeListItems(n->Arguments, this, 24);
  return 0;
}

void TDb2CallStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2CallStmt>();
  if (n == nullptr) return;
  L.Cat(n->CallKeyword).Sp(n->ProcedureName);
  // Without an argument list, no parentheses are printed at all.
  if (n->Arguments != nullptr)
    L.Sp(n->LeftParen).Str(u" ").Items(n->Arguments, &FormattedList, &NodeListAsText).Sp(n->RightParen);
  EndForm(L);
}

// ---- RETURN

TDb2ReturnStmt::~TDb2ReturnStmt() = default;

void TDb2ReturnStmt::ClearModelFields() { QueryStmt.reset(); }

int32_t TDb2ReturnStmt::ReadRoot() {
  auto* n = RootAs<_TDb2ReturnStmt>();
  if (n == nullptr) return 0;
  // What was built before a fault stays; the statement still counts as parsed.
  try {
    // The expression is analysed only when it is an expression node, and this statement is passed
    // as its context.
    if (auto* e = dynamic_cast<TLzCustomExpression*>(n->ReturnExpr)) e->AnalyzeInStatement(this, 58, true, nullptr);
    if (n->ReturnQuery != nullptr) {
      // The query becomes a select statement of its own. It shares this statement's handlers and
      // is parsed with this statement as its parent.
      QueryStmt = std::make_unique<TSelectSqlStatement>(DbVDB2);
      QueryStmt->Root = n->ReturnQuery;
      QueryStmt->TakeHandlersOf(*this);
      QueryStmt->DoParseStatement(this);
    }
  } catch (const std::exception& e) {
    // The error carries the class name but no position (-1, -1), and ReadRoot still returns 0.
    AddError(1, Utf8ToWide(e.what()), ClassName(), -1, -1);
  }
  return 0;
}

void TDb2ReturnStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2ReturnStmt>();
  if (n == nullptr) return;
  L.Cat(n->ReturnKeyword);
  // Continuation lines start under the first character after RETURN and its blank.
  if (n->ReturnExpr != nullptr) L.Indented(n->ReturnExpr, true, true);
  // The built select is preferred over the raw node, so the query prints with its own layout.
  // Before analysis the raw node is printed instead.
  TLzVisitedAbs* query = QueryStmt != nullptr ? static_cast<TLzVisitedAbs*>(QueryStmt.get()) : n->ReturnQuery;
  if (query != nullptr) L.Indented(query, true, true);
  EndForm(L);
}

void TDb2ReturnStmt::LayoutChildren() {
  auto* n = RootAs<_TDb2ReturnStmt>();
  if (n == nullptr) return;
  // The expression and the query are both laid out against the RETURN keyword, so their
  // continuation lines line up under it.
  if (n->ReturnExpr != nullptr) Layout(n->ReturnExpr, this, false, 0, 0, n->ReturnKeyword, 0);
  if (QueryStmt != nullptr) Layout(QueryStmt.get(), this, false, 0, 0, n->ReturnKeyword, 0);
}

// ---- GOTO

void TDb2GotoStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2GotoStmt>();
  if (n == nullptr) return;
  L.Cat(n->GotoKeyword).Sp(n->LabelName);
  EndForm(L);
}
