// Vectors whose buffers come from the node pool (core/nodepool.cpp): the lists
// of nodes and tokens a parse makes are many and small, and the general
// allocator's cost of making, growing and freeing them one by one was a
// large part of a parse. A vector that lies in an object of an open run arena
// (core/runarena.h) takes its buffer from that arena, so that it goes with
// the object; a buffer above the largest slot comes from the general
// allocator.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

class TLzRunArena;

namespace nodepool {
// The largest piece an arena hands out; larger ones come from the general
// allocator.
constexpr size_t kArenaLargest = 64 * 1024;
// Pool memory (the general allocator's above the largest slot).
void* Allocate(size_t Size);
// Frees memory from any function here: arena memory goes with its arena.
void Free(void* P, size_t Size) noexcept;
// An object counted by the arena current on the thread (core/runarena.h),
// else from the pool; FreeObject frees it.
void* AllocateObject(size_t Size);
void FreeObject(void* P, size_t Size) noexcept;
// Memory for what the object at Owner holds: from Owner's arena while that is
// open, else from the pool.
void* AllocateNear(const void* Owner, size_t Size);
// Memory for a table that holds no object (at most kArenaLargest bytes to
// come from an arena): counted by the arena current on the thread as an
// object is, so that the arena stays while the table does, else from the
// pool; FreeTable frees it.
void* AllocateTable(size_t Size);
void FreeTable(void* P, size_t Size) noexcept;

// A benchmark's count of the memory the functions above hand out (nil
// elsewhere): told of every piece made, with what it is and, for a piece made
// next to an object, the object's address, and of every piece freed. Only in
// a build configured with TESSARO_ALLOC_TALLY; any other tells it nothing.
struct TTally {
  enum TKind { Pool, Object, Near };
  virtual void Made(const void* P, size_t Size, TKind Kind, const void* Owner) = 0;
  virtual void Freed(const void* P) = 0;

 protected:
  ~TTally() = default;
};
extern TTally* gTally;
}  // namespace nodepool

// Both addresses lie in the same open run arena, or both in none.
bool LzSameArena(const void* A, const void* B) noexcept;

// The allocator has no state: it takes memory next to where the vector lies.
// Two vectors' buffers are interchangeable only when they lie in the same
// arena (or both outside any), so a move between them copies the items.
template <class T>
struct TLzPoolAllocator {
  using value_type = T;
  using is_always_equal = std::false_type;
  using propagate_on_container_move_assignment = std::false_type;
  using propagate_on_container_swap = std::true_type;
  TLzPoolAllocator() = default;
  template <class U>
  TLzPoolAllocator(const TLzPoolAllocator<U>&) noexcept {}  // NOLINT: rebinding
  T* allocate(size_t N) { return static_cast<T*>(nodepool::AllocateNear(this, N * sizeof(T))); }
  void deallocate(T* P, size_t N) noexcept { nodepool::Free(P, N * sizeof(T)); }
  friend bool operator==(const TLzPoolAllocator& A, const TLzPoolAllocator& B) {
    return LzSameArena(&A, &B);
  }
};

template <class T>
using TLzPoolVector = std::vector<T, TLzPoolAllocator<T>>;

// The buffer of V, made next to it, goes with its arena (it is not too large
// to come from one).
template <class V>
bool LzBufferInArena(const V& Vector) {
  return Vector.capacity() * sizeof(typename V::value_type) <= nodepool::kArenaLargest;
}
