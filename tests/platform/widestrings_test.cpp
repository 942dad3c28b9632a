/*
 * Tests TWideStringList, a list of UTF-16 lines that splits text at CR, LF or CR LF and joins it
 * back with CR LF after every line. The cases cover parsing, joined whole-text loading, bounds
 * checks that throw ETessaroError, sorted lookup with duplicate rules, and byte-order-mark
 * decoding and encoding on load and save. File tests write into a ScratchDir, so each test gets
 * its own folder, which is removed when the test ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/errors.h"
#include "platform/fileutil.h"
#include "platform/widestrings.h"
#include "platform_test_util.h"

namespace widestrings_test {

// Copies the list through its iterators so that whole contents compare in one EXPECT_EQ, and gtest
// prints both sides on failure.
std::vector<WideString> Lines(const TWideStringList& list) { return {list.begin(), list.end()}; }

TEST(WideStrings, SetTextSplitsAtEveryLineBreak) {
  const struct {
    const char16_t* text;
    std::vector<WideString> lines;
  } cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a"}},
      {u"a\r\nb", {u"a", u"b"}},
      {u"a\rb\nc\r\nd", {u"a", u"b", u"c", u"d"}},
      {u"\r\n", {u""}},
      {u"a\r\n\r\n", {u"a", u""}},
      {u"a\n\rb", {u"a", u"", u"b"}},  // LF then CR are two breaks
      {u"a\r\r\nb", {u"a", u"", u"b"}},
      {u" x \t", {u" x \t"}},          // lines are not trimmed
  };
  // A final break adds no empty line, so "a\r\n" gives one line but "a\r\n\r\n" gives two. In
  // "a\r\r\nb" the lone CR ends "a", and the CR LF ends an empty line.
  for (const auto& c : cases) {
    TWideStringList list;
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << WideToUtf8(c.text);
  }
}

TEST(WideStrings, GetTextEndsEveryLineWithCrLf) {
  TWideStringList list;
  EXPECT_EQ(list.GetText(), u"");
  list.Add(u"select 1");
  list.Add(u"");
  list.Add(u"go");
  // The last line and empty lines also get CR LF, and because a final break adds no line, SetText
  // of this text gives the same three lines back.
  EXPECT_EQ(list.GetText(), u"select 1\r\n\r\ngo\r\n");
  TWideStringList again;
  again.SetText(list.GetText());
  EXPECT_EQ(Lines(again), Lines(list));
}

// Text set or loaded as a whole is kept joined until a line is asked for:
// its count, its text and the scanner's joined form answer as the lines do,
// before and after they are cut, and an edit ends the joined form.
TEST(WideStrings, WholeTextAnswersAsItsLines) {
  const struct {
    std::string bytes;  // as a file holds them
    std::vector<WideString> lines;
  } cases[] = {
      {"", {}},
      {"select 1", {u"select 1"}},
      {"a\r\nb\r\n", {u"a", u"b"}},
      {"a\nb\rc\r\nd", {u"a", u"b", u"c", u"d"}},
      {"a\n\rb\r\r\n", {u"a", u"", u"b", u""}},
      {"\xEF\xBB\xBFx\n\n", {u"x", u""}},                 // UTF-8 with its mark
      {std::string("\xFF\xFE" "a\0\n\0b\0", 8), {u"a", u"b"}},  // UTF-16 LE with its mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    TWideStringList expected;
    for (const WideString& line : c.lines) expected.Add(line);
    TWideStringList list;
    list.LoadFromBytes(c.bytes);
    EXPECT_EQ(list.Count(), static_cast<int>(c.lines.size()));
    ASSERT_NE(list.JoinedText(), nullptr);
    EXPECT_EQ(*list.JoinedText(), expected.GetText());
    EXPECT_EQ(list.GetText(), expected.GetText());
    // The copy is taken before any line is read, so it starts from the joined form; Add on it must
    // drop that form (nullptr), and its text then gains "z\r\n".
    TWideStringList copy = list;
    EXPECT_EQ(Lines(list), c.lines);
    EXPECT_EQ(list.Count(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(list.GetText(), expected.GetText());
    EXPECT_EQ(Lines(copy), c.lines);
    copy.Add(u"z");
    EXPECT_EQ(copy.JoinedText(), nullptr);
    EXPECT_EQ(copy.GetText(), expected.GetText() + u"z\r\n");
  }
}

TEST(WideStrings, EditingAndBounds) {
  TWideStringList list;
  EXPECT_EQ(list.Add(u"b"), 0);
  list.Insert(0, u"a");
  list.Insert(2, u"c");
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"a", u"b", u"c"}));
  list.SetStrings(1, u"B");
  EXPECT_EQ(list[1], u"B");
  EXPECT_EQ(list.IndexOf(u"b"), 1);  // case-insensitive by default
  EXPECT_EQ(list.IndexOf(u"x"), -1);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 2);
  // Reads and deletes accept only 0..Count-1; Insert also accepts Count, as Insert(2) on two lines
  // did above, but not Count+1.
  EXPECT_THROW(list.Strings(2), ETessaroError);
  EXPECT_THROW(list.Strings(-1), ETessaroError);
  EXPECT_THROW(list.Delete(5), ETessaroError);
  EXPECT_THROW(list.Insert(3, u"x"), ETessaroError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(WideStrings, SortedListFindsByBinarySearch) {
  TWideStringList list;
  list.SetSorted(true);
  for (const char16_t* w : {u"ROWS", u"row_number", u"ROW", u"RowNumber", u"@x", u"1a"}) list.Add(w);
  // Order follows CompareTextInvariant: '@' before digits, digits before letters, '_' before
  // letters, so row_number precedes RowNumber, and ROW precedes its longer forms.
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"@x", u"1a", u"ROW", u"row_number", u"RowNumber", u"ROWS"}));
  int index = -1;
  EXPECT_TRUE(list.Find(u"ROW_NUMBER", index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(list.Find(u"ROWO", index));
  // On a miss, index is the insertion point: "ROWO" passes "RowNumber" ('O' after 'N') but
  // precedes "ROWS", giving 5; "zzz" gives Count, 6.
  EXPECT_EQ(index, 5);  // where it would go
  EXPECT_FALSE(list.Find(u"zzz", index));
  EXPECT_EQ(index, 6);
  EXPECT_EQ(list.IndexOf(u"rows"), 5);
  // A duplicate is not added; Add returns the index of the entry already there.
  EXPECT_EQ(list.Add(u"rows"), 5);  // duplicates ignored by default
  EXPECT_EQ(list.Count(), 6);
  // Placing a line by position could break the order, so a sorted list refuses Insert and
  // SetStrings.
  EXPECT_THROW(list.Insert(0, u"x"), ETessaroError);
  EXPECT_THROW(list.SetStrings(0, u"x"), ETessaroError);
  list.SetDuplicates(dupError);
  // "Row" equals "ROW" without case, so dupError throws, while dupAccept stores it as a seventh
  // line.
  EXPECT_THROW(list.Add(u"Row"), ETessaroError);
  list.SetDuplicates(dupAccept);
  list.Add(u"Row");
  EXPECT_EQ(list.Count(), 7);
}

TEST(WideStrings, SortingAfterTheFactAndCaseSensitivity) {
  TWideStringList list;
  list.SetText(u"b\r\nA\r\na\r\n");
  list.SetSorted(true);
  // "A" and "a" compare equal, so the stable sort keeps their loaded order.
  EXPECT_EQ(Lines(list), (std::vector<WideString>{u"A", u"a", u"b"}));  // stable
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf(u"B"), -1);
  EXPECT_EQ(list.IndexOf(u"a"), 1);
  TWideStringList unsorted;
  unsorted.SetText(u"x\r\ny");
  int index = -1;
  // On an unsorted list Find matches without case and reports Count on a miss.
  EXPECT_TRUE(unsorted.Find(u"Y", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(unsorted.Find(u"z", index));
  EXPECT_EQ(index, 2);
}

TEST(WideStrings, LoadByByteOrderMark) {
  const unsigned saved = DefaultAnsiCodePage();
  // With the ANSI page set to UTF-8, unmarked valid UTF-8 is read as UTF-8, while the lone 0x80 of
  // the last case is not valid UTF-8 and is read as Windows-1252.
  ASSERT_TRUE(SetDefaultAnsiCodePage(CP_UTF8));
  const struct {
    std::string bytes;
    std::vector<WideString> lines;
    unsigned readIn;
  } cases[] = {
      {std::string("\xFF\xFE" "a\0\r\0\n\0\xAC\x20", 10), {u"a", u"\u20AC"}, CP_UTF16LE},
      {std::string("\xFE\xFF\0a\0\n\x20\xAC", 8), {u"a", u"\u20AC"}, CP_UTF16BE},
      {"\xEF\xBB\xBF" "a\r\n\xE2\x82\xAC", {u"a", u"\u20AC"}, CP_UTF8},
      {"a\r\n\xE2\x82\xAC", {u"a", u"\u20AC"}, CP_UTF8},  // no mark: the ANSI page
      {"a\r\n\x80", {u"a", u"\u20AC"}, 1252},               // not UTF-8: Windows-1252
  };
  platform_test::ScratchDir dir;
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileBytes(dir.File("in.sql"), c.bytes));
    TWideStringList list;
    unsigned readIn = 0;
    ASSERT_TRUE(list.LoadFromFile(dir.File("in.sql"), nullptr, kDefaultMaxReadBytes, &readIn));
    EXPECT_EQ(Lines(list), c.lines);
    EXPECT_EQ(readIn, c.readIn);
  }
  SetDefaultAnsiCodePage(saved);
}

TEST(WideStrings, LoadFailureKeepsTheList) {
  platform_test::ScratchDir dir;
  TWideStringList list;
  list.Add(u"kept");
  WideString error;
  EXPECT_FALSE(list.LoadFromFile(dir.File("missing.sql"), &error));
  // The error text names the file, and the list keeps its lines.
  EXPECT_NE(error.find(u"missing.sql"), WideString::npos);
  EXPECT_EQ(Lines(list), std::vector<WideString>{u"kept"});
}

TEST(WideStrings, SaveAsUtf16OrInACodePage) {
  TWideStringList list;
  list.SetText(u"a\r\n\u20AC\u4E2D");
  // The default is UTF-16 LE with its mark, CR LF after each line; in 1252 the euro becomes 0x80
  // and the CJK character, which has no byte there, becomes '?'.
  EXPECT_EQ(list.SaveToBytes(), std::string("\xFF\xFE" "a\0\r\0\n\0\xAC\x20\x2D\x4E\r\0\n\0", 16));
  EXPECT_EQ(list.SaveToBytes(CP_UTF16BE), std::string("\xFE\xFF\0a\0\r\0\n\x20\xAC\x4E\x2D\0\r\0\n", 16));
  EXPECT_EQ(list.SaveToBytes(1252), "a\r\n\x80?\r\n");
  EXPECT_EQ(list.SaveToBytes(CP_UTF8), "a\r\n\xE2\x82\xAC\xE4\xB8\xAD\r\n");  // no mark
  EXPECT_THROW(list.SaveToBytes(932), ETessaroError);

  platform_test::ScratchDir dir;
  ASSERT_TRUE(list.SaveToFile(dir.File("out.sql")));
  TWideStringList back;
  ASSERT_TRUE(back.LoadFromFile(dir.File("out.sql")));
  EXPECT_EQ(Lines(back), Lines(list));
  WideString error;
  // Code page 932 throws in SaveToBytes, but SaveToFile reports it as false with an error text.
  EXPECT_FALSE(list.SaveToFile(dir.File("out.sql"), 932, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(list.SaveToFile(dir.File("no/folder/out.sql")));
}

}  // namespace widestrings_test
