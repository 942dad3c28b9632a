// PL/SQL units as statements: the unit statement, the statements made of the
// PL/SQL grammar's nodes, their texts, printers, walks and layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tessaro.h"
#include "dialects/oracle/plsqlblocks.h"
#include "dialects/oracle/plsqlstmts.h"
#include "statements/common/deletestatement.h"
#include "statements/plsqlstatement.h"
#include "statements/simplestmts.h"
#include "tests/grammartestutil.h"
#include "tests/oracle/oracletestutil.h"
#include "tests/treedump.h"

namespace {

using grammartest::Dump;
using oracletest::TOracleStmt;

TPlsqlStatement* Unit(const TOracleStmt& S) { return dynamic_cast<TPlsqlStatement*>(S.Statement); }

// The unit's type, its tree of statements (the unit walks its root statement)
// and its text.
TEST(PlsqlUnit, TypeTreeAndText) {
  struct Row {
    const char* Sql;
    uint16_t Type;
    const char* Tree;
    const char* Text;
  };
  const Row rows[] = {
      {"BEGIN NULL; END;", 19,
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "BEGIN\r\n  NULL;\r\nEND;"},
      {"create type t as table of number;", 618,
       "TPlsqlStatement(TLzPlsql_TableTypeDefStmt(TLzCreateOrReplace(create) type TLz_Attr{t} as table of "
       "TLz_TypeName(number) ;))",
       "create type t as table of number;"},
      {"create type v as varray(10) of number;", 620,
       "TPlsqlStatement(TLzPlsql_VarrayTypeDefStmt(TLzCreateOrReplace(create) type TLz_Attr{v} as varray ( 10 ) of "
       "TLz_TypeName(number) ;))",
       "create type v as varray(10) of number;"},
  };
  for (const Row& r : rows) {
    TOracleStmt s(r.Sql, true);
    TPlsqlStatement* u = Unit(s);
    ASSERT_NE(u, nullptr) << r.Sql;
    EXPECT_EQ(u->ErrorCount, 0) << r.Sql;
    EXPECT_EQ(u->SqlStatementType, r.Type) << r.Sql;
    EXPECT_EQ(Dump(u), r.Tree) << r.Sql;
    EXPECT_EQ(WideToUtf8(u->GetAsText()), r.Text) << r.Sql;
  }
}

// A unit whose root is no unit's (a statement inside it) is not analysed.
TEST(PlsqlUnit, RootOfAnotherKindIsNotAnalysed) {
  TOracleStmt s("BEGIN x := 1; END;", true);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  auto* block = dynamic_cast<_TLzPlsql_Block*>(u->Root);
  ASSERT_NE(block, nullptr);
  ASSERT_NE(block->Statements, nullptr);
  u->Root = dynamic_cast<TLz_Node*>(block->Statements->GetItems(0));
  EXPECT_EQ(u->ParseStatement(nullptr, true), -1);
  EXPECT_EQ(u->RootStatement, nullptr);
  EXPECT_EQ(WideToUtf8(u->GetAsText()), "");
  u->Root = block;
}

// A unit whose every syntax error the parse recovered from still reports them.
TEST(PlsqlUnit, RecoveredErrorsCount) {
  TOracleStmt s("BEGIN x := ; y := 2; END;", false);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  EXPECT_NE(u->Root, nullptr);
  EXPECT_GT(u->ErrorCount, 0);
  EXPECT_NE(u->CheckSyntax(), 0);
}

// The unit's printer parses a unit not parsed yet.
TEST(PlsqlUnit, PrinterParsesFirst) {
  TOracleStmt s("begin null; end;", false);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  EXPECT_FALSE(u->IsParsed);
  EXPECT_EQ(WideToUtf8(u->GetAsPrettyText()), "BEGIN\r\n  NULL;\r\nEND;\r\n");
  EXPECT_TRUE(u->IsParsed);
}

// A unit whose parse failed prints as an unparsed unit, empty, without a
// second parse: the statements its analysis built (found by a walk before)
// stay, and so do its errors.
TEST(PlsqlUnit, PrinterLeavesAFailedUnitAsItStands) {
  TTessaro driver(DbVOracle);
  driver.SetSqlText(
      u"CREATE OR REPLACE PROCEDURE p IS\nBEGIN\n"
      u"  DELETE FROM t WHERE EXISTS (WITH b AS (SELECT 1 FROM t) SELECT NULL FROM b);\n"
      u"  COMMIT;\nEND p;\n/\n");
  EXPECT_EQ(driver.Parse(), 1);
  TPlsqlStatement* u = dynamic_cast<TPlsqlStatement*>(driver.SqlStatements()->GetStatements(0));
  ASSERT_NE(u, nullptr);
  EXPECT_FALSE(u->IsParsed);
  const WideString errors = u->GetErrorMessages();
  TCustomSqlStatement* root = u->RootStatement;
  auto* del = treedump::FirstNodeOf<TDeleteSqlStatement>(u);
  ASSERT_NE(del, nullptr);
  const WideString text = del->GetSqlDesc();
  EXPECT_EQ(WideToUtf8(u->GetPrettySql()), "");
  EXPECT_FALSE(u->IsParsed);
  EXPECT_EQ(u->GetErrorMessages(), errors);
  EXPECT_EQ(driver.ErrorCount(), 1);
  EXPECT_EQ(u->RootStatement, root);
  EXPECT_EQ(treedump::FirstNodeOf<TDeleteSqlStatement>(u), del);
  EXPECT_EQ(del->GetSqlDesc(), text);
  EXPECT_EQ(WideToUtf8(del->GetPrettySql()), "");
  EXPECT_EQ(u->GetErrorMessages(), errors);
}

// A printer given a node of another class says so instead of printing.
TEST(PlsqlPrinters, OwnerCheck) {
  auto node = std::make_unique<TLz_DummyNode>();
  auto* pp = new TLzPlsql_StmtPP(node.get());
  WideString text;
  pp->GetPrettyText(text);
  EXPECT_EQ(WideToUtf8(text), "Owner class should be TLzPlsql_Stmt, error classtype:TLz_DummyNode");
  auto* upp = new TPlsqlStatementPP(node.get());
  upp->GetPrettyText(text);
  EXPECT_EQ(WideToUtf8(text), "Owner class should be TPlsqlStatement, error classtype:TLz_DummyNode");
}

// Blocks, their sections and the simple statements: the unit's tree, its
// plain text and its pretty text (keywords in upper case, names as written).
TEST(PlsqlBlocks, TreesAndTexts) {
  struct Row {
    const char* Sql;
    const char* Tree;
    const char* Text;
    const char* Pretty;
  };
  const Row rows[] = {
      {"<<outer>> DECLARE x NUMBER; BEGIN NULL; END outer;",
       "TLzPlsql_Block(TLzPlsql_Decl(<< outer >> DECLARE TLzPlsql_VarDeclStmt(x TLz_TypeName(NUMBER) ;)) BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END outer ;)",
       "<<outer>>\r\nDECLARE\r\n  x  NUMBER;\r\nBEGIN\r\n  NULL;\r\nEND outer;",
       "<<outer>>\r\nDECLARE\r\n  x  NUMBER;\r\nBEGIN\r\n  NULL;\r\nEND outer;\r\n"},
      // A DECLARE between two declarations: the plain text starts the next
      // line with it, the pretty text ends the line with it.
      {"DECLARE a NUMBER; DECLARE b NUMBER; BEGIN x := 1; p(2); END;",
       "TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarDeclStmt(a TLz_TypeName(NUMBER) ;) DECLARE TLzPlsql_VarDeclStmt(b TLz_TypeName(NUMBER) ;)) BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := "
       "TLzCustomExpression{1} ;) TLzPlsql_ProcBasicStmt(TLzCustomExpression{p(2)} ;)) END ;)",
       "DECLARE\r\n  a  NUMBER;\r\n  DECLARE b  NUMBER;\r\nBEGIN\r\n  x := 1;\r\n\r\n  p(2);\r\nEND;",
       "DECLARE\r\n  a  NUMBER; DECLARE\r\n  b  NUMBER;\r\nBEGIN\r\n  x := 1;\r\n\r\n  P(2);\r\nEND;\r\n"},
      // Labels of an assignment, a call, NULL and an SQL statement stand on a
      // line of their own.
      {"BEGIN <<a>> x := 1; <<c>> NULL; <<d>> commit; END;",
       "TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect("
       "TLzPlsql_AssignStmt(<< a >> TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := TLzCustomExpression{1} ;) "
       "TLzPlsql_NullStmt(<< c >> NULL ;) TLzPlsql_SqlStmt(<< d >> TCommitSqlStatement(commit ;))) END ;)",
       "BEGIN\r\n  <<a>>\r\n  x := 1;\r\n\r\n  <<c>>\r\n  NULL;\r\n\r\n  <<d>>\r\n  commit;\r\nEND;",
       "BEGIN\r\n  <<a>>\r\n  x := 1;\r\n\r\n  <<c>>\r\n  NULL;\r\n\r\n  <<d>>\r\n  COMMIT;\r\nEND;\r\n"},
      // The SQL statements parse with the SQL grammar; the handlers of an
      // EXCEPTION part are indented under it.
      {"BEGIN select a into v from t; EXCEPTION WHEN OTHERS THEN NULL; END;",
       "TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_SqlStmt(TSelectSqlStatement(select a "
       "into v from t ;))) EXCEPTION TLzPlsql_Exceptionhandler(WHEN OTHERS THEN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;))) END ;)",
       "BEGIN\r\n  Select a\r\n  into v\r\n  From t;\r\nEXCEPTION\r\n  WHEN OTHERS THEN\r\n    NULL;\r\nEND;",
       "BEGIN\r\n  SELECT a\r\n  INTO   v\r\n  FROM   t;\r\nEXCEPTION\r\n  WHEN OTHERS THEN\r\n    NULL;\r\nEND;\r\n"},
  };
  for (const Row& r : rows) {
    TOracleStmt s(r.Sql, true);
    TPlsqlStatement* u = Unit(s);
    ASSERT_NE(u, nullptr) << r.Sql;
    EXPECT_EQ(u->ErrorCount, 0) << r.Sql;
    EXPECT_EQ(Dump(u->RootStatement), r.Tree) << r.Sql;
    EXPECT_EQ(WideToUtf8(u->GetAsText()), r.Text) << r.Sql;
    EXPECT_EQ(WideToUtf8(u->GetAsPrettyText()), r.Pretty) << r.Sql;
  }
}

// A labelled procedure call keeps its label in its texts and walk (the
// grammar gives a call no label yet: the label is moved onto one here).
TEST(PlsqlBlocks, CallKeepsItsLabel) {
  TOracleStmt s("BEGIN <<l>> x := 1; p(1); END;", true);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  auto* block = dynamic_cast<_TLzPlsql_Block*>(u->Root);
  ASSERT_NE(block, nullptr);
  auto* assign = dynamic_cast<_TLzPlsql_Stmt*>(block->Statements->GetItems(0));
  auto* call = dynamic_cast<_TLzPlsql_Stmt*>(block->Statements->GetItems(1));
  ASSERT_NE(call, nullptr);
  std::swap(assign->LabelStartToken, call->LabelStartToken);
  std::swap(assign->LabelName, call->LabelName);
  std::swap(assign->LabelEndToken, call->LabelEndToken);
  ASSERT_EQ(u->ParseStatement(nullptr, true), 0);
  EXPECT_EQ(Dump(u->RootStatement),
            "TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide("
            "TLzCustomExpression{x}) := TLzCustomExpression{1} ;) TLzPlsql_ProcBasicStmt(<< l >> "
            "TLzCustomExpression{p(1)} ;)) END ;)");
  EXPECT_EQ(WideToUtf8(u->GetAsText()), "BEGIN\r\n  x := 1;\r\n\r\n  <<l>>\r\n  p(1);\r\nEND;");
}

// An SQL statement that does not parse keeps its tokens as written in the
// texts, and its error is the unit's (once).
TEST(PlsqlBlocks, EmbeddedErrorsAreTheUnits) {
  TOracleStmt s("BEGIN select * into v from t where; END;", true);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->ErrorCount, 1);
  EXPECT_EQ(WideToUtf8(u->GetAsText()), "BEGIN\r\n  SELECT * INTO v FROM t WHERE;\r\nEND;");
  EXPECT_EQ(u->ErrorCount, 1);
}

