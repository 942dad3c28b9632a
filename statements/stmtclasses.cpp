#include "statements/stmtclasses.h"

#include <array>

#include "statements/common/deletestatement.h"
#include "statements/common/exprpp.h"
#include "statements/common/insertstatement.h"
#include "statements/common/mergestatement.h"
#include "statements/common/updatestatement.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

namespace stmtclasses_cpp {

struct TClassRow {
  const char16_t* Name;
  uint16_t OwnType;
};

constexpr TClassRow ClassRows[] = {
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Type) {u## #Name, Type},
#include "statements/stmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
};

constexpr size_t ClassCount = static_cast<size_t>(TLzStmtClass::Count);
static_assert(std::size(ClassRows) == ClassCount, "one row per statement class");

std::array<TLzStatementCreator, ClassCount>& Creators() {
  static std::array<TLzStatementCreator, ClassCount> creators{};
  return creators;
}

const TClassRow& Row(TLzStmtClass Class) {
  return ClassRows[static_cast<size_t>(Class) < ClassCount ? static_cast<size_t>(Class) : 0];
}

}  // namespace stmtclasses_cpp

const char16_t* StatementClassName(TLzStmtClass Class) { return stmtclasses_cpp::Row(Class).Name; }

uint16_t StatementClassType(TLzStmtClass Class) { return stmtclasses_cpp::Row(Class).OwnType; }

TLzStmtClass StatementClassOfType(uint16_t Type) {
  for (size_t i = 0; i < stmtclasses_cpp::ClassCount; ++i)
    if (stmtclasses_cpp::ClassRows[i].OwnType == Type) return static_cast<TLzStmtClass>(i);
  return TLzStmtClass::Count;
}

bool IsStatementClassRegistered(TLzStmtClass Class) {
  size_t i = static_cast<size_t>(Class);
  return i < stmtclasses_cpp::ClassCount && stmtclasses_cpp::Creators()[i] != nullptr;
}

void RegisterStatementClass(TLzStmtClass Class, TLzStatementCreator Creator) {
  size_t i = static_cast<size_t>(Class);
  if (i < stmtclasses_cpp::ClassCount) stmtclasses_cpp::Creators()[i] = Creator;
}

void RegisterBuiltInStatementClasses() {
  // Once per process: tests may put stand-ins in these places afterwards.
  static const bool registered = (RegisterSelectStatement(), RegisterClausePrinters(), RegisterInsertStatement(),
                                   RegisterUpdateStatement(), RegisterDeleteStatement(),
                                   RegisterMergeStatement(), true);
  (void)registered;
}

TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor) {
  // The classes must be in place before the first statement of a process is made,
  // or that statement would be a plain one.
  RegisterBuiltInStatementClasses();
  size_t i = static_cast<size_t>(Class);
  if (i < stmtclasses_cpp::ClassCount && stmtclasses_cpp::Creators()[i] != nullptr)
    return stmtclasses_cpp::Creators()[i](Vendor);
  auto* statement = new TCustomSqlStatement(Vendor);
  statement->SqlStatementType = StatementClassType(Class);
  return statement;
}
