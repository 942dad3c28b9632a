// DB2 SQL PL statements: the sub-statement factory of the family base, the
// statements SET, SIGNAL, CALL, RETURN, GOTO, OPEN, FETCH, CLOSE and the raw
// ones (their class, type, texts and walk), the routine-parameter node, and
// the procedures of tests/data/db2 through the driver.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/db2/db2cursorstmts.h"
#include "dialects/db2/db2rawstmts.h"
#include "dialects/db2/db2simplestmts.h"
#include "db2bodytestutil.h"
#include "grammartestutil.h"
#include "statements/common/mergestatement.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"

namespace db2stmtstest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

using db2bodytest::TBody;

// ---- The statements of a body: class, type, plain and pretty text, walk ----

TEST(Db2Statements, InBodies) {
  const struct {
    const char* Sql;  // one body statement
    const char* Class;
    uint16_t Type;
    const char* Text;    // its SqlDesc (no terminator: the procedure statement holds the ";")
    const char* Pretty;  // its printer's text
    const char* Dump;    // its walk
  } cases[] = {
      {"SET v = 1, w = v;", "TDb2SetVariableStatement", 562, "SET v = 1,w = v", "SET v = 1,w = v",
       "TDb2SetVariableStatement(SET TLzCustomExpression{v = 1} , TLzCustomExpression{w = v})"},
      {"SET INTEGRITY FOR t IMMEDIATE CHECKED;", "TDb2SetVariableStatement", 562,
       "SET INTEGRITY FOR t IMMEDIATE CHECKED", "SET INTEGRITY FOR t IMMEDIATE CHECKED",
       "TDb2SetVariableStatement(SET INTEGRITY FOR t IMMEDIATE CHECKED)"},
      {"SET CURRENT REFRESH;", "TDb2SetVariableStatement", 562, "SET CURRENT REFRESH", "SET CURRENT REFRESH",
       "TDb2SetVariableStatement(SET CURRENT REFRESH)"},
      {"SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = 'x';", "TDb2SignalStatement", 580,
       "SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = 'x'", "SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = 'x'",
       "TDb2SignalStatement(SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = TLzCustomExpression{'x'})"},
      {"SIGNAL my_condition SET MESSAGE_TEXT = 'x';", "TDb2SignalStatement", 580,
       "SIGNAL my_condition SET MESSAGE_TEXT = 'x'", "SIGNAL my_condition SET MESSAGE_TEXT = 'x'",
       "TDb2SignalStatement(SIGNAL my_condition SET MESSAGE_TEXT = TLzCustomExpression{'x'})"},
      {"RESIGNAL SQLSTATE VALUE '75002';", "TDb2SignalStatement", 580, "RESIGNAL SQLSTATE VALUE '75002'",
       "RESIGNAL SQLSTATE VALUE '75002'", "TDb2SignalStatement(RESIGNAL SQLSTATE VALUE '75002')"},
      {"RESIGNAL SQLSTATE VALUE SQLSTATE;", "TDb2SignalStatement", 580, "RESIGNAL SQLSTATE VALUE SQLSTATE",
       "RESIGNAL SQLSTATE VALUE SQLSTATE", "TDb2SignalStatement(RESIGNAL SQLSTATE VALUE SQLSTATE)"},
      {"CALL p;", "TDb2CallStmt", 575, "CALL p", "CALL p", "TDb2CallStmt(CALL TLz_Attr{p})"},
      {"CALL s.p(a , b);", "TDb2CallStmt", 575, "CALL s.p ( a,b )", "CALL s.p ( a,b )",
       "TDb2CallStmt(CALL TLz_Attr{s.p} ( TLzCustomExpression{a} , TLzCustomExpression{b} ))"},
      {"RETURN 0;", "TDb2ReturnStmt", 591, "RETURN 0", "RETURN 0", "TDb2ReturnStmt(RETURN TLzCustomExpression{0})"},
      {"GOTO done;", "TDb2GotoStmt", 586, "GOTO done", "GOTO done", "TDb2GotoStmt(GOTO done)"},
      {"OPEN c1;", "TDb2OpenCursorStmt", 584, "OPEN c1", "OPEN c1", "TDb2OpenCursorStmt(OPEN c1)"},
      {"OPEN c1 USING a , b;", "TDb2OpenCursorStmt", 584, "OPEN c1 USING a,b", "OPEN c1 USING a,b",
       "TDb2OpenCursorStmt(OPEN c1 USING a , b)"},
      {"OPEN c1 USING DESCRIPTOR d;", "TDb2OpenCursorStmt", 584, "OPEN c1 USING DESCRIPTOR d",
       "OPEN c1 USING DESCRIPTOR d", "TDb2OpenCursorStmt(OPEN c1 USING DESCRIPTOR d)"},
      {"FETCH FROM c1 INTO qty, price;", "TDb2FetchCursorStmt", 585, "FETCH FROM c1\r\nINTO qty,price",
       "FETCH FROM c1\r\nINTO qty,price", "TDb2FetchCursorStmt(FETCH FROM c1 INTO qty , price)"},
      {"FETCH c1 USING DESCRIPTOR d;", "TDb2FetchCursorStmt", 585, "FETCH c1\r\nUSING DESCRIPTOR d",
       "FETCH c1\r\nUSING DESCRIPTOR d", "TDb2FetchCursorStmt(FETCH c1 USING DESCRIPTOR d)"},
      {"CLOSE c1;", "TDb2CloseCursorStmt", 583, "CLOSE c1", "CLOSE c1", "TDb2CloseCursorStmt(CLOSE c1)"},
      {"CLOSE c1 WITH RELEASE;", "TDb2CloseCursorStmt", 583, "CLOSE c1 WITH RELEASE", "CLOSE c1 WITH RELEASE",
       "TDb2CloseCursorStmt(CLOSE c1 WITH RELEASE)"},
      {"PREPARE s1 FROM v;", "TDb2DummyStmt", 592, "PREPARE s1 FROM v", "PREPARE s1 FROM v",
       "TDb2DummyStmt(PREPARE s1 FROM v)"},
      {"EXECUTE s1 USING a;", "TDb2DummyStmt", 592, "EXECUTE s1 USING a", "EXECUTE s1 USING a",
       "TDb2DummyStmt(EXECUTE s1 USING a)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TBody body(c.Sql);
    TCustomSqlStatement* s = body.Build(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->ClassName()), c.Class);
    EXPECT_EQ(s->SqlStatementType, c.Type);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(s->Root, body.Nodes[0]);
    EXPECT_EQ(U8(s->GetAsText()), c.Text);
    EXPECT_EQ(U8(s->GetAsText()), c.Text) << "a second reading";
    EXPECT_EQ(U8(s->GetAsPrettyText()), c.Pretty);
    EXPECT_EQ(grammartest::Dump(s), c.Dump);
    EXPECT_EQ(body.Owner->ErrorCount, 0);
  }
}

