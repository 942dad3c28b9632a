// Lists of one item made at the first read of their field: a name's parts
// after its first name, an alias's dotted name, a query's FROM list and ORDER
// BY list. Every grammar holds the one part of a.b, the one word of AS total,
// the one table of FROM t and the one sort item of ORDER BY 1 without their
// lists; a list made when
// its field is first read is made as the grammar makes a list of two items
// (x.y.z's parts, the select list in the same statement), and nothing the
// statement writes changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tessaro.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "platform/wstr.h"
#include "statements/common/insertstatement.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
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

// Made as the grammar makes Eager, kept and listed by the statement.
void ExpectMadeAs(TLz_List* Made, TLz_List* Eager, TCustomSqlStatement* S) {
  ASSERT_NE(Made, nullptr);
  ASSERT_NE(Eager, nullptr);
  EXPECT_EQ(Made->ClassName(), Eager->ClassName());
  EXPECT_EQ(Made->Nodetype, Eager->Nodetype);
  EXPECT_EQ(Made->DbVendor, Eager->DbVendor);
  EXPECT_EQ(Made->Statement, Eager->Statement);
  EXPECT_EQ(Made->Owner(), Eager->Owner());
  EXPECT_EQ(Made->TokenList.Count(), Eager->TokenList.Count());
  EXPECT_EQ(Made->GetParentExpression(), Eager->GetParentExpression());
  EXPECT_EQ(NodesOf<TLz_List>(S).back(), Made);
}

struct TOneItemCase {
  uint8_t Vendor;
  // Lists the statement holds after the parse: the select list, x.y.z's
  // parts and, where the grammar merges y's list and z's, z's list left empty.
  size_t ListsAfterParse;
};

const TOneItemCase kOneItemCases[] = {
    {DbVMssql, 3}, {DbVOracle, 3}, {DbVMysql, 2}, {DbVDB2, 3}, {DbVAccess, 2},
};

TEST(OneItemLists, MadeAtFirstReadAsTheGrammarMakesThem) {
  for (const TOneItemCase& c : kOneItemCases) {
    SCOPED_TRACE(int(c.Vendor));
    TCustomTessaro driver(c.Vendor);
    driver.SetSqlText(u"SELECT a.b AS total, x.y.z FROM t ORDER BY 1");
    driver.PrettyPrint();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    ASSERT_EQ(s->ErrorCount, 0);
    TLz_Attr* one = NameOf(s, u"a");
    TLz_Attr* two = NameOf(s, u"x");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);

    ASSERT_EQ(NodesOf<TLz_SelectStmt>(s).size(), 1u);
    TLz_SelectStmt* query = NodesOf<TLz_SelectStmt>(s).front();
    ASSERT_EQ(NodesOf<TLz_AliasClause>(s).size(), 1u);
    TLz_AliasClause* alias = NodesOf<TLz_AliasClause>(s).front();
    EXPECT_EQ(s->Tables->Count(), 1);  // the analysis read the one table
    auto* select = dynamic_cast<TSelectSqlStatement*>(s);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(select->SortClause, nullptr);  // and the one sort item
    EXPECT_EQ(select->SortClause->Count(), 1);

    // The parse, the analysis and the pretty print left the one item alone.
    EXPECT_EQ(one->attrs.IfMade(), nullptr);
    ASSERT_EQ(one->PartCount(), 1);
    EXPECT_EQ(one->Part(0)->SourceCode, u"b");
    EXPECT_EQ(query->FromList.IfMade(), nullptr);
    ASSERT_EQ(query->FromList.Count(), 1);
    TLzVisitedAbs* table = query->FromList.At(0);
    EXPECT_EQ(query->OrderByList.IfMade(), nullptr);
    ASSERT_EQ(query->OrderByList.Count(), 1);
    TLzVisitedAbs* sortItem = query->OrderByList.At(0);
    // A FROM table joined to nothing has no join item list either.
    ASSERT_EQ(select->JoinTables->Count(), 1);
    TLzJoin* join = select->JoinTables->GetItems(0);
    EXPECT_EQ(join->JoinItems.IfMade(), nullptr);
    EXPECT_EQ(alias->Names.IfMade(), nullptr);
    ASSERT_EQ(alias->Names.Count(), 1);
    EXPECT_EQ(alias->GetAliasNameToken()->SourceCode, u"total");
    const WideString aliasText = alias->GetAliasText();
    EXPECT_EQ(NodesOf<TLz_List>(s).size(), c.ListsAfterParse);
    const WideString xml = XmlOf(s);
    const WideString text = one->GetAsText();
    const WideString prettyName = one->GetAsPrettyText();

    TLz_List* parts = one->attrs;
    ExpectMadeAs(parts, two->attrs.IfMade(), s);
    EXPECT_EQ(one->attrs.Get(), parts);  // the same list from then on
    ASSERT_EQ(parts->GetCount(), 1);
    EXPECT_EQ(parts->GetItems(0), one->Part(0));
    TLz_List* from = query->FromList;
    ExpectMadeAs(from, query->TargetList, s);
    EXPECT_EQ(query->FromList.Get(), from);
    ASSERT_EQ(from->GetCount(), 1);
    EXPECT_EQ(from->GetItems(0), table);
    TLz_List* names = alias->Names;
    ExpectMadeAs(names, query->TargetList, s);
    ASSERT_EQ(names->GetCount(), 1);
    EXPECT_EQ(names->GetItems(0), alias->GetAliasNameToken());
    TLz_List* sort = query->OrderByList;
    ExpectMadeAs(sort, query->TargetList, s);
    EXPECT_EQ(query->OrderByList.Get(), sort);
    ASSERT_EQ(sort->GetCount(), 1);
    EXPECT_EQ(sort->GetItems(0), sortItem);
    EXPECT_EQ(NodesOf<TLz_List>(s).size(), c.ListsAfterParse + 4);
    TLzJoinItemList* items = join->JoinItems;
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(join->JoinItems.IfMade(), items);
    EXPECT_EQ(items->Owner(), join);
    EXPECT_EQ(items->Count(), 0);
    // What the statement writes stays.
    EXPECT_EQ(XmlOf(s), xml);
    EXPECT_EQ(one->GetAsText(), text);
    EXPECT_EQ(one->GetAsPrettyText(), prettyName);
    EXPECT_EQ(alias->GetAliasText(), aliasText);
  }
}

