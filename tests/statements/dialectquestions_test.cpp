// The dialect questions of the shared statements and nodes: each dialect's
// answer is the one the shared code gave its vendor, and a vendor without a
// dialect gets the default answers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/lzdialect.h"
#include "core/lzstmttypes.h"
#include "core/tessaro.h"
#include "dialects/db2/db2stmttypes.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "statements/lzclauses.h"
#include "statements/plsqltypes.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace {

// The vendors asked: every dialect, generic SQL (no dialect) and a code no
// dialect is registered under.
constexpr uint8_t kUnregistered = 200;
// Every row of both tables is asked of each code in this array. Adding a dialect therefore means
// adding its code here and in VendorName, and checking every row's Yes list in
// YesOnlyForTheVendorsTheSharedCodeSingledOut.
constexpr uint8_t kVendors[] = {DbVMssql, DbVOracle, DbVMysql, DbVAccess, DbVGeneric, DbVDB2, kUnregistered};

// Used only to label failure messages. Any code without a case, including kUnregistered, prints as
// "unregistered".
const char* VendorName(uint8_t Vendor) {
  switch (Vendor) {
    case DbVMssql: return "mssql";
    case DbVOracle: return "oracle";
    case DbVMysql: return "mysql";
    case DbVAccess: return "access";
    case DbVGeneric: return "generic";
    case DbVDB2: return "db2";
    default: return "unregistered";
  }
}

// Short wrappers over the two AnswersOf lookups that keep each table row on one line. Both return
// references, so the tests call the answers directly on whatever object AnswersOf gives, including
// for codes with no dialect.
const TLzDialect& Core(uint8_t Vendor) { return TLzDialect::AnswersOf(Vendor); }
const TLzStatementDialect& Stmt(uint8_t Vendor) { return TLzStatementDialect::AnswersOf(Vendor); }

// Linear membership test. An empty list always gives false, which is how a row says that no vendor
// answers yes.
bool In(uint8_t Vendor, std::initializer_list<uint8_t> Vendors) {
  for (uint8_t v : Vendors)
    if (v == Vendor) return true;
  return false;
}

