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
  NODE(TLzTable,               TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntNode) /* the parts of its source table reference */ \
  NODE(TLzTableList,           TLz_Node,            LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntNode) \
  NODE(TLzField,               TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntNode) /* the parts of its kind */ \
  NODE(TLzFieldList,           TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* each later field after its separator */ \
  NODE(TLzJoinItemList,        TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntJoinItemList, 410) /* its typed list */ \
  NODE(TLzJoin,                TLz_Node,            LZ_OWN_CTOR, LZ_PP(TlzJoinPP), LZ_OWN_WALK,   ntJoin, 408) /* its nesting parentheses around its parts */ \
  NODE(TLzJoinItem,            TLz_Node,            LZ_OWN_CTOR, LZ_PP(TLzJoinItemPP), LZ_OWN_WALK,   ntJoinItem, 409) /* the condition's keywords from its source node */ \
  NODE(TLzJoinList,            TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntJoinList, 407) /* each later join after its separator */ \
  NODE(TLzTopClause,           TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntTopClause, ntNode) /* parentheses around the expression or subquery written */ \
  NODE(TLzForUpdate,           TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* the keywords of its source node */ \
  NODE(TCommonTableExpression, TLz_Node,            LZ_CTOR,     nullptr, LZ_FIELD_WALK, ntNode) \
  NODE(TLzCTE,                 TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntCTE, 74) /* each later item after its separator */ \
  NODE(TLzOrderBy,             TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* the parts of its form */ \
  NODE(TLzOrderByList,         TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* each later item after its separator */ \
  NODE(TLzGroupByItem,         TLz_Node,            LZ_CTOR,     nullptr, LZ_FIELD_WALK, ntGroupByItem, 44) \
  NODE(TLzGroupBy,             TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* each later item after its separator, WITH only when written */ \
  NODE(TLzCustomExpression,    TLz_Node,            LZ_CTOR,     LZ_PP(TLzCustomExpressionPP), LZ_OWN_WALK,   ntCustomExpression, 56) /* its own Accept */ \
  NODE(TLzCaseExpression,      TLzCustomExpression, LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntCustomExpression) /* its keywords from its source node */ \
  NODE(TLzCaseWhen,            TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntCaseWhen, 36) /* its keywords from its source node */ \
  NODE(TLzReturningClause,     TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntReturningClause, 286) /* the parts of its INTO form */ \
  NODE(TLzExpressionList,      TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntNode) /* each later item after its separator */ \
  NODE(TLzObjectAccess,        TLz_Node,            LZ_OWN_CTOR, nullptr, LZ_OWN_WALK,   ntObjectAccess, 37) /* each method after its separator */ \
  NODE(TLzArrayAccess,         TLz_Node,            LZ_CTOR,     nullptr, LZ_OWN_WALK,   ntArrayAccess, 38) /* the member only when written */ \
  NODE(TLzStatementList,       TLz_Node,            LZ_CTOR,     nullptr, LZ_BASE_WALK,  ntNode) \
  TAG(ntNoOperand, 70) /* an operand the node factory leaves out */ \
  TAG(ntSelectSqlStatement, 326) /* TSelectSqlStatement */
// clang-format on

LZ_NODE_TAG_ENUM(TLzStatementNodeTag, TESSARO_STATEMENT_NODES)
