/*
 * Builds a constant table with one row per statement class from the shared and dialect row lists.
 * Each row holds the class's name, the statement type its statements carry, and whether the class
 * is built. Compile-time checks make sure the row index equals the enumerator and that each
 * class's type constant matches its listed value. The lookups read this table. NewStatementOfClass
 * picks a creator from the vendor's dialect or from the library's own table, and falls back to a
 * plain TCustomSqlStatement.
 */
#include "statements/stmtclasses.h"

#include "statements/sqlstatement.h"
#include "statements/stmtdialect.h"
#include "stmttypelists.h"

namespace stmtclasses_cpp {

struct TClassRow {
  const char16_t* Name;
  uint16_t OwnType;
  bool Built;
};

// A form row takes its base class's name through the inherited ClassName but keeps its own Type.
// START and NODE rows add no entry, so rows line up with the enumerators.
constexpr TClassRow ClassRows[] = {
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, ...) \
  {u## #Name, Type, TLzStatementRow<TLzStmtClass::Enumerator>::Built},
#define TESSARO_STATEMENT_FORM(Enumerator, ClassEnumerator, Type)               \
  {TLzStatementRow<TLzStmtClass::Enumerator>::ClassName, Type,                  \
   TLzStatementRow<TLzStmtClass::Enumerator>::Built},
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "statements/stmtclasses.inc"
#include "stmtclasslists.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
};

// A row's type name stands for its value: a dialect's types header declares
// its rows' types from them; the shared types, declared with core's, are
// checked here.
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, Value, ...) \
  static_assert(Type == Value, "the statement type " #Type " has the value its row gives");
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "statements/stmtclasses.inc"
#include "stmtclasslists.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE

constexpr size_t ClassCount = static_cast<size_t>(TLzStmtClass::Count);
// Every lookup indexes ClassRows by enumerator value, so a missing or extra row would shift all
// later classes.
static_assert(std::size(ClassRows) == ClassCount, "one row per statement class");

// The classes of the statement library itself.
#define TESSARO_CLASS_LIST "statements/stmtclasses.inc"
constexpr TLzStatementCreators OwnCreators =
#include "statements/classcreators.inc"
    ;
#undef TESSARO_CLASS_LIST

const TClassRow& Row(TLzStmtClass Class) {
  // A class at or past Count reads row 0 rather than reading past the array.
  return ClassRows[static_cast<size_t>(Class) < ClassCount ? static_cast<size_t>(Class) : 0];
}

}  // namespace stmtclasses_cpp

const char16_t* StatementClassName(TLzStmtClass Class) { return stmtclasses_cpp::Row(Class).Name; }

uint16_t StatementClassType(TLzStmtClass Class) { return stmtclasses_cpp::Row(Class).OwnType; }

TLzStmtClass StatementClassOfType(uint16_t Type) {
  // The first matching row wins; Count means that no row has the type.
  for (size_t i = 0; i < stmtclasses_cpp::ClassCount; ++i)
    if (stmtclasses_cpp::ClassRows[i].OwnType == Type) return static_cast<TLzStmtClass>(i);
  return TLzStmtClass::Count;
}

bool IsStatementClassRegistered(TLzStmtClass Class) {
  size_t i = static_cast<size_t>(Class);
  return i < stmtclasses_cpp::ClassCount && stmtclasses_cpp::ClassRows[i].Built;
}

TLzStatementCreator TLzStatementDialect::ClassCreator(TLzStmtClass Class) const {
  return StatementCreatorAt(stmtclasses_cpp::OwnCreators, Class);
}

TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor) {
  using namespace stmtclasses_cpp;
  const size_t i = static_cast<size_t>(Class);
  if (i < ClassCount) {
    const TLzStatementDialect* dialect = TLzStatementDialect::Of(Vendor);
    const TLzStatementCreator creator =
        dialect != nullptr ? dialect->ClassCreator(Class) : OwnCreators[i];
    if (creator != nullptr) {
      // A form row (ALTER TRIGGER of the trigger class) carries its own type.
      TCustomSqlStatement* statement = creator(Vendor);
      statement->SqlStatementType = ClassRows[i].OwnType;
      return statement;
    }
  }
  auto* statement = new TCustomSqlStatement(Vendor);
  statement->SqlStatementType = StatementClassType(Class);
  return statement;
}
