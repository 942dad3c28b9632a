// The Oracle clause nodes of the definition statements (their rows:
// oracleddlrows.h) and the node builders of the definition rules of the
// Oracle SQL grammar.
#include "dialects/oracle/oracleddlnodes.h"

#include "dialects/oracle/oraclesqlstatement.h"
#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/tessaro.h"
#include "core/lzyacclib.h"
#include "core/texthelpers.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/ddlstatement.h"
#include "statements/grammarbuilders.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "dialects/oracle/lzyaccoraclesql.h"

namespace oracleddlnodes_cpp {

// The items one per line: a line break before every item but the first.
void OnePerLine(TLzTextForm& L, TLz_List* List) {
  // A nil list writes nothing, and an empty one writes nothing too, since the loop never runs.
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    // The break goes before an item rather than after it. The text therefore neither starts nor
    // ends with a line break, and the caller decides what stands before the first item.
    if (!first) L.NewLine();
    first = false;
    L.Cat(item);
  }
}

// The tokens with the separator before each later one and no blanks (a,b); a
// missing separator is written ",".
void TightTokens(TLzTextForm& L, TLz_List* List) {
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    if (!first) {
      // The separator is read from the later item, the one it precedes. Items a and b, with b
      // carrying a comma token, give a,b; if b carries no separator token, the literal comma is
      // written instead.
      if (TSourceToken* sep = ItemSeparator(item)) L.Cat(sep);
      else L.Str(u",");
    }
    first = false;
    L.Cat(item);
  }
}

// A child's text after a blank (when Blank), its later lines under its start;
// nothing for a nil child.
void Aligned(TLzTextForm& L, TLzVisitedAbs* Part, bool Blank) {
  // Indented does the work; the check only keeps a nil child from reaching it.
  if (Part != nullptr) L.Indented(Part, Blank);
}

// The items joined by their separators (a missing one is written ","), a
// line break after each separator; the later lines indented by Indent, or by
// the length of the text's last line when Indent is negative, so that they
// line up under the first item. The walk: each item, each later one after its
// separator.
void SeparatedLines(TLzTextForm& L, TLz_List* List, int Indent = -1) {
  if (List == nullptr) return;
  // Walk mode only visits parts in order. The shared enumerator visits items and separators, and
  // no text is built.
  if (L.Walk()) {
    EnumNodeListWithSeparators(List, [&L](TLzVisitedAbs* Part) { L.Cat(Part); });
    return;
  }
  // The items are joined in a separate string first, because the indentation must apply to the
  // whole joined text and is measured against L.Text before anything is appended to it.
  WideString text;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    if (!first) {
      TSourceToken* sep = ItemSeparator(item);
      text += sep != nullptr ? L.TextOf(sep) : WideString(u",");
      // Each separator is followed by a line break, so every later item starts a line.
      EnsureTrailingLineBreakInPlace(text);
    }
    first = false;
    text += L.TextOf(item);
  }
  // Example: when the last line of L.Text is 6 characters long and the items are p1 and p2, the
  // text is p1, its separator, a break, then p2 shifted 6 columns. p2 thus starts under p1, which
  // began right after those 6 characters.
  L.Text += IndentSubsequentLines(text, Indent < 0 ? LastLineLength(L.Text) : Indent);
}

// LOCAL, then ( and the partition items under the first one, then ): the one
// text of the LOCAL parts of domain and XMLIndex clauses.
void LocalPartitionList(TLzTextForm& L, TSourceToken* Local, TSourceToken* LeftParen, TLz_List* Items,
                        TSourceToken* RightParen) {
  L.Cat(Local);
  // LOCAL is written alone when there are no items, even if parenthesis tokens exist; the
  // parentheses only come with a list.
  if (Items == nullptr) return;
  L.Cat(LeftParen);
  SeparatedLines(L, Items);
  L.Cat(RightParen);
}

// PARAMETERS('string') after a blank, when written.
void ParametersPart(TLzTextForm& L, TSourceToken* Parameters, TSourceToken* LeftParen, TSourceToken* String,
                    TSourceToken* RightParen) {
  // Without the PARAMETERS token, the parenthesis and string tokens are ignored. With it, the
  // string stands tight inside the parentheses.
  if (Parameters == nullptr) return;
  L.Sp(Parameters).Cat(LeftParen).Cat(String).Cat(RightParen);
}

// Layout of a list's items, each starting a line when ForceBreak.
void LayoutItems(TLz_Node* Owner, TLz_List* List, bool ForceBreak) {
  if (List == nullptr) return;
  // Items that are not nodes are skipped. Each node is laid out under Owner, with a forced break
  // when ForceBreak is set.
  for (TLzVisitedAbs* item : List->Items)
    if (TLz_Node* node = AsNode(item)) TLz_Node::Layout(node, Owner, ForceBreak, 0, 0, nullptr, 0);
}

void LayoutChild(TLz_Node* Owner, TLz_Node* Child, bool ForceBreak, TSourceToken* AlignToken = nullptr) {
  // A nil child is skipped. AlignToken is forwarded, so a caller can align the child to a token of
  // its own, as the physical properties do with their start token.
  if (Child != nullptr) TLz_Node::Layout(Child, Owner, ForceBreak, 0, 0, AlignToken, 0);
}

}  // namespace oracleddlnodes_cpp

using namespace oracleddlnodes_cpp;

// Expands the row list TESSARO_ORACLE_DDL_NODES here, before the methods that follow.
LZ_DEFINE_NODE_ROWS(TESSARO_ORACLE_DDL_NODES)

// ---------------------------------------------------------------------------
// Constraint state, exceptions, ENABLE / DISABLE, CASCADE / KEEP / DROP INDEX
// ---------------------------------------------------------------------------

// The one group that is set; DEFERRABLE is written after a blank, so a lone
// DEFERRABLE begins with one.
void _TOracleConstraintStateItem::TextForm(TLzTextForm& L) {
  // The tests run in this order, so the first set token decides. When DeferToken is set, the first
  // group prints even if other tokens are also set. The last branch writes UsingIndexClause only
  // when none of the eight tests before it applied. Example: NOT DEFERRABLE prints as NOT, a
  // blank, DEFERRABLE.
  if (DeferToken != nullptr) {
    L.Cat(NotOrInitiallyToken).Sp(DeferToken);
  } else if (InitiallyToken != nullptr) {
    L.Cat(InitiallyToken).Sp(ImmediateToken);
  } else if (RelyToken != nullptr) {
    L.Cat(RelyToken);
  } else if (NorelyToken != nullptr) {
    L.Cat(NorelyToken);
  } else if (EnableDisableToken != nullptr) {
    L.Cat(EnableDisableToken);
  } else if (ValidateToken != nullptr) {
    L.Cat(ValidateToken);
  } else if (NovalidateToken != nullptr) {
    L.Cat(NovalidateToken);
  } else if (ExceptionsClause != nullptr) {
    L.Cat(ExceptionsClause);
  } else {
    L.Cat(UsingIndexClause);
  }
}

