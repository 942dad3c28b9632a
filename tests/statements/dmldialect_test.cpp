// The questions INSERT, UPDATE and DELETE ask their dialect: each dialect's
// answers, and the composed texts that follow them.
#include <gtest/gtest.h>

#include <string>

#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "statements/common/insertstatement.h"
#include "statements/common/updatestatement.h"
#include "statements/stmtdialect.h"

namespace dmldialecttest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// Asks Vendor's dialect Question; false for a vendor without a dialect.
bool Answer(uint8_t Vendor, bool (TLzStatementDialect::*Question)() const) {
  const TLzStatementDialect* dialect = TLzStatementDialect::Of(Vendor);
  return dialect != nullptr && (dialect->*Question)();
}

struct AnswersCase {
  uint8_t Vendor;
  bool Hints, ValueRows, BareRows, TrailingComma, UpdateNoFrom, DeleteAssignments;
};

// The dialects' answers: what the statements branched on before.
const AnswersCase kAnswers[] = {
    {DbVMssql, false, true, false, true, false, false},
    {DbVOracle, true, false, false, false, false, false},
    {DbVMysql, false, true, false, false, true, false},
    {DbVAccess, false, false, false, false, false, false},
    {DbVGeneric, false, false, false, false, false, false},
    {DbVDB2, false, true, true, false, false, true},
};

TEST(DmlDialectQuestions, EachDialectAnswersAsItsStatementsNeed) {
  for (const AnswersCase& c : kAnswers) {
    SCOPED_TRACE(static_cast<int>(c.Vendor));
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::TakesOptimizerHints), c.Hints);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::InsertsValueRows), c.ValueRows);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::ValueRowsMayOmitParentheses), c.BareRows);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::ValueRowsTakeTrailingComma), c.TrailingComma);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::UpdateJoinsInTargetList), c.UpdateNoFrom);
    EXPECT_EQ(Answer(c.Vendor, &TLzStatementDialect::DeleteTakesAssignments), c.DeleteAssignments);
  }
}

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
  auto* s = dynamic_cast<TUpdateSqlStatement*>(driver.SqlStatements()->GetStatements(0));
  ASSERT_NE(s, nullptr);
  s->BuildSqlDesc();
  EXPECT_NE(U8(s->SqlDesc).find("From t"), std::string::npos) << U8(s->SqlDesc);
  s->SetDbVendor(DbVMysql);
  s->BuildSqlDesc();
  EXPECT_EQ(U8(s->SqlDesc).find("From"), std::string::npos) << U8(s->SqlDesc);
  EXPECT_NE(U8(s->SqlDesc).find("where u.b = 2"), std::string::npos) << U8(s->SqlDesc);
}

}  // namespace dmldialecttest
