// Wrappers of the clause model: table, field, join, order-by, top, for-update
// and constraint objects and their lists.
#pragma once

#include "com/conodes.h"
#include "nodes/constraints.h"
#include "statements/lzclauses.h"
#include "statements/sqlstatement.h"

// These forward declarations let the list and join wrappers name their item wrappers in
// WRAP_LIST_ITEM and ReadObject before those classes are defined further down.
class TLzTable_AO;
class TLzField_AO;
class TLzJoin_AO;
class TLzJoinItem_AO;
class TLzOrderBy_AO;
class TLzConstraint_AO;
class TLzConstraintList_AO;

// A list member that returns a new wrapper of an item.
#define WRAP_LIST_ITEM(Sig, W, Expr) \
  HRESULT Sig override { return this->template ReadObject<W>(Value, [&](auto& n) { return Expr; }); }
// A list member that changes the list.
#define WRAP_LIST_DO(Sig, Expr) \
  HRESULT Sig override { return this->Write([&](auto& n) { Expr; }); }
// A list member that reads one value into Value through Read. As in the two macros above, the
// lambda takes the node as auto&, so one macro body fits every native list type.
#define WRAP_LIST_READ(Sig, Expr) \
  HRESULT Sig override { return this->Read(Value, [&](auto& n) { return Expr; }); }
// A position for Insert: 0 to Count, else the list's index error.
inline int InsertPosition(int Position, int Count) {
  // Position may equal Count, which appends. With Count 3, positions 0 to 3 pass. Position 4 or -1
  // goes to CheckListIndex with a count of 0, under which no index is in range.
  if (Position < 0 || Position > Count) CheckListIndex(Position, 0);
  // Reached only when the position is in range or CheckListIndex returned; the position is passed
  // on unchanged.
  return Position;
}

// Each member forwards to the native list call of the same name. Tables passed in are mapped with
// ArgumentNative under Keeper(), and tables given out come as new TLzTable_AO wrappers. Only
// Insert checks its position here. Remove, Extract and get_Tables pass the index straight to the
// native list.
class TLzTableList_AO : public TNodeWrapper<ILzTableList, TLzTableList, false> {
 public:
  // The name string matches the registry entry "LzTableList". A default binding leaves the wrapper
  // bound to nothing.
  explicit TLzTableList_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzTableList", std::move(Binding)) {}
  // Lookups by name, alias and item below return the native list's index as it computes it; no
  // value is mapped here.
  WRAP_LIST_READ(Count(int32_t* Value), n.Count())
  WRAP_LIST_DO(Clear(), n.Clear())
  WRAP_LIST_DO(ClearAndFree(), n.ClearAndFree())
  WRAP_LIST_DO(Add(ILzTable* pcTable), n.Add(ArgumentNative<TLzTable>(pcTable, Keeper())))
  WRAP_LIST_ITEM(First(ILzTable** Value), TLzTable_AO, n.First())
  WRAP_LIST_DO(Insert(int32_t piPos, ILzTable* pcTable),
               n.Insert(InsertPosition(piPos, n.Count()), ArgumentNative<TLzTable>(pcTable, Keeper())))
  WRAP_LIST_DO(Remove(int32_t piIndex), n.Remove(piIndex))
  WRAP_LIST_READ(GetTableIndexByName(BSTR psTablename, int32_t* Value), n.GetTableIndexByName(FromBstr(psTablename)))
  WRAP_LIST_READ(GetTableIndexByAlias(BSTR psTablealias, int32_t* Value),
                 n.GetTableIndexByAlias(FromBstr(psTablealias)))
  WRAP_LIST_READ(IndexOf(ILzTable* pcTable, int32_t* Value), n.IndexOf(ArgumentNative<TLzTable>(pcTable, Keeper())))
  WRAP_LIST_ITEM(ExtractFirst(ILzTable** Value), TLzTable_AO, n.ExtractFirst())
  WRAP_LIST_ITEM(Extract(int32_t piIndex, ILzTable** Value), TLzTable_AO, n.Extract(piIndex))
  WRAP_LIST_ITEM(get_Tables(int32_t piIndex, ILzTable** Value), TLzTable_AO, n.GetTables(piIndex))
};

