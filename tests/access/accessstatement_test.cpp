// The MS Access statements: TRANSFORM and PARAMETERS (their model, texts,
// walk and XML), and the shared statement classes reading Access trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "dialects/access/accessnodes.h"
#include "dialects/access/accesssqlstatement.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "grammartestutil.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"

namespace accessstatementtest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The texts of the tokens a walk visits, joined by single blanks.
class TTokenWalk : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
      if (!Text.empty()) Text += " ";
      Text += U8(token->SourceCode);
    }
  }
  std::string Text;
};

std::string Walk(TLzVisitedAbs* Node) {
  TTokenWalk walk;
  Node->Accept(&walk);
  EXPECT_EQ(walk.Depth, 0);
  return walk.Text;
}

// Sql split and analysed by an Access driver.
struct TScript {
  explicit TScript(const std::string& Sql) : Driver(DbVAccess) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    Driver.Parse();
  }
  TCustomSqlStatement* At(int Index) {
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || Index >= list->Count()) {
      ADD_FAILURE() << "no statement " << Index;
      return nullptr;
    }
    return list->GetStatements(Index);
  }
  template <class T>
  T* As(int Index = 0) {
    auto* s = dynamic_cast<T*>(At(Index));
    EXPECT_NE(s, nullptr);
    return s;
  }
  TTessaro Driver;
};

// ---- TRANSFORM ----

TEST(AccessTransform, CrosstabQuery) {
  TScript script("TRANSFORM Sum(Amount) AS Total SELECT Region FROM Sales GROUP BY Region PIVOT Yr");
  auto* t = script.As<TAccessTransform>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ClassName(), u"TAccessTransform");
  EXPECT_EQ(t->SqlStatementType, 652);
  EXPECT_EQ(t->ErrorCount, 0);
  EXPECT_TRUE(t->IsParsed);
  ASSERT_NE(t->RootAs<_TAccessTransform>(), nullptr);
  EXPECT_EQ(t->RootAs<_TAccessTransform>()->Nodetype, 411);
  ASSERT_NE(t->AggregateField, nullptr);
  EXPECT_EQ(t->AggregateField->AliasClause, static_cast<TLz_ResTarget*>(t->RootAs<_TAccessTransform>()->Aggregate)->AliasClause);
  EXPECT_EQ(U8(t->AggregateField->GetAsText()), "Sum(Amount) AS Total");
  ASSERT_NE(t->QueryStatement, nullptr);
  EXPECT_EQ(t->QueryStatement->DbVendor, DbVAccess);
  EXPECT_EQ(t->QueryStatement->SqlStatementType, 2);
  EXPECT_TRUE(t->QueryStatement->IsParsed);
  EXPECT_EQ(t->QueryStatement->Root, t->RootAs<_TAccessTransform>()->Query);
  ASSERT_EQ(t->QueryStatement->Tables->Count(), 1);
  EXPECT_EQ(U8(t->QueryStatement->Tables->GetTables(0)->GetTableName()), "Sales");
  EXPECT_EQ(U8(t->GetAsText()), "TRANSFORM Sum(Amount) AS Total\r\nSelect Region\r\nFrom Sales\r\ngroup by Region\r\nPIVOT Yr");
  // No printer: the pretty text is the plain text.
  EXPECT_EQ(t->Printer(), nullptr);
  EXPECT_EQ(t->GetAsPrettyText(), t->GetAsText());
  EXPECT_EQ(Walk(t), "TRANSFORM Sum ( Amount ) AS Total SELECT Region FROM Sales GROUP BY Region PIVOT Yr");
  const std::string xml = U8(t->GetAsXml());
  EXPECT_NE(xml.find("Total"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Yr"), std::string::npos) << xml;
}

// A value list is part of the PIVOT expression: an IN expression analysed in
// the statement as one top-level expression of clause kind 0.
TEST(AccessTransform, PivotValueList) {
  TScript script("TRANSFORM Count(*) SELECT a FROM t GROUP BY a PIVOT b IN ('x', 'y')");
  auto* t = script.As<TAccessTransform>();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->IsParsed);
  auto* pivot = dynamic_cast<TLzCustomExpression*>(t->RootAs<_TAccessTransform>()->PivotExpression);
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(pivot->oper, Expr_In);
  EXPECT_EQ(pivot->ClauseKind, 0);
  EXPECT_TRUE(pivot->IsTopLevel);
  EXPECT_EQ(U8(t->GetAsText()), "TRANSFORM Count(* )\r\nSelect a\r\nFrom t\r\ngroup by a\r\nPIVOT b IN ('x','y')");
}

