// The clause model of a statement: tables and table lists, fields and field
// lists, join trees, TOP and FOR UPDATE clauses, the WITH list, ORDER BY and
// GROUP BY. Statements build these objects from their parse trees; clients read
// them after a parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/rarefields.h"
#include "core/u_nodes.h"
#include "nodes/nameparts.h"
#include "nodes/nodeitems.h"
#include "platform/wstr.h"
#include "statements/stmtnoderows.h"

class TCustomSqlStatement;
class TLzCustomExpression;
class TLzConstraintList;
class TLzFieldList;
class TLzJoin;
class TLzJoinItem;
class TLzConstraint;

// A member of no size that reads and writes as a field of its class whose
// value lives elsewhere in the object: in the rare record, or in the class
// bits (most objects leave the field at its start value, or its values fit a
// few bits). Place says where: Place::Type, Place::Read(Object),
// Place::Write(Object, Value), and Place::Of(Member), the object that holds
// the member (LZ_ELSEWHERE_OF).
template <class Place>
class TLzFieldElsewhere {
 public:
  using T = typename Place::Type;
  using StoredType = T;
  TLzFieldElsewhere() = default;
  TLzFieldElsewhere(const TLzFieldElsewhere&) = delete;
  TLzFieldElsewhere& operator=(const TLzFieldElsewhere&) = delete;
  operator T() const { return Place::Read(*Place::Of(this)); }  // NOLINT: reads as the field
  TLzFieldElsewhere& operator=(T Value) {
    Place::Write(*Place::Of(this), Value);
    return *this;
  }
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return *this;
  }
  T Get() const { return *this; }
};

// In the body of Cls: member Name of type T kept as the field Name of the
// rare record (a start value written makes no record).
#define LZ_IN_RARE(Cls, T, Name)                                                             \
  struct Name##Place {                                                                       \
    using Type = T;                                                                          \
    static Cls* Of(const void* Member);                                                      \
    static T Read(const Cls& Object) { return Object.Rare().Name; }                          \
    static void Write(Cls& Object, T Value) { Object.SetRare(&Cls::TRareFields::Name, Value); } \
  };                                                                                         \
  [[no_unique_address]] TLzFieldElsewhere<Name##Place> Name;
// In the body of Cls: member Name of type T kept in Width bits of the class
// bits from bit Shift (Width 8 keeps every value of a byte).
#define LZ_IN_CLASS_BITS(Cls, T, Name, Shift, Width)                                         \
  struct Name##Place {                                                                       \
    using Type = T;                                                                          \
    static constexpr unsigned kMask = (1u << (Width)) - 1;                                   \
    static Cls* Of(const void* Member);                                                      \
    static T Read(const Cls& Object) { return static_cast<T>((Object.FClassBits >> (Shift)) & kMask); } \
    static void Write(Cls& Object, T Value) {                                                \
      Object.FClassBits = static_cast<uint16_t>((Object.FClassBits & ~(kMask << (Shift))) |   \
                                                ((static_cast<unsigned>(Value) & kMask) << (Shift))); \
    }                                                                                        \
  };                                                                                         \
  [[no_unique_address]] TLzFieldElsewhere<Name##Place> Name;
// After Cls: the object that holds its member Name (of LZ_IN_RARE or
// LZ_IN_CLASS_BITS), or that Place of a member of Cls answers for.
#define LZ_ELSEWHERE_OF(Cls, Name, Place)                                                    \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")    \
  inline Cls* Cls::Place::Of(const void* Member) {                                           \
    return reinterpret_cast<Cls*>(reinterpret_cast<uintptr_t>(Member) - offsetof(Cls, Name)); \
  }                                                                                          \
  _Pragma("GCC diagnostic pop")

// The constraint list of a table or a column. Most tables and columns of a
// parse (those of queries) never get a constraint, so the list is made at the
// first use that needs it, as a component of the owner, and kept in the
// owner's rare record (field Constraints; Place::Of(Member) the owner). It
// reads as the list (made by ->, get() and the conversion); Items(), Count()
// and Clear() make nothing.
template <class Place>
class TLzConstraintListOnUse {
 public:
  TLzConstraintListOnUse() = default;
  TLzConstraintListOnUse(const TLzConstraintListOnUse&) = delete;
  TLzConstraintListOnUse& operator=(const TLzConstraintListOnUse&) = delete;
  TLzConstraintList* get() const;
  TLzConstraintList* operator->() const { return get(); }
  operator TLzConstraintList*() const { return get(); }  // NOLINT: reads as the field
  // The list when it was made, else nil (makes nothing).
  TLzConstraintList* IfMade() const { return Place::Of(this)->Rare().Constraints; }
  // The constraints (none while the list was not made).
  const TLzCompactVector<TLzConstraint*>& Items() const;
  int Count() const { return static_cast<int>(Items().size()); }
  void Clear();
};

