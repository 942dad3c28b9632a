// The DB2 procedure statements: CREATE PROCEDURE, the compound statements,
// the declarations that open a body and the SQL procedure statement that
// wraps each statement of a procedure body; their bodies, texts, walks,
// printers and layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "dialects/db2/db2compoundstmts.h"
#include "dialects/db2/db2createprocedure.h"
#include "dialects/db2/db2declstmts.h"
#include "dialects/db2/db2simplestmts.h"
#include "grammartestutil.h"
#include "statements/selectstmt.h"
#include "treedump.h"

namespace db2procedurestest {

// Converts wide text to UTF-8 so that gtest compares plain std::string values and prints failures
// as readable text.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The script split and analysed by a DB2 driver; its first statement.
struct TRun {
  // Sets the script, parses it, and keeps only the first statement. Any later statements of the
  // script are ignored by every test that uses TRun.
  explicit TRun(const std::string& Sql) : Driver(DbVDB2) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    Driver.Parse();
    TLzStatementList* list = Driver.SqlStatements();
    // With no statement, ADD_FAILURE records a failure but lets the test go on. Statement stays
    // nullptr, so As<T>() returns nullptr and the caller's ASSERT_NE stops the test before
    // anything is dereferenced.
    if (list == nullptr || list->Count() == 0) {
      ADD_FAILURE() << "no statement in " << Sql;
      return;
    }
    Statement = list->GetStatements(0);
  }
  // dynamic_cast returns nullptr both when the first statement is of another class and when
  // Statement was never set. A single ASSERT_NE in the caller therefore covers both cases.
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(Statement);
  }
  TTessaro Driver;
  // Taken from the driver's statement list. The tests use it only while the TRun that parsed it is
  // still in scope.
  TCustomSqlStatement* Statement = nullptr;
};

// A procedure whose body holds Body.
std::string InProcedure(const std::string& Body) { return "CREATE PROCEDURE p () BEGIN " + Body + " END"; }

// The classes of a body's statements, each followed by a blank.
std::string Classes(TLzStatementList* Body) {
  // Each class name is followed by one blank, so a body holding a declaration and a SET gives
  // "TDb2SqlVariableDeclaration TDb2SqlProcedureStatement ", with the trailing blank. A procedure
  // with no BEGIN ... END body gives "".
  std::string s;
  for (int i = 0; i < Body->Count(); ++i) s += U8(Body->GetStatements(i)->ClassName()) + " ";
  return s;
}

