// DB2 SQL PL control statements (IF, WHILE, REPEAT, LOOP, CASE, FOR, ITERATE,
// LEAVE) built from a body's nodes: class, type, texts, walk, bodies and
// layout; CREATE FUNCTION and CREATE TRIGGER through the driver; the script of
// tests/data/db2 that uses them all.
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
#include "dialects/db2/db2controlstmts.h"
#include "dialects/db2/db2simplestmts.h"
#include "grammartestutil.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"

namespace db2controlstmtstest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The statement nodes of a procedure's body (inside each procedure
// statement), parsed by a DB2 driver; Owner builds their statements.
struct TBody {
  explicit TBody(const std::string& Statements) : Driver(DbVDB2), Owner(std::make_unique<TDb2GotoStmt>(DbVDB2)) {
    Driver.SetSqlText(Utf8ToWide("CREATE PROCEDURE p () LANGUAGE SQL BEGIN " + Statements + " END@"));
    Driver.Parse();
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() == 0) {
      ADD_FAILURE() << "no statement in " << Statements;
      return;
    }
    TCustomSqlStatement* s = list->GetStatements(0);
    EXPECT_EQ(s->ErrorCount, 0) << Statements << ": " << U8(s->GetErrorMessages());
    auto* procedure = dynamic_cast<_TDb2CreateProcedure*>(s->Root);
    auto* body = procedure != nullptr ? dynamic_cast<_TDb2ProcedureCompoundStatement*>(procedure->ProcedureBody)
                                      : nullptr;
    if (body == nullptr || body->Statements == nullptr) {
      ADD_FAILURE() << "no body in " << Statements;
      return;
    }
    for (TLzVisitedAbs* item : body->Statements->Items) {
      auto* wrapper = dynamic_cast<_TDb2SqlProcedureStatement*>(item);
      Nodes.push_back(wrapper != nullptr ? wrapper->StatementNode : nullptr);
    }
  }
  // The statement of body node Index, built by the factory into Made.
  TCustomSqlStatement* Build(size_t Index) {
    if (Index >= Nodes.size()) {
      ADD_FAILURE() << "no body statement " << Index;
      return nullptr;
    }
    const int before = Made->Count();
    TCustomDb2Stmt::AddSubStatement(Owner.get(), Nodes[Index], Made.get());
    return Made->Count() > before ? Made->GetStatements(Made->Count() - 1) : nullptr;
  }
  TTessaro Driver;
  std::unique_ptr<TCustomDb2Stmt> Owner;
  std::unique_ptr<TLzStatementList> Made{TLzStatementList::Create(true)};
  std::vector<TLz_Node*> Nodes;
};

int Count(TLzStatementList* L) { return L != nullptr ? L->Count() : -1; }

TEST(Db2ControlStatements, Scratch) {
  const char* cases[] = {
      "IF a > 1 THEN SET b = 1; SET c = 2; END IF;",
      "IF a > 1 THEN SET b = 1; ELSEIF a > 2 THEN SET b = 2; ELSEIF a > 3 THEN SET b = 3; SET c = 3; ELSE SET b = 4; END IF;",
      "WHILE a > 1\r\n AND b < 2 DO SET a = a - 1; END WHILE;",
      "w1: WHILE a > 1 DO SET a = a - 1; END WHILE w1;",
      "REPEAT SET a = a - 1; UNTIL a < 1 END REPEAT;",
      "r1: REPEAT SET a = a - 1; UNTIL a < 1 END REPEAT r1;",
      "LOOP SET a = 1; LEAVE l1; END LOOP;",
      "l1: LOOP SET a = 1; ITERATE l1; END LOOP l1;",
      "CASE v WHEN 1 THEN SET a = 1; SET b = 1; WHEN 2 THEN SET a = 2; ELSE SET a = 3; END CASE;",
      "CASE WHEN v = 1 THEN SET a = 1; END CASE;",
      "FOR r AS SELECT a, b FROM t DO SET x = r.a; END FOR;",
      "f1: FOR r AS c1 CURSOR WITH HOLD FOR SELECT a FROM t DO SET x = r.a; SET y = 1; END FOR f1;",
      "FOR r AS c1 CURSOR FOR SELECT a FROM t DO SET x = r.a; END FOR;",
      "ITERATE l1;",
      "LEAVE l1;",
  };
  for (const char* sql : cases) {
    TBody body(sql);
    TCustomSqlStatement* s = body.Build(0);
    ASSERT_NE(s, nullptr);
    std::printf("== %s\n%s %d parsed=%d err=%d\nTEXT[%s]\nPRETTY[%s]\nDUMP[%s]\n", sql, U8(s->ClassName()).c_str(),
                s->SqlStatementType, s->IsParsed, body.Owner->ErrorCount, U8(s->GetAsText()).c_str(),
                U8(s->GetAsPrettyText()).c_str(), grammartest::Dump(s).c_str());
  }
}

}  // namespace db2controlstmtstest
namespace db2controlstmtstest {
TEST(Db2Routines, Scratch) {
  const char* cases[] = {
      "CREATE FUNCTION f (a INTEGER, bb VARCHAR(10)) RETURNS INTEGER LANGUAGE SQL DETERMINISTIC RETURN a + 1@",
      "CREATE FUNCTION f () RETURNS TABLE (a INTEGER, bbb VARCHAR(10)) LANGUAGE SQL BEGIN ATOMIC RETURN SELECT a, b FROM t; END@",
      "CREATE FUNCTION f (a INTEGER) RETURNS ROW (a INTEGER, bbb VARCHAR(10)) EXTERNAL NAME 'x' LANGUAGE C@",
      "CREATE FUNCTION f (a INTEGER) RETURNS VARCHAR(10) CAST FROM INTEGER AS LOCATOR EXTERNAL NAME 'x' LANGUAGE C@",
      "CREATE TRIGGER t1 AFTER INSERT ON tab FOR EACH ROW INSERT INTO log VALUES (1);",
      "CREATE TRIGGER t1 NO CASCADE BEFORE UPDATE OF a, b ON tab REFERENCING OLD AS o NEW AS n FOR EACH ROW MODE DB2SQL WHEN (n.x > 0) BEGIN ATOMIC SET n.y = 1; END@",
      "CREATE TRIGGER t1 AFTER DELETE ON tab FOR EACH STATEMENT@",
      "CREATE TRIGGER t1 AFTER INSERT ON tab REFERENCING NEW AS n FOR EACH ROW IF n.a > 0 THEN INSERT INTO log VALUES (1); END IF@",
  };
  for (const char* sql : cases) {
    TTessaro driver(DbVDB2);
    driver.SetSqlText(Utf8ToWide(sql));
    driver.Parse();
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    std::printf("== %s\n%s n=%d err=%d %s\nTEXT[%s]\nPRETTY[%s]\nDUMP[%s]\n", sql, U8(s->ClassName()).c_str(),
                driver.SqlStatements()->Count(), s->ErrorCount, U8(s->GetErrorMessages()).c_str(),
                U8(s->GetAsText()).c_str(), U8(s->GetAsPrettyText()).c_str(), grammartest::Dump(s).c_str());
    TCustomTessaro printer(DbVDB2);
    printer.SetSqlText(Utf8ToWide(sql));
    printer.PrettyPrint();
    std::printf("FORMATTED[%s]\n", U8(printer.FormattedSqlText().GetText()).c_str());
  }
}
}  // namespace db2controlstmtstest
