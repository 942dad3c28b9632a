// Runs of operator characters in and around block comments scan in time that
// grows with their length: eight times the run takes well under the 64 times the
// processor time that a walk over the rest of the run for each of its comment
// openers, stars or slashes would take.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "growthtestutil.h"
#include "platform/wstr.h"

namespace commentruntest {

struct RunShape {
  const char* Name;
  const char* Head;
  const char* Unit;  // repeated
  const char* Tail;
  uint8_t Vendors[4];
  int VendorCount;
};

const RunShape kShapes[] = {
    {"slash_star_run", "", "/*", "", {DbVOracle, DbVMysql, DbVDB2, DbVAccess}, 4},
    {"star_slash_run", "", "*/", "", {DbVOracle, DbVMysql, DbVDB2, DbVAccess}, 4},
    {"stars_in_a_comment", "/* ", "*", " */", {DbVOracle, DbVMysql, DbVDB2, DbVAccess}, 4},
    {"slashes_in_a_comment", "/* ", "/", " */", {DbVOracle, DbVMysql, DbVDB2, DbVAccess}, 4},
    {"dash_slash_in_a_comment", "/* ", "-/", " */", {DbVOracle, DbVMysql, DbVDB2, DbVAccess}, 4},
    {"dashes_in_a_comment", "/* ", "-", " */", {DbVOracle, DbVMysql, DbVDB2, DbVAccess}, 4},
    {"slash_star_plus_in_a_comment", "/* x ", "/*+", " */", {DbVOracle, DbVMysql, DbVDB2, DbVAccess}, 4},
};

WideString Script(const RunShape& Shape, int Units) {
  std::string sql = std::string("select 1 from t; ") + Shape.Head;
  for (int i = 0; i < Units; ++i) sql += Shape.Unit;
  sql += Shape.Tail;
  return Utf8ToWide(sql);
}

// The least processor seconds of Times scans of Text (each by a new driver);
// every scan gives back the text.
double ScanSeconds(uint8_t Vendor, const WideString& Text, int Times) {
  double least = 1e9;
  for (int i = 0; i < Times; ++i) {
    TCustomTessaro driver(Vendor);
    driver.SetSqlText(Text);
    const double start = growthtest::ThreadSeconds();
    EXPECT_EQ(driver.PrepareInput(), 0);
    driver.Tokenize();
    least = std::min(least, growthtest::ThreadSeconds() - start);
    WideString joined;
    TSourceTokenList* list = driver.SourceTokenList();
    for (int k = 0; k < list->GetCount(); ++k) {
      TSourceToken* t = list->GetSourceTokens(k);
      joined += t->RareLayout().RawText.empty() ? WideString(t->SourceCode) : t->RareLayout().RawText;
    }
    EXPECT_TRUE(joined == Text + u"\r\n") << "the tokens do not give back the text";
  }
  return least;
}

class CommentRunGrowth : public ::testing::TestWithParam<RunShape> {};

TEST_P(CommentRunGrowth, EightTimesTheRunTakesFarLessThanSixtyFourTimesTheTime) {
  const RunShape& shape = GetParam();
  const int units = 4000;
  for (int v = 0; v < shape.VendorCount; ++v) {
    const uint8_t vendor = shape.Vendors[v];
    SCOPED_TRACE("vendor " + std::to_string(vendor));
    const WideString small = Script(shape, units);
    const WideString large = Script(shape, units * 8);
    // A walk over the rest of the run for each step makes the ratio near 64.
    // The large run's time is the least of two, so that memory the process
    // touches for the first time counts on both sides.
    const double ratio = growthtest::LeastTimeRatio([&] { return ScanSeconds(vendor, small, 4); },
                                                    [&] { return ScanSeconds(vendor, large, 2); }, 24.0,
                                                    /*MinRounds=*/1);
    EXPECT_LT(ratio, 24.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CommentRunGrowth, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.Name); });

// What the runs scan to, token by token: nested openers, closers, "--" and the
// rest of a run inside a comment read as each dialect's comment rules read them
// (Oracle nests only a hint opener that ends its run, MS Access closes one level
// at a "*/" inside a run, the others close the comment there).
TEST(CommentRunTokens, EachDialectReadsTheRunAsItsRulesDo) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    const char16_t* Tokens;  // the token texts, each followed by "|"
  } cases[] = {
      {DbVOracle, u"/*/*/**/*/x", u"/*/*/|**|/*/x\r\n|"},
      {DbVMysql, u"/*/*/**/*/x", u"/*/*/**/|*/|x|\r\n|"},
      {DbVDB2, u"/*/*/**/*/x", u"/*/*/**/|*/|x|\r\n|"},
      {DbVAccess, u"/*/*/**/*/x", u"/*/*/**/*/x\r\n|"},
      {DbVOracle, u"a /* b */*/*/ c", u"a| |/* b */|*|/*/ c\r\n|"},
      {DbVMysql, u"a /* b */*/*/ c", u"a| |/* b */|*|/*/ c\r\n|"},
      {DbVOracle, u"/* **/x*/ y", u"/* **/|x|*/| |y|\r\n|"},
      {DbVAccess, u"/* **/x*/ y", u"/* **/|x|*/| |y|\r\n|"},
      {DbVDB2, u"/* -/-*/ z", u"/* -/-*/| |z|\r\n|"},
      {DbVMysql, u"/* --*/ w */", u"/* --*/| |w| |*/|\r\n|"},
      {DbVOracle, u"/*/*+*/x", u"/*/*+*/|x|\r\n|"},
      {DbVAccess, u"/*/*+*/x", u"/*/*+*/x\r\n|"},
      {DbVAccess, u"/* #-/#*/ q", u"/* #-/#*/| |q|\r\n|"},
      {DbVOracle, u"/* a /*+*/ b */ c", u"/* a /*+*/| |b| |*/| |c|\r\n|"},
      {DbVAccess, u"/* a /*+*/ b */ c", u"/* a /*+*/ b */| |c|\r\n|"},
      {DbVDB2, u"/* a /*+*/ b */ c", u"/* a /*+*/| |b| |*/| |c|\r\n|"},
      // Oracle closes a comment at the first "*/" of its run; the rest of the
      // run is scanned again, as operators and further comments.
      {DbVOracle, u"/*/*/*/*/*x", u"/*/*/|*|/*/*x\r\n|"},
      {DbVOracle, u"*/*/*/*/ x", u"*|/*/*/|*/| |x|\r\n|"},
      {DbVOracle, u"a/*/*/*/*--x", u"a|/*/*/|*|/*--x\r\n|"},
      {DbVOracle, u"/*/*/*/--*/+x", u"/*/*/|*/|--*/+x|\r\n|"},
  };
  for (const auto& c : cases) {
    TCustomTessaro driver(c.Vendor);
    driver.SetSqlText(c.Sql);
    ASSERT_EQ(driver.PrepareInput(), 0);
    driver.Tokenize();
    WideString tokens;
    TSourceTokenList* list = driver.SourceTokenList();
    for (int k = 0; k < list->GetCount(); ++k) tokens += WideString(list->GetSourceTokens(k)->SourceCode) + u"|";
    EXPECT_EQ(WideToUtf8(tokens), WideToUtf8(c.Tokens)) << "vendor " << int(c.Vendor) << ": " << WideToUtf8(c.Sql);
  }
}

