// Scanner throughput: every script of a dialect's corpus scanned into a token list.
// MB/s counts UTF-16 code units as bytes (one per character of the source text).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/benchcorpus.h"
#include "core/sourcetoken.h"
#include "dialects/access/lzlexmsaccess.h"
#include "dialects/db2/lzlexdb2.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mysql/lzlexmysql.h"
#include "dialects/oracle/lzlexoracle.h"

namespace {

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

template <class TLexer>
void ScanCorpus(benchmark::State& state, const char* dialect) {
  std::vector<WideString> texts = benchcorpus::LoadCorpus(dialect);
  if (texts.empty()) texts = SyntheticScripts();
  size_t chars = 0;
  for (const WideString& t : texts) chars += t.size();
  TLexer lexer;
  size_t tokens = 0;
  for (auto _ : state) {
    TSourceTokenList list(true);
    for (const WideString& t : texts) ScanTextToTokenList(lexer, t, list);
    tokens = static_cast<size_t>(list.GetCount());
    benchmark::DoNotOptimize(list.Items.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chars));
  state.counters["tokens"] = static_cast<double>(tokens);
  state.counters["chars"] = static_cast<double>(chars);
}

void BM_ScanMssql(benchmark::State& state) { ScanCorpus<TLzLexerMssql>(state, "mssql"); }
BENCHMARK(BM_ScanMssql)->Unit(benchmark::kMillisecond);

void BM_ScanOracle(benchmark::State& state) { ScanCorpus<TLzLexerOracle>(state, "oracle"); }
BENCHMARK(BM_ScanOracle)->Unit(benchmark::kMillisecond);

void BM_ScanMySql(benchmark::State& state) { ScanCorpus<TLzLexerMySQL>(state, "mysql"); }
BENCHMARK(BM_ScanMySql)->Unit(benchmark::kMillisecond);

void BM_ScanDb2(benchmark::State& state) { ScanCorpus<TLzLexerdb2>(state, "db2"); }
BENCHMARK(BM_ScanDb2)->Unit(benchmark::kMillisecond);

// MS Access has no corpus of its own: it scans the SQL Server scripts, the
// nearest dialect.
void BM_ScanAccess(benchmark::State& state) { ScanCorpus<TLzLexerMsaccess>(state, "mssql"); }
BENCHMARK(BM_ScanAccess)->Unit(benchmark::kMillisecond);

// The same scan with one token filled again and again: the cost of scanning
// without the token list.
void BM_ScanMssqlNoList(benchmark::State& state) {
  std::vector<WideString> texts = benchcorpus::LoadCorpus("mssql");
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

}  // namespace

BENCHMARK_MAIN();
