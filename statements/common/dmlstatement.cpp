// The bases of the data-changing statements: their shared model resets, texts,
// walk, layout and XML parts.
#include "statements/common/dmlstatement.h"

#include <memory>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/texthelpers.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/dmlshared.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "statements/stmtdialect.h"

// ---------------------------------------------------------------------------
// INSERT, UPDATE, DELETE and MERGE
// ---------------------------------------------------------------------------

void TLzDmlStatement::ResetModel() {
  // TOP and OUTPUT point into the last parse's tree; they are cleared here, and the base reset
  // runs last, as in every reset of these classes.
  TopClause = nullptr;
  OutputClause = nullptr;
  inherited::ResetModel();
}

// The dialect is looked up by DbVendor on every call, not kept. Question is a const member of the
// dialect, such as &TLzStatementDialect::TakesOptimizerHints. A vendor without a dialect gets
// false, and Question is not called.
bool TLzDmlStatement::Asks(bool (TLzStatementDialect::*Question)() const) const {
  const TLzStatementDialect* dialect = TLzStatementDialect::Of(DbVendor);
  return dialect != nullptr && (dialect->*Question)();
}

// ---------------------------------------------------------------------------
// INSERT, UPDATE and DELETE
// ---------------------------------------------------------------------------

void TLzChangeStatement::ResetModel() {
  // CTE and Table point into the last parse's tree. The client texts TableText and
  // ReturningClauseText are not cleared here: ReleaseOwnedInto releases them, and a successful
  // analysis clears them.
  CTE = nullptr;
  Table = nullptr;
  // The rare clauses of UPDATE and DELETE too.
  RareClauses.Release();
  inherited::ResetModel();
}

// An empty client text means none was set, so the target's plain model text is used. Setting an
// empty text therefore brings the model's text back.
WideString TLzChangeStatement::GetTableText() {
  if (!TableText.empty()) return TableText;
  return dmlshared::PlainOf(Table);
}

// Same rule as GetTableText: a non-empty client text wins over the RETURNING node's plain text.
WideString TLzChangeStatement::GetReturningClauseText() {
  if (!ReturningClauseText.empty()) return ReturningClauseText;
  return dmlshared::PlainOf(ReturningClause());
}

// Unlike the table and RETURNING texts, these two have no client override and always come from the
// model.
WideString TLzChangeStatement::GetIncludeColumnsText() { return dmlshared::PlainOf(IncludeColumns()); }
WideString TLzChangeStatement::GetIsolationText() { return dmlshared::IsolationText(IsolationClause()); }

// The order follows the text: the WITH list first, then the hint after the statement keyword, then
// TOP. A Top node that is not a TLzTopClause leaves TopClause nil and is not analysed.
void TLzChangeStatement::TakeLeadingClauses(TLz_List* Ctes, TSourceToken* With, TSourceToken* Semicolon,
                                            TSourceToken* Keyword, TLz_Node* Top) {
  if (Ctes != nullptr) BuildCTE(Ctes, With, Semicolon);
  TakeOptimizerHint(Keyword);
  TopClause = dynamic_cast<TLzTopClause*>(Top);
  if (TopClause != nullptr) TopClause->Analyze(this);
}

// Keyword must sit in a token container at a valid index. Only its next solid neighbour is
// examined, so a hint separated from the keyword by another solid token is not taken.
void TLzChangeStatement::TakeOptimizerHint(TSourceToken* Keyword) {
  if (Keyword == nullptr || Keyword->Container() == nullptr || Keyword->ListIndex < 0 ||
      !Asks(&TLzStatementDialect::TakesOptimizerHints))
    return;
  TSourceToken* t = Keyword->Container()->SolidNeighbourOfIndex(Keyword->ListIndex, 1, true);
  if (t == nullptr) return;
  const bool hint = (t->TokenType == ttSlashStarComment && t->SourceCode.starts_with(u"/*+")) ||
                    (t->TokenType == ttDoubleHyphenComment && t->SourceCode.starts_with(u"--+"));
  if (!hint) return;
  SetHintText(t->SourceCode);
  // The token is marked as a hint as well as copied into the hint text.
  t->DBObjType = dotOracleHint;
}

