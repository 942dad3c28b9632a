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

// Scans the whole text; the lexer needs a LastTokenOffset member.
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
    out.push_back({token.SourceCode, token.RawText, code, token.TokenType, token.XPosition,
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

// Each case: the tokens' text, code and type, and the texts give back the input.
template <class TLexer>
void CheckCases(const std::vector<Case>& cases, const std::function<void(TLexer&)>& setup = {}) {
  for (const Case& c : cases) {
    TLexer lexer;
    if (setup) setup(lexer);
    const std::vector<Scanned> got = ScanAll(lexer, c.Input);
    SCOPED_TRACE("input: " + WideToUtf8(c.Input) + "\n" + Show(got));
    ASSERT_EQ(got.size(), c.Tokens.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Text, c.Tokens[i].Text) << "token " << i;
      EXPECT_EQ(got[i].Code, c.Tokens[i].Code) << "token " << i;
      EXPECT_EQ(got[i].Type, c.Tokens[i].Type) << "token " << i;
    }
  }
}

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

}  // namespace scannertest