void _TOracleConstraintState::TextForm(TLzTextForm& L) { OnePerLine(L, Items); }

// INTO and the table name each appear only when present, so a bare EXCEPTIONS prints alone.
void _TOracleExceptionsClause::TextForm(TLzTextForm& L) { L.Cat(ExceptionsToken).Opt(IntoToken).Opt(TableName); }

int32_t _TOracleExceptionsClause::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  // The base analysis runs first, and its result is what the method returns. The table name is
  // then analyzed as a table operand of Statement, and that call's outcome is not returned.
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  if (TableName != nullptr) TableName->Analyze(Statement, this, ckTableOperand);
  return result;
}

// CASCADE, KEEP and DROP each followed by a blank, INDEX by nothing.
void _TOracleCascade_keepdropIndex::TextForm(TLzTextForm& L) {
  // Example: with KEEP and INDEX set, the output is KEEP INDEX. Each set word adds its own
  // trailing blank, so INDEX needs none before it.
  for (TSourceToken* word : {CascadeToken, KeepToken, DropToken})
    if (word != nullptr) L.Cat(word).Str(u" ");
  L.Cat(IndexToken);
}

void _TOracleEnable_disable_clause_item::TextForm(TLzTextForm& L) {
  L.Cat(EnableDisableToken).Opt(TableToken).Opt(LockToken).Opt(AllToken).Opt(TriggersToken).Opt(ValidateToken);
  L.Opt(UniqueToken).Opt(ConstraintToken).Opt(ConstraintNameToken).Opt(PrimaryToken).Opt(KeyToken);
  // The column list comes only when Columns is set: a blank, then the parentheses with the columns
  // tight inside, as in ENABLE UNIQUE (a,b).
  if (Columns != nullptr) {
    L.Str(u" ").Cat(LeftParenToken);
    TightTokens(L, Columns);
    L.Cat(RightParenToken);
  }
  // The trailing clauses each start a new line in the fixed order USING INDEX, EXCEPTIONS, index
  // clause; unset ones are skipped.
  for (TLz_Node* clause : {UsingIndexClause, ExceptionsClause, IndexClause})
    if (clause != nullptr) L.Line(clause);
}

void _TOracleEnable_disable_clause::TextForm(TLzTextForm& L) { OnePerLine(L, Items); }

// ---------------------------------------------------------------------------
// USING INDEX, index properties and index attributes
// ---------------------------------------------------------------------------

_TOracleUsingIndexClause::_TOracleUsingIndexClause(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {}

_TOracleUsingIndexClause::~_TOracleUsingIndexClause() = default;

// An embedded CREATE INDEX prints from its statement once the analysis built
// one, and from its parse node before that.
void _TOracleUsingIndexClause::TextForm(TLzTextForm& L) {
  // NO is optional, so this line produces both USING INDEX and USING NO INDEX, followed by the
  // index name when written.
  L.Cat(UsingToken).Opt(NoToken).Sp(IndexToken).Opt(IndexName);
  if (CreateIndexNode != nullptr) {
    L.Cat(LeftParenToken);
    // Which of the two prints depends on whether AnalyzeInStatement has run on this clause. That
    // method sets IndexStatement, and the parse node is the fallback before then.
    TLz_Node* index = IndexStatement != nullptr ? static_cast<TLz_Node*>(IndexStatement.get()) : CreateIndexNode;
    L.Indented(index, false);
    L.Cat(RightParenToken);
  }
  // The properties start a line of their own after the name or after the parenthesized CREATE
  // INDEX.
  if (IndexProperties != nullptr) L.Line(IndexProperties);
}

int32_t _TOracleUsingIndexClause::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  // Without an embedded CREATE INDEX, the base result is returned and any IndexStatement already
  // built is kept.
  if (CreateIndexNode == nullptr) return result;
  // A second analysis replaces the statement. The old one is released before the new one is made,
  // so only one exists at a time.
  IndexStatement.reset();
  IndexStatement = std::make_unique<TCreateIndexSqlStatement>(DbVOracle);
  // The new statement gets the embedded node as its root, so its parse reads the tree the grammar
  // already built.
  IndexStatement->Root = CreateIndexNode;
  // Here the nested parse's result replaces the base result, which is discarded. Statement is
  // passed along to the nested parse.
  return IndexStatement->ParseStatement(Statement, true);
}

void _TOracleIndexProperties::TextForm(TLzTextForm& L) {
  // DomainIndexClause and XmlIndexClause are written only after INDEXTYPE IS. Both are tried, and
  // each is written after a blank when set.
  if (IndextypeToken != nullptr) {
    L.Cat(IndextypeToken).Sp(IsToken);
    Aligned(L, DomainIndexClause, true);
    Aligned(L, XmlIndexClause, true);
  }
  // A line break is needed between the indextype part and the items only when both exist, because
  // OnePerLine adds none before its first item.
  if (Items != nullptr && IndextypeToken != nullptr) L.NewLine();
  OnePerLine(L, Items);
}

void _TOracleIndexAttributes::TextForm(TLzTextForm& L) { OnePerLine(L, Items); }

void _TOracleIndexAttribute::TextForm(TLzTextForm& L) {
  // The first set member decides, and ParallelClause is the fallback when nothing earlier is set.
  // TABLESPACE with its name is the only branch that writes a pair.
  if (KeywordToken != nullptr) L.Cat(KeywordToken);
  else if (PhysicalAttributes != nullptr) L.Cat(PhysicalAttributes);
  else if (LoggingClause != nullptr) L.Cat(LoggingClause);
  else if (TablespaceToken != nullptr) L.Cat(TablespaceToken).Sp(TablespaceNameToken);
  else if (KeyCompression != nullptr) L.Cat(KeyCompression);
  else L.Cat(ParallelClause);
}

// ---------------------------------------------------------------------------
// Physical properties, segment attributes, STORAGE
// ---------------------------------------------------------------------------

