// Every alternative of the DB2 rules a client reads, one row each: every
// optional word, each kind of a kind-valued field. The rows compare the
// statement's texts, its clause model and what the tree holds, not the
// printed script: printing copies the statement's tokens and so keeps a word
// the tree dropped.
#include <gtest/gtest.h>

#include <string>

#include "grammartestutil.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "treedump.h"

namespace db2alternativestest {

using treedump::TreeDump;

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The first statement of Sql through a DB2 driver, analysed; its errors fail
// the row.
struct TAnalysed {
  explicit TAnalysed(const std::string& Sql) : Driver(DbVDB2) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    Driver.Parse();
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() == 0) {
      ADD_FAILURE() << "no statement";
      return;
    }
    Statement = list->GetStatements(0);
    EXPECT_EQ(Statement->ErrorCount, 0) << U8(Driver.ErrorMessages());
  }
  TSelectSqlStatement* Select() const { return dynamic_cast<TSelectSqlStatement*>(Statement); }
  TCustomTessaro Driver;
  TCustomSqlStatement* Statement = nullptr;
};

// ---------------------------------------------------------------- FETCH FIRST

// Both words of FETCH FIRST n ROW(S) ONLY reach the clause's text, the
// statement's text and the clause node.
TEST(Db2Alternatives, FetchFirst) {
  const struct {
    const char* Sql;
    const char* Clause;  // the statement's FETCH FIRST text
    const char* Desc;    // the statement's text
    const char* Dump;    // the clause node's walk
  } rows[] = {
      {"SELECT a FROM t FETCH FIRST 5 ROWS ONLY", "FETCH FIRST 5 ROWS ONLY\r\n", "Select a\r\nFrom t\r\nFETCH FIRST 5 ROWS ONLY\r\n", "(TLz_DummyNode i1=FETCH i2=FIRST i3=5 i4=ROWS i5=ONLY)"},
      {"SELECT a FROM t FETCH FIRST 1 ROW ONLY", "FETCH FIRST 1 ROW ONLY\r\n", "Select a\r\nFrom t\r\nFETCH FIRST 1 ROW ONLY\r\n", "(TLz_DummyNode i1=FETCH i2=FIRST i3=1 i4=ROW i5=ONLY)"},
      {"SELECT a FROM t ORDER BY a FETCH FIRST 2 ROWS ONLY", "FETCH FIRST 2 ROWS ONLY\r\n", "Select a\r\nFrom t\r\nOrder by a\r\nFETCH FIRST 2 ROWS ONLY\r\n", "(TLz_DummyNode i1=FETCH i2=FIRST i3=2 i4=ROWS i5=ONLY)"},
      {"SELECT a FROM t UNION SELECT b FROM u FETCH FIRST 3 ROWS ONLY", "FETCH FIRST 3 ROWS ONLY\r\n", "Select a\r\nFrom t\r\nunion\r\nSelect b\r\nFrom u\r\nFETCH FIRST 3 ROWS ONLY\r\n", "(TLz_DummyNode i1=FETCH i2=FIRST i3=3 i4=ROWS i5=ONLY)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TAnalysed a(row.Sql);
    TSelectSqlStatement* s = a.Select();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetFetchFirstClauseText()), row.Clause);
    EXPECT_EQ(U8(s->GetAsText()), row.Desc);
    EXPECT_EQ(TreeDump(s->FetchFirstClause()), row.Dump);
  }
}

