#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "fuzz/formatrules.h"
#include "fuzz/harness.h"

namespace tessaro_fuzz {
namespace {

namespace rules = tessaro_format_rules;

// The setting an input selects: its byte 1 plus the length of its text, modulo 256,
// is 0 for the defaults, else the number (from 1, modulo their count) of a swept
// setting. Most mutations change the length, so the setting moves with the text.
const rules::TSetting& InputSetting(const uint8_t* Data, size_t Size) {
  static const rules::TSetting none;
  const std::vector<rules::TSetting>& settings = rules::SweptSettings();
  const auto pick = static_cast<uint8_t>(Data[1] + (Size - 2));
  return pick == 0 ? none : settings[(pick - 1u) % settings.size()];
}

std::string SettingName(const rules::TSetting& Setting) {
  std::string name;
  for (const auto& [option, value] : Setting)
    name += (name.empty() ? "" : ",") + std::string(option->Name) + "=" + std::to_string(value);
  return name.empty() ? std::string("the defaults") : name;
}

}  // namespace

bool InputUnchecked = false;

std::string FormatInputSetting(const uint8_t* Data, size_t Size) {
  return Size < 2 ? std::string() : SettingName(InputSetting(Data, Size));
}

std::string RunFormatInput(const uint8_t* Data, size_t Size) {
  InputUnchecked = true;
  if (Size < 2) return {};
  const uint8_t vendor = InputVendor(Data, Size);
  const WideString text = DecodeText(Data + 2, Size - 2, 1);
  GlobalFmtOpt->ApplyDefaults();
  // The rules hold for scripts that parse clean under the defaults.
  const rules::TScript script = rules::ReadScript(vendor, text);
  if (!script.Clean) return {};
  InputUnchecked = false;
  const rules::TSetting& setting = InputSetting(Data, Size);
  rules::ApplySetting(setting);
  const bool narrow = GlobalFmtOpt->LineWidth < 30;
  rules::TRuleBreaks breaks;
  try {
    breaks = rules::CheckRules(vendor, text, script);
  } catch (...) {
    GlobalFmtOpt->ApplyDefaults();
    throw;
  }
  GlobalFmtOpt->ApplyDefaults();
  if (narrow) breaks.Detail[rules::rSameAgain].clear();
  std::string failure;
  for (int rule = 0; rule < rules::RuleCount; ++rule)
    if (!breaks.Detail[rule].empty())
      failure += (failure.empty() ? "" : "; ") + std::string("R") + std::to_string(rule + 1) + " " +
                 breaks.Detail[rule];
  if (failure.empty()) return {};
  return "under " + SettingName(setting) + ": " + failure;
}

}  // namespace tessaro_fuzz
