// UPDATE statement: analysis of the grammar's UPDATE node into the clause
// model, the statement text and XML, the walk and the layout hooks.
#include "statements/common/updatestatement.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/textcompare.h"
#include "statements/common/dmlpp.h"
#include "statements/common/dmlshared.h"
#include "statements/lzexpression.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace updatestatement_cpp {
// Clause kinds of this file, stamped during BuildSetList: the first goes on the column token
// before a .WRITE call, and the second is passed when any other function-call SET item is
// analysed.
constexpr uint8_t ckUpdateWriteColumn = 20;   // the column before .WRITE(...)
constexpr uint8_t ckUpdateSetFunction = 65;   // a SET item that is a function call
}  // namespace updatestatement_cpp
using namespace updatestatement_cpp;

TUpdateSqlStatement::TUpdateSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

TUpdateSqlStatement::~TUpdateSqlStatement() = default;

// Returns -1 unless the base can count everything the statement holds. That needs three things:
// the made join lists give a count (not -1), the SET override text needs no destructor, and the
// change fields are empty. Otherwise the result is the base count plus the join lists' count; e.g.
// base 5 and lists 2 give 7, while a base of -1 stays -1.
int32_t TUpdateSqlStatement::CountedParts() const {
  // The join lists the analysis made hold their joins without owning them.
  const int32_t lists = MadePartsCounted({UpdateTables.IfMade(), JoinTables.IfMade()});
  const bool empty = lists >= 0 && SetClauseText.NeedsNoDestructor() && ChangeFieldsEmpty();
  const int32_t base = empty ? inherited::CountedParts() : -1;
  return base < 0 ? -1 : base + lists;
}

// UpdateTables is released through the batch and the SET override text is dropped before the base
// class releases its own parts.
void TUpdateSqlStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  ReleaseOwnedNode(UpdateTables, Batch);
  SetClauseText.Release();
  inherited::ReleaseOwnedInto(Batch);
}

// The root cast to the UPDATE node, or null when Root is missing or of another class; the keyword
// accessors below read token 0 (UPDATE) and token 1 (SET) of it, or tokens of its keyword lists.
TLz_UpdateStmt* TUpdateSqlStatement::UpdateRoot() const { return dynamic_cast<TLz_UpdateStmt*>(Root); }
TSourceToken* TUpdateSqlStatement::UpdateKeyword() const { return dmlshared::TokenAt(UpdateRoot(), 0); }
TSourceToken* TUpdateSqlStatement::SetKeyword() const { return dmlshared::TokenAt(UpdateRoot(), 1); }
TSourceToken* TUpdateSqlStatement::OrderKeyword() const {
  TLz_UpdateStmt* r = UpdateRoot();
  return r != nullptr ? OrderKeywordOf(r->OrderByPart) : nullptr;
}
TSourceToken* TUpdateSqlStatement::FromKeyword() const {
  TLz_UpdateStmt* r = UpdateRoot();
  return r != nullptr ? dmlshared::TokenAt(r->FromKeywords, 0) : nullptr;
}
TSourceToken* TUpdateSqlStatement::WhereKeyword() const {
  TLz_UpdateStmt* r = UpdateRoot();
  // Null when the statement has no WHERE condition, even if the node holds WHERE keywords, so line
  // breaks, alignment and LayoutWhere then get no WHERE keyword.
  return r != nullptr && r->WhereCond != nullptr ? WhereKeywordAt(r->WhereKeywords, 0) : nullptr;
}

// ---------------------------------------------------------------------------
// Analysis
// ---------------------------------------------------------------------------

void TUpdateSqlStatement::ResetModel() {
  // The target joins are cleared before the base reset, since they point into the tree of the last
  // analysis.
  UpdateTables.Clear();
  inherited::ResetModel();
}

