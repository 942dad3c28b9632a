// Every alternative of the Oracle and PL/SQL rules a client reads, one row
// each: every optional word, a list's second and later items, each kind of a
// kind-valued field. The rows compare what the tree holds (its walk, as a
// dump) and the texts the nodes give, not the printed script: printing copies
// the statement's tokens and so keeps a word the tree dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialects/oracle/oracleddlnodes.h"
#include "dialects/oracle/plsqlnodes.h"
#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "treedump.h"

namespace oraclealternativestest {

using treedump::FirstNodeOf;
using treedump::TreeDump;

// The first statement of Sql split, checked and analysed by an Oracle
// driver; its errors fail the row.
std::unique_ptr<grammartest::TParsed> Checked(const std::string& Sql) {
  auto run = grammartest::Parse(DbVOracle, Sql);
  EXPECT_FALSE(run->Statements.empty());
  EXPECT_TRUE(run->Clean()) << run->ErrorText();
  if (!run->Statements.empty()) EXPECT_EQ(run->Statements[0]->ParseStatement(nullptr, true), 0);
  return run;
}

TLz_Node* RootOf(const grammartest::TParsed& Run) {
  return Run.Statements.empty() ? nullptr : Run.Statements[0]->Root;
}

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The first column definition of a CREATE TABLE; nil without one.
TLzColumnDef* FirstColumn(const grammartest::TParsed& Run) {
  auto* create = dynamic_cast<TLz_CreateTableStmt*>(RootOf(Run));
  if (create == nullptr || create->TableElements == nullptr || create->TableElements->Items.empty()) return nullptr;
  return dynamic_cast<TLzColumnDef*>(AsNode(create->TableElements->Items[0]));
}

// The constraint at Index of the first column; nil without one.
TLzConstraint* ColumnConstraint(const grammartest::TParsed& Run, size_t Index) {
  TLzColumnDef* column = FirstColumn(Run);
  if (column == nullptr || column->RawColumnConstraintList == nullptr ||
      Index >= column->RawColumnConstraintList->Items.size())
    return nullptr;
  return dynamic_cast<TLzConstraint*>(AsNode(column->RawColumnConstraintList->Items[Index]));
}

// ---------------------------------------------------------------- constraint states

// Each alternative of constraint_state_item after an inline UNIQUE: the state
// node's items and the text of the state, which writes the first group each
// item set.
TEST(OracleAlternatives, ConstraintStateItems) {
  const struct {
    const char* State;
    const char* Text;  // the state node's text
    const char* Dump;  // the state node's walk
  } rows[] = {
      {"DEFERRABLE", " DEFERRABLE", "(_TOracleConstraintState (_TOracleConstraintStateItem DEFERRABLE))"},
      {"NOT DEFERRABLE", "NOT DEFERRABLE", "(_TOracleConstraintState (_TOracleConstraintStateItem NOT DEFERRABLE))"},
      {"INITIALLY DEFERRED", "INITIALLY DEFERRED", "(_TOracleConstraintState (_TOracleConstraintStateItem INITIALLY DEFERRED))"},
      {"INITIALLY IMMEDIATE", "INITIALLY IMMEDIATE", "(_TOracleConstraintState (_TOracleConstraintStateItem INITIALLY IMMEDIATE))"},
      {"RELY", "RELY", "(_TOracleConstraintState (_TOracleConstraintStateItem RELY))"},
      {"NORELY", "NORELY", "(_TOracleConstraintState (_TOracleConstraintStateItem NORELY))"},
      {"ENABLE", "ENABLE", "(_TOracleConstraintState (_TOracleConstraintStateItem ENABLE))"},
      {"DISABLE", "DISABLE", "(_TOracleConstraintState (_TOracleConstraintStateItem DISABLE))"},
      {"VALIDATE", "VALIDATE", "(_TOracleConstraintState (_TOracleConstraintStateItem VALIDATE))"},
      {"NOVALIDATE", "NOVALIDATE", "(_TOracleConstraintState (_TOracleConstraintStateItem NOVALIDATE))"},
      {"EXCEPTIONS INTO s.x", "EXCEPTIONS INTO s.x", "(_TOracleConstraintState (_TOracleConstraintStateItem (_TOracleExceptionsClause EXCEPTIONS INTO (TLz_Attr s . x))))"},
      {"USING INDEX TABLESPACE u", "USING INDEX\r\nTABLESPACE u", "(_TOracleConstraintState (_TOracleConstraintStateItem (_TOracleUsingIndexClause USING INDEX (_TOracleIndexProperties (_TOracleIndexAttributes (_TOracleIndexAttribute TABLESPACE u))))))"},
      // The second and third items of the list.
      {"DEFERRABLE INITIALLY IMMEDIATE", " DEFERRABLE\r\nINITIALLY IMMEDIATE", "(_TOracleConstraintState (_TOracleConstraintStateItem DEFERRABLE) (_TOracleConstraintStateItem INITIALLY IMMEDIATE))"},
      {"NOT DEFERRABLE INITIALLY DEFERRED RELY", "NOT DEFERRABLE\r\nINITIALLY DEFERRED\r\nRELY", "(_TOracleConstraintState (_TOracleConstraintStateItem NOT DEFERRABLE) (_TOracleConstraintStateItem INITIALLY DEFERRED) (_TOracleConstraintStateItem RELY))"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (a NUMBER CONSTRAINT c UNIQUE ") + row.State + ")";
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    TLzConstraint* constraint = ColumnConstraint(*run, 0);
    ASSERT_NE(constraint, nullptr);
    auto* state = dynamic_cast<_TOracleConstraintState*>(constraint->ConstraintTrailer);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(U8(state->GetAsText()), row.Text);
    EXPECT_EQ(TreeDump(state), row.Dump);
  }
}

// ---------------------------------------------------------------- inline constraints

// A column's inline constraints, first and later ones, each body of
// inline_constraint_body: each constraint's type and text, and the name and
// state a constraint keeps.
TEST(OracleAlternatives, ColumnInlineConstraints) {
  const struct {
    const char* Column;
    const char* Constraints;  // type:text of each constraint of the column, "|" between
  } rows[] = {
      {"b NUMBER NOT NULL", "1:NOT NULL"},
      {"b NUMBER NOT NULL UNIQUE", "1:NOT NULL|3:UNIQUE"},
      {"b NUMBER NULL PRIMARY KEY", "2:NULL|4:PRIMARY KEY"},
      {"b NUMBER DEFAULT 0 NOT NULL CHECK (b > 0)", "7:DEFAULT 0|1:NOT NULL|6:CHECK ( b > 0 )"},
      {"b NUMBER UNIQUE REFERENCES p (id)", "3:UNIQUE|8:REFERENCES p(id)"},
      {"b NUMBER CONSTRAINT n NOT NULL CONSTRAINT u UNIQUE DISABLE", "1:CONSTRAINT n NOT NULL|3:CONSTRAINT u UNIQUE DISABLE"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (") + row.Column + ")";
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    std::string texts;
    for (size_t i = 0; TLzConstraint* c = ColumnConstraint(*run, i); ++i)
      texts += (texts.empty() ? "" : "|") + std::to_string(c->ConstraintType) + ":" + U8(c->GetAsText());
    EXPECT_EQ(texts, row.Constraints);
  }
}

// Each form of the REFERENCES clause of a table-level FOREIGN KEY: every
// referential action, both clauses in either order, each MATCH kind; the
// constraint's text and the bytes a client reads (match kind, which actions,
// the ON DELETE and ON UPDATE actions). An action not written reads 0, as in
// every grammar here; KeyAction tells which of the two is written.
TEST(OracleAlternatives, ReferencesClauses) {
  const struct {
    const char* References;
    const char* Text;   // the constraint's text
    const char* Bytes;  // KeyMatch KeyAction KeyDeleteReference KeyUpdateReference
  } rows[] = {
      {"REFERENCES p", "FOREIGN KEY ( a ) REFERENCES p", "0 0 0 0"},
      {"REFERENCES p (id, k)", "FOREIGN KEY ( a ) REFERENCES p(id,k)", "0 0 0 0"},
      {"REFERENCES p ON DELETE NO ACTION", "FOREIGN KEY ( a ) REFERENCES p ON DELETE NO ACTION", "0 1 0 0"},
      {"REFERENCES p ON DELETE RESTRICT", "FOREIGN KEY ( a ) REFERENCES p ON DELETE RESTRICT", "0 1 1 0"},
      {"REFERENCES p ON DELETE CASCADE", "FOREIGN KEY ( a ) REFERENCES p ON DELETE CASCADE", "0 1 2 0"},
      {"REFERENCES p ON DELETE SET NULL", "FOREIGN KEY ( a ) REFERENCES p ON DELETE SET NULL", "0 1 3 0"},
      {"REFERENCES p ON DELETE SET DEFAULT", "FOREIGN KEY ( a ) REFERENCES p ON DELETE SET DEFAULT", "0 1 4 0"},
      {"REFERENCES p ON UPDATE CASCADE", "FOREIGN KEY ( a ) REFERENCES p ON UPDATE CASCADE", "0 2 0 2"},
      {"REFERENCES p ON DELETE CASCADE ON UPDATE SET NULL", "FOREIGN KEY ( a ) REFERENCES p ON DELETE CASCADE ON UPDATE SET NULL", "0 3 2 3"},
      {"REFERENCES p (id) ON UPDATE SET NULL ON DELETE CASCADE", "FOREIGN KEY ( a ) REFERENCES p(id) ON UPDATE SET NULL ON DELETE CASCADE", "0 3 2 3"},
      {"REFERENCES p MATCH FULL", "FOREIGN KEY ( a ) REFERENCES p MATCH FULL", "1 0 0 0"},
      {"REFERENCES p MATCH PARTIAL ON DELETE CASCADE", "FOREIGN KEY ( a ) REFERENCES p ON DELETE CASCADE MATCH PARTIAL", "2 1 2 0"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (a NUMBER, FOREIGN KEY (a) ") + row.References + ")";
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    auto* create = dynamic_cast<TLz_CreateTableStmt*>(RootOf(*run));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(create->TableElements, nullptr);
    ASSERT_EQ(create->TableElements->Items.size(), 2u);
    auto* c = dynamic_cast<TLzConstraint*>(AsNode(create->TableElements->Items[1]));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstraintType, 5);
    EXPECT_EQ(U8(c->GetAsText()), row.Text);
    ASSERT_NE(c->RefClause, nullptr);
    const TLzConstraintRefClause& r = *c->RefClause;
    EXPECT_EQ(std::to_string(r.KeyMatch) + " " + std::to_string(r.KeyAction) + " " +
                  std::to_string(r.KeyDeleteReference) + " " + std::to_string(r.KeyUpdateReference),
              row.Bytes);
  }
}

// ---------------------------------------------------------------- joins

// Each join form: the join item's type in the clause model (what a client
// reads) and its text.
TEST(OracleAlternatives, JoinTypes) {
  const struct {
    const char* From;
    int ItemType;      // the join item's JoinType
    const char* Item;  // the join item's text
  } rows[] = {
      {"a CROSS JOIN b", 1, "cross join b"},
      {"a NATURAL JOIN b", 2, "natural join b"},
      {"a JOIN b ON x = y", 3, "join b ON x = y"},
      {"a INNER JOIN b USING (k, l)", 3, "inner join b USING ( k,l )"},
      {"a FULL JOIN b ON x = y", 7, "full join b ON x = y"},
      {"a FULL OUTER JOIN b ON x = y", 4, "full outer join b ON x = y"},
      {"a LEFT JOIN b ON x = y", 9, "left join b ON x = y"},
      {"a LEFT OUTER JOIN b ON x = y", 6, "left outer join b ON x = y"},
      {"a RIGHT JOIN b ON x = y", 8, "right join b ON x = y"},
      {"a RIGHT OUTER JOIN b ON x = y", 5, "right outer join b ON x = y"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("SELECT * FROM ") + row.From;
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    auto* s = dynamic_cast<TSelectSqlStatement*>(run->Statements[0]);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->JoinTables, nullptr);
    ASSERT_EQ(s->JoinTables->Count(), 1);
    const auto& items = s->JoinTables->GetItems(0)->JoinItems.Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->JoinType, row.ItemType);
    EXPECT_EQ(U8(items[0]->GetAsText()), row.Item);
  }
}

// ---------------------------------------------------------------- PL/SQL loops

// Each loop kind, unlabelled and labelled with the name after END LOOP: the
// loop node's kind and walk.
TEST(PlsqlAlternatives, Loops) {
  const struct {
    const char* Loop;
    int Kind;
    const char* Dump;  // the loop node's walk
  } rows[] = {
      {"LOOP NULL; END LOOP;", 1, "(_TLzPlsql_LoopStmt (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;)"},
      {"<<l>> LOOP NULL; END LOOP l;", 1, "(_TLzPlsql_LoopStmt << l >> (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) l ;)"},
      {"WHILE x < 3 LOOP x := x + 1; END LOOP;", 2, "(_TLzPlsql_LoopStmt (TLzCustomExpression (TLzCustomExpression (TLz_Attr x)) < (TLzCustomExpression (TLz_Const 3))) (_TLzPlsql_AssignStmt (TLzPlsql_ExprLeftSide (TLzCustomExpression (TLz_Attr x))) (TLzCustomExpression (TLzCustomExpression (TLz_Attr x)) + (TLzCustomExpression (TLz_Const 1))) ;) ;)"},
      {"<<w>> WHILE x < 3 LOOP NULL; END LOOP w;", 2, "(_TLzPlsql_LoopStmt << w >> (TLzCustomExpression (TLzCustomExpression (TLz_Attr x)) < (TLzCustomExpression (TLz_Const 3))) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) w ;)"},
      {"FOR i IN 1 .. 3 LOOP NULL; END LOOP;", 3, "(_TLzPlsql_LoopStmt i (TLzCustomExpression (TLz_Const 1)) (TLzCustomExpression (TLz_Const 3)) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;)"},
      {"<<f>> FOR i IN 1 .. 3 LOOP NULL; END LOOP f;", 3, "(_TLzPlsql_LoopStmt << f >> i (TLzCustomExpression (TLz_Const 1)) (TLzCustomExpression (TLz_Const 3)) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) f ;)"},
      {"FOR i IN REVERSE 1 .. n LOOP NULL; END LOOP;", 4, "(_TLzPlsql_LoopStmt i (TLzCustomExpression (TLz_Const 1)) (TLzCustomExpression (TLz_Attr n)) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;)"},
      {"FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP;", 5, "(_TLzPlsql_LoopStmt r (TSelectSqlStatement (SELECT (TLzFieldList (TLzField (TLz_Attr a))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t)))) )) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;)"},
      {"FOR r IN c (1, 2) LOOP NULL; END LOOP;", 7, "(_TLzPlsql_LoopStmt r (TLz_Attr c) (TLzCustomExpression (TLz_Const 1)) , (TLzCustomExpression (TLz_Const 2)) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;)"},
      {"FOR r IN c LOOP NULL; END LOOP;", 8, "(_TLzPlsql_LoopStmt r (TLz_Attr c) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) ;)"},
      {"<<g>> FOR r IN c LOOP NULL; END LOOP g;", 8, "(_TLzPlsql_LoopStmt << g >> r (TLz_Attr c) (_TLzPlsql_ProcBasicStmt (TLzCustomExpression (TLz_Const NULL)) ;) g ;)"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("BEGIN ") + row.Loop + " END;";
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    auto* loop = FirstNodeOf<_TLzPlsql_LoopStmt>(RootOf(*run));
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->LoopKind, row.Kind);
    EXPECT_EQ(TreeDump(loop), row.Dump);
  }
}

// ---------------------------------------------------------------- EXECUTE IMMEDIATE

// Each mode of a bind argument, first and later in the USING list, and the
// INTO and RETURNING forms: the modes of the argument holders and the
// statement node's walk.
TEST(PlsqlAlternatives, ExecuteImmediate) {
  const struct {
    const char* Statement;
    const char* Modes;  // int1 of each USING holder
    const char* Dump;   // the statement node's walk
  } rows[] = {
      {"EXECUTE IMMEDIATE s;", "", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s USING x;", "1", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=1 node1=(TLz_Attr x)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s USING IN x;", "2", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=2 i2=IN node1=(TLz_Attr x)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s USING OUT x;", "3", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=3 i2=OUT node1=(TLz_Attr x)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s USING IN OUT x;", "4", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=4 i2=IN i3=OUT node1=(TLz_Attr x)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s USING IN OUT x, y;", "4 1", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=4 i2=IN i3=OUT node1=(TLz_Attr x)) , (TLz_DummyNode int1=1 node1=(TLz_Attr y)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s USING 1, IN x, OUT y, IN OUT z;", "1 2 3 4", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=1 node1=(TLz_Attr 1)) , (TLz_DummyNode int1=2 i2=IN node1=(TLz_Attr x)) , (TLz_DummyNode int1=3 i2=OUT node1=(TLz_Attr y)) , (TLz_DummyNode int1=4 i2=IN i3=OUT node1=(TLz_Attr z)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s INTO a;", "", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) INTO (TLzCustomExpression (TLz_Attr a)) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s INTO a, b USING 'x';", "1", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) INTO (TLzCustomExpression (TLz_Attr a)) , (TLzCustomExpression (TLz_Attr b)) USING (TLz_DummyNode int1=1 node1=(TLz_Attr 'x')) (TLz_DummyNode) ;)"},
      {"EXECUTE IMMEDIATE s USING a RETURN INTO r;", "1", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=1 node1=(TLz_Attr a)) (TLz_DummyNode int1=1 i1=RETURN i2=INTO list1=[r]) ;)"},
      {"EXECUTE IMMEDIATE s USING a RETURNING INTO r1, r2;", "1", "(_TLzPlsql_ExecImmeStmt (TLzCustomExpression (TLz_Attr s)) USING (TLz_DummyNode int1=1 node1=(TLz_Attr a)) (TLz_DummyNode int1=2 i1=RETURNING i2=INTO list1=[r1 r2]) ;)"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("BEGIN ") + row.Statement + " END;";
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    auto* exec = FirstNodeOf<_TLzPlsql_ExecImmeStmt>(RootOf(*run));
    ASSERT_NE(exec, nullptr);
    std::string modes;
    if (exec->UsingList != nullptr)
      for (TLzVisitedAbs* item : exec->UsingList->Items) {
        auto* holder = dynamic_cast<TLz_DummyNode*>(AsNode(item));
        modes += (modes.empty() ? "" : " ") + (holder != nullptr ? std::to_string(holder->Int1) : std::string("?"));
      }
    EXPECT_EQ(modes, row.Modes);
    EXPECT_EQ(TreeDump(exec), row.Dump);
  }
}

}  // namespace oraclealternativestest
