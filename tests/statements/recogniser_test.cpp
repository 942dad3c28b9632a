// The statement recogniser: the SQL Server and Access start tables, the class
// each matched type makes, and the context rules for keywords inside a statement.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "dialects/db2/db2codes.h"
#include "dialects/db2/lzlexdb2.h"
#include "dialects/mssql/mssqlcmds.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mysql/lzlexmysql.h"
#include "dialects/oracle/lzlexoracle.h"
#include "platform/widestrings.h"
#include "statements/dbcmds.h"
#include "stmttestutil.h"

using namespace stmttest;

namespace {

// One expected start at the first solid token of a SQL Server text. Class is the name ClassOf
// reports, and Type is checked against SqlStatementType when something is made, or ignored when
// Class is "none".
struct StartCase {
  const char16_t* Text;
  const char* Class;  // "none" when no statement starts
  int Type;
  // The Access cases below show that some classes report 0 even when made with another vendor, so
  // this is checked rather than taken from the call.
  int Vendor = 0;     // the vendor the statement is made with
};

// Fixture shared by most tests. Members are built in declaration order, so Probes exists before
// Cmds is built and outlives it.
class RecogniserTest : public ::testing::Test {
 protected:
  ProbeScope Probes;
  // Each test gets its own recogniser, so an AddCmd in one test never reaches another.
  TLzSqlCmds Cmds;
};

// Checks each table's size both as the vector and through EntryCount. The Access table has two
// more entries than the SQL Server one, and the loop checks where its two Access-only entries sit.
TEST_F(RecogniserTest, TableSizes) {
  EXPECT_EQ(Cmds.CmdTable(DbVMssql).size(), 211u);
  EXPECT_EQ(Cmds.EntryCount(DbVMssql), 211);
  const auto& access = Cmds.CmdTable(DbVAccess);
  ASSERT_EQ(access.size(), 213u);
  // PARAMETERS follows the last OPEN entry, TRANSFORM the TRUNCATE entry.
  for (size_t i = 0; i < access.size(); ++i) {
    // Reading access[i - 1] assumes the code-528 entry is never at index 0. Type 653 is the one
    // AccessStarts expects from TAccessParameters, so the table entry and the made class agree.
    if (access[i].TokenCode == 528) {
      EXPECT_EQ(access[i - 1].StatementType, 184);
      EXPECT_EQ(access[i].StatementType, 653);
    }
    // Type 56 is what SqlServerStarts expects for TRUNCATE TABLE, and 652 is the type AccessStarts
    // expects from TAccessTransform.
    if (access[i].TokenCode == 527) {
      EXPECT_EQ(access[i - 1].StatementType, 56);
      EXPECT_EQ(access[i].StatementType, 652);
    }
  }
}

// The statement that starts at the first token of each text (splitter state 0).
TEST_F(RecogniserTest, SqlServerStarts) {
  // Parentheses around a SELECT at any depth still start a SELECT, but "(1)" and a bare procedure
  // call start nothing. BEGIN alone or before a plain block starts nothing, while TRY, CATCH, TRAN
  // and DIALOG each pick their own class. CREATE and ALTER PROCEDURE share a class but differ in
  // type (40 against 43).
  const StartCase cases[] = {
      {u"select 1", "TSelectSqlStatement", 2},
      {u"(select 1)", "TSelectSqlStatement", 2},
      {u"( (select 1))", "TSelectSqlStatement", 2},
      {u"(1)", "none", 1},
      {u"p1 1, 2", "none", 1},
      {u"delete from t", "TDeleteSqlStatement", 3},
      {u"update t set a = 1", "TUpdateSqlStatement", 4},
      {u"update statistics t", "TUnknownSqlStatement", 209},
      {u"insert into t values (1)", "TInsertSqlStatement", 5},
      {u"create table t (a int)", "TCreateTableSqlStatement", 6},
      {u"create view v as select 1", "TCreateViewSqlStatement", 7},
      {u"alter view v as select 1", "TCreateViewSqlStatement", 7},
      {u"create unique nonclustered index i on t (a)", "TCreateIndexSqlStatement", 26},
      {u"create index i on t (a)", "TCreateIndexSqlStatement", 26},
      {u"create database d", "TUnknownSqlStatement", 38},
      {u"merge into t using u on 1 = 1", "TMergeSqlStatement", 29},
      {u"alter table t add c int", "TAlterTableStatement", 31},
      {u"create procedure p as select 1", "TMssqlCreateProcedure", 40},
      {u"create proc p as select 1", "TMssqlCreateProcedure", 40},
      {u"alter proc p as select 1", "TMssqlCreateProcedure", 43},
      {u"create trigger tr on t for insert as select 1", "TMssqlCreateTrigger", 41},
      {u"alter trigger tr on t for insert as select 1", "TMssqlCreateTrigger", 44},
      {u"create function f() returns int as begin return 1 end", "TMssqlCreateFunction", 42},
      {u"alter function f() returns int", "TMssqlCreateFunction", 45},
      {u"if 1 = 1 select 1", "TMssqlIfElse", 46},
      {u"while 1 = 1 break", "TMssqlIfElse", 47},
      {u"go", "TMssqlGo", 49},
      {u"dbcc checkdb", "TMssqlDummyStmt", 50},
      {u"revoke select on t from u", "TMssqlDummyStmt", 53},
      {u"readtext t.c @p 1 1", "TMssqlDummyStmt", 54},
      {u"grant select on t to u", "TMssqlGrant", 55},
      {u"truncate table t", "TMssqlTruncateTable", 56},
      {u"begin dialog @h", "TMssqlBeginDialog", 91},
      {u"begin transaction", "TMssqlBeginTran", 93},
      {u"begin tran t1", "TMssqlBeginTran", 93},
      {u"begin distributed transaction", "TUnknownSqlStatement", 92},
      {u"begin try select 1 end try", "TMssqlBlock", 207},
      {u"begin catch select 1 end catch", "TMssqlBlock", 208},
      {u"begin select 1 end", "none", 1},
      {u"begin", "none", 1},
      {u"break", "TMssqlBreak", 94},
      {u"bulk insert t from 'f'", "TMssqlBulkInsert", 95},
      {u"checkpoint", "TUnknownSqlStatement", 227},
      {u"close c", "TMssqlClose", 96},
      {u"close master key", "TUnknownSqlStatement", 97},
      {u"close all symmetric keys", "TUnknownSqlStatement", 98},
      {u"commit", "TMssqlCommit", 219},
      {u"commit transaction", "TMssqlCommit", 219},
      {u"continue", "TMssqlContinue", 99},
      {u"deallocate c", "TMssqlDeallocate", 130},
      {u"declare @a int", "TMssqlDeclare", 131},
      {u"disable trigger tr on t", "TUnknownSqlStatement", 133},
      {u"enable trigger tr on t", "TUnknownSqlStatement", 173},
      {u"drop signature from p", "TMssqlDropDbObject", 163, 0},
      {u"drop counter signature from p", "TMssqlDropDbObject", 163, 0},
      {u"drop function f", "TMssqlDropDbObject", 147, 0},
      {u"drop xml schema collection c", "TMssqlDropDbObject", 172, 0},
      {u"drop index i on t", "TMssqlDropIndex", 149},
      {u"drop procedure p", "TMssqlDropProcedure", 155, 0},
      {u"drop proc p", "TMssqlDropProcedure", 155, 0},
      {u"drop table t", "TMssqlDropTable", 167},
      {u"drop view v", "TMssqlDropView", 171},
      {u"end conversation @h", "TMssqlEndConversation", 174},
      {u"execute as user = 'u'", "TMssqlExecuteAs", 175},
      {u"exec as caller", "TMssqlExecuteAs", 175},
      {u"exec p", "TMssqlExecute", 216},
      {u"execute p 1", "TMssqlExecute", 216},
      {u"fetch next from c", "TMssqlFetch", 176},
      {u"goto l1", "TMssqlGoTo", 177},
      {u"kill 55", "TUnknownSqlStatement", 178},
      {u"kill query notification subscription all", "TUnknownSqlStatement", 178},
      {u"open c", "TMssqlOpen", 182},
      {u"open master key decryption by password = 'p'", "TUnknownSqlStatement", 183},
      {u"print 1", "TMssqlPrint", 185},
      {u"raiserror('x', 16, 1)", "TMssqlRaiserror", 221},
      {u"receive * from q", "TUnknownSqlStatement", 187},
      {u"restore database d from disk = 'f'", "TUnknownSqlStatement", 189},
      {u"return 1", "TMssqlReturn", 199},
      {u"revert", "TMssqlRevert", 198},
      {u"rollback", "TMssqlRollback", 220},
      {u"rollback work", "TMssqlRollback", 220},
      {u"save tran s", "TMssqlSaveTran", 200},
      {u"send on conversation @h", "TMssqlSendOnConversation", 202},
      {u"set nocount on", "TMssqlSet", 203},
      {u"updatetext t.c @p 0 0", "TMssqlUpdateText", 210},
      {u"use master", "TMssqlUse", 211},
      {u"waitfor delay '00:00:01'", "TMssqlWaitFor", 212},
      {u"with x as (select 1) delete from t", "TDeleteSqlStatement(with)", 3},
      {u"with x as (select 1) select * from x", "TSelectSqlStatement(with)", 2},
      {u"with x (a) as (select 1), y as (select 2) update t set a = 1",
       "TUpdateSqlStatement(with)", 4},
      {u"with x as (select 1) insert into t select * from x", "TInsertSqlStatement(with)", 5},
      {u"with xmlnamespaces ('u' as n) select 1", "TUnknownSqlStatement", 214},
  };
  // Each case scans its own text and frees the statement at the end of the iteration through
  // unique_ptr.
  for (const StartCase& c : cases) {
    auto list = ScanMssql(c.Text);
    std::unique_ptr<TCustomSqlStatement> s(
        Cmds.NewStatementAt(SolidAt(*list, 0), 0, 0, nullptr));
    const std::string text = WideToUtf8(c.Text);
    EXPECT_EQ(ClassOf(s.get()), c.Class) << text;
    // Every "none" row here has Type 1, so LastType is compared with the constant and not with
    // c.Type.
    if (s) {
      EXPECT_EQ(s->SqlStatementType, c.Type) << text;
      EXPECT_EQ(s->DbVendor, c.Vendor) << text;
    } else {
      EXPECT_EQ(Cmds.LastType, 1) << text;
    }
  }
}

// LastType holds the type the table matched (186 for RAISERROR), while the made object may replace
// SqlStatementType with its class's own type (221).
TEST_F(RecogniserTest, MatchedTypeIsKeptForMatchClassesAndOwnForOthers) {
  // RAISERROR is matched as 186; the class carries its own type 221.
  auto list = ScanMssql(u"raiserror('x', 16, 1)");
  std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(SolidAt(*list, 0), 0, 0, nullptr));
  EXPECT_EQ(Cmds.LastType, 186);
  EXPECT_EQ(s->SqlStatementType, 221);
}