int32_t TUpdateSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_UpdateStmt* node = UpdateRoot();
  // Node type and cast must agree: a root of another type, or one typed ntUpdateStmt that is no
  // TLz_UpdateStmt, gives -1 without any analysis.
  if (Root == nullptr || Root->Nodetype != ntUpdateStmt || node == nullptr) return -1;
  const int32_t result = dmlshared::Analyse(this, AParent, u"update", [&] {
    // The steps run inside dmlshared::Analyse in this order, so the target and FROM joins are
    // built before the OnTable callback, the SET list and the final folding of table aliases.
    TakeLeadingClauses(node->CteList, node->WithKeyword, node->WithSemicolon,
                       UpdateKeyword(), node->TopClause);
    if (node->UpdateTables != nullptr) {
      for (int i = 0; i < node->UpdateTables.Count(); ++i)
        if (TLzJoin* join = dmlshared::BuildJoinOfItem(this, AsNode(node->UpdateTables.At(i)), true))
          UpdateTables->Add(join);
      // A target list fills UpdateTables with one join per item; Table is then taken from Tables,
      // not UpdateTables, and stays as it was while Tables is empty.
      if (Tables->Count() > 0) Table = Tables->First();
    } else {
      Table = BuildTable(node->TargetTable);
    }
    // Each FROM item that yields a join goes to JoinTables; items for which BuildJoinOfItem
    // returns null are skipped.
    if (node->FromList != nullptr)
      for (TLzVisitedAbs* entry : node->FromList->Items)
        if (TLzJoin* join = dmlshared::BuildJoinOfItem(this, AsNode(entry), true)) JoinTables->Add(join);
    // OnTable fires once, for the single target or the first of Tables, and only after the FROM
    // joins are built.
    if (Table != nullptr && Extras().OnTable) Extras().OnTable(this, this, Table);
    // The DB2 isolation clause and INCLUDE columns (nil where not written).
    SetIsolationClause(AsNode(node->Db2Part1));
    SetIncludeColumns(AsNode(node->Db2Part2));
    BuildSetList(node);
    OutputClause = node->OutputClause;
    dmlshared::AnalyzeDialectClause(OutputClause, this);
    SetReturningClause(node->ReturningClause);
    dmlshared::TakeWhere(this, node->WhereCond, node->WhereKeywords);
    TakeOrderByAndLimit(node->OrderByPart, node->MysqlPart);
    SetOptionClause(node->OptionClause);
    dmlshared::FoldTableAliases(this);
  });
  // On failure the override texts are kept and the analysis result is passed on; on success they
  // are cleared, so each text getter falls back to the new model.
  if (result != 0) return result;
  IsParsed = true;
  SetClauseText.clear();
  TableText.clear();
  ReturningClauseText.clear();
  return 0;
}

