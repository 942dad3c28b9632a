// The two compound statements of a body: the procedure compound statement
// ([label:] BEGIN [[NOT] ATOMIC] ... END [label]) and the dynamic compound
// statement ([label:] BEGIN ATOMIC ... END [label]) that forms a function's
// or a trigger's body. Each holds its declarations and then its statements
// in one body, printed as a block below BEGIN.
#pragma once

#include <memory>

#include "dialects/db2/db2stmtbase.h"

class TLzStatementList;

class TDb2ProcedureCompoundStatement : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2ProcedureCompoundStatement, TCustomDb2Stmt)
  ~TDb2ProcedureCompoundStatement() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The statements built from the declarations, then those built from the
  // statements, each group in source order.
  std::unique_ptr<TLzStatementList> Body;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

class TDb2DynamicCompoundStatement : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2DynamicCompoundStatement, TCustomDb2Stmt)
  ~TDb2DynamicCompoundStatement() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // As the procedure compound statement's.
  std::unique_ptr<TLzStatementList> Body;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// The pieces the compound statements and CREATE PROCEDURE share for a body
// of declarations and statements.
namespace db2compound {
// Appends the statements of Declarations, then of Statements, to Body with
// Owner as their owner. A fault ends the building and is recorded on Owner;
// what was built stays.
void BuildBody(TCustomDb2Stmt* Owner, TLz_List* Declarations, TLz_List* Statements, TLzStatementList* Body);
// [label ]BEGIN[ word1[ word2]], the body as a block, then END[ label] on a
// new line.
void Form(TLzTextForm& L, TSourceToken* BeginLabel, TSourceToken* BeginKeyword, TLzVisitedAbs* Word1,
          TLzVisitedAbs* Word2, TLzStatementList* Body, TSourceToken* EndKeyword, TSourceToken* EndLabel);
// Two line breaks after the end token of every statement of Body but the
// last that has none after it, under InsertBlankLineInBatchSqls.
void BlankLines(TLzStatementList* Body);
// Each statement of Body laid out on a new line, indented by IndentLen.
void LayoutStatements(TLz_Node* Owner, TLzStatementList* Body);
}  // namespace db2compound

TESSARO_DB2_PRINTER(TDb2ProcedureCompoundStatementPP, TDb2ProcedureCompoundStatement)
TESSARO_DB2_PRINTER(TDb2DynamicCompoundStatementPP, TDb2DynamicCompoundStatement)
