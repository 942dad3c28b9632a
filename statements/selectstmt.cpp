// The SELECT statement: analysis of the grammar's select node into the clause
// model, the statement text and XML composed clause by clause, and the walk.
#include "statements/selectstmt.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "platform/textcompare.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "statements/common/selectpp.h"
#include "statements/grammarbuilders.h"
#include "statements/lzexpression.h"
#include "statements/nodeaccess.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace selectstmt_cpp {

// Node as a C when its class is C or derives from it: the node class's own
// test, not a run-time type query (the walks and the layout of every select
// come here).
template <class C>
C* NodeOfClass(TLz_Node* Node) {
  // A null Node gives null without asking for its class. The static_cast is sound only because
  // InheritsFrom has just confirmed the class, so a node of another class always comes back as
  // null, never as a wrong cast.
  return Node != nullptr && Node->InheritsFrom(C::StaticClass()) ? static_cast<C*>(Node) : nullptr;
}

// These accessors accept null: a missing node reads as no token and a count of zero. The walks,
// texts and layout below can then pass optional clauses straight in without testing them first.
TSourceToken* TokenAt(TLz_Node* Node, int Index) {
  return Node != nullptr ? Node->TokenList.At(Index) : nullptr;
}
int TokenCount(TLz_Node* Node) {
  return Node != nullptr ? Node->TokenList.Count() : 0;
}
TSourceToken* ItemToken(TLzVisitedAbs* Item) { return AsSourceToken(Item); }

// Analyses Node as a top-level expression when it is one.
void AnalyzeExpr(TLz_Node* Node, TCustomSqlStatement* Statement, int ClauseKind) {
  // A node that is not an expression, or a null node, is left unanalysed without recording an
  // error.
  if (auto* e = LzNodeAs<TLzCustomExpression>(Node))
    e->AnalyzeInStatement(Statement, ClauseKind, true, nullptr);
}

// A clause text counts as present when it is neither empty nor one space.
bool Present(const WideString& Text) { return !Text.empty() && Text != u" "; }

WideString PlainOf(TLzVisitedAbs* Item) { return ItemAsText(Item); }
WideString PrettyOf(TLzVisitedAbs* Item) { return ItemAsPrettyText(Item); }

// The formatted texts of items First..Last of a general node, joined by single
// spaces (unset items skipped).
WideString DummyItemsText(TLz_Node* Node, int First, int Last) {
  // Items are numbered from 1, as in Item1..Item8, so First and Last must lie in 1..8. For
  // example, with items 1 and 3 set and First..Last = 1..5, the result is the pretty text of item
  // 1, one space, then that of item 3. A node that is not a general node gives the empty text.
  auto* d = NodeOfClass<TLz_DummyNode>(Node);
  if (d == nullptr) return WideString();
  // Item1 is read as a field and the others through accessors, all gathered into one array so they
  // can be indexed by number.
  TLzVisitedAbs* items[] = {d->Item1, d->Item2(), d->Item3(), d->Item4(),
                            d->Item5(), d->Item6(), d->Item7(), d->Item8()};
  WideString s;
  for (int i = First; i <= Last; ++i) {
    if (items[i - 1] == nullptr) continue;
    if (!s.empty()) s += u' ';
    s += PrettyOf(items[i - 1]);
  }
  return s;
}
// The same numbering from 1 as DummyItemsText: Index 3 reads Item3(). A node that is not a general
// node gives null.
TLzVisitedAbs* DummyItem(TLz_Node* Node, int Index) {
  auto* d = NodeOfClass<TLz_DummyNode>(Node);
  if (d == nullptr) return nullptr;
  TLzVisitedAbs* items[] = {d->Item1, d->Item2(), d->Item3(), d->Item4(),
                            d->Item5(), d->Item6(), d->Item7(), d->Item8()};
  return items[Index - 1];
}

// A count of zero or less gives the empty text. This lets parenthesis counts be passed in
// directly, e.g. Repeat(u'(', 0) is "" and Repeat(u')', 2) is "))".
WideString Repeat(WideChar C, int N) { return N > 0 ? WideString(static_cast<size_t>(N), C) : WideString(); }

// Tags and text of one element; the text is escaped for XML.
WideString Element(WideStringView Tag, const WideString& Text) {
  // Only Text is escaped; Tag is written as given. Element(u"topclause", u"top 5") gives
  // <topclause>top 5</topclause>.
  WideString x = u"<";
  x += Tag;
  x += u'>';
  AppendXmlEscaped(x, Text, false, false);
  x += u"</";
  x += Tag;
  x += u'>';
  return x;
}
// The start tag of a query at a nesting level, on a line of its own.
void OpenFullSelect(WideString& Out, int Level) {
  // The nest level is the decimal form of Level, e.g. 2 gives <fullselectstmt nestlevel="2">
  // followed by CRLF. The callers write the matching </fullselectstmt> themselves, once for each
  // opening.
  Out += u"<fullselectstmt nestlevel=\"";
  Out += Utf8ToWide(std::to_string(Level));
  Out += u"\">";
  Out += CRLF;
}

}  // namespace selectstmt_cpp

using namespace selectstmt_cpp;

// The statement is given only its vendor and root; it is not analysed here, so the caller must
// parse it before reading its model.
std::unique_ptr<TCustomSqlStatement> TCustomSqlStatement::NewSubquery(uint8_t Vendor,
                                                                     TLz_Node* Root) {
  auto s = std::make_unique<TSelectSqlStatement>(Vendor);
  s->Root = Root;
  return s;
}

// With an enclosing statement, the choice of class is left to that statement's NewSubquery.
// Without one, the result is the same plain select the base NewSubquery makes.
std::unique_ptr<TCustomSqlStatement> NewSubqueryStatement(uint8_t Vendor, TLz_Node* Root,
                                                          TCustomSqlStatement* Within) {
  if (Within != nullptr) return Within->NewSubquery(Vendor, Root);
  auto s = std::make_unique<TSelectSqlStatement>(Vendor);
  s->Root = Root;
  return s;
}

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

TSelectSqlStatement::TSelectSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
  // The join list is made once here and deleted only by the destructor. For the statement's life,
  // the clause texts, XML, walk and layout use it without testing for null.
  JoinTables = new TLzJoinList(this);
}

TSelectSqlStatement::~TSelectSqlStatement() {
  // The join list goes before the statement's owned nodes do; they go here,
  // where a set-operation chain below is still taken apart level by level.
  delete JoinTables;
  // Nulled before the owned nodes are cleared, so nothing reached while they are freed finds a
  // pointer to the freed list.
  JoinTables = nullptr;
  ClearOwnedNodes();
}

// Moves the levels of a left-nested set-operation chain out of their parents into the flat Chain.
// Each set-operation left operand is taken from the owned nodes of the level above it, unlinked
// there, and becomes the next level. The loop stops at the first left operand that is not a set
// operation, or that its level does not own. Afterwards no level owns the next one, so the levels
// can be freed one after another.
void TSelectSqlStatement::TakeOwnedChain(std::vector<std::unique_ptr<TLz_Node>>& Chain) {
  for (TSelectSqlStatement* level = this; level->LeftStmt() != nullptr && level->LeftStmt()->IsSetOperation();) {
    TSelectSqlStatement* left = level->LeftStmt();
    TLzOwnedNodes& owned = level->OwnedNodes;
    size_t at = 0;
    while (at < owned.size() && owned[at].get() != left) ++at;
    if (at == owned.size()) return;
    // Space is reserved before the node is taken out of the owned list, so that the push_back
    // cannot fail after the Take. A failure to allocate therefore happens while the node is still
    // owned, and the node is never lost.
    Chain.reserve(Chain.size() + 1);
    Chain.push_back(owned.Take(at));
    // The level forgets the left operand as a visited item, and then its link to it, before that
    // operand becomes the next level.
    level->ForgetVisited(left);
    level->SetLeftStmt(nullptr);
    level = left;
  }
}

// Returns -1 unless everything the statement holds beyond the base is empty: a join list with
// nothing in it and no destructor needed, no clause-text overrides, and no rare clauses. Otherwise
// it returns the base count for one child plus one for the join list. A negative base count also
// gives -1.
int32_t TSelectSqlStatement::CountedParts() const {
  // The join list made with the statement, its only child, holding its
  // joins without owning them.
  const bool empty = PartHoldsNothing(JoinTables, true) && JoinTables->List.NeedsNoDestructor() && !FClauseTexts &&
                     RareClauses.NeedsNoDestructor();
  const int32_t base = empty ? CountedPartsWith(1) : -1;
  return base < 0 ? -1 : base + 1;
}

// The join list goes into Batch first and the clause-text overrides are dropped. The rare clauses
// are released only after the base, since the base may still read the operands while it takes a
// chain apart.
void TSelectSqlStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  ReleaseOwnedNode(JoinTables, Batch);
  FClauseTexts.reset();
  // The operands stay readable until the base has taken a set-operation
  // chain apart level by level.
  inherited::ReleaseOwnedInto(Batch);
  RareClauses.Release();
}

// When no override was ever set, the answers come from one shared empty set of texts. Readers
// therefore never allocate, and every getter below falls through to its built clause.
const TSelectSqlStatement::TClauseTexts& TSelectSqlStatement::ClauseTexts() const {
  static const TClauseTexts none;
  return FClauseTexts ? *FClauseTexts : none;
}

// The texts are made on the first edit only, and ReportGain is called just before they are made.
TSelectSqlStatement::TClauseTexts& TSelectSqlStatement::EditClauseTexts() {
  if (!FClauseTexts) {
    ReportGain();
    FClauseTexts = std::make_unique<TClauseTexts>();
  }
  return *FClauseTexts;
}

// The table is read at SetType - 1, so a SetType of 2 gives "union all" and 4 gives "intersect".
// Any value outside sstUnion..sstExceptAll, including sstNone, gives the empty word.
WideString TSelectSqlStatement::SetOperationWord(uint8_t SetType) {
  static const char16_t* const words[] = {u"union",         u"union all", u"minus",
                                          u"intersect",     u"intersect all", u"except",
                                          u"except all"};
  if (SetType < sstUnion || SetType > sstExceptAll) return WideString();
  return words[SetType - 1];
}

// Null when there is no Root or when Root is not a select node.
TLz_SelectStmt* TSelectSqlStatement::SelectRoot() const { return NodeOfClass<TLz_SelectStmt>(Root); }

TSourceToken* TSelectSqlStatement::RootToken(int Index) const { return TokenAt(Root, Index); }

// The root's token list holds every parenthesis before the SELECT keyword: T openers, then T
// closers, then the keyword. With one outer and one inner parenthesis, t = 2 and SELECT is token
// 4; with none, it is token 0.
TSourceToken* TSelectSqlStatement::SelectKeywordToken() const {
  const int t = WithParenthesis + WithParenthesisBeforeOrderby;
  return RootToken(t < 1 ? 0 : 2 * t);
}

void TSelectSqlStatement::GetSetOperands(TCustomSqlStatement*& Left, TCustomSqlStatement*& Right) {
  Left = LeftStmt();
  Right = RightStmt();
}

// ---------------------------------------------------------------------------
// Analysis
// ---------------------------------------------------------------------------

int32_t TSelectSqlStatement::DoCheckSyntax() {
  // Clearing the outer count lets TakeParenthesisCounts, which only fills a count that is zero,
  // take the count from the new parse rather than keep the old one.
  WithParenthesis = 0;
  return inherited::DoCheckSyntax();
}

