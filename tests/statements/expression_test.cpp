// The expression model: text, XML, walks, analysis, re-parse of a new text,
// list builders and deep trees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/clausekinds.h"
#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/exprtestutil.h"
#include "statements/grammarbuilders.h"
#include "stacktestutil.h"

using namespace exprtest;

namespace {

// One row of the text table: Name becomes the test-name suffix through the generator at the end of
// the instantiation, Build makes the expression inside the row's tree, and Expected is the exact
// text GetAsText must return, leading blanks included.
struct TTextCase {
  const char* Name;
  std::function<TLz_Node*(TTree&)> Build;
  const char16_t* Expected;
};

// Holds no state; each row builds its own TTree, so rows share no nodes.
class ExpressionText : public ::testing::TestWithParam<TTextCase> {};

TEST_P(ExpressionText, PrintsAsExpected) {
  // Kept alive for the whole test: the NodeAccess test below shows that while a TAttrLinks lives,
  // names are made as TTestAttr nodes and not as TLz_Attr.
  TAttrLinks links;
  TTree t;
  TLz_Node* e = GetParam().Build(t);
  // Both sides pass through U8, so they are compared as narrow strings.
  EXPECT_EQ(U8(e->GetAsText()), U8(GetParam().Expected));
}

// Builds an expression that has no operator token (the middle argument is nullptr). Its keywords
// are added to its own token list instead, each as a ttKeyword token with code 0. The text rows
// show the words print in the order given: between the operands for NOT IN and AT TIME ZONE, after
// the left operand for IS NOT NULL, and alone when both operands are null.
TLzCustomExpression* Own(TTree& t, TLzOpType Kind, TLz_Node* Left, TLz_Node* Right,
                         std::initializer_list<const char16_t*> Words) {
  TLzCustomExpression* e = t.Expr(Kind, Left, nullptr, Right);
  // Order matters: the words are appended one by one, and the text and walk tables both expect
  // them in this order.
  for (const char16_t* w : Words) e->GetTokenList()->Add(t.Tok(w, ttKeyword, 0));
  return e;
}

// The lambda at the end turns each row's Name into its test name, so every Name must be unique and
// a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExpressionText,
    ::testing::Values(
        TTextCase{"Arithmetic", [](TTree& t) { return t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"b")); }, u"a + b"},
        TTextCase{"PercentWithoutSpaces", [](TTree& t) { return t.Bin(Expr_Arithmetic, t.Name(u"a"), u"%", t.Name(u"b")); }, u"a%b"},
        TTextCase{"ArithmeticOneSideEmpty", [](TTree& t) { return t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"  ")); }, u""},
        TTextCase{"ComparisonWithAny", [](TTree& t) {
           // With only "a > b", the text would have no group word. Setting groupcompareType and
           // GroupCompareToken makes "ANY" print between the operator and the right operand.
           auto* e = t.Bin(Expr_Comparison, t.Name(u"a"), u">", t.Name(u"b"));
           // The group-compare fields live in the rare part: writes go through EditRare and reads
           // go through Rare().
           e->EditRare().groupcompareType = 1;
           e->EditRare().GroupCompareToken = t.Tok(u"ANY", ttKeyword, 0);
           return e; }, u"a > ANY b"},
        TTextCase{"AndWordInLowerCase", [](TTree& t) { return t.Bin(Expr_AND, t.Name(u"a"), u"AND", t.Name(u"b")); }, u"a and b"},
        TTextCase{"OrOneSideEmpty", [](TTree& t) { return t.Bin(Expr_OR, t.Name(u" "), u"OR", t.Name(u"b")); }, u"b"},
        TTextCase{"AndBothEmpty", [](TTree& t) { return t.Bin(Expr_AND, t.Name(u""), u"AND", t.Name(u"")); }, u""},
        TTextCase{"NotIn", [](TTree& t) { return Own(t, Expr_NotIn, t.Name(u"a"), t.Name(u"(1)"), {u"NOT", u"IN"}); }, u"a NOT IN (1)"},
        TTextCase{"IsNotNull", [](TTree& t) { return Own(t, Expr_IsNotNull, t.Name(u"a"), nullptr, {u"IS", u"NOT", u"NULL"}); }, u" a IS NOT NULL"},
        TTextCase{"UnaryMinusDirectlyBeforeName", [](TTree& t) { return t.Expr(Expr_Unary, nullptr, t.Tok(u"-", ttMinus, 45), t.Name(u"x")); }, u" -x"},
        TTextCase{"NotOverUnaryTrimmed", [](TTree& t) {
           // On its own, the unary minus prints " -x" with a leading blank, as the row above
           // shows. Under NOT, the row expects "NOT -x", so the nested blank is not added to the
           // blank after NOT.
           return t.Expr(Expr_NOT, nullptr, t.Tok(u"NOT", ttKeyword, 0), t.Expr(Expr_Unary, nullptr, t.Tok(u"-", ttMinus, 45), t.Name(u"x"))); }, u"NOT -x"},
        TTextCase{"Parenthesis", [](TTree& t) { return t.Expr(Expr_Parenthesis, t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"b"))); }, u"(a + b)"},
        TTextCase{"EmptyParenthesis", [](TTree& t) { return t.Expr(Expr_Parenthesis, nullptr); }, u"()"},
        TTextCase{"ParenthesisOverBlank", [](TTree& t) { return t.Expr(Expr_Parenthesis, t.Name(u" ")); }, u""},
        TTextCase{"FuncCallMember", [](TTree& t) { return t.Expr(Expr_FuncCall, t.Attr(u"f()"), t.Tok(u"m")); }, u"f().m"},
        TTextCase{"Rollup", [](TTree& t) { return t.Expr(Expr_Rollup, t.Attr(u"(a,b)"), t.Tok(u"ROLLUP")); }, u"ROLLUP(a,b)"},
        TTextCase{"TimestampLiteral", [](TTree& t) { return Own(t, Expr_Mssql_timestamp_literal, nullptr, nullptr, {u"{", u"ts", u"'x'", u"}"}); }, u"{ ts 'x' }"},
        TTextCase{"AtTimeZone", [](TTree& t) { return Own(t, Expr_AtTimeZone, t.Name(u"d"), t.Name(u"'utc'"), {u"AT", u"TIME", u"ZONE"}); }, u" d AT TIME ZONE 'utc'"},
        TTextCase{"TextOverrideWins", [](TTree& t) {
           // The inner sum would print "a + b", but its TextOverride replaces that text.
           auto* e = t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"b"));
           e->EditLayout().TextOverride = u"x";
           // The outer comparison prints "x = c": a parent prints the override of its child and
           // not the child's operands.
           return t.Bin(Expr_Comparison, e, u"=", t.Name(u"c")); }, u"x = c"},
        TTextCase{"NotSupported", [](TTree& t) { return t.Expr(Expr_NotSupported, t.Name(u"a")); }, u""}),
    [](const auto& info) { return std::string(info.param.Name); });

// TSubqueryProbe prints as "select 1" while it has no errors. After one error is recorded on it,
// the whole EXISTS expression prints as empty.
TEST(ExpressionText, ExistsOverSubqueryWithErrorsPrintsEmpty) {
  TTree t;
  TSubqueryProbe sub(0);
  // The left operand is nullptr. EXISTS is the operator token and the probe is the right operand.
  auto* e = t.Expr(Expr_Exists, nullptr, t.Tok(u"EXISTS", ttKeyword, 0), &sub);
  EXPECT_EQ(U8(e->GetAsText()), "EXISTS select 1");
  sub.AddError(1, u"hint", u"x", 1, 1);
  EXPECT_EQ(U8(e->GetAsText()), "");
}

// Each name operand becomes an <attr> element. The expression element carries its kind name in
// exprtype and its operator text in exproop, and is closed by CRLF.
TEST(ExpressionXml, ComparisonOfTwoNames) {
  TAttrLinks links;
  TTree t;
  auto* e = t.Bin(Expr_Comparison, t.Name(u"a"), u"=", t.Name(u"b"));
  EXPECT_EQ(U8(e->GetAsXml()),
            "<expression exprtype=\"Expr_Comparison\" exproop=\"=\"><attr>a</attr><attr>b</attr>"
            "</expression>\r\n");
  // Group kind 3 with the token "All" makes exproop read "= All": the operator and the group word
  // are joined by one blank, and the word keeps its spelling.
  e->EditRare().groupcompareType = 3;
  e->EditRare().GroupCompareToken = t.Tok(u"All");
  EXPECT_NE(e->GetAsXml().find(u"exproop=\"= All\""), WideString::npos);
}

// Three levels of nesting: NOT over a parenthesis over a sum whose operator text is "<". The
// parenthesis has no operator token, so its exproop is empty. The "<" is escaped as &lt;, and each
// closing tag is followed by CRLF.
TEST(ExpressionXml, NestedAndOneOperandKinds) {
  TTree t;
  auto* sum = t.Bin(Expr_Arithmetic, t.Name(u"a"), u"<", t.Name(u"b"));
  auto* paren = t.Expr(Expr_Parenthesis, sum);
  auto* e = t.Expr(Expr_NOT, nullptr, t.Tok(u"NOT"), paren);
  EXPECT_EQ(U8(e->GetAsXml()),
            "<expression exprtype=\"Expr_NOT\" exproop=\"NOT\">"
            "<expression exprtype=\"Expr_Parenthesis\" exproop=\"\">"
            "<expression exprtype=\"Expr_Arithmetic\" exproop=\"&lt;\"><attr>a</attr><attr>b</attr>"
            "</expression>\r\n</expression>\r\n</expression>\r\n");
}

// A plain TLzCustomExpression of kind Expr_Case, not a TLzCaseExpression, prints only its operand
// as a bare <attr>, with no expression element and no CRLF.
TEST(ExpressionXml, CaseKindWithoutCaseClassIsAPlainLeaf) {
  TTree t;
  EXPECT_EQ(U8(t.Expr(Expr_Case, t.Attr(u"c"))->GetAsXml()), "<attr>c</attr>");
}

