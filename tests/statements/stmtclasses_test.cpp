// The statement-class table: each built row makes its class through the
// creator of its folder's library, a stand-in row makes a TCustomSqlStatement
// carrying the row's statement type, and a probe dialect stands in only while
// it is registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/access/accessnoderows.h"
#include "dialects/access/accesssqlstatement.h"
#include "dialects/access/accessstmttypes.h"
#include "dialects/db2/db2simplestmts.h"
#include "dialects/db2/db2stmttypes.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/mssqlstmtclasses.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "dialects/mysql/mysqlstmttypes.h"
#include "dialects/oracle/oracleddlrows.h"
#include "dialects/oracle/oraclesqlstatement.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "statements/common/createtablestatement.h"
#include "statements/plsqlstatement.h"
#include "statements/nodestatement.h"
#include "statements/selectstmt.h"
#include "platform/widestrings.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"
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

// The names of the types keep the numbers a client reads: those a class row
// declares and those of patterns that make no class of their own.
TEST(StatementTypes, NamesKeepTheirValues) {
  const struct {
    int Named;
    int Value;
  } cases[] = {
      {stMssqlFetch, 176},           {stMssqlDummy, 37},
      {stMssqlIf, 46},               {stMssqlAlterTrigger, 44},
      {stMssqlCheckpoint, 227},      {stMssqlLockTable, 622},
      {stMssqlKillStats, 180},       {stOracleCommentOn, 258},
      {stOracleFlashbackTable, 330}, {stOracleTruncate, 342},
      {stMysqlSet, 410},             {stMysqlShowRoutineStatus, 426},
      {stMysqlRepairTable, 399},     {stMysqlWhile, 451},
      {stDb2CallStmt, 575},          {stDb2While, 567},
      {stDb2AllocateCursor, 461},    {stAccessTransform, 652},
      {stAccessParameters, 653},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Named, c.Value);
}

// A row class made directly carries its row's type, node tag and printer.
TEST(StatementRows, ConstructorsWriteTheRow) {
  struct Case {
    std::unique_ptr<TCustomSqlStatement> S;
    const char* Name;
    int Type;
    int Tag;
    bool Printed;
  };
  Case cases[] = {
      {std::make_unique<TMssqlFetch>(0), "TMssqlFetch", 176, 0, true},
      {std::make_unique<TMssqlOpen>(0), "TMssqlOpen", 182, 0, false},
      {std::make_unique<TMssqlCommit>(0), "TMssqlCommit", 219, 0, false},
      {std::make_unique<TMssqlBlock>(0), "TMssqlBlock", 48, 0, true},
      {std::make_unique<TMssqlDummyStmt>(0), "TMssqlDummyStmt", 37, 0, true},
      {std::make_unique<TMssqlCreateTrigger>(0), "TMssqlCreateTrigger", 41, 0, true},
      {std::make_unique<TSelectSqlStatement>(0), "TSelectSqlStatement", 2, 326, true},
      {std::make_unique<TCreateTableSqlStatement>(0), "TCreateTableSqlStatement", 6, 19, true},
      {std::make_unique<TPlsqlStatement>(1), "TPlsqlStatement", 19, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideToUtf8(c.S->ClassName()), c.Name);
    EXPECT_EQ(c.S->SqlStatementType, c.Type) << c.Name;
    EXPECT_EQ(c.S->Nodetype, c.Tag) << c.Name;
    EXPECT_EQ(c.S->NodeClass().NewPrinter != nullptr, c.Printed) << c.Name;
  }
}

// The tag-to-class map holds each class row's root tag and the node rows; a
// class of the list reads exactly the tags that map to it.
TEST(StatementRows, RootTagsMapToTheirClass) {
  const struct {
    uint16_t Tag;
    const char* Class;
  } cases[] = {
      {ntMssqlFetch, "TMssqlFetch"},
      {ntMssqlCreatetrigger, "TMssqlCreateTrigger"},
      {ntMssqlRevoke, "TMssqlDummyStmt"},
      {ntMssqlDummyStmt, "TMssqlDummyStmt"},
      {ntSelectStmt, "TSelectSqlStatement"},
  };
  for (const auto& c : cases) {
    const TLzStmtClass cls = MssqlStatementClassOfTag(c.Tag);
    ASSERT_NE(cls, TLzStmtClass::Count) << c.Class;
    EXPECT_EQ(WideToUtf8(StatementClassName(cls)), c.Class);
  }
  EXPECT_EQ(MssqlStatementClassOfTag(0), TLzStmtClass::Count);
  EXPECT_EQ(MssqlStatementClassOfTag(1023), TLzStmtClass::Count);
  EXPECT_EQ(MssqlStatementClassOfTag(0xFFFF), TLzStmtClass::Count);

  const struct {
    const TLzNodeClass& Class;
    uint16_t Tag;
    bool Reads;
  } reads[] = {
      {TMssqlFetch::StaticClass(), ntMssqlFetch, true},
      {TMssqlFetch::StaticClass(), ntMssqlGrant, false},
      {TMssqlCommit::StaticClass(), ntMssqlCommit, true},
      {TMssqlCommit::StaticClass(), ntMssqlRollback, false},
      {TMssqlDummyStmt::StaticClass(), ntMssqlReadText, true},
      {TMssqlTranCommand::StaticClass(), ntMssqlCommit, false},
  };
  for (const auto& r : reads)
    EXPECT_EQ(MssqlClassReadsTag(r.Class, r.Tag), r.Reads)
        << WideToUtf8(r.Class.ClassName) << " " << r.Tag;
}