// The driver lays a block out: its statements under BEGIN by the block
// indent, ":=" padded by the arithmetic padding option, empty lines between
// statements by the batch option.
TEST(PlsqlBlocks, Formatted) {
  struct Row {
    const char* Sql;
    void (*Options)();
    const char* Formatted;
  };
  const Row rows[] = {
      {"begin x:=1; y := 2; end;", nullptr, "BEGIN\r\n    x := 1;\r\n\r\n    y := 2;\r\nEND;"},
      {"begin x:=1; y := 2; end;",
       [] {
         GlobalFmtOpt->WSPadding_OperatorArithmetic = false;
         GlobalFmtOpt->InsertBlankLineInBatchSqls = false;
       },
       "BEGIN\r\n    x:=1;\r\n    y:=2;\r\nEND;"},
      {"<<l>> declare v number; begin <<m>> v := 1; end l;", nullptr,
       "<<l>>\r\nDECLARE\r\n    v NUMBER;\r\nBEGIN\r\n    <<m>>\r\n    v := 1;\r\nEND l;"},
  };
  for (const Row& r : rows) {
    GlobalFmtOpt->ApplyDefaults();
    if (r.Options != nullptr) r.Options();
    TTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(r.Sql));
    EXPECT_EQ(d.PrettyPrint(), 0) << r.Sql;
    WideString text = d.FormattedSqlText().GetText();
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    EXPECT_EQ(WideToUtf8(text), r.Formatted) << r.Sql;
  }
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace

