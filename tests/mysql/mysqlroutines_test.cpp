// The MySQL stored-program statements: CREATE FUNCTION, PROCEDURE and TRIGGER
// with the statements of their bodies (RETURN, OPEN, CLOSE, ITERATE, LEAVE,
// FETCH and the shared statements), their texts, walks and printers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/mysql/mysqlstmts.h"
#include "drivertestutil.h"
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

// The table handler set on a routine reaches the statements of its body, at
// every depth: it hears each table as the statement reports it when parsed on
// its own (a DML statement's target twice).
TEST(MysqlRoutines, BodyStatementsReportTablesToTheRoutinesHandler) {
  const char* const insertUpdate = "INSERT INTO u VALUES (1); UPDATE w SET a = 1;";
  const char* const uw = "TInsertSqlStatement u;TInsertSqlStatement u;TUpdateSqlStatement w;TUpdateSqlStatement w;";
  const grammartest::TRoutineTables rows[] = {
      {"CREATE PROCEDURE p() BEGIN INSERT INTO u VALUES (1); UPDATE w SET a = 1; END", insertUpdate, uw},
      {"CREATE PROCEDURE p() BEGIN IF x > 0 THEN DELETE FROM u; ELSE UPDATE w SET a = 1; END IF; "
       "WHILE x > 0 DO INSERT INTO v VALUES (1); END WHILE; END",
       "DELETE FROM u; UPDATE w SET a = 1; INSERT INTO v VALUES (1);",
       "TDeleteSqlStatement u;TDeleteSqlStatement u;TUpdateSqlStatement w;TUpdateSqlStatement w;"
       "TInsertSqlStatement v;TInsertSqlStatement v;"},
      {"CREATE PROCEDURE p() BEGIN REPEAT INSERT INTO u VALUES (1); UNTIL x > 0 END REPEAT; "
       "CASE x WHEN 1 THEN UPDATE w SET a = 1; END CASE; END",
       insertUpdate, uw},
      {"CREATE PROCEDURE p() BEGIN DECLARE CONTINUE HANDLER FOR NOT FOUND INSERT INTO u VALUES (1); "
       "l1: LOOP UPDATE w SET a = 1; LEAVE l1; END LOOP; END",
       insertUpdate, uw},
      {"CREATE PROCEDURE p() BEGIN DECLARE c CURSOR FOR SELECT a FROM s; SELECT b FROM t; END",
       "SELECT a FROM s; SELECT b FROM t;", "TSelectSqlStatement s;TSelectSqlStatement t;"},
      {"CREATE FUNCTION f() RETURNS INT BEGIN INSERT INTO u VALUES (1); UPDATE w SET a = 1; RETURN 1; END",
       insertUpdate, uw},
      {"CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW BEGIN INSERT INTO u VALUES (1); UPDATE w SET a = 1; END",
       insertUpdate, uw},
      {"CREATE TRIGGER t AFTER DELETE ON x FOR EACH ROW INSERT INTO u VALUES (1)", "INSERT INTO u VALUES (1);",
       "TInsertSqlStatement u;TInsertSqlStatement u;"},
  };
  grammartest::ExpectRoutinesReportTables(DbVMysql, rows);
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

std::string ModelDump(TCustomSqlStatement* S);

// The stored programs of tests/data/mysql: each parses without error into a
// routine statement, formats, and its formatted text scans back to its tokens.
TEST(MysqlRoutines, StoredProgramsFormat) {
  const std::filesystem::path file = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "mysql" / "stored_programs.sql";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto run = grammartest::Verified({DbVMysql}, sql);
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->Statements.size(), 10u);
  std::string models;
  for (TCustomSqlStatement* s : run->Statements) {
    s->Parse();
    EXPECT_TRUE(s->IsParsed) << WideToUtf8(s->ClassName());
    EXPECT_NE(dynamic_cast<TMySQLRoutineStmt*>(s), nullptr) << WideToUtf8(s->ClassName());
    models += ModelDump(s) + "\n";
  }
  // Every statement class of a body is there, each analysed.
  for (const char* used : {"MySQLCreateFunction", "MySQLCreateProcedure", "MySQLCreateTrigger", "MySQLReturn",
                           "MySQLDeclare:364 cursor[", "MySQLDeclare:364 handler[", "MySQLSet", "MySQLIfStmt",
                           "elseif[", "MySQLCaseStmt", "MySQLLoopStmt", "MySQLRepeatStmt", "MySQLWhileStmt",
                           "MySQLOpenCursor", "MySQLFetchCursor", "SelectSqlStatement", "InsertSqlStatement",
                           "UpdateSqlStatement", "DeleteSqlStatement"})
    EXPECT_NE(models.find(used), std::string::npos) << used;
  EXPECT_EQ(models.find(":u"), std::string::npos) << models;
  EXPECT_EQ(models.find("Unknown"), std::string::npos) << models;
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

namespace mysqlroutinestest {

// ---- DECLARE and the control statements ----

// The statement model under S, one line: class:type:parsed, then the lists
// each class holds, in brackets.
std::string ModelDump(TCustomSqlStatement* S);

std::string ListDump(const char* Name, TLzStatementList* List) {
  std::string d = std::string(" ") + Name + "[";
  for (int i = 0; List != nullptr && i < List->Count(); ++i) d += (i > 0 ? " " : "") + ModelDump(List->GetStatements(i));
  return d + "]";
}

std::string ModelDump(TCustomSqlStatement* S) {
  if (S == nullptr) return "nil";
  std::string d = WideToUtf8(S->ClassName()).substr(1) + ":" + std::to_string(S->SqlStatementType) + (S->IsParsed ? "" : ":u");
  if (auto* r = dynamic_cast<TMySQLRoutineStmt*>(S)) return d + ListDump("body", r->BodyStatements.get());
  if (auto* i = dynamic_cast<TMySQLIfStmt*>(S)) {
    d += ListDump("then", i->ThenStatements.get());
    for (auto& branch : i->ElseIfStatements) d += ListDump("elseif", branch.get());
    return d + ListDump("else", i->ElseStatements.get());
  }
  if (auto* c = dynamic_cast<TMySQLCaseStmt*>(S)) {
    for (auto& branch : c->WhenStatements) d += ListDump("when", branch.get());
    return d + ListDump("else", c->ElseStatements.get());
  }
  if (auto* l = dynamic_cast<TMySQLLoopFamilyStmt*>(S)) return d + ListDump("body", l->BodyStatements.get());
  if (auto* x = dynamic_cast<TMySQLDeclare*>(S)) {
    if (x->CursorSelect != nullptr) d += " cursor[" + ModelDump(x->CursorSelect.get()) + "]";
    if (x->HandlerStatement != nullptr) d += " handler[" + ModelDump(x->HandlerStatement.get()) + "]";
  }
  return d;
}

std::string Lines(WideString Text) {
  std::string t = WideToUtf8(Text);
  for (size_t at; (at = t.find("\r\n")) != std::string::npos;) t.replace(at, 2, "|");
  return t;
}

// Each statement in a procedure's block: its model, its text (the printer's
// is the same), and the walk of the whole routine reaches every token.
TEST(MysqlControl, TextsAndModels) {
  const struct {
    const char* Statement;
    const char* Model;   // ModelDump
    const char* Text;    // lines joined by "|"
    const char* Pretty;  // nil: the same as Text
  } cases[] = {
      // DECLARE: the names joined by their commas.
      {"DECLARE a, b INT DEFAULT 0;", "MySQLDeclare:364", "DECLARE a,b INT DEFAULT 0;", nullptr},
      {"DECLARE x INT;", "MySQLDeclare:364", "DECLARE x INT;", nullptr},
      {"DECLARE not_found CONDITION FOR SQLSTATE VALUE '02000';", "MySQLDeclare:364",
       "DECLARE not_found CONDITION FOR SQLSTATE VALUE '02000';", nullptr},
      {"DECLARE dup CONDITION FOR SQLSTATE '23000';", "MySQLDeclare:364", "DECLARE dup CONDITION FOR SQLSTATE '23000';",
       nullptr},
      {"DECLARE dup CONDITION FOR 1062;", "MySQLDeclare:364", "DECLARE dup CONDITION FOR 1062;", nullptr},
      // The cursor's query is a select statement, its later lines under its first.
      {"DECLARE c1 CURSOR FOR SELECT id FROM t;", "MySQLDeclare:364 cursor[SelectSqlStatement:2]",
       "DECLARE c1 CURSOR FOR Select id|                      From t;",
       "DECLARE c1 CURSOR FOR SELECT id|                      FROM   t;"},
      {"DECLARE c1 CURSOR FOR SELECT id, name FROM t WHERE id > 1;", "MySQLDeclare:364 cursor[SelectSqlStatement:2]",
       "DECLARE c1 CURSOR FOR Select id,|                      name|                      From t|                      Where id > 1;",
       "DECLARE c1 CURSOR FOR SELECT id,|                             name|                      FROM   t|                      WHERE  id > 1;"},
      // A handler: FOR and its values on a line, the statement under it.
      {"DECLARE EXIT HANDLER FOR 1062, SQLSTATE '23000' SET ok = 0;", "MySQLDeclare:364 handler[MySQLSet:410]",
       "DECLARE EXIT HANDLER|FOR 1062,SQLSTATE '23000'|  SET ok = 0;", nullptr},
      {"DECLARE CONTINUE HANDLER FOR NOT FOUND, dup, SQLSTATE VALUE '02000' SET done = 1;",
       "MySQLDeclare:364 handler[MySQLSet:410]",
       "DECLARE CONTINUE HANDLER|FOR NOT FOUND,dup,SQLSTATE VALUE '02000'|  SET done = 1;", nullptr},
      {"DECLARE CONTINUE HANDLER FOR SQLSTATE '02000' UPDATE t SET a = 1;",
       "MySQLDeclare:364 handler[UpdateSqlStatement:4]",
       "DECLARE CONTINUE HANDLER|FOR SQLSTATE '02000'|  update t set a = 1;",
       "DECLARE CONTINUE HANDLER|FOR SQLSTATE '02000'|  UPDATE t|  SET    a = 1;"},
      // IF: THEN statements under the first, ELSEIF and ELSE indented, END IF at column 0.
      {"IF a > 0 THEN SET b = 1; SET c = 2; ELSEIF a < 0 THEN SET b = 2; ELSE SET b = 0; END IF;",
       "MySQLIfStmt:459 then[MySQLSet:410 MySQLSet:410] elseif[MySQLSet:410] else[MySQLSet:410]",
       "IF a > 0 THEN SET b = 1;|              SET c = 2;|  ELSEIF a < 0 THEN SET b = 2;|  ELSE SET b = 0;|END IF;",
       nullptr},
      {"IF x THEN SET y = 1; END IF;", "MySQLIfStmt:459 then[MySQLSet:410] else[]", "IF x THEN SET y = 1;|END IF;",
       nullptr},
      {"IF x THEN SET y = 1; ELSEIF y THEN SET y = 2; ELSEIF z THEN SET y = 3; SET z = 1; END IF;",
       "MySQLIfStmt:459 then[MySQLSet:410] elseif[MySQLSet:410] elseif[MySQLSet:410 MySQLSet:410] else[]",
       "IF x THEN SET y = 1;|  ELSEIF y THEN SET y = 2;|  ELSEIF z THEN SET y = 3;|                SET z = 1;|END IF;",
       nullptr},
      // CASE: WHEN and ELSE at column 0; a searched CASE has CASE alone on its line.
      {"CASE v WHEN 1 THEN SET a = 1; WHEN 2 THEN SET a = 2; ELSE SET a = 0; END CASE;",
       "MySQLCaseStmt:458 when[MySQLSet:410] when[MySQLSet:410] else[MySQLSet:410]",
       "CASE v|WHEN 1 THEN SET a = 1;|WHEN 2 THEN SET a = 2;|ELSE SET a = 0;|END CASE;", nullptr},
      {"CASE WHEN a > 1 THEN SET a = 1; SET b = 1; END CASE;", "MySQLCaseStmt:458 when[MySQLSet:410 MySQLSet:410] else[]",
       "CASE|WHEN a > 1 THEN SET a = 1;|                SET b = 1;|END CASE;", nullptr},
      // Loops: the body indented by two, UNTIL and END at column 0.
      {"WHILE i < 10 DO SET i = i + 1; END WHILE;", "MySQLWhileStmt:455 body[MySQLSet:410]",
       "WHILE i < 10 DO|  SET i = i + 1;|END WHILE;", nullptr},
      {"REPEAT SET i = i + 1; UNTIL i >= 10 END REPEAT;", "MySQLRepeatStmt:454 body[MySQLSet:410]",
       "REPEAT|  SET i = i + 1;|UNTIL i >= 10|END REPEAT;", nullptr},
      {"lbl: LOOP SET i = i + 1; END LOOP lbl;", "MySQLLoopStmt:460 body[MySQLSet:410]",
       "lbl: LOOP|  SET i = i + 1;|END LOOP lbl;", nullptr},
      {"LOOP LEAVE x; END LOOP;", "MySQLLoopStmt:460 body[MySQLOpenCursor:456]", "LOOP|  LEAVE x;|END LOOP;", nullptr},
      {"lbl: LOOP LEAVE lbl; END LOOP;", "MySQLLoopStmt:460 body[MySQLOpenCursor:456]",
       "lbl: LOOP|  LEAVE lbl;|END LOOP;", nullptr},
      {"lbl: WHILE x DO SET y = 1; END WHILE;", "MySQLWhileStmt:455 body[MySQLSet:410]",
       "lbl: WHILE x DO|  SET y = 1;|END WHILE;", nullptr},
      {"lbl: WHILE x DO SET y = 1; END WHILE lbl;", "MySQLWhileStmt:455 body[MySQLSet:410]",
       "lbl: WHILE x DO|  SET y = 1;|END WHILE lbl;", nullptr},
      {"lbl: REPEAT SET y = 1; UNTIL y END REPEAT;", "MySQLRepeatStmt:454 body[MySQLSet:410]",
       "lbl: REPEAT|  SET y = 1;|UNTIL y|END REPEAT;", nullptr},
      {"lbl: REPEAT SET y = 1; UNTIL y END REPEAT lbl;", "MySQLRepeatStmt:454 body[MySQLSet:410]",
       "lbl: REPEAT|  SET y = 1;|UNTIL y|END REPEAT lbl;", nullptr},
      // A nested statement keeps its shape, shifted.
      {"WHILE i < 10 DO IF i > 1 THEN SET i = 2; SET j = 1; ELSE LEAVE x; END IF; END WHILE;",
       "MySQLWhileStmt:455 body[MySQLIfStmt:459 then[MySQLSet:410 MySQLSet:410] else[MySQLOpenCursor:456]]",
       "WHILE i < 10 DO|  IF i > 1 THEN SET i = 2;|                SET j = 1;|    ELSE LEAVE x;|  END IF;|END WHILE;",
       nullptr},
      {"CASE v WHEN 1 THEN WHILE a DO SET a = 0; END WHILE; END CASE;",
       "MySQLCaseStmt:458 when[MySQLWhileStmt:455 body[MySQLSet:410]] else[]",
       "CASE v|WHEN 1 THEN WHILE a DO|              SET a = 0;|            END WHILE;|END CASE;", nullptr},
  };
  for (const auto& c : cases) {
    const std::string sql = std::string("CREATE PROCEDURE p() BEGIN ") + c.Statement + " END";
    SCOPED_TRACE(sql);
    auto run = grammartest::Parse(DbVMysql, sql);
    ASSERT_TRUE(run->Clean()) << run->ErrorText();
    auto* r = dynamic_cast<TMySQLRoutineStmt*>(Parsed(*run));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->BodyStatements->Count(), 1);
    TCustomSqlStatement* b = r->BodyStatements->GetStatements(0);
    EXPECT_EQ(ModelDump(b), c.Model);
    EXPECT_EQ(Lines(b->GetAsText()), c.Text);
    // Built afresh on every call.
    EXPECT_EQ(Lines(b->GetAsText()), c.Text);
    EXPECT_EQ(Lines(b->GetAsPrettyText()), c.Pretty != nullptr ? c.Pretty : c.Text);
    EXPECT_FALSE(b->PrettyPrinting);
    std::string walked;
    Walk(r, walked);
    EXPECT_EQ(walked, SolidTokens(sql));
  }
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// The names in the conditions of IF, WHILE and REPEAT are linked in their
// statement; those of an ELSEIF, a CASE operand and a WHEN value are not.
TEST(MysqlControl, ConditionNamesAreLinked) {
  auto run = grammartest::Parse(DbVMysql,
                                "CREATE PROCEDURE p() BEGIN IF a > 0 THEN SET b = 1; ELSEIF e THEN SET b = 2; END IF; "
                                "WHILE w < 1 DO SET w = 1; END WHILE; REPEAT SET r = 1; UNTIL r > 1 END REPEAT; "
                                "CASE v WHEN x THEN SET y = 1; END CASE; LOOP LEAVE l; END LOOP; END");
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  std::string linked;
  s->SetOnLinkColumn([&linked](TLz_Node*, TSourceToken* Column, TCustomSqlStatement* Context) {
    linked += WideToUtf8(Column->SourceCode) + "@" + WideToUtf8(Context->ClassName()) + " ";
  });
  s->Parse();
  EXPECT_TRUE(s->IsParsed);
  EXPECT_EQ(linked, "a@TMySQLIfStmt w@TMySQLWhileStmt r@TMySQLRepeatStmt ");
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// A second analysis builds every list anew: one statement per node.
TEST(MysqlControl, SecondAnalysisBuildsAnew) {
  auto run = grammartest::Parse(DbVMysql,
                                "CREATE PROCEDURE p() BEGIN CASE v WHEN 1 THEN SET a = 1; SET b = 1; ELSE SET a = 0; END CASE; "
                                "IF x THEN SET y = 1; ELSEIF z THEN SET y = 2; ELSE SET y = 3; END IF; "
                                "WHILE x DO SET x = 0; END WHILE; DECLARE c CURSOR FOR SELECT id FROM t; "
                                "DECLARE CONTINUE HANDLER FOR NOT FOUND SET d = 1; END");
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  std::string tables;
  s->SetOnTable([&tables](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable* Table) {
    tables += WideToUtf8(Table->GetTableName()) + " ";
  });
  s->Parse();
  auto* r = dynamic_cast<TMySQLRoutineStmt*>(s);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->BodyStatements->Count(), 5);
  EXPECT_EQ(tables, "t ");
  const std::string model =
      "MySQLCreateProcedure:360 body[MySQLCaseStmt:458 when[MySQLSet:410 MySQLSet:410] else[MySQLSet:410] "
      "MySQLIfStmt:459 then[MySQLSet:410] elseif[MySQLSet:410] else[MySQLSet:410] "
      "MySQLWhileStmt:455 body[MySQLSet:410] MySQLDeclare:364 cursor[SelectSqlStatement:2] "
      "MySQLDeclare:364 handler[MySQLSet:410]]";
  EXPECT_EQ(ModelDump(r), model);
  for (int i = 0; i < r->BodyStatements->Count(); ++i) {
    TCustomSqlStatement* b = r->BodyStatements->GetStatements(i);
    const std::string text = WideToUtf8(b->GetAsText());
    EXPECT_EQ(b->DoParseStatement(r), 0) << i;
    EXPECT_EQ(WideToUtf8(b->GetAsText()), text) << i;
  }
  EXPECT_EQ(ModelDump(r), model);
  EXPECT_EQ(tables, "t t ");
}

// A fault in a nested statement's analysis is recorded (on the statement the
// script holds); the statement stays unparsed, and the one that builds it
// keeps it and goes on.
TEST(MysqlControl, FaultsAreRecorded) {
  auto run = grammartest::Parse(DbVMysql,
                                "CREATE PROCEDURE p() BEGIN IF x THEN SELECT a FROM t; SET y = 1; END IF; "
                                "DECLARE c CURSOR FOR SELECT id FROM u; END");
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  s->SetOnTable([](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable*) { throw std::runtime_error("handler failed"); });
  s->Parse();
  auto* r = dynamic_cast<TMySQLRoutineStmt*>(s);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->IsParsed);
  EXPECT_EQ(ModelDump(r),
            "MySQLCreateProcedure:360 body[MySQLIfStmt:459 then[SelectSqlStatement:2:u MySQLSet:410] else[] "
            "MySQLDeclare:364 cursor[SelectSqlStatement:2:u]]");
  EXPECT_EQ(Lines(r->GetErrorMessages()),
            "TSelectSqlStatement(1,38) expected token:select analysis failed: handler failed|"
            "TSelectSqlStatement(1,95) expected token:select analysis failed: handler failed");
}

// A fault while a control statement analyses its condition: recorded, the
// statement unparsed, the statements built before it kept.
TEST(MysqlControl, ConditionFaultIsRecorded) {
  auto run = grammartest::Parse(DbVMysql,
                                "CREATE PROCEDURE p() BEGIN REPEAT SET y = 1; UNTIL r > 1 END REPEAT; "
                                "WHILE w DO SET w = 0; END WHILE; END");
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  s->SetOnLinkColumn([](TLz_Node*, TSourceToken*, TCustomSqlStatement*) { throw std::runtime_error("link failed"); });
  s->Parse();
  auto* r = dynamic_cast<TMySQLRoutineStmt*>(s);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->IsParsed);
  EXPECT_EQ(ModelDump(r), "MySQLCreateProcedure:360 body[MySQLRepeatStmt:454:u body[MySQLSet:410] "
                          "MySQLWhileStmt:455:u body[]]");
  EXPECT_EQ(Lines(r->GetErrorMessages()),
            "TMySQLRepeatStmt(1,28) expected token:link failed|TMySQLWhileStmt(1,70) expected token:link failed");
}