// The text yields whitespace, a line comment, a block comment and a semicolon before the final
// word, and each is offered at state 0.
TEST_F(RecogniserTest, LayoutTokensAndDelimitersStartNothing) {
  auto list = ScanMssql(u"  -- c\r\n/* d */;select");
  // Walks all tokens, not only solid ones, so layout tokens are offered too.
  for (TSourceToken* t : list->Items) {
    std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(t, 0, 0, nullptr));
    // Only the token with code 301, the trailing word, is expected to start a statement.
    if (t->TokenCode == 301)
      EXPECT_NE(s, nullptr);
    else
      EXPECT_EQ(s, nullptr) << WideToUtf8(t->SourceCode);
  }
}

// A label token makes TMssqlLabel even at state 2 with no current statement.
TEST_F(RecogniserTest, LabelAtAnyState) {
  auto list = ScanMssql(u"lbl:");
  TSourceToken* t = SolidAt(*list, 0);
  // Fails here if the scanner stops turning "lbl:" into a label token, before the recogniser is
  // blamed.
  ASSERT_EQ(t->TokenCode, TLzLexerMssql::cLabel);
  std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(t, 0, 2, nullptr));
  EXPECT_EQ(ClassOf(s.get()), "TMssqlLabel");
  EXPECT_EQ(s->SqlStatementType, 223);
}