// A list of nodes of one class that owns them or not (Flag: see
// nodeitems::TLzItemList).
template <class T, class Flag = nodeitems::TLzOwnsItemsField>
class TLzObjectList : public nodeitems::TLzItemList<T, Flag> {
 public:
  using Base = nodeitems::TLzItemList<T, Flag>;
  explicit TLzObjectList(bool AOwnsItems) : Base(AOwnsItems) {}

  T* Get(int Index) const { return Base::GetItem(Index); }  // raises outside the list
  T* First() const { return Base::GetItem(0); }
  T* ExtractFirst() { return Base::Extract(0); }
  int IndexOf(const T* Item) const { return Base::IndexOf(const_cast<T*>(Item)); }
  // Frees every item, then owns as before.
  void ClearAndFree() { Base::ClearAndFree(); }
};

// In the body of a clause list class Cls: its item list List of T, whose
// owning flag is bit 0 of the class bits (a list member of no size at the
// start of List stands for it).
#define LZ_CLAUSE_ITEM_LIST(Cls, T)                                                          \
  struct TOwnsItemsPlace {                                                                   \
    using Type = bool;                                                                       \
    static Cls* Of(const void* Member);                                                      \
    static bool Read(const Cls& Object) { return (Object.FClassBits & 1u) != 0; }            \
    static void Write(Cls& Object, bool Value) {                                             \
      Object.FClassBits = static_cast<uint16_t>((Object.FClassBits & ~1u) | (Value ? 1u : 0u)); \
    }                                                                                        \
  };                                                                                         \
  struct TOwnsItemsFlag {                                                                    \
    [[no_unique_address]] TLzFieldElsewhere<TOwnsItemsPlace> OwnsItems;                      \
  };                                                                                         \
  TLzObjectList<T, TOwnsItemsFlag> List{false};
// After Cls: the list of LZ_CLAUSE_ITEM_LIST, whose flag member lies at its start.
#define LZ_CLAUSE_ITEM_LIST_OF(Cls)                                                          \
  static_assert(std::is_empty_v<Cls::TOwnsItemsFlag>);                                       \
  LZ_ELSEWHERE_OF(Cls, List, TOwnsItemsPlace)

// In the body of a clause list class whose one field of its own that needs
// a destructor is its item list, List: it needs none once the list owns no
// items and its buffer goes with its arena, and an abandon releases both.
// Its gains are reported: the buffer is made next to the list (one too large
// for the arena marks it), and an owning list reports each item it takes
// (items go in through the class's Add and Insert, which call TakesItem).
#define LZ_NO_DESTRUCTOR_LIST(Cls)                                                  \
  LZ_NO_DESTRUCTOR(Cls)                                                             \
  LZ_REPORTS_GAINS(Cls)                                                             \
  bool NeedsNoDestructor() const override {                                         \
    return inherited::NeedsNoDestructor() && List.NeedsNoDestructor();              \
  }                                                                                 \
                                                                                    \
 protected:                                                                         \
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override {                          \
    List.ReleaseInto(Batch);                                                        \
    inherited::ReleaseOwnedInto(Batch);                                             \
  }                                                                                 \
  void TakesItem() {                                                                \
    if (List.OwnsItems) ReportGain();                                               \
  }                                                                                 \
                                                                                    \
 public:

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// What a table asks of the hint-list object of its dialect (SQL Server's table
// hints): to hold the table's hint list in its form (1 hint items, the WITH (...)
// form; 2 expressions, the name(hint, ...) form) and to analyse it in a statement.
class TLzTableHints {
 public:
  virtual void SetHintList(TLz_List* List, int Form) = 0;
  virtual int32_t AnalyzeHints(TCustomSqlStatement* Statement) = 0;

 protected:
  ~TLzTableHints() = default;
};

class TLzTable : public TLz_Node {
  LZ_NODE_CLASS(TLzTable, TLz_Node)
  ~TLzTable() override;
  // Without a destructor once its column list and rare fields are released
  // (the hint object and the constraint list are children).
  LZ_NO_DESTRUCTOR(TLzTable)
  // The rare record and its texts are made next to the table (one too large
  // for the arena marks it); making the column list is reported.
  LZ_REPORTS_GAINS(TLzTable)
  bool NeedsNoDestructor() const override {
    return inherited::NeedsNoDestructor() && RareFields.NeedsNoDestructor();
  }

 protected:
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

