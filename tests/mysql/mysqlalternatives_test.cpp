// Every alternative of the MySQL rules a client reads, one row each: every
// optional word, a list's second and later items, each kind of a
// kind-valued field. The rows compare the texts the nodes give and what the
// tree holds, not the printed script: printing copies the statement's tokens
// and so keeps a word the tree dropped.
#include <gtest/gtest.h>

#include <string>

#include "grammartestutil.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/lzexpression.h"
#include "treedump.h"

namespace mysqlalternativestest {

using treedump::TreeDump;

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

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
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (a INT) ") + row.Options;
    SCOPED_TRACE(sql);
    auto run = grammartest::ParseWithGrammar(DbVMysql, sql);
    ASSERT_TRUE(run->Clean()) << run->FirstError();
    auto* create = dynamic_cast<TLz_CreateTableStmt*>(run->Statement());
    ASSERT_NE(create, nullptr);
    std::string texts;
    if (create->MysqlTableOptions != nullptr)
      for (TLzVisitedAbs* item : create->MysqlTableOptions->Items)
        texts += (texts.empty() ? "" : "|") + TextOf(item);
    EXPECT_EQ(texts, row.Texts);
  }
}

// ---------------------------------------------------------------- LIKE and its kin

// An expression as (Kind[operator] left right), the operator token always
// written: LIKE, REGEXP and RLIKE build the same kind as "=", told apart by
// the operator alone.
std::string Tree(TLz_Node* Node) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  if (e == nullptr) return Node == nullptr ? "-" : TextOf(Node);
  if (e->oper == Expr_Attr || e->oper == Expr_Const) return TextOf(e->lexpr);
  std::string s = "(" + U8(std::u16string(OpTypeNames[e->oper]).substr(5));
  if (e->opname != nullptr) s += "[" + TextOf(e->opname) + "]";
  if (e->lexpr != nullptr) s += " " + Tree(e->lexpr);
  if (e->rexpr != nullptr) s += " " + Tree(e->rexpr);
  return s + ")";
}

// Each form of the pattern comparisons, with both operands of ESCAPE, and
// the words the NOT forms keep in the expression's own tokens.
TEST(MysqlAlternatives, PatternComparisons) {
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
    auto run = grammartest::ParseWithGrammar(DbVMysql, std::string("SELECT a FROM t WHERE ") + row.Condition);
    TLz_SelectStmt* s = grammartest::trees::Query(*run);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Tree(s->WhereCond), row.Tree);
    EXPECT_EQ(grammartest::OwnTokens(s->WhereCond), row.Tokens);
  }
}

// ---------------------------------------------------------------- ALTER TABLE positions

// The column position of ADD, MODIFY and CHANGE (none, FIRST, AFTER a
// column), with and without COLUMN: the option's text and walk.
TEST(MysqlAlternatives, AlterTableColumnPositions) {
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
    auto* statement = dynamic_cast<TAlterTableStatement*>(run->Statements[0]);
    ASSERT_NE(statement, nullptr);
    ASSERT_EQ(statement->ParseStatement(nullptr, true), 0) << run->ErrorText();
    auto* root = dynamic_cast<TLz_alterTableStmt*>(statement->Root);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->AlterOptions, nullptr);
    auto* option = dynamic_cast<TLzAlterTableOption*>(AsNode(root->AlterOptions->Items[0]));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->OptionKind, row.Kind);
    EXPECT_EQ(U8(option->GetAsText()), row.Text);
    EXPECT_EQ(TreeDump(option), row.Dump);
  }
}

}  // namespace mysqlalternativestest
