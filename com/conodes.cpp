/*
 * Implements automation wrappers over parse-tree nodes, tokens, values, database objects and
 * substitution variables. Members reach their native object through the Read, Write and ReadObject
 * helpers, and take native objects from arguments through ArgumentNative or ArgumentNode with this
 * wrapper's Keeper. Lists that own their items refuse an item they would then free twice. A
 * process-wide handle table turns nodes into integer handles: ObjectIdentityValue issues them and
 * TLz_List_AO::Add resolves one back, only for the same keeper. NodeWrapperClasses pairs each
 * class name with its factory.
 */
#include "com/conodes.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "com/dispatch.h"

// ---------------------------------------------------------------- TLz_Node_AO

TLz_Node* TLz_Node_AO::NodeForArgument(TLzComponent* Target, const std::shared_ptr<void>& Keeper) {
  // A wrapper created bare gets a fresh native node owned by Target on its first use as an
  // argument; once bound, later calls skip this and go straight to the base.
  if (!Binding().Bound()) {
    // The bare node belongs to the object it is handed to and is freed with it.
    auto* bare = new TLz_Node(Target);
    // Checked after construction, so the fresh node is deleted before the throw; with no owner
    // nothing would free it.
    if (Target == nullptr) {
      delete bare;
      throw ETessaroError(u"A bare node needs an owner");
    }
    Bind(TNativeBinding(Keeper, bare));
  }
  return TWrapperCore::NodeForArgument(Target, Keeper);
}

// ---------------------------------------------------------------- tokens

HRESULT TSourceToken_AO::get_Container(ISourceTokenList** Value) {
  return ReadObject<TSourceTokenList_AO>(Value, [](TSourceToken& t) { return t.Container(); });
}

// Converts the argument; a list that owns its tokens accepts only one it already holds.
TSourceToken* TSourceTokenList_AO::Incoming(TSourceTokenList& list, ISourceToken* token) {
  TSourceToken* t = ArgumentNative<TSourceToken>(token, Keeper());
  if (list.OwnsTokens && !list.Holds(t))
    RaiseInvalidArgument(u"A token list that owns its tokens takes back only its own tokens");
  return t;
}

HRESULT TSourceTokenList_AO::Clear() {
  return Write([](TSourceTokenList& l) { l.DiscardAll(); });
}

// Appends at the current count and returns what TakeBack returns.
HRESULT TSourceTokenList_AO::Add(ISourceToken* pcToken, int32_t* Value) {
  return SafeCall([&] {
    ClearOut(Value);
    TSourceTokenList& l = Object();
    *Value = l.TakeBack(l.GetCount(), Incoming(l, pcToken));
  });
}

HRESULT TSourceTokenList_AO::Insert(int32_t piIndex, ISourceToken* pcItem) {
  return Write([&](TSourceTokenList& l) {
    TSourceToken* t = Incoming(l, pcItem);
    // The token is checked before the index; a position equal to the count appends, and one
    // outside 0..count is reported through CheckListIndex with an empty range.
    if (piIndex < 0 || piIndex > l.GetCount()) CheckListIndex(piIndex, 0);
    l.TakeBack(piIndex, t);
  });
}

HRESULT TSourceTokenList_AO::Extract(int32_t piIndex, ISourceToken** Value) {
  return ReadObject<TSourceToken_AO>(Value, [&](TSourceTokenList& l) {
    // The index is checked against the count only when the list has items.
    if (l.GetCount() > 0) CheckListIndex(piIndex, l.GetCount());
    return l.ExtractKeeping(piIndex);
  });
}

HRESULT TSourceTokenList_AO::Delete(int32_t piIndex) {
  return Write([&](TSourceTokenList& l) {
    if (l.GetCount() > 0) CheckListIndex(piIndex, l.GetCount());
    l.Discard(piIndex);
  });
}

HRESULT TSourceTokenList_AO::get_SourceTokens(int32_t piIndex, ISourceToken** Value) {
  return ReadObject<TSourceToken_AO>(Value, [&](TSourceTokenList& l) {
    if (l.GetCount() > 0) CheckListIndex(piIndex, l.GetCount());
    return l.GetSourceTokens(piIndex);
  });
}

