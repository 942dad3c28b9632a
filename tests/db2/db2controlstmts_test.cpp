// DB2 SQL PL control statements (IF, WHILE, REPEAT, LOOP, CASE, FOR, ITERATE,
// LEAVE) built from a body's nodes: class, type, texts, walk, bodies and
// layout; CREATE FUNCTION and CREATE TRIGGER through the driver; the script of
// tests/data/db2 that uses them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/db2/db2controlstmts.h"
#include "dialects/db2/db2routinestmts.h"
#include "dialects/db2/db2simplestmts.h"
#include "db2bodytestutil.h"
#include "grammartestutil.h"
#include "sharedtestutil.h"
#include "statements/lzclauses.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"
#include "treedump.h"

namespace db2controlstmtstest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

using db2bodytest::TBody;

int Count(TLzStatementList* L) { return L != nullptr ? L->Count() : -1; }

// The statement of the first script statement of Sql, parsed by Driver.
TCustomSqlStatement* First(TTessaro& Driver, const std::string& Sql) {
  Driver.SetSqlText(Utf8ToWide(Sql));
  Driver.Parse();
  TLzStatementList* list = Driver.SqlStatements();
  return list != nullptr && list->Count() > 0 ? list->GetStatements(0) : nullptr;
}

// A body statement as the procedure statement that wraps it walks: its node
// until that wrapper has a class of its own.
constexpr const char* kSetB1 = "TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET TLzCustomExpression{b = 1}) ;)";

// ---- Each kind in a body: class, type, plain and pretty text, walk ----

