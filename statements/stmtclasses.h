// The statement classes that the recogniser and the splitters make, in one
// table (statements/stmtclasses.inc): each class is named once, with the
// statement type its constructor writes; the enumeration, the names, the types
// and the recogniser's type-to-class step all come from those rows. A class
// lives in the library that builds it (the common statements, a dialect), which
// fills its row's creator; while a row has no creator, the table makes a
// TCustomSqlStatement carrying that class's statement type, so splitting and
// parsing work the same until the class arrives. Adding a class is its own
// files plus its row.
#pragma once

#include <cstdint>

#include "core/lzstmttypes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;

enum class TLzStmtClass : uint8_t {
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Type) Enumerator,
#include "statements/stmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
  Count
};

using TLzStatementCreator = TCustomSqlStatement* (*)(uint8_t Vendor);

// Name of the class (the form's base class for the special forms).
const char16_t* StatementClassName(TLzStmtClass Class);
// The statement type the class's constructor writes.
uint16_t StatementClassType(TLzStmtClass Class);
// The first class whose constructor writes Type; Count when none does.
TLzStmtClass StatementClassOfType(uint16_t Type);
// True once the class's library has filled its creator.
bool IsStatementClassRegistered(TLzStmtClass Class);
// Called by the library that builds a class (nil withdraws the creator).
void RegisterStatementClass(TLzStmtClass Class, TLzStatementCreator Creator);
// Registers the statement classes built into the statement library (once per process).
void RegisterBuiltInStatementClasses();
// A new statement of the class made with Vendor (see the top of this file).
TCustomSqlStatement* NewStatementOfClass(TLzStmtClass Class, uint8_t Vendor);
