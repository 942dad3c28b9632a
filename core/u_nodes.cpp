#include "core/u_nodes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "core/basepp.h"
#include "core/gettextvisitor.h"
#include "core/texthelpers.h"
#include "core/xmlvisitor.h"
#include "platform/errors.h"


namespace u_nodes_cpp {

bool IsBlank(WideChar c) { return c <= u' '; }

WideString TrimBlanks(const WideString& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

void CheckListIndex(int Index, int Limit) {
  if (Index < 0 || Index >= Limit)
    throw ETessaroError(u"List index out of bounds (" + Utf8ToWide(std::to_string(Index)) + u")");
}

}  // namespace u_nodes_cpp

// ---------------------------------------------------------------------------
// Class descriptors
// ---------------------------------------------------------------------------

bool TLzNodeClass::InheritsFrom(WideStringView Name) const {
  for (const TLzNodeClass* c = this; c != nullptr; c = c->Parent)
    if (Name == c->ClassName) return true;
  return false;
}

// A node is made for every grammar symbol: its fields fill nine words.
static_assert(sizeof(void*) != 8 || sizeof(TLz_Node) == 72, "the node's fields fill nine words");

const TLzNodeClass** TLzNodeClass::Table() {
  static const TLzNodeClass* table[kMaxClasses] = {};
  return table;
}

uint16_t TLzNodeClass::Register() const {
  // Descriptors get their numbers as nodes of their classes are first made,
  // on any thread; number 0 stays free to mean "none yet".
  static std::mutex lock;
  static size_t count = 1;
  std::lock_guard<std::mutex> guard(lock);
  if (const uint16_t index = FIndex.load(std::memory_order_relaxed)) return index;
  if (count == kMaxClasses) {
    std::fputs("tessaro: more node classes than the class table holds\n", stderr);
    std::abort();
  }
  Table()[count] = this;
  const auto index = static_cast<uint16_t>(count++);
  FIndex.store(index, std::memory_order_release);
  return index;
}

const TLzNodeClass& TLz_Node::StaticClass() {
  static const TLzNodeClass Descriptor{u"TLz_Node", ntNode, nullptr, &LzNewNodeOf<TLz_Node>, nullptr};
  return Descriptor;
}

TLz_Node* TLz_Node::CreateNodeOfClass(const TLzNodeClass& Class) {
  if (Class.NewNode == nullptr)
    throw ETessaroError(u"Cannot create an instance of the abstract class " +
                        WideString(Class.ClassName));
  return Class.NewNode(nullptr);
}

// ---------------------------------------------------------------------------
// TLz_Node
// ---------------------------------------------------------------------------

const TLzNodeLayout TLz_Node::LayoutStartValues{};

TSourceTokenList& TLz_Node::AlignTokens() {
  std::unique_ptr<TSourceTokenList>& list = EditLayout().AlignList;
  if (!list) list = std::make_unique<TSourceTokenList>(false);
  return *list;
}

// A node's side field keeps a source node or a terminator in place of the
// record, marked in the two low bits of its address.
static_assert(alignof(TLz_Node) >= 4 && alignof(TSourceToken) >= 4 && alignof(TLzNodeSide) >= 4);

void TLz_Node::DropLayoutLinks() {
  // A field added to either record must be looked at here.
  static_assert(sizeof(TLzNodeSide) == 8 * sizeof(void*) && sizeof(TLzNodeLayout) == 80);
  TLzNodeSide* side = Side();
  if (side == nullptr) return;
  if (const TLzNodeLayout* r = side->LayoutRecord.get()) {
    const TLzNodeLayout& start = LayoutStartValues;
    if (!r->OutputText.empty() || !r->TextOverride.empty() ||
        (r->AlignList != nullptr && r->AlignList->GetCount() > 0) || r->DefaultSeparator != nullptr ||
        r->IndentOffset != start.IndentOffset || r->EndTokenIndex != start.EndTokenIndex ||
        r->StartTokenIndex != start.StartTokenIndex || r->LineLength != start.LineLength)
      return;
    side->LayoutRecord.reset();
  }
  if (side->Parser != nullptr || side->TerminatorToken != nullptr || side->SeparatorToken2 != nullptr ||
      side->PrettyPrinter != nullptr)
    return;
  // A source node alone goes back into the field.
  TLz_Node* source = side->SourceNode;
  delete side;
  FSideBits = 0;
  SetSourceNode(source);
}

TLz_Node::TLz_Node(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : TLzVisitedAbs(AOwner),
      Nodetype(AClass.Nodetype),
      FMadeWith(static_cast<uint8_t>((GlobalFmtOpt->LinefeedsAndOr_option & 3) |
                                     (GlobalFmtOpt->Expression_List_Style << 2))),
      FClassIndex(AClass.Index()) {
  FVisitedKind = TVisitedKind::Node;
  // The descriptor is the most derived class's, so this makes its printer.
  if (!TLzPrinterDeferral::Active()) CreatePP();
}

TLz_Node::~TLz_Node() {
  // The lists hold tokens without owning them; the printer goes with the
  // component tree.
  TokenList.reset();
  delete Side();
}

TSourceTokenList* TLzNodeTokenList::MakeNear() const {
  TSourceToken* const token = reinterpret_cast<TSourceToken*>(FBits & ~kOne);
  // Next to the node this field lies in: the list and its buffer go with the
  // node's arena, and no keeper counts the list.
  auto* list = ::new (nodepool::AllocateNear(this, sizeof(TSourceTokenList))) TSourceTokenList(false);
  FBits = reinterpret_cast<uintptr_t>(list) | kNear;
  list->Add(token);
  return list;
}

void TLzNodeTokenList::reset(TSourceTokenList* AList) {
  if ((FBits & kNear) != 0) {
    TSourceTokenList* list = List();
    list->~TSourceTokenList();
    nodepool::Free(list, sizeof(TSourceTokenList));
  } else if (FBits != 0 && (FBits & kOne) == 0) {
    delete List();
  }
  FBits = reinterpret_cast<uintptr_t>(AList);
}

WideString TLz_Node::ClassName() const { return WideString(NodeClass().ClassName); }

bool TLz_Node::NeedsNoDestructor() const {
  return NodeClass().NoDestructor && HasNoTies() &&
         (Side() == nullptr || (Side()->LayoutRecord == nullptr && Side()->PrettyPrinter == nullptr)) &&
         (TokenList.IfMade() == nullptr || TokenList.IfMade()->NeedsNoDestructor());
}

bool TLz_Node::AbandonInto(TLzAbandonBatch& Batch) const {
  if (!NeedsNoDestructor()) return false;
  TLzRunArena* arena = Batch.ArenaOf(this);
  if (arena == nullptr) return false;
  // The side record and the list's buffer were made next to the node; the
  // token list itself is an object of the arena current when it was made
  // (unless it was made next to the node).
  if (TokenList.MadeCounted() && Batch.ArenaOf(TokenList.IfMade()) != arena) return false;
  Batch.Add(arena, TokenList.MadeCounted() ? 2 : 1);
  return true;
}

bool TLz_Node::AbandonTreeInto(TLzAbandonBatch& Batch) {
  if (!NodeClass().NoDestructor || !MayAbandon()) return false;
  TLzRunArena* arena = Batch.ArenaOf(this);
  if (arena == nullptr) return false;
  ReleaseOwnedInto(Batch);
  // The printer is one of the children.
  ReleaseChildrenInto(Batch);
  SetPrettyPrinter(nullptr);
  if (TLzNodeSide* side = Side()) side->LayoutRecord.reset();
  if (TSourceTokenList* list = TokenList.IfMade();
      list != nullptr && !(list->NeedsNoDestructor() && Batch.ArenaOf(list) == arena))
    TokenList.reset();
  // Whatever the class still holds keeps the destructor.
  if (!NeedsNoDestructor()) return false;
  Batch.Add(arena, TokenList.MadeCounted() ? 2 : 1);
  TokenList.Forget();
  return true;
}

void TLz_Node::Accept(TLzVisitorAbs* Visitor) {
  AcceptFrame(Visitor, [&] {
    if (!ForEachChild([Visitor](TLzVisitedAbs* Child) { Child->Accept(Visitor); }))
      Visitor->Visit(this);
  });
}

bool TLz_Node::ForEachChild(TLzChildFn /*Fn*/) { return false; }

void TLz_Node::CreatePP() {
  if (GetPrettyPrinter() != nullptr) return;
  // A class that names no printer prints with its nearest ancestor's
  // (LzNoPrinter names none and makes nil).
  for (const TLzNodeClass* c = &NodeClass(); c != nullptr; c = c->Parent) {
    if (c->NewPrinter != nullptr) {
      SetPrettyPrinter(c->NewPrinter(this));
      return;
    }
  }
}

WideString TLz_Node::GetAsText() {
  TLzAsTextVisitor visitor;
  visitor.Root = this;
  visitor.Execute();
  // Text cut at the walk's depth bound would be wrong: a fault instead.
  if (visitor.DepthExceeded) TLzNestingGuard::Raise();
  return visitor.Text;
}

void TLz_Node::SetAsText(const WideString& Text) {
  if (!Text.empty() || HasLayout()) EditLayout().TextOverride = Text;
}

WideString TLz_Node::GetAsPrettyText() {
  if (TCustomPP* printer = Printer()) {
    WideString text;
    printer->GetPrettyText(text);
    return text;
  }
  return GetAsText();
}

WideString TLz_Node::GetAsXml() {
  WideString xml;
  WriteXml(xml);
  return xml;
}

void TLz_Node::WriteXml(WideString& Out) {
  TLzParseTree2XMLVisitor visitor;
  visitor.Node = this;
  visitor.Execute(Out);
  if (visitor.DepthExceeded) TLzNestingGuard::Raise();
}

namespace u_nodes_cpp {

// The node's first or last token by a walk of its parts (a layout pass that
// does not know it keeps it: each node's result is found once there).
TSourceToken* EdgeTokenOf(TLz_Node* Node, int Mode) {
  TLzGetTokenVisitor visitor;
  visitor.Node = Node;
  visitor.Mode = Mode;
  visitor.Execute();
  TLzEdgeTokenPass::Keep(Node, Mode, visitor.Token);
  return visitor.Token;
}

}  // namespace u_nodes_cpp

// An edge the current layout pass knows is read from it, not kept in the
// node: most nodes would be given a side record for the length of the pass only.
TSourceToken* TLz_Node::GetEndToken() {
  if (TSourceToken* known = EndTokenCache()) return known;
  TSourceToken* token = nullptr;
  if (TLzEdgeTokenPass::Known(this, TLzGetTokenVisitor::gtLast, token)) return token;
  token = u_nodes_cpp::EdgeTokenOf(this, TLzGetTokenVisitor::gtLast);
  SetEndTokenCache(token);
  return token;
}

TSourceToken* TLz_Node::GetStartToken() {
  if (TSourceToken* known = StartTokenCache()) return known;
  TSourceToken* token = nullptr;
  if (TLzEdgeTokenPass::Known(this, TLzGetTokenVisitor::gtFirst, token)) return token;
  token = u_nodes_cpp::EdgeTokenOf(this, TLzGetTokenVisitor::gtFirst);
  SetStartTokenCache(token);
  return token;
}

TLz_Node* TLz_Node::GetParseTreeNode() { return this; }

void TLz_Node::BeginLayout() {}
void TLz_Node::ApplyWSPadding() {}
void TLz_Node::ApplyLinebreaks() {}
void TLz_Node::AlignKeywords() {}
void TLz_Node::LayoutChildren() {}
void TLz_Node::MarkAlignTokens() {}

bool TLz_Node::WrapsAsOneOperand() { return false; }
void TLz_Node::LayoutAsOriginal(TLz_Node* /*Parent*/, int /*Indent*/) {}

IAlignStyle TLz_Node::GetAlignStyle() { return GlobalFmtOpt->DefaultAligntype; }

ILinefeedsCommaOption TLz_Node::GetCommaOption() { return GlobalFmtOpt->DefaultCommaOption; }

void TLz_Node::JoinByCommaOption(const WideString& Text, const WideString& Sep, bool Wrapped,
                                 ILinefeedsCommaOption CommaOption, WideString& Result) {
  // Result may be Text itself: a list joined in place is not copied.
  if (&Result != &Text) Result = Text;
  if (Wrapped) {
    Result += Sep;
    return;
  }
  switch (CommaOption) {
    case lfAfterComma:
      Result += Sep;
      EnsureTrailingLineBreakInPlace(Result);
      break;
    case lfBeforeComma:
      EnsureTrailingLineBreakInPlace(Result);
      Result += Sep;
      break;
    case lfbeforeCommaWithSpace:
      EnsureTrailingLineBreakInPlace(Result);
      Result += Sep + u" ";
      break;
    default:
      Result += Sep;
      break;
  }
}

void TLz_Node::AppendTokenText(TSourceToken* Token, WideString& Text) {
  if (Token == nullptr) return;
  TSourceTokenList* list = Token->Container();
  if (list == nullptr) {
    Text += u" ";
    Text += Token->SourceCode;
    return;
  }
  int index = Token->ListIndex;
  int count = list->GetCount();
  if (index < 0 || index >= count) return;
  if (Token->SourceCode == u"%") {
    while (!Text.empty() && u_nodes_cpp::IsBlank(Text.back())) Text.pop_back();
  }
  Text += Token->SourceCode;
  // The layout that follows the token, up to the next solid token.
  for (int i = index + 1; i < count; ++i) {
    TSourceToken* next = list->GetSourceTokens(i);
    if (next == nullptr) break;
    if (next->TokenType == ttReturn || next->TokenType == ttWhiteSpace)
      Text += next->SourceCode;
    else if (next->IsComment())
      Text += u" ";
    else
      break;
  }
}

void TLz_Node::AppendIndentedText(TLz_Node* Target) {
  if (Target == nullptr) return;
  WideString text = IndentSubsequentLines(Layout().OutputText, LastLineLength(Target->Layout().OutputText));
  Target->EditLayout().OutputText += text;
}

TSourceTokenList* TLz_Node::GetTokenList() {
  if (TokenList.IfMade() == nullptr) {
    TSourceToken* const only = TokenList.At(0);
    // A plain node's list made in the node's arena is plain too, counted
    // with the node by its keeper; any other list is a gain of the node.
    TLzRunArena* arena = TLzRunArena::Current();
    const bool plain = (ComponentState & Plain) != 0 && Statement != nullptr &&
                       PlainNodeGained != nullptr && arena != nullptr &&
                       TLzRunArena::OpenArenaOf(this) == arena;
    if (!plain) ReportGain();
    TokenList.reset(new TSourceTokenList(false));
    if (plain) {
      TokenList->ComponentState |= Plain;
      PlainNodeGained(Statement, nullptr, 1);
    }
    if (only != nullptr) TokenList.IfMade()->Add(only);
  }
  return TokenList.IfMade();
}

void TLz_Node::SetStatement(TLzStatementLink* AStatement) {
  TCustomSqlStatement* statement = AStatement != nullptr ? AStatement->LinkedStatement() : nullptr;
  // A plain node's keeper is its statement: it learns first that it keeps
  // the node no more.
  if (statement != Statement) ReportGain();
  Statement = statement;
  if (AStatement != nullptr) AStatement->RegisterNode(this);
}

void TLzStatementLink::AdoptNewNode(TLz_Node* Node) {
  std::unique_ptr<TLz_Node> owned(Node);
  Node->SetStatement(this);
  KeepNode(owned.release());
}

void TLz_Node::HoldCounted(TLz_Node* Part) {
  TLzRunArena* arena = TLzRunArena::Current();
  if ((ComponentState & Plain) != 0 && Statement != nullptr && PlainNodeGained != nullptr && arena != nullptr &&
      TLzRunArena::OpenArenaOf(this) == arena && TLzRunArena::OpenArenaOf(Part) == arena) {
    Part->ComponentState |= Held;
    PlainNodeGained(Statement, nullptr, 1);
  } else {
    ReportGain();
  }
}

void TLz_Node::GainedWith(int32_t Parts) {
  if (ComponentState & Held) {
    // The holder (the expression it was made for) counts it no more and
    // clears the mark; one not found makes every keeper of the arena visit
    // all it keeps.
    if (TLz_Node* holder = GetParentExpression()) holder->ReportGain();
    if (ComponentState & Held) {
      ComponentState &= static_cast<uint8_t>(~Held);
      TLzComponent::GainedSomething();
    }
    return;
  }
  ComponentState &= static_cast<uint8_t>(~Plain);
  int32_t objects = 1 + Parts;
  if (TokenList.MadeCounted() && (TokenList->ComponentState & Plain) != 0) {
    TokenList->ComponentState &= static_cast<uint8_t>(~Plain);
    ++objects;
  }
  if (Statement != nullptr && PlainNodeGained != nullptr) PlainNodeGained(Statement, this, objects);
}

void TLz_Node::SetCommaLinebreak(TSourceToken* Token, bool Wrapped,
                                 ILinefeedsCommaOption CommaOption, int Indent) {
  if (Token == nullptr) return;
  Token->EditLayout().LinebreaksBefore = 0;
  Token->SetLinebreaksAfter(0);
  Token->EditLayout().SpacesAfter = 0;
  if (Wrapped) return;
  switch (CommaOption) {
    case lfAfterComma:
      Token->SetLinebreaksAfter(1);
      break;
    case lfBeforeComma:
      Token->EditLayout().LinebreaksBefore = 1;
      Token->EditLayout().SpacesBefore = Indent;
      break;
    case lfbeforeCommaWithSpace:
      Token->EditLayout().LinebreaksBefore = 1;
      Token->EditLayout().SpacesAfter = 1;
      Token->EditLayout().SpacesBefore = Indent;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// TLz_List
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE(TLz_List, ntList)

void TLz_List::Accept(TLzVisitorAbs* /*Visitor*/) {}

WideString TLz_List::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  for (size_t i = Items.size(); i-- > 0;) {
    TLz_Node* node = AsNode(Items[i]);
    if (node != nullptr && u_nodes_cpp::TrimBlanks(node->GetAsText()).empty())
      Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
  }
  WideString text;
  for (size_t i = 0; i < Items.size(); ++i) {
    TLz_Node* node = AsNode(Items[i]);
    if (node == nullptr) continue;
    text += u" ";
    text += node->GetAsText();
    if (i + 1 < Items.size()) {
      TSourceToken* sep = ItemSeparator(Items[i + 1]);
      text += sep != nullptr ? sep->SourceCode : WideString(u",");
    }
  }
  return text;
}

TSourceToken* TLz_List::GetStartToken() {
  if (Items.empty()) return nullptr;
  TLzVisitedAbs* item = Items.front();
  if (TSourceToken* token = AsSourceToken(item)) return token;
  if (TLz_Node* node = AsNode(item)) return node->GetStartToken();
  return nullptr;
}

TSourceToken* TLz_List::GetEndToken() {
  if (Items.empty()) return nullptr;
  TLzVisitedAbs* item = Items.back();
  if (TSourceToken* token = AsSourceToken(item)) return token;
  if (TLz_Node* node = AsNode(item)) return node->GetEndToken();
  return nullptr;
}

int TLz_List::Add(TLzVisitedAbs* Item) {
  Items.push_back(Item);
  return static_cast<int>(Items.size()) - 1;
}

TLzVisitedAbs* TLz_List::GetItems(int Index) const {
  u_nodes_cpp::CheckListIndex(Index, GetCount());
  return Items[static_cast<size_t>(Index)];
}

int TLz_List::Insert(int Index, TLzVisitedAbs* Item) {
  u_nodes_cpp::CheckListIndex(Index, GetCount() + 1);
  Items.insert(Items.begin() + Index, Item);
  return 0;
}

int TLz_List::Remove(int Index) {
  u_nodes_cpp::CheckListIndex(Index, GetCount());
  // The first entry that refers to the item at Index is the one removed.
  Items.erase(std::find(Items.begin(), Items.end(), Items[static_cast<size_t>(Index)]));
  return 0;
}

// ---------------------------------------------------------------------------
// TLz_DummyNode
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE(TLz_DummyNode, ntDummyNode)

TSourceToken* TLz_DummyNode::GetEndToken() {
  return TokenList.At(TokenList.Count() - 1);
}

TSourceToken* TLz_DummyNode::GetStartToken() {
  if (Item1 != nullptr) {
    // The first item may be a node as well as a token.
    if (TSourceToken* token = AsSourceToken(Item1)) return token;
    if (TLz_Node* node = AsNode(Item1)) return node->GetStartToken();
    return nullptr;
  }
  if (TokenList.Count() > 0) return TokenList.At(0);
  if (Attr != nullptr) return Attr->GetStartToken();
  return nullptr;
}

TLzVisitedAbs* TLz_DummyNode::Item(int N) const {
  if (N == 1) return Item1;
  if (N < 2 || N > 8) return nullptr;
  return FExtra.Get().Items[N - 2];
}

void TLz_DummyNode::SetItem(int N, TLzVisitedAbs* Value) {
  if (N == 1) {
    Item1 = Value;
  } else if (N >= 2 && N <= 8 && (FExtra.Made() || Value != nullptr)) {
    FExtra.Edit().Items[N - 2] = Value;
  }
}

void TLz_DummyNode::SetItems(TLzVisitedAbs* AItem1, TLzVisitedAbs* AItem2,
                             TLzVisitedAbs* AItem3, TLzVisitedAbs* AItem4,
                             TLzVisitedAbs* AItem5, TLzVisitedAbs* AItem6,
                             TLzVisitedAbs* AItem7, TLzVisitedAbs* AItem8) {
  TLzVisitedAbs* items[] = {AItem1, AItem2, AItem3, AItem4, AItem5, AItem6, AItem7, AItem8};
  for (int n = 1; n <= 8; ++n) SetItem(n, items[n - 1]);
}

void TLz_DummyNode::AcceptItems(TLzVisitorAbs* Visitor) {
  AcceptFrame(Visitor, [&] {
    for (int n = 1; n <= 8; ++n)
      if (TLzVisitedAbs* item = Item(n)) item->Accept(Visitor);
  });
}

void TLz_DummyNode::GetItemsPrettyText(WideString& Text) {
  Text.clear();
  bool first = true;
  for (int n = 1; n <= 8; ++n) {
    if (TLzVisitedAbs* item = Item(n)) {
      if (!first) Text += u' ';
      Text += ItemAsPrettyText(item);
    }
    first = false;
  }
}

// ---------------------------------------------------------------------------
// Items and lists
// ---------------------------------------------------------------------------

TLz_List* LzMakeListOnUse(TLz_Node* Node, TLzVisitedAbs* Item) {
  // Made as the node factory makes a list for the node's statement: the
  // node's vendor, its printer made at its first use, kept by the statement.
  // A node without a statement owns the list.
  TLzPrinterDeferral deferral;
  const bool kept = Node->Statement != nullptr && TLz_Node::AdoptLateNode != nullptr;
  std::unique_ptr<TLz_Node> made(kept ? TLz_Node::CreateNodeOfClass(TLz_List::StaticClass())
                                      : new TLz_List(Node));
  auto* list = static_cast<TLz_List*>(made.get());
  list->SetDbVendor(Node->DbVendor);
  list->Add(Item);
  if (kept)
    TLz_Node::AdoptLateNode(Node->Statement, made.release());
  else
    made.release();
  return list;
}

TSourceToken* ItemSeparator(TLzVisitedAbs* Item) {
  if (TSourceToken* token = AsSourceToken(Item)) return token->Layout().SeparatorToken;
  if (TLz_Node* node = AsNode(Item)) return node->SeparatorToken;
  return nullptr;
}

WideString ItemAsText(TLzVisitedAbs* Item) {
  if (TSourceToken* token = AsSourceToken(Item)) return token->GetAsText();
  if (TLz_Node* node = AsNode(Item)) return node->GetAsText();
  return WideString();
}

WideString ItemAsPrettyText(TLzVisitedAbs* Item) {
  if (TSourceToken* token = AsSourceToken(Item)) return token->GetAsPrettyText();
  if (TLz_Node* node = AsNode(Item)) return node->GetAsPrettyText();
  return WideString();
}

void WriteItemXml(TLzVisitedAbs* Item, WideString& Out) {
  if (TSourceToken* token = AsSourceToken(Item))
    token->WriteXml(Out);
  else if (TLz_Node* node = AsNode(Item))
    node->WriteXml(Out);
}

void WriteListXml(TLz_List* List, WideString& Out) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) WriteItemXml(item, Out);
}

void EnsureTrailingLineBreakInPlace(WideString& Text) { EnsureTrailingLineBreakFrom(Text, 0); }

namespace u_nodes_cpp {

// Where the run of blanks and tabs (characters below LF) at the end of Text
// from From on begins.
size_t EndBlanksStart(const WideString& Text, size_t From) {
  size_t last = Text.size();
  while (last > From && (Text[last - 1] == u' ' || Text[last - 1] < u'\n')) --last;
  return last;
}

// Where the run of blanks, tabs and line breaks at the end of Text from From
// on begins.
size_t EndWhiteSpaceStart(const WideString& Text, size_t From) {
  size_t last = Text.size();
  while (last > From &&
         (Text[last - 1] == u' ' || Text[last - 1] == u'\t' || Text[last - 1] == u'\r' || Text[last - 1] == u'\n'))
    --last;
  return last;
}

}  // namespace u_nodes_cpp

void EnsureTrailingLineBreakFrom(WideString& Text, size_t From) {
  if (Text.size() <= From) return;
  if (CountTrailingLineBreaks(WideStringView(Text).substr(From)) == 0) {
    Text += CRLF;
    return;
  }
  Text.resize(u_nodes_cpp::EndBlanksStart(Text, From));
}

namespace u_nodes_cpp {

// The second separator of a node item; nil for tokens.
TSourceToken* ItemSeparator2(TLzVisitedAbs* Item) {
  TLz_Node* node = AsNode(Item);
  return node != nullptr ? node->GetSeparatorToken2() : nullptr;
}

// Items of a list, each later item preceded by the separator Sep picks.
template <class SepFn>
void EnumWithSeparators(TLz_List* List, TLzChildFn Fn, SepFn&& Sep) {
  if (List == nullptr) return;
  bool first = true;
  // Index-based: a visitor may not change the list, but stay safe if it does.
  for (size_t i = 0; i < List->Items.size(); ++i) {
    TLzVisitedAbs* item = List->Items[i];
    if (item == nullptr) continue;
    if (!first) Fn(Sep(item));
    first = false;
    Fn(item);
  }
}

// Plain or pretty texts of the items joined by the separator Sep picks (text
// of the separator token, or "," when it picks none).
template <class TextFn, class SepFn>
WideString JoinItems(TLz_List* List, TextFn&& Text, SepFn&& Sep) {
  WideString result;
  if (List == nullptr) return result;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    if (item == nullptr) continue;
    if (!first) {
      TSourceToken* sep = Sep(item);
      result += sep != nullptr ? Text(sep) : WideString(u",");
    }
    first = false;
    result += Text(item);
  }
  return result;
}

}  // namespace u_nodes_cpp

