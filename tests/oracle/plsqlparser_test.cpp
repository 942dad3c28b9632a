// The PL/SQL parser: the shared loop over the tables generated from
// dialects/oracle/lzyaccoracleplsql.y, fed by the Oracle scanner: the trees of
// the units, the embedded SQL statements with their raw tokens, recovery at
// statement boundaries and the unit statement that runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/parserfactory.h"
#include "core/tessaro.h"
#include "dialects/oracle/lzyaccoracleplsql.h"
#include "dialects/oracle/plsqlnodes.h"
#include "grammartestutil.h"
#include "nodes/nameparts.h"
#include "nodes/noderowcheck.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"
#include "statements/plsqlstatement.h"
#include "sharedtestutil.h"

namespace plsqlparsertest {

// One report of the error sink.
struct TReport {
  // Hint text the parser passed to the error sink, converted to UTF-8; the tests compare it with a
  // run of upper-cased token names or with "Unknown".
  std::string Hint;
  // Source text of the token the report names; it is empty when the error falls at the end of the
  // input, as the end-of-input cases expect.
  std::string Token;
};

// Sql scanned and parsed as one unit by the PL/SQL parser (no statement: the
// parser keeps what it makes).
struct TRun {
  // Owns the scanned tokens the parser reads through its TokenList. Members are destroyed in
  // reverse order, so Parser goes before the list it points into.
  std::unique_ptr<TSourceTokenList> Tokens;
  // Null when the factory makes no PL/SQL parser for the vendor; the run then comes back unparsed.
  std::unique_ptr<TLzCustomParser> Parser;
  // Filled by the sink lambda of ParseUnit, one entry per report, in the order the parser reports
  // them.
  std::vector<TReport> Reports;
  // -9 marks a run whose yyparse never ran. Otherwise it is yyparse's return: 0 for every case
  // here except the input "BEGIN NULL; END", which returns 1.
  int32_t Result = -9;

