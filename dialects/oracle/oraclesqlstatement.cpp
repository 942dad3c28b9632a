/*
 * Reads the parse nodes of five Oracle-only statements into their statement models, and composes
 * each statement's text from the same node. ReadRoot takes the Root node, marks or analyses its
 * names (for the materialized view, builds the query as a select statement) and fills the model
 * fields. For each statement, BuildSqlDesc and GetAsPrettyText share one composer, and a TParts
 * flag picks either the source spelling or the pretty text. ForEachChild walks the same parts in
 * source order, and ApplyLinebreaks and LayoutChildren place line breaks where the composed text
 * puts them. The sequence, materialized view and log composers catch standard exceptions and keep
 * the text built so far.
 */
#include "dialects/oracle/oraclesqlstatement.h"

#include <exception>

#include "core/clausekinds.h"
#include "core/lzfmtopt.h"
#include "core/texthelpers.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "nodes/nameparts.h"
#include "statements/selectstmt.h"


namespace oraclesqlstatement_cpp {

// The texts of the statements' parts: the source spelling (SqlDesc) or the
// pretty text (the case options, the comments beside a token).
struct TParts {
  // True takes each part's GetAsPrettyText and false its GetAsText, so one composer serves both
  // SqlDesc and the pretty text.
  bool Pretty;
  WideString Of(TSourceToken* Token) const {
    // A nil token gives empty text, so composers can join optional words without checking each one
    // first.
    if (Token == nullptr) return WideString();
    return Pretty ? Token->GetAsPrettyText() : Token->GetAsText();
  }
  WideString Of(TLz_Node* Node) const {
    if (Node == nullptr) return WideString();
    return Pretty ? Node->GetAsPrettyText() : Node->GetAsText();
  }
  // Text, then a blank and the part when it is set.
  void Add(WideString& Text, TSourceToken* Token) const {
    // A nil part adds nothing, not even the blank, so absent optional words leave no double
    // spaces: CREATE, a nil OrToken, then SYNONYM gives "CREATE SYNONYM".
    if (Token != nullptr) Text += u" " + Of(Token);
  }
  void Add(WideString& Text, TLz_Node* Node) const {
    if (Node != nullptr) Text += u" " + Of(Node);
  }
};

// Gives nil for a nil name, so callers can skip marking a token with a single test.
TSourceToken* NameToken(TLz_Attr* Name) { return Name != nullptr ? Name->GetNameToken() : nullptr; }

}  // namespace oraclesqlstatement_cpp

using namespace oraclesqlstatement_cpp;

// ---------------------------------------------------------------------------
// COMMENT ON
// ---------------------------------------------------------------------------

TOracleCommentOnSqlStmt::TOracleCommentOnSqlStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

// Returns -1 when the root is not a COMMENT ON node and 0 otherwise. Comment is always the
// literal's source spelling, whatever the case options. Only table, column and materialized view
// names are analysed and stored; the operator, indextype and mining model forms leave ObjectName
// untouched.
int32_t TOracleCommentOnSqlStmt::ReadRoot() {
  auto* n = RootAs<_TOracleCommentOnSqlStmt>();
  if (n == nullptr) return -1;
  Comment = n->TextToken != nullptr ? n->TextToken->GetAsText() : WideString();
  ObjectKind = n->ObjectKind;
  // Each branch overwrites ObjectName, so if several names were set the last one analysed would
  // win.
  if (n->TableName != nullptr) {
    n->TableName->Analyze(this, this, ckTableOperand);
    ObjectName = n->TableName;
  }
  if (n->ColumnName != nullptr) {
    n->ColumnName->Analyze(this, this, ckCommentOnColumn);
    ObjectName = n->ColumnName;
  }
  if (n->MViewName != nullptr) {
    n->MViewName->Analyze(this, this, ckCommentOnMaterializedView);
    ObjectName = n->MViewName;
  }
  return 0;
}

