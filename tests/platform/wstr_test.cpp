#include <gtest/gtest.h>

#include "platform/wstr.h"

TEST(Wstr, Utf8RoundTrip) {
  const char* samples[] = {"", "select 1", "caf\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  for (const char* s : samples) EXPECT_EQ(WideToUtf8(Utf8ToWide(s)), s);
  EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98\x80").size(), 2u);
}

TEST(Wstr, MalformedBecomesReplacement) {
  EXPECT_EQ(Utf8ToWide("a\xFF" "b"), (WideString{u'a', 0xFFFD, u'b'}));
  EXPECT_EQ(Utf8ToWide("\xC0\xAF"), (WideString{0xFFFD, 0xFFFD}));  // overlong
  EXPECT_EQ(WideToUtf8(WideString{0xD800}), "\xEF\xBF\xBD");
}

// Decoding into a buffer of the byte count: ASCII runs beside multi-byte
// forms, malformed and cut-off forms at the end, a run longer than a short
// string keeps in place.
TEST(Wstr, Utf8DecodesMixedRuns) {
  const WideString longRun(100, u'x');
  const struct {
    std::string in;
    WideString out;
  } cases[] = {
      {"ab\xE2\x82\xAC" "cd", u"ab\u20ACcd"},
      {"ab\xE2\x82", WideString{u'a', u'b', 0xFFFD, 0xFFFD}},
      {"\xF0\x9F\x98\x80x", WideString{0xD83D, 0xDE00, u'x'}},
      {"\xFF\xFF\xFF", WideString{0xFFFD, 0xFFFD, 0xFFFD}},
      {"\xED\xA0\x80", WideString{0xFFFD, 0xFFFD, 0xFFFD}},  // encoded surrogate
      {std::string(100, 'x') + "\xC3\xA9", longRun + u"\u00E9"},
      {"\xC3\xA9" + std::string(100, 'x'), u"\u00E9" + longRun},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToWide(c.in), c.out) << c.in;
}

// Encoding writes each form at its length: ASCII beside two-, three- and
// four-byte forms, lone surrogates (high at the end, low first, high before
// a non-surrogate) as U+FFFD, the last units of the BMP.
TEST(Wstr, Utf8EncodesMixedRuns) {
  const struct {
    WideString in;
    std::string out;
  } cases[] = {
      {u"", ""},
      {u"a\u00E9b", "a\xC3\xA9" "b"},
      {u"\u07FF\u0800", "\xDF\xBF\xE0\xA0\x80"},
      {WideString{u'x', 0xD83D, 0xDE00, u'y'}, "x\xF0\x9F\x98\x80y"},
      {WideString{u'a', 0xD83D}, "a\xEF\xBF\xBD"},
      {WideString{0xDE00, u'a'}, "\xEF\xBF\xBD" "a"},
      {WideString{0xD83D, u'a', 0xDBFF, 0xDFFF}, "\xEF\xBF\xBD" "a\xF4\x8F\xBF\xBF"},
      {WideString{0xFFFF, 0x7F}, "\xEF\xBF\xBF\x7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(WideToUtf8(c.in), c.out) << c.out;
}
