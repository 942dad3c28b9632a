// Layout of the clauses, expressions and calls of SQL Server queries: the
// formatted text of PrettyPrint under the default options and the options that
// change each layout.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "nodes/nameparts.h"
#include "statements/sqlstatement.h"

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

// Conditions: OR lines up under AND, sub-queries under their opening
// parenthesis, list items 5, 9 ... of a long list on new lines.
TEST_F(LayoutTest, ConditionsAndLists) {
  RunCases({
      {"in list", u"select a from t where a in (1,2,3,4,5,6,7,8,9,10)", nullptr,
       "select a\nfrom   t\nwhere  a in ( 1, 2, 3, 4,\n              5, 6, 7, 8,\n              9, 10 )"},
      {"and or", u"select a from t where a = 1 and b = 2 or c = 3", nullptr,
       "select a\nfrom   t\nwhere  a = 1\n       and b = 2\n        or c = 3"},
      {"nested conditions",
       u"select a from t where (a = 1 or b = 2) and not (c = 3) and exists (select 1 from u where u.x = t.x)",
       nullptr,
       "select a\nfrom   t\nwhere  ( a = 1\n          or b = 2 )\n       and not ( c = 3 )\n"
       "       and exists (select 1\n                   from   u\n                   where  u.x = t.x)"},
      {"and after", u"select a from t where a = 1 and b = 2",
       [] { GlobalFmtOpt->LinefeedsAndOr_option = lfAfterAndOr; },
       "select a\nfrom   t\nwhere  a = 1 and\n       b = 2"},
  });
}

// CASE: WHEN and ELSE under CASE, a nested CASE on a line of its own.
TEST_F(LayoutTest, CaseExpressions) {
  RunCases({
      {"searched", u"select case when a = 1 then 'x' when a = 2 then 'y' else 'z' end as k from t",
       nullptr,
       "select case\n         when a = 1 then 'x'\n         when a = 2 then 'y'\n         else 'z'\n"
       "       end as k\nfrom   t"},
      {"nested else", u"select case x when 1 then 'a' else case when y = 2 then 'b' else 'c' end end from t",
       nullptr,
       "select case x\n         when 1 then 'a'\n         else\n           case\n             when y = 2 then 'b'\n"
       "             else 'c'\n           end\n       end\nfrom   t"},
  });
}

// Call arguments: stacked under the first argument by option; DECODE puts each
// later search/result pair under the first search value.
TEST_F(LayoutTest, CallArguments) {
  auto stacked = [] { GlobalFmtOpt->FunctionCall_Parameters_Style = asStacked; };
  RunCases({
      {"wrapped", u"select f(a, b, c) from t", nullptr, "select F(a, b, c)\nfrom   t"},
      {"stacked", u"select f(a, b, c) from t", stacked, "select F(a,\n         b,\n         c)\nfrom   t"},
      {"stacked comma before", u"select f(a, b, c) from t",
       [] {
         GlobalFmtOpt->FunctionCall_Parameters_Style = asStacked;
         GlobalFmtOpt->FunctionCall_Parameters_Comma = lfBeforeComma;
       },
       "select F(a\n         ,b\n         ,c)\nfrom   t"},
      {"decode", u"select decode(x, 1, 'a', 2, 'b', 3, 'c', 'z') from t", nullptr,
       "select Decode(x, 1, 'a',\n                 2, 'b',\n                 3, 'c',\n                 'z')\nfrom   t"},
      {"decode is never stacked", u"select decode(x, 1, 'a', 2, 'b') from t", stacked,
       "select Decode(x, 1, 'a',\n                 2, 'b')\nfrom   t"},
  });
}

// Rows of a table value constructor, and of an INSERT's VALUES, after the first
// start under the first row.
TEST_F(LayoutTest, TableValueConstructorRows) {
  RunCases({
      {"rows", u"select * from (values (1, 2), (3, 4)) as v(a, b)",
       [] { GlobalFmtOpt->DefaultAligntype = asWrapped; },
       "select *\nfrom   (values (1,2),\n               (3,4)) as v(a, b)"},
      {"insert rows", u"insert into t (a, b) values (1, 2), (3, 4), (5, 6)", nullptr,
       "insert into t\n            (a,\n             b)\nvalues      (1,\n             2),\n            (3,\n"
       "             4),\n            (5,\n             6)"},
      {"insert rows wrapped", u"insert into t (a, b) values (1, 2), (3, 4), (5, 6)",
       [] {
         GlobalFmtOpt->Insert_Columnlist_Style = asWrapped;
         GlobalFmtOpt->Insert_Valuelist_Style = asWrapped;
       },
       "insert into t\n            (a,b)\nvalues      (1,2),\n            (3,4),\n            (5,6)"},
      {"insert rows without into", u"insert t values (1, 2), (3, 4)", nullptr,
       "insert t\nvalues (1,\n        2),\n       (3,\n        4)"},
      {"insert rows in separate lines", u"insert into t (a, b) values (1, 2), (3, 4)",
       [] { GlobalFmtOpt->Insert_Parenthesis_in_separate_line = true; },
       "insert into t\n(\n  a,\n  b\n)\nvalues\n(\n  1,\n  2\n)\n,\n(\n  3,\n  4\n)"},
  });
}

