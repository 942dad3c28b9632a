// PL/SQL declarations, type definitions, pragmas, loops and FORALL: their
// trees, texts, printers, layouts and analyses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>

#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/tessaro.h"
#include "dialects/oracle/plsqlblocks.h"
#include "dialects/oracle/plsqldecls.h"
#include "dialects/oracle/plsqlloops.h"
#include "dialects/oracle/plsqlsimple.h"
#include "statements/lzexpression.h"
#include "statements/plsqlstatement.h"
#include "tests/grammartestutil.h"
#include "tests/oracle/oracletestutil.h"

namespace plsqldecls_test {

using grammartest::Dump;
using oracletest::TOracleStmt;

// Every test starts from the default options and leaves them so.
class PlsqlDecls : public ::testing::Test {
 protected:
  // GlobalFmtOpt is one shared object that several tests below change (align option, case,
  // operator padding, parameter style and comma), so it is reset here before each test body runs;
  // without this a test would see whatever options the previous test left behind, and results
  // would depend on test order.
  void SetUp() override { GlobalFmtOpt->ApplyDefaults(); }
  // Resetting again after the body matters because an ASSERT_* failure returns from the test body
  // early and skips any reset written there, while TearDown still runs; this keeps a failed test
  // from passing its changed options on.
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};
using PlsqlLoops = PlsqlDecls;

// dynamic_cast yields nullptr when the parsed statement is not a TPlsqlStatement, and also when
// S.Statement is itself null, so callers must check the result before using it.
TPlsqlStatement* Unit(const TOracleStmt& S) { return dynamic_cast<TPlsqlStatement*>(S.Statement); }

// The statements of the unit's block: its declarations, else its body.
TLzStatementList* BlockStatements(const TOracleStmt& S, bool Declarations) {
  // A null unit falls through to a null block, so a non-PL/SQL statement makes this helper return
  // nullptr instead of dereferencing anything.
  TPlsqlStatement* u = Unit(S);
  // Only a unit whose root statement is a block has the declaration and body lists; for roots such
  // as CREATE TYPE (a TLzPlsql_TableTypeDefStmt or TLzPlsql_VarrayTypeDefStmt in the trees below)
  // the cast fails and the helper returns nullptr.
  auto* block = u != nullptr ? dynamic_cast<TLzPlsql_Block*>(u->RootStatement) : nullptr;
  if (block == nullptr) return nullptr;
  // The declaration path checks DeclSection for null before reading Stmts, so asking for
  // declarations of a block without a section gives nullptr, which the callers treat as a failure;
  // the body path reads ProcSect->Stmts directly.
  return Declarations ? (block->DeclSection != nullptr ? block->DeclSection->Stmts : nullptr) : block->ProcSect->Stmts;
}

// T names the statement class expected first in the list, e.g. TLzPlsql_VarDeclStmt for the
// declarations or TLzPlsql_LoopStmt for the body.
template <class T>
T* First(const TOracleStmt& S, bool Declarations) {
  // Declarations picks the list: true for the DECLARE section, false for the statements between
  // BEGIN and END.
  TLzStatementList* list = BlockStatements(S, Declarations);
  // A null list, an empty list or a first statement of another class all give nullptr;
  // GetStatements(0) is reached only when Count() is above zero.
  auto* s = list != nullptr && list->Count() > 0 ? dynamic_cast<T*>(list->GetStatements(0)) : nullptr;
  // EXPECT_NE, not ASSERT_NE, is used because gtest's ASSERT macros can only appear in functions
  // that return void; the failure is recorded here and the caller's own ASSERT_NE on the returned
  // pointer stops the test.
  EXPECT_NE(s, nullptr);
  return s;
}

// Runs the whole driver rather than the statement's own printer; the Layout column of the table
// below is checked against this, and its indentation (four spaces per level) differs from
// GetAsPrettyText's two.
std::string Formatted(const std::string& Sql) {
  // A fresh driver for the Oracle dialect on each call, so no parse state is carried from one
  // formatted text to the next; only the global options are shared.
  TCustomTessaro d(DbVOracle);
  // The driver takes wide text, so the UTF-8 test SQL is converted on the way in and the result
  // converted back on return.
  d.SetSqlText(Utf8ToWide(Sql));
  // PrettyPrint returns 0 on success; on any other value the driver's error messages are streamed
  // into the failure so the cause shows in the test log, and the text is still returned and
  // compared.
  EXPECT_EQ(d.PrettyPrint(), 0) << WideToUtf8(d.ErrorMessages());
  return WideToUtf8(d.FormattedSqlText().GetText());
}

// Each form in a unit: the unit's whole tree (the unit walks its root
// statement), its text, its pretty text and the driver's layout of it.
TEST_F(PlsqlDecls, TreeTextPrettyTextAndLayout) {
  // One row per form: the SQL and the four expected results for it, all with CRLF line ends;
  // Pretty and Layout end with a trailing CRLF, Text does not.
  struct Row {
    const char* Sql;
    // The tree as Dump prints it for the unit: class names with their tokens in order, expression
    // nodes as Class{text}; long expectations are split into adjacent string literals, which the
    // compiler joins, so a break in the middle of a class name does not change the string.
    const char* Tree;
    // GetAsText keeps the original keyword case of the PL/SQL part but writes embedded queries as
    // "Select"/"From" and separates a variable's name from its type by two spaces, e.g. "v
    // NUMBER".
    const char* Text;
    const char* Pretty;
    // The driver's layout: four-space indentation, a single space after a declared name when
    // nothing is aligned, and uppercase SQL keywords.
    const char* Layout;
  };
  const Row rows[] = {
      {"DECLARE v NUMBER; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarDeclStmt(v TLz_TypeName(NUMBER) ;)) "
       "BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  v  NUMBER;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  v  NUMBER;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    v NUMBER;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE v NUMBER NOT NULL := 1; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarDeclStmt(v TLz_TypeName(NUMBER) NOT "
       "NULL TLzPlsql_opt_declaration_expr(:= TLzCustomExpression{1}) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_Proc"
       "BasicStmt(TLzCust"
       "omExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  v  NUMBER NOT NULL := 1;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  v  NUMBER NOT NULL := 1;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    v NUMBER NOT NULL := 1;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE c CONSTANT VARCHAR2(10) DEFAULT 'x'; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarDeclStmt(c CONSTANT TLz_TypeName(VARCHAR2 "
       "( 10 )) TLzPlsql_opt_declaration_expr(DEFAULT TLzCustomExpression{'x'}) ;)) BEGIN TlzPlsql_ProcSect(TLz"
       "Plsql_ProcBasicSt"
       "mt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  c  CONSTANT VARCHAR2(10) DEFAULT 'x';\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  c  CONSTANT VARCHAR2(10) DEFAULT 'x';\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    c CONSTANT VARCHAR2(10) DEFAULT 'x';\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE SUBTYPE money IS NUMBER(10,2) NOT NULL; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarDeclStmt(SUBTYPE money "
       "IS TLz_TypeName(NUMBER "
       "( 10 , 2 )) NOT NULL ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) "
       "END ;))",
       "DECLARE\r\n  SUBTYPE money IS NUMBER(10,2) NOT NULL;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  SUBTYPE money IS NUMBER(10,2) NOT NULL;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    SUBTYPE money IS NUMBER(10, 2) NOT NULL;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -20001); BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarDeclStmt(e EXCEPTION ;) "
       "TLzPlsql_VarDeclStmt(PRAGMA "
       "EXCEPTION_INIT ( e , TLzCustomExpression{ -20001} ) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt("
       "TLzCustomExpressi"
       "on{NULL} ;)) END ;))",
       "DECLARE\r\n  e  EXCEPTION;\r\n  PRAGMA EXCEPTION_INIT(e, -20001);\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  e  EXCEPTION;\r\n  PRAGMA EXCEPTION_INIT(e,-20001);\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    e EXCEPTION;\r\n    PRAGMA EXCEPTION_INIT(e, -20001);\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE PRAGMA AUTONOMOUS_TRANSACTION; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_PragmaDeclStmt(PRAGMA AUTONOMOUS_TRANSACTION "
       ";)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  PRAGMA AUTONOMOUS_TRANSACTION;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  PRAGMA AUTONOMOUS_TRANSACTION;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    PRAGMA AUTONOMOUS_TRANSACTION;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE CURSOR c IS SELECT a FROM t; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_CursorDeclStmt(CURSOR c IS "
       "TSelectSqlStatement(SELECT "
       "a FROM t ;))) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  CURSOR c IS \r\n    Select a\r\n    From t;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  CURSOR c IS \r\n    SELECT a\r\n    FROM   t;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    CURSOR c IS\r\n      SELECT a\r\n      FROM   t;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE CURSOR c(p NUMBER, q IN VARCHAR2 := 'x') IS (SELECT 1 FROM dual); BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_CursorDeclStmt(CURSOR c ( "
       "TLzPlsql_CursorParamDecl(p "
       "TLz_TypeName(NUMBER)) , TLzPlsql_CursorParamDecl(q IN TLz_TypeName(VARCHAR2) TLzPlsql_opt_declaration_e"
       "xpr(:= "
       "TLzCustomExpression{'x'})) ) IS TSelectSqlStatement(( SELECT 1 FROM dual )) ;)) BEGIN TlzPlsql_ProcSect"
       "(TLzPlsql_ProcBas"
       "icStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  CURSOR c(p NUMBER,\r\n            q IN VARCHAR2 := 'x') IS \r\n    (Select 1\r\n    From "
       "dual);\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  CURSOR c(p NUMBER,\r\n            q IN VARCHAR2 := 'x') IS \r\n    (SELECT 1\r\n     FROM "
       "  dual);\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    CURSOR c(\r\n      p NUMBER,\r\n      q IN VARCHAR2 := 'x') IS\r\n      (SELECT 1\r\n "
       "      FROM   dual);\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE CURSOR c RETURN t%ROWTYPE IS SELECT * FROM t; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_CursorDeclStmt(CURSOR c RETURN "
       "TLz_TypeName(TLz_Attr{t} "
       "% ROWTYPE) IS TSelectSqlStatement(SELECT * FROM t ;))) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(T"
       "LzCustomExpressio"
       "n{NULL} ;)) END ;))",
       "DECLARE\r\n  CURSOR c RETURN t%ROWTYPE IS \r\n    Select *\r\n    From t;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  CURSOR c RETURN t%ROWTYPE IS \r\n    SELECT *\r\n    FROM   t;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    CURSOR c\r\n    RETURN t%ROWTYPE IS\r\n      SELECT *\r\n      FROM   t;\r\nBEGIN\r\n "
       "   NULL;\r\nEND;\r\n"},
      {"DECLARE CURSOR c (p NUMBER) RETURN r IS ((SELECT 1 FROM dual)); BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_CursorDeclStmt(CURSOR c ( "
       "TLzPlsql_CursorParamDecl(p "
       "TLz_TypeName(NUMBER)) ) RETURN TLz_TypeName(TLz_Attr{r}) IS TSelectSqlStatement(( ( SELECT 1 FROM dual "
       ") )) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  CURSOR c(p NUMBER) RETURN r IS \r\n    ((Select 1\r\n    From dual));\r\nBEGIN\r\n "
       " NULL;\r\nEND;",
       "DECLARE\r\n  CURSOR c(p NUMBER) RETURN r IS \r\n    ((SELECT 1\r\n      FROM   dual));\r\nBEGIN\r\n "
       " NULL;\r\nEND;\r\n",
       "DECLARE\r\n    CURSOR c (\r\n      p NUMBER)\r\n    RETURN r IS\r\n      ((SELECT 1\r\n        FROM "
       "  dual));\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE TYPE rc IS REF CURSOR; TYPE rt IS REF CURSOR RETURN emp%ROWTYPE; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_CursorDeclStmt(TYPE TLz_Attr{rc} IS REF "
       "CURSOR ;) TLzPlsql_CursorDeclStmt(TYPE TLz_Attr{rt} IS REF CURSOR RETURN TLz_TypeName(TLz_Attr{emp} "
       "% ROWTYPE) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  TYPE rc IS REF CURSOR;\r\n  TYPE rt IS REF CURSOR RETURN emp%ROWTYPE;\r\nBEGIN\r\n "
       " NULL;\r\nEND;",
       "DECLARE\r\n  TYPE rc IS REF CURSOR;\r\n  TYPE rt IS REF CURSOR RETURN emp%ROWTYPE;\r\nBEGIN\r\n "
       " NULL;\r\nEND;\r\n",
       "DECLARE\r\n    TYPE rc IS REF CURSOR;\r\n    TYPE rt IS REF CURSOR\r\n    RETURN emp%ROWTYPE;\r\nBEGIN\r\n "
       "   NULL;\r\nEND;\r\n"},
      {"DECLARE TYPE t IS TABLE OF NUMBER; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_TableTypeDefStmt(TYPE TLz_Attr{t} IS TABLE "
       "OF TLz_TypeName(NUMBER) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} "
       ";)) END ;))",
       "DECLARE\r\n  TYPE t IS TABLE OF NUMBER;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  TYPE t IS TABLE OF NUMBER;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    TYPE t\r\n      IS TABLE OF NUMBER;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE TYPE t IS TABLE OF VARCHAR2(10) NOT NULL INDEX BY VARCHAR2(20); BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_TableTypeDefStmt(TYPE TLz_Attr{t} IS TABLE "
       "OF TLz_TypeName(VARCHAR2 ( 10 )) NOT NULL TLzPlSql_TableTypeDef_IndexBy(INDEX BY TLz_TypeName(VARCHAR2 "
       "( 20 ))) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  TYPE t IS TABLE OF VARCHAR2(10) NOT NULL INDEX BY VARCHAR2(20);\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  TYPE t IS TABLE OF VARCHAR2(10) NOT NULL INDEX BY VARCHAR2(20);\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    TYPE t\r\n      IS TABLE OF VARCHAR2(10) NOT NULL INDEX BY VARCHAR2(20);\r\nBEGIN\r\n "
       "   NULL;\r\nEND;\r\n"},
      {"DECLARE TYPE t AS TABLE OF DATE INDEX BY BINARY_INTEGER; TYPE u IS TABLE OF t INDEX BY PLS_INTEGER; BEGIN "
       "NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_TableTypeDefStmt(TYPE TLz_Attr{t} AS TABLE "
       "OF TLz_TypeName(DATE) TLzPlSql_TableTypeDef_IndexBy(INDEX BY TLz_TypeName(BINARY_INTEGER)) "
       ";) TLzPlsql_TableTypeDefStmt("
       "TYPE TLz_Attr{u} IS TABLE OF TLz_TypeName(t) TLzPlSql_TableTypeDef_IndexBy(INDEX BY TLz_TypeName(PLS_IN"
       "TEGER)) "
       ";)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  TYPE t AS TABLE OF DATE INDEX BY BINARY_INTEGER;\r\n  TYPE u IS TABLE OF t "
       "INDEX BY PLS_INTEGER;\r\nBEGIN\r"
       "\n  NULL;\r\nEND;",
       "DECLARE\r\n  TYPE t AS TABLE OF DATE INDEX BY BINARY_INTEGER;\r\n  TYPE u IS TABLE OF T "
       "INDEX BY PLS_INTEGER;\r\nBEGIN\r"
       "\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    TYPE t\r\n      AS TABLE OF DATE INDEX BY BINARY_INTEGER;\r\n    TYPE u\r\n      IS TABLE "
       "OF T INDEX BY PLS_INTEGER;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
      {"DECLARE TYPE v IS VARYING ARRAY(5) OF DATE; TYPE w AS VARRAY(10) OF VARCHAR2(30) NOT NULL; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarrayTypeDefStmt(TYPE TLz_Attr{v} IS "
       "VARYING ARRAY ( 5 ) OF TLz_TypeName(DATE) ;) TLzPlsql_VarrayTypeDefStmt(TYPE TLz_Attr{w} AS VARRAY ( "
       "10 ) OF TLz_TypeName(VARCHAR2 ( 30 )) NOT NULL ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCu"
       "stomExpression{NU"
       "LL} ;)) END ;))",
       "DECLARE\r\n  TYPE v IS VARYING ARRAY(5) OF DATE;\r\n  TYPE w AS VARRAY(10) OF VARCHAR2(30) "
       "NOT NULL;\r\nBEGIN\r\n "
       " NULL;\r\nEND;",
       "DECLARE\r\n  TYPE v IS VARYING ARRAY(5) OF DATE;\r\n  TYPE w AS VARRAY(10) OF VARCHAR2(30) "
       "NOT NULL;\r\nBEGIN\r\n "
       " NULL;\r\nEND;\r\n",
       "DECLARE\r\n    TYPE v IS VARYING ARRAY(5) OF DATE;\r\n    TYPE w AS VARRAY(10) OF VARCHAR2(30) "
       "NOT NULL;\r\nBEGIN\r\n "
       "   NULL;\r\nEND;\r\n"},
      {"DECLARE TYPE r IS RECORD (a NUMBER, b VARCHAR2(10) := 'x'); BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_RecordTypeDefStmt(TYPE TLz_Attr{r} IS "
       "RECORD ( TLzPlsql_FieldDecl(a TLz_TypeName(NUMBER)) , TLzPlsql_FieldDecl(b TLz_TypeName(VARCHAR2 ( 10 "
       ")) TLzPlsql_opt_declaration_expr(:= TLzCustomExpression{'x'})) ) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_P"
       "rocBasicStmt(TLzC"
       "ustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  TYPE r IS RECORD(a NUMBER,\r\n                    b VARCHAR2(10) := 'x');\r\nBEGIN\r\n "
       " NULL;\r\nEND;",
       "DECLARE\r\n  TYPE r IS RECORD(a NUMBER,\r\n                    b VARCHAR2(10) := 'x');\r\nBEGIN\r\n "
       " NULL;\r\nEND;\r\n",
       "DECLARE\r\n    TYPE r IS RECORD (\r\n      a NUMBER,\r\n      b VARCHAR2(10) := 'x');\r\nBEGIN\r\n  "
       "  NULL;\r\nEND;\r\n"},
      {"DECLARE TYPE r IS RECORD (year DATE NOT NULL DEFAULT SYSDATE); BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_RecordTypeDefStmt(TYPE TLz_Attr{r} IS "
       "RECORD ( TLzPlsql_FieldDecl(year TLz_TypeName(DATE) NOT NULL TLzPlsql_opt_declaration_expr(DEFAULT "
       "TLzCustomExpression{S"
       "YSDATE})) ) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  TYPE r IS RECORD(year DATE NOT NULL DEFAULT SYSDATE);\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  TYPE r IS RECORD(year DATE NOT NULL DEFAULT SYSDATE);\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    TYPE r IS RECORD (\r\n      year DATE NOT NULL DEFAULT SYSDATE);\r\nBEGIN\r\n "
       "   NULL;\r\nEND;\r\n"},
      {"CREATE OR REPLACE TYPE num_list AS TABLE OF NUMBER;",
       "TPlsqlStatement(TLzPlsql_TableTypeDefStmt(TLzCreateOrReplace(CREATE OR REPLACE) TYPE TLz_Attr{num_list} "
       "AS TABLE OF TLz_TypeName(NUMBER) ;))",
       "CREATE OR REPLACE TYPE num_list AS TABLE OF NUMBER;",
       "CREATE OR REPLACE TYPE num_list AS TABLE OF NUMBER;\r\n",
       "CREATE OR REPLACE TYPE num_list\r\n  AS TABLE OF NUMBER;\r\n"},
      {"CREATE TYPE t OID 'AB12' IS TABLE OF NUMBER NOT NULL;",
       "TPlsqlStatement(TLzPlsql_TableTypeDefStmt(TLzCreateOrReplace(CREATE) TYPE TLz_Attr{t} OID 'AB12' IS "
       "TABLE OF TLz_TypeName(NUMBER) NOT NULL ;))",
       "CREATE TYPE t OID 'AB12' IS TABLE OF NUMBER NOT NULL;",
       "CREATE TYPE t OID 'AB12' IS TABLE OF NUMBER NOT NULL;\r\n",
       "CREATE TYPE t OID 'AB12'\r\n  IS TABLE OF NUMBER NOT NULL;\r\n"},
      {"CREATE TYPE v AS VARRAY(10) OF NUMBER;",
       "TPlsqlStatement(TLzPlsql_VarrayTypeDefStmt(TLzCreateOrReplace(CREATE) TYPE TLz_Attr{v} AS VARRAY ( 10 "
       ") OF TLz_TypeName(NUMBER) ;))",
       "CREATE TYPE v AS VARRAY(10) OF NUMBER;",
       "CREATE TYPE v AS VARRAY(10) OF NUMBER;\r\n",
       "CREATE TYPE v AS VARRAY(10) OF NUMBER;\r\n"},
      {"CREATE OR REPLACE TYPE w OID 'CD34' AS VARYING ARRAY(3) OF DATE;",
       "TPlsqlStatement(TLzPlsql_VarrayTypeDefStmt(TLzCreateOrReplace(CREATE OR REPLACE) TYPE TLz_Attr{w} OID "
       "'CD34' AS VARYING ARRAY ( 3 ) OF TLz_TypeName(DATE) ;))",
       "CREATE OR REPLACE TYPE w OID 'CD34' AS VARYING ARRAY(3) OF DATE;",
       "CREATE OR REPLACE TYPE w OID 'CD34' AS VARYING ARRAY(3) OF DATE;\r\n",
       "CREATE OR REPLACE TYPE w OID 'CD34' AS VARYING ARRAY(3) OF DATE;\r\n"},
      {"BEGIN LOOP x := x + 1; EXIT WHEN x > 10; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(LOOP "
       "TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{x}) := "
       "TLzCustomExpression{x + 1} ;) TLzPlsql_ExitStmt(EXIT WHEN TLzCustomExpression{x > 10} ;)) END LOOP ;)) END ;))",
       "BEGIN\r\n  LOOP\r\n    x := x + 1;\r\n\r\n    EXIT WHEN x > 10;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  LOOP\r\n    x := x\r\n           + 1;\r\n\r\n    EXIT WHEN x > 10;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    LOOP\r\n        x := x + 1;\r\n\r\n        EXIT WHEN x > 10;\r\n    END LOOP;\r\nEND;\r\n"},
      {"BEGIN WHILE i < 10 LOOP i := i + 1; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(WHILE "
       "TLzCustomExpression{i "
       "< 10} LOOP TlzPlsql_ProcSect(TLzPlsql_AssignStmt(TLzPlsql_ExprLeftSide(TLzCustomExpression{i}) "
       ":= TLzCustomExpression{i "
       "+ 1} ;)) END LOOP ;)) END ;))",
       "BEGIN\r\n  WHILE i < 10 LOOP\r\n    i := i + 1;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  WHILE i < 10 LOOP\r\n    i := i\r\n           + 1;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    WHILE i < 10 LOOP\r\n        i := i + 1;\r\n    END LOOP;\r\nEND;\r\n"},
      {"BEGIN FOR i IN 1..10 LOOP NULL; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(FOR "
       "i IN TLzCustomExpression{1}"
       " .. TLzCustomExpression{10} LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} "
       ";)) END LOOP ;)) END ;))",
       "BEGIN\r\n  FOR i IN 1.. 10 LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  FOR i IN 1.. 10 LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    FOR i IN 1..10 LOOP\r\n        NULL;\r\n    END LOOP;\r\nEND;\r\n"},
      {"BEGIN FOR i IN REVERSE 1..n LOOP NULL; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(FOR i IN REVERSE "
       "TLzCustomExpression{1} .. TLzCustomExpression{n} LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCusto"
       "mExpression{NULL}"
       " ;)) END LOOP ;)) END ;))",
       "BEGIN\r\n  FOR i IN REVERSE 1..n LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  FOR i IN REVERSE 1..n LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    FOR i IN REVERSE 1..n LOOP\r\n        NULL;\r\n    END LOOP;\r\nEND;\r\n"},
      {"BEGIN FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(FOR "
       "r IN TSelectSqlStatement(( "
       "SELECT a FROM t )) LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END LOOP "
       ";)) END ;))",
       "BEGIN\r\n  FOR r IN (Select a\r\n           From t)\r\n  LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  FOR r IN (SELECT a\r\n            FROM   t)\r\n  LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    FOR r IN (SELECT a\r\n              FROM   t) LOOP\r\n        NULL;\r\n    "
       "END LOOP;\r\nEND;\r\n"},
      {"BEGIN FOR r IN c(5, 'x') LOOP NULL; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(FOR "
       "r IN TLz_Attr{c} "
       "( TLzCustomExpression{5} , TLzCustomExpression{'x'} ) LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLz"
       "CustomExpression{"
       "NULL} ;)) END LOOP ;)) END ;))",
       "BEGIN\r\n  FOR r IN c(5,'x') LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  FOR r IN c(5,'x') LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    FOR r IN c(5, 'x') LOOP\r\n        NULL;\r\n    END LOOP;\r\nEND;\r\n"},
      {"BEGIN FOR r IN c() LOOP NULL; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(FOR "
       "r IN TLz_Attr{c} "
       "( ) LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END LOOP ;)) END ;))",
       "BEGIN\r\n  FOR r IN c() LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  FOR r IN c() LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    FOR r IN c() LOOP\r\n        NULL;\r\n    END LOOP;\r\nEND;\r\n"},
      {"BEGIN FOR r IN c LOOP NULL; END LOOP; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(FOR "
       "r IN TLz_Attr{c} "
       "LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END LOOP ;)) END ;))",
       "BEGIN\r\n  FOR r IN c LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;",
       "BEGIN\r\n  FOR r IN c LOOP\r\n    NULL;\r\n  END LOOP;\r\nEND;\r\n",
       "BEGIN\r\n    FOR r IN c LOOP\r\n        NULL;\r\n    END LOOP;\r\nEND;\r\n"},
      {"BEGIN <<outer>> LOOP NULL; END LOOP outer; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_LoopStmt(<< outer >> "
       "LOOP TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCustomExpression{NULL} ;)) END LOOP outer ;)) END ;))",
       "BEGIN\r\n  <<outer>>\r\n  LOOP\r\n    NULL;\r\n  END LOOP outer;\r\nEND;",
       "BEGIN\r\n  <<outer>>\r\n  LOOP\r\n    NULL;\r\n  END LOOP outer;\r\nEND;\r\n",
       "BEGIN\r\n    <<outer>>\r\n    LOOP\r\n        NULL;\r\n    END LOOP outer;\r\nEND;\r\n"},
      {"BEGIN FORALL i IN 1..n INSERT INTO t VALUES (a(i)); END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_ForallStmt(FORALL i "
       "IN TLzPlSql_bounds_clause(TLzCustomExpression{1} .. TLzCustomExpression{n}) TLzPlsql_SqlStmt(TInsertSql"
       "Statement(INSERT "
       "INTO TLzTable(TLz_Attr{t}) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{a(i)})) "
       ") ;)))) END ;))",
       "BEGIN\r\n  FORALL i IN 1..n\r\n    insert into t values (a(i));\r\nEND;",
       "BEGIN\r\n  FORALL i IN 1..n\r\n    INSERT INTO t\r\n    VALUES     (A(i));\r\nEND;\r\n",
       "BEGIN\r\n    FORALL i IN 1..n\r\n      INSERT INTO t\r\n      VALUES      (A(i));\r\nEND;\r\n"},
      {"BEGIN FORALL i IN INDICES OF a SAVE EXCEPTIONS DELETE FROM t WHERE id = a(i); END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_ForallStmt(FORALL i "
       "IN TLzPlSql_bounds_clause(INDICES OF a) SAVE EXCEPTIONS TLzPlsql_SqlStmt(TDeleteSqlStatement(DELETE "
       "FROM TLzTable(TLz_Attr{t}) WHERE TLzCustomExpression{id = a(i)} ;)))) END ;))",
       "BEGIN\r\n  FORALL i IN INDICES OF a SAVE EXCEPTIONS\r\n    Delete from t\r\n    Where id = a(i);\r\nEND;",
       "BEGIN\r\n  FORALL i IN INDICES OF a SAVE EXCEPTIONS\r\n    DELETE FROM t\r\n    WHERE   "
       "    id = A(i);\r\nEND;\r\n",
       "BEGIN\r\n    FORALL i IN INDICES OF a SAVE EXCEPTIONS\r\n      DELETE FROM t\r\n      WHERE "
       " id = A(i);\r\nEND;\r\n"},
      {"BEGIN FORALL i IN INDICES OF a BETWEEN 2 AND 5 UPDATE t SET x = 1; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_ForallStmt(FORALL i "
       "IN TLzPlSql_bounds_clause(INDICES OF a BETWEEN TLzCustomExpression{2} AND TLzCustomExpression{5}) "
       "TLzPlsql_SqlStmt(TUpda"
       "teSqlStatement(UPDATE TLzTable(TLz_Attr{t}) SET TLzFieldList(TLzField(TLzCustomExpression{x = 1})) ;)))) "
       "END ;))",
       "BEGIN\r\n  FORALL i IN INDICES OF a BETWEEN 2 AND 5\r\n    update t set x = 1;\r\nEND;",
       "BEGIN\r\n  FORALL i IN INDICES OF a BETWEEN 2 AND 5\r\n    UPDATE t\r\n    SET    x = 1;\r\nEND;\r\n",
       "BEGIN\r\n    FORALL i IN INDICES OF a BETWEEN 2 AND 5\r\n      UPDATE t\r\n      SET    x = 1;\r\nEND;\r\n"},
      {"BEGIN FORALL i IN VALUES OF idx DELETE FROM t; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl() BEGIN TlzPlsql_ProcSect(TLzPlsql_ForallStmt(FORALL i "
       "IN TLzPlSql_bounds_clause(VALUES OF idx) TLzPlsql_SqlStmt(TDeleteSqlStatement(DELETE FROM "
       "TLzTable(TLz_Attr{t}) "
       ";)))) END ;))",
       "BEGIN\r\n  FORALL i IN VALUES OF idx\r\n    Delete from t;\r\nEND;",
       "BEGIN\r\n  FORALL i IN VALUES OF idx\r\n    DELETE FROM t;\r\nEND;\r\n",
       "BEGIN\r\n    FORALL i IN VALUES OF idx\r\n      DELETE FROM t;\r\nEND;\r\n"},
      // The types of plain variables line up; a constant's stays.
      {"DECLARE a NUMBER; bbbbb NUMBER := 1; c CONSTANT NUMBER := 2; ccc DATE; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_VarDeclStmt(a TLz_TypeName(NUMBER) ;) "
       "TLzPlsql_VarDeclStmt(bbbbb TLz_TypeName(NUMBER) TLzPlsql_opt_declaration_expr(:= TLzCustomExpression{1}) "
       ";) TLzPlsql_VarDeclStmt(c CONSTANT TLz_TypeName(NUMBER) TLzPlsql_opt_declaration_expr(:= "
       "TLzCustomExpression{2}) "
       ";) TLzPlsql_VarDeclStmt(ccc TLz_TypeName(DATE) ;)) BEGIN TlzPlsql_ProcSect(TLzPlsql_ProcBasicStmt(TLzCu"
       "stomExpression{NU"
       "LL} ;)) END ;))",
       "DECLARE\r\n  a  NUMBER;\r\n  bbbbb  NUMBER := 1;\r\n  c  CONSTANT NUMBER := 2;\r\n  ccc  DATE;\r\nBEGIN\r\n "
       " NULL;\r\nEND;",
       "DECLARE\r\n  a      NUMBER;\r\n  bbbbb  NUMBER := 1;\r\n  c  CONSTANT NUMBER := 2;\r\n  "
       "ccc    DATE;\r\nBEGIN\r\n "
       " NULL;\r\nEND;\r\n",
       "DECLARE\r\n    a     NUMBER;\r\n    bbbbb NUMBER := 1;\r\n    c CONSTANT NUMBER := 2;\r\n "
       "   ccc   DATE;\r\nBEGIN\r\n "
       "   NULL;\r\nEND;\r\n"},
      // IN, or the type without it, lines up across the parameters.
      {"DECLARE CURSOR c(p NUMBER, qqq IN VARCHAR2, r DATE) IS SELECT 1 FROM dual; BEGIN NULL; END;",
       "TPlsqlStatement(TLzPlsql_Block(TLzPlsql_Decl(DECLARE TLzPlsql_CursorDeclStmt(CURSOR c ( "
       "TLzPlsql_CursorParamDecl(p "
       "TLz_TypeName(NUMBER)) , TLzPlsql_CursorParamDecl(qqq IN TLz_TypeName(VARCHAR2)) , TLzPlsql_CursorParamDecl(r "
       "TLz_TypeName(DATE)) ) IS TSelectSqlStatement(SELECT 1 FROM dual ;))) BEGIN TlzPlsql_ProcSect(TLzPlsql_P"
       "rocBasicStmt(TLzC"
       "ustomExpression{NULL} ;)) END ;))",
       "DECLARE\r\n  CURSOR c(p NUMBER,\r\n            qqq IN VARCHAR2,\r\n            r DATE) IS \r\n    Select "
       "1\r\n    From dual;\r\nBEGIN\r\n  NULL;\r\nEND;",
       "DECLARE\r\n  CURSOR c(p NUMBER,\r\n            qqq IN VARCHAR2,\r\n            r DATE) IS \r\n    SELECT "
       "1\r\n    FROM   dual;\r\nBEGIN\r\n  NULL;\r\nEND;\r\n",
       "DECLARE\r\n    CURSOR c(\r\n      p   NUMBER,\r\n      qqq IN VARCHAR2,\r\n      r   DATE) IS\r\n   "
       "   SELECT 1\r\n      FROM   dual;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n"},
  };
  // Every row goes through the same five checks; a new form is covered by adding a row, not code.
  for (const Row& r : rows) {
    // Puts the row's SQL into every failure message raised inside this iteration, so a mismatch
    // names the form that caused it.
    SCOPED_TRACE(r.Sql);
    TOracleStmt s(r.Sql, true);
    TPlsqlStatement* u = Unit(s);
    // ASSERT ends the whole test, not just this row, since nothing below can run without the unit.
    ASSERT_NE(u, nullptr);
    // Checked before the text comparisons so that a parse error shows up as such and not only as a
    // confusing text mismatch.
    EXPECT_EQ(u->ErrorCount, 0);
    // Dump walks from the unit, which reaches its root statement, so the expected tree always
    // starts with TPlsqlStatement(.
    EXPECT_EQ(Dump(u), r.Tree);
    EXPECT_EQ(WideToUtf8(u->GetAsText()), r.Text);
    EXPECT_EQ(WideToUtf8(u->GetAsPrettyText()), r.Pretty);
    // Formatted parses Sql again in its own driver; the layout is therefore independent of the
    // TOracleStmt parsed above.
    EXPECT_EQ(Formatted(r.Sql), r.Layout);
  }
}

// The kind of each declaration, its NOT NULL part and its value: "kind
// notnull value", the value as the clause's word and kind, or the error
// number's class.
TEST_F(PlsqlDecls, KindsNotNullAndValues) {
  // Six declarations, one of each kind tested below, in source order; the list index therefore
  // matches the order of the " | " parts in the expected string.
  TOracleStmt s(
      "DECLARE v NUMBER; w NUMBER NOT NULL := 1; c CONSTANT NUMBER DEFAULT 2; SUBTYPE st IS NUMBER NOT NULL; "
      "e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -1); BEGIN NULL; END;",
      true);
  TLzStatementList* list = BlockStatements(s, true);
  ASSERT_NE(list, nullptr);
  std::string got;
  for (int i = 0; i < list->Count(); ++i) {
    auto* v = dynamic_cast<TLzPlsql_VarDeclStmt*>(list->GetStatements(i));
    // ASSERT stops the test at the first statement of another class instead of dereferencing a
    // null pointer.
    ASSERT_NE(v, nullptr);
    got += (i > 0 ? " | " : "") + std::to_string(v->DeclKind) + " ";
    got += v->NotNullNode != nullptr ? std::to_string(v->NotNullNode->Int1) + std::to_string(v->IsNotNull()) : "-";
    // For an initialiser clause the first own token's source text and AssignKind are printed
    // together: ":=1" for w and "DEFAULT2" for the constant, so the token and the kind must agree.
    if (auto* d = dynamic_cast<TLzPlsql_opt_declaration_expr*>(v->DefaultClause))
      got += " " + WideToUtf8(plsqlstmt::OwnToken(d, 0)->SourceCode) + std::to_string(d->AssignKind);
    else if (v->DefaultClause != nullptr)
      got += " " + WideToUtf8(v->DefaultClause->ClassName());
    got += " " + WideToUtf8(v->GetRawName());
  }
  EXPECT_EQ(got,
            "1 00 v | 1 11 :=1 w | 2 00 DEFAULT2 c | 3 11 st | 5 - e | 6 - TLzCustomExpression e");
}

// The printer pads the name to its column width: on the right with the
// keyword-align option left, on the left with it right; the name's case is
// taken once.
TEST_F(PlsqlDecls, PrinterPadsTheNameAndKeepsItsCase) {
  // A single declaration keeps the arithmetic simple: the printed text is exactly the name, the
  // padding and "NUMBER;".
  TOracleStmt s("DECLARE v NUMBER; BEGIN NULL; END;", true);
  auto* v = First<TLzPlsql_VarDeclStmt>(s, true);
  ASSERT_NE(v, nullptr);
  // The printer is created explicitly so that its AlignWidth can be set before the first pretty
  // print.
  v->CreatePP();
  ASSERT_NE(v->Printer(), nullptr);
  // Width 8 for a one-letter name: "v" plus seven pad spaces makes eight characters, then the
  // usual two spaces before the type, ten characters in all before "NUMBER".
  v->Printer()->AlignWidth = 8;
  EXPECT_EQ(WideToUtf8(v->GetAsPrettyText()), "v         NUMBER;");
  // With right alignment the padding moves in front: seven spaces, then "v", still followed by two
  // spaces.
  GlobalFmtOpt->VarDecl_alignOption = aloRight;
  EXPECT_EQ(WideToUtf8(v->GetAsPrettyText()), "       v  NUMBER;");
  // The right-align option is left on; with width 0 there is nothing to pad, so the result matches
  // the unaligned "v  NUMBER;" either way.
  v->Printer()->AlignWidth = 0;
  // The identifier case option is changed only after the printer has already produced the name, so
  // the two checks below expect the lowercase "v" from the source to stay.
  GlobalFmtOpt->case_identifier = coUppercase;
  EXPECT_EQ(WideToUtf8(v->GetDeclaredName()), "v");
  EXPECT_EQ(WideToUtf8(v->GetAsPrettyText()), "v  NUMBER;");
}

// The options the texts and the layout follow: ":=" without spaces when the
// arithmetic operators have none (DEFAULT keeps them), and wrapped cursor
// parameters on one line.
TEST_F(PlsqlDecls, OptionsOfValuesAndParameters) {
  // Only this option is changed for the first check; the layout shows ":=1" with no spaces while
  // "DEFAULT 2" keeps its space, since DEFAULT is a keyword and not an operator.
  GlobalFmtOpt->WSPadding_OperatorArithmetic = false;
  EXPECT_EQ(Formatted("DECLARE v NUMBER NOT NULL := 1; c NUMBER DEFAULT 2; BEGIN NULL; END;"),
            "DECLARE\r\n    v NUMBER NOT NULL:=1;\r\n    c NUMBER DEFAULT 2;\r\nBEGIN\r\n    NULL;\r\nEND;\r\n");
  // Puts the options back so that the parameter checks below see only their own changes and not
  // the missing operator padding.
  GlobalFmtOpt->ApplyDefaults();
  GlobalFmtOpt->Parameters_Style = asWrapped;
  // The cursor is parsed after the style is set, but its texts are produced on demand, so later
  // option changes still affect GetAsText without a new parse.
  TOracleStmt s("DECLARE CURSOR c(p NUMBER, q IN VARCHAR2 := 'x') IS (SELECT 1 FROM dual); BEGIN NULL; END;", true);
  auto* c = First<TLzPlsql_CursorDeclStmt>(s, true);
  ASSERT_NE(c, nullptr);
  // Wrapped parameters stay on one line joined by a bare comma, "p NUMBER,q IN VARCHAR2 := 'x'";
  // the query sits two spaces in because the statement is printed alone, outside any block.
  EXPECT_EQ(WideToUtf8(c->GetAsText()), "CURSOR c(p NUMBER,q IN VARCHAR2 := 'x') IS \r\n  (Select 1\r\n  From dual);");
  // Stacked with the comma first: the second parameter moves to its own line starting with ",",
  // ten spaces in, one column past the start of p after "CURSOR c(".
  GlobalFmtOpt->Parameters_Style = asStacked;
  GlobalFmtOpt->Parameters_Comma = lfBeforeComma;
  EXPECT_EQ(WideToUtf8(c->GetAsText()), "CURSOR c(p NUMBER\r\n          ,q IN VARCHAR2 := 'x') IS \r\n  (Select 1\r\n  From dual);");
}

// The pragmas of a package specification, each made from its item: tree and
// text; the names of RESTRICT_REFERENCES become one comma chain.
TEST_F(PlsqlDecls, PackagePragmasAndCursorSpecification) {
  TOracleStmt s(
      "CREATE PACKAGE p IS PRAGMA SERIALLY_REUSABLE; PRAGMA RESTRICT_REFERENCES (get_sal, WNDS, WNPS); "
      "PRAGMA RESTRICT_REFERENCES (DEFAULT, WNDS); PRAGMA TIMESTAMP ('2000-01-01:12:00:00'); "
      "CURSOR c RETURN emp%ROWTYPE; END p;",
      true);
  TPlsqlStatement* u = Unit(s);
  ASSERT_NE(u, nullptr);
  // The package is reached through u->Root and not RootStatement, since the items checked here
  // come from it and not from a block.
  auto* package = dynamic_cast<_TLzPlsql_Package*>(u->Root);
  ASSERT_NE(package, nullptr);
  ASSERT_NE(package->Items, nullptr);
  const struct {
    const char* Tree;
    const char* Text;
    const char* Names;
  } rows[] = {
      {"TLzPlsql_PragmaDeclStmt(PRAGMA SERIALLY_REUSABLE ;)", "PRAGMA SERIALLY_REUSABLE;", ""},
      {"TLzPlsql_PragmaDeclStmt(PRAGMA RESTRICT_REFERENCES ( get_sal , WNDS , WNPS ) ;)",
       "PRAGMA RESTRICT_REFERENCES(get_sal,WNDS,WNPS);", "get_sal,WNDS,WNPS"},
      {"TLzPlsql_PragmaDeclStmt(PRAGMA RESTRICT_REFERENCES ( DEFAULT , WNDS ) ;)",
       "PRAGMA RESTRICT_REFERENCES(DEFAULT,WNDS);", "WNDS"},
      {"TLzPlsql_PragmaDeclStmt(PRAGMA TIMESTAMP ( '2000-01-01:12:00:00' ) ;)",
       "PRAGMA TIMESTAMP('2000-01-01:12:00:00');", ""},
      {"TLzPlsql_CursorDeclStmt(CURSOR c RETURN TLz_TypeName(TLz_Attr{emp} % ROWTYPE) ;)",
       "CURSOR c RETURN emp%ROWTYPE;", ""},
  };
  // The item count must match the table exactly, so an added or lost item fails here before the
  // rows are compared by index.
  ASSERT_EQ(package->Items->GetCount(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < package->Items->GetCount(); ++i) {
    SCOPED_TRACE(rows[i].Text);
    // Build makes a statement from each raw package item with the unit passed in; the result is
    // checked against the same tree and texts that the declarations in a block would produce.
    TCustomSqlStatement* made = plsqlstmt::Build(package->Items->GetItems(i), u);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Dump(made), rows[i].Tree);
    EXPECT_EQ(WideToUtf8(made->GetAsText()), rows[i].Text);
    // For these forms the pretty text equals the plain text, so one expected string serves both.
    EXPECT_EQ(WideToUtf8(made->GetAsPrettyText()), rows[i].Text);
    if (auto* p = dynamic_cast<TLzPlsql_PragmaDeclStmt*>(made)) {
      // A missing chain compares as the empty string, which the rows without names expect.
      EXPECT_EQ(p->NamesExpression != nullptr ? WideToUtf8(p->NamesExpression->GetAsText()) : "", rows[i].Names);
      // The operator is checked only when there are at least two names: one name (WNDS alone)
      // needs no comma node, so its chain is not required to be one.
      if (p->NamesExpression != nullptr && p->Names->GetCount() > 1) {
        EXPECT_EQ(p->NamesExpression->oper, Expr_Comma);
      }
    }
  }
}

// A cursor's query and a FOR loop's are parsed with their statement as parent.
TEST_F(PlsqlDecls, QueriesParseUnderTheirStatement) {
  // Each query is looked up through its own statement, the cursor in the declarations and the loop
  // in the body.
  TOracleStmt d("DECLARE CURSOR c IS SELECT a FROM t; BEGIN NULL; END;", true);
  auto* c = First<TLzPlsql_CursorDeclStmt>(d, true);
  ASSERT_NE(c, nullptr);
  ASSERT_NE(c->Query, nullptr);
  // The query is parsed as part of analysing the unit, not on first use.
  EXPECT_TRUE(c->Query->IsParsed);
  // The query's Statement must be the cursor itself, not the unit or the block.
  EXPECT_EQ(c->Query->Statement, c);
  TOracleStmt l("BEGIN FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP; END;", true);
  // false selects the body list, where the FOR loop is the first statement.
  auto* loop = First<TLzPlsql_LoopStmt>(l, false);
  ASSERT_NE(loop, nullptr);
  ASSERT_NE(loop->Query, nullptr);
  EXPECT_TRUE(loop->Query->IsParsed);
  EXPECT_EQ(loop->Query->Statement, loop);
}

// A cursor's query that does not parse fails the cursor's analysis and its
// errors reach the unit; so does a loop's.
TEST_F(PlsqlDecls, QueryErrorsReachTheUnit) {
  // One broken query inside a cursor and one inside a FOR loop; both must fail in the same way.
  for (const char* sql : {"DECLARE CURSOR c IS SELECT FROM WHERE; BEGIN NULL; END;",
                          "BEGIN FOR r IN (SELECT FROM WHERE) LOOP NULL; END LOOP; END;"}) {
    SCOPED_TRACE(sql);
    TOracleStmt s(sql, true);
    TPlsqlStatement* u = Unit(s);
    ASSERT_NE(u, nullptr);
    // The unit's error count is the check that the query's errors were passed up from the nested
    // statement.
    EXPECT_GT(u->ErrorCount, 0);
    // rfind with position 0 is a starts-with test: SQL beginning with DECLARE has the failing
    // cursor in the declarations, the other has the failing loop in the body.
    TLzStatementList* list = BlockStatements(s, std::string(sql).rfind("DECLARE", 0) == 0);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Count(), 0);
    // The statement holding the broken query is marked as not parsed, while the unit still exists
    // and keeps its lists.
    EXPECT_FALSE(list->GetStatements(0)->IsParsed);
  }
}

// ClearReferences drops what refers into the parse: a declaration its name,
// type, NOT NULL part and value; a FORALL its bounds' parts; a loop and a
// pragma theirs.
TEST_F(PlsqlDecls, ClearReferencesDropsTheParseReferences) {
  // A declaration with all four parts (name, type, NOT NULL and value), so that each one can be
  // seen going to null.
  TOracleStmt d("DECLARE v NUMBER NOT NULL := 1; BEGIN NULL; END;", true);
  auto* v = First<TLzPlsql_VarDeclStmt>(d, true);
  ASSERT_NE(v, nullptr);
  // Checked first so that the null seen after the clear is known to come from ClearReferences and
  // not from a parse that never set it.
  ASSERT_NE(v->DefaultClause, nullptr);
  v->ClearReferences();
  EXPECT_EQ(v->NameToken, nullptr);
  EXPECT_EQ(v->DataType, nullptr);
  EXPECT_EQ(v->DefaultClause, nullptr);
  EXPECT_EQ(v->NotNullNode, nullptr);
  // The NotNull flag is reset to 0 along with its node, so IsNotNull-style checks cannot report a
  // part that is gone.
  EXPECT_EQ(v->NotNull, 0);

  TOracleStmt f("BEGIN FORALL i IN INDICES OF a BETWEEN 2 AND 5 DELETE FROM t; END;", true);
  auto* forall = First<TLzPlsql_ForallStmt>(f, false);
  ASSERT_NE(forall, nullptr);
  // The bounds clause is taken before the clear so that its parts can still be checked whatever
  // happens to forall->Bounds itself.
  TLzPlSql_bounds_clause* b = forall->Bounds;
  ASSERT_NE(b, nullptr);
  forall->ClearReferences();
  EXPECT_EQ(forall->IndexToken, nullptr);
  EXPECT_EQ(forall->SqlStatement, nullptr);
  // The parts are cast to their common base so that the braced list has one element type, which a
  // range-for over a braced list needs; INDICES, OF, the collection, BETWEEN, both bounds and AND
  // must all be null.
  for (TLzVisitedAbs* part : {static_cast<TLzVisitedAbs*>(b->IndicesToken), static_cast<TLzVisitedAbs*>(b->OfToken),
                              static_cast<TLzVisitedAbs*>(b->CollectionName), static_cast<TLzVisitedAbs*>(b->BetweenToken),
                              static_cast<TLzVisitedAbs*>(b->LowerBound), static_cast<TLzVisitedAbs*>(b->AndToken),
                              static_cast<TLzVisitedAbs*>(b->UpperBound)})
    EXPECT_EQ(part, nullptr);

  TOracleStmt l("BEGIN FOR r IN c(1, 2) LOOP NULL; END LOOP; END;", true);
  auto* loop = First<TLzPlsql_LoopStmt>(l, false);
  ASSERT_NE(loop, nullptr);
  // Checked first so that a null argument expression after the clear could not pass by accident.
  ASSERT_NE(loop->ArgumentExpression, nullptr);
  loop->ClearReferences();
  // LoopKind is not a parse reference and stays as parsed; only the links into the parse are
  // dropped.
  EXPECT_EQ(loop->LoopKind, 1);
  EXPECT_EQ(loop->CursorName, nullptr);
  EXPECT_EQ(loop->Arguments, nullptr);
  // The statement section object survives the clear; only its list of statements is dropped.
  EXPECT_EQ(loop->StatementSection->Statements, nullptr);
  // The argument expression itself survives, but the left operand it held has been dropped.
  EXPECT_EQ(loop->ArgumentExpression->lexpr.Peek(), nullptr);
}

// After ClearReferences every statement of every form still gives its texts
// and its walk (from what it kept), without a fault.
TEST_F(PlsqlDecls, TextsAfterClearReferences) {
  // TESSARO_TEST_DATA_DIR is supplied by the build; a missing file gives an empty text, and the
  // ASSERTs below stop on it.
  std::ifstream in(std::filesystem::path(TESSARO_TEST_DATA_DIR) / "oracle" / "plsql_declarations_and_loops.sql");
  std::stringstream script;
  script << in.rdbuf();
  const std::string text = script.str();
  // The unit runs from the first DECLARE to the first line that starts with "/", the line that
  // ends a PL/SQL unit in such a script; the newline in the pattern keeps a "/" inside an
  // expression from matching.
  const size_t start = text.find("DECLARE"), end = text.find("\n/");
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  TOracleStmt s(text.substr(start, end - start), true);
  // Clearing a unit that did not parse would test nothing, so a parse error stops the test here.
  ASSERT_EQ(Unit(s)->ErrorCount, 0);
  int cleared = 0;
  // Declarations first, then the body, so every top-level statement of both lists is cleared.
  for (bool declarations : {true, false}) {
    TLzStatementList* list = BlockStatements(s, declarations);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->Count(); ++i) {
      // Each statement must derive from TLzPlsql_Stmt, the class that has ClearReferences.
      auto* st = dynamic_cast<TLzPlsql_Stmt*>(list->GetStatements(i));
      ASSERT_NE(st, nullptr);
      st->ClearReferences();
      ++cleared;
      // Text, pretty text and walk are all produced from what the statement kept; the class name
      // is put into the failure message so a failing form can be found.
      EXPECT_NO_THROW({
        st->GetAsText();
        st->GetAsPrettyText();
        Dump(st);
      }) << WideToUtf8(st->ClassName());
    }
  }
  // A lower bound on the number of cleared statements guards against cutting the script at the
  // wrong place and checking only a few forms.
  EXPECT_GT(cleared, 30);
}

