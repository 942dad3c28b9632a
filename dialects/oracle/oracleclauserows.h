// The Oracle query clause nodes of a FROM item, each declared once (see "Node
// rows" in core/u_nodes.h): class, base, constructor, printer, walk and tag.
// The tag enumerators come from here, the class definitions in
// oracleclausenodes.cpp. The tag values cross the automation boundary: they
// never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_ORACLE_CLAUSE_NODES(NODE, TAG) \
  /* Their text forms: the parts in source order */ \
  NODE(TLz_FlashbackClause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntFlashbackClause, 360) \
  NODE(TLz_PxGranuleClause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntPxGranuleClause, 362)
// clang-format on

LZ_NODE_TAG_ENUM(TLzOracleClauseNodeTag, TESSARO_ORACLE_CLAUSE_NODES)