void EnumTokenList(TLz_List* List, bool WithSeparators, TLzChildFn Fn) {
  if (!WithSeparators) {
    if (List != nullptr)
      for (size_t i = 0; i < List->Items.size(); ++i) Fn(List->Items[i]);
    return;
  }
  u_nodes_cpp::EnumWithSeparators(List, Fn, [List](TLzVisitedAbs* item) {
    TSourceToken* sep = ItemSeparator(item);
    return sep != nullptr ? sep : List->GetSeparatorToken2();
  });
}

void EnumNodeList(TLz_List* List, bool WithSeparators, TLzChildFn Fn) {
  EnumTokenList(List, WithSeparators, Fn);
}

void EnumNodeListWithSeparators(TLz_List* List, TLzChildFn Fn) {
  u_nodes_cpp::EnumWithSeparators(List, Fn, [](TLzVisitedAbs* item) {
    TSourceToken* sep = ItemSeparator(item);
    return sep != nullptr ? sep : u_nodes_cpp::ItemSeparator2(item);
  });
}

void EnumExprListWithSeparators(TLz_List* List, TLzChildFn Fn) {
  EnumNodeListWithSeparators(List, Fn);
}

namespace u_nodes_cpp {
auto AcceptFn(TLzVisitorAbs* Visitor) {
  return [Visitor](TLzVisitedAbs* item) { item->Accept(Visitor); };
}
}  // namespace u_nodes_cpp