// STORAGE(INITIAL 10K
//        NEXT 5M): a unit K or M stands against its number, any other third
// word apart; the later items start under the '('.
void _TOracleStorageClause::TextForm(TLzTextForm& L) {
  // Only list items that are holder nodes reach Fn. Anything else in the list is skipped in both
  // paths below.
  auto items = [&](auto Fn) {
    if (Items == nullptr) return;
    for (TLzVisitedAbs* item : Items->Items)
      if (auto* h = dynamic_cast<TLz_DummyNode*>(AsNode(item))) Fn(h);
  };
  // The walk visits each holder's three words in order and builds no layout.
  if (L.Walk()) {
    L.Cat(StorageToken).Cat(LeftParen);
    items([&](TLz_DummyNode* h) { L.Cat(h->Item1).Cat(h->Item2()).Cat(h->Item3()); });
    L.Cat(RightParen);
    return;
  }
  L.Cat(StorageToken).Cat(LeftParen);
  WideString text;
  const size_t count = Items != nullptr ? Items->Items.size() : 0;
  size_t index = 0;
  items([&](TLz_DummyNode* h) {
    text += L.TextOf(h->Item1);
    // The second word follows the first after one blank.
    if (h->Item2() != nullptr) text += u" " + L.TextOf(h->Item2());
    if (h->Item3() != nullptr) {
      const WideString unit = L.TextOf(h->Item3());
      // Example: INITIAL, 10 and K give INITIAL 10K. A third word W other than K or M gives
      // INITIAL 10 W.
      if (!SameWideText(unit, u"k") && !SameWideText(unit, u"m")) text += u" ";
      text += unit;
    }
    // Every item but the last ends in a line break, so each later item starts a line.
    if (++index < count) EnsureTrailingLineBreakInPlace(text);
  });
  // Example: after STORAGE( the last line has 8 characters, so shift is 7 and each later line
  // starts in the column of the '('. An empty line gives -1, which is clamped to 0.
  const int shift = LastLineLength(L.Text) - 1;
  L.Text += IndentSubsequentLines(text, shift > 0 ? shift : 0);
  L.Cat(RightParen);
}

void _TOracleStorageClause::ApplyLinebreaks() {
  // This is the token-level counterpart of TextForm. It marks one line break before the first word
  // of every item after the first, so the source tokens break where the text form does.
  if (Items == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : Items->Items) {
    auto* h = dynamic_cast<TLz_DummyNode*>(AsNode(item));
    if (h == nullptr) continue;
    // Holders whose first word is not a source token get no mark. Non-holder items are skipped
    // without ending the first-item state.
    if (!first)
      if (TSourceToken* word = AsSourceToken(h->Item1)) word->SetLinebreaksBefore(1);
    first = false;
  }
}

void _TOracleStorageClause::LayoutChildren() {
  // There is nothing to indent for a nil or empty list.
  if (Items == nullptr || Items->Items.empty()) return;
  auto* first = dynamic_cast<TLz_DummyNode*>(AsNode(Items->Items.front()));
  auto* last = dynamic_cast<TLz_DummyNode*>(AsNode(Items->Items.back()));
  TSourceToken* from = first != nullptr ? AsSourceToken(first->Item1) : nullptr;
  TSourceToken* to = last != nullptr ? AsSourceToken(last->Item1) : nullptr;
  // The tokens from the first item's first word to the last item's first word are indented to the
  // column this clause gives for the first word. Both ends must be source tokens, or nothing
  // moves. Since ApplyLinebreaks starts each later item on a line, this range holds every item's
  // line start.
  if (from != nullptr && to != nullptr) IndentTokens(from, to, false, 0, GetTokenColumn(this, from, true), true);
}

void _TOraclePhysical_properties::TextForm(TLzTextForm& L) {
  L.Cat(OrganizationToken).Opt(HeapToken).Opt(IndexToken);
  // The blank before the segment attributes is written only when something is already in L.Text,
  // or in walk mode. A properties clause that starts with them therefore has no leading blank.
  if (SegmentAttributes != nullptr) Aligned(L, SegmentAttributes, !L.Text.empty() || L.Walk());
  Aligned(L, IndexOrgTableClause, true);
  // The external table clause is written only after EXTERNAL; LayoutChildren applies the same
  // condition.
  if (ExternalToken != nullptr) {
    L.Opt(ExternalToken);
    Aligned(L, ExternalTableClause, true);
  }
  if (ClusterToken != nullptr) {
    // CLUSTER and its name, then the columns tight in their parentheses: CLUSTER c(a,b).
    L.Cat(ClusterToken).Sp(ClusterName).Cat(ClusterLeftParen);
    TightTokens(L, ClusterColumns);
    L.Cat(ClusterRightParen);
  }
}

void _TOraclePhysical_properties::LayoutChildren() {
  // All three children are laid out with this node's start token as their align token.
  TSourceToken* start = GetStartToken();
  LayoutChild(this, SegmentAttributes, false, start);
  LayoutChild(this, IndexOrgTableClause, false, start);
  if (ExternalToken != nullptr) LayoutChild(this, ExternalTableClause, false, start);
}

void _TOracleSegment_attributes_clause::TextForm(TLzTextForm& L) { OnePerLine(L, Items); }

// Each attribute item is laid out with a forced break, matching the one-per-line text form.
void _TOracleSegment_attributes_clause::LayoutChildren() { LayoutItems(this, Items, true); }

void _TOracleSegment_attributes_clause_item::TextForm(TLzTextForm& L) {
  // The first set member wins; TableCompression is the fallback.
  if (PhysicalAttributes != nullptr) L.Cat(PhysicalAttributes);
  else if (TablespaceToken != nullptr) L.Cat(TablespaceToken).Sp(TablespaceName);
  else if (LoggingClause != nullptr) L.Cat(LoggingClause);
  else L.Cat(TableCompression);
}

void _TOracleSegment_attributes_clause_item::LayoutChildren() {
  // Only the physical attributes and the logging clause are laid out here. The tablespace tokens
  // and the compression get no child layout.
  LayoutChild(this, PhysicalAttributes, false);
  LayoutChild(this, LoggingClause, false);
}

void _TOracleLoggingClause::TextForm(TLzTextForm& L) { L.Cat(LoggingToken); }

void _TOraclePhysical_attributes_clause::TextForm(TLzTextForm& L) { OnePerLine(L, Items); }

// Forced breaks keep the layout in step with the one-per-line text.
void _TOraclePhysical_attributes_clause::LayoutChildren() { LayoutItems(this, Items, true); }

void _TOraclePhysical_attributes_clause_item::TextForm(TLzTextForm& L) {
  // A STORAGE clause replaces the keyword form. Otherwise the keyword is followed by its value
  // when there is one, as in PCTFREE 10.
  if (StorageClause != nullptr) L.Cat(StorageClause);
  else L.Cat(KeywordToken).Opt(ValueToken);
}

void _TOraclePhysical_attributes_clause_item::LayoutChildren() { LayoutChild(this, StorageClause, false); }

void _TOracleKey_table_compression::TextForm(TLzTextForm& L) {
  L.Cat(CompressToken).Opt(PrefixLength);
  // The FOR tail is written only when FOR was parsed, each of its words only when present.
  if (ForToken != nullptr) L.Opt(ForToken).Opt(AllToken).Opt(DirectLoadToken).Opt(OperationsToken);
}