// The cursor arguments of a FOR loop become one comma chain; none without
// arguments.
TEST_F(PlsqlLoops, CursorArgumentsExpression) {
  // Arguments is the text of the loop's argument chain, or empty when there is none.
  const struct {
    const char* Sql;
    const char* Arguments;
  } rows[] = {
      {"BEGIN FOR r IN c(5, 'x') LOOP NULL; END LOOP; END;", "5,'x'"},
      {"BEGIN FOR r IN c(5) LOOP NULL; END LOOP; END;", "5"},
      {"BEGIN FOR r IN c() LOOP NULL; END LOOP; END;", ""},
      {"BEGIN FOR r IN c LOOP NULL; END LOOP; END;", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Sql);
    TOracleStmt s(r.Sql, true);
    auto* loop = First<TLzPlsql_LoopStmt>(s, false);
    ASSERT_NE(loop, nullptr);
    // A null expression and one with empty text both map to "", so the two rows with c() and c
    // both pass when no chain is built.
    EXPECT_EQ(loop->ArgumentExpression != nullptr ? WideToUtf8(loop->ArgumentExpression->GetAsText()) : "",
              r.Arguments);
  }
}

// A printer given a node of another class says so; the pragma's message
// spells its class with a lower-case "stmt".
TEST_F(PlsqlDecls, PrinterOwnerChecks) {
  // The node is owned here and outlives the printers that point at it; it belongs to none of the
  // classes these printers expect.
  auto node = std::make_unique<TLz_DummyNode>();
  const struct {
    // Each printer is built for one node class and given the dummy node instead.
    TCustomPP* Printer;
    const char* Class;
  } rows[] = {
      {new TLzPlsql_VarDeclStmtPP(node.get()), "TLzPlsql_VarDeclStmt"},
      {new TLzPlsql_CursorDeclStmtPP(node.get()), "TLzPlsql_CursorDeclStmt"},
      {new TLzPlsql_TableTypeDefStmtPP(node.get()), "TLzPlsql_TableTypeDefStmt"},
      {new TLzPlsql_VarrayTypeDefStmtPP(node.get()), "TLzPlsql_VarrayTypeDefStmt"},
      {new TLzPlsql_RecordTypeDefStmtPP(node.get()), "TLzPlsql_RecordTypeDefStmt"},
      {new TLzPlsql_PragmaDeclStmtPP(node.get()), "TLzPlsql_PragmaDeclstmt"},
      {new TLzPlsql_LoopStmtPP(node.get()), "TLzPlsql_LoopStmt"},
      {new TLzPlsql_ForallStmtPP(node.get()), "TLzPlsql_ForallStmt"},
      {new TLzPlsql_opt_declaration_exprPP(node.get()), "TLzPlsql_opt_declaration_expr"},
      {new TLzPlsql_CursorParamDeclPP(node.get()), "TLzPlsql_CursorParamDecl"},
      {new TLzPlsql_FieldDeclPP(node.get()), "TLzPlsql_FieldDecl"},
  };
  // Every printer reports the mismatch in the text it returns instead of printing anything of the
  // node.
  for (const auto& r : rows) {
    WideString text;
    r.Printer->GetPrettyText(text);
    // The message is the expected class, then ", error classtype:" and the class of the node
    // actually given.
    EXPECT_EQ(WideToUtf8(text), std::string("Owner class should be ") + r.Class + ", error classtype:TLz_DummyNode");
  }
}