// Two tokens turned into a chain, with only the second given a comma separator. The XML holds b's
// <attr> alone: the first item of the name list produces no element.
TEST(ExpressionXml, FirstItemOfANameListHasNoElement) {
  TAttrLinks links;
  TTree t;
  TLz_List* list = t.List({t.Tok(u"a"), t.Tok(u"b")});
  // Items[1] is token b. Its separator is the token the chain builder takes as the comma between a
  // and b.
  AsSourceToken(list->Items[1])->EditLayout().SeparatorToken = t.Tok(u",", ttComma, 44);
  TLzCustomExpression* chain = BuildExprFromTokenList(t.Owner.get(), list);
  EXPECT_EQ(U8(chain->GetAsXml()), "<attr>b</attr>");
}

// ---- Walks ----

std::string Trace(TLzCustomExpression* e, bool Post, int StopAt = -1) {
  std::string out;
  int n = 0;
  auto cb = [&](TLz_Node* node, bool leaf) {
    // A blank goes before every entry except the first, so the result has no leading or trailing
    // blank.
    out += (out.empty() ? "" : " ") + U8(node->GetAsText()) + (leaf ? "!" : "");
    // Counts the call before comparing: on the first call n becomes 1, so StopAt 1 stops right
    // after the root.
    return ++n != StopAt;
  };
  if (Post) e->PostOrderTraverse(cb);
  else e->PreOrderTraverse(cb);
  return out;
}

// The tree is the sum with a product as its right operand. In pre-order, each node is reported
// before its operands, left to right. In post-order, the operands come first.
TEST(ExpressionWalks, PreAndPostOrder) {
  TAttrLinks links;
  TTree t;
  // a + b * c
  auto* e = t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+",
                  t.Bin(Expr_Arithmetic, t.Name(u"b"), u"*", t.Name(u"c")));
  // The root, then leaf a, then the product, then its leaves b and c.
  EXPECT_EQ(Trace(e, false), "a + b * c a! b * c b! c!");
  EXPECT_EQ(Trace(e, true), "a! b! c! b * c a + b * c");
  // The walk stops at the first report, so only the root appears.
  EXPECT_EQ(Trace(e, false, 1), "a + b * c");
  // The post-order walk stops at the second report, after leaves a and b.
  EXPECT_EQ(Trace(e, true, 2), "a! b!");
  // The walk keeps its pending nodes in WalkStack in the rare part. The stack is empty after both
  // full and interrupted walks.
  EXPECT_TRUE(e->Rare().WalkStack.empty());
  // Marks of an interrupted walk are cleared.
  EXPECT_EQ(AsNode(e->rexpr)->NodeMark, 0);
  // A node whose descend flag is off is reported but not entered.
  static_cast<TLzCustomExpression*>(e->rexpr.Get())->DescendFlag = false;
  // Once the product's DescendFlag is off, the product is still reported, but b! and c! are not.
  EXPECT_EQ(Trace(e, false), "a + b * c a! b * c");
  // A leaf expression is reported alone.
  EXPECT_EQ(Trace(t.Name(u"x"), true), "x!");
}

// A part that walks itself (a CASE) walks the expressions inside it above
// the entries of the walk around it: that walk goes on after the part where
// it stopped, with its depth given back.
TEST(ExpressionWalks, WalkInsideAPartResumesTheWalkAroundIt) {
  TTree t;
  // A CASE that has only its CASE and END tokens and a condition, a + b, with no WHEN list.
  auto* c = t.Make<TLzCaseExpression>();
  c->GetTokenList()->Add(t.Tok(u"CASE"));
  c->GetTokenList()->Add(t.Tok(u"END"));
  c->ConditionExpr = t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"b"));
  // The CASE sits two levels down on the left: ((CASE … END) * c) - d.
  auto* e = t.Bin(Expr_Arithmetic, t.Bin(Expr_Arithmetic, c, u"*", t.Name(u"c")), u"-", t.Name(u"d"));
  node_fixtures::TRecordingVisitor v;
  e->Accept(&v);
  std::string log;
  // Keeps only the "visit " lines and takes the word after that prefix, up to the next blank, so
  // the log lists the visited tokens in order.
  for (const std::string& line : v.Log)
    if (line.rfind("visit ", 0) == 0) log += line.substr(6, line.find(' ', 6) - 6) + " ";
  // The CASE's own tokens bracket its condition. After END, the outer walk resumes with *, c, -
  // and d in source order.
  EXPECT_EQ(log, "CASE a + b END * c - d ");
  // Every pre entry was matched by a post entry, so the recorded depth is back at zero.
  EXPECT_EQ(v.Depth, 0);
}

TEST(ExpressionWalks, VisitorOrderOfParenthesisAndNotIn) {
  TTree t;
  // NOT IN with no operator token; its two keywords are its own tokens.
  auto* in = t.Expr(Expr_NotIn, t.Name(u"a"), nullptr, t.Name(u"l"));
  in->GetTokenList()->Add(t.Tok(u"NOT"));
  in->GetTokenList()->Add(t.Tok(u"IN"));
  auto* e = t.Expr(Expr_Parenthesis, in);
  // The parenthesis tokens are set explicitly so that the walk has them to visit.
  e->EditRare().LeftParenToken = t.Tok(u"(");
  e->EditRare().RightParenToken = t.Tok(u")");
  node_fixtures::TRecordingVisitor v;
  e->Accept(&v);
  std::string log;
  for (const std::string& line : v.Log)
    if (line.rfind("visit ", 0) == 0) log += line.substr(6, line.find(' ', 6) - 6) + " ";
  // The walk order is: left paren, left operand, the NOT IN keywords, right operand, right paren.
  EXPECT_EQ(log, "( a NOT IN l ) ");
  // The log opens and closes with the outer expression's pre and post entries.
  EXPECT_EQ(v.Log.front(), "pre TLzCustomExpression 1");
  EXPECT_EQ(v.Log.back(), "post TLzCustomExpression 1");
  EXPECT_EQ(v.Depth, 0);
}

// ---- Analysis ----

TEST(ExpressionAnalysis, CommaListAnalysesEveryItem) {
  // A fresh TAttrLinks, so AttrCalls holds only the name analyses made in this test.
  TAttrLinks links;
  TTree t;
  TCustomSqlStatement statement(0);
  auto* c = t.Name(u"c");
  // The chain is right-nested: a , (b , c).
  auto* last = t.Bin(Expr_Comma, t.Name(u"b"), u",", c);
  auto* top = t.Bin(Expr_Comma, t.Name(u"a"), u",", last);
  // Clause kind 4 is passed down unchanged to every name the analysis reaches.
  top->AnalyzeInStatement(&statement, 4);
  // This is an ASSERT, so the [2] reads below are always in range.
  ASSERT_EQ(AttrCalls().size(), 3u);
  EXPECT_EQ(U8(AttrCalls()[0].Name), "a");
  EXPECT_EQ(U8(AttrCalls()[2].Name), "c");
  EXPECT_EQ(AttrCalls()[2].ClauseKind, 4);
  // The analysis records parents and the statement on the way down. c's parent is the inner comma,
  // and only the outer comma is marked top level.
  EXPECT_EQ(c->ParentExpr(), last);
  EXPECT_EQ(c->Statement, &statement);
  EXPECT_TRUE(top->IsTopLevel);
  EXPECT_FALSE(c->IsTopLevel);
}

TEST(ExpressionAnalysis, KindsAnalyseTheirOperands) {
  struct TCase {
    TLzOpType Kind;
    const char* Expected;
  };
  // The expected string lists which operands are analysed, l or r. Exists and Cursor analyse only
  // the right operand, Attr only the left, Comparison both, and Const and isoftype_list neither.
  const TCase cases[] = {{Expr_Exists, "r"}, {Expr_Const, ""}, {Expr_Attr, "l"},
                         {Expr_Comparison, "lr"}, {Expr_isoftype_list, ""}, {Expr_Cursor, "r"}};
  for (const TCase& c : cases) {
    // A new TAttrLinks and tree for each case. Without this, the calls of earlier cases would add
    // to "seen".
    TAttrLinks links;
    TTree t;
    TCustomSqlStatement statement(0);
    t.Expr(c.Kind, t.Attr(u"l"), nullptr, t.Attr(u"r"))->AnalyzeInStatement(&statement, 4);
    std::string seen;
    for (const TAttrCall& call : AttrCalls()) seen += U8(call.Name);
    // On failure, the message names the kind through OpTypeNames.
    EXPECT_EQ(seen, c.Expected) << U8(WideString(OpTypeNames[c.Kind]));
  }
}

TEST(ExpressionAnalysis, SubqueryRunsWithParentAndRestoresTheDepthCounter) {
  TTree t;
  TCustomSqlStatement statement(0);
  // Runs once with a sub-query that succeeds and once with one whose analysis fails.
  for (bool fail : {false, true}) {
    TSubqueryProbe sub(0);
    sub.Root = t.Attr(u"root");
    sub.Fail = fail;
    auto* in = t.Expr(Expr_In, t.Name(u"a"), t.Tok(u"IN"), &sub);
    // The counter is saved before the factory-style increment, so the check below can tell whether
    // the analysis undid that increment.
    const int32_t depth = GlobalFmtOpt->SubqueryDepth;
    ++GlobalFmtOpt->SubqueryDepth;  // the node factory counted the sub-query
    // A failing sub-query's analysis throws ETessaroError, and the exception passes out of the IN
    // expression.
    if (fail) EXPECT_THROW(in->AnalyzeInStatement(&statement, 4), ETessaroError);
    else in->AnalyzeInStatement(&statement, 4);
    // Both ways, the counter returns to its saved value, so the decrement also happens when the
    // analysis throws.
    EXPECT_EQ(GlobalFmtOpt->SubqueryDepth, depth) << fail;
    // The probe ran exactly once. It saw the outer statement as its parent, received clause kind
    // 4, and reports the IN as its parent expression.
    EXPECT_EQ(sub.Runs, 1);
    EXPECT_EQ(sub.SeenParent, &statement);
    EXPECT_EQ(sub.NodeClauseKind, 4);
    EXPECT_EQ(sub.GetParentExpression(), in);
  }
}