// Formatting puts FETCH's INTO at the start of a line, whatever the options;
// USING DESCRIPTOR stays where it is.
TEST(Db2Statements, FetchLayout) {
  const struct {
    const char* Sql;
    const char* Word;
    int Breaks;
  } cases[] = {
      {"FETCH FROM c1 INTO a, b;", "INTO", 1},
      {"FETCH c1 USING DESCRIPTOR d;", "USING", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TBody body(c.Sql);
    TCustomSqlStatement* s = body.Build(0);
    ASSERT_NE(s, nullptr);
    TLz_Node::Layout(s, nullptr, false, 0, 0, nullptr, 0);
    TSourceToken* word = nullptr;
    s->ForEachChild([&word, &c](TLzVisitedAbs* Part) {
      if (auto* t = dynamic_cast<TSourceToken*>(Part); t != nullptr && U8(t->SourceCode) == c.Word) word = t;
    });
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->Layout().LinebreaksBefore, c.Breaks);
  }
}

// ---- The factory ----

// A node of no class yet stays the root of an unknown statement; MERGE's node
// becomes the shared MERGE statement; the vendor is the owner's.
TEST(Db2SubStatementFactory, ClassOfEachTag) {
  TBody body("IF a = 1 THEN RETURN 1; ELSEIF a = 2 THEN RETURN 2; END IF; MERGE INTO t USING u ON t.k = u.k WHEN MATCHED THEN DELETE; "
             "SELECT a FROM t; GOTO x;",
             DbVMssql);
  ASSERT_EQ(body.Nodes.size(), 4u);
  // ELSEIF's node (a tag no statement class reads).
  auto* conditional = dynamic_cast<_TDb2IfStmt*>(body.Nodes[0]);
  ASSERT_NE(conditional, nullptr);
  ASSERT_NE(conditional->ElseIfs, nullptr);
  TLz_Node* elseIf = dynamic_cast<TLz_Node*>(conditional->ElseIfs->GetItems(0));
  ASSERT_NE(elseIf, nullptr);
  TCustomDb2Stmt::AddSubStatement(body.Owner.get(), elseIf, body.Made.get());
  ASSERT_EQ(body.Made->Count(), 1);
  TCustomSqlStatement* unknown = body.Made->GetStatements(0);
  EXPECT_NE(dynamic_cast<TUnknownSqlStatement*>(unknown), nullptr) << U8(unknown->ClassName());
  EXPECT_EQ(unknown->Root, elseIf);
  // Its text and walk are its node's.
  TLzTextForm text(TLzTextForm::lmPlain);
  TCustomDb2Stmt::WriteSubStatement(text, unknown);
  EXPECT_EQ(U8(text.Text), U8(elseIf->GetAsText()));

  TCustomSqlStatement* merge = body.Build(1);
  ASSERT_NE(merge, nullptr);
  EXPECT_NE(dynamic_cast<TMergeSqlStatement*>(merge), nullptr) << U8(merge->ClassName());
  EXPECT_TRUE(merge->IsParsed);

  TCustomSqlStatement* select = body.Build(2);
  ASSERT_NE(select, nullptr);
  EXPECT_NE(dynamic_cast<TSelectSqlStatement*>(select), nullptr) << U8(select->ClassName());

  TCustomSqlStatement* jump = body.Build(3);
  ASSERT_NE(jump, nullptr);
  EXPECT_EQ(jump->DbVendor, DbVMssql);

  // CreateSubStatement hands the statement over; nil for no node.
  std::unique_ptr<TCustomSqlStatement> own(TCustomDb2Stmt::CreateSubStatement(body.Owner.get(), body.Nodes[3]));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(U8(own->ClassName()), "TDb2GotoStmt");
  EXPECT_EQ(TCustomDb2Stmt::CreateSubStatement(body.Owner.get(), nullptr), nullptr);
}

