// PL/SQL subprograms, headings, packages, triggers, object types and the flow
// statements: their trees, texts, printers, layouts through the driver, the
// names they resolve and the references they drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "dialects/oracle/plsqlclasses.h"
#include "statements/plsqlstatement.h"
#include "tests/drivertestutil.h"
#include "tests/grammartestutil.h"
#include "tests/oracle/oracletestutil.h"

namespace {

using grammartest::Dump;
using oracletest::TOracleStmt;

// The cast gives nullptr when the analysed statement is not a PL/SQL unit, so every caller checks
// the result before using it.
TPlsqlStatement* UnitOf(const TOracleStmt& S) { return dynamic_cast<TPlsqlStatement*>(S.Statement); }

// The token of the unit with Text (its N-th), nil when there is none.
TSourceToken* TokenOf(TCustomSqlStatement* S, WideStringView Text, int N = 0) {
  // Walks the unit's source tokens in order and matches on the token's whole text. With N = 0 it
  // returns the first match, with N = 1 the second. For example, in "CREATE PROCEDURE p(x NUMBER)
  // IS BEGIN UPDATE t SET c = p.x ...", TokenOf(u, u"p", 1) skips the declared name and returns
  // the qualifier in p.x.
  for (int i = 0; i < S->SourceTokenList.GetCount(); ++i) {
    TSourceToken* t = S->SourceTokenList.GetSourceTokens(i);
    // N-- compares the value before the decrement, and && only runs it on a token with matching
    // text. N therefore counts down one per match, and the call returns when the count reaches
    // zero.
    if (t->SourceCode == Text && N-- == 0) return t;
  }
  // Reached when the unit holds fewer than N + 1 tokens with this text. Callers that dereference
  // the result assert on it first.
  return nullptr;
}

// Each unit's whole tree (the unit walks its root statement), its plain text
// and its printer's text.
TEST(PlsqlUnits, TreesTextsAndPrinters) {
  // One case per unit: Sql is parsed, Tree is compared with Dump of the unit, Text with GetAsText
  // and Pretty with GetAsPrettyText.
  struct Row {
    const char* Sql;
    const char* Tree;
    const char* Text;
    const char* Pretty;
  };
  // Per these rows, the plain texts end without a line break while the pretty texts end in "\r\n",
  // except the CALL trigger, where both do. The printer upper-cases the name after PROCEDURE or
  // FUNCTION (P, Q) but leaves the call "q;" in the body as written. A PACKAGE BODY without CREATE
  // begins with one blank in both texts.
  const Row rows[] = {
      {"CREATE OR REPLACE PROCEDURE p(a IN NUMBER, bb OUT VARCHAR2) IS PROCEDURE q IS BEGIN NULL; "
       "END; BEGIN q; END p;",
       "TPlsqlStatement(TLzPlsql_SubProgram(TLzCreateOrReplace(CREATE OR REPLACE) PROCEDURE "
       "TLz_Attr{p} ( TLzPlsql_ParameterDecl(a IN TLz_TypeName(NUMBER)) , TLzPlsql_ParameterDecl(bb "
       "OUT TLz_TypeName(VARCHAR2)) ) IS TLzPlsql_SubProgram(PROCEDURE TLz_Attr{q} IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;) BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{q} ;)) END p ;))",
       "CREATE OR REPLACE PROCEDURE p\r\n     (a  IN NUMBER,bb  OUT VARCHAR2)\r\nIS\r\n  PROCEDURE "
       "q\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  END;\r\nBEGIN\r\n  q;\r\nEND p;",
       "CREATE OR REPLACE PROCEDURE P\r\n     (a   IN NUMBER,\r\n      bb  OUT VARCHAR2)\r\nIS\r\n  "
       "PROCEDURE Q\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  END;\r\nBEGIN\r\n  q;\r\nEND p;\r\n"},
      // The empty line between two statements of a body holds no blanks.
      {"CREATE PROCEDURE p IS BEGIN LOOP NULL; END LOOP; LOOP NULL; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_SubProgram(TLzCreateOrReplace(CREATE) PROCEDURE TLz_Attr{p} IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_LoopStmt(LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} "
       ";)) END LOOP ;) TLzPlsql_LoopStmt(LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} "
       ";)) END LOOP ;)) END ;))",
       "CREATE PROCEDURE p\r\nIS\r\nBEGIN\r\n  LOOP\r\n    NULL;\r\n  END LOOP;\r\n\r\n  LOOP\r\n    NULL;\r\n"
       "  END LOOP;\r\nEND;",
       "CREATE PROCEDURE P\r\nIS\r\nBEGIN\r\n  LOOP\r\n    NULL;\r\n  END LOOP;\r\n\r\n  LOOP\r\n    NULL;\r\n"
       "  END LOOP;\r\nEND;\r\n"},
      {"PROCEDURE p IS BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_SubProgram(PROCEDURE TLz_Attr{p} IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "PROCEDURE p\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND;",
       "PROCEDURE P\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
      {"CREATE PROCEDURE p() AUTHID current_user AS BEGIN NULL; END",
       "TPlsqlStatement(TLzPlsql_SubProgram(TLzCreateOrReplace(CREATE) PROCEDURE TLz_Attr{p} ( "
       "TLzPlsql_ParameterDecl() ) AUTHID current_user AS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END))",
       "CREATE PROCEDURE p\r\n     ()\r\nAUTHID current_user\r\nAS\r\nBEGIN\r\n  NULL;\r\nEND",
       "CREATE PROCEDURE P\r\n     ()\r\nAUTHID current_user\r\nAS\r\nBEGIN\r\n  NULL;\r\nEND\r\n"},
      {"FUNCTION f RETURN t PARALLEL_ENABLE DETERMINISTIC AUTHID x IS BEGIN RETURN 1; END;",
       "TPlsqlStatement(TLzPlsql_SubProgram(FUNCTION TLz_Attr{f} RETURN TLz_TypeName(t) "
       "PARALLEL_ENABLE DETERMINISTIC AUTHID x IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ReturnStmt(RETURN TLzCustomExpression{1} ;)) END ;))",
       "FUNCTION f\r\nRETURN t PARALLEL_ENABLE DETERMINISTIC\r\nAUTHID x\r\nIS\r\nBEGIN\r\n  RETURN "
       "1;\r\nEND;",
       "FUNCTION F\r\nRETURN T PARALLEL_ENABLE DETERMINISTIC\r\nAUTHID x\r\nIS\r\nBEGIN\r\n  RETURN "
       "1;\r\nEND;\r\n"},
      {"CREATE FUNCTION f(x IN OUT NOCOPY NUMBER) RETURN t PIPELINED DETERMINISTIC IS FUNCTION g "
       "RETURN NUMBER; BEGIN RETURN; END;",
       "TPlsqlStatement(TLzPlsql_SubProgram(TLzCreateOrReplace(CREATE) FUNCTION TLz_Attr{f} ( "
       "TLzPlsql_ParameterDecl(x IN OUT NOCOPY TLz_TypeName(NUMBER)) ) RETURN TLz_TypeName(t) "
       "PIPELINED DETERMINISTIC IS TLzPlsql_ProcedureSpecStmt(FUNCTION TLz_Attr{g} RETURN "
       "TLz_TypeName(NUMBER) ;) BEGIN TlzPlsql_ProcSect(TLzPlsql_ReturnStmt(RETURN ;)) END ;))",
       "CREATE FUNCTION f\r\n     (x  IN OUT NOCOPY NUMBER)\r\nRETURN t PIPELINED "
       "DETERMINISTIC\r\nIS\r\n  FUNCTION g RETURN NUMBER;\r\nBEGIN\r\n  RETURN;\r\nEND;",
       "CREATE FUNCTION F\r\n     (x  IN OUT NOCOPY NUMBER)\r\nRETURN T PIPELINED "
       "DETERMINISTIC\r\nIS\r\n  FUNCTION g RETURN NUMBER;\r\nBEGIN\r\n  RETURN;\r\nEND;\r\n"},
      {"CREATE PROCEDURE EXIT IS BEGIN NULL; END EXIT;",
       "TPlsqlStatement(TLzPlsql_SubProgram(TLzCreateOrReplace(CREATE) PROCEDURE TLz_Attr{EXIT} IS "
       "BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END EXIT ;))",
       "CREATE PROCEDURE EXIT\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND EXIT;",
       "CREATE PROCEDURE EXIT\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND EXIT;\r\n"},
      {"CREATE OR REPLACE PACKAGE pk AUTHID definer IS FUNCTION f(a NUMBER) RETURN NUMBER "
       "PIPELINED; PROCEDURE q; END pk;",
       "TPlsqlStatement(TLzPlsql_Package(TLzCreateOrReplace(CREATE OR REPLACE) PACKAGE TLz_Attr{pk} "
       "AUTHID definer IS TLzPlsql_ProcedureSpecStmt(FUNCTION TLz_Attr{f} ( "
       "TLzPlsql_ParameterDecl(a TLz_TypeName(NUMBER)) ) RETURN TLz_TypeName(NUMBER) PIPELINED ;) "
       "TLzPlsql_ProcedureSpecStmt(PROCEDURE TLz_Attr{q} ;) END pk ;))",
       "CREATE OR REPLACE PACKAGE pk\r\nAUTHID definer\r\nIS\r\n  FUNCTION f(a  NUMBER) RETURN "
       "NUMBER PIPELINED;\r\n\r\n  PROCEDURE q;\r\nEND pk;",
       "CREATE OR REPLACE PACKAGE pk\r\nAUTHID definer\r\nIS\r\n  FUNCTION f(a  NUMBER) RETURN "
       "NUMBER PIPELINED;\r\n\r\n  PROCEDURE q;\r\nEND pk;\r\n"},
      {"PACKAGE BODY pk AS PROCEDURE q IS BEGIN NULL; END; BEGIN q; END;",
       "TPlsqlStatement(TLzPlsql_Package(PACKAGE BODY TLz_Attr{pk} AS TLzPlsql_SubProgram(PROCEDURE "
       "TLz_Attr{q} IS BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) "
       "END ;) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{q} ;)) END ;))",
       " PACKAGE BODY pk\r\nAS\r\n  PROCEDURE q\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  "
       "END;\r\nBEGIN\r\n  q;\r\nEND;",
       " PACKAGE BODY pk\r\nAS\r\n  PROCEDURE Q\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  "
       "END;\r\nBEGIN\r\n  q;\r\nEND;\r\n"},
      {"CREATE PACKAGE BODY pk AS PROCEDURE q IS BEGIN NULL; END; BEGIN q; END;",
       "TPlsqlStatement(TLzPlsql_Package(TLzCreateOrReplace(CREATE) PACKAGE BODY TLz_Attr{pk} AS "
       "TLzPlsql_SubProgram(PROCEDURE TLz_Attr{q} IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;) BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{q} ;)) END ;))",
       "CREATE PACKAGE BODY pk\r\nAS\r\n  PROCEDURE q\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  "
       "END;\r\nBEGIN\r\n  q;\r\nEND;",
       "CREATE PACKAGE BODY pk\r\nAS\r\n  PROCEDURE Q\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  "
       "END;\r\nBEGIN\r\n  q;\r\nEND;\r\n"},
      {"CREATE OR REPLACE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON emp FOR EACH ROW WHEN (new.a "
       "> 0) BEGIN :new.a := :old.a; END;",
       "TPlsqlStatement(TLzPlsql_Trigger(TLzCreateOrReplace(CREATE OR REPLACE) TRIGGER TLz_Attr{t} "
       "BEFORE INSERT OR UPDATE OF a , b ON TLz_Attr{emp} FOR EACH ROW WHEN ( "
       "TLzCustomExpression{new.a > 0} ) TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{:new.a}) := "
       "TLzCustomExpression{:old.a} ;)) END) ;))",
       "CREATE OR REPLACE TRIGGER t\r\n  BEFORE INSERT OR UPDATE OF a,b ON emp\r\n  FOR EACH "
       "ROW\r\n  WHEN ( new.a > 0 )\r\nBEGIN\r\n  :new.a := :old.a;\r\nEND;",
       "CREATE OR REPLACE TRIGGER t\r\n  BEFORE INSERT OR UPDATE OF a,b ON emp\r\n  FOR EACH "
       "ROW\r\n  WHEN ( NEW.a > 0 )\r\nBEGIN\r\n  :new.a := :old.a;\r\nEND;\r\n"},
      {"CREATE TRIGGER t INSTEAD OF DELETE ON v REFERENCING OLD AS o NEW AS n BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Trigger(TLzCreateOrReplace(CREATE) TRIGGER TLz_Attr{t} INSTEAD OF "
       "DELETE ON TLz_Attr{v} TLz_OracleReferencingClause(REFERENCING OLD AS TLzCustomExpression{o} "
       "NEW AS TLzCustomExpression{n}) TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END) ;))",
       "CREATE TRIGGER t\r\n  INSTEAD OF DELETE ON v\r\n  REFERENCING OLD AS o NEW AS "
       "n\r\nBEGIN\r\n  NULL;\r\nEND;",
       "CREATE TRIGGER t\r\n  INSTEAD OF DELETE ON v\r\n  REFERENCING OLD AS o NEW AS "
       "n\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
      {"CREATE TRIGGER t AFTER DELETE ON NESTED TABLE c OF v BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Trigger(TLzCreateOrReplace(CREATE) TRIGGER TLz_Attr{t} AFTER "
       "DELETE ON NESTED TABLE c OF TLz_Attr{v} TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END) ;))",
       "CREATE TRIGGER t\r\n  AFTER DELETE ON NESTED TABLE c OF v\r\nBEGIN\r\n  NULL;\r\nEND;",
       "CREATE TRIGGER t\r\n  AFTER DELETE ON NESTED TABLE c OF v\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
      {"CREATE TRIGGER t AFTER CREATE OR ASSOCIATE STATISTICS ON DATABASE BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Trigger(TLzCreateOrReplace(CREATE) TRIGGER TLz_Attr{t} AFTER "
       "CREATE OR ASSOCIATE STATISTICS ON DATABASE TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END) ;))",
       "CREATE TRIGGER t\r\n  AFTER CREATE OR ASSOCIATE STATISTICS ON DATABASE\r\nBEGIN\r\n  "
       "NULL;\r\nEND;",
       "CREATE TRIGGER t\r\n  AFTER CREATE OR ASSOCIATE STATISTICS ON DATABASE\r\nBEGIN\r\n  "
       "NULL;\r\nEND;\r\n"},
      {"CREATE TRIGGER t AFTER logon OR logoff ON scott.SCHEMA BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Trigger(TLzCreateOrReplace(CREATE) TRIGGER TLz_Attr{t} AFTER logon "
       "OR logoff ON scott . SCHEMA TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END) ;))",
       "CREATE TRIGGER t\r\n  AFTER logon OR logoff ON scott.SCHEMA\r\nBEGIN\r\n  NULL;\r\nEND;",
       "CREATE TRIGGER t\r\n  AFTER logon OR logoff ON scott.SCHEMA\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
      {"CREATE TRIGGER t AFTER ALTER ON SCHEMA CALL p",
       "TPlsqlStatement(TLzPlsql_Trigger(TLzCreateOrReplace(CREATE) TRIGGER TLz_Attr{t} AFTER ALTER "
       "ON SCHEMA TOracleCallSqlStatement(CALL p)))",
       "CREATE TRIGGER t\r\n  AFTER ALTER ON SCHEMA\r\nCALL p\r\n",
       "CREATE TRIGGER t\r\n  AFTER ALTER ON SCHEMA\r\nCALL p\r\n"},
      {"CREATE TYPE t;",
       "TPlsqlStatement(TLzPlsql_CreateType(TLzCreateOrReplace(CREATE) TYPE TLz_Attr{t} ;))",
       "CREATE TYPE t;",
       "CREATE TYPE t;\r\n"},
      {"CREATE OR REPLACE TYPE t AS OBJECT (a NUMBER, b VARCHAR2(10)) NOT FINAL;",
       "TPlsqlStatement(TLzPlsql_CreateType(TLzCreateOrReplace(CREATE OR REPLACE) TYPE TLz_Attr{t} "
       "AS OBJECT ( TLzPlsql_AttributeDatatype(a TLz_TypeName(NUMBER)) , "
       "TLzPlsql_AttributeDatatype(b TLz_TypeName(VARCHAR2 ( 10 ))) ) NOT FINAL ;))",
       "CREATE OR REPLACE TYPE t AS OBJECT (a NUMBER,\r\n                                    b "
       "VARCHAR2(10)) NOT FINAL;",
       "CREATE OR REPLACE TYPE t AS OBJECT\r\n  (a NUMBER,\r\n   b VARCHAR2(10)\r\n  ) NOT "
       "FINAL;\r\n"},
      {"CREATE TYPE t OID '12' AUTHID current_user AS OBJECT (a NUMBER, NOT FINAL MEMBER PROCEDURE "
       "p, ORDER MEMBER FUNCTION f(o t) RETURN NUMBER) INSTANTIABLE;",
       "TPlsqlStatement(TLzPlsql_CreateType(TLzCreateOrReplace(CREATE) TYPE TLz_Attr{t} OID '12' "
       "AUTHID current_user AS OBJECT ( TLzPlsql_AttributeDatatype(a TLz_TypeName(NUMBER)) , "
       "TLzPlsql_ElementSpec(NOT FINAL TLzPlsql_ProcedureSpecStmt(MEMBER PROCEDURE TLz_Attr{p})) , "
       "TLzPlsql_ElementSpec(TLzPlsql_ProcedureSpecStmt(ORDER MEMBER FUNCTION TLz_Attr{f} ( "
       "TLzPlsql_ParameterDecl(o TLz_TypeName(t)) ) RETURN TLz_TypeName(NUMBER))) ) INSTANTIABLE ;))",
       "CREATE TYPE t OID '12' AUTHID current_user AS OBJECT (a NUMBER,\r\nNOT FINAL MEMBER "
       "PROCEDURE p,\r\n ORDER MEMBER FUNCTION f(o  t) RETURN NUMBER) INSTANTIABLE;",
       "CREATE TYPE t OID '12' AUTHID current_user AS OBJECT\r\n  (a NUMBER\r\n   ,NOT FINAL MEMBER "
       "PROCEDURE p,\r\n   ORDER MEMBER FUNCTION f(o  T) RETURN NUMBER\r\n  ) INSTANTIABLE;\r\n"},
      {"CREATE TYPE s UNDER t (c DATE) FINAL NOT INSTANTIABLE;",
       "TPlsqlStatement(TLzPlsql_CreateType(TLzCreateOrReplace(CREATE) TYPE TLz_Attr{s} UNDER "
       "TLz_Attr{t} ( TLzPlsql_AttributeDatatype(c TLz_TypeName(DATE)) ) FINAL NOT INSTANTIABLE ;))",
       "CREATE TYPE s UNDER t (c DATE) FINAL NOT INSTANTIABLE;",
       "CREATE TYPE s UNDER t\r\n  (c DATE\r\n  ) FINAL NOT INSTANTIABLE;\r\n"},
      {"CREATE TYPE BODY t AS MEMBER PROCEDURE p IS BEGIN NULL; END; MAP MEMBER FUNCTION f RETURN "
       "NUMBER IS BEGIN RETURN a; END; END;",
       "TPlsqlStatement(TLzPlsql_CreateType(TLzCreateOrReplace(CREATE) TYPE BODY TLz_Attr{t} AS "
       "TLzPlsql_SubProgram(MEMBER PROCEDURE TLz_Attr{p} IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;) "
       "TLzPlsql_SubProgram(MAP MEMBER FUNCTION TLz_Attr{f} RETURN TLz_TypeName(NUMBER) IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ReturnStmt(RETURN TLzCustomExpression{a} ;)) END ;) END ;))",
       "CREATE TYPE BODY t AS\r\n  MEMBER PROCEDURE p\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  END;\r\n "
       " MAP MEMBER FUNCTION f\r\n  RETURN NUMBER\r\n  IS\r\n  BEGIN\r\n    RETURN a;\r\n  "
       "END;\r\nEND;",
       "CREATE TYPE BODY t AS\r\n  MEMBER PROCEDURE P\r\n  IS\r\n  BEGIN\r\n    NULL;\r\n  END;\r\n "
       " MAP MEMBER FUNCTION F\r\n  RETURN NUMBER\r\n  IS\r\n  BEGIN\r\n    RETURN a;\r\n  "
       "END;\r\nEND;\r\n"},
      {"BEGIN <<l>> GOTO l; EXIT; EXIT outer WHEN i > 10; RAISE; RAISE e.x; RETURN; RETURN x + 1; "
       "END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_GotoStmt(<< "
       "l >> GOTO l ;) TLzPlsql_ExitStmt(EXIT ;) TLzPlsql_ExitStmt(EXIT outer WHEN "
       "TLzCustomExpression{i > 10} ;) TLzPlsql_RaiseStmt(RAISE ;) TLzPlsql_RaiseStmt(RAISE "
       "TLz_Attr{e.x} ;) TLzPlsql_ReturnStmt(RETURN ;) TLzPlsql_ReturnStmt(RETURN "
       "TLzCustomExpression{x + 1} ;)) END ;))",
       "BEGIN\r\n  <<l>>\r\n  GOTO l;\r\n\r\n  EXIT;\r\n\r\n  EXIT outer WHEN i > 10;\r\n\r\n "
       " RAISE;\r\n\r\n  RAISE e.x;\r\n\r\n  RETURN;\r\n\r\n  RETURN x + 1;\r\nEND;",
       "BEGIN\r\n  <<l>>\r\n  GOTO l;\r\n\r\n  EXIT;\r\n\r\n  EXIT outer WHEN i > 10;\r\n\r\n "
       " RAISE;\r\n\r\n  RAISE e.x;\r\n\r\n  RETURN;\r\n\r\n  RETURN x\r\n           + "
       "1;\r\nEND;\r\n"},
      {"FUNCTION f(a OUT NOCOPY NUMBER, b IN NOCOPY DATE, c NUMBER) RETURN t PARALLEL_ENABLE IS "
       "BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_SubProgram(FUNCTION TLz_Attr{f} ( TLzPlsql_ParameterDecl(a OUT "
       "NOCOPY TLz_TypeName(NUMBER)) , TLzPlsql_ParameterDecl(b IN NOCOPY TLz_TypeName(DATE)) , "
       "TLzPlsql_ParameterDecl(c TLz_TypeName(NUMBER)) ) RETURN TLz_TypeName(t) PARALLEL_ENABLE IS "
       "BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "FUNCTION f\r\n     (a  OUT NOCOPY NUMBER,b  IN NOCOPY DATE,c  NUMBER)\r\nRETURN t "
       "PARALLEL_ENABLE\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND;",
       "FUNCTION F\r\n     (a  OUT NOCOPY NUMBER,\r\n      b  IN NOCOPY DATE,\r\n      c  "
       "NUMBER)\r\nRETURN T PARALLEL_ENABLE\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
      {"CREATE PACKAGE BODY pk IS FUNCTION f RETURN NUMBER PIPELINED IS BEGIN NULL; END f; "
       "PROCEDURE q; END;",
       "TPlsqlStatement(TLzPlsql_Package(TLzCreateOrReplace(CREATE) PACKAGE BODY TLz_Attr{pk} IS "
       "TLzPlsql_SubProgram(FUNCTION TLz_Attr{f} RETURN TLz_TypeName(NUMBER) PIPELINED IS BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END f ;) "
       "TLzPlsql_ProcedureSpecStmt(PROCEDURE TLz_Attr{q} ;) END ;))",
       "CREATE PACKAGE BODY pk\r\nIS\r\n  FUNCTION f\r\n  RETURN NUMBER PIPELINED\r\n  IS\r\n  "
       "BEGIN\r\n    NULL;\r\n  END f;\r\n\r\n  PROCEDURE q;\r\nEND;",
       "CREATE PACKAGE BODY pk\r\nIS\r\n  FUNCTION F\r\n  RETURN NUMBER PIPELINED\r\n  IS\r\n  "
       "BEGIN\r\n    NULL;\r\n  END f;\r\n\r\n  PROCEDURE q;\r\nEND;\r\n"},
      {"CREATE TRIGGER t AFTER UPDATE OR DELETE ON s.x REFERENCING PARENT p BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Trigger(TLzCreateOrReplace(CREATE) TRIGGER TLz_Attr{t} AFTER "
       "UPDATE OR DELETE ON TLz_Attr{s.x} TLz_OracleReferencingClause(REFERENCING PARENT "
       "TLzCustomExpression{p}) TLzPlsql_Block(TLzPlsql_Decl() BEGIN "
       "TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END) ;))",
       "CREATE TRIGGER t\r\n  AFTER UPDATE OR DELETE ON s.x\r\n  REFERENCING PARENT p\r\nBEGIN\r\n  "
       "NULL;\r\nEND;",
       "CREATE TRIGGER t\r\n  AFTER UPDATE OR DELETE ON s.x\r\n  REFERENCING PARENT p\r\nBEGIN\r\n  "
       "NULL;\r\nEND;\r\n"},
      // A condition and a value of two lines: the second under the first's start.
      {"BEGIN EXIT outer WHEN a > 1 AND b > 2; RETURN a > 1 AND b > 2; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_ExitStmt(EXIT outer "
       "WHEN TLzCustomExpression{a > 1 and b > 2} ;) TLzPlsql_ReturnStmt(RETURN TLzCustomExpression{a > 1 "
       "and b > 2} ;)) END ;))",
       "BEGIN\r\n  EXIT outer WHEN a > 1 and b > 2;\r\n\r\n  RETURN a > 1 and b > 2;\r\nEND;",
       "BEGIN\r\n  EXIT outer WHEN a > 1\r\n                  AND b > 2;\r\n\r\n  RETURN a > 1\r\n         AND b > 2;\r\nEND;\r\n"},
  };
  // Each row builds its own TOracleStmt inside the loop, so no tree or text is carried from one
  // row into the next.
  for (const Row& r : rows) {
    TOracleStmt s(r.Sql, true);
    TPlsqlStatement* u = UnitOf(s);
    // ASSERT rather than EXPECT: the checks below dereference u, so a row that is not a PL/SQL
    // unit ends the test there.
    ASSERT_NE(u, nullptr) << r.Sql;
    // Checked before the texts, so a parse error is reported as such and not only as a differing
    // dump.
    EXPECT_EQ(u->ErrorCount, 0) << r.Sql;
    EXPECT_EQ(Dump(u), r.Tree) << r.Sql;
    // Both texts are converted to UTF-8 so that gtest compares them with the narrow literals and
    // prints readable differences.
    EXPECT_EQ(WideToUtf8(u->GetAsText()), r.Text) << r.Sql;
    // The printer's text differs from the plain one in layout. In the first row the parameters
    // stack one per line and the subprogram names are upper-cased, so the two are checked
    // separately.
    EXPECT_EQ(WideToUtf8(u->GetAsPrettyText()), r.Pretty) << r.Sql;
  }
}

// A package, a trigger and an object type laid out as a whole by the driver:
// the formatted text, which scans back to the same tokens.
TEST(PlsqlUnits, DriverLaysOutWholeUnits) {
  // Sql is the input script; Formatted is the whole output of the driver's pretty print.
  struct Row {
    const char* Sql;
    const char* Formatted;
  };
  // The driver's layout differs from the unit printer's in the same cases. A package function's
  // parameters go on a line of their own after "f(", a trigger's column list keeps its blank after
  // the comma, and the statements of a nested body sit six blanks in, under a BEGIN at two.
  const Row rows[] = {
      {"CREATE OR REPLACE PACKAGE pk AUTHID definer IS FUNCTION f(a NUMBER) RETURN NUMBER "
       "PIPELINED; PROCEDURE q; END pk;",
       "CREATE OR REPLACE PACKAGE pk\r\nAUTHID definer\r\nIS\r\n  FUNCTION f(\r\n    a NUMBER)\r\n  "
       "RETURN NUMBER PIPELINED;\r\n  PROCEDURE q;\r\nEND pk;\r\n"},
      {"CREATE PACKAGE BODY pk AS PROCEDURE q IS BEGIN NULL; END; BEGIN q; END;",
       "CREATE PACKAGE BODY pk\r\nAS\r\n  PROCEDURE Q\r\n  IS\r\n  BEGIN\r\n      NULL;\r\n  "
       "END;\r\nBEGIN\r\n  q;\r\nEND;\r\n"},
      {"CREATE OR REPLACE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON emp FOR EACH ROW WHEN (new.a "
       "> 0) BEGIN :new.a := :old.a; END;",
       "CREATE OR REPLACE TRIGGER t\r\n  BEFORE INSERT OR UPDATE OF a, b ON emp\r\n  FOR EACH "
       "ROW\r\n  WHEN (NEW.a > 0)\r\nBEGIN\r\n    :new.a := :old.a;\r\nEND;\r\n"},
      {"CREATE TRIGGER t AFTER ALTER ON SCHEMA CALL p",
       "CREATE TRIGGER t\r\n  AFTER ALTER ON SCHEMA\r\nCALL p\r\n"},
      {"CREATE TYPE t OID '12' AUTHID current_user AS OBJECT (a NUMBER, NOT FINAL MEMBER PROCEDURE "
       "p, ORDER MEMBER FUNCTION f(o t) RETURN NUMBER) INSTANTIABLE;",
       "CREATE TYPE t OID '12' AUTHID current_user AS OBJECT (\r\n  a NUMBER,\r\n  NOT FINAL MEMBER "
       "PROCEDURE p,\r\n  ORDER MEMBER FUNCTION f(\r\n    o T)\r\n  RETURN "
       "NUMBER)\r\nINSTANTIABLE;\r\n"},
      {"CREATE TYPE BODY t AS MEMBER PROCEDURE p IS BEGIN NULL; END; MAP MEMBER FUNCTION f RETURN "
       "NUMBER IS BEGIN RETURN a; END; END;",
       "CREATE TYPE BODY t AS\r\n  MEMBER PROCEDURE P\r\n  IS\r\n  BEGIN\r\n      NULL;\r\n  "
       "END;\r\n  MAP MEMBER FUNCTION F\r\n  RETURN NUMBER\r\n  IS\r\n  BEGIN\r\n      RETURN "
       "a;\r\n  END;\r\nEND;\r\n"},
  };
  // SCOPED_TRACE tags every failure in the row with its input, including ones raised inside helper
  // calls.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Sql);
    // A new driver per row, so no option or statement list from an earlier row reaches this one.
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(r.Sql));
    // PrettyPrint returns 0 when it succeeds; otherwise the driver's error messages are printed
    // next to the failure.
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
    const WideString text = d.FormattedSqlText().GetText();
    EXPECT_EQ(WideToUtf8(text), r.Formatted);
    // Scans both the output and the input with the Oracle scanner. The two lists of token texts
    // must be equal, so the layout may not add, drop or reorder tokens.
    EXPECT_EQ(grammartest::ScannedTexts(DbVOracle, text), grammartest::ScannedTexts(DbVOracle, Utf8ToWide(r.Sql)));
  }
}

// The exception handlers of subprograms (standalone, in a package body, in a
// declaration section, in a type body): each handler begins a line of its own
// at the handlers' indent, its statements under it; formatting the result
// again gives it back.
TEST(PlsqlUnits, HandlersOfSubprogramsStartTheirOwnLines) {
  // Sql is the input script; Formatted is the expected output of one pretty print.
  struct Row {
    const char* Sql;
    const char* Formatted;
  };
  // In the first row, the script's closing "/" line comes back after an empty line. Each WHEN
  // starts at the indent of the EXCEPTION it follows plus two, and its statements go two further
  // in. In a DECLARE, the local procedure and its handlers sit two blanks deeper than the same
  // parts at the top level.
  const Row rows[] = {
      {"CREATE OR REPLACE PROCEDURE p IS\nBEGIN\n  NULL;\nEXCEPTION\n  WHEN no_data_found THEN\n    NULL;\n"
       "  WHEN OTHERS THEN\n    RAISE;\nEND;\n/\n",
       "CREATE OR REPLACE PROCEDURE P\r\nIS\r\nBEGIN\r\n    NULL;\r\nEXCEPTION\r\n  WHEN no_data_found THEN\r\n"
       "    NULL;\r\n  WHEN OTHERS THEN\r\n    RAISE;\r\nEND;\r\n\r\n/\r\n"},
      {"CREATE PACKAGE BODY pk AS PROCEDURE q IS BEGIN NULL; EXCEPTION WHEN no_data_found OR too_many_rows THEN "
       "x := 1; y := 2; WHEN OTHERS THEN RAISE; END; END pk;",
       "CREATE PACKAGE BODY pk\r\nAS\r\n  PROCEDURE Q\r\n  IS\r\n  BEGIN\r\n      NULL;\r\n  EXCEPTION\r\n"
       "    WHEN no_data_found OR too_many_rows THEN\r\n      x := 1;\r\n\r\n      y := 2;\r\n    WHEN OTHERS THEN\r\n"
       "      RAISE;\r\n  END;\r\nEND pk;\r\n"},
      {"CREATE FUNCTION f RETURN NUMBER IS BEGIN RETURN 1; EXCEPTION WHEN e THEN RETURN 0; WHEN OTHERS THEN "
       "RETURN -1; END;",
       "CREATE FUNCTION F\r\nRETURN NUMBER\r\nIS\r\nBEGIN\r\n    RETURN 1;\r\nEXCEPTION\r\n  WHEN e THEN\r\n"
       "    RETURN 0;\r\n  WHEN OTHERS THEN\r\n    RETURN -1;\r\nEND;\r\n"},
      {"DECLARE PROCEDURE l IS BEGIN NULL; EXCEPTION WHEN e THEN NULL; WHEN OTHERS THEN NULL; END; BEGIN l; END;",
       "DECLARE\r\n    PROCEDURE L\r\n    IS\r\n    BEGIN\r\n        NULL;\r\n    EXCEPTION\r\n      WHEN e THEN\r\n"
       "        NULL;\r\n      WHEN OTHERS THEN\r\n        NULL;\r\n    END;\r\nBEGIN\r\n    l;\r\nEND;\r\n"},
      {"CREATE TYPE BODY t AS MEMBER FUNCTION g RETURN NUMBER IS BEGIN RETURN 1; EXCEPTION WHEN e THEN RETURN 2; "
       "WHEN OTHERS THEN RETURN 3; END; END;",
       "CREATE TYPE BODY t AS\r\n  MEMBER FUNCTION G\r\n  RETURN NUMBER\r\n  IS\r\n  BEGIN\r\n      RETURN 1;\r\n"
       "  EXCEPTION\r\n    WHEN e THEN\r\n      RETURN 2;\r\n    WHEN OTHERS THEN\r\n      RETURN 3;\r\n  END;\r\nEND;\r\n"},
  };
  // The pretty print and the comparison follow the same steps as in DriverLaysOutWholeUnits.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Sql);
    TCustomTessaro d(DbVOracle);
    d.SetSqlText(Utf8ToWide(r.Sql));
    EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
    const WideString text = d.FormattedSqlText().GetText();
    EXPECT_EQ(WideToUtf8(text), r.Formatted);
    // Formats the expected output a second time. It must succeed and give back the same text, so
    // the handler layout does not move again on a second pass.
    const drivertest::TFormatted again = drivertest::FormattedAgain(DbVOracle, text);
    EXPECT_EQ(again.Result, 0) << WideToUtf8(again.Messages);
    EXPECT_EQ(WideToUtf8(again.Text), WideToUtf8(text));
  }
}

// The stored units of tests/data/oracle: each analyses into the statement of
// its kind, and the script formats and scans back to its tokens.
TEST(PlsqlUnits, StoredUnitsScriptFormats) {
  // TESSARO_TEST_DATA_DIR is a macro supplied by the build. The script is read from its oracle
  // subdirectory.
  const std::filesystem::path file = std::filesystem::path(TESSARO_TEST_DATA_DIR) / "oracle" / "stored_units.sql";
  // Binary mode keeps the file's bytes, line endings included, exactly as stored before they are
  // converted from UTF-8.
  std::ifstream in(file, std::ios::binary);
  // ASSERT ends the test when the file cannot be opened; nothing below has meaning without the
  // script.
  ASSERT_TRUE(in) << file;
  // The extra parentheses around the first iterator stop the line from being read as a function
  // declaration, so the whole stream is read into one string.
  const WideString sql = Utf8ToWide(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  TCustomTessaro d(DbVOracle);
  d.SetSqlText(sql);
  // Parse only analyses the script. Formatting is checked below with a driver of its own.
  EXPECT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
  std::vector<std::string> roots;
  // Statements that are not PL/SQL units fail the cast and are skipped. roots therefore lists only
  // the units, in script order.
  for (int i = 0; i < d.SqlStatements()->Count(); ++i)
    if (auto* u = dynamic_cast<TPlsqlStatement*>(d.SqlStatements()->GetStatements(i))) {
      EXPECT_TRUE(u->IsParsed) << i;
      // A unit without a root statement is recorded as "nil", so the vector comparison shows where
      // it falls instead of crashing on it.
      roots.push_back(u->RootStatement != nullptr ? WideToUtf8(u->RootStatement->ClassName()) : "nil");
    }
  // Six units in the order the script holds them. Vector equality checks both the kinds and their
  // order, so adding or moving a unit in the data file means changing this list.
  const std::vector<std::string> expected = {"TLzPlsql_Package",    "TLzPlsql_Package",    "TLzPlsql_Trigger",
                                             "TLzPlsql_CreateType", "TLzPlsql_CreateType", "TLzPlsql_SubProgram"};
  EXPECT_EQ(roots, expected);
  // A second driver formats the same text, so the analysis done by d above does not feed into the
  // pretty print.
  TCustomTessaro f(DbVOracle);
  f.SetSqlText(sql);
  EXPECT_EQ(f.PrettyPrint(), 0) << WideToUtf8(f.ErrorMessages());
  const WideString text = f.FormattedSqlText().GetText();
  // Only the tokens are compared, not the layout. The script's formatted text is not pinned, so
  // changes to it pass as long as the tokens survive.
  EXPECT_EQ(grammartest::ScannedTexts(DbVOracle, text), grammartest::ScannedTexts(DbVOracle, sql));
}

// Stacked parameters with the comma before them: the later names are padded
// one less, so that the modes and types line up under the first.
TEST(PlsqlUnits, PrinterAlignsParameters) {
  // Comma picks where the line break falls around the comma between stacked parameters; Pretty is
  // the printer's whole text for that choice.
  struct Row {
    ILinefeedsCommaOption Comma;
    const char* Pretty;
  };
  // The padding, worked out: with lfAfterComma, "a" takes four blanks and "bbb" two, so both
  // fields are 5 wide. With lfBeforeComma, "a" takes five blanks and ",bbb" two, giving 6. With
  // lfbeforeCommaWithSpace, "a" takes six and ", bbb" two, giving 7. In every case IN and OUT
  // start in the same column.
  const Row rows[] = {
      {lfAfterComma, "PROCEDURE P\r\n     (a    IN NUMBER,\r\n      bbb  OUT DATE)\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
      {lfBeforeComma, "PROCEDURE P\r\n     (a     IN NUMBER\r\n      ,bbb  OUT DATE)\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
      {lfbeforeCommaWithSpace,
       "PROCEDURE P\r\n     (a      IN NUMBER\r\n      , bbb  OUT DATE)\r\nIS\r\nBEGIN\r\n  NULL;\r\nEND;\r\n"},
  };
  // GlobalFmtOpt is shared by every printer in the process. The current value is kept here and put
  // back below, so tests that run later see the option unchanged.
  const ILinefeedsCommaOption saved = GlobalFmtOpt->Parameters_Comma;
  for (const Row& r : rows) {
    // Set before the statement is built and printed, so GetAsPrettyText reads the row's option.
    GlobalFmtOpt->Parameters_Comma = r.Comma;
    // The same procedure for every row; only the option changes between rows.
    TOracleStmt s("PROCEDURE p(a IN NUMBER, bbb OUT DATE) IS BEGIN NULL; END;", true);
    ASSERT_NE(UnitOf(s), nullptr);
    // The cast prints the option's number with a failure; the enum itself would not stream
    // readably.
    EXPECT_EQ(WideToUtf8(UnitOf(s)->GetAsPrettyText()), r.Pretty) << static_cast<int>(r.Comma);
  }
  GlobalFmtOpt->Parameters_Comma = saved;
}

// Names inside units: :new and :old columns of a row trigger's body belong to
// its table; a name qualified by the enclosing subprogram's name is one of its
// own items, not a column; the nameless parameter of empty parentheses gets an
// empty name of its own.
TEST(PlsqlUnits, NamesInsideUnits) {
  {
    // A row trigger whose body reads :new.a and :old.b. a and b appear nowhere else, so TokenOf
    // finds exactly those column tokens.
    TOracleStmt s("CREATE TRIGGER t BEFORE UPDATE ON emp FOR EACH ROW BEGIN :new.a := :old.b; END;", true);
    TPlsqlStatement* u = UnitOf(s);
    ASSERT_NE(u, nullptr);
    auto* trigger = dynamic_cast<TLzPlsql_Trigger*>(u->RootStatement);
    ASSERT_NE(trigger, nullptr);
    // The first "emp" token is the table name after ON. The trigger's field and its accessor must
    // both return this same token, compared by pointer.
    TSourceToken* emp = TokenOf(u, u"emp");
    EXPECT_EQ(trigger->TableNameToken, emp);
    EXPECT_EQ(u->GetTriggerTableToken(), emp);
    for (const char16_t* column : {u"a", u"b"}) {
      TSourceToken* c = TokenOf(u, column);
      ASSERT_NE(c, nullptr);
      // Each column after :new. or :old. is linked to the table name token, not to any other token
      // in the unit.
      EXPECT_EQ(c->Links().LinkTarget, emp) << WideToUtf8(column);
    }
  }
  {
    // p.x names the parameter x through the procedure's own name, while t.e names a column of the
    // updated table t. The checks below tell the two apart by DBObjType.
    TOracleStmt s("CREATE PROCEDURE p(x NUMBER) IS BEGIN UPDATE t SET c = p.x WHERE d = t.e; END;", true);
    TPlsqlStatement* u = UnitOf(s);
    ASSERT_NE(u, nullptr);
    auto* p = dynamic_cast<TLzPlsql_SubProgram*>(u->RootStatement);
    ASSERT_NE(p, nullptr);
    // PlsqlUnitName must give back the name token itself (pointer identity), not a copy with the
    // same text.
    EXPECT_EQ(p->PlsqlUnitName(), TokenOf(u, u"p"));
    // Both occurrences of p, the declared name and the qualifier in p.x, are expected to carry
    // dotFunction. Index 1 of "x" is the one in p.x; index 0 is the declaration.
    EXPECT_EQ(TokenOf(u, u"p")->DBObjType, dotFunction);
    EXPECT_EQ(TokenOf(u, u"p", 1)->DBObjType, dotFunction);
    EXPECT_EQ(TokenOf(u, u"x", 1)->DBObjType, dotProcedureParameter);
    // The first "e" is the one in t.e, expected as a field; qualifying by the table leaves it a
    // column.
    EXPECT_EQ(TokenOf(u, u"e")->DBObjType, dotField);
  }
  {
    // Empty parentheses after the name: the parameter list still gets exactly one entry.
    TOracleStmt s("CREATE PROCEDURE p() IS BEGIN NULL; END;", true);
    auto* p = dynamic_cast<TLzPlsql_SubProgram*>(UnitOf(s)->RootStatement);
    // One ASSERT covers the cast, a list being present and its count being 1, so GetItems(0) below
    // is in range.
    ASSERT_TRUE(p != nullptr && p->Parameters != nullptr && p->Parameters->GetCount() == 1);
    auto* nameless = dynamic_cast<TLzPlsql_ParameterDecl*>(p->Parameters->GetItems(0));
    ASSERT_NE(nameless, nullptr);
    // The nameless parameter still has a name token, so code that walks parameters can read
    // NameToken without a null check. Both the token's text and the decl's text are empty.
    ASSERT_NE(nameless->NameToken, nullptr);
    EXPECT_EQ(nameless->NameToken->SourceCode, u"");
    EXPECT_EQ(nameless->GetAsText(), u"");
  }
}

// The statements of a PL/SQL body get the handlers of the driver: a table
// handler sees the tables of the SQL statements inside a procedure, a package
// body, a block (its branches and handlers), a trigger, a function (under
// FORALL), the query of OPEN FOR and of a FOR loop, as those statements report
// them when parsed alone (a target table is reported twice: once built, once
// as the target).
TEST(PlsqlUnits, BodyStatementsReachTheDriverHandlers) {
  // Sql is the whole unit; Alone lists the SQL statements of its body as separate scripts; Tables
  // is the expected string of reported table names, each followed by one blank.
  struct Row {
    const char* Sql;
    std::vector<const char*> Alone;  // the SQL statements of the body
    const char* Tables;
  };
  // Worked example: "INSERT INTO u VALUES (1)" alone reports "u u ", since a target table is
  // reported twice. The SELECTs report one name each, so the last row gives "s t l ". The third
  // row's order, "w w d d u u ", follows the IF branch, then the LOOP, then the handler.
  const Row rows[] = {
      {"CREATE PROCEDURE p IS BEGIN INSERT INTO u VALUES (1); UPDATE w SET a = 1; END;",
       {"INSERT INTO u VALUES (1)", "UPDATE w SET a = 1"},
       "u u w w "},
      {"CREATE PACKAGE BODY pk AS PROCEDURE q IS BEGIN DELETE FROM d WHERE a = 1; END; "
       "BEGIN INSERT INTO u SELECT a FROM s; END;",
       {"DELETE FROM d WHERE a = 1", "INSERT INTO u SELECT a FROM s"},
       "d d u u "},
      {"BEGIN IF a THEN UPDATE w SET a = 1; END IF; LOOP DELETE FROM d; END LOOP; "
       "EXCEPTION WHEN OTHERS THEN INSERT INTO u VALUES (1); END;",
       {"UPDATE w SET a = 1", "DELETE FROM d", "INSERT INTO u VALUES (1)"},
       "w w d d u u "},
      {"CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW BEGIN INSERT INTO u VALUES (1); END;",
       {"INSERT INTO u VALUES (1)"},
       "u u "},
      {"CREATE FUNCTION f RETURN NUMBER IS v NUMBER; BEGIN FORALL i IN 1 .. 2 UPDATE w SET a = i; RETURN v; END;",
       {"UPDATE w SET a = i"},
       "w w "},
      {"BEGIN SELECT a INTO v FROM s; OPEN c FOR SELECT b FROM t; FOR r IN (SELECT c FROM l) LOOP NULL; END LOOP; "
       "END;",
       {"SELECT a INTO v FROM s", "SELECT b FROM t", "SELECT c FROM l"},
       "s t l "},
  };
  // Parses Sql with a new driver whose table handler appends each reported table name and a blank,
  // in callback order. The result is the string the rows compare against.
  auto tablesOf = [](const std::string& Sql) {
    std::string tables;
    TCustomTessaro d(DbVOracle);
    // The handler ignores its two statement arguments and uses only the table; tables is captured
    // by reference and outlives the parse.
    d.OnStatementTable = [&tables](TCustomSqlStatement*, TCustomSqlStatement*, TLzTable* Table) {
      tables += WideToUtf8(Table->GetTableName()) + " ";
    };
    d.SetSqlText(Utf8ToWide(Sql));
    EXPECT_EQ(d.Parse(), 0) << WideToUtf8(d.ErrorMessages());
    return tables;
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Sql);
    std::string alone;
    // Each statement of the body is parsed as a script of its own. Comparing the joined result
    // with Tables checks the expected string itself against the statements alone.
    for (const char* sql : r.Alone) alone += tablesOf(sql);
    EXPECT_EQ(alone, r.Tables);
    // The whole unit must report the same names in the same order, so body statements reach the
    // handler as they would if parsed alone.
    EXPECT_EQ(tablesOf(r.Sql), r.Tables);
  }
}

// The lines that end in a blank, in the SqlDesc, plain and pretty texts of
// Item and of every statement and node under it, without their indentation
// (a line of blanks only as "(blanks only)"), each once.
std::vector<std::string> LinesEndingInBlank(TLz_Node* Item) {
  // found keeps each line once. It is sorted at the end, so the result does not depend on the
  // order in which nodes are walked.
  std::vector<std::string> found;
  auto scan = [&found](const WideString& Text) {
    // Each line as grammartest::LinesOf splits the text. Lines that are empty, or whose last
    // character is neither a space nor a tab, are skipped.
    for (const std::string& line : grammartest::LinesOf(Text)) {
      if (line.empty() || (line.back() != ' ' && line.back() != '\t')) continue;
      // Leading blanks and tabs are cut, so the same line met at two indents counts once. For
      // example, "    CURSOR c2 IS " becomes "CURSOR c2 IS ".
      const size_t first = line.find_first_not_of(" \t");
      // A line of blanks only has no first non-blank, so find_first_not_of gives npos and the line
      // is recorded as "(blanks only)".
      const std::string bare = first == std::string::npos ? "(blanks only)" : line.substr(first);
      if (std::find(found.begin(), found.end(), bare) == found.end()) found.push_back(bare);
    }
  };
  // An explicit stack walks the tree depth first without recursion. Each popped node's texts are
  // scanned, then its node children are pushed.
  std::vector<TLz_Node*> pending{Item};
  while (!pending.empty()) {
    TLz_Node* n = pending.back();
    pending.pop_back();
    // Only statements have a SqlDesc. Plain nodes contribute their plain and pretty texts only.
    if (auto* st = dynamic_cast<TCustomSqlStatement*>(n)) scan(st->GetSqlDesc());
    scan(n->GetAsText());
    scan(n->GetAsPrettyText());
    // ForEachChild may hand over parts that are not TLz_Node. Those are skipped, since they have
    // no texts to scan.
    n->ForEachChild([&pending](TLzVisitedAbs* Part) {
      if (auto* c = dynamic_cast<TLz_Node*>(Part)) pending.push_back(c);
    });
  }
  std::sort(found.begin(), found.end());
  return found;
}

// No line of the texts of a PL/SQL unit, its statements and their parts ends
// in a blank or holds blanks only (an empty line of a body, a package or a
// declaration section included), but the IS line of a cursor with a query,
// which its text ends with a blank.
TEST(PlsqlUnits, NoLineEndsInABlank) {
  // Sql is one unit; Allowed lists the only lines that may end in a blank, without indent. It must
  // be written in the byte order std::sort gives found.
  struct Row {
    const char* Sql;
    std::vector<std::string> Allowed;
  };
  // The first row packs most declaration and statement kinds into one block, so a single walk
  // covers their printers. In the cursor row, the upper-case "CURSOR c2 IS " sorts before "p2 ..."
  // because capital letters come first in byte order.
  const Row rows[] = {
      {"DECLARE v NUMBER := 1; c CONSTANT VARCHAR2(10) DEFAULT 'x'; SUBTYPE s IS NUMBER(3) NOT NULL; e EXCEPTION; "
       "PRAGMA EXCEPTION_INIT(e, -20001); TYPE rc IS REF CURSOR RETURN t%ROWTYPE; "
       "TYPE tt IS TABLE OF NUMBER INDEX BY PLS_INTEGER; TYPE va IS VARRAY(10) OF DATE; "
       "TYPE rec IS RECORD (a NUMBER NOT NULL := 0, b VARCHAR2(10), c DATE DEFAULT SYSDATE); "
       "BEGIN <<l>> v := v + 1; p(1, 2); INSERT INTO t (a, b) VALUES (1, 2); NULL; "
       "UPDATE w SET a = 1 WHERE b = 2 AND c = 3 OR d = 4; "
       "EXECUTE IMMEDIATE 'select 1 from dual' INTO v USING IN v, OUT v RETURNING INTO v; "
       "OPEN c1(1, 'b'); FETCH c1 BULK COLLECT INTO v LIMIT 10; CLOSE c1; OPEN rcv FOR SELECT a FROM t WHERE b = 1; "
       "IF v > 1 AND v < 3 THEN NULL; v := 2; ELSIF v = 0 THEN v := 1; ELSE BEGIN NULL; END; END IF; "
       "CASE v WHEN 1 THEN NULL; WHEN 2 THEN v := 1; v := 2; ELSE NULL; END CASE; "
       "v := CASE v WHEN 1 THEN 'a' ELSE 'c' END; LOOP v := v + 1; EXIT WHEN v > 10; END LOOP; "
       "WHILE v < 10 LOOP v := v + 1; END LOOP; FOR i IN REVERSE 1 .. 10 LOOP NULL; v := i; END LOOP; "
       "FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP; <<o>> LOOP EXIT o; END LOOP o; "
       "FORALL i IN 1 .. 10 SAVE EXCEPTIONS UPDATE t SET a = 1 WHERE b = i; GOTO l; RAISE e; RETURN; "
       "EXCEPTION WHEN e OR no_data_found THEN v := 1; v := 2; WHEN OTHERS THEN RAISE; END;",
       {}},
      {"DECLARE CURSOR c1 (p1 NUMBER, p2 IN VARCHAR2 := 'a') RETURN t%ROWTYPE IS SELECT * FROM t WHERE a = p1; "
       "CURSOR c2 IS SELECT a FROM t; BEGIN NULL; END;",
       {"CURSOR c2 IS ", "p2 IN VARCHAR2 := 'a') RETURN t%ROWTYPE IS "}},
      {"CREATE OR REPLACE FUNCTION df (a IN NUMBER, bb IN OUT NOCOPY NUMBER := 1) RETURN NUMBER DETERMINISTIC "
       "AUTHID definer AS x NUMBER; yy VARCHAR2(10); PROCEDURE lp IS BEGIN NULL; END; "
       "BEGIN RETURN 1; EXCEPTION WHEN OTHERS THEN RETURN 0; END df;",
       {}},
      {"CREATE OR REPLACE PACKAGE pk AUTHID definer IS g NUMBER; FUNCTION f (a NUMBER, b NUMBER) RETURN NUMBER; "
       "PROCEDURE q (a IN NUMBER DEFAULT 1); END pk;",
       {}},
      {"CREATE OR REPLACE PACKAGE BODY pk IS FUNCTION f (a NUMBER, b NUMBER) RETURN NUMBER IS BEGIN RETURN a; END; "
       "PROCEDURE q (a IN NUMBER DEFAULT 1) IS BEGIN NULL; EXCEPTION WHEN no_data_found OR too_many_rows THEN NULL; "
       "END q; BEGIN g := 1; EXCEPTION WHEN OTHERS THEN NULL; END pk;",
       {}},
      {"CREATE OR REPLACE TRIGGER tr BEFORE INSERT OR UPDATE OF a, b ON t REFERENCING OLD AS o NEW AS n "
       "FOR EACH ROW WHEN (n.a > 0) DECLARE x NUMBER; BEGIN :n.a := 1; INSERT INTO u VALUES (1); END;",
       {}},
      {"CREATE OR REPLACE TYPE ot AS OBJECT (a NUMBER, b VARCHAR2(10), MEMBER FUNCTION f (x NUMBER) RETURN NUMBER, "
       "MAP MEMBER FUNCTION m RETURN NUMBER) NOT FINAL;",
       {}},
      {"CREATE OR REPLACE TYPE BODY ot AS MEMBER FUNCTION f (x NUMBER) RETURN NUMBER IS BEGIN RETURN x; END; "
       "MAP MEMBER FUNCTION m RETURN NUMBER IS BEGIN RETURN a; END; END;",
       {}},
      // Empty lines between the statements of bodies and the items of sections.
      {"create procedure p is\n  x number;\n\n  y number;\nbegin\n  loop\n    null;\n  end loop;\n\n"
       "  loop\n    null;\n\n    x := 1;\n  end loop;\n\n  if x > 1 then\n    null;\n\n    x := 2;\n"
       "  end if;\nend;",
       {}},
      {"create package pk is\n  g number;\n\n  procedure q;\n\n  function f return number;\nend pk;", {}},
      {"create package body pk is\n  procedure q is\n  begin\n    null;\n\n    null;\n  end;\n\n"
       "  function f return number is\n  begin\n    return 1;\n  end;\nbegin\n  q;\n\n  g := 1;\nend pk;",
       {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Sql);
    TOracleStmt s(r.Sql, true);
    // Checks the statement as parsed, with no cast to a unit, so DECLARE blocks and CREATE units
    // are handled alike.
    ASSERT_EQ(s.Statement->ErrorCount, 0);
    // Empty Allowed means no line of any text under the statement may end in a blank.
    EXPECT_EQ(LinesEndingInBlank(s.Statement), r.Allowed);
  }
}

// A unit analysed again makes its statements again: the same tree and texts.
TEST(PlsqlUnits, AnalysedAgainGivesTheSameTexts) {
  const char* sqls[] = {
      "CREATE PACKAGE BODY pk AS PROCEDURE q(a NUMBER) IS BEGIN NULL; END; BEGIN q(1); END pk;",
      "CREATE TRIGGER t BEFORE UPDATE ON emp FOR EACH ROW WHEN (new.a > 0) BEGIN :new.a := 1; END;",
      "CREATE TYPE t AS OBJECT (a NUMBER, MEMBER FUNCTION f RETURN NUMBER);",
      "CREATE TYPE BODY t AS MEMBER FUNCTION f RETURN NUMBER IS BEGIN RETURN a; END; END;",
  };
  for (const char* sql : sqls) {
    TOracleStmt s(sql, true);
    TPlsqlStatement* u = UnitOf(s);
    ASSERT_NE(u, nullptr) << sql;
    // Tree and plain text are taken before the second analysis, as the reference it must
    // reproduce.
    const std::string tree = Dump(u), text = WideToUtf8(u->GetAsText());
    // Analyses the same unit again in place. It must succeed and rebuild statements that dump and
    // print as before.
    EXPECT_EQ(u->ParseStatement(nullptr, true), 0) << sql;
    EXPECT_EQ(Dump(u), tree) << sql;
    EXPECT_EQ(WideToUtf8(u->GetAsText()), text) << sql;
    // The pretty text is taken after one re-analysis and compared after a second, so repeated
    // analyses keep the printer's output stable too.
    const std::string pretty = WideToUtf8(u->GetAsPrettyText());
    EXPECT_EQ(u->ParseStatement(nullptr, true), 0) << sql;
    EXPECT_EQ(WideToUtf8(u->GetAsPrettyText()), pretty) << sql;
  }
}

// Dropping the parse references leaves a trigger and an object type (with its
// attributes and methods) without any: nothing reads the parse tree after it.
TEST(PlsqlUnits, ClearReferencesDropsEveryParseReference) {
  {
    // A trigger with a WHEN clause, so every field checked below is set before the references are
    // dropped.
    TOracleStmt s("CREATE TRIGGER t BEFORE INSERT ON emp WHEN (new.a > 0) BEGIN NULL; END;", true);
    auto* trigger = dynamic_cast<TLzPlsql_Trigger*>(UnitOf(s)->RootStatement);
    ASSERT_NE(trigger, nullptr);
    // Checked non-null first, so the null after ClearReferences shows the reference was dropped,
    // not never set.
    ASSERT_NE(trigger->TableNameToken, nullptr);
    trigger->ClearReferences();
    EXPECT_EQ(trigger->TableNameToken, nullptr);
    EXPECT_EQ(trigger->Name, nullptr);
    EXPECT_EQ(trigger->CreatePrefix, nullptr);
    EXPECT_EQ(trigger->TriggerToken, nullptr);
    EXPECT_EQ(trigger->TimingClause, nullptr);
    EXPECT_EQ(trigger->EventClause, nullptr);
    EXPECT_EQ(trigger->WhenClause, nullptr);
    EXPECT_EQ(trigger->TriggerBody, nullptr);
    // The accessor must agree with the cleared field and return null as well.
    EXPECT_EQ(trigger->GetTriggerTableToken(), nullptr);
  }
  {
    TOracleStmt s("CREATE TYPE t AS OBJECT (a NUMBER, MEMBER PROCEDURE p) NOT FINAL;", true);
    auto* type = dynamic_cast<TLzPlsql_CreateType*>(UnitOf(s)->RootStatement);
    ASSERT_NE(type, nullptr);
    // The first attribute and method are taken before clearing, because Attributes and
    // ElementSpecs are null afterwards. Their own fields are then checked through these pointers.
    auto* attribute = dynamic_cast<TLzPlsql_AttributeDatatype*>(type->Attributes->GetItems(0));
    auto* method = dynamic_cast<TLzPlsql_ElementSpec*>(type->ElementSpecs->GetItems(0));
    // Heading must be set beforehand; otherwise its being null afterwards would prove nothing.
    ASSERT_TRUE(attribute != nullptr && method != nullptr && method->Heading != nullptr);
    type->ClearReferences();
    EXPECT_EQ(type->Name, nullptr);
    EXPECT_EQ(type->Attributes, nullptr);
    EXPECT_EQ(type->ElementSpecs, nullptr);
    EXPECT_EQ(type->FinalClause, nullptr);
    EXPECT_EQ(type->ObjectToken, nullptr);
    EXPECT_EQ(attribute->NameToken, nullptr);
    EXPECT_EQ(attribute->DataType, nullptr);
    EXPECT_EQ(method->MemberSpec, nullptr);
    EXPECT_EQ(method->Heading, nullptr);
  }
}

// Each printer given a node of another class says so instead of printing; the
// trigger's spells its class as stored.
TEST(PlsqlUnits, PrintersCheckTheirOwner) {
  // A node of a class none of these printers expect. The unique_ptr owns it, and each printer gets
  // the raw pointer.
  auto node = std::make_unique<TLz_DummyNode>();
  // Each printer is paired with the owner class name its message must carry; the trigger printer's
  // is "TLzPlsql_trigger", as that printer spells it.
  std::vector<std::pair<TCustomPP*, std::string>> printers = {
      {new TLzPlsql_SubProgramPP(node.get()), "TLzPlsql_SubProgram"},
      {new TLzPlsql_ParameterDeclPP(node.get()), "TLzPlsql_ParameterDecl"},
      {new TLzPlsql_ProcedureSpecStmtPP(node.get()), "TLzPlsql_ProcedureSpecStmt"},
      {new TLzPlsql_PackagePP(node.get()), "TLzPlsql_Package"},
      {new TLzPlsql_TriggerPP(node.get()), "TLzPlsql_trigger"},
      {new TLzPlsql_ExitStmtPP(node.get()), "TLzPlsql_ExitStmt"},
      {new TLzPlsql_GotoStmtPP(node.get()), "TLzPlsql_GotoStmt"},
      {new TLzPlsql_RaiseStmtPP(node.get()), "TLzPlsql_RaiseStmt"},
      {new TLzPlsql_ReturnStmtPP(node.get()), "TLzPlsql_ReturnStmt"},
  };
  for (const auto& [pp, name] : printers) {
    WideString text;
    // On the wrong owner, the printer writes its message into text instead of any SQL.
    pp->GetPrettyText(text);
    // The message has two parts: the class the printer wants, then the class it was given, here
    // TLz_DummyNode.
    EXPECT_EQ(WideToUtf8(text), "Owner class should be " + name + ", error classtype:TLz_DummyNode");
  }
}

}  // namespace
