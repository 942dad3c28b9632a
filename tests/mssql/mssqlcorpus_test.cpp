// The SQL Server corpus through the grammar: every statement of every script is
// split off and its syntax checked; the statement's tokens still give back its
// text, and that text scans back to the same tokens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace mssqlcorpustest {

// The solid tokens but semicolons (the splitter retypes the empty statements
// that a run of them makes).
std::vector<std::pair<int32_t, WideString>> Significant(const TSourceTokenList& List) {
  std::vector<std::pair<int32_t, WideString>> tokens;
  for (TSourceToken* t : List.Items)
    if (t->IsSolid() && t->TokenCode != 0 && t->SourceCode != u";") tokens.emplace_back(t->TokenCode, t->SourceCode);
  return tokens;
}

TEST(MssqlCorpus, CheckedStatementsGiveBackTheirTokens) {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "mssql";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  int statements = 0;
  int clean = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    TCustomTessaro driver(0);
    driver.Sqlfilename = Utf8ToWide(entry.path().string());
    driver.GetRawSqlStatements();
    TLzStatementList* list = driver.SqlStatements();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->Count(); ++i) {
      TCustomSqlStatement* s = list->GetStatements(i);
      WideString before;
      for (TSourceToken* t : s->SourceTokenList.Items) before += t->SourceCode;
      const auto tokens = Significant(s->SourceTokenList);
      int32_t result = 0;
      try {
        result = s->CheckSyntax();
      } catch (const std::exception&) {
        result = -1;  // a fault of the statement's analysis, recorded as its error
      }
      ++statements;
      if (result == 0 && s->ErrorCount == 0) ++clean;
      WideString after;
      for (TSourceToken* t : s->SourceTokenList.Items) after += t->SourceCode;
      ASSERT_EQ(after, before) << "statement " << i;
      // The text scans back to the tokens the grammar read.
      TCustomTessaro rescan(0);
      rescan.SetSqlText(after);
      rescan.PrepareInput();
      rescan.Tokenize();
      const auto again = Significant(*rescan.SourceTokenList());
      ASSERT_EQ(again.size(), tokens.size()) << "statement " << i << ": " << WideToUtf8(after);
      for (size_t k = 0; k < tokens.size(); ++k)
        ASSERT_EQ(again[k].second, tokens[k].second) << "statement " << i << " token " << k;
    }
  }
  EXPECT_GT(statements, 0);
  EXPECT_GT(clean, 0);
}

}  // namespace mssqlcorpustest
