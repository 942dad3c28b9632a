// Formatting under each value of the formatting options: every script of a
// dialect's corpora (or of a file or folder) formatted under one setting of
// the options at a time, counting the scripts that break one of the format
// rules R1..R5 (fuzz/formatrules.h).
// A line per setting: its name, the scripts measured, the clean ones and the
// scripts breaking each rule, then up to N scripts per broken rule with the
// first error, the first line that changed or the first token that differs.
// The default options come first and break nothing on a corpus the tests
// pass. The settings at LineWidth 20 come last with a total of their own: so
// narrow a width may not reach a fixed layout in one pass, and R4 there says
// how far it is from one.
//
//   format_sweep [--dialect <folder>] [--corpus <file or folder>]...
//                [--setting Key=Value[,Key=Value...]]... [--all-settings] [--list N]
//
// --dialect       the dialect of the dialect list (mssql, oracle, ...); SQL Server by default
// --corpus        the scripts measured; by default the dialect's folders of the shared
//                 corpus and of the second sample beside it (corpus-more)
// --setting       one setting: INI keys of the section "main" with their values as the
//                 options' INI file gives them (compactmode=cpmugly,LineWidth=20)
// --all-settings  every value of every layout option (fuzz/formatrules.h), and compact
//                 mode at LineWidth 80 and 20
// --list N        scripts named per broken rule (3 by default)
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "benchcorpus.h"
#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "fuzz/formatrules.h"
#include "platform/inifile.h"

namespace {

// ---- The settings swept ----

using tessaro_format_rules::FindOption;
using tessaro_format_rules::Options;
using tessaro_format_rules::TOption;
namespace rules = tessaro_format_rules;

// A setting: INI keys of the section "main" and their values; named by them
// as the options' INI file writes them once read.
struct TSetting {
  using TKeys = std::vector<std::pair<WideString, WideString>>;
  explicit TSetting(TKeys AKeys) : Keys(std::move(AKeys)) {}
  TKeys Keys;
  std::string Name;
  bool AtDefaults = false;  // the options read it as their defaults
  bool Narrow = false;      // at LineWidth 20
};

// Settings reach the options through their own INI file: the defaults as
// SaveConfig writes them, with the setting's keys written over, read by
// ReadConfig. A value is then given as the INI file gives it, and each
// setting of the sweep is the one `--setting` names.
class TSettingFile {
 public:
  TSettingFile()
      : Path(Utf8ToWide((std::filesystem::temp_directory_path() /
                         ("format_sweep-" + std::to_string(getpid()) + ".ini"))
                            .string())) {
    std::filesystem::remove(WideToUtf8(Path));
    GlobalFmtOpt->ConfigFile = Path;
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->SaveConfig();
    Defaults = TMemIniFile(Path).GetText();
  }
  ~TSettingFile() {
    std::error_code ignored;
    std::filesystem::remove(WideToUtf8(Path), ignored);
  }

  // Every option to its default, then Setting's keys over them; false when
  // the file could not be written or read.
  bool Apply(const TSetting& Setting) {
    GlobalFmtOpt->ApplyDefaults();
    TMemIniFile ini(Path);
    ini.SetText(Defaults);
    for (const auto& [key, value] : Setting.Keys) ini.WriteString(u"main", key, value);
    return ini.UpdateFile() && GlobalFmtOpt->ReadConfig() == 0;
  }

  // The options as they stand, in the INI file's words.
  TMemIniFile Current() {
    GlobalFmtOpt->SaveConfig();
    return TMemIniFile(Path);
  }

  bool AtDefaults(const TMemIniFile& Current) const {
    const TMemIniFile defaults = DefaultsIni();
    for (const TOption& option : Options())
      if (Current.ReadString(u"main", option.Key, u"") != defaults.ReadString(u"main", option.Key, u""))
        return false;
    return true;
  }

 private:
  TMemIniFile DefaultsIni() const {
    TMemIniFile ini(u"");
    ini.SetText(Defaults);
    return ini;
  }