void AcceptTokenList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators) {
  EnumTokenList(List, WithSeparators, u_nodes_cpp::AcceptFn(Visitor));
}

void AcceptNodeList(TLz_List* List, TLzVisitorAbs* Visitor, bool WithSeparators) {
  EnumNodeList(List, WithSeparators, u_nodes_cpp::AcceptFn(Visitor));
}

void AcceptNodeListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor) {
  EnumNodeListWithSeparators(List, u_nodes_cpp::AcceptFn(Visitor));
}

void AcceptExprListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor) {
  EnumExprListWithSeparators(List, u_nodes_cpp::AcceptFn(Visitor));
}

void NodeListAsText(TLz_List* List, WideString& Text) {
  Text = u_nodes_cpp::JoinItems(List, ItemAsText, ItemSeparator);
}

void ExprListAsText(TLz_List* List, WideString& Text) { NodeListAsText(List, Text); }

void NodeListAsPrettyText(TLz_List* List, WideString& Text) {
  // A later item without separator is joined by "," as in the plain text.
  Text = u_nodes_cpp::JoinItems(List, ItemAsPrettyText, ItemSeparator);
}

void ExprListAsPrettyText(TLz_List* List, WideString& Text) {
  Text = u_nodes_cpp::JoinItems(List, ItemAsPrettyText, [](TLzVisitedAbs* item) {
    TSourceToken* sep = ItemSeparator(item);
    return sep != nullptr ? sep : u_nodes_cpp::ItemSeparator2(item);
  });
}

