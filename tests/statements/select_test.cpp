// SELECT statement over select nodes built by hand: the clause model, the
// statement text, XML and the visitor walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clausekinds.h"
#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "statements/selecttestutil.h"
#include "statements/stmtclasses.h"

using namespace selecttest;
using exprtest::U8;

namespace {

// An expression whose analysis raises a fault.
class TFaultyExpression : public TLzCustomExpression {
  LZ_NODE_CLASS(TFaultyExpression, TLzCustomExpression)
  void AnalyzeInStatement(TCustomSqlStatement*, int, bool, TLzCustomExpression*) override {
    // Analysis of this expression never returns normally; AnalysisFaultIsRecorded puts it in a
    // WHERE clause and expects the select to end its analysis with result -1 and one error whose
    // message holds this text.
    throw ETessaroError(u"broken operand");
  }
};
LZ_DEFINE_NODE(TFaultyExpression, ntCustomExpression)

// Collects the texts of the tokens a walk visits.
class TTokenRecorder : public TLzVisitorAbs {
 public:
  // The base Visit runs before anything is recorded, and only items that are source tokens add
  // text, so the recorded string lists token texts in visit order with single blanks between them,
  // e.g. "SELECT a FROM t".
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    if (auto* t = dynamic_cast<TSourceToken*>(Item)) Texts += (Texts.empty() ? "" : " ") + U8(t->SourceCode);
  }
  // Starts empty, so the first token adds no leading blank.
  std::string Texts;
};

using SelectModel = TSelectTest;
using SelectXml = TSelectTest;
using SelectWalk = TSelectTest;
using CommonTableExpression = TSelectTest;

TEST_F(SelectModel, ClassAndRegistration) {
  TSelectSqlStatement s(0);
  EXPECT_EQ(U8(s.ClassName()), "TSelectSqlStatement");
  // A new select reports statement type 2, starts with HAVING taken to follow GROUP BY, and owns a
  // join list from construction, before any analysis.
  EXPECT_EQ(s.SqlStatementType, 2);
  EXPECT_EQ(s.Nodetype, ntSelectSqlStatement);
  EXPECT_TRUE(s.HavingAfterGroupBy);
  ASSERT_NE(s.JoinTables, nullptr);
  std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(TLzStmtClass::Select, 1));
  EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(made.get()), nullptr);
  // A sub-query statement is made over its select node.
  TLz_SelectStmt node;
  std::unique_ptr<TCustomSqlStatement> sub = NewSubqueryStatement(0, &node);
  EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(sub.get()), nullptr);
  EXPECT_EQ(sub->Root, &node);
  // Any statement makes selects for its sub-queries, with the vendor asked for.
  TCustomSqlStatement plain(0);
  // The parent statement has vendor 0, yet the made select carries vendor 1: the vendor comes from
  // the first argument, and the root is the node passed in.
  std::unique_ptr<TCustomSqlStatement> within = NewSubqueryStatement(1, &node, &plain);
  ASSERT_NE(dynamic_cast<TSelectSqlStatement*>(within.get()), nullptr);
  EXPECT_EQ(within->DbVendor, 1);
  EXPECT_EQ(within->Root, &node);
}

