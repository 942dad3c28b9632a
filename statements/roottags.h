// The map from a parse node's tag to the statement class that reads it, made
// from a statement-class list (the root-tag column of its class rows and its
// node rows; statements/stmtclasses.inc describes them). Every dialect makes
// its map the same way:
//   - the dialect object answers StatementClassOfTag from its list
//     (statements/roottagmap.inc), for the statements a grammar wraps;
//   - the library that defines a list's classes gives each class's descriptor
//     its test of a root (statements/dialectstmtrows.inc), which the node
//     statement base (statements/nodestatement.h) asks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "statements/stmtclasses.h"

// A tag's class; all zero (not Present) for a tag of no class.
struct TLzClassOfTag {
  TLzStmtClass Class;
  bool Present;
};

constexpr size_t kLzRootTagLimit = 1024;
using TLzClassesByTag = std::array<TLzClassOfTag, kLzRootTagLimit>;

// Records the class of a tag; a tag outside the table or given two classes
// does not compile where the table is a constant. Tag 0 is none.
constexpr void LzPutClassOfTag(TLzClassesByTag& Classes, uint16_t Tag, TLzStmtClass Class) {
  if (Tag == 0) return;
  if (Tag >= Classes.size() || Classes[Tag].Present) throw "a node tag outside the table, or given two classes";
  Classes[Tag] = TLzClassOfTag{Class, true};
}

// The class of Tag in Classes; Count for a tag of no class. One lookup.
constexpr TLzStmtClass LzClassOfTag(const TLzClassesByTag& Classes, uint16_t Tag) {
  return Tag < Classes.size() && Classes[Tag].Present ? Classes[Tag].Class : TLzStmtClass::Count;
}

// Row macros that make a list's map: define the row macros as these around the
// list's include, inside an initialiser holding a TLzClassesByTag `classes`
// (statements/roottagmap.inc does).
#define LZ_STATEMENT_ROOT_TAG_ROW(Enumerator, Name, Base, Type, Value, Tag, RootTag, ...) \
  LzPutClassOfTag(classes, RootTag, TLzStmtClass::Enumerator);
#define LZ_STATEMENT_NODE_TAG_ROW(Tag, Enumerator) LzPutClassOfTag(classes, Tag, TLzStmtClass::Enumerator);
