// Replays every input saved under tests/data/fuzz/<target>/ through its harness, and
// checks that the harness checks catch what they are meant to catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/syntaxerror.h"
#include "core/tessaro.h"
#include "examples/client_script.h"
#include "core/lzfmtopt.h"
#include "fuzz/formatrules.h"
#include "fuzz/harness.h"

namespace fuzzreplaytest {

using tessaro_fuzz::Target;

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavedInputs : public ::testing::TestWithParam<Target> {};

TEST_P(SavedInputs, PassEveryCheck) {
  const Target& target = GetParam();
  const std::filesystem::path dir = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "fuzz" / target.Name;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  EXPECT_FALSE(files.empty());
  for (const auto& path : files) {
    const std::vector<uint8_t> bytes = ReadBytes(path);
    EXPECT_EQ(target.Run(bytes.data(), bytes.size()), "") << path.filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, SavedInputs, ::testing::ValuesIn(tessaro_fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.Name); });

// A check passes (Wanted empty) or fails with a message that holds Wanted.
void ExpectFailure(const std::string& Failure, const char* Wanted) {
  if (*Wanted == 0)
    EXPECT_EQ(Failure, "");
  else
    EXPECT_NE(Failure.find(Wanted), std::string::npos) << Failure;
}

// A scanned token list, changed by a case, must fail the round-trip check with a
// message that names the fault.
struct TokenCase {
  const char* Name;
  uint8_t Vendor;
  const char16_t* Text;
  std::function<void(TSourceTokenList&)> Change;
  const char* Failure;  // part of the message; empty when the check holds
};

const TokenCase kTokenCases[] = {
    {"Unchanged", DbVOracle, u"select a from t;\r\n", [](TSourceTokenList&) {}, ""},
    {"LoneCarriageReturnEndsALine", DbVMssql, u"a\r\rb\r\n", [](TSourceTokenList&) {}, ""},
    {"Db2BackslashIsALineBreak", DbVDB2, u"select a \\ from t\r\n", [](TSourceTokenList&) {}, ""},
    {"BackslashElsewhereIsNot", DbVMysql, u"select a \\ from t\r\n",
     [](TSourceTokenList& l) {
       for (int i = 0; i < l.GetCount(); ++i)
         if (l.GetSourceTokens(i)->SourceCode == u"\\") l.GetSourceTokens(i)->SourceCode = u"\r\n";
     },
     "where the input holds"},
    {"ChangedText", DbVMssql, u"select a from t\r\n",
     [](TSourceTokenList& l) { l.GetSourceTokens(2)->SourceCode = u"b"; }, "where the input holds"},
    {"LostTail", DbVMssql, u"select a from t\r\n",
     [](TSourceTokenList& l) { l.GetSourceTokens(l.GetCount() - 1)->SourceCode.clear(); }, "the tokens end"},
    {"WrongColumn", DbVAccess, u"select a\r\n from t\r\n",
     [](TSourceTokenList& l) { l.GetSourceTokens(2)->YPosition += 1; }, ", its text starts at 1,8"},
    {"WrongIndex", DbVMysql, u"select a\r\n", [](TSourceTokenList& l) { l.GetSourceTokens(1)->ListIndex = 5; },
     "list index 5"},
};

class TokenChecks : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenChecks, NameTheFault) {
  const TokenCase& c = GetParam();
  TCustomTessaro d(c.Vendor);
  TSourceTokenList list(true);
  const WideString text = c.Text;
  d.ParseStrToTokenList(nullptr, text.substr(0, text.size() - 2), 0, &list);
  c.Change(list);
  ExpectFailure(tessaro_fuzz::CheckTokensGiveBackText(list, text, c.Vendor == DbVDB2, true), c.Failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenChecks, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct RecordCase {
  const char* Name;
  TSyntaxError Record;
  const char* Failure;
};

const RecordCase kRecordCases[] = {
    {"Grammar", {u"x", 3, 7, u"expected", 1}, ""},
    {"PositionUnknown", {u"fatal error 100090", -1, -1, u"fault", 1}, ""},
    {"UnknownKind", {u"x", 1, 1, u"h", 4}, "kind 4"},
    {"NegativeColumn", {u"x", 1, -5, u"h", 1}, "position 1,-5"},
    {"Empty", {u"", 0, 0, u"", 0}, "neither hint nor token"},
};

class RecordChecks : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordChecks, NameTheFault) {
  const RecordCase& c = GetParam();
  ExpectFailure(tessaro_fuzz::CheckErrorRecord(c.Record, 1), c.Failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordChecks, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct MarkupCase {
  const char* Name;
  bool Xml;
  const char16_t* Text;
  const char* Failure;
};

const MarkupCase kMarkupCases[] = {
    {"HtmlSpan", false, u"<div><span style=\"a:b\">x&nbsp;&lt;y</span><br/><br></div>", ""},
    {"HtmlFontAttributeSpaces", false, u"<font color = \"#FF0000\"><b>x</b></font>", ""},
    {"HtmlRawLess", false, u"<span>a < b</span>", "'<' that starts no tag"},
    {"HtmlRawGreater", false, u"<span>a > b</span>", "raw '>'"},
    {"HtmlRawAmpersand", false, u"<span>a & b</span>", "raw '&'"},
    {"HtmlCrossedTags", false, u"<b><i>x</b></i>", "</b> closes <i>"},
    {"HtmlUnclosed", false, u"<span>x", "<span> is not closed"},
    {"XmlScript", true, u"<?xml version=\"1.0\" ?>\r\n<sqlscript a=\"1\"><x><![CDATA[a<b]]></x>&amp;&#60;</sqlscript>", ""},
    {"XmlTwoRoots", true, u"<a/><b/>", "a second root element"},
    {"XmlHtmlEntity", true, u"<a>&nbsp;</a>", "unknown entity"},
    {"XmlTextOutside", true, u"<a/>x", "text outside the root element"},
    {"XmlEmpty", true, u"<?xml version=\"1.0\" ?>", "no root element"},
    {"XmlCaseMatters", true, u"<a></A>", "</A> closes <a>"},
};

class MarkupChecks : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupChecks, NameTheFault) {
  const MarkupCase& c = GetParam();
  ExpectFailure(tessaro_fuzz::CheckMarkup(c.Text, c.Xml), c.Failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkupChecks, ::testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RtfChecks, NameTheFault) {
  ExpectFailure(tessaro_fuzz::CheckRtfGroups(u"{\\rtf1{\\f0 a\\{b\\}}\\par }\r\n"), "");
  ExpectFailure(tessaro_fuzz::CheckRtfGroups(u"{\\rtf1 {a}"), "unclosed group");
  ExpectFailure(tessaro_fuzz::CheckRtfGroups(u"{\\rtf1 a}}"), "closes no group");
  ExpectFailure(tessaro_fuzz::CheckRtfGroups(u"{\\rtf1 a} b"), "text after the document group");
  ExpectFailure(tessaro_fuzz::CheckRtfGroups(u"rtf"), "does not start");
}

// A formatted text that formats to another text, or that does not parse, fails the
// second-format check with the first line that moved; a formatted output passes.
TEST(FormatAgainChecks, NameTheFault) {
  const struct {
    const char16_t* Text;
    const char* Failure;
  } cases[] = {
      {u"SELECT a\r\nFROM   t\r\n", ""},
      {u"SELECT a FROM t\r\n", "changes line 1: [SELECT a FROM t] becomes [SELECT a]"},
      {u"SELECT a\r\nFROM   t\r\n\r\n", "changes line 3: [] becomes []"},
      {u"SELECT a\r\nFROM    t\r\n", "changes line 2: [FROM    t] becomes [FROM   t]"},
      {u"SELECT FROM WHERE )(\r\n", "formatting the output again: "},
      // The empty output of a text of blanks: formatted again, no input.
      {u"", ""},
  };
  for (const auto& c : cases)
    ExpectFailure(tessaro_fuzz::CheckFormatsTheSameAgain(DbVMssql, c.Text, false, false), c.Failure);
}

// A format input names its setting by byte 1 plus the length of its text, modulo
// 256: 0 the defaults, else swept setting S (from 1, modulo their count), whatever
// the vendor; the same text one byte shorter keeps its setting with byte 1 one up.
TEST(FormatInputs, SettingFollowsByteOneAndTheTextLength) {
  namespace rules = tessaro_format_rules;
  const std::vector<rules::TSetting>& settings = rules::SweptSettings();
  ASSERT_LT(settings.size(), 255u);  // every setting within reach of byte 1
  auto named = [&](size_t S) {
    if (S == 0) return std::string("the defaults");
    std::string name;
    for (const auto& [option, value] : settings[(S - 1) % settings.size()])
      name += (name.empty() ? "" : ",") + std::string(option->Name) + "=" + std::to_string(value);
    return name;
  };
  const auto wrap = static_cast<uint8_t>(settings.size() + 1 - 8);  // S = count + 1
  const struct {
    uint8_t Vendor, Setting;
    const char* Text;
    size_t S;
  } cases[] = {
      {0, 0, "", 0},       {1, 0, "select 1", 8},  {2, 248, "select 1", 0}, {3, 249, "select 1", 1},
      {4, 255, "ab", 1},   {0, 7, "select", 13},   {0, 8, "selec", 13},    {1, wrap, "select 1", 1},
      {2, 200, "select 1 from t;", 216},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes{c.Vendor, c.Setting};
    bytes.insert(bytes.end(), c.Text, c.Text + std::char_traits<char>::length(c.Text));
    EXPECT_EQ(tessaro_fuzz::FormatInputSetting(bytes.data(), bytes.size()), named(c.S))
        << int(c.Setting) << " [" << c.Text << "]";
  }
  const uint8_t one[] = {0};
  EXPECT_EQ(tessaro_fuzz::FormatInputSetting(one, 1), "");
}

// Saved inputs of the format target keep the vendor and setting they were found
// under (named in their file names), so that each goes on checking what it was saved for.
TEST(FormatInputs, SavedInputsKeepTheirSetting) {
  const struct {
    const char* File;
    uint8_t Vendor;
    const char* Setting;
  } cases[] = {
      {"db2-echo-line-after-a-statement-without-its-delimiter", DbVDB2, "Select_Columnlist_Comma=2"},
      {"mssql-block-comment-indented-in-a-procedure-compact", DbVMssql, "CompactMode=1,LineWidth=80"},
      {"mssql-bracketed-type-name-with-default-options", DbVMssql, "the defaults"},
      {"mssql-empty-statement-compact", DbVMssql, "CompactMode=1,LineWidth=80"},
      {"mssql-line-comment-before-a-comma-compact", DbVMssql, "CompactMode=1,LineWidth=80"},
      {"mssql-removed-comment-in-a-values-list", DbVMssql, "remove_comment=1"},
      {"mysql-double-quoted-string-under-the-quoted-name-case", DbVMysql, "case_quoted_Identifier=0"},
      {"mysql-hash-comment-without-a-blank", DbVMysql, "the defaults"},
      {"mysql-operator-run-cut-before-a-variable", DbVMysql, "the defaults"},
      {"oracle-blank-before-a-comment-of-two-lines-compact", DbVOracle, "CompactMode=1,LineWidth=80"},
      {"oracle-colon-before-a-line-end", DbVOracle, "the defaults"},
      {"oracle-division-sign-at-width-20", DbVOracle, "LineWidth=20"},
      {"oracle-hint-kept-with-comments-removed", DbVOracle, "remove_comment=1"},
      {"oracle-hint-line-at-width-40", DbVOracle, "LineWidth=40"},
      {"oracle-merge-hint-with-comments-removed", DbVOracle, "remove_comment=1"},
      {"oracle-quoted-names-of-routines", DbVOracle, "the defaults"},
      {"oracle-rem-line-with-a-comment-opener", DbVOracle, "the defaults"},
  };
  const std::filesystem::path dir = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "fuzz" / "format";
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes = ReadBytes(dir / c.File);
    ASSERT_GE(bytes.size(), 2u) << c.File;
    EXPECT_EQ(tessaro_fuzz::InputVendor(bytes.data(), bytes.size()), c.Vendor) << c.File;
    EXPECT_EQ(tessaro_fuzz::FormatInputSetting(bytes.data(), bytes.size()), c.Setting) << c.File;
  }
}

// The same-tokens rule compares a script's tokens with those of its formatted
// text: words without case, quoted names and strings exactly, a line comment
// also as a slash-star one; with comments removed, never a hint.
TEST(SameTokensChecks, NameTheFault) {
  namespace rules = tessaro_format_rules;
  const struct {
    uint8_t Vendor;
    const char16_t* Script;
    const char16_t* Formatted;
    bool RemoveComments;
    const char* Failure;
  } cases[] = {
      {DbVMssql, u"select a from t;", u"SELECT A\r\nFROM   T;", false, ""},
      {DbVMssql, u"select [myType] from t;", u"SELECT [MYTYPE] FROM t;", false,
       "token 2 [[myType]] formatted as [[MYTYPE]]"},
      {DbVOracle, u"select \"myFunc\"(1) from dual;", u"SELECT \"Myfunc\"(1) FROM dual;", false, "[\"myFunc\"]"},
      {DbVMysql, u"select 'a' from t where b = \"Smith\";", u"SELECT 'a' FROM t WHERE b = \"SMITH\";", false,
       "[\"Smith\"]"},
      {DbVMssql, u"select 1 -- x\r\nfrom t;", u"SELECT 1 /* -- x */ FROM t;", false, ""},
      {DbVOracle, u"merge --+ x\r\ninto t using u on (1 = 1) when matched then update set a = 1;",
       u"MERGE /* --+ x */ INTO t USING u ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1;", false, "[--+ x]"},
      {DbVMssql, u"select 1 /* a\r\n   b */ from t;", u"SELECT 1 /* a\r\n b */ FROM t;", false, ""},
      {DbVMssql, u"select 1 -- x\r\nfrom t;", u"SELECT 1 FROM t;", false, "[-- x]"},
      {DbVMssql, u"select 1 -- x\r\nfrom t;", u"SELECT 1 FROM t;", true, ""},
      {DbVMssql, u"select 1 from t;", u"SELECT 1 FROM t; /* x */", true, "formatted text adds [/* x */]"},
      {DbVOracle, u"merge /*+ x */ into t using u on (1 = 1) when matched then update set a = 1;",
       u"MERGE INTO t USING u ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1;", true, "[/*+ x */]"},
      {DbVMysql, u"select /*+ BKA(t1) */ * from t1;", u"SELECT * FROM t1;", true, "[/*+ BKA(t1) */]"},
      // "--" after a SQL*Plus command word is the command's text; on a line
      // of its own it is a comment.
      {DbVOracle, u"PROMPT a -- b\r\nselect 1 from dual;", u"PROMPT a\r\nSELECT 1 FROM dual;", true, "[-- b]"},
      {DbVOracle, u"PROMPT a\r\n-- b\r\nselect 1 from dual;", u"PROMPT a\r\nSELECT 1 FROM dual;", true, ""},
      {DbVMssql, u"select abc from t;", u"SELECT ab\r\nc FROM t;", false, "token 2 [abc] formatted as [ab]"},
      {DbVMssql, u"exec p;;;", u"EXEC p;", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Formatted));
    GlobalFmtOpt->remove_comment = c.RemoveComments;
    ExpectFailure(rules::CheckSameTokens(c.Vendor, rules::ReadScript(c.Vendor, c.Script).Tokens,
                                         rules::ReadScript(c.Vendor, c.Formatted).Tokens),
                  c.Failure);
  }
  GlobalFmtOpt->ApplyDefaults();
}

// Every formatted request of the driver target passes the output checks on
// statements with comments, strings and names that need escaping, in every
// vendor: the byte layout of RunDriverInput with the request kinds 0 (with the
// XML of the script), 4 (PrettyPrint), 5 (code), 6 (HTML) and 7 (RTF).
TEST(DriverOutputs, PassTheOutputChecks) {
  const char* texts[] = {
      "select a, b as \"x<y\", '&<>' from t where a < 1 and b > 2 -- c<d&e\r\n",
      "select case when a = 1 then 'x' else 'y' end from t /* <b> */ group by a, b order by a",
      "select f(a, b), (select max(c) from u where u.k = t.k) from t1 join t2 on t1.a = t2.a",
      "update t set a = 1 where b = 2; select 1",
      "select * from (values (1, 2), (3, 4)) as v(a, b) where a in (1,2,3,4,5,6)",
      "select from where )(",
  };
  for (uint8_t vendor = 0; vendor < tessaro_fuzz::kVendorCount; ++vendor)
    for (const char* text : texts)
      for (uint8_t request : {0, 4, 5, 6, 7})
        for (uint8_t param : {1, 12, 13, 21}) {
          std::vector<uint8_t> bytes{vendor, 0, request, param};
          bytes.insert(bytes.end(), text, text + std::char_traits<char>::length(text));
          EXPECT_EQ(tessaro_fuzz::RunDriverInput(bytes.data(), bytes.size()), "")
              << int(vendor) << " " << int(request) << " " << int(param) << " " << text;
        }
}

// A text of blanks formats to an empty text with no error, and that empty text
// is no input ("No sql statement!"): the driver target's checks take both, in
// every vendor, as the request of a seed and as a plain PrettyPrint.
TEST(DriverOutputs, ATextOfBlanksFormatsToNothing) {
  for (uint8_t vendor = 0; vendor < tessaro_fuzz::kVendorCount; ++vendor)
    for (const char* text : {" ", " \t  ", "  \r\n\r\n "}) {
      SCOPED_TRACE(std::to_string(vendor) + " [" + text + "]");
      TCustomTessaro d(tessaro_fuzz::kVendors[vendor]);
      d.SetSqlText(Utf8ToWide(text));
      EXPECT_EQ(d.PrettyPrint(), 0);
      EXPECT_EQ(d.FormattedSqlText().GetText(), u"");
      TCustomTessaro again(tessaro_fuzz::kVendors[vendor]);
      again.SetSqlText(u"");
      EXPECT_EQ(again.PrettyPrint(), 1);
      EXPECT_EQ(WideToUtf8(again.SyntaxErrors(1).Hint), "No sql statement!");
      for (uint8_t request : {4, 0x84}) {
        std::vector<uint8_t> bytes{vendor, 1, request, 0};
        bytes.insert(bytes.end(), text, text + std::char_traits<char>::length(text));
        EXPECT_EQ(tessaro_fuzz::RunDriverInput(bytes.data(), bytes.size()), "") << int(request);
      }
    }
}

// What one client script sets in the server's global options does not carry over to
// the next script.
TEST(ClientInputs, StartFromTheDefaultOptions) {
  const char* const kOptions[][2] = {
      {"LineWidth", "7"},         {"case_keywords", "2"},          {"OutputVarname", "\"zz\""},
      {"QuotedCharOfEachLine", "\"`\""}, {"remove_comment", "1"}, {"linenumber_enabled", "1"},
  };
  auto run = [](const std::string& script) {
    return tessaro_fuzz::RunClientInput(reinterpret_cast<const uint8_t*>(script.data()), script.size());
  };
  auto values = [&]() {
    std::ostringstream out;
    tessaro_client::Client client(out);
    client.RunLine("obj o = create tessaro_ao.LzFmtOpt", 1);
    for (const auto& option : kOptions) client.RunLine(std::string("print o.") + option[0], 2);
    return out.str();
  };
  ASSERT_EQ(run(""), "");
  const std::string defaults = values();
  std::string changes = "obj o = create tessaro_ao.LzFmtOpt\n";
  for (const auto& option : kOptions) changes += std::string("put o.") + option[0] + " " + option[1] + "\n";
  ASSERT_EQ(run(changes), "");
  EXPECT_NE(values(), defaults);
  ASSERT_EQ(run("print o.LineWidth\n"), "");
  EXPECT_EQ(values(), defaults);
}

}  // namespace fuzzreplaytest
