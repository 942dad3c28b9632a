// A select analysed again over the same tree (the sub-query of a RETURN or an
// IF is analysed whenever its statement is) builds the same model: no doubled
// select list or FROM list, the same table tokens, and every name resolved and
// linked as the first analysis did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"

namespace {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The selects a walk of a statement meets.
class TSelectCollector : public TLzVisitorAbs {
 public:
  void PreVisit(TLzVisitedAbs* Item) override {
    if (auto* s = dynamic_cast<TSelectSqlStatement*>(Item)) Selects.push_back(s);
  }
  std::vector<TSelectSqlStatement*> Selects;
};

// What an analysis leaves: each select's lists and text, and every token's
// object kind and link target.
std::string Model(TCustomSqlStatement* Statement) {
  std::string m = U8(Statement->GetAsText()) + "\n";
  TSelectCollector walk;
  Statement->Accept(&walk);
  for (TSelectSqlStatement* s : walk.Selects)
    m += "select fields=" + std::to_string(s->Fields->Count()) +
         " joins=" + std::to_string(s->JoinTables->Count()) +
         " tables=" + std::to_string(s->Tables->Count()) +
         " tabletokens=" + std::to_string(s->TableTokens->GetCount()) + " " + U8(s->GetAsXml()) + "\n";
  for (TSourceToken* t : Statement->SourceTokenList.Items) {
    if (!t->IsSolid()) continue;
    m += U8(t->SourceCode) + ":" + std::to_string(t->DBObjType);
    if (t->Links().LinkTarget != nullptr) m += ">" + U8(t->Links().LinkTarget->SourceCode);
    if (t->FindLinkedTokens()) m += "#" + std::to_string(t->FindLinkedTokens()->GetCount());
    m += " ";
  }
  return m;
}

TEST(SelectReanalysis, TheSameModelEveryTime) {
  GlobalFmtOpt->ApplyDefaults();
  const char* const cases[] = {
      "IF EXISTS (SELECT a, b FROM t x WHERE x.c = 1) PRINT 'y'",
      "RETURN (SELECT a, y.b FROM t x JOIN u y ON x.k = y.k WHERE y.c = 1)",
      "IF (SELECT COUNT(*) FROM t WHERE t.a IN (SELECT b FROM u)) > 0 RETURN",
      "WITH c (n) AS (SELECT a FROM t) SELECT n FROM c UNION SELECT b FROM u ORDER BY 1",
      "SELECT a AS x, (SELECT MAX(b) FROM u WHERE u.k = t.k) m INTO #r FROM dbo.t "
      "GROUP BY a HAVING COUNT(*) > 1 ORDER BY x",
      "IF EXISTS (SELECT v.a FROM @t v JOIN #tmp x ON v.a = x.a UNION SELECT d.b FROM (SELECT b FROM s) d) "
      "RETURN",
      "RETURN (SELECT TOP 1 p.n FROM db.dbo.p CROSS APPLY f(p.n) z WHERE p.n IN (SELECT n FROM q) ORDER BY p.n)",
  };
  for (const char* sql : cases) {
    SCOPED_TRACE(sql);
    TCustomTessaro driver(DbVMssql);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.ParseSqlStatements();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    ASSERT_EQ(s->ErrorCount, 0);
    const std::string first = Model(s);
    EXPECT_NE(first.find("select fields="), std::string::npos) << first;
    for (int run = 0; run < 2; ++run) {
      ASSERT_EQ(s->DoParseStatement(nullptr), 0);
      EXPECT_EQ(Model(s), first);
    }
  }
}

}  // namespace
