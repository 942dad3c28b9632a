#include "fuzz/formatrules.h"

#include <algorithm>
#include <map>
#include <type_traits>

#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "platform/textcompare.h"
#include "statements/sqlstatement.h"

namespace tessaro_format_rules {
namespace {

template <typename T>
void SetNumber(T& Field, int Value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) Field = static_cast<T>(Value);
}

#define FORMAT_RULES_OPTION(Kind, Option, Key, Default, Missing) \
  {#Kind, #Option, Key, [](int Value) { SetNumber(GlobalFmtOpt->Option, Value); }},
const TOption kOptions[] = {TESSARO_FMTOPT_MAIN(FORMAT_RULES_OPTION)};
#undef FORMAT_RULES_OPTION

std::string Utf8(WideStringView Text) { return WideToUtf8(WideString(Text)); }

std::string Short(WideStringView Text, size_t Units = 100) { return Utf8(Text.substr(0, Units)); }

int StatementCount(TCustomTessaro& Driver) {
  TLzStatementList* list = Driver.SqlStatements();
  return list != nullptr ? list->Count() : 0;
}

// The first line of the driver's error messages.
std::string FirstError(const TCustomTessaro& Driver) {
  const WideString messages = Driver.ErrorMessages();
  return Short(WideStringView(messages).substr(0, messages.find(u'\r')));
}

// The number and text of the first line of Again that differs from Once.
std::string FirstChange(WideStringView Once, WideStringView Again) {
  const WideStringView same(
      Again.data(), static_cast<size_t>(
                        std::mismatch(Once.begin(), Once.end(), Again.begin(), Again.end()).second -
                        Again.begin()));
  const size_t lineBreak = same.rfind(u'\n');
  const size_t start = lineBreak == WideStringView::npos ? 0 : lineBreak + 1;
  const size_t end = std::min(Again.find(u'\r', start), Again.size());
  const std::string text = start < Again.size() ? Short(Again.substr(start, end - start), 80)
                                                : "(end of text)";
  return "line " + std::to_string(1 + std::count(same.begin(), same.end(), u'\n')) + ": " +
         (text.empty() ? "(empty line)" : text);
}

bool IsBlank(WideChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v'; }

// A comment's text with each run of blanks and line breaks as one blank, and
// none at its ends: formatting may move a comment's inner lines.
WideString FoldedBlanks(WideStringView Text) {
  WideString folded;
  folded.reserve(Text.size());
  bool blank = false;
  for (WideChar c : Text) {
    if (IsBlank(c)) {
      blank = !folded.empty();
      continue;
    }
    if (blank) folded += u' ';
    blank = false;
    folded += c;
  }
  return folded;
}

// A comment the server reads: an optimizer hint right after the word that
// starts a query or a change (Oracle, MySQL), a MySQL versioned comment, a
// DB2 command-processor line, the text of an Oracle SQL*Plus command line.
// Formatting keeps these whatever the options.
bool ServerReads(uint8_t Vendor, const TRuleToken& Comment, const TRuleToken* Before) {
  const WideStringView text = Comment.Text;
  auto afterStatementWord = [Before] {
    if (Before == nullptr || Before->Kind != TRuleToken::kWord) return false;
    for (WideStringView word : {u"select", u"insert", u"update", u"delete", u"merge", u"replace"})
      if (SameWideText(Before->Text, word)) return true;
    return false;
  };
  switch (Vendor) {
    case DbVOracle:
      if (Comment.CommandLine) return true;
      return (text.starts_with(u"/*+") || text.starts_with(u"--+")) && afterStatementWord();
    case DbVMysql:
      return text.starts_with(u"/*!") || (text.starts_with(u"/*+") && afterStatementWord());
    case DbVDB2:
      return text.starts_with(u"--#SET");
    default:
      return false;
  }
}

// A token of the formatted text stands for one of the script: words without
// case, a quoted name without case when its case option changes it, a line
// comment also wrapped as a slash-star comment unless the server reads it
// (Read).
bool Same(const TRuleToken& Script, const TRuleToken& Formatted, bool Read) {
  if (Script.Kind != Formatted.Kind) {
    return false;
  }
  switch (Script.Kind) {
    case TRuleToken::kWord:
      return SameWideText(Script.Text, Formatted.Text);
    case TRuleToken::kQuotedName:
      return GlobalFmtOpt->case_quoted_Identifier != coNoChange ? SameWideText(Script.Text, Formatted.Text)
                                                                 : Script.Text == Formatted.Text;
    case TRuleToken::kComment: {
      if (Script.Text == Formatted.Text) return true;
      const WideString script = FoldedBlanks(Script.Text);
      const WideString formatted = FoldedBlanks(Formatted.Text);
      if (script == formatted) return true;
      return !Read && !script.starts_with(u"/*") && formatted == u"/* " + script + u" */";
    }
    default:
      return Script.Text == Formatted.Text;
  }
}

std::string Describe(const std::vector<TRuleToken>& Tokens, size_t Index) {
  if (Index >= Tokens.size()) return "(end of text)";
  return "[" + Short(Tokens[Index].Text, 60) + "]";
}

}  // namespace

std::span<const TOption> Options() { return kOptions; }

const TOption* FindOption(WideStringView Key) {
  for (const TOption& option : kOptions)
    if (SameWideText(option.Key, Key)) return &option;
  return nullptr;
}

std::vector<int> SweptValues(const TOption& Option) {
  static const std::map<std::string_view, std::vector<int>> byKind = {
      {"BOOL", {0, 1}},         {"TBOOL", {0, 1}},      {"CASE", {0, 1, 2, 3, 4}},
      {"ASTYLE", {0, 1}},       {"AOPT", {0, 1}},       {"AOPTION", {0, 1}},
      {"COMMA", {0, 1, 2, 3}},  {"ANDOR", {0, 1, 2}},   {"EMPTY", {0, 1, 2}},
      {"COMPACT", {0, 1, 2}},   {"INT", {0, 1, 4, 30}}, {"CINT", {0, 1, 4, 30}}};
  if (Option.Name == "RemoveLinebreakBeforeParse" || Option.Name == "TrimQuotedCharOfEachline" ||
      Option.Name.starts_with("linenumber_"))
    return {};
  if (Option.Name == "LineWidth") return {20, 40, 80};
  const auto values = byKind.find(Option.Kind);
  return values != byKind.end() ? values->second : std::vector<int>();
}

const std::vector<TSetting>& SweptSettings() {
  static const std::vector<TSetting> settings = [] {
    std::vector<TSetting> made;
    for (const TOption& option : kOptions)
      for (int value : SweptValues(option)) made.push_back({{&option, value}});
    const TOption* compact = FindOption(u"compactmode");
    const TOption* width = FindOption(u"LineWidth");
    for (int w : {80, 20}) made.push_back({{compact, static_cast<int>(cpmugly)}, {width, w}});
    return made;
  }();
  return settings;
}

void ApplySetting(const TSetting& Setting) {
  GlobalFmtOpt->ApplyDefaults();
  for (const auto& [option, value] : Setting) option->Set(value);
}

std::vector<TRuleToken> RuleTokens(TSourceTokenList& List) {
  std::vector<TRuleToken> tokens;
  const int count = List.GetCount();
  tokens.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const TSourceToken* t = List.Items.TokenUnlessUnmadeBlank(static_cast<size_t>(i));
    if (t == nullptr) continue;
    const WideStringView text = t->SourceCode.View();
    if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace || t->TokenCode == cLineBreak) continue;
    if (!t->IsComment() && std::all_of(text.begin(), text.end(), IsBlank)) continue;
    TRuleToken::TKind kind = TRuleToken::kExact;
    if (text == u";") {
      kind = TRuleToken::kSemicolon;  // the splitter types the ';' of an empty statement as a comment
    } else if (t->IsComment() || t->TokenType == ttRecodedComment) {
      kind = TRuleToken::kComment;
    } else if (text == u"(" || text == u")") {
      kind = TRuleToken::kBracket;
    } else if (text.find_first_of(u"'\"`[") == WideStringView::npos) {
      kind = TRuleToken::kWord;  // a word, a number or an operator: nothing in it is quoted
    } else if ((text.front() == u'"' && t->Vendor != DbVMysql) || text.front() == u'[' || text.front() == u'`') {
      kind = TRuleToken::kQuotedName;  // a MySQL double-quoted text is a string
    }
    tokens.push_back({kind, WideString(text), kind == TRuleToken::kComment && t->SqlPlusLine});
  }
  return tokens;
}

