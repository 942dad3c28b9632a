// Every SELECT of the SQL Server corpus that parses prints to a text that
// scans back to the same significant tokens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "platform/textcompare.h"
#include "statements/selectstmt.h"

namespace {

// Tokens the comparison counts: not blanks, comments or delimiters, and (as
// in the formatter's own check) no bracketed or braced names.
bool IsSignificant(const TSourceToken* T) {
  return T->IsSolid() && T->TokenType != ttSemicolon && T->TokenType != ttBracketedName &&
         T->TokenType != ttBracedName && T->TokenCode != 0;
}

// Upper-cased texts without blanks and line breaks (a printer may re-indent
// the lines of a multi-line literal).
std::vector<WideString> SignificantTexts(const TSourceTokenList& List) {
  std::vector<WideString> texts;
  for (TSourceToken* t : List.Items) {
    if (!IsSignificant(t)) continue;
    WideString text;
    for (WideChar c : WideUpperCaseText(t->SourceCode))
      if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') text += c;
    texts.push_back(std::move(text));
  }
  return texts;
}

TEST(SelectCorpus, PrintedSelectsKeepTheirTokens) {
  const std::filesystem::path dir =
      std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "mssql";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
  RegisterSelectStatement();
  int printed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    TTessaro driver(0);
    driver.Sqlfilename = Utf8ToWide(entry.path().string());
    driver.Parse();
    TLzStatementList* statements = driver.SqlStatements();
    for (int i = 0; statements != nullptr && i < statements->Count(); ++i) {
      auto* select = dynamic_cast<TSelectSqlStatement*>(statements->GetStatements(i));
      if (select == nullptr || !select->IsParsed) continue;
      const WideString pretty = select->GetAsPrettyText();
      TTessaro rescan(0);
      rescan.SetSqlText(pretty);
      rescan.PrepareInput();
      rescan.Tokenize();
      EXPECT_EQ(SignificantTexts(*rescan.SourceTokenList()),
                SignificantTexts(select->SourceTokenList))
          << "statement " << i << ":\n" << WideToUtf8(pretty);
      ++printed;
    }
  }
  // The corpus holds well over a thousand SELECTs that parse.
  EXPECT_GT(printed, 1000);
}

}  // namespace
