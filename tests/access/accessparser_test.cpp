// The MS Access parser: the shared loop over the tables generated from
// dialects/access/lzyaccmsaccesssql.y, fed by the Access scanner; its token
// names, error hints and reports, the keyword-as-name retry through a driver
// and which statements the grammar takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/access/accesscodes.h"
#include "dialects/access/accessnodes.h"
#include "dialects/access/lzyaccmsaccesssql.h"
#include "grammartestutil.h"
#include "nodes/noderowcheck.h"

namespace accessparsertest {

using grammartest::TGrammarRun;

std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) {
  return grammartest::ParseWithGrammar(DbVAccess, Sql);
}

// One report of the error sink with its position.
struct TReport {
  uint8_t Kind = 0;
  std::string Hint;
  std::string Token;
  int32_t Line = 0;
  int32_t Column = 0;
};

// Sql scanned and parsed as one token list; the reports with their positions.
struct TReportedRun {
  std::unique_ptr<TSourceTokenList> Tokens;
  TLzParserMsaccessSql Parser;
  std::vector<TReport> Reports;
  int32_t Result = 0;
};

// Sql scanned, its tokens handed to Edit (when given) and parsed.
std::unique_ptr<TReportedRun> ParseReported(const std::string& Sql,
                                            const std::function<void(TSourceTokenList&)>& Edit = {}) {
  auto run = std::make_unique<TReportedRun>();
  run->Tokens = grammartest::Scan(DbVAccess, Utf8ToWide(Sql));
  if (Edit) Edit(*run->Tokens);
  run->Parser.DbVendor = DbVAccess;
  run->Parser.Builders = &StatementNodeBuilders();
  TReportedRun* r = run.get();
  run->Parser.SetOnSyntaxError([r](uint8_t Kind, const WideString& Hint, const WideString& Token,
                                   int32_t Line, int32_t Column) {
    r->Reports.push_back({Kind, WideToUtf8(Hint), WideToUtf8(Token), Line, Column});
    return true;
  });
  run->Parser.TokenList = run->Tokens.get();
  run->Result = run->Parser.yyparse();
  return run;
}

TEST(AccessParser, MadeByTheFactoryForVendorThree) {
  auto parser = TLzParserFactory(DbVAccess).CreateParser();
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->ClassName(), u"TLzParserMsaccessSql");
  EXPECT_NE(dynamic_cast<TLzParserMsaccessSql*>(parser.get()), nullptr);
  EXPECT_EQ(parser->DbVendor, DbVAccess);
  EXPECT_EQ(parser->GrammarKind, 8);
}

// Both tables are searched in row order: the first row with the code names it.
TEST(AccessParser, TokenNamesOfBothTables) {
  TLzParserMsaccessSql parser;
  EXPECT_EQ(TLzParserMsaccessSql::Profile().TokenNameCount, 62);
  EXPECT_EQ(TLzParserMsaccessSql::Profile().ExtraTokenNameCount, 83);
  const struct {
    int32_t Code;
    const char* Name;       // in the first table, "" when none
    const char* ExtraName;  // in the second table, "" when none
  } cases[] = {
      {cIdentifier, "Identifier", ""},
      {msaccess::kwSELECT, "Select", ""},
      {msaccess::kwTIMESTAMP, "TIMESTAMP", ""},
      {msaccess::kwTOP, "TOP", ""},
      {45, "-", ""},
      {64, "@", ""},
      {354, "intersect", ""},
      {msaccess::kwLEFT, "", "LEFT"},
      {msaccess::kwPERCENT, "", "PERCENT"},
      {msaccess::kwCOUNT, "COUNT", ""},
      {msaccess::kwSUM, "", "SUM"},
      {msaccess::kwPIVOT, "", ""},
      {59, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code);
    WideString name;
    EXPECT_EQ(parser.FindTokenName(c.Code, name), c.Name[0] != 0);
    if (c.Name[0] != 0) {
      EXPECT_EQ(WideToUtf8(name), c.Name);
    }
    name.clear();
    EXPECT_EQ(parser.FindExtraTokenName(c.Code, name), c.ExtraName[0] != 0);
    if (c.ExtraName[0] != 0) {
      EXPECT_EQ(WideToUtf8(name), c.ExtraName);
    }
  }
}

TEST(AccessParser, NothingToParseIsNotAccepted) {
  for (const char* sql : {"", "  \r\n", "/* c */ -- d\n"}) {
    auto run = ParseReported(sql);
    EXPECT_EQ(run->Result, 1) << sql;
    EXPECT_TRUE(run->Reports.empty()) << sql;
    EXPECT_EQ(run->Parser.RootNode, nullptr) << sql;
  }
}