namespace oraclesqlstatement_cpp {

// One line: COMMENT ON, the words and name of the first form whose keyword token is set in this
// chain, then IS and the literal. For example, the table form with name t gives "COMMENT ON TABLE
// t IS 'x'".
WideString CommentText(_TOracleCommentOnSqlStmt* N, const TParts& P) {
  if (N == nullptr) return WideString();
  WideString s = P.Of(N->CommentToken);
  P.Add(s, N->OnToken);
  // The form is chosen by its keyword token, not by ObjectKind.
  if (N->TableToken != nullptr) {
    P.Add(s, N->TableToken);
    P.Add(s, N->TableName);
  } else if (N->ColumnToken != nullptr) {
    P.Add(s, N->ColumnToken);
    P.Add(s, N->ColumnName);
  } else if (N->OperatorToken != nullptr) {
    P.Add(s, N->OperatorToken);
    P.Add(s, N->OperatorName);
  } else if (N->IndextypeToken != nullptr) {
    P.Add(s, N->IndextypeToken);
    P.Add(s, N->IndextypeName);
  } else if (N->MaterializedToken != nullptr) {
    P.Add(s, N->MaterializedToken);
    P.Add(s, N->ViewToken);
    P.Add(s, N->MViewName);
  } else if (N->MiningToken != nullptr) {
    P.Add(s, N->MiningToken);
    P.Add(s, N->ModelToken);
    P.Add(s, N->MiningModelName);
  }
  P.Add(s, N->IsToken);
  P.Add(s, N->TextToken);
  return s;
}

}  // namespace oraclesqlstatement_cpp

void TOracleCommentOnSqlStmt::BuildSqlDesc() { SqlDesc = CommentText(RootAs<_TOracleCommentOnSqlStmt>(), TParts{false}); }

WideString TOracleCommentOnSqlStmt::GetAsPrettyText() { return CommentText(RootAs<_TOracleCommentOnSqlStmt>(), TParts{true}); }

bool TOracleCommentOnSqlStmt::ForEachChild(TLzChildFn Fn) {
  // Returns true even without a root, so a walk over many statements does not stop here.
  if (auto* n = RootAs<_TOracleCommentOnSqlStmt>()) n->ForEachChild(Fn);
  return true;
}

// ---------------------------------------------------------------------------
// CREATE SEQUENCE
// ---------------------------------------------------------------------------

TOracleCreateSequenceStmt::TOracleCreateSequenceStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

int32_t TOracleCreateSequenceStmt::ReadRoot() {
  auto* n = RootAs<_TOracleCreateSequenceStmt>();
  if (n == nullptr) return -1;
  // The name's token is marked as a sequence object; the step is skipped when the name or its
  // token is nil.
  if (TSourceToken* name = NameToken(n->SequenceName)) name->DBObjType = dotSequence;
  SequenceName = n->SequenceName;
  // This is the node's own list, not a copy, so it lives only as long as the node.
  SequenceOptions = n->Options;
  return 0;
}

namespace oraclesqlstatement_cpp {

// CREATE SEQUENCE name, then the options one a line, indented by IndentLen.
WideString SequenceText(_TOracleCreateSequenceStmt* N, const TParts& P) {
  if (N == nullptr) return WideString();
  WideString s;
  try {
    s = P.Of(N->CreateToken);
    P.Add(s, N->SequenceToken);
    P.Add(s, N->SequenceName);
    // Without options the text is just the header line, with no trailing line break.
    if (N->Options == nullptr || N->Options->Items.empty()) return s;
    WideString options;
    for (TLzVisitedAbs* item : N->Options->Items) {
      // Items that are not holder nodes are skipped here, in ForEachChild and in ApplyLinebreaks
      // alike, so the text, the walk and the line breaks stay in step.
      auto* option = dynamic_cast<TLz_DummyNode*>(AsNode(item));
      if (option == nullptr) continue;
      EnsureTrailingLineBreakInPlace(options);
      // First word, then BY or WITH, then the value, each added only when set; for example
      // "INCREMENT BY 5".
      options += P.Of(AsSourceToken(option->Item1));
      P.Add(options, AsSourceToken(option->Item2()));
      P.Add(options, option->Node1);
    }
    // With an indent length of 2 and options START WITH 1 and INCREMENT BY 5, the text becomes the
    // header, then "  START WITH 1" and "  INCREMENT BY 5" on lines of their own. The first option
    // line gets its spaces here, and IndentSubsequentLines indents the rest.
    const int indent = GlobalFmtOpt->GetIndentLen();
    EnsureTrailingLineBreakInPlace(s);
    s += WideString(static_cast<size_t>(indent), u' ') + IndentSubsequentLines(options, indent);
  } catch (const std::exception&) {
    // What was composed before the fault stays.
  }
  return s;
}

}  // namespace oraclesqlstatement_cpp

// SqlDesc keeps the source spelling, so the words keep the case they were written in.
void TOracleCreateSequenceStmt::BuildSqlDesc() { SqlDesc = SequenceText(RootAs<_TOracleCreateSequenceStmt>(), TParts{false}); }