// Each SET item that is an expression becomes a field (FieldType 2) kept by the analysis; any
// other item is skipped. The field gets its source node and separator and is shown to OnField
// before it is added to Fields, so the callback sees it before the list holds it.
void TUpdateSqlStatement::BuildSetList(TLz_UpdateStmt* Node) {
  if (Node->SetList == nullptr) return;
  for (TLzVisitedAbs* entry : Node->SetList->Items) {
    auto* expr = dynamic_cast<TLzCustomExpression*>(entry);
    if (expr == nullptr) continue;
    auto* field = KeepAnalysisPart(new TLzField());
    field->FieldType = 2;
    field->FieldExpr = expr;
    if (expr->oper == Expr_FuncCall) {
      auto* call = dynamic_cast<TLz_FuncCall*>(expr->lexpr.Peek());
      TLz_Attr* name = call != nullptr ? call->funcname : nullptr;
      // isfuncname is cleared for every call item, .WRITE or not, before the name is compared.
      if (name != nullptr) name->isfuncname = 0;
      // A call whose last name part is write in any case, e.g. col.WRITE(x, 0, 1), marks only the
      // column token before it as a field of the target and links it; the call itself is not
      // analysed as an expression.
      if (name != nullptr && SameWideText(name->GetLastName(), u"write")) {
        // column.WRITE(...): the column is a field of the target.
        if (TSourceToken* column = name->relname) {
          column->DBObjType = dotField;
          column->ClauseKind = ckUpdateWriteColumn;
          LinkColumnToTable(name, column, nullptr, false);
        }
      } else {
        expr->AnalyzeInStatement(this, ckUpdateSetFunction, true, nullptr);
      }
    } else {
      // A plain assignment is analysed like a select-list expression.
      expr->AnalyzeInStatement(this, ckSelectListExpression, true, nullptr);
    }
    field->SetSourceNode(expr);
    field->SeparatorToken = expr->SeparatorToken;
    if (Extras().OnField) Extras().OnField(this, this, field);
    Fields->Add(field);
  }
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

WideString TUpdateSqlStatement::GetTableText() {
  // Precedence: the client override text first, then the target joins, then the plain text of the
  // single table.
  if (!TableText.empty()) return TableText;
  if (UpdateTables.Count() > 0) return GetUpdateTablesText();
  return dmlshared::PlainOf(Table);
}

WideString TUpdateSqlStatement::GetSetClauseText() {
  if (!SetClauseText.empty()) return SetClauseText;
  // The fallback renders Fields in plain form, in the column-list style of the UPDATE format
  // options.
  return dmlshared::FieldListByStyle(Fields.get(), false, true, GlobalFmtOpt->Update_Columnlist_Style);
}

WideString TUpdateSqlStatement::GetUpdateTablesText() {
  WideString s;
  for (int i = 0; i < UpdateTables.Count(); ++i) {
    TLzJoin* j = UpdateTables->GetItems(i);
    // Between joins goes the join's own separator token text, or a comma when it has none.
    // LastLineLength is taken after the separator is appended, so a multi-line join is indented
    // from where it starts on that line.
    if (i > 0) s += j->SeparatorToken != nullptr ? j->SeparatorToken->GetAsText() : WideString(u",");
    s += IndentSubsequentLines(j->GetAsText(), LastLineLength(s));
  }
  return s;
}

WideString TUpdateSqlStatement::GetUpdateTablesPrettyText() {
  WideString s;
  for (int i = 0; i < UpdateTables.Count(); ++i) {
    TLzJoin* j = UpdateTables->GetItems(i);
    // Same as GetUpdateTablesText, with the pretty forms of the separator and of each join.
    if (i > 0) s += j->SeparatorToken != nullptr ? j->SeparatorToken->GetAsPrettyText() : WideString(u",");
    s += IndentSubsequentLines(j->GetAsPrettyText(), LastLineLength(s));
  }
  return s;
}

WideString TUpdateSqlStatement::GetSetClausePrettyText() {
  // Unlike GetSetClauseText, this ignores the override text and always renders Fields in pretty
  // form.
  return dmlshared::FieldListByStyle(Fields.get(), true, true, GlobalFmtOpt->Update_Columnlist_Style);
}

void TUpdateSqlStatement::BuildSqlDesc() {
  // SET follows on the same line. INCLUDE and the isolation clause are appended after a plain
  // CRLF. OUTPUT, FROM, WHERE, RETURNING, ORDER BY, LIMIT and OPTION start through
  // EnsureTrailingLineBreak.
  WideString s = u"update " + HintDesc(u"");
  // A blank after the TOP clause keeps its last word (PERCENT, ")") off the
  // table's name.
  if (TopClause != nullptr) s += u" " + TopClause->GetAsText() + u" ";
  if (WideString table = GetTableText(); dmlshared::Present(table)) s += table;
  if (WideString include = GetIncludeColumnsText(); dmlshared::Present(include)) s += WideString(CRLF) + include;
  s += u" set ";
  if (WideString set = GetSetClauseText(); dmlshared::Present(set)) s += set;
  if (OutputClause != nullptr) s = EnsureTrailingLineBreak(s) + OutputClause->GetAsText();
  // Where the dialect answers UpdateJoinsInTargetList, the FROM text is left out of the
  // description.
  if (!Asks(&TLzStatementDialect::UpdateJoinsInTargetList))
    if (WideString from = GetJoinTablesText(); dmlshared::Present(from)) s = EnsureTrailingLineBreak(s) + u"From " + from;
  if (WideString where = GetWhereClauseText(); dmlshared::Present(where)) s = EnsureTrailingLineBreak(s) + u"where " + where;
  if (WideString returning = GetReturningClauseText(); dmlshared::Present(returning))
    s = EnsureTrailingLineBreak(s) + returning;
  if (WideString isolation = GetIsolationText(); dmlshared::Present(isolation)) s += WideString(CRLF) + isolation;
  if (WideString order = GetOrderByText(); dmlshared::Present(order)) s = EnsureTrailingLineBreak(s) + u"Order by " + order;
  if (WideString limit = GetLimitText(); dmlshared::Present(limit)) s = EnsureTrailingLineBreak(s) + u"limit " + limit;
  if (WideString option = GetOptionClauseText(); dmlshared::Present(option)) s = EnsureTrailingLineBreak(s) + option;
  SqlDesc = dmlshared::WithEnds(this, s, false);
}

void TUpdateSqlStatement::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<updatestmt>");
  if (CTE != nullptr) w.Line(CTE);
  // The target is written as GetTableText picks it: the single table when there are no target
  // joins, else the joins; the FROM joins are wrapped in their element only when there are any.
  if (UpdateTables.Count() == 0)
    w.Put(Table);
  else
    w.Put(UpdateTables);
  w.Put(IncludeColumns());
  Fields->WriteXml(Out);
  if (JoinTables.Count() > 0) w.Str(u"<updatefromtables>").Put(JoinTables).Str(u"</updatefromtables>");
  TLz_UpdateStmt* node = UpdateRoot();
  WriteXmlFromWhere(node != nullptr ? node->WhereKeywords : nullptr, Out);
  w.Str(u"</updatestmt>");
}

