// A SQL dialect as the driver and the statement model see it: one object per
// vendor that answers every question whose answer differs between dialects.
//
// Core holds only the machinery the answers plug into (the driver's run, the
// lexing pass skeleton, the parse engine); each dialect library defines one
// subclass in dialects/<d>/ and the binaries register them with the parser
// factory through the dialect list (dialects/dialectlist.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/wstr.h"

class TCustomTessaro;
class TLzCustomLexer;
class TLzCustomParser;
class TLzDriverStatements;
class TLzStatementDialect;
class TSourceTokenList;

class TLzDialect {
 public:
  explicit TLzDialect(uint8_t AVendor) : FVendor(AVendor) {}
  virtual ~TLzDialect() = default;
  TLzDialect(const TLzDialect&) = delete;
  TLzDialect& operator=(const TLzDialect&) = delete;

  uint8_t Vendor() const { return FVendor; }

  // ---- Scanner and parsers
  // A new scanner of the dialect, ready to use.
  virtual std::unique_ptr<TLzCustomLexer> CreateLexer() const = 0;
  // A new parser with no owner; nil while the dialect has no grammar.
  virtual std::unique_ptr<TLzCustomParser> CreateParser() const { return nullptr; }
  // The PL/SQL parser; nil for every dialect but Oracle.
  virtual std::unique_ptr<TLzCustomParser> CreatePlsqlParser() const { return nullptr; }

  // ---- Driver settings
  // The character that ends a statement in a script (the scanner returns it as
  // the terminator where the dialect has one of its own).
  virtual WideChar DelimiterChar() const { return u';'; }
  // A driver processes SQL*Plus command lines and substitution variables by default.
  virtual bool ProcessesSqlplusLines() const { return false; }

  // ---- Lexing pass
  // Scans the driver's prepared input into its token list and re-codes the
  // tokens whose meaning the scanner cannot decide alone. The base keeps every
  // token as the scanner made it.
  virtual void Tokenize(TCustomTessaro& Driver) const;
  // Re-codes the tokens of a list scanned without the lexing pass (a statement's
  // own text) as the pass would have. The base keeps every token.
  virtual void RetypeTokens(TSourceTokenList& /*Tokens*/) const {}
  // A keyword the parsers never retry as an identifier.
  virtual bool IsReservedForRetry(int32_t /*Code*/) const { return false; }

  // ---- Statements
  // The statement part of a driver of this dialect (statement list, splitter,
  // parse run); nil where the statement model is not linked.
  virtual std::unique_ptr<TLzDriverStatements> NewStatementPart(TCustomTessaro& Driver) const;
  // The dialect's answers to the statement model (statements/stmtdialect.h); nil
  // for a dialect without them.
  virtual const TLzStatementDialect* StatementDialect() const { return nullptr; }

 private:
  uint8_t FVendor;
};
