// Scanner throughput: every script of each dialect's corpus scanned into a token list;
// parse throughput: the SQL Server scripts' token lists parsed by the SQL Server grammar.
// MB/s counts UTF-16 code units as bytes (one per character of the source text).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/benchcorpus.h"
#include "bench/benchscripts.h"
#include "core/sourcetoken.h"
#include "dialects/mssql/lzlexmssql.h"
#include "dialects/mssql/lzyaccmssqlsql.h"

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

std::vector<WideString> LoadScripts(const char* dialect) {
  std::vector<WideString> texts = benchcorpus::LoadDialectCorpus(dialect);
  if (texts.empty()) texts = SyntheticScripts();
  return texts;
}

// Every script of the dialect's corpus scanned into one token list by the
// dialect's scanner.
void ScanCorpus(benchmark::State& state, const TLzDialectEntry& dialect) {
  const std::vector<WideString> texts = LoadScripts(dialect.Folder);
  size_t chars = 0;
  for (const WideString& t : texts) chars += t.size();
  const std::unique_ptr<TLzCustomLexer> lexer = dialect.Dialect->CreateLexer();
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

// The same scan with the texts read where they are (as a token list keeps
// them) and one token filled again and again: the scanner alone, without the
// memory of the tokens.
void ScanCorpusOneToken(benchmark::State& state, const TLzDialectEntry& dialect) {
  const std::vector<WideString> texts = LoadScripts(dialect.Folder);
  size_t chars = 0;
  for (const WideString& t : texts) chars += t.size();
  const std::unique_ptr<TLzCustomLexer> lexer = dialect.Dialect->CreateLexer();
  TSourceToken token;
  size_t tokens = 0;
  for (auto _ : state) {
    tokens = 0;
    for (const WideString& t : texts) {
      lexer->UseKeptInput(t);
      lexer->Reset();
      while (lexer->NextToken(token) != 0) ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * chars));
  state.counters["tokens"] = static_cast<double>(tokens);
}

// The generated script of simple statements (1 MB) scanned into a token list
// by each dialect's scanner, as bench_stages' scan stage reads it.
void ScanSimple(benchmark::State& state, const TLzDialectEntry& dialect) {
  const WideString text = benchscripts::SimpleStatements(size_t{1} << 20);
  const std::unique_ptr<TLzCustomLexer> lexer = dialect.Dialect->CreateLexer();
  size_t tokens = 0;
  for (auto _ : state) {
    TSourceTokenList list(true);
    ScanTextToTokenList(*lexer, text, list);
    tokens = static_cast<size_t>(list.GetCount());
    benchmark::DoNotOptimize(list.Items.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["tokens"] = static_cast<double>(tokens);
}

void RegisterBenchmarks() {
  benchcorpus::RegisterPerDialect("BM_Scan", ScanCorpus);
  benchcorpus::RegisterPerDialect("BM_ScanSimple", ScanSimple);
  benchcorpus::RegisterPerDialect("BM_ScanOneToken", ScanCorpusOneToken);
}

// The same scan with one token filled again and again: the cost of scanning
// without the token list.
void BM_ScanMssqlNoList(benchmark::State& state) {
  const std::vector<WideString> texts = LoadScripts("mssql");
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

// Each SQL Server script scanned once into a list as the driver fills it, then
// its token list parsed again and again as one batch (syntax errors are
// recovered from and counted).
void BM_ParseMssql(benchmark::State& state) {
  const std::vector<WideString> texts = LoadScripts("mssql");
  size_t chars = 0;
  TLzLexerMssql lexer;
  std::vector<std::unique_ptr<TSourceTokenList>> lists;
  for (const WideString& t : texts) {
    chars += t.size();
    lists.push_back(std::make_unique<TSourceTokenList>(true));
    TSourceTokenList& list = *lists.back();
    ScanTextToTokenList(lexer, t, list);
    // As the driver fills its list: each token knows its list and its place.
    for (int32_t i = 0; i < list.GetCount(); ++i) {
      list.Items[static_cast<size_t>(i)]->SetContainer(&list);
      list.Items[static_cast<size_t>(i)]->ListIndex = i;
    }
  }
  TLzParserMssqlSql parser;
  size_t errors = 0;
  parser.SetOnSyntaxError(
      [&errors](uint8_t, const WideString&, const WideString&, int32_t, int32_t) {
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
  return benchcorpus::RunBenchmarks(argc, argv, RegisterBenchmarks);
}
