// T-SQL blocks, control of flow, routines, DECLARE, PRINT, USE, GO and the
// error-recovery statement: the statements a script splits and parses into,
// their nested statements, texts and printed texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "core/lzstmttypes.h"
#include "core/tessaro.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "drivertestutil.h"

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

  // The only statement of Sql, its tree parsed by a parser without an error
  // sink (so that a stretch recovery passed over stays an error statement
  // instead of failing the whole check) and analysed.
  TCustomSqlStatement* Recovered(const std::string& Sql) {
    TCustomSqlStatement* s = Only(Sql);
    if (s == nullptr) return nullptr;
    Parser = std::make_unique<TLzParserMssqlSql>();
    Parser->Builders = &StatementNodeBuilders();
    Parser->TokenList = &s->SourceTokenList;
    Parser->yyparse();
    auto* w = dynamic_cast<_TMssqlStmt*>(Parser->RootNode);
    s->Root = w != nullptr ? w->StmtNode : Parser->RootNode;
    s->IsParsed = s->DoParseStatement(nullptr) == 0;
    return s;
  }

  std::unique_ptr<TCustomTessaro> Driver;
  std::unique_ptr<TLzParserMssqlSql> Parser;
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
      {"CREATE PROC p AS", "CREATE PROC p\r\nAS\r\n"},
      {"CREATE PROCEDURE p() AS SELECT 1", "CREATE PROCEDURE p( )\r\nAS\r\n  Select 1\r\n"},
      {"CREATE PROCEDURE p;2 AS SELECT 1", "CREATE PROCEDURE p;2\r\nAS\r\n  Select 1\r\n"},
      {"CREATE PROCEDURE p @p varchar(20) VARYING(10) = 'x' OUTPUT, @q int = 5, @r AS int READONLY AS RETURN",
       "CREATE PROCEDURE p\r\n  @p varchar(20) VARYING(10) = 'x' OUTPUT,@q int  = 5,@r AS int  READONLY\r\nAS\r\n  RETURN\r\n"},
      {"CREATE FUNCTION f() RETURNS int AS BEGIN RETURN 1 END",
       "CREATE FUNCTION f( )\r\nRETURNS int\r\nAS\r\n  begin\r\n  RETURN 1\r\n\r\n  end"},
      // The empty lines of nested blocks hold no blanks.
      {"create procedure p as\nbegin\n  if @a = 1\n  begin\n    select 1\n\n  end\nend",
       "create procedure p\r\nas\r\n  begin\r\n  if @a = 1\r\n    begin\r\n    Select 1\r\n\r\n    end\r\n\r\n  end\r\n"},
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

namespace mssqlblockstest {

// The statements of a block's body: class, type, parse state and terminator.
TEST_F(MssqlBlocks, ABlockBuildsItsNestedStatements) {
  auto* b = dynamic_cast<TMssqlBlock*>(
      Only("BEGIN SELECT 1; DBCC CHECKDB ( 'db' ) WITH NO_INFOMSGS; WHILE @i < 2 BREAK "
           "DROP FOO bar; backup database master . dbo TO DISK = 'x' END"));
  ASSERT_NE(b, nullptr);
  struct Row {
    const char* Class;
    int Type;
    const char* Text;
    bool Terminated;
  } rows[] = {
      {"TSelectSqlStatement", 2, "Select 1;", true},
      {"TMssqlDummyStmt", 50, "DBCC CHECKDB ( 'db' ) WITH NO_INFOMSGS", true},
      {"TMssqlIfElse", 46, "WHILE @i < 2\r\n  BREAK", false},
      {"TMssqlDummyStmt", 225, "DROP FOO bar", true},
      {"TMssqlDummyStmt", 52, "backup database master.dbo TO DISK = 'x'", false},
  };
  ASSERT_EQ(b->BodyStatements->Count(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < b->BodyStatements->Count(); ++i) {
    TCustomSqlStatement* s = b->BodyStatements->GetStatements(i);
    EXPECT_EQ(U8(s->ClassName()), rows[i].Class) << i;
    EXPECT_EQ(s->SqlStatementType, rows[i].Type) << i;
    EXPECT_EQ(s->Statement, b) << i;
    EXPECT_EQ(s->TerminatorToken != nullptr, rows[i].Terminated) << i;
    if (dynamic_cast<TMssqlIfElse*>(s) == nullptr) {
      EXPECT_EQ(U8(s->GetAsText()), rows[i].Text) << i;
    }
  }
  EXPECT_EQ(b->ErrorCount, 0) << U8(b->GetErrorMessages());
}

// A block's text writes a nested statement's ';' once, also when the nested
// statement's own text already ends in it (a nested block, a failed stretch).
TEST_F(MssqlBlocks, TerminatorsAreWrittenOnce) {
  struct Case {
    const char* Sql;
    const char* Text;
  } cases[] = {
      {"begin begin select 1 end; select 2; end",
       "begin\r\nbegin\r\nSelect 1\r\n\r\nend;\r\nSelect 2;\r\n\r\nend"},
      {"begin select 1; select from where; end",
       "begin\r\nSelect 1;\r\nselect from where; \r\n\r\nend"},
  };
  for (const Case& c : cases) {
    TCustomSqlStatement* s = Recovered(c.Sql);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetAsText()), c.Text) << c.Sql;
    const std::string pretty = U8(s->GetAsPrettyText());
    EXPECT_EQ(pretty.find(";;"), std::string::npos) << pretty;
  }
}

