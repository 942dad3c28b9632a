#include "core/texthelpers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/highlighter.h"
#include "core/layoutengine.h"
#include "core/lzdialect.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/wordbuilder.h"
#include "platform/codepage.h"
#include "platform/graphics.h"

namespace texthelpers_cpp {

constexpr WideChar kLineSeparator = u'\u2028';

bool IsBlank(WideChar c) { return c <= u' '; }

// The upper- or lower-case option leaves Text as it is: ASCII with no letter
// of the other case. Asked for every token rendered, before any copy is made.
bool CaseKeeps(WideStringView Text, int CaseOption) {
  if (CaseOption != coUppercase && CaseOption != coLowercase) return false;
  const WideChar other = CaseOption == coUppercase ? u'a' : u'A';
  for (const WideChar c : Text)
    if (c >= 0x80 || (c >= other && c <= other + 25)) return false;
  return true;
}

WideStringView TrimBlanks(WideStringView text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Cuts text into lines: a line ends at CR, LF, U+2028 (with Separators) or the
// end; the break after it is one CR, then one LF, then one U+2028, each when
// present. A final break yields no further line. Without Separators a U+2028
// is text: a token's lines are those the scanner counts.
std::vector<WideStringView> SplitLines(WideStringView text, bool Separators = true) {
  const auto separator = [Separators](WideChar c) { return Separators && c == kLineSeparator; };
  std::vector<WideStringView> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n' && !separator(text[end])) {
      ++end;
    }
    lines.push_back(text.substr(pos, end - pos));
    if (end < text.size() && text[end] == u'\r') ++end;
    if (end < text.size() && text[end] == u'\n') ++end;
    if (end < text.size() && separator(text[end])) ++end;
    pos = end;
  }
  return lines;
}

WideString LinesBlanksToTabs(const std::vector<WideStringView>& Lines);

// A blank of a line's indent: a space or a tab (a control character is text).
bool IsIndentBlank(WideChar c) { return c == u' ' || c == u'\t'; }

WideString JoinLines(const std::vector<WideString>& lines) {
  WideString result;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) result += CRLF;
    result += lines[i];
  }
  return result;
}

void AppendAscii(WideString& out, const char* text) {
  while (*text) out.push_back(static_cast<WideChar>(static_cast<unsigned char>(*text++)));
}

void AppendHexByte(WideString& out, unsigned char byte) {
  static const char kDigits[] = "0123456789abcdef";
  out += u"\\'";
  out.push_back(static_cast<WideChar>(kDigits[byte >> 4]));
  out.push_back(static_cast<WideChar>(kDigits[byte & 0x0F]));
}

// A quoted name: double-quoted, bracketed, or backquoted (scanned as an
// identifier: MySQL's quoted names).
bool IsQuotedName(int TokenType, WideStringView Text) {
  return TokenType == ttDoubleQuotedName || TokenType == ttBracketedName ||
         (TokenType == ttIdentifier && !Text.empty() && Text.front() == u'`');
}

// The name inside a quoted name's quotes or brackets; all of Text (trimmed)
// when it is left open at the end of the input.
WideStringView QuotedNameInner(WideStringView Text) {
  if (Text.front() != u'`') return UnquotedName(Text);
  if (Text.size() < 2 || Text.back() != u'`') return Text;
  return Text.substr(1, Text.size() - 2);
}

}  // namespace texthelpers_cpp

void UpperCaseFirstChars(WideString& Buffer, int Count) {
  const size_t n = Count <= 0 ? 0 : std::min(Buffer.size(), static_cast<size_t>(Count));
  for (size_t i = 0; i < n; ++i) Buffer[i] = WideUpperChar(Buffer[i]);
}

WideString WideReplace(WideStringView Text, WideStringView Old, WideStringView New,
                       TWideReplaceFlags Flags) {
  if (Old.empty()) return WideString(Text);
  // Case mapping is one to one per code unit, so positions in the folded
  // texts are positions in the originals.
  WideString foldedText;
  WideString foldedOld;
  WideStringView searchText = Text;
  WideStringView searchOld = Old;
  if (Flags & rfIgnoreCase) {
    foldedText = WideUpperCaseText(Text);
    foldedOld = WideUpperCaseText(Old);
    searchText = foldedText;
    searchOld = foldedOld;
  }
  WideString result;
  size_t pos = 0;
  while (pos <= Text.size()) {
    const size_t hit = searchText.find(searchOld, pos);
    if (hit == WideStringView::npos) break;
    result.append(Text.substr(pos, hit - pos));
    result.append(New);
    pos = hit + Old.size();
    if (!(Flags & rfReplaceAll)) break;
  }
  result.append(Text.substr(pos));
  return result;
}

