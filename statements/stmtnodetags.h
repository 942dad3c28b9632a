// Node tags of the statement model's nodes (TLz_Node::Nodetype), each named once.
// The values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

enum TLzStatementNodeTag : uint16_t {
  ntTopClause = ntNode,                // TLzTopClause (sets no tag)
  ntCaseWhen = 36,                     // TLzCaseWhen
  ntObjectAccess = 37,                 // TLzObjectAccess
  ntArrayAccess = 38,                  // TLzArrayAccess
  ntGroupByItem = 44,                  // TLzGroupByItem
  ntCustomExpression = 56,             // TLzCustomExpression
  ntNoOperand = 70,                    // an operand the node factory leaves out
  ntCTE = 74,                          // TLzCTE
  ntReturningClause = 286,             // TLzReturningClause
  ntSelectSqlStatement = 326,          // TSelectSqlStatement
  ntJoinList = 407,                    // TLzJoinList
  ntJoin = 408,                        // TLzJoin
  ntJoinItem = 409,                    // TLzJoinItem
  ntJoinItemList = 410,                // TLzJoinItemList
};
