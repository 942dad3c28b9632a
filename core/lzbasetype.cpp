/*
 * Implements the value, name and database-object nodes. Value and object lists free entries only
 * when OwnsItems is set, and indexed reads, extracts and inserts go through CheckIndex, which
 * raises ETessaroError naming the index. A name list walks and lays out tokens it never owns. A
 * database object takes its name and dotted prefix from its token's link chain, else from stored
 * text.
 */
#include "core/lzbasetype.h"

#include <algorithm>
#include <string>

#include "core/lzfmtopt.h"
#include "platform/errors.h"

namespace lzbasetype_cpp {

// Accepts 0..Limit-1; Insert passes Count()+1 so that an index equal to the count appends. With
// three items, 3 passes there and 4 throws.
void CheckIndex(int Index, int Limit) {
  if (Index < 0 || Index >= Limit)
    throw ETessaroError(u"List index out of bounds (" + Utf8ToWide(std::to_string(Index)) + u")");
}

}  // namespace lzbasetype_cpp

// ---------------------------------------------------------------------------
// TLzValue
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE(TLzValue, ntNode)

TLzValue* CreateValueNode(TSourceToken* Token) {
  auto* value = static_cast<TLzValue*>(TLz_Node::CreateNodeOfClass(TLzValue::StaticClass()));
  value->Nodetype = TLzValue::ValueNodeTag;
  value->SourceToken = Token;
  return value;
}

// ---------------------------------------------------------------------------
// TLzValueList
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE(TLzValueList, ntNode)

TLzValueList::~TLzValueList() { Clear(); }

int TLzValueList::Add(TLzValue* Value) {
  Items.push_back(Value);
  return Count() - 1;
}

void TLzValueList::Clear() {
  // Items is emptied by the swap before any value is deleted, so the list never holds a pointer to
  // a freed value while the loop runs.
  TLzPoolVector<TLzValue*> items;
  items.swap(Items);
  if (OwnsItems)
    for (TLzValue* value : items) delete value;
}

TLzValue* TLzValueList::GetValues(int Index) const {
  lzbasetype_cpp::CheckIndex(Index, Count());
  return Items[static_cast<size_t>(Index)];
}

TLzValue* TLzValueList::Extract(int Index) {
  lzbasetype_cpp::CheckIndex(Index, Count());
  // With a value held twice, as in [a, b, a] with Index 2, the a at index 0 is erased, leaving [b,
  // a].
  TLzValue* value = Items[static_cast<size_t>(Index)];
  // The first entry that refers to the value at Index is the one removed.
  Items.erase(std::find(Items.begin(), Items.end(), value));
  return value;
}

int TLzValueList::IndexOf(const TLzValue* Value) const {
  auto it = std::find(Items.begin(), Items.end(), Value);
  // The index of the first entry holding Value, or -1 when none does.
  return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

void TLzValueList::Insert(int Index, TLzValue* Value) {
  lzbasetype_cpp::CheckIndex(Index, Count() + 1);
  Items.insert(Items.begin() + Index, Value);
}

void TLzValueList::Remove(int Index) {
  TLzValue* value = Extract(Index);
  if (OwnsItems) delete value;
}

// ---------------------------------------------------------------------------
// TLzNameList
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE(TLzNameList, ntNode)

TSourceToken* TLzNameList::GetName(int Index) const {
  lzbasetype_cpp::CheckIndex(Index, Count());
  // An item that is not a token raises instead of yielding nil.
  TSourceToken* token = AsSourceToken(Names->Items[static_cast<size_t>(Index)]);
  if (token == nullptr)
    throw ETessaroError(u"Name list item " + Utf8ToWide(std::to_string(Index)) +
                        u" is not a TSourceToken");
  return token;
}

bool TLzNameList::ForEachChild(TLzChildFn Fn) {
  if (Names == nullptr) return true;
  bool first = true;
  for (TLzVisitedAbs* item : Names->Items) {
    // Nil items are skipped, and a separator goes before every item but the first one passed: [a,
    // nil, b] yields a, then b's separator, then b.
    if (item == nullptr) continue;
    if (!first) Fn(ItemSeparator(item));
    first = false;
    Fn(item);
  }
  return true;
}

void TLzNameList::ApplyLinebreaks() {
  // The loop starts at index 1, so the first name gets no break. Each later name's separator gets
  // a comma break, in wrapped style when the list style is asWrapped.
  const bool wrapped = GlobalFmtOpt->Misc_List_Style == asWrapped;
  // A name without separator token has no comma to break at.
  for (int i = 1; i < Count(); ++i)
    if (TSourceToken* name = AsSourceToken(Names->Items[static_cast<size_t>(i)]))
      SetCommaLinebreak(name->Layout().SeparatorToken, wrapped, lfAfterComma, 0);
}

// ---------------------------------------------------------------------------
// TLzDBObject and TLzDBObjectList
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE_CLASS(TLzDBObject, ntNode)

TLzDBObject::TLzDBObject(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass),
      NameParts(std::make_unique<TLz_List>()),
      LinkedObjects(std::make_unique<TLzDBObjectList>(false)),
      Tokens(std::make_unique<TSourceTokenList>(false)) {}

TLzDBObject::~TLzDBObject() {
  // The lists hold parts, objects and tokens that belong to others.
  NameParts->Clear();
  // Both lists were built non-owning, so Clear empties them without freeing their entries.
  LinkedObjects->Clear();
  Tokens->Clear();
}

WideString TLzDBObject::GetObjectName() const {
  return ObjectToken != nullptr ? ObjectToken->SourceCode : StoredName;
}

WideString TLzDBObject::GetObjectPrefix() const {
  if (ObjectToken == nullptr) return StoredPrefix;
  // Each link further up the chain goes in front: a token linked to b, with b linked to a, gives
  // "a.b".
  WideString prefix;
  for (TSourceToken* t = ObjectToken->Links().LinkTarget; t != nullptr; t = t->Links().LinkTarget)
    prefix = prefix.empty() ? t->SourceCode : t->SourceCode + u"." + prefix;
  return prefix;
}

LZ_DEFINE_NODE(TLzDBObjectList, ntNode)

TLzDBObjectList::~TLzDBObjectList() { Clear(); }

int TLzDBObjectList::Add(TLzDBObject* Item) {
  Items.push_back(Item);
  return Count() - 1;
}

void TLzDBObjectList::Clear() {
  std::vector<TLzDBObject*> items;
  items.swap(Items);
  if (OwnsItems)
    for (TLzDBObject* item : items) delete item;
}

TLzDBObject* TLzDBObjectList::GetItems(int Index) const {
  lzbasetype_cpp::CheckIndex(Index, Count());
  return Items[static_cast<size_t>(Index)];
}
