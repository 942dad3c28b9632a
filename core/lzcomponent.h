// Component tree (an owner frees the objects it owns) and the visitor base.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "core/poolvector.h"
#include "core/textonuse.h"
#include "platform/wstr.h"

class TLzVisitorAbs;
class TLzComponent;
class TLzAbandonBatch;

// The children list of a component: list and buffer come from the node pool
// (a parse makes one for every node that owns a printer or a token of its own).
// It also keeps the component's owner while it exists (see TLzComponent).
struct TLzComponentList : TLzPoolVector<TLzComponent*> {
  static void* operator new(size_t Size) { return nodepool::Allocate(Size); }
  static void operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
  TLzComponent* Owner = nullptr;
};

// Base of the library's ownership tree. An object created with an owner is
// appended to the owner's Components and freed by it; freeing an object
// directly takes it out of its owner's list first, so nothing is freed twice.
// Objects with an owner must live on the heap.
class TLzComponent {
 public:
  // Flags of ComponentState.
  // Watched: a life flag exists for this object (core/lifewatch.h).
  // Named: the object has a name in the name table (SetName).
  // Plain: the object is one of many its keeper releases by their count alone,
  // without visiting them (a statement's parse nodes): it holds nothing a
  // destructor must free or undo, and tells its keeper when it gains
  // something (ReportGain), which then visits it on release.
  // WordAside: the word a class keeps with the object (KeptWord) lies in a
  // table keyed by the object, as the object's children took its links word.
  // Held: the object is counted with the plain object that holds it (a node
  // made for an operand at its first read): a gain it reports is its holder's,
  // which is then visited and releases it.
  // AnalysisPart: the object is a clause object an analysis made for its
  // statement, kept with the statement's parse nodes instead of as its child:
  // the statement frees it at its next analysis or parse, and with itself.
  enum TComponentStateFlag : uint8_t {
    Destroying = 1, Watched = 2, Named = 4, Plain = 8, WordAside = 16, Held = 32, AnalysisPart = 64
  };

  explicit TLzComponent(TLzComponent* owner = nullptr) {
    if (owner != nullptr) owner->InsertComponent(this);
  }
  // An object with no owner and no children (most tokens) has nothing to undo.
  virtual ~TLzComponent() {
    if (FLinks != 0 && (FLinks & kKinds) != kWord) ReleaseComponents();
    if (ComponentState & (Watched | Named | WordAside)) ForgetSideEntries();
  }

  TLzComponent(const TLzComponent&) = delete;
  TLzComponent& operator=(const TLzComponent&) = delete;

  virtual WideString ClassName() const { return u"TLzComponent"; }
  // The name given with SetName (empty while none was given); classes that
  // name themselves by their content override it.
  virtual WideString GetName() const {
    return (ComponentState & Named) ? NameOf(this) : WideString();
  }
  // Hardly any object has a name: it lives in a table keyed by the object, so
  // that the others pay nothing for it. An empty name removes the entry.
  void SetName(WideStringView Value);

  // The owner that frees this object, or nil.
  TLzComponent* Owner() const {
    switch (FLinks & kKinds) {
      case kHasList: return ListOf(FLinks)->Owner;
      case kWord: return nullptr;
      case kPair: return PairOf(FLinks)->Owner;
      default: return reinterpret_cast<TLzComponent*>(FLinks);
    }
  }
  // Owned children in creation order; nil while there is none.
  TLzComponentList* Components() const {
    return (FLinks & kKinds) == kHasList ? ListOf(FLinks) : nullptr;
  }
  // Number of owned children (0 while there is no Components list).
  int ComponentCount() const {
    const TLzComponentList* list = Components();
    return list ? static_cast<int>(list->size()) : 0;
  }
  // Marks this object and every descendant Destroying. The destructor does it;
  // a subclass destructor may call it first when its own clean-up reads the flag.
  void MarkDestroying();
  bool IsDestroying() const { return (ComponentState & Destroying) != 0; }
  // No owner, no children, no life flag, no name and no word kept aside:
  // nothing of the component tree or its side tables for a destructor to undo.
  bool HasNoTies() const {
    return (FLinks == 0 || (FLinks & kKinds) == kWord) && (ComponentState & (Watched | Named | WordAside)) == 0;
  }
  // The object gains something a destructor must free or undo (an owner, a
  // child, a life flag, a name, a record of its own): a plain object stops
  // being one and its keeper learns of it.
  void ReportGain() {
    if (ComponentState & (Plain | Held)) GainedSomething();
  }

