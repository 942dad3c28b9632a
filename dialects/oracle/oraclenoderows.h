// The Oracle parse node classes, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in oraclenoderows.cpp.
// Rows without a tag value use a tag declared before. The tag values cross
// the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_ORACLE_NODES(NODE, TAG)                                                                 \
  /* The base of the Oracle clause nodes; it carries no tag of its own */                              \
  NODE(_TOracleElement,               TLz_Node,       LZ_CTOR, nullptr, LZ_BASE_WALK,  ntNode)
// clang-format on

LZ_NODE_TAG_ENUM(TLzOracleNodeTag, TESSARO_ORACLE_NODES)
