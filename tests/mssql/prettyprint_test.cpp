// The driver's formatted outputs on SQL Server scripts: wrappers, line numbers,
// code templates and their escaping, RTF document, XML of a script, output file,
// the format check, and the whole corpus through PrettyPrint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>
#include <set>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/highlighter.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/renderengine.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "core/wordbuilder.h"
#include "platform/codepage.h"
#include "platform/textcompare.h"
#include "statements/sqlstatement.h"
#include "drivertestutil.h"
#include "sharedtestutil.h"

namespace prettyprinttest {

class PrettyPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->case_keywords = coNoChange;
  }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

// A driver whose protected steps a test can reach.
class TOpenDriver : public TCustomTessaro {
 public:
  TOpenDriver() : TCustomTessaro(DbVMssql) {}
  using TCustomTessaro::FFormattedSqlText;
  using TCustomTessaro::MarkNoFormatRegions;
  using TCustomTessaro::KeepEmptyLinesPass;
  using TCustomTessaro::TrimLineEndSpaces;
  using TCustomTessaro::RestoreNoFormatRegions;
};

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

int CountOf(const std::string& Text, const std::string& Piece) {
  int n = 0;
  for (size_t p = Text.find(Piece); p != std::string::npos; p = Text.find(Piece, p + 1)) ++n;
  return n;
}

TEST_F(PrettyPrintTest, HtmlWrappersSpanAndFont) {
  struct Case { int Format; bool Html2; const char* Start; const char* End; } cases[] = {
      {12, false, "<div><span style=\"font-family: Courier New; font-size: 10pt;\">\r\n", "</span></div>\r\n"},
      {13, true, "<font face=\"Courier New\" size=\"2\">\r\n", "</font>\r\n"},
      {14, false, "<div><span style=\"font-family: Courier New; font-size: 10pt;\">\r\n", "</span></div>\r\n"},
      {17, true, "<font face=\"Courier New\" size=\"2\">\r\n", "</font>\r\n"},
  };
  for (const Case& c : cases) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(u"select a from t");
    std::string out = U8(c.Html2 ? d.ToHtml2(c.Format) : d.ToHtml(c.Format));
    EXPECT_EQ(out.rfind(c.Start, 0), 0u) << out;
    ASSERT_GE(out.size(), std::string(c.End).size());
    EXPECT_EQ(out.substr(out.size() - std::string(c.End).size()), c.End) << out;
  }
}

// The font size option may be any integer: HTML writes the points and RTF
// their double, each within what the format takes (1 to 16383 points), as
// the nearer end for a size outside. The option keeps what was set.
TEST_F(PrettyPrintTest, FontSizesOutsideWhatTheFormatTakesAreWrittenAtItsEnds) {
  const struct {
    int32_t Size;
    const char* Points;
    const char* HalfPoints;
  } cases[] = {
      {10, "10pt", "20"},        {1, "1pt", "2"},           {0, "1pt", "2"},
      {-3, "1pt", "2"},          {INT32_MIN, "1pt", "2"},   {16383, "16383pt", "32766"},
      {16384, "16383pt", "32766"}, {INT32_MAX, "16383pt", "32766"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    GlobalFmtOpt->SetHighlightingFontsize(c.Size);
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(u"select a from t -- c");
    const std::string html = U8(d.ToHtml(12));
    EXPECT_EQ(html.rfind(std::string("<div><span style=\"font-family: Courier New; font-size: ") + c.Points + ";\">", 0),
              0u) << html;
    // Every size command of the document, a token's and the comment's, has the size.
    const std::string rtf = U8(d.ToRTF(21));
    const std::string size = std::string("\\fs") + c.HalfPoints;
    EXPECT_GE(CountOf(rtf, "\\fs"), 5) << rtf;
    EXPECT_EQ(CountOf(rtf, "\\fs"), CountOf(rtf, size + "\\cf") + CountOf(rtf, size + " ")) << rtf;
    EXPECT_EQ(GlobalFmtOpt->HighlightingFontsize, c.Size);
  }
}

TEST_F(PrettyPrintTest, HtmlEscapesEveryTokenKind) {
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select [a<b>] from t /* <script>&\" */ -- <i>\r\n");
  std::string out = U8(d.ToHtml(12));
  EXPECT_EQ(out.find("<script>"), std::string::npos) << out;
  EXPECT_EQ(out.find("<i>"), std::string::npos) << out;
  EXPECT_EQ(out.find("a<b"), std::string::npos) << out;
  EXPECT_NE(out.find("&#60;script&#62;&#38;&quot;"), std::string::npos) << out;
}

// The width of the numbers follows the count of lines, whatever the first number.
TEST_F(PrettyPrintTest, LineNumbersArePaddedToTheLineCount) {
  struct Case { int Lines; bool ZeroBased; const char* First; const char* Last; } cases[] = {
      {12, false, "01  select 0", "12  select 11"},
      {12, true, "00  select 0", "11  select 11"},
      {9, false, "1  select 0", "9  select 8"},
      {9, true, "0  select 0", "8  select 8"},
      {10, false, "01  select 0", "10  select 9"},
      {1, false, "1  select 0", "1  select 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lines);
    GlobalFmtOpt->linenumber_enabled = true;
    GlobalFmtOpt->linenumber_0_based = c.ZeroBased;
    GlobalFmtOpt->InsertBlankLineInBatchSqls = false;
    WideString sql;
    // One printed line per statement.
    for (int i = 0; i < c.Lines; ++i) sql += u"select " + Utf8ToWide(std::to_string(i)) + u"\r\n";
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(sql);
    d.PrettyPrint();
    const TWideStringList& lines = d.FormattedSqlText();
    ASSERT_EQ(lines.Count(), c.Lines);
    EXPECT_EQ(U8(lines[0]), c.First);
    EXPECT_EQ(U8(lines[c.Lines - 1]), c.Last);
  }
}

TEST_F(PrettyPrintTest, CodeOutputEscapesEverythingThatEndsTheLiteral) {
  struct Case { int Format; const char* Expected; } cases[] = {
      {1, "-- \\\"x\\\" \\\\ $y"},   // C#
      {3, "-- \"\"x\"\" \\ $y"},      // VB doubles quotes only
      {5, "-- \\\"x\\\" \\\\ $y"},   // Java
      {8, "-- \"x\" \\ $y"},          // Pascal: no quote of its own here
      {9, "-- \\\"x\\\" \\\\ \\$y"},  // PHP: no interpolation
  };
  for (const Case& c : cases) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(u"select 1 -- \"x\" \\ $y\r\n");
    std::string once = U8(d.ToCodeString(u"v", c.Format));
    EXPECT_NE(once.find(c.Expected), std::string::npos) << c.Format << "\n" << once;
    // A second rendering escapes the same text once more, not twice.
    EXPECT_EQ(U8(d.ToCodeString(u"v", c.Format)), once) << c.Format;
  }
  TCustomTessaro p(DbVMssql);
  p.SetSqlText(u"select 'ab'");
  EXPECT_NE(U8(p.ToPascal(u"v")).find("''ab''"), std::string::npos);
}

TEST_F(PrettyPrintTest, CodeTemplatesAndStatementSeparation) {
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select a from t\r\nselect b from u");
  std::string java = U8(d.ToJava(u"v"));
  EXPECT_EQ(java.rfind("String v1 = \"\"\r\n+ \"", 0), 0u) << java;
  EXPECT_NE(java.find("\r\n\r\n\r\nString v2 = \"\"\r\n"), std::string::npos) << java;
  TCustomTessaro one(DbVMssql);
  one.SetSqlText(u"select a from t");
  std::string proc = U8(one.ToProc());
  EXPECT_EQ(proc.rfind("EXEC SQL select a", 0), 0u) << proc;
  std::string cobol = U8(one.ToProCobol());
  EXPECT_EQ(cobol.rfind("EXEC SQL \r\nselect a", 0), 0u) << cobol;
  EXPECT_NE(cobol.find("\r\nEND-EXEC.\r\n"), std::string::npos) << cobol;
}

TEST_F(PrettyPrintTest, InvalidOutputVarnameIsRefusedAndTheOptionRestored) {
  const char16_t* names[] = {u"", u"1v", u"v\"; evil(); //", u"a b", u"$v"};
  for (const char16_t* name : names) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(u"select a from t");
    std::string out = U8(d.ToCSharp(name));
    EXPECT_EQ(out, "") << U8(name);
    EXPECT_NE(U8(d.ErrorMessages()).find("output variable name is not a valid identifier"),
              std::string::npos);
    EXPECT_EQ(U8(GlobalFmtOpt->OutputVarname), "varname1");
  }
}

