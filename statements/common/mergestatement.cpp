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
#include "statements/stmtdialect.h"

// The three field lists are created here, empty, and kept for the statement's whole life.
// BuildMatchedPair, the printers, the walk and the layout can therefore use them without a null
// test, and ResetModel only empties them.
TMergeSqlStatement::TMergeSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  UpdateSetList.reset(TLzFieldList::Create(false));
  InsertColumnList.reset(TLzFieldList::Create(false));
  InsertValueList.reset(TLzFieldList::Create(false));
}

TMergeSqlStatement::~TMergeSqlStatement() = default;

// Nil when Root is missing or is not a TLz_MergeStmt. Every method below starts from this and
// treats nil as a statement with nothing to read.
TLz_MergeStmt* TMergeSqlStatement::MergeRoot() const { return dynamic_cast<TLz_MergeStmt*>(Root); }
// The dialect, not the tree, decides between the list shape (WHEN clauses, ELSE, OUTPUT, OPTION)
// and the matched/not-matched pair shape. Parsing, the description, the walk, the layout and the
// printer all branch on this answer.
bool TMergeSqlStatement::WhenClauseList() const { return Asks(&TLzStatementDialect::MergeTakesWhenClauseList); }

namespace mergestatement_cpp {
// A WHEN part's holder when the statement has that part (its WHEN token is
// set), else nil; its clause node (UPDATE SET or INSERT ... VALUES).
TLz_DummyNode* PresentPart(TLz_DummyNode* Holder) {
  // A holder whose Item1 is nil is treated exactly like a nil holder.
  return Holder != nullptr && Holder->Item1 != nullptr ? Holder : nullptr;
}
TLz_DummyNode* ClauseOf(TLz_DummyNode* Part) {
  // Node1 of a WHEN holder carries its clause. The result is nil when the part is nil or Node1 is
  // not a dummy node.
  return Part != nullptr ? dynamic_cast<TLz_DummyNode*>(Part->Node1) : nullptr;
}
TSourceToken* Tok(TLzVisitedAbs* Item) { return AsSourceToken(Item); }
}  // namespace mergestatement_cpp
using namespace mergestatement_cpp;

// Under the list shape both pair accessors give nil, so the pair branches of ApplyLinebreaks and
// BuildMatchedPair do nothing there.
TLz_DummyNode* TMergeSqlStatement::MatchedPart() const {
  TLz_MergeStmt* r = MergeRoot();
  return r != nullptr && !WhenClauseList() ? PresentPart(r->WhenMatched) : nullptr;
}
TLz_DummyNode* TMergeSqlStatement::NotMatchedPart() const {
  TLz_MergeStmt* r = MergeRoot();
  return r != nullptr && !WhenClauseList() ? PresentPart(r->WhenNotMatched) : nullptr;
}

// The SQL Server list is used when present. Otherwise the DB2 list is used, which may be nil as
// well.
TLz_List* TMergeSqlStatement::WhenClauses() const {
  TLz_MergeStmt* r = MergeRoot();
  if (r == nullptr) return nullptr;
  return r->MssqlWhenClauses != nullptr ? r->MssqlWhenClauses : r->Db2WhenClauses;
}

