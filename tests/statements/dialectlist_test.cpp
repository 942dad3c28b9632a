// The dialect list the binaries link: every dialect of the build, in order,
// registered with the parser factory under its vendor code.
#include "dialects/dialectlist.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/parserfactory.h"
#include "core/tessaro.h"

namespace {

TEST(DialectList, EveryDialectRegisteredUnderItsVendorWithItsScanner) {
  const struct {
    const char* Folder;
    uint8_t Vendor;
    const char16_t* Scanner;
  } expected[] = {
      {"mssql", DbVMssql, u"TLzLexerMssql"},   {"oracle", DbVOracle, u"TLzLexerOracle"},
      {"mysql", DbVMysql, u"TLzLexerMySQL"},   {"access", DbVAccess, u"TLzLexerMsaccess"},
      {"db2", DbVDB2, u"TLzLexerdb2"},
  };
  const auto list = DialectList();
  ASSERT_EQ(list.size(), std::size(expected));
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(expected[i].Folder);
    EXPECT_EQ(std::string(list[i].Folder), expected[i].Folder);
    ASSERT_NE(list[i].Dialect, nullptr);
    EXPECT_EQ(list[i].Dialect->Vendor(), expected[i].Vendor);
    EXPECT_EQ(TLzParserFactory::DialectOf(expected[i].Vendor), list[i].Dialect);
    const auto lexer = list[i].Dialect->CreateLexer();
    ASSERT_NE(lexer, nullptr);
    EXPECT_EQ(lexer->ClassName(), expected[i].Scanner);
    EXPECT_FALSE(lexer->Keywords.empty());
  }
}

}  // namespace
