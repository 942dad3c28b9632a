// Statement wrappers and the statement list in process: members by name, the
// statements they make and own, and who frees what after a client hands a
// statement or a list from one owner to another.
#include <gtest/gtest.h>

#include "com/cocustomtessaro.h"
#include "com/cosqlstatement.h"
#include "comtestutil.h"
#include "core/lifewatch.h"
#include "statements/sqlstatement.h"

namespace statements_test {

using namespace com_test_util;

ComPtr<IDispatch> Create(const char* coclass) {
  IDispatch* object = nullptr;
  EXPECT_EQ(CreateServerObject(coclass, &object), S_OK) << coclass;
  return ComPtr<IDispatch>(object);
}

// A statement wrapper of the coclass with a statement of its own.
ComPtr<IDispatch> Made(const char* coclass, int32_t vendor = 0) {
  ComPtr<IDispatch> s = Create(coclass);
  EXPECT_EQ(Method(s.Get(), u"CreateInstance", {vendor}).hr, S_OK) << coclass;
  return s;
}

// The native statement behind a wrapper.
TCustomSqlStatement* NativeOf(IDispatch* wrapper) {
  TStatementWrapperCore* core = TStatementWrapperCore::Of(wrapper);
  return core != nullptr ? &core->BoundStatement() : nullptr;
}

// A main object with a parsed script.
struct Parsed {
  ComPtr<IDispatch> main = Create("Tessaro");
  ComPtr<IDispatch> list;
  explicit Parsed(const char16_t* text) {
    EXPECT_EQ(Method(main.Get(), u"CreateInstance", {0}).hr, S_OK);
    EXPECT_EQ(Put(main.Get(), u"SqlText", {text}).hr, S_OK);
    EXPECT_EQ(Method(main.Get(), u"Parse").hr, S_OK);
    list = Get(main.Get(), u"SqlStatements").object;
  }
  ComPtr<IDispatch> At(int32_t i) const { return Get(list.Get(), u"Statements", {i}).object; }
  void Reparse(const char16_t* text) const {
    EXPECT_EQ(Put(main.Get(), u"SqlText", {text}).hr, S_OK);
    EXPECT_EQ(Method(main.Get(), u"Parse").hr, S_OK);
  }
};

TEST(StatementWrappers, EachClassMakesItsStatement) {
  const struct {
    const char* coclass;
    int32_t type;        // SqlStatementType after CreateInstance
    int32_t emptyCheck;  // CheckSyntax with no text
    int32_t vendor;      // DbVendor of an Oracle statement (0: a stub)
  } cases[] = {
      {"CustomSqlStatement", 0, -1, 0}, {"InsertSqlStatement", 5, -1, 1},
      {"UpdateSqlStatement", 4, -1, 1},  {"DeleteSqlStatement", 3, -1, 1},
      {"SqlplusCmdStatement", 8, 0, 1},  {"UnknownSqlStatement", 0, 0, 1},
      {"AlterSessionStatement", 25, 0, 1}, {"CreateTableSqlStatement", 6, -1, 1},
      {"SelectSqlStatement", 2, -1, 1},  {"PlsqlStatement", 19, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coclass);
    ComPtr<IDispatch> s = Made(c.coclass, 1);
    EXPECT_EQ(Get(s.Get(), u"SqlStatementType").i, c.type);
    EXPECT_EQ(Method(s.Get(), u"CheckSyntax").i, c.emptyCheck);
    EXPECT_EQ(Get(s.Get(), u"DbVendor").i, c.vendor);
    EXPECT_EQ(Get(s.Get(), u"IsProcessSubstitutionVar").i, VARIANT_TRUE);
    ComPtr<IDispatch> mssql = Made(c.coclass, 0);
    EXPECT_EQ(Get(mssql.Get(), u"IsProcessSubstitutionVar").i, VARIANT_FALSE);
    // Every statement wrapper answers the statement interface it begins with.
    ICustomSqlStatement* base = nullptr;
    EXPECT_EQ(s->QueryInterface(IID_ICustomSqlStatement, reinterpret_cast<void**>(&base)), S_OK);
    if (base != nullptr) base->Release();
  }
}

TEST(StatementWrappers, UnboundWrapperAnswersOnlyItsStubs) {
  ComPtr<IDispatch> s = Create("UpdateSqlStatement");
  const CallResult raw = Get(s.Get(), u"RawSqlText");
  EXPECT_EQ(raw.hr, E_UNEXPECTED);
  EXPECT_EQ(raw.source, u"tessaro_ao.UpdateSqlStatement");
  EXPECT_EQ(Get(s.Get(), u"SyntaxErrors", {3}).vt, VT_EMPTY);
  EXPECT_EQ(Get(s.Get(), u"ParentSQL").hr, S_OK);
  EXPECT_EQ(Method(s.Get(), u"ToVb", {u"v", u"x"}).hr, S_OK);
  EXPECT_EQ(Get(Create("CustomSqlStatement").Get(), u"DbVendor").hr, S_OK);
  // A vendor without a grammar makes nothing and keeps the former statement.
  ComPtr<IDispatch> made = Made("SelectSqlStatement");
  EXPECT_EQ(Put(made.Get(), u"RawSqlText", {u"select 1"}).hr, S_OK);
  for (int32_t vendor : {4, 6, 9, 10, -1, 300})
    EXPECT_EQ(Method(made.Get(), u"CreateInstance", {vendor}).hr, E_UNEXPECTED) << vendor;
  EXPECT_EQ(Get(made.Get(), u"RawSqlText").text, u"select 1");
}

// The To members of a statement never convert: the string at pmResult is
// emptied (left alone by the plain stubs) and the result is false.
TEST(StatementWrappers, LanguageStubs) {
  for (const auto& [coclass, kept] : {std::pair{"UpdateSqlStatement", false}, {"SqlplusCmdStatement", true}}) {
    ComPtr<IDispatch> s = Made(coclass);
    auto* statement = static_cast<ICustomSqlStatement*>(s.Get());
    BStr var(u"v");
    BSTR text = SysAllocString(u"old text");
    VARIANT_BOOL done = VARIANT_TRUE;
    EXPECT_EQ(statement->ToJava(var.Get(), &text, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    EXPECT_EQ(std::u16string(BstrView(text)), kept ? u"old text" : u"") << coclass;
    SysFreeString(text);
  }
}

// Substitution variables are replaced in the scanned text only: the statement
// keeps the text the client set.
TEST(StatementWrappers, OracleSubstitutionKeepsTheRawText) {
  for (const char* coclass : {"InsertSqlStatement", "CustomSqlStatement", "UnknownSqlStatement",
                              "UpdateSqlStatement"}) {
    SCOPED_TRACE(coclass);
    ComPtr<IDispatch> s = Made(coclass, 1);
    const char16_t* text = u"select a from dual where b = &x";
    ASSERT_EQ(Put(s.Get(), u"RawSqlText", {text}).hr, S_OK);
    EXPECT_EQ(Method(s.Get(), u"CheckSyntax").hr, S_OK);
    EXPECT_EQ(Get(s.Get(), u"RawSqlText").text, text);
    // Again: the variable is still there to be replaced.
    EXPECT_EQ(Method(s.Get(), u"CheckSyntax").hr, S_OK);
    EXPECT_EQ(Get(s.Get(), u"RawSqlText").text, text);
  }
}

// A statement made by CreateInstance lives while its wrapper or any wrapper
// handed out from it does.
TEST(StatementWrappers, OwnedStatementLivesWithItsWrappers) {
  ComPtr<IDispatch> s = Made("SelectSqlStatement");
  ASSERT_EQ(Put(s.Get(), u"RawSqlText", {u"select a from t union select b from u"}).hr, S_OK);
  ASSERT_EQ(Method(s.Get(), u"Parse").i, 0);
  TLzWatched<TCustomSqlStatement> watch = Watch(NativeOf(s.Get()));
  ComPtr<IDispatch> left = Get(s.Get(), u"LeftStmt").object;
  ComPtr<IDispatch> root = Get(s.Get(), u"Root").object;
  s.Reset();
  EXPECT_NE(watch.Get(), nullptr);
  EXPECT_EQ(Get(left.Get(), u"SqlDesc").text.substr(0, 8), u"Select a");
  left.Reset();
  EXPECT_NE(watch.Get(), nullptr);
  root.Reset();
  EXPECT_EQ(watch.Get(), nullptr);
  // A second CreateInstance: the first statement goes with its last wrapper.
  ComPtr<IDispatch> again = Made("CustomSqlStatement");
  TLzWatched<TCustomSqlStatement> first = Watch(NativeOf(again.Get()));
  ComPtr<IDispatch> tokens = Get(again.Get(), u"SourceTokenList").object;
  EXPECT_EQ(Method(again.Get(), u"CreateInstance", {0}).hr, S_OK);
  EXPECT_NE(first.Get(), nullptr);
  tokens.Reset();
  EXPECT_EQ(first.Get(), nullptr);
}

// The statement list: the wrapper class by statement type, the index errors,
// and the statements that may come into the list.
TEST(StatementList, TypeDispatchAndIndexes) {
  Parsed p(u"select a from t; select 1 union select 2; go");
  EXPECT_EQ(Get(p.list.Get(), u"Count").i, 3);
  ComPtr<IDispatch> select = p.At(0);
  ISelectSqlStatement* asSelect = nullptr;
  EXPECT_EQ(select->QueryInterface(IID_ISelectSqlStatement, reinterpret_cast<void**>(&asSelect)), S_OK);
  if (asSelect != nullptr) asSelect->Release();
  ComPtr<IDispatch> first = Method(p.list.Get(), u"First").object;
  EXPECT_EQ(first->QueryInterface(IID_ISelectSqlStatement, reinterpret_cast<void**>(&asSelect)), E_NOINTERFACE);
  EXPECT_EQ(Get(first.Get(), u"SqlStatementType").i, 2);
  const CallResult bad = Get(p.list.Get(), u"Statements", {3});
  EXPECT_EQ(bad.hr, E_UNEXPECTED);
  EXPECT_EQ(bad.description, u"List index out of bounds (3)");
  EXPECT_EQ(Method(p.list.Get(), u"ClearAndFree").hr, S_OK);
  EXPECT_EQ(Get(p.list.Get(), u"Count").i, 3);
  EXPECT_EQ(Method(p.list.Get(), u"IndexOf", {p.At(1).Get()}).i, 1);
  EXPECT_EQ(Method(p.list.Get(), u"IndexOf", {Made("CustomSqlStatement").Get()}).i, -1);
  // A type word written by the client does not make a select of a GO.
  ComPtr<IDispatch> go = p.At(2);
  EXPECT_EQ(Put(go.Get(), u"SqlStatementType", {2}).hr, S_OK);
  EXPECT_EQ(Get(p.list.Get(), u"Statements", {2}).description, u"Invalid class typecast");
  // A set type is stored as the low 8 bits, unchecked; a set operation
  // without operands describes them as empty; a select takes only its own
  // operands.
  ComPtr<IDispatch> plain = p.At(0);
  EXPECT_EQ(Put(plain.Get(), u"SelectSetType", {1}).hr, S_OK);
  EXPECT_EQ(Get(plain.Get(), u"SelectSetType").i, 1);
  EXPECT_EQ(Get(plain.Get(), u"SqlDesc").hr, S_OK);
  EXPECT_EQ(Get(plain.Get(), u"PrettySql").hr, S_OK);
  EXPECT_EQ(Put(plain.Get(), u"SelectSetType", {0}).hr, S_OK);
  ComPtr<IDispatch> unionSelect = p.At(1);
  EXPECT_EQ(Put(unionSelect.Get(), u"SelectSetType", {257}).hr, S_OK);
  EXPECT_EQ(Get(unionSelect.Get(), u"SelectSetType").i, 1);
  ComPtr<IDispatch> right = Get(unionSelect.Get(), u"RightStmt").object;
  EXPECT_EQ(Put(unionSelect.Get(), u"LeftStmt", {right.Get()}).hr, S_OK);
  EXPECT_EQ(Put(plain.Get(), u"LeftStmt", {right.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Put(plain.Get(), u"LeftStmt", {plain.Get()}).hr, E_INVALIDARG);
}

// A parenthesis count a client put stays through an analysis of the same
// tree; a syntax check reads it from the tree again.
TEST(StatementWrappers, PutParenthesisCountStaysThroughTheAnalysis) {
  Parsed p(u"(select a from t)");
  ComPtr<IDispatch> s = p.At(0);
  EXPECT_EQ(Get(s.Get(), u"WithParenthesis").i, 1);
  EXPECT_EQ(Put(s.Get(), u"WithParenthesis", {2}).hr, S_OK);
  EXPECT_EQ(Method(s.Get(), u"DoParseStatement").i, 0);
  EXPECT_EQ(Get(s.Get(), u"WithParenthesis").i, 2);
  EXPECT_EQ(Method(s.Get(), u"CheckSyntax").i, 0);
  EXPECT_EQ(Method(s.Get(), u"DoParseStatement").i, 0);
  EXPECT_EQ(Get(s.Get(), u"WithParenthesis").i, 1);
}

// Who frees a statement after Add, Insert, Extract, Remove and Clear: each is
// freed once, by the driver at its next run, and no wrapper touches it after.
TEST(StatementList, OwnershipMovesWithoutDoubleFree) {
  Parsed p(u"select 1; select 2; select 3");
  ComPtr<IDispatch> made = Made("SelectSqlStatement");
  ASSERT_EQ(Put(made.Get(), u"RawSqlText", {u"select z from w"}).hr, S_OK);
  TLzWatched<TCustomSqlStatement> own = Watch(NativeOf(made.Get()));
  ASSERT_EQ(Method(p.list.Get(), u"Insert", {5, made.Get()}).hr, E_UNEXPECTED);  // bad position
  ASSERT_EQ(Method(p.list.Get(), u"Insert", {0, made.Get()}).hr, S_OK);
  // Twice is refused: the list holds it already.
  EXPECT_EQ(Method(p.list.Get(), u"Add", {made.Get()}).hr, E_INVALIDARG);
  made.Reset();
  EXPECT_NE(own.Get(), nullptr);  // the driver's now
  ComPtr<IDispatch> extracted = Method(p.list.Get(), u"Extract", {1}).object;
  TLzWatched<TCustomSqlStatement> out = Watch(NativeOf(extracted.Get()));
  EXPECT_EQ(Method(p.list.Get(), u"IndexOf", {extracted.Get()}).i, -1);
  EXPECT_EQ(Method(p.list.Get(), u"Remove", {0}).hr, S_OK);
  EXPECT_EQ(Method(p.list.Get(), u"Clear").hr, S_OK);
  EXPECT_EQ(Get(p.list.Get(), u"Count").i, 0);
  EXPECT_NE(own.Get(), nullptr);
  EXPECT_NE(out.Get(), nullptr);
  EXPECT_EQ(Method(p.list.Get(), u"Add", {extracted.Get()}).hr, S_OK);
  EXPECT_EQ(Get(p.list.Get(), u"Count").i, 1);
  // A statement of another main object, or of a select's operand, is refused.
  Parsed other(u"select 9 union select 8");
  EXPECT_EQ(Method(p.list.Get(), u"Add", {other.At(0).Get()}).hr, E_INVALIDARG);
  ComPtr<IDispatch> operand = Get(other.At(0).Get(), u"LeftStmt").object;
  EXPECT_EQ(Method(p.list.Get(), u"Add", {operand.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Method(p.list.Get(), u"Add", {Create("SelectSqlStatement").Get()}).hr, E_UNEXPECTED);
  p.Reparse(u"select 4");
  EXPECT_EQ(own.Get(), nullptr);
  EXPECT_EQ(out.Get(), nullptr);
  EXPECT_EQ(Get(extracted.Get(), u"SqlDesc").hr, E_UNEXPECTED);
  EXPECT_EQ(Get(p.list.Get(), u"Count").i, 1);
}

// Puts of lists another owner frees are refused; a statement's own list is kept.
TEST(StatementWrappers, PutsOfOtherOwnersListsAreRefused) {
  Parsed p(u"select a from t; select b from u");
  ComPtr<IDispatch> a = p.At(0), b = p.At(1);
  ComPtr<IDispatch> aTokens = Get(a.Get(), u"SourceTokenList").object;
  ComPtr<IDispatch> bTokens = Get(b.Get(), u"SourceTokenList").object;
  EXPECT_EQ(Put(a.Get(), u"SourceTokenList", {aTokens.Get()}).hr, S_OK);
  EXPECT_EQ(Put(a.Get(), u"SourceTokenList", {bTokens.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Put(a.Get(), u"TempSourceTokenList", {bTokens.Get()}).hr, E_INVALIDARG);
  const int32_t count = Get(aTokens.Get(), u"Count").i;
  EXPECT_GT(count, 0);
  // A list of another main object is refused before anything else.
  Parsed other(u"select c");
  ComPtr<IDispatch> cTokens = Get(other.At(0).Get(), u"SourceTokenList").object;
  EXPECT_EQ(Put(a.Get(), u"SourceTokenList", {cTokens.Get()}).hr, E_INVALIDARG);
  // A root that is no node of the statement is refused.
  ComPtr<IDispatch> bRoot = Get(b.Get(), u"Root").object;
  EXPECT_EQ(Put(a.Get(), u"Root", {bRoot.Get()}).hr, E_INVALIDARG);
  ComPtr<IDispatch> aRoot = Get(a.Get(), u"Root").object;
  EXPECT_EQ(Put(a.Get(), u"Root", {aRoot.Get()}).hr, S_OK);
  p.Reparse(u"select 1");
  EXPECT_EQ(Get(aTokens.Get(), u"Count").hr, E_UNEXPECTED);
}

// OwnerTessaro takes only this library's main object and keeps it alive.
TEST(StatementWrappers, OwnerTessaroKeepsTheMainObject) {
  ComPtr<IDispatch> s = Made("SelectSqlStatement");
  ComPtr<IDispatch> main = Create("Tessaro");
  ASSERT_EQ(Method(main.Get(), u"CreateInstance", {0}).hr, S_OK);
  std::weak_ptr<TCustomTessaro> driver = static_cast<TTessaroCom*>(static_cast<ITessaro*>(main.Get()))->DriverRef();
  EXPECT_EQ(Put(s.Get(), u"OwnerTessaro", {main.Get()}).hr, S_OK);
  EXPECT_EQ(NativeOf(s.Get())->OwnerTessaro, driver.lock().get());
  main.Reset();
  EXPECT_FALSE(driver.expired());
  auto* statement = static_cast<ICustomSqlStatement*>(s.Get());
  IUnknown* owner = nullptr;
  ASSERT_EQ(statement->get_OwnerTessaro(&owner), S_OK);
  ASSERT_NE(owner, nullptr);
  owner->Release();
  EXPECT_EQ(Put(s.Get(), u"OwnerTessaro", {Create("LzFmtOpt").Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(statement->put_OwnerTessaro(nullptr), E_UNEXPECTED);
  s.Reset();
  EXPECT_TRUE(driver.expired());
}

TEST(StatementWrappers, SimpleStatementKinds) {
  ComPtr<IDispatch> unknown = Made("UnknownSqlStatement");
  ASSERT_EQ(Put(unknown.Get(), u"RawSqlText", {u"hello world"}).hr, S_OK);
  EXPECT_EQ(Method(unknown.Get(), u"CheckSyntax").i, 0);
  EXPECT_EQ(Get(unknown.Get(), u"ErrorCount").i, 0);
  ComPtr<IDispatch> root = Get(unknown.Get(), u"Root").object;
  EXPECT_EQ(Get(root.Get(), u"AsText").hr, E_UNEXPECTED);
  ComPtr<IDispatch> where = Get(unknown.Get(), u"WhereClause").object;
  EXPECT_EQ(Get(where.Get(), u"oper").hr, E_UNEXPECTED);
  ComPtr<IDispatch> alter = Made("AlterSessionStatement");
  EXPECT_EQ(Put(alter.Get(), u"WhereClauseText", {u"x"}).hr, S_OK);
  EXPECT_EQ(Get(alter.Get(), u"WhereClauseText").text, u"");
  ComPtr<IDispatch> plsql = Made("PlsqlStatement");
  ComPtr<IDispatch> t1 = Get(plsql.Get(), u"TerminatorToken").object;
  ComPtr<IDispatch> t2 = Get(plsql.Get(), u"TerminatorToken").object;
  EXPECT_NE(t1.Get(), t2.Get());
  EXPECT_EQ(Get(t1.Get(), u"SourceCode").hr, E_UNEXPECTED);
  EXPECT_EQ(Put(plsql.Get(), u"TerminatorToken", {t1.Get()}).hr, S_OK);
  // The delete wrapper's statement interface acts on its statement.
  ComPtr<IDispatch> del = Made("DeleteSqlStatement");
  ICustomSqlStatement* base = nullptr;
  ASSERT_EQ(del->QueryInterface(IID_ICustomSqlStatement, reinterpret_cast<void**>(&base)), S_OK);
  int32_t type = 0;
  EXPECT_EQ(base->get_SqlStatementType(&type), S_OK);
  EXPECT_EQ(type, 3);
  base->Release();
}

// The PL/SQL wrapper's statement checks its own tokens with the PL/SQL parser
// only: RawSqlText is never tokenised, a vendor without that parser (every
// one but Oracle) and a unit with text but no tokens record that the unit
// cannot be checked, and a parse that gives no tree is an error; only a blank
// Oracle unit has nothing to check.
TEST(StatementWrappers, PlsqlStatementChecksItsTokensOnly) {
  const struct {
    int32_t vendor;
    const char16_t* raw;
    bool withToken;     // a token in the statement's SourceTokenList
    int32_t check;      // CheckSyntax
    int32_t errors;     // ErrorCount
    const char16_t* hint = u"This syntax is not supported! ";
    uint8_t type = 0;
  } cases[] = {
      {0, u"", false, 1, 1},
      {0, u"begin null; end;", false, 1, 1},
      {1, u"begin null; end;", false, 1, 1},
      {1, u" \r\n", false, 0, 0},
      // A token without a code is the end of the input: no tree.
      {1, u"", true, 1, 1, u"the parser returned no statement", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vendor << " " << WideToUtf8(c.raw) << " " << c.withToken);
    TLz_Node tokens;  // owns the token; outlives the statement, whose list does not own it
    ComPtr<IDispatch> plsql = Made("PlsqlStatement", c.vendor);
    TCustomSqlStatement* native = NativeOf(plsql.Get());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(WideToUtf8(native->ClassName()), "TPlsqlStatement");
    EXPECT_EQ(Get(plsql.Get(), u"SqlStatementType").i, 19);
    ASSERT_EQ(Put(plsql.Get(), u"RawSqlText", {c.raw}).hr, S_OK);
    if (c.withToken) {
      auto* token = new TSourceToken(&tokens);
      token->SourceCode = u"begin";
      native->SourceTokenList.Add(token);
    }
    EXPECT_EQ(Method(plsql.Get(), u"CheckSyntax").i, c.check);
    EXPECT_EQ(Get(plsql.Get(), u"ErrorCount").i, c.errors);
    // The wrapper's ErrorMessages is a stub; the record is the statement's.
    EXPECT_EQ(Get(plsql.Get(), u"ErrorMessages").text, u"");
    if (c.errors > 0) {
      EXPECT_EQ(native->SyntaxErrors[1].Hint, c.hint);
      EXPECT_EQ(native->SyntaxErrors[1].ErrorType, c.type);
      if (c.type == 0) {
        EXPECT_EQ(native->SyntaxErrors[1].XPosition, 0);
        EXPECT_EQ(native->SyntaxErrors[1].YPosition, 0);
      }
    }
    EXPECT_EQ(native->TokenizedTokens()->GetCount(), 0);
    EXPECT_EQ(Get(plsql.Get(), u"RawSqlText").text, c.raw);
    ComPtr<IDispatch> root = Get(plsql.Get(), u"Root").object;
    EXPECT_EQ(Get(root.Get(), u"AsText").hr, E_UNEXPECTED);
    // No root: nothing to analyse, and no clause model is built.
    EXPECT_EQ(Method(plsql.Get(), u"ParseStatement").i, c.check);
  }
}

TEST(StatementWrappers, CreateTable) {
  ComPtr<IDispatch> c = Made("CreateTableSqlStatement");
  ComPtr<IDispatch> empty = Get(c.Get(), u"Table").object;
  EXPECT_EQ(Get(empty.Get(), u"TableName").hr, S_OK);
  // (A table constraint does not parse in a statement's own text yet.)
  ASSERT_EQ(Put(c.Get(), u"RawSqlText", {u"create table t (a int primary key, b int)"}).hr, S_OK);
  ASSERT_EQ(Method(c.Get(), u"Parse").i, 0);
  ComPtr<IDispatch> table = Get(c.Get(), u"Table").object;
  EXPECT_EQ(Get(table.Get(), u"TableName").text, u"t");
  ComPtr<IDispatch> constraints = Get(c.Get(), u"TableConstraintList").object;
  EXPECT_EQ(Get(constraints.Get(), u"Count").i, 0);
  EXPECT_EQ(Get(c.Get(), u"TempTableType").i, 0);
  ComPtr<IDispatch> query = Get(c.Get(), u"SelectStmt").object;
  EXPECT_EQ(Get(query.Get(), u"SqlDesc").hr, E_UNEXPECTED);
  EXPECT_EQ(Put(c.Get(), u"TempTableType", {5}).hr, S_OK);
  EXPECT_EQ(Get(c.Get(), u"TempTableType").i, 5);
  EXPECT_EQ(Get(c.Get(), u"SqlDesc").text.rfind(u"create global temporary table ", 0), 0u);
  EXPECT_EQ(Put(c.Get(), u"TempTableType", {262}).hr, S_OK);
  EXPECT_EQ(Get(c.Get(), u"TempTableType").i, 6);
  // Its own table and list are kept; those of another statement are refused.
  EXPECT_EQ(Put(c.Get(), u"Table", {table.Get()}).hr, S_OK);
  EXPECT_EQ(Put(c.Get(), u"TableConstraintList", {constraints.Get()}).hr, S_OK);
  ComPtr<IDispatch> other = Made("CreateTableSqlStatement");
  ASSERT_EQ(Put(other.Get(), u"RawSqlText", {u"create table u (x int unique)"}).hr, S_OK);
  ASSERT_EQ(Method(other.Get(), u"Parse").i, 0);
  EXPECT_EQ(Put(c.Get(), u"Table", {Get(other.Get(), u"Table").object.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Put(c.Get(), u"TableConstraintList", {Get(other.Get(), u"TableConstraintList").object.Get()}).hr,
            E_INVALIDARG);
  EXPECT_EQ(Put(c.Get(), u"Table", {Create("LzTable").Get()}).hr, E_UNEXPECTED);
  other.Reset();
  EXPECT_EQ(Get(table.Get(), u"TableName").text, u"t");
}

// The members of the data-changing statements over a statement of their own.
TEST(StatementWrappers, DataChangingStatements) {
  const struct {
    const char* coclass;
    const char16_t* text;
    const char16_t* otherText;
  } cases[] = {
      {"InsertSqlStatement", u"insert into t (a, b) values (1, 2)", u"insert into u (x) values (9)"},
      {"UpdateSqlStatement", u"update t set a = 1 where b = 2", u"update u set x = 9"},
      {"DeleteSqlStatement", u"delete from t where a = 1", u"delete from u"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coclass);
    ComPtr<IDispatch> s = Made(c.coclass);
    // Before a parse: a table bound to nothing, empty texts.
    EXPECT_EQ(Get(Get(s.Get(), u"Table").object.Get(), u"TableName").hr, E_UNEXPECTED);
    EXPECT_EQ(Get(s.Get(), u"TableText").text, u"");
    ASSERT_EQ(Put(s.Get(), u"RawSqlText", {c.text}).hr, S_OK);
    ASSERT_EQ(Method(s.Get(), u"Parse").i, 0);
    ComPtr<IDispatch> table = Get(s.Get(), u"Table").object;
    EXPECT_EQ(Get(table.Get(), u"TableName").text, u"t");
    EXPECT_EQ(Get(s.Get(), u"TableText").text, u"t");
    // No RETURNING: a clause wrapper bound to nothing and an empty text.
    EXPECT_EQ(Get(s.Get(), u"ReturningClauseText").text, u"");
    EXPECT_EQ(Get(Get(s.Get(), u"ReturningClause").object.Get(), u"AsText").hr, E_UNEXPECTED);
    // An override text wins until the empty string clears it.
    EXPECT_EQ(Put(s.Get(), u"TableText", {u"dbo.x"}).hr, S_OK);
    EXPECT_EQ(Get(s.Get(), u"TableText").text, u"dbo.x");
    EXPECT_EQ(Put(s.Get(), u"TableText", {u""}).hr, S_OK);
    EXPECT_EQ(Get(s.Get(), u"TableText").text, u"t");
    // Its own table is kept; another statement's is refused.
    EXPECT_EQ(Put(s.Get(), u"Table", {table.Get()}).hr, S_OK);
    ComPtr<IDispatch> other = Made(c.coclass);
    ASSERT_EQ(Put(other.Get(), u"RawSqlText", {c.otherText}).hr, S_OK);
    ASSERT_EQ(Method(other.Get(), u"Parse").i, 0);
    EXPECT_EQ(Put(s.Get(), u"Table", {Get(other.Get(), u"Table").object.Get()}).hr, E_INVALIDARG);
    EXPECT_EQ(Put(s.Get(), u"Table", {Create("LzTable").Get()}).hr, E_UNEXPECTED);
    // An unbound wrapper fails every member of its own.
    ComPtr<IDispatch> unbound = Create(c.coclass);
    EXPECT_EQ(Get(unbound.Get(), u"TableText").hr, E_UNEXPECTED);
    EXPECT_EQ(Get(unbound.Get(), u"ReturningClause").hr, E_UNEXPECTED);
  }
}

TEST(StatementWrappers, InsertValuesAndRows) {
  ComPtr<IDispatch> s = Made("InsertSqlStatement");
  EXPECT_EQ(Get(s.Get(), u"ColumnType").i, 0);
  EXPECT_EQ(Put(s.Get(), u"ColumnType", {300}).hr, S_OK);
  EXPECT_EQ(Get(s.Get(), u"ColumnType").i, 44);
  ASSERT_EQ(Put(s.Get(), u"RawSqlText", {u"insert into t (a, b) values (1, 2), (3, 4)"}).hr, S_OK);
  ASSERT_EQ(Method(s.Get(), u"Parse").i, 0);
  EXPECT_EQ(Get(s.Get(), u"ValueType").i, 1);
  ComPtr<IDispatch> rows = Get(s.Get(), u"MultiValues").object;
  ComPtr<IDispatch> values = Get(s.Get(), u"Values").object;
  EXPECT_EQ(Get(rows.Get(), u"Count").i, 2);
  EXPECT_EQ(Get(values.Get(), u"Count").i, 0);
  ComPtr<IDispatch> row = Get(rows.Get(), u"Items", {1}).object;
  EXPECT_EQ(Get(row.Get(), u"Count").i, 2);
  // The insert frees its lists: its own are kept, another statement's refused.
  EXPECT_EQ(Put(s.Get(), u"Values", {values.Get()}).hr, S_OK);
  EXPECT_EQ(Put(s.Get(), u"MultiValues", {rows.Get()}).hr, S_OK);
  ComPtr<IDispatch> other = Made("InsertSqlStatement");
  ASSERT_EQ(Put(other.Get(), u"RawSqlText", {u"insert into u (x) values (9)"}).hr, S_OK);
  ASSERT_EQ(Method(other.Get(), u"Parse").i, 0);
  EXPECT_EQ(Put(s.Get(), u"Values", {Get(other.Get(), u"Values").object.Get()}).hr, E_INVALIDARG);
  EXPECT_EQ(Put(s.Get(), u"MultiValues", {Get(other.Get(), u"MultiValues").object.Get()}).hr, E_INVALIDARG);
  // INSERT ... SELECT: the query and its text.
  ASSERT_EQ(Put(s.Get(), u"RawSqlText", {u"insert into t (a) select x from u"}).hr, S_OK);
  ASSERT_EQ(Method(s.Get(), u"Parse").i, 0);
  EXPECT_EQ(Get(s.Get(), u"ValueType").i, 2);
  ComPtr<IDispatch> query = Get(s.Get(), u"subquery").object;
  EXPECT_EQ(Get(query.Get(), u"SqlDesc").hr, S_OK);
  EXPECT_EQ(Get(s.Get(), u"ValueListText").text, u"Select x\r\nFrom u");
  EXPECT_EQ(Put(s.Get(), u"subquery", {query.Get()}).hr, S_OK);
  EXPECT_EQ(Put(s.Get(), u"subquery", {Made("SelectSqlStatement").Get()}).hr, E_INVALIDARG);
  // After the new parse the row list is empty and the old row is gone.
  EXPECT_EQ(Get(rows.Get(), u"Count").i, 0);
  EXPECT_EQ(Get(row.Get(), u"Count").hr, E_UNEXPECTED);
}

TEST(StatementWrappers, UpdateAndDeleteJoins) {
  ComPtr<IDispatch> del = Made("DeleteSqlStatement");
  EXPECT_EQ(Get(del.Get(), u"IsHasFrom").i, VARIANT_TRUE);
  EXPECT_EQ(Put(del.Get(), u"IsHasFrom", {0}).hr, S_OK);
  EXPECT_EQ(Get(del.Get(), u"IsHasFrom").i, VARIANT_FALSE);
  EXPECT_EQ(Put(del.Get(), u"IsHasFrom", {7}).hr, S_OK);
  EXPECT_EQ(Get(del.Get(), u"IsHasFrom").i, VARIANT_TRUE);
  ComPtr<IDispatch> upd = Made("UpdateSqlStatement");
  ASSERT_EQ(Put(upd.Get(), u"RawSqlText", {u"update t set a = 1 from t join u on t.k = u.k"}).hr, S_OK);
  ASSERT_EQ(Method(upd.Get(), u"Parse").i, 0);
  ComPtr<IDispatch> j1 = Get(upd.Get(), u"JoinTables").object;
  ComPtr<IDispatch> j2 = Get(upd.Get(), u"JoinTables").object;
  EXPECT_NE(j1.Get(), j2.Get());
  EXPECT_EQ(Get(j1.Get(), u"Count").i, Get(j2.Get(), u"Count").i);
  EXPECT_GT(Get(j1.Get(), u"Count").i, 0);
  EXPECT_EQ(Get(Get(upd.Get(), u"UpdateTables").object.Get(), u"Count").hr, S_OK);
  EXPECT_EQ(Put(upd.Get(), u"SetClauseText", {u"a = 2"}).hr, S_OK);
  EXPECT_EQ(Get(upd.Get(), u"SetClauseText").text, u"a = 2");
}

}  // namespace statements_test