// The PL/SQL scripts of tests/data/oracle together (declarations and loops,
// control statements, stored units): each unit parses without error, formats,
// scans back to its tokens, and formats again to the same text.
TEST_F(PlsqlDecls, ScriptOfEveryFormFormats) {
  // The counts start at zero and CheckCorpusAt adds to them, once per script and statement found.
  grammartest::TCorpusCounts counts;
  grammartest::CheckCorpusAt(DbVOracle, std::filesystem::path(TESSARO_TEST_DATA_DIR) / "oracle", counts);
  // Exactly three scripts are expected, so adding or removing a script in the directory changes
  // this number.
  EXPECT_EQ(counts.Scripts, 3);
  EXPECT_GT(counts.Statements, 0);
  // No statement may be left unparsed in any script.
  EXPECT_EQ(counts.NeverParsed, 0);
  // Every statement must parse without error; Clean counts those that do.
  EXPECT_EQ(counts.Clean, counts.Statements);
  // Every statement must also go through the formatter.
  EXPECT_EQ(counts.Formatted, counts.Statements);
  // Reformatted collects statements whose second formatting differs from the first; it must stay
  // empty, so formatting a formatted text changes nothing.
  EXPECT_TRUE(counts.Reformatted.empty());
}

}  // namespace plsqldecls_test
