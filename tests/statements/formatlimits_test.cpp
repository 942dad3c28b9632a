// Formatting at the edges: integer options written straight into their public
// fields at the ends of their type, and block comments formatted twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "core/lzdialect.h"
#include "core/lzfmtopt.h"
#include "core/tessaro.h"

namespace formatlimitstest {

class FormatLimits : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

// The reads of layout and rendering saturate what a field holds to the
// option's range.
TEST_F(FormatLimits, ReadsSaturateTheFields) {
  struct Case {
    int32_t TLzFmtOpt::*Field;
    int32_t (TLzFmtOpt::*Read)() const;
    int32_t AtMin;
    int32_t AtMax;
  };
  const Case cases[] = {
      {&TLzFmtOpt::IndentLen, &TLzFmtOpt::GetIndentLen, 0, 30},
      {&TLzFmtOpt::TabSize, &TLzFmtOpt::GetTabSize, 0, 30},
      {&TLzFmtOpt::inputtabsize, &TLzFmtOpt::Getinputtabsize, 0, 30},
      {&TLzFmtOpt::BEStyle_BlockIndentSize, &TLzFmtOpt::GetBEStyle_BlockIndentSize, 0, 30},
      {&TLzFmtOpt::Indent_CaseFromSwitch, &TLzFmtOpt::GetIndent_CaseFromSwitch, -16384, 16384},
      {&TLzFmtOpt::Indent_Case_Then, &TLzFmtOpt::GetIndent_Case_Then, -16384, 16384},
      {&TLzFmtOpt::BEStyle_Block_leftBEIndentSize, &TLzFmtOpt::GetBEStyle_Block_leftBEIndentSize, -16384, 16384},
      {&TLzFmtOpt::LineWidth, &TLzFmtOpt::GetLineWidth, 0, INT_MAX},
      {&TLzFmtOpt::linenumber_leftmargin, &TLzFmtOpt::Getlinenumber_leftmargin, 0, 16384},
      {&TLzFmtOpt::linenumber_rightmargin, &TLzFmtOpt::Getlinenumber_rightmargin, 0, 16384},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->*c.Field = INT_MIN;
    EXPECT_EQ((GlobalFmtOpt->*c.Read)(), c.AtMin);
    GlobalFmtOpt->*c.Field = INT_MAX;
    EXPECT_EQ((GlobalFmtOpt->*c.Read)(), c.AtMax);
    GlobalFmtOpt->*c.Field = 7;
    EXPECT_EQ((GlobalFmtOpt->*c.Read)(), 7);
  }
}

// Every integer option that layout and rendering read, written straight into
// its field at INT_MIN and at INT_MAX: a script that meets them all formats
// in plain, HTML and RTF output with no fault (the undefined-behaviour
// sanitizer checks the arithmetic).
TEST_F(FormatLimits, FieldsAtTheEndsOfTheirTypeFormat) {
  const WideString sql =
      u"create table t (a int, b int)\r\ngo\r\n"
      u"create procedure p as begin if a = 1 begin select case when a = 1 then 2 else 3 end from t end "
      u"else select 1 end\r\ngo\r\n"
      u"select a, (select b from u) from t where a = 1 and b = 2 /* x\r\n  y */\r\n";
  int32_t TLzFmtOpt::*const fields[] = {
      &TLzFmtOpt::IndentLen, &TLzFmtOpt::TabSize, &TLzFmtOpt::inputtabsize,
      &TLzFmtOpt::BEStyle_Function_leftBEIndentSize, &TLzFmtOpt::BEStyle_Function_rightBEIndentSize,
      &TLzFmtOpt::BEStyle_Block_rightBEIndentSize, &TLzFmtOpt::BEStyle_BlockIndentSize,
      &TLzFmtOpt::BEStyle_Function_BodyIndent, &TLzFmtOpt::BEStyle_IfElseSingleStmtIndentSize,
      &TLzFmtOpt::Indent_CaseFromSwitch, &TLzFmtOpt::Indent_Case_Then,
      &TLzFmtOpt::BEStyle_Block_leftBEIndentSize, &TLzFmtOpt::LineWidth,
      &TLzFmtOpt::linenumber_leftmargin, &TLzFmtOpt::linenumber_rightmargin};
  // At INT_MIN every line holds one token, or tokens written with no blank
  // between them ("INT,", "(SELECT": LineWidth 0), at INT_MAX the indents and
  // the line-number margins are at their bounds.
  struct Case {
    int32_t Value;
    size_t Lines;
    size_t Widest;
  };
  for (const Case& c : {Case{INT_MIN, 60, 11}, Case{INT_MAX, 32, 33337}}) {
    const int32_t value = c.Value;
    SCOPED_TRACE(value);
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->linenumber_enabled = true;
    GlobalFmtOpt->UseTab = true;
    for (int32_t TLzFmtOpt::*field : fields) GlobalFmtOpt->*field = value;
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
    const WideString text = d.FormattedSqlText().GetText();
    size_t lines = 0, widest = 0;
    for (size_t at = 0; at < text.size();) {
      size_t end = text.find(u"\r\n", at);
      if (end == WideString::npos) end = text.size();
      widest = std::max(widest, end - at);
      ++lines;
      at = end + 2;
    }
    EXPECT_EQ(lines, c.Lines);
    EXPECT_EQ(widest, c.Widest);
    EXPECT_FALSE(d.ToHtml(12).empty());
    EXPECT_FALSE(d.ToRTF(21).empty());
    EXPECT_EQ(d.ErrorCount(), 0) << WideToUtf8(d.ErrorMessages());
  }
}

// A block comment's later lines keep their place when the formatted text is
// formatted again, in every dialect: they lose the column the comment stood
// at and get the column the layout gives it.
TEST_F(FormatLimits, BlockCommentsFormatTheSameTwice) {
  struct Case {
    uint8_t Vendor;
    const char16_t* Sql;
    const char16_t* Once;
  };
  const Case cases[] = {
      {DbVOracle, u"select * /*\ncom2 */\nfrom dual;", u"SELECT * /*\r\n         com2 */\r\nFROM   dual;\r\n"},
      {DbVMssql, u"select * /*\ncom2 */\nfrom t", u"SELECT * /*\r\n         com2 */\r\nFROM   t\r\n"},
      {DbVMssql, u"select a,   /* one\n     two */ b\nfrom t",
       u"SELECT a,/* one\r\n         two */\r\n       b\r\nFROM   t\r\n"},
      {DbVMysql, u"select * /*\ncom2 */\nfrom t;", u"SELECT * /*\r\n         com2 */\r\nFROM   t;\r\n"},
      {DbVDB2, u"select * /*\ncom2 */\nfrom t;", u"SELECT * /*\r\n         com2 */\r\nFROM   t;\r\n"},
      {DbVAccess, u"select * /*\ncom2 */\nfrom t", u"SELECT * /*\r\n         com2 */\r\nFROM   t\r\n"},
  };
  auto format = [](uint8_t Vendor, const WideString& Sql) {
    TCustomTessaro d(Vendor);
    d.SetSqlText(Sql);
    d.PrettyPrint();
    return d.FormattedSqlText().GetText();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    const WideString once = format(c.Vendor, c.Sql);
    EXPECT_EQ(once, c.Once);
    EXPECT_EQ(format(c.Vendor, once), once);
  }
}

}  // namespace formatlimitstest
