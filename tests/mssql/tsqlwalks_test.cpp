// T-SQL statements seen from outside: the visitor walk over their parts
// (each ';' once), the trigger body as statements of their own classes, and
// the layout of a procedure call's arguments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/mssql/lzyaccmssqlsql.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "statements/sqlstatement.h"
#include "tsqltestutil.h"

namespace tsqlwalkstest {

using tsqltest::Check;
using tsqltest::ParsedOnly;
using tsqltest::StmtNode;
using tsqltest::Utf8;

// Records the tokens it visits, "[" and "]" around a statement list, and
// "<Class" / ">" around each statement.
class TRecorder : public TLzVisitorAbs {
 public:
  std::string Seen;

  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    if (auto* t = dynamic_cast<TSourceToken*>(Item)) Add(Utf8(t->SourceCode));
  }
  void PreVisit(TLzVisitedAbs* Item) override {
    if (dynamic_cast<TLzStatementList*>(Item) != nullptr) Add("[");
    else if (auto* s = dynamic_cast<TCustomSqlStatement*>(Item)) Add("<" + Utf8(s->ClassName()));
  }
  void PostVisit(TLzVisitedAbs* Item) override {
    if (dynamic_cast<TLzStatementList*>(Item) != nullptr) Add("]");
    else if (dynamic_cast<TCustomSqlStatement*>(Item) != nullptr) Add(">");
  }

 private:
  void Add(const std::string& Text) { Seen += (Seen.empty() ? "" : " ") + Text; }
};

WideString FirstLine(const WideString& Text) { return Text.substr(0, Text.find(u'\r')); }

std::string Walk(TCustomSqlStatement* S) {
  TRecorder recorder;
  S->Accept(&recorder);
  return recorder.Seen;
}

// SET visits SET and what its form holds in source order (an option
// statement's tokens without ';'), the value, the cursor words and query; a
// trigger its head in source order, then the body list: each statement with
// the ';' that ends it, once (a block and a query walk their own).
TEST(TsqlWalks, TheWalkVisitsThePartsInSourceOrder) {
  const struct {
    const char* Sql;
    const char* Seen;
  } cases[] = {
      {"SET @a = @b + 1", "<TMssqlSet SET @a = @b + 1 >"},
      {"SET @p.Name = 'x'", "<TMssqlSet SET @p . Name = 'x' >"},
      {"SET NOCOUNT ON;", "<TMssqlSet SET NOCOUNT ON >"},
      {"SET TRANSACTION ISOLATION LEVEL READ COMMITTED",
       "<TMssqlSet SET TRANSACTION ISOLATION LEVEL READ COMMITTED >"},
      {"SET @c = CURSOR LOCAL FAST_FORWARD FOR SELECT a FROM t",
       "<TMssqlSet SET @c = CURSOR LOCAL FAST_FORWARD FOR <TSelectSqlStatement SELECT a FROM t > >"},
      {"SET @x.modify('delete /a')", "<TMssqlSet SET @x . modify ( 'delete /a' ) >"},
      {"CREATE TRIGGER dbo.tr ON t WITH ENCRYPTION AFTER INSERT, UPDATE NOT FOR REPLICATION AS SELECT 1; SELECT 2",
       "<TMssqlCreateTrigger CREATE TRIGGER dbo . tr ON t WITH ENCRYPTION AFTER INSERT , UPDATE NOT FOR "
       "REPLICATION AS [ <TSelectSqlStatement SELECT 1 ; > <TSelectSqlStatement SELECT 2 > ] >"},
      {"ALTER TRIGGER tr ON t INSTEAD OF DELETE AS BEGIN SET NOCOUNT ON; END",
       "<TMssqlCreateTrigger ALTER TRIGGER tr ON t INSTEAD OF DELETE AS [ <TMssqlBlock BEGIN <TMssqlSet SET "
       "NOCOUNT ON > ; END > ] >"},
      // A block's statements that walk their own ';' hand it on once.
      {"BEGIN DELETE FROM u; SET @a = 1; END",
       "<TMssqlBlock BEGIN <TDeleteSqlStatement DELETE FROM u ; > <TMssqlSet SET @a = 1 > ; END >"},
      // A query walks its own ';' (a set operation does not), in a block,
      // a procedure, an IF branch and a trigger alike.
      {"BEGIN SELECT 1; END", "<TMssqlBlock BEGIN <TSelectSqlStatement SELECT 1 ; > END >"},
      {"BEGIN SELECT 1 UNION SELECT 2; END",
       "<TMssqlBlock BEGIN <TSelectSqlStatement <TSelectSqlStatement SELECT 1 > UNION <TSelectSqlStatement "
       "SELECT 2 > > ; END >"},
      {"CREATE PROCEDURE p AS IF 1=1 SELECT 1; SELECT 2;",
       "<TMssqlCreateProcedure CREATE PROCEDURE p AS <TMssqlIfElse IF 1 = 1 <TSelectSqlStatement SELECT 1 > > ; "
       "<TSelectSqlStatement SELECT 2 ; > >"},
      {"BEGIN IF 1=1 SELECT 1; ELSE IF 1=2 UPDATE t SET a = 1; END",
       "<TMssqlBlock BEGIN <TMssqlIfElse IF 1 = 1 <TSelectSqlStatement SELECT 1 ; > ELSE <TMssqlIfElse IF 1 = 2 "
       "<TUpdateSqlStatement UPDATE t SET a = 1 > > > ; END >"},
      {"CREATE TRIGGER tr ON t AFTER INSERT AS SELECT 1 UNION SELECT 2; SELECT 3;",
       "<TMssqlCreateTrigger CREATE TRIGGER tr ON t AFTER INSERT AS [ <TSelectSqlStatement <TSelectSqlStatement "
       "SELECT 1 > UNION <TSelectSqlStatement SELECT 2 > > ; <TSelectSqlStatement SELECT 3 ; > ] >"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    TCustomSqlStatement* s = ParsedOnly<TCustomSqlStatement>(*r);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Walk(s), c.Seen);
  }
}