// A token met inside the statement that the text's first token starts.
struct InsideCase {
  const char16_t* Text;
  // For example, in "insert into t values (1) select 2" the solid indices run insert 0, into 1, t
  // 2, values 3, ( 4, 1 5, ) 6, select 7.
  int Token;          // index of the solid token offered (from 0)
  const char* Class;  // "none": it stays in the current statement
};

// Each case makes the statement of token 0 at state 0, then offers token Token at state 2 with
// that statement as current. In the trigger text, the solid indices give insert 6, update 8,
// delete 10 and select 12. Only the select after AS starts a statement; the event list stays in
// the trigger. Likewise "update (a)" stays put, but "update (select 1)" starts an UPDATE.
TEST_F(RecogniserTest, SqlServerContextRules) {
  const InsideCase cases[] = {
      {u"insert into t values (1) select 2", 7, "TSelectSqlStatement"},
      {u"delete from t where x in (select y from u union select z from v)", 7, "none"},
      {u"delete from t where x in (select y from u union select z from v)", 12, "none"},
      {u"select a from t union all select b from u", 6, "none"},
      {u"select a from t intersect select b from u", 5, "none"},
      {u"select a from t select b from u", 4, "TSelectSqlStatement"},
      {u"create view v as select 1", 4, "none"},
      {u"alter view v as select 1", 4, "none"},
      {u"create table t as select 1", 4, "none"},
      {u"declare c cursor for select a from t", 4, "none"},
      {u"create function f() returns table as return select 1", 9, "none"},
      {u"update t set a = 1", 2, "none"},
      {u"select 1 from t where a = 1 update t set a = 1", 8, "TUpdateSqlStatement"},
      {u"create trigger tr on t after insert, update, delete as select 1", 6, "none"},
      {u"create trigger tr on t after insert, update, delete as select 1", 8, "none"},
      {u"create trigger tr on t after insert, update, delete as select 1", 10, "none"},
      {u"create trigger tr on t after insert, update, delete as select 1", 12,
       "TSelectSqlStatement"},
      {u"create trigger tr on t for update as select 1", 6, "none"},
      {u"create trigger tr on t instead of delete as select 1", 7, "none"},
      {u"merge t using u on a = b when matched then update set c = 1", 11, "none"},
      {u"merge t using u on a = b when matched then update set c = 1", 12, "none"},
      {u"merge t using u on a = b when not matched then insert (a) values (1)", 12, "none"},
      {u"merge t using u on a = b when matched then delete", 11, "none"},
      {u"alter table t add foreign key (a) references u (a) on delete cascade", 15, "none"},
      {u"alter table t add foreign key (a) references u (a) on update set null", 15, "none"},
      {u"alter table t add foreign key (a) references u (a) on update set null", 16, "none"},
      {u"alter table t add foreign key (a) references u (a) on update set default", 16,
       "none"},
      {u"alter table t disable trigger all", 3, "none"},
      {u"create procedure p with execute as owner as select 1", 4, "none"},
      {u"create procedure p with recompile, execute as owner as select 1", 6, "none"},
      {u"bulk insert t from 'f'", 1, "none"},
      {u"select * from t inner merge join u on 1 = 1", 5, "none"},
      {u"select * from t merge into u using v on 1 = 1", 4, "TMergeSqlStatement"},
      {u"grant select on t with grant option", 5, "none"},
      {u"select 1 update (a) set x = 1", 2, "none"},
      {u"select 1 update (select 1) set x = 1", 2, "TUpdateSqlStatement"},
      {u"insert into t values (1) set nocount on", 7, "TMssqlSet"},
  };

  for (const InsideCase& c : cases) {
    auto list = ScanMssql(c.Text);
    // Kept alive by the unique_ptr for the whole case; only a raw pointer is handed to the second
    // call.
    std::unique_ptr<TCustomSqlStatement> current(
        Cmds.NewStatementAt(SolidAt(*list, 0), 0, 0, nullptr));
    TSourceToken* t = SolidAt(*list, c.Token);
    // Stops this case if no solid token was found at the index, before t is dereferenced below.
    ASSERT_NE(t, nullptr) << WideToUtf8(c.Text);
    std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(t, 0, 2, current.get()));
    EXPECT_EQ(ClassOf(s.get()), c.Class)
        << WideToUtf8(c.Text) << " at " << WideToUtf8(t->SourceCode);
  }
}

