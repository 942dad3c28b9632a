// The shared parse engine, driven by the test grammar tests/core/yacctest.y.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/lzdialect.h"
#include "core/parserfactory.h"
#include "platform/wstr.h"
#include "tests/core/yacctestparser.h"

namespace yacctest {

struct TRun {
  std::unique_ptr<TSourceTokenList> Tokens;
  std::unique_ptr<TLzParserYaccTest> Parser;
  int32_t Result = 0;
};

std::unique_ptr<TLzParserYaccTest> MakeParser(TLzRecoveryStyle Style, bool Retry) {
  auto parser = std::make_unique<TLzParserYaccTest>(Style);
  parser->CollectErrors();
  if (Retry) parser->SetOnParserTokenError(RetryKeywordAsIdentifier);
  return parser;
}

TRun Parse(const WideString& Text, TLzRecoveryStyle Style = rsErrorToken, bool Retry = true) {
  TRun run;
  run.Tokens = LexYaccTest(Text);
  run.Parser = MakeParser(Style, Retry);
  run.Parser->TokenList = run.Tokens.get();
  run.Result = run.Parser->yyparse();
  return run;
}

std::string Narrow(const WideString& s) { return WideToUtf8(s); }

WideString Nested(int Depth) {
  return u"SELECT " + WideString(static_cast<size_t>(Depth), u'(') + u"a" +
         WideString(static_cast<size_t>(Depth), u')');
}

// ---- Accepted input: reductions, precedence, values ----

struct TAcceptCase {
  const char16_t* Input;
  const char16_t* Root;
  bool NeedsRetry = false;  // relies on the recovery event (not offered by rsResync)
};

const TAcceptCase kAcceptCases[] = {
    {u"SELECT a", u"select a"},
    {u"SELECT 1 + 2 * 3 - -4", u"select ((1+(2*3))-(-4))"},
    {u"SELECT 8 / 4 / 2", u"select ((8/4)/2)"},
    {u"SELECT NOT a AND b OR c", u"select (((NOT a) AND b) OR c)"},
    {u"SELECT (a + b) * c", u"select ((a+b)*c)"},
    {u"SELECT a, b FROM t WHERE a AND b; SELECT c;", u"select a, b from t where (a AND b) ; select c ;"},
    {u"SELECT a SELECT b", u"select a select b"},
    {u"BEGIN SELECT a END", u"begin select a end"},
    {u"BEGIN SELECT a; END", u"begin select a ; end"},
    {u"BEGIN TRAN", u"begin tran"},
    {u"SELECT CASE a END", u"select case a end"},
    {u"-- a comment\nSELECT\n  a -- another\n", u"select a"},
    // A keyword the grammar cannot take is read again as an identifier.
    {u"SELECT ORDER", u"select ORDER", true},
    {u"SELECT a FROM ORDER", u"select a from ORDER", true},
    // A bind variable reaches the grammar as an identifier.
    {u"SELECT :v", u"select :v"},
    // Command lines are passed over like layout.
    {u"CMDLINE SELECT a", u"select a"},
};

TEST(ParseEngine, AcceptsAndBuildsValuesInReductionOrder) {
  for (const TAcceptCase& c : kAcceptCases) {
    SCOPED_TRACE(Narrow(c.Input));
    TRun run = Parse(c.Input);
    EXPECT_EQ(run.Result, 0);
    EXPECT_EQ(Narrow(run.Parser->RootText), Narrow(c.Root));
    EXPECT_TRUE(run.Parser->Errors.empty());
  }
}

TEST(ParseEngine, SameLanguageUnderEveryRecoveryStyle) {
  for (TLzRecoveryStyle style : {rsReportAndStop, rsResync}) {
    for (const TAcceptCase& c : kAcceptCases) {
      if (style == rsResync && (c.NeedsRetry || WideString(c.Input).find(u"CMDLINE") == 0)) continue;
      SCOPED_TRACE(Narrow(c.Input));
      TRun run = Parse(c.Input, style);
      EXPECT_EQ(run.Result, 0);
      EXPECT_EQ(Narrow(run.Parser->RootText), Narrow(c.Root));
    }
  }
}

TEST(ParseEngine, NothingButLayoutIsNothingToParse) {
  TRun run = Parse(u"  -- only a comment\n  ");
  EXPECT_EQ(run.Result, 0);
  EXPECT_TRUE(run.Parser->Errors.empty());
  EXPECT_EQ(run.Parser->RootNode, nullptr);
  EXPECT_EQ(run.Tokens->GetCount(), 4);  // no end token either
  EXPECT_EQ(Parse(u"", rsReportAndStop).Result, 1);
  EXPECT_EQ(Parse(u" ", rsResync).Result, 1);
}

TEST(ParseEngine, DefaultReductionTakesNoLookahead) {
  TRun run = Parse(u"SELECT a");
  ASSERT_EQ(run.Parser->LookaheadsAtName.size(), 1u);
  EXPECT_EQ(run.Parser->LookaheadsAtName[0], -1);
}

TEST(ParseEngine, NodeAndTokenSlotsClearedBeforeEachActionWhenAsked) {
  TRun cleared = Parse(u"SELECT 1");
  EXPECT_EQ(cleared.Parser->SlotsSeen, std::vector<bool>{false});

  auto tokens = LexYaccTest(u"SELECT 1");
  TLzParserYaccTest parser;
  parser.ClearSlots = false;
  parser.TokenList = tokens.get();
  EXPECT_EQ(parser.yyparse(), 0);
  // Without clearing, $$ still holds the shifted NUMBER's record.
  EXPECT_EQ(parser.SlotsSeen, std::vector<bool>{true});
}

TEST(ParseEngine, EndTokenAppendedOnce) {
  TRun run = Parse(u"SELECT a");
  ASSERT_EQ(run.Tokens->GetCount(), 4);
  TSourceToken* end = run.Tokens->GetSourceTokens(3);
  EXPECT_EQ(end->TokenCode, 0);
  EXPECT_TRUE(end->SourceCode.empty());
  EXPECT_EQ(end->TokenType, ttNotClassified);
  EXPECT_EQ(end->XPosition, -1);
  EXPECT_EQ(end->YPosition, -1);
  EXPECT_EQ(end->ListIndex, 3);
  run.Parser->Position = 0;
  EXPECT_EQ(run.Parser->yyparse(), 0);
  EXPECT_EQ(run.Tokens->GetCount(), 4);
}

// ---- Expected-token hints ----

struct THintCase {
  const char16_t* Input;
  const char16_t* TokenText;
  const char16_t* Hint;
};

const THintCase kHintCases[] = {
    // A state that reduces on ';' names it first; extra names come after the others.
    {u"SELECT a )", u")", u"; * + - / AND OR , SELECT END WHERE FROM BEGIN SKIPNOW "},
    {u"SELECT a FROM", u"end of input", u"IDENTIFIER "},
    // No look-ahead of the state has a name.
    {u"PROC x", u"x", u"Unknown"},
    // At most 20 names.
    {u"SELECT", u"end of input",
     u"( - NUMBER IDENTIFIER CASE NOT K1 K2 K3 K4 K5 K6 K7 K8 K9 K10 K11 K12 K13 K14 "},
};

TEST(ParseEngine, ExpectedTokenHints) {
  for (TLzRecoveryStyle style : {rsErrorToken, rsReportAndStop}) {
    for (const THintCase& c : kHintCases) {
      SCOPED_TRACE(Narrow(c.Input));
      TRun run = Parse(c.Input, style);
      ASSERT_FALSE(run.Parser->Errors.empty());
      const TYaccTestError& e = run.Parser->Errors[0];
      EXPECT_EQ(e.Kind, 1);
      EXPECT_EQ(Narrow(e.TokenText), Narrow(c.TokenText));
      EXPECT_EQ(Narrow(e.Hint), Narrow(c.Hint));
    }
  }
}

// The first error's token and position: at the end of input the end token's
// position (none), and its text where the profile says so (rsResync), else
// "end of input" with the notes of unbalanced blocks.
TEST(ParseEngine, FirstErrorTokenAndPosition) {
  const struct {
    const char16_t* Input;
    TLzRecoveryStyle Style;
    int32_t Result;
    size_t Errors;
    const char* TokenText;
    int32_t Line;
    int32_t Column;
  } cases[] = {
      {u"SELECT a FROM", rsReportAndStop, 1, 1, "end of input", -1, -1},
      {u"SELECT a\n  )", rsReportAndStop, 1, 1, ")", 2, 3},
      {u"SELECT a FROM", rsResync, 0, 1, "", -1, -1},
      {u"BEGIN SELECT a FROM", rsErrorToken, -1, 2,
       "end of input\r\nCorresponding end keyword not found of: BEGIN(1,1)\r\n", -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.Input));
    TRun run = Parse(c.Input, c.Style);
    EXPECT_EQ(run.Result, c.Result);
    ASSERT_EQ(run.Parser->Errors.size(), c.Errors);
    EXPECT_EQ(Narrow(run.Parser->Errors[0].TokenText), c.TokenText);
    EXPECT_EQ(run.Parser->Errors[0].Line, c.Line);
    EXPECT_EQ(run.Parser->Errors[0].Column, c.Column);
  }
}

