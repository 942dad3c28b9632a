// Layout engine: indentation, alignment and long-line wrapping on token marks.
#include "core/layoutengine.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "core/gettextvisitor.h"
#include "core/lzdialect.h"
#include "core/renderengine.h"
#include "core/texthelpers.h"
#include "core/u_nodes.h"

namespace layoutengine_cpp {

bool HasLineBreakInText(const TSourceToken* T) {
  return T->SourceCode.find_first_of(u"\r\n") != WideString::npos;
}

constinit thread_local TLzWrapPass* tWrapPass = nullptr;

// The entry at Index (one of List's: a walk over a range) as the layout
// reads it: nil for a blank whose token is not made (the layout passes
// blanks by and writes no mark on them: their tokens stay unmade).
[[gnu::always_inline]] inline TSourceToken* EntryAt(const TSourceTokenList* List, int Index) {
  // Inside a pass over List the entry as it stands answers (TLzWrapPass).
  if (tWrapPass != nullptr && tWrapPass->List == List) return List->Items.Entry(static_cast<size_t>(Index));
  return List->Items.TokenUnlessUnmadeBlank(static_cast<size_t>(Index));
}
// EntryAt for any Index: nil off the list.
[[gnu::always_inline]] inline TSourceToken* At(const TSourceTokenList* List, int Index) {
  if (List == nullptr || Index < 0 || Index >= List->GetCount()) return nullptr;
  return EntryAt(List, Index);
}

// An entry At gave that the layout passes by: an unmade blank, a line
// break, white space or a comment the output leaves out.
inline bool PassedBy(const TSourceToken* T) {
  // (Asked of every entry: the comment test comes before the call.)
  return T == nullptr || IsBreakOrBlank(T) || (T->IsComment() && IsRemovedComment(T));
}

// Index of T in its list, -1 off a list. The entry is read as it stands: an
// entry whose token is not made yet is not T's. (Asked at every indent and
// wrap of a node: inlined.)
[[gnu::always_inline]] inline int IndexOf(const TSourceToken* T) {
  const TSourceTokenList* list = T != nullptr ? T->Container() : nullptr;
  if (list == nullptr) return -1;
  const int i = T->ListIndex;
  if (i >= 0 && i < list->GetCount() && list->Items.Entry(static_cast<size_t>(i)) == T) return i;
  return -1;
}

// Written only when it changes, as a written mark ends what a pass knows of
// the walks over it.
void MoveSpaces(TSourceToken* T, int Amount, bool Increase) {
  const int64_t spaces = T->Layout().SpacesBefore;
  const int moved = LayoutSpaces(Increase ? spaces + Amount : spaces - Amount);
  if (moved != spaces) T->EditLayout().SpacesBefore = moved;
}

// A column measured in 64 bits as an int (saturated).
int ColumnOf(int64_t Value) {
  return static_cast<int>(std::clamp<int64_t>(Value, INT32_MIN, INT32_MAX));
}

// Adds to S the widths of the tokens before Index down to Lower (index),
// stopping at a line end as the column measure does.
int WidthBackTo(const TSourceTokenList* List, int Index, int Lower) {
  int64_t s = 0;
  for (int i = Index - 1; i >= Lower; --i) {
    TSourceToken* x = EntryAt(List, i);
    if (PassedBy(x)) continue;
    if (x->Layout().LinebreaksAfter > 0) break;
    if (x->TokenType == ttSlashStarComment && IsReindentedComment(x)) {
      // A block comment of several lines, its text as scanned or with its
      // later lines outdented for the layout: they are written at its column
      // as they stand beyond its column in the source, so its last line ends
      // that far beyond its column here. (Written so, its text holds the
      // line as it ends.)
      const WideString outdented = ReindentTokenTextByColumn(x);
      if (x->RareLayout().RawText.empty() || x->SourceCode.View() == WideStringView(outdented)) {
        s += LastLineLength(outdented) + x->Layout().SpacesAfter + x->Layout().SpacesBefore;
        if (x->Layout().LinebreaksBefore > 0) break;
        continue;
      }
    }
    s += x->GetWidth();
    if (x->Layout().LinebreaksBefore > 0 || HasLineBreakInText(x)) break;
  }
  return ColumnOf(s);
}

// The token is the first of an output line: a break before it, or a break
// after the previous token that is neither a line break nor white space.
bool IsLineStart(const TSourceTokenList* List, int Index) {
  TSourceToken* t = At(List, Index);
  if (t->Layout().LinebreaksBefore > 0) return true;
  for (int i = Index - 1; i >= 0; --i) {
    TSourceToken* x = EntryAt(List, i);
    if (PassedBy(x)) continue;
    return x->Layout().LinebreaksAfter > 0;
  }
  return false;
}

// A token after First up to Last begins an output line. Owner, when given,
// becomes the layout node of the tokens passed that have none (as an
// indentation of the range would make it).
// (First and Last at the indexes FirstIndex and LastIndex of their list, -1 off it.)
bool HasLineStartAfter(const TSourceToken* First, const TSourceToken* Last, int FirstIndex, int LastIndex,
                       TLz_Node* Owner) {
  const int first = FirstIndex, last = LastIndex;
  if (first < 0 || last < 0 || Last->Container() != First->Container()) return false;
  const TSourceTokenList* list = First->Container();
  for (int i = first; i <= last; ++i) {
    TSourceToken* t = EntryAt(list, i);
    if (PassedBy(t)) continue;
    if (Owner != nullptr && i > first && t->GetLayoutNode() == nullptr) t->SetLayoutNode(Owner);
    const TSourceToken::TLayout& marks = t->Layout();
    if ((i > first && marks.LinebreaksBefore > 0) || (i < last && marks.LinebreaksAfter > 0)) return true;
  }
  return false;
}

// The length of the last line of Text (LastLineLength), inlined for the
// wrap walk, which measures every token of a node for each enclosing node.
[[gnu::always_inline]] inline int LastLineWidth(WideStringView Text) {
  for (size_t i = Text.size(); i > 0; --i)
    if (Text[i - 1] <= u'\r' && (Text[i - 1] == u'\r' || Text[i - 1] == u'\n'))
      return static_cast<int>(Text.size() - i);
  return static_cast<int>(Text.size());
}

bool KeepsOperandTogether(TLz_Node* Node) { return Node != nullptr && Node->WrapsAsOneOperand(); }

// IndentTokenRange, IndentFromAlignToken and WrapLongLines for a node's range
// Start..End (its first and last token) at the indexes First and Last of
// their list (-1 off it; IndentTokenRange finds them when kFindIndex).
constexpr int kFindIndex = INT32_MIN;
void IndentTokenRangeAt(TSourceToken* Start, TSourceToken* End, int First, int Last, bool ForceBreak, int Indent,
                        int Shift, bool Increase, TSourceToken* FromToken, TLz_Node* OwnerNode);
void IndentRangeFromAlignToken(TSourceToken* Start, TSourceToken* End, int First, int Last, bool ForceBreak,
                               int Indent, TSourceToken* AlignToken, bool Increase, TLz_Node* OwnerNode);
void WrapLongLinesOf(TLz_Node* Node, TSourceToken* Start, TSourceToken* End, int First, int Last);
void HandBackStatementEnd(const TSourceTokenList* List, int Index, int Lower);

// The nodes laid out in the current TLzLayoutRecordScope (the buffer is kept
// for the next statement); nil outside one.
constinit thread_local std::vector<TLz_Node*>* tMadeRecords = nullptr;
// Entries of the shortest tail a pass keeps.
constexpr int kShortTail = 64;

}  // namespace layoutengine_cpp

