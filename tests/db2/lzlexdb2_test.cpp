/*
 * Tests the DB2 scanner TLzLexerdb2 mostly through tables of input texts, each paired with its
 * expected tokens as text, code and type and run by scannertest::CheckCases. A setup callback can
 * change the lexer before scanning, as with the '@' delimiter, the placeholder flag or the keyword
 * lists. SourceOfDb2 is handed to every check so that a token's text can be mapped back to the
 * input. Further tests cover positions, long lines, the keyword table and registration with the
 * parser factory, and the corpus tests skip when no DB2 corpus is found.
 */
#include "dialects/db2/lzlexdb2.h"

#include <gtest/gtest.h>

#include "core/parserfactory.h"
#include "scannertestutil.h"
#include "sharedtestutil.h"

namespace {

using scannertest::Case;
using scannertest::Scanned;
using scannertest::Show;

// The input text of a token: a backslash token (a line break with the text
// CR LF) stands for the backslash it was.
WideString SourceOfDb2(const Scanned& token) {
  // Without this mapping, round-trip checks would compare the token's CR LF text against the
  // single backslash in the input and fail.
  return token.Type == ttDialectClass53 ? WideString(u"\\") : scannertest::SourceOf(token);
}

// Default scanning types '@' as code 64, type 51, as the second check in AtSignAsDelimiter shows,
// so tests needing '@' as the terminator pass this as their setup.
void SetAtSignDelimiter(TLzLexerdb2& lexer) { lexer.DelimiterChar = u'@'; }

// The empty setup leaves the lexer with its defaults.
void Check(const std::vector<Case>& cases) {
  scannertest::CheckCases<TLzLexerdb2>(cases, {}, SourceOfDb2);
}

std::vector<Scanned> Scan(WideStringView text) { return scannertest::ScanAll<TLzLexerdb2>(text); }

// "select" and "SELECT" both give code 301, so keyword lookup ignores case, while a plain word
// such as "K" gets 264.
TEST(Db2Scanner, WordsAndKeywords) {
  Check({
      {u"select", {{u"select", 301, 12}}},
      {u"SELECT", {{u"SELECT", 301, 12}}},
      {u"denserank", {{u"denserank", 264, 12}}},
      {u"action", {{u"action", 855, 11}}},
      {u"CURRENT_SCHEMA", {{u"CURRENT_SCHEMA", 1038, 12}}},
      {u"CURRENT_DATE", {{u"CURRENT_DATE", 264, 12}}},
      {u"K M XML", {{u"K", 264, 11}, {u" ", 259, 3}, {u"M", 264, 11}, {u" ", 259, 3},
                    {u"XML", 264, 11}}},
      {u"t.*", {{u"t", 264, 11}, {u".", 46, 24}, {u"*", 42, 32}}},
      {u"#x $y", {{u"#x", 264, 11}, {u" ", 259, 3}, {u"$y", 264, 11}}},
      {u":abc", {{u":abc", 267, 16}}},
      {u"lbl:", {{u"lbl:", 279, 11}}},
      {u"&v &&v", {{u"&v", 264, 11}, {u" ", 259, 3}, {u"&&v", 264, 11}}},
      {u"?", {{u"?", 264, 27}}},
  });
}

TEST(Db2Scanner, Numbers) {
  // "0x1f" is one number, but "0x1F" stops after "0x1" and "0X1" stops after "0": the prefix and
  // hex digits are matched in lower case only. "1..5" gives the number 1 alone because ".."
  // follows it.
  Check({
      {u"1..5", {{u"1", 263, 6}, {u"..", 269, 43}, {u"5", 263, 6}}},
      {u"1.5E-3", {{u"1.5E-3", 261, 6}}},
      {u".5", {{u".5", 261, 6}}},
      {u"1. ", {{u"1.", 261, 6}, {u" ", 259, 3}}},
      {u"0x1f", {{u"0x1f", 261, 6}}},
      {u"0x1F", {{u"0x1", 261, 6}, {u"F", 264, 11}}},
      {u"0X1", {{u"0", 263, 6}, {u"X1", 264, 11}}},
      {u"42", {{u"42", 263, 6}}},
  });
}

TEST(Db2Scanner, Operators) {
  // Blanks may stand inside an operator, as "< >", "! >" and "( + )" show, each coming out as one
  // token.
  Check({
      {u"x=-1", {{u"x", 264, 11}, {u"=", 61, 35}, {u"-", 45, 31}, {u"1", 263, 6}}},
      {u"a?-b", {{u"a", 264, 11}, {u"?-", 265, 43}, {u"b", 264, 11}}},
      {u"!=", {{u"!=", 266, 43}}},
      {u"<>", {{u"<>", 266, 43}}},
      {u"< >", {{u"< >", 266, 43}}},
      {u"<=", {{u"<=", 266, 43}}},
      {u"! >", {{u"! >", 266, 43}}},
      {u"||", {{u"||", 265, 43}}},
      {u"->", {{u"->", 280, 46}}},
      {u"=>", {{u"=>", 265, 43}}},
      {u":=", {{u":=", 268, 43}}},
      {u"(+)", {{u"(+)", 289, 43}}},
      {u"( + )", {{u"( + )", 289, 43}}},
      {u"a=--note", {{u"a", 264, 11}, {u"=", 61, 35}, {u"--note", 258, 5}}},
      {u"a+/*c*/b", {{u"a", 264, 11}, {u"+", 43, 30}, {u"/*c*/", 257, 4}, {u"b", 264, 11}}},
      {u"@x", {{u"@", 64, 51}, {u"x", 264, 11}}},
      {u"(a,-1)", {{u"(", 40, 47}, {u"a", 264, 11}, {u",", 44, 23}, {u"-", 45, 31},
                   {u"1", 263, 6}, {u")", 41, 48}}},
      {u"=&", {{u"=", 61, 35}, {u"&", 265, 43}}},
      {u"{", {{u"{", 274, 42}}},
  });
}

// A backslash outside strings stands for a line break; followed by an operator
// character it begins an operator run.
TEST(Db2Scanner, Backslash) {
  // The backslash before CR LF becomes its own token of type 53 with text CR LF, and the real line
  // break follows as a second token of type 2.
  Check({
      {u"a \\\r\nb", {{u"a", 264, 11}, {u" ", 259, 3}, {u"\r\n", 260, 53}, {u"\r\n", 260, 2},
                      {u"b", 264, 11}}},
      {u"\\=", {{u"\\=", 265, 43}}},
  });
}

// "@" is the statement terminator when it is the delimiter.
TEST(Db2Scanner, AtSignAsDelimiter) {
  // With the delimiter set, "@" after END comes out as code 59, type 19, instead of 64, 51.
  scannertest::CheckCases<TLzLexerdb2>({{u"END@", {{u"END", 313, 12}, {u"@", 59, 19}}}},
                                       SetAtSignDelimiter, SourceOfDb2);
  Check({{u"END@", {{u"END", 313, 12}, {u"@", 64, 51}}}});
}

TEST(Db2Scanner, CommentsStringsAndNames) {
  // 300 characters puts the name past the 255-character cut that this case rules out.
  const WideString longName = u"\"" + WideString(300, u'n') + u"\"";
  Check({
      {u"N'abc'", {{u"N'abc'", 262, 7}}},
      {u"x'0A'", {{u"x'0A'", 262, 7}}},
      {u"G  'x'", {{u"G  'x'", 262, 7}}},
      {u"'it''s'", {{u"'it''s'", 262, 7}}},
      {u"'a\\'b'", {{u"'a\\'b'", 262, 7}}},
      {u"'\\''", {{u"'\\'", 262, 7}, {u"'", 262, 7}}},
      {u"'a\r\n\r\nb'", {{u"'a\r\n\r\nb'", 262, 7}}},
      {u"\"a\"\"b\"", {{u"\"a\"\"b\"", 264, 8}}},
      {u"/* a /* b */ c */", {{u"/* a /* b */ c */", 257, 4}}},
      {u"/* c */+", {{u"/* c */", 257, 4}, {u"+", 43, 30}}},
      {u"/* x /* y */, z", {{u"/* x /* y */", 257, 4}, {u",", 44, 23}, {u" ", 259, 3},
                           {u"z", 264, 11}}},
      // Quoted names are not cut at 255 characters.
      {longName, {{longName, 264, 8}}},
      // String text that runs into a backslash stays in the string.
      {u"'..\\dir' x", {{u"'..\\dir'", 262, 7}, {u" ", 259, 3}, {u"x", 264, 11}}},
      {u"'=\\b'", {{u"'=\\b'", 262, 7}}},
      // Inside a quoted name the openers of other forms are text.
      {u"\"'\"", {{u"\"'\"", 264, 8}}},
      {u"\"/*\"", {{u"\"/*\"", 264, 8}}},
      {u"\"x'\"", {{u"\"x'\"", 264, 8}}},
  });
}

// Rules with no case above: the content runs of strings, quoted names and
// comments, and the openers of other forms met inside them.
TEST(Db2Scanner, InsideLiterals) {
  Check({
      {u"'N'", {{u"'N'", 262, 7}}},
      {u"'/*'", {{u"'/*'", 262, 7}}},
      {u"'a--\\b'", {{u"'a--\\b'", 262, 7}}},
      {u"'\\ab'", {{u"'\\ab'", 262, 7}}},
      {u"\"a\r\n\r\nb\"", {{u"\"a\r\n\r\nb\"", 264, 8}}},
      {u"\"a\nb\"", {{u"\"a\nb\"", 264, 8}}},
      {u"\"--x\"", {{u"\"--x\"", 264, 8}}},
      {u"/* /*+ */ */", {{u"/* /*+ */ */", 257, 4}}},
      {u"/**/", {{u"/**/", 257, 4}}},
  });
}

TEST(Db2Scanner, BlanksLineBreaksAndStrayCharacters) {
  // Control characters such as DEL, NUL or 0x1f each come out as a single token of code 274, the
  // same as "{" and "}".
  Check({
      {u"\t\f ", {{u"\t\f ", 259, 3}}},
      {u"a\r\rb", {{u"a", 264, 11}, {u"\r\r", 260, 2}, {u"b", 264, 11}}},
      {u"0x", {{u"0x", 261, 6}}},
      {u"@@", {{u"@", 64, 51}, {u"@", 64, 51}}},
      {u"}", {{u"}", 274, 42}}},
      {u"\x7f", {{u"\x7f", 274, 42}}},
      {u"\x01", {{u"\x01", 274, 42}}},
      {u"\x0b", {{u"\x0b", 274, 42}}},
      {u"\x1f", {{u"\x1f", 274, 42}}},
  });
}

// Without the question-mark flag "?" stays an operator; the added and removed
// keyword lists retype words by their class.
TEST(Db2Scanner, QuestionMarkFlagAndKeywordLists) {
  // Clearing PlaceholderAsIdentifier turns "?" from 264, 27 into 265, 43.
  scannertest::CheckCases<TLzLexerdb2>(
      {{u"?", {{u"?", 265, 43}}}},
      [](TLzLexerdb2& lexer) { lexer.PlaceholderAsIdentifier = false; }, SourceOfDb2);
  // The lists change only the type: "action" keeps code 855 but moves from 11 to 12, and "select"
  // keeps 301 but drops to 11. The quoted "foo" and the unlisted "delete" are left as they are.
  scannertest::CheckCases<TLzLexerdb2>(
      {
          {u"action", {{u"action", 855, 12}}},
          {u"foo", {{u"foo", 264, 12}}},
          {u"\"foo\"", {{u"\"foo\"", 264, 8}}},
          {u"select", {{u"select", 301, 11}}},
          {u"denserank", {{u"denserank", 264, 11}}},
          {u"delete", {{u"delete", 303, 12}}},
      },
      [](TLzLexerdb2& lexer) {
        // The lists are in upper case yet match lower-case input.
        lexer.AddedKeywords = {u"ACTION", u"FOO"};
        lexer.RemovedKeywords = {u"DENSERANK", u"SELECT"};
      },
      SourceOfDb2);
}

TEST(Db2Scanner, OpenLiteralAtEndOfInput) {
  // A literal left open runs to the end of input as one token. "x 'abc" takes in the x and the
  // blank as a string prefix, like "G  'x'", while "y 'abc" keeps y apart.
  Check({
      {u"y 'abc", {{u"y", 264, 11}, {u" ", 259, 3}, {u"'abc", 262, 7}}},
      {u"x 'abc", {{u"x 'abc", 262, 7}}},
      {u"/* x", {{u"/* x", 257, 4}}},
      {u"\"x", {{u"\"x", 264, 8}}},
      {u"'a\\", {{u"'a\\", 262, 7}}},
  });
  // Checks that a lexer can still scan correctly after it has stopped inside an open literal.
  scannertest::CheckUsableAfterOpenLiteral<TLzLexerdb2>();
}

TEST(Db2Scanner, NulIsAStrayCharacter) {
  // The length is passed explicitly so that the embedded NUL stays in the string.
  scannertest::CheckNulIsAStrayCharacter<TLzLexerdb2>(WideString(u"/*\0*/", 5));
}

TEST(Db2Scanner, Positions) {
  const std::vector<Scanned> got = Scan(u"a /* x\r\ny */ b");
  ASSERT_EQ(got.size(), 5u) << Show(got);
  EXPECT_EQ(got[2].Line, 1);
  EXPECT_EQ(got[2].Column, 3);
  EXPECT_EQ(got[4].Line, 2);
  EXPECT_EQ(got[4].Column, 6);
  EXPECT_EQ(got[4].Offset, 13);
}

TEST(Db2Scanner, PositionsAfterBackingUpOverLineBreaks) {
  // The probes are run twice, with and without the '@' delimiter, because the delimiter changes
  // how "@" is scanned.
  scannertest::CheckPositionsOfTexts<TLzLexerdb2>(scannertest::PositionProbeTexts(), {},
                                                  SourceOfDb2);
  scannertest::CheckPositionsOfTexts<TLzLexerdb2>(scannertest::PositionProbeTexts(),
                                                  SetAtSignDelimiter, SourceOfDb2);
}

TEST(Db2Scanner, CorpusPositions) {
  // CheckCorpusRoundTrip and CheckCorpusPositions return false when the corpus is missing, and the
  // test is then skipped instead of failed.
  if (!scannertest::CheckCorpusPositions<TLzLexerdb2>("db2", SetAtSignDelimiter, SourceOfDb2))
    TESSARO_SKIP_WITHOUT_SHARED("no DB2 corpus");
}

TEST(Db2Scanner, LongLinesAndTokensGrowTheBuffers) {
  scannertest::CheckLongLine<TLzLexerdb2>(SourceOfDb2);
}

TEST(Db2Scanner, KeywordTable) {
  TLzLexerdb2 lexer;
  ASSERT_EQ(lexer.Keywords.size(), 549u);
  EXPECT_EQ(scannertest::CheckKeywordLookup(lexer), (std::vector<int>{152, 251, 146}));
  // Both the underscore and the joined spellings of these words must be found in the table.
  for (const char16_t* word : {u"DENSE_RANK", u"DENSERANK", u"ROW_NUMBER", u"ROWNUMBER", u"ROW",
                               u"ROWS"}) {
    int32_t code = 0;
    EXPECT_TRUE(lexer.FindKeyword(word, code)) << WideToUtf8(word);
  }
}

TEST(Db2Scanner, CorpusRoundTrip) {
  if (!scannertest::CheckCorpusRoundTrip<TLzLexerdb2>("db2", SetAtSignDelimiter, SourceOfDb2))
    TESSARO_SKIP_WITHOUT_SHARED("no DB2 corpus");
}

// The library registers the scanner with the parser factory.
TEST(Db2Scanner, MadeByTheParserFactory) {
  scannertest::CheckMadeByTheParserFactory(5, u"TLzLexerdb2");
}

}  // namespace
