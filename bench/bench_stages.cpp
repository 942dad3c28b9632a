// Stage benchmark: for every dialect, the scan into a token list, the split step
// alone, and a driver run from a file (load + scan + split); named stages add
// the parse run, the pretty-print run and the XML of the script (the parse run
// and the statements' XML). Each stage reads these inputs:
//
//   corpus        the dialect's corpus scripts, one run per script
//   1MB 10MB      generated: the corpus statements that parse without a syntax
//                 error, repeated to the size (100MB too with --large)
//   simple-1MB    generated: simple SELECT, INSERT, UPDATE and DELETE statements
//   simple-10MB   in the syntax every dialect shares (what a native parser of
//                 another database reads as well)
//   plsql-corpus  in a dialect with PL/SQL units: the corpus scripts that hold
//   plsql-1MB     one, one run per script; generated: the units of the corpus
//   plsql-10MB    that parse without a syntax error (their SQL included), each
//                 closed by its '/' line, repeated to the size
//
// A generated script that records a syntax error in a run, or a pretty-print of
// one that lays nothing out (in a dialect with a grammar), ends the benchmark
// with a message and exit code 1. A PL/SQL unit is laid out when the class of
// its root is built (a block), else written in its source layout; SQL*Plus
// command lines are written as they stand. Every other statement must be
// laid out, and some statement (of any kind) written from its layout.
//
//   bench_stages [--large] [--rounds N] [--dialect NAME] [--stage NAME] [--compact]
//
// --compact runs every stage in compact mode (CompactMode cpmugly, LineWidth
// 80): the pretty-print stage then writes compact output.
//
// One line per stage, input and kind of run:
//
//   dialect stage input run chars tokens MB/s ns/tok peak B/B rel% flt/MB
//
//   run       warm: the best of N rounds (3; 2 above 20 MB: the first round
//             warms, as at every size) in a process forked for the stage and
//             input; cold: one run in a fresh process (the program started
//             again), what a tool run once on a file pays
//   chars     characters of source text; MB counts one byte per character
//   tokens    tokens of the driver's token list for the input (white space,
//             line breaks and comments included)
//   ns/tok    nanoseconds of the run per token
//   peak B/B  peak of live heap memory during the run, above its start, per
//             character of input (sampled at each allocation and at the end
//             of the run's work, before what it made is freed)
//   rel%      share of the run's time spent freeing the driver after its
//             work (what the run made released): driver runs only, else 0
//   flt/MB    minor page faults of the run (the kernel handing out fresh
//             pages) per MB of input
//
// After the rows of a stage, its growth exponent for each family of generated
// inputs: the time from the smallest to the largest (1.00 is linear), of the
// warm runs and of the cold ones.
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
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/benchscripts.h"
#include "core/chunksource.h"
#include "core/lzfmtopt.h"
#include "core/lzlexlib.h"
#include "core/parserfactory.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "platform/codepage.h"
#include "statements/plsqlstatement.h"
#include "statements/sqlstatement.h"

// ---- Live heap bytes and their peak, counted by the global allocation functions.

