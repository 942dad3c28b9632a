// ALTER TABLE of every dialect: the statement, its options (one class for the
// actions of every dialect, told apart by their kind and vendor) and the list
// of options.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "statements/sqlstatement.h"

class TLz_Attr;
class TLz_AttrList;
class TLzConstraintList;
class TLzConstraintRefClause;
class TLz_alterTableStmt;

// One action of an ALTER TABLE statement.
class TLzAlterTableOption : public TLz_Node {
  LZ_NODE_CLASS(TLzAlterTableOption, TLz_Node)
  LZ_NODE_TEXT_FORM
  ~TLzAlterTableOption() override;

  enum : uint8_t {
    atoAddColumn, atoModifyColumn, atoAlterColumn, atoDropColumn, atoSetUnusedColumn,
    atoDropUnusedColumns, atoDropColumnsContinue, atoRenameColumn, atoChangeColumn,
    atoRenameTable, atoAddConstraint, atoAddIndex, atoAddPrimaryKey, atoAddUnique,
    atoAddForeignKey, atoModifyConstraint, atoRenameConstraint, atoDropConstraint,
    atoDropPrimaryKey, atoDropForeignKey, atoDropUnique, atoDropCheck, atoDropPartitioningKey,
    atoDropRestrictOnDrop, atoDropIndex, atoDropKey, atoAlterForeignKey, atoAlterCheck,
    atoCheckConstraint, atoOracleClause, atoOracleKeyword, atoOracleTableProperty,
    atoEnableTrigger, atoNone, atoDb2Add, atoAddRestrictOnDrop, atoDb2Option
  };

  // 0, or -1 when a fault was raised (the steps done so far stay).
  int32_t Analyze(TCustomSqlStatement* Statement);
  TLz_AttrList* GetColumnNameList();
  // The message of the fault that made the last analysis fail.
  WideString AnalysisFault;

  TLz_AttrList* ColumnNameList = nullptr;  // owned, made on first use
  std::unique_ptr<TLzFieldList> ColumnFields;  // not owning: the fields are children of the option
  uint8_t OptionKind = atoNone;
  TLz_Node* TargetName = nullptr;
  TLz_Attr* TargetNameAttr = nullptr;
  TLz_Node* ColumnDef = nullptr;
  TLz_List* ColumnDefList = nullptr;
  TLz_List* IndexColumns = nullptr;
  TSourceToken* ColumnToken = nullptr;
  TSourceToken* IndexName = nullptr;
  TLz_Node* TrailingTokens = nullptr;
  TLz_Node* ConstraintNameTokens = nullptr;
  TLzConstraintRefClause* ReferencesClause = nullptr;
  TSourceToken* AddToken = nullptr;  // owned default "add"
  TSourceToken* DropToken = nullptr;
  TSourceToken* AlterToken = nullptr;
  TSourceToken* PrimaryToken = nullptr;  // owned default "primary"
  TSourceToken* ForeignToken = nullptr;  // owned default "foreign"
  TSourceToken* KeyToken = nullptr;      // owned default "key"
  TSourceToken* IndexToken = nullptr;    // owned default "index"
  TSourceToken* UniqueToken = nullptr;   // owned default "unique"
  TSourceToken* CheckToken = nullptr;
  TSourceToken* ModifyToken = nullptr;
  TSourceToken* ConstraintToken = nullptr;
  TSourceToken* ToToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* RenameToken = nullptr;
  TSourceToken* ConstraintName = nullptr;
  TSourceToken* ConstraintToToken = nullptr;
  TSourceToken* NewConstraintName = nullptr;
  TSourceToken* CascadeToken = nullptr;
  TSourceToken* SetToken = nullptr;
  TSourceToken* DefaultToken = nullptr;
  TSourceToken* DefaultValue = nullptr;
  TSourceToken* DropIndexName = nullptr;
  TSourceToken* PartitioningToken = nullptr;
  uint8_t HasParenthesis = 0;
  TLz_Node* OracleClauseNode = nullptr;
  TLz_Node* OracleKeywordNode = nullptr;
  TSourceToken* OracleWord1 = nullptr;
  TSourceToken* OracleWord2 = nullptr;
  TSourceToken* RenameWord = nullptr;
  TSourceToken* RenameToWord = nullptr;
  TSourceToken* NewTableName = nullptr;
  TSourceToken* OracleWordA = nullptr;
  TSourceToken* OracleWordB = nullptr;
  TLz_Node* DropColumnNode = nullptr;
  TLz_Node* RenameColumnNode = nullptr;
  TLz_List* ConstraintNodeList = nullptr;
  TLz_Node* ConstraintNode = nullptr;
  TLz_Node* ConstraintStateNode = nullptr;
  TLz_Node* DropOptionsNode = nullptr;
  TSourceToken* ColumnToken2 = nullptr;
  TSourceToken* ColumnNameToken = nullptr;
  TSourceToken* RowGuidColToken = nullptr;
  TLz_Node* DataTypeNode = nullptr;
  TLz_Node* CollateNode = nullptr;
  TLz_Node* NullNode = nullptr;
  TLz_List* UniqueColumnList = nullptr;
  TLz_List* MssqlConstraintList = nullptr;
  TSourceToken* WithToken = nullptr;
  TLz_List* MssqlDropItems = nullptr;
  TLz_Node* MssqlCheckConstraintNode = nullptr;
  TLz_Node* MssqlTriggerNode = nullptr;
  TSourceToken* RestrictToken = nullptr;
  TSourceToken* RestrictOnToken = nullptr;
  TSourceToken* RestrictDropToken = nullptr;
  TLz_Node* Db2ConstraintNode = nullptr;
  TLz_Node* Db2ColumnAlteration = nullptr;
  TLz_Node* Db2AddNode = nullptr;
  TLz_Node* Db2ConstraintAlteration = nullptr;
  // What a DB2 DROP drops: 1 PRIMARY KEY, 2 FOREIGN KEY, 3 UNIQUE, 4 CHECK,
  // 5 CONSTRAINT, 6 PARTITIONING KEY, 7 RESTRICT ON DROP; 0 for other options.
  int32_t Db2DropKind = 0;
  TLz_Node* Db2OptionNode = nullptr;
  std::unique_ptr<TLzConstraintList> Constraints;  // not owning

 private:
  void NameMarks(TCustomSqlStatement* Statement);
  void AddField(TLz_Node* Definition, TCustomSqlStatement* Statement);
};

// The options of an ALTER TABLE statement; holds them without owning them.
class TLzAlterTableOptionList : public TLz_Node {
  LZ_NODE_CLASS(TLzAlterTableOptionList, TLz_Node)

  int Add(TLz_Node* Option);
  void Clear() { Items.clear(); }
  int Count() const { return static_cast<int>(Items.size()); }
  // The option at Index; ETessaroError for an index outside the list or an
  // item of another class.
  TLzAlterTableOption* GetItems(int Index) const;

  std::vector<TLz_Node*> Items;
};

class TAlterTableStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TAlterTableStatement, TCustomSqlStatement)
  ~TAlterTableStatement() override;

  void BuildSqlDesc() override;
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root, an option of
  // another class, or a fault (the last two recorded as errors).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  bool ForEachChild(TLzChildFn Fn) override;
  void LayoutChildren() override;
  void SetAlterTableOptions(TLzAlterTableOptionList* List);

  TLz_alterTableStmt* AlterRoot() const;

  TLzAlterTableOptionList* AlterTableOptions = nullptr;  // owned
};
