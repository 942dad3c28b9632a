// Printers of selects, joins, expressions and function calls over trees built
// by hand, with the texts the printing rules give for each option.
#include <gtest/gtest.h>

#include <string>

#include "core/lzfmtopt.h"
#include "statements/common/exprpp.h"
#include "statements/common/joinpp.h"
#include "statements/common/selectpp.h"
#include "statements/selecttestutil.h"
#include "statements/simplestmts.h"

using namespace selecttest;
using exprtest::U8;

namespace {

// Default options before and after every test; printers in their places.
class PrinterTest : public TSelectTest {
 protected:
  // GlobalFmtOpt is shared by all printers, so defaults are applied before each test and again
  // after it; options a test changes never reach the next test.
  void SetUp() override {
    TSelectTest::SetUp();
    GlobalFmtOpt->ApplyDefaults();
  }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }

  // Scene for tests that build a single tree; the table-driven loops make a fresh TSelectScene for
  // each case instead.
  TSelectScene S;
};

using SelectPrinter = PrinterTest;
using ExpressionPrinter = PrinterTest;
using FunctionCallPrinter = PrinterTest;
using JoinPrinter = PrinterTest;

// An expression whose formatted text raises a fault.
class TThrowingExpression : public TLzCustomExpression {
  // Its pretty text always throws, which lets a test check what a statement printer does when a
  // child fails during a print.
  LZ_NODE_CLASS(TThrowingExpression, TLzCustomExpression)
  WideString GetAsPrettyText() override { throw ETessaroError(u"cannot print"); }
};
LZ_DEFINE_NODE(TThrowingExpression, ntCustomExpression)

// SELECT a, b FROM t WHERE x = 1 AND y = 2 ORDER BY a
TLz_SelectStmt* OrderedQuery(TSelectScene& S) {
  // Two select columns over one table, a WHERE holding an AND of two comparisons and one sort
  // item, so every keyword-column rule has something to align.
  TLz_SelectStmt* q = S.Query({u"a", u"b"}, {u"t"});
  S.Where(q, S.And(S.Cmp(S.Col(u"x"), u"=", S.Col(u"1")), S.Cmp(S.Col(u"y"), u"=", S.Col(u"2"))));
  S.OrderBy(q, {S.Sort(S.Col(u"a"))});
  return q;
}

// With left alignment the keywords are padded to 8, the length of ORDER BY, so items start at
// column 9. With right alignment SELECT, FROM and WHERE end at column 6, and ORDER BY, which is
// longer, keeps a single leading space.
TEST_F(SelectPrinter, KeywordColumnByAlignment) {
  struct TCase {
    const char* Name;
    int Align;
    const char* Text;
  };
  const TCase cases[] = {
      {"LeftWidth8", 0,
       "SELECT   a,\r\n         b\r\nFROM     t\r\nWHERE    x = 1\r\n         AND y = 2\r\nORDER BY a"},
      {"RightWidth6", 1,
       "SELECT a,\r\n       b\r\n  FROM t\r\n WHERE x = 1\r\n       AND y = 2\r\n ORDER BY a"},
  };
  for (const TCase& c : cases) {
    // The option is set on the shared options on each pass; SetUp restores the default only once,
    // before the test, not between cases.
    GlobalFmtOpt->Select_keywords_alignOption = static_cast<IAlignOption>(c.Align);
    TSelectScene scene;
    auto s = Analysed(OrderedQuery(scene));
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Text) << c.Name;
    // The printing flag must be cleared once the text has been produced.
    EXPECT_FALSE(s->PrettyPrinting) << c.Name;
  }
}

