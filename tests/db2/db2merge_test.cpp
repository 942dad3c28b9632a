// DB2 MERGE: the grammar's MERGE node and WHEN clauses, and the MERGE
// statement's analysis of them (field lists, texts).
#include <gtest/gtest.h>

#include <string>

#include "core/tessaro.h"
#include "dialects/db2/db2sqlnodes.h"
#include "grammartestutil.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/mergestatement.h"
#include "nodes/nameparts.h"
#include "statements/lzclauses.h"

namespace db2mergetest {

// Converts the parser's wide strings to UTF-8 so they can be compared with the narrow string
// literals the tests use.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }
// A null item gives "-", so an empty slot shows as "-" in the joined strings the tests build. A
// source token gives its own text; anything else is taken as a node and gives its node text.
std::string Text(TLzVisitedAbs* Item) {
  if (Item == nullptr) return "-";
  if (auto* t = AsSourceToken(Item)) return U8(t->GetAsText());
  return U8(AsNode(Item)->GetAsText());
}

// The first statement of Sql, split and analysed by a DB2 driver.
struct TMerge {
  // Parses Sql with the DB2 dialect. If no statement comes out, the failure is recorded and
  // Statement stays null, so Node and When return null and the callers' ASSERT_NE stops the test.
  explicit TMerge(const std::string& Sql) : Driver(DbVDB2) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    Driver.Parse();
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() == 0) {
      ADD_FAILURE() << "no statement in " << Sql;
      return;
    }
    // The cast gives null when the first statement is not a MERGE statement, and the next check
    // reports that.
    Statement = dynamic_cast<TMergeSqlStatement*>(list->GetStatements(0));
    EXPECT_NE(Statement, nullptr) << Sql;
    if (Statement != nullptr) {
      // A MERGE statement that parsed with errors still counts as a failure, but it is only
      // checked once the cast succeeded.
      EXPECT_EQ(Statement->ErrorCount, 0) << Sql;
    }
  }
  // Returns null instead of dereferencing when construction found no MERGE statement.
  TLz_MergeStmt* Node() const { return Statement != nullptr ? Statement->MergeRoot() : nullptr; }
  TLz_Db2MergeWhenClauseItem* When(int Index) const {
    TLz_MergeStmt* n = Node();
    // A missing statement, a missing DB2 WHEN list or an index past the end all give null rather
    // than failing here.
    if (n == nullptr || n->Db2WhenClauses == nullptr || Index >= n->Db2WhenClauses->GetCount()) return nullptr;
    return dynamic_cast<TLz_Db2MergeWhenClauseItem*>(n->Db2WhenClauses->GetItems(Index));
  }
  TTessaro Driver;
  TMergeSqlStatement* Statement = nullptr;
};