 public:

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    // A client's texts in place of the parsed ones.
    TLzNearText TableNameOverride;
    TLzNearText DblinkOverride;
    TLzNearText TablePrefixOverride;
    TLzNearText TableAliasOverride;
    // The dialect's hint-list object, made with the table as owner when the
    // table gets hints (nil before, and for dialects without one).
    TLz_Node* TableHints = nullptr;
    TLz_List* HintList = nullptr;    // the hint list read by the texts
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    TLz_Node* FuncCall = nullptr;
    TLz_Node* TableExpr = nullptr;
    TCustomSqlStatement* DataChangeStatement = nullptr;
    TLz_Node* DataChangeNode = nullptr;
    TLz_Node* ContainFreeNode = nullptr;
    TLz_Node* PivotTable = nullptr;
    TLz_Node* OpenRowSetNode = nullptr;
    TLz_Node* OpenXmlNode = nullptr;
    TLz_Node* ValuesNode = nullptr;
    TLz_Node* SampleClause = nullptr;
    TLz_Node* OracleNameSuffix = nullptr;
    TLz_Node* PreAliasNode = nullptr;
    TSourceToken* OnlyKeywordToken = nullptr;
    TLz_List* IndexHints = nullptr;
    // The statement that owned the table when it was made.
    TCustomSqlStatement* OwnerStatement = nullptr;
    // The column list (Fields) and the constraint list (TableConstraints, a
    // child component), once made.
    std::unique_ptr<TLzFieldList> Columns;
    TLzConstraintList* Constraints = nullptr;
    bool NeedsNoDestructor() const {
      return TableNameOverride.NeedsNoDestructor() && DblinkOverride.NeedsNoDestructor() &&
             TablePrefixOverride.NeedsNoDestructor() && TableAliasOverride.NeedsNoDestructor() && !Columns;
    }
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  bool IsTableObject() const override { return true; }
  bool HasOwnPlainText() const override { return true; }

  WideString GetName() const override;
  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;
  TLz_Node* GetParseTreeNode() override { return GetSourceNode() != nullptr ? GetSourceNode() : this; }
  // The child of the table's type under the table.
  void LayoutChildren() override;

  void Clear();
  // Takes List as the table's hints in Form (see TLzTableHints) and, when the
  // dialect of Statement has a hint-list object, hands them to it (made on
  // first use) and analyses them with Statement.
  void AttachHints(TLz_List* List, int Form, TCustomSqlStatement* Statement);
  WideString GetTableName();
  WideString GetTablePrefix();
  WideString GetTableFullname();
  WideString GetTableAlias();
  WideString GetAliasClauseText();
  WideString GetDisplayName();
  WideString GetDblink();
  bool GetIsHasAs();
  TSourceToken* GetTableNameToken();
  void SetDblink(const WideString& Text) { SetRare(&TRareFields::DblinkOverride, Text); }
  void SetIsHasAs(bool Value);
  void SetJoin(TLzJoin* AJoin) { Join = AJoin; }
  void SetJoinItem(TLzJoinItem* AItem) { JoinItem = AItem; }
  void SetAliasToken(TSourceToken* Token) { AliasToken = Token; }

  // The column list, made at its first use (in the rare record): a gain of
  // the table.
  class TColumnsOnUse {
   public:
    TColumnsOnUse() = default;
    TColumnsOnUse(const TColumnsOnUse&) = delete;
    TColumnsOnUse& operator=(const TColumnsOnUse&) = delete;
    TLzFieldList* get() const;
    TLzFieldList* operator->() const { return get(); }
    TLzFieldList& operator*() const { return *get(); }
    // The list when it was made, else nil (makes nothing).
    TLzFieldList* IfMade() const;
    // Hands the list over (nil when none was made); a later use makes one anew.
    TLzFieldList* Release();
  };
  struct TConstraintsPlace {
    static TLzTable* Of(const void* Member);
  };

  TLzJoin* Join = nullptr;
  [[no_unique_address]] TColumnsOnUse Fields;  // column definitions; items not owned
  TSourceToken* AliasToken = nullptr;
  LZ_IN_CLASS_BITS(TLzTable, bool, IsTable, 0, 1)
  LZ_IN_CLASS_BITS(TLzTable, uint8_t, TableType, 8, 8)
  LZ_IN_CLASS_BITS(TLzTable, bool, HintsWithKeyword, 1, 1)
  // Hints written in parentheses right after the name, before the alias.
  LZ_IN_CLASS_BITS(TLzTable, bool, HintsBeforeAlias, 2, 1)
  TLz_Node* AliasClause = nullptr;
  // Owned (a child component, made at its first use); items not owned.
  [[no_unique_address]] TLzConstraintListOnUse<TConstraintsPlace> TableConstraints;
  TLz_Node* TableNameAttr = nullptr;
  TCustomSqlStatement* subquery = nullptr;
  LZ_IN_RARE(TLzTable, TCustomSqlStatement*, OwnerStatement)
  // The join item whose table this is (every table right of a join has one).
  TLzJoinItem* JoinItem = nullptr;
  TLzRareFields<TRareFields> RareFields;

 private:
  // The node of types 7 to 10 (nil for the others).
  TLz_Node* TypeNode() const;
  WideString HintsText();
};

