#include "core/texthelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace texthelpers_test {

// Visible form of a text for failure messages: CR, LF and tab spelled out.
std::string Show(WideStringView text) {
  std::string out;
  for (WideChar c : text) {
    if (c == u'\r') {
      out += "<CR>";
    } else if (c == u'\n') {
      out += "<LF>";
    } else if (c == u'\t') {
      out += "<TAB>";
    } else {
      out += WideToUtf8(WideStringView(&c, 1));
    }
  }
  return out;
}

struct TextCase {
  WideString text;
  WideString expected;
};

}  // namespace texthelpers_test

using texthelpers_test::Show;
using texthelpers_test::TextCase;

TEST(TextHelpers, CompareTextInvariantOrdersKeywordTables) {
  EXPECT_LT(CompareTextInvariant(u"FILE_ID", u"FILEGROUP_ID"), 0);
  EXPECT_EQ(CompareTextInvariant(u"abc", u"ABC"), 0);
}

TEST(TextHelpers, UpperCaseFirstChars) {
  WideString text = u"abcd";
  UpperCaseFirstChars(text, 2);
  EXPECT_EQ(text, u"ABcd");
  UpperCaseFirstChars(text, 10);
  EXPECT_EQ(text, u"ABCD");
  WideString empty;
  UpperCaseFirstChars(empty, 3);
  EXPECT_EQ(empty, u"");
  WideString untouched = u"xy";
  UpperCaseFirstChars(untouched, -1);
  EXPECT_EQ(untouched, u"xy");
}

TEST(TextHelpers, WideReplace) {
  struct Case {
    const char16_t* text;
    const char16_t* old;
    const char16_t* replacement;
    TWideReplaceFlags flags;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"a-b-c", u"-", u"+", rfReplaceAll, u"a+b+c"},
      {u"a-b-c", u"-", u"+", 0, u"a+b-c"},
      {u"aaa", u"aa", u"b", rfReplaceAll, u"ba"},  // no overlap
      {u"Foo foo FOO", u"foo", u"x", rfReplaceAll | rfIgnoreCase, u"x x x"},
      {u"Foo foo FOO", u"foo", u"x", rfReplaceAll, u"Foo x FOO"},
      {u"Foo foo", u"FOO", u"x", rfIgnoreCase, u"x foo"},
      {u"abc", u"", u"x", rfReplaceAll, u"abc"},
      {u"", u"a", u"x", rfReplaceAll, u""},
      {u"a b", u" ", u"&nbsp;", rfReplaceAll, u"a&nbsp;b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideReplace(c.text, c.old, c.replacement, c.flags), c.expected) << Show(c.text);
  }
}

TEST(TextHelpers, CharInArray) {
  EXPECT_TRUE(CharInArray(u',', u";,("));
  EXPECT_FALSE(CharInArray(u'.', u";,("));
  EXPECT_FALSE(CharInArray(u'a', u""));
}

