#include "core/lzcomponent.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "core/lifewatch.h"
#include "core/runarena.h"

namespace {

// The names given with SetName, and the kept words of objects that have an
// owner or children, by object.
struct TNameTable {
  std::mutex lock;
  std::unordered_map<const TLzComponent*, WideString> names;
  std::unordered_map<const TLzComponent*, uintptr_t> words;
};

TNameTable& Names() {
  // Never freed: components may be freed during static destruction.
  static TNameTable* table = new TNameTable;
  return *table;
}

}  // namespace

void TLzComponent::SetName(WideStringView Value) {
  if (Value.empty() && !(ComponentState & Named)) return;
  TNameTable& t = Names();
  std::lock_guard<std::mutex> guard(t.lock);
  if (Value.empty()) {
    t.names.erase(this);
    ComponentState &= static_cast<uint8_t>(~Named);
  } else {
    ReportGain();
    t.names[this] = WideString(Value);
    ComponentState |= Named;
  }
}

WideString TLzComponent::NameOf(const TLzComponent* Component) {
  TNameTable& t = Names();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.names.find(Component);
  return it != t.names.end() ? it->second : WideString();
}

template <class Dispose>
void TLzComponent::ReleaseChildren(Dispose&& Dispose_) {
  // Children go last-created first; each leaves the list before it goes.
  while (TLzComponentList* list = Components()) {
    TLzComponent* child = list->back();
    list->pop_back();
    if (list->empty()) DropEmptyList();
    child->SetOwner(nullptr);
    Dispose_(child);
  }
}

void TLzComponent::ReleaseComponents() {
  MarkDestroying();
  ReleaseChildren([](TLzComponent* Child) { delete Child; });
  if (TLzComponent* owner = Owner()) owner->RemoveComponent(this);
  // A pair left without an owner (its owner's list could not take it).
  if ((FLinks & kKinds) == kPair) SetPairOwner(nullptr);
}

bool TLzComponent::AbandonTreeInto(TLzAbandonBatch& /*Batch*/) { return false; }

void TLzComponent::GainedSomething() {
  ComponentState &= static_cast<uint8_t>(~Plain);
  if (TLzRunArena* arena = TLzRunArena::OpenArenaOf(this)) arena->NoteVisitAll();
}

void TLzComponent::ReleaseChildListInto(TLzAbandonBatch& Batch) {
  // Only a child that is freed is marked, with its own descendants, as a
  // destructor walk would have marked it: an abandoned one runs no code.
  ComponentState |= Destroying;
  ReleaseChildren([&Batch](TLzComponent* Child) {
    if (!Child->AbandonTreeInto(Batch)) {
      Child->MarkDestroying();
      delete Child;
    }
  });
}

void TLzComponent::DropEmptyList() {
  TLzComponentList* list = ListOf(FLinks);
  FLinks = reinterpret_cast<uintptr_t>(list->Owner);
  delete list;
  if (FLinks == 0 && (ComponentState & WordAside) != 0) WordBackHome();
}

void TLzComponent::ForgetSideEntries() noexcept {
  if (ComponentState & Watched) TLzLifeWatch::Forget(this);
  if (ComponentState & (Named | WordAside)) {
    TNameTable& t = Names();
    std::lock_guard<std::mutex> guard(t.lock);
    if (ComponentState & Named) t.names.erase(this);
    if (ComponentState & WordAside) t.words.erase(this);
  }
}

void TLzComponent::PairKeptWord() {
  auto* pair = static_cast<TOwnerAndWord*>(nodepool::AllocateNear(this, sizeof(TOwnerAndWord)));
  pair->Owner = nullptr;
  pair->Word = FLinks & ~kKinds;
  FLinks = reinterpret_cast<uintptr_t>(pair) | kPair;
}

void TLzComponent::SetPairOwner(TLzComponent* NewOwner) noexcept {
  TOwnerAndWord* pair = PairOf(FLinks);
  if (NewOwner != nullptr) {
    pair->Owner = NewOwner;
    return;
  }
  FLinks = pair->Word | kWord;
  nodepool::Free(pair, sizeof(TOwnerAndWord));
}

