// Every alternative of the MS Access statement rules a client reads, one row
// each: each column and table constraint, CREATE TABLE's shapes, CREATE
// INDEX and DROP, each INSERT target and value form, UPDATE's and DELETE's
// forms, TRANSFORM and PARAMETERS with their later items. The rows state the
// statement's text, its whole tree (its dump) and the kind-valued fields a
// dump does not show; printing copies the tokens and so keeps a word the
// tree dropped.
#include <gtest/gtest.h>

#include <string>

#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/sqlstatement.h"

namespace accessalternativestest {

using grammartest::Dump;

// Converts the driver's wide strings to UTF-8 so that gtest can compare them with the narrow
// literals in the rows and print both sides when a check fails.
std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The kind-valued fields of a statement's node: each column's type code and
// each constraint's "type/level" and name; INSERT's INTO flag; CREATE
// INDEX's unique flag and each key's order.
std::string Facts(TLz_Node* Root) {
  // The parts are collected into one string. A statement whose root is none of the three kinds
  // tested below yields "", which is what the DROP, UPDATE, DELETE, TRANSFORM and PARAMETERS rows
  // expect.
  std::string s;
  // A "|" goes only between parts, never before the first. One column with one constraint gives
  // "ft=72|1/0", and a column with no constraint gives just "ft=72".
  auto add = [&](const std::string& Part) { s += (s.empty() ? "" : "|") + Part; };
  // Used for column constraints and for table-level elements alike, so both kinds read the same
  // way in a row's Facts.
  auto constraint = [&](TLzVisitedAbs* Item) {
    // An item that is not a constraint casts to null and adds nothing. An unexpected element in a
    // list therefore leaves no trace in Facts; only the dump shows it.
    auto* c = dynamic_cast<TLzConstraint*>(AsNode(Item));
    if (c == nullptr) return;
    // The type comes first, then the level. In the rows, a column's NOT NULL gives "1/0" and a
    // table's UNIQUE (a, b) gives "3/1".
    std::string f = std::to_string(c->ConstraintType) + "/" + std::to_string(c->ConstraintLevel);
    // The name is added only when one was written. PRIMARY KEY gives "4/0", while CONSTRAINT pk
    // PRIMARY KEY gives "4/0 name=pk".
    if (!c->ConstraintName.empty()) f += " name=" + U8(c->ConstraintName);
    add(f);
  };
  // The casts are tried in order and the first match wins. Each root kind adds only the fields
  // listed in the comment above Facts.
  if (auto* create = dynamic_cast<TLz_CreateTableStmt*>(Root)) {
    // CREATE TABLE ... AS with no element list has no TableElements, so its Facts stay empty, as
    // the AS row expects.
    if (create->TableElements != nullptr)
      for (TLzVisitedAbs* element : create->TableElements->Items) {
        // A column adds its type code first and then its own constraints, so the column's entries
        // stay together and in written order.
        if (auto* column = dynamic_cast<TLzColumnDef*>(AsNode(element))) {
          // The type code is added only when the column has a type node, so a column without one
          // adds no ft entry.
          if (column->ColumnType != nullptr) add("ft=" + std::to_string(column->ColumnType->ft));
          // Constraints are reported in list order. NOT NULL UNIQUE on one column gives
          // "ft=72|1/0|3/0".
          if (column->RawColumnConstraintList != nullptr)
            for (TLzVisitedAbs* item : column->RawColumnConstraintList->Items) constraint(item);
        } else {
          // Any element that is not a column is read as a table constraint, such as UNIQUE (a, b)
          // or FOREIGN KEY ... REFERENCES.
          constraint(element);
        }
      }
  } else if (auto* insert = dynamic_cast<TLz_InsertStmt*>(Root)) {
    // The flag is reported whether INTO was written or not. "INSERT t VALUES (1)" expects "into=0"
    // and every INTO row expects "into=1".
    add("into=" + std::to_string(insert->InsertFlag));
  } else if (auto* index = dynamic_cast<TLz_CreateIndexSqlStatement*>(Root)) {
    // The unique flag always comes first, even for a plain index: "CREATE INDEX i ON t (a)" gives
    // "unique=0|0".
    add("unique=" + std::to_string(index->IndexKind));
    // Each key adds its Int1, and items that are not TLz_DummyNode are skipped. In the rows, ASC,
    // DESC and no order give 1, 2 and 0, as in "unique=1|1|2|0".
    if (index->IndexColumns != nullptr)
      for (TLzVisitedAbs* item : index->IndexColumns->Items)
        if (auto* key = dynamic_cast<TLz_DummyNode*>(AsNode(item))) add(std::to_string(key->Int1));
  }
  // Returns "" when nothing was added, which a row states as an empty Facts string.
  return s;
}

// Every field is const char*, and the rows fill them by position. Swapping two fields here would
// therefore still compile, but every row would then compare its values against the wrong column.
struct TRow {
  const char* Sql;
  // Compared exactly, separators and order included, with the string Facts builds.
  const char* Facts;  // Facts of the statement's node
  // Compared exactly with GetAsText, so spacing and "\r\n" line breaks count.
  const char* Text;   // the statement's text
  // Compared exactly with grammartest::Dump of the statement.
  const char* Tree;   // the statement's dump
};

// The only statement of each row's Sql through an Access driver, analysed;
// an error or a second statement fails the row.
void CheckRows(const TRow* Begin, const TRow* End) {
  // Runs every row in the array so that one test reports all of its mismatching rows.
  for (const TRow* row = Begin; row != End; ++row) {
    // Labels each failure below with the row's Sql, so a failing row can be found among its
    // neighbours.
    SCOPED_TRACE(row->Sql);
    // A new driver for each row keeps one row's text, errors and statements from reaching the
    // next.
    TCustomTessaro driver(DbVAccess);
    driver.SetSqlText(Utf8ToWide(row->Sql));
    // Parsing fills both the error count and the statement list read below.
    driver.Parse();
    // A non-fatal check, so a row with errors still has its statement compared. The streamed
    // messages show which alternative failed to parse.
    EXPECT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
    TLzStatementList* list = driver.SqlStatements();
    // A fatal assertion returns from CheckRows. A row with no statement, or with more than one,
    // therefore also stops the rows after it in this array.
    ASSERT_TRUE(list != nullptr && list->Count() == 1);
    // Index 0 is the only statement, as the assertion above has just ensured.
    TCustomSqlStatement* s = list->GetStatements(0);
    // Facts reads the statement's root node, the same tree that Dump prints.
    EXPECT_EQ(Facts(s->Root), row->Facts);
    // The printed text differs from the Sql in case, spacing and line breaks, so the row spells it
    // out exactly.
    EXPECT_EQ(U8(s->GetAsText()), row->Text);
    EXPECT_EQ(Dump(s), row->Tree);
  }
}

// Each column constraint, first and later, named and unnamed; each table
// constraint with a second column; CREATE TABLE ... AS; the data types with
// a length and a scale; CREATE [UNIQUE] INDEX with each key order; DROP.
TEST(AccessAlternatives, Definitions) {
  // Each row is one alternative. Facts and Tree both hold the kind-valued fields, since a dump
  // alone shows "PRIMARY KEY" but not its type and level codes.
  const TRow rows[] = {
      {"CREATE TABLE t (a LONG)", "ft=72", "create table t(a LONG)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) ))"},
      {"CREATE TABLE t (a LONG, b TEXT)", "ft=72|ft=84", "create table t(a LONG,\r\nb TEXT)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) , TLzField(b TLz_TypeName(TEXT)) ))"},
      {"CREATE TABLE t (a LONG NOT NULL)", "ft=72|1/0", "create table t(a LONG   NOT NULL)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(NOT NULL)) ))"},
      {"CREATE TABLE t (a LONG NULL)", "ft=72|2/0", "create table t(a LONG   NULL)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(NULL)) ))"},
      {"CREATE TABLE t (a LONG UNIQUE)", "ft=72|3/0", "create table t(a LONG   UNIQUE)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(UNIQUE)) ))"},
      {"CREATE TABLE t (a LONG PRIMARY KEY)", "ft=72|4/0", "create table t(a LONG   PRIMARY KEY)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(PRIMARY KEY)) ))"},
      {"CREATE TABLE t (a LONG CONSTRAINT pk PRIMARY KEY)", "ft=72|4/0 name=pk", "create table t(a LONG CONSTRAINT pk PRIMARY KEY)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(CONSTRAINT pk PRIMARY KEY)) ))"},
      {"CREATE TABLE t (a LONG NOT NULL UNIQUE)", "ft=72|1/0|3/0", "create table t(a LONG   NOT NULL   UNIQUE)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(NOT NULL) TLzConstraint(UNIQUE)) ))"},
      {"CREATE TABLE t (a LONG REFERENCES u)", "ft=72|8/0", "create table t(a LONG    REFERENCES u)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(TLzConstraintRefClause(REFERENCES TLz_Attr{u}))) ))"},
      {"CREATE TABLE t (a LONG REFERENCES u (x, y))", "ft=72|8/0", "create table t(a LONG    REFERENCES u(x,y))", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG) TLzConstraint(TLzConstraintRefClause(REFERENCES TLz_Attr{u} ( TLzConstraintColumnList(TLzConstraintColumn(TLz_Attr{x}) , TLzConstraintColumn(TLz_Attr{y})) )))) ))"},
      {"CREATE TABLE t (a LONG, UNIQUE (a, b))", "ft=72|3/1", "create table t(a LONG,\r\n  UNIQUE (a,b ))", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) , TLzConstraint(UNIQUE ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) )) ))"},
      {"CREATE TABLE t (a LONG, PRIMARY KEY (a, b))", "ft=72|4/1", "create table t(a LONG,\r\n  PRIMARY KEY ( a,b ))", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) , TLzConstraint(PRIMARY KEY ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) )) ))"},
      {"CREATE TABLE t (a LONG, CONSTRAINT pk PRIMARY KEY (a))", "ft=72|4/1 name=pk", "create table t(a LONG,\r\nCONSTRAINT pk PRIMARY KEY ( a ))", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) , TLzConstraint(CONSTRAINT pk PRIMARY KEY ( TLz_AttrList(TLz_Attr{a}) )) ))"},
      {"CREATE TABLE t (a LONG, FOREIGN KEY (a))", "ft=72|5/1", "create table t(a LONG,\r\n  FOREIGN KEY ( a ))", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) , TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) )) ))"},
      {"CREATE TABLE t (a LONG, FOREIGN KEY (a, b) REFERENCES u)", "ft=72|5/1", "create table t(a LONG,\r\n  FOREIGN KEY ( a,b ) REFERENCES u)", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) , TLzConstraint(FOREIGN KEY ( TLz_AttrList(TLz_Attr{a} , TLz_Attr{b}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{u})) ))"},
      {"CREATE TABLE t (a LONG, CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (x, y))", "ft=72|5/1 name=fk", "create table t(a LONG,\r\nCONSTRAINT fk FOREIGN KEY ( a ) REFERENCES u(x,y))", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(LONG)) , TLzConstraint(CONSTRAINT fk FOREIGN KEY ( TLz_AttrList(TLz_Attr{a}) ) TLzConstraintRefClause(REFERENCES TLz_Attr{u} ( TLzConstraintColumnList(TLzConstraintColumn(TLz_Attr{x}) , TLzConstraintColumn(TLz_Attr{y})) ))) ))"},
      {"CREATE TABLE t AS SELECT a FROM u", "", "create table t  AS Select a\r\nFrom u", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) AS TSelectSqlStatement())"},
      {"CREATE TABLE t (a, b) AS SELECT a, b FROM u", "", "create table t(a,\r\nb)  AS Select a,\r\nb\r\nFrom u", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( a , b ) AS TSelectSqlStatement())"},
      {"CREATE TABLE t (a DOUBLE, b FLOAT(8), c NUMERIC(10, 2), d NUMBER(5), e CHAR(1), f VARCHAR(20), g TIMESTAMP(6))", "ft=2|ft=3|ft=10|ft=11|ft=46|ft=47|ft=63", "create table t(a DOUBLE,\r\nb FLOAT(8),\r\nc NUMERIC(10,2),\r\nd NUMBER(5),\r\ne CHAR(1),\r\nf VARCHAR(20),\r\ng TIMESTAMP(6))", "TCreateTableSqlStatement(CREATE TABLE TLzTable(TLz_Attr{t}) ( TLzField(a TLz_TypeName(DOUBLE)) , TLzField(b TLz_TypeName(FLOAT ( 8 ))) , TLzField(c TLz_TypeName(NUMERIC ( 10 , 2 ))) , TLzField(d TLz_TypeName(NUMBER ( 5 ))) , TLzField(e TLz_TypeName(CHAR ( 1 ))) , TLzField(f TLz_TypeName(VARCHAR ( 20 ))) , TLzField(g TLz_TypeName(TIMESTAMP ( 6 ))) ))"},
      {"CREATE INDEX i ON t (a)", "unique=0|0", "create index i on t(\r\na)", "TCreateIndexSqlStatement(CREATE INDEX TLz_Attr{i} ON TLz_Attr{t} ( TLzCustomExpression{a} ))"},
      {"CREATE UNIQUE INDEX i ON t (a ASC, b DESC, c)", "unique=1|1|2|0", "create UNIQUE index i on t(\r\na ASC,\r\nb DESC,\r\nc)", "TCreateIndexSqlStatement(CREATE UNIQUE INDEX TLz_Attr{i} ON TLz_Attr{t} ( TLzCustomExpression{a} ASC , TLzCustomExpression{b} DESC , TLzCustomExpression{c} ))"},
      {"DROP TABLE t", "", "DROP TABLE t", "TMssqlDropTable(DROP TABLE TLz_Attr{t})"},
      {"DROP INDEX i", "", "DROP INDEX i\r\n", "TMssqlDropIndex(DROP INDEX TLz_Attr{i})"},
  };
  // std::begin and std::end cover the whole array, so a new row needs only a new initializer
  // above.
  CheckRows(std::begin(rows), std::end(rows));
}

