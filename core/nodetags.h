// Node tags (TLz_Node::Nodetype) of the node base, each named once. Every
// library declares the tags of its own classes in its folder's node rows
// (nodes/parsenoderows.h, statements/stmtnoderows.h, dialects/<d>/<d>noderows.h);
// code that tests a node's kind by tag compares with those names, never with a
// bare number. The values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

enum TLzNodeTag : uint16_t {
  ntNode = 0,       // TLz_Node, and every class that sets no tag of its own
  ntDummyNode = 52, // TLz_DummyNode
  ntValue = 71,     // TLzValue made by CreateValueNode (the class itself sets no tag)
  ntList = 80,      // TLz_List
};

// ---- Tag enumerators from a folder's node rows ----
// A folder declares its node classes in one list of rows (see "Node rows" in
// core/u_nodes.h): NODE(Cls, Base, Ctor, Printer, Walk, Tag[, Value]) and
// TAG(Tag, Value) for a tag no class carries. A row with a value declares its
// tag; a row without one uses a tag declared before. Aliases give the value as
// the name of the tag they share.
#define LZ_NODE_ROW_TAG(Cls, Base, Ctor, Printer, Walk, Tag, ...) __VA_OPT__(Tag = __VA_ARGS__, )
#define LZ_TAG_ROW_TAG(Tag, Value) Tag = Value,
// enum Name : uint16_t { the tags of Rows }.
#define LZ_NODE_TAG_ENUM(Name, Rows) \
  enum Name : uint16_t { Rows(LZ_NODE_ROW_TAG, LZ_TAG_ROW_TAG) };