// ---- Block-balance notes ----

TEST(ParseEngine, BlockBalanceNotes) {
  TLzParserYaccTest parser;
  auto unopened = LexYaccTest(u"SELECT CASE a END END BEGIN");
  parser.TokenList = unopened.get();
  EXPECT_EQ(Narrow(parser.BlockBalanceNotes()),
            "\r\nCorresponding begin keyword not found of: END(1,19)\r\n");

  auto unclosed = LexYaccTest(u"BEGIN  TRANSACTION BEGIN x CASE");
  parser.TokenList = unclosed.get();
  EXPECT_EQ(Narrow(parser.BlockBalanceNotes()),
            "\r\nCorresponding end keyword not found of: BEGIN(1,20)\r\n"
            "\r\nCorresponding end keyword not found of: CASE(1,28)\r\n");

  auto trailing = LexYaccTest(u"SELECT a BEGIN");
  parser.TokenList = trailing.get();
  EXPECT_EQ(Narrow(parser.BlockBalanceNotes()),
            "\r\nCorresponding end keyword not found of: BEGIN(1,10)\r\n");
}

// ---- Recovery event ----

TEST(ParseEngine, IdentityIsNotRetriedUnderSqlServer) {
  TRun run = Parse(u"SELECT IDENTITY", rsReportAndStop);
  EXPECT_EQ(run.Result, 1);
  ASSERT_EQ(run.Parser->Errors.size(), 1u);
  EXPECT_EQ(Narrow(run.Parser->Errors[0].TokenText), "IDENTITY");

  auto tokens = LexYaccTest(u"SELECT IDENTITY");
  TLzParserYaccTest other(rsReportAndStop);
  other.DbVendor = 2;
  other.SetOnParserTokenError(RetryKeywordAsIdentifier);
  other.TokenList = tokens.get();
  EXPECT_EQ(other.yyparse(), 0);
  EXPECT_EQ(Narrow(other.RootText), "select IDENTITY");
}