  WideString Path;
  WideString Defaults;
};

// "Key=Value,Key=Value" of the command line; empty for text of another shape.
TSetting::TKeys ParseSetting(const std::string& Text) {
  TSetting::TKeys keys;
  size_t start = 0;
  while (start <= Text.size()) {
    const size_t end = std::min(Text.find(',', start), Text.size());
    const std::string pair = Text.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (equals == std::string::npos || equals == 0) return {};
    keys.emplace_back(Utf8ToWide(pair.substr(0, equals)), Utf8ToWide(pair.substr(equals + 1)));
    start = end + 1;
  }
  return keys;
}

// The settings of --all-settings (the format rules' swept settings), each
// written as its keys with the values the INI file writes for them.
std::vector<TSetting> Sweep(TSettingFile& File) {
  std::vector<TSetting> settings;
  for (const rules::TSetting& swept : rules::SweptSettings()) {
    rules::ApplySetting(swept);
    const TMemIniFile current = File.Current();
    TSetting::TKeys keys;
    for (const auto& [option, value] : swept)
      keys.emplace_back(WideString(option->Key), current.ReadString(u"main", option->Key, u""));
    settings.emplace_back(std::move(keys));
  }
  return settings;
}

// Applies Setting, writes its keys as the options spell them, names it by the
// values the options took and tells whether these are the defaults and whether
// they are at LineWidth 20. Answers what is wrong with the setting, else "".
std::string Resolve(TSetting& Setting, TSettingFile& File) {
  for (auto& [key, value] : Setting.Keys) {
    const TOption* option = FindOption(key);
    if (option == nullptr) return "no option has the key " + WideToUtf8(key);
    key = option->Key;
  }
  if (!File.Apply(Setting)) return "the options' INI file could not be written or read";
  const TMemIniFile current = File.Current();
  Setting.Name.clear();
  for (const auto& [key, value] : Setting.Keys)
    Setting.Name += (Setting.Name.empty() ? "" : ",") + WideToUtf8(key) + "=" +
                    WideToUtf8(current.ReadString(u"main", key, u""));
  Setting.AtDefaults = File.AtDefaults(current);
  Setting.Narrow = GlobalFmtOpt->LineWidth == 20;
  return "";
}

// ---- Measuring ----

struct TInput {
  std::string Name;
  WideString Text;
  rules::TScript Script;  // read under the default options
};

// A script that breaks a rule, and what shows it.
struct TBreak {
  std::string Script;
  std::string Detail;
};

constexpr int RuleCount = rules::RuleCount;

struct TRow {
  int Inputs = 0;
  int Clean = 0;
  std::array<std::vector<TBreak>, RuleCount> Broken;  // R1..R5
};

// Every input formatted under the options as they stand, and formatted again.
TRow Measure(uint8_t Vendor, const std::vector<TInput>& Inputs) {
  TRow row;
  for (const TInput& input : Inputs) {
    ++row.Inputs;
    if (input.Script.Clean) ++row.Clean;
    const rules::TRuleBreaks breaks = rules::CheckRules(Vendor, input.Text, input.Script);
    for (int rule = 0; rule < RuleCount; ++rule)
      if (!breaks.Detail[rule].empty()) row.Broken[rule].push_back({input.Name, breaks.Detail[rule]});
  }
  return row;
}

// ---- Report ----

// The width of the setting column: the longest name's.
int NameWidth = 10;

void PrintHeading() {
  std::printf("%-*s %6s %6s %5s %5s %5s %5s %5s\n", NameWidth, "setting", "inputs", "clean", "R1", "R2",
              "R3", "R4", "R5");
}

void PrintRow(const std::string& Name, const TRow& Row, size_t List) {
  std::printf("%-*s %6d %6d", NameWidth, Name.c_str(), Row.Inputs, Row.Clean);
  for (const auto& broken : Row.Broken) std::printf(" %5zu", broken.size());
  std::printf("\n");
  for (int rule = 0; rule < RuleCount; ++rule)
    for (size_t i = 0; i < Row.Broken[rule].size() && i < List; ++i)
      std::printf("    R%d %s: %s\n", rule + 1, Row.Broken[rule][i].Script.c_str(),
                  Row.Broken[rule][i].Detail.c_str());
  std::fflush(stdout);
}

// The settings measured and the scripts breaking each rule, added up.
struct TTotal {
  int Settings = 0;
  std::array<size_t, RuleCount> Broken{};
  void Add(const TRow& Row) {
    ++Settings;
    for (int rule = 0; rule < RuleCount; ++rule) Broken[rule] += Row.Broken[rule].size();
  }
  void Print(const char* Title) const {
    std::printf("%s: %d settings, R1 %zu, R2 %zu, R3 %zu, R4 %zu, R5 %zu\n", Title, Settings, Broken[0],
                Broken[1], Broken[2], Broken[3], Broken[4]);
  }
};

int Usage() {
  std::fprintf(stderr,
               "usage: format_sweep [--dialect <folder>] [--corpus <file or folder>] "
               "[--setting Key=Value[,Key=Value...]]... [--all-settings] [--list N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const TLzDialectEntry* dialect = benchcorpus::FindDialect("format_sweep", "mssql");
  std::vector<std::filesystem::path> corpora;
  std::vector<std::string> given;
  bool sweep = false;
  size_t list = 3;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--all-settings") == 0) {
      sweep = true;
    } else if (std::strcmp(argv[i], "--dialect") == 0 && hasValue) {
      dialect = benchcorpus::FindDialect("format_sweep", argv[++i]);
      if (dialect == nullptr) return 2;
    } else if (std::strcmp(argv[i], "--corpus") == 0 && hasValue) {
      corpora.emplace_back(argv[++i]);
      if (!std::filesystem::exists(corpora.back())) {
        std::fprintf(stderr, "format_sweep: no file or folder %s\n", argv[i]);
        return 2;
      }
    } else if (std::strcmp(argv[i], "--setting") == 0 && hasValue) {
      given.push_back(argv[++i]);
    } else if (std::strcmp(argv[i], "--list") == 0 && hasValue) {
      list = static_cast<size_t>(std::max(0, std::atoi(argv[++i])));
    } else {
      return Usage();
    }
  }
  const uint8_t vendor = dialect->Dialect->Vendor();

  // The settings: the ones given, then the sweep's; each resolved (and those
  // at the defaults left out) before any script is read.
  TSettingFile file;
  std::vector<TSetting> settings;
  for (const std::string& text : given) {
    settings.emplace_back(ParseSetting(text));
    if (settings.back().Keys.empty()) {
      std::fprintf(stderr, "format_sweep: a setting is Key=Value[,Key=Value...]: %s\n", text.c_str());
      return 2;
    }
  }
  if (sweep) {
    std::vector<TSetting> swept = Sweep(file);
    settings.insert(settings.end(), swept.begin(), swept.end());
  }
  std::vector<TSetting> measured;
  int atDefaults = 0;
  for (size_t i = 0; i < settings.size(); ++i) {
    TSetting& setting = settings[i];
    const std::string problem = Resolve(setting, file);
    if (!problem.empty()) {
      std::fprintf(stderr, "format_sweep: %s\n", problem.c_str());
      return 2;
    }
    if (setting.AtDefaults) {
      ++atDefaults;
      // A setting given that reads as the defaults is most likely mistyped.
      if (i < given.size())
        std::fprintf(stderr, "format_sweep: %s reads as %s, the default; skipped\n",
                     given[i].c_str(), setting.Name.c_str());
    } else {
      measured.push_back(setting);
      NameWidth = std::max(NameWidth, static_cast<int>(setting.Name.size()));
    }
  }
  // The narrow settings last.
  std::stable_partition(measured.begin(), measured.end(),
                        [](const TSetting& s) { return !s.Narrow; });

  // Each script read once, whether it parses clean under the defaults, and
  // its tokens. A script of the second sample is named by its folder too.
  GlobalFmtOpt->ApplyDefaults();
  std::vector<TInput> inputs;
  std::vector<std::filesystem::path> scripts;
  if (corpora.empty()) {
    scripts = benchcorpus::CorpusFiles(dialect->Folder);
    const std::vector<std::filesystem::path> more = benchcorpus::CorpusFiles(dialect->Folder, "corpus-more");
    scripts.insert(scripts.end(), more.begin(), more.end());
  }
  for (const auto& corpus : corpora) {
    const std::vector<std::filesystem::path> at = benchcorpus::ScriptsAt(corpus);
    scripts.insert(scripts.end(), at.begin(), at.end());
  }
  for (const auto& path : scripts) {
    TInput input{(path.parent_path().parent_path().filename() / path.filename()).string(),
                 benchcorpus::LoadScript(path), {}};
    input.Script = rules::ReadScript(vendor, input.Text);
    inputs.push_back(std::move(input));
  }

  std::printf("%s, %zu scripts; %zu settings measured, %d skipped as equal to the defaults\n",
              dialect->Folder, inputs.size(), measured.size(), atDefaults);
  PrintHeading();
  const TRow defaults = Measure(vendor, inputs);
  PrintRow("(defaults)", defaults, list);
  TTotal wide, narrow;
  bool narrowHeading = false;
  for (const TSetting& setting : measured) {
    if (setting.Narrow && !narrowHeading) {
      std::printf("at LineWidth 20:\n");
      narrowHeading = true;
    }
    file.Apply(setting);
    const TRow row = Measure(vendor, inputs);
    PrintRow(setting.Name, row, list);
    (setting.Narrow ? narrow : wide).Add(row);
  }
  GlobalFmtOpt->ApplyDefaults();

  wide.Print("total (defaults excluded, LineWidth 20 apart)");
  if (narrow.Settings > 0) narrow.Print("total at LineWidth 20");
  std::printf("wall time %.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // 1 when any setting breaks a rule.
  bool broken = wide.Broken != std::array<size_t, RuleCount>{} ||
                narrow.Broken != std::array<size_t, RuleCount>{};
  for (const auto& scripts : defaults.Broken) broken |= !scripts.empty();
  return broken ? 1 : 0;
}
