#include "dialects/mysql/mysqldialect.h"

#include "core/tessaro.h"
#include "dialects/mysql/mysqlcodes.h"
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

// The statement classes of this dialect's library: the rows naming Mysql.
TLzStatementCreator TMysqlDialect::ClassCreator(TLzStmtClass Class) const {
  static constexpr TLzStatementCreators creators = StatementCreatorsIn<TLzStmtHome::Mysql>();
  return StatementCreatorAt(creators, Class);
}

// ---- Answers to the questions of the shared statements

TLzAlterTableForms TMysqlDialect::AlterTableForms() const {
  TLzAlterTableForms forms;
  forms.AlterColumn = TLzAlterTableForms::acSetDropDefault;
  forms.DropColumn = TLzAlterTableForms::dcOneColumn;
  forms.CommasBetweenActions = true;
  return forms;
}
