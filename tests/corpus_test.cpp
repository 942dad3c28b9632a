// The dialect's corpus (../shared/corpus/<folder>, or tests/data/<folder> for
// a dialect the shared corpus lacks) through split, parse, pretty-print and
// re-scan. Compiled into every dialect's test binary with
// TESSARO_TEST_DIALECT naming the dialect's folder (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "dialects/dialectlist.h"
#include "grammartestutil.h"

namespace corpustest {

TEST(Corpus, ScriptsSplitParsePrintAndScanBack) {
  const TLzDialectEntry* dialect = nullptr;
  for (const TLzDialectEntry& entry : DialectList())
    if (std::strcmp(entry.Folder, TESSARO_TEST_DIALECT) == 0) dialect = &entry;
  ASSERT_NE(dialect, nullptr) << TESSARO_TEST_DIALECT << " is not in the dialect list";
  const uint8_t vendor = dialect->Dialect->Vendor();
  grammartest::TCorpusCounts counts;
  // A dialect without a folder in the shared corpus keeps its scripts in
  // tests/data/<folder> (MS Access): the same checks run over those.
  const std::filesystem::path shared = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus";
  const std::filesystem::path own = std::filesystem::path(TESSARO_TEST_DATA_DIR) / dialect->Folder;
  if (std::filesystem::is_directory(shared) && !std::filesystem::is_directory(shared / dialect->Folder) &&
      std::filesystem::is_directory(own))
    grammartest::CheckCorpusAt(vendor, own, counts);
  else
    grammartest::CheckCorpus(vendor, dialect->Folder, counts);
  if (counts.Scripts == 0) return;
  std::printf("%s: scripts %d, statements %d, parsed without error %d, formatted %d\n",
              dialect->Folder, counts.Scripts, counts.Statements, counts.Clean, counts.Formatted);
  // A dialect with a grammar parses some of its corpus.
  if (TLzParserFactory(vendor).CreateParser()) {
    EXPECT_GT(counts.Clean, 0);
    EXPECT_GT(counts.Formatted, 0);
  }
}

}  // namespace corpustest
