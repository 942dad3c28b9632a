// Formatting under an option keeps the script: the output of a script that
// parses clean formats with no error, parses into the same statements, and
// formats to itself. A table of the settings that broke it: lines that must
// stand alone, and tokens glued into one where the layout writes no blank.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "platform/wstr.h"
#include "statements/sqlstatement.h"
#include "stmttestutil.h"

namespace formatoptionstest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

class FormatOptions : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

// How a driver splits and parses Sql.
std::string Reading(uint8_t Vendor, const WideString& Sql) { return stmttest::ScriptReading(Vendor, Sql); }

struct TCase {
  const char* Setting;
  std::function<void(TLzFmtOpt&)> Set;
  uint8_t Vendor;
  const char16_t* Sql;
  const char* Expected;  // the first output
};

void ExpectSameScript(const TCase& c) {
  SCOPED_TRACE(std::string(c.Setting) + ": " + U8(c.Sql));
  GlobalFmtOpt->ApplyDefaults();
  c.Set(*GlobalFmtOpt);
  TCustomTessaro first(c.Vendor);
  first.SetSqlText(c.Sql);
  EXPECT_EQ(first.PrettyPrint(), 0) << U8(first.ErrorMessages());
  const WideString once = first.FormattedSqlText().GetText();
  EXPECT_EQ(U8(once), c.Expected);
  EXPECT_EQ(Reading(c.Vendor, once), Reading(c.Vendor, c.Sql));
  TCustomTessaro second(c.Vendor);
  second.SetSqlText(once);
  EXPECT_EQ(second.PrettyPrint(), 0) << U8(second.ErrorMessages());
  EXPECT_EQ(U8(second.FormattedSqlText().GetText()), U8(once));
}

// A line that the lexing pass or a splitter reads by its line (a SQL*Plus
// command, the "/" after a PL/SQL unit, a DB2 echo line) keeps a line of its
// own whatever the options: without the empty line between statements it
// still starts a line, and a narrow line width breaks nothing inside it.
TEST_F(FormatOptions, LinesReadByTheirLineStandAlone) {
  auto noEmptyLine = [](TLzFmtOpt& O) { O.InsertBlankLineInBatchSqls = false; };
  const TCase cases[] = {
      {"InsertBlankLineInBatchSqls 0", noEmptyLine, DbVOracle, u"BEGIN\r\n  NULL;\r\nEND;\r\n/",
       "BEGIN\r\n    NULL;\r\nEND;\r\n/\r\n"},
      {"InsertBlankLineInBatchSqls 0", noEmptyLine, DbVOracle,
       u"INSERT INTO t VALUES (1);\r\nREM note\r\nSELECT 1 FROM dual;",
       "INSERT INTO t\r\nVALUES      (1);\r\nREM note\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"InsertBlankLineInBatchSqls 0", noEmptyLine, DbVOracle,
       u"SELECT 1 FROM dual;\r\nPROMPT done\r\nSELECT 2 FROM dual;\r\nSET SERVEROUTPUT ON\r\n"
       u"SELECT 3 FROM dual;\r\nSPOOL out.txt\r\nSELECT 4 FROM dual;\r\n@setup\r\nSELECT 5 FROM dual;\r\n"
       u"EXEC p\r\nSELECT 6 FROM dual;\r\nSHOW ERRORS\r\nSELECT 7 FROM dual;\r\nCONNECT u/p\r\n",
       "SELECT 1\r\nFROM   dual;\r\nPROMPT done\r\nSELECT 2\r\nFROM   dual;\r\nSET SERVEROUTPUT ON\r\n"
       "SELECT 3\r\nFROM   dual;\r\nSPOOL out.txt\r\nSELECT 4\r\nFROM   dual;\r\n@setup\r\nSELECT 5\r\n"
       "FROM   dual;\r\nEXEC p\r\nSELECT 6\r\nFROM   dual;\r\nSHOW ERRORS\r\nSELECT 7\r\nFROM   dual;\r\n"
       "CONNECT u/p\r\n"},
      {"LineWidth 40", [](TLzFmtOpt& O) { O.LineWidth = 40; }, DbVDB2,
       u"echo This line of text is longer than forty characters ;\r\nSELECT 1 FROM t;",
       "echo This line of text is longer than forty characters;\r\nSELECT 1\r\nFROM   t;\r\n"},
  };
  for (const TCase& c : cases) ExpectSameScript(c);
}

