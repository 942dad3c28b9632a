// Node tags: the value each node class writes into Nodetype. Every tag is
// named here once; class definitions (LZ_DEFINE_NODE) and tests use the names.
#pragma once

#include <cstdint>

// ---- Statement model: expressions and clause objects ----
#define LZ_STATEMENT_MODEL_NODE_TAGS(X) \
  X(ntTopClause, 0)                     \
  X(ntCaseWhen, 36)                     \
  X(ntObjectAccess, 37)                 \
  X(ntArrayAccess, 38)                  \
  X(ntGroupByItem, 44)                  \
  X(ntCustomExpression, 56)             \
  X(ntCTE, 74)                          \
  X(ntReturningClause, 286)             \
  X(ntJoinList, 407)                    \
  X(ntJoin, 408)                        \
  X(ntJoinItem, 409)                    \
  X(ntJoinItemList, 410)

enum TLzStatementModelNodeTag : uint16_t {
#define LZ_NODE_TAG_ENUM(Name, Value) Name = Value,
  LZ_STATEMENT_MODEL_NODE_TAGS(LZ_NODE_TAG_ENUM)
#undef LZ_NODE_TAG_ENUM
};

// ---- Tags of parse-node classes that the statement model tests by number ----
enum TLzParseNodeTag : uint16_t {
  ntAttrNode = 2,
  ntConstNode = 32,
  ntFuncCallNode = 64,
  ntNoOperandNode = 70,
  ntListNode = 80,
  ntJoinExprNode = 76,
  ntJoinQualNode = 77,
  ntSelectNode = 300,
  ntTableRefNode = 304,
  ntSelectStatement = 326,
};
