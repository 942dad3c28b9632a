// Parser factory: maps a vendor code to the dialect's scanner and parsers.
//
// Core knows no dialect. Each dialect library registers its makers once
// (RegisterVendor) from a static registration object; the dialect's CMake
// target forces that object into every binary that links the library.
#pragma once

#include <cstdint>
#include <memory>

#include "core/lzlexlib.h"
#include "core/lzyacclib.h"

class TLzParserFactory {
 public:
  using TLexerMaker = TLzCustomLexer* (*)();
  using TParserMaker = TLzCustomParser* (*)();

  explicit TLzParserFactory(uint8_t AVendor) : Vendor(AVendor) {}
  virtual ~TLzParserFactory() = default;

  virtual WideString ClassName() const { return u"TLzParserFactory"; }

  // A new scanner of the vendor, ready to use; nil for a vendor without one.
  std::unique_ptr<TLzCustomLexer> CreateLexer() const;
  // A new parser with no owner and the factory's vendor code; nil for a vendor
  // without one.
  std::unique_ptr<TLzCustomParser> CreateParser() const;
  // The PL/SQL parser; only the Oracle vendor has one.
  std::unique_ptr<TLzCustomParser> CreatePlsqlParser() const;

  // Registration by the dialect libraries. A nil maker leaves the slot empty.
  static void RegisterVendor(uint8_t Vendor, TLexerMaker Lexer, TParserMaker Parser,
                             TParserMaker PlsqlParser = nullptr);

  uint8_t Vendor;
};