using namespace layoutengine_cpp;

// Every mark written in the pass is counted (a fit and a tail go with the
// count at their walk's end).
TLzWrapPass::TLzWrapPass(const TSourceTokenList* AList, bool Made) : List(AList) {
  if (tWrapPass != nullptr) return;
  // Entries of List not made yet are made now but for its blanks.
  if (List != nullptr && !Made)
    for (size_t i = 0, n = List->Items.size(); i < n; ++i) (void)List->Items.TokenUnlessUnmadeBlank(i);
  tWrapPass = this;
  FOwner = true;
  tLayoutEdits = &FEdits;
}

TLzWrapPass::~TLzWrapPass() {
  if (!FOwner) return;
  tWrapPass = nullptr;
  tLayoutEdits = nullptr;
}

void TLzWrapPass::Keep(int From, int To, int64_t Length) { Tails.push_back({From, To, Length, FEdits.Count}); }

void TLzWrapPass::DropTails(size_t From) { Tails.resize(From); }

size_t TLzWrapPass::TakeTails(int First, int Last) {
  size_t from = Tails.size();
  while (from > 0 && Tails[from - 1].From >= First && Tails[from - 1].To <= Last) --from;
  const auto begin = Tails.begin() + static_cast<std::ptrdiff_t>(from);
  std::sort(begin, Tails.end(), [](const TTail& A, const TTail& B) { return A.From < B.From; });
  int reach = -1;
  for (auto t = begin; t != Tails.end(); ++t) t->Reach = reach = std::max(reach, t->To);
  MarkChanged(from);
  return from;
}

void TLzWrapPass::MarkChanged(size_t First) {
  if (First == Tails.size()) return;
  const auto begin = Tails.begin() + static_cast<std::ptrdiff_t>(First);
  constexpr uint64_t ring = TLzLayoutEdits::kRing;
  // Edits older than the ring holds are not known: their tails count as changed.
  const uint64_t known = FEdits.Count > ring ? FEdits.Count - ring : 0;
  uint64_t oldest = FEdits.Count;
  for (auto t = begin; t != Tails.end(); ++t) {
    if (t->Edits < known) t->Changed = true;
    oldest = std::min(oldest, t->Edits);
  }
  for (uint64_t n = std::max(oldest, known); n < FEdits.Count; ++n) {
    const TSourceToken* token = FEdits.Ring[n % ring];
    if (token != nullptr && token->Container() != List) continue;
    // A change of the entries, or a token whose place is not known, touches every tail.
    const int i = token != nullptr ? IndexOf(token) : -1;
    if (i < 0) {
      for (auto t = begin; t != Tails.end(); ++t) t->Changed |= t->Edits <= n;
      continue;
    }
    auto t = std::upper_bound(begin, Tails.end(), i, [](int I, const TTail& T) { return I < T.From; });
    while (t != begin && (t - 1)->Reach >= i) {
      --t;
      if (t->To >= i && t->Edits <= n) t->Changed = true;
    }
  }
}

TLzLayoutRecordScope::TLzLayoutRecordScope(TLz_Node* Root) : FRoot(Root) {
  if (tMadeRecords != nullptr) return;
  static thread_local std::vector<TLz_Node*> made;
  made.clear();
  tMadeRecords = &made;
  FOwner = true;
}