// Clears the set kind, the inner parenthesis count, the WITH list, the joins, the bulk flag, the
// hint text and the CURRENT OF tokens. The trailing token is cleared because it points into the
// parse tree being dropped.
void TSelectSqlStatement::ResetModel() {
  SelectSetType = sstNone;
  WithParenthesisBeforeOrderby = 0;
  CTE = nullptr;
  if (JoinTables != nullptr) JoinTables->Clear();
  IsBulkInto = false;
  // The clauses below point into the tree of the last analysis, which the next
  // syntax check frees, or which the next analysis reads anew.
  ForgetParseNodes();
  SetCurrentOfTokens(nullptr, nullptr);
  SetHintText(WideString());
  if (Fields) Fields->TrailingToken = nullptr;
  inherited::ResetModel();
}

// Nulling FAnalysedRoot makes the next DoParseStatement treat the root as never analysed, and
// makes the layout read the parenthesis counts from the node rather than from this statement.
void TSelectSqlStatement::ForgetParseNodes() {
  inherited::ForgetParseNodes();
  FAnalysedRoot = nullptr;
  HavingClause = nullptr;
  SetSelectDistinct(nullptr);
  RareClauses.Release();
  GroupbyClause = nullptr;
  SetLeftStmt(nullptr);
  SetRightStmt(nullptr);
  SortClause = nullptr;
  Settopclause(nullptr);
}

namespace selectstmt_cpp {

// The first and the last token of one token list that a walk meets.
class TTokenSpan : public TLzVisitorAbs {
 public:
  // The base Visit is called first for every item. Only tokens that sit in a list at a known index
  // count. The first such token fixes which list is measured, and tokens of other lists are
  // ignored. Tokens met at indexes 7, 3 and 12 of one list leave First at 3 and Last at 12.
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    auto* t = dynamic_cast<TSourceToken*>(Item);
    if (t == nullptr || t->Container() == nullptr || t->ListIndex < 0) return;
    if (First == nullptr) {
      First = Last = t;
      return;
    }
    if (t->Container() != First->Container()) return;
    if (t->ListIndex < First->ListIndex) First = t;
    if (t->ListIndex > Last->ListIndex) Last = t;
  }
  TSourceToken* First = nullptr;
  TSourceToken* Last = nullptr;
};

}  // namespace selectstmt_cpp

// The span is measured before ResetAnalysis, because after the reset the model no longer reaches
// the tokens whose name marks must be forgotten.
void TSelectSqlStatement::ForgetLastAnalysis() {
  // The span of the model the last analysis built is the span of its names.
  TTokenSpan span;
  Accept(&span);
  // The errors recorded so far (the syntax check's) stay.
  const int32_t errors = ErrorCount;
  ResetAnalysis();
  ErrorCount = errors;
  ForgetNameMarks(span.First, span.Last);
}

// Returns -1 without analysing when Root is missing or is not a select node. Otherwise it returns
// 0 from either form of analysis, or -1 when the analysis threw.
int32_t TSelectSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_SelectStmt* node = SelectRoot();
  if (Root == nullptr || Root->Nodetype != ntSelectStmt || node == nullptr) return -1;
  // A select under a RETURN or an IF is analysed once more whenever its
  // statement is; the second analysis must build the same model.
  if (FAnalysedRoot == Root) ForgetLastAnalysis();
  // The root is marked as analysed before the analysis starts, so a second call on the same root
  // always first forgets what this call built, even when this call throws.
  FAnalysedRoot = Root;
  int32_t result = -1;
  // A fault anywhere in the analysis keeps what was built until then and is
  // recorded, so that a half-built model never passes for a parsed one.
  try {
    // The set kind is stored first, because IsSetOperation reads SelectSetType to choose between
    // the two forms of analysis.
    SelectSetType = node->Rare().SetKind;
    result = IsSetOperation() ? ParseSetOperation(node, AParent) : ParsePlain(node, AParent);
  } catch (const std::exception& e) {
    RecordAnalysisFault(&e);
  } catch (...) {
    RecordAnalysisFault(nullptr);
  }
  return result;
}

// The analysis fault is recorded as an error of code 1 at position -1, -1, with the exception's
// text when there is one.
void TSelectSqlStatement::RecordAnalysisFault(const std::exception* Fault) {
  AddError(1, Fault != nullptr ? u"select analysis failed: " + FaultText(*Fault) : u"select analysis failed",
           ClassName(), -1, -1);
}

// Each count is taken only while it is still zero, so a count already set is kept. DoCheckSyntax
// clears the outer count and ResetModel the inner one, so a fresh parse gets its own counts.
void TSelectSqlStatement::TakeParenthesisCounts(TLz_SelectStmt* Node) {
  if (WithParenthesis == 0) WithParenthesis = Node->OuterParens;
  if (WithParenthesisBeforeOrderby == 0) WithParenthesisBeforeOrderby = Node->Rare().InnerParens;
}

// The child is owned by this statement through KeepOwned and lives as long as it does, so the
// returned raw pointer stays valid for that time. It inherits this statement's ON table token and
// link column, and it is not analysed.
TSelectSqlStatement* TSelectSqlStatement::MakeChildSelect(TLz_Node* Node) {
  auto owned = std::make_unique<TSelectSqlStatement>(DbVendor);
  TSelectSqlStatement* child = owned.get();
  child->Root = Node;
  child->SetOnTableToken(Extras().OnTableToken.Get());
  child->SetOnLinkColumn(Extras().OnLinkColumn.Get());
  KeepOwned(std::move(owned));
  return child;
}

// The child is analysed in Context, not in this statement. Its result is not checked here, because
// a failing child records its own analysis fault.
TSelectSqlStatement* TSelectSqlStatement::NewChildSelect(TLz_Node* Node,
                                                         TCustomSqlStatement* Context) {
  TSelectSqlStatement* child = MakeChildSelect(Node);
  child->DoParseStatement(Context);
  return child;
}

namespace selectstmt_cpp {
// Node as the select node of a set operation; nil for anything else.
TLz_SelectStmt* SetOperationNode(TLz_Node* Node) {
  // Only select nodes whose set kind lies in union..except all qualify. Null, other node types and
  // plain selects give null.
  auto* select = Node != nullptr && Node->Nodetype == ntSelectStmt ? NodeOfClass<TLz_SelectStmt>(Node) : nullptr;
  const uint8_t kind = select != nullptr ? select->Rare().SetKind : TSelectSqlStatement::sstNone;
  return kind >= TSelectSqlStatement::sstUnion && kind <= TSelectSqlStatement::sstExceptAll ? select : nullptr;
}
}  // namespace selectstmt_cpp

// A chain of set operations is left-deep ((a UNION b) UNION c ...), as long as
// the input makes it. The levels down the left operands are entered in a loop
// and finished on the way back up, in the order a recursion would take, so
// that the stack stays flat however long the chain is. Every level analyses
// in the same context: this statement's parent, else this statement.
int32_t TSelectSqlStatement::ParseSetOperation(TLz_SelectStmt* Node,
                                               TCustomSqlStatement* AParent) {
  // Each pass of the first loop starts one level: it sets its parent and WITH list, then looks at
  // its left operand. A plain left operand is analysed at once and ends the descent. A
  // set-operation left operand becomes the next level, made without being analysed. For (a UNION
  // b) UNION c, the levels are this statement over the inner UNION, whose left a is analysed. The
  // second loop then finishes the inner level (right operand b) before this one (right operand c).
  TCustomSqlStatement* context = AParent != nullptr ? AParent : this;
  std::vector<std::pair<TSelectSqlStatement*, TLz_SelectStmt*>> levels;
  TSelectSqlStatement* level = this;
  TLz_SelectStmt* node = Node;
  for (;;) {
    // A fault below the top ends that level's analysis, as it would end a
    // child's own; the levels above it go on.
    const bool top = level == this;
    TLz_SelectStmt* left = nullptr;
    TSelectSqlStatement* child = nullptr;
    try {
      // Only the top level receives the caller's parent, which may be null. The levels below get
      // the shared context.
      level->BeginSetOperation(node, top ? AParent : context);
      left = SetOperationNode(node->Rare().LeftSelect);
      if (left == nullptr) {
        level->SetLeftStmt(level->NewChildSelect(node->Rare().LeftSelect, context));
      } else {
        child = level->MakeChildSelect(left);
        // The child is never passed to DoParseStatement, so its analysed root and set kind are set
        // by hand. That makes it count as a set operation here and in the texts, and lets the
        // layout use its analysed parenthesis counts.
        child->FAnalysedRoot = child->Root;
        child->SelectSetType = left->Rare().SetKind;
        level->SetLeftStmt(child);
      }
    } catch (const std::exception& e) {
      // A fault at the top is rethrown, so DoParseStatement records it on this statement and
      // returns -1.
      if (top) throw;
      level->RecordAnalysisFault(&e);
      // A level that faults is not added to levels, so it gets no right operand or later clauses,
      // and no level below it is entered.
      break;
    } catch (...) {
      if (top) throw;
      level->RecordAnalysisFault(nullptr);
      break;
    }
    levels.emplace_back(level, node);
    if (child == nullptr) break;
    level = child;
    node = left;
  }
  // Finishing runs bottom-up, in the order a recursion would return, so each level's right operand
  // and clauses are analysed after everything below it.
  for (size_t i = levels.size(); i-- > 0;) {
    auto [s, n] = levels[i];
    // The top level is not guarded, so a fault there reaches DoParseStatement as the top level's
    // own fault.
    if (i == 0) {
      s->FinishSetOperation(n, context);
      continue;
    }
    try {
      s->FinishSetOperation(n, context);
    } catch (const std::exception& e) {
      s->RecordAnalysisFault(&e);
    } catch (...) {
      s->RecordAnalysisFault(nullptr);
    }
  }
  // Returns 0 even when a lower level faulted, because such a fault is recorded on that level.
  return 0;
}

void TSelectSqlStatement::BeginSetOperation(TLz_SelectStmt* Node, TCustomSqlStatement* AParent) {
  // The parent is set and the WITH list is built before any operand is made or analysed.
  SetStatement(AParent);
  if (Node->Rare().CteList != nullptr) BuildCTE(Node->Rare().CteList, Node->Rare().WithKeyword, Node->Rare().WithSemicolon);
}

void TSelectSqlStatement::FinishSetOperation(TLz_SelectStmt* Node, TCustomSqlStatement* Context) {
  // The right operand is analysed in the chain's context. IsParsed is set only at the end, so a
  // level that throws partway stays unparsed and is left out of the statement text.
  SetRightStmt(NewChildSelect(Node->Rare().RightSelect, Context));
  TakeParenthesisCounts(Node);
  BuildOrderBy(Node, Context);
  SetComputeClause(Node->Rare().ComputeClause);
  // The true flag also has the OF column list of FOR UPDATE analysed in Context.
  BuildForUpdate(Node, Context, true);
  SetMssqlForClause(Node->Rare().ForClause);
  SetFetchFirstClause(Node->Rare().FetchFirstClause);
  SetLimitClause(Node->Rare().LimitClause);
  SetMssqlOptionClause(Node->Rare().OptionClause);
  IsParsed = true;
}

