// The parse nodes a statement keeps, as the parser made and filled them: the
// classes that need no destructor hold nothing one must free, so the
// statement abandons them with its run's arena. (In builds with the address
// sanitizer, a class that states so wrongly leaks its texts or lists here.)
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace nodefreetest {

// Per class name: the nodes the statements of Sql keep, and how many of them
// need their destructor.
struct TCount {
  int Made = 0;
  int Kept = 0;
};

std::map<std::string, TCount> OwnedNodes(const char16_t* Sql) {
  std::map<std::string, TCount> counts;
  TCustomTessaro d(DbVMssql);
  d.SetSqlText(Sql);
  EXPECT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
  for (int i = 0; i < d.SqlStatements()->Count(); ++i)
    for (const auto& node : d.SqlStatements()->GetStatements(i)->OwnedNodes) {
      TCount& c = counts[WideToUtf8(node->ClassName())];
      ++c.Made;
      c.Kept += !node->NeedsNoDestructor();
    }
  return counts;
}

TEST(NodeFree, ParsedNodesOfTheseClassesGoWithTheArena) {
  const struct {
    const char16_t* Sql;
    std::vector<std::string> Classes;
  } cases[] = {
      {u"USE master_database_name; DECLARE @counter int = 1, @label varchar(40) = 'a rather long text';"
       u" SET @counter = @counter + 1; PRINT 'the counter is ' + CAST(@counter AS varchar(12))",
       {"_TMssqlUse", "_TMssqlDeclare", "_TMssql_declare_var", "_TMssqlSet", "_TMssqlPrint",
        "TLz_TypeName", "TLz_FuncCall", "TLzCustomExpression"}},
      {u"INSERT INTO target_table (first_column, second_column) VALUES (1, 'one'), (2, 'two')",
       {"TLz_InsertStmt", "TLzinsert_rest", "TLz_RowValueExpressionListNode"}},
      {u"SELECT upper(a.name_column), count(*) FROM first_table a JOIN second_table b"
       u" ON a.id = b.id WHERE (a.x > 1) ORDER BY a.name_column DESC",
       {"TLz_FuncCall", "TLz_JoinExpr", "TLz_JoinQual", "TLz_SortGroupBy", "TLzCustomExpression"}},
      {u"UPDATE t SET a = (b + 1) WHERE c = 1; DELETE FROM t WHERE (a = 1)",
       {"TLz_UpdateStmt", "TLz_DeleteStmt", "TLzCustomExpression"}},
      {u"CREATE TABLE orders_table (id int CONSTRAINT a_rather_long_constraint_name NOT NULL,"
       u" amount decimal(10, 2) CONSTRAINT another_long_constraint_name DEFAULT 0)",
       {"TLz_CreateTableStmt", "TLzConstraint", "TLz_TypeName"}},
      {u"IF @a > 0 BEGIN EXEC some_procedure @first_parameter = 1, @second = 'x' END"
       u" ELSE WHILE @a < 10 SET @a = @a + 1",
       {"_TMssqlIfElse", "_TMssqlBlock", "_TMssqlExecute", "TLz_MssqlExecParam"}},
      {u"SELECT CASE WHEN a = 1 THEN 'one' ELSE 'other' END FROM t", {"TLzCaseExpression"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    const auto counts = OwnedNodes(c.Sql);
    for (const std::string& name : c.Classes) {
      SCOPED_TRACE(name);
      auto it = counts.find(name);
      ASSERT_NE(it, counts.end());
      EXPECT_GT(it->second.Made, 0);
      EXPECT_EQ(it->second.Kept, 0);
    }
  }
}

// A node whose fields hold something keeps its destructor: the field lists of
// an analysed table variable.
TEST(NodeFree, ATableVariableKeepsItsDestructor) {
  const auto counts = OwnedNodes(u"DECLARE @t TABLE (a int, b varchar(10)), @n int");
  auto it = counts.find("_TMssql_declare_var");
  ASSERT_NE(it, counts.end());
  EXPECT_EQ(it->second.Made, 2);
  EXPECT_EQ(it->second.Kept, 1);
}

}  // namespace nodefreetest
