// SQL Server SELECTs parsed through drivers reach the select model, in every
// driver of a process; a statement whose parse leaves no select tree reports
// an error instead of passing for parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "statements/common/updatestatement.h"
#include "statements/selectstmt.h"
#include "drivertestutil.h"
#include "grammartestutil.h"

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

// Constructs whose printing once lost, reordered or glued tokens: each
// printed text scans back to the tokens of its source.
TEST(SelectParse, PrintedTextKeepsTheTokens) {
  for (const char16_t* sql : {
           u"SELECT - -1, 5 - -6, -a FROM t",
           u"SELECT a FROM dbo.t (NOLOCK) ta INNER JOIN u WITH (NOLOCK) ON ta.a = u.a",
           u"SELECT * FROM (A INNER JOIN B ON 1 = 1) LEFT OUTER JOIN C ON 1 = 1",
           u"SELECT * FROM OPENXML(@d, '/r', 1) WITH (id INT '@id', n VARCHAR(10))",
           u"SELECT * FROM OPENROWSET('SQLNCLI', 'Server=s;', 'SELECT 1') AS r",
           u"SELECT ROW_NUMBER() OVER (PARTITION BY a ORDER BY b DESC) AS n FROM t FOR XML AUTO",
           u"SELECT CASE WHEN a = 1 THEN 2 ELSE 3 END FROM t",
           u"SELECT * FROM (VALUES (1, 2), (3, 4)) AS v (a, b)",
       }) {
    SCOPED_TRACE(WideToUtf8(sql));
    TTessaro driver(0);
    driver.SetSqlText(sql);
    driver.Parse();
    TLzStatementList* statements = driver.SqlStatements();
    ASSERT_TRUE(statements != nullptr && statements->Count() == 1);
    auto* select = dynamic_cast<TSelectSqlStatement*>(statements->GetStatements(0));
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->IsParsed);
    const WideString pretty = select->GetAsPrettyText();
    EXPECT_EQ(grammartest::ScannedTexts(DbVMssql, pretty),
              grammartest::SignificantTexts(select->SourceTokenList))
        << WideToUtf8(pretty);
  }
}

// Queries in syntax that every grammar takes, verified in each dialect that has
// one: a new grammar is held to them as it lands.
TEST(SelectParse, StandardQueriesInEveryGrammar) {
  const std::vector<uint8_t> vendors = grammartest::DialectsWithGrammar();
  ASSERT_FALSE(vendors.empty());
  for (const char* sql : {
           "SELECT a, b FROM t WHERE a = 1 AND b <> 'x' ORDER BY a DESC, b",
           "SELECT a, COUNT(*) FROM t GROUP BY a HAVING COUNT(*) > 1",
           "SELECT t.a FROM t INNER JOIN u ON t.a = u.a LEFT OUTER JOIN v ON v.b = u.b",
           "SELECT a FROM t WHERE b IN (SELECT b FROM u) UNION ALL SELECT c FROM w",
           "SELECT CASE WHEN a IS NULL THEN 0 ELSE a END FROM t "
           "WHERE b BETWEEN 1 AND 2 OR c LIKE 'x%'",
           "SELECT DISTINCT x.a AS n FROM (SELECT a FROM t) x WHERE NOT EXISTS (SELECT 1 FROM u)",
       })
    grammartest::Verified(vendors, sql);
}

// GROUP BY and HAVING in either order reach the query's fields in every
// grammar: the GROUP BY keywords and item list, the HAVING keyword and
// condition; a clause not written leaves no keyword and no list or condition.
TEST(SelectParse, GroupByAndHavingInEitherOrder) {
  struct TCase {
    const char* Sql;
    const char* GroupWords;
    size_t GroupItems;
    const char* HavingWords;
    const char* HavingOperator;
  };
  const std::vector<TCase> cases = {
      {"SELECT a FROM t GROUP BY a, b HAVING COUNT(*) > 1", "GROUP BY", 2, "HAVING", ">"},
      {"SELECT a FROM t HAVING COUNT(*) < 2 GROUP BY a", "GROUP BY", 1, "HAVING", "<"},
      {"SELECT a FROM t GROUP BY a", "GROUP BY", 1, "-", "-"},
      {"SELECT a FROM t", "", 0, "-", "-"},
  };
  for (uint8_t vendor : grammartest::DialectsWithGrammar())
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::to_string(vendor) + ": " + c.Sql);
      auto run = grammartest::ParseWithGrammar(vendor, c.Sql);
      TLz_SelectStmt* s = grammartest::trees::Query(*run);
      if (s == nullptr) continue;
      EXPECT_EQ(grammartest::OwnTokens(s->GroupByKeywords), c.GroupWords);
      TLz_List* items = s->GroupByList;
      EXPECT_EQ(items != nullptr ? items->Items.size() : 0u, c.GroupItems);
      EXPECT_EQ(grammartest::Text(s->HavingKeyword), c.HavingWords);
      auto* having = dynamic_cast<TLzCustomExpression*>(s->HavingCond);
      EXPECT_EQ(grammartest::Text(having != nullptr ? having->opname : nullptr), c.HavingOperator);
    }
}

