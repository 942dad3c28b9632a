/*
 * Tests TMemIniFile, which reads an INI file into memory when built from a path. Sections and keys
 * match without regard to case, and values are read as strings, integers or booleans. UpdateFile
 * writes the whole text back to that path, keeping comments, untouched keys and the encoding the
 * file was read in, and returns false instead of throwing when it cannot write.
 */
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/fileutil.h"
#include "platform/inifile.h"
#include "platform_test_util.h"

namespace inifile_test {

TEST(IniFile, MissingFileIsEmpty) {
  platform_test::ScratchDir dir;
  TMemIniFile ini(dir.File("none.ini"));
  EXPECT_FALSE(ini.SectionExists(u"main"));
  EXPECT_EQ(ini.ReadString(u"main", u"x", u"def"), u"def");
  EXPECT_EQ(ini.GetText(), u"");
  // An empty path leaves nowhere to write, so UpdateFile returns false.
  TMemIniFile unnamed(u"");
  EXPECT_FALSE(unnamed.UpdateFile());
}

TEST(IniFile, ReadsCaseInsensitively) {
  TMemIniFile ini(u"");
  // Keys and values are trimmed of surrounding spaces; ReadSection lists key names in file order,
  // spelled as written.
  ini.SetText(u"; comment\r\n[Main]\r\n  KeywordCS = lowercase  \r\nempty=\r\n[other]\r\nkeywordcs=upper\r\n");
  EXPECT_TRUE(ini.SectionExists(u"MAIN"));
  EXPECT_TRUE(ini.ValueExists(u"main", u"keywordcs"));
  EXPECT_FALSE(ini.ValueExists(u"main", u"absent"));
  EXPECT_EQ(ini.ReadString(u"main", u"KEYWORDCS", u""), u"lowercase");
  EXPECT_EQ(ini.ReadString(u"main", u"empty", u"def"), u"");  // present but empty
  EXPECT_EQ(ini.ReadString(u"other", u"keywordcs", u""), u"upper");
  EXPECT_EQ(ini.ReadSection(u"MAIN"), (std::vector<WideString>{u"KeywordCS", u"empty"}));
  EXPECT_TRUE(ini.ReadSection(u"none").empty());
}

// A value is taken only as a whole: decimal with an optional leading minus, or hex after 0x or 0X.
// "$", "+", spaces, trailing text or an out-of-range decimal give the default 2. Hex is read as 32
// bits, so 0xFFFFFFFF is -1, while 0x100000000 does not fit.
TEST(IniFile, ReadInteger) {
  const struct {
    const char16_t* value;
    int32_t expected;
  } cases[] = {
      {u"40", 40},       {u"0x10", 16},      {u"0X1f", 31},        {u"$10", 2},
      {u"-5", -5},       {u"+7", 2},         {u"abc", 2},          {u"", 2},
      {u"-0x10", 2},     {u"0x-1", 2},       {u"x10", 2},          {u"#10", 2},
      {u" 5", 2},        {u"5 ", 2},         {u"--5", 2},          {u"0x0", 0},
      {u"007", 7},       {u"0xabcDEF", 0xABCDEF},
      {u"12a", 2},       {u"0x", 2},         {u"-", 2},            {u"2147483647", 2147483647},
      {u"2147483648", 2}, {u"-2147483648", INT32_MIN}, {u"0xFFFFFFFF", -1}, {u"0x100000000", 2},
      {u"-16777208", -16777208},             {u"0x1FFFFFFF", 0x1FFFFFFF},
  };
  for (const auto& c : cases) {
    TMemIniFile ini(u"");
    ini.WriteString(u"main", u"tabsize", c.value);
    EXPECT_EQ(ini.ReadInteger(u"main", u"tabsize", 2), c.expected) << WideToUtf8(c.value);
  }
  TMemIniFile ini(u"");
  EXPECT_EQ(ini.ReadInteger(u"main", u"tabsize", 9), 9);
}

// Booleans are read as integers: zero is false, any other integer is true, and a non-integer such
// as "yes" or "true" gives the default.
TEST(IniFile, ReadBoolReadsIntegers) {
  const struct {
    const char16_t* value;
    bool defaultValue;
    bool expected;
  } cases[] = {
      {u"1", false, true}, {u"2", false, true}, {u"0", true, false}, {u"-1", false, true},
      {u"yes", false, false}, {u"yes", true, true}, {u"true", false, false}, {u"", true, true},
  };
  for (const auto& c : cases) {
    TMemIniFile ini(u"");
    ini.WriteString(u"main", u"usetab", c.value);
    EXPECT_EQ(ini.ReadBool(u"main", u"usetab", c.defaultValue), c.expected) << WideToUtf8(c.value);
  }
}

TEST(IniFile, WritesAndDeletes) {
  TMemIniFile ini(u"");
  ini.WriteBool(u"main", u"usetab", true);
  ini.WriteInteger(u"main", u"tabsize", -3);
  ini.WriteString(u"shortcut", u"sql_shortcut", u"[ctrl]");
  // Matching ignores case; the key takes the new spelling "UseTab", the section keeps its first
  // spelling "main", and booleans are written as 0 or 1.
  ini.WriteBool(u"MAIN", u"UseTab", false);  // same key, other spelling: replaced
  EXPECT_EQ(ini.GetText(), u"[main]\r\nUseTab=0\r\ntabsize=-3\r\n\r\n[shortcut]\r\nsql_shortcut=[ctrl]\r\n\r\n");
  // Deleting an absent key, or from an absent section, does nothing; removing a section's last key
  // leaves the section.
  ini.DeleteKey(u"Shortcut", u"SQL_SHORTCUT");
  ini.DeleteKey(u"shortcut", u"absent");
  ini.DeleteKey(u"absent", u"absent");
  EXPECT_FALSE(ini.ValueExists(u"shortcut", u"sql_shortcut"));
  EXPECT_TRUE(ini.SectionExists(u"shortcut"));
}

TEST(IniFile, UpdateFileKeepsWhatItDoesNotTouch) {
  platform_test::ScratchDir dir;
  const WideString path = dir.File("fmt.ini");
  ASSERT_TRUE(WriteFileBytes(path,
                             "; my settings\r\n[main]\r\nkeywordcs=upper\r\nmykey=keep me\r\n\r\n"
                             "[mine]\r\n; note\r\nx = 1\r\n[shortcut]\nsql_shortcut=[a]\n"));
  {
    TMemIniFile ini(path);
    ini.WriteString(u"main", u"keywordcs", u"lower");
    ini.DeleteKey(u"shortcut", u"sql_shortcut");
    ini.WriteString(u"highlighter", u"fontname", u"Courier New");
    ASSERT_TRUE(ini.UpdateFile());
  }
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  // Comments and untouched keys stay, "x = 1" becomes "x=1", LF lines become CRLF, a blank line
  // closes every section, the emptied section remains, and the new one is appended at the end.
  EXPECT_EQ(bytes,
            "; my settings\r\n[main]\r\nkeywordcs=lower\r\nmykey=keep me\r\n\r\n"
            "[mine]\r\n; note\r\nx=1\r\n\r\n[shortcut]\r\n\r\n[highlighter]\r\nfontname=Courier New\r\n\r\n");
  // Writing it again changes nothing.
  TMemIniFile again(path);
  ASSERT_TRUE(again.UpdateFile());
  std::string second;
  ASSERT_TRUE(ReadFileBytes(path, second));
  EXPECT_EQ(second, bytes);
}

TEST(IniFile, AnsiAndByteOrderMarkEncodings) {
  platform_test::ScratchDir dir;
  const WideString ansi = dir.File("ansi.ini");
  // Read as Windows-1252: 0xE9 is é and 0x80 is €; a character with no byte in that page is
  // written as "?".
  ASSERT_TRUE(WriteFileBytes(ansi, "[main]\r\nname=caf\xE9 \x80\r\n"));
  TMemIniFile a(ansi);
  EXPECT_EQ(a.ReadString(u"main", u"name", u""), u"caf\u00E9 \u20AC");
  a.WriteString(u"main", u"other", u"\u4E2D");  // not in the ANSI code page
  ASSERT_TRUE(a.UpdateFile());
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(ansi, bytes));
  EXPECT_EQ(bytes, "[main]\r\nname=caf\xE9 \x80\r\nother=?\r\n\r\n");

