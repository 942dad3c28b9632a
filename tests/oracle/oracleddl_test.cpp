// The definition statements of the Oracle SQL grammar: CREATE TABLE and
// CREATE INDEX with their constraints, states, physical and table properties,
// ALTER TABLE, CREATE VIEW, DROP and the transaction statements; the clause
// nodes' texts and walks; and the Oracle-only statements COMMENT ON, CREATE
// SEQUENCE, CREATE SYNONYM, CREATE MATERIALIZED VIEW and its LOG.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "dialects/oracle/oracleddlnodes.h"
#include "dialects/oracle/oraclesqlstatement.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/noderowcheck.h"
#include "grammartestutil.h"
#include "oracletestutil.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/createtablestatement.h"
#include "statements/common/ddlstatement.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"

namespace oracleddltest {

// Converts the library's wide strings to UTF-8 so that gtest can compare them with the narrow
// literals below and print both sides of a failed comparison.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The first statement of Sql, checked, and analysed when Analyse. A ';'
// ends the statement, so that its last token is not the script's.
struct TStmt : oracletest::TOracleStmt {
  // BeforeCheck is passed through unchanged; Recode below builds such a hook to change token codes
  // before the syntax check. The ';' is added here, so every case string below is written without
  // one.
  explicit TStmt(const std::string& Sql, bool Analyse = false,
                 const std::function<void(TCustomSqlStatement*)>& BeforeCheck = nullptr)
      : TOracleStmt(Sql + ";", Analyse, BeforeCheck) {}
};

// TClean is a TStmt that also expects a clean check. It uses EXPECT rather than ASSERT, so a
// statement with an error still lets the test go on to its later checks.
struct TClean : TStmt {
  explicit TClean(const std::string& Sql, bool Analyse = false,
                  const std::function<void(TCustomSqlStatement*)>& BeforeCheck = nullptr)
      : TStmt(Sql, Analyse, BeforeCheck) {
    // FirstError is "" for a clean statement; otherwise it gives the text of the token the first
    // error was reported at, which the rejected-form tables compare against.
    EXPECT_EQ(FirstError(), "") << Sql;
  }
};

// Dispatches on the kind of visited item: a token gives its own text, a node the text of its whole
// subtree. The tests rely on an absent field giving "": TablePropertiesOrder, for example, expects
// "" where no properties were written.
std::string Text(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return U8(t->GetAsText());
  if (auto* n = AsNode(Item)) return U8(n->GetAsText());
  return "";
}
// Same dispatch as Text, but gives the pretty text, which follows the global format options.
// KeywordCase and the case-sensitive expectations elsewhere depend on this difference.
std::string Pretty(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return U8(t->GetAsPrettyText());
  if (auto* n = AsNode(Item)) return U8(n->GetAsPrettyText());
  return "";
}
// A null list counts as 0, so a test can compare an absent list and an empty one with the same
// expected count.
int Count(TLz_List* List) { return List != nullptr ? List->GetCount() : 0; }
// Gives nullptr for a null list or an index at or past the end. A dynamic_cast on that result then
// yields null, which the following ASSERT_NE turns into a clean failure.
TLz_Node* NodeAt(TLz_List* List, int Index) {
  return List != nullptr && Index < List->GetCount() ? AsNode(List->GetItems(Index)) : nullptr;
}
// Counts only the tokens held directly in the node's own TokenList, not those of its children; a
// null node or a node without a list gives 0.
int OwnTokens(TLz_Node* Node) { return Node != nullptr && Node->TokenList ? Node->TokenList->GetCount() : 0; }
// Gives "" past the last own token, so the concatenation in the view test stays defined when a
// token is missing.
std::string OwnToken(TLz_Node* Node, int Index) {
  return Index < OwnTokens(Node) ? U8(Node->TokenList->GetSourceTokens(Index)->GetAsText()) : "";
}
// The walk's tokens joined by blanks (nodes walked through).
std::string Walked(TLz_Node* Node) {
  // Each visited token or node adds one blank and then its text. The walk's text therefore
  // separates every token by exactly one blank, whatever the source spacing. For example, SET
  // UNUSED (a, b) walks as "SET UNUSED ( a , b )".
  std::string s;
  // Held in a std::function so that the lambda can call itself through the reference it captures.
  std::function<void(TLzVisitedAbs*)> visit = [&](TLzVisitedAbs* Item) {
    if (auto* t = AsSourceToken(Item)) {
      if (!s.empty()) s += " ";
      s += U8(t->GetAsText());
    } else if (auto* n = AsNode(Item)) {
      // When a child node's ForEachChild returns false, the node's whole text stands in for its
      // tokens. Otherwise the recursion has already appended them one by one.
      if (!n->ForEachChild(visit)) {
        if (!s.empty()) s += " ";
        s += U8(n->GetAsText());
      }
    }
  };
  // Only the children of Node are walked; Node itself adds nothing, so a node with no children
  // gives "".
  Node->ForEachChild(visit);
  return s;
}
// Column indexes TableElements, which hold column definitions and table constraints side by side.
// If that element is not a TLzColumnDef, or has fewer column constraints than Index + 1, the
// result is nullptr.
TLzConstraint* ColumnConstraint(TLz_CreateTableStmt* T, int Column, int Index) {
  auto* def = dynamic_cast<TLzColumnDef*>(NodeAt(T->TableElements, Column));
  return def != nullptr ? dynamic_cast<TLzConstraint*>(NodeAt(def->RawColumnConstraintList, Index)) : nullptr;
}

TEST(OracleDdlNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_ORACLE_DDL_NODES)); }

// ---------------------------------------------------------------- what parses

TEST(OracleDdlGrammar, AcceptedStatements) {
  // Each string is one statement; adjacent literals concatenate into a single case. Every form
  // must check without any error.
  const char* cases[] = {
      "CREATE GLOBAL TEMPORARY TABLE t (a NUMBER) ON COMMIT PRESERVE ROWS",
      "CREATE TABLE s.t (a NUMBER(10) NOT NULL, b VARCHAR2(20) DEFAULT 'x' CONSTRAINT nn NOT NULL, "
      "CONSTRAINT pk PRIMARY KEY (a) USING INDEX TABLESPACE u ENABLE)",
      "CREATE TABLE t (a INT REFERENCES p (id) ON DELETE CASCADE, b INT CHECK (b > 0) DISABLE NOVALIDATE, "
      "FOREIGN KEY (b) REFERENCES q MATCH FULL ON UPDATE SET NULL ON DELETE NO ACTION)",
      "CREATE TABLE t (type VARCHAR2(10))",
      "CREATE TABLE t (a, b) AS SELECT 1, 2 FROM dual",
      "CREATE TABLE t NOLOGGING PARALLEL AS SELECT * FROM u",
      "CREATE TABLE t (a INT) PCTFREE 10 PCTUSED 40 INITRANS 2 MAXTRANS 255 NOCOMPRESS LOGGING "
      "STORAGE (INITIAL 64 K NEXT 1 M MINEXTENTS 1 MAXEXTENTS UNLIMITED BUFFER_POOL DEFAULT) TABLESPACE users",
      "CREATE TABLE t (a INT) COMPRESS FOR ALL OPERATIONS",
      "CREATE TABLE t (a INT, CONSTRAINT pk PRIMARY KEY (a)) ORGANIZATION INDEX PCTTHRESHOLD 20 INCLUDING a "
      "OVERFLOW TABLESPACE u",
      "CREATE TABLE t (a INT) CLUSTER c (a)",
      "CREATE TABLE t (doc CLOB) LOB (doc) STORE AS seg (TABLESPACE u ENABLE STORAGE IN ROW CHUNK 8192)",
      "CREATE TABLE t (a INT) CACHE TABLESPACE u",
      "CREATE UNIQUE INDEX i ON t (a DESC, b) TABLESPACE u NOLOGGING",
      "CREATE BITMAP INDEX s.i ON s.t (UPPER(a)) ONLINE PARALLEL 4 COMPRESS 2",
      "ALTER TABLE t ADD CONSTRAINT c PRIMARY KEY (a) ENABLE NOVALIDATE",
      "ALTER TABLE t ADD (a INT, b VARCHAR2(10) NOT NULL)",
      "ALTER TABLE t MODIFY c NUMBER",
      "ALTER TABLE t DROP COLUMN c CASCADE CONSTRAINTS CHECKPOINT 10",
      "ALTER TABLE t SET UNUSED (a, b) CASCADE CONSTRAINTS",
      "ALTER TABLE t DROP UNUSED COLUMNS CHECKPOINT 100",
      "ALTER TABLE t RENAME COLUMN a TO b",
      "ALTER TABLE t RENAME TO u",
      "ALTER TABLE t NOLOGGING PCTFREE 5 NOCACHE NOMONITORING PARALLEL 2",
      "ALTER TABLE t DROP PRIMARY KEY CASCADE DROP INDEX",
      "ALTER TABLE t DROP UNIQUE (a, b) KEEP INDEX",
      "ALTER TABLE t DROP CONSTRAINT c CASCADE",
      "ALTER TABLE t MODIFY CONSTRAINT c RELY",
      "ALTER TABLE t RENAME CONSTRAINT a TO b",
      "ALTER TABLE t ENABLE ALL TRIGGERS",
      "ALTER TABLE t DISABLE TABLE LOCK",
      "ALTER TABLE t ENABLE NOVALIDATE UNIQUE (a, b) USING INDEX EXCEPTIONS INTO ex CASCADE",
      "ALTER TABLE t ADD CONSTRAINT c CHECK (a > 0)",
      "CREATE OR REPLACE FORCE VIEW v (a, b) AS SELECT x, y FROM t WITH CHECK OPTION CONSTRAINT c1",
      "CREATE VIEW v AS WITH q AS (SELECT 1 x FROM dual) SELECT x FROM q WITH READ ONLY",
      "DROP TABLE t CASCADE CONSTRAINTS PURGE",
      "DROP INDEX s.i FORCE",
      "DROP VIEW v CASCADE CONSTRAINTS",
      "CREATE SEQUENCE s",
      "CREATE SEQUENCE sch.s INCREMENT BY -1 MAXVALUE 100 CYCLE NOCACHE ORDER",
      "CREATE OR REPLACE PUBLIC SYNONYM s FOR u.t@lnk",
      "COMMENT ON COLUMN s.t.c IS 'x'",
  };
  // Building the TClean is the whole check: its constructor records an error together with the SQL
  // text.
  for (const char* sql : cases) TClean s(sql);
}

// Statements checked without a tree: no root, no error.
TEST(OracleDdlGrammar, StatementsWithoutTree) {
  // Uses the grammar runner directly, not the driver. Clean() means no error was recorded, and a
  // null Statement() means the grammar built no root for these forms.
  const char* cases[] = {
      "COMMIT WORK",
      "ROLLBACK WORK TO SAVEPOINT s",
      "SAVEPOINT s",
      "SET TRANSACTION READ ONLY NAME 'x'",
      "LOCK TABLE a, b IN ROW EXCLUSIVE MODE NOWAIT",
      "DROP TYPE t VALIDATE",
      "DROP SEQUENCE s.q",
  };
  for (const char* sql : cases) {
    // DbVOracle selects the Oracle grammar for this run.
    auto run = grammartest::ParseWithGrammar(DbVOracle, std::string(sql));
    EXPECT_TRUE(run->Clean()) << sql << " " << run->FirstError();
    EXPECT_EQ(run->Statement(), nullptr) << sql;
  }
}

// The same statements through the driver, alone and inside a PL/SQL block:
// checked and analysed without an error although they have no tree.
TEST(OracleDdlGrammar, TransactionStatementsCheckCleanWithoutTree) {
  // Unlike the previous test, these go through TStmt, so the driver still builds a statement
  // object although no tree exists. The PL/SQL blocks end in "end", to which TStmt adds the
  // closing ';'.
  const char* cases[] = {
      "COMMIT",
      "ROLLBACK WORK TO SAVEPOINT s",
      "SAVEPOINT s",
      "SET TRANSACTION READ ONLY",
      "LOCK TABLE a IN ROW EXCLUSIVE MODE",
      "begin\n  commit;\nend",
      "declare\n  pragma autonomous_transaction;\nbegin\n  rollback;\nend",
  };
  for (const char* sql : cases) {
    // Each case runs twice, once only checked and once also analysed, because the analysis is a
    // separate path that could record errors of its own.
    for (bool analyse : {false, true}) {
      TStmt s(sql, analyse);
      // An ASSERT inside the loop returns from the whole test, so a missing statement ends every
      // remaining case as well.
      ASSERT_NE(s.Statement, nullptr) << sql;
      EXPECT_EQ(s.Statement->ErrorCount, 0) << sql << (analyse ? " (analysed)" : "");
    }
  }
}

TEST(OracleDdlGrammar, RejectedForms) {
  // Sql is the whole statement; Token is the text FirstError must give, namely the first token the
  // grammar could not take.
  const struct {
    const char* Sql;
    const char* Token;
  } cases[] = {
      // Only one kind of table properties may stand.
      {"CREATE TABLE t (a INT) PARALLEL 4 CACHE", "CACHE"},
      // One constraint clause only.
      {"ALTER TABLE t ADD PRIMARY KEY (a) DROP CONSTRAINT c", "DROP"},
      {"ALTER TABLE t ADD CONSTRAINT c PRIMARY KEY (a) ENABLE NOVALIDATE CONSTRAINT d", "CONSTRAINT"},
      // A sequence value is a signed integer.
      {"CREATE SEQUENCE s START WITH n + 1", "n"},
      {"CREATE PUBLIC SYNONYM s t", "t"},
      // FOR before another word than ALL or DIRECT_LOAD keeps its code.
      {"CREATE TABLE t (a INT) COMPRESS FOR OLTP", "FOR"},
  };
  for (const auto& c : cases) {
    // TStmt rather than TClean, because these statements are expected to fail and TClean would
    // report that failure as a test error.
    TStmt s(c.Sql);
    EXPECT_EQ(s.FirstError(), c.Token) << c.Sql;
  }
}

// ---------------------------------------------------------------- CREATE TABLE

