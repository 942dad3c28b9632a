// Syntax every grammar takes, run through each of them: each row is verified
// (parsed without error, printed back to the same tokens) and states the whole
// tree the grammar builds as one dump.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "grammartestutil.h"

namespace {

using grammartest::DialectsWithGrammar;
using grammartest::StatementDump;
using grammartest::Verified;

struct TCommonCase {
  const char* Sql;
  const char* Dump;  // the tree every grammar builds
  // The dialects whose tree differs from Dump, by vendor.
  std::map<uint8_t, std::string> Differs = {};
};

TEST(CommonSyntax, EveryGrammarBuildsTheSameTree) {
  // The UPDATE target: one table where the grammar writes no join list.
  const std::string updateTable =
      "TUpdateSqlStatement(UPDATE TLzTable(TLz_Attr{t}) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1})) "
      "WHERE TLzCustomExpression{b = 2})";
  const TCommonCase cases[] = {
      {"SELECT a, b FROM t WHERE a = 1", "TSelectSqlStatement(SELECT a , b FROM t WHERE a = 1)"},
      {"SELECT t.a AS x FROM t JOIN u ON t.id = u.id",
       "TSelectSqlStatement(SELECT t . a AS x FROM t JOIN u ON t . id = u . id)"},
      {"SELECT CASE WHEN a > 1 THEN 'x' ELSE 'y' END FROM t",
       "TSelectSqlStatement(SELECT CASE WHEN a > 1 THEN 'x' ELSE 'y' END FROM t)"},
      {"INSERT INTO t (a, b) VALUES (1, 2)",
       "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) ( TLzFieldList(TLzField(TLzCustomExpression{a}) , "
       "TLzField(TLzCustomExpression{b})) ) VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1}) , "
       "TLzField(TLzCustomExpression{2})) ))"},
      {"UPDATE t SET a = 1 WHERE b = 2",
       "TUpdateSqlStatement(UPDATE TLzJoinList(TLzJoin(TLzTable(TLz_Attr{t}))) SET "
       "TLzFieldList(TLzField(TLzCustomExpression{a = 1})) WHERE TLzCustomExpression{b = 2})",
       {{DbVOracle, updateTable}, {DbVDB2, updateTable}}},
      // MySQL reads the tables after FROM as a join list, since they may name
      // several tables and joins (DELETE t1, t2 FROM t1 JOIN t2 ...).
      {"DELETE FROM t WHERE a = 1", "TDeleteSqlStatement(DELETE FROM TLzTable(TLz_Attr{t}) WHERE TLzCustomExpression{a = 1})",
       {{DbVMysql, "TDeleteSqlStatement(DELETE FROM TLzJoinList(TLzJoin(TLzTable(TLz_Attr{t}))) WHERE TLzCustomExpression{a = 1})"}}},
  };
  for (const TCommonCase& c : cases) {
    Verified(DialectsWithGrammar(), c.Sql);
    for (uint8_t vendor : DialectsWithGrammar()) {
      const auto differs = c.Differs.find(vendor);
      const std::string expected = differs != c.Differs.end() ? differs->second : c.Dump;
      EXPECT_EQ(StatementDump(vendor, c.Sql), expected) << "vendor " << int(vendor) << ": " << c.Sql;
    }
  }
}

}  // namespace