// Each printer handed a statement of another class says so.
TEST(MysqlControl, PrinterOwnerCheck) {
  TMySQLSet set(DbVMysql);
  TMySQLDeclare declare(DbVMysql);
  const struct {
    TCustomPP* Printer;
    const char* Text;
  } cases[] = {
      {new TMySQLDeclarePP(&set), "Owner class should be TMySQLDeclare, error classtype:TMySQLSet"},
      {new TMySQLIfStmtPP(&set), "Owner class should be TMySQLIfStmt, error classtype:TMySQLSet"},
      {new TMySQLCaseStmtPP(&set), "Owner class should be TMySQLCaseStmt, error classtype:TMySQLSet"},
      {new TMySQLLoopStmtPP(&set), "Owner class should be TMySQLLoopStmt, error classtype:TMySQLSet"},
      {new TMySQLRepeatStmtPP(&set), "Owner class should be TMySQLRepeatStmt, error classtype:TMySQLSet"},
      {new TMySQLWhileStmtPP(&declare), "Owner class should be TMySQLWhileStmt, error classtype:TMySQLDeclare"},
  };
  for (const auto& c : cases) {
    WideString text;
    c.Printer->GetPrettyText(text);
    EXPECT_EQ(WideToUtf8(text), c.Text);
  }
}