// IF and WHILE: the last branch's ';' moves onto the statement; WHILE in a
// block keeps type 46 and is told apart by its flag.
TEST_F(MssqlBlocks, IfTakesTheTerminatorOfItsLastBranch) {
  auto* i = dynamic_cast<TMssqlIfElse*>(Only("IF x = 1 SELECT 1; ELSE SELECT 2;"));
  ASSERT_NE(i, nullptr);
  ASSERT_NE(i->ThenStmt, nullptr);
  ASSERT_NE(i->ElseStmt, nullptr);
  EXPECT_TRUE(i->HasElse);
  ASSERT_NE(i->ThenStmt->Statement->TerminatorToken, nullptr);
  EXPECT_EQ(i->ElseStmt->Statement->TerminatorToken, nullptr);
  ASSERT_NE(i->TerminatorToken, nullptr);
  EXPECT_EQ(U8(i->TerminatorToken->SourceCode), ";");
  EXPECT_NE(i->TerminatorToken, i->ThenStmt->Statement->TerminatorToken);

  auto* b = dynamic_cast<TMssqlBlock*>(Only("BEGIN WHILE @i < 3 PRINT @i END"));
  ASSERT_NE(b, nullptr);
  auto* w = dynamic_cast<TMssqlIfElse*>(b->BodyStatements->GetStatements(0));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SqlStatementType, 46);
  EXPECT_TRUE(w->IsWhile);
}

// Inside a block every kind of object a CREATE may name is taken, its words
// kept as a statement of their own (one row a kind).
TEST_F(MssqlBlocks, IfTakesACreateOfEveryObjectKind) {
  for (const char* kind :
       {"AGGREGATE", "APPLICATION", "ASSEMBLY", "ASYMMETRIC", "CERTIFICATE", "CONTRACT", "CREDENTIAL", "DATABASE",
        "ENDPOINT", "EVENT", "FULLTEXT", "LOGIN", "MASTER", "MESSAGE", "PARTITION", "QUEUE", "REMOTE", "ROLE",
        "ROUTE", "RULE", "SERVICE", "STATISTICS", "SYMMETRIC", "SYNONYM", "TYPE", "USER", "XML"}) {
    const std::string sql = std::string("IF 1=1 CREATE ") + kind + " x;";
    SCOPED_TRACE(sql);
    auto* i = dynamic_cast<TMssqlIfElse*>(Only(sql));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->ErrorCount, 0) << U8(i->GetErrorMessages());
    ASSERT_NE(i->ThenStmt, nullptr);
    ASSERT_NE(i->ThenStmt->Statement, nullptr);
    EXPECT_EQ(U8(i->ThenStmt->Statement->GetAsText()), std::string("CREATE ") + kind + " x");
  }
}

