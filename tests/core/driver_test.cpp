// The driver with a small stand-in dialect registered for each vendor, so that input
// preparation, the token merging of the scanner pass and what the driver takes from
// its dialect can be checked without the dialect libraries. The dialects' lexing
// passes are tested with their real scanners (tests/<dialect>).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/lzlexlib.h"
#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "drivertestutil.h"
#include "platform/errors.h"
#include "platform/fileutil.h"
#include "platform/textcompare.h"

namespace drivertest {

// Keyword codes the stand-in scanner gives (the codes of the real dialect scanners
// that the vendor rules test).
const std::map<WideString, int32_t>& StandInKeywords() {
  // Built once on first use; lookups use the upper-cased word, so keyword matching ignores case.
  static const std::map<WideString, int32_t> words = {
      {u"SELECT", 301}, {u"FROM", 302},  {u"FOR", 306},    {u"TABLE", 308},  {u"NOT", 321},
      {u"JOIN", 324},   {u"ALL", 339},   {u"INNER", 345},  {u"BEGIN", 351},  {u"TRY", 456},
      {u"CATCH", 462},  {u"GO", 463},    {u"OPENROWSET", 464}, {u"LOCK", 473}, {u"PRIMARY", 513},
      {u"UNIQUE", 514}, {u"CONSTRAINT", 515}, {u"FOREIGN", 516}, {u"DIRECT_LOAD", 525},
      {u"DEFERRABLE", 662}, {u"KEY", 700}, {u"SET", 701}, {u"ON", 702},
  };
  return words;
}

// '@' may start a word, so an '@'-prefixed name scans as one word; digits, '$' and '#' are allowed
// only after the first character.
bool IsWordStart(WideChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'@';
}
bool IsWordChar(WideChar c) { return IsWordStart(c) || (c >= u'0' && c <= u'9') || c == u'$' || c == u'#'; }

// A tiny scanner: line breaks, blanks, -- and /* */ comments, words, numbers and single
// characters. A '!' in the text makes it fail, as a scanner fault would.
class TStandInLexer : public TLzCustomLexer {
 public:
  WideString ClassName() const override { return u"TStandInLexer"; }

  int32_t NextToken(TSourceToken& Token) override {
    const int32_t first = NextChar();
    if (first < 0) return 0;
    const WideChar c = static_cast<WideChar>(first);
    Token.XPosition = LineCount;
    Token.YPosition = Column - 1;
    WideString text(1, c);
    // Appends characters while the next one matches, stopping at end of input and leaving the
    // first non-matching character unread.
    auto take_while = [&](auto pred) {
      for (int32_t n = PeekChar(); n >= 0 && pred(static_cast<WideChar>(n)); n = PeekChar())
        text += static_cast<WideChar>(NextChar());
    };
    int32_t code = c;
    uint8_t type = 42;
    // A '!' throws before any token is built, which the tests use to reach the driver's
    // scanner-error paths.
    if (c == u'!') throw ETessaroError(u"stand-in scanner fault");
    if (c == u'\r' || c == u'\n') {
      // CR LF becomes one token; a lone CR or LF is a token of its own.
      if (c == u'\r' && PeekChar() == u'\n') text += static_cast<WideChar>(NextChar());
      code = 260, type = 2;
    } else if (c == u' ' || c == u'\t') {
      take_while([](WideChar n) { return n == u' ' || n == u'\t'; });
      code = 259, type = 3;
    } else if (c == u'-' && PeekChar() == u'-') {
      take_while([](WideChar n) { return n != u'\r' && n != u'\n'; });
      code = 258, type = 5;
    } else if (c == u'/' && PeekChar() == u'*') {
      text += static_cast<WideChar>(NextChar());
      while (text.size() < 4 || text.substr(text.size() - 2) != u"*/") {
        const int32_t n = NextChar();
        if (n < 0) break;
        text += static_cast<WideChar>(n);
      }
      code = 257, type = 4;
    } else if (IsWordStart(c)) {
      take_while(IsWordChar);
      // Words found in the keyword map take its code; every other word takes 264.
      auto it = StandInKeywords().find(WideUpperCaseText(text));
      if (it != StandInKeywords().end())
        code = it->second, type = 12;
      else
        code = 264, type = 11;
    } else if (c >= u'0' && c <= u'9') {
      take_while([](WideChar n) { return n >= u'0' && n <= u'9'; });
      code = 263, type = 6;
    } else {
      // Any other character keeps its own value as code, with type 42 unless listed here.
      switch (c) {
        case u';': type = 19; break;
        case u',': type = 23; break;
        case u'.': type = 24; break;
        case u'-': type = 31; break;
        case u'/': type = 33; break;
        case u'(': type = 47; break;
        case u')': type = 48; break;
        default: break;
      }
    }
    Token.SourceCode = text;
    Token.TokenCode = code;
    Token.TokenType = type;
    return code;
  }
};

// A dialect of the stand-in scanner and a parser that parses nothing, with the
// delimiter and SQL*Plus setting given; it keeps every token as scanned.
class TStandInDialect : public TLzDialect {
 public:
  TStandInDialect(uint8_t Vendor, WideChar Delimiter, bool Sqlplus)
      : TLzDialect(Vendor), FDelimiter(Delimiter), FSqlplus(Sqlplus) {}
  std::unique_ptr<TLzCustomLexer> CreateLexer() const override {
    return std::make_unique<TStandInLexer>();
  }
  std::unique_ptr<TLzCustomParser> CreateParser() const override {
    return std::make_unique<TLzCustomParser>();
  }
  WideChar DelimiterChar() const override { return FDelimiter; }
  bool ProcessesSqlplusLines() const override { return FSqlplus; }
  // The keyword the SQL Server dialect keeps from the identifier retry.
  bool IsReservedForRetry(int32_t Code) const override { return Vendor() == 0 && Code == 526; }
  // The SQL Server grammar reads substitution variables as they are.
  bool ParsesSubstitutionVariablesAsNames() const override { return Vendor() != 0; }

