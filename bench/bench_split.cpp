// Split throughput: every script of each dialect's corpus through a driver (input
// preparation, scanning, the lexing pass and the splitter); and the cost of a
// short request on a new driver.
// MB/s counts UTF-16 code units as bytes (one per character of the source text).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchcorpus.h"
#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace {

// Every script of the dialect's corpus through a driver of its vendor.
void SplitCorpus(benchmark::State& state, const TLzDialectEntry& dialect) {
  const std::vector<WideString> texts = benchcorpus::LoadDialectCorpus(dialect.Folder);
  if (texts.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  size_t chars = 0;
  for (const WideString& t : texts) chars += t.size();
  TCustomTessaro driver(dialect.Dialect->Vendor());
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

// The cost of a small request: a new driver of the dialect splits and parses
// one short statement (what a client that checks statements one by one pays).
void ShortRequest(benchmark::State& state, const TLzDialectEntry& dialect) {
  const WideString text = u"select a, b from t where c = 1";
  for (auto _ : state) {
    TCustomTessaro driver(dialect.Dialect->Vendor());
    driver.SetSqlText(text);
    benchmark::DoNotOptimize(driver.Parse());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void RegisterBenchmarks() {
  benchcorpus::RegisterPerDialect("BM_Split", SplitCorpus);
  for (const TLzDialectEntry& entry : DialectList())
    benchmark::RegisterBenchmark(("BM_ShortRequest/" + std::string(entry.Folder)).c_str(),
                                 [&entry](benchmark::State& state) { ShortRequest(state, entry); })
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  return benchcorpus::RunBenchmarks(argc, argv, RegisterBenchmarks);
}
