// The driver with the Oracle scanner: SQL*Plus command lines, the slash that ends a
// statement and the keyword re-codings on real tokens, and every corpus script.
#include <gtest/gtest.h>

#include "drivertestutil.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/lzdialect.h"
#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/oracle/oraclecodes.h"
#include "dialects/oracle/lzlexoracle.h"
#include "platform/errors.h"
#include "statements/plsqlstatement.h"

namespace driveroracletest {

using namespace oracle;
using drivertest::Find;
using drivertest::Scanned;



// A slash ends a statement in the first column, or indented right after a
// statement's end; anywhere else it divides. The script ends with its last
// slash or with a line break after it.
TEST(DriverOracle, SlashEndsAStatementOnlyInTheFirstColumnOrAfterAStatementEnd) {
  const struct {
    int N;  // the N-th slash of the script
    int32_t Code;
    const char* Why;
  } slashes[] = {
      {0, cCommandLine, "column 1 after a statement"},
      {1, cCommandLine, "indented, but a statement ended before it"},
      {2, u'/', "division"},
      {3, u'/', "indented, no statement end before it"},
  };
  const WideString script = u"select 1 from dual\r\n/\r\nselect 2 from dual;\r\n  /\r\nselect 6 / 3 from dual\r\n  /";
  for (const WideString& sql : {script, script + u"\r\n"}) {
    auto d = Scanned(DbVOracle, sql);
    for (const auto& s : slashes) {
      TSourceToken* slash = Find(*d, u"/", s.N);
      ASSERT_NE(slash, nullptr) << s.Why;
      EXPECT_EQ(slash->TokenCode, s.Code) << s.Why;
      EXPECT_EQ(slash->TokenType, ttSlash) << s.Why;
    }
  }
}

// Inside a PL/SQL unit, lines the lexing pass took for SQL*Plus commands are
// ordinary tokens again after the split: a keyword gets its code (the same
// word met again, in any case, too), any other word the identifier code; each
// is typed as the scanner types the word (a reserved keyword as a keyword, a
// non-reserved one and any other word as an identifier).
TEST(DriverOracle, CommandWordsInsideAUnitAreOrdinaryTokens) {
  TCustomTessaro d(DbVOracle);
  d.SetSqlText(
      u"create or replace procedure p as\r\nbegin\r\na := 1;\r\nset b = 2;\r\nSET c = 3;\r\n"
      u"set d = 4;\r\nl := 1;\r\nL := 2;\r\nexit;\r\nsave := 3;\r\nend;\r\n/\r\n");
  ASSERT_GE(d.GetRawSqlStatements(), 0);
  const struct {
    const char16_t* Text;
    int N;
    int32_t Code;
    uint8_t Type;
  } cases[] = {
      {u"set", 0, kwSET, ttKeyword},       {u"SET", 0, kwSET, ttKeyword},
      {u"set", 1, kwSET, ttKeyword},       {u"l", 0, cIdentifier, ttIdentifier},
      {u"L", 0, cIdentifier, ttIdentifier}, {u"exit", 0, kwEXIT, ttKeyword},
      {u"save", 0, kwSAVE, ttIdentifier},
  };
  for (const auto& c : cases) {
    TSourceToken* t = Find(d, c.Text, c.N);
    ASSERT_NE(t, nullptr) << WideToUtf8(c.Text);
    EXPECT_EQ(t->TokenCode, c.Code) << WideToUtf8(c.Text) << " " << c.N;
    EXPECT_EQ(t->TokenType, c.Type) << WideToUtf8(c.Text) << " " << c.N;
  }
}

// The format check scans the output with the lexing pass's SQL*Plus line rules:
// a quote or a hyphen in a command line scans as it did in the input.
TEST(DriverOracle, FormatCheckScansCommandLinesAsTheInputDid) {
  const char16_t* scripts[] = {
      u"prompt it's done\r\nselect 'a' from dual;",
      u"prompt a -\r\nb 'c\r\nselect 1 from dual;",
      u"select 1 from dual\r\n/\r\nrem it's\r\nselect 2 from dual;",
  };
  for (const char16_t* script : scripts) {
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(script);
    d.PrettyPrint();
    EXPECT_EQ(WideToUtf8(d.ErrorMessages()).find("pp check error"), std::string::npos)
        << WideToUtf8(script) << ": " << WideToUtf8(d.ErrorMessages());
  }
  // Only while the driver processes command lines: otherwise the quote opens
  // a string in the input, and so it does in the output.
  TCustomTessaro plain(DbVOracle);
  plain.IsProcessSqlplusCmd = false;
  plain.SetSqlText(u"prompt it's done\r\nselect 'a' from dual;");
  plain.PrettyPrint();
  EXPECT_EQ(WideToUtf8(plain.ErrorMessages()).find("pp check error"), std::string::npos)
      << WideToUtf8(plain.ErrorMessages());
}

TEST(DriverOracle, SqlplusCommandLines) {
  auto d = Scanned(DbVOracle, u"set serveroutput on\r\nselect 1 from dual;");
  EXPECT_EQ(Find(*d, u"set")->TokenCode, cCommandLine);
  EXPECT_EQ(Find(*d, u"set")->TokenType, ttCommandLine);
  EXPECT_TRUE(Find(*d, u"serveroutput")->SqlPlusLine);
  EXPECT_TRUE(Find(*d, u"on")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"select")->SqlPlusLine);

