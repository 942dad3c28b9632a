// A string or quoted name still open at the end of the input takes the rest of
// the script into one token: every dialect keeps that text in its token list and
// records an error for it, and a name left open keeps its case when printed.
#include <gtest/gtest.h>

#include <string>

#include "core/sourcetoken.h"
#include "core/syntaxerror.h"
#include "core/tessaro.h"
#include "platform/wstr.h"

namespace openliteraltest {

struct OpenCase {
  const char* Name;
  uint8_t Vendor;
  const char16_t* Sql;
  // The open literal: its text up to the end of the script as written.
  const char16_t* Literal;
  // The record: the first line of the literal (at most 32 units), where it
  // starts, and the character expected to close it.
  const char16_t* Head;
  int32_t Line, Column;
  const char16_t* Closer;
};

const OpenCase kOpenCases[] = {
    {"mssql_string", DbVMssql, u"select 1;\r\nselect 'abc from t;\r\nselect 2;", u"'abc from t;\r\nselect 2;",
     u"'abc from t;", 2, 8, u"'"},
    {"mssql_n_string", DbVMssql, u"select N'abc", u"N'abc", u"N'abc", 1, 8, u"'"},
    {"mssql_bracket", DbVMssql, u"DECLARE @x [int", u"[int", u"[int", 1, 12, u"]"},
    {"mssql_double_quote", DbVMssql, u"select \"a b\r\nfrom t", u"\"a b\r\nfrom t", u"\"a b", 1, 8, u"\""},
    {"mssql_brace", DbVMssql, u"select {fn x", u"{fn x", u"{fn x", 1, 8, u"}"},
    {"oracle_string", DbVOracle, u"select 'abc from dual;\r\nselect 2 from dual;",
     u"'abc from dual;\r\nselect 2 from dual;", u"'abc from dual;", 1, 8, u"'"},
    {"oracle_double_quote", DbVOracle, u"select \"abc from dual;", u"\"abc from dual;", u"\"abc from dual;", 1,
     8, u"\""},
    {"mysql_string", DbVMysql, u"select 'a\\'b from t;", u"'a\\'b from t;", u"'a\\'b from t;", 1, 8, u"'"},
    {"mysql_backquote", DbVMysql, u"select `abc from t;", u"`abc from t;", u"`abc from t;", 1, 8, u"`"},
    {"mysql_bracket", DbVMysql, u"select [abc from t;", u"[abc from t;", u"[abc from t;", 1, 8, u"]"},
    {"mysql_double_quote", DbVMysql, u"select \"abc", u"\"abc", u"\"abc", 1, 8, u"\""},
    {"db2_string", DbVDB2, u"select 'abc from t;", u"'abc from t;", u"'abc from t;", 1, 8, u"'"},
    {"db2_hex_string", DbVDB2, u"select X'0a", u"X'0a", u"X'0a", 1, 8, u"'"},
    {"db2_double_quote", DbVDB2, u"select \"abc", u"\"abc", u"\"abc", 1, 8, u"\""},
    {"access_string", DbVAccess, u"select 'abc from t;\r\nselect 2;", u"'abc from t;\r\nselect 2;",
     u"'abc from t;", 1, 8, u"'"},
    {"access_bracket", DbVAccess, u"select [Order Details from t;", u"[Order Details from t;",
     u"[Order Details from t;", 1, 8, u"]"},
    {"access_double_quote", DbVAccess, u"select \"abc", u"\"abc", u"\"abc", 1, 8, u"\""},
    // A long first line is cut for the record.
    {"long_line", DbVMssql, u"select 'abcdefghijklmnopqrstuvwxyz0123456789",
     u"'abcdefghijklmnopqrstuvwxyz0123456789", u"'abcdefghijklmnopqrstuvwxyz01234", 1, 8, u"'"},
};

// The driver's token texts joined (raw texts where the pass emptied a token).
WideString JoinedTokens(TCustomTessaro& D) {
  WideString all;
  TSourceTokenList* list = D.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    all += t->RareLayout().RawText.empty() ? WideString(t->SourceCode) : t->RareLayout().RawText;
  }
  return all;
}

// The scanning record of the run (kind 3), or nil.
const TSyntaxError* ScanRecord(const TCustomTessaro& D) {
  for (int32_t i = 1; i <= D.ErrorCount(); ++i)
    if (D.SyntaxErrors(i).ErrorType == 3) return &D.SyntaxErrors(i);
  return nullptr;
}

class OpenLiteral : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenLiteral, IsKeptAndRecorded) {
  const OpenCase& c = GetParam();
  TCustomTessaro d(c.Vendor);
  d.SetSqlText(c.Sql);
  EXPECT_GT(d.Parse(), 0);
  // Nothing is lost: the tokens give back the script, the last one is the
  // literal with the rest of it.
  const WideString input = WideString(c.Sql) + u"\r\n";
  EXPECT_EQ(WideToUtf8(JoinedTokens(d)), WideToUtf8(input));
  TSourceTokenList* list = d.SourceTokenList();
  ASSERT_GT(list->GetCount(), 0);
  EXPECT_EQ(WideToUtf8(WideString(list->GetSourceTokens(list->GetCount() - 1)->SourceCode)),
            WideToUtf8(WideString(c.Literal) + u"\r\n"));
  const TSyntaxError* r = ScanRecord(d);
  ASSERT_NE(r, nullptr) << WideToUtf8(d.ErrorMessages());
  EXPECT_EQ(WideToUtf8(r->Token), WideToUtf8(c.Head));
  EXPECT_EQ(r->XPosition, c.Line);
  EXPECT_EQ(r->YPosition, c.Column);
  EXPECT_EQ(WideToUtf8(r->Hint), WideToUtf8(c.Closer));
  EXPECT_NE(d.ErrorMessages().find(WideString(c.Head) + u"(" + Utf8ToWide(std::to_string(c.Line)) + u"," +
                                   Utf8ToWide(std::to_string(c.Column)) + u") expected token:" + c.Closer),
            WideString::npos)
      << WideToUtf8(d.ErrorMessages());
  // Printed, the literal stays as written: no bracket doubled, no case changed.
  TCustomTessaro p(c.Vendor);
  p.SetSqlText(c.Sql);
  p.PrettyPrint();
  const WideString printed = p.FormattedSqlText().GetText();
  EXPECT_NE(printed.find(c.Literal), WideString::npos) << WideToUtf8(printed);
}

INSTANTIATE_TEST_SUITE_P(Dialects, OpenLiteral, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Closed literals, in each dialect, record nothing; nor does a run after a run
// that ended in an open one.
TEST(OpenLiteral, ClosedLiteralsAndTheNextRunRecordNothing) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
  } cases[] = {
      {DbVMssql, u"select 'a''b', [c]]d], \"e\" from t"},
      {DbVOracle, u"select 'a''b', \"e\" from dual"},
      {DbVMysql, u"select 'a\\'b', `c`, \"e\" from t"},
      {DbVDB2, u"select 'a''b', \"e\" from t"},
      {DbVAccess, u"select 'a''b', [c d] from t"},
  };
  for (const auto& c : cases) {
    TCustomTessaro d(c.Vendor);
    d.SetSqlText(WideString(c.Sql) + u" where x = 'open");
    d.Parse();
    EXPECT_NE(ScanRecord(d), nullptr) << WideToUtf8(c.Sql);
    d.SetSqlText(c.Sql);
    d.Parse();
    EXPECT_EQ(ScanRecord(d), nullptr) << WideToUtf8(c.Sql) << ": " << WideToUtf8(d.ErrorMessages());
  }
}

}  // namespace openliteraltest
