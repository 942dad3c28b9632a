// Registers the MySQL scanner with the parser factory (the dialect has no
// parser yet). The library's link options force this file into every binary
// that links it.
#include "core/parserfactory.h"
#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/lzlexmysql.h"

extern "C" void TessaroRegisterMysqlDialect() {
  TLzParserFactory::RegisterVendor(
      2, []() -> TLzCustomLexer* { return new TLzLexerMySQL(); }, nullptr);
}

namespace mysqldialect {
const bool Registered = (TessaroRegisterMysqlDialect(), true);
}  // namespace mysqldialect