void _TOracleParallel_clause::TextForm(TLzTextForm& L) { L.Cat(ParallelToken).Opt(Degree); }

// ---------------------------------------------------------------------------
// Index-organized tables
// ---------------------------------------------------------------------------

void _TOracleIndex_org_table_clause::TextForm(TLzTextForm& L) { OnePerLine(L, Items); }

void _TOracleIndex_org_table_clause::LayoutChildren() { LayoutItems(this, Items, true); }

// PCTTHRESHOLD n is followed by a blank; the mapping and overflow clauses
// follow with nothing between.
void _TOracleIndex_org_table_clause_item::TextForm(TLzTextForm& L) {
  // Example: PCTTHRESHOLD 20 with a mapping clause gives PCTTHRESHOLD 20 MAPPING TABLE. The
  // trailing blank written here is the only one before the mapping clause.
  if (PctThresholdToken != nullptr) L.Cat(PctThresholdToken).Sp(PctThresholdValue).Str(u" ");
  L.Cat(MappingTableClause).Cat(OverflowClause);
}

void _TOracleMapping_table_clause::TextForm(TLzTextForm& L) { L.Cat(MappingToken).Opt(TableToken); }

void _TOracleIndex_org_overflow_clause::TextForm(TLzTextForm& L) {
  // INCLUDING and its column carry their own trailing blank, so OVERFLOW follows as INCLUDING c
  // OVERFLOW.
  if (IncludingToken != nullptr) L.Cat(IncludingToken).Sp(IncludingColumn).Str(u" ");
  L.Cat(OverflowToken);
  // The segment attributes follow OVERFLOW after a blank, with their later lines under their own
  // start.
  Aligned(L, SegmentAttributes, true);
}

// ---------------------------------------------------------------------------
// External tables
// ---------------------------------------------------------------------------

// (TYPE driver
//  DEFAULT DIRECTORY d
//  LOCATION('a.txt')
// )
// REJECT LIMIT n
void _TOracleExternal_table_clause::TextForm(TLzTextForm& L) {
  L.Cat(LeftParen);
  // The access driver type follows TYPE on the '(' line. Without TYPE, that line holds only '('.
  if (TypeToken != nullptr) L.Cat(TypeToken).Sp(AccessDriverType);
  if (L.Walk()) {
    L.Cat(DataProperties);
  } else if (DataProperties != nullptr) {
    // In text mode, the data properties start a new line with one blank. IndentSubsequentLines
    // shifts their later lines by one as well, so every line of them starts in the column after
    // the '('.
    L.NewLine().Str(u" ");
    L.Text += IndentSubsequentLines(L.TextOf(DataProperties), 1);
  }
  // The closing parenthesis takes a line of its own, and REJECT LIMIT n takes one more when
  // written.
  L.Line(RightParen);
  if (RejectToken != nullptr) L.Line(RejectToken).Sp(LimitToken).Sp(RejectLimit);
}

_TOracleOpaque_format_spec::_TOracleOpaque_format_spec(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass), Tokens(std::make_unique<TSourceTokenList>(false)) {}

_TOracleOpaque_format_spec::~_TOracleOpaque_format_spec() = default;

// The tokens' texts with nothing added: the source between the parentheses.
void _TOracleOpaque_format_spec::TextForm(TLzTextForm& L) {
  // The count is read on each pass, and the tokens come out in the order CollectRawTokens added
  // them.
  for (int i = 0; i < Tokens->GetCount(); ++i) L.Cat(Tokens->GetSourceTokens(i));
}

_TOracleExternal_data_properties::_TOracleExternal_data_properties(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {}

_TOracleExternal_data_properties::~_TOracleExternal_data_properties() = default;

void _TOracleExternal_data_properties::TextForm(TLzTextForm& L) {
  // DEFAULT DIRECTORY and the name go on the first line; each later group starts its own line.
  L.Cat(DefaultToken).Sp(DirectoryToken).Sp(DirectoryName);
  if (AccessToken != nullptr) L.Line(AccessToken).Sp(ParametersToken);
  if (UsingToken != nullptr) L.Line(UsingToken).Sp(ClobToken);
  // ClobSelect exists only after AnalyzeInStatement has turned ClobQuery into a select. Until
  // then, nothing is written for the query.
  if (ClobSelect != nullptr) Aligned(L, ClobSelect.get(), true);
  if (OpaqueFormatSpec != nullptr) {
    // The opaque spec is framed by its own parenthesis tokens, each on a line, with the spec's raw
    // text after a blank between them.
    L.Line(AccessLeftParen);
    Aligned(L, OpaqueFormatSpec, true);
    L.Line(AccessRightParen);
  }
  L.Line(LocationToken).Cat(LocationLeftParen);
  // Walk mode visits the locations only, not their separators. The text form goes through
  // SeparatedLines, which puts each later location on a line under the first.
  if (L.Walk()) {
    if (Locations != nullptr)
      for (TLzVisitedAbs* item : Locations->Items) L.Cat(item);
  } else {
    SeparatedLines(L, Locations);
  }
  L.Cat(LocationRightParen);
}

// The query of USING CLOB becomes a select of the statement.
int32_t _TOracleExternal_data_properties::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  // Without a USING CLOB query, the base result is returned and ClobSelect is left as it was.
  if (ClobQuery == nullptr) return result;
  // The earlier select is released first, and a fresh one with ClobQuery as its root takes its
  // place.
  ClobSelect.reset();
  auto select = std::make_unique<TSelectSqlStatement>(DbVOracle);
  select->Root = ClobQuery;
  // The ON-table token and link column are copied from the outer statement's extras when there is
  // one. A nil Statement leaves the select without them.
  if (Statement != nullptr) {
    select->SetOnTableToken(Statement->Extras().OnTableToken.Get());
    select->SetOnLinkColumn(Statement->Extras().OnLinkColumn.Get());
  }
  // made keeps a pointer to the select after ownership moves to ClobSelect, so the node owns the
  // select before the parse runs. The parse result is returned in place of the base result.
  TSelectSqlStatement* made = select.get();
  ClobSelect = std::move(select);
  return made->DoParseStatement(Statement);
}

void _TOracleDirectory_location::TextForm(TLzTextForm& L) {
  // The directory name and colon are written only together: d:'a.txt', or just 'a.txt'.
  if (DirectoryName != nullptr) L.Cat(DirectoryName).Cat(ColonToken);
  L.Cat(LocationString);
}

