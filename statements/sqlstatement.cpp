#include "statements/sqlstatement.h"

#include <algorithm>

#include "statements/dbobjvisitors.h"
#include "statements/stmtclasses.h"

#include <new>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/gettextvisitor.h"
#include "core/lzbasetype.h"
#include "core/lzfmtopt.h"
#include "core/layoutengine.h"
#include "core/lzstmttypes.h"
#include "core/parserfactory.h"
#include "core/texthelpers.h"
#include "platform/errors.h"
#include "statements/common/exprpp.h"
#include "statements/driverstmts.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "statements/stmtdialect.h"

namespace sqlstatement_cpp {

bool IsLayoutType(uint8_t Type) { return Type >= ttReturn && Type <= ttDoubleHyphenComment; }

bool IsBlankText(const WideString& Text) {
  for (WideChar c : Text)
    if (c > u' ') return false;
  return true;
}

WideString IntText(int32_t Value) { return Utf8ToWide(std::to_string(Value)); }

}  // namespace sqlstatement_cpp

// ---------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------

LZ_DEFINE_STATEMENT_CLASS(TCustomSqlStatement, 0)

TCustomSqlStatement::TCustomSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TLz_Node(nullptr, AClass) {
  using namespace sqlstatement_cpp;
  // A class of a statement row: the row's type.
  if (AClass.StatementType != 0) SqlStatementType = AClass.StatementType;
  // The plain nodes a statement keeps report their gains to it.
  TLz_Node::PlainNodeGained = [](TCustomSqlStatement* Keeper, TLz_Node* Node, int32_t Objects) {
    Keeper->NoteNodeGain(Node, Objects);
  };
  TLz_Node::AdoptLateNode = [](TCustomSqlStatement* Keeper, TLz_Node* Node) { Keeper->AdoptNewNode(Node); };
  SetDbVendor(Vendor);
  // Oracle: substitution variables.
  const TLzDialect* dialect = TLzParserFactory::DialectOf(Vendor);
  if (dialect != nullptr && dialect->ProcessesSqlplusLines()) IsProcessSubstitutionVar = true;
}

void TCustomSqlStatement::EnsureParser() {
  if (Parser) return;
  TExtras& extras = EditExtras();
  if (!extras.ParserFactory) extras.ParserFactory = std::make_unique<TLzParserFactory>(DbVendor);
  Parser = extras.ParserFactory->CreateParser();
  // The PL/SQL parser beside the SQL one (Oracle).
  if (!extras.PlsqlParser) extras.PlsqlParser = extras.ParserFactory->CreatePlsqlParser();
  if (TLzCustomParser* plsql = extras.PlsqlParser.get()) {
    plsql->SetOnSyntaxError(ErrorSink());
    // The grammar actions build the expressions of the statement model.
    plsql->Builders = &StatementNodeBuilders();
  }
  if (Parser) WireParser(*Parser);
}

TLzSyntaxErrorEvent TCustomSqlStatement::ErrorSink() {
  return [this](uint8_t Kind, const WideString& Hint, const WideString& TokenText, int32_t Line,
                int32_t Column) { return AddSyntaxError(Kind, Hint, TokenText, Line, Column); };
}

void TCustomSqlStatement::WireParser(TLzCustomParser& P) {
  P.Builders = &StatementNodeBuilders();
  P.SetOnSyntaxError(ErrorSink());
  const TExtras& extras = Extras();
  if (extras.OnParserToken) P.SetOnParserToken(extras.OnParserToken.Get());
  if (TLzParserTokenErrorEvent handler = OnParserTokenError()) P.SetOnParserTokenError(std::move(handler));
  if (extras.OnBindVar) P.SetOnBindVar(extras.OnBindVar.Get());
  if (extras.OnSubstitutionVarToken) P.SetOnSubstitutionVar(extras.OnSubstitutionVarToken.Get());
}

void TCustomSqlStatement::TakeParserNodes(TLzCustomParser& P) noexcept {
  if (P.OwnedNodes.empty()) return;
  try {
    OwnedNodes.reserve(OwnedNodes.size() + P.OwnedNodes.size());
  } catch (...) {
    return;  // they stay with the parser, which frees them with its next parse
  }
  try {
    for (auto& node : P.OwnedNodes) {
      TLz_Node* taken = node.get();
      // With the room reserved, only a far node can fail to be listed.
      OwnedNodes.push_back(node);
      ListVisited(taken);
    }
  } catch (...) {
    return;  // those not taken stay with the parser, which frees them with its next parse
  }
  P.OwnedNodes.clear();
}

TCustomSqlStatement::~TCustomSqlStatement() {
  // A counted statement freed on its own leaves its keeper's count first.
  ReportGain();
  ReleaseParseParts();
}

bool TCustomSqlStatement::CountWith(TLzStatementKeeper& Keeper) {
  TLzRunArena* arena = TLzRunArena::OpenArenaOf(this);
  if (FKeeper != nullptr || arena == nullptr || !ReportsItsGains()) return false;
  const int32_t parts = CountedParts();
  if (parts < 0 || parts > UINT8_MAX) return false;
  if (Keeper.Arena != nullptr && Keeper.Arena != arena) return false;
  if (FPlainCount > 0 && FPlainArena != arena) return false;
  // Room first (growing by doubling), so that nothing fails once counted.
  if (Keeper.Counted.size() == Keeper.Counted.capacity())
    Keeper.Counted.reserve(std::max<size_t>(64, 2 * Keeper.Counted.size()));
  Keeper.Arena = arena;
  FKeeper = &Keeper;
  FCountedParts = static_cast<uint8_t>(parts);
  FKeeperIndex = static_cast<uint32_t>(Keeper.Counted.size());
  Keeper.Counted.push_back(this);
  Keeper.CountedObjects += CountedObjects();
  ComponentState |= Plain;
  HoldValues();
  return true;
}

bool TCustomSqlStatement::PartHoldsNothing(const TLz_Node* Part, bool AsChild) const {
  if (Part == nullptr || TLzRunArena::OpenArenaOf(Part) != TLzRunArena::OpenArenaOf(this)) return false;
  if (!AsChild) return Part->NeedsNoDestructor();
  return Part->Owner() == this && Part->ComponentCount() == 0 && Part->NodeClass().NoDestructor &&
         (Part->ComponentState & (Watched | Named | WordAside)) == 0 && !Part->HasLayout() &&
         Part->GetPrettyPrinter() == nullptr && Part->TokenList.IfMade() == nullptr;
}

int32_t TCustomSqlStatement::MadePartsCounted(std::initializer_list<const TLz_Node*> Lists) const {
  int32_t made = 0;
  for (const TLz_Node* list : Lists) {
    if (list == nullptr) continue;
    if (!PartHoldsNothing(list, false)) return -1;
    ++made;
  }
  return made;
}