// A handler that answers without changing what the parser reads: the token is
// offered once until the next shift, a fault inside the handler or an answer
// with nothing left to read counts as not handled, and the abort token goes to
// the error branch without being offered. One error each.
TEST(ParseEngine, HandlerAnswersThatChangeNothing) {
  using THandler = std::function<void(TSourceToken*& Token, uint8_t& Answer, int32_t& BackupCount)>;
  const struct {
    const char* Name;
    const char16_t* Input;
    THandler Handler;
    int Calls;
    const char* Expected;  // what the last call was offered
    const char* TokenText;
  } cases[] = {
      {"claims to have handled it, changes nothing", u"SELECT a )",
       [](TSourceToken*&, uint8_t& Answer, int32_t& BackupCount) {
         Answer = 1;
         BackupCount = 1;
       },
       1, "; * + - / AND OR , SELECT END WHERE FROM BEGIN SKIPNOW ", ")"},
      {"fault inside the handler", u"SELECT ORDER",
       [](TSourceToken*& Token, uint8_t& Answer, int32_t&) {
         Token->TokenCode = 264;
         Answer = 1;
         throw std::runtime_error("handler fault");
       },
       1, "( - NUMBER IDENTIFIER CASE NOT K1 K2 K3 K4 K5 K6 K7 K8 K9 K10 K11 K12 K13 K14 ", "ORDER"},
      {"answer at the end of input", u"SELECT a FROM",
       [](TSourceToken*&, uint8_t& Answer, int32_t&) { Answer = 1; }, 1, "IDENTIFIER ", "end of input"},
      {"abort token", u"SELECT ABORTTOKEN", [](TSourceToken*&, uint8_t&, int32_t&) {}, 0, "", "ABORTTOKEN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    int calls = 0;
    std::string expected;
    auto tokens = LexYaccTest(c.Input);
    TLzParserYaccTest parser(rsReportAndStop);
    parser.CollectErrors();
    parser.SetOnParserTokenError([&](TLzCustomParser*, TSourceToken*& Token, uint8_t, const WideString& Expected,
                                     uint8_t& Answer, int32_t& BackupCount, bool&) {
      ++calls;
      expected = Narrow(Expected);
      c.Handler(Token, Answer, BackupCount);
    });
    parser.TokenList = tokens.get();
    EXPECT_EQ(parser.yyparse(), 1);
    EXPECT_EQ(calls, c.Calls);
    EXPECT_EQ(expected, c.Expected);
    ASSERT_EQ(parser.Errors.size(), 1u);
    EXPECT_EQ(Narrow(parser.Errors[0].TokenText), c.TokenText);
  }
}

// Undo: the handler retypes the keyword and asks to undo the last step. The
// back-up count counts list positions, layout tokens included.
struct TRollbackCase {
  const char16_t* Input;
  int32_t Backup;
  const char16_t* Root;
};

const TRollbackCase kRollbackCases[] = {
    // Last step a shift (of SELECT): undone, SELECT and ORDER read again.
    {u"SELECT ORDER", 3, u"select ORDER"},
    // Last step a shift (of ','): undone, ',' read again.
    {u"SELECT a, ORDER", 3, u"select a, ORDER"},
    // Last step a reduction: the stack returns to before the shift of a, and
    // reading resumes at ORDER.
    {u"SELECT a ORDER", 1, u"select ORDER"},
    // Last step a reduction that popped the entry of the shift of a itself
    // (END completed the statement): that entry is pushed again.
    {u"SELECT a END", 1, u"select END"},
};

TEST(ParseEngine, RollbackUndoesTheLastStep) {
  for (const TRollbackCase& c : kRollbackCases) {
    SCOPED_TRACE(Narrow(c.Input));
    auto tokens = LexYaccTest(c.Input);
    TLzParserYaccTest parser;
    parser.CollectErrors();
    int32_t backup = c.Backup;
    parser.SetOnParserTokenError([backup](TLzCustomParser*, TSourceToken*& Token, uint8_t,
                                          const WideString&, uint8_t& Answer, int32_t& BackupCount,
                                          bool& Rollback) {
      if (Token->TokenCode < 300) return;
      Token->TokenCode = 264;
      Answer = 1;
      BackupCount = backup;
      Rollback = true;
    });
    parser.TokenList = tokens.get();
    EXPECT_EQ(parser.yyparse(), 0);
    EXPECT_EQ(Narrow(parser.RootText), Narrow(c.Root));
    EXPECT_TRUE(parser.Errors.empty());
  }
}

TEST(ParseEngine, UndoLeftOutWhenTheReductionsPoppedBelowTheShift) {
  // END completes the statement (its reduction pops SELECT and the a + of
  // the sum) and then fails at the top level: the stack cannot return to
  // before the shift of b.
  auto tokens = LexYaccTest(u"SELECT a + b END");
  TLzParserYaccTest parser;
  parser.CollectErrors();
  parser.SetOnParserTokenError([](TLzCustomParser*, TSourceToken*& Token, uint8_t, const WideString&,
                                  uint8_t& Answer, int32_t& BackupCount, bool& Rollback) {
    if (Token->TokenCode < 300) return;
    Token->TokenCode = 264;
    Answer = 1;
    BackupCount = 1;
    Rollback = true;
  });
  parser.TokenList = tokens.get();
  EXPECT_EQ(parser.yyparse(), 0);
  EXPECT_EQ(Narrow(parser.RootText), "select (a+b) error");
}

TEST(ParseEngine, AHandlerThatAlwaysAsksToReadAgainCannotHoldTheParse) {
  int calls = 0;
  auto tokens = LexYaccTest(u"SELECT a ORDER");
  TLzParserYaccTest parser(rsReportAndStop);
  parser.CollectErrors();
  parser.SetOnParserTokenError([&](TLzCustomParser*, TSourceToken*&, uint8_t, const WideString&,
                                   uint8_t& Answer, int32_t& BackupCount, bool& Rollback) {
    ++calls;
    Answer = 1;
    BackupCount = 3;  // a and ORDER again, after undoing the reductions of a
    Rollback = true;
  });
  parser.TokenList = tokens.get();
  EXPECT_EQ(parser.yyparse(), 1);
  EXPECT_EQ(parser.Errors.size(), 1u);
  EXPECT_GT(calls, 1);
  EXPECT_LE(calls, 2 * tokens->GetCount() + 16);
}

// ---- Error-token recovery (the SQL Server loop) ----

TEST(ParseEngine, ErrorStatementTakesTheFailedRegion) {
  TRun run = Parse(u"SELECT ( ; SELECT b");
  EXPECT_EQ(run.Result, 0);
  EXPECT_EQ(Narrow(run.Parser->RootText), "error select b");
  EXPECT_EQ(run.Parser->ErrorStatements, 1);
  ASSERT_EQ(run.Parser->Errors.size(), 1u);
  EXPECT_EQ(Narrow(run.Parser->Errors[0].TokenText), ";");
  // The first SELECT up to the failing ';' is marked skipped, the rest not.
  EXPECT_EQ(run.Parser->ErrorStartToken, run.Tokens->GetSourceTokens(0));
  std::vector<int> status;
  for (TSourceToken* t : run.Tokens->Items) status.push_back(t->TokenStatus);
  EXPECT_EQ(status, (std::vector<int>{7, 7, 7, 7, 7, 0, 0, 0, 0, 0}));
}

TEST(ParseEngine, ErrorRuleReducedAtTheFailingToken) {
  // After FROM t the state reduces the empty WHERE on the error token and the
  // statement is complete: the failing token starts the error statement.
  TRun run = Parse(u"SELECT a FROM t x y ; SELECT b");
  EXPECT_EQ(run.Result, 0);
  EXPECT_EQ(Narrow(run.Parser->RootText), "select a from t error ; select b");
  ASSERT_EQ(run.Parser->Errors.size(), 1u);
  EXPECT_EQ(Narrow(run.Parser->Errors[0].TokenText), "x");
  ASSERT_NE(run.Parser->ErrorStartToken, nullptr);
  EXPECT_EQ(Narrow(run.Parser->ErrorStartToken->SourceCode), "x");
  // x and y are dropped silently while recovering.
  EXPECT_EQ(run.Tokens->GetSourceTokens(8)->TokenStatus, tsSteppedBack);
  EXPECT_EQ(run.Tokens->GetSourceTokens(10)->TokenStatus, tsSteppedBack);
  EXPECT_EQ(run.Tokens->GetSourceTokens(12)->TokenStatus, tsOriginal);
}

TEST(ParseEngine, RecoveryGivesUpAtEndOfInput) {
  TRun run = Parse(u"BEGIN SELECT (");
  EXPECT_EQ(run.Result, -1);
  ASSERT_EQ(run.Parser->Errors.size(), 2u);
  EXPECT_EQ(run.Parser->Errors[0].Kind, 1);
  EXPECT_EQ(run.Parser->Errors[1].Kind, 2);
  EXPECT_EQ(Narrow(run.Parser->Errors[1].Hint), "abort !!! ");
  EXPECT_EQ(Narrow(run.Parser->Errors[1].TokenText), "error 1001");
  EXPECT_EQ(run.Parser->ErrorStartToken, run.Tokens->GetSourceTokens(0));
  for (TSourceToken* t : run.Tokens->Items) EXPECT_EQ(t->TokenStatus, tsSteppedBack);
}

TEST(ParseEngine, ResyncRecoveryReportsOncePerShiftAndEndsAtEndOfInput) {
  TRun run = Parse(u"SELECT a b ; SELECT c", rsResync);
  EXPECT_EQ(run.Result, 0);
  EXPECT_EQ(Narrow(run.Parser->RootText), "select a error ; select c");
  ASSERT_EQ(run.Parser->Errors.size(), 1u);
  EXPECT_EQ(Narrow(run.Parser->Errors[0].Hint), "SELECT BEGIN SKIPNOW ");

  // Input that ends inside a block: the error token cannot satisfy the end of
  // input, and the loop ends instead of shifting error tokens forever.
  TRun end = Parse(u"BEGIN SELECT (", rsResync);
  EXPECT_EQ(end.Result, 1);
  EXPECT_EQ(end.Parser->Errors.size(), 1u);
  EXPECT_EQ(end.Tokens->GetCount(), 6);  // one end token
}

TEST(ParseEngine, ReportAndStopEndsAtTheFirstError) {
  TRun run = Parse(u"SELECT ( ; SELECT b ; SELECT (", rsReportAndStop);
  EXPECT_EQ(run.Result, 1);
  ASSERT_EQ(run.Parser->Errors.size(), 1u);
  EXPECT_EQ(Narrow(run.Parser->Errors[0].TokenText), ";");
}

// ---- Stack overflow, in every recovery style ----

TEST(ParseEngine, StackOverflowIsRecordedInEveryStyle) {
  for (TLzRecoveryStyle style : {rsErrorToken, rsReportAndStop, rsResync}) {
    SCOPED_TRACE(static_cast<int>(style));
    TRun run = Parse(Nested(1100), style);
    EXPECT_EQ(run.Result, 1);
    ASSERT_FALSE(run.Parser->Errors.empty());
    EXPECT_EQ(run.Parser->Errors[0].Kind, 1);
    EXPECT_EQ(Narrow(run.Parser->Errors[0].Hint), "yyparse stack overflow");
    EXPECT_EQ(Narrow(run.Parser->Errors[0].TokenText), "error 1010");
    EXPECT_EQ(Narrow(run.Parser->ErrorText), "yyparse stack overflow");
    EXPECT_EQ(run.Parser->Errors.size(), style == rsErrorToken ? 2u : 1u);
  }
  // Just below the limit the nesting parses.
  TRun deep = Parse(Nested(500));
  EXPECT_EQ(deep.Result, 0);
  EXPECT_TRUE(deep.Parser->Errors.empty());
}

// ---- Action requests, skip request, abort token ----

TEST(ParseEngine, ActionRequests) {
  TRun accept = Parse(u"ACCEPTNOW )");
  EXPECT_EQ(accept.Result, 0);
  EXPECT_TRUE(accept.Parser->Errors.empty());

  TRun abort = Parse(u"ABORTNOW");
  EXPECT_EQ(abort.Result, -1);
  ASSERT_EQ(abort.Parser->Errors.size(), 2u);
  EXPECT_EQ(Narrow(abort.Parser->Errors[0].Hint), "yyfabort");
  EXPECT_EQ(Narrow(abort.Parser->Errors[0].TokenText), "error 1004");
  EXPECT_EQ(abort.Parser->Errors[1].Kind, 2);

  TRun fail = Parse(u"FAILNOW");
  EXPECT_EQ(fail.Result, -1);
  ASSERT_EQ(fail.Parser->Errors.size(), 1u);
  EXPECT_EQ(Narrow(fail.Parser->Errors[0].Hint), "error failed");
  EXPECT_EQ(Narrow(fail.Parser->Errors[0].TokenText), "error 1000");

  TRun quiet = Parse(u"ABORTNOW", rsReportAndStop);
  EXPECT_EQ(quiet.Result, 1);
  EXPECT_TRUE(quiet.Parser->Errors.empty());
}

TEST(ParseEngine, SkipRequestMovesTokensIntoTheNode) {
  TRun run = Parse(u"SKIPNOW a b ; SELECT d");
  EXPECT_EQ(run.Result, 0);
  EXPECT_EQ(Narrow(run.Parser->RootText), "skip ; select d");
  WideString skipped;
  for (TSourceToken* t : run.Parser->SkipNode.Tokens.Items) skipped += u"[" + t->SourceCode + u"]";
  EXPECT_EQ(Narrow(skipped), "[SKIPNOW][ ][a][ ][b][ ]");
}

// ---- Token feed ----

TEST(ParserRuntime, TokenFeedSkipsDeletedAndLayoutTokens) {
  auto tokens = LexYaccTest(u"a b -- c\nd");
  tokens->GetSourceTokens(2)->TokenStatus = 1;  // b deleted
  TLzCustomParser parser;
  parser.TokenList = tokens.get();
  std::string seen;
  while (TSourceToken* t = parser.NextSourceToken(true)) seen += Narrow(t->SourceCode) + "|";
  EXPECT_EQ(seen, "a|d|");

  parser.Position = 0;
  seen.clear();
  while (TSourceToken* t = parser.NextSourceToken(false)) seen += Narrow(t->SourceCode) + "|";
  EXPECT_EQ(seen, "a| | |-- c|\n|d|");
  EXPECT_EQ(parser.NextSourceToken(true), nullptr);
}

TEST(ParserRuntime, BindVariableHandlerReplacesTheText) {
  auto tokens = LexYaccTest(u":x");
  TLzCustomParser parser;
  parser.TokenList = tokens.get();
  WideString name;
  parser.SetOnBindVar([&](TLzCustomParser*, const WideString& Name, WideString& Replace) {
    name = Name;
    Replace = u"42";
  });
  TSourceToken* t = parser.NextSourceToken(true);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Narrow(name), "x");
  EXPECT_EQ(Narrow(t->SourceCode), "42");
}