// Where an option leaves out the blank between two tokens, the blank stays
// when the scanner would read the two as one token ("=?", "-?", ",*").
TEST_F(FormatOptions, TokensTheScannerWouldJoinKeepABlank) {
  auto noPadding = [](TLzFmtOpt& O) { O.WSPadding_OperatorArithmetic = false; };
  auto beforeComma = [](TLzFmtOpt& O) { O.Select_Columnlist_Comma = lfBeforeComma; };
  const TCase cases[] = {
      {"WSPadding_OperatorArithmetic 0", noPadding, DbVOracle, u"SELECT a FROM t WHERE b = ?",
       "SELECT a\r\nFROM   t\r\nWHERE  b= ?\r\n"},
      {"WSPadding_OperatorArithmetic 0", noPadding, DbVMysql, u"SELECT a FROM t WHERE b = ?",
       "SELECT a\r\nFROM   t\r\nWHERE  b= ?\r\n"},
      {"WSPadding_OperatorArithmetic 0", noPadding, DbVAccess, u"SELECT a FROM t WHERE b = ?",
       "SELECT a\r\nFROM   t\r\nWHERE  b= ?\r\n"},
      {"WSPadding_OperatorArithmetic 0", noPadding, DbVMssql, u"SELECT a - ? FROM t;",
       "SELECT a- ?\r\nFROM   t;\r\n"},
      {"WSPadding_OperatorArithmetic 0", noPadding, DbVDB2, u"SELECT f(?, ?) FROM t WHERE (? = b)",
       "SELECT F(?, ?)\r\nFROM   t\r\nWHERE  ( ? =b )\r\n"},
      {"WSPadding_OperatorArithmetic 0", noPadding, DbVOracle, u"UPDATE t SET a = ?, b = .5",
       "UPDATE t\r\nSET    a= ?,\r\n       b=.5\r\n"},
      {"Select_Columnlist_Comma 1", beforeComma, DbVDB2, u"SELECT a, * FROM t",
       "SELECT a\r\n       , *\r\nFROM   t\r\n"},
      {"Select_Columnlist_Comma 1", beforeComma, DbVDB2, u"SELECT a, ? FROM t", "SELECT a\r\n       , ?\r\nFROM   t\r\n"},
      {"Select_Columnlist_Comma 1", beforeComma, DbVDB2, u"SELECT a, .5 FROM t", "SELECT a\r\n       , .5\r\nFROM   t\r\n"},
      {"Select_Columnlist_Comma 1", beforeComma, DbVDB2, u"SELECT a, :x FROM t", "SELECT a\r\n       , :x\r\nFROM   t\r\n"},
      {"Select_Columnlist_Comma 1", beforeComma, DbVDB2, u"SELECT a FROM t GROUP BY a, ?",
       "SELECT a\r\nFROM   t\r\nGROUP  BY a\r\n          , ?\r\n"},
      {"defaults", [](TLzFmtOpt&) {}, DbVMssql, u"select # --\r`t", "SELECT # --\r\n         ` t\r\n"},
  };
  for (const TCase& c : cases) ExpectSameScript(c);
}

// A quoted name (bracketed, or MySQL's backquoted one) keeps the case it is
// written in, whatever it names (a routine, a function, a data type): only
// the quoted-name option re-cases it. A MySQL double-quoted text is a string
// and keeps its case under every option.
TEST_F(FormatOptions, QuotedNamesTakeOnlyTheQuotedNameCase) {
  auto defaults = [](TLzFmtOpt&) {};
  const TCase cases[] = {
      {"defaults", defaults, DbVOracle,
       u"CREATE OR REPLACE PROCEDURE \"myProc\" IS BEGIN NULL; END;\n/\nBEGIN \"myProc\"; END;\n/\n"
       u"SELECT \"myFunc\"(1) FROM dual;",
       "CREATE OR REPLACE PROCEDURE \"myProc\"\r\nIS\r\nBEGIN\r\n    NULL;\r\nEND;\r\n\r\n/\r\nBEGIN\r\n"
       "    \"myProc\";\r\nEND;\r\n\r\n/\r\nSELECT \"myFunc\"(1)\r\nFROM   dual;\r\n"},
      {"defaults", defaults, DbVDB2, u"SELECT \"myFunc\"(1) FROM SYSIBM.SYSDUMMY1;",
       "SELECT \"myFunc\"(1)\r\nFROM   SYSIBM.SYSDUMMY1;\r\n"},
      {"defaults", defaults, DbVMssql,
       u"CREATE TABLE t (a [int], b [dbo].[MyType], c [sysname]);\nSELECT [dbo].[GetAreaCode](x) FROM t;",
       "CREATE TABLE t\r\n  (\r\n     a [int],\r\n     b [dbo].[MyType],\r\n     c [sysname]\r\n  );\r\n\r\n"
       "SELECT [dbo].[GetAreaCode](x)\r\nFROM   t;\r\n"},
      {"identifiercs uppercase", [](TLzFmtOpt& O) { O.case_identifier = coUppercase; }, DbVMysql,
       u"SELECT thread_id AS `Thread Id` FROM `performance_schema`.`threads`;",
       "SELECT THREAD_ID AS `Thread Id`\r\nFROM   `performance_schema`.`threads`;\r\n"},
      {"quoted_identifiercs uppercase", [](TLzFmtOpt& O) { O.case_quoted_Identifier = coUppercase; }, DbVMysql,
       u"SELECT `Thread Id` FROM t WHERE name = \"Smith\";",
       "SELECT `THREAD ID`\r\nFROM   t\r\nWHERE  name = \"Smith\";\r\n"},
      {"quoted_identifiercs uppercase", [](TLzFmtOpt& O) { O.case_quoted_Identifier = coUppercase; }, DbVOracle,
       u"SELECT \"myFunc\"(1) FROM t WHERE name = 'Smith';",
       "SELECT \"MYFUNC\"(1)\r\nFROM   t\r\nWHERE  name = 'Smith';\r\n"},
  };
  for (const TCase& c : cases) ExpectSameScript(c);
}

}  // namespace formatoptionstest
