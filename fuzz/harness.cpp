#include "fuzz/harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/lzcodes.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/syntaxerror.h"
#include "core/tessaro.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "statements/sqlstatement.h"

namespace tessaro_fuzz {
namespace {

// Output formats of the code-string requests.
constexpr int32_t kCodeFormats[] = {1, 2, 3, 5, 6, 7, 8, 10, 11};
// Values a substitution handler gives the variables it is handed.
const WideString kSubstitutionValues[] = {u"", u"1", u"'a'", u"&x", u"x\r\ny", u"&&z", u"--", u"/*"};

std::string Text(const WideString& s) { return WideToUtf8(s); }

std::string Describe(const std::exception& e) {
  if (auto* t = dynamic_cast<const ETessaroError*>(&e)) return Text(t->Message());
  return e.what();
}

// Puts the options back to their defaults when a harness that changed them ends.
struct OptionsReset {
  bool Changed;
  ~OptionsReset() {
    if (Changed) GlobalFmtOpt->ApplyDefaults();
  }
};

// The prepared text the driver scanned: every line of SqlText followed by CR LF.
WideString PreparedText(const TCustomTessaro& d) {
  WideString text;
  for (const WideString& line : d.SqlText) {
    text += line;
    text += u"\r\n";
  }
  return text;
}

// The token a statement's parser appends to the list it reads at the end of input.
bool IsEndToken(const TSourceToken& t, const TSourceTokenList& list) {
  return t.TokenCode == 0 && t.SourceCode.empty() && t.Container() == &list && t.XPosition == -1 &&
         t.YPosition == -1;
}

std::string CheckErrorTable(const TCustomTessaro& d) {
  const int32_t count = d.ErrorCount();
  if (count < 0 || count > MaxSyntaxErrors) return "error count " + std::to_string(count);
  for (int32_t i = 1; i <= count; ++i) {
    std::string failure = CheckErrorRecord(d.SyntaxErrors(i), i);
    if (!failure.empty()) return failure;
  }
  for (int32_t outside : {-1, 0, MaxSyntaxErrors + 1}) {
    const TSyntaxError& r = d.SyntaxErrors(outside);
    if (!r.Hint.empty() || !r.Token.empty() || r.XPosition != 0 || r.YPosition != 0)
      return "record " + std::to_string(outside) + " outside the table is not empty";
  }
  if ((count > 0) == d.ErrorMessages().empty()) return "error messages do not follow the count";
  return {};
}

// Tokens a splitter may leave outside every statement: layout (a token coded as a line
// break is layout whatever its type: the DB2 line-continuation backslash is one), and a
// semicolon where no statement is open.
bool MayStandAlone(const TSourceToken& t) {
  return (t.TokenType >= ttReturn && t.TokenType <= ttDoubleHyphenComment) || t.TokenCode == cLineBreak ||
         (t.TokenType >= ttSemicolon && t.TokenType <= ttSemicolonRetyped2);
}

// Each statement holds a run of consecutive tokens of the driver's list, each run starts
// after the previous one ends, and every other token may stand alone.
std::string CheckStatementsCoverTokens(TCustomTessaro& d) {
  TLzStatementList* statements = d.SqlStatements();
  if (statements == nullptr) return {};
  TSourceTokenList* list = d.SourceTokenList();
  int32_t previousLast = -1;
  auto checkGap = [&](int32_t from, int32_t to) -> std::string {
    for (int32_t i = from; i < to; ++i)
      if (!MayStandAlone(*list->GetSourceTokens(i)))
        return "token " + std::to_string(i) + " [" + Text(list->GetSourceTokens(i)->SourceCode) +
               "] in no statement";
    return {};
  };
  for (int i = 0; i < statements->Count(); ++i) {
    TCustomSqlStatement* s = statements->GetStatements(i);
    if (s == nullptr) return "statement " + std::to_string(i) + " is nil";
    // The message prefix, made only when a check fails.
    auto where = [i] { return "statement " + std::to_string(i) + ": "; };
    TSourceTokenList& tokens = s->SourceTokenList;
    for (int k = 0; k < tokens.GetCount(); ++k) {
      TSourceToken* t = tokens.GetSourceTokens(k);
      if (t == nullptr) return where() + "nil token";
      if (k == tokens.GetCount() - 1 && IsEndToken(*t, tokens)) break;
      if (t->Container() != list) return where() + "token outside the driver's list";
      if (t->ListIndex < 0 || t->ListIndex >= list->GetCount() ||
          list->GetSourceTokens(t->ListIndex) != t)
        return where() + "token index " + std::to_string(t->ListIndex) + " does not find it";
      if (k == 0 ? t->ListIndex <= previousLast : t->ListIndex != previousLast + 1)
        return where() + "token " + std::to_string(t->ListIndex) + " out of order after " +
               std::to_string(previousLast);
      if (k == 0) {
        std::string failure = checkGap(previousLast + 1, t->ListIndex);
        if (!failure.empty()) return failure;
      }
      previousLast = t->ListIndex;
    }
  }
  return checkGap(previousLast + 1, list->GetCount());
}

struct RawStatement {
  int32_t First, Last;
};

// Checks of the driver after one request that returned Result. Counted: the request
// answers a refused input with a negative code (else, as PrettyPrint and the
// renderings do, with the error count).
std::string CheckDriver(TCustomTessaro& d, int32_t Result, bool Counted, bool Prepared,
                        const std::vector<RawStatement>& Raw) {
  std::string failure = CheckErrorTable(d);
  if (!failure.empty()) return failure;
  TSourceTokenList* list = d.SourceTokenList();
  if (!Prepared) {
    // Preparation refused the input: an error record, nothing scanned.
    if (d.ErrorCount() < 1) return "a refused input left no error record";
    if (list->GetCount() != 0) return "tokens left after a refused input";
    if (Counted && Result >= 0) return "a refused input answered " + std::to_string(Result);
    if (!Counted && Result != d.ErrorCount())
      return "a refused input answered " + std::to_string(Result) + ", not the error count";
    return {};
  }
  // A fault while scanning or splitting is a fault of the library.
  if (Result < 0) return "request failed: " + Text(d.ErrorMessages());
  if (Result != d.ErrorCount()) return "result " + std::to_string(Result) + " is not the error count";
  failure = CheckTokensGiveBackText(*list, PreparedText(d), d.GetVendor() == DbVDB2, true);
  if (!failure.empty()) return failure;
  failure = CheckStatementsCoverTokens(d);
  if (!failure.empty()) return failure;
  for (const RawStatement& r : Raw)
    if (r.First < 0 || r.First > r.Last || r.Last >= list->GetCount())
      return "raw statement event with tokens " + std::to_string(r.First) + ".." + std::to_string(r.Last);
  return {};
}

// Checks of the formatted output of one request. Check-syntax-only: the fixed
// line saying so. A request whose input was refused writes nothing. PrettyPrint:
// the output re-scans to the input's tokens (the driver's own format check,
// a record of kind 7) wherever the parse had no error, and formatting never
// faults (a deep tree may refuse with its nesting error). HTML outputs are
// well-formed markup, RTF documents have balanced groups, the XML of a script
// (asked with Parse when the parameter's bit 0 is set) is well-formed XML.
std::string CheckFormattedOutput(TCustomTessaro& d, uint8_t request, uint8_t param, bool prepared) {
  if ((request & 8) != 0) {
    const TWideStringList& out = d.FormattedSqlText();
    if (out.Count() != 1 || out[0] != u"Current status is check syntax only,no formatted sql outputted!")
      return "check-syntax-only output";
    return {};
  }
  const int kind = request & 7;
  if (kind < 4) {
    if (kind == 0 && (param & 1) != 0) {
      std::string failure = CheckMarkup(d.GetXmlText(), true);
      if (!failure.empty()) return "XML of the script: " + failure;
    }
    return {};
  }
  const WideString text = d.FormattedSqlText().GetText();
  if (!prepared) return text.empty() ? std::string() : "output for a refused input";
  if (kind == 4) {
    bool parseErrors = false;
    for (int32_t i = 1; i <= d.ErrorCount(); ++i) {
      const TSyntaxError& r = d.SyntaxErrors(i);
      if (r.ErrorType != 7 && r.Hint.rfind(u"formatting failed: ", 0) != 0) parseErrors = true;
      if (r.Hint.rfind(u"formatting failed: ", 0) == 0 &&
          r.Hint.find(u"nested too deeply") == WideString::npos)
        return "a fault while formatting: " + Text(r.Hint);
    }
    if (!parseErrors)
      for (int32_t i = 1; i <= d.ErrorCount(); ++i)
        if (d.SyntaxErrors(i).ErrorType == 7)
          return "formatting lost tokens: " + Text(d.SyntaxErrors(i).Hint);
    return {};
  }
  if (kind == 6) {
    std::string failure = CheckMarkup(text, false);
    return failure.empty() ? failure : "HTML output: " + failure;
  }
  if (kind == 7 && !text.empty()) {
    std::string failure = CheckRtfGroups(text);
    return failure.empty() ? failure : "RTF output: " + failure;
  }
  return {};
}

int32_t RunRequest(TCustomTessaro& d, uint8_t request, uint8_t param) {
  switch (request & 7) {
    case 0: return d.Parse();
    case 1: return d.CheckSyntax();
    case 2: return d.ParseSqlStatements();
    case 3: return d.GetRawSqlStatements();
    case 4: return d.PrettyPrint();
    case 5:
      d.ToCodeString(u"v", kCodeFormats[param % std::size(kCodeFormats)]);
      return d.ErrorCount();
    case 6:
      if (param & 1)
        d.ToHtml2(param);
      else
        d.ToHtml(param);
      return d.ErrorCount();
    default:
      d.ToRTF(param);
      return d.ErrorCount();
  }
}

std::filesystem::path InputFile() {
  return std::filesystem::temp_directory_path() /
         ("tessaro-fuzz-" + std::to_string(static_cast<long>(getpid())) + ".sql");
}

// The file bytes of a text in a form: the byte-order mark of UTF-8 and UTF-16, none
// for ANSI.
std::string FileBytes(const uint8_t* Data, size_t Size, int Form) {
  static const char* const kMarks[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  return std::string(kMarks[Form]) + std::string(reinterpret_cast<const char*>(Data), Size);
}

// Names a file the driver must refuse to read, of the kind Kind (1..7): a
// folder, a pipe with no writer, the devices /dev/zero, /dev/urandom, /dev/full
// and /dev/null, or a regular file one byte over the read limit (the limit is
// lowered, and put back by the caller). Made at Path when the kind is made here.
WideString SpecialFile(int Kind, const std::filesystem::path& Path, const std::string& Bytes) {
  std::error_code e;
  switch (Kind) {
    case 1: std::filesystem::create_directory(Path, e); break;
    case 2: ::mkfifo(Path.c_str(), 0600); break;
    case 3: return u"/dev/zero";
    case 4: return u"/dev/urandom";
    case 5: return u"/dev/full";
    case 6:
      std::ofstream(Path, std::ios::binary) << Bytes;
      GlobalFmtOpt->MaxReadFileSize = static_cast<int64_t>(Bytes.size()) - 1;
      break;
    default: return u"/dev/null";
  }
  return Utf8ToWide(Path.string());
}

// True when preparation will accept the input (as the driver decides it: a file that
// exists, and at least one line after substitution).
bool WillPrepare(const TCustomTessaro& d, bool missingFile) {
  return !missingFile && d.SqlText.Count() > 0;
}

}  // namespace

uint8_t InputVendor(const uint8_t* Data, size_t Size) {
  return Size == 0 ? kVendors[0] : kVendors[Data[0] % kVendorCount];
}

WideString DecodeText(const uint8_t* Data, size_t Size, int Form) {
  const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);
  switch (Form & 3) {
    case 0: return AnsiToWide(bytes);
    case 1: return AnsiToWide(bytes, CP_UTF8);
    case 2: return AnsiToWide(bytes, CP_UTF16LE);
    default: return AnsiToWide(bytes, CP_UTF16BE);
  }
}

std::string CheckFormatsTheSameAgain(uint8_t Vendor, const WideString& Formatted, bool SqlplusCommands,
                                     bool Substitution) {
  TCustomTessaro again(Vendor);
  again.IsProcessSqlplusCmd = SqlplusCommands;
  again.IsProcessSubstitutionVar = Substitution;
  again.SetSqlText(Formatted);
  const int32_t errors = again.PrettyPrint();
  if (Formatted.empty()) {
    // A text of blanks formats to nothing, and an empty text is no input: the
    // second format refuses it with that one record and writes nothing.
    const bool refused = errors == 1 && again.SyntaxErrors(1).Hint == u"No sql statement!";
    if (refused && again.FormattedSqlText().GetText().empty()) return {};
    return "formatting the empty output again: " +
           (errors == 0 ? std::string("no error") : Text(again.ErrorMessages()));
  }
  if (errors != 0) return "formatting the output again: " + Text(again.ErrorMessages());
  const WideString second = again.FormattedSqlText().GetText();
  if (second == Formatted) return {};
  // The first line that differs, both ways.
  size_t at = 0, line = 1;
  while (at < second.size() && at < Formatted.size() && second[at] == Formatted[at]) {
    if (Formatted[at] == u'\n') ++line;
    ++at;
  }
  auto lineOf = [at](const WideString& t) {
    size_t from = at;
    while (from > 0 && t[from - 1] != u'\n') --from;
    const size_t end = t.find_first_of(u"\r\n", from);
    return Text(t.substr(from, end == WideString::npos ? WideString::npos : end - from));
  };
  return "formatting the output again changes line " + std::to_string(line) + ": [" + lineOf(Formatted) +
         "] becomes [" + lineOf(second) + "]";
}

std::string CheckErrorRecord(const TSyntaxError& Record, int32_t Index) {
  auto where = [Index] { return "error record " + std::to_string(Index) + ": "; };
  switch (Record.ErrorType) {
    case 0: case 1: case 2: case 3: case 5: case 7: case 8: break;
    default: return where() + "kind " + std::to_string(Record.ErrorType);
  }
  if (Record.XPosition < -1 || Record.YPosition < -1)
    return where() + "position " + std::to_string(Record.XPosition) + "," + std::to_string(Record.YPosition);
  if (Record.Hint.empty() && Record.Token.empty()) return where() + "neither hint nor token";
  return {};
}

namespace {

bool IsNameStart(WideChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':';
}
bool IsNameChar(WideChar c) {
  return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}
bool SameName(const WideString& a, const WideString& b, bool Xml) {
  if (Xml) return a == b;
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto low = [](WideChar c) { return c >= u'A' && c <= u'Z' ? WideChar(c + 32) : c; };
    if (low(a[i]) != low(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string CheckMarkup(const WideString& Text, bool Xml) {
  std::vector<WideString> open;
  int roots = 0;
  const size_t n = Text.size();
  auto at = [&](size_t i) { return "at " + std::to_string(i) + ": "; };
  for (size_t i = 0; i < n; ++i) {
    const WideChar c = Text[i];
    if (c == u'&') {
      size_t j = i + 1;
      if (j < n && Text[j] == u'#') {
        ++j;
        const bool hex = j < n && (Text[j] == u'x' || Text[j] == u'X');
        if (hex) ++j;
        const size_t digits = j;
        while (j < n && ((Text[j] >= u'0' && Text[j] <= u'9') ||
                         (hex && ((Text[j] >= u'a' && Text[j] <= u'f') || (Text[j] >= u'A' && Text[j] <= u'F')))))
          ++j;
        if (j == digits) return at(i) + "'&#' without digits";
      } else {
        const size_t name = j;
        while (j < n && ((Text[j] >= u'a' && Text[j] <= u'z') || (Text[j] >= u'A' && Text[j] <= u'Z'))) ++j;
        const WideString entity = Text.substr(name, j - name);
        if (entity.empty()) return at(i) + "raw '&'";
        if (Xml && entity != u"lt" && entity != u"gt" && entity != u"amp" && entity != u"quot" &&
            entity != u"apos")
          return at(i) + "unknown entity";
      }
      if (j >= n || Text[j] != u';') return at(i) + "entity without ';'";
      i = j;
      continue;
    }
    if (c == u'>') {
      if (!Xml) return at(i) + "raw '>'";
      continue;
    }
    if (c != u'<') {
      if (Xml && open.empty() && c > u' ') return at(i) + "text outside the root element";
      continue;
    }
    auto skipTo = [&](WideStringView end) {
      const size_t k = Text.find(end.data(), i, end.size());
      if (k == WideString::npos) return false;
      i = k + end.size() - 1;
      return true;
    };
    if (Text.compare(i, 2, u"<?") == 0) {
      if (!skipTo(u"?>")) return at(i) + "unterminated '<?'";
      continue;
    }
    if (Text.compare(i, 4, u"<!--") == 0) {
      if (!skipTo(u"-->")) return at(i) + "unterminated comment";
      continue;
    }
    if (Text.compare(i, 9, u"<![CDATA[") == 0) {
      if (open.empty()) return at(i) + "CDATA outside the root element";
      if (!skipTo(u"]]>")) return at(i) + "unterminated CDATA";
      continue;
    }
    size_t j = i + 1;
    const bool closing = j < n && Text[j] == u'/';
    if (closing) ++j;
    const size_t name = j;
    if (j >= n || !IsNameStart(Text[j])) return at(i) + "'<' that starts no tag";
    while (j < n && IsNameChar(Text[j])) ++j;
    const WideString tag = Text.substr(name, j - name);
    WideChar quote = 0;
    for (; j < n; ++j) {
      if (quote != 0) {
        if (Text[j] == quote) quote = 0;
        else if (Text[j] == u'<') return at(j) + "'<' inside an attribute value";
      } else if (Text[j] == u'"' || Text[j] == u'\'') {
        quote = Text[j];
      } else if (Text[j] == u'>' || Text[j] == u'<') {
        break;
      }
    }
    if (j >= n || Text[j] != u'>') return at(i) + "unterminated tag <" + WideToUtf8(tag);
    const bool selfClosing = Text[j - 1] == u'/';
    i = j;
    if (closing) {
      if (open.empty() || !SameName(open.back(), tag, Xml))
        return at(i) + "</" + WideToUtf8(tag) + "> closes " +
               (open.empty() ? std::string("nothing") : "<" + WideToUtf8(open.back()) + ">");
      open.pop_back();
      continue;
    }
    if (Xml && open.empty() && ++roots > 1) return at(i) + "a second root element";
    if (selfClosing || (!Xml && (SameName(tag, u"br", false) || SameName(tag, u"hr", false))))
      continue;
    open.push_back(tag);
  }
  if (!open.empty()) return "<" + WideToUtf8(open.back()) + "> is not closed";
  if (Xml && roots == 0) return "no root element";
  return {};
}

std::string CheckRtfGroups(const WideString& Text) {
  if (Text.compare(0, 5, u"{\\rtf") != 0) return "does not start with {\\rtf";
  int depth = 0;
  bool closed = false;
  for (size_t i = 0; i < Text.size(); ++i) {
    const WideChar c = Text[i];
    if (c == u'}' && depth == 0) return "'}' at " + std::to_string(i) + " closes no group";
    if (closed && c > u' ') return "text after the document group at " + std::to_string(i);
    if (c == u'\\') {
      ++i;  // an escaped character or the first letter of a control word
      continue;
    }
    if (c == u'{') ++depth;
    if (c == u'}' && --depth == 0) closed = true;
  }
  return depth == 0 ? std::string() : "unclosed group";
}

std::string CheckTokensGiveBackText(TSourceTokenList& List, const WideString& Expected,
                                    bool BackslashBreaks, bool CheckPlaces) {
  size_t at = 0;
  int32_t line = 1, column = 1;
  // Steps over Expected[at]: a line ends after LF, CR LF or a lone CR.
  auto advance = [&]() {
    const WideChar c = Expected[at++];
    if (c == u'\n' || (c == u'\r' && (at == Expected.size() || Expected[at] != u'\n'))) {
      ++line;
      column = 1;
    } else if (c != u'\r') {
      ++column;
    }
  };
  for (int i = 0; i < List.GetCount(); ++i) {
    TSourceToken* t = List.GetSourceTokens(i);
    auto where = [i] { return "token " + std::to_string(i) + ": "; };
    if (t == nullptr) return where() + "nil";
    if (t->ListIndex != i) return where() + "list index " + std::to_string(t->ListIndex);
    if (i == List.GetCount() - 1 && IsEndToken(*t, List)) break;
    if (CheckPlaces && (t->XPosition != line || t->YPosition != column))
      return where() + "at " + std::to_string(t->XPosition) + "," + std::to_string(t->YPosition) +
             ", its text starts at " + std::to_string(line) + "," + std::to_string(column);
    const WideString& text = t->RareLayout().RawText.empty() ? t->SourceCode : t->RareLayout().RawText;
    if (BackslashBreaks && t->TokenCode == cLineBreak && t->TokenType != ttReturn &&
        text == u"\r\n" && at < Expected.size() && Expected[at] == u'\\') {
      advance();
      continue;
    }
    if (text.empty() && t->TokenType != ttReturn) {
      // An emptied token keeps its text as raw text; an empty token of any other
      // kind stands for nothing in the input.
      return where() + "empty text";
    }
    if (Expected.compare(at, text.size(), text) != 0)
      return where() + "[" + Text(text) + "] where the input holds [" +
             Text(Expected.substr(at, text.size() + 8)) + "]";
    for (size_t k = 0; k < text.size(); ++k) advance();
  }
  if (at != Expected.size())
    return "the tokens end at " + std::to_string(at) + " of " + std::to_string(Expected.size()) +
           " before [" + Text(Expected.substr(at, 16)) + "]";
  return {};
}

std::string RunDriverInput(const uint8_t* Data, size_t Size) {
  auto byte = [&](size_t i) -> uint8_t { return i < Size ? Data[i] : 0; };
  const uint8_t input = byte(1), request = byte(2), param = byte(3);
  const uint8_t* text = Size > 4 ? Data + 4 : Data;
  const size_t textSize = Size > 4 ? Size - 4 : 0;
  const int form = input & 3;
  const bool fromFile = (input & 4) != 0, missingFile = (request & 64) != 0;

  const int special = fromFile && missingFile ? param & 7 : 0;
  OptionsReset reset{(input & 24) != 0};
  // The read limit is not among the options the defaults restore.
  struct LimitReset {
    int64_t Limit = GlobalFmtOpt->MaxReadFileSize;
    ~LimitReset() { GlobalFmtOpt->MaxReadFileSize = Limit; }
  } limitReset;
  if (input & 8) {
    GlobalFmtOpt->TrimQuotedCharOfEachline = true;
    static const WideChar kQuotes[] = {u'"', u'\'', u'`', u' '};
    GlobalFmtOpt->QuotedCharOfEachLine = (param & 0x80) ? WideChar(param & 0x7F) : kQuotes[param & 3];
  }
  if (input & 16) GlobalFmtOpt->RemoveLinebreakBeforeParse = true;

  std::filesystem::path file;
  std::error_code removeError;
  try {
    TCustomTessaro d(InputVendor(Data, Size));
    if (input & 64) d.IsProcessSqlplusCmd = !d.IsProcessSqlplusCmd;
    if (input & 128) d.IsProcessSubstitutionVar = !d.IsProcessSubstitutionVar;
    if (input & 32) {
      const int first = param >> 4;
      d.OnSubstitutionVar = [first](TSubstitutionVarList* vars) {
        if (first == 15) throw ETessaroError(u"handler refuses");
        for (int i = 0; i < vars->Count(); ++i)
          vars->SubstitutionVars(i)->VarValue =
              kSubstitutionValues[(first + i) % std::size(kSubstitutionValues)];
      };
    }
    d.SetCheckSyntaxOnly((request & 8) != 0);
    std::vector<RawStatement> raw;
    int32_t tokenEvents = 0;
    // A request made from an event of the running one: refused with -1
    // (PrettyPrint with the error count, the refusal counted).
    std::string nestedFailure;
    auto nested = [&d, &nestedFailure, param] {
      int32_t answer = 0;
      bool refused = false;
      switch ((param >> 4) & 3) {
        case 0: answer = d.Parse(); refused = answer == -1; break;
        case 1: answer = d.GetRawSqlStatements(); refused = answer == -1; break;
        case 2: answer = d.PrettyPrint(); refused = answer >= 1 && answer == d.ErrorCount(); break;
        default:
          answer = d.XmlText().find(u"<SyntaxError>") != WideString::npos ? -1 : 0;
          refused = answer == -1;
          break;
      }
      if (!refused && nestedFailure.empty())
        nestedFailure = "a request inside a request answered " + std::to_string(answer);
    };
    if (request & 128) {
      d.OnGetRawSqlStatement = [&raw, &nested, param](TLzComponent*, int32_t, int32_t First, int32_t Last) {
        if ((param & 128) != 0 && raw.empty()) nested();
        raw.push_back({First, Last});
      };
      if (param & 64) d.OnAfterTokenize = [&nested](TLzComponent*, TSourceTokenList*) { nested(); };
      d.OnTokenlizerToken = [&tokenEvents](TLzComponent*, TSourceToken* Token) {
        if (Token != nullptr) ++tokenEvents;
      };
    }

    if (special != 0) {
      file = InputFile();
      d.Sqlfilename = SpecialFile(special, file, FileBytes(text, textSize, form));
    } else if (missingFile) {
      d.Sqlfilename = Utf8ToWide((std::filesystem::temp_directory_path() / "tessaro-fuzz-none" / "x.sql").string());
    } else if (fromFile) {
      file = InputFile();
      std::ofstream(file, std::ios::binary) << FileBytes(text, textSize, form);
      d.Sqlfilename = Utf8ToWide(file.string());
    } else {
      d.SetSqlText(DecodeText(text, textSize, form));
    }

    const int runs = (request & 16) ? 2 : 1;
    std::string failure;
    for (int run = 0; run < runs && failure.empty(); ++run) {
      raw.clear();
      tokenEvents = 0;
      const int32_t result = RunRequest(d, request, param);
      // Whether the input could be prepared is known only after the request loaded it.
      failure = CheckDriver(d, result, (request & 7) <= 3, WillPrepare(d, missingFile), raw);
      if (failure.empty())
        failure = CheckFormattedOutput(d, request, param, WillPrepare(d, missingFile));
      if (failure.empty() && (request & 128) != 0 && result >= 0 &&
          tokenEvents < d.SourceTokenList()->GetCount())
        failure = "fewer token events than tokens";
      if (failure.empty()) failure = nestedFailure;
    }
    // A clean pretty-printed output formats to itself, where the input was
    // taken as it came (no quote trimmed, no line break removed, no values
    // substituted by a handler).
    if (failure.empty() && (request & 15) == 4 && (input & 56) == 0 && WillPrepare(d, missingFile) &&
        d.ErrorCount() == 0)
      failure = CheckFormatsTheSameAgain(d.GetVendor(), d.FormattedSqlText().GetText(), d.IsProcessSqlplusCmd,
                                         d.IsProcessSubstitutionVar);
    if (failure.empty() && (request & 32) != 0 && d.SqlText.Count() > 0) {
      const WideString scanned = d.GetSqlText();
      TSourceTokenList separate(true);
      d.ParseStrToTokenList(nullptr, scanned, 0, &separate);
      failure = CheckTokensGiveBackText(separate, scanned + u"\r\n", d.GetVendor() == DbVDB2, false);
      if (!failure.empty()) failure = "separate scan: " + failure;
    }
    if (!file.empty()) std::filesystem::remove(file, removeError);
    return failure;
  } catch (const std::exception& e) {
    if (!file.empty()) std::filesystem::remove(file, removeError);
    return "exception out of a request: " + Describe(e);
  }
}

std::string RunStatementInput(const uint8_t* Data, size_t Size) {
  const uint8_t vendor = InputVendor(Data, Size);
  const int form = Size > 1 ? Data[1] & 3 : 0;
  const WideString text = Size > 2 ? DecodeText(Data + 2, Size - 2, form) : WideString();
  try {
    TCustomSqlStatement s(vendor);
    s.SetRawSqlText(text);
    for (int run = 0; run < 2; ++run) {
      const int32_t result = s.CheckSyntax();
      if (s.ErrorCount < 0 || s.ErrorCount > MaxSyntaxErrors)
        return "error count " + std::to_string(s.ErrorCount);
      if (result > 0 && result != s.ErrorCount)
        return "result " + std::to_string(result) + " is not the error count";
      for (int32_t i = 1; i <= s.ErrorCount; ++i) {
        std::string failure = CheckErrorRecord(s.SyntaxErrors[static_cast<size_t>(i)], i);
        if (!failure.empty()) return failure;
      }
      if (s.TokenizedTokensIfMade() != nullptr && s.TokenizedTokensIfMade()->GetCount() > 0) {
        std::string failure = CheckTokensGiveBackText(*s.TokenizedTokensIfMade(), s.RawSqlText().Get() + u"\r\n",
                                                      vendor == DbVDB2, true);
        if (!failure.empty()) return failure;
      }
    }
    return {};
  } catch (const std::exception& e) {
    return "exception out of a statement check: " + Describe(e);
  }
}

}  // namespace tessaro_fuzz
