#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/basepp.h"
#include "core/lzbasetype.h"
#include "core/lzfmtopt.h"
#include "core/u_nodes.h"
#include "node_fixtures.h"
#include "platform/errors.h"

namespace nodes_test {

using node_fixtures::TNodePool;
using node_fixtures::TRecordingVisitor;
using node_fixtures::TTestNode;
using node_fixtures::TTokenScript;
using Log = std::vector<std::string>;

// The pattern of a clause node, as the node classes of the grammars write it:
// identity by the two macros, parts in ForEachChild, nothing else.
class TLz_TestClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_TestClause, TLz_Node)

  bool ForEachChild(TLzChildFn Fn) override {
    Fn(KeywordToken);
    Fn(Body);
    EnumNodeList(Items, true, Fn);
    Fn(CloseToken);
    return true;
  }

  TSourceToken* KeywordToken = nullptr;
  TLz_Node* Body = nullptr;
  TLz_List* Items = nullptr;
  TSourceToken* CloseToken = nullptr;
};
LZ_DEFINE_NODE_CLASS(TLz_TestClause, 901)
LZ_DEFINE_NODE_CTOR(TLz_TestClause)

// A subclass that only changes its tag.
class TLz_TestSubClause : public TLz_TestClause {
  LZ_NODE_CLASS(TLz_TestSubClause, TLz_TestClause)
};
LZ_DEFINE_NODE_CLASS(TLz_TestSubClause, 902)
LZ_DEFINE_NODE_CTOR(TLz_TestSubClause)

// A printer and a node class that has it.
class TLz_TestPrinted;
class TTestPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  void GetPrettyText(WideString& Text) override {
    if (CheckOwnerClass(StaticNodeClass(), Text)) Text = u"printed " + Node()->ClassName();
  }
  static const TLzNodeClass& StaticNodeClass();
};
class TLz_TestPrinted : public TLz_Node {
  LZ_NODE_CLASS(TLz_TestPrinted, TLz_Node)
};
LZ_DEFINE_NODE_CLASS_PP(TLz_TestPrinted, 903, TTestPP)
LZ_DEFINE_NODE_CTOR(TLz_TestPrinted)
const TLzNodeClass& TTestPP::StaticNodeClass() { return TLz_TestPrinted::StaticClass(); }

class TLz_TestPrintedChild : public TLz_TestPrinted {
  LZ_NODE_CLASS(TLz_TestPrintedChild, TLz_TestPrinted)
};
LZ_DEFINE_NODE(TLz_TestPrintedChild, 904)  // names no printer: prints with its parent's

// A subclass of a printable class that must have no printer.
class TLz_TestUnprinted : public TLz_TestPrinted {
  LZ_NODE_CLASS(TLz_TestUnprinted, TLz_TestPrinted)
};
LZ_DEFINE_NODE_CLASS_WITH(TLz_TestUnprinted, 906, &LzNewNodeOf<TLz_TestUnprinted>, &LzNoPrinter)
LZ_DEFINE_NODE_CTOR(TLz_TestUnprinted)

// A printable class stated in one line, and a class that renders itself as a
// statement does, in its place in a document.
class TLz_TestOneLinePrinted : public TLz_Node {
  LZ_NODE_CLASS(TLz_TestOneLinePrinted, TLz_Node)
  void Render(int OutputFormat, bool IsFirst, bool IsLast, int Index) override {
    EditLayout().OutputText = Utf8ToWide(std::to_string(OutputFormat) + (IsFirst ? " first" : "") +
                            (IsLast ? " last" : "") + " #" + std::to_string(Index));
  }
};
LZ_DEFINE_NODE_PP(TLz_TestOneLinePrinted, 907, TTestPP)

class TLz_TestAbstract : public TLz_Node {
  LZ_NODE_CLASS(TLz_TestAbstract, TLz_Node)
  virtual void Pure() = 0;
};
LZ_DEFINE_ABSTRACT_NODE_CLASS(TLz_TestAbstract, 905)
LZ_DEFINE_NODE_CTOR(TLz_TestAbstract)

// ---------------------------------------------------------------------------
// Class identity
// ---------------------------------------------------------------------------

TEST(NodeClass, TagsNamesAndAncestry) {
  struct Row {
    const TLzNodeClass* Class;
    const char16_t* Name;
    uint16_t Tag;
  };
  const Row rows[] = {
      {&TLz_Node::StaticClass(), u"TLz_Node", 0},
      {&TLz_List::StaticClass(), u"TLz_List", 80},
      {&TLz_DummyNode::StaticClass(), u"TLz_DummyNode", 52},
      {&TLzValue::StaticClass(), u"TLzValue", 0},
      {&TLz_TestClause::StaticClass(), u"TLz_TestClause", 901},
      {&TLz_TestSubClause::StaticClass(), u"TLz_TestSubClause", 902},
  };
  for (const Row& row : rows) {
    std::unique_ptr<TLz_Node> node(TLz_Node::CreateNodeOfClass(*row.Class));
    EXPECT_EQ(node->ClassName(), row.Name);
    EXPECT_EQ(node->Nodetype, row.Tag) << WideToUtf8(row.Name);
    EXPECT_EQ(&node->NodeClass(), row.Class);
    EXPECT_EQ(node->Owner(), nullptr);
    EXPECT_TRUE(node->InheritsFrom(u"TLz_Node"));
  }
  TLz_TestSubClause sub;
  EXPECT_TRUE(sub.InheritsFrom(TLz_TestClause::StaticClass()));
  EXPECT_TRUE(sub.InheritsFrom(u"TLz_TestClause"));
  EXPECT_FALSE(sub.InheritsFrom(u"TLz_List"));
  EXPECT_NE(dynamic_cast<TLz_TestClause*>(&sub), nullptr);
  EXPECT_THROW(TLz_Node::CreateNodeOfClass(TLz_TestAbstract::StaticClass()), ETessaroError);
}

