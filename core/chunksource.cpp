#include "core/chunksource.h"

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace chunksource {
namespace {

std::mutex gLock;
std::atomic<size_t> gInUse{0};
// Chunks given back and kept; never destroyed (a pool of a thread that ends
// after static destruction may still give chunks back).
std::vector<void*>& Kept() {
  static auto* kept = new std::vector<void*>;
  return *kept;
}
// Chunks kept beyond the bound, their pages lent back to the system.
std::vector<void*>& Lent() {
  static auto* lent = new std::vector<void*>;
  return *lent;
}

// Every chunk mapped and not unmapped since, by its start address divided by
// the chunk size: an open-addressed table of atomics, so that a lookup (made
// for addresses that may lie anywhere) takes no lock. Removed entries become
// tombstones. Room for 64K chunks (128 GB); beyond it a chunk is still made
// but not listed, and its memory then counts as not from here.
constexpr size_t kSlots = size_t{1} << 16;
constexpr uintptr_t kEmpty = 0;
constexpr uintptr_t kRemoved = 1;
std::atomic<uintptr_t> gListed[kSlots];

size_t SlotOf(uintptr_t Key) { return static_cast<size_t>((Key * 0x9E3779B97F4A7C15u) >> 48) & (kSlots - 1); }

// Called with gLock held.
bool List(void* Chunk) {
  const uintptr_t key = reinterpret_cast<uintptr_t>(Chunk) / kChunkBytes;
  for (size_t i = SlotOf(key), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
    const uintptr_t at = gListed[i].load(std::memory_order_relaxed);
    if (at == kEmpty || at == kRemoved) {
      gListed[i].store(key, std::memory_order_release);
      return true;
    }
  }
  return false;
}

// Called with gLock held.
void Unlist(void* Chunk) {
  const uintptr_t key = reinterpret_cast<uintptr_t>(Chunk) / kChunkBytes;
  for (size_t i = SlotOf(key), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
    const uintptr_t at = gListed[i].load(std::memory_order_relaxed);
    if (at == kEmpty) return;
    if (at == key) {
      gListed[i].store(kRemoved, std::memory_order_release);
      return;
    }
  }
}

void* MapAligned() {
  // Twice the size, then the unaligned ends cut off.
  const size_t span = 2 * kChunkBytes;
  void* p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const uintptr_t at = reinterpret_cast<uintptr_t>(p);
  const uintptr_t begin = (at + kChunkBytes - 1) & ~(uintptr_t{kChunkBytes} - 1);
  if (begin > at) munmap(p, begin - at);
  const uintptr_t end = begin + kChunkBytes;
  if (at + span > end) munmap(reinterpret_cast<void*>(end), at + span - end);
#if defined(MADV_HUGEPAGE)
  madvise(reinterpret_cast<void*>(begin), kChunkBytes, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(begin);
}

}  // namespace

void* Take() {
  gInUse.fetch_add(kChunkBytes, std::memory_order_relaxed);
  {
    std::lock_guard<std::mutex> lock(gLock);
    for (auto* list : {&Kept(), &Lent()}) {
      if (list->empty()) continue;
      void* chunk = list->back();
      list->pop_back();
      return chunk;
    }
  }
  try {
    void* chunk = MapAligned();
    std::lock_guard<std::mutex> lock(gLock);
    List(chunk);
    return chunk;
  } catch (...) {
    gInUse.fetch_sub(kChunkBytes, std::memory_order_relaxed);
    throw;
  }
}

void Give(void* Chunk) noexcept {
  if (Chunk == nullptr) return;
  gInUse.fetch_sub(kChunkBytes, std::memory_order_relaxed);
  {
    std::lock_guard<std::mutex> lock(gLock);
    auto& kept = Kept();
    const bool asItIs = kept.size() * kChunkBytes < kKeptLimit;
    try {
      if (asItIs) {
        kept.push_back(Chunk);
        return;
      }
#if defined(MADV_FREE)
      if (madvise(Chunk, kChunkBytes, MADV_FREE) == 0) {
        Lent().push_back(Chunk);
        return;
      }
#endif
    } catch (...) {
      // No room to keep it: it goes back to the system.
    }
  }
  {
    std::lock_guard<std::mutex> lock(gLock);
    Unlist(Chunk);
  }
  munmap(Chunk, kChunkBytes);
}

bool Holds(const void* P) noexcept {
  const uintptr_t key = reinterpret_cast<uintptr_t>(P) / kChunkBytes;
  if (key <= kRemoved) return false;
  for (size_t i = SlotOf(key), n = 0; n < kSlots; i = (i + 1) & (kSlots - 1), ++n) {
    const uintptr_t at = gListed[i].load(std::memory_order_acquire);
    if (at == key) return true;
    if (at == kEmpty) return false;
  }
  return false;
}

size_t InUseBytes() { return gInUse.load(std::memory_order_relaxed); }

size_t KeptBytes() {
  std::lock_guard<std::mutex> lock(gLock);
  return Kept().size() * kChunkBytes;
}

void AdviseHugePages([[maybe_unused]] const void* Data, [[maybe_unused]] size_t Bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr uintptr_t kHugePage = kChunkBytes;
  if (Bytes < 2 * kHugePage) return;
  const uintptr_t at = reinterpret_cast<uintptr_t>(Data);
  const uintptr_t begin = (at + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (at + Bytes) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace chunksource
