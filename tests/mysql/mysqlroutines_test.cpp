// The MySQL stored-program statements: CREATE FUNCTION, PROCEDURE and TRIGGER
// with the statements of their bodies (RETURN, OPEN, CLOSE, ITERATE, LEAVE,
// FETCH and the shared statements), their texts, walks and printers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "dialects/mysql/mysqlstmts.h"
#include "grammartestutil.h"
#include "statements/simplestmts.h"

namespace mysqlroutinestest {

// The one statement of Sql, parsed.
TCustomSqlStatement* Parsed(const grammartest::TParsed& Run) {
  EXPECT_EQ(Run.Statements.size(), 1u);
  if (Run.Statements.empty()) return nullptr;
  TCustomSqlStatement* s = Run.Statements.front();
  s->Parse();
  return s;
}

std::string Desc(TCustomSqlStatement* S) { return S != nullptr ? WideToUtf8(S->GetAsText()) : "nil"; }

// The body of a routine: each statement as class:type:parsed:text, one a line.
std::string BodyDump(TCustomSqlStatement* S) {
  auto* r = dynamic_cast<TMySQLRoutineStmt*>(S);
  if (r == nullptr) return "not a routine";
  std::string d;
  for (int i = 0; i < r->BodyStatements->Count(); ++i) {
    TCustomSqlStatement* b = r->BodyStatements->GetStatements(i);
    d += WideToUtf8(b->ClassName()) + ":" + std::to_string(b->SqlStatementType) + ":" + (b->IsParsed ? "p" : "u") +
         ":" + (b->DbVendor == DbVMysql ? "" : "vendor?") + WideToUtf8(b->GetAsText()) + "\n";
  }
  return d;
}

// The tokens a visitor walk of the statement reaches, in order, joined by blanks.
class TTokenRecorder : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    auto* t = AsSourceToken(Item);
    if (t != nullptr && (t->TokenCode < 257 || t->TokenCode > 260)) Seen += (Seen.empty() ? "" : " ") + WideToUtf8(t->SourceCode);
  }
  std::string Seen;
};

void Walk(TCustomSqlStatement* S, std::string& Out) {
  TTokenRecorder recorder;
  S->Accept(&recorder);
  Out = recorder.Seen;
}

// The solid tokens of Sql, joined by blanks.
std::string SolidTokens(const std::string& Sql) {
  std::string out;
  auto list = grammartest::Scan(DbVMysql, Utf8ToWide(Sql));
  for (int i = 0; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (t->TokenCode < 257 || t->TokenCode > 260) out += (out.empty() ? "" : " ") + WideToUtf8(t->SourceCode);
  }
  return out;
}

// ---- The routine statements: class, text and body ----