  // The tree the parse left in the parser. It is null when the input ends inside a unit and
  // nothing could be built.
  TLz_Node* Root() const { return Parser->RootNode; }
  template <class C>
  C* RootAs() const {
    // Null when there is no root or the root is of another class, so a test can ASSERT on it
    // before reading fields.
    return dynamic_cast<C*>(Parser->RootNode);
  }
};

// Scans Sql with the Oracle scanner and runs the PL/SQL grammar over the tokens as one unit. The
// tree, the reports and the result stay in the returned TRun.
std::unique_ptr<TRun> ParseUnit(const std::string& Sql) {
  auto run = std::make_unique<TRun>();
  run->Tokens = grammartest::Scan(DbVOracle, Utf8ToWide(Sql));
  run->Parser = TLzParserFactory(DbVOracle).CreatePlsqlParser();
  // Without a parser the run keeps its tokens and the -9 result.
  if (!run->Parser) return run;
  // The statement node builders must be attached before yyparse, because the grammar's actions
  // build their nodes through them.
  run->Parser->Builders = &StatementNodeBuilders();
  // The lambda keeps a raw pointer to the heap TRun. The unique_ptr only moves on return, so the
  // address stays valid for as long as the caller holds the run.
  TRun* r = run.get();
  // Keeps only the hint and the token of each report. The first argument and the two integers are
  // ignored.
  run->Parser->SetOnSyntaxError([r](uint8_t, const WideString& Hint, const WideString& Token, int32_t, int32_t) {
    r->Reports.push_back({WideToUtf8(Hint), WideToUtf8(Token)});
    return true;
  });
  // The parser reads its input from this list, and the list is still owned by the run.
  run->Parser->TokenList = run->Tokens.get();
  run->Result = run->Parser->yyparse();
  return run;
}

// Printable text of a tree part. A token gives its source text as written; a node gives GetAsText,
// whose spacing and case can differ from the source (" a (+)", "a or b and c"). An absent part
// reads "<nil>", so the expected values can name absence.
std::string Text(TLzVisitedAbs* Part) {
  if (Part == nullptr) return "<nil>";
  if (auto* t = dynamic_cast<TSourceToken*>(Part)) return WideToUtf8(t->SourceCode);
  // Anything that is not a token is taken to be a node.
  return WideToUtf8(static_cast<TLz_Node*>(Part)->GetAsText());
}

std::string Tokens(const TSourceTokenList& List) {
  std::string s;
  for (TSourceToken* t : List.Items) s += WideToUtf8(t->SourceCode);
  return s;
}

std::string ClassOf(TLzVisitedAbs* Part) {
  auto* n = dynamic_cast<TLz_Node*>(Part);
  return n != nullptr ? WideToUtf8(n->ClassName()) : "<none>";
}

// Units of every kind parse without error into the statement class of the
// unit.
TEST(PlsqlParser, UnitsParseIntoTheirStatementClass) {
  // Each case pairs a unit with the class its root must have. The cases cover blocks, subprograms,
  // packages, triggers, object types, collection types and a lone EXECUTE IMMEDIATE.
  const struct {
    const char* Sql;
    const char* Root;
  } cases[] = {
      {"BEGIN NULL; END;", "_TLzPlsql_Block"},
      {"<<outer>> DECLARE x NUMBER; BEGIN NULL; END outer;", "_TLzPlsql_Block"},
      {"DECLARE BEGIN NULL; END;", "_TLzPlsql_Block"},
      {"DECLARE a NUMBER; DECLARE b NUMBER; BEGIN NULL; END;", "_TLzPlsql_Block"},
      {"DECLARE x NUMBER NOT NULL := 1; y CONSTANT NUMBER DEFAULT 2; SUBTYPE s IS NUMBER NOT NULL; "
       "e EXCEPTION; PRAGMA EXCEPTION_INIT(e, -60); PRAGMA AUTONOMOUS_TRANSACTION; BEGIN NULL; END;",
       "_TLzPlsql_Block"},
      {"DECLARE x emp.sal%TYPE; r emp%ROWTYPE; t my_type; u scott.my_type; n NUMBER(10,2); "
       "v VARCHAR2(20 CHAR); c NATIONAL CHAR VARYING(10); d VARCHAR2(10) CHARACTER SET cs; "
       "i INTERVAL DAY(2) TO SECOND(6); b BINARY_DOUBLE; a NUMBER[] [5]; ts TIMESTAMP(3) WITH LOCAL TIME ZONE; "
       "rr REF t; p PLS_INTEGER; l LONG RAW; BEGIN NULL; END;",
       "_TLzPlsql_Block"},
      {"BEGIN x := a + b * c; y := a MOD b * c; z := PRIOR a = b; w := a(+); v := a * * 2; u := a ** 2; "
       "IF SQL%NOTFOUND THEN NULL; END IF; q := SQL%BULK_EXCEPTIONS(1).ERROR_CODE; END;",
       "_TLzPlsql_Block"},
      {"BEGIN x := y NOT LIKE 'a%' ESCAPE '\\'; x := y NOT BETWEEN 1 AND 2; x := y = ANY (SELECT a FROM t); "
       "x := y = ALL (1, 2); x := (a, b) IN (SELECT a, b FROM t); x := (a, b) OVERLAPS (c, d); "
       "x := y IS NOT NULL; x := y IS OF (t); x := tab(1)(2); x := tab(1, 5)(2); x := tab(1)(2).f; "
       "x := y <= z AND y != z; x := y ^= z; END;",
       "_TLzPlsql_Block"},
      {"BEGIN x := a.b.c.d; y := emp@remote; z := emp@!; t.DELETE(1); pkg.proc.DELETE; n := COUNT(*); "
       "n := SUM(DISTINCT x); n := f(); n := EXTRACT(YEAR FROM d); n := EXTRACT(x, y); "
       "s := TRIM(LEADING '0' FROM s); s := TRIM(s); n := CAST(x AS NUMBER(5)); n := (obj).m(1); "
       "n := (obj).a.b(); n := f(x).attr; END;",
       "_TLzPlsql_Block"},
      {"BEGIN x := CASE x WHEN 1 THEN 'a' ELSE 'b' END; CASE WHEN c THEN p; ELSE q; END CASE; "
       "CASE x WHEN 1 THEN NULL; END CASE lbl; END;",
       "_TLzPlsql_Block"},
      {"BEGIN SELECT a INTO b FROM t WHERE c = (SELECT 1 FROM dual); INSERT INTO t VALUES (1); "
       "UPDATE t SET a = 1; DELETE FROM t; MERGE INTO t USING s ON (t.a = s.a) WHEN MATCHED THEN UPDATE SET b = 1; "
       "COMMIT; ROLLBACK; SAVEPOINT sp; SET TRANSACTION READ ONLY; LOCK TABLE t IN SHARE MODE; "
       "WITH q AS (SELECT 1 x FROM dual) SELECT x INTO y FROM q; <<l>> UPDATE t SET a = 1; END;",
       "_TLzPlsql_Block"},
      {"BEGIN p; q(1, 'a'); o.m(2); OPEN c(1, x); OPEN c; CLOSE s.c; OPEN rc FOR SELECT * FROM t; "
       "OPEN rc FOR 'select 1 from dual' USING x; FETCH c BULK COLLECT INTO t LIMIT 100; FETCH c INTO a, b; "
       "EXECUTE IMMEDIATE s; EXECUTE IMMEDIATE s INTO a, b USING 1, 'x', IN OUT z RETURN INTO r; PIPE ROW (r); "
       "EXCEPTION WHEN NO_DATA_FOUND OR TOO_MANY_ROWS THEN NULL; WHEN OTHERS THEN NULL; END;",
       "_TLzPlsql_Block"},
      {"BEGIN IF a THEN NULL; ELSIF b THEN NULL; ELSIF c THEN NULL; ELSE NULL; END IF; "
       "LOOP EXIT WHEN done; END LOOP; EXIT EXIT; FOR i IN REVERSE 1 .. n LOOP NULL; END LOOP; "
       "FOR TYPE IN 1 .. 2 LOOP NULL; END LOOP; FOR r IN (SELECT 1 FROM dual) LOOP NULL; END LOOP; "
       "FOR r IN c LOOP NULL; END LOOP; FOR r IN c(1) LOOP NULL; END LOOP; FOR r IN c() LOOP NULL; END LOOP; "
       "<<outer>> FOR i IN 1 .. 3 LOOP NULL; END LOOP outer; WHILE x < 3 LOOP x := x + 1; END LOOP; "
       "FORALL i IN 1 .. n SAVE EXCEPTIONS UPDATE t SET a = 1; "
       "FORALL i IN INDICES OF tab BETWEEN 1 AND n DELETE FROM t WHERE a = 1; "
       "FORALL i IN VALUES OF v INSERT INTO t VALUES (1); GOTO l; RAISE; RAISE e; RETURN; RETURN x + 1; "
       "<<l>> NULL; END;",
       "_TLzPlsql_Block"},
      {"DECLARE TYPE t IS TABLE OF NUMBER INDEX BY PLS_INTEGER; TYPE t2 AS TABLE OF NUMBER NOT NULL; "
       "TYPE t3 IS TABLE OF NUMBER INDEX BY VARCHAR2(30); TYPE v IS VARYING ARRAY(10) OF VARCHAR2(20); "
       "TYPE r IS RECORD (a NUMBER, b t.c%TYPE NOT NULL := 1, FUNCTION NUMBER, YEAR NUMBER); "
       "CURSOR c (p IN NUMBER := 1, q NUMBER) RETURN t%ROWTYPE IS SELECT * FROM t; "
       "CURSOR c2 IS (SELECT 1 FROM dual) "
       "CURSOR c3 IS ((SELECT 1 FROM dual)); TYPE rc IS REF CURSOR;; "
       "PROCEDURE p IS BEGIN NULL; END; FUNCTION f RETURN NUMBER PIPELINED IS BEGIN NULL; END; "
       "PROCEDURE q; BEGIN NULL; END;",
       "_TLzPlsql_Block"},
      {"CREATE OR REPLACE PROCEDURE p (a IN NUMBER, b OUT NOCOPY VARCHAR2) IS BEGIN NULL; END p;",
       "_TLzPlsql_SubProgram"},
      {"PROCEDURE p IS BEGIN NULL; END;", "_TLzPlsql_SubProgram"},
      {"CREATE PROCEDURE p() AUTHID current_user AS x NUMBER; BEGIN NULL; END", "_TLzPlsql_SubProgram"},
      {"FUNCTION f RETURN t PARALLEL_ENABLE DETERMINISTIC AUTHID x IS BEGIN NULL; END;", "_TLzPlsql_SubProgram"},
      {"CREATE FUNCTION f RETURN t PIPELINED IS x NUMBER; BEGIN NULL; END;", "_TLzPlsql_SubProgram"},
      {"CREATE PROCEDURE EXIT IS BEGIN NULL; END EXIT;", "_TLzPlsql_SubProgram"},
      {"CREATE PROCEDURE s.p ( , p NUMBER, SELF NUMBER, COMMENT NUMBER, TYPE NUMBER) IS BEGIN NULL; END;",
       "_TLzPlsql_SubProgram"},
      {"CREATE PACKAGE p AUTHID current_user IS x NUMBER; PRAGMA SERIALLY_REUSABLE; "
       "PRAGMA RESTRICT_REFERENCES (DEFAULT, a, b); PRAGMA TIMESTAMP ('2001'); CURSOR c RETURN t; "
       "TYPE rc IS REF CURSOR;; FUNCTION f RETURN NUMBER; PROCEDURE q(a NUMBER); END p;",
       "_TLzPlsql_Package"},
      {"CREATE PACKAGE BODY p IS x NUMBER; PROCEDURE q IS BEGIN NULL; END; BEGIN NULL; "
       "EXCEPTION WHEN OTHERS THEN NULL; END;",
       "_TLzPlsql_Package"},
      {"CREATE OR REPLACE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON tab REFERENCING NEW AS n OLD AS o "
       "FOR EACH ROW WHEN (n.a > 0) BEGIN :new.x := 1; END;",
       "_TLzPlsql_Trigger"},
      {"CREATE TRIGGER t AFTER CREATE OR DROP ON SCHEMA BEGIN NULL; END;", "_TLzPlsql_Trigger"},
      {"CREATE TRIGGER t AFTER LOGON ON DATABASE BEGIN NULL; END;", "_TLzPlsql_Trigger"},
      {"CREATE TRIGGER t AFTER logon OR logoff ON scott.SCHEMA BEGIN NULL; END;", "_TLzPlsql_Trigger"},
      {"CREATE TRIGGER t AFTER ALTER ON s.SCHEMA CALL p", "_TLzPlsql_Trigger"},
      {"CREATE TRIGGER t INSTEAD OF DELETE ON NESTED TABLE c OF v REFERENCING PARENT AS p FOR EACH ROW "
       "BEGIN NULL; END;",
       "_TLzPlsql_Trigger"},
      {"TRIGGER t BEFORE DELETE ON x REFERENCING OLD o NEW n BEGIN NULL; END;", "_TLzPlsql_Trigger"},
      {"CREATE OR REPLACE TYPE t OID '1234' AUTHID current_user AS OBJECT (a NUMBER, NOT FINAL MEMBER PROCEDURE p, "
       "MAP MEMBER FUNCTION f RETURN NUMBER) NOT FINAL NOT INSTANTIABLE;",
       "_TLzPlsql_CreateType"},
      {"CREATE TYPE t UNDER s (a NUMBER);", "_TLzPlsql_CreateType"},
      {"CREATE TYPE t;", "_TLzPlsql_CreateType"},
      {"CREATE TYPE s.t AS OBJECT (a NUMBER) INSTANTIABLE", "_TLzPlsql_CreateType"},
      {"CREATE TYPE BODY t AS MEMBER PROCEDURE p IS BEGIN NULL; END; ORDER MEMBER FUNCTION f RETURN NUMBER IS "
       "BEGIN RETURN 1; END; END;",
       "_TLzPlsql_CreateType"},
      {"CREATE OR REPLACE TYPE t AS TABLE OF NUMBER;", "_TLzPlsql_TableTypeDefStmt"},
      {"TYPE t OID '1' IS TABLE OF NUMBER;", "_TLzPlsql_TableTypeDefStmt"},
      {"CREATE TYPE v AS VARRAY(5) OF NUMBER;", "_TLzPlsql_VarrayTypeDefStmt"},
      {"EXECUTE IMMEDIATE 'drop table t';", "_TLzPlsql_ExecImmeStmt"},
  };
  // Each case is parsed afresh. A case passes only with result 0, no report and the expected root
  // class.
  for (const auto& c : cases) {
    // Tags any failure inside the loop with the SQL of the case.
    SCOPED_TRACE(c.Sql);
    auto run = ParseUnit(c.Sql);
    EXPECT_EQ(run->Result, 0);
    // On failure the message shows the first report's token and hint.
    EXPECT_TRUE(run->Reports.empty()) << (run->Reports.empty() ? "" : run->Reports[0].Token + " | " + run->Reports[0].Hint);
    EXPECT_EQ(ClassOf(run->Root()), c.Root);
  }
}

// The statements of the first block of a run.
TLz_List* BlockStatements(const TRun& R) {
  // Null when the root is not a block, for example a subprogram or a package.
  auto* b = R.RootAs<_TLzPlsql_Block>();
  return b != nullptr ? b->Statements : nullptr;
}
template <class C>
C* StatementAt(const TRun& R, int I) {
  TLz_List* l = BlockStatements(R);
  return l != nullptr && I < l->GetCount() ? dynamic_cast<C*>(l->GetItems(I)) : nullptr;
}
// The value of x := <Expr>; as the parse gives it.
TLzCustomExpression* AssignedValue(const TRun& R) {
  // Only the first statement is looked at, and it must be an assignment. Its value is returned as
  // an expression node, or null otherwise.
  auto* a = StatementAt<_TLzPlsql_AssignStmt>(R, 0);
  return a != nullptr ? dynamic_cast<TLzCustomExpression*>(a->ValueExpr) : nullptr;
}

// The factory gives the PL/SQL parser for Oracle only.
TEST(PlsqlParser, MadeByTheFactoryForOracleOnly) {
  auto parser = TLzParserFactory(DbVOracle).CreatePlsqlParser();
  ASSERT_NE(parser, nullptr);
  // ClassName returns a UTF-16 string, hence the u"" literal.
  EXPECT_EQ(parser->ClassName(), u"TLzParserOraclePlsql");
  EXPECT_EQ(parser->DbVendor, DbVOracle);
  EXPECT_EQ(parser->GrammarKind, 10);
  // Each of these vendors gets a null parser.
  for (uint8_t vendor : {DbVMssql, DbVMysql, DbVDB2, DbVAccess})
    EXPECT_EQ(TLzParserFactory(vendor).CreatePlsqlParser(), nullptr) << int(vendor);
}

TEST(PlsqlNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_PLSQL_NODES)); }

TEST(PlsqlParser, IndexAnswersAsTheTables) { grammartest::ExpectIndexAnswersAsTables(OraclePlsqlTables); }