bool CharInArray(WideChar Ch, WideStringView Chars) {
  return Chars.find(Ch) != WideStringView::npos;
}

WideString ApplyCaseOption(WideStringView Text, int CaseOption, int TokenType) {
  if (Text.empty()) return WideString();
  const bool quoted = texthelpers_cpp::IsQuotedName(TokenType, Text);
  WideString word(Text);
  WideStringView prefix;
  WideStringView suffix;
  if (quoted) {
    // The quotes, brackets and blanks around the name stay exactly as written:
    // the name is the part of the text the unquoting leaves.
    const WideStringView inner = texthelpers_cpp::QuotedNameInner(Text);
    const auto start = static_cast<size_t>(inner.data() - Text.data());
    // A quoted name without its closing quote or bracket (left open at the
    // end of the input, holding the rest of it) is kept as written.
    if (inner.size() == texthelpers_cpp::TrimBlanks(Text).size()) return WideString(Text);
    word = WideString(inner);
    prefix = Text.substr(0, start);
    suffix = Text.substr(start + inner.size());
  }
  WideString result;
  switch (CaseOption) {
    case coUppercase:
      result = WideUpperCaseText(word);
      break;
    case coLowercase:
      result = WideLowerCaseText(word);
      break;
    case coInitCap:
      result = WideLowerCaseText(word);
      UpperCaseFirstChars(result, 1);
      break;
    case coInitCapEachWord: {
      TLzWordBuilder* builder = GlobalFmtOpt->WordBuilder.get();
      word = WideLowerCaseText(word);
      if (builder != nullptr) builder->ResultList.clear();
      if (builder == nullptr || builder->SplitWords(word) <= 0) {
        result = word;
      } else {
        // Each piece of two or more characters in initial capital.
        for (const WideString& piece : builder->ResultList) {
          if (piece.size() < 2) {
            result += piece;
            continue;
          }
          WideString cased = WideLowerCaseText(piece);
          UpperCaseFirstChars(cased, 1);
          result += cased;
        }
      }
      break;
    }
    default:  // coNoChange and unknown options
      return WideString(Text);
  }
  if (quoted) return WideString(prefix) + result + WideString(suffix);
  return result;
}

int CaseOptionOf(const TSourceToken* Token) {
  const TLzFmtOpt& opt = *GlobalFmtOpt;
  if (Token->GetFlags() & TSourceToken::tfKeepCase) return coNoChange;
  if (Token->TokenType == ttKeyword || (Token->GetFlags() & TSourceToken::tfKeywordCase)) return opt.case_keywords;
  // A quoted name keeps the case its quotes give it, whatever it names (a
  // function or a data type as well): only the quoted-name option re-cases it.
  // A double-quoted string (MySQL) is a string: never re-cased.
  if (texthelpers_cpp::IsQuotedName(Token->TokenType, Token->SourceCode.View())) {
    if (Token->TokenType == ttDoubleQuotedName && TLzDialect::AnswersOf(Token->Vendor).ReadsDoubleQuotesAsString())
      return coNoChange;
    return opt.case_quoted_Identifier;
  }
  if (Token->DBObjType == 11) {  // function
    if (Token->GetFlags() & TSourceToken::tfKeepFunctionCase) return coNoChange;
    if ((Token->GetFlags() & TSourceToken::tfLowerCaseFunction) && opt.case_funcname != coNoChange) return coLowercase;
    return opt.case_funcname;
  }
  if (Token->DBObjType == 10) return opt.case_datatype;  // data type
  if (Token->TokenType == ttIdentifier) return opt.case_identifier;
  return coNoChange;
}

WideString CasedTokenText(const TSourceToken* Token) {
  WideString text;
  AppendCasedTokenText(Token, text);
  return text;
}

