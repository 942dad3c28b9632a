// The format rules: what formatting a script under a setting of the
// formatting options must keep, checked the same way by bench/format_sweep
// over whole corpora and by the fuzz target that formats inputs nobody wrote.
//   R1  a clean script (Parse() answers 0 under the default options) formats
//       without error, the driver's re-scan check of the formatted text included;
//   R2  the formatted text of a clean script, parsed by a new driver, parses
//       clean too (an empty text, which the parse refuses as no input, is
//       passed by);
//   R3  the formatted text splits into as many statements as the script;
//   R4  formatting the formatted text again gives the same text;
//   R5  the formatted text scans, with the dialect's own scanner, into the
//       script's tokens: words compared without case, quoted names, strings,
//       numbers and operators exactly, comments by their text (a line comment
//       may come back wrapped as a slash-star one, blanks inside a comment may
//       move); what the options change on purpose apart: quoted names re-cased
//       by their case option, comments that remove_comment drops (never a hint
//       or a comment the server reads as code), semicolons of empty statements,
//       brackets that expr_remove_redundant_brackets drops.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/wstr.h"

class TSourceTokenList;

namespace tessaro_format_rules {

// ---- The options and the settings swept

// An option of the INI section "main": its kind, field name and key, and how a
// number is written into it (an enumeration or a Boolean takes its index);
// kinds that hold no number are never written.
struct TOption {
  std::string_view Kind;
  std::string_view Name;
  WideStringView Key;
  void (*Set)(int Value);
};

std::span<const TOption> Options();
const TOption* FindOption(WideStringView Key);

// The values a sweep gives an option: both of a Boolean, each of an
// enumeration, a few widths of LineWidth and a few sizes of the other
// integers. None for the options that change the input text on purpose
// (joined lines, trimmed quotes) or number the output's lines, nor for the
// kinds that name a vendor, an output format, a text, a file or a character.
std::vector<int> SweptValues(const TOption& Option);

// A setting: options and the values written into them over the defaults.
using TSetting = std::vector<std::pair<const TOption*, int>>;

// Every swept value of every option, a setting each, then compact mode at
// LineWidth 80 and 20.
const std::vector<TSetting>& SweptSettings();

// The defaults, then Setting's values over them, in the global options.
void ApplySetting(const TSetting& Setting);

// ---- The rules

enum TRule { rFormatsClean, rParsesClean, rSameStatements, rSameAgain, rSameTokens, RuleCount };

// A token of a script as the rules compare it.
struct TRuleToken {
  enum TKind : uint8_t { kWord, kExact, kQuotedName, kComment, kSemicolon, kBracket };
  TKind Kind;
  WideString Text;
  bool CommandLine = false;  // a comment on an Oracle SQL*Plus command line, part of its text
};

// The tokens of a scanned list that the rules compare: no blanks or line
// breaks.
std::vector<TRuleToken> RuleTokens(TSourceTokenList& List);

// A script as the rules take it: whether it parses clean under the options
// as they stand, and its tokens as its vendor's driver scans them.
struct TScript {
  bool Clean = false;
  std::vector<TRuleToken> Tokens;
};
TScript ReadScript(uint8_t Vendor, const WideString& Text);

// What breaks R5: "" when Formatted holds Script's tokens under the options
// as they stand, else the first token that differs.
std::string CheckSameTokens(uint8_t Vendor, const std::vector<TRuleToken>& Script,
                            const std::vector<TRuleToken>& Formatted);

// Text formatted under the options as they stand, and what breaks each rule
// ("" where it holds). Script: Text read under the default options (R1 and
// R2 hold only for a script that parses clean there).
struct TRuleBreaks {
  std::array<std::string, RuleCount> Detail;
  bool Any() const;
};
TRuleBreaks CheckRules(uint8_t Vendor, const WideString& Text, const TScript& Script);

}  // namespace tessaro_format_rules