// The tree pointers are dropped before the base reset, so nothing keeps referring to nodes of an
// earlier analysis. The lists are emptied, not freed, because the statement owns and reuses them.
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
  // Returns -1 without analysing when the root is nil, has another node type, or is not a
  // TLz_MergeStmt.
  if (Root == nullptr || Root->Nodetype != ntMergeStmt || node == nullptr) return -1;
  // The lambda runs inside dmlshared::Analyse. A nonzero result is returned unchanged, and
  // IsParsed is then left as it was.
  const int32_t result = dmlshared::Analyse(this, AParent, u"merge", [&] {
    MatchedFirst = node->MatchedFirst;
    TargetTable = BuildTable(node->TargetTable);
    // After analysis, Table and TargetTable name the same table.
    Table = TargetTable;
    if (auto* on = dynamic_cast<TLzCustomExpression*>(node->OnCondition))
      on->AnalyzeInStatement(this, ckNone, true, nullptr);
    TopClause = dynamic_cast<TLzTopClause*>(node->TopClause);
    if (TopClause != nullptr) TopClause->Analyze(this);
    UsingTable = BuildTable(node->UsingTable);
    // When the source is a join, BuildTable gives nil here and the join is built instead.
    // UsingTable stays nil, so UsingText, the walk and the layout fall back to node->UsingTable
    // itself.
    if (UsingTable == nullptr && node->UsingTable != nullptr && node->UsingTable->Nodetype == ntJoinExpr)
      BuildJoin(node->UsingTable, nullptr, false);
    // Only the pair shape fills the three field lists. The WHEN list entries, when the tree has
    // any, are analysed in either shape.
    if (!WhenClauseList()) BuildMatchedPair(node);
    if (TLz_List* whens = WhenClauses())
      for (TLzVisitedAbs* entry : whens->Items) dmlshared::AnalyzeDialectClause(AsNode(entry), this);
    OutputClause = node->OutputClause;
    dmlshared::AnalyzeDialectClause(OutputClause, this);
    OptionClause = node->OptionClause;
  });
  if (result != 0) return result;
  // IsParsed is set only on this successful path.
  IsParsed = true;
  return 0;
}

void TMergeSqlStatement::BuildMatchedPair(TLz_MergeStmt* Node) {
  // The source query; a source name is not made a table.
  if (Node->UsingQuery != nullptr) UsingSubquery = BuildChildSelect(Node->UsingQuery, ckNone, nullptr);
  // Each node entry of Items adds one field; entries that are not nodes are skipped, and a nil
  // list adds nothing. Fields are appended, and ResetModel is what empties the lists between
  // analyses.
  auto fields = [this](TLz_List* Items, TLzFieldList* Target) {
    if (Items == nullptr) return;
    for (TLzVisitedAbs* entry : Items->Items)
      if (TLz_Node* item = AsNode(entry)) Target->Add(dmlshared::ItemField(this, item));
  };
  // The UPDATE SET assignments come from List1 of the matched clause. The not-matched clause gives
  // its columns in List1 and its values in List2.
  if (TLz_DummyNode* update = ClauseOf(MatchedPart())) fields(update->List1, UpdateSetList.get());
  if (TLz_DummyNode* insert = ClauseOf(NotMatchedPart())) {
    fields(insert->List1, InsertColumnList.get());
    fields(insert->List2(), InsertValueList.get());
  }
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
    // The break is added only between two entries, so the block neither starts nor ends with one.
    // Non-node entries are skipped without leaving a blank line.
    if (!first) EnsureTrailingLineBreakInPlace(block);
    block += Pretty ? when->GetAsPrettyText() : when->GetAsText();
    first = false;
  }
  return block;
}
// The words of a closing holder (ELSE IGNORE), blank-separated; empty for nil.
WideString HolderWords(TLz_Node* Holder, bool Pretty) {
  WideString s;
  auto* h = dynamic_cast<TLz_DummyNode*>(Holder);
  if (h == nullptr) return s;
  // Items 1 to 8 are read in order, and nil or non-token items are skipped. For example, tokens in
  // Item1 and Item2 and nothing else give "<Item1> <Item2>" with a single blank between them.
  for (int n = 1; n <= 8; ++n)
    if (TSourceToken* t = Tok(h->Item(n))) {
      if (!s.empty()) s += u" ";
      s += Pretty ? dmlshared::PrettyText(t) : dmlshared::RawText(t);
    }
  return s;
}
// The USING source's text: its table, or the source node itself.
WideString UsingText(TMergeSqlStatement* S, bool Pretty) {
  // A built table is printed as a table. Any other source, such as a join, is printed from the
  // grammar node.
  if (S->UsingTable != nullptr) return Pretty ? S->UsingTable->GetAsPrettyText() : S->UsingTable->GetAsText();
  TLz_MergeStmt* r = S->MergeRoot();
  TLz_Node* source = r != nullptr ? r->UsingTable : nullptr;
  return Pretty ? dmlshared::PrettyOf(source) : dmlshared::PlainOf(source);
}
}  // namespace mergestatement_cpp

