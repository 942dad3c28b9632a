// One top-level PL/SQL unit of a script: an anonymous block, a stored
// procedure, function, package, trigger or type, or EXECUTE IMMEDIATE. The
// splitter of a dialect with PL/SQL units makes it; the automation layer makes
// one for any vendor. Its tokens are never given to the SQL parser: the
// dialect's PL/SQL parser checks them, and the SQL statements inside the unit,
// which that parse gives their raw tokens, parse with the SQL parser when the
// unit is analysed.
#pragma once

#include "statements/sqlstatement.h"

class TPlsqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TPlsqlStatement, TCustomSqlStatement)
  LZ_STATEMENT_PLAIN_FIELDS(TPlsqlStatement)

  // Runs the dialect's PL/SQL parser over the unit's tokens: 0 when the unit
  // parsed without error (its tree is the Root), else the error count (a
  // syntax error the parse recovered from counts too). A unit with neither
  // tokens nor text, of a dialect that has PL/SQL units
  // (TLzStatementDialect::HasPlsqlUnits), has nothing to check: the error
  // count; a unit of a dialect without a PL/SQL parser, or with text and no
  // tokens, gets the not-supported error (its count), -1 when even that
  // cannot be recorded.
  int32_t DoCheckSyntax() override;
  // A unit has no root to compose a description from: SqlDesc stays as it is.
  void BuildSqlDesc() override {}
  // The PL/SQL tree has no printer: a unit is written in its source layout
  // whatever the layout passes did.
  void SetLaidOut(bool /*Value*/) override { LaidOut = false; }

 protected:
  // The SQL statements inside the unit are parsed, in source order, their
  // errors recorded with the unit.
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
};
