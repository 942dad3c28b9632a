#include "dialects/db2/db2sqlnodes.h"

#include "core/sourcetoken.h"

LZ_DEFINE_NODE_ROWS(TESSARO_DB2_NODES)

namespace {

void OwnTokens(TLz_Node* Node, TLzChildFn Fn) {
  if (Node->TokenList == nullptr) return;
  for (TSourceToken* t : Node->TokenList->Items) Fn(t);
}

}  // namespace

bool _TDb2SetVariableStatement::ForEachChild(TLzChildFn Fn) {
  Fn(SetKeyword);
  EnumNodeList(SetList, true, Fn);
  OwnTokens(this, Fn);
  return true;
}

bool _TDb2DummyStmt::ForEachChild(TLzChildFn Fn) {
  OwnTokens(this, Fn);
  return true;
}