TLzLayoutRecordScope::~TLzLayoutRecordScope() {
  if (!FOwner) return;
  std::vector<TLz_Node*>& made = *tMadeRecords;
  tMadeRecords = nullptr;
  try {
    Drop(made);
  } catch (...) {
    // no room for a token's links on their own: the records left stay
  }
  made.clear();
}

void TLzLayoutRecordScope::Drop(const std::vector<TLz_Node*>& Made) const {
  for (TLz_Node* node : Made)
    if (node != FRoot) node->DropLayoutLinks();
  // The statement's tokens whose marks are the start values but for the
  // layout node (a token not made is passed by; most have spaces or line
  // breaks, looked at here first).
  TSourceToken* start = FRoot != nullptr ? FRoot->GetStartToken() : nullptr;
  TSourceToken* end = FRoot != nullptr ? FRoot->GetEndToken() : nullptr;
  const int first = IndexOf(start), last = IndexOf(end);
  if (first < 0 || last < 0 || end->Container() != start->Container()) return;
  DropLayoutNodeOnlyRecords(start->Container()->Items, static_cast<size_t>(first), static_cast<size_t>(last) + 1);
}

void DropLayoutNodeOnlyRecords(const TLzTokenSlots& Items, size_t From, size_t To) {
  for (size_t i = From; i < To; ++i) {
    TSourceToken* t = Items.Entry(i);
    if (t == nullptr || !t->HasLayoutMarks()) continue;
    const TSourceToken::TLayout& marks = t->Layout();
    if ((marks.SpacesAfter | marks.SpacesBefore | marks.LinebreaksAfter | marks.LinebreaksBefore) == 0)
      t->DropLayoutNodeOnly();
  }
}

void TLzLayoutRecordScope::Made(TLz_Node* Node) {
  if (tMadeRecords != nullptr) tMadeRecords->push_back(Node);
}

TSourceToken* TokenAtOffset(const TSourceToken* Token, int Offset) {
  int i = IndexOf(Token);
  if (i < 0) return nullptr;
  return At(Token->Container(), i + Offset);
}

void TLz_Node::Layout(TLz_Node* Node, TLz_Node* Parent, bool ForceBreak, int Indent,
                               int Shift, TSourceToken* AlignToken, int ContextKind) {
  ::Layout(Node, Parent, ForceBreak, Indent, Shift, AlignToken, ContextKind);
}

namespace layoutengine_cpp {

// Links Node under Parent in Links, whose Depth and ContextKinds are Parent's.
template <class L>
int LinkUnder(L& Links, TLz_Node* Parent, int32_t ParentDepth, const std::bitset<80>& ParentKinds,
              int ContextKind, bool SameLevel) {
  Links.Parent = Parent;
  if (Parent != nullptr) {
    Links.Depth = SameLevel ? ParentDepth : ParentDepth + 1;
    Links.ContextKinds = ParentKinds;
    if (ContextKind >= 0 && ContextKind < 80) Links.ContextKinds.set(static_cast<size_t>(ContextKind));
  } else {
    Links.Depth = 1;
  }
  return Links.Depth;
}

}  // namespace layoutengine_cpp

TLz_Node* LayoutParentOf(const TLz_Node* Node) {
  if (const TLzEdgeTokenPass::TLayoutLinks* links = TLzEdgeTokenPass::Links(Node)) return links->Parent;
  return Node->Layout().Parent;
}

bool HasLayoutContext(const TLz_Node* Node, int ContextKind) {
  const auto kind = static_cast<size_t>(ContextKind);
  if (const TLzEdgeTokenPass::TLayoutLinks* links = TLzEdgeTokenPass::Links(Node))
    return links->ContextKinds.test(kind);
  return Node->Layout().ContextKinds.test(kind);
}

bool BeginNodeLayout(TLz_Node* Node, TLz_Node* Parent, int ContextKind, bool SameLevel) {
  if (Node == nullptr) return false;
  TLzLayoutRecordScope::Made(Node);
  int depth;
  if (Parent != nullptr && TLzEdgeTokenPass::IsOpen()) {
    // The pass keeps the links: the node is given no record for them (the
    // top node laid out keeps its record).
    const TLzEdgeTokenPass::TLayoutLinks* links = TLzEdgeTokenPass::Links(Parent);
    const int32_t parentDepth = links != nullptr ? links->Depth : Parent->Layout().Depth;
    const std::bitset<80> parentKinds = links != nullptr ? links->ContextKinds : Parent->Layout().ContextKinds;
    depth = LinkUnder(*TLzEdgeTokenPass::EditLinks(Node), Parent, parentDepth, parentKinds, ContextKind, SameLevel);
  } else {
    TLzNodeLayout& layout = Node->EditLayout();
    const TLzNodeLayout& parent = Parent != nullptr ? Parent->Layout() : layout;
    const std::bitset<80> parentKinds = parent.ContextKinds;
    depth = LinkUnder(layout, Parent, parent.Depth, parentKinds, ContextKind, SameLevel);
  }
  // Nodes nested deeper keep the marks they have: the layout recursion stays
  // bounded on any tree, and the levels above still indent and wrap them.
  if (depth > kMaxLayoutDepth) return false;
  Node->BeginLayout();
  Node->ApplyLinebreaks();
  Node->ApplyWSPadding();
  Node->AlignKeywords();
  return true;
}