// The tests change IndentLen and InsertBlankLineInBatchSqls on the global GlobalFmtOpt. Resetting
// it before and after each test keeps one test's setting from changing the expected layout of the
// next.
class Db2Procedures : public ::testing::Test {
 protected:
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

// Each declaration and body statement of a procedure: its class and type,
// its text, its printer's text and the whole walk. Names join by their
// commas without blanks, the parentheses of SQLSTATE CHAR ( n ) stand apart,
// WITH RETURN and FOR start lines of a cursor declaration, a handler's
// conditions stand on a line of their own with the action as a block below
// them, and a label shares its statement's line.
TEST_F(Db2Procedures, BodyStatementsTextsAndWalks) {
  // Statement is the source without its semicolon. Text and Pretty differ only where a query is
  // involved: the plain text writes "Select"/"From", while the printer writes upper-case keywords
  // and aligns "FROM   t". Type is compared as a raw number, one value per class.
  const struct {
    const char* Statement;
    const char* Class;
    uint16_t Type;
    const char* Text;
    const char* Pretty;
    const char* Tree;
  } rows[] = {
      {"DECLARE a, b, c INT", "TDb2SqlVariableDeclaration", 568,
       "DECLARE a,b,c INT;",
       "DECLARE a,b,c INT;",
       "(TDb2SqlVariableDeclaration DECLARE a , b , c (TLz_TypeName INT) ;)"},
      {"DECLARE a INTEGER DEFAULT 0", "TDb2SqlVariableDeclaration", 568,
       "DECLARE a INTEGER DEFAULT 0;",
       "DECLARE a INTEGER DEFAULT 0;",
       "(TDb2SqlVariableDeclaration DECLARE a (TLz_TypeName INTEGER) DEFAULT (TLzCustomExpression (TLz_Const 0)) ;)"},
      // The value is analysed, so a query in it keeps its words; only the
      // return code's value has its further lines under its first character.
      {"DECLARE v INT DEFAULT (SELECT MAX(a) FROM t)", "TDb2SqlVariableDeclaration", 568,
       "DECLARE v INT DEFAULT (Select MAX(a)\r\nFrom t);",
       "DECLARE v INT DEFAULT (SELECT Max(a)\r\n FROM   t);",
       "(TDb2SqlVariableDeclaration DECLARE v (TLz_TypeName INT) DEFAULT (TLzCustomExpression (TSelectSqlStatement "
       "(SELECT (TLzFieldList (TLzField (TLzCustomExpression (TLz_FuncCall (TLz_Attr MAX) ((TLzCustomExpression "
       "(TLz_Attr a)) ))))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t)))) ))) ;)"},
      {"DECLARE SQLCODE INT DEFAULT (SELECT MAX(a) FROM t)", "TDb2ReturnCodesDeclaration", 570,
       "DECLARE SQLCODE INT DEFAULT (Select MAX(a)\r\n                            From t);",
       "DECLARE SQLCODE INT DEFAULT (SELECT Max(a)\r\n                             FROM   t);",
       "(TDb2ReturnCodesDeclaration DECLARE SQLCODE INT DEFAULT (TLzCustomExpression (TSelectSqlStatement "
       "(SELECT (TLzFieldList (TLzField (TLzCustomExpression (TLz_FuncCall (TLz_Attr MAX) ((TLzCustomExpression "
       "(TLz_Attr a)) ))))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t)))) ))) ;)"},
      // The names' text is their pretty text, comments included.
      {"DECLARE a /* counter */ INT", "TDb2SqlVariableDeclaration", 568,
       "DECLARE a /* counter */ INT;",
       "DECLARE a /* counter */ INT;",
       "(TDb2SqlVariableDeclaration DECLARE a (TLz_TypeName INT) ;)"},
      {"DECLARE c1 CONDITION FOR SQLSTATE '42704'", "TDb2ConditionDeclaration", 569,
       "DECLARE c1 CONDITION FOR SQLSTATE '42704';",
       "DECLARE c1 CONDITION FOR SQLSTATE '42704';",
       "(TDb2ConditionDeclaration DECLARE c1 CONDITION FOR SQLSTATE '42704' ;)"},
      {"DECLARE c1 CONDITION FOR SQLSTATE VALUE '42704'", "TDb2ConditionDeclaration", 569,
       "DECLARE c1 CONDITION FOR SQLSTATE VALUE '42704';",
       "DECLARE c1 CONDITION FOR SQLSTATE VALUE '42704';",
       "(TDb2ConditionDeclaration DECLARE c1 CONDITION FOR SQLSTATE VALUE '42704' ;)"},
      {"DECLARE c2 CONDITION FOR 100", "TDb2ConditionDeclaration", 569,
       "DECLARE c2 CONDITION FOR 100;",
       "DECLARE c2 CONDITION FOR 100;",
       "(TDb2ConditionDeclaration DECLARE c2 CONDITION FOR 100 ;)"},
      {"DECLARE SQLSTATE CHARACTER(5) DEFAULT '00000'", "TDb2ReturnCodesDeclaration", 570,
       "DECLARE SQLSTATE CHARACTER ( 5 ) DEFAULT '00000';",
       "DECLARE SQLSTATE CHARACTER ( 5 ) DEFAULT '00000';",
       "(TDb2ReturnCodesDeclaration DECLARE SQLSTATE CHARACTER (5 ) DEFAULT (TLzCustomExpression (TLz_Const "
       "'00000')) ;)"},
      {"DECLARE SQLSTATE CHAR(5)", "TDb2ReturnCodesDeclaration", 570,
       "DECLARE SQLSTATE CHAR ( 5 );",
       "DECLARE SQLSTATE CHAR ( 5 );",
       "(TDb2ReturnCodesDeclaration DECLARE SQLSTATE CHAR (5 ) ;)"},
      {"DECLARE SQLCODE INT DEFAULT 0", "TDb2ReturnCodesDeclaration", 570,
       "DECLARE SQLCODE INT DEFAULT 0;",
       "DECLARE SQLCODE INT DEFAULT 0;",
       "(TDb2ReturnCodesDeclaration DECLARE SQLCODE INT DEFAULT (TLzCustomExpression (TLz_Const 0)) ;)"},
      {"DECLARE SQLCODE INTEGER", "TDb2ReturnCodesDeclaration", 570,
       "DECLARE SQLCODE INTEGER;",
       "DECLARE SQLCODE INTEGER;",
       "(TDb2ReturnCodesDeclaration DECLARE SQLCODE INTEGER ;)"},
      {"DECLARE s1 STATEMENT", "TDb2StatementDeclaration", 571,
       "DECLARE s1 STATEMENT;",
       "DECLARE s1 STATEMENT;",
       "(TDb2StatementDeclaration DECLARE s1 STATEMENT ;)"},
      {"DECLARE s1, s2 STATEMENT", "TDb2StatementDeclaration", 571,
       "DECLARE s1,s2 STATEMENT;",
       "DECLARE s1,s2 STATEMENT;",
       "(TDb2StatementDeclaration DECLARE s1 , s2 STATEMENT ;)"},
      {"DECLARE c1 CURSOR FOR SELECT a FROM t", "TDb2DeclareCursorStatement", 572,
       "DECLARE c1 CURSOR\r\nFOR Select a\r\n    From t;",
       "DECLARE c1 CURSOR\r\nFOR SELECT a\r\n    FROM   t;",
       "(TDb2DeclareCursorStatement DECLARE c1 CURSOR FOR (TSelectSqlStatement SELECT (TLzFieldList (TLzField "
       "(TLz_Attr a))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t))))) ;)"},
      {"DECLARE c1 CURSOR WITH HOLD FOR SELECT a FROM t", "TDb2DeclareCursorStatement", 572,
       "DECLARE c1 CURSOR WITH HOLD\r\nFOR Select a\r\n    From t;",
       "DECLARE c1 CURSOR WITH HOLD\r\nFOR SELECT a\r\n    FROM   t;",
       "(TDb2DeclareCursorStatement DECLARE c1 CURSOR WITH HOLD FOR (TSelectSqlStatement SELECT (TLzFieldList "
       "(TLzField (TLz_Attr a))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t))))) ;)"},
      {"DECLARE c1 CURSOR WITH RETURN FOR SELECT a FROM t", "TDb2DeclareCursorStatement", 572,
       "DECLARE c1 CURSOR\r\nWITH RETURN\r\nFOR Select a\r\n    From t;",
       "DECLARE c1 CURSOR\r\nWITH RETURN\r\nFOR SELECT a\r\n    FROM   t;",
       "(TDb2DeclareCursorStatement DECLARE c1 CURSOR WITH RETURN FOR (TSelectSqlStatement SELECT "
       "(TLzFieldList (TLzField (TLz_Attr a))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t))))) ;)"},
      {"DECLARE c1 CURSOR WITH RETURN TO CALLER FOR SELECT a FROM t", "TDb2DeclareCursorStatement", 572,
       "DECLARE c1 CURSOR\r\nWITH RETURN TO CALLER\r\nFOR Select a\r\n    From t;",
       "DECLARE c1 CURSOR\r\nWITH RETURN TO CALLER\r\nFOR SELECT a\r\n    FROM   t;",
       "(TDb2DeclareCursorStatement DECLARE c1 CURSOR WITH RETURN TO CALLER FOR (TSelectSqlStatement SELECT "
       "(TLzFieldList (TLzField (TLz_Attr a))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t))))) ;)"},
      {"DECLARE c1 CURSOR WITH HOLD WITH RETURN TO CLIENT FOR (SELECT a FROM t)", "TDb2DeclareCursorStatement", 572,
       "DECLARE c1 CURSOR WITH HOLD\r\nWITH RETURN TO CLIENT\r\nFOR (Select a\r\n    From t);",
       "DECLARE c1 CURSOR WITH HOLD\r\nWITH RETURN TO CLIENT\r\nFOR (SELECT a\r\n     FROM   t);",
       "(TDb2DeclareCursorStatement DECLARE c1 CURSOR WITH HOLD WITH RETURN TO CLIENT FOR (TSelectSqlStatement "
       "(SELECT (TLzFieldList (TLzField (TLz_Attr a))) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t)))) )) "
       ";)"},
      {"DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET v = 1", "TDb2HandlerDeclaration", 573,
       "DECLARE CONTINUE HANDLER FOR\r\nSQLEXCEPTION\r\n  SET v = 1;",
       "DECLARE CONTINUE HANDLER FOR\r\nSQLEXCEPTION\r\n  SET v = 1;",
       "(TDb2HandlerDeclaration DECLARE CONTINUE HANDLER FOR SQLEXCEPTION (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr v)) = "
       "(TLzCustomExpression (TLz_Const 1))))) ;)"},
      {"DECLARE EXIT HANDLER FOR SQLWARNING SET v = 1", "TDb2HandlerDeclaration", 573,
       "DECLARE EXIT HANDLER FOR\r\nSQLWARNING\r\n  SET v = 1;",
       "DECLARE EXIT HANDLER FOR\r\nSQLWARNING\r\n  SET v = 1;",
       "(TDb2HandlerDeclaration DECLARE EXIT HANDLER FOR SQLWARNING (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr v)) = "
       "(TLzCustomExpression (TLz_Const 1))))) ;)"},
      {"DECLARE UNDO HANDLER FOR NOT FOUND SET v = 1", "TDb2HandlerDeclaration", 573,
       "DECLARE UNDO HANDLER FOR\r\nNOT FOUND\r\n  SET v = 1;",
       "DECLARE UNDO HANDLER FOR\r\nNOT FOUND\r\n  SET v = 1;",
       "(TDb2HandlerDeclaration DECLARE UNDO HANDLER FOR NOT FOUND (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr v)) = "
       "(TLzCustomExpression (TLz_Const 1))))) ;)"},
      {"DECLARE EXIT HANDLER FOR SQLSTATE '01000', SQLSTATE VALUE '02000', c1 SET v = 1", "TDb2HandlerDeclaration", 573,
       "DECLARE EXIT HANDLER FOR\r\nSQLSTATE '01000' ,SQLSTATE VALUE '02000' ,c1\r\n  SET v = 1;",
       "DECLARE EXIT HANDLER FOR\r\nSQLSTATE '01000' ,SQLSTATE VALUE '02000' ,c1\r\n  SET v = 1;",
       "(TDb2HandlerDeclaration DECLARE EXIT HANDLER FOR SQLSTATE '01000' , SQLSTATE VALUE '02000' , c1 "
       "(TDb2SqlProcedureStatement (TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression "
       "(TLz_Attr v)) = (TLzCustomExpression (TLz_Const 1))))) ;)"},
      {"DECLARE EXIT HANDLER FOR c1 L1: SET v = 1", "TDb2HandlerDeclaration", 573,
       "DECLARE EXIT HANDLER FOR\r\nc1\r\n  L1: SET v = 1;",
       "DECLARE EXIT HANDLER FOR\r\nc1\r\n  L1: SET v = 1;",
       "(TDb2HandlerDeclaration DECLARE EXIT HANDLER FOR c1 (TDb2SqlProcedureStatement L1: "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr v)) = "
       "(TLzCustomExpression (TLz_Const 1))))) ;)"},
      {"DECLARE EXIT HANDLER FOR NOT FOUND BEGIN SET v = 1; SET w = 2; END", "TDb2HandlerDeclaration", 573,
       "DECLARE EXIT HANDLER FOR\r\nNOT FOUND\r\n  BEGIN\r\n    SET v = 1;\r\n    SET w = 2;\r\n  END;",
       "DECLARE EXIT HANDLER FOR\r\nNOT FOUND\r\n  BEGIN\r\n    SET v = 1;\r\n    SET w = 2;\r\n  END;",
       "(TDb2HandlerDeclaration DECLARE EXIT HANDLER FOR NOT FOUND (TDb2SqlProcedureStatement "
       "(TDb2ProcedureCompoundStatement BEGIN (TDb2SqlProcedureStatement (TDb2SetVariableStatement SET "
       "(TLzCustomExpression (TLzCustomExpression (TLz_Attr v)) = (TLzCustomExpression (TLz_Const 1)))) ;) "
       "(TDb2SqlProcedureStatement (TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression "
       "(TLz_Attr w)) = (TLzCustomExpression (TLz_Const 2)))) ;) END)) ;)"},
      // A line comment after the conditions ends their line in the printer's text.
      {"DECLARE EXIT HANDLER FOR NOT FOUND -- none\n SET a = 1", "TDb2HandlerDeclaration", 573,
       "DECLARE EXIT HANDLER FOR\r\nNOT FOUND\r\n  SET a = 1;",
       "DECLARE EXIT HANDLER FOR\r\nNOT FOUND -- none\r\n  SET a = 1;",
       "(TDb2HandlerDeclaration DECLARE EXIT HANDLER FOR NOT FOUND (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr a)) = (TLzCustomExpression "
       "(TLz_Const 1))))) ;)"},
      {"SET v = 1", "TDb2SqlProcedureStatement", 574,
       "SET v = 1;",
       "SET v = 1;",
       "(TDb2SqlProcedureStatement (TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression "
       "(TLz_Attr v)) = (TLzCustomExpression (TLz_Const 1)))) ;)"},
      {"L2: SET v = 1", "TDb2SqlProcedureStatement", 574,
       "L2: SET v = 1;",
       "L2: SET v = 1;",
       "(TDb2SqlProcedureStatement L2: (TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression "
       "(TLz_Attr v)) = (TLzCustomExpression (TLz_Const 1)))) ;)"},
      {"L2: SELECT a INTO v FROM t", "TDb2SqlProcedureStatement", 574,
       "L2: Select a\r\ninto v\r\nFrom t;",
       "L2: SELECT a\r\nINTO   v\r\nFROM   t;",
       "(TDb2SqlProcedureStatement L2: (TSelectSqlStatement SELECT (TLzFieldList (TLzField (TLz_Attr a))) INTO "
       "(TLzCustomExpression (TLz_Attr v)) FROM (TLzJoinList (TLzJoin (TLzTable (TLz_Attr t))))) ;)"},
      {"L2: BEGIN ATOMIC SET v = 1; END L2", "TDb2SqlProcedureStatement", 574,
       "L2: BEGIN ATOMIC\r\n  SET v = 1;\r\nEND L2;",
       "L2: BEGIN ATOMIC\r\n  SET v = 1;\r\nEND L2;",
       "(TDb2SqlProcedureStatement (TDb2ProcedureCompoundStatement L2: BEGIN ATOMIC (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr v)) = "
       "(TLzCustomExpression (TLz_Const 1)))) ;) END L2) ;)"},
      {"OPEN c1", "TDb2SqlProcedureStatement", 574,
       "OPEN c1;",
       "OPEN c1;",
       "(TDb2SqlProcedureStatement (TDb2OpenCursorStmt OPEN c1) ;)"},
  };
  for (const auto& r : rows) {
    // Every body statement ends with a semicolon, and the tree dumps show that ';' as the last
    // token of the statement under test.
    std::string body = std::string(r.Statement) + ";";
    // A body needs a statement after its declarations.
    if (std::string(r.Statement).rfind("DECLARE", 0) == 0) body += " SET z = 0;";
    // The loop covers many rows, so each failure is tagged with the body that produced it.
    SCOPED_TRACE(body);
    // For example, "SET v = 1;" becomes "CREATE PROCEDURE p () BEGIN SET v = 1; END".
    TRun run(InProcedure(body));
    auto* p = run.As<TDb2CreateProcedure>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ErrorCount, 0);
    // Stops the row before GetStatements(0) is read from an empty body.
    ASSERT_GE(p->Body->Count(), 1);
    TCustomSqlStatement* s = p->Body->GetStatements(0);
    EXPECT_EQ(U8(s->ClassName()), r.Class);
    // Each declaration class has its own type value, while every wrapped body statement shares the
    // TDb2SqlProcedureStatement value, whatever it wraps.
    EXPECT_EQ(s->SqlStatementType, r.Type);
    EXPECT_TRUE(s->IsParsed);
    EXPECT_EQ(s->DbVendor, DbVDB2);
    EXPECT_EQ(U8(s->GetAsText()), r.Text);
    // Composed anew on every request.
    EXPECT_EQ(U8(s->GetAsText()), r.Text);
    // For the cursor rows, the printer's continuation line "    FROM   t" sits under the query's
    // first word after "FOR ". The plain text instead writes "From t".
    EXPECT_EQ(U8(s->GetAsPrettyText()), r.Pretty);
    // The dump shows each statement's tokens together with its nested nodes. This confirms that
    // the walk reaches the DEFAULT query, the handler's action and the compound's statements.
    EXPECT_EQ(treedump::TreeDump(s), r.Tree);
  }
}