  // A file read by byte-order mark is written back in the same encoding.
  const WideString utf8 = dir.File("utf8.ini");
  // The UTF-8 byte-order mark is kept on write-back, and the text stays UTF-8.
  ASSERT_TRUE(WriteFileBytes(utf8, "\xEF\xBB\xBF[main]\r\nname=\xE4\xB8\xAD\r\n"));
  TMemIniFile u(utf8);
  EXPECT_EQ(u.ReadString(u"main", u"name", u""), u"\u4E2D");
  ASSERT_TRUE(u.UpdateFile());
  ASSERT_TRUE(ReadFileBytes(utf8, bytes));
  EXPECT_EQ(bytes, "\xEF\xBB\xBF[main]\r\nname=\xE4\xB8\xAD\r\n\r\n");
}

// A file without a mark is written back in the page it was read in: the
// ANSI page (UTF-8 here), or Windows-1252 when it was not valid UTF-8.
TEST(IniFile, WrittenBackInThePageItWasReadIn) {
  // The ANSI page is process-wide, so it is saved here and set back after the cases.
  const unsigned saved = DefaultAnsiCodePage();
  ASSERT_TRUE(SetDefaultAnsiCodePage(CP_UTF8));
  const struct {
    std::string bytes;
    WideString name;
    std::string written;
  } cases[] = {
      {"[main]\r\nname=caf\xC3\xA9\r\n", u"caf\u00E9", "[main]\r\nname=caf\xC3\xA9\r\nother=\xE2\x82\xAC\r\n\r\n"},
      {"[main]\r\nname=caf\xE9\r\n", u"caf\u00E9", "[main]\r\nname=caf\xE9\r\nother=\x80\r\n\r\n"},
  };
  platform_test::ScratchDir dir;
  const WideString path = dir.File("options.ini");
  // Each case rewrites the same path and builds a new object, so it reads only its own bytes.
  // Valid UTF-8 writes € as E2 82 AC; the lone 0xE9 is not valid UTF-8, so € goes out as 0x80.
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteFileBytes(path, c.bytes));
    TMemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"main", u"name", u""), c.name);
    ini.WriteString(u"main", u"other", u"\u20AC");
    ASSERT_TRUE(ini.UpdateFile());
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, c.written);
  }
  SetDefaultAnsiCodePage(saved);
}

