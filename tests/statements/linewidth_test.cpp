// Lines broken at a LineWidth: the formatted text, formatted again under the
// same options, gives the same text. The lines the first format broke come
// back as line ends of the source, which must not move a break, a blank or a
// comment the second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace linewidthtest {

class LineWidth : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

struct Case {
  const char* What;
  uint8_t Vendor;
  int Width;
  const char* Sql;
  const char* Once;  // the first output, lines joined by "\n"
};

std::string Crlf(const std::string& Lines) {
  std::string text;
  for (char c : Lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return text;
}

TEST_F(LineWidth, FormattedTextFormatsTheSameAgain) {
  const Case cases[] = {
      // A name glued to a call is told by the marks, not by the source's
      // blanks: the comma's blank comes from the layout, not the source.
      {"call glued to a dotted name", DbVOracle, 40,
       "select tbl$or$idx$part$num(\"sys\".\"wrh:_seg_stat\",0,4,0,\"rowid\") as c1 from t1",
       "SELECT\n"
       "Tbl$or$idx$part$num(\"sys\".\"wrh:_seg_stat\",\n"
       "0, 4, 0, \"rowid\") AS c1\n"
       "FROM   t1\n"},
      // The line broken inside "SUM(Stichtage" gave "SUM(" a blank after it
      // the second time, and the ISNULL(CAST( line was broken then.
      {"calls broken apart", DbVMssql, 80,
       "BEGIN\n"
       "SELECT [AUSLASTUNGSBETRAG_STICHTAG] = SUM(Stichtage.[Auslastungsbetrag zum Stichtag]),\n"
       "[AUSLASTUNGSBETRAG_VERGLEICHSSTICHTAG] = SUM(Stichtage.[Auslastungsbetrag zum Vergleichsstichtag]),\n"
       "RATINGNOTE = ISNULL(CAST(RATING.RATINGNOTE_KURZ AS INT), -1)\n"
       "FROM aaa.bbb;\n"
       "END\n",
       "BEGIN\n"
       "    SELECT [AUSLASTUNGSBETRAG_STICHTAG] =\n"
       "    Sum(Stichtage.[Auslastungsbetrag zum Stichtag]),\n"
       "    [AUSLASTUNGSBETRAG_VERGLEICHSSTICHTAG] =\n"
       "    Sum(Stichtage.[Auslastungsbetrag zum Vergleichsstichtag]),\n"
       "    RATINGNOTE = Isnull(Cast(RATING.RATINGNOTE_KURZ AS INT), -1)\n"
       "    FROM   aaa.bbb;\n"
       "END\n"},
      // A line comment ending a statement's line, moved to a line of its own,
      // goes with the next statement, the empty line between them before it.
      {"comment after a statement", DbVMssql, 40,
       "BEGIN\n"
       "SELECT a FROM t WHERE x = 1 AND yyyyyyyyyy = 2 -- a comment that runs past the width\n"
       "\n"
       "SELECT b FROM t\n"
       "END\n",
       "BEGIN\n"
       "    SELECT a\n"
       "    FROM   t\n"
       "    WHERE  x = 1\n"
       "           AND yyyyyyyyyy = 2\n"
       "\n"
       "    -- a comment that runs past the width\n"
       "    SELECT b\n"
       "    FROM   t\n"
       "END\n"},
      // "NVARCHAR(" broken before 4000 came back as "NVARCHAR( 4000", a
      // column wider.
      {"type and its length", DbVMssql, 40,
       "BEGIN\nBEGIN\nBEGIN\nDECLARE @ErrorMessage NVARCHAR(4000);\nDECLARE @x INT;\nEND\nEND\nEND\n",
       "BEGIN\n"
       "    BEGIN\n"
       "        BEGIN\n"
       "            DECLARE @ErrorMessage\n"
       "            NVARCHAR(4000);\n"
       "            DECLARE @x INT;\n"
       "        END\n"
       "    END\n"
       "END\n"},
      // The break at the start of the call (the anchor) goes before the run
      // it is glued into, "TABLE(".
      {"anchor glued to a parenthesis", DbVDB2, 40,
       "SELECT tbsp_id, tbsp_name\n  FROM TABLE(SYSPROC.MON_GET_TABLESPACE('', -1));\n",
       "SELECT tbsp_id,\n"
       "       tbsp_name\n"
       "FROM\n"
       "TABLE(SYSPROC.Mon_get_tablespace('',\n"
       "-1));\n"},
      // The walk of a node whose first token is glued to the token before it
      // leaves the break to the walks around it.
      {"node glued to the token before it", DbVDB2, 40,
       "SELECT a\n  FROM TABLE(SYSPROC.MON_GET_TABLESPACE('USERSPACE1', -1));\n",
       "SELECT a\n"
       "FROM\n"
       "TABLE(SYSPROC.Mon_get_tablespace('USERSPACE1',\n"
       "            -1));\n"},
      // A comment too long for a line of its own at the column it would take
      // there stays inside its line: moved to a line of its own, it took an
      // indent that the same comment starting a line in the source does not.
      {"hint too long for a line of its own", DbVOracle, 40,
       "with r as (\n"
       "select /*+ leading(sn di md sh ot) cardinality(ot 1000) */\n"
       "sh.value as obs_value from t)\n"
       "select * from r;\n",
       "WITH r\n"
       "     AS (SELECT /*+ leading(sn di md sh ot) cardinality(ot 1000) */\n"
       "        sh.value AS obs_value\n"
       "         FROM   t)\n"
       "SELECT *\n"
       "FROM   r;\n"},
      {"line comment before a comma", DbVMssql, 40,
       "WITH Current_Usr AS\n"
       "(\n"
       "  SELECT\n"
       "    CustomerID = 18\n"
       "\t,StockItemID = 7  -- USB food flash drive - pizza slice\n"
       "\t,PurchasedCount = 1\n"
       ")\n"
       "SELECT * FROM Current_Usr;\n",
       "WITH Current_Usr\n"
       "     AS (SELECT CustomerID =\n"
       "        18,\n"
       "        StockItemID = 7 -- USB food flash drive - pizza slice\n"
       "        ,\n"
       "        PurchasedCount = 1)\n"
       "SELECT *\n"
       "FROM   Current_Usr;\n"},
      // The tokens after a comment moved to the start of a line are measured
      // from the comment's end.
      {"tokens after a comment moved to a line start", DbVMssql, 40,
       "ALTER SYMMETRIC KEY JanainaKey043\n    DROP /*x*/ ENCRYPTION BY CERTIFICATE Shipping04;\n",
       "ALTER SYMMETRIC KEY JanainaKey043 DROP\n"
       "/*x*/ ENCRYPTION BY CERTIFICATE\n"
       "Shipping04;\n"},
      // A comment as long as the width at its anchor's column (0 here)
      // stays in its line; one a character shorter moves to a line of its
      // own, one longer stays.
      {"comment a character shorter than the width", DbVMssql, 40, "SELECT a, -- cccccccccccccccccccccccccccccccccccc\n  b FROM t;\n",
       "SELECT a,\n"
       "       -- cccccccccccccccccccccccccccccccccccc\n"
       "       b\n"
       "FROM   t;\n"},
      {"comment as long as the width", DbVMssql, 40, "SELECT a, -- ccccccccccccccccccccccccccccccccccccc\n  b FROM t;\n",
       "SELECT a,-- ccccccccccccccccccccccccccccccccccccc\n"
       "       b\n"
       "FROM   t;\n"},
      {"comment a character longer than the width", DbVMssql, 40, "SELECT a, -- cccccccccccccccccccccccccccccccccccccc\n  b FROM t;\n",
       "SELECT a,-- cccccccccccccccccccccccccccccccccccccc\n"
       "       b\n"
       "FROM   t;\n"},
      // A trailing comment moved to a line of its own goes with the lines
      // after it as a comment that starts a line in the source does: a
      // line the wrap moves left takes them along.
      {"trailing comment in an argument list", DbVMssql, 40,
       "CREATE PROCEDURE p\nAS\nBEGIN\n    EXEC Simulation.ProcessThatCreatesTheHistory\n"
       "        @UpdateTheCustomFields = 0, -- they were done in the first load\n"
       "        @AreTheDatesPrinted = @AreTheDatesPrinted;\nEND;\n",
       "CREATE PROCEDURE P\n"
       "AS\n"
       "  BEGIN\n"
       "EXEC\n"
       "Simulation.Processthatcreatesthehistory\n"
       "  @UpdateTheCustomFields = 0,\n"
       "  -- they were done in the first load\n"
       "  @AreTheDatesPrinted =\n"
       "  @AreTheDatesPrinted;\n"
       "  END;\n"},
      // A statement after another starts a line, a comment before it on its
      // line left on a line of its own: its lines are measured from there.
      {"comment before a statement on its line", DbVMssql, 40,
       "select 1\n/**/RAISERROR('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa', 20)\n",
       "SELECT 1\n"
       "\n"
       "/**/\n"
       "RAISERROR('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa',\n"
       "20)\n"},
      // A line of two comments after a wrapped argument: the comment pass
      // leaves it where the wrap put it, at the column of the line it stood
      // on, which it has when it starts a line in the source. Without a node
      // that lays it out (an EXEC argument) as with one (a select list).
      {"two comments after a wrapped EXEC argument", DbVMssql, 80,
       "EXECUTE p @a = 1,\n  @b = N'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa',/* c */ -- c\n  @c = 2",
       "EXECUTE P\n"
       "  @a = 1,\n"
       "  @b =\n"
       "N'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa',\n"
       "  /* c */ -- c\n"
       "@c = 2\n"},
      {"two comments after a wrapped select list item", DbVMssql, 80,
       "SELECT 1,\n  N'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa',/* c */ -- c\n  2",
       "SELECT 1,\n"
       "N'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa',\n"
       "       /* c */ -- c\n"
       "2\n"},
      // A trailing comment that no node lays out stays on its line where, on
      // a line of its own, it would be too long as well at the column the
      // comment pass gives it (that of the parameter after it).
      {"trailing comment of a procedure's parameter", DbVMssql, 40,
       "CREATE PROCEDURE p\n@a int, -- cccccccccccccccccccccccccccccccccccc\n@b int\nAS\nSELECT 1",
       "CREATE PROCEDURE P @a INT,-- cccccccccccccccccccccccccccccccccccc\n"
       "                   @b INT\n"
       "AS\n"
       "    SELECT 1\n"},
      // A line break never leaves a division sign alone on a line, where
      // SQL*Plus and the splitter read it as the run command.
      {"division sign alone on a line", DbVOracle, 20,
       "select f(greatest(0,nvl(100-(25*power((1-e/s), 2)),0))) from d;",
       "SELECT F(Greatest(0,\n"
       "Nvl(100\n"
       "  - ( 25 *\n"
       "Power((\n"
       "1\n"
       "- e /\n"
       "s\n"
       "),\n"
       "2) ),\n"
       "0)))\n"
       "FROM   d;\n"},
      // The same where the walk of a select list breaks the line: the list
      // is made by the statement's analysis, not by the parser, and the
      // dialect that reads the tokens is the statement's.
      {"division sign broken by a select list", DbVOracle, 22,
       "select x from (select mid, case when count(rk) > 3 then ( sum(val) + ( max(n) - max(rk) ) * max(val) - "
       "(max(n) - min(rk) + 1) * min(val) ) / (count(rk)-1) else to_number(null) end as mu from t)",
       "SELECT x\n"
       "FROM   (SELECT mid,\n"
       "               CASE\n"
       "       WHEN\n"
       "COUNT(rk) > 3\n"
       "   THEN\n"
       "       (\n"
       "       SUM(val) +\n"
       "               (\n"
       "               MAX(n)\n"
       "       -\n"
       "               MAX(rk)\n"
       "       ) *\n"
       "MAX(val) -\n"
       "(\n"
       "MAX(n) - MIN(rk) +\n"
       "1\n"
       ") * MIN(val) ) /\n"
       "(\n"
       "COUNT(rk) - 1\n"
       ")\n"
       "  ELSE\n"
       "To_number(NULL)\n"
       "END AS mu\n"
       "FROM   t)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GlobalFmtOpt->LineWidth = c.Width;
    TCustomTessaro first(c.Vendor);
    first.SetSqlText(Utf8ToWide(c.Sql));
    EXPECT_EQ(first.PrettyPrint(), 0) << WideToUtf8(first.ErrorMessages());
    const WideString once = first.FormattedSqlText().GetText();
    EXPECT_EQ(WideToUtf8(once), Crlf(c.Once));
    TCustomTessaro second(c.Vendor);
    second.SetSqlText(once);
    EXPECT_EQ(second.PrettyPrint(), 0) << WideToUtf8(second.ErrorMessages());
    EXPECT_EQ(WideToUtf8(second.FormattedSqlText().GetText()), WideToUtf8(once));
  }
}

// Trailing line comments after aliased columns: the comments and the commas
// after them, moved to lines of their own, stay where they are when the
// output is formatted again (the script's last line has no line end).
TEST_F(LineWidth, TrailingCommentsOfAColumnListStayOnTheSecondFormat) {
  GlobalFmtOpt->LineWidth = 40;
  const WideString sql =
      u"CREATE FUNCTION Reporting.CalendarDimensionColumnsOfDay(@Date date)\r\n"
      u"RETURNS TABLE\r\n"
      u"RETURN\r\n"
      u"SELECT @Date                                             AS [Date]                             -- 2013-01-01\r\n"
      u"     , YEAR(@Date) * 10000\r\n"
      u"       + MONTH(@Date) * 100 + DAY(@Date)                 AS [DateKey]                          -- 20130101 (to 20131231)\r\n"
      u"     , N'Q' + DATENAME(quarter, @Date)                   AS [Quarter]                          -- Q1 (to Q4)\r\n"
      u"     , N'H' + CASE WHEN DATEPART(month, @Date) < 7\r\n"
      u"                   THEN N'1'\r\n"
      u"               END                                       AS [Half of Year]                     -- H1 (or H2)\r\n"
      u"     , CAST(DATENAME(year, @Date) + N'-'\r\n"
      u"           AS DATE\r\n"
      u"           )                                             AS [Beginning of Month]               -- 2013-01-01";
  TCustomTessaro first(DbVMssql);
  first.SetSqlText(sql);
  ASSERT_EQ(first.PrettyPrint(), 0) << WideToUtf8(first.ErrorMessages());
  const WideString once = first.FormattedSqlText().GetText();
  TCustomTessaro second(DbVMssql);
  second.SetSqlText(once);
  ASSERT_EQ(second.PrettyPrint(), 0) << WideToUtf8(second.ErrorMessages());
  EXPECT_EQ(WideToUtf8(second.FormattedSqlText().GetText()), WideToUtf8(once));
}

// A deep query whose lines the wrap breaks in several walks and moves left:
// no line holds a division sign alone (at column 0 SQL*Plus and the splitter
// read it as the run command, and the one statement became three), and the
// output is the same statement, formatted the same again.
TEST_F(LineWidth, ADeepQueryLeavesNoDivisionSignAlone) {
  const std::string sql =
      "/* c */ with raw_rows\nas\n(\n"
      "\t/* c */ select /*+ leading(sn di md sh ot) cardinality(ot 1000) */\n"
      "\tsh.value as val\n\tfrom\n\ttable(:b1 ) ot\n)\n"
      "(\n/* c */ select\n\t(\n\t\tln(10000) * slope + icept\n\t)\n\tfrom\n\t(\n"
      "\t\t/* c */ select mid ,bid ,tg ,mu as slope ,mu * ln(alpha) + x_m as icept ,to_number(null) as fitq ,\n"
      "\t\tesc ,n as scount ,average ,minimum ,maximum ,sdev ,p25 ,p50 ,p75 ,p90 ,p95 ,p99\n"
      "\t\tfrom\n\t\t(\n"
      "\t\t\t/* c */ select mid ,bid ,tg ,max(n) as n ,count(rk) as esc ,\n"
      "\t\t\tcase when count(rk) > 3 then ( sum(val) + ( max(n) - max(rk) ) * max(val) - (max(n) - min(rk) + 1) * "
      "min(val) ) / (count(rk)-1)\n"
      "\t\t\telse to_number(null) end as mu ,\n"
      "\t\t\tmax(p75) as p75 ,max(p90) as p90 ,max(p95) as p95 ,max(p99) as p99\n"
      "\t\t\tfrom\n\t\t\t(\n"
      "\t\t\t\t/* c */ select mid ,bid ,tg ,val as val,\n"
      "\t\t\t\tpercentile_cont(0.99) within group (order by val asc) over (partition by mid, bid, tg) as p99\n"
      "\t\t\t\tfrom raw_rows d\n"
      "\t\t\t) x\n\t\t)\n\t)\n)\n";
  for (int width : {66, 50}) {
    SCOPED_TRACE(width);
    GlobalFmtOpt->LineWidth = width;
    TCustomTessaro first(DbVOracle);
    first.SetSqlText(Utf8ToWide(sql));
    ASSERT_EQ(first.PrettyPrint(), 0) << WideToUtf8(first.ErrorMessages());
    ASSERT_EQ(first.SqlStatements()->Count(), 1);
    const TWideStringList& lines = first.FormattedSqlText();
    for (int i = 0; i < lines.Count(); ++i) {
      const std::string line = WideToUtf8(lines[i]);
      EXPECT_NE(line.substr(std::min(line.find_first_not_of(' '), line.size())), "/") << "line " << i + 1;
    }
    const WideString once = lines.GetText();
    TCustomTessaro second(DbVOracle);
    second.SetSqlText(once);
    EXPECT_EQ(second.PrettyPrint(), 0) << WideToUtf8(second.ErrorMessages());
    EXPECT_EQ(second.SqlStatements()->Count(), 1);
    EXPECT_EQ(WideToUtf8(second.FormattedSqlText().GetText()), WideToUtf8(once));
  }
}

}  // namespace linewidthtest
