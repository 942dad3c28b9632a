#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gettextvisitor.h"
#include "core/lzstmttypes.h"
#include "core/u_nodes.h"
#include "node_fixtures.h"

namespace visitors_test {

using node_fixtures::TNodePool;
using node_fixtures::TTestNode;
using node_fixtures::TTokenScript;

// Stand-in for the sub-query class: its plain text is its own, not its tokens.
class TSelectSqlStatement : public TTestNode {
  LZ_NODE_CLASS(TSelectSqlStatement, TTestNode)
  WideString GetAsText() override { return u"(sub)"; }
  bool HasOwnPlainText() const override { return true; }
};
LZ_DEFINE_NODE_CLASS(TSelectSqlStatement, 326)
LZ_DEFINE_NODE_CTOR(TSelectSqlStatement)

// ---------------------------------------------------------------------------
// Plain text
// ---------------------------------------------------------------------------

TEST(PlainText, TokenRangeKeepsTheLayoutAfterEachToken) {
  TTokenScript s;
  s.Scan(u"select a,  b\r\nfrom t -- c\r\nwhere x");
  TNodePool pool;
  TTestNode* node = pool.Node();
  for (int i = 0; i < 6; ++i) node->Parts.push_back(s.Solid(i));
  // Each comment after a token becomes one blank.
  EXPECT_EQ(node->GetAsText(), u"select a,  b\r\nfrom t  \r\n");
}

TEST(PlainText, OverridesAndOwnTexts) {
  TTokenScript s;
  s.Scan(u"a b c");
  TNodePool pool;
  struct Row {
    const char* Name;
    TLz_Node* Root;
    const char16_t* Expected;
  };
  TTestNode* inner = pool.Node({s.Solid(1)});
  inner->SetAsText(u"X");
  TTestNode* overridden = pool.Node({s.Solid(0), s.Solid(1)});
  overridden->SetAsText(u"O");
  auto* sub = pool.Make<TSelectSqlStatement>()->With({s.Solid(1)});
  const Row rows[] = {
      // The override replaces the inner node's tokens, once.
      {"inner override", pool.Node({s.Solid(0), inner, s.Solid(2)}), u"a  Xc"},
      {"root override", overridden, u"O"},
      // A sub-query comes out once, between blanks; its tokens are not walked in.
      {"sub-query", pool.Node({s.Solid(0), sub, s.Solid(2)}), u"a  (sub) c"},
      {"no tokens", pool.Node({pool.Node()}), u""},
      {"leaf", pool.Make<TLz_Node>(), u""},
  };
  for (const Row& row : rows) EXPECT_EQ(row.Root->GetAsText(), row.Expected) << row.Name;
}

TEST(PlainText, NoRootNoText) {
  TLzAsTextVisitor v;
  v.Text = u"kept";
  v.Execute();
  EXPECT_EQ(v.Text, u"kept");
}

// ---------------------------------------------------------------------------
// Statement text rebuilt from the tree
// ---------------------------------------------------------------------------

struct StatementText : ::testing::Test {
  TTokenScript s;
  TNodePool pool;
  TTestNode* stmt1 = nullptr;
  TTestNode* stmt2 = nullptr;
  node_fixtures::TFakeStatementLink link;

  void SetUp() override {
    s.Scan(u"-- c1\r\nselect 1 -- tail\r\n-- c2\r\n-- c3\r\nselect 2;\r\n-- end\r\n");
    stmt1 = pool.Node({s.Solid(0), s.Solid(1)});
    stmt2 = pool.Node({s.Solid(2), s.Solid(3)});
    // The second node stands for a statement that the delimiter ended.
    link.EndToken = s.Solid(4);
    link.Type = stSelect;
    stmt2->Link = &link;
  }