LZ_ELSEWHERE_OF(TLzTable, IsTable, IsTablePlace)
LZ_ELSEWHERE_OF(TLzTable, TableType, TableTypePlace)
LZ_ELSEWHERE_OF(TLzTable, HintsWithKeyword, HintsWithKeywordPlace)
LZ_ELSEWHERE_OF(TLzTable, HintsBeforeAlias, HintsBeforeAliasPlace)
LZ_ELSEWHERE_OF(TLzTable, OwnerStatement, OwnerStatementPlace)
LZ_ELSEWHERE_OF(TLzTable, TableConstraints, TConstraintsPlace)

class TLzTableList : public TLz_Node {
  LZ_NODE_CLASS(TLzTableList, TLz_Node)
  LZ_NO_DESTRUCTOR_LIST(TLzTableList)
  static TLzTableList* Create(bool OwnsItems);

  int Count() const { return List.Count(); }
  TLzTable* GetTables(int Index) const { return List.Get(Index); }
  TLzTable* First() const { return List.First(); }
  int Add(TLzTable* Table) { TakesItem(); return List.Add(Table); }
  void Insert(int Index, TLzTable* Table) { TakesItem(); List.Insert(Index, Table); }
  int IndexOf(const TLzTable* Table) const { return List.IndexOf(Table); }
  TLzTable* Extract(int Index) { return List.Extract(Index); }
  TLzTable* ExtractFirst() { return List.ExtractFirst(); }
  void Clear() { List.Clear(); }
  void ClearAndFree() { List.ClearAndFree(); }
  void Remove(int Index);  // detaches the table from its join and join item first
  int GetTableIndexByName(const WideString& Text);
  int GetTableIndexByAlias(const WideString& Text);

  LZ_CLAUSE_ITEM_LIST(TLzTableList, TLzTable)
};
LZ_CLAUSE_ITEM_LIST_OF(TLzTableList)

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

class TLzField : public TLz_Node {
  LZ_NODE_CLASS(TLzField, TLz_Node)
  // Without a destructor once its rare fields are released (the constraint
  // list is a child).
  LZ_NO_DESTRUCTOR_RELEASING_RARE(TLzField)
  // The rare record and its texts are made next to the field: one too large
  // for the arena marks it.
  LZ_REPORTS_GAINS(TLzField)

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    // A client's texts in place of the parsed ones.
    TLzNearText FieldNameOverride;
    TLzNearText FieldPrefixOverride;
    TLzNearText FieldAliasOverride;
    TCustomSqlStatement* subquery = nullptr;
    TSourceToken* ColumnNameToken = nullptr;
    TLz_Node* FieldDataType = nullptr;
    TSourceToken* AssignAliasToken = nullptr;
    TSourceToken* AssignOperatorToken = nullptr;
    TLz_Node* ComputedExpr = nullptr;
    TSourceToken* ComputedAsToken = nullptr;
    TSourceToken* PersistedToken = nullptr;
    TSourceToken* NotToken = nullptr;
    TSourceToken* NullToken = nullptr;
    TSourceToken* ColumnTrailingToken = nullptr;
    // The constraint list (ColumnConstraints, a child component), once made.
    TLzConstraintList* Constraints = nullptr;
    bool NeedsNoDestructor() const {
      return FieldNameOverride.NeedsNoDestructor() && FieldPrefixOverride.NeedsNoDestructor() &&
             FieldAliasOverride.NeedsNoDestructor();
    }
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  bool IsFieldObject() const override { return true; }
  bool HasOwnPlainText() const override { return true; }

  WideString GetName() const override;
  bool ForEachChild(TLzChildFn Fn) override;
  void Accept(TLzVisitorAbs* Visitor) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;
  TLz_Node* GetParseTreeNode() override { return GetSourceNode() != nullptr ? GetSourceNode() : this; }
  void LayoutChildren() override;
  void MarkAlignTokens() override;
  IAlignStyle GetAlignStyle() override;

  void Clear();
  WideString GetFieldName();
  WideString GetFieldPrefix();
  WideString GetFieldFullname();
  WideString GetFieldAlias();
  bool GetIsHasAs();
  void SetFieldAlias(const WideString& Text) { SetRare(&TRareFields::FieldAliasOverride, Text); }
  void SetFieldPrefix(const WideString& Text) { SetRare(&TRareFields::FieldPrefixOverride, Text); }
  void SetIsHasAs(bool Value);

  struct TConstraintsPlace {
    static TLzField* Of(const void* Member);
  };

  TLz_Node* AliasClause = nullptr;
  LZ_IN_CLASS_BITS(TLzField, uint8_t, FieldType, 0, 8)
  int32_t AlignWidth = 0;
  int32_t AliasAlignWidth = 0;
  TLz_Node* FieldAttr = nullptr;
  TLz_Node* FieldExpr = nullptr;
  // Owned (a child component, made at its first use); items not owned.
  [[no_unique_address]] TLzConstraintListOnUse<TConstraintsPlace> ColumnConstraints;
  TLzRareFields<TRareFields> RareFields;
};
LZ_ELSEWHERE_OF(TLzField, FieldType, FieldTypePlace)
LZ_ELSEWHERE_OF(TLzField, ColumnConstraints, TConstraintsPlace)

