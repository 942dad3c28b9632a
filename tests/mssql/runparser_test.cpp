// The parse run lends every statement one parser: a statement parses to the
// same tree, text, errors, expected tokens and token marks as with a parser of
// its own, and a parse nested in a lent one makes its own parser.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace runparsertest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// What a statement's check and analysis leave.
std::string Result(TCustomSqlStatement* S) {
  std::string r = "errors " + std::to_string(S->ErrorCount) + "\n";
  for (int32_t i = 1; i <= S->ErrorCount; ++i) {
    const TSyntaxError& e = S->SyntaxErrors[static_cast<size_t>(i)];
    r += std::to_string(e.ErrorType) + " " + U8(e.Token) + " (" + std::to_string(e.XPosition) +
         "," + std::to_string(e.YPosition) + ") " + U8(e.Hint) + "\n";
  }
  r += S->Root != nullptr ? "tree\n" + U8(S->GetAsText()) + "\n" + U8(S->GetAsXml()) + "\n"
                          : "no tree\n";
  for (TSourceToken* t : S->SourceTokenList.Items)
    r += U8(t->SourceCode) + ":" + std::to_string(t->TokenCode) + "/" +
         std::to_string(t->TokenStatus) + " ";
  return r;
}

// Good statements, statements with errors (recovered, at the end of input,
// with unbalanced blocks), subqueries in expressions, and a procedure called
// without EXECUTE at the start of a batch.
const char16_t* const kScript =
    u"myproc 1, 2\n"
    u"go\n"
    u"select a, (select max(b) from u where u.k = t.k) m from t where x in (select y from z);\n"
    u"select from where;\n"
    u"insert into t (a, b) values (1, (select 2));\n"
    u"update t set a = 1 where b = (select c from d)\n"
    u"exec('select 1')\n"
    u"exec sp_who @x = 1;\n"
    u"delete from t where;\n"
    u"select case when a = 1 then 2 end + from t\n"
    u"go\n"
    u"create procedure p as begin select 1 from t where a in (select b from u) end\n"
    u"go\n"
    u"if exists (select 1 from t) begin print 'x' end else select (\n"
    u"go\n"
    u"select a from t where b = (select c from d where e = \n"
    u"go\n"
    u"begin tran; select case when a = 1 then b end from t; begin select 1\n";

TEST(RunParser, AStatementParsesAlikeWithTheRunsParserAndItsOwn) {
  GlobalFmtOpt->ApplyDefaults();
  TTessaro run(DbVMssql);
  run.SetSqlText(kScript);
  run.Parse();
  TTessaro own(DbVMssql);
  own.SetSqlText(kScript);
  ASSERT_GE(own.GetRawSqlStatements(), 0);
  const int count = run.SqlStatements()->Count();
  ASSERT_EQ(own.SqlStatements()->Count(), count);
  ASSERT_GT(count, 10);
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    TCustomSqlStatement* lent = run.SqlStatements()->GetStatements(i);
    TCustomSqlStatement* alone = own.SqlStatements()->GetStatements(i);
    // Parsed outside a run: with a parser of its own, which it keeps.
    alone->ParseStatement(nullptr, false);
    EXPECT_NE(alone->Parser, nullptr);
    EXPECT_EQ(lent->Parser, nullptr) << i;
    EXPECT_EQ(Result(lent), Result(alone)) << "statement " << i;
    if (lent->ErrorCount > 0) ++failed;
  }
  // The script mixes both kinds.
  EXPECT_GT(failed, 3);
  EXPECT_LT(failed, count - 3);

  // A statement of the run parsed again after the run: with its own parser.
  TCustomSqlStatement* again = run.SqlStatements()->GetStatements(1);
  const std::string before = U8(again->GetAsText());
  EXPECT_EQ(again->Parse(), 0);
  EXPECT_NE(again->Parser, nullptr);
  EXPECT_EQ(U8(again->GetAsText()), before);
}

TEST(RunParser, ANestedParseMakesItsOwnParser) {
  GlobalFmtOpt->ApplyDefaults();
  TTessaro plain(DbVMssql);
  plain.SetSqlText(kScript);
  plain.Parse();

  TTessaro run(DbVMssql);
  std::set<TLzCustomParser*> senders;
  int nested = 0, nestedClean = 0, nestedOwnParser = 0;
  run.OnParserToken = [&](TLzCustomParser* Sender, TSourceToken*&, uint8_t) {
    senders.insert(Sender);
    if (nested >= 3) return;
    ++nested;
    // A statement checked while the run's parser is lent out.
    TCustomSqlStatement inner(DbVMssql);
    inner.SetRawSqlText(u"select a from t where b in (select c from d)");
    if (inner.CheckSyntax() == 0 && inner.Root != nullptr && inner.ErrorCount == 0) ++nestedClean;
    if (inner.Parser != nullptr) ++nestedOwnParser;
  };
  run.SetSqlText(kScript);
  run.Parse();
  EXPECT_EQ(nested, 3);
  EXPECT_EQ(nestedClean, 3);
  EXPECT_EQ(nestedOwnParser, 3);
  // Every statement of the run was fed by the one parser.
  EXPECT_EQ(senders.size(), 1u);
  ASSERT_EQ(run.SqlStatements()->Count(), plain.SqlStatements()->Count());
  for (int i = 0; i < run.SqlStatements()->Count(); ++i)
    EXPECT_EQ(Result(run.SqlStatements()->GetStatements(i)),
              Result(plain.SqlStatements()->GetStatements(i)))
        << "statement " << i;
  EXPECT_EQ(run.ErrorCount(), plain.ErrorCount());
}

// A second run of the same driver reuses the parser and leaves the same
// results as the first.
TEST(RunParser, RunsOfOneDriverLeaveTheSameResults) {
  GlobalFmtOpt->ApplyDefaults();
  TTessaro run(DbVMssql);
  run.SetSqlText(kScript);
  run.Parse();
  std::string first;
  for (int i = 0; i < run.SqlStatements()->Count(); ++i)
    first += Result(run.SqlStatements()->GetStatements(i));
  run.SetSqlText(kScript);
  run.Parse();
  std::string second;
  for (int i = 0; i < run.SqlStatements()->Count(); ++i)
    second += Result(run.SqlStatements()->GetStatements(i));
  EXPECT_EQ(first, second);
}

}  // namespace runparsertest