TScript ReadScript(uint8_t Vendor, const WideString& Text) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Text);
  TScript script;
  script.Clean = driver.Parse() == 0;
  script.Tokens = RuleTokens(*driver.SourceTokenList());
  return script;
}

std::string CheckSameTokens(uint8_t Vendor, const std::vector<TRuleToken>& Script,
                            const std::vector<TRuleToken>& Formatted) {
  const bool dropsComments = GlobalFmtOpt->remove_comment;
  const bool dropsBrackets = GlobalFmtOpt->expr_remove_redundant_brackets;
  size_t i = 0, k = 0;
  const TRuleToken* before = nullptr;  // the script's last token that is no comment
  auto mayGo = [&](const TRuleToken& t) {
    switch (t.Kind) {
      case TRuleToken::kSemicolon: return true;
      case TRuleToken::kBracket: return dropsBrackets;
      case TRuleToken::kComment: return dropsComments && !ServerReads(Vendor, t, before);
      default: return false;
    }
  };
  while (i < Script.size()) {
    const bool read = Script[i].Kind == TRuleToken::kComment && ServerReads(Vendor, Script[i], before);
    if (k < Formatted.size() && Same(Script[i], Formatted[k], read)) {
      ++k;
    } else if (!mayGo(Script[i])) {
      return "token " + std::to_string(i + 1) + " " + Describe(Script, i) + " formatted as " +
             Describe(Formatted, k);
    }
    if (Script[i].Kind != TRuleToken::kComment) before = &Script[i];
    ++i;
  }
  if (k < Formatted.size()) return "formatted text adds " + Describe(Formatted, k);
  return {};
}