TEST(TextHelpers, UnquoteName) {
  const TextCase cases[] = {
      {u"  [a]  ", u"a"},
      {u"\"", u"\""},
      {u"\"ab", u"\"ab"},
      {u"\"\"", u""},
      {u"[ \"a\" ]", u"a"},
      {u"[a\"", u"[a\""},
      {u"  name ", u"name"},
      {u"", u""},
      {u"[]", u""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(UnquoteName(c.text), c.expected) << Show(c.text);
}

TEST(TextHelpers, TrimCharAndBlanks) {
  EXPECT_EQ(TrimCharAndBlanks(u" ;a;b; ", u';'), u"a;b");
  EXPECT_EQ(TrimCharAndBlanks(u"; ;\t", u';'), u"");
  EXPECT_EQ(TrimCharAndBlanks(u"", u';'), u"");
}

TEST(TextHelpers, TrailingTrims) {
  const WideString text = u"a \t\r\n \t";
  EXPECT_EQ(TrimTrailingBlanks(text), u"a \t\r\n");
  EXPECT_EQ(TrimTrailingWhitespace(text), u"a");
  EXPECT_EQ(TrimTrailingBlanks(u"x\x0B"), u"x\x0B");  // only controls below LF go
  EXPECT_EQ(TrimTrailingWhitespace(u"x\x0B"), u"x\x0B");
  EXPECT_EQ(TrimTrailingBlanks(u""), u"");
  EXPECT_EQ(TrimTrailingWhitespace(u" \r\n"), u"");
}

TEST(TextHelpers, LineCounts) {
  EXPECT_EQ(CountTrailingLineBreaks(u"a\r\n \r\n "), 2);
  EXPECT_EQ(CountTrailingLineBreaks(u"a\r\n\tb"), 0);
  EXPECT_EQ(CountTrailingLineBreaks(u""), 0);
  EXPECT_EQ(CountLineFeeds(u"a\nb\nc"), 2);
  EXPECT_EQ(CountSpacesAtEnd(u"a\t  "), 2);
  EXPECT_EQ(CountTrailingBlanks(u"a\t  "), 3);
  EXPECT_EQ(CountTrailingBlanks(u""), 0);
  EXPECT_EQ(LastLineLength(u"ab\r\ncde"), 3);
  EXPECT_EQ(LastLineLength(u"abc"), 3);
  EXPECT_EQ(LastLineLength(u"abc\r\n"), 0);
  EXPECT_EQ(LastLineLength(u"ab\rc"), 1);
  EXPECT_EQ(LastLineLength(u""), 0);
}

TEST(TextHelpers, EnsureTrailingLineBreak) {
  const TextCase cases[] = {
      {u"abc", u"abc\r\n"},
      {u"abc\r\n  ", u"abc\r\n"},
      {u"", u""},
      {u"abc\n", u"abc\n"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(EnsureTrailingLineBreak(c.text), c.expected) << Show(c.text);
}

TEST(TextHelpers, NormalizeLineBreaks) {
  const TextCase cases[] = {
      {u"\n\r\n\r", u"\r\n\r\n\r\n"},
      {u"\r\n", u"\r\n"},
      {u"\r", u"\r\n"},
      {u"x", u"x"},
      {u" \r\n ", u"\r\n"},
      {u"", u""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(NormalizeLineBreaks(c.text), c.expected) << Show(c.text);
}

TEST(TextHelpers, JoinAndPad) {
  EXPECT_EQ(JoinWithSpace(u"", u"b"), u"b");
  EXPECT_EQ(JoinWithSpace(u"a", u"b"), u"a b");
  EXPECT_EQ(JoinWithSpace(u"a", u""), u"a ");
  EXPECT_EQ(PadToWidth(5, u"ab", true), u"ab   ");
  EXPECT_EQ(PadToWidth(5, u"ab", false), u"   ab");
  EXPECT_EQ(PadToWidth(1, u"ab", true), u"ab");
  EXPECT_EQ(PadToWidth(-3, u"ab", false), u"ab");
}

TEST(TextHelpers, OutdentContinuationLines) {
  struct Case {
    WideString text;
    int n;
    WideString expected;
  };
  const Case cases[] = {
      {u"/* x\r\n      y */", 4, u"/* x\r\n  y */"},
      {u"a\r\n  b", 4, u"a\r\nb"},
      {u"  a\r\n\t b\n   c", 2, u"  a\r\nb\r\n c"},  // the first line stays; breaks become CRLF
      {u"one line", 4, u"one line"},
      {u"", 4, u""},
      {u"a\r\n  b", 0, u"a\r\n  b"},
      {u"a\r\n  b", -1, u"a\r\n  b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutdentContinuationLines(c.text, c.n), c.expected) << Show(c.text) << " " << c.n;
  }
}

TEST(TextHelpers, SameTextIgnoringWhitespace) {
  EXPECT_TRUE(SameTextIgnoringWhitespace(u"select a\r\n from\tt", u"SELECT a FROM t", true));
  EXPECT_TRUE(SameTextIgnoringWhitespace(u"select a\r\n from\tt", u"SELECT a FROM t", false));
  EXPECT_FALSE(SameTextIgnoringWhitespace(u"a.b", u"a. c", true));
  EXPECT_TRUE(SameTextIgnoringWhitespace(u"", u" \r\n", false));
}

TEST(TextHelpers, RtfEscapeText) {
  struct Case {
    WideString text;
    bool noBraceEscape;
    bool useRtfWords;
    WideString expected;
  };
  const Case cases[] = {
      {u"a{b}", false, true, u"a\\{b\\}"},
      {u"a{b}", true, true, u"a{b}"},
      {u"a\\b", false, false, u"a\\\\b"},
      {u"\u00e9", false, false, u"\\'e9"},                 // byte 0xE9 of the ANSI page
      {u"\t", false, false, u"\\'09"},
      {u"a\r\nb\x7F", false, false, u"a\r\nb\x7F"},       // CR, LF and 0x20..0x7F stay
      {u"\u2022", true, true, u"\\bullet "},               // 0x95 with RTF words
      {u"\u2022", true, false, u"\\'95"},
      {u"\u00a0", true, true, u"\\~"},                     // 0xA0 with RTF words
      {u"\u00a0", true, false, u"\\'a0"},
      {u"\u20ac", false, false, u"\\'80"},                 // euro sign: 0x80 in Windows-1252
      {u"\u4e2d", false, false, u"\\u20013?"},             // outside the page: Unicode escape
      {u"\uff21", false, false, u"\\u-223?"},              // signed 16-bit value
      {u"\U0001F600", false, false, u"\\u-10179?\\u-8704?"},  // each surrogate on its own
      {u"?", false, false, u"?"},
      {u"", false, false, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RtfEscapeText(c.text, c.noBraceEscape, c.useRtfWords), c.expected)
        << Show(c.text) << " -> " << Show(RtfEscapeText(c.text, c.noBraceEscape, c.useRtfWords));
  }
}

TEST(TextHelpers, DefaultCodePageIsTheThreadAnsiPage) {
  EXPECT_EQ(DefaultCodePage(), CP_THREAD_ACP);
  EXPECT_TRUE(IsCodePageSupported(DefaultCodePage()));
}