// The first SET of an UPDATE and the first EXEC of an INSERT belong to it and
// consume its mark; the next one starts a statement.
TEST_F(RecogniserTest, WordInsideItsStatementConsumesTheMark) {
  // In "update t set a = 1 set b = 2" the first SET is solid 2 and the second is solid 6. In the
  // INSERT text the EXECs are solid 7 and 9.
  const struct {
    const char16_t* Text;
    int First;   // solid index of the word the statement takes
    int Second;  // solid index of the word met again
    const char* Class;
  } cases[] = {
      {u"update t set a = 1 set b = 2", 2, 6, "TMssqlSet"},
      {u"insert into t values (1) exec p exec q", 7, 9, "TMssqlExecute"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Text));
    auto list = ScanMssql(c.Text);
    std::unique_ptr<TCustomSqlStatement> owner(Cmds.NewStatementAt(SolidAt(*list, 0), 0, 0, nullptr));
    // A freshly made UPDATE or INSERT carries mark 1. The first word offered inside it yields null
    // and clears the mark to 0, so the same word met again starts its own statement.
    EXPECT_EQ(owner->NodeMark, 1);
    std::unique_ptr<TCustomSqlStatement> first(Cmds.NewStatementAt(SolidAt(*list, c.First), 0, 2, owner.get()));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(owner->NodeMark, 0);
    std::unique_ptr<TCustomSqlStatement> second(Cmds.NewStatementAt(SolidAt(*list, c.Second), 0, 2, owner.get()));
    EXPECT_EQ(ClassOf(second.get()), c.Class);
  }
}

