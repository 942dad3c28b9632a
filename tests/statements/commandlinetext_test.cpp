// The text a command line writes (after Oracle's PROMPT, REM and REMARK, after
// DB2's echo) stands as written in the formatted script, with or without a
// syntax error elsewhere in it; the command word takes the case options as on
// any command line, and the other SQL*Plus lines keep their first- and
// last-word rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "drivertestutil.h"
#include "statements/sqlstatement.h"

namespace {

// Class, type and error count of each statement of Text, and the driver's
// error count.
std::vector<std::string> StatementsOf(uint8_t Vendor, const WideString& Text) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Text);
  driver.Parse();
  std::vector<std::string> list;
  if (TLzStatementList* statements = driver.SqlStatements())
    for (int i = 0; i < statements->Count(); ++i) {
      const TCustomSqlStatement* s = statements->GetStatements(i);
      list.push_back(WideToUtf8(s->ClassName()) + " " + std::to_string(s->SqlStatementType) + " " +
                     std::to_string(s->ErrorCount));
    }
  list.push_back("errors " + std::to_string(driver.ErrorCount()));
  return list;
}

TEST(CommandLineText, WrittenAsItStandsInEveryScript) {
  const struct {
    const char* Case;
    uint8_t Vendor;
    const char* Sql;
    int Errors;
    const char* Formatted;
  } rows[] = {
      {"DB2 echo", DbVDB2, "echo Create the table of orders;\nselect a from t;\n", 0,
       "echo Create the table of orders;\r\nSELECT a\r\nFROM   t;\r\n"},
      {"DB2 echo, a syntax error after it", DbVDB2, "ECHO Select it From the table in order;\nselect a from;\n", 1,
       "ECHO Select it From the table in order;\r\nSELECT a FROM;\r\n"},
      {"PROMPT", DbVOracle, "prompt Loading the order table\nselect 1 from dual;\n", 0,
       "PROMPT Loading the order table\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"PROMPT, a syntax error after it", DbVOracle, "prompt Loading the order table\nselect 1 from;\n", 1,
       "prompt Loading the order table\r\nSELECT 1 FROM;\r\n"},
      {"PROMPT continued on a second line", DbVOracle, "prompt Select it -\nFrom the table\nselect 1 from dual;\n", 0,
       "PROMPT Select it -\r\nFrom the table\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"REM", DbVOracle, "REM ... shall be included in\nselect 1 from dual;\n", 0,
       "REM ... shall be included in\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"REM, a syntax error after it", DbVOracle, "rem ... shall be included in\nselect 1 from;\n", 1,
       "rem ... shall be included in\r\nSELECT 1 FROM;\r\n"},
      {"REMARK", DbVOracle, "remark Select it From the table\nselect 1 from dual;\n", 0,
       "REMARK Select it From the table\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"REMARK, a syntax error after it", DbVOracle, "Remark Select it From the table\nselect 1 from;\n", 1,
       "Remark Select it From the table\r\nSELECT 1 FROM;\r\n"},
      // The text runs to the line end: a comment opener in it opens no
      // comment, and the statements after the line are read.
      {"REM holding a comment opener", DbVOracle, "REM a rem /* text\nSELECT 1 FROM dual;\nSELECT 2 FROM dual;\n", 0,
       "REM a rem /* text\r\nSELECT 1\r\nFROM   dual;\r\n\r\nSELECT 2\r\nFROM   dual;\r\n"},
      {"REMARK holding a comment", DbVOracle, "remark a /* b */ c\nselect 1 from dual;\n", 0,
       "REMARK a /* b */ c\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"PROMPT holding a comment opener", DbVOracle, "prompt see /*+ here\nselect 1 from dual;\n", 0,
       "PROMPT see /*+ here\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"PROMPT continued, holding a comment opener", DbVOracle, "prompt a -\nb /* c\nselect 1 from dual;\n", 0,
       "PROMPT a -\r\nb /* c\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"DB2 echo holding a comment opener", DbVDB2,
       "echo see /* here;\nSELECT 1 FROM sysibm.sysdummy1;\nSELECT 2 FROM sysibm.sysdummy1;\n", 0,
       "echo see /* here;\r\nSELECT 1\r\nFROM   SYSIBM.sysdummy1;\r\n\r\nSELECT 2\r\nFROM   SYSIBM.sysdummy1;\r\n"},
      // Another command line: its first and last word take the case options,
      // in a script with a syntax error each keyword in it.
      {"SET", DbVOracle, "set serveroutput on\nselect 1 from dual;\n", 0,
       "SET serveroutput ON\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"SET, a syntax error after it", DbVOracle, "set serveroutput on\nselect 1 from;\n", 1,
       "set serveroutput ON\r\nSELECT 1 FROM;\r\n"},
  };
  GlobalFmtOpt->ApplyDefaults();
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.Case) + ": " + row.Sql);
    const WideString sql = Utf8ToWide(row.Sql);
    const drivertest::TFormatted once = drivertest::FormattedAgain(row.Vendor, sql);
    EXPECT_EQ(once.Result, row.Errors) << WideToUtf8(once.Messages);
    EXPECT_EQ(WideToUtf8(once.Text), row.Formatted);
    // Formatting the output again gives it back, and it holds the same statements.
    const drivertest::TFormatted twice = drivertest::FormattedAgain(row.Vendor, once.Text);
    EXPECT_EQ(WideToUtf8(twice.Text), WideToUtf8(once.Text));
    EXPECT_EQ(StatementsOf(row.Vendor, once.Text), StatementsOf(row.Vendor, sql));
  }
}

}  // namespace