TEST(MysqlRoutines, TextsAndBodies) {
  const struct {
    const char* Sql;
    const char* Class;
    const char* Text;  // SqlDesc, lines joined by "|"
    const char* Body;  // BodyDump
  } cases[] = {
      {"CREATE FUNCTION f(a INT) RETURNS INT DETERMINISTIC BEGIN RETURN a; END", "TMySQLCreateFunction",
       "CREATE FUNCTION f(a INT )|RETURNS INT|DETERMINISTIC|BEGIN|  RETURN a;|END", "TMySQLReturn:453:p:RETURN a;\n"},
      // A body that is one statement: no ";", no BEGIN and END lines.
      {"CREATE FUNCTION f() RETURNS INT RETURN 1", "TMySQLCreateFunction", "CREATE FUNCTION f( )|RETURNS INT|  RETURN 1",
       "TMySQLReturn:453:p:RETURN 1\n"},
      // Each characteristic form.
      {"CREATE FUNCTION f() RETURNS INT NOT DETERMINISTIC RETURN 1", "TMySQLCreateFunction",
       "CREATE FUNCTION f( )|RETURNS INT|NOT DETERMINISTIC|  RETURN 1", "TMySQLReturn:453:p:RETURN 1\n"},
      {"CREATE FUNCTION f() RETURNS INT COMMENT 'x' RETURN 1", "TMySQLCreateFunction",
       "CREATE FUNCTION f( )|RETURNS INT|COMMENT 'x'|  RETURN 1", "TMySQLReturn:453:p:RETURN 1\n"},
      {"CREATE FUNCTION f() RETURNS INT SQL SECURITY INVOKER RETURN 1", "TMySQLCreateFunction",
       "CREATE FUNCTION f( )|RETURNS INT|SQL SECURITY INVOKER|  RETURN 1", "TMySQLReturn:453:p:RETURN 1\n"},
      // Parameters joined by their commas, ")" right after them.
      {"CREATE PROCEDURE p(IN a INT, OUT b INT, INOUT c INT, d INT) LANGUAGE SQL BEGIN LEAVE x; END",
       "TMySQLCreateProcedure", "CREATE PROCEDURE p(IN a INT,OUT b INT,INOUT c INT,d INT)|LANGUAGE SQL|BEGIN|  LEAVE x;|END",
       "TMySQLOpenCursor:456:p:LEAVE x;\n"},
      // A labelled block: the label on the BEGIN line, the end label after END.
      {"CREATE PROCEDURE p() lbl: BEGIN OPEN c; CLOSE c; ITERATE lbl; END lbl", "TMySQLCreateProcedure",
       "CREATE PROCEDURE p()|lbl: BEGIN|  OPEN c;|  CLOSE c;|  ITERATE lbl;|END lbl",
       "TMySQLOpenCursor:456:p:OPEN c;\nTMySQLOpenCursor:456:p:CLOSE c;\nTMySQLOpenCursor:456:p:ITERATE lbl;\n"},
      // A single-statement procedure body.
      {"CREATE PROCEDURE p() DELETE FROM t", "TMySQLCreateProcedure", "CREATE PROCEDURE p()|  Delete from t",
       "TDeleteSqlStatement:3:p:Delete from t\n"},
      // FETCH in its three forms: the targets after their commas, no blank.
      {"CREATE PROCEDURE p() BEGIN FETCH c INTO a; FETCH FROM c INTO a, b; FETCH NEXT FROM c INTO @a,b,c; END",
       "TMySQLCreateProcedure",
       "CREATE PROCEDURE p()|BEGIN|  FETCH c INTO a;|  FETCH FROM c INTO a,b;|  FETCH NEXT FROM c INTO @a,b,c;|END",
       "TMySQLFetchCursor:457:p:FETCH c INTO a;\nTMySQLFetchCursor:457:p:FETCH FROM c INTO a,b;\n"
       "TMySQLFetchCursor:457:p:FETCH NEXT FROM c INTO @a,b,c;\n"},
      {"CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW BEGIN UPDATE y SET a = 1; END", "TMySQLCreateTrigger",
       "CREATE TRIGGER t BEFORE INSERT|ON x|FOR EACH ROW|BEGIN|  update y set a = 1;|END",
       "TUpdateSqlStatement:4:p:update y set a = 1;\n"},
      // A trigger with a single-statement body: no BEGIN and END lines.
      {"CREATE TRIGGER t AFTER DELETE ON x FOR EACH ROW INSERT INTO y VALUES (1)", "TMySQLCreateTrigger",
       "CREATE TRIGGER t AFTER DELETE|ON x|FOR EACH ROW|  insert into y values (1)",
       "TInsertSqlStatement:5:p:insert into y values (1)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = grammartest::Parse(DbVMysql, c.Sql);
    ASSERT_TRUE(run->Clean()) << run->ErrorText();
    TCustomSqlStatement* s = Parsed(*run);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(WideToUtf8(s->ClassName()), c.Class);
    std::string text = Desc(s);
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "|");
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(BodyDump(s), c.Body);
    // The walk reaches every token of the statement, in order.
    std::string walked;
    Walk(s, walked);
    EXPECT_EQ(walked, SolidTokens(c.Sql));
  }
}

// ---- The body factory ----

// A node of no class of the body table (CREATE INDEX, CREATE DATABASE) becomes
// an unknown statement that keeps its node and its ";", printed and walked
// through the node.
TEST(MysqlRoutines, NodesOutsideTheTableStayUnknown) {
  const char* sql = "CREATE PROCEDURE p() BEGIN CREATE INDEX i ON t (a); CREATE DATABASE d; END";
  auto run = grammartest::Parse(DbVMysql, sql);
  ASSERT_TRUE(run->Clean()) << run->ErrorText();
  auto* r = dynamic_cast<TMySQLRoutineStmt*>(Parsed(*run));
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->BodyStatements->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TCustomSqlStatement* b = r->BodyStatements->GetStatements(i);
    EXPECT_NE(dynamic_cast<TUnknownSqlStatement*>(b), nullptr) << i;
    ASSERT_NE(b->Root, nullptr);
    ASSERT_NE(b->TerminatorToken, nullptr);
    EXPECT_EQ(WideToUtf8(b->TerminatorToken->SourceCode), ";");
    EXPECT_EQ(b->DbVendor, DbVMysql);
  }
  EXPECT_EQ(BodyDump(r), "TUnknownSqlStatement:0:p:\nTUnknownSqlStatement:0:p:\n");
  EXPECT_EQ(Desc(r), "CREATE PROCEDURE p()\r\nBEGIN\r\n  CREATE INDEX i ON t (a);\r\n  CREATE DATABASE d;\r\nEND");
  std::string walked;
  Walk(r, walked);
  EXPECT_EQ(walked, SolidTokens(sql));
}