// Each COMPUTE clause of a run starts a line of its own.
TEST_F(LayoutTest, ComputeClauses) {
  RunCases({
      {"two computes", u"select a, b from t order by a compute sum(b), avg(b) by a compute count(a)", nullptr,
       "select a,\n       b\nfrom   t\norder  by a\ncompute sum(b), avg(b) by a\ncompute count(a)"},
  });
}

// Long chains and deep nesting format without a fault and keep their tokens;
// the chain's time grows with its length, not its square.
TEST_F(LayoutTest, LongChainsAndDeepNesting) {
  struct Case { const char* Name; WideString Sql; } cases[] = {
      {"20,000 ANDs", u"select a from t where a = 1"},
      {"20,000 terms", u"select a from t where a"},
      {"500 parentheses", u"select a from t where "},
      {"80 sub-queries", u"select a from t where a in "},
  };
  for (int i = 1; i < 20000; ++i) cases[0].Sql += u" and a = 1";
  for (int i = 1; i < 20000; ++i) cases[1].Sql += u" + a";
  cases[1].Sql += u" = 1";
  cases[2].Sql += WideString(500, u'(') + u"a = 1" + WideString(500, u')');
  for (int i = 0; i < 80; ++i) cases[3].Sql += u"(select a from t where a in ";
  cases[3].Sql += u"(1)" + WideString(80, u')');
  for (const Case& c : cases) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << c.Name << ": " << WideToUtf8(d.ErrorMessages()).substr(0, 300);
    EXPECT_GT(d.FormattedSqlText().Count(), 0) << c.Name;
  }
}

// Scripts whose nodes and tokens the layout-record tests look at.
const char16_t* const kRecordScripts[] = {
    u"SELECT a.x, b.y AS z FROM db..t a JOIN s.u b ON a.id = b.id WHERE x IN (1, 2) ORDER BY 1",
    u"INSERT INTO t (a, b) VALUES (1, 'x'); UPDATE t SET a = a + 1 WHERE b LIKE 'x%'",
    u"CREATE PROCEDURE p @a int AS BEGIN IF @a > 0 SELECT 1 ELSE EXEC q @a END",
    u"CREATE TABLE t (a int NOT NULL PRIMARY KEY, b varchar(10) DEFAULT 'x')",
};

// A parse writes no layout field: the nodes of parsed statements have no
// layout record until they are formatted.
TEST_F(LayoutTest, ParsedNodesHaveNoLayoutRecord) {
  for (const char16_t* sql : kRecordScripts) {
    SCOPED_TRACE(WideToUtf8(sql));
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(sql);
    EXPECT_EQ(d.Parse(), 0);
    int nodes = 0;
    for (int i = 0; i < d.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = d.SqlStatements()->GetStatements(i);
      ASSERT_TRUE(s->IsParsed);
      EXPECT_FALSE(s->HasLayout());
      for (const auto& node : s->OwnedNodes) {
        ++nodes;
        EXPECT_FALSE(node->HasLayout()) << WideToUtf8(node->ClassName());
      }
    }
    EXPECT_GT(nodes, 5);
    // Formatting still writes them.
    TCustomTessaro f(DbVMssql);
    f.SetSqlText(sql);
    EXPECT_EQ(f.PrettyPrint(), 0);
    EXPECT_TRUE(f.SqlStatements()->First()->HasLayout());
  }
}

