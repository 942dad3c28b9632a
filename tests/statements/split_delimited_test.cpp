// Splitting Oracle, MySQL and DB2 scripts into statements through the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialects/db2/lzlexdb2.h"
#include "dialects/mysql/lzlexmysql.h"
#include "dialects/oracle/lzlexoracle.h"
#include "platform/widestrings.h"
#include "statements/plsqlstatement.h"
#include "drivertestutil.h"
#include "stmttestutil.h"
#include "growthtestutil.h"
#include "sharedtestutil.h"

using namespace stmttest;

namespace splitdelimitedtest {

class SplitDelimitedTest : public ::testing::Test {
 protected:
  // Splits Text with a new driver of the vendor; returns the split's result.
  int32_t Split(uint8_t Vendor, const WideString& Text) {
    Driver = std::make_unique<TCustomTessaro>(Vendor);
    Driver->SetSqlText(Text);
    return Driver->GetRawSqlStatements();
  }
  TLzStatementList* Statements() { return Driver->SqlStatements(); }
  TCustomSqlStatement* Statement(int I) { return Statements()->GetStatements(I); }
  // The n-th token (from 0) of the driver's list whose text is Text.
  TSourceToken* Find(WideStringView Text, int N = 0) { return drivertest::Find(*Driver, Text, N); }
  // The last solid token of a statement.
  static TSourceToken* LastSolid(TCustomSqlStatement* S) {
    const TSourceTokenList& tokens = S->SourceTokenList;
    for (int i = tokens.GetCount() - 1; i >= 0; --i)
      if (tokens.GetSourceTokens(i)->IsSolid()) return tokens.GetSourceTokens(i);
    return nullptr;
  }

  struct Case {
    const char16_t* Text;
    const char* Statements;
  };
  void CheckCases(uint8_t Vendor, const std::vector<Case>& Cases) {
    for (const Case& c : Cases) {
      const std::string text = WideToUtf8(c.Text);
      Split(Vendor, c.Text);
      ASSERT_NE(Statements(), nullptr);
      EXPECT_EQ(Describe(Statements()), c.Statements) << text;
      EXPECT_EQ(CheckCoverage(*Driver->SourceTokenList(), Statements()), "") << text;
    }
  }