TEST(OracleDdlCreateTable, TemporaryKindAndOnCommit) {
  // GLOBAL TEMPORARY sets both TempKind and the holder node TempKindNode. The test pins TempKind
  // at 5 and reads the two words from the holder's items.
  TClean s("CREATE GLOBAL TEMPORARY TABLE t (a NUMBER) ON COMMIT PRESERVE ROWS");
  auto* t = s.As<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->TempKind, 5);
  auto* temp = dynamic_cast<TLz_DummyNode*>(t->TempKindNode);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(Text(temp->Item1), "GLOBAL");
  // Item1 is a field of the holder, while Item2 is read through a method call.
  EXPECT_EQ(Text(temp->Item2()), "TEMPORARY");
  // The ON COMMIT clause keeps its four words ON COMMIT PRESERVE ROWS as its own tokens, so ROWS
  // is at index 3.
  EXPECT_EQ(OwnTokens(t->OnCommitClause), 4);
  EXPECT_EQ(OwnToken(t->OnCommitClause, 3), "ROWS");
  // Neither kind of properties is written after the column list, so both fields stay null.
  EXPECT_EQ(t->PhysicalProperties, nullptr);
  EXPECT_EQ(t->TableProperties, nullptr);
  EXPECT_EQ(Count(t->TableElements), 1);
}

// Table properties before the physical properties (or alone) set the flag.
TEST(OracleDdlCreateTable, TablePropertiesOrder) {
  // First is the expected TablePropertiesFirst flag; an empty Properties or Physical string means
  // that field is absent.
  const struct {
    const char* Sql;
    bool First;
    const char* Properties;
    const char* Physical;
  } cases[] = {
      {"CREATE TABLE t (a INT) CACHE", true, "CACHE", ""},
      {"CREATE TABLE t (a INT) TABLESPACE u CACHE", false, "CACHE", "TABLESPACE u"},
      {"CREATE TABLE t (a INT) CACHE TABLESPACE u", true, "CACHE", "TABLESPACE u"},
      {"CREATE TABLE t (a INT) NOPARALLEL", true, "NOPARALLEL", ""},
      {"CREATE TABLE t (a INT) PCTFREE 5", false, "", "PCTFREE 5"},
  };
  // Traces of the cases: with CACHE alone the flag is true; with TABLESPACE u before CACHE it is
  // false; with CACHE before TABLESPACE it is true. PCTFREE alone gives only physical properties,
  // and the flag stays false.
  for (const auto& c : cases) {
    TClean s(c.Sql);
    auto* t = s.As<TLz_CreateTableStmt>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TablePropertiesFirst, c.First) << c.Sql;
    EXPECT_EQ(Text(t->TableProperties), c.Properties) << c.Sql;
    EXPECT_EQ(Text(t->PhysicalProperties), c.Physical) << c.Sql;
  }
}

// With AS and a query, the parenthesised names fill ColumnNames instead of TableElements. The
// second name carries the comma written before it as its separator.
TEST(OracleDdlCreateTable, AsQueryWithColumnNames) {
  TClean s("CREATE TABLE t (a, b) AS SELECT 1, 2 FROM dual");
  auto* t = s.As<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(Count(t->ColumnNames), 2);
  EXPECT_EQ(Text(ItemSeparator(t->ColumnNames->GetItems(1))), ",");
  EXPECT_EQ(t->TableElements, nullptr);
  EXPECT_EQ(Text(t->AsToken), "AS");
  EXPECT_NE(t->AsQuery, nullptr);
}

// The table holds three elements: column c with a named NOT NULL and a state, column d without a
// type, and a table-level foreign key.
TEST(OracleDdlCreateTable, ColumnsAndConstraints) {
  TClean s("CREATE TABLE t (c NUMBER CONSTRAINT c_nn NOT NULL DEFERRABLE INITIALLY DEFERRED, d NOT NULL, "
           "FOREIGN KEY (a) REFERENCES p)");
  auto* t = s.As<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(Count(t->TableElements), 3);
  TLzConstraint* nn = ColumnConstraint(t, 0, 0);
  ASSERT_NE(nn, nullptr);
  EXPECT_EQ(nn->ConstraintType, TLzConstraint::ctNotnull);
  EXPECT_EQ(nn->ConstraintLevel, TLzConstraint::clColumn);
  // ConstraintName is converted through WideString before U8 can take it.
  EXPECT_EQ(U8(WideString(nn->ConstraintName)), "c_nn");
  auto* state = dynamic_cast<_TOracleConstraintState*>(nn->ConstraintTrailer);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(Count(state->Items), 2);
  // The state's text begins with a blank and puts its second item on a new line after CR LF.
  EXPECT_EQ(Text(state), " DEFERRABLE\r\nINITIALLY DEFERRED");
  // A column without a type: its definition has none.
  auto* d = dynamic_cast<TLzColumnDef*>(NodeAt(t->TableElements, 1));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ColumnType, nullptr);
  auto* fk = dynamic_cast<TLzConstraint*>(NodeAt(t->TableElements, 2));
  ASSERT_NE(fk, nullptr);
  EXPECT_EQ(fk->ConstraintType, TLzConstraint::ctForeignkey);
  EXPECT_EQ(fk->ConstraintLevel, TLzConstraint::clTable);
  ASSERT_NE(fk->RefClause, nullptr);
  // REFERENCES p names no columns, so column_list is null, yet the test still expects ParenNode to
  // be set.
  EXPECT_EQ(fk->RefClause->column_list, nullptr);
  EXPECT_NE(fk->RefClause->ParenNode, nullptr);
  EXPECT_EQ(fk->RefClause->KeyMatch, 0);
  EXPECT_EQ(fk->RefClause->KeyAction, 0);
  // An action not written is 0, not the low byte of the holder's unset value.
  EXPECT_EQ(fk->RefClause->KeyDeleteReference, 0);
  EXPECT_EQ(fk->RefClause->KeyUpdateReference, 0);
}

TEST(OracleDdlCreateTable, ReferentialActions) {
  // Match, Action, OnDelete and OnUpdate are the values the reference clause must hold. Items is
  // the text of the action holder's filled items, joined by blanks.
  const struct {
    const char* Clause;
    uint8_t Match, Action, OnDelete, OnUpdate;
    const char* Items;  // the actions holder's items 1 to 8
  } cases[] = {
      {"ON UPDATE SET NULL ON DELETE CASCADE", 0, 3, 2, 3, "ON UPDATE SET NULL ON DELETE CASCADE"},
      {"ON DELETE NO ACTION", 0, 1, 0, 0, "ON DELETE NO ACTION"},
      {"MATCH PARTIAL ON UPDATE RESTRICT", 2, 2, 0, 1, "ON UPDATE RESTRICT"},
      {"MATCH FULL ON DELETE SET DEFAULT", 1, 1, 4, 0, "ON DELETE SET DEFAULT"},
  };
  for (const auto& c : cases) {
    // Each clause follows a column-level REFERENCES p (id), so the constraint is the first one on
    // column a.
    const std::string sql = std::string("CREATE TABLE t (a INT REFERENCES p (id) ") + c.Clause + ")";
    TClean s(sql);
    auto* t = s.As<TLz_CreateTableStmt>();
    ASSERT_NE(t, nullptr);
    TLzConstraint* ref = ColumnConstraint(t, 0, 0);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->ConstraintType, TLzConstraint::ctReference);
    ASSERT_NE(ref->RefClause, nullptr);
    EXPECT_EQ(ref->RefClause->KeyMatch, c.Match) << sql;
    EXPECT_EQ(ref->RefClause->KeyAction, c.Action) << sql;
    EXPECT_EQ(ref->RefClause->KeyDeleteReference, c.OnDelete) << sql;
    EXPECT_EQ(ref->RefClause->KeyUpdateReference, c.OnUpdate) << sql;
    std::string items;
    // Slots 1 to 8 are read in order, and the slots Item leaves empty are skipped. The MATCH words
    // never appear in this text: the case "MATCH PARTIAL ON UPDATE RESTRICT" yields only "ON
    // UPDATE RESTRICT".
    for (int i = 1; i <= 8; ++i)
      if (TLzVisitedAbs* item = ref->RefClause->ActionNode->Item(i)) items += (items.empty() ? "" : " ") + Text(item);
    EXPECT_EQ(items, c.Items) << sql;
    // Each case references the single column id.
    EXPECT_EQ(Count(ref->RefClause->column_list), 1);
  }
}

// The analysis of an Oracle CREATE TABLE: columns become fields, table
// constraints constraints.
TEST(OracleDdlCreateTable, Analysis) {
  // Analysed: the columns a and b become two fields. The NOT NULL on a is a column constraint, so
  // the only table constraint counted is pk.
  TClean s("CREATE TABLE s.t (a NUMBER(10) NOT NULL, b DATE, CONSTRAINT pk PRIMARY KEY (a)) TABLESPACE u", true);
  auto* c = s.StatementAs<TCreateTableSqlStatement>();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->Table, nullptr);
  EXPECT_EQ(c->Table->Fields->Count(), 2);
  EXPECT_EQ(c->Table->TableConstraints->Count(), 1);
  EXPECT_EQ(Text(c->PhysicalProperties), "TABLESPACE u");
}

// CREATE TABLE ... OF type has no table definition and no root: it is checked
// without error, has no model, and formatting keeps it.
TEST(OracleDdlCreateTable, ObjectTableHasNoRootAndNoError) {
  // Each failure is labelled with its statement through SCOPED_TRACE. Both the statement's and the
  // driver's error counts must be 0, and the analysed table must have no fields.
  for (const char* sql : {"CREATE TABLE t OF person_type", "CREATE GLOBAL TEMPORARY TABLE s.t OF s.person_type"}) {
    SCOPED_TRACE(sql);
    TStmt s(sql, true);
    EXPECT_EQ(s.Root(), nullptr);
    EXPECT_EQ(s.Statement->ErrorCount, 0) << U8(s.Statement->GetErrorMessages());
    EXPECT_EQ(s.Driver.ErrorCount(), 0) << U8(s.Driver.ErrorMessages());
    auto* c = s.StatementAs<TCreateTableSqlStatement>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Table->Fields->Count(), 0);

    // Formatting a script where the OF statement is followed by a SELECT shows that the OF
    // statement is kept as written while the next statement is still formatted.
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(std::string(sql) + ";\nSELECT a FROM t;"));
    EXPECT_EQ(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
    // Output lines end in CR LF. The SELECT puts FROM on its own line with three blanks after it,
    // so t stands under a.
    EXPECT_EQ(U8(d.FormattedSqlText().GetText()), std::string(sql) + ";\r\nSELECT a\r\nFROM   t;\r\n");
  }
}

// ---------------------------------------------------------------- clause texts

// Texts and walks of the clause nodes (case options leave the words as written).
TEST(OracleDdlClauses, StorageAndPhysicalTexts) {
  // Text and Pretty must agree for every case. In the first case, "10 K" and "5 M" become "10K"
  // and "5M" while "10 G" keeps its blank, and later storage items start a new line indented by
  // seven blanks.
  const struct {
    const char* Sql;
    const char* Physical;
  } cases[] = {
      {"CREATE TABLE t (a INT) STORAGE (INITIAL 10 K NEXT 5 M FREELIST GROUPS 2)",
       "STORAGE(INITIAL 10K\r\n       NEXT 5M\r\n       FREELIST GROUPS 2)"},
      {"CREATE TABLE t (a INT) STORAGE (INITIAL 10 k)", "STORAGE(INITIAL 10k)"},
      {"CREATE TABLE t (a INT) STORAGE (INITIAL 10 G)", "STORAGE(INITIAL 10 G)"},
      {"CREATE TABLE t (a INT) NOLOGGING PCTFREE 10 TABLESPACE u COMPRESS",
       "NOLOGGING\r\nPCTFREE 10\r\nTABLESPACE u\r\nCOMPRESS"},
      {"CREATE TABLE t (a INT) COMPRESS FOR ALL OPERATIONS", "COMPRESS FOR ALL OPERATIONS"},
      {"CREATE TABLE t (a INT) COMPRESS 3", "COMPRESS 3"},
      // The PCTTHRESHOLD item ends in a blank, which aligning it drops.
      {"CREATE TABLE t (a INT) ORGANIZATION INDEX TABLESPACE u PCTTHRESHOLD 20",
       "ORGANIZATION INDEX TABLESPACE u PCTTHRESHOLD 20"},
      {"CREATE TABLE t (a INT) ORGANIZATION INDEX INCLUDING c OVERFLOW TABLESPACE u",
       "ORGANIZATION INDEX INCLUDING c OVERFLOW TABLESPACE u"},
      {"CREATE TABLE t (a INT) ORGANIZATION INDEX NOMAPPING", "ORGANIZATION INDEX NOMAPPING"},
      {"CREATE TABLE t (a INT, b INT) CLUSTER c (a, b)", "CLUSTER c(a,b)"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql);
    auto* t = s.As<TLz_CreateTableStmt>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Text(t->PhysicalProperties), c.Physical) << c.Sql;
    EXPECT_EQ(Pretty(t->PhysicalProperties), c.Physical) << c.Sql;
  }
}

TEST(OracleDdlClauses, IndexOrganizedItems) {
  // The index-organized clause holds two items: PCTTHRESHOLD 20, and an item whose overflow clause
  // covers INCLUDING b OVERFLOW TABLESPACE u.
  TClean s("CREATE TABLE t (a INT) ORGANIZATION INDEX PCTTHRESHOLD 20 INCLUDING b OVERFLOW TABLESPACE u");
  auto* physical = dynamic_cast<_TOraclePhysical_properties*>(s.As<TLz_CreateTableStmt>()->PhysicalProperties);
  ASSERT_NE(physical, nullptr);
  auto* iot = dynamic_cast<_TOracleIndex_org_table_clause*>(physical->IndexOrgTableClause);
  ASSERT_NE(iot, nullptr);
  ASSERT_EQ(Count(iot->Items), 2);
  // The PCTTHRESHOLD item's own text ends in a blank.
  EXPECT_EQ(Text(NodeAt(iot->Items, 0)), "PCTTHRESHOLD 20 ");
  auto* second = dynamic_cast<_TOracleIndex_org_table_clause_item*>(NodeAt(iot->Items, 1));
  auto* overflow = dynamic_cast<_TOracleIndex_org_overflow_clause*>(second->OverflowClause);
  ASSERT_NE(overflow, nullptr);
  // TABLESPACE u after OVERFLOW becomes the overflow clause's segment attributes, a single item.
  auto* segment = dynamic_cast<_TOracleSegment_attributes_clause*>(overflow->SegmentAttributes);
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(Count(segment->Items), 1);
  EXPECT_EQ(Text(overflow), "INCLUDING b OVERFLOW TABLESPACE u");
}

