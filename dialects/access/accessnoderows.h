// The MS Access parse node classes, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in accessnodes.cpp. The
// tag values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_ACCESS_NODES(NODE, TAG) \
  /* Walked in source order, which is not the order of their fields */ \
  NODE(_TAccessTransform,  TLz_Node, LZ_CTOR, LZ_NO_PP, LZ_OWN_WALK, ntAccessTransform, 411) \
  NODE(_TAccessParameters, TLz_Node, LZ_CTOR, LZ_NO_PP, LZ_OWN_WALK, ntAccessParameters, 412)
// clang-format on

LZ_NODE_TAG_ENUM(TLzAccessNodeTag, TESSARO_ACCESS_NODES)