// A fault while a statement is analysed (here the owner's column handler,
// which the assignment's analysis fires) is recorded on the owner; the
// statement stays in the list, unparsed.
TEST(Db2SubStatementFactory, RecordsFaultsOnTheOwner) {
  TBody body("SET v = w;");
  ASSERT_EQ(body.Nodes.size(), 1u);
  body.Owner->SetOnLinkColumn([](TLz_Node*, TSourceToken*, TCustomSqlStatement*) {
    throw std::runtime_error("handler failed");
  });
  TCustomSqlStatement* s = body.Build(0);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->IsParsed);
  EXPECT_EQ(body.Made->Count(), 1);
  ASSERT_EQ(body.Owner->ErrorCount, 1);
  EXPECT_EQ(U8(body.Owner->SyntaxErrors[1].Hint), "handler failed");
  EXPECT_EQ(U8(body.Owner->SyntaxErrors[1].Token), "TDb2SetVariableStatement");
  std::unique_ptr<TCustomSqlStatement> own(TCustomDb2Stmt::CreateSubStatement(body.Owner.get(), body.Nodes[0]));
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->IsParsed);
  EXPECT_EQ(body.Owner->ErrorCount, 2);
}

// A body's statement has no tokens: printing it does not parse it again (which
// would leave it without a root), parsed or not.
TEST(Db2SubStatementFactory, PrintingKeepsTheRootOfAStatementWithoutTokens) {
  TBody body("CALL p(1);");
  TCustomSqlStatement* s = body.Build(0);
  ASSERT_NE(s, nullptr);
  s->IsParsed = false;
  EXPECT_EQ(U8(s->GetAsPrettyText()), "CALL p ( 1 )");
  EXPECT_EQ(s->Root, body.Nodes[0]);
  EXPECT_EQ(s->ErrorCount, 0);
}

// ---- Composition pieces the body kinds share ----

