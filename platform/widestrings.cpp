#include "platform/widestrings.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/fileutil.h"
#include "platform/textcompare.h"

namespace widestrings {

int CompareOrdinal(WideStringView a, WideStringView b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace widestrings

void TWideStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit)
    throw ETessaroError("List index out of bounds (" + std::to_string(index) + ")");
}

int TWideStringList::CompareStrings(WideStringView a, WideStringView b) const {
  return caseSensitive_ ? widestrings::CompareOrdinal(a, b) : CompareTextInvariant(a, b);
}

const WideString& TWideStringList::Strings(int index) const {
  Lines();
  CheckIndex(index, Count() - 1);
  return items_[static_cast<size_t>(index)];
}

void TWideStringList::SetStrings(int index, const WideString& text) {
  if (sorted_) throw ETessaroError("Operation not allowed on sorted list");
  Lines();
  CheckIndex(index, Count() - 1);
  items_[static_cast<size_t>(index)] = text;
}

void TWideStringList::SetStrings(int index, WideString&& text) {
  if (sorted_) throw ETessaroError("Operation not allowed on sorted list");
  Lines();
  CheckIndex(index, Count() - 1);
  items_[static_cast<size_t>(index)] = std::move(text);
}

int TWideStringList::Add(const WideString& text) {
  Lines();
  if (!sorted_) {
    items_.push_back(text);
    return Count() - 1;
  }
  int index = 0;
  if (Find(text, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw ETessaroError("String list does not allow duplicates");
  }
  items_.insert(items_.begin() + index, text);
  return index;
}

void TWideStringList::Insert(int index, const WideString& text) {
  if (sorted_) throw ETessaroError("Operation not allowed on sorted list");
  Lines();
  CheckIndex(index, Count());
  items_.insert(items_.begin() + index, text);
}

void TWideStringList::Delete(int index) {
  Lines();
  CheckIndex(index, Count() - 1);
  items_.erase(items_.begin() + index);
}

bool TWideStringList::Find(WideStringView text, int& index) const {
  Lines();
  if (!sorted_) {
    index = IndexOf(text);
    if (index >= 0) return true;
    index = Count();
    return false;
  }
  // First line not ordered before text.
  int lo = 0, hi = Count();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (CompareStrings(items_[static_cast<size_t>(mid)], text) < 0) lo = mid + 1;
    else hi = mid;
  }
  index = lo;
  return lo < Count() && CompareStrings(items_[static_cast<size_t>(lo)], text) == 0;
}

int TWideStringList::IndexOf(WideStringView text) const {
  Lines();
  if (sorted_) {
    int index = 0;
    return Find(text, index) ? index : -1;
  }
  for (size_t i = 0; i < items_.size(); ++i)
    if (CompareStrings(items_[i], text) == 0) return static_cast<int>(i);
  return -1;
}

void TWideStringList::Sort() {
  Lines();
  std::stable_sort(items_.begin(), items_.end(), [this](const WideString& a, const WideString& b) {
    return CompareStrings(a, b) < 0;
  });
}

void TWideStringList::SetSorted(bool value) {
  if (value && !sorted_) Sort();
  sorted_ = value;
}

void TWideStringList::SetCaseSensitive(bool value) {
  if (value == caseSensitive_) return;
  caseSensitive_ = value;
  if (sorted_) Sort();
}

WideString TWideStringList::GetText() const {
  if (pending_) return joined_;
  size_t size = 0;
  for (const auto& s : items_) size += s.size() + 2;
  WideString out;
  out.reserve(size);
  for (const auto& s : items_) {
    out += s;
    out += u"\r\n";
  }
  return out;
}

void TWideStringList::SetText(WideStringView text) {
  if (!sorted_) {
    SetJoined(WideString(text));
    return;
  }
  items_.clear();
  DropJoined();
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    size_t start = i;
    while (i < n && text[i] != u'\r' && text[i] != u'\n') ++i;
    Add(WideString(text.substr(start, i - start)));
    if (i < n && text[i] == u'\r') ++i;
    if (i < n && text[i] == u'\n') ++i;
  }
}

