// Free functions over UTF-16 text used by formatters, printers and scanners:
// case options, line-break and blank handling, padding, re-indenting of
// multi-line tokens, RTF escaping and a few platform queries. Helpers that
// depend on options read the global options object when called.
#pragma once

#include <cstdint>

#include "platform/textcompare.h"
#include "platform/wstr.h"

class TSourceToken;

// The line break of all produced text.
inline constexpr WideStringView CRLF = u"\r\n";
inline constexpr WideChar SpaceChar = u' ';
inline constexpr WideChar TabChar = u'\t';

// Maps the first Count characters of Buffer to upper case in place.
void UpperCaseFirstChars(WideString& Buffer, int Count);

enum TWideReplaceFlag : uint8_t { rfReplaceAll = 1, rfIgnoreCase = 2 };
// A set of TWideReplaceFlag values or-ed together.
using TWideReplaceFlags = uint8_t;

// Replaces Old by New, scanning left to right without overlap: every
// occurrence with rfReplaceAll, else the first; rfIgnoreCase matches Old
// without regard to case. An empty Old replaces nothing.
WideString WideReplace(WideStringView Text, WideStringView Old, WideStringView New,
                       TWideReplaceFlags Flags);

// Ch is one of the characters of Chars.
bool CharInArray(WideChar Ch, WideStringView Chars);
// A character the scanners read into a run of operator characters (or a
// comment opener or closer): two such characters written together may scan
// as one token.
inline bool IsOperatorRunChar(WideChar Ch) {
  return WideStringView(u"!#$%&*+-./:<=>?@\\^`|~").find(Ch) != WideStringView::npos;
}

// Text in the case of CaseOption (0 upper, 1 lower, 2 initial capital,
// 3 unchanged, 4 capital at each dictionary word; above 4 unchanged). For a
// quoted name (TokenType 8 and 9, quoted and bracketed, and an identifier
// written in backquotes) the quotes or brackets stay as they are. With option
// 4 a fault reading the dictionary propagates.
WideString ApplyCaseOption(WideStringView Text, int CaseOption, int TokenType);
// Rewrites the token's text by the case options of its kind.
void ApplyCaseToToken(TSourceToken* Token);
// The case option a token's text takes (coNoChange for none): a quoted name
// takes the quoted-name option whatever it names.
int CaseOptionOf(const TSourceToken* Token);
// The token's text after the case options, the token left as it is.
WideString CasedTokenText(const TSourceToken* Token);
// The same appended to Out, without a copy of a text the options keep.
void AppendCasedTokenText(const TSourceToken* Token, WideString& Out);

// Trimmed of blanks, then stripped of enclosing double quotes or square
// brackets (pair by pair, trimming again after each pair).
WideString UnquoteName(WideStringView Text);
// The same, as a view into Text.
WideStringView UnquotedName(WideStringView Text);
// Removes from both ends every blank and every Ch.
WideString TrimCharAndBlanks(WideStringView Text, WideChar Ch);
// Removes trailing spaces and characters below U+000A; CR and LF stay.
WideString TrimTrailingBlanks(WideStringView Text);
// Removes trailing spaces, CR and characters below U+000B (tabs and LF included).
WideString TrimTrailingWhitespace(WideStringView Text);

