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

// Counts the two lists only if they were made. The result is -1 when the list count is negative,
// the change fields are not empty, or the base count is negative; otherwise it is the sum.
// Example: lists 2 and base 5 give 7.
int32_t TDeleteSqlStatement::CountedParts() const {
  // The join lists the analysis made hold their joins without owning them.
  const int32_t lists = MadePartsCounted({DeleteTables.IfMade(), JoinTables.IfMade()});
  const int32_t base = lists >= 0 && ChangeFieldsEmpty() ? inherited::CountedParts() : -1;
  return base < 0 ? -1 : base + lists;
}

// The target list goes into the batch before the base class releases its own parts.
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
  // The second FROM is the first token of the FromKeywords list.
  return r != nullptr ? dmlshared::TokenAt(r->FromKeywords, 0) : nullptr;
}
TSourceToken* TDeleteSqlStatement::WhereKeyword() const {
  TLz_DeleteStmt* r = DeleteRoot();
  // The WHERE keyword is returned only when a condition exists.
  return r != nullptr && r->WhereCond != nullptr ? WhereKeywordAt(r->WhereKeywords, 0) : nullptr;
}
TSourceToken* TDeleteSqlStatement::OrderKeyword() const {
  TLz_DeleteStmt* r = DeleteRoot();
  return r != nullptr ? OrderKeywordOf(r->OrderByPart) : nullptr;
}
TSourceToken* TDeleteSqlStatement::UsingKeyword() const {
  TLz_DeleteStmt* r = DeleteRoot();
  // The USING keyword is the root's own token 0, returned only when a using list exists.
  return r != nullptr && r->UsingList != nullptr ? dmlshared::TokenAt(r, 0) : nullptr;
}
// None without joins; single-target dialects use the second FROM; target-list dialects use USING
// when it was written and the first FROM otherwise, which matches "Delete t from joins" in
// BuildSqlDesc.
TSourceToken* TDeleteSqlStatement::JoinedTablesKeyword() const {
  if (JoinTables.Count() == 0) return nullptr;
  if (!NamesTargetList()) return SecondFromKeyword();
  return HasUsing ? UsingKeyword() : FirstFromKeyword();
}
bool TDeleteSqlStatement::NamesTargetList() const { return Asks(&TLzStatementDialect::DeleteNamesTargetList); }

// ---------------------------------------------------------------------------
// Analysis
// ---------------------------------------------------------------------------

void TDeleteSqlStatement::ResetModel() {
  // The targets and the USING flag belong to one analysis and are cleared before the base reset.
  DeleteTables.Clear();
  HasUsing = false;
  inherited::ResetModel();
}

// The body runs inside dmlshared::Analyse; a nonzero result is returned as is, and only on success
// are the cached returning, where and table texts cleared and IsParsed set.
int32_t TDeleteSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_DeleteStmt* node = DeleteRoot();
  if (Root == nullptr || Root->Nodetype != ntDeleteStmt || node == nullptr) return -1;
  const int32_t result = dmlshared::Analyse(this, AParent, u"delete", [&] {
    TakeLeadingClauses(node->CteList, node->WithKeyword, node->WithSemicolon,
                       node->DeleteKeyword, node->TopClause);
    // The field list is taken only where the dialect accepts one.
    if (node->AccessFields != nullptr && Asks(&TLzStatementDialect::DeleteTakesFieldList))
      BuildFieldList(node->AccessFields);
    // With the no-from flag or no FROM token, BuildSqlDesc prints the table without "from".
    if (node->NoFromFlag != 0 || node->FromKeyword == nullptr) IsHasFrom = false;
    HasUsing = node->UsingList != nullptr;
    // Target-list dialects fill DeleteTables and JoinTables; others take one target table, joins
    // from the FROM list and the output clause.
    if (NamesTargetList()) {
      BuildTargetList(node);
    } else {
      Table = BuildTable(node->TargetTable);
      // The OnTable hook, when installed, hears of the target table, just as it hears of each
      // target in BuildTargetList.
      if (Table != nullptr && Extras().OnTable) Extras().OnTable(this, this, Table);
      if (node->FromList != nullptr)
        for (TLzVisitedAbs* entry : node->FromList->Items)
          if (TLzJoin* join = dmlshared::BuildJoinOfItem(this, AsNode(entry), false)) JoinTables->Add(join);
      OutputClause = node->OutputClause;
      dmlshared::AnalyzeDialectClause(OutputClause, this);
    }
    // The DB2 isolation clause and INCLUDE columns (nil where not written).
    SetIsolationClause(AsNode(node->Db2Part1));
    SetIncludeColumns(AsNode(node->Db2Part2));
    dmlshared::TakeWhere(this, node->WhereCond, node->WhereKeywords);
    SetReturningClause(node->ReturningClause);
    TakeOrderByAndLimit(node->OrderByPart, node->MysqlPart);
    SetOptionClause(node->OptionClause);
    // Aliases are folded last, once every table and join exists.
    dmlshared::FoldTableAliases(this);
  });
  if (result != 0) return result;
  ReturningClauseText.clear();
  SetWhereClauseText(WideString());
  TableText.clear();
  IsParsed = true;
  return 0;
}

