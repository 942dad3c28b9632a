// The data-changing statements of the SQL Server grammar: the fields their
// nodes carry after a parse.
#include <gtest/gtest.h>

#include <functional>

#include "core/tessaro.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlnodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"
#include "grammartestutil.h"

namespace dmlgrammartest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The root of the first statement of Sql, parsed without errors.
struct TRoot {
  // Parses Sql as SQL Server and records, without stopping, any parse errors; when no statement
  // comes out Node stays null, so As reports a failure and returns null.
  explicit TRoot(const char16_t* Sql) : Driver(DbVMssql) {
    Driver.SetSqlText(Sql);
    Driver.Parse();
    EXPECT_EQ(Driver.ErrorCount(), 0) << U8(Driver.ErrorMessages());
    if (Driver.SqlStatements()->Count() > 0) Node = Driver.SqlStatements()->GetStatements(0)->Root;
  }
  template <class T>
  T* As() {
    // A root of any other node kind casts to null here; EXPECT is used because gtest's ASSERT
    // macros only work in functions returning void, so each caller asserts on the result again.
    auto* n = dynamic_cast<T*>(Node);
    EXPECT_NE(n, nullptr);
    return n;
  }
  TTessaro Driver;
  TLz_Node* Node = nullptr;
};

// Counts only the tokens held in the node's own TokenList; a null node and a node without a list
// both give 0, so the checks cannot tell those apart from an empty list.
int OwnTokens(TLz_Node* Node) { return Node != nullptr && Node->TokenList ? Node->TokenList->GetCount() : 0; }

// Each block parses one INSERT form; InsertFlag is expected to be 0 without INTO and 1 with it.
TEST(DmlGrammar, InsertNodes) {
  {
    TRoot r(u"INSERT t VALUES ( 1 )");
    auto* n = r.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->InsertFlag, 0);
    ASSERT_NE(n->ValueRows, nullptr);
    EXPECT_EQ(n->ValueRows->GetCount(), 1);
  }
  {
    TRoot r(u"INSERT INTO t DEFAULT VALUES");
    auto* n = r.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->InsertFlag, 1);
    EXPECT_EQ(n->DefaultValues, 1);
    // DEFAULT VALUES is kept as two own tokens on RestCarrier, one per word.
    EXPECT_EQ(OwnTokens(n->RestCarrier), 2);
  }
  {
    TRoot r(u"INSERT INTO t ( a, b ) SELECT a, b FROM s");
    auto* n = r.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    auto* target = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(target, nullptr);
    // The column list after the target sits in the table reference's Rare() part, together with
    // the tokens of its opening and closing parenthesis.
    ASSERT_NE(target->Rare().ColumnList, nullptr);
    EXPECT_EQ(target->Rare().ColumnList->GetCount(), 2);
    EXPECT_NE(target->Rare().ColumnsOpen, nullptr);
    EXPECT_NE(target->Rare().ColumnsClose, nullptr);
    EXPECT_NE(n->SourceQuery, nullptr);
  }
  {
    TRoot r(u"INSERT INTO t EXECUTE p");
    auto* n = r.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->ExecSource, nullptr);
    EXPECT_EQ(n->ExecSource->Nodetype, 99);
  }
}

// INSERT targets beyond a named table: a derived table or a rowset function
// with its alias, and a query in parentheses right after the target.
struct InsertTargetCase {
  // Parsed on its own with no errors expected, then printed and checked by grammartest::Verified.
  const char16_t* Sql;
  std::function<bool(TLz_Node*)> IsTable;  // the kind of the table expression
  const char* Alias;                        // its text, with its column list; "" for none
  bool QuerySource;                         // else a VALUES row list
};

TEST(DmlGrammar, InsertTargetForms) {
  // Each predicate tells the kind of the table expression by a dynamic_cast on TableSource, so a
  // subclass of the named type also passes.
  auto select = [](TLz_Node* n) { return dynamic_cast<TLz_SelectStmt*>(n) != nullptr; };
  auto rowset = [](TLz_Node* n) { return dynamic_cast<TMssqlOpenRowSet*>(n) != nullptr; };
  auto openxml = [](TLz_Node* n) { return dynamic_cast<TMssqlOpenXml*>(n) != nullptr; };
  auto fulltext = [](TLz_Node* n) { return dynamic_cast<TLz_MsSQLContainFreeTableRef*>(n) != nullptr; };
  auto name = [](TLz_Node* n) { return dynamic_cast<TLz_Attr*>(n) != nullptr; };
  const InsertTargetCase cases[] = {
      {u"INSERT INTO (SELECT a FROM t) x VALUES (1)", select, "x", false},
      {u"INSERT (SELECT a FROM t) AS x VALUES (1), (2)", select, "x", false},
      // A bare alias ends before '(' (the query follows); after AS it keeps its columns.
      {u"INSERT INTO (SELECT a FROM t) x (SELECT 1)", select, "x", true},
      {u"INSERT INTO (SELECT a FROM t) AS x (a) VALUES (1)", select, "x (a)", false},
      {u"INSERT INTO OPENROWSET('p', 'ds'; 'u'; 'pw', 'select 1') AS r VALUES (1)", rowset, "r", false},
      {u"INSERT OPENROWSET('p', 'ds'; 'u'; 'pw', 'select 1') r SELECT 1", rowset, "r", true},
      {u"INSERT INTO OPENXML(@h, '/r', 2) WITH (a int) AS x VALUES (1)", openxml, "x", false},
      {u"INSERT INTO CONTAINSTABLE(t, *, 'w') k VALUES (1)", fulltext, "k", false},
      {u"INSERT FREETEXTTABLE(t, *, 'w') AS k SELECT 1", fulltext, "k", true},
      {u"INSERT INTO t (SELECT a FROM s)", name, "", true},
      {u"INSERT t x (SELECT a FROM s UNION SELECT b FROM u)", name, "x", true},
      {u"INSERT TOP (1) INTO t ((SELECT a FROM s))", name, "", true},
      // After the column list the '(' still starts the query.
      {u"INSERT INTO t (a) (SELECT a FROM s)", name, "", true},
      // Without an alias in between, (VALUES ...) v (a, b) keeps its column list.
      {u"INSERT INTO t SELECT * FROM (VALUES (1, 2)) v (a, b)", name, "", true},
  };
  // For each case the target must be a TLz_TableRef; its source kind, its alias text and the kind
  // of the source are then checked.
  for (const InsertTargetCase& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TRoot r(c.Sql);
    auto* n = r.As<TLz_InsertStmt>();
    ASSERT_NE(n, nullptr);
    auto* target = dynamic_cast<TLz_TableRef*>(n->TargetTable);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(c.IsTable(target->TableSource));
    auto* alias = dynamic_cast<TLz_AliasClause*>(target->AliasClause);
    // A target without an alias clause compares as "", which is why cases with no alias give "".
    EXPECT_EQ(alias ? U8(alias->GetAliasText()) : "", c.Alias);
    // These two checks together require exactly one of SourceQuery and ValueRows to be set, so a
    // query in parentheses must never also produce a VALUES row list.
    EXPECT_EQ(n->SourceQuery != nullptr, c.QuerySource);
    EXPECT_EQ(n->ValueRows != nullptr, !c.QuerySource);
    // The printed statement keeps the target, its alias and the source apart.
    grammartest::Verified({DbVMssql}, U8(c.Sql));
  }
}

