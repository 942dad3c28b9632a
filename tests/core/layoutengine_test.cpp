// Layout engine and output rendering on hand-built token lists and nodes.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/highlighter.h"
#include "core/layoutengine.h"
#include "core/lzdialect.h"
#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/parserfactory.h"
#include "core/renderengine.h"
#include "core/texthelpers.h"
#include "core/u_nodes.h"
#include "tests/core/node_fixtures.h"
#include "growthtestutil.h"

using node_fixtures::TNodePool;
using node_fixtures::TTokenScript;
using node_fixtures::TTestNode;

namespace {

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->case_keywords = coNoChange;
    GlobalFmtOpt->case_identifier = coNoChange;
  }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }

  // A node over every token of the script.
  TTestNode* Whole(TTokenScript& S) {
    TTestNode* n = Pool.Node();
    for (TSourceToken* t : S.List->Items) n->Parts.push_back(t);
    return n;
  }
  // Output of the node in Format.
  static std::string Out(TLz_Node* N, int Format = 0) {
    N->Render(Format);
    return WideToUtf8(N->Layout().OutputText);
  }
  TNodePool Pool;
};

// Solid tokens separated by one blank, none before a comma and none around a
// dot: the marks the pipeline starts from.
void SpaceOut(TTokenScript& S) {
  TSourceToken* last = nullptr;
  for (TSourceToken* t : S.List->Items) {
    if (IsBreakOrBlank(t)) continue;
    if (last != nullptr && (t->TokenType == ttComma || t->TokenType == ttPeriod ||
                            last->TokenType == ttPeriod))
      last->EditLayout().SpacesAfter = 0;
    t->EditLayout().SpacesAfter = 1;
    last = t;
  }
}

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (true) {
    size_t brk = Text.find("\r\n", pos);
    lines.push_back(Text.substr(pos, brk == std::string::npos ? std::string::npos : brk - pos));
    if (brk == std::string::npos) break;
    pos = brk + 2;
  }
  return lines;
}

// ------------------------------------------------------------------ columns

TEST_F(LayoutTest, TokenColumnIsMeasuredOnTheMarks) {
  TTokenScript s;
  s.Scan(u"select   a,\r\n  b from t");  // source spacing is ignored
  SpaceOut(s);
  TTestNode* n = Whole(s);
  s.Solid(3)->EditLayout().LinebreaksBefore = 1;  // b
  s.Solid(3)->EditLayout().SpacesBefore = 4;
  struct Case { int Solid; int Column; bool Within; } cases[] = {
      {0, 0, true}, {1, 7, true}, {2, 8, true}, {3, 4, true}, {4, 6, true}, {5, 11, true}};
  for (const Case& c : cases)
    EXPECT_EQ(GetTokenColumn(n, s.Solid(c.Solid), c.Within), c.Column) << c.Solid;
  EXPECT_EQ(GetTokenColumn(n, nullptr, true), 0);
  // Within a node that starts at "a", the walk stops at the node's start.
  TTestNode* inner = Pool.Node({s.Solid(1), s.Solid(2)});
  EXPECT_EQ(GetTokenColumn(inner, s.Solid(2), true), 1);
  EXPECT_EQ(GetTokenColumn(inner, s.Solid(2), false), 8);
}

// ------------------------------------------------------------------ indentation