void EndNodeLayout(TLz_Node* Node, bool ForceBreak, int Indent, int Shift, TSourceToken* AlignToken,
                   bool Wrap) {
  // The node's first and last token and their places, found once for its
  // indent and its wrap.
  TSourceToken* const start = Node->GetStartToken();
  TSourceToken* const end = Node->GetEndToken();
  const int first = IndexOf(start), last = IndexOf(end);
  Node->AlignMarkedTokens();
  if (AlignToken != nullptr)
    IndentRangeFromAlignToken(start, end, first, last, ForceBreak, Indent, AlignToken, true, Node);
  else
    IndentTokenRangeAt(start, end, first, last, ForceBreak, Indent, Shift, true, nullptr, Node);
  Node->MarkAlignTokens();
  if (Wrap) WrapLongLinesOf(Node, start, end, first, last);
}

void Layout(TLz_Node* Node, TLz_Node* Parent, bool ForceBreak, int Indent, int Shift,
            TSourceToken* AlignToken, int ContextKind) {
  if (!BeginNodeLayout(Node, Parent, ContextKind, false)) return;
  Node->LayoutChildren();
  EndNodeLayout(Node, ForceBreak, Indent, Shift, AlignToken, true);
}

void IndentTokenRange(TSourceToken* First, TSourceToken* Last, bool ForceBreak, int Indent,
                      int Shift, bool Increase, TSourceToken* FromToken, TLz_Node* OwnerNode) {
  IndentTokenRangeAt(First, Last, kFindIndex, kFindIndex, ForceBreak, Indent, Shift, Increase, FromToken, OwnerNode);
}

void layoutengine_cpp::IndentTokenRangeAt(TSourceToken* First, TSourceToken* Last, int FirstIndex, int LastIndex,
                                          bool ForceBreak, int Indent, int Shift, bool Increase,
                                          TSourceToken* FromToken, TLz_Node* OwnerNode) {
  if (First == nullptr || Last == nullptr) return;
  if (First->GetLayoutNode() == nullptr && OwnerNode != nullptr) First->SetLayoutNode(OwnerNode);
  Indent = LayoutShift(Indent);
  int amount = LayoutShift(Shift);
  if (ForceBreak || First->Layout().LinebreaksBefore > 0) {
    if (First->Layout().LinebreaksBefore != 1) First->EditLayout().LinebreaksBefore = 1;
    MoveSpaces(First, Indent, Increase);
    amount = Indent;
  }
  if (amount == 0) return;
  const TSourceTokenList* list = First->Container();
  const int first = FirstIndex != kFindIndex ? FirstIndex : IndexOf(First);
  const int last = LastIndex != kFindIndex ? LastIndex : IndexOf(Last);
  if (first < 0 || last < 0 || Last->Container() != list) return;
  int from = first + 1;
  int fromIndex = IndexOf(FromToken);
  if (FromToken != nullptr && FromToken->Container() == list && fromIndex > first && fromIndex <= last)
    from = fromIndex;
  // A line start moves once: by its own break before, or by the break after
  // the token that ends the line before it.
  for (int i = from; i <= last; ++i) {
    TSourceToken* t = EntryAt(list, i);
    if (PassedBy(t)) continue;
    if (t->GetLayoutNode() == nullptr && OwnerNode != nullptr) t->SetLayoutNode(OwnerNode);
    if (t->Layout().LinebreaksBefore > 0) MoveSpaces(t, amount, Increase);
    if (t->Layout().LinebreaksAfter > 0) {
      int j = i + 1;
      while (j <= last && PassedBy(EntryAt(list, j))) ++j;
      TSourceToken* n = At(list, j);
      if (j <= last && n != nullptr && n->Layout().LinebreaksBefore == 0) MoveSpaces(n, amount, Increase);
    }
  }
}

void IndentTokens(TSourceToken* First, TSourceToken* Last, bool ForceBreak, int Indent, int Shift,
                  bool Increase) {
  IndentTokenRange(First, Last, ForceBreak, Indent, Shift, Increase, nullptr, nullptr);
}

void IndentNodeTokens(TLz_Node* Node, bool ForceBreak, int Indent, int Shift, bool Increase,
                      TLz_Node* OwnerNode) {
  if (Node == nullptr) return;
  IndentTokenRange(Node->GetStartToken(), Node->GetEndToken(), ForceBreak, Indent, Shift, Increase,
                   nullptr, OwnerNode);
}

void IndentFromAlignToken(TLz_Node* Node, bool ForceBreak, int Indent, TSourceToken* AlignToken,
                          bool Increase, TLz_Node* OwnerNode) {
  if (Node == nullptr) return;
  TSourceToken* start = Node->GetStartToken();
  if (start == nullptr) return;
  TSourceToken* end = Node->GetEndToken();
  IndentRangeFromAlignToken(start, end, IndexOf(start), IndexOf(end), ForceBreak, Indent, AlignToken, Increase,
                            OwnerNode);
}

