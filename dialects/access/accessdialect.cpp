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

// The built classes of the Access list, else those of SQL Server.
TLzStatementCreator TMsaccessDialect::ClassCreator(TLzStmtClass Class) const {
  static constexpr TLzStatementCreators creators = [] {
    TLzStatementCreators creators{};
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_CREATOR_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#include "dialects/access/accessstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_START
    return creators;
  }();
  if (TLzStatementCreator own = StatementCreatorAt(creators, Class)) return own;
  return MssqlDialect().ClassCreator(Class);
}
