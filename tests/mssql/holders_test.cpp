// The holder nodes (TLz_DummyNode) a parse keeps: the holders of clauses that
// are fields of the tree, and none for a value the grammar only carries up to
// the rule that takes it (a named table and an INSERT target go straight into
// their table reference, a query's FROM keyword and list into the query, the
// WHERE keyword and condition into the query, UPDATE or DELETE, the HAVING
// keyword and condition into the query, a query's GROUP BY and ORDER BY
// keywords and lists into the query, a join type's keywords into the join).
#include <gtest/gtest.h>

#include <string>

#include "core/tessaro.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

namespace holderstest {

// The holders the statements of Sql keep.
int KeptHolders(const char16_t* Sql, uint8_t Vendor = DbVMssql) {
  TCustomTessaro d(Vendor);
  d.SetSqlText(Sql);
  EXPECT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
  int holders = 0;
  for (int i = 0; i < d.SqlStatements()->Count(); ++i)
    for (const auto& node : d.SqlStatements()->GetStatements(i)->OwnedNodes)
      holders += node->ClassName() == u"TLz_DummyNode";
  return holders;
}

TEST(Holders, OnlyClauseHoldersAreKept) {
  const struct {
    const char16_t* Sql;
    int Holders;
  } cases[] = {
      // A query keeps its FROM as the keyword and the list.
      {u"SELECT a FROM t", 0},
      // A WHERE clause keeps its keyword; WHERE CURRENT OF a holder of the three.
      {u"SELECT a FROM dbo.t x WITH (NOLOCK) WHERE a = 1", 0},
      {u"UPDATE t SET a = 1 WHERE a = 2", 0},
      {u"DELETE FROM t WHERE CURRENT OF c", 1},
      {u"SELECT a FROM t1 JOIN t2 ON t1.id = t2.id, t3 (NOLOCK)", 0},
      {u"SELECT * FROM dbo.f(1) AS r", 0},
      // GROUP BY and HAVING (either side of it)
      {u"SELECT a, COUNT(*) FROM t GROUP BY a", 0},
      {u"SELECT a, COUNT(*) FROM t GROUP BY a HAVING COUNT(*) > 1", 0},
      {u"SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY a", 0},
      // the holder of GROUP BY's options is a field of the query (WITH's own
      // holder is made with it)
      {u"SELECT a FROM t GROUP BY ALL a", 1},
      {u"SELECT a FROM t GROUP BY a WITH ROLLUP", 2},
      // ORDER BY (a sort item without NULLS FIRST / LAST has no holder)
      {u"SELECT a FROM t TABLESAMPLE (10 PERCENT) ORDER BY a", 0},
      // (a COMPUTE function is a list item: its holder)
      {u"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1 COMPUTE SUM(a)", 1},
      // the sort item's null ordering
      {u"SELECT a FROM t ORDER BY a NULLS LAST", 1},
      // ORDER BY of a window: its holder is a field of the window clause
      {u"SELECT ROW_NUMBER() OVER (ORDER BY a) FROM t", 1},
      {u"INSERT INTO t (a, b) VALUES (1, 2)", 0},
      {u"INSERT t WITH (TABLOCK) (a) SELECT a FROM s", 0},
      {u"INSERT INTO OPENQUERY(srv, 'SELECT a FROM t') VALUES (1)", 0},
      // the second FROM of an UPDATE and of a DELETE (their model reads it)
      {u"UPDATE t SET a = 1 FROM t JOIN s ON t.id = s.id", 1},
      {u"DELETE t FROM t JOIN s ON t.id = s.id", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    EXPECT_EQ(KeptHolders(c.Sql), c.Holders);
  }
}

// The keywords of the joins of a query's first FROM item, one join per entry:
// its item's own tokens.
std::string JoinItemTokens(TCustomTessaro& D) {
  auto* s = dynamic_cast<TSelectSqlStatement*>(D.SqlStatements()->GetStatements(0));
  if (s == nullptr || s->JoinTables == nullptr || s->JoinTables->Count() == 0) return "no join";
  std::string text;
  for (TLzJoinItem* item : s->JoinTables->GetItems(0)->JoinItems.Items()) {
    text += text.empty() ? "" : "|";
    TSourceTokenList* own = item->GetTokenList();
    for (int i = 0; i < own->GetCount(); ++i)
      text += (i > 0 ? " " : "") + WideToUtf8(own->GetSourceTokens(i)->SourceCode);
  }
  return text;
}

// A join type's keywords (LEFT OUTER, INNER ...) are kept in the join, with no
// holder; its join item takes them as its tokens.
TEST(Holders, NoneForJoinTypes) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    const char* Items;
  } cases[] = {
      {DbVMssql,
       u"SELECT a FROM t INNER JOIN u ON t.a = u.a LEFT OUTER JOIN v ON v.a = t.a FULL JOIN w ON w.a = t.a",
       "INNER JOIN|LEFT OUTER JOIN|FULL JOIN"},
      {DbVMssql, u"SELECT a FROM t RIGHT OUTER HASH JOIN u ON t.a = u.a INNER LOOP JOIN v ON v.a = t.a",
       "RIGHT OUTER HASH JOIN|INNER LOOP JOIN"},
      {DbVOracle,
       u"SELECT a FROM t INNER JOIN u ON t.a = u.a LEFT OUTER JOIN v ON v.a = t.a FULL JOIN w ON w.a = t.a",
       "INNER JOIN|LEFT OUTER JOIN|FULL JOIN"},
      {DbVAccess, u"SELECT a FROM t INNER JOIN u ON t.a = u.a RIGHT OUTER JOIN v ON v.a = t.a",
       "INNER JOIN|RIGHT OUTER JOIN"},
      {DbVMysql,
       u"SELECT a FROM t INNER JOIN u ON t.a = u.a LEFT OUTER JOIN v ON v.a = t.a RIGHT JOIN w ON w.a = t.a",
       "INNER JOIN|LEFT OUTER JOIN|RIGHT JOIN"},
      {DbVDB2,
       u"SELECT a FROM t INNER JOIN u ON t.a = u.a LEFT OUTER JOIN v ON v.a = t.a FULL JOIN w ON w.a = t.a",
       "INNER JOIN|LEFT OUTER JOIN|FULL JOIN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    EXPECT_EQ(KeptHolders(c.Sql, c.Vendor), 0);
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(c.Sql);
    ASSERT_EQ(d.Parse(), 0);
    EXPECT_EQ(JoinItemTokens(d), c.Items);
  }
}

}  // namespace holderstest
