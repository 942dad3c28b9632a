// CREATE TABLE of every dialect: the table model (one table whose fields are
// the columns and whose constraint list holds the table constraints), the AS
// query as a child select, and the vendor clauses after the column list.
#pragma once

#include <cstdint>

#include "nodes/constraints.h"
#include "statements/sqlstatement.h"

class TSelectSqlStatement;
class TLz_CreateTableStmt;

class TCreateTableSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TCreateTableSqlStatement, TCustomSqlStatement)
  LZ_NO_DESTRUCTOR(TCreateTableSqlStatement)
  LZ_STATEMENT_REPORTS_GAINS(TCreateTableSqlStatement)
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

  // Temporary kinds (TempTableType).
  enum : uint8_t { ttNone, ttTemporary, ttTemp, ttLocalTemporary, ttLocalTemp, ttGlobalTemporary, ttGlobalTemp };

  // ---- Statement operations ----
  // CREATE TABLE name OF type: the Oracle and DB2 grammars build no tree for
  // this form, and a clean check of it leaves nothing to analyse.
  bool ParsesWithoutTree() const override { return true; }
  void BuildSqlDesc() override;
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root and for a
  // fault on the way (recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  // ---- Node operations ----
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  void AlignMarkedTokens() override;

  // ---- Automation setters (plain stores) ----
  void SetSelectStmt(TSelectSqlStatement* Value) { SelectStmt = Value; }
  void SetTempTableType(uint8_t Value) { TempTableType = Value; }
  void SetLikeKind(int32_t Value) { LikeKind = Value; }
  void SetLikeTableText(const WideString& Value) { LikeTableText = Value; }
  TLzConstraintList* TableConstraintList() const;

  // ---- Element analysis ----
  void AddTableElements(TLz_List* List);
  void AddColumnNames(TLz_List* List);

  // The grammar's node (nil when Root is none or of another class).
  TLz_CreateTableStmt* CreateRoot() const;
  // Root token I: 0 CREATE, 1 TABLE, 2 "(", 3 ")" (nil outside the list).
  TSourceToken* RootToken(int Index) const;
  int ColumnCount() const;
  int ConstraintCount() const;

  // ---- Fields ----
  uint8_t TempTableType = ttNone;
  bool TablePropertiesFirst = false;

 private:
  // The analysis set AsKeyword / IgnoreReplaceKeyword (until then the AS
  // query's text reads "as" with no word before it).
  bool FAsSet = false;
  bool FIgnoreSet = false;

 public:
  int32_t LikeKind = -9999;
  TSelectSqlStatement* SelectStmt = nullptr;
  TLzTextOnUse LikeTableText;  // set by CREATE TABLE ... LIKE only
  TLz_Node* OnCommitClause = nullptr;
  TSourceToken* TextImageOnToken = nullptr;
  TLz_Node* PhysicalProperties = nullptr;
  TLz_Node* TableProperties = nullptr;
  TSourceToken* AsKeyword = nullptr;             // nil until the analysis sets one
  TSourceToken* IgnoreReplaceKeyword = nullptr;  // nil until the analysis sets one
  // The keywords before the AS query: the analysis's, else an "as" and an
  // empty word of the statement's own (made at the first read).
  TSourceToken* AsKeywordToken();
  TSourceToken* IgnoreReplaceKeywordToken();

 private:
  void AddColumnDef(TLz_Node* Item);
  void CheckDataType(TLzField* Field, TSourceToken* NameToken);
  TSourceToken* TableNameToken() const;
  TSourceToken* FOwnedAs = nullptr;
  TSourceToken* FOwnedIgnore = nullptr;
};
