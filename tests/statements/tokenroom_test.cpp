// The room a token list is given before a text is scanned into it: close to
// the tokens the scan makes, so that the list neither moves while it fills
// (each move copies it into memory new to the process) nor keeps much room
// it never uses, for scripts of short statements as for scripts of long ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lzlexlib.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "platform/wstr.h"

namespace tokenroomtest {

// Copies of Statement, each on a line of its own, up to at least Units.
WideString Repeated(const WideString& Statement, size_t Units) {
  WideString text;
  while (text.size() < Units) {
    text += Statement;
    text += u"\r\n";
  }
  return text;
}

struct TRoomCase {
  const char* Label;
  WideString Text;
};

// Made once: every dialect scans the same texts.
const std::vector<TRoomCase>& RoomCases() {
  // Twice the length below which the room is not estimated from windows.
  constexpr size_t units = size_t{128} << 10;
  static const std::vector<TRoomCase> cases = {
      {"short statements", Repeated(u"select 1;", units)},
      {"punctuation", Repeated(u"x=(a+b)*c-d/e;", units)},
      {"long statements",
       Repeated(u"SELECT customer_name, order_total, shipped_date FROM customer_orders_archive "
                u"WHERE order_total > 1000 AND shipped_date IS NOT NULL ORDER BY customer_name;",
                units)},
      {"comments and strings",
       Repeated(u"-- the totals of the month, by region and by product line\r\n"
                u"INSERT INTO t VALUES ('north east, and the islands', /* kept */ 42);",
                units)},
  };
  return cases;
}

// The list filled by a scan has room for its tokens and less than a third
// more: it was given the room before the scan (a list that moves while it
// fills ends with twice the room it needed).
void ExpectRoomFits(const TSourceTokenList& List, const std::string& Label) {
  const size_t tokens = List.Items.size();
  ASSERT_GT(tokens, 10000u) << Label;
  EXPECT_GE(List.Items.capacity(), tokens) << Label;
  EXPECT_LT(List.Items.capacity(), tokens + tokens / 3) << Label;
}

TEST(TokenRoom, ScanGivesTheListRoomForItsTokens) {
  for (const TLzDialectEntry& d : DialectList()) {
    for (const TRoomCase& c : RoomCases()) {
      const std::string label = std::string(d.Folder) + ", " + c.Label;
      auto lexer = d.Dialect->CreateLexer();
      TSourceTokenList list(true);
      const int count = ScanTextToTokenList(*lexer, c.Text, list);
      ASSERT_EQ(static_cast<size_t>(count), list.Items.size()) << label;
      ExpectRoomFits(list, label);
    }
  }
}

TEST(TokenRoom, DriverRunGivesItsListRoomForItsTokens) {
  for (const TLzDialectEntry& d : DialectList()) {
    for (const TRoomCase& c : RoomCases()) {
      const std::string label = std::string(d.Folder) + ", " + c.Label;
      TTessaro driver(d.Dialect->Vendor());
      driver.SetSqlText(c.Text);
      ASSERT_EQ(driver.PrepareInput(), 0) << label;
      // The room may be a larger one that an ended driver left: the list
      // does not move while it fills.
      TSourceToken* const* room = driver.SourceTokenList()->Items.data();
      driver.Tokenize();
      EXPECT_GT(driver.SourceTokenList()->Items.size(), 10000u) << label;
      EXPECT_EQ(driver.SourceTokenList()->Items.data(), room) << label;
    }
  }
}

TEST(TokenRoom, EstimateOfAShortText) {
  const struct {
    WideString Text;
    size_t Tokens;
  } cases[] = {
      {u"", 0},
      {u"select a", 3},
      {u"a  ,b>=", 6},  // a run of blanks is one token, punctuation one each
      {u"x\r\n\r\ny\nz\r", 7},              // CR LF, LF and CR each end a line
      {u"-- a, b 'c'\r\nx", 3},              // a line comment ends before its line break
      {u"/* a;\r\n b */x", 2},
      {u"'a, b' \"c d\"", 3},
      {u"'not closed; x", 1},
      {u"@v1 #t $x \u00e9\u4e2d", 7},       // variable and temporary names, units above U+007F
  };
  for (const auto& c : cases) EXPECT_EQ(EstimatedTokenCount(c.Text), c.Tokens) << WideToUtf8(c.Text);
}

}  // namespace tokenroomtest