TEST(PlsqlParser, BlockWithLabelDeclarationsAndEndLabel) {
  auto run = ParseUnit("<<outer>> DECLARE x NUMBER NOT NULL := 1; BEGIN NULL; END outer;");
  auto* b = run->RootAs<_TLzPlsql_Block>();
  ASSERT_NE(b, nullptr);
  // The label and the DECLARE token belong to the declaration section, not to the block node.
  auto* d = dynamic_cast<TLzPlsql_Decl*>(b->DeclSection);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d->LabelName), "outer");
  EXPECT_NE(d->LabelNode, nullptr);
  EXPECT_EQ(Text(d->DeclareToken), "DECLARE");
  ASSERT_NE(d->Declarations, nullptr);
  ASSERT_EQ(d->Declarations->GetCount(), 1);
  auto* v = dynamic_cast<_TLzPlsql_VarDeclStmt*>(d->Declarations->GetItems(0));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->DeclKind, 1);
  EXPECT_EQ(v->IsNotNull, 1);
  EXPECT_EQ(Text(v->ElementName), "x");
  EXPECT_EQ(Text(v->SemicolonToken), ";");
  auto* value = dynamic_cast<TLzPlsql_opt_declaration_expr*>(v->DefaultValue);
  ASSERT_NE(value, nullptr);
  // The default value here follows ':=' and gives AssignKind 1. The DEFAULT form of a parameter in
  // ParameterForms has a clause too.
  EXPECT_EQ(value->AssignKind, 1);
  // The block keeps the label that follows END.
  EXPECT_EQ(Text(b->EndLabel), "outer");
  EXPECT_EQ(b->ExceptionHandlers, nullptr);
  // The block's own token list holds only its keywords, BEGIN at 0 and END at 1, not the
  // statements between them.
  EXPECT_EQ(Text(b->GetTokenList()->GetSourceTokens(0)), "BEGIN");
  EXPECT_EQ(Text(b->GetTokenList()->GetSourceTokens(1)), "END");
  // An unlabelled NULL; is a call of the constant NULL.
  auto* call = StatementAt<_TLzPlsql_ProcBasicStmt>(*run, 0);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(static_cast<TLzCustomExpression*>(call->CallNode)->oper, Expr_Const);

  // A labelled block inside a statement list: the label is its declaration
  // section's, not a statement label.
  run = ParseUnit("BEGIN <<l>> BEGIN NULL; END; END;");
  auto* inner = StatementAt<_TLzPlsql_Block>(*run, 0);
  ASSERT_NE(inner, nullptr);
  // The block itself carries no label name.
  EXPECT_EQ(inner->LabelName, nullptr);
  EXPECT_EQ(Text(static_cast<TLzPlsql_Decl*>(inner->DeclSection)->LabelName), "l");
  // A label on a NULL statement makes it a NULL statement.
  run = ParseUnit("BEGIN <<l>> NULL; END;");
  auto* null = StatementAt<_TLzPlsql_NullStmt>(*run, 0);
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(Text(null->LabelName), "l");
}

// The SQL inside a unit: a statement object of its kind holding its raw
// tokens, up to and with its ';', or up to a ')' it did not open.
TEST(PlsqlParser, EmbeddedStatementsHoldTheirRawTokens) {
  // Each case is one SQL statement inside a block, with the class it must become and the raw text
  // it must hold.
  const struct {
    const char* Sql;
    const char* Class;
    const char* Tokens;
  } cases[] = {
      {"BEGIN SELECT a INTO b FROM t WHERE c = (SELECT 1 FROM dual); END;", "TSelectSqlStatement",
       "SELECT a INTO b FROM t WHERE c = (SELECT 1 FROM dual);"},
      {"BEGIN INSERT INTO t VALUES (';' /* ; */); END;", "TInsertSqlStatement", "INSERT INTO t VALUES (';' /* ; */);"},
      {"BEGIN WITH q AS (SELECT 1 x FROM dual) SELECT x INTO y FROM q; END;", "TSelectSqlStatement",
       "WITH q AS (SELECT 1 x FROM dual) SELECT x INTO y FROM q;"},
      {"BEGIN SET TRANSACTION READ ONLY; END;", "TSetTranscationSqlStatement", "SET TRANSACTION READ ONLY;"},
      {"BEGIN LOCK TABLE t IN SHARE MODE; END;", "TLockTableSqlStatement", "LOCK TABLE t IN SHARE MODE;"},
      {"BEGIN MERGE INTO t USING s ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1; END;", "TMergeSqlStatement",
       "MERGE INTO t USING s ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1;"},
      {"BEGIN COMMIT; END;", "TCommitSqlStatement", "COMMIT;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseUnit(c.Sql);
    // The PL/SQL grammar takes each statement without a report.
    EXPECT_TRUE(run->Reports.empty());
    auto* s = StatementAt<_TLzPlsql_SqlStmt>(*run, 0);
    ASSERT_NE(s, nullptr);
    // The ';' goes to the embedded statement, as its TerminatorToken and the last of its raw
    // tokens, so the PL/SQL wrapper keeps none.
    EXPECT_EQ(s->SemicolonToken, nullptr);
    auto* e = dynamic_cast<TCustomSqlStatement*>(s->SqlStatement);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ClassOf(e), c.Class);
    // The string ';' and the comment do not end the statement. The scanner gives each of them as
    // one token, so only a bare ';' token ends it.
    EXPECT_EQ(Tokens(e->SourceTokenList), c.Tokens);
    EXPECT_EQ(Text(e->TerminatorToken), ";");
  }
}

// A query in brackets keeps every bracket in its raw tokens, both as a FOR loop source and as the
// right side of IN.
TEST(PlsqlParser, BracketedQueriesGetTheirBrackets) {
  auto run = ParseUnit("BEGIN FOR r IN ((SELECT x FROM t)) LOOP NULL; END LOOP; "
                       "IF x IN (SELECT a FROM t) THEN NULL; END IF; END;");
  EXPECT_TRUE(run->Reports.empty());
  auto* loop = StatementAt<_TLzPlsql_LoopStmt>(*run, 0);
  ASSERT_NE(loop, nullptr);
  // 5 is the query-loop kind, as in LoopForms.
  EXPECT_EQ(loop->LoopKind, 5);
  auto* query = dynamic_cast<TCustomSqlStatement*>(loop->Query);
  ASSERT_NE(query, nullptr);
  // Both outer brackets stay. The statement ends at the ')' it did not open, so it has no
  // terminator.
  EXPECT_EQ(Tokens(query->SourceTokenList), "((SELECT x FROM t))");
  EXPECT_EQ(query->TerminatorToken, nullptr);
  auto* ifs = StatementAt<_TLzPlsql_IfStmt>(*run, 1);
  ASSERT_NE(ifs, nullptr);
  auto* in = dynamic_cast<TLzCustomExpression*>(ifs->Condition);
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->oper, Expr_In);
  // The right side of IN is an expression whose left operand holds the sub-query statement with
  // its brackets.
  auto* sub = dynamic_cast<TLzCustomExpression*>(in->rexpr.Get());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(Tokens(static_cast<TCustomSqlStatement*>(sub->lexpr.Get())->SourceTokenList), "(SELECT a FROM t)");
}

// The statement expression: kinds, operators and grouping of the operator
// levels, and what each keeps.
TEST(PlsqlParser, StatementExpressions) {
  // Each case is assigned to x in a block. The root of the parsed value must have the given kind,
  // operator token and GetAsText text.
  const struct {
    const char* Expr;
    TLzOpType Kind;
    const char* Op;
    const char* Text;
  } cases[] = {
      {"a + b * c", Expr_Arithmetic, "+", "a + b * c"},
      {"a - b - c", Expr_Arithmetic, "-", "a - b - c"},
      {"a MOD b * c", Expr_Arithmetic, "*", "a MOD b * c"},
      {"PRIOR a = b", Expr_Other, "PRIOR", " PRIOR a = b"},
      {"a(+)", Expr_OuterJoin, "(+)", " a (+)"},
      {"a * * 2", Expr_DoubleStar, "*", " a * * 2"},
      {"a ** 2", Expr_OP, "**", " a ** 2"},
      {"y NOT LIKE 'a%' ESCAPE '!'", Expr_NotLike, "NOT", "y NOT LIKE 'a%' ESCAPE '!'"},
      {"y NOT BETWEEN 1 AND 2", Expr_NotBetween, "NOT", "y NOT BETWEEN 1 AND 2"},
      {"y IS NOT NULL", Expr_IsNotNull, "<nil>", " y IS NOT NULL"},
      {"NOT a = b", Expr_NOT, "NOT", "NOT a = b"},
      {"a OR b AND c", Expr_OR, "OR", "a or b and c"},
      {"SQL%NOTFOUND", Expr_Plsql_sql_condition, "NOTFOUND", "SQL%NOTFOUND"},
      {"SQL%BULK_EXCEPTIONS(1).ERROR_CODE", Expr_Plsql_sql_condition, "BULK_EXCEPTIONS",
       "SQL%BULK_EXCEPTIONS(1).ERROR_CODE"},
      {"y ^= z", Expr_OP, "^=", " y ^= z"},
      {"y != z", Expr_Comparison, "!=", "y != z"},
      // The tested value and the types stay in the tree.
      {"y IS OF (t)", Expr_isoftype, "<nil>", "y IS OF ( t )"},
      {"y IS NOT OF TYPE (ONLY t, s)", Expr_isoftype, "<nil>", "y IS NOT OF TYPE ( ONLY t, s )"},
      // Every subscript stays in the element access.
      {"tab(1)(2)", Expr_ArrayAccess, "<nil>", "tab(1)(2)"},
      {"tab(1, 5)(2)", Expr_ArrayAccess, "<nil>", "tab(1,5)(2)"},
      {"tab(1)(2).f", Expr_ArrayAccess, "<nil>", "tab(1)(2).f"},
  };
  // Wraps each expression as "BEGIN x := <Expr>; END;" so that AssignedValue finds it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expr);
    auto run = ParseUnit(std::string("BEGIN x := ") + c.Expr + "; END;");
    EXPECT_TRUE(run->Reports.empty());
    TLzCustomExpression* e = AssignedValue(*run);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->oper, c.Kind);
    // A kind with no operator token, such as IS NOT NULL or an element access, reads "<nil>".
    EXPECT_EQ(Text(e->opname), c.Op);
    // The text is GetAsText's, which is why some cases start with a blank and "OR"/"AND" come back
    // lower-cased.
    EXPECT_EQ(Text(e), c.Text);
  }
}

