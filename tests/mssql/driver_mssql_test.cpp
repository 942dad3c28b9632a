// The driver with the SQL Server scanner: the token list it leaves, the SQL Server
// lexing rules on real tokens, and every corpus script loaded from its file.
#include <gtest/gtest.h>

#include "drivertestutil.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/lzlexmssql.h"
#include "platform/errors.h"

namespace drivermssqltest {

using namespace mssql;
using drivertest::Find;
using drivertest::Scanned;

struct Tok {
  WideString Text;
  int32_t Code;
  int32_t Type;
  int32_t Line;
  int32_t Column;
};


std::vector<Tok> Tokens(TCustomTessaro& d) {
  std::vector<Tok> out;
  TSourceTokenList* list = d.SourceTokenList();
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    out.push_back({t->SourceCode, t->TokenCode, t->TokenType, t->XPosition, t->YPosition});
  }
  return out;
}


TEST(DriverMssql, ADriverScansTextIntoItsTokenList) {
  auto d = Scanned(DbVMssql, u"select a,  \r\n\tb from [t] -- c\r\n\r\nGO");
  const std::vector<Tok> expected = {
      {u"select", kwSELECT, ttKeyword, 1, 1},
      {u" ", cWhiteSpace, ttWhiteSpace, 1, 7},
      {u"a", cIdentifier, ttIdentifier, 1, 8},
      {u",", u',', ttComma, 1, 9},
      {u"", cWhiteSpace, ttWhiteSpace, 1, 10},
      {u"\r\n\t", cLineBreak, ttReturn, 1, 12},
      {u"b", cIdentifier, ttIdentifier, 2, 2},
      {u" ", cWhiteSpace, ttWhiteSpace, 2, 3},
      {u"from", kwFROM, ttKeyword, 2, 4},
      {u" ", cWhiteSpace, ttWhiteSpace, 2, 8},
      {u"[t]", cIdentifier, ttBracketedName, 2, 9},
      {u" ", cWhiteSpace, ttWhiteSpace, 2, 12},
      {u"-- c", cLineComment, ttDoubleHyphenComment, 2, 13},
      {u"\r\n\r\n", cLineBreak, ttReturn, 2, 17},
      {u"GO", kwGO, ttIdentifier, 4, 1},
      {u"\r\n", cLineBreak, ttReturn, 4, 3},
  };
  const std::vector<Tok> got = Tokens(*d);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("token " + std::to_string(i) + " [" + WideToUtf8(got[i].Text) + "]");
    EXPECT_EQ(got[i].Text, expected[i].Text);
    EXPECT_EQ(got[i].Code, expected[i].Code);
    EXPECT_EQ(got[i].Type, expected[i].Type);
    EXPECT_EQ(got[i].Line, expected[i].Line);
    EXPECT_EQ(got[i].Column, expected[i].Column);
  }
  EXPECT_EQ(d->SourceTokenList()->GetSourceTokens(4)->RareLayout().RawText, u"  ");
  EXPECT_EQ(d->GetLexer()->ClassName(), u"TLzLexerMssql");
}

// A driver that gave its scanner's buffers back between runs scans the next
// text as a fresh driver does, a token longer than the starting buffers too.
TEST(DriverMssql, ScannerBuffersGivenBackBetweenRuns) {
  const WideString longString = u"'" + WideString(70000, u'x') + u"'";
  const WideString texts[] = {u"select a from t -- c\r\nGO", u"select " + longString + u" as s, 'it''s'",
                              u"exec ('select 1')"};
  TCustomTessaro reused(DbVMssql);
  for (const WideString& text : texts) {
    reused.ReleaseScannerBuffers();
    reused.SetSqlText(text);
    reused.PrepareInput();
    reused.Tokenize();
    auto fresh = Scanned(DbVMssql, text);
    const std::vector<Tok> want = Tokens(*fresh), got = Tokens(reused);
    ASSERT_EQ(got.size(), want.size()) << WideToUtf8(text.substr(0, 40));
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].Text, want[i].Text);
      EXPECT_EQ(got[i].Code, want[i].Code);
      EXPECT_EQ(got[i].Line, want[i].Line);
      EXPECT_EQ(got[i].Column, want[i].Column);
    }
  }
}

