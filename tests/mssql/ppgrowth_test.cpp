// The layout of a long chain of set operations grows in step with its length:
// for each operator, pretty-printing a chain of eight times the terms takes
// well under the 64 times the processor time that a walk down the chain for
// every level of it would take.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "growthtestutil.h"

namespace ppgrowthtest {

std::string Chain(const char* Operator, int Terms) {
  std::string sql = "select a0 from t0";
  for (int i = 1; i < Terms; ++i) {
    sql += ' ';
    sql += Operator;
    sql += " select a" + std::to_string(i) + " from t" + std::to_string(i);
  }
  return sql;
}

// The least processor seconds of Times pretty-prints of Sql (each in a new
// driver): the first run of a size, slower while memory is first touched,
// does not count when there are others.
double PrettySeconds(const std::string& Sql, int Times) {
  const WideString text = Utf8ToWide(Sql);
  double least = 1e9;
  for (int i = 0; i < Times; ++i) {
    TCustomTessaro driver(DbVMssql);
    driver.SetSqlText(text);
    const double start = growthtest::ThreadSeconds();
    const int32_t result = driver.PrettyPrint();
    least = std::min(least, growthtest::ThreadSeconds() - start);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(driver.ErrorCount(), 0) << WideToUtf8(driver.ErrorMessages());
  }
  return least;
}

TEST(PrettyPrintGrowth, ASetOperationChainOfEightTimesTheTermsTakesFarLessThanSixtyFourTimesTheTime) {
  GlobalFmtOpt->ApplyDefaults();
  // Both sizes pass the layout's depth bound (400 levels are laid out; each
  // level's wrap passes over the lines below it that the level under it
  // found to fit: about 9 times the time for eight times the terms, 13 when
  // each level measured them again); the larger one passes the depth bound
  // of a walk of the statement too.
  const struct {
    const char* Operator;
    int Terms;
  } cases[] = {{"union all", 500}, {"union", 500}, {"intersect", 500}, {"except", 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Operator);
    const std::string small = Chain(c.Operator, c.Terms);
    const std::string large = Chain(c.Operator, c.Terms * 8);
    // A walk down the chain for each level of it makes the ratio above 100.
    // The small chain's time is the least of four runs; the large one's is
    // one run, which a busy machine can only make longer: a first round
    // under the bound is a pass, and more rounds run only while it is not.
    const double ratio = growthtest::LeastTimeRatio([&] { return PrettySeconds(small, 4); },
                                                    [&] { return PrettySeconds(large, 1); }, 32.0,
                                                    /*MinRounds=*/1);
    EXPECT_LT(ratio, 32.0);
  }
}

// A chain deeper than a walk of the statement goes is laid out like a shorter
// one, to its last level: each query and each operator on lines of their own
// (the first line was cut short, and a 4000-term chain left one line of
// 52 237 characters, when the walks were cut; then the levels past the
// layout's depth bound shared lines of up to 999 characters).
TEST(PrettyPrintGrowth, ALongSetOperationChainIsLaidOutToItsLastLevel) {
  GlobalFmtOpt->ApplyDefaults();
  for (int terms : {2000, 2400, 4000}) {
    SCOPED_TRACE(terms);
    TCustomTessaro driver(DbVMssql);
    driver.SetSqlText(Utf8ToWide(Chain("union all", terms)));
    ASSERT_EQ(driver.PrettyPrint(), 0);
    const std::string out = WideToUtf8(driver.FormattedSqlText().GetText());
    EXPECT_EQ(out.substr(0, 44), "SELECT a0\r\nFROM   t0\r\nUNION ALL\r\nSELECT a1\r\n");
    size_t longest = 0, lines = 0;
    for (size_t p = 0; p < out.size();) {
      const size_t end = std::min(out.find("\r\n", p), out.size());
      longest = std::max(longest, end - p);
      ++lines;
      p = end + 2;
    }
    EXPECT_EQ(lines, static_cast<size_t>(3 * terms - 1));
    EXPECT_EQ(longest, std::string("FROM   t") .size() + std::to_string(terms - 1).size());
  }
}

}  // namespace ppgrowthtest