// The tokens up to the ')' that closes the access parameters (read again by
// the grammar), or through a ';', go raw into the format spec.
void TLzParserOracleSql::CollectRawTokens(TLz_Node* Node) {
  auto* spec = dynamic_cast<_TOracleOpaque_format_spec*>(Node);
  // Only an opaque format spec takes raw tokens; any other node leaves the input untouched.
  if (spec == nullptr) return;
  int depth = 0;
  while (true) {
    const int32_t code = FetchToken(false);
    // A code of 0 or below from FetchToken ends the loop, and the spec keeps whatever was gathered
    // so far.
    if (code <= 0) break;
    TSourceToken* token = CurrentToken;
    // depth counts the parentheses opened inside the spec, so nested pairs are kept. Only a ')'
    // that takes depth below 0 is treated as the one closing the access parameters.
    if (token->TokenType == ttLeftParenthesis) ++depth;
    else if (token->TokenType == ttRightParenthesis) --depth;
    if (depth < 0) {
      // That closing ')' is not added. Position steps back one, never below 0, so the grammar
      // reads it again, and LastConsumedIndex is set to the token before it. Example: x ( y ) )
      // collects x, (, y and ), then stops on the last ).
      Position = std::max(Position - 1, 0);
      LastConsumedIndex = Position - 1;
      break;
    }
    spec->Tokens->Add(token);
    // A ';' is kept in the spec and ends it at once, whatever the depth.
    if (token->TokenType == ttSemicolon) break;
  }
}

// ---------------------------------------------------------------------------
// Table properties and LOB storage
// ---------------------------------------------------------------------------

// LOB(a,b) STORE AS seg(parameters): the parameters directly after AS or the
// segment name.
void _TOracleLob_storage_clause::TextForm(TLzTextForm& L) {
  L.Cat(LobToken).Cat(LeftParen);
  TightTokens(L, LobItems);
  // STORE AS follows the parenthesized list after blanks; the segment name is optional.
  L.Cat(RightParen).Sp(StoreToken).Sp(AsToken).Opt(SegmentName);
  // The storage parameters sit directly after AS or the segment name, with no blank, inside their
  // own parentheses.
  if (StorageParameters != nullptr) L.Cat(ParametersLeftParen).Cat(StorageParameters).Cat(ParametersRightParen);
}

void _TOracleCreate_table_properties::TextForm(TLzTextForm& L) {
  // The column properties follow CACHE and the parallel clause, separated from each other by one
  // blank.
  L.Cat(CacheToken).Cat(ParallelClause);
  if (ColumnProperties == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : ColumnProperties->Items) {
    if (!first) L.Str(u" ");
    first = false;
    L.Cat(item);
  }
}

void _TOraclecolumn_properties::TextForm(TLzTextForm& L) {
  // Only Kind 1 writes anything, its LOB storage clause; any other Kind prints empty.
  if (Kind == 1) L.Cat(LobStorageClause);
}

// Each LOB parameter after a blank, also when nothing stands before it.
void _TOracleLob_Storage_parameters_item::TextForm(TLzTextForm& L) {
  if (TablespaceToken != nullptr) L.Cat(TablespaceToken).Sp(TablespaceName);
  // Sp writes a blank before every LOB parameter, including the first, so with no tablespace the
  // text starts with a blank.
  if (LobParameters != nullptr)
    for (TLzVisitedAbs* item : LobParameters->Items) L.Sp(item);
  L.Opt(StorageClause);
}

