// The MySQL definition statements: CREATE TABLE with its options, column
// definitions, constraints and data types; CREATE DATABASE, INDEX and VIEW;
// DROP; COMMIT and ROLLBACK; ALTER TABLE; with the nodes each form builds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialects/mysql/mysqlnodes.h"
#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/ddlstatement.h"
#include "statements/selectstmt.h"

namespace mysqlddltest {

using grammartest::TGrammarRun;

// Every test in both namespaces parses through this helper with the MySQL dialect. Each test keeps
// the returned run in scope for as long as it reads nodes taken from it.
std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) {
  return grammartest::ParseWithGrammar(DbVMysql, Sql);
}

// EXPECT rather than ASSERT is used, so a dirty parse or a wrong root class is recorded and the
// function still returns, possibly nullptr. Callers then either ASSERT_NE on the result or skip
// the case with continue.
template <class N>
N* Root(const TGrammarRun& Run) {
  EXPECT_TRUE(Run.Clean()) << Run.FirstError();
  auto* n = dynamic_cast<N*>(Run.Statement());
  EXPECT_NE(n, nullptr);
  return n;
}

// A token gives its source text and a node its composed text. Anything else gives "-", which is
// what the expectation tables write for an absent item.
std::string Text(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return WideToUtf8(t->SourceCode);
  if (auto* n = AsNode(Item)) return WideToUtf8(n->GetAsText());
  return "-";
}

// The texts of a node's own tokens, joined by blanks.
std::string OwnTokens(TLz_Node* Node) {
  std::string text;
  // A null node gives "-" before the token list is touched. Otherwise only the node's own tokens
  // are joined, not its children's: a CREATE TABLE with elements gives "CREATE TABLE ( )", and one
  // without them gives "CREATE TABLE".
  if (Node == nullptr) return "-";
  TSourceTokenList* list = Node->GetTokenList();
  for (int i = 0; i < list->GetCount(); ++i)
    text += (text.empty() ? "" : " ") + WideToUtf8(list->GetSourceTokens(i)->SourceCode);
  return text;
}

// Items 1 .. N of a holder, joined by blanks ("-" for a missing one).
std::string Items(TLz_Node* Holder, int N) {
  // A null or non-holder node gives "nil", which is distinct from the "-" of an empty slot. Items
  // are numbered from 1. For example, an IF NOT EXISTS holder read with N = 3 gives "IF NOT
  // EXISTS", and an absent one gives "nil".
  auto* h = dynamic_cast<TLz_DummyNode*>(Holder);
  if (h == nullptr) return "nil";
  std::string text;
  for (int i = 1; i <= N; ++i) text += (i > 1 ? " " : "") + Text(h->Item(i));
  return text;
}

// The -1 for a null list lets the tables tell an absent list from one with zero entries.
int Count(TLz_List* List) { return List != nullptr ? List->GetCount() : -1; }

// Null comes back when the list is missing or the index is past its end. The caller's dynamic_cast
// then also yields null, and the caller's ASSERT_NE reports it.
TLz_Node* At(TLz_List* List, int Index) {
  return List != nullptr && Index < List->GetCount() ? AsNode(List->Items[static_cast<size_t>(Index)]) : nullptr;
}

// ---- CREATE TABLE ----

TEST(MysqlCreateTable, StatementForms) {
  // Each row fixes one CREATE TABLE form together with every field it should fill. The string
  // columns compare against joined Text or Items output, so "-" marks an empty slot and "nil"
  // marks a missing holder.
  const struct {
    const char* Sql;
    int Temp;              // temporary kind
    const char* IfNot;     // the IF NOT EXISTS words
    int Elements;          // table elements, -1 for none
    int Options;           // table options, -1 for none
    const char* Like;      // LIKE source, "(" and ")" when written
    // The format is Int1 and Int2 separated by "/", then items 1 and 2 of the holder. For example,
    // IGNORE AS gives "1/1 AS IGNORE", and plain AS gives "-9999/1 AS -".
    const char* Select;    // create-select holder: Int1/Int2 and items 1, 2
  } cases[] = {
      {"CREATE TEMPORARY TABLE IF NOT EXISTS t (a INT)", 1, "IF NOT EXISTS", 1, -1, "- - -", "nil"},
      {"CREATE TEMP TABLE t (a INT)", 2, "nil", 1, -1, "- - -", "nil"},
      {"CREATE TABLE t (a INT, b CHAR(2), PRIMARY KEY (a)) ENGINE=InnoDB", 0, "nil", 3, 1, "- - -", "nil"},
      {"CREATE TABLE t2 LIKE t1", 0, "nil", -1, -1, "t1 - -", "nil"},
      {"CREATE TABLE t2 (LIKE t1)", 0, "nil", -1, -1, "t1 ( )", "nil"},
      {"CREATE TABLE t2 IGNORE AS SELECT * FROM t1", 0, "nil", -1, -1, "- - -", "1/1 AS IGNORE"},
      {"CREATE TABLE t2 AS SELECT * FROM t1", 0, "nil", -1, -1, "- - -", "-9999/1 AS -"},
      {"CREATE TABLE t2 REPLACE SELECT * FROM t1", 0, "nil", -1, -1, "- - -", "2/-9999 - REPLACE"},
      {"CREATE TABLE t2 (a INT) SELECT 1 AS a", 0, "nil", 1, -1, "- - -", "-9999/-9999 - -"},
      {"CREATE TABLE t2 ENGINE = heap SELECT 1", 0, "nil", -1, 1, "- - -", "-9999/-9999 - -"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* t = Root<TLz_CreateTableStmt>(*run);
    // Root has already recorded the failure, so the remaining checks for this row are skipped
    // rather than run on a null node.
    if (t == nullptr) continue;
    EXPECT_EQ(t->TempKind, c.Temp);
    EXPECT_EQ(Items(t->IfNotExistsNode, 3), c.IfNot);
    // The parentheses appear among the statement's own tokens only when a table element list was
    // written.
    EXPECT_EQ(OwnTokens(t), c.Elements >= 0 ? "CREATE TABLE ( )" : "CREATE TABLE");
    EXPECT_EQ(Count(t->TableElements), c.Elements);
    EXPECT_EQ(Count(t->MysqlTableOptions), c.Options);
    EXPECT_EQ(Text(t->LikeTable) + " " + Text(t->LikeOpen) + " " + Text(t->LikeClose), c.Like);
    // The create-select holder exists only for the select forms. AsQuery must be that holder's
    // Node1, and must be present exactly when the holder is.
    auto* s = dynamic_cast<TLz_DummyNode*>(t->AsIgnoreNode);
    EXPECT_EQ(s != nullptr ? std::to_string(s->Int1) + "/" + std::to_string(s->Int2()) + " " + Items(s, 2) : "nil",
              c.Select);
    EXPECT_EQ(t->AsQuery, s != nullptr ? s->Node1 : nullptr);
    EXPECT_EQ(t->AsQuery != nullptr, s != nullptr);
  }
}

TEST(MysqlCreateTable, TableOptions) {
  auto run = Parse("CREATE TABLE t (a INT) ENGINE=InnoDB, DEFAULT CHARSET = utf8 COMMENT 'x' UNION = (t1, t2)");
  auto* t = Root<TLz_CreateTableStmt>(*run);
  ASSERT_NE(t, nullptr);
  // ENGINE, DEFAULT CHARSET, COMMENT and UNION give four options. Only the first pair is written
  // with a comma, and the table below expects that comma on the second option's SeparatorToken, so
  // a separator belongs to the option that follows it.
  ASSERT_EQ(Count(t->MysqlTableOptions), 4);
  const struct {
    const char* Name;   // name holder items 1 to 3
    const char* Equals;
    const char* Value;  // value holder item 1
    const char* Separator;
  } options[] = {
      {"ENGINE - -", "=", "InnoDB", "-"},
      {"DEFAULT CHARSET -", "=", "utf8", ","},
      {"COMMENT - -", "-", "'x'", "-"},
      {"UNION - -", "=", "(", "-"},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* o = dynamic_cast<TLz_MySQLCreateTableOption*>(At(t->MysqlTableOptions, i));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Items(o->OptionName, 3), options[i].Name);
    EXPECT_EQ(Text(o->EqualsToken), options[i].Equals);
    EXPECT_EQ(Text(o->OptionValue->Item1), options[i].Value);
    EXPECT_EQ(Text(o->SeparatorToken), options[i].Separator);
  }
  // The UNION value holder keeps "(" as Item1, the table names in List1 and ")" as Item2. Its
  // composed text drops the blank after the comma, giving "UNION = (t1,t2)".
  auto* u = dynamic_cast<TLz_MySQLCreateTableOption*>(At(t->MysqlTableOptions, 3));
  EXPECT_EQ(Count(u->OptionValue->List1), 2);
  EXPECT_EQ(Text(u->OptionValue->Item2()), ")");
  EXPECT_EQ(WideToUtf8(u->GetAsText()), "UNION = (t1,t2)");

  // Without DEFAULT, slot 1 of the name holder is empty and CHARACTER SET fills slots 2 and 3. No
  // element list is needed before the option.
  auto charset = Parse("CREATE TABLE t CHARACTER SET latin1");
  auto* c = Root<TLz_CreateTableStmt>(*charset);
  ASSERT_NE(c, nullptr);
  auto* o = dynamic_cast<TLz_MySQLCreateTableOption*>(At(c->MysqlTableOptions, 0));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(Items(o->OptionName, 3), "- CHARACTER SET");
  EXPECT_EQ(Text(o->OptionValue->Item1), "latin1");
}

