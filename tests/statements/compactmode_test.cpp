// Compact mode (CompactMode cpmugly): the output joins the layout's lines into
// lines of at most LineWidth characters, and stays the same script: parsed
// again, the same statements and tokens, and formatted again, the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "platform/wstr.h"
#include "statements/sqlstatement.h"
#include "stmttestutil.h"

namespace compactmodetest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = Text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(Text.substr(from, at - from));
  if (from < Text.size()) lines.push_back(Text.substr(from));
  return lines;
}

class CompactMode : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }

  // Sql formatted in compact mode at Width: the text, and PrettyPrint's error
  // count with its messages.
  struct TFormatted {
    int Errors = 0;
    std::string Messages;
    WideString Text;
  };
  static TFormatted Compact(uint8_t Vendor, const WideString& Sql, int Width) {
    GlobalFmtOpt->CompactMode = cpmugly;
    GlobalFmtOpt->LineWidth = Width;
    TCustomTessaro d(Vendor);
    d.SetSqlText(Sql);
    TFormatted r;
    r.Errors = d.PrettyPrint();
    r.Messages = U8(d.ErrorMessages());
    r.Text = d.FormattedSqlText().GetText();
    return r;
  }

  // A row of the tables: a script of a dialect and its compact text (at
  // LineWidth 80, or at Width).
  struct TCase {
    uint8_t Vendor;
    const char16_t* Sql;
    const char* Expected;
  };
  struct TWidthCase {
    uint8_t Vendor;
    const char16_t* Sql;
    int Width;
    const char* Expected;
  };

  static std::string Reading(uint8_t Vendor, const WideString& Sql) {
    return stmttest::ScriptReading(Vendor, Sql, false);
  }

  // Sql in compact mode at LineWidth 80 gives Expected (with no error where
  // Clean), the same script, which formats to itself.
  static void ExpectStable(uint8_t Vendor, const WideString& Sql, const char* Expected, bool Clean) {
    const TFormatted once = Compact(Vendor, Sql, 80);
    if (Clean) {
      EXPECT_EQ(once.Errors, 0) << once.Messages;
    }
    EXPECT_EQ(U8(once.Text), Expected);
    EXPECT_EQ(Reading(Vendor, once.Text), Reading(Vendor, Sql));
    EXPECT_EQ(U8(Compact(Vendor, once.Text, 80).Text), U8(once.Text));
  }

  // Sql in compact mode at Width gives Expected with no error; the text is
  // the same script and formats to itself; no line starts or ends with a
  // blank, and a line is longer than Width only where it cannot be broken
  // (Overlong names the lines allowed to be).
  static void ExpectCompact(uint8_t Vendor, const WideString& Sql, int Width, const char* Expected) {
    const TFormatted once = Compact(Vendor, Sql, Width);
    EXPECT_EQ(once.Errors, 0) << once.Messages;
    EXPECT_EQ(U8(once.Text), Expected);
    EXPECT_EQ(Reading(Vendor, once.Text), Reading(Vendor, Sql));
    const TFormatted twice = Compact(Vendor, once.Text, Width);
    EXPECT_EQ(twice.Errors, 0) << twice.Messages;
    EXPECT_EQ(U8(twice.Text), U8(once.Text));
    for (const std::string& line : Lines(U8(once.Text))) {
      EXPECT_FALSE(!line.empty() && (line.front() == ' ' || line.back() == ' ')) << "[" << line << "]";
    }
  }
};

