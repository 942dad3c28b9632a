// A folder's node rows as a table, and the checks every row must pass: the
// descriptor made from the row names the class, its tag, its base and its
// printer; a node made from it reports them; a field-walked node walks; a
// class that needs no destructor goes with its run's arena.
// Usage: noderows::CheckRows(NODEROWS_TABLE(TESSARO_FOO_NODES)).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runarena.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

namespace noderows {

struct TRow {
  const char* Name;
  const TLzNodeClass* Class;
  const TLzNodeClass* Base;
  uint16_t Tag;
  const char* Printer;  // the printer as the row names it
  bool FieldWalk;       // ForEachChild made from the fields
  const char* Value;    // the tag value as typed in the row; empty when it uses one
};

// A tag declared by a row (NODE with a value, or TAG).
struct TTagRow {
  const char* Name;
  uint16_t Tag;
  const char* Value;
};

inline bool StartsWith(const char* Text, std::string_view Prefix) {
  return std::string_view(Text).substr(0, Prefix.size()) == Prefix;
}

inline WideString Widened(const char* Ascii) {
  WideString w;
  for (const char* c = Ascii; *c != 0; ++c) w += static_cast<char16_t>(*c);
  return w;
}

#define NODEROWS_ROW(Cls, Base, Ctor, Printer, Walk, Tag, ...)                                \
  noderows::TRow{#Cls, &Cls::StaticClass(), &Base::StaticClass(), static_cast<uint16_t>(Tag), \
                 #Printer, noderows::StartsWith(#Walk, "LZ_FIELD_WALK"), #__VA_ARGS__},
#define NODEROWS_NO_TAG(Tag, Value)
#define NODEROWS_TABLE(Rows) std::vector<noderows::TRow>{Rows(NODEROWS_ROW, NODEROWS_NO_TAG)}

#define NODEROWS_NODE_TAG(Cls, Base, Ctor, Printer, Walk, Tag, ...) \
  __VA_OPT__(noderows::TTagRow{#Tag, static_cast<uint16_t>(Tag), #__VA_ARGS__},)
#define NODEROWS_TAG_ROW(Tag, Value) noderows::TTagRow{#Tag, static_cast<uint16_t>(Tag), #Value},
#define NODEROWS_TAGS(Rows) std::vector<noderows::TTagRow>{Rows(NODEROWS_NODE_TAG, NODEROWS_TAG_ROW)}

inline std::string Narrowed(const char16_t* Text) {
  std::string s;
  for (const char16_t* c = Text; *c != 0; ++c) s += static_cast<char>(*c);
  return s;
}

// A class that states it needs no destructor (LZ_NO_DESTRUCTOR): so does each
// of its bases below the node base (their fields are the class's too), and a
// new node of it, made in a run's arena as a parse makes it, goes with the
// arena unfreed (with the children its constructor made) and leaves no object
// of the arena behind (as one would that its constructor made for its
// destructor to free).
inline void CheckNoDestructor(const TLzNodeClass& Class) {
  for (const TLzNodeClass* base = Class.Parent; base != &TLz_Node::StaticClass(); base = base->Parent) {
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->NoDestructor) << "base " << Narrowed(base->ClassName);
  }
  TLzRunArena* arena = TLzRunArena::Open();
  TLz_Node* node;
  {
    TLzArenaScope scope(arena);
    TLzPrinterDeferral deferral;  // as under the parser's node factory
    node = Class.NewNode(nullptr);
  }
  if (TLzRunArena::OpenArenaOf(node) == arena) {
    TLzAbandonBatch batch;
    const bool abandoned = node->Abandon(batch);
    EXPECT_TRUE(abandoned);
    if (!abandoned) delete node;
  } else {
    delete node;  // a build without run arenas
  }
  EXPECT_EQ(arena->LiveObjects(), 0);
  arena->Close();
}

inline void CheckRows(const std::vector<TRow>& Rows) {
  ASSERT_FALSE(Rows.empty());
  for (const TRow& row : Rows) {
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(WideString(row.Class->ClassName), Widened(row.Name));
    EXPECT_EQ(row.Class->Nodetype, row.Tag);
    EXPECT_EQ(row.Class->Parent, row.Base);
    // nullptr: the ancestor's printer; LZ_NO_PP: none; LZ_PP(P): its own.
    const std::string_view printer = row.Printer;
    if (printer == "nullptr") EXPECT_EQ(row.Class->NewPrinter, nullptr);
    else if (printer == "LZ_NO_PP") EXPECT_EQ(row.Class->NewPrinter, &LzNoPrinter);
    else {
      EXPECT_TRUE(StartsWith(row.Printer, "LZ_PP(")) << row.Printer;
      EXPECT_NE(row.Class->NewPrinter, nullptr);
      EXPECT_NE(row.Class->NewPrinter, &LzNoPrinter);
    }
    ASSERT_NE(row.Class->NewNode, nullptr);
    std::unique_ptr<TLz_Node> node(row.Class->NewNode(nullptr));
    EXPECT_EQ(node->ClassName(), Widened(row.Name));
    EXPECT_EQ(node->Nodetype, row.Tag);
    EXPECT_TRUE(node->InheritsFrom(*row.Base));
    if (row.Class->NoDestructor) CheckNoDestructor(*row.Class);
    if (row.FieldWalk) {
      // Made from its fields: a walk, and nothing to walk in a new node.
      int visited = 0;
      EXPECT_TRUE(node->ForEachChild([&visited](TLzVisitedAbs*) { ++visited; }));
      EXPECT_EQ(visited, 0);
    }
  }
}

// Every tag number is typed once: no two tags typed as numbers share one
// (an alias names the tag it shares), and the enumerators have the typed values.
inline void CheckTagNumbers(const std::vector<TTagRow>& Tags) {
  std::map<uint16_t, std::string> typed;
  for (const TTagRow& tag : Tags) {
    SCOPED_TRACE(tag.Name);
    const std::string value = tag.Value;
    ASSERT_FALSE(value.empty());
    if (value[0] < '0' || value[0] > '9') continue;  // an alias
    EXPECT_EQ(std::to_string(tag.Tag), value);
    auto [it, added] = typed.emplace(tag.Tag, tag.Name);
    EXPECT_TRUE(added) << "tag " << value << " typed for " << it->second << " and " << tag.Name;
  }
}

}  // namespace noderows