// Field list wrapper built the same way as the table list: native calls of the same name, fields
// mapped in with ArgumentNative, new TLzField_AO wrappers given out, and the Insert position
// checked by InsertPosition.
class TLzFieldList_AO : public TNodeWrapper<ILzFieldList, TLzFieldList, false> {
 public:
  // The name matches the registry entry "LzFieldList".
  explicit TLzFieldList_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzFieldList", std::move(Binding)) {}
  // Count, like every read here, runs through Read, which stores the native answer in Value.
  WRAP_LIST_READ(Count(int32_t* Value), n.Count())
  WRAP_LIST_DO(Clear(), n.Clear())
  WRAP_LIST_DO(ClearAndFree(), n.ClearAndFree())
  WRAP_LIST_DO(Add(ILzField* pcField), n.Add(ArgumentNative<TLzField>(pcField, Keeper())))
  WRAP_LIST_ITEM(First(ILzField** Value), TLzField_AO, n.First())
  WRAP_LIST_READ(GetFieldIndexByName(BSTR psFieldName, int32_t* Value), n.GetFieldIndexByName(FromBstr(psFieldName)))
  WRAP_LIST_READ(GetFieldIndexByAlias(BSTR psFieldAlias, int32_t* Value),
                 n.GetFieldIndexByAlias(FromBstr(psFieldAlias)))
  WRAP_LIST_DO(Insert(int32_t piPos, ILzField* pcField),
               n.Insert(InsertPosition(piPos, n.Count()), ArgumentNative<TLzField>(pcField, Keeper())))
  WRAP_LIST_DO(Remove(int32_t piIndex), n.Remove(piIndex))
  WRAP_LIST_ITEM(get_Fields(int32_t piIndex, ILzField** Value), TLzField_AO, n.GetFields(piIndex))
  WRAP_LIST_READ(IndexOf(ILzField* pcField, int32_t* Value), n.IndexOf(ArgumentNative<TLzField>(pcField, Keeper())))
  WRAP_LIST_ITEM(ExtractFirst(ILzField** Value), TLzField_AO, n.ExtractFirst())
  WRAP_LIST_ITEM(Extract(int32_t piIndex, ILzField** Value), TLzField_AO, n.Extract(piIndex))
};

// A node list whose items are field lists (the rows of a multi-row VALUES).
class TLzFieldListList_AO : public TNodeWrapper<ILzFieldListList, TLz_List, false> {
 public:
  // The native side is a plain TLz_List. Its items are checked as field lists one at a time in
  // get_Items.
  explicit TLzFieldListList_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzFieldListList", std::move(Binding)) {}
  // AsText and AsPrettyText both go through Read but always give an empty WideString.
  HRESULT get_AsText(BSTR* Value) override { return Read(Value, [](TLz_List&) { return WideString(); }); }
  // The text passed in is discarded, and S_OK is returned.
  HRESULT put_AsText(BSTR) override { return S_OK; }
  HRESULT get_AsPrettyText(BSTR* Value) override { return Read(Value, [](TLz_List&) { return WideString(); }); }
  // TLz_List names its size GetCount, unlike the clause lists, which use Count.
  WRAP_LIST_READ(Count(int32_t* Value), n.GetCount())
  HRESULT get_Items(int32_t piIndex, ILzFieldList** Value) override;
};

