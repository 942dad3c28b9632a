#include "core/gettextvisitor.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/lzdialect.h"
#include "core/u_nodes.h"

namespace gettextvisitor_cpp {

bool IsLayout(const TSourceToken* T) {
  return T->TokenType == ttReturn || T->TokenType == ttWhiteSpace;
}

bool IsLayoutOrComment(const TSourceToken* T) { return IsLayout(T) || T->IsComment(); }

bool IsSemicolon(const TSourceToken* T) {
  return T->TokenType == ttSemicolon || T->TokenType == ttSemicolonRetyped1 ||
         T->TokenType == ttSemicolonRetyped2 || T->SourceCode == u";";
}

}  // namespace gettextvisitor_cpp

// ---------------------------------------------------------------------------
// TLzAsTextVisitor
// ---------------------------------------------------------------------------

void TLzAsTextVisitor::Execute() {
  if (Root == nullptr) return;
  Text.clear();
  Root->Accept(this);
}

bool TLzAsTextVisitor::CanVisit() {
  return Emitting && AsSourceToken(Current) != nullptr;
}

void TLzAsTextVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  if (!CanVisit()) return;
  Enclosing = NodeStack.empty() ? nullptr : NodeStack.back();
  if (Enclosing != nullptr) Enclosing->AppendTokenText(static_cast<TSourceToken*>(Item), Text);
}

void TLzAsTextVisitor::PreVisit(TLzVisitedAbs* Item) {
  TLz_Node* node = AsNode(Item);
  if (node == nullptr) return;
  Enclosing = NodeStack.empty() ? nullptr : NodeStack.back();
  node->InPlainText = Enclosing != nullptr ? Enclosing->InPlainText : true;
  if (!node->Layout().TextOverride.empty() || node->HasOwnPlainText())
    node->InPlainText = false;
  Emitting = node->InPlainText;
  NodeStack.push_back(node);
}

void TLzAsTextVisitor::PostVisit(TLzVisitedAbs* Item) {
  TLz_Node* node = AsNode(Item);
  if (node == nullptr) return;
  if (!NodeStack.empty()) NodeStack.pop_back();
  Enclosing = NodeStack.empty() ? nullptr : NodeStack.back();
  Emitting = Enclosing != nullptr ? Enclosing->InPlainText : true;
  if (!Emitting) return;
  if (node->HasOwnPlainText()) {
    Text += u" ";
    Text += node->GetAsText();
    Text += u" ";
  } else if (!node->Layout().TextOverride.empty()) {
    if (Text.empty())
      Text = node->Layout().TextOverride;
    else
      Text += u" " + node->Layout().TextOverride.Get();
  }
}

// ---------------------------------------------------------------------------
// TLzGetTextVisitor
// ---------------------------------------------------------------------------

int TLzGetTextVisitor::Execute() {
  if (Statement == nullptr) return 0;
  Text.clear();
  // The statement's end token is its delimiter, or its last token when it has
  // none: the walk may have written it already.
  TLzStatementLink* stmt = Statement->AsStatementLink();
  EndToken = stmt != nullptr ? stmt->StatementEndToken() : nullptr;
  EndWritten = false;
  Statement->Accept(this);
  // The delimiter that ended the statement, unless a block statement.
  if (EndToken != nullptr && !EndWritten &&
      !TLzDialect::AnswersOf(Statement->DbVendor).IsBlockStatementType(stmt->StatementType()))
    Visit(EndToken);
  EndToken = nullptr;
  return 0;
}

bool TLzGetTextVisitor::CanVisit() {
  TSourceToken* token = AsSourceToken(Current);
  return token != nullptr && TSourceToken::IsSolidType(token->TokenType);
}

void TLzGetTextVisitor::Emit(TSourceToken* Token, bool Numbered) {
  Text += Token->SourceCode;
  if (Numbered) Token->EditRareLayout().EmitNumber = ++EmitCounter;
}

