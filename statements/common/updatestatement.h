// The UPDATE statement of every dialect: the target table (or the target joins
// of a multi-table UPDATE), the SET assignments in Fields, the FROM joins,
// WHERE (or WHERE CURRENT OF), TOP, OUTPUT, RETURNING and OPTION.
#pragma once

#include "statements/lzclauses.h"
#include "statements/sqlstatement.h"

class TUpdateSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TUpdateSqlStatement, TCustomSqlStatement)
  ~TUpdateSqlStatement() override;

  void BuildSqlDesc() override;
  // Forgets the model of the last analysis, references into its tree included.
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root, or when the
  // analysis failed (the fault is recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  int GetUpdateTableCount() override { return UpdateTables->Count(); }

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsXml() override;
  void ApplyLinebreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  // ---- Clause texts: the client text when set, else the model's ----
  WideString GetTableText();
  WideString GetSetClauseText();
  WideString GetReturningClauseText();
  void SetTableText(const WideString& Text) { TableText = Text; }
  void SetSetClauseText(const WideString& Text) { SetClauseText = Text; }
  void SetReturningClauseText(const WideString& Text) { ReturningClauseText = Text; }
  void SetReturningClause(TLz_Node* Clause) { ReturningClause = Clause; }

  WideString GetUpdateTablesText();
  WideString GetUpdateTablesPrettyText();
  WideString GetJoinTablesText();
  WideString GetJoinTablesPrettyText();
  WideString GetSetClausePrettyText();
  WideString GetOrderByText();
  WideString GetOrderByPrettyText();
  WideString GetLimitText();
  WideString GetOptionClauseText();
  WideString GetIncludeColumnsText();
  WideString GetIsolationText();

  class TLz_UpdateStmt* UpdateRoot() const;
  TSourceToken* UpdateKeyword() const;
  TSourceToken* SetKeyword() const;
  TSourceToken* FromKeyword() const;
  TSourceToken* WhereKeyword() const;

  // ---- Fields ----
  WideString ReturningClauseText;
  WideString TableText;
  TLz_Node* ReturningClause = nullptr;
  WideString SetClauseText;
  TLzJoinList* JoinTables = nullptr;    // owned; joins not owned
  TLzJoinList* UpdateTables = nullptr;  // owned; joins not owned
  TLz_Node* LimitClause = nullptr;
  TLzOrderByList* OrderByList = nullptr;
  TLz_Node* IsolationClause = nullptr;
  TLz_Node* IncludeColumns = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLzTopClause* TopClause = nullptr;
  TLz_Node* OptionClause = nullptr;

 private:
  void BuildSetList(class TLz_UpdateStmt* Node);
};

