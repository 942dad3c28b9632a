// Small text pieces the printers of this folder share.
#pragma once

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

namespace pptext {

inline WideString Chars(WideChar C, int N) {
  return N > 0 ? WideString(static_cast<size_t>(N), C) : WideString();
}
inline WideString Spaces(int N) { return Chars(u' ', N); }
// A token's formatted text; empty for nil.
inline WideString PrettyToken(TSourceToken* Token) {
  return Token != nullptr ? Token->GetAsPrettyText() : WideString();
}
// Own token Index of Node; nil outside its token list.
inline TSourceToken* OwnTokenAt(TLz_Node* Node, int Index) {
  return Node != nullptr ? Node->TokenList.At(Index) : nullptr;
}

}  // namespace pptext
