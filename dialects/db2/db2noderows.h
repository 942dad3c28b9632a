// The DB2 parse node classes, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in db2sqlnodes.cpp. The
// tag values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_DB2_NODES(NODE, TAG)                                                                    \
  /* SET, CALL and RETURN statements, walked by their fields */                                        \
  NODE(_TDb2SetVariableStatement, TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntDb2SetVariableStatement, 367) \
  NODE(_TDb2CallStmt,             TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CallStmt, 368)            \
  NODE(_TDb2ReturnStmt,           TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ReturnStmt, 377)          \
  /* A statement kept as its words: the own token list */                                                \
  NODE(_TDb2DummyStmt,            TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntDb2DummyStmt, 405)
// clang-format on

LZ_NODE_TAG_ENUM(TLzDb2NodeTag, TESSARO_DB2_NODES)