int32_t TCustomSqlStatement::CountedPartsWith(int Children) const {
  // What ReleaseOwnedInto frees or visits, each found empty or in the arena.
  const bool textsEmpty = SqlDesc.NeedsNoDestructor();
  // The variables the parse recorded are children beyond Children.
  const int32_t values = CountedValues(Children);
  // The ties and side parts a node's destructor undoes, but the children.
  const bool nodeParts = NodeClass().NoDestructor && Owner() == nullptr && values >= 0 &&
                         (ComponentState & (Watched | Named | WordAside)) == 0 && !HasLayout() &&
                         GetPrettyPrinter() == nullptr && TokenList.IfMade() == nullptr;
  // Nodes taken out of OwnedNodes (the clause objects of an earlier
  // analysis) leave their entries there.
  const bool ownedCounted = (OwnedNodes.size() == FPlainCount || CountsMatch()) && !OwnedNodes.HasFarNodes() &&
                            OwnedNodes.BufferInArena();
  if (!(nodeParts && textsEmpty && !FExtras && !Parser &&
        !SyntaxErrors.IsAllocated() && FVisited.empty() && !FVisitLost &&
        LzBufferInArena(FVisited) && ownedCounted && SourceTokenList.HoldsNothingButItsRun()))
    return -1;
  // The lists the analysis made: abandoned on release when they hold nothing
  // and lie in the statement's arena.
  int32_t names = 0;
  TLzRunArena* arena = TLzRunArena::OpenArenaOf(this);
  for (const auto* list : {&TableTokens, &FunctionTokens, &DatabaseTokens, &SchemaTokens}) {
    const TSourceTokenList* made = list->IfMade();
    if (made == nullptr) continue;
    if (!made->NeedsNoDestructor() || TLzRunArena::OpenArenaOf(made) != arena) return -1;
    ++names;
  }
  const int32_t lists = MadePartsCounted({Tables.IfMade(), Fields.IfMade(), FParams.IfMade(), SubstitutionVars.IfMade()});
  return lists < 0 ? -1 : lists + names + values;
}

int32_t TCustomSqlStatement::CountedValues(int Children) const {
  const int count = ComponentCount();
  // Values are recorded into a list made for them: without one, none.
  if (count == Children) return 0;
  if (count < Children || (FParams.IfMade() == nullptr && SubstitutionVars.IfMade() == nullptr)) return -1;
  // The first Children children are the class's; each one after is a value
  // that holds nothing.
  int32_t values = 0;
  for (int i = Children; i < count; ++i) {
    const auto* value = dynamic_cast<const TLzValue*>((*Components())[static_cast<size_t>(i)]);
    if (value == nullptr || !PartHoldsNothing(value, true) || !value->ValueName.NeedsNoDestructor() ||
        !value->ValueStr.NeedsNoDestructor())
      return -1;
    ++values;
  }
  return values;
}

void TCustomSqlStatement::HoldValues() noexcept {
  if (FParams.IfMade() == nullptr && SubstitutionVars.IfMade() == nullptr) return;
  if (const TLzComponentList* children = Components())
    for (TLzComponent* child : *children)
      if (dynamic_cast<TLzValue*>(child) != nullptr) child->ComponentState |= Held;
}

void TCustomSqlStatement::GainedSomething() {
  ComponentState &= static_cast<uint8_t>(~Plain);
  TLzStatementKeeper* keeper = std::exchange(FKeeper, nullptr);
  if (keeper == nullptr) return;
  keeper->CountedObjects -= CountedObjects();
  if (FKeeperIndex < keeper->Counted.size() && keeper->Counted[FKeeperIndex] == this)
    keeper->Counted[FKeeperIndex] = nullptr;
}

void TCustomSqlStatement::RecountParts() noexcept {
  if (FKeeper == nullptr) return;
  const int32_t parts = CountedParts();
  if (parts < 0 || parts > UINT8_MAX) {
    ReportGain();
    return;
  }
  FKeeper->CountedObjects += parts - int64_t{FCountedParts};
  FCountedParts = static_cast<uint8_t>(parts);
  HoldValues();
}

void TCustomSqlStatement::ReleaseParseParts() {
  ClearOwnedNodes();
  if (FExtras) FExtras->DBObjects.Clear();
  ClearVariables(FParams);
  ClearVariables(SubstitutionVars);
  if (FExtras) FExtras->DBObjectRefs.clear();
  Parser.reset();
  if (FExtras) {
    FExtras->PlsqlParser.reset();
    FExtras->ParserFactory.reset();
  }
  SourceTokenList.Clear();
  if (FExtras) {
    FExtras->TokenizedTokens.Clear();
    FExtras->OwnedTokens.clear();
  }
}

namespace sqlstatement_cpp {

// A token list a statement made on use: abandoned into Batch with the
// statement's arena when it holds nothing a destructor must free, else freed.
void DiscardTokenList(TMadeOnDemand<TSourceTokenList, false>& List, TLzAbandonBatch& Batch) {
  TSourceTokenList* list = List.Release();
  if (list == nullptr) return;
  TLzRunArena* arena = list->NeedsNoDestructor() ? Batch.ArenaOf(list) : nullptr;
  if (arena != nullptr)
    Batch.Add(arena, 1);
  else
    delete list;
}

}  // namespace sqlstatement_cpp

void TCustomSqlStatement::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  using sqlstatement_cpp::DiscardTokenList;
  // What the destructor does, then what the fields' destructors free, last
  // field first. Buffers the statement's open arena holds stay with it: the
  // statement goes with the arena, or its destructor frees them.
  const bool inArena = Batch.ArenaOf(this) != nullptr;
  ReleaseParseParts();
  if (FExtras && FExtras->TokenizedTokens.IfMade() != nullptr) DiscardTokenList(FExtras->TokenizedTokens, Batch);
  FExtras.reset();
  Nodes.Reset();
  if (!inArena || !SourceTokenList.NeedsNoDestructor()) SourceTokenList.ReleaseBuffers();
  TLzTableList* tables = Tables.Release();
  ReleaseOwnedNode(tables, Batch);
  TLzFieldList* fields = Fields.Release();
  ReleaseOwnedNode(fields, Batch);
  // Both emptied above.
  OwnedNodes.ReleaseBuffers(inArena);
  if (!inArena || !LzBufferInArena(FVisited)) TLzCompactVector<TLz_Node*>().swap(FVisited);
  SqlDesc.Release();
  for (auto* list : {&SchemaTokens, &DatabaseTokens, &FunctionTokens, &TableTokens})
    if (list->IfMade() != nullptr) DiscardTokenList(*list, Batch);
  SubstitutionVars.Reset();
  FParams.Reset();
  FTokenErrorDriver = nullptr;
  SyntaxErrors.Clear();
  Parser.reset();
  FPartsReleased = true;
  TLz_Node::ReleaseOwnedInto(Batch);
}

namespace sqlstatement_cpp {

// Asks for the cache lines of Bytes bytes at P.
inline void PrefetchBytes(const void* P, size_t Bytes) noexcept {
  if (P == nullptr) return;
  const char* at = static_cast<const char*>(P);
  for (size_t offset = 0; offset < Bytes; offset += 64) __builtin_prefetch(at + offset);
}

}  // namespace sqlstatement_cpp