// Each row pairs a question with the vendors expected to answer yes, and every other code in
// kVendors must answer no. For example, "empty clause holders" must be true for Oracle, MySQL and
// DB2 and false for SQL Server, Access, generic SQL and 200. A row with an empty list, such as
// "SELECT is no block", expects a no from all seven codes.
TEST(DialectQuestions, YesOnlyForTheVendorsTheSharedCodeSingledOut) {
  // Ask is a function pointer, so each row's lambda must capture nothing; a capturing lambda would
  // not convert.
  const struct {
    const char* Question;
    bool (*Ask)(uint8_t Vendor);
    std::initializer_list<uint8_t> Yes;
  } rows[] = {
      // Nodes.
      {"table variables", [](uint8_t v) { return Core(v).SupportsTableVariables(); }, {DbVMssql}},
      {"temporary table names", [](uint8_t v) { return Core(v).SupportsTempTableNames(); }, {DbVMssql}},
      {"member separators", [](uint8_t v) { return Core(v).SupportsMemberSeparators(); }, {DbVDB2}},
      {"sequence values", [](uint8_t v) { return Core(v).SupportsSequenceValueNames(); }, {DbVOracle}},
      {"routine names", [](uint8_t v) { return Core(v).ResolvesRoutineNames(); }, {DbVOracle}},
      {"date part arguments", [](uint8_t v) { return Core(v).SupportsDatePartArguments(); }, {DbVMssql}},
      {"type-first calls", [](uint8_t v) { return Core(v).SupportsTypeFirstCalls(); }, {DbVMssql}},
      {"empty clause holders", [](uint8_t v) { return Core(v).GivesEmptyClauseHolders(); },
       {DbVOracle, DbVMysql, DbVDB2}},
      {"bare VALUES rows", [](uint8_t v) { return Core(v).SupportsBareValuesRows(); }, {DbVDB2}},
      {"BEGIN ... END block", [](uint8_t v) { return Core(v).IsBlockStatementType(stMssqlBlock); }, {DbVMssql}},
      {"TRY block", [](uint8_t v) { return Core(v).IsBlockStatementType(stMssqlTryBlock); }, {DbVMssql}},
      {"CATCH block", [](uint8_t v) { return Core(v).IsBlockStatementType(stMssqlCatchBlock); }, {DbVMssql}},
      {"SELECT is no block", [](uint8_t v) { return Core(v).IsBlockStatementType(stSelect); }, {}},
      // Statements.
      {"comment hints", [](uint8_t v) { return Stmt(v).SupportsCommentHints(); }, {DbVOracle}},
      {"INTO names variables", [](uint8_t v) { return Stmt(v).SelectIntoNamesVariables(); }, {DbVOracle}},
      {"assignment aliases", [](uint8_t v) { return Stmt(v).SupportsAssignmentAliases(); }, {DbVMssql}},
      {"trailing list comma", [](uint8_t v) { return Stmt(v).KeepsTrailingListComma(); }, {DbVMssql}},
      {"parenthesised table hints", [](uint8_t v) { return Stmt(v).SupportsParenthesizedTableHints(); },
       {DbVMssql}},
      {"table name suffix", [](uint8_t v) { return Stmt(v).SupportsTableNameSuffix(); }, {DbVOracle}},
      {"PROMPT writes text", [](uint8_t v) { return Stmt(v).CommandLineWritesText(u"prompt"); }, {DbVOracle}},
      {"REM writes text", [](uint8_t v) { return Stmt(v).CommandLineWritesText(u"REM"); }, {DbVOracle}},
      {"REMARK writes text", [](uint8_t v) { return Stmt(v).CommandLineWritesText(u"Remark"); }, {DbVOracle}},
      {"echo writes text", [](uint8_t v) { return Stmt(v).CommandLineWritesText(u"ECHO"); }, {DbVDB2}},
      {"SET writes none", [](uint8_t v) { return Stmt(v).CommandLineWritesText(u"set"); }, {}},
      {"a shorter PROMPT is no command word", [](uint8_t v) { return Stmt(v).CommandLineWritesText(u"PRO"); }, {}},
      {"pseudo-columns", [](uint8_t v) { return Stmt(v).PseudoColumns() != nullptr; },
       {DbVMssql, DbVOracle, DbVDB2}},
      {"star belongs to the statement", [](uint8_t v) { return Stmt(v).LinksStarToStatement(); },
       {DbVMssql, DbVOracle}},
      {"trigger tables", [](uint8_t v) { return Stmt(v).TriggerTables() != nullptr; }, {DbVMssql}},
      {"CREATE TRIGGER defines a trigger",
       [](uint8_t v) { return Stmt(v).IsTriggerDefinitionType(stMssqlCreateTrigger); }, {DbVMssql}},
      {"ALTER TRIGGER defines a trigger",
       [](uint8_t v) { return Stmt(v).IsTriggerDefinitionType(stMssqlAlterTrigger); }, {DbVMssql}},
      {"DISABLE TRIGGER defines none",
       [](uint8_t v) { return Stmt(v).IsTriggerDefinitionType(stMssqlDisableTrigger); }, {}},
      {"a PL/SQL trigger is no trigger of inserted and deleted",
       [](uint8_t v) { return Stmt(v).IsTriggerDefinitionType(stPlsqlTrigger); }, {}},
      {"empty line after a DB2 statement kept without a class",
       [](uint8_t v) { return Stmt(v).TreeTextBreaksAfterType(stDb2Dummy); }, {DbVDB2}},
      {"no empty line after SELECT", [](uint8_t v) { return Stmt(v).TreeTextBreaksAfterType(stSelect); }, {}},
      {"column data type required", [](uint8_t v) { return Stmt(v).RequiresColumnDataType(); }, {DbVOracle}},
      {"constraint without comma", [](uint8_t v) { return Stmt(v).SupportsConstraintWithoutComma(); },
       {DbVMssql}},
      {"IF [NOT] EXISTS", [](uint8_t v) { return Stmt(v).SupportsIfExistsClauses(); }, {DbVMysql}},
      {"CREATE TABLE copy forms", [](uint8_t v) { return Stmt(v).SupportsCreateTableCopyForms(); },
       {DbVMysql}},
      {"table options", [](uint8_t v) { return Stmt(v).SupportsTableOptions(); }, {DbVMysql}},
      {"ALTER TABLE trailer", [](uint8_t v) { return Stmt(v).SupportsAlterTableTrailer(); }, {DbVOracle}},
      {"DROP TABLE name list", [](uint8_t v) { return Stmt(v).DropTableTakesNameList(); }, {DbVMysql}},
      {"ADD columns in parentheses", [](uint8_t v) { return Stmt(v).AlterTableForms().ColumnsInParentheses; },
       {DbVMssql, DbVOracle, DbVMysql, DbVAccess, DbVGeneric, kUnregistered}},
      {"commas between actions", [](uint8_t v) { return Stmt(v).AlterTableForms().CommasBetweenActions; },
       {DbVMysql}},
  };
  // rows × 7 checks. The message names both the question and the vendor, so a failure points at
  // one cell of the table.
  for (const auto& row : rows)
    for (uint8_t vendor : kVendors)
      EXPECT_EQ(row.Ask(vendor), In(vendor, row.Yes)) << row.Question << ", " << VendorName(vendor);
}

