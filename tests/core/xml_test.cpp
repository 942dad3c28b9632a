/*
 * Tests the visitor that writes a node tree as XML. Each node and token becomes an element named
 * by its class and its depth, and token texts are escaped. A statement class that writes its own
 * XML stands for its whole subtree unless AllNodes is set. A statement whose own XML throws is
 * left out while the rest of the tree is still written. WellFormed is a rough check of the markup,
 * and the writer tests show how NewLine and Restart treat each node's part of a shared buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/u_nodes.h"
#include "core/xmlvisitor.h"
#include "node_fixtures.h"
#include "platform/errors.h"

namespace xml_test {

using node_fixtures::TNodePool;
using node_fixtures::TTestNode;
using node_fixtures::TTokenScript;

// A plain node subclass whose element names read TLz_TestAttr_n, setting it apart from the
// TTestNode levels around it.
class TLz_TestAttr : public TTestNode {
  LZ_NODE_CLASS(TLz_TestAttr, TTestNode)
};
LZ_DEFINE_NODE_CLASS(TLz_TestAttr, 2)
LZ_DEFINE_NODE_CTOR(TLz_TestAttr)

// Stand-in for a statement class that writes its own XML.
class TSelectSqlStatement : public TTestNode {
  LZ_NODE_CLASS(TSelectSqlStatement, TTestNode)
  void WriteXml(WideString& Out) override { Out += u"<select " + Tag + u"/>"; }
  // Written inside the element so the output shows which statement, inner or outer, wrote it.
  WideString Tag;
};
LZ_DEFINE_NODE_CLASS(TSelectSqlStatement, 326)
LZ_DEFINE_NODE_CTOR(TSelectSqlStatement)

// A small well-formedness check: balanced elements, no stray markup in text.
bool WellFormed(const WideString& x) {
  // Names of the open elements; a closing tag must match the last name pushed.
  std::vector<WideString> open;
  size_t i = 0;
  while (i < x.size()) {
    // A CDATA section is skipped whole, up to its "]]>".
    if (x.compare(i, 9, u"<![CDATA[") == 0) {
      size_t e = x.find(u"]]>", i + 9);
      if (e == WideString::npos) return false;
      i = e + 3;
    } else if (x[i] == u'<') {
      size_t e = x.find(u'>', i);
      if (e == WideString::npos) return false;
      WideString tag = x.substr(i + 1, e - i - 1);
      // Markup characters or quotes inside a tag fail the check, so an attribute with quoted
      // values would fail too.
      if (tag.find_first_of(u"<&\"'") != WideString::npos) return false;
      if (!tag.empty() && tag[0] == u'/') {
        if (open.empty() || open.back() != tag.substr(1)) return false;
        open.pop_back();
      } else if (tag.empty() || tag.back() != u'/') {
        open.push_back(tag.substr(0, tag.find(u' ')));
      }
      i = e + 1;
    } else if (x[i] == u'&') {
      size_t e = x.find(u';', i);
      if (e == WideString::npos) return false;
      WideString ref = x.substr(i + 1, e - i - 1);
      // Only the five predefined entity references are accepted.
      if (ref != u"amp" && ref != u"lt" && ref != u"gt" && ref != u"quot" && ref != u"apos")
        return false;
      i = e + 1;
    } else {
      // A bare "]]>" in text is not allowed outside CDATA.
      if (x.compare(i, 3, u"]]>") == 0) return false;
      ++i;
    }
  }
  // Every opened element must also be closed.
  return open.empty();
}

WideString Xml(TLz_Node* node, bool allNodes = false) {
  TLzParseTree2XMLVisitor v;
  v.Node = node;
  v.AllNodes = allNodes;
  EXPECT_EQ(v.Execute(), 0);
  // Depth back at 0 shows the walk closed every element it opened.
  EXPECT_EQ(v.Depth, 0);
  return v.XmlText;
}

TEST(ParseTreeXml, ElementPerObjectNamedByClassAndDepth) {
  TTokenScript s;
  s.Scan(u"x");
  TNodePool pool;
  auto* attr = pool.Make<TLz_TestAttr>()->With({s.Solid(0)});
  TTestNode* root = pool.Node({pool.Node({attr})});
  // Depth counts from 1 at the root; a token's text follows a blank and ends with CR LF before its
  // closing tag.
  EXPECT_EQ(Xml(root),
            u"\r\n<TTestNode_1>\r\n<TTestNode_2>"
            u"\r\n<TLz_TestAttr_3>\r\n<TSourceToken_4> x\r\n</TSourceToken_4>\r\n</TLz_TestAttr_3>"
            u"\r\n</TTestNode_2>\r\n</TTestNode_1>");
  EXPECT_EQ(root->GetAsXml(), Xml(root));
}

TEST(ParseTreeXml, EmptyNodeAndLeafNode) {
  TNodePool pool;
  EXPECT_EQ(Xml(pool.Node()), u"\r\n<TTestNode_1>\r\n</TTestNode_1>");
  // A node without parts still writes an opening and closing pair.
  EXPECT_EQ(Xml(pool.Make<TLz_DummyNode>()), u"\r\n<TLz_DummyNode_1>\r\n</TLz_DummyNode_1>");
  TLzParseTree2XMLVisitor none;
  // With no node, Execute still returns 0 and writes nothing.
  EXPECT_EQ(none.Execute(), 0);
  EXPECT_EQ(none.XmlText, u"");
}

TEST(ParseTreeXml, TokenTextsAreEscapedAndTheXmlStaysWellFormed) {
  TTokenScript s;
  s.Scan(u"a<b & 'x<y' 'p&q\"' /* ]]> */ -- <!-- -->");
  s.Add(u"[a<b&c]", ttBracketedName, 264);
  s.Add(u"\"q&\"", ttDoubleQuotedName, 264);
  TNodePool pool;
  TTestNode* root = pool.Node();
  // Every scanned token, including the bracketed and double-quoted names, goes into the XML so all
  // of them are escaped.
  for (TSourceToken* t : s.List->Items) root->Parts.push_back(t);
  WideString xml = Xml(root);
  EXPECT_TRUE(WellFormed(xml)) << WideToUtf8(xml);
  // The lone "<" token comes out as " &lt;" followed by its line break.
  EXPECT_NE(xml.find(u" &lt;\r\n"), WideString::npos);
  EXPECT_NE(xml.find(u"&amp;"), WideString::npos);
  EXPECT_EQ(xml.find(u"a<b"), WideString::npos);
}

