// Small helpers the node classes share: general-node items, own tokens and
// tokens a node makes for itself.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/u_nodes.h"
#include "platform/errors.h"

// The two keywords of a clause or a join a node keeps without a holder (GROUP
// BY, ORDER BY, LEFT OUTER); both nil without them.
struct TLzKeywordPair {
  TSourceToken* First = nullptr;
  TSourceToken* Second = nullptr;
};

namespace nodeitems {

// The item as a general node, told by its class descriptor (asked per walked part).
inline TLz_DummyNode* AsDummy(TLzVisitedAbs* Item) {
  TLz_Node* node = AsNode(Item);
  return node != nullptr && node->NodeClass().InheritsFrom(TLz_DummyNode::StaticClass())
             ? static_cast<TLz_DummyNode*>(node)
             : nullptr;
}

// The token at Index of a node's own token list; nil when there is none.
inline TSourceToken* OwnToken(TLz_Node* Node, int Index) {
  if (Node == nullptr || !Node->TokenList) return nullptr;
  if (Index < 0 || Index >= Node->TokenList.Count()) return nullptr;
  return Node->TokenList.At(Index);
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
  TLzVisitedAbs* items[] = {Node->Item1, Node->Item2(), Node->Item3(), Node->Item4(),
                            Node->Item5(), Node->Item6(), Node->Item7(), Node->Item8()};
  return Index >= 1 && Index <= 8 ? items[Index - 1] : nullptr;
}

// Qualifier-style run of items 1 .. 6.
inline void ForItems(TLz_DummyNode* Node, int From, int To, TLzChildFn Fn) {
  for (int i = From; i <= To; ++i) Fn(ItemOf(Node, i));
}

// The flag of a list that owns its items or not, a field of the list.
struct TLzOwnsItemsField {
  bool OwnsItems = false;
};

// Items of a list node that may own them (it frees them when it does). Flag
// keeps the flag OwnsItems: a field of the list, or a member of no size that
// keeps it elsewhere in the node that holds the list.
template <class T, class Flag = TLzOwnsItemsField>
class TLzItemList : public Flag {
 public:
  explicit TLzItemList(bool AOwnsItems = false) { this->OwnsItems = AOwnsItems; }
  ~TLzItemList() { Clear(); }
  TLzItemList(const TLzItemList&) = delete;
  TLzItemList& operator=(const TLzItemList&) = delete;

  int Add(T* Item) {
    Items.push_back(Item);
    return Count() - 1;
  }
  // Empties the list, freeing the items while it owns them.
  void Clear() {
    TLzCompactVector<T*> items;
    items.swap(Items);
    if (this->OwnsItems)
      for (T* item : items) delete item;
  }
  int Count() const { return static_cast<int>(Items.size()); }
  // Raise ETessaroError for an index outside the list.
  T* GetItem(int Index) const {
    CheckIndex(Index, Count());
    return Items[static_cast<size_t>(Index)];
  }
  int IndexOf(T* Item) const {
    auto it = std::find(Items.begin(), Items.end(), Item);
    return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
  }
  void Insert(int Index, T* Item) {
    CheckIndex(Index, Count() + 1);
    Items.insert(Items.begin() + Index, Item);
  }
  // Takes the item at Index out without freeing it: the first entry that
  // refers to that item is the one removed.
  T* Extract(int Index) {
    T* item = GetItem(Index);
    Items.erase(std::find(Items.begin(), Items.end(), item));
    return item;
  }
  // Empties the list and frees, each once, the items that belong to no
  // component and that no statement keeps. An item that its statement owns
  // or keeps stays with it and is freed with it, since the statement's other
  // clauses may still refer to it.
  void ClearAndFree() {
    TLzCompactVector<T*> items;
    items.swap(Items);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    for (T* item : items)
      if (item != nullptr && item->Owner() == nullptr && (item->ComponentState & TLzComponent::AnalysisPart) == 0)
        delete item;
  }
  // Holds nothing a destructor must free: no items of its own, and a buffer
  // that goes with its arena.
  bool NeedsNoDestructor() const { return (!this->OwnsItems || Items.empty()) && LzBufferInArena(Items); }
  // Empties the list as Clear does, each owned item abandoned into Batch or
  // freed, and frees the buffer.
  void ReleaseInto(TLzAbandonBatch& Batch) {
    TLzCompactVector<T*> items;
    items.swap(Items);
    if (this->OwnsItems)
      for (T* item : items) TLz_Node::Discard(item, Batch);
  }
  // Takes the item out, freeing it while the list owns its items.
  void Remove(int Index) {
    T* item = Extract(Index);
    if (this->OwnsItems) delete item;
  }

  TLzCompactVector<T*> Items;  // the buffer lies next to the list

 private:
  static void CheckIndex(int Index, int Limit) {
    if (Index < 0 || Index >= Limit)
      throw ETessaroError(u"List index out of bounds (" + Utf8ToWide(std::to_string(Index)) +
                          u")");
  }
};

}  // namespace nodeitems