// Input that ends inside BEGIN is never taken silently: the error names the
// BEGIN without its END.
TEST_F(MssqlBlocks, BeginWithoutEndIsReported) {
  for (const char* sql : {"BEGIN SELECT 1", "SELECT 1\nGO\nBEGIN\n  SELECT 1"}) {
    TLzStatementList* list = Run(sql);
    ASSERT_GT(list->Count(), 0);
    TCustomSqlStatement* s = list->GetStatements(list->Count() - 1);
    EXPECT_GT(s->ErrorCount, 0) << sql;
    EXPECT_NE(U8(Driver->ErrorMessages()).find("Corresponding end keyword not found of: BEGIN("),
              std::string::npos)
        << sql << "\n" << U8(Driver->ErrorMessages());
  }
}

// The error-recovery statement keeps its stretch as tokens: status 8, the ';'
// included, the rest of its line in its text.
TEST_F(MssqlBlocks, AnErrorStatementTakesItsStretch) {
  auto* b = dynamic_cast<TMssqlBlock*>(
      Recovered("begin\r\nselect 1\r\nselect from where; -- note\r\nselect 2\r\nend"));
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->BodyStatements->Count(), 3);
  auto* e = dynamic_cast<TMssqlErrorStmt*>(b->BodyStatements->GetStatements(1));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->SqlStatementType, stMssqlErrorStmt);
  EXPECT_EQ(U8(e->GetAsText()), "select from where; -- note\r\n");
  EXPECT_EQ(U8(e->GetAsPrettyText()), U8(e->GetAsText()));
  ASSERT_GT(e->SourceTokenList.GetCount(), 0);
  for (TSourceToken* t : e->SourceTokenList.Items) EXPECT_EQ(t->TokenStatus, TSourceToken::tsErrorStatement);
  EXPECT_EQ(U8(e->SourceTokenList.Items.back()->SourceCode), ";");
  // Analysing the block again builds the same statements, tokens not doubled.
  const int tokens = e->SourceTokenList.GetCount();
  ASSERT_EQ(b->DoParseStatement(nullptr), 0);
  auto* again = dynamic_cast<TMssqlErrorStmt*>(b->BodyStatements->GetStatements(1));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(b->BodyStatements->Count(), 3);
  EXPECT_EQ(again->SourceTokenList.GetCount(), tokens);
}

// Re-analysis empties what the last one built: names, statements, chains.
TEST_F(MssqlBlocks, ReanalysisNeitherDoublesNorLeaks) {
  auto* d = dynamic_cast<TMssqlDropProcedure*>(Only("DROP PROC a, b, c"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->ProcedureNames->Count(), 3);
  ASSERT_EQ(d->DoParseStatement(nullptr), 0);
  EXPECT_EQ(d->ProcedureNames->Count(), 3);

  auto* p = dynamic_cast<TMssqlCreateProcedure*>(Only("CREATE PROCEDURE p AS SELECT 1 SELECT 2"));
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->BodyStatements->Count(), 2);
  ASSERT_EQ(p->DoParseStatement(nullptr), 0);
  EXPECT_EQ(p->BodyStatements->Count(), 2);
  EXPECT_EQ(U8(p->GetAsText()), "CREATE PROCEDURE p\r\nAS\r\n  Select 1\r\n\r\n  Select 2\r\n");

  auto* print = dynamic_cast<TMssqlPrint*>(Only("PRINT 'a', @b"));
  ASSERT_NE(print, nullptr);
  const int children = print->ComponentCount();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(print->DoParseStatement(nullptr), 0);
  EXPECT_EQ(print->ComponentCount(), children);
  EXPECT_EQ(U8(print->GetAsText()), "PRINT 'a',@b");
}

// Printers check their owner.
TEST_F(MssqlBlocks, PrintersNameTheirOwnerClass) {
  TSelectSqlStatement select(DbVMssql);
  struct Case {
    TCustomPP* Printer;
    const char* Text;
  };
  TMssqlStmtPP stmt(&select);
  TMssqlBlockPP block(&select);
  TMssqlErrprStmtPP error(&select);
  TMssqlDummyStmtPP dummy(&select);
  for (const Case& c : {Case{&stmt, "Owner class should be _TMssqlStmt, error classtype:TSelectSqlStatement"},
                        Case{&block, "Owner class should be TMssqlBlock, error classtype:TSelectSqlStatement"},
                        Case{&error, "Owner class should be TMssqlErrorStmt, error classtype:TSelectSqlStatement"},
                        Case{&dummy, "Owner class should be TMssqlDummyStmt, error classtype:TSelectSqlStatement"}}) {
    WideString text;
    c.Printer->GetPrettyText(text);
    EXPECT_EQ(U8(text), c.Text);
  }
}

}  // namespace mssqlblockstest