// Tokens a new statement claims get status 11.
TEST_F(RecogniserTest, StatusElevenRuns) {
  struct MarkCase {
    const char16_t* Text;
    const char16_t* Marked;  // the texts of the tokens with status 11, joined
  };
  // The leading word itself is never marked. The INSERT rows include the whitespace between
  // claimed words, and each run stops at the word the statement ends its claim on. The GRANT rows
  // mark only solid tokens (no spaces) and stop before TO.
  const MarkCase cases[] = {
      {u"insert into t select * from u", u" into t select"},
      {u"insert into t values (1) select 2", u" into t values"},
      {u"insert t exec p", u" t exec"},
      {u"insert into t (a) default values", u" into t (a) default values"},
      {u"insert into t", u" into t"},
      {u"grant select, insert on t to u", u"select,insertont"},
      {u"grant execute on p to u; select 1", u"executeonp"},
      {u"with x as (select 1) delete from t", u" x as (select 1) delete"},
      {u"with x as (select 1) insert into t values (1)",
       u" x as (select 1) insert into t values"},
  };
  for (const MarkCase& c : cases) {
    auto list = ScanMssql(c.Text);
    std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(SolidAt(*list, 0), 0, 0, nullptr));
    ASSERT_NE(s, nullptr);
    // Joins the text of every token with status 11 in list order, whitespace tokens included, so
    // spaces appear in the result only where whitespace was marked.
    WideString marked;
    for (TSourceToken* t : list->Items)
      if (t->TokenStatus == 11) marked += t->SourceCode;
    EXPECT_EQ(WideToUtf8(marked), WideToUtf8(c.Marked)) << WideToUtf8(c.Text);
  }
}

// Solid indices of the text are ( 0, ( 1, select 2, 1 3, ) 4, ) 5, ( 6, 1 7, ) 8, exec 9, p 10, go
// 11. The raw token 0 is the outer "(", which still reports the SELECT type 2.
TEST_F(RecogniserTest, StatementTypeForTheGrammar) {
  auto list = ScanMssql(u"((select 1)) (1) exec p go");
  EXPECT_EQ(MssqlStatementTypeAt(Cmds, list->GetSourceTokens(0)), 2);
  EXPECT_EQ(MssqlStatementTypeAt(Cmds, SolidAt(*list, 6)), 1);   // (1)
  // Reported as 1 here, although NewStatementAt makes TMssqlExecute with type 216 for the same
  // word.
  EXPECT_EQ(MssqlStatementTypeAt(Cmds, SolidAt(*list, 9)), 1);   // exec: reported as 1
  EXPECT_EQ(MssqlStatementTypeAt(Cmds, SolidAt(*list, 11)), 49);
}

