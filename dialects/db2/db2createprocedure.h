// CREATE PROCEDURE: the header (name and parameters), the routine options
// and the body, whose declarations and statements the statement builds and
// prints itself inside the body's BEGIN ... END.
#pragma once

#include <memory>

#include "dialects/db2/db2stmtbase.h"

class TLzStatementList;

class TDb2CreateProcedure : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2CreateProcedure, TCustomDb2Stmt)
  ~TDb2CreateProcedure() override;
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  // The statements of the body's declarations, then of its statements, each
  // group in source order; empty without a body.
  std::unique_ptr<TLzStatementList> Body;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_DB2_PRINTER(TDb2CreateProcedurePP, TDb2CreateProcedure)
