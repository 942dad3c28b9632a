// Scanning into a token list that keeps the input (token texts are spans of it)
// gives the same tokens as scanning a copy of the input, for every dialect.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/lzlexlib.h"
#include "core/sourcetoken.h"
#include "dialects/dialectlist.h"
#include "tests/scannertestutil.h"

namespace {

using scannertest::Scanned;

// Every token of the kept scan equals the copied scan's token. Returns the
// number of its tokens longer than one unit whose texts are spans.
size_t CheckKeptScan(const TLzDialectEntry& dialect, const WideString& text,
                     const std::string& label) {
  auto copying = dialect.Dialect->CreateLexer();
  const std::vector<Scanned> expected = scannertest::ScanAll(*copying, text);

  auto keeping = dialect.Dialect->CreateLexer();
  TSourceTokenList list(true);
  ScanTextToTokenList(*keeping, text, list);
  EXPECT_EQ(static_cast<size_t>(list.GetCount()), expected.size()) << label;
  size_t spans = 0;
  for (size_t i = 0; i < expected.size() && i < list.Items.size(); ++i) {
    const TSourceToken* t = list.Items[i];
    const Scanned& e = expected[i];
    EXPECT_EQ(t->SourceCode.View(), e.Text) << label << " token " << i;
    EXPECT_EQ(t->TokenCode, e.Code) << label << " token " << i;
    EXPECT_EQ(t->TokenType, e.Type) << label << " token " << i;
    EXPECT_EQ(t->XPosition, e.Line) << label << " token " << i;
    EXPECT_EQ(t->YPosition, e.Column) << label << " token " << i;
    if (t->SourceCode.IsSpan() && t->SourceCode.size() > 1) ++spans;
  }
  return spans;
}

TEST(ScanKeptText, SameTokensAsACopiedScan) {
  std::vector<WideString> texts = scannertest::PositionProbeTexts();
  texts.push_back(u"SELECT a, 'it''s' AS \"b c\", [d]\r\n  FROM t -- end\r\n/* x */ WHERE a >= 1.5e3;");
  texts.push_back(u"x\u00e9\u4e2d\u0100 = N'\u4e2d' || @v");  // units above U+00FF
  texts.push_back(u"");
  for (const TLzDialectEntry& d : DialectList()) {
    size_t spans = 0;
    for (const WideString& text : texts) spans += CheckKeptScan(d, text, d.Folder);
    // The scanned texts are spans, not copies.
    EXPECT_GT(spans, 20u) << d.Folder;
    for (const scannertest::CorpusScript& script : scannertest::ReadCorpus(d.Folder))
      CheckKeptScan(d, script.Text, script.Path.string());
  }
}

}  // namespace