// A "*/" that a longer run of operator characters holds closes every nested
// level (MS Access: one); a lone "*/" closes one. A comment that ended so keeps
// the token after it against it when printed, or its text would scan as a
// comment still open. A comment that ends alone keeps the usual blank.
TEST(CommentRunTokens, PrettyPrintKeepsTheRunThatClosedAComment) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    const char16_t* Formatted;
  } cases[] = {
      {DbVMysql, u"select 1 from t;\n/*/**//*", u"SELECT 1\r\nFROM   t;\r\n/*/**//*\r\n"},
      {DbVDB2, u"select 1 from t;\n/*/**//*", u"SELECT 1\r\nFROM   t;\r\n/*/**//*\r\n"},
      {DbVMysql, u"select 1 /*/*x*/+ 2 from t;", u"SELECT 1/*/*x*/+ 2\r\nFROM   t;\r\n"},
      {DbVDB2, u"select 1 /*/*x**/+ 2 from t;", u"SELECT 1/*/*x**/+ 2\r\nFROM   t;\r\n"},
      {DbVOracle, u"select 1 /*/*+ x*/+ 2 from dual;", u"SELECT 1/*/*+ x*/+ 2\r\nFROM   dual;\r\n"},
      {DbVMysql, u"select 1 from t;\n/*/**/-- x\nselect 2 from t;",
       u"SELECT 1\r\nFROM   t;\r\n\r\n/*/**/-- x\r\nSELECT 2\r\nFROM   t;\r\n"},
      {DbVMysql, u"select 1 /* a */+ 2 from t;", u"SELECT 1/* a */ + 2\r\nFROM   t;\r\n"},
      {DbVMysql, u"select 1 /*/* a */ */+ 2 from t;", u"SELECT 1/*/* a */ */ + 2\r\nFROM   t;\r\n"},
  };
  for (const auto& c : cases) {
    TCustomTessaro driver(c.Vendor);
    driver.SetSqlText(c.Sql);
    EXPECT_EQ(driver.PrettyPrint(), 0) << "vendor " << int(c.Vendor) << ": " << WideToUtf8(c.Sql) << ": "
                                       << WideToUtf8(driver.ErrorMessages());
    EXPECT_EQ(WideToUtf8(driver.FormattedSqlText().GetText()), WideToUtf8(c.Formatted))
        << "vendor " << int(c.Vendor);
  }
}