// ORDER BY after a query block and after a set operation reaches the query's
// fields in every grammar: its two keywords and its list.
TEST(SelectParse, OrderByKeywordsAndList) {
  const struct {
    const char* Sql;
    size_t Items;
  } cases[] = {
      {"SELECT a FROM t ORDER BY a, b DESC", 2},
      {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", 1},
  };
  for (uint8_t vendor : grammartest::DialectsWithGrammar())
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(vendor) + ": " + c.Sql);
      auto run = grammartest::ParseWithGrammar(vendor, c.Sql);
      TLz_SelectStmt* s = grammartest::trees::Query(*run);
      if (s == nullptr) continue;
      EXPECT_EQ(grammartest::Text(s->OrderByKeywords.First) + " " + grammartest::Text(s->OrderByKeywords.Second),
                "ORDER BY");
      EXPECT_EQ(s->OrderByList != nullptr ? s->OrderByList->Items.size() : 0u, c.Items);
    }
}

// A new check frees the nodes of the last parse: the select forgets every
// clause that pointed into them before its analysis runs again.
TEST(SelectParse, CheckForgetsTheClausesOfTheLastParse) {
  TSelectSqlStatement s(0);
  s.SetRawSqlText(u"select distinct top 1 a from t where x = 1 group by a having count(*) > 1 "
                  u"union select b from u");
  ASSERT_EQ(s.Parse(), 0);
  ASSERT_NE(s.LeftStmt(), nullptr);
  s.SetRawSqlText(u"select top 2 a from t where y = 2 order by a");
  ASSERT_EQ(s.Parse(), 0);
  ASSERT_NE(s.SortClause, nullptr);
  ASSERT_NE(s.topclause(), nullptr);
  ASSERT_NE(s.WhereClause, nullptr);
  EXPECT_EQ(s.CheckSyntax(), 0);
  EXPECT_EQ(s.SortClause, nullptr);
  EXPECT_EQ(s.topclause(), nullptr);
  EXPECT_EQ(s.WhereClause, nullptr);
  EXPECT_EQ(s.LeftStmt(), nullptr);
  EXPECT_EQ(s.DoParseStatement(nullptr), 0);
  EXPECT_NE(s.SortClause, nullptr);
  EXPECT_NE(s.WhereClause, nullptr);
}

// The select list's trailing comma belongs to the text it was read from: a
// new check of another text neither prints it nor keeps a reference to it.
TEST(SelectParse, ANewCheckDropsTheTrailingCommaOfTheLastText) {
  TSelectSqlStatement s(0);
  s.SetRawSqlText(u"select a, b, from t");
  ASSERT_EQ(s.Parse(), 0);
  ASSERT_NE(s.Fields->TrailingToken, nullptr);
  s.SetRawSqlText(u"select c from u");
  ASSERT_EQ(s.Parse(), 0);
  EXPECT_EQ(s.Fields->TrailingToken, nullptr);
  EXPECT_EQ(WideToUtf8(s.GetAsText()), "Select c\r\nFrom u");
}

// The first join of a statement's FROM list (an UPDATE's target list), nil
// when there is none.
TLzJoin* FirstJoin(TCustomSqlStatement* Statement) {
  if (auto* select = dynamic_cast<TSelectSqlStatement*>(Statement))
    return select->JoinTables != nullptr && select->JoinTables->Count() > 0 ? select->JoinTables->GetItems(0)
                                                                            : nullptr;
  if (auto* update = dynamic_cast<TUpdateSqlStatement*>(Statement))
    return update->UpdateTables.Count() > 0 ? update->UpdateTables->GetItems(0) : nullptr;
  return nullptr;
}