// Shows which operator ends up at the root and how its operands are grouped.
TEST(PlsqlParser, OperatorLevelsGroupTheOperands) {
  auto run = ParseUnit("BEGIN x := a + b * c; END;");
  TLzCustomExpression* plus = AssignedValue(*run);
  ASSERT_NE(plus, nullptr);
  // In "a + b * c" the root is '+' and its right operand is the '*' node, so b * c is grouped
  // first.
  auto* times = dynamic_cast<TLzCustomExpression*>(plus->rexpr.Get());
  ASSERT_NE(times, nullptr);
  EXPECT_EQ(Text(times->opname), "*");

  // In "a || b + c" the root is '+' and its left operand is the concatenation a || b.
  run = ParseUnit("BEGIN x := a || b + c; END;");
  TLzCustomExpression* top = AssignedValue(*run);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(Text(top->opname), "+");
  EXPECT_EQ(static_cast<TLzCustomExpression*>(top->lexpr.Get())->oper, Expr_ConcatenationOP);

  // In "PRIOR a = b" the operand under PRIOR is the comparison a = b as a whole.
  run = ParseUnit("BEGIN x := PRIOR a = b; END;");
  top = AssignedValue(*run);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(static_cast<TLzCustomExpression*>(top->rexpr.Get())->oper, Expr_Comparison);
}

// Syntax the grammar rejects, as the PL/SQL forms define it.
TEST(PlsqlParser, RejectedForms) {
  // Each unit must draw at least one report. The result and the root are not checked.
  const char* cases[] = {
      "BEGIN CASE x WHEN 1 THEN NULL; END; END;",
      "BEGIN <<l>> EXECUTE IMMEDIATE 'x'; END;",
      "BEGIN <<l>> p(1); END;",
      "BEGIN PIPE ROW (a, b); END;",
      "BEGIN FETCH c INTO x LIMIT 1; END;",
      "BEGIN EXECUTE IMMEDIATE s USING x + 1; END;",
      "BEGIN OPEN rc FOR s USING IN x; END;",
      "BEGIN x := SQL%BULK_ROWCOUNT(i); END;",
      "BEGIN x := a AT LOCAL; END;",
      "DECLARE LOOP NUMBER; BEGIN NULL; END;",
      "DECLARE CURSOR c; BEGIN NULL; END;",
      "DECLARE TYPE rc AS REF CURSOR; BEGIN NULL; END;",
      "DECLARE TYPE r AS RECORD (a NUMBER); BEGIN NULL; END;",
      "DECLARE TYPE t IS TABLE OF NUMBER INDEX BY NUMBER; BEGIN NULL; END;",
      "DECLARE PRAGMA SERIALLY_REUSABLE; BEGIN NULL; END;",
      "CREATE PACKAGE p IS END;",
      "CREATE PACKAGE p IS PROCEDURE q IS BEGIN NULL; END; END;",
      "CREATE FUNCTION f RETURN t PIPELINED IS BEGIN NULL; END;",
      "FUNCTION f RETURN t DETERMINISTIC PARALLEL_ENABLE IS BEGIN NULL; END;",
      "CREATE TYPE t AS OBJECT (MEMBER FUNCTION f RETURN NUMBER);",
      "CREATE TYPE BODY t AS MEMBER PROCEDURE p IS BEGIN NULL; END; END t;",
  };
  for (const char* sql : cases) {
    SCOPED_TRACE(sql);
    auto run = ParseUnit(sql);
    EXPECT_FALSE(run->Reports.empty());
  }
}

// Keywords that stand as names, and those that do not.
TEST(PlsqlParser, KeywordsAsNames) {
  // These keywords, count, limit, last, new, old, pipe and pipelined, are taken as variable names,
  // in an assignment and as a label.
  auto run = ParseUnit("DECLARE count NUMBER; limit NUMBER; last NUMBER; new NUMBER; old NUMBER; pipe NUMBER; "
                       "pipelined NUMBER; BEGIN count := limit + last; <<exit>> NULL; END;");
  // The message reads the first report, and it is only evaluated when a report exists.
  EXPECT_TRUE(run->Reports.empty()) << run->Reports[0].Token;
  EXPECT_NE(run->Root(), nullptr);
}

