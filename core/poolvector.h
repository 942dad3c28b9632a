// Vectors whose buffers come from the node pool (core/nodepool.cpp): the lists
// of nodes and tokens a parse makes are many and small, and the general
// allocator's cost of making, growing and freeing them one by one was a
// large part of a parse. A buffer above the pool's largest slot comes from
// the general allocator.
#pragma once

#include <cstddef>
#include <vector>

namespace nodepool {
void* Allocate(size_t Size);
void Free(void* P, size_t Size) noexcept;
}  // namespace nodepool

template <class T>
struct TLzPoolAllocator {
  using value_type = T;
  TLzPoolAllocator() = default;
  template <class U>
  TLzPoolAllocator(const TLzPoolAllocator<U>&) noexcept {}  // NOLINT: rebinding
  T* allocate(size_t N) { return static_cast<T*>(nodepool::Allocate(N * sizeof(T))); }
  void deallocate(T* P, size_t N) noexcept { nodepool::Free(P, N * sizeof(T)); }
  friend bool operator==(const TLzPoolAllocator&, const TLzPoolAllocator&) { return true; }
};

template <class T>
using TLzPoolVector = std::vector<T, TLzPoolAllocator<T>>;
