// CREATE FUNCTION and CREATE TRIGGER: a routine's header clauses as the
// grammar built them, and its body (a RETURN or BEGIN ATOMIC block; a
// trigger's action) as one sub-statement of the family's factory.
#pragma once

#include <memory>

#include "dialects/db2/db2stmtbase.h"

// CREATE FUNCTION name ( parameters ) RETURNS ... options [body]. Its text
// ends with the root's terminator.
class TDb2CreateFunction : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2CreateFunction, TCustomDb2Stmt)
  ~TDb2CreateFunction() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The statement of the body (RETURN or a dynamic compound statement); nil
  // for a function without body or when it could not be built.
  std::unique_ptr<TCustomSqlStatement> BodyStatement;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// CREATE TRIGGER name time event ON table [REFERENCING ...] granularity
// [WHEN ( condition )] [triggered statement]. Its text ends with the root's
// terminator.
class TDb2CreateTrigger : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2CreateTrigger, TCustomDb2Stmt)
  ~TDb2CreateTrigger() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The statement of the triggered action; nil without one.
  std::unique_ptr<TCustomSqlStatement> ActionStmt;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

// The text of a PREDICATES clause (an option item's option): the WHEN line
// two columns in, the filter and the index exploitation as blocks in the order
// written.
WideString Db2PredicatesText(TLz_Node* Predicates, bool Pretty);
// The text of a RETURNS clause (plain or pretty): RETURNS type [CAST FROM
// type] [AS LOCATOR], RETURNS ROW ( columns on one line ), or RETURNS TABLE
// ( columns one a line, their types in one column ).
WideString Db2FunctionReturnsText(TLz_Node* Returns, bool Pretty);

TESSARO_DB2_PRINTER(TDb2CreateFunctionPP, TDb2CreateFunction)
TESSARO_DB2_PRINTER(TDb2CreateTriggerPP, TDb2CreateTrigger)
