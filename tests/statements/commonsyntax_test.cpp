// Syntax every grammar takes, run through each of them: each row is verified
// (parsed without error, printed back to the same tokens) and states the whole
// tree the grammar builds as one dump. And statements formatted in every
// dialect whose grammar takes them, whose formatted text formats to itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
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

// The text Sql formats to in Vendor's dialect; false when the dialect's
// grammar does not take every statement of it.
bool FormatsIn(uint8_t Vendor, const WideString& Sql, WideString& Formatted) {
  TCustomTessaro d(Vendor);
  d.SetSqlText(Sql);
  if (d.PrettyPrint() != 0) return false;
  TLzStatementList* list = d.SqlStatements();
  if (list == nullptr || list->Count() == 0) return false;
  for (int i = 0; i < list->Count(); ++i)
    if (!list->GetStatements(i)->IsParsed) return false;
  Formatted = d.FormattedSqlText().GetText();
  return true;
}

// A formatted text formats again to the same text, in every dialect whose
// grammar takes it; where a row gives it, the first format is that text in
// each of them. A clause keyword padded to its width had the padding added to
// the one blank a blank after it in the source gives, so VALUES(1) and
// VALUES (1) printed differently and the padding came back as one more blank;
// a query in parentheses that no analysis reads (a DECLARE initial value, a
// PRINT value) was laid out with "(" as its keyword, padded, and its FROM
// under nothing.
TEST(CommonSyntax, FormattedTextFormatsAgainToItself) {
  GlobalFmtOpt->ApplyDefaults();
  struct TCase {
    const char* Sql;
    const char* Formatted;  // the first format in every dialect that takes Sql (or in Only)
    bool Everywhere;        // every grammar takes Sql
    std::vector<uint8_t> Only = {};  // the dialects whose first format is Formatted, when not all
  };
  const TCase cases[] = {
      {"INSERT INTO t VALUES(1,2);", "INSERT INTO t\r\nVALUES      (1,\r\n             2);\r\n", true},
      {"INSERT INTO t VALUES (1,2);", "INSERT INTO t\r\nVALUES      (1,\r\n             2);\r\n", true},
      {"INSERT INTO t(c) VALUES(2);", "INSERT INTO t\r\n            (c)\r\nVALUES      (2);\r\n", true},
      // The rows after the first start one column past VALUES and its blank.
      {"INSERT t VALUES(1,2),(3,4);", "INSERT t\r\nVALUES (1,\r\n        2),\r\n       (3,\r\n        4);\r\n",
       false},
      {"DECLARE @k INT = (SELECT a FROM t);", "DECLARE @k INT = (SELECT a\r\n                  FROM   t);\r\n", false, {DbVMssql}},
      {"DECLARE @j INT = 1, @k INT = (SELECT a FROM t WHERE b = 1);",
       "DECLARE @j INT = 1,\r\n        @k INT = (SELECT a\r\n                  FROM   t\r\n"
       "                  WHERE  b = 1);\r\n",
       false, {DbVMssql}},
      {"DECLARE @k INT = CASE WHEN a = 1 THEN 2 ELSE 3 END;",
       "DECLARE @k INT = CASE\r\n                   WHEN a = 1 THEN 2\r\n                   ELSE 3\r\n"
       "                 END;\r\n",
       false, {DbVMssql}},
      {"PRINT (SELECT a FROM t);", "PRINT (SELECT a\r\n       FROM   t);\r\n", false, {DbVMssql}},
      {"SELECT a FROM(SELECT b FROM t)x WHERE(a = 1);",
       "SELECT a\r\nFROM   (SELECT b\r\n        FROM   t)x\r\nWHERE  ( a = 1 );\r\n", true},
      {"SELECT'x' FROM t;", "SELECT 'x'\r\nFROM   t;\r\n", true},
      {"UPDATE t SET a = 1 WHERE(b = 2);", "UPDATE t\r\nSET    a = 1\r\nWHERE  ( b = 2 );\r\n", true},
      {"DELETE FROM t WHERE(a = 1);", "DELETE FROM t\r\nWHERE  ( a = 1 );\r\n", true},
  };
  for (const TCase& c : cases) {
    int taken = 0;
    for (uint8_t vendor : DialectsWithGrammar()) {
      SCOPED_TRACE("vendor " + std::to_string(vendor) + ": " + c.Sql);
      WideString once, twice;
      if (!FormatsIn(vendor, Utf8ToWide(c.Sql), once)) {
        EXPECT_FALSE(c.Everywhere) << "not taken";
        continue;
      }
      ++taken;
      if (c.Only.empty() || std::find(c.Only.begin(), c.Only.end(), vendor) != c.Only.end()) {
        EXPECT_EQ(WideToUtf8(once), c.Formatted);
      }
      ASSERT_TRUE(FormatsIn(vendor, once, twice)) << WideToUtf8(once);
      EXPECT_EQ(WideToUtf8(twice), WideToUtf8(once));
    }
    EXPECT_GT(taken, 0) << c.Sql << " is taken by no grammar";
  }
}

}  // namespace