TEST_F(SelectModel, PlainQueryClauses) {
  // SELECT a, b x FROM t, u WHERE a = 1 GROUP BY a HAVING b = 2 ORDER BY a DESC
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t", u"u"});
  TLz_ResTarget* second = sc.Target(sc.Col(u"b"), u"x");
  second->SeparatorToken = sc.Comma();
  q->TargetList->Add(second);
  sc.Where(q, sc.Cmp(sc.Col(u"a"), u"=", sc.Col(u"1")));
  sc.GroupBy(q, {u"a"});
  sc.Having(q, sc.Cmp(sc.Col(u"b"), u"=", sc.Col(u"2")));
  sc.OrderBy(q, {sc.Sort(sc.Col(u"a"), u"DESC")});
  std::vector<std::string> fired;
  TSelectSqlStatement s(0);
  // Called once per select-list field as the analysis builds it, so two targets give two calls.
  s.SetOnField([&](TCustomSqlStatement*, TCustomSqlStatement*, TLzField* f) {
    fired.push_back(U8(f->GetAsText()));
  });
  // The hand-built tree is set as the root directly; DoParseStatement then analyses it without
  // scanning or parsing any text.
  s.Root = q;
  ASSERT_EQ(s.DoParseStatement(nullptr), 0);
  EXPECT_TRUE(s.IsParsed);
  EXPECT_EQ(s.Fields->Count(), 2);
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_EQ(s.JoinTables->Count(), 2);
  // The second table keeps the comma that separated it from the first as its separator token.
  EXPECT_EQ(s.JoinTables->GetItems(1)->SeparatorToken->SourceCode, u",");
  EXPECT_EQ(s.WhereClause, q->WhereCond);
  ASSERT_NE(s.GroupbyClause, nullptr);
  EXPECT_EQ(U8(s.GroupbyClause->GroupToken->SourceCode), "GROUP");
  EXPECT_EQ(s.HavingClause, q->HavingCond);
  EXPECT_TRUE(s.HavingAfterGroupBy);
  ASSERT_NE(s.SortClause, nullptr);
  // DESC gives sort type 2; a plain column item gives item type 1, while OrderBySubquery shows a
  // subquery item gives 2.
  EXPECT_EQ(s.SortClause->GetItems(0)->SortType, 2);
  EXPECT_EQ(s.SortClause->GetItems(0)->SortItemType, 1);
  // The alias names a select-list item.
  TSourceToken* alias = dynamic_cast<TLz_AliasClause*>(second->AliasClause)->AliasName;
  EXPECT_EQ(alias->DBObjType, dotFieldAlias);
  EXPECT_EQ(alias->ClauseKind, ckSelectListAlias);
  // With true the lookup matches the alias x; with false it skips aliases and finds the column a
  // from the upper-case A, so the name match ignores case.
  EXPECT_EQ(s.FindSelectListToken(sc.T.Tok(u"X"), true), alias);
  EXPECT_EQ(s.FindSelectListToken(sc.T.Tok(u"X"), false), nullptr);
  ASSERT_NE(s.FindSelectListToken(sc.T.Tok(u"A"), false), nullptr);
  EXPECT_EQ(U8(s.FindSelectListToken(sc.T.Tok(u"A"), false)->SourceCode), "a");
  // Each clause starts its own line after CRLF; the comma stays at the end of the first item and
  // the second item starts the next line.
  EXPECT_EQ(U8(s.GetAsText()),
            "Select a,\r\nb x\r\nFrom t,u\r\nWhere a = 1\r\ngroup by a\r\nHaving b = 2\r\n"
            "Order by a DESC");
}

TEST_F(SelectModel, HavingWrittenBeforeGroupBy) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  sc.Having(q, sc.Cmp(sc.Col(u"b"), u"=", sc.Col(u"2")));
  sc.GroupBy(q, {u"a"});
  auto s = Analysed(q);
  // HAVING written before GROUP BY clears the flag, and the text keeps the written order.
  EXPECT_FALSE(s->HavingAfterGroupBy);
  EXPECT_EQ(U8(s->GetAsText()), "Select a\r\nFrom t\r\nHaving b = 2\r\ngroup by a");
}

TEST_F(SelectModel, UnionAllWithOrderBy) {
  TSelectScene sc;
  TLz_SelectStmt* u = sc.SetOp(TSelectSqlStatement::sstUnionAll, sc.Query({u"a"}, {u"t"}),
                               sc.Query({u"b"}, {u"v"}), u"UNION", u"ALL");
  sc.OrderBy(u, {sc.Sort(sc.Col(u"a"))});
  auto s = Analysed(u);
  // Set type 2 matches sstUnionAll. The set-operation statement itself holds no fields or tables;
  // its operands hold them, and each operand points back to it as its Statement.
  EXPECT_EQ(s->SelectSetType, 2);
  ASSERT_NE(s->LeftStmt(), nullptr);
  ASSERT_NE(s->RightStmt(), nullptr);
  EXPECT_TRUE(s->LeftStmt()->IsParsed);
  EXPECT_EQ(s->LeftStmt()->Statement, s.get());
  EXPECT_EQ(s->Fields->Count(), 0);
  EXPECT_EQ(s->JoinTables->Count(), 0);
  ASSERT_NE(s->SortClause, nullptr);
  TCustomSqlStatement *left = nullptr, *right = nullptr;
  s->GetSetOperands(left, right);
  EXPECT_EQ(left, s->LeftStmt());
  EXPECT_EQ(U8(s->GetAsText()),
            "Select a\r\nFrom t\r\nunion all\r\nSelect b\r\nFrom v\r\nOrder by a");
  const std::string xml = U8(s->GetAsXml());
  // rfind from position 0 returning 0 checks that the XML starts with the tag.
  EXPECT_EQ(xml.rfind("<selectstmt>", 0), 0u);
  EXPECT_NE(xml.find("<setopclause>union all</setopclause>"), std::string::npos);
}