WideString TOracleCreateSequenceStmt::GetAsPrettyText() { return SequenceText(RootAs<_TOracleCreateSequenceStmt>(), TParts{true}); }

// An explicit walk in the composer's order: the three header parts, then for each holder its
// Item1, Item2 and Node1.
bool TOracleCreateSequenceStmt::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TOracleCreateSequenceStmt>();
  if (n == nullptr) return true;
  Fn(n->CreateToken);
  Fn(n->SequenceToken);
  Fn(n->SequenceName);
  if (n->Options != nullptr)
    for (TLzVisitedAbs* item : n->Options->Items)
      if (auto* option = dynamic_cast<TLz_DummyNode*>(AsNode(item))) {
        Fn(option->Item1);
        Fn(option->Item2());
        Fn(option->Node1);
      }
  return true;
}

// Each option's first word gets one line break and indent spaces, matching SequenceText's layout;
// an option whose first word is nil is left as it is.
void TOracleCreateSequenceStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TOracleCreateSequenceStmt>();
  if (n == nullptr || n->Options == nullptr) return;
  const int indent = GlobalFmtOpt->GetIndentLen();
  for (TLzVisitedAbs* item : n->Options->Items)
    if (auto* option = dynamic_cast<TLz_DummyNode*>(AsNode(item)))
      if (TSourceToken* word = AsSourceToken(option->Item1)) {
        word->SetLinebreaksBefore(1);
        word->SetSpacesBefore(indent);
      }
}

// ---------------------------------------------------------------------------
// CREATE SYNONYM
// ---------------------------------------------------------------------------

TOracleCreateSynonymStmt::TOracleCreateSynonymStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

// IsPublic is true exactly when a PUBLIC token was parsed.
int32_t TOracleCreateSynonymStmt::ReadRoot() {
  auto* n = RootAs<_TOracleCreateSynonymStmt>();
  if (n == nullptr) return -1;
  if (TSourceToken* name = NameToken(n->SynonymName)) name->DBObjType = dotSynonym;
  SynonymName = n->SynonymName;
  ObjectName = n->ObjectName;
  IsPublic = n->PublicToken != nullptr;
  return 0;
}

void TOracleCreateSynonymStmt::BuildSqlDesc() {
  auto* n = RootAs<_TOracleCreateSynonymStmt>();
  // A missing root clears SqlDesc, so no stale text is left behind.
  if (n == nullptr) {
    SqlDesc.clear();
    return;
  }
  const TParts p{false};
  WideString s = p.Of(n->CreateToken);
  // REPLACE is added only together with OR.
  if (n->OrToken != nullptr) {
    p.Add(s, n->OrToken);
    p.Add(s, n->ReplaceToken);
  }
  p.Add(s, n->PublicToken);
  p.Add(s, n->SynonymToken);
  p.Add(s, n->SynonymName);
  p.Add(s, n->ForToken);
  p.Add(s, n->ObjectName);
  SqlDesc = std::move(s);
}

bool TOracleCreateSynonymStmt::ForEachChild(TLzChildFn Fn) {
  if (auto* n = RootAs<_TOracleCreateSynonymStmt>()) n->ForEachChild(Fn);
  return true;
}

// ---------------------------------------------------------------------------
// CREATE MATERIALIZED VIEW
// ---------------------------------------------------------------------------