TEST(AccessParser, SyntaxErrorAtTheEndOfInput) {
  auto run = ParseReported("SELECT * FROM");
  EXPECT_EQ(run->Result, 1);
  ASSERT_EQ(run->Reports.size(), 1u);
  EXPECT_EQ(run->Reports[0].Kind, 1);
  EXPECT_EQ(run->Reports[0].Token, "end of input");
  EXPECT_EQ(run->Reports[0].Line, -1);
  EXPECT_EQ(run->Reports[0].Column, -1);
  EXPECT_EQ(run->Reports[0].Hint,
            "( IDENTIFIER INSERT VALUES BY TIMESTAMP COUNT OUTER THEN SMALLINT INT INTEGER FLOAT NUMERIC REAL DOUBLE "
            "CHAR CHARACTER VARCHAR TIME ");
  EXPECT_EQ(run->Parser.RootNode, nullptr);
}

// A look-ahead of the abort code (no scanner rule makes it) fails the parse
// at once, reported as a syntax error at that token.
TEST(AccessParser, AbortTokenIsReportedAsASyntaxError) {
  auto run = ParseReported("SELECT a FROM t", [](TSourceTokenList& Tokens) {
    TSourceToken* t = Tokens.GetSourceTokens(Tokens.GetCount() - 1);
    ASSERT_EQ(t->SourceCode, u"t");
    t->TokenCode = TLzParserMsaccessSql::cAbortToken;
  });
  EXPECT_EQ(run->Result, 1);
  ASSERT_EQ(run->Reports.size(), 1u);
  EXPECT_EQ(run->Reports[0].Kind, 1);
  EXPECT_EQ(run->Reports[0].Token, "t");
  EXPECT_EQ(run->Reports[0].Line, 1);
  EXPECT_EQ(run->Reports[0].Column, 15);
  // The hint of the state after FROM, as at the end of input there.
  EXPECT_EQ(run->Reports[0].Hint,
            "( IDENTIFIER INSERT VALUES BY TIMESTAMP COUNT OUTER THEN SMALLINT INT INTEGER FLOAT NUMERIC REAL DOUBLE "
            "CHAR CHARACTER VARCHAR TIME ");
  EXPECT_EQ(run->Parser.RootNode, nullptr);
}

// The hint: ";" first where the state reduces on it, then the names of the
// first table, then of the second while there is room: at most 20, each
// upper-cased and followed by a blank.
TEST(AccessParser, ExpectedTokenHints) {
  const struct {
    const char* Sql;
    const char* Hint;
  } cases[] = {
      // After a condition the statement may end, or an operator follow.
      {"SELECT a FROM t WHERE a = 1 INDEX", "; * + - / < = > NOT IN IS LIKE ) , WHERE HAVING AND OR ON JOIN "},
      // An operand must follow WHERE: the names of its first words.
      {"SELECT a FROM t WHERE",
       "( + - IDENTIFIER INSERT CASE NOT JOIN VALUES ORDER BY TIMESTAMP COUNT IS LIKE NULL LEFT RIGHT OUTER THEN "},
      // A column definition or the column list of CREATE TABLE ... AS.
      {"CREATE TABLE t (a",
       "IDENTIFIER INSERT VALUES BY TIMESTAMP COUNT ) , OUTER THEN SMALLINT INT INTEGER FLOAT NUMERIC NUMBER REAL DOUBLE CHAR VARCHAR "},
      // Nothing the grammar names may follow a finished statement but ';'.
      {"SELECT a FROM t WHERE a = 1 )", "Unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseReported(c.Sql);
    ASSERT_EQ(run->Reports.size(), 1u);
    EXPECT_EQ(run->Reports[0].Hint, c.Hint);
  }
}

TEST(AccessParser, ExpectedTokenHintHoldsAtMostTwentyNames) {
  TLzParserMsaccessSql parser;
  bool unnamed = false;
  for (int32_t state = 0; state < MsaccessSqlTables.StateCount; ++state) {
    const std::string hint = WideToUtf8(parser.GetExpectedTokens(state, 0));
    if (hint == "Unknown") {
      unnamed = true;
      continue;
    }
    EXPECT_LE(std::count(hint.begin(), hint.end(), ' '), 20) << "state " << state << ": " << hint;
    ASSERT_EQ(hint.back(), ' ');
  }
  EXPECT_TRUE(unnamed);
}

// A bind variable reaches the grammar as an identifier: its code is changed
// in the token itself.
TEST(AccessParser, BindVariableIsAnIdentifier) {
  auto run = Parse("SELECT :p FROM t");
  EXPECT_TRUE(run->Clean()) << run->FirstError();
  TSourceToken* p = run->Tokens->GetSourceTokens(2);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->SourceCode, u":p");
  EXPECT_EQ(p->TokenCode, cIdentifier);
}