  d = Scanned(DbVOracle, u"set serveroutput on\r\nselect 1 from dual;", false);
  EXPECT_NE(Find(*d, u"set")->TokenCode, cCommandLine);
  EXPECT_FALSE(Find(*d, u"serveroutput")->SqlPlusLine);

  d = Scanned(DbVOracle, u"prompt hello -\r\nlong\r\nselect 1 from dual;");
  EXPECT_EQ(Find(*d, u"prompt")->TokenCode, cCommandLine);
  EXPECT_TRUE(Find(*d, u"long")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"select")->SqlPlusLine);
}

// Whether a scanned list holds a command line is read from its records and
// its made tokens alike, and making every token leaves the answer as it was.
TEST(DriverOracle, ListHoldsACommandLine) {
  const struct {
    const char16_t* Sql;
    bool Holds;
  } cases[] = {
      {u"select 1 from dual\r\n/\r\n", true},
      {u"set serveroutput on\r\nselect 1 from dual;", true},
      {u"select 1 from dual;\r\nselect 2 from dual;", false},
      {u"select 6 / 3 from dual;", false},
      {u"-- set x\r\nselect 1 from dual;", false},
  };
  for (const auto& c : cases) {
    auto d = Scanned(DbVOracle, c.Sql);
    TSourceTokenList& list = *d->SourceTokenList();
    EXPECT_EQ(list.MayHoldTokenCode(cCommandLine), c.Holds) << WideToUtf8(c.Sql);
    for (int i = 0; i < list.GetCount(); ++i) (void)list.GetSourceTokens(i);
    EXPECT_EQ(list.MayHoldTokenCode(cCommandLine), c.Holds) << WideToUtf8(c.Sql);
  }
}

TEST(DriverOracle, KeywordRecodings) {
  auto d = Scanned(DbVOracle, u"select * from a inner b, c inner join e on 1 = 1;\r\n"
                   u"alter table t add constraint k check (x > 0) not deferrable;\r\n"
                   u"forall i in 1 .. 2 insert into t values (1);\r\n"
                   u"select * from t for update;\r\n"
                   u"select * from t where x in (select y from u) for all;");
  EXPECT_EQ(Find(*d, u"inner", 0)->TokenCode, cIdentifier);
  EXPECT_EQ(Find(*d, u"inner", 1)->TokenCode, kwINNER);
  EXPECT_EQ(Find(*d, u"not")->TokenCode, cNotDeferrable);
  EXPECT_EQ(Find(*d, u"for", 0)->TokenCode, kwFOR);
  EXPECT_EQ(Find(*d, u"for", 1)->TokenCode, cForAll);
}