TEST(Db2ControlStatements, InBodies) {
  const struct {
    const char* Sql;
    const char* Class;
    uint16_t Type;
    const char* Text;
    const char* Pretty;  // empty: the same as Text
    std::string Dump;
  } cases[] = {
      {"IF a > 1 THEN SET b = 1; SET c = 2; END IF;", "TDb2IfStmt", 577,
       "IF a > 1 THEN\r\n  SET b = 1;\r\n  SET c = 2;\r\nEND IF", "",
       std::string("TDb2IfStmt(IF TLzCustomExpression{a > 1} THEN ") + kSetB1 +
           " TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET TLzCustomExpression{c = 2}) ;) END IF)"},
      // The plain text of an ELSEIF branch is its node's source text; the
      // pretty one puts its statements in a block.
      {"IF a > 1 THEN SET b = 1; ELSEIF a > 2 THEN SET b = 2; ELSEIF a > 3 THEN SET b = 3; SET c = 3; ELSE SET b = 4; END IF;",
       "TDb2IfStmt", 577,
       "IF a > 1 THEN\r\n  SET b = 1;\r\nELSEIF a > 2 THEN SET b = 2;\r\nELSEIF a > 3 THEN SET b = 3; SET c = 3;\r\n"
       "ELSE\r\n  SET b = 4;\r\nEND IF",
       "IF a > 1 THEN\r\n  SET b = 1;\r\nELSEIF a > 2 THEN\r\n  SET b = 2;\r\nELSEIF a > 3 THEN\r\n  SET b = 3;\r\n"
       "  SET c = 3;\r\nELSE\r\n  SET b = 4;\r\nEND IF",
       std::string("TDb2IfStmt(IF TLzCustomExpression{a > 1} THEN ") + kSetB1 +
           " ELSEIF TLzCustomExpression{a > 2} THEN TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET "
           "TLzCustomExpression{b = 2}) ;) ELSEIF TLzCustomExpression{a > 3} THEN "
           "TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET TLzCustomExpression{b = 3}) ;) "
           "TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET TLzCustomExpression{c = 3}) ;) ELSE "
           "TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET TLzCustomExpression{b = 4}) ;) END IF)"},
      // A branch's plain text reaches the words of a shared statement too.
      {"IF a > 1 THEN SET b = 1; ELSEIF a > 2 THEN UPDATE t SET x = 1; END IF;", "TDb2IfStmt", 577,
       "IF a > 1 THEN\r\n  SET b = 1;\r\nELSEIF a > 2 THEN UPDATE  t SET  x = 1 ;\r\nEND IF",
       "IF a > 1 THEN\r\n  SET b = 1;\r\nELSEIF a > 2 THEN\r\n  UPDATE t\r\n  SET    x = 1;\r\nEND IF",
       std::string("TDb2IfStmt(IF TLzCustomExpression{a > 1} THEN ") + kSetB1 +
           " ELSEIF TLzCustomExpression{a > 2} THEN TDb2SqlProcedureStatement(TUpdateSqlStatement(UPDATE "
           "TLzTable(TLz_Attr{t}) SET TLzFieldList(TLzField(TLzCustomExpression{x = 1}))) ;) END IF)"},
      // A FOR query in a branch keeps its words in the branch's plain text.
      {"IF a > 1 THEN SET b = 1; ELSEIF a > 2 THEN FOR r AS SELECT e FROM t DO SET x = 1; END FOR; END IF;",
       "TDb2IfStmt", 577,
       "IF a > 1 THEN\r\n  SET b = 1;\r\nELSEIF a > 2 THEN FOR r AS  Select e\r\nFrom t DO SET x = 1; END FOR;\r\nEND IF",
       "IF a > 1 THEN\r\n  SET b = 1;\r\nELSEIF a > 2 THEN\r\n  FOR r AS\r\n    SELECT e\r\n    FROM   t\r\n      DO\r\n"
       "      SET x = 1;\r\n  END FOR;\r\nEND IF",
       std::string("TDb2IfStmt(IF TLzCustomExpression{a > 1} THEN ") + kSetB1 +
           " ELSEIF TLzCustomExpression{a > 2} THEN TDb2SqlProcedureStatement(TDb2ForStmt(FOR r AS "
           "TSelectSqlStatement() DO TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET TLzCustomExpression{x = 1}) "
           ";) END FOR) ;) END IF)"},
      // The WHILE condition's later lines stand under its first character.
      {"WHILE a > 1\r\n AND b < 2 DO SET b = 1; END WHILE;", "TDb2WhileStmt", 581,
       "WHILE a > 1 and b < 2 DO\r\n  SET b = 1;\r\nEND WHILE", "WHILE a > 1\r\n      AND b < 2 DO\r\n  SET b = 1;\r\nEND WHILE",
       std::string("TDb2WhileStmt(WHILE TLzCustomExpression{a > 1 and b < 2} DO ") + kSetB1 + " END WHILE)"},
      {"w1: WHILE a > 1 DO SET b = 1; END WHILE w1;", "TDb2WhileStmt", 581,
       "w1: WHILE a > 1 DO\r\n  SET b = 1;\r\nEND WHILE w1", "",
       std::string("TDb2WhileStmt(w1: WHILE TLzCustomExpression{a > 1} DO ") + kSetB1 + " END WHILE w1)"},
      {"REPEAT SET b = 1; UNTIL a < 1 END REPEAT;", "TDb2RepeatStmt", 582,
       "REPEAT\r\n  SET b = 1;\r\nUNTIL a < 1\r\nEND REPEAT", "",
       std::string("TDb2RepeatStmt(REPEAT ") + kSetB1 + " UNTIL TLzCustomExpression{a < 1} END REPEAT)"},
      // An end label that is not the label is printed as written.
      {"r1: REPEAT SET b = 1; UNTIL a < 1 END REPEAT r2;", "TDb2RepeatStmt", 582,
       "r1: REPEAT\r\n  SET b = 1;\r\nUNTIL a < 1\r\nEND REPEAT r2", "",
       std::string("TDb2RepeatStmt(r1: REPEAT ") + kSetB1 + " UNTIL TLzCustomExpression{a < 1} END REPEAT r2)"},
      {"LOOP SET b = 1; LEAVE l1; END LOOP;", "TDb2LoopStmt", 587, "LOOP\r\n  SET b = 1;\r\n  LEAVE l1;\r\nEND LOOP", "",
       std::string("TDb2LoopStmt(LOOP ") + kSetB1 + " TDb2SqlProcedureStatement(TDb2LeaveStmt(LEAVE l1) ;) END LOOP)"},
      {"l1: LOOP SET b = 1; ITERATE l1; END LOOP l1;", "TDb2LoopStmt", 587,
       "l1: LOOP\r\n  SET b = 1;\r\n  ITERATE l1;\r\nEND LOOP l1", "",
       std::string("TDb2LoopStmt(l1: LOOP ") + kSetB1 +
           " TDb2SqlProcedureStatement(TDb2IterateStmt(ITERATE l1) ;) END LOOP l1)"},
      // WHEN two columns in, THEN two further with the first statement after it.
      {"CASE v WHEN 1 THEN SET b = 1; SET c = 1; WHEN 2 THEN SET a = 2; ELSE SET a = 3; END CASE;", "TDb2CaseStmt", 588,
       "CASE v\r\n  WHEN 1\r\n    THEN SET b = 1;\r\n         SET c = 1;\r\n  WHEN 2\r\n    THEN SET a = 2;\r\n  ELSE\r\n"
       "    SET a = 3;\r\nEND CASE",
       "",
       std::string("TDb2CaseStmt(CASE TLzCustomExpression{v} WHEN TLzCustomExpression{1} THEN ") + kSetB1 +
           " TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET TLzCustomExpression{c = 1}) ;) WHEN "
           "TLzCustomExpression{2} THEN TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET "
           "TLzCustomExpression{a = 2}) ;) ELSE TDb2SqlProcedureStatement(TDb2SetVariableStatement(SET "
           "TLzCustomExpression{a = 3}) ;) END CASE)"},
      {"CASE WHEN v = 1 THEN SET b = 1; END CASE;", "TDb2CaseStmt", 588,
       "CASE\r\n  WHEN v = 1\r\n    THEN SET b = 1;\r\nEND CASE", "",
       std::string("TDb2CaseStmt(CASE WHEN TLzCustomExpression{v = 1} THEN ") + kSetB1 + " END CASE)"},
      // The query one level in, DO and the body a level further.
      {"FOR r AS SELECT a FROM t DO SET b = 1; END FOR;", "TDb2ForStmt", 576,
       "FOR r AS\r\n  Select a\r\n  From t\r\n    DO\r\n    SET b = 1;\r\nEND FOR",
       "FOR r AS\r\n  SELECT a\r\n  FROM   t\r\n    DO\r\n    SET b = 1;\r\nEND FOR",
       std::string("TDb2ForStmt(FOR r AS TSelectSqlStatement() DO ") + kSetB1 + " END FOR)"},
      {"f1: FOR r AS c1 CURSOR WITH HOLD FOR SELECT a FROM t DO SET b = 1; END FOR f1;", "TDb2ForStmt", 576,
       "f1: FOR r AS\r\n  c1 CURSOR WITH HOLD FOR\r\n  Select a\r\n  From t\r\n    DO\r\n    SET b = 1;\r\nEND FOR f1",
       "f1: FOR r AS\r\n  c1 CURSOR WITH HOLD FOR\r\n  SELECT a\r\n  FROM   t\r\n    DO\r\n    SET b = 1;\r\nEND FOR f1",
       std::string("TDb2ForStmt(f1: FOR r AS c1 CURSOR WITH HOLD FOR TSelectSqlStatement() DO ") + kSetB1 + " END FOR f1)"},
      {"FOR r AS c1 CURSOR FOR SELECT a FROM t DO SET b = 1; END FOR;", "TDb2ForStmt", 576,
       "FOR r AS\r\n  c1 CURSOR FOR\r\n  Select a\r\n  From t\r\n    DO\r\n    SET b = 1;\r\nEND FOR",
       "FOR r AS\r\n  c1 CURSOR FOR\r\n  SELECT a\r\n  FROM   t\r\n    DO\r\n    SET b = 1;\r\nEND FOR",
       std::string("TDb2ForStmt(FOR r AS c1 CURSOR FOR TSelectSqlStatement() DO ") + kSetB1 + " END FOR)"},
      // A label no statement carries is accepted.
      {"ITERATE nowhere;", "TDb2IterateStmt", 578, "ITERATE nowhere", "", "TDb2IterateStmt(ITERATE nowhere)"},
      {"LEAVE nowhere;", "TDb2LeaveStmt", 579, "LEAVE nowhere", "", "TDb2LeaveStmt(LEAVE nowhere)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TBody body(c.Sql);
    TCustomSqlStatement* s = body.Build(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->ClassName()), c.Class);
    EXPECT_EQ(s->SqlStatementType, c.Type);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(U8(s->GetAsText()), c.Text);
    EXPECT_EQ(U8(s->GetAsText()), c.Text) << "a second reading";
    EXPECT_EQ(U8(s->GetAsPrettyText()), *c.Pretty ? c.Pretty : c.Text);
    EXPECT_EQ(grammartest::Dump(s), c.Dump);
    EXPECT_EQ(body.Owner->ErrorCount, 0);
  }
}