TEST_F(LayoutTest, IndentTokenRangeMovesLineStartsAndNeverBelowZero) {
  struct Case {
    bool Force;
    int Indent, Shift;
    bool Increase;
    std::vector<int> Expected;  // SpacesBefore of the four tokens
  } cases[] = {
      {true, 4, 0, true, {6, 0, 7, 5}},     // first on a new line, later line starts follow
      {true, 4, 0, false, {0, 0, 0, 0}},    // decrease clamps at 0
      {false, 4, 3, true, {2, 0, 6, 4}},    // no break: the shift moves the later lines
      {false, 4, 0, true, {2, 0, 3, 1}},    // shift 0 moves nothing
  };
  for (const Case& c : cases) {
    TTokenScript s;
    s.Scan(u"a b c d");
    int before[] = {2, 0, 3, 1};
    for (int i = 0; i < 4; ++i) s.Solid(i)->EditLayout().SpacesBefore = before[i];
    s.Solid(2)->EditLayout().LinebreaksBefore = 1;   // c starts a line
    s.Solid(2)->EditLayout().LinebreaksAfter = 1;    // so does d, after c's break
    IndentTokenRange(s.Solid(0), s.Solid(3), c.Force, c.Indent, c.Shift, c.Increase, nullptr,
                     nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Solid(i)->Layout().SpacesBefore, c.Expected[i]) << i;
    EXPECT_EQ(s.Solid(0)->Layout().LinebreaksBefore, c.Force ? 1 : 0);
  }
}

TEST_F(LayoutTest, IndentFromAlignTokenShiftsByTheDistanceToTheNodeStart) {
  TTokenScript s;
  s.Scan(u"where x = 1 and y = 2");
  SpaceOut(s);
  s.Solid(4)->EditLayout().LinebreaksBefore = 1;  // "and" on its own line at column 0
  TTestNode* cond = Pool.Node();
  for (int i = 1; i <= 7; ++i) cond->Parts.push_back(s.Solid(i));
  IndentFromAlignToken(cond, false, 0, s.Solid(0), true, cond);
  EXPECT_EQ(s.Solid(4)->Layout().SpacesBefore, 6);  // under "x"
  EXPECT_EQ(s.Solid(4)->GetLayoutNode(), cond);
}

TEST_F(LayoutTest, CommaIndentAndKeywordPadding) {
  EXPECT_EQ(CommaIndent(true, lfBeforeComma), 0);
  EXPECT_EQ(CommaIndent(false, lfAfterComma), 0);
  EXPECT_EQ(CommaIndent(false, lfBeforeComma), 1);
  EXPECT_EQ(CommaIndent(false, lfbeforeCommaWithSpace), 2);
  TTokenScript s;
  s.Scan(u"on where");
  AlignKeywordToken(s.Solid(0), 5, true);
  AlignKeywordToken(s.Solid(1), 7, false);
  AlignKeywordToken(s.Solid(1), 3, false);  // longer than the width: unchanged
  EXPECT_EQ(s.Solid(0)->Layout().SpacesAfter, 3);
  EXPECT_EQ(s.Solid(1)->Layout().SpacesBefore, 2);
}

TEST_F(LayoutTest, CommaBeforeStartsTheLineAndLeavesThePreviousTokenOpen) {
  TTokenScript s;
  s.Scan(u"a, b");
  s.Solid(0)->SetLinebreaksAfter(0);
  TLz_Node::SetCommaLinebreak(s.Solid(1), false, lfBeforeComma, 2);
  TTestNode* n = Whole(s);
  EXPECT_EQ(Out(n), "a\r\n  ,b");
}

// ------------------------------------------------------------------ alignment

TEST_F(LayoutTest, AlignMarkedTokensLinesUpAtTheWidestColumn) {
  struct Case { std::vector<int> Columns, Expected; } cases[] = {
      {{10, 14, 12}, {14, 14, 14}},
      {{7}, {7}},
      {{3, 3}, {3, 3}},
  };
  for (const Case& c : cases) {
    TTokenScript s;
    TNodePool pool;
    TTestNode* n = pool.Node();
    for (size_t i = 0; i < c.Columns.size(); ++i) {
      TSourceToken* name = s.Add(u"p", ttIdentifier, 264);
      name->EditLayout().LinebreaksBefore = 1;
      name->EditLayout().SpacesAfter = c.Columns[i] - 1;
      TSourceToken* type = s.Add(u"int", ttIdentifier, 264);
      n->Parts.push_back(name);
      n->Parts.push_back(type);
      n->AlignTokens().Add(type);
    }
    n->AlignMarkedTokens();
    for (size_t i = 0; i < c.Columns.size(); ++i)
      EXPECT_EQ(GetTokenColumn(n, s[static_cast<int>(2 * i + 1)], true), c.Expected[i]);
    EXPECT_EQ(n->AlignTokens().GetCount(), 0);
  }
}

