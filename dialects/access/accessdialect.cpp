#include "dialects/access/accessdialect.h"

#include "core/tessaro.h"
#include "dialects/access/accesscodes.h"
#include "dialects/access/lzlexmsaccess.h"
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