// Each join item of a join: its join type, its own tokens, and the join words
// of its plain text, joined by "|".
std::string JoinItems(TLzJoin* Join) {
  if (Join == nullptr) return "no join";
  std::string text;
  for (TLzJoinItem* item : Join->JoinItems.Items()) {
    text += text.empty() ? "" : "|";
    text += std::to_string(item->JoinType);
    TSourceTokenList* own = item->GetTokenList();
    for (int i = 0; i < own->GetCount(); ++i) text += " " + WideToUtf8(own->GetSourceTokens(i)->SourceCode);
    text += " / " + WideToUtf8(item->JoinWords());
  }
  return text;
}

// The words of a join type (INNER, LEFT OUTER, FULL ...) start the line of
// their join, in every dialect, whatever join the grammar builds: the join
// item holds them before JOIN and has the type they tell. The formatted text
// formats to itself.
TEST(SelectParse, JoinTypeWordsStartTheLineOfTheirJoin) {
  const struct {
    std::vector<uint8_t> Vendors;
    const char16_t* Sql;
    const char* Formatted;
    const char* Items;
  } cases[] = {
      // SQL Server and Access: the dialects whose join items always took the words
      {{DbVMysql, DbVDB2, DbVMssql, DbVAccess},
       u"select a from t1 inner join t2 on t1.a = t2.b left outer join t3 on t3.c = t1.a;",
       "SELECT a\r\nFROM   t1\r\n       INNER JOIN t2\r\n         ON t1.a = t2.b\r\n"
       "       LEFT OUTER JOIN t3\r\n         ON t3.c = t1.a;",
       "3 inner join / inner join|6 left outer join / left outer join"},
      {{DbVMysql, DbVDB2},
       u"select a from t1 join t2 on t1.a = t2.a left join t3 using (a, b) right outer join t4 on t4.a = t1.a "
       u"right join t5 on t5.a = t1.a",
       "SELECT a\r\nFROM   t1\r\n       JOIN t2\r\n         ON t1.a = t2.a\r\n       LEFT JOIN t3 USING (a, b)\r\n"
       "       RIGHT OUTER JOIN t4\r\n         ON t4.a = t1.a\r\n       RIGHT JOIN t5\r\n         ON t5.a = t1.a",
       "3 join / join|9 left join / left join|5 right outer join / right outer join|8 right join / right join"},
      {{DbVMysql}, u"select a from t1 full join t2 on t1.a = t2.a full outer join t3 on 1 = 1 natural join t4",
       "SELECT a\r\nFROM   t1\r\n       full JOIN t2\r\n         ON t1.a = t2.a\r\n"
       "       full OUTER JOIN t3\r\n         ON 1 = 1\r\n       NATURAL JOIN t4",
       "7 full join / full join|4 full outer join / full outer join|2 natural join / natural join"},
      {{DbVMysql}, u"select a from t1 inner join (t2 left outer join t3 on t3.a = t2.a) on t2.a = t1.a cross join t4",
       "SELECT a\r\nFROM   t1\r\n       INNER JOIN (t2\r\n                   LEFT OUTER JOIN t3\r\n"
       "                     ON t3.a = t2.a)\r\n         ON t2.a = t1.a\r\n       CROSS JOIN t4",
       "3 inner join / inner join|1 cross join / cross join"},
      {{DbVMysql},
       u"select a from t1 cross join t2 inner join t3 on t3.a = t1.a natural join t4 cross join t5 "
       u"left join t6 on t6.a = t5.a",
       "SELECT a\r\nFROM   t1\r\n       CROSS JOIN t2\r\n       INNER JOIN t3\r\n         ON t3.a = t1.a\r\n"
       "       NATURAL JOIN t4\r\n       CROSS JOIN t5\r\n                  LEFT JOIN t6\r\n"
       "                    ON t6.a = t5.a",
       "1 cross join / cross join|3 inner join / inner join|2 natural join / natural join|"
       "1 cross join / cross join"},
      {{DbVMysql}, u"update t inner join u on t.id = u.id left join v on v.id = u.id set t.a = 1",
       "UPDATE t\r\n       INNER JOIN u\r\n         ON t.id = u.id\r\n       LEFT JOIN v\r\n"
       "         ON v.id = u.id\r\nSET    t.a = 1",
       "3 inner join / inner join|9 left join / left join"},
      {{DbVDB2},
       u"select a from t1 full join t2 on t1.a = t2.a full outer join t3 on 1 = 1 natural join t4 cross join t5",
       "SELECT a\r\nFROM   t1\r\n       FULL JOIN t2\r\n         ON t1.a = t2.a\r\n"
       "       FULL OUTER JOIN t3\r\n         ON 1 = 1\r\n       natural JOIN t4\r\n       CROSS JOIN t5",
       "7 full join / full join|4 full outer join / full outer join|2 natural join / natural join|"
       "1 cross join / cross join"},
      {{DbVDB2}, u"select a from t1 inner join (t2 left outer join t3 on t3.a = t2.a) on t2.a = t1.a",
       "SELECT a\r\nFROM   t1\r\n       INNER JOIN (t2\r\n                   LEFT OUTER JOIN t3\r\n"
       "                     ON t3.a = t2.a)\r\n         ON t2.a = t1.a",
       "3 inner join / inner join"},
  };
  for (const auto& c : cases) {
    for (uint8_t vendor : c.Vendors) {
      SCOPED_TRACE(std::to_string(vendor) + ": " + WideToUtf8(c.Sql));
      GlobalFmtOpt->ApplyDefaults();
      TTessaro once(vendor);
      once.SetSqlText(c.Sql);
      ASSERT_EQ(once.PrettyPrint(), 0) << WideToUtf8(once.ErrorMessages());
      const WideString formatted = once.FormattedSqlText().GetText();
      EXPECT_EQ(WideToUtf8(formatted), std::string(c.Formatted) + "\r\n");
      TTessaro parsed(vendor);
      parsed.SetSqlText(c.Sql);
      ASSERT_EQ(parsed.Parse(), 0) << WideToUtf8(parsed.ErrorMessages());
      ASSERT_EQ(parsed.SqlStatements()->Count(), 1);
      EXPECT_EQ(JoinItems(FirstJoin(parsed.SqlStatements()->GetStatements(0))), c.Items);
      const drivertest::TFormatted twice = drivertest::FormattedAgain(vendor, formatted);
      ASSERT_EQ(twice.Result, 0) << WideToUtf8(twice.Messages);
      EXPECT_EQ(WideToUtf8(twice.Text), WideToUtf8(formatted));
    }
  }
  GlobalFmtOpt->ApplyDefaults();
}