namespace {
std::atomic<size_t> gLive{0};
std::atomic<size_t> gPeak{0};

// Live memory now: what the allocation functions handed out and the chunks
// the node and token pools cut their objects from (mapped outside them).
size_t LiveNow() { return gLive.load(std::memory_order_relaxed) + chunksource::InUseBytes(); }

// The peak takes in what is live now.
void SamplePeak() {
  const size_t live = LiveNow();
  size_t peak = gPeak.load(std::memory_order_relaxed);
  while (live > peak && !gPeak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
}

void* Counted(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  gLive.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
  SamplePeak();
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

// The generated scripts' folder, removed when the main process fails.
std::filesystem::path gScratch;
pid_t gMainPid = 0;

[[noreturn]] void Fail(const std::string& Message) {
  std::fflush(stdout);
  if (getpid() == gMainPid && !gScratch.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(gScratch, ignored);
  }
  std::fprintf(stderr, "bench_stages: %s\n", Message.c_str());
  std::fflush(stderr);
  _exit(1);
}

TDialect DialectOf(const TLzDialectEntry& Entry) {
  // A dialect without a corpus of its own (MS Access) reads the SQL Server
  // scripts, the nearest dialect.
  return TDialect{Entry.Folder, Entry.Dialect->Vendor(),
                  benchscripts::CorpusFiles(Entry.Folder).empty() ? "mssql" : Entry.Folder};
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
  size_t Tokens = 0;
  bool Generated = false;  // a run of it must record no syntax error
  std::filesystem::path List;  // the file naming its scripts, when not the whole corpus
};

// The corpus scripts of the dialect as one input; empty without a corpus.
TInput CorpusInput(const TDialect& d) {
  TInput in;
  in.Label = "corpus";
  in.Files = benchscripts::CorpusFiles(d.Corpus);
  for (const auto& f : in.Files) {
    in.Texts.push_back(benchscripts::ReadScript(f));
    in.Chars += in.Texts.back().size();
  }
  return in;
}

// The corpus scripts named one a line in the file List, as one input.
TInput ListedInput(const std::string& Label, const std::filesystem::path& List) {
  TInput in;
  in.Label = Label;
  in.List = List;
  std::ifstream names(List);
  for (std::string name; std::getline(names, name);) {
    if (name.empty()) continue;
    in.Files.emplace_back(name);
    in.Texts.push_back(benchscripts::ReadScript(in.Files.back()));
    in.Chars += in.Texts.back().size();
  }
  return in;
}

// A generated script written to Path, as one input.
TInput GeneratedInput(const std::string& Label, const std::filesystem::path& Path) {
  TInput in;
  in.Label = Label;
  in.Generated = true;
  in.Files.push_back(Path);
  in.Texts.push_back(benchscripts::ReadScript(Path));
  in.Chars = in.Texts.back().size();
  return in;
}

size_t CountTokens(const TDialect& d, const std::vector<WideString>& Texts) {
  size_t tokens = 0;
  for (const WideString& t : Texts) {
    TBenchDriver driver(d.Vendor);
    driver.SetSqlText(t);
    driver.PrepareInput();
    driver.Tokenize();
    tokens += static_cast<size_t>(driver.SourceTokenList()->GetCount());
  }
  return tokens;
}

struct TMeasure {
  double Seconds = 0;      // best round
  double PeakPerByte = 0;  // peak live heap above the start, per character
  double Release = 0;      // seconds of the best round spent freeing drivers
  double Faults = 0;       // minor page faults of the best round
};

// Seconds of a round's timed part and of the releases in it.
struct TRoundTimes {
  double Seconds = 0;
  double Release = 0;
};

double MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt);
}

// Runs Body Rounds times; Body returns the seconds of its timed part.
TMeasure Measure(int Rounds, size_t Chars, const std::function<TRoundTimes()>& Body) {
  TMeasure m;
  m.Seconds = 1e30;
  for (int r = 0; r < Rounds; ++r) {
    const size_t base = LiveNow();
    gPeak.store(base);
    const double faults = MinorFaults();
    const TRoundTimes t = Body();
    if (t.Seconds < m.Seconds) {
      m.Seconds = t.Seconds;
      m.Release = t.Release;
      m.Faults = MinorFaults() - faults;
    }
    m.PeakPerByte = std::max(m.PeakPerByte, static_cast<double>(gPeak.load() - base) /
                                                static_cast<double>(std::max<size_t>(Chars, 1)));
  }
  return m;
}

double Since(Clock::time_point t0) {
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// What a run of a generated script must show: no syntax error, and for a
// pretty-print in a dialect with a grammar, every statement laid out, some
// written from their layout, and an output that differs from the input.
void CheckRun(const std::string& Stage, const std::filesystem::path& Path,
              TBenchDriver& Driver, int32_t Result) {
  const std::string where = Stage + " of " + Path.string();
  if (Result != 0 || Driver.ErrorCount() != 0) {
    const TSyntaxError& e = Driver.SyntaxErrors(1);
    Fail(where + ": " + std::to_string(Driver.ErrorCount()) + " syntax errors (result " +
         std::to_string(Result) + "), the first at line " + std::to_string(e.XPosition) + " column " +
         std::to_string(e.YPosition) + " [" + WideToUtf8(e.Token) + "] " + WideToUtf8(e.Hint));
  }
  if (Stage != "pretty" || Driver.GetParser() == nullptr) return;
  TLzStatementList* list = Driver.SqlStatements();
  const int n = list != nullptr ? list->Count() : 0;
  int laidOut = 0, fromLayout = 0, units = 0;
  for (int i = 0; i < n; ++i) {
    TCustomSqlStatement* s = list->GetStatements(i);
    // A PL/SQL unit of a kind whose class is not built keeps its source layout.
    if (dynamic_cast<TPlsqlStatement*>(s) != nullptr) {
      ++units;
      fromLayout += s->LaidOut && !s->RendersSourceLayout(0) ? 1 : 0;
      continue;
    }
    laidOut += s->LaidOut ? 1 : 0;
    fromLayout += s->RendersSourceLayout(0) ? 0 : 1;
  }
  if (n == 0 || laidOut != n - units || fromLayout == 0)
    Fail(where + ": layout did not run (" + std::to_string(n) + " statements, " +
         std::to_string(laidOut) + " laid out, " + std::to_string(fromLayout) +
         " written from their layout)");
  // Compared in place when both are held whole: the copies would fault in
  // pages the run's figures count.
  const WideString* out = Driver.FormattedSqlText().JoinedText();
  const WideString* text = Driver.SqlText.JoinedText();
  if (out != nullptr && text != nullptr ? *out == *text : Driver.FormattedSqlText().GetText() == Driver.GetSqlText())
    Fail(where + ": the printed text is the input text");
}

bool IsStage(const std::string& Name) {
  return Name == "scan" || Name == "split" || Name == "run" || Name == "parse" || Name == "pretty" ||
         Name == "xml";
}

TMeasure RunStage(const std::string& stage, const TDialect& d, const TInput& in, int rounds) {
  if (stage == "scan") {
    return Measure(rounds, in.Chars, [&] {
      auto lexer = TLzParserFactory::DialectOf(d.Vendor)->CreateLexer();
      const auto t0 = Clock::now();
      {
        TSourceTokenList list(true);
        for (const WideString& t : in.Texts) ScanTextToTokenList(*lexer, t, list);
        // The pools' chunks the tokens took are not seen by the allocation
        // functions: the peak is sampled with the list full.
        SamplePeak();
      }
      return TRoundTimes{Since(t0), 0};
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
      double faults = 0;
      for (const WideString& t : in.Texts) {
        TBenchDriver driver(d.Vendor);
        driver.SetSqlText(t);
        driver.PrepareInput();
        driver.Tokenize();
        const size_t base = LiveNow();
        gPeak.store(base);
        const double faults0 = MinorFaults();
        const auto t0 = Clock::now();
        driver.Split();
        SamplePeak();
        seconds += Since(t0);
        faults += MinorFaults() - faults0;
        peakAbove = std::max(peakAbove, gPeak.load() - base);
      }
      if (seconds < m.Seconds) {
        m.Seconds = seconds;
        m.Faults = faults;
      }
      m.PeakPerByte = std::max(m.PeakPerByte, static_cast<double>(peakAbove) /
                                                  static_cast<double>(std::max<size_t>(in.Chars, 1)));
    }
    return m;
  }
  if (stage == "run" || stage == "parse" || stage == "pretty" || stage == "xml") {
    const bool parse = stage == "parse";
    const bool pretty = stage == "pretty";
    const bool xml = stage == "xml";
    return Measure(rounds, in.Chars, [&] {
      TRoundTimes times;
      for (const auto& path : in.Files) {
        // Made, run and freed in the timed part; the check of a generated
        // script's run is left out.
        auto t0 = Clock::now();
        auto driver = std::make_unique<TBenchDriver>(d.Vendor);
        driver->Sqlfilename = Utf8ToWide(path.string());
        int32_t result = 0;
        if (xml) {
          // The text is freed in the timed part, as the driver is.
          if (driver->GetXmlText().empty()) Fail("no XML of " + path.string());
          result = driver->ErrorCount();
        } else {
          result = pretty ? driver->PrettyPrint() : parse ? driver->Parse() : driver->GetRawSqlStatements();
        }
        SamplePeak();
        times.Seconds += Since(t0);
        if (in.Generated) CheckRun(stage, path, *driver, result);
        t0 = Clock::now();
        driver.reset();
        const double release = Since(t0);
        times.Seconds += release;
        times.Release += release;
      }
      return times;
    });
  }
  Fail("unknown stage " + stage);
}

std::string ReadAll(int Fd) {
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(Fd, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  return out;
}

// Runs Body in a forked child whose standard output is a pipe, and returns
// what the child wrote there followed by the text Body answers. What the work
// allocates and frees stays out of the process that forks the stages: a child
// that writes to pages it shares with its parent pays a fault and a copy for
// each. A child that fails ends the benchmark.
std::string InChild(const std::string& What, const std::function<std::string()>& Body) {
  int fds[2];
  if (pipe(fds) != 0) Fail("no pipe for " + What);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) Fail("no process for " + What);
  if (child == 0) {
    close(fds[0]);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    const std::string out = Body();
    std::fflush(stdout);
    const bool ok = write(STDOUT_FILENO, out.data(), out.size()) == static_cast<ssize_t>(out.size());
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  std::string out = ReadAll(fds[0]);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail(What + " failed");
  return out;
}

std::string MeasureText(const TMeasure& M) {
  char text[128];
  std::snprintf(text, sizeof text, "%.17g %.17g %.17g %.17g\n", M.Seconds, M.PeakPerByte, M.Release,
                M.Faults);
  return text;
}

TMeasure MeasureOf(const std::string& What, const std::string& Text) {
  TMeasure m;
  if (std::sscanf(Text.c_str(), "%lf %lf %lf %lf", &m.Seconds, &m.PeakPerByte, &m.Release, &m.Faults) != 4)
    Fail(What + " measured nothing");
  return m;
}

// The stage in a child process, so that memory the previous stages left in
// the allocator's and the token pool's free lists does not hide its peak.
TMeasure RunStageAlone(const std::string& stage, const TDialect& d, const TInput& in, int rounds) {
  const std::string what = stage + " of " + d.Name + " " + in.Label;
  return MeasureOf(what, InChild(what, [&] { return MeasureText(RunStage(stage, d, in, rounds)); }));
}

// The stage's first run in a fresh process: the program started again with
// --cold, which reads the input, runs the stage once and writes the measure.
TMeasure RunStageCold(const std::string& stage, const TDialect& d, const TInput& in) {
  const std::string what = "cold " + stage + " of " + d.Name + " " + in.Label;
  const std::string file = in.Generated ? in.Files.front().string() : in.List.empty() ? "corpus" : in.List.string();
  return MeasureOf(what, InChild(what, [&]() -> std::string {
    const char* args[] = {"bench_stages", "--cold", stage.c_str(), d.Name, in.Label.c_str(),
                          file.c_str(), nullptr};
    execv("/proc/self/exe", const_cast<char* const*>(args));
    Fail("cannot start " + what);
  }));
}

// Compact mode, when --compact asked for it: set in the environment, so that
// the fresh processes of the cold runs take it too.
void UseCompactModeIfAsked() {
  if (std::getenv("TESSARO_BENCH_COMPACT") == nullptr) return;
  GlobalFmtOpt->CompactMode = cpmugly;
  GlobalFmtOpt->LineWidth = 80;
}

// The child of RunStageCold: Args are the stage, the dialect, the input's
// label and its file ("corpus" for the corpus scripts).
int ColdChild(char** Args) {
  UseCompactModeIfAsked();
  const std::string stage = Args[0], folder = Args[1], label = Args[2], file = Args[3];
  for (const TLzDialectEntry& entry : DialectList()) {
    if (folder != entry.Folder) continue;
    const TDialect d = DialectOf(entry);
    const TInput in = file == "corpus"                ? CorpusInput(d)
                      : file.ends_with(".list") ? ListedInput(label, file)
                                                : GeneratedInput(label, file);
    const std::string text = MeasureText(RunStage(stage, d, in, 1));
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  Fail("no dialect " + folder);
}

void PrintRow(const TDialect& d, const std::string& stage, const TInput& in, const char* run,
              const TMeasure& m) {
  const double mb = static_cast<double>(std::max<size_t>(in.Chars, 1)) / 1e6;
  std::printf("%-7s %-6s %-12s %-4s %10zu %9zu %8.1f %8.1f %9.1f %5.1f %8.0f\n", d.Name, stage.c_str(),
              in.Label.c_str(), run, in.Chars, in.Tokens, mb / m.Seconds,
              m.Seconds * 1e9 / static_cast<double>(std::max<size_t>(in.Tokens, 1)), m.PeakPerByte,
              100 * m.Release / m.Seconds, m.Faults / mb);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], "--cold") == 0) return ColdChild(argv + 2);
  bool large = false;
  int rounds = 3;
  std::string onlyDialect, onlyStage;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--large") large = true;
    else if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--dialect" && i + 1 < argc) onlyDialect = argv[++i];
    else if (a == "--stage" && i + 1 < argc && IsStage(argv[i + 1])) onlyStage = argv[++i];
    else if (a == "--compact") setenv("TESSARO_BENCH_COMPACT", "1", 1);
    else {
      std::fprintf(stderr, "usage: %s [--large] [--rounds N] [--dialect NAME] [--stage NAME] [--compact]\n"
                           "stages: scan split run parse pretty xml (parse, pretty and xml only when named)\n", argv[0]);
      return 2;
    }
  }
  UseCompactModeIfAsked();
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tessaro-bench-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(dir);
  gScratch = dir;
  gMainPid = getpid();

  std::vector<size_t> sizes = {1u << 20, 10u << 20};
  if (large) sizes.push_back(100u << 20);
  const std::vector<size_t> simpleSizes = {1u << 20, 10u << 20};
  std::vector<std::string> stages = {"scan", "split", "run"};
  if (!onlyStage.empty()) stages = {onlyStage};

  std::printf("%-7s %-6s %-12s %-4s %10s %9s %8s %8s %9s %5s %8s\n", "dialect", "stage", "input", "run",
              "chars", "tokens", "MB/s", "ns/tok", "peak B/B", "rel%", "flt/MB");
  for (const TLzDialectEntry& entry : DialectList()) {
    if (!onlyDialect.empty() && onlyDialect != entry.Folder) continue;
    const TDialect d = DialectOf(entry);
    TInput corpus = CorpusInput(d);
    if (corpus.Texts.empty()) {
      std::printf("%-7s (no corpus at %s)\n", d.Name, TESSARO_SHARED_DIR);
      continue;
    }
    // Families of inputs: the corpus, then the generated scripts of each kind.
    struct TPlanned {
      std::string Label;
      std::filesystem::path Path;
      size_t Bytes;
    };
    // A dialect with a PL/SQL parser also reads its PL/SQL units on their own.
    const bool plsql = TLzParserFactory(d.Vendor).CreatePlsqlParser() != nullptr;
    std::vector<std::vector<TPlanned>> plan(plsql ? 3 : 2);
    for (size_t bytes : sizes) plan[0].push_back({std::to_string(bytes >> 20) + "MB", {}, bytes});
    for (size_t bytes : simpleSizes)
      plan[1].push_back({"simple-" + std::to_string(bytes >> 20) + "MB", {}, bytes});
    if (plsql)
      for (size_t bytes : sizes) plan[2].push_back({"plsql-" + std::to_string(bytes >> 20) + "MB", {}, bytes});
    const std::filesystem::path plsqlList = dir / (std::string(d.Name) + "-plsql.list");
    for (auto& family : plan)
      for (TPlanned& p : family) p.Path = dir / (std::string(d.Name) + "-" + p.Label + ".sql");
    // The scripts are made and every input's tokens counted in a child: the
    // parse runs that pick the statements leave nothing in this process.
    const std::string counts = InChild(std::string("generating the scripts of ") + d.Name, [&] {
      const std::vector<WideString> pool = benchscripts::CleanStatements(d.Vendor, corpus.Texts);
      if (pool.empty()) Fail(std::string("no corpus statement of ") + d.Name + " parses without error");
      std::string tokens = std::to_string(CountTokens(d, corpus.Texts));
      std::vector<WideString> units;
      if (plsql) {
        // The corpus scripts with a PL/SQL unit, named in the list file.
        std::ofstream list(plsqlList);
        std::vector<WideString> texts;
        for (size_t i = 0; i < corpus.Files.size(); ++i)
          if (benchscripts::HoldsPlsqlUnit(d.Vendor, corpus.Texts[i])) {
            list << corpus.Files[i].string() << '\n';
            texts.push_back(corpus.Texts[i]);
          }
        units = benchscripts::CleanStatements(d.Vendor, corpus.Texts, true);
        if (units.empty()) Fail(std::string("no PL/SQL unit of ") + d.Name + " parses without error");
        tokens += ' ';
        tokens += std::to_string(CountTokens(d, texts));
      }
      for (size_t f = 0; f < plan.size(); ++f)
        for (const TPlanned& p : plan[f]) {
          const WideString text = f == 0   ? benchscripts::Repeated(pool, p.Bytes)
                                  : f == 1 ? benchscripts::SimpleStatements(p.Bytes)
                                           : benchscripts::Repeated(units, p.Bytes);
          WriteUtf8(p.Path, text);
          tokens += ' ';
          tokens += std::to_string(CountTokens(d, {text}));
        }
      return tokens;
    });
    std::istringstream tokenCounts(counts);
    std::vector<std::vector<TInput>> families(1);
    tokenCounts >> corpus.Tokens;
    families[0].push_back(std::move(corpus));
    TInput plsqlCorpus;
    if (plsql) {
      plsqlCorpus = ListedInput("plsql-corpus", plsqlList);
      tokenCounts >> plsqlCorpus.Tokens;
    }
    for (size_t f = 0; f < plan.size(); ++f) {
      families.emplace_back();
      // The PL/SQL family starts with its corpus scripts.
      if (f == 2) families.back().push_back(std::move(plsqlCorpus));
      for (const TPlanned& p : plan[f]) {
        families.back().push_back(GeneratedInput(p.Label, p.Path));
        tokenCounts >> families.back().back().Tokens;
      }
    }

    for (const std::string& stage : stages) {
      for (const auto& family : families) {
        struct TPoint {
          double Chars, Warm, Cold;  // seconds of the warm and the cold run
          const std::string* Label;
        };
        std::vector<TPoint> growth;
        for (const TInput& in : family) {
          const int r = in.Chars > (20u << 20) ? std::min(rounds, 2) : rounds;
          const TMeasure warm = RunStageAlone(stage, d, in, r);
          PrintRow(d, stage, in, "warm", warm);
          const TMeasure cold = RunStageCold(stage, d, in);
          PrintRow(d, stage, in, "cold", cold);
          if (in.Generated) growth.push_back({static_cast<double>(in.Chars), warm.Seconds, cold.Seconds, &in.Label});
        }
        if (growth.size() >= 2) {
          const double size = std::log(growth.back().Chars / growth.front().Chars);
          std::printf("%-7s %-6s growth exponent %.2f, cold %.2f (%s to %s)\n", d.Name, stage.c_str(),
                      std::log(growth.back().Warm / growth.front().Warm) / size,
                      std::log(growth.back().Cold / growth.front().Cold) / size,
                      growth.front().Label->c_str(), growth.back().Label->c_str());
        }
      }
    }
    for (const auto& family : families)
      for (const TInput& in : family)
        if (in.Generated)
          for (const auto& f : in.Files) std::filesystem::remove(f);
  }
  std::filesystem::remove_all(dir);
  return 0;
}