// ---- Constraints ----

TEST(MysqlConstraints, ColumnConstraints) {
  // Six constraints follow one column, and only the first is named. All of them must come back in
  // written order, at column level 0, under the one column definition.
  auto run = Parse("CREATE TABLE t (c INT CONSTRAINT nn NOT NULL DEFAULT 0 AUTO_INCREMENT COMMENT 'x' NULL UNIQUE KEY)");
  auto* t = Root<TLz_CreateTableStmt>(*run);
  ASSERT_NE(t, nullptr);
  // An unnamed constraint's text keeps the blanks of its empty CONSTRAINT and
  // name places, as in every dialect.
  auto* def = dynamic_cast<TLzColumnDef*>(At(t->TableElements, 0));
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(Text(def->ColumnNameToken), "c");
  EXPECT_EQ(OwnTokens(def), "c");
  const struct {
    int Type;
    const char* Name;
    const char* Text;
  } expected[] = {
      {1, "nn", "CONSTRAINT nn NOT NULL"}, {7, "", "  DEFAULT 0"}, {10, "", "  AUTO_INCREMENT"},
      {12, "", "  COMMENT 'x'"},          {2, "", "  NULL"},      {3, "", "  UNIQUE KEY"},
  };
  // The list holds the constraints in source order, which includes the NULL written after NOT
  // NULL. Both are kept as separate entries, with types 1 and 2.
  ASSERT_EQ(Count(def->RawColumnConstraintList), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    auto* c = dynamic_cast<TLzConstraint*>(At(def->RawColumnConstraintList, i));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ConstraintType, expected[i].Type);
    EXPECT_EQ(c->ConstraintLevel, 0);
    EXPECT_EQ(WideToUtf8(c->ConstraintName.View()), expected[i].Name);
    EXPECT_EQ(WideToUtf8(c->GetAsText()), expected[i].Text);
  }
  // The DEFAULT entry, the second in the list, carries its value as a constant expression in
  // ColExpr.
  auto* d = dynamic_cast<TLzConstraint*>(At(def->RawColumnConstraintList, 1));
  auto* value = dynamic_cast<TLzCustomExpression*>(d->ColExpr);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->oper, Expr_Const);
}

// An action not written is stored as 0, as the other grammars store it.
TEST(MysqlConstraints, ReferencesClauses) {
  // KeyAction follows from which actions are written in each row: 3 when both ON DELETE and ON
  // UPDATE appear, 1 for ON DELETE alone, 2 for ON UPDATE alone, and 0 for neither. The actions
  // holder keeps its eight slots in the order written, so row one starts with "ON UPDATE".
  const struct {
    const char* Column;  // the column definition
    int Action, Delete, Update, Match;
    const char* Actions;  // items 1 .. 8 of the actions holder
    int Columns;          // referenced columns, -1 for none
  } cases[] = {
      {"c INT REFERENCES t (a) ON UPDATE SET NULL ON DELETE CASCADE", 3, 2, 3, 0,
       "ON UPDATE SET NULL ON DELETE CASCADE -", 1},
      {"c INT REFERENCES t ON DELETE RESTRICT", 1, 1, 0, 0, "ON DELETE RESTRICT - - - - -", -1},
      {"c INT REFERENCES t (a, b) ON UPDATE NO ACTION", 2, 0, 0, 0, "ON UPDATE NO ACTION - - - -", 2},
      {"c INT REFERENCES t ON DELETE SET DEFAULT ON UPDATE CASCADE MATCH FULL", 3, 4, 2, 1,
       "ON DELETE SET DEFAULT ON UPDATE CASCADE -", -1},
      {"c INT REFERENCES t (a) MATCH SIMPLE", 0, 0, 0, 3, "- - - - - - - -", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Column);
    // Each column text is wrapped as the only element of a table x, so its constraint is always
    // entry 0 of that column's constraint list.
    auto run = Parse(std::string("CREATE TABLE x (") + c.Column + ")");
    auto* t = Root<TLz_CreateTableStmt>(*run);
    if (t == nullptr) continue;
    auto* def = dynamic_cast<TLzColumnDef*>(At(t->TableElements, 0));
    auto* con = dynamic_cast<TLzConstraint*>(At(def->RawColumnConstraintList, 0));
    ASSERT_NE(con, nullptr);
    EXPECT_EQ(con->ConstraintType, 8);
    TLzConstraintRefClause* r = con->RefClause;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->KeyAction, c.Action);
    EXPECT_EQ(r->KeyDeleteReference, c.Delete);
    EXPECT_EQ(r->KeyUpdateReference, c.Update);
    EXPECT_EQ(r->KeyMatch, c.Match);
    EXPECT_EQ(Items(r->ActionNode, 8), c.Actions);
    // Rows with no parenthesised column list expect -1, meaning column_list stays null rather than
    // empty.
    EXPECT_EQ(Count(r->column_list), c.Columns);
    EXPECT_EQ(Text(r->q_name), "t");
  }
}

