#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "platform/errors.h"
#include "tests/core/tokentestutil.h"

namespace {

using namespace tokentest;

// A token that counts its destruction.
struct TCountedToken : TSourceToken {
  explicit TCountedToken(int* freed) : freed_(freed) {}
  ~TCountedToken() override { ++*freed_; }
  int* freed_;
};

TEST(TokenList, EmptyListAnswersNil) {
  TSourceTokenList list;
  EXPECT_EQ(list.ClassName(), u"TSourceTokenList");
  EXPECT_EQ(list.Position, -1);
  EXPECT_FALSE(list.OwnsTokens);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetSourceTokens(0), nullptr);
  EXPECT_EQ(list.GetSourceTokens(-5), nullptr);
  EXPECT_EQ(list.Extract(0), nullptr);
  TSourceToken t;
  list.SetSourceTokens(0, &t);  // nothing
  list.Delete(3);               // nothing
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.SolidNeighbourOfIndex(0, 1, false), nullptr);
  EXPECT_EQ(list.LastSolidToken(), nullptr);
  EXPECT_EQ(list.FindTokenCodeAhead(0, 301, 5, u""), 0);
  EXPECT_EQ(list.LineBreakDistance(0, true), 0);
  EXPECT_FALSE(list.IsLineStartAtPosition());
  EXPECT_FALSE(list.IsLineEndAtPosition(true));
  EXPECT_FALSE(list.IsCommandLineAtPosition());
  EXPECT_EQ(list.FindLeadingCommentStart(&t), -1);
  EXPECT_EQ(list.FindFirstCommentBefore(&t), -1);
}

TEST(TokenList, AddInsertExtractDelete) {
  int freed = 0;
  TSourceTokenList list(true);
  auto* a = new TCountedToken(&freed);
  auto* b = new TCountedToken(&freed);
  auto* c = new TCountedToken(&freed);
  EXPECT_EQ(list.Add(a), 0);
  EXPECT_EQ(list.Add(c), 1);
  list.Insert(1, b);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetSourceTokens(1), b);
  EXPECT_EQ(b->Container(), nullptr);  // the list writes no Container or ListIndex
  EXPECT_EQ(b->ListIndex, -1);
  EXPECT_EQ(list.Extract(0), a);  // taken out, not freed
  EXPECT_EQ(freed, 0);
  list.SetSourceTokens(0, a);  // replaces b without freeing it
  EXPECT_EQ(list.GetSourceTokens(0), a);
  delete b;
  EXPECT_EQ(freed, 1);
  list.Delete(0);  // owned: freed
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(list.GetSourceTokens(0), c);
  list.Clear();
  EXPECT_EQ(freed, 3);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(TokenList, ViewDoesNotFreeAndDestroyFreesOwned) {
  int freed = 0;
  auto* owned = new TSourceTokenList(true);
  TSourceTokenList view;
  for (int i = 0; i < 3; ++i) {
    auto* t = new TCountedToken(&freed);
    owned->Add(t);
    view.Add(t);
  }
  view.Delete(0);
  view.Clear();
  EXPECT_EQ(freed, 0);
  delete owned;
  EXPECT_EQ(freed, 3);
}

TEST(TokenList, BadIndexRaises) {
  TSourceTokenList list;
  TSourceToken t;
  list.Add(&t);
  EXPECT_THROW(list.GetSourceTokens(1), ETessaroError);
  EXPECT_THROW(list.GetSourceTokens(-1), ETessaroError);
  EXPECT_THROW(list.Insert(3, &t), ETessaroError);
  EXPECT_THROW(list.Delete(1), ETessaroError);
  EXPECT_THROW(list.Extract(2), ETessaroError);
  EXPECT_THROW(list.SetSourceTokens(5, &t), ETessaroError);
  list.Insert(1, &t);  // at the end is allowed
  EXPECT_EQ(list.GetCount(), 2);
}