// In the VALUES form only the rows are analysed, and the function returns before any WITH list,
// hint, column list or clause is read.
int32_t TSelectSqlStatement::ParsePlain(TLz_SelectStmt* Node, TCustomSqlStatement* AParent) {
  SetStatement(AParent);
  TakeParenthesisCounts(Node);
  if (Node->Rare().ValuesClause != nullptr) {
    SetValuesClause(Node->Rare().ValuesClause);
    if (auto* values = LzNodeAs<TLz_ValueClause>(ValuesClause())) values->AnalyzeRows(this);
    IsParsed = true;
    return 0;
  }
  if (Node->Rare().CteList != nullptr) BuildCTE(Node->Rare().CteList, Node->Rare().WithKeyword, Node->Rare().WithSemicolon);
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  // Optimizer hints are gathered only for dialects whose answers say they support comment hints.
  if (dialect.SupportsCommentHints()) CollectOracleHints();

  TLz_Node* distinct = Node->DistinctNode;
  // A DISTINCT node whose st is unset counts as no DISTINCT clause.
  if (auto* d = LzNodeAs<TLz_SelectDistinct>(distinct); d && d->st == nullptr) distinct = nullptr;
  SetSelectDistinct(distinct);
  SetSelectOptions(Node->Rare().SelectOptions);
  BuildFromList(Node);
  Settopclause(LzNodeAs<TLzTopClause>(Node->Rare().TopClause));
  if (topclause() != nullptr) topclause()->Analyze(this);
  BuildSelectList(Node);

  // INTO is cleared first, so a statement analysed again without INTO does not keep the old list.
  SetIntoClause(nullptr);
  if (Node->Rare().IntoList != nullptr) {
    SetIntoClause(BuildExprFromExprList(this, Node->Rare().IntoList));
    // The INTO names are analysed in the INTO-table clause kind only where the dialect does not
    // read SELECT INTO names as variables.
    if (!dialect.SelectIntoNamesVariables() && IntoClause() != nullptr)
      IntoClause()->AnalyzeInStatement(this, ckIntoOrMssqlTable, true, nullptr);
    // A nonzero extra count marks BULK COLLECT INTO. The walk then visits three INTO keyword
    // tokens instead of one, and the text writes the three words.
    IsBulkInto = Node->Rare().IntoHasExtra != 0;
  }

  WhereClause = Node->WhereCond;
  if (WhereClause != nullptr) {
    WhereClause->NodeClauseKind = ckWhere;
    // With three WHERE keywords, the keywords at 1 and 2 are kept as the CURRENT OF tokens, and
    // the condition is not analysed as an expression.
    if (WhereKeywordCount(Node->WhereKeywords) == 3) {
      SetCurrentOfTokens(WhereKeywordAt(Node->WhereKeywords, 1), WhereKeywordAt(Node->WhereKeywords, 2));
    } else {
      AnalyzeExpr(WhereClause, this, ckWhere);
    }
  }

  SetStartwithClause(nullptr);
  SetConnectByClause(nullptr);
  // CONNECT BY is analysed before START WITH, whatever their order in the source. Each is stored
  // only when its condition exists.
  if (auto* h = LzNodeAs<TLz_hierarchial_query_clause>(Node->Rare().HierarchicalClause)) {
    if (h->ConnectByCond != nullptr) {
      SetConnectByClause(h->ConnectByCond);
      AnalyzeExpr(ConnectByClause(), this, ckConnectBy);
    }
    if (h->StartWithCond != nullptr) {
      SetStartwithClause(h->StartWithCond);
      AnalyzeExpr(StartwithClause(), this, ckStartWith);
    }
  }

  BuildGroupBy(Node);
  HavingClause = Node->HavingCond;
  if (HavingClause != nullptr) {
    AnalyzeExpr(HavingClause, this, ckHaving);
    TSourceToken* having = Node->HavingKeyword;
    // HAVING counts as after GROUP BY when its keyword's index in the token list is greater. When
    // either keyword is missing, the flag is left as it was.
    if (GroupbyClause != nullptr && having != nullptr && GroupbyClause->GroupToken != nullptr)
      HavingAfterGroupBy = having->ListIndex > GroupbyClause->GroupToken->ListIndex;
  }
  SetLimitClause(Node->Rare().LimitClause);
  BuildOrderBy(Node, this);
  SetComputeClause(Node->Rare().ComputeClause);
  SetFetchFirstClause(Node->Rare().FetchFirstClause);
  BuildForUpdate(Node, this, false);
  SetMssqlForClause(Node->Rare().ForClause);
  SetMssqlOptionClause(Node->Rare().OptionClause);
  SetOptimizeForClause(Node->Rare().OptimizeForClause);
  SetIsolationClause(Node->Rare().IsolationClause);
  SetSubqueryRestriction(Node->Rare().SubqueryRestriction);

  // The listed overrides are cleared after each analysis, so their getters rebuild the text from
  // the clauses just built. This happens only when overrides were ever made.
  if (TClauseTexts* t = FClauseTexts.get())
    for (WideString* text : {&t->ForUpdateClauseText, &t->FromClauseText, &t->GroupbyClauseText,
                             &t->HavingClauseText, &t->IntoClauseText, &t->SelectClauseText,
                             &t->SortClauseText, &t->StartwithClauseText,
                             &t->ConnectByClauseText, &t->topclauseText, &t->limitclauseText})
      text->clear();
  IsParsed = true;
  return 0;
}

void TSelectSqlStatement::CollectOracleHints() {
  TSourceToken* keyword = SelectKeywordToken();
  if (keyword == nullptr || keyword->Container() == nullptr || keyword->ListIndex < 0) return;
  const TSourceTokenList* list = keyword->Container();
  int index = keyword->ListIndex;
  for (;;) {
    TSourceToken* t = list->SolidNeighbourOfIndex(index, 1, true);
    if (t == nullptr || !t->IsComment()) break;
    const bool hint = (t->TokenType == ttSlashStarComment && t->SourceCode.starts_with(u"/*+")) ||
                      (t->TokenType == ttDoubleHyphenComment && t->SourceCode.starts_with(u"--+"));
    if (hint) {
      t->DBObjType = dotOracleHint;
      SetHintText(HintText().empty() ? t->SourceCode : HintText().Get() + u" " + t->SourceCode);
    }
    if (t->ListIndex <= index) break;  // a list without indexes: no progress
    index = t->ListIndex;
  }
}

// A join expression becomes a join whose conditions are analysed here. A single table reference is
// wrapped in a new join of type 1, and the table is linked back to it. Other kinds of items and
// items that build nothing are skipped. Each join keeps the separator token written before it.
void TSelectSqlStatement::BuildFromList(TLz_SelectStmt* Node) {
  // Read item by item: a list of one table is not made for this.
  for (int i = 0; i < Node->FromList.Count(); ++i) {
    TLz_Node* item = AsNode(Node->FromList.At(i));
    if (item == nullptr) continue;
    TLzJoin* join = nullptr;
    if (item->Nodetype == ntJoinExpr) {
      join = BuildJoin(item, nullptr, false);
      if (join != nullptr) join->AnalyzeConditions(this);
    } else if (item->Nodetype == ntTableRef) {
      TLzTable* table = BuildTable(item);
      join = KeepAnalysisPart(new TLzJoin());
      join->JoinTable = table;
      join->JoinTableType = 1;
      if (table != nullptr) table->Join = join;
    }
    if (join == nullptr) continue;
    join->SeparatorToken = item->SeparatorToken;
    JoinTables->Add(join);
  }
}

// A target list that holds exactly one token of its own, where the dialect keeps a trailing list
// comma, takes that token as the list's trailing token. Then each entry is built as a result
// column in order.
void TSelectSqlStatement::BuildSelectList(TLz_SelectStmt* Node) {
  if (Node->TargetList == nullptr) return;
  if (TokenCount(Node->TargetList) == 1 && TLzStatementDialect::AnswersOf(DbVendor).KeepsTrailingListComma())
    Fields->TrailingToken = TokenAt(Node->TargetList, 0);
  for (TLzVisitedAbs* entry : Node->TargetList->Items) BuildResultTarget(AsNode(entry));
}

// An absent or empty list leaves no GROUP BY clause. The CUBE or ROLLUP token is read only when a
// WITH token exists, and the clause is analysed in this statement.
void TSelectSqlStatement::BuildGroupBy(TLz_SelectStmt* Node) {
  GroupbyClause = nullptr;
  if (Node->GroupByList == nullptr || Node->GroupByList->GetCount() == 0) return;
  GroupbyClause = KeepAnalysisPart(new TLzGroupBy());
  GroupbyClause->GroupToken = Node->GroupByKeywords.First;
  GroupbyClause->ByToken = Node->GroupByKeywords.Second;
  GroupbyClause->Items = Node->GroupByList;
  // The options holder's items 3 to 5: ALL, then WITH and the CUBE or ROLLUP after it.
  TLz_Node* options = Node->Rare().GroupByOptions;
  GroupbyClause->AllToken = ItemToken(DummyItem(options, 3));
  GroupbyClause->WithToken = ItemToken(DummyItem(options, 4));
  if (GroupbyClause->WithToken != nullptr)
    GroupbyClause->CubeRollupToken = ItemToken(DummyItem(options, 5));
  GroupbyClause->Analyze(this);
}

// Items that are not sort nodes are skipped. In form 1, a subquery key becomes a child select
// analysed in Context (item type 2), and any other key is analysed as an expression (item type 1).
// ASC and DESC, matched without regard to case, give sort types 1 and 2; any other word keeps the
// default. The NULLS order is copied only when set. Forms 2 and 3 keep only their tokens. An empty
// source list leaves SortClause null.
void TSelectSqlStatement::BuildOrderBy(TLz_SelectStmt* Node, TCustomSqlStatement* Context) {
  SortClause = nullptr;
  const int count = Node->OrderByList.Count();
  if (count == 0) return;
  auto list = std::make_unique<TLzOrderByList>();
  for (int i = 0; i < count; ++i) {
    auto* item = LzNodeAs<TLz_SortGroupBy>(Node->OrderByList.At(i));
    if (item == nullptr) continue;
    auto* order = KeepAnalysisPart(new TLzOrderBy());
    order->SetSourceNode(item);
    order->SeparatorToken = item->SeparatorToken;
    order->ItemForm = item->ItemForm;
    if (item->ItemForm == 1) {
      if (item->SortExpr != nullptr && item->SortExpr->Nodetype == ntSelectStmt) {
        order->SortItemType = 2;
        order->sortSubquery = NewChildSelect(item->SortExpr, Context);
      } else {
        order->SortItemType = 1;
        order->SortExpr = item->SortExpr;
        AnalyzeExpr(order->SortExpr, Context, ckOrderByItem);
      }
      if (item->SortToken != nullptr) {
        const WideString word = WideLowerCaseText(item->SortToken->SourceCode);
        if (word == u"asc") order->SortType = 1;
        else if (word == u"desc") order->SortType = 2;
      }
      order->SourceSortToken = item->SortToken;
      if (item->NullsOrder != TLz_SortGroupBy::Unset)
        order->NullsOrder = static_cast<uint8_t>(item->NullsOrder);
      order->SourceNullsNode = item->NullsNode;
    } else if (item->ItemForm == 2) {
      order->Form2Token1 = item->Form2Token1;
      order->Form2Token2 = item->Form2Token2;
      order->Form2Node = item->Form2Node;
    } else if (item->ItemForm == 3) {
      order->Form3Token1 = item->Form3Token1;
      order->Form3Token2 = item->Form3Token2;
    }
    list->Add(order);
  }
  // SortClause is a raw pointer into the list that KeepNode takes over below, so it stays valid
  // while this statement keeps its nodes.
  SortClause = list.get();
  // Kept as the parse's nodes are: its gains are reported to this statement.
  list->Statement = this;
  KeepNode(list.release());
}

