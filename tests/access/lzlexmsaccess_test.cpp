/*
 * Checks the MS Access scanner against expected token lists. Most tests are tables of cases: each
 * input text comes with the tokens it must give, each token a text and two numbers, and the shared
 * scannertest helpers run them with the scanner type fixed. Other tests set scanner options before
 * scanning, leave literals open at the end of input, put a NUL inside a literal, and check line,
 * column and offset values. The rest cover buffer growth, the size of the keyword table and
 * whether the parser factory makes this scanner.
 */
#include "dialects/access/lzlexmsaccess.h"

#include <gtest/gtest.h>

#include "core/parserfactory.h"
#include "scannertestutil.h"
#include "sharedtestutil.h"

namespace {

using scannertest::Case;
using scannertest::Scanned;
using scannertest::Show;

// Fixes the scanner type so that each test only has to list its input texts and expected tokens.
void Check(const std::vector<Case>& cases) { scannertest::CheckCases<TLzLexerMsaccess>(cases); }

// Returns every token of the text together with its position fields; the Positions test reads
// these directly.
std::vector<Scanned> Scan(WideStringView text) {
  return scannertest::ScanAll<TLzLexerMsaccess>(text);
}

// A digit-led run that goes on into letters stays one token with the numbers of a plain word
// ("123abc", "1E", "1E5x"), while "1..5" splits into a number, the dots and a number, and "@p1"
// splits after "@p".
TEST(AccessScanner, WordsNumbersAndDates) {
  Check({
      {u"select", {{u"select", 301, 12}}},
      {u"Select1", {{u"Select1", 264, 11}}},
      {u"TRANSFORM x", {{u"TRANSFORM", 527, 12}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"alphanumberic", {{u"alphanumberic", 530, 12}}},
      {u"123", {{u"123", 263, 6}}},
      {u"123abc", {{u"123abc", 264, 11}}},
      {u"1E", {{u"1E", 264, 11}}},
      {u"1E5", {{u"1E5", 261, 6}}},
      {u"1E5x", {{u"1E5x", 264, 11}}},
      {u"1..5", {{u"1", 263, 6}, {u"..", 269, 43}, {u"5", 263, 6}}},
      {u"1.5", {{u"1.5", 261, 6}}},
      {u".5e-3", {{u".5e-3", 261, 6}}},
      {u"#1/31/2003#", {{u"#1/31/2003#", 264, 11}}},
      {u"#2003-01-31 10:00#", {{u"#2003-01-31 10:00#", 264, 11}}},
      {u"#-#", {{u"#-#", 265, 43}}},
      {u"##", {{u"##", 265, 43}}},
      {u"$$", {{u"$$", 265, 43}}},
      {u"$", {{u"$", 36, 54}}},
      {u"@p1", {{u"@p", 275, 17}, {u"1", 263, 6}}},
      {u":name", {{u":name", 267, 16}}},
      {u"t.*", {{u"t", 264, 11}, {u".", 46, 24}, {u"*", 42, 32}}},
  });
}

// Blanks inside "< =" stay within one operator token, and in "x=-1" the minus is a token of its
// own rather than part of the number.
TEST(AccessScanner, Operators) {
  Check({
      {u"a<>b", {{u"a", 264, 11}, {u"<>", 266, 43}, {u"b", 264, 11}}},
      {u"a < = b", {{u"a", 264, 11}, {u" ", 259, 3}, {u"< =", 266, 43}, {u" ", 259, 3},
                    {u"b", 264, 11}}},
      {u"a<>=b", {{u"a", 264, 11}, {u"<>=", 265, 43}, {u"b", 264, 11}}},
      {u"x=-1", {{u"x", 264, 11}, {u"=", 61, 35}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"!=-", {{u"!=-", 265, 43}}},
      {u"=@p", {{u"=", 61, 35}, {u"@p", 275, 17}}},
      {u"?", {{u"?", 264, 43}}},
      {u"<<", {{u"<<", 270, 43}}},
      {u">>", {{u">>", 271, 43}}},
      {u":=", {{u":=", 268, 43}}},
      {u"||x", {{u"||", 265, 43}, {u"x", 264, 11}}},
      {u"@", {{u"@", 64, 51}}},
      {u"\\{", {{u"\\", 274, 42}, {u"{", 274, 42}}},
  });
}

// The name has 300 letters plus two brackets, 302 characters in all, which is past the 255 limit
// named below.
TEST(AccessScanner, CommentsStringsAndNames) {
  const WideString longName = u"[" + WideString(300, u'n') + u"]";
  Check({
      {u"[Order Details]", {{u"[Order Details]", 264, 9}}},
      {u"\"a\"\"b\"", {{u"\"a\"\"b\"", 264, 8}}},
      {u"'it''s'", {{u"'it''s'", 262, 7}}},
      {u"N'abc'", {{u"N'abc'", 262, 7}}},
      {u"'a\\'b'", {{u"'a\\'b'", 262, 7}}},
      {u"'\\'", {{u"'\\'", 262, 7}}},
      {u"/* a /* b */ c */", {{u"/* a /* b */ c */", 257, 4}}},
      {u"x=/*c*/1", {{u"x", 264, 11}, {u"=", 61, 35}, {u"/*c*/", 257, 4}, {u"1", 263, 6}}},
      {u"--x\r\n", {{u"--x", 258, 5}, {u"\r\n", 260, 2}}},
      // Quoted names are not cut at 255 characters.
      {longName, {{longName, 264, 9}}},
      // Line breaks, blank lines included, stay inside every quoted form.
      {u"\"a\n\nb\"", {{u"\"a\n\nb\"", 264, 8}}},
      {u"[a\r\n\r\nb]", {{u"[a\r\n\r\nb]", 264, 9}}},
      // Inside a quoted name the openers of other forms are text.
      {u"\"N'\"", {{u"\"N'\"", 264, 8}}},
      {u"\"'\"", {{u"\"'\"", 264, 8}}},
      {u"[\"]", {{u"[\"]", 264, 9}}},
      {u"[']", {{u"[']", 264, 9}}},
      {u"[[]", {{u"[[]", 264, 9}}},
      {u"[/*]", {{u"[/*]", 264, 9}}},
      {u"[--x] y", {{u"[--x]", 264, 9}, {u" ", 259, 3}, {u"y", 264, 11}}},
  });
}

// Rules with no case above: comment and literal contents, brackets, variables
// and stray characters.
TEST(AccessScanner, MoreRules) {
  // In "[a]]" the name ends at the first "]", so the second one becomes a separate token.
  Check({
      // An operator run holding "*/" closes one level of a nested comment.
      {u"/* /* a +*/ b */", {{u"/* /* a +*/ b */", 257, 4}}},
      {u"/* ** */", {{u"/* ** */", 257, 4}}},
      // A date inside a comment, closed or not, stays comment text.
      {u"/* from #1/1/2003# */", {{u"/* from #1/1/2003# */", 257, 4}}},
      {u"/*#/0#", {{u"/*#/0#", 257, 4}}},
      {u"'a\nb'", {{u"'a\nb'", 262, 7}}},
      {u"'\\ab'", {{u"'\\ab'", 262, 7}}},
      {u"'N'", {{u"'N'", 262, 7}}},
      {u"\"a\r\nb\"", {{u"\"a\r\nb\"", 264, 8}}},
      {u"\"--x\"", {{u"\"--x\"", 264, 8}}},
      {u"[a]]", {{u"[a]", 264, 9}, {u"]", 93, 50}}},
      {u"@@x", {{u"@@x", 275, 17}}},
      {u"@1", {{u"@", 64, 51}, {u"1", 263, 6}}},
      {u"=:x", {{u"=", 61, 35}, {u":x", 267, 16}}},
      {u"x*/", {{u"x", 264, 11}, {u"*/", 265, 43}}},
      {u"1e+5", {{u"1e+5", 261, 6}}},
      {u"\t\f ", {{u"\t\f ", 259, 3}}},
      {u"}", {{u"}", 274, 42}}},
      {u"\x7f", {{u"\x7f", 274, 42}}},
      {u"\x01", {{u"\x01", 274, 42}}},
  });
}

// Without the question-mark flag "?" stays an operator; the added and removed
// keyword lists retype words.
TEST(AccessScanner, QuestionMarkFlagAndKeywordLists) {
  // The second argument is a callback that sets options on the scanner before the cases run; with
  // the flag off, "?" gives 265, 43 instead of the 264, 43 seen in Operators.
  scannertest::CheckCases<TLzLexerMsaccess>(
      {{u"?", {{u"?", 265, 43}}}},
      [](TLzLexerMsaccess& lexer) { lexer.PlaceholderAsIdentifier = false; });
  scannertest::CheckCases<TLzLexerMsaccess>(
      {
          {u"foo", {{u"foo", 264, 12}}},
          {u"[foo]", {{u"[foo]", 264, 9}}},
          {u"select", {{u"select", 301, 11}}},
          {u"where", {{u"where", 317, 12}}},
      },
      [](TLzLexerMsaccess& lexer) {
        // An added keyword moves "foo" from last number 11 to 12, while "[foo]" keeps 9. The list
        // entry is in upper case and still matches the lower-case input.
        lexer.AddedKeywords = {u"FOO"};
        // Removing "SELECT" moves "select" from 12 to 11 and leaves its first number at 301;
        // "where", which is on neither list, stays at 12.
        lexer.RemovedKeywords = {u"SELECT"};
      });
}

TEST(AccessScanner, OpenLiteralAtEndOfInput) {
  Check({
      {u"x 'abc", {{u"x", 264, 11}, {u" ", 259, 3}, {u"'abc", 262, 7}}},
      {u"/* x", {{u"/* x", 257, 4}}},
      {u"\"x", {{u"\"x", 264, 8}}},
      {u"[x", {{u"[x", 264, 9}}},
  });
  scannertest::CheckUsableAfterOpenLiteral<TLzLexerMsaccess>();
}

TEST(AccessScanner, NulIsAStrayCharacter) {
  // The explicit length of 5 keeps the embedded NUL and "y'" in the text; without it the string
  // would stop at the NUL as "'x".
  scannertest::CheckNulIsAStrayCharacter<TLzLexerMsaccess>(WideString(u"'x\0y'", 5));
}

TEST(AccessScanner, Positions) {
  const std::vector<Scanned> got = Scan(u"a\r\n [x\ny] b");
  ASSERT_EQ(got.size(), 6u) << Show(got);
  EXPECT_EQ(got[3].Text, u"[x\ny]");
  EXPECT_EQ(got[3].Line, 2);
  EXPECT_EQ(got[3].Column, 2);
  EXPECT_EQ(got[3].Offset, 4);
  EXPECT_EQ(got[5].Line, 3);
  EXPECT_EQ(got[5].Column, 4);
}

TEST(AccessScanner, PositionsAfterBackingUpOverLineBreaks) {
  scannertest::CheckPositionsOfTexts<TLzLexerMsaccess>(scannertest::PositionProbeTexts());
}

// Access has no corpus of its own: its scanner reads the SQL Server scripts.
TEST(AccessScanner, CorpusPositions) {
  // The SQL Server corpus is used here; a false result goes to TESSARO_SKIP_WITHOUT_SHARED rather
  // than failing directly.
  if (!scannertest::CheckCorpusPositions<TLzLexerMsaccess>("mssql"))
    TESSARO_SKIP_WITHOUT_SHARED("no SQL Server corpus");
}

TEST(AccessScanner, LongLinesAndTokensGrowTheBuffers) {
  scannertest::CheckLongLine<TLzLexerMsaccess>();
}

TEST(AccessScanner, KeywordTable) {
  TLzLexerMsaccess lexer;
  // The table size appears both here and as the middle entry of the lookup result, so changing the
  // keyword list means updating both numbers.
  ASSERT_EQ(lexer.Keywords.size(), 124u);
  EXPECT_EQ(scannertest::CheckKeywordLookup(lexer), (std::vector<int>{0, 124, 0}));
}

// The library registers the scanner with the parser factory.
TEST(AccessScanner, MadeByTheParserFactory) {
  // The vendor number 3 is the same one the driver test passes for this dialect.
  scannertest::CheckMadeByTheParserFactory(3, u"TLzLexerMsaccess");
}

}  // namespace
