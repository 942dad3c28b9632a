// The questions INSERT, UPDATE and DELETE ask their dialect: each dialect's
// answers, and the composed texts that follow them.
#include <gtest/gtest.h>

#include <string>

#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "statements/common/deletestatement.h"
#include "statements/common/insertstatement.h"
#include "statements/common/updatestatement.h"
#include "statements/stmtdialect.h"

namespace dmldialecttest {

// Converting to UTF-8 lets EXPECT_EQ compare std::string values, which gtest prints as readable
// text when a check fails.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// Asks Vendor's dialect Question; false for a vendor without a dialect.
bool Answer(uint8_t Vendor, bool (TLzStatementDialect::*Question)() const) {
  const TLzStatementDialect* dialect = TLzStatementDialect::Of(Vendor);
  // The && short-circuits, so the member-function pointer is never called through a null dialect.
  // Question must be a const, parameterless member that returns bool.
  return dialect != nullptr && (dialect->*Question)();
}

// One row per vendor. The fields after Vendor are the expected answers to the eight questions, in
// the order the test asks them.
struct AnswersCase {
  uint8_t Vendor;
  // The fields pair with the questions as follows: UpdateNoFrom with UpdateJoinsInTargetList,
  // BareRows with ValueRowsMayOmitParentheses, and DeleteTargets with DeleteNamesTargetList.
  bool Hints, ValueRows, BareRows, TrailingComma, UpdateNoFrom, DeleteAssignments, DeleteFields, DeleteTargets;
};

// The dialects' answers: what the statements branched on before.
const AnswersCase kAnswers[] = {
    {DbVMssql, false, true, false, true, false, false, false, false},
    {DbVOracle, true, false, false, false, false, false, false, false},
    {DbVMysql, false, true, false, false, true, false, false, true},
    {DbVAccess, false, false, false, false, false, false, true, false},
    {DbVGeneric, false, false, false, false, false, false, false, false},
    {DbVDB2, false, true, true, false, false, true, false, false},
};

// Every row is checked against all eight questions, so a new question needs a new field and a
// value in each row.
TEST(DmlDialectQuestions, EachDialectAnswersAsItsStatementsNeed) {
  for (const AnswersCase& c : kAnswers) {
    // Vendor is a uint8_t, which gtest would print as a character; the cast makes the trace show
    // the vendor's number.
    SCOPED_TRACE(static_cast<int>(c.Vendor));
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::TakesOptimizerHints), c.Hints);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::InsertsValueRows), c.ValueRows);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::ValueRowsMayOmitParentheses), c.BareRows);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::ValueRowsTakeTrailingComma), c.TrailingComma);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::UpdateJoinsInTargetList), c.UpdateNoFrom);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::DeleteTakesAssignments), c.DeleteAssignments);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::DeleteTakesFieldList), c.DeleteFields);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::DeleteNamesTargetList), c.DeleteTargets);
  }
}

// Expected is the whole SqlDesc. In the Oracle "--+ append" row, a line break follows the hint, so
// the line comment does not swallow "into t".
struct InsertDescCase {
  uint8_t Vendor;
  const char16_t* Hint;
  const char16_t* Expected;
};

// An unparsed INSERT with a client table text and a hint: the hint is written
// where the dialect takes hints, the empty value part as rows or as one list.
const InsertDescCase kInsertDescs[] = {
    {DbVMssql, u"/*+ append */", u"insert into t values( )"},
    {DbVOracle, u"/*+ append */", u"insert /*+ append */  into t values ()"},
    {DbVOracle, u"--+ append", u"insert --+ append \r\n into t values ()"},
    {DbVMysql, u"/*+ append */", u"insert into t values( )"},
    {DbVDB2, u"/*+ append */", u"insert into t values( )"},
    {DbVGeneric, u"/*+ append */", u"insert into t values ()"},
};

TEST(DmlDialectQuestions, InsertTextFollowsHintAndRowAnswers) {
  for (const InsertDescCase& c : kInsertDescs) {
    SCOPED_TRACE(static_cast<int>(c.Vendor));
    // The statement is built without a parse: only the vendor, hint and table text are set before
    // BuildSqlDesc. For example, MSSQL answers TakesOptimizerHints false, so the hint is dropped,
    // and InsertsValueRows true, so it writes "values( )". Generic answers both false and writes
    // "values ()".
    TInsertSqlStatement s(c.Vendor);
    s.SetHintText(c.Hint);
    s.SetTableText(u"t");
    s.BuildSqlDesc();
    EXPECT_EQ(U8(s.SqlDesc), U8(c.Expected));
  }
}

// UPDATE's FROM joins leave the text where the dialect names its joins in the
// target list.
TEST(DmlDialectQuestions, UpdateFromFollowsTheDialect) {
  TTessaro driver(DbVMssql);
  driver.SetSqlText(u"update t set a = 1 from t join u on t.id = u.id where u.b = 2");
  driver.Parse();
  // dynamic_cast yields null if the first statement is not an UPDATE; the ASSERT stops the test
  // before that pointer is used.
  auto* s = dynamic_cast<TUpdateSqlStatement*>(driver.SqlStatements()->GetStatements(0));
  ASSERT_NE(s, nullptr);
  s->BuildSqlDesc();
  EXPECT_NE(U8(s->SqlDesc).find("From t"), std::string::npos) << U8(s->SqlDesc);
  // The same parsed statement is rebuilt under MySQL, whose UpdateJoinsInTargetList answer drops
  // the FROM part while the WHERE stays.
  s->SetDbVendor(DbVMysql);
  s->BuildSqlDesc();
  EXPECT_EQ(U8(s->SqlDesc).find("From"), std::string::npos) << U8(s->SqlDesc);
  EXPECT_NE(U8(s->SqlDesc).find("where u.b = 2"), std::string::npos) << U8(s->SqlDesc);
}