 private:
  WideChar FDelimiter;
  bool FSqlplus;
};

// One per vendor that has a dialect, with that dialect's settings.
const TStandInDialect kStandIns[] = {{0, u';', false}, {1, u'/', true}, {2, u'$', false},
                                     {3, u';', false}, {5, u'@', false}};

// The folder of the files a test writes (one per process).
std::filesystem::path TempDirPath() {
  // The process id in the name keeps test processes running at the same time from sharing a
  // folder.
  return std::filesystem::temp_directory_path() / ("tessaro_driver_test_" + std::to_string(::getpid()));
}

// After the last test no folder of the tests' files is left in the temp folder
// (unless one of that name was there before the first: a process of the same
// id that ended before its cleanup).
class TTempFolderLeftCheck : public ::testing::Environment {
 public:
  // Read before any test runs, so a folder that was already there is not reported.
  void SetUp() override { FThereBefore = std::filesystem::exists(TempDirPath()); }
  void TearDown() override {
    if (FThereBefore) return;
    EXPECT_FALSE(std::filesystem::exists(TempDirPath())) << TempDirPath() << " left behind";
  }

 private:
  bool FThereBefore = false;
};
// Registered during static initialization, so the check runs around the whole test program; the
// framework takes ownership of the environment object.
[[maybe_unused]] ::testing::Environment* const kTempFolderLeftCheck =
    ::testing::AddGlobalTestEnvironment(new TTempFolderLeftCheck);

// Registers the stand-in dialects, and takes them away again (core itself registers
// no dialect); removes the files the test wrote.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialects are registered for each test and removed in TearDown, and the options are reset
    // on both sides, because several tests change GlobalFmtOpt.
    for (const TStandInDialect& d : kStandIns) TLzParserFactory::RegisterDialect(d);
    GlobalFmtOpt->ApplyDefaults();
  }
  void TearDown() override {
    for (const TStandInDialect& d : kStandIns) TLzParserFactory::UnregisterVendor(d.Vendor());
    GlobalFmtOpt->ApplyDefaults();
    std::error_code ignored;
    // The error_code overload keeps a missing folder from throwing.
    std::filesystem::remove_all(TempDirPath(), ignored);
  }

  static std::filesystem::path TempDir() {
    auto dir = TempDirPath();
    // The folder is made on demand; TempDirPath only names it.
    std::filesystem::create_directories(dir);
    return dir;
  }
  static WideString WriteTemp(const std::string& name, const std::string& bytes) {
    const WideString path = Utf8ToWide((TempDir() / name).string());
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
  }
};

// ---------------------------------------------------------------- construction