  // Ends this object, which has no owner, without its destructor where it
  // lies in an open run arena (core/runarena.h) and its class allows it: what
  // it owns goes first (children and owned objects, each abandoned the same
  // way or freed), then the object is counted in Batch as gone and true is
  // returned. False: the caller frees the object. A class that answers false
  // before releasing anything leaves the object as it was; one that answers
  // false after releasing has left nothing its destructor would miss.
  virtual bool AbandonTreeInto(TLzAbandonBatch& Batch);
  // Deletes Object unless it abandons itself into Batch.
  static void Discard(TLzComponent* Object, TLzAbandonBatch& Batch) {
    if (Object != nullptr && !Object->AbandonTreeInto(Batch)) delete Object;
  }

 protected:
  // A plain object gained something (ReportGain): it is plain no more. A
  // class whose objects have a keeper tells the keeper; here, without one,
  // the object's arena learns that its keepers must visit all they keep.
  virtual void GainedSomething();
  // Unowned, unwatched, unnamed and no word aside: a precondition of every abandon.
  bool MayAbandon() const {
    return Owner() == nullptr && (FLinks & kKinds) != kPair && (ComponentState & (Watched | Named | WordAside)) == 0;
  }
  // One word a class keeps with each object (a pointer, or any multiple of 4;
  // 0 while none): held in the links word while the object has neither owner
  // nor children (most tokens), with the owner in a pair made next to the
  // object while it has an owner only, else in a table keyed by the object
  // (only while the links word is taken: it comes back once that is free).
  [[gnu::always_inline]] uintptr_t KeptWord() const {
    if ((FLinks & kKinds) == kWord) [[likely]]
      return FLinks & ~kKinds;
    return FLinks != 0 ? KeptWordElsewhere() : 0;
  }
  [[gnu::always_inline]] void SetKeptWord(uintptr_t Word) {
    if (FLinks == 0 || (FLinks & kKinds) == kWord) [[likely]] {
      FLinks = Word != 0 ? Word | kWord : 0;
      return;
    }
    SetKeptWordSlow(Word);
  }
  // Marks the object Destroying and releases its children, last made first:
  // each is abandoned into Batch or freed.
  void ReleaseChildrenInto(TLzAbandonBatch& Batch) {
    if ((FLinks & kKinds) == kHasList) ReleaseChildListInto(Batch);
  }

 private:
  // Owner, children and the kept word in one word, told apart by its two low
  // bits: the owner itself (or nil) while the object has no children and
  // keeps no word (most objects); else the children list (kHasList), which
  // keeps the owner and exists only while there is at least one child; the
  // kept word alone (kWord); or a pair of owner and kept word (kPair).
  static constexpr uintptr_t kHasList = 1, kWord = 2, kPair = 3, kKinds = 3;
  uintptr_t FLinks = 0;
  struct TOwnerAndWord {
    TLzComponent* Owner;
    uintptr_t Word;
  };

 public:
  uint8_t ComponentState = 0;

 private:
  static TLzComponentList* ListOf(uintptr_t Links) {
    return reinterpret_cast<TLzComponentList*>(Links & ~kKinds);
  }
  static TOwnerAndWord* PairOf(uintptr_t Links) { return reinterpret_cast<TOwnerAndWord*>(Links & ~kKinds); }
  // (An object that keeps a word alone has had it put in a pair first.)
  void SetOwner(TLzComponent* NewOwner) {
    switch (FLinks & kKinds) {
      case kHasList: ListOf(FLinks)->Owner = NewOwner; break;
      case kWord: break;
      case kPair: SetPairOwner(NewOwner); break;
      default:
        FLinks = reinterpret_cast<uintptr_t>(NewOwner);
        if (FLinks == 0 && (ComponentState & WordAside) != 0) WordBackHome();
    }
  }
  // The pair's owner; without one the word is kept alone again.
  void SetPairOwner(TLzComponent* NewOwner) noexcept;
  // Before an owner takes the links word: the word kept alone goes into a pair.
  void PairKeptWord();
  // Before a child takes the links word: the kept word goes to the table.
  void MoveWordAside();
  // The links word is free again: the word in the table comes back to it.
  void WordBackHome() noexcept;
  uintptr_t KeptWordElsewhere() const;
  void SetKeptWordSlow(uintptr_t Word);
  // Frees the children list once it is empty (the owner stays).
  void DropEmptyList();
  // ReleaseChildrenInto of an object that has children.
  void ReleaseChildListInto(TLzAbandonBatch& Batch);

