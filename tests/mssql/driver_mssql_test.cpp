// The driver with the SQL Server scanner: the token list it leaves, the SQL Server
// lexing rules on real tokens, and every corpus script loaded from its file.
#include <gtest/gtest.h>

#include "drivertestutil.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/mssql/lzlexmssql.h"
#include "platform/errors.h"

namespace drivermssqltest {

// The dialect library registers its scanner together with its grammar; while the
// grammar is not part of the library, the scanner alone serves the driver here.
class ScannerOnlyRegistration : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!TLzParserFactory(0).CreateLexer())
      TLzParserFactory::RegisterVendor(0, []() -> TLzCustomLexer* { return new TLzLexerMssql(); },
                                       nullptr);
  }
};
const auto* const kRegistration = ::testing::AddGlobalTestEnvironment(new ScannerOnlyRegistration);

struct Tok {
  WideString Text;
  int32_t Code;
  int32_t Type;
  int32_t Line;
  int32_t Column;
};

std::unique_ptr<TCustomTessaro> Scanned(const WideString& text) {
  auto d = std::make_unique<TCustomTessaro>(0);
  d->SetSqlText(text);
  EXPECT_EQ(d->GetRawSqlStatements(), 0) << WideToUtf8(d->ErrorMessages());
  return d;
}

std::vector<Tok> Tokens(TCustomTessaro& d) {
  std::vector<Tok> out;
  TSourceTokenList* list = d.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    out.push_back({t->SourceCode, t->TokenCode, t->TokenType, t->XPosition, t->YPosition});
  }
  return out;
}

// The n-th token (0-based) whose text is `text`, compared without regard to case.
TSourceToken* Find(TCustomTessaro& d, WideStringView text, int n = 0) {
  TSourceTokenList* list = d.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (t->SourceCode == text && n-- == 0) return t;
  }
  ADD_FAILURE() << "no token " << WideToUtf8(text);
  static TSourceToken none;
  return &none;
}

TEST(DriverMssql, ADriverScansTextIntoItsTokenList) {
  auto d = Scanned(u"select a,  \r\n\tb from [t] -- c\r\n\r\nGO");
  const std::vector<Tok> expected = {
      {u"select", 301, 12, 1, 1},  {u" ", 259, 3, 1, 7},     {u"a", 264, 11, 1, 8},
      {u",", u',', 23, 1, 9},      {u"", 259, 3, 1, 10},     {u"\r\n\t", 260, 2, 1, 12},
      {u"b", 264, 11, 2, 2},       {u" ", 259, 3, 2, 3},     {u"from", 329, 12, 2, 4},
      {u" ", 259, 3, 2, 8},        {u"[t]", 264, 9, 2, 9},   {u" ", 259, 3, 2, 12},
      {u"-- c", 258, 5, 2, 13},    {u"\r\n\r\n", 260, 2, 2, 17},
      {u"GO", 463, 11, 4, 1},      {u"\r\n", 260, 2, 4, 3},
  };
  const std::vector<Tok> got = Tokens(*d);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("token " + std::to_string(i) + " [" + WideToUtf8(got[i].Text) + "]");
    EXPECT_EQ(got[i].Text, expected[i].Text);
    EXPECT_EQ(got[i].Code, expected[i].Code);
    EXPECT_EQ(got[i].Type, expected[i].Type);
    EXPECT_EQ(got[i].Line, expected[i].Line);
    EXPECT_EQ(got[i].Column, expected[i].Column);
  }
  EXPECT_EQ(d->SourceTokenList()->GetSourceTokens(4)->RawText, u"  ");
  EXPECT_EQ(d->GetLexer()->ClassName(), u"TLzLexerMssql");
}

