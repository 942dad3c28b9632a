// Registers the Oracle scanner with the parser factory (the dialect has no
// parser yet). The library's link options force this file into every binary
// that links it.
#include "core/parserfactory.h"
#include "dialects/oracle/oraclecodes.h"
#include "dialects/oracle/lzlexoracle.h"

extern "C" void TessaroRegisterOracleDialect() {
  TLzParserFactory::RegisterVendor(
      1, []() -> TLzCustomLexer* { return new TLzLexerOracle(); }, nullptr);
}

namespace oracledialect {
const bool Registered = (TessaroRegisterOracleDialect(), true);
}  // namespace oracledialect
