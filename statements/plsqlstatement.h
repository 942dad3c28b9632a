// One top-level PL/SQL unit of a script: an anonymous block, a stored
// procedure, function, package, trigger or type, or EXECUTE IMMEDIATE. The
// splitter of a dialect with PL/SQL units makes it; the automation layer makes
// one for any vendor. Its tokens are never given to the SQL parser: the
// dialect's PL/SQL parser checks them, and the SQL statements inside the unit,
// which that parse gives their raw tokens, parse with the SQL parser when the
// unit is analysed.
#pragma once

#include "core/basepp.h"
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
  // The text of the unit's root statement (for the unit kinds below).
  void BuildSqlDesc() override;
  // The unit, then its root statement: a unit not analysed walks nothing.
  // Its own tokens are never walked.
  bool ForEachChild(TLzChildFn Fn) override;
  // The root statement laid out under the unit.
  void LayoutChildren() override;
  // A unit is written laid out only when its root statement is of a class of
  // its own; else (a kind whose class is not built) in its source layout.
  void SetLaidOut(bool Value) override { LaidOut = Value && HasRootClass(); }
  bool HasRootClass() const;
  // Drops the root statement's references and the statement itself.
  void ResetModel() override;
  // A unit whose root statement is a trigger is the trigger for the names
  // inside it (the statements of its body have the unit as their root).
  bool IsPlsqlTrigger() const override { return RootStatement != nullptr && RootStatement->IsPlsqlTrigger(); }
  TSourceToken* GetTriggerTableToken() override {
    return RootStatement != nullptr ? RootStatement->GetTriggerTableToken() : nullptr;
  }

  // Whether Tag is that of a node a unit's root may be: a block, subprogram,
  // package, trigger, object type, table or varray type, EXECUTE IMMEDIATE.
  static bool IsUnitRootTag(uint16_t Tag);
  // Whether the unit's type is one whose text comes from its root statement.
  bool IsUnitType() const;

  // The statement made of the root node when the unit is analysed (kept with
  // the parse's nodes, like every statement made inside the unit); set as
  // soon as it is made, before its analysis.
  TCustomSqlStatement* RootStatement = nullptr;

 protected:
  // Makes the root statement of the root node through the dialect and
  // analyses it; the statements it holds parse their SQL statements, whose
  // errors are recorded with the unit. -1 without a root a unit may have.
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;

 protected:
  void ForgetParseNodes() override;

 private:
  void DropRootStatement();
};

// The printer of a unit: its root statement's pretty text (the unit parsed
// first when it is not).
class TPlsqlStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TPlsqlStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};
