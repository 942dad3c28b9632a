// The driver with the DB2 scanner: the delimiter, the command lines and the
// script-options comment of the DB2 lexing pass on real tokens, and the SQL Server and
// Oracle rules that do not apply.
#include <gtest/gtest.h>

#include "drivertestutil.h"

#include <memory>
#include <string>

#include "core/lzlexlib.h"
#include "core/tessaro.h"
#include "dialects/db2/db2codes.h"
#include "dialects/mssql/mssqlcodes.h"
#include "platform/errors.h"

namespace driverdb2test {

using namespace db2;
using drivertest::Find;
using drivertest::Scanned;



TEST(DriverDb2, DelimiterAndFlags) {
  TCustomTessaro d(5);
  EXPECT_EQ(d.GetDelimiterChar(), u'@');
  EXPECT_EQ(d.GetLexer()->DelimiterChar, u'@');
  EXPECT_FALSE(d.IsProcessSqlplusCmd);
  EXPECT_FALSE(d.IsProcessSubstitutionVar);
  auto s = Scanned(DbVDB2, u"select 1 from t@");
  EXPECT_EQ(Find(*s, u"@")->TokenType, ttSemicolon);
}

TEST(DriverDb2, EchoLines) {
  struct Case {
    const char16_t* text;
    const char16_t* word;
    bool command;
    const char16_t* rest;  // a later token of the same line
  };
  const Case cases[] = {
      {u"echo hello world\r\nselect 1 from t@", u"echo", true, u"world"},
      {u"ECHO hi -- note\r\nselect 1 from t@", u"ECHO", true, u"-- note"},
      {u"select 1 from t@\r\n   Echo indented\r\n", u"Echo", true, u"indented"},
      {u"echo\r\nselect 1 from t@", u"echo", true, nullptr},
      // not the first token of its line
      {u"select echo from t@", u"echo", false, u"from"},
      {u"  echo first line", u"echo", false, u"first"},
      {u"echoes x", u"echoes", false, u"x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    auto d = Scanned(DbVDB2, c.text);
    TSourceToken* w = Find(*d, c.word);
    EXPECT_EQ(w->TokenCode, c.command ? cCommandLine : cIdentifier);
    EXPECT_EQ(w->TokenType, c.command ? ttCommandLine : ttIdentifier);
    EXPECT_EQ(w->SqlPlusLine, c.command);
    if (c.rest) {
      EXPECT_EQ(Find(*d, c.rest)->SqlPlusLine, c.command);
    }
    TSourceTokenList* list = d->SourceTokenList();
    for (int i = 0; i < list->GetCount(); ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      if (t->TokenType == 2 || t->SourceCode == u"select") {
        EXPECT_FALSE(t->SqlPlusLine) << i;
      }
    }
  }
}

TEST(DriverDb2, ScriptOptionsComment) {
  auto d = Scanned(DbVDB2, u"-- <ScriptOptions statementTerminator=\"@\"/>\r\n"
                   u"select 1 from t -- ScriptOptions\r\n-- scriptoptions\r\n--#SET TERMINATOR @\r\n"
                   u"echo x -- ScriptOptions y\r\n");
  const struct {
    const char16_t* text;
    int32_t code;
    int32_t type;
  } cases[] = {
      {u"-- <ScriptOptions statementTerminator=\"@\"/>", 278, 11},
      {u"-- ScriptOptions", 278, 11},
      {u"-- scriptoptions", 258, 5},  // the word is matched with its case
      {u"--#SET TERMINATOR @", 258, 5},
      {u"-- ScriptOptions y", 278, 11},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Find(*d, c.text)->TokenCode, c.code) << WideToUtf8(c.text);
    EXPECT_EQ(Find(*d, c.text)->TokenType, c.type) << WideToUtf8(c.text);
  }
  EXPECT_TRUE(Find(*d, u"-- ScriptOptions y")->SqlPlusLine);  // part of the echo line
  EXPECT_FALSE(Find(*d, u"-- ScriptOptions")->SqlPlusLine);
}

// The rules of the other vendors leave DB2 tokens as the scanner made them.
TEST(DriverDb2, OtherVendorsRulesDoNotApply) {
  auto d = Scanned(DbVDB2, u"select 1 go\r\nbegin;\r\nselect * from a inner b for all x\r\n"
                   u"set x = 1@\r\n/\r\nconstraint c primary key (a)");
  EXPECT_EQ(Find(*d, u"go")->TokenCode, kwGO);
  EXPECT_EQ(Find(*d, u";")->TokenType, ttSemicolon);
  EXPECT_EQ(Find(*d, u";")->TokenCode, u';');
  EXPECT_EQ(Find(*d, u"inner")->TokenCode, kwINNER);
  EXPECT_EQ(Find(*d, u"for")->TokenCode, kwFOR);
  EXPECT_NE(Find(*d, u"set")->TokenCode, cCommandLine);
  EXPECT_FALSE(Find(*d, u"set")->SqlPlusLine);
  EXPECT_EQ(Find(*d, u"/")->TokenCode, u'/');
  EXPECT_NE(Find(*d, u"primary")->TokenCode, mssql::cPrimaryKey);
}

// Faults while scanning and while splitting are recorded with their fixed texts.
class SplitFaultDriver : public TCustomTessaro {
 public:
  using TCustomTessaro::TCustomTessaro;