  ProbeScope Probes;
  std::unique_ptr<TCustomTessaro> Driver;
};

// A PL/SQL unit of a script is a TPlsqlStatement, whose tokens go to the PL/SQL
// parser alone: the unit's tree is the parser's, its text is not parsed as
// SQL, and its statement type stays the one the split gave it.
TEST(PlsqlUnits, CheckedByThePlsqlParser) {
  const struct {
    const char16_t* text;
    uint16_t type;
    const char16_t* root;
  } cases[] = {
      {u"begin null; end;\r\n/\r\n", 19, u"_TLzPlsql_Block"},
      {u"declare x number; begin x := 1; end;\r\n/\r\n", 19, u"_TLzPlsql_Block"},
      {u"create or replace procedure p is begin null; end;\r\n/\r\n", 20, u"_TLzPlsql_SubProgram"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    TCustomTessaro driver(DbVOracle);
    driver.SetSqlText(c.text);
    EXPECT_EQ(driver.Parse(), 0);
    ASSERT_GT(driver.SqlStatements()->Count(), 0);
    auto* unit = dynamic_cast<TPlsqlStatement*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->SqlStatementType, c.type);
    ASSERT_NE(unit->Root, nullptr);
    EXPECT_EQ(unit->Root->ClassName(), c.root);
    EXPECT_EQ(unit->ErrorCount, 0);
    EXPECT_EQ(unit->TokenizedTokens()->GetCount(), 0);
  }
}

TEST_F(SplitDelimitedTest, OracleScripts) {
  CheckCases(DbVOracle, {
      {u"select 1 from dual; select 2 from dual;",
       "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      // Without a delimiter the statement runs on.
      {u"select 1 from dual select 2 from dual", "TSelectSqlStatement:2"},
      {u"CREATE OR REPLACE PROCEDURE p IS BEGIN NULL; END;\r\n/\r\nselect 1 from dual;",
       "TPlsqlStatement:20 TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"select 1 from dual\r\n/\r\n", "TSelectSqlStatement:2 TSqlplusCmdStatement:8"},
      // A "/" line ends the statement before it, after a token or a blank.
      {u"select 1 from dual \r\n  \r\n/\r\n", "TSelectSqlStatement:2 TSqlplusCmdStatement:8"},
      {u"select 1 from dual\r\nselect 2 from dual\r\n/\r\nselect 3 from dual;",
       "TSelectSqlStatement:2 TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"begin null; end;\r\n.\r\n", "TPlsqlStatement:19 TSqlplusCmdStatement:8"},
      // Blanks after a lone "." leave it alone on its line: it still ends the unit.
      {u"BEGIN\r\n NULL;\r\nEND;\r\n. \r\nselect 1 from dual;",
       "TPlsqlStatement:19 TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"BEGIN\r\n NULL;\r\nEND;\r\n  .\t\r\nselect 1 from dual;",
       "TPlsqlStatement:19 TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"begin x := a.b; end;\r\n/", "TPlsqlStatement:19 TSqlplusCmdStatement:8"},
      {u"declare x number; begin null; end;\r\n/", "TPlsqlStatement:19 TSqlplusCmdStatement:8"},
      {u"<<l>> begin null; end;\r\n/", "TPlsqlStatement:19 TSqlplusCmdStatement:8"},
      {u"create or replace package body p is end;\r\n/",
       "TPlsqlStatement:22 TSqlplusCmdStatement:8"},
      {u"create package p is end;\r\n/", "TPlsqlStatement:22 TSqlplusCmdStatement:8"},
      {u"create or replace type body t is end;\r\n/",
       "TPlsqlStatement:24 TSqlplusCmdStatement:8"},
      {u"create trigger tr before insert on t begin null; end;\r\n/",
       "TPlsqlStatement:23 TSqlplusCmdStatement:8"},
      {u"set serveroutput on\r\nselect 1 from dual;",
       "TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"prompt a -\r\nb\r\nselect 1 from dual;",
       "TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"commit;", "TUnknownSqlStatement:259"},
      {u"alter session set x = 1;", "TAlterSessionStatement:25"},
      {u"create restore point p; drop restore point p;",
       "TUnknownSqlStatement:282 TUnknownSqlStatement:315"},
      {u"create table t (a int); drop table t; drop index i; drop view v;",
       "TCreateTableSqlStatement:6 TDropTableSqlStatement:30 TDropIndexSqlStatement:27 "
       "TDropViewSqlStatement:28"},
      {u"create materialized view m as select 1 from dual; "
       u"create materialized view log on t; create sequence s; create public synonym x for y; "
       u"comment on table t is 'x';",
       "TOracleCreateMaterializedViewStmt:273 TOracleCreateMaterializedViewLogStmt:274 "
       "TOracleCreateSequenceStmt:286 TOracleCreateSynonymStmt:288 TOracleCommentOnSqlStmt:258"},
      {u"with x as (select 1 from dual) select * from x;", "TSelectSqlStatement(with):2"},
      {u"(select 1 from dual);", "TSelectSqlStatement:2"},
      {u"-- note\r\nselect 1 from dual; -- tail\r\n", "TSelectSqlStatement:2"},
  });
}

TEST_F(SplitDelimitedTest, OracleUnitEndsAtItsSlashLine) {
  Split(DbVOracle, u"CREATE OR REPLACE PROCEDURE p IS BEGIN NULL; END;\r\n/\r\n");
  ASSERT_EQ(Statements()->Count(), 2);
  TSourceToken* slash = Find(u"/");
  EXPECT_EQ(slash->TokenStatus, tsDelimiterTaken);
  EXPECT_EQ(slash->TokenCode, cIdentifier);
  EXPECT_EQ(Statement(1)->SourceTokenList.GetSourceTokens(0), slash);
  EXPECT_EQ(LastSolid(Statement(0))->SourceCode, u";");

  // A SELECT followed by a slash line ends at its last word.
  Split(DbVOracle, u"select 1 from dual\r\n/\r\n");
  ASSERT_EQ(Statements()->Count(), 2);
  EXPECT_EQ(LastSolid(Statement(0))->SourceCode, u"dual");
  EXPECT_EQ(Statement(0)->EndToken, nullptr);
}

TEST_F(SplitDelimitedTest, OracleCommandWordsInsideAUnitAreOrdinaryTokens) {
  // "a" at the start of a line is the SQL*Plus APPEND command to the lexing
  // pass; inside the block it is a name again.
  Split(DbVOracle, u"begin\r\nnull;\r\na := 1;\r\nend;\r\n/\r\n");
  EXPECT_EQ(Describe(Statements()), "TPlsqlStatement:19 TSqlplusCmdStatement:8");
  TSourceToken* a = Find(u"a");
  EXPECT_EQ(a->TokenCode, cIdentifier);
  EXPECT_EQ(a->GetOwnerStatement(), Statement(0));
}

TEST_F(SplitDelimitedTest, OracleEmptyStatementAndUnknownWords) {
  Split(DbVOracle, u"select 1 from dual;;");
  ASSERT_EQ(Statements()->Count(), 1);
  TSourceToken* second = Find(u";", 1);
  EXPECT_EQ(second->TokenType, ttDoubleHyphenComment);
  EXPECT_EQ(second->TokenCode, cLineComment);
  EXPECT_EQ(Statement(0)->EndToken, Find(u";", 0));

  // EXPLAIN arrives as an identifier: no statement starts there.
  EXPECT_EQ(Split(DbVOracle, u"explain plan for select 1 from dual; select 2 from dual;"), 1);
  EXPECT_EQ(Describe(Statements()), "TUnknownSqlStatement:1 TSelectSqlStatement:2");
  EXPECT_EQ(Find(u"explain")->TokenType, ttSplitFailed);
  EXPECT_EQ(Driver->SyntaxErrors(1).Hint, u"Error when tokenlize");
  EXPECT_EQ(CheckCoverage(*Driver->SourceTokenList(), Statements()), "");
}

TEST_F(SplitDelimitedTest, MysqlScripts) {
  CheckCases(DbVMysql, {
      {u"select 1; select 2;", "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() BEGIN SELECT 1; END$ SELECT 2;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() BEGIN SELECT 1; END $\r\nSELECT 2;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() BEGIN SELECT 1; END; SELECT 2;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      // A nested block's END; or a CASE expression's END; goes on; the
      // routine's own END; ends it.
      {u"CREATE PROCEDURE p() BEGIN BEGIN SELECT 1; END; SELECT 2; END$ SELECT 3;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() BEGIN BEGIN SELECT 1; END; SET @x = CASE WHEN 1 THEN 2 END; END; SELECT 3;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() BEGIN CASE 1 WHEN 1 THEN SELECT 1; END CASE; IF 1 THEN BEGIN END; END IF; "
       u"l: WHILE 0 DO SELECT 1; END WHILE l; REPEAT SELECT 1; UNTIL 1 END REPEAT; END; SELECT 3;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      // A labelled block ends at END and its label; a loop's labelled END does not.
      {u"CREATE PROCEDURE p() main: BEGIN l: LOOP LEAVE l; END LOOP l; END main; SELECT 2;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() Main: BEGIN SELECT 1; END main;\r\nSELECT 2; SELECT 3;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2 TSelectSqlStatement:2"},
      // Only the block's own label: another word after END goes on.
      {u"CREATE PROCEDURE p() main: BEGIN SELECT 1; END other; SELECT 2; END main; SELECT 3;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
      // Without BEGIN the routine ends at its first semicolon.
      {u"CREATE FUNCTION f() RETURNS INT RETURN 1; SELECT 1;",
       "TMySQLCreateFunction:359 TSelectSqlStatement:2"},
      {u"create definer = current_user trigger t before insert on x for each row "
       u"begin set @a = 1; end$",
       "TMySQLCreateTrigger:361"},
      {u"set x = 1; set autocommit = 1;", "TMySQLSet:410 TUnknownSqlStatement:411"},
      {u"create view v as select 1;", "TUnknownSqlStatement:363"},
      {u"select 1; alter ignore table t engine = heap; create algorithm = merge view v as select 1;"
       u" drop temp table t;",
       "TSelectSqlStatement:2 TAlterTableStatement:31 TUnknownSqlStatement:363 TDropTableSqlStatement:30"},
      {u"drop temporary table t; drop table t;",
       "TDropTableSqlStatement:30 TDropTableSqlStatement:30"},
      {u"insert into t select 1; update t set a = 1; delete from t;",
       "TInsertSqlStatement:5 TUpdateSqlStatement:4 TDeleteSqlStatement:3"},
      // A string ending in the delimiter character does not end the routine.
      {u"CREATE PROCEDURE p() BEGIN SELECT 'a$'; /* b$ */ SELECT \"c$\"; END$ SELECT 3;",
       "TMySQLCreateProcedure:360 TSelectSqlStatement:2"},
  });
}

TEST_F(SplitDelimitedTest, MysqlDelimiterTokens) {
  Split(DbVMysql, u"CREATE PROCEDURE p() BEGIN SELECT 1; END$");
  TSourceToken* end = Find(u"END$");
  EXPECT_EQ(end->TokenCode, kwEnd);
  EXPECT_EQ(LastSolid(Statement(0)), end);

  Split(DbVMysql, u"CREATE PROCEDURE p() BEGIN SELECT 1; END $");
  TSourceToken* dollar = Find(u"$");
  EXPECT_EQ(dollar->TokenStatus, tsDelimiterTaken);
  EXPECT_EQ(dollar->TokenType, ttDoubleHyphenComment);

  Split(DbVMysql, u"CREATE PROCEDURE p() BEGIN SELECT 1; END; x");
  EXPECT_EQ(Statement(0)->EndToken, Find(u";", 1));
}

TEST_F(SplitDelimitedTest, Db2Scripts) {
  CheckCases(DbVDB2, {
      {u"SELECT 1 FROM t; SELECT 2 FROM t@", "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() BEGIN SELECT 1 FROM t; END@\r\nSELECT 2 FROM t@",
       "TDb2CreateProcedure:495 TSelectSqlStatement:2"},
      // Without BEGIN the routine ends at its first semicolon.
      {u"CREATE PROCEDURE p() LANGUAGE SQL UPDATE t SET a = 1; SELECT 2 FROM t;",
       "TDb2CreateProcedure:495 TSelectSqlStatement:2"},
      {u"CREATE FUNCTION f() RETURNS INT BEGIN RETURN 1; END@",
       "TDb2CreateFunction:489"},
      {u"CREATE TRIGGER tr AFTER INSERT ON t FOR EACH ROW BEGIN ATOMIC SET x = 1; END@",
       "TDb2CreateTrigger:501"},
      {u"echo hello world\r\nSELECT 1 FROM t@", "TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"echo ----@\r\nSELECT 1 FROM t@", "TSqlplusCmdStatement:8 TSelectSqlStatement:2"},
      {u"values 1@ drop table t@ drop view v@",
       "TSelectSqlStatement:2 TDropTableSqlStatement:30 TUnknownSqlStatement:510"},
      {u"call p(1)@ set current schema x@ set schema x@",
       "TDb2CallStmt:575 TDb2SetVariableStatement:562 TUnknownSqlStatement:559"},
      {u"create unique index i on t (a)@", "TCreateIndexSqlStatement:26"},
      // A cursor declaration carries its class's type (572), not the matched
      // 506: it is an ordinary statement that ends at its semicolon.
      {u"DECLARE c1 CURSOR FOR SELECT 1 FROM t; SELECT 2 FROM t;",
       "TDb2DeclareCursorStatement:572 TSelectSqlStatement:2"},
      // A string or comment whose text ends in the delimiter does not end the body.
      {u"CREATE PROCEDURE p() BEGIN DECLARE s VARCHAR(9) DEFAULT 'x@'; -- note@\r\n"
       u"SET s = \"y@\"; /* z@ */ END@\r\nSELECT 1 FROM t@",
       "TDb2CreateProcedure:495 TSelectSqlStatement:2"},
  });
}

// A line-continuation backslash is a line-break token: layout, which neither
// starts a statement nor ends one.
TEST_F(SplitDelimitedTest, Db2BackslashIsLayout) {
  const Case cases[] = {
      {u"select 1 from t;\\ select 2 from t;", "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      {u"\\ select 1 from t@", "TSelectSqlStatement:2"},
      {u"select 1 \\\r\n from t; select 2 from t;", "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p() BEGIN \\ SELECT 1 FROM t; END@ \\ SELECT 2 FROM t@",
       "TDb2CreateProcedure:495 TSelectSqlStatement:2"},
  };
  for (const Case& c : cases) {
    const std::string text = WideToUtf8(c.Text);
    EXPECT_EQ(Split(DbVDB2, c.Text), 0) << text << ": " << WideToUtf8(Driver->ErrorMessages());
    EXPECT_EQ(Describe(Statements()), c.Statements) << text;
    EXPECT_EQ(CheckCoverage(*Driver->SourceTokenList(), Statements()), "") << text;
  }
  // The token itself stays a line break with the text CR LF.
  Split(DbVDB2, u"select 1 from t;\\ select 2 from t;");
  EXPECT_EQ(Find(u"\r\n")->TokenCode, cLineBreak);
}

TEST_F(SplitDelimitedTest, Db2Terminators) {
  Split(DbVDB2, u"CREATE PROCEDURE p() BEGIN SELECT 1 FROM t; END@");
  ASSERT_EQ(Statements()->Count(), 1);
  EXPECT_EQ(Statement(0)->TerminatorToken, Find(u"@"));
  EXPECT_EQ(Find(u"@")->TokenCode, 59);

  Split(DbVDB2, u"CREATE PROCEDURE p() LANGUAGE SQL UPDATE t SET a = 1; SELECT 2 FROM t;");
  EXPECT_EQ(Statement(0)->TerminatorToken, Find(u";", 0));
}

TEST_F(SplitDelimitedTest, UnknownWordsRunToTheSemicolon) {
  for (uint8_t vendor : {DbVOracle, DbVMysql, DbVDB2}) {
    EXPECT_EQ(Split(vendor, u"xyzzy a select 1; select 2;"), 1) << int(vendor);
    EXPECT_EQ(Describe(Statements()), "TUnknownSqlStatement:1 TSelectSqlStatement:2")
        << int(vendor);
    EXPECT_EQ(CheckCoverage(*Driver->SourceTokenList(), Statements()), "");
  }
}

struct StartCase {
  const char16_t* Text;
  int LastType;
  const char* Made;  // "Class:type" of the statement made, or "none"
};

void CheckStarts(uint8_t Vendor, const std::vector<StartCase>& Cases) {
  TLzSqlCmds cmds;
  for (const StartCase& c : Cases) {
    auto tokens = grammartest::Scan(Vendor, c.Text);
    std::unique_ptr<TCustomSqlStatement> s(
        cmds.NewStatementAt(tokens->GetSourceTokens(0), Vendor, 0, nullptr));
    const std::string made = s ? ClassOf(s.get()) + ":" + std::to_string(s->SqlStatementType)
                               : std::string("none");
    EXPECT_EQ(made, c.Made) << WideToUtf8(c.Text);
    EXPECT_EQ(cmds.LastType, c.LastType) << WideToUtf8(c.Text);
  }
}

TEST_F(SplitDelimitedTest, RecogniserTables) {
  TLzSqlCmds cmds;
  EXPECT_EQ(cmds.CmdTable(DbVOracle).size(), 146u);
  EXPECT_EQ(cmds.CmdTable(DbVMysql).size(), 145u);
  EXPECT_EQ(cmds.CmdTable(DbVDB2).size(), 115u);
  EXPECT_EQ(cmds.EntryCount(DbVDB2), 115);

  CheckStarts(DbVOracle, {
      {u"create or replace package body p", 278, "TPlsqlStatement:22"},
      {u"create package p", 22, "TPlsqlStatement:22"},
      {u"create or replace type body t", 292, "TPlsqlStatement:24"},
      {u"begin null; end;", 19, "TPlsqlStatement:19"},
      {u"procedure p", 20, "TPlsqlStatement:20"},
      {u"execute immediate 'x'", 327, "TPlsqlStatement:327"},
      {u"alter session set x = 1", 247, "TAlterSessionStatement:25"},
      {u"alter table t add x int", 31, "TAlterTableStatement:31"},
      {u"merge into t using u on (1 = 1)", 29, "TMergeSqlStatement:29"},
      {u"create database d", 263, "TCreateDatabaseSqlStatement:38"},
      {u"commit", 259, "TUnknownSqlStatement:259"},
      {u"explain plan for select 1", 1, "none"},
      {u"xyz", 1, "none"},
  });
  CheckStarts(DbVMysql, {
      {u"set x = 1", 410, "TMySQLSet:410"},
      {u"create definer = current_user trigger t", 361, "TMySQLCreateTrigger:361"},
      {u"create definer = admin trigger t", 361, "TMySQLCreateTrigger:361"},
      // The wildcard stands for one token only.
      {u"create definer = 'u'@'h' trigger t", 1, "none"},
      {u"create unique index i on t (a)", 358, "TUnknownSqlStatement:358"},
      {u"analyze table t", 1, "none"},
      {u"show tables", 434, "TUnknownSqlStatement:434"},
      {u"alter table t add x int", 31, "TAlterTableStatement:31"},
      {u"alter ignore table t add x int", 31, "TAlterTableStatement:31"},
      {u"alter ignore x", 1, "none"},
      {u"create algorithm = merge view v as select 1", 363, "TUnknownSqlStatement:363"},
      {u"create algorithm merge view v", 1, "none"},
      {u"create or replace algorithm = merge view v", 363, "TUnknownSqlStatement:363"},
      {u"create database d", 357, "TUnknownSqlStatement:357"},
      {u"drop temp table t", 371, "TDropTableSqlStatement:30"},
      {u"drop index i", 369, "TUnknownSqlStatement:369"},
      {u"drop view v", 374, "TUnknownSqlStatement:374"},
  });
  CheckStarts(DbVDB2, {
      {u"declare c1 cursor for select 1 from t", 506, "TDb2DeclareCursorStatement:572"},
      {u"declare global temporary table t", 507, "TUnknownSqlStatement:507"},
      {u"connect to db", 483, "TDb2DummyStmt:592"},
      {u"return 1", 538, "TDb2ReturnStmt:591"},
      {u"merge into t using u on 1 = 1", 29, "TMergeSqlStatement:29"},
      {u"create view v as select 1 from t", 7, "TCreateViewSqlStatement:7"},
  });
}

// Every corpus script of the three dialects scans and splits without a fault,
// its tokens give back its text, and every token is in exactly one statement.
TEST_F(SplitDelimitedTest, CorpusScripts) {
  namespace fs = std::filesystem;
  const std::pair<const char*, uint8_t> dialects[] = {
      {"oracle", DbVOracle}, {"mysql", DbVMysql}, {"db2", DbVDB2}};
  int scripts = 0;
  for (const auto& [folder, vendor] : dialects) {
    const fs::path dir = fs::path(TESSARO_SHARED_DIR) / "corpus" / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      TWideStringList lines;
      if (!lines.LoadFromFile(Utf8ToWide(entry.path().string()))) continue;
      ++scripts;
      const int32_t result = Split(vendor, lines.GetText());
      EXPECT_GE(result, 0) << entry.path();
      EXPECT_EQ(CheckCoverage(*Driver->SourceTokenList(), Statements()), "") << entry.path();
      // The tokens give back the text (blanks emptied at a line end and bind
      // names over line breaks keep their source text as raw text).
      WideString expected;
      for (const WideString& line : Driver->SqlText) expected += line + u"\r\n";
      WideString joined;
      for (TSourceToken* t : Driver->SourceTokenList()->Items)
        joined += t->RareLayout().RawText.empty() ? t->SourceCode : t->RareLayout().RawText;
      EXPECT_EQ(joined, expected) << entry.path();
    }
  }
  if (scripts == 0) TESSARO_SKIP_WITHOUT_SHARED("no Oracle, MySQL or DB2 corpus");
}

// Long runs of comments, blank lines and tokens inside one statement split in
// time that grows with the text: tens of thousands of lines take a moment, not
// minutes (each token used to look ahead over the whole rest of the run).
TEST_F(SplitDelimitedTest, LongStatementsSplitInLinearTime) {
  struct Case {
    const char* Name;
    uint8_t Vendor;
    const char16_t* Line;
  };
  const Case cases[] = {
      {"oracle comments", DbVOracle, u"-- a comment line\r\n"},
      {"oracle blank lines", DbVOracle, u"\r\n"},
      {"oracle block comments", DbVOracle, u"/* c */ \r\n"},
      {"oracle columns", DbVOracle, u", c -- note\r\n"},
      {"mysql comments", DbVMysql, u"-- a comment line\r\n"},
      {"db2 comments", DbVDB2, u"-- a comment line\r\n"},
      {"sql server comments", DbVMssql, u"-- a comment line\r\n"},
      {"sql server block comments", DbVMssql, u"/* c */\r\n"},
      {"access comments", DbVAccess, u"-- a comment line\r\n"},
  };
  constexpr int kLines = 30000;
  for (const Case& c : cases) {
    WideString text = u"select a\r\n";
    for (int i = 0; i < kLines; ++i) text += c.Line;
    text += u"from t;\r\nselect b from u;\r\n";
    // Processor time of the thread: a busy machine does not slow it.
    const double seconds = growthtest::SecondsOf([&] { EXPECT_EQ(Split(c.Vendor, text), 0) << c.Name; });
    ASSERT_EQ(Statements()->Count(), 2) << c.Name;
    EXPECT_EQ(Statement(1)->GetRawSqlText(), u"select b from u;\r\n") << c.Name;
    EXPECT_EQ(CheckCoverage(*Driver->SourceTokenList(), Statements()), "") << c.Name;
    EXPECT_LT(seconds, 5.0) << c.Name;
  }
}

}  // namespace splitdelimitedtest