// A statement the grammar cannot take becomes a dummy statement with its
// tokens; the parse goes on with the next statement.
TEST(PlsqlParser, RecoveryAtStatementBoundaries) {
  // Each case gives the number of reports and the statements the block ends up with, in order. A
  // dummy also shows its raw tokens.
  const struct {
    const char* Sql;
    int Reports;
    std::vector<std::string> Statements;  // class, and the raw tokens of a dummy
  } cases[] = {
      {"BEGIN x y z; NULL; END;", 1, {"_TLzPlsql_DummyStmt BEGIN x y z;", "_TLzPlsql_ProcBasicStmt"}},
      // The ';' that fails the statement ends it: the next one parses on its own.
      {"BEGIN x := ; y := 1; END;", 1, {"_TLzPlsql_DummyStmt BEGIN x := ;", "_TLzPlsql_AssignStmt"}},
      {"BEGIN NULL; IF THEN; NULL; END;", 1,
       {"_TLzPlsql_ProcBasicStmt", "_TLzPlsql_DummyStmt  IF THEN;", "_TLzPlsql_ProcBasicStmt"}},
      // Bad tokens in a row give one report; a bad one after a shift another.
      {"BEGIN x y z; a b; NULL; END;", 2,
       {"_TLzPlsql_DummyStmt BEGIN x y z;", "_TLzPlsql_DummyStmt  a b;", "_TLzPlsql_ProcBasicStmt"}},
      // A labelled block in a statement list keeps its label on its declaration section.
      {"BEGIN <<l>> BEGIN NULL; END; END;", 0, {"_TLzPlsql_Block"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseUnit(c.Sql);
    // With recovery the parse still ends with result 0, even after reports.
    EXPECT_EQ(run->Result, 0);
    EXPECT_EQ(static_cast<int>(run->Reports.size()), c.Reports);
    TLz_List* l = BlockStatements(*run);
    ASSERT_NE(l, nullptr);
    std::vector<std::string> got;
    // Builds "class" or "class raw-tokens" for each statement. Because whitespace is a token,
    // "_TLzPlsql_DummyStmt  IF THEN;" has two blanks: the one added here and the blank before IF.
    // The first dummy's tokens start at BEGIN.
    for (int i = 0; i < l->GetCount(); ++i) {
      std::string item = ClassOf(l->GetItems(i));
      if (auto* d = dynamic_cast<_TLzPlsql_DummyStmt*>(l->GetItems(i))) {
        item += " ";
        // A dummy without raw tokens shows as its class and one blank.
        for (int k = 0; d->RawTokens != nullptr && k < d->RawTokens->GetCount(); ++k)
          item += Text(d->RawTokens->GetItems(k));
      }
      got.push_back(item);
    }
    EXPECT_EQ(got, c.Statements);
  }
}

// Errors at the end of the input end the parse: reported once, never a loop.
TEST(PlsqlParser, ErrorsAtTheEndOfTheInputEndTheParse) {
  // Each case breaks off the input. It gives the expected result, whether a root exists, and the
  // report's token and hint; a null hint is not checked.
  const struct {
    const char* Sql;
    int32_t Result;
    bool Root;
    const char* Token;  // of the report
    const char* Hint;
  } cases[] = {
      {"BEGIN NULL; END", 1, false, "", "Unknown"},
      {"BEGIN x y", 0, false, "y", nullptr},
      {"DECLARE x NUMBER", 0, false, "", nullptr},
      {"BEGIN IF a THEN", 0, false, "", nullptr},
      {"CREATE PROCEDURE p IS BEGIN NULL; END", 0, true, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseUnit(c.Sql);
    EXPECT_EQ(run->Result, c.Result);
    // Only the complete CREATE PROCEDURE case keeps a tree. The others end with no root.
    EXPECT_EQ(run->Root() != nullptr, c.Root);
    if (c.Root) {
      EXPECT_TRUE(run->Reports.empty());
    } else {
      // Without a root there is exactly one report; the ASSERT stops the case before Reports[0] is
      // read.
      ASSERT_EQ(run->Reports.size(), 1u);
      EXPECT_EQ(run->Reports[0].Token, c.Token);
    }
    if (c.Hint != nullptr) {
      EXPECT_EQ(run->Reports[0].Hint, c.Hint);
    }
    // One end token at most was added.
    int ends = 0;
    // Tokens with code 0 are end tokens. The list may hold one at most, so a failure at the end
    // never repeats the append.
    for (TSourceToken* t : run->Tokens->Items) ends += t->TokenCode == 0 ? 1 : 0;
    EXPECT_LE(ends, 1);
  }
}

// The words of a node's own token list, one blank between them.
std::string Words(TLz_Node* Node) {
  // Joins the tokens of Node's own token list with one blank between them, for example "FOR IN
  // REVERSE .. LOOP END LOOP".
  std::string s;
  // A null node or a node without a token list gives an empty string.
  TSourceTokenList* list = Node != nullptr ? Node->GetTokenList() : nullptr;
  for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
    s += (s.empty() ? "" : " ") + Text(list->GetSourceTokens(i));
  return s;
}

// Each parameter form fills its mode, its mode words, NOCOPY, type and value.
TEST(PlsqlParser, ParameterForms) {
  // One parameter text and the fields it must fill.
  struct TCase {
    const char* Parameter;
    // As the table gives it: 1 with no mode, 2 for IN, 3 for OUT, 4 for IN OUT.
    int32_t Mode;
    const char* ModeWords;
    const char* Nocopy;
    const char* Type;
    bool HasDefault;
  };
  const TCase cases[] = {
      {"x NUMBER", 1, "", "<nil>", "NUMBER", false},
      {"x IN NUMBER DEFAULT 1", 2, "IN", "<nil>", "NUMBER", true},
      {"x OUT VARCHAR2", 3, "OUT", "<nil>", "VARCHAR2", false},
      {"x IN OUT t%ROWTYPE", 4, "IN OUT", "<nil>", "t%ROWTYPE", false},
      {"x IN NOCOPY NUMBER := 2", 2, "IN", "NOCOPY", "NUMBER", true},
      {"x OUT NOCOPY NUMBER", 3, "OUT", "NOCOPY", "NUMBER", false},
      {"x IN OUT NOCOPY s.t", 4, "IN OUT", "NOCOPY", "s.t", false},
  };
  for (const TCase& c : cases) {
    // Each parameter is the only one of a procedure, so it is item 0 of the list.
    const std::string sql = std::string("PROCEDURE p (") + c.Parameter + ") IS BEGIN NULL; END;";
    SCOPED_TRACE(sql);
    auto run = ParseUnit(sql);
    auto* p = run->RootAs<_TLzPlsql_SubProgram>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->Parameters != nullptr && p->Parameters->GetCount() == 1);
    auto* d = dynamic_cast<TLzPlsql_ParameterDecl*>(p->Parameters->GetItems(0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(d->NameToken), "x");
    EXPECT_EQ(d->Mode, c.Mode);
    // The node's own token list holds only the mode keywords. NOCOPY is kept apart in NoCopyToken,
    // so "IN NOCOPY" still reads "IN".
    EXPECT_EQ(Words(d), c.ModeWords);
    EXPECT_EQ(Text(d->NoCopyToken), c.Nocopy);
    // The type is read through GetAsText, so "t%ROWTYPE" and "s.t" come back whole.
    EXPECT_EQ(Text(d->DataType), c.Type);
    EXPECT_EQ(d->DefaultClause != nullptr, c.HasDefault);
  }
}

// EXIT with and without its label and its WHEN condition.
TEST(PlsqlParser, ExitForms) {
  // One EXIT form placed in a loop, with its label, condition and keywords.
  struct TCase {
    const char* Exit;
    const char* Label;
    const char* Condition;
    const char* Words;
  };
  const TCase cases[] = {
      {"EXIT", "<nil>", "<nil>", "EXIT"},
      {"EXIT outer", "outer", "<nil>", "EXIT"},
      {"EXIT outer WHEN i > 3", "outer", "i > 3", "EXIT WHEN"},
      {"EXIT WHEN i > 3", "<nil>", "i > 3", "EXIT WHEN"},
  };
  for (const TCase& c : cases) {
    // The EXIT is the only statement of a loop that is the first statement of the block.
    const std::string sql = std::string("BEGIN LOOP ") + c.Exit + "; END LOOP; END;";
    SCOPED_TRACE(sql);
    auto run = ParseUnit(sql);
    auto* loop = StatementAt<_TLzPlsql_LoopStmt>(*run, 0);
    ASSERT_TRUE(loop != nullptr && loop->Statements != nullptr);
    auto* e = dynamic_cast<_TLzPlsql_ExitStmt*>(loop->Statements->GetItems(0));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Text(e->TargetLabel), c.Label);
    EXPECT_EQ(Text(e->WhenCondition), c.Condition);
    // The label and the condition are not in the EXIT node's own token list; only EXIT and WHEN
    // are.
    EXPECT_EQ(Words(e), c.Words);
    EXPECT_EQ(Text(e->SemicolonToken), ";");
  }
}

// Each loop form: its kind, index, bounds, condition or cursor, and the
// keywords in its own token list.
TEST(PlsqlParser, LoopForms) {
  // One loop text and every field it must fill. "<nil>" marks a field the form leaves empty.
  struct TCase {
    const char* Loop;
    // As the table gives it: 1 LOOP, 2 WHILE, 3 FOR over a range, 4 with REVERSE, 5 over a query,
    // 7 over a cursor with brackets, 8 over a bare cursor.
    int32_t Kind;
    const char* Index;
    uint8_t Reverse;
    const char* Lower;
    const char* Upper;
    const char* While;
    const char* Cursor;
    int Arguments;  // -1: none
    const char* Query;
    const char* Words;
  };
  // Every form has a body of one NULL statement.
  const TCase cases[] = {
      {"LOOP NULL; END LOOP", 1, "<nil>", 0, "<nil>", "<nil>", "<nil>", "<nil>", -1, "", "LOOP END LOOP"},
      {"WHILE i < 3 LOOP NULL; END LOOP", 2, "<nil>", 0, "<nil>", "<nil>", "i < 3", "<nil>", -1, "",
       "WHILE LOOP END LOOP"},
      {"FOR i IN 1 .. n LOOP NULL; END LOOP", 3, "i", 0, "1", "n", "<nil>", "<nil>", -1, "",
       "FOR IN .. LOOP END LOOP"},
      {"FOR i IN REVERSE a + 1 .. 10 LOOP NULL; END LOOP", 4, "i", 1, "a + 1", "10", "<nil>", "<nil>", -1, "",
       "FOR IN REVERSE .. LOOP END LOOP"},
      {"FOR r IN (SELECT a FROM t) LOOP NULL; END LOOP", 5, "r", 0, "<nil>", "<nil>", "<nil>", "<nil>", -1,
       "(SELECT a FROM t)", "FOR IN LOOP END LOOP"},
      {"FOR r IN c LOOP NULL; END LOOP", 8, "r", 0, "<nil>", "<nil>", "<nil>", "c", -1, "", "FOR IN LOOP END LOOP"},
      {"FOR r IN c(1, 2) LOOP NULL; END LOOP", 7, "r", 0, "<nil>", "<nil>", "<nil>", "c", 2, "",
       "FOR IN ( ) LOOP END LOOP"},
      {"FOR r IN c() LOOP NULL; END LOOP", 7, "r", 0, "<nil>", "<nil>", "<nil>", "c", -1, "",
       "FOR IN ( ) LOOP END LOOP"},
  };
  for (const TCase& c : cases) {
    // The loop is the only statement of a block.
    const std::string sql = std::string("BEGIN ") + c.Loop + "; END;";
    SCOPED_TRACE(sql);
    auto run = ParseUnit(sql);
    EXPECT_EQ(run->Result, 0);
    auto* l = StatementAt<_TLzPlsql_LoopStmt>(*run, 0);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->LoopKind, c.Kind);
    EXPECT_EQ(Text(l->IndexName), c.Index);
    EXPECT_EQ(l->IsReverse, c.Reverse);
    EXPECT_EQ(Text(l->LowerBound), c.Lower);
    EXPECT_EQ(Text(l->UpperBound), c.Upper);
    EXPECT_EQ(Text(l->WhileCondition), c.While);
    EXPECT_EQ(Text(l->CursorName), c.Cursor);
    // "c()" is kind 7 like "c(1, 2)", but its argument list is null and counts as -1.
    EXPECT_EQ(l->CursorArguments != nullptr ? l->CursorArguments->GetCount() : -1, c.Arguments);
    auto* query = dynamic_cast<TCustomSqlStatement*>(l->Query);
    // A loop without a query compares as the empty string.
    EXPECT_EQ(query != nullptr ? Tokens(query->SourceTokenList) : "", c.Query);
    ASSERT_NE(l->Statements, nullptr);
    EXPECT_EQ(l->Statements->GetCount(), 1);
    EXPECT_EQ(Words(l), c.Words);
  }
}

// IF with and without ELSIF and ELSE branches.
TEST(PlsqlParser, IfForms) {
  struct TCase {
    const char* If;
    int Then, Elsifs, Else;  // statements, ELSIF clauses, statements; -1: none
    const char* Words;
  };
  const TCase cases[] = {
      {"IF a > 1 THEN x := 1; END IF", 1, -1, -1, "IF THEN END IF"},
      {"IF a > 1 THEN x := 1; y := 2; ELSE NULL; END IF", 2, -1, 1, "IF THEN ELSE END IF"},
      {"IF a > 1 THEN x := 1; ELSIF a > 0 THEN NULL; ELSIF b THEN NULL; END IF", 1, 2, -1, "IF THEN END IF"},
      {"IF a > 1 THEN x := 1; ELSIF a > 0 THEN NULL; ELSE NULL; NULL; END IF", 1, 1, 2, "IF THEN ELSE END IF"},
  };
  for (const TCase& c : cases) {
    const std::string sql = std::string("BEGIN ") + c.If + "; END;";
    SCOPED_TRACE(sql);
    auto run = ParseUnit(sql);
    EXPECT_EQ(run->Result, 0);
    auto* i = StatementAt<_TLzPlsql_IfStmt>(*run, 0);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(Text(i->Condition), "a > 1");
    EXPECT_EQ(i->ThenStatements != nullptr ? i->ThenStatements->GetCount() : -1, c.Then);
    EXPECT_EQ(i->ElsifList != nullptr ? i->ElsifList->GetCount() : -1, c.Elsifs);
    EXPECT_EQ(i->ElseStatements != nullptr ? i->ElseStatements->GetCount() : -1, c.Else);
    // ELSIF keywords are not among the IF node's words, although ELSE is.
    EXPECT_EQ(Words(i), c.Words);
  }
}

// Cursor declarations and a package's cursor specification.
TEST(PlsqlParser, CursorForms) {
  // One cursor declaration, or one package cursor specification, with its tokens and query.
  struct TCase {
    const char* Sql;
    const char* Is;
    const char* Return;
    const char* ReturnType;
    int Parameters;  // -1: no parentheses
    const char* Query;
  };
  // A query with a ';' keeps it. A bracketed query without one ends at the closing bracket, before
  // BEGIN.
  const TCase cases[] = {
      {"DECLARE CURSOR c IS SELECT a FROM t; BEGIN NULL; END;", "IS", "<nil>", "<nil>", -1, "SELECT a FROM t;"},
      {"DECLARE CURSOR c (p NUMBER, q NUMBER) RETURN t%ROWTYPE IS SELECT a FROM t WHERE b = p; BEGIN NULL; END;",
       "IS", "RETURN", "t%ROWTYPE", 2, "SELECT a FROM t WHERE b = p;"},
      {"DECLARE CURSOR c IS (SELECT 1 FROM dual) BEGIN NULL; END;", "IS", "<nil>", "<nil>", -1,
       "(SELECT 1 FROM dual)"},
      {"DECLARE CURSOR c RETURN r IS ((SELECT 1 FROM dual)); BEGIN NULL; END;", "IS", "RETURN", "r", -1,
       "((SELECT 1 FROM dual))"},
      {"PACKAGE k IS CURSOR c (p IN NUMBER) RETURN t%ROWTYPE; END;", "<nil>", "RETURN", "t%ROWTYPE", 1, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseUnit(c.Sql);
    EXPECT_EQ(run->Result, 0);
    TLz_List* items = nullptr;
    // A block keeps its items in its declaration section, a package in Items; the section is taken
    // to be a declaration node.
    if (auto* b = run->RootAs<_TLzPlsql_Block>()) items = static_cast<TLzPlsql_Decl*>(b->DeclSection)->Declarations;
    if (auto* k = run->RootAs<_TLzPlsql_Package>()) items = k->Items;
    ASSERT_TRUE(items != nullptr && items->GetCount() == 1);
    auto* d = dynamic_cast<_TLzPlsql_CursorDeclStmt*>(items->GetItems(0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(d->CursorName), "c");
    // An ordinary cursor, not a REF CURSOR type.
    EXPECT_EQ(d->IsRefCursorType, 0);
    EXPECT_EQ(Text(d->IsToken), c.Is);
    EXPECT_EQ(Text(d->ReturnToken), c.Return);
    EXPECT_EQ(Text(d->ReturnType), c.ReturnType);
    // The parameters always come as a holder node. Its List1 is null when the cursor has no
    // brackets.
    auto* params = dynamic_cast<TLz_DummyNode*>(d->Parameters);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->List1 != nullptr ? params->List1->GetCount() : -1, c.Parameters);
    auto* query = dynamic_cast<TCustomSqlStatement*>(d->Query);
    EXPECT_EQ(query != nullptr ? Tokens(query->SourceTokenList) : "", c.Query);
    // Only CURSOR is among the declaration's own words.
    EXPECT_EQ(Words(d), "CURSOR");
  }
}

// Checks the fields of a created procedure and of its two parameters, then two forms of the
// parameter list.
TEST(PlsqlParser, SubprogramFieldsAndParameters) {
  auto run = ParseUnit("CREATE OR REPLACE PROCEDURE p (a IN NUMBER, b OUT NOCOPY VARCHAR2 := 'x') IS BEGIN NULL; END p;");
  auto* p = run->RootAs<_TLzPlsql_SubProgram>();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->CreateOrReplace, nullptr);
  EXPECT_EQ(Text(p->CreateOrReplace), "CREATE OR REPLACE");
  EXPECT_EQ(Text(p->SubprogramName), "p");
  EXPECT_EQ(Text(p->EndNameToken), "p");
  EXPECT_EQ(Text(p->SemicolonToken), ";");
  EXPECT_EQ(p->IsFunction, 0);
  // Declarations is null when nothing stands between IS and BEGIN.
  EXPECT_EQ(p->Declarations, nullptr);
  // The subprogram's own tokens are PROCEDURE, BEGIN and END. CREATE OR REPLACE and both names are
  // kept in their own fields.
  EXPECT_EQ(Text(p->GetTokenList()->GetSourceTokens(0)), "PROCEDURE");
  EXPECT_EQ(Text(p->GetTokenList()->GetSourceTokens(1)), "BEGIN");
  EXPECT_EQ(Text(p->GetTokenList()->GetSourceTokens(2)), "END");
  ASSERT_NE(p->Parameters, nullptr);
  ASSERT_EQ(p->Parameters->GetCount(), 2);
  auto* a = dynamic_cast<TLzPlsql_ParameterDecl*>(p->Parameters->GetItems(0));
  auto* b = dynamic_cast<TLzPlsql_ParameterDecl*>(p->Parameters->GetItems(1));
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_EQ(a->Mode, 2);
  EXPECT_EQ(b->Mode, 3);
  EXPECT_EQ(Text(b->NoCopyToken), "NOCOPY");
  // The comma before b is kept on b as its separator.
  EXPECT_EQ(Text(b->SeparatorToken), ",");
  ASSERT_NE(b->DefaultClause, nullptr);
  EXPECT_EQ(static_cast<TLzPlsql_opt_declaration_expr*>(b->DefaultClause)->AssignKind, 1);

  // No parentheses: a holder without a list; empty ones: one empty parameter.
  run = ParseUnit("PROCEDURE q IS BEGIN NULL; END;");
  p = run->RootAs<_TLzPlsql_SubProgram>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CreateOrReplace, nullptr);
  // Without brackets there is still a list holder, but no list.
  EXPECT_NE(p->ParameterListNode, nullptr);
  EXPECT_EQ(p->Parameters, nullptr);
  run = ParseUnit("FUNCTION f() RETURN NUMBER PIPELINED IS x NUMBER; BEGIN RETURN 1; END;");
  p = run->RootAs<_TLzPlsql_SubProgram>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsFunction, 1);
  EXPECT_EQ(Text(p->PipelinedToken), "PIPELINED");
  ASSERT_NE(p->Parameters, nullptr);
  ASSERT_EQ(p->Parameters->GetCount(), 1);
  // "()" gives one parameter, with no name token.
  EXPECT_EQ(static_cast<TLzPlsql_ParameterDecl*>(p->Parameters->GetItems(0))->NameToken, nullptr);
}

