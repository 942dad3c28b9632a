// The statement model's side of a dialect: the questions the splitters and
// the recogniser ask. Every dialect object derives from this class; the
// statement machinery (statements/) asks the dialect of a driver or vendor.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/lzdialect.h"
#include "core/parserfactory.h"
#include "statements/dbcmds.h"
#include "statements/stmtclasses.h"

class TLzDriverStatementModel;
class TLz_Node;

// How a dialect spells the ALTER TABLE actions whose form differs between
// dialects (one answer per action; "none" where the dialect has no such form).
struct TLzAlterTableForms {
  // ALTER [COLUMN] c: type [COLLATE x] [NULL | NOT NULL] or ADD | DROP
  // ROWGUIDCOL; SET DEFAULT v | DROP DEFAULT; a column alteration node.
  enum TAlterColumn : uint8_t { acNone, acTypeAndNull, acSetDropDefault, acAlteration };
  // DROP COLUMN c | DROP (c, ...) with drop options; DROP [COLUMN] c; DROP
  // [COLUMN | CONSTRAINT] x, ... (a list of items).
  enum TDropColumn : uint8_t { dcNone, dcColumnsWithOptions, dcOneColumn, dcItemList };
  // ADD constraint(s) or a parenthesised list; [WITH CHECK] ADD constraint, ...;
  // ADD one constraint node.
  enum TAddConstraint : uint8_t { adNone, adConstraintList, adWithCheckList, adOneConstraint };
  // DROP UNIQUE (c, ...) [options]; DROP UNIQUE name.
  enum TDropUnique : uint8_t { duNone, duColumnList, duConstraintName };

  TAlterColumn AlterColumn = acNone;
  TDropColumn DropColumn = dcNone;
  TAddConstraint AddConstraint = adNone;
  TDropUnique DropUnique = duNone;
  // ADD and MODIFY put the columns in the action's parentheses.
  bool ColumnsInParentheses = true;
  // The actions are separated by commas (one is implied where none was written).
  bool CommasBetweenActions = false;
};

class TLzStatementDialect : public TLzDialect {
 public:
  using TLzDialect::TLzDialect;

  const TLzStatementDialect* StatementDialect() const override { return this; }
  // A TLzDriverStatementModel of this dialect.
  std::unique_ptr<TLzDriverStatements> NewStatementPart(TCustomTessaro& Driver) const override;