// The hint is checked against the dialect again, not only when it is taken.
WideString TLzChangeStatement::HintDesc(const WideString& Lead) const {
  if (HintText().empty() || !Asks(&TLzStatementDialect::TakesOptimizerHints)) return WideString();
  WideString s = Lead + HintText().Get() + u" ";
  // A "--+" line comment runs to the end of its line, so without this break it would swallow the
  // rest of the description. With Lead " " and hint "--+ full(t)", the result is " --+ full(t) "
  // followed by CRLF.
  if (HintText().Get().starts_with(u"--+")) s += CRLF;
  return s;
}

// Does nothing without a WITH list or when the list has no end token.
void TLzChangeStatement::BreakAfterWith() {
  if (CTE != nullptr)
    if (TSourceToken* end = CTE->GetEndToken()) end->SetLinebreaksAfter(1);
}

// ---------------------------------------------------------------------------
// UPDATE and DELETE
// ---------------------------------------------------------------------------

void TLzFilteredChangeStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  // The FROM joins go first, then the base releases the rare record and the client texts.
  ReleaseOwnedNode(JoinTables, Batch);
  inherited::ReleaseOwnedInto(Batch);
}

// The rare record and the client texts are released before the base's owned nodes.
void TLzChangeStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  RareClauses.Release();
  ReturningClauseText.Release();
  TableText.Release();
  inherited::ReleaseOwnedInto(Batch);
}

void TLzFilteredChangeStatement::ResetModel() {
  // Clear empties the list without freeing the joins, which the list does not own.
  JoinTables.Clear();
  WhereClause = nullptr;
  // Both WHERE CURRENT OF tokens are forgotten with the condition.
  SetCurrentOfTokens(nullptr, nullptr);
  inherited::ResetModel();
}

WideString TLzFilteredChangeStatement::GetJoinTablesText() {
  // The plain form (both flags false); the pretty getter below passes true for both.
  return dmlshared::JoinListByStyle(JoinTables.IfMade(), false, false, GlobalFmtOpt->Select_fromclause_Style);
}
WideString TLzFilteredChangeStatement::GetJoinTablesPrettyText() {
  return dmlshared::JoinListByStyle(JoinTables.IfMade(), true, true, GlobalFmtOpt->Select_fromclause_Style);
}
WideString TLzFilteredChangeStatement::GetOrderByText() { return OrderByItemsText(false); }
WideString TLzFilteredChangeStatement::GetOrderByPrettyText() { return OrderByItemsText(true); }

// Each separator is taken from the next item's SeparatorToken, because a separator is stored on
// the item it precedes. For "a, b desc": wrapped gives "a,b desc"; stacked gives "a," then a line
// break, then "b desc".
WideString TLzFilteredChangeStatement::OrderByItemsText(bool Pretty) {
  TLzOrderByList* list = OrderByList();
  if (list == nullptr) return WideString();
  // Stacked: a line break after each separator; wrapped: one line.
  const bool wrapped = GlobalFmtOpt->Select_Orderby_Style == asWrapped;
  WideString s;
  const int n = list->Count();
  for (int i = 0; i < n; ++i) {
    TLzOrderBy* item = list->GetItems(i);
    s += Pretty ? item->GetAsPrettyText() : item->GetAsText();
    // The break comes before any separator is added, so the last item has none after it.
    if (i + 1 == n) break;
    TSourceToken* separator = list->GetItems(i + 1)->SeparatorToken;
    // A comma is used when the next item recorded no separator token.
    s += separator != nullptr ? separator->GetAsPrettyText() : WideString(u",");
    if (!wrapped) EnsureTrailingLineBreakInPlace(s);
  }
  return s;
}
WideString TLzFilteredChangeStatement::GetLimitText() { return dmlshared::PrettyOf(LimitClause()); }
WideString TLzFilteredChangeStatement::GetOptionClauseText() { return dmlshared::PrettyOf(OptionClause()); }

