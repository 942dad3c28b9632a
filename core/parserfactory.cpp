#include "core/parserfactory.h"

#include <array>

namespace parserfactory {

struct TMakers {
  TLzParserFactory::TLexerMaker Lexer = nullptr;
  TLzParserFactory::TParserMaker Parser = nullptr;
  TLzParserFactory::TParserMaker PlsqlParser = nullptr;
};

// Indexed by vendor code; filled during static initialisation of the dialect
// libraries, so it is a function-local static (initialised on first use).
std::array<TMakers, 256>& Registry() {
  static std::array<TMakers, 256> registry;
  return registry;
}

std::unique_ptr<TLzCustomParser> Made(TLzParserFactory::TParserMaker Maker, uint8_t Vendor) {
  if (Maker == nullptr) return nullptr;
  std::unique_ptr<TLzCustomParser> parser(Maker());
  if (parser) parser->DbVendor = Vendor;
  return parser;
}

}  // namespace parserfactory

void TLzParserFactory::RegisterVendor(uint8_t AVendor, TLexerMaker Lexer, TParserMaker Parser,
                                      TParserMaker PlsqlParser) {
  parserfactory::Registry()[AVendor] = {Lexer, Parser, PlsqlParser};
}

std::unique_ptr<TLzCustomLexer> TLzParserFactory::CreateLexer() const {
  TLexerMaker maker = parserfactory::Registry()[Vendor].Lexer;
  return maker != nullptr ? std::unique_ptr<TLzCustomLexer>(maker()) : nullptr;
}

std::unique_ptr<TLzCustomParser> TLzParserFactory::CreateParser() const {
  return parserfactory::Made(parserfactory::Registry()[Vendor].Parser, Vendor);
}

std::unique_ptr<TLzCustomParser> TLzParserFactory::CreatePlsqlParser() const {
  if (Vendor != 1) return nullptr;  // only Oracle has PL/SQL
  return parserfactory::Made(parserfactory::Registry()[Vendor].PlsqlParser, Vendor);
}
