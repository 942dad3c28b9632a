// Column and table constraints, REFERENCES clauses, constraint columns and
// column definitions.
#pragma once

#include <cstdint>
#include <vector>

#include "core/u_nodes.h"
#include "nodes/nameparts.h"

class TLzConstraintRefClause;

// One column or table constraint.
class TLzConstraint : public TLz_Node {
  LZ_NODE_CLASS(TLzConstraint, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzConstraint)
  LZ_NODE_TEXT_FORM

  // Constraint types (0 .. 8 are the automation's).
  enum : uint8_t {
    ctUnknown, ctNotnull, ctNull, ctUnique, ctPrimarykey, ctForeignkey, ctCheck, ctDefault,
    ctReference, ctKey, ctAutoIncrement, ctIndex, ctTwoWords, ctIndexKind13, ctIndexKind14,
    ctIdentity, ctCollate, ctOneWord, ctThreeWords, ctDb2Kind19, ctDb2Kind20, ctDb2Kind21,
    ctDb2Kind22, ctDb2Kind23
  };
  static constexpr uint8_t clColumn = 0;
  static constexpr uint8_t clTable = 1;

  ~TLzConstraint() override;
  // The destructor frees the key column list, when one was made.
  bool NeedsNoDestructor() const override {
    return TLz_Node::NeedsNoDestructor() && KeyColumnAttrs == nullptr &&
           ConstraintName.NeedsNoDestructor();
  }

  // Registers the index name and key columns with Statement and analyses the
  // expressions and REFERENCES clause; nothing without a statement.
  void Analyze(TLz_Node* AParent, TLzStatementLink* Statement, uint8_t ClauseKind);
  TLz_AttrList* GetKeyColumnAttrs();
  void SetRefClause(TLzConstraintRefClause* Clause) { RefClause = Clause; }
  bool IsTableLevel() const { return ConstraintLevel == clTable; }

  TLzConstraintRefClause* RefClause = nullptr;
  TLz_AttrList* KeyColumnAttrs = nullptr;  // owned, made on first use
  TLzNearText ConstraintName;
  uint8_t ConstraintType = ctUnknown;
  uint8_t ConstraintLevel = clColumn;
  TLz_List* ColumnList = nullptr;
  TLz_Node* ColExpr = nullptr;
  TSourceToken* CollationToken = nullptr;
  // Own defaults, made at their first read; the grammars replace them.
  TLzOwnTokenOnUse<u""> LeadToken1{this};
  TLzOwnTokenOnUse<u""> LeadToken2{this};
  TLzOwnTokenOnUse<u"not"> NotToken{this};
  TLzOwnTokenOnUse<u"null"> NullToken{this};
  TLzOwnTokenOnUse<u"unique"> UniqueToken{this};
  TLzOwnTokenOnUse<u"primary"> PrimaryToken{this};
  TLzOwnTokenOnUse<u"key"> KeyToken{this};
  TLzOwnTokenOnUse<u"check"> CheckToken{this};
  TLzOwnTokenOnUse<u"("> OpenParenToken{this};
  TLzOwnTokenOnUse<u")"> CloseParenToken{this};
  TLzOwnTokenOnUse<u"default "> DefaultToken{this};
  TLzOwnTokenOnUse<u"references"> ReferencesToken{this};
  TLzOwnTokenOnUse<u"identity"> IdentityToken{this};
  TLzOwnTokenOnUse<u"collate"> CollateToken{this};
  TLzOwnTokenOnUse<u"index"> IndexToken{this};
  TLzOwnTokenOnUse<u"auto_increment"> AutoIncrementToken{this};
  TLzOwnTokenOnUse<u"foreign"> ForeignToken{this};
  TSourceToken* Kind17Word = nullptr;
  TSourceToken* Kind12Words[2] = {nullptr, nullptr};
  TSourceToken* UniqueKeyWord = nullptr;
  TSourceToken* IndexNameToken = nullptr;
  TLz_DummyNode* IndexTypeNode = nullptr;
  TSourceToken* ClusterWord = nullptr;
  TSourceToken* DefaultWords2[2] = {nullptr, nullptr};
  TSourceToken* KindWord13 = nullptr;
  TSourceToken* KindWord14 = nullptr;
  TSourceToken* Kind19Words[4] = {nullptr, nullptr, nullptr, nullptr};
  // Items 1 .. 7; Node1 a nested general node (items 1 .. 7, its own Node1
  // with items 1 .. 6, its Attr with items 1 .. 5).
  TLz_DummyNode* Kind20Node = nullptr;
  TLz_Node* TailNode = nullptr;
  TLz_DummyNode* IndexOptionNode = nullptr;  // Num1 selects its layout (1 or 2)
  TLz_Node* Kind21Node = nullptr;
  TLz_DummyNode* Kind22Node = nullptr;
  TLz_DummyNode* Kind23Node = nullptr;
  TLz_Node* CheckAttributesNode = nullptr;
  TLz_Node* IdentitySeed = nullptr;
  TLz_Node* IdentityIncrement = nullptr;
  TSourceToken* IdentityComma = nullptr;
  TSourceToken* DefaultWords1[2] = {nullptr, nullptr};
  TLz_DummyNode* Kind18Node = nullptr;
  TLz_Node* ConstraintTrailer = nullptr;
};

