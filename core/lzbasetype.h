// Small node classes that carry data between the parser, the statements and the
// automation interface: values (bind and substitution variables), value lists,
// name lists, database objects and the records of the database-object visitor.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

// A bind or substitution variable or another single value, with its token.
class TLzValue : public TLz_Node {
  LZ_NODE_CLASS(TLzValue, TLz_Node)
  // The name lies next to the value; a text of its own is on the heap.
  LZ_NO_DESTRUCTOR(TLzValue)
  bool NeedsNoDestructor() const override {
    return inherited::NeedsNoDestructor() && ValueName.NeedsNoDestructor() && ValueStr.NeedsNoDestructor();
  }

  // Leaving its owner as it goes is no gain to report.
  ~TLzValue() override { ComponentState &= static_cast<uint8_t>(~Held); }

  static constexpr uint16_t ValueNodeTag = ntValue;

  WideString GetAsText() override { return ValueStr; }
  void SetValueName(const WideString& Text) { ValueName = Text; }
  void SetValueStr(const WideString& Text) {
    if (!Text.empty()) ReportGain();
    ValueStr = Text;
  }
  void SetSourceToken(TSourceToken* Token) { SourceToken = Token; }

  TLzNearText ValueName;
  TLzTextOnUse ValueStr;
  TSourceToken* SourceToken = nullptr;

 protected:
  // A value counted with the statement that owns it (Held) reports a gain to it.
  void GainedSomething() override {
    ComponentState &= static_cast<uint8_t>(~Held);
    if (TLzComponent* owner = Owner()) owner->ReportGain();
    else TLzComponent::GainedSomething();
  }
};

// A new value node (tag 71) for a token; grammar actions call it.
TLzValue* CreateValueNode(TSourceToken* Token);

// A list of values that owns them when made so. Index faults raise ETessaroError.
class TLzValueList : public TLz_Node {
  LZ_NODE_CLASS(TLzValueList, TLz_Node)
  // Its buffer lies next to it; values it owns are freed by it.
  LZ_NO_DESTRUCTOR(TLzValueList)
  bool NeedsNoDestructor() const override {
    return inherited::NeedsNoDestructor() && (!OwnsItems || Items.empty()) && LzBufferInArena(Items);
  }

  explicit TLzValueList(bool AOwnsItems) : TLzValueList(static_cast<TLzComponent*>(nullptr)) { OwnsItems = AOwnsItems; }
  ~TLzValueList() override;

  int Add(TLzValue* Value);
  void Clear();
  int Count() const { return static_cast<int>(Items.size()); }
  TLzValue* GetValues(int Index) const;
  TLzValue* First() const { return GetValues(0); }
  TLzValue* Extract(int Index);  // taken out, never freed
  TLzValue* ExtractFirst() { return Extract(0); }
  int IndexOf(const TLzValue* Value) const;
  void Insert(int Index, TLzValue* Value);
  void Remove(int Index);  // freed only when the list owns its values

  TLzPoolVector<TLzValue*> Items;
  bool OwnsItems = false;

 protected:
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override {
    Clear();
    inherited::ReleaseOwnedInto(Batch);
  }
};

// A view over a list of name tokens that can be walked and laid out. The name
// list never frees Names.
class TLzNameList : public TLz_Node {
  LZ_NODE_CLASS(TLzNameList, TLz_Node)

  explicit TLzNameList(TLz_List* ANames) : TLzNameList(static_cast<TLzComponent*>(nullptr)) {
    Names = ANames;
  }
  ~TLzNameList() override { Names = nullptr; }

  int Count() const { return Names != nullptr ? Names->GetCount() : 0; }
  // The token at Index; raises ETessaroError for another item class or index.
  // (The component's own name stays reachable beside it.)
  using TLz_Node::GetName;
  TSourceToken* GetName(int Index) const;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;

  TLz_List* Names = nullptr;
};

class TLzDBObjectList;

// A database object of a statement.
class TLzDBObject : public TLz_Node {
  LZ_NODE_CLASS(TLzDBObject, TLz_Node)

  ~TLzDBObject() override;

  WideString GetObjectName() const;
  WideString GetObjectPrefix() const;

  int32_t ObjectType = 0;
  WideString StoredPrefix;
  WideString ObjectAlias;
  WideString StoredName;
  std::unique_ptr<TLz_List> NameParts;             // items not freed
  TSourceToken* ObjectToken = nullptr;
  std::unique_ptr<TLzDBObjectList> LinkedObjects;  // not owning its objects
  std::unique_ptr<TSourceTokenList> Tokens;        // not owning its tokens
};

// A list of database objects that owns them when made so.
class TLzDBObjectList : public TLz_Node {
  LZ_NODE_CLASS(TLzDBObjectList, TLz_Node)

  explicit TLzDBObjectList(bool AOwnsItems)
      : TLzDBObjectList(static_cast<TLzComponent*>(nullptr)) {
    OwnsItems = AOwnsItems;
  }
  ~TLzDBObjectList() override;

  int Add(TLzDBObject* Item);
  void Clear();
  int Count() const { return static_cast<int>(Items.size()); }
  // Raises ETessaroError for an index outside the list.
  TLzDBObject* GetItems(int Index) const;

  std::vector<TLzDBObject*> Items;
  bool OwnsItems = false;
};

// What the database-object visitor collects per object.
class TLzInspectDBObj {
 public:
  TLzInspectDBObj() : Tokens(std::make_unique<TSourceTokenList>(false)) {}
  virtual ~TLzInspectDBObj() = default;
  TLzInspectDBObj(const TLzInspectDBObj&) = delete;
  TLzInspectDBObj& operator=(const TLzInspectDBObj&) = delete;
  virtual WideString ClassName() const { return u"TLzInspectDBObj"; }

  uint8_t ObjectType = 0;  // 1 table, 6 field, 7 table alias, 11 function
  WideString Name;         // for a table alias, the name of the aliased table
  std::unique_ptr<TSourceTokenList> Tokens;  // every token that names the object
};
