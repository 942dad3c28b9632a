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
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"
#include "statements/selectstmt.h"
#include "treedump.h"

namespace oraclealternativestest {

using treedump::FirstNodeOf;
using treedump::TreeDump;

// The first statement of Sql split, checked and analysed by an Oracle
// driver; its errors fail the row.
std::unique_ptr<grammartest::TParsed> Checked(const std::string& Sql) {
  // Parses Sql as Oracle through the grammar test helper; the EXPECTs record failures without
  // stopping, so the run comes back even after a failure and the caller's own ASSERTs decide
  // whether to go on.
  auto run = grammartest::Parse(DbVOracle, Sql);
  EXPECT_FALSE(run->Statements.empty());
  EXPECT_TRUE(run->Clean()) << run->ErrorText();
  // Only a present first statement is analysed; ParseStatement must return 0 for the row to pass.
  if (!run->Statements.empty()) {
    EXPECT_EQ(run->Statements[0]->ParseStatement(nullptr, true), 0);
  }
  return run;
}

TLz_Node* RootOf(const grammartest::TParsed& Run) {
  // nullptr when the run holds no statement, so the callers' dynamic_casts and ASSERT_NEs turn an
  // empty run into a failure.
  return Run.Statements.empty() ? nullptr : Run.Statements[0]->Root;
}

// Turns the tree's wide text into UTF-8 so it compares with the rows' narrow literals and prints
// readably in a failure message.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The first column definition of a CREATE TABLE; nil without one.
TLzColumnDef* FirstColumn(const grammartest::TParsed& Run) {
  // dynamic_cast gives nullptr when the root is another kind of statement, and the checks after it
  // also cover a table with no elements.
  auto* create = dynamic_cast<TLz_CreateTableStmt*>(RootOf(Run));
  if (create == nullptr || create->TableElements == nullptr || create->TableElements->Items.empty()) return nullptr;
  // The first element may be a table-level constraint, in which case the cast fails and nullptr
  // comes back.
  return dynamic_cast<TLzColumnDef*>(AsNode(create->TableElements->Items[0]));
}

// The constraint at Index of the first column; nil without one.
TLzConstraint* ColumnConstraint(const grammartest::TParsed& Run, size_t Index) {
  TLzColumnDef* column = FirstColumn(Run);
  // An Index past the end yields nullptr; ColumnInlineConstraints relies on that to stop its walk.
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
  // One row per constraint_state_item alternative, written after UNIQUE in a fixed column
  // definition.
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
  // Each row builds CREATE TABLE t (a NUMBER CONSTRAINT c UNIQUE <state>), so the named UNIQUE is
  // the column's only constraint and sits at index 0.
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (a NUMBER CONSTRAINT c UNIQUE ") + row.State + ")";
    // Every failure inside the loop is labelled with the SQL, so the failing row can be told
    // apart.
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    TLzConstraint* constraint = ColumnConstraint(*run, 0);
    ASSERT_NE(constraint, nullptr);
    // The state is reached through ConstraintTrailer; a failed cast there means the node holds
    // something else or nothing.
    auto* state = dynamic_cast<_TOracleConstraintState*>(constraint->ConstraintTrailer);
    ASSERT_NE(state, nullptr);
    // The texts are exact: a state whose first item is DEFERRABLE starts with a blank, and each
    // later item follows a CR LF, as in NOT DEFERRABLE, CR LF, INITIALLY DEFERRED.
    EXPECT_EQ(U8(state->GetAsText()), row.Text);
    // The dump holds one _TOracleConstraintStateItem per item in written order, so a dropped or
    // reordered item changes it.
    EXPECT_EQ(TreeDump(state), row.Dump);
  }
}

// ---------------------------------------------------------------- inline constraints

// A column's inline constraints, first and later ones, each body of
// inline_constraint_body: each constraint's type and text, and the name and
// state a constraint keeps.
TEST(OracleAlternatives, ColumnInlineConstraints) {
  // Each row's Column is the only column of a CREATE TABLE, and Constraints lists every inline
  // constraint as ConstraintType and text.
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
    // The loop condition declares c and stops at the first nullptr from ColumnConstraint, so it
    // visits every constraint without reading the list's size; for b NUMBER NOT NULL UNIQUE it
    // builds 1:NOT NULL, then |3:UNIQUE.
    for (size_t i = 0; TLzConstraint* c = ColumnConstraint(*run, i); ++i)
      texts += (texts.empty() ? "" : "|") + std::to_string(c->ConstraintType) + ":" + U8(c->GetAsText());
    // The comparison also fixes order and count: an extra, dropped or swapped constraint changes
    // the string. A CONSTRAINT name and a trailing state such as DISABLE show up in that
    // constraint's own text, as the last row expects.
    EXPECT_EQ(texts, row.Constraints);
  }
}

// Each form of the REFERENCES clause of a table-level FOREIGN KEY: every
// referential action, both clauses in either order, each MATCH kind; the
// constraint's text and the bytes a client reads (match kind, which actions,
// the ON DELETE and ON UPDATE actions). An action not written reads 0, as in
// every grammar here; KeyAction tells which of the two is written.
TEST(OracleAlternatives, ReferencesClauses) {
  // Each row appends its References text after FOREIGN KEY (a) in a table that also has column a.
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
    // Checked fails the row on a parse error yet still returns, so the ASSERTs below stop at an
    // absent node.
    auto run = Checked(sql);
    auto* create = dynamic_cast<TLz_CreateTableStmt*>(RootOf(*run));
    ASSERT_NE(create, nullptr);
    ASSERT_NE(create->TableElements, nullptr);
    // Two elements: the column a at index 0 and the table-level constraint at index 1.
    ASSERT_EQ(create->TableElements->Items.size(), 2u);
    auto* c = dynamic_cast<TLzConstraint*>(AsNode(create->TableElements->Items[1]));
    ASSERT_NE(c, nullptr);
    // A table-level FOREIGN KEY reads ConstraintType 5 in every row.
    EXPECT_EQ(c->ConstraintType, 5);
    // The text is rebuilt from the node: MATCH PARTIAL written before ON DELETE CASCADE comes out
    // after it, and REFERENCES p (id, k) prints as p(id,k).
    EXPECT_EQ(U8(c->GetAsText()), row.Text);
    ASSERT_NE(c->RefClause, nullptr);
    const TLzConstraintRefClause& r = *c->RefClause;
    // The four bytes joined by blanks. From the rows, KeyAction is 1 with only ON DELETE, 2 with
    // only ON UPDATE and 3 with both in either order, so ON DELETE CASCADE ON UPDATE SET NULL and
    // its reverse both read 0 3 2 3. ON DELETE NO ACTION sets KeyAction to 1 while its action
    // reads 0, the same as an unwritten one.
    EXPECT_EQ(std::to_string(r.KeyMatch) + " " + std::to_string(r.KeyAction) + " " +
                  std::to_string(r.KeyDeleteReference) + " " + std::to_string(r.KeyUpdateReference),
              row.Bytes);
  }
}

// ---------------------------------------------------------------- joins

// Each join form: the join item's type in the clause model (what a client
// reads) and its text.
TEST(OracleAlternatives, JoinTypes) {
  // One row per join form after SELECT * FROM; ItemType is the JoinType a client reads.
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
    // The FROM list has one entry, the one for a; GetItems(0) fetches it and the ASSERT below
    // requires exactly one join item under it.
    ASSERT_EQ(s->JoinTables->Count(), 1);
    const auto& items = s->JoinTables->GetItems(0)->JoinItems.Items();
    ASSERT_EQ(items.size(), 1u);
    // Forms differing only by OUTER read different types, FULL JOIN 7 against FULL OUTER JOIN 4,
    // while JOIN and INNER JOIN share 3; no dump is compared here, so this byte and the text are
    // all that tell the forms apart.
    EXPECT_EQ(items[0]->JoinType, row.ItemType);
    // The item's text starts at the join keywords, in lower case, and leaves out the left table a;
    // a USING list prints as ( k,l ).
    EXPECT_EQ(U8(items[0]->GetAsText()), row.Item);
  }
}

// ---------------------------------------------------------------- PL/SQL loops