// The layout records a statement's layout gives its nodes go at its end (the
// statement keeps its own), as do the tokens' records that hold no mark but
// the layout node then; formatting again lays the statement out anew, to the
// same text.
TEST_F(LayoutTest, FormattingKeepsNoLayoutRecordBelowTheStatement) {
  for (const char16_t* sql : kRecordScripts) {
    SCOPED_TRACE(WideToUtf8(sql));
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(sql);
    ASSERT_EQ(d.PrettyPrint(), 0);
    const WideString first = d.FormattedSqlText().GetText();
    for (int i = 0; i < d.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = d.SqlStatements()->GetStatements(i);
      EXPECT_TRUE(s->HasLayout());
      for (const auto& node : s->OwnedNodes) {
        if (node.get() != s) {
          EXPECT_FALSE(node->HasLayout()) << WideToUtf8(node->ClassName());
        }
      }
    }
    // Tokens with no mark at all: those that were so at the end of the
    // statement's layout hold no record.
    int bare = 0;
    for (TSourceToken* t : d.SourceTokenList()->Items) {
      const TSourceToken::TLayout& m = t->Layout();
      if (!IsBreakOrBlank(t) && !t->HasLayoutMarks() && m.SpacesAfter == 0 && m.LinebreaksBefore == 0) ++bare;
    }
    EXPECT_GT(bare, 0);
    // A token's owner statement outlives its dropped record: the same kind
    // of statement owns each token as after a parse alone.
    TCustomTessaro p(DbVMssql);
    p.SetSqlText(sql);
    ASSERT_EQ(p.Parse(), 0);
    ASSERT_EQ(p.SourceTokenList()->GetCount(), d.SourceTokenList()->GetCount());
    auto owner = [](TSourceToken* t) {
      const TCustomSqlStatement* s = t->GetOwnerStatement();
      return s != nullptr ? WideToUtf8(s->ClassName()) : std::string("-");
    };
    for (int i = 0; i < d.SourceTokenList()->GetCount(); ++i)
      EXPECT_EQ(owner(d.SourceTokenList()->GetSourceTokens(i)), owner(p.SourceTokenList()->GetSourceTokens(i)))
          << i;
    ASSERT_EQ(d.PrettyPrint(), 0);
    EXPECT_EQ(WideToUtf8(d.FormattedSqlText().GetText()), WideToUtf8(first));
  }
}

// A name makes the empty tokens that stand for omitted parts only in the forms
// that omit one (db..t); the names of a parse make none otherwise.
TEST_F(LayoutTest, NamesMakePlaceholdersOnlyForOmittedParts) {
  const struct {
    const char16_t* Sql;
    int Schema, Database, Server;
  } cases[] = {
      {u"SELECT a.x, y FROM s.t a JOIN u ON a.id = u.id", 0, 0, 0},
      {u"UPDATE t SET a = 1 WHERE b IN (SELECT c FROM d.e)", 0, 0, 0},
      {u"SELECT * FROM db..t", 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.Parse(), 0);
    int schema = 0, database = 0, server = 0;
    for (int i = 0; i < d.SqlStatements()->Count(); ++i)
      for (const auto& node : d.SqlStatements()->GetStatements(i)->OwnedNodes) {
        auto* name = dynamic_cast<TLz_Attr*>(node.get());
        if (name == nullptr) continue;
        if (TSourceToken* t = name->PlaceholderIfMade(TLz_Attr::phSchema)) {
          ++schema;
          EXPECT_EQ(t->Owner(), name);
          EXPECT_EQ(t->SourceCode, u"");
          EXPECT_EQ(t->DBObjType, dotSchema);
          EXPECT_EQ(name->SchemaToken(), t);
        }
        database += name->PlaceholderIfMade(TLz_Attr::phDatabase) != nullptr;
        server += name->PlaceholderIfMade(TLz_Attr::phServer) != nullptr;
      }
    EXPECT_EQ(schema, c.Schema);
    EXPECT_EQ(database, c.Database);
    EXPECT_EQ(server, c.Server);
  }
}

