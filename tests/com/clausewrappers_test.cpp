// The clause, list and node wrappers over the statements of a parse, by
// member name, and what the list operations do to the statement's objects.
#include <gtest/gtest.h>

#include "com/coclauses.h"
#include "com/cocustomtessaro.h"
#include "comtestutil.h"
#include "statements/selectstmt.h"

namespace clausewrappers_test {

using namespace com_test_util;

// A parsed text and wrappers made over its natives as a member would make them.
struct Parsed {
  ComPtr<ITessaro> main;
  std::shared_ptr<TCustomTessaro> driver;
  explicit Parsed(const char16_t* text, int32_t vendor = 0) : main(NewWrapper<TTessaroCom, ITessaro>()) {
    EXPECT_EQ(main->CreateInstance(vendor), S_OK);
    BStr sql(text);
    EXPECT_EQ(main->put_SqlText(sql.Get()), S_OK);
    int32_t errors = -1;
    EXPECT_EQ(main->Parse(&errors), S_OK);
    EXPECT_EQ(errors, 0);
    driver = static_cast<TTessaroCom*>(main.Get())->DriverRef();
  }
  TCustomSqlStatement* Statement(int i = 0) const { return driver->SqlStatements()->GetStatements(i); }
  TSelectSqlStatement* Select(int i = 0) const { return dynamic_cast<TSelectSqlStatement*>(Statement(i)); }
  template <class N>
  ComPtr<IDispatch> Wrap(const char* coclass, N* native) const {
    return ComPtr<IDispatch>(MakeBoundWrapper(coclass, TNativeBinding(driver, native)));
  }
  void Reparse(const char16_t* text) const {
    BStr sql(text);
    int32_t errors = -1;
    EXPECT_EQ(main->put_SqlText(sql.Get()), S_OK);
    EXPECT_EQ(main->Parse(&errors), S_OK);
  }
};

std::u16string Text(IDispatch* o, const char16_t* member, std::initializer_list<Arg> args = {}) {
  const CallResult r = Get(o, member, args);
  EXPECT_EQ(r.hr, S_OK) << WideToUtf8(member) << ": " << WideToUtf8(r.description);
  return r.text;
}
int32_t Int(IDispatch* o, const char16_t* member, std::initializer_list<Arg> args = {}) {
  const CallResult r = Get(o, member, args);
  EXPECT_EQ(r.hr, S_OK) << WideToUtf8(member) << ": " << WideToUtf8(r.description);
  return r.i;
}
ComPtr<IDispatch> Obj(IDispatch* o, const char16_t* member, std::initializer_list<Arg> args = {}) {
  CallResult r = Get(o, member, args);
  EXPECT_EQ(r.hr, S_OK) << WideToUtf8(member) << ": " << WideToUtf8(r.description);
  return r.object;
}

constexpr const char16_t* kSelect =
    u"select t.a, t.a + 1 as b from s.t x, u left outer join v on u.k = v.k order by a, b desc";

TEST(ClauseWrappers, TablesFieldsAndTheirLookups) {
  Parsed p(kSelect);
  ASSERT_NE(p.Select(), nullptr);
  ComPtr<IDispatch> tables = p.Wrap("LzTableList", p.Statement()->Tables.get());
  ComPtr<IDispatch> fields = p.Wrap("LzFieldList", p.Statement()->Fields.get());
  EXPECT_EQ(Int(tables.Get(), u"Count"), 3);
  const struct {
    const char16_t* member;
    const char16_t* text;
    int32_t index;
  } lookups[] = {
      {u"GetTableIndexByName", u"U", 1}, {u"GetTableIndexByName", u"v", 2},
      {u"GetTableIndexByAlias", u"X", 0}, {u"GetTableIndexByAlias", u"", 1},
      {u"GetTableIndexByName", u"nothing", -1},
  };
  for (const auto& l : lookups) EXPECT_EQ(Int(tables.Get(), l.member, {l.text}), l.index) << WideToUtf8(l.text);
  ComPtr<IDispatch> first = Obj(tables.Get(), u"Tables", {0});
  EXPECT_EQ(Text(first.Get(), u"TableName"), u"t");
  EXPECT_EQ(Text(first.Get(), u"TablePrefix"), u"s");
  EXPECT_EQ(Text(first.Get(), u"TableAlias"), u"x");
  EXPECT_EQ(Int(first.Get(), u"TableType"), 1);
  EXPECT_EQ(Put(first.Get(), u"TableAlias", {u" "}).hr, S_OK);
  EXPECT_EQ(Text(first.Get(), u"TableAlias"), u"");
  EXPECT_EQ(Text(first.Get(), u"DisplayName"), u"t");
  EXPECT_EQ(Put(first.Get(), u"TableName", {u"renamed"}).hr, S_OK);
  EXPECT_EQ(Text(Obj(tables.Get(), u"First").Get(), u"DisplayName"), u"renamed");

  EXPECT_EQ(Int(fields.Get(), u"Count"), 2);
  ComPtr<IDispatch> column = Obj(fields.Get(), u"Fields", {0});
  ComPtr<IDispatch> sum = Obj(fields.Get(), u"Fields", {1});
  EXPECT_EQ(Int(column.Get(), u"FieldType"), 1);
  EXPECT_EQ(Int(sum.Get(), u"FieldType"), 2);
  EXPECT_EQ(Text(sum.Get(), u"FieldAlias"), u"b");
  EXPECT_EQ(Int(fields.Get(), u"GetFieldIndexByAlias", {u"B"}), 1);
  EXPECT_EQ(Get(column.Get(), u"subquery").object.Get(), nullptr);
  EXPECT_EQ(Text(column.Get(), u"Dblink"), u"");
}

TEST(ClauseWrappers, JoinsOfAFromClause) {
  Parsed p(kSelect);
  ComPtr<IDispatch> joins = p.Wrap("LzJoinList", p.Select()->JoinTables);
  ASSERT_EQ(Int(joins.Get(), u"Count"), 2);
  ComPtr<IDispatch> join = Obj(joins.Get(), u"Items", {1});
  EXPECT_EQ(Int(join.Get(), u"JoinTableType"), 1);
  EXPECT_EQ(Text(Obj(join.Get(), u"JoinTable").Get(), u"TableName"), u"u");
  ComPtr<IDispatch> items = Obj(join.Get(), u"JoinItems");
  ASSERT_EQ(Int(items.Get(), u"Count"), 1);
  ComPtr<IDispatch> item = Obj(items.Get(), u"Items", {0});
  EXPECT_EQ(Int(item.Get(), u"JoinItemTableType"), 1);
  EXPECT_EQ(Int(item.Get(), u"JoinType"), 6);
  EXPECT_EQ(Int(item.Get(), u"JoinQualType"), 2);
  EXPECT_EQ(Int(item.Get(), u"ParentId"), -1);
  EXPECT_EQ(Int(join.Get(), u"RefreshOrderOfJoinItem"), 0);
  EXPECT_EQ(Int(item.Get(), u"ParentId"), 0);
  // A join item's node members are stubs; a join's are not.
  EXPECT_EQ(Int(item.Get(), u"Nodetype"), 0);
  EXPECT_EQ(Text(item.Get(), u"AsText"), u"");
  EXPECT_NE(Text(join.Get(), u"AsText"), u"");
  // An empty field gives a wrapper bound to nothing.
  ComPtr<IDispatch> nested = Obj(join.Get(), u"JoinJoin");
  EXPECT_EQ(Get(nested.Get(), u"Alias").hr, E_UNEXPECTED);
}

// A join in parentheses of a parse, each dialect: the leading join's type,
// its nested join's depth and the table's type read through the wrappers as
// the analysis set them, and the nesting shows in the XML.
TEST(ClauseWrappers, JoinInParenthesesOfEachDialect) {
  for (const uint8_t vendor : {DbVMssql, DbVOracle, DbVMysql, DbVDB2}) {
    SCOPED_TRACE(static_cast<int>(vendor));
    Parsed p(u"select a.k from (a join b on a.k = b.k) join c on a.k = c.k", vendor);
    ASSERT_NE(p.Select(), nullptr);
    ComPtr<IDispatch> joins = p.Wrap("LzJoinList", p.Select()->JoinTables);
    ASSERT_EQ(Int(joins.Get(), u"Count"), 1);
    ComPtr<IDispatch> join = Obj(joins.Get(), u"Items", {0});
    EXPECT_EQ(Int(join.Get(), u"JoinTableType"), 2);
    EXPECT_EQ(Int(join.Get(), u"NestedLevel"), 0);
    ComPtr<IDispatch> nested = Obj(join.Get(), u"JoinJoin");
    EXPECT_EQ(Int(nested.Get(), u"NestedLevel"), 1);
    EXPECT_EQ(Int(nested.Get(), u"JoinTableType"), 1);
    EXPECT_EQ(Text(nested.Get(), u"Alias"), u"");
    EXPECT_EQ(Int(nested.Get(), u"AliasWithAs"), 0);
    ComPtr<IDispatch> table = Obj(nested.Get(), u"JoinTable");
    EXPECT_EQ(Int(table.Get(), u"TableType"), 1);
    EXPECT_EQ(Text(table.Get(), u"TableName"), u"a");
    const std::string xml = WideToUtf8(p.Statement()->GetAsXml());
    EXPECT_NE(xml.find("<join nestlevel=\"1\">"), std::string::npos) << xml;
  }
}

// Fields kept in a class's bits take what a client puts as they took it as
// fields of their own (the low byte of a type, a flag as 1 or 0), and one put
// leaves the others as they were.
TEST(ClauseWrappers, PutsOfFieldsKeptInTheClassBits) {
  Parsed p(kSelect);
  ComPtr<IDispatch> table = p.Wrap("LzTable", p.Statement()->Tables->GetTables(0));
  ComPtr<IDispatch> field = p.Wrap("LzField", p.Statement()->Fields->GetFields(1));
  const struct {
    IDispatch* object;
    const char16_t* member;
    int32_t put;
    int32_t read;
  } puts[] = {
      {table.Get(), u"TableType", 258, 2}, {table.Get(), u"IsTable", 1, -1},
      {table.Get(), u"TableType", 4, 4},   {field.Get(), u"FieldType", 513, 1},
  };
  for (const auto& c : puts) {
    SCOPED_TRACE(WideToUtf8(c.member));
    const int32_t isTable = Int(table.Get(), u"IsTable");
    ASSERT_EQ(Put(c.object, c.member, {c.put}).hr, S_OK);
    EXPECT_EQ(Int(c.object, c.member), c.read);
    if (std::u16string(c.member) != u"IsTable") {
      EXPECT_EQ(Int(table.Get(), u"IsTable"), isTable);
    }
  }
  EXPECT_EQ(Int(table.Get(), u"TableType"), 4);
  EXPECT_EQ(p.Statement()->Tables->GetTables(0)->TableType, 4);
  EXPECT_TRUE(p.Statement()->Tables->GetTables(0)->IsTable);
}

TEST(ClauseWrappers, OrderByItems) {
  Parsed p(kSelect);
  ComPtr<IDispatch> order = p.Wrap("LzOrderByList", p.Select()->SortClause);
  ASSERT_EQ(Int(order.Get(), u"Count"), 2);
  ComPtr<IDispatch> a = Obj(order.Get(), u"Items", {0}), b = Obj(order.Get(), u"First");
  EXPECT_EQ(Int(a.Get(), u"SortType"), 0);
  EXPECT_EQ(Int(Obj(order.Get(), u"Items", {1}).Get(), u"SortType"), 2);
  EXPECT_EQ(Int(a.Get(), u"SortItemType"), 1);
  EXPECT_EQ(Put(a.Get(), u"SortType", {258}).hr, S_OK);
  EXPECT_EQ(Int(b.Get(), u"SortType"), 2);
  EXPECT_EQ(Get(a.Get(), u"sortSubquery").object.Get(), nullptr);
  EXPECT_EQ(Int(order.Get(), u"IndexOf", {a.Get()}), 0);
  EXPECT_EQ(Method(order.Get(), u"Items", {5}).description, u"List index out of bounds (5)");
}

// Entries 0 and 1 refer to one table: Extract and Remove take out the first
// entry of the object found at the index; Insert takes 0 to Count.
TEST(ClauseWrappers, ListOperationsOnTheStatementsOwnList) {
  Parsed p(u"select 1 from a, b");
  ComPtr<IDispatch> tables = p.Wrap("LzTableList", p.Statement()->Tables.get());
  ComPtr<IDispatch> a = Obj(tables.Get(), u"Tables", {0});
  EXPECT_EQ(Method(tables.Get(), u"Insert", {1, a.Get()}).hr, S_OK);  // a, a, b
  EXPECT_EQ(Method(tables.Get(), u"Insert", {4, a.Get()}).description, u"List index out of bounds (4)");
  EXPECT_EQ(Method(tables.Get(), u"Insert", {3, a.Get()}).hr, S_OK);  // a, a, b, a
  EXPECT_EQ(Text(Method(tables.Get(), u"Extract", {1}).object.Get(), u"TableName"), u"a");
  EXPECT_EQ(Text(Obj(tables.Get(), u"Tables", {0}).Get(), u"TableName"), u"a");  // a, b, a
  EXPECT_EQ(Method(tables.Get(), u"Remove", {2}).hr, S_OK);                        // b, a
  EXPECT_EQ(Text(Obj(tables.Get(), u"First").Get(), u"TableName"), u"b");
  EXPECT_EQ(Int(tables.Get(), u"IndexOf", {a.Get()}), 1);
  EXPECT_EQ(Text(Method(tables.Get(), u"ExtractFirst").object.Get(), u"TableName"), u"b");
  EXPECT_EQ(Int(tables.Get(), u"Count"), 1);
  // A wrapper bound to nothing, a null argument, an object of another driver.
  ComPtr<IDispatch> unbound;
  ASSERT_EQ(CreateServerObject("LzTable", unbound.Out()), S_OK);
  Parsed other(u"select 1 from c");
  ComPtr<IDispatch> foreign = other.Wrap("LzTable", other.Statement()->Tables->GetTables(0));
  const struct {
    IDispatch* arg;
    HRESULT hr;
  } refused[] = {{unbound.Get(), E_UNEXPECTED}, {nullptr, E_UNEXPECTED}, {foreign.Get(), E_INVALIDARG}};
  for (const auto& r : refused) {
    EXPECT_EQ(Method(tables.Get(), u"Add", {r.arg}).hr, r.hr);
    EXPECT_EQ(Method(tables.Get(), u"Insert", {0, r.arg}).hr, r.hr);
    EXPECT_EQ(Method(tables.Get(), u"IndexOf", {r.arg}).hr, r.hr);
  }
  EXPECT_EQ(Int(tables.Get(), u"Count"), 1);
  EXPECT_EQ(Method(tables.Get(), u"Clear").hr, S_OK);
  EXPECT_EQ(Int(tables.Get(), u"Count"), 0);
  EXPECT_EQ(Method(tables.Get(), u"First").description, u"List index out of bounds (0)");
  EXPECT_EQ(Text(a.Get(), u"TableName"), u"a");
}

// Remove of a table that leads a join cuts the link; Extract does not.
TEST(ClauseWrappers, RemoveCutsJoinLinks) {
  Parsed p(u"select 1 from a join b on a.k = b.k, c");
  ComPtr<IDispatch> tables = p.Wrap("LzTableList", p.Statement()->Tables.get());
  ComPtr<IDispatch> joins = p.Wrap("LzJoinList", p.Select()->JoinTables);
  ComPtr<IDispatch> first = Obj(joins.Get(), u"Items", {0}), second = Obj(joins.Get(), u"Items", {1});
  ASSERT_EQ(Text(Obj(tables.Get(), u"Tables", {2}).Get(), u"TableName"), u"c");
  EXPECT_EQ(Method(tables.Get(), u"Extract", {2}).hr, S_OK);
  EXPECT_EQ(Text(Obj(second.Get(), u"JoinTable").Get(), u"TableName"), u"c");
  EXPECT_EQ(Method(tables.Get(), u"Remove", {0}).hr, S_OK);
  EXPECT_EQ(Get(Obj(first.Get(), u"JoinTable").Get(), u"TableName").hr, E_UNEXPECTED);
  EXPECT_EQ(Get(first.Get(), u"AsText").hr, S_OK);  // a join without its leading table still prints
}

// ClearAndFree frees no object that its statement owns: the statement's joins,
// its texts and earlier wrappers go on reading them until the next parse.
TEST(ClauseWrappers, ClearAndFreeLeavesTheStatementsObjectsToIt) {
  Parsed p(u"select a.x, b.y from a join b on a.k = b.k");
  ComPtr<IDispatch> tables = p.Wrap("LzTableList", p.Statement()->Tables.get());
  ComPtr<IDispatch> fields = p.Wrap("LzFieldList", p.Statement()->Fields.get());
  ComPtr<IDispatch> a = Obj(tables.Get(), u"Tables", {0});
  ComPtr<IDispatch> x = Obj(fields.Get(), u"Fields", {0});
  EXPECT_EQ(Method(tables.Get(), u"Add", {a.Get()}).hr, S_OK);  // listed twice
  EXPECT_EQ(Method(tables.Get(), u"ClearAndFree").hr, S_OK);
  EXPECT_EQ(Method(fields.Get(), u"ClearAndFree").hr, S_OK);
  EXPECT_EQ(Int(tables.Get(), u"Count"), 0);
  EXPECT_EQ(Text(a.Get(), u"TableName"), u"a");
  EXPECT_EQ(Text(x.Get(), u"FieldName"), u"x");
  ComPtr<IDispatch> joins = p.Wrap("LzJoinList", p.Select()->JoinTables);
  EXPECT_EQ(Text(Obj(Obj(joins.Get(), u"Items", {0}).Get(), u"JoinTable").Get(), u"TableName"), u"a");
  EXPECT_EQ(WideToUtf8(p.Statement()->GetAsText()), "Select \r\nFrom a join b on a.k = b.k");
  p.Reparse(u"select 2");
  EXPECT_EQ(Get(a.Get(), u"TableName").description, u"The native object of this LzTable object has been freed");
  EXPECT_EQ(Get(tables.Get(), u"Count").hr, E_UNEXPECTED);
}

// A statement analysed again frees the clause objects of its last analysis:
// their wrappers fail as freed ones, while the lists read the new objects.
TEST(ClauseWrappers, ClauseObjectsOfAnEarlierAnalysisReadAsFreed) {
  Parsed p(u"select a.x, b.y from a join b on a.k = b.k order by a.x");
  ComPtr<IDispatch> fields = p.Wrap("LzFieldList", p.Statement()->Fields.get());
  ComPtr<IDispatch> tables = p.Wrap("LzTableList", p.Statement()->Tables.get());
  ComPtr<IDispatch> x = Obj(fields.Get(), u"Fields", {0});
  ComPtr<IDispatch> b = Obj(tables.Get(), u"Tables", {1});
  EXPECT_EQ(Text(x.Get(), u"FieldName"), u"x");
  EXPECT_EQ(Text(b.Get(), u"TableName"), u"b");
  ASSERT_EQ(p.Statement()->ParseStatement(nullptr, true), 0);
  EXPECT_EQ(Get(x.Get(), u"FieldName").description, u"The native object of this LzField object has been freed");
  EXPECT_EQ(Get(b.Get(), u"TableName").description, u"The native object of this LzTable object has been freed");
  EXPECT_EQ(Text(Obj(fields.Get(), u"Fields", {1}).Get(), u"FieldName"), u"y");
  EXPECT_EQ(Text(Obj(tables.Get(), u"Tables", {0}).Get(), u"TableName"), u"a");
}

// Wrappers kept after the main object's release go on working; after a new
// parse their natives are gone and every member fails without touching them.
TEST(ClauseWrappers, WrappersOutliveTheMainObjectButNotTheirRun) {
  ComPtr<IDispatch> tables, table, join;
  {
    Parsed p(kSelect);
    tables = p.Wrap("LzTableList", p.Statement()->Tables.get());
    table = Obj(tables.Get(), u"Tables", {1});
    join = Obj(p.Wrap("LzJoinList", p.Select()->JoinTables).Get(), u"Items", {1});
    p.main.Reset();
  }
  EXPECT_EQ(Text(table.Get(), u"TableName"), u"u");
  EXPECT_EQ(Text(Obj(join.Get(), u"LeftMostTable").Get(), u"TableName"), u"u");
  EXPECT_EQ(Int(tables.Get(), u"Count"), 3);
}

TEST(ClauseWrappers, NodeListsAndGenericNodes) {
  Parsed p(u"select f(a, b) from t");
  TLz_List list;
  TLz_Node* a = new TLz_Node(&list);
  a->Nodetype = 2;
  TLz_Node* b = new TLz_Node(&list);
  a->SetAsText(u"a");
  b->SetAsText(u"b");
  list.Add(a);
  list.Add(a);
  list.Add(b);
  ComPtr<IDispatch> l = p.Wrap("Lz_List", &list);
  EXPECT_EQ(Int(l.Get(), u"Count"), 3);
  ComPtr<IDispatch> item = Obj(l.Get(), u"Items", {0});
  EXPECT_EQ(Int(item.Get(), u"Nodetype"), 2);
  EXPECT_EQ(Put(item.Get(), u"Nodetype", {65602}).hr, S_OK);
  EXPECT_EQ(Int(Obj(l.Get(), u"Items", {1}).Get(), u"Nodetype"), 66);
  EXPECT_EQ(Int(l.Get(), u"Remove", {1}), 0);  // removes the entry at 0
  EXPECT_EQ(list.Items[0], a);
  EXPECT_EQ(list.Items[1], b);
  // A list whose next is itself: reading and printing it ends.
  EXPECT_EQ(Put(l.Get(), u"next", {l.Get()}).hr, S_OK);
  EXPECT_EQ(list.Next, &list);
  EXPECT_EQ(Int(Obj(l.Get(), u"next").Get(), u"Count"), 2);
  EXPECT_EQ(Text(l.Get(), u"AsText"), u" a, b");
  EXPECT_EQ(Get(l.Get(), u"AsPrettyText").hr, S_OK);
  // A client-made Lz_Node gets a bare node when it is inserted.
  ComPtr<IDispatch> bare;
  ASSERT_EQ(CreateServerObject("Lz_Node", bare.Out()), S_OK);
  EXPECT_EQ(Get(bare.Get(), u"AsText").hr, E_UNEXPECTED);
  EXPECT_EQ(Int(l.Get(), u"Insert", {2, bare.Get()}), 0);
  EXPECT_EQ(Text(bare.Get(), u"AsText"), u"");
  EXPECT_EQ(Int(l.Get(), u"Count"), 3);
  EXPECT_EQ(Method(l.Get(), u"Insert", {9, bare.Get()}).description, u"List index out of bounds (9)");
  // Add takes only a handle of a live node of the same driver.
  const uint32_t handle = TNodeHandles::Issue(a, p.driver);
  EXPECT_EQ(Method(l.Get(), u"Add", {static_cast<int32_t>(handle)}).hr, S_OK);
  EXPECT_EQ(Int(l.Get(), u"Count"), 4);
  for (int32_t bad : {0, 12345, static_cast<int32_t>(handle + 1000)})
    EXPECT_EQ(Method(l.Get(), u"Add", {bad}).hr, E_INVALIDARG);
  Parsed q(u"select 1");
  ComPtr<IDispatch> ql = q.Wrap("Lz_List", &list);
  EXPECT_EQ(Method(ql.Get(), u"Add", {static_cast<int32_t>(handle)}).hr, E_INVALIDARG);
  list.Clear();
}

TEST(ClauseWrappers, TopClause) {
  Parsed p(u"select top 10 percent with ties a from t order by a");
  ASSERT_NE(p.Select()->topclause(), nullptr);
  ComPtr<IDispatch> top = p.Wrap("LzTopClause", p.Select()->topclause());
  EXPECT_EQ(Int(top.Get(), u"percent"), -1);
  EXPECT_EQ(Int(top.Get(), u"withties"), -1);
  EXPECT_EQ(Put(top.Get(), u"percent", {0}).hr, S_OK);
  EXPECT_EQ(Int(top.Get(), u"percent"), -1);
  EXPECT_EQ(Int(top.Get(), u"topnumber"), 0);
  EXPECT_EQ(Get(top.Get(), u"topnumbertoken").object.Get(), nullptr);
  // Through ILz_Node the same object answers.
  ComPtr<ILz_Node> node;
  ASSERT_EQ(top->QueryInterface(IID_ILz_Node, node.OutVoid()), S_OK);
  EXPECT_EQ(Int(node.Get(), u"Nodetype"), p.Select()->topclause()->Nodetype);
}

// ILz_List.Add by late binding takes the object that exposes the node to
// append; nothing becomes a part of itself, through a list or a field.
TEST(ClauseWrappers, NodeListsTakeTheObjectThatExposesANode) {
  Parsed p(u"delete from t where x = 1 returning a, b + 1 into c, d");
  ComPtr<IDispatch> main(p.main.Get());
  p.main->AddRef();
  ComPtr<IDispatch> statement = Obj(Obj(main.Get(), u"SqlStatements").Get(), u"Statements", {0});
  ComPtr<IDispatch> clause = Obj(statement.Get(), u"ReturningClause");
  ComPtr<IDispatch> rows = Obj(clause.Get(), u"RowList"), names = Obj(clause.Get(), u"NameList");
  ComPtr<IDispatch> c = Obj(names.Get(), u"Items", {0});
  ComPtr<IDispatch> where = Obj(statement.Get(), u"WhereClause");
  ComPtr<IDispatch> bare;
  ASSERT_EQ(CreateServerObject("Lz_Node", bare.Out()), S_OK);
  // The RowList of a statement's RETURNING clause, through a main object.
  auto rowList = [](const Parsed& parsed) {
    ComPtr<IDispatch> m(parsed.main.Get());
    parsed.main->AddRef();
    ComPtr<IDispatch> st = Obj(Obj(m.Get(), u"SqlStatements").Get(), u"Statements", {0});
    return Obj(Obj(st.Get(), u"ReturningClause").Get(), u"RowList");
  };
  Parsed other(u"delete from v returning e into f");
  ComPtr<IDispatch> foreign = Obj(rowList(other).Get(), u"Items", {0});
  const struct {
    const char* what;
    Arg value;
    HRESULT hr;
    int32_t count;  // RowList's count afterwards
  } cases[] = {
      {"an item of another list", c.Get(), S_OK, 3},
      {"a node of the WHERE condition", Obj(where.Get(), u"lexpr").Get(), S_OK, 4},
      {"the list itself", rows.Get(), E_INVALIDARG, 4},
      {"the clause that holds the list", clause.Get(), E_INVALIDARG, 4},
      {"the statement that holds the list", statement.Get(), E_INVALIDARG, 4},
      {"the main object", main.Get(), E_INVALIDARG, 4},
      {"a node wrapper bound to nothing", bare.Get(), E_INVALIDARG, 4},
      {"a node of another main object", foreign.Get(), E_INVALIDARG, 4},
      {"a number no handle has", 12345, E_INVALIDARG, 4},
      {"nothing", static_cast<IDispatch*>(nullptr), E_INVALIDARG, 4},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Method(rows.Get(), u"Add", {k.value}).hr, k.hr);
    EXPECT_EQ(Int(rows.Get(), u"Count"), k.count);
  }
  EXPECT_EQ(Text(Obj(rows.Get(), u"Items", {2}).Get(), u"AsText"), u"c");
  // Insert and the node puts refuse a loop the same way, and change nothing.
  EXPECT_EQ(Method(rows.Get(), u"Insert", {0, clause.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Int(rows.Get(), u"Count"), 4);
  EXPECT_EQ(Put(where.Get(), u"lexpr", {where.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Put(where.Get(), u"rexpr", {statement.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Text(where.Get(), u"AsText"), u"x = 1");
  EXPECT_EQ(Text(clause.Get(), u"AsText"), u"returning a,b + 1,c,x into c,d");
  // A node freed by a new parse names nothing.
  p.Reparse(u"delete from t returning z into q");
  ComPtr<IDispatch> fresh = rowList(p);
  EXPECT_EQ(Method(fresh.Get(), u"Add", {c.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Int(fresh.Get(), u"Count"), 1);
}

// The constraints of a column and of a table; a constraint list put on a
// table or a field is copied into the list that table or field owns.
TEST(ClauseWrappers, ConstraintsAndConstraintListPuts) {
  Parsed p(u"select a from t");
  TLz_Node root;
  auto* field = new TLzField(&root);
  auto* table = new TLzTable(&root);
  auto* notNull = new TLzConstraint(&root);
  notNull->ConstraintType = TLzConstraint::ctNotnull;
  auto* byDefault = new TLzConstraint(&root);
  byDefault->ConstraintType = TLzConstraint::ctDefault;
  auto* value = new TLz_Node(&root);
  value->SetAsText(u"5");
  byDefault->ColExpr = value;
  field->ColumnConstraints->Add(notNull);
  field->ColumnConstraints->Add(byDefault);
  ComPtr<IDispatch> f = p.Wrap("LzField", field), t = p.Wrap("LzTable", table);
  ComPtr<IDispatch> list = Obj(f.Get(), u"ColumnConstraints");
  ASSERT_EQ(Int(list.Get(), u"Count"), 2);
  ComPtr<IDispatch> first = Obj(list.Get(), u"Constraints", {0}), second = Obj(list.Get(), u"Constraints", {1});
  EXPECT_EQ(Int(first.Get(), u"ConstraintType"), 1);
  EXPECT_EQ(Int(first.Get(), u"ConstraintLevel"), 0);
  EXPECT_EQ(Int(second.Get(), u"ConstraintType"), 7);
  EXPECT_EQ(Text(Obj(second.Get(), u"ColExpr").Get(), u"AsText"), u"5");
  EXPECT_EQ(Get(Obj(first.Get(), u"RefClause").Get(), u"KeyMatch").hr, E_UNEXPECTED);
  EXPECT_EQ(Put(first.Get(), u"ConstraintLevel", {1}).hr, S_OK);
  EXPECT_EQ(Int(first.Get(), u"ConstraintLevel"), 1);
  EXPECT_EQ(Put(t.Get(), u"TableConstraints", {list.Get()}).hr, S_OK);
  EXPECT_EQ(Int(Obj(t.Get(), u"TableConstraints").Get(), u"Count"), 2);
  EXPECT_NE(table->TableConstraints.get(), field->ColumnConstraints.get());
  EXPECT_EQ(Method(list.Get(), u"ClearAndFree").hr, S_OK);  // the items stay with their owner
  EXPECT_EQ(Int(Obj(t.Get(), u"TableConstraints").Get(), u"Count"), 2);
  EXPECT_EQ(Int(second.Get(), u"ConstraintType"), 7);
  // A column definition a client makes is bound to nothing.
  ComPtr<IDispatch> column;
  ASSERT_EQ(CreateServerObject("LzColumnDef", column.Out()), S_OK);
  EXPECT_EQ(Text(column.Get(), u"ColumnName"), u"");
  EXPECT_EQ(Get(column.Get(), u"ColumnType").hr, E_UNEXPECTED);
}

}  // namespace clausewrappers_test