// The walks tell tokens, nodes (of any class) and other walk items apart by the
// kind each class sets.
TEST(NodeClass, WalkItemKinds) {
  TSourceToken token;
  TLz_Node node;
  TLz_TestClause clause;
  TLz_List list;
  TSourceTokenList tokens(false);
  struct Case {
    TLzVisitedAbs* item;
    TSourceToken* asToken;
    TLz_Node* asNode;
  };
  const Case cases[] = {{&token, &token, nullptr}, {&node, nullptr, &node},
                        {&clause, nullptr, &clause}, {&list, nullptr, &list},
                        {&tokens, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(AsSourceToken(c.item), c.asToken);
    EXPECT_EQ(AsNode(c.item), c.asNode);
  }
}

// A bare node reads as nothing (no text, no first or last token), stands for
// itself in the parse tree, and the tokens put into its list stay the
// caller's: freeing the node frees none of them (a list that owned them would
// free these stack tokens).
TEST(NodeClass, ABareNodeReadsAsNothingAndFreesNoTokenItNames) {
  TSourceToken a, b;
  a.SourceCode = u"a";
  b.SourceCode = u"b";
  {
    TLz_Node node;
    EXPECT_EQ(node.GetAsText(), u"");
    EXPECT_EQ(node.GetStartToken(), nullptr);
    EXPECT_EQ(node.GetEndToken(), nullptr);
    EXPECT_EQ(node.GetParseTreeNode(), &node);
    node.GetTokenList()->Add(&a);
    node.GetTokenList()->Add(&b);
    EXPECT_EQ(node.GetTokenList()->GetCount(), 2);
  }
  EXPECT_EQ(a.SourceCode, u"a");
  EXPECT_EQ(b.SourceCode, u"b");
}

// A node's own tokens: the first is kept without a list, which is made when a
// second one comes or when the list itself is asked for (by the node, or
// through the field). Every way of reading gives the tokens in order, reads
// by count and index make no list, and a list made later holds the tokens
// kept before and takes the ones added after.
TEST(NodeTokenList, FirstTokenKeptWithoutAList) {
  TSourceToken a, b, c, later;
  const struct {
    const char* Name;
    std::vector<TSourceToken*> Added;
    bool ListMade;  // by the adds alone
  } cases[] = {
      {"none", {}, false},
      {"one", {&a}, false},
      {"nil adds nothing", {nullptr, &a, nullptr}, false},
      {"two", {&a, &b}, true},
      {"three", {&a, &b, &c}, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Name);
    std::vector<TSourceToken*> expected;
    for (TSourceToken* t : k.Added)
      if (t != nullptr) expected.push_back(t);
    const int count = static_cast<int>(expected.size());
    {
      TLz_DummyNode node;
      for (TSourceToken* t : k.Added) node.AddToken(t);
      EXPECT_EQ(node.TokenList.IfMade() != nullptr, k.ListMade);
      EXPECT_EQ(node.TokenList == nullptr, expected.empty());
      EXPECT_EQ(node.TokenList.Count(), count);
      std::vector<TSourceToken*> walked;
      for (TSourceToken* t : node.TokenList) walked.push_back(t);
      EXPECT_EQ(walked, expected);
      for (int i = 0; i < count; ++i) EXPECT_EQ(node.TokenList.At(i), expected[static_cast<size_t>(i)]);
      EXPECT_EQ(node.TokenList.At(-1), nullptr);
      EXPECT_EQ(node.TokenList.At(count), nullptr);
      EXPECT_EQ(node.GetStartToken(), expected.empty() ? nullptr : expected.front());
      EXPECT_EQ(node.GetEndToken(), expected.empty() ? nullptr : expected.back());
      EXPECT_EQ(node.TokenList.IfMade() != nullptr, k.ListMade) << "a read made a list";
    }
    for (bool throughField : {false, true}) {
      SCOPED_TRACE(throughField ? "through the field" : "by the node");
      TLz_DummyNode node;
      for (TSourceToken* t : k.Added) node.AddToken(t);
      TSourceTokenList* list = throughField ? node.TokenList.get() : node.GetTokenList();
      if (throughField && expected.empty()) {
        EXPECT_EQ(list, nullptr);
        continue;
      }
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(node.TokenList.IfMade(), list);
      EXPECT_EQ(node.TokenList.get(), list);
      std::vector<TSourceToken*> listed;
      for (int i = 0; i < list->GetCount(); ++i) listed.push_back(list->GetSourceTokens(i));
      EXPECT_EQ(listed, expected);
      node.AddToken(&later);
      EXPECT_EQ(list->GetCount(), count + 1);
      EXPECT_EQ(node.TokenList.At(count), &later);
    }
  }
}

// The layout and printing fields live in a record made at the first write:
// reads give the start values and make none; a write makes it, and the value
// reads back.
TEST(NodeLayoutRecord, MadeAtTheFirstWrite) {
  TLz_Node parent;
  TSourceToken separator;
  separator.SourceCode = u",";
  const struct {
    const char* Name;
    std::function<void(TLz_Node&)> Write;
    std::function<bool(const TLzNodeLayout&)> ReadsWritten;
  } cases[] = {
      {"OutputText", [](TLz_Node& n) { n.EditLayout().OutputText += u"ab"; },
       [](const TLzNodeLayout& l) { return l.OutputText == u"ab"; }},
      {"TextOverride", [](TLz_Node& n) { n.SetAsText(u"x"); },
       [](const TLzNodeLayout& l) { return l.TextOverride == u"x"; }},
      {"StartTokenIndex", [](TLz_Node& n) { n.SetStartTokenIndex(7); },
       [](const TLzNodeLayout& l) { return l.StartTokenIndex == 7 && l.EndTokenIndex == -1; }},
      {"Parent", [&](TLz_Node& n) { n.EditLayout().Parent = &parent; },
       [&](const TLzNodeLayout& l) { return l.Parent == &parent && l.Parent->Layout().Depth == 0; }},
      {"ContextKinds", [](TLz_Node& n) { n.EditLayout().ContextKinds.set(4); },
       [](const TLzNodeLayout& l) { return l.ContextKinds.test(4) && !l.ContextKinds.test(5); }},
      {"AlignList", [&](TLz_Node& n) { n.AlignTokens().Add(&separator); },
       [&](const TLzNodeLayout& l) { return l.AlignList != nullptr && l.AlignList->GetCount() == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TLz_Node node;
    const TLzNodeLayout& start = node.Layout();
    EXPECT_EQ(start.OutputText, u"");
    EXPECT_EQ(start.Depth, 0);
    EXPECT_EQ(start.Parent, nullptr);
    EXPECT_EQ(start.StartTokenIndex, -1);
    EXPECT_FALSE(start.ContextKinds.any());
    EXPECT_EQ(start.AlignList, nullptr);
    node.SetAsText(u"");  // an empty override keeps nothing
    EXPECT_FALSE(node.HasLayout());
    c.Write(node);
    EXPECT_TRUE(node.HasLayout());
    EXPECT_TRUE(c.ReadsWritten(node.Layout()));
  }
}

TEST(NodeSideRecord, FieldInPlaceSurvivesTheRecordsFirstWrite) {
  TLz_Node source;
  TSourceToken terminator, token;
  struct TField {
    const char* Name;
    std::function<void(TLz_Node&)> Write;
    std::function<void(TLz_Node&)> Clear;
    std::function<bool(TLz_Node&)> ReadsWritten;
  };
  // The two fields a node keeps in place of its side record while it is the
  // only one set.
  const TField sourceNode{"SourceNode", [&](TLz_Node& n) { n.SetSourceNode(&source); },
                          [](TLz_Node& n) { n.SetSourceNode(nullptr); },
                          [&](TLz_Node& n) { return n.GetSourceNode() == &source; }};
  const TField terminatorToken{"TerminatorToken", [&](TLz_Node& n) { n.SetTerminatorToken(&terminator); },
                               [](TLz_Node& n) { n.SetTerminatorToken(nullptr); },
                               [&](TLz_Node& n) { return n.GetTerminatorToken() == &terminator; }};
  const TField others[] = {
      {"SeparatorToken2", [&](TLz_Node& n) { n.SetSeparatorToken2(&token); }, nullptr,
       [&](TLz_Node& n) { return n.GetSeparatorToken2() == &token; }},
      {"StartTokenCache", [&](TLz_Node& n) { n.SetStartTokenCache(&token); }, nullptr,
       [&](TLz_Node& n) { return n.StartTokenCache() == &token && n.EndTokenCache() == nullptr; }},
      {"Layout", [](TLz_Node& n) { n.SetIndentOffset(3); }, nullptr,
       [](TLz_Node& n) { return n.HasLayout() && n.Layout().IndentOffset == 3; }},
  };
  // Each other side field written after the one in place: both read back, and
  // clearing the one in place keeps the other.
  for (const auto& [held, other] : {std::pair{&sourceNode, &terminatorToken}, std::pair{&terminatorToken, &sourceNode}}) {
    std::vector<const TField*> writes{other};
    for (const TField& f : others) writes.push_back(&f);
    for (const TField* w : writes) {
      SCOPED_TRACE(std::string(held->Name) + " then " + w->Name);
      TLz_Node node;
      held->Write(node);
      EXPECT_TRUE(held->ReadsWritten(node));
      // Reads of the other fields answer their start values.
      EXPECT_FALSE(w->ReadsWritten(node));
      EXPECT_EQ(node.GetParser(), nullptr);
      EXPECT_FALSE(node.HasLayout());
      w->Write(node);
      EXPECT_TRUE(w->ReadsWritten(node));
      EXPECT_TRUE(held->ReadsWritten(node));
      held->Clear(node);
      EXPECT_FALSE(held->ReadsWritten(node));
      EXPECT_TRUE(w->ReadsWritten(node));
    }
    TLz_Node cleared;
    held->Write(cleared);
    held->Clear(cleared);
    EXPECT_EQ(cleared.GetSourceNode(), nullptr);
    EXPECT_EQ(cleared.GetTerminatorToken(), nullptr);
    EXPECT_EQ(cleared.GetSeparatorToken2(), nullptr);
  }
}

TEST(NodeClass, OwnedNodeIsFreedByItsOwner) {
  auto* owner = new TLz_Node();
  auto* child = new TLz_DummyNode(owner);
  EXPECT_EQ(child->Owner(), owner);
  EXPECT_EQ(owner->ComponentCount(), 1);
  delete owner;  // frees the child; a leak checker would complain otherwise
}

TEST(NodeClass, PrinterIsMadeForTheMostDerivedClass) {
  TLz_TestPrinted printed;
  ASSERT_NE(printed.GetPrettyPrinter(), nullptr);
  EXPECT_EQ(printed.GetPrettyPrinter()->Owner(), &printed);
  EXPECT_EQ(printed.GetAsPrettyText(), u"printed TLz_TestPrinted");
  TCustomPP* first = printed.GetPrettyPrinter();
  printed.CreatePP();  // a second call has no effect
  EXPECT_EQ(printed.GetPrettyPrinter(), first);

  TLz_TestPrintedChild child;  // its own class names no printer: the parent's
  ASSERT_NE(child.GetPrettyPrinter(), nullptr);
  EXPECT_EQ(child.GetPrettyPrinter()->Owner(), &child);
  EXPECT_EQ(child.GetAsPrettyText(), u"printed TLz_TestPrintedChild");

  TLz_TestUnprinted unprinted;  // names LzNoPrinter: none
  EXPECT_EQ(unprinted.GetPrettyPrinter(), nullptr);
  EXPECT_EQ(unprinted.GetAsPrettyText(), unprinted.GetAsText());
}

TEST(NodeClass, OneLineDefinitionAndRenderInADocument) {
  std::unique_ptr<TLz_Node> node(
      TLz_Node::CreateNodeOfClass(TLz_TestOneLinePrinted::StaticClass()));
  EXPECT_EQ(node->ClassName(), u"TLz_TestOneLinePrinted");
  EXPECT_EQ(node->Nodetype, 907);
  ASSERT_NE(node->GetPrettyPrinter(), nullptr);
  // The printer checks the owner class against TLz_TestPrinted: a foreign node.
  EXPECT_EQ(node->GetAsPrettyText(),
            u"Owner class should be TLz_TestPrinted, error classtype:TLz_TestOneLinePrinted");
  // Called through the node base, as the output pipeline calls each statement.
  node->Render(3, true, false, 2);
  EXPECT_EQ(node->Layout().OutputText, u"3 first #2");
  node->Render(0);
  EXPECT_EQ(node->Layout().OutputText, u"0 #0");
  TLz_Node plain;
  plain.EditLayout().OutputText = u"kept";
  plain.Render(0, true, true, 1);  // the base renders nothing yet
  EXPECT_EQ(plain.Layout().OutputText, u"kept");
}

// ---------------------------------------------------------------------------
// Walk
// ---------------------------------------------------------------------------

struct WalkFixture : ::testing::Test {
  TTokenScript s;
  TNodePool pool;
  TLz_TestClause* clause = nullptr;

  // ( body a, b, c ) with the list items carrying their commas.
  void SetUp() override {
    s.Scan(u"kw x a , b , c )");
    clause = pool.Make<TLz_TestClause>();
    clause->KeywordToken = s.Solid(0);
    clause->Body = pool.Node({s.Solid(1)});
    clause->Items = pool.Make<TLz_List>();
    for (int i : {2, 4, 6}) {
      TTestNode* item = pool.Node({s.Solid(i)});
      if (i > 2) item->SeparatorToken = s.Solid(i - 1);
      clause->Items->Add(item);
    }
    clause->CloseToken = s.Solid(7);
  }
};

TEST_F(WalkFixture, OrderAndDepth) {
  TRecordingVisitor v;
  clause->Accept(&v);
  EXPECT_EQ(v.Log, (Log{"pre TLz_TestClause 1",
                        "pre kw 2", "visit kw 2", "post kw 2",
                        "pre TTestNode 2", "pre x 3", "visit x 3", "post x 3", "post TTestNode 2",
                        "pre TTestNode 2", "pre a 3", "visit a 3", "post a 3", "post TTestNode 2",
                        "pre , 2", "visit , 2", "post , 2",
                        "pre TTestNode 2", "pre b 3", "visit b 3", "post b 3", "post TTestNode 2",
                        "pre , 2", "visit , 2", "post , 2",
                        "pre TTestNode 2", "pre c 3", "visit c 3", "post c 3", "post TTestNode 2",
                        "pre ) 2", "visit ) 2", "post ) 2",
                        "post TLz_TestClause 1"}));
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(WalkFixture, NilPartsAreSkipped) {
  clause->Body = nullptr;
  clause->Items = nullptr;
  clause->KeywordToken = nullptr;
  TRecordingVisitor v;
  clause->Accept(&v);
  EXPECT_EQ(v.Log, (Log{"pre TLz_TestClause 1", "pre ) 2", "visit ) 2", "post ) 2",
                        "post TLz_TestClause 1"}));
}

TEST_F(WalkFixture, LeafNodeIsVisitedItself) {
  TLz_Node leaf;
  leaf.GetTokenList()->Add(s.Solid(0));  // own tokens are not walked by the base
  TRecordingVisitor v;
  leaf.Accept(&v);
  EXPECT_EQ(v.Log, (Log{"pre TLz_Node 1", "visit TLz_Node 1", "post TLz_Node 1"}));
}

TEST_F(WalkFixture, InactiveVisitorChangesNothing) {
  TRecordingVisitor v;
  v.Active = false;
  v.Depth = 7;
  clause->Accept(&v);
  EXPECT_TRUE(v.Log.empty());
  EXPECT_EQ(v.Depth, 7);
}

TEST_F(WalkFixture, ListStopsAVisitor) {
  TRecordingVisitor v;
  clause->Items->Accept(&v);
  EXPECT_TRUE(v.Log.empty());
}

// A visitor that raises in one hook for one item.
class TFaultyVisitor : public TRecordingVisitor {
 public:
  std::string Hook;
  WideString Target;
  void PreVisit(TLzVisitedAbs* Item) override {
    TRecordingVisitor::PreVisit(Item);
    Raise("pre", Item);
  }
  void Visit(TLzVisitedAbs* Item) override {
    TRecordingVisitor::Visit(Item);
    Raise("visit", Item);
  }
  void PostVisit(TLzVisitedAbs* Item) override {
    TRecordingVisitor::PostVisit(Item);
    Raise("post", Item);
  }

 private:
  void Raise(const std::string& hook, TLzVisitedAbs* Item) {
    if (hook == Hook && Label(Item) == Target) throw ETessaroError(u"fault in a hook");
  }
};

TEST_F(WalkFixture, FaultInPreVisitSkipsThatObjectAndGoesOn) {
  // The body node (holding x) raises in PreVisit: its parts and PostVisit are
  // skipped, the depth is restored and the walk goes on with the list.
  clause->Body = pool.Make<TLz_DummyNode>();
  TFaultyVisitor v;
  v.Hook = "pre";
  v.Target = u"TLz_DummyNode";
  clause->Accept(&v);
  EXPECT_EQ(v.Depth, 0);
  Log expected{"pre TLz_TestClause 1", "pre kw 2", "visit kw 2", "post kw 2",
               "pre TLz_DummyNode 2", "pre TTestNode 2", "pre a 3"};
  ASSERT_GE(v.Log.size(), expected.size());
  EXPECT_EQ(Log(v.Log.begin(), v.Log.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(v.Log.back(), "post TLz_TestClause 1");
}

TEST_F(WalkFixture, FaultOnATokenEndsOnlyThatToken) {
  TFaultyVisitor v;
  v.Hook = "visit";
  v.Target = u"a";
  clause->Accept(&v);
  EXPECT_EQ(v.Depth, 0);
  // No PostVisit for a; the enclosing node and the rest are walked as usual.
  Log around{"pre a 3", "visit a 3", "post TTestNode 2", "pre , 2"};
  auto it = std::search(v.Log.begin(), v.Log.end(), around.begin(), around.end());
  EXPECT_NE(it, v.Log.end());
  EXPECT_EQ(v.Log.back(), "post TLz_TestClause 1");
}

TEST_F(WalkFixture, FaultInPostVisitOfTheRootIsSwallowed) {
  TFaultyVisitor v;
  v.Hook = "post";
  v.Target = u"TLz_TestClause";
  EXPECT_NO_THROW(clause->Accept(&v));
  EXPECT_EQ(v.Depth, 0);
}

TEST_F(WalkFixture, StartAndEndTokens) {
  EXPECT_EQ(clause->GetStartToken(), s.Solid(0));
  EXPECT_EQ(clause->GetEndToken(), s.Solid(7));
  EXPECT_EQ(clause->StartTokenCache(), s.Solid(0));
  EXPECT_EQ(clause->EndTokenCache(), s.Solid(7));
  // Cached: a later change of the parts does not move them.
  clause->CloseToken = nullptr;
  EXPECT_EQ(clause->GetEndToken(), s.Solid(7));
  // A node without tokens answers nil.
  EXPECT_EQ(pool.Node()->GetStartToken(), nullptr);
  EXPECT_EQ(pool.Node()->GetEndToken(), nullptr);
}

TEST(NodeTokens, FirstTokenWithContainerAndLastSolidToken) {
  TTokenScript s;
  s.Scan(u"a b -- c");
  TSourceToken free;
  free.SourceCode = u"free";
  TNodePool pool;
  // A free token first, a trailing comment last.
  TTestNode* node = pool.Node({&free, s.Solid(0), s.Solid(1), s[4]});
  EXPECT_EQ(node->GetStartToken(), s.Solid(0));
  EXPECT_EQ(node->GetEndToken(), s.Solid(1));
  // Only comments: the last mode falls back to the first token.
  TTestNode* comments = pool.Node({s[4]});
  EXPECT_EQ(comments->GetEndToken(), s[4]);
}

// ---------------------------------------------------------------------------
// TLz_List
// ---------------------------------------------------------------------------

TEST(List, TextDropsBlankItemsAndStartsWithABlank) {
  TNodePool pool;
  TLz_List* list = pool.Make<TLz_List>();
  TTestNode* a = pool.Node();
  a->SetAsText(u"a");
  TTestNode* blanks = pool.Node();
  blanks->SetAsText(u"  ");
  list->Add(a);
  list->Add(blanks);
  EXPECT_EQ(list->GetAsText(), u" a");
  EXPECT_EQ(list->GetCount(), 1);
}

TEST(List, TextSeparatorsAndTokenItems) {
  TTokenScript s;
  s.Scan(u"x ; t");
  TNodePool pool;
  TLz_List* list = pool.Make<TLz_List>();
  TTestNode* a = pool.Node();
  a->SetAsText(u"a");
  TTestNode* b = pool.Node();
  b->SetAsText(u"b");
  b->SeparatorToken = s.Solid(1);
  TTestNode* c = pool.Node();
  c->SetAsText(u"c");
  list->Add(a);
  list->Add(b);
  list->Add(c);
  list->Add(s.Solid(2));  // a token item: no text of its own
  EXPECT_EQ(list->GetAsText(), u" a; b, c,");
  list->SetAsText(u"override");
  EXPECT_EQ(list->GetAsText(), u"override");
}

TEST(List, StartAndEndTokens) {
  TTokenScript s;
  s.Scan(u"g f a , b");
  TNodePool pool;
  // The last item is a node ending in a comma-separated list: its last token.
  auto* call = pool.Make<TLz_TestClause>();
  call->KeywordToken = s.Solid(1);
  call->Items = pool.Make<TLz_List>();
  call->Items->Add(pool.Node({s.Solid(2)}));
  TTestNode* b = pool.Node({s.Solid(4)});
  b->SeparatorToken = s.Solid(3);
  call->Items->Add(b);
  TLz_List* list = pool.Make<TLz_List>();
  EXPECT_EQ(list->GetStartToken(), nullptr);
  EXPECT_EQ(list->GetEndToken(), nullptr);
  list->Add(s.Solid(0));
  list->Add(call);
  EXPECT_EQ(list->GetStartToken(), s.Solid(0));
  EXPECT_EQ(list->GetEndToken(), s.Solid(4));
}

TEST(List, ItemAccessAndBadIndexes) {
  TNodePool pool;
  TLz_List* list = pool.Make<TLz_List>();
  TTestNode* a = pool.Node();
  TTestNode* b = pool.Node();
  EXPECT_EQ(list->Add(a), 0);
  EXPECT_EQ(list->Insert(0, b), 0);
  EXPECT_EQ(list->GetItems(0), b);
  EXPECT_EQ(list->Remove(0), 0);  // b is not freed: the pool still frees it
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_THROW(list->GetItems(1), ETessaroError);
  EXPECT_THROW(list->Remove(-1), ETessaroError);
  EXPECT_THROW(list->Insert(3, a), ETessaroError);
  list->Clear();
  EXPECT_EQ(list->GetCount(), 0);
}

// ---------------------------------------------------------------------------
// TLz_DummyNode
// ---------------------------------------------------------------------------

TEST(DummyNode, StartAndEndTokens) {
  TTokenScript s;
  s.Scan(u"a b c");
  TNodePool pool;
  auto* d = pool.Make<TLz_DummyNode>();
  EXPECT_EQ(d->Int1, -9999);
  EXPECT_EQ(d->Int4(), -9999);
  EXPECT_EQ(d->GetStartToken(), nullptr);
  EXPECT_EQ(d->GetEndToken(), nullptr);
  // No Item1, no tokens: the start token of Attr.
  d->Attr = pool.Node({s.Solid(2)});
  EXPECT_EQ(d->GetStartToken(), s.Solid(2));
  d->GetTokenList()->Add(s.Solid(1));
  d->GetTokenList()->Add(s.Solid(2));
  EXPECT_EQ(d->GetStartToken(), s.Solid(1));
  EXPECT_EQ(d->GetEndToken(), s.Solid(2));
  d->Item1 = s.Solid(0);
  EXPECT_EQ(d->GetStartToken(), s.Solid(0));
  // A node as Item1 answers its own start token.
  d->Item1 = pool.Node({s.Solid(1)});
  EXPECT_EQ(d->GetStartToken(), s.Solid(1));
}

TEST(DummyNode, AcceptItemsWalksTheItemsOnly) {
  TTokenScript s;
  s.Scan(u"a b");
  TNodePool pool;
  auto* d = pool.Make<TLz_DummyNode>();
  d->SetItems(s.Solid(0), nullptr, pool.Node({s.Solid(1)}), nullptr, nullptr, nullptr, nullptr,
              nullptr);
  TRecordingVisitor items;
  d->AcceptItems(&items);
  EXPECT_EQ(items.Log, (Log{"pre TLz_DummyNode 1", "pre a 2", "visit a 2", "post a 2",
                            "pre TTestNode 2", "pre b 3", "visit b 3", "post b 3",
                            "post TTestNode 2", "post TLz_DummyNode 1"}));
  TRecordingVisitor plain;  // its own Accept is the leaf walk
  d->Accept(&plain);
  EXPECT_EQ(plain.Log,
            (Log{"pre TLz_DummyNode 1", "visit TLz_DummyNode 1", "post TLz_DummyNode 1"}));
}

// The rarely set fields read their start values until one is written; writing
// a start value makes no record, and each field keeps its own value.
TEST(DummyNode, RareFieldsReadStartValuesUntilWritten) {
  TTokenScript s;
  s.Scan(u"a b");
  TNodePool pool;
  const struct {
    const char* Field;
    std::function<void(TLz_DummyNode*)> WriteStart;
    std::function<void(TLz_DummyNode*)> Write;
    std::function<bool(TLz_DummyNode*)> ReadsStart;
    std::function<bool(TLz_DummyNode*)> ReadsWritten;
  } rows[] = {
      {"Int2", [](TLz_DummyNode* d) { d->SetInt2(TLz_DummyNode::Unset); }, [](TLz_DummyNode* d) { d->SetInt2(2); },
       [](TLz_DummyNode* d) { return d->Int2() == TLz_DummyNode::Unset; }, [](TLz_DummyNode* d) { return d->Int2() == 2; }},
      {"Int3", [](TLz_DummyNode* d) { d->SetInt3(TLz_DummyNode::Unset); }, [](TLz_DummyNode* d) { d->SetInt3(0); },
       [](TLz_DummyNode* d) { return d->Int3() == TLz_DummyNode::Unset; }, [](TLz_DummyNode* d) { return d->Int3() == 0; }},
      {"Int4", [](TLz_DummyNode* d) { d->SetInt4(TLz_DummyNode::Unset); }, [](TLz_DummyNode* d) { d->SetInt4(-1); },
       [](TLz_DummyNode* d) { return d->Int4() == TLz_DummyNode::Unset; }, [](TLz_DummyNode* d) { return d->Int4() == -1; }},
      {"Num1", [](TLz_DummyNode* d) { d->SetNum1(0); }, [](TLz_DummyNode* d) { d->SetNum1(1); },
       [](TLz_DummyNode* d) { return d->Num1() == 0; }, [](TLz_DummyNode* d) { return d->Num1() == 1; }},
      {"Num2", [](TLz_DummyNode* d) { d->SetNum2(0); }, [](TLz_DummyNode* d) { d->SetNum2(7); },
       [](TLz_DummyNode* d) { return d->Num2() == 0; }, [](TLz_DummyNode* d) { return d->Num2() == 7; }},
      {"Text1", [](TLz_DummyNode* d) { d->SetText1(u""); }, [](TLz_DummyNode* d) { d->SetText1(u"NOWAIT"); },
       [](TLz_DummyNode* d) { return d->Text1().empty(); }, [](TLz_DummyNode* d) { return d->Text1() == u"NOWAIT"; }},
      {"Text2", [](TLz_DummyNode* d) { d->SetText2(u""); }, [](TLz_DummyNode* d) { d->SetText2(u"x"); },
       [](TLz_DummyNode* d) { return d->Text2().empty(); }, [](TLz_DummyNode* d) { return d->Text2() == u"x"; }},
      {"Ref1", [](TLz_DummyNode* d) { d->SetRef1(nullptr); }, [](TLz_DummyNode* d) { d->SetRef1(d); },
       [](TLz_DummyNode* d) { return d->Ref1() == nullptr; }, [](TLz_DummyNode* d) { return d->Ref1() == d; }},
      {"Item2", [](TLz_DummyNode* d) { d->SetItem2(nullptr); }, [&](TLz_DummyNode* d) { d->SetItem2(s.Solid(0)); },
       [](TLz_DummyNode* d) { return d->Item2() == nullptr; }, [&](TLz_DummyNode* d) { return d->Item(2) == s.Solid(0); }},
      {"Item8", [](TLz_DummyNode* d) { d->SetItem(8, nullptr); }, [&](TLz_DummyNode* d) { d->SetItem8(s.Solid(1)); },
       [](TLz_DummyNode* d) { return d->Item8() == nullptr; }, [&](TLz_DummyNode* d) { return d->Item8() == s.Solid(1); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Field);
    auto* d = pool.Make<TLz_DummyNode>();
    row.WriteStart(d);
    EXPECT_FALSE(d->HasExtra());
    EXPECT_TRUE(row.ReadsStart(d));
    row.Write(d);
    EXPECT_TRUE(d->HasExtra());
    EXPECT_TRUE(row.ReadsWritten(d));
    // The other rows' fields still read their start values.
    for (const auto& other : rows)
      if (&other != &row) {
        EXPECT_TRUE(other.ReadsStart(d)) << other.Field;
      }
  }
  // Items by number: 1 is the inline field, numbers outside 1 to 8 read nil
  // and take no write.
  auto* d = pool.Make<TLz_DummyNode>();
  d->SetItem(1, s.Solid(0));
  EXPECT_EQ(d->Item1, s.Solid(0));
  EXPECT_FALSE(d->HasExtra());
  d->SetItem(9, s.Solid(1));
  d->SetItem(0, s.Solid(1));
  EXPECT_FALSE(d->HasExtra());
  EXPECT_EQ(d->Item(9), nullptr);
  EXPECT_EQ(d->Item(0), nullptr);
  d->SetItems(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s.Solid(1));
  EXPECT_EQ(d->Item1, nullptr);
  EXPECT_EQ(d->Item8(), s.Solid(1));
  WideString text;
  d->GetItemsPrettyText(text);
  EXPECT_EQ(text, u" b");  // a missing first item leaves one leading blank
}

// ---------------------------------------------------------------------------
// List functions
// ---------------------------------------------------------------------------

struct ListFunctions : ::testing::Test {
  TTokenScript s;
  TNodePool pool;
  TLz_List* names = nullptr;  // a ,b c  (c has no separator link)
  TLz_List* nodes = nullptr;  // nodes over the same tokens

  void SetUp() override {
    s.Scan(u"a,b;c|d");
    names = pool.Make<TLz_List>();
    names->Add(s.Solid(0));
    s.Solid(2)->EditLayout().SeparatorToken = s.Solid(1);
    names->Add(s.Solid(2));
    names->Add(s.Solid(4));
    nodes = pool.Make<TLz_List>();
    for (int i : {0, 2, 4}) nodes->Add(pool.Node({s.Solid(i)}));
    static_cast<TLz_Node*>(nodes->Items[1])->SeparatorToken = s.Solid(1);
    static_cast<TLz_Node*>(nodes->Items[2])->SetSeparatorToken2(s.Solid(3));
  }
  static Log Visits(const TRecordingVisitor& v) {
    Log out;
    for (const std::string& e : v.Log)
      if (e.rfind("visit", 0) == 0) out.push_back(e.substr(6, e.size() - 8));
    return out;
  }
};

TEST_F(ListFunctions, Walks) {
  struct Row {
    const char* Name;
    std::function<void(TLzVisitorAbs*)> Walk;
    Log Expected;
  };
  const Row rows[] = {
      {"tokens without separators", [&](TLzVisitorAbs* v) { AcceptTokenList(names, v, false); },
       {"a", "b", "c"}},
      {"tokens with separators", [&](TLzVisitorAbs* v) { AcceptTokenList(names, v, true); },
       {"a", ",", "b", "c"}},
      {"tokens, list separator", [&](TLzVisitorAbs* v) {
         names->SetSeparatorToken2(s.Solid(5));
         AcceptTokenList(names, v, true);
         names->SetSeparatorToken2(nullptr);
       },
       {"a", ",", "b", "|", "c"}},
      {"nodes with separators", [&](TLzVisitorAbs* v) { AcceptNodeList(nodes, v, true); },
       {"a", ",", "b", "c"}},
      {"nodes, own second separator",
       [&](TLzVisitorAbs* v) { AcceptNodeListWithSeparators(nodes, v); },
       {"a", ",", "b", ";", "c"}},
      {"expressions", [&](TLzVisitorAbs* v) { AcceptExprListWithSeparators(nodes, v); },
       {"a", ",", "b", ";", "c"}},
      {"nil list", [&](TLzVisitorAbs* v) { AcceptNodeList(nullptr, v, true); }, {}},
  };
  for (const Row& row : rows) {
    TRecordingVisitor v;
    row.Walk(&v);
    EXPECT_EQ(Visits(v), row.Expected) << row.Name;
  }
}

TEST_F(ListFunctions, Texts) {
  WideString text = u"stale";
  NodeListAsText(nodes, text);
  EXPECT_EQ(text, u"a,b,c");
  ExprListAsText(nodes, text);
  EXPECT_EQ(text, u"a,b,c");
  // Pretty forms: the separator's pretty text; the expression form also takes
  // the item's second separator; a later item without any gets ",".
  NodeListAsPrettyText(nodes, text);
  EXPECT_EQ(text, u"a,b,c");
  ExprListAsPrettyText(nodes, text);
  EXPECT_EQ(text, u"a,b;c");
  static_cast<TLz_Node*>(nodes->Items[1])->SeparatorToken = s.Solid(5);
  NodeListAsText(nodes, text);
  EXPECT_EQ(text, u"a|b,c");
  NodeListAsCommaText(nodes, text);
  EXPECT_EQ(text, u"a,b,c");
  names->Add(pool.Node({s.Solid(6)}));  // node items are skipped
  TokenListAsCommaText(names, text);
  EXPECT_EQ(text, u"a,b,c");
  NodeListAsText(nullptr, text);
  EXPECT_EQ(text, u"");
  TokenListAsCommaText(nullptr, text);
  EXPECT_EQ(text, u"");
}

TEST(ListFunctionsStyle, JoinByColumnListStyle) {
  IAlignStyle saved = GlobalFmtOpt->Select_Columnlist_Style;
  WideString result;
  GlobalFmtOpt->Select_Columnlist_Style = asWrapped;
  JoinByColumnListStyle(u"a", u",", result);
  EXPECT_EQ(result, u"a,");
  GlobalFmtOpt->Select_Columnlist_Style = asStacked;
  JoinByColumnListStyle(u"a", u",", result);
  EXPECT_EQ(result, u"a,\r\n");
  GlobalFmtOpt->Select_Columnlist_Style = saved;
}

// ---------------------------------------------------------------------------
// Token text, separators and joined text
// ---------------------------------------------------------------------------

TEST(AppendTokenText, Cases) {
  TTokenScript s;
  s.Scan(u"a  /* c */\r\n b % x");
  TLz_Node node;
  WideString text;
  node.AppendTokenText(s.Solid(0), text);  // layout up to the next solid token
  EXPECT_EQ(text, u"a   \r\n ");
  text = u"val ";
  node.AppendTokenText(s.Solid(2), text);  // a percent sign cuts trailing blanks
  EXPECT_EQ(text, u"val% ");
  TSourceToken free;
  free.SourceCode = u"f";
  text = u"x";
  node.AppendTokenText(&free, text);  // no container: a blank and the text
  EXPECT_EQ(text, u"x f");
  s.Solid(3)->ListIndex = 99;  // an index outside its list: nothing
  node.AppendTokenText(s.Solid(3), text);
  EXPECT_EQ(text, u"x f");
  node.AppendTokenText(nullptr, text);
  EXPECT_EQ(text, u"x f");
}

TEST(CommaLayout, SetCommaLinebreak) {
  struct Row {
    bool Wrapped;
    ILinefeedsCommaOption Option;
    int Before, SpacesBefore, After, SpacesAfter;
  };
  const Row rows[] = {
      {true, lfAfterComma, 0, 5, 0, 0},
      {false, lfAfterComma, 0, 5, 1, 0},
      {false, lfBeforeComma, 1, 2, 0, 0},
      {false, lfbeforeCommaWithSpace, 1, 2, 0, 1},
      {false, lfNolinebreakComma, 0, 5, 0, 0},
  };
  for (const Row& row : rows) {
    TTokenScript s;
    s.Scan(u"a , b");
    TSourceToken* comma = s.Solid(1);
    comma->EditLayout().LinebreaksBefore = 3;
    comma->EditLayout().LinebreaksAfter = 3;
    comma->EditLayout().SpacesAfter = 4;
    comma->EditLayout().SpacesBefore = 5;
    TLz_Node::SetCommaLinebreak(comma, row.Wrapped, row.Option, 2);
    EXPECT_EQ(comma->Layout().LinebreaksBefore, row.Before) << int(row.Option);
    EXPECT_EQ(comma->Layout().SpacesBefore, row.SpacesBefore) << int(row.Option);
    EXPECT_EQ(comma->Layout().LinebreaksAfter, row.After) << int(row.Option);
    EXPECT_EQ(comma->Layout().SpacesAfter, row.SpacesAfter) << int(row.Option);
  }
  TLz_Node::SetCommaLinebreak(nullptr, false, lfAfterComma, 0);  // nothing to do
}

TEST(CommaLayout, JoinByCommaOption) {
  struct Row {
    bool Wrapped;
    ILinefeedsCommaOption Option;
    const char16_t* Expected;
  };
  const Row rows[] = {
      {true, lfBeforeComma, u"x,"},
      {false, lfAfterComma, u"x,\r\n"},
      {false, lfBeforeComma, u"x\r\n,"},
      {false, lfbeforeCommaWithSpace, u"x\r\n, "},
      {false, lfNolinebreakComma, u"x,"},
  };
  TLz_Node node;
  for (const Row& row : rows) {
    WideString result;
    node.JoinByCommaOption(u"x", u",", row.Wrapped, row.Option, result);
    EXPECT_EQ(result, row.Expected) << int(row.Option);
  }
}

TEST(NodeText, AppendIndentedText) {
  TLz_Node target, part;
  target.EditLayout().OutputText = u"select\r\n  a, ";
  part.EditLayout().OutputText = u"f(x,\r\ny)";
  part.AppendIndentedText(&target);
  EXPECT_EQ(target.Layout().OutputText, u"select\r\n  a, f(x,\r\n     y)");
  part.AppendIndentedText(nullptr);
}

// A text pass that writes a part of an enclosing pass's text in place reads
// its part as a string built on its own would read, and a part nested with
// its later lines indented (Nest, Nested) gives what IndentSubsequentLines
// gives: each program below runs once on strings and once on passes, at every
// step of every level, with blanks and with tabs for blanks.
struct TTextStep {
  enum TKind { kStr, kNewLine, kTrimEnd, kTrimEndBlanks, kNested } Kind;
  WideString Text;
  int Shift = 0;
  std::vector<TTextStep> Inner;
};

TTextStep Str(const char16_t* Text) { return {TTextStep::kStr, Text, 0, {}}; }
TTextStep NewLine() { return {TTextStep::kNewLine, u"", 0, {}}; }
TTextStep TrimEnd() { return {TTextStep::kTrimEnd, u"", 0, {}}; }
TTextStep TrimEndBlanks() { return {TTextStep::kTrimEndBlanks, u"", 0, {}}; }
TTextStep Nested(int Shift, std::vector<TTextStep> Inner) { return {TTextStep::kNested, u"", Shift, std::move(Inner)}; }

void Replay(const std::vector<TTextStep>& Steps, WideString& Model, TLzTextForm& L, const std::string& Where) {
  for (size_t i = 0; i < Steps.size(); ++i) {
    const TTextStep& step = Steps[i];
    const std::string at = Where + "/" + std::to_string(i);
    switch (step.Kind) {
      case TTextStep::kStr:
        Model += step.Text;
        L.Str(step.Text);
        break;
      case TTextStep::kNewLine:
        Model = EnsureTrailingLineBreak(Model);
        L.NewLine();
        break;
      case TTextStep::kTrimEnd:
        while (!Model.empty() && (Model.back() == u' ' || Model.back() == u'\t' || Model.back() == u'\r' ||
                                  Model.back() == u'\n'))
          Model.pop_back();
        L.TrimEnd();
        break;
      case TTextStep::kTrimEndBlanks:
        Model = TrimTrailingBlanks(Model);
        L.TrimEndBlanks();
        break;
      case TTextStep::kNested: {
        WideString inner;
        TLzTextForm sub(L, step.Shift);
        Replay(step.Inner, inner, sub, at);
        EXPECT_EQ(sub.End(), !inner.empty()) << at;
        Model += IndentSubsequentLines(inner, step.Shift);
        break;
      }
    }
    EXPECT_EQ(L.PartText(), Model) << at;
    EXPECT_EQ(L.Empty(), Model.empty()) << at;
    EXPECT_EQ(L.LastLineLength(), LastLineLength(Model)) << at;
    EXPECT_EQ(L.TrailingLineBreaks(), CountTrailingLineBreaks(Model)) << at;
    EXPECT_EQ(L.Back(), Model.empty() ? WideChar(0) : Model.back()) << at;
    EXPECT_EQ(L.EndsWithBeforeBlanks(u";"), !Model.empty() && TrimTrailingWhitespace(Model).size() > 0 &&
                                                 TrimTrailingWhitespace(Model).back() == u';')
        << at;
  }
}

TEST(TextForm, APartWrittenInPlaceReadsAsATextOfItsOwn) {
  const std::vector<std::vector<TTextStep>> programs = {
      // IF ... THEN, a body two in, a part of it three further in.
      {Str(u"IF a THEN"), NewLine(), Str(u"  "),
       Nested(2, {Str(u"x;\r\ny;"), NewLine(), Nested(3, {Str(u"p\r\n\r\nq  ")}), Str(u" r;")}), NewLine(),
       Str(u"END IF;")},
      // A part ending in a line break, one of blanks only, an empty one.
      {Str(u"a "), Nested(4, {Str(u"b\r\n")}), Str(u"c"), Nested(2, {Str(u"   ")}), Nested(6, {}), Str(u"d")},
      // Line breaks and blanks at the ends of nested parts, then the reads
      // and trims of the part around them.
      {Str(u"x"), Nested(2, {Str(u"y\r\n"), Nested(2, {Str(u"z\r\n  \r\n")}), NewLine(), Str(u"  ")}), NewLine(),
       TrimEndBlanks(), Str(u"w  \t"), TrimEndBlanks(), Str(u"\r\n"), TrimEnd(), Str(u";  \r\n")},
      // Tabs in the text, a CR and its LF written apart, blank lines.
      {Str(u"\tq"), Nested(3, {Str(u"\tx\r\n  \ty\r"), Str(u"\nz\r\n\r\n"), Str(u"end")}), Str(u"\r\n\tlast")},
      // Five levels, each two in, each with lines of its own.
      {Str(u"0"),
       Nested(2, {Str(u"1\r\n1"),
                  Nested(2, {Str(u"2\r\n2"),
                             Nested(2, {Str(u"3\r\n3"),
                                        Nested(2, {Str(u"4\r\n4"), Nested(2, {Str(u"5\r\n5\r\n")})})})}),
                  NewLine(), Str(u"1;")}),
       Str(u";")},
  };
  const bool useTab = GlobalFmtOpt->UseTab;
  const int tabSize = GlobalFmtOpt->TabSize;
  for (bool tabs : {false, true}) {
    GlobalFmtOpt->UseTab = tabs;
    GlobalFmtOpt->TabSize = 4;
    for (size_t i = 0; i < programs.size(); ++i) {
      const std::string where = (tabs ? "tabs " : "blanks ") + std::to_string(i);
      WideString model;
      TLzTextForm L(TLzTextForm::lmPlain);
      Replay(programs[i], model, L, where);
      EXPECT_EQ(L.Text, model) << where;
    }
  }
  GlobalFmtOpt->UseTab = useTab;
  GlobalFmtOpt->TabSize = tabSize;
}

// An empty line of an indented part holds no blanks: one inside a piece, one
// that the next piece starts, and one between nested parts.
TEST(TextForm, AnEmptyLineHoldsNoBlanks) {
  using TBody = std::function<void(TLzTextForm&)>;
  const struct {
    const char* Name;
    TBody Write;
    const char16_t* Text;
  } cases[] = {
      {"InAPiece", [](TLzTextForm& B) { B.Str(u"a\r\n\r\nb"); }, u"x\r\n  a\r\n\r\n  b"},
      {"TwoInAPiece", [](TLzTextForm& B) { B.Str(u"a\r\n\r\n\r\nb"); }, u"x\r\n  a\r\n\r\n\r\n  b"},
      {"StartingThePieceAfter", [](TLzTextForm& B) { B.Str(u"a\r\n").Str(u"\r\nb"); }, u"x\r\n  a\r\n\r\n  b"},
      {"EndedByALoneLf", [](TLzTextForm& B) { B.Str(u"a\r\n\nb"); }, u"x\r\n  a\r\n\nb"},
      {"AroundANestedPart",
       [](TLzTextForm& B) {
         B.Str(u"a\r\n").Nested(2, [](TLzTextForm& C) { C.Str(u"b\r\n\r\nc\r\n"); }).Str(u"\r\nd");
       },
       u"x\r\n  a\r\n  b\r\n\r\n    c\r\n\r\n  d"},
  };
  for (const auto& c : cases) {
    TLzTextForm L(TLzTextForm::lmPlain);
    L.Str(u"x\r\n  ").Nested(2, c.Write);
    EXPECT_EQ(L.Text, c.Text) << c.Name;
  }
}

// Restore takes back what was written after a mark, the blanks NewLine
// dropped at the part's end included.
TEST(TextForm, RestoreTakesBackWhatFollowedTheMark) {
  TLzTextForm L(TLzTextForm::lmPlain);
  L.Str(u"head\r\n  ");
  const TLzTextForm::TMark mark = L.MarkHere();
  L.NewLine().Str(u"  ");
  {
    TLzTextForm sub(L, 2);
    sub.Str(u"body\r\nmore");
    EXPECT_TRUE(sub.End());
  }
  EXPECT_EQ(L.Text, u"head\r\n  body\r\n  more");
  L.Restore(mark);
  EXPECT_EQ(L.Text, u"head\r\n  ");
}

TEST(NodeText, OptionsForAlignAndComma) {
  TLz_Node node;
  IAlignStyle style = GlobalFmtOpt->DefaultAligntype;
  ILinefeedsCommaOption comma = GlobalFmtOpt->DefaultCommaOption;
  GlobalFmtOpt->DefaultAligntype = asWrapped;
  GlobalFmtOpt->DefaultCommaOption = lfBeforeComma;
  EXPECT_EQ(node.GetAlignStyle(), asWrapped);
  EXPECT_EQ(node.GetCommaOption(), lfBeforeComma);
  GlobalFmtOpt->DefaultAligntype = style;
  GlobalFmtOpt->DefaultCommaOption = comma;
}

// ---------------------------------------------------------------------------
// Statement link
// ---------------------------------------------------------------------------

TEST(NodeStatement, SetStatementRegistersTheNodeWithTheStatement) {
  node_fixtures::TFakeStatementLink fake;
  TLz_Node node;
  node.SetStatement(&fake);
  EXPECT_EQ(node.Statement, fake.LinkedStatement());
  node.SetStatement(nullptr);
  ASSERT_EQ(fake.Registered.size(), 1u);
  EXPECT_EQ(fake.Registered[0], &node);
  EXPECT_EQ(node.Statement, nullptr);
  EXPECT_EQ(node.AsStatementLink(), nullptr);  // a plain node is no statement
}

}  // namespace nodes_test

// A node made on one thread and freed on another while that thread holds
// nodes of its own: the nodes still held stay whole, and their slots come
// back to the pool of the thread that made them.
TEST(NodeClass, NodeFreedOnAnotherThreadLeavesHeldNodesWhole) {
  std::vector<TLz_Node*> made;
  std::thread([&] {
    for (int i = 0; i < 100; ++i) made.push_back(new TLz_Node(nullptr));
  }).join();
  bool whole = true;
  std::thread([&] {
    std::vector<TLz_Node*> own;
    for (int i = 0; i < 4000; ++i) own.push_back(new TLz_Node(nullptr));
    TLz_Node* held = own.back();
    own.pop_back();
    for (TLz_Node* n : own) delete n;
    for (TLz_Node* n : made) delete n;
    // Memory given back would be handed out again here.
    std::vector<std::unique_ptr<TLz_Node>> more;
    for (int i = 0; i < 4000; ++i) more.push_back(std::make_unique<TLz_Node>(nullptr));
    whole = held->ClassName() == u"TLz_Node" && held->Layout().StartTokenIndex == -1;
    delete held;
  }).join();
  EXPECT_TRUE(whole);
}