TEST_F(SelectModel, AnalysisFaultIsRecorded) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  sc.Where(q, sc.T.Make<TFaultyExpression>());
  int32_t result = 0;
  auto s = Analysed(q, 0, &result);
  EXPECT_EQ(result, -1);
  EXPECT_FALSE(s->IsParsed);
  // The fault ends the analysis after the select list was built, so its one field stays while
  // IsParsed is false.
  EXPECT_EQ(s->Fields->Count(), 1);  // what was built before the fault stays
  ASSERT_EQ(s->GetErrorCount(), 1);
  EXPECT_NE(U8(s->GetErrorMessages()).find("broken operand"), std::string::npos);
}

TEST_F(SelectModel, RootThatIsNoSelectNode) {
  TLz_Node other;
  int32_t result = 0;
  auto s = Analysed(&other, 0, &result);
  EXPECT_EQ(result, -1);
  // A root that is not a select node fails the analysis with -1 but records no error; a null root
  // fails the same way.
  EXPECT_EQ(s->GetErrorCount(), 0);
  result = 0;
  auto none = Analysed(nullptr, 0, &result);
  EXPECT_EQ(result, -1);
}

TEST_F(SelectModel, WhereCurrentOf) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  sc.Where(q, sc.Col(u"c1"));
  // Three keyword tokens make the WHERE CURRENT OF form; the statement keeps the second and third
  // as its CURRENT OF tokens and prints them in lower case before the cursor name.
  q->WhereKeywords = sc.Keywords({sc.Kw(u"WHERE"), sc.Kw(u"CURRENT"), sc.Kw(u"OF")});
  auto s = Analysed(q);
  EXPECT_EQ(U8(s->CurrentOfTokens()[0]->SourceCode), "CURRENT");
  EXPECT_EQ(U8(s->CurrentOfTokens()[1]->SourceCode), "OF");
  EXPECT_EQ(U8(s->GetAsText()), "Select a\r\nFrom t\r\nWhere current of c1");
}

TEST_F(SelectModel, OracleHints) {
  TSelectScene sc;
  sc.T.Script.Scan(u"SELECT --+ b\r\n/* no */ /*+ a */ x");
  TSourceToken* select = sc.T.Script.List->GetSourceTokens(0);
  TLz_SelectStmt* q = sc.Query({u"x"});
  // The query's token list is reduced to the scanned SELECT, so the analysis starts from a token
  // of the scanned list and reads the comments that follow it there.
  q->GetTokenList()->Clear();
  q->GetTokenList()->Add(select);
  // Vendor 1 is passed here, unlike the default 0 of the other cases.
  auto s = Analysed(q, 1);
  EXPECT_EQ(U8(s->HintText()), "--+ b /*+ a */");
  int hints = 0;
  for (TSourceToken* t : sc.T.Script.List->Items) hints += t->DBObjType == dotOracleHint;
  EXPECT_EQ(hints, 2);
  // A line-comment hint ends its line in the text.
  EXPECT_EQ(U8(s->GetAsText()), "Select --+ b /*+ a */ \r\nx");
}

TEST_F(SelectModel, ForUpdateWaitParts) {
  struct TCase {
    int Kind;
    const char16_t* Wait;
    int Type, WaitType, WaitTime;
  };
  // In every case the statement's type is the kind minus one, e.g. kind 3 gives 2; NOWAIT gives
  // wait type 1, WAIT n gives 2 with n seconds; 2147483648 is one past the 32-bit maximum and
  // reads as 0.
  const TCase cases[] = {{1, u"NOWAIT", 0, 1, 0}, {1, u"WAIT 5", 0, 2, 5}, {3, u"WAIT 12", 2, 2, 12},
                         {2, nullptr, 1, 0, 0},    {4, nullptr, 3, 0, 0},
                         // Seconds past a 32-bit integer read as 0, as the grammars read them.
                         {1, u"WAIT 2147483647", 0, 2, 2147483647},
                         {1, u"WAIT 2147483648", 0, 2, 0},
                         {1, u"WAIT 99999999999999999999", 0, 2, 0}};
  for (const TCase& c : cases) {
    TSelectScene sc;
    TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
    auto* f = sc.T.Make<TLz_for_update_clause>();
    f->ForUpdateKind = c.Kind;
    if (c.Wait != nullptr) {
      auto* w = sc.T.Make<exprtest::TTestAttr>();
      w->Name = sc.T.Tok(c.Wait);
      f->WaitNode = w;
    }
    q->EditRare().ForUpdateNode = f;
    auto s = Analysed(q);
    ASSERT_NE(s->ForUpdateClause(), nullptr) << c.Kind;
    EXPECT_EQ(s->ForUpdateClause()->ForUpdateType, c.Type) << c.Kind;
    EXPECT_EQ(s->ForUpdateClause()->WaitType, c.WaitType) << c.Kind;
    EXPECT_EQ(s->ForUpdateClause()->WaitTime, c.WaitTime) << c.Kind;
  }
}