TEST(OracleDdlClauses, StorageItems) {
  // The storage clause sits four levels down: physical properties, segment attributes item,
  // physical attributes item, and then the storage clause.
  TClean s("CREATE TABLE t (a INT) STORAGE (INITIAL 10 K NEXT 5 M FREELIST GROUPS 2 BUFFER_POOL KEEP OPTIMAL NULL "
           "ENCRYPT)");
  auto* t = s.As<TLz_CreateTableStmt>();
  ASSERT_NE(t, nullptr);
  auto* physical = dynamic_cast<_TOraclePhysical_properties*>(t->PhysicalProperties);
  ASSERT_NE(physical, nullptr);
  auto* segment = dynamic_cast<_TOracleSegment_attributes_clause*>(physical->SegmentAttributes);
  ASSERT_NE(segment, nullptr);
  auto* item = dynamic_cast<_TOracleSegment_attributes_clause_item*>(NodeAt(segment->Items, 0));
  ASSERT_NE(item, nullptr);
  auto* attrs = dynamic_cast<_TOraclePhysical_attributes_clause*>(item->PhysicalAttributes);
  ASSERT_NE(attrs, nullptr);
  auto* attr = dynamic_cast<_TOraclePhysical_attributes_clause_item*>(NodeAt(attrs->Items, 0));
  ASSERT_NE(attr, nullptr);
  auto* storage = dynamic_cast<_TOracleStorageClause*>(attr->StorageClause);
  ASSERT_NE(storage, nullptr);
  // One expected Int1 per storage item, in source order, for the six settings INITIAL, NEXT,
  // FREELIST GROUPS, BUFFER_POOL, OPTIMAL and ENCRYPT.
  const int32_t codes[] = {592, 726, 686, 886, 754, 912};
  ASSERT_EQ(Count(storage->Items), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(dynamic_cast<TLz_DummyNode*>(NodeAt(storage->Items, i))->Int1, codes[i]) << i;
  auto* first = dynamic_cast<TLz_DummyNode*>(NodeAt(storage->Items, 0));
  // The unit K of INITIAL 10 K is held as the first item's Item3.
  EXPECT_EQ(Text(first->Item3()), "K");
  // Unlike the text, the walk keeps "10 K" apart and puts blanks around the parentheses.
  EXPECT_EQ(Walked(storage), "STORAGE ( INITIAL 10 K NEXT 5 M FREELIST GROUPS 2 BUFFER_POOL KEEP OPTIMAL NULL ENCRYPT )");
}

TEST(OracleDdlClauses, LobStorageTexts) {
  const struct {
    const char* Lob;
    const char* Text;
  } cases[] = {
      {"LOB (a, b) STORE AS seg (TABLESPACE u ENABLE STORAGE IN ROW)",
       "LOB(a,b) STORE AS seg(TABLESPACE u ENABLE STORAGE IN ROW)"},
      {"LOB (a) STORE AS (ENABLE STORAGE IN ROW CHUNK 8192)", "LOB(a) STORE AS( ENABLE STORAGE IN ROW CHUNK 8192)"},
      {"LOB (a) STORE AS seg", "LOB(a) STORE AS seg"},
      {"LOB (a) STORE AS s1 LOB (b) STORE AS s2", "LOB(a) STORE AS s1 LOB(b) STORE AS s2"},
  };
  for (const auto& c : cases) {
    // Two CLOB columns are declared, so that LOB (a, b) names existing columns.
    const std::string sql = std::string("CREATE TABLE t (a CLOB, b CLOB) ") + c.Lob;
    TClean s(sql);
    auto* t = s.As<TLz_CreateTableStmt>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Text(t->TableProperties), c.Text) << sql;
  }
  TClean s("CREATE TABLE t (doc CLOB) LOB (doc) STORE AS seg (TABLESPACE u ENABLE STORAGE IN ROW CHUNK 8192)");
  // The LOB clause is a column property inside the table properties. The test pins the storage
  // parameters' Kind at 2 and the kinds of its two parameter items at 1 and 3.
  auto* properties = dynamic_cast<_TOracleCreate_table_properties*>(s.As<TLz_CreateTableStmt>()->TableProperties);
  ASSERT_NE(properties, nullptr);
  ASSERT_EQ(Count(properties->ColumnProperties), 1);
  auto* column = dynamic_cast<_TOraclecolumn_properties*>(NodeAt(properties->ColumnProperties, 0));
  auto* lob = dynamic_cast<_TOracleLob_storage_clause*>(column->LobStorageClause);
  ASSERT_NE(lob, nullptr);
  auto* parameters = dynamic_cast<_TOracleLob_Storage_parameters_item*>(lob->StorageParameters);
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->Kind, 2);
  ASSERT_EQ(Count(parameters->LobParameters), 2);
  EXPECT_EQ(dynamic_cast<_TOracleLob_parameters_item*>(NodeAt(parameters->LobParameters, 0))->Kind, 1);
  EXPECT_EQ(dynamic_cast<_TOracleLob_parameters_item*>(NodeAt(parameters->LobParameters, 1))->Kind, 3);
}

// The LOB storage family prints the tokens' own spelling; the other clauses
// follow the keyword case.
TEST(OracleDdlClauses, KeywordCase) {
  // case_keywords is a global option, so it is saved and put back for the tests that run after
  // this one.
  const auto saved = GlobalFmtOpt->case_keywords;
  GlobalFmtOpt->case_keywords = coLowercase;
  {
    TClean s("CREATE TABLE t (a CLOB) LOB (a) STORE AS seg (CACHE) TABLESPACE U");
    auto* t = s.As<TLz_CreateTableStmt>();
    ASSERT_NE(t, nullptr);
    // Under lower-case keywords, the LOB clause still prints its words as written, while
    // TABLESPACE in the physical properties becomes "tablespace". The name U keeps its case.
    EXPECT_EQ(Text(t->TableProperties), "LOB(a) STORE AS seg( CACHE)");
    EXPECT_EQ(Text(t->PhysicalProperties), "tablespace U");
  }
  GlobalFmtOpt->case_keywords = saved;
}

TEST(OracleDdlClauses, ConstraintStateAndIndexTexts) {
  // Option is "" when no ALTER TABLE option exists; Trailer is "" when no enable/disable clause
  // exists.
  const struct {
    const char* Sql;
    const char* Option;  // the first ALTER TABLE option's text
    const char* Trailer;  // the enable/disable clause's text
  } cases[] = {
      {"ALTER TABLE t DROP PRIMARY KEY CASCADE DROP INDEX", "DROP PRIMARY KEY CASCADE DROP INDEX", ""},
      {"ALTER TABLE t DROP PRIMARY KEY CASCADE", "DROP PRIMARY KEY CASCADE ", ""},
      {"ALTER TABLE t ENABLE ALL TRIGGERS", "", "ENABLE ALL TRIGGERS"},
      {"ALTER TABLE t DISABLE TABLE LOCK", "", "DISABLE TABLE LOCK"},
      {"ALTER TABLE t ENABLE NOVALIDATE UNIQUE (a, b) USING INDEX EXCEPTIONS INTO ex CASCADE", "",
       "ENABLE NOVALIDATE UNIQUE (a,b)\r\nUSING INDEX\r\nEXCEPTIONS INTO ex\r\nCASCADE "},
      {"ALTER TABLE t MODIFY CONSTRAINT c USING NO INDEX", "MODIFY CONSTRAINT c USING NO INDEX", ""},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql);
    auto* a = s.As<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(NodeAt(a->AlterOptions, 0)), c.Option) << c.Sql;
    EXPECT_EQ(Text(a->OracleTrailer), c.Trailer) << c.Sql;
  }
}

// ---------------------------------------------------------------- ALTER TABLE

TEST(OracleDdlAlterTable, OptionKinds) {
  // Options is the number of ALTER TABLE options; Kind is the OptionKind of the first option only.
  const struct {
    const char* Sql;
    uint8_t Kind;
    int Options;
  } cases[] = {
      {"ALTER TABLE t ADD c NUMBER", TLzAlterTableOption::atoAddColumn, 1},
      {"ALTER TABLE t MODIFY (a INT, b INT)", TLzAlterTableOption::atoModifyColumn, 1},
      {"ALTER TABLE t DROP COLUMN c", TLzAlterTableOption::atoDropColumn, 1},
      {"ALTER TABLE t SET UNUSED COLUMN c", TLzAlterTableOption::atoSetUnusedColumn, 1},
      {"ALTER TABLE t DROP COLUMNS CONTINUE", TLzAlterTableOption::atoDropColumnsContinue, 1},
      {"ALTER TABLE t RENAME COLUMN a TO b", TLzAlterTableOption::atoRenameColumn, 1},
      {"ALTER TABLE t ADD CONSTRAINT c UNIQUE (a)", TLzAlterTableOption::atoAddConstraint, 1},
      {"ALTER TABLE t RENAME CONSTRAINT a TO b", TLzAlterTableOption::atoRenameConstraint, 1},
      {"ALTER TABLE t DROP UNIQUE (a)", TLzAlterTableOption::atoDropUnique, 1},
      {"ALTER TABLE t PCTFREE 5 NOLOGGING CACHE", TLzAlterTableOption::atoOracleClause, 3},
      {"ALTER TABLE t NOLOGGING", TLzAlterTableOption::atoOracleKeyword, 1},
      {"ALTER TABLE t RENAME TO u", TLzAlterTableOption::atoOracleTableProperty, 1},
  };
  for (const auto& c : cases) {
    // A non-null first option is required before its kind is read, so an empty option list ends
    // the test there.
    TClean s(c.Sql);
    auto* a = s.As<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(Count(a->AlterOptions), c.Options) << c.Sql;
    auto* o = dynamic_cast<TLzAlterTableOption*>(NodeAt(a->AlterOptions, 0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OptionKind, c.Kind) << c.Sql;
  }
}

TEST(OracleDdlAlterTable, Forms) {
  {
    // ENABLE NOVALIDATE belong to the constraint's own state.
    TClean s("ALTER TABLE t ADD CONSTRAINT c PRIMARY KEY (a) ENABLE NOVALIDATE");
    auto* a = s.As<TLz_alterTableStmt>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->OracleTrailer, nullptr);
    auto* o = dynamic_cast<TLzAlterTableOption*>(NodeAt(a->AlterOptions, 0));
    auto* c = dynamic_cast<TLzConstraint*>(o->ConstraintNode);
    ASSERT_NE(c, nullptr);
    auto* state = dynamic_cast<_TOracleConstraintState*>(c->ConstraintTrailer);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(Count(state->Items), 2);
  }
  {
    // ENABLE ALL TRIGGERS alone gives no options at all; the whole clause lands in OracleTrailer.
    TClean s("ALTER TABLE t ENABLE ALL TRIGGERS");
    auto* a = s.As<TLz_alterTableStmt>();
    EXPECT_EQ(a->AlterOptions, nullptr);
    EXPECT_NE(dynamic_cast<_TOracleEnable_disable_clause*>(a->OracleTrailer), nullptr);
  }
  {
    // An unparenthesised MODIFY fills the single ColumnDef. The unparenthesised ADD below instead
    // fills ColumnDefList with one entry.
    TClean s("ALTER TABLE t MODIFY c NUMBER");
    auto* o = dynamic_cast<TLzAlterTableOption*>(NodeAt(s.As<TLz_alterTableStmt>()->AlterOptions, 0));
    EXPECT_NE(o->ColumnDef, nullptr);
    EXPECT_EQ(o->ColumnDefList, nullptr);
  }
  {
    TClean s("ALTER TABLE t ADD c NUMBER");
    auto* o = dynamic_cast<TLzAlterTableOption*>(NodeAt(s.As<TLz_alterTableStmt>()->AlterOptions, 0));
    EXPECT_EQ(o->ColumnDef, nullptr);
    EXPECT_EQ(Count(o->ColumnDefList), 1);
  }
  {
    // The drop-column holder is pinned with Int2 at 5, and its Node1 starts with CHECKPOINT.
    TClean s("ALTER TABLE t DROP UNUSED COLUMNS CHECKPOINT 100");
    auto* o = dynamic_cast<TLzAlterTableOption*>(NodeAt(s.As<TLz_alterTableStmt>()->AlterOptions, 0));
    auto* h = dynamic_cast<TLz_DummyNode*>(o->DropColumnNode);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Int2(), 5);
    EXPECT_EQ(OwnToken(h->Node1, 0), "CHECKPOINT");
  }
  {
    // For SET UNUSED (a, b), List1 holds the two columns and Node1 the two words CASCADE
    // CONSTRAINTS. The pinned Int2 here is 2.
    TClean s("ALTER TABLE t SET UNUSED (a, b) CASCADE CONSTRAINTS");
    auto* o = dynamic_cast<TLzAlterTableOption*>(NodeAt(s.As<TLz_alterTableStmt>()->AlterOptions, 0));
    auto* h = dynamic_cast<TLz_DummyNode*>(o->DropColumnNode);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Int2(), 2);
    EXPECT_EQ(Count(h->List1), 2);
    EXPECT_EQ(OwnTokens(h->Node1), 2);
    // The option's text puts blanks around the parentheses and the comma, unlike the clause texts
    // above.
    EXPECT_EQ(Text(o), "SET UNUSED ( a , b ) CASCADE CONSTRAINTS");
  }
}

TEST(OracleDdlAlterTable, Analysis) {
  // The analysed statement keeps the Oracle trailer, and its description includes ENABLE ALL
  // TRIGGERS after the ADD list.
  TClean s("ALTER TABLE s.t ADD (a INT, b DATE) ENABLE ALL TRIGGERS", true);
  auto* a = s.StatementAs<TAlterTableStatement>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(s.Statement->ErrorCount, 0);
  EXPECT_EQ(U8(a->GetSqlDesc()).find("ENABLE ALL TRIGGERS") != std::string::npos, true) << U8(a->GetSqlDesc());
}

// ---------------------------------------------------------------- CREATE INDEX, VIEW, DROP

TEST(OracleDdlIndex, KindColumnsAndProperties) {
  // BITMAP sets IndexKind to 2 and keeps its word in KindToken. The plain index further down has
  // IndexKind 0 and no KindToken.
  TClean s("CREATE BITMAP INDEX i ON t (a DESC, b) TABLESPACE u NOLOGGING");
  auto* n = s.As<TLz_CreateIndexSqlStatement>();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->IndexKind, 2);
  EXPECT_EQ(Text(n->KindToken), "BITMAP");
  ASSERT_EQ(Count(n->IndexColumns), 2);
  auto* first = dynamic_cast<TLz_DummyNode*>(NodeAt(n->IndexColumns, 0));
  auto* second = dynamic_cast<TLz_DummyNode*>(NodeAt(n->IndexColumns, 1));
  // The index columns are holder nodes: the DESC column carries Int1 2, the unmarked b carries 0,
  // and b holds the comma written before it.
  EXPECT_EQ(first->Int1, 2);
  EXPECT_EQ(second->Int1, 0);
  EXPECT_EQ(Text(second->SeparatorToken), ",");
  // The index clause puts each attribute on a line of its own.
  EXPECT_EQ(Text(n->OracleIndexClause), "TABLESPACE u\r\nNOLOGGING");
  TClean plain("CREATE INDEX i ON t (a)");
  EXPECT_EQ(plain.As<TLz_CreateIndexSqlStatement>()->IndexKind, 0);
  EXPECT_EQ(plain.As<TLz_CreateIndexSqlStatement>()->KindToken, nullptr);
}