void TCustomSqlStatement::PrefetchRelease(int Step) const noexcept {
  using sqlstatement_cpp::PrefetchBytes;
  // The larger statement classes span ten lines.
  constexpr size_t kObjectBytes = 640;
  // The fields of a node the release of a child or a listed node reads (a
  // table's pointer to its rare-field record lies in its third line).
  constexpr size_t kNodeBytes = 192;
  // Step 0 reads nothing of the statement: it is not in the cache yet, and a
  // load of it here would wait for memory.
  if (Step == 0) {
    PrefetchBytes(this, kObjectBytes);
    return;
  }
  const TLzComponentList* children = Components();
  switch (Step) {
    case 1:
      if (children != nullptr) PrefetchBytes(children, sizeof(TLzComponentList));
      PrefetchBytes(FVisited.data(), FVisited.size() * sizeof(FVisited[0]));
      PrefetchBytes(Tables.IfMade(), kNodeBytes);
      PrefetchBytes(Fields.IfMade(), kNodeBytes);
      for (const auto* list : {&TableTokens, &FunctionTokens, &DatabaseTokens, &SchemaTokens})
        PrefetchBytes(list->IfMade(), sizeof(TSourceTokenList));
      break;
    case 2:
      if (children != nullptr) PrefetchBytes(children->data(), children->size() * sizeof(TLzComponent*));
      for (const TLz_Node* node : FVisited) PrefetchBytes(node, kNodeBytes);
      break;
    default:
      if (children != nullptr)
        for (const TLzComponent* child : *children) PrefetchBytes(child, kNodeBytes);
      break;
  }
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

void TCustomSqlStatement::BuildSqlDesc() {
  throw ETessaroError(u"Abstract error: " + ClassName() + u" does not compose its text");
}

void TCustomSqlStatement::SetRawSqlText(const WideString& Text) {
  AssignRawSqlText(Text);
  IsParsed = false;
  ParseStage = TParseStage::None;
  // The model of the last parse reads the tree and tokens freed below.
  ResetForParse();
  SourceTokenList.Clear();
  FreeTokenizedTokens();
}

WideString TCustomSqlStatement::GetRawSqlText() {
  return !RawSqlText().empty() ? RawSqlText().Get() : GetRawSqlTextFromTokens();
}

WideString TCustomSqlStatement::GetSqlDesc() {
  if (!RawSqlText().empty() && !IsParsed) return RawSqlText();
  // The text composed is kept in SqlDesc.
  ReportGain();
  BuildSqlDesc();
  return SqlDesc;
}

int TCustomSqlStatement::AddSourceToken(TSourceToken* Token) {
  if (Token == nullptr) return -1;
  Token->SetOwnerStatement(this);
  // Room for a short statement at once rather than growth from one token.
  if (SourceTokenList.Items.capacity() == 0) SourceTokenList.Items.reserve(8);
  return SourceTokenList.Add(Token);
}

TSourceToken* TCustomSqlStatement::GetFirstSourceToken() const {
  return SourceTokenList.GetCount() > 0 ? SourceTokenList.GetSourceTokens(0) : nullptr;
}

WideString TCustomSqlStatement::GetWhereClauseText() {
  if (!WhereClauseText().empty()) return WhereClauseText();
  if (WhereClause == nullptr) return WideString();
  WideString text = WhereClause->GetAsText();
  const auto& currentOf = CurrentOfTokens();
  if (currentOf[0] != nullptr && currentOf[1] != nullptr) text = u"current of " + text;
  return text;
}

WideString TCustomSqlStatement::GetWhereClausePrettyText() {
  if (!WhereClauseText().empty()) return WhereClauseText();
  if (WhereClause == nullptr) return WideString();
  WideString text;
  const auto& currentOf = CurrentOfTokens();
  if (currentOf[0] != nullptr && currentOf[1] != nullptr)
    text = currentOf[0]->GetAsPrettyText() + u" " + currentOf[1]->GetAsPrettyText();
  return text + WhereClause->GetAsPrettyText();
}

WideString TCustomSqlStatement::GetCommentAfterStmt() const {
  using namespace sqlstatement_cpp;
  WideString text;
  bool hasComment = false;
  for (int i = SourceTokenList.GetCount() - 1; i >= 0; --i) {
    TSourceToken* t = SourceTokenList.GetSourceTokens(i);
    if (!IsLayoutType(t->TokenType)) break;
    if (t->IsComment()) hasComment = true;
    text.insert(0, t->SourceCode);
  }
  return hasComment ? text : WideString();
}

WideString TCustomSqlStatement::GetTextWithoutComments() const {
  WideString text;
  // By index: a walk of the entries would give a statement showing a run of
  // the driver's tokens a copy of them.
  for (size_t i = 0; i < SourceTokenList.Items.size(); ++i)
    if (TSourceToken* t = SourceTokenList.Items[i]; !t->IsComment()) text += t->GetAsPrettyText();
  return text;
}

TCustomSqlStatement* TCustomSqlStatement::GetRootStatement() {
  TCustomSqlStatement* root = this;
  // The owner links form a chain; the bound only guards against a cycle.
  for (int guard = 0; guard < 100000 && root->Statement != nullptr && root->Statement != root;
       ++guard)
    root = root->Statement;
  return root;
}

TCustomSqlStatement* TCustomSqlStatement::GetEnclosingPlsqlBlock() {
  int guard = 0;
  for (TCustomSqlStatement* s = Statement; s != nullptr && guard < 100000; s = s->Statement, ++guard) {
    if (s->IsPlsqlUnit()) return s;
    if (s->Statement == s) break;
  }
  return nullptr;
}

TSourceToken* TCustomSqlStatement::GetEndToken() {
  return EndToken != nullptr ? EndToken : TLz_Node::GetEndToken();
}

WideString TCustomSqlStatement::GetRawSqlTextFromTokens() {
  using namespace sqlstatement_cpp;
  if (SourceTokenList.GetCount() == 0) {
    TSourceToken* start = GetStartToken();
    TSourceToken* end = GetEndToken();
    if (start != nullptr && end != nullptr && start->Container() != nullptr) {
      TSourceTokenList* c = start->Container();
      for (int i = start->ListIndex; i >= 0 && i <= end->ListIndex && i < c->GetCount(); ++i)
        SourceTokenList.Add(c->GetSourceTokens(i));
    }
  }
  if (SourceTokenList.GetCount() == 0) return WideString();

  WideString leading;
  TSourceToken* first = SourceTokenList.GetSourceTokens(0);
  if (TSourceTokenList* c = first->Container()) {
    for (int i = first->ListIndex - 1; i >= 0 && i < c->GetCount(); --i) {
      TSourceToken* t = c->GetSourceTokens(i);
      if (!IsLayoutType(t->TokenType)) {
        leading.clear();
        break;
      }
      leading.insert(0, t->SourceCode);
    }
  }
  WideString body;
  for (size_t i = 0; i < SourceTokenList.Items.size(); ++i) {
    TSourceToken* t = SourceTokenList.Items[i];
    if (t->TokenCode == 0) continue;
    const bool useRaw = (t->TokenType == ttWhiteSpace && t->SourceCode.empty()) ||
                        t->TokenType == ttBindVariable;
    body += useRaw && !t->RareLayout().RawText.empty() ? t->RareLayout().RawText : t->SourceCode;
  }
  return leading + body;
}

WideString TCustomSqlStatement::GetPreparedSqlText() {
  using namespace sqlstatement_cpp;
  WideString result;
  WideString pending;
  bool innerDelimiter = false;
  const auto& items = SourceTokenList.Items;
  for (size_t i = 0; i < items.size(); ++i) {
    TSourceToken* t = items[i];
    if (t->TokenCode == 0) break;
    if (t->TokenType == ttSemicolon && !innerDelimiter) {
      for (size_t j = i + 1; j < items.size(); ++j) {
        if (!IsLayoutType(items[j]->TokenType)) {
          innerDelimiter = true;
          break;
        }
      }
      if (!innerDelimiter) return result + pending;
    }
    if (t->TokenType == ttReturn || t->IsComment()) {
      pending += t->SourceCode;
      continue;
    }
    result += pending + t->SourceCode;
    pending.clear();
  }
  return result;
}

WideString TCustomSqlStatement::GetTextFromParseTree() {
  if (!IsParsed) return WideString();
  TLzGetTextVisitor visitor;
  visitor.Statement = this;
  visitor.Execute();
  return visitor.Text;
}

void TCustomSqlStatement::BeginLayout() {
  // A select written inside parentheses keeps its own layout of the end token.
  TSourceToken* end = GetEndToken();
  if (end == nullptr) return;
  end->SetKeepEmptyLines(true);
  if (LayoutParentOf(this) == nullptr && GlobalFmtOpt->InsertBlankLineInBatchSqls && SqlStatementType != stSqlplusCommand)
    end->SetLinebreaksAfter(2);
}

bool TCustomSqlStatement::ForEachChild(TLzChildFn Fn) {
  using namespace sqlstatement_cpp;
  for (size_t i = 0; i < SourceTokenList.Items.size(); ++i) {
    TSourceToken* t = SourceTokenList.Items[i];
    if (t->TokenCode == 0) break;
    if (IsLayoutType(t->TokenType)) continue;
    if (t->TokenType == ttSemicolon && t == EndToken) break;
    Fn(t);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Parsing
// ---------------------------------------------------------------------------

namespace sqlstatement_cpp {

// The lists of the object names an analysis registers: the statement's own
// and those of its extras record.
using TNameList = TMadeOnDemand<TSourceTokenList, false> TCustomSqlStatement::*;
constexpr TNameList NameLists[] = {
    &TCustomSqlStatement::TableTokens, &TCustomSqlStatement::FunctionTokens,
    &TCustomSqlStatement::DatabaseTokens, &TCustomSqlStatement::SchemaTokens};
using TExtraNameList = TMadeOnDemand<TSourceTokenList, false> TCustomSqlStatement::TExtras::*;
constexpr TExtraNameList ExtraNameLists[] = {
    &TCustomSqlStatement::TExtras::IndexTokens,    &TCustomSqlStatement::TExtras::ServerTokens,
    &TCustomSqlStatement::TExtras::ViewTokens,     &TCustomSqlStatement::TExtras::TriggerTokens,
    &TCustomSqlStatement::TExtras::SequenceTokens, &TCustomSqlStatement::TExtras::OtherObjectTokens};

// Empties every name list that was made (makes nothing).
void ClearNameLists(TCustomSqlStatement& S) {
  for (TNameList list : NameLists) (S.*list).Clear();
  if (!S.HasExtras()) return;
  TCustomSqlStatement::TExtras& extras = S.EditExtras();
  for (TExtraNameList list : ExtraNameLists) (extras.*list).Clear();
}

}  // namespace sqlstatement_cpp

void TCustomSqlStatement::ResetModel() {
  ++ModelGeneration;
  ErrorCount = 0;
  if (TLzFieldList* fields = Fields.IfMade()) fields->Clear();
  if (TLzTableList* tables = Tables.IfMade()) tables->Clear();
  // An analysis lists its names anew.
  sqlstatement_cpp::ClearNameLists(*this);
}

namespace sqlstatement_cpp {

// Frees the clause objects among the statement's children from index From on
// (none for -1): children that are nodes, except the node list, statements
// and values.
void FreeChildrenFrom(TCustomSqlStatement& S, int32_t From) {
  for (int i = S.ComponentCount() - 1; From >= 0 && i >= From; --i) {
    if (i >= S.ComponentCount()) continue;  // freeing one freed a later one too
    TLzComponent* c = (*S.Components())[static_cast<size_t>(i)];
    auto* node = dynamic_cast<TLz_Node*>(c);
    if (node == nullptr || node == S.Nodes.IfMade() || node->AsStatementLink() != nullptr ||
        dynamic_cast<TLzValue*>(c) != nullptr)
      continue;
    delete c;
  }
}

// Takes the values Drop selects off List and frees those of the statement S.
template <class TDrop>
void DropVariables(TCustomSqlStatement& S, TMadeOnDemand<TLzValueList, false>& List, TDrop Drop) {
  if (List.IfMade() == nullptr) return;
  // Compacted in place (the buffer stays where the list lies). The values are
  // children of the statement; freeing one takes it off. A client may have
  // listed one value twice: it is freed once.
  TLzPoolVector<TLzValue*>& values = List->Items;
  std::unordered_set<TLzValue*> dropped;
  size_t kept = 0, next = 0;
  try {
    for (; next < values.size(); ++next) {
      TLzValue* v = values[next];
      if (v == nullptr || dropped.count(v) != 0) continue;
      if (!Drop(v)) {
        values[kept++] = v;
        continue;
      }
      dropped.insert(v);
      if (v->Owner() == &S) delete v;
    }
  } catch (...) {
    // The entries passed over and not kept name values freed or listed twice.
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(kept), values.begin() + static_cast<std::ptrdiff_t>(next));
    throw;
  }
  values.resize(kept);
}

}  // namespace sqlstatement_cpp

void TCustomSqlStatement::ResetForParse() {
  ResetModel();
  FreeAnalysisParts();
  sqlstatement_cpp::FreeChildrenFrom(*this, ParseMark);
  ParseMark = ComponentCount();
  ModelMark = ParseMark;
}

void TCustomSqlStatement::ResetAnalysis() {
  ResetModel();
  // The clause objects (tables, fields, joins, ...) an analysis makes are
  // children of the statement made after the reset before it: they go at the
  // next reset, so that a statement parsed again and again holds one model.
  // The parser's node list, bind variables, nested statements, tokens and
  // printers made since then stay; so does all a statement has before its
  // first reset. (Objects a class frees in its own ResetModel are gone by now.)
  // Those kept with the parse's nodes go the same way. An analysis outside
  // ParseStatement is not followed by a new count: the statement leaves it.
  if (!FRecounting) ReportGain();
  FreeAnalysisParts();
  sqlstatement_cpp::FreeChildrenFrom(*this, ModelMark);
  ModelMark = ComponentCount();
}

int32_t TCustomSqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  SetStatement(AParent);
  ResetAnalysis();
  return 0;
}

void TCustomSqlStatement::AnalyzeForUpdateOfList(TLz_Node* /*Expression*/) {}

WideString TCustomSqlStatement::GetAsPrettyText() {
  CreatePP();
  return TLz_Node::GetAsPrettyText();
}

int32_t TCustomSqlStatement::DoCheckSyntax() {
  using namespace sqlstatement_cpp;
  int32_t result = -1;
  ResetForParse();
  const TMarkAfterParse markAfterParse{*this};
  try {
    if (SourceTokenList.GetCount() == 0 && !IsBlankText(RawSqlText())) TokenizeOwnText();
    TSourceTokenList* tokenized = TokenizedTokensIfMade();
    if (SourceTokenList.GetCount() == 0 && (tokenized == nullptr || tokenized->GetCount() == 0))
      return result;
    std::optional<TLzRunParsers::TLoan> loan;
    TLzCustomParser* parser = ParserForCheck(loan);
    if (parser == nullptr) {
      // Recorded as a fault would be, without throwing one for every statement of a
      // dialect whose grammar is not available.
      AddCheckFault(u"No parser for vendor " + IntText(DbVendor));
      return result;
    }
    PrepareParse(*parser, SourceTokenList.GetCount() > 0 ? &SourceTokenList : tokenized);
    // Nodes the parse left with the parser (subquery statements) belong to the
    // statement's result: they come over before the parser is given back.
    struct TTakeNodes {
      TCustomSqlStatement& Self;
      TLzCustomParser& From;
      ~TTakeNodes() { Self.TakeParserNodes(From); }
    } takeNodes{*this, *parser};
    result = parser->yyparse();
    return ParseOutcome(*parser, result);
  } catch (const std::exception& e) {
    RecordCheckFault(&e);
  } catch (...) {
    RecordCheckFault(nullptr);
  }
  return result;
}

void TCustomSqlStatement::TokenizeOwnText() {
  ReportGain();
  TTessaro driver(DbVendor);
  // Substitution variables are replaced in the text that is scanned;
  // RawSqlText keeps them as the client wrote them.
  WideString scanned = RawSqlText();
  if (IsProcessSubstitutionVar && Extras().OnSubstitutionVar) {
    TSubStitutionVarProcess process;
    process.SetOnSubstitutionVar(Extras().OnSubstitutionVar.Get());
    process.SqlText = RawSqlText();
    process.Process();
    scanned = process.SqlText;
  }
  // The statement owns the tokens of its text: they must outlive the
  // private driver. Tokens of an earlier check go first.
  FreeTokenizedTokens();
  try {
    driver.ParseStrToTokenList(nullptr, scanned, 0, &*TokenizedTokens());
  } catch (...) {
    AdoptTokenizedTokens();
    throw;
  }
  AdoptTokenizedTokens();
  // The text gets the re-coding a driver's lexing pass gives a script, so
  // that the statement parses on its own as it does in a script.
  if (const TLzStatementDialect* dialect = TLzStatementDialect::Of(DbVendor))
    dialect->RetypeTokens(*TokenizedTokens());
}

TLzCustomParser* TCustomSqlStatement::ParserForCheck(std::optional<TLzRunParsers::TLoan>& Loan) {
  // A statement without a parser of its own parses with the driver run's
  // when it can (the parser goes back cleared when the check ends), else
  // makes its own and keeps it.
  TLzCustomParser* parser = Parser.get();
  if (parser == nullptr) {
    Loan.emplace(DbVendor);
    parser = Loan->Parser();
    if (parser != nullptr) {
      WireParser(*parser);
      // The end token the parse may add stays with the statement.
      parser->EndTokenOwner = this;
    }
  }
  if (parser == nullptr) {
    EnsureParser();
    parser = Parser.get();
  }
  return parser;
}

void TCustomSqlStatement::PrepareParse(TLzCustomParser& P, TSourceTokenList* Tokens) {
  P.TokenList = Tokens;
  P.SetTempSourceTokenList(Extras().TempSourceTokenList.IfMade());
  P.Position = 0;
  P.Statement = this;
  P.DbVendor = DbVendor;
  ClearOwnedNodes();
  ClearVariables(FParams);
  // The substitution variables the parse meets again it records again; a
  // token the last parse made a name keeps its value.
  sqlstatement_cpp::DropVariables(*this, SubstitutionVars, [](TLzValue* v) {
    return v->SourceToken != nullptr && v->SourceToken->TokenType == ttSubstitutionVariable &&
           v->SourceToken->TokenStatus != tsDeleted;
  });
}

int32_t TCustomSqlStatement::ParseOutcome(TLzCustomParser& P, int32_t Parsed) {
  using namespace sqlstatement_cpp;
  TCustomSqlStatement* root = GetRootStatement();
  if (Parsed == 0 && root->ErrorCount == 0) {
    const TLzStatementDialect* dialect = TLzStatementDialect::Of(DbVendor);
    Root = dialect != nullptr ? dialect->StatementRoot(P.RootNode) : P.RootNode;
    // A parse that ends without a tree has failed even when nothing was reported.
    if (Root == nullptr && !ParsesWithoutTree()) {
      AddCheckFault(u"the parser returned no statement");
      return 0;
    }
    // The grammar took the words by the rules of another statement, whose
    // tree this class cannot read: a syntax error at the first word its own
    // rules do not take, as the grammar would give it.
    if (Root != nullptr && !ReadsTree(Root->Nodetype)) {
      Root = nullptr;
      P.RootNode = nullptr;
      const TSourceToken* at = FirstTokenNotTaken();
      AddError(1, u"Unknown", at != nullptr ? at->SourceCode : WideString(), at != nullptr ? at->XPosition : -1,
               at != nullptr ? at->YPosition : -1);
      return root->ErrorCount;
    }
    return Parsed;
  }
  P.RootNode = nullptr;
  // A failed parse always leaves an error behind (nothing to parse is no failure).
  if (Parsed != 0 && Parsed != -1 && root->ErrorCount == 0) {
    WideString hint = P.ErrorText.empty() ? u"the parse failed with result " + IntText(Parsed)
                                          : P.ErrorText;
    AddCheckFault(hint);
  }
  return root->ErrorCount;
}

void TCustomSqlStatement::RecordCheckFault(const std::exception* Fault) noexcept {
  using namespace sqlstatement_cpp;
  const bool memory = dynamic_cast<const std::bad_alloc*>(Fault) != nullptr;
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      if (memory || attempt > 0) {
        // What the failed parse made is of no use: free it before recording.
        ClearOwnedNodes();
        ClearVariables(FParams);
        if (FExtras) FExtras->TempSourceTokenList.Clear();
      }
      AddCheckFault(Fault != nullptr ? FaultText(*Fault) : WideString(u"unknown fault"));
      return;
    } catch (...) {
    }
  }
  // No room for the texts: the error is counted, its record (when the table
  // exists) keeps kind and position only.
  TCustomSqlStatement* root = GetRootStatement();
  if (!root->SyntaxErrors.IsAllocated()) {
    if (root->ErrorCount < MaxSyntaxErrors) ++root->ErrorCount;
    return;
  }
  TSyntaxError& r = root->TakeErrorRecord();
  r.Token.clear();
  r.Hint.clear();
  r.ErrorType = 1;
  r.XPosition = -1;
  r.YPosition = -1;
}