// The bodies are indented by IndentLen; inside a CASE the THEN lines and
// the ELSE statements keep their fixed two columns.
TEST(Db2ControlStatements, IndentLen) {
  const int indent = GlobalFmtOpt->IndentLen;
  const struct {
    int Indent;
    const char* Sql;
    const char* Text;
  } cases[] = {
      {4, "CASE WHEN a = 1 THEN SET b = 1; SET c = 1; ELSE SET b = 2; END CASE;",
       "CASE\r\n    WHEN a = 1\r\n      THEN SET b = 1;\r\n           SET c = 1;\r\n    ELSE\r\n      SET b = 2;\r\nEND CASE"},
      {0, "IF a > 1 THEN SET b = 1; ELSE SET b = 2; END IF;", "IF a > 1 THEN\r\nSET b = 1;\r\nELSE\r\nSET b = 2;\r\nEND IF"},
      {4, "l1: LOOP SET b = 1; END LOOP l1;", "l1: LOOP\r\n    SET b = 1;\r\nEND LOOP l1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    GlobalFmtOpt->IndentLen = c.Indent;
    TBody body(c.Sql);
    TCustomSqlStatement* s = body.Build(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(U8(s->GetAsText()), c.Text);
  }
  GlobalFmtOpt->IndentLen = indent;
}

// With its end token the statement ends with it, no blank before it.
TEST(Db2ControlStatements, EndToken) {
  TBody body("ITERATE l1; LEAVE l1;");
  TCustomSqlStatement* s = body.Build(0);
  ASSERT_NE(s, nullptr);
  TSourceToken semicolon;
  semicolon.SourceCode = u";";
  s->TerminatorToken = &semicolon;
  EXPECT_EQ(U8(s->GetAsText()), "ITERATE l1;");
  EXPECT_EQ(grammartest::Dump(s), "TDb2IterateStmt(ITERATE l1 ;)");
  s->TerminatorToken = nullptr;
}

// Every branch holds its statements, once after a second analysis; FOR's
// query is a select statement of its own with the FOR statement as parent.
TEST(Db2ControlStatements, BodiesBuiltOnce) {
  TBody body(
      "IF a > 1 THEN SET b = 1; ELSEIF a > 2 THEN SET b = 2; SET c = 2; ELSE SET b = 3; SET c = 3; SET d = 3; END IF; "
      "CASE v WHEN 1 THEN SET b = 1; WHEN 2 THEN SET b = 2; SET c = 2; ELSE SET b = 3; END CASE; "
      "FOR r AS SELECT a FROM t DO SET b = 1; SET c = 1; END FOR; "
      "WHILE a > 1 DO SET b = 1; END WHILE; REPEAT SET b = 1; SET c = 1; UNTIL a < 1 END REPEAT; "
      "LOOP SET b = 1; END LOOP;");
  ASSERT_EQ(body.Nodes.size(), 6u);
  std::vector<TCustomSqlStatement*> made;
  for (size_t i = 0; i < body.Nodes.size(); ++i) made.push_back(body.Build(i));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 1) {
      for (TCustomSqlStatement* s : made) EXPECT_EQ(s->DoParseStatement(body.Owner.get()), 0);
    }
    auto* conditional = dynamic_cast<TDb2IfStmt*>(made[0]);
    ASSERT_NE(conditional, nullptr);
    EXPECT_EQ(Count(conditional->ThenBody.get()), 1);
    ASSERT_EQ(conditional->ElseIfBodies.size(), 1u);
    EXPECT_EQ(Count(conditional->ElseIfBodies[0].get()), 2);
    EXPECT_EQ(Count(conditional->ElseBody.get()), 3);
    auto* choice = dynamic_cast<TDb2CaseStmt*>(made[1]);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->WhenBodies.size(), 2u);
    EXPECT_EQ(Count(choice->WhenBodies[0].get()), 1);
    EXPECT_EQ(Count(choice->WhenBodies[1].get()), 2);
    EXPECT_EQ(Count(choice->ElseBody.get()), 1);
    auto* each = dynamic_cast<TDb2ForStmt*>(made[2]);
    ASSERT_NE(each, nullptr);
    EXPECT_EQ(Count(each->Body.get()), 2);
    ASSERT_NE(each->QueryStatement, nullptr);
    EXPECT_EQ(each->QueryStatement->Statement, each);
    EXPECT_EQ(each->QueryStatement->Tables->Count(), 1);
    EXPECT_EQ(Count(dynamic_cast<TDb2WhileStmt*>(made[3])->Body.get()), 1);
    EXPECT_EQ(Count(dynamic_cast<TDb2RepeatStmt*>(made[4])->Body.get()), 2);
    EXPECT_EQ(Count(dynamic_cast<TDb2LoopStmt*>(made[5])->Body.get()), 1);
  }
  EXPECT_EQ(body.Owner->ErrorCount, 0);
}

// The walk of a procedure reaches the tables of a FOR query as it reaches a
// cursor's: through the query's statement (its parent the FOR statement).
TEST(Db2ControlStatements, WalkReachesForQueryTables) {
  const struct {
    const char* Body;
    const char* Tables;  // the tables the walk meets, in its order
  } cases[] = {
      {"FOR r AS SELECT empno FROM employee DO SET x = r.empno; END FOR;", "employee "},
      {"f1: FOR r AS c1 CURSOR WITH HOLD FOR SELECT e.empno FROM employee e JOIN dept d ON e.dno = d.dno DO "
       "SET x = r.empno; END FOR f1;",
       "employee dept "},
      {"FOR r AS SELECT a FROM t1 DO UPDATE t2 SET b = r.a; END FOR;", "t1 t2 "},
      {"IF x > 0 THEN FOR r AS SELECT a FROM t1 DO FOR s AS SELECT b FROM t2 DO SET y = s.b; END FOR; END FOR; END IF;",
       "t1 t2 "},
      // As a cursor's query is walked.
      {"DECLARE c1 CURSOR FOR SELECT empno FROM employee; OPEN c1;", "employee "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Body);
    TTessaro driver(DbVDB2);
    TCustomSqlStatement* s = First(driver, std::string("CREATE PROCEDURE p () BEGIN ") + c.Body + " END@");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    treedump::TFindVisitor<TLzTable> walk;
    s->Accept(&walk);
    std::string tables;
    for (TLzTable* t : walk.Found) tables += U8(t->GetTableName()) + " ";
    EXPECT_EQ(tables, c.Tables);
  }
}

