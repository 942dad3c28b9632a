// The corpus the benchmarks, the corpus report and the format sweep read:
// every script of ../shared/corpus/<dialect> (or of a file or folder named on
// their command line), in name order, decoded by its byte-order mark; the
// dialect a command line names; and the registration of one benchmark per
// dialect of the dialect list.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/codepage.h"
#include "dialects/dialectlist.h"
#include "platform/wstr.h"

namespace benchcorpus {

// The script at path, or the scripts of the folder at path in name order.
inline std::vector<std::filesystem::path> ScriptsAt(const std::filesystem::path& path) {
  if (!std::filesystem::is_directory(path)) return {path};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The scripts of ../shared/<sample>/<dialect> in name order (the corpus by
// default); empty when the folder is absent.
inline std::vector<std::filesystem::path> CorpusFiles(const char* dialect, const char* sample = "corpus") {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / sample / dialect;
  if (!std::filesystem::is_directory(dir)) return {};
  return ScriptsAt(dir);
}

// The dialect of the dialect list whose folder is named folder; nil, after
// telling program's user on stderr which folders there are, when none is.
inline const TLzDialectEntry* FindDialect(const char* program, const char* folder) {
  for (const TLzDialectEntry& entry : DialectList())
    if (std::strcmp(entry.Folder, folder) == 0) return &entry;
  std::fprintf(stderr, "%s: no dialect %s; the dialects are:", program, folder);
  for (const TLzDialectEntry& entry : DialectList()) std::fprintf(stderr, " %s", entry.Folder);
  std::fprintf(stderr, "\n");
  return nullptr;
}

// The text of a script, decoded by its byte-order mark.
inline WideString LoadScript(const std::filesystem::path& path, double* bytes = nullptr) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (bytes != nullptr) *bytes += static_cast<double>(buffer.str().size());
  return DecodeTextByBom(buffer.str());
}

// Empty when the corpus is absent.
inline std::vector<WideString> LoadCorpus(const char* dialect) {
  std::vector<WideString> texts;
  for (const auto& path : CorpusFiles(dialect)) texts.push_back(LoadScript(path));
  return texts;
}

// The scripts of a dialect's benchmarks: its own corpus, else the SQL Server
// scripts (MS Access has no corpus of its own; SQL Server is the nearest
// dialect); empty when neither is there.
inline std::vector<WideString> LoadDialectCorpus(const char* dialect) {
  std::vector<WideString> texts = LoadCorpus(dialect);
  if (texts.empty()) texts = LoadCorpus("mssql");
  return texts;
}

// Registers Run as <Name>/<folder> for every dialect of the dialect list.
inline void RegisterPerDialect(const std::string& Name,
                               void (*Run)(benchmark::State&, const TLzDialectEntry&)) {
  for (const TLzDialectEntry& entry : DialectList()) {
    benchmark::RegisterBenchmark((Name + "/" + entry.Folder).c_str(),
                                 [Run, &entry](benchmark::State& state) { Run(state, entry); })
        ->Unit(benchmark::kMillisecond);
  }
}

// main of a benchmark binary whose per-dialect benchmarks Register registers.
inline int RunBenchmarks(int argc, char** argv, void (*Register)()) {
  Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchcorpus
