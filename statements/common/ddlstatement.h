// CREATE VIEW, CREATE INDEX, the common DROP TABLE / VIEW / INDEX statements
// and CREATE DATABASE.
#pragma once

#include <cstdint>

#include "statements/sqlstatement.h"

// The header holds only pointers and return types of these classes, so forward declarations are
// enough.
class TSelectSqlStatement;
class TLz_Attr;
class TLz_CreateViewSqlStatement;
class TLz_CreateIndexSqlStatement;
class TLz_DropTableStmt;
class TLz_CreateDatabaseStmt;

// DoParseStatement copies the flags, name, columns and check data from the tree and builds the
// child SELECT; the text, walk, line breaks and layout read those fields together with the grammar
// node.
class TCreateViewSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TCreateViewSqlStatement, TCustomSqlStatement)

  WideString GetName() const override;
  // Same value as GetName.
  WideString GetViewName() const { return GetName(); }
  void BuildSqlDesc() override;
  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The setters assign without checks; BuildSqlDesc reads the values, so for example
  // SetCheckOption(2) prints " with check option".
  void SetForceOption(uint8_t Value) { ForceOption = Value; }
  void SetOrReplace(uint8_t Value) { OrReplace = Value; }
  void SetViewColumnList(TLz_List* Value) { ViewColumnList = Value; }
  void SetSubquery(TSelectSqlStatement* Value) { Subquery = Value; }
  void SetCheckOption(uint8_t Value) { CheckOption = Value; }
  void SetCheckConstraintName(const WideString& Value) { CheckConstraintName = Value; }

  TLz_CreateViewSqlStatement* ViewRoot() const;
  // The first view-option node that is set (nil when none).
  TLz_Node* ViewOption() const;

  // 1 prints force, 2 noforce, anything else neither.
  uint8_t ForceOption = 0;
  // Only 1 prints "or replace".
  uint8_t OrReplace = 0;
  TLz_List* ViewColumnList = nullptr;
  TSelectSqlStatement* Subquery = nullptr;
  // 0 for none; 1 .. 4 select the check clause text.
  uint8_t CheckOption = 0;
  // Printed after " constraint " whenever non-empty.
  WideString CheckConstraintName;
  // Nil unless the tree's name node is an attribute.
  TLz_Attr* ViewName = nullptr;
  // Its items 1 .. 3 are printed and walked.
  TLz_Node* ViewPrefixClause = nullptr;
};

// Keeps the kind bits, the table and the name; the column fields go into the base class's Fields.
class TCreateIndexSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TCreateIndexSqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TCreateIndexSqlStatement)

  // Elements of IndexKinds besides the grammar's kind code.
  static constexpr uint8_t ikClustered = 3;
  static constexpr uint8_t ikNonClustered = 4;

  WideString GetName() const override;
  WideString GetIndexName() const { return GetName(); }
  void BuildSqlDesc() override;
  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  void SetIndexKinds(uint8_t Value) { IndexKinds = Value; }
  void SetIndexTable(TLzTable* Value) { IndexTable = Value; }
  void AddIndexColumns(TLz_List* List);
  // A Kind of 8 or more gives false instead of shifting past the byte. Example: IndexKinds 0x08
  // makes HasIndexKind(ikClustered) true.
  bool HasIndexKind(uint8_t Kind) const { return Kind < 8 && (IndexKinds & (1u << Kind)) != 0; }

  TLz_CreateIndexSqlStatement* IndexRoot() const;

  uint8_t IndexKinds = 0;  // a set of small integers, one bit each
  // Created in the constructor and cleared, not replaced, by ResetModel.
  TLzTable* IndexTable = nullptr;
  TLz_Node* IndexName = nullptr;
};

// Keeps the dropped view's name as text for the description and as node for the walk.
class TDropViewSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TDropViewSqlStatement, TCustomSqlStatement)

  WideString GetName() const override;
  void BuildSqlDesc() override;
  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void SetCascadeConstraints(uint8_t Value) { CascadeConstraints = Value; }
  void SetViewNameText(const WideString& Value) { ViewNameText = Value; }

  // 1 when the cascade flag was seen; then own tokens 2 and 3 are walked.
  uint8_t CascadeConstraints = 0;
  // Captured during analysis; SetViewNameText changes the printed name without touching the node.
  WideString ViewNameText;
  TLz_Node* ViewName = nullptr;
};

// Keeps the dropped index's name as text and as node, and the FORCE flag.
class TDropIndexSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TDropIndexSqlStatement, TCustomSqlStatement)

  WideString GetName() const override;
  void BuildSqlDesc() override;
  void ResetModel() override;
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void SetForce(uint8_t Value) { Force = Value; }
  void SetIndexNameText(const WideString& Value) { IndexNameText = Value; }

  uint8_t Force = 0;
  // Captured during analysis and printed by BuildSqlDesc.
  WideString IndexNameText;
  TLz_Node* IndexName = nullptr;
};

// One table object per dropped name, in source order, plus the flags that name-list dialects
// record.
class TDropTableSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TDropTableSqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TDropTableSqlStatement)

  // The names of the dropped tables joined by ","; empty before a parse.
  WideString GetName() const override;
  // Rebuilt from the walk unless a layout override text is set.
  WideString GetAsText() override;
  void BuildSqlDesc() override;
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  bool ForEachChild(TLzChildFn Fn) override;
  // The temporary kind (1 .. 6 as in CREATE TABLE), IF EXISTS and RESTRICT /
  // CASCADE that the composed text carries.
  void SetTempKind(uint8_t Value) { TempKind = Value; }

  TLz_DropTableStmt* DropRoot() const;

  // Index into the description's kind table; values above 6 print plain "drop table ".
  uint8_t TempKind = 0;
  bool IfExists = false;
  bool Restrict = false;
  bool Cascade = false;
};

// Registers the database name when the grammar gives a CREATE DATABASE node, and otherwise leaves
// the statement to the base class.
class TCreateDatabaseSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TCreateDatabaseSqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TCreateDatabaseSqlStatement)

  void BuildSqlDesc() override;
  // 0 when the name was registered; -1 for a missing or foreign root and for
  // a fault (recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  bool ForEachChild(TLzChildFn Fn) override;

  TLz_CreateDatabaseStmt* DatabaseRoot() const;
};