// ---- Re-parse of a new text ----

struct TReparseShape {
  // Used as the name of the parameterised case.
  const char* Name;
  // The number of statements the built driver holds. 0 gives a driver with none.
  int Statements;
  int FieldType;  // 0: no field
  // Whether each statement gets an "x = x" WHERE comparison.
  bool Where;
  const char16_t* After = nullptr;  // a token of the statement after the condition
};

// Builds a TTessaro with Shape.Statements statements shaped as described, as if a parse had
// produced them. Where is set to the WHERE of the last statement built, or to null when no
// statement has one. Each WHERE is an Expr_Comparison with the same TTestAttr on both sides, and
// its "=" token in its own token list. The statement's source token list holds "=", "x" and,
// optionally, the After token.
std::unique_ptr<TCustomTessaro> MakeDriver(const TReparseShape& Shape, TLzCustomExpression*& Where) {
  auto driver = std::make_unique<TTessaro>(0);
  // Cleared first, so a shape without a WHERE hands back null and not a stale pointer.
  Where = nullptr;
  for (int i = 0; i < Shape.Statements; ++i) {
    auto* s = new TCustomSqlStatement(0);
    if (Shape.FieldType != 0) {
      auto* f = new TLzField(s);
      // The field type is stored narrowed to uint8_t. The shapes use 1 and 2.
      f->FieldType = static_cast<uint8_t>(Shape.FieldType);
      s->Fields->Add(f);
    }
    if (Shape.Where) {
      Where = new TLzCustomExpression(s);
      Where->oper = Expr_Comparison;
      auto* x = new TTestAttr(s);
      auto* token = new TSourceToken(s);
      token->SourceCode = u"x";
      x->Name = token;
      Where->lexpr = x;
      // The same node is both operands, so the expression has only one name token.
      Where->rexpr = x;
      auto* op = new TSourceToken(s);
      op->SourceCode = u"=";
      Where->opname = op;
      Where->GetTokenList()->Add(op);
      s->WhereClause = Where;
      // Attaches a token to the statement's source list and records the index that AddSourceToken
      // returns, so each token knows its place.
      auto add = [s](TSourceToken* t) {
        t->SetContainer(&s->SourceTokenList);
        t->ListIndex = s->AddSourceToken(t);
      };
      add(op);  // the list holds "= x": the condition ends at x
      add(token);
      if (Shape.After != nullptr) {
        auto* after = new TSourceToken(s);
        after->SourceCode = Shape.After;
        after->TokenType = ttIdentifier;
        add(after);
      }
    }
    // Statements are added in creation order, so with two statements the second one's WHERE is the
    // one returned in Where.
    driver->SqlStatements()->Add(s);
  }
  return driver;
}

class ExpressionReparse : public ::testing::TestWithParam<TReparseShape> {};

TEST_P(ExpressionReparse, AdoptsOnlyOneWhereExpression) {
  // The shape of the driver handed to AdoptReparse.
  TReparseShape shape = GetParam();
  TTree t;
  // The tree starts as a + b. Its left operand is kept below to see whether the adoption replaced
  // it.
  auto* e = t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"b"));
  TLz_Node* oldLeft = e->lexpr;
  TLzCustomExpression* parsedWhere;
  // The driver stands for the parse of the text. The text itself is always stored as the
  // expression's override.
  e->AdoptReparse(u"x = x", MakeDriver(shape, parsedWhere));
  // ReparseQuery wraps a condition into the query that is parsed: "select a from c where "
  // followed by the text.
  EXPECT_EQ(U8(TLzCustomExpression::ReparseQuery(u"x = x")), "select a from c where x = x");
  // An adoption happens only with exactly one statement, a field of type 1, a WHERE, and nothing
  // after the condition except ";". Of the eight shapes, OneSelectWithColumn and ClosingSemicolon
  // qualify. A second statement, no field, field type 2, no WHERE, an empty driver or "order"
  // after the condition do not.
  const bool good = GetParam().Statements == 1 && GetParam().FieldType == 1 && GetParam().Where &&
                    (GetParam().After == nullptr || WideString(GetParam().After) == u";");
  if (good) {
    // When the driver is adopted, the expression takes the parsed kind and new operands, and keeps
    // the driver so the adopted nodes stay alive. Its only own token is the parsed "=".
    EXPECT_EQ(e->oper, Expr_Comparison);
    EXPECT_NE(e->lexpr, oldLeft);
    EXPECT_NE(e->Rare().ReparseDriver, nullptr);
    EXPECT_EQ(e->OwnTokenCount(), 1);
  } else {
    // When it is not adopted, the kind, the operands and the empty driver are all as before.
    EXPECT_EQ(e->oper, Expr_Arithmetic);
    EXPECT_EQ(e->lexpr, oldLeft);
    EXPECT_EQ(e->Rare().ReparseDriver, nullptr);
  }
  EXPECT_EQ(U8(e->GetAsText()), "x = x");  // the override stays either way
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ExpressionReparse,
    ::testing::Values(TReparseShape{"OneSelectWithColumn", 1, 1, true},
                      TReparseShape{"SecondStatement", 2, 1, true},
                      TReparseShape{"NoFields", 1, 0, true},
                      TReparseShape{"ExpressionField", 1, 2, true},
                      TReparseShape{"NoWhere", 1, 1, false},
                      TReparseShape{"NothingParsed", 0, 0, false},
                      TReparseShape{"ClosingSemicolon", 1, 1, true, u";"},
                      TReparseShape{"TextAfterTheCondition", 1, 1, true, u"order"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ExpressionReparse, FailedTextKeepsTheOperandsOfTheLastAdoptedOne) {
  // A parse of "bad" gives no driver; a good text the one-expression shape.
  auto adopt = [](TLzCustomExpression* E, const WideString& Text) {
    TLzCustomExpression* where;
    TReparseShape shape{"good", 1, 1, true};
    E->AdoptReparse(Text, Text.find(u"bad") != WideString::npos ? nullptr : MakeDriver(shape, where));
  };
  TTree t;
  auto* e = t.Name(u"a");
  adopt(e, u"x = x");
  // The first adoption's driver, used to check that a failed text does not replace it.
  TCustomTessaro* adopted = e->Rare().ReparseDriver.get();
  ASSERT_NE(adopted, nullptr);
  // No driver, so nothing is adopted, and the earlier driver stays.
  adopt(e, u"bad (");
  EXPECT_EQ(e->Rare().ReparseDriver.get(), adopted);  // the adopted operands stay alive
  // With the override cleared, the text comes from the adopted operands, which still print "x =
  // x".
  e->EditLayout().TextOverride.clear();
  EXPECT_EQ(U8(e->GetAsText()), "x = x");
  // A second adoption frees the first driver and keeps none of its tokens.
  adopt(e, u"x = x");
  // A different driver now; the expression still owns just the one "=" token, so none of the first
  // driver's tokens remain with it.
  EXPECT_NE(e->Rare().ReparseDriver.get(), adopted);
  EXPECT_EQ(e->OwnTokenCount(), 1);
}

TEST(ExpressionReparse, DriverThatBuildsNoSelectKeepsTheTree) {
  // The real driver of each dialect: whatever it makes of the text, anything
  // but one select with one WHERE expression leaves the tree as it was.
  for (uint8_t vendor : {DbVMssql, DbVOracle, DbVMysql, DbVDB2, DbVAccess}) {
    TTree t;
    auto* e = t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"b"));
    e->DbVendor = vendor;
    TLz_Node* left = e->lexpr;
    // SetAsText re-parses by default. Wrapped in the select, the union text gives something other
    // than one select with one WHERE, so nothing is adopted.
    e->SetAsText(u"x = 1 union select y from z");
    EXPECT_EQ(e->lexpr, left) << int(vendor);
    EXPECT_EQ(e->Rare().ReparseDriver, nullptr) << int(vendor);
    // The text is still stored, so it prints back unchanged even though the tree was kept.
    EXPECT_EQ(U8(e->GetAsText()), "x = 1 union select y from z") << int(vendor);
  }
}

TEST(ExpressionReparse, WithoutReparseOnlyStoresTheText) {
  TTree t;
  auto* e = t.Name(u"a");
  // With ReparseOnSetText off, SetAsText runs no parse at all.
  e->ReparseOnSetText = false;
  e->SetAsText(u"b + 1");
  // The kind is still Expr_Attr, while the stored text prints as given.
  EXPECT_EQ(e->oper, Expr_Attr);
  EXPECT_EQ(U8(e->GetAsText()), "b + 1");
}

// ---- Builders ----

TEST(ExpressionBuilders, TokenListBecomesACommaChain) {
  TAttrLinks links;
  TTree t;
  TSourceToken* a = t.Tok(u"a");
  TSourceToken* c1 = t.Tok(u",", ttComma, 44);
  TSourceToken* b = t.Tok(u"b");
  // The separator is ";" but is typed as a comma token with code 44. The builder takes each item's
  // separator as its operator, whatever its text.
  TSourceToken* c2 = t.Tok(u";", ttComma, 44);
  TSourceToken* c = t.Tok(u"c");
  b->EditLayout().SeparatorToken = c1;
  c->EditLayout().SeparatorToken = c2;
  // Three items give a right-nested chain: a , (b ; c). The first separator, on b, belongs to the
  // top node, and the second, on c, belongs to the inner node.
  TLzCustomExpression* top = BuildExprFromList(t.Owner.get(), t.List({a, b, c}));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->oper, Expr_Comma);
  EXPECT_EQ(top->opname, c1);
  // Only the first item stays a bare name. The inner node's operands are both wrapped in Expr_Attr
  // expressions.
  EXPECT_TRUE(IsAttrNode(top->lexpr));  // the first item is a bare name
  auto* second = dynamic_cast<TLzCustomExpression*>(top->rexpr.Get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->opname, c2);
  EXPECT_EQ(dynamic_cast<TLzCustomExpression*>(second->lexpr.Get())->oper, Expr_Attr);
  EXPECT_EQ(dynamic_cast<TLzCustomExpression*>(second->rexpr.Get())->oper, Expr_Attr);
  // The separators print with no blanks around them, giving "a,b;c".
  EXPECT_EQ(U8(top->GetAsText()), "a,b;c");
}