TEST_F(PrettyPrintTest, RtfDocumentHeadColourTableAndTail) {
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select a from t\r\nselect b from u\r\nselect c from v");
  std::string rtf = U8(d.ToRTF(21));
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg0\\deff0\\deflang0\\deflangfe0{\\fonttbl"
                      "{\\f0\\fnil\\fcharset1 Courier New;}{\\f1\\fnil\\fcharset1 Times New Roman;}}"
                      "{\\colortbl;\\red",
                      0),
            0u)
      << rtf.substr(0, 200);
  EXPECT_EQ(CountOf(rtf, "\\red"), 34);
  EXPECT_EQ(CountOf(rtf, "{\\rtf1"), 1);
  EXPECT_NE(rtf.find("}\r\n\\pard\\fi0\\li0\\ql\\ri0\\sb0\\sa0\\itap0"), std::string::npos);
  EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
}

// A semicolon where no statement is open belongs to no statement: the output leaves it
// out and the format check does not miss it. Of two in a row before a statement the
// second is an empty statement kept as a comment, which the output keeps.
TEST_F(PrettyPrintTest, FormatCheckPassesSemicolonsOutsideStatements) {
  const struct {
    uint8_t vendor;
    const char16_t* sql;
  } cases[] = {
      {DbVMssql, u";select a from t"}, {DbVMssql, u"select a from t;\r\n;"}, {DbVMssql, u";COMMIT"},
      {DbVMysql, u";COMMIT"},          {DbVDB2, u";OPEN"},                {DbVDB2, u";OPEN c;\r\n;COMMIT"},
      {DbVMssql, u";;select 1"},       {DbVMssql, u";;;select 1;;"},      {DbVMysql, u";;COMMIT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.sql));
    TCustomTessaro d(c.vendor);
    d.SetSqlText(c.sql);
    d.PrettyPrint();
    EXPECT_EQ(d.ErrorCount(), 0) << U8(d.ErrorMessages());
  }
  // Unparsed statements print in their source layout, which keeps such semicolons, of
  // two texts here.
  TCustomTessaro d(DbVDB2);
  d.SetSqlText(u";\r\n@ -- <ScriptOptions statementTerminator=\"@\"/>\r\n-- line\r\n");
  d.PrettyPrint();
  for (int32_t i = 1; i <= d.ErrorCount(); ++i) EXPECT_NE(d.SyntaxErrors(i).ErrorType, 7) << U8(d.ErrorMessages());
}

// The DB2 line-continuation backslash is layout (a line-break token): the format check
// does not miss it in the output.
TEST_F(PrettyPrintTest, FormatCheckTakesTheDb2LineContinuationAsLayout) {
  const char16_t* const cases[] = {
      u"DECLARE GLOBAL TEMPORARY TABLE\\",
      u"select a \\ from t",
      u"select a from t;\\\r\nselect b from u",
  };
  for (const char16_t* sql : cases) {
    SCOPED_TRACE(U8(sql));
    TCustomTessaro d(DbVDB2);
    d.SetSqlText(sql);
    d.PrettyPrint();
    for (int32_t i = 1; i <= d.ErrorCount(); ++i) EXPECT_NE(d.SyntaxErrors(i).ErrorType, 7) << U8(d.ErrorMessages());
  }
}

// The error messages quote tokens of the script; in the XML they are escaped.
TEST_F(PrettyPrintTest, XmlOfAScriptWithErrors) {
  const struct {
    const char16_t* sql;
    const char* quoted;  // part of the messages (a token or the expected ones), escaped
  } cases[] = {
      {u"select ( from", "&lt; = &gt;"},
      {u"select a from t;&", "&amp;(1,17)"},
      {u"select a from t < & >", "&lt;(1,17)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.sql));
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.sql);
    std::string xml = U8(d.XmlText());
    ASSERT_GT(d.ErrorCount(), 0);
    EXPECT_EQ(xml, "<?xml version=\"1.0\" ?>\r\n<sqlscript dbvendor=\"MSSQL\">\r\n<SyntaxError>\r\n" +
                       U8(XmlEscaped(d.ErrorMessages(), false, false)) + "\r\n</SyntaxError>\r\n</sqlscript>");
    EXPECT_NE(xml.find(c.quoted), std::string::npos) << xml;
    const size_t body = xml.find("<SyntaxError>");
    for (size_t i = xml.find('&', body); i != std::string::npos; i = xml.find('&', i + 1))
      EXPECT_TRUE(xml.compare(i, 5, "&amp;") == 0 || xml.compare(i, 4, "&lt;") == 0 ||
                  xml.compare(i, 4, "&gt;") == 0)
          << xml.substr(i, 10);
  }
  TCustomTessaro fresh(DbVMssql);
  EXPECT_EQ(U8(fresh.GetTextFromParseTree()), "");
}

// The text rebuilt from a statement's tree holds each token once: a statement
// without a delimiter wrote its last token again on a line of its own.
TEST_F(PrettyPrintTest, TextFromParseTreeHoldsEachTokenOnce) {
  struct Case { const char16_t* Sql; const char* Text; } cases[] = {
      {u"select 1", "select 1\r\n"},
      {u"select a from t where (z = 3 and q = 4)", "select a from t where (z = 3 and q = 4)\r\n"},
      {u"select 1;", "select 1;\r\n"},
      {u"select 1 -- note", "select 1 -- note\r\n"},
      // Statements are joined by a line break of their own.
      {u"select 1\r\nselect 2", "select 1\r\n\r\nselect 2\r\n"},
      {u"select 1;\r\nselect 2;", "select 1;\r\n\r\nselect 2;\r\n"},
  };
  for (const Case& c : cases) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    ASSERT_EQ(d.Parse(), 0) << U8(c.Sql);
    EXPECT_EQ(U8(d.GetTextFromParseTree()), c.Text) << U8(c.Sql);
  }
}