// Access tokens by hand: the Access scanner numbers PARAMETERS 528 and
// TRANSFORM 527; the other first codes are those of SQL Server.
TEST_F(RecogniserTest, AccessStarts) {
  struct AccessCase {
    int32_t Code;
    const char16_t* Word;
    const char16_t* Next;
    const char* Class;
    int Type;
    int Vendor;
  };
  const AccessCase cases[] = {
      {528, u"parameters", u"p", "TAccessParameters", 653, 3},
      {527, u"transform", u"count", "TAccessTransform", 652, 3},
      {426, u"alter", u"view", "TUnknownSqlStatement", 83, 3},
      // The SQL Server classes, with the Access vendor code.
      {314, u"drop", u"table", "TMssqlDropTable", 167, 3},
      {314, u"drop", u"index", "TMssqlDropIndex", 149, 3},
      {314, u"drop", u"procedure", "TMssqlDropProcedure", 155, 0},
      {314, u"drop", u"function", "TMssqlDropDbObject", 147, 0},
      {301, u"select", u"a", "TSelectSqlStatement", 2, 3},
  };
  for (const AccessCase& c : cases) {
    // The list is built by hand so the Access-only codes can be given without running an Access
    // scanner.
    TSourceTokenList list(true);
    // Three tokens per case: the keyword with the case's code, a whitespace token coded 259 and an
    // identifier coded 264 holding Next, so the recogniser can look one word ahead.
    for (auto [code, text, type] : {std::tuple{c.Code, c.Word, uint8_t(ttKeyword)},
                                    std::tuple{259, u" ", uint8_t(ttWhiteSpace)},
                                    std::tuple{264, c.Next, uint8_t(ttIdentifier)}}) {
      auto* t = new TSourceToken();
      t->TokenCode = code;
      t->SourceCode = text;
      t->TokenType = type;
      t->SetContainer(&list);
      // Each token records its container and the index Add returns, which GetSourceTokens(0) and
      // any look-ahead rely on.
      t->ListIndex = list.Add(t);
    }
    // Vendor code 3 with state 0 and no current statement. DROP PROCEDURE and DROP FUNCTION still
    // report vendor 0, unlike DROP TABLE and DROP INDEX.
    std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(list.GetSourceTokens(0), 3, 0, nullptr));
    EXPECT_EQ(ClassOf(s.get()), c.Class) << WideToUtf8(c.Word) << " " << WideToUtf8(c.Next);
    if (s) {
      EXPECT_EQ(s->SqlStatementType, c.Type);
      EXPECT_EQ(s->DbVendor, c.Vendor);
    }
  }
}

// No whitespace tokens are added here, so raw index 2 is the select and index 1 the identifier.
TEST_F(RecogniserTest, AccessRefusesSelectInsideTransform) {
  TSourceTokenList list(true);
  for (auto [code, text] : {std::pair{527, u"transform"}, std::pair{264, u"x"},
                            std::pair{301, u"select"}}) {
    auto* t = new TSourceToken();
    t->TokenCode = code;
    t->SourceCode = text;
    t->TokenType = code == 264 ? ttIdentifier : ttKeyword;
    t->SetContainer(&list);
    t->ListIndex = list.Add(t);
  }
  std::unique_ptr<TCustomSqlStatement> transform(Cmds.NewStatementAt(list.GetSourceTokens(0), 3, 0, nullptr));
  ASSERT_EQ(transform->SqlStatementType, 652);
  // The select is offered at state 2 inside the TRANSFORM under vendor 3 and must be refused.
  std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(list.GetSourceTokens(2), 3, 2, transform.get()));
  EXPECT_EQ(s, nullptr);
  // SQL Server refuses it inside ALTER VIEW instead, and accepts it here.
  std::unique_ptr<TCustomSqlStatement> t(Cmds.NewStatementAt(list.GetSourceTokens(2), 0, 2, transform.get()));
  // The same token and current statement under vendor 0 do make a statement.
  EXPECT_NE(t, nullptr);
}

// Without registered classes the recogniser makes statement-base objects that
// carry the type of the class they stand for.
TEST(RecogniserPlaceholders, UnbuiltClassesGiveTheBaseWithTheirType) {
  // A plain recogniser outside the fixture, so no ProbeScope is in force.
  TLzSqlCmds cmds;
  struct Case {
    const char16_t* Text;
    int Type;
  };
  for (const Case& c : {Case{u"select 1", 2}, Case{u"exec p", 216}, Case{u"raiserror('x',1,1)", 221},
                        Case{u"alter proc p as select 1", 43}}) {
    auto list = ScanMssql(c.Text);
    std::unique_ptr<TCustomSqlStatement> s(cmds.NewStatementAt(SolidAt(*list, 0), 0, 0, nullptr));
    ASSERT_NE(s, nullptr);
    // Count means the type has no class. The base-class check applies only when a class exists but
    // is not registered, while the type check below holds in every case; RAISERROR still reports
    // its own 221.
    const TLzStmtClass cls = StatementClassOfType(static_cast<uint16_t>(c.Type));
    if (cls != TLzStmtClass::Count && !IsStatementClassRegistered(cls)) {
      EXPECT_EQ(WideToUtf8(s->ClassName()), "TCustomSqlStatement");
    }
    EXPECT_EQ(s->SqlStatementType, c.Type);
  }
}

}  // namespace