void TLzComponent::MoveWordAside() {
  const uintptr_t kind = FLinks & kKinds;
  ReportGain();
  {
    TNameTable& t = Names();
    std::lock_guard<std::mutex> guard(t.lock);
    t.words[this] = kind == kWord ? FLinks & ~kKinds : PairOf(FLinks)->Word;
    ComponentState |= WordAside;
  }
  if (kind == kWord) {
    FLinks = 0;
    return;
  }
  TOwnerAndWord* pair = PairOf(FLinks);
  FLinks = reinterpret_cast<uintptr_t>(pair->Owner);
  nodepool::Free(pair, sizeof(TOwnerAndWord));
}

void TLzComponent::WordBackHome() noexcept {
  TNameTable& t = Names();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.words.find(this);
  if (it != t.words.end()) {
    FLinks = it->second | kWord;
    t.words.erase(it);
  }
  ComponentState &= static_cast<uint8_t>(~WordAside);
}

uintptr_t TLzComponent::KeptWordElsewhere() const {
  if ((FLinks & kKinds) == kPair) return PairOf(FLinks)->Word;
  if ((ComponentState & WordAside) == 0) return 0;
  TNameTable& t = Names();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.words.find(this);
  return it != t.words.end() ? it->second : 0;
}

void TLzComponent::SetKeptWordSlow(uintptr_t Word) {
  const uintptr_t kind = FLinks & kKinds;
  if (kind == kPair) {
    TOwnerAndWord* pair = PairOf(FLinks);
    if (Word != 0) {
      pair->Word = Word;
      return;
    }
    FLinks = reinterpret_cast<uintptr_t>(pair->Owner);
    nodepool::Free(pair, sizeof(TOwnerAndWord));
    return;
  }
  if (kind == 0 && FLinks != 0 && (ComponentState & WordAside) == 0) {
    // An owner only: the two go into a pair next to the object.
    if (Word == 0) return;
    auto* pair = static_cast<TOwnerAndWord*>(nodepool::AllocateNear(this, sizeof(TOwnerAndWord)));
    pair->Owner = reinterpret_cast<TLzComponent*>(FLinks);
    pair->Word = Word;
    FLinks = reinterpret_cast<uintptr_t>(pair) | kPair;
    return;
  }
  // Children (or an owner with a word in the table already): the table holds it.
  if (Word != 0) ReportGain();
  TNameTable& t = Names();
  std::lock_guard<std::mutex> guard(t.lock);
  if (Word != 0) {
    t.words[this] = Word;
    ComponentState |= WordAside;
  } else {
    t.words.erase(this);
    ComponentState &= static_cast<uint8_t>(~WordAside);
  }
}

void TLzComponent::MarkDestroying() {
  if (ComponentState & Destroying) return;
  ComponentState |= Destroying;
  if (TLzComponentList* list = Components())
    for (TLzComponent* child : *list) child->MarkDestroying();
}

void TLzComponent::InsertComponent(TLzComponent* child) {
  ReportGain();
  child->ReportGain();
  // The child's links word is to hold its owner: a word it keeps goes into
  // a pair with it.
  if ((child->FLinks & kKinds) == kWord) child->PairKeptWord();
  // A list exists only while it holds a child, also when the first insertion
  // runs out of memory.
  if (TLzComponentList* list = Components()) {
    list->push_back(child);
  } else {
    // Next to the owner: with it in a run's arena, the list and its buffer
    // come from there, and freeing them costs a look-up at most.
    std::unique_ptr<TLzComponentList> made(
        ::new (nodepool::AllocateNear(this, sizeof(TLzComponentList))) TLzComponentList);
    // Room for the few children an object usually has (a node's printer and
    // the placeholder tokens of a name) without regrowth.
    made->reserve(4);
    made->push_back(child);
    // The list takes the links word: a word this object keeps goes to the table.
    if (FLinks & kWord) MoveWordAside();
    made->Owner = reinterpret_cast<TLzComponent*>(FLinks);
    FLinks = reinterpret_cast<uintptr_t>(made.release()) | kHasList;
  }
  child->SetOwner(this);
}

void TLzComponent::RemoveComponent(TLzComponent* child) {
  // As for an insertion: a keeper that counts either one visits it instead.
  ReportGain();
  child->ReportGain();
  if (TLzComponentList* list = Components()) {
    // Search from the end: the most recent children are the likeliest to go.
    auto it = std::find(list->rbegin(), list->rend(), child);
    if (it != list->rend()) {
      list->erase(std::next(it).base());
      if (list->empty()) DropEmptyList();
    }
  }
  child->SetOwner(nullptr);
}

void TLzVisitedAbs::Accept(TLzVisitorAbs* visitor) {
  AcceptFrame(visitor, [&] { visitor->Visit(this); });
}