// ------------------------------------------------------------------ Layout

class THookNode : public TTestNode {
 public:
  explicit THookNode(std::vector<std::string>* ALog) : Log(ALog) {}
  void BeginLayout() override { Log->push_back("begin"); }
  void ApplyLinebreaks() override { Log->push_back("breaks"); }
  void ApplyWSPadding() override { Log->push_back("padding"); }
  void AlignKeywords() override { Log->push_back("keywords"); }
  void LayoutChildren() override {
    Log->push_back("children");
    for (TLz_Node* c : Children) Layout(c, this, true, 2, 0, nullptr, 3);
  }
  void MarkAlignTokens() override { Log->push_back("mark"); }
  std::vector<std::string>* Log;
  std::vector<TLz_Node*> Children;
};

TEST_F(LayoutTest, LayoutRunsTheHooksInOrderAndIndentsChildrenBeforeTheParent) {
  TTokenScript s;
  s.Scan(u"select a from t");
  SpaceOut(s);
  std::vector<std::string> log, childLog;
  auto* child = Pool.Make<THookNode>(&childLog);
  child->Parts = {s.Solid(1)};
  auto* top = Pool.Make<THookNode>(&log);
  top->Parts = {s.Solid(0), child, s.Solid(2), s.Solid(3)};
  top->Children = {child};
  top->EditLayout().ContextKinds.set(5);
  Layout(top, nullptr, true, 0, 0, nullptr, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "breaks", "padding", "keywords", "children",
                                           "mark"}));
  EXPECT_EQ(top->Layout().Depth, 1);
  EXPECT_EQ(child->Layout().Depth, 2);
  EXPECT_EQ(child->Layout().Parent, top);
  EXPECT_TRUE(child->Layout().ContextKinds.test(3));
  EXPECT_TRUE(child->Layout().ContextKinds.test(5));
  EXPECT_EQ(s.Solid(1)->GetLayoutNode(), child);
  EXPECT_EQ(Out(top), "\r\nselect \r\n  a from t ");
}

// ------------------------------------------------------------------ wrapping

struct WrapCase {
  const char16_t* Sql;
  int Width;
  const char* Expected;
};

TEST_F(LayoutTest, WrapLongLinesBreaksAtTheFirstTokenPastTheWidth) {
  const WrapCase cases[] = {
      // the break falls before the first part of a dotted name
      {u"select aaaa, bbbb, t.cccc from t", 18, "select aaaa, bbbb,\r\nt.cccc from t"},
      // never directly after a minus sign
      {u"select aaaa + bb - cc from t", 17, "select aaaa + bb\r\n- cc from t"},
      // every line fits when the tokens do
      {u"a b c d e f g h i j", 4, "a b\r\nc d\r\ne f\r\ng h\r\ni j"},
  };
  for (const WrapCase& c : cases) {
    GlobalFmtOpt->LineWidth = c.Width;
    TTokenScript s;
    s.Scan(c.Sql);
    SpaceOut(s);
    TTestNode* n = Whole(s);
    s.Solid(0)->EditLayout().LinebreaksBefore = 0;
    WrapLongLines(n);
    std::string out = Out(n);
    // the renderer writes the trailing blank of the last token
    while (!out.empty() && out.back() == ' ') out.pop_back();
    std::string flat;
    for (const std::string& line : Lines(out)) {
      std::string l = line;
      while (!l.empty() && l.back() == ' ') l.pop_back();
      flat += (flat.empty() ? "" : "\r\n") + l;
    }
    EXPECT_EQ(flat, c.Expected) << WideToUtf8(c.Sql);
  }
}