// Command lines on real tokens: the command word becomes 273 (type 90, a slash keeps
// type 33), the rest of the line is marked, and the statement after it is not.
TEST(DriverOracle, CommandLineTable) {
  struct Case {
    const char16_t* text;
    const char16_t* word;  // the first token of the line
    int n;                 // which occurrence of the word
    int32_t code;
    int32_t type;
    const char16_t* marked;  // a later token of the line, marked when the line is a command
  };
  const Case cases[] = {
      {u"@script.sql\r\nselect 1 from dual;", u"@", 0, 273, 90, u"script"},
      {u"@@other x\r\nselect 1 from dual;", u"@", 0, 273, 90, u"other"},
      {u"whenever sqlerror exit 1;\r\nselect 1 from dual;", u"whenever", 0, 273, 90, u"sqlerror"},
      {u"select 1 from dual;\r\nrem note\r\nselect 1 from dual;", u"rem", 0, 273, 90, u"note"},
      {u"select 1 from dual;\r\nREM note\r\nselect 1 from dual;", u"REM", 0, 273, 90, u"note"},
      // no statement ended before the line: the word is a plain name
      {u"select 1 from dual\r\nrem note\r\n", u"rem", 0, 264, 11, nullptr},
      // the slash after a statement without semicolon, a comment after it
      {u"select 1 from dual\r\n/ -- done\r\nselect 1 from dual;", u"/", 0, 273, 33, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.text));
    auto d = Scanned(DbVOracle, c.text);
    TSourceToken* w = Find(*d, c.word, c.n);
    EXPECT_EQ(w->TokenCode, c.code);
    EXPECT_EQ(w->TokenType, c.type);
    if (c.marked) {
      EXPECT_TRUE(Find(*d, c.marked)->SqlPlusLine);
    }
    TSourceTokenList* list = d->SourceTokenList();
    TSourceToken* last = list->GetSourceTokens(list->GetCount() - 1);
    EXPECT_FALSE(last->SqlPlusLine);  // the line break that ends the input
    // the statement after the command line is not part of it
    for (int i = w->ListIndex + 1; i < list->GetCount(); ++i) {
      if (list->GetSourceTokens(i)->SourceCode == u"select") {
        EXPECT_FALSE(list->GetSourceTokens(i)->SqlPlusLine);
      }
    }
    EXPECT_FALSE(d->GetLexer()->SqlPlusMode);
  }
}

// In a command line an open quote ends with the line; the next line scans as SQL.
TEST(DriverOracle, QuoteInCommandLineEndsWithTheLine) {
  auto d = Scanned(DbVOracle, u"prompt it's done\r\nselect 'a' from dual;");
  EXPECT_EQ(Find(*d, u"'s done")->TokenCode, cString);
  EXPECT_TRUE(Find(*d, u"'s done")->SqlPlusLine);
  EXPECT_EQ(Find(*d, u"select")->TokenCode, kwSELECT);
  EXPECT_EQ(Find(*d, u"'a'")->TokenCode, cString);

  // Continued by a hyphen, the next line is still command text.
  d = Scanned(DbVOracle, u"prompt a -\r\nb 'c\r\nselect 1 from dual;");
  EXPECT_TRUE(Find(*d, u"-")->SqlPlusLine);
  EXPECT_TRUE(Find(*d, u"\r\n")->SqlPlusLine);
  EXPECT_TRUE(Find(*d, u"'c")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"select")->SqlPlusLine);
}

// A run that ends inside a command line (a trailing hyphen, or a fault while scanning
// one) leaves the scanner's line mode to the next run only as that run sets it.
TEST(DriverOracle, RunEndingInACommandLineLeavesTheNextRunAlone) {
  TCustomTessaro d(1);
  d.SetSqlText(u"prompt a -");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  d.SetSqlText(u"select 'a\r\nb' from dual;");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(Find(d, u"'a\r\nb'")->TokenCode, cString);

  d.SetSqlText(u"prompt x y\r\nselect 1 from dual;");
  d.OnTokenlizerToken = [](TLzComponent*, TSourceToken* t) {
    if (t->SourceCode == u"x") throw ETessaroError(u"stopped at x");
  };
  EXPECT_EQ(d.GetRawSqlStatements(), -1);
  EXPECT_EQ(d.ErrorMessages(), u"(0,0) expected token:Tokenlizer error: stopped at x");
  d.OnTokenlizerToken = nullptr;
  d.SetSqlText(u"select 'a\r\nb' from dual;");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(Find(d, u"'a\r\nb'")->TokenCode, cString);
}

TEST(DriverOracle, InnerAtTheEndAndForDirectLoad) {
  auto d = Scanned(DbVOracle, u"select * from t inner");
  EXPECT_EQ(Find(*d, u"inner")->TokenCode, cIdentifier);
  d = Scanned(DbVOracle, u"insert into t for direct_load x");
  EXPECT_EQ(Find(*d, u"for")->TokenCode, cForAll);
  d = Scanned(DbVOracle, u"select * from t for /* c */\r\n update");
  EXPECT_EQ(Find(*d, u"for")->TokenCode, kwFOR);
}

