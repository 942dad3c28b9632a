// The UPDATE statement of every dialect: the target table (or the target joins
// of a multi-table UPDATE), the SET assignments in Fields, the FROM joins,
// WHERE (or WHERE CURRENT OF), TOP, OUTPUT, RETURNING and OPTION.
#pragma once

#include "statements/common/dmlstatement.h"

class TUpdateSqlStatement : public TLzFilteredChangeStatement {
  LZ_STATEMENT_CLASS(TUpdateSqlStatement, TLzFilteredChangeStatement)
  LZ_NO_DESTRUCTOR(TUpdateSqlStatement)
  LZ_STATEMENT_REPORTS_GAINS(TUpdateSqlStatement)
  ~TUpdateSqlStatement() override;
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

  void BuildSqlDesc() override;
  // Forgets the model of the last analysis, references into its tree included.
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root, or when the
  // analysis failed (the fault is recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  int GetUpdateTableCount() override { return UpdateTables.Count(); }

  bool ForEachChild(TLzChildFn Fn) override;
  void WriteXml(WideString& Out) override;
  void ApplyLinebreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  // ---- Clause texts: the client text when set, else the model's ----
  // The target: the client text, else the target joins or the table.
  WideString GetTableText();
  WideString GetSetClauseText();
  void SetSetClauseText(const WideString& Text) {
    if (!Text.empty()) ReportGain();
    SetClauseText = Text;
  }

  WideString GetUpdateTablesText();
  WideString GetUpdateTablesPrettyText();
  WideString GetSetClausePrettyText();

  class TLz_UpdateStmt* UpdateRoot() const;
  TSourceToken* UpdateKeyword() const;
  TSourceToken* SetKeyword() const;
  TSourceToken* FromKeyword() const;
  TSourceToken* WhereKeyword() const;
  TSourceToken* OrderKeyword() const;

  // ---- Fields (the shared clauses are the bases') ----
  TLzTextOnUse SetClauseText;  // a client override text (rarely any)
  TOwnedListOnUse<TLzJoinList> UpdateTables;  // joins not owned

 private:
  void BuildSetList(class TLz_UpdateStmt* Node);
};