// The delimiter and the SQL*Plus processing come from the vendor's dialect.
TEST_F(DriverTest, DelimiterAndOracleProcessingFromTheDialect) {
  struct Case {
    uint8_t vendor;
    WideChar delimiter;
    bool oracleProcessing;
  };
  // The same settings as kStandIns, so each expected value has to come from the dialect.
  const Case cases[] = {{0, u';', false}, {1, u'/', true}, {2, u'$', false}, {3, u';', false},
                        {5, u'@', false}};
  for (const Case& c : cases) {
    TCustomTessaro d(c.vendor);
    EXPECT_EQ(d.GetVendor(), c.vendor);
    EXPECT_EQ(d.GetDelimiterChar(), c.delimiter) << int(c.vendor);
    EXPECT_EQ(d.GetLexer()->DelimiterChar, c.delimiter);
    // PlaceholderAsIdentifier is set for every vendor, whatever its dialect.
    EXPECT_TRUE(d.GetLexer()->PlaceholderAsIdentifier);
    EXPECT_EQ(d.IsProcessSqlplusCmd, c.oracleProcessing);
    EXPECT_EQ(d.IsProcessSubstitutionVar, c.oracleProcessing);
    ASSERT_NE(d.GetParser(), nullptr);
    EXPECT_EQ(d.GetParser()->DbVendor, c.vendor);
    EXPECT_TRUE(d.OnParserTokenError != nullptr);
    EXPECT_EQ(d.VersionId, u"2.0.10");
    EXPECT_EQ(d.VersionMsg, u"Tessaro ver2.0.10 for DB2,Oracle,MSSQL,MySQL,Access");
    EXPECT_EQ(d.ErrorCount(), 0);
  }
}

TEST_F(DriverTest, VendorWithoutScannerGivesNoDriver) {
  // None of these vendors has a registered dialect, so the constructor must throw.
  for (uint8_t vendor : {4, 6, 7, 8, 9, 10}) {
    try {
      TCustomTessaro d(vendor);
      // Reached only when the constructor did not throw.
      ADD_FAILURE() << "driver made for vendor " << int(vendor);
    } catch (const ETessaroError& e) {
      EXPECT_EQ(e.Message(), u"No SQL scanner for vendor " + Utf8ToWide(std::to_string(vendor)));
    }
  }
}

TEST_F(DriverTest, NestedDriverClass) {
  TTessaro d(0);
  EXPECT_EQ(d.ClassName(), u"TTessaro");
  EXPECT_NE(dynamic_cast<TCustomTessaro*>(&d), nullptr);
}

// ---------------------------------------------------------------- input preparation

TEST_F(DriverTest, MissingFileIsOneRecordedError) {
  TCustomTessaro d(0);
  d.Sqlfilename = u"/no/such/dir/script.sql";
  EXPECT_EQ(d.Parse(), -1);
  EXPECT_EQ(d.ErrorCount(), 1);
  EXPECT_EQ(d.ErrorMessages(), u"(0,0) expected token:/no/such/dir/script.sql does not exists!");
  EXPECT_EQ(d.SyntaxErrors(1).ErrorType, 0);
  // InputDirectory keeps the trailing slash.
  EXPECT_EQ(d.InputDirectory(), u"/no/such/dir/");
  EXPECT_EQ(d.InputPath(), u"/no/such/dir/script.sql");
  EXPECT_EQ(d.SourceTokenList()->GetCount(), 0);
}

// A folder, a pipe, a device or a file over the read limit exists: it is a file
// that cannot be read (never reported missing), refused at once without being
// read. A pipe with no writer made open wait for ever, a device was read
// without end.
TEST_F(DriverTest, FilesThatCannotBeReadAreRecordedErrors) {
  const std::filesystem::path dir = TempDir() / "kinds";
  // A leftover folder from an earlier run is removed first, because mkfifo fails on a path that
  // exists.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const WideString small = WriteTemp("kinds/small.sql", "select 1");
  const struct {
    WideString path;
    const char16_t* reason;
    int64_t limit;
  } cases[] = {
      {Utf8ToWide((dir / "folder").string()), u"Is a directory", kDefaultMaxReadBytes},
      {Utf8ToWide((dir / "pipe").string()), u"Not a regular file", kDefaultMaxReadBytes},
      {u"/dev/zero", u"Not a regular file", kDefaultMaxReadBytes},
      {u"/dev/urandom", u"Not a regular file", kDefaultMaxReadBytes},
      {u"/dev/full", u"Not a regular file", kDefaultMaxReadBytes},
      {u"/dev/null", u"Not a regular file", kDefaultMaxReadBytes},
      {small, u"The file is larger than the limit of 7 bytes", 7},
  };
  for (const auto& c : cases) {
    if (!PathExists(c.path)) continue;  // a device this system lacks
    // The limit is set per case: "select 1" is 8 bytes, so the limit of 7 refuses it while the
    // default one does not.
    GlobalFmtOpt->MaxReadFileSize = c.limit;
    TCustomTessaro d(0);
    d.Sqlfilename = c.path;
    EXPECT_EQ(d.Parse(), -1);
    ASSERT_EQ(d.ErrorCount(), 1);
    // Refused kinds of file are reported as "Cannot open", a file over the size limit as "Cannot
    // read".
    const WideString what = c.limit == kDefaultMaxReadBytes ? u"Cannot open file \"" : u"Cannot read file \"";
    EXPECT_EQ(d.SyntaxErrors(1).Hint, what + c.path + u"\". " + c.reason);
    EXPECT_EQ(d.SourceTokenList()->GetCount(), 0);
  }
  GlobalFmtOpt->MaxReadFileSize = kDefaultMaxReadBytes;
  TCustomTessaro d(0);
  d.Sqlfilename = small;
  EXPECT_EQ(d.Parse(), 0);  // at the limit of a size setting it is read
  std::filesystem::remove_all(dir);
}

