#include "core/texthelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/highlighter.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/wordbuilder.h"
#include "platform/codepage.h"
#include "platform/graphics.h"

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

// Escaped XML text: the five entities as asked, characters XML cannot hold
// (controls other than tab, CR and LF, U+FFFE, U+FFFF, lone surrogates) as
// U+FFFD, everything else as it stands, at any place in a run.
TEST(TextHelpers, XmlEscapedAndCData) {
  const WideChar high = 0xD83D, low = 0xDE00;
  const struct {
    WideString Text;
    bool Quot, Apos;
    WideString Expected;
  } cases[] = {
      {u"", false, false, u""},
      {u"plain text", false, false, u"plain text"},
      {u"a<b&c>d", false, false, u"a&lt;b&amp;c&gt;d"},
      {u"<<>>&", false, false, u"&lt;&lt;&gt;&gt;&amp;"},
      {u"\"x'y\"", true, false, u"&quot;x'y&quot;"},
      {u"\"x'y\"", false, true, u"\"x&apos;y\""},
      {u"a\tb\r\nc", false, false, u"a\tb\r\nc"},
      {WideString(u"ab") + WideChar(1) + u"cd" + WideChar(0x1F), false, false, u"ab\uFFFDcd\uFFFD"},
      {WideString(u"x") + high + low + u"y", false, false, WideString(u"x") + high + low + u"y"},
      {WideString(u"ab") + high, false, false, u"ab\uFFFD"},
      {WideString(u"a") + low + u"b" + high + u"<", false, false, u"a\uFFFDb\uFFFD&lt;"},
      {WideString(u"\uE000") + WideChar(0xFFFE) + u"z" + WideChar(0xFFFF), false, false,
       u"\uE000\uFFFDz\uFFFD"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(XmlEscaped(c.Text, c.Quot, c.Apos), c.Expected) << Show(c.Text);
  // CDATA keeps the five as they are and splits at each "]]>".
  EXPECT_EQ(XmlCData(u"a]]>b<&"), u"<![CDATA[a]]]]><![CDATA[>b<&]]>");
  EXPECT_EQ(XmlCData(WideString(u"x") + WideChar(2) + u"'\""), u"<![CDATA[x\uFFFD'\"]]>");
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
      // Only blanks are cut, and only the scanner's line ends part lines: a
      // control character or a U+2028 is text of the token.
      {u"/*\n\u0001x */", 4, u"/*\r\n\u0001x */"},
      {u"/*\n\u0008  x */", 4, u"/*\r\n\u0008  x */"},
      {u"/* a\u2028\n  b */", 4, u"/* a\u2028\r\nb */"},
      {u"/* a\u2028  b\r\n  c */", 4, u"/* a\u2028  b\r\nc */"},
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
  // Blanks anywhere, case folded beyond ASCII, and a text that is the other's
  // prefix once blanks are gone.
  struct Case {
    WideStringView a, b;
    bool same;
  };
  const Case cases[] = {
      {u" a\tb ", u"ab", true},      {u"\u00c4x", u"\u00e4X", true}, {u"ab", u"a b c", false},
      {u"a b c", u"ab", false},      {u"a", u"", false},            {u"", u"a", false},
      {u"[a]", u"[A] ", true},        {u"a_b", u"a-b", false},       {u"N'x'", u"n'X'", true},
  };
  for (const Case& c : cases)
    for (bool invariant : {true, false})
      EXPECT_EQ(SameTextIgnoringWhitespace(c.a, c.b, invariant), c.same)
          << Show(WideString(c.a)) << " " << Show(WideString(c.b));
}

// With a one-byte ANSI page, Windows-1252 here.
TEST(TextHelpers, RtfEscapeText) {
  const unsigned saved = DefaultAnsiCodePage();
  ASSERT_TRUE(SetDefaultAnsiCodePage(1252));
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
  SetDefaultAnsiCodePage(saved);
}

// An RTF \'hh escape is one byte of the document's page: with a multi-byte ANSI
// page (UTF-8) a non-ASCII character goes out as one Unicode escape, not as
// several byte escapes that a reader would show as separate characters.
TEST(TextHelpers, RtfEscapeTextWithAMultiByteAnsiPage) {
  const unsigned saved = DefaultAnsiCodePage();
  ASSERT_TRUE(SetDefaultAnsiCodePage(CP_UTF8));
  const struct {
    WideString text;
    WideString expected;
  } cases[] = {
      {u"\u00e9", u"\\u233?"},
      {u"a\u20ac{", u"a\\u8364?\\{"},
      {u"\u2022", u"\\u8226?"},
      {u"\t", u"\\'09"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RtfEscapeText(c.text, false, true), c.expected)
        << Show(c.text) << " -> " << Show(RtfEscapeText(c.text, false, true));
  }
  SetDefaultAnsiCodePage(saved);
}

TEST(TextHelpers, DefaultCodePageIsTheThreadAnsiPage) {
  EXPECT_EQ(DefaultCodePage(), CP_THREAD_ACP);
  EXPECT_TRUE(IsCodePageSupported(DefaultCodePage()));
}

// ---- Helpers that read the global options ----

namespace texthelpers_test {

// Restores the options these tests change.
class TextHelpersOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    useTab_ = GlobalFmtOpt->UseTab;
    tabSize_ = GlobalFmtOpt->TabSize;
    keywords_ = GlobalFmtOpt->case_keywords;
    identifier_ = GlobalFmtOpt->case_identifier;
    quoted_ = GlobalFmtOpt->case_quoted_Identifier;
    funcname_ = GlobalFmtOpt->case_funcname;
    datatype_ = GlobalFmtOpt->case_datatype;
    commentSize_ = GlobalFmtOpt->HighlightingElements[sfkComment_dh].Size;
    savedBuilder_ = std::move(GlobalFmtOpt->WordBuilder);
    GlobalFmtOpt->WordBuilder = std::make_unique<TLzWordBuilder>();
  }
  void TearDown() override {
    GlobalFmtOpt->UseTab = useTab_;
    GlobalFmtOpt->TabSize = tabSize_;
    GlobalFmtOpt->case_keywords = keywords_;
    GlobalFmtOpt->case_identifier = identifier_;
    GlobalFmtOpt->case_quoted_Identifier = quoted_;
    GlobalFmtOpt->case_funcname = funcname_;
    GlobalFmtOpt->case_datatype = datatype_;
    GlobalFmtOpt->HighlightingElements[sfkComment_dh].Size = commentSize_;
    GlobalFmtOpt->WordBuilder = std::move(savedBuilder_);
  }
  static void UseDictionary(const std::string& path) {
    GlobalFmtOpt->WordBuilder = std::make_unique<TLzWordBuilder>();
    GlobalFmtOpt->WordBuilder->DictionaryFile = Utf8ToWide(path);
  }

 private:
  bool useTab_ = false;
  int32_t tabSize_ = 0;
  ICaseOption keywords_{}, identifier_{}, quoted_{}, funcname_{}, datatype_{};
  int32_t commentSize_ = 0;
  std::unique_ptr<TLzWordBuilder> savedBuilder_;
};

}  // namespace texthelpers_test

