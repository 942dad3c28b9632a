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
  if (h->List1 != nullptr)
    for (TLzVisitedAbs* item : h->List1->Items) {
      Fn(ItemSeparator(item));
      Fn(item);
    }
  OwnTokens(h, Fn);
}

void Columns(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    auto* column = dynamic_cast<TLz_DummyNode*>(AsNode(item));
    if (column == nullptr) continue;
    Fn(column->SeparatorToken);
    Fn(column->Item1);
    Fn(column->Node1);
    Fn(column->Item2());
    Fn(column->Item3());
  }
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