// Each loop kind, unlabelled and labelled with the name after END LOOP: the
// loop node's kind and walk.
TEST(PlsqlAlternatives, Loops) {
  // One row per loop form inside a PL/SQL block, with its LoopKind and the loop node's walk.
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
    // Wrapping the loop in BEGIN and END; makes it parse as a PL/SQL block.
    const std::string sql = std::string("BEGIN ") + row.Loop + " END;";
    SCOPED_TRACE(sql);
    auto run = Checked(sql);
    // FirstNodeOf searches from the block's root for the loop node, which sits below the block's
    // own nodes.
    auto* loop = FirstNodeOf<_TLzPlsql_LoopStmt>(RootOf(*run));
    ASSERT_NE(loop, nullptr);
    // From the rows: a plain LOOP reads 1, WHILE 2, a numeric FOR 3 or 4 with REVERSE, a FOR over
    // a query 5, over a cursor with arguments 7 and over a bare cursor 8; a label leaves the kind
    // unchanged.
    EXPECT_EQ(loop->LoopKind, row.Kind);
    // A label shows as << l >> at the front of the dump and the name after END LOOP just before
    // the closing semicolon. REVERSE leaves no token in the dump, so LoopKind 4 is the only trace
    // of it.
    EXPECT_EQ(TreeDump(loop), row.Dump);
  }
}

// ---------------------------------------------------------------- EXECUTE IMMEDIATE

// Each mode of a bind argument, first and later in the USING list, and the
// INTO and RETURNING forms: the modes of the argument holders and the
// statement node's walk.
TEST(PlsqlAlternatives, ExecuteImmediate) {
  // One row per EXECUTE IMMEDIATE form, with the Int1 of each USING holder and the statement
  // node's walk.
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
    // The statement is found below the block's root the same way as the loop above.
    auto* exec = FirstNodeOf<_TLzPlsql_ExecImmeStmt>(RootOf(*run));
    ASSERT_NE(exec, nullptr);
    std::string modes;
    // A statement without USING leaves UsingList nullptr and modes empty, as the first and the
    // INTO-only rows expect.
    if (exec->UsingList != nullptr)
      for (TLzVisitedAbs* item : exec->UsingList->Items) {
        // Each USING item should be a TLz_DummyNode holder; any other node writes ? so the
        // comparison fails instead of dereferencing nullptr.
        auto* holder = dynamic_cast<TLz_DummyNode*>(AsNode(item));
        // Int1 per holder, joined by blanks: from the rows a bare argument reads 1, IN 2, OUT 3
        // and IN OUT 4, so USING 1, IN x, OUT y, IN OUT z gives 1 2 3 4.
        modes += (modes.empty() ? "" : " ") + (holder != nullptr ? std::to_string(holder->Int1) : std::string("?"));
      }
    EXPECT_EQ(modes, row.Modes);
    // The dump ends with a second TLz_DummyNode for the returning part, empty when none is
    // written; with RETURN INTO its int1 reads 1, with RETURNING INTO 2, and the targets show in
    // list1.
    EXPECT_EQ(TreeDump(exec), row.Dump);
  }
}

// ---------------------------------------------------------------- statements

// The kind-valued fields of a statement's node that its dump does not show:
// each ALTER TABLE option's kind; CREATE INDEX's kind and each key's order;
// CREATE VIEW's or-replace, force and restriction bytes and the restriction's
// constraint name; MERGE's order of its WHEN parts; the RETURNING clause's
// INTO kind.
std::string NodeFacts(TLz_Node* Root) {
  // Parts are joined by single blanks, with none before the first.
  std::string s;
  auto add = [&](const std::string& Part) { s += (s.empty() ? "" : " ") + Part; };
  // Adds into= and the clause's IntoType; a nullptr clause fails the dynamic_cast and adds
  // nothing, which is why rows without RETURNING read an empty string.
  auto returning = [&](TLz_Node* Clause) {
    if (auto* r = dynamic_cast<TLzReturningClause*>(Clause)) add("into=" + std::to_string(r->IntoType));
  };
  // The first type the root casts to decides the facts; a root of any other type, such as a SELECT
  // or a DROP, yields an empty string.
  if (auto* alter = dynamic_cast<TLz_alterTableStmt*>(Root)) {
    // One OptionKind per TLzAlterTableOption in the options list; items of other types add
    // nothing.
    if (alter->AlterOptions != nullptr)
      for (TLzVisitedAbs* item : alter->AlterOptions->Items)
        if (auto* o = dynamic_cast<TLzAlterTableOption*>(AsNode(item))) add(std::to_string(o->OptionKind));
  } else if (auto* index = dynamic_cast<TLz_CreateIndexSqlStatement*>(Root)) {
    // kind= and IndexKind, then one number per key from its holder's Int1: CREATE UNIQUE INDEX i
    // ON t (a ASC, b DESC, c) gives kind=1 1 2 0, an unwritten order reading 0.
    add("kind=" + std::to_string(index->IndexKind));
    if (index->IndexColumns != nullptr)
      for (TLzVisitedAbs* item : index->IndexColumns->Items)
        if (auto* key = dynamic_cast<TLz_DummyNode*>(AsNode(item))) add(std::to_string(key->Int1));
  } else if (auto* view = dynamic_cast<TLz_CreateViewSqlStatement*>(Root)) {
    // The three view flags in order, comma-separated. From the rows, ViewFlag1 is 1 for OR
    // REPLACE, ViewFlag2 is 1 for FORCE and 2 for NOFORCE, and ViewFlag3 is 1 for WITH READ ONLY
    // and 2 for WITH CHECK OPTION, each 0 when not written.
    add("flags=" + std::to_string(view->ViewFlag1) + "," + std::to_string(view->ViewFlag2) + "," +
        std::to_string(view->ViewFlag3));
    // ViewText holds the restriction's constraint name here and is added only when non-empty,
    // giving flags=1,2,1 name=r for OR REPLACE NOFORCE ... WITH READ ONLY CONSTRAINT r.
    if (!view->ViewText.empty()) add("name=" + U8(view->ViewText));
  } else if (auto* merge = dynamic_cast<TLz_MergeStmt*>(Root)) {
    // From the Merge rows MatchedFirst reads 0 only when the NOT MATCHED part comes before the
    // MATCHED one, and 1 for a lone part of either kind.
    add(std::string("matchedfirst=") + (merge->MatchedFirst ? "1" : "0"));
  } else if (auto* insert = dynamic_cast<TLz_InsertStmt*>(Root)) {
    returning(insert->ReturningClause);
  } else if (auto* update = dynamic_cast<TLz_UpdateStmt*>(Root)) {
    returning(update->ReturningClause);
  } else if (auto* del = dynamic_cast<TLz_DeleteStmt*>(Root)) {
    returning(del->ReturningClause);
  }
  return s;
}

// One row for CheckStatementRows: the SQL, its NodeFacts string, its printed text and its dump.
struct TStatementRow {
  const char* Sql;
  const char* Facts;  // NodeFacts of the statement's node
  const char* Text;   // the statement's text
  const char* Tree;   // the statement's dump
};

// The only statement of each row's Sql through an Oracle driver, analysed;
// an error or a second statement fails the row.
void CheckStatementRows(const TStatementRow* Begin, const TStatementRow* End) {
  // Walks the rows as a half-open range, so callers pass std::begin and std::end of their array.
  for (const TStatementRow* row = Begin; row != End; ++row) {
    SCOPED_TRACE(row->Sql);
    // A fresh driver per row keeps one row's parse state from reaching the next.
    TCustomTessaro driver(DbVOracle);
    driver.SetSqlText(Utf8ToWide(row->Sql));
    driver.Parse();
    // Errors are recorded with their messages but do not stop the row; the statement count below
    // does.
    EXPECT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
    TLzStatementList* list = driver.SqlStatements();
    // ASSERT_TRUE returns from this function on failure, so a row with no list or with other than
    // one statement also skips the rows after it in the same table.
    ASSERT_TRUE(list != nullptr && list->Count() == 1);
    TCustomSqlStatement* s = list->GetStatements(0);
    // The three checks are independent: facts cover kind bytes the dump does not show, the text is
    // the printed statement with its own case, spacing and line breaks, and the dump is the tree
    // walk.
    EXPECT_EQ(NodeFacts(s->Root), row->Facts);
    EXPECT_EQ(U8(s->GetAsText()), row->Text);
    EXPECT_EQ(grammartest::Dump(s), row->Tree);
  }
}

