// The SQL Server built-in names and the renderer's questions the dialects answer.
#include <gtest/gtest.h>

#include "core/lzdialect.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "dialects/mssql/mssqlnames.h"
#include "platform/textcompare.h"

TEST(MssqlNames, EveryBuiltinNameIsFound) {
  const std::vector<WideStringView>& names = MssqlBuiltinNames();
  // The count pins the table, so adding or dropping a name must change this number too.
  ASSERT_EQ(names.size(), 181u);
  // A strict less-than between neighbours shows the list is sorted under the invariant comparison
  // and holds no duplicates.
  for (size_t i = 1; i < names.size(); ++i) {
    EXPECT_LT(CompareTextInvariant(names[i - 1], names[i]), 0)
        << WideToUtf8(names[i - 1]) << " / " << WideToUtf8(names[i]);
  }
  for (WideStringView name : names) {
    EXPECT_TRUE(IsMssqlBuiltinName(name)) << WideToUtf8(name);
    // The lower-cased form must be found too, so lookup does not depend on letter case.
    EXPECT_TRUE(IsMssqlBuiltinName(WideLowerCaseText(name))) << WideToUtf8(name);
  }
}

TEST(MssqlNames, IsMssqlBuiltinName) {
  struct Case {
    const char16_t* text;
    bool expected;
  };
  // The false cases reject near matches: a known name with extra characters, the empty text, a
  // bare "@@" and an unknown word.
  const Case cases[] = {
      {u"getdate", true},         {u"GetDate", true},     {u"isnull", true},
      {u"file_id", true},         {u"col_name", true},    {u"@@pack_received", true},
      {u"@@PACKET_ERRORS", true}, {u"FILEGROUP_ID", true}, {u"FILEGROUPPROPERTY", true},
      {u"fn_helpcollations", true}, {u"LOG10", true},      {u"GETDATE2", false},
      {u"", false},               {u"@@", false},         {u"zzz", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsMssqlBuiltinName(c.text), c.expected) << WideToUtf8(c.text);
  }
  // The second argument selects the vendor: of the three values tried, only 0 finds GETDATE.
  EXPECT_TRUE(IsBuiltinFunctionName(u"GETDATE", 0));
  EXPECT_FALSE(IsBuiltinFunctionName(u"GETDATE", 1));
  EXPECT_FALSE(IsBuiltinFunctionName(u"GETDATE", 10));
}

TEST(MssqlNames, OnlySqlServerAnswersForBuiltinsAndSystemVariables) {
  struct Case {
    uint8_t Vendor;
    const char16_t* Text;
    bool Builtin;
    bool SystemVariable;
  };
  // A name may be a system variable without being a built-in, like @@MYVAR. A lone "@@" or a
  // single "@" is neither. Only the SQL Server rows answer yes.
  const Case cases[] = {
      {DbVMssql, u"GETDATE", true, false},    {DbVMssql, u"@@ROWCOUNT", true, true},
      {DbVMssql, u"@@MYVAR", false, true},    {DbVMssql, u"@@", false, false},
      {DbVMssql, u"@x", false, false},        {DbVOracle, u"GETDATE", false, false},
      {DbVOracle, u"@@ROWCOUNT", false, false}, {DbVAccess, u"GETDATE", false, false},
      {DbVAccess, u"@@ROWCOUNT", false, false}, {DbVGeneric, u"GETDATE", false, false},
  };
  for (const Case& c : cases) {
    // The dialect object from AnswersOf and the free function taking a vendor are both checked, so
    // their answers must agree for every case.
    const TLzDialect& dialect = TLzDialect::AnswersOf(c.Vendor);
    EXPECT_EQ(dialect.IsBuiltinFunctionName(c.Text), c.Builtin) << int(c.Vendor) << " " << WideToUtf8(c.Text);
    EXPECT_EQ(IsBuiltinFunctionName(c.Text, c.Vendor), c.Builtin) << int(c.Vendor) << " " << WideToUtf8(c.Text);
    EXPECT_EQ(dialect.IsSystemVariableName(c.Text), c.SystemVariable) << int(c.Vendor) << " " << WideToUtf8(c.Text);
  }
}