// The other tail clauses of a query, each form: OPTIMIZE FOR n ROW(S), the
// isolation clause with each lock kind, FOR READ ONLY / FETCH ONLY / UPDATE
// OF: the statement's text of each clause and the clause node's walk.
TEST(Db2Alternatives, TailClauses) {
  const struct {
    const char* Tail;
    const char* Optimize;   // the OPTIMIZE FOR text
    const char* Isolation;  // the isolation text
    const char* Dump;       // the clause node's walk (the last clause written)
  } rows[] = {
      {"OPTIMIZE FOR 5 ROWS", "OPTIMIZE FOR 5 ROWS\r\n", "", "(TLz_DummyNode i1=OPTIMIZE i2=FOR i3=5 i4=ROWS)"},
      {"OPTIMIZE FOR 1 ROW", "OPTIMIZE FOR 1 ROW\r\n", "", "(TLz_DummyNode i1=OPTIMIZE i2=FOR i3=1 i4=ROW)"},
      {"WITH UR", "", "WITH UR\r\n", "(TLz_DummyNode i1=WITH i2=UR)"},
      {"WITH RS USE AND KEEP SHARE LOCKS", "", "WITH RS USE AND KEEP SHARE LOCKS\r\n", "(TLz_DummyNode i1=WITH i2=RS i3=USE i4=AND i5=KEEP i6=SHARE i7=LOCKS)"},
      {"WITH RR USE AND KEEP UPDATE LOCKS", "", "WITH RR USE AND KEEP UPDATE LOCKS\r\n", "(TLz_DummyNode i1=WITH i2=RR i3=USE i4=AND i5=KEEP i6=UPDATE i7=LOCKS)"},
      {"WITH RR USE AND KEEP EXCLUSIVE LOCKS", "", "WITH RR USE AND KEEP EXCLUSIVE LOCKS\r\n", "(TLz_DummyNode i1=WITH i2=RR i3=USE i4=AND i5=KEEP i6=EXCLUSIVE i7=LOCKS)"},
      {"OPTIMIZE FOR 2 ROWS WITH CS", "OPTIMIZE FOR 2 ROWS", "WITH CS\r\n", "(TLz_DummyNode i1=WITH i2=CS)"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("SELECT a FROM t ") + row.Tail;
    SCOPED_TRACE(sql);
    TAnalysed a(sql);
    TSelectSqlStatement* s = a.Select();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetOptimizeForClauseText()), row.Optimize);
    EXPECT_EQ(U8(s->GetIsolationClauseText()), row.Isolation);
    TLz_Node* last = s->IsolationClause() != nullptr ? s->IsolationClause() : s->OptimizeForClause();
    EXPECT_EQ(TreeDump(last), row.Dump);
  }
}

// Each FOR clause of a query: UPDATE OF with one and two columns and with
// WAIT n, READ ONLY and FETCH ONLY: the clause model's type, wait and columns
// (what a client reads), the statement's text of the clause and the parse
// node's own tokens.
TEST(Db2Alternatives, ForClauses) {
  const struct {
    const char* Tail;
    const char* Facts;    // the clause model's "ForUpdateType WaitType WaitTime"
    const char* Columns;  // the clause model's UpdateList text, "-" without
    const char* Text;     // the statement's FOR clause text
    const char* Tokens;   // the parse node's own tokens
  } rows[] = {
      {"FOR UPDATE OF c", "0 0 0", "c", "FOR UPDATE OF c\r\n", "FOR UPDATE OF"},
      {"FOR UPDATE OF c, d", "0 0 0", "c,d", "FOR UPDATE OF c,d\r\n", "FOR UPDATE OF"},
      {"FOR UPDATE OF c WAIT 30", "0 2 30", "c", "FOR UPDATE OF c WAIT 30\r\n", "FOR UPDATE OF"},
      {"FOR READ ONLY", "1 0 0", "-", "FOR READ ONLY\r\n", "FOR READ ONLY"},
      {"FOR FETCH ONLY", "1 0 0", "-", "FOR FETCH ONLY\r\n", "FOR FETCH ONLY"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("SELECT a FROM t ") + row.Tail;
    SCOPED_TRACE(sql);
    TAnalysed a(sql);
    TSelectSqlStatement* s = a.Select();
    ASSERT_NE(s, nullptr);
    TLzForUpdate* clause = s->ForUpdateClause();
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(std::to_string(clause->ForUpdateType) + " " + std::to_string(clause->WaitType) + " " +
                  std::to_string(clause->WaitTime),
              row.Facts);
    EXPECT_EQ(clause->UpdateList != nullptr ? U8(clause->UpdateList->GetAsText()) : "-", row.Columns);
    EXPECT_EQ(U8(s->GetForUpdateClauseText()), row.Text);
    EXPECT_EQ(grammartest::OwnTokens(clause->GetParseTreeNode()), row.Tokens);
  }
}

// ---------------------------------------------------------------- joins

// Each join form: the parse node's join kind, the join type of the clause
// model's join item (what a client reads) and the join item's text.
TEST(Db2Alternatives, JoinTypes) {
  const struct {
    const char* From;
    int NodeKind;      // TLz_JoinExpr's join kind
    int ItemType;      // the join item's JoinType
    const char* Item;  // the join item's text
  } rows[] = {
      {"a CROSS JOIN b", 0, 1, "cross join b"},
      {"a NATURAL JOIN b", 1, 2, "natural join b"},
      {"a JOIN b ON x = y", 9, 3, "join b ON x = y"},
      {"a INNER JOIN b ON x = y", 9, 3, "inner join b ON x = y"},
      {"a FULL JOIN b ON x = y", 3, 7, "full join b ON x = y"},
      {"a FULL OUTER JOIN b ON x = y", 6, 4, "full outer join b ON x = y"},
      {"a LEFT JOIN b ON x = y", 4, 9, "left join b ON x = y"},
      {"a LEFT OUTER JOIN b ON x = y", 7, 6, "left outer join b ON x = y"},
      {"a RIGHT JOIN b ON x = y", 5, 8, "right join b ON x = y"},
      {"a RIGHT OUTER JOIN b ON x = y", 8, 5, "right outer join b ON x = y"},
      {"a JOIN b USING (k, l)", 9, 3, "join b USING ( k,l )"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("SELECT * FROM ") + row.From;
    SCOPED_TRACE(sql);
    auto run = grammartest::ParseWithGrammar(DbVDB2, sql);
    TLz_SelectStmt* q = grammartest::trees::Query(*run);
    ASSERT_NE(q, nullptr);
    auto* join = dynamic_cast<TLz_JoinExpr*>(AsNode(q->FromList->Items[0]));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->JoinType, row.NodeKind);

    TAnalysed a(sql);
    TSelectSqlStatement* s = a.Select();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->JoinTables, nullptr);
    ASSERT_EQ(s->JoinTables->Count(), 1);
    const auto& items = s->JoinTables->GetItems(0)->JoinItems.Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->JoinType, row.ItemType);
    EXPECT_EQ(U8(items[0]->GetAsText()), row.Item);
  }
}