// Each INSERT target (alias, column list, a query) and source (VALUES list,
// a query, a record, a call), each UPDATE and DELETE target and SET item
// form, DELETE without FROM, and each RETURNING form with a second item.
TEST(OracleAlternatives, DataChanges) {
  // INSERT rows cover targets and sources, UPDATE and DELETE rows their targets and SET forms.
  // Only rows with RETURNING have facts, into=1 for INTO and into=2 for BULK COLLECT INTO. In
  // UPDATE t (1, 2) SET a = 1 the list after t shows in neither the text nor the dump.
  const TStatementRow rows[] = {
      {"INSERT INTO t VALUES (1, 2)", "", "insert into t values (1,2)", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1}) , TLzField(TLzCustomExpression{2})) ))"},
      {"INSERT INTO t (a, b) VALUES (1, 2)", "", "insert into t(a,b) values (1,2)", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) ( TLzFieldList(TLzField(TLzCustomExpression{a}) , TLzField(TLzCustomExpression{b})) ) VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1}) , TLzField(TLzCustomExpression{2})) ))"},
      {"INSERT INTO t x (a) VALUES (1)", "", "insert into t x(a) values (1)", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t} TLz_AliasClause(x)) ( TLzFieldList(TLzField(TLzCustomExpression{a})) ) VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"INSERT INTO t x VALUES (1)", "", "insert into t x values (1)", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t} TLz_AliasClause(x)) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"INSERT INTO (SELECT a FROM t) VALUES (1)", "", "insert into (Select a\r\nFrom t) values (1)", "TInsertSqlStatement(INSERT INTO TLzTable(TSelectSqlStatement()) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"INSERT INTO (SELECT a FROM t) x VALUES (1)", "", "insert into (Select a\r\nFrom t) x values (1)", "TInsertSqlStatement(INSERT INTO TLzTable(TSelectSqlStatement() TLz_AliasClause(x)) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"INSERT INTO t SELECT a FROM u", "", "insert into t Select a\r\nFrom u", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) TLzFieldList() TSelectSqlStatement())"},
      {"INSERT INTO t (SELECT 1 FROM dual)", "", "insert into t (Select 1\r\nFrom dual)", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) TLzFieldList() TSelectSqlStatement())"},
      {"INSERT INTO t VALUES rec", "", "insert into t VALUES rec\r\n", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) TLzFieldList() VALUES TLz_Attr{rec})"},
      {"INSERT INTO t VALUES f(x)", "", "insert into t VALUES F(x)\r\n", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) TLzFieldList() VALUES TLz_FuncCall{f(x)})"},
      {"INSERT INTO t VALUES (1) RETURNING a INTO :x", "into=1", "insert into t values (1)\r\nRETURNING a INTO :x", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ) TLzReturningClause(RETURNING TLzCustomExpression{a} INTO TLzCustomExpression{:x}))"},
      {"INSERT INTO t VALUES (1) RETURNING a, b BULK COLLECT INTO :x, :y", "into=2", "insert into t values (1)\r\nRETURNING a,b BULK COLLECT INTO :x,:y", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ) TLzReturningClause(RETURNING TLzCustomExpression{a} , TLzCustomExpression{b} BULK COLLECT INTO TLzCustomExpression{:x} , TLzCustomExpression{:y}))"},
      {"UPDATE t SET a = 1", "", "update t set a = 1", "TUpdateSqlStatement(UPDATE TLzTable(TLz_Attr{t}) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1})))"},
      {"UPDATE t x SET a = 1, b = 2 WHERE c = 3", "", "update t x set a = 1,\r\nb = 2\r\nwhere c = 3", "TUpdateSqlStatement(UPDATE TLzTable(TLz_Attr{t} TLz_AliasClause(x)) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1}) , TLzField(TLzCustomExpression{b = 2})) WHERE TLzCustomExpression{c = 3})"},
      {"UPDATE t x SET a = 1, (b, c) = (SELECT 1, 2 FROM dual)", "", "update t x set a = 1,\r\n(b,c) = (Select 1,\r\n2\r\nFrom dual)", "TUpdateSqlStatement(UPDATE TLzTable(TLz_Attr{t} TLz_AliasClause(x)) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1}) , TLzField(TLzCustomExpression{(b,c) = (Select 1,\r\n2\r\nFrom dual)})))"},
      {"UPDATE t SET (a) = (SELECT 1 FROM dual)", "", "update t set (a) = (Select 1\r\nFrom dual)", "TUpdateSqlStatement(UPDATE TLzTable(TLz_Attr{t}) SET TLzFieldList(TLzField(TLzCustomExpression{(a) = (Select 1\r\nFrom dual)})))"},
      {"UPDATE t (1, 2) SET a = 1", "", "update t set a = 1", "TUpdateSqlStatement(UPDATE TLzTable(TLz_Attr{t}) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1})))"},
      {"UPDATE (SELECT a FROM t) x SET a = 1", "", "update (Select a\r\nFrom t) x set a = 1", "TUpdateSqlStatement(UPDATE TLzTable(TSelectSqlStatement() TLz_AliasClause(x)) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1})))"},
      {"UPDATE t SET a = 1 RETURNING a INTO :x", "into=1", "update t set a = 1\r\nRETURNING a INTO :x", "TUpdateSqlStatement(UPDATE TLzTable(TLz_Attr{t}) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1})) TLzReturningClause(RETURNING TLzCustomExpression{a} INTO TLzCustomExpression{:x}))"},
      {"DELETE FROM t", "", "Delete from t", "TDeleteSqlStatement(DELETE FROM TLzTable(TLz_Attr{t}))"},
      {"DELETE t", "", "Delete t", "TDeleteSqlStatement(DELETE TLzTable(TLz_Attr{t}))"},
      {"DELETE FROM t x WHERE a = 1", "", "Delete from t x\r\nWhere a = 1", "TDeleteSqlStatement(DELETE FROM TLzTable(TLz_Attr{t} TLz_AliasClause(x)) WHERE TLzCustomExpression{a = 1})"},
      {"DELETE FROM TABLE (SELECT x FROM t) WHERE a = 1", "", "Delete from Table (Select x\r\nFrom t)\r\nWhere a = 1", "TDeleteSqlStatement(DELETE FROM TLzTable(TABLE ( TSelectSqlStatement() )) WHERE TLzCustomExpression{a = 1})"},
      {"DELETE FROM TABLE (SELECT x FROM t) y", "", "Delete from Table (Select x\r\nFrom t) y", "TDeleteSqlStatement(DELETE FROM TLzTable(TABLE ( TSelectSqlStatement() ) TLz_AliasClause(y)))"},
      {"DELETE FROM (SELECT a FROM t) WHERE a = 1", "", "Delete from (Select a\r\nFrom t)\r\nWhere a = 1", "TDeleteSqlStatement(DELETE FROM TLzTable(TSelectSqlStatement()) WHERE TLzCustomExpression{a = 1})"},
      {"DELETE FROM t RETURNING a BULK COLLECT INTO :x", "into=2", "Delete from t\r\nRETURNING a BULK COLLECT INTO :x", "TDeleteSqlStatement(DELETE FROM TLzTable(TLz_Attr{t}) TLzReturningClause(RETURNING TLzCustomExpression{a} BULK COLLECT INTO TLzCustomExpression{:x}))"},
      {"DELETE FROM t WHERE a = 1 RETURNING a, b INTO :x, :y", "into=1", "Delete from t\r\nWhere a = 1\r\nRETURNING a,b INTO :x,:y", "TDeleteSqlStatement(DELETE FROM TLzTable(TLz_Attr{t}) WHERE TLzCustomExpression{a = 1} TLzReturningClause(RETURNING TLzCustomExpression{a} , TLzCustomExpression{b} INTO TLzCustomExpression{:x} , TLzCustomExpression{:y}))"},
  };
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// MERGE with both WHEN parts in either order, each alone, a table or a
// query source with and without aliases, a second SET item.
TEST(OracleAlternatives, Merge) {
  // The WHEN parts in both orders and alone, with table and query sources; each ON condition,
  // parenthesised or not, is one expression whose braces keep the parentheses as written.
  const TStatementRow rows[] = {
      {"MERGE INTO t USING s ON (t.id = s.id) WHEN MATCHED THEN UPDATE SET t.v = s.v WHEN NOT MATCHED THEN INSERT (id, v) VALUES (s.id, s.v)", "matchedfirst=1", "MERGE INTO t\r\nUSING s ON (t.id = s.id)\r\nWHEN MATCHED THEN UPDATE SET t.v = s.v\r\nWHEN NOT MATCHED THEN INSERT ( id,v ) VALUES ( s.id,s.v )", "TMergeSqlStatement(MERGE INTO TLzTable(TLz_Attr{t}) USING TLz_Attr{s} ON TLzCustomExpression{(t.id = s.id)} WHEN MATCHED THEN UPDATE SET TLzFieldList(TLzField(TLzCustomExpression{t.v = s.v})) WHEN NOT MATCHED THEN INSERT ( TLzFieldList(TLzField(TLz_Attr{id}) , TLzField(TLz_Attr{v})) ) VALUES ( TLzFieldList(TLzField(TLz_Attr{s.id}) , TLzField(TLz_Attr{s.v})) ))"},
      {"MERGE INTO t x USING s y ON (x.id = y.id) WHEN NOT MATCHED THEN INSERT (id) VALUES (y.id) WHEN MATCHED THEN UPDATE SET x.v = y.v, x.w = 1", "matchedfirst=0", "MERGE INTO t x\r\nUSING s y ON (x.id = y.id)\r\nWHEN NOT MATCHED THEN INSERT ( id ) VALUES ( y.id )\r\nWHEN MATCHED THEN UPDATE SET x.v = y.v,x.w = 1", "TMergeSqlStatement(MERGE INTO TLzTable(TLz_Attr{t} TLz_AliasClause(x)) USING TLz_Attr{s} TLz_AliasClause(y) ON TLzCustomExpression{(x.id = y.id)} WHEN NOT MATCHED THEN INSERT ( TLzFieldList(TLzField(TLz_Attr{id})) ) VALUES ( TLzFieldList(TLzField(TLz_Attr{y.id})) ) WHEN MATCHED THEN UPDATE SET TLzFieldList(TLzField(TLzCustomExpression{x.v = y.v}) , TLzField(TLzCustomExpression{x.w = 1})))"},
      {"MERGE INTO t a USING (SELECT * FROM s) b ON (a.id = b.id) WHEN MATCHED THEN UPDATE SET a.v = b.v", "matchedfirst=1", "MERGE INTO t a\r\nUSING (Select *\r\nFrom s) b ON (a.id = b.id)\r\nWHEN MATCHED THEN UPDATE SET a.v = b.v", "TMergeSqlStatement(MERGE INTO TLzTable(TLz_Attr{t} TLz_AliasClause(a)) USING TSelectSqlStatement() TLz_AliasClause(b) ON TLzCustomExpression{(a.id = b.id)} WHEN MATCHED THEN UPDATE SET TLzFieldList(TLzField(TLzCustomExpression{a.v = b.v})))"},
      {"MERGE INTO t USING (SELECT * FROM s) ON a = b WHEN NOT MATCHED THEN INSERT (id, v) VALUES (1, 2)", "matchedfirst=1", "MERGE INTO t\r\nUSING (Select *\r\nFrom s) ON a = b\r\nWHEN NOT MATCHED THEN INSERT ( id,v ) VALUES ( 1,2 )", "TMergeSqlStatement(MERGE INTO TLzTable(TLz_Attr{t}) USING TSelectSqlStatement() ON TLzCustomExpression{a = b} WHEN NOT MATCHED THEN INSERT ( TLzFieldList(TLzField(TLz_Attr{id}) , TLzField(TLz_Attr{v})) ) VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1}) , TLzField(TLzCustomExpression{2})) ))"},
      {"MERGE INTO t USING s ON a = b WHEN NOT MATCHED THEN INSERT (id) VALUES (1)", "matchedfirst=1", "MERGE INTO t\r\nUSING s ON a = b\r\nWHEN NOT MATCHED THEN INSERT ( id ) VALUES ( 1 )", "TMergeSqlStatement(MERGE INTO TLzTable(TLz_Attr{t}) USING TLz_Attr{s} ON TLzCustomExpression{a = b} WHEN NOT MATCHED THEN INSERT ( TLzFieldList(TLzField(TLz_Attr{id})) ) VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"MERGE INTO t USING (SELECT * FROM s) b ON (a = b) WHEN NOT MATCHED THEN INSERT (id) VALUES (1) WHEN MATCHED THEN UPDATE SET v = 1", "matchedfirst=0", "MERGE INTO t\r\nUSING (Select *\r\nFrom s) b ON (a = b)\r\nWHEN NOT MATCHED THEN INSERT ( id ) VALUES ( 1 )\r\nWHEN MATCHED THEN UPDATE SET v = 1", "TMergeSqlStatement(MERGE INTO TLzTable(TLz_Attr{t}) USING TSelectSqlStatement() TLz_AliasClause(b) ON TLzCustomExpression{(a = b)} WHEN NOT MATCHED THEN INSERT ( TLzFieldList(TLzField(TLz_Attr{id})) ) VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ) WHEN MATCHED THEN UPDATE SET TLzFieldList(TLzField(TLzCustomExpression{v = 1})))"},
  };
  // The text puts each WHEN part on its own line after a CR LF, and INSERT lists print as ( id,v )
  // with bare commas inside.
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// Each DROP form with its optional words, CREATE INDEX with each kind and
// key order and index properties, CREATE VIEW with OR REPLACE, FORCE /
// NOFORCE, the alias clause (inline and out-of-line constraints) and each
// restriction with and without its constraint name.
TEST(OracleAlternatives, DropIndexView) {
  // DROP rows have empty facts, since NodeFacts has no branch for them; CREATE INDEX rows carry
  // kind= and the key orders, and CREATE VIEW rows carry the flags and, for a named restriction,
  // name=.
  const TStatementRow rows[] = {
      {"DROP TABLE t", "", "DROP TABLE  t ", "TDropTableSqlStatement(DROP TABLE TLzTable(TLz_Attr{t}))"},
      {"DROP TABLE s.t CASCADE CONSTRAINTS", "", "DROP TABLE  s.t CASCADE CONSTRAINTS\r\n", "TDropTableSqlStatement(DROP TABLE TLzTable(TLz_Attr{s.t}) CASCADE CONSTRAINTS)"},
      {"DROP TABLE t CASCADE CONSTRAINTS PURGE", "", "DROP TABLE  t CASCADE CONSTRAINTS PURGE\r\n", "TDropTableSqlStatement(DROP TABLE TLzTable(TLz_Attr{t}) CASCADE CONSTRAINTS PURGE)"},
      {"DROP TABLE t PURGE", "", "DROP TABLE  t PURGE\r\n", "TDropTableSqlStatement(DROP TABLE TLzTable(TLz_Attr{t}) PURGE)"},
      {"DROP INDEX i", "", "drop index i", "TDropIndexSqlStatement(DROP INDEX TLz_Attr{i})"},
      {"DROP INDEX s.i FORCE", "", "drop index s.i force", "TDropIndexSqlStatement(DROP INDEX TLz_Attr{s.i} FORCE)"},
      {"DROP VIEW v", "", "drop view v", "TDropViewSqlStatement(DROP VIEW TLz_Attr{v})"},
      {"DROP VIEW v CASCADE CONSTRAINTS", "", "drop view v cascade constraints", "TDropViewSqlStatement(DROP VIEW TLz_Attr{v} CASCADE CONSTRAINTS)"},
      {"CREATE INDEX i ON t (a)", "kind=0 0", "create index i on t(\r\na)", "TCreateIndexSqlStatement(CREATE INDEX TLz_Attr{i} ON TLz_Attr{t} ( TLzCustomExpression{a} ))"},
      {"CREATE UNIQUE INDEX i ON t (a ASC, b DESC, c)", "kind=1 1 2 0", "create UNIQUE index i on t(\r\na ASC,\r\nb DESC,\r\nc)", "TCreateIndexSqlStatement(CREATE UNIQUE INDEX TLz_Attr{i} ON TLz_Attr{t} ( TLzCustomExpression{a} ASC , TLzCustomExpression{b} DESC , TLzCustomExpression{c} ))"},
      {"CREATE BITMAP INDEX s.i ON s.t (a DESC, b)", "kind=2 2 0", "create BITMAP index s.i on s.t(\r\na DESC,\r\nb)", "TCreateIndexSqlStatement(CREATE BITMAP INDEX TLz_Attr{s.i} ON TLz_Attr{s.t} ( TLzCustomExpression{a} DESC , TLzCustomExpression{b} ))"},
      {"CREATE INDEX i ON t (a) TABLESPACE x", "kind=0 0", "create index i on t(\r\na)\r\nTABLESPACE x\r\n", "TCreateIndexSqlStatement(CREATE INDEX TLz_Attr{i} ON TLz_Attr{t} ( TLzCustomExpression{a} ) _TOracleIndexProperties(_TOracleIndexAttributes(_TOracleIndexAttribute(TABLESPACE x))))"},
      {"CREATE VIEW v AS SELECT a FROM t", "flags=0,0,0", "create VIEW v as\r\nSelect a\r\nFrom t", "TCreateViewSqlStatement(CREATE VIEW TLz_Attr{v} AS TSelectSqlStatement())"},
      {"CREATE OR REPLACE VIEW v (x, y) AS SELECT a, b FROM t", "flags=1,0,0", "create or replace VIEW v\r\n(x,\r\n y) as\r\nSelect a,\r\nb\r\nFrom t", "TCreateViewSqlStatement(CREATE OR REPLACE VIEW TLz_Attr{v} _TOracleViewAliasClause(( _TOracleViewAliasItem(x) , _TOracleViewAliasItem(y) )) AS TSelectSqlStatement())"},
      {"CREATE OR REPLACE FORCE VIEW v AS SELECT a FROM t WITH READ ONLY", "flags=1,1,1", "create or replace force VIEW v as\r\nSelect a\r\nFrom t\r\n with read only", "TCreateViewSqlStatement(CREATE OR REPLACE FORCE VIEW TLz_Attr{v} AS TSelectSqlStatement() WITH READ ONLY)"},
      {"CREATE VIEW v AS SELECT a FROM t WITH CHECK OPTION", "flags=0,0,2", "create VIEW v as\r\nSelect a\r\nFrom t\r\n with check option", "TCreateViewSqlStatement(CREATE VIEW TLz_Attr{v} AS TSelectSqlStatement() WITH CHECK OPTION)"},
      {"CREATE NOFORCE VIEW v AS SELECT a FROM t WITH CHECK OPTION CONSTRAINT c", "flags=0,2,2 name=c", "create noforce VIEW v as\r\nSelect a\r\nFrom t\r\n with check option constraint c", "TCreateViewSqlStatement(CREATE NOFORCE VIEW TLz_Attr{v} AS TSelectSqlStatement() WITH CHECK OPTION CONSTRAINT c)"},
      {"CREATE OR REPLACE NOFORCE VIEW v AS SELECT a FROM t WITH READ ONLY CONSTRAINT r", "flags=1,2,1 name=r", "create or replace noforce VIEW v as\r\nSelect a\r\nFrom t\r\n with read only constraint r", "TCreateViewSqlStatement(CREATE OR REPLACE NOFORCE VIEW TLz_Attr{v} AS TSelectSqlStatement() WITH READ ONLY CONSTRAINT r)"},
      {"CREATE VIEW v (x NOT NULL, y, CONSTRAINT pk PRIMARY KEY (x)) AS SELECT a, b FROM t", "flags=0,0,0", "create VIEW v\r\n(x NOT NULL,\r\n y,\r\n CONSTRAINT pk PRIMARY KEY ( x )) as\r\nSelect a,\r\nb\r\nFrom t", "TCreateViewSqlStatement(CREATE VIEW TLz_Attr{v} _TOracleViewAliasClause(( _TOracleViewAliasItem(x TLzConstraint(NOT NULL)) , _TOracleViewAliasItem(y) , _TOracleViewAliasItem(TLzConstraint(CONSTRAINT pk PRIMARY KEY ( TLz_AttrList(TLz_Attr{x}) ))) )) AS TSelectSqlStatement())"},
  };
  // The view alias clause shows in the dump as _TOracleViewAliasItem entries; an out-of-line
  // constraint is an item holding only a TLzConstraint, with no column name.
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// Each ALTER TABLE property, column clause and constraint clause with its
// optional words (CASCADE CONSTRAINTS, INVALIDATE, CHECKPOINT, KEEP / DROP
// INDEX), a second clause, and the enable / disable clause.
TEST(OracleAlternatives, AlterTable) {
  // Facts are the OptionKind of each option in order, so ADD c NUMBER MODIFY d NULL reads 0 1.
  // CACHE, NOCACHE, MONITORING, NOMONITORING, RENAME TO, PARALLEL and NOPARALLEL all read 31, so
  // only the text and the dump tell them apart.
  const TStatementRow rows[] = {
      {"ALTER TABLE t ADD c NUMBER", "0", "alter table t ADD c NUMBER", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzField(c TLz_TypeName(NUMBER))))"},
      {"ALTER TABLE t ADD (c NUMBER, d VARCHAR2(10) NOT NULL)", "0", "alter table t ADD( c NUMBER,d VARCHAR2(10) NOT NULL)", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD ( TLzField(c TLz_TypeName(NUMBER)) , TLzField(d TLz_TypeName(VARCHAR2 ( 10 )) TLzConstraint(NOT NULL)) )))"},
      {"ALTER TABLE t MODIFY c NUMBER(5)", "1", "alter table t MODIFY c NUMBER(5)", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(MODIFY TLzField(c TLz_TypeName(NUMBER ( 5 )))))"},
      {"ALTER TABLE t MODIFY (c NUMBER(5), d NULL)", "1", "alter table t MODIFY( c NUMBER(5),d NULL)", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(MODIFY ( TLzField(c TLz_TypeName(NUMBER ( 5 ))) , TLzField(d TLzConstraint(NULL)) )))"},
      {"ALTER TABLE t DROP COLUMN c", "3", "alter table t DROP COLUMN c", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP COLUMN c))"},
      {"ALTER TABLE t DROP COLUMN c CASCADE CONSTRAINTS CHECKPOINT 10", "3", "alter table t DROP COLUMN c CASCADE CONSTRAINTS CHECKPOINT 10", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP COLUMN c CASCADE CONSTRAINTS CHECKPOINT 10))"},
      {"ALTER TABLE t DROP (c, d) INVALIDATE", "3", "alter table t DROP ( c , d ) INVALIDATE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP ( TLz_Attr{c} , TLz_Attr{d} ) INVALIDATE))"},
      {"ALTER TABLE t DROP UNUSED COLUMNS", "5", "alter table t DROP UNUSED COLUMNS", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP UNUSED COLUMNS))"},
      {"ALTER TABLE t DROP COLUMNS CONTINUE CHECKPOINT 5", "6", "alter table t DROP COLUMNS CONTINUE CHECKPOINT 5", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP COLUMNS CONTINUE CHECKPOINT 5))"},
      {"ALTER TABLE t SET UNUSED COLUMN c", "4", "alter table t SET UNUSED COLUMN c", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(SET UNUSED COLUMN c))"},
      {"ALTER TABLE t SET UNUSED (c, d) CASCADE CONSTRAINTS INVALIDATE", "4", "alter table t SET UNUSED ( c , d ) CASCADE CONSTRAINTS INVALIDATE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(SET UNUSED ( TLz_Attr{c} , TLz_Attr{d} ) CASCADE CONSTRAINTS INVALIDATE))"},
      {"ALTER TABLE t RENAME COLUMN a TO b", "7", "alter table t RENAME COLUMN a TO b", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(RENAME COLUMN a TO b))"},
      {"ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a)", "10", "alter table t ADD CONSTRAINT pk PRIMARY KEY ( a )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzConstraint(CONSTRAINT pk PRIMARY KEY ( TLz_AttrList(TLz_Attr{a}) ))))"},
      {"ALTER TABLE t ADD PRIMARY KEY (a, b)", "10", "alter table t ADD PRIMARY KEY ( a,b )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzConstraint(PRIMARY KEY ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) ))))"},
      {"ALTER TABLE t MODIFY CONSTRAINT c", "15", "alter table t MODIFY CONSTRAINT c ", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(MODIFY CONSTRAINT c))"},
      {"ALTER TABLE t MODIFY CONSTRAINT c DISABLE NOVALIDATE", "15", "alter table t MODIFY CONSTRAINT c DISABLE\r\nNOVALIDATE\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(MODIFY CONSTRAINT c _TOracleConstraintState(_TOracleConstraintStateItem(DISABLE) _TOracleConstraintStateItem(NOVALIDATE))))"},
      {"ALTER TABLE t RENAME CONSTRAINT a TO b", "16", "alter table t RENAME CONSTRAINT a TO b", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(RENAME CONSTRAINT a TO b))"},
      {"ALTER TABLE t DROP PRIMARY KEY", "18", "alter table t DROP PRIMARY KEY", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP PRIMARY KEY))"},
      {"ALTER TABLE t DROP PRIMARY KEY CASCADE", "18", "alter table t DROP PRIMARY KEY CASCADE\r\n ", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP PRIMARY KEY _TOracleCascade_keepdropIndex(CASCADE)))"},
      {"ALTER TABLE t DROP PRIMARY KEY CASCADE KEEP INDEX", "18", "alter table t DROP PRIMARY KEY CASCADE KEEP INDEX\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP PRIMARY KEY _TOracleCascade_keepdropIndex(CASCADE KEEP INDEX)))"},
      {"ALTER TABLE t DROP UNIQUE (a, b) CASCADE DROP INDEX", "20", "alter table t DROP UNIQUE (a,b) CASCADE DROP INDEX\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP UNIQUE ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) ) _TOracleCascade_keepdropIndex(CASCADE DROP INDEX)))"},
      {"ALTER TABLE t DROP UNIQUE (a) KEEP INDEX", "20", "alter table t DROP UNIQUE (a) KEEP INDEX\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP UNIQUE ( TLz_AttrList(TLz_Attr{a}) ) _TOracleCascade_keepdropIndex(KEEP INDEX)))"},
      {"ALTER TABLE t DROP UNIQUE (a) DROP INDEX", "20", "alter table t DROP UNIQUE (a) DROP INDEX\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP UNIQUE ( TLz_AttrList(TLz_Attr{a}) ) _TOracleCascade_keepdropIndex(DROP INDEX)))"},
      {"ALTER TABLE t DROP CONSTRAINT c", "17", "alter table t DROP CONSTRAINT c", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP CONSTRAINT c))"},
      {"ALTER TABLE t DROP CONSTRAINT c CASCADE", "17", "alter table t DROP CONSTRAINT c CASCADE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP CONSTRAINT c CASCADE))"},
      {"ALTER TABLE t CACHE", "31", "alter table t CACHE", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(CACHE))"},
      {"ALTER TABLE t NOCACHE MONITORING", "31 31", "alter table t NOCACHE\r\n MONITORING", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(NOCACHE) TLzAlterTableOption(MONITORING))"},
      {"ALTER TABLE t NOMONITORING", "31", "alter table t NOMONITORING", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(NOMONITORING))"},
      {"ALTER TABLE t RENAME TO u", "31", "alter table t RENAME TO u", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(RENAME TO u))"},
      {"ALTER TABLE t PARALLEL", "31", "alter table t PARALLEL", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(PARALLEL))"},
      {"ALTER TABLE t PARALLEL 4", "31", "alter table t PARALLEL 4", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(PARALLEL 4))"},
      {"ALTER TABLE t NOPARALLEL", "31", "alter table t NOPARALLEL", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(NOPARALLEL))"},
      {"ALTER TABLE t PCTFREE 10", "29", "alter table t PCTFREE 10\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(_TOraclePhysical_attributes_clause_item(PCTFREE 10)))"},
      {"ALTER TABLE t LOGGING", "30", "alter table t LOGGING", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(LOGGING))"},
      {"ALTER TABLE t NOLOGGING", "30", "alter table t NOLOGGING", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(NOLOGGING))"},
      {"ALTER TABLE t ENABLE CONSTRAINT c", "", "alter table t ENABLE CONSTRAINT c\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} _TOracleEnable_disable_clause(_TOracleEnable_disable_clause_item(ENABLE CONSTRAINT c)))"},
      {"ALTER TABLE t DISABLE PRIMARY KEY", "", "alter table t DISABLE PRIMARY KEY\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} _TOracleEnable_disable_clause(_TOracleEnable_disable_clause_item(DISABLE PRIMARY KEY)))"},
      {"ALTER TABLE t ADD c NUMBER ENABLE ALL TRIGGERS", "0", "alter table t ADD c NUMBER ENABLE ALL TRIGGERS\r\n", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzField(c TLz_TypeName(NUMBER))) _TOracleEnable_disable_clause(_TOracleEnable_disable_clause_item(ENABLE ALL TRIGGERS)))"},
      {"ALTER TABLE t ADD CONSTRAINT u UNIQUE (a)", "10", "alter table t ADD CONSTRAINT u UNIQUE (a )", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzConstraint(CONSTRAINT u UNIQUE ( TLz_AttrList(TLz_Attr{a}) ))))"},
      {"ALTER TABLE t ADD (CONSTRAINT u UNIQUE (a), CONSTRAINT c CHECK (a > 0))", "10", "alter table t ADD\r\n(CONSTRAINT u UNIQUE (a ),CONSTRAINT c CHECK ( a > 0 ))", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD ( TLzConstraint(CONSTRAINT u UNIQUE ( TLz_AttrList(TLz_Attr{a}) )) , TLzConstraint(CONSTRAINT c CHECK ( TLzCustomExpression{a > 0} )) )))"},
      {"ALTER TABLE t ADD FOREIGN KEY (a) REFERENCES p (k)", "10", "alter table t ADD FOREIGN KEY ( a ) REFERENCES p(k)", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{p} ( TLzConstraintColumnList(TLzConstraintColumn(TLz_Attr{k})) )))))"},
      {"ALTER TABLE t ADD c NUMBER MODIFY d NULL", "0 1", "alter table t ADD c NUMBER\r\n MODIFY d NULL", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD TLzField(c TLz_TypeName(NUMBER))) TLzAlterTableOption(MODIFY TLzField(d TLzConstraint(NULL))))"},
      {"ALTER TABLE t CACHE NOCACHE PARALLEL 2", "31 31 31", "alter table t CACHE\r\n NOCACHE\r\n PARALLEL 2", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(CACHE) TLzAlterTableOption(NOCACHE) TLzAlterTableOption(PARALLEL 2))"},
      {"ALTER TABLE t DROP COLUMN c INVALIDATE CASCADE CONSTRAINTS", "3", "alter table t DROP COLUMN c INVALIDATE CASCADE CONSTRAINTS", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP COLUMN c INVALIDATE CASCADE CONSTRAINTS))"},
      {"ALTER TABLE t DROP (c) CASCADE CONSTRAINTS", "3", "alter table t DROP ( c ) CASCADE CONSTRAINTS", "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP ( TLz_Attr{c} ) CASCADE CONSTRAINTS))"},
  };
  // An enable or disable clause is a node beside the options, not an option: ENABLE CONSTRAINT c
  // alone reads an empty facts string, and ADD c NUMBER ENABLE ALL TRIGGERS reads only 0.
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// Each table reference clause: flashback, PX_GRANULE, partition and sample
// forms, TABLE / ONLY collections (both written "Table (...)" in the text), a
// parenthesised join with and without an alias, each alias form, and a third
// table joined to the first two.
TEST(OracleAlternatives, TableReferences) {
  // Every row is a SELECT, so facts are empty and the dump spells out the FROM tokens. The text
  // rewrites some forms, such as ONLY as Table and PX_GRANULE's arguments with a blank after each
  // comma.
  const TStatementRow rows[] = {
      {"SELECT * FROM t AS OF SCN 5", "", "Select *\r\nFrom t AS OF SCN 5", "TSelectSqlStatement(SELECT * FROM t AS OF SCN 5)"},
      {"SELECT * FROM t AS OF TIMESTAMP SYSDATE", "", "Select *\r\nFrom t AS OF TIMESTAMP SYSDATE", "TSelectSqlStatement(SELECT * FROM t AS OF TIMESTAMP SYSDATE)"},
      {"SELECT * FROM t VERSIONS BETWEEN SCN 1 AND 2", "", "Select *\r\nFrom t VERSIONS BETWEEN SCN 1 AND 2", "TSelectSqlStatement(SELECT * FROM t VERSIONS BETWEEN SCN 1 AND 2)"},
      {"SELECT * FROM t VERSIONS BETWEEN TIMESTAMP a AND b", "", "Select *\r\nFrom t VERSIONS BETWEEN TIMESTAMP a AND b", "TSelectSqlStatement(SELECT * FROM t VERSIONS BETWEEN TIMESTAMP a AND b)"},
      {"SELECT * FROM t PX_GRANULE (1, a, b) PARTITION (p) x", "", "Select *\r\nFrom t PX_GRANULE(1, a, b) PARTITION ( p ) x", "TSelectSqlStatement(SELECT * FROM t PX_GRANULE ( 1 , a , b ) PARTITION ( p ) x)"},
      {"SELECT * FROM t PX_GRANULE (1, a, b)", "", "Select *\r\nFrom t PX_GRANULE(1, a, b)", "TSelectSqlStatement(SELECT * FROM t PX_GRANULE ( 1 , a , b ))"},
      {"SELECT * FROM t PARTITION (p)", "", "Select *\r\nFrom t PARTITION ( p )", "TSelectSqlStatement(SELECT * FROM t PARTITION ( p ))"},
      {"SELECT * FROM t PARTITION BY (p) x", "", "Select *\r\nFrom t PARTITION BY ( p ) x", "TSelectSqlStatement(SELECT * FROM t PARTITION BY ( p ) x)"},
      {"SELECT * FROM t SUBPARTITION (p)", "", "Select *\r\nFrom t SUBPARTITION ( p )", "TSelectSqlStatement(SELECT * FROM t SUBPARTITION ( p ))"},
      {"SELECT * FROM t SUBPARTITION BY (x) SAMPLE BLOCK (5) SEED (3)", "", "Select *\r\nFrom t SUBPARTITION BY ( x ) SAMPLE BLOCK ( 5 ) SEED ( 3 )", "TSelectSqlStatement(SELECT * FROM t SUBPARTITION BY ( x ) SAMPLE BLOCK ( 5 ) SEED ( 3 ))"},
      {"SELECT * FROM t SAMPLE (10)", "", "Select *\r\nFrom t SAMPLE ( 10 )", "TSelectSqlStatement(SELECT * FROM t SAMPLE ( 10 ))"},
      {"SELECT * FROM t SAMPLE (10) SEED (1) x", "", "Select *\r\nFrom t SAMPLE ( 10 ) SEED ( 1 ) x", "TSelectSqlStatement(SELECT * FROM t SAMPLE ( 10 ) SEED ( 1 ) x)"},
      {"SELECT * FROM TABLE (f(x)) y", "", "Select *\r\nFrom Table (f(x)) y", "TSelectSqlStatement(SELECT * FROM TABLE ( f ( x ) ) y)"},
      {"SELECT * FROM ONLY (SELECT a FROM t)", "", "Select *\r\nFrom Table (Select a\r\nFrom t)", "TSelectSqlStatement(SELECT * FROM ONLY ( SELECT a FROM t ))"},
      {"SELECT * FROM TABLE (SELECT a FROM t) z", "", "Select *\r\nFrom Table (Select a\r\nFrom t) z", "TSelectSqlStatement(SELECT * FROM TABLE ( SELECT a FROM t ) z)"},
      {"SELECT * FROM (t1 JOIN t2 ON a = b) x", "", "Select *\r\nFrom (t1 join t2 ON a = b) x\r\n", "TSelectSqlStatement(SELECT * FROM ( t1 JOIN t2 ON a = b ) x)"},
      {"SELECT * FROM (t1 JOIN t2 ON a = b)", "", "Select *\r\nFrom (t1 join t2 ON a = b)", "TSelectSqlStatement(SELECT * FROM ( t1 JOIN t2 ON a = b ))"},
      {"SELECT * FROM t AS x.y", "", "Select *\r\nFrom t AS x.y", "TSelectSqlStatement(SELECT * FROM t AS x . y)"},
      {"SELECT * FROM t 'al'", "", "Select *\r\nFrom t 'al'", "TSelectSqlStatement(SELECT * FROM t 'al')"},
      {"SELECT * FROM t AS 'al'", "", "Select *\r\nFrom t AS 'al'", "TSelectSqlStatement(SELECT * FROM t AS 'al')"},
      {"SELECT * FROM t AS UNION", "", "Select *\r\nFrom t AS UNION", "TSelectSqlStatement(SELECT * FROM t AS UNION)"},
      {"SELECT * FROM a JOIN b ON x = y JOIN c USING (k)", "", "Select *\r\nFrom a join b ON x = y join c USING ( k )", "TSelectSqlStatement(SELECT * FROM a JOIN b ON x = y JOIN c USING ( k ))"},
  };
  // The dump keeps each token of a table reference apart, so x.y after AS reads x . y, and an
  // alias may be a quoted string or the word UNION.
  CheckStatementRows(std::begin(rows), std::end(rows));
}

