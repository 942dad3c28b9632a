// TWideStringList: a list of UTF-16 lines.
//
// Text joins the lines with CR LF (every line, the last one included, is followed by
// CR LF) and splits at CR, LF and CR LF. Files load by byte-order mark (UTF-16 LE/BE,
// UTF-8, else the default ANSI code page, or Windows-1252 for bytes not valid in it)
// and save as UTF-16 with a byte-order mark or in a code page without one. A sorted list keeps its lines in the order of
// CompareTextInvariant (or of code units when case-sensitive) and finds them by
// binary search.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"
#include "platform/fileutil.h"
#include "platform/wstr.h"

// What Add does with a line that a sorted list already holds.
enum TDuplicates { dupIgnore, dupAccept, dupError };

class TWideStringList {
 public:
  using const_iterator = std::vector<WideString>::const_iterator;

  int Count() const { return pending_ ? pendingCount_ : static_cast<int>(items_.size()); }
  // The line at index; an index outside 0..Count()-1 raises ETessaroError.
  const WideString& Strings(int index) const;
  const WideString& operator[](int index) const { return Strings(index); }
  // Replaces the line at index; raises ETessaroError on a sorted list.
  void SetStrings(int index, const WideString& text);
  void SetStrings(int index, WideString&& text);

  // Appends (or, when sorted, inserts in order) and returns the line's index. A sorted
  // list that already holds the line returns its index (dupIgnore), adds it again
  // (dupAccept) or raises ETessaroError (dupError).
  int Add(const WideString& text);
  // Inserts before index (0..Count()); raises ETessaroError on a sorted list.
  void Insert(int index, const WideString& text);
  void Delete(int index);
  void Clear() {
    items_.clear();
    DropJoined();
  }

  // Index of the first line equal to text (by the list's comparison), or -1.
  int IndexOf(WideStringView text) const;
  // On a sorted list a binary search: true when found; index is the line's position
  // or the position where it would be inserted. On an unsorted list a linear search
  // (index is Count() when not found).
  bool Find(WideStringView text, int& index) const;
  void Sort();

  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool value);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates value) { duplicates_ = value; }

  WideString GetText() const;
  void SetText(WideStringView text);
  // SetText taking the string: an unsorted list keeps it, with no copy, when
  // all its lines end with CR LF.
  void TakeText(WideString&& text);
  // The text of an unsorted list that was set or loaded as a whole and not
  // touched line by line since: what GetText answers, held as one string
  // (the lines are cut from it when first asked for); nil otherwise.
  const WideString* JoinedText() const { return pending_ ? &joined_ : nullptr; }
  // Takes the text out of a list that holds it as one string (JoinedText),
  // for its room to be filled again; the list is left empty. Empty when the
  // list held lines.
  WideString TakeJoined() {
    WideString text;
    if (pending_) text.swap(joined_);
    Clear();
    return text;
  }
  // A buffer of Room units is worth filling with a text of Needed units:
  // it has the room, and not more than four times what the text needs.
  static bool RoomFits(size_t Room, size_t Needed) { return Room >= Needed && Room <= 4 * Needed + 65536; }

  // Replaces the lines with the text of bytes, decoded by byte-order mark, else in
  // the ANSI code page or, not valid there, in Windows-1252 (DecodeTextByBom);
  // readIn (when given) receives the page the text was read in.
  void LoadFromBytes(std::string_view bytes, unsigned* readIn = nullptr);
  // Replaces the lines with the file's text. On failure the list is unchanged, the
  // result is false and error (when given) receives the reason. Only a regular file
  // of at most maxBytes bytes is read (ReadFileBytes). readIn as for LoadFromBytes.
  bool LoadFromFile(const WideString& path, WideString* error = nullptr,
                    int64_t maxBytes = kDefaultMaxReadBytes, unsigned* readIn = nullptr);
  // The text as bytes: UTF-16 (CP_UTF16LE or CP_UTF16BE) with its byte-order mark,
  // any other page (0 = default ANSI) without one; raises ETessaroError for an
  // unsupported page.
  std::string SaveToBytes(unsigned codePage = CP_UTF16LE) const;
  // Writes SaveToBytes(codePage) to the file; false (with error) on failure.
  bool SaveToFile(const WideString& path, unsigned codePage = CP_UTF16LE,
                  WideString* error = nullptr) const;

  const_iterator begin() const {
    Lines();
    return items_.begin();
  }
  const_iterator end() const {
    Lines();
    return items_.end();
  }

 private:
  int CompareStrings(WideStringView a, WideStringView b) const;
  void CheckIndex(int index, int limit) const;

  // Takes text as a whole (an unsorted list): kept joined, every line
  // followed by CR LF, until a line is asked for.
  void SetJoined(WideString text);
  // Cuts the joined text into the lines.
  void Lines() const {
    if (pending_) CutJoined();
  }
  void CutJoined() const;
  void DropJoined() {
    pending_ = false;
    pendingCount_ = 0;
    joined_ = WideString();
  }

  mutable std::vector<WideString> items_;
  // While pending_, the lines are joined_ (each followed by CR LF), pendingCount_ of them.
  mutable WideString joined_;
  mutable bool pending_ = false;
  mutable int pendingCount_ = 0;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = dupIgnore;
};