HRESULT TSourceTokenList_AO::put_SourceTokens(int32_t piIndex, ISourceToken* Value) {
  return Write([&](TSourceTokenList& l) {
    TSourceToken* t = Incoming(l, Value);
    // On an empty list the call does nothing, though the token has already been checked.
    if (l.GetCount() == 0) return;
    CheckListIndex(piIndex, l.GetCount());
    l.Replace(piIndex, t);
  });
}

HRESULT TSourceTokenList_AO::get_Count(int32_t* Value) {
  return Read(Value, [](TSourceTokenList& l) { return l.GetCount(); });
}

// ---------------------------------------------------------------- node lists

namespace conodes_cpp {

// node is watched and reads null once the node is freed; keeper is weak, so the table keeps no
// tree alive; native is what Resolve hands back while node is live.
struct THandleEntry {
  TLzWatched<TLzComponent> node;
  std::weak_ptr<void> keeper;
  TLz_Node* native;
};

// One mutex guards both maps and next; handles start at 1, so 0 can mean no node.
struct THandleTable {
  std::mutex lock;
  uint32_t next = 1;
  std::unordered_map<uint32_t, THandleEntry> byHandle;
  std::unordered_map<const TLz_Node*, uint32_t> byNode;
};

THandleTable& Handles() {
  // Allocated once and never freed, so the table stays usable during static destruction.
  static THandleTable* table = new THandleTable;
  return *table;
}

}  // namespace conodes_cpp

using namespace conodes_cpp;

// The same live node always gets the same handle: the first node gets 1, the second 2, and asking
// again for the first gives 1 with its first keeper kept.
uint32_t TNodeHandles::Issue(TLz_Node* node, const std::shared_ptr<void>& keeper) {
  if (node == nullptr) return 0;
  THandleTable& t = Handles();
  std::lock_guard<std::mutex> guard(t.lock);
  auto found = t.byNode.find(node);
  if (found != t.byNode.end()) {
    THandleEntry& e = t.byHandle[found->second];
    // A freed node's address may be reused: its old handle then names nothing.
    if (e.node.Get() != nullptr) return found->second;
    // The stale entry is dropped before a new handle is issued, so the old handle never resolves
    // to the node now at that address.
    t.byHandle.erase(found->second);
    t.byNode.erase(found);
  }
  const uint32_t handle = t.next++;
  t.byHandle.emplace(handle, THandleEntry{Watch<TLzComponent>(node), keeper, node});
  t.byNode.emplace(node, handle);
  return handle;
}

// Gives null for an unknown handle, a freed node or a keeper other than the one stored, so a
// handle from one Tessaro object's tree resolves in no other.
TLz_Node* TNodeHandles::Resolve(uint32_t handle, const std::shared_ptr<void>& keeper) {
  THandleTable& t = Handles();
  std::lock_guard<std::mutex> guard(t.lock);
  auto found = t.byHandle.find(handle);
  if (found == t.byHandle.end() || found->second.node.Get() == nullptr) return nullptr;
  const std::shared_ptr<void> own = found->second.keeper.lock();
  if (own != keeper) return nullptr;
  return found->second.native;
}

// Gives 0 for null, for an object that is not a wrapper and for a wrapper not bound to a node.
uint32_t ObjectIdentityValue(IUnknown* object) {
  if (object == nullptr) return 0;
  ILzWrapperCore* access = nullptr;
  if (Failed(object->QueryInterface(IID_ILzWrapperCore, reinterpret_cast<void**>(&access))) || access == nullptr)
    return 0;
  TWrapperCore* core = access->WrapperCore();
  access->Release();  // the caller holds the object for the call
  TLz_Node* node = core->Binding().As<TLz_Node>();
  return node != nullptr ? TNodeHandles::Issue(node, core->Keeper()) : 0;
}

HRESULT TLz_List_AO::get_Items(int32_t piIndex, ILz_Node** Value) {
  return ReadObject<TLz_Node_AO>(Value, [&](TLz_List& l) {
    // A null item gives null; an item that is not a node raises the typecast error.
    TLzVisitedAbs* item = l.GetItems(piIndex);
    TLz_Node* node = AsNode(item);
    if (item != nullptr && node == nullptr) throw ETessaroError(u"Invalid class typecast");
    return node;
  });
}

HRESULT TLz_List_AO::Remove(int32_t piIndex, int32_t* Value) {
  return Read(Value, [&](TLz_List& l) { return l.Remove(piIndex); });
}

