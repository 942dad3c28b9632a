// The shared parse engine at the edges of recovery and undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/wstr.h"
#include "tests/core/yacctestparser.h"

namespace yaccrecoverytest {

std::string Narrow(const WideString& s) { return WideToUtf8(s); }

// Undo of the reductions made before anything was shifted: the stack returns
// to the start state instead of below it.
TEST(ParseEngineUndo, ReductionsBeforeTheFirstShiftReturnToTheStart) {
  // The abort token is not offered here, so the handler first meets ORDER,
  // after the error statement that took ABORTTOKEN has been reduced.
  TLzGrammarProfile profile = YaccTestProfile(rsErrorToken);
  profile.OfferAbortToken = false;
  auto tokens = LexYaccTest(u"ABORTTOKEN ORDER SELECT a");
  TLzParserYaccTest parser(profile);
  parser.CollectErrors();
  int calls = 0;
  parser.SetOnParserTokenError([&](TLzCustomParser*, TSourceToken*&, uint8_t, const WideString&,
                                   uint8_t& Answer, int32_t& BackupCount, bool& Rollback) {
    ++calls;
    Answer = 1;
    BackupCount = 0;  // go on after ORDER
    Rollback = true;
  });
  parser.TokenList = tokens.get();
  int32_t result = -2;
  EXPECT_NO_THROW(result = parser.yyparse());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Narrow(parser.RootText), "select a");
}

// Random token runs under every recovery style and recovery handler: the parse
// always ends, never throws, never grows the token list by more than its end
// token, and a failed parse of something always leaves an error record.
TEST(ParseEngineRecovery, EveryParseEndsAndNoFailureIsSilent) {
  const char16_t* words[] = {u"SELECT", u"a",     u"1",     u"(",       u")",      u";",
                             u",",      u"+",     u"-",     u"*",       u"BEGIN",  u"END",
                             u"CASE",   u"FROM",  u"WHERE", u"ORDER",   u"TRAN",   u"PROC",
                             u"#",      u"NOT",   u"AND",   u"SKIPNOW", u"ACCEPTNOW",
                             u"ABORTTOKEN", u"IDENTITY", u"CMDLINE", u"-- c\n", u":v"};
  std::mt19937 rng(7);
  for (int iteration = 0; iteration < 3000; ++iteration) {
    WideString text;
    int count = static_cast<int>(rng() % 12);
    for (int k = 0; k < count; ++k) {
      text += words[rng() % std::size(words)];
      text += u" ";
    }
    for (int style = 0; style < 4; ++style) {
      for (int handler = 0; handler < 3; ++handler) {
        SCOPED_TRACE(Narrow(text) + " style " + std::to_string(style) + " handler " +
                     std::to_string(handler));
        TLzGrammarProfile profile = YaccTestProfile(static_cast<TLzRecoveryStyle>(style % 3));
        if (style == 3) profile.OfferAbortToken = false;
        auto tokens = LexYaccTest(text);
        int32_t before = tokens->GetCount();
        TLzParserYaccTest parser(profile);
        parser.CollectErrors();
        if (handler == 1) parser.SetOnParserTokenError(RetryKeywordAsIdentifier);
        int32_t backup = static_cast<int32_t>(rng() % 4);
        if (handler == 2) {
          parser.SetOnParserTokenError([backup](TLzCustomParser*, TSourceToken*& Token, uint8_t,
                                                const WideString&, uint8_t& Answer,
                                                int32_t& BackupCount, bool& Rollback) {
            if (Token->TokenCode >= 300) Token->TokenCode = 264;
            Answer = 1;
            BackupCount = backup;
            Rollback = true;
          });
        }
        parser.TokenList = tokens.get();
        int32_t result = 0;
        ASSERT_NO_THROW(result = parser.yyparse());
        EXPECT_LE(tokens->GetCount(), before + 1);
        bool onlyLayout = true;
        for (TSourceToken* t : tokens->Items) {
          if (t->TokenType != ttWhiteSpace && t->TokenType != ttReturn && t->TokenCode != 258 &&
              t->TokenCode != 0)
            onlyLayout = false;
        }
        if (result != 0 && !onlyLayout) {
          EXPECT_FALSE(parser.Errors.empty());
        }
      }
    }
  }
}

// The generated layout: per state the shifts by ascending code, then the
// reductions grouped by rule, each group by ascending code; no code twice; a
// default reduction only in a state without pairs; goto ranges without gaps.
TEST(ParseEngineTables, EntryOrderWithinEachState) {
  const TLzGrammarTables& t = YaccTestTables;
  int32_t nextGoto = 1;
  int defaults = 0;
  for (int32_t s = 0; s < t.StateCount; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(t.GotoLow[s], nextGoto);
    nextGoto = t.GotoHigh[s] + 1;
    if (t.DefaultReduction[s] != 0) {
      ++defaults;
      EXPECT_GT(t.ActionLow[s], t.ActionHigh[s]);
    }
    std::vector<int32_t> codes;
    bool inReductions = false;
    int32_t lastCode = -1;
    int32_t lastRule = 0;
    std::vector<int32_t> rulesSeen;
    for (int32_t i = t.ActionLow[s]; i <= t.ActionHigh[s]; ++i) {
      const TLzYyPair& p = t.Actions[i];
      EXPECT_EQ(std::count(codes.begin(), codes.end(), p.Symbol), 0) << p.Symbol;
      codes.push_back(p.Symbol);
      if (p.Value >= 0) {
        EXPECT_FALSE(inReductions) << "shift after a reduction";
        EXPECT_GT(p.Symbol, lastCode);
      } else if (!inReductions || -p.Value != lastRule) {
        EXPECT_EQ(std::count(rulesSeen.begin(), rulesSeen.end(), -p.Value), 0) << "rule split";
        rulesSeen.push_back(-p.Value);
        inReductions = true;
        lastRule = -p.Value;
      } else {
        EXPECT_GT(p.Symbol, lastCode);
      }
      lastCode = p.Symbol;
    }
  }
  EXPECT_EQ(nextGoto, t.GotoCount + 1);
  EXPECT_GT(defaults, 0);
}

}  // namespace yaccrecoverytest