void TLzGetTextVisitor::Visit(TLzVisitedAbs* Item) {
  using namespace gettextvisitor_cpp;
  TLzVisitorAbs::Visit(Item);
  if (!CanVisit()) return;
  auto* T = static_cast<TSourceToken*>(Item);
  TSourceTokenList* L = T->Container();
  if (L == nullptr) {
    Text += u" ";
    Text += T->SourceCode;
    return;
  }
  const int count = L->GetCount();
  const int i = T->ListIndex;
  if (i < 0 || i >= count) return;
  if (IsSemicolon(T) && AfterTerminator) return;
  AfterTerminator = false;

  // Leading comments: the comment lines just above the token.
  int total = 0, run = 0, runFirst = -1, start = -1;
  for (int j = i - 1; j >= -1; --j) {
    TSourceToken* t = j >= 0 ? L->GetSourceTokens(j) : nullptr;
    if (t == nullptr || t->TokenType == ttReturn) {
      // A line break, or the start of the list, closes the current run.
      if (run > 0) {
        total += run;
        start = runFirst;
      }
      run = 0;
      if (t == nullptr) break;
    } else if (t->TokenType == ttWhiteSpace) {
      continue;
    } else if (t->IsComment()) {
      ++run;
      runFirst = j;
    } else {
      break;  // another token: comments on its line belong to it
    }
  }
  if (total > 0)
    for (int j = start; j < i; ++j) {
      TSourceToken* t = L->GetSourceTokens(j);
      Emit(t, t->IsComment());
    }

  Emit(T, true);
  if (T == EndToken) EndWritten = true;

  // Trailing part.
  if (i == count - 1) return;
  TSourceToken* lastSolid = L->LastSolidToken();
  bool last = lastSolid == T;
  int termEnd = -1;
  if (IncludeTerminator) {
    int j = i + 1;
    while (j < count && IsLayoutOrComment(L->GetSourceTokens(j))) ++j;
    if (j < count && IsSemicolon(L->GetSourceTokens(j))) {
      termEnd = j;
      last = lastSolid == L->GetSourceTokens(j);
      if (!last) {
        int k = j + 1;
        while (k < count && (L->GetSourceTokens(k)->TokenType == ttWhiteSpace ||
                             L->GetSourceTokens(k)->IsComment()))
          ++k;
        if (k < count && L->GetSourceTokens(k)->TokenType == ttReturn) termEnd = k;
      }
    }
  }
  int end = i;
  if (last) {
    end = count - 1;
  } else if (termEnd >= 0) {
    end = termEnd;
  } else {
    for (int j = i + 1; j < count; ++j) {
      TSourceToken* t = L->GetSourceTokens(j);
      if (t->TokenType == ttReturn) {
        end = j;
        break;
      }
      if (t->TokenType == ttWhiteSpace || t->IsComment())
        end = j;
      else
        break;
    }
  }
  for (int j = i + 1; j <= end; ++j) {
    TSourceToken* t = L->GetSourceTokens(j);
    if (t->IsComment()) {
      Emit(t, true);
    } else if (IsLayout(t)) {
      Emit(t, false);
    } else if (IsSemicolon(t) && IncludeTerminator) {
      Emit(t, true);
      AfterTerminator = true;
    }
  }
}

// ---------------------------------------------------------------------------
// TLzGetTokenVisitor
// ---------------------------------------------------------------------------

int TLzGetTokenVisitor::Execute() {
  Token = nullptr;
  FSkipped = nullptr;
  FDone = false;
  if (Node != nullptr) Node->Accept(this);
  return 0;
}

bool TLzGetTokenVisitor::CanVisit() { return AsSourceToken(Current) != nullptr; }

void TLzGetTokenVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  if (!CanVisit()) return;
  auto* T = static_cast<TSourceToken*>(Item);
  if (T->Container() == nullptr) return;
  if (Mode == gtFirst) {
    if (Token == nullptr) Token = T;
    Active = false;
    FDone = true;
  } else if (Token == nullptr || T->IsSolid()) {
    Token = T;
  }
}

void TLzGetTokenVisitor::PreVisit(TLzVisitedAbs* Item) {
  if (FSkipped != nullptr) return;
  TLz_Node* node = AsNode(Item);
  if (node == nullptr || node == Node || !node->WalkedInItsFrame()) return;
  TSourceToken* known = nullptr;
  if (!TLzEdgeTokenPass::Known(node, Mode, known)) return;
  // The node's walk result is what walking its parts here would take in: the
  // first token; or the last solid one, else the first when none is solid.
  if (Mode == gtFirst) {
    if (known != nullptr) {
      if (Token == nullptr) Token = known;
      FDone = true;
    }
  } else if (known != nullptr && (Token == nullptr || known->IsSolid())) {
    Token = known;
  }
  FSkipped = Item;
  Active = false;
}

