// The DELETE statement of every dialect: the target table, whether FROM was
// written, the second FROM list, WHERE (or WHERE CURRENT OF), TOP, OUTPUT,
// RETURNING and OPTION.
#pragma once

#include "statements/lzclauses.h"
#include "statements/sqlstatement.h"

class TDeleteSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TDeleteSqlStatement, TCustomSqlStatement)
  ~TDeleteSqlStatement() override;

  void BuildSqlDesc() override;
  // Forgets the model of the last analysis, references into its tree included.
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root, or when the
  // analysis failed (the fault is recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsXml() override;
  void ApplyLinebreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  // ---- Clause texts: the client text when set, else the model's ----
  WideString GetTableText();
  WideString GetReturningClauseText();
  void SetTableText(const WideString& Text) { TableText = Text; }
  void SetReturningClauseText(const WideString& Text) { ReturningClauseText = Text; }
  void SetReturningClause(TLz_Node* Clause) { ReturningClause = Clause; }
  void SetIsHasFrom(bool Value) { IsHasFrom = Value; }

  WideString GetJoinListText(TLzJoinList* List);
  WideString GetJoinListPrettyText(TLzJoinList* List);
  WideString GetDeleteTablesText() { return GetJoinListText(DeleteTables); }
  WideString GetJoinTablesText() { return GetJoinListText(JoinTables); }
  WideString GetUsingTablesText() { return GetJoinListText(JoinTables); }
  WideString GetJoinTablesPrettyText() { return GetJoinListPrettyText(JoinTables); }
  WideString GetFieldsPrettyText();
  WideString GetAssignmentText();
  WideString GetOrderByText();
  WideString GetOrderByPrettyText();
  WideString GetLimitText();
  WideString GetOptionClauseText();
  WideString GetIncludeColumnsText();
  WideString GetIsolationText();

  class TLz_DeleteStmt* DeleteRoot() const;
  TSourceToken* DeleteKeyword() const;
  TSourceToken* FirstFromKeyword() const;
  TSourceToken* SecondFromKeyword() const;
  TSourceToken* WhereKeyword() const;

  // ---- Fields ----
  bool IsHasFrom = true;
  WideString TableText;
  WideString ReturningClauseText;
  TLz_Node* ReturningClause = nullptr;
  TLzJoinList* JoinTables = nullptr;    // owned; joins not owned
  TLzJoinList* DeleteTables = nullptr;  // owned; joins not owned
  TLzOrderByList* OrderByList = nullptr;
  TLz_Node* LimitClause = nullptr;
  TLz_Node* IsolationClause = nullptr;
  TLz_Node* IncludeColumns = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLzTopClause* TopClause = nullptr;
  TLz_Node* OptionClause = nullptr;
  bool HasUsing = false;
};