// A second analysis builds the body anew: no statement twice.
TEST(MysqlRoutines, SecondAnalysisKeepsOneBody) {
  auto run = grammartest::Parse(DbVMysql, "CREATE PROCEDURE p() BEGIN OPEN c; CLOSE c; END");
  auto* r = dynamic_cast<TMySQLRoutineStmt*>(Parsed(*run));
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->BodyStatements->Count(), 2);
  EXPECT_EQ(r->DoParseStatement(nullptr), 0);
  EXPECT_EQ(r->BodyStatements->Count(), 2);
}

// The handlers reach the body statements before their analysis; a fault in
// a body statement's analysis is recorded on the routine, and the statement
// stays in the body unparsed.
TEST(MysqlRoutines, FaultInBodyStatementIsRecorded) {
  auto run = grammartest::Parse(DbVMysql, "CREATE PROCEDURE p() BEGIN SELECT a FROM t; OPEN c; END");
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  int tables = 0;
  s->SetOnTable([&tables](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable*) {
    ++tables;
    throw std::runtime_error("handler failed");
  });
  s->Parse();
  auto* r = dynamic_cast<TMySQLRoutineStmt*>(s);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(tables, 1);
  ASSERT_EQ(r->BodyStatements->Count(), 2);
  EXPECT_FALSE(r->BodyStatements->GetStatements(0)->IsParsed);
  EXPECT_TRUE(r->BodyStatements->GetStatements(1)->IsParsed);
  EXPECT_GE(s->ErrorCount, 1);
  EXPECT_NE(WideToUtf8(s->GetErrorMessages()).find("handler failed"), std::string::npos) << WideToUtf8(s->GetErrorMessages());
}

// ---- Printers ----

TEST(MysqlRoutines, PrettyTexts) {
  const struct {
    const char* Sql;
    const char* Pretty;  // lines joined by "|", trailing line breaks dropped
  } cases[] = {
      {"CREATE FUNCTION f(a INT) RETURNS INT DETERMINISTIC BEGIN RETURN a; END",
       "CREATE FUNCTION f(a INT )|RETURNS INT|DETERMINISTIC|BEGIN|  RETURN a;|END"},
      {"CREATE PROCEDURE p(IN a INT,   OUT b INT) BEGIN FETCH FROM c INTO a,  b; END",
       "CREATE PROCEDURE p(IN a INT,OUT b INT)|BEGIN|  FETCH FROM c INTO a,b;|END"},
      {"CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW DELETE FROM y",
       "CREATE TRIGGER t BEFORE INSERT|ON x|FOR EACH ROW|  DELETE FROM y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = grammartest::Parse(DbVMysql, c.Sql);
    TCustomSqlStatement* s = Parsed(*run);
    ASSERT_NE(s, nullptr);
    std::string text = WideToUtf8(s->GetAsPrettyText());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "|");
    EXPECT_EQ(text, c.Pretty);
    EXPECT_FALSE(s->PrettyPrinting);
  }
}

// A routine that fails to parse prints as empty text: only one characteristic
// is taken.
TEST(MysqlRoutines, UnparsedRoutinePrintsNothing) {
  auto run = grammartest::Parse(DbVMysql, "CREATE FUNCTION f() RETURNS INT DETERMINISTIC COMMENT 'x' RETURN 1");
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  EXPECT_GT(s->ErrorCount, 0);
  EXPECT_EQ(WideToUtf8(s->ClassName()), "TMySQLCreateFunction");
  EXPECT_EQ(WideToUtf8(s->GetAsPrettyText()), "");
}