// CREATE PROCEDURE: the parameters and the options as blocks, the body's
// framing printed by the statement itself around its declarations and
// statements (declarations first), the end token last.
TEST_F(Db2Procedures, CreateProcedureTextsAndBodies) {
  // Text is the whole statement's GetAsText. Body is the Classes string of its body, which is
  // empty when the procedure has only options. Tree is the dump of the whole statement.
  const struct {
    const char* Sql;
    const char* Text;
    const char* Body;
    const char* Tree;
  } rows[] = {
      {"CREATE PROCEDURE p () LANGUAGE SQL",
       "CREATE PROCEDURE p ( )\r\n  LANGUAGE SQL",
       "",
       "(TDb2CreateProcedure CREATE PROCEDURE (TLz_Attr p) () (_TDb2CreateProcedureOptionItem LANGUAGE SQL))"},
      {"CREATE PROCEDURE s.p (IN a INT, OUT b CHAR(10), INOUT c DECIMAL(5, 2)) SPECIFIC p1 DYNAMIC RESULT SETS 1 "
       "MODIFIES SQL DATA NOT DETERMINISTIC",
       "CREATE PROCEDURE s.p (\r\n  IN a INT,\r\n  OUT b CHAR(10),\r\n  INOUT c DECIMAL(5,2) )\r\n  SPECIFIC "
       "p1\r\n  DYNAMIC RESULT SETS 1\r\n  MODIFIES SQL DATA\r\n  NOT DETERMINISTIC",
       "",
       "(TDb2CreateProcedure CREATE PROCEDURE (TLz_Attr s . p) ((TLz_Db2FuncParam IN a (TLz_TypeName INT)) , "
       "(TLz_Db2FuncParam OUT b (TLz_TypeName CHAR (10 ))) , (TLz_Db2FuncParam INOUT c (TLz_TypeName DECIMAL "
       "(5 , 2 ))) ) (_TDb2CreateProcedureOptionItem SPECIFIC p1) (_TDb2CreateProcedureOptionItem DYNAMIC "
       "RESULT SETS 1) (_TDb2CreateProcedureOptionItem MODIFIES SQL DATA) (_TDb2CreateProcedureOptionItem NOT "
       "DETERMINISTIC))"},
      {"CREATE PROCEDURE p () BEGIN SET a = 1; END",
       "CREATE PROCEDURE p ( )\r\n  BEGIN\r\n    SET a = 1;\r\n  END",
       "TDb2SqlProcedureStatement ",
       "(TDb2CreateProcedure CREATE PROCEDURE (TLz_Attr p) () BEGIN (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr a)) = "
       "(TLzCustomExpression (TLz_Const 1)))) ;) END)"},
      {"CREATE PROCEDURE p (IN a INT) LANGUAGE SQL L1: BEGIN NOT ATOMIC DECLARE x INT; DECLARE EXIT HANDLER FOR "
       "NOT FOUND SET x = 0; SET x = a; L2: BEGIN SET x = 2; END; END L1",
       "CREATE PROCEDURE p (\r\n  IN a INT )\r\n  LANGUAGE SQL\r\n  L1: BEGIN NOT ATOMIC\r\n    DECLARE x "
       "INT;\r\n    DECLARE EXIT HANDLER FOR\r\n    NOT FOUND\r\n      SET x = 0;\r\n    SET x = a;\r\n    L2: "
       "BEGIN\r\n      SET x = 2;\r\n    END;\r\n  END L1",
       "TDb2SqlVariableDeclaration TDb2HandlerDeclaration TDb2SqlProcedureStatement TDb2SqlProcedureStatement ",
       "(TDb2CreateProcedure CREATE PROCEDURE (TLz_Attr p) ((TLz_Db2FuncParam IN a (TLz_TypeName INT)) ) "
       "(_TDb2CreateProcedureOptionItem LANGUAGE SQL) L1: BEGIN NOT ATOMIC (TDb2SqlVariableDeclaration DECLARE "
       "x (TLz_TypeName INT) ;) (TDb2HandlerDeclaration DECLARE EXIT HANDLER FOR NOT FOUND "
       "(TDb2SqlProcedureStatement (TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression "
       "(TLz_Attr x)) = (TLzCustomExpression (TLz_Const 0))))) ;) (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr x)) = "
       "(TLzCustomExpression (TLz_Attr a)))) ;) (TDb2SqlProcedureStatement (TDb2ProcedureCompoundStatement L2: "
       "BEGIN (TDb2SqlProcedureStatement (TDb2SetVariableStatement SET (TLzCustomExpression "
       "(TLzCustomExpression (TLz_Attr x)) = (TLzCustomExpression (TLz_Const 2)))) ;) END) ;) END L1)"},
      {"CREATE PROCEDURE p () BEGIN ATOMIC SET a = 1; END@",
       "CREATE PROCEDURE p ( )\r\n  BEGIN ATOMIC\r\n    SET a = 1;\r\n  END@",
       "TDb2SqlProcedureStatement ",
       "(TDb2CreateProcedure CREATE PROCEDURE (TLz_Attr p) () BEGIN ATOMIC (TDb2SqlProcedureStatement "
       "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr a)) = "
       "(TLzCustomExpression (TLz_Const 1)))) ;) END @)"},
  };
  for (const auto& r : rows) {
    // Tags failures with the source of the row being checked.
    SCOPED_TRACE(r.Sql);
    TRun run(r.Sql);
    auto* p = run.As<TDb2CreateProcedure>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ErrorCount, 0);
    // CREATE PROCEDURE has its own type value, distinct from the 568 to 574 of the body statements
    // above.
    EXPECT_EQ(p->SqlStatementType, 495);
    EXPECT_TRUE(p->IsParsed);
    EXPECT_EQ(U8(p->GetAsText()), r.Text);
    // Only the outer body's statements are listed. The nested "L2: BEGIN ... END" of the labelled
    // row counts as one TDb2SqlProcedureStatement, not as its inner SET.
    EXPECT_EQ(Classes(p->Body.get()), r.Body);
    EXPECT_EQ(treedump::TreeDump(p), r.Tree);
    // A second analysis builds the body anew, not twice.
    const int count = p->Body->Count();
    // No parent statement is given, just as for a top-level statement.
    EXPECT_EQ(p->DoParseStatement(nullptr), 0);
    EXPECT_EQ(p->Body->Count(), count);
    // The text must also be unchanged, so the rebuilt body prints each statement once.
    EXPECT_EQ(U8(p->GetAsText()), r.Text);
  }
}

