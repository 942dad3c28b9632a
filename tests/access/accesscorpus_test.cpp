// The Access scripts of tests/data/access through the checks every grammar's
// corpus takes: split, parse, pretty-print and re-scan to the same tokens,
// and formatting the formatted text again gives the same text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drivertestutil.h"
#include "grammartestutil.h"

namespace accesscorpustest {

const std::filesystem::path kScripts = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "access";

TEST(AccessCorpus, EveryStatementParsesAndFormats) {
  grammartest::TCorpusCounts counts;
  grammartest::CheckCorpusAt(DbVAccess, kScripts, counts);
  EXPECT_EQ(counts.Scripts, 3);
  EXPECT_EQ(counts.Statements, 23);
  EXPECT_EQ(counts.Clean, 23);
  EXPECT_EQ(counts.Formatted, 23);
}

TEST(AccessCorpus, ScriptsFormatTheSameOnASecondPass) {
  const auto results = drivertest::SecondPassResultsAt(DbVAccess, kScripts);
  EXPECT_EQ(results.size(), 3u);
  std::string differing;
  for (const auto& [name, differs] : results)
    if (differs) differing += " " + name;
  EXPECT_EQ(differing, "");
}

}  // namespace accesscorpustest
