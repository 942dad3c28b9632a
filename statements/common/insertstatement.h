// The INSERT statement of every dialect: the target table, the column list and
// the value part in one of its forms (rows, a query, DEFAULT VALUES, EXECUTE,
// SET assignments), with TOP, OUTPUT, RETURNING and the WITH list.
#pragma once

#include <memory>
#include <vector>

#include "statements/common/dmlstatement.h"

class TInsertSqlStatement : public TLzChangeStatement {
  LZ_STATEMENT_CLASS(TInsertSqlStatement, TLzChangeStatement)
  LZ_NO_DESTRUCTOR(TInsertSqlStatement)
  LZ_STATEMENT_REPORTS_GAINS(TInsertSqlStatement)
  ~TInsertSqlStatement() override;
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

  // Value forms (ValueType).
  static constexpr uint8_t ivtNone = 0;
  static constexpr uint8_t ivtValue = 1;
  static constexpr uint8_t ivtSubquery = 2;
  static constexpr uint8_t ivtMssqlDefaultValues = 3;
  static constexpr uint8_t ivtMssqlExec = 4;
  static constexpr uint8_t ivtMysqlSetColumns = 5;
  static constexpr uint8_t ivtOracleFuncTable = 6;
  static constexpr uint8_t ivtOracleKeywordNode = 7;

  // ---- Statement operations ----
  void BuildSqlDesc() override;
  // Forgets the model of the last analysis, references into its tree included.
  void ResetModel() override;
  // 0 when the model was built; -1 for a missing or foreign root, or when the
  // analysis failed (the fault is recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;

  // ---- Node operations ----
  bool ForEachChild(TLzChildFn Fn) override;
  void WriteXml(WideString& Out) override;
  void ApplyLinebreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  // ---- Clause texts: the client text when set, else the model's ----
  WideString GetColumnListText();
  WideString GetValueListText();
  void SetColumnListText(const WideString& Text) {
    if (!Text.empty()) ReportGain();
    ColumnListText = Text;
  }
  void SetValueListText(const WideString& Text) {
    if (!Text.empty()) ReportGain();
    ValueListText = Text;
  }

  WideString GetMultiValuesText();
  WideString GetMultiValuesPrettyText();
  WideString GetValueListPrettyText();
  WideString GetSetColumnsPrettyText();
  // VALUES holds rows, each a list of its own (the dialect's answer), else
  // one value list.
  bool ValueRows() const;
  // One field per column-list item, in Fields.
  void AddColumnFields(TLz_List* List);

  // The grammar's INSERT node and its source node (nil when none).
  class TLz_InsertStmt* InsertRoot() const;
  TLz_Node* RestNode() const;
  // The expression of value form 6 or the node of form 7 after VALUES (nil in
  // the other forms).
  TLz_Node* FormNode() const;
  TSourceToken* InsertKeyword() const;
  TSourceToken* IntoKeyword() const;
  TSourceToken* ValuesKeyword() const;

  // ---- Fields (the shared clauses are the bases') ----
  TLzTextOnUse ColumnListText;  // client override texts (rarely any)
  TLzTextOnUse ValueListText;
  // The value list of the one-row shape and the MySQL SET columns: made by
  // the analysis of a statement of that shape (or at a first use), items not owned.
  TOwnedListOnUse<TLzFieldList> Values;
  TCustomSqlStatement* subquery = nullptr;
  uint8_t ValueType = ivtNone;
  uint8_t ColumnType = 0;
  bool WithInto = true;
  TOwnedListOnUse<TLzFieldList> SetColumns;
  // The rows of values, kept with the parse's nodes as the fields are (made
  // by the analysis, freed by the next one or with the statement).
  TLzPoolVector<TLzFieldList*> MultiValues;
  // The rows of MultiValues as one node list, kept in step with it (items not owned).
  std::unique_ptr<TLz_List> MultiValueRows;
  TCustomSqlStatement* ExecStatement = nullptr;

 private:
  void BuildValues(class TLz_InsertStmt* Node);
  // One row of value fields from a row the grammar keeps as an expression.
  void AddExpressionRow(TLz_Node* Row);
  int KeywordWidth() const;
};