// Substitution variables are replaced before the Oracle scanner sees the text; every
// digit continues a name.
TEST(DriverOracle, SubstitutionVariablesBeforeScanning) {
  TCustomTessaro d(1);
  EXPECT_TRUE(d.IsProcessSubstitutionVar);
  std::vector<WideString> names;
  d.OnSubstitutionVar = [&](TSubstitutionVarList* vars) {
    const WideString values[] = {u"c", u"t"};
    for (int32_t i = 0; i < vars->Count(); ++i) {
      names.push_back(vars->SubstitutionVars(i)->VarName);
      if (i < 2) vars->SubstitutionVars(i)->VarValue = values[i];
    }
  };
  d.SetSqlText(u"select &col10 from &&tab where x = &v");
  EXPECT_EQ(d.GetRawSqlStatements(), 0);
  EXPECT_EQ(names, (std::vector<WideString>{u"&col10", u"&&tab", u"&v"}));
  EXPECT_EQ(d.SqlText[0], u"select c from t where x =  ");
  EXPECT_EQ(Find(d, u"c")->TokenCode, cIdentifier);
  EXPECT_EQ(Find(d, u"t")->YPosition, 15);
}

// Every corpus script loads from its file and scans; the tokens give back the text.
// A SQL*Plus command ends at its line: a terminator written on the next line
// stays there when the script is formatted (joined to the line, a quote in the
// command would start a string and the text would scan to other tokens). The
// command's first word takes the keyword case.
TEST(DriverOracle, CommandTerminatorOnItsOwnLineStaysThere) {
  const struct {
    const char16_t* Sql;
    const char* Formatted;
  } cases[] = {
      {u"l\n;", "L\r\n;"},
      {u"l'\n;", "L'\r\n;"},
      {u"set x'\n/", "SET x'\r\n/"},
      {u"l;", "L;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
    WideString text = d.FormattedSqlText().GetText();
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    EXPECT_EQ(WideToUtf8(text), c.Formatted);
  }
}

// A PL/SQL unit after a SQL*Plus line or a "/" line starts a line of its own:
// the laid-out command leaves out the line break after it, so the unit's first
// token carries it. A block is laid out (its "/" after an empty line, as after
// any laid-out statement), so is a procedure; a unit of a kind without its
// class keeps its source layout.
TEST(DriverOracle, UnitAfterCommandLineStartsItsOwnLine) {
  const struct {
    const char16_t* Sql;
    const char* Formatted;
  } cases[] = {
      {u"SET ECHO OFF\nBEGIN\n  NULL;\nEND;\n/", "SET ECHO OFF\r\nBEGIN\r\n    NULL;\r\nEND;\r\n\r\n/"},
      {u"REM a unit\nBEGIN NULL; END;\n/", "REM a unit\r\nBEGIN\r\n    NULL;\r\nEND;\r\n\r\n/"},
      {u"PROMPT hi\nDECLARE x NUMBER; BEGIN NULL; END;\n/",
       "PROMPT hi\r\nDECLARE\r\n    x NUMBER;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n\r\n/"},
      {u"ACCEPT v\nBEGIN NULL; END;\n/", "ACCEPT v\r\nBEGIN\r\n    NULL;\r\nEND;\r\n\r\n/"},
      {u"BEGIN NULL; END;\n/\nBEGIN NULL; END;\n/",
       "BEGIN\r\n    NULL;\r\nEND;\r\n\r\n/\r\nBEGIN\r\n    NULL;\r\nEND;\r\n\r\n/"},
      {u"BEGIN NULL; END;\n/\nCREATE PROCEDURE p IS BEGIN NULL; END;\n/",
       "BEGIN\r\n    NULL;\r\nEND;\r\n\r\n/\r\nCREATE PROCEDURE P\r\nIS\r\nBEGIN\r\n    NULL;\r\nEND;\r\n\r\n/"},
      {u"BEGIN NULL; END;\n/\nCREATE TYPE t AS TABLE OF NUMBER;\n/",
       "BEGIN\r\n    NULL;\r\nEND;\r\n\r\n/\r\nCREATE TYPE t\r\n  AS TABLE OF NUMBER;\r\n\r\n/"},
      // A command after a unit, and a query after a command, kept as they were.
      {u"BEGIN NULL; END;\n/\nSET ECHO ON\nSELECT 1 FROM dual;",
       "BEGIN\r\n    NULL;\r\nEND;\r\n\r\n/\r\nSET ECHO ON\r\nSELECT 1\r\nFROM   dual;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
    WideString text = d.FormattedSqlText().GetText();
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    EXPECT_EQ(WideToUtf8(text), c.Formatted);
  }
}

TEST(DriverOracle, CorpusScriptsLoadAndScan) { drivertest::CheckCorpusThroughDriver(1, "oracle"); }

TEST(DriverOracle, CommandLinesBlanksAndContinuation) {
  auto d = Scanned(DbVOracle, u"set serveroutput on\r\nselect 1 from dual;");
  EXPECT_EQ(Find(*d, u"set")->TokenType, ttCommandLine);
  EXPECT_TRUE(Find(*d, u" ")->SqlPlusLine);
  EXPECT_EQ(Find(*d, u"select")->TokenCode, kwSELECT);

  d = Scanned(DbVOracle, u"set serveroutput on\r\nselect 1 from dual;", false);
  EXPECT_EQ(Find(*d, u"set")->TokenCode, kwSET);

  // A hyphen at the end continues the command on the next line.
  d = Scanned(DbVOracle, u"prompt a -\r\nb\r\nselect 1 from dual;");
  EXPECT_EQ(Find(*d, u"prompt")->TokenCode, cCommandLine);
  EXPECT_TRUE(Find(*d, u"\r\n", 0)->SqlPlusLine);
  EXPECT_TRUE(Find(*d, u"b")->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"\r\n", 1)->SqlPlusLine);
  EXPECT_FALSE(Find(*d, u"select")->SqlPlusLine);
  EXPECT_FALSE(d->GetLexer()->SqlPlusMode);
}

TEST(DriverOracle, KeywordRecodingsInOneLine) {
  auto d = Scanned(DbVOracle,
                   u"select * from a inner b, c inner join d where not deferrable and x not y for all for z");
  EXPECT_EQ(Find(*d, u"inner", 0)->TokenCode, cIdentifier);
  EXPECT_EQ(Find(*d, u"inner", 1)->TokenCode, kwINNER);
  EXPECT_EQ(Find(*d, u"not", 0)->TokenCode, cNotDeferrable);
  EXPECT_EQ(Find(*d, u"not", 1)->TokenCode, kwNOT);
  EXPECT_EQ(Find(*d, u"for", 0)->TokenCode, cForAll);
  EXPECT_EQ(Find(*d, u"for", 1)->TokenCode, kwFOR);

  d = Scanned(DbVOracle, u"for /* c */ direct_load");
  EXPECT_EQ(Find(*d, u"for")->TokenCode, cForAll);
}

}  // namespace driveroracletest