void TMergeSqlStatement::BuildSqlDesc() {
  TLz_MergeStmt* r = MergeRoot();
  // Without a MERGE root the description is emptied.
  if (r == nullptr) {
    SqlDesc.clear();
    return;
  }
  WideString s = dmlshared::PrettyText(r->MergeKeyword);
  // The pair shape's description is its plain composed text.
  if (!WhenClauseList()) {
    SqlDesc = MatchedPairText(false);
    return;
  }
  if (TopClause != nullptr) s += u" " + TopClause->GetAsText();
  if (r->IntoKeyword != nullptr) s += u" " + dmlshared::RawText(r->IntoKeyword);
  s += u" " + dmlshared::PlainOf(TargetTable);
  // USING, its source, ON and the condition share one line under the MERGE line. Every later part
  // starts on a line of its own, and the terminator is appended to the last line with no break.
  s = EnsureTrailingLineBreak(s) + dmlshared::RawText(r->UsingKeyword) + u" " + mergestatement_cpp::UsingText(this, false) + u" " +
      dmlshared::RawText(r->OnKeyword) + u" " + dmlshared::PlainOf(r->OnCondition);
  s = EnsureTrailingLineBreak(s) + mergestatement_cpp::WhenBlock(WhenClauses(), false);
  if (r->ElseNode != nullptr) s = EnsureTrailingLineBreak(s) + mergestatement_cpp::HolderWords(r->ElseNode, false);
  if (OutputClause != nullptr) s = EnsureTrailingLineBreak(s) + OutputClause->GetAsText();
  if (OptionClause != nullptr) s = EnsureTrailingLineBreak(s) + OptionClause->GetAsText();
  if (TerminatorToken != nullptr) s += TerminatorToken->GetAsText();
  SqlDesc = s;
}

