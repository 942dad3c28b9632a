// SQL Server SELECTs parsed through drivers reach the select model, in every
// driver of a process; a statement whose parse leaves no select tree reports
// an error instead of passing for parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tessaro.h"
#include "statements/selectstmt.h"

namespace {

struct DriverCase {
  const char16_t* Sql;
  int Statements;
};

// Several drivers in a row, each with its own script: every statement of each
// is a select analysed over a select tree, without errors.
TEST(SelectParse, EveryDriverOfAProcessAnalysesItsSelects) {
  const std::vector<DriverCase> cases = {
      {u"SELECT a FROM t", 1},
      {u"SELECT a, b FROM t WHERE a = 1; SELECT c FROM u ORDER BY c", 2},
      {u"SELECT x.a FROM t AS x INNER JOIN u ON x.a = u.a\nGO\nSELECT 1", 2},
      {u"SELECT a FROM t UNION SELECT b FROM u", 1},
  };
  for (const DriverCase& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TTessaro driver(0);
    driver.SetSqlText(c.Sql);
    driver.Parse();
    EXPECT_EQ(driver.ErrorCount(), 0);
    TLzStatementList* statements = driver.SqlStatements();
    ASSERT_NE(statements, nullptr);
    int selects = 0;
    for (int i = 0; i < statements->Count(); ++i) {
      auto* select = dynamic_cast<TSelectSqlStatement*>(statements->GetStatements(i));
      if (select == nullptr) continue;
      ++selects;
      EXPECT_TRUE(select->IsParsed) << "statement " << i;
      EXPECT_EQ(select->GetErrorCount(), 0) << "statement " << i;
      EXPECT_NE(select->SelectRoot(), nullptr) << "statement " << i;
    }
    EXPECT_EQ(selects, c.Statements);
  }
}

// Texts that parse but give no select tree: the select statement stays
// unparsed and says why.
TEST(SelectParse, NoSelectTreeIsAnError) {
  for (const char16_t* sql : {u"DELETE FROM t WHERE a = 1", u"UPDATE t SET a = 1"}) {
    SCOPED_TRACE(WideToUtf8(sql));
    TSelectSqlStatement select(0);
    select.SetRawSqlText(sql);
    select.ParseStatement(nullptr, false);
    EXPECT_FALSE(select.IsParsed);
    EXPECT_GT(select.GetErrorCount(), 0);
  }
}

}  // namespace