TEST(ExpressionBuilders, SingleItemsAndOtherClasses) {
  TAttrLinks links;
  TTree t;
  TLzCustomExpression* only = t.Name(u"x");
  // A list holding one expression returns that same node, with no wrapper.
  EXPECT_EQ(BuildExprFromExprList(t.Owner.get(), t.List({only})), only);
  // One token, or one name node, becomes an Expr_Attr expression.
  TLzCustomExpression* fromToken = BuildExprFromTokenList(t.Owner.get(), t.List({t.Tok(u"y")}));
  ASSERT_NE(fromToken, nullptr);
  EXPECT_EQ(fromToken->oper, Expr_Attr);
  EXPECT_EQ(U8(fromToken->GetAsText()), "y");
  TLzCustomExpression* fromAttr = BuildExprFromList(t.Owner.get(), t.List({t.Attr(u"z")}));
  ASSERT_NE(fromAttr, nullptr);
  EXPECT_EQ(fromAttr->oper, Expr_Attr);
  // An item that is neither a name, a token nor an expression, here a dummy node marked ntConst,
  // makes the builder return nullptr.
  auto* constant = t.Make<TLz_DummyNode>();
  constant->Nodetype = ntConst;
  EXPECT_EQ(BuildExprFromList(t.Owner.get(), t.List({constant})), nullptr);
  // An empty list and a null list both give nullptr.
  EXPECT_EQ(BuildExprFromList(t.Owner.get(), t.List({})), nullptr);
  EXPECT_EQ(BuildExprFromList(t.Owner.get(), nullptr), nullptr);
}

// ---- Deep trees ----

// Past the walks' depth bounds; each check runs at this depth and at twice
// it on a stack of its own, and the deeper tree takes no more of the stack:
// the walks loop over a chain, they do not recurse once per level (which at
// 100,000 levels would exhaust the stack).
constexpr int kDeep = 5000;
// Frames meeting a page boundary differently; a frame per level would add
// thousands.
constexpr size_t kDepthSlack = 8192;

// The stack used at Deep against that at twice Deep.
void ExpectFlatStack(const std::function<void(int)>& Check) {
  // Measures the stack used by the whole check at kDeep levels, then at twice that.
  const size_t once = stacktest::StackBytesUsed([&] { Check(kDeep); });
  const size_t twice = stacktest::StackBytesUsed([&] { Check(2 * kDeep); });
  // Doubling the depth may add at most kDepthSlack bytes. Code that takes one frame per level
  // would add thousands of frames and fail here.
  EXPECT_LE(twice, once + kDepthSlack) << "stack bytes at " << kDeep << " levels: " << once << ", at "
                                       << 2 * kDeep << ": " << twice;
}

// Builds a sum that deepens on the left: each step makes the previous tree the left operand of a
// new "+". Terms names give Terms - 1 operators; Terms 3 gives ((a + a) + a).
TLzCustomExpression* LeftDeepSum(TTree& t, int Terms) {
  TLzCustomExpression* e = t.Name(u"a");
  for (int i = 1; i < Terms; ++i) e = t.Bin(Expr_Arithmetic, e, u"+", t.Name(u"a"));
  return e;
}

void LeftDeepSumPrintsWalksAndAnalyses(int Deep) {
  SCOPED_TRACE(Deep);
  TAttrLinks links;
  TTree t;
  TLzCustomExpression* e = LeftDeepSum(t, Deep);
  const WideString text = e->GetAsText();
  // Deep one-character names plus Deep - 1 " + " of three characters gives 4·Deep - 3. For 3
  // terms, that is 9, "a + a + a".
  ASSERT_EQ(text.size(), static_cast<size_t>(Deep) * 4 - 3);
  EXPECT_EQ(U8(text.substr(0, 9)), "a + a + a");

  const WideString xml = e->GetAsXml();
  // rfind from position 0 returns 0 only when the XML starts with the outermost sum's opening tag.
  EXPECT_EQ(xml.rfind(u"<expression exprtype=\"Expr_Arithmetic\" exproop=\"+\">", 0), 0u);
  // Each of the Deep names gives "<attr>a</attr>", 14 characters. Each of the Deep - 1 sums adds
  // its opening tag and "</expression>\r\n".
  EXPECT_EQ(xml.size(), static_cast<size_t>(Deep) * 14 +
                            static_cast<size_t>(Deep - 1) *
                                (WideString(u"<expression exprtype=\"Expr_Arithmetic\" exproop=\"+\">").size() +
                                 WideString(u"</expression>\r\n").size()));

  TCustomSqlStatement statement(0);
  e->AnalyzeInStatement(&statement, 4);
  // Each term's name is analysed exactly once, so a deep tree loses no names.
  EXPECT_EQ(AttrCalls().size(), static_cast<size_t>(Deep));

  // The visitor walk stops at the depth bound of every walk and records it.
  node_fixtures::TRecordingVisitor v;
  e->Accept(&v);
  // The depth counts down to zero even though the walk stopped early, and DepthExceeded records
  // that the bound was hit.
  EXPECT_EQ(v.Depth, 0);
  EXPECT_TRUE(v.DepthExceeded);
  int visits = 0;
  for (const std::string& line : v.Log) visits += line.rfind("visit ", 0) == 0;
  // About the "+" and the right name of every level above the bound.
  EXPECT_GT(visits, 2 * (TLzVisitorAbs::MaxDepth - 4));
  EXPECT_LT(visits, 2 * TLzVisitorAbs::MaxDepth);

  // The start token is the first solid token of the script, the leftmost "a", found without
  // recursing down the left chain.
  EXPECT_EQ(e->GetStartToken(), t.Script.Solid(0));
  // The top node's right operand is an Expr_Attr wrapper, and its lexpr is the TTestAttr whose
  // Name token ends the expression.
  auto* last = static_cast<TLzCustomExpression*>(e->rexpr.Get());
  EXPECT_EQ(e->GetEndToken(), static_cast<TTestAttr*>(last->lexpr.Get())->Name);

  int pre = 0, post = 0;
  // Both callbacks always return true, so every node is reported: Deep leaves plus Deep - 1 sums
  // makes 2·Deep - 1.
  e->PreOrderTraverse([&](TLz_Node*, bool) { return ++pre > 0; });
  e->PostOrderTraverse([&](TLz_Node*, bool) { return ++post > 0; });
  EXPECT_EQ(pre, Deep * 2 - 1);
  EXPECT_EQ(post, Deep * 2 - 1);
}

// Runs the whole check at kDeep and at 2·kDeep and compares the stack used.
TEST(ExpressionDeep, LongLeftDeepSumPrintsWalksAndAnalyses) { ExpectFlatStack(LeftDeepSumPrintsWalksAndAnalyses); }

void CommaListAndNestedParentheses(int Deep) {
  SCOPED_TRACE(Deep);
  TAttrLinks links;
  TTree t;
  // Every item after the first carries a comma separator, so the chain prints "x,x,…" with no
  // blanks.
  TLz_List* list = t.List({});
  for (int i = 0; i < Deep; ++i) {
    TLzCustomExpression* item = t.Name(u"x");
    if (i > 0) item->SeparatorToken = t.Tok(u",", ttComma, 44);
    list->Add(item);
  }
  TLzCustomExpression* chain = BuildExprFromExprList(t.Owner.get(), list);
  // Deep one-character names and Deep - 1 commas give 2·Deep - 1 characters.
  EXPECT_EQ(chain->GetAsText().size(), static_cast<size_t>(Deep) * 2 - 1);
  TCustomSqlStatement statement(0);
  // Clause kind 7 here. Only the count of analysed names is checked: one per item.
  chain->AnalyzeInStatement(&statement, 7);
  EXPECT_EQ(AttrCalls().size(), static_cast<size_t>(Deep));

  TLzCustomExpression* e = t.Name(u"y");
  // Each pass wraps the previous expression in one more parenthesis, so Deep levels give Deep "("
  // , "y" and Deep ")", which is 2·Deep + 1 characters.
  for (int i = 0; i < Deep; ++i) e = t.Expr(Expr_Parenthesis, e);
  EXPECT_EQ(e->GetAsText().size(), static_cast<size_t>(Deep) * 2 + 1);
}

TEST(ExpressionDeep, LongCommaListAndNestedParentheses) { ExpectFlatStack(CommaListAndNestedParentheses); }

}  // namespace

// ---- Node-factory builders ----

