// Every alternative of the SQL Server join rules a client reads, one row
// each: each join kind with and without OUTER, a join hint, CROSS and OUTER
// APPLY. The rows compare the parse node's kind and the clause model's join
// item (its type and text), not the printed script: printing copies the
// statement's tokens and so keeps a word the tree dropped.
#include <gtest/gtest.h>

#include <string>

#include "grammartestutil.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"

namespace mssqlalternativestest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

TEST(MssqlAlternatives, JoinTypes) {
  const struct {
    const char* From;
    int NodeKind;      // TLz_JoinExpr's join kind
    int ItemType;      // the join item's JoinType
    const char* Item;  // the join item's text
  } rows[] = {
      {"a CROSS JOIN b", 0, 1, "cross join b"},
      {"a NATURAL JOIN b", 1, 2, "natural join b"},
      {"a JOIN b ON x = y", 9, 3, "join b ON x = y"},
      {"a INNER JOIN b ON x = y", 9, 3, "inner join b ON x = y"},
      {"a INNER HASH JOIN b ON x = y", 9, 3, "inner HASH join b ON x = y"},
      {"a LOOP JOIN b ON x = y", 9, 3, "LOOP join b ON x = y"},
      {"a MERGE JOIN b ON x = y", 9, 3, "MERGE join b ON x = y"},
      {"a LEFT REMOTE JOIN b ON x = y", 4, 9, "left REMOTE join b ON x = y"},
      {"a LEFT OUTER MERGE JOIN b ON x = y", 7, 6, "left outer MERGE join b ON x = y"},
      {"a FULL JOIN b ON x = y", 3, 7, "full join b ON x = y"},
      {"a FULL OUTER JOIN b ON x = y", 6, 4, "full outer join b ON x = y"},
      {"a LEFT JOIN b ON x = y", 4, 9, "left join b ON x = y"},
      {"a LEFT OUTER JOIN b ON x = y", 7, 6, "left outer join b ON x = y"},
      {"a RIGHT JOIN b ON x = y", 5, 8, "right join b ON x = y"},
      {"a RIGHT OUTER JOIN b ON x = y", 8, 5, "right outer join b ON x = y"},
      {"a CROSS APPLY f(a.x) b", 11, 11, "cross apply f(a.x) b"},
      {"a OUTER APPLY f(a.x) b", 12, 12, "outer apply f(a.x) b"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("SELECT * FROM ") + row.From;
    SCOPED_TRACE(sql);
    auto run = grammartest::ParseWithGrammar(DbVMssql, sql);
    TLz_SelectStmt* q = grammartest::trees::Query(*run);
    ASSERT_NE(q, nullptr);
    auto* join = dynamic_cast<TLz_JoinExpr*>(AsNode(q->FromList->Items[0]));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->JoinType, row.NodeKind);

    TCustomTessaro driver(DbVMssql);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.Parse();
    ASSERT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
    auto* s = dynamic_cast<TSelectSqlStatement*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->JoinTables, nullptr);
    ASSERT_EQ(s->JoinTables->Count(), 1);
    const auto& items = s->JoinTables->GetItems(0)->JoinItems.Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->JoinType, row.ItemType);
    EXPECT_EQ(U8(items[0]->GetAsText()), row.Item);
  }
}

}  // namespace mssqlalternativestest
