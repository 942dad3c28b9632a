// The parse run: statements parse their tokens, failures always leave errors,
// and the errors reach the driver's table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "stmttestutil.h"

using namespace stmttest;

namespace {

// Each test gets a fresh driver and a select node. The split must come before ParseStatements,
// because only then do the statements exist to receive stub parsers. Each stub's Run chooses the
// result code, the reports and the root.
class ParseRunTest : public ::testing::Test {
 protected:
  // Splits Text and gives every statement a stub parser running Run.
  void SplitWithStubs(const WideString& Text, std::function<int32_t(TStubParser&)> Run) {
    Driver.SetSqlText(Text);
    // A nonzero result from the split fails the test and returns from this helper before any stub
    // is attached.
    ASSERT_EQ(Driver.GetRawSqlStatements(), 0);
    // Every statement shares the same Run, so a counter captured by reference keeps counting
    // across statements, which the hundred-record test relies on.
    for (int i = 0; i < Driver.SqlStatements()->Count(); ++i)
      UseStubParser(Driver.SqlStatements()->GetStatements(i))->Run = Run;
  }

  TTestDriver Driver{0};
  // The statements are selects: their analysis takes a select node.
  TLz_SelectStmt Tree;
};

TEST_F(ParseRunTest, SuccessfulParsesRecordNothing) {
  SplitWithStubs(u"select 1; select 2", [this](TStubParser& P) {
    P.RootNode = &Tree;
    return 0;
  });
  Driver.ParseStatements();
  EXPECT_EQ(Driver.ErrorCount(), 0);
  for (int i = 0; i < 2; ++i) {
    TCustomSqlStatement* s = Driver.SqlStatements()->GetStatements(i);
    EXPECT_EQ(s->Root, &Tree);
    EXPECT_TRUE(s->IsParsed);
  }
}

TEST_F(ParseRunTest, ReportedErrorsReachTheDriver) {
  SplitWithStubs(u"select 1\r\nfrom; select 2", [](TStubParser& P) {
    // Report takes the hint, then the token text, then the line and column, as the message below
    // shows: FROM(2,5) expected token:x.
    P.Report(1, u"x", u"FROM", 2, 5);
    return 1;
  });
  Driver.ParseStatements();
  // Both statements run the same stub, so the driver holds two records joined by CRLF, while each
  // statement's own message text holds only its one.
  ASSERT_EQ(Driver.ErrorCount(), 2);
  EXPECT_EQ(Driver.ErrorMessages(), u"FROM(2,5) expected token:x\r\nFROM(2,5) expected token:x");
  TCustomSqlStatement* s = Driver.SqlStatements()->GetStatements(0);
  EXPECT_FALSE(s->IsParsed);
  EXPECT_EQ(s->GetErrorMessages(), u"FROM(2,5) expected token:x");
}

// A parse that fails without reporting anything (a stack overflow, an abort)
// still leaves one error; a parse without a result tree too.
TEST_F(ParseRunTest, NoFailureLooksLikeSuccess) {
  struct Case {
    std::function<int32_t(TStubParser&)> Run;
    const char16_t* Hint;
  };
  // Each case fails in a different way, and all must become the same fatal record with positions
  // -1; only the hint tells them apart.
  const Case cases[] = {
      {[](TStubParser&) { return 1; }, u"the parse failed with result 1"},
      {[](TStubParser& P) {
         P.SetErrorText(u"yyparse stack overflow");
         return 2;
       },
       u"yyparse stack overflow"},
      {[](TStubParser&) { return 0; }, u"No sql found in mssql parser"},
      {[](TStubParser&) -> int32_t { throw ETessaroError(u"boom"); }, u"boom"},
  };
  for (const Case& c : cases) {
    // Splitting again for each case replaces the statements, and the count of exactly one shows
    // that no record carries over from the case before.
    SplitWithStubs(u"select 1", c.Run);
    Driver.ParseStatements();
    ASSERT_EQ(Driver.ErrorCount(), 1) << WideToUtf8(c.Hint);
    const TSyntaxError& e = Driver.SyntaxErrors(1);
    EXPECT_EQ(e.Token, u"fatal error 100090");
    EXPECT_EQ(e.Hint, c.Hint);
    EXPECT_EQ(e.ErrorType, 1);
    EXPECT_EQ(e.XPosition, -1);
    EXPECT_EQ(e.YPosition, -1);
    EXPECT_EQ(Driver.SqlStatements()->GetStatements(0)->Root, nullptr);
  }
}

TEST_F(ParseRunTest, TheDriverTableKeepsAHundredRecords) {
  int n = 0;
  // Three statements report 50 records each, tokens e0 to e149; n is captured by reference so the
  // numbering runs on across statements.
  SplitWithStubs(u"select 1; select 2; select 3", [&n](TStubParser& P) {
    for (int i = 0; i < 50; ++i, ++n) P.Report(1, u"h", u"e" + Utf8ToWide(std::to_string(n)), 1, 1);
    return 1;
  });
  Driver.ParseStatements();
  // The table is capped at 100: slot 99 still holds e98 and slot 100 holds the newest, e149, so
  // the records in between are dropped.
  EXPECT_EQ(Driver.ErrorCount(), 100);
  EXPECT_EQ(Driver.SyntaxErrors(99).Token, u"e98");
  EXPECT_EQ(Driver.SyntaxErrors(100).Token, u"e149");
}

TEST_F(ParseRunTest, StatementsRunWithTheDriversRetryHandler) {
  Driver.SetSqlText(u"select 1");
  Driver.GetRawSqlStatements();
  TCustomSqlStatement* s = Driver.SqlStatements()->GetStatements(0);
  // Splitting alone gives the statement the driver's token error handler; it must be nonempty
  // before it is called below.
  ASSERT_TRUE(static_cast<bool>(s->OnParserTokenError()));
  struct Case {
    int32_t Code;
    uint8_t Action;
    int32_t NewCode;
  };
  // Only code 301 is rewritten: it becomes 264, typed as an identifier, with action 1 and a
  // rollback of 1. The other codes come back with action 0 and unchanged.
  for (const Case& c : {Case{301, 1, 264}, Case{526, 0, 526}, Case{264, 0, 264}, Case{40, 0, 40}}) {
    TSourceToken token;
    token.TokenCode = c.Code;
    token.TokenType = ttKeyword;
    TSourceToken* t = &token;
    // Action starts at 9 so the expectation proves the handler writes it in every case; reserved
    // starts true and must stay true.
    uint8_t action = 9;
    int32_t rollback = 0;
    bool reserved = true;
    s->OnParserTokenError()(nullptr, t, 0, u"x", action, rollback, reserved);
    EXPECT_EQ(action, c.Action) << c.Code;
    EXPECT_EQ(token.TokenCode, c.NewCode) << c.Code;
    if (c.Action == 1) {
      EXPECT_EQ(token.TokenType, ttIdentifier);
      EXPECT_EQ(rollback, 1);
    }
    EXPECT_TRUE(reserved);
  }
}

// Parse through the driver: whatever the grammar makes of it, every failing
// statement leaves at least one error in the table.
TEST_F(ParseRunTest, ParseEndToEnd) {
  Driver.SetSqlText(u"select 1 from t; select from; exec p");
  // Parse returns the driver's error count, whatever the grammar makes of the second and third
  // statements.
  const int32_t result = Driver.Parse();
  EXPECT_EQ(result, Driver.ErrorCount());
  int failing = 0;
  for (int i = 0; i < Driver.SqlStatements()->Count(); ++i) {
    TCustomSqlStatement* s = Driver.SqlStatements()->GetStatements(i);
    // A statement counts as failing only when it has no root and is not marked parsed. Each such
    // statement must hold its own errors, and the driver's total must cover them all.
    if (s->Root == nullptr && !s->IsParsed) {
      ++failing;
      EXPECT_GT(s->ErrorCount, 0);
    }
  }
  EXPECT_GE(Driver.ErrorCount(), failing);
}

}  // namespace