void TLzFilteredChangeStatement::TakeOrderByAndLimit(TLz_Node* OrderBy, TLz_Node* Limit) {
  // LIMIT is taken even when there is no ORDER BY.
  SetLimitClause(Limit);
  auto* holder = LzNodeAs<TLz_DummyNode>(OrderBy);
  if (holder == nullptr || holder->List1 == nullptr) return;
  // The list is held in a unique_ptr, so it is freed if analysing an item throws. KeepNode takes
  // ownership at the end.
  auto list = std::make_unique<TLzOrderByList>();
  for (TLzVisitedAbs* entry : holder->List1->Items) {
    auto* item = LzNodeAs<TLz_SortGroupBy>(entry);
    // Entries that are not sort items are skipped, without leaving a gap.
    if (item == nullptr) continue;
    auto* order = KeepAnalysisPart(new TLzOrderBy());
    order->SetSourceNode(item);
    order->SeparatorToken = item->SeparatorToken;
    // A subquery used as a sort key (type 2) becomes a child SELECT. Any other key (type 1) is
    // analysed in place as an ORDER BY item.
    if (item->SortExpr != nullptr && item->SortExpr->Nodetype == ntSelectStmt) {
      order->SortItemType = 2;
      order->sortSubquery = dynamic_cast<TSelectSqlStatement*>(BuildChildSelect(item->SortExpr, ckNone, nullptr));
    } else {
      order->SortItemType = 1;
      order->SortExpr = item->SortExpr;
      if (auto* e = LzNodeAs<TLzCustomExpression>(item->SortExpr)) e->AnalyzeInStatement(this, ckOrderByItem, true, nullptr);
    }
    if (item->SortToken != nullptr) {
      // The word is lower-cased, so "ASC" and "Desc" match too. Any other word leaves SortType as
      // it was.
      const WideString word = WideLowerCaseText(item->SortToken->SourceCode);
      if (word == u"asc") order->SortType = 1;
      else if (word == u"desc") order->SortType = 2;
    }
    order->SourceSortToken = item->SortToken;
    list->Add(order);
  }
  // The record points to the list before KeepNode takes ownership of it; both refer to the same
  // object.
  SetOrderByList(list.get());
  // Kept as the parse's nodes are: its gains are reported to this statement.
  list->Statement = this;
  KeepNode(list.release());
}

// Token 0 of the ORDER BY holder; token 1 is BY, as WalkFromWhere reads them.
TSourceToken* TLzFilteredChangeStatement::OrderKeywordOf(TLz_Node* OrderBy) { return dmlshared::TokenAt(OrderBy, 0); }

TSourceToken* TLzFilteredChangeStatement::LimitKeyword() const {
  // Nil when LimitClause is absent or is not a TLz_SelectLimitClause.
  auto* limit = LzNodeAs<TLz_SelectLimitClause>(LimitClause());
  return limit != nullptr ? limit->LimitKeyword : nullptr;
}

void TLzFilteredChangeStatement::WalkFromWhere(TLzChildFn Fn, TLzVisitedAbs* WhereKeywords, TLz_Node* OrderBy) {
  // The WHERE keywords are visited only with a condition, and the ORDER and BY tokens only when a
  // list was built. The other parts are passed whether or not they exist.
  if (WhereClause != nullptr) {
    for (int i = 0; i < WhereKeywordCount(WhereKeywords); ++i) Fn(WhereKeywordAt(WhereKeywords, i));
    Fn(WhereClause);
  }
  Fn(dmlshared::TokenAt(IsolationClause(), 0));
  Fn(dmlshared::TokenAt(IsolationClause(), 1));
  Fn(ReturningClause());
  if (OrderByList() != nullptr) {
    Fn(dmlshared::TokenAt(OrderBy, 0));
    Fn(dmlshared::TokenAt(OrderBy, 1));
    Fn(OrderByList());
  }
  Fn(LimitKeyword());
  Fn(LimitClause());
  Fn(OptionClause());
  Fn(TerminatorToken);
}

void TLzFilteredChangeStatement::LayoutWhere(TSourceToken* WhereKeyword) {
  if (WhereClause == nullptr) return;
  // The condition is laid out relative to WhereKeyword.
  Layout(WhereClause, this, false, 0, 0, WhereKeyword, 0);
  // The AND/OR alignment runs only when the condition stays on the WHERE line and is an
  // expression.
  if (GlobalFmtOpt->AndOrUnderWhere && !GlobalFmtOpt->WhereClauseInNewline)
    if (auto* e = dynamic_cast<TLzCustomExpression*>(WhereClause)) TLzCustomExpression::AlignAndOrUnderWhere(e, 4);
}

void TLzFilteredChangeStatement::WriteXmlFromWhere(TLzVisitedAbs* WhereKeywords, WideString& Out) {
  // OPTION and the terminator, visited by the walk, are not written to XML.
  dmlshared::WriteWhereXml(WhereClause, WhereKeywords, Out);
  dmlshared::WriteIsolationXml(IsolationClause(), Out);
  TLzXmlWriter(Out).Put(ReturningClause()).Put(OrderByList()).Put(LimitClause());
}