// Each field of the list (DELETE t.* FROM t) a field of the statement; an
// alias names a field alias.
void TDeleteSqlStatement::BuildFieldList(TLz_List* Items) {
  // Items must be non-nil; the only caller checks it first.
  for (TLzVisitedAbs* entry : Items->Items) BuildResultTarget(AsNode(entry));
}

void TDeleteSqlStatement::BuildTargetList(TLz_DeleteStmt* Node) {
  if (Node->DeleteTargets != nullptr)
    for (TLzVisitedAbs* entry : Node->DeleteTargets->Items) {
      TLzJoin* join = dmlshared::BuildJoinOfItem(this, AsNode(entry), false);
      if (join == nullptr) continue;
      if (join->JoinTable != nullptr && Extras().OnTable) Extras().OnTable(this, this, join->JoinTable);
      DeleteTables->Add(join);
    }
  // The FROM list wins over the USING list; when both exist, the USING entries are not built.
  // Example: DELETE t1 FROM t1 JOIN t2 gives targets [t1] and the joins of the FROM list.
  TLz_List* joined = Node->FromList != nullptr ? Node->FromList : Node->UsingList;
  if (joined != nullptr)
    for (TLzVisitedAbs* entry : joined->Items)
      if (TLzJoin* join = dmlshared::BuildJoinOfItem(this, AsNode(entry), false)) JoinTables->Add(join);
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

WideString TDeleteSqlStatement::GetAccessFieldsText() {
  // Empty where the dialect takes no field list.
  if (!Asks(&TLzStatementDialect::DeleteTakesFieldList)) return WideString();
  return dmlshared::FieldListByStyle(Fields.get(), false, true, GlobalFmtOpt->Update_Columnlist_Style);
}

// Plain join text; GetJoinListPrettyText below uses the pretty form with the same style option.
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

// Example for target lists: target t1 with joins and no USING gives "Delete t1\r\nfrom " and the
// joins; with USING, "Delete from t1\r\nusing " and the joins. Each later clause starts a new
// line; ORDER BY, LIMIT and OPTION use EnsureTrailingLineBreak so they never double a break.
void TDeleteSqlStatement::BuildSqlDesc() {
  WideString s;
  if (NamesTargetList()) {
    // The targets, then the tables they join after FROM or USING.
    if (JoinTables.Count() == 0)
      s = u"Delete from " + GetDeleteTablesText();
    else if (HasUsing)
      s = u"Delete from " + GetDeleteTablesText() + WideString(CRLF) + u"using " + GetUsingTablesText();
    else
      s = u"Delete " + GetDeleteTablesText() + WideString(CRLF) + u"from " + GetUsingTablesText();
  } else {
    s = u"Delete";
    if (WideString fields = GetAccessFieldsText(); Fields->Count() > 0 && dmlshared::Present(fields))
      s += WideString(CRLF) + fields;
    s += HintDesc(u" ");
    if (TopClause != nullptr) s += u" " + TopClause->GetAsText();
    // IsHasFrom decides whether "from" precedes the table.
    s += IsHasFrom ? u" from " + GetTableText() : u" " + GetTableText();
    if (OutputClause != nullptr) s = EnsureTrailingLineBreak(s) + OutputClause->GetAsText();
    if (WideString from = GetJoinTablesText(); dmlshared::Present(from)) s += WideString(CRLF) + u"  From " + from;
  }
  if (WideString include = GetIncludeColumnsText(); dmlshared::Present(include)) s += WideString(CRLF) + include;
  // The fields are printed as assignments only where the dialect says DELETE takes them.
  if (Fields->Count() > 0 && Asks(&TLzStatementDialect::DeleteTakesAssignments)) s += WideString(CRLF) + GetAssignmentText();
  if (WideString where = GetWhereClauseText(); dmlshared::Present(where)) s += WideString(CRLF) + u"Where " + where;
  if (WideString isolation = GetIsolationText(); dmlshared::Present(isolation)) s += WideString(CRLF) + isolation;
  if (WideString returning = GetReturningClauseText(); dmlshared::Present(returning)) s += WideString(CRLF) + returning;
  if (WideString order = GetOrderByText(); dmlshared::Present(order)) s = EnsureTrailingLineBreak(s) + u"Order by " + order;
  if (WideString limit = GetLimitText(); dmlshared::Present(limit)) s = EnsureTrailingLineBreak(s) + u"limit " + limit;
  if (WideString option = GetOptionClauseText(); dmlshared::Present(option)) s = EnsureTrailingLineBreak(s) + option;
  SqlDesc = dmlshared::WithEnds(this, s, false);
}

// The hasfrom attribute comes from the first FROM token in the tree, not from IsHasFrom; the using
// tag is written only for target lists with USING.
void TDeleteSqlStatement::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(FirstFromKeyword() != nullptr ? u"<deletestmt hasfrom=\"true\">" : u"<deletestmt hasfrom=\"false\">");
  if (CTE != nullptr) w.Put(CTE).NewLine();
  if (!NamesTargetList()) {
    w.Put(Table);
    if (JoinTables.Count() > 0) w.Str(u"<deletefromtables>").Put(JoinTables).Str(u"</deletefromtables>");
  } else {
    w.Put(DeleteTables.IfMade());
    if (JoinTables.Count() > 0 && HasUsing)
      w.Str(u"<deleteusingtables>").Put(JoinTables).Str(u"</deleteusingtables>");
    else if (JoinTables.Count() > 0)
      w.Str(u"<deletefromtables>").Put(JoinTables).Str(u"</deletefromtables>");
  }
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
  // Only the parts of the tree are walked: a failed parse leaves none.
  if (node == nullptr) return true;
  Fn(CTE);
  Fn(DeleteKeyword());
  Fn(TopClause);
  // The fields are visited only when present and the dialect takes a field list.
  if (Fields->Count() > 0 && Asks(&TLzStatementDialect::DeleteTakesFieldList)) Fn(Fields.get());
  if (!NamesTargetList()) {
    Fn(FirstFromKeyword());
    Fn(Table);
    Fn(OutputClause);
    if (JoinTables.Count() > 0) {
      Fn(SecondFromKeyword());
      Fn(JoinTables);
    }
  } else if (JoinTables.Count() == 0) {
    Fn(FirstFromKeyword());
    Fn(DeleteTables.IfMade());
  } else if (HasUsing) {
    Fn(FirstFromKeyword());
    Fn(DeleteTables.IfMade());
    Fn(UsingKeyword());
    Fn(JoinTables);
  } else {
    Fn(DeleteTables.IfMade());
    Fn(FirstFromKeyword());
    Fn(JoinTables);
  }
  Fn(IncludeColumns());
  // WHERE, ORDER BY and the rest are walked by the shared helper with the tree's keyword lists.
  WalkFromWhere(Fn, node->WhereKeywords, node->OrderByPart);
  return true;
}

