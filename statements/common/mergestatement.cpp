// MERGE statement: analysis of the grammar's MERGE node (the SQL Server shape),
// the statement text, the walk and the layout hooks.
#include "statements/common/mergestatement.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/texthelpers.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/dmlpp.h"
#include "statements/common/dmlshared.h"
#include "statements/common/printingscope.h"
#include "statements/lzexpression.h"
#include "statements/stmtclasses.h"


LZ_DEFINE_STATEMENT_CREATOR(TMergeSqlStatement)
LZ_DEFINE_STATEMENT_CLASS_PP(TMergeSqlStatement, ntNode, TMergeSqlStatementPP)

TMergeSqlStatement::TMergeSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = StatementClassType(TLzStmtClass::Merge);
  UpdateSetList.reset(TLzFieldList::Create(false));
  InsertColumnList.reset(TLzFieldList::Create(false));
  InsertValueList.reset(TLzFieldList::Create(false));
}

TMergeSqlStatement::~TMergeSqlStatement() = default;

TLz_MergeStmt* TMergeSqlStatement::MergeRoot() const { return dynamic_cast<TLz_MergeStmt*>(Root); }
TLz_List* TMergeSqlStatement::WhenClauses() const {
  TLz_MergeStmt* r = MergeRoot();
  return r != nullptr ? r->MssqlWhenClauses : nullptr;
}

void TMergeSqlStatement::ResetModel() {
  UpdateSetList->Clear();
  InsertColumnList->Clear();
  InsertValueList->Clear();
  Table = nullptr;
  TargetTable = nullptr;
  UsingTable = nullptr;
  UsingSubquery = nullptr;
  OptionClause = nullptr;
  inherited::ResetModel();
}

int32_t TMergeSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_MergeStmt* node = MergeRoot();
  if (Root == nullptr || Root->Nodetype != ntMergeStmt || node == nullptr) return -1;
  const int32_t result = dmlshared::Analyse(this, AParent, u"merge", [&] {
    MatchedFirst = node->MatchedFirst;
    TargetTable = BuildTable(node->TargetTable);
    Table = TargetTable;
    if (auto* on = dynamic_cast<TLzCustomExpression*>(node->OnCondition))
      on->AnalyzeInStatement(this, ckNone, true, nullptr);
    TopClause = dynamic_cast<TLzTopClause*>(node->TopClause);
    if (TopClause != nullptr) TopClause->Analyze(this);
    UsingTable = BuildTable(node->UsingTable);
    if (UsingTable == nullptr && node->UsingTable != nullptr && node->UsingTable->Nodetype == ntJoinExpr)
      BuildJoin(node->UsingTable, nullptr, false);
    if (TLz_List* whens = node->MssqlWhenClauses)
      for (TLzVisitedAbs* entry : whens->Items) dmlshared::AnalyzeDialectClause(AsNode(entry), this);
    OutputClause = node->OutputClause;
    dmlshared::AnalyzeDialectClause(OutputClause, this);
    OptionClause = node->OptionClause;
  });
  if (result != 0) return result;
  IsParsed = true;
  return 0;
}

namespace mergestatement_cpp {
// The WHEN clauses' texts, a line break between two of them.
WideString WhenBlock(TLz_List* Whens, bool Pretty) {
  WideString block;
  if (Whens == nullptr) return block;
  bool first = true;
  for (TLzVisitedAbs* entry : Whens->Items) {
    TLz_Node* when = AsNode(entry);
    if (when == nullptr) continue;
    if (!first) block = EnsureTrailingLineBreak(block);
    block += Pretty ? when->GetAsPrettyText() : when->GetAsText();
    first = false;
  }
  return block;
}
// The USING source's text: its table, or the source node itself.
WideString UsingText(TMergeSqlStatement* S, bool Pretty) {
  if (S->UsingTable != nullptr) return Pretty ? S->UsingTable->GetAsPrettyText() : S->UsingTable->GetAsText();
  TLz_MergeStmt* r = S->MergeRoot();
  TLz_Node* source = r != nullptr ? r->UsingTable : nullptr;
  return Pretty ? dmlshared::PrettyOf(source) : dmlshared::PlainOf(source);
}
}  // namespace mergestatement_cpp

