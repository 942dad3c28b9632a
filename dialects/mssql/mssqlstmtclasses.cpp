// Made from the SQL Server statement-class list (mssqlstmtclasses.inc): the
// definitions of its classes, and the tag-to-class map.
#include "dialects/mssql/mssqlstmtclasses.h"

#include <array>

#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/mssqltsqlpp.h"
#include "dialects/mssql/mssqltsqlstmts.h"

// Descriptor and creator of every class the list builds.
#define LZ_STATEMENT_DEFINE_Statements(...)
#define LZ_STATEMENT_DEFINE_Dialect LZ_DEFINE_STATEMENT_ROW
#define LZ_STATEMENT_DEFINE_Stub(...)
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, Value, Tag, RootTag, Printer, Library) \
  LZ_STATEMENT_DEFINE_##Library(Name, Base, Value, Tag, Printer)
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/mssql/mssqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE

namespace mssqlstmtclasses_cpp {

constexpr size_t kTagLimit = 1024;
// A tag's class; all zero (not Present) for a tag of no class.
struct TClassOfTag {
  TLzStmtClass Class;
  bool Present;
};
using TClassesByTag = std::array<TClassOfTag, kTagLimit>;

// Records the class of a tag; a tag outside the table or given twice does not
// compile. Tag 0 is none.
constexpr void PutClassOfTag(TClassesByTag& Classes, uint16_t Tag, TLzStmtClass Class) {
  if (Tag == 0) return;
  if (Tag >= Classes.size() || Classes[Tag].Present)
    throw "a node tag outside the table, or given two classes";
  Classes[Tag] = TClassOfTag{Class, true};
}

// A class row's root tag and the node rows.
constexpr TClassesByTag ClassesByTag = [] {
  TClassesByTag classes{};
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, Value, Tag, RootTag, ...) \
  PutClassOfTag(classes, RootTag, TLzStmtClass::Enumerator);
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE(Tag, Enumerator) PutClassOfTag(classes, Tag, TLzStmtClass::Enumerator);
#include "dialects/mssql/mssqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
  return classes;
}();

// The descriptor of each class the list builds, by its enumerator.
using TDescriptorOf = const TLzNodeClass& (*)();
constexpr std::array<TDescriptorOf, static_cast<size_t>(TLzStmtClass::Count)> Descriptors = [] {
  std::array<TDescriptorOf, static_cast<size_t>(TLzStmtClass::Count)> descriptors{};
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, Value, Tag, RootTag, Printer, Library) \
  LZ_STATEMENT_DEFINE_##Library(descriptors[static_cast<size_t>(TLzStmtClass::Enumerator)] =         \
                                    &Name::StaticClass;)
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#undef LZ_STATEMENT_DEFINE_Dialect
#define LZ_STATEMENT_DEFINE_Dialect(...) __VA_ARGS__
#include "dialects/mssql/mssqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
  return descriptors;
}();

}  // namespace mssqlstmtclasses_cpp

TLzStmtClass MssqlStatementClassOfTag(uint16_t Tag) {
  using namespace mssqlstmtclasses_cpp;
  return Tag < ClassesByTag.size() && ClassesByTag[Tag].Present ? ClassesByTag[Tag].Class
                                                                 : TLzStmtClass::Count;
}

bool MssqlClassReadsTag(const TLzNodeClass& Class, uint16_t Tag) {
  using namespace mssqlstmtclasses_cpp;
  const size_t c = static_cast<size_t>(MssqlStatementClassOfTag(Tag));
  return c < Descriptors.size() && Descriptors[c] != nullptr && &Descriptors[c]() == &Class;
}
