#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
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
  DefaultPageGuard guard;
  ASSERT_TRUE(SetDefaultAnsiCodePage(1252));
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
  DefaultPageGuard guard;
  ASSERT_TRUE(SetDefaultAnsiCodePage(1252));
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
  EXPECT_TRUE(SetDefaultAnsiCodePage(1252));
  EXPECT_EQ(DefaultAnsiCodePage(), 1252u);
  EXPECT_EQ(AnsiToWide("\x80"), u"\u20AC");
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
  DefaultPageGuard guard;
  ASSERT_TRUE(SetDefaultAnsiCodePage(1252));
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

struct LocaleCase {
  const char* name;
  unsigned page;
};

TEST(CodePage, PageOfALocaleName) {
  const LocaleCase cases[] = {
      {"", 65001},
      {"C", 65001},
      {"POSIX", 65001},
      {"C.UTF-8", 65001},
      {"en_US.UTF-8", 65001},
      {"en_US.utf8", 65001},
      {"de_DE.UTF-8@euro", 65001},
      {"en_US.ANSI_X3.4-1968", 65001},  // ASCII, the C locale's code set
      {"de_DE.ISO-8859-1", 28591},
      {"de_DE.iso88591", 28591},
      {"fr_FR.ISO8859-1@euro", 28591},
      {"en_US.CP1252", 1252},
      {"de_DE.windows-1252", 1252},
      {"ja_JP.eucJP", 0},
      {"ru_RU.KOI8-R", 0},
      {"de_DE.ISO-8859-15@euro", 0},
      {"xx_NOWHERE", 0},  // no code set, and no system locale of that name
  };
  for (const auto& c : cases) EXPECT_EQ(LocaleCodePage(c.name), c.page) << c.name;
}

// Sets the locale variables of the environment for one test and puts them back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (size_t i = 0; i < 3; ++i) {
      const char* value = std::getenv(kNames[i]);
      saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
  }
  ~LocaleEnvironment() {
    for (size_t i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  void Set(const char* name, const char* value) {
    if (value != nullptr) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }

  static constexpr const char* kNames[3] = {"LC_ALL", "LC_CTYPE", "LANG"};

 private:
  std::optional<std::string> saved_[3];
};

TEST(CodePage, DefaultPageFollowsTheProcessLocale) {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  if (current == nullptr || (std::string(current) != "C" && std::string(current) != "POSIX"))
    GTEST_SKIP() << "the program chose the locale " << current;
  DefaultPageGuard guard;
  LocaleEnvironment environment;
  const struct {
    const char* all;
    const char* ctype;
    const char* lang;
    unsigned page;
  } cases[] = {
      {nullptr, nullptr, nullptr, 65001},  // the plain C locale
      {nullptr, nullptr, "en_US.UTF-8", 65001},
      {nullptr, nullptr, "de_DE.ISO-8859-1", 28591},
      {nullptr, "en_US.CP1252", "de_DE.UTF-8", 1252},
      {"C", "en_US.CP1252", "de_DE.ISO-8859-1", 65001},
      {"POSIX", nullptr, nullptr, 65001},
      {"", "", "en_US.CP1252", 1252},             // empty variables count as unset
      {nullptr, nullptr, "ja_JP.eucJP", 65001},   // a code set not known here
  };
  for (const auto& c : cases) {
    environment.Set("LC_ALL", c.all);
    environment.Set("LC_CTYPE", c.ctype);
    environment.Set("LANG", c.lang);
    EXPECT_EQ(ProcessLocaleCodePage(), c.page) << c.lang;
    ASSERT_TRUE(SetDefaultAnsiCodePage(CP_ACP));  // follow the locale again
    EXPECT_EQ(DefaultAnsiCodePage(), c.page) << c.lang;
    EXPECT_EQ(WideToAnsi(u"\u00E9"), c.page == 65001 ? "\xC3\xA9" : "\xE9") << c.lang;
    // Found once: a change of the environment later does not move it.
    environment.Set("LC_ALL", "de_DE.windows-1252");
    EXPECT_EQ(DefaultAnsiCodePage(), c.page) << c.lang;
    // Set, the page stays whatever the locale says.
    ASSERT_TRUE(SetDefaultAnsiCodePage(28591));
    EXPECT_EQ(DefaultAnsiCodePage(), 28591u);
  }
}

struct ValidCase {
  unsigned page;
  std::string bytes;
  bool valid;
};

TEST(CodePage, ValidTextOfAPage) {
  const ValidCase cases[] = {
      {65001, "", true},
      {65001, "Z\xC3\xBCrich caf\xC3\xA9", true},
      {65001, "\xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBF\xBD", true},
      {65001, "caf\xE9", false},              // Windows-1252
      {65001, "\xC0\xAF", false},             // overlong
      {65001, "\xE0\x80\xAF", false},         // overlong
      {65001, "\xED\xA0\x80", false},         // a surrogate
      {65001, "\xF4\x90\x80\x80", false},     // past U+10FFFF
      {65001, "a\xE2\x82", false},            // cut at the end
      {65001, "\xBF", false},                 // a lone continuation byte
      {65001, "\xF8\x88\x80\x80\x80", false}, // five bytes
      {1252, "\x81\x8D\xFF", true},
      {28591, "\x80\xFF", true},
      {1200, std::string("a\0", 2), true},
      {1200, "abc", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidInCodePage(c.bytes, c.page), c.valid) << c.page << " " << c.bytes;
}

struct FileTextCase {
  unsigned ansiPage;
  std::string bytes;
  WideString text;
  unsigned readIn;
};

// A text file is read by its mark, else in the ANSI page, else, not valid
// there, in Windows-1252: no byte is lost.
TEST(CodePage, FileTextWithoutAMarkFallsBackToWindows1252) {
  DefaultPageGuard guard;
  const FileTextCase cases[] = {
      {65001, "'Z\xC3\xBCrich caf\xC3\xA9'", u"'Z\u00FCrich caf\u00E9'", 65001},
      {65001, "'Z\xFCrich caf\xE9'", u"'Z\u00FCrich caf\u00E9'", 1252},
      {65001, "\x80 \x93q\x94", u"\u20AC \u201Cq\u201D", 1252},
      {65001, "ok \xC3\xA9 then \xE9", u"ok \u00C3\u00A9 then \u00E9", 1252},  // one bad byte: all of it
      {65001, "\xED\xA0\x80", u"\u00ED\u00A0\u20AC", 1252},
      {65001, "\xF4\x90\x80\x80", u"\u00F4\u0090\u20AC\u20AC", 1252},
      {65001, "", u"", 65001},
      {65001, "\xEF\xBB\xBF" "caf\xC3\xA9", u"caf\u00E9", 65001},
      {65001, std::string("\xFF\xFEx\0", 4), u"x", 1200},
      {1252, "Z\xC3\xBCrich", u"Z\u00C3\u00BCrich", 1252},
      {28591, "caf\xE9 \x80", u"caf\u00E9 \u0080", 28591},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SetDefaultAnsiCodePage(c.ansiPage));
    unsigned readIn = 0;
    EXPECT_EQ(DecodeTextByBom(c.bytes, &readIn), c.text) << c.bytes;
    EXPECT_EQ(readIn, c.readIn) << c.bytes;
    // What was read comes back as it was, in the page it was read in.
    if (BomCodePage(c.bytes) == 0) {
      EXPECT_EQ(WideToAnsi(c.text, readIn), c.bytes);
    }
  }
}

}  // namespace codepage_test