void _TOracleCreateMaterializedViewStmt::SetParts(TSourceToken* Create, TSourceToken* Materialized, TSourceToken* View,
                                                  TLz_Attr* Name, TLz_Node* Alias, TLz_Node* OfType,
                                                  TLz_Node* Prebuilt, TLz_Node* Physical, TLz_Node* Props,
                                                  TLz_Node* UsingIndex, TLz_Node* Refresh, TLz_Node* ForUpdate,
                                                  TLz_Node* Rewrite, TSourceToken* As, TLz_Node* AQuery) {
  // Holder nodes from the grammar are unpacked into flat token and name fields. A nil or
  // non-holder argument leaves the fields for that clause as they were.
  CreateToken = Create;
  MaterializedToken = Materialized;
  ViewToken = View;
  MViewName = Name;
  AliasClause = Alias;
  if (auto* h = dynamic_cast<TLz_DummyNode*>(OfType)) {
    OfToken = AsSourceToken(h->Item1);
    ObjectTypeName = dynamic_cast<TLz_Attr*>(h->Node1);
  }
  if (auto* h = dynamic_cast<TLz_DummyNode*>(Prebuilt))
    for (int i = 0; i < 6; ++i) PrebuiltTokens[static_cast<size_t>(i)] = AsSourceToken(h->Item(i + 1));
  PhysicalProperties = Physical;
  if (auto* h = dynamic_cast<TLz_DummyNode*>(Props)) {
    if (h->Item1 != nullptr) CacheToken = AsSourceToken(h->Item1);
    ParallelClause = h->Node1;
    // Attr is the BUILD holder: Item1 is BUILD and Item(2) its mode.
    if (auto* build = dynamic_cast<TLz_DummyNode*>(h->Attr)) {
      BuildToken = AsSourceToken(build->Item1);
      BuildModeToken = AsSourceToken(build->Item(2));
    }
  }
  UsingIndexClause = UsingIndex;
  RefreshClause = Refresh;
  if (auto* h = dynamic_cast<TLz_DummyNode*>(ForUpdate)) {
    ForToken = AsSourceToken(h->Item1);
    UpdateToken = AsSourceToken(h->Item(2));
  }
  if (auto* h = dynamic_cast<TLz_DummyNode*>(Rewrite)) {
    QueryRewriteToken = AsSourceToken(h->Item1);
    QueryToken = AsSourceToken(h->Item(2));
    RewriteToken = AsSourceToken(h->Item(3));
  }
  AsToken = As;
  Query = AQuery;
}

TOracleCreateMaterializedViewStmt::TOracleCreateMaterializedViewStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

int32_t TOracleCreateMaterializedViewStmt::ReadRoot() {
  auto* n = RootAs<_TOracleCreateMaterializedViewStmt>();
  if (n == nullptr) return -1;
  if (TSourceToken* name = NameToken(n->MViewName)) name->DBObjType = dotMaterializedView;
  // Subquery is reset first, so a root without a query leaves it nil. The cast also gives nil when
  // the built child is not a select.
  Subquery = nullptr;
  if (n->Query != nullptr)
    Subquery = dynamic_cast<TSelectSqlStatement*>(BuildChildSelect(n->Query, ckNone, nullptr));
  return 0;
}

namespace oraclesqlstatement_cpp {

// Each clause on a line of its own; AS on the last line with the query after
// it, the query's continuation lines under its first character.
WideString MViewText(_TOracleCreateMaterializedViewStmt* N, TLz_Node* Query, const TParts& P) {
  if (N == nullptr) return WideString();
  WideString s;
  try {
    s = P.Of(N->CreateToken);
    P.Add(s, N->MaterializedToken);
    P.Add(s, N->ViewToken);
    P.Add(s, N->MViewName);
    auto line = [&](const WideString& Part) {
      EnsureTrailingLineBreakInPlace(s);
      s += Part;
    };
    // A clause whose words come as a pair is written only when its deciding part is set, and then
    // as one line.
    if (N->AliasClause != nullptr) line(P.Of(N->AliasClause));
    if (N->ObjectTypeName != nullptr) line(P.Of(N->OfToken) + u" " + P.Of(N->ObjectTypeName));
    // PREBUILT at index 1 decides whether the clause is present, so ON alone is not enough. Nil
    // words are skipped, so the short form reads "ON PREBUILT TABLE" without trailing blanks.
    if (N->PrebuiltTokens[1] != nullptr) {
      WideString words;
      for (TSourceToken* word : N->PrebuiltTokens)
        if (word != nullptr) words += (words.empty() ? WideString() : WideString(u" ")) + P.Of(word);
      line(words);
    }
    if (N->PhysicalProperties != nullptr) line(P.Of(N->PhysicalProperties));
    if (N->CacheToken != nullptr) line(P.Of(N->CacheToken));
    if (N->ParallelClause != nullptr) line(P.Of(N->ParallelClause));
    if (N->BuildToken != nullptr) line(P.Of(N->BuildToken) + u" " + P.Of(N->BuildModeToken));
    if (N->UsingIndexClause != nullptr) line(P.Of(N->UsingIndexClause));
    if (N->RefreshClause != nullptr) line(P.Of(N->RefreshClause));
    if (N->UpdateToken != nullptr) line(P.Of(N->ForToken) + u" " + P.Of(N->UpdateToken));
    if (N->QueryRewriteToken != nullptr)
      line(P.Of(N->QueryRewriteToken) + u" " + P.Of(N->QueryToken) + u" " + P.Of(N->RewriteToken));
    // AS always starts the last line.
    line(P.Of(N->AsToken));
    if (Query != nullptr) {
      // If the last line is "AS", its length is 2 and the column is 3, so the query's continuation
      // lines are indented 3 and line up under the query's first character after "AS ".
      const int column = LastLineLength(s) + 1;
      s += u" " + IndentSubsequentLines(P.Of(Query), column);
    }
  } catch (const std::exception&) {
    // What was composed before the fault stays.
  }
  return s;
}

}  // namespace oraclesqlstatement_cpp