TEST(IniFile, UnreadableOrUnwritableFile) {
  platform_test::ScratchDir dir;
  // A folder in the file's place: it is not a file, so the INI opens empty, and
  // writing it back fails without an exception.
  TMemIniFile folder(dir.Dir());
  EXPECT_FALSE(folder.SectionExists(u"main"));
  EXPECT_FALSE(folder.UpdateFile());
  // Folders missing from the path make UpdateFile return false.
  TMemIniFile missingFolder(dir.File("no/such/fmt.ini"));
  missingFolder.WriteBool(u"main", u"usetab", true);
  EXPECT_FALSE(missingFolder.UpdateFile());
}

TEST(IniFile, OddLines) {
  TMemIniFile ini(u"");
  ini.SetText(u"before=1\r\n[a]\r\nno equals sign\r\n=v\r\nk=v=w\r\n[a]\r\nk=second\r\n[ b ]\r\n;k=c\r\n[unclosed\r\n");
  // Only the first '=' splits a line and the first section and key of a name win, so k is "v=w".
  // "=v" is a key with an empty name, "[ b ]" becomes "[b]", and "[unclosed" names no section.
  // GetText keeps every line and closes each section with a blank line.
  EXPECT_EQ(ini.ReadString(u"a", u"k", u""), u"v=w");  // first section and key of a name win
  EXPECT_EQ(ini.ReadString(u"a", u"", u"x"), u"v");
  EXPECT_EQ(ini.ReadString(u"b", u"k", u"none"), u"none");  // comments hold no key
  EXPECT_EQ(ini.ReadString(u"b", u"[unclosed", u"none"), u"none");
  EXPECT_FALSE(ini.SectionExists(u"unclosed"));
  EXPECT_EQ(ini.GetText(),
            u"before=1\r\n[a]\r\nno equals sign\r\n=v\r\nk=v=w\r\n\r\n[a]\r\nk=second\r\n\r\n"
            u"[b]\r\n;k=c\r\n[unclosed\r\n\r\n");
}

}  // namespace inifile_test
