// Lists of one item made at the first read of their field: a name's parts
// after its first name. Every grammar holds the one part of a.b without its
// list; the list made when the field is first read is made as the grammar
// makes a list of two parts (x.y.z in the same statement), and nothing the
// statement writes changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tessaro.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/wstr.h"
#include "statements/sqlstatement.h"

namespace {

// The statement's nodes of class T, in the order they were registered.
template <class T>
std::vector<T*> NodesOf(TCustomSqlStatement* S) {
  std::vector<T*> found;
  TLz_List* nodes = S->Nodes.Get();
  for (int i = 0; i < nodes->GetCount(); ++i)
    if (auto* node = dynamic_cast<T*>(nodes->GetItems(i)); node != nullptr && typeid(*node) == typeid(T))
      found.push_back(node);
  return found;
}

TLz_Attr* NameOf(TCustomSqlStatement* S, const char16_t* First) {
  for (TLz_Attr* a : NodesOf<TLz_Attr>(S))
    if (a->relname != nullptr && a->relname->SourceCode == First) return a;
  return nullptr;
}

WideString XmlOf(TLz_Node* Node) {
  WideString out;
  Node->WriteXml(out);
  return out;
}

struct TOneItemCase {
  uint8_t Vendor;
  // Lists the statement holds after the parse: the select list, the FROM
  // list, x.y.z's parts and, where the grammar merges y's list and z's, z's
  // list left empty.
  size_t ListsAfterParse;
};

const TOneItemCase kOneItemCases[] = {
    {DbVMssql, 4}, {DbVOracle, 4}, {DbVMysql, 3}, {DbVDB2, 4}, {DbVAccess, 3},
};

TEST(OneItemLists, NamePartsMadeAtFirstReadAsTheGrammarMakesThem) {
  for (const TOneItemCase& c : kOneItemCases) {
    SCOPED_TRACE(int(c.Vendor));
    TCustomTessaro driver(c.Vendor);
    driver.SetSqlText(u"SELECT a.b, x.y.z FROM t");
    driver.PrettyPrint();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    ASSERT_EQ(s->ErrorCount, 0);
    TLz_Attr* one = NameOf(s, u"a");
    TLz_Attr* two = NameOf(s, u"x");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);

    // The parse, the analysis and the pretty print left the one part alone.
    EXPECT_EQ(one->attrs.IfMade(), nullptr);
    ASSERT_EQ(one->PartCount(), 1);
    EXPECT_EQ(one->Part(0)->SourceCode, u"b");
    EXPECT_EQ(NodesOf<TLz_List>(s).size(), c.ListsAfterParse);
    const WideString xml = XmlOf(s);
    const WideString text = one->GetAsText();
    const WideString prettyName = one->GetAsPrettyText();

    TLz_List* made = one->attrs;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(one->attrs.Get(), made);  // the same list from then on
    ASSERT_EQ(made->GetCount(), 1);
    EXPECT_EQ(made->GetItems(0), one->Part(0));
    // As the grammar makes a list of parts (x.y.z's).
    TLz_List* eager = two->attrs.IfMade();
    ASSERT_NE(eager, nullptr);
    EXPECT_EQ(made->ClassName(), eager->ClassName());
    EXPECT_EQ(made->Nodetype, eager->Nodetype);
    EXPECT_EQ(made->DbVendor, eager->DbVendor);
    EXPECT_EQ(made->Statement, eager->Statement);
    EXPECT_EQ(made->Owner(), eager->Owner());
    EXPECT_EQ(made->TokenList.Count(), eager->TokenList.Count());
    EXPECT_EQ(made->GetParentExpression(), eager->GetParentExpression());
    // Kept by the statement, which lists it; what the statement writes stays.
    EXPECT_EQ(NodesOf<TLz_List>(s).back(), made);
    EXPECT_EQ(XmlOf(s), xml);
    EXPECT_EQ(one->GetAsText(), text);
    EXPECT_EQ(one->GetAsPrettyText(), prettyName);
  }
}

}  // namespace