TEST(TokenList, AcceptSeesOnlyTheList) {
  struct TCounting : TLzVisitorAbs {
    int visits = 0;
    void Visit(TLzVisitedAbs* item) override {
      TLzVisitorAbs::Visit(item);
      ++visits;
    }
  } v;
  auto list = MakeList({Kw(u"select"), Ws(), Id(u"a")});
  list->Accept(&v);
  EXPECT_EQ(v.visits, 1);
  EXPECT_EQ(v.Current, list.get());
}

//   0 select  1 ' '  2 /*c*/  3 CRLF  4 a  5 ,  6 -- d  7 CRLF  8 b
std::unique_ptr<TSourceTokenList> NavList() {
  return MakeList({Kw(u"select"), Ws(), Ss(u"/*c*/"), Lb(), Id(u"a"), Ch(u',', ttComma),
                   Dh(u"-- d"), Lb(), Id(u"b")});
}

TEST(TokenList, SolidNeighbourOfIndex) {
  auto list = NavList();
  struct Case {
    int index, offset;
    bool keepComments;
    int expected;  // -1: nil
  } cases[] = {
      {0, 1, false, 4},  {0, 1, true, 2},   {0, 2, false, 5},  {0, 3, false, 8},
      {0, 4, false, -1}, {8, -1, false, 5}, {8, -1, true, 6},  {8, -3, false, 0},
      {8, -4, false, -1}, {8, 1, false, -1}, {4, -1, true, 2}, {9, -1, false, -1},
      {-1, 1, false, -1}, {3, 1, false, 4},  {0, 0, false, -1},
  };
  for (const Case& c : cases) {
    TSourceToken* t = list->SolidNeighbourOfIndex(c.index, c.offset, c.keepComments);
    EXPECT_EQ(t, c.expected < 0 ? nullptr : list->GetSourceTokens(c.expected))
        << c.index << " " << c.offset << " " << c.keepComments;
  }
  EXPECT_EQ(list->PrevSolidToken(4), list->GetSourceTokens(0));
  EXPECT_EQ(list->SolidNeighbour(list->GetSourceTokens(4), 1, false), list->GetSourceTokens(5));
  EXPECT_EQ(list->SolidNeighbour(nullptr, 1, false), nullptr);
  TSourceToken free;
  EXPECT_EQ(list->SolidNeighbour(&free, 1, false), nullptr);
}

TEST(TokenList, LastSolidToken) {
  auto list = NavList();
  EXPECT_EQ(list->LastSolidToken(), list->GetSourceTokens(8));
  list->GetSourceTokens(8)->TokenCode = 0;  // end-of-input style token is passed over
  EXPECT_EQ(list->LastSolidToken(), list->GetSourceTokens(5));

  auto comments = MakeList({Dh(u"-- a"), Lb(), Ss(u"/* b */"), Lb()});
  EXPECT_EQ(comments->LastSolidToken(), comments->GetSourceTokens(0));
}