void TLzGetTokenVisitor::PostVisit(TLzVisitedAbs* Item) {
  if (Item != FSkipped) return;
  FSkipped = nullptr;
  Active = !FDone;
}

// ---------------------------------------------------------------------------
// TLzEdgeTokenPass
// ---------------------------------------------------------------------------

namespace gettextvisitor_cpp {

// The results of the current pass by node, in a table with open addressing.
// An entry belongs to the pass whose number it carries, so a new pass starts
// empty without clearing the table.
struct TEdgeEntry {
  const TLz_Node* Key = nullptr;
  TSourceToken* First = nullptr;
  TSourceToken* Last = nullptr;
  uint32_t Pass = 0;  // 0: never used
  uint8_t Known = 0;  // 1: First, 2: Last, 4: Links
  TLzEdgeTokenPass::TLayoutLinks Links;
};

struct TFrame {
  TLzVisitedAbs* Item;
  size_t Begin;
};

// A node whose walk the recorder finished: its parts are the entries Begin..End.
struct TDoneFrame {
  const TLz_Node* Node;
  size_t Begin, End;
};

// An object whose walk was put off, where it stands in the walk that reached
// it (Slot), its own walk's number (one more than its own number), and, once
// the walks are resolved, the first token it stands for and its last solid one.
struct TDeferred {
  size_t Slot;
  size_t Walk;
  TSourceToken* First;
  TSourceToken* Solid;
};

// One walk of the recorder: its root, its entries and the frames it finished.
struct TWalk {
  TLzVisitedAbs* Root;
  size_t SlotBegin, SlotEnd;
  size_t FrameBegin, FrameEnd;
};

struct TEdgeMemo {
  std::vector<TEdgeEntry> Table;  // a power of two, or none
  // The work lists of TEdgeRecorder, kept from pass to pass.
  std::vector<TFrame> Frames;
  std::vector<TSourceToken*> Seq;   // the tokens in walk order; nil for an object put off
  std::vector<int64_t> LastSolid;   // per entry of Seq: the last solid one up to it, -1 for none
  std::vector<TDoneFrame> Done;
  std::vector<TWalk> Walks;
  std::vector<TDeferred> Deferred;
  std::vector<int64_t> NextFirst;
  size_t Used = 0;
  uint32_t Pass = 0;
  // The entry found or made last: a node's layout asks for its first and
  // last token and its links in turn, each time for the same node. (Entries
  // stay where they are until the table grows or the pass ends.)
  const TLz_Node* HotKey = nullptr;
  TEdgeEntry* Hot = nullptr;

  size_t Home(const TLz_Node* Node) const {
    const uint64_t h = (reinterpret_cast<uintptr_t>(Node) >> 4) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> 32) & (Table.size() - 1);
  }
  TEdgeEntry* Find(const TLz_Node* Node) {
    if (Hot != nullptr && Node == HotKey) return Hot;
    if (Table.empty()) return nullptr;
    for (size_t i = Home(Node);; i = (i + 1) & (Table.size() - 1)) {
      TEdgeEntry& e = Table[i];
      if (e.Pass != Pass) return nullptr;
      if (e.Key == Node) return Remember(Node, e);
    }
  }
  TEdgeEntry& Insert(const TLz_Node* Node) {
    // Room first, so that one probe finds the entry or the free slot for it.
    if ((Used + 1) * 2 > Table.size()) Grow();
    size_t i = Home(Node);
    for (; Table[i].Pass == Pass; i = (i + 1) & (Table.size() - 1))
      if (Table[i].Key == Node) return *Remember(Node, Table[i]);
    ++Used;
    // What Known does not mark is not read: only the key, the pass and the marks are set.
    TEdgeEntry& e = Table[i];
    e.Key = Node;
    e.Pass = Pass;
    e.Known = 0;
    return *Remember(Node, e);
  }
  TEdgeEntry* Remember(const TLz_Node* Node, TEdgeEntry& E) {
    HotKey = Node;
    Hot = &E;
    return &E;
  }
  void Grow() {
    std::vector<TEdgeEntry> old;
    old.swap(Table);
    Table.assign(std::max<size_t>(256, old.size() * 2), TEdgeEntry{});
    for (const TEdgeEntry& e : old) {
      if (e.Pass != Pass) continue;
      size_t i = Home(e.Key);
      while (Table[i].Pass == Pass) i = (i + 1) & (Table.size() - 1);
      Table[i] = e;
    }
  }
  void Begin();
  void End();
};

