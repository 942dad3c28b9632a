// Node tags (TLz_Node::Nodetype) of the node base, each named once. Every
// library names the tags of its own classes in its folder (nodes/parsenodetags.h,
// statements/stmtnodetags.h, dialects/<d>/<d>nodetags.h); class definitions take
// their tag from there, and code that tests a node's kind by tag compares with
// those names, never with a bare number. The values cross the automation
// boundary: they never change.
#pragma once

#include <cstdint>

enum TLzNodeTag : uint16_t {
  ntNode = 0,       // TLz_Node, and every class that sets no tag of its own
  ntDummyNode = 52, // TLz_DummyNode
  ntValue = 71,     // TLzValue made by CreateValueNode (the class itself sets no tag)
  ntList = 80,      // TLz_List
};
