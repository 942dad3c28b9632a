// The parse nodes of the two MS Access statements: TRANSFORM (a crosstab
// query) and PARAMETERS (typed parameters declared ahead of a query). Their
// statements (accesssqlstatement.h) read them; they have no printer.
#pragma once

#include "core/u_nodes.h"
#include "dialects/access/accessnoderows.h"

// TRANSFORM aggregate query PIVOT expression.
class _TAccessTransform : public TLz_Node {
  LZ_NODE_CLASS(_TAccessTransform, TLz_Node)
  LZ_NO_DESTRUCTOR(_TAccessTransform)

  // TRANSFORM, the aggregate, the query, PIVOT, the PIVOT expression.
  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* TransformKeyword = nullptr;
  TSourceToken* PivotKeyword = nullptr;
  TLz_Node* Aggregate = nullptr;        // the TLz_ResTarget of the aggregate item
  TLz_Node* Query = nullptr;            // the query's TLz_SelectStmt
  TLz_Node* PivotExpression = nullptr;
};

// PARAMETERS name type [, name type ...].
class _TAccessParameters : public TLz_Node {
  LZ_NODE_CLASS(_TAccessParameters, TLz_Node)
  LZ_NO_DESTRUCTOR(_TAccessParameters)

  // PARAMETERS, then the items with the ',' before each later one.
  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* ParametersKeyword = nullptr;
  // _TMssql_declare_var items in source order, each after the first with its ','.
  TLz_List* ParameterList = nullptr;
};