TEST(PlsqlParser, PackageFieldsAndItems) {
  auto run = ParseUnit("CREATE PACKAGE p AUTHID current_user IS x NUMBER; PRAGMA SERIALLY_REUSABLE; "
                       "PRAGMA RESTRICT_REFERENCES (DEFAULT, a, b); END p;");
  auto* p = run->RootAs<_TLzPlsql_Package>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsBody, 0);
  EXPECT_NE(p->InvokerRights, nullptr);
  EXPECT_EQ(Text(p->EndLabelToken), "p");
  ASSERT_EQ(p->Items->GetCount(), 3);
  auto* pragma = dynamic_cast<_TLzPlsql_PragmaDeclStmt*>(p->Items->GetItems(2));
  ASSERT_NE(pragma, nullptr);
  // DEFAULT is not among the names; the list holds a and b.
  EXPECT_EQ(pragma->NameList->GetCount(), 2);
  EXPECT_EQ(pragma->GetTokenList()->GetCount(), 6);
  EXPECT_EQ(Text(pragma->SemicolonToken), ";");

  run = ParseUnit("CREATE PACKAGE BODY p IS x NUMBER; BEGIN NULL; EXCEPTION WHEN OTHERS THEN NULL; END;");
  p = run->RootAs<_TLzPlsql_Package>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->IsBody, 1);
  EXPECT_EQ(p->Statements->GetCount(), 1);
  EXPECT_EQ(p->ExceptionHandlers->GetCount(), 1);
  std::string words;
  for (TSourceToken* t : p->GetTokenList()->Items) words += WideToUtf8(t->SourceCode) + " ";
  // The package's token list is not in source order: BODY and BEGIN come after END.
  EXPECT_EQ(words, "PACKAGE END BODY BEGIN ");
}