TEST_F(LayoutTest, WrapLongLinesEndsOnLinesFarLongerThanTheWidth) {
  struct Case { int Tokens; int Width; const char16_t* Word; } cases[] = {
      {20000, 10, u"abc"},        // many short tokens
      {2000, 5, u"abcdefghijk"},  // every token longer than the line
      {5000, 30, u"x.y"},         // dotted names all along
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->LineWidth = c.Width;
    TTokenScript s;
    WideString sql;
    for (int i = 0; i < c.Tokens; ++i) sql += WideString(c.Word) + u" ";
    s.Scan(sql);
    SpaceOut(s);
    TTestNode* n = Whole(s);
    // Processor time of the thread: a busy machine does not slow it.
    const double seconds = growthtest::SecondsOf([&] { WrapLongLines(n); });
    EXPECT_LT(seconds, 2.0);
    size_t longest = 0;
    const size_t word = std::char_traits<char16_t>::length(c.Word);
    for (const std::string& line : Lines(Out(n))) {
      std::string l = line;
      while (!l.empty() && l.back() == ' ') l.pop_back();
      longest = std::max(longest, l.size());
    }
    EXPECT_LE(longest, std::max(static_cast<size_t>(c.Width), word));
  }
}

// Inside a layout pass an outer node's walk passes over the tail of an inner
// node's walk only while no mark in it changed: a line made longer after the
// inner walk is broken by the outer one.
TEST_F(LayoutTest, AnOuterWrapBreaksALineMadeLongerAfterAnInnerNodesWrap) {
  struct Case {
    const char* What;
    void (*Change)(TSourceToken* LineStart);
  } cases[] = {
      {"spaces before a line start", [](TSourceToken* t) { t->EditLayout().SpacesBefore = 30; }},
      {"a line joined to the one before", [](TSourceToken* t) { t->EditLayout().LinebreaksBefore = 0; }},
  };
  GlobalFmtOpt->LineWidth = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TTokenScript s;
    WideString sql;
    for (int i = 0; i < 200; ++i) sql += u"abcd ";
    s.Scan(sql);
    SpaceOut(s);
    // Lines of five words (24 columns); the inner node holds the last 100 words.
    for (int i = 0; i < 200; i += 5) s.Solid(i)->EditLayout().LinebreaksBefore = 1;
    TTestNode* outer = Whole(s);
    TTestNode* inner = Pool.Node();
    for (int i = 100; i < 200; ++i) inner->Parts.push_back(s.Solid(i));
    inner->EditLayout().Parent = outer;
    TLzWrapPass pass(s.List.get());
    WrapLongLines(inner);
    c.Change(s.Solid(150));
    WrapLongLines(outer);
    size_t longest = 0;
    for (const std::string& line : Lines(Out(outer))) {
      std::string l = line;
      while (!l.empty() && l.back() == ' ') l.pop_back();
      longest = std::max(longest, l.size());
    }
    EXPECT_LE(longest, 40u);
  }
}