// USING INDEX ( CREATE INDEX ... ) prints the embedded statement from its
// parse node until an analysis builds the statement, then from the statement.
TEST(OracleDdlIndex, UsingIndexWithCreateIndex) {
  // The path runs from the option's ConstraintStateNode through the first state item to its USING
  // INDEX clause.
  TClean s("ALTER TABLE t MODIFY CONSTRAINT c USING INDEX (CREATE INDEX i ON t (a))");
  auto* o = dynamic_cast<TLzAlterTableOption*>(NodeAt(s.As<TLz_alterTableStmt>()->AlterOptions, 0));
  auto* state = dynamic_cast<_TOracleConstraintState*>(o->ConstraintStateNode);
  ASSERT_NE(state, nullptr);
  auto* item = dynamic_cast<_TOracleConstraintStateItem*>(NodeAt(state->Items, 0));
  auto* clause = dynamic_cast<_TOracleUsingIndexClause*>(item->UsingIndexClause);
  ASSERT_NE(clause, nullptr);
  // Before any analysis, no index statement exists; the text still starts with "USING INDEX(",
  // built from the parse node.
  EXPECT_EQ(clause->IndexStatement, nullptr);
  EXPECT_FALSE(Text(clause).empty());
  EXPECT_EQ(Text(clause).rfind("USING INDEX(", 0), 0u) << Text(clause);
  // AnalyzeInStatement returns 0 and builds the CREATE INDEX statement named i. After that, the
  // text comes from the statement, which breaks the column list onto a new indented line.
  EXPECT_EQ(clause->AnalyzeInStatement(s.Statement), 0);
  ASSERT_NE(clause->IndexStatement, nullptr);
  EXPECT_EQ(U8(clause->IndexStatement->GetIndexName()), "i");
  EXPECT_EQ(Text(clause), "USING INDEX(CREATE INDEX i ON t (\r\n                  a))");
  // A second analysis replaces the statement.
  EXPECT_EQ(clause->AnalyzeInStatement(s.Statement), 0);
  EXPECT_NE(clause->IndexStatement, nullptr);
}

TEST(OracleDdlView, Fields) {
  {
    // OR REPLACE and FORCE set ViewFlag1 and ViewFlag2 to 1, and WITH CHECK OPTION sets ViewFlag3
    // to 2. The check constraint's name c1 is kept in ViewText.
    TClean s("CREATE OR REPLACE FORCE VIEW v (a, b) AS SELECT x, y FROM t WITH CHECK OPTION CONSTRAINT c1");
    auto* v = s.As<TLz_CreateViewSqlStatement>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ViewFlag1, 1);
    EXPECT_EQ(v->ViewFlag2, 1);
    EXPECT_EQ(v->ViewFlag3, 2);
    EXPECT_EQ(U8(v->ViewText), "c1");
    auto* alias = dynamic_cast<_TOracleViewAliasClause*>(v->ViewOption23);
    ASSERT_NE(alias, nullptr);
    // The alias list puts each alias after the first on a new line, indented by one blank.
    EXPECT_EQ(Text(alias), "(a,\r\n b)");
    // The view's first five own tokens are CREATE, VIEW, AS, OR and REPLACE in that order. OR
    // REPLACE comes after AS here, not in its source position.
    EXPECT_EQ(OwnToken(v, 0) + OwnToken(v, 1) + OwnToken(v, 2) + OwnToken(v, 3) + OwnToken(v, 4),
              "CREATEVIEWASORREPLACE");
  }
  {
    TClean s("CREATE VIEW v (a PRIMARY KEY RELY DISABLE NOVALIDATE) AS SELECT 1 FROM dual");
    auto* v = s.As<TLz_CreateViewSqlStatement>();
    // A view without OR REPLACE, FORCE or a WITH clause leaves all three flags at 0.
    EXPECT_EQ(v->ViewFlag1, 0);
    EXPECT_EQ(v->ViewFlag2, 0);
    EXPECT_EQ(v->ViewFlag3, 0);
    // The constraint's state stands on lines of its own under the constraint.
    EXPECT_EQ(Text(v->ViewOption23),
              "(a PRIMARY KEY\r\n            RELY\r\n            DISABLE\r\n            NOVALIDATE)");
  }
}

TEST(OracleDdlDrop, Nodes) {
  {
    // Only PURGE is written, so the CASCADE and CONSTRAINTS token fields stay null.
    TClean s("DROP TABLE t PURGE");
    auto* d = s.As<TLz_DropTableStmt>();
    EXPECT_EQ(Text(d->PurgeToken), "PURGE");
    EXPECT_EQ(d->CascadeToken, nullptr);
    EXPECT_EQ(d->ConstraintsToken, nullptr);
  }
  {
    TClean s("DROP INDEX i FORCE");
    EXPECT_EQ(OwnToken(s.As<TLz_DropIndexSqlStatement>(), 2), "FORCE");
  }
  {
    TClean s("DROP VIEW v CASCADE CONSTRAINTS");
    // The statement holds four of the five written words as its own tokens.
    EXPECT_EQ(OwnTokens(s.As<TLz_DropViewSqlStatement>()), 4);
  }
}

// ---------------------------------------------------------------- Oracle-only statements

TEST(OracleStatements, CommentOn) {
  // Kind is the ObjectKind the statement must hold. Named tells whether ObjectName is set: it is
  // not for OPERATOR, INDEXTYPE or MINING MODEL. Desc is the description GetSqlDesc must give.
  const struct {
    const char* Sql;
    uint8_t Kind;
    bool Named;
    const char* Desc;
  } cases[] = {
      {"COMMENT ON TABLE t IS 'x'", 1, true, "COMMENT ON TABLE t IS 'x'"},
      {"comment on column s.t.c is 'x'", 6, true, "comment on column s.t.c is 'x'"},
      {"COMMENT ON OPERATOR o IS 'x'", 32, false, "COMMENT ON OPERATOR o IS 'x'"},
      {"COMMENT ON INDEXTYPE i IS 'x'", 31, false, "COMMENT ON INDEXTYPE i IS 'x'"},
      {"COMMENT ON MATERIALIZED VIEW mv IS 'x'", 29, true, "COMMENT ON MATERIALIZED VIEW mv IS 'x'"},
      {"COMMENT ON MINING MODEL m IS 'x'", 30, false, "COMMENT ON MINING MODEL m IS 'x'"},
      {"COMMENT ON TABLE t\n  IS /* c */ 'x'", 1, true, "COMMENT ON TABLE t IS 'x'"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql, true);
    auto* st = s.StatementAs<TOracleCommentOnSqlStmt>();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->ObjectKind, c.Kind) << c.Sql;
    EXPECT_EQ(st->ObjectName != nullptr, c.Named) << c.Sql;
    // The comment is kept with its quotes.
    EXPECT_EQ(U8(st->Comment), "'x'");
    EXPECT_EQ(U8(st->GetSqlDesc()), c.Desc) << c.Sql;
  }
  TClean table("COMMENT ON TABLE t IS 'x'", true);
  auto* st = table.StatementAs<TOracleCommentOnSqlStmt>();
  // The analysis marks the name's token with the object type that matches the kind: a table here,
  // and a materialized view for the next statement.
  EXPECT_EQ(st->ObjectName->GetNameToken()->DBObjType, dotTable);
  TClean mv("COMMENT ON MATERIALIZED VIEW mv IS 'x'", true);
  EXPECT_EQ(mv.StatementAs<TOracleCommentOnSqlStmt>()->ObjectName->GetNameToken()->DBObjType, dotMaterializedView);
  // The walk: the statement in place of its node.
  EXPECT_EQ(Walked(st), "COMMENT ON TABLE t IS 'x'");
}

TEST(OracleStatements, CommentOnThatDoesNotParse) {
  // IS and the comment are missing, so an error is recorded. The statement object is still built
  // and must be of the COMMENT ON class.
  TStmt s("COMMENT ON TABLE t", true);
  auto* st = s.StatementAs<TOracleCommentOnSqlStmt>();
  ASSERT_NE(st, nullptr);
  EXPECT_GT(s.Statement->ErrorCount, 0);
  // Parsing the statement again fails with -1, and both texts are "" because no tree stands behind
  // them.
  EXPECT_EQ(st->DoParseStatement(nullptr), -1);
  EXPECT_EQ(U8(st->GetSqlDesc()), "");
  EXPECT_EQ(U8(st->GetAsPrettyText()), "");
}

TEST(OracleStatements, CreateSequence) {
  // Options is the number of sequence options. Desc puts each option on a line of its own,
  // indented by the option IndentLen in force, which here gives two blanks.
  const struct {
    const char* Sql;
    int Options;
    const char* Desc;
  } cases[] = {
      {"CREATE SEQUENCE s", 0, "CREATE SEQUENCE s"},
      {"CREATE SEQUENCE s INCREMENT BY 5 START WITH -10 NOCACHE", 3,
       "CREATE SEQUENCE s\r\n  INCREMENT BY 5\r\n  START WITH  -10\r\n  NOCACHE"},
      {"create sequence sch.s increment by -1 maxvalue 100 cycle", 3,
       "create sequence sch.s\r\n  increment by  -1\r\n  maxvalue 100\r\n  cycle"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql, true);
    auto* st = s.StatementAs<TOracleCreateSequenceStmt>();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(Count(st->SequenceOptions), c.Options) << c.Sql;
    EXPECT_EQ(U8(st->GetSqlDesc()), c.Desc) << c.Sql;
    ASSERT_NE(st->SequenceName, nullptr);
    // The analysis marks the sequence name as a sequence object.
    EXPECT_EQ(st->SequenceName->GetNameToken()->DBObjType, dotSequence);
  }
  TClean s("CREATE SEQUENCE s INCREMENT BY -1", true);
  // Each option is a holder node: BY is its Item2, and its value is the expression in Node1, which
  // for -1 is a unary expression.
  auto* option = dynamic_cast<TLz_DummyNode*>(NodeAt(s.StatementAs<TOracleCreateSequenceStmt>()->SequenceOptions, 0));
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(Text(option->Item2()), "BY");
  auto* value = dynamic_cast<TLzCustomExpression*>(option->Node1);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->oper, Expr_Unary);
  EXPECT_EQ(Walked(s.Statement), "CREATE SEQUENCE s INCREMENT BY  -1");
  // IndentLen 0: the options start at the first column.
  const auto saved = GlobalFmtOpt->IndentLen;
  GlobalFmtOpt->IndentLen = 0;
  TClean zero("CREATE SEQUENCE s CYCLE ORDER", true);
  EXPECT_EQ(U8(zero.Statement->GetSqlDesc()), "CREATE SEQUENCE s\r\nCYCLE\r\nORDER");
  GlobalFmtOpt->IndentLen = saved;
}

TEST(OracleStatements, CreateSynonym) {
  // Public is the expected IsPublic flag, and Desc is both the expected description and the
  // expected pretty text.
  const struct {
    const char* Sql;
    bool Public;
    const char* Desc;
  } cases[] = {
      {"CREATE SYNONYM s FOR t", false, "CREATE SYNONYM s FOR t"},
      {"CREATE OR REPLACE PUBLIC SYNONYM s FOR u.t@lnk", true, "CREATE OR REPLACE PUBLIC SYNONYM s FOR u.t@lnk"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql, true);
    auto* st = s.StatementAs<TOracleCreateSynonymStmt>();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->IsPublic, c.Public) << c.Sql;
    EXPECT_EQ(U8(st->GetSqlDesc()), c.Desc) << c.Sql;
    EXPECT_EQ(U8(st->GetAsPrettyText()), c.Desc) << c.Sql;
    // The analysis marks the synonym's name as a synonym object.
    EXPECT_EQ(st->SynonymName->GetNameToken()->DBObjType, dotSynonym);
  }
  // "s t" lacks FOR, so the check fails. IsPublic then stays false although PUBLIC was written,
  // and a second parse returns -1.
  TStmt bad("CREATE PUBLIC SYNONYM s t", true);
  auto* st = bad.StatementAs<TOracleCreateSynonymStmt>();
  ASSERT_NE(st, nullptr);
  EXPECT_FALSE(st->IsPublic);
  EXPECT_EQ(st->DoParseStatement(nullptr), -1);
}

}  // namespace oracleddltest