// Every dialect's root-tag column works: the dialect answers a tag with the
// class of its list's row (Access falls back on SQL Server's list, whose
// classes it makes too), and a node statement of any dialect reads exactly the
// tags that map to its class.
TEST(StatementRows, EveryDialectMapsItsRootTags) {
  const struct {
    uint8_t Vendor;
    uint16_t Tag;
    const char* Class;  // nil: no class
  } answers[] = {
      {DbVOracle, ntOracleCommentOnSqlStmt, "TOracleCommentOnSqlStmt"},
      {DbVOracle, ntOracleCreateSequenceStmt, "TOracleCreateSequenceStmt"},
      {DbVOracle, ntOracleCreateSynonymStmt, "TOracleCreateSynonymStmt"},
      {DbVOracle, ntOracleCreateMaterializedViewStmt, "TOracleCreateMaterializedViewStmt"},
      {DbVOracle, ntOracleCreateMaterializedViewLogStmt, "TOracleCreateMaterializedViewLogStmt"},
      {DbVOracle, ntMssqlFetch, nullptr},
      {DbVAccess, ntAccessTransform, "TAccessTransform"},
      {DbVAccess, ntAccessParameters, "TAccessParameters"},
      {DbVAccess, ntMssqlFetch, "TMssqlFetch"},
      {DbVMssql, ntMssqlFetch, "TMssqlFetch"},
      {DbVMssql, ntAccessTransform, nullptr},
      {DbVDB2, ntOracleCommentOnSqlStmt, nullptr},
      {DbVMysql, ntMssqlFetch, nullptr},
  };
  for (const auto& a : answers) {
    const TLzStatementDialect* dialect = TLzStatementDialect::Of(a.Vendor);
    ASSERT_NE(dialect, nullptr) << int(a.Vendor);
    const TLzStmtClass cls = dialect->StatementClassOfTag(a.Tag);
    if (a.Class == nullptr) {
      EXPECT_EQ(cls, TLzStmtClass::Count) << int(a.Vendor) << " " << a.Tag;
      continue;
    }
    ASSERT_NE(cls, TLzStmtClass::Count) << a.Class;
    EXPECT_EQ(WideToUtf8(StatementClassName(cls)), a.Class) << int(a.Vendor);
  }

  const struct {
    const TLzNodeClass& Class;
    uint16_t Tag;
    bool Reads;
  } reads[] = {
      {TOracleCommentOnSqlStmt::StaticClass(), ntOracleCommentOnSqlStmt, true},
      {TOracleCommentOnSqlStmt::StaticClass(), ntOracleCreateSynonymStmt, false},
      {TOracleCreateMaterializedViewLogStmt::StaticClass(), ntOracleCreateMaterializedViewLogStmt, true},
      {TOracleCreateMaterializedViewLogStmt::StaticClass(), ntOracleCreateMaterializedViewStmt, false},
      {TAccessTransform::StaticClass(), ntAccessTransform, true},
      {TAccessTransform::StaticClass(), ntAccessParameters, false},
      {TAccessParameters::StaticClass(), ntAccessParameters, true},
      {TMssqlFetch::StaticClass(), ntMssqlFetch, true},
      {TLzNodeStatement::StaticClass(), ntMssqlFetch, false},
  };
  for (const auto& r : reads)
    EXPECT_EQ(r.Class.ReadsRoot != nullptr && r.Class.ReadsRoot(r.Tag), r.Reads)
        << WideToUtf8(r.Class.ClassName) << " " << r.Tag;
}