// The name, alias and prefix setters store an override in the part reached through EditRare(),
// while their getters read back through the node's own Get methods.
class TLzTable_AO : public TNodeWrapper<ILzTable, TLzTable, false> {
 public:
  explicit TLzTable_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzTable", std::move(Binding)) {}
  WRAP_READ(IsHasAs, VARIANT_BOOL, n.GetIsHasAs())
  HRESULT put_IsHasAs(VARIANT_BOOL Value) override {
    // Any nonzero VARIANT_BOOL, including VARIANT_TRUE (-1), is stored as true.
    return Write([&](TLzTable& n) { n.SetIsHasAs(Value != 0); });
  }
  WRAP_FIELD(IsTable, VARIANT_BOOL, IsTable)
  WRAP_READ(TableAlias, BSTR, n.GetTableAlias())
  HRESULT put_TableAlias(BSTR Value) override {
    // The alias is written as an override field rather than through a setter on the node.
    return Write([&](TLzTable& n) { n.EditRare().TableAliasOverride = FromBstr(Value); });
  }
  WRAP_READ(TablePrefix, BSTR, n.GetTablePrefix())
  HRESULT put_TablePrefix(BSTR Value) override {
    return Write([&](TLzTable& n) { n.EditRare().TablePrefixOverride = FromBstr(Value); });
  }
  WRAP_FIELD(TableType, int32_t, TableType)
  HRESULT get_TableConstraints(ILzConstraintList** Value) override;
  HRESULT put_TableConstraints(ILzConstraintList* Value) override;
  HRESULT get_TableExpr(ILzCustomExpression** Value) override;
  HRESULT put_TableExpr(ILzCustomExpression* Value) override {
    // TableExpr is kept in the rare part, so the write goes through EditRare(), while
    // get_TableExpr reads it through Rare().
    return Write([&](TLzTable& n) { StorePart(n.EditRare().TableExpr, Value); });
  }
  // The subquery cannot be read back; the put below stores the native statement directly on the
  // table node.
  WRAP_STUB_GET(subquery, ISelectSqlStatement*)
  HRESULT put_subquery(ISelectSqlStatement* Value) override {
    return Write([&](TLzTable& n) { n.subquery = ArgumentNative<TCustomSqlStatement>(Value, Keeper()); });
  }
  HRESULT Clear() override {
    // The native Clear runs under Write; its lambda captures nothing because it needs no argument.
    return Write([](TLzTable& n) { n.Clear(); });
  }
  WRAP_READ(TableName, BSTR, n.GetTableName())
  HRESULT put_TableName(BSTR Value) override {
    return Write([&](TLzTable& n) { n.EditRare().TableNameOverride = FromBstr(Value); });
  }
  // TableDesc has no field of its own: it reports the node's text from GetAsText.
  WRAP_READ(TableDesc, BSTR, n.GetAsText())
  WRAP_READ(Dblink, BSTR, n.GetDblink())
  HRESULT put_Dblink(BSTR Value) override {
    // Unlike the name, alias and prefix, the database link goes through the node's SetDblink
    // rather than an override field.
    return Write([&](TLzTable& n) { n.SetDblink(FromBstr(Value)); });
  }
  WRAP_READ(DisplayName, BSTR, n.GetDisplayName())
  WRAP_READ(TableFullname, BSTR, n.GetTableFullname())
};

// Field wrapper. Its name is an override in the rare part, while its alias and prefix go through
// the node's setters. Its expression is held on the node, and its data type and subquery are in
// the rare part.
class TLzField_AO : public TNodeWrapper<ILzField, TLzField, false> {
 public:
  explicit TLzField_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzField", std::move(Binding)) {}
  WRAP_READ(IsHasAs, VARIANT_BOOL, n.GetIsHasAs())
  HRESULT put_IsHasAs(VARIANT_BOOL Value) override {
    // Nonzero means true, as for the table's IsHasAs.
    return Write([&](TLzField& n) { n.SetIsHasAs(Value != 0); });
  }
  WRAP_FIELD(FieldType, int32_t, FieldType)
  HRESULT get_FieldExpr(ILzCustomExpression** Value) override;
  HRESULT put_FieldExpr(ILzCustomExpression* Value) override {
    // FieldExpr sits on the node itself, so no EditRare() is needed, unlike TableExpr.
    return Write([&](TLzField& n) { StorePart(n.FieldExpr, Value); });
  }
  // FieldDataType lives in the rare part and is read and written through WRAP_RARE_OBJECT.
  WRAP_RARE_OBJECT(FieldDataType, ILz_TypeName, TLz_TypeName_AO, TLz_TypeName, FieldDataType)
  HRESULT get_ColumnConstraints(ILzConstraintList** Value) override;
  HRESULT put_ColumnConstraints(ILzConstraintList* Value) override;
  WRAP_STUB_GET(subquery, ISelectSqlStatement*)
  HRESULT put_subquery(ISelectSqlStatement* Value) override {
    // Unlike the table, whose subquery sits on the node, a field keeps its subquery in the rare
    // part.
    return Write([&](TLzField& n) { n.EditRare().subquery = ArgumentNative<TCustomSqlStatement>(Value, Keeper()); });
  }
  HRESULT Clear() override {
    return Write([](TLzField& n) { n.Clear(); });
  }
  WRAP_READ(FieldName, BSTR, n.GetFieldName())
  HRESULT put_FieldName(BSTR Value) override {
    // The name is stored as an override, the same way as the table's name.
    return Write([&](TLzField& n) { n.EditRare().FieldNameOverride = FromBstr(Value); });
  }
  // FieldDesc, like TableDesc, reports the node's text.
  WRAP_READ(FieldDesc, BSTR, n.GetAsText())
  WRAP_STUB_GET(Dblink, BSTR)
  WRAP_STUB_PUT(Dblink, BSTR)
  WRAP_READ(FieldAlias, BSTR, n.GetFieldAlias())
  HRESULT put_FieldAlias(BSTR Value) override {
    // The alias and prefix go through the node's setters, not through rare-part overrides.
    return Write([&](TLzField& n) { n.SetFieldAlias(FromBstr(Value)); });
  }
  WRAP_READ(FieldPrefix, BSTR, n.GetFieldPrefix())
  HRESULT put_FieldPrefix(BSTR Value) override {
    return Write([&](TLzField& n) { n.SetFieldPrefix(FromBstr(Value)); });
  }
  WRAP_READ(FieldFullname, BSTR, n.GetFieldFullname())
};

