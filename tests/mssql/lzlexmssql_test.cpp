/*
 * Tests the SQL Server scanner TLzLexerMssql by scanning short texts and comparing each token's
 * text, code and type, and by checking line and column positions, resets between inputs, buffer
 * growth, the keyword and global-variable tables and the character classes. Most tests hand a list
 * of cases to the generic helpers of scannertest, instantiated with this scanner, so every
 * dialect's scanner is judged by the same checks. The corpus tests read shared script files and
 * are skipped, not failed, when those files are absent.
 */
#include "dialects/mssql/lzlexmssql.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "scannertestutil.h"

namespace {

using scannertest::Case;
using scannertest::Scanned;
using scannertest::ScanAll;
using scannertest::Show;

// Binds the generic scan to this scanner so tests pass only the text; the two-argument call in the
// reset test goes to the scannertest overload that the using declaration brings in, which scans
// with a scanner the test already holds.
std::vector<Scanned> ScanAll(WideStringView text) {
  return scannertest::ScanAll<TLzLexerMssql>(text);
}

// Each case pairs an input with the expected tokens as (text, code, type) triples, in order, and
// the helper checks that the scan yields exactly those.
void CheckCases(const std::vector<Case>& cases) { scannertest::CheckCases<TLzLexerMssql>(cases); }

// Case does not change a keyword's code: SELECT, select and Select all give 301. A ";number"
// suffix stays in the name for sp_who;1 and SP#x;12 but splits off for sp1;1 and myproc;1, giving
// three tokens.
TEST(MssqlScanner, WordsAndKeywords) {
  CheckCases({
      {u"SELECT a", {{u"SELECT", 301, 12}, {u" ", 259, 3}, {u"a", 264, 11}}},
      {u"select", {{u"select", 301, 12}}},
      {u"Select", {{u"Select", 301, 12}}},
      {u"IDENTITY_INSERT", {{u"IDENTITY_INSERT", 264, 12}}},
      {u"IDENTITYCOL", {{u"IDENTITYCOL", 264, 12}}},
      {u"identity", {{u"identity", 526, 12}}},
      {u"READ_ONLY", {{u"READ_ONLY", 997, 11}}},
      {u"ReadOnly", {{u"ReadOnly", 1061, 11}}},
      {u"ERROR", {{u"ERROR", 1127, 11}}},
      {u"ROWCOUNT", {{u"ROWCOUNT", 264, 12}}},
      {u"K", {{u"K", 264, 11}}},
      {u"M", {{u"M", 264, 11}}},
      {u"#temp", {{u"#temp", 264, 11}}},
      {u"##global", {{u"##global", 264, 11}}},
      {u"$action", {{u"$action", 264, 11}}},
      {u"_x1$#@", {{u"_x1$#@", 264, 11}}},
      {u"na\u00efve", {{u"na\u00efve", 264, 11}}},
      {u"\u0418\u043c\u044f", {{u"\u0418\u043c\u044f", 264, 11}}},
      {u"sp_who;1", {{u"sp_who;1", 264, 11}}},
      {u"SP#x;12", {{u"SP#x;12", 264, 11}}},
      {u"sp1;1", {{u"sp1", 264, 11}, {u";", 59, 19}, {u"1", 263, 6}}},
      {u"myproc;1", {{u"myproc", 264, 11}, {u";", 59, 19}, {u"1", 263, 6}}},
      {u"a: ", {{u"a:", 276, 11}, {u" ", 259, 3}}},
      {u"a::b", {{u"a", 264, 11}, {u"::", 290, 43}, {u"b", 264, 11}}},
      {u"select::b", {{u"select", 301, 12}, {u"::", 290, 43}, {u"b", 264, 11}}},
      {u"rowcount::b", {{u"rowcount", 264, 12}, {u"::", 290, 43}, {u"b", 264, 11}}},
      {u":name", {{u":name", 267, 16}}},
  });
}

// An @@ name found in the global-variable table gets that variable's own code whatever its case;
// an unknown name or one with extra characters (@@rowcount1) gets the same code and type as a
// plain @x. A lone @ and @@ become single @ tokens.
TEST(MssqlScanner, Variables) {
  CheckCases({
      {u"@@RowCount", {{u"@@RowCount", 1143, 12}}},
      {u"@@ROWCOUNT", {{u"@@ROWCOUNT", 1143, 12}}},
      {u"@@rowcount1", {{u"@@rowcount1", 275, 17}}},
      {u"@@ERROR", {{u"@@ERROR", 1127, 12}}},
      {u"@@Identity", {{u"@@Identity", 1154, 12}}},
      {u"@@version", {{u"@@version", 1153, 12}}},
      {u"@@nosuch", {{u"@@nosuch", 275, 17}}},
      {u"@x", {{u"@x", 275, 17}}},
      {u"@", {{u"@", 64, 51}}},
      {u"@@", {{u"@", 64, 51}, {u"@", 64, 51}}},
  });
}

// An exponent needs digits, so "1e" splits into the number 1 and the word e, while "0x" with no
// digits stays one token. A bare "$" with no digits is its own punctuation token.
TEST(MssqlScanner, Numbers) {
  CheckCases({
      {u"42", {{u"42", 263, 6}}},
      {u"1.", {{u"1.", 261, 6}}},
      {u"1.5", {{u"1.5", 261, 6}}},
      {u".5", {{u".5", 261, 6}}},
      {u"$12", {{u"$12", 263, 6}}},
      {u"$1.5", {{u"$1.5", 261, 6}}},
      {u"$", {{u"$", 36, 54}}},
      {u"1e5", {{u"1e5", 261, 6}}},
      {u"1.5E-3", {{u"1.5E-3", 261, 6}}},
      {u"0x1F", {{u"0x1F", 261, 6}}},
      {u"0x", {{u"0x", 261, 6}}},
      {u"1e", {{u"1", 263, 6}, {u"e", 264, 11}}},
      // "1." stops before a second dot; ".." then splits and ".2" is a decimal.
      {u"1..2", {{u"1", 263, 6}, {u".", 46, 24}, {u".2", 261, 6}}},
      {u"1..a", {{u"1", 263, 6}, {u".", 46, 24}, {u".", 46, 24}, {u"a", 264, 11}}},
  });
}

TEST(MssqlScanner, CommentsStringsAndNames) {
  // 298 letters inside the brackets make a 300-character quoted name, which must still come back
  // as one token.
  const WideString longName = u"[" + WideString(298, u'n') + u"]";
  CheckCases({
      {u"-- note\r\nx",
       {{u"-- note", 258, 5}, {u"\r\n", 260, 2}, {u"x", 264, 11}}},
      {u"/* a /* b */ c */", {{u"/* a /* b */ c */", 257, 4}}},
      {u"/*+ hint */", {{u"/*+ hint */", 257, 4}}},
      {u"/* a\r\n*b/ */x", {{u"/* a\r\n*b/ */", 257, 4}, {u"x", 264, 11}}},
      {u"/**/", {{u"/**/", 257, 4}}},
      {u"'it''s'", {{u"'it''s'", 262, 7}}},
      {u"N'x'", {{u"N'x'", 262, 7}}},
      {u"n'x'", {{u"n'x'", 262, 7}}},
      {u"'a\r\nb'", {{u"'a\r\nb'", 262, 7}}},
      {u"'abc\\' x", {{u"'abc\\'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"'\\'x", {{u"'\\'", 262, 7}, {u"x", 264, 11}}},
      {u"'a\\b'", {{u"'a\\b'", 262, 7}}},
      {u"'a\\\r\nb'", {{u"'a\\\r\nb'", 262, 7}}},
      {u"'-- /* ['", {{u"'-- /* ['", 262, 7}}},
      {u"[a]]b]", {{u"[a]]b]", 264, 9}}},
      {u"[a /* b]", {{u"[a /* b]", 264, 9}}},
      {u"[a\r\nb]", {{u"[a\r\nb]", 264, 9}}},
      {u"\"a\"\"b\"", {{u"\"a\"\"b\"", 264, 8}}},
      {u"{a}}b}", {{u"{a}}b}", 264, 10}}},
      {longName.c_str(), {{longName.c_str(), 264, 9}}},
  });
}

// Blanks inside a comparison join it into one token ("< =", "! <"); "|||" takes the longest match
// "||" first and leaves "|".
TEST(MssqlScanner, Operators) {
  CheckCases({
      {u"< =", {{u"< =", 266, 43}}},
      {u"!>", {{u"!>", 266, 43}}},
      {u"<>", {{u"<>", 266, 43}}},
      {u"! <", {{u"! <", 266, 43}}},
      {u"<=>", {{u"<=>", 265, 43}}},
      {u"=>", {{u"=", 61, 35}, {u">", 62, 37}}},
      {u"=-1", {{u"=", 61, 35}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"=@v", {{u"=", 61, 35}, {u"@v", 275, 17}}},
      {u"+@@rowcount", {{u"+", 43, 30}, {u"@@rowcount", 1143, 12}}},
      {u"||", {{u"||", 265, 43}}},
      {u"|||", {{u"||", 265, 43}, {u"|", 124, 56}}},
      {u"..", {{u".", 46, 24}, {u".", 46, 24}}},
      {u"==", {{u"=", 61, 35}, {u"=", 61, 35}}},
      {u"=*", {{u"=*", 278, 43}}},
      {u"*=", {{u"*=", 277, 43}}},
      {u"+/*c*/", {{u"+", 43, 30}, {u"/*c*/", 257, 4}}},
      {u"<<", {{u"<<", 270, 44}}},
      {u">>", {{u">>", 271, 45}}},
      {u":=", {{u":=", 268, 43}}},
      {u"?", {{u"?", 264, 43}}},
      {u"#", {{u"#", 265, 43}}},
      {u"t.*", {{u"t", 264, 11}, {u".", 46, 24}, {u"*", 42, 32}}},
      {u"a.b", {{u"a", 264, 11}, {u".", 46, 24}, {u"b", 264, 11}}},
      {u"x=#t", {{u"x", 264, 11}, {u"=", 61, 35}, {u"#t", 264, 11}}},
      {u"a-- c", {{u"a", 264, 11}, {u"-- c", 258, 5}}},
      {u"a=--c", {{u"a", 264, 11}, {u"=", 61, 35}, {u"--c", 258, 5}}},
      {u"~&^%", {{u"~", 126, 56}, {u"&^%", 265, 43}}},
      {u"(),;", {{u"(", 40, 47}, {u")", 41, 48}, {u",", 44, 23}, {u";", 59, 19}}},
      {u"[]", {{u"[]", 264, 9}}},
      {u"]", {{u"]", 93, 50}}},
  });
}

// A comparison glued to what follows it keeps its own token and code.
TEST(MssqlScanner, ComparisonSplitFromOperand) {
  CheckCases({
      {u"a<>-1", {{u"a", 264, 11}, {u"<>", 266, 43}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a>=+1", {{u"a", 264, 11}, {u">=", 266, 43}, {u"+", 43, 30}, {u"1", 263, 6}}},
      {u"x>=@v", {{u"x", 264, 11}, {u">=", 266, 43}, {u"@v", 275, 17}}},
      {u"x!=@@error", {{u"x", 264, 11}, {u"!=", 266, 43}, {u"@@error", 1127, 12}}},
      {u"a<=.5", {{u"a", 264, 11}, {u"<=", 266, 43}, {u".5", 261, 6}}},
      {u"a<>/*c*/b",
       {{u"a", 264, 11}, {u"<>", 266, 43}, {u"/*c*/", 257, 4}, {u"b", 264, 11}}},
      {u"a<>#t", {{u"a", 264, 11}, {u"<>", 266, 43}, {u"#t", 264, 11}}},
      {u"a<#t", {{u"a", 264, 11}, {u"<", 60, 38}, {u"#t", 264, 11}}},
      {u"a>$1", {{u"a", 264, 11}, {u">", 62, 37}, {u"$1", 263, 6}}},
      {u"a<?", {{u"a", 264, 11}, {u"<", 60, 38}, {u"?", 264, 43}}},
      {u"a>=?", {{u"a", 264, 11}, {u">=", 266, 43}, {u"?", 264, 43}}},
      {u"a!<:b", {{u"a", 264, 11}, {u"!<", 266, 43}, {u":b", 267, 16}}},
  });
}

// A comparison directly followed by a sign ends before it, so that the sign
// goes with its operand, also where the run holds a special character after it.
TEST(MssqlScanner, ComparisonBeforeSignedOperand) {
  // In "a!=--c" the dashes begin a comment, so the comparison ends before them just as it does
  // before a sign.
  CheckCases({
      {u"a!=-1", {{u"a", 264, 11}, {u"!=", 266, 43}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a!<+1", {{u"a", 264, 11}, {u"!<", 266, 43}, {u"+", 43, 30}, {u"1", 263, 6}}},
      {u"a!>-@b", {{u"a", 264, 11}, {u"!>", 266, 43}, {u"-", 45, 31}, {u"@b", 275, 17}}},
      {u"a<>-@b", {{u"a", 264, 11}, {u"<>", 266, 43}, {u"-", 45, 31}, {u"@b", 275, 17}}},
      {u"a>=-@@spid", {{u"a", 264, 11}, {u">=", 266, 43}, {u"-", 45, 31}, {u"@@spid", 1146, 12}}},
      {u"a>-@b", {{u"a", 264, 11}, {u">", 62, 37}, {u"-", 45, 31}, {u"@b", 275, 17}}},
      {u"@a=-@b", {{u"@a", 275, 17}, {u"=", 61, 35}, {u"-", 45, 31}, {u"@b", 275, 17}}},
      {u"@a=+@b", {{u"@a", 275, 17}, {u"=", 61, 35}, {u"+", 43, 30}, {u"@b", 275, 17}}},
      {u"a!=--c", {{u"a", 264, 11}, {u"!=", 266, 43}, {u"--c", 258, 5}}},
      {u"a!=-", {{u"a", 264, 11}, {u"!=", 266, 43}, {u"-", 45, 31}}},
      // Runs that begin with a comparison but have no sign after it.
      {u"a=*b", {{u"a", 264, 11}, {u"=*", 278, 43}, {u"b", 264, 11}}},
      {u"a<<-1", {{u"a", 264, 11}, {u"<<", 270, 44}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a<=>b", {{u"a", 264, 11}, {u"<=>", 265, 43}, {u"b", 264, 11}}},
      {u"@a+=-1", {{u"@a", 275, 17}, {u"+=", 265, 43}, {u"-", 45, 31}, {u"1", 263, 6}}},
  });
}

// Edge cases of the comment, string, name and comparison rules.
TEST(MssqlScanner, MoreLiteralAndComparisonForms) {
  // Spaces inside a comparison join it, but a tab does not: "< \t=" gives three tokens while "<
  // >" gives one. "0xAG" stops at the first non-hex letter.
  CheckCases({
      {u"/*/ x */", {{u"/*/ x */", 257, 4}}},
      {u"/* **/y", {{u"/* **/", 257, 4}, {u"y", 264, 11}}},
      {u"/*/**/*/", {{u"/*/**/*/", 257, 4}}},
      {u"/*-- x*/", {{u"/*-- x*/", 257, 4}}},
      {u"N''", {{u"N''", 262, 7}}},
      {u"''''", {{u"''''", 262, 7}}},
      {u"'a'N'b'", {{u"'a'", 262, 7}, {u"N'b'", 262, 7}}},
      {u"'\\\\'", {{u"'\\\\'", 262, 7}}},
      {u"'a''\\b'", {{u"'a''\\b'", 262, 7}}},
      {u"'\u4e2d'", {{u"'\u4e2d'", 262, 7}}},
      {u"[a]]]", {{u"[a]]]", 264, 9}}},
      {u"[a'b\"c{d]", {{u"[a'b\"c{d]", 264, 9}}},
      {u"\"a[b]'\"", {{u"\"a[b]'\"", 264, 8}}},
      {u"{a]b}", {{u"{a]b}", 264, 10}}},
      {u"> =", {{u"> =", 266, 43}}},
      {u"<  >", {{u"<  >", 266, 43}}},
      {u"!  =", {{u"!  =", 266, 43}}},
      {u"< \t=", {{u"<", 60, 38}, {u" \t", 259, 3}, {u"=", 61, 35}}},
      {u"!", {{u"!", 265, 43}}},
      {u"select: ", {{u"select:", 276, 11}, {u" ", 259, 3}}},
      {u"x:1", {{u"x:", 276, 11}, {u"1", 263, 6}}},
      {u"$1..", {{u"$1", 263, 6}, {u".", 46, 24}, {u".", 46, 24}}},
      {u"1.e5", {{u"1.e5", 261, 6}}},
      {u".5e-3", {{u".5e-3", 261, 6}}},
      {u"0xAG", {{u"0xA", 261, 6}, {u"G", 264, 11}}},
      {u"::x", {{u"::", 290, 43}, {u"x", 264, 11}}},
      {u"@@1", {{u"@@1", 275, 17}}},
      {u"x<@@rowcount", {{u"x", 264, 11}, {u"<", 60, 38}, {u"@@rowcount", 1143, 12}}},
  });
}

// Backslash, a closing brace and control characters each get the same stray-character code; runs
// of blanks and of line breaks each join into one token.
TEST(MssqlScanner, StrayCharacters) {
  CheckCases({
      {u"\\", {{u"\\", 274, 42}}},
      {u"}", {{u"}", 274, 42}}},
      {u"\x01", {{u"\x01", 274, 42}}},
      {u"\x7f", {{u"\x7f", 274, 42}}},
      {u"\t \f", {{u"\t \f", 259, 3}}},
      {u"\n\r\n\r", {{u"\n\r\n\r", 260, 2}}},
  });
  // U+0000 does not end the input: it is a stray character like the others.
  scannertest::CheckNulIsAStrayCharacter<TLzLexerMssql>(WideString(u"'x\0y'", 5));
}

// A comment, string or quoted name still open at the end becomes a token with
// the rest of the text.
TEST(MssqlScanner, OpenLiteralAtEndOfInput) {
  CheckCases({
      {u"x 'abc", {{u"x", 264, 11}, {u" ", 259, 3}, {u"'abc", 262, 7}}},
      {u"'", {{u"'", 262, 7}}},
      {u"N'a''", {{u"N'a''", 262, 7}}},
      {u"'a\\", {{u"'a\\", 262, 7}}},
      {u"/* x", {{u"/* x", 257, 4}}},
      {u"/* a /* b */", {{u"/* a /* b */", 257, 4}}},
      {u"/* a *", {{u"/* a *", 257, 4}}},
      {u"[x", {{u"[x", 264, 9}}},
      {u"[x]", {{u"[x]", 264, 9}}},
      {u"\"x\r\n", {{u"\"x\r\n", 264, 8}}},
      {u"{x", {{u"{x", 264, 10}}},
  });
  // The scanner is usable again after the open literal and the end.
  scannertest::CheckUsableAfterOpenLiteral<TLzLexerMssql>();
}

TEST(MssqlScanner, Positions) {
  scannertest::CheckPositionRows(
      ScanAll(u"SELECT a\r\n  FROM\tt\rx\n/*1\n2*/ y"),
      {{u"SELECT", 1, 1, 0}, {u" ", 1, 7, 6},    {u"a", 1, 8, 7},   {u"\r\n", 1, 9, 8},
       {u"  ", 2, 1, 10},    {u"FROM", 2, 3, 12}, {u"\t", 2, 7, 16}, {u"t", 2, 8, 17},
       {u"\r", 2, 9, 18},    {u"x", 3, 1, 19},    {u"\n", 3, 2, 20}, {u"/*1\n2*/", 4, 1, 21},
       {u" ", 5, 4, 28},     {u"y", 5, 5, 29}});
}

// The probe texts come from the shared helper, so each scanner is checked on the same line-break
// layouts.
TEST(MssqlScanner, PositionsAfterBackingUpOverLineBreaks) {
  scannertest::CheckPositionsOfTexts<TLzLexerMssql>(scannertest::PositionProbeTexts());
}

// The helper returns false when there is no SQL Server corpus; the test is then skipped, not
// failed.
TEST(MssqlScanner, CorpusPositions) {
  if (!scannertest::CheckCorpusPositions<TLzLexerMssql>("mssql"))
    TESSARO_SKIP_WITHOUT_SHARED("no SQL Server corpus");
}

TEST(MssqlScanner, ResetBetweenInputsAndEndState) {
  TLzLexerMssql lexer;
  const std::vector<Scanned> second =
      scannertest::ScanAfterOpenLiteral(lexer, u"/* open", u"x\r\ny");
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].Line, 1);
  EXPECT_EQ(second[2].Line, 2);
  EXPECT_EQ(second[2].Column, 1);
  TSourceToken token;
  // At the end NextToken keeps returning 0, and a scan of an empty text yields no tokens at all.
  EXPECT_EQ(lexer.NextToken(token), 0);  // still at the end
  EXPECT_TRUE(ScanAll(lexer, u"").empty());
}

// The shared helper checks a long line; then a 500,000-character comment and name must come back
// unchanged, which means no character is lost while the buffers grow.
TEST(MssqlScanner, LongLinesAndTokensGrowTheBuffers) {
  scannertest::CheckLongLine<TLzLexerMssql>();
  // A long run of comment text and a long name.
  const WideString comment = u"/*" + WideString(500000, u'-') + u"*/";
  // The token texts joined in order must equal the input exactly.
  EXPECT_EQ(scannertest::Joined(ScanAll(comment)), comment);
  const WideString name = u"[" + WideString(500000, u'n') + u"]";
  const std::vector<Scanned> named = ScanAll(name);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].Text, name);
}

TEST(MssqlScanner, KeywordTableIsSortedForTheBinarySearch) {
  TLzLexerMssql lexer;
  // The lookup is a binary search, so the table must be sorted. The three class counts below add
  // up to its 395 entries (215 + 155 + 25).
  ASSERT_EQ(lexer.Keywords.size(), 395u);
  // Every word found with its code and class; words per class 11, 12 and 13.
  EXPECT_EQ(scannertest::CheckKeywordLookup(lexer), (std::vector<int>{215, 155, 25}));
  int32_t code = 0;
  // A word that only begins with a keyword ("SELECTS") and the empty text are both not found.
  EXPECT_FALSE(lexer.FindKeyword(u"SELECTS", code));
  EXPECT_FALSE(lexer.FindKeyword(u"", code));
}

TEST(MssqlScanner, GlobalVariables) {
  TLzLexerMssql lexer;
  const std::vector<std::pair<const char16_t*, int32_t>> vars = {
      {u"@@connections", 1122}, {u"@@CPU_BUSY", 1123}, {u"@@identity", 1154},
      {u"@@idle", 1129},        {u"@@textsize", 1147}, {u"@@version", 1153},
      {u"@@TRANCOUNT", 1152},   {u"@@spid", 1146},     {u"@@fetch_status", 1128}};
  // Spot checks of the lookup, in mixed case, against known codes before the full table pass
  // below.
  for (const auto& [name, want] : vars) {
    int32_t code = 0;
    EXPECT_TRUE(lexer.FindGlobalVariable(name, code)) << WideToUtf8(name);
    EXPECT_EQ(code, want);
  }
  // Every variable of the table scans as one token with its code, in any case.
  struct Var {
    const char* Name;
    int32_t Code;
  };
// Each TESSARO_GLOBAL_VARIABLE(name, code) line of the included table turns into a {"name", code}
// entry; #name turns the name into a string.
#define TESSARO_GLOBAL_VARIABLE(name, code) {#name, code},
  const Var table[] = {
#include "dialects/mssql/lzglobalvarsmssql.inc"
#include "sharedtestutil.h"
  };
#undef TESSARO_GLOBAL_VARIABLE
  // The table has 33 entries, so an entry added or dropped fails here first.
  ASSERT_EQ(std::size(table), 33u);
  for (const Var& var : table) {
    // Each name is scanned with an @@ prefix and must come back as one type-12 token carrying its
    // table code.
    const WideString lower = u"@@" + Utf8ToWide(var.Name);
    const std::vector<Scanned> got = ScanAll(lower);
    ASSERT_EQ(got.size(), 1u) << var.Name;
    EXPECT_EQ(got[0].Code, var.Code) << var.Name;
    EXPECT_EQ(got[0].Type, 12) << var.Name;
    WideString shouted = lower;
    // Subtracting 32 from a to z turns ASCII lowercase into uppercase, so the same name is checked
    // again in capitals.
    for (WideChar& c : shouted)
      if (c >= u'a' && c <= u'z') c = static_cast<WideChar>(c - 32);
    EXPECT_EQ(ScanAll(shouted)[0].Code, var.Code) << var.Name;
  }
  int32_t code = 0;
  // Neither "@@" alone nor a single-@ form of a name is a global variable.
  EXPECT_FALSE(lexer.FindGlobalVariable(u"@@", code));
  EXPECT_FALSE(lexer.FindGlobalVariable(u"@rowcount", code));
}

TEST(MssqlScanner, CharacterSets) {
  // $, % and ^ belong to both character sets; + is only punctuation, while ! and @ are only
  // operator characters.
  for (WideChar c : WideStringView(u"~!@#^&|?$%`")) EXPECT_TRUE(TLzLexerMssql::IsOperatorChar(c));
  EXPECT_FALSE(TLzLexerMssql::IsOperatorChar(u'+'));
  for (WideChar c : WideStringView(u",()[].;$:+-*/%^<>="))
    EXPECT_TRUE(TLzLexerMssql::IsPunctuationChar(c));
  EXPECT_FALSE(TLzLexerMssql::IsPunctuationChar(u'!'));
  EXPECT_FALSE(TLzLexerMssql::IsPunctuationChar(u'@'));
}

// Every script of the SQL Server corpus scans without loss.
TEST(MssqlScanner, CorpusRoundTrip) {
  // Needs the shared corpus; when it is missing the test is skipped.
  if (!scannertest::CheckCorpusRoundTrip<TLzLexerMssql>("mssql"))
    TESSARO_SKIP_WITHOUT_SHARED("no SQL Server corpus");
}

}  // namespace