TEST(TokenList, FindTokenCodeAhead) {
  //  0 select  1 ' '  2 /*c*/  3 CRLF  4 top  5 ' '  6 (  7 10  8 )
  auto list = MakeList({Kw(u"select"), Ws(), Ss(u"/*c*/"), Lb(), {ttKeyword, 320, u"top"}, Ws(),
                        Ch(u'(', ttLeftParenthesis), {ttNumber, 261, u"10"},
                        Ch(u')', ttRightParenthesis)});
  struct Case {
    int index, code, maxCount;
    const char16_t* skip;
    int expected;
  } cases[] = {
      {0, 320, 1, u"", 4},   // comments, white space and line breaks are passed over
      {0, 40, 1, u"", 0},    // "(" is the second examined token
      {0, 40, 2, u"", 6},
      {0, 40, 1, u"top", 6},  // skipped by text
      {0, 40, 1, u"TOP", 0},  // text match is case-sensitive
      {0, 41, 10, u"", 8},
      {7, 41, 1, u"", 8},
      {8, 41, 1, u"", 0},  // last item
      {9, 41, 1, u"", 0},
      {-1, 301, 1, u"", 0},
      {0, 999, 100, u"", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(list->FindTokenCodeAhead(c.index, c.code, c.maxCount, c.skip), c.expected)
        << c.index << " " << c.code << " " << c.maxCount;
}

TEST(TokenList, LineBreakDistanceAndLineEnds) {
  //  0 a  1 ' '  2 /*c*/  3 ' '  4 CRLF  5 b  6 ' '  7 ' '
  auto list = MakeList({Id(u"a"), Ws(), Ss(u"/*c*/"), Ws(), Lb(), Id(u"b"), Ws(), Ws()});
  struct Case {
    int index;
    bool skipComments;
    int expected;
  } cases[] = {
      {0, true, 4}, {0, false, 0}, {2, false, 2}, {3, false, 1}, {4, true, 0},
      {5, true, 0},  // only white space up to the end of the list
      {7, true, 0}, {8, true, 0}, {-1, true, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(list->LineBreakDistance(c.index, c.skipComments), c.expected) << c.index;

  list->SetPosition(0);
  EXPECT_TRUE(list->IsLineEndAtPosition(true));
  EXPECT_FALSE(list->IsLineEndAtPosition(false));
  EXPECT_FALSE(list->IsLineStartAtPosition());  // position 0
  list->SetPosition(5);
  EXPECT_TRUE(list->IsLineStartAtPosition());
  list->SetPosition(3);
  EXPECT_FALSE(list->IsLineStartAtPosition());  // a comment before it
  list->SetPosition(8);
  EXPECT_FALSE(list->IsLineStartAtPosition());  // beyond the list

  auto indented = MakeList({Ws(), Ws(), Id(u"a")});
  indented->SetPosition(2);
  EXPECT_FALSE(indented->IsLineStartAtPosition());  // only white space before it
  auto afterBreak = MakeList({Lb(), Ws(u"   "), Id(u"a")});
  afterBreak->SetPosition(2);
  EXPECT_TRUE(afterBreak->IsLineStartAtPosition());
}

TEST(TokenList, CommandLines) {
  //  0 ;  1 CRLF  2 -- x  3 CRLF  4 set echo on (273)  5 CRLF  6 select
  auto list = MakeList({Ch(u';', ttSemicolon), Lb(), Dh(u"-- x"), Lb(),
                        {ttCommandLine, 273, u"set echo on"}, Lb(), Kw(u"select")});
  EXPECT_EQ(list->NextCommandLineIndex(0), 4);
  EXPECT_EQ(list->NextCommandLineIndex(4), 0);
  EXPECT_EQ(list->NextCommandLineIndex(6), 0);
  list->SetPosition(1);
  EXPECT_TRUE(list->IsCommandLineAtPosition());
  list->SetPosition(5);
  EXPECT_FALSE(list->IsCommandLineAtPosition());
}

// Indexes and counts at the ends of the integer range answer "not found"
// instead of wrapping around.
TEST(TokenList, ExtremeIndexesAndCountsAnswerNotFound) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  auto list = NavList();
  for (int index : {kMax, kMin}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(list->NextCommandLineIndex(index), 0);
    EXPECT_EQ(list->LineBreakDistance(index, true), 0);
    EXPECT_EQ(list->FindTokenCodeAhead(index, 264, 5, u""), 0);
    EXPECT_EQ(list->SolidNeighbourOfIndex(index, 1, true), nullptr);
    EXPECT_EQ(list->SolidNeighbourOfIndex(index, -1, true), nullptr);
    list->SetPosition(index);
    EXPECT_FALSE(list->IsCommandLineAtPosition());
    EXPECT_FALSE(list->IsLineStartAtPosition());
    EXPECT_FALSE(list->IsLineEndAtPosition(true));
  }
  for (int offset : {kMax, kMin, kMin + 1}) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(list->SolidNeighbourOfIndex(4, offset, true), nullptr);
    WideString text = u"<unset>";
    bool assigned = true;
    list->GetSolidRunText(list->GetSourceTokens(4), offset, 0, text, &assigned);
    EXPECT_FALSE(assigned);
    EXPECT_EQ(text, u"<unset>");
  }
}

TEST(TokenList, FindFirstCommentBeforeAndLeadingCommentStart) {
  //  0 a  1 ' '  2 -- e  3 CRLF  4 -- own  5 CRLF  6 /* x */  7 ' '  8 b
  auto list = MakeList({Id(u"a"), Ws(), Dh(u"-- e"), Lb(), Dh(u"-- own"), Lb(), Ss(u"/* x */"),
                        Ws(), Id(u"b")});
  TSourceToken* b = list->GetSourceTokens(8);
  EXPECT_EQ(list->FindFirstCommentBefore(b), 2);
  // The comment ending a's line stays with a; the block runs from the
  // comment on its own line up to b.
  EXPECT_EQ(list->FindLeadingCommentStart(b), 4);
  EXPECT_EQ(list->FindLeadingCommentStart(list->GetSourceTokens(0)), -1);
  EXPECT_EQ(list->FindFirstCommentBefore(list->GetSourceTokens(0)), -1);

  //  0 -- top  1 CRLF  2 select: reaching the start of the list closes the line
  auto top = MakeList({Dh(u"-- top"), Lb(), Kw(u"select")});
  EXPECT_EQ(top->FindLeadingCommentStart(top->GetSourceTokens(2)), 0);
  auto topSameLine = MakeList({Ss(u"/* t */"), Ws(), Kw(u"select")});
  EXPECT_EQ(topSameLine->FindLeadingCommentStart(topSameLine->GetSourceTokens(2)), 0);

  auto none = MakeList({Id(u"a"), Lb(), Id(u"b")});
  EXPECT_EQ(none->FindLeadingCommentStart(none->GetSourceTokens(2)), -1);
  EXPECT_EQ(none->FindFirstCommentBefore(none->GetSourceTokens(2)), -1);
}

// ------------------------------------------------------------ range texts

// Sets the options the range texts read and restores them afterwards.
class TOptionsGuard {
 public:
  TOptionsGuard()
      : emptyLines_(GlobalFmtOpt->EmptyLines),
        compact_(GlobalFmtOpt->CompactMode),
        keywords_(GlobalFmtOpt->case_keywords),
        identifiers_(GlobalFmtOpt->case_identifier),
        useTab_(GlobalFmtOpt->UseTab) {
    GlobalFmtOpt->case_keywords = coNoChange;
    GlobalFmtOpt->case_identifier = coNoChange;
    GlobalFmtOpt->UseTab = false;
  }
  ~TOptionsGuard() {
    GlobalFmtOpt->EmptyLines = emptyLines_;
    GlobalFmtOpt->CompactMode = compact_;
    GlobalFmtOpt->case_keywords = keywords_;
    GlobalFmtOpt->case_identifier = identifiers_;
    GlobalFmtOpt->UseTab = useTab_;
  }

 private:
  IEmptyLinesOption emptyLines_;
  ICompactMode compact_;
  ICaseOption keywords_, identifiers_;
  bool useTab_;
};

WideString RangeText(TSourceTokenList& list, int first, int last, int flags = 0) {
  WideString text = u"<unset>";
  list.GetRangeText(first, last, flags, text);
  return text;
}

TEST(TokenListText, CommentOnOwnLineBelongsToNextToken) {
  TOptionsGuard guard;
  //  0 a  1 ' '  2 -- c1  3 CRLF  4 -- c2  5 CRLF  6 b
  auto list = MakeList({Id(u"a"), Ws(), Dh(u"-- c1"), Lb(), Dh(u"-- c2"), Lb(), Id(u"b")});
  EXPECT_EQ(list->GetSourceTokens(6)->GetAsPrettyText(), u"-- c2\r\nb");
  EXPECT_EQ(list->GetSourceTokens(0)->GetAsPrettyText(), u"a -- c1\r\n");
}

TEST(TokenListText, FreeTokenPrettyTextIsItsText) {
  TSourceToken t;
  t.SourceCode = u"select";
  EXPECT_EQ(t.GetAsPrettyText(), u"select");
}

TEST(TokenListText, BlankLineInsideRangeByEmptyLines) {
  TOptionsGuard guard;
  auto list = MakeList({Id(u"a"), Lb(u"\r\n  \r\n\r\n"), Id(u"b")});
  struct Case {
    IEmptyLinesOption option;
    const char16_t* expected;
  } cases[] = {
      {eloRemove, u"a\r\nb"},
      {eloMergeIntoOne, u"a\r\n\r\nb"},
      {eloPreserve, u"a\r\n  \r\n\r\nb"},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->EmptyLines = c.option;
    EXPECT_EQ(RangeText(*list, 0, 2), c.expected) << c.option;
  }
}

TEST(TokenListText, RangeFlags) {
  TOptionsGuard guard;
  //  0 a  1 '   '  2 /* c */  3 ' '  4 b
  auto list = MakeList({Id(u"a"), Ws(u"   "), Ss(u"/* c */"), Ws(), Id(u"b")});
  struct Case {
    int flags;
    const char16_t* expected;
  } cases[] = {
      {0, u"a   /* c */ b"},
      {TSourceTokenList::rtDropComments, u"a    b"},
      {TSourceTokenList::rtDropWhiteSpace, u"a/* c */b"},
      {TSourceTokenList::rtWhiteSpaceAsBlank, u"a /* c */ b"},
      {TSourceTokenList::rtDropComments | TSourceTokenList::rtWhiteSpaceAsBlank, u"a  b"},
  };
  for (const Case& c : cases) EXPECT_EQ(RangeText(*list, 0, 4, c.flags), c.expected) << c.flags;
}

TEST(TokenListText, InvalidRangeLeavesTextAlone) {
  TOptionsGuard guard;
  auto list = MakeList({Id(u"a"), Ws(), Id(u"b")});
  const int ranges[][2] = {{-1, 0}, {2, 1}, {0, 3}, {3, 3}};
  for (const auto& r : ranges) {
    bool assigned = true;
    WideString text = u"<unset>";
    list->GetRangeText(r[0], r[1], 0, text, &assigned);
    EXPECT_EQ(text, u"<unset>");
    EXPECT_FALSE(assigned);
  }
}

TEST(TokenListText, LeadingCommentsByEmptyLines) {
  TOptionsGuard guard;
  //  0 x  1 CRLF  2 -- c1  3 blank line  4 -- c2  5 CRLF  6 y
  auto list = MakeList({Id(u"x"), Lb(), Dh(u"-- c1"), Lb(u"\r\n\r\n\r\n"), Dh(u"-- c2"), Lb(),
                        Id(u"y")});
  struct Case {
    IEmptyLinesOption option;
    const char16_t* expected;
  } cases[] = {
      {eloRemove, u"-- c1\r\n-- c2\r\ny"},
      {eloMergeIntoOne, u"-- c1\r\n\r\n-- c2\r\ny"},
      {eloPreserve, u"-- c1\r\n\r\n\r\n-- c2\r\ny"},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->EmptyLines = c.option;
    EXPECT_EQ(list->GetSourceTokens(6)->GetAsPrettyText(), c.expected) << c.option;
  }
}

TEST(TokenListText, DoubleHyphenCommentsInCompactModes) {
  TOptionsGuard guard;
  //  0 x  1 CRLF  2 -- lead  3 CRLF  4 y  5 ' '  6 -- tail  7 CRLF  8 z
  auto list = MakeList({Id(u"x"), Lb(), Dh(u"-- lead"), Lb(), Id(u"y"), Ws(), Dh(u"-- tail"),
                        Lb(), Id(u"z")});
  struct Case {
    ICompactMode mode;
    const char16_t* expected;
  } cases[] = {
      {cpmNone, u"-- lead\r\ny -- tail\r\n"},
      {cpmugly, u"/* -- lead */\r\ny /* -- tail */\r\n"},
      {cpmpp, u"/* -- lead */\r\ny /* -- tail */\r\n"},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->CompactMode = c.mode;
    EXPECT_EQ(list->GetSourceTokens(4)->GetAsPrettyText(), c.expected) << c.mode;
  }
  // A comment whose text ends or opens a block stays a line comment: as a
  // block it would end early or swallow what follows.
  auto closing = MakeList({Id(u"y"), Ws(), Dh(u"-- a */ b"), Lb(), Id(u"z")});
  auto opening = MakeList({Id(u"y"), Ws(), Dh(u"--/**** b"), Lb(), Id(u"z")});
  for (ICompactMode mode : {cpmugly, cpmpp}) {
    GlobalFmtOpt->CompactMode = mode;
    EXPECT_EQ(closing->GetSourceTokens(0)->GetAsPrettyText(), u"y -- a */ b\r\n") << mode;
    EXPECT_EQ(opening->GetSourceTokens(0)->GetAsPrettyText(), u"y --/**** b\r\n") << mode;
  }
}

TEST(TokenListText, TrailingCommentsAtEndOfScript) {
  TOptionsGuard guard;
  {  // after the last solid token every comment up to the end is kept
    auto list = MakeList({Id(u"a"), Lb(), Dh(u"-- t1"), Lb(), Ss(u"/* t2 */")});
    EXPECT_EQ(list->GetSourceTokens(0)->GetAsPrettyText(), u"a\r\n-- t1\r\n/* t2 */");
  }
  {  // the last token of the list is a double-hyphen comment: it ends with a line break
    auto list = MakeList({Id(u"a"), Ws(), Dh(u"-- t")});
    EXPECT_EQ(list->GetSourceTokens(0)->GetAsPrettyText(), u"a -- t\r\n");
  }
  {  // a blank line followed by a comment at the end, by EmptyLines
    auto list = MakeList({Id(u"a"), Lb(u"\r\n\r\n"), Dh(u"-- t"), Lb()});
    struct Case {
      IEmptyLinesOption option;
      const char16_t* expected;
    } cases[] = {
        {eloRemove, u"a\r\n-- t\r\n"},
        {eloMergeIntoOne, u"a\r\n\r\n-- t\r\n"},
        {eloPreserve, u"a\r\n\r\n-- t\r\n"},
    };
    for (const Case& c : cases) {
      GlobalFmtOpt->EmptyLines = c.option;
      EXPECT_EQ(list->GetSourceTokens(0)->GetAsPrettyText(), c.expected) << c.option;
    }
  }
  {  // not at the end: the walk stops at the first line break
    auto list = MakeList({Id(u"a"), Lb(), Dh(u"-- next"), Lb(), Id(u"b")});
    EXPECT_EQ(list->GetSourceTokens(0)->GetAsPrettyText(), u"a");
  }
}

TEST(TokenListText, TrailingSlashStarCommentReindented) {
  TOptionsGuard guard;
  //  0 a  1 ' '  2 multi-line comment  3 CRLF  4 b
  auto list = MakeList({Id(u"a"), Ws(), Ss(u"/* x\r\n   y */"), Lb(), Id(u"b")});
  // Continuation lines move left by the comment's own indent (1) and then
  // right to the column where the comment starts in the trailing part (1).
  EXPECT_EQ(list->GetSourceTokens(0)->GetAsPrettyText(), u"a /* x\r\n   y */");
}

TEST(TokenListText, CaseOptionsApplyToTokensOfRange) {
  TOptionsGuard guard;
  GlobalFmtOpt->case_keywords = coUppercase;
  GlobalFmtOpt->case_identifier = coLowercase;
  auto list = MakeList({Kw(u"select"), Ws(), Id(u"ColA"), Ws(), {ttNumber, 261, u"1e5"}});
  // Read outside a formatting run, the tokens stay as scanned.
  EXPECT_EQ(RangeText(*list, 0, 4), u"SELECT cola 1e5");
  EXPECT_EQ(list->GetSourceTokens(0)->SourceCode, u"select");
  EXPECT_EQ(list->GetSourceTokens(2)->SourceCode, u"ColA");
  // In a formatting run the tokens themselves change.
  const TLzCaseWriting formatting;
  EXPECT_EQ(RangeText(*list, 0, 4), u"SELECT cola 1e5");
  EXPECT_EQ(list->GetSourceTokens(0)->SourceCode, u"SELECT");
  EXPECT_EQ(list->GetSourceTokens(2)->SourceCode, u"cola");
}

TEST(TokenListText, SolidRunText) {
  TOptionsGuard guard;
  //  0 a  1 ' '  2 /* c */  3 ' '  4 .  5 b  6 CRLF  7 d
  auto list = MakeList({Id(u"a"), Ws(), Ss(u"/* c */"), Ws(), Ch(u'.', ttPeriod), Id(u"b"), Lb(),
                        Id(u"d")});
  struct Case {
    int index, count;
    const char16_t* expected;  // nullptr: text not assigned
  } cases[] = {
      {0, 1, u"a /* c */"},  // a comment on the token's line follows it
      {0, 3, u"a /* c */ .b"},
      {5, -3, u"a /* c */ .b"},
      {5, -2, u".b"},
      {0, 4, u"a /* c */ .b\r\nd"},
      {0, 5, nullptr},   // not that many solid tokens
      {7, -5, nullptr},
      {0, 0, nullptr},
  };
  for (const Case& c : cases) {
    WideString text = u"<unset>";
    list->GetSolidRunText(list->GetSourceTokens(c.index), c.count, 0, text);
    EXPECT_EQ(text, c.expected ? c.expected : u"<unset>") << c.index << " " << c.count;
  }
  WideString text = u"<unset>";
  TSourceToken free;
  list->GetSolidRunText(&free, 1, 0, text);  // no index
  EXPECT_EQ(text, u"<unset>");
  list->GetSourceTokens(0)->EditRareLayout().PrettyRunLength = 3;
  EXPECT_EQ(list->GetSourceTokens(0)->GetAsPrettyText(), u"a /* c */ .b");
}

TEST(TokenListText, LeadingCommentText) {
  TOptionsGuard guard;
  //  0 x  1 CRLF  2 -- a  3 CRLF  4 '    '  5 -- b  6 blank line  7 /* c */  8 CRLF  9 y
  auto list = MakeList({Id(u"x"), Lb(), Dh(u"-- a"), Lb(), Ws(u"    "), Dh(u"-- b"),
                        Lb(u"\r\n\r\n\r\n"), Ss(u"/* c */"), Lb(), Id(u"y")});
  TSourceToken* y = list->GetSourceTokens(9);
  const int start = list->FindLeadingCommentStart(y);
  ASSERT_EQ(start, 2);
  struct Case {
    IEmptyLinesOption option;
    int indent;
    const char16_t* expected;
  } cases[] = {
      // The source indentation before "-- b" is dropped; the text stops at
      // the last comment.
      {eloRemove, 0, u"-- a\r\n-- b\r\n/* c */"},
      {eloRemove, 2, u"  -- a\r\n  -- b\r\n  /* c */"},
      // Single line breaks stay single; the empty lines become one.
      {eloMergeIntoOne, 0, u"-- a\r\n-- b\r\n\r\n/* c */"},
      {eloPreserve, 1, u" -- a\r\n -- b\r\n\r\n\r\n /* c */"},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->EmptyLines = c.option;
    WideString text = u"<unset>";
    list->GetLeadingCommentText(y, start, c.indent, text);
    EXPECT_EQ(text, c.expected) << c.option << " " << c.indent;
  }
  WideString text = u"<unset>";
  list->GetLeadingCommentText(y, -1, 0, text);  // no comment block
  EXPECT_EQ(text, u"");
}

}  // namespace