namespace {

TEST(NodeFactoryBuilders, CompoundNameHoldsItsPartAndTrailingToken) {
  TTree t;
  TLzCustomParser parser;
  // Until Builders is set, the parser makes no compound name and returns nullptr.
  EXPECT_EQ(parser.NewCompoundAttr(t.Tok(u"a"), t.Tok(u"b"), nullptr), nullptr);  // no builders
  parser.Builders = &StatementNodeBuilders();
  struct Row {
    const char* Name;
    bool Trailing;
  };
  // Two rows: one compound name with no trailing token, and one with a trailing token x.
  for (const Row& row : {Row{"two parts", false}, Row{"with a trailing token", true}}) {
    TSourceToken* a = t.Tok(u"a");
    TSourceToken* b = t.Tok(u"b");
    TSourceToken* x = row.Trailing ? t.Tok(u"x") : nullptr;
    // The first token becomes relname, and the second becomes the only part in attrs. The optional
    // third token becomes the SuffixToken in the rare part.
    auto* name = dynamic_cast<TLz_Attr*>(parser.NewCompoundAttr(a, b, x));
    ASSERT_NE(name, nullptr) << row.Name;
    EXPECT_EQ(name->relname, a);
    ASSERT_NE(name->attrs, nullptr);
    EXPECT_EQ(name->PartCount(), 1);
    EXPECT_EQ(name->Part(0), b);
    EXPECT_EQ(name->Rare().SuffixToken, x);
    EXPECT_EQ(name->NameForm, 0);
    // The name token and the last name both come from the part b, and the first name comes from a.
    EXPECT_EQ(name->GetNameToken(), b);
    EXPECT_EQ(U8(name->GetFirstName()), "a");
    EXPECT_EQ(U8(name->GetLastName()), "b");
    // The grammar sets the separator; the trailing token prints after a blank.
    name->NameSeparator = t.Tok(u".");
    // The trailing token prints after a blank, giving "a.b x", only when it is present.
    EXPECT_EQ(U8(name->GetAsText()), row.Trailing ? "a.b x" : "a.b") << row.Name;
  }
}

TEST(NodeFactoryBuilders, OperandsAreWrappedAsTheGrammarNeeds) {
  TTree t;
  TLzCustomParser parser;
  parser.Builders = &StatementNodeBuilders();
  // NewAttr makes a name node of type ntAttr, without wrapping it in an expression.
  auto* name = parser.NewAttr(t.Tok(u"a"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Nodetype, ntAttr);
  // NewConstExpression makes an Expr_Const expression whose left operand is the ntConst node.
  TLz_Node* constant = parser.NewConstExpression(t.Tok(u"1", ttNumber, 261), 1);
  auto* c = dynamic_cast<TLzCustomExpression*>(constant);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->oper, Expr_Const);
  EXPECT_EQ(c->lexpr->Nodetype, ntConst);

  // The bare name on the left is wrapped in an Expr_Attr expression when read through lexpr. The
  // constant expression on the right is used as it is.
  auto* cmp = dynamic_cast<TLzCustomExpression*>(
      parser.NewExpression(Expr_Comparison, t.Tok(u"="), name, constant));
  ASSERT_NE(cmp, nullptr);
  auto* left = dynamic_cast<TLzCustomExpression*>(cmp->lexpr.Get());
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->oper, Expr_Attr);
  EXPECT_EQ(left->lexpr, name);
  EXPECT_EQ(cmp->rexpr, constant);
  EXPECT_EQ(name->GetParentExpression(), cmp);
  // Operand sides are numbered 1 for left and 2 for right.
  EXPECT_EQ(name->OperandSide, 1);
  EXPECT_EQ(constant->OperandSide, 2);
  EXPECT_EQ(U8(cmp->GetAsText()), "a = 1");

  // For an Expr_Attr expression, the name becomes the left operand directly, with no second
  // wrapper.
  auto* attr = dynamic_cast<TLzCustomExpression*>(parser.NewExpression(Expr_Attr, nullptr, name, nullptr));
  EXPECT_EQ(attr->lexpr, name);
  auto* noOperand = t.Make<TLz_DummyNode>();
  noOperand->Nodetype = ntNoOperand;
  // A left operand of type ntNoOperand is not kept: lexpr reads as nullptr, and the unary prints "
  // -x" as in the text table.
  auto* unary = dynamic_cast<TLzCustomExpression*>(
      parser.NewExpression(Expr_Unary, t.Tok(u"-"), noOperand, parser.NewAttrExpression(t.Tok(u"x"))));
  EXPECT_EQ(unary->lexpr, nullptr);
  EXPECT_EQ(U8(unary->GetAsText()), " -x");
}

// A constant expression of the node factory holds only its token: its text,
// its edge tokens and its analysis leave the constant node unmade; the first
// read makes it as the factory would have, every read gives that node, and it
// lives as long as its expression.
TEST(NodeFactoryBuilders, ConstantNodeMadeAtFirstRead) {
  TTree t;
  TCustomSqlStatement statement(0);
  TLzCustomParser parser;
  parser.Builders = &StatementNodeBuilders();
  TSourceToken* one = t.Tok(u"1", ttNumber, 261);
  TSourceToken* two = t.Tok(u"'x'", ttSingleQuoteString, 262);
  // The second argument, 71 here and 302 below, is stored as the constant node's ConstKind once
  // the node is made.
  auto* left = static_cast<TLzCustomExpression*>(parser.NewConstExpression(one, 71));
  auto* right = static_cast<TLzCustomExpression*>(parser.NewConstExpression(two, 302));
  auto* sum = static_cast<TLzCustomExpression*>(parser.NewExpression(Expr_Arithmetic, t.Tok(u"+"), left, right));
  // Text, start and end tokens, and analysis all come from the pending token. Peek below shows
  // that none of them made a constant node.
  EXPECT_EQ(U8(sum->GetAsText()), "1 + 'x'");
  EXPECT_EQ(sum->GetStartToken(), one);
  EXPECT_EQ(sum->GetEndToken(), two);
  sum->AnalyzeInStatement(&statement, 4);
  EXPECT_EQ(left->Statement, &statement);
  // Peek looks at an operand without making its node, and Get makes it.
  for (auto* e : {left, right}) EXPECT_EQ(e->lexpr.Peek(), nullptr);

  // The first Get makes the TLz_Const. After that, the operand holds the node and no longer a
  // pending token.
  auto* made = dynamic_cast<TLz_Const*>(right->lexpr.Get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(right->lexpr.Get(), made);
  EXPECT_EQ(right->lexpr.PendingToken(), nullptr);
  // The node carries the kind given to NewConstExpression, its token as both ConstToken and first
  // list token, its parent, side 1, and the statement recorded by the earlier analysis.
  EXPECT_EQ(made->ConstKind, 302);
  EXPECT_EQ(made->ConstToken, two);
  EXPECT_EQ(made->TokenList.At(0), two);
  EXPECT_EQ(made->GetParentExpression(), right);
  EXPECT_EQ(made->OperandSide, 1);
  EXPECT_EQ(made->Statement, &statement);
  EXPECT_EQ(U8(made->GetAsText()), "'x'");
  // Replaced and put back (as an undone change does): the expression keeps it.
  right->lexpr = t.Make<TLz_DummyNode>();
  EXPECT_EQ(made->ConstToken, two);
  right->lexpr = made;
  EXPECT_EQ(right->lexpr.Get(), made);
  // The walk visits the constant node: the left one is made by it.
  std::vector<TLzVisitedAbs*> parts;
  // WalkedParts reports the left expression's constant node. Reaching that node makes it, so the
  // part equals what Peek now returns and is not null.
  ASSERT_TRUE(TLzCustomExpression::WalkedParts(left, parts));
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0], left->lexpr.Peek());
  EXPECT_NE(parts[0], nullptr);
}

// A name handed on bare to an operator stays bare in its operand: an analysis
// reads the name. The first read of the operand
// makes the name expression that the grammar would have made before the
// operator, with what an analysis would have given it; every later read gives
// the same node, which lives as long as the operator.
TEST(NodeFactoryBuilders, NameExpressionMadeAtFirstRead) {
  struct {
    bool Analysed;
    int Side;
  } rows[] = {{false, 1}, {false, 2}, {true, 1}, {true, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.Analysed) + " " + std::to_string(row.Side));
    TTree t;
    TCustomSqlStatement statement(0);
    TLzCustomParser parser;
    parser.Builders = &StatementNodeBuilders();
    // The same comparison twice: names handed on bare, and names in their
    // expressions made first (as every grammar did).
    auto build = [&](bool Bare) {
      TSourceToken* a = t.Tok(u"a");
      TSourceToken* b = t.Tok(u"b");
      auto name = [&](TSourceToken* Token) {
        TLz_Node* n = parser.NewAttr(Token);
        return Bare ? grammarbuilders::HandOnName(parser, n) : parser.NewExpression(Expr_Attr, nullptr, n, nullptr);
      };
      return static_cast<TLzCustomExpression*>(
          parser.NewExpression(Expr_Comparison, t.Tok(u"="), name(a), name(b)));
    };
    TLzCustomExpression* bare = build(true);
    TLzCustomExpression* made = build(false);
    TLzExprOperand& operand = row.Side == 1 ? bare->lexpr : bare->rexpr;
    TLzExprOperand& twin = row.Side == 1 ? made->lexpr : made->rexpr;
    // PendingName gives the bare name still held by the operand.
    auto* name = dynamic_cast<TLz_Attr*>(operand.PendingName());
    ASSERT_NE(name, nullptr);
    if (row.Analysed) {
      bare->AnalyzeInStatement(&statement, ckWhere);
      made->AnalyzeInStatement(&statement, ckWhere);
      // The analysis reaches the bare name and records its statement and clause kind without
      // making an expression around it.
      EXPECT_EQ(name->LastStatement, &statement);
      EXPECT_EQ(name->ClauseKind, ckWhere);
    }
    // The name is still pending after the analysis.
    EXPECT_EQ(operand.PendingName(), name);

    // The first Get makes the wrapper. The twin is the wrapper the grammar made directly, and its
    // fields are the reference.
    auto* e = dynamic_cast<TLzCustomExpression*>(operand.Get());
    auto* expected = dynamic_cast<TLzCustomExpression*>(twin.Get());
    ASSERT_NE(e, nullptr);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(operand.Get(), e);
    // Once made, the operand holds the expression and no longer a pending name.
    EXPECT_EQ(operand.PendingName(), nullptr);
    EXPECT_EQ(e->oper, Expr_Attr);
    EXPECT_EQ(e->lexpr.Get(), name);
    EXPECT_EQ(e->GetParentExpression(), bare);
    // Side, clause kind, top-level flag, statement and vendor all match the grammar-made twin, in
    // both the analysed and the unanalysed rows.
    EXPECT_EQ(e->OperandSide, expected->OperandSide);
    EXPECT_EQ(e->ClauseKind, expected->ClauseKind);
    EXPECT_EQ(e->IsTopLevel, expected->IsTopLevel);
    EXPECT_EQ(e->Statement, expected->Statement);
    EXPECT_EQ(e->DbVendor, expected->DbVendor);
    EXPECT_EQ(name->GetParentExpression(), e);
    EXPECT_EQ(name->OperandSide, 1);
    auto* twinName = static_cast<TLz_Attr*>(expected->lexpr.Get());
    // The name's ParentNode points at its wrapper exactly when the twin's name points at its own
    // wrapper.
    EXPECT_EQ(name->ParentNode == e, twinName->ParentNode == expected);
    // Replaced and put back (as an undone change does): the operator keeps it.
    operand = t.Make<TLz_DummyNode>();
    EXPECT_EQ(e->lexpr.Get(), name);
    operand = e;
    EXPECT_EQ(operand.Get(), e);
    EXPECT_EQ(U8(bare->GetAsText()), "a = b");
  }
}

