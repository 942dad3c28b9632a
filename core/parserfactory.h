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
