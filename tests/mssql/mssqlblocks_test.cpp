// T-SQL blocks, control of flow, routines, DECLARE, PRINT, USE, GO and the
// error-recovery statement: the statements a script splits and parses into,
// their nested statements, texts and printed texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/lzstmttypes.h"
#include "core/tessaro.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "nodes/nameparts.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"

namespace mssqlblockstest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

class MssqlBlocks : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }

  // Splits and parses Sql; the driver stays alive for the statements.
  TLzStatementList* Run(const std::string& Sql) {
    Driver = std::make_unique<TCustomTessaro>(DbVMssql);
    Driver->SetSqlText(Utf8ToWide(Sql));
    Driver->ParseSqlStatements();
    return Driver->SqlStatements();
  }
  TCustomSqlStatement* Only(const std::string& Sql) {
    TLzStatementList* list = Run(Sql);
    EXPECT_EQ(list->Count(), 1) << Sql;
    return list->Count() > 0 ? list->GetStatements(0) : nullptr;
  }

  std::unique_ptr<TCustomTessaro> Driver;
};

// The class, type and parse state of each top-level statement of a script.
TEST_F(MssqlBlocks, ScriptsSplitIntoTheirStatementClasses) {
  struct Case {
    const char* Sql;
    std::vector<std::string> Classes;
    std::vector<int> Types;
  } cases[] = {
      {"USE tempdb\nGO\nPRINT 'x'", {"TMssqlUse", "TMssqlGo", "TMssqlPrint"}, {211, 49, 185}},
      {"BEGIN SELECT 1 END", {"TMssqlBlock"}, {48}},
      {"BEGIN TRY SELECT 1 END TRY\nBEGIN CATCH PRINT 'e' END CATCH", {"TMssqlBlock", "TMssqlBlock"}, {207, 208}},
      {"IF 1 = 1 SELECT 1 ELSE SELECT 2", {"TMssqlIfElse"}, {46}},
      {"WHILE @i < 3 BEGIN SELECT @i END", {"TMssqlIfElse"}, {47}},
      {"DECLARE @a int, @b varchar(10) = 'x'", {"TMssqlDeclare"}, {131}},
      {"DECLARE c CURSOR LOCAL FAST_FORWARD FOR SELECT a FROM t", {"TMssqlDeclare"}, {131}},
      {"CREATE PROCEDURE p @a int AS SELECT @a", {"TMssqlCreateProcedure"}, {40}},
      {"ALTER PROC p AS RETURN", {"TMssqlCreateProcedure"}, {43}},
      {"CREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END", {"TMssqlCreateFunction"}, {42}},
      {"ALTER FUNCTION f() RETURNS TABLE AS RETURN SELECT 1 AS a", {"TMssqlCreateFunction"}, {45}},
      {"DROP PROCEDURE p1, dbo.p2", {"TMssqlDropProcedure"}, {155}},
      {"RETURN", {"TMssqlReturn"}, {199}},
  };
  for (const Case& c : cases) {
    TLzStatementList* list = Run(c.Sql);
    ASSERT_EQ(list->Count(), static_cast<int>(c.Classes.size())) << c.Sql;
    for (int i = 0; i < list->Count(); ++i) {
      TCustomSqlStatement* s = list->GetStatements(i);
      EXPECT_EQ(U8(s->ClassName()), c.Classes[i]) << c.Sql;
      EXPECT_EQ(s->SqlStatementType, c.Types[i]) << c.Sql;
      EXPECT_TRUE(s->IsParsed) << c.Sql << " " << U8(s->GetErrorMessages());
      EXPECT_EQ(s->ErrorCount, 0) << c.Sql << " " << U8(s->GetErrorMessages());
    }
  }
}

}  // namespace mssqlblockstest

namespace mssqlblockstest {

// SqlDesc of statements as the grammar and the analysis leave them.
TEST_F(MssqlBlocks, StatementsComposeTheirText) {
  struct Case {
    const char* Sql;
    const char* Text;
  } cases[] = {
      {"use  Tempdb", "use Tempdb"},
      {"GO", "GO"},
      {"print 'a',  @b", "print 'a',@b"},
      {"drop procedure p1, dbo.p2", "drop procedure p1,dbo.p2"},
      {"RETURN @x + 1", "RETURN @x + 1"},
      {"RETURN", "RETURN"},
      {"DECLARE @a int, @b varchar(10) = 'x'", "DECLARE\r\n  @a int,@b varchar(10) = 'x'"},
      {"DECLARE @a AS int", "DECLARE\r\n  @a  AS int"},
      {"DECLARE c CURSOR FOR SELECT a FROM t", "DECLARE c CURSOR  FOR\r\nSelect a\r\nFrom t"},
      {"begin select 1; select 2 end", "begin\r\nSelect 1;\r\nSelect 2\r\n\r\nend"},
      {"BEGIN TRY SELECT 1 END TRY", "begin\r\n TRY\r\nSelect 1\r\n\r\nend TRY"},
      {"if 1 = 1 select 1; else select 2;", "if 1 = 1\r\n  Select 1;\r\nelse\r\n  Select 2"},
      {"CREATE PROCEDURE p @a int, @b int AS SELECT 1",
       "CREATE PROCEDURE p\r\n  @a int,@b int\r\nAS\r\n  Select 1\r\n"},
      {"CREATE PROC p AS", "CREATE PROC p\r\nAS\r\n  "},
      {"CREATE PROCEDURE p() AS SELECT 1", "CREATE PROCEDURE p( )\r\nAS\r\n  Select 1\r\n"},
      {"CREATE PROCEDURE p;2 AS SELECT 1", "CREATE PROCEDURE p;2\r\nAS\r\n  Select 1\r\n"},
      {"CREATE PROCEDURE p @p varchar(20) VARYING(10) = 'x' OUTPUT, @q int = 5, @r AS int READONLY AS RETURN",
       "CREATE PROCEDURE p\r\n  @p varchar(20) VARYING(10) = 'x' OUTPUT,@q int  = 5,@r AS int  READONLY\r\nAS\r\n  RETURN\r\n"},
      {"CREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
       "CREATE FUNCTION f( )\r\nRETURNS int\r\nAS\r\n  begin\r\n  RETURN 1\r\n  \r\n  end"},
      {"CREATE FUNCTION f(@a int) RETURNS TABLE AS RETURN SELECT @a AS a",
       "CREATE FUNCTION f\r\n(@a int)\r\nRETURNS TABLE\r\nAS\r\n  RETURN\r\n    Select @a AS a"},
  };
  for (const Case& c : cases) {
    TCustomSqlStatement* s = Only(c.Sql);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetAsText()), c.Text) << c.Sql;
  }
}

}  // namespace mssqlblockstest
