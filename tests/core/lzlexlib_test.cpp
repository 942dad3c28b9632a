#include "core/lzlexlib.h"

#include <gtest/gtest.h>

#include "core/sourcetoken.h"
#include "platform/errors.h"

namespace {

std::vector<int32_t> ReadAll(TLzCustomLexer& lexer, std::vector<int32_t>* lines = nullptr) {
  std::vector<int32_t> chars;
  for (int32_t ch = lexer.NextChar(); ch >= 0; ch = lexer.NextChar()) {
    chars.push_back(ch);
    if (lines) lines->push_back(lexer.LineCount);
  }
  return chars;
}

TEST(ScannerRuntime, CreateAndReset) {
  TLzCustomLexer lexer;
  EXPECT_EQ(lexer.ClassName(), u"TLzCustomLexer");
  EXPECT_FALSE(lexer.SqlPlusMode);
  EXPECT_EQ(lexer.StartCondition, 0);
  EXPECT_FALSE(lexer.AtLineStart);
  EXPECT_EQ(lexer.Offset, -1);
  EXPECT_EQ(lexer.TokenLine, 1);
  EXPECT_EQ(lexer.TokenColumn, 1);
  EXPECT_EQ(lexer.TokenOffset, 0);
  EXPECT_TRUE(lexer.PlaceholderAsIdentifier);
  EXPECT_EQ(lexer.DelimiterChar, u';');
  EXPECT_TRUE(lexer.Keywords.empty());
  EXPECT_GE(lexer.MatchText.capacity(), 32766u);
  lexer.SetStartState(8);
  lexer.Offset = 40;
  lexer.UnreadChar(u'x');
  lexer.Reset();
  EXPECT_EQ(lexer.GetStartState(), 0);
  EXPECT_TRUE(lexer.AtLineStart);
  EXPECT_TRUE(lexer.PushBack.empty());
  EXPECT_EQ(lexer.LineCount, 0);
  EXPECT_EQ(lexer.Column, 0);
  EXPECT_EQ(lexer.Offset, -1);
  EXPECT_TRUE(lexer.NoMoreInput());
  TSourceToken token;
  EXPECT_EQ(lexer.Scan(), 0);
  EXPECT_EQ(lexer.NextToken(token), 0);
}

// Token positions come from the offsets in the text: characters pushed back
// over a line break stay on their own line, at their own column.
TEST(ScannerRuntime, TokenPositionAfterPushingBackOverALineBreak) {
  TLzCustomLexer lexer;
  lexer.SetInput(u"ab(\r\nc\rd");
  lexer.Reset();
  struct Step {
    int Take;    // characters read
    int Unread;  // of them pushed back, last first
    int32_t Line, Column, Offset;  // the token's position after the step
  };
  const Step steps[] = {
      {2, 0, 1, 1, 0},  // "ab"
      {4, 3, 1, 3, 2},  // "(" after reading "(\r\nc" and pushing back "\r\nc"
      {2, 0, 1, 4, 3},  // "\r\n"
      {3, 2, 2, 1, 5},  // "c" after reading "c\rd" (a lone CR ends the line)
      {1, 0, 2, 2, 6},  // "\r"
      {1, 0, 3, 1, 7},  // "d"
  };
  for (const Step& step : steps) {
    WideString taken;
    for (int i = 0; i < step.Take; ++i) taken.push_back(lexer.ReadChar());
    for (int i = 0; i < step.Unread; ++i) {
      lexer.UnreadChar(taken.back());
      taken.pop_back();
    }
    TSourceToken token;
    lexer.TakeTokenPosition(token);
    EXPECT_EQ(token.XPosition, step.Line) << WideToUtf8(taken);
    EXPECT_EQ(token.YPosition, step.Column) << WideToUtf8(taken);
    EXPECT_EQ(lexer.LastTokenOffset, step.Offset) << WideToUtf8(taken);
  }
  EXPECT_EQ(lexer.TokenLine, 3);
  EXPECT_EQ(lexer.TokenColumn, 2);
  EXPECT_EQ(lexer.TokenOffset, 8);
}

TEST(ScannerRuntime, LinesEndAfterLfCrLfOrLoneCr) {
  TLzCustomLexer lexer;
  lexer.SetInput(u"a\rb");
  lexer.Reset();
  std::vector<int32_t> lines;
  EXPECT_EQ(ReadAll(lexer, &lines), (std::vector<int32_t>{'a', '\r', 'b'}));
  EXPECT_EQ(lines, (std::vector<int32_t>{1, 1, 2}));
  EXPECT_EQ(lexer.LineCount, 2);
  EXPECT_EQ(lexer.GetCurrentLine(), u"b");

  lexer.SetInput(u"x\r\ny\nz");
  lexer.Reset();
  lines.clear();
  ReadAll(lexer, &lines);
  EXPECT_EQ(lines, (std::vector<int32_t>{1, 1, 1, 2, 2, 3}));
  EXPECT_EQ(lexer.Offset, 5);
}

TEST(ScannerRuntime, EmptyInputEndsAtOnce) {
  TLzCustomLexer lexer;
  lexer.SetInput(u"");
  lexer.Reset();
  EXPECT_EQ(lexer.ReadChar(), 0);
  EXPECT_EQ(lexer.NextChar(), -1);
  EXPECT_EQ(lexer.PeekChar(), -1);
  EXPECT_EQ(lexer.LineCount, 0);
  EXPECT_FALSE(lexer.ScanChar());
  EXPECT_FALSE(lexer.SkipUnmatchedChar());
}

TEST(ScannerRuntime, PushBackIsReadFirstAndMovesTheCounters) {
  TLzCustomLexer lexer;
  lexer.SetInput(u"abc");
  lexer.Reset();
  EXPECT_EQ(lexer.ReadChar(), u'a');
  EXPECT_EQ(lexer.Column, 2);
  EXPECT_EQ(lexer.Offset, 0);
  lexer.UnreadChar(u'z');
  lexer.UnreadChar(u'y');
  EXPECT_EQ(lexer.Column, 0);
  EXPECT_EQ(lexer.Offset, -2);
  EXPECT_EQ(lexer.PeekChar(), u'y');
  EXPECT_EQ(ReadAll(lexer), (std::vector<int32_t>{'y', 'z', 'b', 'c'}));
  EXPECT_EQ(lexer.Offset, 2);
  // U+0000 is a character like any other, not the end of the input.
  lexer.SetInput(WideString(u"\0x", 2));
  lexer.Reset();
  EXPECT_EQ(ReadAll(lexer), (std::vector<int32_t>{0, 'x'}));
}

TEST(ScannerRuntime, BuffersGrowPastTheirStartingSize) {
  TLzCustomLexer lexer;
  lexer.SetInput(u"");
  lexer.Reset();
  for (int i = 0; i < 700000; ++i) lexer.UnreadChar(static_cast<WideChar>(u'a' + i % 26));
  EXPECT_EQ(lexer.PushBack.size(), 700000u);
  for (int i = 0; i < 500000; ++i) lexer.PushMatch(1);
  EXPECT_EQ(lexer.MatchStack.size(), 500000u);
  const std::vector<int32_t> chars = ReadAll(lexer);
  ASSERT_EQ(chars.size(), 700000u);
  EXPECT_EQ(chars.front(), u'a' + (699999 % 26));
  EXPECT_EQ(chars.back(), u'a');
}

TEST(ScannerRuntime, RuleNumbersAboveTheLimitFail) {
  TLzCustomLexer lexer;
  lexer.MarkRule(TLzCustomLexer::MaxRuleNumber);
  try {
    lexer.MarkRule(TLzCustomLexer::MaxRuleNumber + 1);
    FAIL() << "no error";
  } catch (const ETessaroError& e) {
    EXPECT_EQ(e.Message(), u"too many rules");
  }
}

TEST(ScannerRuntime, FindMatchTakesTheRulePushedLast) {
  TLzCustomLexer lexer;
  lexer.SetInput(u"abcdefg");
  lexer.Reset();
  lexer.BeginMatch();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(lexer.ScanChar());
  lexer.MarkRule(7);
  lexer.PushMatch(7);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(lexer.ScanChar());
  lexer.MarkRule(4);
  lexer.PushMatch(4);
  ASSERT_TRUE(lexer.ScanChar());
  int32_t rule = 0;
  ASSERT_TRUE(lexer.FindMatch(rule));
  EXPECT_EQ(rule, 4);
  EXPECT_EQ(lexer.MatchView(), u"abcde");
  EXPECT_EQ(lexer.SavedMatchLength, 6);
  EXPECT_EQ(lexer.LastChar, u'e');
  EXPECT_EQ(lexer.RuleMarks[4], 0);
  EXPECT_EQ(lexer.ReadChar(), u'f');
  // Nothing recorded: the whole match goes back.
  lexer.BeginMatch();
  ASSERT_TRUE(lexer.ScanChar());
  lexer.PushMatch(4);
  EXPECT_FALSE(lexer.FindMatch(rule));
  EXPECT_EQ(lexer.MatchLength(), 0u);
  EXPECT_EQ(lexer.ReadChar(), u'g');
}

TEST(ScannerRuntime, CharactersAboveLatin1MapTo255) {
  TLzCustomLexer lexer;
  lexer.SetInput(u"a\u00ff\u0100\u4e2d");
  lexer.Reset();
  std::vector<int> mapped;
  while (lexer.ScanChar()) mapped.push_back(lexer.MappedChar);
  EXPECT_EQ(mapped, (std::vector<int>{'a', 255, 255, 255}));
  EXPECT_EQ(lexer.MatchView(), u"a\u00ff\u0100\u4e2d");
  lexer.TruncateMatch(1);
  EXPECT_EQ(lexer.MatchView(), u"a");
  EXPECT_EQ(lexer.ReadChar(), u'\u00ff');
}

TEST(ScannerRuntime, KeywordLookup) {
  TLzCustomLexer lexer;
  lexer.AddKeyword(u"FROM", 329, 12);
  lexer.AddKeyword(u"READ_ONLY", 997, 11);
  lexer.AddKeyword(u"READONLY", 1061, 11);
  lexer.AddKeyword(u"SELECT", 301, 12);
  lexer.AddKeyword(u"WHERE", 317, 13);
  int32_t code = 0;
  for (const char16_t* word : {u"select", u"SELECT", u"Select"}) {
    code = 0;
    EXPECT_TRUE(lexer.FindKeyword(word, code));
    EXPECT_EQ(code, 301);
    EXPECT_EQ(lexer.KeywordClass, 12);
  }
  EXPECT_TRUE(lexer.FindKeyword(u"read_only", code));
  EXPECT_EQ(code, 997);
  EXPECT_TRUE(lexer.FindKeyword(u"where", code));
  EXPECT_EQ(lexer.KeywordClass, 13);
  code = 0;
  EXPECT_FALSE(lexer.FindKeyword(u"SCHEMA", code));  // between two table words
  EXPECT_FALSE(lexer.FindKeyword(u"A", code));
  EXPECT_FALSE(lexer.FindKeyword(u"ZZ", code));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(lexer.FindKeywordLinear(u"readonly", code));
  EXPECT_EQ(code, 1061);
  // Words with a unit above U+007F are compared after folding: a long s
  // folds to S; Greek capital mu stays itself.
  struct TFolded {
    const char16_t* Word;
    bool Found;
    int32_t Code;
  };
  for (const TFolded& f : {TFolded{u"\u017felect", true, 301}, TFolded{u"SELEC\u0442", false, 0},
                           TFolded{u"fro\u039c", false, 0}, TFolded{u"\u017fELECT", true, 301}}) {
    code = 0;
    EXPECT_EQ(lexer.FindKeyword(f.Word, code), f.Found) << WideToUtf8(f.Word);
    EXPECT_EQ(code, f.Code) << WideToUtf8(f.Word);
  }
  EXPECT_FALSE(lexer.IsAddedKeyword(u"select"));
  lexer.RemovedKeywords = {u"ALPHA", u"GAMMA"};
  EXPECT_TRUE(lexer.IsRemovedKeyword(u"gamma"));
  EXPECT_FALSE(lexer.IsRemovedKeyword(u"beta"));
  lexer.RegisterKeywords();
  EXPECT_TRUE(lexer.Keywords.empty());
}

// The keyword index takes a letter in either case and every other unit only
// as written: units one bit 0x20 away from a digit, an underscore or an at
// sign do not match them. Every unit of a word counts, wherever it stands
// (one unit off in the front, middle or back of a long word is no keyword),
// and a unit above U+007F anywhere sends the word to the folding compare.
TEST(ScannerRuntime, KeywordLookupFoldsLettersOnly) {
  TLzCustomLexer lexer;
  lexer.AddKeyword(u"@@ROWCOUNT", 1130, 12);
  lexer.AddKeyword(u"CLASS_SET", 700, 12);
  lexer.AddKeyword(u"INT4", 480, 12);
  lexer.AddKeyword(u"READ_ONLY", 997, 11);
  struct TLookup {
    WideString Word;
    bool Found;
    int32_t Code;
  };
  const TLookup lookups[] = {
      {u"@@rowCount", true, 1130}, {u"``rowcount", false, 0}, {u"@`ROWCOUNT", false, 0},
      {u"int4", true, 480},        {u"INT", false, 0},  {u"Read_Only", true, 997},
      {u"READONLY", false, 0}, {u"READ_ONL", false, 0},  {u"READ_ONLYY", false, 0},
      {u"class_set", true, 700}, {u"XLASS_SET", false, 0}, {u"CLAST_SET", false, 0},
      {u"CLASS-SET", false, 0},  {u"CLASS_SEX", false, 0}, {u"CLAS\u017f_SET", true, 700},
      {u"CLASS_\u017fET", true, 700}, {u"\u017fEAD_ONLY", false, 0},
  };
  for (const TLookup& l : lookups) {
    int32_t code = 0;
    EXPECT_EQ(lexer.FindKeyword(l.Word, code), l.Found) << WideToUtf8(l.Word);
    EXPECT_EQ(code, l.Code) << WideToUtf8(l.Word);
  }
}

// A table out of order keeps the plain binary search, with its misses.
TEST(ScannerRuntime, KeywordLookupInATableOutOfOrder) {
  TLzCustomLexer lexer;
  lexer.AddKeyword(u"C", 3, 12);
  lexer.AddKeyword(u"A", 1, 12);
  lexer.AddKeyword(u"B", 2, 12);
  int32_t code = 0;
  EXPECT_TRUE(lexer.FindKeyword(u"a", code));
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(lexer.FindKeyword(u"c", code));  // the search goes right of "A" and misses it
  // Words added later are found too; the lookup follows every change of the table.
  lexer.RegisterKeywords();
  lexer.AddKeyword(u"ALPHA", 10, 11);
  EXPECT_TRUE(lexer.FindKeyword(u"Alpha", code));
  EXPECT_EQ(code, 10);
  EXPECT_FALSE(lexer.FindKeyword(u"BETA", code));
  lexer.AddKeyword(u"BETA", 11, 13);
  EXPECT_TRUE(lexer.FindKeyword(u"beta", code));
  EXPECT_EQ(code, 11);
  EXPECT_EQ(lexer.KeywordClass, 13);
  // Words beyond ASCII and long words go through the comparison itself.
  lexer.AddKeyword(u"\u00c9T\u00c9", 12, 12);
  EXPECT_TRUE(lexer.FindKeyword(u"\u00e9t\u00e9", code));
  EXPECT_EQ(code, 12);
  EXPECT_FALSE(lexer.FindKeyword(WideString(100, u'A'), code));
}

// Scanners that fill an empty table from the same rows share the first one's sorted
// table; words one scanner adds stay its own, and rows added to a table that already
// holds words are merged into it.
TEST(ScannerRuntime, KeywordRowsFillEachScannerAlike) {
  static const TLzKeywordRow kRows[] = {{"WHERE", 317, 13}, {"FROM", 329, 12}, {"SELECT", 301, 12}};
  struct Case {
    const char* Name;
    std::vector<TRWord> Before;  // words in the table before the rows
    std::vector<const char16_t*> Order;
  };
  const Case cases[] = {
      {"First", {}, {u"FROM", u"SELECT", u"WHERE"}},
      {"Again", {}, {u"FROM", u"SELECT", u"WHERE"}},
      {"OnTopOfAWord", {{u"INTO", 400, 12}}, {u"FROM", u"INTO", u"SELECT", u"WHERE"}},
      {"AfterTheMerge", {}, {u"FROM", u"SELECT", u"WHERE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLzCustomLexer lexer;
    for (const TRWord& w : c.Before) lexer.AddKeyword(w.Word, w.Code, w.Class);
    lexer.AddKeywordRows(kRows);
    ASSERT_EQ(lexer.Keywords.size(), c.Order.size());
    for (size_t i = 0; i < c.Order.size(); ++i) EXPECT_EQ(lexer.Keywords[i].Word, c.Order[i]);
    int32_t code = 0;
    EXPECT_TRUE(lexer.FindKeyword(u"where", code));
    EXPECT_EQ(code, 317);
    EXPECT_EQ(lexer.KeywordClass, 13);
    EXPECT_FALSE(lexer.FindKeyword(u"ZONE", code));
    // A word added to this scanner only (last in the order, so the search finds it).
    lexer.AddKeyword(u"ZONE", 500, 12);
    EXPECT_TRUE(lexer.FindKeyword(u"zone", code));
    EXPECT_EQ(code, 500);
  }
}

TEST(ScannerRuntime, ScanTextToTokenListNeedsAnOwningList) {
  TLzCustomLexer lexer;
  TSourceTokenList view(false);
  EXPECT_THROW(ScanTextToTokenList(lexer, u"x", view), ETessaroError);
  TSourceTokenList owning(true);
  EXPECT_EQ(ScanTextToTokenList(lexer, u"x", owning), 0);  // the base scans nothing
}

}  // namespace
