#include "dialects/mysql/mysqldialect.h"

#include "core/tessaro.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/lzlexmysql.h"
#include "statements/driverstmts.h"

TMysqlDialect::TMysqlDialect() : TLzStatementDialect(DbVMysql) {}

const TMysqlDialect& MysqlDialect() {
  static const TMysqlDialect dialect;
  return dialect;
}

std::unique_ptr<TLzCustomLexer> TMysqlDialect::CreateLexer() const {
  return std::make_unique<TLzLexerMySQL>();
}

int32_t TMysqlDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return Model.SplitDelimited();
}
