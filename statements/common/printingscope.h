// The printing flag of one print: set while a printer composes a node's text.
#pragma once

#include "core/u_nodes.h"

// Sets the node's printing flag for one print and clears it on every way out,
// a fault from a child printer included.
class TPrintingScope {
 public:
  explicit TPrintingScope(TLz_Node* Node) : FNode(Node) { FNode->PrettyPrinting = true; }
  ~TPrintingScope() { FNode->PrettyPrinting = false; }
  TPrintingScope(const TPrintingScope&) = delete;
  TPrintingScope& operator=(const TPrintingScope&) = delete;

 private:
  TLz_Node* FNode;
};

// The frame of a statement printer: Text emptied, the statement parsed when
// its parse was never tried (nothing more when it is not parsed), then
// Compose's text under the nesting guard and the printing flag.
template <class TStmt, class FCompose>
void PrintParsed(TStmt* S, WideString& Text, FCompose&& Compose) {
  Text.clear();
  if (!S->ParsedForText()) return;
  TLzNestingGuard guard;
  TPrintingScope printing(S);
  Text = Compose();
}