// A keyword the grammar cannot take is offered to the driver's handler, which
// re-reads it as a name; a code below 300 is not offered.
TEST(AccessParser, KeywordReadAgainAsAName) {
  const struct {
    const char* Sql;
    int32_t Errors;
    const char* Token;  // the token of the first error
  } cases[] = {
      {"SELECT column FROM t;", 0, ""},
      {"SELECT a FROM alter;", 0, ""},
      {"CREATE TABLE t (counter LONG, string TEXT);", 0, ""},
      {"SELECT a FROM t WHERE a = 1 column;", 1, "column"},
      {"SELECT a FROM t WHERE );", 1, ")"},
      // Read as a type name, CHARACTER takes no length.
      {"CREATE TABLE t (a DOUBLE, b CHARACTER(10));", 1, "("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto parsed = grammartest::Parse(DbVAccess, c.Sql);
    ASSERT_EQ(parsed->Statements.size(), 1u);
    EXPECT_EQ(parsed->Errors[0], c.Errors) << parsed->ErrorText();
    if (c.Errors > 0) {
      EXPECT_EQ(WideToUtf8(parsed->Statements[0]->SyntaxErrors[1].Token), c.Token);
    }
  }
}

// Nesting deeper than the parser's stack fails with one error record.
TEST(AccessParser, StackOverflowIsRecorded) {
  const std::string deep = "SELECT " + std::string(1100, '(') + "a" + std::string(1100, ')') + " FROM t";
  auto run = ParseReported(deep);
  EXPECT_EQ(run->Result, 1);
  EXPECT_EQ(run->Parser.ErrorText, u"yyparse stack overflow");
  ASSERT_EQ(run->Reports.size(), 1u);
  EXPECT_EQ(run->Reports[0].Hint, "yyparse stack overflow");
  EXPECT_EQ(ParseReported("SELECT " + std::string(300, '(') + "a" + std::string(300, ')') + " FROM t")->Result, 0);

  auto parsed = grammartest::Parse(DbVAccess, deep);
  ASSERT_EQ(parsed->Statements.size(), 1u);
  ASSERT_EQ(parsed->Errors[0], 1);
  EXPECT_EQ(parsed->Statements[0]->SyntaxErrors[1].Hint, u"yyparse stack overflow");
}

// The statements the grammar takes, and where it stops on the others.
TEST(AccessParser, ParsesOrFailsAtTheToken) {
  const struct {
    const char* Sql;
    const char* Error;  // "kind:token" of the first error; "" when clean
  } cases[] = {
      {"SELECT a", ""},
      {"SELECT a FROM t;", ""},
      {"SELECT a FROM t; SELECT b FROM u", ""},
      {";", ""},
      {"SELECT DISTINCTROW TOP 5 PERCENT a FROM t", ""},
      {"SELECT TOP (5) a FROM t", "1:("},
      {"SELECT DISTINCT ON (a, b) a FROM t", ""},
      {"SELECT a INTO x FROM t", ""},
      {"SELECT a FROM t WHERE a = b < c", ""},
      {"SELECT a FROM t WHERE a < b < c", "1:<"},
      {"SELECT a FROM t WHERE a LIKE b LIKE c", "1:LIKE"},
      {"SELECT a FROM t HAVING COUNT(*) > 1 GROUP BY a", ""},
      {"SELECT a FROM t HAVING a > 1", "1:end of input"},
      {"SELECT a FROM t GROUP BY a HAVING SUM(b) > 0 ORDER BY a DESC, b", ""},
      {"SELECT a FROM t UNION ALL SELECT b FROM u UNION SELECT c FROM v ORDER BY 1", ""},
      {"(SELECT a FROM t) ORDER BY a", ""},
      // A query in parentheses is a statement only with ORDER BY or UNION after it.
      {"(SELECT a FROM t)", "1:end of input"},
      {"SELECT a FROM t ORDER BY a ORDER BY b", "1:ORDER"},
      {"SELECT a FROM (t INNER JOIN u ON t.a = u.a) LEFT OUTER JOIN v ON u.b = v.b", ""},
      {"SELECT a FROM t LEFT JOIN u ON t.a = u.a RIGHT JOIN v ON v.b = u.b", ""},
      {"SELECT a FROM t JOIN u", "1:end of input"},
      // FULL is no keyword: it is t's alias.
      {"SELECT a FROM t FULL JOIN u ON a = b", ""},
      {"SELECT a FROM t INTERSECT SELECT b FROM u", "1:SELECT"},
      {"SELECT a FROM t x, [Order Details] AS od, (SELECT b FROM u) AS q", ""},
      {"SELECT a FROM t WITH (x)", ""},
      {"SELECT t.*, u.a.b, x..y FROM t", ""},
      {"SELECT Left(name, 3) AS l, Count(*), Sum(DISTINCT x) FROM t", ""},
      {"SELECT CASE WHEN a > 1 THEN 'x' ELSE 'y' END FROM t", ""},
      {"SELECT CASE a WHEN 1 THEN 2 END FROM t", ""},
      {"SELECT a FROM t WHERE a IN (1, 2) AND b NOT IN (SELECT c FROM u) AND d IN e", ""},
      {"SELECT a FROM t WHERE a BETWEEN 1 AND 2 OR b NOT BETWEEN c + 1 AND d", ""},
      {"SELECT a FROM t WHERE a IS NULL AND b IS NOT NULL AND NOT c LIKE 'x*'", ""},
      {"SELECT a FROM t WHERE a > ALL (SELECT b FROM u) AND c = ANY (1, 2)", ""},
      {"SELECT a FROM t WHERE (a, b) IN (SELECT c, d FROM u)", ""},
      {"SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u)", ""},
      {"SELECT a FROM t WHERE d = #1/31/2003# AND e <> [x]", ""},
      {"SELECT x = a + b FROM t", ""},
      // Words of the name categories where names stand: a table, columns, a
      // data type, the parts of a dotted alias.
      {"SELECT date, value, left, like FROM level", ""},
      {"CREATE TABLE sum (count value, date DATE)", ""},
      {"SELECT a AS when.top FROM t", ""},
      {"SELECT a FROM t AS x.end", ""},
      {"SELECT a when FROM t", "1:when"},
      {"CREATE TABLE t (a date)", ""},
      {"CREATE TABLE t (a left)", "1:left"},
      {"SELECT a FROM t WHERE x = @p", ""},
      {"INSERT INTO t (a, b) VALUES (1, 2)", ""},
      {"INSERT t (a, b) VALUES (1, 2)", ""},
      {"INSERT INTO t VALUES (1, 'x')", ""},
      {"INSERT INTO t SELECT a FROM u", ""},
      {"INSERT INTO t x (a) SELECT a FROM u", ""},
      {"UPDATE t SET a = 1, b = b + 1 WHERE c = 2", ""},
      {"UPDATE t INNER JOIN u ON t.a = u.a SET b = 1", ""},
      {"UPDATE t SET @v = 1", ""},
      {"DELETE FROM t WHERE a = 1", ""},
      {"DELETE t.* FROM t WHERE a = 1", ""},
      {"DELETE * FROM t", ""},
      {"CREATE TABLE t (a DOUBLE, b TEXT, c VARCHAR(10) NOT NULL, d NUMERIC(10, 2) PRIMARY KEY)", ""},
      {"CREATE TABLE t (a LONG CONSTRAINT pk PRIMARY KEY, b LONG REFERENCES u (x), CONSTRAINT uq UNIQUE (a, b))", ""},
      {"CREATE TABLE t (a LONG, FOREIGN KEY (a) REFERENCES u (x))", ""},
      {"CREATE TABLE t AS SELECT a FROM u", ""},
      {"CREATE TABLE t (a, b) AS SELECT a, b FROM u", ""},
      // CHARACTER is no type word of a column (the driver's retry reads it as a type name).
      {"CREATE TABLE t (a DOUBLE, b CHARACTER(10))", "1:CHARACTER"},
      {"CREATE TABLE t (a TEXT(50))", "1:("},
      {"CREATE UNIQUE INDEX i ON t (a ASC, b DESC)", ""},
      {"CREATE INDEX i ON t (a)", ""},
      {"DROP TABLE t", ""},
      {"DROP INDEX i", ""},
      {"TRANSFORM Sum(Amount) AS Total SELECT Region FROM Sales GROUP BY Region PIVOT Yr", ""},
      {"TRANSFORM Count(*) SELECT a FROM t GROUP BY a PIVOT b IN ('x', 'y')", ""},
      {"TRANSFORM Sum(x) SELECT a FROM t GROUP BY a", "1:end of input"},
      {"PARAMETERS [Start Date] DateTime, n Long;", ""},
      {"PARAMETERS n", "1:end of input"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    EXPECT_EQ(run->FirstError(), c.Error);
    EXPECT_EQ(run->Result, c.Error[0] == 0 ? 0 : 1);
  }
}

}  // namespace accessparsertest

namespace accessnoderowstest {

TEST(AccessNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_ACCESS_NODES)); }

}  // namespace accessnoderowstest
