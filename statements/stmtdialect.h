// The statement model's side of a dialect: the questions the splitters and
// the recogniser ask. Every dialect object derives from this class; the
// statement machinery (statements/) asks the dialect of a driver or vendor.
#pragma once

#include <cstdint>
#include <memory>

#include "core/lzdialect.h"
#include "core/parserfactory.h"
#include "statements/dbcmds.h"
#include "statements/stmtclasses.h"

class TLzDriverStatementModel;
class TLz_Node;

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

  // The creator of a statement class that this dialect's library builds (a
  // row naming the dialect; see statements/stmtclasses.h); nil for the others.
  virtual TLzStatementCreator ClassCreator(TLzStmtClass /*Class*/) const { return nullptr; }

  // The dialect's hint-list object for a table's hints (a TLzTableHints node
  // owned by Owner); nil for a dialect without table hints.
  virtual TLz_Node* NewTableHints(TLzComponent* /*Owner*/) const { return nullptr; }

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

  // The statement side of the vendor's dialect; nil for a vendor without one.
  static const TLzStatementDialect* Of(uint8_t Vendor) {
    const TLzDialect* dialect = TLzParserFactory::DialectOf(Vendor);
    return dialect != nullptr ? dialect->StatementDialect() : nullptr;
  }
};