// A routine option's text: its words joined by single blanks.
TEST_F(Db2Procedures, OptionTexts) {
  const char* rows[] = {
      "SPECIFIC p1",
      "DYNAMIC RESULT SETS 2",
      "RESULT SETS 2",
      "MODIFIES SQL DATA",
      "NO SQL",
      "CONTAINS SQL",
      "READS SQL DATA",
      "DETERMINISTIC",
      "NOT DETERMINISTIC",
      "CALLED ON NULL INPUT",
      "RETURNS NULL ON NULL INPUT",
      "NEW SAVEPOINT LEVEL",
      "OLD SAVEPOINT LEVEL",
      "LANGUAGE SQL",
      "EXTERNAL",
      "EXTERNAL NAME calc",
      "EXTERNAL NAME 'lib!calc'",
      "FENCED",
      "NOT FENCED",
      "FENCED THREADSAFE",
      "FENCED NOT THREADSAFE",
      "NOT FENCED THREADSAFE",
      "EXTERNAL ACTION",
      "NO EXTERNAL ACTION",
      "INHERIT SPECIAL REGISTERS",
      "PARAMETER STYLE DB2GENERAL",
      "PARAMETER STYLE DB2SQL",
      "PARAMETER STYLE GENERAL",
      "PARAMETER STYLE GENERAL WITH NULLS",
      "PARAMETER STYLE JAVA",
      "PARAMETER STYLE SQL",
      "PARAMETER CCSID ASCII",
      "PARAMETER CCSID UNICODE",
      "PROGRAM TYPE SUB",
      "PROGRAM TYPE MAIN",
      "DBINFO",
      "NO DBINFO",
      "STATIC DISPATCH",
      "INHERIT ISOLATION LEVEL WITHOUT LOCK REQUEST",
      "INHERIT ISOLATION LEVEL WITH LOCK REQUEST",
      "EXECUTION CONTROL SAFE",
      "NOT VARIANT",
      "VARIANT",
      "NULL CALL",
  };
  for (const char* r : rows) {
    SCOPED_TRACE(r);
    // Appending LANGUAGE SQL gives the procedure exactly two options, with the tested one first,
    // so each option is checked in a list and not alone.
    TRun run(std::string("CREATE PROCEDURE p () ") + r + "  LANGUAGE SQL");
    auto* p = run.As<TDb2CreateProcedure>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ErrorCount, 0);
    // The checks read the parse node behind the statement, where each option is one item of
    // Options.
    auto* n = p->RootAs<_TDb2CreateProcedure>();
    // Two items means a multi-word option stays one item. If "FENCED THREADSAFE" were split into
    // FENCED and THREADSAFE, the count would be 3, and the assert stops the row before the items
    // are indexed.
    ASSERT_EQ(n->Options->Items.size(), 2u);
    TLz_Node* option = AsNode(n->Options->Items[0]);
    // The input already has single blanks between words, so the option's text must equal it
    // exactly.
    EXPECT_EQ(U8(option->GetAsText()), r);
    EXPECT_EQ(U8(option->GetAsPrettyText()), r);
    // Each option gets its own line, indented two blanks below "CREATE PROCEDURE p ( )".
    EXPECT_EQ(U8(p->GetAsText()), std::string("CREATE PROCEDURE p ( )\r\n  ") + r + "\r\n  LANGUAGE SQL");
  }
}

