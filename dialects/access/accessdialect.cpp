// Registers the MS Access scanner with the parser factory (the dialect has no
// parser yet). The library's link options force this file into every binary
// that links it.
#include "core/parserfactory.h"
#include "dialects/access/accesscodes.h"
#include "dialects/access/lzlexmsaccess.h"

extern "C" void TessaroRegisterMsaccessDialect() {
  TLzParserFactory::RegisterVendor(
      3, []() -> TLzCustomLexer* { return new TLzLexerMsaccess(); }, nullptr);
}

namespace accessdialect {
const bool Registered = (TessaroRegisterMsaccessDialect(), true);
}  // namespace accessdialect