class TLzFieldList : public TLz_Node, public TLzRowFields {
  LZ_NODE_CLASS(TLzFieldList, TLz_Node)
  LZ_NO_DESTRUCTOR_LIST(TLzFieldList)
  static TLzFieldList* Create(bool OwnsItems);

  // As the field list of a table value constructor's row.
  TSourceToken* RowOpen() override { return RowOpenToken; }
  TSourceToken* RowClose() override { return RowCloseToken; }
  WideString RowText() override;

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  void AlignMarkedTokens() override;
  IAlignStyle GetAlignStyle() override;
  ILinefeedsCommaOption GetCommaOption() override;

  int Count() const { return List.Count(); }
  TLzField* GetFields(int Index) const { return List.Get(Index); }
  TLzField* First() const { return List.First(); }
  int Add(TLzField* Field) { TakesItem(); return List.Add(Field); }
  void Insert(int Index, TLzField* Field) { TakesItem(); List.Insert(Index, Field); }
  int IndexOf(const TLzField* Field) const { return List.IndexOf(Field); }
  TLzField* Extract(int Index) { return List.Extract(Index); }
  TLzField* ExtractFirst() { return List.ExtractFirst(); }
  void Clear() { List.Clear(); }
  void ClearAndFree() { List.ClearAndFree(); }
  void Remove(int Index) { List.Remove(Index); }
  int GetFieldIndexByName(const WideString& Text);
  int GetFieldIndexByAlias(const WideString& Text);

  // The tokens of a row of values and of a list with a trailing comma (see
  // core/rarefields.h).
  struct TRareFields {
    TSourceToken* TrailingToken = nullptr;
    TSourceToken* RowOpenToken = nullptr;
    TSourceToken* RowCloseToken = nullptr;
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  LZ_CLAUSE_ITEM_LIST(TLzFieldList, TLzField)
  LZ_IN_RARE(TLzFieldList, TSourceToken*, TrailingToken)
  LZ_IN_RARE(TLzFieldList, TSourceToken*, RowOpenToken)
  LZ_IN_RARE(TLzFieldList, TSourceToken*, RowCloseToken)
  TLzRareFields<TRareFields> RareFields;
};
LZ_CLAUSE_ITEM_LIST_OF(TLzFieldList)
LZ_ELSEWHERE_OF(TLzFieldList, TrailingToken, TrailingTokenPlace)
LZ_ELSEWHERE_OF(TLzFieldList, RowOpenToken, RowOpenTokenPlace)
LZ_ELSEWHERE_OF(TLzFieldList, RowCloseToken, RowCloseTokenPlace)

// ---------------------------------------------------------------------------
// Join trees
// ---------------------------------------------------------------------------

class TLzJoinItemList : public TLz_Node {
  LZ_NODE_CLASS(TLzJoinItemList, TLz_Node)
  LZ_NO_DESTRUCTOR_LIST(TLzJoinItemList)

  bool ForEachChild(TLzChildFn Fn) override;
  void WriteXml(WideString& Out) override;
  void LayoutChildren() override;
  int Count() const { return List.Count(); }
  int Add(TLzJoinItem* Item) { TakesItem(); return List.Add(Item); }
  void Clear() { List.Clear(); }
  TLzJoinItem* GetItems(int Index) const { return List.Get(Index); }

  LZ_CLAUSE_ITEM_LIST(TLzJoinItemList, TLzJoinItem)
};
LZ_CLAUSE_ITEM_LIST_OF(TLzJoinItemList)

// The item list of a join. Most joins (a FROM table joined to nothing) never
// get an item, so the list is made at its first use, as a component of the
// join. It reads as the list (made by ->, get() and the conversion); Items()
// and IfMade() make nothing.
class TLzJoinItemsOnUse {
 public:
  explicit TLzJoinItemsOnUse(TLzJoin* AOwner) : FBits(reinterpret_cast<uintptr_t>(AOwner) | kUnmade) {}
  TLzJoinItemsOnUse(const TLzJoinItemsOnUse&) = delete;
  TLzJoinItemsOnUse& operator=(const TLzJoinItemsOnUse&) = delete;

  TLzJoinItemList* get() const;
  TLzJoinItemList* operator->() const { return get(); }
  operator TLzJoinItemList*() const { return get(); }  // NOLINT: reads as the field
  // The list when it was made, else nil.
  TLzJoinItemList* IfMade() const {
    return (FBits & kUnmade) ? nullptr : reinterpret_cast<TLzJoinItemList*>(FBits);
  }
  // The items (none while the list was not made).
  const TLzCompactVector<TLzJoinItem*>& Items() const;
  // Takes List, made without an owner, as the list while none was made: a
  // join its statement keeps with the parse's nodes has its list kept there
  // too, so that both go by the statement's count. False: List stays the caller's.
  bool Adopt(TLzJoinItemList* List) {
    if ((FBits & kUnmade) == 0) return false;
    FBits = reinterpret_cast<uintptr_t>(List);
    return true;
  }

