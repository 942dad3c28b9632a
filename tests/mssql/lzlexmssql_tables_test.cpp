// The generated automaton of the SQL Server scanner, read through its table layout.
#include <gtest/gtest.h>

#include <vector>

#include "lzlexmssql_tables.h"

namespace {

const TLzLexTables& T = MssqlLexTables::Tables;

// Target of the first transition whose set holds character c, or -1.
int32_t Step(int32_t state, int c) {
  for (int32_t i = T.TransFirst[state]; i <= T.TransLast[state]; ++i)
    if (T.Transitions[i].CharSet[c / 8] & (1 << (c % 8))) return T.Transitions[i].Target;
  return -1;
}

std::vector<int32_t> Rules(int32_t state) {
  std::vector<int32_t> rules;
  for (int32_t i = T.MatchFirst[state]; i <= T.MatchLast[state]; ++i) rules.push_back(T.MatchList[i]);
  return rules;
}

TEST(MssqlScannerTables, DenseFormAgreesWithTransitionSets) {
  for (int32_t s = 0; s < T.StateCount; ++s) {
    for (int c = 0; c < 256; ++c) {
      const int32_t entry = T.Next[static_cast<size_t>(T.CharClass[c]) * T.StateCount + s];
      const int32_t target = Step(s, c);
      if (target < 0) {
        ASSERT_EQ(entry, -1) << "state " << s << " char " << c;
      } else {
        ASSERT_EQ(entry, 4 * target + T.StateFlags[target]) << s << " " << c;
      }
      // the sets of one state are disjoint
      int holders = 0;
      for (int32_t i = T.TransFirst[s]; i <= T.TransLast[s]; ++i)
        holders += (T.Transitions[i].CharSet[c / 8] >> (c % 8)) & 1;
      ASSERT_LE(holders, 1);
    }
    EXPECT_EQ(T.StateFlags[s], (T.MatchFirst[s] <= T.MatchLast[s] ? StateEndsRule : 0) |
                                   (T.TransFirst[s] <= T.TransLast[s] ? StateHasTransitions : 0));
    // mark and match lists hold the same rules, ascending
    ASSERT_EQ(T.MarkLast[s] - T.MarkFirst[s], T.MatchLast[s] - T.MatchFirst[s]);
    for (int32_t i = T.MatchFirst[s]; i <= T.MatchLast[s]; ++i) {
      EXPECT_EQ(T.MarkList[T.MarkFirst[s] + (i - T.MatchFirst[s])], T.MatchList[i]);
      if (i > T.MatchFirst[s]) {
        EXPECT_LT(T.MatchList[i - 1], T.MatchList[i]);
      }
    }
  }
}

TEST(MssqlScannerTables, StartStatesAndExampleRows) {
  // States 0-13: condition value plus line-start flag; no start state ends a rule.
  EXPECT_EQ(MssqlLexTables::BRACE, 12);
  for (int32_t s = 0; s <= 13; ++s) EXPECT_TRUE(Rules(s).empty()) << s;
  for (int32_t start : {0, 1, 2, 3}) {
    EXPECT_EQ(Rules(Step(start, '$')), (std::vector<int32_t>{27, 29, 33, 40}));
    EXPECT_EQ(Rules(Step(start, 'K')), (std::vector<int32_t>{33, 40}));
    EXPECT_EQ(Rules(Step(start, '}')), (std::vector<int32_t>{40}));
    const int32_t bracket = Step(start, '[');
    EXPECT_EQ(Rules(bracket), (std::vector<int32_t>{18, 27, 40}));
    EXPECT_GT(T.TransFirst[bracket], T.TransLast[bracket]);
  }
  // Both start states of a condition behave alike, and every character leads
  // somewhere from every start state (nothing is dropped).
  for (int32_t s = 0; s <= 13; s += 2) {
    for (int c = 0; c < 256; ++c) {
      EXPECT_EQ(Rules(Step(s, c)), Rules(Step(s + 1, c)));
      EXPECT_GE(Step(s, c), 0) << "state " << s << " char " << c;
    }
  }
  // No character has a rule ending on code 0 in a normal state except the
  // stray-character rule.
  EXPECT_EQ(Rules(Step(0, 0)), (std::vector<int32_t>{40}));
}

}  // namespace