// The query gets the TRANSFORM statement's handlers.
TEST(AccessTransform, QueryTakesTheStatementsHandlers) {
  TScript script("TRANSFORM Sum(x) SELECT a FROM t, u GROUP BY a PIVOT b");
  auto* t = script.As<TAccessTransform>();
  ASSERT_NE(t, nullptr);
  std::vector<std::string> tables;
  std::vector<std::string> fields;
  t->SetOnTable([&](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable* Table) {
    tables.push_back(U8(Table->GetTableName()));
  });
  t->SetOnField([&](TCustomSqlStatement*, TCustomSqlStatement*, TLzField* Field) {
    fields.push_back(U8(Field->GetAsText()));
  });
  EXPECT_EQ(t->DoParseStatement(nullptr), 0);
  EXPECT_EQ(tables, (std::vector<std::string>{"t", "u"}));
  EXPECT_EQ(fields, (std::vector<std::string>{"a"}));
}

// A TRANSFORM root whose parts are missing: the analysis fails with a
// recorded error, and the texts and the walk read no missing part.
TEST(AccessTransform, IncompleteTreeIsARecordedFault) {
  TAccessTransform t(DbVAccess);
  auto* node = new _TAccessTransform(&t);
  t.Root = node;
  EXPECT_EQ(t.DoParseStatement(nullptr), -1);
  ASSERT_EQ(t.ErrorCount, 1);
  EXPECT_EQ(U8(t.SyntaxErrors[1].Hint), "transform analysis failed: incomplete TRANSFORM tree");
  t.BuildSqlDesc();
  EXPECT_EQ(U8(t.SqlDesc), " \r\n\r\n ");
  EXPECT_EQ(Walk(&t), "");
  // Without a root nothing is built, and the statement records that it has
  // no parse tree (as every node statement does).
  TAccessTransform other(DbVAccess);
  EXPECT_EQ(other.DoParseStatement(nullptr), -1);
  ASSERT_EQ(other.ErrorCount, 1);
  EXPECT_EQ(U8(other.SyntaxErrors[1].Hint), "no parse tree");
  other.BuildSqlDesc();
  EXPECT_EQ(U8(other.SqlDesc), "");
}

// ---- PARAMETERS ----

TEST(AccessParameters, DeclarationBeforeAQuery) {
  TScript script("PARAMETERS x Long;\nSELECT a FROM t WHERE b = x");
  auto* p = script.As<TAccessParameters>(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ClassName(), u"TAccessParameters");
  EXPECT_EQ(p->SqlStatementType, 653);
  EXPECT_TRUE(p->IsParsed);
  EXPECT_EQ(p->RootAs<_TAccessParameters>()->Nodetype, 412);
  EXPECT_EQ(U8(p->GetAsText()), "PARAMETERS x Long");
  EXPECT_EQ(p->Fields->Count(), 0);
  EXPECT_EQ(p->Tables->Count(), 0);
  EXPECT_EQ(p->DoParseStatement(nullptr), 0);
  auto* s = script.As<TSelectSqlStatement>(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->SqlStatementType, 2);
  EXPECT_TRUE(s->IsParsed);
}

TEST(AccessParameters, ItemsTextsAndWalk) {
  TScript script("PARAMETERS [Start Date] DateTime, n Long");
  auto* p = script.As<TAccessParameters>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(U8(p->GetAsText()), "PARAMETERS [Start Date] DateTime, n Long");
  EXPECT_EQ(p->GetAsPrettyText(), p->GetAsText());
  EXPECT_EQ(Walk(p), "PARAMETERS [Start Date] DateTime , n Long");
  TLz_List* items = p->RootAs<_TAccessParameters>()->ParameterList;
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->GetCount(), 2);
  EXPECT_EQ(AsNode(items->GetItems(0))->Nodetype, 123);
  EXPECT_EQ(AsNode(items->GetItems(0))->SeparatorToken, nullptr);
  EXPECT_EQ(U8(AsNode(items->GetItems(1))->SeparatorToken->SourceCode), ",");
  const std::string xml = U8(p->GetAsXml());
  EXPECT_NE(xml.find("[Start Date]"), std::string::npos) << xml;
  // A root of another kind.
  TAccessParameters other(DbVAccess);
  EXPECT_EQ(other.DoParseStatement(nullptr), -1);
  other.BuildSqlDesc();
  EXPECT_EQ(U8(other.SqlDesc), "");
  EXPECT_EQ(Walk(&other), "");
}

// ---- The shared statements ----