// Each row is written after a column a. The constraint is therefore element 1, at table level 1,
// and carries the comma before it as its SeparatorToken.
TEST(MysqlConstraints, TableConstraints) {
  const struct {
    const char* Constraint;
    int Type;
    const char* Name;       // ConstraintName
    const char* IndexName;  // IndexNameToken
    const char* Using;      // USING holder items
    int Columns;
    // Unnamed rows expect an empty ConstraintName. The name written after the kind words goes into
    // IndexNameToken instead, for example "ix" in the PRIMARY KEY row.
    const char* Words;  // the kind words: UNIQUE and its KEY or INDEX, PRIMARY KEY, ...
  } cases[] = {
      {"CONSTRAINT pk PRIMARY KEY ix USING = btree (a, b)", 4, "pk", "ix", "USING = btree", 2, "PRIMARY KEY"},
      {"UNIQUE INDEX u (a)", 3, "", "u", "nil", 1, "UNIQUE INDEX"},
      {"UNIQUE KEY u (a)", 3, "", "u", "nil", 1, "UNIQUE KEY"},
      {"UNIQUE (a)", 3, "", "-", "nil", 1, "UNIQUE -"},
      {"FOREIGN KEY (a) REFERENCES t (b) MATCH PARTIAL", 5, "", "-", "nil", 1, "FOREIGN KEY"},
      {"FOREIGN KEY fk (a)", 5, "", "fk", "nil", 1, "FOREIGN KEY"},
      {"KEY k (a)", 9, "", "k", "nil", 1, "KEY"},
      {"INDEX USING = hash (a)", 11, "", "-", "USING = hash", 1, "INDEX"},
      {"FULLTEXT INDEX f (a)", 13, "", "f", "nil", 1, "FULLTEXT INDEX"},
      {"SPATIAL KEY s (g)", 14, "", "s", "nil", 1, "SPATIAL KEY"},
      {"CHECK (a > 0)", 6, "", "-", "nil", -1, "CHECK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Constraint);
    auto run = Parse(std::string("CREATE TABLE x (a INT, ") + c.Constraint + ")");
    auto* t = Root<TLz_CreateTableStmt>(*run);
    if (t == nullptr) continue;
    auto* con = dynamic_cast<TLzConstraint*>(At(t->TableElements, 1));
    ASSERT_NE(con, nullptr);
    EXPECT_EQ(con->ConstraintType, c.Type);
    EXPECT_EQ(con->ConstraintLevel, 1);
    EXPECT_EQ(WideToUtf8(con->ConstraintName.View()), c.Name);
    EXPECT_EQ(Text(con->IndexNameToken), c.IndexName);
    EXPECT_EQ(Items(con->IndexTypeNode, 3), c.Using);
    EXPECT_EQ(Count(con->ColumnList), c.Columns);
    EXPECT_EQ(Text(con->SeparatorToken), ",");
    std::string words;
    // Each constraint type keeps its kind words in different token fields, so the switch reads the
    // fields for the type found. A type outside these cases would leave words empty and fail the
    // comparison.
    switch (con->ConstraintType) {
      case 3: words = Text(con->UniqueToken) + " " + Text(con->UniqueKeyWord); break;
      case 4: words = Text(con->PrimaryToken) + " " + Text(con->KeyToken); break;
      case 5: words = Text(con->ForeignToken) + " " + Text(con->KeyToken); break;
      case 6: words = Text(con->CheckToken); break;
      case 9: words = Text(con->KeyToken); break;
      case 11: words = Text(con->IndexToken); break;
      case 13: words = Text(con->KindWord13) + " " + Text(con->KeyToken); break;
      case 14: words = Text(con->KindWord14) + " " + Text(con->KeyToken); break;
    }
    EXPECT_EQ(words, c.Words);
  }
  // MATCH PARTIAL is stored as KeyMatch 2, beside FULL as 1 and SIMPLE as 3 in the references
  // test. With no ON clause, KeyAction stays 0.
  auto fk = Parse("CREATE TABLE x (FOREIGN KEY (a) REFERENCES t (b) MATCH PARTIAL)");
  auto* t = Root<TLz_CreateTableStmt>(*fk);
  ASSERT_NE(t, nullptr);
  auto* con = dynamic_cast<TLzConstraint*>(At(t->TableElements, 0));
  ASSERT_NE(con->RefClause, nullptr);
  EXPECT_EQ(con->RefClause->KeyMatch, 2);
  EXPECT_EQ(con->RefClause->KeyAction, 0);
  // FOREIGN KEY without REFERENCES is accepted and builds no RefClause.
  auto bare = Parse("CREATE TABLE x (FOREIGN KEY (a))");
  auto* b = Root<TLz_CreateTableStmt>(*bare);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(dynamic_cast<TLzConstraint*>(At(b->TableElements, 0))->RefClause, nullptr);
}

// ---- Data types ----

TEST(MysqlDataTypes, CodesWordsAndText) {
  // The composed text drops the blanks around commas and before an opening parenthesis, as in
  // "DECIMAL(10, 2)" becoming "DECIMAL(10,2)". Spellings of one type share a code: MIDDLEINT and
  // MEDIUMINT share 43, SERIAL and BOOLEAN share 2, and the three national or varying char forms
  // share 46.
  const struct {
    const char* Type;
    int Ft;
    const char* Text;
  } cases[] = {
      {"DECIMAL(10, 2) UNSIGNED ZEROFILL", 8, "DECIMAL(10,2) UNSIGNED ZEROFILL"},
      {"FLOAT(7)", 3, "FLOAT(7)"},
      {"DOUBLE", 59, "DOUBLE"},
      {"INT(11)", 39, "INT(11)"},
      {"INTEGER", 13, "INTEGER"},
      {"MIDDLEINT", 43, "MIDDLEINT"},
      {"MEDIUMINT UNSIGNED", 43, "MEDIUMINT UNSIGNED"},
      {"BIGINT(20) UNSIGNED", 44, "BIGINT(20) UNSIGNED"},
      {"BIT", 21, "BIT"},
      {"NATIONAL CHAR VARYING (20)", 46, "NATIONAL CHAR VARYING(20)"},
      {"CHAR VARYING(10)", 46, "CHAR VARYING(10)"},
      {"NCHAR(5)", 46, "NCHAR(5)"},
      {"VARCHAR(255) CHARACTER SET utf8", 47, "VARCHAR(255) CHARACTER SET utf8"},
      {"LONG VARCHAR", 55, "LONG VARCHAR"},
      {"LONG VARBINARY", 56, "LONG VARBINARY"},
      {"TEXT BINARY", 84, "TEXT BINARY"},
      {"LONGTEXT", 88, "LONGTEXT"},
      {"ENUM('a', 'b') BINARY", 90, "ENUM('a','b') BINARY"},
      {"SET('x')", 57, "SET('x')"},
      {"TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE NOW()", 63,
       "TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE NOW()"},
      {"DATETIME", 68, "DATETIME"},
      {"YEAR(4)", 58, "YEAR(4)"},
      {"VARBINARY(16)", 33, "VARBINARY(16)"},
      {"BLOB", 75, "BLOB"},
      {"LONGBLOB", 82, "LONGBLOB"},
      {"SERIAL", 2, "SERIAL"},
      {"BOOLEAN", 2, "BOOLEAN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    auto run = Parse(std::string("CREATE TABLE t (c ") + c.Type + ")");
    auto* t = Root<TLz_CreateTableStmt>(*run);
    if (t == nullptr) continue;
    auto* def = dynamic_cast<TLzColumnDef*>(At(t->TableElements, 0));
    ASSERT_NE(def, nullptr);
    ASSERT_NE(def->ColumnType, nullptr);
    EXPECT_EQ(def->ColumnType->ft, c.Ft);
    EXPECT_EQ(WideToUtf8(def->ColumnType->GetAsText()), c.Text);
  }
  // The second parse shows where the parts of a type are kept: DECIMAL's precision and scale,
  // TIMESTAMP's option list, and VARCHAR's character set and collation trailer.
  auto run = Parse("CREATE TABLE t (c DECIMAL(10, 2), d TIMESTAMP DEFAULT CURRENT_TIMESTAMP ON UPDATE NOW(), "
                   "e VARCHAR(5) CHARACTER SET utf8 COLLATE utf8_bin)");
  auto* t = Root<TLz_CreateTableStmt>(*run);
  ASSERT_NE(t, nullptr);
  TLz_TypeName* dec = dynamic_cast<TLzColumnDef*>(At(t->TableElements, 0))->ColumnType;
  // The precision "10", the separator token and the scale "2" rebuild "10,2". The scale and
  // separator are kept apart from Precision, in the rare part and behind an accessor.
  EXPECT_EQ(Text(dec->Precision) + Text(dec->GetSeparatorToken2()) + Text(dec->Rare().Scale), "10,2");
  TLz_TypeName* ts = dynamic_cast<TLzColumnDef*>(At(t->TableElements, 1))->ColumnType;
  ASSERT_EQ(Count(ts->Rare().OptionList), 2);
  // Each TIMESTAMP option is a five-slot holder. DEFAULT CURRENT_TIMESTAMP fills two slots, and ON
  // UPDATE NOW() fills all five, parentheses included.
  EXPECT_EQ(Items(At(ts->Rare().OptionList, 0), 5), "DEFAULT CURRENT_TIMESTAMP - - -");
  EXPECT_EQ(Items(At(ts->Rare().OptionList, 1), 5), "ON UPDATE NOW ( )");
  TLz_TypeName* v = dynamic_cast<TLzColumnDef*>(At(t->TableElements, 2))->ColumnType;
  EXPECT_EQ(Items(v->Rare().TrailerNode, 5), "CHARACTER SET utf8 COLLATE utf8_bin");
}

// Forms outside the grammar are syntax errors at the token named.
TEST(MysqlDdl, RejectedForms) {
  // FirstError gives the line and the offending token, as in "1:UNSIGNED". Several rows reverse a
  // form that the grammar accepts elsewhere in this file. UNSIGNED ZEROFILL is accepted but
  // ZEROFILL UNSIGNED is not. ON ... MATCH is accepted but MATCH ... ON is not. FULLTEXT is
  // accepted only with INDEX or KEY.
  const struct {
    const char* Sql;
    const char* Error;
  } cases[] = {
      {"CREATE TABLE t (c INT ZEROFILL UNSIGNED)", "1:UNSIGNED"},
      {"CREATE TABLE t (c TIMESTAMP(6))", "1:("},
      {"CREATE TABLE t (c DOUBLE PRECISION)", "1:PRECISION"},
      {"CREATE TABLE t (c INT REFERENCES u MATCH FULL ON DELETE CASCADE)", "1:ON"},
      {"CREATE TABLE t (FULLTEXT (a))", "1:("},
      {"CREATE DATABASE d DEFAULT CHARACTER SET x", "1:DEFAULT"},
      {"DROP VIEW IF EXISTS v", "1:IF"},
      {"DROP INDEX i ON t", "1:ON"},
      {"ALTER TABLE t ALTER c SET DEFAULT 5", "1:5"},
      {"ALTER TABLE t ADD KEY k (a)", "1:KEY"},
      {"ALTER TABLE t DROP CONSTRAINT c", "1:CONSTRAINT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    EXPECT_EQ(run->FirstError(), c.Error);
  }
}

// ---- CREATE DATABASE, INDEX, VIEW; DROP; COMMIT, ROLLBACK ----

TEST(MysqlDdl, CreateDatabase) {
  // The IF NOT EXISTS words sit in three separate tokens, Token3 to Token5. CHARACTER SET and
  // COLLATE each have their own holder, and that holder is missing ("nil") when its clause is not
  // written.
  const struct {
    const char* Sql;
    const char* IfNot;
    const char* Charset;
    const char* Collate;
  } cases[] = {
      {"CREATE DATABASE IF NOT EXISTS shop CHARACTER SET utf8 COLLATE utf8_bin", "IF NOT EXISTS",
       "CHARACTER SET utf8", "COLLATE utf8_bin"},
      {"CREATE DATABASE shop COLLATE latin1_bin", "- - -", "nil", "COLLATE latin1_bin"},
      {"CREATE DATABASE shop CHARACTER SET latin1", "- - -", "CHARACTER SET latin1", "nil"},
      {"CREATE DATABASE shop", "- - -", "nil", "nil"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* d = Root<TLz_CreateDatabaseStmt>(*run);
    if (d == nullptr) continue;
    EXPECT_EQ(Text(d->Token3) + " " + Text(d->Token4) + " " + Text(d->Token5), c.IfNot);
    EXPECT_EQ(Text(d->DatabaseName), "shop");
    EXPECT_EQ(Items(d->OptionNode, 3), c.Charset);
    EXPECT_EQ(Items(d->CollateOption, 2), c.Collate);
  }
}

TEST(MysqlDdl, CreateIndexAndView) {
  auto index = Parse("CREATE UNIQUE INDEX ix USING = btree ON t (a DESC, b)");
  auto* i = Root<TLz_CreateIndexSqlStatement>(*index);
  ASSERT_NE(i, nullptr);
  // IndexKind is 1 for UNIQUE, 5 for FULLTEXT and 0 when no kind word is written. In the last case
  // KindToken stays null.
  EXPECT_EQ(i->IndexKind, 1);
  EXPECT_EQ(Text(i->KindToken), "UNIQUE");
  EXPECT_EQ(Items(i->MysqlClause, 3), "USING = btree");
  EXPECT_EQ(OwnTokens(i), "CREATE INDEX ON ( )");
  ASSERT_EQ(Count(i->IndexColumns), 2);
  // Each index column is a holder whose Int1 is 2 for a DESC column and 0 for a column with no
  // order word.
  EXPECT_EQ(dynamic_cast<TLz_DummyNode*>(At(i->IndexColumns, 0))->Int1, 2);
  EXPECT_EQ(dynamic_cast<TLz_DummyNode*>(At(i->IndexColumns, 1))->Int1, 0);
  auto plain = Parse("CREATE FULLTEXT INDEX ix ON t (a)");
  auto* p = Root<TLz_CreateIndexSqlStatement>(*plain);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IndexKind, 5);
  auto noKind = Parse("CREATE INDEX ix ON t (a)");
  auto* n = Root<TLz_CreateIndexSqlStatement>(*noKind);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->IndexKind, 0);
  EXPECT_EQ(n->KindToken, nullptr);

  auto view = Parse("CREATE OR REPLACE ALGORITHM = MERGE VIEW v (a, b) AS SELECT 1, 2 WITH LOCAL CHECK OPTION");
  auto* v = Root<TLz_CreateViewSqlStatement>(*view);
  ASSERT_NE(v, nullptr);
  // ViewFlag1 is 1 with OR REPLACE. ViewFlag3 is 4 with WITH LOCAL CHECK OPTION and 0 without it.
  EXPECT_EQ(v->ViewFlag1, 1);
  EXPECT_EQ(Items(v->PrefixClause, 3), "ALGORITHM = MERGE");
  EXPECT_EQ(Count(v->ViewColumns), 2);
  EXPECT_EQ(v->ViewFlag3, 4);
  EXPECT_EQ(OwnTokens(v->CheckOptionNode), "WITH LOCAL CHECK OPTION");
  // The view's own token list puts OR REPLACE after AS, so this list is not in source order.
  EXPECT_EQ(OwnTokens(v), "CREATE VIEW AS OR REPLACE");
  auto simple = Parse("CREATE VIEW v AS SELECT 1");
  auto* s = Root<TLz_CreateViewSqlStatement>(*simple);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ViewFlag3, 0);
  EXPECT_EQ(s->PrefixClause, nullptr);
  EXPECT_EQ(s->ViewColumns, nullptr);
  // A view written without a column list still gets a ColumnListNode, while ViewColumns stays
  // null.
  EXPECT_NE(s->ColumnListNode, nullptr);
  EXPECT_EQ(OwnTokens(s), "CREATE VIEW AS");
}

TEST(MysqlDdl, DropCommitRollback) {
  auto table = Parse("DROP TEMPORARY TABLE IF EXISTS a, b CASCADE");
  auto* d = Root<TLz_DropTableStmt>(*table);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->TempKind, 1);
  EXPECT_EQ(OwnTokens(d->IfExistsNode), "IF EXISTS");
  ASSERT_EQ(Count(d->DropTableNames), 2);
  // The comma between the dropped table names is stored on the layout of the second name's token,
  // not on the first.
  EXPECT_EQ(Text(AsSourceToken(d->DropTableNames->Items[1])->Layout().SeparatorToken), ",");
  EXPECT_EQ(Text(d->RestrictCascadeToken), "CASCADE");
  EXPECT_EQ(OwnTokens(d), "DROP TABLE");
  auto plainTable = Parse("DROP TABLE a");
  auto* p = Root<TLz_DropTableStmt>(*plainTable);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->TempKind, 0);
  EXPECT_EQ(p->IfExistsNode, nullptr);

  auto force = Parse("DROP INDEX ix FORCE");
  auto* f = Root<TLz_DropIndexSqlStatement>(*force);
  ASSERT_NE(f, nullptr);
  EXPECT_NE(f->DropFlag, nullptr);
  EXPECT_EQ(OwnTokens(f), "DROP INDEX FORCE");
  auto view = Parse("DROP VIEW v");
  auto* v = Root<TLz_DropViewSqlStatement>(*view);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v->DropName), "v");

  // Every COMMIT and ROLLBACK form must parse clean, yet each builds no statement node.
  for (const char* sql : {"COMMIT", "COMMIT WORK", "ROLLBACK", "ROLLBACK WORK TO SAVEPOINT s1", "ROLLBACK TO s1",
                          "ROLLBACK FORCE 'x'"}) {
    auto run = Parse(sql);
    EXPECT_TRUE(run->Clean()) << sql << " " << run->FirstError();
    EXPECT_EQ(run->Statement(), nullptr) << sql;
  }
}

