// The XML of wide statements grows in step with their width: for each shape,
// the time of the statements' XML at eight times the width stays well under
// the 64 times a text copied once per item would take.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/tessaro.h"
#include "growthtestutil.h"
#include "statements/sqlstatement.h"

namespace xmlgrowthtest {

// A script whose statement has N items of one kind.
struct TShape {
  const char* Name;  // also the test's name
  int Width;  // the smaller width; the larger is eight times it
  std::function<std::string(int)> Script;
};

std::string Join(int N, const std::string& Head, const std::function<std::string(int)>& Item,
                 const std::string& Sep, const std::string& Tail) {
  std::string s = Head;
  for (int i = 0; i < N; ++i) {
    if (i > 0) s += Sep;
    s += Item(i);
  }
  return s + Tail;
}

const TShape Shapes[] = {
    {"select list", 1500,
     [](int n) {
       return Join(n, "select ", [](int i) { return "a" + std::to_string(i); }, ", ", " from t");
     }},
    {"case whens", 750,
     [](int n) {
       return Join(
           n, "select case",
           [](int i) { return " when a = " + std::to_string(i) + " then " + std::to_string(i); },
           "", " end from t");
     }},
    {"update sets", 750,
     [](int n) {
       return Join(n, "update t set ", [](int i) { return "c" + std::to_string(i) + " = 1"; }, ", ",
                   " where k = 0");
     }},
    {"union all", 500,
     [](int n) {
       return Join(n, "", [](int i) { return "select a" + std::to_string(i) + " from t"; },
                   " union all ", "");
     }},
    {"joins", 200,
     [](int n) {
       return Join(
           n, "select * from t0",
           [](int i) {
             const std::string a = "t" + std::to_string(i + 1);
             return " join " + a + " on " + a + ".a = t0.a";
           },
           "", "");
     }},
};

// A parsed script and the processor time of the XML of its statements (the
// parse is not timed; time the thread waits for a core is not counted).
struct TTimedXml {
  explicit TTimedXml(const std::string& Sql) : Driver(DbVMssql) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    EXPECT_EQ(Driver.Parse(), 0) << WideToUtf8(Driver.ErrorMessages());
  }
  // One more run; Best keeps the shortest. The XML goes into one buffer that
  // keeps its room from run to run, so that what is timed is the writing and
  // not the memory's first use.
  void Run() {
    TLzStatementList* list = Driver.SqlStatements();
    const double start = growthtest::ThreadSeconds();
    Xml.clear();
    for (int i = 0; i < list->Count(); ++i) list->GetStatements(i)->WriteXml(Xml);
    Best = std::min(Best, growthtest::ThreadSeconds() - start);
  }
  TCustomTessaro Driver;
  WideString Xml;
  double Best = 1e9;
};

class XmlGrowth : public ::testing::TestWithParam<TShape> {};

TEST_P(XmlGrowth, EightTimesTheWidthTakesAboutEightTimesTheTime) {
  const TShape& shape = GetParam();
  TTimedXml small(shape.Script(shape.Width));
  TTimedXml large(shape.Script(shape.Width * 8));
  // The runs of the two sizes alternate, so that both meet the same load; on
  // a loaded machine more rounds are run while the best times still differ
  // too much (a copy per item stays near 64 however many rounds are run).
  for (int round = 0; round < 20 && (round < 5 || large.Best / small.Best >= 24.0); ++round) {
    small.Run();
    large.Run();
  }
  // The XML itself is about eight times as long, so the times can be compared:
  // a text copied once per item would take about 64 times as long.
  ASSERT_GT(large.Xml.size(), small.Xml.size() * 7);
  EXPECT_LT(large.Best / small.Best, 24.0) << small.Best << " s, then " << large.Best << " s";
}

INSTANTIATE_TEST_SUITE_P(Shapes, XmlGrowth, ::testing::ValuesIn(Shapes),
                         [](const ::testing::TestParamInfo<TShape>& Info) {
                           std::string name = Info.param.Name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace xmlgrowthtest
