// Helpers for the dialect scanner tests: scan a text into (text, code, type,
// position) records and compare them with a table of expected tokens.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/lzlexlib.h"
#include "core/parserfactory.h"
#include "core/sourcetoken.h"
#include "platform/codepage.h"
#include "platform/textcompare.h"
#include "platform/wstr.h"

namespace scannertest {

struct Scanned {
  WideString Text;
  WideString RawText;
  int32_t Code;
  int32_t Type;
  int32_t Line;
  int32_t Column;
  int32_t Offset;
};

// Scans the whole text.
template <class TLexer>
std::vector<Scanned> ScanAll(TLexer& lexer, WideStringView text) {
  lexer.SetInput(text);
  lexer.Reset();
  std::vector<Scanned> out;
  for (size_t guard = 0; guard <= text.size() + 1; ++guard) {
    TSourceToken token;
    const int32_t code = lexer.NextToken(token);
    if (code == 0) break;
    EXPECT_EQ(code, token.TokenCode);
    out.push_back({token.SourceCode, token.RareLayout().RawText, code, token.TokenType, token.XPosition,
                   token.YPosition, lexer.LastTokenOffset});
  }
  return out;
}

template <class TLexer>
std::vector<Scanned> ScanAll(WideStringView text) {
  TLexer lexer;
  return ScanAll(lexer, text);
}

inline WideString Joined(const std::vector<Scanned>& tokens) {
  WideString all;
  for (const Scanned& t : tokens) all += t.RawText.empty() ? t.Text : t.RawText;
  return all;
}

inline std::string Show(const std::vector<Scanned>& tokens) {
  std::string s;
  for (const Scanned& t : tokens)
    s += "[" + WideToUtf8(t.Text) + "] " + std::to_string(t.Code) + "/" + std::to_string(t.Type) +
         "\n";
  return s;
}

struct Expected {
  WideString Text;
  int32_t Code;
  int32_t Type;
};

struct Case {
  WideString Input;
  std::vector<Expected> Tokens;
};

// The input text a token stands for: its raw text when it has one, else its
// text.
inline WideString SourceOf(const Scanned& token) {
  return token.RawText.empty() ? token.Text : token.RawText;
}

// Each case: the tokens' text, code and type, and the tokens give back the
// input (Source gives the input text of a token).
template <class TLexer>
void CheckCases(const std::vector<Case>& cases, const std::function<void(TLexer&)>& setup = {},
                const std::function<WideString(const Scanned&)>& source = SourceOf) {
  for (const Case& c : cases) {
    TLexer lexer;
    if (setup) setup(lexer);
    const std::vector<Scanned> got = ScanAll(lexer, c.Input);
    SCOPED_TRACE("input: " + WideToUtf8(c.Input) + "\n" + Show(got));
    ASSERT_EQ(got.size(), c.Tokens.size());
    WideString joined;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Text, c.Tokens[i].Text) << "token " << i;
      EXPECT_EQ(got[i].Code, c.Tokens[i].Code) << "token " << i;
      EXPECT_EQ(got[i].Type, c.Tokens[i].Type) << "token " << i;
      joined += source(got[i]);
    }
    EXPECT_EQ(joined, c.Input);
  }
}

// Each token's text, line, column and offset.
struct PositionRow {
  WideString Text;
  int32_t Line, Column, Offset;
};

inline void CheckPositionRows(const std::vector<Scanned>& got, const std::vector<PositionRow>& want) {
  ASSERT_EQ(got.size(), want.size()) << Show(got);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].Text, want[i].Text) << i;
    EXPECT_EQ(got[i].Line, want[i].Line) << i;
    EXPECT_EQ(got[i].Column, want[i].Column) << i;
    EXPECT_EQ(got[i].Offset, want[i].Offset) << i;
  }
}

// A line much longer than the runtime's initial buffers, holding a string far
// longer than any fixed-size push-back or match buffer would hold: "select", a blank,
// the string (700,002 characters), then 20,000 "a+" and "1". Its tokens are
// returned after checking the string and that they give back the text.
template <class TLexer>
std::vector<Scanned> CheckLongLine(const std::function<WideString(const Scanned&)>& source = SourceOf) {
  WideString text = u"select '" + WideString(700000, u'x') + u"' v, ";
  for (int i = 0; i < 20000; ++i) text += u"a+";
  text += u"1";
  const std::vector<Scanned> got = ScanAll<TLexer>(text);
  WideString joined;
  for (const Scanned& t : got) joined += source(t);
  EXPECT_EQ(joined, text);
  EXPECT_GE(got.size(), 5u);
  if (got.size() >= 5) {
    EXPECT_EQ(got[2].Code, cString);
    EXPECT_EQ(got[2].Text.size(), 700002u);
  }
  return got;
}

