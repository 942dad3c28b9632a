// The dialect list: every dialect of the library, registered with the parser
// factory when a binary that links this list starts. Adding a dialect is its
// folder plus its entry in TESSARO_DIALECTS (cmake/Tessaro.cmake), from which
// the build writes dialectlist.inc.
#include "dialects/dialectlist.h"

#include "core/parserfactory.h"
#include "dialectlist.inc"

namespace dialectlist {

#define TESSARO_DIALECT_ENTRY(folder, Name) {#folder, &Name##Dialect()},
const TLzDialectEntry kDialects[] = {TESSARO_DIALECT_LIST(TESSARO_DIALECT_ENTRY)};
#undef TESSARO_DIALECT_ENTRY

struct TRegistration {
  TRegistration() {
    for (const TLzDialectEntry& entry : kDialects)
      TLzParserFactory::RegisterDialect(*entry.Dialect);
  }
};
const TRegistration Registration;

}  // namespace dialectlist

std::span<const TLzDialectEntry> DialectList() { return dialectlist::kDialects; }
