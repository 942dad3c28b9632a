// The Oracle SQL parser: the shared loop over the tables generated from
// dialects/oracle/lzyaccoraclesql.y, fed by the Oracle scanner; its error
// hints, its error reports and the keyword-as-name retry through a driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/oracle/lzyaccoraclesql.h"
#include "dialects/oracle/oraclecodes.h"
#include "grammartestutil.h"
#include "dialects/oracle/oraclenoderows.h"
#include "dialects/oracle/oraclenodes.h"
#include "nodes/noderowcheck.h"
#include "nodes/u_parsenodes.h"

namespace oraclesqlparsertest {

using grammartest::TGrammarRun;

std::unique_ptr<TGrammarRun> Parse(const std::string& Sql) {
  return grammartest::ParseWithGrammar(DbVOracle, Sql);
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
  TLzParserOracleSql Parser;
  std::vector<TReport> Reports;
  int32_t Result = 0;
};

std::unique_ptr<TReportedRun> ParseReported(const std::string& Sql) {
  auto run = std::make_unique<TReportedRun>();
  run->Tokens = grammartest::Scan(DbVOracle, Utf8ToWide(Sql));
  run->Parser.DbVendor = DbVOracle;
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

TEST(OracleSqlParser, MadeByTheFactoryForVendorOne) {
  TLzParserFactory factory(DbVOracle);
  auto parser = factory.CreateParser();
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->ClassName(), u"TLzParserOracleSql");
  EXPECT_EQ(parser->DbVendor, DbVOracle);
  EXPECT_EQ(parser->GrammarKind, 1);
  EXPECT_EQ(parser->Owner(), nullptr);
}

TEST(OracleSqlParser, TokenNamesAreLookedUpFirstRowFirst) {
  TLzParserOracleSql parser;
  const struct {
    int32_t Code;
    const char* Name;
  } cases[] = {
      {cIdentifier, "Identifier"}, {oracle::kwSELECT, "Select"},   {oracle::kwINTERSECT, "intersect"},
      {oracle::kwCONSTRAINTS, "CONSTRAINTS"}, {oracle::kwTRIM, "TRIM"}, {45, "-"},
      {64, "@"},                   {oracle::kwTYPE, "TYPE"},       {oracle::kwSEQUENCE, "SEQUENCE"},
  };
  for (const auto& c : cases) {
    WideString name;
    EXPECT_TRUE(parser.FindTokenName(c.Code, name)) << c.Name;
    EXPECT_EQ(WideToUtf8(name), c.Name);
  }
  WideString name;
  EXPECT_FALSE(parser.FindTokenName(oracle::kwNOCYCLE, name));
  EXPECT_FALSE(parser.FindTokenName(59, name));  // ';' has no row: the hint adds it itself
  EXPECT_FALSE(parser.FindExtraTokenName(cIdentifier, name));
  EXPECT_EQ(TLzParserOracleSql::Profile().TokenNameCount, 74);
}

TEST(OracleSqlParser, TrailingSemicolonsAndTheEmptyStatement) {
  const struct {
    const char* Sql;
    bool HasRoot;
  } cases[] = {
      {"SELECT 1 FROM dual", true},
      {"SELECT 1 FROM dual;", true},
      {"SELECT 1 FROM dual;;;", true},
      {";", false},
      {";;", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = Parse(c.Sql);
    EXPECT_TRUE(run->Clean()) << run->FirstError();
    EXPECT_EQ(run->Parser->RootNode != nullptr, c.HasRoot);
  }
}

TEST(OracleSqlParser, NothingToParseIsNotAccepted) {
  for (const char* sql : {"", "  \n", "/* c */ -- d\n"}) {
    auto run = ParseReported(sql);
    EXPECT_EQ(run->Result, 1) << sql;
    EXPECT_TRUE(run->Reports.empty()) << sql;
  }
}

// One report, of the first error: at the end of input without a position.
TEST(OracleSqlParser, SyntaxErrorReportedOnceAtTheFirstError) {
  const struct {
    const char* Sql;
    const char* Token;
    int32_t Line;
    int32_t Column;
  } cases[] = {
      {"SELECT 1 FROM", "end of input", -1, -1},
      {"SELECT a FROM t WHERE ) SELECT (", ")", 1, 23},
      {"SELECT a\n  FROM t WHERE )", ")", 2, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseReported(c.Sql);
    EXPECT_EQ(run->Result, 1);
    ASSERT_EQ(run->Reports.size(), 1u);
    EXPECT_EQ(run->Reports[0].Kind, 1);
    EXPECT_EQ(run->Reports[0].Token, c.Token);
    EXPECT_EQ(run->Reports[0].Line, c.Line);
    EXPECT_EQ(run->Reports[0].Column, c.Column);
  }
}

// The hint: ";" first where the state reduces on it, then the names of the
// state's look-aheads, at most 20, upper-cased, each followed by a blank.
TEST(OracleSqlParser, ExpectedTokenHints) {
  const struct {
    const char* Sql;
    const char* Starts;      // the hint starts so
    const char* Names;       // and names each of these
  } cases[] = {
      // After a condition the statement may end, or an operator follow; the
      // names stop at twenty.
      {"SELECT a FROM t WHERE a = 1 index", "; ", "< > = IN IS LIKE AND OR )"},
      // A condition must follow WHERE.
      {"SELECT a FROM t WHERE", "( ", "IDENTIFIER CASE NOT CURSOR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseReported(c.Sql);
    ASSERT_EQ(run->Reports.size(), 1u);
    const std::string& hint = run->Reports[0].Hint;
    EXPECT_EQ(hint.rfind(c.Starts, 0), 0u) << hint;
    EXPECT_EQ(hint.back(), ' ') << hint;
    if (c.Starts[0] == ';') {
      EXPECT_EQ(std::count(hint.begin(), hint.end(), ' '), 20) << hint;
    }
    EXPECT_EQ(hint, WideToUtf8(WideUpperCaseText(Utf8ToWide(hint))));
    std::string names = c.Names;
    for (size_t at = 0; at < names.size();) {
      size_t end = names.find(' ', at);
      if (end == std::string::npos) end = names.size();
      const std::string name = names.substr(at, end - at) + " ";
      EXPECT_NE((" " + hint).find(" " + name), std::string::npos) << name << " in " << hint;
      at = end + 1;
    }
  }
}

TEST(OracleSqlParser, ActionIndexAnswersEveryLookupAsTheTables) {
  grammartest::ExpectIndexAnswersAsTables(OracleSqlTables);
}

TEST(OracleSqlParser, ExpectedTokenHintHoldsAtMostTwentyNames) {
  TLzParserOracleSql parser;
  for (int32_t state = 0; state < OracleSqlTables.StateCount; ++state) {
    const std::string hint = WideToUtf8(parser.GetExpectedTokens(state, 0));
    if (hint == "Unknown") continue;
    EXPECT_LE(std::count(hint.begin(), hint.end(), ' '), 20) << "state " << state << ": " << hint;
    ASSERT_EQ(hint.back(), ' ');
  }
  // A state that takes no named token.
  int32_t unnamed = -1;
  for (int32_t state = 0; state < OracleSqlTables.StateCount && unnamed < 0; ++state)
    if (parser.GetExpectedTokens(state, 0) == u"Unknown") unnamed = state;
  EXPECT_GE(unnamed, 0);
}

// A keyword the grammar cannot take is offered to the driver's handler, which
// re-reads it as a name once; a second failure before any shift is reported.
TEST(OracleSqlParser, KeywordReadAgainAsAName) {
  auto ok = grammartest::Parse(DbVOracle, "SELECT index FROM t;");
  ASSERT_EQ(ok->Statements.size(), 1u);
  EXPECT_TRUE(ok->Clean()) << ok->ErrorText();
  TSourceToken* index = nullptr;
  for (TSourceToken* t : ok->Statements[0]->SourceTokenList.Items)
    if (t->SourceCode == u"index") index = t;
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->TokenCode, cIdentifier);
  EXPECT_EQ(index->TokenType, ttIdentifier);

  // The offer comes again after a later shift; codes below 300 are not offered
  // for a retry.
  auto twice = grammartest::Parse(DbVOracle, "SELECT index, index FROM t;");
  EXPECT_TRUE(twice->Clean()) << twice->ErrorText();

  auto bad = grammartest::Parse(DbVOracle, "SELECT * FROM t WHERE a = 1 index;");
  ASSERT_EQ(bad->Statements.size(), 1u);
  ASSERT_EQ(bad->Errors[0], 1) << bad->ErrorText();
  const TSyntaxError& e = bad->Statements[0]->SyntaxErrors[1];
  EXPECT_EQ(e.Token, u"index");
  EXPECT_EQ(e.ErrorType, 1);
}

// A parse deeper than the stack fails with the overflow text and an error
// record, in every grammar, so that a client counting errors sees it.
TEST(OracleSqlParser, StackOverflowIsRecorded) {
  const std::string deep = std::string(1100, '(') + "SELECT a FROM t" + std::string(1100, ')');
  auto run = ParseReported(deep);
  EXPECT_EQ(run->Result, 1);
  EXPECT_EQ(run->Parser.ErrorText, u"yyparse stack overflow");
  ASSERT_EQ(run->Reports.size(), 1u);
  EXPECT_EQ(run->Reports[0].Hint, "yyparse stack overflow");
  // Just below the limit the nesting parses.
  const std::string shallow = std::string(500, '(') + "SELECT a FROM t" + std::string(500, ')');
  EXPECT_EQ(ParseReported(shallow)->Result, 0);

  for (uint8_t vendor : {DbVOracle, DbVMssql}) {
    SCOPED_TRACE(static_cast<int>(vendor));
    auto parsed = grammartest::Parse(vendor, deep);
    ASSERT_EQ(parsed->Statements.size(), 1u);
    // SQL Server's loop adds its "abort" notice after the record.
    ASSERT_EQ(parsed->Errors[0], vendor == DbVOracle ? 1 : 2);
    EXPECT_EQ(parsed->Statements[0]->SyntaxErrors[1].ErrorType, 1);
    EXPECT_EQ(parsed->Statements[0]->SyntaxErrors[1].Hint, u"yyparse stack overflow");
  }
}

// Every statement of an Oracle script runs the parser in its syntax check.
TEST(OracleSqlParser, EveryOracleStatementRunsTheParser) {
  auto parsed = grammartest::Parse(DbVOracle, "SELECT a FROM t;\nSELECT b FROM u WHERE;\n");
  ASSERT_EQ(parsed->Statements.size(), 2u);
  EXPECT_EQ(parsed->Errors[0], 0);
  EXPECT_NE(parsed->Statements[0]->Root, nullptr);
  EXPECT_EQ(parsed->Errors[1], 1);
  EXPECT_EQ(parsed->Statements[1]->SyntaxErrors[1].Token, u";");
}

}  // namespace oraclesqlparsertest

namespace oraclenoderowstest {

TEST(OracleNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_ORACLE_NODES)); }

// The base's text is its composed text, and its analysis does nothing.
TEST(OracleNodeRows, ElementBase) {
  // A clause with a composed text of its own.
  class TClause : public _TOracleElement {
   public:
    WideString GetAsPrettyText() override { return u"clause"; }
  };
  TClause clause;
  EXPECT_EQ(clause.GetAsText(), u"clause");
  EXPECT_EQ(clause.AnalyzeInStatement(nullptr), 0);
  EXPECT_EQ(clause.Nodetype, ntNode);
  EXPECT_EQ(clause.Printer(), nullptr);
}

}  // namespace oraclenoderowstest