TEST(ParseTreeXml, StatementWithOwnXmlStandsForItsSubtree) {
  TTokenScript s;
  s.Scan(u"a b c d e");
  TNodePool pool;
  auto* inner = pool.Make<TSelectSqlStatement>();
  inner->With({s.Solid(2)});
  inner->Tag = u"inner";
  auto* sel = pool.Make<TSelectSqlStatement>();
  sel->With({s.Solid(1), inner, s.Solid(3)});
  sel->Tag = u"outer";
  TTestNode* root = pool.Node({s.Solid(0), sel, s.Solid(4)});
  // The outer statement's own XML replaces its tokens and the inner statement, so the token "e"
  // after it is numbered 2, like "a".
  EXPECT_EQ(Xml(root),
            u"\r\n<TTestNode_1>\r\n<TSourceToken_2> a\r\n</TSourceToken_2>"
            u"\r\n<select outer/>"
            u"\r\n<TSourceToken_2> e\r\n</TSourceToken_2>\r\n</TTestNode_1>");
  // With every node: walked like any node.
  WideString all = Xml(root, true);
  // With AllNodes the outer statement is an element at depth 2 and its token "b" is at 3; the
  // inner statement is also at 3.
  EXPECT_NE(all.find(u"\r\n<TSelectSqlStatement_2>\r\n<TSourceToken_3> b"), WideString::npos);
  EXPECT_NE(all.find(u"<TSelectSqlStatement_3>"), WideString::npos);
  EXPECT_EQ(all.find(u"<select"), WideString::npos);
  // As the root: its own XML and nothing walked.
  EXPECT_EQ(Xml(sel), u"<select outer/>");
}

// A statement whose own XML fails after writing part of it.
class TDeleteSqlStatement : public TTestNode {
  LZ_NODE_CLASS(TDeleteSqlStatement, TTestNode)
  void WriteXml(WideString& Out) override {
    Out += u"<deletestmt>";
    throw ETessaroError(u"no xml");
  }
};
LZ_DEFINE_NODE(TDeleteSqlStatement, 327)

TEST(ParseTreeXml, StatementWhoseOwnXmlFailsLeavesTheRestOfTheTree) {
  TTokenScript s;
  s.Scan(u"a b c");
  TNodePool pool;
  auto* del = pool.Make<TDeleteSqlStatement>();
  del->With({s.Solid(1)});
  TTestNode* root = pool.Node({s.Solid(0), del, s.Solid(2)});
  // The "<deletestmt>" written before the throw is gone, the walk goes on with "c", and Execute
  // still returns 0.
  EXPECT_EQ(Xml(root),
            u"\r\n<TTestNode_1>\r\n<TSourceToken_2> a\r\n</TSourceToken_2>"
            u"\r\n<TSourceToken_2> c\r\n</TSourceToken_2>\r\n</TTestNode_1>");
}

// A node's NewLine acts on its own part of the shared buffer exactly as
// EnsureTrailingLineBreak acts on that part as a text of its own: nothing for
// an empty part, whatever the buffer ends with before it.
TEST(XmlWriter, NewLineActsOnTheNodesOwnPart) {
  const struct {
    const char16_t* Before;
    const char16_t* Part;
  } cases[] = {
      {u"<a>", u""},          {u"<a>\r\n", u""},   {u"<a>  ", u""},       {u"", u"x"},
      {u"<a>", u"x  "},       {u"<a>", u"x\r\n  "}, {u"<a>", u"x\r\n"},    {u"<a>\r\n", u"  "},
      {u"<a> ", u"\t"},       {u"<a>", u" \r\n \x01"}, {u"\r\n ", u"\n"},
  };
  // For each case, NewLine after Str(Part) must add exactly what EnsureTrailingLineBreak adds to
  // Part alone; after "<a>" an empty part gets nothing.
  for (const auto& c : cases) {
    WideString out = c.Before;
    TLzXmlWriter w(out);
    w.Str(c.Part).NewLine();
    EXPECT_EQ(out, WideString(c.Before) + EnsureTrailingLineBreak(c.Part))
        << WideToUtf8(c.Before) << "|" << WideToUtf8(c.Part);
  }
  // Restart begins a new part at the end of the buffer.
  WideString out = u"<a>";
  TLzXmlWriter w(out);
  // Restart after "x" opens an empty part, so the first NewLine adds nothing; the second follows
  // "y" and adds CR LF, giving "<a>xy\r\n".
  w.Str(u"x").Restart();
  w.NewLine().Str(u"y").NewLine();
  EXPECT_EQ(out, u"<a>xy\r\n");
}

}  // namespace xml_test
