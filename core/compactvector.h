// The item vector of the many small lists of a parse (node lists, clause
// lists): two words in the list instead of three, and a list of one item
// keeps it in place, without a buffer. A buffer for more is made next to the
// vector, as TLzPoolVector's is (from its arena while that is open), and
// grows as std::vector's does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/poolvector.h"

template <class T>
class TLzCompactVector {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(void*),
                "items are copied as bytes and one fits in place of the buffer's address");

 public:
  using value_type = T;
  using size_type = size_t;
  using difference_type = ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<T*>;
  using const_reverse_iterator = std::reverse_iterator<const T*>;

  TLzCompactVector() noexcept : FOne() {}
  ~TLzCompactVector() { FreeBuffer(); }
  TLzCompactVector(const TLzCompactVector& Other) : FOne() { Assign(Other.begin(), Other.size()); }
  TLzCompactVector& operator=(const TLzCompactVector& Other) {
    if (this != &Other) {
      clear();
      Assign(Other.begin(), Other.size());
    }
    return *this;
  }
  // A move takes the buffer over when both vectors lie in the same arena (or
  // both in none), else copies the items: a buffer never leaves its arena.
  TLzCompactVector(TLzCompactVector&& Other) : FOne() { *this = std::move(Other); }
  TLzCompactVector& operator=(TLzCompactVector&& Other) {
    if (this == &Other) return *this;
    if (LzSameArena(this, &Other)) {
      TLzCompactVector gone;
      gone.swap(*this);
      swap(Other);
    } else {
      *this = Other;
      Other.clear();
    }
    return *this;
  }

  size_t size() const { return FSize; }
  bool empty() const { return FSize == 0; }
  // 1 while the item is kept in place.
  size_t capacity() const { return FCapacity; }
  T* data() { return InPlace() ? &FOne : FData; }
  const T* data() const { return InPlace() ? &FOne : FData; }

  T* begin() { return data(); }
  T* end() { return data() + FSize; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + FSize; }
  const T* cbegin() const { return data(); }
  const T* cend() const { return data() + FSize; }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  T& operator[](size_t Index) { return data()[Index]; }
  const T& operator[](size_t Index) const { return data()[Index]; }
  T& at(size_t Index) {
    if (Index >= FSize) throw std::out_of_range("TLzCompactVector::at");
    return data()[Index];
  }
  const T& at(size_t Index) const { return const_cast<TLzCompactVector*>(this)->at(Index); }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[FSize - 1]; }
  const T& back() const { return data()[FSize - 1]; }

  void push_back(T Item) {
    if (FSize == FCapacity) Grow(FSize + 1);
    data()[FSize++] = Item;
  }
  void pop_back() { --FSize; }
  T* insert(const T* Position, T Item) {
    const size_t index = static_cast<size_t>(Position - data());
    if (FSize == FCapacity) Grow(FSize + 1);
    T* items = data();
    std::memmove(items + index + 1, items + index, (FSize - index) * sizeof(T));
    items[index] = Item;
    ++FSize;
    return items + index;
  }
  T* erase(const T* Position) { return erase(Position, Position + 1); }
  T* erase(const T* First, const T* Last) {
    T* items = data();
    const size_t from = static_cast<size_t>(First - items);
    const size_t to = static_cast<size_t>(Last - items);
    std::memmove(items + from, items + to, (FSize - to) * sizeof(T));
    FSize -= static_cast<uint32_t>(to - from);
    return items + from;
  }
  // Keeps the buffer, as std::vector's clear does.
  void clear() { FSize = 0; }
  void reserve(size_t Count) {
    if (Count > FCapacity) Reallocate(Count);
  }
  void resize(size_t Count) {
    reserve(Count);
    for (size_t i = FSize; i < Count; ++i) data()[i] = T();
    FSize = static_cast<uint32_t>(Count);
  }
  void shrink_to_fit() {
    if (FCapacity > FSize && !InPlace()) Reallocate(FSize);
  }
  // Exchanges the buffers wherever the two lie (as std::vector's swap over
  // the pool allocator does): for a vector that frees its buffer soon after.
  void swap(TLzCompactVector& Other) noexcept {
    std::swap(FData, Other.FData);
    std::swap(FSize, Other.FSize);
    std::swap(FCapacity, Other.FCapacity);
  }

 private:
  bool InPlace() const { return FCapacity <= 1; }
  void Grow(size_t Count) { Reallocate(Count > 2 * size_t{FCapacity} ? Count : 2 * size_t{FCapacity}); }
  // Moves the items to a buffer of Count (at least FSize); 1 or less keeps
  // them in place.
  void Reallocate(size_t Count) {
    T* fresh = nullptr;
    if (Count > 1) {
      fresh = static_cast<T*>(nodepool::AllocateNear(this, Count * sizeof(T)));
      if (FSize > 0) std::memcpy(fresh, data(), FSize * sizeof(T));
    }
    const T one = FSize > 0 ? data()[0] : T();
    FreeBuffer();
    if (fresh != nullptr) {
      FData = fresh;
      FCapacity = static_cast<uint32_t>(Count);
    } else {
      FOne = one;
      FCapacity = 1;
    }
  }
  void FreeBuffer() noexcept {
    if (!InPlace()) nodepool::Free(FData, FCapacity * sizeof(T));
  }
  void Assign(const T* Items, size_t Count) {
    reserve(Count);
    if (Count > 0) std::memcpy(data(), Items, Count * sizeof(T));
    FSize = static_cast<uint32_t>(Count);
  }

  union {
    T* FData;  // the buffer, when FCapacity is 2 or more
    T FOne;    // the item kept in place
  };
  uint32_t FSize = 0;
  uint32_t FCapacity = 1;
};
