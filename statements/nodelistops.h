// Text, XML and walk operations over a TLz_List of tokens or of nodes, with the
// separator that stands before each item.
#pragma once

#include "core/u_nodes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;
class TLz_Node;

// Each item; after every item but the last, the next item's separator, else the
// list's second separator when set.
void IterateListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor);
// Formatted (plain) texts of the items joined by the next item's separator
// text, or "," without one; with OwnLines each item starts a new line.
WideString ListToPrettyText(TLz_List* List, bool OwnLines);
WideString ListToText(TLz_List* List, bool OwnLines);
// The node base's list text (nodes' plain texts joined by their separators).
WideString NodeListToText(TLz_List* List);
// The XML of each item, concatenated.
WideString ListToXml(TLz_List* List);
// Appends each node item to an attribute list (any list class with Add(node)).
template <class TAttrList>
void AddListToAttrList(TLz_List* List, TAttrList* AttrList) {
  if (List == nullptr || AttrList == nullptr) return;
  for (TLzVisitedAbs* item : List->Items)
    if (TLz_Node* node = AsNode(item)) AttrList->Add(node);
}
// Formatted texts, each re-indented to the column where it starts, joined by
// the next node's separator text.
WideString ListToFormattedText(TLz_List* List);
// Each node; after every node but the last, the next node's separator token,
// else its second separator token.
void IterateNodesWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor);
// Analyses each expression item in the statement as a top-level expression.
void AnalyzeListItems(TLz_List* List, TCustomSqlStatement* Statement, int ClauseKind);