// The compound statements: the body indented by IndentLen per level (none
// with 0); BEGIN ATOMIC, BEGIN NOT ATOMIC and BEGIN as written; the labels.
TEST_F(Db2Procedures, CompoundStatementIndentation) {
  // Indent is the IndentLen set before parsing. Text is what both the plain and pretty text of the
  // wrapper must give.
  const struct {
    int Indent;
    const char* Statement;
    const char* Text;
  } rows[] = {
      {2, "BEGIN SET v = 1; END", "BEGIN\r\n  SET v = 1;\r\nEND;"},
      {2, "L1: BEGIN NOT ATOMIC DECLARE x INT; SET v = 1; END L1",
       "L1: BEGIN NOT ATOMIC\r\n  DECLARE x INT;\r\n  SET v = 1;\r\nEND L1;"},
      {4, "BEGIN ATOMIC BEGIN SET v = 1; END; END",
       "BEGIN ATOMIC\r\n    BEGIN\r\n        SET v = 1;\r\n    END;\r\nEND;"},
      {0, "BEGIN ATOMIC BEGIN SET v = 1; END; END", "BEGIN ATOMIC\r\nBEGIN\r\nSET v = 1;\r\nEND;\r\nEND;"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Statement);
    // TearDown restores the default, so the value set here does not outlive the test.
    GlobalFmtOpt->IndentLen = r.Indent;
    // The compound is given its own trailing semicolon, and the expected texts end with "END;" or
    // "END L1;".
    TRun run(InProcedure(std::string(r.Statement) + ";"));
    auto* p = run.As<TDb2CreateProcedure>();
    ASSERT_NE(p, nullptr);
    // A compound in a procedure body is reached through its TDb2SqlProcedureStatement wrapper,
    // which holds it as SubStatement.
    auto* wrapper = dynamic_cast<TDb2SqlProcedureStatement*>(p->Body->GetStatements(0));
    ASSERT_NE(wrapper, nullptr);
    auto* compound = dynamic_cast<TDb2ProcedureCompoundStatement*>(wrapper->SubStatement.get());
    ASSERT_NE(compound, nullptr);
    // This type is distinct from that of the wrapper, which is 574 in the first test.
    EXPECT_EQ(compound->SqlStatementType, 589);
    // With IndentLen 4, the nested BEGIN is indented 4 blanks and its SET 8. With 0, every line
    // starts at column 0.
    EXPECT_EQ(U8(wrapper->GetAsText()), r.Text);
    EXPECT_EQ(U8(wrapper->GetAsPrettyText()), r.Text);
  }
}

// A compound statement's body: its declarations in source order (a handler
// before a variable stays before it), then its statements; analysed again,
// the same body.
TEST_F(Db2Procedures, CompoundStatementBody) {
  // The declarations are written out of the usual order, with the handler before the variable and
  // the condition. This checks that the body keeps source order instead of grouping declarations
  // by kind.
  TRun run(InProcedure(
      "BEGIN DECLARE EXIT HANDLER FOR NOT FOUND SET v = 0; DECLARE x INT; DECLARE c1 CONDITION FOR 100; "
      "SET v = 1; CALL q(v); END;"));
  auto* p = run.As<TDb2CreateProcedure>();
  ASSERT_NE(p, nullptr);
  auto* wrapper = dynamic_cast<TDb2SqlProcedureStatement*>(p->Body->GetStatements(0));
  ASSERT_NE(wrapper, nullptr);
  auto* compound = dynamic_cast<TDb2ProcedureCompoundStatement*>(wrapper->SubStatement.get());
  ASSERT_NE(compound, nullptr);
  const std::string body =
      "TDb2HandlerDeclaration TDb2SqlVariableDeclaration TDb2ConditionDeclaration TDb2SqlProcedureStatement "
      "TDb2SqlProcedureStatement ";
  EXPECT_EQ(Classes(compound->Body.get()), body);
  // The wrapper is passed as the parent, as in the first analysis. The classes must come out the
  // same and not doubled.
  EXPECT_EQ(compound->DoParseStatement(wrapper), 0);
  EXPECT_EQ(Classes(compound->Body.get()), body);
  // The handler and the SQL procedure statement hold one nested statement
  // after a second analysis too.
  auto* handler = dynamic_cast<TDb2HandlerDeclaration*>(compound->Body->GetStatements(0));
  ASSERT_NE(handler, nullptr);
  // The handler is analysed again under its compound. Its SubStatement must then still be a single
  // wrapper that prints once.
  EXPECT_EQ(handler->DoParseStatement(compound), 0);
  ASSERT_NE(handler->SubStatement, nullptr);
  EXPECT_EQ(U8(handler->SubStatement->ClassName()), "TDb2SqlProcedureStatement");
  EXPECT_EQ(U8(handler->GetAsText()), "DECLARE EXIT HANDLER FOR\r\nNOT FOUND\r\n  SET v = 0;");
}

