// Parser factory: maps a vendor code to its dialect object (core/lzdialect.h)
// and makes the dialect's scanner and parsers.
//
// Core knows no dialect. The binaries register the dialects they link through
// the dialect list (dialects/dialectlist.cpp); a test may register dialects
// of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "core/lzdialect.h"
#include "core/lzlexlib.h"
#include "core/lzyacclib.h"

class TLzParserFactory {
 public:
  explicit TLzParserFactory(uint8_t AVendor) : Vendor(AVendor) {}
  virtual ~TLzParserFactory() = default;

  virtual WideString ClassName() const { return u"TLzParserFactory"; }

  // The vendor's dialect; nil for a vendor without one.
  const TLzDialect* Dialect() const { return DialectOf(Vendor); }
  // A new scanner of the vendor, ready to use; nil for a vendor without one.
  std::unique_ptr<TLzCustomLexer> CreateLexer() const;
  // A new parser with no owner and the factory's vendor code; nil for a vendor
  // without one.
  std::unique_ptr<TLzCustomParser> CreateParser() const;
  // The PL/SQL parser; only the Oracle vendor has one.
  std::unique_ptr<TLzCustomParser> CreatePlsqlParser() const;

  // The registered dialect of a vendor, nil when none is.
  static const TLzDialect* DialectOf(uint8_t Vendor);
  // Registers a dialect under its vendor code (replacing the one there); the
  // dialect outlives its registration.
  static void RegisterDialect(const TLzDialect& Dialect);
  // Takes the vendor's dialect away.
  static void UnregisterVendor(uint8_t Vendor);

  uint8_t Vendor;
};

// The parser a driver run lends to the statements it parses, one parse at a
// time: made at the first parse, kept with its stacks for the next one, so
// that a statement keeps no parser of its own. The run makes itself current
// for its thread while it parses (TScope); a statement's check borrows the
// current parser when the vendor matches and the parser is not lent out (a
// parse nested in another makes its own, as does one outside a run).
class TLzRunParsers {
 public:
  explicit TLzRunParsers(uint8_t AVendor) : Factory(AVendor) {}
  TLzRunParsers(const TLzRunParsers&) = delete;
  TLzRunParsers& operator=(const TLzRunParsers&) = delete;

  // Makes the parsers current for the thread while it lives.
  class TScope {
   public:
    explicit TScope(TLzRunParsers& Parsers) : FOuter(Current()) { Current() = &Parsers; }
    ~TScope() { Current() = FOuter; }
    TScope(const TScope&) = delete;
    TScope& operator=(const TScope&) = delete;

   private:
    TLzRunParsers* FOuter;
  };

  // The current run's SQL parser for one parse: none when there is no run,
  // its vendor differs, it is lent out or the vendor has no grammar. It goes
  // back cleared (ForgetLastParse) when the loan ends.
  class TLoan {
   public:
    explicit TLoan(uint8_t Vendor);
    ~TLoan();
    TLoan(const TLoan&) = delete;
    TLoan& operator=(const TLoan&) = delete;
    TLzCustomParser* Parser() const { return FRun != nullptr ? FRun->FSqlParser.get() : nullptr; }

   private:
    TLzRunParsers* FRun = nullptr;
  };

 private:
  static TLzRunParsers*& Current();

  TLzParserFactory Factory;
  std::unique_ptr<TLzCustomParser> FSqlParser;
  bool FMade = false;
  bool FLent = false;
};
