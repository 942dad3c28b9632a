// The text of a source token.
//
// A scanned token's text is a span of the scanned input: the token list that
// owns the token keeps that input alive (TSourceTokenList::KeepText), so a
// token costs no copy of its text. A token whose text is set or changed later,
// or that is read as a WideString, gets a copy of its own. Reads go through
// View(); the conversions let the text stand where a WideString or a view is
// expected.
#pragma once

#include <cstdint>
#include <compare>
#include <string>

#include "platform/wstr.h"

class TTokenText {
 public:
  TTokenText() = default;
  TTokenText(const TTokenText& Other) { Assign(Other.View()); }
  // A move hands the text over as it is (a span stays a span) and leaves the
  // source empty; a target with an own copy takes the text into it.
  TTokenText(TTokenText&& Other) noexcept { Take(Other); }
  TTokenText(WideStringView Text) { Assign(Text); }
  explicit TTokenText(const WideString& Text) { Assign(WideStringView(Text)); }
  TTokenText(const WideChar* Text) { Assign(WideStringView(Text)); }
  ~TTokenText() { Release(); }

  TTokenText& operator=(const TTokenText& Other) {
    if (this != &Other) Assign(Other.View());
    return *this;
  }
  TTokenText& operator=(TTokenText&& Other) {
    if (this == &Other) return *this;
    if (Owned_) {
      // Into the own copy in place, as every change of it.
      Own_->assign(Other.View());
      Other.clear();
    } else {
      Take(Other);
    }
    return *this;
  }
  TTokenText& operator=(WideStringView Text) {
    Assign(Text);
    return *this;
  }
  TTokenText& operator=(const WideString& Text) {
    Assign(WideStringView(Text));
    return *this;
  }
  TTokenText& operator=(WideString&& Text);
  TTokenText& operator=(const WideChar* Text) {
    Assign(WideStringView(Text));
    return *this;
  }

  // Points the text at Count units of a buffer that outlives the token.
  void SetSpan(const WideChar* Data, size_t Count) {
    if (Owned_) Release();
    Span_ = Data;
    Size_ = static_cast<uint32_t>(Count);
  }
  // The units and length of a text that is not an own copy.
  const WideChar* SpanData() const { return Span_; }
  uint32_t SpanSize() const { return Size_; }
  // A span of a buffer the token does not own (as opposed to an own copy).
  bool IsSpan() const { return !Owned_ && Size_ > 0; }
  // The text is a copy of the token's own (freed with the token, or kept by
  // the open run arena the token lies in until that goes).
  bool HasOwnCopy() const { return Owned_ != kSpan; }
  // An own copy that the token's destructor must free: one kept by a run
  // arena goes with the arena instead.
  bool HasHeapCopy() const { return Owned_ == kHeap; }
  // Makes the text the token's own copy (before the buffer it spans goes).
  void MakeOwn() const {
    if (!Owned_) Materialize();
  }

  WideStringView View() const { return Owned_ ? WideStringView(*Own_) : WideStringView(Span_, Size_); }
  operator WideStringView() const { return View(); }
  // The text as a WideString: a span becomes the token's own copy first.
  const WideString& Str() const {
    if (!Owned_) Materialize();
    return *Own_;
  }
  operator const WideString&() const { return Str(); }

  size_t size() const { return Owned_ ? Own_->size() : Size_; }
  size_t length() const { return size(); }
  bool empty() const { return size() == 0; }
  const WideChar* data() const { return View().data(); }
  const WideChar* c_str() const { return Str().c_str(); }
  WideChar operator[](size_t I) const { return View()[I]; }
  WideChar front() const { return View().front(); }
  WideChar back() const { return View().back(); }
  WideStringView::const_iterator begin() const { return View().begin(); }
  WideStringView::const_iterator end() const { return View().end(); }
  WideString substr(size_t Pos, size_t Count = WideString::npos) const {
    return WideString(View().substr(Pos, Count));
  }
  size_t find(WideStringView Text, size_t Pos = 0) const { return View().find(Text, Pos); }
  size_t find(WideChar Ch, size_t Pos = 0) const { return View().find(Ch, Pos); }
  size_t find_first_of(WideStringView Set, size_t Pos = 0) const {
    return View().find_first_of(Set, Pos);
  }
  size_t find_first_of(WideChar Ch, size_t Pos = 0) const { return View().find_first_of(Ch, Pos); }
  bool starts_with(WideStringView Text) const { return View().starts_with(Text); }
  bool starts_with(WideChar Ch) const { return View().starts_with(Ch); }
  bool ends_with(WideStringView Text) const { return View().ends_with(Text); }
  int compare(WideStringView Text) const { return View().compare(Text); }