// Keyword width follows the longest keyword printed: 8 for GROUP BY, which gives SELECT three
// spaces, and 12 for GROUP BY ALL, which gives SELECT seven spaces.
TEST_F(SelectPrinter, GroupByWidths) {
  struct TCase {
    const char* Name;
    bool All;
    bool Order;
    const char* Text;
  };
  const TCase cases[] = {
      {"GroupBy", false, false, "SELECT   a\r\nFROM     t\r\nGROUP BY a"},
      {"GroupByAll", true, false, "SELECT       a\r\nFROM         t\r\nGROUP BY ALL a"},
      // ORDER BY brings the width back to 8: the three words stand unpadded.
      {"GroupByAllAndOrderBy", true, true,
       "SELECT   a\r\nFROM     t\r\nGROUP BY ALL a\r\nORDER BY a"},
  };
  for (const TCase& c : cases) {
    TSelectScene scene;
    TLz_SelectStmt* q = scene.Query({u"a"}, {u"t"});
    scene.GroupBy(q, {u"a"}, c.All);
    if (c.Order) scene.OrderBy(q, {scene.Sort(scene.Col(u"a"))});
    auto s = Analysed(q);
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Text) << c.Name;
  }
}

// Outer counts parentheses around the whole query and Inner counts those closed before ORDER BY.
// Each level indents the inner lines by one more space, and IndentOffset must equal the sum, so
// one of each gives an offset of 2.
TEST_F(SelectPrinter, Parentheses) {
  struct TCase {
    const char* Name;
    int Outer, Inner;
    bool Order;
    const char* Text;
  };
  const TCase cases[] = {
      {"OnePair", 1, 0, false, "(SELECT a\r\n FROM   t)"},
      {"ClosedBeforeOrderBy", 0, 1, true, "(SELECT   a\r\n FROM     t)\r\nORDER BY a"},
      {"AroundAndBeforeOrderBy", 1, 1, true, "((SELECT   a\r\n  FROM     t)\r\n ORDER BY a)"},
  };
  for (const TCase& c : cases) {
    TSelectScene scene;
    TLz_SelectStmt* q = scene.Query({u"a"}, {u"t"});
    if (c.Order) scene.OrderBy(q, {scene.Sort(scene.Col(u"a"))});
    scene.Parens(q, c.Outer, c.Inner);
    auto s = Analysed(q);
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Text) << c.Name;
    EXPECT_EQ(s->Layout().IndentOffset, c.Outer + c.Inner) << c.Name;
  }
}

// Each operand picks its own keyword width: the left one, which has ORDER BY, pads to 8, while the
// right one, without it, pads FROM to 6.
TEST_F(SelectPrinter, UnionAllPrintsEachOperandWithItsOwnPrinter) {
  TLz_SelectStmt* left = S.Query({u"a"}, {u"t"});
  S.OrderBy(left, {S.Sort(S.Col(u"a"))});
  TLz_SelectStmt* u = S.SetOp(TSelectSqlStatement::sstUnionAll, left, S.Query({u"b"}, {u"v"}),
                              u"UNION", u"ALL");
  auto s = Analysed(u);
  EXPECT_EQ(U8(s->GetAsPrettyText()),
            "SELECT   a\r\nFROM     t\r\nORDER BY a\r\nUNION ALL\r\nSELECT b\r\nFROM   v");
}

// A hint moves the select list to its own line, indented seven spaces, and leaves a trailing space
// after SELECT; the hint text itself does not appear in the expected output.
TEST_F(SelectPrinter, HintPutsTheListOnTheNextLine) {
  auto s = Analysed(S.Query({u"a"}, {u"t"}));
  s->SetHintText(u"/*+ rule */");
  EXPECT_EQ(U8(s->GetAsPrettyText()), "SELECT \r\n       a\r\nFROM   t");
}

// A clause text of a single space drops that clause: once HAVING's text is one space the HAVING
// line disappears, and the TOP text set the same way adds nothing.
TEST_F(SelectPrinter, OneSpaceRemovesAClause) {
  TLz_SelectStmt* q = S.Query({u"a"}, {u"t"});
  S.Having(q, S.Cmp(S.Col(u"b"), u">", S.Col(u"1")));
  auto s = Analysed(q);
  EXPECT_EQ(U8(s->GetAsPrettyText()), "SELECT a\r\nFROM   t\r\nHAVING b > 1");
  s->EditClauseTexts().HavingClauseText = u" ";
  s->EditClauseTexts().topclauseText = u" ";
  EXPECT_EQ(U8(s->GetAsPrettyText()), "SELECT a\r\nFROM   t");
}

