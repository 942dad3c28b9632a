#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/textcompare.h"

namespace textcompare_test {

struct CompareCase {
  const char16_t* a;
  const char16_t* b;
  int expected;
};

const CompareCase kCompareCases[] = {
    {u"abc", u"ABC", 0},
    {u"", u"", 0},
    {u"", u"a", -1},
    {u"a", u"", 1},
    {u"FILE_ID", u"FILEGROUP_ID", -1},
    {u"IDENTITY_INSERT", u"IDENTITYCOL", -1},
    {u"READ_ONLY", u"READONLY", -1},
    {u"DENSE_RANK", u"DENSERANK", -1},
    {u"ROW", u"ROW_NUMBER", -1},
    {u"ROW_NUMBER", u"ROWNUMBER", -1},
    {u"ROWNUMBER", u"ROWS", -1},
    {u"SQL_TSI_DAY", u"SQLEXCEPTION", -1},
    {u"@@ERROR", u"ABS", -1},
    {u"@x", u"0", -1},
    {u"_", u"0", -1},
    {u"$", u"9", -1},
    {u"9", u"A", -1},
    {u"VARCHAR", u"VARCHAR2", -1},
    {u"VARCHAR2", u"VARCHARX", -1},
    {u"Z", u"a", 1},         // case ignored: 'a' folds to 'A'
    {u"z", u"[", 1},         // brackets are punctuation
    {u"select", u"SELECT", 0},
    {u"\u00E9t\u00E9", u"\u00C9T\u00C9", 0},  // accented letters fold too
    {u"abc", u"abd", -1},
    {u"abd", u"abc", 1},
};

TEST(TextCompare, CompareTextInvariantTable) {
  for (const auto& c : kCompareCases) {
    EXPECT_EQ(CompareTextInvariant(c.a, c.b), c.expected)
        << WideToUtf8(c.a) << " vs " << WideToUtf8(c.b);
    EXPECT_EQ(CompareTextInvariant(c.b, c.a), -c.expected)
        << WideToUtf8(c.b) << " vs " << WideToUtf8(c.a);
    EXPECT_EQ(SameWideText(c.a, c.b), c.expected == 0);
    const int w = CompareWideText(c.a, c.b);
    EXPECT_EQ(w < 0 ? -1 : (w > 0 ? 1 : 0), c.expected);
  }
}

TEST(TextCompare, KeywordTableIsInOrder) {
  std::ifstream in(std::string(TESSARO_TEST_DATA_DIR) + "/mssql_keywords.txt");
  ASSERT_TRUE(in.good());
  std::vector<WideString> words;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) words.push_back(Utf8ToWide(line));
  ASSERT_EQ(words.size(), 395u);
  for (size_t i = 1; i < words.size(); ++i)
    EXPECT_LT(CompareTextInvariant(words[i - 1], words[i]), 0)
        << WideToUtf8(words[i - 1]) << " before " << WideToUtf8(words[i]);
  // A binary search over the table finds every word, whatever its case.
  for (const auto& w : words) {
    for (const WideString& probe : {w, WideLowerCaseText(w)}) {
      size_t lo = 0, hi = words.size();
      bool found = false;
      while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        const int c = CompareTextInvariant(probe, words[mid]);
        if (c == 0) { found = true; break; }
        if (c < 0) hi = mid; else lo = mid + 1;
      }
      EXPECT_TRUE(found) << WideToUtf8(probe);
    }
  }
}

// Every dialect's keyword table, rows as the scanner registers them: each word
// strictly after the one before it, so the binary search needs no re-sorting.
TEST(TextCompare, DialectKeywordTablesAreInOrder) {
  const std::string root = std::string(TESSARO_TEST_DATA_DIR) + "/../../dialects/";
  const struct {
    const char* file;
    size_t rows;
  } tables[] = {{"mssql/lzkeywordsmssql.inc", 395},   {"oracle/lzkeywordsoracle.inc", 544},
                {"mysql/lzkeywordsmysql.inc", 341},   {"db2/lzkeywordsdb2.inc", 549},
                {"access/lzkeywordsmsaccess.inc", 124}};
  const std::string macro = "TESSARO_KEYWORD(";
  for (const auto& table : tables) {
    std::ifstream in(root + table.file);
    ASSERT_TRUE(in.good()) << table.file;
    std::vector<WideString> words;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(macro, 0) != 0) continue;
      const size_t comma = line.find(',');
      words.push_back(Utf8ToWide(line.substr(macro.size(), comma - macro.size())));
    }
    EXPECT_EQ(words.size(), table.rows) << table.file;
    for (size_t i = 1; i < words.size(); ++i)
      EXPECT_LT(CompareTextInvariant(words[i - 1], words[i]), 0)
          << table.file << ": " << WideToUtf8(words[i - 1]) << " before " << WideToUtf8(words[i]);
  }
}

struct CaseMapCase {
  char16_t in;
  char16_t upper;
  char16_t lower;
};

const CaseMapCase kCaseMapCases[] = {
    {u'a', u'A', u'a'},
    {u'Z', u'Z', u'z'},
    {u'_', u'_', u'_'},
    {u'1', u'1', u'1'},
    {0x00E9, 0x00C9, 0x00E9},  // e acute
    {0x00DF, 0x00DF, 0x00DF},  // sharp s has no one-unit upper case: unchanged
    {0x0131, u'I', 0x0131},    // dotless i
    {0x0130, 0x0130, u'i'},    // capital I with dot: lower case is plain i
    {0x03C3, 0x03A3, 0x03C3},  // sigma
    {0x0416, 0x0416, 0x0436},  // Cyrillic Zhe
    {0x00FF, 0x0178, 0x00FF},  // y with diaeresis: upper case outside Latin-1
    {0xD801, 0xD801, 0xD801},  // surrogates stay
    {0xDC00, 0xDC00, 0xDC00},
    {0x4E2D, 0x4E2D, 0x4E2D},  // no case
};

TEST(TextCompare, CaseMappingPerUnit) {
  for (const auto& c : kCaseMapCases) {
    EXPECT_EQ(WideUpperChar(c.in), c.upper) << std::hex << int(c.in);
    EXPECT_EQ(WideLowerChar(c.in), c.lower) << std::hex << int(c.in);
  }
}

TEST(TextCompare, CaseMappingOfText) {
  EXPECT_EQ(WideUpperCaseText(u""), u"");
  EXPECT_EQ(WideUpperCaseText(u"Select [Order Details].x_1"), u"SELECT [ORDER DETAILS].X_1");
  EXPECT_EQ(WideLowerCaseText(u"CustomerName"), u"customername");
  // A supplementary character (two units) keeps its length: each unit is mapped alone.
  const WideString deseret = u"\U00010400x";  // Deseret capital long I, then x
  EXPECT_EQ(WideLowerCaseText(deseret), WideString(u"\U00010400x"));
  EXPECT_EQ(WideUpperCaseText(deseret), WideString(u"\U00010400X"));
  EXPECT_EQ(WideUpperCaseText(u"stra\u00DFe").size(), 6u);
}

}  // namespace textcompare_test