// INSERT with and without INTO, each target form (alias, empty and filled
// column list, a parenthesised query) and each rest (VALUES, a query);
// UPDATE with a second table and assignment, FROM and WHERE, and each row
// assignment; DELETE with and without its field list and WHERE.
TEST(AccessAlternatives, DataChanges) {
  // Only the INSERT rows have Facts. Facts recognises neither UPDATE nor DELETE, so their rows
  // leave it as "".
  const TRow rows[] = {
      {"INSERT INTO t (a, b) VALUES (1, 2)", "into=1", "insert into t(a,b) values (1,2)", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) ( TLzFieldList(TLzField(TLzCustomExpression{a}) , TLzField(TLzCustomExpression{b})) ) VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1}) , TLzField(TLzCustomExpression{2})) ))"},
      {"INSERT t VALUES (1)", "into=0", "insert t values (1)", "TInsertSqlStatement(INSERT TLzTable(TLz_Attr{t}) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"INSERT INTO t x (a) SELECT a FROM u", "into=1", "insert into t x(a) Select a\r\nFrom u", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t} TLz_AliasClause(x)) ( TLzFieldList(TLzField(TLzCustomExpression{a})) ) TSelectSqlStatement())"},
      {"INSERT INTO t () SELECT a FROM u", "into=1", "insert into t() Select a\r\nFrom u", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t}) ( TLzFieldList() ) TSelectSqlStatement())"},
      {"INSERT INTO t x () SELECT a FROM u", "into=1", "insert into t x() Select a\r\nFrom u", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t} TLz_AliasClause(x)) ( TLzFieldList() ) TSelectSqlStatement())"},
      {"INSERT INTO t x VALUES (1)", "into=1", "insert into t x values (1)", "TInsertSqlStatement(INSERT INTO TLzTable(TLz_Attr{t} TLz_AliasClause(x)) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"INSERT INTO (SELECT a FROM t) VALUES (1)", "into=1", "insert into (Select a\r\nFrom t) values (1)", "TInsertSqlStatement(INSERT INTO TLzTable(TSelectSqlStatement()) TLzFieldList() VALUES ( TLzFieldList(TLzField(TLzCustomExpression{1})) ))"},
      {"INSERT (SELECT a FROM t) SELECT b FROM u", "into=0", "insert (Select a\r\nFrom t) Select b\r\nFrom u", "TInsertSqlStatement(INSERT TLzTable(TSelectSqlStatement()) TLzFieldList() TSelectSqlStatement())"},
      {"UPDATE t SET a = 1", "", "update t set a = 1", "TUpdateSqlStatement(UPDATE TLzJoinList(TLzJoin(TLzTable(TLz_Attr{t}))) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1})))"},
      {"UPDATE t, u SET a = 1, @v = 2 FROM w WHERE b = 3", "", "update t,u set a = 1,\r\n@v = 2\r\nFrom w\r\nwhere b = 3", "TUpdateSqlStatement(UPDATE TLzJoinList(TLzJoin(TLzTable(TLz_Attr{t})) , TLzJoin(TLzTable(TLz_Attr{u}))) SET TLzFieldList(TLzField(TLzCustomExpression{a = 1}) , TLzField(TLzCustomExpression{@v = 2})) FROM TLzJoinList(TLzJoin(TLzTable(TLz_Attr{w}))) WHERE TLzCustomExpression{b = 3})"},
      {"UPDATE t SET (a) = (SELECT c FROM u)", "", "update t set (a) = (Select c\r\nFrom u)", "TUpdateSqlStatement(UPDATE TLzJoinList(TLzJoin(TLzTable(TLz_Attr{t}))) SET TLzFieldList(TLzField(TLzCustomExpression{(a) = (Select c\r\nFrom u)})))"},
      {"UPDATE t SET (a, b) = (SELECT c, d FROM u)", "", "update t set (a,b) = (Select c,\r\nd\r\nFrom u)", "TUpdateSqlStatement(UPDATE TLzJoinList(TLzJoin(TLzTable(TLz_Attr{t}))) SET TLzFieldList(TLzField(TLzCustomExpression{(a,b) = (Select c,\r\nd\r\nFrom u)})))"},
      {"UPDATE t SET (a, b) = (1, 2)", "", "update t set (a,b) = (1,2)", "TUpdateSqlStatement(UPDATE TLzJoinList(TLzJoin(TLzTable(TLz_Attr{t}))) SET TLzFieldList(TLzField(TLzCustomExpression{(a,b) = (1,2)})))"},
      {"DELETE FROM t", "", "Delete from t", "TDeleteSqlStatement(DELETE FROM TLzTable(TLz_Attr{t}))"},
      {"DELETE FROM t WHERE a = 1", "", "Delete from t\r\nWhere a = 1", "TDeleteSqlStatement(DELETE FROM TLzTable(TLz_Attr{t}) WHERE TLzCustomExpression{a = 1})"},
      {"DELETE t.*, u.a FROM t x WHERE a = 1", "", "Delete\r\nt.*,\r\nu.a from t x\r\nWhere a = 1", "TDeleteSqlStatement(DELETE TLzFieldList(TLzField(TLz_Attr{t.*}) , TLzField(TLz_Attr{u.a})) FROM TLzTable(TLz_Attr{t} TLz_AliasClause(x)) WHERE TLzCustomExpression{a = 1})"},
      {"DELETE * FROM t", "", "Delete\r\n* from t", "TDeleteSqlStatement(DELETE TLzFieldList(TLzField(TLz_Attr{*})) FROM TLzTable(TLz_Attr{t}))"},
  };
  // Runs every data-change row with the same driver setup and the same four comparisons.
  CheckRows(std::begin(rows), std::end(rows));
}