// Every integer option at either limit: layout sums and the RTF font size are
// taken in 64 bits and saturate, so every output is made at once and stays
// bounded; the options read back as they were set.
TEST_F(PrettyPrintTest, IntegerOptionsAtTheirLimitsGiveBoundedOutput) {
  const WideString sql =
      u"select case when a = 1 then case b when 2 then 'x' else 'y' end else 'z' end, f(a, b)\r\n"
      u"from t join u on u.a = t.a where a in (select b from v) order by a;\r\n"
      u"if @x = 1 begin select 1; begin select 2; end end else select 3;\r\n";
  for (int32_t value : {INT32_MAX, INT32_MIN}) {
    GlobalFmtOpt->ApplyDefaults();
#define SET_OPTION_INT(Option) GlobalFmtOpt->Set##Option(value);
#define SET_OPTION_CINT(Option) GlobalFmtOpt->Set##Option(value);
#define SET_OPTION_OTHER(Option)
#define SET_OPTION_VENDOR SET_OPTION_OTHER
#define SET_OPTION_OUTFMT SET_OPTION_OTHER
#define SET_OPTION_TEXT SET_OPTION_OTHER
#define SET_OPTION_DICT SET_OPTION_OTHER
#define SET_OPTION_CASE SET_OPTION_OTHER
#define SET_OPTION_ASTYLE SET_OPTION_OTHER
#define SET_OPTION_AOPT SET_OPTION_OTHER
#define SET_OPTION_COMMA SET_OPTION_OTHER
#define SET_OPTION_ANDOR SET_OPTION_OTHER
#define SET_OPTION_EMPTY SET_OPTION_OTHER
#define SET_OPTION_COMPACT SET_OPTION_OTHER
#define SET_OPTION_BOOL SET_OPTION_OTHER
#define SET_OPTION_TBOOL SET_OPTION_OTHER
#define SET_OPTION_CHAR SET_OPTION_OTHER
#define SET_OPTION(Kind, Option, Key, Default, Missing) SET_OPTION_##Kind(Option)
    TESSARO_FMTOPT_MAIN(SET_OPTION)
    GlobalFmtOpt->SetHighlightingFontsize(value);
    GlobalFmtOpt->linenumber_enabled = true;
    for (bool lineStart : {false, true}) {
      GlobalFmtOpt->BEStyle_Block_leftBEOnNewline = lineStart;
      TCustomTessaro d(DbVMssql);
      d.SetSqlText(sql);
      EXPECT_GE(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
      const WideString outputs[] = {d.FormattedSqlText().GetText(), d.ToRTF(21), d.ToHtml(12),
                                    d.ToCodeString(u"v", 5)};
      for (const WideString& out : outputs) {
        EXPECT_FALSE(out.empty());
        EXPECT_LT(out.size(), 64u * 1024 * 1024) << value;
        // No run of blanks longer than the spaces a layout puts around a token.
        size_t run = 0, longest = 0;
        for (WideChar c : out) longest = std::max(longest, run = c == u' ' ? run + 1 : 0);
        EXPECT_LE(longest, 2u * kMaxLayoutSpaces + 2) << value;
      }
    }
    EXPECT_EQ(GlobalFmtOpt->Indent_CaseFromSwitch, value);
    EXPECT_EQ(GlobalFmtOpt->BEStyle_Block_leftBEIndentSize, value);
    EXPECT_EQ(GlobalFmtOpt->LineWidth, value);
    EXPECT_EQ(GlobalFmtOpt->HighlightingFontsize, value);
    EXPECT_EQ(GlobalFmtOpt->TabSize, value > 0 ? 30 : 0);  // clamped where it is set, as before
  }
#undef SET_OPTION
#undef SET_OPTION_INT
#undef SET_OPTION_CINT
#undef SET_OPTION_OTHER
#undef SET_OPTION_VENDOR
#undef SET_OPTION_OUTFMT
#undef SET_OPTION_TEXT
#undef SET_OPTION_DICT
#undef SET_OPTION_CASE
#undef SET_OPTION_ASTYLE
#undef SET_OPTION_AOPT
#undef SET_OPTION_COMMA
#undef SET_OPTION_ANDOR
#undef SET_OPTION_EMPTY
#undef SET_OPTION_COMPACT
#undef SET_OPTION_BOOL
#undef SET_OPTION_TBOOL
#undef SET_OPTION_CHAR
  // The RTF size command of a size at either limit is the nearest RTF takes,
  // not a wrapped double nor a full one.
  EXPECT_EQ(U8(RtfFontSizeCommand(INT32_MAX)), "\\fs32766");
  EXPECT_EQ(U8(RtfFontSizeCommand(INT32_MIN)), "\\fs2");
}

TEST_F(PrettyPrintTest, WriteFailureKeepsTheTextAndRecordsAnError) {
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select a from t");
  d.FormattedSqlfilename = u"/nonexistent-dir/out.sql";
  int before = d.PrettyPrint();
  EXPECT_EQ(U8(d.FormattedSqlText().GetText()).rfind("select a", 0), 0u);
  EXPECT_NE(U8(d.ErrorMessages()).find("can not write /nonexistent-dir/out.sql"), std::string::npos);
  EXPECT_GT(d.ErrorCount(), before - 1);
}

TEST_F(PrettyPrintTest, UnrepresentableCharacterIsNamedByPosition) {
  const unsigned saved = DefaultAnsiCodePage();
  ASSERT_TRUE(SetDefaultAnsiCodePage(1252));  // a page without the character
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tessaro_pp_out_" + std::to_string(::getpid()) + ".sql");
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select a\r\nfrom t -- \u4e2d\r\n");
  d.FormattedSqlfilename = Utf8ToWide(file.string());
  d.PrettyPrint();
  // The position is in the printed text, where FROM is padded to the select list.
  EXPECT_NE(U8(d.ErrorMessages()).find("character not representable in the output code page at (2,13)"),
            std::string::npos)
      << U8(d.ErrorMessages());
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_NE(bytes.str().find("-- ?"), std::string::npos);
  std::filesystem::remove(file);
  SetDefaultAnsiCodePage(saved);
}

// A file comes back from parse and pretty-print in the page it was read in:
// BOM-less UTF-8 under a UTF-8 ANSI page, Windows-1252 (or any text that is not
// UTF-8) in Windows-1252, byte for byte when the layout does not change it.
TEST_F(PrettyPrintTest, FormattedFileIsWrittenInThePageOfItsInput) {
  const unsigned saved = DefaultAnsiCodePage();
  const std::string formatted =
      "select name,\r\n       city\r\nfrom   towns\r\nwhere  city = 'Z\xC3\xBCrich caf\xC3\xA9'\r\n";
  const struct {
    const char* what;
    unsigned ansiPage;
    std::string in;  // the file, or the text given when it starts with "text:"
    std::string out;
    const char16_t* read;  // a piece of the text as it was read
    int errors;
  } cases[] = {
      {"UTF-8", CP_UTF8, formatted, formatted, u"'Z\u00FCrich caf\u00E9'", 0},
      {"Windows-1252", CP_UTF8, "select a\r\nfrom   t\r\nwhere  b = 'Z\xFCrich \x80 \x93q\x94'\r\n",
       "select a\r\nfrom   t\r\nwhere  b = 'Z\xFCrich \x80 \x93q\x94'\r\n", u"'Z\u00FCrich \u20AC \u201Cq\u201D'", 0},
      {"UTF-8 with one bad byte", CP_UTF8, "select a\r\nfrom   t\r\nwhere  b = 'caf\xC3\xA9 \xE9'\r\n",
       "select a\r\nfrom   t\r\nwhere  b = 'caf\xC3\xA9 \xE9'\r\n", u"'caf\u00C3\u00A9 \u00E9'", 0},
      {"UTF-8 under a Windows-1252 page", 1252, formatted, formatted, u"'Z\u00C3\u00BCrich caf\u00C3\u00A9'", 0},
      {"UTF-8 with a mark", 1252, "\xEF\xBB\xBF" + formatted, formatted, u"'Z\u00FCrich caf\u00E9'", 0},
      {"a syntax error keeps the source layout", CP_UTF8, "select  'Z\xC3\xBCrich'  from t where;\n  select 1\r",
       "select  'Z\xC3\xBCrich'  from t where;\r\n  select 1\r\n", u"'Z\u00FCrich'", 1},
      {"text given", 1252, "text:select 'caf\xC3\xA9'", "select 'caf\xE9'\r\n", u"'caf\u00E9'", 0},
      {"UTF-16 keeps its mark", 1252, std::string("\xFF\xFEs\0e\0l\0e\0c\0t\0 \0\xAC\x20\n\0", 20),
       std::string("\xFF\xFEs\0e\0l\0e\0c\0t\0 \0\xAC\x20\r\0\n\0", 22), u"select \u20AC", 0},
  };
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string stem = "tessaro_pp_page_" + std::to_string(::getpid());
  for (const auto& c : cases) {
    ASSERT_TRUE(SetDefaultAnsiCodePage(c.ansiPage));
    TCustomTessaro d(DbVMssql);
    if (c.in.rfind("text:", 0) == 0) {
      d.SetSqlText(Utf8ToWide(c.in.substr(5)));
    } else {
      std::ofstream((dir / (stem + ".sql")).string(), std::ios::binary) << c.in;
      d.Sqlfilename = Utf8ToWide((dir / (stem + ".sql")).string());
    }
    d.FormattedSqlfilename = Utf8ToWide((dir / (stem + ".out")).string());
    EXPECT_EQ(d.PrettyPrint(), c.errors) << c.what << ": " << U8(d.ErrorMessages());
    EXPECT_NE(d.FormattedSqlText().GetText().find(c.read), WideString::npos) << c.what;
    std::ifstream in(dir / (stem + ".out"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), c.out) << c.what;
  }
  std::filesystem::remove(dir / (stem + ".sql"));
  std::filesystem::remove(dir / (stem + ".out"));
  SetDefaultAnsiCodePage(saved);
}

// Parses Input, puts each case's text in as the formatted text and checks what
// the format check returns and names.
struct FormatCheckCase {
  const char16_t* Formatted;
  int Result;
  const char* Detail;
};
void ExpectFormatChecks(const char16_t* Input, std::initializer_list<FormatCheckCase> Cases) {
  for (const FormatCheckCase& c : Cases) {
    TOpenDriver d;
    d.SetSqlText(Input);
    d.Parse();
    d.FFormattedSqlText.SetText(c.Formatted);
    WideString detail;
    EXPECT_EQ(d.CheckFormattedText(detail), c.Result) << U8(c.Formatted);
    EXPECT_EQ(U8(detail), c.Detail) << U8(c.Formatted);
  }
}

// The output is checked as the formatted text list holds it: a string's lone
// CR or LF ends its line with CR LF there.
TEST_F(PrettyPrintTest, FormatCheckReadsTheOutputAsTheListHoldsIt) {
  const struct {
    const char16_t* Sql;
    const char16_t* Kept;  // in the output as the list holds it
  } cases[] = {
      {u"select 'a\rb' from t", u"'a\r\nb'"},
      {u"select 'a\nb' from t", u"'a\r\nb'"},
      {u"select a /* x\ny */ from t", u"/* x\r\n         y */"},
  };
  for (const auto& c : cases) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << U8(c.Sql) << ": " << U8(d.ErrorMessages());
    EXPECT_NE(d.FormattedSqlText().GetText().find(c.Kept), WideString::npos) << U8(c.Sql);
  }
}

