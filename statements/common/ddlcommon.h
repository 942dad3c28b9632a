// Small helpers the definition statements (CREATE, DROP, ALTER) and their
// printers share.
#pragma once

#include <exception>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/errors.h"
#include "platform/wstr.h"

namespace ddlcommon {

// Own token Index of Node; nil outside its token list.
inline TSourceToken* OwnToken(TLz_Node* Node, int Index) {
  return Node != nullptr ? Node->TokenList.At(Index) : nullptr;
}
inline int OwnTokenCount(TLz_Node* Node) {
  return Node != nullptr ? Node->TokenList.Count() : 0;
}
// Item I (1 .. 8) of a holder; nil for another node or nil.
inline TLzVisitedAbs* Item(TLz_Node* Node, int I) {
  auto* d = dynamic_cast<TLz_DummyNode*>(Node);
  if (d == nullptr) return nullptr;
  TLzVisitedAbs* items[] = {d->Item1, d->Item2(), d->Item3(), d->Item4(), d->Item5(), d->Item6(), d->Item7(), d->Item8()};
  return I >= 1 && I <= 8 ? items[I - 1] : nullptr;
}
inline TSourceToken* ItemToken(TLz_Node* Node, int I) { return AsSourceToken(Item(Node, I)); }
inline WideString TokenText(const TSourceToken* Token) {
  return Token != nullptr ? Token->GetAsText() : WideString();
}
inline WideString PrettyText(TLzVisitedAbs* Item) { return ItemAsPrettyText(Item); }

}  // namespace ddlcommon
