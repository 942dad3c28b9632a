// Allocation of parse nodes, statements and printers from free lists, one per size in
// steps of 16 bytes, refilled a block at a time: a parse makes and frees
// hundreds of thousands of nodes, and the general allocator's cost per node
// was a fifth of the parse. A thread's blocks go back to the allocator when
// its last node is freed and they hold more than a few hundred kilobytes, so
// a large request does not keep its peak for the life of the process. Builds
// with the address sanitizer use the general allocator, so that it still
// sees every node's lifetime.
#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "core/basepp.h"
#include "core/u_nodes.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESSARO_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARO_NODE_POOL 0
#endif
#endif
#ifndef TESSARO_NODE_POOL
#define TESSARO_NODE_POOL 1
#endif

#if TESSARO_NODE_POOL
namespace nodepool {

constexpr size_t kGrain = 16;          // every slot size is a multiple of it
constexpr size_t kLargest = 4096;      // larger objects go to the allocator
constexpr size_t kBlockBytes = 16384;  // a refill takes about this much
constexpr size_t kKeptBytes = 256 * 1024;  // blocks kept while nothing is live
constexpr size_t kSizes = kLargest / kGrain;

struct TFreeSlot {
  TFreeSlot* Next;
};

struct TPool {
  TFreeSlot* Free[kSizes] = {};
  std::vector<void*> Blocks;
  size_t BlockBytes = 0;
  size_t Live = 0;

  void Refill(size_t Index) {
    const size_t size = (Index + 1) * kGrain;
    const size_t count = std::max<size_t>(8, kBlockBytes / size);
    // Room first, doubling, so that nothing can fail once the block is made.
    if (Blocks.size() == Blocks.capacity()) Blocks.reserve(std::max<size_t>(64, 2 * Blocks.size()));
    char* block = static_cast<char*>(::operator new(size * count));
    Blocks.push_back(block);
    BlockBytes += size * count;
    // Handed out in address order.
    for (size_t i = count; i-- > 0;) {
      auto* slot = reinterpret_cast<TFreeSlot*>(block + i * size);
      slot->Next = Free[Index];
      Free[Index] = slot;
    }
  }

  // Every node is freed: the blocks go back, but for the last few hundred
  // kilobytes' worth, which the next parse would ask for again at once.
  void ReleaseWhenLarge() {
    if (BlockBytes <= kKeptBytes) return;
    for (void* block : Blocks) ::operator delete(block);
    Blocks.clear();
    BlockBytes = 0;
    std::fill(std::begin(Free), std::end(Free), nullptr);
  }
};

// Made once per thread and never destroyed: a node that a static object holds
// may be freed after thread-local objects are gone.
TPool& ThreadPool() {
  thread_local TPool* pool = new TPool;
  return *pool;
}

void* Allocate(size_t Size) {
  if (Size == 0 || Size > kLargest) return ::operator new(Size);
  const size_t index = (Size - 1) / kGrain;
  TPool& pool = ThreadPool();
  if (pool.Free[index] == nullptr) pool.Refill(index);
  TFreeSlot* slot = pool.Free[index];
  pool.Free[index] = slot->Next;
  ++pool.Live;
  return slot;
}

void Free(void* P, size_t Size) noexcept {
  if (P == nullptr) return;
  if (Size == 0 || Size > kLargest) {
    ::operator delete(P);
    return;
  }
  const size_t index = (Size - 1) / kGrain;
  TPool& pool = ThreadPool();
  auto* slot = static_cast<TFreeSlot*>(P);
  slot->Next = pool.Free[index];
  pool.Free[index] = slot;
  if (pool.Live > 0 && --pool.Live == 0) pool.ReleaseWhenLarge();
}

}  // namespace nodepool

#else

namespace nodepool {
void* Allocate(size_t Size) { return ::operator new(Size); }
void Free(void* P, size_t /*Size*/) noexcept { ::operator delete(P); }
}  // namespace nodepool

#endif

void* TLz_Node::operator new(size_t Size) { return nodepool::Allocate(Size); }
void TLz_Node::operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
void* TCustomPP::operator new(size_t Size) { return nodepool::Allocate(Size); }
void TCustomPP::operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
