// The Oracle CALL statement.
#pragma once

#include "statements/simplestmts.h"

// Builds on the savepoint statement; its pretty text is the raw SQL, not reformatted.
class TOracleCallSqlStatement : public TSavepointSqlStatement {
  LZ_STATEMENT_CLASS(TOracleCallSqlStatement, TSavepointSqlStatement)
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override { return GetRawSqlText(); }
};