// ---- Joins

class TLzJoinItemList_AO : public TNodeWrapper<ILzJoinItemList, TLzJoinItemList, false> {
 public:
  // The join item list exposes only indexed reads, Count, Clear and Add. Other list operations are
  // not present on this wrapper.
  explicit TLzJoinItemList_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzJoinItemList", std::move(Binding)) {}
  // The index goes to the native GetItems unchecked, and each call gives a new TLzJoinItem_AO.
  WRAP_LIST_ITEM(get_Items(int32_t piIndex, ILzJoinItem** Value), TLzJoinItem_AO, n.GetItems(piIndex))
  WRAP_LIST_READ(Count(int32_t* Value), n.Count())
  WRAP_LIST_DO(Clear(), n.Clear())
  WRAP_LIST_DO(Add(ILzJoinItem* pcValue), n.Add(ArgumentNative<TLzJoinItem>(pcValue, Keeper())))
};

class TLzJoin_AO : public TNodeWrapper<ILzJoin, TLzJoin, false> {
 public:
  explicit TLzJoin_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzJoin", std::move(Binding)) {}
  // NestedLevel, Alias, AliasWithAs, JoinTableType and JoinJoin are read through their Get()
  // accessors rather than as plain fields.
  WRAP_READ(NestedLevel, int32_t, n.NestedLevel.Get())
  WRAP_READ(Alias, BSTR, n.Alias.Get())
  WRAP_READ(AliasWithAs, VARIANT_BOOL, n.AliasWithAs.Get())
  HRESULT RefreshOrderOfJoinItem(int32_t* Value) override {
    // The native call's int32 result is passed out through Read.
    return Read(Value, [](TLzJoin& n) { return n.RefreshOrderOfJoinItem(); });
  }
  WRAP_READ(JoinTableType, int32_t, n.JoinTableType.Get())
  HRESULT get_JoinTable(ILzTable** Value) override {
    // JoinTable is a plain pointer member, wrapped as it stands.
    return ReadObject<TLzTable_AO>(Value, [](TLzJoin& n) { return n.JoinTable; });
  }
  HRESULT get_JoinJoin(ILzJoin** Value) override {
    return ReadObject<TLzJoin_AO>(Value, [](TLzJoin& n) { return n.JoinJoin.Get(); });
  }
  HRESULT get_LeftMostTable(ILzTable** Value) override {
    return ReadObject<TLzTable_AO>(Value, [](TLzJoin& n) { return n.GetLeftMostTable(); });
  }
  HRESULT get_JoinItems(ILzJoinItemList** Value) override {
    // JoinItems is held by an owner whose get() gives the raw list to wrap.
    return ReadObject<TLzJoinItemList_AO>(Value, [](TLzJoin& n) { return n.JoinItems.get(); });
  }
};

