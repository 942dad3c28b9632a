/*
 * Splits text such as an identifier into dictionary words, using a word list read from a file.
 * LoadDictionary reads the file into Dictionary line by line and fills PrefixIndex with the
 * position of the first word for each two-letter lower-case start. SplitWords loads the dictionary
 * on first use. At each position it asks GetPrefixRange for the group of candidate words and picks
 * the longest match by CompareWord. It appends every piece to ResultList and counts the pieces
 * that are dictionary words.
 */
#include "core/wordbuilder.h"

#include <string>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fileutil.h"

namespace wordbuilder_cpp {

bool IsLowerAsciiLetter(WideChar c) { return c >= u'a' && c <= u'z'; }

}  // namespace wordbuilder_cpp

TLzWordBuilder::TLzWordBuilder() { ClearPrefixIndex(); }

void TLzWordBuilder::ClearPrefixIndex() {
  for (auto& row : PrefixIndex) {
    for (int& entry : row) entry = -1;
  }
}

void TLzWordBuilder::LoadDictionary() {
  using wordbuilder_cpp::IsLowerAsciiLetter;
  // A missing file or unset path returns quietly and leaves Dictionary, ResultList and PrefixIndex
  // unchanged, so a later SplitWords simply tries the load again.
  if (DictionaryFile.empty() || !FileExists(DictionaryFile)) return;
  std::string bytes;
  if (!ReadFileBytes(DictionaryFile, bytes)) {
    throw ETessaroError(u"Cannot read the dictionary file \"" + DictionaryFile + u"\"");
  }
  const WideString text = DecodeAnsiText(bytes);
  Dictionary.clear();
  ResultList.clear();
  // A reload must not keep positions of the previous word list.
  ClearPrefixIndex();

  size_t pos = 0;
  const size_t n = text.size();
  while (pos < n) {
    size_t end = pos;
    while (end < n && text[end] != u'\r' && text[end] != u'\n') ++end;
    WideStringView line(text.data() + pos, end - pos);
    // CR, LF and CR LF each end one line.
    if (end < n && text[end] == u'\r') {
      ++end;
      if (end < n && text[end] == u'\n') ++end;
    } else if (end < n) {
      ++end;
    }
    pos = end;
    if (line.empty() || line.starts_with(u"--")) continue;
    Dictionary.emplace_back(line);
    // Only lines whose first two code units are a..z get an index cell; other lines stay in
    // Dictionary, but SplitWords cannot reach them. The first word of a pair keeps the cell:
    // custom at 0 and customer at 1 both leave cell c,u at 0.
    if (line.size() >= 2 && IsLowerAsciiLetter(line[0]) && IsLowerAsciiLetter(line[1])) {
      int& slot = PrefixIndex[line[0] - u'a'][line[1] - u'a'];
      if (slot == -1) slot = static_cast<int>(Dictionary.size()) - 1;
    }
  }
}

bool TLzWordBuilder::GetPrefixRange(WideChar C1, WideChar C2, int& First, int& Last) const {
  using wordbuilder_cpp::IsLowerAsciiLetter;
  if (!IsLowerAsciiLetter(C1) || !IsLowerAsciiLetter(C2)) return false;
  const int row = C1 - u'a';
  const int col = C2 - u'a';
  if (PrefixIndex[row][col] == -1) return false;
  First = PrefixIndex[row][col];
  Last = static_cast<int>(Dictionary.size()) - 1;
  // The group ends before the next group that has a first word.
  for (int cell = row * 26 + col + 1; cell < 26 * 26; ++cell) {
    const int entry = PrefixIndex[cell / 26][cell % 26];
    if (entry != -1) {
      Last = entry - 1;
      break;
    }
  }
  return true;
}

int TLzWordBuilder::CompareWord(WideStringView Word, WideStringView Text) {
  if (Word.empty()) return -1;
  const size_t common = Word.size() < Text.size() ? Word.size() : Text.size();
  for (size_t i = 0; i < common; ++i) {
    if (Word[i] != Text[i]) return Word[i] > Text[i] ? 2 : -1;
  }
  if (Word.size() == Text.size()) return 0;
  return Word.size() < Text.size() ? 1 : 2;
}

int TLzWordBuilder::SplitWords(WideStringView Text) {
  if (Dictionary.empty()) {
    LoadDictionary();
    if (Dictionary.empty()) return 0;
  }
  // Left to right: at each position take the longest dictionary word that
  // starts there, or else a single character. A loop, not recursion, so that
  // long identifiers cost no stack.
  int count = 0;
  size_t pos = 0;
  while (pos < Text.size()) {
    const WideStringView rest = Text.substr(pos);
    int best = -1;
    int first = 0;
    int last = -1;
    if (rest.size() >= 2 && GetPrefixRange(rest[0], rest[1], first, last)) {
      const int limit = last < static_cast<int>(Dictionary.size()) ? last
                                                                   : static_cast<int>(Dictionary.size()) - 1;
      for (int i = first; i <= limit; ++i) {
        // The scan stops at the first word that sorts after the rest, so each group must be in
        // ascending order. A prefix match is remembered while the loop looks for a longer one.
        // Example: for customername, custom gives 1 and then customer gives 1, so customer is
        // taken at pos 8. There name gives 0.
        const int cmp = CompareWord(Dictionary[i], rest);
        if (cmp == 0) {
          best = i;
          break;
        }
        if (cmp == 1) {
          best = i;  // a longer word may follow
        } else if (cmp == 2) {
          break;
        }
      }
    }
    if (best == -1) {
      ResultList.emplace_back(rest.substr(0, 1));
      ++pos;
    } else {
      ResultList.push_back(Dictionary[best]);
      pos += Dictionary[best].size();
      ++count;
    }
  }
  return count;
}