// The formatted procedure: a FOR query is laid out as a select, as a cursor's
// query is, starting a line at the FOR's indentation.
TEST(Db2ControlStatements, FormattedForQuery) {
  TCustomTessaro printer(DbVDB2);
  printer.SetSqlText(
      u"CREATE PROCEDURE p () BEGIN DECLARE c1 CURSOR FOR SELECT empno, name FROM employee WHERE dept = 'A'; "
      u"FOR r AS SELECT empno, name FROM employee WHERE dept = 'A' DO SET x = r.empno; END FOR; "
      u"FOR r AS c2 CURSOR FOR SELECT empno FROM employee DO SET x = 1; END FOR; END@");
  EXPECT_EQ(printer.PrettyPrint(), 0) << U8(printer.ErrorMessages());
  EXPECT_EQ(U8(printer.FormattedSqlText().GetText()),
            "CREATE PROCEDURE p ()\r\n"
            "  BEGIN\r\n"
            "    DECLARE c1 CURSOR\r\n"
            "    FOR SELECT empno,\r\n"
            "               name\r\n"
            "        FROM   employee\r\n"
            "        WHERE  dept = 'A';\r\n"
            "\r\n"
            "    FOR r AS\r\n"
            "    SELECT empno,\r\n"
            "           name\r\n"
            "    FROM   employee\r\n"
            "    WHERE  dept = 'A'\r\n"
            "    DO\r\n"
            "      SET x = r.empno;\r\n"
            "    END FOR;\r\n"
            "\r\n"
            "    FOR r AS c2 CURSOR FOR\r\n"
            "    SELECT empno\r\n"
            "    FROM   employee\r\n"
            "    DO\r\n"
            "      SET x = 1;\r\n"
            "    END FOR;\r\n"
            "  END@\r\n");
}

// The columns of the conditions reach the owner's handler: IF's, WHILE's,
// REPEAT's and the simple CASE operand; not ELSEIF's or the WHEN values.
TEST(Db2ControlStatements, ConditionsAnalysed) {
  const struct {
    const char* Sql;
    std::vector<std::string> Columns;
  } cases[] = {
      {"IF a > 1 THEN ITERATE x; ELSEIF b > 2 THEN ITERATE x; END IF;", {"a"}},
      {"WHILE a > b DO ITERATE x; END WHILE;", {"a", "b"}},
      {"REPEAT ITERATE x; UNTIL a > 1 END REPEAT;", {"a"}},
      {"CASE a WHEN b THEN ITERATE x; END CASE;", {"a"}},
      {"CASE WHEN b = 1 THEN ITERATE x; END CASE;", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TBody body(c.Sql);
    std::vector<std::string> seen;
    body.Owner->SetOnLinkColumn([&seen](TLz_Node*, TSourceToken* Token, TCustomSqlStatement*) {
      if (Token != nullptr) seen.push_back(U8(Token->SourceCode));
    });
    ASSERT_NE(body.Build(0), nullptr);
    EXPECT_EQ(seen, c.Columns);
  }
}

// A fault while an IF is analysed (the owner's column handler fails on the
// condition) is recorded and ends the building: the branches stay empty, the
// statement stays parsed, and formatting it does not read the statements of
// the empty ELSE branch.
TEST(Db2ControlStatements, FaultLeavesEmptyBranches) {
  TBody body("IF a > 1 THEN SET b = 1; ELSE SET b = 2; END IF;");
  body.Owner->SetOnLinkColumn([](TLz_Node*, TSourceToken*, TCustomSqlStatement*) {
    throw std::runtime_error("handler failed");
  });
  auto* s = dynamic_cast<TDb2IfStmt*>(body.Build(0));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->IsParsed);
  EXPECT_EQ(Count(s->ThenBody.get()), 0);
  EXPECT_EQ(Count(s->ElseBody.get()), 0);
  ASSERT_EQ(body.Owner->ErrorCount, 1);
  EXPECT_EQ(U8(body.Owner->SyntaxErrors[1].Hint), "handler failed");
  TLz_Node::Layout(s, nullptr, false, 0, 0, nullptr, 0);
  EXPECT_EQ(U8(s->GetAsText()), "IF a > 1 THEN\r\nELSE\r\nEND IF");
}

