// The SQL Server parser: the shared loop over the tables generated from
// dialects/mssql/lzyaccmssqlsql.y, fed by the SQL Server scanner.
#include <gtest/gtest.h>

#include <functional>

#include <memory>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "grammartestutil.h"

namespace lzyaccmssqlsqltest {

using grammartest::TGrammarRun;

// Scans Text with the SQL Server lexer through the shared helper; callers keep the returned list
// alive while they hold tokens taken from it.
std::unique_ptr<TSourceTokenList> Scan(WideStringView Text) { return grammartest::Scan(DbVMssql, Text); }

// Runs the whole grammar over Text for the SQL Server vendor; the returned run holds the parser,
// its token list and the errors the tests read.
std::unique_ptr<TGrammarRun> Parse(const WideString& Text) {
  return grammartest::ParseWithGrammar(DbVMssql, Text);
}

// Exposes the loop's hook for the implicit statement end.
class TProbe : public TLzParserMssqlSql {
 public:
  // Sets the lookahead code and report token as the parse loop would before it asks the hook, so
  // the hook can be checked on scanned tokens without running yyparse.
  bool EndsStatement(int32_t Lookahead_, TSourceToken* Token) {
    Lookahead = Lookahead_;
    ReportToken = Token;
    return IsImplicitStatementEnd();
  }
};

TEST(MssqlParser, MadeByTheFactoryForVendorZero) {
  TLzParserFactory factory(0);
  auto lexer = factory.CreateLexer();
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->ClassName(), u"TLzLexerMssql");
  auto parser = factory.CreateParser();
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->ClassName(), u"TLzParserMssqlSql");
  EXPECT_EQ(parser->DbVendor, 0);
  EXPECT_EQ(parser->GrammarKind, 5);
  EXPECT_EQ(parser->Owner(), nullptr);
  // The factory for vendor 0 gives no PL/SQL parser, only the SQL Server lexer and parser checked
  // above.
  EXPECT_EQ(factory.CreatePlsqlParser(), nullptr);
}

TEST(MssqlParser, GeneratedTablesHaveTheEngineLayout) {
  const TLzGrammarTables& t = MssqlSqlTables;
  int accepts = 0;
  int32_t next = 1;
  for (int32_t s = 0; s < t.StateCount; ++s) {
    // Ranges follow one another without gaps.
    EXPECT_EQ(t.ActionLow[s], next);
    next = t.ActionHigh[s] + 1;
    // A default reduction stands alone.
    if (t.DefaultReduction[s] != 0) {
      // A state with a default reduction has an empty range (High below Low), so it lists no
      // actions of its own.
      EXPECT_LT(t.ActionHigh[s], t.ActionLow[s]);
    }
    for (int32_t i = t.ActionLow[s]; i <= t.ActionHigh[s]; ++i) {
      // Value 0 marks accept; it must sit on symbol 0.
      if (t.Actions[i].Value == 0) {
        ++accepts;
        EXPECT_EQ(t.Actions[i].Symbol, 0);
      }
    }
  }
  // After the last state the running start must be one past ActionCount, so the ranges are 1-based
  // and cover every action. The whole table holds exactly one accept.
  EXPECT_EQ(next, t.ActionCount + 1);
  EXPECT_EQ(accepts, 1);
}