WideString TMergeSqlStatement::MatchedPairText(bool Pretty) {
  TLz_MergeStmt* r = MergeRoot();
  // Tokens: the MERGE keyword and every token of the pretty text by its pretty
  // text, the others of the plain text as written.
  auto tok = [Pretty](TSourceToken* t) { return Pretty ? dmlshared::PrettyText(t) : dmlshared::RawText(t); };
  auto node = [Pretty](TLz_Node* n) { return Pretty ? dmlshared::PrettyOf(n) : dmlshared::PlainOf(n); };
  auto append = [](WideString& s, const WideString& x) { s += u" " + x; };
  // Continuation lines of X under its first character (pretty text only).
  auto appendIndented = [&](WideString& s, const WideString& x) {
    // The indent is one past the last line's length, which counts the blank this append adds. If s
    // ends in the line "USING" (5 characters), the query's later lines get 6 columns and stand
    // under its first character.
    s += u" " + (Pretty ? IndentSubsequentLines(x, LastLineLength(s) + 1) : x);
  };
  WideString s = dmlshared::PrettyText(r->MergeKeyword);
  if (r->IntoKeyword != nullptr) append(s, tok(r->IntoKeyword));
  append(s, node(TargetTable));
  s = EnsureTrailingLineBreak(s) + tok(r->UsingKeyword);
  if (r->SourceTableName != nullptr) append(s, node(r->SourceTableName));
  if (UsingSubquery != nullptr) appendIndented(s, node(UsingSubquery));
  // The alias as the table's alias clause prints (no blanks of the source around it).
  if (r->SourceAlias != nullptr) append(s, Pretty ? node(r->SourceAlias) : TrimTrailingWhitespace(node(r->SourceAlias)));
  // The pretty text puts ON on its own line; the plain text keeps it on the USING line.
  if (Pretty) s = EnsureTrailingLineBreak(s) + tok(r->OnKeyword);
  else append(s, tok(r->OnKeyword));
  append(s, node(r->OnCondition));
  auto matched = [&] {
    TLz_DummyNode* part = MatchedPart();
    TLz_DummyNode* update = ClauseOf(part);
    if (update == nullptr) return;
    // Each part starts on a new line with its WHEN token. The part's next two tokens and the
    // clause's first two then follow, one blank apart, before the SET list.
    s = EnsureTrailingLineBreak(s) + tok(Tok(part->Item1));
    for (TLzVisitedAbs* t : {part->Item2(), part->Item3(), update->Item1, update->Item2()}) append(s, tok(Tok(t)));
    appendIndented(s, node(UpdateSetList.get()));
  };
  auto notMatched = [&] {
    TLz_DummyNode* part = NotMatchedPart();
    TLz_DummyNode* insert = ClauseOf(part);
    if (insert == nullptr) return;
    s = EnsureTrailingLineBreak(s) + tok(Tok(part->Item1));
    for (TLzVisitedAbs* t : {part->Item2(), part->Item3(), part->Item4()}) append(s, tok(Tok(t)));
    // Plain form: every token and both lists go on the WHEN line, one blank apart.
    if (!Pretty) {
      for (TLzVisitedAbs* t : {insert->Item1, insert->Item2()}) append(s, tok(Tok(t)));
      append(s, node(InsertColumnList.get()));
      for (TLzVisitedAbs* t : {insert->Item3(), insert->Item4(), insert->Item5()}) append(s, tok(Tok(t)));
      append(s, node(InsertValueList.get()));
      append(s, tok(Tok(insert->Item6())));
      return;
    }
    // INSERT ( columns ) on the WHEN line, VALUES ( values ) under INSERT.
    const int column = LastLineLength(s);
    append(s, tok(Tok(insert->Item1)));
    append(s, tok(Tok(insert->Item2())));
    // The column list follows its opening token with no blank. Its later lines stand at the
    // current line length, and the closing token follows directly.
    s += IndentSubsequentLines(node(InsertColumnList.get()), LastLineLength(s)) + tok(Tok(insert->Item3()));
    s = EnsureTrailingLineBreak(s) + WideString(static_cast<size_t>(column + 1), u' ') +
        IndentSubsequentLines(tok(Tok(insert->Item4())), column + 1);
    append(s, tok(Tok(insert->Item5())));
    s += IndentSubsequentLines(node(InsertValueList.get()), LastLineLength(s)) + tok(Tok(insert->Item6()));
  };
  // MatchedFirst, copied from the tree during analysis, keeps the two parts in source order.
  if (MatchedFirst) {
    matched();
    notMatched();
  } else {
    notMatched();
    matched();
  }
  if (TerminatorToken != nullptr) s += tok(TerminatorToken);
  return s;
}