// With AndOrUnderWhere, left alignment starts AND at column 1 with no indent, while right
// alignment ends it at column 6, under WHERE.
TEST_F(SelectPrinter, AndOrUnderWhere) {
  struct TCase {
    const char* Name;
    int Align;
    const char* Text;
  };
  const TCase cases[] = {
      {"Left", 0, "SELECT a\r\nFROM   t\r\nWHERE  x = 1\r\nAND y = 2"},
      {"Right", 1, "SELECT a\r\n  FROM t\r\n WHERE x = 1\r\n   AND y = 2"},
  };
  for (const TCase& c : cases) {
    GlobalFmtOpt->AndOrUnderWhere = true;
    GlobalFmtOpt->Select_keywords_alignOption = static_cast<IAlignOption>(c.Align);
    TSelectScene scene;
    TLz_SelectStmt* q = scene.Query({u"a"}, {u"t"});
    scene.Where(q, scene.And(scene.Cmp(scene.Col(u"x"), u"=", scene.Col(u"1")),
                             scene.Cmp(scene.Col(u"y"), u"=", scene.Col(u"2"))));
    auto s = Analysed(q);
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Text) << c.Name;
  }
}

// IndentLen 10 with TabSize 4 gives two tabs and two spaces: the indent is made of whole tabs plus
// spaces for the remainder. FROM still pads to 6.
TEST_F(SelectPrinter, IndentUnitUnderUseTab) {
  GlobalFmtOpt->SelectItemInNewLine = true;
  GlobalFmtOpt->UseTab = true;
  GlobalFmtOpt->IndentLen = 10;
  GlobalFmtOpt->TabSize = 4;
  auto s = Analysed(S.Query({u"a"}, {u"t"}));
  EXPECT_EQ(U8(s->GetAsPrettyText()), "SELECT \r\n\t\t  a\r\nFROM   t");
}

// The throw must reach the caller and the printing flag must still end false, so the statement
// printer clears the flag even when a child fails.
TEST_F(SelectPrinter, PrintingFlagClearedWhenAChildFails) {
  TLz_SelectStmt* q = S.Query({u"a"}, {u"t"});
  S.Where(q, S.T.Make<TThrowingExpression>());
  auto s = Analysed(q);
  EXPECT_THROW(s->GetAsPrettyText(), ETessaroError);
  EXPECT_FALSE(s->PrettyPrinting);
}

// A printer whose owner has the wrong class writes an error text as its output instead of
// throwing; a statement with nothing parsed prints as empty.
TEST_F(SelectPrinter, OwnerCheckAndUnparsedStatement) {
  TLzJoin join;
  TSelectSqlStatementPP printer(&join);
  WideString text;
  printer.GetPrettyText(text);
  EXPECT_EQ(U8(text), "Owner class should be TSelectSqlStatement, error classtype:TLzJoin");
  TSelectSqlStatement empty(0);  // nothing to parse
  EXPECT_EQ(U8(empty.GetAsPrettyText()), "");
}