void NodeListAsCommaText(TLz_List* List, WideString& Text) {
  Text = u_nodes_cpp::JoinItems(List, ItemAsText,
                                [](TLzVisitedAbs*) -> TSourceToken* { return nullptr; });
}

void TokenListAsCommaText(TLz_List* List, WideString& Text) {
  Text.clear();
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    TSourceToken* token = AsSourceToken(item);
    if (token == nullptr) continue;
    if (!first) Text += u",";
    first = false;
    Text += token->SourceCode;
  }
}

void JoinByColumnListStyle(const WideString& Text, const WideString& Sep, WideString& Result) {
  // Result may be Text itself: a list joined in place is not copied.
  if (&Result != &Text) Result = Text;
  Result += Sep;
  if (GlobalFmtOpt->Select_Columnlist_Style != asWrapped) EnsureTrailingLineBreakInPlace(Result);
}

// ---------------------------------------------------------------------------
// Layout passes
// ---------------------------------------------------------------------------

TLzNestingGuard::TLzNestingGuard() {
  if (++Level > TLzTextForm::MaxNesting) {
    --Level;
    Raise();
  }
}

void TLzNestingGuard::Raise() { throw ETessaroError(u"Parse tree nested too deeply"); }

TLzTextForm::TLzTextForm(TLzTextForm& Outer, TPlacedTag) : Mode(Outer.Mode), FOuter(&Outer) {
  // A placed part changes nothing of what it writes: it writes into the
  // Outer's buffer under the Outer's blanks.
  FOut = Outer.FOut;
  FFrom = FOut->size();
  FIndent = Outer.FIndent;
}