TEST_F(PrettyPrintTest, FormatCheckNamesTheFirstLostToken) {
  ExpectFormatChecks(u"select a\r\nfrom t\r\nwhere y = 1", {
      {u"select a\r\nfrom t\r\nwhere  y = 1", 0, ""},
      {u"select a\r\nfrom t\r\nwhere  = 1", -1, "(3,7)y"},
      {u"select a from t where y = 1 extra", -1, "(1,29)extra"},
      {u"", -1, "formatted sql text is empty"},
  });
  GlobalFmtOpt->expr_remove_redundant_brackets = true;
  TOpenDriver skip;
  skip.SetSqlText(u"select a");
  skip.Parse();
  WideString detail;
  EXPECT_EQ(skip.CheckFormattedText(detail), 0);
}

// Tokens compare as texts whose letters may differ in case and whose blanks
// may differ: no other difference passes, whether the texts have one length or not.
TEST_F(PrettyPrintTest, FormatCheckComparesTokenTextsByCaseAndBlanks) {
  ExpectFormatChecks(u"select 'a@b\u00E4' /* x  y */ from t", {
      {u"SELECT 'a@b\u00E4' /* x  y */ FROM T", 0, ""},
      {u"select 'A@B\u00C4' /* x y */ from t", 0, ""},
      {u"select 'a@b\u00E4' /*x  y*/ from t", 0, ""},
      {u"select 'a`b\u00E4' /* x  y */ from t", -1, "(1,8)'a@b\u00E4'"},
      {u"select 'a@b\u00E5' /* x  y */ from t", -1, "(1,8)'a@b\u00E4'"},
      {u"select 'a@b\u00E4' /* x  z */ from t", -1, "(1,15)/* x  y */"},
      {u"select 'a@b\u00E4' /* x  y */ from tt", -1, "(1,31)t"},
  });
}

// Semicolons outside statements may be left out, but a kept empty statement may not,
// and a semicolon the input does not have is still reported.
TEST_F(PrettyPrintTest, FormatCheckOfSemicolonsOutsideStatements) {
  ExpectFormatChecks(u";;select a from t", {
      {u";SELECT a FROM t", 0, ""},
      {u";;SELECT a FROM t", 0, ""},
      {u"SELECT a FROM t", -1, "(1,2);"},
      {u";;;SELECT a FROM t", -1, "(1,3)select"},
      {u";SELECT a FROM t;", -1, "(1,17);"},
      {u";SELECT ; a FROM t", -1, "(1,10)a"},
  });
}

// A line comment that opens the script ends its line, also where the line break after
// it falls to a semicolon. The semicolons of empty statements before the first
// statement are kept (they were left out), and the statement starts a line after them.
TEST_F(PrettyPrintTest, OpeningLineCommentEndsItsLine) {
  const struct {
    const char16_t* Sql;
    const char16_t* Formatted;
  } cases[] = {
      {u"--begin_no_format\r\n ; select a from t", u"--begin_no_format\r\n;\r\nselect a from t\r\n"},
      {u"--begin_no_format\r\n;/* x */ select a from t", u"--begin_no_format\r\n;/* x */ select a from t\r\n"},
      {u";;select a from t", u";;\r\nselect a\r\nfrom   t\r\n"},
  };
  for (const auto& c : cases) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << U8(c.Sql) << ": " << U8(d.ErrorMessages());
    EXPECT_EQ(U8(d.FormattedSqlText().GetText()), U8(c.Formatted));
  }
}

// A line of a no-format region starts a line of its own whatever blanks or line ends
// stand before it (a tab, a lone carriage return).
TEST_F(PrettyPrintTest, NoFormatRegionLinesStartTheirLines) {
  for (const char16_t* sql : {u"select a from t\r\n--begin_no_format\r\n\t -- l\r\n delete from t",
                              u"select a from t\r\n--begin_no_format\r\t-- l\r\tdelete from t"}) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << U8(sql) << ": " << U8(d.ErrorMessages());
    const std::string out = U8(d.FormattedSqlText().GetText());
    EXPECT_NE(out.find("--begin_no_format\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("-- l\r\n"), std::string::npos) << out;
  }
}

TEST_F(PrettyPrintTest, NoFormatRegionsKeepTheirSourceLayout) {
  TOpenDriver d;
  d.SetSqlText(u"select a\r\n--begin_no_format\r\nselect   b ,\r\n    c\r\n--end_no_format\r\nselect d");
  d.Parse();
  d.MarkNoFormatRegions();
  d.TrimLineEndSpaces();
  d.RestoreNoFormatRegions();
  TSourceTokenList* list = d.SourceTokenList();
  int b = -1;
  for (int i = 0; i < list->GetCount(); ++i)
    if (list->GetSourceTokens(i)->SourceCode == u"b") b = i;
  ASSERT_GE(b, 0);
  TSourceToken* select = list->GetSourceTokens(b - 2);
  EXPECT_EQ(U8(select->SourceCode), "select");
  EXPECT_EQ(select->Layout().SpacesAfter, 3);            // the source's three blanks
  EXPECT_EQ(list->GetSourceTokens(b)->Layout().SpacesAfter, 1);
  EXPECT_TRUE(list->GetSourceTokens(b)->CommentMark(0));
}

// A no-format region's lines keep the blanks they start with: the region
// moves to the indent of the line before it, its lines keep their shape.
TEST_F(PrettyPrintTest, NoFormatRegionLinesKeepTheirLeadingBlanks) {
  const struct {
    const char16_t* Sql;
    const char* Formatted;
  } cases[] = {
      {u"select 1\r\n--begin_no_format\r\nselect   a,\r\n    b    from t\r\n      where c = 1\r\n"
       u"--end_no_format\r\nselect 2",
       "select 1\r\n\r\n--begin_no_format\r\nselect   a,\r\n    b    from t\r\n      where c = 1\r\n"
       "--end_no_format\r\n\r\nselect 2\r\n"},
      // A region written indented keeps its lines' indents beyond the start's.
      {u"select 1\r\n  --begin_no_format\r\n  select a,\r\n     b from t\r\n  --end_no_format",
       "select 1\r\n\r\n--begin_no_format\r\nselect a,\r\n   b from t\r\n--end_no_format\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql));
    for (int pass = 0; pass < 2; ++pass) {
      TCustomTessaro d(DbVMssql);
      d.SetSqlText(pass == 0 ? WideString(c.Sql) : Utf8ToWide(c.Formatted));
      EXPECT_EQ(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
      EXPECT_EQ(U8(d.FormattedSqlText().GetText()), c.Formatted) << "pass " << pass;
    }
  }
}

// Formatting the formatted text again with the same options gives the same
// text, for every corpus script but those listed.
TEST_F(PrettyPrintTest, CorpusScriptsFormatTheSameOnASecondPass) {
  // Scripts a layout rule of the formatter moves on each pass:
  // none today: every script formats to a text that formats to itself.
  const std::set<std::string> ruleMoves = {};
  const auto results = drivertest::SecondPassResults(DbVMssql, "mssql");
  if (results.empty()) TESSARO_SKIP_WITHOUT_SHARED("no SQL Server corpus");
  std::string differing;
  for (const auto& [name, differs] : results) {
    if (ruleMoves.count(name) != 0)
      EXPECT_TRUE(differs) << name << " now formats the same twice: take it off the list";
    else if (differs)
      differing += " " + name;
  }
  EXPECT_EQ(differing, "");
}

// Every corpus script pretty-prints without a failed format check.
TEST_F(PrettyPrintTest, CorpusScriptsKeepTheirTokens) {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "mssql";
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".sql") continue;
    TCustomTessaro d(DbVMssql);
    d.Sqlfilename = Utf8ToWide(entry.path().string());
    d.PrettyPrint();
    ++scripts;
    for (int i = 1; i <= d.ErrorCount(); ++i)
      EXPECT_NE(d.SyntaxErrors(i).ErrorType, 7)
          << entry.path().filename() << ": " << U8(d.SyntaxErrors(i).Hint);
  }
  EXPECT_GT(scripts, 0);
}

}  // namespace prettyprinttest