  WideString Text(TLz_Node* stmt, bool includeTerminator = false) {
    TLzGetTextVisitor v;
    v.Statement = stmt;
    v.IncludeTerminator = includeTerminator;
    EXPECT_EQ(v.Execute(), 0);
    return v.Text;
  }
};

TEST_F(StatementText, LeadingCommentLinesAndTrailingComment) {
  EXPECT_EQ(Text(stmt1), u"-- c1\r\nselect 1 -- tail\r\n");
  // The comment on the line of the previous statement's last token stays there.
  EXPECT_EQ(Text(stmt2), u"-- c2\r\n-- c3\r\nselect 2;\r\n-- end\r\n");
}

TEST_F(StatementText, EmitNumbersRunInWrittenOrder) {
  TLzGetTextVisitor v;
  v.Statement = stmt1;
  v.Execute();
  EXPECT_EQ(s[0]->RareLayout().EmitNumber, 0);   // -- c1
  EXPECT_EQ(s.Solid(0)->RareLayout().EmitNumber, 1);
  EXPECT_EQ(s.Solid(1)->RareLayout().EmitNumber, 2);
  EXPECT_EQ(s[6]->RareLayout().EmitNumber, 3);   // -- tail
  EXPECT_EQ(s[1]->RareLayout().EmitNumber, -1);  // line breaks are not numbered
}

TEST_F(StatementText, TerminatorIsWrittenOnce) {
  EXPECT_EQ(Text(stmt2, true), u"-- c2\r\n-- c3\r\nselect 2;\r\n-- end\r\n");
  stmt2->Link = nullptr;  // no statement: the delimiter comes only with the option
  EXPECT_EQ(Text(stmt2, false), u"-- c2\r\n-- c3\r\nselect 2");
  EXPECT_EQ(Text(stmt2, true), u"-- c2\r\n-- c3\r\nselect 2;\r\n-- end\r\n");
}

TEST_F(StatementText, TerminatorFollowedByAnotherStatementEndsAtItsLine) {
  TTokenScript t;
  t.Scan(u"select 1;  -- x\r\nselect 2");
  TTestNode* stmt = pool.Node({t.Solid(0), t.Solid(1)});
  EXPECT_EQ(Text(stmt, true), u"select 1;  -- x\r\n");
  EXPECT_EQ(Text(stmt, false), u"select 1");
}

TEST_F(StatementText, FreeTokensAndNoStatement) {
  TSourceToken free;
  free.SourceCode = u"f";
  EXPECT_EQ(Text(pool.Node({&free})), u" f");
  TLzGetTextVisitor v;
  EXPECT_EQ(v.Execute(), 0);
  EXPECT_EQ(v.Text, u"");
}

// ---------------------------------------------------------------------------
// First and last token
// ---------------------------------------------------------------------------

TEST(TokenVisitor, FirstAndLastModes) {
  TTokenScript s;
  s.Scan(u"a b /* c */");
  TSourceToken free;
  TNodePool pool;
  TTestNode* node = pool.Node({&free, s.Solid(0), s.Solid(1), s[4]});
  TLzGetTokenVisitor v;
  v.Node = node;
  v.Execute();
  EXPECT_EQ(v.Token, s.Solid(0));  // the free token has no container
  EXPECT_FALSE(v.Active);           // the first mode ends the walk
  TLzGetTokenVisitor last;
  last.Node = node;
  last.Mode = TLzGetTokenVisitor::gtLast;
  last.Execute();
  EXPECT_EQ(last.Token, s.Solid(1));  // the comment is not solid
  TLzGetTokenVisitor none;
  EXPECT_EQ(none.Execute(), 0);
  EXPECT_EQ(none.Token, nullptr);
}

// The tokens of `a /* c */ b`, a token off any list, and the nodes the edge
// pass tests start from.
class EdgeTokenPass : public ::testing::Test {
 protected:
  EdgeTokenPass() {
    s.Scan(u"a /* c */ b");
    a = s[0];
    comment = s[2];
    blank = s[3];
    b = s[4];
    onlyComment = pool.Node({comment});
    empty = pool.Node({&free});
  }
  TTokenScript s;
  TSourceToken* a = nullptr;
  TSourceToken* comment = nullptr;
  TSourceToken* blank = nullptr;
  TSourceToken* b = nullptr;
  TSourceToken free;
  TNodePool pool;
  TTestNode* onlyComment = nullptr;
  TTestNode* empty = nullptr;
};

// Inside a layout pass every node answers what a walk of its own parts finds,
// whether the pass's walk of the statement reached it or not.
TEST_F(EdgeTokenPass, NodesAnswerAsTheirOwnWalks) {
  TTestNode* pair = pool.Node({comment, b});
  TTestNode* inner = pool.Node({a});
  TTestNode* mid = pool.Node({inner, onlyComment});
  TTestNode* root = pool.Node({empty, mid, pair, blank});
  // Not under the root: walked when asked, taking in what the pass knows.
  TTestNode* around = pool.Node({mid, b});
  TTestNode* solidFirst = pool.Node({a, onlyComment});
  TTestNode* commentFirst = pool.Node({onlyComment, blank, empty});
  struct TCase {
    TTestNode* Node;
    TSourceToken* First;
    TSourceToken* Last;
  };
  const TCase cases[] = {
      {onlyComment, comment, comment},  // no solid token: the first one
      {pair, comment, b},
      {empty, nullptr, nullptr},        // a token off a list does not count
      {inner, a, a},
      {mid, a, a},
      {root, a, b},
      {around, a, b},
      {solidFirst, a, a},
      {commentFirst, comment, comment},
  };
  TLzEdgeTokenPass pass(root);
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Node->GetStartToken(), c.First);
    EXPECT_EQ(c.Node->GetEndToken(), c.Last);
  }
}

