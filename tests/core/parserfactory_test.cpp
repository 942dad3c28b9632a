// Parser factory: vendors map to the registered dialects; core itself registers
// none (the dialect list does, tested with the dialects).
#include <gtest/gtest.h>

#include "core/parserfactory.h"

namespace parserfactorytest {

class TFakeLexer : public TLzCustomLexer {
 public:
  WideString ClassName() const override { return u"TFakeLexer"; }
};

class TFakeParser : public TLzCustomParser {
 public:
  WideString ClassName() const override { return u"TFakeParser"; }
};

TEST(ParserFactory, VendorsWithoutADialectGetNothing) {
  for (uint8_t vendor : {4, 6, 7, 8, 9, 10}) {
    TLzParserFactory factory(vendor);
    EXPECT_EQ(factory.Vendor, vendor);
    EXPECT_EQ(factory.CreateLexer(), nullptr);
    EXPECT_EQ(factory.CreateParser(), nullptr);
    EXPECT_EQ(factory.CreatePlsqlParser(), nullptr);
  }
}

// A dialect that would make a PL/SQL parser too.
class TFakeDialect : public TLzDialect {
 public:
  using TLzDialect::TLzDialect;
  std::unique_ptr<TLzCustomLexer> CreateLexer() const override {
    return std::make_unique<TFakeLexer>();
  }
  std::unique_ptr<TLzCustomParser> CreateParser() const override {
    return std::make_unique<TFakeParser>();
  }
};

TEST(ParserFactory, ARegisteredDialectBuildsFreshObjectsWithTheVendor) {
  // A vendor code no real dialect uses.
  const uint8_t vendor = 200;
  const TFakeDialect dialect(vendor);
  TLzParserFactory::RegisterDialect(dialect);
  TLzParserFactory factory(vendor);
  EXPECT_EQ(factory.Dialect(), &dialect);
  auto lexer = factory.CreateLexer();
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->ClassName(), u"TFakeLexer");
  auto first = factory.CreateParser();
  auto second = factory.CreateParser();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->DbVendor, vendor);
  EXPECT_EQ(first->Owner(), nullptr);
  // A dialect has no PL/SQL parser unless it says so (only Oracle does).
  EXPECT_EQ(factory.CreatePlsqlParser(), nullptr);
  TLzParserFactory::UnregisterVendor(vendor);
  EXPECT_EQ(factory.Dialect(), nullptr);
  EXPECT_EQ(factory.CreateParser(), nullptr);
}

}  // namespace parserfactorytest