using texthelpers_test::TextHelpersOptions;

TEST_F(TextHelpersOptions, ApplyCaseOption) {
  struct Case {
    WideString text;
    int option;
    int tokenType;
    WideString expected;
  };
  const Case cases[] = {
      {u"[Order Details]", 0, 9, u"[ORDER DETAILS]"},
      {u"\"MyCol\"", 3, 8, u"\"MyCol\""},
      {u"\"MyCol\"", 1, 8, u"\"mycol\""},
      {u"myCol", 2, 11, u"Mycol"},
      {u"", 0, 11, u""},
      {u"myCol", 5, 11, u"myCol"},   // unknown options change nothing
      {u"myCol", -1, 11, u"myCol"},
      {u"[ ab ]", 0, 9, u"[ AB ]"},  // the blanks inside the brackets stay
      {u"\"\"", 0, 8, u"\"\""},
      {u"[x]", 0, 11, u"[X]"},       // not a quoted type: the whole text
      {u"CUSTOMERNAME", 4, 11, u"customername"},  // no dictionary: lower case
      // A backquoted name (an identifier to the scanner) keeps its quotes too.
      {u"`thread Id`", 2, 11, u"`Thread id`"},
      {u"`a``b`", 0, 11, u"`A``B`"},
      {u"`open", 0, 11, u"`open"},
      // The quotes, brackets and blanks around the name come back as written.
      {u"[a ]", 0, 9, u"[A ]"},
      {u"[ a]", 1, 9, u"[ a]"},
      {u"[[a] ]", 0, 9, u"[[A] ]"},
      {u"[\"a\" ]", 0, 9, u"[\"A\" ]"},
      {u"[a]]b]", 0, 9, u"[A]]B]"},
      // A name left open at the end of the input holds the rest of it: kept.
      {u"[int\r\n", 0, 9, u"[int\r\n"},
      {u"[int", 0, 9, u"[int"},
      {u"\"ab", 0, 8, u"\"ab"},
      {u"\"", 0, 8, u"\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyCaseOption(c.text, c.option, c.tokenType), c.expected)
        << Show(c.text) << " " << c.option << " " << c.tokenType;
  }
}

TEST_F(TextHelpersOptions, ApplyCaseOptionEachWord) {
  UseDictionary(std::string(TESSARO_TEST_DATA_DIR) + "/wordbuilder.dic");
  struct Case {
    WideString text;
    int tokenType;
    WideString expected;
  };
  const Case cases[] = {
      {u"CUSTOMERNAME", 11, u"CustomerName"},
      {u"customerx", 11, u"Customerx"},    // one-character pieces stay as they are
      {u"cust_id", 11, u"Cust_Id"},
      {u"[CUSTOMER_NAME]", 9, u"[Customer_Name]"},
      {u"xyz", 11, u"xyz"},               // no dictionary word: lower case
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyCaseOption(c.text, 4, c.tokenType), c.expected) << Show(c.text);
  }
  UseDictionary(std::string(TESSARO_TEST_DATA_DIR) + "/no-such-file.dic");
  EXPECT_EQ(ApplyCaseOption(u"CUSTOMERNAME", 4, 11), u"customername");
}

