// The field and database-object visitors over parsed SQL Server statements.
#include <gtest/gtest.h>

#include <string>

#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "statements/dbobjvisitors.h"
#include "nodes/nameparts.h"
#include "statements/sqlstatement.h"
#include "tests/core/node_fixtures.h"

namespace dbobjvisitorstest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// Solid tokens of a parsed statement, by text (first occurrence from Nth).
TSourceToken* Tok(TCustomSqlStatement* S, const char16_t* Text, int N = 0) {
  for (TSourceToken* t : S->SourceTokenList.Items)
    if (t->SourceCode == Text && N-- == 0) return t;
  ADD_FAILURE() << "no token " << U8(Text);
  return nullptr;
}

TEST(InspectDBObjVisitor, GroupsTokensPerObjectAndKind) {
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select x, f, X from EMP join emp on a = 1");
  d.Parse();
  TCustomSqlStatement* s = d.SqlStatements()->GetStatements(0);
  struct Mark { const char16_t* Text; int N; uint8_t Kind; } marks[] = {
      {u"x", 0, 6}, {u"f", 0, 11}, {u"X", 0, 6}, {u"EMP", 0, 1}, {u"emp", 0, 1}, {u"a", 0, 7}};
  for (const Mark& m : marks) Tok(s, m.Text, m.N)->DBObjType = m.Kind;
  std::vector<std::unique_ptr<TLzInspectDBObj>> records;
  TLzInspectDBObjVisitor visitor;
  visitor.Statement = s;
  visitor.Output = &records;
  EXPECT_EQ(visitor.Execute(), 0);
  std::vector<std::string> lines;
  for (const auto& r : records) {
    std::string line = std::to_string(r->ObjectType) + " " + U8(r->Name) + ":";
    for (TSourceToken* t : r->Tokens->Items) line += " " + U8(t->SourceCode);
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"6 x: x X", "11 f: f", "1 EMP: EMP emp", "7 a: a"}));
  // Nothing without an output list.
  TLzInspectDBObjVisitor none;
  none.Statement = s;
  EXPECT_EQ(none.Execute(), 0);
}

TEST(FldInExprVisitor, CollectsColumnReferencesNotFunctions) {
  // a.x + f(y), with a.x and y column references and f a function name.
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select a.x + f(y)");
  d.Parse();
  TCustomSqlStatement* s = d.SqlStatements()->GetStatements(0);
  node_fixtures::TNodePool pool;
  auto name = [&](TSourceToken* Rel, TSourceToken* Part) {
    auto* attr = pool.Make<TLz_Attr>();
    attr->relname = Rel;
    if (Part != nullptr) {
      attr->attrs = pool.Make<TLz_List>();
      attr->attrs->Add(Part);
    }
    return attr;
  };
  Tok(s, u"x")->DBObjType = 6;
  Tok(s, u"y")->DBObjType = 6;
  Tok(s, u"f")->DBObjType = 11;
  // The qualifier is a table alias here, whatever the statement's analysis said.
  Tok(s, u"a")->DBObjType = dotTableAlias;
  TLz_Attr* ax = name(Tok(s, u"a"), Tok(s, u"x"));
  ax->NameSeparator = Tok(s, u".");
  TLz_Attr* f = name(Tok(s, u"f"), nullptr);
  f->isfuncname = 1;
  TLz_Attr* y = name(Tok(s, u"y"), nullptr);
  node_fixtures::TTestNode* expr = pool.Node({ax, Tok(s, u"+"), f, Tok(s, u"("), y, Tok(s, u")")});
  TWideStringList fields;
  TLzFldInExprVisitor collect;
  collect.Node = expr;
  collect.Mode = 2;
  collect.Output = &fields;
  collect.Execute();
  EXPECT_EQ(U8(fields.GetText()), "a.x\r\ny\r\n");
  // Mode 1 reports the column tokens to the statement's handler with their name.
  std::string linked;
  s->SetOnLinkColumn([&](TLz_Node* Node, TSourceToken* Column, TCustomSqlStatement* Context) {
    linked += U8(Column->SourceCode) + (Node != nullptr ? "@" + U8(Node->GetAsText()) : "") +
              (Context == s ? " " : "? ");
  });
  TLzFldInExprVisitor events;
  events.Node = expr;
  events.Statement = s;
  events.Execute();
  EXPECT_EQ(linked, "x@a.x y@y ");
}

}  // namespace dbobjvisitorstest
