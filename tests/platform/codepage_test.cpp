#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace codepage_test {

// Restores the default ANSI code page after a test changed it.
struct DefaultPageGuard {
  unsigned saved = DefaultAnsiCodePage();
  ~DefaultPageGuard() { SetDefaultAnsiCodePage(saved); }
};

struct DecodeCase {
  unsigned codePage;
  std::string bytes;
  WideString text;
};

TEST(CodePage, DecodeTable) {
  const DecodeCase cases[] = {
      {1252, "abc", u"abc"},
      {1252, "", u""},
      {1252, "\x80\x8A\x9F", u"\u20AC\u0160\u0178"},
      {1252, "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},  // undefined: C1 controls
      {1252, "\xE9\xFF\xA0", u"\u00E9\u00FF\u00A0"},
      {28591, "\x80\xE9", u"\u0080\u00E9"},
      {65001, "caf\xC3\xA9", u"caf\u00E9"},
      {65001, "a\xFF" "b", WideString{u'a', 0xFFFD, u'b'}},
      {1200, std::string("a\0\xAC\x20", 4), u"a\u20AC"},
      {1201, std::string("\0a\x20\xAC", 4), u"a\u20AC"},
      {1200, std::string("a\0b", 3), WideString{u'a', 0xFFFD}},  // odd last byte kept visible
      {0, "\x80", u"\u20AC"},                                   // default ANSI page is 1252
      {3, "\x80", u"\u20AC"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnsiToWide(c.bytes, c.codePage), c.text) << c.codePage;
}

struct EncodeCase {
  unsigned codePage;
  WideString text;
  std::string bytes;
};

TEST(CodePage, EncodeTable) {
  const EncodeCase cases[] = {
      {1252, u"abc", "abc"},
      {1252, u"\u20AC\u0160\u0178\u00E9", "\x80\x8A\x9F\xE9"},
      {1252, u"\u0081\u009D", "\x81\x9D"},
      {1252, u"\u0080", "?"},            // U+0080 has no byte in 1252 (0x80 is the euro sign)
      {1252, u"a\u4E2Db", "a?b"},
      {1252, u"\U0001F600", "?"},        // a surrogate pair is one character
      {1252, WideString{0xD800, u'x'}, "?x"},
      {28591, u"\u00E9\u20AC", "\xE9?"},
      {65001, u"\u20AC", "\xE2\x82\xAC"},
      {1200, u"a\u20AC", std::string("a\0\xAC\x20", 4)},
      {1201, u"a\u20AC", std::string("\0a\x20\xAC", 4)},
      {0, u"\u20AC", "\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(WideToAnsi(c.text, c.codePage), c.bytes) << c.codePage;
}

TEST(CodePage, Cp1252RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const WideString text = AnsiToWide(all, 1252);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(WideToAnsi(text, 1252), all);
  EXPECT_EQ(WideToAnsi(AnsiToWide(all, 28591), 28591), all);
}

TEST(CodePage, DefaultAnsiPage) {
  DefaultPageGuard guard;
  EXPECT_EQ(DefaultAnsiCodePage(), 1252u);
  EXPECT_TRUE(SetDefaultAnsiCodePage(CP_UTF8));
  EXPECT_EQ(AnsiToWide("\xE2\x82\xAC"), u"\u20AC");
  EXPECT_EQ(WideToAnsi(u"\u20AC"), "\xE2\x82\xAC");
  EXPECT_FALSE(SetDefaultAnsiCodePage(CP_UTF16LE));  // not a one-byte page
  EXPECT_FALSE(SetDefaultAnsiCodePage(932));
  EXPECT_EQ(DefaultAnsiCodePage(), CP_UTF8);
  EXPECT_TRUE(SetDefaultAnsiCodePage(1252));
}

TEST(CodePage, UnsupportedPageIsAnError) {
  EXPECT_FALSE(IsCodePageSupported(932));
  EXPECT_THROW(AnsiToWide("a", 932), ETessaroError);
  EXPECT_THROW(WideToAnsi(u"a", 437), ETessaroError);
}

struct BomCase {
  std::string bytes;
  unsigned page;
  WideString text;
};

TEST(CodePage, DecodeByBom) {
  const BomCase cases[] = {
      {"\xEF\xBB\xBF" "caf\xC3\xA9", CP_UTF8, u"caf\u00E9"},
      {std::string("\xFF\xFEx\0", 4), CP_UTF16LE, u"x"},
      {std::string("\xFE\xFF\0x", 4), CP_UTF16BE, u"x"},
      {"caf\xE9", 0, u"caf\u00E9"},                 // no mark: ANSI
      {"caf\xC3\xA9", 0, u"caf\u00C3\u00A9"},       // UTF-8 without a mark is read as ANSI
      {"\xEF\xBB", 0, u"\u00EF\u00BB"},             // a cut mark is no mark
      {"\xFF\xFE", CP_UTF16LE, u""},
      {"", 0, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BomCodePage(c.bytes), c.page);
    EXPECT_EQ(DecodeTextByBom(c.bytes), c.text);
  }
  EXPECT_EQ(ByteOrderMark(CP_UTF16LE), "\xFF\xFE");
  EXPECT_EQ(ByteOrderMark(CP_UTF16BE), "\xFE\xFF");
  EXPECT_EQ(ByteOrderMark(CP_UTF8), "\xEF\xBB\xBF");
  EXPECT_TRUE(ByteOrderMark(1252).empty());
}

}  // namespace codepage_test