namespace mssqlblockstest {

// Printed texts: keywords by the case options, bodies indented by IndentLen,
// parameters stacked and padded to a common name width.
TEST_F(MssqlBlocks, StatementsPrintTheirPrettyText) {
  GlobalFmtOpt->case_keywords = coNoChange;
  GlobalFmtOpt->IndentLen = 4;
  struct Case {
    const char* Sql;
    const char* Pretty;
  } cases[] = {
      {"use Tempdb", "use Tempdb"},
      {"GO", "GO"},
      {"begin print 1; print 2 end", "begin\r\n    print 1;\r\n\r\n    print 2\r\nend"},
      {"begin begin print 1 end; end", "begin\r\n    begin\r\n        print 1\r\n    end;\r\nend"},
      {"if 1 = 1 print 1 else print 2", "if 1 = 1\r\n    print 1\r\nelse\r\n  print 2"},
      {"create procedure P @a INT, @long INT as print 1",
       "create procedure P\r\n                @a    INT,\r\n                @long INT\r\nas\r\n    print 1\r\n"},
      {"DECLARE @a INT, @long VARCHAR(10)", "DECLARE  @a    INT,\r\n         @long VARCHAR(10)"},
      {"create function F() returns INT as return 1", "create function F( )\r\nreturns INT\r\nas\r\n    return 1"},
  };
  for (const Case& c : cases) {
    TCustomSqlStatement* s = Only(c.Sql);
    ASSERT_NE(s, nullptr);
    std::string pretty = U8(s->GetAsPrettyText());
    // The statement's printed text ends with the line break the run adds.
    if (pretty.size() >= 2 && pretty.compare(pretty.size() - 2, 2, "\r\n") == 0 &&
        std::string(c.Pretty).find("\r\n", std::string(c.Pretty).size() - 2) == std::string::npos)
      pretty.resize(pretty.size() - 2);
    EXPECT_EQ(pretty, c.Pretty) << c.Sql;
  }
}

// A query as the value of DECLARE or PRINT, at the top of a script or in a
// block, is built by the statement's analysis as SET's value is, and stays in
// every text: SqlDesc, the pretty text, the value's own text, the XML and the
// formatted script (which formats again to itself). DECLARE indents the
// value's later lines under its first; PRINT writes them as the value does.
TEST_F(MssqlBlocks, QueryValuesStayInEveryText) {
  struct Case {
    const char* Sql;
    const char* Desc;
    const char* Pretty;
    const char* Value;  // the text of the last value
    const char* Formatted;
  } cases[] = {
      {"declare @x int = (select max(a) from t where b = 1);",
       "declare\r\n  @x int = (Select max(a)\r\n           From t\r\n           Where b = 1)",
       "DECLARE  @x INT = (SELECT Max(a)\r\n                   FROM   t\r\n                   WHERE  b = 1)",
       "(Select max(a)\r\nFrom t\r\nWhere b = 1)",
       "DECLARE @x INT = (SELECT Max(a)\r\n                  FROM   t\r\n                  WHERE  b = 1);\r\n"},
      {"DECLARE @a int = 1, @b AS varchar(10) = (SELECT name FROM t)",
       "DECLARE\r\n  @a int = 1,@b  AS varchar(10) = (Select name\r\n                                  From t)",
       "DECLARE  @a INT = 1,\r\n         @b  AS VARCHAR(10) = (SELECT name\r\n                               FROM   t)",
       "(Select name\r\nFrom t)",
       "DECLARE @a INT = 1,\r\n        @b AS VARCHAR(10) = (SELECT name\r\n                             FROM   t)\r\n"},
      {"DECLARE @c int = (SELECT a FROM t UNION SELECT b FROM u)",
       "DECLARE\r\n  @c int = (Select a\r\n           From t\r\n           union\r\n           Select b\r\n"
       "           From u)",
       "DECLARE  @c INT = (SELECT a\r\n                   FROM   t\r\n                   UNION\r\n"
       "                   SELECT b\r\n                   FROM   u)",
       "(Select a\r\nFrom t\r\nunion\r\nSelect b\r\nFrom u)",
       "DECLARE @c INT = (SELECT a\r\n                  FROM   t\r\n                  UNION\r\n"
       "                  SELECT b\r\n                  FROM   u)\r\n"},
      {"print (select max(a) from t);", "print (Select max(a)\r\nFrom t)", "PRINT (SELECT Max(a)\r\n FROM   t)",
       "(Select max(a)\r\nFrom t)", "PRINT (SELECT Max(a)\r\n       FROM   t);\r\n"},
      {"PRINT 'n: ', (SELECT max(a) FROM t)", "PRINT 'n: ',(Select max(a)\r\nFrom t)",
       "PRINT 'n: ',(SELECT Max(a)\r\n FROM   t)", "'n: ',(Select max(a)\r\nFrom t)",
       "PRINT 'n: ', (SELECT Max(a)\r\n              FROM   t)\r\n"},
      {"print 'x' + (select name from t where id = 1)", "print 'x' + (Select name\r\nFrom t\r\nWhere id = 1)",
       "PRINT 'x'\r\n  + (SELECT name\r\n     FROM   t\r\n     WHERE  id = 1)",
       "'x' + (Select name\r\nFrom t\r\nWhere id = 1)",
       "PRINT 'x' + (SELECT name\r\n             FROM   t\r\n             WHERE  id = 1)\r\n"},
      {"BEGIN DECLARE @x int = (select max(a) from t); END",
       "DECLARE\r\n  @x int = (Select max(a)\r\n           From t)",
       "DECLARE  @x INT = (SELECT Max(a)\r\n                   FROM   t)", "(Select max(a)\r\nFrom t)",
       "BEGIN\r\n    DECLARE @x INT = (SELECT Max(a)\r\n                      FROM   t);\r\nEND\r\n"},
      {"BEGIN PRINT (select max(a) from t) END", "PRINT (Select max(a)\r\nFrom t)",
       "PRINT (SELECT Max(a)\r\n FROM   t)",
       "(Select max(a)\r\nFrom t)", "BEGIN\r\n    PRINT (SELECT Max(a)\r\n           FROM   t)\r\nEND\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Sql);
    TCustomSqlStatement* s = Only(c.Sql);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    // In a block: its first statement.
    if (auto* b = dynamic_cast<TMssqlBlock*>(s)) {
      ASSERT_EQ(b->BodyStatements->Count(), 1);
      s = b->BodyStatements->GetStatements(0);
    }
    EXPECT_EQ(U8(s->GetSqlDesc()), c.Desc);
    EXPECT_EQ(U8(s->GetAsText()), c.Desc);
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Pretty);
    TLz_Node* value = nullptr;
    if (auto* d = dynamic_cast<TMssqlDeclare*>(s)) {
      ASSERT_NE(d->Variables, nullptr);
      auto* v = dynamic_cast<_TMssql_declare_var*>(d->Variables->Items.back());
      ASSERT_NE(v, nullptr);
      value = v->InitialValue;
    } else if (auto* p = dynamic_cast<TMssqlPrint*>(s)) {
      value = p->PrintExpression;
    }
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(U8(value->GetAsText()), c.Value);
    const std::string table = "dbobjtype=\"table\">t</sourcetoken>";
    EXPECT_NE(U8(s->GetAsXml()).find(table), std::string::npos);
    TCustomTessaro xml(DbVMssql);
    xml.SetSqlText(Utf8ToWide(c.Sql));
    EXPECT_NE(U8(xml.XmlText()).find(table), std::string::npos);

    TCustomTessaro formatter(DbVMssql);
    formatter.SetSqlText(Utf8ToWide(c.Sql));
    EXPECT_EQ(formatter.PrettyPrint(), 0);
    const WideString formatted = formatter.FormattedSqlText().GetText();
    EXPECT_EQ(U8(formatted), c.Formatted);
    EXPECT_EQ(U8(drivertest::FormattedAgain(DbVMssql, formatted).Text), U8(formatted));
  }
}

// The trigger test UPDATE ( column ) is an update condition built of function
// calls; outside a trigger nothing is linked.
TEST_F(MssqlBlocks, UpdateTestsFormTheUpdateCondition) {
  auto* i = dynamic_cast<TMssqlIfElse*>(Only("IF UPDATE(a) OR NOT UPDATE(b) PRINT 1"));
  ASSERT_NE(i, nullptr);
  auto* n = dynamic_cast<_TMssqlIfElse*>(i->Root);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Condition, nullptr);
  auto* c = dynamic_cast<TLzCustomExpression*>(n->UpdateCondition);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->oper, Expr_OR);
  EXPECT_EQ(i->Condition, n->UpdateCondition);
  EXPECT_EQ(U8(i->GetAsText()), "IF UPDATE(a) or NOT UPDATE(b)\r\n  PRINT 1");
}

}  // namespace mssqlblockstest

