/*
 * Tests how the MySQL scanner cuts text into tokens. Each case pairs an input with the tokens
 * expected from it, each token given as its text, the scanner's code and its token type. The
 * shared scannertest helpers scan the input and compare the result, and Check and Scan bind those
 * helpers to TLzLexerMySQL so that each test lists only its cases. Other tests pin down the line,
 * column and offset of tokens across multi-line literals, the size of the keyword table, the
 * operator and punctuation character sets, and whether the parser factory builds this scanner. The
 * corpus tests run over shared sample scripts and are skipped when no MySQL corpus is present.
 */
#include "dialects/mysql/lzlexmysql.h"

#include <gtest/gtest.h>

#include "core/parserfactory.h"
#include "scannertestutil.h"
#include "sharedtestutil.h"

namespace {

using scannertest::Case;
using scannertest::Scanned;
using scannertest::Show;

// Every case table in this file goes through this helper, so switching the scanner class here
// retargets all of them at once.
void Check(const std::vector<Case>& cases) { scannertest::CheckCases<TLzLexerMySQL>(cases); }

// Returns every token of the text with its position, for the tests that check line, column and
// offset rather than codes alone.
std::vector<Scanned> Scan(WideStringView text) { return scannertest::ScanAll<TLzLexerMySQL>(text); }

// Case alone does not decide a keyword: "select" and "Select" get the same code, while "FOO" gets
// the same code as the plain name "a". A "$" or "@" inside a word stays part of it, whereas "#"
// before a blank starts a comment that runs to the end of the line ("#y z").
TEST(MysqlScanner, WordsAndKeywords) {
  Check({
      {u"select", {{u"select", 301, 12}}},
      {u"Select", {{u"Select", 301, 12}}},
      {u"SELECT a", {{u"SELECT", 301, 12}, {u" ", 259, 3}, {u"a", 264, 11}}},
      {u"analyze", {{u"analyze", 264, 12}}},
      {u"sql_tsi_day", {{u"sql_tsi_day", 977, 11}}},
      {u"sqlstate", {{u"sqlstate", 999, 12}}},
      {u"FOO", {{u"FOO", 264, 11}}},
      {u"action", {{u"action", 871, 11}}},
      {u"$x $#1a #y z", {{u"$x", 264, 11}, {u" ", 259, 3}, {u"$#1a", 264, 11}, {u" ", 259, 3},
                         {u"#y z", 258, 5}}},
      {u"a$b@c", {{u"a$b@c", 264, 11}}},
      {u"@v @@global ?p", {{u"@v", 275, 17}, {u" ", 259, 3}, {u"@@global", 275, 17},
                           {u" ", 259, 3}, {u"?p", 275, 17}}},
      {u"lbl: x", {{u"lbl:", 282, 11}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u":name", {{u":name", 267, 16}}},
      {u"na\u00efve", {{u"na\u00efve", 264, 11}}},
      {u"t.*", {{u"t", 264, 11}, {u".", 46, 24}, {u"*", 42, 32}}},
  });
}

// A dot does not start a fraction when a second dot follows it, so "1..5" splits into three
// tokens. Only a lowercase "x" after "0" followed by at least one hex digit makes one hexadecimal
// token; "0X1" and a bare "0x" split after the "0".
TEST(MysqlScanner, Numbers) {
  Check({
      {u"1..5", {{u"1", 263, 6}, {u"..", 269, 43}, {u"5", 263, 6}}},
      {u"1.5e-3", {{u"1.5e-3", 261, 6}}},
      {u"1.5", {{u"1.5", 261, 6}}},
      {u".5", {{u".5", 261, 6}}},
      {u"7", {{u"7", 263, 6}}},
      // A hexadecimal literal is one number token.
      {u"0x1F", {{u"0x1F", 263, 6}}},
      {u"0xabc12", {{u"0xabc12", 263, 6}}},
      {u"0X1", {{u"0", 263, 6}, {u"X1", 264, 11}}},
      {u"0x", {{u"0", 263, 6}, {u"x", 264, 11}}},
  });
}

// Some operator pairs stay apart and others join: "=-" is two tokens, but "|-" is one. In "x:=1"
// the ":" binds to the name as a label, so ":=" only forms after a variable such as "@v". Blanks
// inside a comparison stay in it ("<  >"), and "|||" is cut into "||" and "|".
TEST(MysqlScanner, Operators) {
  Check({
      {u"a=/*c*/1", {{u"a", 264, 11}, {u"=", 61, 35}, {u"/*c*/", 257, 4}, {u"1", 263, 6}}},
      {u"a=-1", {{u"a", 264, 11}, {u"=", 61, 35}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a|-1", {{u"a", 264, 11}, {u"|-", 265, 43}, {u"1", 263, 6}}},
      {u"x:=1", {{u"x:", 282, 11}, {u"=", 61, 35}, {u"1", 263, 6}}},
      {u"@v:=1", {{u"@v", 275, 17}, {u":=", 268, 43}, {u"1", 263, 6}}},
      {u"<  >", {{u"<  >", 266, 43}}},
      {u"!=", {{u"!=", 266, 43}}},
      {u"?", {{u"?", 264, 43}}},
      {u"!", {{u"!", 265, 43}}},
      {u"#", {{u"#", 258, 5}}},
      {u"@", {{u"@", 64, 51}}},
      {u"@=", {{u"@", 64, 51}, {u"=", 61, 35}}},
      {u"=@", {{u"=", 61, 35}, {u"@", 64, 51}}},
      {u"|||x", {{u"||", 265, 43}, {u"|", 265, 43}, {u"x", 264, 11}}},
      {u"||", {{u"||", 265, 43}}},
      {u"$", {{u"$", 36, 54}}},
      {u"a=--x", {{u"a", 264, 11}, {u"=", 61, 35}, {u"--x", 258, 5}}},
      {u"\\{}", {{u"\\", 274, 42}, {u"{", 274, 42}, {u"}", 274, 42}}},
  });
}

// Comparisons with spaces, and how an operator run is cut and coded.
TEST(MysqlScanner, ComparisonsAndOperatorRuns) {
  // In "> =", as in "<  >", the blank between the two signs is kept inside one comparison token.
  Check({
      {u"a>=b> =c<=d<>e!<f!>g",
       {{u"a", 264, 11}, {u">=", 266, 43}, {u"b", 264, 11}, {u"> =", 266, 43}, {u"c", 264, 11},
        {u"<=", 266, 43}, {u"d", 264, 11}, {u"<>", 266, 43}, {u"e", 264, 11}, {u"!<", 266, 43},
        {u"f", 264, 11}, {u"!>", 266, 43}, {u"g", 264, 11}}},
      {u"! =", {{u"! =", 266, 43}}},
      {u"<=>", {{u"<=>", 265, 43}}},
      {u"!<>", {{u"!<>", 265, 43}}},
      {u"->>", {{u"->>", 265, 43}}},
      // Trailing signs go to the next token unless an operator character
      // such as "!" comes before them.
      {u"a=+1", {{u"a", 264, 11}, {u"=", 61, 35}, {u"+", 43, 30}, {u"1", 263, 6}}},
      {u"a+--1", {{u"a", 264, 11}, {u"+", 43, 30}, {u"--1", 258, 5}}},
      {u"!--1", {{u"!--", 265, 43}, {u"1", 263, 6}}},
      // A comment opener ends the run, and so does a "--" before it.
      {u"x+/*c*/", {{u"x", 264, 11}, {u"+", 43, 30}, {u"/*c*/", 257, 4}}},
      {u"a=--/*x", {{u"a", 264, 11}, {u"=", 61, 35}, {u"--/*x", 258, 5}}},
      {u"!--/*c*/", {{u"!", 265, 43}, {u"--/*c*/", 258, 5}}},
      // A ":" or "@" after one of * + - / < = > is left for the next token.
      {u"<>:", {{u"<>", 265, 43}, {u":", 58, 22}}},
      {u"+@", {{u"+", 43, 30}, {u"@", 64, 51}}},
      {u"-@x", {{u"-", 45, 31}, {u"@x", 275, 17}}},
      {u"=:a", {{u"=", 61, 35}, {u":a", 267, 16}}},
      {u"::", {{u"::", 265, 43}}},
      {u"x.:y", {{u"x", 264, 11}, {u".:", 265, 43}, {u"y", 264, 11}}},
      {u"..*", {{u"..*", 265, 43}}},
      {u"1...2", {{u"1", 263, 6}, {u"...", 265, 43}, {u"2", 263, 6}}},
      {u"@@", {{u"@", 64, 51}, {u"@", 64, 51}}},
      {u"@'x'", {{u"@", 64, 51}, {u"'x'", 262, 7}}},
      {u"##", {{u"##", 258, 5}}},
      {u"$$", {{u"$$", 265, 43}}},
      {u"&&", {{u"&&", 265, 43}}},
      {u"a::b", {{u"a:", 282, 11}, {u":b", 267, 16}}},
      {u"?x ?1 @1 @#x $@x",
       {{u"?x", 275, 17}, {u" ", 259, 3}, {u"?1", 275, 17}, {u" ", 259, 3}, {u"@1", 275, 17},
        {u" ", 259, 3}, {u"@#x", 275, 17}, {u" ", 259, 3}, {u"$@x", 264, 11}}},
  });
}

// A dot with nothing after it still ends a number ("1."), but "5e" without exponent digits splits
// into a number and a name, and "1.2.3" becomes "1.2" then ".3". A run of line breaks, even mixed
// "\r" and "\n", is one token. A character outside the 16-bit range, stored as a surrogate pair,
// joins the name that follows it.
TEST(MysqlScanner, NumbersBlanksAndStrayCharacters) {
  Check({
      {u"1.", {{u"1.", 261, 6}}},
      {u"1.e5", {{u"1.e5", 261, 6}}},
      {u".e5", {{u".", 46, 24}, {u"e5", 264, 11}}},
      {u"1.2.3", {{u"1.2", 261, 6}, {u".3", 261, 6}}},
      {u"5e", {{u"5", 263, 6}, {u"e", 264, 11}}},
      {u"0x1g", {{u"0x1", 263, 6}, {u"g", 264, 11}}},
      {u"a\fb\t", {{u"a", 264, 11}, {u"\f", 259, 3}, {u"b", 264, 11}, {u"\t", 259, 3}}},
      {u"\r", {{u"\r", 260, 2}}},
      {u"\r\r\n\n", {{u"\r\r\n\n", 260, 2}}},
      {u"#\tx", {{u"#\tx", 258, 5}}},
      {u"-- a\r\nb", {{u"-- a", 258, 5}, {u"\r\n", 260, 2}, {u"b", 264, 11}}},
      {u"a\x7f\x01", {{u"a", 264, 11}, {u"\x7f", 274, 42}, {u"\x01", 274, 42}}},
      {u"\U0001D11Ex", {{u"\U0001D11Ex", 264, 11}}},
  });
}

// Nested comments, and what ends a comment.
TEST(MysqlScanner, BlockComments) {
  Check({
      {u"/* a /*+ b */ c */", {{u"/* a /*+ b */ c */", 257, 4}}},
      {u"/**/x", {{u"/**/", 257, 4}, {u"x", 264, 11}}},
      {u"/***/x", {{u"/***/", 257, 4}, {u"x", 264, 11}}},
      {u"/*/ x */", {{u"/*/ x */", 257, 4}}},
      {u"/*\n*/", {{u"/*\n*/", 257, 4}}},
      {u"/* a */+/* b */", {{u"/* a */", 257, 4}, {u"+", 43, 30}, {u"/* b */", 257, 4}}},
      // A run of operator characters holding "*/" ends the comment whatever
      // its depth.
      {u"/* a /* b */*/ c",
       {{u"/* a /* b */", 257, 4}, {u"*/", 265, 43}, {u" ", 259, 3}, {u"c", 264, 11}}},
      // Line comments and quotes inside a comment are its text.
      {u"/* --x */ y", {{u"/* --x */", 257, 4}, {u" ", 259, 3}, {u"y", 264, 11}}},
      {u"/* # x */ y", {{u"/* # x */", 257, 4}, {u" ", 259, 3}, {u"y", 264, 11}}},
      {u"/* '*/' */", {{u"/* '*/", 257, 4}, {u"' */", 262, 7}}},
      // And a line comment opener inside a string or quoted name is text.
      {u"'-- x' y", {{u"'-- x'", 262, 7}, {u" ", 259, 3}, {u"y", 264, 11}}},
      {u"\"-- x\" y", {{u"\"-- x\"", 264, 8}, {u" ", 259, 3}, {u"y", 264, 11}}},
      {u"`# x` y", {{u"`# x`", 264, 11}, {u" ", 259, 3}, {u"y", 264, 11}}},
      {u"'a''N'", {{u"'a''N'", 262, 7}}},
      {u"'x'\nN'y'", {{u"'x'", 262, 7}, {u"\n", 260, 2}, {u"N'y'", 262, 7}}},
  });
}

TEST(MysqlScanner, PositionsOverLiterals) {
  scannertest::CheckPositionRows(Scan(u"/* a\n b */ `x`\r\n[y] \"z\"\n'p\\'q' 0x1F"),
                                 {{u"/* a\n b */", 1, 1, 0},
                                  {u" ", 2, 6, 10},
                                  {u"`x`", 2, 7, 11},
                                  {u"\r\n", 2, 10, 14},
                                  {u"[y]", 3, 1, 16},
                                  {u" ", 3, 4, 19},
                                  {u"\"z\"", 3, 5, 20},
                                  {u"\n", 3, 8, 23},
                                  {u"'p\\'q'", 4, 1, 24},
                                  {u" ", 4, 7, 30},
                                  {u"0x1F", 4, 8, 31}});
}

// Doubling is an escape in quotes, double quotes and backquotes, but not for "]": "[x]]" ends at
// the first "]" and leaves the second as a token of its own. "x'0A'" and "N'x'" are single string
// tokens, like a plain quoted string.
TEST(MysqlScanner, CommentsStringsAndNames) {
  const WideString longName = u"\"" + WideString(300, u'n') + u"\"";
  const WideString longBracket = u"[" + WideString(300, u'n') + u"]";
  Check({
      {u"select `a``b`", {{u"select", 301, 12}, {u" ", 259, 3}, {u"`a``b`", 264, 11}}},
      {u"[x]]", {{u"[x]", 264, 9}, {u"]", 93, 50}}},
      {u"'it''s'", {{u"'it''s'", 262, 7}}},
      {u"N'x' x'0A'", {{u"N'x'", 262, 7}, {u" ", 259, 3}, {u"x'0A'", 262, 7}}},
      {u"'a\r\n\r\nb'", {{u"'a\r\n\r\nb'", 262, 7}}},
      {u"# note\nx", {{u"# note", 258, 5}, {u"\n", 260, 2}, {u"x", 264, 11}}},
      // "#" starts a line comment wherever a token starts, whatever follows it.
      {u"#note", {{u"#note", 258, 5}}},
      {u"#NB: delete from t;\nx", {{u"#NB: delete from t;", 258, 5}, {u"\n", 260, 2}, {u"x", 264, 11}}},
      {u"a=#x\n1", {{u"a", 264, 11}, {u"=", 61, 35}, {u"#x", 258, 5}, {u"\n", 260, 2}, {u"1", 263, 6}}},
      {u"a<=>#x", {{u"a", 264, 11}, {u"<=>", 265, 43}, {u"#x", 258, 5}}},
      {u"#==", {{u"#==", 258, 5}}},
      // Inside a name or a variable it is a name character.
      {u"a#b @#x", {{u"a#b", 264, 11}, {u" ", 259, 3}, {u"@#x", 275, 17}}},
      {u"'#x' y", {{u"'#x'", 262, 7}, {u" ", 259, 3}, {u"y", 264, 11}}},
      {u"--x", {{u"--x", 258, 5}}},
      {u"/* a /* b */ c */", {{u"/* a /* b */ c */", 257, 4}}},
      {u"/* a */+1", {{u"/* a */", 257, 4}, {u"+", 43, 30}, {u"1", 263, 6}}},
      {u"\"a\"\"b\"", {{u"\"a\"\"b\"", 264, 8}}},
      // Quoted names are not cut at 255 characters.
      {longName, {{longName, 264, 8}}},
      {longBracket, {{longBracket, 264, 9}}},
      // Line breaks, blank lines included, stay inside every quoted form.
      {u"\"a\n\nb\"", {{u"\"a\n\nb\"", 264, 8}}},
      {u"[a\r\n\r\nb]", {{u"[a\r\n\r\nb]", 264, 9}}},
      {u"`a\n\nb`", {{u"`a\n\nb`", 264, 11}}},
      // Inside a string or quoted identifier the openers of other forms are text.
      {u"\"'\"", {{u"\"'\"", 264, 8}}},
      {u"'`'", {{u"'`'", 262, 7}}},
      {u"[\"]", {{u"[\"]", 264, 9}}},
      {u"[[]", {{u"[[]", 264, 9}}},
      {u"\"/*\"", {{u"\"/*\"", 264, 8}}},
      {u"`/*` x", {{u"`/*`", 264, 11}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"[--x] y", {{u"[--x]", 264, 9}, {u" ", 259, 3}, {u"y", 264, 11}}},
      {u"\"x'\"", {{u"\"x'\"", 264, 8}}},
  });
}

// A backquote inside a string is string text: it opens no quoted name, so the
// string still ends at its own quote and what follows is scanned as usual.
TEST(MysqlScanner, BackquoteInsideAStringIsText) {
  // These cases name the expected codes with the scanner's own constants rather than literal
  // numbers.
  constexpr int32_t kString = TLzLexerMySQL::cString;
  constexpr int32_t kName = TLzLexerMySQL::cIdentifier;
  constexpr int32_t kBlank = TLzLexerMySQL::cWhiteSpace;
  Check({
      {u"'a`b' c", {{u"'a`b'", kString, ttSingleQuoteString}, {u" ", kBlank, ttWhiteSpace},
                    {u"c", kName, ttIdentifier}}},
      {u"'`' `x`", {{u"'`'", kString, ttSingleQuoteString}, {u" ", kBlank, ttWhiteSpace},
                    {u"`x`", kName, ttIdentifier}}},
      {u"'``'", {{u"'``'", kString, ttSingleQuoteString}}},
      {u"'x`y''z`'", {{u"'x`y''z`'", kString, ttSingleQuoteString}}},
      {u"'\\`'", {{u"'\\`'", kString, ttSingleQuoteString}}},
      {u"N'`a' b", {{u"N'`a'", kString, ttSingleQuoteString}, {u" ", kBlank, ttWhiteSpace},
                    {u"b", kName, ttIdentifier}}},
      {u"'a\n`\nb'", {{u"'a\n`\nb'", kString, ttSingleQuoteString}}},
      // Open at the end of the input: the rest is the string, not a name.
      {u"'a`b", {{u"'a`b", kString, ttSingleQuoteString}}},
  });
}

// A backslash escapes the character after it in a string, the quote included.
TEST(MysqlScanner, BackslashEscapes) {
  // An escaped quote does not end the string, so "'\\''" is one token. The literal "\\\\" escapes
  // itself, so the quote after it does close the string.
  Check({
      {u"'a\\'b'", {{u"'a\\'b'", 262, 7}}},
      {u"'a\\'b' x", {{u"'a\\'b'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"'\\\\' x", {{u"'\\\\'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"'\\''", {{u"'\\''", 262, 7}}},
      {u"'\\n'", {{u"'\\n'", 262, 7}}},
      {u"'\\'", {{u"'\\'", 262, 7}}},
      {u"'a\\\nb'", {{u"'a\\\nb'", 262, 7}}},
      // A backslash that ends the input is the last character of the open
      // string.
      {u"'a\\", {{u"'a\\", 262, 7}}},
      {u"x '\\", {{u"x", 264, 11}, {u" ", 259, 3}, {u"'\\", 262, 7}}},
      {u"'\\\\\\", {{u"'\\\\\\", 262, 7}}},
      // Outside a string a backslash is a stray character.
      {u"a\\'b'", {{u"a", 264, 11}, {u"\\", 274, 42}, {u"'b'", 262, 7}}},
  });
}

// Every quoted form and block comment left open takes in the rest of the input as one token
// instead of failing, including a trailing line break ("`x\n").
TEST(MysqlScanner, OpenLiteralAtEndOfInput) {
  Check({
      {u"x 'abc", {{u"x", 264, 11}, {u" ", 259, 3}, {u"'abc", 262, 7}}},
      {u"/* x", {{u"/* x", 257, 4}}},
      {u"\"x", {{u"\"x", 264, 8}}},
      {u"[x", {{u"[x", 264, 9}}},
      {u"`x\n", {{u"`x\n", 264, 11}}},
  });
  // Runs after the open-literal cases, checking the scanner through the shared helper once a
  // literal has been left open.
  scannertest::CheckUsableAfterOpenLiteral<TLzLexerMySQL>();
}

TEST(MysqlScanner, NulIsAStrayCharacter) {
  // The length 5 keeps the NUL inside the text; built from the characters alone the string would
  // end after "'x".
  scannertest::CheckNulIsAStrayCharacter<TLzLexerMySQL>(WideString(u"'x\0y'", 5));
}

TEST(MysqlScanner, Positions) {
  scannertest::CheckPositionRows(Scan(u"a\r\n'x\ny' b"),
                                 {{u"a", 1, 1, 0},
                                  {u"\r\n", 1, 2, 1},
                                  {u"'x\ny'", 2, 1, 3},
                                  {u" ", 3, 3, 8},
                                  {u"b", 3, 4, 9}});
}

TEST(MysqlScanner, PositionsAfterBackingUpOverLineBreaks) {
  scannertest::CheckPositionsOfTexts<TLzLexerMySQL>(scannertest::PositionProbeTexts());
}

TEST(MysqlScanner, CorpusPositions) {
  // When the helper returns false, the skip macro is used with the reason "no MySQL corpus" rather
  // than the test failing.
  if (!scannertest::CheckCorpusPositions<TLzLexerMySQL>("mysql"))
    TESSARO_SKIP_WITHOUT_SHARED("no MySQL corpus");
}

TEST(MysqlScanner, LongLinesAndTokensGrowTheBuffers) {
  scannertest::CheckLongLine<TLzLexerMySQL>();
}

TEST(MysqlScanner, KeywordTable) {
  TLzLexerMySQL lexer;
  // The keyword count is pinned, so adding or dropping a keyword breaks this test until the count
  // is updated.
  ASSERT_EQ(lexer.Keywords.size(), 341u);
  // The lookup helper's result must match these three values exactly.
  EXPECT_EQ(scannertest::CheckKeywordLookup(lexer), (std::vector<int>{122, 170, 49}));
}

TEST(MysqlScanner, CharacterSets) {
  // "$" belongs to both sets, as do "%" and "^". "+" is punctuation but not an operator character,
  // while "!" is an operator character but not punctuation.
  for (WideChar c : WideStringView(u"~!@#^&|`?$%")) EXPECT_TRUE(TLzLexerMySQL::IsOperatorChar(c));
  EXPECT_FALSE(TLzLexerMySQL::IsOperatorChar(u'+'));
  for (WideChar c : WideStringView(u",()[].;$:+-*/%^<>="))
    EXPECT_TRUE(TLzLexerMySQL::IsPunctuationChar(c));
  EXPECT_FALSE(TLzLexerMySQL::IsPunctuationChar(u'!'));
}

TEST(MysqlScanner, CorpusRoundTrip) {
  // Skipped in the same way as the corpus positions test when no MySQL corpus is available.
  if (!scannertest::CheckCorpusRoundTrip<TLzLexerMySQL>("mysql"))
    TESSARO_SKIP_WITHOUT_SHARED("no MySQL corpus");
}

// The library registers the scanner with the parser factory.
TEST(MysqlScanner, MadeByTheParserFactory) {
  scannertest::CheckMadeByTheParserFactory(2, u"TLzLexerMySQL");
}

}  // namespace