HRESULT TLz_List_AO::Insert(int32_t piPos, ILz_Node* pNode, int32_t* Value) {
  return Read(Value, [&](TLz_List& l) {
    // A position equal to the count appends; it is checked before the node argument is taken.
    if (piPos < 0 || piPos > l.GetCount()) CheckListIndex(piPos, 0);
    TLz_Node* node = ArgumentNode(pNode, &l, Keeper());
    int32_t result = 0;
    // The second action erases the item at piPos, undoing exactly what the first inserted.
    AttachPart(node, [&] { result = l.Insert(piPos, node); },
               [&] { l.Items.erase(l.Items.begin() + piPos); });
    return result;
  });
}

// Takes a handle from ObjectIdentityValue, not an interface; it must name a live node under this
// object's keeper.
HRESULT TLz_List_AO::Add(uint32_t pObj) {
  return Write([&](TLz_List& l) {
    TLz_Node* node = TNodeHandles::Resolve(pObj, Keeper());
    if (node == nullptr) RaiseInvalidArgument(u"The value given designates no live node of this Tessaro object");
    AttachPart(node, [&] { l.Add(node); }, [&] { l.Items.pop_back(); });
  });
}

// ---------------------------------------------------------------- values

HRESULT TLzValueList_AO::Clear() {
  return Write([](TLzValueList& l) { l.Clear(); });
}

namespace conodes_cpp {

// A list that owns its values frees each once: it takes one only once.
TLzValue* IncomingValue(TLzValueList& list, ILzValue* value, const std::shared_ptr<void>& keeper) {
  TLzValue* v = ArgumentNative<TLzValue>(value, keeper);
  if (list.OwnsItems && list.IndexOf(v) >= 0)
    RaiseInvalidArgument(u"The value is already in this list, which owns its values");
  return v;
}

}  // namespace conodes_cpp

HRESULT TLzValueList_AO::Add(ILzValue* pcValue) {
  return Write([&](TLzValueList& l) { l.Add(IncomingValue(l, pcValue, Keeper())); });
}

HRESULT TLzValueList_AO::First(ILzValue** Value) {
  return ReadObject<TLzValue_AO>(Value, [](TLzValueList& l) { return l.First(); });
}

HRESULT TLzValueList_AO::Insert(int32_t piPos, ILzValue* pcValue) {
  return Write([&](TLzValueList& l) { l.Insert(piPos, IncomingValue(l, pcValue, Keeper())); });
}

HRESULT TLzValueList_AO::Remove(int32_t piIndex) {
  return Write([&](TLzValueList& l) { l.Remove(piIndex); });
}

HRESULT TLzValueList_AO::get_Values(int32_t piIndex, ILzValue** Value) {
  return ReadObject<TLzValue_AO>(Value, [&](TLzValueList& l) { return l.GetValues(piIndex); });
}

HRESULT TLzValueList_AO::IndexOf(ILzValue* pcValue, int32_t* Value) {
  return Read(Value, [&](TLzValueList& l) { return l.IndexOf(ArgumentNative<TLzValue>(pcValue, Keeper())); });
}

HRESULT TLzValueList_AO::ExtractFirst(ILzValue** Value) {
  return ReadObject<TLzValue_AO>(Value, [](TLzValueList& l) { return l.ExtractFirst(); });
}

HRESULT TLzValueList_AO::Extract(int32_t piIndex, ILzValue** Value) {
  return ReadObject<TLzValue_AO>(Value, [&](TLzValueList& l) { return l.Extract(piIndex); });
}

// Asking for ILz_Node makes a new Lz_Node wrapper over the same binding on each call, not this
// object; a null out-pointer gives E_POINTER.
HRESULT TLzDBObject_AO::QueryInterface(const IID& Iid, void** Object) {
  if (Iid == IID_ILz_Node) {
    if (Object == nullptr) return E_POINTER;
    *Object = static_cast<ILz_Node*>((new TLz_Node_AO(Binding()))->NewReference());
    return S_OK;
  }
  return TWrapper::QueryInterface(Iid, Object);
}

HRESULT TLzDBObjectList_AO::Clear() {
  return Write([](TLzDBObjectList& l) { l.Clear(); });
}

