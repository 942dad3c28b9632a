// Fields of a node class that few nodes of the class set.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "core/lzcomponent.h"
#include "core/poolvector.h"

// The fields of a class that most of its objects leave at their start values,
// kept in a record of type R made at the first write: an object that sets none
// of them pays one pointer for all of them. Reads of an object without the
// record answer the start values (those of a default-made R).
template <class R>
class TLzRareFields {
 public:
  TLzRareFields() = default;
  TLzRareFields(const TLzRareFields&) = delete;
  TLzRareFields& operator=(const TLzRareFields&) = delete;

  // The record for reading (the start values while none was made).
  const R& Get() const { return FRecord ? *FRecord : StartValues(); }
  // The record for writing, made on first use.
  R& Edit() {
    if (!FRecord) {
      // Next to the object (from its run's arena while that is open).
      void* memory = nodepool::AllocateNear(this, sizeof(R));
      try {
        FRecord.reset(new (memory) R());
      } catch (...) {
        nodepool::Free(memory, sizeof(R));
        throw;
      }
    }
    return *FRecord;
  }
  bool Made() const { return FRecord != nullptr; }
  // Writes Value into Field, unless no record was made and Value is the
  // field's start value (a start value written makes no record).
  template <class F, class V>
  void Set(F R::*Field, V&& Value) {
    if (!FRecord && StartValues().*Field == Value) return;
    Edit().*Field = std::forward<V>(Value);
  }
  // The record needs no destructor: none was made, its type needs none, or
  // the record says its fields hold nothing (R::NeedsNoDestructor, for a
  // record with fields that need a destructor only once they hold something).
  bool NeedsNoDestructor() const {
    if constexpr (requires(const R& Record) { Record.NeedsNoDestructor(); })
      return !Made() || FRecord->NeedsNoDestructor();
    else
      return std::is_trivially_destructible_v<R> || !Made();
  }
  // Frees the record (reads give the start values again).
  void Release() { FRecord.reset(); }

 private:
  static const R& StartValues() {
    static const R values{};
    return values;
  }
  struct TPoolDelete {
    void operator()(R* Record) const noexcept {
      Record->~R();
      nodepool::Free(Record, sizeof(R));
    }
  };
  std::unique_ptr<R, TPoolDelete> FRecord;
};

// In the body of a class whose rare fields are the record Record kept in its
// member RareFields: Rare() reads them, EditRare() writes them, and
// SetRare(&Record::Field, Value) writes one as TLzRareFields::Set does.
#define LZ_RARE_FIELD_ACCESS(Record)                                  \
  const Record& Rare() const { return RareFields.Get(); }             \
  Record& EditRare() { return RareFields.Edit(); }                    \
  template <class F, class V>                                         \
  void SetRare(F Record::*Field, V&& Value) {                         \
    RareFields.Set(Field, std::forward<V>(Value));                    \
  }

// A component child list that most owners never fill (T made as T(Owner,
// false)): it reads as present, and is made, with the owner as its owner, at
// its first use. Until then the field holds the owner, marked in the low bit.
template <class T, class Owner = TLzComponent>
class TLzChildListOnUse {
 public:
  explicit TLzChildListOnUse(Owner* AOwner) : FBits(reinterpret_cast<uintptr_t>(AOwner) | kUnmade) {}
  TLzChildListOnUse(const TLzChildListOnUse&) = delete;
  TLzChildListOnUse& operator=(const TLzChildListOnUse&) = delete;

  T* get() const {
    if (FBits & kUnmade)
      FBits = reinterpret_cast<uintptr_t>(new T(reinterpret_cast<Owner*>(FBits & ~kUnmade), false));
    return reinterpret_cast<T*>(FBits);
  }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }  // NOLINT: reads as the field
  // The list when it was made, else nil (makes nothing).
  T* IfMade() const { return (FBits & kUnmade) ? nullptr : reinterpret_cast<T*>(FBits); }

 private:
  static constexpr uintptr_t kUnmade = 1;
  mutable uintptr_t FBits;
};

// A list a node keeps (made by T::Create(false), holding its items without
// owning them) that most nodes never fill: it reads as present and is made at
// its first use.
template <class T>
class TLzListOnUse {
 public:
  T* get() const {
    if (!FList) FList.reset(T::Create(false));
    return FList.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // The list when it was made, else nil (makes nothing).
  T* IfMade() const { return FList.get(); }
  // Hands the list over (nil when none was made); a later use makes one anew.
  T* Release() { return FList.release(); }

 protected:
  mutable std::unique_ptr<T> FList;
};