TEST_F(DriverTest, UnreadableFileIsRecordedError) {
  const WideString path = WriteTemp("locked.sql", "select 1");
  std::filesystem::permissions(WideToUtf8(path), std::filesystem::perms::none);
  std::string probe;
  // Some accounts can still read a file with no rights; the rights are put back before the skip so
  // cleanup can proceed.
  if (ReadFileBytes(path, probe)) {
    std::filesystem::permissions(WideToUtf8(path), std::filesystem::perms::owner_all);
    GTEST_SKIP() << "running with rights that read any file";
  }
  TCustomTessaro d(0);
  d.Sqlfilename = path;
  EXPECT_EQ(d.Parse(), -1);
  EXPECT_EQ(d.ErrorCount(), 1);
  EXPECT_NE(d.SyntaxErrors(1).Hint.find(path), WideString::npos) << WideToUtf8(d.ErrorMessages());
  std::filesystem::permissions(WideToUtf8(path), std::filesystem::perms::owner_all);
}

TEST_F(DriverTest, FilesAreReadByByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // "é" (U+00E9) in each encoding.
  const Case cases[] = {
      {"utf16le.sql", std::string("\xFF\xFE", 2) + std::string("s\0e\0l\0\xE9\0\r\0\n\0x\0", 14)},
      {"utf16be.sql", std::string("\xFE\xFF", 2) + std::string("\0s\0e\0l\0\xE9\0\r\0\n\0x", 14)},
      {"utf8.sql", "\xEF\xBB\xBFsel\xC3\xA9\r\nx"},
      {"ansi.sql", "sel\xE9\nx"},
  };
  for (const Case& c : cases) {
    TCustomTessaro d(0);
    d.Sqlfilename = WriteTemp(c.name, c.bytes);
    // 0 means the input was prepared and scanned.
    EXPECT_EQ(d.GetRawSqlStatements(), 0) << c.name;
    ASSERT_EQ(d.SqlText.Count(), 2) << c.name;
    EXPECT_EQ(d.SqlText[0], u"sel\u00E9") << c.name;
    EXPECT_EQ(d.SqlText[1], u"x") << c.name;
    // "é" is a token of its own because IsWordChar accepts ASCII letters only, so "sel" ends
    // before it.
    EXPECT_EQ(d.SourceTokenList()->GetSourceTokens(1)->SourceCode, u"\u00E9") << c.name;
  }
}

TEST_F(DriverTest, FailedPreparationLeavesNoTokensOfThePreviousRun) {
  auto d = Scanned(0, u"select a from t");
  ASSERT_GT(d->SourceTokenList()->GetCount(), 0);
  struct Case {
    const char16_t* file;
    const char16_t* text;
  };
  // Two ways to fail: a missing file, and no file with empty text.
  const Case cases[] = {{u"/no/such/dir/script.sql", u""}, {u"", u""}};
  for (const Case& c : cases) {
    // Each round first succeeds, so there are tokens the failure must discard.
    d->SetSqlText(u"select a from t");
    EXPECT_EQ(d->GetRawSqlStatements(), 0);
    d->Sqlfilename = c.file;
    d->SetSqlText(c.text);
    EXPECT_EQ(d->GetRawSqlStatements(), -1);
    EXPECT_EQ(d->SourceTokenList()->GetCount(), 0) << WideToUtf8(d->ErrorMessages());
    EXPECT_EQ(d->SourceTokenList()->Position, -1);
    // Clearing the name lets the next round read SqlText again.
    d->Sqlfilename.clear();
  }
}

TEST_F(DriverTest, ErrorRecordOutsideTheTableIsEmpty) {
  TCustomTessaro d(0);
  // The first record is index 1.
  d.RecordParserError(1, u"x", u"FROM", 2, 5);
  EXPECT_EQ(d.SyntaxErrors(1).Token, u"FROM");
  // Index 0, negatives and indexes past the table, such as 101 beyond its hundred records, return
  // an empty record instead of failing.
  for (int32_t index : {0, -1, 101, 1000000}) {
    const TSyntaxError& r = d.SyntaxErrors(index);
    EXPECT_EQ(r.Token, u"") << index;
    EXPECT_EQ(r.Hint, u"") << index;
    EXPECT_EQ(r.XPosition, 0) << index;
    EXPECT_EQ(r.ErrorType, 0) << index;
  }
}