bool TMergeSqlStatement::ForEachChild(TLzChildFn Fn) {
  TLz_MergeStmt* r = MergeRoot();
  // Only the parts of the tree are walked: a failed parse leaves none.
  if (r == nullptr) return true;
  // Pair shape: Fn receives the pieces in the order MatchedPairText prints them. Fn is also called
  // for nil pieces, such as a missing INTO.
  if (!WhenClauseList()) {
    Fn(r->MergeKeyword);
    Fn(r->IntoKeyword);
    Fn(TargetTable);
    Fn(r->UsingKeyword);
    Fn(r->SourceTableName);
    Fn(UsingSubquery);
    Fn(r->SourceAlias);
    Fn(r->OnKeyword);
    Fn(r->OnCondition);
    auto matched = [&] {
      TLz_DummyNode* part = MatchedPart();
      TLz_DummyNode* update = ClauseOf(part);
      if (update == nullptr) return;
      for (TLzVisitedAbs* t : {part->Item1, part->Item2(), part->Item3(), update->Item1, update->Item2()}) Fn(Tok(t));
      Fn(UpdateSetList.get());
    };
    auto notMatched = [&] {
      TLz_DummyNode* part = NotMatchedPart();
      TLz_DummyNode* insert = ClauseOf(part);
      if (insert == nullptr) return;
      for (TLzVisitedAbs* t : {part->Item1, part->Item2(), part->Item3(), part->Item4(), insert->Item1, insert->Item2()})
        Fn(Tok(t));
      Fn(InsertColumnList.get());
      for (TLzVisitedAbs* t : {insert->Item3(), insert->Item4(), insert->Item5()}) Fn(Tok(t));
      Fn(InsertValueList.get());
      Fn(Tok(insert->Item6()));
    };
    if (MatchedFirst) {
      matched();
      notMatched();
    } else {
      notMatched();
      matched();
    }
    Fn(TerminatorToken);
    return true;
  }
  // Source order: MERGE, TOP, INTO, the target.
  Fn(r->MergeKeyword);
  Fn(TopClause);
  Fn(r->IntoKeyword);
  Fn(TargetTable);
  Fn(r->UsingKeyword);
  // The source is visited once: as the built table when there is one, else as the grammar node.
  if (UsingTable != nullptr) Fn(UsingTable);
  else Fn(r->UsingTable);
  Fn(r->OnKeyword);
  Fn(r->OnCondition);
  if (TLz_List* whens = WhenClauses())
    for (TLzVisitedAbs* entry : whens->Items) Fn(AsNode(entry));
  // Only the ELSE holder's first two tokens are visited.
  if (auto* other = dynamic_cast<TLz_DummyNode*>(r->ElseNode)) {
    Fn(Tok(other->Item1));
    Fn(Tok(other->Item2()));
  }
  Fn(OutputClause);
  Fn(OptionClause);
  Fn(TerminatorToken);
  return true;
}

void TMergeSqlStatement::ApplyLinebreaks() {
  TLz_MergeStmt* r = MergeRoot();
  if (r == nullptr) return;
  // USING and ON each get a line break, with their spacing left as it was.
  for (TSourceToken* t : {r->UsingKeyword, r->OnKeyword})
    if (t != nullptr) t->SetLinebreaksBefore(1);
  const int indent = GlobalFmtOpt->GetIndentLen();
  // A negative Spaces forces only the break and keeps the token's own spacing. Non-token and nil
  // items are ignored.
  auto breakBefore = [](TLzVisitedAbs* Item, int Spaces) {
    if (TSourceToken* t = Tok(Item)) {
      t->SetLinebreaksBefore(1);
      if (Spaces >= 0) t->SetSpacesBefore(Spaces);
    }
  };
  if (auto* other = dynamic_cast<TLz_DummyNode*>(r->ElseNode)) breakBefore(other->Item1, -1);
  if (TLz_DummyNode* part = MatchedPart()) {
    breakBefore(part->Item1, -1);
    // UPDATE, INSERT and the insert clause's Item4, which the pretty text prints as the VALUES
    // line, start new lines one indent unit in. The WHEN tokens themselves keep their spacing.
    if (TLz_DummyNode* update = ClauseOf(part)) breakBefore(update->Item1, indent);
  }
  if (TLz_DummyNode* part = NotMatchedPart()) {
    breakBefore(part->Item1, -1);
    if (TLz_DummyNode* insert = ClauseOf(part)) {
      breakBefore(insert->Item1, indent);
      breakBefore(insert->Item4(), indent);
    }
  }
}