// ---- ALTER TABLE ----

TEST(MysqlAlterTable, Options) {
  // Each row checks only the first option's kind and composed text. The composed text need not
  // match the source: spacing, case and parentheses differ, as in "ALTER column c  set default
  // 'x'" and "ADD( c INT,d CHAR(2))".
  const struct {
    const char* Sql;
    int Kind;          // kind of the first option
    const char* Text;  // the first option's text
  } cases[] = {
      {"ALTER TABLE t ADD COLUMN c INT FIRST", 0, "ADD COLUMN c INT FIRST"},
      {"ALTER TABLE t ADD (c INT, d CHAR(2))", 0, "ADD( c INT,d CHAR(2))"},
      {"ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (b) ON DELETE CASCADE", 14,
       "ADD CONSTRAINT fk FOREIGN KEY( a) REFERENCES u(b) ON DELETE CASCADE"},
      {"ALTER TABLE t CHANGE a b INT AFTER c", 8, "CHANGE a b INT AFTER c"},
      {"ALTER TABLE t MODIFY b BIGINT", 1, "MODIFY b BIGINT"},
      {"ALTER TABLE t RENAME TO u", 9, "RENAME TO u"},
      {"ALTER TABLE t RENAME u", 9, "RENAME u"},
      {"ALTER TABLE t ALTER COLUMN c SET DEFAULT 'x'", 2, "ALTER column c  set default 'x'"},
      {"ALTER TABLE t ALTER c DROP DEFAULT", 2, "ALTER c  drop default"},
      {"ALTER TABLE t DROP c", 3, "DROP c"},
      {"ALTER TABLE t DROP PRIMARY KEY, DROP INDEX ix", 18, "DROP PRIMARY KEY"},
      {"ALTER TABLE t DROP KEY k", 25, "DROP KEY k"},
      {"ALTER TABLE t DROP FOREIGN KEY fk", 19, "DROP FOREIGN KEY fk"},
      {"ALTER TABLE t ADD UNIQUE (a)", 13, "ADD UNIQUE(a)"},
      {"ALTER TABLE t ADD INDEX ix (a, b)", 11, "ADD INDEX ix( a,b)"},
      {"ALTER TABLE t ADD PRIMARY KEY (a)", 12, "ADD PRIMARY KEY(a)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    // Here the statement is parsed in two steps. The script is first split into statements, and
    // then the single ALTER statement is parsed on its own, with its tree read from Root.
    auto run = grammartest::Parse(DbVMysql, c.Sql);
    ASSERT_EQ(run->Statements.size(), 1u);
    auto* statement = dynamic_cast<TAlterTableStatement*>(run->Statements[0]);
    ASSERT_NE(statement, nullptr);
    ASSERT_EQ(statement->ParseStatement(nullptr, true), 0) << run->ErrorText();
    auto* a = dynamic_cast<TLz_alterTableStmt*>(statement->Root);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a->AlterTableName), "t");
    auto* o = dynamic_cast<TLzAlterTableOption*>(At(a->AlterOptions, 0));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OptionKind, c.Kind);
    EXPECT_EQ(WideToUtf8(o->GetAsText()), c.Text);
  }
  // With two options, the second option carries the comma. DROP INDEX is kind 24 while DROP KEY is
  // kind 25, and the index name is kept in DropIndexName.
  auto two = Parse("ALTER TABLE t DROP PRIMARY KEY, DROP INDEX ix");
  auto* a = Root<TLz_alterTableStmt>(*two);
  ASSERT_NE(a, nullptr);
  auto* second = dynamic_cast<TLzAlterTableOption*>(At(a->AlterOptions, 1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->OptionKind, 24);
  EXPECT_EQ(Text(second->SeparatorToken), ",");
  EXPECT_EQ(Text(second->DropIndexName), "ix");

  // A constraint option keeps its REFERENCES clause with the same action codes as CREATE TABLE: ON
  // DELETE alone gives KeyAction 1. CONSTRAINT and the name are kept as a separate node's own
  // tokens.
  auto fk = Parse("ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (b) ON DELETE CASCADE");
  auto* f = dynamic_cast<TLzAlterTableOption*>(At(Root<TLz_alterTableStmt>(*fk)->AlterOptions, 0));
  ASSERT_NE(f->ReferencesClause, nullptr);
  EXPECT_EQ(f->ReferencesClause->KeyAction, 1);
  EXPECT_EQ(f->ReferencesClause->KeyDeleteReference, 2);
  EXPECT_EQ(OwnTokens(f->ConstraintNameTokens), "CONSTRAINT fk");

  auto unique = Parse("ALTER TABLE t ADD UNIQUE (a)");
  auto* u = dynamic_cast<TLzAlterTableOption*>(At(Root<TLz_alterTableStmt>(*unique)->AlterOptions, 0));
  EXPECT_EQ(u->ConstraintNameTokens, nullptr);
  EXPECT_EQ(u->IndexName, nullptr);
  EXPECT_EQ(Text(u->PrimaryToken), "primary");

  // An ALTER with only table options leaves AlterOptions null and fills MysqlTableOptions. IGNORE
  // between ALTER and TABLE goes into IgnoreToken.
  auto options = Parse("ALTER IGNORE TABLE t ENGINE = heap");
  auto* t = Root<TLz_alterTableStmt>(*options);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Text(t->IgnoreToken), "IGNORE");
  EXPECT_EQ(t->AlterOptions, nullptr);
  EXPECT_EQ(Count(t->MysqlTableOptions), 1);
}

