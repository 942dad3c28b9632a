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
//
// The same chunks also serve the run arenas (core/runarena.h): a chunk's
// first word tells which kind it is (a pool's blocks name their pool there,
// an arena's chunk nil, then its arena).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "core/basepp.h"
#include "core/chunksource.h"
#include "core/runarena.h"
#include "core/u_nodes.h"

namespace nodepool {
// The arena objects made on this thread come from (see TLzArenaScope).
constinit thread_local TLzRunArena* tArena = nullptr;
}  // namespace nodepool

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

// The start of an arena's chunk: no pool, then the arena.
struct TArenaChunkHeader {
  TPool* Owner;  // nil
  TLzRunArena* Arena;
};
constexpr size_t kArenaHeaderBytes = 64;

// The arena of memory from the pool or an arena (a pool's chunk answers nil).
inline TLzRunArena* ArenaOfPooled(const void* P) {
  const auto* head = static_cast<const TArenaChunkHeader*>(chunksource::ChunkOf(P));
  return head->Owner == nullptr ? head->Arena : nullptr;
}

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

void* PoolAllocate(size_t Size) {
  if (Size == 0 || Size > kLargest) return ::operator new(Size);
  const size_t index = (Size - 1) / kGrain;
  TPool& pool = ThreadPool();
  if (pool.Free[index] == nullptr) pool.Refill(index);
  TFreeSlot* slot = pool.Free[index];
  pool.Free[index] = slot->Next;
  ++pool.Live;
  return slot;
}

// Pool memory back to its pool.
void FreeToPool(void* P, size_t Size) noexcept {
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

// Where P (of Size bytes, from any of the functions here) came from: the
// pool (nil, true), an arena (it, true) or the general allocator (nil, false).
inline bool Pooled(const void* P, size_t Size, TLzRunArena*& Arena) {
  Arena = nullptr;
  if (Size == 0) return false;
  if (Size > kLargest && (Size > TLzRunArena::kLargest || !chunksource::Holds(P))) return false;
  Arena = ArenaOfPooled(P);
  return true;
}

void PoolFree(void* P, size_t Size) noexcept {
  if (P == nullptr) return;
  TLzRunArena* arena;
  if (!Pooled(P, Size, arena)) {
    ::operator delete(P);
  } else if (arena == nullptr) {
    FreeToPool(P, Size);
  } else if (arena == tArena) {
    // Made again at once while the run goes on; else it goes with the chunks.
    arena->Recycle(P, Size);
  }
}

void PoolFreeObject(void* P, size_t Size) noexcept {
  if (P == nullptr) return;
  TLzRunArena* arena;
  if (!Pooled(P, Size, arena)) {
    ::operator delete(P);
  } else if (arena != nullptr) {
    if (arena == tArena) arena->Recycle(P, Size);
    arena->Release(1);
  } else {
    FreeToPool(P, Size);
  }
}

}  // namespace nodepool

// ---------------------------------------------------------------- run arenas

TLzRunArena* TLzRunArena::OpenArenaOf(const void* P) noexcept {
  if (!chunksource::Holds(P)) return nullptr;
  TLzRunArena* arena = nodepool::ArenaOfPooled(P);
  return arena != nullptr && arena->FOpen ? arena : nullptr;
}

void TLzRunArena::NewChunk() {
  // Room in the list first, so that nothing can fail once the chunk is made.
  FChunks.reserve(FChunks.size() + 1);
  char* chunk = static_cast<char*>(chunksource::Take());
  FChunks.push_back(chunk);
  ::new (chunk) nodepool::TArenaChunkHeader{nullptr, this};
  FNext = chunk + nodepool::kArenaHeaderBytes;
  FEnd = chunk + chunksource::kChunkBytes;
}

void* TLzRunArena::Allocate(size_t Size, bool Counted) {
  if (!FOpen || Size == 0 || Size > kLargest) return nullptr;
  // Sizes in steps of the arena's grain, which keeps every piece aligned for
  // a pointer (no object of a run asks for more).
  const size_t size = (Size + kGrain - 1) & ~(kGrain - 1);
  void* p;
  const size_t index = size / kGrain - 1;
  if (index < kFreeLists && FFree[index] != nullptr) {
    p = FFree[index];
    FFree[index] = *static_cast<void**>(p);
  } else {
    if (static_cast<size_t>(FEnd - FNext) < size) NewChunk();
    p = FNext;
    FNext += size;
  }
  if (Counted) ++FMade;
  return p;
}

void TLzRunArena::Recycle(void* P, size_t Size) noexcept {
  const size_t index = (Size + kGrain - 1) / kGrain - 1;
  if (!FOpen || index >= kFreeLists) return;
  *static_cast<void**>(P) = FFree[index];
  FFree[index] = P;
}

