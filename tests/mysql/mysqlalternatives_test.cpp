// Every alternative of the MySQL rules a client reads, one row each: every
// optional word, a list's second and later items, each kind of a
// kind-valued field. The rows compare the texts the nodes give and what the
// tree holds, not the printed script: printing copies the statement's tokens
// and so keeps a word the tree dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/lzexpression.h"
#include "treedump.h"

namespace mysqlalternativestest {

using treedump::TreeDump;

// Parses MySQL statements and checks that every alternative of a rule reaches the tree: table
// options, character types, constraints, pattern comparisons and ALTER TABLE options. Each test
// loops over a table of rows and builds one statement per row from a fixed prefix. It asserts the
// parse is clean, digs the relevant node out of the tree and compares its type code, its own text
// (GetAsText), a tree walk or dump, or number fields against the row. ParseWithGrammar hands back
// the statement directly, while Parse splits the script first and the test then calls
// ParseStatement(nullptr, true) itself before reading Root. U8, TextOf and Tree turn tree parts
// into plain std::string so that a row can hold the expected value as a literal.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// A source token gives its source code and a node gives its rebuilt text; anything that is neither
// prints "-", the same marker Tree uses for a null node.
std::string TextOf(TLzVisitedAbs* Item) {
  if (auto* t = AsSourceToken(Item)) return U8(t->SourceCode);
  if (auto* n = AsNode(Item)) return U8(n->GetAsText());
  return "-";
}

// ---------------------------------------------------------------- table options

// Each table option of CREATE TABLE (with and without "=", each keyword
// form), and the options after the first of a list: the texts of the
// statement's table options, one per line.
TEST(MysqlAlternatives, TableOptions) {
  // The texts come back from the nodes, not from the input. "UNION = (t1, t2)" reads "(t1,t2)",
  // and "ENGINE=InnoDB" in the last row reads "ENGINE = InnoDB", while "COMMENT 'x'" keeps its
  // missing "=".
  const struct {
    const char* Options;
    const char* Texts;  // each option's text, "|" between options
  } rows[] = {
      {"ENGINE = InnoDB", "ENGINE = InnoDB"},
      {"ENGINE InnoDB", "ENGINE InnoDB"},
      {"TYPE = heap", "TYPE = heap"},
      {"AUTO_INCREMENT = 10", "AUTO_INCREMENT = 10"},
      {"AVG_ROW_LENGTH = 5", "AVG_ROW_LENGTH = 5"},
      {"COMMENT = 'c'", "COMMENT = 'c'"},
      {"CHECKSUM = 1", "CHECKSUM = 1"},
      {"MAX_ROWS = 9", "MAX_ROWS = 9"},
      {"MIN_ROWS = 1", "MIN_ROWS = 1"},
      {"PACK_KEYS = 1", "PACK_KEYS = 1"},
      {"PACK_KEYS = DEFAULT", "PACK_KEYS = DEFAULT"},
      {"PASSWORD = 'p'", "PASSWORD = 'p'"},
      {"DELAY_KEY_WRITE = 1", "DELAY_KEY_WRITE = 1"},
      {"ROW_FORMAT = DEFAULT", "ROW_FORMAT = DEFAULT"},
      {"ROW_FORMAT = FIXED", "ROW_FORMAT = FIXED"},
      {"ROW_FORMAT = DYNAMIC", "ROW_FORMAT = DYNAMIC"},
      {"RAID_TYPE = 1", "RAID_TYPE = 1"},
      {"RAID_CHUNKS = 2", "RAID_CHUNKS = 2"},
      {"RAID_CHUNKSIZE = 3", "RAID_CHUNKSIZE = 3"},
      {"UNION = (t1, t2)", "UNION = (t1,t2)"},
      {"DATA DIRECTORY = '/d'", "DATA DIRECTORY = '/d'"},
      {"DATA DIRECTORY '/d'", "DATA DIRECTORY '/d'"},
      {"INDEX DIRECTORY = '/i'", "INDEX DIRECTORY = '/i'"},
      {"INSERT_METHOD = NO", "INSERT_METHOD = NO"},
      {"INSERT_METHOD = FIRST", "INSERT_METHOD = FIRST"},
      {"INSERT_METHOD = LAST", "INSERT_METHOD = LAST"},
      {"DEFAULT CHARACTER SET = utf8", "DEFAULT CHARACTER SET = utf8"},
      {"CHARACTER SET latin1", "CHARACTER SET latin1"},
      {"DEFAULT CHARSET utf8", "DEFAULT CHARSET utf8"},
      {"CHARSET = DEFAULT", "CHARSET = DEFAULT"},
      {"DEFAULT COLLATE = utf8_bin", "DEFAULT COLLATE = utf8_bin"},
      {"COLLATE DEFAULT", "COLLATE DEFAULT"},
      // Later options, after a blank and after a comma.
      {"ENGINE = InnoDB DATA DIRECTORY = '/d' INDEX DIRECTORY = '/i'",
       "ENGINE = InnoDB|DATA DIRECTORY = '/d'|INDEX DIRECTORY = '/i'"},
      {"ENGINE=InnoDB, DEFAULT CHARSET = utf8, COMMENT 'x'", "ENGINE = InnoDB|DEFAULT CHARSET = utf8|COMMENT 'x'"},
  };
  // An ASSERT failing inside the loop returns from the whole test, so rows after a failing row go
  // unchecked until it passes.
  for (const auto& row : rows) {
    // For example, the first row gives "CREATE TABLE t (a INT) ENGINE = InnoDB".
    const std::string sql = std::string("CREATE TABLE t (a INT) ") + row.Options;
    // SCOPED_TRACE adds this row's SQL to every failure reported in this iteration, so a failure
    // names its row.
    SCOPED_TRACE(sql);
    auto run = grammartest::ParseWithGrammar(DbVMysql, sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    // dynamic_cast yields null when the parse built some other statement, and the next assertion
    // then stops the test.
    auto* create = dynamic_cast<TLz_CreateTableStmt*>(run->Statement());
    ASSERT_NE(create, nullptr);
    std::string texts;
    // A null option list leaves texts empty, which matches no row, so a statement that drops its
    // options still fails.
    if (create->MysqlTableOptions != nullptr)
      for (TLzVisitedAbs* item : create->MysqlTableOptions->Items)
        texts += (texts.empty() ? "" : "|") + TextOf(item);
    EXPECT_EQ(texts, row.Texts);
  }
}

// ---------------------------------------------------------------- character types

// Each character type, with and without its length, VARYING and NATIONAL
// words, and each character set form after it: the column's type code, the
// type's text and walk.
TEST(MysqlAlternatives, CharacterTypes) {
  // Keyword variants that share a type read the same code. NCHAR, NATIONAL CHAR and CHAR VARYING
  // all read 46 like CHAR, while VARCHAR reads 47.
  const struct {
    const char* Type;
    int Code;          // the type's ft
    const char* Text;  // the type's text
    const char* Dump;  // the type's walk
  } rows[] = {
      {"CHAR", 46, "CHAR", "(TLz_TypeName CHAR)"},
      {"CHAR(3) BINARY", 46, "CHAR(3) BINARY", "(TLz_TypeName CHAR (3 ) BINARY)"},
      {"NATIONAL CHAR(3)", 46, "NATIONAL CHAR(3)", "(TLz_TypeName NATIONAL CHAR (3 ))"},
      {"NATIONAL CHAR ASCII", 46, "NATIONAL CHAR ASCII", "(TLz_TypeName NATIONAL CHAR ASCII)"},
      {"NCHAR(5) UNICODE", 46, "NCHAR(5) UNICODE", "(TLz_TypeName NCHAR (5 ) UNICODE)"},
      {"NCHAR VARYING(5)", 46, "NCHAR VARYING(5)", "(TLz_TypeName NCHAR VARYING (5 ))"},
      {"CHAR VARYING(10)", 46, "CHAR VARYING(10)", "(TLz_TypeName CHAR VARYING (10 ))"},
      {"NATIONAL CHAR VARYING(20)", 46, "NATIONAL CHAR VARYING(20)", "(TLz_TypeName NATIONAL CHAR VARYING (20 ))"},
      {"VARCHAR(20) CHARACTER SET utf8", 47, "VARCHAR(20) CHARACTER SET utf8", "(TLz_TypeName VARCHAR (20 ) CHARACTER SET utf8)"},
      // The text writes the character set and not the collation; the walk has both.
      {"VARCHAR(20) CHARACTER SET utf8 COLLATE utf8_bin", 47, "VARCHAR(20) CHARACTER SET utf8", "(TLz_TypeName VARCHAR (20 ) CHARACTER SET utf8 COLLATE utf8_bin)"},
      {"LONG VARCHAR", 55, "LONG VARCHAR", "(TLz_TypeName LONG VARCHAR)"},
      {"LONG VARBINARY", 56, "LONG VARBINARY", "(TLz_TypeName LONG VARBINARY)"},
      {"TINYTEXT", 83, "TINYTEXT", "(TLz_TypeName TINYTEXT)"},
      {"TEXT(100) ASCII", 84, "TEXT(100) ASCII", "(TLz_TypeName TEXT (100 ) ASCII)"},
      {"MEDIUMTEXT CHARACTER SET latin1", 87, "MEDIUMTEXT CHARACTER SET latin1", "(TLz_TypeName MEDIUMTEXT CHARACTER SET latin1)"},
      {"LONGTEXT", 88, "LONGTEXT", "(TLz_TypeName LONGTEXT)"},
  };
  for (const auto& row : rows) {
    // For example, "CREATE TABLE t (c CHAR(3) BINARY)", with c as the only element.
    const std::string sql = std::string("CREATE TABLE t (c ") + row.Type + ")";
    SCOPED_TRACE(sql);
    auto run = grammartest::ParseWithGrammar(DbVMysql, sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* create = dynamic_cast<TLz_CreateTableStmt*>(run->Statement());
    // The statement must hold exactly one element, so Items[0] below is the row's column.
    ASSERT_TRUE(create != nullptr && create->TableElements != nullptr && create->TableElements->Items.size() == 1);
    // AsNode then the cast gives null if the element is not a column definition, and the next
    // assertion catches that.
    auto* column = dynamic_cast<TLzColumnDef*>(AsNode(create->TableElements->Items[0]));
    ASSERT_TRUE(column != nullptr && column->ColumnType != nullptr);
    // The cast to int lets the field compare with the plain int in the row.
    EXPECT_EQ(static_cast<int>(column->ColumnType->ft), row.Code);
    EXPECT_EQ(U8(column->ColumnType->GetAsText()), row.Text);
    // The walk writes every token the type keeps, spaced as "(3 )". This is why it shows a COLLATE
    // that the text leaves out.
    EXPECT_EQ(TreeDump(column->ColumnType), row.Dump);
  }
}

// ---------------------------------------------------------------- constraints

// Each column and table constraint form, a column's later constraints, each
// referential action and MATCH kind: type and text of each constraint of the
// statement (analysed, as a client reads it) and the REFERENCES bytes
// (KeyMatch KeyAction KeyDeleteReference KeyUpdateReference). An action not
// written reads 0; KeyAction tells which of the two is written.
TEST(MysqlAlternatives, Constraints) {
  // The bytes of a REFERENCES clause read as follows. MATCH FULL, PARTIAL and SIMPLE give 1, 2 and
  // 3. For the actions, NO ACTION gives 0, RESTRICT 1, CASCADE 2, SET NULL 3 and SET DEFAULT 4.
  // KeyAction is 1 for ON DELETE only, 2 for ON UPDATE only and 3 for both, in either order. So
  // "ON UPDATE SET NULL ON DELETE CASCADE" reads "0 3 2 3". A written NO ACTION reads 0 like an
  // unwritten one and differs only in KeyAction.
  const struct {
    const char* Elements;     // the table's elements after "a INT, "
    const char* Constraints;  // type:text of each constraint, "|" between
    const char* Bytes;        // the last constraint's REFERENCES bytes, "" without
  } rows[] = {
      {"c INT NOT NULL", "1:  NOT NULL", ""},
      {"c INT NULL", "2:  NULL", ""},
      {"c INT UNIQUE", "3:  UNIQUE", ""},
      {"c INT UNIQUE KEY", "3:  UNIQUE KEY", ""},
      {"c INT PRIMARY KEY", "4:  PRIMARY KEY", ""},
      {"c INT DEFAULT 0", "7:  DEFAULT 0", ""},
      {"c INT AUTO_INCREMENT", "10:  AUTO_INCREMENT", ""},
      {"c INT COMMENT 'x'", "12:  COMMENT 'x'", ""},
      {"c INT CONSTRAINT nn NOT NULL DEFAULT 0 AUTO_INCREMENT COMMENT 'x'", "1:CONSTRAINT nn NOT NULL|7:  DEFAULT 0|10:  AUTO_INCREMENT|12:  COMMENT 'x'", ""},
      {"c INT REFERENCES p", "8:   REFERENCES p", "0 0 0 0"},
      {"c INT REFERENCES p (id) ON DELETE NO ACTION", "8:   REFERENCES p(id) ON DELETE NO ACTION", "0 1 0 0"},
      {"c INT REFERENCES p ON DELETE RESTRICT", "8:   REFERENCES p ON DELETE RESTRICT", "0 1 1 0"},
      {"c INT REFERENCES p ON UPDATE CASCADE", "8:   REFERENCES p ON UPDATE CASCADE", "0 2 0 2"},
      {"c INT REFERENCES p ON DELETE SET NULL ON UPDATE SET DEFAULT", "8:   REFERENCES p ON DELETE SET NULL ON UPDATE SET DEFAULT", "0 3 3 4"},
      {"c INT REFERENCES p (id) ON UPDATE SET NULL ON DELETE CASCADE", "8:   REFERENCES p(id) ON UPDATE SET NULL ON DELETE CASCADE", "0 3 2 3"},
      {"c INT REFERENCES p (id) MATCH FULL", "8:   REFERENCES p(id) MATCH FULL", "1 0 0 0"},
      {"c INT REFERENCES p (id) ON DELETE CASCADE MATCH PARTIAL", "8:   REFERENCES p(id) ON DELETE CASCADE MATCH PARTIAL", "2 1 2 0"},
      {"c INT REFERENCES p (id) MATCH SIMPLE", "8:   REFERENCES p(id) MATCH SIMPLE", "3 0 0 0"},
      {"CHECK (a > 0)", "6:  CHECK ( a > 0 )", ""},
      {"UNIQUE (a)", "3:  UNIQUE (a )", ""},
      {"UNIQUE INDEX u (a, c)", "3:  UNIQUE INDEX u (a,c )", ""},
      {"UNIQUE KEY u USING = BTREE (a)", "3:  UNIQUE KEY u USING = BTREE (a )", ""},
      {"CONSTRAINT pk PRIMARY KEY ix USING = BTREE (a, c)", "4:CONSTRAINT pk PRIMARY KEY ix USING = BTREE ( a,c )", ""},
      {"FOREIGN KEY (a)", "5:  FOREIGN KEY ( a )", ""},
      {"FOREIGN KEY f (a) REFERENCES p (b) ON DELETE CASCADE", "5:  FOREIGN KEY f ( a ) REFERENCES p(b) ON DELETE CASCADE", "0 1 2 0"},
      {"KEY k (a)", "9:  KEY k ( a )", ""},
      {"INDEX i USING = HASH (a)", "11:  INDEX i USING = HASH ( a )", ""},
      {"FULLTEXT KEY f (a)", "13:  FULLTEXT KEY f ( a )", ""},
      {"FULLTEXT INDEX f (a)", "13:  FULLTEXT INDEX f ( a )", ""},
      {"SPATIAL KEY s (a)", "14:  SPATIAL KEY s ( a )", ""},
      {"SPATIAL INDEX s (a)", "14:  SPATIAL INDEX s ( a )", ""},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (a INT, ") + row.Elements + ")";
    SCOPED_TRACE(sql);
    // Parse only splits the script into statements. The tree exists for reading once
    // ParseStatement below has returned 0.
    auto run = grammartest::Parse(DbVMysql, sql);
    ASSERT_EQ(run->Statements.size(), 1u);
    ASSERT_TRUE(run->Clean()) << run->ErrorText();
    // Returning 0 means the statement was analysed without error; the tree is then read from Root.
    ASSERT_EQ(run->Statements[0]->ParseStatement(nullptr, true), 0);
    auto* create = dynamic_cast<TLz_CreateTableStmt*>(run->Statements[0]->Root);
    ASSERT_NE(create, nullptr);
    ASSERT_NE(create->TableElements, nullptr);
    // Two elements are required: the fixed "a INT" and the row's own element.
    ASSERT_EQ(create->TableElements->Items.size(), 2u);
    // The constraints of the second element: a column's own, or the element itself.
    std::vector<TLzConstraint*> constraints;
    // Items[1] is always the row's element, because "a INT" comes first.
    TLz_Node* element = AsNode(create->TableElements->Items[1]);
    // A column brings its own list, so "CONSTRAINT nn NOT NULL DEFAULT 0 ..." yields four
    // constraints, and only the first carries the name.
    if (auto* column = dynamic_cast<TLzColumnDef*>(element)) {
      if (column->RawColumnConstraintList != nullptr)
        for (TLzVisitedAbs* item : column->RawColumnConstraintList->Items)
          constraints.push_back(dynamic_cast<TLzConstraint*>(AsNode(item)));
    } else {
      // A table-level element is itself the constraint. If it is not one, the cast gives null and
      // the ASSERT in the loop below stops the test.
      constraints.push_back(dynamic_cast<TLzConstraint*>(element));
    }
    std::string texts, bytes;
    for (TLzConstraint* c : constraints) {
      ASSERT_NE(c, nullptr);
      // The number is ConstraintType, for example 1 for NOT NULL and 8 for a column REFERENCES.
      // The text begins with "CONSTRAINT name" when named and with blanks otherwise, as the rows
      // show.
      texts += (texts.empty() ? "" : "|") + std::to_string(c->ConstraintType) + ":" + U8(c->GetAsText());
      // bytes is overwritten by each constraint with a REFERENCES clause, so the last one wins. It
      // stays "" when no constraint has such a clause.
      if (const TLzConstraintRefClause* r = c->RefClause)
        bytes = std::to_string(r->KeyMatch) + " " + std::to_string(r->KeyAction) + " " +
                std::to_string(r->KeyDeleteReference) + " " + std::to_string(r->KeyUpdateReference);
    }
    EXPECT_EQ(texts, row.Constraints);
    EXPECT_EQ(bytes, row.Bytes);
  }
}

// ---------------------------------------------------------------- LIKE and its kin

// An expression as (Kind[operator] left right), the operator token always
// written: LIKE, REGEXP and RLIKE build the same kind as "=", told apart by
// the operator alone.
std::string Tree(TLz_Node* Node) {
  // Anything that is not an expression prints its text, and a null node prints "-", so a missing
  // operand still shows up in the string.
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  if (e == nullptr) return Node == nullptr ? "-" : TextOf(Node);
  // Attribute and constant expressions print only their inner text, so leaves appear as "a" or
  // "'p%'" rather than as nested parentheses.
  if (e->oper == Expr_Attr || e->oper == Expr_Const) return TextOf(e->lexpr);
  // The first five characters of the operator's name are dropped, leaving the kinds the rows use,
  // such as "Comparison", "NotLike" and "Escape".
  std::string s = "(" + U8(std::u16string(OpTypeNames[e->oper]).substr(5));
  // The operator token goes in brackets. This is what tells LIKE, REGEXP and RLIKE apart, since
  // all three share the Comparison kind.
  if (e->opname != nullptr) s += "[" + TextOf(e->opname) + "]";
  // Operands recurse, so "a LIKE 'p%' ESCAPE '!'" prints "(Comparison[LIKE] a (Escape[ESCAPE] 'p%'
  // '!'))". A null operand is left out.
  if (e->lexpr != nullptr) s += " " + Tree(e->lexpr);
  if (e->rexpr != nullptr) s += " " + Tree(e->rexpr);
  return s + ")";
}

// Each form of the pattern comparisons, with both operands of ESCAPE, and
// the words the NOT forms keep in the expression's own tokens; each row as a
// condition and as a select-list item, whose expression rules are apart.
TEST(MysqlAlternatives, PatternComparisons) {
  // The three NOT forms build the same tree, "(NotLike[NOT] a b)". Only Tokens, the tokens the
  // root node holds itself, keeps LIKE, REGEXP or RLIKE apart. The last row shows ESCAPE binding
  // tighter than OR, with OR at the root.
  const struct {
    const char* Condition;
    const char* Tree;
    const char* Tokens;  // the root expression's own tokens
  } rows[] = {
      {"a LIKE b", "(Comparison[LIKE] a b)", ""},
      {"a LIKE 'p%' ESCAPE '!'", "(Comparison[LIKE] a (Escape[ESCAPE] 'p%' '!'))", ""},
      {"a NOT LIKE b", "(NotLike[NOT] a b)", "NOT LIKE"},
      {"a NOT LIKE 'p%' ESCAPE '!'", "(NotLike[NOT] a (Escape[ESCAPE] 'p%' '!'))", "NOT LIKE"},
      {"a REGEXP b", "(Comparison[REGEXP] a b)", ""},
      {"a NOT REGEXP b", "(NotLike[NOT] a b)", "NOT REGEXP"},
      {"a RLIKE b", "(Comparison[RLIKE] a b)", ""},
      {"a NOT RLIKE b", "(NotLike[NOT] a b)", "NOT RLIKE"},
      {"a LIKE b ESCAPE c OR d", "(OR[OR] (Comparison[LIKE] a (Escape[ESCAPE] b c)) d)", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Condition);
    // The condition goes after WHERE, so it is read through the condition rules.
    auto run = grammartest::ParseWithGrammar(DbVMysql, std::string("SELECT a FROM t WHERE ") + row.Condition);
    // Query digs the SELECT out of the run, and the assertion stops the row when there is none.
    TLz_SelectStmt* s = grammartest::trees::Query(*run);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Tree(s->WhereCond), row.Tree);
    EXPECT_EQ(grammartest::OwnTokens(s->WhereCond), row.Tokens);

    // The same text is parsed again as a select-list item. Its expression rules are separate, so a
    // difference between them shows up as a failure here and not in the WHERE check.
    auto item = grammartest::ParseWithGrammar(DbVMysql, std::string("SELECT ") + row.Condition + " FROM t");
    ASSERT_TRUE(item->Clean()) << item->FirstError();
    // TargetExpr gives the expression of the select list's item, compared with the same tree and
    // tokens as the WHERE form.
    TLz_Node* e = grammartest::trees::TargetExpr(*item);
    EXPECT_EQ(Tree(e), row.Tree);
    EXPECT_EQ(grammartest::OwnTokens(e), row.Tokens);
  }
}

// ---------------------------------------------------------------- ALTER TABLE positions

// The column position of ADD, MODIFY and CHANGE (none, FIRST, AFTER a
// column), with and without COLUMN: the option's text and walk.
TEST(MysqlAlternatives, AlterTableColumnPositions) {
  // Kind is the option's OptionKind: 0 for ADD, 1 for MODIFY and 8 for CHANGE. FIRST, AFTER and
  // COLUMN never change it. In the dump, CHANGE holds the old name as TLz_Attr before the new
  // field.
  const struct {
    const char* Option;
    int Kind;
    const char* Text;  // the option's text
    const char* Dump;  // the option's walk
  } rows[] = {
      {"ADD c INT", 0, "ADD c INT", "(TLzAlterTableOption ADD (TLzField c (TLz_TypeName INT)))"},
      {"ADD COLUMN c INT FIRST", 0, "ADD COLUMN c INT FIRST", "(TLzAlterTableOption ADD COLUMN (TLzField c (TLz_TypeName INT)) FIRST)"},
      {"ADD c INT AFTER b", 0, "ADD c INT AFTER b", "(TLzAlterTableOption ADD (TLzField c (TLz_TypeName INT)) AFTER b)"},
      {"MODIFY b BIGINT", 1, "MODIFY b BIGINT", "(TLzAlterTableOption MODIFY (TLzField b (TLz_TypeName BIGINT)))"},
      {"MODIFY b BIGINT FIRST", 1, "MODIFY b BIGINT FIRST", "(TLzAlterTableOption MODIFY (TLzField b (TLz_TypeName BIGINT)) FIRST)"},
      {"MODIFY COLUMN b BIGINT AFTER a", 1, "MODIFY COLUMN b BIGINT AFTER a", "(TLzAlterTableOption MODIFY COLUMN (TLzField b (TLz_TypeName BIGINT)) AFTER a)"},
      {"CHANGE a b INT", 8, "CHANGE a b INT", "(TLzAlterTableOption CHANGE (TLz_Attr a) (TLzField b (TLz_TypeName INT)))"},
      {"CHANGE COLUMN a b INT FIRST", 8, "CHANGE COLUMN a b INT FIRST", "(TLzAlterTableOption CHANGE COLUMN (TLz_Attr a) (TLzField b (TLz_TypeName INT)) FIRST)"},
      {"CHANGE a b INT AFTER c", 8, "CHANGE a b INT AFTER c", "(TLzAlterTableOption CHANGE (TLz_Attr a) (TLzField b (TLz_TypeName INT)) AFTER c)"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("ALTER TABLE t ") + row.Option;
    SCOPED_TRACE(sql);
    auto run = grammartest::Parse(DbVMysql, sql);
    ASSERT_EQ(run->Statements.size(), 1u);
    // The split statement itself must be the ALTER TABLE statement class. Its Root is cast
    // separately below.
    auto* statement = dynamic_cast<TAlterTableStatement*>(run->Statements[0]);
    ASSERT_NE(statement, nullptr);
    // When the analysis fails, the run's error text is added to the failure message.
    ASSERT_EQ(statement->ParseStatement(nullptr, true), 0) << run->ErrorText();
    auto* root = dynamic_cast<TLz_alterTableStmt*>(statement->Root);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->AlterOptions, nullptr);
    // Only the first option is checked, because each row has exactly one.
    auto* option = dynamic_cast<TLzAlterTableOption*>(AsNode(root->AlterOptions->Items[0]));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->OptionKind, row.Kind);
    EXPECT_EQ(U8(option->GetAsText()), row.Text);
    EXPECT_EQ(TreeDump(option), row.Dump);
  }
}

// Each ALTER TABLE option other than a column position (for those:
// AlterTableColumnPositions): each ADD, RENAME, ALTER and DROP form with and
// without its optional words, a key's name and second column, options after
// the first, IGNORE, and table options in place of the list: each option's
// kind and text, and the statement's dump.
TEST(MysqlAlternatives, AlterTableOptions) {
  // Kinds are OptionKind numbers; for example, the IGNORE row reads "3 0 1" for DROP, ADD and
  // MODIFY. Texts come from the nodes and need not match the input, as with "ADD INDEX ix( a,b)"
  // and the lower-case "set default".
  const struct {
    const char* Sql;
    const char* Kinds;  // each option's OptionKind, " " between
    const char* Texts;  // each option's text, "|" between
    const char* Dump;   // the statement's dump
  } rows[] = {
      {"ALTER TABLE t ADD (c INT, d CHAR(2))", "0", "ADD( c INT,d CHAR(2))",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD ( TLzField(c TLz_TypeName(INT)) , TLzField(d TLz_TypeName(CHAR ( 2 ))) )))"},
      {"ALTER TABLE t ADD COLUMN (c INT)", "0", "ADD COLUMN( c INT)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD COLUMN ( TLzField(c TLz_TypeName(INT)) )))"},
      {"ALTER TABLE t ADD INDEX (a)", "11", "ADD INDEX( a)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD INDEX ( TLz_AttrList(TLz_Attr{a}) )))"},
      {"ALTER TABLE t ADD INDEX ix (a, b)", "11", "ADD INDEX ix( a,b)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD INDEX ix ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) )))"},
      {"ALTER TABLE t ADD PRIMARY KEY (a)", "12", "ADD PRIMARY KEY(a)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD PRIMARY KEY ( TLz_AttrList(TLz_Attr{a}) )))"},
      {"ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a)", "12", "ADD CONSTRAINT pk PRIMARY KEY(a)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD CONSTRAINT pk PRIMARY KEY ( TLz_AttrList(TLz_Attr{a}) )))"},
      {"ALTER TABLE t ADD UNIQUE (a)", "13", "ADD UNIQUE(a)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD UNIQUE ( TLz_AttrList(TLz_Attr{a}) )))"},
      {"ALTER TABLE t ADD UNIQUE u (a)", "13", "ADD UNIQUE u(a)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD UNIQUE u ( TLz_AttrList(TLz_Attr{a}) )))"},
      {"ALTER TABLE t ADD CONSTRAINT c UNIQUE u (a, b)", "13", "ADD CONSTRAINT c UNIQUE u(a,b)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD CONSTRAINT c UNIQUE u ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) )))"},
      {"ALTER TABLE t ADD FOREIGN KEY (a)", "14", "ADD FOREIGN KEY( a)",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) )))"},
      {"ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (b) ON DELETE CASCADE", "14", "ADD CONSTRAINT fk FOREIGN KEY( a) REFERENCES u(b) ON DELETE CASCADE",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD CONSTRAINT fk FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{u} ( TLzConstraintColumnList(TLzConstraintColumn(TLz_Attr{b})) ) ON DELETE CASCADE)))"},
      {"ALTER TABLE t ADD FOREIGN KEY (a, b) REFERENCES u MATCH FULL", "14", "ADD FOREIGN KEY( a,b) REFERENCES u MATCH FULL",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ADD FOREIGN KEY ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{u} MATCH FULL)))"},
      {"ALTER TABLE t RENAME u", "9", "RENAME u",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(RENAME TLz_Attr{u}))"},
      {"ALTER TABLE t RENAME TO u", "9", "RENAME TO u",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(RENAME TO TLz_Attr{u}))"},
      {"ALTER TABLE t RENAME AS u", "9", "RENAME AS u",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(RENAME AS TLz_Attr{u}))"},
      {"ALTER TABLE t ALTER c SET DEFAULT 'x'", "2", "ALTER c  set default 'x'",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER TLz_Attr{c} SET DEFAULT 'x'))"},
      {"ALTER TABLE t ALTER COLUMN c SET DEFAULT 'x'", "2", "ALTER column c  set default 'x'",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER COLUMN TLz_Attr{c} SET DEFAULT 'x'))"},
      {"ALTER TABLE t ALTER c DROP DEFAULT", "2", "ALTER c  drop default",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER TLz_Attr{c} DROP DEFAULT))"},
      {"ALTER TABLE t ALTER COLUMN c DROP DEFAULT", "2", "ALTER column c  drop default",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(ALTER COLUMN TLz_Attr{c} DROP DEFAULT))"},
      {"ALTER TABLE t DROP c", "3", "DROP c",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP TLz_Attr{c}))"},
      {"ALTER TABLE t DROP COLUMN c", "3", "DROP COLUMN c",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP COLUMN TLz_Attr{c}))"},
      {"ALTER TABLE t DROP PRIMARY KEY", "18", "DROP PRIMARY KEY",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP PRIMARY KEY))"},
      {"ALTER TABLE t DROP INDEX ix", "24", "DROP INDEX ix",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP INDEX ix))"},
      {"ALTER TABLE t DROP KEY k", "25", "DROP KEY k",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP KEY k))"},
      {"ALTER TABLE t DROP FOREIGN KEY fk", "19", "DROP FOREIGN KEY fk",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLzAlterTableOption(DROP FOREIGN KEY fk))"},
      {"ALTER IGNORE TABLE t DROP c, ADD d INT FIRST, MODIFY e INT", "3 0 1", "DROP c|ADD d INT FIRST|MODIFY e INT",
       "TAlterTableStatement(ALTER IGNORE TABLE TLz_Attr{t} TLzAlterTableOption(DROP TLz_Attr{c}) , TLzAlterTableOption(ADD TLzField(d TLz_TypeName(INT)) FIRST) , TLzAlterTableOption(MODIFY TLzField(e TLz_TypeName(INT))))"},
      {"ALTER TABLE t ENGINE = InnoDB, COMMENT 'x'", "", "",
       "TAlterTableStatement(ALTER TABLE TLz_Attr{t} TLz_MySQLCreateTableOption(ENGINE = InnoDB) , TLz_MySQLCreateTableOption(COMMENT 'x'))"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    // Unlike in AlterTableColumnPositions, the whole statement is the row, so IGNORE and several
    // options can be tested.
    auto run = grammartest::Parse(DbVMysql, row.Sql);
    ASSERT_EQ(run->Statements.size(), 1u);
    ASSERT_EQ(run->Statements[0]->ParseStatement(nullptr, true), 0) << run->ErrorText();
    auto* root = dynamic_cast<TLz_alterTableStmt*>(run->Statements[0]->Root);
    ASSERT_NE(root, nullptr);
    std::string kinds, texts;
    // The last row expects empty kinds and texts. It passes only if AlterOptions is null or empty,
    // because any table option in the list would fail the cast and the ASSERT inside the loop.
    if (root->AlterOptions != nullptr)
      for (TLzVisitedAbs* item : root->AlterOptions->Items) {
        // A list item that is not an alter option fails the ASSERT below and stops the test.
        auto* option = dynamic_cast<TLzAlterTableOption*>(AsNode(item));
        ASSERT_NE(option, nullptr);
        kinds += (kinds.empty() ? "" : " ") + std::to_string(option->OptionKind);
        // GetAsText rebuilds the option from the tree. This is why spacing and case differ from
        // the SQL, as in "ALTER c  set default 'x'".
        texts += (texts.empty() ? "" : "|") + U8(option->GetAsText());
      }
    EXPECT_EQ(kinds, row.Kinds);
    EXPECT_EQ(texts, row.Texts);
    // The dump covers the whole statement, including IGNORE and the table options, which neither
    // kinds nor texts carry.
    EXPECT_EQ(grammartest::Dump(run->Statements[0]), row.Dump);
  }
}

}  // namespace mysqlalternativestest