TEST(Db2StatementPieces, ListsBlocksAndColumns) {
  TBody body("SET v = 1, w = 2; GOTO a; CLOSE c;");
  auto* set = dynamic_cast<_TDb2SetVariableStatement*>(body.Nodes[0]);
  ASSERT_NE(set, nullptr);
  // Each item on a line of its own, the comma at its end.
  EXPECT_EQ(U8(TCustomDb2Stmt::ListText(set->SetList, false)), "v = 1,\r\nw = 2");
  // Statements one under the other; as a block, indented by IndentLen.
  body.Build(1);
  body.Build(2);
  EXPECT_EQ(U8(TCustomDb2Stmt::StatementListText(body.Made.get(), false)), "GOTO a\r\nCLOSE c");
  EXPECT_EQ(U8(TCustomDb2Stmt::AppendBlock(u"BEGIN", u"GOTO a\r\nCLOSE c")), "BEGIN\r\n  GOTO a\r\n  CLOSE c");
  TLzTextForm plain(TLzTextForm::lmPlain);
  plain.Str(u"BEGIN");
  TCustomDb2Stmt::BodyForm(plain, body.Made.get());
  EXPECT_EQ(U8(plain.Text), "BEGIN\r\n  GOTO a\r\n  CLOSE c");
  std::string walked;
  auto dump = [&walked](TLzVisitedAbs* Item) { walked += grammartest::Dump(Item) + ";"; };
  TLzChildFn collect(dump);
  TLzTextForm walk(collect);
  TCustomDb2Stmt::BodyForm(walk, body.Made.get());
  EXPECT_EQ(walked, "TDb2GotoStmt(GOTO a);TDb2CloseCursorStmt(CLOSE c);");
  // Names padded to the longest, on the right under left alignment.
  const uint8_t align = GlobalFmtOpt->Select_keywords_alignOption;
  const struct {
    uint8_t Option;
    std::vector<std::string> Names;
  } columns[] = {{aloLeft, {"a  ", "bbb"}}, {aloRight, {"  a", "bbb"}}};
  for (const auto& c : columns) {
    GlobalFmtOpt->Select_keywords_alignOption = static_cast<IAlignOption>(c.Option);
    std::vector<std::string> got;
    for (const WideString& n : TCustomDb2Stmt::NameColumn({u"a", u"bbb"})) got.push_back(U8(n));
    EXPECT_EQ(got, c.Names);
  }
  GlobalFmtOpt->Select_keywords_alignOption = static_cast<IAlignOption>(align);
}

// ---- Printers ----

TEST(Db2Statements, PrinterOfAnotherClass) {
  TDb2GotoStmt other(DbVDB2);
  const struct {
    TCustomPP* Printer;
    const char* Text;
  } cases[] = {
      {new TDb2CallStmtPP(&other), "Owner class should be TDb2CallStmt, error classtype:TDb2GotoStmt"},
      {new TDb2SetVariableStatementPP(&other),
       "Owner class should be TDb2SetVariableStatement, error classtype:TDb2GotoStmt"},
      {new TDb2FetchCursorStmtPP(&other), "Owner class should be TDb2FetchCursorStmt, error classtype:TDb2GotoStmt"},
      {new TDb2DummyStmtPP(&other), "Owner class should be TDb2DummyStmt, error classtype:TDb2GotoStmt"},
  };
  for (const auto& c : cases) {
    WideString text;
    c.Printer->GetPrettyText(text);
    EXPECT_EQ(U8(text), c.Text);
  }
}

// ---- Top of a script ----