TEST(Db2Merge, TreeOfWhenClausesAndElse) {
  TMerge m("MERGE INTO t USING u ON t.k = u.k WHEN MATCHED THEN UPDATE SET v = u.v "
           "WHEN NOT MATCHED THEN INSERT (k, v) VALUES (u.k, u.v) ELSE IGNORE");
  TLz_MergeStmt* n = m.Node();
  ASSERT_NE(n, nullptr);
  // The whole tree the statement walks: its words, tables, condition, both
  // WHEN clauses with their field lists, and ELSE IGNORE.
  EXPECT_EQ(grammartest::Dump(m.Statement),
            "TMergeSqlStatement(MERGE INTO TLzTable(TLz_Attr{t}) USING TLzTable(TLz_Attr{u}) "
            "ON TLzCustomExpression{t.k = u.k} "
            "TLz_Db2MergeWhenClauseItem(WHEN MATCHED THEN UPDATE SET "
            "TLzFieldList(TLzField(TLzCustomExpression{v = u.v}))) "
            "TLz_Db2MergeWhenClauseItem(WHEN NOT MATCHED THEN INSERT ( "
            "TLzFieldList(TLzField(TLz_Attr{k}) , TLzField(TLz_Attr{v})) ) VALUES ( "
            "TLzFieldList(TLzField(TLz_Attr{u.k}) , TLzField(TLz_Attr{u.v})) )) ELSE IGNORE)");
  // What the dump does not show: node kinds, the fields the parts sit in, the
  // action kinds and the clauses' link back to the statement.
  EXPECT_EQ(n->Nodetype, ntMergeStmt);
  // Checks what the dump leaves out: where each part is stored, and not just its text.
  EXPECT_EQ(Text(n->MergeKeyword), "MERGE");
  ASSERT_NE(m.Statement->UsingTable, nullptr);
  EXPECT_EQ(U8(m.Statement->UsingTable->GetTableName()), "u");
  EXPECT_EQ(Text(n->OnCondition), "t.k = u.k");
  ASSERT_NE(n->Db2WhenClauses, nullptr);
  ASSERT_EQ(n->Db2WhenClauses->GetCount(), 2);
  // DB2 clauses go only into Db2WhenClauses, and the separate MssqlWhenClauses list is left null.
  EXPECT_EQ(n->MssqlWhenClauses, nullptr);
  auto* first = m.When(0);
  auto* second = m.When(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Nodetype, 314);
  ASSERT_NE(first->MatchAction, nullptr);
  ASSERT_NE(second->MatchAction, nullptr);
  // The action kind is an integer code: 1 for UPDATE and 2 for INSERT here, and 3 for DELETE in
  // the rows below.
  EXPECT_EQ(first->MatchAction->Int1, 1);
  EXPECT_EQ(second->MatchAction->Int1, 2);
  // NOT takes the first slot, which pushes MATCHED into the second. Without NOT, MATCHED sits in
  // Item1, as the "MATCHED - -" rows below show.
  EXPECT_EQ(Text(second->MatchCondition->Item1), "NOT");
  EXPECT_EQ(Text(second->MatchCondition->Item2()), "MATCHED");
  // Each WHEN clause keeps a pointer back to its owning statement.
  EXPECT_EQ(first->MergeStmt, m.Statement);
  // ELSE IGNORE is held as a plain holder node whose two slots carry the two keywords.
  auto* other = dynamic_cast<TLz_DummyNode*>(n->ElseNode);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Text(other->Item1), "ELSE");
  EXPECT_EQ(Text(other->Item2()), "IGNORE");
  // Two tables are counted: the target t and the source u.
  EXPECT_EQ(m.Statement->Tables->Count(), 2);
  // The description keeps USING and ON on one line and each field list on one line. The pretty
  // text below puts ON on its own line, aligns later list items under the first one, and ends with
  // CRLF.
  EXPECT_EQ(U8(m.Statement->GetSqlDesc()),
            "MERGE INTO t\r\nUSING u ON t.k = u.k\r\nWHEN MATCHED THEN\r\n  UPDATE SET v = u.v\r\n"
            "WHEN NOT MATCHED THEN\r\n  INSERT ( k,v )\r\n  VALUES ( u.k,u.v )\r\nELSE IGNORE");
  EXPECT_EQ(U8(m.Statement->GetAsPrettyText()),
            "MERGE INTO t\r\nUSING u\r\nON t.k = u.k\r\nWHEN MATCHED THEN\r\n  UPDATE SET v = u.v\r\n"
            "WHEN NOT MATCHED THEN\r\n  INSERT ( k,\r\n           v )\r\n  VALUES ( u.k,\r\n           u.v )\r\n"
            "ELSE IGNORE\r\n");
}

