// Formatting the formatted text again gives the same text under the options
// that leave comments out, move commas to the start of a line or indent with
// tabs, and where the layout measures a block comment of several lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "platform/wstr.h"
#include "statements/sqlstatement.h"

namespace formatagaintest {

class FormatAgain : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

int StatementCount(TCustomTessaro& Driver) {
  TLzStatementList* list = Driver.SqlStatements();
  return list != nullptr ? list->Count() : 0;
}

// Tabs shown as \t, so that a failing row reads.
std::string Shown(const WideString& Text) {
  std::string shown;
  for (char c : WideToUtf8(Text)) {
    if (c == '\t')
      shown += "\\t";
    else
      shown += c;
  }
  return shown;
}

TEST_F(FormatAgain, TheOutputFormatsToItself) {
  const auto removeComments = [] { GlobalFmtOpt->remove_comment = true; };
  const auto tabsOfFour = [] {
    GlobalFmtOpt->UseTab = true;
    GlobalFmtOpt->TabSize = 4;
  };
  const struct {
    const char* Name;
    uint8_t Vendor;
    std::function<void()> Options;
    const char16_t* Sql;
    int Errors;             // syntax errors of the input (its statements keep their source layout)
    const char16_t* Once;   // the first output
  } cases[] = {
      // Comments removed: no blank at a line end where a comment was, and the
      // layout of the text without them.
      {"comment removed before a line break", DbVMssql, removeComments, u"SELECT a /* plain */ FROM t;", 0,
       u"SELECT a\r\nFROM   t;\r\n"},
      {"empty statements removed after the last", DbVMssql, removeComments, u"exec sp;;;;;;;;", 0,
       u"EXEC Sp;\r\n"},
      {"comments removed in the source layout", DbVMssql, removeComments,
       u"exec sp +$-5 -- should fail\r\nselect a -- x\r\n  from t; /* y */\r\n", 1,
       u"EXEC sp +$-5\r\nSELECT a\r\n  FROM t;\r\n"},
      {"line comments removed end no line", DbVMssql, removeComments,
       u"RAISERROR (@m, -- c\r\n   @s, -- d\r\n   @t -- e\r\n   );\r\n", 0, u"RAISERROR (@m, @s, @t );\r\n"},
      {"comments removed between and after statements", DbVMssql, removeComments,
       u"select 1;\r\n\r\n-- a\r\n-- b\r\n\r\nselect 2; -- c\r\n", 0, u"SELECT 1;\r\n\r\nSELECT 2;\r\n"},
      // The layout measures the lines without the removed comments: no
      // column, indent or alignment counts them, no blank or glue stays.
      {"comment removed before a value list", DbVMssql, removeComments,
       u"INSERT INTO t (a, b) VALUES\r\n-- Retail Store Sales\r\n('x', 1)\r\n", 0,
       u"INSERT INTO t\r\n            (a,\r\n             b)\r\nVALUES      ('x',\r\n             1)\r\n"},
      {"comment removed after WITH", DbVOracle, removeComments,
       u"with -- qf\r\nx2 as (select * from t2)\r\nselect * from x2\r\n", 0,
       u"WITH x2\r\n     AS (SELECT *\r\n         FROM   t2)\r\nSELECT *\r\nFROM   x2\r\n"},
      {"comment removed before an aligned alias", DbVMssql, removeComments, u"select a b,\r\nc /* x */ d\r\nfrom t\r\n",
       0, u"SELECT a b,\r\n       c d\r\nFROM   t\r\n"},
      {"db2 comment removed that its operator closed", DbVDB2, removeComments, u"select 1 /*/*x*/+ 2 from t;", 0,
       u"SELECT 1 + 2\r\nFROM   t;\r\n"},
      // The line end asked for after a token goes to no removed comment.
      {"comment removed before the query of a view", DbVMssql, removeComments,
       u"CREATE VIEW v AS\r\nWITH c (a) AS (SELECT a FROM t)\r\n-- the query\r\nSELECT a FROM c\r\n", 0,
       u"CREATE VIEW v\r\nAS\r\n  WITH c (a)\r\n       AS (SELECT a\r\n           FROM   t)\r\n  SELECT a\r\n  FROM   c\r\n"},
      {"db2 line comment removed before the parameters", DbVDB2, removeComments,
       u"CREATE PROCEDURE p\r\n-- returns the median\r\n(OUT s DOUBLE)\r\nLANGUAGE SQL\r\nBEGIN\r\n  SET s = 1;\r\n"
       u"END\r\n",
       0, u"CREATE PROCEDURE p (OUT s DOUBLE)\r\n  LANGUAGE SQL\r\n  BEGIN\r\n    SET s = 1;\r\n  END\r\n"},
      // The gap the layout gives before a parenthesis goes to the token
      // before a removed comment, not to the comment.
      {"comment removed before a closing parenthesis", DbVMssql, removeComments,
       u"SELECT a FROM t WHERE b IN (1 /* x */);", 0, u"SELECT a\r\nFROM   t\r\nWHERE  b IN ( 1 );\r\n"},
      {"comment removed before the parenthesis that ends a query", DbVMssql, removeComments,
       u"WITH c AS\r\n(\r\n  SELECT a = 1\r\n  /* x */\r\n)\r\nSELECT a FROM c;", 0,
       u"WITH c\r\n     AS (SELECT a = 1)\r\nSELECT a\r\nFROM   c;\r\n"},
      // A comment before a SQL*Plus command word, after a command line: the
      // command starts a line of its own with no blank left before it.
      {"comment before a command word", DbVOracle, [] {}, u"REM a\r\n/* a */ REM x\r\n", 0,
       u"REM a\r\n/* a */\r\nREM x\r\n"},
      {"comment before a command word after a statement", DbVOracle, [] {},
       u"REM a\r\n/* a */ set define on\r\nselect 1 from dual;", 0,
       u"REM a\r\n/* a */\r\nSET define ON\r\nSELECT 1\r\nFROM   dual;\r\n"},
      // A removed comment before the first parameter puts the list on no
      // lines of its own.
      {"comment removed before the first parameter", DbVMssql, removeComments,
       u"CREATE PROCEDURE p -- c\r\n @a BIT,\r\n @b INT\r\nAS SELECT 1", 0,
       u"CREATE PROCEDURE P @a BIT,\r\n                   @b INT\r\nAS\r\n    SELECT 1\r\n"},
      // A comment after a comma stays with the comma that the layout moves to
      // the start of the next line.
      {"select list, comma first", DbVMssql, [] { GlobalFmtOpt->Select_Columnlist_Comma = lfBeforeComma; },
       u"SELECT a, b * 0.85, -- 15% discount\r\nc FROM t", 0,
       u"SELECT a\r\n       ,b * 0.85\r\n       ,-- 15% discount\r\n       c\r\nFROM   t\r\n"},
      {"parameters, comma first", DbVMssql, [] { GlobalFmtOpt->Parameters_Comma = lfBeforeComma; },
       u"CREATE PROCEDURE p @a INT, -- the first\r\n @b INT AS SELECT 1", 0,
       u"CREATE PROCEDURE P @a INT\r\n                   ,-- the first\r\n                   @b INT\r\nAS\r\n"
       u"    SELECT 1\r\n"},
      // Tabs of four columns: a tab before a block comment or in its later
      // lines counts four columns, in the output read again as in the input.
      {"block comment indented with tabs", DbVMssql, tabsOfFour,
       u"SELECT a\r\nFROM t\r\nWHERE a = 1\r\n  /* x\r\n     y */\r\n  AND b = 2;\r\n", 0,
       u"SELECT a\r\nFROM   t\r\nWHERE  a = 1\r\n\t   /* x\r\n\t\t  y */\r\n\t   AND b = 2;\r\n"},
      {"block comment in a block indented with tabs", DbVMssql, tabsOfFour,
       u"CREATE PROCEDURE p AS\r\nBEGIN\r\n \t/* one\r\n      two\r\n\t */\r\n \tSELECT a FROM t;\r\nEND\r\n", 0,
       u"CREATE PROCEDURE P\r\nAS\r\n  BEGIN\r\n\t  /* one\r\n\t   two\r\n\t  */\r\n\t  SELECT a\r\n\t  FROM   t;\r\n"
       u"  END\r\n"},
      // A line that a block comment of two lines ends is measured as written:
      // from the comment's column on, not with the indent its later line has
      // in the source.
      {"comment of two lines on a long line", DbVMysql, [] { GlobalFmtOpt->LineWidth = 60; },
       u"select a + bbbbbbbbbb + cccccccccc + /* one\r\ntwo */ + 2 + f from t;", 0,
       u"SELECT a + bbbbbbbbbb + cccccccccc + /* one\r\n                                     two */ +2 + f\r\n"
       u"FROM   t;\r\n"},
      // MySQL's "#" starts a line comment whatever follows it.
      {"a # comment without a blank after the #", DbVMysql, [] {},
       u"#NB: delete from orders where id > 0;\r\nSELECT 1;", 0, u"#NB: delete from orders where id > 0;\r\nSELECT 1;\r\n"},
      // A block comment that follows another on that one's last line is
      // outdented by its column in the source, measured on the text as scanned.
      {"block comment after another on its last line", DbVMssql, [] {},
       u"SELECT a /* one\r\n  two */ /* three\r\n  four */\r\nFROM t;", 0,
       u"SELECT a /* one\r\n         two */ /* three\r\n                four */\r\nFROM   t;\r\n"},
      // An operator run that the scanner cut before the next token's first
      // character reads otherwise with a blank after it: the two stay glued.
      {"operator run cut before a variable", DbVMysql, [] {}, u"select @+@a;", 0, u"SELECT @+@a;\r\n"},
      {"operator run cut before a variable, SQL Server", DbVMssql, [] {}, u"select 1*+@a from t;", 0,
       u"SELECT 1 *+@a\r\nFROM   t;\r\n"},
      // A DB2 echo line after a statement without its delimiter belongs to
      // the statement but keeps its line, as the lexing pass read it.
      {"echo line after a statement without its delimiter", DbVDB2, [] {}, u"SELECT 1 FROM t\necho@", 0,
       u"SELECT 1\r\nFROM   t\r\necho@\r\n"},
      {"echo line after an operator run", DbVDB2, [] {}, u"DROP x.@\necho@", 0, u"DROP x.@\r\necho@\r\n"},
      // A colon, blanks and a name scan as one bind variable: the line end
      // between the colon and the next word stays.
      {"colon before a line end", DbVOracle, [] {}, u"TRUNCATE TABLE test PRESERVE:\n\nTRUNCATE TABLE test PURGE;",
       0, u"TRUNCATE TABLE test PRESERVE:\r\nTRUNCATE TABLE test PURGE;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    GlobalFmtOpt->ApplyDefaults();
    c.Options();
    TCustomTessaro first(c.Vendor);
    first.SetSqlText(c.Sql);
    EXPECT_EQ(first.PrettyPrint(), c.Errors) << WideToUtf8(first.ErrorMessages());
    const WideString once = first.FormattedSqlText().GetText();
    EXPECT_EQ(Shown(once), Shown(c.Once));
    // The output splits into as many statements, and formats to itself.
    TCustomTessaro second(c.Vendor);
    second.SetSqlText(once);
    EXPECT_EQ(second.Parse(), c.Errors) << WideToUtf8(second.ErrorMessages());
    EXPECT_EQ(StatementCount(second), StatementCount(first));
    EXPECT_EQ(second.PrettyPrint(), c.Errors) << WideToUtf8(second.ErrorMessages());
    EXPECT_EQ(Shown(second.FormattedSqlText().GetText()), Shown(once));
  }
}

}  // namespace formatagaintest
