// Corpus report of a dialect: every script of ../shared/corpus/<folder> split
// and each statement parsed as the driver's Parse() parses it (the SQL inside
// a PL/SQL unit included), its errors counted as the driver's. Prints the
// number of statements, how many no statement start took (never parsed: the
// split recorded its error on the driver alone), how many of the others parse
// without error, the first error of each one that does not (file, line,
// column, token, start of the statement) and the statements that fail or are
// never parsed counted by their first keyword.
//
//   corpus_report [--quiet]        the report
//   corpus_report --bench N        split + parse N times: MB/s and peak memory,
//                                  per script and over all scripts joined into one
//   corpus_report --pretty         every script pretty-printed: counts and the
//                                  scripts whose printed text fails the re-scan check
//   ... --dialect <folder>         the dialect of the dialect list to report on
//                                  (mssql, oracle, ...); SQL Server by default
//   ... --corpus <path>            the scripts of that folder (or that one
//                                  script) instead of the shared corpus
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "benchcorpus.h"
#include "corpuscounts.h"
#include "core/lzyacclib.h"
#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "dialects/mssql/mssqlnodes.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"

namespace {

// The dialect reported on: its folder and vendor; and the scripts read, when
// not the dialect's shared corpus.
struct TTarget {
  const char* Folder = "mssql";
  uint8_t Vendor = DbVMssql;
  const char* Corpus = nullptr;
};
TTarget Target;

std::vector<std::filesystem::path> CorpusFiles() {
  if (Target.Corpus == nullptr) return benchcorpus::CorpusFiles(Target.Folder);
  return benchcorpus::ScriptsAt(Target.Corpus);
}

using corpuscounts::NeverParsed;

// The statement's first keyword, upper-cased, for the summary; CREATE, ALTER
// and DROP with the word after them.
std::string Kind(TCustomSqlStatement* Statement) {
  std::string kind;
  int words = 0;
  for (int i = 0; i < Statement->SourceTokenList.GetCount() && words < 2; ++i) {
    TSourceToken* t = Statement->SourceTokenList.GetSourceTokens(i);
    if (!t->IsSolid()) continue;
    std::string w = WideToUtf8(t->SourceCode);
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::toupper(c); });
    kind += (words++ ? " " : "") + w;
    if (kind != "CREATE" && kind != "ALTER" && kind != "DROP") break;
  }
  return kind;
}

std::string Head(TCustomSqlStatement* Statement) {
  std::string text;
  for (int i = 0; i < Statement->SourceTokenList.GetCount() && text.size() < 60; ++i) {
    TSourceToken* t = Statement->SourceTokenList.GetSourceTokens(i);
    if (t->IsSolid()) text += (text.empty() ? "" : " ") + WideToUtf8(t->SourceCode);
  }
  return text.substr(0, 60);
}

// The token where the SQL Server grammar recovered the statement as a procedure called
// without EXECUTE at the start of its batch; nil otherwise. The grammar does so
// only for a name with its arguments (the call of kind 3 named by the token where
// the recovery started) and records an error for anything else.
TSourceToken* RecoveredAt(TCustomSqlStatement* Statement) {
  // Other recoveries (DROP of an unknown object kind) are statements of their own.
  auto* call = dynamic_cast<_TMssqlExecute*>(Statement->Root);
  return call != nullptr && call->ExecKind == 3 ? call->ProcNameToken : nullptr;
}

struct TResult : corpuscounts::TCounts {
  int Implicit = 0;  // clean ones that are procedure calls without EXECUTE
};

// Splits and checks one script; Report prints the failures and the
// statements never parsed.
TResult CheckScript(const std::filesystem::path& Path, bool Report,
                    std::map<std::string, int>* Kinds, std::map<std::string, int>* Unstarted) {
  TResult r;
  TCustomTessaro driver(Target.Vendor);
  driver.Sqlfilename = Utf8ToWide(Path.string());
  driver.GetRawSqlStatements();
  TLzStatementList* list = driver.SqlStatements();
  if (list == nullptr) return r;
  for (int i = 0; i < list->Count(); ++i) {
    TCustomSqlStatement* s = list->GetStatements(i);
    ++r.Statements;
    if (NeverParsed(s)) {
      ++r.NeverParsed;
      if (Unstarted != nullptr) ++(*Unstarted)[Kind(s)];
      if (Report) {
        TSourceToken* first = s->GetFirstSourceToken();
        std::printf("%s:%d:%d no statement start, never parsed | %s\n",
                    Path.filename().string().c_str(), first->XPosition, first->YPosition,
                    Head(s).c_str());
      }
      continue;
    }
    const std::string failure = corpuscounts::CheckStatement(s);
    TSourceToken* implicit = RecoveredAt(s);
    if (failure.empty()) {
      ++r.Clean;
      if (implicit != nullptr) {
        ++r.Implicit;
        if (Report)
          std::printf("%s:%d:%d implicit procedure call | %s\n", Path.filename().string().c_str(),
                      implicit->XPosition, implicit->YPosition, Head(s).c_str());
      }
      continue;
    }
    if (Kinds != nullptr) ++(*Kinds)[Kind(s)];
    if (Report)
      std::printf("%s:%s | %s\n", Path.filename().string().c_str(), failure.c_str(),
                  Head(s).c_str());
  }
  return r;
}