// Each WHEN clause: its whole tree, the slots its condition words sit in, its
// action kind, its field lists and its text.
TEST(Db2Merge, WhenClauseFieldsAndText) {
  const struct {
    const char* When;
    const char* Tree;   // the clause's dump
    const char* Words;  // the match condition's words, by slot
    // The SIGNAL row uses 0 because that clause has no action holder at all.
    int Kind;           // the action kind; 0 for none
    int SetFields, ColumnFields, ValueFields;
    const char* Text;
  } rows[] = {
      {"WHEN MATCHED THEN UPDATE SET a = s.a, b = 0",
       "TLz_Db2MergeWhenClauseItem(WHEN MATCHED THEN UPDATE SET TLzFieldList(TLzField(TLzCustomExpression{a = s.a}) , "
       "TLzField(TLzCustomExpression{b = 0})))",
       "MATCHED - -", 1, 2, 0, 0,
       "WHEN MATCHED THEN\r\n  UPDATE SET a = s.a,b = 0"},
      {"WHEN NOT MATCHED AND s.x > 0 THEN INSERT (a, b) VALUES (s.a, 1)",
       "TLz_Db2MergeWhenClauseItem(WHEN NOT MATCHED AND TLzCustomExpression{s.x > 0} THEN INSERT ( "
       "TLzFieldList(TLzField(TLz_Attr{a}) , TLzField(TLz_Attr{b})) ) VALUES ( "
       "TLzFieldList(TLzField(TLz_Attr{s.a}) , TLzField(TLzCustomExpression{1})) ))",
       "NOT MATCHED AND", 2, 0, 2, 2,
       "WHEN NOT MATCHED AND s.x > 0 THEN\r\n  INSERT ( a,b )\r\n  VALUES ( s.a,1 )"},
      {"WHEN MATCHED AND s.x = 1 THEN DELETE",
       "TLz_Db2MergeWhenClauseItem(WHEN MATCHED AND TLzCustomExpression{s.x = 1} THEN DELETE)", "MATCHED AND -", 3, 0, 0, 0,
       "WHEN MATCHED AND s.x = 1 THEN\r\n  DELETE"},
      {"WHEN MATCHED THEN SIGNAL SQLSTATE '70001'",
       "TLz_Db2MergeWhenClauseItem(WHEN MATCHED THEN _TDb2SignalStatement(SIGNAL SQLSTATE '70001'))", "MATCHED - -", 0, 0, 0, 0,
       "WHEN MATCHED THEN\r\nSIGNAL SQLSTATE '70001'\r\n"},
  };
  for (const auto& r : rows) {
    // Each clause is placed after the same MERGE prefix, so When(0) is always the row's clause.
    TMerge m(std::string("MERGE INTO t USING s ON t.k = s.k ") + r.When);
    auto* w = m.When(0);
    ASSERT_NE(w, nullptr) << r.When;
    EXPECT_EQ(grammartest::Dump(w), r.Tree) << r.When;
    // The three slots are joined with spaces. "NOT MATCHED AND" fills all of them, while "MATCHED
    // AND -" shows the words shifted left when NOT is absent.
    const std::string words = Text(w->MatchCondition->Item1) + " " + Text(w->MatchCondition->Item2()) + " " +
                              Text(w->MatchCondition->Item3());
    EXPECT_EQ(words, r.Words) << r.When;
    EXPECT_EQ(w->MatchAction != nullptr ? w->MatchAction->Int1 : 0, r.Kind) << r.When;
    // A SIGNAL statement is stored exactly when there is no action kind, so the two are mutually
    // exclusive.
    EXPECT_EQ(w->SignalStmt != nullptr, r.Kind == 0) << r.When;
    // All three field lists exist even for DELETE and SIGNAL, and report a count of 0 there.
    EXPECT_EQ(w->UpdateSetFields->Count(), r.SetFields) << r.When;
    EXPECT_EQ(w->InsertColumnFields->Count(), r.ColumnFields) << r.When;
    EXPECT_EQ(w->InsertValueFields->Count(), r.ValueFields) << r.When;
    // A SIGNAL clause prints its statement unindented with a trailing CRLF, unlike the indented
    // actions.
    EXPECT_EQ(U8(w->GetAsText()), r.Text) << r.When;
  }
}

// The action holder of each WHEN clause as the grammar builds it: its kind,
// its keyword items, the column (or SET) items in its first list and the
// VALUES items in its second list; nothing in its node field.
TEST(Db2Merge, ActionHolderFields) {
  // Gives "-" for a missing list. For result-target entries it prints the value expression, and
  // otherwise the entry itself, joined with commas and no spaces.
  auto items = [](TLz_List* List) {
    if (List == nullptr) return std::string("-");
    std::string s;
    for (TLzVisitedAbs* entry : List->Items) {
      auto* target = dynamic_cast<TLz_ResTarget*>(AsNode(entry));
      s += (s.empty() ? "" : ",") + Text(target != nullptr ? target->ValueExpr : entry);
    }
    return s;
  };
  const struct {
    const char* When;
    // The fields are separated by "|" and words are separated by spaces. Any empty slot or list
    // prints as "-".
    const char* Dump;  // Int1 | Item1..Item6 | List1 | List2 | Node1
  } rows[] = {
      {"WHEN MATCHED THEN UPDATE SET a = s.a, b = 0", "1|UPDATE SET - - - -|a = s.a,b = 0|-|-"},
      {"WHEN NOT MATCHED THEN INSERT (a, b) VALUES (s.a, 1)", "2|INSERT ( ) VALUES ( )|a,b|s.a,1|-"},
      {"WHEN NOT MATCHED THEN INSERT (a) VALUES (s.a)", "2|INSERT ( ) VALUES ( )|a|s.a|-"},
      {"WHEN MATCHED THEN DELETE", "3|DELETE - - - - -|-|-|-"},
  };
  for (const auto& r : rows) {
    TMerge m(std::string("MERGE INTO t USING s ON t.k = s.k ") + r.When);
    auto* w = m.When(0);
    ASSERT_NE(w, nullptr) << r.When;
    TLz_DummyNode* a = w->MatchAction;
    ASSERT_NE(a, nullptr) << r.When;
    std::string words;
    // Slots 1 to 6 are read in order. INSERT fills all six with "INSERT ( ) VALUES ( )", while
    // DELETE fills only the first.
    for (int n = 1; n <= 6; ++n) words += (n == 1 ? "" : " ") + Text(a->Item(n));
    // For UPDATE, List1 carries the SET items; for INSERT, it carries the columns and List2
    // carries the VALUES. Node1 stays empty in every row.
    const std::string dump = std::to_string(a->Int1) + "|" + words + "|" + items(a->List1) + "|" + items(a->List2()) +
                             "|" + Text(a->Node1);
    EXPECT_EQ(dump, r.Dump) << r.When;
  }
}

TEST(Db2Merge, TargetsSourcesAndErrors) {
  {
    TMerge m("MERGE INTO t AS x USING (SELECT k FROM u) y ON x.k = y.k WHEN MATCHED THEN DELETE");
    ASSERT_NE(m.Node(), nullptr);
    // The target is a table reference, and its alias is held in a separate alias-clause node.
    auto* target = dynamic_cast<TLz_TableRef*>(m.Node()->TargetTable);
    ASSERT_NE(target, nullptr);
    auto* alias = dynamic_cast<TLz_AliasClause*>(target->AliasClause);
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(U8(alias->GetAliasText()), "x");
    // Without ELSE, no else node is built.
    EXPECT_EQ(m.Node()->ElseNode, nullptr);
    // A subquery source is pretty-printed with its FROM aligned under SELECT.
    EXPECT_EQ(U8(m.Statement->GetAsPrettyText()),
              "MERGE INTO t AS x\r\nUSING (SELECT k\r\n       FROM   u) y\r\nON x.k = y.k\r\nWHEN MATCHED THEN\r\n"
              "  DELETE\r\n");
  }
  {
    TMerge m("MERGE INTO t USING u JOIN v ON u.a = v.a ON t.k = u.k WHEN NOT MATCHED THEN INSERT (k) VALUES (u.k)");
    ASSERT_NE(m.Node(), nullptr);
    // A joined source is stored as a single join expression in UsingTable.
    EXPECT_EQ(m.Node()->UsingTable->Nodetype, ntJoinExpr);
  }
  // No WHEN clause, or an action outside the forms.
  for (const char* sql : {"MERGE INTO t USING u ON t.k = u.k", "MERGE INTO t USING u ON t.k = u.k WHEN MATCHED THEN INSERT",
                          "MERGE INTO t USING u ON t.k = u.k WHEN MATCHED THEN UPDATE v = 1"}) {
    // This parses with the grammar directly, because TMerge would report each expected error as a
    // test failure. The three inputs cover a missing WHEN clause, an INSERT with no column or
    // VALUES lists, and an UPDATE without SET.
    auto run = grammartest::ParseWithGrammar(DbVDB2, sql);
    EXPECT_FALSE(run->Clean()) << sql;
  }
}

}  // namespace db2mergetest