// Each vendor row fixes the sample form, where the sample clause is placed and the four ALTER
// TABLE forms. The Access, generic and 200 rows are all none, the same answers as a vendor without
// a dialect.
TEST(DialectQuestions, FormsAndPlacesByVendor) {
  using F = TLzAlterTableForms;
  const struct {
    uint8_t Vendor;
    TLzDialect::TSampleForm Sample;
    TLzStatementDialect::TSamplePlace Place;
    F::TAlterColumn AlterColumn;
    F::TDropColumn DropColumn;
    F::TAddConstraint AddConstraint;
    F::TDropUnique DropUnique;
  } rows[] = {
      {DbVMssql, TLzDialect::sfTableSampleUnit, TLzStatementDialect::spAfterAlias, F::acTypeAndNull, F::dcItemList,
       F::adWithCheckList, F::duNone},
      {DbVOracle, TLzDialect::sfSampleBlock, TLzStatementDialect::spAfterName, F::acNone, F::dcColumnsWithOptions,
       F::adConstraintList, F::duColumnList},
      {DbVMysql, TLzDialect::sfNone, TLzStatementDialect::spNone, F::acSetDropDefault, F::dcOneColumn, F::adNone,
       F::duNone},
      {DbVAccess, TLzDialect::sfNone, TLzStatementDialect::spNone, F::acNone, F::dcNone, F::adNone, F::duNone},
      {DbVGeneric, TLzDialect::sfNone, TLzStatementDialect::spNone, F::acNone, F::dcNone, F::adNone, F::duNone},
      {DbVDB2, TLzDialect::sfTableSampleMethod, TLzStatementDialect::spLast, F::acAlteration, F::dcNone,
       F::adOneConstraint, F::duConstraintName},
      {kUnregistered, TLzDialect::sfNone, TLzStatementDialect::spNone, F::acNone, F::dcNone, F::adNone, F::duNone},
  };
  // SCOPED_TRACE labels all six expectations of the row with the vendor's name.
  for (const auto& row : rows) {
    SCOPED_TRACE(VendorName(row.Vendor));
    EXPECT_EQ(Core(row.Vendor).TableSampleForm(), row.Sample);
    EXPECT_EQ(Stmt(row.Vendor).SampleClausePlace(), row.Place);
    // AlterTableForms is taken once into forms, and its four fields are then compared one by one.
    const F forms = Stmt(row.Vendor).AlterTableForms();
    EXPECT_EQ(forms.AlterColumn, row.AlterColumn);
    EXPECT_EQ(forms.DropColumn, row.DropColumn);
    EXPECT_EQ(forms.AddConstraint, row.AddConstraint);
    EXPECT_EQ(forms.DropUnique, row.DropUnique);
  }
}

// These compare addresses, so each dialect must return the very object its list accessor returns,
// not an equal copy.
TEST(DialectQuestions, WordListsAreTheVendorsOwn) {
  EXPECT_EQ(Stmt(DbVMssql).PseudoColumns(), &MssqlPseudoColumns());
  EXPECT_EQ(Stmt(DbVOracle).PseudoColumns(), &OraclePseudoColumns());
  EXPECT_EQ(Stmt(DbVDB2).PseudoColumns(), &Db2PseudoColumns());
  EXPECT_EQ(Stmt(DbVMssql).TriggerTables(), &MssqlTriggerTables());
}

// A nonzero run kind comes only from the SQL Server dialect asked about a SET (1) or DECLARE (2)
// statement. A SELECT under SQL Server, and a SET under Oracle or generic SQL, give 0.
TEST(DialectQuestions, SetAndDeclareRunsOnlyInTheirDialect) {
  const struct {
    TLzStmtClass Class;
    uint8_t Vendor;
    int32_t Kind;
  } rows[] = {
      {TLzStmtClass::MssqlSet, DbVMssql, 1},
      {TLzStmtClass::MssqlDeclare, DbVMssql, 2},
      {TLzStmtClass::Select, DbVMssql, 0},
      {TLzStmtClass::MssqlSet, DbVOracle, 0},
      {TLzStmtClass::MssqlSet, DbVGeneric, 0},
  };
  for (const auto& row : rows) {
    // Every statement is built for DbVMssql whatever the row's vendor, so the row's Vendor only
    // chooses which dialect is asked. The unique_ptr owns the new statement and deletes it each
    // iteration.
    std::unique_ptr<TCustomSqlStatement> statement(NewStatementOfClass(row.Class, DbVMssql));
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(Core(row.Vendor).StatementRunKind(statement.get()), row.Kind)
        << static_cast<int>(row.Class) << ", " << VendorName(row.Vendor);
  }
  // A null statement must give 0 rather than be dereferenced.
  EXPECT_EQ(Core(DbVMssql).StatementRunKind(nullptr), 0);
}

}  // namespace