// The printers of parsed nodes are made when the text is first printed; they
// start from the options in force at the parse, as if made with their nodes.
TEST_F(LayoutTest, PrintersMadeAfterTheParseUseTheOptionsOfTheParse) {
  const char16_t* scripts[] = {
      u"SELECT a, f(b, c) FROM t WHERE x = 1 AND (y = 2 OR z IN (1, 2, 3)) ORDER BY a",
      u"UPDATE t SET a = 1 WHERE b = 2 AND c LIKE 'x%' OR d IS NULL",
  };
  const struct {
    ILinefeedsAndOrOption AndOr;
    IAlignStyle ListStyle;
  } parsed[] = {{lfAfterAndOr, asWrapped}, {lfNolinebreak, asStacked}, {lfbeforeAndOr, asWrapped}};
  for (const char16_t* sql : scripts)
    for (const auto& p : parsed) {
      SCOPED_TRACE(WideToUtf8(sql) + " / " + std::to_string(p.AndOr) + std::to_string(p.ListStyle));
      // Printed twice after a parse under these options and a change of them:
      // once with every printer made before the change, once without.
      WideString texts[2];
      for (int madeFirst = 0; madeFirst < 2; ++madeFirst) {
        GlobalFmtOpt->LinefeedsAndOr_option = p.AndOr;
        GlobalFmtOpt->Expression_List_Style = p.ListStyle;
        TCustomTessaro d(DbVMssql);
        d.SetSqlText(sql);
        EXPECT_EQ(d.Parse(), 0);
        TCustomSqlStatement* s = d.SqlStatements()->First();
        ASSERT_NE(s, nullptr);
        int unmade = 0;
        for (const auto& node : s->OwnedNodes) {
          unmade += node->GetPrettyPrinter() == nullptr;
          if (madeFirst) node->CreatePP();
        }
        EXPECT_GT(unmade, 0);
        GlobalFmtOpt->LinefeedsAndOr_option = lfbeforeAndOr;
        GlobalFmtOpt->Expression_List_Style = asStacked;
        if (p.AndOr == lfbeforeAndOr) GlobalFmtOpt->LinefeedsAndOr_option = lfAfterAndOr;
        texts[madeFirst] = s->GetAsPrettyText();
      }
      EXPECT_EQ(WideToUtf8(texts[0]), WideToUtf8(texts[1]));
    }
}

// CREATE TABLE lays its columns out as one list, so the list's comma option
// serves them as it serves INSERT lists; the table constraints stand under
// the columns also when the columns follow "(" on its line.
TEST_F(LayoutTest, CreateTableColumnsAreOneList) {
  const char16_t* sql = u"CREATE TABLE t (a INT, bb VARCHAR(10), CONSTRAINT pk PRIMARY KEY (a))";
  RunCases({
      {"defaults", sql, nullptr,
       "CREATE TABLE t\n  (\n     a  INT,\n     bb VARCHAR(10),\n     CONSTRAINT pk PRIMARY KEY (a)\n  )"},
      {"comma before", sql, [] { GlobalFmtOpt->DefaultCommaOption = lfBeforeComma; },
       "CREATE TABLE t\n  (\n     a   INT\n     ,bb VARCHAR(10),\n     CONSTRAINT pk PRIMARY KEY (a)\n  )"},
      {"items after (", sql, [] { GlobalFmtOpt->Createtable_ListitemInNewLine = false; },
       "CREATE TABLE t\n  (a  INT,\n   bb VARCHAR(10),\n   CONSTRAINT pk PRIMARY KEY (a)\n  )"},
  });
}

// A procedure's parameters: a comment above a later parameter gets an empty
// line before it; a comment before the first parameter puts the parameters on
// lines of their own.
TEST_F(LayoutTest, ProcedureParameterComments) {
  RunCases({
      {"comment above a later parameter",
       u"CREATE PROCEDURE p @a INT,\r\n-- the name\r\n@name VARCHAR(10) AS SELECT 1", nullptr,
       "CREATE PROCEDURE P @a    INT,\n\n                   -- the name\n                   @name VARCHAR(10)\nAS\n    SELECT 1"},
      {"comment before the first parameter",
       u"CREATE PROCEDURE p -- the id\r\n@id INT, @b INT AS SELECT 1", nullptr,
       "CREATE PROCEDURE P -- the id\n  @id INT,\n  @b  INT\nAS\n    SELECT 1"},
  });
}

// A token whose case the layout changes keeps the text as scanned as its raw
// text (a keyword, a function name); one whose case stays has none.
TEST_F(LayoutTest, CaseChangedTokensKeepTheTextAsScanned) {
  GlobalFmtOpt->case_keywords = coUppercase;
  GlobalFmtOpt->case_funcname = coLowercase;
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select Count(a) from t");
  ASSERT_EQ(d.PrettyPrint(), 0);
  struct Case {
    const char16_t* Raw;
    const char16_t* Text;
  } cases[] = {{u"select", u"SELECT"}, {u"Count", u"count"}, {u"", u"a"}, {u"from", u"FROM"}, {u"", u"t"}};
  TSourceTokenList* list = d.SourceTokenList();
  size_t next = 0;
  for (int i = 0; i < list->GetCount() && next < std::size(cases); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (!t->IsSolid() || t->TokenType == ttLeftParenthesis || t->TokenType == ttRightParenthesis) continue;
    EXPECT_EQ(WideToUtf8(t->SourceCode), WideToUtf8(cases[next].Text));
    EXPECT_EQ(WideToUtf8(t->RareLayout().RawText), WideToUtf8(cases[next].Raw));
    ++next;
  }
  EXPECT_EQ(next, std::size(cases));
}

}  // namespace layouttest
