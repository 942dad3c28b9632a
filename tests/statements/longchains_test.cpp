// Statements with long lists parse, write their XML and pretty-print to a
// result or to a recorded error, and no recursion follows the list's length:
// each shape runs on a stack of its own at a length past every depth bound
// of the walks and again at twice that length, and the second run goes no
// deeper into the stack than the first (a recursion per item would take
// thousands of frames more, and at 100,000 items exhaust the stack).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "core/lzdialect.h"
#include "core/tessaro.h"
#include "stacktestutil.h"

namespace longchainstest {

// The items of most shapes: past the parser's stack bound (ELSE IF) and the
// expression walks' bounds.
constexpr int kItems = 1500;
// A chain of set operations visits its levels to the visitor's depth bound
// (2000 levels): past it, its depth is the bound's. Its layout goes down the
// levels in a loop, and lays out every level (the head is laid out).
constexpr int kSetOperationItems = 2500;
// The text form of a concatenation stops at its nesting bound further on.
constexpr int kConcatItems = 3000;
// The most the run at twice the items may go deeper: the same frames meet a
// page boundary differently. A frame per item would add thousands of frames.
constexpr size_t kDepthSlack = 8192;

std::string Join(int N, const std::string& Head, const std::function<std::string(int)>& Item,
                 const std::string& Sep, const std::string& Tail) {
  std::string s = Head;
  for (int i = 0; i < N; ++i) {
    if (i > 0) s += Sep;
    s += Item(i);
  }
  return s + Tail;
}
std::string Num(int I) { return std::to_string(I % 10); }

struct TShape {
  const char* Name;
  uint8_t Vendor;
  int Items;
  std::function<std::string(int)> Script;
  // The error count after the parse and the hint of its first error.
  int ParseErrors;
  const char16_t* ParseHint;
  // The error count after the script's XML was written (a statement whose
  // XML cannot be written records a fault).
  int XmlErrors;
  // The error count after pretty-printing, the hint of its first error and
  // the start of the formatted text.
  int PrettyErrors;
  const char16_t* PrettyHint;
  const char16_t* Head;
};

// Each shape, and how its length is met: set operations, joins and the
// release of a chain of queries are walked in loops; expressions print,
// analyse and lay out their chains in loops, and their text forms stop at a
// nesting bound with a recorded fault; ELSE IF nests in the grammar, whose
// stack records its overflow.
const TShape Shapes[] = {
    {"union_all", DbVMssql, kSetOperationItems, [](int n) { return Join(n, "", [](int i) { return "select " + Num(i) + " as a from t"; }, "\nunion all\n", ""); },
     0, u"", 0, 0, u"", u"SELECT 0 AS a\r\nFROM   t\r\nUNION ALL\r\nSELECT 1 AS a\r\nFROM   t\r\n"},
    {"plus", DbVMssql, kItems, [](int n) { return Join(n, "select ", [](int i) { return "a" + Num(i); }, " + ", " from t"); },
     0, u"", 0, 0, u"", u"SELECT a0 + a1 + a2"},
    {"and_chain", DbVMssql, kItems, [](int n) { return Join(n, "select a from t where ", [](int i) { return "a = " + Num(i); }, " and ", ""); },
     0, u"", 0, 0, u"", u"SELECT a"},
    {"or_chain", DbVMssql, kItems, [](int n) { return Join(n, "select a from t where ", [](int i) { return "a = " + Num(i); }, " or ", ""); },
     0, u"", 0, 0, u"", u"SELECT a"},
    {"case_whens", DbVMssql, kItems, [](int n) { return Join(n, "select case", [](int i) { return " when a = " + Num(i) + " then " + Num(i); }, "", " end from t"); },
     0, u"", 0, 0, u"", u"SELECT CASE"},
    {"else_if", DbVMssql, kItems, [](int n) { return Join(n, "", [](int i) { return "if a = " + Num(i) + " select " + Num(i); }, "\nelse ", ""); },
     2, u"yyparse stack overflow", 2, 2, u"yyparse stack overflow", u"IF a = 0 SELECT 0"},
    {"joins", DbVMssql, kItems, [](int n) { return Join(n, "select * from t0", [](int i) { return " join t" + Num(i) + " on t" + Num(i) + ".a = t0.a"; }, "", ""); },
     0, u"", 0, 0, u"", u"SELECT *"},
    {"in_list", DbVMssql, kItems, [](int n) { return Join(n, "select a from t where a in (", [](int i) { return Num(i); }, ", ", ")"); },
     0, u"", 0, 0, u"", u"SELECT a"},
    {"values_rows", DbVMssql, kItems, [](int n) { return Join(n, "insert into t values ", [](int i) { return "(" + Num(i) + ")"; }, ", ", ""); },
     0, u"", 0, 0, u"", u"INSERT INTO t"},
    {"block_statements", DbVMssql, kItems, [](int n) { return Join(n, "begin\n", [](int i) { return "set @a = " + Num(i); }, "\n", "\nend"); },
     0, u"", 0, 0, u"", u"BEGIN"},
    {"print_concat", DbVMssql, kConcatItems, [](int n) { return Join(n, "print ", [](int i) { return "'" + Num(i) + "'"; }, " + ", ""); },
     0, u"", 1, 0, u"", u"PRINT"},
    {"oracle_union_all", DbVOracle, kSetOperationItems, [](int n) { return Join(n, "", [](int i) { return "select " + Num(i) + " as a from t"; }, "\nunion all\n", ";"); },
     0, u"", 0, 0, u"", u"SELECT 0 AS a\r\nFROM   t\r\nUNION ALL\r\nSELECT 1 AS a\r\nFROM   t\r\n"},
    {"oracle_concat", DbVOracle, kItems, [](int n) { return Join(n, "select ", [](int i) { return "a" + Num(i); }, " || ", " from dual;"); },
     0, u"", 0, 0, u"", u"SELECT a0"},
    {"oracle_or_chain", DbVOracle, kItems, [](int n) { return Join(n, "select a from t where ", [](int i) { return "a = " + Num(i); }, " or ", ";"); },
     0, u"", 0, 0, u"", u"SELECT a"},
    {"oracle_case_whens", DbVOracle, kItems, [](int n) { return Join(n, "select case", [](int i) { return " when a = " + Num(i) + " then " + Num(i); }, "", " end from t;"); },
     0, u"", 0, 0, u"", u"SELECT CASE"},
    {"oracle_joins", DbVOracle, kItems, [](int n) { return Join(n, "select * from t0", [](int i) { return " join t" + Num(i) + " on t" + Num(i) + ".a = t0.a"; }, "", ";"); },
     0, u"", 0, 0, u"", u"SELECT *"},
};

class LongChains : public ::testing::TestWithParam<TShape> {};

// One run of the shape at Items items: the parse and its XML, then the
// pretty-print, each checked against the shape's results.
void RunShape(const TShape& Shape, int Items) {
  SCOPED_TRACE(Items);
  const WideString sql = Utf8ToWide(Shape.Script(Items));
  auto firstHint = [](TCustomTessaro& D) { return D.ErrorCount() > 0 ? D.SyntaxErrors(1).Hint : WideString(); };
  {
    // The XML parses the script first, so one run shows both: the parse's
    // errors are the first records, a fault of writing the XML comes after
    // them ("formatting failed: ...").
    TCustomTessaro d(Shape.Vendor);
    d.SetSqlText(sql);
    const WideString xml = d.GetXmlText();
    EXPECT_TRUE(xml.ends_with(u"</sqlscript>")) << WideToUtf8(xml.substr(xml.size() > 80 ? xml.size() - 80 : 0));
    EXPECT_EQ(d.ErrorCount(), Shape.XmlErrors) << WideToUtf8(d.ErrorMessages()).substr(0, 300);
    int parseErrors = 0;
    while (parseErrors < d.ErrorCount() && !d.SyntaxErrors(parseErrors + 1).Hint.starts_with(u"formatting failed"))
      ++parseErrors;
    EXPECT_EQ(parseErrors, Shape.ParseErrors) << WideToUtf8(d.ErrorMessages()).substr(0, 300);
    EXPECT_EQ(parseErrors > 0 ? firstHint(d) : WideString(), Shape.ParseHint);
  }
  TCustomTessaro d(Shape.Vendor);
  d.SetSqlText(sql);
  d.PrettyPrint();
  EXPECT_EQ(d.ErrorCount(), Shape.PrettyErrors) << WideToUtf8(d.ErrorMessages()).substr(0, 300);
  EXPECT_EQ(firstHint(d), Shape.PrettyHint);
  EXPECT_TRUE(d.FormattedSqlText().GetText().starts_with(Shape.Head))
      << WideToUtf8(d.FormattedSqlText().GetText().substr(0, 80));
}

// The two lengths run at once, each on a thread of its own: drivers on
// separate threads share nothing a run changes.
TEST_P(LongChains, GiveAResultOrARecordedError) {
  const TShape& shape = GetParam();
  size_t twice = 0;
  std::thread longer([&] { twice = stacktest::StackBytesUsed([&] { RunShape(shape, shape.Items * 2); }); });
  const size_t once = stacktest::StackBytesUsed([&] { RunShape(shape, shape.Items); });
  longer.join();
  EXPECT_LE(twice, once + kDepthSlack) << "stack bytes at " << shape.Items << " items: " << once << ", at "
                                       << shape.Items * 2 << ": " << twice;
}

INSTANTIATE_TEST_SUITE_P(Shapes, LongChains, ::testing::ValuesIn(Shapes),
                         [](const ::testing::TestParamInfo<TShape>& Info) { return std::string(Info.param.Name); });

}  // namespace longchainstest