// The dynamic compound statement of a function's body: BEGIN ATOMIC, its
// labels, its declarations and its statements without wrappers.
TEST_F(Db2Procedures, DynamicCompoundStatement) {
  // The function is parsed with the grammar alone, which gives its parse node without any
  // statement built from it.
  auto run = grammartest::ParseWithGrammar(
      DbVDB2, "CREATE FUNCTION f () RETURNS INT LANGUAGE SQL L1: BEGIN ATOMIC DECLARE x INT; "
              "SET x = 1; RETURN x; END L1");
  // Clean() means the parse reported no error. Otherwise the first error is printed.
  ASSERT_TRUE(run->Clean()) << run->FirstError();
  auto* f = dynamic_cast<_TDb2CreateFunction*>(run->Statement());
  ASSERT_NE(f, nullptr);
  // The compound statement is built by hand on the stack and pointed at the function's body node,
  // so DoParseStatement analyses that node with no parent.
  TDb2DynamicCompoundStatement d(DbVDB2);
  d.Root = f->FunctionBody;
  EXPECT_EQ(d.DoParseStatement(nullptr), 0);
  // This type value is distinct from the 589 of the procedure compound in
  // CompoundStatementIndentation.
  EXPECT_EQ(d.SqlStatementType, 590);
  EXPECT_EQ(Classes(d.Body.get()), "TDb2SqlVariableDeclaration TDb2SetVariableStatement TDb2ReturnStmt ");
  // The text ends at "END L1" with no semicolon, because none follows the function's body in the
  // source.
  EXPECT_EQ(U8(d.GetAsText()), "L1: BEGIN ATOMIC\r\n  DECLARE x INT;\r\n  SET x = 1;\r\n  RETURN x;\r\nEND L1");
  EXPECT_EQ(U8(d.GetAsPrettyText()), "L1: BEGIN ATOMIC\r\n  DECLARE x INT;\r\n  SET x = 1;\r\n  RETURN x;\r\nEND L1");
  EXPECT_EQ(treedump::TreeDump(&d),
            "(TDb2DynamicCompoundStatement L1: BEGIN ATOMIC (TDb2SqlVariableDeclaration DECLARE x "
            "(TLz_TypeName INT) ;) "
            "(TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr x)) = "
            "(TLzCustomExpression (TLz_Const 1))) ;) (TDb2ReturnStmt RETURN (TLzCustomExpression (TLz_Attr x)) ;) "
            "END L1)");
  // A second analysis must rebuild the body: still 3 statements, not 6.
  EXPECT_EQ(d.DoParseStatement(nullptr), 0);
  EXPECT_EQ(d.Body->Count(), 3);
}

// The formatted script: parameters under the first one, their types in one
// column, options and the body indented, a blank line between body statements
// (none with the option off), a label on a line of its own above its
// statement.
TEST_F(Db2Procedures, FormattedProcedure) {
  // The statement ends with '@' instead of a semicolon, so the semicolons inside the body stay
  // within the one statement.
  const std::string sql =
      "CREATE PROCEDURE p (IN a INT, OUT b INT) LANGUAGE SQL BEGIN DECLARE x INT DEFAULT 0; "
      "DECLARE EXIT HANDLER FOR SQLSTATE '02000' SET x = 1; L1: SET a = 1; SET b = 2; END@";
  const struct {
    bool BlankLines;
    const char* Formatted;
  } rows[] = {
      {true,
       "CREATE PROCEDURE p (IN a  INT,\r\n                    OUT b INT)\r\n  LANGUAGE SQL\r\n  BEGIN\r\n"
       "    DECLARE x INT DEFAULT 0;\r\n\r\n    DECLARE EXIT HANDLER FOR\r\n    SQLSTATE '02000'\r\n      SET "
       "x = 1;\r\n\r\n"
       "    L1:\r\n    SET a = 1;\r\n\r\n    SET b = 2;\r\n  END@\r\n"},
      {false,
       "CREATE PROCEDURE p (IN a  INT,\r\n                    OUT b INT)\r\n  LANGUAGE SQL\r\n  BEGIN\r\n"
       "    DECLARE x INT DEFAULT 0;\r\n    DECLARE EXIT HANDLER FOR\r\n    SQLSTATE '02000'\r\n      SET x = 1;\r\n"
       "    L1:\r\n    SET a = 1;\r\n    SET b = 2;\r\n  END@\r\n"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.BlankLines);
    // This flag decides whether the expected layout has a blank line between body statements.
    GlobalFmtOpt->InsertBlankLineInBatchSqls = r.BlankLines;
    TCustomTessaro printer(DbVDB2);
    printer.SetSqlText(Utf8ToWide(sql));
    // PrettyPrint returns 0 when the script formats. On failure the driver's error messages are
    // shown.
    EXPECT_EQ(printer.PrettyPrint(), 0) << U8(printer.ErrorMessages());
    // "CREATE PROCEDURE p (" is 20 characters, so the second parameter starts after 20 blanks. "IN
    // a" is one character shorter than "OUT b", so it is followed by two blanks, and both INTs
    // start in the same column.
    EXPECT_EQ(U8(printer.FormattedSqlText().GetText()), r.Formatted);
  }
}

// DECLARE ... CURSOR at the top of a script: the statement's own parse, its
// query analysed as a DB2 query whose tables and fields reach the handlers.
TEST_F(Db2Procedures, TopLevelCursorDeclaration) {
  // The script is split and each statement is built, but the statement has not yet been analysed
  // with handlers attached.
  auto run = grammartest::Parse(DbVDB2, "DECLARE c1 CURSOR FOR SELECT a FROM t");
  ASSERT_TRUE(run->Clean()) << run->ErrorText();
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  std::string seen;
  // The handlers capture seen by reference and append to it in the order they are called.
  s->SetOnTable([&seen](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable* Table) {
    seen += "table " + U8(Table->GetAsText()) + ";";
  });
  s->SetOnField([&seen](TCustomSqlStatement*, TCustomSqlStatement*, TLzField* Field) {
    seen += "field " + U8(Field->GetAsText()) + ";";
  });
  // The statement is analysed again with the handlers set, so the query's table and field reach
  // them, the table before the field.
  EXPECT_EQ(s->Parse(), 0);
  auto* c = dynamic_cast<TDb2DeclareCursorStatement*>(s);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->CursorQuery, nullptr);
  // The cursor's query is analysed as a DB2 query, not with some default vendor.
  EXPECT_EQ(c->CursorQuery->DbVendor, DbVDB2);
  EXPECT_EQ(seen, "table t;field a;");
  // The printer's text at the top level ends with a line break, unlike the pretty texts of body
  // statements in the first test.
  EXPECT_EQ(U8(c->GetAsPrettyText()), "DECLARE c1 CURSOR\r\nFOR SELECT a\r\n    FROM   t\r\n");
}