void _TOracleLob_parameters_item::TextForm(TLzTextForm& L) {
  // Kind picks the form: 1 ENABLE and 2 DISABLE STORAGE IN ROW, 3 CHUNK n, 4 PCTVERSION n, 5
  // FREEPOOLS n, 6 NOCACHE, 7 CACHE. Any other Kind writes nothing.
  switch (Kind) {
    case 1:
    case 2: L.Cat(Kind == 1 ? EnableToken : DisableToken).Sp(StorageToken).Sp(InToken).Sp(RowToken); break;
    case 3: L.Cat(ChunkToken).Sp(ChunkValue); break;
    case 4: L.Cat(PctversionToken).Sp(PctversionValue); break;
    case 5: L.Cat(FreepoolsToken).Sp(FreepoolsValue); break;
    case 6: L.Cat(NocacheToken); break;
    case 7: L.Cat(CacheToken); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Partition storage
// ---------------------------------------------------------------------------

// STORE IN ( ts1,ts2 ): a blank inside each parenthesis, none after a comma.
void _TOracleStoreintablespace::TextForm(TLzTextForm& L) {
  L.Cat(StoreToken).Sp(InToken).Sp(LeftParen).Str(u" ").List(Tablespaces).Sp(RightParen);
}

void _TOracleOverflowstoreintablespace::TextForm(TLzTextForm& L) { L.Cat(OverflowToken).Sp(StoreInTablespaces); }

// OVERFLOW prints with a blank after it and TABLESPACE name follows it; a
// compression, a LOB storage or a VARRAY form replaces what stands before.
void _TOraclePartitioning_storage_clause_item::TextForm(TLzTextForm& L) {
  auto restart = [&L]() {
    // In text mode, clearing L.Text drops what was written before. Walk mode still visits every
    // part.
    if (!L.Walk()) L.Text.clear();
  };
  if (OverflowToken != nullptr) L.Cat(OverflowToken).Str(u" ");
  if (TablespaceToken != nullptr) L.Cat(TablespaceToken).Sp(TablespaceName);
  // Example: with OVERFLOW, a tablespace and a compression all set, only the compression prints.
  // With a LOB partition storage followed by a VARRAY form, only the VARRAY form prints.
  if (TableCompression != nullptr) {
    restart();
    L.Cat(TableCompression);
  }
  if (LobPartitioningStorage != nullptr) {
    restart();
    L.Cat(LobPartitioningStorage);
  }
  if (VarrayToken != nullptr) {
    restart();
    // VARRAY and its name, STORE AS, the optional storage kind, then LOB and the segment name,
    // each after a blank.
    L.Cat(VarrayToken).Sp(VarrayName).Sp(StoreToken).Sp(AsToken).Opt(StorageKindToken).Sp(LobToken);
    L.Sp(LobSegmentName);
  }
}

void _TOraclePartitioning_storage_clause::TextForm(TLzTextForm& L) { OnePerLine(L, Items); }

// LOB(doc) STORE AS SECUREFILE seg (TABLESPACE u).
void _TOracleLOB_partitioning_storage::TextForm(TLzTextForm& L) {
  L.Cat(LobToken).Cat(LeftParen).Cat(LobItem).Cat(RightParen).Sp(StoreToken).Sp(AsToken);
  L.Opt(StorageKindToken).Opt(SegmentName);
  // The tablespace part is a parenthesized group after a blank: (TABLESPACE u).
  if (TablespaceToken != nullptr) L.Sp(TablespaceLeftParen).Cat(TablespaceToken).Sp(TablespaceName).Cat(TablespaceRightParen);
}

// PARTITION p PARAMETERS ('x'); without parentheses the string follows
// PARAMETERS directly.
void _TOraclePartition_parameters_item::TextForm(TLzTextForm& L) {
  L.Cat(PartitionToken).Sp(PartitionName).Opt(ParametersToken).Opt(LeftParen);
  // Indented without a blank puts the string right after '(' or PARAMETERS, with its later lines
  // under its start.
  L.Indented(ParametersString, false).Cat(RightParen);
}

// ---------------------------------------------------------------------------
// Domain index and XMLIndex clauses
// ---------------------------------------------------------------------------

void _TOracleDomain_index_clause::TextForm(TLzTextForm& L) {
  L.Cat(IndexTypeToken);
  // The local clause and the parallel clause follow the indextype when set.
  Aligned(L, LocalClause, true);
  L.Opt(ParallelClause);
  ParametersPart(L, ParametersToken, LeftParenToken, ParametersStringToken, RightParenToken);
}

void _TOracleLocal_domain_index_clause::TextForm(TLzTextForm& L) {
  LocalPartitionList(L, LocalToken, LeftParenToken, PartitionList, RightParenToken);
}

void _TOraclelocal_XMLIndex_clause::TextForm(TLzTextForm& L) {
  LocalPartitionList(L, LocalToken, LeftParenToken, PartitionList, RightParenToken);
}

void _TOracleXMLIndex_clause::TextForm(TLzTextForm& L) {
  // The schema and the dot stand tight before XmlIndexToken.
  if (SchemaToken != nullptr) L.Cat(SchemaToken).Cat(DotToken);
  L.Cat(XmlIndexToken);
  Aligned(L, LocalClause, true);
  Aligned(L, ParallelClause, true);
  ParametersPart(L, ParametersToken, LeftParenToken, ParametersStringToken, RightParenToken);
}

// ---------------------------------------------------------------------------
// Partitioned indexes
// ---------------------------------------------------------------------------

void _TOracleLocal_partitioned_index::TextForm(TLzTextForm& L) {
  L.Cat(LocalToken);
  // Each of the range and hash forms prints after a blank when set.
  Aligned(L, OnRangePartitionedTable, true);
  Aligned(L, OnHashPartitionedTable, true);
}

void _TOracleOn_range_partitioned_table::TextForm(TLzTextForm& L) {
  L.Cat(LeftParenToken);
  SeparatedLines(L, Items);
  L.Cat(RightParenToken);
}

// The segment attributes one per line after the name; the subpartitions on a
// line of their own.
void _TOracleOn_range_partitioned_table_item::TextForm(TLzTextForm& L) {
  L.Cat(PartitionToken).Opt(PartitionName);
  if (SegmentAttributes != nullptr) L.Block(true, false, [this](TLzTextForm& B) { OnePerLine(B, SegmentAttributes); });
  if (SubpartitionClause != nullptr) L.Line(SubpartitionClause);
}

// Without partitions the text ends in the blank after STORE IN ( ... ).
void _TOracleOn_hash_partitioned_table::TextForm(TLzTextForm& L) {
  if (StoreInTablespaces != nullptr) L.Cat(StoreInTablespaces).Str(u" ");
  L.Cat(LeftParenToken);
  SeparatedLines(L, Items);
  L.Cat(RightParenToken);
}

void _TOracleIndex_subpartition_clause::TextForm(TLzTextForm& L) {
  // STORE IN with its tablespaces stands alone; the parenthesized subpartition list is written
  // only when it is absent.
  if (StoreInTablespaces != nullptr) {
    L.Cat(StoreInTablespaces);
    return;
  }
  L.Cat(LeftParenToken);
  SeparatedLines(L, Items);
  L.Cat(RightParenToken);
}

void _TOracleOn_index_subpartition_clause_item::TextForm(TLzTextForm& L) {
  // Every word after SUBPARTITION is optional and is written only when present.
  L.Cat(SubpartitionToken).Opt(SubpartitionName).Opt(TablespaceToken).Opt(TablespaceName).Opt(KeyCompression);
}

// GLOBAL PARTITION BY RANGE ( a,b ) (PARTITION p VALUES LESS THAN 10,20).
void _TOracleGlobal_partitioned_index::TextForm(TLzTextForm& L) {
  L.Cat(GlobalToken).Sp(PartitionToken).Sp(ByToken).Opt(RangeToken).Opt(HashToken).Sp(LeftParenToken).Str(u" ");
  // The columns go through ExprListAsPrettyText and the ')' follows after a blank, giving ( a,b ).
  L.Items(Columns, ExprListAsPrettyText, ExprListAsPrettyText).Sp(RightParenToken);
  if (IndexPartitioningClause != nullptr) {
    // The range partitions sit inside their own parenthesis tokens, which follow after a blank and
    // hold the partitions tight.
    L.Sp(PartitionLeftParenToken);
    Aligned(L, IndexPartitioningClause, false);
    L.Cat(PartitionRightParenToken);
  }
  // The hash forms follow with no blank added.
  Aligned(L, IndividualHashPartitions, false);
  Aligned(L, HashPartitionsByQuantity, false);
}

void _TOracleIndex_partitioning_clause::TextForm(TLzTextForm& L) {
  L.Cat(PartitionToken).Opt(PartitionName).Sp(ValuesToken).Sp(LessToken).Sp(ThanToken);
  // The values are written in a block after THAN, and the segment attributes follow on a line of
  // their own.
  L.Block(true, false, [this](TLzTextForm& B) { B.List(Values); });
  if (SegmentAttributes != nullptr) L.Line(SegmentAttributes);
}

void _TOracleHash_partitions_by_quantity::TextForm(TLzTextForm& L) {
  L.Cat(PartitionsToken).Sp(QuantityToken);
  // In walk mode the storage items are only visited.
  if (L.Walk()) {
    OnePerLine(L, StorageItems);
    return;
  }
  // The items are rendered in their own form with the same Mode, so their text can be shifted
  // before it is appended. Nothing is added when they come out empty.
  TLzTextForm items(L.Mode);
  OnePerLine(items, StorageItems);
  // Example: PARTITIONS 4 is 12 characters long, so the blank makes the first item start at column
  // 13, and its later lines are shifted 13 to stand under it.
  if (!items.Text.empty()) L.Text += u" " + IndentSubsequentLines(items.Text, LastLineLength(L.Text) + 1);
}

void _TOracleIndividual_hash_partitions::TextForm(TLzTextForm& L) {
  L.Cat(LeftParenToken);
  // The fixed indent of 1 puts each later partition under the first, just after the '('.
  SeparatedLines(L, Items, 1);
  L.Cat(RightParenToken);
}

void _TOracleIndividual_hash_partition_item::TextForm(TLzTextForm& L) {
  L.Cat(PartitionToken).Opt(PartitionName);
  Aligned(L, StorageClause, true);
}

// ---------------------------------------------------------------------------
// View alias clause
// ---------------------------------------------------------------------------

void _TOracleViewAliasItem::TextForm(TLzTextForm& L) {
  // An out-of-line constraint replaces the alias form entirely.
  if (OutOfLineConstraint != nullptr) {
    L.Cat(OutOfLineConstraint);
    return;
  }
  L.Cat(AliasName);
  // Each inline constraint follows the alias after a blank.
  if (Constraints != nullptr)
    for (TLzVisitedAbs* item : Constraints->Items) L.Sp(item);
}

int32_t _TOracleViewAliasItem::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  // Items that are not TLzConstraint nodes are skipped, including the nil OutOfLineConstraint of a
  // plain alias. The base result is returned whatever the constraints do.
  auto analyze = [&](TLzVisitedAbs* Item) {
    if (auto* c = dynamic_cast<TLzConstraint*>(AsNode(Item))) c->Analyze(this, Statement, ckViewAliasConstraint);
  };
  if (Constraints != nullptr)
    for (TLzVisitedAbs* item : Constraints->Items) analyze(item);
  analyze(OutOfLineConstraint);
  return result;
}

// (a,
//  b): each later alias on a line of its own after its comma, indented by one.
void _TOracleViewAliasClause::TextForm(TLzTextForm& L) {
  L.Cat(LeftParenToken);
  if (L.Walk()) {
    EnumNodeListWithSeparators(Items, [&L](TLzVisitedAbs* Part) { L.Cat(Part); });
  } else if (Items != nullptr) {
    WideString text;
    bool first = true;
    for (TLzVisitedAbs* item : Items->Items) {
      if (!first) {
        TSourceToken* sep = ItemSeparator(item);
        text += sep != nullptr ? L.TextOf(sep) : WideString(u",");
        // The break is written as CR LF directly, unlike SeparatedLines, and the later aliases are
        // shifted a fixed one column to stand after the '('.
        text += u"\r\n";
      }
      first = false;
      text += L.TextOf(item);
    }
    L.Text += IndentSubsequentLines(text, 1);
  }
  L.Cat(RightParenToken);
}

int32_t _TOracleViewAliasClause::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  // Only items that are _TOracleElement nodes are analyzed, one by one, and their results do not
  // enter the returned value.
  if (Items != nullptr)
    for (TLzVisitedAbs* item : Items->Items)
      if (auto* alias = dynamic_cast<_TOracleElement*>(AsNode(item))) alias->AnalyzeInStatement(Statement);
  return result;
}