// Passing over the tails of inner walks changes no output: random lines of
// random words, two inner nodes wrapped before the node around them, laid
// out with and without a pass.
TEST_F(LayoutTest, AnOuterWrapGivesTheSameLinesWithOrWithoutAPass) {
  std::mt19937 random(47);
  auto below = [&](int N) { return static_cast<int>(random() % static_cast<unsigned>(N)); };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const uint32_t seed = random();
    // Half the rounds: long lines of 12-letter words around the inner nodes,
    // which break at a column a little left of the lines inside them; those
    // are one letter far right, and the break moves them left.
    const bool far = round % 2 == 1;
    const int width = far ? 13 * (2 + below(4)) + 10 + below(2) : 20 + below(50);
    GlobalFmtOpt->LineWidth = width;
    std::string outputs[2];
    for (int withPass = 0; withPass < 2; ++withPass) {
      std::mt19937 words(seed);
      auto pick = [&](int N) { return static_cast<int>(words() % static_cast<unsigned>(N)); };
      TTokenScript s;
      WideString sql;
      const int count = 200 + pick(200);
      const int first = 1 + pick(count / 4), middle = count / 2, last = count - 1 - pick(count / 8);
      auto inside = [&](int I) { return I >= first && I < last; };
      for (int i = 0; i < count; ++i)
        sql += WideString(static_cast<size_t>(far ? (inside(i) ? 1 : 12) : 1 + pick(12)), u'x') + u" ";
      s.Scan(sql);
      SpaceOut(s);
      for (int i = 1; i < count; ++i)
        if (far ? inside(i) : pick(6) == 0) {
          s.Solid(i)->EditLayout().LinebreaksBefore = 1;
          s.Solid(i)->EditLayout().SpacesBefore = far ? width - 10 : pick(40);
        }
      TTestNode* outer = Whole(s);
      TTestNode* inner[2] = {Pool.Node(), Pool.Node()};
      for (int i = first; i < middle; ++i) inner[0]->Parts.push_back(s.Solid(i));
      for (int i = middle; i < last; ++i) inner[1]->Parts.push_back(s.Solid(i));
      std::unique_ptr<TLzWrapPass> pass;
      if (withPass == 1) pass = std::make_unique<TLzWrapPass>(s.List.get());
      for (TTestNode* n : inner) {
        n->EditLayout().Parent = outer;
        WrapLongLines(n);
      }
      WrapLongLines(outer);
      outputs[withPass] = Out(outer);
    }
    EXPECT_EQ(outputs[1], outputs[0]) << "width " << width;
  }
}

// ------------------------------------------------------------------ rendering

TEST_F(LayoutTest, RenderWritesMarksNotSourceSpacing) {
  TTokenScript s;
  s.Scan(u"a   \r\n\r\n  b c");
  TTestNode* n = Whole(s);
  s.Solid(0)->EditLayout().LinebreaksAfter = 2;
  s.Solid(1)->EditLayout().LinebreaksBefore = 1;  // breaks after the previous token win
  s.Solid(2)->EditLayout().LinebreaksBefore = 1;
  EXPECT_EQ(Out(n), "a\r\n\r\nb\r\nc");
}

TEST_F(LayoutTest, RenderStopsAtTheEndOfInputToken) {
  TTokenScript s;
  s.Scan(u"a b");
  s.Add(u"", ttNotClassified, 0);
  s.Add(u"z", ttIdentifier, 264);
  SpaceOut(s);
  TTestNode* n = Whole(s);
  EXPECT_EQ(Out(n), "a b ");
}

TEST_F(LayoutTest, LineStartSpacesByFormatAndTabs) {
  struct Case { bool UseTab; int TabSize; int Format; const char* Expected; } cases[] = {
      {true, 2, 0, "x\r\n\t\t y"},
      {true, 2, 12, "x\r\n&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;y"},
      {true, 0, 0, "x\r\n     y"},  // no tab size: blanks
      {false, 2, 0, "x\r\n     y"},
  };
  for (const Case& c : cases) {
    GlobalFmtOpt->UseTab = c.UseTab;
    GlobalFmtOpt->TabSize = c.TabSize;
    TTokenScript s;
    s.Scan(u"x y");
    s.Solid(1)->EditLayout().LinebreaksBefore = 1;
    s.Solid(1)->EditLayout().SpacesBefore = 5;
    TTestNode* n = Whole(s);
    std::string out = Out(n, c.Format);
    if (c.Format == 12) {
      // strip the highlighting around the two names
      EXPECT_NE(out.find("\r\n<br/>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<"), std::string::npos) << out;
    } else {
      EXPECT_EQ(out, c.Expected);
    }
  }
}