// A constant handed on bare to an operator stays a token in its operand. The
// first read makes the constant expression the grammar would have made before
// the operator, with what an analysis would have given it; its text, XML and
// constant node are those of the expression made first.
TEST(NodeFactoryBuilders, ConstantExpressionMadeAtFirstRead) {
  struct {
    bool Analysed;
    int Side;
  } rows[] = {{false, 1}, {false, 2}, {true, 1}, {true, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.Analysed) + " " + std::to_string(row.Side));
    TTree t;
    TCustomSqlStatement statement(0);
    TLzCustomParser parser;
    parser.Builders = &StatementNodeBuilders();
    auto build = [&](bool Bare) {
      auto constant = [&](const char16_t* Text, int32_t Kind) {
        TSourceToken* token = t.Tok(Text, ttNumber, 261);
        // Bare constants go through HandOnConstant with the same kind that NewConstExpression gets
        // in the other build.
        return Bare ? grammarbuilders::HandOnConstant(parser, token, Kind) : parser.NewConstExpression(token, Kind);
      };
      return static_cast<TLzCustomExpression*>(
          parser.NewExpression(Expr_Comparison, t.Tok(u"="), constant(u"1", 71), constant(u"2.5", 62)));
    };
    TLzCustomExpression* bare = build(true);
    TLzCustomExpression* made = build(false);
    TLzExprOperand& operand = row.Side == 1 ? bare->lexpr : bare->rexpr;
    TLzExprOperand& twin = row.Side == 1 ? made->lexpr : made->rexpr;
    TSourceToken* token = operand.PendingConstant();
    ASSERT_NE(token, nullptr);
    // While the token is pending, Peek shows no node.
    EXPECT_EQ(operand.Peek(), nullptr);
    // An operator with pending constants is still not a leaf.
    EXPECT_FALSE(TLzCustomExpression::IsLeafNode(bare));
    if (row.Analysed) {
      bare->AnalyzeInStatement(&statement, ckWhere);
      made->AnalyzeInStatement(&statement, ckWhere);
      // The analysis leaves the constant as a token.
      EXPECT_EQ(operand.PendingConstant(), token);
    }

    auto* e = dynamic_cast<TLzCustomExpression*>(operand.Get());
    auto* expected = dynamic_cast<TLzCustomExpression*>(twin.Get());
    ASSERT_NE(e, nullptr);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(operand.Get(), e);
    EXPECT_EQ(operand.PendingConstant(), nullptr);
    // The other side is still a token until read.
    EXPECT_NE((row.Side == 1 ? bare->rexpr : bare->lexpr).PendingConstant(), nullptr);
    EXPECT_EQ(e->oper, Expr_Const);
    EXPECT_EQ(e->ConstantToken(), token);
    EXPECT_EQ(e->GetParentExpression(), bare);
    EXPECT_EQ(e->OperandSide, expected->OperandSide);
    EXPECT_EQ(e->ClauseKind, expected->ClauseKind);
    EXPECT_EQ(e->IsTopLevel, expected->IsTopLevel);
    EXPECT_EQ(e->Statement, expected->Statement);
    EXPECT_EQ(e->DbVendor, expected->DbVendor);
    // The made constant node has the same ConstKind as the twin's node and holds the original
    // token.
    auto* node = dynamic_cast<TLz_Const*>(e->lexpr.Get());
    auto* twinNode = dynamic_cast<TLz_Const*>(expected->lexpr.Get());
    ASSERT_NE(node, nullptr);
    ASSERT_NE(twinNode, nullptr);
    EXPECT_EQ(node->ConstKind, twinNode->ConstKind);
    EXPECT_EQ(node->ConstToken, token);
    EXPECT_EQ(U8(bare->GetAsText()), "1 = 2.5");
    // The XML is the same whether the constant expressions were made early or on first read.
    EXPECT_EQ(U8(bare->GetAsXml()), U8(made->GetAsXml()));
  }
}

// A value's node slot that holds a constant handed on bare: a read through the
// slot makes its constant expression once, of its kind; a kind a slot cannot
// carry is made at once.
TEST(NodeFactoryBuilders, HandedConstantReadFromItsSlot) {
  const struct {
    int32_t Kind;
    bool Bare;
  } rows[] = {{71, true}, {62, true}, {302, true}, {81, true}, {70, true}, {86, true}, {83, false}, {84, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Kind);
    TTree t;
    TLzCustomParser parser;
    parser.Builders = &StatementNodeBuilders();
    TSourceToken* token = t.Tok(u"1", ttNumber, 261);
    // HandOnConstant returns the node slot value for the constant.
    TLz_Node* slot = grammarbuilders::HandOnConstant(parser, token, row.Kind);
    // Filled by HandedConstant; this case checks only the returned token.
    uintptr_t code = 0;
    // The token comes back only for the kinds that stay bare.
    EXPECT_EQ(grammarbuilders::HandedConstant(slot, code) == token, row.Bare);
    // A constant slot never reports a handed name.
    EXPECT_EQ(grammarbuilders::HandedName(slot), nullptr);
    // NameExpressionIn makes the constant expression and stores it in the slot, so the slot equals
    // the result, and a second call returns the same node.
    TLz_Node* e = grammarbuilders::NameExpressionIn(parser, slot);
    auto* x = dynamic_cast<TLzCustomExpression*>(e);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(slot, e);
    EXPECT_EQ(grammarbuilders::NameExpressionIn(parser, slot), e);
    EXPECT_EQ(x->oper, Expr_Const);
    EXPECT_EQ(x->ConstantToken(), token);
    auto* node = dynamic_cast<TLz_Const*>(x->lexpr.Get());
    ASSERT_NE(node, nullptr);
    // The kind is carried through whether the expression was made at once or on this read.
    EXPECT_EQ(node->ConstKind, row.Kind);
  }
}

// Every grammar hands the names and constants of an operator on bare; the
// statement's analysis links the names and leaves both so.
TEST(NodeFactoryBuilders, AnalysisLeavesOperatorNamesBare) {
  for (uint8_t vendor : {DbVMssql, DbVOracle, DbVMysql, DbVAccess, DbVDB2}) {
    SCOPED_TRACE(int(vendor));
    TCustomTessaro driver(vendor);
    // The WHERE is an AND of two comparisons: "x.a = b" and "c > 1".
    driver.SetSqlText(u"SELECT a FROM t x WHERE x.a = b AND c > 1");
    driver.ParseSqlStatements();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    ASSERT_EQ(s->ErrorCount, 0);
    auto* where = dynamic_cast<TLzCustomExpression*>(s->WhereClause);
    ASSERT_NE(where, nullptr);
    int bare = 0, constants = 0;
    // The operands of the two comparisons are read with Peek, so counting makes nothing.
    for (TLzExprOperand* side : {&where->lexpr, &where->rexpr})
      if (auto* e = dynamic_cast<TLzCustomExpression*>(side->Peek())) {
        bare += (e->lexpr.PendingName() != nullptr) + (e->rexpr.PendingName() != nullptr);
        constants += (e->lexpr.PendingConstant() != nullptr) + (e->rexpr.PendingConstant() != nullptr);
      }
    // Three names remain bare after the full parse and analysis: x.a, b and c.
    EXPECT_EQ(bare, 3);
    // The 1 of c > 1 too.
    EXPECT_EQ(constants, 1);
    // The analysis still links the bare names: the tokens b and c are marked as fields.
    for (TSourceToken* t : s->SourceTokenList.Items)
      if (t->SourceCode == u"b" || t->SourceCode == u"c") {
        EXPECT_EQ(t->DBObjType, dotField);
      }
  }
}

// A value's node slot that holds a name handed on bare: a read through the
// slot makes its name expression once and keeps it there.
TEST(NodeFactoryBuilders, HandedNameReadFromItsSlot) {
  TTree t;
  TLzCustomParser parser;
  parser.Builders = &StatementNodeBuilders();
  TLz_Node* name = parser.NewAttr(t.Tok(u"a"));
  TLz_Node* slot = grammarbuilders::HandOnName(parser, name);
  // A name slot hands back its name.
  EXPECT_EQ(grammarbuilders::HandedName(slot), name);
  // The first read through the slot makes an Expr_Attr around the name and stores it in the slot,
  // and later reads return that node.
  TLz_Node* e = grammarbuilders::NameExpressionIn(parser, slot);
  auto* x = dynamic_cast<TLzCustomExpression*>(e);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->oper, Expr_Attr);
  EXPECT_EQ(x->lexpr.Get(), name);
  EXPECT_EQ(slot, e);
  EXPECT_EQ(grammarbuilders::NameExpressionIn(parser, slot), e);
  // A node that is not a name is never handed on bare.
  TLz_Node* constant = parser.NewConstExpression(t.Tok(u"1", ttNumber, 261), 71);
  // A constant expression given to HandOnName is not kept bare, so HandedName finds no name in the
  // slot.
  EXPECT_EQ(grammarbuilders::HandedName(grammarbuilders::HandOnName(parser, constant)), nullptr);
}

