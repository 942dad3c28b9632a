// The format check reads the formatted text's lines as the lexing pass and the
// splitter read them: a token that one side reads by its line (a "/" or "."
// on a line of its own, a GO that starts its line, a command line's words)
// and the other does not makes the output another script, which the check
// reports at the input token's place.
#include <gtest/gtest.h>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "platform/wstr.h"

namespace linereadingtest {

class LineReading : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

TEST_F(LineReading, TheCheckReportsATokenReadByItsLineOnOneSideOnly) {
  const struct {
    const char* What;
    uint8_t Vendor;
    const char16_t* Sql;
    const char16_t* Formatted;  // put in as the formatted text
    int Check;
    const char* Detail;
  } cases[] = {
      {"division sign alone in the first column", DbVOracle, u"select a / b from t;",
       u"select a\r\n/\r\nb from t;", -1, "(1,10)/"},
      {"division sign alone, indented", DbVOracle, u"select a / b from t;", u"select a\r\n   /\r\nb from t;", 0, ""},
      {"division sign ending a line", DbVOracle, u"select a / b from t;", u"select a /\r\nb from t;", 0, ""},
      {"run command joined to the statement", DbVOracle, u"select 1 from dual\r\n/\r\nselect 2 from dual;",
       u"select 1 from dual /\r\nselect 2 from dual;", -1, "(2,1)/"},
      {"run command with a comment beside it", DbVOracle, u"select 1 from dual\r\n/ -- run\r\nselect 2 from dual;",
       u"select 1 from dual\r\n/ -- run\r\nselect 2 from dual;", 0, ""},
      {"period ending a unit joined to its line", DbVOracle, u"begin\r\n  null;\r\nend;\r\n.\r\n",
       u"begin\r\n  null;\r\nend; .\r\n", -1, "(4,1)."},
      {"period alone in a unit", DbVOracle, u"begin\r\n  x := a.b;\r\nend;\r\n/\r\n",
       u"begin\r\n  x := a\r\n.\r\nb;\r\nend;\r\n/\r\n", -1, "(2,9)."},
      {"period alone in a query", DbVOracle, u"select a\r\n.\r\nb from t", u"select a\r\n.\r\nb from t", 0, ""},
      {"command line joined to the next statement", DbVOracle, u"set serveroutput on\r\nselect 1 from dual;",
       u"set serveroutput on select 1 from dual;", -1, "(2,1)SELECT"},
      {"command word moved to the start of a line", DbVOracle, u"select 1 from dual; desc t",
       u"select 1 from dual;\r\ndesc t", -1, "(1,21)desc"},
      {"command word at a line start in a unit", DbVOracle, u"begin\r\n  null;\r\n  i := 1;\r\nend;\r\n/\r\n",
       u"BEGIN\r\n    NULL;\r\n    i := 1;\r\nEND;\r\n/\r\n", 0, ""},
      {"GO joined to the batch", DbVMssql, u"select 1\r\nGO\r\nselect 2", u"select 1 GO select 2", -1, "(2,1)GO"},
      {"GO as a name moved to the start of a line", DbVMssql, u"select 1 go", u"select 1\r\ngo", -1, "(1,10)go"},
      {"GO ending the script", DbVMssql, u"select 1\r\nGO", u"SELECT 1\r\nGO", 0, ""},
      {"GO before a period", DbVMssql, u"select go.a from t", u"select\r\ngo.a from t", 0, ""},
      {"echo moved to the start of a line", DbVDB2, u"select echo from t", u"select\r\necho\r\nfrom t", -1,
       "(1,8)echo"},
      {"echo line kept", DbVDB2, u"echo hello\r\nselect 1 from t;", u"echo hello\r\nSELECT 1 FROM t;", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(c.Sql);
    d.PrettyPrint();
    d.FormattedSqlText().SetText(c.Formatted);
    WideString detail;
    EXPECT_EQ(d.CheckFormattedText(detail), c.Check);
    EXPECT_EQ(WideToUtf8(detail), c.Detail);
  }
}

}  // namespace linereadingtest