TEST_F(LayoutTest, CompactModeFoldsBlanksAndWrapsAtTheWidth) {
  GlobalFmtOpt->CompactMode = cpmugly;
  GlobalFmtOpt->LineWidth = 20;
  TTokenScript s;
  s.Scan(u"select aaaa, bbbb, cccc, t.dddd, eeeeeeeeeeeeeeeeeeeeeeeeee, - ffff from t -- end\r\nz");
  SpaceOut(s);
  for (TSourceToken* t : s.List->Items) {
    if (t->TokenType == ttComma) t->EditLayout().LinebreaksAfter = 1;
  }
  s.Solid(0)->EditLayout().SpacesBefore = 3;
  TTestNode* n = Whole(s);
  std::string out = Out(n);
  EXPECT_EQ(out.find("  "), std::string::npos) << out;
  EXPECT_NE(out.find("t.dddd"), std::string::npos) << out;
  EXPECT_NE(out.find("/* -- end */"), std::string::npos) << out;
  EXPECT_EQ(out.find("-\r\n"), std::string::npos) << out;
  for (const std::string& line : Lines(out))
    EXPECT_TRUE(line.size() <= 20 || line.find("eeeeeeeeeeeeeeeeeeeeeeeeee") != std::string::npos)
        << line;
  // Keep-layout formats write their text as it is.
  n->Render(18);
  EXPECT_NE(WideToUtf8(n->Layout().OutputText).find("aaaa, \r\n"), std::string::npos);
}

// A node rendered into a buffer appends to it what it renders into its own
// text, in every output kind and in compact mode too: the blank that ends the
// buffer's earlier text neither joins nor swallows the node's first blank.
// Another node's buffer does not take the node's text.
TEST_F(LayoutTest, RenderingIntoABufferAppendsTheNodesOwnText) {
  for (ICompactMode mode : {cpmNone, cpmugly}) {
    for (int format : {0, 3, 12, 18, 21}) {
      SCOPED_TRACE(std::to_string(format) + (mode == cpmugly ? " compact" : ""));
      GlobalFmtOpt->CompactMode = mode;
      TTokenScript s;
      s.Scan(u"select a, b -- c\r\nfrom t");
      SpaceOut(s);
      s.Solid(0)->EditLayout().SpacesBefore = 2;
      s.Solid(4)->EditLayout().LinebreaksAfter = 1;
      TTestNode* n = Whole(s);
      const WideString own = Utf8ToWide(Out(n, format));
      ASSERT_FALSE(own.empty());
      WideString buffer = u"x ";
      {
        TRenderInto into(n, buffer);
        n->Render(format);
        EXPECT_EQ(WideToUtf8(WideString(RenderedText(n))), WideToUtf8(own));
      }
      EXPECT_EQ(WideToUtf8(buffer), WideToUtf8(u"x " + own));
      EXPECT_EQ(n->Layout().OutputText, u"");
      {
        TRenderInto into(n, buffer);
        ReplaceRendered(n, u"y");
        EXPECT_EQ(buffer, u"x " + own + u"y");
        ClearRendered(n);
        EXPECT_EQ(buffer, u"x " + own);
      }
      TTestNode* other = Pool.Node();
      WideString elsewhere;
      {
        TRenderInto into(other, elsewhere);
        EXPECT_EQ(Out(n, format), WideToUtf8(own));
      }
      EXPECT_EQ(elsewhere, u"");
    }
  }
}

// ------------------------------------------------------------------ HTML and RTF

// A dialect whose global variables (@@name) the renderer highlights, for vendor 0
// (core registers no dialect of its own).
class TSystemVariableDialect final : public TLzDialect {
 public:
  TSystemVariableDialect() : TLzDialect(0) {}
  std::unique_ptr<TLzCustomLexer> CreateLexer() const override { return nullptr; }
  bool IsSystemVariableName(WideStringView Text) const override { return IsGlobalVariableName(Text); }
};