// A node statement of a dialect other than SQL Server given a root of another
// statement's tag records the error and answers -1, as SQL Server's do.
TEST(StatementRows, NodeStatementsRefuseAnotherStatementsRoot) {
  const struct {
    uint8_t Vendor;
    const char* Sql;
    std::unique_ptr<TCustomSqlStatement> (*Make)();
  } cases[] = {
      {DbVOracle, "CREATE SYNONYM s FOR t",
       [] { return std::unique_ptr<TCustomSqlStatement>(new TOracleCommentOnSqlStmt(DbVOracle)); }},
      {DbVAccess, "PARAMETERS p TEXT; SELECT 1",
       [] { return std::unique_ptr<TCustomSqlStatement>(new TAccessTransform(DbVAccess)); }},
      {DbVDB2, "CALL p(1)",
       [] { return std::unique_ptr<TCustomSqlStatement>(new TDb2GotoStmt(DbVDB2)); }},
  };
  for (const auto& c : cases) {
    TCustomTessaro driver(c.Vendor);
    driver.SetSqlText(Utf8ToWide(c.Sql));
    ASSERT_EQ(driver.Parse(), 0) << c.Sql;
    TCustomSqlStatement* parsed = driver.SqlStatements()->GetStatements(0);
    ASSERT_NE(parsed->Root, nullptr) << c.Sql;
    std::unique_ptr<TCustomSqlStatement> other = c.Make();
    other->Root = parsed->Root;
    EXPECT_EQ(other->DoParseStatement(nullptr), -1) << c.Sql;
    ASSERT_GE(other->ErrorCount, 1) << c.Sql;
    EXPECT_EQ(WideToUtf8(other->SyntaxErrors[1].Hint), "parse tree of another statement") << c.Sql;
    // Named at the first word of the tree it was handed.
    EXPECT_EQ(other->SyntaxErrors[1].XPosition, 1) << c.Sql;
    EXPECT_EQ(other->SyntaxErrors[1].YPosition, 1) << c.Sql;
  }
}

// A statement without a printer of its own that the split made and nothing
// parsed prints its pretty text by parsing first, and is parsed afterwards
// (a SQL Server statement's text ends with the line break the script adds).
TEST(StatementRows, StatementsNeverParsedParseToPrint) {
  GlobalFmtOpt->ApplyDefaults();
  const struct {
    uint8_t Vendor;
    const char* Sql;
    const char* Class;
    const char* Pretty;
  } rows[] = {
      {DbVMssql, "OPEN c1", "TMssqlOpen", "OPEN c1\r\n"},
      {DbVMssql, "close c1", "TMssqlClose", "CLOSE c1\r\n"},
      {DbVMssql, "DEALLOCATE c1", "TMssqlDeallocate", "DEALLOCATE c1\r\n"},
      {DbVMssql, "BREAK", "TMssqlBreak", "BREAK\r\n"},
      {DbVMssql, "CONTINUE", "TMssqlContinue", "CONTINUE\r\n"},
      {DbVMssql, "waitfor delay '00:00:01'", "TMssqlWaitFor", "WAITFOR delay '00:00:01'\r\n"},
      {DbVMssql, "GOTO l1", "TMssqlGoTo", "GOTO l1\r\n"},
      {DbVMssql, "begin tran t1", "TMssqlBeginTran", "BEGIN TRAN t1\r\n"},
      {DbVMssql, "ROLLBACK TRANSACTION", "TMssqlRollback", "ROLLBACK TRANSACTION\r\n"},
      {DbVMssql, "TRUNCATE TABLE t", "TMssqlTruncateTable", "TRUNCATE TABLE t\r\n"},
      {DbVMssql, "DROP VIEW v1, v2", "TMssqlDropView", "DROP VIEW v1,v2\r\n"},
      {DbVAccess, "TRANSFORM Count(a) AS n SELECT b FROM t GROUP BY b PIVOT c", "TAccessTransform",
       "TRANSFORM Count(a) AS n\r\nSelect b\r\nFrom t\r\ngroup by b\r\nPIVOT c"},
      {DbVAccess, "PARAMETERS p1 Text, p2 Long;", "TAccessParameters", "PARAMETERS p1 Text, p2 Long"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TCustomTessaro driver(row.Vendor);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    driver.GetRawSqlStatements();
    ASSERT_GE(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    EXPECT_EQ(WideToUtf8(s->ClassName()), row.Class);
    ASSERT_FALSE(s->IsParsed);
    EXPECT_EQ(s->Printer(), nullptr);
    EXPECT_EQ(WideToUtf8(s->GetAsPrettyText()), row.Pretty);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(s->ErrorCount, 0);
  }
}

}  // namespace