namespace layoutengine_cpp {

void IndentRangeFromAlignToken(TSourceToken* start, TSourceToken* end, int si, int ei, bool ForceBreak,
                               int Indent, TSourceToken* AlignToken, bool Increase, TLz_Node* OwnerNode) {
  if (start == nullptr) return;
  const int ai = IndexOf(AlignToken);
  // Without a line start inside the node nothing moves: the distance to the
  // align token (a walk back over the line) is measured only when needed. The
  // tokens still get the layout node a shift would give them.
  if (!ForceBreak && start->Layout().LinebreaksBefore == 0) {
    const bool shifts = start->Layout().SpacesBefore > 0 ||
                        (ai >= 0 && ai < si && AlignToken->Container() == start->Container());
    if (start->GetLayoutNode() == nullptr && OwnerNode != nullptr) start->SetLayoutNode(OwnerNode);
    if (!HasLineStartAfter(start, end, si, ei, shifts ? OwnerNode : nullptr)) return;
  }
  int64_t s = start->Layout().SpacesBefore;
  if (start->Layout().LinebreaksBefore == 0 && si >= 0 && ai >= 0 && AlignToken->Container() == start->Container())
    s += WidthBackTo(start->Container(), si, ai);
  IndentTokenRangeAt(start, end, si, ei, ForceBreak, Indent, LayoutShift(s), Increase, nullptr, OwnerNode);
}

}  // namespace layoutengine_cpp

int GetTokenColumn(TLz_Node* Node, TSourceToken* Token, bool WithinNode) {
  if (Token == nullptr) return 0;
  int column = Token->Layout().SpacesBefore;
  if (Token->Layout().LinebreaksBefore > 0) return column;
  int i = IndexOf(Token);
  if (i < 0) return column;
  int lower = 0;
  if (WithinNode && Node != nullptr) {
    int s = IndexOf(Node->GetStartToken());
    if (s >= 0 && Node->GetStartToken()->Container() == Token->Container()) lower = s;
  }
  return ColumnOf(int64_t{column} + WidthBackTo(Token->Container(), i, lower));
}

int CommaIndent(bool Wrapped, ILinefeedsCommaOption CommaOption) {
  if (Wrapped) return 0;
  if (CommaOption == lfBeforeComma) return 1;
  if (CommaOption == lfbeforeCommaWithSpace) return 2;
  return 0;
}

void AlignKeywordToken(TSourceToken* Token, int Width, bool PadAfter) {
  if (Token == nullptr) return;
  int len = static_cast<int>(Token->SourceCode.size());
  if (len >= Width) return;
  int32_t& spaces = PadAfter ? Token->EditLayout().SpacesAfter : Token->EditLayout().SpacesBefore;
  spaces = LayoutShift(int64_t{spaces} + Width - len);
}

void AlignClauseKeyword(TSourceToken* Token, int Width, bool PadAfter) {
  if (Token == nullptr) return;
  if (Token->Layout().SpacesAfter != 1) Token->EditLayout().SpacesAfter = 1;
  AlignKeywordToken(Token, Width, PadAfter);
}

void TLz_Node::AlignMarkedTokens() {
  TSourceTokenList* marks = Layout().AlignList.get();
  if (marks == nullptr) return;
  if (marks->GetCount() > 1) {
    int widest = 0;
    for (TSourceToken* t : marks->Items) {
      t->EditRareLayout().LayoutColumn = GetTokenColumn(this, t, true);
      widest = std::max(widest, t->RareLayout().LayoutColumn);
    }
    for (TSourceToken* t : marks->Items)
      if (t->RareLayout().LayoutColumn < widest)
        t->EditLayout().SpacesBefore =
            LayoutShift(int64_t{t->Layout().SpacesBefore} + widest - t->RareLayout().LayoutColumn);
  }
  marks->Clear();
}

TSourceToken* FindBreakAnchor(TLz_Node* Node, TSourceToken* T) {
  if (T == nullptr) return nullptr;
  int column = GetTokenColumn(Node, T, false);
  TSourceToken* anchor = nullptr;
  for (TLz_Node* n = T->GetLayoutNode(); n != nullptr; n = LayoutParentOf(n)) {
    TSourceToken* s = n->GetStartToken();
    if (s == nullptr || s == T) continue;
    anchor = s;
    if (GetTokenColumn(Node, s, false) <= int64_t{column} - 10) break;
  }
  return anchor;
}

namespace layoutengine_cpp {

// No blank stands between A and B, the solid token after it, by their marks:
// the output writes them glued. A line break the wrap put between them would
// come back as a source line break when the output is formatted again, which
// gives A a space after it: that format measures the line wider, breaks it
// elsewhere and writes "A B" where it does not break there.
bool Glued(const TSourceToken* A, const TSourceToken* B) {
  const TSourceToken::TLayout& a = A->Layout();
  const TSourceToken::TLayout& b = B->Layout();
  return !A->IsComment() && (a.SpacesAfter | a.LinebreaksAfter | b.SpacesBefore | b.LinebreaksBefore) == 0;
}

// The first token of the run of tokens glued to T (a dotted name, a call and
// its parenthesis ...), not before the index Lower. The run is judged by the
// marks, not by the blank tokens of the list: those are the source's, and a
// formatted text has others (the blank after a comma, a line the wrap broke).
TSourceToken* GluedRunStart(TSourceToken* T, int Lower) {
  const TSourceTokenList* list = T->Container();
  TSourceToken* first = T;
  for (int j = IndexOf(T) - 1; j >= Lower; --j) {
    TSourceToken* x = EntryAt(list, j);
    if (PassedBy(x)) continue;
    if (!Glued(x, first)) break;
    first = x;
  }
  return first;
}

bool GluedToPrevious(TSourceToken* T) { return GluedRunStart(T, 0) != T; }

}  // namespace layoutengine_cpp