// With AndOr at 0 the line breaks before OR, at 1 after AND, and at 2 not at all. + and - break
// before the operator with a two-space indent, which stays even with no left operand. % prints
// without spaces, = keeps its spaces on one line, and || breaks with no indent.
TEST_F(ExpressionPrinter, OperatorForms) {
  auto& T = S.T;
  struct TCase {
    const char* Name;
    TLz_Node* Expr;
    int AndOr;
    const char* Text;
  };
  const TCase cases[] = {
      {"Unary", T.Expr(Expr_Unary, nullptr, T.Tok(u"-", ttMinus, 0), S.Col(u"a")), 0, "-a"},
      {"ArithmeticWithoutLeft", T.Bin(Expr_Arithmetic, nullptr, u"-", S.Col(u"a")), 0, "  -a"},
      // Not "--1", which would begin a comment.
      {"SignBeforeNegative",
       T.Expr(Expr_Unary, nullptr, T.Tok(u"-", ttMinus, 0),
              T.Expr(Expr_Unary, nullptr, T.Tok(u"-", ttMinus, 0), S.Col(u"1"))),
       0, "- -1"},
      {"Arithmetic", T.Bin(Expr_Arithmetic, S.Col(u"a"), u"+", S.Col(u"b")), 0, "a\r\n  + b"},
      {"Percent", T.Bin(Expr_Arithmetic, S.Col(u"a"), u"%", S.Col(u"b")), 0, "a%b"},
      {"Concatenation", T.Bin(Expr_ConcatenationOP, S.Col(u"a"), u"||", S.Col(u"b")), 0, "a\r\n||b"},
      {"OrBefore", T.Expr(Expr_OR, S.Col(u"x"), S.Kw(u"OR"), S.Col(u"y")), 0, "x\r\n OR y"},
      {"AndAfter", S.And(S.Col(u"x"), S.Col(u"y")), 1, "x AND\r\ny"},
      {"AndNoBreak", S.And(S.Col(u"x"), S.Col(u"y")), 2, "x AND y"},
      {"Comparison", S.Cmp(S.Col(u"x"), u"=", S.Col(u"1")), 0, "x = 1"},
      {"NotSupported", T.Expr(Expr_NotSupported, S.Col(u"x")), 0, "Not supported expression!"},
      {"EmptyParenthesis", T.Expr(Expr_Parenthesis, nullptr), 0, "( )"},
  };
  for (const TCase& c : cases) {
    // The option is set on the printer that GetPrettyPrinter returns and takes effect in the print
    // that follows.
    auto* printer = dynamic_cast<TLzCustomExpressionPP*>(c.Expr->GetPrettyPrinter());
    ASSERT_NE(printer, nullptr) << c.Name;
    printer->LinefeedsAndOr_option = static_cast<ILinefeedsAndOrOption>(c.AndOr);
    EXPECT_EQ(U8(c.Expr->GetAsPrettyText()), c.Text) << c.Name;
  }
}

TEST_F(ExpressionPrinter, ParenthesisIndentsItsInnerLines) {
  auto& T = S.T;
  TLzCustomExpression* sum = T.Bin(Expr_Arithmetic, S.Col(u"a"), u"+", S.Col(u"b"));
  TLzCustomExpression* p = T.Expr(Expr_Parenthesis, sum);
  // Inside the parentheses the + line gets three spaces: its own two plus one for the open
  // parenthesis.
  p->EditRare().LeftParenToken = S.Punct(u"(", ttLeftParenthesis);
  p->EditRare().RightParenToken = S.Punct(u")", ttRightParenthesis);
  EXPECT_EQ(U8(p->GetAsPrettyText()), "(a\r\n   + b)");
}