namespace oracleddltest {

// ORGANIZATION EXTERNAL: the access parameters kept as written, the locations
// one a line under the first.
TEST(OracleDdlExternal, Clause) {
  // A single statement that holds every part of an external table: the access type, the directory,
  // verbatim access parameters, two locations and a reject limit.
  TClean s("CREATE TABLE t (a CHAR(10)) ORGANIZATION EXTERNAL (TYPE oracle_loader DEFAULT DIRECTORY d "
           "ACCESS PARAMETERS (RECORDS DELIMITED BY NEWLINE FIELDS (a CHAR(10))) LOCATION ('a.txt', d:'b.txt')) "
           "REJECT LIMIT UNLIMITED");
  auto* physical = dynamic_cast<_TOraclePhysical_properties*>(s.As<TLz_CreateTableStmt>()->PhysicalProperties);
  ASSERT_NE(physical, nullptr);
  auto* external = dynamic_cast<_TOracleExternal_table_clause*>(physical->ExternalTableClause);
  ASSERT_NE(external, nullptr);
  EXPECT_EQ(Text(external->RejectLimit), "UNLIMITED");
  auto* data = dynamic_cast<_TOracleExternal_data_properties*>(external->DataProperties);
  ASSERT_NE(data, nullptr);
  auto* spec = dynamic_cast<_TOracleOpaque_format_spec*>(data->OpaqueFormatSpec);
  ASSERT_NE(spec, nullptr);
  // The access parameters are kept as one opaque text, with their inner parentheses as written.
  EXPECT_EQ(Text(spec), "RECORDS DELIMITED BY NEWLINE FIELDS (a CHAR(10))");
  ASSERT_EQ(Count(data->Locations), 2);
  // The second location names its directory d before the colon, and it holds the comma written
  // before it.
  auto* second = dynamic_cast<_TOracleDirectory_location*>(NodeAt(data->Locations, 1));
  EXPECT_EQ(Text(second->DirectoryName), "d");
  EXPECT_EQ(Text(second->SeparatorToken), ",");
  EXPECT_EQ(Text(second), "d:'b.txt'");
  // Each property stands on a line indented by one blank. " LOCATION(" is 10 characters wide, so
  // the second location, after 10 blanks, starts under the first.
  EXPECT_EQ(Text(external),
            "(TYPE oracle_loader\r\n DEFAULT DIRECTORY d\r\n ACCESS PARAMETERS\r\n ( RECORDS DELIMITED BY NEWLINE "
            "FIELDS (a CHAR(10))\r\n )\r\n LOCATION('a.txt',\r\n          d:'b.txt')\r\n)\r\nREJECT LIMIT UNLIMITED");
  EXPECT_EQ(Text(physical->ExternalToken), "EXTERNAL");
}

TEST(OracleDdlExternal, FormsAndErrors) {
  {
    // Without a TYPE property, the opening parenthesis stands on a line of its own.
    TClean s("CREATE TABLE t (a INT) ORGANIZATION EXTERNAL (DEFAULT DIRECTORY d LOCATION ('a.txt'))");
    auto* physical = dynamic_cast<_TOraclePhysical_properties*>(s.As<TLz_CreateTableStmt>()->PhysicalProperties);
    ASSERT_NE(physical, nullptr);
    // Without TYPE the parenthesis stands alone on its line.
    EXPECT_EQ(Text(physical->ExternalTableClause), "(\r\n DEFAULT DIRECTORY d\r\n LOCATION('a.txt')\r\n)");
  }
  {
    // The access parameters keep their white space and line breaks (written CR LF).
    TClean s("CREATE TABLE t (a INT) ORGANIZATION EXTERNAL (DEFAULT DIRECTORY d ACCESS PARAMETERS (FIELDS\n"
             "   TERMINATED BY ',') LOCATION ('a.txt'))");
    auto* physical = dynamic_cast<_TOraclePhysical_properties*>(s.As<TLz_CreateTableStmt>()->PhysicalProperties);
    auto* external = dynamic_cast<_TOracleExternal_table_clause*>(physical->ExternalTableClause);
    auto* data = dynamic_cast<_TOracleExternal_data_properties*>(external->DataProperties);
    // The line break written as LF inside the access parameters appears as CR LF in the text, and
    // the three blanks after it are kept.
    EXPECT_EQ(Text(data->OpaqueFormatSpec), "FIELDS\r\n   TERMINATED BY ','");
  }
  {
    // USING CLOB: the query joins the text once an analysis made its select.
    TClean s("CREATE TABLE t (a INT) ORGANIZATION EXTERNAL (DEFAULT DIRECTORY d ACCESS PARAMETERS USING CLOB "
             "SELECT x FROM p LOCATION ('a.txt'))");
    auto* physical = dynamic_cast<_TOraclePhysical_properties*>(s.As<TLz_CreateTableStmt>()->PhysicalProperties);
    auto* external = dynamic_cast<_TOracleExternal_table_clause*>(physical->ExternalTableClause);
    auto* data = dynamic_cast<_TOracleExternal_data_properties*>(external->DataProperties);
    ASSERT_NE(data, nullptr);
    // Before the analysis, the text stops at USING CLOB: no select has been built yet for the
    // query that follows.
    EXPECT_EQ(Text(data), "DEFAULT DIRECTORY d\r\nACCESS PARAMETERS\r\nUSING CLOB\r\nLOCATION('a.txt')");
    // AnalyzeInStatement returns 0 and builds ClobSelect. From then on, the query's text follows
    // USING CLOB.
    EXPECT_EQ(data->AnalyzeInStatement(s.Statement), 0);
    ASSERT_NE(data->ClobSelect, nullptr);
    EXPECT_NE(Text(data).find("USING CLOB SELECT"), std::string::npos) << Text(data);
  }
  // Unbalanced access parameters: the ')' of LOCATION is missing.
  TStmt bad("CREATE TABLE t (a INT) ORGANIZATION EXTERNAL (DEFAULT DIRECTORY d ACCESS PARAMETERS (a (b) LOCATION "
            "('a.txt'))");
  EXPECT_NE(bad.FirstError(), "");
}

}  // namespace oracleddltest

namespace oracleddltest {

// A query in parentheses may end in WITH READ ONLY or WITH CHECK OPTION: the
// restriction holder is the query's, its words in the holder's own list.
TEST(OracleDdlView, SubqueryRestrictionInParentheses) {
  // Kind is the holder's Int1, 2 for CHECK OPTION and 1 for READ ONLY. Words is the text of the
  // holder's own tokens, joined by blanks.
  const struct {
    const char* Sql;
    int32_t Kind;
    const char* Words;
  } cases[] = {
      {"SELECT * FROM (SELECT a FROM t WITH CHECK OPTION)", 2, "WITH CHECK OPTION"},
      {"SELECT * FROM (SELECT a FROM t WITH READ ONLY CONSTRAINT c)", 1, "WITH READ ONLY CONSTRAINT c"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql);
    auto* outer = s.As<TLz_SelectStmt>();
    ASSERT_NE(outer, nullptr);
    auto* ref = dynamic_cast<TLz_TableRef*>(NodeAt(outer->FromList, 0));
    ASSERT_NE(ref, nullptr);
    auto* query = dynamic_cast<TLz_SelectStmt*>(ref->TableSource);
    ASSERT_NE(query, nullptr) << c.Sql;
    // The restriction is kept in the inner select's Rare() part, not on the outer statement.
    auto* holder = dynamic_cast<TLz_DummyNode*>(query->Rare().SubqueryRestriction);
    ASSERT_NE(holder, nullptr) << c.Sql;
    EXPECT_EQ(holder->Int1, c.Kind) << c.Sql;
    std::string words;
    // All the words, including CONSTRAINT and its name, are own tokens of the holder.
    for (int i = 0; i < OwnTokens(holder); ++i) words += (i > 0 ? " " : "") + OwnToken(holder, i);
    EXPECT_EQ(words, c.Words) << c.Sql;
  }
  // The same restriction inside INSERT INTO (...) must check cleanly; TClean's constructor is the
  // whole test of that.
  TClean insert("INSERT INTO (SELECT a FROM t WITH CHECK OPTION) VALUES (1)");
}

}  // namespace oracleddltest

namespace oracleddltest {

// The statement's text: each clause on a line, the query after AS with its
// continuation lines three columns in.
TEST(OracleMView, Texts) {
  // Each expected description uses CR LF. "AS " is three characters wide, so the query's
  // continuation lines are indented by three blanks to put From under Select.
  const struct {
    const char* Sql;
    const char* Desc;
  } cases[] = {
      {"CREATE MATERIALIZED VIEW mv AS SELECT * FROM t", "CREATE MATERIALIZED VIEW mv\r\nAS Select *\r\n   From t"},
      {"CREATE MATERIALIZED VIEW mv AS SELECT a FROM t WHERE a > 1",
       "CREATE MATERIALIZED VIEW mv\r\nAS Select a\r\n   From t\r\n   Where a > 1"},
      {"CREATE MATERIALIZED VIEW mv ON PREBUILT TABLE AS SELECT * FROM t",
       "CREATE MATERIALIZED VIEW mv\r\nON PREBUILT TABLE\r\nAS Select *\r\n   From t"},
      {"CREATE MATERIALIZED VIEW mv ON PREBUILT TABLE WITHOUT REDUCED PRECISION AS SELECT * FROM t",
       "CREATE MATERIALIZED VIEW mv\r\nON PREBUILT TABLE WITHOUT REDUCED PRECISION\r\nAS Select *\r\n   From t"},
      {"CREATE MATERIALIZED VIEW mv REFRESH FAST ON DEMAND START WITH SYSDATE NEXT SYSDATE AS SELECT * FROM t",
       "CREATE MATERIALIZED VIEW mv\r\nREFRESH FAST ON DEMAND START WITH SYSDATE NEXT SYSDATE\r\nAS Select *\r\n   From t"},
      {"CREATE MATERIALIZED VIEW mv NEVER REFRESH AS SELECT * FROM t",
       "CREATE MATERIALIZED VIEW mv\r\nNEVER REFRESH\r\nAS Select *\r\n   From t"},
      {"CREATE MATERIALIZED VIEW mv REFRESH USING DEFAULT LOCAL ROLLBACK SEGMENT ENFORCED CONSTRAINTS AS SELECT * FROM t",
       "CREATE MATERIALIZED VIEW mv\r\nREFRESH USING DEFAULT LOCAL ROLLBACK SEGMENT ENFORCED CONSTRAINTS\r\n"
       "AS Select *\r\n   From t"},
      {"CREATE MATERIALIZED VIEW mv OF ty TABLESPACE ts CACHE PARALLEL 4 BUILD IMMEDIATE USING INDEX REFRESH COMPLETE "
       "WITH ROWID FOR UPDATE ENABLE QUERY REWRITE AS SELECT a FROM t",
       "CREATE MATERIALIZED VIEW mv\r\nOF ty\r\nTABLESPACE ts\r\nCACHE\r\nPARALLEL 4\r\nBUILD IMMEDIATE\r\nUSING INDEX\r\n"
       "REFRESH COMPLETE WITH ROWID\r\nFOR UPDATE\r\nENABLE QUERY REWRITE\r\nAS Select a\r\n   From t"},
  };
  for (const auto& c : cases) {
    // Analysed, so that the subquery statement exists and the description can print it.
    TClean s(c.Sql, true);
    auto* st = s.StatementAs<TOracleCreateMaterializedViewStmt>();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(U8(st->GetSqlDesc()), c.Desc) << c.Sql;
  }
  // The pretty text takes the tokens' pretty texts: the case options apply to
  // the keywords, the words that may also be names keep their spelling.
  TClean s("create materialized view mv refresh force as select a, b from t", true);
  // The words that may also be names keep their spelling, such as "materialized" and "refresh",
  // while CREATE, VIEW, FORCE and the query keywords become upper case.
  EXPECT_EQ(U8(s.Statement->GetAsPrettyText()),
            "CREATE materialized VIEW mv\r\nrefresh FORCE\r\nAS SELECT a,\r\n          b\r\n   FROM   t");
}

TEST(OracleMView, Fields) {
  // A materialized view with none of the optional clauses: its cache, build and refresh fields
  // stay null.
  TClean plain("CREATE MATERIALIZED VIEW mv AS SELECT * FROM t", true);
  auto* n = plain.As<_TOracleCreateMaterializedViewStmt>();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(Text(n->MViewName), "mv");
  EXPECT_EQ(n->MViewName->GetNameToken()->DBObjType, dotMaterializedView);
  EXPECT_EQ(n->CacheToken, nullptr);
  EXPECT_EQ(n->BuildToken, nullptr);
  EXPECT_EQ(n->RefreshClause, nullptr);
  EXPECT_EQ(Text(n->AsToken), "AS");
  auto* st = plain.StatementAs<TOracleCreateMaterializedViewStmt>();
  ASSERT_NE(st->Subquery, nullptr);
  // The analysed subquery finds the one table t.
  ASSERT_EQ(st->Subquery->Tables->Count(), 1);
  EXPECT_EQ(U8(st->Subquery->Tables->GetTables(0)->GetTableName()), "t");
  // The walk takes the analysed query, not its parse node.
  std::vector<TLzVisitedAbs*> walked;
  // The items are gathered in walk order, and the last one must be the analysed Subquery itself,
  // not its parse node.
  st->ForEachChild([&](TLzVisitedAbs* Item) { walked.push_back(Item); });
  ASSERT_FALSE(walked.empty());
  EXPECT_EQ(walked.back(), static_cast<TLzVisitedAbs*>(st->Subquery));
  // DoParseStatement returns 0 for a statement that parsed, where the failing forms above return
  // -1.
  EXPECT_EQ(st->DoParseStatement(nullptr), 0);

  TClean build("CREATE MATERIALIZED VIEW mv BUILD DEFERRED AS SELECT * FROM t");
  n = build.As<_TOracleCreateMaterializedViewStmt>();
  EXPECT_EQ(n->CacheToken, nullptr);
  EXPECT_EQ(n->ParallelClause, nullptr);
  EXPECT_EQ(Text(n->BuildToken), "BUILD");
  EXPECT_EQ(Text(n->BuildModeToken), "DEFERRED");

  // The six words ON PREBUILT TABLE WITH REDUCED PRECISION fill the prebuilt token slots 0 to 5 in
  // order, so WITH sits at slot 3 and PRECISION at slot 5.
  TClean prebuilt("CREATE MATERIALIZED VIEW mv ON PREBUILT TABLE WITH REDUCED PRECISION AS SELECT * FROM t");
  n = prebuilt.As<_TOracleCreateMaterializedViewStmt>();
  EXPECT_EQ(Text(n->PrebuiltTokens[3]), "WITH");
  EXPECT_EQ(Text(n->PrebuiltTokens[5]), "PRECISION");

  TClean refresh("CREATE MATERIALIZED VIEW mv REFRESH FAST ON DEMAND START WITH SYSDATE NEXT SYSDATE + 1 "
                 "AS SELECT * FROM t");
  auto* clause = dynamic_cast<_TOracleCreate_mv_refresh*>(refresh.As<_TOracleCreateMaterializedViewStmt>()->RefreshClause);
  ASSERT_NE(clause, nullptr);
  // The refresh words form four options. The last one holds NEXT and, as a whole expression,
  // SYSDATE + 1.
  ASSERT_EQ(Count(clause->Options), 4);
  auto* next = dynamic_cast<_TOracleCreate_mv_refresh_option*>(NodeAt(clause->Options, 3));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Text(next->NextKeyword), "NEXT");
  EXPECT_NE(dynamic_cast<TLzCustomExpression*>(next->NextExpr), nullptr);
  EXPECT_EQ(Walked(clause), "REFRESH FAST ON DEMAND START WITH SYSDATE NEXT SYSDATE + 1");

  TClean never("CREATE MATERIALIZED VIEW mv NEVER REFRESH AS SELECT * FROM t");
  clause = dynamic_cast<_TOracleCreate_mv_refresh*>(never.As<_TOracleCreateMaterializedViewStmt>()->RefreshClause);
  ASSERT_NE(clause, nullptr);
  // NEVER REFRESH keeps no options, yet its walk still gives both words.
  EXPECT_EQ(clause->Options, nullptr);
  EXPECT_EQ(Walked(clause), "NEVER REFRESH");

