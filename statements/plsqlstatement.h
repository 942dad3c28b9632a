// One top-level PL/SQL unit of a script: an anonymous block, a stored
// procedure, function, package, trigger or type, or EXECUTE IMMEDIATE. The
// splitter of a dialect with PL/SQL units makes it; the automation layer makes
// one for any vendor. Its tokens are never given to the SQL parser; no dialect
// provides a PL/SQL parser yet, so a unit with text is reported as not checked.
#pragma once

#include "statements/sqlstatement.h"

class TPlsqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TPlsqlStatement, TCustomSqlStatement)

  // A unit with neither tokens nor text, of a dialect that has PL/SQL units
  // (TLzStatementDialect::HasPlsqlUnits), has nothing to check: the error
  // count; any other unit gets the not-supported error (its count), -1 when
  // even that cannot be recorded.
  int32_t DoCheckSyntax() override;
  // A unit has no root to compose a description from: SqlDesc stays as it is.
  void BuildSqlDesc() override {}
};