void AppendCasedTokenText(const TSourceToken* Token, WideString& Out) {
  const int option = CaseOptionOf(Token);
  const WideStringView text = Token->SourceCode.View();
  const bool quoted = Token->TokenType == ttDoubleQuotedName || Token->TokenType == ttBracketedName;
  if (option == coNoChange || (!quoted && texthelpers_cpp::CaseKeeps(text, option)))
    Out += text;
  else
    Out += ApplyCaseOption(text, option, Token->TokenType);
}

void ApplyCaseToToken(TSourceToken* Token) {
  if (Token == nullptr) return;
  const int option = CaseOptionOf(Token);
  if (option == coNoChange) return;
  const bool quoted = Token->TokenType == ttDoubleQuotedName || Token->TokenType == ttBracketedName;
  if (!quoted && texthelpers_cpp::CaseKeeps(Token->SourceCode.View(), option)) return;
  WideString cased = ApplyCaseOption(Token->SourceCode, option, Token->TokenType);
  // A text the option leaves as it is stays a span of the scanned input.
  if (WideStringView(cased) != Token->SourceCode.View()) Token->SourceCode = std::move(cased);
}

WideStringView UnquotedName(WideStringView Text) {
  WideStringView text = texthelpers_cpp::TrimBlanks(Text);
  while (text.size() > 1 && ((text.front() == u'"' && text.back() == u'"') ||
                             (text.front() == u'[' && text.back() == u']'))) {
    text = texthelpers_cpp::TrimBlanks(text.substr(1, text.size() - 2));
  }
  return text;
}

WideString UnquoteName(WideStringView Text) { return WideString(UnquotedName(Text)); }

WideString TrimCharAndBlanks(WideStringView Text, WideChar Ch) {
  size_t first = 0;
  size_t last = Text.size();
  auto strip = [Ch](WideChar c) { return texthelpers_cpp::IsBlank(c) || c == Ch; };
  while (first < last && strip(Text[first])) ++first;
  while (last > first && strip(Text[last - 1])) --last;
  return WideString(Text.substr(first, last - first));
}

WideString TrimTrailingBlanks(WideStringView Text) {
  size_t last = Text.size();
  while (last > 0 && (Text[last - 1] == u' ' || Text[last - 1] < u'\n')) --last;
  return WideString(Text.substr(0, last));
}

WideString TrimTrailingWhitespace(WideStringView Text) {
  size_t last = Text.size();
  while (last > 0 && (Text[last - 1] == u' ' || Text[last - 1] == u'\r' || Text[last - 1] < 0x0B)) {
    --last;
  }
  return WideString(Text.substr(0, last));
}

int LastLineLength(WideStringView Text) {
  // Asked for every token of every node the layout wraps: a plain loop from
  // the end, not a search for a set of characters.
  for (size_t i = Text.size(); i > 0; --i)
    if (Text[i - 1] == u'\r' || Text[i - 1] == u'\n') return static_cast<int>(Text.size() - i);
  return static_cast<int>(Text.size());
}

int CountTrailingLineBreaks(WideStringView Text) {
  int count = 0;
  for (size_t i = Text.size(); i > 0; --i) {
    const WideChar c = Text[i - 1];
    if (c == u'\n') {
      ++count;
    } else if (c != u'\r' && c != u' ') {
      break;
    }
  }
  return count;
}

int CountSpacesAtEnd(WideStringView Text) {
  int count = 0;
  for (size_t i = Text.size(); i > 0 && Text[i - 1] == u' '; --i) ++count;
  return count;
}

int CountTrailingBlanks(WideStringView Text) {
  int count = 0;
  for (size_t i = Text.size(); i > 0 && (Text[i - 1] == u' ' || Text[i - 1] == u'\t'); --i) ++count;
  return count;
}

int CountLineFeeds(WideStringView Text) {
  int count = 0;
  for (WideChar c : Text) count += c == u'\n';
  return count;
}

WideString EnsureTrailingLineBreak(WideStringView Text) {
  if (Text.empty() || CountTrailingLineBreaks(Text) > 0) return TrimTrailingBlanks(Text);
  return WideString(Text) + WideString(CRLF);
}