namespace {

// A SQL*Plus command line prints as written up to the end of the command:
// only its first word, its last token and the word it ends with take the case
// options; the driver writes it the same way.
TEST(SqlplusPrinter, LinesAsWritten) {
  struct Row {
    const char* Sql;
    const char* Pretty;     // the command's printer
    const char* Formatted;  // the driver's output
  };
  const Row rows[] = {
      {"set serveroutput on\nselect 1 from dual;", "SET serveroutput ON", "SET serveroutput ON\r\nSELECT 1\r\nFROM   dual;"},
      {"rem   trigger to allow\nselect 1 from dual;", "REM   trigger to allow",
       "REM   trigger to allow\r\nSELECT 1\r\nFROM   dual;"},
      // A comment the scanner made part of the command is its text.
      {"set serveroutput on -- c\nselect 1 from dual;", "SET serveroutput on -- c",
       "SET serveroutput on -- c\r\nSELECT 1\r\nFROM   dual;"},
      // A command continued on the next line prints both lines.
      {"prompt a -\nb c\nselect 1 from dual;", "PROMPT a -\r\nb c", "PROMPT a -\r\nb c\r\nSELECT 1\r\nFROM   dual;"},
  };
  for (const Row& r : rows) {
    GlobalFmtOpt->ApplyDefaults();
    TTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(r.Sql));
    d.GetRawSqlStatements();
    ASSERT_GE(d.SqlStatements()->Count(), 1) << r.Sql;
    auto* command = dynamic_cast<TSqlplusCmdStatement*>(d.SqlStatements()->GetStatements(0));
    ASSERT_NE(command, nullptr) << r.Sql;
    EXPECT_EQ(WideToUtf8(command->GetAsPrettyText()), r.Pretty) << r.Sql;
    TTessaro f(DbVOracle);
    f.SetSqlText(Utf8ToWide(r.Sql));
    EXPECT_EQ(f.PrettyPrint(), 0) << r.Sql;
    WideString text = f.FormattedSqlText().GetText();
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    EXPECT_EQ(WideToUtf8(text), r.Formatted) << r.Sql;
  }
}