int32_t TCustomSqlStatement::CheckSyntax() {
  const int32_t result = DoCheckSyntax();
  ParseStage = result == 0 ? TParseStage::Checked : TParseStage::Tried;
  return result;
}

bool TCustomSqlStatement::ParsedForText() {
  if (IsParsed) return true;
  if (ParseStage == TParseStage::None) ParseStatement(nullptr, false);
  // A tree the check left is analysed; without one there is nothing more to do.
  else if (ParseStage == TParseStage::Checked && Root != nullptr) ParseStatement(nullptr, true);
  return IsParsed;
}

int32_t TCustomSqlStatement::ParseStatement(TCustomSqlStatement* AParent, bool SkipCheck) {
  IsParsed = false;
  ParseStage = TParseStage::Tried;
  // The parse and the analysis fill the tree, the variables, the model's lists
  // and clause objects: a counted statement is counted again with what they
  // made, or leaves the count (also when they end by a fault); the values of
  // the variables the parse records wait for that count.
  struct TRecount {
    TCustomSqlStatement& Self;
    explicit TRecount(TCustomSqlStatement& S) : Self(S) { Self.FRecounting = true; }
    ~TRecount() {
      Self.FRecounting = false;
      Self.RecountParts();
    }
  } recount{*this};
  if (!SkipCheck) {
    const int32_t checked = DoCheckSyntax();
    if (checked != 0 || Root == nullptr) {
      if (AParent != nullptr) AParent->GetRootStatement()->CopySyntaxErrors(this);
      return checked;
    }
  }
  const int32_t errorsBefore = GetRootStatement()->ErrorCount;
  int32_t result;
  {
    // The objects of the clause model get their printers at their first use:
    // most parsed statements are never printed.
    TLzPrinterDeferral deferred;
    result = DoParseStatement(AParent);
  }
  if (result == 0) {
    IsParsed = true;
  } else if (GetRootStatement()->ErrorCount == errorsBefore) {
    // An analysis that fails must say so: an unparsed statement never looks
    // like a clean one.
    AddError(1,
             u"the statement's analysis failed with result " + sqlstatement_cpp::IntText(result),
             ClassName(), -1, -1);
  }
  return result;
}

