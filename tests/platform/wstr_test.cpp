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
