// SQL Server table hints: the hint-list object a table makes for its hints,
// its text in the table's text and XML, and the index names it records.
#include <gtest/gtest.h>

#include <string>

#include "core/tessaro.h"
#include "dialects/mssql/mssqlnodes.h"
#include "platform/widestrings.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"

namespace {

// One row per statement: Name labels the row in failure traces, Sql is parsed by a fresh driver,
// and the other fields hold what its first table and the statement must show.
struct HintCase {
  const char* Name;
  const char16_t* Sql;
  const char* TableText;  // the first table's text
  const char* Indexes;    // the statement's index tokens, joined by blanks
  int Form;               // of the hint-list object; 0: the table has none
};

// Joins the UTF-8 source text of each token with single blanks. A null list gives "", so a
// statement whose index-token list was never made matches an empty expectation such as that of
// "with keyword".
std::string Texts(TSourceTokenList* List) {
  std::string out;
  if (List != nullptr)
    for (TSourceToken* t : List->Items) out += (out.empty() ? "" : " ") + WideToUtf8(t->SourceCode);
  return out;
}

TEST(TableHints, TextsFormsAndIndexNames) {
  // Form is 2 only where the parentheses follow the name before the alias, as in "dbo.t (NOLOCK,
  // INDEX(ix)) ta", and 1 for WITH or parentheses after the alias. INDEX (0) gives a number, not
  // an index name, so its Indexes is "".
  const HintCase cases[] = {
      {"with keyword", u"SELECT a FROM t WITH (NOLOCK)", "t with(NOLOCK)", "", 1},
      {"parentheses only", u"SELECT a FROM t x (NOLOCK)", "t x (NOLOCK)", "", 1},
      {"index equals", u"SELECT a FROM t WITH (INDEX = ix1)", "t with(INDEX = ix1)", "ix1", 1},
      {"index name", u"SELECT a FROM t WITH (INDEX ix1)", "t with(INDEX ix1)", "ix1", 1},
      {"index list", u"SELECT a FROM t WITH (NOLOCK, INDEX (ix1, ix2))",
       "t with(NOLOCK ,INDEX (ix1,ix2 ))", "ix1 ix2", 1},
      {"index number", u"SELECT a FROM t WITH (INDEX (0))", "t with(INDEX (0 ))", "", 1},
      {"call form", u"SELECT a FROM dbo.t (NOLOCK, INDEX(ix)) ta", "dbo.t (NOLOCK ,INDEX(ix)) ta",
       "ix", 2},
      {"no hints", u"SELECT a FROM t", "t", "", 0},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTessaro driver(0);
    driver.SetSqlText(c.Sql);
    driver.Parse();
    ASSERT_EQ(driver.ErrorCount(), 0);
    auto* select = dynamic_cast<TSelectSqlStatement*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(select, nullptr);
    ASSERT_GT(select->Tables->Count(), 0);
    TLzTable* table = select->Tables->GetTables(0);
    EXPECT_EQ(WideToUtf8(table->GetAsText()), c.TableText);
    // IfMade returns the list only if something made it, without making it, so Texts turns a
    // missing list into "".
    EXPECT_EQ(Texts(select->Extras().IndexTokens.IfMade()), c.Indexes);
    auto* hints = dynamic_cast<_TMssqlTableHints*>(table->Rare().TableHints);
    // The table's XML carries a <queryhint> element exactly when the table has hints; the Form 0
    // branch checks the other side.
    const bool queryHint = table->GetAsXml().find(u"<queryhint>") != WideString::npos;
    if (c.Form == 0) {
      EXPECT_EQ(hints, nullptr);
      EXPECT_FALSE(queryHint);
      continue;
    }
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->Form, c.Form);
    // Pointer equality: the hint-list object refers to the table's own hint list, not to a list of
    // its own.
    EXPECT_EQ(hints->HintList, table->Rare().HintList);
    EXPECT_EQ(hints->Owner(), table);
    EXPECT_TRUE(queryHint);
  }
}

// Clearing the table leaves the hint-list object without hints.
TEST(TableHints, ClearDropsTheHintList) {
  TTessaro driver(0);
  driver.SetSqlText(u"SELECT a FROM t WITH (NOLOCK)");
  driver.Parse();
  auto* select = dynamic_cast<TSelectSqlStatement*>(driver.SqlStatements()->GetStatements(0));
  ASSERT_NE(select, nullptr);
  TLzTable* table = select->Tables->GetTables(0);
  // The pointer is taken before Clear, so the same object can be inspected after the table is
  // cleared.
  auto* hints = dynamic_cast<_TMssqlTableHints*>(table->Rare().TableHints);
  ASSERT_NE(hints, nullptr);
  table->Clear();
  EXPECT_EQ(hints->HintList, nullptr);
  // With HintList null, the object's text is empty.
  EXPECT_EQ(WideToUtf8(hints->GetAsText()), "");
}

}  // namespace
