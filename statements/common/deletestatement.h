// The DELETE statement of every dialect: the target table, whether FROM was
// written, the second FROM list, WHERE (or WHERE CURRENT OF), TOP, OUTPUT,
// RETURNING and OPTION.
#pragma once

#include "statements/common/dmlstatement.h"

class TDeleteSqlStatement : public TLzFilteredChangeStatement {
  LZ_STATEMENT_CLASS(TDeleteSqlStatement, TLzFilteredChangeStatement)
  LZ_NO_DESTRUCTOR(TDeleteSqlStatement)
  LZ_STATEMENT_REPORTS_GAINS(TDeleteSqlStatement)
  ~TDeleteSqlStatement() override;
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

  void BuildSqlDesc() override;
  // Forgets the model of the last analysis, references into its tree included.
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root, or when the
  // analysis failed (the fault is recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;

  bool ForEachChild(TLzChildFn Fn) override;
  void WriteXml(WideString& Out) override;
  void ApplyLinebreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  // ---- Clause texts: the client text when set, else the model's ----
  void SetIsHasFrom(bool Value) { IsHasFrom = Value; }

  WideString GetJoinListText(TLzJoinList* List);
  WideString GetJoinListPrettyText(TLzJoinList* List);
  WideString GetDeleteTablesText() { return GetJoinListText(DeleteTables.IfMade()); }
  WideString GetUsingTablesText() { return GetJoinListText(JoinTables.IfMade()); }
  WideString GetFieldsPrettyText();
  WideString GetAssignmentText();
  // Access: the field list's text (empty for other dialects).
  WideString GetAccessFieldsText();

  class TLz_DeleteStmt* DeleteRoot() const;
  TSourceToken* DeleteKeyword() const;
  TSourceToken* FirstFromKeyword() const;
  TSourceToken* SecondFromKeyword() const;
  TSourceToken* WhereKeyword() const;
  TSourceToken* OrderKeyword() const;
  TSourceToken* UsingKeyword() const;
  // The keyword before the tables the targets join: the second FROM, or
  // (targets in a list) USING or FROM; nil without such tables.
  TSourceToken* JoinedTablesKeyword() const;

  // ---- Fields (the shared clauses are the bases') ----
  bool IsHasFrom = true;
  bool HasUsing = false;
  TOwnedListOnUse<TLzJoinList> DeleteTables;  // joins not owned

 private:
  // Where the dialect names the targets in a list (DeleteNamesTargetList).
  bool NamesTargetList() const;
  void BuildFieldList(class TLz_List* Items);
  // The targets into DeleteTables, the FROM or USING tables into JoinTables.
  void BuildTargetList(class TLz_DeleteStmt* Node);
};