// The table handler set on a routine reaches the statements of its body, at
// every depth: it hears each table as the statement reports it when parsed on
// its own (a DML statement's target twice).
TEST_F(Db2Procedures, BodyStatementsReportTablesToTheRoutinesHandler) {
  // The same DML statements as a script of their own, separated by '@'. Their reports are what the
  // routine's handler is expected to hear.
  const char* const insertUpdate = "INSERT INTO u VALUES (1)@ UPDATE w SET a = 1@";
  // Each entry is the reporting statement's class and the table, followed by ';'. The INSERT
  // target u and the UPDATE target w each appear twice.
  const char* const uw = "TInsertSqlStatement u;TInsertSqlStatement u;TUpdateSqlStatement w;TUpdateSqlStatement w;";
  // Each row gives a routine, the same body statements as a plain script, and the expected log.
  // The FOR row's query reports s once, while each DML target is reported twice.
  const grammartest::TRoutineTables rows[] = {
      {"CREATE PROCEDURE p () BEGIN INSERT INTO u VALUES (1); UPDATE w SET a = 1; END@",
       insertUpdate, uw},
      {"CREATE PROCEDURE p () BEGIN IF x > 0 THEN DELETE FROM u; ELSE UPDATE w SET a = 1; END IF; "
       "WHILE x > 0 DO INSERT INTO v VALUES (1); END WHILE; END@",
       "DELETE FROM u@ UPDATE w SET a = 1@ INSERT INTO v VALUES (1)@",
       "TDeleteSqlStatement u;TDeleteSqlStatement u;TUpdateSqlStatement w;TUpdateSqlStatement w;"
       "TInsertSqlStatement v;TInsertSqlStatement v;"},
      {"CREATE PROCEDURE p () BEGIN FOR r AS SELECT a FROM s DO INSERT INTO u VALUES (1); END FOR; "
       "CASE WHEN x > 0 THEN UPDATE w SET a = 1; END CASE; END@",
       "SELECT a FROM s@ INSERT INTO u VALUES (1)@ UPDATE w SET a = 1@",
       "TSelectSqlStatement s;TInsertSqlStatement u;TInsertSqlStatement u;TUpdateSqlStatement w;"
       "TUpdateSqlStatement w;"},
      {"CREATE PROCEDURE p () BEGIN DECLARE EXIT HANDLER FOR NOT FOUND INSERT INTO u VALUES (1); "
       "L1: BEGIN UPDATE w SET a = 1; END L1; END@",
       insertUpdate, uw},
      {"CREATE FUNCTION f () RETURNS INT LANGUAGE SQL BEGIN ATOMIC INSERT INTO u VALUES (1); "
       "UPDATE w SET a = 1; RETURN 1; END@",
       insertUpdate, uw},
      {"CREATE TRIGGER t AFTER INSERT ON x FOR EACH ROW BEGIN ATOMIC INSERT INTO u VALUES (1); "
       "UPDATE w SET a = 1; END@",
       insertUpdate, uw},
  };
  // The routines cover procedure bodies, IF, WHILE, FOR, CASE, a handler's action, a nested
  // labelled block, and function and trigger bodies.
  grammartest::ExpectRoutinesReportTables(DbVDB2, rows);
}

// A fault while analysing a cursor's query is recorded on the declaration,
// which stays unparsed.
TEST_F(Db2Procedures, FaultInCursorQueryIsRecorded) {
  auto run = grammartest::Parse(DbVDB2, "DECLARE c1 CURSOR FOR SELECT a FROM t");
  ASSERT_EQ(run->Statements.size(), 1u);
  TCustomSqlStatement* s = run->Statements.front();
  // Every table report throws. The cursor's query reports t, so the exception is raised while the
  // query is being analysed.
  s->SetOnTable([](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable*) {
    throw std::runtime_error("handler failed");
  });
  // A nonzero result shows that the exception did not escape Parse but was turned into a failed
  // parse.
  EXPECT_NE(s->Parse(), 0);
  EXPECT_FALSE(s->IsParsed);
  // The exception's message must appear in the statement's error messages. Otherwise the full
  // messages are printed.
  EXPECT_NE(U8(s->GetErrorMessages()).find("handler failed"), std::string::npos) << U8(s->GetErrorMessages());
}

// A nested statement that was not built (its field nil): the handler and
// the SQL procedure statement print, walk and lay out its node in its place,
// so no word of it is lost.
TEST_F(Db2Procedures, NestedStatementNotBuiltKeepsItsWords) {
  // The handler's action and the following statement are both labelled, so the label must survive
  // in the printed text once the nested statement is dropped.
  TRun run(InProcedure("DECLARE EXIT HANDLER FOR NOT FOUND L1: SET v = 0; L2: SET v = 1;"));
  auto* p = run.As<TDb2CreateProcedure>();
  ASSERT_NE(p, nullptr);
  // The body holds the handler and the labelled SET, both of which are used below.
  ASSERT_EQ(p->Body->Count(), 2);
  auto* handler = dynamic_cast<TDb2HandlerDeclaration*>(p->Body->GetStatements(0));
  auto* wrapper = dynamic_cast<TDb2SqlProcedureStatement*>(p->Body->GetStatements(1));
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(wrapper, nullptr);
  // Resetting both SubStatement fields leaves each holder with only its parse node to print and
  // walk.
  handler->SubStatement.reset();
  wrapper->SubStatement.reset();
  // The text matches what the built nested statement printed in the first test, with the label
  // "L1: " kept.
  EXPECT_EQ(U8(handler->GetAsText()), "DECLARE EXIT HANDLER FOR\r\nNOT FOUND\r\n  L1: SET v = 0;");
  EXPECT_EQ(U8(wrapper->GetAsText()), "L2: SET v = 1;");
  EXPECT_EQ(U8(wrapper->GetAsPrettyText()), "L2: SET v = 1;");
  // The dump now shows the parse node _TDb2SetVariableStatement where the built
  // TDb2SetVariableStatement stood in the first test.
  EXPECT_EQ(treedump::TreeDump(wrapper),
            "(TDb2SqlProcedureStatement L2: (_TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression "
            "(TLz_Attr v)) = (TLzCustomExpression (TLz_Const 1)))) ;)");
  // For the handler, the whole action is the parse node _TDb2SqlProcedureStatement, label
  // included.
  EXPECT_EQ(treedump::TreeDump(handler),
            "(TDb2HandlerDeclaration DECLARE EXIT HANDLER FOR NOT FOUND (_TDb2SqlProcedureStatement L1: "
            "(_TDb2SetVariableStatement SET (TLzCustomExpression (TLzCustomExpression (TLz_Attr v)) = "
            "(TLzCustomExpression (TLz_Const 0))))) ;)");
  // Laid out without a fault.
  TLz_Node::Layout(handler, nullptr, false, 0, 0, nullptr, 0);
  // Layout returns nothing, so the test passes if both calls return without an exception or crash.
  TLz_Node::Layout(wrapper, nullptr, false, 0, 0, nullptr, 0);
}

