// OPEN, FETCH and CLOSE of a cursor declared in a routine body: the cursor's
// name and the host-variable names are kept as tokens, nothing is analysed.
#pragma once

#include "dialects/db2/db2stmtbase.h"

// CLOSE cursor [WITH RELEASE].
class TDb2CloseCursorStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2CloseCursorStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2CloseCursorStmt)
  void TextForm(TLzTextForm& L) override;
};

// OPEN cursor [USING names | USING DESCRIPTOR name].
class TDb2OpenCursorStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2OpenCursorStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2OpenCursorStmt)
  void TextForm(TLzTextForm& L) override;
};

// FETCH [FROM] cursor, then INTO names or USING DESCRIPTOR name on a line of
// its own.
class TDb2FetchCursorStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2FetchCursorStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2FetchCursorStmt)
  void TextForm(TLzTextForm& L) override;
  void ApplyLinebreaks() override;
};

TESSARO_DB2_PRINTER(TDb2CloseCursorStmtPP, TDb2CloseCursorStmt)
TESSARO_DB2_PRINTER(TDb2OpenCursorStmtPP, TDb2OpenCursorStmt)
TESSARO_DB2_PRINTER(TDb2FetchCursorStmtPP, TDb2FetchCursorStmt)
