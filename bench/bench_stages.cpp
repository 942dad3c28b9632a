// Stage benchmark: for every dialect, the scan into a token list, the split step
// alone, and a driver run from a file (load + scan + split), on the dialect's corpus
// and on generated scripts of 1 and 10 MB (100 MB with --large). Reports MB/s (best
// of the rounds), the growth exponent of the time from the smallest to the largest
// generated script (1.00 is linear), and the peak of live heap memory during the
// stage per byte of input. Named stages add the parse run and the pretty-print run.
//
//   bench_stages [--large] [--rounds N] [--dialect NAME] [--stage NAME]
//
// MB counts one byte per character of source text.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/lzlexlib.h"
#include "core/parserfactory.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "platform/codepage.h"
#include "statements/sqlstatement.h"

// ---- Live heap bytes and their peak, counted by the global allocation functions.

namespace {
std::atomic<size_t> gLive{0};
std::atomic<size_t> gPeak{0};

void* Counted(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  const size_t live = gLive.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) +
                      malloc_usable_size(p);
  size_t peak = gPeak.load(std::memory_order_relaxed);
  while (live > peak && !gPeak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return p;
}
void Uncounted(void* p) {
  if (p == nullptr) return;
  gLive.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

void* operator new(size_t n) { return Counted(std::malloc(n == 0 ? 1 : n)); }
void* operator new[](size_t n) { return Counted(std::malloc(n == 0 ? 1 : n)); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  void* p = std::malloc(n == 0 ? 1 : n);
  return p != nullptr ? Counted(p) : nullptr;
}
void* operator new[](size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void* operator new(size_t n, std::align_val_t a) {
  return Counted(std::aligned_alloc(static_cast<size_t>(a),
                                    (n + static_cast<size_t>(a) - 1) & ~(static_cast<size_t>(a) - 1)));
}
void* operator new[](size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Uncounted(p); }
void operator delete(void* p, size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, size_t) noexcept { Uncounted(p); }
void operator delete(void* p, std::align_val_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Uncounted(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { Uncounted(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { Uncounted(p); }

namespace {

using Clock = std::chrono::steady_clock;

// A dialect of the dialect list with the corpus it reads.
struct TDialect {
  const char* Name;
  uint8_t Vendor;
  const char* Corpus;
};

// The driver with its split step callable on its own.
class TBenchDriver : public TTessaro {
 public:
  using TTessaro::TTessaro;
  int32_t Split() { return SplitStatements(); }
};

std::vector<std::filesystem::path> CorpusFiles(const char* dialect) {
  std::vector<std::filesystem::path> files;
  const auto dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / dialect;
  if (std::filesystem::is_directory(dir))
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.is_regular_file() && e.path().extension() != ".md") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

WideString ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return DecodeTextByBom(buffer.str());
}

// The corpus scripts one after another, repeated up to Bytes characters.
WideString Generated(const std::vector<WideString>& corpus, size_t Bytes) {
  WideString text;
  text.reserve(Bytes + 4096);
  while (text.size() < Bytes)
    for (const WideString& t : corpus) {
      text += t;
      text += u"\r\n";
      if (text.size() >= Bytes) break;
    }
  return text;
}

void WriteUtf8(const std::filesystem::path& path, const WideString& text) {
  std::ofstream out(path, std::ios::binary);
  const std::string_view bom = ByteOrderMark(CP_UTF8);
  out.write(bom.data(), static_cast<std::streamsize>(bom.size()));
  const std::string bytes = WideToUtf8(text);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One input of a stage: its texts (scan and split) and files (driver run).
struct TInput {
  std::string Label;
  std::vector<WideString> Texts;
  std::vector<std::filesystem::path> Files;
  size_t Chars = 0;
};

struct TMeasure {
  double Seconds = 0;      // best round
  double PeakPerByte = 0;  // peak live heap above the start, per character
};

// Runs Body Rounds times; Body returns the seconds of its timed part.
TMeasure Measure(int Rounds, size_t Chars, const std::function<double()>& Body) {
  TMeasure m;
  m.Seconds = 1e30;
  for (int r = 0; r < Rounds; ++r) {
    const size_t base = gLive.load();
    gPeak.store(base);
    const double s = Body();
    m.Seconds = std::min(m.Seconds, s);
    m.PeakPerByte = std::max(m.PeakPerByte, static_cast<double>(gPeak.load() - base) /
                                                static_cast<double>(std::max<size_t>(Chars, 1)));
  }
  return m;
}

double Since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

TMeasure RunStage(const std::string& stage, const TDialect& d, const TInput& in, int rounds) {
  if (stage == "scan") {
    return Measure(rounds, in.Chars, [&] {
      auto lexer = TLzParserFactory::DialectOf(d.Vendor)->CreateLexer();
      const auto t0 = Clock::now();
      {
        TSourceTokenList list(true);
        for (const WideString& t : in.Texts) ScanTextToTokenList(*lexer, t, list);
      }
      return Since(t0);
    });
  }
  if (stage == "split") {
    // Scanned outside the timed part; the statements are freed inside it (the
    // next run frees them too).
    TMeasure m;
    m.Seconds = 1e30;
    for (int r = 0; r < rounds; ++r) {
      double seconds = 0;
      size_t peakAbove = 0;
      for (const WideString& t : in.Texts) {
        TBenchDriver driver(d.Vendor);
        driver.SetSqlText(t);
        driver.PrepareInput();
        driver.Tokenize();
        const size_t base = gLive.load();
        gPeak.store(base);
        const auto t0 = Clock::now();
        driver.Split();
        seconds += Since(t0);
        peakAbove = std::max(peakAbove, gPeak.load() - base);
      }
      m.Seconds = std::min(m.Seconds, seconds);
      m.PeakPerByte = std::max(m.PeakPerByte, static_cast<double>(peakAbove) /
                                                  static_cast<double>(std::max<size_t>(in.Chars, 1)));
    }
    return m;
  }
  if (stage == "run" || stage == "parse" || stage == "pretty") {
    const bool parse = stage == "parse";
    const bool pretty = stage == "pretty";
    return Measure(rounds, in.Chars, [&] {
      const auto t0 = Clock::now();
      for (const auto& path : in.Files) {
        TBenchDriver driver(d.Vendor);
        driver.Sqlfilename = Utf8ToWide(path.string());
        if (pretty)
          driver.PrettyPrint();
        else if (parse)
          driver.Parse();
        else
          driver.GetRawSqlStatements();
      }
      return Since(t0);
    });
  }
  return {};
}

// The stage in a child process, so that memory the previous stages left in
// the allocator's and the token pool's free lists does not hide its peak.
TMeasure RunStageAlone(const std::string& stage, const TDialect& d, const TInput& in, int rounds) {
  int fds[2];
  if (pipe(fds) != 0) return RunStage(stage, d, in, rounds);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const TMeasure m = RunStage(stage, d, in, rounds);
    const ssize_t written = write(fds[1], &m, sizeof m);
    _exit(written == static_cast<ssize_t>(sizeof m) ? 0 : 1);
  }
  close(fds[1]);
  TMeasure m;
  const bool ok = child > 0 && read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m);
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return ok ? m : RunStage(stage, d, in, rounds);
}

}  // namespace

int main(int argc, char** argv) {
  bool large = false;
  int rounds = 3;
  std::string onlyDialect, onlyStage;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--large") large = true;
    else if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--dialect" && i + 1 < argc) onlyDialect = argv[++i];
    else if (a == "--stage" && i + 1 < argc) onlyStage = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--large] [--rounds N] [--dialect NAME] [--stage NAME]\n"
                           "stages: scan split run parse pretty (parse and pretty only when named)\n", argv[0]);
      return 2;
    }
  }
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tessaro-bench-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(dir);

  std::vector<size_t> sizes = {1u << 20, 10u << 20};
  if (large) sizes.push_back(100u << 20);
  std::vector<std::string> stages = {"scan", "split", "run"};
  if (!onlyStage.empty()) stages = {onlyStage};

  std::printf("%-7s %-6s %-8s %10s %9s %12s\n", "dialect", "stage", "input", "chars", "MB/s",
              "peak B/B");
  for (const TLzDialectEntry& entry : DialectList()) {
    if (!onlyDialect.empty() && onlyDialect != entry.Folder) continue;
    // A dialect without a corpus of its own (MS Access) reads the SQL Server
    // scripts, the nearest dialect.
    const TDialect d{entry.Folder, entry.Dialect->Vendor(),
                     CorpusFiles(entry.Folder).empty() ? "mssql" : entry.Folder};
    std::vector<TInput> inputs;
    TInput corpus;
    corpus.Label = "corpus";
    corpus.Files = CorpusFiles(d.Corpus);
    for (const auto& f : corpus.Files) {
      corpus.Texts.push_back(ReadText(f));
      corpus.Chars += corpus.Texts.back().size();
    }
    if (corpus.Texts.empty()) {
      std::printf("%-7s (no corpus at %s)\n", d.Name, TESSARO_SHARED_DIR);
      continue;
    }
    for (size_t bytes : sizes) {
      TInput g;
      g.Label = std::to_string(bytes >> 20) + "MB";
      g.Texts.push_back(Generated(corpus.Texts, bytes));
      g.Chars = g.Texts.back().size();
      g.Files.push_back(dir / (std::string(d.Name) + "-" + g.Label + ".sql"));
      WriteUtf8(g.Files.back(), g.Texts.back());
      inputs.push_back(std::move(g));
    }
    inputs.insert(inputs.begin(), std::move(corpus));

    for (const std::string& stage : stages) {
      std::vector<std::pair<double, double>> growth;  // (chars, seconds) of generated inputs
      for (const TInput& in : inputs) {
        const int r = in.Chars > (20u << 20) ? 1 : rounds;
        const TMeasure m = RunStageAlone(stage, d, in, r);
        std::printf("%-7s %-6s %-8s %10zu %9.1f %12.1f\n", d.Name, stage.c_str(), in.Label.c_str(),
                    in.Chars, static_cast<double>(in.Chars) / 1e6 / m.Seconds, m.PeakPerByte);
        std::fflush(stdout);
        if (in.Label != "corpus") growth.emplace_back(static_cast<double>(in.Chars), m.Seconds);
      }
      if (growth.size() >= 2) {
        const double e = std::log(growth.back().second / growth.front().second) /
                         std::log(growth.back().first / growth.front().first);
        std::printf("%-7s %-6s growth exponent %.2f\n", d.Name, stage.c_str(), e);
      }
    }
    for (const TInput& in : inputs)
      if (in.Label != "corpus")
        for (const auto& f : in.Files) std::filesystem::remove(f);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