TEST(DriverMssql, ConstraintKeywordsBeforeTheirParenthesis) {
  struct Case {
    const char16_t* text;
    const char16_t* word;
    int32_t wordCode;
    int32_t constraintCode;
  };
  const Case cases[] = {
      {u"create table t (id int constraint pk primary key clustered (id))", u"primary", cPrimaryKey, cConstraintKey},
      {u"create table t (id int constraint pk primary key x (id))", u"primary", kwPRIMARY, kwCONSTRAINT},
      {u"alter table t add constraint u unique (a)", u"unique", cUniqueKey, cConstraintKey},
      {u"alter table t add constraint u unique nonclustered (a)", u"unique", cUniqueKey, cConstraintKey},
      {u"alter table t add constraint u UNIQUE CLUSTERED (a)", u"UNIQUE", cUniqueKey, cConstraintKey},
      {u"alter table t add constraint f foreign key (a) references r (b)", u"foreign", cForeignKey, cConstraintKey},
      {u"alter table t add constraint /* c */ f -- x\r\n foreign key (a) references r (b)", u"foreign",
       cForeignKey, cConstraintKey},
      // the key words on short lines
      {u"constraint pk primary key clustered (id)", u"primary", cPrimaryKey, cConstraintKey},
      {u"constraint pk primary key x (id)", u"primary", kwPRIMARY, kwCONSTRAINT},
      {u"constraint u unique (a)", u"unique", cUniqueKey, cConstraintKey},
      {u"constraint u unique nonclustered (a)", u"unique", cUniqueKey, cConstraintKey},
      {u"constraint u unique x (a)", u"unique", kwUNIQUE, kwCONSTRAINT},
      {u"constraint f foreign key (a)", u"foreign", cForeignKey, cConstraintKey},
      // GO cancels a pending keyword
      {u"constraint f foreign\r\ngo\r\n(a)", u"foreign", kwFOREIGN, kwCONSTRAINT},
  };
  for (const Case& c : cases) {
    auto d = Scanned(DbVMssql, c.text);
    EXPECT_EQ(Find(*d, c.word)->TokenCode, c.wordCode) << WideToUtf8(c.text);
    EXPECT_EQ(Find(*d, u"constraint")->TokenCode, c.constraintCode) << WideToUtf8(c.text);
  }
  auto d = Scanned(DbVMssql, u"create table t (a int unique (a))");  // no CONSTRAINT before it
  EXPECT_EQ(Find(*d, u"unique")->TokenCode, cUniqueKey);
}

// WITH becomes its own code only directly before CHECK OPTION (comments between
// the words do not count).
TEST(DriverMssql, WithBeforeCheckOption) {
  struct Case {
    const char16_t* text;
    int32_t withCode;
  };
  const Case cases[] = {
      {u"create view v as select a from t with check option", cWithCheckOption},
      {u"create view v as select a from t with /* c */ check -- x\r\n option", cWithCheckOption},
      {u"create view v as select a from t group by a with check option", cWithCheckOption},
      {u"select a from t with (nolock)", kwWITH},
      {u"alter table t with check add constraint c check (a > 0)", kwWITH},
      {u"select a from t with check", kwWITH},
      {u"with check option", cWithCheckOption},
  };
  for (const Case& c : cases) {
    auto d = Scanned(DbVMssql, c.text);
    EXPECT_EQ(Find(*d, u"with")->TokenCode, c.withCode) << WideToUtf8(c.text);
    EXPECT_EQ(Find(*d, u"with")->TokenType, ttKeyword) << WideToUtf8(c.text);
  }
}

// A list scanned without the pass (a statement's own text) and re-coded
// afterwards carries the codes and types the driver's pass gives.
TEST(DriverMssql, RetypedListMatchesTheLexingPass) {
  for (const char16_t* text :
       {u"create table t (id int, constraint pk primary key clustered (id), foreign key (a) references r (b), "
        u"constraint u unique (c))",
        u"select 1 go\r\ngo\r\ngo.x\r\nbegin;\r\nbegin try ;\r\nlock table t",
        u"select * from openrowset('a', 'b;c', 'select 1; select 2') x;",
        u"create view v as select a from t with check option",
        u"constraint f foreign\r\ngo\r\n(a)"}) {
    SCOPED_TRACE(WideToUtf8(text));
    auto d = Scanned(DbVMssql, text);
    TSourceTokenList list(true);
    d->ParseStrToTokenList(nullptr, text, 0, &list);
    MssqlDialect().RetypeTokens(list);
    std::vector<std::pair<int32_t, int32_t>> driven, retyped;
    for (int i = 0; i < d->SourceTokenList()->GetCount(); ++i) {
      TSourceToken* t = d->SourceTokenList()->GetSourceTokens(i);
      if (t->IsSolid()) driven.emplace_back(t->TokenCode, t->TokenType);
    }
    for (int i = 0; i < list.GetCount(); ++i) {
      TSourceToken* t = list.GetSourceTokens(i);
      if (t->IsSolid()) retyped.emplace_back(t->TokenCode, t->TokenType);
    }
    EXPECT_EQ(retyped, driven);
  }
}

