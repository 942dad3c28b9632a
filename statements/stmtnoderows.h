// The statement model's nodes, each declared once (see "Node rows" in core/u_nodes.h):
// class, base, constructor, printer, walk and tag; the TAG rows are tags whose
// classes live elsewhere or that no class carries. The tag enumerators come
// from here, the class definitions in stmtnoderows.cpp. The tag values cross
// the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_STATEMENT_NODES(NODE, TAG) \
  NODE(TLzTable,               TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzTableList,           TLz_Node,            LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntNode) \
  NODE(TLzField,               TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzFieldList,           TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzJoinItemList,        TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntJoinItemList, 410) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzJoin,                TLz_Node,            LZ_OWN_CTOR, LZ_PP(TlzJoinPP), LZ_OWN_WALK,   ntJoin, 408) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzJoinItem,            TLz_Node,            LZ_OWN_CTOR, LZ_PP(TLzJoinItemPP), LZ_OWN_WALK,   ntJoinItem, 409) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzJoinList,            TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntJoinList, 407) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzTopClause,           TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntTopClause, ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzForUpdate,           TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TCommonTableExpression, TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzCTE,                 TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntCTE, 74) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzOrderBy,             TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzOrderByList,         TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzGroupByItem,         TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntGroupByItem, 44) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzGroupBy,             TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzclauses.cpp) */ \
  NODE(TLzCustomExpression,    TLz_Node,            LZ_CTOR,     LZ_PP(TLzCustomExpressionPP), LZ_OWN_WALK,   ntCustomExpression, 56) /* its own Accept */ \
  NODE(TLzCaseExpression,      TLzCustomExpression, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntCustomExpression) /* walk written by hand (lzexpression.cpp) */ \
  NODE(TLzCaseWhen,            TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntCaseWhen, 36) /* walk written by hand (lzexpression.cpp) */ \
  NODE(TLzReturningClause,     TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntReturningClause, 286) /* walk written by hand (lzexpression.cpp) */ \
  NODE(TLzExpressionList,      TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* walk written by hand (lzexpression.cpp) */ \
  NODE(TLzObjectAccess,        TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntObjectAccess, 37) /* walk written by hand (lzexpression.cpp) */ \
  NODE(TLzArrayAccess,         TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntArrayAccess, 38) /* walk written by hand (lzexpression.cpp) */ \
  NODE(TLzStatementList,       TLz_Node,            LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntNode) \
  TAG(ntNoOperand, 70) /* an operand the node factory leaves out */ \
  TAG(ntSelectSqlStatement, 326) /* TSelectSqlStatement */
// clang-format on

LZ_NODE_TAG_ENUM(TLzStatementNodeTag, TESSARO_STATEMENT_NODES)