TLzTextForm::TLzTextForm(TLzTextForm& Outer, int Shift) : Mode(Outer.Mode), FOuter(&Outer), FShift(std::max(Shift, 0)) {
  // With tabs for blanks the indented part is a text of its own that End
  // indents and converts as IndentSubsequentLines does (the conversion reads
  // the part's own lines).
  if (GlobalFmtOpt->UseTab) return;
  FOut = Outer.FOut;
  FFrom = FOut->size();
  FIndent = Outer.FIndent + FShift;
}

bool TLzTextForm::End() {
  const bool written = !Empty();
  if (FOuter == nullptr || FShift < 0) return written;
  if (FOut == &Text) {
    FOuter->Append(IndentSubsequentLines(Text, FShift));
    Text.clear();
    return written;
  }
  // IndentSubsequentLines drops the blanks at the part's end; a line break
  // left there is followed by the blanks of the Outer's lines.
  WideString& out = Out();
  out.resize(u_nodes_cpp::EndBlanksStart(out, FFrom));
  if (FOuter->FIndent > 0 && FOuter->EndsInLineBreak(out.size()))
    out.append(static_cast<size_t>(FOuter->FIndent), u' ');
  return written;
}

bool TLzTextForm::EndsInLineBreak(size_t End) const {
  const WideString& out = Out();
  return End >= FFrom + 2 && out[End - 1] == u'\n' && out[End - 2] == u'\r';
}