void TWideStringList::TakeText(WideString&& text) {
  if (sorted_) {
    SetText(text);
    return;
  }
  SetJoined(std::move(text));
}

// A line ends at CR LF, CR or LF; a last line without an end counts too. The
// joined form ends every line with CR LF, as GetText writes it: most text is
// so already and is kept as it came.
void TWideStringList::SetJoined(WideString text) {
  items_.clear();
  const size_t n = text.size();
  const WideChar* p = text.data();
  size_t lines = 0;
  // Copied into out from the first line end that is not CR LF on; until then
  // the text stands as it came.
  WideString out;
  bool copying = false;
  size_t from = 0;  // start of the line being walked
  for (size_t i = 0; i < n; ++i) {
    const WideChar c = p[i];
    if (c > u'\r' || (c != u'\r' && c != u'\n')) continue;
    ++lines;
    const bool crlf = c == u'\r' && i + 1 < n && p[i + 1] == u'\n';
    if (!crlf && !copying) {
      out.reserve(n + n / 16 + 2);
      out.append(p, i);
      copying = true;
    } else if (copying) {
      out.append(p + from, i - from);
    }
    if (copying) out += u"\r\n";
    if (crlf) ++i;
    from = i + 1;
  }
  if (from < n) {
    // A last line without its end.
    ++lines;
    if (!copying) {
      out.reserve(n + 2);
      out.append(p, from);
      copying = true;
    }
    out.append(p + from, n - from);
    out += u"\r\n";
  }
  joined_ = copying ? std::move(out) : std::move(text);
  pendingCount_ = static_cast<int>(lines);
  pending_ = true;
}

void TWideStringList::CutJoined() const {
  std::vector<WideString> lines;
  lines.reserve(static_cast<size_t>(pendingCount_));
  const size_t n = joined_.size();
  for (size_t start = 0; start < n;) {
    const size_t end = joined_.find(u"\r\n", start);
    lines.emplace_back(joined_, start, end - start);
    start = end + 2;
  }
  items_ = std::move(lines);
  pending_ = false;
  pendingCount_ = 0;
  joined_ = WideString();
}

void TWideStringList::LoadFromBytes(std::string_view bytes, unsigned* readIn) {
  // The text loaded before is written over when its room fits (a text never
  // has more units than bytes): a list loaded again and again then touches no
  // new memory, and no failure can leave it changed.
  WideString text;
  const bool reuse = pending_ && !sorted_ && RoomFits(joined_.capacity(), bytes.size());
  if (reuse) text.swap(joined_);
  try {
    DecodeTextByBomInto(bytes, readIn, text);
  } catch (...) {
    // (Only a text decoded elsewhere than in the room can fail: the room
    // still holds the list's text.)
    if (reuse) joined_.swap(text);
    throw;
  }
  if (sorted_) SetText(text);
  else SetJoined(std::move(text));
}

bool TWideStringList::LoadFromFile(const WideString& path, WideString* error, int64_t maxBytes,
                                   unsigned* readIn) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes, error, maxBytes)) return false;
  LoadFromBytes(bytes, readIn);
  return true;
}

std::string TWideStringList::SaveToBytes(unsigned codePage) const {
  std::string out(ByteOrderMark(codePage == CP_UTF16BE ? CP_UTF16BE
                                : codePage == CP_UTF16LE ? CP_UTF16LE
                                                         : 0));
  out += WideToAnsi(GetText(), codePage);
  return out;
}

bool TWideStringList::SaveToFile(const WideString& path, unsigned codePage, WideString* error) const {
  std::string bytes;
  try {
    bytes = SaveToBytes(codePage);
  } catch (const ETessaroError& e) {
    if (error != nullptr) *error = e.Message();
    return false;
  }
  return WriteFileBytes(path, bytes, error);
}