// Statements never analysed have no text, no walk and print nothing.
TEST(MysqlControl, WithoutATree) {
  TMySQLDeclare declare(DbVMysql);
  TMySQLIfStmt ifStmt(DbVMysql);
  TMySQLCaseStmt caseStmt(DbVMysql);
  TMySQLWhileStmt whileStmt(DbVMysql);
  for (TCustomSqlStatement* s : std::initializer_list<TCustomSqlStatement*>{&declare, &ifStmt, &caseStmt, &whileStmt}) {
    SCOPED_TRACE(WideToUtf8(s->ClassName()));
    EXPECT_EQ(WideToUtf8(s->GetAsText()), "");
    std::string walked;
    Walk(s, walked);
    EXPECT_EQ(walked, "");
    EXPECT_EQ(s->DoParseStatement(nullptr), -1);
    EXPECT_EQ(WideToUtf8(s->GetAsPrettyText()), "");
  }
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// The statements of every branch are freed once, whatever goes first: the
// run, a parse that replaces the tree, or a nested statement taken out of its
// list (run it under the address sanitizer to see a second free).
TEST(MysqlControl, NestedStatementsAreFreedOnce) {
  const char* sql =
      "CREATE PROCEDURE p() BEGIN CASE v WHEN 1 THEN IF x THEN SET a = 1; ELSEIF y THEN "
      "WHILE z DO SET b = 1; END WHILE; ELSE LEAVE l; END IF; ELSE REPEAT SET c = 1; UNTIL c END REPEAT; END CASE; "
      "DECLARE CONTINUE HANDLER FOR NOT FOUND SET d = 1; DECLARE k CURSOR FOR SELECT a FROM t; END";
  const std::string model =
      "MySQLCreateProcedure:360 body[MySQLCaseStmt:458 when[MySQLIfStmt:459 then[MySQLSet:410] "
      "elseif[MySQLWhileStmt:455 body[MySQLSet:410]] else[MySQLOpenCursor:456]] "
      "else[MySQLRepeatStmt:454 body[MySQLSet:410]] MySQLDeclare:364 handler[MySQLSet:410] "
      "MySQLDeclare:364 cursor[SelectSqlStatement:2]]";
  {
    auto run = grammartest::Parse(DbVMysql, sql);
    EXPECT_EQ(ModelDump(Parsed(*run)), model);
  }
  {
    auto run = grammartest::Parse(DbVMysql, sql);
    TCustomSqlStatement* s = Parsed(*run);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(s->Parse(), 0);
      EXPECT_EQ(ModelDump(s), model);
    }
  }
  {
    auto run = grammartest::Parse(DbVMysql, sql);
    auto* r = dynamic_cast<TMySQLRoutineStmt*>(Parsed(*run));
    ASSERT_NE(r, nullptr);
    auto* c = dynamic_cast<TMySQLCaseStmt*>(r->BodyStatements->GetStatements(0));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->WhenStatements.size(), 1u);
    delete c->WhenStatements[0]->Extract(0);
    delete r->BodyStatements->Extract(0);
    EXPECT_EQ(r->BodyStatements->Count(), 2);
  }
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// A text with its line breaks as "\n".
std::string Unix(const WideString& Text) {
  std::string out;
  for (char c : WideToUtf8(Text))
    if (c != '\r') out += c;
  return out;
}

