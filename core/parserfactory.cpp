/*
 * Keeps a process-wide table of dialects indexed by the one-byte vendor code, which
 * TLzParserFactory fills and reads to make each vendor's scanner and parsers. TLzRunParsers holds
 * one SQL parser per run, found through a thread-local pointer that TScope sets; TLoan lends it to
 * one borrower at a time and clears its last parse on return.
 */
#include "core/parserfactory.h"

#include <array>

namespace parserfactory {

// Indexed by vendor code; a function-local static, so that registration works
// from any point of the start-up.
std::array<const TLzDialect*, 256>& Registry() {
  // With 256 slots, any uint8_t vendor code indexes in range, and the empty braces start every
  // slot as null.
  static std::array<const TLzDialect*, 256> registry{};
  return registry;
}

std::unique_ptr<TLzCustomParser> WithVendor(std::unique_ptr<TLzCustomParser> Parser,
                                            uint8_t Vendor) {
  // A null parser, from a dialect without that grammar, passes through unchanged.
  if (Parser) Parser->DbVendor = Vendor;
  return Parser;
}

}  // namespace parserfactory

const TLzDialect* TLzParserFactory::DialectOf(uint8_t AVendor) {
  return parserfactory::Registry()[AVendor];
}

void TLzParserFactory::RegisterDialect(const TLzDialect& Dialect) {
  parserfactory::Registry()[Dialect.Vendor()] = &Dialect;
}

void TLzParserFactory::UnregisterVendor(uint8_t AVendor) {
  parserfactory::Registry()[AVendor] = nullptr;
}

std::unique_ptr<TLzCustomLexer> TLzParserFactory::CreateLexer() const {
  const TLzDialect* dialect = Dialect();
  return dialect != nullptr ? dialect->CreateLexer() : nullptr;
}

std::unique_ptr<TLzCustomParser> TLzParserFactory::CreateParser() const {
  const TLzDialect* dialect = Dialect();
  return dialect != nullptr ? parserfactory::WithVendor(dialect->CreateParser(), Vendor) : nullptr;
}

std::unique_ptr<TLzCustomParser> TLzParserFactory::CreatePlsqlParser() const {
  const TLzDialect* dialect = Dialect();
  return dialect != nullptr ? parserfactory::WithVendor(dialect->CreatePlsqlParser(), Vendor)
                            : nullptr;
}

TLzRunParsers*& TLzRunParsers::Current() {
  static thread_local TLzRunParsers* current = nullptr;
  return current;
}

TLzRunParsers::TLoan::TLoan(uint8_t Vendor) {
  TLzRunParsers* run = Current();
  // No loan means FRun stays null, so Parser() answers null.
  if (run == nullptr || run->FLent || run->Factory.Vendor != Vendor) return;
  // FMade records the attempt, so a vendor without a grammar is not asked again at every loan.
  if (!run->FMade) {
    run->FMade = true;
    run->FSqlParser = run->Factory.CreateParser();
    if (run->FSqlParser) run->FSqlParser->KeepStacks = true;
  }
  if (!run->FSqlParser) return;
  run->FLent = true;
  FRun = run;
}

TLzRunParsers::TLoan::~TLoan() {
  if (FRun == nullptr) return;
  // Only a loan that set FRun gets here, and it did so only with a parser made.
  FRun->FSqlParser->ForgetLastParse();
  FRun->FLent = false;
}