// A pass answers from its own walks: a node the last pass was asked about
// last answers in the next one from its parts as they are then.
TEST_F(EdgeTokenPass, ANewPassAnswersFromThePartsAsTheyAreThen) {
  TTestNode* inner = pool.Node({a});
  TTestNode* root = pool.Node({inner, b});
  {
    TLzEdgeTokenPass pass(root);
    EXPECT_EQ(inner->GetStartToken(), a);
    EXPECT_EQ(inner->GetEndToken(), a);
  }
  inner->Parts = {comment, b};
  // A pass without a walk of its own: the node is walked when asked.
  TLzEdgeTokenPass pass(nullptr);
  EXPECT_EQ(inner->GetStartToken(), comment);
  EXPECT_EQ(inner->GetEndToken(), b);
}

// A tree deeper than a walk goes (a long chain of set operations or of nested
// expressions) answers as an uncut walk of each node would: the tokens below
// the depth bound count where they stand.
TEST_F(EdgeTokenPass, NodesOfATreeDeeperThanTheWalkBoundAnswerInFull) {
  constexpr int kLevels = 3 * TLzVisitorAbs::MaxDepth / 2;
  // Each level: the one below it, then a comment: the last solid token is
  // the one at the bottom.
  std::vector<TTestNode*> solid{pool.Node({a})};
  for (int i = 1; i < kLevels; ++i) solid.push_back(pool.Node({empty, solid.back(), onlyComment}));
  // No solid token anywhere: the first one stands for the last.
  std::vector<TTestNode*> soft{pool.Node({comment})};
  for (int i = 1; i < kLevels; ++i) soft.push_back(pool.Node({soft.back(), blank}));
  TTestNode* pair = pool.Node({soft.back(), b});
  TTestNode* root = pool.Node({solid.back(), pair});
  struct TCase {
    TTestNode* Node;
    TSourceToken* First;
    TSourceToken* Last;
  };
  const TCase cases[] = {
      {root, a, b},
      {solid.back(), a, a},
      {solid[kLevels / 2], a, a},
      {solid[1], a, a},
      {pair, comment, b},
      {soft.back(), comment, comment},
      {soft[kLevels / 3], comment, comment},
  };
  TLzEdgeTokenPass pass(root);
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Node->GetStartToken(), c.First);
    EXPECT_EQ(c.Node->GetEndToken(), c.Last);
  }
}

}  // namespace visitors_test