TSourceToken* FindWrapStart(TSourceToken* T, TSourceToken* Lower) {
  int i = IndexOf(T);
  if (i < 0) return T;
  const TSourceTokenList* list = T->Container();
  int lower = std::max(0, IndexOf(Lower));
  TSourceToken* from = T;
  for (int j = i - 1; j >= lower; --j) {
    TSourceToken* x = EntryAt(list, j);
    if (PassedBy(x) || x->IsComment()) continue;
    if (x->TokenType == ttMinus) from = x;
    break;
  }
  return GluedRunStart(from, lower);
}

namespace layoutengine_cpp {

// A comment inside a line that is too long for it stays there where a line
// of its own at Column (its anchor's) would be too long as well: broken
// there, it would start a line at an indent the layout does not give a
// comment that starts a line in the source, and the output formatted again
// would move it.
bool StaysInItsLine(const TSourceToken* Comment, int Column, int Width, int LineWidth) {
  return Comment->Layout().LinebreaksBefore == 0 && int64_t{Column} + Width >= LineWidth;
}

// The length of the line of Comment, which the wrap moved to the start of a
// line, after it: the tokens after it on its line are measured from its end,
// as they are where the comment starts the line in the source.
int64_t LineAfterComment(const TSourceToken* Comment, int Width) {
  const TSourceToken::TLayout& marks = Comment->Layout();
  return marks.LinebreaksAfter > 0 ? 0 : int64_t{marks.SpacesBefore} + Width + marks.SpacesAfter;
}

// The comment at Index, which ended the line of the solid token before it, now
// begins a line of its own. When that token ends a statement, the line breaks
// and the kept empty lines asked for after the statement went to the comment
// (SetLinebreaksAfter, SetKeepEmptyLines): they go back to the statement's end,
// and the comment goes with the line after it, where a comment on a line of its
// own is read when the output is formatted again.
void HandBackStatementEnd(const TSourceTokenList* List, int Index, int Lower) {
  TSourceToken* comment = EntryAt(List, Index);
  if (!comment->Layout().KeepEmptyLines) return;
  TSourceToken* end = nullptr;
  for (int j = Index - 1; j >= Lower && end == nullptr; --j)
    if (TSourceToken* x = EntryAt(List, j); !PassedBy(x)) end = x;
  if (end == nullptr || end->Layout().LinebreaksAfter > 0) return;
  const int32_t breaks = comment->Layout().LinebreaksAfter;
  TSourceToken::TLayout& marks = end->EditLayout();
  marks.LinebreaksAfter = breaks;
  marks.KeepEmptyLines = true;
  TSourceToken::TLayout& own = comment->EditLayout();
  own.LinebreaksAfter = std::min<int32_t>(breaks, 1);
  own.KeepEmptyLines = false;
}

// The output line of the token at Index starts (Step -1) or ends (Step 1)
// at it, with only comments beside it there.
bool AtLineEdgeBesideComments(const TSourceTokenList* List, int Index, int Step) {
  const int count = List->GetCount();
  // T's line breaks on its side Side (-1 before it, 1 after it).
  auto breaksOn = [](const TSourceToken* T, int Side) {
    return (Side < 0 ? T->Layout().LinebreaksBefore : T->Layout().LinebreaksAfter) > 0;
  };
  for (int i = Index;;) {
    if (breaksOn(EntryAt(List, i), Step)) return true;
    int j = i + Step;
    while (j >= 0 && j < count && PassedBy(EntryAt(List, j))) j += Step;
    if (j < 0 || j >= count) return true;
    const TSourceToken* x = EntryAt(List, j);
    if (breaksOn(x, -Step)) return true;
    if (!x->IsComment()) return false;
    i = j;
  }
}

// A line break before the token at Index would leave a token that the
// dialect of Vendor reads alone on its line (a line-bound element) alone
// there: the solid token before it, comments passed by, starts its line, or
// the token at Index is one and its line ends after it.
bool LeavesTokenAlone(uint8_t Vendor, const TSourceTokenList* List, int Index) {
  const TLzDialect& dialect = TLzDialect::AnswersOf(Vendor);
  const TSourceToken* t = EntryAt(List, Index);
  if (!t->IsComment() && dialect.IsReadAloneOnLine(*t) && AtLineEdgeBesideComments(List, Index, 1)) return true;
  for (int j = Index - 1; j >= 0; --j) {
    const TSourceToken* x = EntryAt(List, j);
    if (PassedBy(x) || x->IsComment()) continue;
    return dialect.IsReadAloneOnLine(*x) && AtLineEdgeBesideComments(List, j, -1);
  }
  return false;
}

// The vendor whose dialect reads the tokens Node lays out: that of the
// outermost node of the layout, the statement. The nodes a statement's
// analysis makes (its field list, its joins) carry no vendor of their own, and
// the default one reads no token alone on its line.
uint8_t LayoutVendor(const TLz_Node* Node) {
  const TLz_Node* top = Node;
  for (const TLz_Node* p = LayoutParentOf(top); p != nullptr; p = LayoutParentOf(p)) top = p;
  return top->DbVendor;
}

// The column the comment at Index, which no node lays out, takes on a line of
// its own: where the line ends after it, the comment pass aligns it with the
// line after it (up to Upper), unless it goes with the next statement; else 0.
int AlignedColumn(TLz_Node* Node, const TSourceTokenList* List, int Index, int Upper) {
  const TSourceToken* comment = EntryAt(List, Index);
  if (comment->Layout().KeepEmptyLines || !AtLineEdgeBesideComments(List, Index, 1)) return 0;
  for (int k = Index + 1; k <= Upper; ++k) {
    TSourceToken* x = EntryAt(List, k);
    if (PassedBy(x) || x->IsComment()) continue;
    return IsLineStart(List, k) ? GetTokenColumn(Node, x, false) : 0;
  }
  return 0;
}

// The column of the line that the token at Index stood on before the walk
// over Lower.. broke it (Made: the line starts the walk made); -1 where that
// line starts before Lower.
int SourceLineColumn(TLz_Node* Node, const TSourceTokenList* List, const std::set<int>& LineStarts,
                     const std::vector<int>& Made, int Lower, int Index) {
  for (auto k = LineStarts.lower_bound(Index); k != LineStarts.begin();) {
    if (*--k < Lower) break;
    if (std::find(Made.begin(), Made.end(), *k) == Made.end()) return GetTokenColumn(Node, At(List, *k), false);
  }
  return -1;
}

}  // namespace layoutengine_cpp