// ---------------------------------------------------------------------------
// Errors
// ---------------------------------------------------------------------------

TSyntaxError& TCustomSqlStatement::TakeErrorRecord() {
  ReportGain();
  if (ErrorCount < MaxSyntaxErrors) ++ErrorCount;
  return SyntaxErrors[static_cast<size_t>(ErrorCount)];
}

// The parser names the token it stopped at, as the grammar's loop gives it.
bool TCustomSqlStatement::AddSyntaxError(uint8_t ErrorType, const WideString& Hint,
                                         const WideString& TokenText, int32_t XPosition,
                                         int32_t YPosition) {
  RecordError(ErrorType, Hint, TokenText, XPosition, YPosition);
  return true;
}

void TCustomSqlStatement::AddError(uint8_t ErrorType, const WideString& Hint,
                                   const WideString& TokenText, int32_t XPosition,
                                   int32_t YPosition) {
  if (XPosition < 1 || YPosition < 1) {
    if (const TSourceToken* at = ErrorPlace()) {
      XPosition = at->XPosition;
      YPosition = at->YPosition;
    }
  }
  RecordError(ErrorType, Hint, TokenText, XPosition, YPosition);
}

namespace sqlstatement_cpp {

bool HasPlace(const TSourceToken* T) { return T != nullptr && T->XPosition >= 1 && T->YPosition >= 1; }

// The first token of List that is not layout and has a line and a column.
TSourceToken* FirstPlacedToken(const TSourceTokenList* List) {
  if (List == nullptr) return nullptr;
  for (TSourceToken* t : List->Items)
    if (!IsLayoutType(t->TokenType) && t->TokenCode != 0 && HasPlace(t)) return t;
  return nullptr;
}

// The first token a walk of Node reaches, when it has a place. The node keeps
// no result: an analysis that failed half-way leaves a model whose edges must
// not be taken for the statement's.
TSourceToken* FirstWalkedToken(TLz_Node* Node) {
  if (Node == nullptr) return nullptr;
  TLzGetTokenVisitor walk;
  walk.Node = Node;
  walk.Mode = TLzGetTokenVisitor::gtFirst;
  walk.Execute();
  return HasPlace(walk.Token) ? walk.Token : nullptr;
}

}  // namespace sqlstatement_cpp

