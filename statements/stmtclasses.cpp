#include "statements/stmtclasses.h"

#include <array>

#include "statements/sqlstatement.h"

namespace stmtclasses_cpp {

struct TClassEntry {
  TLzStmtClass Class;
  const char16_t* Name;
  uint16_t OwnType;
};

// One line per class: the class, its name and the type its constructor writes.
constexpr TClassEntry ClassTable[] = {
    {TLzStmtClass::Select, u"TSelectSqlStatement", 2},
    {TLzStmtClass::SelectWith, u"TSelectSqlStatement", 2},
    {TLzStmtClass::Delete, u"TDeleteSqlStatement", 3},
    {TLzStmtClass::DeleteWith, u"TDeleteSqlStatement", 3},
    {TLzStmtClass::Update, u"TUpdateSqlStatement", 4},
    {TLzStmtClass::UpdateWith, u"TUpdateSqlStatement", 4},
    {TLzStmtClass::Insert, u"TInsertSqlStatement", 5},
    {TLzStmtClass::InsertWith, u"TInsertSqlStatement", 5},
    {TLzStmtClass::CreateTable, u"TCreateTableSqlStatement", 6},
    {TLzStmtClass::CreateView, u"TCreateViewSqlStatement", 7},
    {TLzStmtClass::CreateIndex, u"TCreateIndexSqlStatement", 26},
    {TLzStmtClass::Merge, u"TMergeSqlStatement", 29},
    {TLzStmtClass::AlterTable, u"TAlterTableStatement", 31},
    {TLzStmtClass::MssqlCreateProcedure, u"TMssqlCreateProcedure", 40},
    {TLzStmtClass::MssqlCreateTrigger, u"TMssqlCreateTrigger", 41},
    {TLzStmtClass::MssqlCreateFunction, u"TMssqlCreateFunction", 42},
    {TLzStmtClass::MssqlIfElse, u"TMssqlIfElse", 46},
    {TLzStmtClass::MssqlBlock, u"TMssqlBlock", 48},
    {TLzStmtClass::MssqlGo, u"TMssqlGo", 49},
    {TLzStmtClass::MssqlDummyStmt, u"TMssqlDummyStmt", 37},
    {TLzStmtClass::MssqlGrant, u"TMssqlGrant", 55},
    {TLzStmtClass::MssqlTruncateTable, u"TMssqlTruncateTable", 56},
    {TLzStmtClass::MssqlBeginDialog, u"TMssqlBeginDialog", 91},
    {TLzStmtClass::MssqlBeginTran, u"TMssqlBeginTran", 93},
    {TLzStmtClass::MssqlBreak, u"TMssqlBreak", 94},
    {TLzStmtClass::MssqlBulkInsert, u"TMssqlBulkInsert", 95},
    {TLzStmtClass::MssqlClose, u"TMssqlClose", 96},
    {TLzStmtClass::MssqlContinue, u"TMssqlContinue", 99},
    {TLzStmtClass::MssqlDeallocate, u"TMssqlDeallocate", 130},
    {TLzStmtClass::MssqlDeclare, u"TMssqlDeclare", 131},
    {TLzStmtClass::MssqlDropDbObject, u"TMssqlDropDbObject", 148},
    {TLzStmtClass::MssqlDropIndex, u"TMssqlDropIndex", 149},
    {TLzStmtClass::MssqlDropProcedure, u"TMssqlDropProcedure", 155},
    {TLzStmtClass::MssqlDropTable, u"TMssqlDropTable", 167},
    {TLzStmtClass::MssqlDropView, u"TMssqlDropView", 171},
    {TLzStmtClass::MssqlEndConversation, u"TMssqlEndConversation", 174},
    {TLzStmtClass::MssqlExecuteAs, u"TMssqlExecuteAs", 175},
    {TLzStmtClass::MssqlFetch, u"TMssqlFetch", 176},
    {TLzStmtClass::MssqlGoTo, u"TMssqlGoTo", 177},
    {TLzStmtClass::MssqlOpen, u"TMssqlOpen", 182},
    {TLzStmtClass::MssqlPrint, u"TMssqlPrint", 185},
    {TLzStmtClass::MssqlRevert, u"TMssqlRevert", 198},
    {TLzStmtClass::MssqlReturn, u"TMssqlReturn", 199},
    {TLzStmtClass::MssqlSaveTran, u"TMssqlSaveTran", 200},
    {TLzStmtClass::MssqlSendOnConversation, u"TMssqlSendOnConversation", 202},
    {TLzStmtClass::MssqlSet, u"TMssqlSet", 203},
    {TLzStmtClass::MssqlUpdateText, u"TMssqlUpdateText", 210},
    {TLzStmtClass::MssqlUse, u"TMssqlUse", 211},
    {TLzStmtClass::MssqlWaitFor, u"TMssqlWaitFor", 212},
    {TLzStmtClass::MssqlExecute, u"TMssqlExecute", 216},
    {TLzStmtClass::MssqlExecuteByName, u"TMssqlExecute", 216},
    {TLzStmtClass::MssqlCommit, u"TMssqlCommit", 219},
    {TLzStmtClass::MssqlRollback, u"TMssqlRollback", 220},
    {TLzStmtClass::MssqlRaiserror, u"TMssqlRaiserror", 221},
    {TLzStmtClass::MssqlLabel, u"TMssqlLabel", 223},
    {TLzStmtClass::AccessTransform, u"TAccessTransform", 652},
    {TLzStmtClass::AccessParameters, u"TAccessParameters", 653},
    {TLzStmtClass::Plsql, u"TPlsqlStatement", 19},
    {TLzStmtClass::OracleCommentOn, u"TOracleCommentOnSqlStmt", 258},
    {TLzStmtClass::OracleCreateMaterializedView, u"TOracleCreateMaterializedViewStmt", 273},
    {TLzStmtClass::OracleCreateMaterializedViewLog, u"TOracleCreateMaterializedViewLogStmt", 274},
    {TLzStmtClass::OracleCreateSequence, u"TOracleCreateSequenceStmt", 286},
    {TLzStmtClass::OracleCreateSynonym, u"TOracleCreateSynonymStmt", 288},
    {TLzStmtClass::CreateDatabase, u"TCreateDatabaseSqlStatement", 38},
    {TLzStmtClass::DropIndex, u"TDropIndexSqlStatement", 27},
    {TLzStmtClass::DropTable, u"TDropTableSqlStatement", 30},
    {TLzStmtClass::DropView, u"TDropViewSqlStatement", 28},
    {TLzStmtClass::MySqlCreateFunction, u"TMySQLCreateFunction", 359},
    {TLzStmtClass::MySqlCreateProcedure, u"TMySQLCreateProcedure", 360},
    {TLzStmtClass::MySqlCreateTrigger, u"TMySQLCreateTrigger", 361},
    {TLzStmtClass::MySqlSet, u"TMySQLSet", 410},
    {TLzStmtClass::Db2CallStmt, u"TDb2CallStmt", 575},
    {TLzStmtClass::Db2DummyStmt, u"TDb2DummyStmt", 592},
    {TLzStmtClass::Db2CreateFunction, u"TDb2CreateFunction", 489},
    {TLzStmtClass::Db2CreateProcedure, u"TDb2CreateProcedure", 495},
    {TLzStmtClass::Db2CreateTrigger, u"TDb2CreateTrigger", 501},
    {TLzStmtClass::Db2DeclareCursor, u"TDb2DeclareCursorStatement", 572},
    {TLzStmtClass::Db2ReturnStmt, u"TDb2ReturnStmt", 591},
    {TLzStmtClass::Db2SetVariable, u"TDb2SetVariableStatement", 562},
};

constexpr size_t ClassCount = static_cast<size_t>(TLzStmtClass::Count);
static_assert(std::size(ClassTable) == ClassCount, "one line per statement class");

constexpr bool TableInOrder() {
  for (size_t i = 0; i < ClassCount; ++i)
    if (static_cast<size_t>(ClassTable[i].Class) != i) return false;
  return true;
}
static_assert(TableInOrder(), "lines in the order of TLzStmtClass");

std::array<TLzStatementCreator, ClassCount>& Creators() {
  static std::array<TLzStatementCreator, ClassCount> creators{};
  return creators;
}

const TClassEntry& Entry(TLzStmtClass Class) {
  return ClassTable[static_cast<size_t>(Class) < ClassCount ? static_cast<size_t>(Class) : 0];
}

}  // namespace stmtclasses_cpp

const char16_t* StatementClassName(TLzStmtClass Class) {
  return stmtclasses_cpp::Entry(Class).Name;
}

uint16_t StatementClassType(TLzStmtClass Class) { return stmtclasses_cpp::Entry(Class).OwnType; }

bool IsStatementClassRegistered(TLzStmtClass Class) {
  size_t i = static_cast<size_t>(Class);
  return i < stmtclasses_cpp::ClassCount && stmtclasses_cpp::Creators()[i] != nullptr;
}

void RegisterStatementClass(TLzStmtClass Class, TLzStatementCreator Creator) {
  size_t i = static_cast<size_t>(Class);
  if (i < stmtclasses_cpp::ClassCount) stmtclasses_cpp::Creators()[i] = Creator;
}

TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor) {
  size_t i = static_cast<size_t>(Class);
  if (i < stmtclasses_cpp::ClassCount && stmtclasses_cpp::Creators()[i] != nullptr)
    return stmtclasses_cpp::Creators()[i](Vendor);
  auto* statement = new TCustomSqlStatement(Vendor);
  statement->SqlStatementType = StatementClassType(Class);
  return statement;
}