void WrapLongLines(TLz_Node* Node) {
  if (Node == nullptr) return;
  TSourceToken* start = Node->GetStartToken();
  TSourceToken* end = Node->GetEndToken();
  WrapLongLinesOf(Node, start, end, IndexOf(start), IndexOf(end));
}

void layoutengine_cpp::WrapLongLinesOf(TLz_Node* Node, TSourceToken* start, TSourceToken* end, int si, int ei) {
  if (si < 0 || ei < si || end->Container() != start->Container()) return;
  // Compact mode writes its own lines: a line the layout broke here would
  // come out as a blank, where the source's own blanks and line ends decide.
  if (GlobalFmtOpt->CompactMode == cpmugly) return;
  TSourceTokenList* list = start->Container();
  const int lineWidth = GlobalFmtOpt->GetLineWidth();
  // Indexes of the node's line starts, made at the first break (most walks
  // break nothing and make no set).
  std::optional<std::set<int>> lineStarts;
  std::optional<std::vector<int>> made;  // the line starts this walk made, with the set
  uint8_t vendor = 0;  // the dialect's, found with the line starts
  int examined = -1;  // tokens up to here are never broken again
  int64_t r = 0;      // the line's length so far, in 64 bits as LineWidth may be any integer
  // The tails of earlier walks inside the range, by their first token: from
  // a line start on, the walk there would measure the same marks again.
  TLzWrapPass* pass = tWrapPass != nullptr && tWrapPass->List == list ? tWrapPass : nullptr;
  // The range the last walk found to fit, marks unchanged: this walk would
  // find the same, and keeps its tail as that one would have.
  if (const TLzWrapPass::TFit* fit = pass != nullptr && pass->Tails.empty() ? pass->FitOf(si, ei) : nullptr) {
    if (ei - fit->TailFrom >= kShortTail && fit->TailFrom >= 0 && LayoutParentOf(Node) != nullptr)
      pass->Keep(fit->TailFrom, ei, fit->Length);
    return;
  }
  const size_t firstTail = pass == nullptr || pass->Tails.empty() ? 0 : pass->TakeTails(si, ei);
  const size_t tails = pass != nullptr ? pass->Tails.size() : 0;
  size_t tail = firstTail;
  int tailFrom = -1;  // the first line start after the last token broken or measured again
  for (int i = si; i <= ei; ++i) {
    // Every node wraps its own range: this loop runs for each token once per
    // enclosing node, so it reads the entry and the marks once (inside the
    // pass an entry not made is a blank).
    TSourceToken* t = pass != nullptr ? list->Items.Entry(static_cast<size_t>(i)) : At(list, i);
    if (PassedBy(t)) continue;
    if (t->TokenType == ttPeriod) {
      r += 1;
      continue;
    }
    const TSourceToken::TLayout& marks = t->Layout();
    if (marks.LinebreaksBefore > 0) {
      r = 0;
      if (tailFrom <= examined) tailFrom = i;
      if (tail < tails && i > examined) {
        while (tail < tails && pass->Tails[tail].From < i) ++tail;
        const TLzWrapPass::TTail* known = nullptr;
        for (; tail < tails && pass->Tails[tail].From == i && known == nullptr; ++tail)
          if (!pass->Tails[tail].Changed) known = &pass->Tails[tail];
        if (known != nullptr) {
          r = known->Length;
          i = known->To;
          continue;
        }
      }
    }
    int w = LastLineWidth(t->SourceCode);
    // The token stays where it is on its line: the line goes on after it.
    auto stays = [&] { r = marks.LinebreaksAfter > 0 ? 0 : r + w + marks.SpacesBefore + marks.SpacesAfter; };
    // A command line (a DB2 echo line) ends at its line end: no break inside it.
    if (i <= examined || t->SqlPlusLine || lineWidth >= w + r + marks.SpacesBefore) {
      stays();
      continue;
    }
    examined = i;
    if (!lineStarts) {
      vendor = LayoutVendor(Node);
      made.emplace();
      lineStarts.emplace();
      for (int k = si; k <= ei; ++k)
        if (!PassedBy(At(list, k)) && IsLineStart(list, k)) lineStarts->insert(k);
    }
    // A comment that does not fit starts a line, unless a token read alone
    // on its line would stand alone there.
    if (t->IsComment() && marks.LinebreaksBefore == 0 && LeavesTokenAlone(vendor, list, i)) {
      stays();
      continue;
    }
    TSourceToken* anchor = FindBreakAnchor(Node, t);
    if (t->IsComment()) {
      const int ac = anchor != nullptr ? GetTokenColumn(Node, anchor, false) : 0;
      if (StaysInItsLine(t, anchor != nullptr ? ac : AlignedColumn(Node, list, i, ei), w, lineWidth)) {
        stays();
        continue;
      }
      if (t->Layout().LinebreaksBefore == 0) {
        t->EditLayout().LinebreaksBefore = 1;
        HandBackStatementEnd(list, i, si);
      }
      lineStarts->insert(i);
      made->push_back(i);
      if (anchor != nullptr && int64_t{ac} + w < lineWidth) {
        t->EditLayout().SpacesBefore = ac;
      } else if (anchor == nullptr) {
        // No node lays the comment out: it takes the column of the line it
        // stood on, which the same comment starting a line in the source is
        // given there.
        const int lc = SourceLineColumn(Node, list, *lineStarts, *made, si, i);
        if (lc >= 0 && int64_t{lc} + w < lineWidth) t->EditLayout().SpacesBefore = lc;
      }
      r = LineAfterComment(t, w);
      continue;
    }
    TSourceToken* moved = KeepsOperandTogether(Node) ? start : FindWrapStart(t, start);
    // A break never parts two glued tokens. When the run goes on before the
    // node's start, the walks of the nodes around it break the line. Nor
    // does it leave a token read alone on its line alone there.
    if ((moved == start && GluedToPrevious(start)) || LeavesTokenAlone(vendor, list, IndexOf(moved))) {
      stays();
      continue;
    }
    TSourceToken* anchor2 = anchor != nullptr ? FindBreakAnchor(Node, anchor) : nullptr;
    // A break at the anchor goes before the run the anchor is glued into.
    if (anchor2 != nullptr) anchor = GluedRunStart(anchor, 0);
    int mw = LastLineLength(moved->SourceCode);
    TSourceToken* b = moved;
    int indent;
    if (anchor != nullptr && anchor2 != nullptr) {
      int d1 = GetTokenColumn(Node, anchor, false) - GetTokenColumn(Node, anchor2, false);
      int d2 = GetTokenColumn(Node, moved, false) - GetTokenColumn(Node, anchor, false);
      if (d2 < d1) {
        b = anchor;
        indent = d1;
      } else {
        indent = d2;
      }
      if (lineWidth < mw + r + moved->Layout().SpacesBefore - indent) {
        b = moved;
        indent = GetTokenColumn(Node, moved, false);
        moved->EditLayout().SpacesBefore = 0;
      }
    } else {
      indent = GetTokenColumn(Node, moved, false);
      moved->EditLayout().SpacesBefore = 0;
    }
    int bi = IndexOf(b);
    // Never before the node's own start, nor where a token would stand alone.
    if (bi < si || (b != moved && LeavesTokenAlone(vendor, list, bi))) {
      b = moved;
      bi = IndexOf(moved);
      indent = GetTokenColumn(Node, moved, false);
      moved->EditLayout().SpacesBefore = 0;
    }
    int c = GetTokenColumn(Node, b, false);
    // The moved range ends before the first later line start left of C.
    std::vector<TSourceToken*> shifted;
    int nextSolid = bi + 1, lastShifted = -1;
    while (nextSolid <= ei && PassedBy(At(list, nextSolid))) ++nextSolid;
    for (auto it = lineStarts->upper_bound(bi); it != lineStarts->end(); ++it) {
      TSourceToken* ls = At(list, *it);
      // A comment that starts a line takes the indent of the line after it
      // later (the comment passes): its own indent here ends no range.
      if (ls->IsComment()) continue;
      if (ls->Layout().SpacesBefore < c) break;
      // The token right after B moves only by a break of its own.
      if (*it != nextSolid || ls->Layout().LinebreaksBefore > 0) {
        shifted.push_back(ls);
        lastShifted = *it;
      }
    }
    b->EditLayout().LinebreaksBefore = 1;
    b->EditLayout().SpacesBefore = std::max(b->Layout().SpacesBefore, c);
    MoveSpaces(b, indent, false);
    for (TSourceToken* ls : shifted) MoveSpaces(ls, indent, false);
    // A tail ahead with a line start moved here is measured again.
    for (size_t k = firstTail; k < tails; ++k)
      if (pass->Tails[k].From <= lastShifted && pass->Tails[k].To > bi) pass->Tails[k].Changed = true;
    lineStarts->insert(bi);
    made->push_back(bi);
    int mi = IndexOf(moved);
    r = int64_t{GetTokenColumn(Node, moved, false)} + mw + moved->Layout().SpacesAfter;
    if (moved->Layout().LinebreaksAfter > 0) r = 0;
    i = std::max(mi, bi);
    // Tokens between the moved token and T are measured again, not broken.
  }
  if (pass == nullptr) return;
  if (examined < 0 && tails == firstTail) pass->KeepFit(si, ei, tailFrom, r);
  if (tails > firstTail) pass->DropTails(firstTail);
  // A node laid out on its own has no enclosing walk to pass over its tail;
  // a short tail is walked again for less than keeping it costs.
  if (tailFrom > examined && ei - tailFrom >= kShortTail && LayoutParentOf(Node) != nullptr)
    pass->Keep(tailFrom, ei, r);
}