// Printing a command leaves the statement's printing flag and its comments'
// token types as they were.
TEST(SqlplusPrinter, RestoresFlagAndCommentTypes) {
  TTessaro d(DbVOracle);
  d.SetSqlText(u"set serveroutput on -- c\nselect 1 from dual;");
  d.GetRawSqlStatements();
  auto* command = dynamic_cast<TSqlplusCmdStatement*>(d.SqlStatements()->GetStatements(0));
  ASSERT_NE(command, nullptr);
  std::vector<uint8_t> types;
  for (TSourceToken* t : command->SourceTokenList.Items) types.push_back(t->TokenType);
  for (bool printing : {false, true}) {
    command->PrettyPrinting = printing;
    command->GetAsPrettyText();
    EXPECT_EQ(command->PrettyPrinting, printing);
  }
  std::vector<uint8_t> after;
  for (TSourceToken* t : command->SourceTokenList.Items) after.push_back(t->TokenType);
  EXPECT_EQ(after, types);
  auto node = std::make_unique<TLz_DummyNode>();
  auto* pp = new TSqlplusCmdStatementPP(node.get());
  WideString text;
  pp->GetPrettyText(text);
  EXPECT_EQ(WideToUtf8(text), "Owner class should be TSqlplusCmdStatement, error classtype:TLz_DummyNode");
}

}  // namespace

