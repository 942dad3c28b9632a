// Join and join-item printers.
#include "statements/common/joinpp.h"

#include "core/texthelpers.h"
#include "statements/common/pptext.h"
#include "nodes/constraints.h"
#include "statements/lzclauses.h"
#include "statements/simplestmts.h"

namespace joinpp_cpp {
using namespace pptext;
// A null part prints as empty text, so callers can pass an absent table or join without checking
// it.
WideString JoinPartText(TLz_Node* Node) { return Node != nullptr ? Node->GetAsPrettyText() : WideString(); }
// Pretty texts of Count own tokens of Node from First on, concatenated.
WideString JoinTokensText(TLz_Node* Node, int First, int Count) {
  WideString text;
  TSourceTokenList* list = Node->GetTokenList();
  // The loop also stops at the list's end, so a Count running past it is cut short: First 2 and
  // Count 3 over four tokens read only tokens 2 and 3.
  for (int i = First; i < First + Count && i < list->GetCount(); ++i)
    text += pptext::PrettyToken(list->GetSourceTokens(i));
  return text;
}
}  // namespace joinpp_cpp

using joinpp_cpp::JoinPartText;
using joinpp_cpp::JoinTokensText;

void TlzJoinPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TLzJoin::StaticClass(), Text)) return;
  TLzNestingGuard guard;
  auto* join = static_cast<TLzJoin*>(Node());
  Text.clear();
  // A join of table type 0 or 1 with no table prints nothing at all.
  if (join->JoinTableType <= 1 && join->JoinTable == nullptr) return;
  const int nested = join->NestedLevel;
  // The join's own tokens 0 to nested-1 open the text and tokens nested to 2*nested-1 close it;
  // with nested 2, tokens 0 and 1 open and tokens 2 and 3 close.
  const WideString open = JoinTokensText(join, 0, nested);
  WideString r = join->JoinTableType <= 1 ? JoinPartText(join->JoinTable) : JoinPartText(join->JoinJoin);
  WideString items;
  GetJoinItemsText(items);
  if (!items.empty()) r = EnsureTrailingLineBreak(r) + items;
  const WideString close = JoinTokensText(join, nested, nested);
  // Lines after the first are shifted by nested columns, so the body's continuation lines sit
  // after the opening tokens.
  if (nested > 0) r = IndentSubsequentLines(r, nested);
  r = open + r + close;
  if (join->AliasClause != nullptr) r += u" " + join->AliasClause->GetAsPrettyText();
  Text = std::move(r);
}

void TlzJoinPP::GetJoinItemsText(WideString& Text) {
  Text.clear();
  // Here the node is checked by cast rather than by the owner-class check, so a node that is not a
  // join, or a join whose item list was never made, yields empty text.
  auto* join = dynamic_cast<TLzJoin*>(Node());
  TLzJoinItemList* items = join != nullptr ? join->JoinItems.IfMade() : nullptr;
  if (items == nullptr) return;
  const int n = items->Count();
  for (int i = 0; i < n; ++i) {
    Text += items->GetItems(i)->GetAsPrettyText();
    // A break is added only between items and only once some text exists, so the last item never
    // ends with a line break.
    if (i + 1 < n && !Text.empty()) EnsureTrailingLineBreakInPlace(Text);
  }
}

void TLzJoinItemPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TLzJoinItem::StaticClass(), Text)) return;
  TLzNestingGuard guard;
  auto* item = static_cast<TLzJoinItem*>(Node());
  Text.clear();
  if (item->JoinItemTableType <= 1 && item->JoinItemTable == nullptr) return;
  WideString keywords;
  TSourceTokenList* own = item->GetTokenList();
  // The item's own tokens are joined with single spaces; three tokens give "a b c".
  for (int i = 0; i < own->GetCount(); ++i) {
    if (i > 0) keywords += u' ';
    keywords += pptext::PrettyToken(own->GetSourceTokens(i));
  }
  // Type 1 prints the item's table; every other type prints its inner join.
  TLz_Node* side = item->JoinItemTableType == 1 ? static_cast<TLz_Node*>(item->JoinItemTable)
                                                : item->JoinItemJoin;
  // Continuation lines of the side start one column past the keywords' last line, under the side's
  // first character.
  WideString r = keywords + u" " + IndentSubsequentLines(JoinPartText(side), LastLineLength(keywords) + 1);
  if (item->JoinQual != nullptr) {
    // The qualification's keyword and parentheses are the grammar's qualifier tokens.
    // Without them (a condition built by hand) the item's own words stand in.
    TLz_Node* qual = item->JoinQual->GetSourceNode();
    auto word = [qual](int Index, TSourceToken* Fallback) {
      TSourceToken* t = pptext::OwnTokenAt(qual, Index);
      return pptext::PrettyToken(t != nullptr ? t : Fallback);
    };
    // Type 1 is a USING list in parentheses, indented to the column after the opening one; type 2
    // is an ON condition.
    if (item->JoinQualType == 1) {
      r = EnsureTrailingLineBreak(r) + u"  " + word(0, item->OwnUsing) + word(1, item->OwnOpenParen);
      r += IndentSubsequentLines(item->JoinQual->GetAsPrettyText(), LastLineLength(r)) +
           word(2, item->OwnCloseParen);
    } else if (item->JoinQualType == 2) {
      r = EnsureTrailingLineBreak(r) + u"  " + word(0, item->OwnOn) + u" ";
      r += IndentSubsequentLines(item->JoinQual->GetAsPrettyText(), LastLineLength(r));
    }
  }
  Text = std::move(r);
}

void TAlterSessionStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TAlterSessionStatement::StaticClass(), Text)) return;
  auto* s = static_cast<TAlterSessionStatement*>(Node());
  s->ParsedForText();
  // The statement is printed as written; its printing flag is not left set.
  s->PrettyPrinting = false;
  Text = s->GetPreparedSqlText();
}
