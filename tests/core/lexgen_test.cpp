// The scanner generator's features, through the small scanner of lexgentest.l.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexgentest_tables.h"
#include "tests/core/lexgentestlexer.h"

namespace {

struct LexgenToken {
  WideString Text;
  int32_t Code;
};

std::vector<LexgenToken> LexgenScan(WideStringView text) {
  TLzLexgenTestLexer lexer;
  lexer.SetInput(text);
  lexer.Reset();
  std::vector<LexgenToken> out;
  for (size_t guard = 0; guard <= text.size() + 2; ++guard) {
    const int32_t code = lexer.Scan();
    if (code == 0) break;
    out.push_back({WideString(lexer.MatchView()), code});
  }
  return out;
}

std::string LexgenShow(const std::vector<LexgenToken>& tokens) {
  std::string s;
  for (const LexgenToken& t : tokens) s += "[" + WideToUtf8(t.Text) + "]" + std::to_string(t.Code) + " ";
  return s;
}

TEST(ScannerGenerator, RulesFeatures) {
  struct Case {
    WideStringView Input;
    std::vector<LexgenToken> Tokens;
  };
  const std::vector<Case> cases = {
      // a rule anchored at the start of a line applies only there
      {u"#x", {{u"#x", 101}}},
      {u" #x", {{u" ", 141}, {u"#", 102}, {u"x", 105}}},
      {u"a\n#b c", {{u"a", 105}, {u"\n", 140}, {u"#b c", 101}}},
      // a case-insensitive group; equal length goes to the lower rule number,
      // a longer match wins
      {u"SeLeCt", {{u"SeLeCt", 103}}},
      {u"selects", {{u"selects", 105}}},
      // repetition counts
      {u"12345", {{u"123", 104}, {u"45", 104}}},
      {u"1234", {{u"123", 104}, {u"4", 106}}},
      {u"7", {{u"7", 106}}},
      // an exclusive condition has only its own rules and the <*> ones
      {u"'ab cd'x", {{u"'", 120}, {u"ab", 121}, {u" ", 141}, {u"cd", 121}, {u"'", 122}, {u"x", 105}}},
      // an inclusive condition has its own rules and the unprefixed ones
      {u"x!x y", {{u"x", 105}, {u"!", 131}, {u"x", 130}, {u" ", 141}, {u"y", 105}}},
      // rules sharing an action
      {u"\t\t", {{u"\t\t", 141}}},
      // the end-of-input action of a condition
      {u"'ab", {{u"'", 120}, {u"ab", 121}, {u"", 198}}},
      // U+0000 is a character; characters above U+00FF are looked up as U+00FF
      {WideStringView(u"\0\u0100\u00ff", 3), {{WideString(1, u'\0'), 150}, {u"\u0100", 199}, {u"\u00ff", 199}}},
  };
  for (const Case& c : cases) {
    const std::vector<LexgenToken> got = LexgenScan(c.Input);
    SCOPED_TRACE(WideToUtf8(c.Input) + " -> " + LexgenShow(got));
    ASSERT_EQ(got.size(), c.Tokens.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Text, c.Tokens[i].Text);
      EXPECT_EQ(got[i].Code, c.Tokens[i].Code);
    }
  }
}

TEST(ScannerGenerator, TableLayout) {
  using namespace LexgenTestTables;
  EXPECT_EQ(INITIAL, 0);
  EXPECT_EQ(ALT, 2);
  EXPECT_EQ(QUOTE, 4);
  EXPECT_EQ(MaxRule, 28);
  const TLzLexTables& T = Tables;
  EXPECT_EQ(T.StateCount, StateCount);
  // Rule numbers follow %rule: "'" is rule 20 and is matched from every start
  // state of INITIAL and ALT; the start state at line start also leads "#" to
  // the anchored rule 1.
  auto step = [&](int32_t state, int c) {
    const int32_t entry = T.Next[static_cast<size_t>(T.CharClass[c]) * T.StateCount + state];
    return entry < 0 ? -1 : entry >> 2;
  };
  auto rules = [&](int32_t state) {
    std::vector<int32_t> list;
    for (int32_t i = T.MatchFirst[state]; i <= T.MatchLast[state]; ++i) list.push_back(T.MatchList[i]);
    return list;
  };
  for (int32_t start : {0, 1, 2, 3}) EXPECT_EQ(rules(step(start, '\'')), (std::vector<int32_t>{20, 28}));
  EXPECT_EQ(rules(step(0, '#')), (std::vector<int32_t>{2, 28}));
  EXPECT_EQ(rules(step(1, '#')), (std::vector<int32_t>{1, 2, 28}));
  EXPECT_EQ(step(4, '#'), step(4, 'a'));  // QUOTE: both are text of the quoted form
  EXPECT_EQ(rules(step(4, 'a')), (std::vector<int32_t>{21}));
  // Every UTF-16 unit has the class offset of its character index: its own
  // up to U+00FF, that of U+00FF above.
  for (uint32_t u = 0; u < 65536; ++u) {
    const size_t c = u < 256 ? u : 255;
    ASSERT_EQ(T.UnitBase[u], T.CharClass[c] * static_cast<uint32_t>(T.StateCount)) << u;
  }
}

}  // namespace
