/*
 * Checks the constraint nodes: TLzConstraint text for each constraint type, a list that joins
 * column constraints and breaks table ones, and list ownership. It also checks the analysis that
 * reports index, table and column references to statement services, the REFERENCES clause text,
 * and the column definition's list ownership. Each test builds nodes by hand over the tokens of a
 * TTree, sets the fields the grammar would set, and compares plain text, pretty text and walks.
 * Analysis tests route the shared Fake statement through Recorder, which must be installed first
 * and reset at the end so its hooks do not reach other tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nodes/constraints.h"
#include "nodetestutil.h"

using nodetest::Fake;
#include "platform/errors.h"

namespace constraints_test {

using nodetest::TTree;
using nodetest::U8;
using nodetest::Walk;

// Casts the node t.Name1 returns for the token at Index to TLz_Attr, the type that key column
// lists and reference clauses hold.
TLz_Attr* Single(TTree& t, int Index) { return static_cast<TLz_Attr*>(t.Name1(Index)); }

// Key columns as the analysis copies them from the grammar's column list.
void Keys(TLzConstraint* c, std::vector<TLz_Attr*> Attrs) {
  // Items go straight into the key column list without an analysis run, so the text tests can
  // print key columns on their own.
  for (TLz_Attr* a : Attrs) c->GetKeyColumnAttrs()->Add(a);
}

TEST(Constraint, TextsByType) {
  // One case per constraint type: Sql gives the tokens, Type and Level the fields to set, and Text
  // the expected plain and pretty text, which always starts with two spaces.
  struct Row {
    const char* Name;
    const char16_t* Sql;
    uint8_t Type;
    uint8_t Level;
    const char* Text;
  };
  // Level 1 is table level: unique prints its keys only there, as "(ab )", and the two names run
  // together because neither attr has a separator token. Type 99 matches no case and leaves just
  // the two leading spaces.
  const Row rows[] = {
      {"not null", u"x", TLzConstraint::ctNotnull, 0, "  not null"},
      {"default with own word", u"0", TLzConstraint::ctDefault, 0, "  default  0"},
      {"unique at column level", u"a b", TLzConstraint::ctUnique, 0, "  unique"},
      {"unique at table level", u"a b", TLzConstraint::ctUnique, 1, "  unique (ab )"},
      {"primary key at table level", u"a b", TLzConstraint::ctPrimarykey, 1,
       "  primary key ( ab )"},
      {"foreign key without columns", u"a", TLzConstraint::ctForeignkey, 1, "  foreign key"},
      {"identity without comma token", u"1 1", TLzConstraint::ctIdentity, 0,
       "  identity ( 1 , 1 )"},
      {"check", u"c", TLzConstraint::ctCheck, 0, "  check ( c )"},
      {"unknown type", u"x", 99, 0, "  "},
  };
  for (const Row& row : rows) {
    TTree t(row.Sql);
    auto* c = t.Make<TLzConstraint>();
    c->ConstraintType = row.Type;
    c->ConstraintLevel = row.Level;
    // Only the fields a type prints are filled. Not null, foreign key and the unknown type need
    // none, so a foreign key without columns prints no parentheses.
    switch (row.Type) {
      case TLzConstraint::ctDefault:
      case TLzConstraint::ctCheck:
        c->ColExpr = t.Leaf(t.T(0));
        break;
      case TLzConstraint::ctUnique:
      case TLzConstraint::ctPrimarykey:
        Keys(c, {Single(t, 0), Single(t, 1)});
        break;
      case TLzConstraint::ctIdentity:
        c->IdentitySeed = t.Leaf(t.T(0));
        c->IdentityIncrement = t.Leaf(t.T(1));
        break;
      default:
        break;
    }
    // Plain and pretty text agree for every row, and a walk over each finished node must not
    // throw.
    EXPECT_EQ(U8(c->GetAsText()), row.Text) << row.Name;
    EXPECT_EQ(U8(c->GetAsPrettyText()), row.Text) << row.Name;
    EXPECT_NO_THROW(Walk(c)) << row.Name;
  }
}

TEST(Constraint, TrailerAndForeignKeyTexts) {
  TTree t(u"t2 a");
  auto* c = t.Make<TLzConstraint>();
  // A null constraint with a trailer: the plain form keeps the trailer on the same line after one
  // space, and the pretty form moves it onto a new indented line.
  c->ConstraintType = TLzConstraint::ctNull;
  c->ConstraintTrailer = t.Leaf(t.T(0));
  EXPECT_EQ(c->GetAsText(), u"  null t2");
  EXPECT_EQ(c->GetAsPrettyText(), u"  null\r\n           t2");
  // FOREIGN KEY: the plain text also prints the parentheses of a key list
  // whose text is set though it has no items.
  auto* fk = t.Make<TLzConstraint>();
  fk->ConstraintType = TLzConstraint::ctForeignkey;
  fk->GetKeyColumnAttrs()->SetAsText(u"a");
  EXPECT_EQ(fk->GetAsText(), u"  foreign key ( a )");
  // The pretty text leaves out an empty key list.
  EXPECT_EQ(fk->GetAsPrettyText(), u"  foreign key");
  // SetAsText replaces the generated text entirely.
  fk->SetAsText(u"override");
  EXPECT_EQ(fk->GetAsText(), u"override");
}

TEST(ConstraintList, JoinsColumnConstraintsAndBreaksTableConstraints) {
  TTree t(u"0 , x");
  // The second argument is false, so this list does not own the constraints added to it.
  TLzConstraintList columns(nullptr, false);
  auto* notNull = t.Make<TLzConstraint>();
  notNull->ConstraintType = TLzConstraint::ctNotnull;
  auto* def = t.Make<TLzConstraint>();
  def->ConstraintType = TLzConstraint::ctDefault;
  def->ColExpr = t.Leaf(t.T(0));
  columns.Add(notNull);
  columns.Add(def);
  // Column constraints are joined directly, and each keeps its own two leading spaces.
  EXPECT_EQ(columns.GetAsText(), u"  not null  default  0");

  TLzConstraintList table(nullptr, false);
  auto* first = t.Make<TLzConstraint>();
  first->ConstraintType = TLzConstraint::ctCheck;
  first->ConstraintLevel = TLzConstraint::clTable;
  first->ColExpr = t.Leaf(t.T(0));
  auto* second = t.Make<TLzConstraint>();
  second->ConstraintType = TLzConstraint::ctCheck;
  second->ConstraintLevel = TLzConstraint::clTable;
  second->ColExpr = t.Leaf(t.T(2));
  // The second constraint carries the comma as its separator token. Plain text puts the comma
  // after the first constraint, and pretty text also breaks the line after it.
  second->SeparatorToken = t.T(1);
  table.Add(first);
  table.Add(second);
  EXPECT_EQ(table.GetAsText(), u"  check ( 0 ),  check ( x )");
  EXPECT_EQ(table.GetAsPrettyText(), u"  check ( 0 ),\r\n  check ( x )");
  // The walk takes the separator between the two table constraints.
  EXPECT_NE(Walk(&table).find("check ( 0 ) ,"), std::string::npos);
}

TEST(ConstraintList, ListOperations) {
  // True makes the list owning: Remove and deleting the list free the items, while Extract hands
  // an item back to the caller.
  auto* owning = new TLzConstraintList(nullptr, true);
  auto* a = new TLzConstraint();
  auto* b = new TLzConstraint();
  auto* c = new TLzConstraint();
  owning->Add(a);
  owning->Add(c);
  // Inserting at 1 puts b between a and c, giving the order a, b, c.
  owning->Insert(1, b);
  EXPECT_EQ(owning->Count(), 3);
  EXPECT_EQ(owning->IndexOf(b), 1);
  EXPECT_EQ(owning->First(), a);
  EXPECT_EQ(owning->Extract(0), a);
  EXPECT_EQ(owning->IndexOf(a), -1);
  // An index past Count throws ETessaroError.
  EXPECT_THROW(owning->GetConstraints(5), ETessaroError);
  owning->Remove(0);  // frees b
  EXPECT_EQ(owning->Count(), 1);
  delete owning;  // frees c
  delete a;       // extracted: the caller's

  TLzConstraintList borrowing(nullptr, false);
  TLzConstraint kept;
  borrowing.Add(&kept);
  // Clear on a borrowing list drops the pointer only; kept lives on the stack and must not be
  // freed.
  borrowing.Clear();
  EXPECT_EQ(borrowing.Count(), 0);
}

// Statement services that record what a constraint registers.
struct Recorder {
  // Shared by every hook lambda below, none of which captures; Install clears it.
  static inline std::vector<std::string> Log;
  static void Install() {
    Log.clear();
    Fake.Reset();
    // Each hook appends one line with the token text and the number it receives, so a test
    // compares both the call order and the arguments as a list of strings.
    Fake.OnAddIndexToken = [](TLz_Node*, TSourceToken* t, uint8_t k) {
      Log.push_back("index " + U8(t->SourceCode) + " " + std::to_string(k));
    };
    Fake.OnLinkColumnToTable = [](TLz_Node*, TSourceToken* c,
                                     TSourceToken* t, int f) {
      Log.push_back("link " + U8(c->SourceCode) + " -> " + (t ? U8(t->SourceCode) : "nil") +
                    " " + std::to_string(f));
    };
    Fake.OnRegisterTableToken = [](TLz_Node*, TSourceToken* t, int) {
      Log.push_back("table " + U8(t->SourceCode) + " " + std::to_string(t->ClauseKind));
    };
    Fake.OnAnalyzeExpression = [](TLz_Node* e, uint8_t k) {
      Log.push_back("expression " + U8(e->GetAsText()) + " " + std::to_string(k));
    };
  }
};

TEST(ConstraintAnalysis, RegistersIndexKeysAndReferences) {
  Recorder::Install();
  // Token indexes: 0 pk, 1 a, 2 b, 3 REFERENCES, 4 t, 5 (, 6 x, 7 comma, 8 y, 9 ), 10 ON, 11
  // DELETE, 12 CASCADE.
  TTree t(u"pk a b REFERENCES t ( x , y ) ON DELETE CASCADE");
  auto* stmt = &Fake;

  auto* ref = t.Make<TLzConstraintRefClause>();
  ref->q_name = Single(t, 4);
  TLz_Attr* x = Single(t, 6);
  TLz_Attr* y = Single(t, 8);
  y->SeparatorToken = t.T(7);
  ref->column_list = t.List({x, y});
  ref->ActionNode = t.Dummy({t.T(10), t.T(11), t.T(12)});
  // With action 1 and the three-token action node, the clause prints ON DELETE CASCADE.
  ref->SetKeyAction(1);

  auto* fk = t.Make<TLzConstraint>();
  fk->ConstraintType = TLzConstraint::ctForeignkey;
  fk->ConstraintLevel = TLzConstraint::clTable;
  fk->IndexNameToken = t.T(0);
  fk->ColumnList = t.List({Single(t, 1), Single(t, 2)});
  fk->SetRefClause(ref);
  // The log gives the index name, then the referenced table, then one link per reference column to
  // that table. The numbers are the ones the constraint passes, not the 19 given here.
  fk->Analyze(nullptr, stmt, 19);
  EXPECT_EQ(Recorder::Log, (std::vector<std::string>{"index pk 49", "table t 60",
                                                      "link x -> t 1", "link y -> t 1"}));
  EXPECT_EQ(t.T(0)->DBObjType, 15);
  EXPECT_EQ(t.T(1)->DBObjType, 6);
  // Analysis copies the two ColumnList names into the key column list and the reference columns
  // into RefColumns.
  EXPECT_EQ(fk->GetKeyColumnAttrs()->Count(), 2);
  EXPECT_EQ(ref->RefColumns->Count(), 2);
  EXPECT_EQ(ref->GetAsText(), u"references t(x,y) ON DELETE CASCADE");
  EXPECT_EQ(U8(fk->GetAsText()), "  foreign key pk ( ab ) references t(x,y) ON DELETE CASCADE");

  // Without a statement nothing happens.
  Recorder::Install();
  // A null statement skips all registration, so the log stays empty.
  fk->Analyze(nullptr, nullptr, 19);
  EXPECT_TRUE(Recorder::Log.empty());

  // CHECK analyses its expression with clause kind 49.
  auto* check = t.Make<TLzConstraint>();
  check->ConstraintType = TLzConstraint::ctCheck;
  check->ColExpr = t.Leaf(t.T(1));
  check->Analyze(nullptr, stmt, 19);
  EXPECT_EQ(Recorder::Log, (std::vector<std::string>{"expression a 49"}));
  // Reset removes the hooks, so later tests see a plain Fake.
  Fake.Reset();
}

TEST(RefClause, TextsWithoutColumnsAndWithBothActions) {
  TTree t(u"t ON DELETE SET NULL ON UPDATE NO ACTION MATCH FULL");
  auto* ref = t.Make<TLzConstraintRefClause>();
  ref->q_name = Single(t, 0);
  EXPECT_EQ(ref->GetAsText(), u"references t");
  ref->SetKeyAction(3);
  ref->ActionNode = t.Dummy({t.T(1), t.T(2), t.T(3), t.T(4), t.T(5), t.T(6), t.T(7), t.T(8)});
  ref->SetKeyMatch(1);
  ref->MatchNode = t.Dummy({t.T(9), t.T(10)});
  EXPECT_EQ(ref->GetAsText(),
            u"references t ON DELETE SET NULL ON UPDATE NO ACTION MATCH FULL");
  EXPECT_EQ(Walk(ref), "references t ON DELETE SET NULL ON UPDATE NO ACTION MATCH FULL");
  // A REFERENCES clause whose action node is missing prints no actions.
  ref->ActionNode = nullptr;
  EXPECT_EQ(ref->GetAsText(), u"references t MATCH FULL");
}

TEST(ColumnDef, OwnsOnlyTheConstraintListItMade) {
  auto* def = new TLzColumnDef();
  ASSERT_NE(def->ColumnConstraintList, nullptr);
  EXPECT_EQ(def->GetColumnName(), u"");
  TLzConstraintList given(nullptr, false);
  def->SetColumnConstraintList(&given);  // the list it made is freed here
  EXPECT_EQ(def->ColumnConstraintList, &given);
  delete def;  // does not free the given list
  EXPECT_EQ(given.Count(), 0);
}

}  // namespace constraints_test