// Without FROM after DELETE, NoFromFlag is 1 and FromKeyword stays null; a second FROM fills
// FromList.
TEST(DmlGrammar, DeleteAndUpdateNodes) {
  {
    TRoot r(u"DELETE t WHERE x = 1");
    auto* n = r.As<TLz_DeleteStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->NoFromFlag, 1);
    EXPECT_EQ(n->FromKeyword, nullptr);
  }
  {
    TRoot r(u"DELETE FROM t FROM t JOIN u ON t.a = u.a");
    auto* n = r.As<TLz_DeleteStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->NoFromFlag, 0);
    ASSERT_NE(n->FromList, nullptr);
    // The joined tables t JOIN u count as a single FromList item.
    EXPECT_EQ(n->FromList->GetCount(), 1);
  }
  {
    // Only the column assignment keeps its '=' in its own tokens.
    TRoot r(u"UPDATE t SET @v = a, b = 2");
    auto* n = r.As<TLz_UpdateStmt>();
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->SetList, nullptr);
    ASSERT_EQ(n->SetList->GetCount(), 2);
    EXPECT_EQ(OwnTokens(AsNode(n->SetList->Items[0])), 0);
    EXPECT_EQ(OwnTokens(AsNode(n->SetList->Items[1])), 1);
  }
  {
    // A parenthesized column list set from a subquery is held as a comparison expression whose
    // right side is a subquery expression.
    TRoot r(u"UPDATE t SET ( a, b ) = ( SELECT 1, 2 )");
    auto* n = r.As<TLz_UpdateStmt>();
    ASSERT_NE(n, nullptr);
    auto* e = dynamic_cast<TLzCustomExpression*>(AsNode(n->SetList->Items[0]));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, Expr_Comparison);
    auto* right = dynamic_cast<TLzCustomExpression*>(e->rexpr.Get());
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->oper, Expr_subquery);
  }
}

// One MERGE with two WHEN clauses and two OUTPUT clauses; both OUTPUT clauses land on the single
// OutputClause node, the first filling the INTO fields and the second the plain ones.
TEST(DmlGrammar, MergeAndOutputNodes) {
  TRoot r(u"MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN DELETE "
          u"WHEN NOT MATCHED BY TARGET THEN INSERT VALUES ( s.id ) "
          u"OUTPUT inserted.a INTO @t ( a ) OUTPUT deleted.a");
  auto* n = r.As<TLz_MergeStmt>();
  ASSERT_NE(n, nullptr);
  ASSERT_NE(n->MssqlWhenClauses, nullptr);
  ASSERT_EQ(n->MssqlWhenClauses->GetCount(), 2);
  auto* first = dynamic_cast<_TMssqlMergeMatchClause*>(n->MssqlWhenClauses->Items[0]);
  auto* second = dynamic_cast<_TMssqlMergeMatchClause*>(n->MssqlWhenClauses->Items[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first->MatchedAction, nullptr);
  EXPECT_EQ(first->MatchedAction->Int1, 3);
  ASSERT_NE(second->NotMatchedAction, nullptr);
  // INSERT VALUES with no column list leaves List1 null, while the value row is still reached
  // through ValueItems.
  EXPECT_EQ(second->NotMatchedAction->List1, nullptr);
  EXPECT_NE(second->ValueItems(), nullptr);
  // BY TARGET keeps its keyword token on the clause.
  EXPECT_NE(second->TargetKeyword, nullptr);
  auto* output = dynamic_cast<TMssqlOutputClause*>(n->OutputClause);
  ASSERT_NE(output, nullptr);
  EXPECT_NE(output->IntoOutputToken, nullptr);
  EXPECT_NE(output->IntoColumnList, nullptr);
  EXPECT_NE(output->OutputToken, nullptr);
  EXPECT_NE(output->SelectList, nullptr);
}

}  // namespace dmlgrammartest