TEST_F(ExpressionPrinter, CommaChainBreaksAfterEveryFourthComma) {
  auto& T = S.T;
  const char16_t* names[] = {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i"};
  TLz_Node* chain = S.Col(names[8]);
  // Builds a right-nested chain a,(b,(c,...,i)) from the tail backwards; the printer breaks after
  // the fourth and eighth commas.
  for (int i = 7; i >= 0; --i) chain = T.Expr(Expr_Comma, S.Col(names[i]), S.Comma(), chain);
  EXPECT_EQ(U8(chain->GetAsPrettyText()), "a,b,c,d,\r\ne,f,g,h,\r\ni");
}

TEST_F(ExpressionPrinter, LongLeftDeepChains) {
  // Far deeper than the nesting bound of recursive text forms.
  constexpr int Terms = 20000;
  struct TCase {
    const char* Name;
    TLzOpType Kind;
    const char16_t* Op;
    const char* Line;
  };
  const TCase cases[] = {{"Or", Expr_OR, u"OR", "\r\n OR x"}, {"Plus", Expr_Arithmetic, u"+", "\r\n  + x"}};
  for (const TCase& c : cases) {
    // Each chain nests to the left, 19999 levels deep. The expected text is x followed by one
    // operator line for each added term, and the whole chain must print.
    TLz_Node* chain = S.Col(u"x");
    for (int i = 1; i < Terms; ++i) chain = S.T.Expr(c.Kind, chain, S.Kw(c.Op), S.Col(u"x"));
    std::string expected = "x";
    for (int i = 1; i < Terms; ++i) expected += c.Line;
    EXPECT_EQ(U8(chain->GetAsPrettyText()), expected) << c.Name;
  }
}

// The same owner check as the statement printer, here for a plain node handed to the expression
// printer.
TEST_F(ExpressionPrinter, OwnerCheck) {
  TLz_Node other;
  TLzCustomExpressionPP printer(&other);
  WideString text;
  printer.GetPrettyText(text);
  EXPECT_EQ(U8(text), "Owner class should be TLzCustomExpression, error classtype:TLz_Node");
}

// A call Name(args...) with commas before the later arguments.
TLz_FuncCall* Call(TSelectScene& S, const WideString& Name, std::initializer_list<TLz_Node*> Args) {
  // With no arguments, args is left unset, and the call still prints its parentheses, as the
  // NoArguments case shows.
  auto* c = S.T.Make<TLz_FuncCall>();
  c->funcname = S.Name(Name);
  c->LeftParen = S.Punct(u"(", ttLeftParenthesis);
  c->RightParen = S.Punct(u")", ttRightParenthesis);
  if (Args.size() > 0) c->args = S.Items(Args);
  return c;
}

// CommaOption 0 puts the comma after each argument and breaks, indenting later arguments two
// spaces. Options 1 and 2 move the comma to the start of the line, with 2 adding a space. Option 3
// keeps one line until it grows long, then breaks before the next comma, as LongLineBreaks shows.
TEST_F(FunctionCallPrinter, ArgumentLayouts) {
  const WideString twenty = u"aaaaaaaaaaaaaaaaaaaa";
  struct TCase {
    const char* Name;
    TLz_FuncCall* Call;
    int CommaOption;
    const char* Text;
  };
  // Decode breaks after its first three arguments and then after each pair, with continuation
  // lines indented nine spaces.
  const TCase cases[] = {
      {"NoArguments", Call(S, u"F", {}), 0, "F()"},
      {"CommaAfter", Call(S, u"F", {S.Col(u"a"), S.Col(u"b"), S.Col(u"c")}), 0, "F(a,\r\n  b,\r\n  c)"},
      {"CommaBefore", Call(S, u"F", {S.Col(u"a"), S.Col(u"b")}), 1, "F(a\r\n  ,b)"},
      {"CommaBeforeWithSpace", Call(S, u"F", {S.Col(u"a"), S.Col(u"b")}), 2, "F(a\r\n  , b)"},
      {"OneLine", Call(S, u"F", {S.Col(u"a"), S.Col(u"b")}), 3, "F(a,b)"},
      {"LongLineBreaks", Call(S, u"F", {S.Col(twenty), S.Col(twenty), S.Col(u"c")}), 3,
       "F(aaaaaaaaaaaaaaaaaaaa,aaaaaaaaaaaaaaaaaaaa\r\n  ,c)"},
      {"Decode",
       Call(S, u"Decode",
            {S.Col(u"x"), S.Col(u"1"), S.Col(u"'a'"), S.Col(u"2"), S.Col(u"'b'"), S.Col(u"'c'")}),
       0, "Decode(x,1,'a',\r\n         2,'b',\r\n         'c')"},
  };
  for (const TCase& c : cases) {
    auto* printer = dynamic_cast<TLz_FuncCallPP*>(c.Call->GetPrettyPrinter());
    ASSERT_NE(printer, nullptr) << c.Name;
    // The comma option is set for each case on the call's own printer before printing.
    printer->CommaOption = static_cast<ILinefeedsCommaOption>(c.CommaOption);
    EXPECT_EQ(U8(c.Call->GetAsPrettyText()), c.Text) << c.Name;
  }
}

TEST_F(FunctionCallPrinter, TwoTokenArguments) {
  // Builds a two-token dummy node; an empty Second leaves Item2 unset, so only the first token
  // prints.
  auto pair = [this](const WideString& First, const WideString& Second) {
    auto* d = S.T.Make<TLz_DummyNode>();
    d->Nodetype = ntDummyTwoTokens;
    d->Item1 = S.T.Tok(First);
    if (!Second.empty()) d->SetItem2(S.T.Tok(Second));
    return d;
  };
  // One token prints alone, and two tokens are joined by a single space.
  EXPECT_EQ(U8(Call(S, u"Count", {pair(u"*", u"")})->GetAsPrettyText()), "Count(*)");
  EXPECT_EQ(U8(Call(S, u"F", {pair(u"DISTINCT", u"x")})->GetAsPrettyText()), "F(DISTINCT x)");
}

TEST_F(FunctionCallPrinter, ConvertShapeAndAnalyticClause) {
  TLz_FuncCall* convert = Call(S, u"Convert", {});
  // The fntTypeFirst shape prints the type operand, then each operand after its comma separator,
  // all on one line. Ordinary arguments, by contrast, break after their commas under the default
  // option.
  convert->FuncType = TLz_FuncCall::fntTypeFirst;
  convert->EditRare().TypeOperand = S.Name(u"varchar");
  convert->EditRare().Operand1 = S.Col(u"x");
  convert->Rare().Operand1->SeparatorToken = S.Comma();
  convert->EditRare().Operand2 = S.Col(u"120");
  convert->Rare().Operand2->SeparatorToken = S.Comma();
  EXPECT_EQ(U8(convert->GetAsPrettyText()), "Convert(varchar,x,120)");

  TLz_FuncCall* ranked = Call(S, u"F", {S.Col(u"a")});
  auto* over = S.T.Make<exprtest::TTestAttr>();
  over->Name = S.T.Tok(u"OVER ()");
  // A trailer prints on its own line, indented two spaces, after the closing parenthesis.
  ranked->EditRare().Trailer = over;
  EXPECT_EQ(U8(ranked->GetAsPrettyText()), "F(a)\r\n  OVER ()");
}

TEST_F(FunctionCallPrinter, ExpressionHandsItsOptionsToTheCall) {
  TLz_FuncCall* call = Call(S, u"F", {S.Col(u"a"), S.Col(u"b")});
  TLzCustomExpression* e = S.Cmp(call, u"=", S.Col(u"1"));
  auto* printer = dynamic_cast<TLzCustomExpressionPP*>(e->GetPrettyPrinter());
  ASSERT_NE(printer, nullptr);
  // The expression's comma option is handed to the nested call for this print only.
  printer->CommaOption = lfNolinebreakComma;
  EXPECT_EQ(U8(e->GetAsPrettyText()), "F(a,b) = 1");
  // The call's own option is back afterwards.
  EXPECT_EQ(U8(call->GetAsPrettyText()), "F(a,\r\n  b)");
}

// BuildJoin turns each hand-built join expression into a TLzJoin, whose printer puts the joined
// table on a new line and the qualifier two spaces further in.
TEST_F(JoinPrinter, QualificationsAndNesting) {
  TSelectSqlStatement owner(0);
  auto join = [&](uint8_t Type, TLz_Node* Left, TLz_Node* Right,
                  std::initializer_list<const char16_t*> Words, TLz_JoinQual* Qual) {
    auto* j = S.T.Make<TLz_JoinExpr>();
    j->JoinType = Type;
    j->Left = Left;
    j->Right = Right;
    j->GetTokenList()->Add(S.Kw(u"JOIN"));
    const char16_t* const* w = Words.begin();
    // Join keywords are optional: with none the join prints as a bare JOIN, and one or two print
    // before it.
    if (Words.size() > 0) j->JoinKeywords.First = S.Kw(w[0]);
    if (Words.size() > 1) j->JoinKeywords.Second = S.Kw(w[1]);
    j->Qualifier = Qual;
    return j;
  };
  auto on = [&](TLz_Node* Condition) {
    auto* q = S.T.Make<TLz_JoinQual>();
    q->QualKind = TLz_JoinQual::qkOn;
    q->OnCondition = Condition;
    q->GetTokenList()->Add(S.Kw(u"ON"));
    return q;
  };
  auto usingList = [&](std::initializer_list<const char16_t*> Columns) {
    auto* q = S.T.Make<TLz_JoinQual>();
    q->QualKind = TLz_JoinQual::qkUsing;
    q->UsingColumns = S.T.Make<TLz_List>();
    for (const char16_t* c : Columns) {
      TSourceToken* t = S.T.Tok(c);
      // Only columns after the first get a comma separator, so USING prints as (a,b) without
      // spaces.
      if (q->UsingColumns->GetCount() > 0) t->EditLayout().SeparatorToken = S.Comma();
      q->UsingColumns->Add(t);
    }
    // USING and its parentheses are added as tokens of the qualifier.
    for (const char16_t* w : {u"USING", u"(", u")"}) q->GetTokenList()->Add(S.Kw(w));
    return q;
  };
  TLzJoin* left = owner.BuildJoin(
      join(6, S.Ref(u"t1"), S.Ref(u"t2"), {u"LEFT", u"OUTER"},
           on(S.Cmp(S.Col(u"t1", u"a"), u"=", S.Col(u"t2", u"a")))),
      nullptr, false);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(U8(left->GetAsPrettyText()), "t1\r\nLEFT OUTER JOIN t2\r\n  ON t1.a = t2.a");

  TLzJoin* plain = owner.BuildJoin(join(0, S.Ref(u"t1"), S.Ref(u"t2"), {}, usingList({u"a", u"b"})),
                                   nullptr, false);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(U8(plain->GetAsPrettyText()), "t1\r\nJOIN t2\r\n  USING(a,b)");

  TlzJoinPP printer(plain);
  WideString items;
  // GetJoinItemsText gives only the text after the leading table.
  printer.GetJoinItemsText(items);
  EXPECT_EQ(U8(items), "JOIN t2\r\n  USING(a,b)");
}

// A join built by hand with one item, marked as nested once and given parenthesis tokens and an
// alias. It must open with the parenthesis, indent the JOIN line by one space and end with the
// alias after the closing parenthesis.
TEST_F(JoinPrinter, ParenthesisedJoinWithAlias) {
  TLzJoin outer;
  auto* inner = new TLzJoin(&outer);
  auto* table = new TLzTable(&outer);
  table->EditRare().TableNameOverride = u"t1";
  inner->JoinTable = table;
  inner->JoinTableType = 1;
  auto* item = new TLzJoinItem(&outer);
  auto* right = new TLzTable(&outer);
  right->EditRare().TableNameOverride = u"t2";
  item->JoinItemTable = right;
  item->JoinItemTableType = 1;
  item->GetTokenList()->Add(S.Kw(u"JOIN"));
  inner->JoinItems->Add(item);
  inner->NestedLevel = 1;
  inner->GetTokenList()->Add(S.Punct(u"(", ttLeftParenthesis));
  inner->GetTokenList()->Add(S.Punct(u")", ttRightParenthesis));
  inner->AliasClause = S.Alias(u"x");
  const std::string text = U8(inner->GetAsPrettyText());
  EXPECT_EQ(text.substr(0, 1), "(");
  EXPECT_NE(text.find("\r\n JOIN"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 3), ") x") << text;
}

TEST_F(JoinPrinter, OwnerChecksAndEmptyJoin) {
  TLz_Node other;
  TlzJoinPP join(&other);
  TLzJoinItemPP item(&other);
  WideString text;
  join.GetPrettyText(text);
  EXPECT_EQ(U8(text), "Owner class should be TLzJoin, error classtype:TLz_Node");
  // The same string is reused, and the expectation shows that GetPrettyText replaces the earlier
  // message rather than appending to it.
  item.GetPrettyText(text);
  EXPECT_EQ(U8(text), "Owner class should be TLzJoinItem, error classtype:TLz_Node");
  TLzJoin empty;
  // A join with no table prints nothing.
  EXPECT_EQ(U8(empty.GetAsPrettyText()), "");
}

TEST_F(JoinPrinter, AlterSessionAndReferencesPrintAsWritten) {
  TAlterSessionStatement s(1);
  // Tokens scanned from the script are handed to the statement, which prints them as written
  // without the closing semicolon and then clears its printing flag.
  S.T.Script.Scan(u"ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY';");
  for (TSourceToken* t : S.T.Script.List->Items) s.AddSourceToken(t);
  EXPECT_EQ(U8(s.GetAsPrettyText()), "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY'");
  EXPECT_FALSE(s.PrettyPrinting);
  TLz_Node other;
  TAlterSessionStatementPP session(&other);
  TLzConstraintRefClausePP references(&other);
  WideString text;
  session.GetPrettyText(text);
  EXPECT_EQ(U8(text), "Owner class should be TAlterSessionStatement, error classtype:TLz_Node");
  references.GetPrettyText(text);
  EXPECT_EQ(U8(text), "Owner class should be TLzConstraintRefClause, error classtype:TLz_Node");
}

}  // namespace