TEST_F(LayoutTest, HtmlTokensTakeTheirElementAndAreEscaped) {
  const auto& el = GlobalFmtOpt->HighlightingElements;
  const TSystemVariableDialect dialect;
  TLzParserFactory::RegisterDialect(dialect);
  struct Case {
    const char16_t* Text;
    uint8_t Type;
    uint8_t Vendor;
    int Element;
    const char* Inner;
  } cases[] = {
      {u"SELECT", ttKeyword, 0, sfkStandardkeyword, "SELECT"},
      {u"@@ROWCOUNT", ttKeyword, 0, sfkMssqlsystemvar, "@@ROWCOUNT"},
      {u"@@ROWCOUNT", ttKeyword, 1, sfkStandardkeyword, "@@ROWCOUNT"},
      {u"-- a -- b", ttDoubleHyphenComment, 0, sfkComment_dh, "&#45;&#45;&nbsp;a&nbsp;&#45;&#45;&nbsp;b"},
      {u"/*<b>&*/", ttSlashStarComment, 0, sfkComment_ss, "/*&#60;b&#62;&#38;*/"},
      {u"\"a<b\"", ttDoubleQuotedName, 0, sfkIdentifer, "&quot;a&#60;b&quot;"},
      {u"'it''s <i>'", ttSingleQuoteString, 0, sfkSQString, "&#39;it&#39;&#39;s&nbsp;&#60;i&#62;&#39;"},
      {u">", ttGreater, 0, sfkSymbol, "&gt;"},
      {u"<=", ttMultiCharOperator, 0, sfkSymbol, "&lt;="},
      {u"(", ttLeftParenthesis, 0, sfkopenbracket, "("},
  };
  for (const Case& c : cases) {
    for (int format : {12, 13}) {
      TTokenScript s;
      s.Add(c.Text, c.Type, 300);
      TTestNode* n = Whole(s);
      n->DbVendor = c.Vendor;
      std::string expected = WideToUtf8(el[c.Element].HtmlPrefix(format)) + c.Inner +
                             WideToUtf8(el[c.Element].HtmlSuffix(format));
      EXPECT_EQ(Out(n, format), expected) << WideToUtf8(c.Text) << " " << format;
    }
  }
  TLzParserFactory::UnregisterVendor(0);
  // A token outside the table has no element, and its text is escaped all the same.
  TTokenScript s;
  s.Add(u"<x>", ttRecodedComment, 300);
  EXPECT_EQ(Out(Whole(s), 12), "&#60;x&#62;");
}

TEST_F(LayoutTest, RtfCommentsArePiecesPerLineAndOtherTypesEscaped) {
  const auto& el = GlobalFmtOpt->HighlightingElements;
  const std::string pre = WideToUtf8(el[sfkComment_ss].RtfPrefix());
  TTokenScript s;
  s.Add(u"/* a\r\nb{\r\nc */", ttSlashStarComment, 257);
  EXPECT_EQ(Out(Whole(s), 21), pre + "/* a" + "\r\n\\line " + pre + "b\\{" + "\r\n\\line " + pre +
                                   "c */");
  TTokenScript other;
  other.Add(u"x{y}", ttRecodedComment, 300);
  EXPECT_EQ(Out(Whole(other), 21), "x\\{y\\}");
  TTokenScript parens;
  parens.Add(u"(", ttLeftParenthesis, 40);
  EXPECT_EQ(Out(Whole(parens), 21),
            WideToUtf8(el[sfkopenbracket].RtfPrefix()) + "(" + WideToUtf8(el[sfkopenbracket].RtfSuffix()));
}

TEST_F(LayoutTest, CaseOptionsApplyExceptInCaseKeepingFormats) {
  GlobalFmtOpt->case_keywords = coUppercase;
  struct Case { int Format; bool Upper; } cases[] = {{0, true}, {18, true}, {14, false}, {22, false}};
  for (const Case& c : cases) {
    TTokenScript s;
    s.Add(u"select", ttKeyword, 300);
    Out(Whole(s), c.Format);
    EXPECT_EQ(WideToUtf8(s[0]->SourceCode), c.Upper ? "SELECT" : "select") << c.Format;
  }
}

}  // namespace
