// Splitting SQL Server scripts into statements through the driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/widestrings.h"
#include "stmttestutil.h"
#include "sharedtestutil.h"

using namespace stmttest;

namespace {

struct SplitCase {
  const char16_t* Text;
  const char* Statements;
};

class SplitTest : public ::testing::Test {
 protected:
  // Splits Text; returns the split's result.
  int32_t Split(const WideString& Text) {
    Driver.SetSqlText(Text);
    return Driver.GetRawSqlStatements();
  }

  // Splits the case's text and checks its statements and that they cover the
  // tokens; the list, or nil when the split made none.
  TLzStatementList* ExpectSplit(const SplitCase& c) {
    const std::string text = WideToUtf8(c.Text);
    Split(c.Text);
    TLzStatementList* list = Driver.SqlStatements();
    EXPECT_NE(list, nullptr) << text;
    if (list == nullptr) return nullptr;
    EXPECT_EQ(Describe(list), c.Statements) << text;
    EXPECT_EQ(CheckCoverage(*Driver.SourceTokenList(), list), "") << text;
    return list;
  }

  ProbeScope Probes;
  TCustomTessaro Driver{0};
};

TEST_F(SplitTest, SqlServerScripts) {
  const SplitCase cases[] = {
      {u"select 1", "TSelectSqlStatement:2"},
      {u"select 1;; select 2", "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      {u"select 1 select 2 from t where a in (select 3 union select 4)",
       "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      {u"p1 1, 2\r\nGO\r\np2 3",
       "TMssqlExecute(by name):216 TMssqlGo:49 TMssqlExecute(by name):216"},
      {u"select 1 go", "TSelectSqlStatement:2"},
      {u"select 1\r\ngo\r\nselect 2", "TSelectSqlStatement:2 TMssqlGo:49 TSelectSqlStatement:2"},
      {u"IF x = 1 SELECT 1 ELSE SELECT 2; SELECT 3", "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"IF x = 1 SELECT 1; ELSE SELECT 2; SELECT 3", "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"IF x = 1 SELECT 1 ELSE SELECT 2 SELECT 3", "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"IF x = 1 SELECT 1 SELECT 2", "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"IF x = 1 IF y = 2 SELECT 1 ELSE SELECT 2 SELECT 3",
       "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"IF x = 1 BEGIN SELECT 1 END ELSE BEGIN SELECT 2 END SELECT 3",
       "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"IF x = 1 BEGIN SELECT 1 END; ELSE BEGIN SELECT 2 END; SELECT 3",
       "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"WHILE 1 = 1 BEGIN IF x = 1 BREAK ELSE CONTINUE END SELECT 1",
       "TMssqlIfElse:47 TSelectSqlStatement:2"},
      {u"BEGIN BEGIN TRAN SELECT 1 END SELECT 2", "TMssqlBlock:48 TSelectSqlStatement:2"},
      // BEGIN before a word of a statement of its own opens no inner block.
      {u"BEGIN\r\nBEGIN TRANSACTION\r\nupdate t set a = 1\r\nCOMMIT TRANSACTION\r\nEND\r\nselect 1",
       "TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"BEGIN\r\nBEGIN DISTRIBUTED TRANSACTION\r\nupdate t set a = 1\r\nCOMMIT TRANSACTION\r\nEND\r\n"
       u"select 1",
       "TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"BEGIN BEGIN DIALOG CONVERSATION @h FROM SERVICE s TO SERVICE 't' END SELECT 1",
       "TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"BEGIN BEGIN DIALOG @h FROM SERVICE s TO SERVICE 't' END SELECT 1",
       "TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"BEGIN BEGIN CONVERSATION TIMER (@h) TIMEOUT = 60 END SELECT 1",
       "TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"BEGIN SELECT CASE WHEN a = 1 THEN 2 END BEGIN SELECT 1 END END SELECT 2",
       "TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"BEGIN END CONVERSATION @h END SELECT 1", "TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"BEGIN; SELECT 1 END", "TMssqlBlock:48"},
      {u"CREATE PROCEDURE p AS SELECT 1 SELECT 2\r\nGO\r\nSELECT 3",
       "TMssqlCreateProcedure:40 TMssqlGo:49 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p AS BEGIN SELECT 1 END SELECT 2",
       "TMssqlCreateProcedure:40 TSelectSqlStatement:2"},
      {u"CREATE PROCEDURE p AS SELECT 1\r\nALTER PROCEDURE q AS SELECT 2",
       "TMssqlCreateProcedure:40 TMssqlCreateProcedure:43"},
      {u"create procedure p with execute as owner as select 1",
       "TMssqlCreateProcedure:40"},
      {u"create trigger tr on t after insert, update as begin update t set a = 1 end\r\n"
       u"go\r\nselect 1",
       "TMssqlCreateTrigger:41 TMssqlGo:49 TSelectSqlStatement:2"},
      {u"BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH SELECT 3",
       "TMssqlBlock:207 TMssqlBlock:208 TSelectSqlStatement:2"},
      {u"BEGIN TRY BEGIN TRY SELECT 1 END TRY BEGIN CATCH END CATCH END TRY "
       u"BEGIN CATCH END CATCH",
       "TMssqlBlock:207 TMssqlBlock:208"},
      {u"SELECT CASE WHEN a = 1 THEN 2 ELSE 3 END FROM t SELECT 4",
       "TSelectSqlStatement:2 TSelectSqlStatement:2"},
      {u"update t set a = 1 where b = 2 delete from t",
       "TUpdateSqlStatement:4 TDeleteSqlStatement:3"},
      {u"insert into t select * from u insert into v values (1)",
       "TInsertSqlStatement:5 TInsertSqlStatement:5"},
      {u"declare @a int set @a = 1 print @a",
       "TMssqlDeclare:131 TMssqlSet:203 TMssqlPrint:185"},
      {u"create table t (a int, constraint pk primary key (a))\r\ngo",
       "TCreateTableSqlStatement:6 TMssqlGo:49"},
      {u"exec p 1\r\nexec q", "TMssqlExecute:216 TMssqlExecute:216"},
      {u"alter queue q with activation (execute as owner)", "TUnknownSqlStatement:74"},
      {u"create queue q with status = on, activation (procedure_name = p, max_queue_readers = 5,\r\n"
       u"execute as 'u') on [default]",
       "TUnknownSqlStatement:117"},
      {u"create schema s create table t (a int) grant select on t to u",
       "TUnknownSqlStatement:122"},
      {u"grant execute on p to u select 1", "TMssqlGrant:55 TSelectSqlStatement:2"},
      {u"with x as (select 1) select * from x; select 2",
       "TSelectSqlStatement(with):2 TSelectSqlStatement:2"},
      {u"-- header\r\n/* note */\r\nselect 1 -- tail\r\n", "TSelectSqlStatement:2"},
      // An unclosed BEGIN or CASE cut off by GO leaves the next batch alone.
      {u"BEGIN BEGIN\r\nGO\r\nBEGIN SELECT 1 END\r\nSELECT 2",
       "TMssqlBlock:48 TMssqlGo:49 TMssqlBlock:48 TSelectSqlStatement:2"},
      {u"select case when a = 1 then 1\r\nGO\r\nIF x = 1 SELECT 1 ELSE SELECT 2 SELECT 3",
       "TSelectSqlStatement:2 TMssqlGo:49 TMssqlIfElse:46 TSelectSqlStatement:2"},
      {u"BEGIN TRY BEGIN TRY SELECT 1\r\nGO\r\nBEGIN TRY SELECT 2 END TRY SELECT 3",
       "TMssqlBlock:207 TMssqlGo:49 TMssqlBlock:207 TSelectSqlStatement:2"},
      // A statement that starts right after an unknown one goes on as any other.
      {u"select 1; xyz\r\nGO\r\np1 2",
       "TSelectSqlStatement:2 TUnknownSqlStatement:1 TMssqlGo:49 TMssqlExecute(by name):216"},
      {u"select 1; xyz\r\nCREATE PROCEDURE p AS SELECT 1 SELECT 2",
       "TSelectSqlStatement:2 TUnknownSqlStatement:1 TMssqlCreateProcedure:40"},
      {u"select 1; xyz\r\nBEGIN TRY SELECT 1 END TRY SELECT 2",
       "TSelectSqlStatement:2 TUnknownSqlStatement:1 TMssqlBlock:207 TSelectSqlStatement:2"},
  };
  for (const SplitCase& c : cases) {
    TLzStatementList* list = ExpectSplit(c);
    if (list == nullptr) continue;
    for (int i = 0; i < list->Count(); ++i) {
      EXPECT_EQ(list->GetStatements(i)->OwnerTessaro, &Driver);
    }
  }
}

// A SELECT in the parentheses of an INSERT's head (a derived-table target, the
// count of TOP) ends nothing; the source query and what follows split as
// before. UPDATE and DELETE over derived tables split the same way.
TEST_F(SplitTest, ChangesOverDerivedTables) {
  const SplitCase cases[] = {
      {u"INSERT INTO (SELECT a FROM t) x SELECT b FROM u", "TInsertSqlStatement:5"},
      {u"insert into (select a from t) x select b from u select 1",
       "TInsertSqlStatement:5 TSelectSqlStatement:2"},
      {u"insert ((select a from t)) select b from u; select 1",
       "TInsertSqlStatement:5 TSelectSqlStatement:2"},
      {u"insert (select a from t) x values (1) select 2",
       "TInsertSqlStatement:5 TSelectSqlStatement:2"},
      {u"insert top (10) percent into (select a from t) x select b from u",
       "TInsertSqlStatement:5"},
      {u"insert top ((select count(*) from v)) into t select b from u", "TInsertSqlStatement:5"},
      {u"insert into (select a from t) x exec p select 1",
       "TInsertSqlStatement:5 TSelectSqlStatement:2"},
      {u"with c as (select 1 a) insert into (select a from t) x select a from c; select 2",
       "TInsertSqlStatement(with):5 TSelectSqlStatement:2"},
      // Unchanged: a parenthesised source query, a column list.
      {u"insert into t (select 1) select 2", "TInsertSqlStatement:5 TSelectSqlStatement:2"},
      {u"insert into t (a) select 1 from u update t set a = 1",
       "TInsertSqlStatement:5 TUpdateSqlStatement:4"},
      {u"update (select a from t) x set a = 1 select 2",
       "TUpdateSqlStatement:4 TSelectSqlStatement:2"},
      {u"delete x from (select a from t) x where a = 1 select 2",
       "TDeleteSqlStatement:3 TSelectSqlStatement:2"},
  };
  for (const SplitCase& c : cases) {
    if (ExpectSplit(c) == nullptr) continue;
    EXPECT_EQ(Driver.Parse(), 0) << WideToUtf8(c.Text) << " " << WideToUtf8(Driver.ErrorMessages());
  }
}

TEST_F(SplitTest, EmptyStatementBecomesAComment) {
  Split(u"select 1;;");
  TLzStatementList* list = Driver.SqlStatements();
  ASSERT_EQ(list->Count(), 1);
  const TSourceTokenList& tokens = list->GetStatements(0)->SourceTokenList;
  // select, blank, 1, ;, ; and the line break that ends the input
  ASSERT_EQ(tokens.GetCount(), 6);
  TSourceToken* second = tokens.GetSourceTokens(4);
  EXPECT_EQ(second->SourceCode, u";");
  EXPECT_EQ(second->TokenType, ttDoubleHyphenComment);
  EXPECT_EQ(second->TokenCode, cLineComment);
  // The first delimiter ends the statement.
  EXPECT_EQ(list->GetStatements(0)->EndToken, tokens.GetSourceTokens(3));
}

TEST_F(SplitTest, NoStatementCanStart) {
  std::vector<WideString> fired;
  Driver.OnTokenlizerTokenError = [&](TLzComponent*, TSourceToken* T) { fired.push_back(T->SourceCode); };
  EXPECT_EQ(Split(u"select 1;\r\n  p2 1, 2; select 3"), 1);
  EXPECT_EQ(Describe(Driver.SqlStatements()),
            "TSelectSqlStatement:2 TUnknownSqlStatement:1 TSelectSqlStatement:2");
  EXPECT_EQ(fired, std::vector<WideString>{u"p2"});
  ASSERT_EQ(Driver.ErrorCount(), 1);
  const TSyntaxError& e = Driver.SyntaxErrors(1);
  EXPECT_EQ(e.Token, u"p2");
  EXPECT_EQ(e.XPosition, 2);
  EXPECT_EQ(e.YPosition, 3);
  EXPECT_EQ(e.Hint, u"Error when tokenlize");
  EXPECT_EQ(e.ErrorType, 3);
  EXPECT_EQ(Driver.ErrorMessages(), u"p2(2,3) expected token:Error when tokenlize");
  TCustomSqlStatement* unknown = Driver.SqlStatements()->GetStatements(1);
  EXPECT_EQ(unknown->GetFirstSourceToken()->TokenType, ttSplitFailed);
  // The unknown statement runs to the semicolon.
  EXPECT_EQ(unknown->GetPreparedSqlText(), u"p2 1, 2");
}

TEST_F(SplitTest, UnknownStatementEndsWhereAStatementStarts) {
  EXPECT_EQ(Split(u"select 1; xyz abc select 2 from t"), 1);
  EXPECT_EQ(Describe(Driver.SqlStatements()),
            "TSelectSqlStatement:2 TUnknownSqlStatement:1 TSelectSqlStatement:2");
  EXPECT_EQ(CheckCoverage(*Driver.SourceTokenList(), Driver.SqlStatements()), "");
}

TEST_F(SplitTest, RawStatementEventAndHandlers) {
  std::vector<std::string> events;
  Driver.OnGetRawSqlStatement = [&](TLzComponent* Sender, int32_t Type, int32_t First, int32_t Last) {
    EXPECT_EQ(Sender, &Driver);
    events.push_back(std::to_string(Type) + ":" + std::to_string(First) + "-" + std::to_string(Last));
  };
  bool linked = false;
  Driver.OnLinkColumn = [&](TLz_Node*, TSourceToken*, TCustomSqlStatement*) { linked = true; };
  Split(u"select 1; select 2\r\ngo");
  // select(0) ' '(1) 1(2) ;(3) ' '(4) select(5) ' '(6) 2(7) CRLF(8) go(9)
  EXPECT_EQ(events, (std::vector<std::string>{"2:0-3", "2:5-8", "49:9-9"}));
  TCustomSqlStatement* s = Driver.SqlStatements()->GetStatements(0);
  EXPECT_TRUE(static_cast<bool>(s->Extras().OnLinkColumn));
  EXPECT_TRUE(static_cast<bool>(s->OnParserTokenError()));
  EXPECT_FALSE(static_cast<bool>(s->Extras().OnField));
  s->Extras().OnLinkColumn(nullptr, nullptr, s);
  EXPECT_TRUE(linked);
  // The separators after a statement's end join it.
  EXPECT_EQ(s->SourceTokenList.GetCount(), 5);
}

// A statement's tokens are the same whether or not handlers watch the split
// (a handler reads the statements while the split goes on), and each token
// names the statement that holds it.
TEST_F(SplitTest, StatementTokensWithAndWithoutWatchingHandlers) {
  const char16_t* scripts[] = {
      u"select 1; select 2\r\ngo\r\n\r\n  -- note\r\nselect 3",
      u"if @a = 1 begin select 1; end else select 2;\r\n;\r\nupdate t set a = 1",
      u"select 1\r\n) oops ; x y z\r\ninsert into t values (1)\r\ngo",
      u"create procedure p as begin select 1 end\r\ngo\r\nexec p",
  };
  // Per statement: its class, its tokens' list indexes, and whether every
  // token names it as its owner (set by the splitter's plain add or not).
  auto shape = [](TLzStatementList* List) {
    std::string text;
    for (int i = 0; i < List->Count(); ++i) {
      TCustomSqlStatement* s = List->GetStatements(i);
      text += WideToUtf8(s->ClassName()) + "[";
      for (TSourceToken* t : s->SourceTokenList.Items)
        text += std::to_string(t->ListIndex) + (t->GetOwnerStatement() == s ? "" : "?") + " ";
      text += "] ";
    }
    return text;
  };
  for (const char16_t* script : scripts) {
    SCOPED_TRACE(WideToUtf8(script));
    Driver.OnGetRawSqlStatement = nullptr;
    Driver.OnTokenlizerTokenError = nullptr;
    Split(script);
    const std::string plain = shape(Driver.SqlStatements());
    // What the handlers see of the statements listed so far: each time, the
    // statements then listed hold the tokens they hold at the end.
    std::vector<std::string> seen;
    Driver.OnGetRawSqlStatement = [&](TLzComponent*, int32_t, int32_t, int32_t) {
      seen.push_back(shape(Driver.SqlStatements()));
    };
    Driver.OnTokenlizerTokenError = [&](TLzComponent*, TSourceToken*) {
      seen.push_back(shape(Driver.SqlStatements()));
    };
    Split(script);
    EXPECT_EQ(shape(Driver.SqlStatements()), plain);
    EXPECT_GE(seen.size(), static_cast<size_t>(Driver.SqlStatements()->Count()));
    for (const std::string& listed : seen) EXPECT_EQ(plain.compare(0, listed.size(), listed), 0) << listed;
    EXPECT_EQ(CheckCoverage(*Driver.SourceTokenList(), Driver.SqlStatements()), "");
  }
  Driver.OnGetRawSqlStatement = nullptr;
  Driver.OnTokenlizerTokenError = nullptr;
}

TEST_F(SplitTest, StatementsOfARunLiveUntilTheNextRequest) {
  Split(u"select 1; select 2");
  ASSERT_EQ(Driver.SqlStatements()->Count(), 2);
  Split(u"select 3");
  EXPECT_EQ(Driver.SqlStatements()->Count(), 1);
}

// The splitter's look-ahead over layout and comments is as long as the
// layout, however far into the script: thousands of layout tokens before an
// ELSE, and thousands of statements before it.
TEST_F(SplitTest, LookAheadFarIntoALongScript) {
  WideString layout, many, manyExpected;
  for (int i = 0; i < 3000; ++i) layout += u"\r\n-- note\r\n  /* more */ ";
  for (int i = 0; i < 3000; ++i) {
    many += u"select 1;\r\n";
    manyExpected += u"TSelectSqlStatement:2 ";
  }
  const WideString ifElse = u"IF x = 1 SELECT 1" + layout + u"ELSE SELECT 2; SELECT 3";
  const struct {
    WideString Text;
    std::string Statements;
  } cases[] = {
      {ifElse, "TMssqlIfElse:46 TSelectSqlStatement:2"},
      {many + ifElse, WideToUtf8(manyExpected) + "TMssqlIfElse:46 TSelectSqlStatement:2"},
  };
  for (const auto& c : cases) {
    Split(c.Text);
    TLzStatementList* list = Driver.SqlStatements();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Describe(list), c.Statements);
    EXPECT_EQ(CheckCoverage(*Driver.SourceTokenList(), list), "");
  }
}