// Each Access statement becomes the class the start table names, which reads
// its tree: the shared classes, and for DROP TABLE and DROP INDEX the SQL
// Server ones (made with the Access vendor), over SQL Server nodes.
TEST(AccessStatements, SharedClassesReadAccessTrees) {
  const struct {
    const char* Sql;
    const char* Class;
    uint16_t Type;
    const char* Root;
  } cases[] = {
      {"SELECT a FROM t", "TSelectSqlStatement", 2, "TLz_SelectStmt"},
      {"INSERT INTO t (a) VALUES (1)", "TInsertSqlStatement", 5, "TLz_InsertStmt"},
      {"UPDATE t SET a = 1", "TUpdateSqlStatement", 4, "TLz_UpdateStmt"},
      {"DELETE FROM t", "TDeleteSqlStatement", 3, "TLz_DeleteStmt"},
      {"CREATE TABLE t (a LONG)", "TCreateTableSqlStatement", 6, "TLz_CreateTableStmt"},
      {"CREATE INDEX i ON t (a)", "TCreateIndexSqlStatement", 26, "TLz_CreateIndexSqlStatement"},
      {"DROP TABLE t", "TMssqlDropTable", 167, "_TMssqlDropTable"},
      {"DROP INDEX i", "TMssqlDropIndex", 149, "_TMssqlDropIndex"},
      {"TRANSFORM Sum(x) SELECT a FROM t GROUP BY a PIVOT b", "TAccessTransform", 652, "_TAccessTransform"},
      {"PARAMETERS p Long", "TAccessParameters", 653, "_TAccessParameters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TScript script(c.Sql);
    TCustomSqlStatement* s = script.At(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->ClassName()), c.Class);
    EXPECT_EQ(s->SqlStatementType, c.Type);
    EXPECT_EQ(s->DbVendor, DbVAccess);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    EXPECT_TRUE(s->IsParsed);
    ASSERT_NE(s->Root, nullptr);
    EXPECT_EQ(U8(s->Root->ClassName()), c.Root);
  }
}

// DROP TABLE and DROP INDEX read as SQL Server's do: the dropped table is the
// statement's first table, and the texts are those of the SQL Server classes.
TEST(AccessStatements, DropStatementsTexts) {
  const struct {
    const char* Sql;
    const char* Desc;
    const char* Pretty;
    const char* FirstTable;  // "-" for a DROP INDEX
  } cases[] = {
      {"drop table t", "drop table t", "DROP TABLE t\r\n", "t"},
      {"DROP TABLE [my table]", "DROP TABLE [my table]", "DROP TABLE [my table]\r\n", "[my table]"},
      {"drop index i", "drop index i\r\n", "DROP INDEX i\r\n\r\n", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TScript script(c.Sql);
    TCustomSqlStatement* s = script.At(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    EXPECT_EQ(U8(s->GetSqlDesc()), c.Desc);
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Pretty);
    auto* drop = dynamic_cast<TMssqlDropTable*>(s);
    EXPECT_EQ(drop != nullptr && drop->FirstTable != nullptr ? U8(drop->FirstTable->GetAsText()) : "-", c.FirstTable);
  }
}

// Formatting keeps every token of these statements.
TEST(AccessStatements, FormatBackToTheSameTokens) {
  for (const char* sql : {
           "SELECT DISTINCTROW TOP 5 PERCENT a, b AS c, 'x' d FROM t WHERE a > 1 ORDER BY a DESC;",
           "SELECT a FROM (t INNER JOIN u ON t.a = u.a) LEFT OUTER JOIN v ON u.b = v.b;",
           "SELECT t.*, Count(*) FROM t GROUP BY t.a HAVING Count(*) > 1;",
           "SELECT a FROM t WHERE b IN (SELECT c FROM u) AND d NOT BETWEEN 1 AND 2;",
           "(SELECT a FROM t) UNION ALL (SELECT b FROM u) ORDER BY 1;",
           "SELECT CASE a WHEN 1 THEN 'one' ELSE 'many' END FROM t;",
           "INSERT INTO t (a, b) SELECT a, b FROM u;",
           "UPDATE t SET a = 1, b = 'x' WHERE c IS NULL;",
           "DELETE t.* FROM t WHERE a = 1;",
           "CREATE TABLE t (a LONG NOT NULL, b VARCHAR(20), CONSTRAINT pk PRIMARY KEY (a));",
           "CREATE UNIQUE INDEX i ON t (a DESC);",
           "TRANSFORM Sum(x) AS s SELECT a FROM t GROUP BY a PIVOT b IN (1, 2);",
           "PARAMETERS [p q] Long, r Text;",
       })
    grammartest::Verified({DbVAccess}, sql);
}

}  // namespace accessstatementtest
