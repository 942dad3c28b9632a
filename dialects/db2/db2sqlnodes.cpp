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

namespace db2walks {

void Holder(TLz_Node* Node, TLzChildFn Fn) {
  auto* h = dynamic_cast<TLz_DummyNode*>(Node);
  if (h == nullptr) {
    Fn(Node);
    return;
  }
  for (int n = 1; n <= 8; ++n) Fn(h->Item(n));
  Fn(h->Node1);
  Fn(h->Attr);
  EnumNodeList(h->List1, true, Fn);
  OwnTokens(h, Fn);
}

void Holders(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TLz_Node* node = AsNode(item);
    if (node == nullptr) continue;
    Fn(node->SeparatorToken);
    Holder(node, Fn);
  }
}

void Statements(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TLz_Node* node = AsNode(item);
    if (node == nullptr) continue;
    Fn(node);
    Fn(node->GetTerminatorToken());
  }
}

}  // namespace db2walks

bool _TDb2SqlProcedureStatement::ForEachChild(TLzChildFn Fn) {
  Fn(BeginLabel);
  Fn(StatementNode);
  return true;
}

bool _TDb2DummyStmt::ForEachChild(TLzChildFn Fn) {
  OwnTokens(this, Fn);
  return true;
}
