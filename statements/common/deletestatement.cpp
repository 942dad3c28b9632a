// DELETE statement: analysis of the grammar's DELETE node into the clause
// model, the statement text and XML, the walk and the layout hooks.
#include "statements/common/deletestatement.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/texthelpers.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/dmlpp.h"
#include "statements/common/dmlshared.h"
#include "statements/lzexpression.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

TDeleteSqlStatement::TDeleteSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

TDeleteSqlStatement::~TDeleteSqlStatement() = default;

int32_t TDeleteSqlStatement::CountedParts() const {
  // The join lists the analysis made hold their joins without owning them.
  const int32_t lists = MadePartsCounted({DeleteTables.IfMade(), JoinTables.IfMade()});
  const int32_t base = lists >= 0 && ChangeFieldsEmpty() ? inherited::CountedParts() : -1;
  return base < 0 ? -1 : base + lists;
}

void TDeleteSqlStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  ReleaseOwnedNode(DeleteTables, Batch);
  inherited::ReleaseOwnedInto(Batch);
}

TLz_DeleteStmt* TDeleteSqlStatement::DeleteRoot() const { return dynamic_cast<TLz_DeleteStmt*>(Root); }
TSourceToken* TDeleteSqlStatement::DeleteKeyword() const {
  TLz_DeleteStmt* r = DeleteRoot();
  return r != nullptr ? r->DeleteKeyword : nullptr;
}
TSourceToken* TDeleteSqlStatement::FirstFromKeyword() const {
  TLz_DeleteStmt* r = DeleteRoot();
  return r != nullptr ? r->FromKeyword : nullptr;
}
TSourceToken* TDeleteSqlStatement::SecondFromKeyword() const {
  TLz_DeleteStmt* r = DeleteRoot();
  return r != nullptr ? dmlshared::TokenAt(r->FromKeywords, 0) : nullptr;
}
TSourceToken* TDeleteSqlStatement::WhereKeyword() const {
  TLz_DeleteStmt* r = DeleteRoot();
  return r != nullptr && r->WhereCond != nullptr ? WhereKeywordAt(r->WhereKeywords, 0) : nullptr;
}

// ---------------------------------------------------------------------------
// Analysis
// ---------------------------------------------------------------------------

void TDeleteSqlStatement::ResetModel() {
  DeleteTables.Clear();
  HasUsing = false;
  inherited::ResetModel();
}

int32_t TDeleteSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_DeleteStmt* node = DeleteRoot();
  if (Root == nullptr || Root->Nodetype != ntDeleteStmt || node == nullptr) return -1;
  const int32_t result = dmlshared::Analyse(this, AParent, u"delete", [&] {
    TakeLeadingClauses(node->CteList, node->WithKeyword, node->WithSemicolon,
                       node->DeleteKeyword, node->TopClause);
    if (node->NoFromFlag != 0 || node->FromKeyword == nullptr) IsHasFrom = false;
    Table = BuildTable(node->TargetTable);
    if (Table != nullptr && Extras().OnTable) Extras().OnTable(this, this, Table);
    if (node->FromList != nullptr)
      for (TLzVisitedAbs* entry : node->FromList->Items)
        if (TLzJoin* join = dmlshared::BuildJoinOfItem(this, AsNode(entry), false)) JoinTables->Add(join);
    OutputClause = node->OutputClause;
    dmlshared::AnalyzeDialectClause(OutputClause, this);
    // The DB2 isolation clause and INCLUDE columns (nil where not written).
    SetIsolationClause(AsNode(node->Db2Part1));
    SetIncludeColumns(AsNode(node->Db2Part2));
    dmlshared::TakeWhere(this, node->WhereCond, node->WhereKeywords);
    SetReturningClause(node->ReturningClause);
    SetOptionClause(node->OptionClause);
    dmlshared::FoldTableAliases(this);
  });
  if (result != 0) return result;
  ReturningClauseText.clear();
  SetWhereClauseText(WideString());
  TableText.clear();
  IsParsed = true;
  return 0;
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

WideString TDeleteSqlStatement::GetJoinListText(TLzJoinList* List) {
  return dmlshared::JoinListByStyle(List, false, false, GlobalFmtOpt->Select_fromclause_Style);
}
WideString TDeleteSqlStatement::GetJoinListPrettyText(TLzJoinList* List) {
  return dmlshared::JoinListByStyle(List, true, true, GlobalFmtOpt->Select_fromclause_Style);
}
WideString TDeleteSqlStatement::GetFieldsPrettyText() {
  return dmlshared::FieldListByStyle(Fields.get(), true, true, GlobalFmtOpt->Update_Columnlist_Style);
}
WideString TDeleteSqlStatement::GetAssignmentText() {
  return dmlshared::FieldListByStyle(Fields.get(), false, true, GlobalFmtOpt->Update_Columnlist_Style);
}