// The split and the parse leave blanks as records, and the records of a long
// script's passed entries move into a compact table: a token made afterwards,
// from a record or from that table, by a statement's walk or the driver's, is
// the token a run that made every token before the split gives. The long
// blank at the start fits no compact entry: its chunk stays as it is.
TEST(SplitBlanks, MadeLateAsMadeEarly) {
  const struct {
    uint8_t Vendor;
    WideString Head;
    const char16_t* Unit;
    int Repeat;
  } cases[] = {
      {DbVMssql, u"", u"insert into t ( a , b )\r\n values (1, 2);\r\nselect a , b from t where x = 1;\r\n", 3000},
      {DbVMssql, u"select 1" + WideString(5000, u' ') + u"\r\n",
       u"if @a = 1\n\tbegin select 1\rend else  select 2\n\ngo\n", 6000},
      {DbVMssql, u"", u"create procedure p as\r\n  select 1\r\n  select 2\r\ngo\r\n", 8000},
      {DbVOracle, u"", u"select a , b from dual where x = 1;\nbegin\n  null;\nend;\n/\n", 5000},
  };
  // Per statement its first token and count, then per token what a client
  // reads of it; made in that order.
  auto shape = [](TCustomTessaro& Driver) {
    TLzStatementList* statements = Driver.SqlStatements();
    std::vector<std::string> rows;
    std::unordered_map<const TCustomSqlStatement*, int> indexOf;
    for (int i = 0; i < statements->Count(); ++i) {
      TCustomSqlStatement* s = statements->GetStatements(i);
      indexOf[s] = i;
      const TSourceTokenList& own = s->SourceTokenList;
      rows.push_back("statement " + std::to_string(own.GetCount() > 0 ? own.GetSourceTokens(0)->ListIndex : -1) +
                     " " + std::to_string(own.GetCount()));
    }
    TSourceTokenList& list = *Driver.SourceTokenList();
    for (int i = 0; i < list.GetCount(); ++i) {
      const TSourceToken* t = list.GetSourceTokens(i);
      const auto owner = indexOf.find(t->GetOwnerStatement());
      rows.push_back(std::to_string(i) + " " + WideToUtf8(t->SourceCode) + "|" + std::to_string(t->TokenType) + " " +
                     std::to_string(t->TokenCode) + " " + std::to_string(t->TokenStatus) + " " +
                     std::to_string(t->Vendor) + " " + std::to_string(t->XPosition) + "," +
                     std::to_string(t->YPosition) + " " + std::to_string(t->ListIndex) +
                     (t->Container() == &list ? "" : " elsewhere") + " owner " +
                     std::to_string(owner == indexOf.end() ? -1 : owner->second));
    }
    return rows;
  };
  for (const auto& c : cases) {
    WideString text = c.Head;
    for (int i = 0; i < c.Repeat; ++i) text += c.Unit;
    SCOPED_TRACE(WideToUtf8(c.Unit));
    TCustomTessaro early(c.Vendor), late(c.Vendor);
    early.OnAfterTokenize = [](TLzComponent*, TSourceTokenList* List) {
      for (TSourceToken* t : List->Items) (void)t;
    };
    for (TCustomTessaro* driver : {&early, &late}) {
      driver->SetSqlText(text);
      driver->Parse();
    }
    // Blanks of the late run whose chunk of records went back.
    const TLzTokenSlots& items = late.SourceTokenList()->Items;
    int compact = 0;
    for (size_t i = 0; i < items.size(); ++i)
      compact += items.Entry(i) == nullptr && !items.Records()->Holds(i) ? 1 : 0;
    EXPECT_GT(compact, 20000);
    const std::vector<std::string> expected = shape(early), got = shape(late);
    ASSERT_EQ(got.size(), expected.size());
    const auto differs = std::mismatch(got.begin(), got.end(), expected.begin());
    if (differs.first != got.end()) {
      EXPECT_EQ(*differs.first, *differs.second);
    }
  }
}