void TMergeSqlStatement::BuildSqlDesc() {
  TLz_MergeStmt* r = MergeRoot();
  if (r == nullptr) {
    SqlDesc.clear();
    return;
  }
  WideString s = dmlshared::PrettyText(r->MergeKeyword);
  if (TopClause != nullptr) s += u" " + TopClause->GetAsText();
  if (r->IntoKeyword != nullptr) s += u" " + dmlshared::RawText(r->IntoKeyword);
  s += u" " + dmlshared::PlainOf(TargetTable);
  s = EnsureTrailingLineBreak(s) + dmlshared::RawText(r->UsingKeyword) + u" " + mergestatement_cpp::UsingText(this, false) + u" " +
      dmlshared::RawText(r->OnKeyword) + u" " + dmlshared::PlainOf(r->OnCondition);
  s = EnsureTrailingLineBreak(s) + mergestatement_cpp::WhenBlock(r->MssqlWhenClauses, false);
  if (OutputClause != nullptr) s = EnsureTrailingLineBreak(s) + OutputClause->GetAsText();
  if (OptionClause != nullptr) s = EnsureTrailingLineBreak(s) + OptionClause->GetAsText();
  if (TerminatorToken != nullptr) s += TerminatorToken->GetAsText();
  SqlDesc = s;
}

bool TMergeSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_MergeStmt* r = MergeRoot();
  if (r == nullptr) return inherited::ForEachChild(Fn);
  // Source order: MERGE, TOP, INTO, the target.
  Fn(r->MergeKeyword);
  Fn(TopClause);
  Fn(r->IntoKeyword);
  Fn(TargetTable);
  Fn(r->UsingKeyword);
  if (UsingTable != nullptr) Fn(UsingTable);
  else Fn(r->UsingTable);
  Fn(r->OnKeyword);
  Fn(r->OnCondition);
  if (r->MssqlWhenClauses != nullptr)
    for (TLzVisitedAbs* entry : r->MssqlWhenClauses->Items) Fn(AsNode(entry));
  Fn(OutputClause);
  Fn(OptionClause);
  Fn(TerminatorToken);
  return true;
}

void TMergeSqlStatement::ApplyLinebreaks() {
  TLz_MergeStmt* r = MergeRoot();
  if (r == nullptr) return;
  for (TSourceToken* t : {r->UsingKeyword, r->OnKeyword})
    if (t != nullptr) t->SetLinebreaksBefore(1);
}

void TMergeSqlStatement::LayoutChildren() {
  TLz_MergeStmt* r = MergeRoot();
  if (r == nullptr) return;
  if (TargetTable != nullptr) Layout(TargetTable, this, false, 0, 0, r->MergeKeyword, 0);
  if (UsingTable != nullptr) Layout(UsingTable, this, false, 0, 0, r->UsingKeyword, 0);
  else if (r->UsingTable != nullptr) Layout(r->UsingTable, this, false, 0, 0, r->UsingKeyword, 0);
  if (r->OnCondition != nullptr) Layout(r->OnCondition, this, false, 0, 0, r->OnKeyword, 0);
  if (r->MssqlWhenClauses != nullptr)
    for (TLzVisitedAbs* entry : r->MssqlWhenClauses->Items)
      if (TLz_Node* when = AsNode(entry)) Layout(when, this, true, 0, 0, nullptr, 0);
  if (OutputClause != nullptr) Layout(OutputClause, this, true, 0, 0, nullptr, 0);
  if (OptionClause != nullptr) Layout(OptionClause, this, true, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// Printer
// ---------------------------------------------------------------------------

namespace mergestatement_cpp {
// The SQL Server shape: the parts of the composed text, in source order; empty
// without the grammar's MERGE node.
WideString PrettyText(TMergeSqlStatement* s) {
  TLz_MergeStmt* r = s->MergeRoot();
  if (r == nullptr) return WideString();
  WideString R = dmlshared::PrettyText(r->MergeKeyword);
  if (s->TopClause != nullptr) R += u" " + s->TopClause->GetAsPrettyText();
  if (r->IntoKeyword != nullptr) R += u" " + dmlshared::PrettyText(r->IntoKeyword);
  R += u" " + dmlshared::PrettyOf(s->TargetTable);
  R = EnsureTrailingLineBreak(R) + dmlshared::PrettyText(r->UsingKeyword);
  R += u" " + IndentSubsequentLines(mergestatement_cpp::UsingText(s, true), LastLineLength(R) + 1);
  R = EnsureTrailingLineBreak(R) + dmlshared::PrettyText(r->OnKeyword);
  R += u" " + IndentSubsequentLines(dmlshared::PrettyOf(r->OnCondition), LastLineLength(R) + 1);
  R = EnsureTrailingLineBreak(R) + mergestatement_cpp::WhenBlock(r->MssqlWhenClauses, true);
  if (s->OutputClause != nullptr) R = EnsureTrailingLineBreak(R) + s->OutputClause->GetAsPrettyText();
  if (s->OptionClause != nullptr) R = EnsureTrailingLineBreak(R) + s->OptionClause->GetAsPrettyText();
  if (s->TerminatorToken != nullptr) R += s->TerminatorToken->GetAsPrettyText();
  return R;
}
}  // namespace mergestatement_cpp

void TMergeSqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMergeSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TMergeSqlStatement*>(Node());
  PrintParsed(s, Text, [s] { return mergestatement_cpp::PrettyText(s); });
}