// The constraints of a column or of a table.
class TLzConstraintList : public TLz_Node, public nodeitems::TLzItemList<TLzConstraint> {
  LZ_NODE_CLASS(TLzConstraintList, TLz_Node)
  LZ_NODE_TEXT_FORM

  TLzConstraintList(TLzComponent* AOwner, bool AOwnsObjects);

  // Frees the constraints (while owning them), then owns none.
  void ClearAndFree();
  TLzConstraint* GetConstraints(int Index) const { return GetItem(Index); }
  TLzConstraint* First() const { return GetItem(0); }
  TLzConstraint* ExtractFirst() { return Extract(0); }
};

// One column of a REFERENCES column list.
class TLzConstraintColumn : public TLz_Node {
  LZ_NODE_CLASS(TLzConstraintColumn, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzConstraintColumn)
  LZ_NODE_TEXT_FORM

  TLz_Attr* ColumnAttr = nullptr;
  TSourceToken* ColumnSuffix = nullptr;
};

class TLzConstraintColumnList : public TLz_Node,
                                public nodeitems::TLzItemList<TLzConstraintColumn> {
  LZ_NODE_CLASS(TLzConstraintColumnList, TLz_Node)
  LZ_NODE_TEXT_FORM

  TLzConstraintColumnList(TLzComponent* AOwner, bool AOwnsObjects);
};

// REFERENCES clause of a foreign key or column reference.
class TLzConstraintRefClause : public TLz_Node {
  LZ_NODE_CLASS(TLzConstraintRefClause, TLz_Node)
  LZ_NODE_TEXT_FORM

  ~TLzConstraintRefClause() override;

  // Links the referenced table and makes a constraint column, linked to that
  // table, of each referenced column; nothing without a statement.
  void Analyze(TLz_Node* AParent, TLzStatementLink* Statement, uint8_t ClauseKind);
  void SetKeyMatch(uint8_t Value) { KeyMatch = Value; }
  void SetKeyAction(uint8_t Value) { KeyAction = Value; }
  void SetKeyDeleteReference(uint8_t Value) { KeyDeleteReference = Value; }
  void SetKeyUpdateReference(uint8_t Value) { KeyUpdateReference = Value; }

  uint8_t KeyMatch = 0;
  uint8_t KeyAction = 0;
  uint8_t KeyDeleteReference = 0;
  uint8_t KeyUpdateReference = 0;
  TLz_Attr* q_name = nullptr;
  TLz_List* column_list = nullptr;
  TLzConstraintColumnList* RefColumns = nullptr;  // owned, not owning its items
  TLz_Node* ParenNode = nullptr;
  TLz_DummyNode* MatchNode = nullptr;
  TLz_DummyNode* ActionNode = nullptr;
  TLzOwnTokenOnUse<u"references"> RefKeywordToken{this};
  TLz_Node* RefTrailer = nullptr;
};

// One column definition of CREATE TABLE (or of a table variable).
class TLzColumnDef : public TLz_Node {
  LZ_NODE_CLASS(TLzColumnDef, TLz_Node)

  ~TLzColumnDef() override;

  void SetColumnType(TLz_TypeName* Type) { ColumnType = Type; }
  // Takes List as the column's constraint list; a list the definition made
  // itself is freed, a list given to it is not (its giver keeps it).
  void SetColumnConstraintList(TLzConstraintList* List);
  WideString GetColumnName() const { return WideString(); }

  TLzConstraintList* ColumnConstraintList = nullptr;
  TLz_TypeName* ColumnType = nullptr;
  TSourceToken* ColumnNameToken = nullptr;
  TLz_List* RawColumnConstraintList = nullptr;
  TLz_Node* ComputedExpr = nullptr;
  TSourceToken* ComputedToken1 = nullptr;
  TSourceToken* ComputedToken2 = nullptr;
  TSourceToken* ComputedNotToken = nullptr;   // NOT NULL after PERSISTED
  TSourceToken* ComputedNullToken = nullptr;
  TSourceToken* TrailingToken = nullptr;

 private:
  bool OwnsConstraintList = true;
};