HRESULT TLzDBObjectList_AO::Add(ILzDBObject* pcValue) {
  return Write([&](TLzDBObjectList& l) { l.Add(ArgumentNative<TLzDBObject>(pcValue, Keeper())); });
}

HRESULT TLzDBObjectList_AO::get_Items(int32_t piIndex, ILzDBObject** Value) {
  return ReadObject<TLzDBObject_AO>(Value, [&](TLzDBObjectList& l) { return l.GetItems(piIndex); });
}

// ---------------------------------------------------------------- substitution variables

HRESULT TSubstitutionVarList_AO::Add(ISubstitutionVar* pcSubstitutionVar) {
  return Write([&](TSubstitutionVarList& l) {
    TSubstitutionVar* v = ArgumentNative<TSubstitutionVar>(pcSubstitutionVar, Keeper());
    // A list that owns its variables frees each once: it takes one only once.
    if (l.OwnsItems() && l.IndexOf(v) >= 0)
      RaiseInvalidArgument(u"The variable is already in this list, which owns its variables");
    l.Add(v);
  });
}

HRESULT TSubstitutionVarList_AO::IndexOf(ISubstitutionVar* pcSubstitutionVar, int32_t* Value) {
  return Read(Value, [&](TSubstitutionVarList& l) {
    return l.IndexOf(ArgumentNative<TSubstitutionVar>(pcSubstitutionVar, Keeper()));
  });
}

HRESULT TSubStitutionVarProcess_AO::put_SubstitutionVarList(ISubstitutionVarList* Value) {
  return Write([&](TSubStitutionVarProcess& p) {
    // The process frees the list it holds: it takes copies of the variables
    // into a list of its own, and the list passed in stays with its owner.
    TSubstitutionVarList* source = ArgumentNative<TSubstitutionVarList>(Value, Keeper());
    // Each item stays in a unique_ptr until Add returns, and the copy until the process takes it,
    // so a throw partway frees what was not yet handed over.
    auto copy = std::make_unique<TSubstitutionVarList>(true);
    for (int32_t i = 0; i < source->Count(); ++i) {
      const TSubstitutionVar* v = source->SubstitutionVars(i);
      // Null entries are skipped, so the copy may hold fewer variables than the source.
      if (v == nullptr) continue;
      auto item = std::make_unique<TSubstitutionVar>(*v);
      copy->Add(item.get());
      item.release();
    }
    p.SetSubstitutionVarList(copy.release());
  });
}

// ---------------------------------------------------------------- classes

std::span<const TWrapperClass> NodeWrapperClasses() {
  // A static table, so the returned span stays valid for the life of the program.
  static const TWrapperClass classes[] = {
      {"Lz_Node", &MakeWrapperOf<TLz_Node_AO>},
      {"Lz_List", &MakeWrapperOf<TLz_List_AO>},
      {"SourceToken", &MakeWrapperOf<TSourceToken_AO>},
      {"SourceTokenList", &MakeWrapperOf<TSourceTokenList_AO>},
      {"Lz_DummyNode", &MakeWrapperOf<TLz_DummyNode_AO>},
      {"LzValue", &MakeWrapperOf<TLzValue_AO>},
      {"Lz_TypeName", &MakeWrapperOf<TLz_TypeName_AO>},
      {"Lz_ParamNo", &MakeWrapperOf<TLz_ParamNo_AO>},
      {"Lz_SelectDistinct", &MakeWrapperOf<TLz_SelectDistinct_AO>},
      {"Lz_Attr", &MakeWrapperOf<TLz_Attr_AO>},
      {"Lz_TrimList", &MakeWrapperOf<TLz_TrimList_AO>},
      {"Lz_FuncCall", &MakeWrapperOf<TLz_FuncCall_AO>},
      {"LzReturningClause", &MakeWrapperOf<TLzReturningClause_AO>},
      {"SubstitutionVar", &MakeWrapperOf<TSubstitutionVar_AO>},
      {"SubstitutionVarList", &MakeWrapperOf<TSubstitutionVarList_AO>},
      {"SubStitutionVarProcess", &MakeWrapperOf<TSubStitutionVarProcess_AO>},
      {"LzValueList", &MakeWrapperOf<TLzValueList_AO>},
      {"LzDBObject", &MakeWrapperOf<TLzDBObject_AO>},
      {"LzDbObjectList", &MakeWrapperOf<TLzDBObjectList_AO>},
  };
  return classes;
}
