// The statement-class table: each built row makes its class through the
// creator of its folder's library, a stand-in row makes a TCustomSqlStatement
// carrying the row's statement type, and a probe dialect stands in only while
// it is registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tessaro.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "platform/widestrings.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"
#include "stmttestutil.h"

namespace {

const uint8_t kVendors[] = {DbVMssql, DbVOracle, DbVMysql, DbVAccess, DbVDB2};

TEST(StatementClassTable, EveryRowMakesItsClassOrAStandIn) {
  int built = 0;
  for (size_t i = 0; i < static_cast<size_t>(TLzStmtClass::Count); ++i) {
    const auto cls = static_cast<TLzStmtClass>(i);
    SCOPED_TRACE(WideToUtf8(StatementClassName(cls)));
    bool made_somewhere = false;
    for (uint8_t vendor : kVendors) {
      std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(cls, vendor));
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->SqlStatementType, StatementClassType(cls));
      EXPECT_EQ(made->DbVendor, vendor);
      if (WideToUtf8(made->ClassName()) == "TCustomSqlStatement") continue;
      EXPECT_EQ(made->ClassName(), StatementClassName(cls));
      made_somewhere = true;
    }
    EXPECT_EQ(made_somewhere, IsStatementClassRegistered(cls));
    built += made_somewhere ? 1 : 0;
  }
  EXPECT_GE(built, 2);  // at least the two forms of the select
}

// A dialect's class is made only through that dialect (SQL Server's through
// MS Access too); a shared class through every dialect.
TEST(StatementClassTable, DialectClassesComeFromTheirDialect) {
  const struct {
    TLzStmtClass Class;
    uint8_t Vendor;
    const char* Made;
  } cases[] = {
      {TLzStmtClass::MssqlGo, DbVMssql, "TMssqlGo"},
      {TLzStmtClass::MssqlGo, DbVAccess, "TMssqlGo"},
      {TLzStmtClass::MssqlGo, DbVOracle, "TCustomSqlStatement"},
      {TLzStmtClass::MssqlGo, DbVDB2, "TCustomSqlStatement"},
      {TLzStmtClass::Plsql, DbVOracle, "TPlsqlStatement"},
      {TLzStmtClass::Plsql, DbVMssql, "TCustomSqlStatement"},
      {TLzStmtClass::Plsql, DbVMysql, "TCustomSqlStatement"},
      {TLzStmtClass::Select, DbVMssql, "TSelectSqlStatement"},
      {TLzStmtClass::Select, DbVOracle, "TSelectSqlStatement"},
      {TLzStmtClass::Select, DbVMysql, "TSelectSqlStatement"},
      {TLzStmtClass::Select, DbVAccess, "TSelectSqlStatement"},
      {TLzStmtClass::Select, DbVDB2, "TSelectSqlStatement"},
      {TLzStmtClass::AlterSession, DbVOracle, "TAlterSessionStatement"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(c.Class, c.Vendor));
    EXPECT_EQ(WideToUtf8(made->ClassName()), c.Made)
        << WideToUtf8(StatementClassName(c.Class)) << " for vendor " << int(c.Vendor);
  }
}

TEST(StatementClassTable, ProbeStandsInOnlyWhileSet) {
  {
    stmttest::ProbeScope probes;
    std::unique_ptr<TCustomSqlStatement> probed(NewStatementOfClass(TLzStmtClass::Select, 0));
    EXPECT_EQ(stmttest::ClassOf(probed.get()), "TSelectSqlStatement");
    EXPECT_NE(dynamic_cast<stmttest::TProbeStatement*>(probed.get()), nullptr);
  }
  std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(TLzStmtClass::Select, 0));
  EXPECT_EQ(dynamic_cast<stmttest::TProbeStatement*>(made.get()), nullptr);
  EXPECT_EQ(WideToUtf8(made->ClassName()), "TSelectSqlStatement");
}

TEST(StatementClassTable, TypeToClassAndOutOfRange) {
  EXPECT_EQ(StatementClassOfType(stSelect), TLzStmtClass::Select);
  EXPECT_EQ(StatementClassOfType(0xFFFF), TLzStmtClass::Count);
  EXPECT_FALSE(IsStatementClassRegistered(TLzStmtClass::Count));
  std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(TLzStmtClass::Count, 0));
  EXPECT_EQ(WideToUtf8(made->ClassName()), "TCustomSqlStatement");
}

// A pattern type has one step at most, and the lookup answers nil outside the
// table and for a type without a step, wherever it lies in the table.
TEST(StatementClassTable, StartSteps) {
  constexpr TLzStartSteps steps = [] {
    TLzStartSteps steps{};
    LzPutStartStep(steps, stSelect, TLzStmtClass::Select, lzstart::Own);
    LzPutStartStep(steps, stMerge, TLzStmtClass::Merge, lzstart::Matched);
    return steps;
  }();
  ASSERT_NE(StartStepOf(steps, stMerge), nullptr);
  EXPECT_EQ(StartStepOf(steps, stMerge)->Class, TLzStmtClass::Merge);
  EXPECT_EQ(StartStepOf(steps, stMerge)->Type, lzstart::Matched);
  EXPECT_EQ(StartStepOf(steps, stDelete), nullptr);
  // A constant table's long tail holds no steps either.
  EXPECT_EQ(StartStepOf(steps, 700), nullptr);
  EXPECT_EQ(StartStepOf(steps, -1), nullptr);
  EXPECT_EQ(StartStepOf(steps, static_cast<int>(kLzStmtTypeLimit)), nullptr);
  TLzStartSteps twice = steps;
  EXPECT_ANY_THROW(LzPutStartStep(twice, stSelect, TLzStmtClass::Select, lzstart::Own));
  EXPECT_ANY_THROW(LzPutStartStep(twice, static_cast<int>(kLzStmtTypeLimit), TLzStmtClass::Select,
                                  lzstart::Own));
}

// The trigger class's constructor writes the CREATE type; its ALTER form row
// gives a statement the ALTER type.
TCustomSqlStatement* NewCreateTriggerType(uint8_t Vendor) {
  auto* s = new stmttest::TProbeStatement(Vendor);
  s->SqlStatementType = stMssqlCreateTrigger;
  return s;
}

// SQL Server with a creator for the ALTER TRIGGER form, which the dialect
// itself leaves to the stand-in.
class TAlterTriggerDialect : public TMssqlDialect {
 public:
  TLzStatementCreator ClassCreator(TLzStmtClass Class) const override {
    return Class == TLzStmtClass::MssqlAlterTrigger ? &NewCreateTriggerType
                                                    : TMssqlDialect::ClassCreator(Class);
  }
};

TEST(StatementClassTable, FormRowsGiveTheirOwnType) {
  const TAlterTriggerDialect dialect;
  const TLzDialect* saved = TLzParserFactory::DialectOf(DbVMssql);
  TLzParserFactory::RegisterDialect(dialect);
  std::unique_ptr<TCustomSqlStatement> made(
      NewStatementOfClass(TLzStmtClass::MssqlAlterTrigger, DbVMssql));
  TLzParserFactory::RegisterDialect(*saved);
  EXPECT_NE(dynamic_cast<stmttest::TProbeStatement*>(made.get()), nullptr);
  EXPECT_EQ(made->SqlStatementType, stMssqlAlterTrigger);
  EXPECT_EQ(StatementClassOfType(stMssqlAlterTrigger), TLzStmtClass::MssqlAlterTrigger);
  EXPECT_EQ(WideToUtf8(StatementClassName(TLzStmtClass::MssqlAlterTrigger)), "TMssqlCreateTrigger");
}

}  // namespace