TEST(MssqlParser, ActionIndexAnswersAsTheTables) {
  const TLzGrammarTables& t = MssqlSqlTables;
  ASSERT_NE(t.Index, nullptr);
  const TLzActionIndex& index = *t.Index;
  // Every action and goto pair of every state is found with its value; symbols
  // between and around them are not found.
  using TFind = std::function<bool(int32_t, int32_t, int32_t&)>;
  // Pairs each table kind with its lookup in the raw tables and in the index, so one loop checks
  // both actions and gotos.
  const struct {
    const char* Kind;
    const TLzYyPair* Pairs;
    const int32_t* Low;
    const int32_t* High;
    TFind InTables;
    TFind InIndex;
  } tables[] = {
      {"action", t.Actions, t.ActionLow, t.ActionHigh,
       [&](int32_t s, int32_t x, int32_t& v) { return t.FindAction(s, x, v); },
       [&](int32_t s, int32_t x, int32_t& v) { return index.Find(s, x, v); }},
      {"goto", t.Gotos, t.GotoLow, t.GotoHigh,
       [&](int32_t s, int32_t x, int32_t& v) { return t.FindGoto(s, x, v); },
       [&](int32_t s, int32_t x, int32_t& v) { return index.FindGoto(s, x, v); }},
  };
  for (const auto& table : tables) {
    for (int32_t s = 0; s < t.StateCount; ++s) {
      for (int32_t i = table.Low[s]; i <= table.High[s]; ++i) {
        const int32_t at = table.Pairs[i].Symbol;
        // Probing the neighbours of each stored symbol also covers symbols that may be absent; the
        // index must agree on found or not, and on the value when found.
        for (int32_t symbol : {at - 1, at, at + 1}) {
          int32_t fromTables = 0, fromIndex = 0;
          const bool inTables = table.InTables(s, symbol, fromTables);
          ASSERT_EQ(table.InIndex(s, symbol, fromIndex), inTables) << table.Kind << " " << s << " " << symbol;
          if (inTables) {
            ASSERT_EQ(fromIndex, fromTables) << table.Kind << " " << s << " " << symbol;
          }
        }
      }
    }
  }
  int32_t action = 0;
  // States -1 and StateCount lie outside the tables and must be refused rather than read.
  EXPECT_FALSE(index.Find(-1, 301, action));
  EXPECT_FALSE(index.Find(t.StateCount, 301, action));
  EXPECT_FALSE(index.FindGoto(-1, -2, action));
  EXPECT_FALSE(index.FindGoto(0, 5, action));
}

TEST(MssqlParser, ActionIndexAnswersEveryLookupAsTheTables) {
  grammartest::ExpectIndexAnswersAsTables(MssqlSqlTables);
}

TEST(MssqlParser, TokenNames) {
  TLzParserMssqlSql parser;
  struct {
    int32_t Code;
    const char* Name;
  } rows[] = {{264, "Identifier"}, {60, "<"}, {45, "-"}, {354, "intersect"}, {64, "@"}, {923, "TRANSACTION"}};
  for (const auto& row : rows) {
    WideString word;
    // FindTokenName maps a token code to the spelling the grammar uses for it.
    ASSERT_TRUE(parser.FindTokenName(row.Code, word)) << row.Code;
    EXPECT_EQ(WideToUtf8(word), row.Name);
  }
  WideString word;
  EXPECT_FALSE(parser.FindTokenName(477, word));  // PROCEDURE has no row
  EXPECT_FALSE(parser.FindTokenName(977, word));
  // 264 has a row in the main name table but none in the extra names.
  EXPECT_FALSE(parser.FindExtraTokenName(264, word));
}