WideString NormalizeLineBreaks(WideStringView Text) {
  if (Text.size() == 1 && Text[0] != u'\r' && Text[0] != u'\n') return WideString(Text);
  WideString result;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == u'\r') {
      result += CRLF;
      if (i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    } else if (Text[i] == u'\n') {
      result += CRLF;
    }
  }
  return result;
}

WideString JoinWithSpace(WideStringView A, WideStringView B) {
  if (A.empty()) return WideString(B);
  WideString result(A);
  result += u' ';
  result += B;
  return result;
}

WideString PadToWidth(int Width, WideStringView Text, bool AlignLeft) {
  if (Width <= 0 || Text.size() >= static_cast<size_t>(Width)) return WideString(Text);
  const WideString pad(static_cast<size_t>(Width) - Text.size(), u' ');
  return AlignLeft ? WideString(Text) + pad : pad + WideString(Text);
}

WideString IndentSubsequentLines(WideStringView Text, int N) {
  const WideString indent(N < 0 ? 0 : static_cast<size_t>(N), u' ');
  WideString result;
  size_t pos = 0;
  while (true) {
    const size_t hit = Text.find(CRLF, pos);
    if (hit == WideStringView::npos) break;
    result.append(Text.substr(pos, hit - pos));
    result += CRLF;
    pos = hit + CRLF.size();
    // An empty line stays empty.
    if (pos < Text.size() && Text[pos] != u'\r' && Text[pos] != u'\n') result += indent;
  }
  result.append(Text.substr(pos));
  result = TrimTrailingBlanks(result);
  // (A token's lines are those the scanner counts: a U+2028 in it stays.)
  if (GlobalFmtOpt->UseTab) result = texthelpers_cpp::LinesBlanksToTabs(texthelpers_cpp::SplitLines(result, false));
  return result;
}

namespace texthelpers_cpp {

// IndentBlanksToTabs over the given lines of a text.
WideString LinesBlanksToTabs(const std::vector<WideStringView>& Lines) {
  // A tab size of 0 (or less) converts nothing: the spaces stay spaces.
  const int tabSize = GlobalFmtOpt->GetTabSize() > 0 ? GlobalFmtOpt->GetTabSize() : 0;
  std::vector<WideString> lines;
  for (WideStringView line : Lines) {
    size_t spaces = 0;
    size_t tabs = 0;
    size_t i = 0;
    for (; i < line.size(); ++i) {
      if (line[i] == u' ') {
        ++spaces;
      } else if (line[i] == u'\t') {
        ++tabs;
      } else {
        break;
      }
    }
    if (tabSize > 0) {
      tabs += spaces / tabSize;
      spaces %= tabSize;
    }
    WideString out(tabs, u'\t');
    out.append(spaces, u' ');
    out.append(line.substr(i));
    lines.push_back(std::move(out));
  }
  return JoinLines(lines);
}

}  // namespace texthelpers_cpp

WideString IndentBlanksToTabs(WideStringView Text) {
  return texthelpers_cpp::LinesBlanksToTabs(texthelpers_cpp::SplitLines(Text));
}

WideString ReindentTokenText(TSourceToken* Token) {
  if (Token == nullptr) return WideString();
  int n = 0;
  const TSourceTokenList* container = Token->Container();
  if (container != nullptr && Token->ListIndex > 0 &&
      static_cast<size_t>(Token->ListIndex) <= container->Items.size()) {
    const TSourceToken* previous = container->Items[static_cast<size_t>(Token->ListIndex) - 1];
    if (previous != nullptr) {
      if (previous->TokenType == ttWhiteSpace) {
        n = static_cast<int>(previous->SourceCode.size());
      } else if (previous->TokenType == ttReturn) {
        n = CountTrailingBlanks(previous->SourceCode);
      }
    }
  }
  return OutdentContinuationLines(Token->SourceCode, n);
}

WideString ReindentTokenTextByColumn(TSourceToken* Token) {
  if (Token == nullptr) return WideString();
  const WideStringView scanned =
      Token->RareLayout().RawText.empty() ? Token->SourceCode.View() : Token->RareLayout().RawText.View();
  return OutdentContinuationLines(scanned, SourceColumnOf(Token), TabColumns());
}