TEST(PlsqlParser, TriggerClauses) {
  auto run = ParseUnit("CREATE OR REPLACE TRIGGER t BEFORE INSERT OR UPDATE OF a, b ON tab "
                       "REFERENCING NEW AS n OLD AS o FOR EACH ROW WHEN (n.a > 0) BEGIN NULL; END;");
  auto* t = run->RootAs<_TLzPlsql_Trigger>();
  ASSERT_NE(t, nullptr);
  auto* events = dynamic_cast<TLz_DummyNode*>(t->EventClause);
  ASSERT_NE(events, nullptr);
  // Int1 is 1 for this INSERT/UPDATE trigger. The other triggers below give 3 for logon OR logoff
  // ON a schema and 2 for ALTER.
  EXPECT_EQ(events->Int1, 1);
  ASSERT_EQ(events->List1->GetCount(), 2);
  // The second event keeps the OR before it as its separator, and keeps its column list a, b.
  auto* update = static_cast<TLz_DummyNode*>(events->List1->GetItems(1));
  EXPECT_EQ(Text(update->SeparatorToken), "OR");
  EXPECT_EQ(update->List1->GetCount(), 2);
  // Node1 is the table the trigger is on.
  EXPECT_EQ(Text(events->Node1), "tab");
  EXPECT_NE(events->Item(7), nullptr);
  EXPECT_NE(t->WhenClause, nullptr);
  EXPECT_EQ(ClassOf(t->Body), "_TLzPlsql_Block");
  EXPECT_EQ(t->CallBody, nullptr);

  run = ParseUnit("CREATE TRIGGER t AFTER logon OR logoff ON scott.SCHEMA BEGIN NULL; END;");
  t = run->RootAs<_TLzPlsql_Trigger>();
  ASSERT_NE(t, nullptr);
  events = static_cast<TLz_DummyNode*>(t->EventClause);
  EXPECT_EQ(events->Int1, 3);
  // The four parts concatenated with no blanks spell the ON clause: ON, scott, '.', SCHEMA.
  EXPECT_EQ(Text(events->Item1) + Text(events->Item(2)) + Text(events->Item(3)) + Text(events->Item(4)),
            "ONscott.SCHEMA");

  run = ParseUnit("CREATE TRIGGER t AFTER ALTER ON s.SCHEMA CALL p");
  t = run->RootAs<_TLzPlsql_Trigger>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(static_cast<TLz_DummyNode*>(t->EventClause)->Int1, 2);
  // A CALL trigger has no block. Its body is a statement whose raw tokens are "CALL p".
  EXPECT_EQ(t->Body, nullptr);
  ASSERT_NE(t->CallBody, nullptr);
  EXPECT_EQ(Tokens(static_cast<TCustomSqlStatement*>(t->CallBody)->SourceTokenList), "CALL p");
}

TEST(PlsqlParser, ObjectTypesAndTypeDefinitions) {
  auto run = ParseUnit("CREATE OR REPLACE TYPE t OID '12' AUTHID current_user AS OBJECT (a NUMBER, "
                       "NOT FINAL MEMBER PROCEDURE p, MAP MEMBER FUNCTION f RETURN NUMBER) NOT FINAL NOT INSTANTIABLE;");
  // Checks the OID and AUTHID values, the one attribute, the two method specifications and the
  // FINAL and INSTANTIABLE clauses.
  auto* t = run->RootAs<_TLzPlsql_CreateType>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Text(t->OidValueToken), "'12'");
  EXPECT_EQ(Text(t->AuthidValueToken), "current_user");
  EXPECT_EQ(t->Attributes->GetCount(), 1);
  ASSERT_EQ(t->ElementSpecs->GetCount(), 2);
  EXPECT_EQ(Text(t->ElementSpecCommaToken), ",");
  auto* map = static_cast<TLzPlsql_ElementSpec*>(t->ElementSpecs->GetItems(1));
  ASSERT_NE(map->MapOrderSpec, nullptr);
  // The MAP keyword is kept on the procedure specification inside the element specification.
  EXPECT_EQ(Text(static_cast<_TLzPlsql_ProcedureSpecStmt*>(map->MapOrderSpec)->MapOrderToken), "MAP");
  auto* final = static_cast<TLz_DummyNode*>(t->FinalClause);
  auto* instantiable = static_cast<TLz_DummyNode*>(t->InstantiableClause);
  ASSERT_TRUE(final != nullptr && instantiable != nullptr);
  // Each clause holds NOT in Item1 and its keyword in Item(2).
  EXPECT_EQ(Text(final->Item1) + " " + Text(final->Item(2)), "NOT FINAL");
  EXPECT_EQ(Text(instantiable->Item1) + " " + Text(instantiable->Item(2)), "NOT INSTANTIABLE");

  run = ParseUnit("DECLARE TYPE t IS TABLE OF NUMBER INDEX BY VARCHAR2(30); TYPE v IS VARYING ARRAY(10) OF "
                  "VARCHAR2(20); TYPE rc IS REF CURSOR;; BEGIN NULL; END;");
  // Three declarations: an index-by table, a VARYING ARRAY and a REF CURSOR type.
  auto* d = dynamic_cast<TLzPlsql_Decl*>(run->RootAs<_TLzPlsql_Block>()->DeclSection);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->Declarations->GetCount(), 3);
  auto* table = static_cast<_TLzPlsql_TableTypeDefStmt*>(d->Declarations->GetItems(0));
  auto* key = static_cast<TLz_TypeName*>(static_cast<TLzPlSql_TableTypeDef_IndexBy*>(table->IndexBy)->IndexType);
  EXPECT_EQ(key->ft, 48);
  EXPECT_EQ(Text(key->Precision), "30");
  auto* varray = static_cast<_TLzPlsql_VarrayTypeDefStmt*>(d->Declarations->GetItems(1));
  // VARYING ARRAY gives ArrayKind 2, and its limit 10 is kept as SizeLimit.
  EXPECT_EQ(varray->ArrayKind, 2);
  EXPECT_EQ(Text(varray->SizeLimit), "10");
  EXPECT_EQ(varray->GetTokenList()->GetCount(), 6);
  auto* ref = static_cast<_TLzPlsql_CursorDeclStmt*>(d->Declarations->GetItems(2));
  // A REF CURSOR type is a cursor declaration with IsRefCursorType set to 1.
  EXPECT_EQ(ref->IsRefCursorType, 1);
  // The second ';' replaced the definition's own.
  ASSERT_NE(ref->SemicolonToken, nullptr);
  // ListIndex is above 0, so the token before the kept ';' exists. That token is the first ';',
  // which shows the tree holds the later one.
  ASSERT_GT(ref->SemicolonToken->ListIndex, 0);
  EXPECT_EQ(Text(run->Tokens->GetSourceTokens(ref->SemicolonToken->ListIndex - 1)), ";");
}

// The hint names the tokens a state expects that have a name, upper-cased,
// in table order and at most 20 of them; "Unknown" when none has a name.
TEST(PlsqlParser, ExpectedTokenHints) {
  // Each case fails and gives the hint of its first report.
  const struct {
    const char* Sql;
    const char* Hint;
  } cases[] = {
      {"BEGIN NULL; END", "Unknown"},
      {"BEGIN x := (1; END;", ") * + - / < = > AND OR NOT IN IS LIKE , "},
      {"BEGIN x := 1 +; END;", "( * + - IDENTIFIER CASE WHERE HAVING NOT JOIN GROUP BY UNION MINUS INTERSECT TIMESTAMP CLOSE FUNCTION "
       "PACKAGE UNIQUE "},
      {"BEGIN IF x THEN NULL; END; END;", "Unknown"},
      {"CREATE PACKAGE p IS END;", "IDENTIFIER WHERE HAVING JOIN GROUP BY UNION MINUS INTERSECT TIMESTAMP CLOSE FUNCTION PACKAGE UNIQUE "
       "CONSTRAINT COUNT CURSOR TYPE ASC TRIGGER "},
  };
  // Only the first report's hint is compared. Every name in a hint, the last one included, is
  // followed by a blank.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sql);
    auto run = ParseUnit(c.Sql);
    ASSERT_FALSE(run->Reports.empty());
    EXPECT_EQ(run->Reports[0].Hint, c.Hint);
  }
}

// ---- The unit statement ----

// The PL/SQL units of a script, each checked.
struct TUnits {
  // Owns the driver's parse. Statements below point into it, so they are only valid while Parsed
  // lives.
  std::unique_ptr<grammartest::TParsed> Parsed;
  std::vector<TCustomSqlStatement*> Statements;
  // The error count of each unit, at the same index as in Statements.
  std::vector<int32_t> Errors;
  std::string ErrorText() const { return Parsed->ErrorText(); }
};
// Parses Sql with the full Oracle driver and keeps only the PL/SQL units, each with the error
// count of the same index.
TUnits Units(const std::string& Sql) {
  TUnits u;
  u.Parsed = grammartest::Parse(DbVOracle, Sql);
  for (size_t i = 0; i < u.Parsed->Statements.size(); ++i)
    if (dynamic_cast<TPlsqlStatement*>(u.Parsed->Statements[i]) != nullptr) {
      u.Statements.push_back(u.Parsed->Statements[i]);
      u.Errors.push_back(u.Parsed->Errors[i]);
    }
  return u;
}

TEST(PlsqlUnitStatement, ChecksItsUnitWithThePlsqlParser) {
  // The "/" lines end each unit. The second unit has "x y;" in its body.
  auto run = Units("BEGIN NULL; END;\n/\nCREATE OR REPLACE PROCEDURE p IS BEGIN x y; END;\n/\n");
  ASSERT_EQ(run.Statements.size(), 2u);
  EXPECT_EQ(run.Errors[0], 0);
  EXPECT_EQ(ClassOf(run.Statements[0]->Root), "_TLzPlsql_Block");
  EXPECT_EQ(run.Errors[1], 1);
  // SyntaxErrors starts at index 1, which holds the first error; here it is at y.
  EXPECT_EQ(WideToUtf8(run.Statements[1]->SyntaxErrors[1].Token), "y");
}