// Each printer handed a statement of another class says so.
TEST_F(Db2Procedures, PrinterOwnerCheck) {
  // Both objects serve as owners of the wrong class: the goto statement for the body and compound
  // printers, and the procedure for the declaration printers.
  TDb2CreateProcedure proc(DbVDB2);
  TDb2GotoStmt go(DbVDB2);
  // Each case pairs a printer with an owner it does not accept, together with the exact message
  // expected.
  const struct {
    TCustomPP* Printer;
    const char* Text;
  } cases[] = {
      {new TDb2CreateProcedurePP(&go), "Owner class should be TDb2CreateProcedure, error classtype:TDb2GotoStmt"},
      {new TDb2ProcedureCompoundStatementPP(&go),
       "Owner class should be TDb2ProcedureCompoundStatement, error classtype:TDb2GotoStmt"},
      {new TDb2DynamicCompoundStatementPP(&go),
       "Owner class should be TDb2DynamicCompoundStatement, error classtype:TDb2GotoStmt"},
      {new TDb2SqlVariableDeclarationPP(&proc),
       "Owner class should be TDb2SqlVariableDeclaration, error classtype:TDb2CreateProcedure"},
      {new TDb2ConditionDeclarationPP(&proc),
       "Owner class should be TDb2ConditionDeclaration, error classtype:TDb2CreateProcedure"},
      {new TDb2ReturnCodesDeclarationPP(&proc),
       "Owner class should be TDb2ReturnCodesDeclaration, error classtype:TDb2CreateProcedure"},
      {new TDb2StatementDeclarationPP(&proc),
       "Owner class should be TDb2StatementDeclaration, error classtype:TDb2CreateProcedure"},
      {new TDb2DeclareCursorStatementPP(&proc),
       "Owner class should be TDb2DeclareCursorStatement, error classtype:TDb2CreateProcedure"},
      {new TDb2HandlerDeclarationPP(&proc),
       "Owner class should be TDb2HandlerDeclaration, error classtype:TDb2CreateProcedure"},
      {new TDb2SqlProcedureStatementPP(&proc),
       "Owner class should be TDb2SqlProcedureStatement, error classtype:TDb2CreateProcedure"},
  };
  for (const auto& c : cases) {
    WideString text;
    // When given an owner of the wrong class, GetPrettyText writes the owner-check message into
    // text instead of any SQL.
    c.Printer->GetPrettyText(text);
    EXPECT_EQ(U8(text), c.Text);
  }
}

// The procedures of tests/data/db2/sqlpl_b.sql parse without error, format,
// and the formatted text scans back to their tokens.
TEST_F(Db2Procedures, DataScriptFormats) {
  // TESSARO_TEST_DATA_DIR supplies the base directory of the test data.
  const std::filesystem::path file = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "db2" / "sqlpl_b.sql";
  // The file is read in binary mode, so its line endings reach the parser unchanged.
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  // The whole file is read into one string through stream iterators.
  const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The result is null if the script fails the checks of Verified for DB2. The assert stops the
  // test before the null is used.
  auto run = grammartest::Verified({DbVDB2}, sql);
  ASSERT_NE(run, nullptr);
  std::string classes;
  for (TCustomSqlStatement* s : run->Statements) {
    // Parse's result is ignored here. IsParsed and ErrorCount carry the verdict, together with the
    // class name and messages.
    s->Parse();
    EXPECT_TRUE(s->IsParsed) << U8(s->ClassName());
    EXPECT_EQ(s->ErrorCount, 0) << U8(s->GetErrorMessages());
    classes += U8(s->ClassName()) + " ";
  }
  const std::string procedures =
      "TDb2CreateProcedure TDb2CreateProcedure TDb2CreateProcedure TDb2DeclareCursorStatement ";
  // rfind with position 0 checks only the beginning of the list. The first four statements must be
  // three procedures and a cursor declaration, while any statements after them may be of any
  // class.
  EXPECT_EQ(classes.rfind(procedures, 0), 0u) << classes;
}

}  // namespace db2procedurestest

namespace db2procedurestest {

// Where two word lists part: the index and the words there with the two that
// follow; empty when they are the same.
std::string FirstDifference(const std::vector<WideString>& A, const std::vector<WideString>& B) {
  // For example, A = {a, b, c, d} and B = {a, b, x} part at index 2, giving "at 2: c d | x ". If A
  // = {a} and B = {a, b}, the result is "at 1: | b ".
  size_t i = 0;
  while (i < A.size() && i < B.size() && A[i] == B[i]) ++i;
  // This is empty only when every word matched and both lists have the same length. A list that is
  // only a prefix of the other still reports where it ends.
  if (i == A.size() && i == B.size()) return "";
  // Lists at most three words from index i, each followed by a blank, and fewer when the list ends
  // sooner.
  auto words = [i](const std::vector<WideString>& W) {
    std::string s;
    for (size_t k = i; k < W.size() && k < i + 3; ++k) s += U8(W[k]) + " ";
    return s;
  };
  return "at " + std::to_string(i) + ": " + words(A) + "| " + words(B);
}

// Every CREATE PROCEDURE of the DB2 corpus that parses: its text and its
// printer's text hold its own words in their order, and each body statement
// is parsed. A procedure whose body holds a statement of no class yet (kept
// as its parse node, which prints no words of the shared statements inside
// it) is counted apart.
TEST(Corpus, Db2ProceduresPrintTheirOwnWords) {
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "db2";
  // Skips the test when the shared corpus directory is absent.
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED(dir);
  int procedures = 0;
  int keptNodes = 0;
  // Every entry in the directory is read as a DB2 script, whatever its extension.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string sql((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TTessaro driver(DbVDB2);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.Parse();
    TLzStatementList* list = driver.SqlStatements();
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
      auto* p = dynamic_cast<TDb2CreateProcedure*>(list->GetStatements(i));
      // Statements of other classes, and procedures with parse errors, are neither counted nor
      // checked.
      if (p == nullptr || p->ErrorCount > 0) continue;
      // Failures are tagged with the file name and the first 60 characters of the procedure's
      // text.
      SCOPED_TRACE(entry.path().filename().string() + ": " + U8(p->GetAsText()).substr(0, 60));
      std::string tree = treedump::TreeDump(p);
      // Routine options always dump as parse nodes. Erasing the leading "(_" from each option
      // turns "(_TDb2CreateProcedureOptionItem LANGUAGE SQL)" into "TDb2CreateProcedureOptionItem
      // LANGUAGE SQL)", so options are not mistaken for kept statements. The loop repeats until
      // none are left.
      for (size_t at; (at = tree.find("(_TDb2CreateProcedureOptionItem")) != std::string::npos;) tree.erase(at, 2);
      // Any "(_TDb2" that remains marks a body statement kept as its parse node. Such a procedure
      // is counted apart and not checked.
      if (tree.find("(_TDb2") != std::string::npos) {
        ++keptNodes;
        continue;
      }
      ++procedures;
      // These are the words of the procedure's own source tokens, which serve as the reference.
      const std::vector<WideString> own = grammartest::SignificantTexts(p->SourceTokenList);
      // The printed text is scanned back into words and compared with the source's words. An empty
      // result means both hold the same words in the same order.
      EXPECT_EQ(FirstDifference(grammartest::ScannedTexts(DbVDB2, p->GetAsText()), own), "");
      EXPECT_EQ(FirstDifference(grammartest::ScannedTexts(DbVDB2, p->GetAsPrettyText()), own), "");
      for (int k = 0; k < p->Body->Count(); ++k) EXPECT_TRUE(p->Body->GetStatements(k)->IsParsed);
    }
  }
  // At least 26 procedures must have been checked. The kept-node count is printed with the
  // failure.
  EXPECT_GE(procedures, 26) << keptNodes;
  EXPECT_EQ(keptNodes, 0);
  // Prints both counts to standard output, whether the expectations pass or fail.
  std::printf("db2 procedures printing their own words: %d, holding statements kept as nodes: %d\n", procedures,
              keptNodes);
}

}  // namespace db2procedurestest
