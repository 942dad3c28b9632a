// Helpers for the driver tests: scanning a text through a driver, finding its
// tokens, and checks that run on a real dialect scanner.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lzlexlib.h"
#include "core/tessaro.h"
#include "sharedtestutil.h"

namespace drivertest {

// What a fresh driver of the vendor makes of Text when it formats it: the
// result of PrettyPrint, the formatted text and the error messages. The second
// pass of a formatted text, that should give back that text.
struct TFormatted {
  int32_t Result = 0;
  WideString Text;
  WideString Messages;
};
inline TFormatted FormattedAgain(uint8_t vendor, const WideString& text) {
  TCustomTessaro driver(vendor);
  driver.SetSqlText(text);
  TFormatted formatted;
  formatted.Result = driver.PrettyPrint();
  formatted.Text = driver.FormattedSqlText().GetText();
  formatted.Messages = driver.ErrorMessages();
  return formatted;
}

// Formats every corpus script of the folder (in name order) and formats the
// result again with the same options: the names of the scripts whose second
// text differs from the first, each followed by whether it differs. Empty
// when the corpus folder is absent.
inline std::vector<std::pair<std::string, bool>> SecondPassResultsAt(uint8_t vendor,
                                                                   const std::filesystem::path& dir);
inline std::vector<std::pair<std::string, bool>> SecondPassResults(uint8_t vendor, const char* folder) {
  return SecondPassResultsAt(vendor, std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / folder);
}

// The same over the .sql scripts of any folder.
inline std::vector<std::pair<std::string, bool>> SecondPassResultsAt(uint8_t vendor,
                                                                   const std::filesystem::path& dir) {
  std::vector<std::pair<std::string, bool>> results;
  if (!std::filesystem::is_directory(dir)) return results;
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".sql") paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    TCustomTessaro first(vendor);
    first.Sqlfilename = Utf8ToWide(path);
    first.PrettyPrint();
    const WideString once = first.FormattedSqlText().GetText();
    results.emplace_back(std::filesystem::path(path).filename().string(), FormattedAgain(vendor, once).Text != once);
  }
  return results;
}

// Prepares the driver's text and runs its lexing pass, without splitting.
inline void ScanOnly(TCustomTessaro& d) {
  EXPECT_EQ(d.PrepareInput(), 0) << WideToUtf8(d.ErrorMessages());
  d.Tokenize();
}

// A driver of the vendor that has scanned Text (input preparation and the lexing
// pass; no splitting).
inline std::unique_ptr<TCustomTessaro> Scanned(uint8_t vendor, const WideString& text) {
  auto d = std::make_unique<TCustomTessaro>(vendor);
  d->SetSqlText(text);
  ScanOnly(*d);
  return d;
}

// The same with SQL*Plus command lines processed or not.
inline std::unique_ptr<TCustomTessaro> Scanned(uint8_t vendor, const WideString& text,
                                               bool sqlplus) {
  auto d = std::make_unique<TCustomTessaro>(vendor);
  d->IsProcessSqlplusCmd = sqlplus;
  d->SetSqlText(text);
  ScanOnly(*d);
  return d;
}

// The n-th token (0-based) of the driver's list whose text is `text`.
inline TSourceToken* Find(TCustomTessaro& d, WideStringView text, int n = 0) {
  TSourceTokenList* list = d.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (t->SourceCode == text && n-- == 0) return t;
  }
  ADD_FAILURE() << "no token " << WideToUtf8(text);
  static TSourceToken none;
  return &none;
}

// Loads every script of ../shared/corpus/<folder> through a driver of the vendor and checks
// that the tokens give back the prepared text, each at the line and column of its first
// character.
inline void CheckCorpusThroughDriver(uint8_t vendor, const char* folder) {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / folder;
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
  TCustomTessaro d(vendor);
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    ++scripts;
    SCOPED_TRACE(entry.path().string());
    d.Sqlfilename = Utf8ToWide(entry.path().string());
    const int32_t prepared = d.PrepareInput();
    if (d.SqlText.Count() == 0) {
      EXPECT_EQ(prepared, 1);  // "No sql statement!"
      continue;
    }
    ASSERT_EQ(prepared, 0) << WideToUtf8(d.ErrorMessages());
    d.Tokenize();
    WideString expected;
    for (const WideString& line : d.SqlText) expected += line + u"\r\n";
    WideString joined;
    int32_t line = 1, column = 1;
    TSourceTokenList* list = d.SourceTokenList();
    for (int i = 0; i < list->GetCount(); ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      ASSERT_EQ(t->ListIndex, i);
      ASSERT_EQ(t->XPosition, line) << "token " << i << " [" << WideToUtf8(t->SourceCode) << "]";
      ASSERT_EQ(t->YPosition, column) << "token " << i << " [" << WideToUtf8(t->SourceCode) << "]";
      // Emptied blanks and bind variables keep their source text as raw text.
      const WideString& text = t->RareLayout().RawText.empty() ? t->SourceCode : t->RareLayout().RawText;
      for (WideChar c : text) {
        if (c == u'\n') {
          ++line;
          column = 1;
        } else if (c != u'\r') {
          ++column;
        }
      }
      joined += text;
    }
    EXPECT_EQ(joined, expected);
  }
  EXPECT_GT(scripts, 0);
}

// A vendor without lexing-pass rules: the driver's delimiter, no SQL*Plus or substitution
// handling, and tokens as the scanner made them.
inline void ExpectDelimiterAndNoVendorRules(uint8_t vendor, WideChar delimiter) {
  TCustomTessaro d(vendor);
  EXPECT_EQ(d.GetDelimiterChar(), delimiter);
  EXPECT_EQ(d.GetLexer()->DelimiterChar, delimiter);
  EXPECT_FALSE(d.IsProcessSqlplusCmd);
  EXPECT_FALSE(d.IsProcessSubstitutionVar);

  // Lines that the SQL Server, Oracle and DB2 passes would re-code.
  const WideString text =
      u"select 1 go\r\nbegin;\r\nselect * from a inner b for all x;\r\n"
      u"set x = 1;\r\n/\r\necho hi\r\nselect 2 -- ScriptOptions\r\n"
      u"create table t (a int, constraint c primary key (a))";
  d.SetSqlText(text);
  ScanOnly(d);
  TSourceTokenList* list = d.SourceTokenList();
  ASSERT_GT(list->GetCount(), 0);

  // The same text scanned without the lexing pass: same codes and types, token by
  // token, apart from the merged line breaks and the blanks emptied before them.
  TSourceTokenList raw(true);
  d.ParseStrToTokenList(nullptr, text, 0, &raw);
  int r = 0;
  for (int i = 0; i < list->GetCount(); ++i, ++r) {
    TSourceToken* t = list->GetSourceTokens(i);
    ASSERT_LT(r, raw.GetCount());
    TSourceToken* u = raw.GetSourceTokens(r);
    SCOPED_TRACE("token " + std::to_string(i) + " [" + WideToUtf8(u->SourceCode) + "]");
    EXPECT_EQ(t->TokenCode, u->TokenCode);
    EXPECT_EQ(t->TokenType, u->TokenType);
    EXPECT_FALSE(t->SqlPlusLine);
    EXPECT_EQ(t->SourceCode.empty() ? t->RareLayout().RawText : t->SourceCode, u->SourceCode);
  }
  EXPECT_EQ(r, raw.GetCount());
}

}  // namespace drivertest