// The query text comes from Subquery, the analysed statement, not from the node's Query; while
// Subquery is nil, no query is written.
void TOracleCreateMaterializedViewStmt::BuildSqlDesc() { SqlDesc = MViewText(RootAs<_TOracleCreateMaterializedViewStmt>(), Subquery, TParts{false}); }

WideString TOracleCreateMaterializedViewStmt::GetAsPrettyText() {
  return MViewText(RootAs<_TOracleCreateMaterializedViewStmt>(), Subquery, TParts{true});
}

// The same gates as MViewText, with Subquery walked in place of the node's Query.
bool TOracleCreateMaterializedViewStmt::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TOracleCreateMaterializedViewStmt>();
  if (n == nullptr) return true;
  Fn(n->CreateToken);
  Fn(n->MaterializedToken);
  Fn(n->ViewToken);
  Fn(n->MViewName);
  Fn(n->AliasClause);
  if (n->ObjectTypeName != nullptr) {
    Fn(n->OfToken);
    Fn(n->ObjectTypeName);
  }
  if (n->PrebuiltTokens[1] != nullptr) LzWalkTokenArray(n->PrebuiltTokens, Fn);
  Fn(n->PhysicalProperties);
  Fn(n->CacheToken);
  Fn(n->ParallelClause);
  if (n->BuildToken != nullptr) {
    Fn(n->BuildToken);
    Fn(n->BuildModeToken);
  }
  Fn(n->UsingIndexClause);
  Fn(n->RefreshClause);
  if (n->UpdateToken != nullptr) {
    Fn(n->ForToken);
    Fn(n->UpdateToken);
  }
  if (n->QueryRewriteToken != nullptr) {
    Fn(n->QueryRewriteToken);
    Fn(n->QueryToken);
    Fn(n->RewriteToken);
  }
  Fn(n->AsToken);
  Fn(Subquery);
  return true;
}

// The words that start lines in MViewText get one line break each, gated as in the composer. The
// clause nodes get their lines through LayoutChildren instead.
void TOracleCreateMaterializedViewStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TOracleCreateMaterializedViewStmt>();
  if (n == nullptr) return;
  TSourceToken* breaks[] = {n->ObjectTypeName != nullptr ? n->OfToken : nullptr,
                            n->PrebuiltTokens[1] != nullptr ? n->PrebuiltTokens[0] : nullptr,
                            n->CacheToken,
                            n->BuildToken,
                            n->UpdateToken != nullptr ? n->ForToken : nullptr,
                            n->QueryRewriteToken,
                            n->AsToken};
  for (TSourceToken* word : breaks)
    if (word != nullptr) word->SetLinebreaksBefore(1);
}

// Each clause node is laid out with true and no token. The subquery alone is laid out with false
// and the AS token, the word just before it in the text.
void TOracleCreateMaterializedViewStmt::LayoutChildren() {
  auto* n = RootAs<_TOracleCreateMaterializedViewStmt>();
  if (n == nullptr) return;
  for (TLz_Node* clause :
       {n->AliasClause, n->PhysicalProperties, n->ParallelClause, n->UsingIndexClause, n->RefreshClause})
    if (clause != nullptr) Layout(clause, this, true, 0, 0, nullptr, 0);
  if (Subquery != nullptr) Layout(Subquery, this, false, 0, 0, n->AsToken, 0);
}

// ---------------------------------------------------------------------------
// CREATE MATERIALIZED VIEW LOG
// ---------------------------------------------------------------------------