// Nesting deep enough to overflow the parser's stack is an error, never a crash.
TEST(PlsqlUnitStatement, StackOverflowIsRecorded) {
  // 1200 nested brackets around one literal, enough to overflow the parser's stack.
  std::string sql = "BEGIN x := " + std::string(1200, '(') + "1" + std::string(1200, ')') + "; END;\n/\n";
  auto run = Units(sql);
  ASSERT_EQ(run.Statements.size(), 1u);
  EXPECT_GE(run.Errors[0], 1);
  // The overflow leaves the unit with no root.
  EXPECT_EQ(run.Statements[0]->Root, nullptr);
  // The overflow shows up in the error text under the "yyparse stack overflow" message.
  EXPECT_NE(run.ErrorText().find("yyparse stack overflow"), std::string::npos) << run.ErrorText();
}

// The SQL inside the unit parses with the SQL grammar when the unit is
// analysed; its errors are the unit's.
TEST(PlsqlUnitStatement, EmbeddedStatementsParseWithTheSqlGrammar) {
  TCustomTessaro driver(DbVOracle);
  driver.SetSqlText(u"BEGIN SELECT a INTO b FROM t; UPDATE t SET = 1; END;\n/\n");
  // Splits the text into raw statements without parsing them; two come back.
  driver.GetRawSqlStatements();
  ASSERT_EQ(driver.SqlStatements()->Count(), 2);
  TCustomSqlStatement* unit = driver.SqlStatements()->GetStatements(0);
  // The PL/SQL grammar alone takes "UPDATE t SET = 1" as raw tokens, so CheckSyntax finds no
  // error.
  EXPECT_EQ(unit->CheckSyntax(), 0);
  // Parsing the unit with its embedded statements runs the SQL grammar over them. That finds the
  // error at "=" and counts it on the unit.
  unit->ParseStatement(nullptr, true);
  EXPECT_EQ(unit->ErrorCount, 1);
  EXPECT_EQ(WideToUtf8(unit->SyntaxErrors[1].Token), "=");
}

TEST(PlsqlReferencingClause, TextsWithSingleBlanks) {
  auto run = ParseUnit("CREATE TRIGGER t BEFORE UPDATE ON x REFERENCING   OLD  o\n NEW AS n PARENT p "
                       "FOR EACH ROW BEGIN NULL; END;");
  auto* t = run->RootAs<_TLzPlsql_Trigger>();
  ASSERT_NE(t, nullptr);
  auto* events = dynamic_cast<TLz_DummyNode*>(t->EventClause);
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->Int1, 1);
  auto* r = dynamic_cast<TLz_OracleReferencingClause*>(events->Item(6));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Items->GetCount(), 3);
  // GetAsText collapses the runs of blanks and the newline to single blanks and keeps the three
  // items in source order.
  EXPECT_EQ(WideToUtf8(r->GetAsText()), "REFERENCING OLD o NEW AS n PARENT p");
}

// The statements of the base PL/SQL class (a node of no class of its own)
// under Item.
int BaseStatementsUnder(TLzVisitedAbs* Item, int Depth) {
  // Counts the nodes named exactly TLzPlsql_Stmt in the subtree under Item, Item itself included.
  auto* node = dynamic_cast<TLz_Node*>(Item);
  // Tokens and null give 0. Nothing below depth 200 is counted, which bounds the recursion.
  if (node == nullptr || Depth > 200) return 0;
  // Only the base class name counts; a subclass has its own name.
  int count = node->ClassName() == u"TLzPlsql_Stmt" ? 1 : 0;
  // Adds each child's count, one level deeper.
  node->ForEachChild([&count, Depth](TLzVisitedAbs* Child) { count += BaseStatementsUnder(Child, Depth + 1); });
  return count;
}

// What of the corpus's PL/SQL units the parser takes. Every unit parses
// without error except those written with forms no grammar rule covers; each
// of these keeps its first error where the form begins: in the unit itself,
// or in the SQL inside it, which the driver's parse also parses.
TEST(PlsqlCorpus, UnitsParse) {
  // The corpus is the set of Oracle scripts under the shared directory.
  const std::filesystem::path dir = std::filesystem::path(TESSARO_SHARED_DIR) / "corpus" / "oracle";
  // Without the corpus directory the test is skipped.
  if (!std::filesystem::is_directory(dir)) TESSARO_SKIP_WITHOUT_SHARED("no corpus");
  struct TFailing {
    const char* File;
    const char* Token;  // the first error: its token, line and column
    int Line, Column;
    int Errors;
    bool InItsSql = false;  // the PL/SQL grammar takes the unit, the SQL grammar fails
  };
  // The only units allowed to fail. Each gives its file, first error, error count and whether the
  // failure comes from the SQL grammar.
  static const TFailing kFailing[] = {
      // CASE statements closed by END alone, not END CASE.
      {"case_when.sql", ";", 10, 8, 2},
      // A polymorphic table function: a TABLE parameter, RETURN TABLE ... USING.
      {"create_function03.sql", "TABLE", 1, 41, 1},
      // GRANT inside a block.
      {"grants.sql", "GRANT", 15, 5, 1},
      // A package specification without items.
      {"lexer02.sql", "END", 7, 1, 1},
      // IS NOT NAN; the END IF after the recovered statement is the second error.
      {"logical_expressions.sql", "NAN", 13, 51, 2},
      // PRAGMA UDF.
      {"pragma_udf.sql", "udf", 8, 8, 1},
      // Conditional compilation ($if ... $end).
      {"selection_directive.sql", "true", 2, 9, 7},
      // TYPE ... FORCE IS TABLE OF.
      {"type_body_elements.sql", "force", 31, 43, 1},
      // A DELETE whose WHERE EXISTS sub-query starts with WITH.
      {"with_clause_in_exists_block_in_procedure.sql", "WITH", 6, 23, 1, true},
  };
  // Checks the error count, and the token and position of the first error, which is kept at index
  // 1. XPosition is compared with Line and YPosition with Column.
  auto expectFirstError = [](TCustomSqlStatement* s, const TFailing& known, const std::string& name) {
    EXPECT_EQ(s->ErrorCount, known.Errors) << name;
    EXPECT_EQ(WideToUtf8(s->SyntaxErrors[1].Token), known.Token) << name;
    EXPECT_EQ(s->SyntaxErrors[1].XPosition, known.Line) << name;
    EXPECT_EQ(s->SyntaxErrors[1].YPosition, known.Column) << name;
  };
  // clean counts units the PL/SQL grammar takes; cleanWithSql counts units that also pass with
  // their SQL parsed.
  int units = 0, clean = 0, cleanWithSql = 0;
  std::string failing, failingWithSql;
  // Files whose listed failure was checked. It must end up covering the whole table.
  std::set<std::string> seen;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // A fresh driver for each file, so no state carries over from one file to the next.
    TCustomTessaro driver(DbVOracle);
    driver.Sqlfilename = Utf8ToWide(entry.path().string());
    driver.GetRawSqlStatements();
    TLzStatementList* list = driver.SqlStatements();
    for (int i = 0; list != nullptr && i < list->Count(); ++i) {
      auto* s = dynamic_cast<TPlsqlStatement*>(list->GetStatements(i));
      if (s == nullptr) continue;
      ++units;
      const TFailing* known = nullptr;
      // The table is searched by file name for each unit.
      for (const TFailing& f : kFailing)
        if (name == f.File) known = &f;
      // A unit is clean only when CheckSyntax returns 0 and no error is counted.
      if (s->CheckSyntax() == 0 && s->ErrorCount == 0) {
        ++clean;
      } else {
        failing += name + " ";
        // An unlisted failing unit stops the whole test, and the message names its first error
        // token.
        ASSERT_NE(known, nullptr) << name << ": " << WideToUtf8(s->SyntaxErrors[1].Token);
        // A failure in the PL/SQL grammar must not be one listed as failing only in its SQL.
        EXPECT_FALSE(known->InItsSql) << name;
        seen.insert(name);
        expectFirstError(s, *known, name);
      }
      // With the SQL inside the units parsed by the SQL grammar. A unit that
      // parses is laid out by its classes: its root and every statement under
      // it are of a class of their own, not the base of the PL/SQL statements.
      if (s->ParseStatement(nullptr, false) == 0 && s->ErrorCount == 0) {
        // Only units that pass with their SQL have their layout checked.
        ++cleanWithSql;
        EXPECT_TRUE(s->HasRootClass()) << name;
        // No node of the bare base statement class may remain anywhere under the root.
        EXPECT_EQ(BaseStatementsUnder(s->RootStatement, 0), 0) << name;
      } else {
        failingWithSql += name + " ";
        ASSERT_NE(known, nullptr) << name << ": " << WideToUtf8(s->SyntaxErrors[1].Token);
        // Entries marked InItsSql are checked here. The others were checked when CheckSyntax
        // failed, and they fail here again.
        if (known->InItsSql) {
          seen.insert(name);
          expectFirstError(s, *known, name);
        }
      }
    }
  }
  // Prints the counts and the failing files for the test log.
  std::printf("PL/SQL units %d, clean %d (with their SQL %d); failing: %s; with their SQL: %s\n", units, clean,
              cleanWithSql, failing.c_str(), failingWithSql.c_str());
  // Every table entry must have been met and checked.
  EXPECT_EQ(seen.size(), std::size(kFailing));
  // Of 26 units, 18 are clean. The 8 that fail are the 8 entries without InItsSql; the with-clause
  // file passes the PL/SQL grammar but fails its SQL, so 17 pass with their SQL.
  EXPECT_EQ(units, 26);
  EXPECT_EQ(clean, 18);
  EXPECT_EQ(cleanWithSql, 17);
}

}  // namespace plsqlparsertest