namespace {

// The declaration section's printer lines up the names of the plain variable
// declarations when parameters are stacked: each declaration's printer gets
// the widest name's width (less the leading comma's room for the later ones),
// none when parameters are wrapped.
TEST(PlsqlBlocks, DeclarationNamesLineUp) {
  struct Row {
    int Style;
    int Comma;
    std::vector<int> Widths;
  };
  const Row rows[] = {{0, 0, {5, 5, 5}}, {0, 1, {6, 5, 5}}, {0, 2, {7, 5, 5}}, {1, 0, {0, 0, 0}}};
  for (const Row& r : rows) {
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->Parameters_Style = static_cast<IAlignStyle>(r.Style);
    GlobalFmtOpt->Parameters_Comma = static_cast<ILinefeedsCommaOption>(r.Comma);
    TOracleStmt s("DECLARE a NUMBER; bbbbb NUMBER; ccc NUMBER; BEGIN NULL; END;", true);
    TPlsqlStatement* u = Unit(s);
    ASSERT_NE(u, nullptr);
    u->GetAsPrettyText();
    auto* block = dynamic_cast<TLzPlsql_Block*>(u->RootStatement);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->DeclSection, nullptr);
    TLzStatementList* decls = block->DeclSection->Stmts;
    ASSERT_EQ(decls->Count(), 3);
    std::vector<int> widths;
    for (int i = 0; i < decls->Count(); ++i) widths.push_back(decls->GetStatements(i)->Printer()->AlignWidth);
    EXPECT_EQ(widths, r.Widths) << r.Style << " " << r.Comma;
  }
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace

namespace {

// Without empty lines between batch statements the statement section's pretty
// text puts one line end between statements; its plain text keeps the empty
// line.
TEST(PlsqlBlocks, StatementSectionLineEnds) {
  GlobalFmtOpt->ApplyDefaults();
  GlobalFmtOpt->InsertBlankLineInBatchSqls = false;
  TOracleStmt s("begin x := 1; y := 2; end;", true);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(WideToUtf8(u->GetAsText()), "begin\r\n  x := 1;\r\n\r\n  y := 2;\r\nend;");
  EXPECT_EQ(WideToUtf8(u->GetAsPrettyText()), "BEGIN\r\n  x := 1;\r\n  y := 2;\r\nEND;\r\n");
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace
