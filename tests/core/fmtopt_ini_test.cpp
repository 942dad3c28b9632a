// Options INI file: reading rules, writing rules, round trip, missing files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/lzfmtopt.h"
#include "core/wordbuilder.h"
#include "platform/inifile.h"

namespace fmtopt_ini_test {

namespace fs = std::filesystem;

// A scratch folder per test, removed afterwards.
class FmtOptIni : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("tessaro_fmtopt_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  WideString PathOf(const std::string& Name) const { return Utf8ToWide((Dir / Name).string()); }

  WideString WriteFile(const std::string& Name, const std::string& Text) const {
    std::ofstream(Dir / Name, std::ios::binary) << Text;
    return PathOf(Name);
  }

  std::string ReadFile(const std::string& Name) const {
    std::ifstream In(Dir / Name, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
  }

  WideString CopyFixture(const std::string& Name) const {
    fs::copy_file(fs::path(TESSARO_TEST_DATA_DIR) / Name, Dir / Name);
    return PathOf(Name);
  }

  fs::path Dir;
};

// Every option that the file holds compares equal in both objects.
void ExpectSameSavedOptions(const TLzFmtOpt& A, const TLzFmtOpt& B) {
#define FMTOPT_TEST_SAME_MAIN(Kind, Option, Key, Default, Missing) \
  EXPECT_EQ(A.Option, B.Option) << #Option;
#define FMTOPT_TEST_SAME_TEXT(Option, ...) EXPECT_EQ(A.Option, B.Option) << #Option;
  TESSARO_FMTOPT_MAIN(FMTOPT_TEST_SAME_MAIN)
  TESSARO_FMTOPT_TEMPLATES(FMTOPT_TEST_SAME_TEXT)
  TESSARO_FMTOPT_SHORTCUTS(FMTOPT_TEST_SAME_TEXT)
#undef FMTOPT_TEST_SAME_MAIN
#undef FMTOPT_TEST_SAME_TEXT
  EXPECT_EQ(A.HighlightingFontname, B.HighlightingFontname);
  EXPECT_EQ(A.HighlightingFontsize, B.HighlightingFontsize);
  EXPECT_EQ(A.HtmlFontSize, B.HtmlFontSize);
  for (int I = 0; I < HighlightingElementCount; ++I) {
    EXPECT_EQ(A.HighlightingElements[I].Foreground, B.HighlightingElements[I].Foreground) << I;
    EXPECT_EQ(A.HighlightingElements[I].GetStyleMask(), B.HighlightingElements[I].GetStyleMask()) << I;
    EXPECT_EQ(A.HighlightingElements[I].fontname, B.HighlightingElements[I].fontname) << I;
    EXPECT_EQ(A.HighlightingElements[I].Size, B.HighlightingElements[I].Size) << I;
  }
}

// A value of each kind that differs from the defaults and that the writer can name.
#define FMTOPT_TEST_ALT_VENDOR(V) 5
#define FMTOPT_TEST_ALT_OUTFMT(V) ofmtHtmlKeepLayoutModifyCase
#define FMTOPT_TEST_ALT_TEXT(V) V + u"x=y, \u00FC"
#define FMTOPT_TEST_ALT_DICT(V) u"dir/words.dic"
#define FMTOPT_TEST_ALT_CASE(V) coInitCapEachWord
#define FMTOPT_TEST_ALT_ASTYLE(V) (V == asStacked ? asWrapped : asStacked)
#define FMTOPT_TEST_ALT_AOPT(V) (V == aloLeft ? aloRight : aloLeft)
#define FMTOPT_TEST_ALT_COMMA(V) lfbeforeCommaWithSpace
#define FMTOPT_TEST_ALT_ANDOR(V) lfNolinebreak
#define FMTOPT_TEST_ALT_EMPTY(V) eloMergeIntoOne
#define FMTOPT_TEST_ALT_COMPACT(V) cpmpp
#define FMTOPT_TEST_ALT_BOOL(V) !V
#define FMTOPT_TEST_ALT_TBOOL(V) !V
#define FMTOPT_TEST_ALT_INT(V) -V - 7
#define FMTOPT_TEST_ALT_CINT(V) V + 5
#define FMTOPT_TEST_ALT_CHAR(V) u'\''

void SetEverySavedOption(TLzFmtOpt& Opt) {
#define FMTOPT_TEST_SET_MAIN(Kind, Option, Key, Default, Missing) \
  Opt.Option = FMTOPT_TEST_ALT_##Kind(Opt.Option);
#define FMTOPT_TEST_SET_TEXT(Option, ...) Opt.Option = u" " #Option u" ]x[ ";
  TESSARO_FMTOPT_MAIN(FMTOPT_TEST_SET_MAIN)
  TESSARO_FMTOPT_TEMPLATES(FMTOPT_TEST_SET_TEXT)
  TESSARO_FMTOPT_SHORTCUTS(FMTOPT_TEST_SET_TEXT)
#undef FMTOPT_TEST_SET_MAIN
#undef FMTOPT_TEST_SET_TEXT
  Opt.SetHighlightingFontname("Lucida Console");
  Opt.SetHighlightingFontsize(13);
  for (int I = 0; I < HighlightingElementCount; ++I) {
    Opt.HighlightingElements[I].SetForeground(I * 0x030201);
    Opt.HighlightingElements[I].SetStyleMask((I + 5) % 16);
  }
}

TEST_F(FmtOptIni, SaveThenReadRestoresEveryOption) {
  TLzFmtOpt Saved;
  SetEverySavedOption(Saved);
  Saved.ConfigFile = PathOf("all.ini");
  ASSERT_EQ(Saved.SaveConfig(), 0);

  TLzFmtOpt Read;
  Read.ConfigFile = Saved.ConfigFile;
  ASSERT_EQ(Read.ReadConfig(), 0);
  ExpectSameSavedOptions(Saved, Read);
  EXPECT_EQ(Read.case_identifier, coInitCapEachWord);
  EXPECT_EQ(Read.AndOrUnderWhere, true);
  EXPECT_EQ(Read.OutputVarname, u"varname1x=y, \u00FC");
  EXPECT_EQ(Read.phpLastCharOfEachLine, u" phpLastCharOfEachLine ]x[ ");
}

TEST_F(FmtOptIni, FileLayoutAndKeyOrder) {
  TLzFmtOpt Opt;
  Opt.ConfigFile = PathOf("new.ini");
  ASSERT_EQ(Opt.SaveConfig(), 0);
  std::string Text = ReadFile("new.ini");
  // Sections in order, each starting with its first key.
  size_t Main = Text.find("[main]\r\ndatabase=mssql\r\noutputfmt=sql\r\noutputvarname=varname1\r\n");
  size_t High = Text.find("[highlighter]\r\nfontname=Courier New\r\nfontsize=10\r\n"
                          "Identifer_Foreground=128\r\nIdentifer_Style=0\r\nNumber_Foreground=0\r\n");
  size_t Code = Text.find("[codetemplate]\r\nphpFirstLineStr=[$%varname% = \"\";%linebreak%]\r\n");
  ASSERT_NE(Main, std::string::npos);
  ASSERT_NE(High, std::string::npos);
  ASSERT_NE(Code, std::string::npos);
  EXPECT_LT(Main, High);
  EXPECT_LT(High, Code);
  EXPECT_NE(Text.find("\r\nkeywordcs=uppercase\r\nidentifiercs=NoChange\r\n"), std::string::npos);
  EXPECT_NE(Text.find("\r\nfunctionnamecs=initcap\r\n"), std::string::npos);
  EXPECT_NE(Text.find("\r\nremoveLinebreakbeforeparse=false\r\n"), std::string::npos);
  EXPECT_NE(Text.find("\r\nquotedcharofeachLine=\"\r\n"), std::string::npos);
  EXPECT_NE(Text.find("\r\nInsert_Parenthesis_in_separate_line=0\r\n"), std::string::npos);
  EXPECT_NE(Text.find("\r\nPascalLastCharOfLastLine=[';]\r\n"), std::string::npos);
  EXPECT_EQ(Text.find("_shortcut"), std::string::npos);  // empty shortcuts are not written

  TMemIniFile Ini(Opt.ConfigFile);
  std::vector<WideString> Keys = Ini.ReadSection(u"main");
  ASSERT_EQ(Keys.size(), 95u);
  EXPECT_EQ(Keys[8], u"DictionaryFile");
  EXPECT_EQ(Keys[94], u"Insert_Parenthesis_in_separate_line");
  EXPECT_EQ(Ini.ReadSection(u"highlighter").size(), 2u + 2 * HighlightingElementCount);
  EXPECT_EQ(Ini.ReadSection(u"codetemplate").size(), 36u);
  EXPECT_EQ(Ini.ReadSection(u"codetemplate")[35], u"PascalLastCharOfLastLine");
}

TEST_F(FmtOptIni, ClientFileReadsAndSurvivesASave) {
  TLzFmtOpt Opt;
  Opt.ConfigFile = CopyFixture("fmtopt_client.ini");
  ASSERT_EQ(Opt.ReadConfig(), 0);
  EXPECT_EQ(Opt.database, 1);
  EXPECT_EQ(Opt.OutputFmt, ofmtHtmlKeepLayout2ModifyCase);
  EXPECT_EQ(Opt.OutputVarname, u"sqlText");
  EXPECT_EQ(Opt.case_keywords, coLowercase);
  EXPECT_EQ(Opt.case_identifier, coInitCapEachWord);
  EXPECT_EQ(Opt.case_quoted_Identifier, coNoChange);  // unknown word keeps the value
  EXPECT_EQ(Opt.case_funcname, coUppercase);
  EXPECT_EQ(Opt.case_datatype, coNoChange);
  EXPECT_EQ(Opt.DictionaryFile, u"dict/words.dic");
  EXPECT_EQ(Opt.Select_Columnlist_Style, asWrapped);
  EXPECT_EQ(Opt.Select_Columnlist_Comma, lfbeforeCommaWithSpace);
  EXPECT_EQ(Opt.Select_fromclause_Style, asWrapped);  // unknown word
  EXPECT_EQ(Opt.Createtable_Fieldlist_Align_option, aloRight);  // unknown word
  EXPECT_TRUE(Opt.AndOrUnderWhere);
  EXPECT_EQ(Opt.EmptyLines, eloPreserve);
  EXPECT_EQ(Opt.CompactMode, cpmugly);
  EXPECT_TRUE(Opt.UseTab);
  EXPECT_EQ(Opt.TabSize, 12);
  EXPECT_EQ(Opt.IndentLen, 30);
  EXPECT_EQ(Opt.BEStyle_Block_leftBEIndentSize, -4);
  EXPECT_EQ(Opt.LineWidth, 80);
  EXPECT_FALSE(Opt.RemoveLinebreakBeforeParse);
  EXPECT_TRUE(Opt.TrimQuotedCharOfEachline);
  EXPECT_EQ(Opt.QuotedCharOfEachLine, u'"');
  EXPECT_EQ(Opt.LinefeedsAndOr_option, lfNolinebreak);
  EXPECT_EQ(Opt.mssql_customized_keywords, u"FOO,BAR");
  EXPECT_FALSE(Opt.AlignAliasInSelectList);  // missing key
  EXPECT_EQ(Opt.HighlightingFontname, "Lucida Console");
  EXPECT_EQ(Opt.HighlightingElements[sfkNumber].fontname, "Lucida Console");
  EXPECT_EQ(Opt.HighlightingFontsize, 14);
  EXPECT_EQ(Opt.HtmlFontSize, 3);
  EXPECT_EQ(Opt.HighlightingElements[sfkStandardkeyword].Foreground, 0xFF0000);
  EXPECT_EQ(Opt.HighlightingElements[sfkStandardkeyword].GetStyleMask(), 3);
  EXPECT_EQ(Opt.HighlightingElements[sfkComment_dh].Foreground, 0x008000);
  EXPECT_EQ(Opt.HighlightingElements[sfkComment_dh].GetStyleMask(), 0);
  EXPECT_EQ(Opt.phpFirstLineStr, u"$%varname% = \"\";");
  EXPECT_EQ(Opt.PascalLastCharOfEachLine, u"");
  EXPECT_EQ(Opt.javaFirstCharOfEachLine, u"+ \"");
  EXPECT_EQ(Opt.html_shortcut, u"Ctrl+H");
  EXPECT_EQ(Opt.xml_shortcut, u"   ");

  ASSERT_EQ(Opt.SaveConfig(), 0);
  TMemIniFile Ini(Opt.ConfigFile);
  EXPECT_EQ(Ini.ReadString(u"client", u"lastfile", u""), u"c:\\sql\\a.sql");
  EXPECT_EQ(Ini.ReadString(u"main", u"client_window_width", u""), u"640");
  EXPECT_EQ(Ini.ReadString(u"main", u"outputfmt", u""), u"htmlkeeplayout2modifycase");
  EXPECT_EQ(Ini.ReadString(u"main", u"database", u""), u"oracle");
  EXPECT_FALSE(Ini.ValueExists(u"shortcut", u"xml_shortcut"));  // blank: removed
  EXPECT_EQ(Ini.ReadString(u"shortcut", u"html_shortcut", u""), u"[Ctrl+H]");

  TLzFmtOpt Again;
  Again.ConfigFile = Opt.ConfigFile;
  ASSERT_EQ(Again.ReadConfig(), 0);
  Opt.Setxml_shortcut(u"");  // the blank shortcut was not written
  ExpectSameSavedOptions(Opt, Again);
}

// One key of section "main" read from a file of its own.
TEST_F(FmtOptIni, ReadingSingleKeys) {
  struct Case {
    const char* Line;  // "key=value", or "" for an absent key
    std::function<void(TLzFmtOpt&)> Before;
    std::function<int(const TLzFmtOpt&)> Get;
    int Expected;
  };
  auto Nothing = [](TLzFmtOpt&) {};
  auto KeywordCase = [](const TLzFmtOpt& O) { return int(O.case_keywords); };
  auto KeywordsInitCapEachWord = [](TLzFmtOpt& O) { O.Setcase_keywords(coInitCapEachWord); };
  auto ColumnStyle = [](const TLzFmtOpt& O) { return int(O.Select_Columnlist_Style); };
  auto ColumnComma = [](const TLzFmtOpt& O) { return int(O.Select_Columnlist_Comma); };
  auto CommaBefore = [](TLzFmtOpt& O) { O.SetSelect_Columnlist_Comma(lfBeforeComma); };
  auto Format = [](const TLzFmtOpt& O) { return int(O.OutputFmt); };
  auto FormatRtf = [](TLzFmtOpt& O) { O.SetOutputFmt(ofmtRtf); };
  auto Vendor = [](const TLzFmtOpt& O) { return int(O.database); };
  auto Tab = [](const TLzFmtOpt& O) { return O.TabSize; };
  auto Width = [](const TLzFmtOpt& O) { return O.LineWidth; };
  auto UseTab = [](const TLzFmtOpt& O) { return int(O.UseTab); };
  auto Quoted = [](const TLzFmtOpt& O) { return int(O.QuotedCharOfEachLine); };
  auto AndOr = [](const TLzFmtOpt& O) { return int(O.AndOrUnderWhere); };
  auto AndOrSet = [](TLzFmtOpt& O) { O.SetAndOrUnderWhere(true); };
  auto Empty = [](const TLzFmtOpt& O) { return int(O.EmptyLines); };
  auto EmptyMerge = [](TLzFmtOpt& O) { O.SetEmptyLines(eloMergeIntoOne); };
  auto Compact = [](const TLzFmtOpt& O) { return int(O.CompactMode); };
  auto CompactPp = [](TLzFmtOpt& O) { O.SetCompactMode(cpmpp); };
  auto Align = [](const TLzFmtOpt& O) { return int(O.Select_keywords_alignOption); };
  auto Varname = [](const TLzFmtOpt& O) { return int(O.OutputVarname.size()); };
  const Case Cases[] = {
      {"keywordcs=LOWERCASE", Nothing, KeywordCase, 1},
      {"keywordcs=proper", KeywordsInitCapEachWord, KeywordCase, 4},
      {"", KeywordsInitCapEachWord, KeywordCase, 0},
      {"Select_Columnlist_Style=STACKED", Nothing, ColumnStyle, 0},
      {"Select_Columnlist_Style=xyz", Nothing, ColumnStyle, 1},
      {"Select_Columnlist_Style=", Nothing, ColumnStyle, 1},
      {"Select_Columnlist_Comma=NolinebreakComma", Nothing, ColumnComma, 3},
      {"Select_Columnlist_Comma=after comma", CommaBefore, ColumnComma, 1},
      {"outputfmt=HTML2", Nothing, Format, 13},
      {"outputfmt=htmlkeeplayout", Nothing, Format, 14},
      {"outputfmt=foo", FormatRtf, Format, 0},
      {"", FormatRtf, Format, 0},
      {"database=sybase", Nothing, Vendor, 4},
      {"database=DB2", Nothing, Vendor, 5},
      {"", [](TLzFmtOpt& O) { O.Setdatabase(3); }, Vendor, 0},
      {"tabsize=40", Nothing, Tab, 30},
      {"tabsize=0x10", Nothing, Tab, 16},
      {"tabsize=abc", Nothing, Tab, 2},
      {"tabsize=0X1a", Nothing, Tab, 26},
      {"tabsize=$10", Nothing, Tab, 2},
      {"tabsize=+5", Nothing, Tab, 2},
      {"LineWidth=-0x10", Nothing, Width, 999},
      {"LineWidth=0x50", Nothing, Width, 80},
      {"tabsize=-3", Nothing, Tab, 0},
      {"LineWidth=abc", Nothing, Width, 999},
      {"LineWidth=-20", Nothing, Width, -20},
      {"usetab=2", Nothing, UseTab, 1},
      {"usetab=yes", Nothing, UseTab, 0},
      {"quotedcharofeachLine=", Nothing, Quoted, '"'},
      {"quotedcharofeachLine=xyz", Nothing, Quoted, 'x'},
      {"andorunderwhere=false", AndOrSet, AndOr, 0},
      {"andorunderwhere=1", AndOrSet, AndOr, 1},  // not a text Boolean word: unchanged
      {"", AndOrSet, AndOr, 0},
      {"emptylines=remove", EmptyMerge, Empty, 1},
      {"emptylines=ELOREMOVE", EmptyMerge, Empty, 0},
      {"compactmode=none", CompactPp, Compact, 2},
      {"compactmode=", CompactPp, Compact, 2},
      {"Select_keywords_alignOption=LEFT", Nothing, Align, 0},
      {"Select_keywords_alignOption=middle", Nothing, Align, 1},
      {"outputvarname=", Nothing, Varname, 0},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Line);
    TLzFmtOpt Opt;
    C.Before(Opt);
    Opt.ConfigFile = WriteFile("one.ini", std::string("[main]\r\n") + C.Line + "\r\n");
    ASSERT_EQ(Opt.ReadConfig(), 0);
    EXPECT_EQ(C.Get(Opt), C.Expected);
  }
}

TEST_F(FmtOptIni, MissingKeysGiveTheirOwnValues) {
  TLzFmtOpt Opt;
  Opt.ConfigFile = WriteFile("empty.ini", "[main]\r\n");
  ASSERT_EQ(Opt.ReadConfig(), 0);
  EXPECT_EQ(Opt.case_identifier, coLowercase);
  EXPECT_FALSE(Opt.AlignAliasInSelectList);
  EXPECT_FALSE(Opt.CaseWhenThenInSameLine);
  EXPECT_TRUE(Opt.WSPadding_ParenthesesInFunction);
  EXPECT_TRUE(Opt.WSPadding_ParenthesesInFunctionCall);
  EXPECT_TRUE(Opt.WSPadding_ParenthesesOfSubQuery);
  EXPECT_TRUE(Opt.WSPadding_ParenthesesOfTypename);
  // The others keep their defaults.
  TLzFmtOpt Fresh;
  EXPECT_EQ(Opt.case_quoted_Identifier, Fresh.case_quoted_Identifier);
  EXPECT_EQ(Opt.FunctionCall_Parameters_Style, Fresh.FunctionCall_Parameters_Style);
  EXPECT_EQ(Opt.CSharpFirstLineStr, Fresh.CSharpFirstLineStr);
  EXPECT_EQ(Opt.HighlightingElements[sfkFunction].Foreground, 0x8000FF);
}

TEST_F(FmtOptIni, TemplatesAndShortcutsLoseTheirEnclosingCharacters) {
  TLzFmtOpt Opt;
  Opt.ConfigFile = WriteFile("t.ini",
                             "[codetemplate]\r\nphpFirstLineStr=abc\r\nvbLastCharOfLastLine=[]\r\n"
                             "[shortcut]\r\nsql_shortcut=ab\r\nrtf_shortcut=(F5)\r\n");
  ASSERT_EQ(Opt.ReadConfig(), 0);
  EXPECT_EQ(Opt.phpFirstLineStr, u"b");
  EXPECT_EQ(Opt.vbLastCharOfLastLine, u"");
  EXPECT_EQ(Opt.sql_shortcut, u"");
  EXPECT_EQ(Opt.rtf_shortcut, u"F5");
}

TEST_F(FmtOptIni, BlankShortcutRemovesItsKey) {
  TLzFmtOpt Opt;
  Opt.ConfigFile = WriteFile("s.ini", "[shortcut]\r\nvb_shortcut=[Alt+V]\r\n");
  Opt.Setvb_shortcut(u"   ");
  Opt.Setvc_shortcut(u" x ");
  ASSERT_EQ(Opt.SaveConfig(), 0);
  TMemIniFile Ini(Opt.ConfigFile);
  EXPECT_FALSE(Ini.ValueExists(u"shortcut", u"vb_shortcut"));
  EXPECT_EQ(Ini.ReadString(u"shortcut", u"vc_shortcut", u""), u"[ x ]");
}

TEST_F(FmtOptIni, ValuesTheWriterCannotName) {
  TLzFmtOpt Opt;
  Opt.Setcase_keywords(static_cast<ICaseOption>(7));
  Opt.Setcase_funcname(coNoChange);
  Opt.SetSelect_Columnlist_Comma(static_cast<ILinefeedsCommaOption>(9));
  Opt.SetEmptyLines(static_cast<IEmptyLinesOption>(3));
  Opt.SetCompactMode(static_cast<ICompactMode>(5));
  Opt.Setdatabase(8);
  Opt.SetOutputFmt(static_cast<TLzOutputFormat>(30));
  Opt.SetSelect_fromclause_Style(static_cast<IAlignStyle>(6));
  Opt.SetSelect_keywords_alignOption(static_cast<IAlignOption>(2));
  Opt.ConfigFile = PathOf("n.ini");
  ASSERT_EQ(Opt.SaveConfig(), 0);
  TMemIniFile Ini(Opt.ConfigFile);
  const struct {
    const char16_t* Key;
    const char16_t* Word;
  } Cases[] = {
      {u"keywordcs", u"NoChange"},
      {u"functionnamecs", u"NoChange"},
      {u"Select_Columnlist_Comma", u"NolinebreakComma"},
      {u"emptylines", u"eloremove"},
      {u"compactmode", u"cpmnone"},
      {u"database", u"generic"},
      {u"outputfmt", u"sql"},
      {u"Select_fromclause_Style", u"wrapped"},
      {u"Select_keywords_alignOption", u"right"},
  };
  for (const auto& C : Cases) EXPECT_EQ(Ini.ReadString(u"main", C.Key, u"?"), C.Word) << WideToUtf8(C.Key);
}

TEST_F(FmtOptIni, MissingFileResetsTheDefaults) {
  for (const WideString& Path : {WideString(), PathOf("absent.ini")}) {
    TLzFmtOpt Opt;
    Opt.Setcase_identifier(coUppercase);
    Opt.SetTabSize(7);
    Opt.ConfigFile = Path;
    EXPECT_EQ(Opt.ReadConfig(), -1);
    EXPECT_EQ(Opt.case_identifier, coNoChange);
    EXPECT_EQ(Opt.TabSize, 2);
  }
}

// A folder, a pipe, a device or a file over the read limit is a file that
// cannot be read, not a missing one: -1 at once, every option as it was (a
// pipe made both wait for ever, a device was read without end).
TEST_F(FmtOptIni, FilesThatCannotBeReadChangeNoOption) {
  ASSERT_EQ(::mkfifo((Dir / "pipe.ini").c_str(), 0600), 0);
  const WideString Small = WriteFile("small.ini", "[main]\r\ntabsize=5\r\n");
  const struct {
    WideString Path;
    int64_t Limit;
  } Cases[] = {
      {PathOf(""), kDefaultMaxReadBytes},  // a folder
      {PathOf("pipe.ini"), kDefaultMaxReadBytes},
      {u"/dev/zero", kDefaultMaxReadBytes},
      {u"/dev/urandom", kDefaultMaxReadBytes},
      {u"/dev/full", kDefaultMaxReadBytes},
      {Small, 10},
  };
  for (const auto& C : Cases) {
    if (!PathExists(C.Path)) continue;  // a device this system lacks
    TLzFmtOpt Opt;
    Opt.Setcase_identifier(coUppercase);
    Opt.SetTabSize(7);
    Opt.ConfigFile = C.Path;
    Opt.MaxReadFileSize = C.Limit;
    EXPECT_EQ(Opt.ReadConfig(), -1) << WideToUtf8(C.Path);
    EXPECT_EQ(Opt.case_identifier, coUppercase) << WideToUtf8(C.Path);
    EXPECT_EQ(Opt.TabSize, 7) << WideToUtf8(C.Path);
    if (C.Path.rfind(u"/dev/", 0) != 0) {
      EXPECT_EQ(Opt.SaveConfig(), -1) << WideToUtf8(C.Path);
    }
  }
  TLzFmtOpt Opt;
  Opt.ConfigFile = Small;
  Opt.MaxReadFileSize = 19;  // the file's size
  EXPECT_EQ(Opt.ReadConfig(), 0);
  EXPECT_EQ(Opt.TabSize, 5);
}

TEST_F(FmtOptIni, SaveFailures) {
  TLzFmtOpt Opt;
  Opt.ConfigFile = u"";
  EXPECT_EQ(Opt.SaveConfig(), -1);
  Opt.ConfigFile = PathOf("no/such/folder/x.ini");
  EXPECT_EQ(Opt.SaveConfig(), -1);
  Opt.ConfigFile = PathOf("");  // a folder
  EXPECT_EQ(Opt.SaveConfig(), -1);
}

TEST_F(FmtOptIni, DictionaryFileReachesTheWordBuilderOnlyOnRead) {
  TLzFmtOpt Opt;
  Opt.ConfigFile = WriteFile("d.ini", "[main]\r\nDictionaryFile=my.dic\r\n");
  ASSERT_EQ(Opt.ReadConfig(), 0);
  EXPECT_EQ(Opt.DictionaryFile, u"my.dic");
  EXPECT_EQ(Opt.WordBuilder->DictionaryFile, u"my.dic");
}

// A fault while the new values are taken over must not leave the options
// half-read: every value of the file is in place, and the result is -1.
TEST_F(FmtOptIni, FaultDuringReadLeavesNoOptionHalfRead) {
  TLzFmtOpt Opt;
  int Calls = 0;
  Opt.HighlightingElements[sfkIdentifer].OnChange = [&](TLzHighlighterAttributes*) {
    ++Calls;
    throw std::runtime_error("handler fault");
  };
  Opt.ConfigFile = WriteFile("f.ini",
                             "[main]\r\ntabsize=7\r\n[highlighter]\r\nIdentifer_Foreground=255\r\n"
                             "UserCustomized_Foreground=65280\r\n[shortcut]\r\nxml_shortcut=[X]\r\n");
  EXPECT_EQ(Opt.ReadConfig(), -1);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Opt.TabSize, 7);
  EXPECT_EQ(Opt.HighlightingElements[sfkIdentifer].Foreground, 255);
  EXPECT_EQ(Opt.HighlightingElements[sfkUserCustomized].Foreground, 65280);
  EXPECT_EQ(Opt.xml_shortcut, u"X");
}

TEST_F(FmtOptIni, ChangedColoursAreAnnounced) {
  TLzFmtOpt Opt;
  std::vector<int> Changed;
  for (TLzHighlighterAttributes& A : Opt.HighlightingElements)
    A.OnChange = [&](TLzHighlighterAttributes* Sender) { Changed.push_back(Sender->sqltype); };
  Opt.ConfigFile = WriteFile("c.ini",
                             "[highlighter]\r\nNumber_Foreground=1\r\nSymbol_Foreground=12632256\r\n"
                             "Datatype_Style=15\r\n");
  ASSERT_EQ(Opt.ReadConfig(), 0);
  EXPECT_EQ(Changed, std::vector<int>{sfkNumber});  // Symbol's colour is its default
}

}  // namespace fmtopt_ini_test