  TClean usingClause("CREATE MATERIALIZED VIEW mv REFRESH USING DEFAULT LOCAL ROLLBACK SEGMENT ENFORCED CONSTRAINTS "
                "AS SELECT * FROM t");
  clause = dynamic_cast<_TOracleCreate_mv_refresh*>(usingClause.As<_TOracleCreateMaterializedViewStmt>()->RefreshClause);
  // The whole USING phrase is one option, and its UsingItems list holds two entries.
  ASSERT_EQ(Count(clause->Options), 1);
  auto* using_option = dynamic_cast<_TOracleCreate_mv_refresh_option*>(NodeAt(clause->Options, 0));
  ASSERT_NE(using_option, nullptr);
  EXPECT_EQ(Count(using_option->UsingItems), 2);
  EXPECT_EQ(Text(using_option), "USING DEFAULT LOCAL ROLLBACK SEGMENT ENFORCED CONSTRAINTS");
}

TEST(OracleMView, Grammar) {
  const struct {
    const char* Sql;
    // An empty Error means the statement must check cleanly.
    const char* Error;  // the first wrong token; "" when accepted
  } cases[] = {
      {"CREATE MATERIALIZED VIEW s.mv (a, b) REFRESH COMPLETE ON COMMIT WITH PRIMARY KEY AS SELECT a, b FROM t", ""},
      {"CREATE MATERIALIZED VIEW mv USING INDEX REFRESH FAST AS SELECT * FROM t", ""},
      {"CREATE MATERIALIZED VIEW mv REFRESH USING ROLLBACK SEGMENT rb MASTER ROLLBACK SEGMENT mr AS SELECT * FROM t", ""},
      {"CREATE MATERIALIZED VIEW mv DISABLE QUERY REWRITE AS (SELECT * FROM t)", ""},
      {"CREATE MATERIALIZED VIEW mv REFRESH AS SELECT * FROM t", "AS"},
      {"CREATE MATERIALIZED VIEW mv BUILD AS SELECT * FROM t", "AS"},
      {"CREATE MATERIALIZED VIEW mv SELECT * FROM t", "SELECT"},
      {"CREATE MATERIALIZED VIEW LOG ON t WITH , ROWID", ","},
      {"CREATE MATERIALIZED VIEW LOG ON t INCLUDING VALUES", "VALUES"},
      {"CREATE MATERIALIZED VIEW LOG ON t WITH ROWID (a) SEQUENCE", "SEQUENCE"},
  };
  for (const auto& c : cases) {
    TStmt s(c.Sql);
    EXPECT_EQ(s.FirstError(), c.Error) << c.Sql;
  }
}

// The log's text is its pretty text: the tokens after the case options.
TEST(OracleMViewLog, Texts) {
  // Attributes is the count of the log's attribute list; when it is 0 the list itself must be
  // null. Desc is both the expected description and the expected pretty text.
  const struct {
    const char* Sql;
    int Attributes;
    const char* Desc;
  } cases[] = {
      {"CREATE MATERIALIZED VIEW LOG ON t", 0, "CREATE MATERIALIZED VIEW LOG ON t"},
      {"CREATE MATERIALIZED VIEW LOG ON t TABLESPACE ts NOLOGGING WITH ROWID, SEQUENCE (a, b) INCLUDING NEW VALUES", 2,
       "CREATE MATERIALIZED VIEW LOG ON t\r\nTABLESPACE ts\r\nNOLOGGING\r\nWITH ROWID, SEQUENCE(a,b)\r\n"
       "INCLUDING NEW VALUES"},
      {"CREATE MATERIALIZED VIEW LOG ON t WITH PRIMARY KEY, ROWID", 0,
       "CREATE MATERIALIZED VIEW LOG ON t\r\nWITH PRIMARY KEY, ROWID"},
      {"CREATE MATERIALIZED VIEW LOG ON a.b.c PCTFREE 5 PCTUSED 60 NOCACHE PARALLEL WITH OBJECT ID EXCLUDING NEW VALUES",
       2, "CREATE MATERIALIZED VIEW LOG ON a.b.c\r\nPCTFREE 5\r\nPCTUSED 60\r\nNOCACHE\r\nPARALLEL\r\nWITH OBJECT ID\r\n"
          "EXCLUDING NEW VALUES"},
      {"create materialized view log on t with primary key (a) excluding new values", 0,
       "CREATE materialized VIEW log ON t\r\nWITH PRIMARY KEY(a)\r\nexcluding NEW VALUES"},
  };
  for (const auto& c : cases) {
    TClean s(c.Sql, true);
    auto* st = s.StatementAs<TOracleCreateMaterializedViewLogStmt>();
    ASSERT_NE(st, nullptr);
    // RootAs gives the parse node behind the analysed statement.
    auto* n = st->RootAs<_TOracleCreateMaterializedViewLogStmt>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(Count(n->Attributes), c.Attributes) << c.Sql;
    if (c.Attributes == 0) {
      EXPECT_EQ(n->Attributes, nullptr) << c.Sql;
    }
    EXPECT_EQ(U8(st->GetSqlDesc()), c.Desc) << c.Sql;
    EXPECT_EQ(U8(st->GetAsPrettyText()), c.Desc) << c.Sql;
    EXPECT_EQ(st->DoParseStatement(nullptr), 0);
  }
}

TEST(OracleMViewLog, WithItems) {
  // The WITH list holds three items: PRIMARY KEY, ROWID with the comma before it, and the column
  // list.
  TClean s("CREATE MATERIALIZED VIEW LOG ON t WITH PRIMARY KEY, ROWID (a, b)");
  auto* n = s.As<_TOracleCreateMaterializedViewLogStmt>();
  ASSERT_NE(n, nullptr);
  ASSERT_EQ(Count(n->WithItems), 3);
  auto* first = dynamic_cast<_TOracleCreatematerializedviewlog_withoption*>(NodeAt(n->WithItems, 0));
  auto* second = dynamic_cast<_TOracleCreatematerializedviewlog_withoption*>(NodeAt(n->WithItems, 1));
  auto* columns = dynamic_cast<_TOracleCreatematerializedviewlog_withoption*>(NodeAt(n->WithItems, 2));
  ASSERT_TRUE(first != nullptr && second != nullptr && columns != nullptr);
  // Only the second item carries a comma. The column list follows ROWID without one, and its text
  // drops the blanks.
  EXPECT_EQ(first->CommaToken, nullptr);
  EXPECT_EQ(Text(second->CommaToken), ",");
  EXPECT_EQ(Text(second), ", ROWID");
  EXPECT_EQ(columns->CommaToken, nullptr);
  EXPECT_EQ(Text(columns), "(a,b)");
  // The walk separates every token, the comma and the parentheses included.
  EXPECT_EQ(Walked(n), "CREATE MATERIALIZED VIEW LOG ON t WITH PRIMARY KEY , ROWID ( a , b )");
  // Without ON the log fails to parse, so a second parse returns -1 and the pretty text is "".
  TStmt bad("CREATE MATERIALIZED VIEW LOG t", true);
  auto* st = bad.StatementAs<TOracleCreateMaterializedViewLogStmt>();
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->DoParseStatement(nullptr), -1);
  EXPECT_EQ(U8(st->GetAsPrettyText()), "");
}

}  // namespace oracleddltest

// ---------------------------------------------------------------- partitioned indexes, partition storage, domain indexes

namespace oracleddltest {

// The CREATE INDEX statement's index properties.
_TOracleIndexProperties* IndexProperties(const TStmt& S) {
  // Gives nullptr when the root is not a CREATE INDEX statement, or when its Oracle index clause
  // is not an index-properties node.
  auto* n = S.As<TLz_CreateIndexSqlStatement>();
  return n != nullptr ? dynamic_cast<_TOracleIndexProperties*>(n->OracleIndexClause) : nullptr;
}

// Gives every token spelt Word (any case) the token code Code before the
// syntax check: the grammar's forms on codes that no word of the keyword
// table carries.
std::function<void(TCustomSqlStatement*)> Recode(const std::string& Word, int32_t Code) {
  // Word and Code are captured by value, because the hook runs later, inside the statement's
  // check. The match ignores case, and every token so spelt is changed, including one used as a
  // name.
  return [Word, Code](TCustomSqlStatement* Statement) {
    for (int i = 0; i < Statement->SourceTokenList.GetCount(); ++i) {
      TSourceToken* t = Statement->SourceTokenList.GetSourceTokens(i);
      if (SameWideText(t->SourceCode, Utf8ToWide(Word))) t->TokenCode = Code;
    }
  };
}

// The index properties' text and walk for each partitioned-index form.
TEST(OracleDdlPartitionedIndex, Texts) {
  // Properties is the text that follows CREATE INDEX i ON t (a). Text is the expected text and the
  // expected pretty text; Walk is the expected walk.
  const struct {
    const char* Properties;  // after CREATE INDEX i ON t (a)
    const char* Text;
    const char* Walk;
  } cases[] = {
      {"LOCAL", "LOCAL", "LOCAL"},
      {"LOCAL (PARTITION p1 TABLESPACE ts1, PARTITION p2)", "LOCAL (PARTITION p1 TABLESPACE ts1,\r\n       PARTITION p2)",
       "LOCAL ( PARTITION p1 TABLESPACE ts1 , PARTITION p2 )"},
      // STORE IN without partitions ends in a blank, which aligning it drops.
      {"LOCAL STORE IN (ts1, ts2)", "LOCAL STORE IN ( ts1,ts2 )", "LOCAL STORE IN ( ts1 , ts2 )"},
      {"LOCAL STORE IN (ts1) (PARTITION p1, PARTITION p2 NOLOGGING PCTFREE 5)",
       "LOCAL STORE IN ( ts1 ) (PARTITION p1,\r\n                        PARTITION p2 NOLOGGING\r\n"
       "                                     PCTFREE 5)",
       "LOCAL STORE IN ( ts1 ) ( PARTITION p1 , PARTITION p2 NOLOGGING PCTFREE 5 )"},
      {"LOCAL (PARTITION p (SUBPARTITION s1 TABLESPACE t1, SUBPARTITION s2 COMPRESS 2))",
       "LOCAL (PARTITION p\r\n       (SUBPARTITION s1 TABLESPACE t1,\r\n        SUBPARTITION s2 COMPRESS 2))",
       "LOCAL ( PARTITION p ( SUBPARTITION s1 TABLESPACE t1 , SUBPARTITION s2 COMPRESS 2 ) )"},
      {"LOCAL (PARTITION STORE IN (u, v), PARTITION TABLESPACE w (SUBPARTITION, SUBPARTITION NOCOMPRESS))",
       "LOCAL (PARTITION\r\n       STORE IN ( u,v ),\r\n       PARTITION TABLESPACE w\r\n"
       "       (SUBPARTITION,\r\n        SUBPARTITION NOCOMPRESS))",
       "LOCAL ( PARTITION STORE IN ( u , v ) , PARTITION TABLESPACE w ( SUBPARTITION , SUBPARTITION NOCOMPRESS ) )"},
      // Columns with a blank inside the parentheses, values without one.
      {"GLOBAL PARTITION BY RANGE (a, b) (PARTITION p VALUES LESS THAN 10, 20)",
       "GLOBAL PARTITION BY RANGE ( a,b ) (PARTITION p VALUES LESS THAN 10,20)",
       "GLOBAL PARTITION BY RANGE ( a , b ) ( PARTITION p VALUES LESS THAN 10 , 20 )"},
      {"GLOBAL PARTITION BY RANGE (a) (PARTITION VALUES LESS THAN 'z' TABLESPACE u NOLOGGING)",
       "GLOBAL PARTITION BY RANGE ( a ) (PARTITION VALUES LESS THAN 'z'\r\n"
       "                                 TABLESPACE u\r\n                                 NOLOGGING)",
       "GLOBAL PARTITION BY RANGE ( a ) ( PARTITION VALUES LESS THAN 'z' TABLESPACE u NOLOGGING )"},
      // A partitioned-index clause and index attributes, in source order.
      {"TABLESPACE users PCTFREE 10 LOCAL", "TABLESPACE users\r\nPCTFREE 10\r\nLOCAL",
       "TABLESPACE users PCTFREE 10 LOCAL"},
      {"LOCAL (PARTITION p) ONLINE", "LOCAL (PARTITION p)\r\nONLINE", "LOCAL ( PARTITION p ) ONLINE"},
      {"GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN 1) NOLOGGING",
       "GLOBAL PARTITION BY RANGE ( a ) (PARTITION p VALUES LESS THAN 1)\r\nNOLOGGING",
       "GLOBAL PARTITION BY RANGE ( a ) ( PARTITION p VALUES LESS THAN 1 ) NOLOGGING"},
  };
  for (const auto& c : cases) {
    // Every case uses the same index on t (a), so only the properties vary.
    const std::string sql = std::string("CREATE INDEX i ON t (a) ") + c.Properties;
    TClean s(sql);
    _TOracleIndexProperties* properties = IndexProperties(s);
    ASSERT_NE(properties, nullptr) << sql;
    EXPECT_EQ(Text(properties), c.Text) << sql;
    EXPECT_EQ(Pretty(properties), c.Text) << sql;
    EXPECT_EQ(Walked(properties), c.Walk) << sql;
  }
}

TEST(OracleDdlPartitionedIndex, LocalFields) {
  // Two local partitions: p1 with two segment attributes, and p2 with two subpartitions, the
  // second of which has a tablespace and a compression.
  TClean s("CREATE INDEX i ON t (a) LOCAL (PARTITION p1 TABLESPACE ts1 NOLOGGING, PARTITION p2 (SUBPARTITION s1, "
           "SUBPARTITION s2 TABLESPACE u COMPRESS 2))");
  _TOracleIndexProperties* properties = IndexProperties(s);
  ASSERT_NE(properties, nullptr);
  // No INDEXTYPE is written, so the partitioned clause is the single item in Items.
  EXPECT_EQ(properties->IndextypeToken, nullptr);
  ASSERT_EQ(Count(properties->Items), 1);
  auto* local = dynamic_cast<_TOracleLocal_partitioned_index*>(NodeAt(properties->Items, 0));
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->Nodetype, 183);
  // A partition list fills the range-partitioned field, and the hash-partitioned field stays null.
  // The hash form further down is the reverse case.
  EXPECT_EQ(local->OnHashPartitionedTable, nullptr);
  auto* range = dynamic_cast<_TOracleOn_range_partitioned_table*>(local->OnRangePartitionedTable);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->Nodetype, 195);
  EXPECT_EQ(Text(range->LeftParenToken), "(");
  EXPECT_EQ(Text(range->RightParenToken), ")");
  ASSERT_EQ(Count(range->Items), 2);
  auto* p1 = dynamic_cast<_TOracleOn_range_partitioned_table_item*>(NodeAt(range->Items, 0));
  auto* p2 = dynamic_cast<_TOracleOn_range_partitioned_table_item*>(NodeAt(range->Items, 1));
  ASSERT_TRUE(p1 != nullptr && p2 != nullptr);
  // The first partition has no separator; the comma belongs to the item written after it.
  EXPECT_EQ(p1->SeparatorToken, nullptr);
  EXPECT_EQ(Text(p2->SeparatorToken), ",");
  EXPECT_EQ(Text(p1->PartitionName), "p1");
  // The segment attributes: a list holding the one clause of two items.
  ASSERT_EQ(Count(p1->SegmentAttributes), 1);
  auto* segment = dynamic_cast<_TOracleSegment_attributes_clause*>(NodeAt(p1->SegmentAttributes, 0));
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(Count(segment->Items), 2);
  EXPECT_EQ(p1->SubpartitionClause, nullptr);
  EXPECT_EQ(p2->SegmentAttributes, nullptr);
  auto* sub = dynamic_cast<_TOracleIndex_subpartition_clause*>(p2->SubpartitionClause);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->StoreInTablespaces, nullptr);
  ASSERT_EQ(Count(sub->Items), 2);
  auto* s1 = dynamic_cast<_TOracleOn_index_subpartition_clause_item*>(NodeAt(sub->Items, 0));
  auto* s2 = dynamic_cast<_TOracleOn_index_subpartition_clause_item*>(NodeAt(sub->Items, 1));
  ASSERT_TRUE(s1 != nullptr && s2 != nullptr);
  EXPECT_EQ(Text(s1), "SUBPARTITION s1");
  // s1 has no TABLESPACE, so its tablespace token stays null and its text is just "SUBPARTITION
  // s1".
  EXPECT_EQ(s1->TablespaceToken, nullptr);
  EXPECT_EQ(Text(s2->SubpartitionName), "s2");
  EXPECT_EQ(Text(s2->TablespaceName), "u");
  EXPECT_EQ(Text(s2->KeyCompression), "COMPRESS 2");
  EXPECT_EQ(Text(s2), "SUBPARTITION s2 TABLESPACE u COMPRESS 2");
  EXPECT_EQ(Text(s2->SeparatorToken), ",");

  // LOCAL STORE IN without a partition list fills the hash-partitioned field, which then has
  // neither items nor parentheses.
  TClean hash("CREATE INDEX i ON t (a) LOCAL STORE IN (ts1, ts2)");
  auto* local2 = dynamic_cast<_TOracleLocal_partitioned_index*>(NodeAt(IndexProperties(hash)->Items, 0));
  ASSERT_NE(local2, nullptr);
  EXPECT_EQ(local2->OnRangePartitionedTable, nullptr);
  auto* onHash = dynamic_cast<_TOracleOn_hash_partitioned_table*>(local2->OnHashPartitionedTable);
  ASSERT_NE(onHash, nullptr);
  EXPECT_EQ(onHash->Items, nullptr);
  EXPECT_EQ(onHash->LeftParenToken, nullptr);
  auto* storeIn = dynamic_cast<_TOracleStoreintablespace*>(onHash->StoreInTablespaces);
  ASSERT_NE(storeIn, nullptr);
  EXPECT_EQ(storeIn->Nodetype, 192);
  ASSERT_EQ(Count(storeIn->Tablespaces), 2);
  EXPECT_EQ(Text(storeIn), "STORE IN ( ts1,ts2 )");
  // The hash-partitioned node's text adds a trailing blank to the STORE IN text, which its walk
  // does not show.
  EXPECT_EQ(Text(onHash), "STORE IN ( ts1,ts2 ) ");
  EXPECT_EQ(Walked(onHash), "STORE IN ( ts1 , ts2 )");
}