TEST_F(SelectModel, OrderBySubquery) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  sc.OrderBy(q, {sc.Sort(sc.Query({u"b"}, {u"u"}), u"desc")});
  auto s = Analysed(q);
  TLzOrderBy* item = s->SortClause->GetItems(0);
  // A subquery as the sort item gives item type 2, and the subquery is analysed as a statement of
  // its own.
  EXPECT_EQ(item->SortItemType, 2);
  EXPECT_EQ(item->SortType, 2);
  ASSERT_NE(item->sortSubquery, nullptr);
  EXPECT_TRUE(item->sortSubquery->IsParsed);
}

TEST_F(SelectModel, SqlServerTrailingComma) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a", u"b"});
  // A comma after the last item of the target list's tokens is a trailing comma: vendor 0 keeps it
  // and prints "b,", while vendor 1 keeps no trailing token.
  q->TargetList->GetTokenList()->Add(sc.Comma());
  auto s = Analysed(q);
  ASSERT_NE(s->Fields->TrailingToken, nullptr);
  EXPECT_EQ(U8(s->GetAsText()), "Select a,\r\nb,");
  auto oracle = Analysed(q, 1);
  EXPECT_EQ(oracle->Fields->TrailingToken, nullptr);
}

TEST_F(SelectModel, ParenthesesAroundAndBeforeOrderBy) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  sc.OrderBy(q, {sc.Sort(sc.Col(u"a"))});
  // One pair of parentheses around the whole query and one closing before ORDER BY, as the printed
  // "((Select a From t) Order by a)" shows; the walk visits the parenthesis tokens as well.
  sc.Parens(q, 1, 1);
  auto s = Analysed(q);
  EXPECT_EQ(s->WithParenthesis, 1);
  EXPECT_EQ(s->WithParenthesisBeforeOrderby, 1);
  EXPECT_EQ(U8(s->SelectKeywordToken()->SourceCode), "SELECT");
  EXPECT_EQ(U8(s->GetAsText()), "((Select a\r\nFrom t)\r\nOrder by a)");
  TTokenRecorder walk;
  s->Accept(&walk);
  EXPECT_EQ(walk.Texts, "( ( SELECT a FROM t ) ORDER BY a )");
}

TEST_F(SelectModel, ClauseOverridesAndResetModel) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  auto s = Analysed(q);
  // Clause texts put here replace what the model would print for those clauses, and appear in its
  // text as given.
  s->EditClauseTexts().SelectDistinctText = u"distinct";
  s->EditClauseTexts().topclauseText = u"top 5";
  s->EditClauseTexts().FromClauseText = u"t with (nolock)";
  EXPECT_EQ(U8(s->GetAsText()), "Select distinct top 5 a\r\nFrom t with (nolock)");
  s->SelectSetType = 1;
  s->WithParenthesis = 2;
  s->ResetModel();
  EXPECT_EQ(s->SelectSetType, 0);
  // A put parenthesis count outlives the model reset (the analysis of the same
  // tree keeps it); only a syntax check reads it anew.
  EXPECT_EQ(s->WithParenthesis, 2);
  EXPECT_EQ(s->JoinTables->Count(), 0);
}

