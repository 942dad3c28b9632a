// The scripts the stage benchmark generates parse in SQL Server without a
// syntax error: the corpus statements it keeps, repeated past the point where
// the pool wraps round, and the simple statements.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/benchscripts.h"

namespace benchscriptstest {

std::vector<WideString> CorpusScripts() {
  std::vector<WideString> texts;
  for (const auto& f : benchscripts::CorpusFiles("mssql")) texts.push_back(benchscripts::ReadScript(f));
  return texts;
}

TEST(BenchScripts, GeneratedScriptsParseWithoutError) {
  const std::vector<WideString> corpus = CorpusScripts();
  struct TCase {
    const char* Name;
    bool NeedsCorpus;
    std::function<WideString()> Make;
  };
  const TCase cases[] = {
      {"corpus statements", true,
       [&] {
         const std::vector<WideString> pool = benchscripts::CleanStatements(0, corpus);
         // Most of the corpus is kept; the script wraps round the pool.
         EXPECT_GT(pool.size(), 4000u);
         return benchscripts::Repeated(pool, benchscripts::Joined(pool).size() + 65536);
       }},
      {"simple statements", false, [&] { return benchscripts::SimpleStatements(256u << 10); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.NeedsCorpus && corpus.empty()) continue;
    const WideString text = c.Make();
    TCustomTessaro driver(0);
    driver.SetSqlText(text);
    EXPECT_EQ(driver.Parse(), 0);
    ASSERT_EQ(driver.ErrorCount(), 0) << WideToUtf8(driver.ErrorMessages()).substr(0, 400);
    ASSERT_NE(driver.SqlStatements(), nullptr);
    EXPECT_GT(driver.SqlStatements()->Count(), 1000);
  }
}

}  // namespace benchscriptstest