TSourceToken* TCustomSqlStatement::ErrorPlace() {
  using namespace sqlstatement_cpp;
  // The owner links form a chain; the bound only guards against a cycle.
  TCustomSqlStatement* s = this;
  for (int guard = 0; s != nullptr && guard < 100000; ++guard) {
    if (TSourceToken* t = FirstPlacedToken(&s->SourceTokenList)) return t;
    if (TSourceToken* t = FirstPlacedToken(s->TokenizedTokensIfMade())) return t;
    // A statement nested in another has no token list: its walk, else its tree's.
    if (TSourceToken* t = FirstWalkedToken(s)) return t;
    if (TSourceToken* t = FirstWalkedToken(s->Root)) return t;
    if (s->Statement == s) break;
    s = s->Statement;
  }
  return nullptr;
}

bool TCustomSqlStatement::ReadsTree(uint16_t Tag) const {
  const TLzNodeClass& cls = NodeClass();
  return cls.ReadsRoot == nullptr || cls.ReadsRoot(Tag);
}

TSourceToken* TCustomSqlStatement::FirstTokenNotTaken() {
  return sqlstatement_cpp::FirstPlacedToken(SourceTokenList.GetCount() > 0 ? &SourceTokenList
                                                                             : TokenizedTokensIfMade());
}

void TCustomSqlStatement::RecordError(uint8_t ErrorType, const WideString& Hint,
                                      const WideString& TokenText, int32_t XPosition,
                                      int32_t YPosition) {
  TSyntaxError& r = GetRootStatement()->TakeErrorRecord();
  r.Token = TokenText;
  r.Hint = Hint;
  r.ErrorType = ErrorType;
  r.XPosition = XPosition;
  r.YPosition = YPosition;
}

void TCustomSqlStatement::CopySyntaxErrors(TCustomSqlStatement* Source) {
  if (Source == nullptr) return;
  const int32_t count = Source->ErrorCount;
  for (int32_t i = 1; i <= count; ++i) {
    const TSyntaxError from = Source->SyntaxErrors[static_cast<size_t>(i)];
    TakeErrorRecord() = from;
  }
}

