// One top-level PL/SQL unit of an Oracle script: an anonymous block, a stored
// procedure, function, package, trigger or type, or EXECUTE IMMEDIATE. Its
// tokens go to the PL/SQL parser, never to the SQL one; a vendor without a
// PL/SQL parser cannot check it.
#pragma once

#include "statements/sqlstatement.h"

class TPlsqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TPlsqlStatement, TCustomSqlStatement)

  // Runs the PL/SQL parser over SourceTokenList as it stands (RawSqlText is not
  // tokenised and no substitution runs) and adopts the unit's root: 0, the
  // error count, or -1 when the parse raised a fault.
  int32_t DoCheckSyntax() override;
  // Analyses the unit through its root; -1 without a root of a unit's kind.
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // The root's text for a unit of a known type; else SqlDesc stays empty.
  void BuildSqlDesc() override;

  // Whether a node of this tag can be the root of a unit (block, subprogram,
  // package, trigger, object type, table and varray type definitions,
  // EXECUTE IMMEDIATE).
  static bool IsUnitRootTag(uint16_t Tag);
  // Whether the statement type is one of a PL/SQL unit.
  static bool IsUnitType(uint16_t Type);
};