int TabColumns() {
  const int size = GlobalFmtOpt->GetTabSize();
  return GlobalFmtOpt->UseTab && size > 1 ? size : 1;
}

int SourceColumnOf(const TSourceToken* Token) {
  // At the start of a line the column is the blank run before the token.
  const size_t tab = static_cast<size_t>(TabColumns());
  auto columns = [tab](WideStringView Text) {
    if (tab == 1) return Text.size();
    return Text.size() + static_cast<size_t>(std::count(Text.begin(), Text.end(), u'\t')) * (tab - 1);
  };
  size_t n = 0;
  const TSourceTokenList* container = Token->Container();
  if (container != nullptr && Token->ListIndex > 0 &&
      static_cast<size_t>(Token->ListIndex) <= container->Items.size()) {
    for (size_t i = static_cast<size_t>(Token->ListIndex); i-- > 0;) {
      const TSourceToken* previous = container->Items[i];
      if (previous == nullptr) break;
      const WideStringView text = previous->SourceCode.View();
      const size_t lineEnd = text.find_last_of(u"\r\n");
      if (lineEnd != WideStringView::npos) {
        n += columns(text.substr(lineEnd + 1));
        break;
      }
      n += columns(text);
    }
  }
  return static_cast<int>(std::min<size_t>(n, INT32_MAX));
}

WideString OutdentContinuationLines(WideStringView Text, int N, int TabWidth) {
  const std::vector<WideStringView> parts = texthelpers_cpp::SplitLines(Text, false);
  if (parts.size() <= 1) return WideString(Text);
  std::vector<WideString> lines;
  lines.reserve(parts.size());
  lines.emplace_back(parts[0]);
  for (size_t k = 1; k < parts.size(); ++k) {
    const WideStringView line = parts[k];
    const int64_t limit = std::max(N, 0);
    size_t cut = 0;
    int64_t columns = 0;  // the columns cut
    while (cut < line.size() && columns < limit && texthelpers_cpp::IsIndentBlank(line[cut])) {
      columns += line[cut] == u'\t' && TabWidth > 1 ? TabWidth : 1;
      ++cut;
    }
    WideString rest;
    if (columns > limit) rest.assign(static_cast<size_t>(columns - limit), u' ');
    rest.append(line.substr(cut));
    lines.push_back(std::move(rest));
  }
  return texthelpers_cpp::JoinLines(lines);
}

bool SameTextIgnoringWhitespace(WideStringView A, WideStringView B, bool /*Invariant*/) {
  // Both comparisons answer equal exactly when the units agree after upper-casing;
  // the texts are walked in step, blanks skipped, with no copy made.
  if (A == B) return true;
  auto blank = [](WideChar c) { return c == u'\t' || c == u' ' || c == u'\r' || c == u'\n'; };
  size_t i = 0, j = 0;
  for (;;) {
    while (i < A.size() && blank(A[i])) ++i;
    while (j < B.size() && blank(B[j])) ++j;
    if (i == A.size() || j == B.size()) return i == A.size() && j == B.size();
    if (A[i] != B[j] && WideUpperChar(A[i]) != WideUpperChar(B[j])) return false;
    ++i;
    ++j;
  }
}

WideString SpacesForFormat(int Count, int Format) {
  if (Count <= 0) return WideString();
  // A count from an option (a line number margin) may be any integer: no more
  // spaces than a layout puts before a token.
  Count = LayoutSpaces(Count);
  WideString result;
  if (Format == ofmtRtf)
    result = u"\\plain\\f0" + RtfFontSizeCommand(GlobalFmtOpt->HighlightingElements[sfkComment_dh].Size) + u" ";
  const bool html = Format >= ofmtHtml && Format <= ofmtHtmlKeepLayout2ModifyCase;
  for (int i = 0; i < Count; ++i) result += html ? u"&nbsp;" : u" ";
  return result;
}