 private:
  static constexpr uintptr_t kUnmade = 1;
  mutable uintptr_t FBits;
};

class TLzJoin : public TLz_Node {
  LZ_NODE_CLASS(TLzJoin, TLz_Node)
  ~TLzJoin() override;
  // Without a destructor once its alias text is released (the item list and
  // its own tokens are children).
  LZ_NO_DESTRUCTOR(TLzJoin)
  // The rare record and the alias text are made next to the join: one too
  // large for the arena marks it.
  LZ_REPORTS_GAINS(TLzJoin)
  bool NeedsNoDestructor() const override { return inherited::NeedsNoDestructor() && RareFields.NeedsNoDestructor(); }

 protected:
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override {
    RareFields.Release();
    inherited::ReleaseOwnedInto(Batch);
  }

 public:
  // Fields few joins set: those of a join in parentheses (see core/rarefields.h).
  struct TRareFields {
    int32_t NestedLevel = 0;
    TLzJoin* JoinJoin = nullptr;
    TLzNearText Alias;
    TLz_Node* AliasClause = nullptr;
    bool NeedsNoDestructor() const { return Alias.NeedsNoDestructor(); }
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  void WriteXml(WideString& Out) override;
  // Every join item starts a new line, indented past the join's own parentheses.
  void LayoutChildren() override;

  TLzTable* GetLeftMostTable();
  void AnalyzeConditions(TCustomSqlStatement* AStatement);
  int RefreshOrderOfJoinItem();
  void SetJoinJoin(TLzJoin* AJoin) { JoinJoin = AJoin; }
  void SetJoinTable(TLzTable* ATable) { JoinTable = ATable; }
  void SetJoinTableType(uint8_t AType) { JoinTableType = AType; }

  LZ_IN_CLASS_BITS(TLzJoin, uint8_t, JoinTableType, 0, 8)
  LZ_IN_CLASS_BITS(TLzJoin, bool, AliasWithAs, 8, 1)
  LZ_IN_RARE(TLzJoin, int32_t, NestedLevel)
  LZ_IN_RARE(TLzJoin, TLzJoin*, JoinJoin)
  TLzJoinItemsOnUse JoinItems{this};  // owned
  TLzTable* JoinTable = nullptr;
  LZ_IN_RARE(TLzJoin, WideString, Alias)
  LZ_IN_RARE(TLzJoin, TLz_Node*, AliasClause)
  TLzOwnTokenOnUse<u"("> OwnOpenParen{this};
  TLzOwnTokenOnUse<u")"> OwnCloseParen{this};
  TLzRareFields<TRareFields> RareFields;
};
LZ_ELSEWHERE_OF(TLzJoin, JoinTableType, JoinTableTypePlace)
LZ_ELSEWHERE_OF(TLzJoin, AliasWithAs, AliasWithAsPlace)
LZ_ELSEWHERE_OF(TLzJoin, NestedLevel, NestedLevelPlace)
LZ_ELSEWHERE_OF(TLzJoin, JoinJoin, JoinJoinPlace)
LZ_ELSEWHERE_OF(TLzJoin, Alias, AliasPlace)
LZ_ELSEWHERE_OF(TLzJoin, AliasClause, AliasClausePlace)

class TLzJoinItem : public TLz_Node {
  LZ_NODE_CLASS(TLzJoinItem, TLz_Node)
  ~TLzJoinItem() override;
  LZ_NO_DESTRUCTOR(TLzJoinItem)  // its own tokens are children

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  void WriteXml(WideString& Out) override;
  void ApplyWSPadding() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLzTable* GetLeftMostTable();
  void AnalyzeCondition(TCustomSqlStatement* AStatement);
  int GetJoinKeywordWidth();
  // The plain join words of JoinType ("left outer join" ...).
  WideString JoinWords();
  void SetJoinItemJoin(TLzJoin* AJoin) { JoinItemJoin = AJoin; }
  void SetJoinItemTable(TLzTable* ATable) { JoinItemTable = ATable; }
  void SetJoinQual(TLz_Node* Qual) { JoinQual = Qual; }
  void SetJoinQualType(uint8_t Value) { JoinQualType = Value; }
  void SetJoinItemTableType(uint8_t Value) { JoinItemTableType = Value; }
  void SetJoinType(uint8_t Value) { JoinType = Value; }
  void SetParentId(int32_t Value) { ParentId = Value; }
  bool HasJoinedPart() const { return JoinItemTable != nullptr || JoinItemJoin != nullptr; }

