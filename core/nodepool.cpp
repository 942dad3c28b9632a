// Allocation of parse nodes, statements and printers from free lists, one per size in
// steps of 16 bytes, refilled a block at a time: a parse makes and frees
// hundreds of thousands of nodes, and the general allocator's cost per node
// was a fifth of the parse. Blocks are cut from 2 MB chunks advised for huge
// pages (core/chunksource.h). A thread's chunks go back to the chunk source
// when its last node is freed and they hold more than a few hundred
// kilobytes, so a large request does not keep its peak for the life of the
// process (the source keeps some for the next run). Builds
// with the address sanitizer use the general allocator, so that it still
// sees every node's lifetime.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "core/basepp.h"
#include "core/chunksource.h"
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
constexpr size_t kBlockBytes = 16384;  // a block's size and alignment
constexpr size_t kHeaderBytes = 64;    // a block starts with its owner
// Blocks are cut from chunks of this many.
constexpr size_t kChunkBlocks = chunksource::kChunkBytes / kBlockBytes;
constexpr size_t kKeptBytes = chunksource::kChunkBytes;  // kept while nothing is live
constexpr size_t kSizes = kLargest / kGrain;

struct TFreeSlot {
  TFreeSlot* Next;
};

struct TPool;

// The start of every block: the pool whose thread made it.
struct TBlockHeader {
  TPool* Owner;
};

TBlockHeader* BlockOf(void* P) {
  return reinterpret_cast<TBlockHeader*>(reinterpret_cast<uintptr_t>(P) & ~(kBlockBytes - 1));
}

struct TPool {
  TFreeSlot* Free[kSizes] = {};
  std::vector<void*> Chunks;
  char* NextBlock = nullptr;  // the blocks not yet used of the last chunk
  char* ChunkEnd = nullptr;
  size_t BlockBytes = 0;
  // Slots of this pool's blocks handed out and not yet back in its lists.
  size_t Live = 0;
  // Slots of this pool's blocks that other threads freed: taken back into the
  // lists at the next refill. A pool gives its blocks back only when all its
  // slots are back, so a node freed on another thread never leaves a block
  // in use behind.
  std::mutex InboxLock;
  TFreeSlot* Inbox[kSizes] = {};
  std::atomic<size_t> InboxCount{0};

  void GiveBack(TFreeSlot* Slot, size_t Index) {
    std::lock_guard<std::mutex> lock(InboxLock);
    Slot->Next = Inbox[Index];
    Inbox[Index] = Slot;
    InboxCount.fetch_add(1, std::memory_order_release);
  }

  void TakeInbox() {
    std::lock_guard<std::mutex> lock(InboxLock);
    for (size_t i = 0; i < kSizes; ++i) {
      while (TFreeSlot* slot = Inbox[i]) {
        Inbox[i] = slot->Next;
        slot->Next = Free[i];
        Free[i] = slot;
      }
    }
    Live -= InboxCount.exchange(0, std::memory_order_relaxed);
  }

  void Refill(size_t Index) {
    if (InboxCount.load(std::memory_order_acquire) != 0) {
      TakeInbox();
      if (Free[Index] != nullptr) return;
    }
    const size_t size = (Index + 1) * kGrain;
    const size_t count = (kBlockBytes - kHeaderBytes) / size;
    if (NextBlock == ChunkEnd) {
      // Room first, doubling, so that nothing can fail once the chunk is made.
      if (Chunks.size() == Chunks.capacity()) Chunks.reserve(std::max<size_t>(16, 2 * Chunks.size()));
      constexpr size_t chunkBytes = kChunkBlocks * kBlockBytes;
      NextBlock = static_cast<char*>(chunksource::Take());
      ChunkEnd = NextBlock + chunkBytes;
      Chunks.push_back(NextBlock);
      BlockBytes += chunkBytes;
    }
    char* block = NextBlock;
    NextBlock += kBlockBytes;
    reinterpret_cast<TBlockHeader*>(block)->Owner = this;
    // Handed out in address order.
    for (size_t i = count; i-- > 0;) {
      auto* slot = reinterpret_cast<TFreeSlot*>(block + kHeaderBytes + i * size);
      slot->Next = Free[Index];
      Free[Index] = slot;
    }
  }

  // Every slot is back: the blocks go back too when they are more than a few
  // hundred kilobytes, which the next parse would ask for again at once.
  void ReleaseWhenLarge() {
    if (BlockBytes <= kKeptBytes) return;
    for (void* chunk : Chunks) chunksource::Give(chunk);
    Chunks.clear();
    NextBlock = ChunkEnd = nullptr;
    BlockBytes = 0;
    std::fill(std::begin(Free), std::end(Free), nullptr);
  }
};

// Made once per thread and never destroyed: a node that a static object holds
// may be freed after thread-local objects are gone. A plain thread-local
// pointer (no guarded initialiser), since every allocation and free reads it.
constinit thread_local TPool* tPool = nullptr;

[[gnu::noinline]] TPool& NewThreadPool() {
  tPool = new TPool;
  return *tPool;
}

inline TPool& ThreadPool() {
  TPool* pool = tPool;
  return pool != nullptr ? *pool : NewThreadPool();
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
  TPool* owner = BlockOf(P)->Owner;
  if (owner != &pool) {
    // Made on another thread: back to the pool that owns its block.
    owner->GiveBack(slot, index);
    return;
  }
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
void* TLzNodeLayout::operator new(size_t Size) { return nodepool::Allocate(Size); }
void TLzNodeLayout::operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
void* TLzNodeSide::operator new(size_t Size) { return nodepool::Allocate(Size); }
void TLzNodeSide::operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
void* TCustomPP::operator new(size_t Size) { return nodepool::Allocate(Size); }
void TCustomPP::operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
