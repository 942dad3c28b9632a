// The statement classes that the recogniser and the splitters make, in one
// table (statements/stmtclasses.inc): each class is named once, with the
// statement type its constructor writes and the library that builds it; the
// enumeration, the names, the types, the creators and the recogniser's
// type-to-class step all come from those rows.
//
// A row without a library is a stand-in: the class is not built yet, and the
// table makes a TCustomSqlStatement carrying that class's statement type, so
// splitting and parsing work the same until the class arrives. A row whose
// class is built names its library (Statements: the statement library with its
// common statements; Mssql, Oracle, ...: that dialect's library), and the
// class's .cpp file defines its creator with LZ_DEFINE_STATEMENT_CREATOR(Cls).
// The statement library's creators are one constant table; a dialect's are
// one constant table that its dialect object hands out. Adding a class is its
// own files plus its row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/lzstmttypes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;

enum class TLzStmtClass : uint8_t {
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Type, ...) Enumerator,
#include "statements/stmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
  Count
};

// The library that builds a class (the optional fourth column of a row).
enum class TLzStmtHome : uint8_t { Standin, Statements, Mssql, Oracle, Mysql, Db2, Access };

using TLzStatementCreator = TCustomSqlStatement* (*)(uint8_t Vendor);

// The creator of a built class, defined next to the class by
// LZ_DEFINE_STATEMENT_CREATOR.
template <class Cls>
TCustomSqlStatement* LzNewStatementOf(uint8_t Vendor);

#define LZ_DEFINE_STATEMENT_CREATOR(Cls)                   \
  template <>                                              \
  TCustomSqlStatement* LzNewStatementOf<Cls>(uint8_t Vendor) { \
    return new Cls(Vendor);                                \
  }

namespace stmtclasses_h {

constexpr TLzStmtHome RowHome() { return TLzStmtHome::Standin; }
constexpr TLzStmtHome RowHome(TLzStmtHome Home) { return Home; }

template <class... T>
struct TFirstOf;
template <class First, class... Rest>
struct TFirstOf<First, Rest...> {
  using Result = First;
};

}  // namespace stmtclasses_h

// What one row says, by enumerator: its library and (for a built class) the class.
template <TLzStmtClass C>
struct TLzStatementRow;

#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Type, ...)                                \
  __VA_OPT__(class Name; template <> TCustomSqlStatement* LzNewStatementOf<Name>(uint8_t);) \
  template <>                                                                              \
  struct TLzStatementRow<TLzStmtClass::Enumerator> {                                       \
    static constexpr TLzStmtHome Home =                                                    \
        stmtclasses_h::RowHome(__VA_OPT__(TLzStmtHome::__VA_ARGS__));                      \
    using Class = stmtclasses_h::TFirstOf<__VA_OPT__(Name, ) TCustomSqlStatement>::Result;    \
  };
#include "statements/stmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS

using TLzStatementCreators =
    std::array<TLzStatementCreator, static_cast<size_t>(TLzStmtClass::Count)>;

namespace stmtclasses_h {

template <TLzStmtHome Home, TLzStmtClass C>
constexpr TLzStatementCreator CreatorIn() {
  if constexpr (TLzStatementRow<C>::Home == Home && Home != TLzStmtHome::Standin)
    return &LzNewStatementOf<typename TLzStatementRow<C>::Class>;
  else
    return nullptr;
}

template <TLzStmtHome Home, size_t... I>
constexpr TLzStatementCreators CreatorsIn(std::index_sequence<I...>) {
  return {CreatorIn<Home, static_cast<TLzStmtClass>(I)>()...};
}

}  // namespace stmtclasses_h

// The creators of the classes that Home builds, by class (nil for the others).
// Only Home's own library instantiates this: it names their creators.
template <TLzStmtHome Home>
constexpr TLzStatementCreators StatementCreatorsIn() {
  return stmtclasses_h::CreatorsIn<Home>(
      std::make_index_sequence<static_cast<size_t>(TLzStmtClass::Count)>());
}

// The creator of Class in a table of creators; nil outside the table.
constexpr TLzStatementCreator StatementCreatorAt(const TLzStatementCreators& Creators,
                                                 TLzStmtClass Class) {
  return static_cast<size_t>(Class) < Creators.size() ? Creators[static_cast<size_t>(Class)]
                                                      : nullptr;
}

// Name of the class (the form's base class for the special forms).
const char16_t* StatementClassName(TLzStmtClass Class);
// The statement type the class's constructor writes.
uint16_t StatementClassType(TLzStmtClass Class);
// The library that builds the class (Standin while none does).
TLzStmtHome StatementClassHome(TLzStmtClass Class);
// The first class whose constructor writes Type; Count when none does.
TLzStmtClass StatementClassOfType(uint16_t Type);
// True when the class is built (its row names a library) or a probe stands in
// for it.
bool IsStatementClassRegistered(TLzStmtClass Class);
// Puts a creator in place of the row's, for tests that probe which class the
// recogniser asks for; nil gives the row's creator back.
void RegisterStatementClass(TLzStmtClass Class, TLzStatementCreator Creator);
// A new statement of the class made with Vendor: by its library's creator (a
// dialect class through the vendor's dialect), else the stand-in (see the top
// of this file).
TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor);