void TLzTextForm::Append(WideStringView S) {
  WideString& out = Out();
  if (FIndent <= 0) {
    out += S;
    return;
  }
  const size_t blanks = static_cast<size_t>(FIndent);
  // An empty line takes no blanks: a line break that comes right after the
  // blanks written after one at the part's end takes them back, and one that
  // follows another in S gets none.
  auto startsLine = [&S](size_t At) { return At < S.size() && (S[At] == u'\r' || S[At] == u'\n'); };
  auto lineBlanks = [&](size_t At) {
    if (At == S.size() || !startsLine(At)) out.append(blanks, u' ');
  };
  size_t pos = 0;
  if (startsLine(0)) {
    const size_t end = u_nodes_cpp::EndBlanksStart(out, FFrom);
    if (end < out.size() && EndsInLineBreak(end)) out.resize(end);
  }
  // A CR at the part's end and an LF here make a line break of the part.
  if (!S.empty() && S[0] == u'\n' && out.size() > FFrom && out.back() == u'\r') {
    out += u'\n';
    pos = 1;
    lineBlanks(pos);
  }
  while (pos < S.size()) {
    const size_t hit = S.find(CRLF, pos);
    if (hit == WideStringView::npos) {
      out.append(S.substr(pos));
      break;
    }
    out.append(S.substr(pos, hit + CRLF.size() - pos));
    pos = hit + CRLF.size();
    lineBlanks(pos);
  }
}