bool TRuleBreaks::Any() const {
  return std::any_of(Detail.begin(), Detail.end(), [](const std::string& d) { return !d.empty(); });
}

TRuleBreaks CheckRules(uint8_t Vendor, const WideString& Text, const TScript& Script) {
  TRuleBreaks breaks;
  TCustomTessaro first(Vendor);
  first.SetSqlText(Text);
  if (first.PrettyPrint() != 0 && Script.Clean) breaks.Detail[rFormatsClean] = FirstError(first);
  const int statements = StatementCount(first);
  const WideString once = first.FormattedSqlText().GetText();

  TCustomTessaro second(Vendor);
  second.SetSqlText(once);
  // An empty output (a script of comments only, comments removed) is no
  // input: its parse refuses it, and nothing is there to parse clean.
  if (second.Parse() != 0 && Script.Clean && !once.empty()) breaks.Detail[rParsesClean] = FirstError(second);
  if (StatementCount(second) != statements)
    breaks.Detail[rSameStatements] = std::to_string(statements) + " statements, formatted " +
                                     std::to_string(StatementCount(second));
  // A script of blanks formats to nothing, which scans to nothing.
  const std::vector<TRuleToken> formatted =
      once.empty() ? std::vector<TRuleToken>() : RuleTokens(*second.SourceTokenList());
  breaks.Detail[rSameTokens] = CheckSameTokens(Vendor, Script.Tokens, formatted);
  second.PrettyPrint();
  const WideString again = second.FormattedSqlText().GetText();
  if (again != once) breaks.Detail[rSameAgain] = FirstChange(once, again);
  return breaks;
}

}  // namespace tessaro_format_rules