 protected:
  int32_t SplitStatements() override { throw ETessaroError(u"split failed"); }
};

TEST(DriverDb2, FaultRecords) {
  TCustomTessaro d(5);
  d.SetSqlText(u"select 1 from t@");
  d.OnAfterTokenize = [](TLzComponent*, TSourceTokenList*) { throw ETessaroError(u"after"); };
  EXPECT_EQ(d.GetRawSqlStatements(), -1);
  EXPECT_EQ(d.ErrorCount(), 1);
  EXPECT_EQ(d.ErrorMessages(), u"(0,0) expected token:Tokenlizer error: after");
  EXPECT_EQ(d.Parse(), -1);
  EXPECT_EQ(d.ErrorCount(), 1);

  SplitFaultDriver s(5);
  s.SetSqlText(u"select 1 from t@");
  EXPECT_EQ(s.GetRawSqlStatements(), -1);
  EXPECT_EQ(s.ErrorMessages(), u"(0,0) expected token:Fatal error(123):split failed");
  EXPECT_GT(s.SourceTokenList()->GetCount(), 0);
}

TEST(DriverDb2, CommandLinesAndScriptOptionsTogether) {
  auto d = Scanned(DbVDB2, u"echo hello world\r\nselect 1 from t -- ScriptOptions x\r\n-- scriptoptions");
  EXPECT_EQ(Find(*d, u"echo")->TokenCode, cCommandLine);
  EXPECT_EQ(Find(*d, u"echo")->TokenType, ttCommandLine);
  EXPECT_TRUE(Find(*d, u"echo")->SqlPlusLine);
  EXPECT_TRUE(Find(*d, u"world")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"select")->SqlPlusLine);
  EXPECT_EQ(Find(*d, u"-- ScriptOptions x")->TokenCode, cScriptOptions);
  EXPECT_EQ(Find(*d, u"-- ScriptOptions x")->TokenType, ttIdentifier);
  EXPECT_EQ(Find(*d, u"-- scriptoptions")->TokenCode, cLineComment);

  d = Scanned(DbVDB2, u"ECHO hi -- note\r\nx");
  EXPECT_EQ(Find(*d, u"ECHO")->TokenCode, cCommandLine);
  EXPECT_TRUE(Find(*d, u"-- note")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"x")->SqlPlusLine);
}

// Command lines parse without error, so they are laid out: every comment comes back,
// before and after semicolons and line continuations that stand outside statements,
// the script-options comment still ends its line, and a '@' terminator is not glued to
// an operator before it (the two would scan as one operator). The semicolon before the
// first statement (an empty statement) is kept: it was left out.
TEST(DriverDb2, PrettyPrintKeepsEveryComment) {
  const struct {
    const char16_t* Sql;
    const char16_t* Formatted;
  } cases[] = {
      {u"/* c */\r\n;\r\necho a", u"/* c */\r\n;\r\necho a\r\n"},
      {u"/* c */\r\n\\\r\necho a", u"/* c */\r\necho a\r\n"},
      {u"-- c1\r\n;\r\n/* c2 */\r\necho a\r\n/* c3 */", u"-- c1\r\n;\r\n/* c2 */\r\necho a\r\n/* c3 */\r\n"},
      {u"echo a -- ScriptOptions x\r\n;", u"echo a -- ScriptOptions x\r\n;\r\n"},
      {u"echo \\@ @", u"echo \\@ @\r\n"},
  };
  for (const auto& c : cases) {
    TCustomTessaro d(DbVDB2);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(c.Sql) << ": " << WideToUtf8(d.ErrorMessages());
    EXPECT_EQ(WideToUtf8(d.FormattedSqlText().GetText()), WideToUtf8(c.Formatted));
  }
}

// A comma is an operator character to the DB2 scanner: written right after "*", "?"
// or another operator character it would scan as one operator with it, so the
// printer keeps a blank between them. A comma after any other token stays close.
TEST(DriverDb2, PrettyPrintKeepsACommaApartFromAnOperatorCharacter) {
  const struct {
    const char16_t* Sql;
    const char16_t* Formatted;
  } cases[] = {
      {u"select *\r\n, a as b from t;", u"SELECT * ,\r\n       a AS b\r\nFROM   t;\r\n"},
      {u"select t.*\r\n, a from t;", u"SELECT t.* ,\r\n       a\r\nFROM   t;\r\n"},
      {u"select a\r\n, *\r\n, b from t;", u"SELECT a,\r\n       * ,\r\n       b\r\nFROM   t;\r\n"},
      {u"insert into t values (?\r\n, ?);", u"INSERT INTO t\r\nVALUES      (? ,\r\n             ?);\r\n"},
      {u"select count(*)\r\n, a from t;", u"SELECT COUNT(*),\r\n       a\r\nFROM   t;\r\n"},
  };
  for (const auto& c : cases) {
    TCustomTessaro d(DbVDB2);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(c.Sql) << ": " << WideToUtf8(d.ErrorMessages());
    EXPECT_EQ(WideToUtf8(d.FormattedSqlText().GetText()), WideToUtf8(c.Formatted));
  }
}

}  // namespace driverdb2test