// The tokens the grammar reads, by name: keywords, the shared lexical classes,
// characters; bracketed names and semicolons do not count.
TEST(MssqlParser, TokensByName) {
  const struct {
    const char* Sql;
    const char* Names;
  } rows[] = {
      {"SELECT [a], b FROM dbo.t;", "SELECT , Identifier FROM Identifier . Identifier"},
      {"WHERE x >= 1.5 AND @v = N'y' OR z <> 2",
       "WHERE Identifier Comparison Number AND Variable = String OR Identifier Comparison Integer"},
      {"BEGIN TRAN\nEXEC p -- c\nGO", "BEGIN TRAN EXEC Identifier GO"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(grammartest::TokenNames(DbVMssql, row.Sql), row.Names) << row.Sql;
}

TEST(MssqlParser, NothingButCommentsIsNothingToParse) {
  auto run = Parse(u"  -- nothing\r\n/* here */\r\n");
  EXPECT_EQ(run->Result, 0);
  EXPECT_TRUE(run->Errors.empty());
  // Input of comments only returns 0, records no error and builds no root node.
  EXPECT_EQ(run->Parser->RootNode, nullptr);
}

TEST(MssqlParser, EndTokenAppendedOnceAndOwnedByTheParser) {
  TSourceTokenList view(false);
  auto tokens = Scan(u"go_on");
  view.Add(tokens->GetSourceTokens(0));
  TLzParserMssqlSql parser;
  parser.TokenList = &view;
  // The first parse appends an end token with code 0, owned by the parser rather than the view.
  parser.yyparse();
  ASSERT_EQ(view.GetCount(), 2);
  TSourceToken* end = view.GetSourceTokens(1);
  EXPECT_EQ(end->TokenCode, 0);
  EXPECT_EQ(end->Owner(), &parser);
  // Rewinding Position and parsing again must reuse that end token; the count stays at 2.
  parser.Position = 0;
  parser.yyparse();
  EXPECT_EQ(view.GetCount(), 2);
}

TEST(MssqlParser, FirstStatementOfABatchIsAnImplicitExecute) {
  // A procedure name and its arguments without EXEC: no error is recorded.
  auto run = Parse(u"myproc 1, 2");
  EXPECT_EQ(run->Result, 0);
  EXPECT_TRUE(run->Errors.empty());
  EXPECT_EQ(run->Parser->ErrorStartToken, run->Tokens->GetSourceTokens(0));
  EXPECT_FALSE(run->ParserAs<TLzParserMssqlSql>()->BatchStart);
  for (TSourceToken* t : run->Tokens->Items) {
    if (t->TokenCode != 0 && t->IsSolid()) {
      // Every solid token except the end token is left with status tsSteppedBack.
      EXPECT_EQ(t->TokenStatus, tsSteppedBack) << WideToUtf8(t->SourceCode);
    }
  }
}

TEST(MssqlParser, ErrorStatementLaterInTheBatchGetsANotice) {
  auto run = Parse(u"a ; b");
  EXPECT_EQ(run->Result, 0);
  // The second statement gets two entries, both on token b: kind 1, then kind 8 with a blank hint.
  ASSERT_EQ(run->Errors.size(), 2u);
  EXPECT_EQ(run->Errors[0].Kind, 1);
  EXPECT_EQ(run->Errors[0].Token, "b");
  EXPECT_EQ(run->Errors[1].Kind, 8);
  EXPECT_EQ(run->Errors[1].Hint, " ");
  EXPECT_EQ(run->Errors[1].Token, "b");
}

TEST(MssqlParser, BindVariableReachesTheGrammarAsAnIdentifier) {
  auto run = Parse(u":name");
  ASSERT_GE(run->Tokens->GetCount(), 1);
  EXPECT_EQ(run->Tokens->GetSourceTokens(0)->TokenCode, cIdentifier);
}

TEST(MssqlParser, CreateProcedureEndsThePreviousStatement) {
  struct {
    const char16_t* Text;
    bool Ends;
  } cases[] = {
      {u"CREATE PROCEDURE p", true}, {u"create  proc p", true}, {u"ALTER /* c */ FUNCTION f", true},
      {u"CREATE TABLE t", false},    {u"CREATE", false},
  };
  for (const auto& c : cases) {
    auto tokens = Scan(c.Text);
    TProbe probe;
    probe.TokenList = tokens.get();
    TSourceToken* first = tokens->GetSourceTokens(0);
    // The first token is passed both as the lookahead code and as the token. PROC counts like
    // PROCEDURE, and a comment between ALTER and FUNCTION is passed over. CREATE alone or CREATE
    // TABLE does not end the statement.
    EXPECT_EQ(probe.EndsStatement(first->TokenCode, first), c.Ends) << WideToUtf8(c.Text);
  }
  auto tokens = Scan(u"SELECT PROCEDURE");
  TProbe probe;
  // A lookahead of 301 on the SELECT token gives false; this probe has no TokenList set.
  EXPECT_FALSE(probe.EndsStatement(301, tokens->GetSourceTokens(0)));
}

}  // namespace lzyaccmssqlsqltest