void TMergeSqlStatement::LayoutChildren() {
  TLz_MergeStmt* r = MergeRoot();
  if (r == nullptr) return;
  // Each child is laid out anchored on the keyword token before it: the target on MERGE, the
  // source on USING, the condition on ON.
  if (TargetTable != nullptr) Layout(TargetTable, this, false, 0, 0, r->MergeKeyword, 0);
  if (!WhenClauseList()) {
    if (UsingSubquery != nullptr) Layout(UsingSubquery, this, false, 0, 0, r->UsingKeyword, 0);
    if (TLz_DummyNode* update = ClauseOf(MatchedPart()))
      Layout(UpdateSetList.get(), this, false, 0, 0, Tok(update->Item1), 0);
    if (TLz_DummyNode* insert = ClauseOf(NotMatchedPart())) {
      Layout(InsertColumnList.get(), this, false, 0, 0, Tok(insert->Item1), 0);
      // Both insert lists are anchored on the insert clause's first token.
      Layout(InsertValueList.get(), this, false, 0, 0, Tok(insert->Item1), 0);
    }
    return;
  }
  // A built USING table is laid out in place of the grammar node; a join source is laid out as the
  // node.
  if (UsingTable != nullptr) Layout(UsingTable, this, false, 0, 0, r->UsingKeyword, 0);
  else if (r->UsingTable != nullptr) Layout(r->UsingTable, this, false, 0, 0, r->UsingKeyword, 0);
  if (r->OnCondition != nullptr) Layout(r->OnCondition, this, false, 0, 0, r->OnKeyword, 0);
  if (TLz_List* whens = WhenClauses())
    for (TLzVisitedAbs* entry : whens->Items)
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
  // Without a MERGE root the pretty text is empty.
  if (r == nullptr) return WideString();
  WideString R = dmlshared::PrettyText(r->MergeKeyword);
  if (s->TopClause != nullptr) R += u" " + s->TopClause->GetAsPrettyText();
  if (r->IntoKeyword != nullptr) R += u" " + dmlshared::PrettyText(r->IntoKeyword);
  R += u" " + dmlshared::PrettyOf(s->TargetTable);
  R = EnsureTrailingLineBreak(R) + dmlshared::PrettyText(r->UsingKeyword);
  // The source's later lines stand under its first character; the +1 counts the blank added before
  // it. The same is done for the ON condition below.
  R += u" " + IndentSubsequentLines(mergestatement_cpp::UsingText(s, true), LastLineLength(R) + 1);
  R = EnsureTrailingLineBreak(R) + dmlshared::PrettyText(r->OnKeyword);
  R += u" " + IndentSubsequentLines(dmlshared::PrettyOf(r->OnCondition), LastLineLength(R) + 1);
  // The WHEN clauses start on a new line, one clause per line in their pretty text.
  R = EnsureTrailingLineBreak(R) + mergestatement_cpp::WhenBlock(s->WhenClauses(), true);
  if (r->ElseNode != nullptr) R = EnsureTrailingLineBreak(R) + mergestatement_cpp::HolderWords(r->ElseNode, true);
  if (s->OutputClause != nullptr) R = EnsureTrailingLineBreak(R) + s->OutputClause->GetAsPrettyText();
  if (s->OptionClause != nullptr) R = EnsureTrailingLineBreak(R) + s->OptionClause->GetAsPrettyText();
  if (s->TerminatorToken != nullptr) R += s->TerminatorToken->GetAsPrettyText();
  return R;
}
}  // namespace mergestatement_cpp

void TMergeSqlStatementPP::GetPrettyText(WideString& Text) {
  // Returns without composing when CheckOwnerClass rejects the node.
  if (!CheckOwnerClass(TMergeSqlStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TMergeSqlStatement*>(Node());
  PrintParsed(s, Text, [s] {
    // The shape is chosen at print time by the dialect, just as in BuildSqlDesc.
    return s->WhenClauseList() ? mergestatement_cpp::PrettyText(s) : s->MatchedPairText(true);
  });
}
