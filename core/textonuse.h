// Text fields that cost little while they are empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/poolvector.h"
#include "platform/wstr.h"

// A text field that most objects leave empty (a client's override, a text a
// few grammar rules keep): it reads as a WideString and holds its text in a
// string of its own made at the first non-empty write, so an empty one costs
// one pointer.
class TLzTextOnUse {
 public:
  TLzTextOnUse() = default;
  TLzTextOnUse(const TLzTextOnUse&) = delete;
  const WideString& Get() const { return FText ? *FText : Empty(); }
  // The text to change in place (makes it).
  WideString& Mutable() {
    if (!FText) FText = std::make_unique<WideString>();
    return *FText;
  }
  operator const WideString&() const { return Get(); }  // NOLINT: reads as the field
  operator WideStringView() const { return Get(); }     // NOLINT
  bool empty() const { return !FText || FText->empty(); }
  WideString::const_iterator begin() const { return Get().begin(); }
  WideString::const_iterator end() const { return Get().end(); }
  size_t size() const { return FText ? FText->size() : 0; }
  void clear() {
    if (FText) FText->clear();
  }
  // Empties it and frees the string it held.
  void Release() { FText.reset(); }
  // Holds no string of its own (never written, or released).
  bool NeedsNoDestructor() const { return !FText; }
  TLzTextOnUse& operator=(const WideString& Value) {
    if (FText || !Value.empty()) Mutable() = Value;
    return *this;
  }
  TLzTextOnUse& operator=(WideString&& Value) {
    if (FText || !Value.empty()) Mutable() = std::move(Value);
    return *this;
  }
  TLzTextOnUse& operator=(const WideChar* Value) { return *this = WideString(Value); }
  TLzTextOnUse& operator=(const TLzTextOnUse& Other) { return *this = Other.Get(); }
  template <class A>
  TLzTextOnUse& operator+=(A&& Value) {
    Mutable() += std::forward<A>(Value);
    return *this;
  }
  friend bool operator==(const TLzTextOnUse& A, WideStringView B) {
    return WideStringView(A.Get()) == B;
  }

 private:
  static const WideString& Empty() {
    static const WideString empty;
    return empty;
  }
  std::unique_ptr<WideString> FText;
};

// A text field of a parse node (or of a record made next to one) that keeps
// its characters next to it: from the owner's run arena while that is open
// (core/runarena.h), else from the node pool. An owner abandoned with its
// arena thus leaves nothing behind for it, so the field does not keep the
// owner's class from stating that it needs no destructor. It reads as a
// WideString (a copy) or a view; an empty one holds no memory.
class TLzNearText {
 public:
  TLzNearText() = default;
  TLzNearText(const TLzNearText&) = delete;
  ~TLzNearText() { Release(); }

  WideStringView View() const { return WideStringView(FText, FSize); }
  operator WideString() const { return WideString(View()); }  // NOLINT: reads as the field
  operator WideStringView() const { return View(); }         // NOLINT
  bool empty() const { return FSize == 0; }
  size_t size() const { return FSize; }
  WideString Get() const { return WideString(View()); }
  void clear() noexcept { Release(); }

  TLzNearText& operator=(WideStringView Value) {
    WideChar* text = nullptr;
    if (!Value.empty()) {
      // Made before the old text goes: Value may be part of it.
      text = static_cast<WideChar*>(nodepool::AllocateNear(this, Value.size() * sizeof(WideChar)));
      std::copy(Value.begin(), Value.end(), text);
    }
    Release();
    FText = text;
    FSize = Value.size();
    return *this;
  }
  TLzNearText& operator=(const WideString& Value) { return *this = WideStringView(Value); }
  TLzNearText& operator=(const WideChar* Value) { return *this = WideStringView(Value); }
  TLzNearText& operator=(const TLzNearText& Other) { return *this = Other.View(); }
  friend bool operator==(const TLzNearText& A, WideStringView B) { return A.View() == B; }

  // Nothing to free when the owner lies in an open arena: the characters came
  // from there too (a text too long for one piece of an arena did not).
  bool NeedsNoDestructor() const { return FSize * sizeof(WideChar) <= nodepool::kArenaLargest; }

 private:
  void Release() noexcept {
    if (FText != nullptr) nodepool::Free(FText, FSize * sizeof(WideChar));
    FText = nullptr;
    FSize = 0;
  }
  WideChar* FText = nullptr;
  size_t FSize = 0;
};