void _TOracleCreateMaterializedViewLogStmt::SetParts(TSourceToken* Create, TSourceToken* Materialized,
                                                     TSourceToken* View, TSourceToken* Log, TSourceToken* On,
                                                     TLz_Attr* Table, TLz_List* AAttributes, TLz_Node* Parallel,
                                                     TLz_Node* With, TLz_Node* NewValues) {
  CreateToken = Create;
  MaterializedToken = Materialized;
  ViewToken = View;
  LogToken = Log;
  OnToken = On;
  TableName = Table;
  Attributes = AAttributes;
  ParallelClause = Parallel;
  // WITH holder: Item1 is WITH and List1 holds the items.
  if (auto* h = dynamic_cast<TLz_DummyNode*>(With)) {
    WithToken = AsSourceToken(h->Item1);
    WithItems = h->List1;
  }
  // New-values holder: its three words, the first INCLUDING or EXCLUDING.
  if (auto* h = dynamic_cast<TLz_DummyNode*>(NewValues)) {
    NewValuesToken = AsSourceToken(h->Item1);
    NewToken = AsSourceToken(h->Item(2));
    ValuesToken = AsSourceToken(h->Item(3));
  }
}

TOracleCreateMaterializedViewLogStmt::TOracleCreateMaterializedViewLogStmt(uint8_t Vendor,
                                                                           const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

// Composes with pretty text only; BuildSqlDesc reuses it, so SqlDesc carries the case options too.
WideString TOracleCreateMaterializedViewLogStmt::GetAsPrettyText() {
  auto* n = RootAs<_TOracleCreateMaterializedViewLogStmt>();
  if (n == nullptr) return WideString();
  const TParts p{true};
  WideString s;
  try {
    s = p.Of(n->CreateToken);
    // The header is one line: CREATE MATERIALIZED VIEW LOG ON and the table.
    for (TSourceToken* word : {n->MaterializedToken, n->ViewToken, n->LogToken, n->OnToken}) p.Add(s, word);
    p.Add(s, n->TableName);
    // Each attribute starts a line of its own.
    if (n->Attributes != nullptr)
      for (TLzVisitedAbs* item : n->Attributes->Items) {
        EnsureTrailingLineBreakInPlace(s);
        s += p.Of(AsNode(item));
      }
    if (n->ParallelClause != nullptr) {
      EnsureTrailingLineBreakInPlace(s);
      s += p.Of(n->ParallelClause);
    }
    if (n->WithItems != nullptr) {
      EnsureTrailingLineBreakInPlace(s);
      s += p.Of(n->WithToken) + u" ";
      // The WITH items follow WITH with no separator added between them.
      for (TLzVisitedAbs* item : n->WithItems->Items) s += p.Of(AsNode(item));
    }
    // The new-values line depends on ValuesToken and is written as three words.
    if (n->ValuesToken != nullptr) {
      EnsureTrailingLineBreakInPlace(s);
      s += p.Of(n->NewValuesToken) + u" " + p.Of(n->NewToken) + u" " + p.Of(n->ValuesToken);
    }
  } catch (const std::exception&) {
    // What was composed before the fault stays.
  }
  return s;
}

void TOracleCreateMaterializedViewLogStmt::BuildSqlDesc() { SqlDesc = GetAsPrettyText(); }

bool TOracleCreateMaterializedViewLogStmt::ForEachChild(TLzChildFn Fn) {
  if (auto* n = RootAs<_TOracleCreateMaterializedViewLogStmt>()) n->ForEachChild(Fn);
  return true;
}

// Only WITH and the new-values word get line breaks here; the attributes and the parallel clause
// are placed by LayoutChildren.
void TOracleCreateMaterializedViewLogStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TOracleCreateMaterializedViewLogStmt>();
  if (n == nullptr) return;
  if (n->WithItems != nullptr && n->WithToken != nullptr) n->WithToken->SetLinebreaksBefore(1);
  if (n->ValuesToken != nullptr && n->NewValuesToken != nullptr) n->NewValuesToken->SetLinebreaksBefore(1);
}

// Attributes and the parallel clause are laid out with true and no token; the WITH items with
// false and the WITH token, which comes before them in the text.
void TOracleCreateMaterializedViewLogStmt::LayoutChildren() {
  auto* n = RootAs<_TOracleCreateMaterializedViewLogStmt>();
  if (n == nullptr) return;
  if (n->Attributes != nullptr)
    for (TLzVisitedAbs* item : n->Attributes->Items)
      if (TLz_Node* node = AsNode(item)) Layout(node, this, true, 0, 0, nullptr, 0);
  if (n->ParallelClause != nullptr) Layout(n->ParallelClause, this, true, 0, 0, nullptr, 0);
  if (n->WithItems != nullptr)
    for (TLzVisitedAbs* item : n->WithItems->Items)
      if (TLz_Node* node = AsNode(item)) Layout(node, this, false, 0, 0, n->WithToken, 0);
}