// A query after a WITH list starts the line after it, in parentheses and as a
// set operation too, in every dialect that takes a WITH list before a query in
// parentheses: its clauses line up under its own SELECT, wherever the source
// put its blanks and line breaks, and the formatted text formats to itself.
TEST(SelectParse, AQueryAfterAWithListLinesUpUnderItsOwnSelect) {
  const std::vector<uint8_t> withParenthesisedQuery = {DbVMssql, DbVOracle, DbVDB2};
  const char* const withList = "WITH w\r\n     AS (SELECT a AS x\r\n         FROM   t)\r\n";
  const struct {
    const char16_t* Sql;
    const char* Query;  // what follows the WITH list
  } cases[] = {
      {u"with w as (\r\nselect a as x from t)\r\n(select b from w)", "(SELECT b\r\n FROM   w)"},
      {u"with   w as (\r\n\r\n   select a   as x\r\n from t)   \r\n\r\n     (select b from w where b = 1)",
       "(SELECT b\r\n FROM   w\r\n WHERE  b = 1)"},
      {u"with w as (\r\nselect a as x from t)\r\n(select b from w union select c from u)",
       "(SELECT b\r\n FROM   w\r\n UNION\r\n SELECT c\r\n FROM   u)"},
      {u"with w as (select a as x from t) select b from w union all select c from u",
       "SELECT b\r\nFROM   w\r\nUNION ALL\r\nSELECT c\r\nFROM   u"},
  };
  GlobalFmtOpt->ApplyDefaults();
  for (const auto& c : cases) {
    for (uint8_t vendor : withParenthesisedQuery) {
      SCOPED_TRACE(std::to_string(vendor) + ": " + WideToUtf8(c.Sql));
      TTessaro once(vendor);
      once.SetSqlText(c.Sql);
      ASSERT_EQ(once.PrettyPrint(), 0) << WideToUtf8(once.ErrorMessages());
      const WideString formatted = once.FormattedSqlText().GetText();
      EXPECT_EQ(WideToUtf8(formatted), std::string(withList) + c.Query + "\r\n");
      const drivertest::TFormatted twice = drivertest::FormattedAgain(vendor, formatted);
      ASSERT_EQ(twice.Result, 0) << WideToUtf8(twice.Messages);
      EXPECT_EQ(WideToUtf8(twice.Text), WideToUtf8(formatted));
    }
  }
}

}  // namespace
