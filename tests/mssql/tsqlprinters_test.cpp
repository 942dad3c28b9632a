// Printers of SET, EXECUTE and CREATE/ALTER TRIGGER: exact texts, the owner
// check, and the line breaks the formatter asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "dialects/mssql/mssqltsqlpp.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/sqlstatement.h"

namespace tsqlprinterstest {

std::string Utf8(const WideString& Text) { return WideToUtf8(Text); }

// Statement points into the driver's statement list, so the driver is kept with it for as long as
// the result lives.
struct TParsed {
  std::unique_ptr<TCustomTessaro> Driver;
  TCustomSqlStatement* Statement = nullptr;
};

// Splits the text, takes the first statement and parses only that one. Parse's result is not kept:
// callers check IsParsed or ErrorCount themselves, and Statement stays null when the text yields
// no statement.
std::unique_ptr<TParsed> ParseOne(const std::string& Sql) {
  auto r = std::make_unique<TParsed>();
  r->Driver = std::make_unique<TCustomTessaro>(0);
  r->Driver->SetSqlText(Utf8ToWide(Sql));
  r->Driver->GetRawSqlStatements();
  TLzStatementList* list = r->Driver->SqlStatements();
  if (list != nullptr && list->Count() > 0) r->Statement = list->GetStatements(0);
  if (r->Statement != nullptr) r->Statement->Parse();
  return r;
}

// The node inside the statement's wrapper.
TLz_Node* StmtNode(TCustomSqlStatement* S) {
  // Null for a missing statement or a statement with no root.
  if (S == nullptr || S->Root == nullptr) return nullptr;
  // T-SQL roots are wrapped in _TMssqlStmt, whose StmtNode is the grammar's own node. A root of
  // any other class is returned as it is.
  if (auto* w = dynamic_cast<_TMssqlStmt*>(S->Root)) return w->StmtNode;
  return S->Root;
}

// The printer is made lazily. GetPrettyPrinter only reads it, so it is null after a parse;
// Printer() makes it, and after that GetPrettyPrinter returns the same object, whose class name is
// checked.
TEST(TsqlPrinters, EachStatementPrintsThroughItsOwnPrinter) {
  const struct {
    const char* Sql;
    const char* Printer;
  } cases[] = {
      {"SET @a = 1", "TMssqlSetPP"},
      {"EXEC p 1", "TMssqlExecutePP"},
      {"CREATE TRIGGER t ON tab FOR INSERT AS SELECT 1", "TMssqlCreateTriggerPP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = ParseOne(c.Sql);
    ASSERT_NE(r->Statement, nullptr);
    ASSERT_TRUE(r->Statement->IsParsed);
    // Made at its first use: a parse alone makes none.
    EXPECT_EQ(r->Statement->GetPrettyPrinter(), nullptr);
    ASSERT_NE(r->Statement->Printer(), nullptr);
    EXPECT_EQ(Utf8(r->Statement->GetPrettyPrinter()->ClassName()), c.Printer);
  }
}

// Every pretty text ends with CRLF. In the cursor case FROM is aligned under the column where the
// cursor's SELECT list begins, and EXEC arguments go one to a line, indented two spaces with the
// comma after a blank.
TEST(TsqlPrinters, ExactTexts) {
  const struct {
    const char* Sql;
    const char* Pretty;
  } cases[] = {
      {"SET @a = 1", "SET @a = 1\r\n"},
      {"SET   NOCOUNT   ON", "SET NOCOUNT ON\r\n"},
      {"SET @c = CURSOR LOCAL FAST_FORWARD FOR SELECT a FROM t",
       "SET @c = CURSOR LOCAL FAST_FORWARD FOR SELECT a\r\n"
       "                                       FROM   t\r\n"},
      {"EXEC @rc = dbo.p @a = 1, @b OUTPUT", "EXEC @rc = dbo.P\r\n  @a = 1 ,\r\n  @b OUTPUT\r\n"},
      {"EXEC p @x OUTPUT WITH RECOMPILE", "EXEC P\r\n  @x OUTPUT WITH RECOMPILE\r\n"},
      {"EXEC('a' + @b) AT srv", "EXEC( 'a' + @b) AT srv\r\n"},
      {"CREATE TRIGGER t ON tab AFTER INSERT, DELETE AS SELECT 1",
       "CREATE TRIGGER t\r\nON tab\r\nAFTER INSERT,DELETE\r\nAS\r\n  SELECT 1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = ParseOne(c.Sql);
    ASSERT_NE(r->Statement, nullptr);
    EXPECT_EQ(Utf8(r->Statement->GetAsPrettyText()), c.Pretty);
  }
}

// The executed string is printed as written when formatting would change its value.
TEST(TsqlPrinters, TheExecutedStringKeepsItsValue) {
  // The literal holds doubled quotes and three blanks. Collapsing those blanks would change the
  // executed string, so the exact substring must appear in the pretty text.
  auto r = ParseOne("EXEC('select ''a   b''')");
  ASSERT_NE(r->Statement, nullptr);
  const std::string pretty = Utf8(r->Statement->GetAsPrettyText());
  EXPECT_NE(pretty.find("''a   b''"), std::string::npos) << pretty;
}

// Body statements are separated by an empty line only when the option asks
// (a second statement is put into the parsed body to see the separation).
TEST(TsqlPrinters, TriggerBodySeparation) {
  // GlobalFmtOpt is shared by all tests; the value is saved here and put back at the end.
  const bool saved = GlobalFmtOpt->InsertBlankLineInBatchSqls;
  for (bool blank : {true, false}) {
    SCOPED_TRACE(blank);
    GlobalFmtOpt->InsertBlankLineInBatchSqls = blank;
    // The second statement comes from its own driver; `second` keeps that driver alive while the
    // trigger's body refers to its statement.
    auto r = ParseOne("CREATE TRIGGER t ON tab FOR UPDATE AS SELECT 1");
    auto second = ParseOne("SELECT 2");
    auto* t = dynamic_cast<TMssqlCreateTrigger*>(r->Statement);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(second->Statement, nullptr);
    // Adding it after the parse gives the body two statements, which is what makes a separator
    // appear at all.
    t->BodyStatements->Add(second->Statement);
    ASSERT_NE(t->Printer(), nullptr);
    WideString text;
    t->Printer()->GetPrettyText(text);
    // With the option on, the separator is a CRLF followed by an empty line; with it off, a single
    // CRLF.
    const std::string sep = blank ? "\r\n\r\n" : "\r\n";
    EXPECT_EQ(Utf8(text), "CREATE TRIGGER t\r\nON tab\r\nFOR UPDATE\r\nAS\r\n  SELECT 1" + sep + "  SELECT 2\r\n");
    // The plain text always separates them.
    EXPECT_NE(Utf8(t->ComposeText(false)).find("Select 1\r\n\r\n  Select 2"), std::string::npos)
        << Utf8(t->ComposeText(false));
  }
  // Restores the saved option so later tests see the value it had before.
  GlobalFmtOpt->InsertBlankLineInBatchSqls = saved;
}

// A printer on a node of another class writes the owner-check text only.
TEST(TsqlPrinters, TheOwnerCheckNamesTheExpectedClass) {
  // A SELECT gives each printer below an owner of the wrong class.
  auto r = ParseOne("SELECT 1");
  ASSERT_NE(r->Statement, nullptr);
  const struct {
    std::unique_ptr<TCustomPP> Printer;
    const char* Text;
  } cases[] = {
      {std::make_unique<TMssqlSetPP>(r->Statement), "Owner class should be TMssqlSet, error classtype:"},
      {std::make_unique<TMssqlExecutePP>(r->Statement), "Owner class should be TMssqlExecute, error classtype:"},
      {std::make_unique<TMssqlCreateTriggerPP>(r->Statement),
       "Owner class should be TMssqlCreateTrigger, error classtype:"},
  };
  for (const auto& c : cases) {
    WideString text;
    c.Printer->GetPrettyText(text);
    // The expected text is the fixed prefix followed by the owner's actual class name, here that
    // of the SELECT statement.
    EXPECT_EQ(Utf8(text), c.Text + Utf8(r->Statement->ClassName()));
  }
}

// The formatter's line breaks: FOR of a cursor SET, the trigger's clause keywords.
TEST(TsqlPrinters, LineBreaksOfTheLayout) {
  auto set = ParseOne("SET @c = CURSOR FOR SELECT a FROM t");
  auto* s = dynamic_cast<TMssqlSet*>(set->Statement);
  ASSERT_NE(s, nullptr);
  // ApplyLinebreaks only sets layout values on the node's tokens; the checks read them back from
  // the unwrapped grammar node.
  s->ApplyLinebreaks();
  auto* sn = dynamic_cast<_TMssqlSet*>(StmtNode(s));
  ASSERT_NE(sn, nullptr);
  ASSERT_NE(sn->ForKeyword, nullptr);
  // FOR of the cursor SET is moved to a line of its own.
  EXPECT_EQ(sn->ForKeyword->Layout().LinebreaksBefore, 1);

  auto trig = ParseOne("CREATE TRIGGER t ON tab AFTER INSERT AS SELECT 1");
  auto* t = dynamic_cast<TMssqlCreateTrigger*>(trig->Statement);
  ASSERT_NE(t, nullptr);
  // The name a component answers is the trigger's.
  EXPECT_EQ(static_cast<const TLzComponent*>(t)->GetName(), u"t");
  // Both ON and AS get one line break before them, matching the trigger's pretty text, where each
  // clause keyword starts a line.
  t->ApplyLinebreaks();
  auto* tn = dynamic_cast<_TMssqlCreatetrigger*>(StmtNode(t));
  ASSERT_NE(tn, nullptr);
  EXPECT_EQ(tn->OnKeyword->Layout().LinebreaksBefore, 1);
  EXPECT_EQ(tn->AsKeyword->Layout().LinebreaksBefore, 1);
}

}  // namespace tsqlprinterstest

namespace tsqlprinterstest {

// BULK INSERT is statement type 95. Options after the first continue on a new line with six
// spaces, the width of "WITH (", so TABLOCK lines up under FIELDTERMINATOR. ORDER's list loses the
// blanks around its commas and gains one before the closing parenthesis.
TEST(TsqlBulkInsert, TextsOfItsForms) {
  const struct {
    const char* Sql;
    const char* Desc;
  } cases[] = {
      {"BULK INSERT dbo.t FROM 'x.txt'", "BULK INSERT dbo.t\r\nFROM 'x.txt'"},
      {"bulk insert t from 'f' with (TABLOCK)", "bulk insert t\r\nfrom 'f'\r\nwith (TABLOCK)"},
      {"BULK INSERT dbo.t FROM 'x.txt' WITH (FIELDTERMINATOR = ',', TABLOCK)",
       "BULK INSERT dbo.t\r\nFROM 'x.txt'\r\nWITH (FIELDTERMINATOR = ',',\r\n      TABLOCK)"},
      {"BULK INSERT t FROM 'f' WITH (FIRSTROW = 2, ORDER (a ASC , b DESC, c))",
       "BULK INSERT t\r\nFROM 'f'\r\nWITH (FIRSTROW = 2,\r\n      ORDER (a ASC,b DESC,c ))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = ParseOne(c.Sql);
    ASSERT_NE(r->Statement, nullptr);
    auto* b = dynamic_cast<TMssqlBulkInsert*>(r->Statement);
    ASSERT_NE(b, nullptr) << Utf8(r->Statement->ClassName());
    EXPECT_EQ(b->ErrorCount, 0);
    ASSERT_TRUE(b->IsParsed);
    EXPECT_EQ(b->SqlStatementType, 95);
    EXPECT_EQ(Utf8(b->GetSqlDesc()), c.Desc);
  }
}

// The target is the statement's table; the formatter breaks before FROM and WITH.
TEST(TsqlBulkInsert, TheTargetIsATableAndTheLayoutBreaks) {
  auto r = ParseOne("BULK INSERT dbo.t FROM 'x.txt' WITH (TABLOCK)");
  auto* b = dynamic_cast<TMssqlBulkInsert*>(r->Statement);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->IsParsed);
  auto* n = dynamic_cast<_TMssqlBulkInsert*>(StmtNode(b));
  ASSERT_NE(n, nullptr);
  // For dbo.t the name token is "t", typed as a table, and the target node has clause kind 67.
  auto* target = dynamic_cast<TLz_Attr*>(n->TableNameNode);
  ASSERT_NE(target, nullptr);
  ASSERT_NE(target->GetNameToken(), nullptr);
  EXPECT_EQ(Utf8(target->GetNameToken()->SourceCode), "t");
  EXPECT_EQ(target->GetNameToken()->DBObjType, dotTable);
  EXPECT_EQ(target->ClauseKind, 67);
  // After ApplyLinebreaks, FROM, WITH and both parentheses of the option list each start a new
  // line. The open parenthesis is indented by twice the formatter's indent length.
  b->ApplyLinebreaks();
  for (TSourceToken* t : {n->FromKeyword, n->WithKeyword, n->OpenParen, n->CloseParen})
    EXPECT_EQ(t->Layout().LinebreaksBefore, 1) << Utf8(t->SourceCode);
  EXPECT_EQ(n->OpenParen->Layout().SpacesBefore, 2 * GlobalFmtOpt->IndentLen);
}

}  // namespace tsqlprinterstest

namespace tsqlprinterstest {

// UPDATETEXT is statement type 210. Later lines are indented ten spaces, the width of the keyword,
// with offset and length on the second line and the data on a third. Without data, as in "0 NULL",
// there are only two lines.
TEST(TsqlUpdateText, TextsOfItsForms) {
  const struct {
    const char* Sql;
    const char* Desc;
  } cases[] = {
      {"UPDATETEXT t.c @p NULL 0 'abc'", "UPDATETEXT t.c @p\r\n          NULL 0\r\n          'abc'"},
      {"updatetext t.c @p 0 NULL", "updatetext t.c @p\r\n          0 NULL"},
      {"UPDATETEXT t.c @p @o 2 @data", "UPDATETEXT t.c @p\r\n          @o 2\r\n          @data"},
      {"UPDATETEXT t.c @p 0 0 s.d @q", "UPDATETEXT t.c @p\r\n          0 0\r\n          s.d @q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = ParseOne(c.Sql);
    ASSERT_NE(r->Statement, nullptr);
    auto* u = dynamic_cast<TMssqlUpdateText*>(r->Statement);
    ASSERT_NE(u, nullptr) << Utf8(r->Statement->ClassName());
    EXPECT_EQ(u->ErrorCount, 0);
    ASSERT_TRUE(u->IsParsed);
    EXPECT_EQ(u->SqlStatementType, 210);
    EXPECT_EQ(Utf8(u->GetSqlDesc()), c.Desc);
  }
}

TEST(TsqlUpdateText, TheLayoutBreaksBeforeTheLaterLines) {
  auto r = ParseOne("UPDATETEXT t.c @p 0 0 s.d @q");
  auto* u = dynamic_cast<TMssqlUpdateText*>(r->Statement);
  ASSERT_NE(u, nullptr);
  ASSERT_TRUE(u->IsParsed);
  u->ApplyLinebreaks();
  auto* n = dynamic_cast<_TMssqlUpdateText*>(StmtNode(u));
  ASSERT_NE(n, nullptr);
  ASSERT_NE(n->SrcColumn, nullptr);
  // Both the insert offset and the start of the source column begin a line, indented by the
  // formatter's indent length; the delete length stays on the offset's line.
  for (TSourceToken* t : {n->InsertOffset, n->SrcColumn->GetStartToken()}) {
    EXPECT_EQ(t->Layout().LinebreaksBefore, 1) << Utf8(t->SourceCode);
    EXPECT_EQ(t->Layout().SpacesBefore, GlobalFmtOpt->IndentLen);
  }
  EXPECT_EQ(n->DeleteLength->Layout().LinebreaksBefore, 0);
}

}  // namespace tsqlprinterstest

namespace tsqlprinterstest {

// CREATE SCHEMA stays one statement with the statements it holds.
TEST(TsqlCreateSchema, TheScriptKeepsTheHeldStatementsInside) {
  const struct {
    const char* Sql;
    size_t Statements;
  } cases[] = {
      {"CREATE SCHEMA s AUTHORIZATION u CREATE TABLE t (a int) GRANT SELECT ON t TO v", 1},
      {"CREATE SCHEMA s CREATE VIEW v AS SELECT 1; SELECT 2", 2},
  };
  // Only the split runs here, with no parse. The semicolon in the second case ends CREATE SCHEMA,
  // so SELECT 2 is a statement of its own, while in the first case CREATE TABLE and GRANT stay
  // inside the schema statement.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto d = std::make_unique<TCustomTessaro>(0);
    d->SetSqlText(Utf8ToWide(c.Sql));
    d->GetRawSqlStatements();
    TLzStatementList* list = d->SqlStatements();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(static_cast<size_t>(list->Count()), c.Statements);
  }
}

}  // namespace tsqlprinterstest

namespace tsqlprinterstest {

// Without a root (or with another statement's) the new classes record an error,
// compose no text and print nothing.
TEST(TsqlPrinters, AMissingRootGivesNoText) {
  // Built without a driver or a root, these objects have nothing to read. DoParseStatement returns
  // -1 and records exactly one error, and BuildSqlDesc leaves SqlDesc empty.
  TMssqlBulkInsert bulk(0);
  TMssqlUpdateText updatetext(0);
  TMssqlSet set(0);
  auto other = ParseOne("COMMIT");
  ASSERT_NE(other->Statement, nullptr);
  TCustomSqlStatement* statements[] = {&bulk, &updatetext, &set};
  for (TCustomSqlStatement* s : statements) {
    SCOPED_TRACE(Utf8(s->ClassName()));
    EXPECT_EQ(s->DoParseStatement(nullptr), -1);
    EXPECT_EQ(s->GetErrorCount(), 1);
    s->BuildSqlDesc();
    EXPECT_EQ(Utf8(s->SqlDesc), "");
    // A root of the wrong class, the unwrapped COMMIT node, is refused the same way. Root goes
    // back to null afterwards, so the object ends without the other statement's node.
    s->Root = StmtNode(other->Statement);
    EXPECT_EQ(s->DoParseStatement(nullptr), -1);
    s->Root = nullptr;
  }
}

// The pretty text of BULK INSERT and UPDATETEXT is the plain layout from the
// tokens' pretty texts.
TEST(TsqlPrinters, BulkInsertAndUpdateTextPrettyTexts) {
  const struct {
    const char* Sql;
    const char* Pretty;
  } cases[] = {
      {"BULK INSERT t FROM 'f' WITH (TABLOCK, ORDER (a DESC))",
       "BULK INSERT t\r\nFROM 'f'\r\nWITH (TABLOCK,\r\n      ORDER (a DESC ))"},
      {"UPDATETEXT t.c @p NULL 0 'abc'", "UPDATETEXT t.c @p\r\n          NULL 0\r\n          'abc'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = ParseOne(c.Sql);
    ASSERT_NE(r->Statement, nullptr);
    std::string pretty = Utf8(r->Statement->GetAsPrettyText());
    while (!pretty.empty() && (pretty.back() == '\n' || pretty.back() == '\r')) pretty.pop_back();
    EXPECT_EQ(pretty, c.Pretty);
  }
}

}  // namespace tsqlprinterstest

namespace tsqlprinterstest {

// The formatter lays these statements out without errors and keeps their
// string literals as written.
TEST(TsqlPrinters, TheFormatterLaysThemOut) {
  const struct {
    const char* Sql;
    const char* Kept;
  } cases[] = {
      {"SET @c = CURSOR LOCAL FOR SELECT a FROM t WHERE b = 'x  y'", "'x  y'"},
      {"CREATE TRIGGER t ON tab FOR INSERT AS SELECT 'a  b'", "'a  b'"},
      {"BULK INSERT dbo.t FROM 'x  .txt' WITH (FIELDTERMINATOR = ',', TABLOCK)", "'x  .txt'"},
      {"UPDATETEXT t.c @p NULL 0 'a   b'", "'a   b'"},
      {"EXEC p @x OUTPUT, 'q  r'", "'q  r'"},
  };
  // The whole script goes through the driver's formatter, which must report zero errors. The
  // literal with doubled blanks must then appear unchanged in the formatted text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TCustomTessaro d(0);
    d.SetSqlText(Utf8ToWide(c.Sql));
    EXPECT_EQ(d.PrettyPrint(), 0);
    const std::string text = Utf8(d.FormattedSqlText().GetText());
    EXPECT_NE(text.find(c.Kept), std::string::npos) << text;
  }
}

}  // namespace tsqlprinterstest