// Each case row stores a pointer to one instance of this template. That pointer lets the table
// create a MySQL statement of any shared class, returned as its common base.
template <class S>
std::unique_ptr<TCustomSqlStatement> MakeMysql() {
  return std::make_unique<S>(DbVMysql);
}

// CREATE DATABASE, CREATE INDEX, CREATE VIEW, DROP INDEX and DROP VIEW: the
// shared statements (as a routine body makes them, or a client with the
// statement's text) analyse the MySQL nodes: class, statement type, composed
// text and pretty text.
TEST(MysqlDdl, SharedDefinitionStatements) {
  // Desc is the statement's own rendering. It keeps the source's case for most words and breaks
  // lines with "\r\n". Pretty is the formatter's output, which mostly uppercases keywords. Name
  // includes a qualifier when one is written ("db.v") and is empty for CREATE DATABASE.
  const struct {
    const char* Sql;
    std::unique_ptr<TCustomSqlStatement> (*Make)();
    const char* Class;
    int Type;
    const char* Name;
    const char* Desc;
    const char* Pretty;
  } cases[] = {
      {"CREATE DATABASE IF NOT EXISTS shop CHARACTER SET utf8 COLLATE utf8_bin", MakeMysql<TCreateDatabaseSqlStatement>, "TCreateDatabaseSqlStatement", 38,
       "", "CREATE DATABASE IF NOT EXISTS shop\r\n  CHARACTER SET utf8 COLLATE utf8_bin", "CREATE DATABASE IF NOT EXISTS shop\r\n  CHARACTER SET utf8 COLLATE utf8_bin"},
      {"create database shop collate latin1_bin", MakeMysql<TCreateDatabaseSqlStatement>, "TCreateDatabaseSqlStatement", 38, "", "create database shop\r\n  collate latin1_bin", "CREATE DATABASE shop\r\n  COLLATE latin1_bin"},
      {"create database shop", MakeMysql<TCreateDatabaseSqlStatement>, "TCreateDatabaseSqlStatement", 38, "", "create database shop", "CREATE DATABASE shop"},
      {"CREATE UNIQUE INDEX ix USING = btree ON t (a DESC, b)", MakeMysql<TCreateIndexSqlStatement>, "TCreateIndexSqlStatement", 26, "ix", "create UNIQUE index ix USING=btree on t(\r\na DESC,\r\nb)",
       "CREATE UNIQUE INDEX ix USING=btree ON t (\r\n      a DESC,\r\n      b)"},
      {"create fulltext index ix on db.t (a(10))", MakeMysql<TCreateIndexSqlStatement>, "TCreateIndexSqlStatement", 26, "ix", "create fulltext index ix on db.t(\r\na(10))", "CREATE FULLTEXT INDEX ix ON db.t (\r\n      A(10))"},
      {"CREATE OR REPLACE ALGORITHM = MERGE VIEW v (a, b) AS SELECT 1, 2 WITH LOCAL CHECK OPTION",
       MakeMysql<TCreateViewSqlStatement>, "TCreateViewSqlStatement", 7, "v", "create or replace ALGORITHM = MERGE VIEW v\r\n(a,b) as\r\nSelect 1,\r\n2\r\n with Local check option", "CREATE OR REPLACE ALGORITHM = MERGE VIEW v(a,b)\r\nAS\r\n  SELECT 1,\r\n         2\r\nWITH LOCAL CHECK OPTION"},
      {"create algorithm = temptable view db.v as select a from t where b = 1", MakeMysql<TCreateViewSqlStatement>, "TCreateViewSqlStatement", 7, "db.v",
       "create algorithm = temptable view db.v as\r\nSelect a\r\nFrom t\r\nWhere b = 1", "CREATE algorithm = temptable view db.v\r\nAS\r\n  SELECT a\r\n  FROM   t\r\n  WHERE  b = 1"},
      {"DROP INDEX ix FORCE", MakeMysql<TDropIndexSqlStatement>, "TDropIndexSqlStatement", 27, "ix", "drop index ix force", "DROP INDEX ix FORCE"},
      {"drop view db.v", MakeMysql<TDropViewSqlStatement>, "TDropViewSqlStatement", 28, "db.v", "drop view db.v", "DROP view db.v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    std::unique_ptr<TCustomSqlStatement> made = c.Make();
    TCustomSqlStatement* st = made.get();
    st->SetRawSqlText(Utf8ToWide(c.Sql));
    EXPECT_EQ(st->Parse(), 0);
    EXPECT_TRUE(st->IsParsed);
    EXPECT_EQ(st->ErrorCount, 0);
    EXPECT_EQ(WideToUtf8(st->ClassName()), c.Class);
    EXPECT_EQ(st->SqlStatementType, c.Type);
    EXPECT_EQ(WideToUtf8(st->GetName()), c.Name);
    EXPECT_EQ(WideToUtf8(st->GetSqlDesc()), c.Desc);
    // A statement given its own text ends that text with a line break.
    std::string pretty = WideToUtf8(st->GetAsPrettyText());
    // The trailing line break is removed only when present, so a pretty text that lacks one is
    // still compared whole.
    if (pretty.ends_with("\r\n")) pretty.resize(pretty.size() - 2);
    EXPECT_EQ(pretty, c.Pretty);
  }
  // A statement that fails to parse prints nothing.
  TCreateDatabaseSqlStatement bad(DbVMysql);
  bad.SetRawSqlText(u"CREATE DATABASE IF shop");
  // A failed parse returns nonzero, and after it GetAsPrettyText gives an empty string.
  EXPECT_NE(bad.Parse(), 0);
  EXPECT_EQ(WideToUtf8(bad.GetAsPrettyText()), "");
  TCreateViewSqlStatement v(DbVMysql);
  v.SetRawSqlText(u"CREATE VIEW v AS SELECT a FROM t");
  ASSERT_EQ(v.Parse(), 0);
  // Parsing a CREATE VIEW fills the statement's Subquery, whose table list holds the one FROM
  // table.
  ASSERT_NE(v.Subquery, nullptr);
  EXPECT_EQ(v.Subquery->Tables->Count(), 1);
}

// At the top of a script the start table makes an unknown statement of the
// matched type for CREATE VIEW, INDEX and DATABASE, DROP INDEX and DROP VIEW;
// DROP TABLE is the shared statement. No syntax check runs on an unknown
// statement, so a form the grammar refuses records no error.
TEST(MysqlDdl, StartTableClassesAndTypes) {
  // Each script is parsed through the driver with a ";" appended. It must yield exactly one
  // statement of the expected class and type, and no errors. This includes the DEFAULT CHARACTER
  // SET and DROP INDEX ... ON forms that RejectedForms shows failing in the grammar.
  const struct {
    const char* Sql;
    const char* Class;
    int Type;
  } cases[] = {
      {"CREATE VIEW v AS SELECT 1", "TUnknownSqlStatement", 363},
      {"CREATE OR REPLACE VIEW v AS SELECT 1", "TUnknownSqlStatement", 363},
      {"CREATE ALGORITHM = MERGE VIEW v AS SELECT 1", "TUnknownSqlStatement", 363},
      {"CREATE INDEX ix ON t (a)", "TUnknownSqlStatement", 358},
      {"CREATE UNIQUE INDEX ix ON t (a)", "TUnknownSqlStatement", 358},
      {"CREATE FULLTEXT INDEX ix ON t (a)", "TUnknownSqlStatement", 358},
      {"CREATE SPATIAL INDEX ix ON t (a)", "TUnknownSqlStatement", 358},
      {"CREATE DATABASE shop", "TUnknownSqlStatement", 357},
      {"CREATE DATABASE shop DEFAULT CHARACTER SET x", "TUnknownSqlStatement", 357},
      {"DROP INDEX ix ON t", "TUnknownSqlStatement", 369},
      {"DROP VIEW IF EXISTS v", "TUnknownSqlStatement", 374},
      {"DROP TABLE t", "TDropTableSqlStatement", 30},
      {"DROP TEMPORARY TABLE t", "TDropTableSqlStatement", 30},
      {"CREATE TABLE t (a INT)", "TCreateTableSqlStatement", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TTessaro driver(DbVMysql);
    driver.SetSqlText(Utf8ToWide(std::string(c.Sql) + ";"));
    EXPECT_EQ(driver.Parse(), 0);
    TLzStatementList* list = driver.SqlStatements();
    ASSERT_EQ(list->Count(), 1);
    TCustomSqlStatement* st = list->GetStatements(0);
    EXPECT_EQ(WideToUtf8(st->ClassName()), c.Class);
    EXPECT_EQ(st->SqlStatementType, c.Type);
    EXPECT_EQ(driver.ErrorCount(), 0);
  }
}

// Every form prints back to the same tokens and formats twice alike.
TEST(MysqlDdl, PrettyPrintKeepsTheTokens) {
  // The scripts cover forms written with and without a final semicolon. The last one holds two
  // statements split by a newline.
  const char* scripts[] = {
      "CREATE TEMPORARY TABLE IF NOT EXISTS t (id INT(11) UNSIGNED NOT NULL AUTO_INCREMENT COMMENT 'k', "
      "name VARCHAR(20) CHARACTER SET utf8 COLLATE utf8_bin DEFAULT 'x', ts TIMESTAMP DEFAULT CURRENT_TIMESTAMP, "
      "e ENUM('a', 'b'), CONSTRAINT pk PRIMARY KEY (id), UNIQUE KEY u USING = btree (name), "
      "FOREIGN KEY (id) REFERENCES p (id) ON DELETE CASCADE ON UPDATE SET NULL MATCH FULL, CHECK (id > 0)) "
      "ENGINE=InnoDB, DEFAULT CHARSET = utf8 COMMENT 'c';",
      "CREATE TABLE t2 IGNORE AS SELECT * FROM t1;",
      "CREATE TABLE t3 (LIKE t1);",
      "CREATE DATABASE IF NOT EXISTS shop CHARACTER SET utf8 COLLATE utf8_bin",
      "CREATE UNIQUE INDEX ix USING = btree ON t (a DESC, b);",
      "CREATE OR REPLACE ALGORITHM = MERGE VIEW v (a, b) AS SELECT 1, 2 WITH LOCAL CHECK OPTION;",
      "DROP TEMPORARY TABLE IF EXISTS a, b CASCADE;",
      "DROP INDEX ix FORCE;",
      "ALTER TABLE t ADD COLUMN c INT FIRST, CHANGE a b INT AFTER c, DROP PRIMARY KEY, "
      "ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (b) ON DELETE CASCADE, RENAME TO u;",
      "ALTER TABLE t ADD (c INT, d CHAR(2)), ALTER COLUMN c SET DEFAULT 'x';",
      "ALTER TABLE t ENGINE = heap;",
      "ALTER IGNORE TABLE t ENGINE = heap;",
      "CREATE ALGORITHM = TEMPTABLE VIEW v AS SELECT a FROM t WHERE b = ANY (SELECT c FROM u);",
      "DROP TEMP TABLE t;",
      "DROP VIEW v;",
      "CREATE DATABASE shop COLLATE latin1_bin;\nCREATE FULLTEXT INDEX ix ON t (a(10));",
  };
  // Verified checks each script under the MySQL dialect, round trip and formatting as described
  // above.
  for (const char* sql : scripts) grammartest::Verified({DbVMysql}, sql);
}

}  // namespace mysqlddltest

// ---- Stored programs ----

namespace mysqlroutinetest {

using mysqlddltest::At;
using mysqlddltest::Count;
using mysqlddltest::Items;
using mysqlddltest::OwnTokens;
using mysqlddltest::Parse;
using mysqlddltest::Root;
using mysqlddltest::Text;

// The texts of a node's own tokens, blanks included, joined by "|".
std::string RawTokens(TLz_Node* Node) {
  // Unlike OwnTokens, this keeps blank and comment tokens as entries of their own, and it has no
  // null guard. For example, "CALL p(1)" gives "CALL| |p|(|1|)".
  std::string text;
  TSourceTokenList* list = Node->GetTokenList();
  for (int i = 0; i < list->GetCount(); ++i)
    text += (i > 0 ? "|" : "") + WideToUtf8(list->GetSourceTokens(i)->SourceCode);
  return text;
}

// Each statement kind here becomes the same node class, with Nodetype 343, holding its raw tokens.
// Only the first statement of a script is read, so "SET x = 1; SELECT 1" yields the SET tokens
// without the ";".
TEST(MysqlRoutines, StatementsKeptAsTheirTokens) {
  const struct {
    const char* Sql;
    const char* Tokens;
  } cases[] = {
      {"SET x = 1; SELECT 1", "SET| |x| |=| |1"},
      {"DROP PROCEDURE IF EXISTS p", "DROP| |PROCEDURE| |IF| |EXISTS| |p"},
      {"ALTER /* c */ FUNCTION f COMMENT 'x'", "ALTER| |/* c */| |FUNCTION| |f| |COMMENT| |'x'"},
      {"CALL p(1)", "CALL| |p|(|1|)"},
      {"SHOW TABLES", "SHOW| |TABLES"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    auto* s = Root<_TMysqlSet>(*run);
    if (s == nullptr) continue;
    EXPECT_EQ(s->Nodetype, 343);
    EXPECT_EQ(RawTokens(s), c.Tokens);
  }
}

// A procedure with a BEGIN ... END body fills Block and leaves BodyStatement null. Each statement
// in the block keeps its own ";" as a terminator token.
TEST(MysqlRoutines, ProcedureWithParametersAndBlock) {
  auto run = Parse("CREATE PROCEDURE p(IN a INT, OUT b INT) BEGIN SELECT a; SET b = 1; END");
  auto* p = Root<_TMySQLCreateProcedure>(*run);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Text(p->ProcedureName), "p");
  ASSERT_EQ(Count(p->Params), 2);
  auto* first = dynamic_cast<TLz_MySQLFuncParam*>(At(p->Params, 0));
  auto* second = dynamic_cast<TLz_MySQLFuncParam*>(At(p->Params, 1));
  EXPECT_EQ(Text(first->ModeKeyword) + " " + Text(first->ParamNameToken), "IN a");
  EXPECT_EQ(Text(second->ModeKeyword) + " " + Text(second->ParamNameToken), "OUT b");
  EXPECT_EQ(Text(second->SeparatorToken), ",");
  EXPECT_EQ(p->BodyStatement, nullptr);
  auto* block = dynamic_cast<TLz_MySQLBlock*>(p->Block);
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(Count(block->Statements), 2);
  EXPECT_NE(dynamic_cast<TLz_SelectStmt*>(At(block->Statements, 0)), nullptr);
  EXPECT_NE(dynamic_cast<_TMysqlSet*>(At(block->Statements, 1)), nullptr);
  EXPECT_EQ(Text(At(block->Statements, 0)->GetTerminatorToken()), ";");
  EXPECT_EQ(Text(At(block->Statements, 1)->GetTerminatorToken()), ";");
}

TEST(MysqlRoutines, FunctionsTriggersAndLabels) {
  auto function = Parse("CREATE FUNCTION f() RETURNS INT DETERMINISTIC RETURN 1");
  auto* f = Root<_TMySQLCreateFunction>(*function);
  ASSERT_NE(f, nullptr);
  // Empty parentheses leave Params null rather than an empty list. The INT return type has the
  // same code, 39, as INT(11) in the data types test.
  EXPECT_EQ(f->Params, nullptr);
  EXPECT_EQ(Items(f->Characteristic, 3), "DETERMINISTIC - -");
  EXPECT_NE(dynamic_cast<_TMySQLReturn*>(f->BodyStatement), nullptr);
  EXPECT_EQ(dynamic_cast<TLz_TypeName*>(f->ReturnType)->ft, 39);
  // A characteristic after DETERMINISTIC is rejected at its first word.
  EXPECT_EQ(Parse("CREATE FUNCTION f() RETURNS INT DETERMINISTIC NO SQL RETURN 1")->FirstError(), "1:NO");

  auto trigger = Parse("CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW SET NEW.a = 1");
  auto* t = Root<_TMySQLCreateTrigger>(*trigger);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Text(t->TimingKeyword) + " " + Text(t->EventKeyword) + " " + Text(t->TableName), "BEFORE INSERT t");
  EXPECT_NE(dynamic_cast<_TMysqlSet*>(t->BodyStatement), nullptr);

  // The begin label's token keeps its colon, so the two labels read "lbl:" and "lbl".
  auto labelled = Parse("CREATE PROCEDURE p() lbl: BEGIN SELECT 1; END lbl");
  auto* p = Root<_TMySQLCreateProcedure>(*labelled);
  ASSERT_NE(p, nullptr);
  auto* block = dynamic_cast<TLz_MySQLBlock*>(p->Block);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Text(block->BeginLabelToken) + " " + Text(block->EndLabelToken), "lbl: lbl");
  // A block statement without its ";" before END fails at END.
  EXPECT_EQ(Parse("CREATE PROCEDURE p() BEGIN SELECT 1 END")->FirstError(), "1:END");
}