namespace texthelpers_xml {

bool IsHighSurrogate(WideChar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(WideChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Characters written as they are without a look: from the space up to the
// surrogates, other than the five XML may write as entities.
inline bool IsPlainXmlChar(WideChar c) {
  return c >= 0x20 && c < 0xD800 && c != u'&' && c != u'<' && c != u'>' && c != u'"' && c != u'\'';
}

// Appends Text with the characters XML cannot hold replaced; Escape decides
// for each other character whether it was written by the caller (it is asked
// only for characters that are not plain: an entity is one of the five).
// Runs of plain characters are appended whole.
template <typename Escape>
void AppendXmlChars(WideString& out, WideStringView text, Escape escape) {
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const WideChar c = text[i];
    if (IsPlainXmlChar(c)) continue;
    out.append(text.data() + run, i - run);
    if ((c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0xFFFE || c == 0xFFFF) {
      out += WideChar(0xFFFD);
    } else if (IsHighSurrogate(c)) {
      if (i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        out += c;
        out += text[++i];
      } else {
        out += WideChar(0xFFFD);
      }
    } else if (IsLowSurrogate(c)) {
      out += WideChar(0xFFFD);
    } else if (!escape(c)) {
      out += c;
    }
    run = i + 1;
  }
  out.append(text.data() + run, text.size() - run);
}

}  // namespace texthelpers_xml

void AppendXmlEscaped(WideString& Out, WideStringView Text, bool Quot, bool Apos) {
  texthelpers_xml::AppendXmlChars(Out, Text, [&](WideChar c) {
    switch (c) {
      case u'&': Out += u"&amp;"; return true;
      case u'<': Out += u"&lt;"; return true;
      case u'>': Out += u"&gt;"; return true;
      case u'"':
        if (!Quot) return false;
        Out += u"&quot;";
        return true;
      case u'\'':
        if (!Apos) return false;
        Out += u"&apos;";
        return true;
      default: return false;
    }
  });
}

WideString XmlEscaped(WideStringView Text, bool Quot, bool Apos) {
  WideString out;
  out.reserve(Text.size());
  AppendXmlEscaped(out, Text, Quot, Apos);
  return out;
}

WideString XmlCData(WideStringView Text) {
  WideString out = u"<![CDATA[";
  out.reserve(Text.size() + 12);
  size_t from = 0;
  for (size_t at = Text.find(u"]]>"); at != WideStringView::npos; at = Text.find(u"]]>", from)) {
    texthelpers_xml::AppendXmlChars(out, Text.substr(from, at + 2 - from), [](WideChar) { return false; });
    out += u"]]><![CDATA[";
    from = at + 2;
  }
  texthelpers_xml::AppendXmlChars(out, Text.substr(from), [](WideChar) { return false; });
  out += u"]]>";
  return out;
}

WideString RtfEscapeText(WideStringView Text, bool NoBraceEscape, bool UseRtfWords) {
  using texthelpers_cpp::AppendAscii;
  using texthelpers_cpp::AppendHexByte;
  WideString out;
  out.reserve(Text.size() + Text.size() / 4);
  for (WideChar c : Text) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      if (!NoBraceEscape) out += u'\\';
      out += c;
    } else if (c == u'\r' || c == u'\n' || (c >= 0x20 && c <= 0x7F)) {
      out += c;
    } else if (c < 0x20) {
      AppendHexByte(out, static_cast<unsigned char>(c));
    } else {
      // A character the ANSI code page holds in one byte is written as that
      // byte; one it cannot hold (no round trip), or holds only as several
      // bytes (a UTF-8 page), as an RTF Unicode escape.
      const WideChar one[1] = {c};
      const std::string bytes = WideToAnsi(WideStringView(one, 1));
      const bool held = bytes.size() == 1 && AnsiToWide(bytes) == WideStringView(one, 1);
      if (!held) {
        AppendAscii(out, ("\\u" + std::to_string(static_cast<int16_t>(c)) + "?").c_str());
      } else if (UseRtfWords && static_cast<unsigned char>(bytes[0]) == 0x95) {
        out += u"\\bullet ";
      } else if (UseRtfWords && static_cast<unsigned char>(bytes[0]) == 0xA0) {
        out += u"\\~";
      } else {
        AppendHexByte(out, static_cast<unsigned char>(bytes[0]));
      }
    }
  }
  return out;
}

int32_t ColorToRgbValue(int32_t Color) { return Color < 0 ? ColorToRGB(Color) : Color; }

unsigned DefaultCodePage() { return CP_THREAD_ACP; }
