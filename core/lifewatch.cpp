/*
 * Keeps one life flag per watched component in a process-wide table guarded by a mutex. FlagOf
 * makes the flag on the first request, marks the component Watched and hands each caller a counted
 * reference. Forget, run from the destructor, removes the entry, clears the flag and drops the
 * table's reference.
 */
#include "core/lifewatch.h"

#include <mutex>
#include <unordered_map>

#include "core/lzcomponent.h"

namespace {

// Watched components and their flags. The map holds one reference per flag.
struct TWatchTable {
  std::mutex lock;
  std::unordered_map<const TLzComponent*, TLzLifeFlag*> flags;
};

TWatchTable& Table() {
  // Never freed: components may be freed during static destruction.
  static TWatchTable* table = new TWatchTable;
  return *table;
}

}  // namespace

TLzLifeFlag* TLzLifeWatch::FlagOf(TLzComponent* Component) {
  TWatchTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  auto [it, inserted] = t.flags.try_emplace(Component, nullptr);
  if (inserted) {
    Component->ReportGain();
    try {
      it->second = new TLzLifeFlag;
    } catch (...) {
      t.flags.erase(it);
      throw;
    }
    Component->ComponentState |= TLzComponent::Watched;
  }
  it->second->AddRef();
  return it->second;
}

void TLzLifeWatch::Forget(TLzComponent* Component) noexcept {
  TWatchTable& t = Table();
  TLzLifeFlag* flag = nullptr;
  {
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.flags.find(Component);
    if (it == t.flags.end()) return;
    flag = it->second;
    t.flags.erase(it);
  }
  // Clearing outside the lock is enough: the flag itself is freed only once every holder has
  // released it.
  flag->alive_.store(false, std::memory_order_release);
  flag->Release();
}

size_t TLzLifeWatch::WatchedCount() {
  TWatchTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  return t.flags.size();
}