TEST(DriverMssql, GoBeginSemicolonsLockTableAndOpenRowset) {
  for (const char16_t* text :
       {u"select 1 go\r\n  go  \r\nselect go.x from t\r\nbegin;\r\nbegin try ;\r\n"
        u"begin catch;\r\nselect 1;\r\nlock table t",
        u"select 1 go\r\ngo\r\ngo.x\r\nbegin;\r\nbegin try;\r\nbegin catch ;\r\nx;\r\nlock table"}) {
    SCOPED_TRACE(WideToUtf8(text));
    auto d = Scanned(DbVMssql, text);
    EXPECT_EQ(Find(*d, u"go", 0)->TokenCode, cIdentifier);  // on the line of select 1
    EXPECT_EQ(Find(*d, u"go", 0)->TokenType, ttIdentifier);
    EXPECT_EQ(Find(*d, u"go", 1)->TokenCode, kwGO);         // alone on its line
    EXPECT_EQ(Find(*d, u"go", 2)->TokenCode, cIdentifier);  // a name before a dot
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Find(*d, u";", i)->TokenCode, cBeginSemicolon) << i;
      EXPECT_EQ(Find(*d, u";", i)->TokenType, ttSemicolonRetyped2) << i;
    }
    EXPECT_EQ(Find(*d, u";", 3)->TokenCode, u';');
    EXPECT_EQ(Find(*d, u";", 3)->TokenType, ttSemicolon);
    EXPECT_EQ(Find(*d, u"lock")->TokenCode, cLockTable);
    EXPECT_EQ(Find(*d, u"table")->TokenCode, kwTABLE);
  }

  // The semicolons inside the parentheses of OPENROWSET, in order.
  const struct {
    const char16_t* text;
    std::vector<uint8_t> types;
  } rowsets[] = {
      {u"select * from openrowset('SQLNCLI', 'a;b'; 'c', 'select 1; select 2'); select 3;",
       {ttSemicolonRetyped1, ttSemicolon, ttSemicolon}},
      {u"select * from openrowset('a', 'b'; 'c', (x;y)); z;",
       {ttSemicolonRetyped1, ttSemicolonRetyped1, ttSemicolon, ttSemicolon}},
  };
  for (const auto& c : rowsets) {
    auto d = Scanned(DbVMssql, c.text);
    for (size_t i = 0; i < c.types.size(); ++i)
      EXPECT_EQ(Find(*d, u";", static_cast<int>(i))->TokenType, c.types[i]) << WideToUtf8(c.text) << i;
  }
}

TEST(DriverMssql, ParseStrToTokenListUsesANewScanner) {
  TCustomTessaro d(0);
  TSourceTokenList list(true);
  d.ParseStrToTokenList(nullptr, u"select  x\r\n  from t", 2, &list);
  std::vector<WideString> texts;
  for (int i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetSourceTokens(i)->SourceCode);
  EXPECT_EQ(texts, (std::vector<WideString>{u"select", u"  ", u"x", u"\r\n", u"  ", u"from", u" ", u"t",
                                            u"\r\n"}));
  EXPECT_EQ(list.GetSourceTokens(0)->TokenCode, kwSELECT);
  EXPECT_EQ(list.GetSourceTokens(5)->XPosition, 2);
  EXPECT_EQ(list.GetSourceTokens(5)->YPosition, 3);
  EXPECT_EQ(list.GetSourceTokens(5)->CodeSource, 2);
}

// Every corpus script loads from its file and scans; the tokens give back the text
// (blanks emptied at line ends kept as raw text) and each stands where its text starts.
TEST(DriverMssql, CorpusScriptsLoadAndScan) { drivertest::CheckCorpusThroughDriver(0, "mssql"); }

