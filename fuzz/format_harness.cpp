#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "fuzz/formatrules.h"
#include "fuzz/harness.h"

namespace tessaro_fuzz {

std::string RunFormatInput(const uint8_t* Data, size_t Size) {
  namespace rules = tessaro_format_rules;
  if (Size < 2) return {};
  const uint8_t vendor = InputVendor(Data, Size);
  const WideString text = DecodeText(Data + 2, Size - 2, 1);
  GlobalFmtOpt->ApplyDefaults();
  // The rules hold for scripts that parse clean under the defaults.
  const rules::TScript script = rules::ReadScript(vendor, text);
  if (!script.Clean) return {};
  const std::vector<rules::TSetting>& settings = rules::SweptSettings();
  const rules::TSetting none;
  const rules::TSetting& setting = Data[1] == 0 ? none : settings[(Data[1] - 1u) % settings.size()];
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
  std::string name;
  for (const auto& [option, value] : setting)
    name += (name.empty() ? "" : ",") + std::string(option->Name) + "=" + std::to_string(value);
  return "under " + (name.empty() ? std::string("the defaults") : name) + ": " + failure;
}

}  // namespace tessaro_fuzz
