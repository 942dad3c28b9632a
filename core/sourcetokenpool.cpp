// Allocation of source tokens from a free list refilled in blocks, so that
// scanning a script costs one allocation per block of tokens, not per token.
// Blocks are kept for later tokens once made. Each thread has its own list
// (a token freed on another thread joins that thread's list).
#include <cstddef>
#include <new>

#include "core/sourcetoken.h"

namespace sourcetokenpool {

union Slot {
  Slot* Next;
  alignas(TSourceToken) unsigned char Storage[sizeof(TSourceToken)];
};

constexpr size_t kSlotsPerBlock = 512;

}  // namespace sourcetokenpool

void* TSourceToken::NewSlot(size_t size) {
  using namespace sourcetokenpool;
  if (size != sizeof(TSourceToken)) return ::operator new(size);
  // The block's slots are handed out in address order.
  auto* block = static_cast<Slot*>(::operator new(sizeof(Slot) * kSlotsPerBlock));
  for (size_t i = 1; i + 1 < kSlotsPerBlock; ++i) block[i].Next = &block[i + 1];
  block[kSlotsPerBlock - 1].Next = static_cast<Slot*>(FreeSlots);
  FreeSlots = &block[1];
  return &block[0];
}
