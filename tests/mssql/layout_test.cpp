// Layout of the clauses, expressions and calls of SQL Server queries: the
// formatted text of PrettyPrint under the default options and the options that
// change each layout.
#include <gtest/gtest.h>

#include <functional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"

namespace layouttest {

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->case_keywords = coNoChange;
  }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

// The formatted text with LF line ends; errors are part of the answer.
std::string Formatted(const char16_t* Sql) {
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(Sql);
  const int errors = d.PrettyPrint();
  std::string text = WideToUtf8(d.FormattedSqlText().GetText());
  std::string out;
  for (char c : text)
    if (c != '\r') out += c;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  if (errors != 0) out += "\n[errors: " + WideToUtf8(d.ErrorMessages()) + "]";
  return out;
}

struct LayoutCase {
  const char* Name;
  const char16_t* Sql;
  std::function<void()> Options;
  const char* Expected;
};

void RunCases(const std::vector<LayoutCase>& Cases) {
  for (const LayoutCase& c : Cases) {
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->case_keywords = coNoChange;
    if (c.Options) c.Options();
    EXPECT_EQ(Formatted(c.Sql), c.Expected) << c.Name;
  }
}

// GROUP BY and ORDER BY items after the first line up with the first, or
// start on a line of their own under the option; the comma options move the
// separator.
TEST_F(LayoutTest, GroupAndOrderByItems) {
  RunCases({
      {"group by stacked", u"select a from t group by a, b, c", nullptr,
       "select a\nfrom   t\ngroup  by a,\n          b,\n          c"},
      {"group by in new line", u"select a from t group by a, b, c",
       [] { GlobalFmtOpt->GroupByClauseInNewline = true; },
       "select a\nfrom   t\ngroup  by\n  a,\n  b,\n  c"},
      {"group by wrapped", u"select a from t group by a, b, c",
       [] { GlobalFmtOpt->Select_Groupby_Style = asWrapped; }, "select a\nfrom   t\ngroup  by a,b,c"},
      {"comma before", u"select a from t group by a, b, c",
       [] { GlobalFmtOpt->Select_Columnlist_Comma = lfBeforeComma; },
       "select a\nfrom   t\ngroup  by a\n          ,b\n          ,c"},
      {"comma before with space", u"select a from t group by a, b",
       [] { GlobalFmtOpt->Select_Columnlist_Comma = lfbeforeCommaWithSpace; },
       "select a\nfrom   t\ngroup  by a\n          , b"},
      {"one item", u"select a from t group by a", nullptr, "select a\nfrom   t\ngroup  by a"},
      {"order by", u"select a from t order by a, b desc, c", nullptr,
       "select a\nfrom   t\norder  by a,\n          b desc,\n          c"},
  });
}

// Select-list fields: later fields under the first, aliases in one column.
TEST_F(LayoutTest, SelectListFields) {
  RunCases({
      {"aliases aligned", u"select e.name, d.name as department, count(*) total from t", nullptr,
       "select e.name,\n       d.name   as department,\n       Count(*) total\nfrom   t"},
      {"comma before", u"select a, b from t",
       [] { GlobalFmtOpt->Select_Columnlist_Comma = lfBeforeComma; },
       "select a\n       ,b\nfrom   t"},
  });
}

// Every JOIN starts a new line under the first table, ON under the join.
TEST_F(LayoutTest, JoinsAndFromList) {
  RunCases({
      {"joins", u"select a from t1 inner join t2 on t1.a = t2.a left join t3 on t3.b = t2.b, t4",
       nullptr,
       "select a\nfrom   t1\n       inner join t2\n         on t1.a = t2.a\n       left join t3\n"
       "         on t3.b = t2.b,\n       t4"},
  });
}

// Each common table expression after the first starts a new line.
TEST_F(LayoutTest, CommonTableExpressions) {
  RunCases({
      {"two ctes", u"with c1 as (select a from t), c2 as (select b from u) select * from c1, c2",
       nullptr,
       "with c1\n     as (select a\n         from   t),\n     c2\n     as (select b\n         from   u)\n"
       "select *\nfrom   c1,\n       c2"},
  });
}

// Formatting never glues tokens into other tokens.
TEST_F(LayoutTest, SignsStayApart) {
  RunCases({
      {"double minus", u"select - -1, a - -b, a * -1 from t", nullptr,
       "select - -1,\n       a - -b,\n       a * -1\nfrom   t"},
      {"no arithmetic padding", u"select a - -b, a+-1 from t",
       [] { GlobalFmtOpt->WSPadding_OperatorArithmetic = false; },
       "select a- -b,\n       a+ -1\nfrom   t"},
  });
}
}  // namespace layouttest