thread_local TEdgeMemo tEdgeMemo;
// The thread's memo while a pass is open, else nil (passes do not nest): asked
// at every edge lookup, read without the set-up the memo's own thread-local
// entails.
constinit thread_local TEdgeMemo* tOpenMemo = nullptr;

void TEdgeMemo::Begin() {
  tOpenMemo = this;
  Used = 0;
  // The last entry is the last pass's (Insert names a new one after a growth).
  HotKey = nullptr;
  Hot = nullptr;
  if (++Pass == 0) {
    // The numbers went round: every entry is made unused once.
    std::fill(Table.begin(), Table.end(), TEdgeEntry{});
    Pass = 1;
  }
}

void TEdgeMemo::End() {
  tOpenMemo = nullptr;
  // A very large statement's lists do not stay with the thread.
  constexpr size_t kKept = size_t{1} << 16;
  if (Table.size() > kKept) std::vector<TEdgeEntry>().swap(Table);
  if (Seq.capacity() > kKept) {
    std::vector<TSourceToken*>().swap(Seq);
    std::vector<int64_t>().swap(LastSolid);
    std::vector<int64_t>().swap(NextFirst);
  }
  if (Done.capacity() > kKept) std::vector<TDoneFrame>().swap(Done);
  if (Frames.capacity() > kKept) std::vector<TFrame>().swap(Frames);
  if (Walks.capacity() > kKept) std::vector<TWalk>().swap(Walks);
}

// Walks of a tree that keep, for every node they enter, the first token of its
// parts and the last solid one (else the first): what a walk of that node
// alone finds. Only tokens in a list count, as for TLzGetTokenVisitor. An
// object reached at kDeferDepth is not entered: it is walked on its own after
// the walk that reached it, and its tokens count where it stands, so that the
// results of a tree of any depth are those of uncut walks.
class TEdgeRecorder : public TLzVisitorAbs {
 public:
  static constexpr int32_t kDeferDepth = MaxDepth / 2;

  explicit TEdgeRecorder(TEdgeMemo& AMemo)
      : Memo(AMemo), Frames(AMemo.Frames), Seq(AMemo.Seq), LastSolid(AMemo.LastSolid), Done(AMemo.Done),
        Walks(AMemo.Walks), Deferred(AMemo.Deferred) {
    Frames.clear();
    Seq.clear();
    LastSolid.clear();
    Done.clear();
    Walks.clear();
    Deferred.clear();
  }

  // Walks Root and every object put off on the way, then keeps the results.
  // False when a walk was cut at the depth bound all the same.
  bool Record(TLz_Node* Root) {
    Walks.push_back(TWalk{Root, 0, 0, 0, 0});
    for (size_t w = 0; w < Walks.size(); ++w) {
      Walks[w].SlotBegin = Seq.size();
      Walks[w].FrameBegin = Done.size();
      Frames.clear();
      Depth = 0;
      Active = true;
      FSkipped = nullptr;
      Walks[w].Root->Accept(this);
      // A fault inside an object put off ends the walk unseen: no result then.
      if (DepthExceeded || FSkipped != nullptr) return false;
      Walks[w].SlotEnd = Seq.size();
      Walks[w].FrameEnd = Done.size();
    }
    if (!Deferred.empty()) Resolve();
    return true;
  }

  // Nothing below an object put off is entered (the walk is inactive there):
  // only its own PostVisit comes.
  void PreVisit(TLzVisitedAbs* Item) override {
    if (Depth >= kDeferDepth && AsSourceToken(Item) == nullptr) [[unlikely]] {
      PutOff(Item);
      return;
    }
    if (AsNode(Item) != nullptr) Frames.push_back(TFrame{Item, Seq.size()});
  }
  void PostVisit(TLzVisitedAbs* Item) override {
    if (FSkipped != nullptr) [[unlikely]] {
      if (Item == FSkipped) {
        FSkipped = nullptr;
        Active = true;
      }
      return;
    }
    if (TLz_Node* node = AsNode(Item)) Finished(node, Item);
  }
  void Visit(TLzVisitedAbs* Item) override {
    Current = Item;
    TSourceToken* t = AsSourceToken(Item);
    if (t == nullptr || t->Container() == nullptr) return;
    const int64_t index = static_cast<int64_t>(Seq.size());
    Seq.push_back(t);
    LastSolid.push_back(t->IsSolid() ? index : index > 0 ? LastSolid.back() : -1);
  }