TEST_F(DriverTest, EmptyInputIsNoSqlStatement) {
  TCustomTessaro d(0);
  EXPECT_EQ(d.Parse(), -1);
  EXPECT_EQ(d.ErrorMessages(), u"(0,0) expected token:No sql statement!");
  // The count starts again with every request.
  EXPECT_EQ(d.GetRawSqlStatements(), -1);
  EXPECT_EQ(d.ErrorCount(), 1);
}

TEST_F(DriverTest, TrimQuotedCharOfEachLine) {
  // Blanks around each line are trimmed, then one quote character at each end; the default quote
  // is '"', so '""' becomes empty and 'x' keeps its quotes until the quote is set to '\''.
  GlobalFmtOpt->SetTrimQuotedCharOfEachline(true);
  TCustomTessaro d(0);
  d.SetSqlText(u"  \"select 1\"  \r\n\"\"\r\n'x'");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  ASSERT_EQ(d.SqlText.Count(), 3);
  EXPECT_EQ(d.SqlText[0], u"select 1");
  EXPECT_EQ(d.SqlText[1], u"");
  EXPECT_EQ(d.SqlText[2], u"'x'");
  GlobalFmtOpt->SetQuotedCharOfEachLine(u'\'');
  d.SetSqlText(u"'x'");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(d.SqlText[0], u"x");
}

TEST_F(DriverTest, RemoveLinebreakBeforeParseKeepsWordsApart) {
  GlobalFmtOpt->SetRemoveLinebreakBeforeParse(true);
  TCustomTessaro d(0);
  d.SetSqlText(u"select a\r\nfrom t");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  ASSERT_EQ(d.SqlText.Count(), 1);
  EXPECT_EQ(d.SqlText[0], u"select a from t");
  EXPECT_EQ(Find(d, u"from")->XPosition, 1);
}

TEST_F(DriverTest, SubstitutionVariablesAreReplacedBeforeScanning) {
  // Vendor 1's dialect turns substitution processing on.
  TCustomTessaro d(1);
  d.SetSqlText(u"select &col from &&tab");
  // Variables are offered in order of appearance: &col first, then &&tab.
  d.OnSubstitutionVar = [](TSubstitutionVarList* vars) {
    vars->SubstitutionVars(0)->VarValue = u"a";
    vars->SubstitutionVars(1)->VarValue = u"t";
  };
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(d.SqlText[0], u"select a from t");
  // The substituted text is scanned, so "t" arrives as an ordinary identifier.
  EXPECT_EQ(Find(d, u"t")->TokenCode, cIdentifier);

  // Turned off, or without a handler, the text stays as written.
  d.SetSqlText(u"select &col");
  d.IsProcessSubstitutionVar = false;
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(d.SqlText[0], u"select &col");
  d.IsProcessSubstitutionVar = true;
  d.OnSubstitutionVar = nullptr;
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(d.SqlText[0], u"select &col");
}

TEST_F(DriverTest, SqlplusCommandWords) {
  // Matching ignores case and needs the whole word: "rem" matches, "REMA" does not.
  EXPECT_TRUE(TCustomTessaro::IsSqlplusCommandWord(u"rem"));
  EXPECT_TRUE(TCustomTessaro::IsSqlplusCommandWord(u"WhenEver"));
  EXPECT_TRUE(TCustomTessaro::IsSqlplusCommandWord(u"@@"));
  EXPECT_FALSE(TCustomTessaro::IsSqlplusCommandWord(u"REMA"));
  EXPECT_FALSE(TCustomTessaro::IsSqlplusCommandWord(u"select"));
  EXPECT_FALSE(TCustomTessaro::IsSqlplusCommandWord(u""));
  TCustomTessaro d(0);
  // IsSqlplusCommand also requires IsProcessSqlplusCmd, which is off for vendor 0.
  EXPECT_FALSE(d.IsSqlplusCommand(u"rem"));
  d.IsProcessSqlplusCmd = true;
  EXPECT_TRUE(d.IsSqlplusCommand(u"rem"));
}