// TRANSFORM with an alias, an IN list after PIVOT, ORDER BY and UNION in its
// query; PARAMETERS with one and with later items, a bracketed name and a
// type with a length and a scale.
TEST(AccessAlternatives, TransformAndParameters) {
  // In these dumps the inner query shows only as TSelectSqlStatement(), so its GROUP BY, ORDER BY
  // and UNION are checked only through the expected Text.
  const TRow rows[] = {
      {"TRANSFORM Sum(Amount) AS Total SELECT Region FROM Sales GROUP BY Region PIVOT Yr", "", "TRANSFORM Sum(Amount) AS Total\r\nSelect Region\r\nFrom Sales\r\ngroup by Region\r\nPIVOT Yr", "TAccessTransform(TRANSFORM TLzField(TLzCustomExpression{Sum(Amount)} TLz_AliasClause(AS Total)) TSelectSqlStatement() PIVOT TLzCustomExpression{Yr})"},
      {"TRANSFORM Count(*) SELECT a FROM t GROUP BY a PIVOT b IN ('x', 'y')", "", "TRANSFORM Count(* )\r\nSelect a\r\nFrom t\r\ngroup by a\r\nPIVOT b IN ('x','y')", "TAccessTransform(TRANSFORM TLzField(TLzCustomExpression{Count(* )}) TSelectSqlStatement() PIVOT TLzCustomExpression{b IN ('x','y')})"},
      {"TRANSFORM Sum(x) SELECT a FROM t GROUP BY a ORDER BY a PIVOT Format(d, 'yyyy')", "", "TRANSFORM Sum(x)\r\nSelect a\r\nFrom t\r\ngroup by a\r\nOrder by a\r\nPIVOT Format(d,'yyyy')", "TAccessTransform(TRANSFORM TLzField(TLzCustomExpression{Sum(x)}) TSelectSqlStatement() PIVOT TLzCustomExpression{Format(d,'yyyy')})"},
      {"TRANSFORM Sum(x) SELECT a FROM t UNION SELECT a FROM u PIVOT b", "", "TRANSFORM Sum(x)\r\nSelect a\r\nFrom t\r\nunion\r\nSelect a\r\nFrom u\r\nPIVOT b", "TAccessTransform(TRANSFORM TLzField(TLzCustomExpression{Sum(x)}) TSelectSqlStatement() PIVOT TLzCustomExpression{b})"},
      {"PARAMETERS x Long", "", "PARAMETERS x Long", "TAccessParameters(PARAMETERS _TMssql_declare_var(x TLz_TypeName(Long)))"},
      {"PARAMETERS [Start Date] DateTime, n Long", "", "PARAMETERS [Start Date] DateTime, n Long", "TAccessParameters(PARAMETERS _TMssql_declare_var([Start Date] TLz_TypeName(DateTime)) , _TMssql_declare_var(n TLz_TypeName(Long)))"},
      {"PARAMETERS a Text, b DOUBLE, c NUMERIC(10, 2)", "", "PARAMETERS a Text, b DOUBLE, c NUMERIC(10,2)", "TAccessParameters(PARAMETERS _TMssql_declare_var(a TLz_TypeName(Text)) , _TMssql_declare_var(b TLz_TypeName(DOUBLE)) , _TMssql_declare_var(c TLz_TypeName(NUMERIC ( 10 , 2 ))))"},
  };
  // Facts is "" for every row here, because neither TRANSFORM nor PARAMETERS is one of the root
  // kinds Facts reads.
  CheckRows(std::begin(rows), std::end(rows));
}

}  // namespace accessalternativestest