// Kinds 1 to 4 map through the table to clause types 0 to 3. Any other kind, or no FOR UPDATE
// node, leaves no clause. WAIT is read only for kinds 1 and 3, and the OF column list only for
// kind 1.
void TSelectSqlStatement::BuildForUpdate(TLz_SelectStmt* Node, TCustomSqlStatement* Context,
                                         bool SetOperation) {
  SetForUpdateClause(nullptr);
  auto* source = LzNodeAs<TLz_for_update_clause>(Node->Rare().ForUpdateNode);
  if (source == nullptr) return;
  static constexpr uint8_t types[] = {0, 1, 2, 3};
  const int kind = source->ForUpdateKind;
  if (kind < 1 || kind > 4) return;
  auto* clause = new TLzForUpdate(this);
  clause->ForUpdateType = types[kind - 1];
  clause->SetSourceNode(source);
  SetForUpdateClause(clause);
  if ((kind == 1 || kind == 3) && source->WaitNode != nullptr) {
    clause->WaitNode = source->WaitNode;
    // The grammars' wait holder: its first text is the keyword as written,
    // its first integer the seconds of WAIT n.
    auto* holder = LzNodeAs<TLz_DummyNode>(source->WaitNode);
    const WideString wait = holder != nullptr && !holder->Text1().empty() ? holder->Text1()
                                                                         : source->WaitNode->GetAsText();
    // NOWAIT is recognised after trimming spaces and ignoring case, and gives wait type 1.
    if (WideLowerCaseText(TrimCharAndBlanks(wait, u' ')) == u"nowait") {
      clause->WaitType = 1;
    } else if (holder != nullptr && !holder->Text1().empty()) {
      // When the holder has a keyword text that is not NOWAIT, the seconds come from its first
      // integer, and an unset integer reads as 0.
      clause->WaitType = 2;
      clause->WaitTime = holder->Int1 == TLz_DummyNode::Unset ? 0 : holder->Int1;
    } else {
      clause->WaitType = 2;
      // The number of WAIT n: the first run of digits, read as the grammars
      // read it (0 past a 32-bit integer).
      const size_t first = wait.find_first_of(u"0123456789");
      // When the digits run to the end, find_first_not_of gives npos, and substr clamps the large
      // length to the rest. For "WAIT 30", first is 5 and the view is "30", so the wait time is
      // 30. Text without digits gives an empty view and a time of 0.
      const WideStringView digits =
          first == WideString::npos ? WideStringView()
                                    : WideStringView(wait).substr(first, wait.find_first_not_of(u"0123456789", first) - first);
      clause->WaitTime = grammarbuilders::DecimalOrZero(digits);
    }
  }
  // The OF list is analysed in Context. For a set operation, Context also analyses it as its FOR
  // UPDATE OF list.
  if (kind == 1) {
    clause->UpdateList = BuildExprFromAttrList(this, source->OfColumns);
    clause->Analyze(Context);
    if (SetOperation) Context->AnalyzeForUpdateOfList(clause->UpdateList);
  }
}