TEST_F(TextHelpersOptions, ApplyCaseToToken) {
  GlobalFmtOpt->case_keywords = coUppercase;
  GlobalFmtOpt->case_funcname = coInitCap;
  GlobalFmtOpt->case_datatype = coLowercase;
  GlobalFmtOpt->case_identifier = coUppercase;
  GlobalFmtOpt->case_quoted_Identifier = coLowercase;
  struct Case {
    uint8_t tokenType;
    uint8_t dbObjType;
    uint32_t flags;
    WideString text;
    WideString expected;
  };
  const Case cases[] = {
      {ttKeyword, 0, 0, u"select", u"SELECT"},
      {ttKeyword, 11, 0, u"left", u"LEFT"},          // keyword rule comes first
      {ttIdentifier, 11, 0, u"GETDATE", u"Getdate"},
      {ttIdentifier, 11, TSourceToken::tfKeepFunctionCase, u"GetDate", u"GetDate"},
      {ttIdentifier, 11, TSourceToken::tfLowerCaseFunction, u"GetDate", u"getdate"},
      {ttIdentifier, 10, 0, u"VarChar", u"varchar"},
      {ttIdentifier, 0, 0, u"myCol", u"MYCOL"},
      {ttBracketedName, 0, 0, u"[My Col]", u"[my col]"},
      {ttDoubleQuotedName, 1, 0, u"\"A\"", u"\"a\""},
      // A quoted name takes the quoted-name option whatever it names.
      {ttDoubleQuotedName, 11, 0, u"\"MyFunc\"", u"\"myfunc\""},
      {ttBracketedName, 11, TSourceToken::tfKeepFunctionCase, u"[GetDate]", u"[getdate]"},
      {ttIdentifier, 0, 0, u"`My Col`", u"`my col`"},
      {ttNumber, 0, 0, u"1E5", u"1E5"},               // no rule: unchanged
      {ttSingleQuoteString, 0, 0, u"'Ab'", u"'Ab'"},
  };
  for (const Case& c : cases) {
    TSourceToken token;
    token.TokenType = c.tokenType;
    token.DBObjType = c.dbObjType;
    token.SetFlags(c.flags);
    token.SourceCode = c.text;
    ApplyCaseToToken(&token);
    EXPECT_EQ(token.SourceCode, c.expected) << Show(c.text);
  }
  // coNoChange leaves the text alone, even with the lower-case bit.
  GlobalFmtOpt->case_funcname = coNoChange;
  TSourceToken token;
  token.TokenType = ttIdentifier;
  token.DBObjType = 11;
  token.SetFlags(TSourceToken::tfLowerCaseFunction);
  token.SourceCode = u"GetDate";
  ApplyCaseToToken(&token);
  EXPECT_EQ(token.SourceCode, u"GetDate");
  ApplyCaseToToken(nullptr);
}

