// The wrappers of natives in process: binding, lifetime of the natives behind
// them, and who owns what after a client's list operations.
#include <gtest/gtest.h>

#include "com/cocustomtessaro.h"
#include "com/conodes.h"
#include "comtestutil.h"

namespace wrappers_test {

using namespace com_test_util;

// A main object with a parsed text.
struct Parsed {
  ComPtr<ITessaro> main;
  // The vendor goes to CreateInstance before SqlText is set and Parse runs; the other tests rely
  // on this order to get a parsed driver.
  explicit Parsed(const char16_t* text, int32_t vendor = 0) : main(NewWrapper<TTessaroCom, ITessaro>()) {
    EXPECT_EQ(main->CreateInstance(vendor), S_OK);
    BStr sql(text);
    EXPECT_EQ(main->put_SqlText(sql.Get()), S_OK);
    int32_t errors = -1;
    EXPECT_EQ(main->Parse(&errors), S_OK);
  }
  IDispatch* Dispatch() const { return main.Get(); }
  // The cast holds because main is always made by NewWrapper<TTessaroCom>.
  TCustomTessaro& Driver() const { return *static_cast<TTessaroCom*>(main.Get())->DriverRef(); }
  // Fetches the driver's token list afresh on each call.
  ComPtr<IDispatch> Tokens() const { return Get(Dispatch(), u"SourceTokenList").object; }
};

// Reads a property and keeps only its text, dropping the result code.
std::u16string Text(IDispatch* object, const char16_t* member) { return Get(object, member).text; }

// A token wrapper outlives its native. Once a second Parse starts a new run, the old tokens are
// freed. The same wrapper then fails with E_UNEXPECTED and a description and source naming the
// SourceToken coclass.
TEST(Wrappers, MembersReachTheirNativeOnlyWhileItLives) {
  Parsed p(u"select a from t");
  ComPtr<IDispatch> token = Get(p.Tokens().Get(), u"SourceTokens", {0}).object;
  ASSERT_TRUE(token);
  EXPECT_EQ(Text(token.Get(), u"SourceCode"), u"select");
  BStr other(u"select b from u");
  ASSERT_EQ(p.main->put_SqlText(other.Get()), S_OK);
  int32_t errors = 0;
  ASSERT_EQ(p.main->Parse(&errors), S_OK);
  const CallResult freed = Get(token.Get(), u"SourceCode");
  EXPECT_EQ(freed.hr, E_UNEXPECTED);
  EXPECT_EQ(freed.description, u"The native object of this SourceToken object has been freed");
  EXPECT_EQ(freed.source, u"tessaro_ao.SourceToken");
}

// Parse nodes a client holds (expressions, which their statement keeps plain
// until a walk or a client's wrapper gives them something of their own): each
// reads while its run lives, and reports its native freed once the next run
// starts.
TEST(Wrappers, ParseNodesReportFreedAfterTheNextRun) {
  // lexpr and rexpr are the two sides of the AND. AsText normalises spacing, so "(1, 2)" reads
  // back as "(1,2)".
  Parsed p(u"delete from t where b = 1 and c in (1, 2)");
  ComPtr<IDispatch> statement = Get(Get(p.Dispatch(), u"SqlStatements").object.Get(), u"Statements", {0}).object;
  ComPtr<IDispatch> where = Get(statement.Get(), u"WhereClause").object;
  ASSERT_TRUE(where);
  ComPtr<IDispatch> left = Get(where.Get(), u"lexpr").object;
  ComPtr<IDispatch> right = Get(where.Get(), u"rexpr").object;
  const struct {
    const char* what;
    IDispatch* node;
    const char16_t* text;
    const char16_t* freed;
  } cases[] = {
      {"condition", where.Get(), u"b = 1 and c in (1,2)",
       u"The native object of this LzCustomExpression object has been freed"},
      {"comparison", left.Get(), u"b = 1", u"The native object of this Lz_Node object has been freed"},
      {"list membership", right.Get(), u"c in (1,2)", u"The native object of this Lz_Node object has been freed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(Text(c.node, u"AsText"), c.text);
  }
  BStr other(u"select d from u");
  ASSERT_EQ(p.main->put_SqlText(other.Get()), S_OK);
  int32_t errors = 0;
  ASSERT_EQ(p.main->Parse(&errors), S_OK);
  // After the next run the condition reports as LzCustomExpression, while its two halves report as
  // plain Lz_Node.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CallResult freed = Get(c.node, u"AsText");
    EXPECT_EQ(freed.hr, E_UNEXPECTED);
    EXPECT_EQ(freed.description, c.freed);
  }
}

// Objects made through the class factory have no native. Any read fails with E_UNEXPECTED and a
// description built from the coclass name.
TEST(Wrappers, ClientMadeObjectsAreBoundToNothing) {
  const struct {
    const char* coclass;
    const char16_t* member;
  } cases[] = {
      {"Lz_Node", u"AsText"}, {"SourceToken", u"TokenCode"}, {"SourceTokenList", u"Count"},
      {"Lz_List", u"Count"},  {"LzValue", u"ValueStr"},       {"Lz_Attr", u"Prefix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coclass);
    ComPtr<IDispatch> o;
    ASSERT_EQ(CreateServerObject(c.coclass, o.Out()), S_OK);
    const CallResult r = Get(o.Get(), c.member);
    EXPECT_EQ(r.hr, E_UNEXPECTED);
    EXPECT_EQ(r.description, u"This " + Utf8ToWide(c.coclass) + u" object is bound to no native object");
  }
}

// The driver's list owns its tokens: whatever a client deletes, extracts,
// replaces or lists twice is freed once, with the run.
TEST(Wrappers, OwningTokenListFreesEachTokenOnceWithItsRun) {
  Parsed p(u"select a, b from t");
  ComPtr<IDispatch> list = p.Tokens();
  // "select a, b from t" tokenises as select, space, a, comma and so on, so index 2 is "a".
  ComPtr<IDispatch> first = Get(list.Get(), u"SourceTokens", {0}).object;
  ComPtr<IDispatch> second = Get(list.Get(), u"SourceTokens", {2}).object;
  const int32_t count = Get(list.Get(), u"Count").i;
  // Add appends and returns the new index, which is the old Count, so "select" is now listed at 0
  // and at the end.
  EXPECT_EQ(Method(list.Get(), u"Add", {first.Get()}).i, count);  // listed twice
  EXPECT_EQ(Put(list.Get(), u"SourceTokens", {1, second.Get()}).hr, S_OK);  // token 1 set aside
  // Slot 1 now holds "a" as well. Deleting slot 0 leaves "select" listed once, at the end, so it
  // is not freed.
  EXPECT_EQ(Method(list.Get(), u"Delete", {0}).hr, S_OK);
  // Extract at 0 takes out the "a" that was placed in slot 1.
  ComPtr<IDispatch> extracted = Method(list.Get(), u"Extract", {0}).object;
  EXPECT_EQ(Text(extracted.Get(), u"SourceCode"), u"a");
  EXPECT_EQ(Text(first.Get(), u"SourceCode"), u"select");  // still listed once, not freed
  EXPECT_EQ(Method(list.Get(), u"Insert", {0, extracted.Get()}).hr, S_OK);
  // Clear empties the list but frees nothing. second still reads "a" until the run ends.
  EXPECT_EQ(Method(list.Get(), u"Clear").hr, S_OK);
  EXPECT_EQ(Get(list.Get(), u"Count").i, 0);
  EXPECT_EQ(Text(second.Get(), u"SourceCode"), u"a");
  // The next run frees every token once (the sanitizer build checks it).
  BStr again(u"select 1");
  int32_t errors = 0;
  ASSERT_EQ(p.main->put_SqlText(again.Get()), S_OK);
  ASSERT_EQ(p.main->Parse(&errors), S_OK);
  EXPECT_EQ(Get(first.Get(), u"SourceCode").hr, E_UNEXPECTED);
}

// Insert takes an index from 0 to Count: at Count the token goes last. The
// driver's list ends in the line break the run adds.
TEST(Wrappers, TokenListInsertTakesZeroToCount) {
  // "select a" gives four tokens: select, space, a and the added line break. Extracting index 2
  // leaves three. So 3 equals Count and appends, while 4 and -1 are rejected and leave the list as
  // it was.
  const struct {
    int32_t index;
    const char16_t* description;  // nullptr: the insert succeeds
    const char* tokens;
  } cases[] = {
      {0, nullptr, "a|select| |\r\n"},
      {2, nullptr, "select| |a|\r\n"},
      {3, nullptr, "select| |\r\n|a"},
      {4, u"List index out of bounds (4)", "select| |\r\n"},
      {-1, u"List index out of bounds (-1)", "select| |\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Parsed p(u"select a");
    ComPtr<IDispatch> list = p.Tokens();
    ComPtr<IDispatch> a = Method(list.Get(), u"Extract", {2}).object;
    ASSERT_EQ(Text(a.Get(), u"SourceCode"), u"a");
    const CallResult r = Method(list.Get(), u"Insert", {c.index, a.Get()});
    if (c.description == nullptr) {
      EXPECT_EQ(r.hr, S_OK);
    } else {
      EXPECT_NE(r.hr, S_OK);
      EXPECT_EQ(r.description, c.description);
    }
    std::string tokens;
    // Count is re-read on every pass, so the join reflects the list after the insert.
    for (int32_t i = 0; i < Get(list.Get(), u"Count").i; ++i)
      tokens += (i > 0 ? "|" : "") + WideToUtf8(Text(Get(list.Get(), u"SourceTokens", {i}).object.Get(), u"SourceCode"));
    EXPECT_EQ(tokens, c.tokens);
  }
}

// Add is given a token of another parsed driver, a token with no native, and a library object that
// is not a token. Each must fail with its own result code and error description and leave the list
// unchanged.
TEST(Wrappers, ArgumentsMustBeLiveObjectsOfTheSameDriver) {
  Parsed p(u"select a from t"), q(u"select b from u");
  ComPtr<IDispatch> list = p.Tokens();
  ComPtr<IDispatch> foreign = Get(q.Tokens().Get(), u"SourceTokens", {0}).object;
  ComPtr<IDispatch> unbound;
  ASSERT_EQ(CreateServerObject("SourceToken", unbound.Out()), S_OK);
  ComPtr<IDispatch> options;
  ASSERT_EQ(CreateServerObject("LzFmtOpt", options.Out()), S_OK);
  const struct {
    IDispatch* arg;
    HRESULT hr;
    const char16_t* description;
  } cases[] = {
      {foreign.Get(), E_INVALIDARG, u"The object given belongs to another Tessaro object"},
      {unbound.Get(), E_UNEXPECTED, u"This SourceToken object is bound to no native object"},
      {options.Get(), E_INVALIDARG, u"The object given is not an object of this library"},
  };
  const int32_t count = Get(list.Get(), u"Count").i;
  for (const auto& c : cases) {
    ComPtr<ISourceTokenList> typed;
    ASSERT_EQ(list->QueryInterface(IID_ISourceTokenList, typed.OutVoid()), S_OK);
    int32_t index = -1;
    ISourceToken* token = nullptr;
    // When the argument has no ISourceToken, its own pointer is passed as one. The AddRef balances
    // the Release after Add.
    if (c.arg != nullptr && Failed(c.arg->QueryInterface(IID_ISourceToken, reinterpret_cast<void**>(&token))))
      token = reinterpret_cast<ISourceToken*>(c.arg), token->AddRef();
    EXPECT_EQ(typed->Add(token, &index), c.hr);
    token->Release();
    IErrorInfo* info = nullptr;
    // The failing Add leaves an error object for this thread, which carries the description
    // compared below.
    ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
    BStr description;
    info->GetDescription(description.Out());
    info->Release();
    EXPECT_EQ(description.View(), c.description);
  }
  // None of the rejected calls changed the list's Count.
  EXPECT_EQ(Get(list.Get(), u"Count").i, count);
}

}  // namespace wrappers_test
