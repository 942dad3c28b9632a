// Memory of one driver run. The statements, parse nodes, clause-model
// objects, printers and tokens a run makes come from one arena: cut one after
// another from 2 MB chunks, never reused within the run, and given back
// together once every object of the run is gone. Owners of many objects (a
// statement's parse nodes, the driver's tokens) need not free those that hold
// nothing of their own: they abandon them, and the chunks go with the rest.
//
// Which objects count: the objects made with nodepool::AllocateObject while
// the arena is current on the thread (see TLzArenaScope). What they hold (side
// records, list buffers) is made next to them with nodepool::AllocateNear and
// goes with the chunks. An object that outlives the run (kept by a client, or
// taken by an object of another run) keeps the arena's chunks until it is
// freed too, so nothing a run made is ever released under a live object.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/poolvector.h"
#include "platform/wstr.h"

class TLzRunArena;
namespace nodepool {
// The arena objects made on this thread come from (see TLzArenaScope).
extern constinit thread_local TLzRunArena* tArena;
}  // namespace nodepool

class TLzRunArena {
 public:
  // Made open; freed by Close (directly, or once its last object is gone).
  static TLzRunArena* Open();
  // The run is over: no more objects are made here. The chunks go back as
  // soon as every object made here was freed or abandoned (now, when that is
  // already so). The arena must not be used by its opener after this.
  void Close() noexcept;

  bool IsOpen() const { return FOpen; }
  // Objects made here and neither freed nor abandoned (tests).
  int64_t LiveObjects() const;

  // Arenas opened and not yet given back (tests and benchmarks).
  static size_t OpenedCount();
  // The arena current on this thread, else nil.
  static TLzRunArena* Current() noexcept { return nodepool::tArena; }

  // The open arena that P (any address) lies in, else nil.
  static TLzRunArena* OpenArenaOf(const void* P) noexcept;
  // Count objects of this arena as gone without running their destructors:
  // their owner found they hold nothing that needs one. Only while open.
  void Abandon(int64_t Count) noexcept { Release(Count); }

  // Memory for an object (Counted) or for what one holds; nil when Size is
  // larger than an arena hands out.
  void* Allocate(size_t Size, bool Counted);
  // A counted object made here was freed.
  void Release(int64_t Count) noexcept;
  // Keepers of plain objects of this arena (see TLzComponent::Plain) visit
  // each of their objects on release instead of counting the plain ones:
  // something made next to an object was too large for the arena and came
  // from the general allocator (a long list or text), or a plain object
  // gained something without a keeper to tell.
  bool VisitsAll() const { return FVisitAll; }
  // Keeps Text (made with new) until the arena goes: the own text copies of
  // tokens that lie here, so that such a token needs no destructor. False,
  // with nothing kept, when there is no room to list it.
  bool KeepText(WideString* Text) noexcept;
  void NoteVisitAll() noexcept { FVisitAll = true; }
  // Memory made here and freed while the run goes on (on the thread the arena
  // is current on): handed out again for the next piece of its size.
  void Recycle(void* P, size_t Size) noexcept;

  static constexpr size_t kLargest = 64 * 1024;
  static_assert(kLargest == nodepool::kArenaLargest);

 private:
  TLzRunArena() = default;
  ~TLzRunArena() = default;
  void NewChunk();
  // Gives the memory back and frees the arena.
  void Drop() noexcept;
  void Forget() noexcept;

  // The balance starts this high while the arena is open, so that frees
  // before Close never bring it to zero; Close takes the bias off and adds
  // the objects made.
  static constexpr int64_t kOpenBias = int64_t{1} << 60;

  // The arena hands out pieces in steps of this many bytes: a run's objects
  // need no more alignment than a pointer's, and most of them are not a
  // multiple of 16 bytes long.
  static constexpr size_t kGrain = alignof(void*);
  // Pieces freed during the run, by size in steps of kGrain (up to 4 KB),
  // each holding the next.
  static constexpr size_t kFreeLists = 4096 / kGrain;
  // (The build without the node pool uses none of these three.)
  [[maybe_unused]] void* FFree[kFreeLists] = {};
  [[maybe_unused]] char* FNext = nullptr;
  [[maybe_unused]] char* FEnd = nullptr;
  std::vector<void*> FChunks;
  // The texts KeepText took (any thread may hand one over).
  std::mutex FTextsLock;
  std::vector<WideString*> FTexts;
  int64_t FMade = 0;  // counted objects made (by the opening thread)
  std::atomic<int64_t> FBalance{kOpenBias};
  bool FOpen = true;
  bool FVisitAll = false;
};

// Makes Arena the one that objects made on this thread come from, for the
// life of the scope; nil leaves the current one (a run inside another run
// makes its objects in the outer run's arena). Scopes nest.
class TLzArenaScope {
 public:
  // For a scope in which objects come from the pool, not from any arena
  // (what a driver keeps across runs, made while one runs).
  enum TNoArena { NoArena };
  explicit TLzArenaScope(TLzRunArena* Arena);
  explicit TLzArenaScope(TNoArena);
  ~TLzArenaScope();
  TLzArenaScope(const TLzArenaScope&) = delete;
  TLzArenaScope& operator=(const TLzArenaScope&) = delete;

 private:
  TLzRunArena* FSaved;
};

// Counts the objects one owner abandons, arena by arena (an owner's objects
// mostly share one), and hands the counts over at the end.
class TLzAbandonBatch {
 public:
  TLzAbandonBatch() = default;
  ~TLzAbandonBatch() { Flush(); }
  TLzAbandonBatch(const TLzAbandonBatch&) = delete;
  TLzAbandonBatch& operator=(const TLzAbandonBatch&) = delete;

  // The open arena P lies in, else nil (the last chunk looked up is kept).
  TLzRunArena* ArenaOf(const void* P) noexcept;
  // Count objects of Arena as abandoned.
  void Add(TLzRunArena* Arena, int64_t Count) noexcept {
    if (Arena != FArena) {
      Flush();
      FArena = Arena;
    }
    FCount += Count;
  }
  void Flush() noexcept {
    if (FArena != nullptr && FCount != 0) FArena->Abandon(FCount);
    FCount = 0;
  }

 private:
  TLzRunArena* FArena = nullptr;
  int64_t FCount = 0;
  // The last chunk looked up (unused without the node pool).
  [[maybe_unused]] const void* FChunk = nullptr;
  [[maybe_unused]] TLzRunArena* FChunkArena = nullptr;
};