// Each data type with each of its precision, length, semantics, character
// set, VARYING, NATIONAL, time zone and interval forms, and a second column:
// each column's type code, the statement's text between "create table t("
// and ")" and its dump between "( " and " )".
TEST(OracleAlternatives, DataTypes) {
  // Each row's Columns form the whole column list of CREATE TABLE t; a loop of its own rather than
  // CheckStatementRows reads each column's type code and wraps the expected text and dump in fixed
  // surroundings.
  const struct {
    const char* Columns;
    const char* Codes;  // each column's type code, "|" between two
    const char* Text;
    const char* Tree;
  } rows[] = {
      {"a my_type", "ft=2", "a my_type", "TLzField(a TLz_TypeName(my_type))"},
      {"a NUMBER", "ft=11", "a NUMBER", "TLzField(a TLz_TypeName(NUMBER))"},
      {"a NUMBER(5)", "ft=11", "a NUMBER(5)", "TLzField(a TLz_TypeName(NUMBER ( 5 )))"},
      {"a NUMBER(5, 2)", "ft=11", "a NUMBER(5,2)", "TLzField(a TLz_TypeName(NUMBER ( 5 , 2 )))"},
      {"a NUMBER(*, 2)", "ft=11", "a NUMBER(*,2)", "TLzField(a TLz_TypeName(NUMBER ( * , 2 )))"},
      {"a NUMERIC(5, 2)", "ft=10", "a NUMERIC(5,2)", "TLzField(a TLz_TypeName(NUMERIC ( 5 , 2 )))"},
      {"a REAL(4)", "ft=41", "a REAL(4)", "TLzField(a TLz_TypeName(REAL ( 4 )))"},
      {"a DECIMAL(9, 2)", "ft=8", "a DECIMAL(9,2)", "TLzField(a TLz_TypeName(DECIMAL ( 9 , 2 )))"},
      {"a DEC(9)", "ft=9", "a DEC(9)", "TLzField(a TLz_TypeName(DEC ( 9 )))"},
      {"a FLOAT", "ft=3", "a FLOAT", "TLzField(a TLz_TypeName(FLOAT))"},
      {"a FLOAT(10)", "ft=3", "a FLOAT(10)", "TLzField(a TLz_TypeName(FLOAT ( 10 )))"},
      {"a BINARY_FLOAT", "ft=11", "a BINARY_FLOAT", "TLzField(a TLz_TypeName(BINARY_FLOAT))"},
      {"a BINARY_DOUBLE", "ft=11", "a BINARY_DOUBLE", "TLzField(a TLz_TypeName(BINARY_DOUBLE))"},
      {"a INTEGER", "ft=13", "a INTEGER", "TLzField(a TLz_TypeName(INTEGER))"},
      {"a INT", "ft=39", "a INT", "TLzField(a TLz_TypeName(INT))"},
      {"a SMALLINT", "ft=40", "a SMALLINT", "TLzField(a TLz_TypeName(SMALLINT))"},
      {"a DOUBLE PRECISION", "ft=7", "a DOUBLE PRECISION", "TLzField(a TLz_TypeName(DOUBLE PRECISION))"},
      {"a CHAR", "ft=46", "a CHAR", "TLzField(a TLz_TypeName(CHAR))"},
      {"a CHAR(10 BYTE)", "ft=46", "a CHAR(10 BYTE)", "TLzField(a TLz_TypeName(CHAR ( 10 BYTE )))"},
      {"a CHAR VARYING(10)", "ft=46", "a CHAR VARYING(10)", "TLzField(a TLz_TypeName(CHAR VARYING ( 10 )))"},
      {"a NCHAR(5)", "ft=61", "a NCHAR(5)", "TLzField(a TLz_TypeName(NCHAR ( 5 )))"},
      {"a NCHAR VARYING(5)", "ft=61", "a NCHAR VARYING(5)", "TLzField(a TLz_TypeName(NCHAR VARYING ( 5 )))"},
      {"a NVARCHAR2(20)", "ft=49", "a NVARCHAR2(20)", "TLzField(a TLz_TypeName(NVARCHAR2 ( 20 )))"},
      {"a VARCHAR2(20 CHAR)", "ft=48", "a VARCHAR2(20 CHAR)", "TLzField(a TLz_TypeName(VARCHAR2 ( 20 CHAR )))"},
      {"a VARCHAR2(20) CHARACTER SET utf8", "ft=48", "a VARCHAR2(20) CHARACTER SET utf8", "TLzField(a TLz_TypeName(VARCHAR2 ( 20 ) CHARACTER SET utf8))"},
      {"a VARCHAR(20)", "ft=47", "a VARCHAR(20)", "TLzField(a TLz_TypeName(VARCHAR ( 20 )))"},
      {"a CHARACTER(3)", "ft=45", "a CHARACTER(3)", "TLzField(a TLz_TypeName(CHARACTER ( 3 )))"},
      {"a CHARACTER VARYING(3)", "ft=45", "a CHARACTER VARYING(3)", "TLzField(a TLz_TypeName(CHARACTER VARYING ( 3 )))"},
      {"a NATIONAL CHARACTER(3)", "ft=50", "a NATIONAL CHARACTER(3)", "TLzField(a TLz_TypeName(NATIONAL CHARACTER ( 3 )))"},
      {"a NATIONAL CHARACTER VARYING(3)", "ft=50", "a NATIONAL CHARACTER VARYING(3)", "TLzField(a TLz_TypeName(NATIONAL CHARACTER VARYING ( 3 )))"},
      {"a NATIONAL CHAR(3)", "ft=60", "a NATIONAL CHAR(3)", "TLzField(a TLz_TypeName(NATIONAL CHAR ( 3 )))"},
      {"a NATIONAL CHAR VARYING(3)", "ft=60", "a NATIONAL CHAR VARYING(3)", "TLzField(a TLz_TypeName(NATIONAL CHAR VARYING ( 3 )))"},
      {"a DATE", "ft=62", "a DATE", "TLzField(a TLz_TypeName(DATE))"},
      {"a TIMESTAMP", "ft=63", "a TIMESTAMP", "TLzField(a TLz_TypeName(TIMESTAMP))"},
      {"a TIMESTAMP(6)", "ft=63", "a TIMESTAMP(6)", "TLzField(a TLz_TypeName(TIMESTAMP ( 6 )))"},
      {"a TIMESTAMP WITH TIME ZONE", "ft=64", "a TIMESTAMP WITH TIME ZONE", "TLzField(a TLz_TypeName(TIMESTAMP WITH TIME ZONE))"},
      {"a TIMESTAMP(3) WITH TIME ZONE", "ft=64", "a TIMESTAMP(3) WITH TIME ZONE", "TLzField(a TLz_TypeName(TIMESTAMP ( 3 ) WITH TIME ZONE))"},
      {"a TIMESTAMP WITH LOCAL TIME ZONE", "ft=65", "a TIMESTAMP WITH LOCAL TIME ZONE", "TLzField(a TLz_TypeName(TIMESTAMP WITH LOCAL TIME ZONE))"},
      {"a TIMESTAMP(3) WITH LOCAL TIME ZONE", "ft=65", "a TIMESTAMP(3) WITH LOCAL TIME ZONE", "TLzField(a TLz_TypeName(TIMESTAMP ( 3 ) WITH LOCAL TIME ZONE))"},
      {"a INTERVAL YEAR TO MONTH", "ft=70", "a INTERVAL YEAR TO MONTH", "TLzField(a TLz_TypeName(INTERVAL YEAR TO MONTH))"},
      {"a INTERVAL YEAR(2) TO MONTH", "ft=70", "a INTERVAL YEAR(2) TO MONTH", "TLzField(a TLz_TypeName(INTERVAL YEAR ( 2 ) TO MONTH))"},
      {"a INTERVAL DAY TO SECOND", "ft=71", "a INTERVAL DAY TO SECOND", "TLzField(a TLz_TypeName(INTERVAL DAY TO SECOND))"},
      {"a INTERVAL DAY(2) TO SECOND", "ft=71", "a INTERVAL DAY(2) TO SECOND", "TLzField(a TLz_TypeName(INTERVAL DAY ( 2 ) TO SECOND))"},
      {"a INTERVAL DAY TO SECOND(6)", "ft=71", "a INTERVAL DAY TO SECOND(6)", "TLzField(a TLz_TypeName(INTERVAL DAY TO SECOND ( 6 )))"},
      {"a INTERVAL DAY(2) TO SECOND(6)", "ft=71", "a INTERVAL DAY(2) TO SECOND(6)", "TLzField(a TLz_TypeName(INTERVAL DAY ( 2 ) TO SECOND ( 6 )))"},
      {"a LONG", "ft=72", "a LONG", "TLzField(a TLz_TypeName(LONG))"},
      {"a RAW(16)", "ft=73", "a RAW(16)", "TLzField(a TLz_TypeName(RAW ( 16 )))"},
      {"a RAW", "ft=73", "a RAW", "TLzField(a TLz_TypeName(RAW))"},
      {"a LONG RAW", "ft=74", "a LONG RAW", "TLzField(a TLz_TypeName(LONG RAW))"},
      {"a BLOB", "ft=75", "a BLOB", "TLzField(a TLz_TypeName(BLOB))"},
      {"a CLOB", "ft=76", "a CLOB", "TLzField(a TLz_TypeName(CLOB))"},
      {"a NCLOB", "ft=77", "a NCLOB", "TLzField(a TLz_TypeName(NCLOB))"},
      {"a BFILE", "ft=78", "a BFILE", "TLzField(a TLz_TypeName(BFILE))"},
      {"a UROWID", "ft=89", "a UROWID", "TLzField(a TLz_TypeName(UROWID))"},
      {"a UROWID(10)", "ft=89", "a UROWID(10)", "TLzField(a TLz_TypeName(UROWID ( 10 )))"},
      {"a NUMBER, b DATE", "ft=11|ft=62", "a NUMBER,\r\nb DATE", "TLzField(a TLz_TypeName(NUMBER)) , TLzField(b TLz_TypeName(DATE))"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (") + row.Columns + ")";
    SCOPED_TRACE(sql);
    // Same steps as CheckStatementRows: a fresh driver per row, no errors, exactly one statement.
    TCustomTessaro driver(DbVOracle);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.Parse();
    EXPECT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
    TLzStatementList* list = driver.SqlStatements();
    // ASSERT_TRUE ends the test here on failure, so later rows go unchecked.
    ASSERT_TRUE(list != nullptr && list->Count() == 1);
    TCustomSqlStatement* s = list->GetStatements(0);
    // A root of another type fails the cast and the ASSERT ends the test.
    auto* create = dynamic_cast<TLz_CreateTableStmt*>(s->Root);
    ASSERT_NE(create, nullptr);
    std::string codes;
    // Only TLzColumnDef elements add a code; the first gets ft= and each later one |ft=, so a
    // NUMBER, b DATE gives ft=11|ft=62.
    for (TLzVisitedAbs* element : create->TableElements->Items)
      if (auto* column = dynamic_cast<TLzColumnDef*>(AsNode(element)))
        codes += (codes.empty() ? "ft=" : "|ft=") + std::to_string(column->ColumnType->ft);
    // VARYING keeps the code of its base word: CHAR VARYING reads 46 like CHAR and NATIONAL CHAR
    // VARYING 60 like NATIONAL CHAR, while BINARY_FLOAT and BINARY_DOUBLE share NUMBER's 11 and an
    // unknown name such as my_type reads 2.
    EXPECT_EQ(codes, row.Codes);
    // The expected text is create table t( then Text then ); a second column follows a comma and a
    // CR LF.
    EXPECT_EQ(U8(s->GetAsText()), std::string("create table t(") + row.Text + ")");
    // The dump wraps the row's columns in the fixed CREATE TABLE prefix and closing parenthesis,
    // two columns being separated by a blank, a comma and a blank.
    EXPECT_EQ(grammartest::Dump(s), std::string("TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( ") + row.Tree + " ))");
  }
}

}  // namespace oraclealternativestest