namespace prettyprinttest {

TEST_F(PrettyPrintTest, AFaultWhileFormattingIsARecordedError) {
  // A dictionary file that exists but cannot be read (the process's own
  // memory file reads nothing at offset 0) makes the case option that needs it
  // fail in the middle of the output.
  const WideString saved = GlobalFmtOpt->WordBuilder->DictionaryFile;
  GlobalFmtOpt->WordBuilder->DictionaryFile = u"/proc/self/mem";
  GlobalFmtOpt->WordBuilder->Dictionary.clear();
  GlobalFmtOpt->case_keywords = coInitCapEachWord;
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"select a from t");
  int32_t errors = -1;
  EXPECT_NO_THROW(errors = d.PrettyPrint());
  EXPECT_GT(errors, 0);
  EXPECT_NE(U8(d.ErrorMessages()).find("pretty print error(formatting failed: "), std::string::npos)
      << U8(d.ErrorMessages());
  GlobalFmtOpt->WordBuilder->DictionaryFile = saved;
}

}  // namespace prettyprinttest

namespace prettyprinttest {

TEST_F(PrettyPrintTest, LineEndsAndTheTextEndCarryNoBlanks) {
  TOpenDriver d;
  d.SetSqlText(u"select a ,\r\n b from t");
  d.Parse();
  d.MarkNoFormatRegions();
  TSourceTokenList* list = d.SourceTokenList();
  std::vector<TSourceToken*> solid;
  for (TSourceToken* t : list->Items)
    if (t->IsSolid() && t->TokenCode != 0) solid.push_back(t);
  ASSERT_EQ(solid.size(), 6u);
  // the comma ends its line in the layout; b starts the next one
  solid[2]->EditLayout().LinebreaksAfter = 1;
  EXPECT_EQ(solid[1]->Layout().SpacesAfter, 0);  // no blank before a comma
  EXPECT_EQ(solid[2]->Layout().SpacesAfter, 1);
  d.TrimLineEndSpaces();
  struct Case { int Index; int SpacesAfter; } cases[] = {{0, 1}, {1, 0}, {2, 0}, {3, 1}, {5, 0}};
  for (const Case& c : cases) EXPECT_EQ(solid[static_cast<size_t>(c.Index)]->Layout().SpacesAfter, c.SpacesAfter) << c.Index;
}

}  // namespace prettyprinttest

namespace prettyprinttest {

// The format check scans the output with the SQL*Plus line rules of the input:
// a quote on a command line (or on a line a trailing hyphen continues) ends
// with its line, so the statements after it still compare.
TEST_F(PrettyPrintTest, FormatCheckScansSqlplusCommandLinesAsTheInput) {
  const char16_t* scripts[] = {
      u"prompt don't stop\r\nselect 1 from dual;\r\nselect 'a' from dual;",
      u"prompt it's -\r\ncontinued's\r\nselect 1 from dual;",
      u"select 1 from dual;\r\nremark o'neil\r\n/\r\nselect 'b' from dual;",
  };
  for (const char16_t* sql : scripts) {
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(sql);
    d.PrettyPrint();
    for (int i = 1; i <= d.ErrorCount(); ++i)
      EXPECT_NE(d.SyntaxErrors(i).ErrorType, 7) << U8(sql) << ": " << U8(d.SyntaxErrors(i).Hint);
  }
}

// In a block's body a run of SET statements, or of DECLARE statements, keeps
// single line breaks when the option asks for it; other statements, and a SET
// before a DECLARE, keep the empty line between statements.
TEST_F(PrettyPrintTest, RunsOfSetOrDeclareInABodyKeepSingleLineBreaks) {
  const WideString sql =
      u"begin\r\nset @a = 1\r\nset @b = 2\r\ndeclare @c int\r\ndeclare @d int\r\n"
      u"select 1\r\nselect 2\r\nend\r\n";
  const struct {
    bool Single;
    const char* Expected;
  } rows[] = {
      {false,
       "begin|    set @a = 1||    set @b = 2||    declare @c INT||    declare @d INT||    select 1||    select 2|end|"},
      {true,
       "begin|    set @a = 1|    set @b = 2||    declare @c INT|    declare @d INT||    select 1||    select 2|end|"},
  };
  for (const auto& row : rows) {
    GlobalFmtOpt->InsertBlankLineInBatchSqls = true;
    GlobalFmtOpt->NoEmptyLinesBetweenMultiSetStmts = row.Single;
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(sql);
    d.PrettyPrint();
    std::string out;
    const TWideStringList& lines = d.FormattedSqlText();
    for (int i = 0; i < lines.Count(); ++i) out += U8(lines[i]) + "|";
    EXPECT_EQ(out, row.Expected) << row.Single;
  }
}

}  // namespace prettyprinttest