// A dialect whose grammar reads substitution variables as they are, for vendor 0
// (core registers no dialect of its own).
class TKeepsSubstitutionVariables final : public TLzDialect {
 public:
  TKeepsSubstitutionVariables() : TLzDialect(0) {}
  std::unique_ptr<TLzCustomLexer> CreateLexer() const override { return nullptr; }
  bool ParsesSubstitutionVariablesAsNames() const override { return false; }
};

TEST(ParserRuntime, SubstitutionVariableRetypedOutsideSqlServer) {
  const TKeepsSubstitutionVariables keeps;
  TLzParserFactory::RegisterDialect(keeps);
  for (uint8_t vendor : {0, 1}) {
    auto tokens = LexYaccTest(u"v");
    tokens->GetSourceTokens(0)->TokenType = ttSubstitutionVariable;
    TLzCustomParser parser;
    parser.DbVendor = vendor;
    parser.TokenList = tokens.get();
    TSourceToken* t = parser.NextSourceToken(true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TokenType, vendor == 0 ? ttSubstitutionVariable : ttIdentifier);
  }
  TLzParserFactory::UnregisterVendor(0);
}

TEST(ParserRuntime, PerTokenHookMayDeleteATokenAndFaultsAreSwallowed) {
  TRun run;
  run.Tokens = LexYaccTest(u"SELECT a x boom");
  run.Parser = MakeParser(rsErrorToken, false);
  run.Parser->SetOnParserToken([](TLzCustomParser*, TSourceToken*& Token, uint8_t) {
    if (Token->SourceCode == u"x") Token->TokenStatus = 1;
    if (Token->SourceCode == u"boom") {
      Token->TokenStatus = 1;
      throw std::runtime_error("hook fault");
    }
  });
  run.Parser->TokenList = run.Tokens.get();
  EXPECT_EQ(run.Parser->yyparse(), 0);
  EXPECT_EQ(Narrow(run.Parser->RootText), "select a");
}

}  // namespace yacctest

namespace yacctest {

TEST(ParseEngine, TablesNameSymbolsAndRulesInDebugBuilds) {
#ifndef NDEBUG
  EXPECT_STREQ(YaccTestTables.SymbolName(301), "SELECT");
  EXPECT_STREQ(YaccTestTables.SymbolName(-2), "root");
  EXPECT_STREQ(YaccTestTables.RuleText(1), "1 root: stmt_list");
  TRun run;
  run.Tokens = LexYaccTest(u"SELECT a");
  run.Parser = MakeParser(rsErrorToken, false);
  std::vector<std::string> trace;
  run.Parser->OnTrace = [&](const std::string& Line) { trace.push_back(Line); };
  run.Parser->TokenList = run.Tokens.get();
  EXPECT_EQ(run.Parser->yyparse(), 0);
  ASSERT_FALSE(trace.empty());
  EXPECT_NE(trace[0].find("shift SELECT"), std::string::npos);
#else
  EXPECT_STREQ(YaccTestTables.SymbolName(301), "");
  EXPECT_STREQ(YaccTestTables.RuleText(1), "");
#endif
}

}  // namespace yacctest