void PrintByCount(const char* Title, const std::map<std::string, int>& Kinds) {
  std::vector<std::pair<int, std::string>> byCount;
  for (const auto& [kind, count] : Kinds) byCount.emplace_back(count, kind);
  std::sort(byCount.rbegin(), byCount.rend());
  std::printf("\n%s:\n", Title);
  for (const auto& [count, kind] : byCount) std::printf("%6d  %s\n", count, kind.c_str());
}

int RunReport(bool Quiet) {
  TResult total;
  std::map<std::string, int> kinds, unstarted;
  const auto files = CorpusFiles();
  for (const auto& path : files) {
    TResult r = CheckScript(path, !Quiet, &kinds, &unstarted);
    total.Statements += r.Statements;
    total.NeverParsed += r.NeverParsed;
    total.Clean += r.Clean;
    total.Implicit += r.Implicit;
  }
  PrintByCount("failing statements by first keyword", kinds);
  PrintByCount("statements never parsed (no statement start) by first word", unstarted);
  total.Scripts = static_cast<int>(files.size());
  std::printf("\nscripts %zu, statements %d, never parsed (no statement start) %d, reaching a "
              "grammar %d: parsed without error %d (procedure calls without EXECUTE %d), "
              "failing %d\n",
              files.size(), total.Statements, total.NeverParsed, total.Reached(), total.Clean,
              total.Implicit, total.Reached() - total.Clean);
  std::printf("%s\n", corpuscounts::CleanBothWays(total).c_str());
  return 0;
}

// Splits Driver's text and checks every statement's syntax; the statement count.
int SplitAndCheck(TCustomTessaro& Driver) {
  Driver.GetRawSqlStatements();
  TLzStatementList* list = Driver.SqlStatements();
  if (list == nullptr) return 0;
  for (int i = 0; i < list->Count(); ++i) {
    try {
      list->GetStatements(i)->CheckSyntax();
    } catch (const std::exception&) {
    }
  }
  return list->Count();
}

void PrintRun(const char* What, double Bytes, int Passes, int Statements, double Seconds) {
  std::printf("%s: %.3f MB x %d, %d statements, %.3f s, %.1f MB/s\n", What, Bytes / 1e6, Passes,
              Statements, Seconds, Bytes * Passes / 1e6 / Seconds);
}

