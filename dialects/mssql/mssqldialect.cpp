// Registers the SQL Server scanner and parser with the parser factory. The
// library's link options force this file into every binary that links it.
#include "core/parserfactory.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/lzyaccmssqlsql.h"

extern "C" void TessaroRegisterMssqlDialect() {
  TLzParserFactory::RegisterVendor(
      0, []() -> TLzCustomLexer* { return new TLzLexerMssql(); },
      []() -> TLzCustomParser* { return new TLzParserMssqlSql(); });
}

namespace mssqldialect {
const bool Registered = (TessaroRegisterMssqlDialect(), true);
}  // namespace mssqldialect
