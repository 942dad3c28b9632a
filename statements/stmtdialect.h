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

  // The creator of a statement class for this dialect's statements: a built
  // class of the dialect's list (see statements/stmtclasses.h), else the
  // statement library's (this base); nil for a stand-in or another dialect's
  // class.
  virtual TLzStatementCreator ClassCreator(TLzStmtClass Class) const;

  // The dialect's hint-list object for a table's hints (a TLzTableHints node
  // owned by Owner); nil for a dialect without table hints.
  virtual TLz_Node* NewTableHints(TLzComponent* /*Owner*/) const { return nullptr; }

  // The statement side of the vendor's dialect; nil for a vendor without one.
  static const TLzStatementDialect* Of(uint8_t Vendor) {
    const TLzDialect* dialect = TLzParserFactory::DialectOf(Vendor);
    return dialect != nullptr ? dialect->StatementDialect() : nullptr;
  }
};
