// The driver with the MySQL scanner: its delimiter, and a lexing pass that keeps
// the tokens as the scanner made them (no vendor rules).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lzlexlib.h"
#include "core/tessaro.h"

namespace drivermysqltest {

TEST(DriverMysql, DelimiterAndNoVendorRules) {
  TCustomTessaro d(2);
  EXPECT_EQ(d.GetDelimiterChar(), u'$');
  EXPECT_EQ(d.GetLexer()->DelimiterChar, u'$');
  EXPECT_FALSE(d.IsProcessSqlplusCmd);
  EXPECT_FALSE(d.IsProcessSubstitutionVar);

  // Lines that the SQL Server, Oracle and DB2 passes would re-code.
  const WideString text =
      u"select 1 go\r\nbegin;\r\nselect * from a inner b for all x;\r\n"
      u"set x = 1;\r\n/\r\necho hi\r\nselect 2 -- ScriptOptions\r\n"
      u"create table t (a int, constraint c primary key (a))";
  d.SetSqlText(text);
  int32_t result = d.GetRawSqlStatements();
  EXPECT_EQ(result, 0) << WideToUtf8(d.ErrorMessages());
  TSourceTokenList* list = d.SourceTokenList();
  ASSERT_GT(list->GetCount(), 0);

  // The same text scanned without the lexing pass: same codes and types, token by
  // token, apart from the merged line breaks and the blanks emptied before them.
  TSourceTokenList raw(true);
  d.ParseStrToTokenList(nullptr, text, 0, &raw);
  int r = 0;
  for (int i = 0; i < list->GetCount(); ++i, ++r) {
    TSourceToken* t = list->GetSourceTokens(i);
    ASSERT_LT(r, raw.GetCount());
    TSourceToken* u = raw.GetSourceTokens(r);
    SCOPED_TRACE("token " + std::to_string(i) + " [" + WideToUtf8(u->SourceCode) + "]");
    EXPECT_EQ(t->TokenCode, u->TokenCode);
    EXPECT_EQ(t->TokenType, u->TokenType);
    EXPECT_FALSE(t->SqlPlusLine);
    EXPECT_EQ(t->SourceCode.empty() ? t->RawText : t->SourceCode, u->SourceCode);
  }
  EXPECT_EQ(r, raw.GetCount());
}

}  // namespace drivermysqltest
