#include <gtest/gtest.h>

#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "nodetestutil.h"
#include "platform/errors.h"

namespace deep_test {

using nodetest::TTree;
using nodetest::U8;

// Counts what a walk visits.
class TCounter : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    ++Visited;
  }
  int Visited = 0;
};

// f(f(f(... x ...))) nested Depth deep, as the grammar builds nested calls.
TLz_FuncCall* NestedCalls(TTree& t, int Depth) {
  TLz_Node* inner = t.Leaf(t.T(3));
  TLz_FuncCall* call = nullptr;
  for (int i = 0; i < Depth; ++i) {
    call = t.Make<TLz_FuncCall>();
    auto* name = t.Make<TLz_Attr>();
    name->relname = t.T(0);
    name->NameForm = 1;
    call->SetFuncname(name);
    call->LeftParen = t.T(1);
    call->RightParen = t.T(2);
    call->args = t.List({inner});
    inner = call;
  }
  return call;
}

TEST(DeepTrees, TenThousandNestedSubqueriesGiveAResult) {
  TTree t(u"select x from");
  TLz_SelectStmt* inner = nullptr;
  for (int i = 0; i < 10000; ++i) {
    auto* select = t.Make<TLz_SelectStmt>();
    select->SelectKeyword = t.T(0);
    select->GetTokenList()->Add(t.T(0));
    if (inner != nullptr) {
      auto* ref = t.Make<TLz_TableRef>();
      ref->TableSource = inner;
      select->FromList = t.List({ref});
    }
    inner = select;
  }
  // A select node is data for the statement model: its walk, texts and start
  // token stay on the node itself, however deep the chain below it.
  TCounter counter;
  inner->Accept(&counter);
  EXPECT_EQ(counter.Depth, 0);
  EXPECT_EQ(counter.Visited, 1);
  EXPECT_EQ(U8(inner->GetAsText()), "");
  EXPECT_EQ(U8(inner->GetAsPrettyText()), "");
  EXPECT_EQ(U8(inner->GetAsXml()), "\r\n<TLz_SelectStmt_1>\r\n</TLz_SelectStmt_1>");
  EXPECT_EQ(inner->GetStartToken(), nullptr);
}

TEST(DeepTrees, DeeplyNestedCallsRecordAnErrorInsteadOfCrashing) {
  TTree t(u"f ( ) x");
  TLz_FuncCall* root = NestedCalls(t, 10000);
  // Text forms: a fault the statement records.
  for (auto form : {&TLz_Node::GetAsText, &TLz_Node::GetAsXml}) {
    try {
      (root->*form)();
      ADD_FAILURE() << "a tree this deep has no text";
    } catch (const ETessaroError& e) {
      EXPECT_EQ(e.Message(), u"Parse tree nested too deeply");
    }
  }
  // A walk stops at its depth bound and says so.
  TCounter counter;
  root->Accept(&counter);
  EXPECT_TRUE(counter.DepthExceeded);
  EXPECT_EQ(counter.Depth, 0);
  EXPECT_GT(counter.Visited, 0);
  EXPECT_EQ(root->GetStartToken(), t.T(0));
  EXPECT_EQ(root->GetEndToken(), t.T(2));
}

TEST(DeepTrees, NestingWithinTheBoundsPrintsInFull) {
  TTree t(u"f ( ) x");
  TLz_FuncCall* root = NestedCalls(t, 300);
  WideString expected;
  for (int i = 0; i < 300; ++i) expected += u"f(";
  expected += u"x";
  for (int i = 0; i < 300; ++i) expected += u")";
  EXPECT_EQ(root->GetAsText(), expected);
  EXPECT_TRUE(nodetest::WellFormedXml(root->GetAsXml()));
  TCounter counter;
  root->Accept(&counter);
  EXPECT_FALSE(counter.DepthExceeded);
  EXPECT_EQ(counter.Visited, 300 * 3 + 1);
}

TEST(DeepTrees, ClauseNodesNestedDeeplyRecordAnError) {
  // A table option whose first part is the next option: the layout texts
  // are bounded as the calls are.
  TTree t(u"on g");
  TLz_Node* inner = t.Leaf(t.T(1));
  for (int i = 0; i < 5000; ++i) {
    auto* option = t.Make<TLz_CreateIndexOption>();
    option->Part1 = inner;
    inner = option;
  }
  EXPECT_THROW(inner->GetAsText(), ETessaroError);
  EXPECT_THROW(inner->GetAsPrettyText(), ETessaroError);
  EXPECT_THROW(inner->GetAsXml(), ETessaroError);
  TCounter counter;
  inner->Accept(&counter);
  EXPECT_TRUE(counter.DepthExceeded);
}

TEST(DeepTrees, NodesPrintedByTheirWalkRecordAnErrorBeyondTheBound) {
  // Cast arguments nested as values: their texts come from the node base's
  // walk, which stops at its depth bound; a cut text would be wrong.
  TTree t(u"x AS");
  TLz_Node* inner = t.Leaf(t.T(0));
  for (int i = 0; i < 3000; ++i) {
    auto* cast = t.Make<TLz_CastArg>();
    cast->Value = inner;
    cast->AsKeyword = t.T(1);
    inner = cast;
  }
  for (auto form : {&TLz_Node::GetAsText, &TLz_Node::GetAsXml})
    EXPECT_THROW((inner->*form)(), ETessaroError);
  // The start token is the first one the bounded walk reaches.
  EXPECT_EQ(inner->GetStartToken(), t.T(1));
}

}  // namespace deep_test