 private:
  // The walk of Node (the object Item) ended: its frame's tokens give its
  // edges. (Out of line: PostVisit comes for every token as well.)
  [[gnu::noinline]] void Finished(TLz_Node* Node, TLzVisitedAbs* Item) {
    // A node whose walk ended in a fault left its frame: it goes unrecorded,
    // as does one that walks parts outside its frame.
    size_t f = Frames.size();
    while (f > 0 && Frames[f - 1].Item != Item) --f;
    if (f == 0) return;
    const size_t begin = Frames[f - 1].Begin, end = Seq.size();
    Frames.resize(f - 1);
    if (!Node->WalkedInItsFrame()) return;
    if (!Deferred.empty() && end > Deferred.front().Slot) [[unlikely]] {
      KeepForResolve(Node, begin, end);
      return;
    }
    // Only tokens in the frame: its result is at hand.
    TSourceToken* first = begin < end ? Seq[begin] : nullptr;
    TSourceToken* last = first;
    if (begin < end && LastSolid[end - 1] >= static_cast<int64_t>(begin))
      last = Seq[static_cast<size_t>(LastSolid[end - 1])];
    TEdgeEntry& e = Memo.Insert(Node);
    e.First = first;
    e.Last = last;
    e.Known = 3;
  }
  // Item is walked on its own later; its entry stands for its tokens.
  [[gnu::noinline]] void PutOff(TLzVisitedAbs* Item) {
    Deferred.push_back(TDeferred{Seq.size(), Walks.size(), nullptr, nullptr});
    Walks.push_back(TWalk{Item, 0, 0, 0, 0});
    Seq.push_back(nullptr);
    LastSolid.push_back(LastSolid.empty() ? -1 : LastSolid.back());
    FSkipped = Item;
    Active = false;
  }
  [[gnu::noinline]] void KeepForResolve(const TLz_Node* Node, size_t Begin, size_t End) {
    Done.push_back(TDoneFrame{Node, Begin, End});
  }
  // The walks from the last to the first: an object put off was reached by an
  // earlier walk than its own, so its tokens are known when its entry is read.
  void Resolve() {
    std::vector<int64_t>& next = Memo.NextFirst;
    next.assign(Seq.size(), -1);
    // The object put off at each entry of Seq, by its number in Deferred.
    std::vector<int64_t> at(Seq.size(), -1);
    for (size_t k = 0; k < Deferred.size(); ++k) at[Deferred[k].Slot] = static_cast<int64_t>(k);
    for (size_t w = Walks.size(); w-- > 0;) {
      const TWalk& walk = Walks[w];
      // The first entry with a token from each entry on, and the last one
      // with a solid token up to each entry, within the walk.
      for (size_t i = walk.SlotEnd; i-- > walk.SlotBegin;)
        next[i] = FirstAt(i, at) != nullptr ? static_cast<int64_t>(i) : (i + 1 < walk.SlotEnd ? next[i + 1] : -1);
      for (size_t i = walk.SlotBegin; i < walk.SlotEnd; ++i)
        LastSolid[i] = SolidAt(i, at) != nullptr ? static_cast<int64_t>(i) : (i > walk.SlotBegin ? LastSolid[i - 1] : -1);
      TSourceToken* solid = nullptr;
      TSourceToken* first = Edge(walk.SlotBegin, walk.SlotEnd, at, solid);
      // Walk w > 0 is the walk of the object put off w - 1st.
      if (w > 0) {
        Deferred[w - 1].First = first;
        Deferred[w - 1].Solid = solid;
      }
      for (size_t k = walk.FrameBegin; k < walk.FrameEnd; ++k) {
        const TDoneFrame& frame = Done[k];
        first = Edge(frame.Begin, frame.End, at, solid);
        TEdgeEntry& e = Memo.Insert(frame.Node);
        e.First = first;
        e.Last = solid != nullptr ? solid : first;
        e.Known = 3;
      }
    }
  }
  TSourceToken* FirstAt(size_t I, const std::vector<int64_t>& At) const {
    return Seq[I] != nullptr ? Seq[I] : Deferred[static_cast<size_t>(At[I])].First;
  }
  TSourceToken* SolidAt(size_t I, const std::vector<int64_t>& At) const {
    if (Seq[I] == nullptr) return Deferred[static_cast<size_t>(At[I])].Solid;
    return Seq[I]->IsSolid() ? Seq[I] : nullptr;
  }
  // The first token of the entries Begin..End and (in Solid) their last solid one.
  TSourceToken* Edge(size_t Begin, size_t End, const std::vector<int64_t>& At, TSourceToken*& Solid) const {
    Solid = nullptr;
    if (Begin >= End) return nullptr;
    const int64_t last = LastSolid[End - 1];
    if (last >= static_cast<int64_t>(Begin)) Solid = SolidAt(static_cast<size_t>(last), At);
    const int64_t first = Memo.NextFirst[Begin];
    return first >= 0 && first < static_cast<int64_t>(End) ? FirstAt(static_cast<size_t>(first), At) : nullptr;
  }

