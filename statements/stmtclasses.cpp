#include "statements/stmtclasses.h"

#include "statements/sqlstatement.h"
#include "statements/stmtdialect.h"

namespace stmtclasses_cpp {

struct TClassRow {
  const char16_t* Name;
  uint16_t OwnType;
  TLzStmtHome Home;
};

constexpr TClassRow ClassRows[] = {
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Type, ...) \
  {u## #Name, Type, TLzStatementRow<TLzStmtClass::Enumerator>::Home},
#include "statements/stmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
};

constexpr size_t ClassCount = static_cast<size_t>(TLzStmtClass::Count);
static_assert(std::size(ClassRows) == ClassCount, "one row per statement class");

// The classes of the statement library itself.
constexpr TLzStatementCreators OwnCreators = StatementCreatorsIn<TLzStmtHome::Statements>();

// Probes that tests put in place of a row's creator.
TLzStatementCreators& Probes() {
  static TLzStatementCreators probes{};
  return probes;
}

const TClassRow& Row(TLzStmtClass Class) {
  return ClassRows[static_cast<size_t>(Class) < ClassCount ? static_cast<size_t>(Class) : 0];
}

}  // namespace stmtclasses_cpp

const char16_t* StatementClassName(TLzStmtClass Class) { return stmtclasses_cpp::Row(Class).Name; }

uint16_t StatementClassType(TLzStmtClass Class) { return stmtclasses_cpp::Row(Class).OwnType; }

TLzStmtHome StatementClassHome(TLzStmtClass Class) {
  return static_cast<size_t>(Class) < stmtclasses_cpp::ClassCount
             ? stmtclasses_cpp::ClassRows[static_cast<size_t>(Class)].Home
             : TLzStmtHome::Standin;
}

TLzStmtClass StatementClassOfType(uint16_t Type) {
  for (size_t i = 0; i < stmtclasses_cpp::ClassCount; ++i)
    if (stmtclasses_cpp::ClassRows[i].OwnType == Type) return static_cast<TLzStmtClass>(i);
  return TLzStmtClass::Count;
}

bool IsStatementClassRegistered(TLzStmtClass Class) {
  size_t i = static_cast<size_t>(Class);
  return i < stmtclasses_cpp::ClassCount &&
         (stmtclasses_cpp::Probes()[i] != nullptr ||
          stmtclasses_cpp::ClassRows[i].Home != TLzStmtHome::Standin);
}

void RegisterStatementClass(TLzStmtClass Class, TLzStatementCreator Creator) {
  size_t i = static_cast<size_t>(Class);
  if (i < stmtclasses_cpp::ClassCount) stmtclasses_cpp::Probes()[i] = Creator;
}

TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor) {
  using namespace stmtclasses_cpp;
  const size_t i = static_cast<size_t>(Class);
  if (i < ClassCount) {
    TLzStatementCreator creator = Probes()[i];
    if (creator == nullptr) creator = OwnCreators[i];
    if (creator == nullptr && ClassRows[i].Home != TLzStmtHome::Standin)
      if (const TLzStatementDialect* dialect = TLzStatementDialect::Of(Vendor))
        creator = dialect->ClassCreator(Class);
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
