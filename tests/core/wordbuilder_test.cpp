/*
 * Tests the dictionary-driven identifier splitter. It covers loading a word list into Dictionary
 * with a two-letter PrefixIndex, finding the run of words that share a two-letter prefix,
 * comparing a dictionary word with the start of a text, and splitting a text into known words and
 * leftover characters collected in ResultList. SplitWords needs no prior LoadDictionary: it reads
 * DictionaryFile on demand, finds nothing while the file is missing, and tries the file again on
 * later calls. Temporary dictionaries are written under the system temp directory and removed
 * afterwards.
 */
#include "core/wordbuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "stacktestutil.h"

namespace wordbuilder_test {

// tests/data/wordbuilder.dic, by position: a 0, about 1, ad 2, bad 3, cust 4,
// customer 5, id 6, name 7, names 8, nap 9, orDer 10, zz 11, zzx 12, zzy 13.
WideString FixturePath() { return Utf8ToWide(std::string(TESSARO_TEST_DATA_DIR) + "/wordbuilder.dic"); }

// Joins the pieces with "|" in UTF-8 so that a whole split can be compared as one string;
// {"customer","name"} gives "customer|name", and an empty list gives "".
std::string Joined(const std::vector<WideString>& pieces) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += "|";
    out += WideToUtf8(pieces[i]);
  }
  return out;
}

}  // namespace wordbuilder_test

using wordbuilder_test::FixturePath;
using wordbuilder_test::Joined;

// Every PrefixIndex entry starts at -1, the mark for a two-letter prefix that begins no word.
TEST(WordBuilder, CreateIsEmpty) {
  TLzWordBuilder builder;
  EXPECT_TRUE(builder.DictionaryFile.empty());
  EXPECT_TRUE(builder.Dictionary.empty());
  EXPECT_TRUE(builder.ResultList.empty());
  for (const auto& row : builder.PrefixIndex) {
    for (int entry : row) EXPECT_EQ(entry, -1);
  }
}

TEST(WordBuilder, LoadSkipsEmptyAndCommentLines) {
  TLzWordBuilder builder;
  builder.DictionaryFile = FixturePath();
  builder.LoadDictionary();
  // The fixture's empty line and "--comment" line are skipped, leaving 14 words.
  ASSERT_EQ(builder.Dictionary.size(), 14u);
  EXPECT_EQ(builder.Dictionary[0], u"a");
  EXPECT_EQ(builder.Dictionary[7], u"name");  // "--comment" and the empty line take no position
  // PrefixIndex[first-'a'][second-'a'] holds the position of the first word starting with those
  // two letters: "ab" gives 1 ("about") and "na" gives 7 ("name"), while "aa" stays -1.
  EXPECT_EQ(builder.PrefixIndex['a' - 'a']['b' - 'a'], 1);
  EXPECT_EQ(builder.PrefixIndex['a' - 'a']['d' - 'a'], 2);
  EXPECT_EQ(builder.PrefixIndex['n' - 'a']['a' - 'a'], 7);
  EXPECT_EQ(builder.PrefixIndex['o' - 'a']['r' - 'a'], 10);
  EXPECT_EQ(builder.PrefixIndex['z' - 'a']['z' - 'a'], 11);
  EXPECT_EQ(builder.PrefixIndex['a' - 'a']['a' - 'a'], -1);
}

TEST(WordBuilder, PrefixRanges) {
  TLzWordBuilder builder;
  builder.DictionaryFile = FixturePath();
  builder.LoadDictionary();
  struct Case {
    char16_t c1, c2;
    bool found;
    int first, last;
  };
  // A range runs from the indexed word through the last word in a row that shares the same two
  // letters: "na" covers name, names and nap (7 to 9), and "zz" ends at the list's last word (13).
  // An upper-case letter or '_' falls outside the index, so found is false.
  const Case cases[] = {
      {u'a', u'b', true, 1, 1},   {u'a', u'd', true, 2, 2},  // "a" before the group does not count
      {u'b', u'a', true, 3, 3},   {u'c', u'u', true, 4, 5},   {u'n', u'a', true, 7, 9},
      {u'o', u'r', true, 10, 10}, {u'z', u'z', true, 11, 13},  // last group runs to the end
      {u'x', u'y', false, 0, 0},  {u'A', u'b', false, 0, 0},  {u'a', u'_', false, 0, 0},
  };
  for (const Case& c : cases) {
    int first = 0, last = 0;
    EXPECT_EQ(builder.GetPrefixRange(c.c1, c.c2, first, last), c.found) << char(c.c1) << char(c.c2);
    if (c.found) {
      EXPECT_EQ(first, c.first) << char(c.c1) << char(c.c2);
      EXPECT_EQ(last, c.last) << char(c.c1) << char(c.c2);
    }
  }
}

// The cases give 0 for equal strings, 1 when the word is a proper prefix of the text, 2 when the
// word is longer than the text or sorts after it ("b" against "abc", "a" against "A"), and -1 when
// it sorts before it (the empty word, "aa" against "ab", "A" against "a").
TEST(WordBuilder, CompareWord) {
  struct Case {
    const char16_t* word;
    const char16_t* text;
    int expected;
  };
  const Case cases[] = {
      {u"ab", u"ab", 0},  {u"ab", u"abc", 1}, {u"abc", u"ab", 2}, {u"b", u"abc", 2},
      {u"aa", u"ab", -1}, {u"", u"ab", -1},   {u"A", u"a", -1},   {u"a", u"A", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TLzWordBuilder::CompareWord(c.word, c.text), c.expected)
        << WideToUtf8(c.word) << " / " << WideToUtf8(c.text);
  }
}