TEST(NodeFactoryBuilders, SetOperationSelect) {
  TTree t;
  TLzCustomParser parser;
  parser.Builders = &StatementNodeBuilders();
  auto* left = parser.NewNode<TLz_SelectStmt>();
  auto* right = parser.NewNode<TLz_SelectStmt>();
  TSourceToken* op = t.Tok(u"UNION");
  // Set kind 1, the operator token and both selects go into the rare part of one select node.
  auto* set = dynamic_cast<TLz_SelectStmt*>(parser.NewSetSelect(1, op, left, right));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Nodetype, ntSelectStmt);
  EXPECT_EQ(set->Rare().SetKind, 1);
  EXPECT_EQ(set->Rare().SetOperator, op);
  EXPECT_EQ(set->Rare().LeftSelect, left);
  EXPECT_EQ(set->Rare().RightSelect, right);
}

TEST(NodeFactoryBuilders, ParenthesisedListAndSubqueries) {
  TTree t;
  TLzCustomParser parser;
  parser.Builders = &StatementNodeBuilders();
  TLz_Node* a = parser.NewAttrExpression(t.Tok(u"a"));
  TLz_Node* b = parser.NewAttrExpression(t.Tok(u"b"));
  // Only b has a separator, so the list prints "a,b" inside the parentheses.
  b->SeparatorToken = t.Tok(u",", ttComma, 44);
  auto* paren = dynamic_cast<TLzCustomExpression*>(
      parser.NewExpression(Expr_Parenthesis, nullptr, t.List({a, b}), nullptr));
  EXPECT_EQ(U8(paren->GetAsText()), "(a,b)");

  // The statement being parsed makes the sub-query.
  TSubqueryHost host(0);
  // The host makes sub-queries as TSubqueryProbe objects that keep the root they were given.
  host.MakeSubquery = [](uint8_t Vendor, TLz_Node* Root) -> TCustomSqlStatement* {
    auto* sub = new TSubqueryProbe(Vendor);
    sub->Root = Root;
    return sub;
  };
  // Set only while the EXISTS is built, because the factory asks the parser's statement to make
  // the sub-query.
  parser.Statement = &host;
  auto* select = t.Make<TLz_DummyNode>();
  select->Nodetype = ntSelectStmt;
  const int32_t depth = GlobalFmtOpt->SubqueryDepth;
  auto* exists = dynamic_cast<TLzCustomExpression*>(
      parser.NewExpression(Expr_Exists, t.Tok(u"EXISTS"), nullptr, select));
  parser.Statement = nullptr;
  auto* sub = dynamic_cast<TSubqueryProbe*>(exists->rexpr.Get());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->Root, select);
  // Making the sub-query raises the counter by one.
  EXPECT_EQ(GlobalFmtOpt->SubqueryDepth, depth + 1);
  TCustomSqlStatement statement(0);
  exists->AnalyzeInStatement(&statement, 4);
  // The analysis of the EXISTS brings the counter back to its value before the build.
  EXPECT_EQ(GlobalFmtOpt->SubqueryDepth, depth);
}

}  // namespace

// ---- CASE, RETURNING, object and array access ----

namespace {

// Builds CASE expressions with two WHEN items. The optional simple condition x and the optional
// ELSE c cover the four shapes, and all share one tree.
struct TCaseScene {
  TTree T;
  // CASE [x] WHEN 1 THEN a WHEN 2 THEN b [ELSE c] END
  TLzCaseExpression* Build(bool Simple, bool Else) {
    auto* c = T.Make<TLzCaseExpression>();
    c->oper = Expr_Case;
    c->GetTokenList()->Add(T.Tok(u"CASE"));
    c->GetTokenList()->Add(T.Tok(u"END"));
    // Only a simple CASE gets a condition.
    if (Simple) c->SetConditionExpr(T.Name(u"x"));
    c->WhenThenList = T.List({});
    for (auto [w, r] : {std::pair{u"1", u"a"}, std::pair{u"2", u"b"}}) {
      auto* item = T.Make<TLzCaseWhen>();
      item->GetTokenList()->Add(T.Tok(u"WHEN"));
      item->GetTokenList()->Add(T.Tok(u"THEN"));
      item->SetWhenExpr(T.Name(w));
      item->SetThenExpr(T.Name(r));
      c->WhenThenList->Add(item);
    }
    if (Else) {
      // The ELSE part is a dummy node with ELSE as its token and c as Node1.
      auto* part = T.Make<TLz_DummyNode>();
      part->GetTokenList()->Add(T.Tok(u"ELSE"));
      part->Node1 = T.Name(u"c");
      c->SetElseClause(part);
    }
    return c;
  }
};

TEST(CaseExpression, PlainAndFormattedText) {
  TAttrLinks links;
  TCaseScene s;
  TLzCaseExpression* c = s.Build(true, true);
  // Each WHEN and the ELSE go on their own line, indented two blanks, and END goes on a line of
  // its own. A CASE with a condition prints it after CASE, followed by a blank.
  EXPECT_EQ(U8(c->GetAsText()), "CASE x \r\n  WHEN 1 THEN a\r\n  WHEN 2 THEN b\r\n  ELSE c\r\nEND");
  EXPECT_EQ(U8(s.Build(false, false)->GetAsText()), "CASE \r\n  WHEN 1 THEN a\r\n  WHEN 2 THEN b\r\nEND");
  auto* when = static_cast<TLzCaseWhen*>(AsNode(c->WhenThenList->Items[0]));
  // The option is global, so it is saved here and restored after the two checks.
  const bool saved = GlobalFmtOpt->CaseWhenThenInSameLine;
  GlobalFmtOpt->CaseWhenThenInSameLine = false;
  // With the option off, the pretty text puts THEN on a new line, while the plain text keeps one
  // line.
  EXPECT_EQ(U8(when->GetAsPrettyText()), "WHEN 1\r\nTHEN a");
  EXPECT_EQ(U8(when->GetAsText()), "WHEN 1 THEN a");
  GlobalFmtOpt->CaseWhenThenInSameLine = saved;
  // Without a WHEN list, the CASE prints as empty.
  c->WhenThenList = nullptr;
  EXPECT_EQ(U8(c->GetAsText()), "");
}

TEST(CaseExpression, AnalysisSetsTheElseExpressionForTheXml) {
  TAttrLinks links;
  TCaseScene s;
  TLzCaseExpression* c = s.Build(false, true);
  // Before analysis, the XML has no caseexpr_default element.
  EXPECT_EQ(c->GetAsXml().find(u"caseexpr_default"), WideString::npos);
  TCustomSqlStatement statement(0);
  // Inside a comparison the CASE is a leaf analysed on its own.
  auto* cmp = s.T.Bin(Expr_Comparison, c, u"=", s.T.Name(u"z"));
  cmp->AnalyzeInStatement(&statement, 4);
  std::string names;
  for (const TAttrCall& call : AttrCalls()) names += U8(call.Name);
  // Each WHEN condition and its result, then the ELSE, and then the comparison's right operand z:
  // "1a2bcz".
  EXPECT_EQ(names, "1a2bcz");
  // After analysis, the ELSE appears as caseexpr_default, after the list of WHEN items.
  EXPECT_EQ(U8(c->GetAsXml()),
            "<caseexpr>\r\n<caseexpr_whenclauselist>\r\n<caseexpr_whenclauseitem>\r\n"
            "<caseexpr_whenclauseitemcondition><attr>1</attr></caseexpr_whenclauseitemcondition>\r\n"
            "<caseexpr_whenclauseitemresult><attr>a</attr></caseexpr_whenclauseitemresult>\r\n"
            "</caseexpr_whenclauseitem>\r\n<caseexpr_whenclauseitem>\r\n"
            "<caseexpr_whenclauseitemcondition><attr>2</attr></caseexpr_whenclauseitemcondition>\r\n"
            "<caseexpr_whenclauseitemresult><attr>b</attr></caseexpr_whenclauseitemresult>\r\n"
            "</caseexpr_whenclauseitem></caseexpr_whenclauselist>\r\n"
            "<caseexpr_default><attr>c</attr></caseexpr_default></caseexpr>");
  // The comparison's XML embeds the CASE's own XML.
  EXPECT_NE(cmp->GetAsXml().find(u"<caseexpr>"), WideString::npos);
}

TEST(ReturningClause, BulkCollectInto) {
  TAttrLinks links;
  TTree t;
  auto* r = t.Make<TLzReturningClause>();
  r->RowList = t.List({t.Name(u"a"), t.Name(u"b")});
  r->NameList = t.List({t.Name(u"x")});
  // The text has two blanks before each list.
  EXPECT_EQ(U8(r->GetAsText()), "returning  a,b into  x");
  // Setting IntoType 2 adds "bulk collect" before "into".
  r->IntoType = 2;
  EXPECT_EQ(U8(r->GetAsText()), "returning  a,b bulk collect into  x");
}

TEST(AccessNodes, ObjectAndArrayAccess) {
  TAttrLinks links;
  TTree t;
  auto* object = t.Make<TLzObjectAccess>();
  object->ObjectExpr = t.Name(u"o");
  object->MemberAttr = t.Attr(u"m");
  // The member's separator token supplies the ".".
  object->MemberAttr->SeparatorToken = t.Tok(u".");
  EXPECT_EQ(U8(object->GetAsText()), "o.m");
  auto* array = t.Make<TLzArrayAccess>();
  array->ArrayExpr = t.Name(u"arr");
  // The subscript is a parenthesis expression, so it prints as "(i)".
  array->FirstSubscript = t.Expr(Expr_Parenthesis, t.Name(u"i"));
  EXPECT_EQ(U8(array->GetAsText()), "arr(i)");
  TCustomSqlStatement statement(0);
  t.Expr(Expr_ArrayAccess, array)->AnalyzeInStatement(&statement, 4);
  EXPECT_TRUE(AttrCalls().empty());  // subscripts stay unanalysed
  t.Expr(Expr_ObjectAccess, object)->AnalyzeInStatement(&statement, 4);
  // The object and its member are analysed. The member's call records the object access as its
  // parent.
  ASSERT_EQ(AttrCalls().size(), 2u);
  EXPECT_EQ(AttrCalls()[1].Parent, object);
}

}  // namespace

