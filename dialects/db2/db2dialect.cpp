// Registers the DB2 scanner with the parser factory (the dialect has no
// parser yet). The library's link options force this file into every binary
// that links it.
#include "core/parserfactory.h"
#include "dialects/db2/db2codes.h"
#include "dialects/db2/lzlexdb2.h"

extern "C" void TessaroRegisterDb2Dialect() {
  TLzParserFactory::RegisterVendor(
      5, []() -> TLzCustomLexer* { return new TLzLexerdb2(); }, nullptr);
}

namespace db2dialect {
const bool Registered = (TessaroRegisterDb2Dialect(), true);
}  // namespace db2dialect