std::string Formatted(const char16_t* Sql) {
  TCustomTessaro d(DbVMysql);
  d.SetSqlText(Sql);
  const int errors = d.PrettyPrint();
  std::string out = Unix(d.FormattedSqlText().GetText());
  while (!out.empty() && out.back() == '\n') out.pop_back();
  if (errors != 0) out += "\n[errors: " + WideToUtf8(d.ErrorMessages()) + "]";
  return out;
}

// The formatted text of routines: parameter types line up unless the
// parameters are wrapped; control statements break before their inner words.
TEST(MysqlControl, Formatted) {
  const struct {
    const char* Name;
    const char16_t* Sql;
    IAlignStyle Parameters;
    const char* Expected;
  } cases[] = {
      {"stacked", u"CREATE PROCEDURE p(IN a INT, OUT bbbb VARCHAR(10), cc INT) BEGIN SET a = 1; END", asStacked,
       "CREATE PROCEDURE p(IN a     INT,\n                   OUT bbbb VARCHAR(10),\n                   cc       INT)\n"
       "BEGIN\n  SET a = 1;\nEND"},
      {"wrapped", u"CREATE PROCEDURE p(IN a INT, OUT bbbb VARCHAR(10), cc INT) BEGIN SET a = 1; END", asWrapped,
       "CREATE PROCEDURE p(IN a INT,OUT bbbb VARCHAR(10),cc INT)\nBEGIN\n  SET a = 1;\nEND"},
      {"control", u"CREATE PROCEDURE p() main: BEGIN DECLARE CONTINUE HANDLER FOR NOT FOUND SET d = 1; "
                  u"IF a > 0 THEN SET b = 1; ELSEIF a < 0 THEN SET b = 2; ELSE SET b = 0; END IF; "
                  u"CASE v WHEN 1 THEN SET a = 1; ELSE SET a = 0; END CASE; "
                  u"lbl: WHILE i < 10 DO SET i = i + 1; END WHILE lbl; REPEAT SET i = i + 1; UNTIL i >= 10 END REPEAT; "
                  u"LOOP LEAVE x; END LOOP; END main", asStacked,
       "CREATE PROCEDURE p()\nmain:\nBEGIN\n"
       "  DECLARE CONTINUE HANDLER\n  FOR NOT FOUND\n    SET d = 1;\n\n"
       "  IF a > 0 THEN\n    SET b = 1;\n  ELSEIF a < 0 THEN\n    SET b = 2;\n  ELSE\n    SET b = 0;\n  END IF;\n\n"
       "  CASE v\n    WHEN 1 THEN SET a = 1;\n  ELSE\n    SET a = 0;\n  END CASE;\n\n"
       "  lbl:\n  WHILE i < 10 DO\n    SET i = i + 1;\n  END WHILE lbl;\n\n"
       "  REPEAT\n    SET i = i + 1;\n  UNTIL i >= 10\n  END REPEAT;\n\n"
       "  LOOP\n    LEAVE x;\n  END LOOP;\nEND\nmain"},
  };
  for (const auto& c : cases) {
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->case_keywords = coNoChange;
    GlobalFmtOpt->Parameters_Style = c.Parameters;
    EXPECT_EQ(Formatted(c.Sql), c.Expected) << c.Name;
  }
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// A BEGIN ... END block has no text of its own: the routine prints it.
TEST(MysqlRoutines, BlockHasNoText) {
  auto run = grammartest::Parse(DbVMysql, "CREATE PROCEDURE p() lbl: BEGIN SET a = 1; END lbl");
  TCustomSqlStatement* s = Parsed(*run);
  ASSERT_NE(s, nullptr);
  auto* n = dynamic_cast<_TMySQLCreateProcedure*>(s->Root);
  ASSERT_NE(n, nullptr);
  ASSERT_NE(n->Block, nullptr);
  EXPECT_EQ(WideToUtf8(n->Block->GetAsText()), "");
  EXPECT_EQ(WideToUtf8(n->Block->GetAsPrettyText()), "");
  EXPECT_EQ(Lines(s->GetAsText()), "CREATE PROCEDURE p()|lbl: BEGIN|  SET a = 1;|END lbl");
}

// No line of a statement's text, pretty text or formatted text ends in a
// blank or holds blanks only, whatever blanks the input has after the words
// that end a line there (each statement written on one line, a blank after
// every word) and whatever empty lines it has between statements. A statement
// kept as its tokens (SET) is its source text, blanks included: the handler's
// SET, whose ";" is the handler's, has none before it.
TEST(MysqlRoutines, NoLineEndsInABlank) {
  const char* const cases[] = {
      "CREATE PROCEDURE p ( IN a INT , OUT b INT ) COMMENT 'x' lbl: BEGIN DECLARE x , y INT DEFAULT 0 ; "
      "DECLARE dup CONDITION FOR SQLSTATE '23000' ; DECLARE c1 CURSOR FOR SELECT id , name FROM t WHERE id > 1 ; "
      "DECLARE CONTINUE HANDLER FOR NOT FOUND , dup SET x = 1; "
      "DECLARE EXIT HANDLER FOR SQLEXCEPTION UPDATE t SET a = 1 ; "
      "OPEN c1 ; FETCH NEXT FROM c1 INTO x , y ; CLOSE c1 ; END lbl",
      "CREATE PROCEDURE p ( ) BEGIN IF a > 0 THEN SET b = 1 ; SET c = 2 ; ELSEIF a < 0 THEN SET b = 2 ; "
      "ELSE SET b = 0 ; END IF ; CASE v WHEN 1 THEN SET b = 1 ; SET c = 1 ; ELSE SET b = 0 ; END CASE ; "
      "CASE WHEN v > 1 THEN SET b = 1 ; END CASE ; END",
      "CREATE PROCEDURE p ( ) BEGIN w1: WHILE i < 10 DO SET i = i + 1 ; ITERATE w1 ; END WHILE w1 ; "
      "r1: REPEAT SET i = i + 1 ; UNTIL i >= 10 END REPEAT r1 ; l1: LOOP LEAVE l1 ; END LOOP l1 ; "
      "INSERT INTO u VALUES ( 1 ) ; DELETE FROM w WHERE a = 1 ; END",
      "CREATE FUNCTION f ( a INT ) RETURNS INT SQL SECURITY INVOKER BEGIN DECLARE r INT ; "
      "SET r = a + 1 ; RETURN r ; END",
      "CREATE FUNCTION f ( ) RETURNS INT RETURN 1",
      "CREATE TRIGGER t BEFORE INSERT ON x FOR EACH ROW BEGIN IF NEW.a > 0 THEN SET NEW.b = 1 ; END IF ; END",
      "CREATE TRIGGER t AFTER DELETE ON x FOR EACH ROW INSERT INTO y VALUES ( OLD.a )",
      // Empty lines between the statements of bodies.
      "create procedure p ( )\nbegin\n  declare x int default 0;\n\n  set x = 1;\n\n  if x > 0 then\n"
      "    set x = 2;\n\n    set x = 3;\n  end if;\n\n  while x < 9 do\n    set x = x + 1;\n\n"
      "    set x = x + 2;\n  end while;\nend",
      // A body that is a COMMIT alone.
      "CREATE PROCEDURE p ( ) COMMIT",
  };
  for (const char* sql : cases) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(grammartest::BlankLineEnds(DbVMysql, sql), std::vector<std::string>());
  }
}

}  // namespace mysqlroutinestest

