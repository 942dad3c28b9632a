/*
 * Checks the Oracle lexer by scanning short texts and comparing the tokens it yields with expected
 * rows of text and two numbers, through the shared scannertest helpers. Check hands a list of such
 * rows to CheckCases with the lexer left at its defaults. Scan returns the token list itself, so a
 * test can read fields a row does not hold, such as raw text, line and column. Tests that need
 * SqlPlusMode pass a lambda that sets it on the lexer before the helper scans. The remaining tests
 * probe the keyword table, the character-class predicates, buffer growth, position tracking, the
 * corpus and the parser factory.
 */
#include "dialects/oracle/lzlexoracle.h"

#include <gtest/gtest.h>

#include "core/parserfactory.h"
#include "scannertestutil.h"
#include "sharedtestutil.h"

namespace {

using scannertest::Case;
using scannertest::Scanned;
using scannertest::Show;

// Runs each case through the shared checker with an Oracle lexer and no setup, so SqlPlusMode
// keeps its default; tests that need the line mode call CheckCases themselves with a setup lambda.
void Check(const std::vector<Case>& cases) { scannertest::CheckCases<TLzLexerOracle>(cases); }

// Returns every token of text as scanned by an Oracle lexer with default settings; used where a
// test reads a token's raw text, line or column rather than a whole expected row.
std::vector<Scanned> Scan(WideStringView text) {
  return scannertest::ScanAll<TLzLexerOracle>(text);
}

// Keywords are found regardless of case: SELECT, select and Select all give 301 and 12. A name
// outside the table such as EMPLOYEES gives 264 and 11, and K or M after a blank stays such a
// name. A word may start with $ or # and hold them later, non-ASCII letters extend a word, and a
// dot between names is a token of its own, as is a star after it.
TEST(OracleScanner, WordsAndKeywords) {
  Check({
      {u"SELECT a", {{u"SELECT", 301, 12}, {u" ", 259, 3}, {u"a", 264, 11}}},
      {u"select", {{u"select", 301, 12}}},
      {u"Select", {{u"Select", 301, 12}}},
      {u"overriding", {{u"overriding", 958, 11}}},
      {u"overflow", {{u"overflow", 920, 11}}},
      {u"OVERLAPS", {{u"OVERLAPS", 851, 11}}},
      {u"ABORT", {{u"ABORT", 264, 12}}},
      {u"ACTION", {{u"ACTION", 849, 11}}},
      {u"VARCHAR2", {{u"VARCHAR2", 383, 12}}},
      {u"BINARY_INTEGER", {{u"BINARY_INTEGER", 540, 12}}},
      {u"connect_by_root", {{u"connect_by_root", 977, 11}}},
      {u"EMPLOYEES", {{u"EMPLOYEES", 264, 11}}},
      {u"K M", {{u"K", 264, 11}, {u" ", 259, 3}, {u"M", 264, 11}}},
      {u"$x #y a$#1", {{u"$x", 264, 11}, {u" ", 259, 3}, {u"#y", 264, 11}, {u" ", 259, 3},
                       {u"a$#1", 264, 11}}},
      {u"na\u00efve \u0418\u043c\u044f", {{u"na\u00efve", 264, 11}, {u" ", 259, 3},
                                          {u"\u0418\u043c\u044f", 264, 11}}},
      {u"a.b", {{u"a", 264, 11}, {u".", 46, 24}, {u"b", 264, 11}}},
      {u"t.*", {{u"t", 264, 11}, {u".", 46, 24}, {u"*", 42, 32}}},
  });
}

// An integer with no point, exponent, hex prefix or suffix gives 263, and each of those other
// forms gives 261. In 1..10 the two dots become one token, so the 1 is not read as the decimal 1.
// it becomes when it stands alone. A letter after an integer, as in 10K, starts a separate name.
TEST(OracleScanner, Numbers) {
  Check({
      {u"42", {{u"42", 263, 6}}},
      {u"1..10", {{u"1", 263, 6}, {u"..", 269, 43}, {u"10", 263, 6}}},
      {u"1.5f", {{u"1.5f", 261, 6}}},
      {u"2.F", {{u"2.F", 261, 6}}},
      {u".5", {{u".5", 261, 6}}},
      {u"1.", {{u"1.", 261, 6}}},
      {u"1e-5", {{u"1e-5", 261, 6}}},
      {u"1.5E+3", {{u"1.5E+3", 261, 6}}},
      {u"0x1f", {{u"0x1f", 261, 6}}},
      {u"10K", {{u"10", 263, 6}, {u"K", 264, 11}}},
      {u"5M", {{u"5", 263, 6}, {u"M", 264, 11}}},
      // The suffix of a decimal is only f or F: the bars are the concatenation.
      {u"1.5||'a'", {{u"1.5", 261, 6}, {u"||", 283, 55}, {u"'a'", 262, 7}}},
      {u"1.||x", {{u"1.", 261, 6}, {u"||", 283, 55}, {u"x", 264, 11}}},
  });
}

// A comparison may hold blanks between its characters: > = is one token with the same numbers as
// >=. <> and != share 266 with >=, while ^= and => share 265. A doubled minus starts a line
// comment even right after =, so a=--c ends with the comment --c, whereas in a||-b the minus stays
// an operator after the bars. <<lbl>> splits into the two label brackets around the name.
TEST(OracleScanner, Operators) {
  Check({
      {u">=", {{u">=", 266, 43}}},
      {u"> =", {{u"> =", 266, 43}}},
      {u"<>", {{u"<>", 266, 43}}},
      {u"!=", {{u"!=", 266, 43}}},
      {u"!<", {{u"!<", 266, 43}}},
      {u"^=", {{u"^=", 265, 43}}},
      {u"<<lbl>>", {{u"<<", 270, 44}, {u"lbl", 264, 11}, {u">>", 271, 45}}},
      {u"=-1", {{u"=", 61, 35}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a||-b", {{u"a", 264, 11}, {u"||", 283, 55}, {u"-", 45, 31}, {u"b", 264, 11}}},
      {u"a||b", {{u"a", 264, 11}, {u"||", 283, 55}, {u"b", 264, 11}}},
      {u"x:=1", {{u"x", 264, 11}, {u":=", 268, 43}, {u"1", 263, 6}}},
      {u"@=", {{u"@", 64, 51}, {u"=", 61, 35}}},
      {u"@", {{u"@", 64, 51}}},
      {u"=>", {{u"=>", 265, 43}}},
      {u"!", {{u"!", 33, 42}}},
      {u"%", {{u"%", 37, 42}}},
      {u"|", {{u"|", 265, 43}}},
      {u"?", {{u"?", 264, 43}}},
      {u"\\", {{u"\\", 265, 43}}},
      {u"(),;[]", {{u"(", 40, 47}, {u")", 41, 48}, {u",", 44, 23}, {u";", 59, 19},
                   {u"[", 91, 49}, {u"]", 93, 50}}},
      {u"$", {{u"$", 36, 54}}},
      {u"^", {{u"^", 94, 52}}},
      {u"=:", {{u"=", 61, 35}, {u":", 58, 22}}},
      {u"a=--c", {{u"a", 264, 11}, {u"=", 61, 35}, {u"--c", 258, 5}}},
      {u"{}", {{u"{", 274, 42}, {u"}", 274, 42}}},
      // A comparison directly followed by a sign ends before it.
      {u"a>=-1", {{u"a", 264, 11}, {u">=", 266, 43}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a<=+b", {{u"a", 264, 11}, {u"<=", 266, 43}, {u"+", 43, 30}, {u"b", 264, 11}}},
      {u"a<>-1", {{u"a", 264, 11}, {u"<>", 266, 43}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a!=-1", {{u"a", 264, 11}, {u"!=", 266, 43}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a!<-1", {{u"a", 264, 11}, {u"!<", 266, 43}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a!>+1", {{u"a", 264, 11}, {u"!>", 266, 43}, {u"+", 43, 30}, {u"1", 263, 6}}},
      {u">=--c", {{u">=", 266, 43}, {u"--c", 258, 5}}},
      {u"'>=-'", {{u"'>=-'", 262, 7}}},
      {u"/*>=-*/", {{u"/*>=-*/", 257, 4}}},
  });
}

// The outer-join marker is one token from ( to ), with blanks or a CR LF allowed inside; a digit
// after the plus, as in (+1), leaves plain parentheses and a signed number. A bind variable takes
// a name, a number or a quoted name after the colon, even past a blank. A substitution variable,
// with one ampersand or two, yields a name token and may take a dot and a following part, as
// &x.tail does.
TEST(OracleScanner, OuterJoinBindAndSubstitution) {
  Check({
      {u"b.c(+)", {{u"b", 264, 11}, {u".", 46, 24}, {u"c", 264, 11}, {u"(+)", 289, 43}}},
      {u"b.c ( + )", {{u"b", 264, 11}, {u".", 46, 24}, {u"c", 264, 11}, {u" ", 259, 3},
                      {u"( + )", 289, 43}}},
      {u"(\r\n+)", {{u"(\r\n+)", 289, 43}}},
      {u"(+1)", {{u"(", 40, 47}, {u"+", 43, 30}, {u"1", 263, 6}, {u")", 41, 48}}},
      {u":x", {{u":x", 267, 16}}},
      {u": x", {{u": x", 267, 16}}},
      {u":1", {{u":1", 267, 16}}},
      {u":\"Var\"", {{u":\"Var\"", 267, 16}}},
      {u"&x", {{u"&x", 264, 11}}},
      {u"&&x", {{u"&&x", 264, 11}}},
      {u"&x.tail y", {{u"&x.tail", 264, 11}, {u" ", 259, 3}, {u"y", 264, 11}}},
  });
  // A quoted bind name over a line break: the text drops the CR LF, the raw
  // text keeps it.
  const std::vector<Scanned> bind = Scan(u":\"a\r\nb\"");
  // The whole quoted bind stays one token even though a line break sits inside its quotes.
  ASSERT_EQ(bind.size(), 1u);
  EXPECT_EQ(bind[0].Text, u":\"ab\"");
  EXPECT_EQ(bind[0].RawText, u":\"a\r\nb\"");
}

TEST(OracleScanner, CommentsStringsAndNames) {
  // A quote, 300 letters and a quote: 302 characters in one token.
  const WideString longName = u"\"" + WideString(300, u'n') + u"\"";
  Check({
      {u"-- note\r\nx", {{u"-- note", 258, 5}, {u"\r\n", 260, 2}, {u"x", 264, 11}}},
      {u"/* a /*+ b */ c */", {{u"/* a /*+ b */ c */", 257, 4}}},
      {u"/* a /* b */", {{u"/* a /* b */", 257, 4}}},
      {u"x=/*+ h */1", {{u"x", 264, 11}, {u"=", 61, 35}, {u"/*+ h */", 257, 4}, {u"1", 263, 6}}},
      // An operator run holding "*/" ends the comment, even a nested one.
      {u"/* a /*+ b */+ c",
       {{u"/* a /*+ b */", 257, 4}, {u"+", 43, 30}, {u" ", 259, 3}, {u"c", 264, 11}}},
      {u"/**/", {{u"/**/", 257, 4}}},
      {u"/* -- x */", {{u"/* -- x */", 257, 4}}},
      {u"'it''s'", {{u"'it''s'", 262, 7}}},
      {u"N'x' q'x'", {{u"N'x'", 262, 7}, {u" ", 259, 3}, {u"q'x'", 262, 7}}},
      {u"q'[a]'", {{u"q'[a]'", 262, 7}}},
      {u"'a\\' b", {{u"'a\\'", 262, 7}, {u" ", 259, 3}, {u"b", 264, 11}}},
      {u"'a\r\nb'", {{u"'a\r\nb'", 262, 7}}},
      {u"'-- /* \"'", {{u"'-- /* \"'", 262, 7}}},
      {u"'x'", {{u"'x'", 262, 7}}},
      {u"'n'", {{u"'n'", 262, 7}}},
      {u"\"a\"\"b\"", {{u"\"a\"\"b\"", 264, 8}}},
      {u"\"a\r\n\r\nb\"", {{u"\"a\r\n\r\nb\"", 264, 8}}},
      // Quoted names are not cut at 255 characters.
      {longName, {{longName, 264, 8}}},
      // Inside a quoted identifier the openers of other forms are text.
      {u"\"/*\"", {{u"\"/*\"", 264, 8}}},
      {u"\"'\"", {{u"\"'\"", 264, 8}}},
      {u"\"n'\"", {{u"\"n'\"", 264, 8}}},
      {u"\"--\" x", {{u"\"--\"", 264, 8}, {u" ", 259, 3}, {u"x", 264, 11}}},
  });
}

// The outer-join marker, bind variable and substitution variable rules can
// match across the end of a comment, string or quoted identifier; there only
// their first character is text of the literal.
TEST(OracleScanner, RulesReachingPastALiteralEnd) {
  // In the row ":"a" x the quoted identifier closes at its second quote, so the quoted bind form
  // does not swallow it: a becomes a name and the last quote opens a new quoted identifier that
  // runs to the end of input. The last row shows &1. followed by a quote staying one name when no
  // literal surrounds it.
  Check({
      {u"'&1.' x", {{u"'&1.'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"'&&s..t' x", {{u"'&&s..t'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"'&x.y\\z' from t", {{u"'&x.y\\z'", 262, 7}, {u" ", 259, 3}, {u"from", 329, 12},
                              {u" ", 259, 3}, {u"t", 264, 11}}},
      {u"'(\n+)' x", {{u"'(\n+)'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"\"(\n+)\" x", {{u"\"(\n+)\"", 264, 8}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"':\"a\nb\"' x", {{u"':\"a\nb\"'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"\":\"a\" x", {{u"\":\"", 264, 8}, {u"a", 264, 11}, {u"\" x", 264, 8}}},
      {u"/*&x.a*/b c", {{u"/*&x.a*/", 257, 4}, {u"b", 264, 11}, {u" ", 259, 3}, {u"c", 264, 11}}},
      {u"\"&x.a\"b c", {{u"\"&x.a\"", 264, 8}, {u"b", 264, 11}, {u" ", 259, 3},
                        {u"c", 264, 11}}},
      // Outside a literal the rules stay whole.
      {u"&1.' x", {{u"&1.'", 264, 11}, {u" ", 259, 3}, {u"x", 264, 11}}},
  });
}

// While the lexing pass has the line mode on, a string or quoted identifier
// open at the end of the line ends there.
TEST(OracleScanner, LineMode) {
  // In each row a literal ends at the line end. In 'a\, LF, b' the string stops before the LF, b
  // is a name, and the closing quote opens a fresh string that ends with the input. A quoted
  // identifier cut this way gives 262 and 7, the pair of a string, not 264 and 8.
  const std::vector<Case> cases = {
      {u"PROMPT 'abc\r\nx", {{u"PROMPT", 264, 11}, {u" ", 259, 3}, {u"'abc", 262, 7},
                             {u"\r\n", 260, 2}, {u"x", 264, 11}}},
      {u"PROMPT 'abc\nx", {{u"PROMPT", 264, 11}, {u" ", 259, 3}, {u"'abc", 262, 7},
                           {u"\n", 260, 2}, {u"x", 264, 11}}},
      {u"'\r\n", {{u"'", 262, 7}, {u"\r\n", 260, 2}}},
      {u"\"ab\r\n", {{u"\"ab", 262, 7}, {u"\r\n", 260, 2}}},
      {u"'ok' x", {{u"'ok'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      // A backslash run stops at the end of the line too.
      {u"PROMPT 'C:\\dir\r\nx", {{u"PROMPT", 264, 11}, {u" ", 259, 3}, {u"'C:\\dir", 262, 7},
                                  {u"\r\n", 260, 2}, {u"x", 264, 11}}},
      {u"'a\\\nb'", {{u"'a\\", 262, 7}, {u"\n", 260, 2}, {u"b", 264, 11}, {u"'", 262, 7}}},
      {u"'\\'", {{u"'\\'", 262, 7}}},
  };
  // The setup lambda turns SqlPlusMode on before scanning; with it off an open string keeps the CR
  // LF, as the row of a quote, a and CR LF in OpenLiteralAtEndOfInput shows.
  scannertest::CheckCases<TLzLexerOracle>(cases, [](TLzLexerOracle& l) { l.SqlPlusMode = true; });
}

// Without the line mode an unclosed string, comment or quoted identifier takes everything up to
// the end of input, a trailing CR LF included, as one token with its usual numbers.
TEST(OracleScanner, OpenLiteralAtEndOfInput) {
  Check({
      {u"x 'abc", {{u"x", 264, 11}, {u" ", 259, 3}, {u"'abc", 262, 7}}},
      {u"'", {{u"'", 262, 7}}},
      {u"'a\r\n", {{u"'a\r\n", 262, 7}}},
      {u"/* x", {{u"/* x", 257, 4}}},
      {u"/* a /*+ b */", {{u"/* a /*+ b */", 257, 4}}},
      {u"\"x", {{u"\"x", 264, 8}}},
  });
  scannertest::CheckUsableAfterOpenLiteral<TLzLexerOracle>();
}

TEST(OracleScanner, NulIsAStrayCharacter) {
  // The length 5 keeps the y and the closing quote after the NUL, which reading up to a terminator
  // would drop.
  scannertest::CheckNulIsAStrayCharacter<TLzLexerOracle>(WideString(u"'x\0y'", 5));
}

TEST(OracleScanner, Positions) {
  scannertest::CheckPositionRows(
      Scan(u"SELECT a\r\nFROM /*1\n2*/ t"),
      {{u"SELECT", 1, 1, 0}, {u" ", 1, 7, 6}, {u"a", 1, 8, 7}, {u"\r\n", 1, 9, 8},
       {u"FROM", 2, 1, 10}, {u" ", 2, 5, 14}, {u"/*1\n2*/", 2, 6, 15}, {u" ", 3, 4, 22},
       {u"t", 3, 5, 23}});
}

// A rule that backs up over a line break ("(" at a line end trying "(+)", an
// unclosed quoted bind name) leaves the next tokens at their own line and
// column.
TEST(OracleScanner, PositionsAfterBackingUpOverLineBreaks) {
  // Seven tokens: exists, a blank, (, the CR LF, with, a blank and x; the ( tries the outer-join
  // marker across the line break before settling as a plain parenthesis.
  const std::vector<Scanned> got = Scan(u"exists (\r\nwith x");
  ASSERT_EQ(got.size(), 7u) << Show(got);
  EXPECT_EQ(got[2].Text, u"(");
  EXPECT_EQ(got[3].Text, u"\r\n");
  EXPECT_EQ(got[3].Line, 1);
  EXPECT_EQ(got[3].Column, 9);
  EXPECT_EQ(got[4].Line, 2);
  EXPECT_EQ(got[4].Column, 1);
  // The same probe texts run twice, with the line mode off and on, since the two modes end
  // literals at different points.
  scannertest::CheckPositionsOfTexts<TLzLexerOracle>(scannertest::PositionProbeTexts());
  scannertest::CheckPositionsOfTexts<TLzLexerOracle>(
      scannertest::PositionProbeTexts(), [](TLzLexerOracle& l) { l.SqlPlusMode = true; });
}

TEST(OracleScanner, CorpusPositions) {
  // A false result skips the test instead of failing it.
  if (!scannertest::CheckCorpusPositions<TLzLexerOracle>("oracle"))
    TESSARO_SKIP_WITHOUT_SHARED("no Oracle corpus");
}

TEST(OracleScanner, LongLinesAndTokensGrowTheBuffers) {
  // The shared long-line check first; then a quoted name of 500002 characters must come back as
  // one token with its full text.
  scannertest::CheckLongLine<TLzLexerOracle>();
  const WideString name = u"\"" + WideString(500000, u'n') + u"\"";
  const std::vector<Scanned> named = Scan(name);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].Text, name);
}

TEST(OracleScanner, KeywordTable) {
  TLzLexerOracle lexer;
  // 544 entries in all; the three per-class counts below add up to that, 189 + 240 + 115.
  ASSERT_EQ(lexer.Keywords.size(), 544u);
  const std::vector<int> perClass = scannertest::CheckKeywordLookup(lexer);
  EXPECT_EQ(perClass, (std::vector<int>{189, 240, 115}));
  int32_t code = 0;
  // A miss returns false; the hits give the codes the scanner rows expect, 958 for overriding and
  // 851 for OVERLAPS, and the linear lookup finds Overlaps in mixed case.
  EXPECT_FALSE(lexer.FindKeyword(u"EMPLOYEES", code));
  EXPECT_TRUE(lexer.FindKeyword(u"overriding", code));
  EXPECT_EQ(code, 958);
  EXPECT_TRUE(lexer.FindKeywordLinear(u"Overlaps", code));
  EXPECT_EQ(code, 851);
}

TEST(OracleScanner, CharacterSets) {
  // Every character of this string is an operator character; + is not, though it is punctuation
  // below. $, %, ^ and ! belong to both sets, while @ is an operator character only.
  for (WideChar c : WideStringView(u"~!@#^&|`?$%")) EXPECT_TRUE(TLzLexerOracle::IsOperatorChar(c));
  EXPECT_FALSE(TLzLexerOracle::IsOperatorChar(u'+'));
  for (WideChar c : WideStringView(u",()[].;$:+-*/%^<>=!"))
    EXPECT_TRUE(TLzLexerOracle::IsPunctuationChar(c));
  EXPECT_FALSE(TLzLexerOracle::IsPunctuationChar(u'@'));
}

TEST(OracleScanner, CorpusRoundTrip) {
  // A false result skips the test instead of failing it.
  if (!scannertest::CheckCorpusRoundTrip<TLzLexerOracle>("oracle"))
    TESSARO_SKIP_WITHOUT_SHARED("no Oracle corpus");
}

// The library registers the scanner with the parser factory.
TEST(OracleScanner, MadeByTheParserFactory) {
  scannertest::CheckMadeByTheParserFactory(1, u"TLzLexerOracle");
}

}  // namespace