TEST(DriverMssql, ConstraintKeywordsBeforeTheirParenthesis) {
  struct Case {
    const char16_t* text;
    const char16_t* word;
    int32_t wordCode;
    int32_t constraintCode;
  };
  const Case cases[] = {
      {u"create table t (id int constraint pk primary key clustered (id))", u"primary", 299, 298},
      {u"create table t (id int constraint pk primary key x (id))", u"primary", 513, 515},
      {u"alter table t add constraint u unique (a)", u"unique", 300, 298},
      {u"alter table t add constraint u unique nonclustered (a)", u"unique", 300, 298},
      {u"alter table t add constraint u UNIQUE CLUSTERED (a)", u"UNIQUE", 300, 298},
      {u"alter table t add constraint f foreign key (a) references r (b)", u"foreign", 297, 298},
      {u"alter table t add constraint /* c */ f -- x\r\n foreign key (a) references r (b)", u"foreign",
       297, 298},
  };
  for (const Case& c : cases) {
    auto d = Scanned(c.text);
    EXPECT_EQ(Find(*d, c.word)->TokenCode, c.wordCode) << WideToUtf8(c.text);
    EXPECT_EQ(Find(*d, u"constraint")->TokenCode, c.constraintCode) << WideToUtf8(c.text);
  }
  auto d = Scanned(u"create table t (a int unique (a))");  // no CONSTRAINT before it
  EXPECT_EQ(Find(*d, u"unique")->TokenCode, 300);
}

TEST(DriverMssql, GoBeginSemicolonsLockTableAndOpenRowset) {
  auto d = Scanned(u"select 1 go\r\n  go  \r\nselect go.x from t\r\nbegin;\r\nbegin try ;\r\n"
                   u"begin catch;\r\nselect 1;\r\nlock table t");
  EXPECT_EQ(Find(*d, u"go", 0)->TokenCode, 264);
  EXPECT_EQ(Find(*d, u"go", 0)->TokenType, 11);
  EXPECT_EQ(Find(*d, u"go", 1)->TokenCode, 463);
  EXPECT_EQ(Find(*d, u"go", 2)->TokenCode, 264);  // a name before a dot
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Find(*d, u";", i)->TokenCode, 291) << i;
    EXPECT_EQ(Find(*d, u";", i)->TokenType, 21) << i;
  }
  EXPECT_EQ(Find(*d, u";", 3)->TokenCode, u';');
  EXPECT_EQ(Find(*d, u"lock")->TokenCode, 296);
  EXPECT_EQ(Find(*d, u"table")->TokenCode, 308);

  d = Scanned(u"select * from openrowset('SQLNCLI', 'a;b'; 'c', 'select 1; select 2'); select 3;");
  EXPECT_EQ(Find(*d, u";", 0)->TokenType, 20);
  EXPECT_EQ(Find(*d, u";", 1)->TokenType, 19);
  EXPECT_EQ(Find(*d, u";", 2)->TokenType, 19);
}

TEST(DriverMssql, ParseStrToTokenListUsesANewScanner) {
  TCustomTessaro d(0);
  TSourceTokenList list(true);
  d.ParseStrToTokenList(nullptr, u"select  x\r\n  from t", 2, &list);
  std::vector<WideString> texts;
  for (int i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetSourceTokens(i)->SourceCode);
  EXPECT_EQ(texts, (std::vector<WideString>{u"select", u"  ", u"x", u"\r\n", u"  ", u"from", u" ", u"t",
                                            u"\r\n"}));
  EXPECT_EQ(list.GetSourceTokens(0)->TokenCode, 301);
  EXPECT_EQ(list.GetSourceTokens(5)->XPosition, 2);
  EXPECT_EQ(list.GetSourceTokens(5)->YPosition, 3);
  EXPECT_EQ(list.GetSourceTokens(5)->CodeSource, 2);
}

// Every corpus script loads from its file and scans; the tokens give back the text
// (blanks emptied at line ends kept as raw text) and each stands where its text starts.
TEST(DriverMssql, CorpusScriptsLoadAndScan) { drivertest::CheckCorpusThroughDriver(0, "mssql"); }

}  // namespace drivermssqltest
