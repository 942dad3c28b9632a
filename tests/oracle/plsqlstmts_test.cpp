// PL/SQL units as statements: the unit statement, the statements made of the
// PL/SQL grammar's nodes, their texts, printers, walks and layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tessaro.h"
#include "dialects/oracle/plsqlstmts.h"
#include "statements/plsqlstatement.h"
#include "tests/grammartestutil.h"
#include "tests/oracle/oracletestutil.h"

namespace {

using grammartest::Dump;
using oracletest::TOracleStmt;

TPlsqlStatement* Unit(const TOracleStmt& S) { return dynamic_cast<TPlsqlStatement*>(S.Statement); }

// The unit's type, its tree of statements (the unit walks its root statement)
// and its text.
TEST(PlsqlUnit, TypeTreeAndText) {
  struct Row {
    const char* Sql;
    uint16_t Type;
    const char* Tree;
    const char* Text;
  };
  const Row rows[] = {
      {"BEGIN NULL; END;", 19,
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "BEGIN\r\n  NULL;\r\nEND;"},
      {"create type t as table of number;", 618,
       "TPlsqlStatement(TLzPlsql_TableTypeDefStmt(TLzCreateOrReplace(create) type TLz_Attr{t} as table of "
       "TLz_TypeName(number) ;))",
       "create type t as table of number;"},
      {"create type v as varray(10) of number;", 620,
       "TPlsqlStatement(TLzPlsql_VarrayTypeDefStmt(TLzCreateOrReplace(create) type TLz_Attr{v} as varray ( 10 ) of "
       "TLz_TypeName(number) ;))",
       "create type v as varray(10) of number;"},
  };
  for (const Row& r : rows) {
    TOracleStmt s(r.Sql, true);
    TPlsqlStatement* u = Unit(s);
    ASSERT_NE(u, nullptr) << r.Sql;
    EXPECT_EQ(u->ErrorCount, 0) << r.Sql;
    EXPECT_EQ(u->SqlStatementType, r.Type) << r.Sql;
    EXPECT_EQ(Dump(u), r.Tree) << r.Sql;
    EXPECT_EQ(WideToUtf8(u->GetAsText()), r.Text) << r.Sql;
  }
}

// A unit whose root is no unit's (a statement inside it) is not analysed.
TEST(PlsqlUnit, RootOfAnotherKindIsNotAnalysed) {
  TOracleStmt s("BEGIN x := 1; END;", true);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  auto* block = dynamic_cast<_TLzPlsql_Block*>(u->Root);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->Statements, nullptr);
  u->Root = dynamic_cast<TLz_Node*>(block->Statements->GetItems(0));
  EXPECT_EQ(u->ParseStatement(nullptr, true), -1);
  EXPECT_EQ(u->RootStatement, nullptr);
  EXPECT_EQ(WideToUtf8(u->GetAsText()), "");
  u->Root = block;
}

// A unit whose every syntax error the parse recovered from still reports them.
TEST(PlsqlUnit, RecoveredErrorsCount) {
  TOracleStmt s("BEGIN x := ; y := 2; END;", false);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  EXPECT_NE(u->Root, nullptr);
  EXPECT_GT(u->ErrorCount, 0);
  EXPECT_NE(u->CheckSyntax(), 0);
}

// The unit's printer parses a unit not parsed yet.
TEST(PlsqlUnit, PrinterParsesFirst) {
  TOracleStmt s("begin null; end;", false);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  EXPECT_FALSE(u->IsParsed);
  EXPECT_EQ(WideToUtf8(u->GetAsPrettyText()), "BEGIN\r\n  NULL;\r\nEND;\r\n");
  EXPECT_TRUE(u->IsParsed);
}

// A printer given a node of another class says so instead of printing.
TEST(PlsqlPrinters, OwnerCheck) {
  auto node = std::make_unique<TLz_DummyNode>();
  auto* pp = new TLzPlsql_StmtPP(node.get());
  WideString text;
  pp->GetPrettyText(text);
  EXPECT_EQ(WideToUtf8(text), "Owner class should be TLzPlsql_Stmt, error classtype:TLz_DummyNode");
  auto* upp = new TPlsqlStatementPP(node.get());
  upp->GetPrettyText(text);
  EXPECT_EQ(WideToUtf8(text), "Owner class should be TPlsqlStatement, error classtype:TLz_DummyNode");
}

}  // namespace
