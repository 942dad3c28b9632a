// Every member of the node, token, value, substitution-variable, list and
// clause wrappers answers by its name, as the type library describes it, on
// an object bound to nothing and on one bound to a fresh native.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "com/coclauses.h"
#include "comtestutil.h"

namespace wrappermembers_test {

using namespace com_test_util;

using TMake = std::function<TNativeBinding(TLzComponent* Root, const std::shared_ptr<void>& World)>;

template <class N>
TMake Node() {
  return [](TLzComponent* root, const std::shared_ptr<void>& world) { return TNativeBinding(world, new N(root)); };
}
template <class N>
TMake Plain() {
  return [](TLzComponent*, const std::shared_ptr<void>&) {
    auto native = std::make_shared<N>();
    return TNativeBinding(std::shared_ptr<void>(native), native.get());
  };
}
// A native made without an owner, freed with the root all the same.
template <class N>
TMake Owned(bool owns) {
  return [owns](TLzComponent* root, const std::shared_ptr<void>& world) {
    struct Keep : TLzComponent {
      std::unique_ptr<N> native;
      Keep(TLzComponent* owner, N* n) : TLzComponent(owner), native(n) {}
    };
    auto* native = new N(owns);
    new Keep(root, native);
    return TNativeBinding(world, native);
  };
}

// The coclasses of these wrappers with a native of their class.
const std::map<std::string, TMake>& Natives() {
  static const std::map<std::string, TMake> natives = {
      {"Lz_Node", Node<TLz_Node>()},
      {"Lz_List", Node<TLz_List>()},
      {"SourceToken", Node<TSourceToken>()},
      {"SourceTokenList", Owned<TSourceTokenList>(false)},
      {"Lz_DummyNode", Node<TLz_DummyNode>()},
      {"LzValue", Node<TLzValue>()},
      {"Lz_TypeName", Node<TLz_TypeName>()},
      {"Lz_ParamNo", Node<TLz_Node>()},
      {"Lz_SelectDistinct", Node<TLz_SelectDistinct>()},
      {"Lz_Attr", Node<TLz_Attr>()},
      {"Lz_TrimList", Node<TLz_Node>()},
      {"Lz_FuncCall", Node<TLz_FuncCall>()},
      {"LzReturningClause", Node<TLzReturningClause>()},
      {"SubstitutionVar", Plain<TSubstitutionVar>()},
      {"SubstitutionVarList", Plain<TSubstitutionVarList>()},
      {"SubStitutionVarProcess", Plain<TSubStitutionVarProcess>()},
      {"LzValueList", Owned<TLzValueList>(false)},
      {"LzDBObject", Node<TLzDBObject>()},
      {"LzDbObjectList", Owned<TLzDBObjectList>(false)},
      {"LzTableList", Node<TLzTableList>()},
      {"LzFieldList", Node<TLzFieldList>()},
      {"LzFieldListList", Node<TLz_List>()},
      {"LzForUpdate", Node<TLzForUpdate>()},
      {"LzTopClause", Node<TLzTopClause>()},
      {"LzOrderBy", Node<TLzOrderBy>()},
      {"LzOrderByList", Node<TLzOrderByList>()},
      {"LzConstraintList", Node<TLzConstraintList>()},
      {"LzTable", Node<TLzTable>()},
      {"LzField", Node<TLzField>()},
      {"LzConstraint", Node<TLzConstraint>()},
      {"LzConstraintRefClause", Node<TLzConstraintRefClause>()},
      {"LzColumnDef", Node<TLzColumnDef>()},
      {"LzJoinItemList", Node<TLzJoinItemList>()},
      {"LzJoinItem", Node<TLzJoinItem>()},
      {"LzJoinList", Node<TLzJoinList>()},
      {"LzJoin", Node<TLzJoin>()},
  };
  return natives;
}

// Calls every member of the object's default interface and its ancestors
// with arguments of the declared types; returns the number of calls.
size_t CallEveryMember(IDispatch* object, const TlbInterface* iface) {
  size_t calls = 0;
  for (const TlbInterface* i = iface; i != nullptr; i = i->parent)
    for (const TlbMember& m : i->members) {
      SCOPED_TRACE(std::string(i->name) + "." + m.name);
      std::vector<Variant> args(m.paramCount);
      uint32_t in = 0;
      for (uint8_t k = 0; k < m.paramCount; ++k) {
        const TlbParam& p = m.params[k];
        if (p.dir == TlbDir::RetVal) continue;
        Variant& v = args[in++];
        switch (p.type.kind) {
          case TlbKind::Bstr: v.vt = VT_BSTR; break;
          case TlbKind::Bool: v.vt = VT_BOOL; break;
          case TlbKind::Interface:
          case TlbKind::Coclass: v.vt = VT_DISPATCH; break;
          case TlbKind::Variant: break;
          default: v.vt = VT_I4; break;
        }
      }
      std::vector<VARIANT> raw(args.begin(), args.begin() + in);
      const uint16_t flags = m.kind == TlbMemberKind::PropPut   ? DISPATCH_PROPERTYPUT
                             : m.kind == TlbMemberKind::PropGet ? DISPATCH_PROPERTYGET
                                                                : DISPATCH_METHOD;
      Variant result;
      const HRESULT hr = DispatchCall(object, Utf8ToWide(m.name), flags, raw.data(), in, &result, nullptr);
      for (HRESULT dispatchFailure : {DISP_E_UNKNOWNNAME, DISP_E_MEMBERNOTFOUND, DISP_E_BADPARAMCOUNT,
                                      DISP_E_TYPEMISMATCH})
        EXPECT_NE(hr, dispatchFailure);
      EXPECT_TRUE(hr == S_OK || hr == E_UNEXPECTED || hr == E_INVALIDARG) << std::hex << hr;
      ++calls;
    }
  return calls;
}

TEST(WrapperMembers, EveryMemberAnswersByNameBoundOrNot) {
  size_t unboundCalls = 0, boundCalls = 0;
  auto world = std::make_shared<int>(0);
  for (const auto& [coclass, make] : Natives()) {
    SCOPED_TRACE(coclass);
    const TlbCoclass* c = FindTlbCoclass(coclass);
    ASSERT_NE(c, nullptr);
    ComPtr<IDispatch> unbound;
    ASSERT_EQ(CreateServerObject(coclass.c_str(), unbound.Out()), S_OK);
    unboundCalls += CallEveryMember(unbound.Get(), c->defaultInterface);
    TLz_Node root;
    ComPtr<IDispatch> bound(MakeBoundWrapper(coclass, make(&root, world)));
    ASSERT_TRUE(bound);
    boundCalls += CallEveryMember(bound.Get(), c->defaultInterface);
  }
  EXPECT_EQ(Natives().size(), 36u);
  EXPECT_EQ(unboundCalls, boundCalls);
  // The 379 members of these interfaces, and the six of ILz_Node once more for
  // each of the 25 interfaces derived from it.
  EXPECT_EQ(unboundCalls, 379u + 25u * 6u);
}

// A statement wrapper of the coclass with a statement of its own, parsed from Text.
ComPtr<IDispatch> MadeStatement(const char* coclass, const char16_t* text) {
  ComPtr<IDispatch> s;
  EXPECT_EQ(CreateServerObject(coclass, s.Out()), S_OK);
  EXPECT_EQ(Method(s.Get(), u"CreateInstance", {0}).hr, S_OK);
  EXPECT_EQ(Put(s.Get(), u"RawSqlText", {text}).hr, S_OK);
  EXPECT_EQ(Method(s.Get(), u"Parse").hr, S_OK);
  return s;
}

// The expression, statement and statement-list wrappers: every member answers
// by its name on an object made by the class factory (bound to nothing) and on
// one bound to a statement or an expression of a parse.
TEST(WrapperMembers, ExpressionAndStatementMembersAnswerByName) {
  ComPtr<IDispatch> select = MadeStatement("SelectSqlStatement", u"select a from t group by a having count(*) > 1 order by a");
  ComPtr<IDispatch> main;
  ASSERT_EQ(CreateServerObject("Tessaro", main.Out()), S_OK);
  ASSERT_EQ(Method(main.Get(), u"CreateInstance", {0}).hr, S_OK);
  ASSERT_EQ(Put(main.Get(), u"SqlText", {u"select 1; select 2"}).hr, S_OK);
  ASSERT_EQ(Method(main.Get(), u"Parse").hr, S_OK);
  ComPtr<IDispatch> sort = Get(Get(select.Get(), u"SortClause").object.Get(), u"Items", {0}).object;
  const struct {
    const char* coclass;
    ComPtr<IDispatch> bound;  // null: no member of the library hands one out bound
  } objects[] = {
      {"LzCustomExpression", Get(select.Get(), u"HavingClause").object},
      {"LzExpression", Get(sort.Get(), u"SortExpr").object},
      {"LzCaseExpression", {}},
      {"LzCaseWhen", {}},
      {"LzCaseWhenList", {}},
      {"CustomSqlStatement", MadeStatement("CustomSqlStatement", u"select 1")},
      {"SelectSqlStatement", MadeStatement("SelectSqlStatement", u"select a from t where b = 1")},
      {"InsertSqlStatement", MadeStatement("InsertSqlStatement", u"insert into t (a) values (1)")},
      {"UpdateSqlStatement", MadeStatement("UpdateSqlStatement", u"update t set a = 1 where b = 2")},
      {"DeleteSqlStatement", MadeStatement("DeleteSqlStatement", u"delete from t where a = 1")},
      {"CreateTableSqlStatement", MadeStatement("CreateTableSqlStatement", u"create table t (a int)")},
      {"PlsqlStatement", MadeStatement("PlsqlStatement", u"begin null; end;")},
      {"SqlplusCmdStatement", MadeStatement("SqlplusCmdStatement", u"set echo on")},
      {"UnknownSqlStatement", MadeStatement("UnknownSqlStatement", u"hello world")},
      {"AlterSessionStatement", MadeStatement("AlterSessionStatement", u"alter session set x = 1")},
      {"LzStatementList", Get(main.Get(), u"SqlStatements").object},
  };
  size_t unboundCalls = 0, boundCalls = 0, interfaces = 0;
  for (const auto& o : objects) {
    SCOPED_TRACE(o.coclass);
    const TlbCoclass* c = FindTlbCoclass(o.coclass);
    ASSERT_NE(c, nullptr);
    ComPtr<IDispatch> unbound;
    ASSERT_EQ(CreateServerObject(o.coclass, unbound.Out()), S_OK);
    const size_t calls = CallEveryMember(unbound.Get(), c->defaultInterface);
    unboundCalls += calls;
    if (o.bound) {
      EXPECT_EQ(CallEveryMember(o.bound.Get(), c->defaultInterface), calls);
      boundCalls += calls;
    }
    ++interfaces;
  }
  EXPECT_EQ(interfaces, 16u);
  // Expressions: 6 + 12 node and expression members, the case expression 8
  // more, the CASE pair 6 + 4, its list 10; statements: 6 + 47 each, with 49,
  // 22, 12, 11, 8 and 2 of their own; the statement list 11.
  EXPECT_EQ(unboundCalls, 2u * 18 + 26 + 10 + 10 + 10u * 53 + 49 + 22 + 12 + 11 + 8 + 2 + 11);
  EXPECT_GT(boundCalls, 0u);
}

// The CASE WHEN list keeps nothing: after an item is added its count and the
// item's index are 0, and the first item it gives is bound to nothing.
TEST(WrapperMembers, TheCaseWhenListKeepsNothing) {
  ComPtr<IDispatch> list, item;
  ASSERT_EQ(CreateServerObject("LzCaseWhenList", list.Out()), S_OK);
  ASSERT_EQ(CreateServerObject("LzCaseWhen", item.Out()), S_OK);
  EXPECT_EQ(Method(list.Get(), u"Add", {item.Get()}).hr, S_OK);
  EXPECT_EQ(Get(list.Get(), u"Count").i, 0);
  EXPECT_EQ(Method(list.Get(), u"IndexOf", {item.Get()}).i, 0);
  const CallResult first = Method(list.Get(), u"First");
  ASSERT_EQ(first.hr, S_OK);
  ASSERT_TRUE(first.object);
  EXPECT_EQ(Get(first.object.Get(), u"WhenExpr").hr, E_UNEXPECTED);
}

}  // namespace wrappermembers_test
