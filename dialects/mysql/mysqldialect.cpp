#include "dialects/mysql/mysqldialect.h"

#include "core/tessaro.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/mysqlstmttypes.h"
#include "dialects/mysql/lzlexmysql.h"
#include "statements/splitdelimited.h"

TMysqlDialect::TMysqlDialect() : TLzStatementDialect(DbVMysql) {}

const TMysqlDialect& MysqlDialect() {
  static const TMysqlDialect dialect;
  return dialect;
}

std::unique_ptr<TLzCustomLexer> TMysqlDialect::CreateLexer() const {
  return std::make_unique<TLzLexerMySQL>();
}

namespace {

// The statement types that open a routine body.
constexpr uint16_t kUnitTypes[] = {stMySqlCreateFunction, stMySqlCreateProcedure,
                                   stMySqlCreateTrigger};

}  // namespace

int32_t TMysqlDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TLzDelimitedSplitter(Model, TLzDelimitedSplitter::fvMySql, kUnitTypes).Run();
}

// The built classes of the dialect's list, else the shared ones.
TLzStatementCreator TMysqlDialect::ClassCreator(TLzStmtClass Class) const {
  static constexpr TLzStatementCreators creators = [] {
    TLzStatementCreators creators{};
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_CREATOR_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#include "dialects/mysql/mysqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_START
    return creators;
  }();
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return TLzStatementDialect::ClassCreator(Class);
}

// ---- Answers to the questions of the shared statements

TLzAlterTableForms TMysqlDialect::AlterTableForms() const {
  TLzAlterTableForms forms;
  forms.AlterColumn = TLzAlterTableForms::acSetDropDefault;
  forms.DropColumn = TLzAlterTableForms::dcOneColumn;
  forms.CommasBetweenActions = true;
  return forms;
}
