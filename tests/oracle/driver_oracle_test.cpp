// The driver with the Oracle scanner: SQL*Plus command lines, the slash that ends a
// statement and the keyword re-codings on real tokens, and every corpus script.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/oracle/lzlexoracle.h"

namespace driveroracletest {

// The dialect library registers its scanner together with its grammar; while the
// grammar is not part of the library, the scanner alone serves the driver here.
class ScannerOnlyRegistration : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!TLzParserFactory(1).CreateLexer())
      TLzParserFactory::RegisterVendor(1, []() -> TLzCustomLexer* { return new TLzLexerOracle(); },
                                       nullptr);
  }
};
const auto* const kRegistration = ::testing::AddGlobalTestEnvironment(new ScannerOnlyRegistration);

std::unique_ptr<TCustomTessaro> Scanned(const WideString& text, bool sqlplus = true) {
  auto d = std::make_unique<TCustomTessaro>(1);
  d->IsProcessSqlplusCmd = sqlplus;
  d->SetSqlText(text);
  EXPECT_EQ(d->GetRawSqlStatements(), 0) << WideToUtf8(d->ErrorMessages());
  return d;
}

// The n-th token (0-based) whose text is `text`.
TSourceToken* Find(TCustomTessaro& d, WideStringView text, int n = 0) {
  TSourceTokenList* list = d.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (t->SourceCode == text && n-- == 0) return t;
  }
  ADD_FAILURE() << "no token " << WideToUtf8(text);
  static TSourceToken none;
  return &none;
}

TEST(DriverOracle, SlashEndsAStatementOnlyInTheFirstColumnOrAfterAStatementEnd) {
  auto d = Scanned(u"select 1 from dual\r\n/\r\nselect 2 from dual;\r\n  /\r\n"
                   u"select 6 / 3 from dual\r\n  /\r\n");
  EXPECT_EQ(Find(*d, u"/", 0)->TokenCode, 273);
  EXPECT_EQ(Find(*d, u"/", 1)->TokenCode, 273);
  EXPECT_EQ(Find(*d, u"/", 2)->TokenCode, u'/');
  EXPECT_EQ(Find(*d, u"/", 3)->TokenCode, u'/');
}

TEST(DriverOracle, SqlplusCommandLines) {
  auto d = Scanned(u"set serveroutput on\r\nselect 1 from dual;");
  EXPECT_EQ(Find(*d, u"set")->TokenCode, 273);
  EXPECT_EQ(Find(*d, u"set")->TokenType, 90);
  EXPECT_TRUE(Find(*d, u"serveroutput")->SqlPlusLine);
  EXPECT_TRUE(Find(*d, u"on")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"select")->SqlPlusLine);

  d = Scanned(u"set serveroutput on\r\nselect 1 from dual;", false);
  EXPECT_NE(Find(*d, u"set")->TokenCode, 273);
  EXPECT_FALSE(Find(*d, u"serveroutput")->SqlPlusLine);

  d = Scanned(u"prompt hello -\r\nlong\r\nselect 1 from dual;");
  EXPECT_EQ(Find(*d, u"prompt")->TokenCode, 273);
  EXPECT_TRUE(Find(*d, u"long")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"select")->SqlPlusLine);
}

TEST(DriverOracle, KeywordRecodings) {
  auto d = Scanned(u"select * from a inner b, c inner join e on 1 = 1;\r\n"
                   u"alter table t add constraint k check (x > 0) not deferrable;\r\n"
                   u"forall i in 1 .. 2 insert into t values (1);\r\n"
                   u"select * from t for update;\r\n"
                   u"select * from t where x in (select y from u) for all;");
  EXPECT_EQ(Find(*d, u"inner", 0)->TokenCode, 264);
  EXPECT_EQ(Find(*d, u"inner", 1)->TokenCode, 345);
  EXPECT_EQ(Find(*d, u"not")->TokenCode, 284);
  EXPECT_EQ(Find(*d, u"for", 0)->TokenCode, 306);
  EXPECT_EQ(Find(*d, u"for", 1)->TokenCode, 285);
}

// Every corpus script loads from its file and scans; the tokens give back the text.
TEST(DriverOracle, CorpusScriptsLoadAndScan) {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "oracle";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  TCustomTessaro d(1);
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    ++scripts;
    SCOPED_TRACE(entry.path().string());
    d.Sqlfilename = Utf8ToWide(entry.path().string());
    const int32_t result = d.GetRawSqlStatements();
    if (d.SqlText.Count() == 0) {
      EXPECT_EQ(result, -1);
      continue;
    }
    ASSERT_EQ(result, 0) << WideToUtf8(d.ErrorMessages());
    WideString expected;
    for (const WideString& line : d.SqlText) expected += line + u"\r\n";
    WideString joined;
    TSourceTokenList* list = d.SourceTokenList();
    for (int i = 0; i < list->GetCount(); ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      ASSERT_EQ(t->ListIndex, i);
      // Emptied blanks and bind variables keep their source text as raw text.
      joined += t->RawText.empty() ? t->SourceCode : t->RawText;
    }
    EXPECT_EQ(joined, expected);
  }
  EXPECT_GT(scripts, 0);
}

}  // namespace driveroracletest