namespace mssqlblockstest {

// A token of the test's own, for trees built by hand.
TSourceToken* NewToken(std::vector<std::unique_ptr<TSourceToken>>& Pool, const char16_t* Text) {
  Pool.push_back(std::make_unique<TSourceToken>());
  Pool.back()->SourceCode = Text;
  Pool.back()->TokenType = ttIdentifier;
  return Pool.back().get();
}

// RETURNS @t TABLE ( columns, constraints ): the result table has a field for
// each column and the table constraints, which its text keeps; analysing
// again builds the same table, not a second set of fields.
TEST_F(MssqlBlocks, AFunctionKeepsItsResultTable) {
  auto* f = dynamic_cast<TMssqlCreateFunction*>(Only("CREATE FUNCTION f() RETURNS TABLE AS RETURN 1"));
  ASSERT_NE(f, nullptr);
  auto* n = f->Node();
  ASSERT_NE(n, nullptr);
  std::vector<std::unique_ptr<TSourceToken>> tokens;
  std::vector<std::unique_ptr<TLz_Node>> nodes;
  auto holder = std::make_unique<TLz_DummyNode>();
  holder->Int1 = 3;
  for (const char16_t* w : {u"@t", u"TABLE", u"(", u")"}) holder->GetTokenList()->Add(NewToken(tokens, w));
  auto list = std::make_unique<TLz_List>();
  for (const char16_t* name : {u"a", u"b"}) {
    auto type = std::make_unique<TLz_TypeName>();
    type->SetTypeToken(NewToken(tokens, u"int"));
    auto column = std::make_unique<TLzColumnDef>();
    column->ColumnNameToken = NewToken(tokens, name);
    column->ColumnType = type.get();
    if (!list->Items.empty()) column->SeparatorToken = NewToken(tokens, u",");
    list->Add(column.get());
    nodes.push_back(std::move(type));
    nodes.push_back(std::move(column));
  }
  auto check = std::make_unique<TLzConstraint>();
  check->ConstraintLevel = TLzConstraint::clTable;
  check->SetAsText(u"CHECK (a > 0)");
  check->SeparatorToken = NewToken(tokens, u",");
  list->Add(check.get());
  holder->List1 = list.get();
  n->ReturnKind = 3;
  n->ReturnTable = holder.get();

  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(f->DoParseStatement(nullptr), 0);
    ASSERT_EQ(f->Table->Fields->Count(), 2);
    EXPECT_EQ(U8(f->Table->Fields->GetFields(1)->Rare().ColumnNameToken->SourceCode), "b");
    ASSERT_EQ(f->Table->TableConstraints->Count(), 1);
    EXPECT_EQ(f->ReturnVariable, holder->GetTokenList()->GetSourceTokens(0));
    const std::string text = U8(f->GetAsText());
    EXPECT_NE(text.find("RETURNS @t TABLE(a int,b int,CHECK (a > 0))"), std::string::npos) << text;
    const std::string pretty = U8(f->GetAsPrettyText());
    EXPECT_NE(pretty.find("RETURNS @t TABLE(a int,\r\n                 b int,\r\n"), std::string::npos) << pretty;
  }
  // The tree built here goes before the statement is freed with the driver.
  f->ResetModel();
  n->ReturnTable = nullptr;
}

}  // namespace mssqlblockstest