TEST_F(TextHelpersOptions, IndentSubsequentLines) {
  struct Case {
    bool useTab;
    int tabSize;
    WideString text;
    int n;
    WideString expected;
  };
  const Case cases[] = {
      {false, 2, u"a\r\nb", 3, u"a\r\n   b"},
      {true, 2, u"a\r\nb", 3, u"a\r\n\t b"},
      {false, 2, u"a\r\nb", -2, u"a\r\nb"},
      {false, 2, u"a\nb\rc", 2, u"a\nb\rc"},         // lone LF and CR: not indented
      {false, 2, u"a\r\n", 2, u"a\r\n"},             // trailing indent trimmed
      {false, 2, u"a\r\n\r\nb", 1, u"a\r\n\r\n b"},     // an empty line stays empty
      {false, 2, u"a\r\n\r\n\nb", 2, u"a\r\n\r\n\nb"},  // also one a lone LF ends
      {true, 0, u"a\r\nb", 3, u"a\r\n   b"},         // tab size 0: no conversion
      {false, 2, u"", 4, u""},
      {true, 2, u"a\u2028\r\nb", 3, u"a\u2028\r\n\t b"},  // a U+2028 in a token is a character of it
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->UseTab = c.useTab;
    GlobalFmtOpt->TabSize = c.tabSize;
    EXPECT_EQ(IndentSubsequentLines(c.text, c.n), c.expected)
        << Show(c.text) << " tab " << c.useTab << "/" << c.tabSize;
  }
}

TEST_F(TextHelpersOptions, IndentBlanksToTabs) {
  struct Case {
    int tabSize;
    WideString text;
    WideString expected;
  };
  const Case cases[] = {
      {4, u"      x", u"\t  x"},
      {4, u"  \t  x", u"\t\tx"},
      {4, u"    a\n        b\r\n  c", u"\ta\r\n\t\tb\r\n  c"},
      {4, u"a\u2028    b", u"a\r\n\tb"},            // U+2028 ends a line too
      {4, u"a\r\n\u2028b", u"a\r\nb"},              // CR, LF, U+2028 count as one break
      {4, u"a\r\n", u"a"},                          // a final break adds no line
      {4, u"", u""},
      {0, u"  \tx", u"\t  x"},                      // tab size 0: spaces stay spaces
      {-3, u"    x", u"    x"},
      {1, u"  x", u"\t\tx"},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->TabSize = c.tabSize;
    EXPECT_EQ(IndentBlanksToTabs(c.text), c.expected) << Show(c.text) << " tab " << c.tabSize;
  }
}

TEST_F(TextHelpersOptions, SpacesForFormat) {
  EXPECT_EQ(SpacesForFormat(2, 12), u"&nbsp;&nbsp;");
  EXPECT_EQ(SpacesForFormat(1, 17), u"&nbsp;");
  EXPECT_EQ(SpacesForFormat(2, 0), u"  ");
  EXPECT_EQ(SpacesForFormat(2, 18), u"  ");
  EXPECT_EQ(SpacesForFormat(0, 21), u"");
  EXPECT_EQ(SpacesForFormat(-1, 12), u"");
  GlobalFmtOpt->HighlightingElements[sfkComment_dh].Size = 12;
  EXPECT_EQ(SpacesForFormat(2, 21), u"\\plain\\f0\\fs24   ");
}

