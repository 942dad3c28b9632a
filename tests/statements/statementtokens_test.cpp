// A statement's tokens after a split: the run of the driver's list that the
// statement took, shown in place of a copy. Whichever list a client changes
// afterwards, the other one keeps the tokens it had, in order, and every walk
// of a list (by index or from begin to end) gives the same objects.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "dialects/dialectlist.h"
#include "statements/sqlstatement.h"

namespace {

// The texts of a list's tokens, read by index (an end token the parse adds
// has no text).
WideString TextByIndex(const TSourceTokenList& List) {
  WideString text;
  for (int i = 0; i < List.GetCount(); ++i) text += List.GetSourceTokens(i)->SourceCode.View();
  return text;
}

std::vector<const TSourceToken*> ObjectsByIndex(const TSourceTokenList& List) {
  std::vector<const TSourceToken*> objects;
  for (int i = 0; i < List.GetCount(); ++i) objects.push_back(List.GetSourceTokens(i));
  return objects;
}

std::vector<const TSourceToken*> ObjectsByWalk(const TSourceTokenList& List) {
  std::vector<const TSourceToken*> objects;
  for (const TSourceToken* t : List.Items) objects.push_back(t);
  return objects;
}

// Line breaks written CR LF, as a line break token's text is.
const WideString kScript = u"select a from t;\r\nselect b from u;\r\n";

struct TChangeCase {
  const char* Label;
  bool Parse;
  // What a client does after the split (nothing for none).
  std::function<void(TSourceTokenList& Driver, TSourceTokenList& First, TSourceTokenList& Second)> Change;
  WideString DriverText;
  WideString FirstText;
  WideString SecondText;
  // The first statement's token count after the change (a parse adds an
  // end token to the list it parsed).
  int FirstCount;
};

const std::vector<TChangeCase>& ChangeCases() {
  static const std::vector<TChangeCase> cases = {
      {"split only", false, nullptr, kScript, u"select a from t;\r\n", u"select b from u;\r\n", 9},
      {"parsed", true, nullptr, kScript, u"select a from t;\r\n", u"select b from u;\r\n", 10},
      {"driver's first token taken out", false,
       [](TSourceTokenList& Driver, TSourceTokenList&, TSourceTokenList&) { Driver.ExtractKeeping(0); },
       u" a from t;\r\nselect b from u;\r\n", u"select a from t;\r\n", u"select b from u;\r\n", 9},
      {"token put into the driver's list", false,
       [](TSourceTokenList& Driver, TSourceTokenList&, TSourceTokenList&) {
         auto* token = new TSourceToken();
         token->SourceCode = WideString(u"--x\n");
         Driver.TakeBack(9, token);
       },
       u"select a from t;\r\n--x\nselect b from u;\r\n", u"select a from t;\r\n", u"select b from u;\r\n", 9},
      {"driver's token replaced", false,
       [](TSourceTokenList& Driver, TSourceTokenList&, TSourceTokenList&) {
         auto* token = new TSourceToken();
         token->SourceCode = WideString(u"c");
         Driver.Replace(11, token);
       },
       u"select a from t;\r\nselect c from u;\r\n", u"select a from t;\r\n", u"select b from u;\r\n", 9},
      {"statement's token taken out", false,
       [](TSourceTokenList&, TSourceTokenList& First, TSourceTokenList&) { First.ExtractKeeping(2); },
       kScript, u"select  from t;\r\n", u"select b from u;\r\n", 8},
      {"token added to a statement", false,
       [](TSourceTokenList& Driver, TSourceTokenList& First, TSourceTokenList&) {
         First.Add(Driver.GetSourceTokens(11));
       },
       kScript, u"select a from t;\r\nb", u"select b from u;\r\n", 10},
      // The statements let go of their runs; freed after the driver's list,
      // they touch none of it.
      {"driver's list cleared", false,
       [](TSourceTokenList& Driver, TSourceTokenList&, TSourceTokenList&) { Driver.Clear(); }, u"", u"", u"",
       0},
      {"statement's lists cleared", false,
       [](TSourceTokenList&, TSourceTokenList& First, TSourceTokenList& Second) {
         First.Clear();
         Second.Clear();
       },
       kScript, u"", u"", 0},
  };
  return cases;
}

class StatementTokensTest : public ::testing::TestWithParam<TLzDialectEntry> {};

TEST_P(StatementTokensTest, EachListKeepsItsTokensWhenTheOtherChanges) {
  for (const TChangeCase& c : ChangeCases()) {
    SCOPED_TRACE(c.Label);
    TTessaro driver(GetParam().Dialect->Vendor());
    driver.SetSqlText(kScript);
    if (c.Parse)
      driver.Parse();
    else
      ASSERT_EQ(driver.GetRawSqlStatements(), 0);
    TSourceTokenList& tokens = *driver.SourceTokenList();
    TLzStatementList* statements = driver.SqlStatements();
    ASSERT_NE(statements, nullptr);
    ASSERT_EQ(statements->Count(), 2);
    TSourceTokenList& first = statements->GetStatements(0)->SourceTokenList;
    TSourceTokenList& second = statements->GetStatements(1)->SourceTokenList;
    // The statements show their runs: no copy of the driver's entries.
    if (!c.Parse) {
      EXPECT_NE(first.Items.Range(), nullptr);
      EXPECT_NE(second.Items.Range(), nullptr);
    }
    // Each token of a run is the driver's object at its own index.
    for (const TSourceTokenList* list : {&first, &second}) {
      for (const TSourceToken* t : ObjectsByIndex(*list)) {
        if (t->TokenCode != 0) {
          EXPECT_EQ(tokens.GetSourceTokens(t->ListIndex), t);
        }
      }
    }

    const std::vector<const TSourceToken*> secondBefore = ObjectsByIndex(second);
    if (c.Change) c.Change(tokens, first, second);

    EXPECT_EQ(TextByIndex(tokens), c.DriverText);
    EXPECT_EQ(TextByIndex(first), c.FirstText);
    EXPECT_EQ(TextByIndex(second), c.SecondText);
    EXPECT_EQ(first.GetCount(), c.FirstCount);
    if (c.SecondText == u"select b from u;\r\n") {
      EXPECT_EQ(ObjectsByIndex(second), secondBefore);
    }
    for (const TSourceTokenList* list : {&tokens, &first, &second})
      EXPECT_EQ(ObjectsByWalk(*list), ObjectsByIndex(*list));
  }
}

INSTANTIATE_TEST_SUITE_P(Dialects, StatementTokensTest, ::testing::ValuesIn(DialectList()),
                         [](const auto& Info) { return std::string(Info.param.Folder); });

// A statement split as one run of a long script, walked from begin to end
// and by index, read again after the driver's list changed: the same tokens.
TEST(StatementTokens, ALongRunStaysReadableAfterTheDriverChanges) {
  WideString script;
  for (int i = 0; i < 2000; ++i) script += u"select a" + WideString(1, static_cast<WideChar>(u'0' + i % 10)) + u" from t;\r\n";
  const TLzDialect* mssql = nullptr;
  for (const TLzDialectEntry& entry : DialectList())
    if (std::string(entry.Folder) == "mssql") mssql = entry.Dialect;
  ASSERT_NE(mssql, nullptr);
  TTessaro driver(mssql->Vendor());
  driver.SetSqlText(script);
  ASSERT_EQ(driver.GetRawSqlStatements(), 0);
  TLzStatementList* statements = driver.SqlStatements();
  ASSERT_EQ(statements->Count(), 2000);
  std::vector<WideString> before;
  for (int i = 0; i < statements->Count(); ++i) before.push_back(TextByIndex(statements->GetStatements(i)->SourceTokenList));
  EXPECT_EQ(before[1234], u"select a4 from t;\r\n");
  // Set aside, the token stays alive for the statement that lists it.
  driver.SourceTokenList()->ExtractKeeping(0);
  for (int i = 0; i < statements->Count(); ++i) {
    const TSourceTokenList& list = statements->GetStatements(i)->SourceTokenList;
    ASSERT_EQ(TextByIndex(list), before[static_cast<size_t>(i)]) << i;
    ASSERT_EQ(ObjectsByWalk(list), ObjectsByIndex(list)) << i;
  }
}

// The end token a parse gives a statement's list is counted from the parse
// on and made when first read (at once where the parse met an error at the
// end); however it is read, it is one token of code 0, without text or
// position, listed as the last entry.
TEST(StatementTokens, EndTokenIsMadeWhenFirstRead) {
  using TRead = std::function<const TSourceToken*(TCustomSqlStatement&)>;
  const TRead byIndex = [](TCustomSqlStatement& S) {
    return S.SourceTokenList.GetSourceTokens(S.SourceTokenList.GetCount() - 1);
  };
  const struct {
    const char* Label;
    WideString Script;
    int Count;
    bool MadeByParse;
    TRead Read;
  } cases[] = {
      {"read by index", u"select a from t;\r\n", 10, false, byIndex},
      {"read by a walk", u"select a from t;\r\n", 10, false,
       [](TCustomSqlStatement& S) {
         const TSourceToken* last = nullptr;
         for (const TSourceToken* t : S.SourceTokenList.Items) last = t;
         return last;
       }},
      {"read after a second parse", u"select a from t;\r\n", 10, false,
       [&byIndex](TCustomSqlStatement& S) {
         EXPECT_EQ(S.Parse(), 0);
         return byIndex(S);
       }},
      {"made by an error at the end", u"select a from\r\n", 7, true, byIndex},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Label);
    TTessaro driver(DbVMssql);
    driver.SetSqlText(c.Script);
    driver.Parse();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement& statement = *driver.SqlStatements()->GetStatements(0);
    TSourceTokenList& list = statement.SourceTokenList;
    ASSERT_EQ(list.GetCount(), c.Count);
    const auto last = static_cast<size_t>(c.Count - 1);
    EXPECT_EQ(list.Items.Entry(last) != nullptr, c.MadeByParse);
    EXPECT_EQ(list.TokenTypeAt(c.Count - 1), ttNotClassified);
    const TSourceToken* end = c.Read(statement);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->TokenCode, 0);
    EXPECT_EQ(end->SourceCode.View(), u"");
    EXPECT_EQ(end->XPosition, -1);
    EXPECT_EQ(end->YPosition, -1);
    EXPECT_EQ(end->Container(), &list);
    EXPECT_EQ(end->ListIndex, c.Count - 1);
    EXPECT_EQ(list.GetCount(), c.Count);
    EXPECT_EQ(list.GetSourceTokens(c.Count - 1), end);
    EXPECT_EQ(list.Items.Entry(last), end);
  }
}

}  // namespace