// IDENTITY stays a keyword when a SQL Server grammar cannot take it; other keywords
// are retried as identifiers.
TEST(DriverMssql, IdentityIsNeverRetriedAsAnIdentifier) {
  EXPECT_TRUE(MssqlDialect().IsReservedForRetry(mssql::kwIDENTITY));
  EXPECT_FALSE(MssqlDialect().IsReservedForRetry(mssql::kwSELECT));
  TCustomTessaro d(DbVMssql);
  TSourceToken token;
  uint8_t action = 9;
  int32_t rollback = 0;
  bool reserved = false;
  TSourceToken* t = &token;
  token.TokenCode = mssql::kwIDENTITY;
  d.DefaultParserTokenError(nullptr, t, DbVMssql, u"", action, rollback, reserved);
  EXPECT_EQ(action, 0);
  token.TokenCode = mssql::kwTABLE;
  d.DefaultParserTokenError(nullptr, t, DbVMssql, u"", action, rollback, reserved);
  EXPECT_EQ(action, 1);
  EXPECT_EQ(token.TokenCode, cIdentifier);
}

}  // namespace drivermssqltest

namespace drivermssqltest {

// A two-part name whose qualifier names no visible table is a column with a
// member (a.x of a column of an object type); with the table in FROM the
// qualifier is the alias and x the column.
TEST(DriverMssql, TwoPartNameWithoutAVisibleTable) {
  struct Case {
    const char16_t* Sql;
    std::vector<std::pair<const char16_t*, TLzDbObjType>> Kinds;
  } cases[] = {
      {u"select a.x + f(y)", {{u"a", dotField}, {u"x", dotObjectProperty}, {u"f", dotFunction}, {u"y", dotField}}},
      {u"select a.x + f(y) from t a", {{u"a", dotTableAlias}, {u"x", dotField}, {u"f", dotFunction}}},
  };
  for (const Case& c : cases) {
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    ASSERT_EQ(d.Parse(), 0);
    for (const auto& [text, kind] : c.Kinds) {
      TSourceToken* found = nullptr;
      for (TSourceToken* t : d.SourceTokenList()->Items)
        if (t->SourceCode == text) {
          found = t;
          break;
        }
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->DBObjType, kind) << WideToUtf8(c.Sql) << " " << WideToUtf8(text);
    }
  }
}

}  // namespace drivermssqltest

namespace drivermssqltest {

// ADD and SEND start statements only as ADD [COUNTER] SIGNATURE and SEND ON
// CONVERSATION, and ADD is a word of ALTER TABLE; elsewhere both are names
// (aliases), and the script parses without error either way.
TEST(DriverMssql, AddAndSendAsNames) {
  struct Case {
    const char16_t* Sql;
    int Statements;
    std::vector<int32_t> Codes;  // of the "add" and "send" tokens, in order
  } cases[] = {
      {u"select 1 add", 1, {cIdentifier}},
      {u"select a send from t", 1, {cIdentifier}},
      {u"SELECT COL add FROM DBO.TBL;", 1, {cIdentifier}},
      {u"select 1 as add, 2 as send from t", 1, {cIdentifier, cIdentifier}},
      {u"select * from t add join u send on add.a = send.b", 1,
       {cIdentifier, cIdentifier, cIdentifier, cIdentifier}},
      {u"select add.x from t add where add.y = 1 select 2", 2,
       {cIdentifier, cIdentifier, cIdentifier}},
      {u"select a add\r\nprint 1\r\nselect b send\r\nprint 2", 4, {cIdentifier, cIdentifier}},
      {u"select * from t add with (nolock) where add.x = 1", 1, {cIdentifier, cIdentifier}},
      {u"alter table t add c int", 1, {kwADD}},
      {u"alter table t with check add constraint c check (a > 0)", 1, {kwADD}},
      {u"alter table t alter column c add rowguidcol", 1, {kwADD}},
      {u"select 1 add signature to p by certificate c", 2, {kwADD}},
      {u"send on conversation @h message type m (@b)", 1, {kwSEND}},
      {u"begin alter table t add c int; send on conversation @h end", 1, {kwADD, kwSEND}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WideToUtf8(c.Sql));
    TCustomTessaro d(DbVMssql);
    d.SetSqlText(c.Sql);
    EXPECT_EQ(d.Parse(), 0);
    ASSERT_NE(d.SqlStatements(), nullptr);
    EXPECT_EQ(d.SqlStatements()->Count(), c.Statements);
    std::vector<int32_t> codes;
    for (TSourceToken* t : d.SourceTokenList()->Items)
      if (t->SourceCode == u"add" || t->SourceCode == u"send") codes.push_back(t->TokenCode);
    EXPECT_EQ(codes, c.Codes);
  }
}

}  // namespace drivermssqltest