// ---------------------------------------------------------------------------
// Builders of the definition rules
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Materialized view refresh clause, materialized view log items
// ---------------------------------------------------------------------------

// The options one after another, each after a blank; continuation lines of
// the options align under the first.
void _TOracleCreate_mv_refresh::TextForm(TLzTextForm& L) {
  // NEVER REFRESH is written in place of REFRESH when NEVER was parsed.
  if (NeverToken != nullptr) L.Cat(NeverToken).Sp(RefreshToken);
  else L.Cat(RefreshToken);
  // With no options, nothing follows REFRESH.
  if (Options == nullptr || Options->Items.empty()) return;
  L.Block(true, false, [&](TLzTextForm& B) {
    bool first = true;
    for (TLzVisitedAbs* option : Options->Items) {
      if (first) B.Cat(option);
      else B.Sp(option);
      first = false;
    }
  });
}

void _TOracleCreate_mv_refresh_option::TextForm(TLzTextForm& L) {
  // The groups are tested in the order USING, START WITH, NEXT, then the method with its ON and
  // WITH parts. The first group found is written and the method returns.
  if (UsingToken != nullptr) {
    L.Cat(UsingToken);
    if (UsingItems != nullptr)
      for (TLzVisitedAbs* item : UsingItems->Items)
        if (auto* h = dynamic_cast<TLz_DummyNode*>(AsNode(item)))
          for (int i = 1; i <= 8; ++i) L.Opt(h->Item(i));
    return;
  }
  if (StartToken != nullptr) {
    L.Cat(StartToken).Sp(WithToken).Sp(StartWithExpr);
    return;
  }
  if (NextKeyword != nullptr) {
    L.Cat(NextKeyword).Sp(NextExpr);
    return;
  }
  // The refresh method words are written with no blank added between them.
  L.Cat(FastToken).Cat(CompleteToken).Cat(ForceToken);
  if (OnToken != nullptr) L.Cat(OnToken).Opt(DemandToken).Opt(CommitToken);
  if (WithToken != nullptr) L.Cat(WithToken).Opt(PrimaryToken).Opt(KeyToken).Opt(RowidToken);
}

void _TOracleCreatematerializedviewlog_option::TextForm(TLzTextForm& L) {
  if (PhysicalAttributes != nullptr) L.Cat(PhysicalAttributes);
  else if (LoggingClause != nullptr) L.Cat(LoggingClause);
  else if (TablespaceToken != nullptr) L.Cat(TablespaceToken).Sp(TablespaceName);
  else L.Cat(CacheToken);
}

void _TOracleCreatematerializedviewlog_option::LayoutChildren() {
  // Only one child is laid out: the physical attributes, or else the logging clause, which may be
  // nil.
  LayoutChild(this, PhysicalAttributes != nullptr ? PhysicalAttributes : LoggingClause, false);
}

// A column list prints tight: (a,b).
void _TOracleCreatematerializedviewlog_withoption::TextForm(TLzTextForm& L) {
  // A leading comma belongs to this option and gets its own trailing blank: , PRIMARY KEY.
  if (CommaToken != nullptr) L.Cat(CommaToken).Str(u" ");
  if (ObjectToken != nullptr) L.Cat(ObjectToken).Sp(IdToken);
  else if (PrimaryToken != nullptr) L.Cat(PrimaryToken).Sp(KeyToken);
  else if (RowidToken != nullptr) L.Cat(RowidToken);
  else if (SequenceToken != nullptr) L.Cat(SequenceToken);
  else {
    // Any option not named by a word token is the parenthesized column list.
    L.Cat(LeftParenToken);
    TightTokens(L, Columns);
    L.Cat(RightParenToken);
  }
}

