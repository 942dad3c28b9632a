// The MERGE statement: the target table, the USING source and the ON
// condition; for SQL Server its TOP, WHEN clauses (each with its own field
// lists), OUTPUT and OPTION clauses.
#pragma once

#include <memory>

#include "statements/common/dmlstatement.h"

class TMergeSqlStatement : public TLzDmlStatement {
  LZ_STATEMENT_CLASS(TMergeSqlStatement, TLzDmlStatement)
  ~TMergeSqlStatement() override;

  void BuildSqlDesc() override;
  // Forgets the model of the last analysis, references into its tree included.
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root, or when the
  // analysis failed (the fault is recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;

  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  class TLz_MergeStmt* MergeRoot() const;
  // The WHEN clauses of the list form (nil when none).
  TLz_List* WhenClauses() const;
  // The dialect's grammar writes a list of WHEN clauses (else the matched and
  // not-matched pair with a USING name or query).
  bool WhenClauseList() const;
  // The WHEN MATCHED and WHEN NOT MATCHED holders of the pair form when the
  // statement has that part, else nil.
  TLz_DummyNode* MatchedPart() const;
  TLz_DummyNode* NotMatchedPart() const;
  // The statement text of the pair form: composed (plain) or formatted.
  WideString MatchedPairText(bool Pretty);

  // ---- Fields (TOP and OUTPUT are the base's) ----
  TLzTable* TargetTable = nullptr;
  TLzTable* UsingTable = nullptr;
  TCustomSqlStatement* UsingSubquery = nullptr;
  std::unique_ptr<TLzFieldList> UpdateSetList;     // items not owned
  std::unique_ptr<TLzFieldList> InsertColumnList;  // items not owned
  std::unique_ptr<TLzFieldList> InsertValueList;   // items not owned
  bool MatchedFirst = true;
  TLz_Node* OptionClause = nullptr;

 private:
  // The pair form: the source query and the field lists of the two parts.
  void BuildMatchedPair(class TLz_MergeStmt* Node);
};