namespace prettyprinttest {

// A statement in a body keeps its ';' right after it, as a statement of the
// script does: the empty line between statements comes after the ';', and the
// formatted text formats to itself.
TEST_F(PrettyPrintTest, ABodyStatementKeepsItsSemicolon) {
  const struct {
    bool Single;
    const char* Sql;
    const char* Expected;
  } rows[] = {
      {false, "BEGIN\nSET NOCOUNT ON;\nBEGIN TRANSACTION;\nDECLARE @a INT;\nRAISERROR ('x', 16, 1);\nROLLBACK;\n"
              "COMMIT;\nPRINT @a;\nEXEC p;\nOPEN c;\nBREAK;\nSELECT 1;\nEND;",
       "BEGIN|    SET NOCOUNT ON;||    BEGIN TRANSACTION;||    DECLARE @a INT;||    RAISERROR ('x', 16, 1);||"
       "    ROLLBACK;||    COMMIT;||    PRINT @a;||    EXEC P;||    OPEN c;||    BREAK;||    SELECT 1;|END;|"},
      {false, "CREATE PROCEDURE p AS\nBEGIN TRY\nSET XACT_ABORT ON;\nBEGIN TRAN;\nIF @a = 1\nBEGIN\n"
              "ROLLBACK TRANSACTION;\nRETURN;\nEND\nCOMMIT TRAN;\nEND TRY\nBEGIN CATCH\n"
              "RAISERROR ('x', 16, 1);\nWAITFOR DELAY '00:00:01';\nEND CATCH;",
       "CREATE PROCEDURE P|AS|  BEGIN TRY|      SET XACT_ABORT ON;||      BEGIN TRAN;||      IF @a = 1|"
       "        BEGIN|            ROLLBACK TRANSACTION;||            RETURN;|        END||      COMMIT TRAN;|"
       "  END TRY||  BEGIN CATCH|      RAISERROR ('x', 16, 1);||      WAITFOR DELAY '00:00:01';|  END CATCH;|"},
      {true, "begin\nset @a = 1;\nset @b = 2;\ndeclare @c int;\ndeclare @d int;\nset nocount on;\nend",
       "begin|    set @a = 1;|    set @b = 2;||    declare @c INT;|    declare @d INT;||    set nocount on;|end|"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    GlobalFmtOpt->NoEmptyLinesBetweenMultiSetStmts = row.Single;
    WideString text = Utf8ToWide(row.Sql);
    for (int pass = 1; pass <= 2; ++pass) {
      TCustomTessaro d(DbVMssql);
      d.SetSqlText(text);
      EXPECT_EQ(d.PrettyPrint(), 0) << pass;
      std::string out;
      const TWideStringList& lines = d.FormattedSqlText();
      for (int i = 0; i < lines.Count(); ++i) out += U8(lines[i]) + "|";
      EXPECT_EQ(out, row.Expected) << "pass " << pass;
      text = d.FormattedSqlText().GetText();
    }
  }
}

}  // namespace prettyprinttest

namespace prettyprinttest {

// A script of comments only has no statement to format: its comments come
// back as written instead of an empty text with no error.
TEST_F(PrettyPrintTest, ACommentOnlyScriptKeepsItsComments) {
  const struct {
    const char16_t* Sql;
    const char* Text;
  } cases[] = {
      {u"-- x", "-- x\r\n"},
      // The continuation lines lose the blanks of the comment's own indent.
      {u"\r\n  /* a\r\n     b */\r\n-- c\r\n\r\n", "/* a\r\n   b */\r\n-- c\r\n"},
      {u"   \r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
    EXPECT_EQ(U8(d.FormattedSqlText().GetText()), c.Text);
  }
}

// A script with a syntax error prints in its source layout: a block comment's
// later lines keep their blanks, pass after pass.
TEST_F(PrettyPrintTest, SourceLayoutKeepsABlockCommentAsWritten) {
  const WideString comment = u"/* first\r\n   second\r\n   third */";
  WideString text = u"select 1 from t;\r\n" + comment + u"\r\nthrow;\r\n";
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(text);
    EXPECT_GT(d.PrettyPrint(), 0);
    const WideString out = d.FormattedSqlText().GetText();
    EXPECT_NE(out.find(u"\r\n" + comment + u"\r\n"), WideString::npos) << U8(out);
    text = out;
  }
}

}  // namespace prettyprinttest

namespace prettyprinttest {

// Code, HTML and RTF output give a comment-only script's comments back too,
// each in its own document form (code template, highlighting, RTF head and
// tail), from the first comment to the last.
TEST_F(PrettyPrintTest, ACommentOnlyScriptKeepsItsCommentsInEveryOutput) {
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(u"\r\n  -- x \"q\"\r\n/* y */\r\n\r\n");
  EXPECT_EQ(U8(d.ToCSharp(u"v")), "String v = \"\";\r\nv = v +\"-- x \\\"q\\\" \"+\"\\n\";\r\nv = v +\"/* y */\";\r\n");
  EXPECT_EQ(U8(d.ToPascal(u"v")), "v := ''\r\n+'-- x \"q\" '\r\n+'/* y */';\r\n");
  for (int format : {12, 14}) {
    SCOPED_TRACE(format);
    const std::string html = U8(d.ToHtml(format));
    EXPECT_NE(html.find("&#45;&#45;&nbsp;x&nbsp;&quot;q&quot;<"), std::string::npos) << html;
    EXPECT_NE(html.find(">/*&nbsp;y&nbsp;*/<"), std::string::npos) << html;
  }
  const std::string rtf = U8(d.ToRTF(21));
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf;
  EXPECT_NE(rtf.find(" -- x \"q\"\r\n\\line "), std::string::npos) << rtf;
  EXPECT_EQ(rtf.substr(rtf.size() - 11), " /* y */}\r\n") << rtf;
  // Without comments there is nothing to give back.
  d.SetSqlText(u"  \r\n");
  EXPECT_EQ(U8(d.ToCSharp(u"v")), "");
  EXPECT_EQ(U8(d.ToRTF(21)), "");
}

}  // namespace prettyprinttest

namespace prettyprinttest {

// The text with each line end and each run of blanks as one blank.
std::string OneBlankApart(const WideString& Text) {
  std::string r;
  for (const char c : U8(WideReplace(WideReplace(Text, u"<br/>", u" ", rfReplaceAll), u"\\line ", u" ", rfReplaceAll))) {
    const bool blank = c == ' ' || c == '\r' || c == '\n';
    if (!blank) r += c;
    else if (!r.empty() && r.back() != ' ') r += ' ';
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// The run writes its statements one after the other into one text: the output
// is, in every format, what each statement renders on its own, joined as the
// statements stand (code formats with an empty line between them), and the
// format check passes. Compact mode does the same where a statement starts a
// line (the code formats) or its layout is kept; elsewhere a statement goes on
// with the line the one before it ended, and the output is the statements'
// own texts but for the places where their lines end.
TEST_F(PrettyPrintTest, TheOutputIsEachStatementsOwnRenderingInTurn) {
  const char16_t* sql =
      u"-- head\r\nselect a, b from t where x = 1 -- tail\r\nupdate u set c = 2 \r\n"
      u"/* c\r\n   d */ delete from v\r\nselect 'it''s' as s, [q r] from w";
  for (ICompactMode mode : {cpmNone, cpmugly}) {
    for (int format : {0, 1, 3, 8, 10, 12, 13, 14, 18, 21, 22}) {
      SCOPED_TRACE(std::to_string(format) + (mode == cpmugly ? " compact" : ""));
      GlobalFmtOpt->CompactMode = mode;
      GlobalFmtOpt->LineWidth = 30;
      TCustomTessaro d(DbVMssql);
      d.SetSqlText(sql);
      d.PrettyPrintAs(format);
      EXPECT_EQ(d.ErrorCount(), 0) << U8(d.ErrorMessages());
      const WideString out = d.FormattedSqlText().GetText();
      TLzStatementList* list = d.SqlStatements();
      ASSERT_NE(list, nullptr);
      const int n = list->Count();
      ASSERT_EQ(n, 4);
      WideString joined;
      for (int i = 0; i < n; ++i) {
        TCustomSqlStatement* statement = list->GetStatements(i);
        statement->Render(format, i == 0, i == n - 1, i + 1);
        joined += statement->Layout().OutputText;
        if (IsCodeFormat(format) && i < n - 1) joined += u"\r\n\r\n";
      }
      TWideStringList lines;
      lines.SetText(joined);
      const WideString tail = format == 12 || format == 14 ? u"</span></div>\r\n" : u"</font>\r\n";
      if (mode == cpmugly && !IsCodeFormat(format) && !IsKeepLayoutFormat(format)) {
        WideString apart;
        for (int i = 0; i < n; ++i) {
          apart += list->GetStatements(i)->Layout().OutputText;
          apart += u" ";
        }
        if (IsHtmlFormat(format)) {
          const size_t headEnd = out.find(u"\r\n") + 2;
          EXPECT_EQ(OneBlankApart(out.substr(headEnd, out.size() - headEnd - tail.size())), OneBlankApart(apart));
        } else {
          EXPECT_EQ(OneBlankApart(out), OneBlankApart(apart));
        }
      } else if (IsHtmlFormat(format)) {
        // The page: a head line, the statements' lines and a tail line.
        const size_t headEnd = out.find(u"\r\n") + 2;
        EXPECT_EQ(U8(out), U8(out.substr(0, headEnd) + lines.GetText() + tail));
      } else {
        EXPECT_EQ(U8(out), U8(lines.GetText()));
      }
    }
  }
}

}  // namespace prettyprinttest

namespace prettyprinttest {

// The keyword class of a word in the scanner's keyword table; 0 for a word
// that is no keyword.
int KeywordClassOf(TLzCustomLexer* Lexer, WideStringView Word) {
  int32_t code = 0;
  return Lexer != nullptr && Lexer->FindKeyword(Word, code) ? Lexer->KeywordClass : 0;
}

// With keywords in lower case and the other case options keeping the text as
// written, a reserved keyword (class 12 of the dialect's table, typed as a
// keyword) comes out in lower case wherever it stands, and a non-reserved one
// (class 11, typed as an identifier) keeps the case it was written in. The
// scripts are written in upper case; each row also names words it must hold
// in each form. Inside a PL/SQL unit, a line that starts with a SQL*Plus
// command word (EXIT, SET) is an ordinary statement and its word a keyword.
TEST_F(PrettyPrintTest, ReservedKeywordsTakeTheKeywordCaseNonReservedOnesTheirOwn) {
  const struct {
    uint8_t Vendor;
    const char16_t* Sql;
    std::vector<const char16_t*> Lowered;
    std::vector<const char16_t*> Kept;
  } rows[] = {
      {DbVOracle,
       u"SELECT a FROM t1 JOIN t2 ON t1.x = t2.x WHERE a IS NOT NULL ORDER BY a DESC;\r\n"
       u"CREATE OR REPLACE VIEW v AS SELECT a FROM t;\r\n"
       u"MERGE INTO t USING s ON (t.a = s.a) WHEN MATCHED THEN UPDATE SET t.b = s.b;\r\n",
       {u"select", u"view", u"on", u"update"},
       {u"REPLACE", u"JOIN", u"MERGE", u"MATCHED"}},
      {DbVOracle,
       u"CREATE OR REPLACE PROCEDURE p (x IN NUMBER) IS\r\n"
       u"  i PLS_INTEGER := 0;\r\n"
       u"BEGIN\r\n"
       u"  LOOP\r\n"
       u"    i := i + 1;\r\n"
       u"    EXIT WHEN i > x;\r\n"
       u"  END LOOP;\r\n"
       u"  SET TRANSACTION READ ONLY;\r\n"
       u"  UPDATE t SET a = 1 WHERE b = 2;\r\n"
       u"END;\r\n/\r\n",
       {u"procedure", u"begin", u"exit", u"set", u"end"},
       {u"REPLACE", u"PLS_INTEGER"}},
      {DbVMysql,
       u"SELECT a FROM t1 JOIN t2 ON t1.x = t2.x WHERE a IS NOT NULL ORDER BY a DESC LIMIT 10;\r\n"
       u"CREATE OR REPLACE VIEW v AS SELECT a FROM t;\r\n"
       u"CREATE PROCEDURE p ()\r\n"
       u"BEGIN\r\n"
       u"  DECLARE done INT DEFAULT 0;\r\n"
       u"  DECLARE CONTINUE HANDLER FOR NOT FOUND SET done = 1;\r\n"
       u"  IF done = 1 THEN\r\n"
       u"    SET done = 0;\r\n"
       u"  END IF;\r\n"
       u"END;\r\n",
       {u"join", u"replace", u"declare", u"continue", u"if"},
       {u"BEGIN", u"END", u"HANDLER", u"FOUND"}},
      {DbVMssql,
       u"SELECT a FROM t1 INNER JOIN t2 ON t1.x = t2.x WHERE a IS NOT NULL\r\n"
       u"GO\r\n"
       u"CREATE PROCEDURE p AS\r\n"
       u"BEGIN\r\n"
       u"  BEGIN TRY\r\n"
       u"    UPDATE t SET a = 1\r\n"
       u"  END TRY\r\n"
       u"  BEGIN CATCH\r\n"
       u"    ROLLBACK TRANSACTION\r\n"
       u"  END CATCH\r\n"
       u"END\r\n"
       u"GO\r\n",
       {u"join", u"begin", u"end", u"rollback", u"transaction"},
       {u"TRY", u"CATCH"}},
      {DbVDB2,
       u"SELECT a FROM t WHERE a IS NOT NULL ORDER BY a FETCH FIRST 10 ROWS ONLY;\r\n"
       u"CREATE PROCEDURE p ()\r\n"
       u"LANGUAGE SQL\r\n"
       u"BEGIN ATOMIC\r\n"
       u"  DECLARE v INTEGER DEFAULT 0;\r\n"
       u"  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v = 1;\r\n"
       u"  WHILE v > 0 DO\r\n"
       u"    SET v = v - 1;\r\n"
       u"  END WHILE;\r\n"
       u"END;\r\n",
       {u"fetch", u"begin", u"handler", u"while", u"end"},
       {u"ATOMIC", u"FOUND"}},
      {DbVAccess,
       u"SELECT DISTINCTROW a FROM t1 INNER JOIN t2 ON t1.x = t2.x WHERE a IS NULL ORDER BY a DESC;\r\n",
       {u"distinctrow", u"inner", u"join", u"desc"},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(U8(row.Sql));
    GlobalFmtOpt->case_keywords = coLowercase;
    GlobalFmtOpt->case_identifier = coNoChange;
    GlobalFmtOpt->case_funcname = coNoChange;
    GlobalFmtOpt->case_datatype = coNoChange;
    TCustomTessaro d(row.Vendor);
    d.SetSqlText(row.Sql);
    ASSERT_EQ(d.PrettyPrint(), 0) << U8(d.ErrorMessages());
    const WideString out = d.FormattedSqlText().GetText();
    // Every word of the output by its class.
    std::set<WideString> lowered, kept;
    auto scanned = drivertest::Scanned(row.Vendor, out);
    TLzCustomLexer* lexer = scanned->GetLexer();
    TSourceTokenList* list = scanned->SourceTokenList();
    for (int i = 0; i < list->GetCount(); ++i) {
      const TSourceToken* t = list->GetSourceTokens(i);
      if (t->TokenType != ttKeyword && t->TokenType != ttIdentifier && t->TokenType != ttCommandLine) continue;
      const WideString text(t->SourceCode.View());
      const int keywordClass = KeywordClassOf(lexer, text);
      if (keywordClass == 12) {
        EXPECT_EQ(U8(text), U8(WideLowerCaseText(text))) << "reserved keyword";
        lowered.insert(text);
      } else if (keywordClass == 11) {
        EXPECT_EQ(U8(text), U8(WideUpperCaseText(text))) << "non-reserved keyword";
        kept.insert(text);
      }
    }
    for (const char16_t* word : row.Lowered) {
      EXPECT_EQ(KeywordClassOf(lexer, word), 12) << U8(word);
      EXPECT_TRUE(lowered.count(word)) << U8(word) << " in\n" << U8(out);
    }
    for (const char16_t* word : row.Kept) {
      EXPECT_EQ(KeywordClassOf(lexer, word), 11) << U8(word);
      EXPECT_TRUE(kept.count(word)) << U8(word) << " in\n" << U8(out);
    }
  }
}

// Comments, the empty lines beside them and the end of the text format to a
// text that formats to itself, in every dialect: the blanks and line breaks of
// the output come from the layout, never once from the source and once from
// the output. First: the first format in the dialects of Vendors (nil: the
// second format alone is checked, in every dialect).
TEST_F(PrettyPrintTest, CommentsAndEmptyLinesFormatTheSameTwice) {
  const std::vector<uint8_t> every = {DbVMssql, DbVOracle, DbVMysql, DbVAccess, DbVDB2};
  const struct {
    const char16_t* Sql;
    std::vector<uint8_t> Vendors;
    const char* First;
  } cases[] = {
      // A statement that ends in a line comment keeps the empty line after it.
      {u"SELECT a FROM t; -- x\r\n\r\nSELECT b FROM u;", every,
       "SELECT a\r\nFROM   t; -- x\r\n\r\nSELECT b\r\nFROM   u;\r\n"},
      {u"SELECT a FROM t; -- x\r\nSELECT b FROM u;", every,
       "SELECT a\r\nFROM   t; -- x\r\n\r\nSELECT b\r\nFROM   u;\r\n"},
      {u"exec p @a = 1 -- c2\r\n\r\n-- c3\r\nexec q @b = 2", {DbVMssql},
       "exec P @a = 1 -- c2\r\n\r\n-- c3\r\nexec Q @b = 2\r\n"},
      // A comment at the end of a run of SET statements stays on its line.
      {u"SET @d = @@SERVERNAME--c1\r\nSET @l = N'sa'", {DbVMssql},
       "SET @d = @@SERVERNAME--c1\r\nSET @l = N'sa'\r\n"},
      {u"select a from t -- c\r\n/", {DbVOracle}, "select a\r\nfrom   t -- c\r\n\r\n/\r\n"},
      {u"select * from dual; -- c3\r\n\r\nRem x", {DbVOracle},
       "select *\r\nfrom   dual; -- c3\r\n\r\nRem x\r\n"},
      {u"create or replace package body p as\r\nprocedure x is begin null; end;\r\nend p -- c\r\n/", {}, nullptr},
      // A comment on a line of its own takes the indent of the line after it,
      // also where that line starts with the token after it.
      {u"insert into t\r\n\r\n/* c */  (a)\r\nselect b from u", every,
       "insert into t\r\n            /* c */\r\n            (a)\r\nselect b\r\nfrom   u\r\n"},
      // A block comment of several lines ends its last line where the layout
      // measures it, in its column in the output.
      {u"select a from t where /* a\r\n   b */x = 1 and y = 2", every,
       "select a\r\nfrom   t\r\nwhere  /* a\r\n       b */x = 1\r\n           and y = 2\r\n"},
      // Written as they stand: a comment in a statement of no kind keeps its
      // lines, a line that a statement after it starts keeps no blanks at its end.
      {u"a/* a\r\n   b */lter type x add attribute y int;\r\nselect 1 from dual;", {DbVOracle},
       "a/* a\r\n   b */lter type x add attribute y int;\r\nselect 1\r\nfrom   dual;\r\n"},
      {u"select 1 from dual;\r\n/ --\r\n;/*e*/  select a from t;", {DbVOracle},
       "select 1\r\nfrom   dual;\r\n\r\n/ --\r\n;/*e*/\r\nselect a\r\nfrom   t;\r\n"},
      // The gap between a comment and an operator is the operator's.
      {u"select 1 /*x*/+ 2 from t;", every, "select 1/*x*/ + 2\r\nfrom   t;\r\n"},
      {u"select 1/*x*/ + 2 from t;", every, "select 1/*x*/ + 2\r\nfrom   t;\r\n"},
      // A comment left open ends the text as written.
      {u"select a /*x", {DbVMssql, DbVMysql, DbVAccess}, "select a /*x\r\n"},
      {u"select a /*x\r\n\r\n  y\r\n\r\n", {DbVMssql, DbVMysql, DbVAccess}, "select a /*x\r\n\r\n  y\r\n\r\n"},
      {u"select a from t /*x", every, nullptr},
      {u"DROP LIBRARY ext/*_lib;", {DbVOracle}, "DROP LIBRARY ext/*_lib;\r\n"},
      // The last statement ends the text with one line end, a comment on its line too.
      {u"exec sp;;", {DbVMssql}, "exec Sp; ;\r\n"},
      {u"select 5--1;", {DbVMysql}, "select 5--1;\r\n"},
      {u"select 1 from t; -- c\r\n\r\n", every, "select 1\r\nfrom   t; -- c\r\n"},
      {u"exec sp;;;;;;;;", {DbVMssql}, "exec Sp; ;;;;;;;\r\n"},
      // Of comments that follow one another only the first starts a line.
      {u"exec sp;;;;;;;;\r\nexec q", {DbVMssql}, "exec Sp; ;\r\n\r\n;;;;;;\r\nexec Q\r\n"},
      {u"select a\r\n/*b*//*c*/ from t", every, "select a\r\n/*b*//*c*/\r\nfrom   t\r\n"},
      // A comment after an empty statement's semicolon on its line stays there,
      // a blank between them; written right after it, it starts a line.
      {u"-- a\r\n ; -- b\r\nEXEC p", {DbVMssql}, "-- a\r\n; -- b\r\nEXEC P\r\n"},
      {u"-- a\r\n ; /* b */\r\nEXEC p", {DbVMssql}, "-- a\r\n; /* b */\r\nEXEC P\r\n"},
      {u"-- a\r\n;-- b\r\nEXEC p", {DbVMssql}, "-- a\r\n;\r\n-- b\r\nEXEC P\r\n"},
      // The DB2 line-continuation backslash is layout: it writes no line of its own.
      {u"select a \\ from t", {DbVDB2}, "select a\r\nfrom   t\r\n"},
      {u"select a \\\r\nfrom t", {DbVDB2}, "select a\r\nfrom   t\r\n"},
  };
  for (const auto& c : cases) {
    for (uint8_t vendor : every) {
      SCOPED_TRACE(U8(c.Sql) + " vendor " + std::to_string(vendor));
      TCustomTessaro first(vendor);
      first.SetSqlText(c.Sql);
      first.PrettyPrint();
      const WideString once = first.FormattedSqlText().GetText();
      if (c.First != nullptr && std::find(c.Vendors.begin(), c.Vendors.end(), vendor) != c.Vendors.end()) {
        EXPECT_EQ(first.ErrorCount(), 0) << U8(first.ErrorMessages());
        EXPECT_EQ(U8(once), c.First);
      }
      EXPECT_EQ(U8(drivertest::FormattedAgain(vendor, once).Text), U8(once));
    }
  }
}

// How the split read a script: per statement its type and its words, a GO
// read as a batch separator marked "GO!".
std::string Reading(TCustomTessaro& D) {
  std::string reading;
  TLzStatementList* statements = D.SqlStatements();
  for (int i = 0; i < statements->Count(); ++i) {
    TCustomSqlStatement* s = statements->GetStatements(i);
    reading += std::to_string(s->SqlStatementType) + ":";
    for (int k = 0; k < s->SourceTokenList.GetCount(); ++k) {
      const TSourceToken* t = s->SourceTokenList.GetSourceTokens(k);
      if (!t->IsSolid() || t->TokenCode == 0) continue;
      reading += " " + U8(WideUpperCaseText(t->SourceCode)) + (t->TokenCode == kwGo ? "!" : "");
    }
    reading += "\n";
  }
  return reading;
}

// A GO with another token before it on its line is a name; first on a line it
// separates batches. The layout keeps such a name on the line of the token
// before it, a statement's first word too, also where compact mode wraps the
// lines; a GO that separates batches, or that a period follows, is laid out as
// any other word. The formatted text is split as the script was, and formats
// to itself.
TEST_F(PrettyPrintTest, AGoReadAsANameStaysOnTheLineOfTheTokenBeforeIt) {
  const struct {
    const char16_t* Sql;
    int Width;  // compact mode's line width; 0: the default layout
    const char* First;
  } cases[] = {
      {u"SELECT a, GO b FROM t", 0, "SELECT a, GO b\r\nFROM   t\r\n"},
      {u"SELECT a, GO FROM t", 0, "SELECT a, GO\r\nFROM   t\r\n"},
      {u"SELECT a, /* c */ GO b FROM t", 0, "SELECT a,/* c */ GO b\r\nFROM   t\r\n"},
      {u"x\r\nGO GO\r\ny", 0, "X\r\n\r\nGO Go y\r\n"},
      {u"; go go", 0, "; Go go\r\n"},
      {u";; go go", 0, ";; Go go\r\n"},
      {u"; /* a */ go go", 0, "; /* a */ Go go\r\n"},
      {u"KILL 5\r\nGO GO x", 0, "KILL 5\r\n\r\nGO Go x\r\n"},
      {u"SELECT a, GO.x FROM t", 0, "SELECT a,\r\n       GO.x\r\nFROM   t\r\n"},
      {u"select a from t\r\nGO\r\nselect b, go from u", 0,
       "select a\r\nfrom   t\r\n\r\nGO\r\n\r\nselect b, go\r\nfrom   u\r\n"},
      {u"SELECT aaaaaaaa, GO b FROM t", 9, "SELECT\r\naaaaaaaa, GO\r\nb FROM t\r\n"},
      {u"SELECT aaaaaaaa, GO b FROM t", 10, "SELECT\r\naaaaaaaa, GO\r\nb FROM t\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.Sql) + " width " + std::to_string(c.Width));
    GlobalFmtOpt->CompactMode = c.Width > 0 ? cpmugly : cpmNone;
    if (c.Width > 0) GlobalFmtOpt->LineWidth = c.Width;
    TCustomTessaro first(DbVMssql);
    first.SetSqlText(c.Sql);
    ASSERT_EQ(first.PrettyPrint(), 0) << U8(first.ErrorMessages());
    const WideString once = first.FormattedSqlText().GetText();
    EXPECT_EQ(U8(once), c.First);
    TCustomTessaro again(DbVMssql);
    again.SetSqlText(once);
    EXPECT_EQ(again.PrettyPrint(), 0) << U8(again.ErrorMessages());
    EXPECT_EQ(Reading(again), Reading(first));
    if (c.Width == 0) {
      EXPECT_EQ(U8(again.FormattedSqlText().GetText()), U8(once));
    }
  }
}

}  // namespace prettyprinttest
