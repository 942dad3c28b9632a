// The texts of the T-SQL statements that compose theirs from their parse node
// (plain and pretty, exact strings), their printers, and their walks: a nested
// statement keeps its place when formatted and its XML element holds its parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqltsqlpp.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"
#include "tsqltestutil.h"

namespace tsqltextstest {

using tsqltest::Check;
using tsqltest::StmtNode;
using tsqltest::Utf8;

// The statement at the top of Sql, or, with Nested, the first statement of
// the block it is, parsed.
TCustomSqlStatement* Statement(tsqltest::TChecked& R, bool Nested) {
  EXPECT_GE(R.Statements.size(), 1u);
  if (R.Statements.empty()) return nullptr;
  TCustomSqlStatement* s = R.Statements[0];
  EXPECT_EQ(R.Errors[0], 0);
  EXPECT_EQ(s->Parse(), 0);
  if (!Nested) return s;
  auto* block = dynamic_cast<TMssqlBlock*>(s);
  EXPECT_NE(block, nullptr);
  if (block == nullptr || block->BodyStatements->Count() == 0) return nullptr;
  return block->BodyStatements->GetStatements(0);
}

// A pretty text without the line break that the last token of a script
// brings (the pretty text of a token keeps what follows it on its line).
std::string WithoutFinalLineBreak(const WideString& Text) {
  std::string text = Utf8(Text);
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  return text;
}

// The exact plain text (SqlDesc) and pretty text of each statement, at the top
// of a script and inside a block, with the class that composes it.
TEST(TsqlTexts, EachClassComposesItsOwnText) {
  tsqltest::TRestoredOnExit<decltype(GlobalFmtOpt->IndentLen)> indent(GlobalFmtOpt->IndentLen);
  GlobalFmtOpt->IndentLen = 2;
  const struct {
    const char* Sql;
    const char* Class;
    const char* Text;
    bool Nested;
  } cases[] = {
      {"RAISERROR('msg', 16, 1) WITH NOWAIT", "TMssqlRaiserror", "RAISERROR ('msg',16,1) WITH NOWAIT", false},
      {"RAISERROR 50001 'text'", "TMssqlRaiserror", "RAISERROR 50001 'text'", false},
      {"DROP TABLE t1, t2", "TMssqlDropTable", "DROP TABLE t1,t2", false},
      {"DROP VIEW sales, costs", "TMssqlDropView", "DROP VIEW sales,costs", false},
      {"TRUNCATE TABLE dbo.t", "TMssqlTruncateTable", "TRUNCATE TABLE dbo.t", false},
      {"GRANT SELECT, INSERT ON dbo.t TO u1, u2 WITH GRANT OPTION", "TMssqlGrant",
       "GRANT\r\n  SELECT,INSERT\r\n  ON dbo.t\r\nTO u1,u2\r\nWITH GRANT OPTION", false},
      {"GRANT SELECT (a, b) ON t TO u", "TMssqlGrant", "GRANT\r\n  SELECT\r\n  (a,b) ON t\r\nTO u", false},
      {"GRANT SELECT ON t (a, b) TO u", "TMssqlGrant", "GRANT\r\n  SELECT\r\n  ON t(a,b)\r\nTO u", false},
      {"GRANT CREATE TABLE TO u", "TMssqlGrant", "GRANT\r\n  CREATE TABLE\r\nTO u", false},
      // An empty permission line is left out (no line of blanks only).
      {"GRANT ALL TO u", "TMssqlGrant", "GRANT ALL\r\nTO u", false},
      {"FETCH NEXT FROM c INTO @a, @b", "TMssqlFetch", "FETCH NEXT FROM c\r\nINTO @a,\r\n     @b", false},
      // Without an orientation two blanks follow FETCH.
      {"FETCH GLOBAL c", "TMssqlFetch", "FETCH  GLOBAL c", false},
      {"OPEN GLOBAL c", "TMssqlOpen", "OPEN GLOBAL c", false},
      {"CLOSE c", "TMssqlClose", "CLOSE c", false},
      {"DEALLOCATE CURSOR c", "TMssqlDeallocate", "DEALLOCATE CURSOR c", false},
      {"DEALLOCATE GLOBAL @c", "TMssqlDeallocate", "DEALLOCATE GLOBAL @c", false},
      {"COMMIT TRAN t1", "TMssqlCommit", "COMMIT TRAN t1", false},
      {"SAVE TRANSACTION @sp", "TMssqlSaveTran", "SAVE TRANSACTION @sp", false},
      {"BEGIN TRAN WITH MARK", "TMssqlBeginTran", "BEGIN TRAN", false},
      {"GOTO done", "TMssqlGoTo", "GOTO done", false},
      {"WAITFOR DELAY '00:00:05';", "TMssqlWaitFor", "WAITFOR DELAY '00:00:05'", false},
      {"EXECUTE AS CALLER", "TMssqlExecuteAs", "EXECUTE AS CALLER", false},
      {"EXEC AS USER = 'dbo' WITH NO REVERT", "TMssqlExecuteAs", "EXEC AS USER = 'dbo' WITH NO REVERT", false},
      {"REVERT WITH COOKIE\n= @c", "TMssqlRevert", "REVERT WITH COOKIE = @c", false},
      {"BEGIN DROP INDEX ix1 ON t1, t2.ix2 END", "TMssqlDropIndex", "DROP INDEX ix1 ON t1 ,\r\nt2.ix2\r\n", true},
      {"DROP INDEX ix ON t WITH (ONLINE = ON, MAXDOP = 2)", "TMssqlDropIndex",
       "DROP INDEX ix ON t\r\nWITH( ONLINE = ON,\r\n MAXDOP = 2\r\n)", false},
      {"END CONVERSATION @h WITH ERROR = 1 DESCRIPTION = 'x'", "TMssqlEndConversation",
       "END CONVERSATION @h WITH ERROR = 1 DESCRIPTION = 'x'", false},
      {"BEGIN DIALOG @h FROM SERVICE a TO SERVICE 'b' ON CONTRACT c", "TMssqlBeginDialog",
       "BEGIN DIALOG @h\r\n  FROM SERVICE a\r\n  TO SERVICE 'b'\r\n  ON CONTRACT c", false},
      {"SEND ON CONVERSATION @h MESSAGE TYPE m", "TMssqlSendOnConversation",
       "SEND ON CONVERSATION @h\r\n  MESSAGE TYPE m", false},
      // Inside a block: the statements only the grammar makes.
      {"BEGIN UPDATE STATISTICS dbo . t WITH FULLSCAN END", "TMssqlUpdateStatistics",
       "UPDATE STATISTICS dbo.t WITH FULLSCAN", true},
      {"BEGIN DROP TABLE t1, t2 END", "TMssqlDropTable", "DROP TABLE t1,t2", true},
      {"BEGIN RAISERROR('m', 16, 1) END", "TMssqlRaiserror", "RAISERROR ('m',16,1)", true},
      {"BEGIN GOTO done END", "TMssqlGoTo", "GOTO done", true},
      {"BEGIN BREAK END", "TMssqlBreak", "BREAK", true},
      {"BEGIN CONTINUE END", "TMssqlContinue", "CONTINUE", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TCustomSqlStatement* s = Statement(*r, c.Nested);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Utf8(s->ClassName()), c.Class);
    EXPECT_EQ(Utf8(s->GetSqlDesc()), c.Text);
    const WideString pretty = s->GetAsPrettyText();
    EXPECT_EQ(c.Nested ? Utf8(pretty) : WithoutFinalLineBreak(pretty), c.Text);
  }
}

// The pretty text takes each token's pretty text (keyword case), the plain
// text each as written; RAISERROR's printer puts a blank before the separator
// that the plain text writes right after the first argument.
TEST(TsqlTexts, ThePrettyTextTakesThePrettyTokens) {
  tsqltest::TRestoredOnExit<decltype(GlobalFmtOpt->case_keywords)> keywords(GlobalFmtOpt->case_keywords);
  GlobalFmtOpt->case_keywords = coUppercase;
  const struct {
    const char* Sql;
    const char* Plain;
    const char* Pretty;
  } cases[] = {
      {"drop table t1, t2", "drop table t1,t2", "DROP TABLE t1,t2"},
      {"goto done", "goto done", "GOTO done"},
      {"raiserror 50001, 'a', 'b'", "raiserror 50001, 'a','b'", "RAISERROR 50001 , 'a','b'"},
      {"fetch c into @a, @b", "fetch  c\r\ninto @a,\r\n     @b", "FETCH  c\r\nINTO @a,\r\n     @b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TCustomSqlStatement* s = Statement(*r, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Utf8(s->GetSqlDesc()), c.Plain);
    EXPECT_EQ(WithoutFinalLineBreak(s->GetAsPrettyText()), c.Pretty);
  }
}

// GOTO and a label store their raw text; no class answers the abstract text.
TEST(TsqlTexts, GotoAndLabelStoreTheirRawText) {
  const struct {
    const char* Sql;
    const char* Class;
    const char* Raw;
  } cases[] = {
      {"GOTO done", "TMssqlGoTo", "GOTO done"},
      {"done:", "TMssqlLabel", "done:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TCustomSqlStatement* s = Statement(*r, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Utf8(s->ClassName()), c.Class);
    EXPECT_EQ(Utf8(s->GetRawSqlText()), c.Raw);
    EXPECT_NO_THROW(s->BuildSqlDesc());
  }
}

// Every SQL Server statement class composes a text: none answers with the
// fault of a class that does not, parsed or not.
TEST(TsqlTexts, EveryClassComposesAText) {
  const TLzStmtClass classes[] = {
#define TESSARO_STATEMENT_CLASS(Enumerator, ...) TLzStmtClass::Enumerator,
#define TESSARO_STATEMENT_FORM(Enumerator, ...) TLzStmtClass::Enumerator,
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "dialects/mssql/mssqlstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
  };
  for (TLzStmtClass c : classes) {
    std::unique_ptr<TCustomSqlStatement> s(NewStatementOfClass(c, 0));
    ASSERT_NE(s, nullptr);
    SCOPED_TRACE(Utf8(s->ClassName()));
    s->SetRawSqlText(u"x");
    s->IsParsed = true;
    EXPECT_NO_THROW(s->BuildSqlDesc());
  }
}

// The printers of GRANT, RAISERROR, FETCH, DROP TABLE and WITH ... AS: made
// for their statements, and the owner check for a node of another class.
TEST(TsqlTexts, PrintersOfTheirOwn) {
  const struct {
    const char* Sql;
    const char* Printer;
  } cases[] = {
      {"GRANT SELECT ON t TO u", "TMssqlGrantPP"},
      {"RAISERROR('m', 16, 1)", "TMssqlRaiserrorPP"},
      {"FETCH NEXT FROM c", "TMssqlFetchPP"},
      {"DROP TABLE t", "TMssqlDropTablePP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TCustomSqlStatement* s = Statement(*r, false);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Printer(), nullptr);
    EXPECT_EQ(Utf8(s->Printer()->ClassName()), c.Printer);
  }
  TMssqlBreak other(0);
  const struct {
    TCustomPP* Printer;
    const char* Text;
  } owners[] = {
      {new TMssqlDropTablePP(&other), "Owner class should be TMssqlDropTable, error classtype:TMssqlBreak"},
      {new TMssqlGrantPP(&other), "Owner class should be TMssqlGrant, error classtype:TMssqlBreak"},
      {new TMssqlRaiserrorPP(&other), "Owner class should be TMssqlRaiserror, error classtype:TMssqlBreak"},
      {new TMssqlFetchPP(&other), "Owner class should be TMssqlFetch, error classtype:TMssqlBreak"},
      {new TMssqlWithasPP(&other), "Owner class should be TMssqlWithas, error classtype:TMssqlBreak"},
  };
  for (const auto& o : owners) {
    std::unique_ptr<TCustomPP> printer(o.Printer);
    WideString text;
    printer->GetPrettyText(text);
    EXPECT_EQ(Utf8(text), o.Text);
  }
}

// A trigger's text ends its body with a line break.
TEST(TsqlTexts, TriggerBodyEndsWithALineBreak) {
  tsqltest::TRestoredOnExit<decltype(GlobalFmtOpt->IndentLen)> indent(GlobalFmtOpt->IndentLen);
  GlobalFmtOpt->IndentLen = 2;
  auto r = Check("CREATE TRIGGER t ON tab FOR INSERT, UPDATE AS SELECT 1");
  TCustomSqlStatement* s = Statement(*r, false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Utf8(s->GetSqlDesc()), "CREATE TRIGGER t\r\nON tab\r\nFOR INSERT,UPDATE\r\nAS\r\n  Select 1\r\n");
  EXPECT_EQ(Utf8(s->GetAsPrettyText()), "CREATE TRIGGER t\r\nON tab\r\nFOR INSERT,UPDATE\r\nAS\r\n  SELECT 1\r\n");
}

}  // namespace tsqltextstest

namespace tsqltextstest {

// Records the tokens the walk visits and "<Class" / ">" around statements.
class TRecorder : public TLzVisitorAbs {
 public:
  std::string Seen;
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    if (auto* t = dynamic_cast<TSourceToken*>(Item)) Add(Utf8(t->SourceCode));
  }
  void PreVisit(TLzVisitedAbs* Item) override {
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(Item)) Add("<" + Utf8(s->ClassName()));
  }
  void PostVisit(TLzVisitedAbs* Item) override {
    if (dynamic_cast<TCustomSqlStatement*>(Item) != nullptr) Add(">");
  }

 private:
  void Add(const std::string& Text) { Seen += (Seen.empty() ? "" : " ") + Text; }
};

// A nested statement walks the parts of its text, in text order.
TEST(TsqlTexts, NestedStatementsWalkTheirParts) {
  const struct {
    const char* Sql;
    const char* Seen;
  } cases[] = {
      {"BEGIN TRUNCATE TABLE t DROP TABLE u, v END",
       "<TMssqlBlock BEGIN <TMssqlTruncateTable TRUNCATE TABLE t > <TMssqlDropTable DROP TABLE u , v > END >"},
      {"BEGIN GRANT SELECT ON t TO u; END",
       "<TMssqlBlock BEGIN <TMssqlGrant GRANT SELECT ON t TO u > ; END >"},
      {"WHILE 1=1 BEGIN FETCH NEXT FROM c INTO @a; BREAK END",
       "<TMssqlIfElse WHILE 1 = 1 <TMssqlBlock BEGIN <TMssqlFetch FETCH NEXT FROM c INTO @a > ; <TMssqlBreak BREAK > "
       "END > >"},
      {"BEGIN WAITFOR DELAY '00:01' COMMIT TRAN GOTO x END",
       "<TMssqlBlock BEGIN <TMssqlWaitFor WAITFOR DELAY '00:01' > <TMssqlCommit COMMIT TRAN > <TMssqlGoTo GOTO x > "
       "END >"},
      {"IF 1=1 EXEC q 1 ELSE SELECT 1",
       "<TMssqlIfElse IF 1 = 1 <TMssqlExecute EXEC q 1 > ELSE <TSelectSqlStatement SELECT 1 > >"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TCustomSqlStatement* s = Statement(*r, false);
    ASSERT_NE(s, nullptr);
    TRecorder recorder;
    s->Accept(&recorder);
    EXPECT_EQ(recorder.Seen, c.Seen);
  }
}

// A nested statement's XML element holds its tokens.
TEST(TsqlTexts, NestedStatementsWriteTheirPartsAsXml) {
  auto r = Check("BEGIN TRUNCATE TABLE tx1 DROP TABLE tx2 END");
  TCustomSqlStatement* s = Statement(*r, true);
  ASSERT_NE(s, nullptr);
  const std::string xml = Utf8(s->GetAsXml());
  EXPECT_NE(xml.find("tx1"), std::string::npos) << xml;
}

// The lines of the script formatted, trailing blanks left out, each ended by "\n".
std::string FormattedLines(const char* Sql) {
  TCustomTessaro d(0);
  d.SetSqlText(Utf8ToWide(Sql));
  EXPECT_EQ(d.PrettyPrint(), 0);
  std::string text = Utf8(d.FormattedSqlText().GetText()), lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines += line + "\n";
    pos = end + 2;
  }
  return lines;
}

// Formatted, each nested statement keeps its place: on a line of its own,
// indented under its block, IF branch or procedure body (an empty line after
// each statement of a block but the last: InsertBlankLineInBatchSqls).
TEST(TsqlTexts, NestedStatementsKeepTheirPlaceWhenFormatted) {
  const struct {
    const char* Sql;
    const char* Lines;  // the formatted text's lines, trailing blanks left out
  } cases[] = {
      {"BEGIN TRUNCATE TABLE t DROP TABLE u SELECT 1 END",
       "BEGIN\n    TRUNCATE TABLE t\n\n    DROP TABLE u\n\n    SELECT 1\nEND\n"},
      {"IF 1=1 EXEC q 1 ELSE SELECT 1", "IF 1 = 1\n  EXEC Q 1\nELSE\n  SELECT 1\n"},
      {"BEGIN RAISERROR('m', 16, 1) GOTO done END", "BEGIN\n    RAISERROR('m', 16, 1)\n\n    GOTO done\nEND\n"},
      {"CREATE PROCEDURE p AS EXEC q 1", "CREATE PROCEDURE P\nAS\n    EXEC Q 1\n"},
      {"INSERT INTO t EXEC q 1", "INSERT INTO t\nEXEC Q 1\n"},
      {"BEGIN INSERT INTO t EXECUTE q 1 END", "BEGIN\n    INSERT INTO t\n    EXECUTE Q 1\nEND\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    EXPECT_EQ(FormattedLines(c.Sql), c.Lines);
  }
}

// The clause lines of BEGIN DIALOG and SEND when formatted, IndentLen in; after
// a related conversation the later dialog options start lines of their own.
TEST(TsqlTexts, ConversationClausesStartLinesWhenFormatted) {
  tsqltest::TRestoredOnExit<decltype(GlobalFmtOpt->IndentLen)> indent(GlobalFmtOpt->IndentLen);
  GlobalFmtOpt->IndentLen = 2;
  const struct {
    const char* Sql;
    const char* Lines;
  } cases[] = {
      {"BEGIN DIALOG @h FROM SERVICE a TO SERVICE 'b' ON CONTRACT c",
       "BEGIN DIALOG @h\n  FROM SERVICE a\n  TO SERVICE 'b'\n  ON CONTRACT c\n"},
      {"SEND ON CONVERSATION @h MESSAGE TYPE m", "SEND ON CONVERSATION @h\n  MESSAGE TYPE m\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    EXPECT_EQ(FormattedLines(c.Sql), c.Lines);
  }
}

// The dialog options: one line in the plain text; in the pretty text LIFETIME
// and ENCRYPTION start lines of their own after a related conversation.
TEST(TsqlTexts, DialogOptions) {
  tsqltest::TRestoredOnExit<decltype(GlobalFmtOpt->IndentLen)> indent(GlobalFmtOpt->IndentLen);
  GlobalFmtOpt->IndentLen = 2;
  const struct {
    const char* Sql;
    const char* Plain;
    const char* Pretty;
  } cases[] = {
      {"BEGIN DIALOG @h FROM SERVICE a TO SERVICE 'b' WITH LIFETIME = 60, ENCRYPTION = OFF",
       "BEGIN DIALOG @h\r\n  FROM SERVICE a\r\n  TO SERVICE 'b'\r\n  WITH LIFETIME = 60, ENCRYPTION = OFF",
       "BEGIN DIALOG @h\r\n  FROM SERVICE a\r\n  TO SERVICE 'b'\r\n  WITH LIFETIME = 60, ENCRYPTION = OFF"},
      {"BEGIN DIALOG CONVERSATION @h FROM SERVICE a TO SERVICE 'b' WITH RELATED_CONVERSATION = @r, LIFETIME = 60",
       "BEGIN DIALOG CONVERSATION @h\r\n  FROM SERVICE a\r\n  TO SERVICE 'b'\r\n"
       "  WITH RELATED_CONVERSATION = @r, LIFETIME = 60",
       "BEGIN DIALOG CONVERSATION @h\r\n  FROM SERVICE a\r\n  TO SERVICE 'b'\r\n"
       "  WITH RELATED_CONVERSATION = @r,\r\n  LIFETIME = 60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TCustomSqlStatement* s = Statement(*r, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Utf8(s->GetSqlDesc()), c.Plain);
    EXPECT_EQ(WithoutFinalLineBreak(s->GetAsPrettyText()), c.Pretty);
  }
}

}  // namespace tsqltextstest

namespace tsqltextstest {

// A definition whose text spans two lines.
class TTwoLines : public TLz_Node {
  LZ_NODE_CLASS(TTwoLines, TLz_Node)
  WideString GetAsText() override { return u"x\r\ny"; }
  WideString GetAsPrettyText() override { return u"X\r\nY"; }
};
LZ_DEFINE_NODE(TTwoLines, 0)

// WITH ... AS (no grammar rule builds one): the definition's later lines five
// columns in, whatever IndentLen is; a second reset leaves no query.
TEST(TsqlTexts, WithAsIndentsItsDefinitionByFive) {
  tsqltest::TRestoredOnExit<decltype(GlobalFmtOpt->IndentLen)> indent(GlobalFmtOpt->IndentLen);
  GlobalFmtOpt->IndentLen = 4;
  TMssqlWithas s(0);
  auto* n = new _TMssqlWithas(&s);
  for (const char16_t* word : {u"with", u"as"}) {
    auto* t = new TSourceToken(&s);
    t->SourceCode = word;
    n->GetTokenList()->Add(t);
  }
  n->CteDefinition = new TTwoLines(&s);
  s.Root = n;
  ASSERT_EQ(s.DoParseStatement(nullptr), 0);
  s.IsParsed = true;
  EXPECT_EQ(Utf8(s.GetSqlDesc()), "with x\r\n     y as");
  EXPECT_EQ(Utf8(s.GetAsPrettyText()), "with X\r\n     Y as");
  EXPECT_EQ(s.Query, nullptr);
  s.ResetModel();
  s.ResetModel();
  EXPECT_EQ(s.Query, nullptr);
}

}  // namespace tsqltextstest
