/*
 * Builds one node of each of ten kinds over tokens whose texts hold XML markup and checks that the
 * node's GetAsXml output passes WellFormedXml. Each case is a function that fills nodes from a
 * fresh tree's solid tokens. Before building, the loop rewrites two token texts to markup, so
 * every node's escaping path meets quotes, angle brackets and ampersands.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "nodetestutil.h"

namespace xml_test {

using nodetest::TTree;
using nodetest::U8;

// Every token of these trees holds characters that XML must escape; the XML
// of each node stays well-formed.
TEST(NodeXml, WellFormedWhateverTheTextHolds) {
  struct Case {
    const char* Name;
    // Receives the row's tree and returns the node whose XML is checked; the nodes it makes live
    // in the tree's pool.
    std::function<TLz_Node*(TTree&)> Build;
  };
  const Case cases[] = {
      {"constant", [](TTree& t) {
         auto* n = t.Make<TLz_Const>();
         n->ConstKind = 10;
         // Four tokens in the list, both rewritten ones among them.
         for (int i = 0; i < 4; ++i) n->GetTokenList()->Add(t.T(i));
         return n;
       }},
      {"limit", [](TTree& t) {
         auto* n = t.Make<TLz_SelectLimitClause>();
         n->OffsetValue = t.T(0);
         n->CommaToken = t.T(1);
         n->RowCount = t.T(2);
         return n;
       }},
      {"values", [](TTree& t) {
         auto* n = t.Make<TLz_ValueClause>();
         n->ValuesKeyword = t.T(0);
         // Two leaf rows, the second stored with token 2 as its separator, so the separator path
         // also writes escaped text.
         n->Rows = t.List({t.Leaf(t.T(1)), t.Leaf(t.T(3))}, {t.T(2)});
         n->TailKeyword = t.T(1);
         n->TailList = t.List({t.T(3)});
         return n;
       }},
      {"pivot table", [](TTree& t) {
         auto* c = t.Make<TLz_MssqlPivotClause>();
         c->Aggregate = t.Leaf(t.T(0));
         c->PivotColumn = t.Name1(1);
         // The IN list holds bare tokens rather than nodes; List accepts both.
         c->InList = t.List({t.T(2), t.T(3)});
         auto* n = t.Make<TLz_MssqlPivotTable>();
         n->PivotKeyword = t.T(3);
         n->PivotClause = c;
         n->PivotAlias = t.Leaf(t.T(0));
         return n;
       }},
      {"type name", [](TTree& t) {
         auto* n = t.Make<TLz_TypeName>();
         n->SetTypeToken(t.T(0));
         n->OpenParen = t.T(1);
         n->Precision = t.T(2);
         n->CloseParen = t.T(3);
         return n;
       }},
      {"alias", [](TTree& t) {
         auto* n = t.Make<TLz_AliasClause>();
         n->AliasName = t.T(0);
         n->EditRare().OpenParen = t.T(1);
         n->EditRare().Columns = t.List({t.T(2)});
         n->EditRare().CloseParen = t.T(3);
         return n;
       }},
      {"name with a six-token qualifier", [](TTree& t) {
         auto* n = t.Make<TLz_Attr>();
         n->NameForm = 9;
         // Six qualifier items, tokens 0 to 3 and then 0 and 1 again, so the rewritten tokens are
         // written more than once.
         n->EditRare().Qualifier = t.Dummy({t.T(0), t.T(1), t.T(2), t.T(3), t.T(0), t.T(1)});
         n->relname = t.T(2);
         return n;
       }},
      {"function call", [](TTree& t) {
         auto* n = t.Make<TLz_FuncCall>();
         // Name1 makes a TLz_Attr and returns it as TLz_Node, so the cast back is exact.
         n->SetFuncname(static_cast<TLz_Attr*>(t.Name1(0)));
         n->args = t.List({t.T(1), t.Leaf(t.T(2))});
         return n;
       }},
      {"index options", [](TTree& t) {
         auto* with = t.Make<TLz_CreateIndexOption_With>();
         with->WithKeyword = t.T(0);
         with->IndexOptions = t.List({t.Dummy({t.T(1), t.T(2), t.T(3)})});
         auto* on = t.Make<TLz_CreateIndexOption_On>();
         on->OnKeyword = t.T(3);
         on->SchemeToken = t.T(2);
         on->SchemeColumns = t.List({t.Leaf(t.T(1))});
         auto* n = t.Make<TLz_CreateIndexOption>();
         // WITH and ON parts under one option node, so nested elements must close in order.
         n->Part1 = with;
         n->Part2 = on;
         return n;
       }},
      {"constraint", [](TTree& t) {
         auto* n = t.Make<TLzConstraint>();
         n->ConstraintType = TLzConstraint::ctCheck;
         n->ColExpr = t.Leaf(t.T(0));
         n->ConstraintTrailer = t.Leaf(t.T(1));
         return n;
       }},
  };
  for (const Case& c : cases) {
    // Each case scans this text afresh, so the rewrites below touch only its own tokens.
    TTree t(u"a<b & c>d '<x>' \"q\"");
    // Identifiers with markup inside, as a quoted name may hold.
    t.T(0)->SourceCode = u"<a href=\"x\">";
    t.T(2)->SourceCode = u"&amp";
    TLz_Node* node = c.Build(t);
    WideString xml = node->GetAsXml();
    // On failure the XML itself is printed to show where it broke.
    EXPECT_TRUE(nodetest::WellFormedXml(xml)) << c.Name << ": " << U8(xml);
  }
}

}  // namespace xml_test