int RunBench(int Passes) {
  const auto files = CorpusFiles();
  std::vector<WideString> texts;
  double bytes = 0;
  WideString joined;
  // Scripts are joined as batches (SQL Server) or statements of their own.
  const WideChar delimiter = TLzParserFactory::DialectOf(Target.Vendor)->DelimiterChar();
  const WideString between = Target.Vendor == DbVMssql ? WideString(u"\r\nGO\r\n")
                                                       : u"\r\n" + WideString(1, delimiter) + u"\r\n";
  for (const auto& path : files) {
    texts.push_back(benchcorpus::LoadScript(path, &bytes));
    joined += texts.back() + between;
  }
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  // Each script through its own driver, as a client checks one file.
  auto start = std::chrono::steady_clock::now();
  int statements = 0;
  for (int pass = 0; pass < Passes; ++pass)
    for (const WideString& text : texts) {
      TCustomTessaro driver(Target.Vendor);
      driver.SetSqlText(text);
      statements += SplitAndCheck(driver);
    }
  PrintRun("per script", bytes, Passes, statements,
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // All scripts as one text through one driver.
  TCustomTessaro driver(Target.Vendor);
  start = std::chrono::steady_clock::now();
  statements = 0;
  for (int pass = 0; pass < Passes; ++pass) {
    driver.SetSqlText(joined);
    statements += SplitAndCheck(driver);
  }
  PrintRun("joined", bytes, Passes, statements,
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // The grammar alone: each statement's tokens of the last split parsed by one
  // parser, its nodes freed after each statement.
  TLzStatementList* list = driver.SqlStatements();
  if (std::unique_ptr<TLzCustomParser> parser = TLzParserFactory(Target.Vendor).CreateParser()) {
    parser->Builders = &StatementNodeBuilders();
    parser->SetOnSyntaxError([](uint8_t, const WideString&, const WideString&, int32_t, int32_t) {
      return true;
    });
    start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < Passes; ++pass)
      for (int i = 0; list != nullptr && i < list->Count(); ++i) {
        parser->TokenList = &list->GetStatements(i)->SourceTokenList;
        parser->Position = 0;
        parser->yyparse();
        parser->OwnedNodes.clear();
      }
    PrintRun("grammar only", bytes, Passes, list != nullptr ? list->Count() * Passes : 0,
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  std::printf("peak resident %.1f MB (%.1f MB before the runs), input %.3f MB\n",
              after.ru_maxrss / 1024.0, before.ru_maxrss / 1024.0, bytes / 1e6);
  return 0;
}

}  // namespace

// Every script pretty-printed through a driver: statements, those no
// statement start took (never parsed), those parsed without error, those
// formatted (analysed without error), the ones among them the grammar only
// recovered as a procedure call, the SELECTs, and the scripts whose printed
// text fails the re-scan check, with the check's detail.
int RunPretty() {
  int statements = 0, neverParsed = 0, clean = 0, formatted = 0, recovered = 0, selects = 0,
      failedScripts = 0;
  const auto files = CorpusFiles();
  for (const auto& path : files) {
    TCustomTessaro driver(Target.Vendor);
    driver.Sqlfilename = Utf8ToWide(path.string());
    driver.PrettyPrint();
    if (TLzStatementList* list = driver.SqlStatements()) {
      for (int i = 0; i < list->Count(); ++i) {
        TCustomSqlStatement* s = list->GetStatements(i);
        ++statements;
        if (NeverParsed(s)) {
          ++neverParsed;
          continue;
        }
        if (s->ErrorCount == 0) ++clean;
        if (!corpuscounts::Formatted(s)) continue;
        ++formatted;
        if (RecoveredAt(s) != nullptr) ++recovered;
        if (s->ClassName() == u"TSelectSqlStatement") ++selects;
      }
    }
    const std::string messages = WideToUtf8(driver.ErrorMessages());
    const size_t at = messages.find("pp check error");
    if (at == std::string::npos) continue;
    ++failedScripts;
    std::printf("%s: %s\n", path.filename().string().c_str(), messages.substr(at, 160).c_str());
  }
  std::printf("\nscripts %zu, statements %d, never parsed (no statement start) %d, parsed without "
              "error %d, formatted %d (recovered as a procedure call %d, SELECT %d), scripts "
              "failing the re-scan check %d\n",
              files.size(), statements, neverParsed, clean, formatted, recovered, selects,
              failedScripts);
  return failedScripts == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  // --dialect <folder> and --corpus <path> may stand anywhere; the other
  // options are read without them.
  std::vector<char*> args(argv, argv + argc);
  for (size_t i = 1; i + 1 < args.size(); ++i) {
    if (std::strcmp(args[i], "--corpus") != 0) continue;
    if (!std::filesystem::exists(args[i + 1])) {
      std::fprintf(stderr, "corpus_report: no file or folder %s\n", args[i + 1]);
      return 2;
    }
    Target.Corpus = args[i + 1];
    const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
    args.erase(at, at + 2);
    break;
  }
  for (size_t i = 1; i + 1 < args.size(); ++i) {
    if (std::strcmp(args[i], "--dialect") != 0) continue;
    const TLzDialectEntry* found = benchcorpus::FindDialect("corpus_report", args[i + 1]);
    if (found == nullptr) return 2;
    Target.Folder = found->Folder;
    Target.Vendor = found->Dialect->Vendor();
    const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
    args.erase(at, at + 2);
    break;
  }
  argc = static_cast<int>(args.size());
  argv = args.data();
  if (argc >= 3 && std::strcmp(argv[1], "--bench") == 0) return RunBench(std::atoi(argv[2]));
  if (argc >= 2 && std::strcmp(argv[1], "--pretty") == 0) return RunPretty();
  return RunReport(argc >= 2 && std::strcmp(argv[1], "--quiet") == 0);
}