void TDeleteSqlStatement::BuildSqlDesc() {
  WideString s = u"Delete" + HintDesc(u" ");
  if (TopClause != nullptr) s += u" " + TopClause->GetAsText();
  s += IsHasFrom ? u" from " + GetTableText() : u" " + GetTableText();
  if (OutputClause != nullptr) s = EnsureTrailingLineBreak(s) + OutputClause->GetAsText();
  if (WideString from = GetJoinTablesText(); dmlshared::Present(from)) s += WideString(CRLF) + u"  From " + from;
  if (WideString include = GetIncludeColumnsText(); dmlshared::Present(include)) s += WideString(CRLF) + include;
  if (Fields->Count() > 0 && Asks(&TLzStatementDialect::DeleteTakesAssignments)) s += WideString(CRLF) + GetAssignmentText();
  if (WideString where = GetWhereClauseText(); dmlshared::Present(where)) s += WideString(CRLF) + u"Where " + where;
  if (WideString isolation = GetIsolationText(); dmlshared::Present(isolation)) s += WideString(CRLF) + isolation;
  if (WideString returning = GetReturningClauseText(); dmlshared::Present(returning)) s += WideString(CRLF) + returning;
  if (WideString order = GetOrderByText(); dmlshared::Present(order)) s = EnsureTrailingLineBreak(s) + u"Order by " + order;
  if (WideString limit = GetLimitText(); dmlshared::Present(limit)) s = EnsureTrailingLineBreak(s) + u"limit " + limit;
  if (WideString option = GetOptionClauseText(); dmlshared::Present(option)) s = EnsureTrailingLineBreak(s) + option;
  SqlDesc = dmlshared::WithEnds(this, s, false);
}

void TDeleteSqlStatement::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(FirstFromKeyword() != nullptr ? u"<deletestmt hasfrom=\"true\">" : u"<deletestmt hasfrom=\"false\">");
  if (CTE != nullptr) w.Put(CTE).NewLine();
  w.Put(Table);
  if (JoinTables.Count() > 0) w.Str(u"<deletefromtables>").Put(JoinTables).Str(u"</deletefromtables>");
  w.Put(IncludeColumns());
  if (Fields->Count() > 0) {
    w.Str(u"<assignmentclause>");
    Fields->WriteXml(Out);
    w.Str(u"</assignmentclause>");
  }
  TLz_DeleteStmt* node = DeleteRoot();
  WriteXmlFromWhere(node != nullptr ? node->WhereKeywords : nullptr, Out);
  w.Str(u"</deletestmt>");
}

// ---------------------------------------------------------------------------
// Walk and layout
// ---------------------------------------------------------------------------

bool TDeleteSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_DeleteStmt* node = DeleteRoot();
  if (node == nullptr) return inherited::ForEachChild(Fn);
  Fn(CTE);
  Fn(DeleteKeyword());
  Fn(TopClause);
  Fn(FirstFromKeyword());
  Fn(Table);
  Fn(OutputClause);
  if (JoinTables.Count() > 0) {
    Fn(SecondFromKeyword());
    Fn(JoinTables);
  }
  Fn(IncludeColumns());
  WalkFromWhere(Fn, node->WhereKeywords);
  return true;
}

void TDeleteSqlStatement::ApplyLinebreaks() {
  if (DeleteRoot() == nullptr) return;
  BreakAfterWith();
  TSourceToken* breaks[] = {dmlshared::StartOf(OutputClause), JoinTables.Count() > 0 ? SecondFromKeyword() : nullptr,
                            dmlshared::StartOf(IncludeColumns()), WhereKeyword(), dmlshared::StartOf(ReturningClause()),
                            dmlshared::StartOf(OrderByList()), dmlshared::StartOf(LimitClause()), dmlshared::StartOf(OptionClause())};
  for (TSourceToken* t : breaks)
    if (t != nullptr) t->SetLinebreaksBefore(1);
}

void TDeleteSqlStatement::AlignKeywords() {
  if (DeleteRoot() == nullptr) return;
  const bool padAfter = GlobalFmtOpt->Select_keywords_alignOption == aloLeft;
  for (TSourceToken* t : {DeleteKeyword(), dmlshared::StartOf(OutputClause),
                          JoinTables.Count() > 0 ? SecondFromKeyword() : nullptr, WhereKeyword()})
    if (t != nullptr) AlignKeywordToken(t, 6, padAfter);
}

void TDeleteSqlStatement::LayoutChildren() {
  if (DeleteRoot() == nullptr) return;
  auto lay = [this](TLz_Node* Child, TSourceToken* Align) {
    if (Child != nullptr) Layout(Child, this, false, 0, 0, Align, 0);
  };
  lay(CTE, nullptr);
  lay(TopClause, DeleteKeyword());
  lay(Table, DeleteKeyword());
  lay(OutputClause, nullptr);
  if (JoinTables.Count() > 0) lay(JoinTables, SecondFromKeyword());
  lay(IncludeColumns(), nullptr);
  LayoutWhere(WhereKeyword());
  lay(ReturningClause(), nullptr);
  lay(OrderByList(), dmlshared::StartOf(OrderByList()));
  lay(LimitClause(), dmlshared::StartOf(LimitClause()));
  lay(OptionClause(), nullptr);
}
