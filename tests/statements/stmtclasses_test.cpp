// The statement-class table: each row makes its class through the creator of
// the library it names, a row without a library makes a stand-in carrying the
// row's statement type, and a probe stands in for a row only while it is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tessaro.h"
#include "platform/widestrings.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"
#include "stmttestutil.h"

namespace {

// A vendor whose dialect builds the classes of Home.
uint8_t VendorOf(TLzStmtHome Home) {
  switch (Home) {
    case TLzStmtHome::Oracle: return DbVOracle;
    case TLzStmtHome::Mysql: return DbVMysql;
    case TLzStmtHome::Db2: return DbVDB2;
    case TLzStmtHome::Access: return DbVAccess;
    default: return DbVMssql;
  }
}

TEST(StatementClassTable, EveryRowMakesItsClassOrAStandIn) {
  int built = 0;
  for (size_t i = 0; i < static_cast<size_t>(TLzStmtClass::Count); ++i) {
    const auto cls = static_cast<TLzStmtClass>(i);
    const TLzStmtHome home = StatementClassHome(cls);
    SCOPED_TRACE(WideToUtf8(StatementClassName(cls)));
    std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(cls, VendorOf(home)));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->SqlStatementType, StatementClassType(cls));
    EXPECT_EQ(made->DbVendor, VendorOf(home));
    EXPECT_EQ(IsStatementClassRegistered(cls), home != TLzStmtHome::Standin);
    if (home == TLzStmtHome::Standin) {
      EXPECT_EQ(WideToUtf8(made->ClassName()), "TCustomSqlStatement");
    } else {
      EXPECT_EQ(made->ClassName(), StatementClassName(cls));
      ++built;
    }
  }
  EXPECT_GE(built, 2);  // at least the two forms of the select
}

// A dialect's class is made only through that dialect: a vendor whose dialect
// does not build it gets the stand-in.
TEST(StatementClassTable, DialectClassesComeFromTheirDialect) {
  for (size_t i = 0; i < static_cast<size_t>(TLzStmtClass::Count); ++i) {
    const auto cls = static_cast<TLzStmtClass>(i);
    const TLzStmtHome home = StatementClassHome(cls);
    if (home == TLzStmtHome::Standin || home == TLzStmtHome::Statements) continue;
    // SQL Server classes are shared with MS Access; Oracle never builds them.
    const uint8_t other = home == TLzStmtHome::Oracle ? DbVMssql : DbVOracle;
    std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(cls, other));
    EXPECT_EQ(WideToUtf8(made->ClassName()), "TCustomSqlStatement")
        << WideToUtf8(StatementClassName(cls));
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
  EXPECT_EQ(StatementClassHome(TLzStmtClass::Count), TLzStmtHome::Standin);
  EXPECT_FALSE(IsStatementClassRegistered(TLzStmtClass::Count));
  std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(TLzStmtClass::Count, 0));
  EXPECT_EQ(WideToUtf8(made->ClassName()), "TCustomSqlStatement");
}

}  // namespace

namespace {

// The trigger class's constructor writes the CREATE type; its ALTER form row
// gives a statement the ALTER type.
TCustomSqlStatement* NewCreateTriggerType(uint8_t Vendor) {
  auto* s = new stmttest::TProbeStatement(Vendor);
  s->SqlStatementType = stMssqlCreateTrigger;
  return s;
}

TEST(StatementClassTable, FormRowsGiveTheirOwnType) {
  RegisterStatementClass(TLzStmtClass::MssqlAlterTrigger, &NewCreateTriggerType);
  std::unique_ptr<TCustomSqlStatement> made(NewStatementOfClass(TLzStmtClass::MssqlAlterTrigger, 0));
  RegisterStatementClass(TLzStmtClass::MssqlAlterTrigger, nullptr);
  EXPECT_EQ(made->SqlStatementType, stMssqlAlterTrigger);
  EXPECT_EQ(StatementClassOfType(stMssqlAlterTrigger), TLzStmtClass::MssqlAlterTrigger);
  EXPECT_EQ(WideToUtf8(StatementClassName(TLzStmtClass::MssqlAlterTrigger)), "TMssqlCreateTrigger");
}

}  // namespace
