// The dialect list the binaries link: every dialect of the build, in order,
// registered with the parser factory under its vendor code.
#include "dialects/dialectlist.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/lzlexlib.h"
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

// Scanners of a dialect share its keyword table; a word added to one scanner
// is a keyword there only, and a scanner made later starts from the rows again.
TEST(DialectList, ScannersShareKeywordsUntilOneChangesThem) {
  for (const TLzDialectEntry& entry : DialectList()) {
    SCOPED_TRACE(entry.Folder);
    const auto a = entry.Dialect->CreateLexer();
    const auto b = entry.Dialect->CreateLexer();
    ASSERT_EQ(a->Keywords.size(), b->Keywords.size());
    EXPECT_EQ(&a->Keywords[0], &b->Keywords[0]);
    int32_t code = 0;
    ASSERT_FALSE(a->FindKeyword(u"ZZNOTAWORD", code));
    a->AddKeyword(u"ZZNOTAWORD", 4321, 12);
    EXPECT_TRUE(a->FindKeyword(u"zznotaword", code) || a->FindKeywordLinear(u"ZZNOTAWORD", code));
    EXPECT_EQ(code, 4321);
    EXPECT_EQ(a->Keywords.size(), b->Keywords.size() + 1);
    EXPECT_FALSE(b->FindKeyword(u"ZZNOTAWORD", code));
    const auto c = entry.Dialect->CreateLexer();
    EXPECT_EQ(c->Keywords.size(), b->Keywords.size());
    EXPECT_FALSE(c->FindKeyword(u"ZZNOTAWORD", code));
    // Every word of the shared table is found through the shared index.
    for (const TRWord& w : b->Keywords) {
      ASSERT_TRUE(c->FindKeyword(w.Word, code)) << WideToUtf8(w.Word);
      EXPECT_EQ(code, w.Code);
    }
  }
}

}  // namespace