namespace mysqlroutinestest {

// Bodies holding statements of no class of their own (CREATE DATABASE,
// CREATE INDEX, DROP INDEX, DROP VIEW: unknown statements over their nodes)
// and statements the grammar builds nothing for (COMMIT, ROLLBACK), beside
// the shared DDL classes: every text holds each of them whole, on a line of
// its own with its ";" right after it, and a second format gives the same
// text.
TEST(MysqlRoutines, DdlAndTransactionsInBodies) {
  const struct {
    const char* Sql;
    const char* Desc;       // GetSqlDesc
    const char* Pretty;     // GetPrettySql
    const char* Formatted;  // the script's formatted text, its last line breaks dropped
  } cases[] = {
      {"CREATE PROCEDURE setup() BEGIN CREATE DATABASE d1; CREATE INDEX ix_a ON t (a); CREATE VIEW v1 AS SELECT a "
       "FROM t; DROP INDEX ix_a; DROP VIEW v1; COMMIT; ROLLBACK; SELECT 1; END;",
       "CREATE PROCEDURE setup()\nBEGIN\n  CREATE DATABASE d1;\n  CREATE INDEX ix_a ON t (a);\n"
       "  create VIEW v1 as\n  Select a\n  From t;\n  DROP INDEX ix_a;\n  DROP VIEW v1;\n  COMMIT;\n  ROLLBACK;\n"
       "  Select 1;\nEND",
       "CREATE PROCEDURE setup()\nBEGIN\n  CREATE DATABASE d1;\n  CREATE INDEX ix_a ON t (a);\n"
       "  CREATE VIEW v1\n  AS\n    SELECT a\n    FROM   t;\n  DROP INDEX ix_a;\n  DROP VIEW v1;\n  COMMIT;\n"
       "  ROLLBACK;\n  SELECT 1;\nEND",
       "CREATE PROCEDURE setup()\nBEGIN\n  CREATE DATABASE d1;\n\n  CREATE INDEX ix_a ON t (a);\n\n"
       "  CREATE VIEW v1\n  AS\n    SELECT a\n    FROM   t;\n\n  DROP INDEX ix_a;\n\n  DROP VIEW v1;\n\n"
       "  COMMIT;\n\n  ROLLBACK;\n\n  SELECT 1;\nEND;"},
      {"CREATE PROCEDURE p2() BEGIN CREATE TABLE t2 (a INT); DROP TABLE t2; SELECT 1; END;",
       "CREATE PROCEDURE p2()\nBEGIN\n  create table t2(a INT);\n  DROP TABLE  t2;\n  Select 1;\nEND",
       "CREATE PROCEDURE p2()\nBEGIN\n  CREATE TABLE t2 (\n    a INT);\n  DROP TABLE t2;\n  SELECT 1;\nEND",
       "CREATE PROCEDURE p2()\nBEGIN\n  CREATE TABLE t2\n    (\n       a INT\n    );\n\n  DROP TABLE t2;\n\n"
       "  SELECT 1;\nEND;"},
      // Transactions first and last in a body, words of their own forms.
      {"CREATE PROCEDURE p3() BEGIN COMMIT WORK; CREATE DATABASE IF NOT EXISTS d1 CHARACTER SET utf8 COLLATE "
       "utf8_bin; ROLLBACK TO SAVEPOINT s1; END;",
       "CREATE PROCEDURE p3()\nBEGIN\n  COMMIT WORK;\n  CREATE DATABASE IF NOT EXISTS d1 CHARACTER SET utf8 "
       "COLLATE utf8_bin;\n  ROLLBACK TO SAVEPOINT s1;\nEND",
       "CREATE PROCEDURE p3()\nBEGIN\n  COMMIT WORK;\n  CREATE DATABASE IF NOT EXISTS d1 CHARACTER SET utf8 "
       "COLLATE utf8_bin;\n  ROLLBACK TO SAVEPOINT s1;\nEND",
       "CREATE PROCEDURE p3()\nBEGIN\n  COMMIT WORK;\n\n  CREATE DATABASE IF NOT EXISTS d1 CHARACTER SET utf8 "
       "COLLATE utf8_bin;\n\n  ROLLBACK TO SAVEPOINT s1;\nEND;"},
      // The bodies of control statements and of a handler.
      {"CREATE PROCEDURE p4() BEGIN DECLARE EXIT HANDLER FOR SQLEXCEPTION DROP VIEW v1; IF a > 0 THEN COMMIT; "
       "DROP INDEX ix_a; ELSE ROLLBACK; END IF; WHILE a > 0 DO CREATE INDEX ix_b ON t (b); COMMIT; END WHILE; END;",
       "CREATE PROCEDURE p4()\nBEGIN\n  DECLARE EXIT HANDLER\n  FOR SQLEXCEPTION\n    DROP VIEW v1;\n"
       "  IF a > 0 THEN COMMIT;\n                DROP INDEX ix_a;\n    ELSE ROLLBACK;\n  END IF;\n"
       "  WHILE a > 0 DO\n    CREATE INDEX ix_b ON t (b);\n    COMMIT;\n  END WHILE;\nEND",
       "CREATE PROCEDURE p4()\nBEGIN\n  DECLARE EXIT HANDLER\n  FOR SQLEXCEPTION\n    DROP VIEW v1;\n"
       "  IF a > 0 THEN COMMIT;\n                DROP INDEX ix_a;\n    ELSE ROLLBACK;\n  END IF;\n"
       "  WHILE a > 0 DO\n    CREATE INDEX ix_b ON t (b);\n    COMMIT;\n  END WHILE;\nEND",
       "CREATE PROCEDURE p4()\nBEGIN\n  DECLARE EXIT HANDLER\n  FOR SQLEXCEPTION\n    DROP VIEW v1;\n\n"
       "  IF a > 0 THEN\n    COMMIT;\n    DROP INDEX ix_a;\n  ELSE\n    ROLLBACK;\n  END IF;\n\n"
       "  WHILE a > 0 DO\n    CREATE INDEX ix_b ON t (b);\n    COMMIT;\n  END WHILE;\nEND;"},
      // A handler's COMMIT or ROLLBACK.
      {"CREATE PROCEDURE p5() BEGIN DECLARE EXIT HANDLER FOR SQLEXCEPTION ROLLBACK; DECLARE CONTINUE HANDLER FOR "
       "NOT FOUND COMMIT WORK; END;",
       "CREATE PROCEDURE p5()\nBEGIN\n  DECLARE EXIT HANDLER\n  FOR SQLEXCEPTION\n    ROLLBACK;\n"
       "  DECLARE CONTINUE HANDLER\n  FOR NOT FOUND\n    COMMIT WORK;\nEND",
       "CREATE PROCEDURE p5()\nBEGIN\n  DECLARE EXIT HANDLER\n  FOR SQLEXCEPTION\n    ROLLBACK;\n"
       "  DECLARE CONTINUE HANDLER\n  FOR NOT FOUND\n    COMMIT WORK;\nEND",
       "CREATE PROCEDURE p5()\nBEGIN\n  DECLARE EXIT HANDLER\n  FOR SQLEXCEPTION\n    ROLLBACK;\n\n"
       "  DECLARE CONTINUE HANDLER\n  FOR NOT FOUND\n    COMMIT WORK;\nEND;"},
      // A body that is one statement, without its ";".
      {"CREATE PROCEDURE p6() CREATE DATABASE d1 CHARACTER SET utf8",
       "CREATE PROCEDURE p6()\n  CREATE DATABASE d1 CHARACTER SET utf8",
       "CREATE PROCEDURE p6()\n  CREATE DATABASE d1 CHARACTER SET utf8",
       "CREATE PROCEDURE p6()\n  CREATE DATABASE d1 CHARACTER SET utf8"},
      {"CREATE PROCEDURE p7() DROP INDEX ix_a FORCE", "CREATE PROCEDURE p7()\n  DROP INDEX ix_a FORCE",
       "CREATE PROCEDURE p7()\n  DROP INDEX ix_a FORCE", "CREATE PROCEDURE p7()\n  DROP INDEX ix_a FORCE"},
      // A body that is a COMMIT or ROLLBACK alone, after each kind of heading
      // (a RETURNS type and a characteristic: the heading ends at the latter).
      {"CREATE PROCEDURE p8() COMMIT;", "CREATE PROCEDURE p8()\n  COMMIT", "CREATE PROCEDURE p8()\n  COMMIT",
       "CREATE PROCEDURE p8()\n  COMMIT;"},
      {"CREATE PROCEDURE p9() DETERMINISTIC ROLLBACK WORK;", "CREATE PROCEDURE p9()\nDETERMINISTIC\n  ROLLBACK WORK",
       "CREATE PROCEDURE p9()\nDETERMINISTIC\n  ROLLBACK WORK", "CREATE PROCEDURE p9()\nDETERMINISTIC\n  ROLLBACK WORK;"},
      {"CREATE FUNCTION f() RETURNS INT COMMIT;", "CREATE FUNCTION f( )\nRETURNS INT\n  COMMIT",
       "CREATE FUNCTION f( )\nRETURNS INT\n  COMMIT", "CREATE FUNCTION f()\nRETURNS INT\n  COMMIT;"},
      {"CREATE FUNCTION f() RETURNS INT DETERMINISTIC COMMIT;", "CREATE FUNCTION f( )\nRETURNS INT\nDETERMINISTIC\n  COMMIT",
       "CREATE FUNCTION f( )\nRETURNS INT\nDETERMINISTIC\n  COMMIT", "CREATE FUNCTION f()\nRETURNS INT\nDETERMINISTIC\n  COMMIT;"},
      {"CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW ROLLBACK;",
       "CREATE TRIGGER tr BEFORE INSERT\nON t\nFOR EACH ROW\n  ROLLBACK",
       "CREATE TRIGGER tr BEFORE INSERT\nON t\nFOR EACH ROW\n  ROLLBACK",
       "CREATE TRIGGER tr BEFORE INSERT\nON t\nFOR EACH ROW\n  ROLLBACK;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    GlobalFmtOpt->ApplyDefaults();
    TCustomTessaro d(DbVMysql);
    d.SetSqlText(Utf8ToWide(c.Sql));
    ASSERT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
    ASSERT_EQ(d.SqlStatements()->Count(), 1);
    TCustomSqlStatement* s = d.SqlStatements()->GetStatements(0);
    EXPECT_EQ(Unix(s->GetSqlDesc()), c.Desc);
    EXPECT_EQ(Unix(s->GetPrettySql()), c.Pretty);
    // The walk reaches every word of the routine.
    std::string sql = c.Sql, walked;
    if (sql.back() == ';') sql.pop_back();
    Walk(s, walked);
    EXPECT_EQ(walked, SolidTokens(sql));

    const drivertest::TFormatted once = drivertest::FormattedAgain(DbVMysql, Utf8ToWide(c.Sql));
    ASSERT_EQ(once.Result, 0) << WideToUtf8(once.Messages);
    std::string formatted = Unix(once.Text);
    while (!formatted.empty() && formatted.back() == '\n') formatted.pop_back();
    EXPECT_EQ(formatted, c.Formatted);
    EXPECT_EQ(WideToUtf8(drivertest::FormattedAgain(DbVMysql, once.Text).Text), WideToUtf8(once.Text));
  }
}

}  // namespace mysqlroutinestest
