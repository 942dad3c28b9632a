// Every SELECT of the SQL Server corpus that parses prints to a text that
// scans back to the same significant tokens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "platform/textcompare.h"
#include "statements/selectstmt.h"
#include "grammartestutil.h"
#include "sharedtestutil.h"

namespace {

using grammartest::SignificantTexts;

TEST(SelectCorpus, PrintedSelectsKeepTheirTokens) {
  const std::filesystem::path dir =
      std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "mssql";
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
  int printed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    TTessaro driver(0);
    driver.Sqlfilename = Utf8ToWide(entry.path().string());
    driver.Parse();
    TLzStatementList* statements = driver.SqlStatements();
    for (int i = 0; statements != nullptr && i < statements->Count(); ++i) {
      auto* select = dynamic_cast<TSelectSqlStatement*>(statements->GetStatements(i));
      if (select == nullptr || !select->IsParsed) continue;
      const WideString pretty = select->GetAsPrettyText();
      EXPECT_EQ(grammartest::ScannedTexts(DbVMssql, pretty),
                SignificantTexts(select->SourceTokenList))
          << "statement " << i << ":\n" << WideToUtf8(pretty);
      ++printed;
    }
  }
  // The corpus holds well over a thousand SELECTs that parse.
  EXPECT_GT(printed, 1000);
}

}  // namespace
