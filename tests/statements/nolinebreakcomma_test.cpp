// A list whose commas break no line (the comma option lfNolinebreakComma)
// stands on one line without the padding that lines up stacked items: it is
// written as a wrapped list is, with no blank after its commas.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "platform/wstr.h"

namespace nolinebreakcommatest {

class NolinebreakComma : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

// Formats Sql in the vendor's dialect: no error, and the formatted text.
std::string Formatted(uint8_t Vendor, const WideString& Sql) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Sql);
  EXPECT_EQ(driver.PrettyPrint(), 0) << WideToUtf8(driver.ErrorMessages());
  return WideToUtf8(driver.FormattedSqlText().GetText());
}

// The line of Text that holds Word, without its indent.
std::string LineWith(const std::string& Text, const std::string& Word) {
  const size_t at = Text.find(Word);
  if (at == std::string::npos) return {};
  const size_t start = Text.rfind('\n', at) == std::string::npos ? 0 : Text.rfind('\n', at) + 1;
  const size_t end = Text.find_first_of("\r\n", at);
  const std::string line = Text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return line.substr(std::min(line.find_first_not_of(' '), line.size()));
}

TEST_F(NolinebreakComma, AListOnOneLineIsNotPadded) {
  const char16_t* oracle = u"CREATE TABLE t ( a NUMBER(6), bb VARCHAR2(50), ccc NUMBER(2) );";
  const char16_t* other = u"CREATE TABLE t ( a INT, bb VARCHAR(50), ccc DECIMAL(2) );";
  const std::function<void()> none = [] {};
  const struct {
    const char* Name;
    uint8_t Vendor;
    const char16_t* Sql;
    std::function<void()> Options;  // besides DefaultCommaOption = lfNolinebreakComma
    const char* Line;               // the list's line, without its indent
  } cases[] = {
      {"oracle", DbVOracle, oracle, none, "a NUMBER(6),bb VARCHAR2(50),ccc NUMBER(2)"},
      {"mssql", DbVMssql, other, none, "a INT,bb VARCHAR(50),ccc DECIMAL(2)"},
      {"mysql", DbVMysql, other, none, "a INT,bb VARCHAR(50),ccc DECIMAL(2)"},
      {"db2", DbVDB2, other, none, "a INT,bb VARCHAR(50),ccc DECIMAL(2)"},
      {"column constraints", DbVOracle,
       u"CREATE TABLE t ( a NUMBER(6) NOT NULL, bb VARCHAR2(50) DEFAULT 'x', ccc NUMBER(2), "
       u"CONSTRAINT pk PRIMARY KEY (a, bb) );",
       none, "a NUMBER(6) NOT NULL,bb VARCHAR2(50) DEFAULT 'x',ccc NUMBER(2),"},
      {"names aligned right", DbVOracle, oracle,
       [] { GlobalFmtOpt->Createtable_Fieldlist_Align_option = aloRight; },
       "a NUMBER(6),bb VARCHAR2(50),ccc NUMBER(2)"},
      {"first column after the parenthesis", DbVOracle, oracle,
       [] { GlobalFmtOpt->Createtable_ListitemInNewLine = false; }, "(a NUMBER(6),bb VARCHAR2(50),ccc NUMBER(2)"},
      {"select list", DbVOracle, u"select a, bbbb as x, c y from t;",
       [] { GlobalFmtOpt->Select_Columnlist_Comma = lfNolinebreakComma; }, "SELECT a,bbbb AS x,c y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->DefaultCommaOption = lfNolinebreakComma;
    c.Options();
    const std::string once = Formatted(c.Vendor, c.Sql);
    const std::string line = LineWith(once, "bb");
    EXPECT_EQ(line, c.Line) << once;
    EXPECT_EQ(line.find("  "), std::string::npos) << once;
    // Formatting the formatted text again changes nothing.
    EXPECT_EQ(Formatted(c.Vendor, Utf8ToWide(once)), once);
  }
}

}  // namespace nolinebreakcommatest
