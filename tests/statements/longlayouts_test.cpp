// Long chains laid out in every dialect: a set-operation chain longer than
// the layout's depth bound is laid out level by level like a short one, and
// pretty-printing an arithmetic chain or a set-operation chain of eight times
// the terms takes about eight times the processor time, not sixty-four.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "growthtestutil.h"

namespace longlayoutstest {

std::string Chain(const std::string& Head, const std::string& Item, const std::string& Separator,
                  const std::string& Tail, int Terms) {
  std::string sql = Head;
  for (int i = 0; i < Terms; ++i) {
    if (i > 0) sql += Separator;
    std::string item = Item;
    for (size_t at; (at = item.find('#')) != std::string::npos;) item.replace(at, 1, std::to_string(i));
    sql += item;
  }
  return sql + Tail;
}

std::string UnionAll(int Terms) { return Chain("", "select a# from t#", " union all ", "", Terms); }
std::string Sum(int Terms) { return Chain("select ", "a#", " + ", " from t", Terms); }

class LongLayouts : public ::testing::TestWithParam<TLzDialectEntry> {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  uint8_t Vendor() const { return GetParam().Dialect->Vendor(); }
};

// A UNION ALL chain of 1000 and 4000 branches (past the layout's depth bound
// of 400 levels, and the second past the walks' bound of 2000) is laid out to
// its last level: each query and each operator on lines of their own. The
// levels past the bound were left unformatted, on lines of up to 999
// characters, with no error.
TEST_P(LongLayouts, ASetOperationChainPastTheDepthBoundIsLaidOutToItsLastLevel) {
  for (int terms : {1000, 4000}) {
    SCOPED_TRACE(terms);
    TCustomTessaro d(Vendor());
    d.SetSqlText(Utf8ToWide(UnionAll(terms)));
    ASSERT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
    std::string expected;
    for (int i = 0; i < terms; ++i) {
      if (i > 0) expected += "UNION ALL\r\n";
      expected += "SELECT a" + std::to_string(i) + "\r\nFROM   t" + std::to_string(i) + "\r\n";
    }
    const std::string out = WideToUtf8(d.FormattedSqlText().GetText());
    EXPECT_EQ(out, expected) << out.substr(0, std::min<size_t>(out.size(), 200));
  }
}

// The least processor seconds of Times pretty-prints of Sql, each in a new driver.
double PrettySeconds(uint8_t Vendor, const std::string& Sql, int Times) {
  const WideString text = Utf8ToWide(Sql);
  double least = 1e9;
  for (int i = 0; i < Times; ++i) {
    TCustomTessaro d(Vendor);
    d.SetSqlText(text);
    const double start = growthtest::ThreadSeconds();
    const int32_t result = d.PrettyPrint();
    least = std::min(least, growthtest::ThreadSeconds() - start);
    EXPECT_EQ(result, 0) << WideToUtf8(d.ErrorMessages());
  }
  return least;
}

// Eight times the terms take well under twenty-four times the time (the
// square would be sixty-four). The wrap of a
// sum on one long line searched up the chain, link by link, for its break
// anchor at every break (1.1 s at 25,000 terms, 5.9 s at 50,000): on lines
// of 80 characters, 1000 terms against 8000 took some 40 times the time. A
// set-operation chain is laid out in a loop to its last level. (The sizes
// stay small: once a run's tables outgrow the processor's caches, every
// layout, an AND chain's too, takes more time per term.)
TEST_P(LongLayouts, EightTimesTheTermsTakeAboutEightTimesTheTime) {
  GlobalFmtOpt->LineWidth = 80;
  const struct {
    const char* Name;
    std::string (*Script)(int);
    int Terms;
  } cases[] = {{"sum", &Sum, 1000}, {"union all", &UnionAll, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string small = c.Script(c.Terms), large = c.Script(c.Terms * 8);
    // The small one's time is the least of four runs, the large one's of
    // two: a busy machine can only make the ratio larger, and more rounds
    // run only while it is not under the bound.
    const double ratio = growthtest::LeastTimeRatio([&] { return PrettySeconds(Vendor(), small, 4); },
                                                    [&] { return PrettySeconds(Vendor(), large, 2); }, 24.0,
                                                    /*MinRounds=*/1);
    EXPECT_LT(ratio, 24.0);
  }
  GlobalFmtOpt->ApplyDefaults();
}

INSTANTIATE_TEST_SUITE_P(Dialects, LongLayouts, ::testing::ValuesIn(DialectList()),
                         [](const auto& Info) { return std::string(Info.param.Folder); });

}  // namespace longlayoutstest