int TLzTextForm::LastLineLength() const {
  const WideString& out = Out();
  for (size_t i = out.size(); i > FFrom; --i) {
    const WideChar c = out[i - 1];
    if (c != u'\r' && c != u'\n') continue;
    int length = static_cast<int>(out.size() - i);
    // The blanks written after a line break of the part are not its own.
    if (FIndent > 0 && EndsInLineBreak(i)) length -= FIndent;
    return std::max(length, 0);
  }
  return static_cast<int>(out.size() - FFrom);
}

WideChar TLzTextForm::Back() const {
  const WideString& out = Out();
  if (out.size() == FFrom) return 0;
  if (FIndent <= 0 || out.back() != u' ') return out.back();
  // Only the blanks after a line break at the end: the part ends in it.
  size_t i = out.size();
  while (i > FFrom && out[i - 1] == u' ') --i;
  if (out.size() - i == static_cast<size_t>(FIndent) && EndsInLineBreak(i)) return u'\n';
  return u' ';
}

int TLzTextForm::TrailingLineBreaks() const {
  // The blanks after the part's line breaks are passed over as its own are.
  return CountTrailingLineBreaks(WideStringView(Out()).substr(FFrom));
}

bool TLzTextForm::EndsWithBeforeBlanks(WideStringView AText) const {
  const WideString& out = Out();
  const size_t n = u_nodes_cpp::EndWhiteSpaceStart(out, FFrom);
  return n - FFrom >= AText.size() && WideStringView(out).substr(n - AText.size(), AText.size()) == AText;
}

TLzTextForm::TMark TLzTextForm::MarkHere() const {
  TMark mark;
  const WideString& out = Out();
  mark.Size = out.size();
  mark.Tail = out.substr(u_nodes_cpp::EndBlanksStart(out, FFrom));
  return mark;
}

