// T-SQL statements through the driver: scripts are split, each statement's
// syntax checked, and the statement node the grammar built described.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "growthtestutil.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "core/lzfmtopt.h"
#include "statements/dbcmds.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "core/nametables.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/sqlstatement.h"
#include "drivertestutil.h"
#include "tsqltestutil.h"

namespace tsqlstatementstest {

using tsqltest::Check;
using tsqltest::ParsedOnly;
using tsqltest::TChecked;
using tsqltest::StmtNode;
using tsqltest::Utf8;

// The solid tokens of a node's own token list, joined by blanks.
std::string OwnTokens(TLz_Node* Node) {
  std::string text;
  if (Node == nullptr || !Node->TokenList) return text;
  for (int i = 0; i < Node->TokenList->GetCount(); ++i)
    text += (text.empty() ? "" : " ") + Utf8(Node->TokenList->GetSourceTokens(i)->SourceCode);
  return text;
}

std::string Tok(TSourceToken* T) { return T != nullptr ? Utf8(T->SourceCode) : "-"; }

// Each script splits into the statements given by their first words, every one
// parses without error into a node of the tag given.
struct TScriptCase {
  const char* Sql;
  std::vector<std::pair<std::string, int>> Statements;  // first word, node tag
};

TEST(TsqlStatements, ScriptsSplitAndParseIntoTheirNodes) {
  const TScriptCase cases[] = {
      {"SET NOCOUNT ON\nSET @a = @a + 1\nSELECT 1", {{"SET", 132}, {"SET", 132}, {"SELECT", 300}}},
      {"EXEC @rc = dbo.p 1, @b = 'x' OUTPUT WITH RECOMPILE", {{"EXEC", 130}}},
      {"EXECUTE ('SELECT ' + @cols + ' FROM t') AT srv", {{"EXECUTE", 130}}},
      {"EXECUTE AS USER = 'u' WITH NO REVERT\nSELECT 1", {{"EXECUTE", 131}, {"SELECT", 300}}},
      {"EXECUTE AS USER = 'u' WITH COOKIE INTO @c;\nREVERT WITH COOKIE = @c", {{"EXECUTE", 131}, {"REVERT", 153}}},
      {"REVOKE SELECT ON t FROM u\nGRANT EXEC ON dbo.p TO u", {{"REVOKE", 152}, {"GRANT", 115}}},
      {"REVOKE CREATE TABLE, EXECUTE FROM u;\nSELECT 2", {{"REVOKE", 152}, {"SELECT", 300}}},
      {"ALTER DATABASE db SET SINGLE_USER WITH ROLLBACK IMMEDIATE\nSELECT 3", {{"ALTER", -1}, {"SELECT", 300}}},
      {"BEGIN TRANSACTION t1 WITH MARK 'm'\nBEGIN DISTRIBUTED TRANSACTION t1 WITH MARK 'm'\nCOMMIT TRAN t1\nROLLBACK\nSAVE TRANSACTION @sp",
       {{"BEGIN", 116}, {"BEGIN", -1}, {"COMMIT", 134}, {"ROLLBACK", 135}, {"SAVE", 136}}},
      {"RAISERROR('msg', 16, 1) WITH NOWAIT\nRAISERROR 50001 'text'", {{"RAISERROR", 137}, {"RAISERROR", 137}}},
      {"OPEN c\nFETCH NEXT FROM c INTO @a, @b\nFETCH RELATIVE -2 FROM c\nCLOSE GLOBAL c\nDEALLOCATE @c",
       {{"OPEN", 127}, {"FETCH", 100}, {"FETCH", 100}, {"CLOSE", 128}, {"DEALLOCATE", 129}}},
      {"DBCC CHECKDB (mydb) WITH NO_INFOMSGS; SELECT 1", {{"DBCC", 148}, {"SELECT", 300}}},
      {"WAITFOR(SELECT 1)\nWAITFOR DELAY '00:00:05'", {{"WAITFOR", 150}, {"WAITFOR", 150}}},
      {"UPDATE STATISTICS t WITH FULLSCAN\nSELECT 1", {{"UPDATE", -1}, {"SELECT", 300}}},
      {"DROP TRIGGER tr1, tr2\nDROP INDEX ix ON t WITH (ONLINE = ON, MAXDOP = 2)\nTRUNCATE TABLE t",
       {{"DROP", 114}, {"DROP", 113}, {"TRUNCATE", 334}}},
      {"DROP TABLE a, b\nDROP VIEW v", {{"DROP", 111}, {"DROP", 110}}},
      {"BEGIN DIALOG CONVERSATION @h FROM SERVICE s1 TO SERVICE 's2', 'current database' ON CONTRACT c "
       "WITH LIFETIME = 60, ENCRYPTION = ON\nSEND ON CONVERSATION @h MESSAGE TYPE m (@body)\n"
       "END CONVERSATION @h WITH ERROR = 31472 DESCRIPTION = 'x'",
       {{"BEGIN", 102}, {"SEND", 104}, {"END", 101}}},
      {"CREATE LOGIN l WITH PASSWORD = 'p'\nKILL 52", {{"CREATE", -1}, {"KILL", -1}}},
      {"dbo.p 1, @b = 'x' OUTPUT", {{"dbo", 130}}},
  };
  for (const TScriptCase& c : cases) {
    SCOPED_TRACE(c.Sql);
    grammartest::Verified({DbVMssql}, c.Sql);
    auto r = Check(c.Sql);
    ASSERT_EQ(r->Statements.size(), c.Statements.size());
    for (size_t i = 0; i < c.Statements.size(); ++i) {
      SCOPED_TRACE(i);
      TCustomSqlStatement* s = r->Statements[i];
      EXPECT_EQ(r->Errors[i], 0);
      TSourceToken* first = s->SourceTokenList.GetCount() > 0 ? s->SourceTokenList.GetSourceTokens(0) : nullptr;
      EXPECT_EQ(Tok(first), c.Statements[i].first);
      if (c.Statements[i].second < 0) continue;  // not parsed by the grammar
      TLz_Node* node = StmtNode(s);
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(node->Nodetype, c.Statements[i].second);
    }
  }
}

// What SQL Server does not take as a statement records an error; only a
// procedure name with arguments at the start of a batch is an implicit EXECUTE.
TEST(TsqlStatements, OnlyAProcedureCallIsAnImplicitExecute) {
  const struct {
    const char* Sql;
    bool Clean;
  } cases[] = {
      {"sp_who", true},
      {"sp_help 'dbo.t'", true},
      {"dbo.p -1, @x OUTPUT, DEFAULT, NULL", true},
      {"[db].[dbo].[p] @a = 1, @b = @c OUT", true},
      {"DENY SELECT ON t TO u", false},
      {"p 1 2", false},
      {"p (1)", false},
      {"FOO BAR = 1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    ASSERT_GE(r->Statements.size(), 1u);
    int32_t errors = 0;
    for (int32_t e : r->Errors) errors += e;
    EXPECT_EQ(errors == 0, c.Clean);
    if (c.Clean) {
      auto* e = dynamic_cast<_TMssqlExecute*>(StmtNode(r->Statements[0]));
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->ExecKind, 3);
    }
  }
}

// One error, one record: a statement the recovery reported is not recorded a
// second time as "not a statement"; one the recovery passed over silently is.
TEST(TsqlStatements, OneSyntaxErrorIsOneRecord) {
  const struct {
    const char* Sql;
    const char* Messages;  // the records, one a line
  } cases[] = {
      {"select * from t where", "end of input(-1,-1) expected token:"},
      {"select a from", "end of input(-1,-1) expected token:"},
      {"FOO BAR = 1", "FOO(1,1) expected token:not a statement"},
      {"select 1\r\nGO\r\nselect a from\r\nGO\r\nFOO BAR = 1",
       "end of input(-1,-1) expected token:\nFOO(5,1) expected token:not a statement"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TCustomTessaro d(0);
    d.SetSqlText(Utf8ToWide(c.Sql));
    d.Parse();
    // Each record's line up to the expected tokens, which the grammar lists.
    std::string records;
    std::string all = Utf8(d.ErrorMessages());
    for (size_t at = 0; at < all.size();) {
      size_t end = all.find_first_of("\r\n", at);
      if (end == std::string::npos) end = all.size();
      std::string line = all.substr(at, end - at);
      const size_t head = line.find("expected token:");
      if (head != std::string::npos && line.substr(head) != "expected token:not a statement")
        line = line.substr(0, head + 15);
      if (!line.empty()) records += (records.empty() ? "" : "\n") + line;
      at = end + 1;
    }
    EXPECT_EQ(records, c.Messages);
    EXPECT_EQ(d.ErrorCount(), static_cast<int32_t>(std::count(records.begin(), records.end(), '\n') + 1));
  }
}

}  // namespace tsqlstatementstest

namespace tsqlstatementstest {

TMssqlExecute* ParsedExecute(TChecked& R, size_t Index = 0) {
  if (Index >= R.Statements.size()) return nullptr;
  auto* e = dynamic_cast<TMssqlExecute*>(R.Statements[Index]);
  if (e != nullptr && !e->IsParsed) e->Parse();
  return e;
}

// The string of EXEC('...') is parsed as the server reads it, doubled quotes
// undoubled; the objects found there are copies standing where their text
// stands in the script.
TEST(TsqlExecute, TheExecutedStringIsParsedWithItsQuotesUndoubled) {
  const struct {
    const char* Sql;
    const char* Table;  // "" when nothing is merged
    int Line, Column;
  } cases[] = {
      {"EXEC('SELECT a FROM t')", "t", 1, 21},
      {"EXEC('SELECT ''x'' AS a FROM t2')", "t2", 1, 30},
      {"EXEC sp_executesql N'SELECT b\n  FROM t3'", "t3", 2, 8},
      {"EXEC('SELECT a FROM')", "", 0, 0},
      {"EXEC('ab')", "", 0, 0},
      {"EXEC p 'SELECT a FROM t', 2", "", 0, 0},
      // Only a string that is all the statement executes is parsed.
      {"EXEC sp_executesql N'SELECT a FROM t5 WHERE b = @b', N'@b int', @b = 1", "", 0, 0},
      {"EXEC('SELECT a ' + 'FROM t6')", "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TMssqlExecute* e = ParsedExecute(*r);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->IsParsed);
    TSourceTokenList* tables = e->TableTokens.IfMade();
    if (*c.Table == 0) {
      EXPECT_TRUE(tables == nullptr || tables->GetCount() == 0);
      continue;
    }
    ASSERT_NE(tables, nullptr);
    ASSERT_EQ(tables->GetCount(), 1);
    TSourceToken* t = tables->GetSourceTokens(0);
    EXPECT_EQ(Tok(t), c.Table);
    EXPECT_EQ(t->XPosition, c.Line);
    EXPECT_EQ(t->YPosition, c.Column);
    EXPECT_EQ(t->GetOwnerStatement(), e);
  }
}

TEST(TsqlExecute, TextsOfItsForms) {
  const struct {
    const char* Sql;
    const char* Desc;
  } cases[] = {
      {"EXEC('a' + 'b')", "EXEC( 'a' + 'b')"},
      {"EXEC ('SELECT 1') AT srv", "EXEC( 'SELECT 1') at srv"},
      {"EXEC @rc = dbo.p @a = 1, @b OUTPUT", "EXEC @rc = dbo.p\r\n  @a = 1 ,\r\n  @b OUTPUT"},
      {"EXEC p @x OUTPUT, 2 OUT WITH RECOMPILE", "EXEC p\r\n  @x OUTPUT ,\r\n  2 OUT WITH RECOMPILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TMssqlExecute* e = ParsedExecute(*r);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Utf8(e->GetSqlDesc()), c.Desc);
  }
}

// A positional argument keeps its OUTPUT in the printed text.
TEST(TsqlExecute, APositionalOutputArgumentPrintsWithItsOutput) {
  auto r = Check("exec p @x output, @y out");
  TMssqlExecute* e = ParsedExecute(*r);
  ASSERT_NE(e, nullptr);
  std::string pretty = Utf8(e->GetAsPrettyText());
  for (char& ch : pretty) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_NE(pretty.find("@x output ,"), std::string::npos) << pretty;
  EXPECT_NE(pretty.find("@y out"), std::string::npos) << pretty;
}

// The executed string is printed exactly as written, whatever it holds
// (SQL, quotes, line breaks, text that is no SQL), by the statement and by the
// script's formatter, and printing leaves its token as it was.
TEST(TsqlExecute, TheExecutedStringPrintsAsWritten) {
  const struct {
    const char* Sql;
    const char* Literal;
  } cases[] = {
      {"EXEC('SELECT 1')", "'SELECT 1'"},
      {"EXEC(N'select a from')", "N'select a from'"},
      {"EXEC('select a   from t where b = ''x''')", "'select a   from t where b = ''x'''"},
      {"EXEC ('SELECT a\r\n    FROM t\r\nWHERE  b = 1')", "'SELECT a\r\n    FROM t\r\nWHERE  b = 1'"},
      {"EXEC ('not ( sql')", "'not ( sql'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TMssqlExecute* e = ParsedExecute(*r);
    ASSERT_NE(e, nullptr);
    auto* n = dynamic_cast<_TMssqlExecute*>(StmtNode(e));
    ASSERT_NE(n, nullptr);
    auto* literal = dynamic_cast<TSourceToken*>(n->Arguments->Items[0]);
    ASSERT_NE(literal, nullptr);
    const std::string pretty = Utf8(e->GetAsPrettyText());
    EXPECT_NE(pretty.find(c.Literal), std::string::npos) << pretty;
    EXPECT_EQ(Utf8(literal->SourceCode), c.Literal);
    TCustomTessaro d(0);
    d.SetSqlText(Utf8ToWide(c.Sql));
    ASSERT_EQ(d.PrettyPrint(), 0);
    const std::string script = Utf8(d.FormattedSqlText().GetText());
    EXPECT_NE(script.find(c.Literal), std::string::npos) << script;
  }
}

// The called procedure is a routine name however the call is written: its
// name token is typed as one, registered with the statement's routines and
// takes the routine case option as in CREATE PROCEDURE; a call without
// EXECUTE builds its dotted name from the statement's tokens.
TEST(TsqlExecute, TheCalledProcedureIsARoutineName) {
  const struct {
    const char* Sql;
    const char* Name;  // the whole name
    const char* Routine;  // its name token
    int Kind;
  } cases[] = {
      {"EXEC dbo.myproc 1, 2", "dbo.myproc", "myproc", 0},
      {"EXECUTE @rc = myproc @a = 1", "myproc", "myproc", 0},
      {"dbo.p 1, 2", "dbo.p", "p", 3},
      {"[db].[dbo].[p] @a = 1", "[db].[dbo].[p]", "[p]", 3},
      {"sp_who", "sp_who", "sp_who", 3},
      // An argument written against the name is no part of it.
      {"k.a'Ab'", "k.a", "a", 3},
      {"[k].[a]'Ab', 2", "[k].[a]", "[a]", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TMssqlExecute* e = ParsedExecute(*r);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->IsParsed);
    EXPECT_EQ(e->ExecKind, c.Kind);
    auto* name = dynamic_cast<TLz_Attr*>(e->ProcedureName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Utf8(name->GetAsText()), c.Name);
    TSourceToken* routine = name->GetNameToken();
    ASSERT_NE(routine, nullptr);
    EXPECT_EQ(Tok(routine), c.Routine);
    EXPECT_EQ(routine->DBObjType, dotFunction);
    TSourceTokenList* functions = e->FunctionTokens.IfMade();
    ASSERT_NE(functions, nullptr);
    EXPECT_NE(std::find(functions->Items.begin(), functions->Items.end(), routine), functions->Items.end());
    // Parsed again, the statement builds the same name once more.
    ASSERT_EQ(e->Parse(), 0);
    ASSERT_NE(e->ProcedureName, nullptr);
    EXPECT_EQ(Utf8(e->ProcedureName->GetAsText()), c.Name);
  }
  // The routine case option serves the called name as it serves the created one.
  tsqltest::TRestoredOnExit<ICaseOption> restore(GlobalFmtOpt->case_funcname);
  GlobalFmtOpt->case_funcname = coUppercase;
  TCustomTessaro d(0);
  d.SetSqlText(u"CREATE PROCEDURE dbo.myproc AS SELECT 1\r\nGO\r\nEXEC dbo.myproc 1, 2");
  ASSERT_EQ(d.PrettyPrint(), 0);
  const std::string text = Utf8(d.FormattedSqlText().GetText());
  EXPECT_NE(text.find("PROCEDURE dbo.MYPROC"), std::string::npos) << text;
  EXPECT_NE(text.find("EXEC dbo.MYPROC"), std::string::npos) << text;
  // The string of a call without EXECUTE keeps its case.
  TCustomTessaro bare(0);
  bare.SetSqlText(u"k.a'Ab'");
  ASSERT_EQ(bare.PrettyPrint(), 0);
  EXPECT_EQ(Utf8(bare.FormattedSqlText().GetText()), "k.A'Ab'\r\n");
}

// A single string argument is an executed batch whether it is named or not.
TEST(TsqlExecute, ASingleNamedStringArgumentIsParsed) {
  auto r = Check("exec sp_executesql @stmt = N'SELECT a FROM t4'");
  TMssqlExecute* e = ParsedExecute(*r);
  ASSERT_NE(e, nullptr);
  TSourceTokenList* tables = e->TableTokens.IfMade();
  ASSERT_NE(tables, nullptr);
  ASSERT_EQ(tables->GetCount(), 1);
  EXPECT_EQ(Tok(tables->GetSourceTokens(0)), "t4");
  EXPECT_EQ(tables->GetSourceTokens(0)->YPosition, 44);
}

// The executed string's tokens are placed in the script in one pass over the
// literal: one parse of a 64 KB string takes about the time of sixteen parses
// of a 4 KB one, not sixteen times as long (each token used to walk the
// literal from its start).
TEST(TsqlExecute, TheNestedParseGrowsLinearlyWithTheString) {
  auto script = [](const char* Head, const char* Tail, size_t Bytes) {
    std::string sql = std::string(Head) + "'select a0";
    for (int i = 1; sql.size() < Bytes; ++i) sql += " + a" + std::to_string(i);
    return sql + " from t'" + Tail;
  };
  const struct {
    const char* Head;
    const char* Tail;
  } forms[] = {{"EXECUTE(", ")"}, {"exec sp_executesql N", ""}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.Head);
    const std::string small = script(form.Head, form.Tail, 4000);
    const std::string large = script(form.Head, form.Tail, 64000);
    auto seconds = [](const std::string& Sql, int Times) {
      const double start = growthtest::ThreadSeconds();
      for (int i = 0; i < Times; ++i) {
        auto r = Check(Sql);
        TMssqlExecute* e = ParsedExecute(*r);
        EXPECT_TRUE(e != nullptr && e->TableTokens.IfMade() != nullptr && e->TableTokens->GetCount() == 1);
      }
      return growthtest::ThreadSeconds() - start;
    };
    // The least processor time of rounds of each: a busy machine is not
    // growth. The large string's time is one parse, which a busy machine can
    // only make longer: a first round under the bound is a pass, and more
    // rounds run only while it is not.
    const double ratio = growthtest::LeastTimeRatio([&] { return seconds(small, 16); },
                                                    [&] { return seconds(large, 1); }, 5.0,
                                                    /*MinRounds=*/1);
    EXPECT_LT(ratio, 5.0) << "processor time of one parse of 64 KB over that of sixteen of 4 KB";
  }
}

}  // namespace tsqlstatementstest

namespace tsqlstatementstest {

TEST(TsqlTrigger, TheTriggerKeepsItsPartsAndItsBody) {
  const struct {
    const char* Sql;
    int Timing;
    const char* Events;
    const char* Desc;
  } cases[] = {
      {"CREATE TRIGGER t ON tab FOR INSERT, UPDATE AS SELECT 1", 0, "INSERT UPDATE",
       "CREATE TRIGGER t\r\nON tab\r\nFOR INSERT,UPDATE\r\nAS\r\n  Select 1\r\n"},
      {"ALTER TRIGGER dbo.t ON dbo.tab After DELETE AS SELECT 2", 1, "DELETE",
       "ALTER TRIGGER dbo.t\r\nON dbo.tab\r\nAfter DELETE\r\nAS\r\n  Select 2\r\n"},
      {"CREATE TRIGGER t ON v WITH ENCRYPTION INSTEAD OF DELETE NOT FOR REPLICATION AS SELECT 3", 2, "DELETE",
       "CREATE TRIGGER t\r\nON v\r\nWITH ENCRYPTION\r\nINSTEAD OF DELETE\r\nNOT FOR REPLICATION\r\nAS\r\n  Select 3\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    auto* t = ParsedOnly<TMssqlCreateTrigger>(*r);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TriggerTiming, c.Timing);
    std::string events;
    for (int i = 0; i < t->EventTokens.GetCount(); ++i)
      events += (events.empty() ? "" : " ") + Tok(t->EventTokens.GetSourceTokens(i));
    EXPECT_EQ(events, c.Events);
    ASSERT_EQ(t->BodyStatements->Count(), 1);
    EXPECT_EQ(t->BodyStatements->GetStatements(0)->Statement, t);
    // The head, then the body statement's own text indented, ending its line.
    EXPECT_EQ(Utf8(t->GetSqlDesc()), c.Desc);
    ASSERT_NE(t->TableNameToken, nullptr);
  }
}

TEST(TsqlWithFunctionOption, OptionsJoinedByTheirCommas) {
  auto r = Check("SELECT 1");  // a driver and a statement to own the tokens
  TSourceTokenList tokens(true);
  auto token = [&tokens](const char16_t* Text) {
    auto* t = new TSourceToken();
    t->SourceCode = Text;
    t->TokenType = ttKeyword;
    tokens.Add(t);
    return t;
  };
  _TMssqlWithFunctionOption node(nullptr);
  node.WithToken = token(u"WITH");
  TLz_List list(nullptr);
  auto option = [&](std::initializer_list<const char16_t*> Words, TSourceToken* Comma) {
    auto* h = new TLz_DummyNode(&node);
    for (const char16_t* w : Words) h->GetTokenList()->Add(token(w));
    h->SeparatorToken = Comma;
    list.Items.push_back(h);
  };
  option({u"RECOMPILE"}, nullptr);
  option({u"EXECUTE", u"AS", u"OWNER"}, token(u","));
  option({u"RETURNS", u"NULL", u"ON", u"NULL", u"INPUT"}, token(u","));
  node.OptionList = &list;
  EXPECT_EQ(Utf8(node.GetAsText()), "WITH RECOMPILE,EXECUTE AS OWNER,RETURNS NULL ON NULL INPUT");
  list.Items.clear();
}

}  // namespace tsqlstatementstest

namespace tsqlstatementstest {

// The plain text of each statement: its parts joined by single blanks, an
// optional part only when written, on the lines its class gives them.
TEST(TsqlStatements, PlainTexts) {
  const struct {
    const char* Sql;
    const char* Desc;
  } cases[] = {
      {"COMMIT TRAN t1", "COMMIT TRAN t1"},
      {"COMMIT WORK", "COMMIT WORK"},
      {"ROLLBACK", "ROLLBACK"},
      {"SAVE TRANSACTION @sp", "SAVE TRANSACTION @sp"},
      {"SAVE sp", "SAVE sp"},
      {"BEGIN TRAN WITH MARK", "BEGIN TRAN"},
      {"BEGIN TRAN t WITH MARK 'm'", "BEGIN TRAN t WITH MARK 'm'"},
      {"SET @a = 1", "SET @a = 1"},
      {"SET NOCOUNT ON", "SET NOCOUNT ON"},
      {"SET TRANSACTION ISOLATION LEVEL READ COMMITTED", "SET TRANSACTION ISOLATION LEVEL READ COMMITTED"},
      {"OPEN GLOBAL c", "OPEN GLOBAL c"},
      {"DEALLOCATE CURSOR c", "DEALLOCATE CURSOR c"},
      {"FETCH NEXT FROM c INTO @a, @b", "FETCH NEXT FROM c\r\nINTO @a,\r\n     @b"},
      {"FETCH ABSOLUTE -2 FROM GLOBAL c", "FETCH ABSOLUTE - 2 FROM GLOBAL c"},
      {"RAISERROR('msg', 16, 1) WITH NOWAIT", "RAISERROR ('msg',16,1) WITH NOWAIT"},
      {"REVERT WITH COOKIE = @c", "REVERT WITH COOKIE = @c"},
      {"GRANT SELECT, UPDATE ON t (a, b) TO u WITH GRANT OPTION AS r",
       "GRANT\r\n  SELECT,UPDATE\r\n  ON t(a,b)\r\nTO u\r\nWITH GRANT OPTION\r\nAS r"},
      {"DROP INDEX ix ON t WITH (ONLINE = ON, MAXDOP = 2)", "DROP INDEX ix ON t\r\nWITH( ONLINE = ON,\r\n MAXDOP = 2\r\n)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    ASSERT_EQ(r->Statements.size(), 1u);
    TCustomSqlStatement* s = r->Statements[0];
    ASSERT_EQ(s->Parse(), 0);
    EXPECT_EQ(Utf8(s->GetSqlDesc()), c.Desc);
  }
}

}  // namespace tsqlstatementstest

namespace tsqlstatementstest {

// The raw capture keeps every solid token of its statement: the '(' right after
// the keyword, the permission words of REVOKE, SET inside ALTER DATABASE. (The
// grammar's node is read: at the start of a script DROP SECURITY POLICY is a
// procedure call by name, whose class does not take it.)
TEST(TsqlRawCapture, CapturedStatementsKeepAllTheirTokens) {
  const struct {
    const char* Sql;
    const char* Tokens;
  } cases[] = {
      {"WAITFOR(RECEIVE TOP (1) m FROM q), TIMEOUT 5", "WAITFOR ( RECEIVE TOP ( 1 ) m FROM q ) , TIMEOUT 5"},
      {"DBCC CHECKDB (mydb) WITH NO_INFOMSGS;", "DBCC CHECKDB ( mydb ) WITH NO_INFOMSGS"},
      {"REVOKE SELECT, INSERT ON t FROM u CASCADE", "REVOKE SELECT , INSERT ON t FROM u CASCADE"},
      {"DROP TRIGGER tr1, tr2", "DROP TRIGGER tr1 , tr2"},
      {"DROP SECURITY POLICY p", "DROP SECURITY POLICY p"},
      {"DROP DEFAULT IF EXISTS d", "DROP DEFAULT IF EXISTS d"},
      {"DROP TRIGGER IF EXISTS tr", "DROP TRIGGER IF EXISTS tr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = grammartest::ParseWithGrammar(DbVMssql, c.Sql);
    EXPECT_TRUE(r->Clean()) << r->FirstError();
    EXPECT_EQ(OwnTokens(r->Statement()), c.Tokens);
  }
}

// A statement whose parse tree is missing or of another statement records an
// error instead of reading it.
TEST(TsqlStatements, AMissingRootIsRecorded) {
  TMssqlSendOnConversation send(0);
  EXPECT_EQ(send.DoParseStatement(nullptr), -1);
  EXPECT_EQ(send.GetErrorCount(), 1);
  auto r = Check("COMMIT");
  TMssqlRollback rollback(0);
  rollback.Root = StmtNode(r->Statements[0]);
  EXPECT_EQ(rollback.DoParseStatement(nullptr), -1);
  EXPECT_EQ(rollback.GetErrorCount(), 1);
}

}  // namespace tsqlstatementstest

namespace tsqlstatementstest {

// DROP TABLE IF EXISTS (a form the grammar does not take) stays one statement.
TEST(TsqlStatements, DropIfExistsStaysOneStatement) {
  auto r = Check("DROP TABLE IF EXISTS t\nSELECT 1");
  ASSERT_EQ(r->Statements.size(), 2u);
  int solid = 0;
  for (int i = 0; i < r->Statements[0]->SourceTokenList.GetCount(); ++i)
    if (TSourceToken* t = r->Statements[0]->SourceTokenList.GetSourceTokens(i); t->IsSolid() && t->TokenCode != 0)
      ++solid;  // the parser's end-of-input token is not the statement's
  EXPECT_EQ(solid, 5);  // DROP TABLE IF EXISTS t
  EXPECT_EQ(r->Errors[1], 0);
}

// A statement whose words the grammar takes only by another statement's rules
// (the raw DROP of other objects, a stub of CREATE) is a syntax error at the
// first word its own class's rules do not take: a procedure called by name at
// the start of a batch takes no statement keyword. DROP PROCEDURE reads the
// raw DROP the grammar makes of its words when no name follows (IF EXISTS, or
// nothing), so those are clean. The check and the parse say the same; in a
// block the tree's own class reads it and nothing is wrong.
TEST(TsqlStatements, WordsOnlyAnotherStatementTakesAreASyntaxError) {
  const struct {
    const char* Sql;
    size_t Index;  // the statement of the script
    const char* Class;
    const char* Error;  // token(line,column); empty: clean
  } rows[] = {
      {"DROP PROCEDURE IF EXISTS p;", 0, "TMssqlDropProcedure", ""},
      {"drop proc\n  if exists p", 0, "TMssqlDropProcedure", ""},
      {"DROP PROCEDURE;", 0, "TMssqlDropProcedure", ""},
      {"DROP PROC p, dbo.q;", 0, "TMssqlDropProcedure", ""},
      {"CREATE XML INDEX ix ON t (x) USING XML INDEX p FOR PATH;", 0, "TMssqlExecute", "CREATE(1,1)"},
      {"GO\nDROP WORKLOAD GROUP adhoc;", 1, "TMssqlExecute", "DROP(2,1)"},
      {"sp_who 1;", 0, "TMssqlExecute", ""},
      {"BEGIN DROP PROCEDURE IF EXISTS p; END", 0, "TMssqlBlock", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    auto r = Check(row.Sql);
    ASSERT_GT(r->Statements.size(), row.Index);
    TCustomSqlStatement* s = r->Statements[row.Index];
    EXPECT_EQ(Utf8(s->ClassName()), row.Class);
    auto errors = [s] {
      std::string text;
      for (int i = 1; i <= s->ErrorCount; ++i) {
        const TSyntaxError& e = s->SyntaxErrors[static_cast<size_t>(i)];
        text += Utf8(e.Token) + "(" + std::to_string(e.XPosition) + "," + std::to_string(e.YPosition) + ")";
        if (e.ErrorType != 1) text += " kind " + std::to_string(e.ErrorType);
      }
      return text;
    };
    const std::string checked = errors();
    EXPECT_EQ(checked, row.Error);
    EXPECT_EQ(r->Errors[row.Index] == 0, checked.empty());
    // The parse checks again and then analyses: the same single record.
    EXPECT_EQ(s->Parse() == 0, checked.empty());
    EXPECT_EQ(errors(), row.Error);
    EXPECT_EQ(s->IsParsed, checked.empty());
  }
}

// DROP PROC[EDURE] followed by a word no procedure name begins with is the
// grammar's raw DROP, which the DROP PROCEDURE statement reads as its words:
// no error, the whole DROP in its text, pretty text (its plain text) and walk,
// no names. DROP FUNCTION IF EXISTS is the raw DROP's own statement.
TEST(TsqlStatements, DropProcedureIfExistsReadsTheRawDrop) {
  GlobalFmtOpt->ApplyDefaults();
  const struct {
    const char* Sql;
    const char* Class;
    const char* Dump;
    const char* Text;    // SqlDesc
    const char* Pretty;  // for DROP PROCEDURE its plain text
    int Names;
  } rows[] = {
      {"DROP PROCEDURE IF EXISTS p", "TMssqlDropProcedure", "TMssqlDropProcedure(DROP PROCEDURE IF EXISTS p)",
       "DROP PROCEDURE IF EXISTS p", "DROP PROCEDURE IF EXISTS p", 0},
      {"drop  proc\n  if exists dbo . p;", "TMssqlDropProcedure",
       "TMssqlDropProcedure(drop proc if exists dbo . p)", "drop proc if exists dbo.p", "drop proc if exists dbo.p", 0},
      {"DROP PROCEDURE;", "TMssqlDropProcedure", "TMssqlDropProcedure(DROP PROCEDURE)", "DROP PROCEDURE",
       "DROP PROCEDURE", 0},
      {"DROP PROC p, dbo.q;", "TMssqlDropProcedure", "TMssqlDropProcedure(DROP PROC TLz_Attr{p} , TLz_Attr{dbo.q})",
       "DROP PROC p,dbo.q", "DROP PROC p,dbo.q", 2},
      {"drop function if exists p", "TMssqlDropDbObject", "TMssqlDropDbObject(drop function if exists p)",
       "drop function if exists p", "DROP FUNCTION IF EXISTS p\r\n", -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TCustomTessaro driver(DbVMssql);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    EXPECT_EQ(driver.Parse(), 0) << Utf8(driver.ErrorMessages());
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    EXPECT_EQ(Utf8(s->ClassName()), row.Class);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(grammartest::Dump(s), row.Dump);
    EXPECT_EQ(Utf8(s->GetSqlDesc()), row.Text);
    EXPECT_EQ(Utf8(s->GetAsText()), row.Text);
    EXPECT_EQ(Utf8(s->GetPrettySql()), row.Pretty);
    if (auto* d = dynamic_cast<TMssqlDropProcedure*>(s)) {
      EXPECT_EQ(d->ProcedureNames->Count(), row.Names);
    }
  }
}

// A script holding DROP PROCEDURE IF EXISTS has no error and is laid out, in
// a block too, the DROP whole in the formatted text, which formats again to
// itself. A DROP PROCEDURE the grammar does not take keeps its error at the
// word the parse stopped at, and the script is not laid out.
TEST(TsqlStatements, ScriptsWithDropProcedureIfExistsAreLaidOut) {
  GlobalFmtOpt->ApplyDefaults();
  const struct {
    const char* Sql;
    int32_t Errors;
    const char* Formatted;
    const char* Error;  // token(line,column) of the first error
  } rows[] = {
      {"select a,b from t where c=1;\nDROP PROCEDURE IF EXISTS p",
       0, "SELECT a,\r\n       b\r\nFROM   t\r\nWHERE  c = 1;\r\n\r\nDROP PROCEDURE IF EXISTS p\r\n", ""},
      {"drop procedure if exists dbo.p;\nselect a,b from t",
       0, "DROP PROCEDURE IF EXISTS dbo.p;\r\n\r\nSELECT a,\r\n       b\r\nFROM   t\r\n", ""},
      {"begin drop procedure if exists p; select a,b from t end",
       0, "BEGIN\r\n    DROP PROCEDURE IF EXISTS p;\r\n\r\n    SELECT a,\r\n           b\r\n    FROM   t\r\nEND\r\n",
       ""},
      {"select a,b from t where c=1;\nDROP PROCEDURE p q;", 1,
       "SELECT a,b FROM t WHERE c=1;\r\nDROP PROCEDURE p q;\r\n", "q(2,18)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TCustomTessaro driver(DbVMssql);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    EXPECT_EQ(driver.PrettyPrint(), row.Errors) << Utf8(driver.ErrorMessages());
    EXPECT_EQ(driver.ErrorCount(), row.Errors);
    const WideString formatted = driver.FormattedSqlText().GetText();
    EXPECT_EQ(Utf8(formatted), row.Formatted);
    if (row.Errors == 0) {
      EXPECT_EQ(Utf8(drivertest::FormattedAgain(DbVMssql, formatted).Text), row.Formatted);
    }
    std::string error;
    if (driver.ErrorCount() > 0) {
      const TSyntaxError& e = driver.SyntaxErrors(1);
      error = Utf8(e.Token) + "(" + std::to_string(e.XPosition) + "," + std::to_string(e.YPosition) + ")";
    }
    EXPECT_EQ(error, row.Error);
  }
}

// At the top of a script CREATE SCHEMA is the recogniser's statement of its
// type, held whole with the statements it creates, and checks without error.
TEST(TsqlStatements, ATopLevelCreateSchemaIsOneStatementOfItsType) {
  auto r = Check("CREATE SCHEMA s AUTHORIZATION u CREATE TABLE t (a int) GRANT SELECT ON t TO v");
  ASSERT_EQ(r->Statements.size(), 1u);
  EXPECT_EQ(Utf8(r->Statements[0]->ClassName()), "TUnknownSqlStatement");
  EXPECT_EQ(r->Statements[0]->SqlStatementType, stMssqlCreateSchema);
  EXPECT_EQ(r->Errors[0], 0);
}

// The recogniser tells the DROP statements, and the statements kept as dummy
// statements, by ranges of types: a start pattern's type lies in a range
// exactly when the pattern begins with one of the range's words.
TEST(TsqlStatements, StartTypeRangesHoldExactlyTheirPatterns) {
  using namespace mssql;
  const struct {
    const char* Range;
    std::vector<int32_t> Codes;  // the first words of the range's patterns
    uint16_t First, Last;
  } rows[] = {
      {"DROP", {kwDROP}, stMssqlFirstDropType, stMssqlLastDropType},
      {"dummy statements", {kwDBCC, kwREVOKE, kwREADTEXT}, stMssqlFirstDummyType, stMssqlLastDummyType},
  };
  TLzSqlCmds cmds;
  for (const auto& row : rows) {
    int inRange = 0;
    for (const TLzSqlCmd& c : cmds.CmdTable(DbVMssql)) {
      const bool in = c.StatementType >= row.First && c.StatementType <= row.Last;
      const bool word = std::find(row.Codes.begin(), row.Codes.end(), c.TokenCode) != row.Codes.end();
      EXPECT_EQ(in, word) << row.Range << ": code " << c.TokenCode << ", type " << c.StatementType;
      inRange += in;
    }
    EXPECT_GT(inRange, 0) << row.Range;
  }
}

}  // namespace tsqlstatementstest
