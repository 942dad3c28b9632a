#include "core/lzcomponent.h"

#include <algorithm>

#include "core/lifewatch.h"

void TLzComponent::ReleaseComponents() {
  MarkDestroying();
  // Children go last-created first; each leaves the list before it is freed.
  while (Components) {
    TLzComponent* child = Components->back();
    Components->pop_back();
    if (Components->empty()) Components.reset();
    child->Owner = nullptr;
    delete child;
  }
  if (Owner != nullptr) Owner->RemoveComponent(this);
}

void TLzComponent::ForgetWatched() noexcept { TLzLifeWatch::Forget(this); }

void TLzComponent::MarkDestroying() {
  if (ComponentState & Destroying) return;
  ComponentState |= Destroying;
  if (Components)
    for (TLzComponent* child : *Components) child->MarkDestroying();
}

void TLzComponent::InsertComponent(TLzComponent* child) {
  // A list exists only while it holds a child, also when the first insertion
  // runs out of memory.
  if (!Components) {
    auto list = std::make_unique<TLzComponentList>();
    // Room for the few children an object usually has (a node's printer and
    // the placeholder tokens of a name) without regrowth.
    list->reserve(4);
    list->push_back(child);
    Components = std::move(list);
  } else {
    Components->push_back(child);
  }
  child->Owner = this;
}

void TLzComponent::RemoveComponent(TLzComponent* child) {
  if (Components) {
    // Search from the end: the most recent children are the likeliest to go.
    auto it = std::find(Components->rbegin(), Components->rend(), child);
    if (it != Components->rend()) {
      Components->erase(std::next(it).base());
      if (Components->empty()) Components.reset();
    }
  }
  child->Owner = nullptr;
}

void TLzVisitedAbs::Accept(TLzVisitorAbs* visitor) {
  AcceptFrame(visitor, [&] { visitor->Visit(this); });
}