// MS Access text goes through the same splitter with the Access recogniser.
TEST_F(SplitTest, AccessScripts) {
  TCustomTessaro access(3);
  const SplitCase cases[] = {
      {u"select * from t; parameters p text; select * from t where a = p",
       "TSelectSqlStatement:2 TAccessParameters:653 TSelectSqlStatement:2"},
      {u"transform count(x) as c select a from t group by a pivot b",
       "TAccessTransform:652"},
      // ALTER VIEW is no view statement in Access, so its SELECT starts anew.
      {u"alter view v as select 1", "TUnknownSqlStatement:83 TSelectSqlStatement:2"},
      {u"drop table t; insert into t select * from u; update t set a = 1",
       "TMssqlDropTable:167 TInsertSqlStatement:5 TUpdateSqlStatement:4"},
  };
  for (const SplitCase& c : cases) {
    access.SetSqlText(c.Text);
    EXPECT_EQ(access.GetRawSqlStatements(), 0) << WideToUtf8(c.Text);
    EXPECT_EQ(Describe(access.SqlStatements()), c.Statements) << WideToUtf8(c.Text);
    EXPECT_EQ(CheckCoverage(*access.SourceTokenList(), access.SqlStatements()), "");
    for (int i = 0; i < access.SqlStatements()->Count(); ++i) {
      const TCustomSqlStatement* s = access.SqlStatements()->GetStatements(i);
      EXPECT_EQ(s->DbVendor, s->SqlStatementType == 155 || s->SqlStatementType == 148 ? 0 : 3);
    }
  }
}

// Every script of the SQL Server corpus splits and parses without a fault, and
// every token is in exactly one statement (separators before the first one
// excepted).
TEST_F(SplitTest, CorpusScripts) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TESSARO_SHARED_DIR) / "corpus" / "mssql";
  if (!fs::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
  int scripts = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    TWideStringList lines;
    if (!lines.LoadFromFile(Utf8ToWide(entry.path().string()))) continue;
    ++scripts;
    const int32_t result = Split(lines.GetText());
    EXPECT_GE(result, 0) << entry.path();
    EXPECT_EQ(CheckCoverage(*Driver.SourceTokenList(), Driver.SqlStatements()), "")
        << entry.path();
    // The parse run over the same script: errors are counted, nothing faults.
    const int32_t errors = Driver.Parse();
    EXPECT_GE(errors, 0) << entry.path();
    EXPECT_LE(errors, 100) << entry.path();
  }
  EXPECT_GT(scripts, 0);
}

}  // namespace
