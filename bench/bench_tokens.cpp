// Token objects made by each stage of a run, and a short run to count
// instructions with (valgrind --tool=callgrind): one pass of a stage over the
// generated script of simple statements.
//
//   bench_tokens [--dialect NAME] [--bytes N] [--stage scan|tokenize|split|parse|pretty]
//                [--runs N]
//
// Prints the stage, the tokens of the driver's list (blanks included), the
// tokens that are not blanks or comments, and the token objects the stage
// made (the entries whose token is no longer a record). With --runs, the
// stage runs N times in a row, each with a new driver freed at its end (warm
// runs, to profile with perf), and the last run's figures are printed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// GCC 12 gives a false -Wrestrict warning on the generator's string building
// when it is inlined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include "bench/benchscripts.h"
#pragma GCC diagnostic pop
#include "core/lzlexlib.h"
#include "core/parserfactory.h"
#include "dialects/dialectlist.h"

namespace {

class TStageDriver : public TTessaro {
 public:
  using TTessaro::TTessaro;
  int32_t Split() { return SplitStatements(); }
};

// Entries of List whose token object is made.
size_t MadeTokens(const TSourceTokenList& List) {
  const TLzTokenRecords* records = List.Items.Records();
  return List.Items.size() - (records != nullptr ? records->Unmade : 0);
}

// Entries of List that are not blanks or comments, read without making them.
size_t SolidTokens(const TSourceTokenList& List) {
  size_t solid = 0;
  for (int i = 0; i < List.GetCount(); ++i) solid += TSourceToken::IsSolidType(List.TokenTypeAt(i)) ? 1 : 0;
  return solid;
}

// Runs a driver stage on the driver's text; its result.
int32_t RunStage(TStageDriver& Driver, const std::string& Stage) {
  if (Stage == "parse") return Driver.Parse();
  if (Stage == "pretty") return Driver.PrettyPrint();
  Driver.PrepareInput();
  Driver.Tokenize();
  return Stage == "split" ? Driver.Split() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dialect = "mssql";
  std::string stage = "parse";
  size_t bytes = 64u << 10;
  int runs = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--dialect") == 0) dialect = argv[i + 1];
    else if (std::strcmp(argv[i], "--stage") == 0) stage = argv[i + 1];
    else if (std::strcmp(argv[i], "--bytes") == 0) bytes = std::strtoul(argv[i + 1], nullptr, 10);
    else if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    else {
      std::fprintf(stderr,
                   "usage: %s [--dialect NAME] [--bytes N] [--stage scan|tokenize|split|parse|pretty] [--runs N]\n",
                   argv[0]);
      return 2;
    }
  }
  const TLzDialect* found = nullptr;
  for (const TLzDialectEntry& entry : DialectList())
    if (dialect == entry.Folder) found = entry.Dialect;
  if (found == nullptr) {
    std::fprintf(stderr, "no dialect %s\n", dialect.c_str());
    return 2;
  }
  const WideString text = benchscripts::SimpleStatements(bytes);
  if (stage == "scan") {
    auto lexer = found->CreateLexer();
    TSourceTokenList list(true);
    const int tokens = ScanTextToTokenList(*lexer, text, list);
    std::printf("%s scan chars %zu tokens %d solid %zu made %zu\n", dialect.c_str(), text.size(), tokens,
                SolidTokens(list), MadeTokens(list));
    return 0;
  }
  if (stage != "parse" && stage != "pretty" && stage != "split" && stage != "tokenize") {
    std::fprintf(stderr, "no stage %s\n", stage.c_str());
    return 2;
  }
  for (int run = 1; run < runs; ++run) {
    TStageDriver driver(found->Vendor());
    driver.SetSqlText(text);
    RunStage(driver, stage);
  }
  TStageDriver driver(found->Vendor());
  driver.SetSqlText(text);
  const int32_t result = RunStage(driver, stage);
  const TSourceTokenList& list = *driver.SourceTokenList();
  std::printf("%s %s chars %zu tokens %d solid %zu made %zu result %d errors %d\n", dialect.c_str(),
              stage.c_str(), text.size(), list.GetCount(), SolidTokens(list), MadeTokens(list), result,
              driver.ErrorCount());
  return 0;
}
