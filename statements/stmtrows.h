// The choices a statement-class row (statements/stmtclasses.inc) makes by its
// Library column, for the files that expand the lists: a dialect's types
// header, the class table, the definitions of a library's classes.
#pragma once

// LZ_STATEMENT_LIBRARY_<Library>(Built, Stub): the first argument for a class
// that some library defines, the second for a stand-in.
#define LZ_STATEMENT_LIBRARY_Statements(Built, Stub) Built
#define LZ_STATEMENT_LIBRARY_Dialect(Built, Stub) Built
#define LZ_STATEMENT_LIBRARY_Stub(Built, Stub) Stub

// LZ_STATEMENT_DIALECT_TYPE_<Library>(Declaration): the declaration for a row
// whose type its list's dialect declares (a dialect's class or a stand-in),
// nothing for a class of the statement library (its type is declared with the
// shared types).
#define LZ_STATEMENT_DIALECT_TYPE_Statements(...)
#define LZ_STATEMENT_DIALECT_TYPE_Dialect(...) __VA_ARGS__
#define LZ_STATEMENT_DIALECT_TYPE_Stub(...) __VA_ARGS__

// A row that a file's expansion leaves out.
#define LZ_STATEMENT_NO_ROW(...)

// In a dialect's types header: the enumerator of a class row's type, Type =
// Value. Defined as TESSARO_STATEMENT_CLASS, with the other kinds as
// LZ_STATEMENT_NO_ROW, around the include of the dialect's list.
#define LZ_STATEMENT_TYPE_ROW(Enumerator, Name, Base, Type, Value, Tag, RootTag, Printer, Library) \
  LZ_STATEMENT_DIALECT_TYPE_##Library(Type = Value, )
