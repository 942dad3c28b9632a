// The clause holders of a query block (INTO, FROM, WHERE, GROUP BY, HAVING)
// and of the WHERE clause of UPDATE and DELETE, as a client reads them: made
// at the first read from what the parse kept, the same object on every read,
// kept by the statement; an empty holder for a clause not written in the
// dialects that give one.
#include <gtest/gtest.h>

#include <string>

#include "core/tessaro.h"
#include "grammartestutil.h"
#include "nodes/u_parsenodes.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

namespace clauseholderstest {

using grammartest::OwnTokens;
using grammartest::Text;

// An item's shape; a table reference as its table's name.
std::string Item(TLzVisitedAbs* Item) {
  if (auto* table = dynamic_cast<TLz_TableRef*>(AsNode(Item))) return Text(table->TableSource);
  return grammartest::Shape(AsNode(Item));
}

// "[own tokens]contents": the list items joined by "," or the condition's
// shape, "-" for neither; "none" without a holder.
std::string Dump(TLz_DummyNode* Holder) {
  if (Holder == nullptr) return "none";
  std::string s = "[" + OwnTokens(Holder) + "]";
  if (Holder->List1 != nullptr) {
    std::string items;
    for (TLzVisitedAbs* item : Holder->List1->Items) items += (items.empty() ? "" : ",") + Item(item);
    s += items;
  } else if (Holder->Node1 != nullptr) {
    s += Item(Holder->Node1);
  } else {
    s += "-";
  }
  return s;
}

// The holders of the statement node of Sql, one "clause=dump" each, in the
// order INTO, FROM, WHERE, GROUP BY, HAVING for a query, WHERE alone for an
// UPDATE or DELETE.
std::string Holders(uint8_t Vendor, const std::string& Sql) {
  auto run = grammartest::ParseWithGrammar(Vendor, Sql);
  if (!run->Clean()) return "error at " + run->FirstError();
  TLz_Node* node = run->Statement();
  if (auto* s = dynamic_cast<TLz_SelectStmt*>(node))
    return "into=" + Dump(s->IntoClause()) + " from=" + Dump(s->FromClause()) + " where=" + Dump(s->WhereClause()) +
           " group=" + Dump(s->GroupByClause()) + " having=" + Dump(s->HavingClause());
  if (auto* u = dynamic_cast<TLz_UpdateStmt*>(node)) return "where=" + Dump(u->WhereClause());
  if (auto* d = dynamic_cast<TLz_DeleteStmt*>(node)) return "where=" + Dump(d->WhereClause());
  return "no query, UPDATE or DELETE";
}

TEST(ClauseHolders, EachClauseAsItsDialectGivesIt) {
  const struct {
    uint8_t Vendor;
    const char* Sql;
    const char* Holders;
  } rows[] = {
      // Oracle: INTO, WHERE, GROUP BY and HAVING have empty holders when not
      // written (FROM is always written).
      {DbVOracle, "SELECT a FROM t", "into=[]- from=[FROM]t where=[]- group=[]- having=[]-"},
      {DbVOracle, "SELECT a INTO x FROM t, u WHERE a = 1 GROUP BY a, b HAVING COUNT(*) > 1",
       "into=[INTO]x from=[FROM]t,u where=[WHERE](Comparison a 1) group=[GROUP BY]a,b having=[HAVING](Comparison (FuncCall COUNT(* )) 1)"},
      {DbVOracle, "SELECT a BULK COLLECT INTO x, y FROM t HAVING COUNT(*) > 1 GROUP BY a",
       "into=[BULK COLLECT INTO]x,y from=[FROM]t where=[]- group=[GROUP BY]a having=[HAVING](Comparison (FuncCall COUNT(* )) 1)"},
      {DbVOracle, "SELECT a FROM t GROUP BY a", "into=[]- from=[FROM]t where=[]- group=[GROUP BY]a having=[]-"},
      // a set operation is no query block: no holders
      {DbVOracle, "SELECT a FROM t UNION SELECT b FROM u",
       "into=none from=none where=none group=none having=none"},
      {DbVOracle, "UPDATE t SET a = 1", "where=[]-"},
      {DbVOracle, "UPDATE t SET a = 1 WHERE b = 2", "where=[WHERE](Comparison b 2)"},
      {DbVOracle, "DELETE FROM t", "where=[]-"},
      {DbVOracle, "DELETE t WHERE CURRENT OF c", "where=[WHERE CURRENT OF]c"},
      // MySQL: FROM too.
      {DbVMysql, "SELECT 1", "into=[]- from=[]- where=[]- group=[]- having=[]-"},
      {DbVMysql, "SELECT a INTO x FROM t, u WHERE a = 1 GROUP BY a HAVING a > 1",
       "into=[INTO]x from=[FROM]t,u where=[WHERE](Comparison a 1) group=[GROUP BY]a having=[HAVING](Comparison a 1)"},
      {DbVMysql, "SELECT a FROM t HAVING a > 1 GROUP BY a",
       "into=[]- from=[FROM]t where=[]- group=[GROUP BY]a having=[HAVING](Comparison a 1)"},
      {DbVMysql, "UPDATE t SET a = 1", "where=[]-"},
      {DbVMysql, "DELETE FROM t WHERE a = 1", "where=[WHERE](Comparison a 1)"},
      {DbVMysql, "DELETE t1 FROM t1, t2", "where=[]-"},
      // DB2: INTO, WHERE, GROUP BY and HAVING (FROM is always written).
      {DbVDB2, "SELECT a FROM t", "into=[]- from=[FROM]t where=[]- group=[]- having=[]-"},
      {DbVDB2, "SELECT a INTO x FROM t WHERE a = 1 GROUP BY a HAVING COUNT(*) > 1",
       "into=[INTO]x from=[FROM]t where=[WHERE](Comparison a 1) group=[GROUP BY]a having=[HAVING](Comparison (FuncCall COUNT(* )) 1)"},
      {DbVDB2, "UPDATE t SET a = 1", "where=[]-"},
      {DbVDB2, "DELETE FROM t WHERE CURRENT OF c", "where=[WHERE CURRENT OF]c"},
      // SQL Server and MS Access: a holder only for a clause written.
      {DbVMssql, "SELECT a FROM t", "into=none from=[FROM]t where=none group=none having=none"},
      {DbVMssql, "SELECT a INTO x FROM t WHERE a = 1 GROUP BY a HAVING COUNT(*) > 1",
       "into=[INTO]x from=[FROM]t where=[WHERE](Comparison a 1) group=[GROUP BY]a having=[HAVING](Comparison (FuncCall COUNT(* )) 1)"},
      {DbVMssql, "UPDATE t SET a = 1", "where=none"},
      {DbVAccess, "SELECT a FROM t", "into=none from=[FROM]t where=none group=none having=none"},
      {DbVAccess, "DELETE FROM t", "where=none"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.Vendor) + ": " + r.Sql);
    EXPECT_EQ(Holders(r.Vendor, r.Sql), r.Holders);
  }
}

// A holder is made once, at its first read, and the statement keeps it (a
// parse that no client reads makes none).
TEST(ClauseHolders, MadeAtTheFirstReadAndKeptByTheStatement) {
  for (uint8_t vendor : {DbVOracle, DbVMysql, DbVDB2}) {
    SCOPED_TRACE(int(vendor));
    TCustomTessaro driver(vendor);
    driver.SetSqlText(u"SELECT a FROM t");
    driver.Parse();
    auto* statement = dynamic_cast<TSelectSqlStatement*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(statement, nullptr);
    TLz_SelectStmt* s = statement->SelectRoot();
    ASSERT_NE(s, nullptr);
    const size_t before = statement->OwnedNodes.size();
    TLz_DummyNode* where = s->WhereClause();
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(statement->OwnedNodes.size(), before + 1);
    EXPECT_EQ(s->WhereClause(), where);
    EXPECT_EQ(s->GroupByClause(), s->GroupByClause());
    EXPECT_EQ(statement->OwnedNodes.size(), before + 2);
    EXPECT_EQ(where->Statement, s->Statement);
  }
}

}  // namespace clauseholderstest