  TEdgeMemo& Memo;
  std::vector<TFrame>& Frames;
  std::vector<TSourceToken*>& Seq;
  std::vector<int64_t>& LastSolid;
  std::vector<TDoneFrame>& Done;
  std::vector<TWalk>& Walks;
  std::vector<TDeferred>& Deferred;
  TLzVisitedAbs* FSkipped = nullptr;  // the object put off whose parts are passed by
};

}  // namespace gettextvisitor_cpp

TLzEdgeTokenPass::TLzEdgeTokenPass(TLz_Node* Root) {
  if (gettextvisitor_cpp::tOpenMemo != nullptr) return;
  gettextvisitor_cpp::TEdgeMemo& memo = gettextvisitor_cpp::tEdgeMemo;
  memo.Begin();
  FOwner = true;
  if (Root == nullptr) return;
  try {
    gettextvisitor_cpp::TEdgeRecorder recorder(memo);
    // A walk cut at the depth bound all the same would differ from the walks
    // of the nodes below the cut: those are walked when asked.
    if (!recorder.Record(Root)) memo.Begin();
  } catch (...) {
    // No destructor runs for a constructor that fails: the pass ends here.
    memo.End();
    FOwner = false;
    throw;
  }
}

TLzEdgeTokenPass::~TLzEdgeTokenPass() {
  if (FOwner) gettextvisitor_cpp::tEdgeMemo.End();
}

bool TLzEdgeTokenPass::Known(const TLz_Node* Node, int Mode, TSourceToken*& Token) {
  gettextvisitor_cpp::TEdgeMemo* const memo = gettextvisitor_cpp::tOpenMemo;
  if (memo == nullptr) return false;
  const gettextvisitor_cpp::TEdgeEntry* e = memo->Find(Node);
  const uint8_t bit = Mode == TLzGetTokenVisitor::gtFirst ? 1 : 2;
  if (e == nullptr || (e->Known & bit) == 0) return false;
  Token = bit == 1 ? e->First : e->Last;
  return true;
}

bool TLzEdgeTokenPass::IsOpen() { return gettextvisitor_cpp::tOpenMemo != nullptr; }

TLzEdgeTokenPass::TLayoutLinks* TLzEdgeTokenPass::EditLinks(const TLz_Node* Node) {
  gettextvisitor_cpp::TEdgeMemo* const memo = gettextvisitor_cpp::tOpenMemo;
  if (memo == nullptr) return nullptr;
  gettextvisitor_cpp::TEdgeEntry& e = memo->Insert(Node);
  e.Known |= 4;
  return &e.Links;
}

const TLzEdgeTokenPass::TLayoutLinks* TLzEdgeTokenPass::Links(const TLz_Node* Node) {
  gettextvisitor_cpp::TEdgeMemo* const memo = gettextvisitor_cpp::tOpenMemo;
  if (memo == nullptr) return nullptr;
  const gettextvisitor_cpp::TEdgeEntry* e = memo->Find(Node);
  return e != nullptr && (e->Known & 4) != 0 ? &e->Links : nullptr;
}

void TLzEdgeTokenPass::Keep(const TLz_Node* Node, int Mode, TSourceToken* Token) {
  gettextvisitor_cpp::TEdgeMemo* const memo = gettextvisitor_cpp::tOpenMemo;
  if (memo == nullptr) return;
  gettextvisitor_cpp::TEdgeEntry& e = memo->Insert(Node);
  if (Mode == TLzGetTokenVisitor::gtFirst) {
    e.First = Token;
    e.Known |= 1;
  } else {
    e.Last = Token;
    e.Known |= 2;
  }
}
