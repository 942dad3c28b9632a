// The DB2 statement nodes the grammar builds for CALL, SET, RETURN and the
// statements it keeps as their words.
#pragma once

#include <cstdint>

#include "core/u_nodes.h"
#include "dialects/db2/db2noderows.h"

// SET: form 1 a list of assignments (expressions), form 2 raw words in the
// node's own token list (SET INTEGRITY FOR ..., SET CURRENT REFRESH).
class _TDb2SetVariableStatement : public TLz_Node {
  LZ_NODE_CLASS(_TDb2SetVariableStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2SetVariableStatement)

  bool ForEachChild(TLzChildFn Fn) override;

  uint8_t SetForm = 0;
  TSourceToken* SetKeyword = nullptr;
  TLz_List* SetList = nullptr;
};

// CALL name [ ( arguments ) ].
#define _TDb2CallStmt_FIELDS(T, N, P, V) \
  T(CallKeyword) N(ProcedureName) T(LeftParen) P(TLz_List*, Arguments, LzWalkNodes) T(RightParen)
class _TDb2CallStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CallStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CallStmt)

  LZ_NODE_FIELDS(_TDb2CallStmt)
};

// RETURN expression, or RETURN query.
#define _TDb2ReturnStmt_FIELDS(T, N, P, V) T(ReturnKeyword) N(ReturnExpr) N(ReturnQuery)
class _TDb2ReturnStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ReturnStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ReturnStmt)

  LZ_NODE_FIELDS(_TDb2ReturnStmt)
};

// REFRESH TABLE, CONNECT, TERMINATE, EXECUTE, PREPARE: the words in the
// node's own token list.
class _TDb2DummyStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2DummyStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2DummyStmt)

  bool ForEachChild(TLzChildFn Fn) override;
};