// Words of every length around the command words', and words outside ASCII,
// which are upper-cased before they are compared.
TEST_F(DriverTest, SqlplusCommandWordsByLengthAndCase) {
  const struct {
    std::u16string_view Word;
    bool Command;
  } cases[] = {
      {u"a", true},           {u"I", true},          {u"b", false},           {u"@", true},
      {u"disconnect", true},  {u"DisConnect", true}, {u"disconnects", false}, {u"repfooter", true},
      {u"repfooters", false}, {u"timing ", false},   {u"\u017Fet", true},     {u"\u0131nput", true},
      {u"s\u00E9t", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(TCustomTessaro::IsSqlplusCommandWord(cases[i].Word), cases[i].Command) << "case " << i;
}

// ---------------------------------------------------------------- scanner pass

TEST_F(DriverTest, TokenListWithLinesColumnsAndMergedLineBreaks) {
  auto d = Scanned(0, u"select a  \r\n\r\n   from t");
  TSourceTokenList* list = d->SourceTokenList();
  std::vector<WideString> texts;
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    texts.push_back(t->SourceCode);
    EXPECT_EQ(t->ListIndex, i);
    EXPECT_EQ(t->Container(), list);
    EXPECT_EQ(t->Vendor, 0);
    EXPECT_EQ(t->CodeSource, 0);
  }
  // The blanks before a line break are emptied (kept as raw text); the line break
  // takes the blank line and the indentation after it; the input ends in CR LF.
  EXPECT_EQ(texts, (std::vector<WideString>{u"select", u" ", u"a", u"", u"\r\n\r\n   ", u"from", u" ",
                                            u"t", u"\r\n"}));
  // RareLayout keeps the two blanks that were emptied out of token 3.
  EXPECT_EQ(list->GetSourceTokens(3)->RareLayout().RawText, u"  ");
  EXPECT_EQ(list->GetSourceTokens(3)->TokenType, ttWhiteSpace);
  EXPECT_EQ(Find(*d, u"a")->XPosition, 1);
  EXPECT_EQ(Find(*d, u"a")->YPosition, 8);
  EXPECT_EQ(Find(*d, u"from")->XPosition, 3);
  EXPECT_EQ(Find(*d, u"from")->YPosition, 4);
  // After scanning, Position is on the last token.
  EXPECT_EQ(list->Position, list->GetCount() - 1);
}

TEST_F(DriverTest, LineBreaksAreWrittenAsCrLf) {
  TCustomTessaro d(0);
  d.SqlText.Add(u"a\rb\nc");  // a line holding a lone CR and a lone LF
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  TSourceTokenList* list = d.SourceTokenList();
  ASSERT_EQ(list->GetCount(), 6);
  EXPECT_EQ(list->GetSourceTokens(1)->SourceCode, u"\r\n");
  EXPECT_EQ(list->GetSourceTokens(3)->SourceCode, u"\r\n");
  EXPECT_EQ(list->GetSourceTokens(4)->SourceCode, u"c");
  EXPECT_EQ(list->GetSourceTokens(4)->XPosition, 3);
}

TEST_F(DriverTest, EventsSeeEveryKeptTokenAndTheList) {
  TCustomTessaro d(0);
  std::vector<WideString> seen;
  d.OnTokenlizerToken = [&](TLzComponent* sender, TSourceToken* t) {
    EXPECT_EQ(sender, &d);
    seen.push_back(t->SourceCode);
  };
  int after = 0;
  d.OnAfterTokenize = [&](TLzComponent*, TSourceTokenList* list) {
    ++after;
    EXPECT_EQ(list, d.SourceTokenList());
    // seen has one more entry than the list: the end-of-input token with empty text is offered but
    // not kept.
    EXPECT_EQ(static_cast<int>(seen.size()), list->GetCount() + 1);  // + the end of input
  };
  d.SetSqlText(u"a\r\n  b");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(after, 1);
  // The indentation merged into the line break is not offered on its own.
  EXPECT_EQ(seen, (std::vector<WideString>{u"a", u"\r\n", u"b", u"\r\n", u""}));
}

TEST_F(DriverTest, ScannerFaultIsTokenlizerError) {
  TCustomTessaro d(0);
  d.SetSqlText(u"select ! from t");
  EXPECT_EQ(d.Parse(), -1);
  EXPECT_EQ(d.ErrorCount(), 1);
  // A scanner exception becomes one record whose hint carries "Tokenlizer error: " and the
  // exception's message.
  EXPECT_EQ(d.SyntaxErrors(1).Hint, u"Tokenlizer error: stand-in scanner fault");
  EXPECT_EQ(d.ErrorMessages(), u"(0,0) expected token:Tokenlizer error: stand-in scanner fault");
}

class SplitFaultDriver : public TCustomTessaro {
 public:
  using TCustomTessaro::TCustomTessaro;

 protected:
  // Always throws, so the test sees how the driver reports a failing split, with "Fatal
  // error(123):" before the message.
  int32_t SplitStatements() override { throw ETessaroError(u"no statement fits"); }
};

TEST_F(DriverTest, SplitterFaultIsFatalError123) {
  SplitFaultDriver d(0);
  d.SetSqlText(u"select 1");
  EXPECT_EQ(d.GetRawSqlStatements(), -1);
  EXPECT_EQ(d.SyntaxErrors(1).Hint, u"Fatal error(123):no statement fits");
}

TEST_F(DriverTest, ParseStrToTokenListScansWithoutThePassRules) {
  TCustomTessaro d(0);
  TSourceTokenList list(true);
  d.ParseStrToTokenList(nullptr, u"", 1, &list);
  EXPECT_EQ(list.GetCount(), 0);
  // Tokens go into the given list, numbered from 0 with CodeSource 1; the list ends with Position
  // on its last index, 6.
  d.ParseStrToTokenList(nullptr, u"go  \r\n\r\n x", 1, &list);
  // No merging: the blanks, both line breaks and the indentation stay tokens.
  ASSERT_EQ(list.GetCount(), 7);
  EXPECT_EQ(list.GetSourceTokens(1)->SourceCode, u"  ");
  EXPECT_EQ(list.GetSourceTokens(2)->SourceCode, u"\r\n");
  EXPECT_EQ(list.GetSourceTokens(3)->SourceCode, u"\r\n");
  for (int i = 0; i < list.GetCount(); ++i) {
    EXPECT_EQ(list.GetSourceTokens(i)->CodeSource, 1);
    EXPECT_EQ(list.GetSourceTokens(i)->ListIndex, i);
    EXPECT_EQ(list.GetSourceTokens(i)->Container(), &list);
  }
  EXPECT_EQ(list.Position, 6);
  // The driver's own token list is not touched.
  EXPECT_EQ(d.SourceTokenList()->GetCount(), 0);

  // With a list made with false and an owner given, the owner gets one component per token: four
  // for "a b".
  TSourceTokenList view(false);
  TLzComponent owner;
  d.ParseStrToTokenList(&owner, u"a b", 0, &view);
  EXPECT_EQ(view.GetCount(), 4);
  EXPECT_EQ(owner.ComponentCount(), 4);

  try {
    // Here a scanner fault is thrown, prefixed "In ParseStrToTokenList:", rather than recorded.
    d.ParseStrToTokenList(nullptr, u"a ! b", 0, &list);
    ADD_FAILURE() << "no fault";
  } catch (const ETessaroError& e) {
    EXPECT_EQ(e.Message(), u"In ParseStrToTokenList:stand-in scanner fault");
  }
}

// ---------------------------------------------------------------- vendor rules

TEST_F(DriverTest, GenericVendorsApplyNoRules) {
  for (uint8_t vendor : {2, 3}) {
    // For vendors 2 and 3, ';' keeps its character code and "go" its keyword code, unchanged.
    auto d = Scanned(vendor, u"begin;\r\nselect 1 go");
    EXPECT_EQ(Find(*d, u";")->TokenCode, u';');
    EXPECT_EQ(Find(*d, u"go")->TokenCode, 463);
  }
}

// ---------------------------------------------------------------- error table and requests

TEST_F(DriverTest, ErrorTableKeepsAHundredRecords) {
  TCustomTessaro d(0);
  EXPECT_EQ(d.ErrorMessages(), u"");
  // true means the record was stored; it reads as token(line,column) expected token:hint.
  EXPECT_TRUE(d.RecordParserError(1, u"x", u"FROM", 2, 5));
  EXPECT_EQ(d.ErrorMessages(), u"FROM(2,5) expected token:x");
  // Kind 5 is written as "pretty print error(...)", without token or position.
  d.RecordParserError(5, u"bad layout", u"", 0, 0);
  EXPECT_EQ(d.ErrorMessages(), u"FROM(2,5) expected token:x\r\npretty print error(bad layout)");
  d.RecordParserError(8, u"dropped", u"t", 1, 1);  // kind 8 only into an empty table
  EXPECT_EQ(d.ErrorCount(), 2);
  // A negative column is stored as 0.
  d.RecordParserError(1, u"h", u"t", 3, -4);
  EXPECT_EQ(d.SyntaxErrors(3).YPosition, 0);
  // Trace: three records so far plus e0..e95 fill slots 1 to 99, then e96..e149 each overwrite
  // slot 100, so it ends holding e149 and slot 99 holds e95.
  for (int i = 0; i < 150; ++i) d.RecordParserError(1, u"e" + Utf8ToWide(std::to_string(i)), u"t", i, 1);
  EXPECT_EQ(d.ErrorCount(), 100);
  EXPECT_EQ(d.SyntaxErrors(99).Hint, u"e95");
  EXPECT_EQ(d.SyntaxErrors(100).Hint, u"e149");
}

TEST_F(DriverTest, DefaultParserTokenErrorRetriesKeywordsAsIdentifiers) {
  struct Case {
    uint8_t vendor;
    int32_t code;
    uint8_t action;
  };
  // Vendor 0 keeps 526 as a keyword and does not retry 299, while 300, 400 and vendor 1's 526 are
  // retried as identifiers.
  const Case cases[] = {{0, 299, 0}, {0, 526, 0}, {1, 526, 1}, {0, 300, 1}, {0, 400, 1}};
  for (const Case& c : cases) {
    TCustomTessaro d(c.vendor);
    TSourceToken token;
    token.TokenCode = c.code;
    token.TokenType = 12;
    TSourceToken* p = &token;
    // Preset values that the handler must overwrite, so the test sees what it wrote.
    uint8_t action = 9;
    int32_t rollback = 0;
    bool reserved = true;
    d.OnParserTokenError(nullptr, p, c.vendor, u"x", action, rollback, reserved);
    EXPECT_EQ(action, c.action) << c.code;
    EXPECT_TRUE(reserved);
    if (c.action == 1) {
      EXPECT_EQ(token.TokenCode, cIdentifier);
      EXPECT_EQ(token.TokenType, ttIdentifier);
      EXPECT_EQ(rollback, 1);
    } else {
      EXPECT_EQ(token.TokenCode, c.code);
    }
  }
}

// Records the format and option each pretty-print run sees.
class FormatProbeDriver : public TCustomTessaro {
 public:
  using TCustomTessaro::TCustomTessaro;
  // Records the format and the output variable name, then writes one line "out", so each request
  // can be checked without real formatting.
  int32_t PrettyPrintAs(int32_t Format) override {
    formats.push_back(Format);
    varnames.push_back(GlobalFmtOpt->OutputVarname);
    FFormattedSqlText.Clear();
    FFormattedSqlText.Add(u"out");
    return 0;
  }
  std::vector<int32_t> formats;
  std::vector<WideString> varnames;
};

TEST_F(DriverTest, CodeHtmlAndRtfRequestsPickTheirFormat) {
  FormatProbeDriver d(0);
  GlobalFmtOpt->SetOutputVarname(u"keep");
  EXPECT_EQ(d.ToCSharp(u"v1"), u"out\r\n");
  d.ToVb(u"v3");
  d.ToProc();
  d.ToProCobol();
  d.ToHtml(20);
  d.ToHtml(15);
  d.ToHtml2(13);
  d.ToRTF(22);
  d.ToRTF(0);
  // The order follows the calls; ToHtml(20) becomes 12 while ToHtml(15) passes 15 through, and
  // ToRTF(0) becomes 21.
  EXPECT_EQ(d.formats, (std::vector<int32_t>{1, 3, 10, 11, 12, 15, 13, 22, 21}));
  EXPECT_EQ(d.varnames[0], u"v1");
  EXPECT_EQ(d.varnames[1], u"v3");
  EXPECT_EQ(d.varnames[2], u"");
  // A request's variable name holds only for its run; the name set before is back afterwards.
  EXPECT_EQ(GlobalFmtOpt->OutputVarname, u"keep");
}

TEST_F(DriverTest, CheckSyntaxOnlyReportsNoOutput) {
  FormatProbeDriver d(0);
  d.ToCSharp(u"v");
  // Turning check-only on after a run replaces the formatted text with the notice line.
  d.SetCheckSyntaxOnly(true);
  ASSERT_EQ(d.FormattedSqlText().Count(), 1);
  EXPECT_EQ(d.FormattedSqlText()[0], u"Current status is check syntax only,no formatted sql outputted!");
}

TEST_F(DriverTest, RequestsWithNothingToDoAfterScanning) {
  TCustomTessaro d(0);
  d.SetSqlText(u"select 1");
  EXPECT_EQ(d.Parse(), 0);
  EXPECT_EQ(d.CheckSyntax(), 0);
  // A parser that parses nothing yields 0 from every request and no formatted text, yet
  // OnAfterFormat still fires once per PrettyPrint.
  EXPECT_EQ(d.PrettyPrint(), 0);
  EXPECT_EQ(d.FormattedSqlText().Count(), 0);
  int formatted = 0;
  d.OnAfterFormat = [&](TLzComponent*) { ++formatted; };
  d.PrettyPrint();
  EXPECT_EQ(formatted, 1);
}

}  // namespace drivertest
