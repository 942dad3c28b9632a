// Requests of a driver in every dialect: a request started from an event of
// a running request is refused, PrettyPrint answers unreadable input with
// its error count, and empty statements keep their semicolons in the
// formatted text and record no error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "statements/sqlstatement.h"

namespace driverrequeststest {

constexpr const char16_t* kRefused =
    u"A request of this driver is running: no other can start before it ends";

class DriverRequests : public ::testing::TestWithParam<TLzDialectEntry> {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
  uint8_t Vendor() const { return GetParam().Dialect->Vendor(); }
};

// The texts of the statements of the driver's last run.
std::vector<WideString> StatementTexts(TCustomTessaro& Driver) {
  std::vector<WideString> texts;
  TLzStatementList* list = Driver.SqlStatements();
  for (int i = 0; list != nullptr && i < list->Count(); ++i) texts.push_back(list->GetStatements(i)->GetRawSqlText());
  return texts;
}

// A request made from an event of a running request of the same driver
// (which freed the run the outer request was still using) is refused: it
// records one error in the outer run and answers -1 (PrettyPrint the error
// count, which is never negative), and the outer request
// ends as it would have, with that error counted. The next request runs.
TEST_P(DriverRequests, ARequestFromAnEventOfARunningRequestIsRefused) {
  using TInner = std::function<int32_t(TCustomTessaro&)>;
  const struct {
    const char* Name;
    TInner Inner;
    int32_t Answer;
  } inners[] = {
      {"Parse", [](TCustomTessaro& D) { return D.Parse(); }, -1},
      {"GetRawSqlStatements", [](TCustomTessaro& D) { return D.GetRawSqlStatements(); }, -1},
      // The refusal is the one error of the run so far.
      {"PrettyPrint", [](TCustomTessaro& D) { return D.PrettyPrint(); }, 1},
      // Refused, it renders nothing.
      {"ToHtml", [](TCustomTessaro& D) { return D.ToHtml(12).empty() ? -1 : 0; }, -1},
      {"XmlText", [](TCustomTessaro& D) {
         return D.XmlText().find(u"<SyntaxError>") != WideString::npos ? -1 : 0;
       }, -1},
  };
  // Each event hooks the inner request; the outer request is one that fires it.
  enum TEvent { AfterTokenize, RawStatement, ScannedToken, AfterFormat };
  const struct {
    const char* Name;
    TEvent Event;
    bool Pretty;  // the outer request pretty-prints
    bool LaidOut;  // the refusal comes after the layout
  } events[] = {
      {"OnAfterTokenize", AfterTokenize, false, false}, {"OnGetRawSqlStatement", RawStatement, false, false},
      {"OnTokenlizerToken", ScannedToken, false, false}, {"OnAfterFormat", AfterFormat, true, true},
      {"OnAfterTokenize in a pretty-print", AfterTokenize, true, false},
  };
  const WideString sql = u"select a from t;\nselect b from u;\n";
  // The statements of a parse and of a pretty-print (which sets the keywords' case).
  TCustomTessaro parsed(Vendor()), pretty(Vendor());
  parsed.SetSqlText(sql);
  ASSERT_EQ(parsed.Parse(), 0) << WideToUtf8(parsed.ErrorMessages());
  pretty.SetSqlText(sql);
  ASSERT_EQ(pretty.PrettyPrint(), 0) << WideToUtf8(pretty.ErrorMessages());
  const WideString formatted = pretty.FormattedSqlText().GetText();
  for (const auto& inner : inners) {
    for (const auto& event : events) {
      SCOPED_TRACE(std::string(inner.Name) + " from " + event.Name);
      TCustomTessaro d(Vendor());
      d.SetSqlText(sql);
      std::vector<int32_t> answers;
      auto once = [&] {
        if (answers.empty()) answers.push_back(inner.Inner(d));
      };
      switch (event.Event) {
        case AfterTokenize: d.OnAfterTokenize = [&](TLzComponent*, TSourceTokenList*) { once(); }; break;
        case RawStatement: d.OnGetRawSqlStatement = [&](TLzComponent*, int32_t, int32_t, int32_t) { once(); }; break;
        case ScannedToken: d.OnTokenlizerToken = [&](TLzComponent*, TSourceToken*) { once(); }; break;
        case AfterFormat: d.OnAfterFormat = [&](TLzComponent*) { once(); }; break;
      }
      const int32_t outer = event.Pretty ? d.PrettyPrint() : d.Parse();
      ASSERT_EQ(answers, std::vector<int32_t>{inner.Answer});
      EXPECT_EQ(outer, 1);
      ASSERT_EQ(d.ErrorCount(), 1);
      EXPECT_EQ(d.SyntaxErrors(1).Hint, kRefused);
      EXPECT_EQ(d.SyntaxErrors(1).ErrorType, 0);
      EXPECT_EQ(StatementTexts(d), StatementTexts(event.Pretty ? pretty : parsed));
      // With an error before the layout the statements keep their source layout.
      if (event.LaidOut) {
        EXPECT_EQ(d.FormattedSqlText().GetText(), formatted);
      } else if (event.Pretty) {
        EXPECT_EQ(d.FormattedSqlText().GetText(), u"SELECT a FROM t;\r\nSELECT b FROM u;\r\n");
      }
      // Done with the events, the driver runs again.
      d.OnAfterTokenize = nullptr;
      d.OnGetRawSqlStatement = nullptr;
      d.OnTokenlizerToken = nullptr;
      d.OnAfterFormat = nullptr;
      EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
      EXPECT_EQ(d.FormattedSqlText().GetText(), formatted);
    }
  }
}

// Input that cannot be read or scanned: Parse answers -1, PrettyPrint the
// error count (never negative), and both record the same error.
TEST_P(DriverRequests, PrettyPrintAnswersUnreadableInputWithItsErrorCount) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tessaro-requests-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const struct {
    const char* Name;
    WideString File;
    WideString Text;
  } cases[] = {
      {"a folder", Utf8ToWide(folder.string()), u""},
      {"a missing file", Utf8ToWide((folder / "missing.sql").string()), u""},
      {"no text", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCustomTessaro parsed(Vendor());
    parsed.Sqlfilename = c.File;
    parsed.SetSqlText(c.Text);
    const int32_t parse = parsed.Parse();
    EXPECT_EQ(parse, -1);
    TCustomTessaro pretty(Vendor());
    pretty.Sqlfilename = c.File;
    pretty.SetSqlText(c.Text);
    EXPECT_EQ(pretty.PrettyPrint(), 1);
    EXPECT_EQ(pretty.ErrorCount(), 1);
    EXPECT_EQ(pretty.ErrorMessages(), parsed.ErrorMessages());
    EXPECT_TRUE(pretty.FormattedSqlText().GetText().empty());
  }
  std::filesystem::remove_all(folder);
}

// Empty statements keep their semicolons in the formatted text: before the
// first statement (where ";;;" printed ";;", or nothing in MySQL and DB2)
// and in a script of nothing else (a lone ";" printed nothing). They stand
// together, and the first statement starts a line after them.
TEST_P(DriverRequests, EmptyStatementsKeepTheirSemicolons) {
  const struct {
    const char16_t* Sql;
    bool RemoveComments;
    const char16_t* Formatted;
  } cases[] = {
      {u";", false, u";\r\n"},
      {u";;;", false, u";;;\r\n"},
      {u"; ;\n;", false, u"; ;\r\n;\r\n"},
      {u";;select a from t;", false, u";;\r\nSELECT a\r\nFROM   t;\r\n"},
      {u"-- c\n;\nselect a from t;", false, u"-- c\r\n;\r\nSELECT a\r\nFROM   t;\r\n"},
      {u"/* c */ ; ; select a from t;", false, u"/* c */ ;;\r\nSELECT a\r\nFROM   t;\r\n"},
      {u"-- c\n;", true, u";\r\n"},
      {u"-- c\n;\nselect a from t;", true, u";\r\nSELECT a\r\nFROM   t;\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    GlobalFmtOpt->remove_comment = c.RemoveComments;
    TCustomTessaro d(Vendor());
    d.SetSqlText(c.Sql);
    // No error: the formatted text scans to the script's tokens.
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
    EXPECT_EQ(d.FormattedSqlText().GetText(), c.Formatted);
  }
}

// Empty statements after a statement are quiet in every dialect (DB2 recorded
// a syntax error at the second semicolon): the semicolons stay with the
// statement before them, and the formatted text scans to the script's tokens.
TEST_P(DriverRequests, EmptyStatementsAfterAStatementRecordNoError) {
  const struct {
    const char16_t* Sql;
    std::vector<std::u16string> Statements;
  } cases[] = {
      {u"select 1 from t;;;select 2 from t;", {u"select 1 from t;;;", u"select 2 from t;"}},
      {u"select 1 from t;\r\n;\r\nselect 2 from t;", {u"select 1 from t;\r\n;", u"select 2 from t;"}},
      {u"select 1 from t ;; select 2 from t", {u"select 1 from t ;; ", u"select 2 from t"}},
      {u"select 1 from t;;", {u"select 1 from t;;"}},
      {u"insert into t values (1);;;update t set a = 1;", {u"insert into t values (1);;;", u"update t set a = 1;"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro parsed(Vendor());
    parsed.SetSqlText(c.Sql);
    EXPECT_EQ(parsed.Parse(), 0) << WideToUtf8(parsed.ErrorMessages());
    std::vector<std::u16string> texts;
    for (const WideString& text : StatementTexts(parsed)) texts.push_back(text.substr(0, text.find_last_not_of(u"\r\n") + 1));
    EXPECT_EQ(texts, c.Statements);
    TCustomTessaro pretty(Vendor());
    pretty.SetSqlText(c.Sql);
    EXPECT_EQ(pretty.PrettyPrint(), 0) << WideToUtf8(pretty.ErrorMessages());
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, DriverRequests, ::testing::ValuesIn(DialectList()),
                         [](const auto& Info) { return std::string(Info.param.Folder); });

}  // namespace driverrequeststest