// The four DECLARE forms come back as kinds 1 (variables), 3 (cursor), 2 (condition) and 4
// (handler), in the order they are written in the block.
TEST(MysqlRoutines, Declarations) {
  auto variables = Parse("CREATE PROCEDURE p() BEGIN DECLARE a, b INT DEFAULT 0; DECLARE c CURSOR FOR SELECT 1; "
                         "DECLARE e CONDITION FOR SQLSTATE '42000'; "
                         "DECLARE CONTINUE HANDLER FOR SQLSTATE '02000', NOT FOUND SET done = 1; END");
  auto* p = Root<_TMySQLCreateProcedure>(*variables);
  ASSERT_NE(p, nullptr);
  auto* block = dynamic_cast<TLz_MySQLBlock*>(p->Block);
  ASSERT_EQ(Count(block->Statements), 4);
  const struct {
    int Kind;
    const char* Name;  // names, condition, cursor or handler kind
    const char* Tail;  // default, condition value, query or condition values
  } expected[] = {
      {1, "a,b", "DEFAULT 0"},
      {3, "c", "query"},
      {2, "e", "SQLSTATE '42000' -"},
      {4, "CONTINUE", "SQLSTATE '02000'|NOT FOUND"},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* d = dynamic_cast<_TMysqlDeclare*>(At(block->Statements, i));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DeclareKind, expected[i].Kind);
    std::string name, tail;
    switch (d->DeclareKind) {
      case 1:
        // Variable names are list items. The DEFAULT holder keeps the keyword as Item1 and the
        // value as Node1.
        name = Text(d->VarNames->Items[0]) + "," + Text(d->VarNames->Items[1]);
        tail = Text(static_cast<TLz_DummyNode*>(d->DefaultClause)->Item1) + " " +
               Text(static_cast<TLz_DummyNode*>(d->DefaultClause)->Node1);
        break;
      case 2: name = Text(d->ConditionNameToken); tail = Items(d->ConditionValue, 3); break;
      case 3: name = Text(d->CursorNameToken); tail = dynamic_cast<TLz_SelectStmt*>(d->StatementNode) ? "query" : "-"; break;
      case 4:
        name = Text(d->HandlerKindKeyword);
        // Each handler condition is a two-slot holder. "NOT FOUND" fills both slots, and "SQLSTATE
        // '02000'" fills them as keyword and value.
        tail = Items(At(d->ConditionValues, 0), 2) + "|" + Items(At(d->ConditionValues, 1), 2);
        EXPECT_NE(dynamic_cast<_TMysqlSet*>(d->StatementNode), nullptr);
        break;
    }
    EXPECT_EQ(name, expected[i].Name);
    EXPECT_EQ(tail, expected[i].Tail);
  }
}

