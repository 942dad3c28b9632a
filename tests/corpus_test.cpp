// The dialect's corpus (../shared/corpus/<folder>, or tests/data/<folder> for
// a dialect the shared corpus lacks) through split, parse, pretty-print,
// re-scan and a second format, counted as the corpus report counts it.
// Compiled into every dialect's test binary with TESSARO_TEST_DIALECT naming
// the dialect's folder (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "dialects/dialectlist.h"
#include "grammartestutil.h"

namespace corpustest {

// What each dialect's corpus run reaches today: at most so many statements
// never parsed and scripts that a second format changes, at least so many
// statements parsed without error and formatted. A change that loses ground
// fails here; one that gains raises the row.
struct TFloor {
  const char* Folder;
  int NeverParsedAtMost;
  int CleanAtLeast;
  int FormattedAtLeast;
  size_t ReformattedAtMost;
};
const TFloor kFloors[] = {
    {"mssql", 86, 4473, 4473, 0},
    {"oracle", 22, 254, 254, 0},
    {"db2", 128, 1167, 1167, 0},
    {"mysql", 328, 805, 805, 0},
    {"access", 0, 23, 23, 0},
};

TEST(Corpus, ScriptsSplitParsePrintAndScanBack) {
  const grammartest::TCorpusCounts counts = grammartest::CheckDialectCorpus(TESSARO_TEST_DIALECT);
  if (counts.Scripts == 0) return;
  // A dialect with a grammar parses some of its corpus.
  uint8_t vendor = 0;
  for (const TLzDialectEntry& entry : DialectList())
    if (std::strcmp(entry.Folder, TESSARO_TEST_DIALECT) == 0) vendor = entry.Dialect->Vendor();
  if (TLzParserFactory(vendor).CreateParser()) {
    EXPECT_GT(counts.Clean, 0);
    EXPECT_GT(counts.Formatted, 0);
  }
  for (const TFloor& floor : kFloors) {
    if (std::strcmp(floor.Folder, TESSARO_TEST_DIALECT) != 0) continue;
    EXPECT_LE(counts.NeverParsed, floor.NeverParsedAtMost);
    EXPECT_GE(counts.Clean, floor.CleanAtLeast);
    EXPECT_GE(counts.Formatted, floor.FormattedAtLeast);
    EXPECT_LE(counts.Reformatted.size(), floor.ReformattedAtMost);
  }
}

// The harness counts a script as the corpus report does (the report's own
// check runs it on the same scripts, tests/bench/check_corpus_report.cmake):
// a statement no statement start took is never parsed, apart from the clean
// and the failing ones a grammar reads.
TEST(Corpus, CountsAsTheCorpusReport) {
  uint8_t vendor = 0;
  for (const TLzDialectEntry& entry : DialectList())
    if (std::strcmp(entry.Folder, TESSARO_TEST_DIALECT) == 0) vendor = entry.Dialect->Vendor();
  const std::filesystem::path dir =
      std::filesystem::path(TESSARO_TEST_DATA_DIR) / "corpus_report" / TESSARO_TEST_DIALECT;
  if (!std::filesystem::is_directory(dir)) return;  // the report's scripts are SQL Server, Oracle and MySQL
  grammartest::TCorpusCounts counts;
  grammartest::CheckCorpusAt(vendor, dir, counts);
  EXPECT_EQ(counts.Scripts, 1);
  EXPECT_EQ(counts.Statements, 3);
  EXPECT_EQ(counts.NeverParsed, 1);
  EXPECT_EQ(counts.Reached(), 2);
  EXPECT_EQ(counts.Clean, 1);
  EXPECT_EQ(corpuscounts::CleanBothWays(counts),
            "parsed without error: 1 of 2 reaching a grammar (50.0%), 1 of all 3 (33.3%)");
}

}  // namespace corpustest