  // Cuts the driver's token list into statements; returns the driver's error count.
  virtual int32_t SplitStatements(TLzDriverStatementModel& Model) const = 0;
  // Fills the recogniser's table Which with the dialect's statement-start
  // patterns, in table order (TLzSqlCmds::AddCmds).
  virtual void BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const = 0;
  // The statement's tree in a successful parse result (the base: the result
  // itself); a dialect may fail here when a grammar gave no result.
  virtual TLz_Node* StatementRoot(TLz_Node* ParseResult) const { return ParseResult; }
  // Analyses a clause node of the dialect's own classes within Statement (the
  // OUTPUT clause and MERGE WHEN clauses of a data-changing statement, a
  // statement the grammar wrapped); the base does nothing.
  virtual void AnalyzeClause(TLz_Node* /*Clause*/, TCustomSqlStatement* /*Statement*/) const {}
  // The dialect's creator: a new statement when one starts at Token, else nil
  // (TLzSqlCmds::NewStatementAt).
  virtual TCustomSqlStatement* NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token, uint8_t Vendor,
                                            uint8_t State, TCustomSqlStatement* Current) const = 0;
  // True when NewStatement answers nil for every token of Code while a
  // statement is being collected (State other than 0), whatever its
  // neighbours: the splitter then need not ask. The base: not known.
  virtual bool StartsNothingInside(TLzSqlCmds& /*Cmds*/, int32_t /*Code*/) const { return false; }

  // The creator of a statement class for this dialect's statements: a built
  // class of the dialect's list (see statements/stmtclasses.h), else the
  // statement library's (this base); nil for a stand-in or another dialect's
  // class.
  virtual TLzStatementCreator ClassCreator(TLzStmtClass Class) const;

  // The statement class of a parse node the dialect's grammar wraps, by the
  // node's tag: the root-tag map of the dialect's class list (its rows' root
  // tags and its node rows, statements/roottags.h); Count for a tag of no
  // class (the base: every tag).
  virtual TLzStmtClass StatementClassOfTag(uint16_t /*Tag*/) const { return TLzStmtClass::Count; }

  // ---- Statements nested in a body (statements/nestedbody.h), asked of the
  // dialect whose class holds the body. Each default is the answer of a
  // dialect without bodies.
  // The statement of one item of a body's list, built and analysed inside
  // Enclosing and owned by the item; nil for an item that holds none.
  virtual TCustomSqlStatement* BuildBodyStatement(TLzVisitedAbs* /*Item*/, TCustomSqlStatement* /*Enclosing*/) const {
    return nullptr;
  }
  // A node of a unit's parse lets go of the statements an analysis built and
  // listed in it (they are freed before the next analysis, which may not reach
  // the node again).
  virtual void ForgetBodyStatements(TLz_Node* /*Node*/) const {}
  // The statement holds its terminator among its own tokens (its text and its
  // walk have it).
  virtual bool BodyStatementHoldsTerminator(TCustomSqlStatement* /*S*/) const { return false; }
  // Whether the statement's walk visits its terminator: yes, no, or ask the
  // walk (the shared steps decide).
  enum TWalksTerminator : uint8_t { wtAsk, wtYes, wtNo };
  virtual TWalksTerminator BodyStatementWalksTerminator(TCustomSqlStatement* /*S*/) const { return wtAsk; }
  // S and Next, neighbours in a body, stand on consecutive lines under
  // NoEmptyLinesBetweenMultiSetStmts (a run of SET or DECLARE statements).
  virtual bool BodyStatementsFormRun(TCustomSqlStatement* /*S*/, TCustomSqlStatement* /*Next*/) const {
    return false;
  }

  // The dialect's hint-list object for a table's hints (a TLzTableHints node
  // owned by Owner); nil for a dialect without table hints.
  virtual TLz_Node* NewTableHints(TLzComponent* /*Owner*/) const { return nullptr; }

  // ---- PL/SQL units (statements/plsqlstatement.h)
  // True when the dialect's scripts hold PL/SQL units: a blank unit of such a
  // dialect has nothing to check, one of any other is never checked.
  virtual bool HasPlsqlUnits() const { return false; }

  // ---- Questions the shared statement classes ask (statements/). Asked once
  // per statement or per clause, never per token; each default is the answer
  // of a dialect without the form.
  // Command lines (TSqlplusCmdStatement): the line that Word opens writes the
  // rest of it as text, a message it prints or a remark (PROMPT, REM, echo).
  // That text stands as written, whatever the case options; the command word
  // takes them as on any command line.
  virtual bool CommandLineWritesText(WideStringView /*Word*/) const { return false; }
  // SELECT: optimizer hints in a comment after SELECT (/*+ ... */, --+ ...).
  virtual bool SupportsCommentHints() const { return false; }
  // SELECT: INTO names variables, not a table the query fills.
  virtual bool SelectIntoNamesVariables() const { return false; }
  // SELECT: alias = value in the select list.
  virtual bool SupportsAssignmentAliases() const { return false; }
  // A select list or a VALUES row keeps a comma written after its last item.
  virtual bool KeepsTrailingListComma() const { return false; }
  // Table references: hints in parentheses right after the name, t (NOLOCK).
  virtual bool SupportsParenthesizedTableHints() const { return false; }
  // Table references: a suffix after the name (partition, database link).
  virtual bool SupportsTableNameSuffix() const { return false; }
  // Table references: where the sample clause stands (nowhere, after the name,
  // after the alias, last).
  enum TSamplePlace : uint8_t { spNone, spAfterName, spAfterAlias, spLast };
  virtual TSamplePlace SampleClausePlace() const { return spNone; }
  // Name resolution: the column names that name no table's column (nil: none).
  virtual const std::vector<WideStringView>* PseudoColumns() const { return nullptr; }
  // Name resolution: "*" among the pseudo-columns belongs to the statement.
  virtual bool LinksStarToStatement() const { return false; }
  // Name resolution: the table names that a trigger body reads without a
  // table of that name, in lower case and sorted (nil: none).
  virtual const std::vector<WideStringView>* TriggerTables() const { return nullptr; }
  // CREATE TABLE: a column without a data type is an error.
  virtual bool RequiresColumnDataType() const { return false; }
  // CREATE TABLE: a table constraint may follow the last column without a comma.
  virtual bool SupportsConstraintWithoutComma() const { return false; }
  // CREATE TABLE IF NOT EXISTS and DROP TABLE IF EXISTS.
  virtual bool SupportsIfExistsClauses() const { return false; }
  // CREATE TABLE t LIKE u, CREATE TABLE t (LIKE u) and [IGNORE | REPLACE] AS query.
  virtual bool SupportsCreateTableCopyForms() const { return false; }
  // CREATE and ALTER TABLE end with a list of table options (ENGINE = ...).
  virtual bool SupportsTableOptions() const { return false; }
  // ALTER TABLE ends with a clause of physical properties.
  virtual bool SupportsAlterTableTrailer() const { return false; }
  // DROP [TEMPORARY] TABLE names a list of tables and ends with RESTRICT or
  // CASCADE (else: one table, CASCADE CONSTRAINTS and PURGE).
  virtual bool DropTableTakesNameList() const { return false; }
  // ALTER TABLE: the spelling of the actions that differ between dialects.
  virtual TLzAlterTableForms AlterTableForms() const { return {}; }

  // The vendor's dialect; a vendor without one (generic SQL) gets an object
  // that gives every default answer.
  static const TLzStatementDialect& AnswersOf(uint8_t Vendor);

  // ---- Data-changing statements (INSERT, UPDATE, DELETE) ----
  // Asked once per statement by their analysis, texts and layout. Every
  // answer defaults to false, the answer for a vendor without a dialect.

  // Optimizer hints: a /*+ ... */ or --+ comment right after the statement
  // keyword is the statement's hint, written after the keyword in its text.
  virtual bool TakesOptimizerHints() const { return false; }

  // INSERT ... VALUES rows: VALUES holds rows, each a list of its own (else
  // one value list between VALUES' parentheses).
  virtual bool InsertsValueRows() const { return false; }
  // A row written without parentheses is written so again in the text.
  virtual bool ValueRowsMayOmitParentheses() const { return false; }
  // A row's value list may end in a comma, kept as the list's last token.
  virtual bool ValueRowsTakeTrailingComma() const { return false; }

  // UPDATE names every table it joins in its target list: the statement text
  // has no FROM clause.
  virtual bool UpdateJoinsInTargetList() const { return false; }
  // DELETE may carry assignments (its field list), written after the target.
  virtual bool DeleteTakesAssignments() const { return false; }
  // DELETE may name fields before FROM (DELETE t.* FROM t), written after
  // DELETE in the statement text.
  virtual bool DeleteTakesFieldList() const { return false; }
  // DELETE names its targets in a list, the tables they join after FROM or
  // USING (DELETE t1, t2 FROM ...; DELETE FROM t1 USING ...); there is no
  // single target table.
  virtual bool DeleteNamesTargetList() const { return false; }
  // MERGE: the grammar writes a list of WHEN clause nodes of the dialect's
  // own (else one WHEN MATCHED and one WHEN NOT MATCHED clause in the two
  // holders of the MERGE node, with the USING source's name or query).
  virtual bool MergeTakesWhenClauseList() const { return false; }

  // ---- Statement types the shared statement code singles out. Asked once
  // per statement; each default is false, the answer of a dialect without
  // such a statement.
  // Name resolution: a statement of Type defines a trigger, and the trigger
  // tables (TriggerTables) its body reads stand for the trigger's table.
  virtual bool IsTriggerDefinitionType(uint16_t /*Type*/) const { return false; }
  // The text of a script from its parse trees ends a statement of Type with
  // an empty line.
  virtual bool TreeTextBreaksAfterType(uint16_t /*Type*/) const { return false; }

  // The statement side of the vendor's dialect; nil for a vendor without one.
  static const TLzStatementDialect* Of(uint8_t Vendor) {
    const TLzDialect* dialect = TLzParserFactory::DialectOf(Vendor);
    return dialect != nullptr ? dialect->StatementDialect() : nullptr;
  }
};