// A body of several statements, with or without BEGIN ... END: each is a
// statement of its own class, analysed under the trigger and printed.
TEST(TsqlWalks, TriggerBodyStatementsAreStatementsOfTheirOwn) {
  const struct {
    const char* Sql;
    const char* Classes;
    const char* Tables;  // table tokens of the body statements, in order
  } cases[] = {
      {"CREATE TRIGGER tr ON t AFTER INSERT AS\n"
       "SET NOCOUNT ON\nUPDATE u SET a = 1\nSELECT b FROM v; DELETE FROM w",
       "TMssqlSet TUpdateSqlStatement TSelectSqlStatement TDeleteSqlStatement", "u v w"},
      {"CREATE TRIGGER tr ON t FOR DELETE AS BEGIN INSERT INTO x SELECT * FROM deleted END",
       "TMssqlBlock", ""},
      {"ALTER TRIGGER tr ON t FOR UPDATE AS\nIF UPDATE(a) BEGIN SELECT 1 END\nEXEC dbo.p\nRETURN",
       "TMssqlIfElse TMssqlExecute TMssqlReturn", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto r = Check(c.Sql);
    auto* t = ParsedOnly<TMssqlCreateTrigger>(*r);
    ASSERT_NE(t, nullptr);
    std::string classes, tables;
    const WideString desc = t->GetSqlDesc();
    // The plain texts are read before printing: printing cases the tokens.
    std::vector<WideString> plain;
    for (int i = 0; i < t->BodyStatements->Count(); ++i)
      plain.push_back(t->BodyStatements->GetStatements(i)->GetAsText());
    const WideString pretty = t->GetAsPrettyText();
    for (int i = 0; i < t->BodyStatements->Count(); ++i) {
      TCustomSqlStatement* s = t->BodyStatements->GetStatements(i);
      classes += (classes.empty() ? "" : " ") + Utf8(s->ClassName());
      EXPECT_TRUE(s->IsParsed) << i;
      EXPECT_EQ(s->Statement, t) << i;
      for (int k = 0; k < s->TableTokens->GetCount(); ++k)
        tables += (tables.empty() ? "" : " ") + Utf8(s->TableTokens->GetSourceTokens(k)->SourceCode);
      // Each statement's own text begins a line of the trigger's texts.
      EXPECT_NE(desc.find(u"\r\n  " + FirstLine(plain[static_cast<size_t>(i)])), WideString::npos) << i;
      EXPECT_NE(pretty.find(u"\r\n  " + FirstLine(s->GetAsPrettyText())), WideString::npos) << i;
    }
    EXPECT_EQ(classes, c.Classes);
    EXPECT_EQ(tables, c.Tables);
  }
}

// In a trigger's body UPDATE(column) and the columns of inserted and deleted
// name columns of the trigger's table.
TEST(TsqlWalks, TriggerBodyColumnsBelongToTheTriggersTable) {
  auto r = Check("CREATE TRIGGER tr ON dbo.t AFTER UPDATE AS\nIF UPDATE(a) PRINT 1\nSELECT b FROM inserted");
  auto* t = ParsedOnly<TMssqlCreateTrigger>(*r);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->BodyStatements->Count(), 2);
  ASSERT_NE(t->TableNameToken, nullptr);
  EXPECT_EQ(Utf8(t->TableNameToken->SourceCode), "t");
  std::string seen;
  for (TSourceToken* tok : r->Driver->SourceTokenList()->Items) {
    if (tok->SourceCode != u"a" && tok->SourceCode != u"b") continue;
    const bool linked = tok->Links().LinkTarget == t->TableNameToken ||
                        (tok->FindLinkedTokens() && tok->FindLinkedTokens()->GetCount() > 0 &&
                         tok->FindLinkedTokens()->GetSourceTokens(0) == t->TableNameToken);
    seen += Utf8(tok->SourceCode) + (linked ? ":t " : ":- ");
  }
  EXPECT_EQ(seen, "a:t b:t ");
}

// A procedure call's arguments: with the option on (its default) the first
// starts a line IndentLen in and the others follow under it; with it off the
// call stays on one line, the arguments wrapped after their commas.
TEST(TsqlWalks, TheArgumentsOfACallAreIndented) {
  tsqltest::TRestoredOnExit<bool> restore(GlobalFmtOpt->LinebreakBeforeParamInExec);
  const std::string indent(static_cast<size_t>(GlobalFmtOpt->IndentLen), ' ');
  const struct {
    bool Option;
    std::string Text;
  } cases[] = {
      {true, "EXEC dbo.P\r\n" + indent + "@a = 1,\r\n" + indent + "@b = 2,\r\n" + indent + "@c OUTPUT\r\n"},
      {false, "EXEC dbo.P @a = 1,@b = 2,@c OUTPUT\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Option);
    GlobalFmtOpt->LinebreakBeforeParamInExec = c.Option;
    TCustomTessaro d(0);
    d.SetSqlText(u"EXEC dbo.p @a = 1, @b = 2, @c OUTPUT");
    ASSERT_EQ(d.PrettyPrint(), 0);
    EXPECT_EQ(Utf8(d.FormattedSqlText().GetText()), c.Text);
  }
}

}  // namespace tsqlwalkstest
