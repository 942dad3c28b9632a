// The nodes a statement owns, in the order it kept them. A parse keeps a
// node for nearly every grammar symbol, and nearly all of them lie in the
// run's arena, not far from the statement: an entry is four bytes, the
// node's distance from the list (a field of the statement) in words, marked
// in the low bit, and only a node too far for that takes a full address in a
// second list, made when first needed. A nil entry is a node taken out.
//
// It reads as a list of owning pointers: an item has get(), -> and a test
// against nil; the list frees what it holds when it is cleared or goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <memory>
#include <vector>

#include "core/poolvector.h"
#include "core/u_nodes.h"

class TLzOwnedNodes {
 public:
  TLzOwnedNodes() = default;
  TLzOwnedNodes(const TLzOwnedNodes&) = delete;
  TLzOwnedNodes& operator=(const TLzOwnedNodes&) = delete;
  ~TLzOwnedNodes() {
    clear();
    FreeEntries();
  }

  // One item as it reads: the node (nil when taken out).
  class TItem {
   public:
    explicit TItem(TLz_Node* Node) : FNode(Node) {}
    TLz_Node* get() const { return FNode; }
    TLz_Node* operator->() const { return FNode; }
    TLz_Node& operator*() const { return *FNode; }
    explicit operator bool() const { return FNode != nullptr; }
    friend bool operator==(const TItem& A, std::nullptr_t) { return A.FNode == nullptr; }

   private:
    TLz_Node* FNode;
  };

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = TItem;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = TItem;
    const_iterator(const TLzOwnedNodes* List, size_t Index) : FList(List), FIndex(Index) {}
    TItem operator*() const { return (*FList)[FIndex]; }
    const_iterator& operator++() {
      ++FIndex;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++FIndex;
      return old;
    }
    friend bool operator==(const const_iterator& A, const const_iterator& B) { return A.FIndex == B.FIndex; }
    friend difference_type operator-(const const_iterator& A, const const_iterator& B) {
      return static_cast<difference_type>(A.FIndex) - static_cast<difference_type>(B.FIndex);
    }

   private:
    const TLzOwnedNodes* FList;
    size_t FIndex;
  };
  using iterator = const_iterator;

  size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, FSize}; }
  TItem operator[](size_t Index) const { return TItem(At(Index)); }
  TItem back() const { return TItem(At(FSize - 1)); }

  // Room for Count entries (a far node may still grow the second list).
  void reserve(size_t Count) {
    if (Count > FCapacity) Grow(Count);
  }
  // Takes Owned at the end; when the list cannot grow, Owned keeps the node.
  [[gnu::always_inline]] void push_back(std::unique_ptr<TLz_Node>& Owned) {
    const uint32_t entry = NearEntry(Owned.get());
    if (entry != 0 && FSize < FCapacity) [[likely]]
      FEntries[FSize++] = entry;
    else
      PushGrowing(Owned.get(), entry);
    (void)Owned.release();
  }
  // The node at Index handed over; its entry reads nil from then on.
  std::unique_ptr<TLz_Node> Take(size_t Index) {
    std::unique_ptr<TLz_Node> node(At(Index));
    FEntries[Index] = 0;
    return node;
  }
  // Forgets the node at Index without freeing it (its entry reads nil).
  void Forget(size_t Index) { FEntries[Index] = 0; }
  // Forgets every node without freeing it.
  void ForgetAll() {
    FSize = 0;
    if (FFar) FFar->clear();
  }
  // Frees every node still held, in the order kept, and empties the list.
  void clear() {
    for (size_t i = 0; i < FSize; ++i) delete Take(i).release();
    ForgetAll();
  }
  // A node too far for an entry was kept (in a second list on the heap).
  bool HasFarNodes() const { return FFar != nullptr; }
  // The entries' buffer goes with its arena (it is not too large to come from one).
  bool BufferInArena() const { return size_t{FCapacity} * sizeof(uint32_t) <= nodepool::kArenaLargest; }
  // Frees the buffers of the empty list, except one that lies where its
  // arena frees it (InArena: the list does).
  void ReleaseBuffers(bool InArena) {
    if (!InArena || size_t{FCapacity} * sizeof(uint32_t) > nodepool::kArenaLargest) FreeEntries();
    FFar.reset();
  }

 private:
  static_assert(alignof(TLz_Node) >= 8, "a distance in words");
  static_assert(alignof(uint32_t*) >= 8, "the list's address is word-aligned");
  // A parse keeps a few dozen nodes per statement: room for as many at once.
  static constexpr size_t kFirstRoom = 32;
  uintptr_t Base() const { return reinterpret_cast<uintptr_t>(this); }
  // Room for Count entries, the buffer made next to the list.
  void Grow(size_t Count) {
    if (Count > UINT32_MAX) throw std::length_error("owned nodes");
    auto* entries = static_cast<uint32_t*>(nodepool::AllocateNear(this, Count * sizeof(uint32_t)));
    if (FSize > 0) std::memcpy(entries, FEntries, FSize * sizeof(uint32_t));
    FreeEntries();
    FEntries = entries;
    FCapacity = static_cast<uint32_t>(Count);
  }
  void FreeEntries() noexcept {
    if (FEntries != nullptr) nodepool::Free(FEntries, size_t{FCapacity} * sizeof(uint32_t));
    FEntries = nullptr;
    FCapacity = 0;
  }
  // An append that grows the list or lists a far node (Entry 0: Node is far,
  // or nil).
  [[gnu::noinline]] void PushGrowing(TLz_Node* Node, uint32_t Entry) {
    if (FSize == FCapacity) Grow(FCapacity == 0 ? kFirstRoom : size_t{FCapacity} * 2);
    if (Entry == 0 && Node != nullptr) {
      if (!FFar) FFar = std::make_unique<std::vector<TLz_Node*>>();
      FFar->push_back(Node);
      Entry = static_cast<uint32_t>(FFar->size() << 1);
    }
    FEntries[FSize++] = Entry;
  }
  // A node's distance from the list in words, marked in the low bit, when it
  // fits in the entry; else 0.
  uint32_t NearEntry(const TLz_Node* Node) const {
    const auto distance = static_cast<intptr_t>(reinterpret_cast<uintptr_t>(Node) - Base()) / 8;
    const bool fits = static_cast<uintptr_t>(distance + (intptr_t{1} << 30)) < (uintptr_t{1} << 31);
    return Node != nullptr && fits ? (static_cast<uint32_t>(distance) << 1) | 1u : 0;
  }
  TLz_Node* At(size_t Index) const {
    const uint32_t entry = FEntries[Index];
    if ((entry & 1u) != 0) {
      const intptr_t distance = static_cast<int32_t>(entry) >> 1;
      return reinterpret_cast<TLz_Node*>(Base() + static_cast<uintptr_t>(distance * 8));
    }
    return entry == 0 ? nullptr : (*FFar)[(entry >> 1) - 1];
  }

  uint32_t* FEntries = nullptr;  // made next to the list (from its arena while that is open)
  uint32_t FSize = 0;
  uint32_t FCapacity = 0;
  std::unique_ptr<std::vector<TLz_Node*>> FFar;  // the far nodes, rarely any
};