TEST(TextHelpers, ReindentTokenText) {
  TSourceTokenList list;
  auto add = [&list](uint8_t type, const WideString& text) {
    auto* token = new TSourceToken();
    token->TokenType = type;
    token->SourceCode = text;
    token->SetContainer(&list);
    token->ListIndex = list.Add(token);
    return token;
  };
  TSourceToken* comment1 = add(ttSlashStarComment, u"/* a\r\n     b */");  // first in the list
  add(ttWhiteSpace, u"    ");
  TSourceToken* comment2 = add(ttSlashStarComment, u"/* x\r\n      y */");
  add(ttReturn, u"\r\n\t ");
  TSourceToken* comment3 = add(ttSlashStarComment, u"/* p\r\n   q */");
  add(ttKeyword, u"select");
  TSourceToken* comment4 = add(ttSlashStarComment, u"/* r\r\n   s */");
  EXPECT_EQ(ReindentTokenText(comment1), u"/* a\r\n     b */");
  EXPECT_EQ(ReindentTokenText(comment2), u"/* x\r\n  y */");
  EXPECT_EQ(ReindentTokenText(comment3), u"/* p\r\n q */");   // two trailing blanks of the break
  EXPECT_EQ(ReindentTokenText(comment4), u"/* r\r\n   s */");  // after another kind: none
  TSourceToken loose;
  loose.SourceCode = u"a\r\n  b";
  EXPECT_EQ(ReindentTokenText(&loose), u"a\r\n  b");
  EXPECT_EQ(ReindentTokenText(nullptr), u"");
  for (TSourceToken* token : list.Items) delete token;
  list.Items.clear();
}

// By column: the continuation lines lose the blanks of the column the comment
// starts at, the text before it back to the last line break.
TEST(TextHelpers, ReindentTokenTextByColumn) {
  TSourceTokenList list;
  auto add = [&list](uint8_t type, const WideString& text) {
    auto* token = new TSourceToken();
    token->TokenType = type;
    token->SourceCode = text;
    token->SetContainer(&list);
    token->ListIndex = list.Add(token);
    return token;
  };
  TSourceToken* first = add(ttSlashStarComment, u"/* a\r\n     b */");  // first in the list: column 0
  add(ttWhiteSpace, u"    ");
  TSourceToken* afterComment = add(ttSlashStarComment, u"/* x\r\n" + WideString(15, u' ') + u"y */");
  add(ttReturn, u"\r\n\t ");
  TSourceToken* atLineStart = add(ttSlashStarComment, u"/* p\r\n   q */");
  add(ttKeyword, u"select");
  TSourceToken* afterKeyword = add(ttSlashStarComment, u"/* r\r\n   s */");
  EXPECT_EQ(ReindentTokenTextByColumn(first), u"/* a\r\n     b */");
  EXPECT_EQ(ReindentTokenTextByColumn(afterComment), u"/* x\r\n  y */");  // column 13: "     b */" and four blanks
  EXPECT_EQ(ReindentTokenTextByColumn(atLineStart), u"/* p\r\n q */");    // the two blanks after the break
  EXPECT_EQ(ReindentTokenTextByColumn(afterKeyword), u"/* r\r\ns */");     // column 13: "   q */" and "select"
  EXPECT_EQ(ReindentTokenTextByColumn(nullptr), u"");
  for (TSourceToken* token : list.Items) delete token;
  list.Items.clear();
}

TEST(TextHelpers, ColorToRgbValue) {
  EXPECT_EQ(ColorToRgbValue(0x00123456), 0x00123456);
  EXPECT_EQ(ColorToRgbValue(clNone), clNone);
  EXPECT_EQ(ColorToRgbValue(clWindow), ColorToRGB(clWindow));
  EXPECT_GE(ColorToRgbValue(clWindowText), 0);
}
