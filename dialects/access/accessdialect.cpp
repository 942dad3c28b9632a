#include "dialects/access/accessdialect.h"

#include "core/tessaro.h"
#include "dialects/access/accesscodes.h"
#include "dialects/access/lzlexmsaccess.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/mssqlsplitter.h"

TMsaccessDialect::TMsaccessDialect() : TLzStatementDialect(DbVAccess) {}

const TMsaccessDialect& MsaccessDialect() {
  static const TMsaccessDialect dialect;
  return dialect;
}

std::unique_ptr<TLzCustomLexer> TMsaccessDialect::CreateLexer() const {
  return std::make_unique<TLzLexerMsaccess>();
}

int32_t TMsaccessDialect::SplitStatements(TLzDriverStatementModel& Model) const {
  return TMssqlSplitter(Model).Run();
}

// The statement classes of this dialect's library: the rows naming Access.
TLzStatementCreator TMsaccessDialect::ClassCreator(TLzStmtClass Class) const {
  static constexpr TLzStatementCreators creators = StatementCreatorsIn<TLzStmtHome::Access>();
  // The SQL Server classes that the shared recogniser table makes.
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return MssqlDialect().ClassCreator(Class);
}