namespace mssqlblockstest {

// A table variable: its name is a table variable of the statement, each column
// a field; analysing again builds the fields anew instead of adding to them.
TEST_F(MssqlBlocks, ATableVariableGetsItsFields) {
  auto* d = dynamic_cast<TMssqlDeclare*>(Only("DECLARE @t int"));
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->Variables, nullptr);
  auto* v = dynamic_cast<_TMssql_declare_var*>(d->Variables->Items[0]);
  ASSERT_NE(v, nullptr);
  std::vector<std::unique_ptr<TSourceToken>> tokens;
  std::vector<std::unique_ptr<TLz_Node>> nodes;
  auto list = std::make_unique<TLz_List>();
  std::vector<TSourceToken*> names;
  for (const char16_t* name : {u"id", u"name"}) {
    auto type = std::make_unique<TLz_TypeName>();
    type->SetTypeToken(NewToken(tokens, u"int"));
    auto column = std::make_unique<TLzColumnDef>();
    column->ColumnNameToken = NewToken(tokens, name);
    names.push_back(column->ColumnNameToken);
    column->ColumnType = type.get();
    list->Add(column.get());
    nodes.push_back(std::move(type));
    nodes.push_back(std::move(column));
  }
  v->VariableKind = 2;
  v->DataType = nullptr;
  v->TableToken = NewToken(tokens, u"TABLE");
  v->LParenToken = NewToken(tokens, u"(");
  v->RParenToken = NewToken(tokens, u")");
  v->ColumnDefinitions = list.get();
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(d->DoParseStatement(nullptr), 0);
    EXPECT_EQ(v->ColumnFields.size(), 2u);
    EXPECT_EQ(v->VariableName->DBObjType, 5);
    for (TSourceToken* name : names) EXPECT_EQ(name->DBObjType, 6);
    ASSERT_NE(d->TableTokens.IfMade(), nullptr);
    EXPECT_GE(d->TableTokens->GetCount(), 1);
  }
  EXPECT_EQ(U8(d->GetAsText()), "DECLARE\r\n  @t  TABLE(\r\n            id int,name int\r\n            )");
  v->ColumnDefinitions = nullptr;
  v->ColumnFields.clear();
}

}  // namespace mssqlblockstest