namespace plsqlunittest {

// A PL/SQL unit given text of its own (not tokenised) is reported as not
// checked unless it is blank; a blank Oracle unit has nothing to check, and a
// unit of another vendor is never checked.
// A SQL*Plus line is written into the XML as a CDATA section: a "]]>" in it is split
// over two sections and a control character XML cannot hold is replaced, so the
// document stays well-formed.
TEST(DriverOracle, SqlplusLineInXmlIsOneWellFormedCdataText) {
  const struct {
    const char16_t* Line;
    const char16_t* Element;
  } cases[] = {
      {u"rem x ]]> y", u"<TSqlplusCmdStatement><![CDATA[rem x ]]]]><![CDATA[> y\r\n]]></TSqlplusCmdStatement>"},
      {u"rem a \u0001 b", u"<TSqlplusCmdStatement><![CDATA[rem a \uFFFD b\r\n]]></TSqlplusCmdStatement>"},
      {u"rem <a> & b", u"<TSqlplusCmdStatement><![CDATA[rem <a> & b\r\n]]></TSqlplusCmdStatement>"},
  };
  for (const auto& c : cases) {
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(WideString(c.Line) + u"\r\nselect 1 from dual;");
    const WideString xml = d.XmlText();
    EXPECT_NE(xml.find(c.Element), WideString::npos) << WideToUtf8(xml);
  }
}

TEST(PlsqlUnit, TextWithoutTokensIsNeverClean) {
  const struct {
    uint8_t Vendor;
    const char16_t* Text;
    int32_t Errors;
  } cases[] = {
      {DbVOracle, u"begin this is garbage; end;", 1},
      {DbVOracle, u"begin null; end;", 1},
      {DbVOracle, u"", 0},
      {DbVOracle, u" \r\n\t", 0},
      {DbVMssql, u"", 1},
      {DbVMysql, u"", 1},
      {DbVDB2, u"", 1},
      {DbVAccess, u"", 1},
      {DbVGeneric, u"", 1},  // a vendor without a dialect
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Text));
    TPlsqlStatement s(c.Vendor);
    s.SetRawSqlText(c.Text);
    EXPECT_EQ(s.CheckSyntax(), c.Errors);
    ASSERT_EQ(s.ErrorCount, c.Errors);
    if (c.Errors > 0) {
      EXPECT_EQ(s.SyntaxErrors[1].Hint, u"This syntax is not supported! ");
    }
  }
}

}  // namespace plsqlunittest