TEST(Db2Statements, AtTheTopOfAScript) {
  // The delimiter stays the splitter's: the statement's texts and walk end
  // with its last word.
  const struct {
    const char* Sql;
    const char* Text;
    const char* Dump;
  } cases[] = {
      {"CALL p(1, 'a')@", "CALL p ( 1,'a' )",
       "TDb2CallStmt(CALL TLz_Attr{p} ( TLzCustomExpression{1} , TLzCustomExpression{'a'} ))"},
      {"CALL p;", "CALL p", "TDb2CallStmt(CALL TLz_Attr{p})"},
      {"SET CURRENT REFRESH@", "SET CURRENT REFRESH", "TDb2SetVariableStatement(SET CURRENT REFRESH)"},
      {"RETURN 1@", "RETURN 1", "TDb2ReturnStmt(RETURN TLzCustomExpression{1})"},
      // Line breaks and comments between the words become single blanks.
      {"CONNECT TO\r\n/* x */ sample@", "CONNECT TO sample", "TDb2DummyStmt(CONNECT TO sample)"},
      {"REFRESH TABLE t1, t2@", "REFRESH TABLE t1 , t2", "TDb2DummyStmt(REFRESH TABLE t1 , t2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TTessaro driver(DbVDB2);
    driver.SetSqlText(Utf8ToWide(c.Sql));
    driver.Parse();
    ASSERT_EQ(driver.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    EXPECT_EQ(U8(s->GetAsText()), c.Text);
    EXPECT_EQ(grammartest::Dump(s), c.Dump);
  }
}

// RETURN query: the query is a select statement of its own, analysed (its
// tables found) and printed with its continuation lines under its start.
TEST(Db2Statements, ReturnQuery) {
  TBody body("RETURN SELECT a,\r\n b FROM t1;");
  auto* s = dynamic_cast<TDb2ReturnStmt*>(body.Build(0));
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->QueryStmt, nullptr);
  EXPECT_EQ(s->QueryStmt->Root, dynamic_cast<_TDb2ReturnStmt*>(s->Root)->ReturnQuery);
  ASSERT_EQ(s->QueryStmt->Tables->Count(), 1);
  const std::string text = U8(s->GetAsText());
  EXPECT_EQ(text.rfind("RETURN ", 0), 0u) << text;
  EXPECT_NE(text.find("\r\n"), std::string::npos) << text;
  // Every continuation line starts 7 columns in, under SELECT.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    EXPECT_EQ(text.substr(at + 2, 7), "       ") << text;
  // A second analysis builds it anew.
  s->DoParseStatement(body.Owner.get());
  ASSERT_NE(s->QueryStmt, nullptr);
  EXPECT_EQ(s->QueryStmt->Tables->Count(), 1);
}

// ---- Routine parameters ----

TEST(Db2FuncParam, TextsAndAlignment) {
  TTessaro driver(DbVDB2);
  driver.SetSqlText(
      u"CREATE PROCEDURE p (INOUT p1 INTEGER, p2 BLOB(1M) AS LOCATOR, IN p3 VARCHAR(10)) "
      u"LANGUAGE SQL BEGIN RETURN 0; END@");
  driver.Parse();
  TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
  auto* procedure = dynamic_cast<_TDb2CreateProcedure*>(s->Root);
  ASSERT_NE(procedure, nullptr);
  ASSERT_NE(procedure->Parameters, nullptr);
  const char* texts[] = {"INOUT p1 INTEGER", "p2 BLOB(1M) AS LOCATOR", "IN p3 VARCHAR(10)"};
  ASSERT_EQ(procedure->Parameters->GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    auto* param = dynamic_cast<TLz_Db2FuncParam*>(procedure->Parameters->GetItems(i));
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(U8(param->GetAsText()), texts[i]);
    EXPECT_EQ(U8(param->GetAsPrettyText()), texts[i]);
  }
  // Stacked parameters mark their types' first tokens in the parent; wrapped
  // ones mark nothing.
  auto* first = dynamic_cast<TLz_Db2FuncParam*>(procedure->Parameters->GetItems(0));
  const uint8_t style = GlobalFmtOpt->Parameters_Style;
  for (const uint8_t option : {uint8_t{asStacked}, uint8_t{asWrapped}}) {
    GlobalFmtOpt->Parameters_Style = static_cast<IAlignStyle>(option);
    TDb2GotoStmt parent(DbVDB2);
    TLz_Node::Layout(first, &parent, false, 0, 0, nullptr, 0);
    EXPECT_EQ(parent.AlignTokens().GetCount(), option == asStacked ? 1 : 0);
    if (option == asStacked) {
      EXPECT_EQ(parent.AlignTokens().GetSourceTokens(0), first->ParamType->GetStartToken());
    }
  }
  GlobalFmtOpt->Parameters_Style = static_cast<IAlignStyle>(style);
}

// ---- The procedures of tests/data/db2 ----

// Every statement of the script parses without error, the script formats and
// its formatted text scans back to its tokens; the SQL PL statements of the
// bodies are the classes above.
TEST(Db2Statements, ScriptOfProcedures) {
  const std::filesystem::path file = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "db2" / "sqlpl_statements.db2";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto run = grammartest::Verified({DbVDB2}, sql);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->Statements.size(), 7u);
}

}  // namespace db2stmtstest
