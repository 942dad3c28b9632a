#include "dialects/mssql/mssqlstmtclasses.h"

#include <array>

namespace mssqlstmtclasses_cpp {

constexpr size_t kTagLimit = 1024;
// A tag's class; all zero (not Present) for a tag of no class.
struct TClassOfTag {
  TLzStmtClass Class;
  bool Present;
};
using TClassesByTag = std::array<TClassOfTag, kTagLimit>;

// Records the class of a tag; a tag outside the table or given twice does not
// compile.
constexpr void PutClassOfTag(TClassesByTag& Classes, uint16_t Tag, TLzStmtClass Class) {
  if (Tag >= Classes.size() || Classes[Tag].Present)
    throw "a node tag outside the table, or given two classes";
  Classes[Tag] = TClassOfTag{Class, true};
}

constexpr TClassesByTag ClassesByTag = [] {
  TClassesByTag classes{};
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE(Tag, Enumerator) PutClassOfTag(classes, Tag, TLzStmtClass::Enumerator);
#include "dialects/mssql/mssqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
  return classes;
}();

}  // namespace mssqlstmtclasses_cpp

TLzStmtClass MssqlStatementClassOfTag(uint16_t Tag) {
  using namespace mssqlstmtclasses_cpp;
  return Tag < ClassesByTag.size() && ClassesByTag[Tag].Present ? ClassesByTag[Tag].Class
                                                                 : TLzStmtClass::Count;
}