namespace mssqlblockstest {

// Routine headings: options, replication, external names, numbers; the
// routine's name is the statement's name.
TEST_F(MssqlBlocks, RoutineHeadingsKeepTheirParts) {
  struct Case {
    const char* Sql;
    const char* Name;
    const char* Text;
  } cases[] = {
      {"CREATE PROCEDURE dbo.p WITH RECOMPILE,EXECUTE AS OWNER FOR REPLICATION AS RETURN", "dbo.p",
       "CREATE PROCEDURE dbo.p\r\nWITH RECOMPILE,EXECUTE AS OWNER\r\nFOR REPLICATION\r\nAS\r\n  RETURN\r\n"},
      {"CREATE PROCEDURE p @a int AS EXTERNAL NAME asm.cls.meth", "p",
       "CREATE PROCEDURE p\r\n  @a int\r\nAS\r\nEXTERNAL NAME asm.cls.meth"},
      {"CREATE FUNCTION dbo.f(@a int) RETURNS int WITH SCHEMABINDING AS BEGIN RETURN @a END", "dbo.f",
       "CREATE FUNCTION dbo.f\r\n(@a int)\r\nRETURNS int\r\nWITH SCHEMABINDING\r\nAS\r\n  begin\r\n  RETURN @a\r\n\r\n  end"},
  };
  for (const Case& c : cases) {
    TCustomSqlStatement* s = Only(c.Sql);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsParsed) << c.Sql << U8(s->GetErrorMessages());
    EXPECT_EQ(U8(s->GetName()), c.Name) << c.Sql;
    EXPECT_EQ(U8(s->GetAsText()), c.Text) << c.Sql;
  }
}

// Labels, GOTO, BREAK and CONTINUE inside a block are nested statements of
// their own kinds; a procedure number's ';' does not end the statement.
TEST_F(MssqlBlocks, FlowWordsAreStatementsOfTheirOwn) {
  auto* b = dynamic_cast<TMssqlBlock*>(Only("BEGIN again: GOTO again WHILE 1 = 1 BEGIN BREAK CONTINUE END END"));
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->BodyStatements->Count(), 3);
  auto root = [](TCustomSqlStatement* S) { return S->Root != nullptr ? static_cast<int>(S->Root->Nodetype) : -1; };
  EXPECT_EQ(root(b->BodyStatements->GetStatements(0)), 138);
  EXPECT_EQ(root(b->BodyStatements->GetStatements(1)), 139);
  auto* p = dynamic_cast<TMssqlCreateProcedure*>(Only("CREATE PROCEDURE p;2 @a int AS SELECT 1"));
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->ProcedureNumber, nullptr);
  EXPECT_EQ(U8(p->ProcedureNumber->SourceCode), "2");
  EXPECT_EQ(p->Node()->GetTokenList()->GetSourceTokens(0)->TokenType, ttSemicolonRetyped1);
  EXPECT_EQ(p->BodyStatements->Count(), 1);
}

}  // namespace mssqlblockstest