TEST(WordBuilder, SplitWords) {
  struct Case {
    const char16_t* text;
    int count;
    const char* pieces;
  };
  // The count is the number of dictionary words matched; each unmatched character becomes a piece
  // of its own, and '_' is one such piece. In "namesake" and "abad" the piece "a" is not counted,
  // even though the dictionary lists "a".
  const Case cases[] = {
      {u"customername", 2, "customer|name"},
      {u"customerx", 1, "customer|x"},
      {u"xyz", 0, "x|y|z"},
      {u"namesake", 1, "names|a|k|e"},  // the longer prefix wins
      {u"cust_id", 2, "cust|_|id"},
      {u"ad", 1, "ad"},
      {u"abad", 1, "a|bad"},
      {u"zzy", 1, "zzy"},
      {u"zzyzzx", 2, "zzy|zzx"},
      {u"order", 0, "o|r|d|e|r"},  // "orDer" has an upper-case letter: never matches
      {u"q", 0, "q"},
      {u"", 0, ""},
  };
  // One builder serves every case, so ResultList is cleared before each split to check that case's
  // pieces alone.
  TLzWordBuilder builder;
  builder.DictionaryFile = FixturePath();
  for (const Case& c : cases) {
    builder.ResultList.clear();
    EXPECT_EQ(builder.SplitWords(c.text), c.count) << WideToUtf8(c.text);
    EXPECT_EQ(Joined(builder.ResultList), c.pieces) << WideToUtf8(c.text);
  }
}

// A long identifier splits in a loop, not a recursion per piece: the split
// at twice the length goes no deeper into the stack (a frame per piece
// would add thousands of frames; at hundreds of thousands of pieces it
// would exhaust the stack).
void SplitsALongIdentifier(int Repeats) {
  SCOPED_TRACE(Repeats);
  TLzWordBuilder builder;
  builder.DictionaryFile = FixturePath();
  WideString text;
  // Each "customername_" adds two words and three pieces (customer, name, _), so R repeats give 2R
  // words and 3R pieces; joining the pieces rebuilds the text.
  for (int i = 0; i < Repeats; ++i) text += u"customername_";
  EXPECT_EQ(builder.SplitWords(text), 2 * Repeats);
  EXPECT_EQ(builder.ResultList.size(), 3u * Repeats);
  WideString joined;
  for (const WideString& piece : builder.ResultList) joined += piece;
  EXPECT_EQ(joined, text);

  builder.ResultList.clear();
  // 5R unknown characters give no words and 5R single-character pieces.
  const WideString unknown(5 * Repeats, u'q');
  EXPECT_EQ(builder.SplitWords(unknown), 0);
  EXPECT_EQ(builder.ResultList.size(), unknown.size());
}

TEST(WordBuilder, LongIdentifierNeedsNoStack) {
  constexpr int kRepeats = 5000;
  // Doubling the length may add at most 8192 bytes of stack, so stack depth must not grow with the
  // number of pieces.
  const size_t once = stacktest::StackBytesUsed([] { SplitsALongIdentifier(kRepeats); });
  const size_t twice = stacktest::StackBytesUsed([] { SplitsALongIdentifier(2 * kRepeats); });
  EXPECT_LE(twice, once + 8192) << "stack bytes at " << kRepeats << " repeats: " << once << ", at twice: " << twice;
}

TEST(WordBuilder, MissingFileThenPresent) {
  namespace fs = std::filesystem;
  // The directory name includes the process id, and the file is removed first so that it starts
  // out missing.
  const fs::path dir = fs::temp_directory_path() / ("tessaro_wb_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path dic = dir / "later.dic";
  fs::remove(dic);

  TLzWordBuilder builder;
  builder.DictionaryFile = Utf8ToWide(dic.string());
  // Both calls made while the file is missing give nothing, and once the file exists the next call
  // loads it: a failed load is not final.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(builder.SplitWords(u"customername"), 0);
    EXPECT_TRUE(builder.ResultList.empty());
  }
  {
    std::ofstream out(dic, std::ios::binary);
    out << "customer\nname\n";
  }
  EXPECT_EQ(builder.SplitWords(u"customername"), 2);
  EXPECT_EQ(Joined(builder.ResultList), "customer|name");
  fs::remove_all(dir);
}

TEST(WordBuilder, NoFileNameSplitsNothing) {
  TLzWordBuilder builder;
  EXPECT_EQ(builder.SplitWords(u"customername"), 0);
  EXPECT_TRUE(builder.ResultList.empty());
}

TEST(WordBuilder, ReadsAnsiText) {
  namespace fs = std::filesystem;
  const fs::path dic = fs::temp_directory_path() / ("tessaro_wb_ansi_" + std::to_string(::getpid()) + ".dic");
  {
    std::ofstream out(dic, std::ios::binary);
    // The 0xE9 byte is read as Windows-1252 é, so the expected piece is its UTF-8 form C3 A9; both
    // CR LF and a closing lone CR end a line.
    out << "caf\xE9\r\nname\r";  // Windows-1252 e acute; a lone CR ends the last line
  }
  TLzWordBuilder builder;
  builder.DictionaryFile = Utf8ToWide(dic.string());
  EXPECT_EQ(builder.SplitWords(u"caf\u00e9name"), 2);
  EXPECT_EQ(Joined(builder.ResultList), "caf\xC3\xA9|name");
  fs::remove(dic);
}