// U+0000 does not end the input: it is a stray character like the others, and
// text inside a literal (WithNul, one token).
template <class TLexer>
void CheckNulIsAStrayCharacter(const WideString& withNul) {
  const std::vector<Scanned> got = ScanAll<TLexer>(WideString(u"a\0b", 3));
  ASSERT_EQ(got.size(), 3u) << Show(got);
  EXPECT_EQ(got[1].Text, WideString(1, u'\0'));
  EXPECT_EQ(got[1].Code, cUnknownChar);
  EXPECT_EQ(got[1].Type, ttOtherChar);
  EXPECT_EQ(got[2].Text, u"b");
  const std::vector<Scanned> inLiteral = ScanAll<TLexer>(withNul);
  ASSERT_EQ(inLiteral.size(), 1u) << Show(inLiteral);
  EXPECT_EQ(inLiteral[0].Text, withNul);
}

// Scans Open (a literal still open at the end of the input), checks that the
// scanner is back in its start state, and returns the tokens of Next scanned
// by the same scanner.
template <class TLexer>
std::vector<Scanned> ScanAfterOpenLiteral(TLexer& lexer, WideStringView open, WideStringView next) {
  ScanAll(lexer, open);
  EXPECT_EQ(lexer.GetStartState(), 0);
  return ScanAll(lexer, next);
}

// After a string open at the end of the input the scanner is back in its
// normal state and scans the next input from the start.
template <class TLexer>
void CheckUsableAfterOpenLiteral() {
  TLexer lexer;
  const std::vector<Scanned> again = ScanAfterOpenLiteral(lexer, u"'open", u"a");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].Code, cIdentifier);
}

// The line and column (both from 1, columns in UTF-16 units) of every offset
// of Text, and of the offset just past its end. A line ends after LF, after
// CR LF and after a CR not followed by LF.
struct TextPosition {
  int32_t Line;
  int32_t Column;
};

inline std::vector<TextPosition> PositionsOf(WideStringView text) {
  std::vector<TextPosition> out;
  out.reserve(text.size() + 1);
  TextPosition at{1, 1};
  for (size_t i = 0; i < text.size(); ++i) {
    out.push_back(at);
    const WideChar c = text[i];
    if (c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
      at = {at.Line + 1, 1};
    else
      ++at.Column;
  }
  out.push_back(at);
  return out;
}

// Every token starts where the tokens before it end: its offset is the length
// of their texts together, and its line and column are those that text ends
// at. Reports the first token that does not (with Where in the message).
inline void CheckPositions(const std::vector<Scanned>& tokens, const std::string& where,
                           const std::function<WideString(const Scanned&)>& source = SourceOf) {
  WideString all;
  std::vector<size_t> starts;
  starts.reserve(tokens.size());
  for (const Scanned& t : tokens) {
    starts.push_back(all.size());
    all += source(t);
  }
  const std::vector<TextPosition> positions = PositionsOf(all);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const TextPosition want = positions[starts[i]];
    const Scanned& t = tokens[i];
    if (t.Line == want.Line && t.Column == want.Column &&
        t.Offset == static_cast<int32_t>(starts[i]))
      continue;
    ADD_FAILURE() << where << ": token " << i << " [" << WideToUtf8(t.Text) << "] at line "
                  << t.Line << " column " << t.Column << " offset " << t.Offset
                  << ", expected line " << want.Line << " column " << want.Column << " offset "
                  << starts[i];
    return;
  }
}

// Scans each text and checks the positions of its tokens.
template <class TLexer>
void CheckPositionsOfTexts(const std::vector<WideString>& texts,
                           const std::function<void(TLexer&)>& setup = {},
                           const std::function<WideString(const Scanned&)>& source = SourceOf) {
  TLexer lexer;
  if (setup) setup(lexer);
  for (const WideString& text : texts)
    CheckPositions(ScanAll(lexer, text), "input " + WideToUtf8(text), source);
}