// The statement texts of the MySQL UPDATE and DELETE forms (targets in a
// list, ORDER BY, LIMIT) and of the Access DELETE with a field list; with the
// tables, fields and ORDER BY items the analysis finds.
TEST(DmlDialectQuestions, UpdateAndDeleteTextsOfEachForm) {
  // Tables lists every table the analysis collects, in order, so a table that is both a target and
  // in FROM appears twice. For example, "delete t1, t2 from t1, t2, t3" gives t1,t2,t1,t2,t3.
  // Limit is the LIMIT text, empty when there is none.
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    const char* Class;
    const char* Desc;
    const char* Tables;  // Tables, in the order built
    int Fields, OrderBy;
    const char* Limit;
  } cases[] = {
      {DbVMysql, u"update t set a = 1 order by b desc, c limit 10;", "TUpdateSqlStatement",
       "update t set a = 1\r\nOrder by b desc,\r\nc\r\nlimit 10", "t", 1, 2, "10"},
      {DbVMysql, u"update t set a = 1 where b = 2 limit 5;", "TUpdateSqlStatement",
       "update t set a = 1\r\nwhere b = 2\r\nlimit 5", "t", 1, 0, "5"},
      {DbVMysql, u"update t1, t2 set t1.a = t2.b where t1.id = t2.id;", "TUpdateSqlStatement",
       "update t1,t2 set t1.a = t2.b\r\nwhere t1.id = t2.id", "t1,t2", 1, 0, ""},
      {DbVMysql, u"update t1 join t2 on t1.id = t2.id set t1.a = 1;", "TUpdateSqlStatement",
       "update t1 join t2 on t1.id = t2.id set t1.a = 1", "t1,t2", 1, 0, ""},
      {DbVMysql, u"delete from t where a = 1 order by b limit 5;", "TDeleteSqlStatement",
       "Delete from t\r\nWhere a = 1\r\nOrder by b\r\nlimit 5", "t", 0, 1, "5"},
      {DbVMysql, u"delete from t1, t2;", "TDeleteSqlStatement", "Delete from t1,\r\nt2", "t1,t2", 0, 0, ""},
      {DbVMysql, u"delete t1, t2 from t1, t2, t3 where t1.id = t2.id;", "TDeleteSqlStatement",
       "Delete t1,\r\nt2\r\nfrom t1,\r\nt2,\r\nt3\r\nWhere t1.id = t2.id", "t1,t2,t1,t2,t3", 0, 0, ""},
      {DbVMysql, u"delete from t1 using t1, t2 where t1.id = t2.id;", "TDeleteSqlStatement",
       "Delete from t1\r\nusing t1,\r\nt2\r\nWhere t1.id = t2.id", "t1,t1,t2", 0, 0, ""},
      {DbVAccess, u"delete t.* from t where a = 1;", "TDeleteSqlStatement", "Delete\r\nt.* from t\r\nWhere a = 1",
       "t", 1, 0, ""},
      {DbVAccess, u"delete t.a, t.b from t;", "TDeleteSqlStatement", "Delete\r\nt.a,\r\nt.b from t", "t", 2, 0, ""},
      {DbVAccess, u"delete from t;", "TDeleteSqlStatement", "Delete from t", "t", 0, 0, ""},
      {DbVMssql, u"delete t from t join u on t.id = u.id;", "TDeleteSqlStatement",
       "Delete t\r\n  From t join u on t.id = u.id", "t,t,u", 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    TTessaro driver(c.Vendor);
    driver.SetSqlText(c.Sql);
    // Parse answers 0 on success; otherwise the driver's messages are printed with the failure.
    EXPECT_EQ(driver.Parse(), 0) << U8(driver.ErrorMessages());
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* st = driver.SqlStatements()->GetStatements(0);
    EXPECT_EQ(U8(st->ClassName()), c.Class);
    EXPECT_EQ(U8(st->GetSqlDesc()), c.Desc);
    std::string tables;
    // The table texts are joined with commas so they can be compared with the Tables field as a
    // single string.
    for (int i = 0; i < st->Tables->Count(); ++i)
      tables += (i > 0 ? "," : "") + U8(st->Tables->GetTables(i)->GetAsText());
    EXPECT_EQ(tables, c.Tables);
    EXPECT_EQ(st->Fields->Count(), c.Fields);
    // Both UPDATE and DELETE must derive from TLzFilteredChangeStatement, which supplies ORDER BY
    // and LIMIT; the ASSERT stops before a null is used.
    auto* filtered = dynamic_cast<TLzFilteredChangeStatement*>(st);
    ASSERT_NE(filtered, nullptr);
    // OrderByList may be null when there is no ORDER BY; that case counts as zero items.
    EXPECT_EQ(filtered->OrderByList() != nullptr ? filtered->OrderByList()->Count() : 0, c.OrderBy);
    EXPECT_EQ(U8(filtered->GetLimitText()), c.Limit);
  }
}

}  // namespace dmldialecttest