void TLzRunArena::Drop() noexcept {
  for (void* chunk : FChunks) chunksource::Give(chunk);
  Forget();
}

TLzRunArena* TLzAbandonBatch::ArenaOf(const void* P) noexcept {
  const void* chunk = chunksource::ChunkOf(P);
  if (chunk != FChunk) {
    FChunk = chunk;
    FChunkArena = TLzRunArena::OpenArenaOf(P);
  }
  return FChunkArena;
}


#else

// Without the pool (builds with the address sanitizer), an arena makes every
// piece with the general allocator and frees each one as soon as it is freed:
// the sanitizer sees every object's lifetime, the pieces of objects an owner
// abandoned are freed when the arena goes (a use after that is caught), and
// what an abandoned object held on the general heap shows as a leak.
#include <map>
#include <mutex>

namespace nodepool {
namespace {
struct TPiece {
  TLzRunArena* Arena;
  size_t Size;
};
std::mutex gPiecesLock;
// The pieces arenas made, by address (a lookup finds the piece an address
// lies in: what an object holds is made next to a field of it).
std::map<const void*, TPiece>& Pieces() {
  static auto* pieces = new std::map<const void*, TPiece>;
  return *pieces;
}
// The arena that made the piece P lies in (open or not), else nil.
TLzRunArena* ArenaOfPiece(const void* P) {
  std::lock_guard<std::mutex> lock(gPiecesLock);
  auto& pieces = Pieces();
  auto it = pieces.upper_bound(P);
  if (it == pieces.begin()) return nullptr;
  --it;
  const char* start = static_cast<const char*>(it->first);
  return static_cast<const char*>(P) < start + it->second.Size ? it->second.Arena : nullptr;
}
// Forgets P as a piece of an arena: the arena, or nil when it was none.
TLzRunArena* TakePiece(const void* P) {
  std::lock_guard<std::mutex> lock(gPiecesLock);
  auto it = Pieces().find(P);
  if (it == Pieces().end()) return nullptr;
  TLzRunArena* arena = it->second.Arena;
  Pieces().erase(it);
  return arena;
}
}  // namespace

void* PoolAllocate(size_t Size) { return ::operator new(Size); }

void PoolFree(void* P, size_t /*Size*/) noexcept {
  if (P == nullptr) return;
  TakePiece(P);
  ::operator delete(P);
}

void PoolFreeObject(void* P, size_t /*Size*/) noexcept {
  if (P == nullptr) return;
  TLzRunArena* arena = TakePiece(P);
  ::operator delete(P);
  if (arena != nullptr) arena->Release(1);
}

}  // namespace nodepool

TLzRunArena* TLzRunArena::OpenArenaOf(const void* P) noexcept {
  TLzRunArena* arena = nodepool::ArenaOfPiece(P);
  return arena != nullptr && arena->FOpen ? arena : nullptr;
}

void TLzRunArena::NewChunk() {}

void* TLzRunArena::Allocate(size_t Size, bool Counted) {
  if (!FOpen || Size == 0 || Size > kLargest) return nullptr;
  void* p = ::operator new(Size);
  try {
    std::lock_guard<std::mutex> lock(nodepool::gPiecesLock);
    // The arena lists the pieces it made (FChunks holds pieces here), so
    // that dropping it looks up its own pieces, not every arena's.
    if (FChunks.size() == FChunks.capacity()) FChunks.reserve(2 * FChunks.size() + 64);
    nodepool::Pieces().emplace(p, nodepool::TPiece{this, Size});
    FChunks.push_back(p);
  } catch (...) {
    ::operator delete(p);
    throw;
  }
  if (Counted) ++FMade;
  return p;
}

void TLzRunArena::Recycle(void* /*P*/, size_t /*Size*/) noexcept {}

void TLzRunArena::Drop() noexcept {
  {
    std::lock_guard<std::mutex> lock(nodepool::gPiecesLock);
    auto& pieces = nodepool::Pieces();
    // A piece freed during the run is no longer listed; its address may
    // since be another arena's piece, or this arena's again (listed twice
    // then, freed once).
    for (void* piece : FChunks) {
      auto it = pieces.find(piece);
      if (it == pieces.end() || it->second.Arena != this) continue;
      ::operator delete(piece);
      pieces.erase(it);
    }
  }
  Forget();
}

TLzRunArena* TLzAbandonBatch::ArenaOf(const void* P) noexcept { return TLzRunArena::OpenArenaOf(P); }

#endif

// ---------------------------------------------------------------- both kinds

