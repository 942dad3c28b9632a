// Allocation of source tokens from a free list refilled in blocks, so that
// scanning a script costs one allocation per block of tokens, not per token.
// Blocks are kept for later tokens once made. No threads share tokens.
#include <cstddef>
#include <new>

#include "core/sourcetoken.h"

namespace sourcetokenpool {

union Slot {
  Slot* Next;
  alignas(TSourceToken) unsigned char Storage[sizeof(TSourceToken)];
};

constexpr size_t kSlotsPerBlock = 512;

// Plain pointer, never destroyed: tokens freed at program exit still find it.
Slot* FreeSlots = nullptr;

void Refill() {
  auto* block = static_cast<Slot*>(::operator new(sizeof(Slot) * kSlotsPerBlock));
  for (size_t i = 0; i < kSlotsPerBlock; ++i) {
    block[i].Next = FreeSlots;
    FreeSlots = &block[i];
  }
}

}  // namespace sourcetokenpool

void* TSourceToken::operator new(size_t size) {
  using namespace sourcetokenpool;
  if (size != sizeof(TSourceToken)) return ::operator new(size);
  if (FreeSlots == nullptr) Refill();
  Slot* slot = FreeSlots;
  FreeSlots = slot->Next;
  return slot;
}

void TSourceToken::operator delete(void* p, size_t size) noexcept {
  using namespace sourcetokenpool;
  if (p == nullptr) return;
  if (size != sizeof(TSourceToken)) {
    ::operator delete(p);
    return;
  }
  auto* slot = static_cast<Slot*>(p);
  slot->Next = FreeSlots;
  FreeSlots = slot;
}