TEST(OracleDdlPartitionedIndex, GlobalRangeFields) {
  // A global range index with two columns and one partition whose two bound values are 10 and 'x'.
  TClean s("CREATE INDEX i ON t (a) GLOBAL PARTITION BY RANGE (a, b) (PARTITION p VALUES LESS THAN 10, 'x')");
  auto* global = dynamic_cast<_TOracleGlobal_partitioned_index*>(NodeAt(IndexProperties(s)->Items, 0));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->Nodetype, 184);
  EXPECT_EQ(Text(global->RangeToken), "RANGE");
  // A range form sets RangeToken and leaves HashToken and both hash-partition fields null.
  EXPECT_EQ(global->HashToken, nullptr);
  ASSERT_EQ(Count(global->Columns), 2);
  EXPECT_EQ(Text(AsNode(global->Columns->GetItems(1))->SeparatorToken), ",");
  EXPECT_EQ(Text(global->PartitionLeftParenToken), "(");
  EXPECT_EQ(Text(global->PartitionRightParenToken), ")");
  EXPECT_EQ(global->IndividualHashPartitions, nullptr);
  EXPECT_EQ(global->HashPartitionsByQuantity, nullptr);
  auto* partition = dynamic_cast<_TOracleIndex_partitioning_clause*>(global->IndexPartitioningClause);
  ASSERT_NE(partition, nullptr);
  EXPECT_EQ(partition->Nodetype, 190);
  EXPECT_EQ(Text(partition->PartitionName), "p");
  EXPECT_EQ(Text(partition->LessToken), "LESS");
  ASSERT_EQ(Count(partition->Values), 2);
  EXPECT_EQ(Text(partition->Values->GetItems(1)), "'x'");
  EXPECT_EQ(partition->SegmentAttributes, nullptr);
  // The values are joined by a comma without a blank, and no segment attributes follow them.
  EXPECT_EQ(Text(partition), "PARTITION p VALUES LESS THAN 10,'x'");
}

// Forms the grammar does not take, with the token the error is reported at.
TEST(OracleDdlPartitionedIndex, RejectedForms) {
  // Properties follows CREATE INDEX i ON t (a). Token is the text the first error must be reported
  // at.
  const struct {
    const char* Properties;
    const char* Token;
  } cases[] = {
      // The range values take no parentheses.
      {"GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN (10))", "("},
      // HASH is a name, not the hash keyword.
      {"GLOBAL PARTITION BY HASH (a) PARTITIONS 4", "HASH"},
      // One index partition only.
      {"GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN 1, PARTITION q VALUES LESS THAN 2)",
       "PARTITION"},
      {"LOCAL GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN 1)", "GLOBAL"},
      {"LOCAL (PARTITION p1 PARTITION p2)", "PARTITION"},
      {"LOCAL (SUBPARTITION s)", "SUBPARTITION"},
      // An index type is one word.
      {"INDEXTYPE IS a.b", "."},
      {"INDEXTYPE IS t LOCAL (PARTITION)", ")"},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE INDEX i ON t (a) ") + c.Properties;
    // TStmt, because every case is expected to fail.
    TStmt s(sql);
    EXPECT_EQ(s.FirstError(), c.Token) << sql;
  }
}

// The hash-partitioned global index reads a code that no word of the keyword
// table carries; with HASH given that code its forms parse.
TEST(OracleDdlPartitionedIndex, GlobalHashForms) {
  // Each case is checked with HASH recoded; see Recode.
  const struct {
    const char* Properties;
    const char* Text;
    const char* Walk;
  } cases[] = {
      {"GLOBAL PARTITION BY HASH (a) (PARTITION, PARTITION p2 TABLESPACE u OVERFLOW)",
       "GLOBAL PARTITION BY HASH ( a )(PARTITION,\r\n                               PARTITION p2 TABLESPACE u\r\n"
       "                                            OVERFLOW)",
       "GLOBAL PARTITION BY HASH ( a ) ( PARTITION , PARTITION p2 TABLESPACE u OVERFLOW )"},
      {"GLOBAL PARTITION BY HASH (a) PARTITIONS n", "GLOBAL PARTITION BY HASH ( a )PARTITIONS n",
       "GLOBAL PARTITION BY HASH ( a ) PARTITIONS n"},
      {"GLOBAL PARTITION BY HASH (a, b) PARTITIONS n STORE IN (u, v) COMPRESS OVERFLOW STORE IN (w)",
       "GLOBAL PARTITION BY HASH ( a,b )PARTITIONS n STORE IN ( u,v )\r\n"
       "                                             COMPRESS\r\n"
       "                                             OVERFLOW STORE IN ( w )",
       "GLOBAL PARTITION BY HASH ( a , b ) PARTITIONS n STORE IN ( u , v ) COMPRESS OVERFLOW STORE IN ( w )"},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE INDEX i ON t (a) ") + c.Properties;
    // Without the recoding, HASH is rejected as in RejectedForms above.
    TClean s(sql, false, Recode("HASH", 689));
    _TOracleIndexProperties* properties = IndexProperties(s);
    ASSERT_NE(properties, nullptr) << sql;
    EXPECT_EQ(Text(properties), c.Text) << sql;
    EXPECT_EQ(Walked(properties), c.Walk) << sql;
  }
  TClean s("CREATE INDEX i ON t (a) GLOBAL PARTITION BY HASH (a) (PARTITION p TABLESPACE u, PARTITION q)", false,
           Recode("HASH", 689));
  auto* global = dynamic_cast<_TOracleGlobal_partitioned_index*>(NodeAt(IndexProperties(s)->Items, 0));
  ASSERT_NE(global, nullptr);
  // The hash form leaves RangeToken and the range partition clause null, and it fills the
  // individual-partitions field.
  EXPECT_EQ(global->RangeToken, nullptr);
  EXPECT_EQ(Text(global->HashToken), "HASH");
  EXPECT_EQ(global->IndexPartitioningClause, nullptr);
  auto* partitions = dynamic_cast<_TOracleIndividual_hash_partitions*>(global->IndividualHashPartitions);
  ASSERT_NE(partitions, nullptr);
  EXPECT_EQ(partitions->Nodetype, 185);
  ASSERT_EQ(Count(partitions->Items), 2);
  auto* p = dynamic_cast<_TOracleIndividual_hash_partition_item*>(NodeAt(partitions->Items, 0));
  auto* q = dynamic_cast<_TOracleIndividual_hash_partition_item*>(NodeAt(partitions->Items, 1));
  ASSERT_TRUE(p != nullptr && q != nullptr);
  EXPECT_EQ(Text(p->PartitionName), "p");
  auto* storage = dynamic_cast<_TOraclePartitioning_storage_clause*>(p->StorageClause);
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(Count(storage->Items), 1);
  // q has no storage, and it holds the comma written before it.
  EXPECT_EQ(q->StorageClause, nullptr);
  EXPECT_EQ(Text(q->SeparatorToken), ",");
}