namespace {

TEST(ExpressionFormatting, PaddingAndLineBreaks) {
  TAttrLinks links;
  TTree t;
  auto* sum = t.Bin(Expr_Arithmetic, t.Name(u"a"), u"+", t.Name(u"b"), ttPlus);
  auto* inner = t.Expr(Expr_Parenthesis, sum);
  inner->EditRare().LeftParenToken = t.Tok(u"(");
  inner->EditRare().RightParenToken = t.Tok(u")");
  auto* outer = t.Expr(Expr_Parenthesis, inner);
  outer->EditRare().LeftParenToken = t.Tok(u"(");
  outer->EditRare().RightParenToken = t.Tok(u")");
  // The option is global, so it is saved, set only for this padding pass, and restored.
  const bool saved = GlobalFmtOpt->expr_remove_redundant_brackets;
  GlobalFmtOpt->expr_remove_redundant_brackets = true;
  outer->ApplyWSPadding();
  GlobalFmtOpt->expr_remove_redundant_brackets = saved;
  // The inner pair of brackets is redundant inside the outer pair, so its tokens are emptied,
  // while the outer pair stays.
  EXPECT_EQ(U8(inner->Rare().LeftParenToken->SourceCode), "");
  EXPECT_EQ(U8(inner->Rare().RightParenToken->SourceCode), "");
  EXPECT_EQ(U8(outer->Rare().LeftParenToken->SourceCode), "(");

  sum->ApplyWSPadding();
  // Spaces around an arithmetic operator follow the current option: one on each side when it is
  // on, none when it is off.
  const int n = GlobalFmtOpt->WSPadding_OperatorArithmetic ? 1 : 0;
  EXPECT_EQ(sum->opname->Layout().SpacesBefore, n);
  EXPECT_EQ(sum->opname->Layout().SpacesAfter, n);

  auto* andExpr = t.Bin(Expr_AND, t.Name(u"p"), u"AND", t.Name(u"q"));
  auto* concat = t.Bin(Expr_ConcatenationOP, t.Name(u"p"), u"||", t.Name(u"q"));
  const auto option = GlobalFmtOpt->LinefeedsAndOr_option;
  // Option value 0 is used for both expressions; the old value is restored after both calls.
  GlobalFmtOpt->LinefeedsAndOr_option = static_cast<decltype(GlobalFmtOpt->LinefeedsAndOr_option)>(0);
  andExpr->ApplyLinebreaks();
  concat->ApplyLinebreaks();
  GlobalFmtOpt->LinefeedsAndOr_option = option;
  // At this setting, both AND and || get a line break before the operator.
  EXPECT_EQ(andExpr->opname->Layout().LinebreaksBefore, 1);
  EXPECT_EQ(concat->opname->Layout().LinebreaksBefore, 1);
}

// The name operations the model reads are the node classes' own unless a
// stand-in is installed, and only while it is: each installation hands back
// the one it replaced, and nil puts the node classes' own back.
TEST(NodeAccess, StandInsAnswerOnlyWhileInstalled) {
  TTree t;
  TSourceToken* name = t.Tok(u"col");
  // Which access answers: the node classes' (a TLz_Attr made, its name read)
  // or TTestAttr's.
  auto answering = [&]() -> std::string {
    TLz_Node* made = NewAttrNode(t.Owner.get(), name);
    if (dynamic_cast<TLz_Attr*>(made) != nullptr) {
      EXPECT_EQ(AttrNameToken(made), name);
      EXPECT_EQ(U8(AttrLastName(made)), "col");
      return "node classes";
    }
    if (dynamic_cast<TTestAttr*>(made) != nullptr) {
      EXPECT_EQ(AttrNameToken(made), name);
      // The other operations stay the node classes': a TTestAttr is no TLz_Attr.
      EXPECT_EQ(U8(AttrLastName(made)), "");
      return "stand-in";
    }
    return "other";
  };
  // With no TAttrLinks alive, the node classes answer.
  EXPECT_EQ(answering(), "node classes");
  {
    // While this TAttrLinks lives, the TTestAttr access is installed.
    TAttrLinks links;
    EXPECT_EQ(answering(), "stand-in");
    // Installing nullptr puts the node classes' access back and returns the TTestAttrAccess it
    // replaced.
    const TLzNodeAccess* standIn = InstallNodeAccess(nullptr);
    EXPECT_NE(dynamic_cast<const TTestAttrAccess*>(standIn), nullptr);
    EXPECT_EQ(answering(), "node classes");
    // Installing it again returns the node classes' access, which is not a TTestAttrAccess.
    const TLzNodeAccess* own = InstallNodeAccess(standIn);
    EXPECT_EQ(dynamic_cast<const TTestAttrAccess*>(own), nullptr);
    EXPECT_EQ(answering(), "stand-in");
  }
  // After the TAttrLinks scope ends, the node classes answer again.
  EXPECT_EQ(answering(), "node classes");
  // A null node gives a null token and an empty name.
  EXPECT_EQ(AttrNameToken(nullptr), nullptr);
  EXPECT_EQ(U8(AttrLastName(nullptr)), "");
}

}  // namespace

// ---- The operator table: text and walk of one kind from one row ----

namespace {

// One row of the table: the expression, its exact text, and the tokens the visitor visits, each
// followed by a blank.
struct TPartsCase {
  const char* Name;
  std::function<TLz_Node*(TTree&)> Build;
  const char16_t* Text;
  const char* Walk;  // the tokens visited, each followed by a space
};

class ExpressionParts : public ::testing::TestWithParam<TPartsCase> {};

// The text spells some tokens as literals or leaves them out; the walk visits
// every token in source order.
TEST_P(ExpressionParts, TextAndWalkOfOneKind) {
  TAttrLinks links;
  TTree t;
  TLz_Node* e = GetParam().Build(t);
  EXPECT_EQ(U8(e->GetAsText()), U8(GetParam().Text));
  // The same filter as in the walk tests: the word after "visit " on each visit line.
  node_fixtures::TRecordingVisitor v;
  e->Accept(&v);
  std::string log;
  for (const std::string& line : v.Log)
    if (line.rfind("visit ", 0) == 0) log += line.substr(6, line.find(' ', 6) - 6) + " ";
  EXPECT_EQ(log, GetParam().Walk);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExpressionParts,
    ::testing::Values(
        TPartsCase{"PercentWalksItsOperator", [](TTree& t) { return t.Bin(Expr_Arithmetic, t.Name(u"a"), u"%", t.Name(u"b")); },
                   u"a%b", "a % b "},
        TPartsCase{"AndSpelledLowerCaseWalkedAsToken", [](TTree& t) { return t.Bin(Expr_AND, t.Name(u"a"), u"AND", t.Name(u"b")); },
                   u"a and b", "a AND b "},
        TPartsCase{"ComparisonWithAny", [](TTree& t) {
                     auto* e = t.Bin(Expr_Comparison, t.Name(u"a"), u">", t.Name(u"b"));
                     e->EditRare().groupcompareType = 1;
                     e->EditRare().GroupCompareToken = t.Tok(u"ANY", ttKeyword, 0);
                     return e; }, u"a > ANY b", "a > ANY b "},
        TPartsCase{"GroupCompareTokenOfInIsWalkedOnly", [](TTree& t) {
                     // The group token ALL is visited but not printed: the text is "a IN l".
                     auto* e = t.Bin(Expr_In, t.Name(u"a"), u"IN", t.Name(u"l"));
                     e->EditRare().groupcompareType = 2;
                     e->EditRare().GroupCompareToken = t.Tok(u"ALL", ttKeyword, 0);
                     return e; }, u"a IN l", "a IN ALL l "},
        TPartsCase{"NotInThirdOwnTokenIsWalkedOnly", [](TTree& t) {
                     // A third own token X is visited but not printed.
                     return Own(t, Expr_NotIn, t.Name(u"a"), t.Name(u"l"), {u"NOT", u"IN", u"X"}); },
                   u"a NOT IN l", "a NOT IN X l "},
        TPartsCase{"IsNotNullOwnTokensAfterTheOperand", [](TTree& t) {
                     // The own tokens of IS NOT NULL are visited after the operand, matching where
                     // they print.
                     return Own(t, Expr_IsNotNull, t.Name(u"a"), nullptr, {u"IS", u"NOT", u"NULL"}); },
                   u" a IS NOT NULL", "a IS NOT NULL "},
        TPartsCase{"ParenthesisTokensWalked", [](TTree& t) {
                     auto* e = t.Expr(Expr_Parenthesis, t.Name(u"a"));
                     e->EditRare().LeftParenToken = t.Tok(u"(");
                     e->EditRare().RightParenToken = t.Tok(u")");
                     return e; }, u"(a)", "( a ) "},
        TPartsCase{"FuncCallMemberSeparatorWalked", [](TTree& t) {
                     TSourceToken* m = t.Tok(u"m");
                     // The separator token of the member is visited between f() and m.
                     m->EditLayout().SeparatorToken = t.Tok(u".", ttOtherChar, 0);
                     return t.Expr(Expr_FuncCall, t.Attr(u"f()"), m); }, u"f().m", "f() . m "},
        TPartsCase{"DeterminedBy", [](TTree& t) {
                     auto* e = t.Bin(Expr_DeterminedBy, t.Name(u"a"), u"DETERMINED", t.Name(u"b"));
                     // SecondOpToken BY is both printed and visited, right after the operator.
                     e->EditRare().SecondOpToken = t.Tok(u"BY", ttKeyword, 0);
                     return e; }, u"a DETERMINED BY b", "a DETERMINED BY b "},
        TPartsCase{"TimestampLiteral", [](TTree& t) {
                     // All four own tokens of the literal are printed and visited in order.
                     return Own(t, Expr_Mssql_timestamp_literal, nullptr, nullptr, {u"{", u"ts", u"'x'", u"}"}); },
                   u"{ ts 'x' }", "{ ts 'x' } "}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
