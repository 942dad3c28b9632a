// Scanner throughput: every script of each dialect's corpus scanned into a token list;
// parse throughput: the SQL Server scripts' token lists parsed by the SQL Server grammar.
// MB/s counts UTF-16 code units as bytes (one per character of the source text).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/parserfactory.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "platform/codepage.h"

namespace {

std::vector<WideString> LoadCorpus(const char* dialect) {
  std::vector<WideString> texts;
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / dialect;
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(dir)) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    texts.push_back(DecodeTextByBom(buffer.str()));
  }
  return texts;
}

// A stand-in script when the corpus is absent.
std::vector<WideString> SyntheticScripts() {
  WideString text;
  for (int i = 0; i < 2000; ++i) {
    text += u"SELECT o.id, [order date], N'text''s' AS name, 1.5e3 * @rate -- note\r\n"
            u"FROM dbo.orders o /* join */ INNER JOIN #tmp t ON t.id = o.id\r\n"
            u"WHERE o.total >= @@rowcount AND o.x <> -1;\r\n";
  }
  return {text};
}

// The scripts of a dialect's corpus; a dialect without one scans the SQL
// Server scripts (MS Access has none of its own; SQL Server is the nearest
// dialect), and without any corpus the stand-in script.
std::vector<WideString> LoadScripts(const std::string& dialect) {
  std::vector<WideString> texts = LoadCorpus(dialect.c_str());
  if (texts.empty()) texts = LoadCorpus("mssql");
  if (texts.empty()) texts = SyntheticScripts();
  return texts;
}

// Every script of the dialect's corpus scanned into one token list by the
// scanner the parser factory makes for the vendor.
void ScanCorpus(benchmark::State& state, const std::string& dialect, uint8_t vendor) {
  const std::vector<WideString> texts = LoadScripts(dialect);
  size_t chars = 0;
  for (const WideString& t : texts) chars += t.size();
  const std::unique_ptr<TLzCustomLexer> lexer = TLzParserFactory(vendor).CreateLexer();
  if (lexer == nullptr) {
    state.SkipWithError("no scanner for the vendor");
    return;
  }
  size_t tokens = 0;
  for (auto _ : state) {
    TSourceTokenList list(true);
    for (const WideString& t : texts) ScanTextToTokenList(*lexer, t, list);
    tokens = static_cast<size_t>(list.GetCount());
    benchmark::DoNotOptimize(list.Items.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chars));
  state.counters["tokens"] = static_cast<double>(tokens);
  state.counters["chars"] = static_cast<double>(chars);
}

// One scan benchmark per entry "<folder>:<vendor>" of the dialect list.
void RegisterScanBenchmarks() {
  std::stringstream list(TESSARO_DIALECTS);
  std::string entry;
  while (std::getline(list, entry, ',')) {
    const size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    const std::string dialect = entry.substr(0, colon);
    const auto vendor = static_cast<uint8_t>(std::stoi(entry.substr(colon + 1)));
    benchmark::RegisterBenchmark(("BM_Scan/" + dialect).c_str(),
                                 [dialect, vendor](benchmark::State& state) {
                                   ScanCorpus(state, dialect, vendor);
                                 })
        ->Unit(benchmark::kMillisecond);
  }
}

// The same scan with one token filled again and again: the cost of scanning
// without the token list.
void BM_ScanMssqlNoList(benchmark::State& state) {
  std::vector<WideString> texts = LoadCorpus("mssql");
  if (texts.empty()) texts = SyntheticScripts();
  size_t chars = 0;
  for (const WideString& t : texts) chars += t.size();
  TLzLexerMssql lexer;
  TSourceToken token;
  for (auto _ : state) {
    for (const WideString& t : texts) {
      lexer.SetInput(t);
      lexer.Reset();
      while (lexer.NextToken(token) != 0) {
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chars));
  state.counters["chars"] = static_cast<double>(chars);
}
BENCHMARK(BM_ScanMssqlNoList)->Unit(benchmark::kMillisecond);

// Each SQL Server script scanned once, then its token list parsed again and
// again as one batch (syntax errors are recovered from and counted).
void BM_ParseMssql(benchmark::State& state) {
  std::vector<WideString> texts = LoadCorpus("mssql");
  if (texts.empty()) texts = SyntheticScripts();
  size_t chars = 0;
  TLzLexerMssql lexer;
  std::vector<std::unique_ptr<TSourceTokenList>> lists;
  for (const WideString& t : texts) {
    chars += t.size();
    lists.push_back(std::make_unique<TSourceTokenList>(true));
    ScanTextToTokenList(lexer, t, *lists.back());
  }
  TLzParserMssqlSql parser;
  size_t errors = 0;
  parser.SetOnSyntaxError([&errors](uint8_t, const WideString&, const WideString&, int32_t, int32_t) {
    ++errors;
    return true;
  });
  for (auto _ : state) {
    for (const auto& list : lists) {
      parser.TokenList = list.get();
      parser.Position = 0;
      benchmark::DoNotOptimize(parser.yyparse());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chars));
  state.counters["chars"] = static_cast<double>(chars);
  state.counters["errors/run"] =
      benchmark::Counter(static_cast<double>(errors), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParseMssql)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RegisterScanBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
