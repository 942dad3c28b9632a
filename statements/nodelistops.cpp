/*
 * Turns a TLz_List into text or a visitor walk, putting the separator that belongs to the
 * following item between items. The functions for lists of tokens or nodes go through
 * SeparatorBefore, which falls back to the list's second separator token. The node-only functions
 * read the next node's SeparatorToken directly and skip items that are not nodes. ItemsText does
 * the joining shared by the plain and pretty forms.
 */
#include "statements/nodelistops.h"

#include "core/texthelpers.h"
#include "statements/lzexpression.h"

namespace nodelistops_cpp {

// The separator before item Index (a token's link or a node's token); the
// list's second separator when it has none.
TSourceToken* SeparatorBefore(TLz_List* List, size_t Index) {
  // Callers pass only indexes 1 to size-1, because a separator always stands before some item.
  TSourceToken* sep = ItemSeparator(List->Items[Index]);
  return sep != nullptr ? sep : List->GetSeparatorToken2();
}

WideString ItemsText(TLz_List* List, bool OwnLines, bool Pretty) {
  WideString text;
  if (List == nullptr) return text;
  const size_t n = List->Items.size();
  for (size_t i = 0; i < n; ++i) {
    if (OwnLines) EnsureTrailingLineBreakInPlace(text);
    text += Pretty ? ItemAsPrettyText(List->Items[i]) : ItemAsText(List->Items[i]);
    if (i + 1 < n) {
      TSourceToken* sep = SeparatorBefore(List, i + 1);
      // When neither the item nor the list has a separator, a comma is used, so items never run
      // together; items a, b, c with no separators give "a,b,c".
      if (sep == nullptr) text += u",";
      else text += Pretty ? sep->GetAsPrettyText() : sep->SourceCode;
    }
  }
  return text;
}

}  // namespace nodelistops_cpp

void IterateListWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor) {
  if (List == nullptr) return;
  const size_t n = List->Items.size();
  for (size_t i = 0; i < n; ++i) {
    if (List->Items[i] != nullptr) List->Items[i]->Accept(Visitor);
    if (i + 1 < n)
      if (TSourceToken* sep = nodelistops_cpp::SeparatorBefore(List, i + 1)) sep->Accept(Visitor);
  }
}

WideString ListToPrettyText(TLz_List* List, bool OwnLines) {
  return nodelistops_cpp::ItemsText(List, OwnLines, true);
}

WideString ListToText(TLz_List* List, bool OwnLines) {
  return nodelistops_cpp::ItemsText(List, OwnLines, false);
}

WideString NodeListToText(TLz_List* List) {
  WideString text;
  if (List == nullptr) return text;
  const size_t n = List->Items.size();
  for (size_t i = 0; i < n; ++i) {
    if (TLz_Node* node = AsNode(List->Items[i])) text += node->GetAsText();
    if (i + 1 < n) {
      TLz_Node* next = AsNode(List->Items[i + 1]);
      TSourceToken* sep = next != nullptr ? next->SeparatorToken : nullptr;
      // A next item that is not a node, or a node without a separator, also gets a comma.
      text += sep != nullptr ? sep->SourceCode : WideString(u",");
    }
  }
  return text;
}

WideString ListToXml(TLz_List* List) {
  WideString xml;
  WriteListXml(List, xml);
  return xml;
}

WideString ListToFormattedText(TLz_List* List) {
  WideString text;
  if (List == nullptr) return text;
  const size_t n = List->Items.size();
  for (size_t i = 0; i < n; ++i) {
    if (TLz_Node* node = AsNode(List->Items[i]))
      text += IndentSubsequentLines(node->GetAsPrettyText(), LastLineLength(text));
    if (i + 1 < n) {
      TLz_Node* next = AsNode(List->Items[i + 1]);
      // Unlike NodeListToText, no comma is added when the next node lacks a separator, and a
      // non-node item adds nothing.
      if (next != nullptr && next->SeparatorToken != nullptr)
        text += next->SeparatorToken->GetAsPrettyText();
    }
  }
  return text;
}

void IterateNodesWithSeparators(TLz_List* List, TLzVisitorAbs* Visitor) {
  AcceptNodeListWithSeparators(List, Visitor);
}

void AnalyzeListItems(TLz_List* List, TCustomSqlStatement* Statement, int ClauseKind) {
  if (List == nullptr) return;
  // Items that are not expressions are skipped; true asks for each expression to be analysed as a
  // top-level one.
  for (TLzVisitedAbs* item : List->Items)
    if (auto* e = dynamic_cast<TLzCustomExpression*>(item))
      e->AnalyzeInStatement(Statement, ClauseKind, true, nullptr);
}