// Characters after the last CR or LF; the whole length when there is none.
int LastLineLength(WideStringView Text);
// Whether the last character is a CR or an LF.
inline bool EndsInLineBreak(WideStringView Text) { return !Text.empty() && (Text.back() == u'\n' || Text.back() == u'\r'); }
// LF characters in the trailing run of LF, CR and space characters.
int CountTrailingLineBreaks(WideStringView Text);
// Trailing U+0020 characters.
int CountSpacesAtEnd(WideStringView Text);
// Trailing tab and space characters.
int CountTrailingBlanks(WideStringView Text);
// LF characters anywhere in Text.
int CountLineFeeds(WideStringView Text);
// Text ending in exactly one line break (or empty text).
WideString EnsureTrailingLineBreak(WideStringView Text);
// A line-break token's text with every CR LF, lone CR and lone LF as one CRLF;
// other characters are dropped (a single such character is kept as it is).
WideString NormalizeLineBreaks(WideStringView Text);
// B when A is empty, else A + " " + B.
WideString JoinWithSpace(WideStringView A, WideStringView B);
// Text padded with spaces to Width characters, after it when AlignLeft.
WideString PadToWidth(int Width, WideStringView Text, bool AlignLeft);
// Every CRLF of Text followed by N spaces (N below 0 counts as 0) but where
// an empty line follows it, trailing blanks trimmed, and leading spaces made
// tabs when the option UseTab is set.
WideString IndentSubsequentLines(WideStringView Text, int N);
// Each line's leading spaces become tabs of TabSize spaces (tabs stay); with
// TabSize 0 nothing is converted. Lines are joined with CRLF.
WideString IndentBlanksToTabs(WideStringView Text);
// The token's text with its continuation lines shifted left by the indent of
// the token's own first line.
WideString ReindentTokenText(TSourceToken* Token);
// The token's text as scanned with its continuation lines shifted left by the
// column its first line starts at in its line. A formatted layout indents them
// again by the column it gives the token, so that formatting the formatted
// text once more gives the same text.
WideString ReindentTokenTextByColumn(TSourceToken* Token);
// The column the token's first line starts at in its line of the source: the
// length of the texts of the tokens before it back to the last line break, a
// tab counting TabColumns().
int SourceColumnOf(const TSourceToken* Token);
// The columns a tab of a text read stands for where a column is measured:
// TabSize where the option UseTab makes the output's indents tabs of TabSize
// columns (the text read may be such an output), else 1.
int TabColumns();
// The first line unchanged, every further line without up to N leading blanks.
// With TabWidth above 1 a tab counts as TabWidth columns and N is a number of
// columns: a tab that reaches beyond N leaves the columns beyond it as spaces.
WideString OutdentContinuationLines(WideStringView Text, int N, int TabWidth = 1);
// A and B compare equal once tabs, spaces, CR and LF are removed from both;
// with CompareTextInvariant when Invariant, else with CompareWideText.
bool SameTextIgnoringWhitespace(WideStringView A, WideStringView B, bool Invariant);

// Count blanks for output format Format: "&nbsp;" in the HTML formats 12..17,
// spaces otherwise, preceded by the comment font prefix in RTF format 21.
WideString SpacesForFormat(int Count, int Format);

// Text escaped for RTF: backslash before \ { } (unless NoBraceEscape); CR, LF
// and U+0020..U+007F as they are; characters of the ANSI code page as \'hh per
// byte (with UseRtfWords the bullet 0x95 as \bullet and 0xA0 as \~);
// characters outside the code page (or held only in several bytes) as \uN?
// (N signed 16-bit decimal).
WideString RtfEscapeText(WideStringView Text, bool NoBraceEscape, bool UseRtfWords);
// XML text. Both forms replace the characters XML 1.0 cannot hold at all
// (controls other than tab, CR and LF, U+FFFE, U+FFFF and unpaired
// surrogates) by U+FFFD, so that the output is well-formed whatever the input.
// Appends text with '&', '<' and '>' written as entities, double quotes and
// apostrophes too when asked for.
void AppendXmlEscaped(WideString& Out, WideStringView Text, bool Quot, bool Apos);
WideString XmlEscaped(WideStringView Text, bool Quot, bool Apos);
// One CDATA section holding Text; a "]]>" inside the text closes the section
// after "]]" and opens a new one before ">", so the text comes back unchanged.
WideString XmlCData(WideStringView Text);

// A system colour (negative value) as its current RGB; other values unchanged.
int32_t ColorToRgbValue(int32_t Color);
// The code page the library uses for ANSI text: the thread's ANSI code page.
unsigned DefaultCodePage();