// Walks the select list in order and returns the first match. A field of type 1 matches when its
// column name equals Column's text, ignoring case. Fields of types 2 and 3 skip that test. All
// three can then match by alias when MatchAliases is set. Fields of other types are skipped.
// Searching for "total" with aliases on finds the alias token of sum(x) total. A null Column finds
// nothing.
TSourceToken* TSelectSqlStatement::FindSelectListToken(TSourceToken* Column, bool MatchAliases) {
  if (Column == nullptr) return nullptr;
  const WideString name = WideLowerCaseText(Column->SourceCode);
  for (TLzField* field : Fields->List.Items) {
    if (field->FieldType == 1) {
      TSourceToken* column = AttrNameToken(field->FieldAttr);
      if (column != nullptr && CompareWideText(name, WideLowerCaseText(column->SourceCode)) == 0)
        return column;
    } else if (field->FieldType != 2 && field->FieldType != 3) {
      continue;
    }
    if (MatchAliases && CompareWideText(Column->SourceCode, field->GetFieldAlias()) == 0)
      if (TSourceToken* alias = AliasClauseToken(field->AliasClause)) return alias;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Clause texts
// ---------------------------------------------------------------------------

WideString TSelectSqlStatement::GetConnectByClauseText() {
  // Each getter below returns its override text when one is set, else the text of the clause built
  // by analysis, else the empty text.
  if (!ClauseTexts().ConnectByClauseText.empty()) return ClauseTexts().ConnectByClauseText;
  return ConnectByClause() != nullptr ? ConnectByClause()->GetAsText() : WideString();
}
WideString TSelectSqlStatement::GetStartwithClauseText() {
  if (!ClauseTexts().StartwithClauseText.empty()) return ClauseTexts().StartwithClauseText;
  return StartwithClause() != nullptr ? StartwithClause()->GetAsText() : WideString();
}
WideString TSelectSqlStatement::GetGroupbyClauseText() {
  if (!ClauseTexts().GroupbyClauseText.empty()) return ClauseTexts().GroupbyClauseText;
  return GroupbyClause != nullptr ? GroupbyClause->GetAsText() : WideString();
}
WideString TSelectSqlStatement::GetHavingClauseText() {
  if (!ClauseTexts().HavingClauseText.empty()) return ClauseTexts().HavingClauseText;
  if (HavingClause == nullptr) return WideString();
  // HAVING follows the statement's PrettyPrinting flag, where most of the other getters always
  // choose one of the two forms.
  return PrettyPrinting ? HavingClause->GetAsPrettyText() : HavingClause->GetAsText();
}
WideString TSelectSqlStatement::GetForUpdateClauseText() {
  if (!ClauseTexts().ForUpdateClauseText.empty()) return ClauseTexts().ForUpdateClauseText;
  return ForUpdateClause() != nullptr ? ForUpdateClause()->GetAsPrettyText() : WideString();
}
WideString TSelectSqlStatement::GetSelectDistinctText() {
  if (!ClauseTexts().SelectDistinctText.empty()) return ClauseTexts().SelectDistinctText;
  return SelectDistinct() != nullptr ? SelectDistinct()->GetAsPrettyText() : WideString();
}
WideString TSelectSqlStatement::GetLimitClauseText() {
  if (!ClauseTexts().limitclauseText.empty()) return ClauseTexts().limitclauseText;
  return LimitClause() != nullptr ? LimitClause()->GetAsPrettyText() : WideString();
}
WideString TSelectSqlStatement::GetTopClauseText() {
  if (!ClauseTexts().topclauseText.empty()) return ClauseTexts().topclauseText;
  return topclause() != nullptr ? topclause()->GetAsText() : WideString();
}
WideString TSelectSqlStatement::GetIntoClauseText() {
  if (!ClauseTexts().IntoClauseText.empty()) return ClauseTexts().IntoClauseText;
  return IntoClause() != nullptr ? IntoClause()->GetAsText() : WideString();
}
WideString TSelectSqlStatement::GetIntoClausePrettyText() {
  if (!ClauseTexts().IntoPrettyText.empty()) return ClauseTexts().IntoPrettyText;
  return IntoClause() != nullptr ? IntoClause()->GetAsPrettyText() : WideString();
}
WideString TSelectSqlStatement::GetComputeClauseText() {
  if (!ClauseTexts().ComputeClauseText.empty()) return ClauseTexts().ComputeClauseText;
  return ComputeClause() != nullptr ? ComputeClause()->GetAsText() : WideString();
}
WideString TSelectSqlStatement::GetComputeClausePrettyText() {
  // The clause object wins over the override here.
  if (ComputeClause() != nullptr) return ComputeClause()->GetAsPrettyText();
  return ClauseTexts().ComputeClauseText;
}
WideString TSelectSqlStatement::GetMssqlOptionClauseText() {
  if (!ClauseTexts().MssqlOptionClauseText.empty()) return ClauseTexts().MssqlOptionClauseText;
  return MssqlOptionClause() != nullptr ? MssqlOptionClause()->GetAsPrettyText() : WideString();
}
WideString TSelectSqlStatement::GetMssqlForClauseText() {
  if (!ClauseTexts().MssqlForClauseText.empty()) return ClauseTexts().MssqlForClauseText;
  return MssqlForClause() != nullptr ? MssqlForClause()->GetAsText() : WideString();
}
WideString TSelectSqlStatement::GetFetchFirstClauseText() {
  // Without an override or a clause this returns the empty override. Otherwise it returns the
  // formatted items 1 to 5 of the clause's general node, joined by spaces.
  if (!ClauseTexts().FetchFirstClauseText.empty() || FetchFirstClause() == nullptr) return ClauseTexts().FetchFirstClauseText;
  return DummyItemsText(FetchFirstClause(), 1, 5);
}
WideString TSelectSqlStatement::GetOptimizeForClauseText() {
  if (!ClauseTexts().OptimizeForClauseText.empty() || OptimizeForClause() == nullptr) return ClauseTexts().OptimizeForClauseText;
  return DummyItemsText(OptimizeForClause(), 1, 4);
}
WideString TSelectSqlStatement::GetIsolationClauseText() {
  if (!ClauseTexts().IsolationClauseText.empty() || IsolationClause() == nullptr) return ClauseTexts().IsolationClauseText;
  WideString s = DummyItemsText(IsolationClause(), 1, 2);
  // Items 3 to 7 are added, after one space, only when item 3 exists. Otherwise only items 1 and 2
  // make up the text.
  if (DummyItem(IsolationClause(), 3) != nullptr) s += u" " + DummyItemsText(IsolationClause(), 3, 7);
  return s;
}
WideString TSelectSqlStatement::GetSubqueryRestrictionText() {
  if (!ClauseTexts().SubqueryRestrictionText.empty() || SubqueryRestriction() == nullptr)
    return ClauseTexts().SubqueryRestrictionText;
  WideString s;
  // The restriction's own tokens, in pretty form, joined by single spaces.
  for (int i = 0; i < TokenCount(SubqueryRestriction()); ++i) {
    if (i > 0) s += u' ';
    s += TokenAt(SubqueryRestriction(), i)->GetAsPrettyText();
  }
  return s;
}

namespace selectstmt_cpp {
// Appends a list separator by a list style: wrapped keeps the line, stacked
// ends it after the separator.
void PlaceSeparator(WideString& Text, const WideString& Sep, bool Wrapped) {
  // In the wrapped style the next item continues on the same line. In the stacked style the
  // separator ends its line.
  Text += Sep;
  if (!Wrapped) EnsureTrailingLineBreakInPlace(Text);
}
WideString SeparatorText(TSourceToken* Sep, bool Pretty) {
  // A missing separator token reads as a comma.
  if (Sep == nullptr) return u",";
  return Pretty ? Sep->GetAsPrettyText() : Sep->SourceCode;
}
}  // namespace selectstmt_cpp

// The pretty flag is pushed down to each field, and to a field's subquery, before its text is
// taken. Each field's later lines are indented by the length of the last line already written, so
// they line up with where the field starts. A trailing comma is added only when there are fields
// and the dialect keeps a trailing list comma.
WideString TSelectSqlStatement::GetSelectClauseText() {
  if (!ClauseTexts().SelectClauseText.empty()) return ClauseTexts().SelectClauseText;
  const bool wrapped = GlobalFmtOpt->Select_Columnlist_Style == asWrapped;
  WideString s;
  const int n = Fields->Count();
  for (int i = 0; i < n; ++i) {
    TLzField* field = Fields->GetFields(i);
    if (PrettyPrinting && field->Rare().subquery != nullptr) field->Rare().subquery->PrettyPrinting = true;
    field->PrettyPrinting = PrettyPrinting;
    s += IndentSubsequentLines(field->GetAsText(), LastLineLength(s));
    if (i + 1 < n) PlaceSeparator(s, u",", wrapped);
  }
  if (Fields->TrailingToken != nullptr && n > 0 && TLzStatementDialect::AnswersOf(DbVendor).KeepsTrailingListComma()) s += u",";
  return s;
}

// Every join after the first is preceded by its own separator's source text, or a comma when it
// has none. The from text uses no line breaks, whatever the style.
WideString TSelectSqlStatement::GetFromClauseText() {
  if (!ClauseTexts().FromClauseText.empty()) return ClauseTexts().FromClauseText;
  WideString s;
  for (int i = 0; i < JoinTables->Count(); ++i) {
    TLzJoin* join = JoinTables->GetItems(i);
    if (i > 0) s += SeparatorText(join->SeparatorToken, false);
    s += join->GetAsText();
  }
  return s;
}

// Each sort item holds the separator written before it, so the separator placed after item i is
// item i + 1's.
WideString TSelectSqlStatement::GetSortClauseText() {
  if (!ClauseTexts().SortClauseText.empty() || SortClause == nullptr) return ClauseTexts().SortClauseText;
  const bool wrapped = GlobalFmtOpt->Select_Orderby_Style == asWrapped;
  WideString s;
  const int n = SortClause->Count();
  for (int i = 0; i < n; ++i) {
    s += SortClause->GetItems(i)->GetAsText();
    if (i + 1 < n) PlaceSeparator(s, SeparatorText(SortClause->GetItems(i + 1)->SeparatorToken, true), wrapped);
  }
  return s;
}

// With aliases aligned, the width is the longest last line of the value text among the fields that
// have an alias. For values "a" and "total_sum" it is 9. Every field receives that width, with or
// without an alias.
WideString TSelectSqlStatement::GetSelectClausePrettyText() {
  const int n = Fields->Count();
  if (GlobalFmtOpt->AlignAliasInSelectList) {
    int width = 0;
    for (TLzField* field : Fields->List.Items)
      if (field->AliasClause != nullptr) {
        const WideString value = field->FieldExpr != nullptr ? field->FieldExpr->GetAsPrettyText()
                                 : field->FieldAttr != nullptr ? field->FieldAttr->GetAsPrettyText()
                                                               : WideString();
        width = std::max(width, LastLineLength(value));
      }
    for (TLzField* field : Fields->List.Items) field->AliasAlignWidth = width;
  }
  const bool wrapped = GlobalFmtOpt->Select_Columnlist_Style == asWrapped;
  WideString s;
  for (int i = 0; i < n; ++i) {
    s += IndentSubsequentLines(Fields->GetFields(i)->GetAsPrettyText(), LastLineLength(s));
    if (i + 1 < n) PlaceSeparator(s, SeparatorText(Fields->GetFields(i + 1)->SeparatorToken, true), wrapped);
  }
  if (Fields->TrailingToken != nullptr && TLzStatementDialect::AnswersOf(DbVendor).KeepsTrailingListComma())
    s += Fields->TrailingToken->GetAsPrettyText();
  return s;
}

// In the stacked style each separator ends its line, so every join after the first starts a new
// line.
WideString TSelectSqlStatement::GetFromClausePrettyText() {
  const bool wrapped = GlobalFmtOpt->Select_fromclause_Style == asWrapped;
  WideString s;
  for (int i = 0; i < JoinTables->Count(); ++i) {
    TLzJoin* join = JoinTables->GetItems(i);
    if (i > 0) {
      WideString sep = SeparatorText(join->SeparatorToken, true);
      s += wrapped ? sep : EnsureTrailingLineBreak(sep);
    }
    s += join->GetAsPrettyText();
  }
  return s;
}

WideString TSelectSqlStatement::GetSortClausePrettyText() {
  if (SortClause == nullptr) return WideString();
  const bool wrapped = GlobalFmtOpt->Select_Orderby_Style == asWrapped;
  WideString s;
  const int n = SortClause->Count();
  for (int i = 0; i < n; ++i) {
    s += SortClause->GetItems(i)->GetAsPrettyText();
    if (i + 1 < n) PlaceSeparator(s, SeparatorText(SortClause->GetItems(i + 1)->SeparatorToken, true), wrapped);
  }
  return s;
}

// ---------------------------------------------------------------------------
// Statement text
// ---------------------------------------------------------------------------

void TSelectSqlStatement::BuildSqlDesc() {
  // A statement not parsed for text gets an empty description rather than a partial one.
  if (!ParsedForText()) {
    SqlDesc.clear();
    return;
  }
  WideString s;
  if (IsSetOperation()) {
    BuildSetOperationDesc(s);
  } else if (ValuesClause() != nullptr) {
    s = ValuesClause()->GetAsText();
    if (WithParenthesis > 0)
      s = Repeat(u'(', WithParenthesis + WithParenthesisBeforeOrderby) + s +
          Repeat(u')', WithParenthesis);
  } else {
    BuildPlainDesc(s);
  }
  // Every form ends with the statement's terminator as written.
  if (TerminatorToken != nullptr) s += TerminatorToken->SourceCode;
  SqlDesc = std::move(s);
}

namespace selectstmt_cpp {
// The levels of a set-operation chain down its left operands, from Top on:
// each a set operation whose left operand is the next (the last one's left
// operand is not one). Only analysed levels count when Analysed is set.
std::vector<TSelectSqlStatement*> SetOperationLevels(TSelectSqlStatement* Top, bool Analysed) {
  // For (a UNION b) UNION c this gives [top, inner UNION], because a is not a set operation. With
  // Analysed set, the descent stops at the first level that is not parsed, so a level that faulted
  // and its levels below are left out.
  std::vector<TSelectSqlStatement*> levels{Top};
  for (TSelectSqlStatement* left = Top->LeftStmt();
       left != nullptr && left->IsSetOperation() && (!Analysed || left->IsParsed); left = left->LeftStmt())
    levels.push_back(left);
  return levels;
}
}  // namespace selectstmt_cpp

// The text of a chain is composed in one buffer: the openings of every level
// down the left operands, the innermost left operand, then the rest of each
// level on the way back up (a text per level would copy the chain's text once
// per level, and a recursion would go as deep as the chain is long).
void TSelectSqlStatement::BuildSetOperationDesc(WideString& S) {
  // For (a UNION b) UNION c without parentheses, the buffer gets a's text, then the inner level's
  // line-ended "union" and b's text, then the top's "union" and c's text. Each level's parentheses
  // open in the first loop and close in the second. Its inner parentheses close before its ORDER
  // BY and its outer ones after FETCH FIRST and before the remaining clauses.
  const std::vector<TSelectSqlStatement*> levels = SetOperationLevels(this, true);
  // Offsets into S: where a level's opening parentheses begin, and where its left operand begins.
  // The second loop ends lines from these points.
  std::vector<std::pair<size_t, size_t>> starts;  // each level's opening and its left operand
  starts.reserve(levels.size());
  S.clear();
  for (TSelectSqlStatement* level : levels) {
    if (level->CTE != nullptr) S += EnsureTrailingLineBreak(level->CTE->GetAsText());
    const size_t open = S.size();
    S += Repeat(u'(', level->WithParenthesis + level->WithParenthesisBeforeOrderby);
    starts.emplace_back(open, S.size());
  }
  if (TSelectSqlStatement* left = levels.back()->LeftStmt()) S += left->GetSqlDesc();
  for (size_t i = levels.size(); i-- > 0;) {
    TSelectSqlStatement* level = levels[i];
    EnsureTrailingLineBreakFrom(S, starts[i].second);
    S += EnsureTrailingLineBreak(SetOperationWord(level->SelectSetType));
    if (level->RightStmt() != nullptr) S += level->RightStmt()->GetSqlDesc();
    S += Repeat(u')', level->WithParenthesisBeforeOrderby);
    if (WideString sort = level->GetSortClauseText(); Present(sort)) S += WideString(CRLF) + u"Order by " + sort;
    if (WideString fetch = level->GetFetchFirstClauseText(); Present(fetch)) {
      EnsureTrailingLineBreakFrom(S, starts[i].first);
      S += fetch;
    }
    S += Repeat(u')', level->WithParenthesis);
    for (const WideString& tail : {level->GetComputeClauseText(), level->GetForUpdateClauseText(),
                                   level->GetMssqlForClauseText(), level->GetMssqlOptionClauseText()})
      if (Present(tail)) S += WideString(CRLF) + tail;
    // A level below the top ends as its own text would: with its terminator.
    if (i > 0 && level->TerminatorToken != nullptr) S += level->TerminatorToken->SourceCode;
  }
}

// line() starts its text on a new line, while plain appends stay on the current line. The clauses
// follow in this order: WITH, the opening parentheses, SELECT with hint, DISTINCT, options and
// TOP, columns, INTO, FROM, WHERE, START WITH, CONNECT BY, GROUP BY and HAVING, ORDER BY, then the
// trailing clauses. One outer parenthesis gives "(Select ...)".
void TSelectSqlStatement::BuildPlainDesc(WideString& X) {
  auto line = [&X](const WideString& Text) {
    EnsureTrailingLineBreakInPlace(X);
    X += Text;
  };
  const WideString closeInner = Repeat(u')', WithParenthesisBeforeOrderby);
  X = CTE != nullptr ? EnsureTrailingLineBreak(CTE->GetAsText()) : WideString();
  X += Repeat(u'(', WithParenthesis + WithParenthesisBeforeOrderby) + u"Select ";
  if (!HintText().empty() && TLzStatementDialect::AnswersOf(DbVendor).SupportsCommentHints()) {
    X += HintText().Get() + u" ";
    // A --+ hint runs to the end of its line, so a line break follows it. Without it, the rest of
    // the statement would become part of the comment.
    if (HintText().Get().starts_with(u"--+")) X += CRLF;
  }
  if (WideString distinct = GetSelectDistinctText(); !distinct.empty()) X += distinct + u" ";
  if (SelectOptions() != nullptr) line(SelectOptions()->GetAsText() + u" ");
  if (WideString top = GetTopClauseText(); Present(top)) X += top + u" ";
  X += GetSelectClauseText();
  if (WideString into = GetIntoClauseText(); Present(into))
    X += WideString(CRLF) + (IsBulkInto ? u"bulk collect into " : u"into ") + into;
  if (WideString from = GetFromClauseText(); !from.empty()) line(u"From " + from);
  // WHERE is written only when its text is not empty after trimming spaces.
  if (WideString where = GetWhereClauseText();
      !TrimCharAndBlanks(where, u' ').empty() && where != u" ")
    line(u"Where " + where);
  if (WideString start = GetStartwithClauseText(); Present(start)) line(u"start with " + start);
  if (WideString connect = GetConnectByClauseText(); Present(connect)) {
    auto* h = LzNodeAs<TLz_hierarchial_query_clause>(SelectRoot() ? SelectRoot()->Rare().HierarchicalClause : nullptr);
    line(u"connect by ");
    if (h != nullptr && h->NocycleToken != nullptr) X += u"nocycle ";
    X += connect;
  }
  const WideString having = GetHavingClauseText();
  const WideString group = GroupbyClause != nullptr ? GroupbyClause->GetAsText() : WideString();
  // HAVING is written before GROUP BY only when both are present and HAVING was written first in
  // the source. A HAVING without GROUP BY stands alone.
  if (Present(GetGroupbyClauseText())) {
    if (Present(having) && !HavingAfterGroupBy) {
      line(u"Having " + having);
      line(group);
    } else {
      line(group);
      if (Present(having)) line(u"Having " + having);
    }
  } else if (Present(having)) {
    line(u"Having " + having);
  }
  if (WideString sort = GetSortClauseText(); Present(sort)) {
    // The inner parentheses close just before ORDER BY.
    X += closeInner;
    line(u"Order by " + sort);
  }
  if (WideString compute = GetComputeClauseText(); Present(compute)) line(compute);
  if (WideString limit = GetLimitClauseText(); Present(limit)) line(u"limit " + limit);
  for (const WideString& tail :
       {GetFetchFirstClauseText(), GetForUpdateClauseText(), GetMssqlForClauseText()})
    if (Present(tail)) line(tail);
  if (WideString option = GetMssqlOptionClauseText(); Present(option)) {
    X += closeInner;
    line(option);
  }
  for (const WideString& tail : {GetOptimizeForClauseText(), GetIsolationClauseText(),
                                 GetSubqueryRestrictionText()})
    if (Present(tail)) line(tail);
  X += Repeat(u')', WithParenthesis);
}

// ---------------------------------------------------------------------------
// XML
// ---------------------------------------------------------------------------

void TSelectSqlStatement::WriteXml(WideString& Out) {
  // The same three forms as the text: a set operation, a VALUES list in one fullselectstmt element
  // at the outer nest level, or a plain query.
  if (IsSetOperation()) return SetOperationXml(Out);
  if (ValuesClause() == nullptr) return PlainXml(Out);
  OpenFullSelect(Out, WithParenthesis);
  ValuesClause()->WriteXml(Out);
  Out += u"</fullselectstmt>";
}

namespace selectstmt_cpp {
// The element is written on a new line only when the text is present.
void AppendTail(TLzXmlWriter& W, WideStringView Tag, const WideString& Text) {
  if (Present(Text)) W.LineStr(Element(Tag, Text));
}
}  // namespace selectstmt_cpp

// The XML of a chain is written as its text is composed: every level's start
// down the left operands, the innermost left operand, then the rest of each
// level on the way back up.
void TSelectSqlStatement::SetOperationXml(WideString& Out) {
  // Unlike the text, every set-operation level is written here, whether or not it is parsed. Each
  // level opens <selectstmt>, its WITH list, and one fullselectstmt for its outer count. It opens
  // a second one for its inner count when that is above zero. Then the innermost left operand is
  // written, and each level is closed on the way up.
  const std::vector<TSelectSqlStatement*> levels = SetOperationLevels(this, false);
  std::vector<std::pair<size_t, size_t>> starts;  // each level's part and its left operand
  starts.reserve(levels.size());
  for (TSelectSqlStatement* level : levels) {
    Out += u"<selectstmt>";
    const size_t from = Out.size();
    TLzXmlWriter w(Out);
    if (level->CTE != nullptr) w.Put(level->CTE).NewLine();
    OpenFullSelect(Out, level->WithParenthesis);
    if (level->WithParenthesisBeforeOrderby > 0) {
      OpenFullSelect(Out, level->WithParenthesisBeforeOrderby);
      Out += CRLF;
    }
    starts.emplace_back(from, Out.size());
  }
  WriteItemXml(levels.back()->LeftStmt(), Out);
  for (size_t i = levels.size(); i-- > 0;) {
    EnsureTrailingLineBreakFrom(Out, starts[i].second);
    levels[i]->SetOperationXmlTail(Out, starts[i].first);
  }
}

// Writes the set word, the right operand, the inner closing tag, ORDER BY, FETCH FIRST, the outer
// closing tag, the trailing clauses, and finally </selectstmt>, so both fullselectstmt openings
// are matched.
void TSelectSqlStatement::SetOperationXmlTail(WideString& Out, size_t From) {
  TLzXmlWriter w(Out, From);
  Out += Element(u"setopclause", SetOperationWord(SelectSetType));
  Out += CRLF;
  WriteItemXml(RightStmt(), Out);
  if (WithParenthesisBeforeOrderby > 0) Out += u"</fullselectstmt>";
  if (Present(GetSortClauseText())) w.Line(SortClause);
  AppendTail(w, u"fetchfirstclause", GetFetchFirstClauseText());
  Out += u"</fullselectstmt>";
  AppendTail(w, u"computeclause", GetComputeClauseText());
  AppendTail(w, u"forupdateclause", GetForUpdateClauseText());
  AppendTail(w, u"mssqlforclause", GetMssqlForClauseText());
  AppendTail(w, u"mssqloptionclause", GetMssqlOptionClauseText());
  w.LineStr(u"</selectstmt>");
}

// The trailing clauses are written to a separate string first, since whether the query is wrapped
// in <selectstmt> depends on whether there are any.
void TSelectSqlStatement::PlainXml(WideString& Out) {
  // The clauses after the query; with them or a WITH clause the query is
  // wrapped in a <selectstmt> element.
  WideString tails;
  TLzXmlWriter y(tails);
  AppendTail(y, u"computeclause", GetComputeClauseText());
  AppendTail(y, u"forupdateclause", GetForUpdateClauseText());
  AppendTail(y, u"mssqlforclause", GetMssqlForClauseText());
  AppendTail(y, u"mssqloptionclause", GetMssqlOptionClauseText());
  AppendTail(y, u"optimizeforclause", GetOptimizeForClauseText());
  AppendTail(y, u"isolationclause", GetIsolationClauseText());
  AppendTail(y, u"subqueryrestriction", GetSubqueryRestrictionText());
  const bool wrapped = CTE != nullptr || !tails.empty();
  if (wrapped) Out += u"<selectstmt>";
  TLzXmlWriter w(Out);
  if (CTE != nullptr) w.Put(CTE).NewLine();
  OpenFullSelect(Out, WithParenthesis);
  if (WithParenthesisBeforeOrderby > 0) OpenFullSelect(Out, WithParenthesisBeforeOrderby);
  Out += u"<subselectstmt>";
  TLzXmlWriter x(Out);
  const size_t inner = Out.size();
  if (WideString distinct = GetSelectDistinctText(); !distinct.empty())
    x.Str(Element(u"distinctclause", distinct));
  if (WideString top = GetTopClauseText(); Present(top)) x.Str(Element(u"topclause", top));
  // A line break follows DISTINCT or TOP only when at least one was written after the subselect
  // began.
  if (Out.size() > inner) Out += CRLF;
  x.Str(u"<selectclause>");
  Fields->WriteXml(Out);
  x.Str(u"</selectclause>");
  if (WideString into = GetIntoClauseText(); Present(into))
    x.Str(CRLF).Str(Element(u"intoclause", (IsBulkInto ? u"bulk collect into " : u"into ") + into));
  if (!GetFromClauseText().empty()) x.LineStr(u"<fromclause>").Put(JoinTables).Str(u"</fromclause>");
  if (WideString where = GetWhereClauseText();
      !TrimCharAndBlanks(where, u' ').empty() && where != u" ")
    x.LineStr(u"<whereclause>").Put(WhereClause).Str(u"</whereclause>");
  if (WideString start = GetStartwithClauseText(); Present(start))
    x.LineStr(Element(u"startwithclause", start));
  if (Present(GetConnectByClauseText()))
    x.LineStr(u"<connectbyclause>").Put(ConnectByClause()).Str(u"</connectbyclause>");
  if (Present(GetGroupbyClauseText())) {
    // isall is true when an ALL token exists. The CUBE or ROLLUP token sets withcube when it reads
    // "cube" in any case, and withrollup when it reads anything else.
    auto flag = [](bool b) { return b ? WideString(u"true") : WideString(u"false"); };
    const bool cube = GroupbyClause != nullptr && GroupbyClause->CubeRollupToken != nullptr &&
                      WideLowerCaseText(GroupbyClause->CubeRollupToken->SourceCode) == u"cube";
    const bool rollup = GroupbyClause != nullptr && GroupbyClause->CubeRollupToken != nullptr && !cube;
    x.LineStr(u"<groupbyclause isall=\"" +
              flag(GroupbyClause != nullptr && GroupbyClause->AllToken != nullptr) +
              u"\" withcube=\"" + flag(cube) + u"\" withrollup=\"" + flag(rollup) + u"\">");
    AppendXmlEscaped(Out, GroupbyClause != nullptr ? GroupbyClause->GetAsText() : GetGroupbyClauseText(),
                     false, false);
    x.Str(u"</groupbyclause>");
  }
  if (Present(GetHavingClauseText()))
    x.LineStr(u"<havingclause>").Put(HavingClause).Str(u"</havingclause>");
  Out += u"</subselectstmt>";
  if (WithParenthesisBeforeOrderby > 0) Out += u"</fullselectstmt>";
  if (Present(GetSortClauseText())) x.Line(SortClause);
  if (WideString limit = GetLimitClauseText(); Present(limit)) {
    // The LIMIT text goes on a new line after a single space, escaped, without an element of its
    // own.
    x.LineStr(u" ");
    AppendXmlEscaped(Out, limit, false, false);
  }
  AppendTail(x, u"fetchfirstclause", GetFetchFirstClauseText());
  Out += u"</fullselectstmt>";
  // When not wrapped, the XML ends at the closing fullselectstmt and the tails are empty.
  if (!wrapped) return;
  if (!tails.empty()) w.LineStr(tails);
  w.LineStr(u"</selectstmt>");
}

// ---------------------------------------------------------------------------
// Walk and layout
// ---------------------------------------------------------------------------

void TSelectSqlStatement::Accept(TLzVisitorAbs* Visitor) {
  // Nothing is visited without a select root, without a visitor, or when the visitor is inactive.
  // The WITH list is visited before the frame and the parts inside it.
  if (SelectRoot() == nullptr || Visitor == nullptr || !Visitor->Active) return;
  if (CTE != nullptr) CTE->Accept(Visitor);
  AcceptFrame(Visitor, [&] { AcceptParts(Visitor); });
}

namespace selectstmt_cpp {

// The walk of one select's parts in source order: the visits its three forms
// (set operation, VALUES, query) share.
class TSelectWalk {
 public:
  // T counts all opening parentheses, outer and inner together. The root's tokens run: T openers,
  // then Inner closers, then WithParenthesis closers.
  TSelectWalk(TSelectSqlStatement& S, TLzVisitorAbs* Visitor)
      : S(S), Node(S.SelectRoot()), Visitor(Visitor), Inner(S.WithParenthesisBeforeOrderby),
        T(S.WithParenthesis + Inner) {}

  void SetOperation();
  void Values();
  void Query();

 private:
  void Visit(TLzVisitedAbs* Item) {
    if (Item != nullptr) Item->Accept(Visitor);
  }
  // Root tokens From.. (Count of them): the parentheses around the query.
  void RootTokens(int From, int Count) {
    for (int i = From; i < From + Count; ++i) Visit(S.RootToken(i));
  }
  // With one outer and one inner parenthesis, T = 2: the openers are tokens 0 and 1, the inner
  // closer is token 2, and the outer closer is token 3.
  void Openers() { RootTokens(0, T); }
  void InnerClosers() { RootTokens(T, Inner); }
  void OuterClosers() { RootTokens(T + Inner, S.WithParenthesis); }
  void Tokens(TLz_Node* N, int From, int Count) {
    for (int i = From; i < From + Count; ++i) Visit(TokenAt(N, i));
  }
  void Items(TLz_Node* N, int From, int Last) {
    for (int i = From; i <= Last; ++i) Visit(DummyItem(N, i));
  }
  void Limit() {
    // The LIMIT keyword is visited before the clause node, matching their order in the source.
    if (auto* l = NodeOfClass<TLz_SelectLimitClause>(S.LimitClause())) Visit(l->LimitKeyword);
    Visit(S.LimitClause());
  }
  void OrderBy() {
    if (Node->OrderByList == nullptr) return;
    // The inner parentheses close before the ORDER BY keywords, as in the statement text.
    InnerClosers();
    Visit(Node->OrderByKeywords.First);
    Visit(Node->OrderByKeywords.Second);
    Visit(S.SortClause);
  }
  void Having() {
    Visit(Node->HavingKeyword);
    Visit(S.HavingClause);
  }
  // The query's head and its clauses up to HAVING.
  void Head();
  void Clauses();
  void GroupByAndHaving();
  void Tails();

  TSelectSqlStatement& S;
  TLz_SelectStmt* Node;
  TLzVisitorAbs* Visitor;
  const int Inner;
  const int T;
};

// Both operands are visited with the set word between them, then ORDER BY, LIMIT and the trailing
// clauses. FOR UPDATE and FOR are visited only when the source node has them, and FETCH FIRST is
// visited through its items 1 to 5.
void TSelectWalk::SetOperation() {
  Openers();
  Visit(S.LeftStmt());
  Visit(Node->Rare().SetOperator);
  Visit(Node->Rare().SetKeyword2);
  Visit(S.RightStmt());
  OrderBy();
  Limit();
  Visit(S.ComputeClause());
  if (Node->Rare().ForUpdateNode != nullptr) Visit(S.ForUpdateClause());
  if (Node->Rare().ForClause != nullptr) Visit(S.MssqlForClause());
  Visit(S.MssqlOptionClause());
  Items(S.FetchFirstClause(), 1, 5);
  OuterClosers();
}

void TSelectWalk::Values() {
  Openers();
  Visit(S.ValuesClause());
  OuterClosers();
  // The terminator is visited last, after the outer closers, as in the other forms.
  Visit(S.TerminatorToken);
}

void TSelectWalk::Query() {
  Openers();
  Head();
  Clauses();
  GroupByAndHaving();
  OrderBy();
  Limit();
  Tails();
  OuterClosers();
  Visit(S.TerminatorToken);
}

void TSelectWalk::Head() {
  Visit(S.SelectKeywordToken());
  Visit(S.SelectDistinct());
  Visit(S.SelectOptions());
  Visit(S.topclause());
  Visit(S.Fields.get());
}

void TSelectWalk::Clauses() {
  if (Node->Rare().IntoList != nullptr) {
    // BULK COLLECT INTO is three keyword tokens and INTO is one, as set by IsBulkInto at analysis.
    Tokens(Node->Rare().IntoKeywords, 0, S.IsBulkInto ? 3 : 1);
    Visit(S.IntoClause());
  }
  if (Node->FromList != nullptr) {
    Visit(Node->FromKeyword);
    Visit(S.JoinTables);
  }
  if (Node->WhereCond != nullptr) {
    Visit(WhereKeywordAt(Node->WhereKeywords, 0));
    Visit(S.WhereClause);
  }
  Visit(Node->Rare().HierarchicalClause);
}

// HAVING goes first when it was written before GROUP BY.
void TSelectWalk::GroupByAndHaving() {
  // The same order rule as the statement text. HAVING without GROUP BY is visited alone, and one
  // written before GROUP BY is visited first.
  const bool having = Node->HavingCond != nullptr;
  if (S.GroupbyClause == nullptr) {
    if (having) Having();
    return;
  }
  if (having && !S.HavingAfterGroupBy) {
    Having();
    Visit(S.GroupbyClause);
    return;
  }
  Visit(S.GroupbyClause);
  if (having) Having();
}

void TSelectWalk::Tails() {
  Visit(S.ComputeClause());
  Items(S.FetchFirstClause(), 1, 5);
  if (Node->Rare().ForUpdateNode != nullptr) Visit(S.ForUpdateClause());
  if (Node->Rare().ForClause != nullptr) Visit(S.MssqlForClause());
  // The option clause follows the inner closers, as in the statement text.
  if (S.MssqlOptionClause() != nullptr) {
    InnerClosers();
    Visit(S.MssqlOptionClause());
  }
  Items(S.OptimizeForClause(), 1, 4);
  // Items 3 to 7 are visited only when item 3 exists, matching GetIsolationClauseText.
  if (S.IsolationClause() != nullptr) {
    Items(S.IsolationClause(), 1, 2);
    if (DummyItem(S.IsolationClause(), 3) != nullptr) Items(S.IsolationClause(), 3, 7);
  }
  Tokens(S.SubqueryRestriction(), 0, TokenCount(S.SubqueryRestriction()));
}

}  // namespace selectstmt_cpp

void TSelectSqlStatement::AcceptParts(TLzVisitorAbs* Visitor) {
  TSelectWalk walk(*this, Visitor);
  // The form is chosen in the same order as the text and the XML: set operation first, then
  // VALUES, then a plain query.
  if (IsSetOperation()) walk.SetOperation();
  else if (ValuesClause() != nullptr) walk.Values();
  else walk.Query();
}

void TSelectSqlStatement::AppendIndentedText(TLz_Node* Target) {
  inherited::AppendIndentedText(Target);
  // A parenthesised select adds one space to the target's output text after the base's indented
  // text.
  if (WithParenthesis > 0 && Target != nullptr) Target->EditLayout().OutputText += u' ';
}

// ---------------------------------------------------------------------------
// Layout hooks
// ---------------------------------------------------------------------------

namespace selectstmt_cpp {
// A null token is ignored. Otherwise the token starts a new line with Indent spaces before it.
void BreakBefore(TSourceToken* Token, int Indent) {
  if (Token == nullptr) return;
  Token->SetLinebreaksBefore(1);
  Token->SetSpacesBefore(Indent);
}
TSourceToken* StartOf(TLz_Node* Node) { return Node != nullptr ? Node->GetStartToken() : nullptr; }
}  // namespace selectstmt_cpp

// The column of the root token at Index, plus its spaces after, plus one for the parenthesis
// itself. A parenthesis at column 4 with no space after gives 5. A missing token gives 0.
int TSelectSqlStatement::ColumnAfterParen(int Index) {
  TSourceToken* paren = RootToken(Index);
  if (paren == nullptr) return 0;
  return GetTokenColumn(this, paren, true) + paren->Layout().SpacesAfter + 1;
}

// The analysed count is used when this root was analysed. Otherwise the count is read from the
// select node, so a select laid out before or without analysis still gets its parentheses. Without
// a node, the stored count is used.
int TSelectSqlStatement::LaidOutParens() const {
  if (Root != nullptr && FAnalysedRoot == Root) return WithParenthesis;
  TLz_SelectStmt* node = SelectRoot();
  return node != nullptr ? node->OuterParens : WithParenthesis;
}

int TSelectSqlStatement::LaidOutInnerParens() const {
  if (Root != nullptr && FAnalysedRoot == Root) return WithParenthesisBeforeOrderby;
  TLz_SelectStmt* node = SelectRoot();
  return node != nullptr ? node->Rare().InnerParens : WithParenthesisBeforeOrderby;
}

// The column after the last opening parenthesis, or 0 without parentheses. The clause keywords of
// the query line up here.
int TSelectSqlStatement::InnerColumn() {
  const int t = LaidOutParens() + LaidOutInnerParens();
  return t < 1 ? 0 : ColumnAfterParen(t - 1);
}

// Outer parentheses come first among the openers, so the outer column follows opener outer - 1.
// With one outer and one inner parenthesis, it follows token 0, and the inner column follows token
// 1.
int TSelectSqlStatement::OuterColumn() {
  const int outer = LaidOutParens();
  return outer < 1 ? 0 : ColumnAfterParen(outer - 1);
}

// Null unless a sort clause was built, even when the node has ORDER BY keywords.
TSourceToken* TSelectSqlStatement::OrderKeyword() const {
  TLz_SelectStmt* node = SelectRoot();
  return SortClause != nullptr && node != nullptr ? node->OrderByKeywords.First : nullptr;
}

TSourceToken* TSelectSqlStatement::LimitKeyword() const {
  auto* limit = NodeOfClass<TLz_SelectLimitClause>(LimitClause());
  return limit != nullptr ? limit->LimitKeyword : nullptr;
}

void TSelectSqlStatement::BeginLayout() {
  // A select in parentheses skips the base's start of layout.
  if (LaidOutParens() + LaidOutInnerParens() > 0) return;
  TCustomSqlStatement::BeginLayout();
}

void TSelectSqlStatement::ApplyLinebreaks() {
  TLz_SelectStmt* node = SelectRoot();
  if (node == nullptr) return;
  const bool pad = GlobalFmtOpt->WSPadding_ParenthesesOfSubQuery;
  const int outer = LaidOutParens();
  const int inner = LaidOutInnerParens();
  const int t = outer + inner;
  // Opening parentheses get no space after them, except the last one, which gets one when subquery
  // parentheses are padded.
  for (int i = 0; i < t; ++i)
    if (TSourceToken* open = RootToken(i)) open->SetSpacesAfter(i == t - 1 && pad ? 1 : 0);
  // Within each group of closers, every closer but the last gets no space after it, and the
  // group's first closer gets a gap of one before it when padded, else none.
  auto closers = [&](int From, int Count) {
    for (int i = From; i < From + Count; ++i) {
      TSourceToken* close = RootToken(i);
      if (close == nullptr) continue;
      if (i < From + Count - 1) close->SetSpacesAfter(0);
      if (i == From) close->SetGapBefore(pad ? 1 : 0);
    }
  };
  closers(t, inner);
  closers(t + inner, outer);
  // The WITH list ends its line before the query starts, also where the query
  // is a set operation or in parentheses: the clause columns below are measured
  // from the query's own first line.
  if (CTE != nullptr)
    if (TSourceToken* end = CTE->GetEndToken()) end->SetLinebreaksAfter(1);
  // a is the column after all openers, where the query's clause keywords start. b is the column
  // after the outer openers only, where the trailing clauses start, since the inner parentheses
  // close before them.
  const int a = InnerColumn();
  const int b = OuterColumn();
  auto tail = [&] {
    for (TSourceToken* keyword :
         {OrderKeyword(), LimitKeyword(), StartOf(ComputeClause()), StartOf(FetchFirstClause()),
          StartOf(ForUpdateClause()), StartOf(MssqlForClause()), StartOf(MssqlOptionClause())})
      BreakBefore(keyword, b);
  };
  if (IsSetOperation()) {
    // The set word starts a line at the inner column, and the line breaks after it. With a second
    // keyword, as in UNION ALL, the break moves after that keyword, so both words stay on one
    // line.
    if (TSourceToken* op = node->Rare().SetOperator) {
      BreakBefore(op, a);
      op->SetLinebreaksAfter(1);
      if (node->Rare().SetKeyword2 != nullptr) {
        node->Rare().SetKeyword2->SetLinebreaksAfter(1);
        op->SetLinebreaksAfter(0);
      }
    }
    tail();
    return;
  }
  if (!GlobalFmtOpt->SelectItemInNewLine && Fields->Count() > 0) {
    TSourceToken* first = Fields->GetFields(0)->GetStartToken();
    TSourceToken* before =
        first != nullptr && first->Container() != nullptr ? first->Container()->SolidNeighbour(first, -1, true) : nullptr;
    // A comment after SELECT stays on the SELECT line.
    if (before != nullptr && before->TokenType == ttSlashStarComment) {
      before->SetLinebreaksAfter(0);
      if (before->Layout().SpacesAfter == 0) before->SetSpacesAfter(1);
    }
  }
  if (node->FromList != nullptr) BreakBefore(node->FromKeyword, a);
  if (node->Rare().IntoList != nullptr) BreakBefore(TokenAt(node->Rare().IntoKeywords, 0), a);
  if (node->WhereCond != nullptr) BreakBefore(WhereKeywordAt(node->WhereKeywords, 0), a);
  if (auto* h = LzNodeAs<TLz_hierarchial_query_clause>(node->Rare().HierarchicalClause)) {
    // START WITH and CONNECT BY each start a line, in their source order. START WITH breaks only
    // when its condition exists, in the case where it was not written first.
    if (h->StartWithFirst) {
      BreakBefore(h->StartToken, a);
      BreakBefore(h->ConnectToken, a);
    } else {
      BreakBefore(h->ConnectToken, a);
      if (h->StartWithCond != nullptr) BreakBefore(h->StartToken, a);
    }
  }
  if (GroupbyClause != nullptr) BreakBefore(GroupbyClause->GroupToken, a);
  if (node->HavingCond != nullptr) BreakBefore(node->HavingKeyword, a);
  tail();
  // OPTIMIZE FOR starts a new line, but its spaces before are left as they are. ISOLATION and the
  // subquery restriction start at the outer column.
  if (TSourceToken* optimize = StartOf(OptimizeForClause())) optimize->SetLinebreaksBefore(1);
  BreakBefore(StartOf(IsolationClause()), b);
  BreakBefore(StartOf(SubqueryRestriction()), b);
}

void TSelectSqlStatement::AlignKeywords() {
  TLz_SelectStmt* node = SelectRoot();
  if (node == nullptr) return;
  // The left option puts the padding after each keyword rather than before it.
  const bool padAfter = GlobalFmtOpt->Select_keywords_alignOption == aloLeft;
  auto align = [padAfter](TSourceToken* Keyword, int Width) {
    if (Keyword != nullptr) AlignClauseKeyword(Keyword, Width, padAfter);
  };
  auto tail = [&](int Width) {
    for (TSourceToken* keyword :
         {OrderKeyword(), LimitKeyword(), StartOf(ComputeClause()), StartOf(ForUpdateClause()),
          StartOf(MssqlForClause()), StartOf(FetchFirstClause()), StartOf(MssqlOptionClause())})
      align(keyword, Width);
  };
  // A set operation aligns only its trailing clause keywords, at the default width of 6.
  if (IsSetOperation()) {
    tail(6);
    return;
  }
  int width = 6;
  // When joins are aligned with FROM, the keyword width grows to the widest join keyword of the
  // first join. Each join item's last own token is then padded so the items line up. With a width
  // of 10 and an item keyword width of 4, it gets 7 spaces after.
  if (JoinTables->Count() > 0 && GlobalFmtOpt->AlignJoinWithFromKeyword) {
    TLzJoinItemList* items = JoinTables->GetItems(0)->JoinItems.IfMade();
    for (int i = 0; items != nullptr && i < items->Count(); ++i)
      width = std::max(width, items->GetItems(i)->GetJoinKeywordWidth());
    for (int i = 0; items != nullptr && i < items->Count(); ++i) {
      TLzJoinItem* item = items->GetItems(i);
      TSourceTokenList* own = item->GetTokenList();
      if (own->GetCount() == 0) continue;
      TSourceToken* last = own->GetSourceTokens(own->GetCount() - 1);
      // One blank and the fill, as after a padded clause keyword.
      last->SetSpacesAfter(1 + width - item->GetJoinKeywordWidth());
    }
  }
  const int t = LaidOutParens() + LaidOutInnerParens();
  // The SELECT keyword sits at root token 2t, after all the parentheses, and is aligned only when
  // the root has a token there.
  if (TokenCount(node) > 2 * t) align(RootToken(2 * t), width);
  if (node->FromList != nullptr) align(node->FromKeyword, width);
  if (node->Rare().IntoList != nullptr) align(TokenAt(node->Rare().IntoKeywords, 0), width);
  if (node->WhereCond != nullptr) align(WhereKeywordAt(node->WhereKeywords, 0), width);
  if (GroupbyClause != nullptr) align(GroupbyClause->GroupToken, width);
  if (node->HavingCond != nullptr) align(node->HavingKeyword, width);
  align(OrderKeyword(), width);
  align(LimitKeyword(), width);
}

// A left-nested chain of set operations is laid out in a loop, not by
// recursion through the left operands: each level as its own layout would lay
// it out, in the same order (its WITH list and the levels below it, then its
// right operand and clauses, then its indent and wrap). The levels link at one
// depth, so that the layout's depth bound does not leave a long chain's lower
// levels unformatted.
void TSelectSqlStatement::LayoutSetOperationChain() {
  // Each entry keeps its level, the first opening parenthesis that the level's left operand and
  // WITH list are anchored to, and its inner and outer columns, measured before any level below is
  // laid out.
  struct TLevel {
    TSelectSqlStatement* Level;
    TSourceToken* First;  // the opening parenthesis its left operand lines up with
    int Inner, Outer;
  };
  std::vector<TLevel> chain;
  for (TSelectSqlStatement* level = this;;) {
    const int t = level->LaidOutParens() + level->LaidOutInnerParens();
    TSourceToken* first = t >= 1 ? level->RootToken(0) : nullptr;
    chain.push_back({level, first, level->InnerColumn(), level->OuterColumn()});
    if (level->CTE != nullptr) Layout(level->CTE, level, false, 0, 0, first, 0);
    TSelectSqlStatement* left = level->LeftStmt();
    if (left == nullptr) break;
    // A left operand that is not a set operation, or that has no select root, is laid out as an
    // ordinary child, and the chain ends there.
    if (!left->IsSetOperation() || left->SelectRoot() == nullptr) {
      Layout(left, level, false, 0, 0, first, 0);
      break;
    }
    // When the next level cannot begin its layout, the descent stops, and only the levels already
    // entered get their tails.
    if (!BeginNodeLayout(left, level, 0, true)) break;
    level = left;
  }
  for (size_t i = chain.size(); i-- > 0;) {
    chain[i].Level->LayoutSetOperationTail(chain[i].Inner, chain[i].Outer);
    // Each level below the top ends its node layout after its tail, anchored to the opening
    // parenthesis of the level above, which pairs each BeginNodeLayout with an EndNodeLayout.
    if (i > 0) EndNodeLayout(chain[i].Level, false, 0, 0, chain[i - 1].First, true);
  }
}

void TSelectSqlStatement::LayoutSetOperationTail(int Inner, int Outer) {
  // The right operand starts a new line at the inner column. ORDER BY either starts a new line one
  // indent in, or aligns with its keyword. Every trailing clause starts a new line at the outer
  // column.
  if (RightStmt() != nullptr) Layout(RightStmt(), this, true, Inner, 0, nullptr, 0);
  if (SortClause != nullptr) {
    if (GlobalFmtOpt->OrderByClauseInNewline)
      Layout(SortClause, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
    else
      Layout(SortClause, this, false, 0, 0, OrderKeyword(), 0);
  }
  for (TLz_Node* clause : {LimitClause(), ComputeClause(), static_cast<TLz_Node*>(ForUpdateClause()),
                           MssqlForClause(), FetchFirstClause(), MssqlOptionClause()})
    if (clause != nullptr) Layout(clause, this, true, Outer, 0, nullptr, 0);
}

void TSelectSqlStatement::LayoutChildren() {
  TLz_SelectStmt* node = SelectRoot();
  if (node == nullptr) return;
  const int indentLen = GlobalFmtOpt->GetIndentLen();
  auto plain = [this](TLz_Node* Child) {
    if (Child != nullptr) Layout(Child, this, false, 0, 0, nullptr, 0);
  };
  auto forced = [this](TLz_Node* Child, int Indent) {
    if (Child != nullptr) Layout(Child, this, true, Indent, 0, nullptr, 0);
  };
  auto aligned = [this](TLz_Node* Child, TSourceToken* Anchor) {
    if (Child != nullptr) Layout(Child, this, false, 0, 0, Anchor, 0);
  };
  auto inNewLineOr = [&](TLz_Node* Child, bool InNewLine, TSourceToken* Keyword) {
    if (InNewLine) forced(Child, indentLen);
    else aligned(Child, Keyword);
  };
  const int a = InnerColumn();
  auto sortClause = [&] {
    inNewLineOr(SortClause, GlobalFmtOpt->OrderByClauseInNewline, OrderKeyword());
  };
  // A set operation is laid out entirely by the chain, and none of the plain-query clauses below
  // apply.
  if (IsSetOperation()) {
    LayoutSetOperationChain();
    return;
  }
  plain(CTE);
  plain(ValuesClause());
  const bool virtualColumn = GlobalFmtOpt->TreatDistinctAsVirtualColumn;
  auto distinctOrTop = [&](TLz_Node* Child) {
    // DISTINCT and TOP start a new line one indent past the inner column only when DISTINCT is
    // treated as a virtual column and select items go on new lines. Otherwise they keep their
    // place.
    if (virtualColumn && GlobalFmtOpt->SelectItemInNewLine) forced(Child, a + indentLen);
    else plain(Child);
  };
  distinctOrTop(SelectDistinct());
  plain(SelectOptions());
  distinctOrTop(topclause());
  if (Fields->Count() > 0) {
    bool force = GlobalFmtOpt->SelectItemInNewLine;
    int indent = a + indentLen;
    // With DISTINCT treated as a virtual column, the columns are forced onto new lines and start
    // at DISTINCT's own column rather than one indent in.
    if (SelectDistinct() != nullptr && virtualColumn) {
      force = true;
      indent = GetTokenColumn(this, SelectDistinct()->GetStartToken(), true);
    }
    Layout(Fields.get(), this, force, indent, 0, RootToken(0), 2);
  }
  if (GlobalFmtOpt->IntoClauseInNewline) forced(IntoClause(), indentLen);
  else plain(IntoClause());
  if (JoinTables->Count() > 0) {
    TSourceToken* from = node->FromKeyword;
    // The joins follow the FROM option. When forced, they are indented one step past the inner
    // column, and otherwise anchored to the FROM keyword.
    Layout(JoinTables, this, GlobalFmtOpt->FromClauseInNewLine, a + indentLen, 0, from, 3);
    if (GlobalFmtOpt->AlignJoinWithFromKeyword && from != nullptr) {
      for (int j = 0; j < JoinTables->Count(); ++j) {
        TLzJoinItemList* items = JoinTables->GetItems(j)->JoinItems.IfMade();
        for (int i = 0; items != nullptr && i < items->Count(); ++i) {
          TLzJoinItem* item = items->GetItems(i);
          TSourceToken* start = item->GetStartToken();
          if (start == nullptr) continue;
          // Each join item is moved by the difference between its spaces before and FROM's. When
          // the item has 6 and FROM has 2, the shift is 4, and a negative difference moves it the
          // other way.
          const int shift = start->Layout().SpacesBefore - from->Layout().SpacesBefore;
          IndentTokens(start, item->GetEndToken(), false, from->Layout().SpacesBefore, std::abs(shift), shift < 0);
        }
      }
    }
  }
  if (WhereClause != nullptr) {
    if (GlobalFmtOpt->WhereClauseInNewline) {
      forced(WhereClause, indentLen);
    } else {
      aligned(WhereClause, WhereKeywordAt(node->WhereKeywords, 0));
      // With AND and OR under WHERE, the condition's AND and OR operators are aligned with a width
      // of 4.
      if (GlobalFmtOpt->AndOrUnderWhere)
        if (auto* e = LzNodeAs<TLzCustomExpression>(WhereClause))
          TLzCustomExpression::AlignAndOrUnderWhere(e, 4);
    }
  }
  if (node->Rare().HierarchicalClause != nullptr)
    aligned(node->Rare().HierarchicalClause, node->Rare().HierarchicalClause->GetStartToken());
  plain(GroupbyClause);
  inNewLineOr(HavingClause, GlobalFmtOpt->HavingClauseInNewline, node->HavingKeyword);
  sortClause();
  // LIMIT aligns with its keyword. The remaining clauses are laid out where they stand, in source
  // order.
  aligned(LimitClause(), LimitKeyword());
  for (TLz_Node* clause : {ComputeClause(), FetchFirstClause(), static_cast<TLz_Node*>(ForUpdateClause()),
                           MssqlForClause(), MssqlOptionClause(), OptimizeForClause(), IsolationClause(),
                           SubqueryRestriction()})
    plain(clause);
}