TEST(MysqlRoutines, ControlStatements) {
  auto run = Parse(
      "CREATE PROCEDURE p() BEGIN "
      "FETCH c INTO a, b; FETCH NEXT FROM c INTO @x; LEAVE lbl; OPEN c; "
      "lbl: WHILE x DO SET x = 0; END WHILE lbl; "
      "REPEAT SET x = 1; UNTIL x END REPEAT; "
      "LOOP ITERATE l; END LOOP; "
      "IF a THEN SET x = 1; ELSEIF b THEN SET x = 2; ELSEIF c THEN SET x = 3; ELSE SET x = 4; END IF; "
      "CASE v WHEN 1 THEN SET x = 1; ELSE SET x = 2; END CASE; "
      "CASE WHEN a THEN SET x = 1; END CASE; END");
  auto* p = Root<_TMySQLCreateProcedure>(*run);
  ASSERT_NE(p, nullptr);
  TLz_List* list = dynamic_cast<TLz_MySQLBlock*>(p->Block)->Statements;
  ASSERT_EQ(Count(list), 10);
  // The tags run in block order. Both FETCH forms share 351. LEAVE and OPEN share 350, and the
  // LEAVE is read below through the open-cursor class with its CommandKeyword. The two CASE forms
  // share 344.
  const int tags[] = {351, 351, 350, 350, 349, 348, 347, 346, 344, 344};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(At(list, i)->Nodetype, tags[i]) << i;

  auto* fetch = static_cast<_TMysqlFetchCursor*>(At(list, 0));
  EXPECT_EQ(fetch->NextKeyword, nullptr);
  EXPECT_EQ(fetch->FromKeyword, nullptr);
  ASSERT_EQ(Count(fetch->IntoTargets), 2);
  EXPECT_EQ(Text(AsSourceToken(fetch->IntoTargets->Items[1])->Layout().SeparatorToken), ",");
  EXPECT_EQ(Text(static_cast<_TMysqlFetchCursor*>(At(list, 1))->NextKeyword), "NEXT");
  EXPECT_EQ(Text(static_cast<_TMysqlOpenCursor*>(At(list, 2))->CommandKeyword), "LEAVE");
  auto* loop = static_cast<_TMySQLWhileStmt*>(At(list, 4));
  EXPECT_EQ(Text(loop->BeginLabelToken) + " " + Text(loop->EndLabelToken), "lbl: lbl");
  auto* branches = static_cast<_TMySQLIfStmt*>(At(list, 7));
  // The two ELSEIF branches are listed apart from the ELSE, whose holder keeps its statements in
  // List1.
  ASSERT_EQ(Count(branches->ElseIfList), 2);
  EXPECT_EQ(Text(static_cast<_TMySQLElseIf*>(At(branches->ElseIfList, 1))->Condition), "c");
  EXPECT_EQ(Count(static_cast<TLz_DummyNode*>(branches->ElsePart)->List1), 1);
  auto* simple = static_cast<_TMysqlCaseStmt*>(At(list, 8));
  EXPECT_NE(simple->Operand, nullptr);
  EXPECT_NE(simple->ElsePart, nullptr);
  auto* searched = static_cast<_TMysqlCaseStmt*>(At(list, 9));
  EXPECT_EQ(searched->Operand, nullptr);
  EXPECT_EQ(searched->ElsePart, nullptr);
  EXPECT_EQ(Text(searched->ClosingKeyword), "CASE");
  // In a CASE statement, a WHEN branch holds statements in ThenStmtList and leaves ThenExpr null.
  // Its own tokens are just WHEN and THEN.
  auto* when = dynamic_cast<TLzCaseWhen*>(At(searched->WhenList, 0));
  ASSERT_NE(when, nullptr);
  EXPECT_EQ(when->ThenExpr, nullptr);
  EXPECT_EQ(Count(when->ThenStmtList), 1);
  EXPECT_EQ(OwnTokens(when), "WHEN THEN");

  // FETCH NEXT is refused without FROM. WHILE and LOOP are refused when they have an end label but
  // no begin label; the error falls on that label.
  const struct {
    const char* Body;
    const char* Error;
  } rejected[] = {
      {"FETCH NEXT c INTO a;", "1:c"},
      {"WHILE x DO SET x = 0; END WHILE lbl;", "1:lbl"},
      {"LOOP SELECT 1; END LOOP lbl;", "1:lbl"},
  };
  for (const auto& c : rejected) {
    SCOPED_TRACE(c.Body);
    auto bad = Parse(std::string("CREATE PROCEDURE p() BEGIN ") + c.Body + " END");
    EXPECT_EQ(bad->FirstError(), c.Error);
  }
}

// Routine definitions print back to the same tokens.
TEST(MysqlRoutines, PrettyPrintKeepsTheTokens) {
  // Four statements kept as raw tokens, in one script, must round trip through the printer.
  grammartest::Verified({DbVMysql}, "SET @a = 1;\nSHOW TABLES;\nCALL p(1);\nDROP PROCEDURE IF EXISTS p;");
}

}  // namespace mysqlroutinetest