namespace {

// The lookup that starts at the first entry of the token's code answers as the
// walk over the whole table, for every token of the corpus scripts (words in
// any case, and words with characters beyond ASCII, included).
TEST_F(RecogniserTest, IndexedLookupAnswersAsTheWholeTable) {
  namespace fs = std::filesystem;
  // A dialect's table is named by its vendor.
  struct Case {
    const char* Folder;
    uint8_t Vendor;
  };
  // The mssql scripts are read twice, once for the SQL Server table and once for the Access table.
  const Case cases[] = {{"mssql", DbVMssql},
                        {"mssql", DbVAccess},
                        {"oracle", DbVOracle},
                        {"mysql", DbVMysql},
                        {"db2", DbVDB2}};
  const WideString extra = u"select 1; SeLeCt 2; CREATE TABLE t (a int); create İndex i on t (a);\r\n"
                           u"alter table t add b int; grant select on t to u; create procedure p as select 1\r\n";
  int checked = 0;
  for (const Case& c : cases) {
    std::vector<WideString> texts = {extra};
    const fs::path dir = fs::path(TESSARO_SHARED_DIR) / "corpus" / c.Folder;
    // A missing folder is skipped without failing; only the extra text is checked then.
    if (fs::is_directory(dir)) {
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() != ".md") files.push_back(e.path());
      // Sorted so the same first 40 files are chosen on every run, whatever order the directory
      // lists them in.
      std::sort(files.begin(), files.end());
      for (size_t i = 0; i < files.size() && i < 40; ++i) {
        TWideStringList lines;
        // A file that fails to load is skipped.
        if (lines.LoadFromFile(Utf8ToWide(files[i].string()))) texts.push_back(lines.GetText());
      }
    }
    const std::vector<TLzSqlCmd>& table = Cmds.CmdTable(c.Vendor);
    for (const WideString& text : texts) {
      // A new driver per text splits it so each token carries the code the dialect's own lexing
      // pass gives it.
      TTessaro driver(c.Vendor);
      driver.SetSqlText(text);
      driver.GetRawSqlStatements();
      for (TSourceToken* t : driver.SourceTokenList()->Items) {
        if (!t->IsSolid()) continue;
        ++checked;
        // Compares the indexed Lookup with the linear Match over the whole table. The first
        // mismatch ends the test and reports the token's text and position.
        ASSERT_EQ(Cmds.Lookup(t, c.Vendor), TLzSqlCmds::Match(t, table))
            << c.Folder << " " << WideToUtf8(t->SourceCode) << " at " << t->XPosition << ","
            << t->YPosition;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// What a splitter need not ask: for every token whose code the creator says
// starts nothing inside a statement, the creator answers nil there; an entry
// added for such a code is seen at once.
TEST_F(RecogniserTest, CodesThatStartNothingInsideAStatement) {
  // Covers a nested SELECT, CREATE, INSERT, UPDATE, IF with BEGIN and ELSE, a label with GOTO,
  // EXEC, a WITH list and GO, so codes fall on both sides of the check.
  const WideString text =
      u"select a from t where b in (select c from u); create table t (a int);\r\n"
      u"insert into t select 1; update t set a = 1; if 1 = 1 begin print 'x' end else delete t\r\n"
      u"lbl: goto lbl; exec p 1; with c as (select 1 x) select x from c; go\r\n";
  for (uint8_t vendor : {DbVMssql, DbVAccess}) {
    TTessaro driver(vendor);
    driver.SetSqlText(text);
    driver.GetRawSqlStatements();
    int nothing = 0, asked = 0;
    for (TSourceToken* t : driver.SourceTokenList()->Items) {
      if (!t->IsSolid()) continue;
      // Codes that may start something inside a statement are only counted, not offered.
      if (!Cmds.StartsNothingInside(t->TokenCode, vendor)) {
        ++asked;
        continue;
      }
      ++nothing;
      // Offered at state 2 with no current statement, using the vendor constant rather than 0 or
      // 3, and it must yield null.
      std::unique_ptr<TCustomSqlStatement> s(Cmds.NewStatementAt(t, vendor, 2, nullptr));
      EXPECT_EQ(s, nullptr) << int(vendor) << " " << WideToUtf8(t->SourceCode);
    }
    // Both counters must be positive so the text exercises both branches for each vendor.
    EXPECT_GT(nothing, 0);
    EXPECT_GT(asked, 0);
  }
  ASSERT_TRUE(Cmds.StartsNothingInside(mssql::kwWHERE, DbVMssql));
  // Adding an entry for WHERE changes the answer at once, with no rebuild step. The change stays
  // in this fixture's Cmds.
  Cmds.AddCmd(DbVMssql, mssql::kwWHERE, {}, 2);
  EXPECT_FALSE(Cmds.StartsNothingInside(mssql::kwWHERE, DbVMssql));
}

// The one creator of Oracle, MySQL and DB2 with what each dialect gives it: the
// WITH-list flag, DB2's starts by the token alone, Oracle's PL/SQL units that no
// pattern names, and the shared rule that a SELECT inside an INSERT stays there.
TEST_F(RecogniserTest, DelimitedDialectsDifferOnlyWhereTheySay) {
  struct Case {
    uint8_t Vendor;
    const char16_t* Text;
    uint8_t State;
    int CurrentType;  // the statement being collected, 0 for none
    const char* Made;
    int LastType;
    int32_t FirstCode = 0;  // the code the lexing pass gives the first token, 0: the scanner's
  };
  // Only Oracle and DB2 make a SELECT from a WITH list; MySQL makes nothing. DB2's VALUES at state
  // 0 makes a SELECT while LastType stays 1. With current type 5, a SELECT at state 2 stays
  // inside, but with type 3 it starts a new one. MySQL's DROP TABLE makes type 30 while LastType
  // is 371.
  const Case cases[] = {
      {DbVOracle, u"with x as (select 1 from t) select 1 from x", 0, 0, "TSelectSqlStatement(with):2", 2},
      {DbVDB2, u"with x as (select 1 from t) select 1 from x", 0, 0, "TSelectSqlStatement(with):2", 2},
      {DbVMysql, u"with x as (select 1 from t) select 1 from x", 0, 0, "none", 1},
      {DbVDB2, u"values 1", 0, 0, "TSelectSqlStatement:2", 1},
      {DbVDB2, u"values 1", 2, 0, "none", 1},
      {DbVDB2, u"-- <ScriptOptions statementTerminator=\"@\"/>", 2, 0, "TDb2DummyStmt:592", 1,
       db2::cScriptOptions},
      {DbVOracle, u"values 1", 0, 0, "none", 1},
      {DbVOracle, u"declare x number; begin null; end;", 0, 0, "TPlsqlStatement:19", 19},
      {DbVOracle, u"begin null; end;", 2, 0, "none", 1},
      {DbVOracle, u"function f return number", 0, 0, "TPlsqlStatement:21", 21},
      {DbVMysql, u"declare x int", 0, 0, "TUnknownSqlStatement:364", 364},
      {DbVOracle, u"select 1 from t", 2, 5, "none", 2},
      {DbVMysql, u"select 1 from t", 2, 5, "none", 2},
      {DbVOracle, u"select 1 from t", 2, 3, "TSelectSqlStatement:2", 2},
      {DbVDB2, u"update t set a = 1", 2, 3, "TUpdateSqlStatement:4", 4},
      {DbVMysql, u"create table t (a int)", 0, 0, "TCreateTableSqlStatement:6", 6},
      {DbVMysql, u"drop table t", 0, 0, "TDropTableSqlStatement:30", 371},
  };
  for (const Case& c : cases) {
    auto tokens = grammartest::Scan(c.Vendor, c.Text);
    // Replaces the scanner's code of the first token when the case names one, as the ScriptOptions
    // row needs.
    if (c.FirstCode != 0) tokens->GetSourceTokens(0)->TokenCode = c.FirstCode;
    // The current statement is built bare with only its vendor and type set, and is passed only
    // when CurrentType is nonzero.
    TCustomSqlStatement current(c.Vendor);
    current.SqlStatementType = static_cast<uint16_t>(c.CurrentType);
    // A fresh recogniser per case, so LastType reflects only this call.
    TLzSqlCmds cmds;
    std::unique_ptr<TCustomSqlStatement> s(cmds.NewStatementAt(
        tokens->GetSourceTokens(0), c.Vendor, c.State, c.CurrentType != 0 ? &current : nullptr));
    // Class and type are joined into one string so one expectation checks both, e.g.
    // "TPlsqlStatement:19".
    const std::string made =
        s ? ClassOf(s.get()) + ":" + std::to_string(s->SqlStatementType) : std::string("none");
    EXPECT_EQ(made, c.Made) << int(c.Vendor) << " " << WideToUtf8(c.Text);
    EXPECT_EQ(cmds.LastType, c.LastType) << int(c.Vendor) << " " << WideToUtf8(c.Text);
  }
}

}  // namespace