// The one VALUES row of an INSERT, in the grammars that keep its rows in a
// list: held alone by the INSERT node and by the carrier of its parts.
TEST(OneItemLists, OneValuesRowMadeAtFirstRead) {
  for (const uint8_t vendor : {DbVMssql, DbVMysql, DbVDB2}) {
    SCOPED_TRACE(int(vendor));
    TCustomTessaro driver(vendor);
    driver.SetSqlText(u"INSERT INTO t (a, b) VALUES (1, 2)");
    driver.PrettyPrint();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    auto* s = dynamic_cast<TInsertSqlStatement*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->ErrorCount, 0);
    EXPECT_EQ(s->MultiValueRows->GetCount(), 1);  // the analysis read the row
    ASSERT_EQ(NodesOf<TLz_InsertStmt>(s).size(), 1u);
    TLz_InsertStmt* insert = NodesOf<TLz_InsertStmt>(s).front();
    auto* rest = dynamic_cast<TLzinsert_rest*>(insert->RestCarrier);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(insert->ValueRows.IfMade(), nullptr);
    EXPECT_EQ(rest->ValueRows.IfMade(), nullptr);
    ASSERT_EQ(insert->ValueRows.Count(), 1);
    TLzVisitedAbs* row = insert->ValueRows.At(0);
    EXPECT_EQ(rest->ValueRows.At(0), row);
    const size_t lists = NodesOf<TLz_List>(s).size();
    const WideString xml = XmlOf(s);

    TLz_List* rows = insert->ValueRows;
    EXPECT_EQ(insert->ValueRows.Get(), rows);
    ASSERT_EQ(rows->GetCount(), 1);
    EXPECT_EQ(rows->GetItems(0), row);
    EXPECT_EQ(rows->DbVendor, vendor);
    EXPECT_EQ(rows->Statement, s);
    EXPECT_EQ(NodesOf<TLz_List>(s).back(), rows);
    EXPECT_EQ(NodesOf<TLz_List>(s).size(), lists + 1);
    EXPECT_EQ(XmlOf(s), xml);
  }
}

}  // namespace
