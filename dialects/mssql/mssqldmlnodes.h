// Parse nodes of the T-SQL data-changing statements: the OUTPUT clause with its
// select items, and the WHEN clause of MERGE.
#pragma once

#include "dialects/mssql/mssqlnodes.h"

class TLzFieldList;
class TMergeSqlStatement;

// One item of an OUTPUT select list: an expression and its optional alias.
// Items after the first carry the ',' before them as their separator token.
#define _TMssqlOutputClauseSelectItem_FIELDS(T, N, P, V) \
  N(Expr)        /* a TLzCustomExpression */ \
  N(AliasClause) /* a TLz_AliasClause, or nil */
class _TMssqlOutputClauseSelectItem : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlOutputClauseSelectItem, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlOutputClauseSelectItem)

  LZ_NODE_FIELDS(_TMssqlOutputClauseSelectItem)
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void LayoutChildren() override;
};

// OUTPUT select-list [INTO target [( columns )]] in its two forms, which may
// stand together (the INTO form first).
class TMssqlOutputClause : public TLz_Node {
  LZ_NODE_CLASS(TMssqlOutputClause, TLz_Node)
  LZ_NO_DESTRUCTOR(TMssqlOutputClause)

  // Makes the clause a node of Statement, links every column qualified by
  // inserted or deleted to the statement's target table, analyses the other
  // names, and types and registers the INTO target with its column list.
  static void BindToStatement(TMssqlOutputClause* Clause, TCustomSqlStatement* Statement);

  bool ForEachChild(TLzChildFn Fn) override;
  // Plain and pretty text are the same: the INTO form, a line break, the plain form.
  WideString GetAsText() override { return GetAsPrettyText(); }
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TSourceToken* OutputToken = nullptr;
  TLz_List* SelectList = nullptr;
  TSourceToken* IntoOutputToken = nullptr;
  TSourceToken* IntoToken = nullptr;
  TSourceToken* LParenToken = nullptr;
  TSourceToken* RParenToken = nullptr;
  TLz_List* IntoSelectList = nullptr;
  TLz_List* IntoColumnList = nullptr;
  TLz_Node* IntoTarget = nullptr;  // a TLz_Attr

 private:
  void BindColumns(TLz_List* Items, TCustomSqlStatement* Statement);
};

// One WHEN clause of a SQL Server MERGE. Exactly one of the two actions is
// set: a holder with UPDATE, SET and the SET list; with DELETE (kind 3); or
// with INSERT, the column list (list slot) and the value list (Node1), their
// parentheses and VALUES in items 2 to 6.
class _TMssqlMergeMatchClause : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlMergeMatchClause, _TMssqlElement)
  ~_TMssqlMergeMatchClause() override;

  // Builds the three field lists in Statement; always 0.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The action in use (matched first) and its slots.
  TLz_DummyNode* Action() const { return MatchedAction != nullptr ? MatchedAction : NotMatchedAction; }
  TLz_List* ValueItems() const;

  TSourceToken* WhenKeyword = nullptr;
  TSourceToken* NotKeyword = nullptr;
  TSourceToken* MatchedKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TSourceToken* AndKeyword = nullptr;
  TSourceToken* ByKeyword = nullptr;
  TSourceToken* TargetKeyword = nullptr;
  TSourceToken* SourceKeyword = nullptr;
  TLz_Node* Condition = nullptr;
  TLz_DummyNode* MatchedAction = nullptr;
  TLz_DummyNode* NotMatchedAction = nullptr;
  TLzFieldList* ValuesFields = nullptr;        // owned; items owned by the clause
  TLzFieldList* SetFields = nullptr;           // owned
  TLzFieldList* InsertColumnFields = nullptr;  // owned
  TCustomSqlStatement* MergeStatement = nullptr;

 private:
  void ClearFields();
};