// The six ILz_Node members of a join item are stubs.
class TLzJoinItem_AO : public TWrapper<ILzJoinItem, TLzJoinItem> {
 public:
  // This class derives from TWrapper rather than TNodeWrapper, so the ILz_Node members below are
  // written out by hand.
  explicit TLzJoinItem_AO(TNativeBinding Binding = {}) : TWrapper("LzJoinItem", std::move(Binding)) {}
  // The node getters below answer through Stub, and their setters discard their values and return
  // S_OK.
  HRESULT get_Nodetype(int32_t* Value) override { return Stub(Value); }
  HRESULT put_Nodetype(int32_t) override { return S_OK; }
  HRESULT get_AsText(BSTR* Value) override { return Stub(Value); }
  HRESULT put_AsText(BSTR) override { return S_OK; }
  HRESULT get_AsPrettyText(BSTR* Value) override { return Stub(Value); }
  HRESULT get_DbVendor(int32_t* Value) override { return Stub(Value); }
  HRESULT get_JoinItemTable(ILzTable** Value) override {
    // The table, the nested join and the left-most table below each come back as a new wrapper of
    // the native pointer.
    return ReadObject<TLzTable_AO>(Value, [](TLzJoinItem& n) { return n.JoinItemTable; });
  }
  WRAP_READ(JoinItemTableType, int32_t, n.JoinItemTableType)
  HRESULT get_JoinItemJoin(ILzJoin** Value) override {
    return ReadObject<TLzJoin_AO>(Value, [](TLzJoinItem& n) { return n.JoinItemJoin; });
  }
  WRAP_READ(JoinType, int32_t, n.JoinType)
  WRAP_READ(JoinQualType, int32_t, n.JoinQualType)
  HRESULT get_JoinQual(ILzCustomExpression** Value) override;
  HRESULT get_LeftMostTable(ILzTable** Value) override {
    return ReadObject<TLzTable_AO>(Value, [](TLzJoinItem& n) { return n.GetLeftMostTable(); });
  }
  // ParentId is read as a plain field and has no setter here.
  WRAP_READ(ParentId, int32_t, n.ParentId)
};

class TLzJoinList_AO : public TNodeWrapper<ILzJoinList, TLzJoinList, false> {
 public:
  // Join list wrapper with Count, Clear, Add and indexed reads. Joins passed in are mapped with
  // ArgumentNative under Keeper().
  explicit TLzJoinList_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzJoinList", std::move(Binding)) {}
  WRAP_LIST_READ(Count(int32_t* Value), n.Count())
  WRAP_LIST_DO(Clear(), n.Clear())
  WRAP_LIST_DO(Add(ILzJoin* pcValue), n.Add(ArgumentNative<TLzJoin>(pcValue, Keeper())))
  WRAP_LIST_ITEM(get_Items(int32_t piIndex, ILzJoin** Value), TLzJoin_AO, n.GetItems(piIndex))
};

// ---- Order by, top, for update

class TLzOrderBy_AO : public TNodeWrapper<ILzOrderBy, TLzOrderBy, true> {
 public:
  explicit TLzOrderBy_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzOrderBy", std::move(Binding)) {}
  // WRAP_FIELD_SET reads the field directly but writes through the node's setter, here
  // SetSortType.
  WRAP_FIELD_SET(SortType, int32_t, SortType, SetSortType)
  HRESULT get_SortExpr(ILzExpression** Value) override;
  HRESULT put_SortExpr(ILzExpression* Value) override {
    // The expression passed in is stored in SortExpr by StorePart, while get_SortExpr always gives
    // an unbound wrapper.
    return Write([&](TLzOrderBy& n) { StorePart(n.SortExpr, Value); });
  }
  WRAP_FIELD_SET(SortItemType, int32_t, SortItemType, SetSortItemType)
  WRAP_STUB_GET(sortSubquery, ISelectSqlStatement*)
  HRESULT put_sortSubquery(ISelectSqlStatement* Value) override {
    // The subquery can only be written, through SetSortSubquery, since its getter is a stub.
    return Write([&](TLzOrderBy& n) { n.SetSortSubquery(ArgumentNative<TCustomSqlStatement>(Value, Keeper())); });
  }
};

class TLzOrderByList_AO : public TWrapper<ILzOrderByList, TLzOrderByList> {
 public:
  // This list derives from TWrapper, not TNodeWrapper, and still offers the full set of list
  // members, with InsertPosition checking Insert.
  explicit TLzOrderByList_AO(TNativeBinding Binding = {}) : TWrapper("LzOrderByList", std::move(Binding)) {}
  WRAP_LIST_READ(Count(int32_t* Value), n.Count())
  WRAP_LIST_DO(Clear(), n.Clear())
  WRAP_LIST_DO(Add(ILzOrderBy* pcOrderBy), n.Add(ArgumentNative<TLzOrderBy>(pcOrderBy, Keeper())))
  WRAP_LIST_ITEM(First(ILzOrderBy** Value), TLzOrderBy_AO, n.First())
  WRAP_LIST_DO(Remove(int32_t piIndex), n.Remove(piIndex))
  WRAP_LIST_ITEM(get_Items(int32_t piIndex, ILzOrderBy** Value), TLzOrderBy_AO, n.GetItems(piIndex))
  WRAP_LIST_READ(IndexOf(ILzOrderBy* pcOrderBy, int32_t* Value),
                 n.IndexOf(ArgumentNative<TLzOrderBy>(pcOrderBy, Keeper())))
  WRAP_LIST_DO(Insert(int32_t piPos, ILzOrderBy* pcOrderBy),
               n.Insert(InsertPosition(piPos, n.Count()), ArgumentNative<TLzOrderBy>(pcOrderBy, Keeper())))
  WRAP_LIST_ITEM(ExtractFirst(ILzOrderBy** Value), TLzOrderBy_AO, n.ExtractFirst())
  WRAP_LIST_ITEM(Extract(int32_t piIndex, ILzOrderBy** Value), TLzOrderBy_AO, n.Extract(piIndex))
};