  uint8_t JoinItemTableType = 0;
  TLz_Node* JoinQual = nullptr;
  TLzJoin* JoinItemJoin = nullptr;
  TLzTable* JoinItemTable = nullptr;
  uint8_t JoinQualType = 0;
  uint8_t JoinType = 0;
  int32_t ParentId = -1;
  TLzOwnTokenOnUse<u"using"> OwnUsing{this};
  TLzOwnTokenOnUse<u"on"> OwnOn{this};
  TLzOwnTokenOnUse<u"("> OwnOpenParen{this};
  TLzOwnTokenOnUse<u")"> OwnCloseParen{this};
  TSourceToken* InnerToken = nullptr;
  TSourceToken* JoinHintToken = nullptr;
  bool HasInner = false;

 private:
  // Token i of the condition's source node; nil when the condition or its
  // source node is missing.
  TSourceToken* QualToken(int Index);
};

class TLzJoinList : public TLz_Node {
  LZ_NODE_CLASS(TLzJoinList, TLz_Node)
  LZ_NO_DESTRUCTOR_LIST(TLzJoinList)

  bool ForEachChild(TLzChildFn Fn) override;
  void WriteXml(WideString& Out) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  IAlignStyle GetAlignStyle() override;
  ILinefeedsCommaOption GetCommaOption() override;
  int Count() const { return List.Count(); }
  int Add(TLzJoin* Join) { TakesItem(); return List.Add(Join); }
  void Clear() { List.Clear(); }
  TLzJoin* GetItems(int Index) const { return List.Get(Index); }

  LZ_CLAUSE_ITEM_LIST(TLzJoinList, TLzJoin)
};
LZ_CLAUSE_ITEM_LIST_OF(TLzJoinList)

// ---------------------------------------------------------------------------
// TOP and FOR UPDATE
// ---------------------------------------------------------------------------

class TLzTopClause : public TLz_Node {
  LZ_NODE_CLASS(TLzTopClause, TLz_Node)
  ~TLzTopClause() override;

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;

  // Holder: a general node whose Int1 is the kind (1 value, 2 parenthesised
  // expression, 3 parenthesised sub-query), Node1 the value, Item1 and Item2
  // the parentheses.
  void AssignTopValue(TLz_DummyNode* Holder);
  void Analyze(TCustomSqlStatement* AStatement);
  bool GetPercent() const { return PercentToken != nullptr; }
  bool GetWithties() const { return TiesToken != nullptr; }

  TLz_Node* TopExpr = nullptr;
  TLz_Node* TopSubqueryNode = nullptr;
  std::unique_ptr<TCustomSqlStatement> TopSubquery;
  TSourceToken* OpenParenToken = nullptr;
  TSourceToken* CloseParenToken = nullptr;
  TSourceToken* PercentToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* TiesToken = nullptr;
  TSourceToken* TopToken = nullptr;
};

class TLzForUpdate : public TLz_Node {
  LZ_NODE_CLASS(TLzForUpdate, TLz_Node)

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  TLz_Node* GetParseTreeNode() override { return GetSourceNode() != nullptr ? GetSourceNode() : this; }

  void Analyze(TCustomSqlStatement* AStatement);
  void SetForUpdateType(uint8_t Value) { ForUpdateType = Value; }
  void SetUpdateList(TLz_Node* Value) { UpdateList = Value; }
  void SetWaitTime(int32_t Value) { WaitTime = Value; }
  void SetWaitType(uint8_t Value) { WaitType = Value; }

  int32_t WaitTime = 0;
  TLz_Node* UpdateList = nullptr;
  uint8_t ForUpdateType = 0;
  uint8_t WaitType = 0;
  // The wait node of the source node (its tokens are NOWAIT or WAIT n).
  TLz_Node* WaitNode = nullptr;
};

// ---------------------------------------------------------------------------
// WITH list, ORDER BY, GROUP BY
// ---------------------------------------------------------------------------

// One common table expression of a WITH list.
#define TCommonTableExpression_FIELDS(T, N, P, V) \
  N(NameAttr) T(OpenParenToken) P(TLz_List*, ColumnList, LzWalkTokens) T(CloseParenToken) T(AsToken) \
  P(TCustomSqlStatement*, Body, LzWalkItem)
class TCommonTableExpression : public TLz_Node {
  LZ_NODE_CLASS(TCommonTableExpression, TLz_Node)

  // name[(columns)] AS body; the formatted form starts AS on a new line.
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;
  // The body under the name.
  void LayoutChildren() override;

  LZ_NODE_FIELDS(TCommonTableExpression)
};

class TLzCTE : public TLz_Node {
  LZ_NODE_CLASS(TLzCTE, TLz_Node)
  ~TLzCTE() override;

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;
  // Each common table expression after the first starts a new line.
  void LayoutChildren() override;

  TSourceToken* WithToken = nullptr;
  TSourceToken* SemicolonToken = nullptr;
  TLz_List* Items = nullptr;  // owned list, items not owned
};

class TLzOrderBy : public TLz_Node {
  LZ_NODE_CLASS(TLzOrderBy, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzOrderBy)  // its own tokens and NULLS holder are children

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void WriteXml(WideString& Out) override;
  TLz_Node* GetParseTreeNode() override { return GetSourceNode() != nullptr ? GetSourceNode() : this; }
  void LayoutChildren() override;

