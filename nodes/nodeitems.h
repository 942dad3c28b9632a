// Small helpers the node classes share: general-node items, own tokens and
// tokens a node makes for itself.
#pragma once

#include "core/u_nodes.h"

namespace nodeitems {

inline TLz_DummyNode* AsDummy(TLzVisitedAbs* Item) { return dynamic_cast<TLz_DummyNode*>(Item); }

// The token at Index of a node's own token list; nil when there is none.
inline TSourceToken* OwnToken(TLz_Node* Node, int Index) {
  if (Node == nullptr || !Node->TokenList) return nullptr;
  if (Index < 0 || Index >= Node->TokenList->GetCount()) return nullptr;
  return Node->TokenList->GetSourceTokens(Index);
}

// A token that Owner makes for itself: fixed text, no container.
inline TSourceToken* OwnedToken(TLzComponent* Owner, const char16_t* Text, uint8_t ObjType = 0) {
  auto* token = new TSourceToken(Owner);
  token->SourceCode = Text;
  token->DBObjType = ObjType;
  return token;
}

// Item 1 .. 8 of a general node; nil for a nil node or another index.
inline TLzVisitedAbs* ItemOf(TLz_DummyNode* Node, int Index) {
  if (Node == nullptr) return nullptr;
  TLzVisitedAbs* items[] = {Node->Item1, Node->Item2, Node->Item3, Node->Item4,
                            Node->Item5, Node->Item6, Node->Item7, Node->Item8};
  return Index >= 1 && Index <= 8 ? items[Index - 1] : nullptr;
}

// Qualifier-style run of items 1 .. 6.
inline void ForItems(TLz_DummyNode* Node, int From, int To, TLzChildFn Fn) {
  for (int i = From; i <= To; ++i) Fn(ItemOf(Node, i));
}

}  // namespace nodeitems