class TLzTopClause_AO : public TNodeWrapper<ILzTopClause, TLzTopClause, true> {
 public:
  // Only percent and withties can be read. The top number and its token are stubs, and every
  // setter of this clause ignores its value.
  explicit TLzTopClause_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzTopClause", std::move(Binding)) {}
  WRAP_STUB_GET(topnumbertoken, ISourceToken*)
  WRAP_STUB_PUT(topnumbertoken, ISourceToken*)
  WRAP_STUB_GET(topnumber, int32_t)
  WRAP_STUB_PUT(topnumber, int32_t)
  WRAP_READ(percent, VARIANT_BOOL, n.GetPercent())
  WRAP_STUB_PUT(percent, VARIANT_BOOL)
  WRAP_READ(withties, VARIANT_BOOL, n.GetWithties())
  WRAP_STUB_PUT(withties, VARIANT_BOOL)
};

class TLzForUpdate_AO : public TNodeWrapper<ILzForUpdate, TLzForUpdate, true> {
 public:
  explicit TLzForUpdate_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzForUpdate", std::move(Binding)) {}
  // The three settings are read from fields and written through the node's Set methods.
  WRAP_FIELD_SET(WaitType, int32_t, WaitType, SetWaitType)
  WRAP_FIELD_SET(WaitTime, int32_t, WaitTime, SetWaitTime)
  WRAP_FIELD_SET(ForUpdateType, int32_t, ForUpdateType, SetForUpdateType)
  HRESULT get_UpdateList(ILzExpression** Value) override;
  HRESULT put_UpdateList(ILzExpression* Value) override {
    // The list expression passed in is stored by StorePart, while get_UpdateList always gives an
    // unbound wrapper.
    return Write([&](TLzForUpdate& n) { StorePart(n.UpdateList, Value); });
  }
};

// ---- Constraints

class TLzConstraintRefClause_AO : public TNodeWrapper<ILzConstraintRefClause, TLzConstraintRefClause, true> {
 public:
  explicit TLzConstraintRefClause_AO(TNativeBinding Binding = {})
      : TNodeWrapper("LzConstraintRefClause", std::move(Binding)) {}
  // The qualified name and the column list are exposed as object wrappers. The four key settings
  // below are read from fields and written through setters.
  WRAP_OBJECT(q_name, ILz_Attr, TLz_Attr_AO, TLz_Attr, q_name)
  WRAP_OBJECT(column_list, ILz_List, TLz_List_AO, TLz_List, column_list)
  WRAP_FIELD_SET(KeyMatch, int32_t, KeyMatch, SetKeyMatch)
  WRAP_FIELD_SET(KeyAction, int32_t, KeyAction, SetKeyAction)
  WRAP_FIELD_SET(KeyDeleteReference, int32_t, KeyDeleteReference, SetKeyDeleteReference)
  WRAP_FIELD_SET(KeyUpdateReference, int32_t, KeyUpdateReference, SetKeyUpdateReference)
};