// Each partitioning storage item of a hash partition: its text and fields.
TEST(OracleDdlPartitionStorage, Items) {
  // StorageKind is the text of the storage-kind token, taken from the item itself or from its LOB
  // partitioning storage. It is "" when neither holds one.
  const struct {
    const char* Item;
    const char* Text;
    const char* StorageKind;  // "" when nil
  } cases[] = {
      {"TABLESPACE u", "TABLESPACE u", ""},
      {"OVERFLOW", "OVERFLOW ", ""},
      {"COMPRESS FOR ALL OPERATIONS", "COMPRESS FOR ALL OPERATIONS", ""},
      {"VARRAY v STORE AS LOB seg", "VARRAY v STORE AS LOB seg", ""},
      {"VARRAY v STORE AS SECUREFILE LOB seg", "VARRAY v STORE AS SECUREFILE LOB seg", "SECUREFILE"},
      {"LOB (doc) STORE AS", "LOB(doc) STORE AS", ""},
      {"LOB (doc) STORE AS seg", "LOB(doc) STORE AS seg", ""},
      {"LOB (doc) STORE AS (TABLESPACE u)", "LOB(doc) STORE AS (TABLESPACE u)", ""},
      {"LOB (doc) STORE AS seg (TABLESPACE u)", "LOB(doc) STORE AS seg (TABLESPACE u)", ""},
      {"LOB (doc) STORE AS BASICFILE (TABLESPACE u)", "LOB(doc) STORE AS BASICFILE (TABLESPACE u)", "BASICFILE"},
      {"LOB (doc) STORE AS BASICFILE seg", "LOB(doc) STORE AS BASICFILE seg", "BASICFILE"},
      {"LOB (doc) STORE AS SECUREFILE seg (TABLESPACE u)", "LOB(doc) STORE AS SECUREFILE seg (TABLESPACE u)",
       "SECUREFILE"},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE INDEX i ON t (a) GLOBAL PARTITION BY HASH (a) (PARTITION p ") +
                            c.Item + ")";
    TClean s(sql, false, Recode("HASH", 689));
    auto* global = dynamic_cast<_TOracleGlobal_partitioned_index*>(NodeAt(IndexProperties(s)->Items, 0));
    ASSERT_NE(global, nullptr) << sql;
    auto* partitions = dynamic_cast<_TOracleIndividual_hash_partitions*>(global->IndividualHashPartitions);
    auto* p = dynamic_cast<_TOracleIndividual_hash_partition_item*>(NodeAt(partitions->Items, 0));
    auto* storage = dynamic_cast<_TOraclePartitioning_storage_clause*>(p->StorageClause);
    ASSERT_NE(storage, nullptr) << sql;
    ASSERT_EQ(Count(storage->Items), 1) << sql;
    auto* item = dynamic_cast<_TOraclePartitioning_storage_clause_item*>(NodeAt(storage->Items, 0));
    ASSERT_NE(item, nullptr) << sql;
    EXPECT_EQ(Text(item), c.Text) << sql;
    // Since the storage holds this one item, the item's walk must equal the storage's walk.
    EXPECT_EQ(Walked(item), Walked(storage)) << sql;
    std::string kind = Text(item->StorageKindToken);
    // For VARRAY and LOB items, SECUREFILE or BASICFILE is held on the nested LOB storage node,
    // and that token replaces the item's own.
    if (auto* lob = dynamic_cast<_TOracleLOB_partitioning_storage*>(item->LobPartitioningStorage))
      kind = Text(lob->StorageKindToken);
    EXPECT_EQ(kind, c.StorageKind) << sql;
  }
  // Two items: one a line; OVERFLOW keeps its blank.
  TClean s("CREATE INDEX i ON t (a) GLOBAL PARTITION BY HASH (a) (PARTITION p OVERFLOW TABLESPACE u)", false,
           Recode("HASH", 689));
  auto* global = dynamic_cast<_TOracleGlobal_partitioned_index*>(NodeAt(IndexProperties(s)->Items, 0));
  auto* p = dynamic_cast<_TOracleIndividual_hash_partition_item*>(
      NodeAt(dynamic_cast<_TOracleIndividual_hash_partitions*>(global->IndividualHashPartitions)->Items, 0));
  // Two items stand on separate lines. OVERFLOW keeps its trailing blank before the line break.
  EXPECT_EQ(Text(p->StorageClause), "OVERFLOW \r\nTABLESPACE u");
  // "PARTITION p " is 12 characters wide, so TABLESPACE u, after 12 blanks, starts under OVERFLOW.
  EXPECT_EQ(Text(p), "PARTITION p OVERFLOW \r\n            TABLESPACE u");
  EXPECT_EQ(Walked(p), "PARTITION p OVERFLOW TABLESPACE u");
}

TEST(OracleDdlDomainIndex, Texts) {
  const struct {
    const char* Properties;
    const char* Text;
    const char* Walk;
  } cases[] = {
      {"INDEXTYPE IS t", "INDEXTYPE IS t", "INDEXTYPE IS t"},
      {"INDEXTYPE IS t LOCAL", "INDEXTYPE IS t LOCAL", "INDEXTYPE IS t LOCAL"},
      {"INDEXTYPE IS t LOCAL (PARTITION p1, PARTITION p2) PARALLEL 4 PARAMETERS ('x')",
       "INDEXTYPE IS t LOCAL(PARTITION p1,\r\n                     PARTITION p2) PARALLEL 4 PARAMETERS('x')",
       "INDEXTYPE IS t LOCAL ( PARTITION p1 , PARTITION p2 ) PARALLEL 4 PARAMETERS ( 'x' )"},
      {"INDEXTYPE IS ctxsys.context", "", ""},
      {"INDEXTYPE IS t NOPARALLEL", "INDEXTYPE IS t NOPARALLEL", "INDEXTYPE IS t NOPARALLEL"},
      {"INDEXTYPE IS t PARAMETERS ('a b')", "INDEXTYPE IS t PARAMETERS('a b')", "INDEXTYPE IS t PARAMETERS ( 'a b' )"},
      {"INDEXTYPE IS t LOCAL (PARTITION p PARAMETERS ('x'), PARTITION q PARAMETERS 'y')",
       "INDEXTYPE IS t LOCAL(PARTITION p PARAMETERS ('x'),\r\n                     PARTITION q PARAMETERS'y')",
       "INDEXTYPE IS t LOCAL ( PARTITION p PARAMETERS ( 'x' ) , PARTITION q PARAMETERS 'y' )"},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE INDEX i ON t (a) ") + c.Properties;
    TStmt s(sql);
    // Rejected cases skip the properties checks, because no properties node need exist for them.
    if (c.Text[0] == '\0') {
      EXPECT_EQ(s.FirstError(), ".") << sql;
      continue;
    }
    EXPECT_EQ(s.FirstError(), "") << sql;
    _TOracleIndexProperties* properties = IndexProperties(s);
    ASSERT_NE(properties, nullptr) << sql;
    EXPECT_EQ(Text(properties), c.Text) << sql;
    EXPECT_EQ(Walked(properties), c.Walk) << sql;
  }
}

TEST(OracleDdlDomainIndex, Fields) {
  // A domain index with two local partitions, the second with its own parameters, followed by
  // PARALLEL and the statement's own parameters.
  TClean s("CREATE INDEX i ON t (a) INDEXTYPE IS t LOCAL (PARTITION p1, PARTITION p2 PARAMETERS ('x')) PARALLEL 4 "
           "PARAMETERS ('y')");
  _TOracleIndexProperties* properties = IndexProperties(s);
  ASSERT_NE(properties, nullptr);
  // A domain index fills DomainIndexClause only; neither partitioned items nor an XMLIndex clause
  // are present.
  EXPECT_EQ(properties->Items, nullptr);
  EXPECT_EQ(properties->XmlIndexClause, nullptr);
  auto* domain = dynamic_cast<_TOracleDomain_index_clause*>(properties->DomainIndexClause);
  ASSERT_NE(domain, nullptr);
  EXPECT_EQ(domain->Nodetype, 177);
  EXPECT_EQ(Text(domain->IndexTypeToken), "t");
  // The parameters after PARALLEL belong to the domain clause itself, not to any partition.
  EXPECT_EQ(Text(domain->ParametersStringToken), "'y'");
  EXPECT_EQ(Text(domain->ParallelClause), "PARALLEL 4");
  auto* local = dynamic_cast<_TOracleLocal_domain_index_clause*>(domain->LocalClause);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->Nodetype, 178);
  ASSERT_EQ(Count(local->PartitionList), 2);
  auto* p1 = dynamic_cast<_TOraclePartition_parameters_item*>(NodeAt(local->PartitionList, 0));
  auto* p2 = dynamic_cast<_TOraclePartition_parameters_item*>(NodeAt(local->PartitionList, 1));
  ASSERT_TRUE(p1 != nullptr && p2 != nullptr);
  EXPECT_EQ(p1->Nodetype, 179);
  // p1 has no parameters, so its text is just "PARTITION p1".
  EXPECT_EQ(p1->ParametersToken, nullptr);
  EXPECT_EQ(Text(p1), "PARTITION p1");
  EXPECT_EQ(Text(p2->SeparatorToken), ",");
  EXPECT_EQ(Text(p2->ParametersString), "'x'");
  EXPECT_EQ(Text(p2->LeftParen), "(");
  // Analysing one partition item on its own returns 0.
  EXPECT_EQ(p2->AnalyzeInStatement(s.Statement), 0);
  // The statement's analysis reads the properties without a fault.
  TClean analysed("CREATE INDEX i ON t (a) INDEXTYPE IS t LOCAL (PARTITION p1) PARAMETERS ('y')", true);
  EXPECT_EQ(analysed.Statement->ErrorCount, 0);
}

// The XMLIndex clause reads two codes that no word of the keyword table
// carries; with its words given those codes its forms parse.
TEST(OracleDdlDomainIndex, XmlIndexForms) {
  // Both words are recoded, one after the other, before the check. The matching ignores case, so
  // XMLIndex is found in any spelling.
  auto recode = [](TCustomSqlStatement* Statement) {
    Recode("xdb", 918)(Statement);
    Recode("XMLIndex", 919)(Statement);
  };
  const struct {
    const char* Properties;
    const char* Text;
  } cases[] = {
      {"INDEXTYPE IS XMLIndex", "INDEXTYPE IS XMLIndex"},
      {"INDEXTYPE IS xdb.XMLIndex LOCAL (PARTITION p1, PARTITION p2) PARALLEL 2 PARAMETERS ('x')",
       "INDEXTYPE IS xdb.XMLIndex LOCAL(PARTITION p1,\r\n                                PARTITION p2) PARALLEL 2 "
       "PARAMETERS('x')"},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE INDEX i ON t (a) ") + c.Properties;
    TClean s(sql, false, recode);
    _TOracleIndexProperties* properties = IndexProperties(s);
    ASSERT_NE(properties, nullptr) << sql;
    // These forms fill XmlIndexClause, and DomainIndexClause stays null.
    EXPECT_EQ(properties->DomainIndexClause, nullptr) << sql;
    EXPECT_EQ(Text(properties), c.Text) << sql;
  }
  TClean s("CREATE INDEX i ON t (a) INDEXTYPE IS xdb.XMLIndex LOCAL", false, recode);
  auto* xml = dynamic_cast<_TOracleXMLIndex_clause*>(IndexProperties(s)->XmlIndexClause);
  ASSERT_NE(xml, nullptr);
  EXPECT_EQ(xml->Nodetype, 181);
  EXPECT_EQ(Text(xml->SchemaToken), "xdb");
  EXPECT_EQ(Text(xml->DotToken), ".");
  auto* local = dynamic_cast<_TOraclelocal_XMLIndex_clause*>(xml->LocalClause);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->Nodetype, 180);
  EXPECT_EQ(local->PartitionList, nullptr);
  // The walk separates the schema, the dot and the type name, and then LOCAL, which has no
  // partition list.
  EXPECT_EQ(Walked(xml), "xdb . XMLIndex LOCAL");
}

// As scanned, XMLINDEX is a name: after INDEXTYPE IS one word is a domain
// index, and the qualified XDB.XMLINDEX is a syntax error at the dot.
TEST(OracleDdlDomainIndex, XmlIndexWordsAsScanned) {
  // Unrecoded, a single XMLINDEX is a plain name, so the clause is a domain index with that type
  // name.
  TClean single("CREATE INDEX i ON t (a) INDEXTYPE IS XMLINDEX PARAMETERS ('x')");
  _TOracleIndexProperties* properties = IndexProperties(single);
  ASSERT_NE(properties, nullptr);
  EXPECT_EQ(properties->XmlIndexClause, nullptr);
  auto* domain = dynamic_cast<_TOracleDomain_index_clause*>(properties->DomainIndexClause);
  ASSERT_NE(domain, nullptr);
  EXPECT_EQ(Text(domain->IndexTypeToken), "XMLINDEX");
  // The qualified form fails at the dot, like ctxsys.context in the domain-index texts.
  TStmt qualified("CREATE INDEX i ON t (a) INDEXTYPE IS XDB.XMLINDEX");
  EXPECT_EQ(qualified.FirstError(), ".");
}

// USING INDEX of a constraint takes the same properties.
TEST(OracleDdlPartitionedIndex, InConstraintsAndStatements) {
  // The same partitioned and domain properties after USING INDEX in ALTER TABLE and in a column
  // constraint, and in CREATE INDEX statements. Each must check cleanly and also go through
  // grammartest::Verified for Oracle.
  const char* cases[] = {
      "ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a) USING INDEX LOCAL",
      "ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a) USING INDEX TABLESPACE u GLOBAL PARTITION BY RANGE (a) "
      "(PARTITION p VALUES LESS THAN 100)",
      "CREATE TABLE t (a INT CONSTRAINT pk PRIMARY KEY USING INDEX LOCAL (PARTITION p1, PARTITION p2) ENABLE)",
      "CREATE UNIQUE INDEX i ON t (a, b) LOCAL (PARTITION p1 TABLESPACE u COMPRESS 1, PARTITION p2) NOLOGGING",
      "CREATE INDEX i ON t (a) INDEXTYPE IS ctxsys_context LOCAL (PARTITION p1 PARAMETERS ('x')) PARALLEL",
  };
  for (const char* sql : cases) {
    TClean s(sql);
    grammartest::Verified({DbVOracle}, sql);
  }
}

// Every prefix of statements with the partitioned-index and domain index
// clauses either parses or records a syntax error; texts of what was built
// never fail.
TEST(OracleDdlPartitionedIndex, EveryPrefixChecksWithoutFault) {
  // Each statement is cut after every character in turn. TStmt adds a ';' to each prefix, so most
  // prefixes end early and must record an error rather than fail.
  const char* cases[] = {
      "CREATE INDEX i ON t (a) LOCAL STORE IN (u, v) (PARTITION p1 TABLESPACE u (SUBPARTITION s1 TABLESPACE u "
      "COMPRESS 1, SUBPARTITION s2), PARTITION p2) NOLOGGING",
      "CREATE INDEX i ON t (a) GLOBAL PARTITION BY RANGE (a, b) (PARTITION p VALUES LESS THAN 1, 'x' TABLESPACE u)",
      "CREATE INDEX i ON t (a) INDEXTYPE IS t LOCAL (PARTITION p1 PARAMETERS ('x'), PARTITION p2) PARALLEL 2 "
      "PARAMETERS ('y')",
  };
  for (const char* sql : cases) {
    const std::string full(sql);
    // One check per character, from the first character up to the full statement.
    for (size_t n = 1; n <= full.size(); ++n) {
      TStmt s(full.substr(0, n));
      ASSERT_NE(s.Statement, nullptr) << full.substr(0, n);
      // Whatever index properties a prefix built are rendered as text and walk, and the results
      // are discarded. Only a fault while building them would fail the test.
      if (auto* index = dynamic_cast<TLz_CreateIndexSqlStatement*>(s.Root()))
        if (index->OracleIndexClause != nullptr) {
          (void)Text(index->OracleIndexClause);
          (void)Walked(index->OracleIndexClause);
        }
    }
    // The full statement itself must check cleanly.
    TStmt whole(full);
    EXPECT_EQ(whole.FirstError(), "") << full;
  }
}

// With keyword case lower, the clause texts show their keywords in lower case;
// LOCAL and STORE, which the keyword table types as identifiers, keep theirs.
TEST(OracleDdlPartitionedIndex, KeywordCase) {
  // The global keyword case is saved and restored, so that the tests after this one see it
  // unchanged.
  const auto saved = GlobalFmtOpt->case_keywords;
  GlobalFmtOpt->case_keywords = coLowercase;
  {
    TClean s("CREATE INDEX i ON t (a) LOCAL STORE IN (u) (PARTITION p TABLESPACE v)");
    // IN, PARTITION and TABLESPACE are lowered, while LOCAL and STORE keep their upper case.
    EXPECT_EQ(Pretty(IndexProperties(s)), "LOCAL STORE in ( u ) (partition p tablespace v)");
  }
  GlobalFmtOpt->case_keywords = saved;
}

}  // namespace oracleddltest
namespace oracleddltest {

// A constraint without CONSTRAINT name starts with its own words; a state
// follows after a blank in the text, on a line of its own indented by 11 in
// the pretty text.
TEST(OracleDdlCreateTable, UnnamedConstraintTexts) {
  // Column is the column definition written inside CREATE TABLE t (...). Text and Pretty are the
  // expected texts of its first constraint.
  const struct {
    const char* Column;
    const char* Text;
    const char* Pretty;
  } cases[] = {
      {"a INT PRIMARY KEY", "PRIMARY KEY", "PRIMARY KEY"},
      {"a INT NOT NULL ENABLE", "NOT NULL ENABLE", "NOT NULL\r\n           ENABLE"},
      {"a INT UNIQUE RELY DISABLE", "UNIQUE RELY\r\nDISABLE", "UNIQUE\r\n           RELY\r\n           DISABLE"},
      {"a INT CONSTRAINT c NOT NULL", "CONSTRAINT c NOT NULL", "CONSTRAINT c NOT NULL"},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE TABLE t (") + c.Column + ")";
    TClean s(sql);
    auto* t = s.As<TLz_CreateTableStmt>();
    ASSERT_NE(t, nullptr);
    TLzConstraint* constraint = ColumnConstraint(t, 0, 0);
    ASSERT_NE(constraint, nullptr) << sql;
    EXPECT_EQ(Text(constraint), c.Text) << sql;
    EXPECT_EQ(Pretty(constraint), c.Pretty) << sql;
  }
}

}  // namespace oracleddltest