// Each printer handed a statement of another class says so.
TEST(MysqlRoutines, PrinterOwnerCheck) {
  TMySQLOpenCursor open(DbVMysql);
  TMySQLReturn ret(DbVMysql);
  TMySQLSet set(DbVMysql);
  const struct {
    TCustomPP* Printer;
    const char* Text;
  } cases[] = {
      {new TMySQLReturnPP(&open), "Owner class should be TMySQLReturn, error classtype:TMySQLOpenCursor"},
      {new TMySQLOpenCursorPP(&ret), "Owner class should be TMySQLOpenCursor, error classtype:TMySQLReturn"},
      {new TMySQLFetchCursorPP(&ret), "Owner class should be TMySQLFetchCursor, error classtype:TMySQLReturn"},
      {new TMySQLCreateFunctionPP(&ret), "Owner class should be TMySQLCreateFunction, error classtype:TMySQLReturn"},
      {new TMySQLCreateProcedurePP(&ret), "Owner class should be TMySQLCreateProcedure, error classtype:TMySQLReturn"},
      {new TMySQLCreateTriggerPP(&ret), "Owner class should be TMySQLCreateTrigger, error classtype:TMySQLReturn"},
      {new TMySQLReturnPP(&set), "Owner class should be TMySQLReturn, error classtype:TMySQLSet"},
      {new TMySQLSetPP(&ret), "Owner class should be TMySQLSet, error classtype:TMySQLReturn"},
  };
  for (const auto& c : cases) {
    WideString text;
    c.Printer->GetPrettyText(text);
    EXPECT_EQ(WideToUtf8(text), c.Text);
  }
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// The stored programs of tests/data/mysql: each parses without error into a
// routine statement, formats, and its formatted text scans back to its tokens.
TEST(MysqlRoutines, StoredProgramsFormat) {
  const std::filesystem::path file = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "mysql" / "stored_programs.sql";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto run = grammartest::Verified({DbVMysql}, sql);
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->Statements.size(), 7u);
  for (TCustomSqlStatement* s : run->Statements) {
    s->Parse();
    EXPECT_TRUE(s->IsParsed) << WideToUtf8(s->ClassName());
    EXPECT_NE(dynamic_cast<TMySQLRoutineStmt*>(s), nullptr) << WideToUtf8(s->ClassName());
  }
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// ---- SET and the other statements kept as their tokens ----

// In a body: the tokens as written, blanks and comments included, then the ";".
TEST(MysqlSet, InBodies) {
  const struct {
    const char* Statement;  // one body statement with its ";"
    const char* Text;
  } cases[] = {
      {"SET x = 1, y = 2;", "SET x = 1, y = 2;"},
      {"SET x = 1 /* note */;", "SET x = 1 /* note */;"},
      {"SET a = 'x;y';", "SET a = 'x;y';"},
      {"SET @a := 1;", "SET @a := 1;"},
      {"SHOW TABLES;", "SHOW TABLES;"},
      {"CALL p(1);", "CALL p(1);"},
      {"DROP PROCEDURE q;", "DROP PROCEDURE q;"},
      {"ALTER FUNCTION f COMMENT 'c';", "ALTER FUNCTION f COMMENT 'c';"},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE PROCEDURE p() BEGIN ") + c.Statement + " END";
    SCOPED_TRACE(sql);
    auto run = grammartest::Parse(DbVMysql, sql);
    ASSERT_TRUE(run->Clean()) << run->ErrorText();
    auto* r = dynamic_cast<TMySQLRoutineStmt*>(Parsed(*run));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(BodyDump(r), std::string("TMySQLSet:410:p:") + c.Text + "\n");
    TCustomSqlStatement* b = r->BodyStatements->GetStatements(0);
    // Built afresh on every call.
    EXPECT_EQ(Desc(b), c.Text);
    EXPECT_EQ(WideToUtf8(b->GetAsPrettyText()), c.Text);
    std::string walked;
    Walk(r, walked);
    EXPECT_EQ(walked, SolidTokens(sql));
  }
}

// At the top of a script the recogniser makes the class; the text has no ";".
TEST(MysqlSet, TopLevel) {
  auto run = grammartest::Parse(DbVMysql, "SET x = 1, y = 2;");
  TCustomSqlStatement* s = Parsed(*run);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(run->Clean()) << run->ErrorText();
  EXPECT_EQ(WideToUtf8(s->ClassName()), "TMySQLSet");
  EXPECT_EQ(s->SqlStatementType, 410);
  EXPECT_TRUE(s->IsParsed);
  EXPECT_EQ(Desc(s), "SET x = 1, y = 2");
}

}  // namespace mysqlroutinestest
