/*
 * Defines the Access node classes from their rows and walks each node's children in source order,
 * not field order.
 */
#include "dialects/access/accessnodes.h"

LZ_DEFINE_NODE_ROWS(TESSARO_ACCESS_NODES)

bool _TAccessTransform::ForEachChild(TLzChildFn Fn) {
  Fn(TransformKeyword);
  Fn(Aggregate);
  Fn(Query);
  Fn(PivotKeyword);
  Fn(PivotExpression);
  return true;
}

bool _TAccessParameters::ForEachChild(TLzChildFn Fn) {
  Fn(ParametersKeyword);
  EnumNodeList(ParameterList, true, Fn);
  return true;
}