// A line break that a blank in its place would make scan otherwise stays a line
// break when printed: MS Access reads "#", date characters, a blank and a name
// ending in "#" as one date. MySQL's "#" starts a line comment whatever follows
// it, which ends its line. Where a blank changes nothing, the statement's
// layout stands.
TEST(CommentRunTokens, PrettyPrintKeepsALineBreakABlankWouldChange) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    const char16_t* Formatted;
  } cases[] = {
      {DbVMysql, u"select 1 = #\n 2 from t;", u"SELECT 1 = #\r\n       2\r\nFROM   t;\r\n"},
      {DbVMysql, u"select 1 = #\n/* c */ 2 from t;", u"SELECT 1 = #\r\n       /* c */ 2\r\nFROM   t;\r\n"},
      {DbVMysql, u"select 1 =\n 2 from t;", u"SELECT 1 = 2\r\nFROM   t;\r\n"},
      {DbVAccess, u"select #\nxxxx#", u"SELECT #\r\nxxxx#\r\n"},
      {DbVAccess, u"select a from t where b = #\nxxxx#;", u"SELECT a\r\nFROM   t\r\nWHERE  b = #\r\nxxxx#;\r\n"},
      {DbVAccess, u"select #abc\nxxxx# from t", u"SELECT #abc\r\nxxxx#\r\nFROM   t\r\n"},
      {DbVAccess, u"select #\n(1) from t", u"SELECT # ( 1 )\r\nFROM   t\r\n"},
      {DbVAccess, u"select a\n, #1/1/2000# from t", u"SELECT a,\r\n       #1/1/2000#\r\nFROM   t\r\n"},
  };
  for (const auto& c : cases) {
    TCustomTessaro driver(c.Vendor);
    driver.SetSqlText(c.Sql);
    EXPECT_EQ(driver.PrettyPrint(), 0) << "vendor " << int(c.Vendor) << ": " << WideToUtf8(c.Sql) << ": "
                                       << WideToUtf8(driver.ErrorMessages());
    EXPECT_EQ(WideToUtf8(driver.FormattedSqlText().GetText()), WideToUtf8(c.Formatted))
        << "vendor " << int(c.Vendor);
  }
}

}  // namespace commentruntest
