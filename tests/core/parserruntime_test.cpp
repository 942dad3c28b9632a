// Parser runtime: the node factory and what the token feed hands the statement.
#include <gtest/gtest.h>

#include "core/lzyacclib.h"
#include "tests/core/node_fixtures.h"
#include "tests/core/yacctestparser.h"

namespace parserruntimetest {

// A node made while the parser has no statement is kept in the parser's OwnedNodes and takes the
// parser's DbVendor; the next yyparse empties that list, so such a node is only held until the
// next parse.
TEST(NodeFactory, NodesWithoutStatementBelongToTheParserUntilTheNextParse) {
  TLzCustomParser parser;
  parser.DbVendor = 5;
  TLz_Node* node = parser.NewNode<TLz_DummyNode>();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Nodetype, 52);
  EXPECT_EQ(node->DbVendor, 5);
  EXPECT_EQ(node->GetParser(), &parser);
  EXPECT_EQ(node->Statement, nullptr);
  ASSERT_EQ(parser.OwnedNodes.size(), 1u);
  EXPECT_EQ(parser.OwnedNodes[0].get(), node);

  // Passing false as the second argument keeps the node out of OwnedNodes, so the caller owns it
  // and the unique_ptr frees it.
  std::unique_ptr<TLz_Node> loose(parser.NewNode(TLz_Node::StaticClass(), false));
  EXPECT_EQ(parser.OwnedNodes.size(), 1u);

  auto tokens = LexYaccTest(u"a");
  parser.TokenList = tokens.get();
  parser.yyparse();
  EXPECT_TRUE(parser.OwnedNodes.empty());
}

// With a statement set, new nodes go to that statement's kept list and point at its linked
// statement, and the parser keeps none.
TEST(NodeFactory, NodesOfAStatementGoToItsOwnedList) {
  node_fixtures::TFakeStatementLink statement;
  TLzCustomParser parser;
  parser.Statement = &statement;
  TLz_Node* node = parser.NewNode<TLz_List>();
  ASSERT_EQ(statement.Kept.size(), 1u);
  EXPECT_EQ(statement.Kept[0].get(), node);
  EXPECT_EQ(node->Statement, statement.LinkedStatement());
  EXPECT_TRUE(parser.OwnedNodes.empty());
}

TEST(NodeFactory, Lists) {
  TLzCustomParser parser;
  auto tokens = LexYaccTest(u"a b");
  TSourceToken* a = tokens->GetSourceTokens(0);
  TSourceToken* b = tokens->GetSourceTokens(2);
  TLz_Node* select = parser.NewNode<TLz_Node>();
  select->Nodetype = 300;

  // With the flag true, a node of Nodetype 300 is left out of the new list; with it false, that
  // node is added, and a null item always gives an empty list.
  TLz_List* one = parser.NewList(a, true);
  EXPECT_EQ(one->GetCount(), 1);
  EXPECT_EQ(one->GetItems(0), a);
  EXPECT_EQ(parser.NewList(select, true)->GetCount(), 0);
  EXPECT_EQ(parser.NewList(select, false)->GetCount(), 1);
  EXPECT_EQ(parser.NewList(nullptr, false)->GetCount(), 0);

  // NewListFrom puts the new item first and moves over the given list's items, leaving that list
  // empty: b then a, and one drops to 0.
  TLz_List* from = parser.NewListFrom(b, one, true);
  EXPECT_EQ(from->GetCount(), 2);
  EXPECT_EQ(from->GetItems(0), b);
  EXPECT_EQ(from->GetItems(1), a);
  EXPECT_EQ(one->GetCount(), 0);

  // A null first list yields the second list, and merging a list with itself yields it unchanged,
  // still holding 2 items.
  EXPECT_EQ(parser.MergeLists(nullptr, from), from);
  EXPECT_EQ(parser.MergeLists(from, from), from);
  EXPECT_EQ(from->GetCount(), 2);

  // Appending to a list adds in place: no node is made for it.
  const size_t made = parser.OwnedNodes.size();
  TLz_List* grown = parser.AppendToList(from, a, true);
  EXPECT_EQ(grown, from);
  EXPECT_EQ(from->GetCount(), 3);
  EXPECT_EQ(parser.AppendToList(from, select, true), from);  // a query skipped
  EXPECT_EQ(parser.AppendToList(from, nullptr, false), from);
  EXPECT_EQ(from->GetCount(), 3);
  EXPECT_EQ(parser.AppendToList(from, select, false), from);
  EXPECT_EQ(from->GetCount(), 4);
  EXPECT_EQ(from->GetItems(3), select);
  EXPECT_EQ(parser.OwnedNodes.size(), made);
  // Only a null list makes a new node, so OwnedNodes grows by exactly one here.
  TLz_List* fresh = parser.AppendToList(nullptr, b, true);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetCount(), 1);
  EXPECT_EQ(parser.OwnedNodes.size(), made + 1);
}

// The token feed records variables in the statement: ":x" goes through the bind callback, which
// sets the replacement to 42 and gives "bind x=42 :x"; the "&v" token is recorded as "subst v= &v"
// with an empty value.
TEST(NodeFactory, FeedRecordsVariablesInTheStatement) {
  node_fixtures::TFakeStatementLink statement;
  auto tokens = LexYaccTest(u":x v");
  tokens->GetSourceTokens(2)->TokenType = ttSubstitutionVariable;
  tokens->GetSourceTokens(2)->SourceCode = u"&v";
  TLzCustomParser parser;
  parser.TokenList = tokens.get();
  parser.SetOnBindVar([](TLzCustomParser*, const WideString&, WideString& Replace) { Replace = u"42"; });
  // Without a statement nothing is recorded.
  parser.NextSourceToken(true);
  EXPECT_TRUE(statement.Recorded.empty());
  parser.Statement = &statement;
  // Rewinding Position to 0 feeds the same tokens again, this time with a statement to record
  // into.
  parser.Position = 0;
  tokens->GetSourceTokens(0)->SourceCode = u":x";
  parser.NextSourceToken(true);
  parser.NextSourceToken(true);
  EXPECT_EQ(statement.Recorded, (std::vector<std::string>{"bind x=42 :x", "subst v= &v"}));
}

}  // namespace parserruntimetest
