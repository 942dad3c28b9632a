// The statement classes that the recogniser and the splitters make. Each is
// declared once, as a row in the list of its folder: the shared classes in
// statements/stmtclasses.inc (which describes the rows), each dialect's in
// dialects/<d>/<d>stmtclasses.inc (the build joins the dialects' lists,
// stmtclasslists.inc). From the rows come the enumeration, the names, the
// types (a dialect's types header declares them from its list), the creators,
// each creator's type-to-class step, the definitions of the built classes
// (LZ_DEFINE_STATEMENT_ROW, expanded by the defining library) and a dialect's
// tag-to-class map.
//
// A Stub row is a stand-in: the class is not built yet, and the table makes a
// TCustomSqlStatement carrying that class's statement type, so splitting and
// parsing work the same until the class arrives. The statement library's
// creators are one constant table; a dialect's are one constant table that its
// dialect object hands out (TLzStatementDialect::ClassCreator), made from its
// list by LZ_STATEMENT_CREATOR_ROW.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/lzstmttypes.h"
#include "statements/stmtrows.h"
#include "platform/wstr.h"

class TCustomSqlStatement;

enum class TLzStmtClass : uint8_t {
#define TESSARO_STATEMENT_CLASS(Enumerator, ...) Enumerator,
#define TESSARO_STATEMENT_FORM(Enumerator, ...) Enumerator,
#define TESSARO_STATEMENT_START(...)
#define TESSARO_STATEMENT_NODE(...)
#include "statements/stmtclasses.inc"
#include "stmtclasslists.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
  Count
};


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

// What one row says, by enumerator: whether its class is built, the class
// (TCustomSqlStatement for a stand-in) and its name.
template <TLzStmtClass C>
struct TLzStatementRow;

#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, Value, Tag, RootTag, Printer, Library) \
  LZ_STATEMENT_LIBRARY_##Library(                                                                  \
      class Name; template <> TCustomSqlStatement* LzNewStatementOf<Name>(uint8_t);, )             \
  template <>                                                                                      \
  struct TLzStatementRow<TLzStmtClass::Enumerator> {                                               \
    static constexpr bool Built = LZ_STATEMENT_LIBRARY_##Library(true, false);                     \
    using Class = LZ_STATEMENT_LIBRARY_##Library(Name, TCustomSqlStatement);                        \
    static constexpr const char16_t* ClassName = u## #Name;                                        \
  };
#define TESSARO_STATEMENT_FORM(Enumerator, ClassEnumerator, Type)            \
  template <>                                                              \
  struct TLzStatementRow<TLzStmtClass::Enumerator>                         \
      : TLzStatementRow<TLzStmtClass::ClassEnumerator> {};
#define TESSARO_STATEMENT_START(...)
#define TESSARO_STATEMENT_NODE(...)
#include "statements/stmtclasses.inc"
#include "stmtclasslists.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE

using TLzStatementCreators =
    std::array<TLzStatementCreator, static_cast<size_t>(TLzStmtClass::Count)>;

// Puts the creator of C in Creators when its row is built. Only the library
// that builds C calls it: it names the creator.
template <TLzStmtClass C>
constexpr void LzPutStatementCreator(TLzStatementCreators& Creators) {
  if constexpr (TLzStatementRow<C>::Built)
    Creators[static_cast<size_t>(C)] = &LzNewStatementOf<typename TLzStatementRow<C>::Class>;
}

// The creator of Class in a table of creators; nil outside the table.
constexpr TLzStatementCreator StatementCreatorAt(const TLzStatementCreators& Creators,
                                                 TLzStmtClass Class) {
  return static_cast<size_t>(Class) < Creators.size() ? Creators[static_cast<size_t>(Class)]
                                                      : nullptr;
}

// ---- A creator's type-to-class step

// The type a statement made by a step carries besides a named type.
namespace lzstart {
constexpr uint16_t Own = 0;           // the class's own type
constexpr uint16_t Matched = 0xFFFF;  // the type of the pattern that matched
}  // namespace lzstart

// One step: the class and the type its statement carries (lzstart::Own,
// lzstart::Matched or a statement type); Present is false where the type has
// no step. All zero is no step: the tables rely on zero-initialisation, not on
// member initialisers (one compiler fills a long constant array's tail with
// zeros regardless).
struct TLzStartStep {
  TLzStmtClass Class;
  uint16_t Type;
  bool Present;
};

// A creator's steps by pattern type: one lookup per statement start.
constexpr size_t kLzStmtTypeLimit = 1024;
using TLzStartSteps = std::array<TLzStartStep, kLzStmtTypeLimit>;

// Records one step; a type outside the table or given a step twice does not
// compile where the table is a constant.
constexpr void LzPutStartStep(TLzStartSteps& Steps, int Pattern, TLzStmtClass Class,
                              uint16_t Type) {
  if (Pattern < 0 || static_cast<size_t>(Pattern) >= Steps.size() ||
      Steps[static_cast<size_t>(Pattern)].Present)
    throw "a pattern type outside the step table, or given two steps";
  Steps[static_cast<size_t>(Pattern)] = TLzStartStep{Class, Type, true};
}

// The step of a pattern type; nil when it has none.
constexpr const TLzStartStep* StartStepOf(const TLzStartSteps& Steps, int Pattern) {
  return Pattern >= 0 && static_cast<size_t>(Pattern) < Steps.size() &&
                 Steps[static_cast<size_t>(Pattern)].Present
             ? &Steps[static_cast<size_t>(Pattern)]
             : nullptr;
}

// Row macros that make a library's tables from a list: define the row macros
// (TESSARO_STATEMENT_CLASS, _FORM, _START and _NODE) as these, include the
// list inside a constant's initialiser holding a
// TLzStatementCreators `creators` or a TLzStartSteps `steps`, and undefine
// them.
#define LZ_STATEMENT_CREATOR_ROW(Enumerator, ...) \
  LzPutStatementCreator<TLzStmtClass::Enumerator>(creators);
#define LZ_STATEMENT_START_ROW(Pattern, Enumerator, Type)            \
  {                                                                  \
    using namespace lzstart;                                         \
    LzPutStartStep(steps, Pattern, TLzStmtClass::Enumerator, Type); \
  }

// ---- The table

// Name of the class (the form's base class for the special forms).
const char16_t* StatementClassName(TLzStmtClass Class);
// The statement type the class's constructor writes.
uint16_t StatementClassType(TLzStmtClass Class);
// The first class whose constructor writes Type; Count when none does (a search:
// the creators use their steps).
TLzStmtClass StatementClassOfType(uint16_t Type);
// True when the class is built (its row says Built).
bool IsStatementClassRegistered(TLzStmtClass Class);
// A new statement of the class made with Vendor: by the statement library's
// creator or, for a dialect's class, the vendor's dialect's; else the stand-in
// (see the top of this file). The statement carries the row's type.
TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor);

