// A text field that costs one pointer while it is empty.
#pragma once

#include <memory>
#include <utility>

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