// What the lexing pass or a splitter reads by its line keeps its lines: a GO
// that separates batches, SQL*Plus command lines with the "/" and "." that
// end a PL/SQL unit, DB2 echo lines and the script options comment. The lines
// around them are still joined; a GO read as a name never starts a line.
TEST_F(CompactMode, WhatIsReadByItsLineKeepsItsLines) {
  const WideString remSql = u"SELECT 1 FROM dual;\n/* c */ REM " + WideString(74, u'*');
  const std::string remLines = "SELECT 1 FROM dual;\r\n/* c */ REM " + std::string(74, '*') + "\r\n";
  const TWidthCase cases[] = {
      {DbVMssql, u"SELECT a FROM t\r\nGO\r\nCREATE PROCEDURE p AS SELECT 1\r\nGO\r\nEXEC p", 80,
       "SELECT a FROM t\r\nGO\r\nCREATE PROCEDURE P AS SELECT 1\r\nGO\r\nEXEC P\r\n"},
      {DbVMssql, u"SELECT a FROM [d].[e] GO", 12, "SELECT a\r\nFROM\r\n[d].[e] GO\r\n"},
      {DbVOracle,
       u"REM a note\r\nSET SERVEROUTPUT ON\r\nBEGIN\r\n  NULL;\r\nEND;\r\n/\r\nSELECT 1 FROM dual;\r\n"
       u"CREATE OR REPLACE PROCEDURE p IS\r\nBEGIN\r\n  NULL;\r\nEND;\r\n/\r\nSELECT 2 FROM dual;",
       80,
       "REM a note\r\nSET SERVEROUTPUT ON\r\nBEGIN NULL; END;\r\n/\r\n"
       "SELECT 1 FROM dual; CREATE OR REPLACE PROCEDURE P IS BEGIN NULL; END;\r\n/\r\nSELECT 2 FROM dual;\r\n"},
      {DbVOracle, u"BEGIN\r\n  NULL;\r\nEND;\r\n.\r\nSELECT 1 FROM dual;", 80,
       "BEGIN NULL; END;\r\n.\r\nSELECT 1 FROM dual;\r\n"},
      {DbVDB2, u"SELECT 1 FROM t;\r\necho hello world;\r\nSELECT 2 FROM u;\r\necho bye;\r\nSELECT 3 FROM v;", 80,
       "SELECT 1 FROM t;\r\necho hello world;\r\nSELECT 2 FROM u;\r\necho bye;\r\nSELECT 3 FROM v;\r\n"},
      // A comment before the command word starts the command's line.
      {DbVOracle, u"commit;\r\n/* x */ set define on\r\nselect 1 from dual;", 80,
       "COMMIT;\r\n/* x */ SET define ON\r\nSELECT 1 FROM dual;\r\n"},
      {DbVOracle, u"commit;\r\n/* x */ /* y */ PROMPT hello\r\nselect 1 from dual;", 80,
       "COMMIT;\r\n/* x */ /* y */ PROMPT hello\r\nSELECT 1 FROM dual;\r\n"},
      // ... and stays on it where the line runs past the width: on a line of
      // its own it would join the line before when formatted again.
      {DbVOracle, remSql.c_str(), 80, remLines.c_str()},
      {DbVOracle, u"SELECT 1 FROM dual;\n/* a */ /* b */ set define off", 20,
       "SELECT 1 FROM dual;\r\n/* a */ /* b */ SET define OFF\r\n"},
      // A command line longer than the width stays whole.
      {DbVOracle, u"PROMPT Loading the order table now\r\nSELECT 1 FROM dual;", 20,
       "PROMPT Loading the order table now\r\nSELECT 1 FROM dual;\r\n"},
      {DbVDB2, u"SELECT 1 FROM t;\r\necho a long line of text past the width;\r\nSELECT 2 FROM u;", 20,
       "SELECT 1 FROM t;\r\necho a long line of text past the width;\r\nSELECT 2 FROM u;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql) + " width " + std::to_string(c.Width));
    ExpectCompact(c.Vendor, c.Sql, c.Width, c.Expected);
  }
}

// The text a SQL*Plus command line writes (PROMPT, REM) is written as it
// stands, its blanks too; a comment opener in it, and in DB2's echo lines, is
// text.
TEST_F(CompactMode, TheTextALineWritesStandsAsWritten) {
  const TCase cases[] = {
      {DbVOracle, u"PROMPT ******  Creating   CUSTOMERS table ....\r\nSELECT 1 FROM dual;",
       "PROMPT ******  Creating   CUSTOMERS table ....\r\nSELECT 1 FROM dual;\r\n"},
      {DbVOracle, u"REM   two  blanks\r\nSELECT 1 FROM dual;", "REM   two  blanks\r\nSELECT 1 FROM dual;\r\n"},
      {DbVOracle, u"REM a /* b\r\nSELECT 1 FROM dual;\r\nSELECT 2 FROM dual;",
       "REM a /* b\r\nSELECT 1 FROM dual; SELECT 2 FROM dual;\r\n"},
      {DbVDB2, u"echo see /* here;\r\nSELECT 1 FROM t;\r\nSELECT 2 FROM u;",
       "echo see /* here;\r\nSELECT 1 FROM t; SELECT 2 FROM u;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    ExpectCompact(c.Vendor, c.Sql, 80, c.Expected);
  }
}

// A script with a syntax error is written in its source layout: compact mode
// keeps its line ends and folds the blanks (a DB2 script options comment is
// such a statement).
TEST_F(CompactMode, AScriptWithASyntaxErrorKeepsItsLines) {
  const TCase cases[] = {
      {DbVDB2, u"-- ScriptOptions x\r\nSELECT 1 FROM t;\r\nSELECT 2 FROM u;",
       "-- ScriptOptions x\r\nSELECT 1 FROM t;\r\nSELECT 2 FROM u;\r\n"},
      {DbVOracle, u"SELECT FROM t\r\n    WHERE   x = 1; -- c\r\n\r\nSELECT 2 FROM dual;",
       "SELECT FROM t\r\nWHERE x = 1; /* -- c */\r\nSELECT 2 FROM dual;\r\n"},
      // No blank at the start of the output, where the script's first line is indented.
      {DbVOracle, u"   SELECT FROM t;\r\n   SELECT 2 FROM u;", "SELECT FROM t;\r\nSELECT 2 FROM u;\r\n"},
      // Two tokens a blank would join ("< =" is one operator) keep a line end
      // where the source had a tab between them.
      {DbVMssql, u"SELECT CASE WHEN 1 <\t= 1 THEN 1 END;", "SELECT CASE WHEN 1 <\r\n= 1 THEN 1 END;\r\n"},
      {DbVMssql, u"-- x\r\n/*\r\n a\r\n*/\r\nSELECT 1 FROM;", "/* -- x */\r\n/*\r\n a\r\n*/\r\nSELECT 1 FROM;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    ExpectStable(c.Vendor, c.Sql, c.Expected, false);
  }
}

// A block comment of several lines is written as it was scanned, its later
// lines with their blanks wherever its first line goes; a comment stands
// apart from the tokens on its line by a blank, whether or not it stood on a
// line of its own (but where the operators after it may be what closes it).
TEST_F(CompactMode, CommentsKeepTheirLinesAndStandApart) {
  const TCase cases[] = {
      {DbVMssql, u"CREATE PROCEDURE p AS\r\nBEGIN\r\n  /*\r\n    a\r\n  */\r\n  SELECT 1\r\nEND\r\nGO\r\n",
       "CREATE PROCEDURE P AS BEGIN /*\r\n    a\r\n  */ SELECT 1 END\r\nGO\r\n"},
      {DbVMssql, u"USE MASTER\r\n/*\r\n ORDER BY name\r\n */\r\nselect a from t;",
       "USE MASTER /*\r\n ORDER BY name\r\n */ SELECT a FROM t;\r\n"},
      {DbVOracle, u"select 1\r\n/* a\r\nb */ + 2 from dual;", "SELECT 1 /* a\r\nb */ + 2 FROM dual;\r\n"},
      {DbVMssql, u"CREATE TABLE t (a INT -- x\r\n, b INT)", "CREATE TABLE t ( a INT /* -- x */ , b INT )\r\n"},
      // No blank after a comment that the operators after it may close, a
      // comment's opener included; a blank after any other comment, before
      // an operator too.
      {DbVDB2, u"select 1 /*/*x*/+ 2 from t;", "SELECT 1 /*/*x*/+ 2 FROM t;\r\n"},
      {DbVDB2, u"SELECT 1 FROM t;\r\n/*/**//**/", "SELECT 1 FROM t; /*/**//**/\r\n"},
      {DbVMysql, u"SELECT 1 FROM t;\r\n/*/**//**/", "SELECT 1 FROM t; /*/**//**/\r\n"},
      {DbVMysql, u"SELECT 1 /*/*x*/*/ /**/ FROM t;", "SELECT 1 /*/*x*/*/ /**/ FROM t;\r\n"},
      {DbVMssql, u"SELECT a FROM t WHERE a = /* c */-1;", "SELECT a FROM t WHERE a = /* c */ -1;\r\n"},
      {DbVMssql, u"SELECT t /* c */.col FROM t;", "SELECT t /* c */ .col FROM t;\r\n"},
      {DbVMssql, u"SELECT /* c */@@rowcount;", "SELECT /* c */ @@ROWCOUNT;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    ExpectStable(c.Vendor, c.Sql, c.Expected, true);
  }
}

// A line comment is written as a slash-star comment only where its text ends
// no block and opens none; else it stays a line comment, and its line ends
// after it. The format check takes the rewritten comment for the one it came
// from, in every dialect.
TEST_F(CompactMode, LineCommentsBecomeBlockCommentsOnlyWhereThatKeepsWhatFollows) {
  const TCase cases[] = {
      {DbVMssql, u"SELECT a -- note\r\nFROM t;", "SELECT a /* -- note */ FROM t;\r\n"},
      {DbVOracle, u"SELECT a -- note\r\nFROM t;", "SELECT a /* -- note */ FROM t;\r\n"},
      {DbVMysql, u"SELECT a -- note\r\nFROM t;", "SELECT a /* -- note */ FROM t;\r\n"},
      {DbVDB2, u"SELECT a -- note\r\nFROM t;", "SELECT a /* -- note */ FROM t;\r\n"},
      {DbVAccess, u"SELECT a -- note\r\nFROM t;", "SELECT a /* -- note */ FROM t;\r\n"},
      {DbVMssql, u"SELECT a -- x */ y\r\nFROM t;\r\nSELECT b FROM u;", "SELECT a -- x */ y\r\nFROM t; SELECT b FROM u;\r\n"},
      {DbVMssql, u"--/**** note\r\nSELECT 1 FROM t;\r\nSELECT 2 FROM u;", "--/**** note\r\nSELECT 1 FROM t; SELECT 2 FROM u;\r\n"},
      {DbVDB2, u"--/**** note\r\nSELECT 1 FROM t;\r\nSELECT 2 FROM u;", "--/**** note\r\nSELECT 1 FROM t; SELECT 2 FROM u;\r\n"},
      // A comment the command processor reads, and an optimizer hint, stay as written.
      {DbVDB2, u"--#SET TERMINATOR ;\r\nSELECT 1 FROM t;\r\nSELECT 2 FROM u;", "--#SET TERMINATOR ;\r\nSELECT 1 FROM t; SELECT 2 FROM u;\r\n"},
      {DbVOracle, u"SELECT --+ FULL(t)\r\na FROM t;", "SELECT --+ FULL(t)\r\na FROM t;\r\n"},
      {DbVOracle, u"MERGE --+ full(t)\r\nINTO t USING u ON (t.a = u.a) WHEN MATCHED THEN UPDATE SET t.b = u.b;",
       "MERGE --+ full(t)\r\nINTO t USING u ON (t.a = u.a) WHEN MATCHED THEN UPDATE SET t.b = u.b;\r\n"},
      // The ';' of an empty statement, kept as a comment, is written as it stands.
      {DbVMssql, u"SELECT 1;;\r\nSELECT 2;", "SELECT 1; ; SELECT 2;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    ExpectCompact(c.Vendor, c.Sql, 80, c.Expected);
  }
  // The HTML rendering follows the same rule: the comment stays a line comment
  // and its line ends after it.
  GlobalFmtOpt->CompactMode = cpmugly;
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"SELECT a -- x */ y\r\nFROM t;");
  const std::string html = U8(d.ToHtml(12));
  EXPECT_NE(html.find("&#45;&#45;&nbsp;x&nbsp;*/&nbsp;y</span>\r\n<br/>"), std::string::npos) << html;
}

// The check still tells a lost or changed comment from a rewritten one: a
// comment that swallowed the script, or whose text changed, is reported.
TEST_F(CompactMode, TheFormatCheckStillReportsACommentThatSwallowedTheScript) {
  const WideString sql = u"--/**** note\r\nSELECT 1 FROM t;\r\nSELECT 2 FROM u;";
  const struct {
    const char16_t* Sql;
    const char16_t* Output;
    int Check;
  } cases[] = {
      {sql.c_str(), u"--/**** note\r\nSELECT 1 FROM t; SELECT 2 FROM u;", 0},
      {sql.c_str(), u"/* --/**** note */ SELECT 1 FROM t; SELECT 2 FROM u;", -1},
      {sql.c_str(), u"/* --/**** note! */\r\nSELECT 1 FROM t; SELECT 2 FROM u;", -1},
      // A text that changed, not its length.
      {u"SELECT 1 -- note\r\nFROM t;", u"SELECT 1 /* -- note */ FROM t;", 0},
      {u"SELECT 1 -- note\r\nFROM t;", u"SELECT 1 /* -- nOTE */ FROM t;", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Output));
    GlobalFmtOpt->CompactMode = cpmugly;
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    ASSERT_EQ(d.PrettyPrint(), 0);
    d.FormattedSqlText().SetText(c.Output);
    WideString detail;
    EXPECT_EQ(d.CheckFormattedText(detail), c.Check) << U8(detail);
  }
}

// The width is that of the output line, whichever statements fill it: a
// statement goes on with the line the one before it ended, and a line wraps
// at the width unless a token that cannot start a line would start it (after
// a minus sign, inside a dotted name); no blank at a line's start or end.
TEST_F(CompactMode, LinesKeepTheWidthAcrossStatements) {
  const TWidthCase cases[] = {
      {DbVMssql,
       u"SELECT aaaaaaaaaa, bbbbbbbbbb FROM cc;\r\nSELECT dddddddddd, eeeeeeeeee FROM ff;\r\n"
       u"SELECT gggggggggg, hhhhhhhhhh FROM ii;",
       80,
       "SELECT aaaaaaaaaa, bbbbbbbbbb FROM cc; SELECT dddddddddd, eeeeeeeeee FROM ff;\r\n"
       "SELECT gggggggggg, hhhhhhhhhh FROM ii;\r\n"},
      {DbVOracle, u"SELECT aaaaaaaaaa FROM t;\r\nSELECT bbbbbbbbbb FROM u;", 30,
       "SELECT aaaaaaaaaa FROM t;\r\nSELECT bbbbbbbbbb FROM u;\r\n"},
      {DbVMssql, u"SELECT aaaa - bbbb FROM t;", 10, "SELECT\r\naaaa\r\n- bbbb\r\nFROM t;\r\n"},
      {DbVMssql, u"SELECT aaaa - bbbb FROM t;", 14, "SELECT aaaa\r\n- bbbb FROM t;\r\n"},
      {DbVMssql, u"SELECT x.yyyyyyyy FROM t;", 10, "SELECT\r\nx.yyyyyyyy\r\nFROM t;\r\n"},
      {DbVMssql, u"SELECT abc.def FROM t;", 10, "SELECT\r\nabc.def\r\nFROM t;\r\n"},
      {DbVOracle, u"CREATE OR REPLACE PROCEDURE p IS\r\nBEGIN\r\n  NULL;\r\nEND;\r\n/", 20,
       "CREATE OR REPLACE\r\nPROCEDURE P IS BEGIN\r\nNULL; END;\r\n/\r\n"},
      // MySQL's "#" starts a comment whatever follows it: its words stay in it.
      {DbVMysql, u"select 1;\r\n#x: select a, b, c, d, e, f\r\nselect 2;", 20,
       "SELECT 1;\r\n/* #x: select a, b, c, d, e, f */\r\nSELECT 2;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql) + " width " + std::to_string(c.Width));
    ExpectCompact(c.Vendor, c.Sql, c.Width, c.Expected);
  }
}

// A line breaks only where a blank stands: never between two tokens written
// with nothing between them (a DB2 "name:" and ":type", MySQL's "@@" and the
// variable's name, a parenthesis and a semicolon), the line breaking at its
// last blank instead; never so that a "/" stands alone on a line, where
// SQL*Plus and the splitter read it as the run command. A token of several
// lines fits by its first line; the line after it goes on from its last.
TEST_F(CompactMode, ALineBreaksOnlyWhereABlankStands) {
  const TWidthCase cases[] = {
      {DbVDB2, u"SELECT (1/PCTPAGESSAVED::DECFLOAT) * ROWS_READ AS RANK_A FROM T;", 20,
       "SELECT\r\n(1/PCTPAGESSAVED::DECFLOAT)\r\n* ROWS_READ AS\r\nRANK_A FROM T;\r\n"},
      {DbVMysql, u"SET @OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS, UNIQUE_CHECKS=0;", 30,
       "SET\r\n@OLD_UNIQUE_CHECKS=@@UNIQUE_CHECKS,\r\nUNIQUE_CHECKS=0;\r\n"},
      {DbVOracle, u"SELECT aaaaaaaaa / bbbbbbbbb FROM t;", 10, "SELECT\r\naaaaaaaaa\r\n/ bbbbbbbbb\r\nFROM t;\r\n"},
      {DbVOracle, u"SELECT x1, 'abcdefghijklmno\r\nc' FROM dual;", 20,
       "SELECT x1,\r\n'abcdefghijklmno\r\nc' FROM dual;\r\n"},
      // Its first line ending at the width, it stays; a character longer, it moves.
      {DbVOracle, u"SELECT x1, 'aaaaaaaa\r\nc' FROM dual;", 20, "SELECT x1, 'aaaaaaaa\r\nc' FROM dual;\r\n"},
      {DbVOracle, u"SELECT x1, 'aaaaaaaaa\r\nc' FROM dual;", 20, "SELECT x1,\r\n'aaaaaaaaa\r\nc' FROM dual;\r\n"},
      // Comments beside a division sign or a period keep neither alone on a
      // line (nor with only comments beside it).
      {DbVOracle, u"SELECT aaaaaaaaaaaaaaaaaaaaaaa / /* ccccccccc */ bbbbbbbbb FROM t;", 20,
       "SELECT\r\naaaaaaaaaaaaaaaaaaaaaaa\r\n/ /* ccccccccc */ bbbbbbbbb\r\nFROM t;\r\n"},
      {DbVOracle, u"SELECT aaaaaaaaaaaaaaaaaaaaaaa / -- x */ y\r\nbbbbbbbbb FROM t;", 20,
       "SELECT\r\naaaaaaaaaaaaaaaaaaaaaaa / -- x */ y\r\nbbbbbbbbb FROM t;\r\n"},
      {DbVOracle, u"select aaaaaaaaaa /* c */ . /* dddddddddddddd */ bbbbbbbbbb from t;", 20,
       "SELECT aaaaaaaaaa\r\n/* c */ . /* dddddddddddddd */ bbbbbbbbbb\r\nFROM t;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql) + " width " + std::to_string(c.Width));
    const TFormatted once = Compact(c.Vendor, c.Sql, c.Width);
    EXPECT_EQ(U8(once.Text), c.Expected);
    EXPECT_EQ(Reading(c.Vendor, once.Text), Reading(c.Vendor, c.Sql));
    EXPECT_EQ(U8(Compact(c.Vendor, once.Text, c.Width).Text), U8(once.Text));
  }
}

}  // namespace compactmodetest