// Each listed token gets one line break; nil tokens are skipped, and the ORDER keyword counts only
// when an order list exists.
void TDeleteSqlStatement::ApplyLinebreaks() {
  if (DeleteRoot() == nullptr) return;
  BreakAfterWith();
  TSourceToken* joinKeyword = JoinedTablesKeyword();
  TSourceToken* breaks[] = {dmlshared::StartOf(OutputClause), joinKeyword,
                            dmlshared::StartOf(IncludeColumns()), WhereKeyword(), dmlshared::StartOf(ReturningClause()),
                            OrderByList() != nullptr ? OrderKeyword() : nullptr, LimitKeyword(),
                            dmlshared::StartOf(OptionClause())};
  for (TSourceToken* t : breaks)
    if (t != nullptr) t->SetLinebreaksBefore(1);
}

// DELETE, the output clause start, the join keyword and WHERE are aligned to the same width; left
// alignment in the options pads after the keyword.
void TDeleteSqlStatement::AlignKeywords() {
  if (DeleteRoot() == nullptr) return;
  const bool padAfter = GlobalFmtOpt->Select_keywords_alignOption == aloLeft;
  for (TSourceToken* t : {DeleteKeyword(), dmlshared::StartOf(OutputClause), JoinedTablesKeyword(), WhereKeyword()})
    if (t != nullptr) AlignClauseKeyword(t, 6, padAfter);
}

// Each child is laid out aligned to the keyword that introduces it; lay skips nil children.
void TDeleteSqlStatement::LayoutChildren() {
  if (DeleteRoot() == nullptr) return;
  auto lay = [this](TLz_Node* Child, TSourceToken* Align) {
    if (Child != nullptr) Layout(Child, this, false, 0, 0, Align, 0);
  };
  lay(CTE, nullptr);
  lay(TopClause, DeleteKeyword());
  if (NamesTargetList()) {
    lay(DeleteTables.IfMade(), DeleteKeyword());
  } else {
    lay(Table, DeleteKeyword());
    lay(OutputClause, nullptr);
  }
  if (JoinTables.Count() > 0) lay(JoinTables, JoinedTablesKeyword());
  lay(IncludeColumns(), nullptr);
  LayoutWhere(WhereKeyword());
  lay(ReturningClause(), nullptr);
  lay(OrderByList(), OrderKeyword());
  lay(LimitClause(), LimitKeyword());
  lay(OptionClause(), nullptr);
}