TEST_F(SelectXml, PlainQueryShapeAndEscapedClauseText) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  auto s = Analysed(q);
  s->EditClauseTexts().SelectDistinctText = u"<x&y>";
  const std::string xml = U8(s->GetAsXml());
  // Clause text is escaped in the XML: the put "<x&y>" comes out as &lt;x&amp;y&gt;.
  EXPECT_EQ(xml.rfind("<fullselectstmt nestlevel=\"0\">\r\n<subselectstmt><distinctclause>"
                      "&lt;x&amp;y&gt;</distinctclause>\r\n<selectclause>",
                      0),
            0u)
      << xml;
  EXPECT_NE(xml.find("</selectclause>\r\n<fromclause>"), std::string::npos) << xml;
  const std::string end = "</fromclause></subselectstmt></fullselectstmt>";
  EXPECT_EQ(xml.substr(xml.size() - end.size()), end) << xml;
}

TEST_F(SelectXml, GroupByOptions) {
  struct TCase {
    const char* Name;
    bool All;
    const char16_t* With;
    const char* Tag;
  };
  const TCase cases[] = {
      {"Plain", false, nullptr, "<groupbyclause isall=\"false\" withcube=\"false\" withrollup=\"false\">"},
      {"All", true, nullptr, "<groupbyclause isall=\"true\" withcube=\"false\" withrollup=\"false\">"},
      {"Cube", false, u"CUBE", "<groupbyclause isall=\"false\" withcube=\"true\" withrollup=\"false\">"},
      {"Rollup", false, u"ROLLUP", "<groupbyclause isall=\"false\" withcube=\"false\" withrollup=\"true\">"},
  };
  for (const TCase& c : cases) {
    TSelectScene sc;
    TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
    // The third argument sets the ALL flag; WITH CUBE or WITH ROLLUP is written as items 4 and 5
    // of the query's options node, and each sets its own attribute to true.
    sc.GroupBy(q, {u"a"}, c.All);
    if (c.With != nullptr) {
      TLz_DummyNode* keywords = sc.Options(q);
      keywords->SetItem4(sc.Kw(u"WITH"));
      keywords->SetItem5(sc.Kw(c.With));
    }
    auto s = Analysed(q);
    EXPECT_NE(U8(s->GetAsXml()).find(c.Tag), std::string::npos) << c.Name;
  }
}

TEST_F(SelectWalk, ClausesInSourceOrder) {
  TSelectScene sc;
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
  sc.Where(q, sc.Cmp(sc.Col(u"a"), u"=", sc.Col(u"1")));
  sc.Having(q, sc.Cmp(sc.Col(u"b"), u">", sc.Col(u"2")));
  sc.GroupBy(q, {u"b"});
  auto s = Analysed(q);
  TTokenRecorder walk;
  s->Accept(&walk);
  // HAVING was added to the scene before GROUP BY, and the walk visits it first, not in a fixed
  // clause order.
  EXPECT_EQ(walk.Texts, "SELECT a FROM t WHERE a = 1 HAVING b > 2 GROUP BY b");
}