  // Changes: the text becomes the token's own copy (a span that is extended by
  // the text right after it in the same buffer stays a span).
  // An own copy is emptied in place: a reference taken from Str() stays valid.
  void clear() {
    if (Owned_)
      Own_->clear();
    else
      SetSpan(nullptr, 0);
  }
  void assign(WideStringView Text) { Assign(Text); }
  void assign(size_t Count, WideChar Ch) { Assign(WideString(Count, Ch)); }
  TTokenText& append(WideStringView Text);
  TTokenText& operator+=(WideStringView Text) { return append(Text); }
  TTokenText& operator+=(const TTokenText& Text) { return append(Text.View()); }
  TTokenText& operator+=(const WideString& Text) { return append(WideStringView(Text)); }
  TTokenText& operator+=(const WideChar* Text) { return append(WideStringView(Text)); }
  TTokenText& operator+=(WideChar Ch) { return append(WideStringView(&Ch, 1)); }
  void push_back(WideChar Ch) { append(WideStringView(&Ch, 1)); }
  // The own copy, for changes the members above do not offer.
  WideString& Mutable() {
    if (!Owned_) Materialize();
    return *Own_;
  }

  static constexpr size_t npos = WideString::npos;

  friend bool operator==(const TTokenText& A, const TTokenText& B) { return A.View() == B.View(); }
  friend bool operator==(const TTokenText& A, WideStringView B) { return A.View() == B; }
  friend bool operator==(const TTokenText& A, const WideString& B) { return A.View() == WideStringView(B); }
  friend bool operator==(const TTokenText& A, const WideChar* B) { return A.View() == WideStringView(B); }
  friend std::strong_ordering operator<=>(const TTokenText& A, const TTokenText& B) {
    return A.View() <=> B.View();
  }
  friend std::strong_ordering operator<=>(const TTokenText& A, WideStringView B) {
    return A.View() <=> B;
  }
  friend WideString operator+(const TTokenText& A, const TTokenText& B) { return Join(A.View(), B.View()); }
  friend WideString operator+(const TTokenText& A, WideStringView B) { return Join(A.View(), B); }
  friend WideString operator+(const TTokenText& A, const WideString& B) { return Join(A.View(), B); }
  friend WideString operator+(const TTokenText& A, const WideChar* B) { return Join(A.View(), B); }
  friend WideString operator+(const TTokenText& A, WideChar B) { return Join(A.View(), WideStringView(&B, 1)); }
  friend WideString operator+(WideStringView A, const TTokenText& B) { return Join(A, B.View()); }
  friend WideString operator+(const WideString& A, const TTokenText& B) { return Join(A, B.View()); }
  friend WideString operator+(WideString&& A, const TTokenText& B) {
    A.append(B.View());
    return std::move(A);
  }
  friend WideString operator+(const WideChar* A, const TTokenText& B) { return Join(A, B.View()); }
  friend WideString operator+(WideChar A, const TTokenText& B) { return Join(WideStringView(&A, 1), B.View()); }

 private:
  static WideString Join(WideStringView A, WideStringView B) {
    WideString s;
    s.reserve(A.size() + B.size());
    s.append(A);
    s.append(B);
    return s;
  }
  void Assign(WideStringView Text);
  void Take(TTokenText& Other) noexcept {
    Span_ = Other.Span_;
    Size_ = Other.Size_;
    Owned_ = Other.Owned_;
    Other.Owned_ = kSpan;
    Other.Span_ = nullptr;
    Other.Size_ = 0;
    if (Owned_ != kSpan) TookOwnCopy(&Other);
  }
  // An own copy was handed over from the text at From: one kept by an arena
  // this text does not lie in becomes a copy of its own; a heap copy of a
  // text that lies in an open arena is kept by that arena.
  void TookOwnCopy(const TTokenText* From) noexcept;
  // Own_ was just made (a heap copy): a text lying in an open run arena hands
  // it to the arena, so that the token holding it needs no destructor. When
  // there is no room to list it, the arena's keepers visit all they keep,
  // and with Throws the failure is raised (the text stays as it is).
  void OwnedNow(bool Throws) const;
  void Materialize() const;
  void Release() {
    if (Owned_ == kHeap) delete Own_;
    Owned_ = kSpan;
    Span_ = nullptr;
    Size_ = 0;
  }

  // Kinds of text: a span, an own copy freed here, an own copy kept by the
  // run arena the text lies in (freed when the arena goes).
  static constexpr uint8_t kSpan = 0, kHeap = 1, kArena = 2;
  // A span (Owned_ kSpan: Span_, Size_) or an own copy (else: Own_).
  // Reading a span as a WideString makes the copy, hence mutable.
  union {
    mutable const WideChar* Span_ = nullptr;
    mutable WideString* Own_;
  };
  mutable uint32_t Size_ = 0;
  mutable uint8_t Owned_ = kSpan;
};
