// Statements the grammar keeps as their words (REFRESH TABLE, CONNECT,
// TERMINATE, EXECUTE, PREPARE), and VALUES ... INTO, which no grammar rule
// builds yet (its class reads a node of tag 376 as the node's own parts).
#pragma once

#include "dialects/db2/db2stmtbase.h"

// The words of the node's own token list, joined by single blanks.
class TDb2DummyStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2DummyStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2DummyStmt)
  void TextForm(TLzTextForm& L) override;
};

class TDb2ValuesIntoStmt : public TCustomDb2Stmt {
  LZ_STATEMENT_CLASS(TDb2ValuesIntoStmt, TCustomDb2Stmt)
  LZ_STATEMENT_PLAIN_FIELDS(TDb2ValuesIntoStmt)
};

TESSARO_DB2_PRINTER(TDb2DummyStmtPP, TDb2DummyStmt)