TEST_F(CommonTableExpression, TextsOfOneItem) {
  TSelectScene sc;
  auto* item = sc.T.Make<TLz_Common_table_expression>();
  item->CteName = sc.Name(u"c");
  item->CteAsToken = sc.Kw(u"AS");
  item->CteQuery = sc.Query({u"a"}, {u"t"});
  TLz_SelectStmt* q = sc.Query({u"a"}, {u"c"});
  q->EditRare().WithKeyword = sc.Kw(u"WITH");
  q->EditRare().CteList = sc.T.List({item});
  auto s = Analysed(q);
  ASSERT_NE(s->CTE, nullptr);
  auto* cte = dynamic_cast<TCommonTableExpression*>(AsNode(s->CTE->Items->GetItems(0)));
  ASSERT_NE(cte, nullptr);
  EXPECT_TRUE(cte->Body->IsCteBodyStatement());
  EXPECT_EQ(U8(cte->GetAsText()), "c AS Select a\r\nFrom t");
  // In the statement text the CTE body's later lines are indented by five blanks, the width of
  // "with ".
  EXPECT_EQ(U8(s->GetAsText()), "with c AS Select a\r\n     From t\r\nSelect a\r\nFrom c");
  EXPECT_EQ(U8(cte->GetAsPrettyText()), "c\r\nAS SELECT a\r\n   FROM   t");
  // With this option set, AS starts a new line with one blank after it; the options are global, so
  // the defaults are restored at the end to keep them from reaching other tests.
  GlobalFmtOpt->CTE_NewlineBeforeAs = true;
  cte->ApplyLinebreaks();
  EXPECT_EQ(cte->AsToken->Layout().LinebreaksBefore, 1);
  EXPECT_EQ(cte->AsToken->Layout().SpacesAfter, 1);
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace

namespace {

using SelectLayout = TSelectTest;

TEST_F(SelectLayout, KeywordsOnTheirOwnLinesPaddedToOneWidth) {
  struct TCase {
    const char* Name;
    int Align;
  };
  for (const TCase& c : {TCase{"Left", 0}, TCase{"Right", 1}}) {
    // 0 aligns keywords to the left, 1 to the right; the option is global and is reset after each
    // case.
    GlobalFmtOpt->Select_keywords_alignOption = static_cast<IAlignOption>(c.Align);
    TSelectScene sc;
    TLz_SelectStmt* q = sc.Query({u"a"}, {u"t"});
    sc.Where(q, sc.Cmp(sc.Col(u"a"), u"=", sc.Col(u"1")));
    auto s = Analysed(q);
    s->ApplyLinebreaks();
    s->AlignKeywords();
    TSourceToken* select = q->SelectKeyword;
    TSourceToken* from = q->FromKeyword;
    TSourceToken* where = WhereKeywordAt(q->WhereKeywords, 0);
    for (TSourceToken* k : {from, where}) EXPECT_EQ(k->Layout().LinebreaksBefore, 1) << c.Name;
    // Every keyword takes six columns and one blank follows it, so the
    // clauses start in one column (the scene's tokens have no blank after
    // them, as a source written "FROM(" has none).
    for (TSourceToken* k : {select, from, where}) {
      // Left alignment pads after the keyword: FROM has 4 units and 3 blanks after it, 4 + 3 - 1 =
      // 6. Right alignment pads before it: FROM has 2 blanks before, 4 + 2 = 6. SELECT needs no
      // padding: 6 units, one blank after.
      const int width = static_cast<int>(k->SourceCode.size()) +
                        (c.Align == 0 ? k->Layout().SpacesAfter - 1 : k->Layout().SpacesBefore);
      EXPECT_EQ(width, 6) << c.Name << " " << U8(k->SourceCode);
      EXPECT_GE(k->Layout().SpacesAfter, 1) << c.Name << " " << U8(k->SourceCode);
    }
    GlobalFmtOpt->ApplyDefaults();
  }
}

TEST_F(SelectLayout, SetOperatorLines) {
  TSelectScene sc;
  TLz_SelectStmt* u = sc.SetOp(TSelectSqlStatement::sstUnionAll, sc.Query({u"a"}, {u"t"}),
                               sc.Query({u"b"}, {u"v"}), u"UNION", u"ALL");
  auto s = Analysed(u);
  s->ApplyLinebreaks();
  // UNION starts a new line but takes no break after it, so ALL stays on its line; the break after
  // ALL puts the right query on the next line.
  EXPECT_EQ(u->Rare().SetOperator->Layout().LinebreaksBefore, 1);
  EXPECT_EQ(u->Rare().SetOperator->Layout().LinebreaksAfter, 0);
  EXPECT_EQ(u->Rare().SetKeyword2->Layout().LinebreaksAfter, 1);
}

TEST_F(SelectLayout, CommentAfterSelectStaysOnItsLine) {
  TSelectScene sc;
  sc.T.Script.Scan(u"SELECT /* c */\r\na");
  TSourceTokenList* list = sc.T.Script.List.get();
  TSourceToken* comment = nullptr;
  TSourceToken* column = nullptr;
  for (TSourceToken* t : list->Items) {
    if (t->TokenType == ttSlashStarComment) comment = t;
    if (t->SourceCode == u"a") column = t;
  }
  ASSERT_NE(comment, nullptr);
  ASSERT_NE(column, nullptr);
  // The break after the comment is set by hand so the check below shows the layout step replaces
  // it.
  comment->SetLinebreaksAfter(1);
  TLz_SelectStmt* q = sc.Query({});
  // The select-list column is the scanned a, so in the scanned list the comment lies between
  // SELECT and the column.
  auto* attr = sc.T.Make<TLz_Attr>();
  attr->relname = column;
  q->TargetList->Add(sc.Target(sc.T.Expr(Expr_Attr, attr)));
  auto s = Analysed(q);
  s->ApplyLinebreaks();
  // After the line breaks are applied, the comment keeps no break after it and one blank instead.
  EXPECT_EQ(comment->Layout().LinebreaksAfter, 0);
  EXPECT_EQ(comment->Layout().SpacesAfter, 1);
}

}  // namespace
