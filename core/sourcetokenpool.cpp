// Allocation of source tokens from free lists refilled in blocks, so that
// scanning a script costs one allocation per block of tokens, not per token.
// Each thread has its own list (a token freed on another thread joins that
// thread's list). Blocks are kept for later tokens once made: when a thread
// ends, its free slots go to a shared depot that the next thread to run out
// takes them from.
#include <cstddef>
#include <mutex>
#include <new>

#include "core/sourcetoken.h"

#include "core/chunksource.h"

namespace sourcetokenpool {

union Slot {
  Slot* Next;
  alignas(TSourceToken) unsigned char Storage[sizeof(TSourceToken)];
};

// A block is a chunk of the chunk source (2 MB, advised for huge pages).
constexpr size_t kSlotsPerBlock = chunksource::kChunkBytes / sizeof(Slot);

std::mutex DepotLock;
Slot* Depot = nullptr;

// Hands the thread's free slots to the depot when the thread ends.
struct TThreadEnd {
  bool Armed = false;
  ~TThreadEnd() { TSourceToken::LeaveSlots(); }
};
thread_local TThreadEnd ThreadEnd;

}  // namespace sourcetokenpool

void TSourceToken::LeaveSlots() noexcept {
  using namespace sourcetokenpool;
  auto* head = static_cast<Slot*>(FreeSlots);
  if (head == nullptr) return;
  FreeSlots = nullptr;
  Slot* tail = head;
  while (tail->Next != nullptr) tail = tail->Next;
  std::lock_guard<std::mutex> lock(DepotLock);
  tail->Next = Depot;
  Depot = head;
}

void* TSourceToken::NewSlot(size_t size) {
  using namespace sourcetokenpool;
  if (size != sizeof(TSourceToken)) return ::operator new(size);
  // Marks the thread so that its slots go to the depot when it ends.
  ThreadEnd.Armed = true;
  {
    std::lock_guard<std::mutex> lock(DepotLock);
    if (Depot != nullptr) {
      Slot* slot = Depot;
      FreeSlots = slot->Next;
      Depot = nullptr;
      return slot;
    }
  }
  // The block's slots are handed out in address order.
  auto* block = static_cast<Slot*>(chunksource::Take());
  for (size_t i = 1; i + 1 < kSlotsPerBlock; ++i) block[i].Next = &block[i + 1];
  block[kSlotsPerBlock - 1].Next = static_cast<Slot*>(FreeSlots);
  FreeSlots = &block[1];
  return &block[0];
}