// ---------------------------------------------------------------- table references

// Each table reference form: FINAL / NEW / OLD TABLE of each data-changing
// statement, TABLESAMPLE with each method, with and without REPEATABLE, ONLY
// and OUTER, a table function, with and without an alias: the kind-valued
// fields the tree's dump does not show, the statement's text and its dump.
TEST(Db2Alternatives, TableReferences) {
  const struct {
    const char* From;
    const char* Facts;  // "change=<kind>" of a data change, "sample=<method words> <text>" of a sample
    const char* Text;   // the statement's text
    const char* Tree;   // the statement's dump
  } rows[] = {
      {"FINAL TABLE (INSERT INTO t VALUES (1))", "change=1", "Select *\r\nFrom FINAL TABLE( insert into t values (1) )",
       "TSelectSqlStatement(SELECT * FROM FINAL TABLE ( INSERT INTO t VALUES ( 1 ) ))"},
      {"NEW TABLE (INSERT INTO t (a) VALUES (1)) x", "change=1", "Select *\r\nFrom NEW TABLE( insert into t(a) values (1) ) x",
       "TSelectSqlStatement(SELECT * FROM NEW TABLE ( INSERT INTO t ( a ) VALUES ( 1 ) ) x)"},
      {"FINAL TABLE (UPDATE t SET a = 1)", "change=2", "Select *\r\nFrom FINAL TABLE( update t set a = 1 )",
       "TSelectSqlStatement(SELECT * FROM FINAL TABLE ( UPDATE t SET a = 1 ))"},
      {"NEW TABLE (UPDATE t SET a = 1)", "change=2", "Select *\r\nFrom NEW TABLE( update t set a = 1 )",
       "TSelectSqlStatement(SELECT * FROM NEW TABLE ( UPDATE t SET a = 1 ))"},
      {"OLD TABLE (UPDATE t SET a = 1) x", "change=2", "Select *\r\nFrom OLD TABLE( update t set a = 1 ) x",
       "TSelectSqlStatement(SELECT * FROM OLD TABLE ( UPDATE t SET a = 1 ) x)"},
      {"OLD TABLE (DELETE FROM t WHERE a = 1)", "change=3", "Select *\r\nFrom OLD TABLE( Delete from t\r\nWhere a = 1 )",
       "TSelectSqlStatement(SELECT * FROM OLD TABLE ( DELETE FROM t WHERE a = 1 ))"},
      {"t TABLESAMPLE BERNOULLI (10)", "sample=BERNOULLI/- TABLESAMPLE BERNOULLI ( 10 )", "Select *\r\nFrom t TABLESAMPLE BERNOULLI ( 10 )",
       "TSelectSqlStatement(SELECT * FROM t TABLESAMPLE BERNOULLI ( 10 ))"},
      {"t TABLESAMPLE SYSTEM (10)", "sample=-/SYSTEM TABLESAMPLE SYSTEM ( 10 )", "Select *\r\nFrom t TABLESAMPLE SYSTEM ( 10 )",
       "TSelectSqlStatement(SELECT * FROM t TABLESAMPLE SYSTEM ( 10 ))"},
      {"t TABLESAMPLE BERNOULLI (10) REPEATABLE (5)", "sample=BERNOULLI/- TABLESAMPLE BERNOULLI ( 10 ) REPEATABLE ( 5 )", "Select *\r\nFrom t TABLESAMPLE BERNOULLI ( 10 ) REPEATABLE ( 5 )",
       "TSelectSqlStatement(SELECT * FROM t TABLESAMPLE BERNOULLI ( 10 ) REPEATABLE ( 5 ))"},
      {"t x TABLESAMPLE SYSTEM (2.5) REPEATABLE (5)", "sample=-/SYSTEM TABLESAMPLE SYSTEM ( 2.5 ) REPEATABLE ( 5 )", "Select *\r\nFrom t x TABLESAMPLE SYSTEM ( 2.5 ) REPEATABLE ( 5 )",
       "TSelectSqlStatement(SELECT * FROM t x TABLESAMPLE SYSTEM ( 2.5 ) REPEATABLE ( 5 ))"},
      {"ONLY (t)", "", "Select *\r\nFrom ( ONLY(t) )",
       "TSelectSqlStatement(SELECT * FROM ONLY ( t ))"},
      {"ONLY (s.t) x", "", "Select *\r\nFrom ( ONLY(s.t) x )",
       "TSelectSqlStatement(SELECT * FROM ONLY ( s . t ) x)"},
      {"OUTER (t) x", "", "Select *\r\nFrom ( OUTER(t) x )",
       "TSelectSqlStatement(SELECT * FROM OUTER ( t ) x)"},
      {"TABLE (f(1)) x", "", "Select *\r\nFrom ( Table (f(1)) x )",
       "TSelectSqlStatement(SELECT * FROM TABLE ( f ( 1 ) ) x)"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("SELECT * FROM ") + row.From;
    SCOPED_TRACE(sql);
    auto run = grammartest::ParseWithGrammar(DbVDB2, sql);
    TLz_SelectStmt* q = grammartest::trees::Query(*run);
    ASSERT_TRUE(q != nullptr && q->FromList != nullptr && q->FromList->Items.size() == 1);
    auto* ref = dynamic_cast<TLz_TableRef*>(AsNode(q->FromList->Items[0]));
    ASSERT_NE(ref, nullptr);
    std::string facts;
    if (auto* change = dynamic_cast<TLz_DataChangeTableRef*>(ref->TableSource))
      facts = "change=" + std::to_string(change->ChangeKind);
    if (auto* sample = dynamic_cast<TLz_TableSample*>(ref->Rare().SampleClause))
      facts = "sample=" + (sample->SampleMethod1 != nullptr ? U8(sample->SampleMethod1->SourceCode) : "-") + "/" +
              (sample->SampleMethod2 != nullptr ? U8(sample->SampleMethod2->SourceCode) : "-") + " " +
              U8(sample->GetAsText());
    EXPECT_EQ(facts, row.Facts);

    TAnalysed a(sql);
    ASSERT_NE(a.Statement, nullptr);
    EXPECT_EQ(U8(a.Statement->GetAsText()), row.Text);
    EXPECT_EQ(grammartest::Dump(a.Statement), row.Tree);
  }
}

// ---------------------------------------------------------------- data-changing statements

// Each form of INSERT, UPDATE and DELETE: the value forms, a second row, the
// isolation clause, INCLUDE, WHERE CURRENT OF; the statement's text.
TEST(Db2Alternatives, DmlTexts) {
  const struct {
    const char* Sql;
    const char* Text;  // the statement's text
  } rows[] = {
      {"INSERT INTO t (a, b) VALUES (1, 2)", "insert into t(a,b) values (1,2)"},
      {"INSERT INTO t VALUES (1, 2), (3, 4)", "insert into t values (1,2),(3,4)"},
      {"INSERT INTO t VALUES 1, 2", "insert into t values 1,2"},
      {"INSERT INTO t (a) SELECT b FROM u", "insert into t(a) Select b\r\nFrom u"},
      {"INSERT INTO t (a) VALUES (1) WITH UR", "insert into t(a) values (1)\r\nWITH UR"},
      {"INSERT INTO t (a) INCLUDE (c INT) VALUES (1)", "insert into t(a)\r\nINCLUDE(c INT) values (1)"},
      {"UPDATE t SET a = 1", "update t set a = 1"},
      {"UPDATE t SET a = 1, b = 2 WHERE c = 3", "update t set a = 1,\r\nb = 2\r\nwhere c = 3"},
      {"UPDATE t SET (a, b) = (1, 2)", "update t set (a,b) = (1,2)"},
      {"UPDATE t SET a = 1 WHERE CURRENT OF c", "update t set a = 1\r\nwhere current of c"},
      {"UPDATE t SET a = 1 WITH RS", "update t set a = 1\r\nWITH RS"},
      {"DELETE FROM t", "Delete from t"},
      {"DELETE FROM t WHERE a = 1", "Delete from t\r\nWhere a = 1"},
      {"DELETE FROM t WHERE CURRENT OF c", "Delete from t\r\nWhere current of c"},
      {"DELETE FROM t WITH CS", "Delete from t\r\nWITH CS"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TAnalysed a(row.Sql);
    ASSERT_NE(a.Statement, nullptr);
    EXPECT_EQ(U8(a.Statement->GetAsText()), row.Text);
  }
}

}  // namespace db2alternativestest