class TLzConstraint_AO : public TNodeWrapper<ILzConstraint, TLzConstraint, true> {
 public:
  // The name, type and level are plain fields read and written directly. The reference clause is
  // written through SetRefClause.
  explicit TLzConstraint_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzConstraint", std::move(Binding)) {}
  WRAP_FIELD(ConstraintName, BSTR, ConstraintName)
  WRAP_FIELD(ConstraintType, int32_t, ConstraintType)
  WRAP_FIELD(ConstraintLevel, int32_t, ConstraintLevel)
  HRESULT get_RefClause(ILzConstraintRefClause** Value) override {
    // RefClause is a plain pointer member, wrapped as it stands.
    return ReadObject<TLzConstraintRefClause_AO>(Value, [](TLzConstraint& n) { return n.RefClause; });
  }
  HRESULT put_RefClause(ILzConstraintRefClause* Value) override {
    return Write([&](TLzConstraint& n) { n.SetRefClause(ArgumentNative<TLzConstraintRefClause>(Value, Keeper())); });
  }
  WRAP_OBJECT(ColumnList, ILz_List, TLz_List_AO, TLz_List, ColumnList)
  WRAP_NODE(ColExpr, ColExpr)
};

class TLzConstraintList_AO : public TWrapper<ILzConstraintList, TLzConstraintList> {
 public:
  // Constraint list wrapper with the full set of list members. This is the list type that the
  // table, field and column definition wrappers hand out.
  explicit TLzConstraintList_AO(TNativeBinding Binding = {}) : TWrapper("LzConstraintList", std::move(Binding)) {}
  WRAP_LIST_READ(Count(int32_t* Value), n.Count())
  WRAP_LIST_DO(Clear(), n.Clear())
  WRAP_LIST_DO(ClearAndFree(), n.ClearAndFree())
  WRAP_LIST_DO(Add(ILzConstraint* pcConstraint), n.Add(ArgumentNative<TLzConstraint>(pcConstraint, Keeper())))
  WRAP_LIST_ITEM(First(ILzConstraint** Value), TLzConstraint_AO, n.First())
  WRAP_LIST_DO(Remove(int32_t piIndex), n.Remove(piIndex))
  WRAP_LIST_ITEM(get_Constraints(int32_t piIndex, ILzConstraint** Value), TLzConstraint_AO, n.GetConstraints(piIndex))
  WRAP_LIST_READ(IndexOf(ILzConstraint* pcConstraint, int32_t* Value),
                 n.IndexOf(ArgumentNative<TLzConstraint>(pcConstraint, Keeper())))
  WRAP_LIST_ITEM(ExtractFirst(ILzConstraint** Value), TLzConstraint_AO, n.ExtractFirst())
  WRAP_LIST_ITEM(Extract(int32_t piIndex, ILzConstraint** Value), TLzConstraint_AO, n.Extract(piIndex))
  WRAP_LIST_DO(Insert(int32_t piPos, ILzConstraint* pcConstraint),
               n.Insert(InsertPosition(piPos, n.Count()), ArgumentNative<TLzConstraint>(pcConstraint, Keeper())))
};

// The column name cannot be read or written here. The type and the constraint list are set through
// the node's setters.
class TLzColumnDef_AO : public TNodeWrapper<ILzColumnDef, TLzColumnDef, true> {
 public:
  explicit TLzColumnDef_AO(TNativeBinding Binding = {}) : TNodeWrapper("LzColumnDef", std::move(Binding)) {}
  WRAP_OBJECT(RawColumnConstraintList, ILz_List, TLz_List_AO, TLz_List, RawColumnConstraintList)
  WRAP_STUB_GET(ColumnName, BSTR)
  WRAP_STUB_PUT(ColumnName, BSTR)
  HRESULT get_ColumnType(ILz_TypeName** Value) override {
    return ReadObject<TLz_TypeName_AO>(Value, [](TLzColumnDef& n) { return n.ColumnType; });
  }
  HRESULT put_ColumnType(ILz_TypeName* Value) override {
    // The client's type object is mapped to its native node and handed to SetColumnType.
    return Write([&](TLzColumnDef& n) { n.SetColumnType(ArgumentNative<TLz_TypeName>(Value, Keeper())); });
  }
  HRESULT get_ColumnConstraintList(ILzConstraintList** Value) override {
    return ReadObject<TLzConstraintList_AO>(Value, [](TLzColumnDef& n) { return n.ColumnConstraintList; });
  }
  HRESULT put_ColumnConstraintList(ILzConstraintList* Value) override {
    return Write([&](TLzColumnDef& n) {
      // Unlike the table and field setters, which copy entries through CopyConstraints, this hands
      // the mapped list itself to SetColumnConstraintList.
      n.SetColumnConstraintList(ArgumentNative<TLzConstraintList>(Value, Keeper()));
    });
  }
};

// Defined in com/coclauses.cpp as a static table of names and factory functions.
std::span<const TWrapperClass> ClauseWrapperClasses();