namespace nodepool {

TTally* gTally = nullptr;

// Only a build for the count tells it: the test would cost on every piece.
#ifndef TESSARO_ALLOC_TALLY
#define TESSARO_ALLOC_TALLY 0
#endif
constexpr bool kTallies = TESSARO_ALLOC_TALLY != 0;

void* Allocate(size_t Size) {
  void* p = PoolAllocate(Size);
  if (kTallies && gTally != nullptr) gTally->Made(p, Size, TTally::Pool, nullptr);
  return p;
}

void Free(void* P, size_t Size) noexcept {
  if (kTallies && gTally != nullptr && P != nullptr) gTally->Freed(P);
  PoolFree(P, Size);
}

// Room counted as an object of the current run's arena, else from the pool;
// Kind is how the tally lists it.
static void* AllocateCounted(size_t Size, TTally::TKind Kind) {
  void* p = nullptr;
  if (TLzRunArena* arena = tArena) p = arena->Allocate(Size, true);
  if (p == nullptr) p = PoolAllocate(Size);
  if (kTallies && gTally != nullptr) gTally->Made(p, Size, Kind, nullptr);
  return p;
}

void* AllocateObject(size_t Size) { return AllocateCounted(Size, TTally::Object); }

void FreeObject(void* P, size_t Size) noexcept {
  if (kTallies && gTally != nullptr && P != nullptr) gTally->Freed(P);
  PoolFreeObject(P, Size);
}

void* AllocateTable(size_t Size) { return AllocateCounted(Size, TTally::Pool); }

void FreeTable(void* P, size_t Size) noexcept { FreeObject(P, Size); }

void* AllocateNear(const void* Owner, size_t Size) {
  void* p = nullptr;
  if (TLzRunArena* arena = TLzRunArena::OpenArenaOf(Owner)) {
    p = arena->Allocate(Size, false);
    if (p == nullptr) arena->NoteVisitAll();
  }
  if (p == nullptr) p = PoolAllocate(Size);
  if (kTallies && gTally != nullptr) gTally->Made(p, Size, TTally::Near, Owner);
  return p;
}

}  // namespace nodepool

namespace {
std::atomic<size_t> gOpenedArenas{0};
}

TLzRunArena* TLzRunArena::Open() {
  auto* arena = new TLzRunArena;
  gOpenedArenas.fetch_add(1, std::memory_order_relaxed);
  return arena;
}

size_t TLzRunArena::OpenedCount() { return gOpenedArenas.load(std::memory_order_relaxed); }

bool TLzRunArena::KeepText(WideString* Text) noexcept {
  try {
    std::lock_guard<std::mutex> lock(FTextsLock);
    FTexts.push_back(Text);
    return true;
  } catch (...) {
    return false;
  }
}

void TLzRunArena::Forget() noexcept {
  for (WideString* text : FTexts) delete text;
  gOpenedArenas.fetch_sub(1, std::memory_order_relaxed);
  delete this;
}

void TLzRunArena::Release(int64_t Count) noexcept {
  if (FBalance.fetch_sub(Count, std::memory_order_acq_rel) == Count) Drop();
}

int64_t TLzRunArena::LiveObjects() const {
  const int64_t balance = FBalance.load(std::memory_order_acquire);
  return FOpen ? FMade - (kOpenBias - balance) : balance;
}

void TLzRunArena::Close() noexcept {
  if (!FOpen) return;
  FOpen = false;
  const int64_t delta = FMade - kOpenBias;
  if (FBalance.fetch_add(delta, std::memory_order_acq_rel) + delta == 0) Drop();
}

bool LzSameArena(const void* A, const void* B) noexcept {
  return TLzRunArena::OpenArenaOf(A) == TLzRunArena::OpenArenaOf(B);
}

TLzArenaScope::TLzArenaScope(TLzRunArena* Arena) : FSaved(nodepool::tArena) {
  if (Arena != nullptr && Arena->IsOpen()) nodepool::tArena = Arena;
}

TLzArenaScope::TLzArenaScope(TNoArena) : FSaved(nodepool::tArena) { nodepool::tArena = nullptr; }


TLzArenaScope::~TLzArenaScope() { nodepool::tArena = FSaved; }


void* TLz_Node::operator new(size_t Size) { return nodepool::AllocateObject(Size); }
void TLz_Node::operator delete(void* P, size_t Size) noexcept { nodepool::FreeObject(P, Size); }
void* TLzNodeLayout::operator new(size_t Size) { return nodepool::Allocate(Size); }
void TLzNodeLayout::operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
void* TLzNodeSide::operator new(size_t Size) { return nodepool::Allocate(Size); }
void TLzNodeSide::operator delete(void* P, size_t Size) noexcept { nodepool::Free(P, Size); }
void* TCustomPP::operator new(size_t Size) { return nodepool::AllocateObject(Size); }
void TCustomPP::operator delete(void* P, size_t Size) noexcept { nodepool::FreeObject(P, Size); }