namespace mssqlblockstest {

// Table variables and table results as the grammar builds them.
TEST_F(MssqlBlocks, TableVariablesAndResultTablesParse) {
  auto* d = dynamic_cast<TMssqlDeclare*>(Only("DECLARE @t TABLE (id int PRIMARY KEY, name varchar(20))"));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsParsed) << U8(d->GetErrorMessages());
  auto* v = dynamic_cast<_TMssql_declare_var*>(d->Variables->Items[0]);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->VariableKind, 2);
  EXPECT_EQ(v->ColumnFields.size(), 2u);
  EXPECT_EQ(v->VariableName->DBObjType, 5);

  auto* f = dynamic_cast<TMssqlCreateFunction*>(
      Only("CREATE FUNCTION f() RETURNS @r TABLE (a int PRIMARY KEY, b int, CHECK (a > 0)) AS BEGIN RETURN END"));
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->IsParsed) << U8(f->GetErrorMessages());
  EXPECT_EQ(f->ReturnKind, 3);
  ASSERT_NE(f->ReturnVariable, nullptr);
  EXPECT_EQ(U8(f->ReturnVariable->SourceCode), "@r");
  EXPECT_EQ(f->Table->Fields->Count(), 2);
  EXPECT_EQ(f->Table->TableConstraints->Count(), 1);
  const std::string text = U8(f->GetAsText());
  EXPECT_NE(text.find("CHECK"), std::string::npos) << text;
  const std::string pretty = U8(f->GetAsPrettyText());
  EXPECT_NE(pretty.find("CHECK"), std::string::npos) << pretty;
}

}  // namespace mssqlblockstest

namespace mssqlblockstest {

// No line of a statement's text (SqlDesc), pretty text or formatted text ends
// in a blank or holds blanks only, whatever blanks and empty lines the input
// has: each statement once written on one line with a blank after every word,
// once over lines with empty lines between the statements of its bodies.
TEST_F(MssqlBlocks, NoLineEndsInABlank) {
  const char* const cases[] = {
      "CREATE PROCEDURE p @a int , @b int = 1 OUTPUT AS BEGIN IF @a = 1 BEGIN SELECT 1 ; END ELSE "
      "SELECT 2 ; WHILE @b < 3 BEGIN SET @b = @b + 1 ; CONTINUE ; END ; RETURN ; END",
      "create procedure p as\nbegin\n  if @a = 1\n  begin\n    select 1\n\n  end\nend\n",
      "create procedure p as\nbegin\n  select 1\n\n  select 2\n\n  if @a = 1\n    select 3\n  else\n\n    select 4\nend\n",
      "CREATE FUNCTION f ( @a int ) RETURNS int AS BEGIN RETURN @a + 1 ; END",
      "create function f() returns int as\nbegin\n  set @x = 1\n\n  return 1\nend\n",
      "CREATE TRIGGER tr ON t AFTER INSERT AS BEGIN UPDATE t SET a = 1 ; END",
      "create trigger tr on t after insert as\nbegin\n  update t set a = 1\n\n  delete from u\nend\n",
      "BEGIN TRY SELECT 1 ; END TRY BEGIN CATCH SELECT 2 ; END CATCH",
      "begin\n  begin\n    select 1\n\n  end\n\nend\n",
      "while @i < 3\nbegin\n  set @i = @i + 1\n\n  break\nend\n",
      "create procedure p as\nbegin try\n  select 1\n\n  select 2\nend try\nbegin catch\n  select 3\n\n  select 4\n"
      "end catch\n",
      "CREATE PROCEDURE p @a int AS EXTERNAL NAME asm.cls.meth",
      "CREATE PROCEDURE p AS\nGO\nSELECT 1",
  };
  for (const char* sql : cases) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(grammartest::BlankLineEnds(DbVMssql, sql), std::vector<std::string>());
  }
}

}  // namespace mssqlblockstest
