// Parser factory: vendors map to the registered dialect makers; core itself
// registers none (the dialect libraries do, tested with them).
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

TEST(ParserFactory, RegisteredMakersBuildFreshObjectsWithTheVendor) {
  // A vendor code no real dialect uses.
  const uint8_t vendor = 200;
  TLzParserFactory::RegisterVendor(
      vendor, []() -> TLzCustomLexer* { return new TFakeLexer(); },
      []() -> TLzCustomParser* { return new TFakeParser(); },
      []() -> TLzCustomParser* { return new TFakeParser(); });
  TLzParserFactory factory(vendor);
  auto lexer = factory.CreateLexer();
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->ClassName(), u"TFakeLexer");
  auto first = factory.CreateParser();
  auto second = factory.CreateParser();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->DbVendor, vendor);
  EXPECT_EQ(first->Owner, nullptr);
  // Only the Oracle vendor has a PL/SQL parser.
  EXPECT_EQ(factory.CreatePlsqlParser(), nullptr);
  TLzParserFactory::RegisterVendor(vendor, nullptr, nullptr, nullptr);
  EXPECT_EQ(factory.CreateParser(), nullptr);
}

}  // namespace parserfactorytest