WideString TCustomSqlStatement::GetErrorMessages() const {
  using namespace sqlstatement_cpp;
  WideString text;
  for (int32_t i = 1; i <= ErrorCount; ++i) {
    const TSyntaxError& r = SyntaxErrors[static_cast<size_t>(i)];
    if (i > 1) text += CRLF;
    text += r.Token + u"(" + IntText(r.XPosition) + u"," + IntText(r.YPosition) + u")";
    if (r.ErrorType == 5)
      text += u" pretty print error(" + r.Hint + u")";
    else
      text += u" expected token:" + r.Hint;
  }
  return text;
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void TCustomSqlStatement::SetOnParserToken(TLzParserTokenEvent Handler) {
  using namespace sqlstatement_cpp;
  if (Handler || FExtras) EditExtras().OnParserToken = std::move(Handler);
  if (Parser) Parser->SetOnParserToken(Extras().OnParserToken.Get());
}

void TCustomSqlStatement::SetOnParserTokenError(TLzParserTokenErrorEvent Handler) {
  using namespace sqlstatement_cpp;
  const auto* byDriver = Handler.target<TLzDefaultTokenErrorHandler>();
  FTokenErrorDriver = byDriver != nullptr ? byDriver->Driver : nullptr;
  if (FTokenErrorDriver != nullptr) Handler = nullptr;
  if (Handler || FExtras) EditExtras().OnParserTokenError = std::move(Handler);
  if (Parser) Parser->SetOnParserTokenError(OnParserTokenError());
}

TLzParserTokenErrorEvent TCustomSqlStatement::OnParserTokenError() const {
  if (FTokenErrorDriver != nullptr) return TLzDefaultTokenErrorHandler{FTokenErrorDriver};
  return Extras().OnParserTokenError.Get();
}

void TCustomSqlStatement::SetOnBindVar(TLzVariableTokenEvent Handler) {
  using namespace sqlstatement_cpp;
  if (Handler || FExtras) EditExtras().OnBindVar = std::move(Handler);
  if (Parser) Parser->SetOnBindVar(Extras().OnBindVar.Get());
}

void TCustomSqlStatement::SetOnSubstitutionVarToken(TLzVariableTokenEvent Handler) {
  using namespace sqlstatement_cpp;
  if (Handler || FExtras) EditExtras().OnSubstitutionVarToken = std::move(Handler);
  if (Parser) Parser->SetOnSubstitutionVar(Extras().OnSubstitutionVarToken.Get());
}

// ---------------------------------------------------------------------------
// Nodes and tokens the statement keeps
// ---------------------------------------------------------------------------

void TCustomSqlStatement::RegisterNode(TLz_Node* Node) {
  Nodes.Register(Node);
}

void TCustomSqlStatement::StoreKept(std::unique_ptr<TLz_Node>& Owned) {
  TLz_Node* node = Owned.get();
  // Made just now by the node factory: in the arena current on the thread,
  // if any. A node of a class whose gains are reported, holding nothing yet,
  // is plain; every other one is visited on release.
  TLzRunArena* arena = TLzRunArena::Current();
  const bool plain = arena != nullptr && (FPlainArena == nullptr || FPlainArena == arena) &&
                     (FKeeper == nullptr || FKeeper->Arena == arena) &&
                     node->NodeClass().PlainAtBirth && node->Statement == this && node->HasNoTies() &&
                     node->GetPrettyPrinter() == nullptr && !node->HasLayout() && node->TokenList == nullptr;
  if (plain) {
    OwnedNodes.push_back(Owned);
    FPlainArena = arena;
    ++FPlainCount;
    CountPlain(1);
    node->ComponentState |= TLzComponent::Plain;
  } else {
    ReportGain();
    ReserveVisited();
    OwnedNodes.push_back(Owned);
    FVisited.push_back(node);
  }
}

void TCustomSqlStatement::KeepNode(TLz_Node* Node) {
  if (Node == nullptr) return;
  // Owned before the list grows: a failed growth frees the node instead of losing it.
  std::unique_ptr<TLz_Node> owned(Node);
  StoreKept(owned);
  Nodes.Kept(Node, OwnedNodes.size() - 1);
}

void TCustomSqlStatement::AdoptNewNode(TLz_Node* Node) {
  std::unique_ptr<TLz_Node> owned(Node);
  // Just made: not plain yet, so linking it reports no gain.
  Node->Statement = this;
  Nodes.PrepareNew(Node);
  StoreKept(owned);
  Nodes.KeptNew(Node, OwnedNodes.size() - 1);
}

void TCustomSqlStatement::KeepAnalysisNode(TLz_Node* Node) {
  Node->Statement = this;
  Node->ComponentState |= AnalysisPart;
  FHasAnalysisParts = true;
  KeepNode(Node);
}

void TCustomSqlStatement::FreeAnalysisParts() {
  if (!std::exchange(FHasAnalysisParts, false)) return;
  TLzAbandonBatch abandoned;
  for (size_t i = 0; i < OwnedNodes.size(); ++i) {
    TLz_Node* node = OwnedNodes[i].get();
    if (node == nullptr || (node->ComponentState & AnalysisPart) == 0) continue;
    if (node->ComponentState & Plain) {
      // Counted no more, with its token list when that was counted too.
      int64_t objects = 1;
      if (node->TokenList.MadeCounted() && (node->TokenList->ComponentState & Plain) != 0) {
        ++objects;
        if (FPlainLists > 0) --FPlainLists;
      }
      if (FPlainCount > 0) --FPlainCount;
      CountPlain(-objects);
      node->ComponentState &= static_cast<uint8_t>(~Plain);
    } else {
      ForgetVisited(node);
    }
    TLz_Node::Discard(OwnedNodes.Take(i).release(), abandoned);
  }
}

void TCustomSqlStatement::KeepOwned(std::unique_ptr<TLz_Node> Node) {
  if (!Node) return;
  ReportGain();
  ReserveVisited();
  TLz_Node* node = Node.get();
  OwnedNodes.push_back(Node);
  FVisited.push_back(node);
}

void TCustomSqlStatement::ReserveVisited() {
  // Most statements list one node (their parse's root).
  if (FVisited.size() == FVisited.capacity())
    FVisited.reserve(std::max<size_t>(2, 2 * FVisited.size()));
}

void TCustomSqlStatement::ListVisited(TLz_Node* Node) noexcept {
  ReportGain();
  try {
    FVisited.push_back(Node);
  } catch (...) {
    FVisitLost = true;
  }
}

void TCustomSqlStatement::NoteNodeGain(TLz_Node* Node, int32_t Objects) noexcept {
  if (Node == nullptr) {
    FPlainLists += static_cast<uint32_t>(Objects);
    CountPlain(Objects);
    return;
  }
  // Listed for a visit: the statement is no longer counted by its keeper.
  ReportGain();
  if (FPlainCount > 0) --FPlainCount;
  FPlainLists -= std::min(FPlainLists, static_cast<uint32_t>(Objects - 1));
  ListVisited(Node);
}

bool TCustomSqlStatement::CountsMatch() const {
  // Every node of OwnedNodes is counted plain or listed, once: a node put
  // there some other way makes every node visited.
  size_t owned = 0, listed = 0;
  for (const auto& node : OwnedNodes) owned += node.get() != nullptr;
  for (const TLz_Node* node : FVisited) listed += node != nullptr;
  return owned == listed + FPlainCount;
}

void TCustomSqlStatement::ForgetVisited(const TLz_Node* Node) noexcept {
  for (size_t i = FVisited.size(); i-- > 0;) {
    if (FVisited[i] == Node) {
      FVisited.erase(FVisited.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void TCustomSqlStatement::RecordVariable(bool Substitution, const WideString& Name,
                                         const WideString& ReplaceText, TSourceToken* Token) {
  // Inside ParseStatement a counted statement is counted again after the
  // parse: the value, its child, and the value list wait for that count (a
  // value with a text of its own makes it leave then).
  struct TCountLater {
    TCustomSqlStatement& Self;
    const uint8_t Plain;
    ~TCountLater() { Self.ComponentState |= Plain; }
  } later{*this, static_cast<uint8_t>(FRecounting ? ComponentState & Plain : 0)};
  ComponentState &= static_cast<uint8_t>(~later.Plain);
  auto* value = new TLzValue(this);
  value->SetValueName(Name);
  value->SetValueStr(ReplaceText);
  value->SetSourceToken(Token);
  (Substitution ? SubstitutionVars : Params())->Add(value);
}

void TCustomSqlStatement::ClearVariables(TMadeOnDemand<TLzValueList, false>& List) {
  sqlstatement_cpp::DropVariables(*this, List, [](TLzValue*) { return true; });
}

void TCustomSqlStatement::ForgetParseNodes() { WhereClause = nullptr; }

void TCustomSqlStatement::ClearOwnedNodes() {
  // Taken before the model forgets the links that name the chain.
  std::vector<std::unique_ptr<TLz_Node>> chain;
  TakeOwnedChain(chain);
  Root = nullptr;
  ForgetParseNodes();
  if (Parser) Parser->RootNode = nullptr;
  // The node list must not outlive the nodes it names.
  Nodes.Clear();
  // Nodes of a run's arena that hold nothing of their own go with the arena's
  // chunks unfreed; the others are freed here.
  {
    TLzAbandonBatch abandoned;
    for (size_t i = chain.size(); i-- > 0;) TLz_Node::Discard(chain[i].release(), abandoned);
    // Equal sizes need no count: only a node taken out of OwnedNodes leaves
    // an empty entry there, and it leaves the visit list with it.
    if (ReleasesByCount() && (OwnedNodes.size() == FVisited.size() + FPlainCount || CountsMatch())) {
      // The plain nodes are not visited: their count goes to their arena.
      // The others are abandoned where they can be, then freed.
      OwnedNodes.ForgetAll();
      abandoned.Add(FPlainArena, int64_t{FPlainCount} + FPlainLists);
      CountPlain(-(int64_t{FPlainCount} + FPlainLists));
      FPlainCount = FPlainLists = 0;
      // Taken out first: nothing a visit does may grow the list under it.
      TLzCompactVector<TLz_Node*> visited;
      visited.swap(FVisited);
      for (TLz_Node*& node : visited)
        if (node != nullptr && node->Abandon(abandoned)) node = nullptr;
      for (TLz_Node*& node : visited) delete std::exchange(node, nullptr);
    } else {
      for (size_t i = 0; i < OwnedNodes.size(); ++i)
        if (TLz_Node* node = OwnedNodes[i].get(); node != nullptr && node->Abandon(abandoned))
          OwnedNodes.Forget(i);
    }
  }
  OwnedNodes.clear();
  FVisited.clear();
  FHasAnalysisParts = false;
  FPlainArena = nullptr;
  CountPlain(-(int64_t{FPlainCount} + FPlainLists));
  FPlainCount = FPlainLists = 0;
  FVisitLost = false;
}

void TCustomSqlStatement::AdoptTokenizedTokens() {
  // Tokens already owned (a fault between two adoptions) are looked up in a set.
  std::unordered_set<const TSourceToken*> owned;
  std::vector<std::unique_ptr<TSourceToken>>& ownedTokens = EditExtras().OwnedTokens;
  for (const auto& o : ownedTokens) owned.insert(o.get());
  TSourceTokenList* tokenized = TokenizedTokensIfMade();
  if (tokenized == nullptr) return;
  ownedTokens.reserve(ownedTokens.size() + tokenized->Items.size());
  for (TSourceToken* t : tokenized->Items)
    if (t->Owner() == nullptr && t->Container() == tokenized && owned.insert(t).second)
      ownedTokens.emplace_back(t);
}

void TCustomSqlStatement::FreeTokenizedTokens() {
  if (FExtras == nullptr || FExtras->OwnedTokens.empty()) {
    if (FExtras) FExtras->TokenizedTokens.Clear();
    return;
  }
  // Everything that may point into the tokens goes first.
  ClearOwnedNodes();
  SetEndTokenCache(nullptr);
  SetStartTokenCache(nullptr);
  sqlstatement_cpp::ClearNameLists(*this);
  if (FExtras) FExtras->TempSourceTokenList.Clear();
  for (const auto& t : FExtras->OwnedTokens) {
    if (EndToken == t.get()) EndToken = nullptr;
    if (TerminatorToken == t.get()) TerminatorToken = nullptr;
    for (TSourceToken*& c : FExtras->CurrentOfTokens)
      if (c == t.get()) c = nullptr;
  }
  if (Parser) {
    Parser->CurrentToken = nullptr;
    Parser->PushbackToken = nullptr;
    Parser->ReportToken = nullptr;
    Parser->LastShiftedToken = nullptr;
    Parser->ErrorStartToken = nullptr;
  }
  ClearVariables(FParams);
  ClearVariables(SubstitutionVars);
  FExtras->TokenizedTokens.Clear();
  FExtras->OwnedTokens.clear();
}

// ---------------------------------------------------------------------------
// TLzStatementList
// ---------------------------------------------------------------------------

TLzStatementList::~TLzStatementList() { Clear(); }

TLzStatementList* TLzStatementList::Create(bool AOwnsItems) {
  auto* list = new TLzStatementList();
  list->OwnsItems = AOwnsItems;
  return list;
}

void TLzStatementList::CheckIndex(int Index, int Limit) const {
  using namespace sqlstatement_cpp;
  if (Index < 0 || Index >= Limit)
    throw ETessaroError(u"List index out of bounds (" + IntText(Index) + u")");
}

int TLzStatementList::Add(TCustomSqlStatement* AStatement) {
  Items->push_back(AStatement);
  return Count() - 1;
}

void TLzStatementList::Clear() {
  using namespace sqlstatement_cpp;
  if (!Items) return;
  std::vector<TCustomSqlStatement*> items;
  items.swap(*Items);
  if (OwnsItems)
    for (TCustomSqlStatement* s : items) delete s;
}

TCustomSqlStatement* TLzStatementList::GetStatements(int Index) const {
  CheckIndex(Index, Count());
  TCustomSqlStatement* statement = (*Items)[static_cast<size_t>(Index)];
  // Whoever is handed a statement may change it in any way: it goes the
  // full way on release.
  if (statement != nullptr) statement->ReportGain();
  return statement;
}

TCustomSqlStatement* TLzStatementList::Extract(int Index) {
  CheckIndex(Index, Count());
  TCustomSqlStatement* s = (*Items)[static_cast<size_t>(Index)];
  if (s != nullptr) s->ReportGain();
  Items->erase(Items->begin() + Index);
  return s;
}

int TLzStatementList::IndexOf(const TCustomSqlStatement* AStatement) const {
  for (int i = 0; i < Count(); ++i)
    if ((*Items)[static_cast<size_t>(i)] == AStatement) return i;
  return -1;
}

void TLzStatementList::Insert(int Index, TCustomSqlStatement* AStatement) {
  CheckIndex(Index, Count() + 1);
  Items->insert(Items->begin() + Index, AStatement);
}

void TLzStatementList::Remove(int Index) {
  TCustomSqlStatement* s = Extract(Index);
  if (OwnsItems) delete s;
}

const TCustomSqlStatement::TExtras& TCustomSqlStatement::NoExtras() {
  static const TExtras none;
  return none;
}

TCustomSqlStatement::TExtras& TCustomSqlStatement::EditExtras() {
  if (!FExtras) {
    ReportGain();
    FExtras = std::make_unique<TExtras>();
  }
  return *FExtras;
}

void TCustomSqlStatement::SetCurrentOfTokens(TSourceToken* Current, TSourceToken* Of) {
  if (Current == nullptr && Of == nullptr && FExtras == nullptr) return;
  EditExtras().CurrentOfTokens = {Current, Of};
}

TSourceToken* TLzStatementList::GetEndToken() {
  return Count() > 0 ? GetStatements(Count() - 1)->GetEndToken() : nullptr;
}

TSourceToken* TLzStatementList::GetStartToken() {
  return Count() > 0 ? GetStatements(0)->GetStartToken() : nullptr;
}

void TCustomSqlStatement::InspectDBObject() {
  std::vector<std::unique_ptr<TLzInspectDBObj>>& refs = EditExtras().DBObjectRefs;
  refs.clear();
  TLzInspectDBObjVisitor visitor;
  visitor.Statement = this;
  visitor.Output = &refs;
  visitor.Execute();
  std::stable_sort(refs.begin(), refs.end(),
                   [](const auto& a, const auto& b) { return a->ObjectType < b->ObjectType; });
}