void TLzTextForm::Restore(const TMark& Mark) {
  WideString& out = Out();
  out.resize(Mark.Size - Mark.Tail.size());
  out += Mark.Tail;
}

TLzTextForm& TLzTextForm::TrimEnd() {
  Out().resize(u_nodes_cpp::EndWhiteSpaceStart(Out(), FFrom));
  return *this;
}

WideString TLzTextForm::PartText() const {
  const WideStringView part = WideStringView(Out()).substr(FFrom);
  if (FIndent <= 0) return WideString(part);
  WideString text;
  text.reserve(part.size());
  for (size_t pos = 0; pos < part.size();) {
    const size_t hit = part.find(CRLF, pos);
    if (hit == WideStringView::npos) {
      text.append(part.substr(pos));
      break;
    }
    text.append(part.substr(pos, hit + CRLF.size() - pos));
    pos = hit + CRLF.size();
    // (An empty line has no blanks.)
    if (pos < part.size() && part[pos] != u'\r' && part[pos] != u'\n')
      pos += std::min(static_cast<size_t>(FIndent), part.size() - pos);
  }
  return text;
}

WideString TLzTextForm::TextOf(TLzVisitedAbs* Part) const {
  if (Part == nullptr || Mode == lmWalk) return WideString();
  return Mode == lmPretty ? ItemAsPrettyText(Part) : ItemAsText(Part);
}

void TLzTextForm::Put(TLzVisitedAbs* Part) {
  if (Part == nullptr) return;
  if (Mode == lmWalk) {
    (*WalkFn)(Part);
    return;
  }
  // A node that writes its text in place does; any other part's text is
  // written as one piece.
  if (TLz_Node* node = AsNode(Part); node != nullptr && node->WriteText(*this)) return;
  Append(TextOf(Part));
}

TLzTextForm& TLzTextForm::Cat(TLzVisitedAbs* Part) {
  Put(Part);
  return *this;
}

TLzTextForm& TLzTextForm::Sp(TLzVisitedAbs* Part) {
  if (Mode != lmWalk) Append(u" ");
  Put(Part);
  return *this;
}

TLzTextForm& TLzTextForm::Opt(TLzVisitedAbs* Part) {
  if (Part != nullptr) Sp(Part);
  return *this;
}

TLzTextForm& TLzTextForm::Next(TLzVisitedAbs* Part) {
  if (Part == nullptr) return *this;
  return Empty() ? Cat(Part) : Sp(Part);
}

TLzTextForm& TLzTextForm::Line(TLzVisitedAbs* Part) {
  NewLine();
  Put(Part);
  return *this;
}

TLzTextForm& TLzTextForm::NewLine() {
  if (Mode == lmWalk || Empty()) return *this;
  // EnsureTrailingLineBreak of the part: a line break when it ends in none,
  // else the blanks after its last line break dropped.
  if (TrailingLineBreaks() == 0) {
    Append(CRLF);
    return *this;
  }
  return TrimEndBlanks();
}

TLzTextForm& TLzTextForm::TrimEndBlanks() {
  WideString& out = Out();
  out.resize(u_nodes_cpp::EndBlanksStart(out, FFrom));
  // The blanks of the parts it lies in stay after a line break at its end.
  if (FIndent > 0 && EndsInLineBreak(out.size())) out.append(static_cast<size_t>(FIndent), u' ');
  return *this;
}

TLzTextForm& TLzTextForm::Indented(TLzVisitedAbs* Part, bool Blank, bool Always) {
  if (Mode == lmWalk || !(Mode == lmPretty || Always)) return Blank ? Sp(Part) : Cat(Part);
  if (Blank) Append(u" ");
  return Nest(Part, LastLineLength());
}

TLzTextForm& TLzTextForm::Str(WideStringView AText) {
  if (Mode != lmWalk) Append(AText);
  return *this;
}

TLzTextForm& TLzTextForm::Nest(TLzVisitedAbs* Part, int Shift) {
  if (Mode == lmWalk) return Cat(Part);
  if (Part == nullptr) return *this;
  TLzTextForm sub(*this, Shift);
  sub.Put(Part);
  sub.End();
  return *this;
}

TLzTextForm& TLzTextForm::Items(TLz_List* AList, TListText PrettyText, TListText PlainText) {
  if (Mode == lmWalk) {
    EnumNodeListWithSeparators(AList, *WalkFn);
    return *this;
  }
  WideString text;
  (Mode == lmPretty ? PrettyText : PlainText)(AList, text);
  Append(text);
  return *this;
}

TLzTextForm& TLzTextForm::List(TLz_List* AList) {
  if (AList == nullptr) return *this;
  if (Mode == lmWalk) {
    EnumTokenList(AList, true, *WalkFn);
    return *this;
  }
  bool first = true;
  for (TLzVisitedAbs* item : AList->Items) {
    if (item == nullptr) continue;
    if (!first) {
      TSourceToken* sep = ItemSeparator(item);
      if (sep == nullptr) sep = AList->GetSeparatorToken2();
      if (sep != nullptr)
        Append(TextOf(sep));
      else
        Append(u",");
    }
    first = false;
    Put(item);
  }
  return *this;
}