// Formatting: the closing keywords start lines; LOOP goes under its label,
// WHILE and REPEAT stay on the label's line; THEN of a CASE clause goes to a
// line of its own unless the option keeps it.
TEST(Db2ControlStatements, LineBreaks) {
  const bool sameLine = GlobalFmtOpt->CaseWhenThenInSameLine;
  const struct {
    const char* Sql;
    bool ThenInSameLine;
    std::vector<std::pair<std::string, int>> Breaks;  // word, line breaks before it
  } cases[] = {
      {"l1: LOOP ITERATE l1; END LOOP l1;", false, {{"LOOP", 1}, {"END", 1}}},
      {"w1: WHILE a > 1 DO ITERATE w1; END WHILE;", false, {{"WHILE", 0}, {"END", 1}}},
      {"r1: REPEAT ITERATE r1; UNTIL a > 1 END REPEAT;", false, {{"REPEAT", 0}, {"UNTIL", 1}, {"END", 1}}},
      {"IF a > 1 THEN ITERATE x; ELSE ITERATE y; END IF;", false, {{"ELSE", 1}, {"END", 1}}},
      {"FOR r AS SELECT a FROM t DO ITERATE x; END FOR;", false, {{"SELECT", 1}, {"DO", 1}, {"END", 1}}},
      {"FOR r AS c CURSOR FOR SELECT a FROM t DO ITERATE x; END FOR;", false, {{"CURSOR", 0}, {"SELECT", 1}}},
      {"CASE WHEN a = 1 THEN ITERATE x; END CASE;", false, {{"THEN", 1}, {"END", 1}}},
      {"CASE WHEN a = 1 THEN ITERATE x; END CASE;", true, {{"THEN", 0}, {"END", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    GlobalFmtOpt->CaseWhenThenInSameLine = c.ThenInSameLine;
    TBody body(c.Sql);
    TCustomSqlStatement* s = body.Build(0);
    ASSERT_NE(s, nullptr);
    s->ApplyLinebreaks();
    TSourceToken* first = nullptr;
    s->ForEachChild([&first](TLzVisitedAbs* Part) {
      if (first == nullptr) first = dynamic_cast<TSourceToken*>(Part);
    });
    ASSERT_NE(first, nullptr);
    for (const auto& [word, breaks] : c.Breaks) {
      // The statement's words in source order (a query's too).
      TSourceToken* found = first;
      while (found != nullptr && U8(found->SourceCode) != word) found = found->NextSolidToken();
      ASSERT_NE(found, nullptr) << word;
      EXPECT_EQ(found->Layout().LinebreaksBefore, breaks) << word;
    }
  }
  GlobalFmtOpt->CaseWhenThenInSameLine = sameLine;
}

// With InsertBlankLineInBatchSqls on, WHILE, LOOP and FOR bodies get an empty
// line after every statement but the last; IF, REPEAT and CASE bodies do not.
TEST(Db2ControlStatements, BlankLinesInBodies) {
  const bool blank = GlobalFmtOpt->InsertBlankLineInBatchSqls;
  GlobalFmtOpt->InsertBlankLineInBatchSqls = true;
  const struct {
    const char* Sql;
    int Breaks;  // line breaks after the first body statement's ';'
  } cases[] = {
      {"WHILE a > 1 DO ITERATE x; ITERATE y; END WHILE;", 2},
      {"LOOP ITERATE x; ITERATE y; END LOOP;", 2},
      {"FOR r AS SELECT a FROM t DO ITERATE x; ITERATE y; END FOR;", 2},
      {"IF a > 1 THEN ITERATE x; ITERATE y; END IF;", 0},
      {"REPEAT ITERATE x; ITERATE y; UNTIL a > 1 END REPEAT;", 0},
      {"CASE WHEN a = 1 THEN ITERATE x; ITERATE y; END CASE;", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TBody body(c.Sql);
    TCustomSqlStatement* s = body.Build(0);
    ASSERT_NE(s, nullptr);
    TLz_Node::Layout(s, nullptr, false, 0, 0, nullptr, 0);
    // The first body statement (not FOR's query) ends with its ';'.
    TCustomSqlStatement* first = nullptr;
    s->ForEachChild([&first](TLzVisitedAbs* Part) {
      auto* st = dynamic_cast<TCustomSqlStatement*>(Part);
      if (st != nullptr && dynamic_cast<TSelectSqlStatement*>(st) == nullptr && first == nullptr) first = st;
    });
    ASSERT_NE(first, nullptr);
    TSourceToken* semicolon = first->GetEndToken();
    ASSERT_NE(semicolon, nullptr);
    EXPECT_EQ(U8(semicolon->SourceCode), ";");
    EXPECT_EQ(semicolon->Layout().LinebreaksAfter, c.Breaks);
  }
  GlobalFmtOpt->InsertBlankLineInBatchSqls = blank;
}

TEST(Db2ControlStatements, PrinterOfAnotherClass) {
  TDb2GotoStmt other(DbVDB2);
  const struct {
    TCustomPP* Printer;
    const char* Text;
  } cases[] = {
      {new TDb2IfStmtPP(&other), "Owner class should be TDb2IfStmt, error classtype:TDb2GotoStmt"},
      {new TDb2WhileStmtPP(&other), "Owner class should be TDb2WhileStmt, error classtype:TDb2GotoStmt"},
      {new TDb2RepeatStmtPP(&other), "Owner class should be TDb2RepeatStmt, error classtype:TDb2GotoStmt"},
      {new TDb2LoopStmtPP(&other), "Owner class should be TDb2LoopStmt, error classtype:TDb2GotoStmt"},
      {new TDb2CaseStmtPP(&other), "Owner class should be TDb2CaseStmt, error classtype:TDb2GotoStmt"},
      {new TDb2ForStmtPP(&other), "Owner class should be TDb2ForStmt, error classtype:TDb2GotoStmt"},
      {new TDb2IterateStmtPP(&other), "Owner class should be TDb2IterateStmt, error classtype:TDb2GotoStmt"},
      {new TDb2LeaveStmtPP(&other), "Owner class should be TDb2LeaveStmt, error classtype:TDb2GotoStmt"},
      {new TDb2CreateFunctionPP(&other), "Owner class should be TDb2CreateFunction, error classtype:TDb2GotoStmt"},
      {new TDb2CreateTriggerPP(&other), "Owner class should be TDb2CreateTrigger, error classtype:TDb2GotoStmt"},
  };
  for (const auto& c : cases) {
    WideString text;
    c.Printer->GetPrettyText(text);
    EXPECT_EQ(U8(text), c.Text);
  }
}

// ---- CREATE FUNCTION and CREATE TRIGGER at the top of a script ----

TEST(Db2Routines, TextsAndWalks) {
  const struct {
    const char* Sql;
    const char* Class;
    const char* Text;
    const char* Body;  // the class of the body or action statement; empty for none
    const char* Dump;
  } cases[] = {
      {"CREATE FUNCTION f (a INTEGER, bb VARCHAR(10)) RETURNS INTEGER LANGUAGE SQL DETERMINISTIC RETURN a + 1@",
       "TDb2CreateFunction",
       "CREATE FUNCTION f (\r\n  a INTEGER,\r\n  bb VARCHAR(10) )\r\n  RETURNS INTEGER\r\n  LANGUAGE SQL\r\n"
       "  DETERMINISTIC\r\n  RETURN a + 1@",
       "TDb2ReturnStmt",
       "TDb2CreateFunction(CREATE FUNCTION TLz_Attr{f} ( TLz_Db2FuncParam(a TLz_TypeName(INTEGER)) , "
       "TLz_Db2FuncParam(bb TLz_TypeName(VARCHAR ( 10 ))) ) _TDb2FunctionReturns(RETURNS TLz_TypeName(INTEGER)) "
       "_TDb2CreateProcedureOptionItem(LANGUAGE SQL) _TDb2CreateProcedureOptionItem(DETERMINISTIC) "
       "TDb2ReturnStmt(RETURN TLzCustomExpression{a + 1}) @)"},
      // TABLE: one column a line, the types in one column.
      {"CREATE FUNCTION f () RETURNS TABLE (a INTEGER, bbb VARCHAR(10)) LANGUAGE SQL BEGIN ATOMIC SET x = 1; END@",
       "TDb2CreateFunction",
       "CREATE FUNCTION f ( )\r\n  RETURNS TABLE ( a   INTEGER ,\r\n                  bbb VARCHAR(10) )\r\n"
       "  LANGUAGE SQL\r\n  BEGIN ATOMIC\r\n    SET x = 1;\r\n  END@",
       "TDb2DynamicCompoundStatement",
       "TDb2CreateFunction(CREATE FUNCTION TLz_Attr{f} ( ) _TDb2FunctionReturns(RETURNS TABLE ( a "
       "TLz_TypeName(INTEGER) , bbb TLz_TypeName(VARCHAR ( 10 )) )) _TDb2CreateProcedureOptionItem(LANGUAGE SQL) "
       "TDb2DynamicCompoundStatement(BEGIN ATOMIC TDb2SetVariableStatement(SET TLzCustomExpression{x = 1} ;) END) @)"},
      // ROW: the columns on one line; no body.
      {"CREATE FUNCTION f (a INTEGER) RETURNS ROW (a INTEGER, bbb VARCHAR(10)) EXTERNAL NAME 'x' LANGUAGE C@",
       "TDb2CreateFunction",
       "CREATE FUNCTION f (\r\n  a INTEGER )\r\n  RETURNS ROW ( a INTEGER ,bbb VARCHAR(10) )\r\n  EXTERNAL NAME 'x'\r\n"
       "  LANGUAGE C@",
       "", nullptr},
      {"CREATE FUNCTION f (a INTEGER) RETURNS VARCHAR(10) CAST FROM INTEGER AS LOCATOR EXTERNAL NAME 'x' LANGUAGE C@",
       "TDb2CreateFunction",
       "CREATE FUNCTION f (\r\n  a INTEGER )\r\n  RETURNS VARCHAR(10) CAST FROM INTEGER AS LOCATOR\r\n  EXTERNAL NAME 'x'\r\n"
       "  LANGUAGE C@",
       "",
       "TDb2CreateFunction(CREATE FUNCTION TLz_Attr{f} ( TLz_Db2FuncParam(a TLz_TypeName(INTEGER)) ) "
       "_TDb2FunctionReturns(RETURNS TLz_TypeName(VARCHAR ( 10 )) CAST FROM TLz_TypeName(INTEGER) AS LOCATOR) "
       "_TDb2CreateProcedureOptionItem(EXTERNAL NAME 'x') _TDb2CreateProcedureOptionItem(LANGUAGE C) @)"},
      {"CREATE TRIGGER t1 AFTER INSERT ON tab FOR EACH ROW INSERT INTO log VALUES (1);", "TDb2CreateTrigger",
       "CREATE TRIGGER t1\r\n  AFTER\r\n  INSERT ON tab\r\n  FOR EACH ROW\r\n  insert into log values (1);",
       "TInsertSqlStatement",
       "TDb2CreateTrigger(CREATE TRIGGER TLz_Attr{t1} AFTER INSERT ON TLz_Attr{tab} FOR EACH ROW "
       "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{log}) TLzFieldList() VALUES ( "
       "TLzFieldList(TLzField(TLzCustomExpression{1})) )) ;)"},
      // The column list loses its blanks; NEW under OLD; the five words of
      // the granularity on one line.
      {"CREATE TRIGGER t1 NO CASCADE BEFORE UPDATE OF a, b ON tab REFERENCING OLD AS o NEW AS n FOR EACH ROW MODE "
       "DB2SQL WHEN (n.x > 0) BEGIN ATOMIC SET n.y = 1; END@",
       "TDb2CreateTrigger",
       "CREATE TRIGGER t1\r\n  NO CASCADE BEFORE\r\n  UPDATE OF a,b ON tab\r\n  REFERENCING OLD AS o\r\n"
       "              NEW AS n\r\n  FOR EACH ROW MODE DB2SQL\r\n  WHEN (n.x > 0)\r\n  BEGIN ATOMIC\r\n    SET n.y = 1;\r\n"
       "  END@",
       "TDb2DynamicCompoundStatement",
       "TDb2CreateTrigger(CREATE TRIGGER TLz_Attr{t1} NO CASCADE BEFORE UPDATE OF a , b ON TLz_Attr{tab} "
       "REFERENCING OLD TLz_AliasClause(AS o) NEW TLz_AliasClause(AS n) FOR EACH ROW MODE DB2SQL "
       "_TDb2TriggerWhen(WHEN ( TLzCustomExpression{n.x > 0} )) TDb2DynamicCompoundStatement(BEGIN ATOMIC "
       "TDb2SetVariableStatement(SET TLzCustomExpression{n.y = 1} ;) END) @)"},
      // Nothing after the granularity: no action.
      {"CREATE TRIGGER t1 INSTEAD OF DELETE ON tab FOR EACH STATEMENT@", "TDb2CreateTrigger",
       "CREATE TRIGGER t1\r\n  INSTEAD OF\r\n  DELETE ON tab\r\n  FOR EACH STATEMENT@", "",
       "TDb2CreateTrigger(CREATE TRIGGER TLz_Attr{t1} INSTEAD OF DELETE ON TLz_Attr{tab} FOR EACH STATEMENT @)"},
      {"CREATE TRIGGER t1 AFTER INSERT ON tab FOR EACH ROW ITERATE x;", "TDb2CreateTrigger",
       "CREATE TRIGGER t1\r\n  AFTER\r\n  INSERT ON tab\r\n  FOR EACH ROW\r\n  ITERATE x;", "TDb2IterateStmt",
       "TDb2CreateTrigger(CREATE TRIGGER TLz_Attr{t1} AFTER INSERT ON TLz_Attr{tab} FOR EACH ROW "
       "TDb2IterateStmt(ITERATE x) ;)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TTessaro driver(DbVDB2);
    TCustomSqlStatement* s = First(driver, c.Sql);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(driver.SqlStatements()->Count(), 1);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    EXPECT_EQ(U8(s->ClassName()), c.Class);
    EXPECT_EQ(U8(s->GetAsText()), c.Text);
    if (c.Dump != nullptr) {
      EXPECT_EQ(grammartest::Dump(s), c.Dump);
    }
    TCustomSqlStatement* body = nullptr;
    if (auto* f = dynamic_cast<TDb2CreateFunction*>(s)) body = f->BodyStatement.get();
    if (auto* t = dynamic_cast<TDb2CreateTrigger*>(s)) body = t->ActionStmt.get();
    if (*c.Body != 0) {
      ASSERT_NE(body, nullptr);
      EXPECT_EQ(U8(body->ClassName()), c.Body);
      EXPECT_EQ(body->Statement, s);
    }
    // The pretty text starts as the plain one.
    const std::string pretty = U8(s->GetAsPrettyText());
    EXPECT_EQ(pretty.substr(0, 15), std::string(c.Text).substr(0, 15));
  }
}

// PREDICATES in the options block: the WHEN line two columns in, the index
// exploitation first in the form that writes it first.
TEST(Db2Routines, Predicates) {
  const struct {
    const char* Clause;
    const char* Text;  // the options block's text
  } cases[] = {
      {"PREDICATES (WHEN = 1 FILTER USING g(a))",
       "  PREDICATES (\r\n    WHEN = 1\r\n    FILTER USING g(a) )\r\n  LANGUAGE C@"},
      {"PREDICATES (WHEN > 0 SEARCH BY INDEX EXTENSION ix WHEN KEY (k) USE m (a, b) FILTER USING g(a))",
       "  PREDICATES (\r\n    WHEN > 0\r\n    SEARCH BY INDEX EXTENSION ix WHEN KEY (k) USE m (a, b)\r\n"
       "    FILTER USING g(a) )\r\n  LANGUAGE C@"},
      {"PREDICATES (WHEN = EXPRESSION AS e FILTER USING g(e))",
       "  PREDICATES (\r\n    WHEN = EXPRESSION AS e\r\n    FILTER USING g(e) )\r\n  LANGUAGE C@"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Clause);
    TTessaro driver(DbVDB2);
    TCustomSqlStatement* s =
        First(driver, std::string("CREATE FUNCTION f (a INTEGER) RETURNS INTEGER ") + c.Clause + " LANGUAGE C@");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    EXPECT_EQ(U8(s->GetAsText()), std::string("CREATE FUNCTION f (\r\n  a INTEGER )\r\n  RETURNS INTEGER\r\n") + c.Text);
  }
}

// RETURNS TABLE pads the shorter names on the left under right alignment.
TEST(Db2Routines, ReturnsTableAlignment) {
  const uint8_t align = GlobalFmtOpt->Select_keywords_alignOption;
  GlobalFmtOpt->Select_keywords_alignOption = aloRight;
  TTessaro driver(DbVDB2);
  auto* s = dynamic_cast<TDb2CreateFunction*>(
      First(driver, "CREATE FUNCTION f () RETURNS TABLE (a INTEGER, bbb INTEGER, cc CHAR AS LOCATOR) LANGUAGE C@"));
  ASSERT_NE(s, nullptr);
  auto* n = dynamic_cast<_TDb2CreateFunction*>(s->Root);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(U8(Db2FunctionReturnsText(n->Returns, false)),
            "RETURNS TABLE ( "
            "  a INTEGER ,\r\n"
            "                bbb INTEGER ,\r\n"
            "                 cc CHAR AS LOCATOR )");
  GlobalFmtOpt->Select_keywords_alignOption = static_cast<IAlignOption>(align);
}

// A trigger whose action is a control statement written without BEGIN is one
// statement up to the script delimiter, its inner semicolons included; FOR
// EACH, a single statement and the REPEAT function still end at the first
// semicolon.
TEST(Db2Routines, TriggerActionWithoutBegin) {
  const struct {
    const char* Sql;
    int Statements;
    const char* Action;  // the first statement's action class
  } cases[] = {
      {"CREATE TRIGGER t AFTER INSERT ON x REFERENCING NEW AS n FOR EACH ROW\r\nIF n.a > 0 THEN\r\n"
       "  SET n.b = 1;\r\n  SET n.c = 1;\r\nEND IF@\r\nSELECT 1 FROM t@",
       2, "TDb2IfStmt"},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW WHILE 1 = 1 DO SET v = 1; END WHILE@", 1, "TDb2WhileStmt"},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW REPEAT SET v = 1; UNTIL 1 = 1 END REPEAT@", 1,
       "TDb2RepeatStmt"},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH STATEMENT FOR r AS SELECT a FROM t DO SET v = r.a; END FOR@", 1,
       "TDb2ForStmt"},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW SET v = REPEAT('a', 2);\r\nSELECT 1 FROM t;", 2,
       "TDb2SetVariableStatement"},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW INSERT INTO y VALUES (1);\r\nSELECT 1 FROM t;", 2,
       "TInsertSqlStatement"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    TTessaro driver(DbVDB2);
    auto* s = dynamic_cast<TDb2CreateTrigger*>(First(driver, c.Sql));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(driver.SqlStatements()->Count(), c.Statements);
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    ASSERT_NE(s->ActionStmt, nullptr);
    EXPECT_EQ(U8(s->ActionStmt->ClassName()), c.Action);
  }
}

// ---- Line ends ----

// No line of a statement's text, pretty text or formatted text ends in a
// blank or holds blanks only, whatever blanks the input has after the words
// that end a line there (each statement written on one line, a blank after
// every word) and whatever empty lines it has between statements.
TEST(Db2Texts, NoLineEndsInABlank) {
  const char* const cases[] = {
      "CREATE TRIGGER t1 NO CASCADE BEFORE UPDATE OF a , b ON tab REFERENCING OLD AS o NEW AS n FOR EACH ROW MODE "
      "DB2SQL WHEN ( n.x > 0 ) BEGIN ATOMIC SET n.y = 1 ; END @",
      "CREATE TRIGGER t1 AFTER UPDATE ON tab REFERENCING NEW AS n FOR EACH ROW INSERT INTO log VALUES ( n.a ) ;",
      "CREATE TRIGGER t1 AFTER UPDATE ON tab REFERENCING OLD_TABLE AS ot NEW_TABLE AS nt FOR EACH STATEMENT "
      "BEGIN ATOMIC DELETE FROM log ; END @",
      "CREATE TRIGGER t1 AFTER INSERT ON x REFERENCING NEW AS n FOR EACH ROW IF n.a > 0 THEN SET n.b = 1 ; "
      "ELSEIF n.a < 0 THEN SET n.b = 2 ; END IF @",
      "CREATE PROCEDURE p ( ) BEGIN IF a > 1 THEN SET b = 1 ; ELSEIF a > 2 THEN SET b = 2 ; "
      "ELSEIF a > 3 THEN UPDATE t SET x = 1 ; SET c = 3 ; ELSE SET b = 4 ; END IF ; END @",
      "CREATE PROCEDURE s.p ( IN a INT , OUT b CHAR ( 10 ) ) SPECIFIC p1 DYNAMIC RESULT SETS 1 LANGUAGE SQL "
      "L1: BEGIN NOT ATOMIC DECLARE x , y INT DEFAULT 0 ; DECLARE c1 CONDITION FOR SQLSTATE '42704' ; "
      "DECLARE SQLSTATE CHAR ( 5 ) DEFAULT '00000' ; DECLARE s1 STATEMENT ; "
      "DECLARE cur CURSOR WITH HOLD WITH RETURN TO CALLER FOR SELECT a FROM t WHERE b = 1 ; "
      "DECLARE CONTINUE HANDLER FOR SQLSTATE '02000' , SQLWARNING BEGIN SET x = 1 ; END ; "
      "DECLARE EXIT HANDLER FOR NOT FOUND L2: SET y = 1 ; OPEN cur ; FETCH FROM cur INTO x , y ; CLOSE cur ; "
      "END L1 @",
      "CREATE PROCEDURE p ( ) BEGIN w1: WHILE a > 1 DO SET b = 1 ; END WHILE w1 ; "
      "r1: REPEAT SET b = 1 ; UNTIL a < 1 END REPEAT r1 ; l1: LOOP ITERATE l1 ; LEAVE l1 ; END LOOP l1 ; END @",
      "CREATE PROCEDURE p ( ) BEGIN CASE v WHEN 1 THEN SET b = 1 ; SET c = 1 ; ELSE SET a = 3 ; END CASE ; "
      "CASE WHEN v = 1 THEN SET b = 1 ; END CASE ; END @",
      "CREATE PROCEDURE p ( ) BEGIN f1: FOR r AS c1 CURSOR WITH HOLD FOR SELECT a FROM t WHERE b = 1 DO "
      "SET x = r.a ; END FOR f1 ; FOR r AS SELECT a FROM t DO SET x = r.a ; END FOR ; END @",
      "CREATE PROCEDURE p ( ) BEGIN SIGNAL SQLSTATE '75000' SET MESSAGE_TEXT = 'x' ; CALL q ( 1 , 2 ) ; "
      "GOTO done ; done: RETURN 0 ; END @",
      "CREATE FUNCTION f ( a INTEGER , bb VARCHAR ( 10 ) ) RETURNS INTEGER LANGUAGE SQL DETERMINISTIC RETURN a + 1 @",
      "CREATE FUNCTION f ( ) RETURNS TABLE ( a INTEGER , bbb VARCHAR ( 10 ) ) LANGUAGE SQL "
      "BEGIN ATOMIC SET x = 1 ; END @",
      "CREATE FUNCTION f ( a INTEGER ) RETURNS ROW ( a INTEGER , bbb VARCHAR ( 10 ) ) EXTERNAL NAME 'x' LANGUAGE C @",
      "CREATE FUNCTION f ( a INTEGER ) RETURNS INTEGER PREDICATES ( WHEN > 0 SEARCH BY INDEX EXTENSION ix "
      "WHEN KEY ( k ) USE m ( a , b ) FILTER USING g ( a ) ) LANGUAGE C @",
      "DECLARE c1 CURSOR WITH RETURN FOR SELECT a FROM t WHERE b = 1 @",
      // Empty lines between the statements of bodies.
      "create procedure p ( )\nbegin\n  declare x int default 0;\n\n  set x = 1;\n\n  if x > 0 then\n"
      "    set x = 2;\n\n    set x = 3;\n  end if;\n\n  while x < 9 do\n    set x = x + 1;\n\n"
      "    set x = x + 2;\n  end while;\nend @",
  };
  for (const char* sql : cases) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(grammartest::BlankLineEnds(DbVDB2, sql), std::vector<std::string>());
  }
}

// ---- The corpus ----

// The first SQL PL statement node in S's tree that was not built as its
// statement class (the clause nodes of the family are no statements); empty
// when there is none.
std::string KeptStatementNode(TCustomSqlStatement* S) {
  static const char* const kClauseNodes[] = {
      "_TDb2CreateProcedureOptionItem", "_TDb2FunctionReturns", "_TDb2PredicateSpecification", "_TDb2DataFilter",
      "_TDb2IndexExploitation", "_TDb2ExploitationRuleItem", "_TDb2TriggerWhen", "_TDb2TriggerAction", "_TDb2ElseIf",
      "_TDb2SimpleCaseStatementWhenClause", "_TDb2SearchedCaseStatementWhenClause", "_TDb2CaseStmtWhenClause"};
  std::string tree = treedump::TreeDump(S);
  for (const char* clause : kClauseNodes)
    for (size_t at; (at = tree.find(std::string("(") + clause)) != std::string::npos;) tree.erase(at, 2);
  const size_t at = tree.find("(_TDb2");
  return at == std::string::npos ? "" : tree.substr(at, tree.find(' ', at) - at);
}

// The functions and triggers of the DB2 corpus are the routine classes,
// parsed without error, their body or action built.
TEST(Corpus, Db2FunctionsAndTriggers) {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "db2";
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
  const struct {
    const char* Script;
    int Functions, Triggers;
  } cases[] = {{"tbfn.db2", 3, 0}, {"stock.db2", 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    std::ifstream in(dir / c.Script, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TTessaro driver(DbVDB2);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.Parse();
    int functions = 0, triggers = 0;
    for (int i = 0; i < driver.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(i);
      if (auto* f = dynamic_cast<TDb2CreateFunction*>(s)) {
        ++functions;
        EXPECT_NE(f->BodyStatement, nullptr);
      } else if (auto* t = dynamic_cast<TDb2CreateTrigger*>(s)) {
        ++triggers;
        EXPECT_NE(t->ActionStmt, nullptr);
      } else {
        continue;
      }
      EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
      EXPECT_TRUE(s->IsParsed);
    }
    EXPECT_EQ(functions, c.Functions);
    EXPECT_EQ(triggers, c.Triggers);
  }
}

// Every CREATE PROCEDURE, FUNCTION and TRIGGER of the DB2 corpus: how many
// parse without error, and of those how many hold every nested statement as
// its class (no SQL PL statement node left unbuilt) and print their own
// words, in their order, in their text and in their printer's text.
TEST(Corpus, Db2RoutinesPrintTheirOwnWords) {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "db2";
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus at " << dir);
  struct TKind {
    int Type;
    const char* Name;
    int Found = 0, Clean = 0, Printed = 0;
  } kinds[] = {{495, "procedures"}, {489, "functions"}, {501, "triggers"}};
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TTessaro driver(DbVDB2);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.Parse();
    TLzStatementList* list = driver.SqlStatements();
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
      TCustomSqlStatement* s = list->GetStatements(i);
      for (TKind& k : kinds) {
        if (s->SqlStatementType != k.Type) continue;
        ++k.Found;
        if (s->ErrorCount > 0) break;
        ++k.Clean;
        SCOPED_TRACE(entry.path().filename().string() + ": " + U8(s->GetAsText()).substr(0, 60));
        EXPECT_EQ(KeptStatementNode(s), "");
        const std::vector<WideString> own = grammartest::SignificantTexts(s->SourceTokenList);
        const bool plain = grammartest::ScannedTexts(DbVDB2, s->GetAsText()) == own;
        const bool pretty = grammartest::ScannedTexts(DbVDB2, s->GetAsPrettyText()) == own;
        if (plain && pretty)
          ++k.Printed;
        else
          std::printf("db2 routine not printing its own words: %s\n", entry.path().filename().string().c_str());
        break;
      }
    }
  }
  for (const TKind& k : kinds)
    std::printf("db2 %s: %d, parsed %d, printing their own words %d\n", k.Name, k.Found, k.Clean, k.Printed);
  // Floors: what parses and prints today.
  const int clean[] = {26, 3, 2}, printed[] = {26, 3, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(kinds[i].Clean, clean[i]) << kinds[i].Name;
    EXPECT_GE(kinds[i].Printed, printed[i]) << kinds[i].Name;
  }
}

// ---- The script of tests/data/db2 ----

// The SQL PL scripts of tests/data/db2: every nested statement of every kind
// is built as its class.
TEST(Db2ControlStatements, ScriptsBuildEveryKindAsItsClass) {
  for (const char* script : {"sqlpl_control.db2", "sqlpl_statements.db2", "sqlpl_b.sql"}) {
    SCOPED_TRACE(script);
    std::ifstream in(std::filesystem::path(TESSARO_TEST_DATA_DIR) / "db2" / script, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TTessaro driver(DbVDB2);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.Parse();
    for (int i = 0; i < driver.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(i);
      EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
      EXPECT_EQ(KeptStatementNode(s), "") << U8(s->GetAsText()).substr(0, 60);
    }
  }
}

// Every statement parses without error, the script formats and its formatted
// text scans back to its tokens.
TEST(Db2ControlStatements, ScriptOfRoutines) {
  const std::filesystem::path file = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "db2" / "sqlpl_control.db2";
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto run = grammartest::Verified({DbVDB2}, sql);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->Statements.size(), 12u);
}

}  // namespace db2controlstmtstest