// Texts in which a rule backs up over a line break, and other line-break
// layouts, for the position checks of every dialect.
inline std::vector<WideString> PositionProbeTexts() {
  return {
      u"select * from t where exists (\r\nwith x as (select 1 from dual) select * from x)",
      u"a (\r\n+ b)\r\nc",
      u"a ( \n\n + x\r\n)",
      u"x(\r\r\n+\r)",
      u"where a = :\"ab\r\ncd\r\n e",
      u"where a = : \"b\r\nc\" + 1",
      u"a\rb\r\n\nc\n\rd",
      u"\r\n\r\n  x",
      u"'a\r\nb' /* c\r\n\r\nd */ \"e\r\nf\" [g\r\nh]\r\n-- i\r\nj",
      u"a\\\r\nb @\r\nc;\r\n/\r\n",
      u"x <\r\n= y >\r\n\r\n= z !\r\n<",
      u"1.\r\n.2 3e\r\n4 0x\r\n",
  };
}

// The position check over every script of a corpus folder; False when the
// folder is absent.
template <class TLexer>
bool CheckCorpusPositions(const char* dialect, const std::function<void(TLexer&)>& setup = {},
                          const std::function<WideString(const Scanned&)>& source = SourceOf);

// The keyword table: every word is found by the binary search with its own code
// and class; returns the number of words per class 11, 12 and 13.
inline std::vector<int> CheckKeywordLookup(TLzCustomLexer& lexer) {
  std::vector<int> perClass(3, 0);
  for (const TRWord& entry : lexer.Keywords) {
    int32_t code = 0;
    EXPECT_TRUE(lexer.FindKeyword(entry.Word, code)) << WideToUtf8(entry.Word);
    EXPECT_EQ(code, entry.Code) << WideToUtf8(entry.Word);
    EXPECT_EQ(lexer.KeywordClass, entry.Class) << WideToUtf8(entry.Word);
    WideString lower;
    for (WideChar c : entry.Word) lower.push_back(c >= u'A' && c <= u'Z' ? c + 32 : c);
    code = 0;
    EXPECT_TRUE(lexer.FindKeyword(lower, code)) << WideToUtf8(lower);
    EXPECT_EQ(code, entry.Code);
    if (entry.Class >= 11 && entry.Class <= 13) ++perClass[entry.Class - 11];
  }
  for (size_t i = 1; i < lexer.Keywords.size(); ++i) {
    EXPECT_LT(CompareTextInvariant(lexer.Keywords[i - 1].Word, lexer.Keywords[i].Word), 0)
        << WideToUtf8(lexer.Keywords[i].Word);
  }
  return perClass;
}

// The scripts of ../shared/corpus/<dialect>, decoded by byte-order mark.
struct CorpusScript {
  std::filesystem::path Path;
  WideString Text;
};

inline std::vector<CorpusScript> ReadCorpus(const char* dialect) {
  std::vector<CorpusScript> out;
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / dialect;
  if (!std::filesystem::is_directory(dir)) return out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    out.push_back({entry.path(), DecodeTextByBom(buffer.str())});
  }
  return out;
}

inline bool CorpusExists(const char* dialect) {
  return std::filesystem::is_directory(std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" /
                                       dialect);
}

// Every script of a corpus folder scans without loss: the tokens give back its
// text. False when the folder is absent.
template <class TLexer>
bool CheckCorpusRoundTrip(const char* dialect, const std::function<void(TLexer&)>& setup = {},
                          const std::function<WideString(const Scanned&)>& source = SourceOf) {
  if (!CorpusExists(dialect)) return false;
  TLexer lexer;
  if (setup) setup(lexer);
  const std::vector<CorpusScript> scripts = ReadCorpus(dialect);
  EXPECT_FALSE(scripts.empty());
  for (const CorpusScript& script : scripts) {
    WideString joined;
    for (const Scanned& t : ScanAll(lexer, script.Text)) joined += source(t);
    EXPECT_EQ(joined, script.Text) << script.Path;
  }
  return true;
}

// The parser factory makes the scanner of a vendor, with its keyword table.
inline void CheckMadeByTheParserFactory(uint8_t vendor, const WideString& className) {
  auto lexer = TLzParserFactory(vendor).CreateLexer();
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->ClassName(), className);
  EXPECT_FALSE(lexer->Keywords.empty());
}

template <class TLexer>
bool CheckCorpusPositions(const char* dialect, const std::function<void(TLexer&)>& setup,
                          const std::function<WideString(const Scanned&)>& source) {
  if (!CorpusExists(dialect)) return false;
  TLexer lexer;
  if (setup) setup(lexer);
  for (const CorpusScript& script : ReadCorpus(dialect))
    CheckPositions(ScanAll(lexer, script.Text), script.Path.string(), source);
  return true;
}

}  // namespace scannertest