namespace oraddl {

using grammarbuilders::AddTokens;

TLz_CreateTableStmt* CreateTable(TLzCustomParser& P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* Temp,
                                 TLz_Attr* Name) {
  auto* t = P.NewNode<TLz_CreateTableStmt>();
  auto* temp = dynamic_cast<TLz_DummyNode*>(Temp);
  // A holder with Int1 above 0 gives the temporary kind. A missing holder, or an Int1 of 0 or
  // below, gives 0, and the holder itself is kept in TempKindNode either way.
  t->TempKind = temp != nullptr && temp->Int1 > 0 ? static_cast<uint8_t>(temp->Int1) : 0;
  t->TempKindNode = temp;
  t->TableName = Name;
  // AddTokens attaches the keyword tokens to the new node.
  AddTokens(t, Keywords);
  return t;
}

// An action that was not written is stored as 0, with the action code saying
// which of the two is meaningful.
void References(TLzCustomParser& P, TLzConstraint* C, TSourceToken* Word, TLz_Attr* Table, TLz_Node* Columns,
                TLz_Node* Match, TLz_Node* Actions) {
  auto* r = P.NewNode<TLzConstraintRefClause>();
  // The reference clause is made and attached to C first, then filled.
  C->SetRefClause(r);
  r->RefKeywordToken = Word;
  r->q_name = Table;
  auto* columns = dynamic_cast<TLz_DummyNode*>(Columns);
  // The columns come from the holder's List1, and the holder itself is kept as ParenNode; without
  // a holder both are nil.
  r->column_list = columns != nullptr ? columns->List1 : nullptr;
  r->ParenNode = columns;
  auto* match = dynamic_cast<TLz_DummyNode*>(Match);
  // A match holder's Int1 gives the match kind, which is 0 when the holder is missing or Int1 is
  // not positive.
  r->SetKeyMatch(match != nullptr && match->Int1 > 0 ? static_cast<uint8_t>(match->Int1) : 0);
  r->MatchNode = match;
  auto* actions = dynamic_cast<TLz_DummyNode*>(Actions);
  // This is the holder built by RefActions: its Int1 says which actions were written, and its Int2
  // and Int3 hold the ON DELETE and ON UPDATE codes.
  r->ActionNode = actions;
  r->SetKeyAction(actions != nullptr && actions->Int1 > 0 ? static_cast<uint8_t>(actions->Int1) : 0);
  const int32_t onDelete = actions != nullptr ? actions->Int2() : TLz_DummyNode::Unset;
  const int32_t onUpdate = actions != nullptr ? actions->Int3() : TLz_DummyNode::Unset;
  // Example: ON UPDATE CASCADE alone gives Int1 2 and an Int3 taken from the clause. Int2 stays
  // unset and goes through the below-zero test to the ON DELETE setter. With no holder, both
  // values are TLz_DummyNode::Unset and take the same test.
  r->SetKeyDeleteReference(onDelete >= 0 ? static_cast<uint8_t>(onDelete) : 0);
  r->SetKeyUpdateReference(onUpdate >= 0 ? static_cast<uint8_t>(onUpdate) : 0);
}

TLz_Node* Named(TLz_Node* Body, TSourceToken* ConstraintWord, TSourceToken* Name, TLz_Node* State) {
  // Body must be a constraint node, because the cast is not checked.
  auto* c = static_cast<TLzConstraint*>(Body);
  if (Name != nullptr) {
    // With a name, its text becomes ConstraintName, and CONSTRAINT and the name are kept as the
    // two lead tokens. Without a name, the lead tokens are cleared and ConstraintName is left
    // unchanged.
    c->ConstraintName = Name->GetAsText();
    c->LeadToken1 = ConstraintWord;
    c->LeadToken2 = Name;
  } else {
    c->LeadToken1 = nullptr;
    c->LeadToken2 = nullptr;
  }
  // The state trailer is set in both cases, and is nil when no state was written.
  c->ConstraintTrailer = State;
  return c;
}

// Int1 1 ON DELETE, 2 ON UPDATE, 3 both; Int2 the ON DELETE action, Int3 the
// ON UPDATE action (unset when not written); items 1 to 4 the first written
// clause's ON, DELETE or UPDATE and action words, items 5 to 8 the second's.
TLz_Node* RefActions(TLzCustomParser& P, TLz_Node* First, TLz_Node* Second) {
  // The holder starts with code 0 and Int1 0; each written clause ORs its bit into Int1.
  auto* h = grammarbuilders::Holder(P, 0);
  int slot = 1;
  for (TLz_Node* clause : {First, Second}) {
    auto* c = dynamic_cast<TLz_DummyNode*>(clause);
    if (c == nullptr) continue;
    // In a clause holder, Int2 of 1 marks ON DELETE and any other value ON UPDATE; Int1 is the
    // action code.
    const bool onDelete = c->Int2() == 1;
    h->Int1 |= onDelete ? 1 : 2;
    if (onDelete) h->SetInt2(c->Int1);
    else h->SetInt3(c->Int1);
    // The clause's items are reordered into the slots: its Item3 and Item4 first, then Item1 and
    // Item2.
    h->SetItem(slot, c->Item3());
    h->SetItem(slot + 1, c->Item4());
    h->SetItem(slot + 2, c->Item1);
    h->SetItem(slot + 3, c->Item2());
    // Example: ON UPDATE SET NULL ON DELETE CASCADE fills Int3 and slots 1 to 4 from the first
    // clause, then Int2 and slots 5 to 8, and Int1 ends at 3. Two ON DELETE clauses leave Int1 at
    // 1, with the second action in Int2.
    slot += 4;
  }
  return h;
}

TLz_DummyNode* DropColumns(TLzCustomParser& P, int32_t SubKind, std::initializer_list<TSourceToken*> Tokens,
                           TLz_List* Columns, TLz_Node* Cascade, TLz_Node* Checkpoint) {
  auto* h = grammarbuilders::Holder(P);
  // SubKind goes to Int2, the columns to List1, the cascade node to Node1 and the checkpoint node
  // to Attr.
  h->SetInt2(SubKind);
  AddTokens(h, Tokens);
  h->List1 = Columns;
  h->Node1 = Cascade;
  h->Attr = Checkpoint;
  return h;
}

TLzAlterTableOption* Option(TLzCustomParser& P, uint8_t Kind) {
  auto* o = P.NewNode<TLzAlterTableOption>();
  // The kind is the only field set here.
  o->OptionKind = Kind;
  return o;
}

TLz_DummyNode* StorageItem(TLzCustomParser& P, int32_t Code, TSourceToken* Word1, TSourceToken* Word2,
                           TSourceToken* Word3) {
  // The three words land where _TOracleStorageClause reads them: Item1, Item2 and Item3 are the
  // first, second and third words it prints.
  auto* h = grammarbuilders::Holder(P, Code);
  h->Item1 = Word1;
  h->SetItem2(Word2);
  h->SetItem3(Word3);
  return h;
}

TLz_DummyNode* Words(TLzCustomParser& P, std::initializer_list<TSourceToken*> Tokens) {
  auto* h = grammarbuilders::Holder(P);
  // The holder has the default code and carries only the tokens.
  AddTokens(h, Tokens);
  return h;
}

}  // namespace oraddl
