// Split throughput: every script of a dialect's corpus through a driver (input
// preparation, scanning, the lexing pass and the splitter).
// MB/s counts UTF-16 code units as bytes (one per character of the source text).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchcorpus.h"
#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace {

void SplitCorpus(benchmark::State& state, uint8_t vendor, const char* dialect) {
  const std::vector<WideString> texts = benchcorpus::LoadCorpus(dialect);
  if (texts.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  size_t chars = 0;
  for (const WideString& t : texts) chars += t.size();
  TCustomTessaro driver(vendor);
  size_t statements = 0;
  for (auto _ : state) {
    statements = 0;
    for (const WideString& t : texts) {
      driver.SetSqlText(t);
      driver.GetRawSqlStatements();
      if (driver.SqlStatements() != nullptr) statements += driver.SqlStatements()->Count();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chars));
  state.counters["statements"] = static_cast<double>(statements);
}

void BM_SplitMssql(benchmark::State& state) { SplitCorpus(state, DbVMssql, "mssql"); }
BENCHMARK(BM_SplitMssql)->Unit(benchmark::kMillisecond);

void BM_SplitOracle(benchmark::State& state) { SplitCorpus(state, DbVOracle, "oracle"); }
BENCHMARK(BM_SplitOracle)->Unit(benchmark::kMillisecond);

void BM_SplitMySql(benchmark::State& state) { SplitCorpus(state, DbVMysql, "mysql"); }
BENCHMARK(BM_SplitMySql)->Unit(benchmark::kMillisecond);

void BM_SplitDb2(benchmark::State& state) { SplitCorpus(state, DbVDB2, "db2"); }
BENCHMARK(BM_SplitDb2)->Unit(benchmark::kMillisecond);

void BM_SplitAccess(benchmark::State& state) { SplitCorpus(state, DbVAccess, "mssql"); }
BENCHMARK(BM_SplitAccess)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