  static WideString NameOf(const TLzComponent* Component);
  // Drops this object's life flag and name.
  void ForgetSideEntries() noexcept;
  // Frees the children and leaves the owner's list.
  void ReleaseComponents();
  // Hands each child, taken out of the list (last made first), to Dispose.
  template <class Dispose>
  void ReleaseChildren(Dispose&& Dispose_);
  void InsertComponent(TLzComponent* child);
  void RemoveComponent(TLzComponent* child);
};

// A component that a visitor can walk.
class TLzVisitedAbs : public TLzComponent {
 public:
  explicit TLzVisitedAbs(TLzComponent* owner = nullptr) : TLzComponent(owner) {}

  WideString ClassName() const override { return u"TLzVisitedAbs"; }

  // Leaf step: PreVisit, Visit, PostVisit of this object inside the walk frame.
  virtual void Accept(TLzVisitorAbs* visitor);

  bool InPlainText = true;

  // What a walk item is: the token and node classes set it, so that the walks
  // (AsSourceToken, AsNode) tell them apart without a run-time type query.
  enum class TVisitedKind : uint8_t { Other, Token, Node };
  TVisitedKind VisitedKind() const { return FVisitedKind; }

 protected:
  TVisitedKind FVisitedKind = TVisitedKind::Other;

  // The frame every Accept uses: nothing while the visitor is inactive (or
  // nil); otherwise Depth + 1, PreVisit(this), body(), PostVisit(this), and
  // Depth - 1. A fault raised inside is discarded so that the walk goes on
  // with the next object. Classes with children pass a body that hands the
  // visitor to each child's Accept in their own order. An object deeper than
  // the visitor's MaxDepth is not entered.
  template <class Body>
  void AcceptFrame(TLzVisitorAbs* visitor, Body&& body);
};

// Base of every visitor. Not a component: made by the operation that runs the
// walk and freed when it ends.
class TLzVisitorAbs {
 public:
  TLzVisitorAbs() = default;
  virtual ~TLzVisitorAbs() = default;

  TLzVisitorAbs(const TLzVisitorAbs&) = delete;
  TLzVisitorAbs& operator=(const TLzVisitorAbs&) = delete;

  virtual WideString ClassName() const { return u"TLzVisitorAbs"; }

  virtual bool CanVisit() { return true; }
  virtual TLzVisitedAbs* GetCurrent() { return Current; }
  virtual void SetCurrent(TLzVisitedAbs* item) { Current = item; }
  // Stores item as Current; overrides call it first, then test CanVisit.
  virtual void Visit(TLzVisitedAbs* item) { Current = item; }
  virtual void PreVisit(TLzVisitedAbs* /*item*/) {}
  virtual void PostVisit(TLzVisitedAbs* /*item*/) {}

  // A walk goes no deeper than this: deeper objects are skipped and
  // DepthExceeded is set, so that a very deep tree cannot exhaust the stack.
  static constexpr int32_t MaxDepth = 2000;

  bool Active = true;
  bool DepthExceeded = false;
  int32_t Depth = 0;
  TLzVisitedAbs* Current = nullptr;
  // Scratch objects a visitor makes during a walk; freed with the visitor.
  std::vector<std::unique_ptr<TLzComponent>> OwnedObjects;
};

template <class Body>
void TLzVisitedAbs::AcceptFrame(TLzVisitorAbs* visitor, Body&& body) {
  if (visitor == nullptr || !visitor->Active) return;
  if (visitor->Depth >= TLzVisitorAbs::MaxDepth) {
    visitor->DepthExceeded = true;
    return;
  }
  ++visitor->Depth;
  try {
    visitor->PreVisit(this);
    body();
    visitor->PostVisit(this);
  } catch (const std::bad_alloc&) {
    // Memory running out ends the walk: a walk cut short must not pass for
    // a whole one, so its owner gets the fault to record.
    --visitor->Depth;
    throw;
  } catch (...) {
    // Any other fault while one object is visited never ends the walk.
  }
  --visitor->Depth;
}