  void SetSortExpr(TLz_Node* Node) { SortExpr = Node; }
  void SetSortItemType(uint8_t Value) { SortItemType = Value; }
  void SetNullsOrder(uint8_t Value) { NullsOrder = Value; }
  void SetSortSubquery(TCustomSqlStatement* Value) { sortSubquery = Value; }
  void SetSortType(uint8_t Value) { SortType = Value; }

  TLz_Node* SortExpr = nullptr;
  uint8_t SortType = 0;
  uint8_t SortItemType = 0;
  TCustomSqlStatement* sortSubquery = nullptr;
  uint8_t NullsOrder = 0;
  TLzOwnTokenOnUse<u"asc"> OwnAsc{this};
  TLzOwnTokenOnUse<u"desc"> OwnDesc{this};
  // The holder of the NULLS FIRST / LAST tokens a client gives the item,
  // made at the first use (a child of the item, the same one after); the
  // items of a parse never have one.
  TLz_DummyNode* NullsHolder();
  TLz_DummyNode* NullsHolderIfMade() const { return FNullsHolder; }
  int32_t ItemForm = 1;
  TSourceToken* Form2Token1 = nullptr;
  TSourceToken* Form2Token2 = nullptr;
  TSourceToken* Form3Token1 = nullptr;
  TSourceToken* Form3Token2 = nullptr;
  TLz_Node* Form2Node = nullptr;

  // The source sort item's parts (its class is the node library's).
  TSourceToken* SourceSortToken = nullptr;
  uint8_t SourceNullsOrder = 0;
  TLz_Node* SourceNullsNode = nullptr;

 private:
  TLz_DummyNode* FNullsHolder = nullptr;
};

class TLzOrderByList : public TLz_Node {
  LZ_NODE_CLASS(TLzOrderByList, TLz_Node)
  LZ_NO_DESTRUCTOR_LIST(TLzOrderByList)

  bool ForEachChild(TLzChildFn Fn) override;
  void WriteXml(WideString& Out) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  int Count() const { return List.Count(); }
  TLzOrderBy* GetItems(int Index) const { return List.Get(Index); }
  TLzOrderBy* First() const { return List.First(); }
  int Add(TLzOrderBy* Item) { TakesItem(); return List.Add(Item); }
  void Insert(int Index, TLzOrderBy* Item) { TakesItem(); List.Insert(Index, Item); }
  int IndexOf(const TLzOrderBy* Item) const { return List.IndexOf(Item); }
  TLzOrderBy* Extract(int Index) { return List.Extract(Index); }
  TLzOrderBy* ExtractFirst() { return List.ExtractFirst(); }
  void Clear() { List.Clear(); }
  void Remove(int Index) { List.Remove(Index); }

  LZ_CLAUSE_ITEM_LIST(TLzOrderByList, TLzOrderBy)
};
LZ_CLAUSE_ITEM_LIST_OF(TLzOrderByList)

#define TLzGroupByItem_FIELDS(T, N, P, V) \
  N(ItemNode) N(ItemModifier) T(ItemTrailingToken)
class TLzGroupByItem : public TLz_Node {
  LZ_NODE_CLASS(TLzGroupByItem, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzGroupByItem)

  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void LayoutChildren() override;
  void Analyze(TCustomSqlStatement* AStatement);

  LZ_NODE_FIELDS(TLzGroupByItem)
};

class TLzGroupBy : public TLz_Node {
  LZ_NODE_CLASS(TLzGroupBy, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzGroupBy)

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;
  // Items after the first line up with the first (or all start on a new line
  // under GroupByClauseInNewline).
  void LayoutChildren() override;
  void Analyze(TCustomSqlStatement* AStatement);
  WideString GetItemsText();
  WideString GetItemsPrettyText();

  TSourceToken* GroupToken = nullptr;
  TSourceToken* ByToken = nullptr;
  TSourceToken* AllToken = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* CubeRollupToken = nullptr;
  TLz_List* Items = nullptr;

 private:
  WideString ItemsText(bool Pretty);
};

// ---- Statement unit word lists ----
// The upper-cased text begins with one of the 21 SQL Server table-hint words.
bool IsTableHintText(const WideString& Text);
// Binary search of Text (unquoted) in List[Low..High] by CompareTextInvariant:
// 0 found, -1 not found.
int SearchColumnWordList(int Low, int High, WideStringView Text,
                         const std::vector<WideStringView>& List);
int SearchTableWordList(int Low, int High, WideStringView Text,
                        const std::vector<WideStringView>& List);
const std::vector<WideStringView>& MssqlTableHintWords();
const std::vector<WideStringView>& MssqlPseudoColumns();
const std::vector<WideStringView>& OraclePseudoColumns();
const std::vector<WideStringView>& Db2PseudoColumns();
const std::vector<WideStringView>& MssqlTriggerTables();