// ---------------------------------------------------------------------------
// Walk and layout
// ---------------------------------------------------------------------------

bool TUpdateSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_UpdateStmt* node = UpdateRoot();
  // Only the parts of the tree are walked: a failed parse leaves none.
  if (node == nullptr) return true;
  // Children are passed in the order their clauses stand in the text; CTE, TOP and the clause
  // parts are passed even when null, and FROM is visited only when there are FROM joins.
  Fn(CTE);
  Fn(UpdateKeyword());
  Fn(TopClause);
  if (UpdateTables.Count() == 0) Fn(Table);
  else Fn(UpdateTables);
  Fn(IncludeColumns());
  Fn(SetKeyword());
  Fn(Fields.get());
  Fn(OutputClause);
  if (JoinTables.Count() > 0) {
    Fn(FromKeyword());
    Fn(JoinTables);
  }
  WalkFromWhere(Fn, node->WhereKeywords, node->OrderByPart);
  return true;
}

void TUpdateSqlStatement::ApplyLinebreaks() {
  if (UpdateRoot() == nullptr) return;
  BreakAfterWith();
  // One line break before each clause start that exists; FROM counts only with FROM joins and
  // ORDER only with an ORDER BY list, and null entries are skipped.
  TSourceToken* breaks[] = {dmlshared::StartOf(IncludeColumns()), SetKeyword(), dmlshared::StartOf(OutputClause),
                            JoinTables.Count() > 0 ? FromKeyword() : nullptr, WhereKeyword(),
                            dmlshared::StartOf(ReturningClause()), OrderByList() != nullptr ? OrderKeyword() : nullptr,
                            LimitKeyword(),
                            dmlshared::StartOf(OptionClause())};
  for (TSourceToken* t : breaks)
    if (t != nullptr) t->SetLinebreaksBefore(1);
}

void TUpdateSqlStatement::AlignKeywords() {
  if (UpdateRoot() == nullptr) return;
  // Keywords are padded after when the SELECT keyword alignment option is aloLeft; FROM is aligned
  // only when there are FROM joins.
  const bool padAfter = GlobalFmtOpt->Select_keywords_alignOption == aloLeft;
  for (TSourceToken* t : {UpdateKeyword(), SetKeyword(), JoinTables.Count() > 0 ? FromKeyword() : nullptr,
                          WhereKeyword()})
    if (t != nullptr) AlignClauseKeyword(t, 6, padAfter);
}

void TUpdateSqlStatement::LayoutChildren() {
  if (UpdateRoot() == nullptr) return;
  // Lays out a non-null child under this statement, aligned to the given keyword token in the
  // given context; null children are skipped.
  auto lay = [this](TLz_Node* Child, TSourceToken* Align, int Context) {
    if (Child != nullptr) Layout(Child, this, false, 0, 0, Align, Context);
  };
  lay(CTE, nullptr, 0);
  lay(TopClause, nullptr, 0);
  // The target aligns to UPDATE and the SET list to SET; WHERE goes through LayoutWhere.
  if (UpdateTables.Count() == 0) lay(Table, UpdateKeyword(), 0);
  else lay(UpdateTables, UpdateKeyword(), 0);
  lay(IncludeColumns(), nullptr, 0);
  lay(Fields.get(), SetKeyword(), 73);
  lay(OutputClause, nullptr, 0);
  if (JoinTables.Count() > 0) lay(JoinTables, FromKeyword(), 0);
  LayoutWhere(WhereKeyword());
  lay(ReturningClause(), nullptr, 0);
  lay(IsolationClause(), nullptr, 0);
  lay(OrderByList(), OrderKeyword(), 0);
  lay(LimitClause(), LimitKeyword(), 0);
  lay(OptionClause(), nullptr, 0);
}
