// Every alternative of the SQL Server table definition statements a client
// reads, one row each: each column and table constraint of CREATE TABLE with
// its later ones, each ALTER TABLE form, CREATE INDEX with each option, each
// DROP form. The rows compare the statement's text (SqlDesc) and the
// constraints' types and texts, not the printed script: printing copies the
// tokens and so keeps a word the model dropped.
#include <gtest/gtest.h>

#include <string>

#include "grammartestutil.h"
#include "nodes/constraints.h"
#include "nodes/u_parsenodes.h"
#include "statements/sqlstatement.h"

namespace mssqlddlalternativestest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The only statement of Sql, parsed by a SQL Server driver; an error or a
// second statement fails the row.
struct TAnalysed {
  explicit TAnalysed(const std::string& Sql) : Driver(DbVMssql) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    Driver.Parse();
    EXPECT_EQ(Driver.ErrorCount(), 0) << U8(Driver.ErrorMessages());
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() != 1) {
      ADD_FAILURE() << "not one statement";
      return;
    }
    Statement = list->GetStatements(0);
  }
  std::string Text() const { return Statement == nullptr ? "" : U8(Statement->GetAsText()); }
  TCustomTessaro Driver;
  TCustomSqlStatement* Statement = nullptr;
};

// "type:text" of each constraint the CREATE TABLE's elements hold, the
// column constraints of a column before the table constraints after it, "|"
// between two.
std::string Constraints(TCustomSqlStatement* Statement) {
  auto* create = Statement == nullptr ? nullptr : dynamic_cast<TLz_CreateTableStmt*>(Statement->Root);
  if (create == nullptr || create->TableElements == nullptr) return "no elements";
  std::string out;
  auto add = [&](TLzVisitedAbs* Item) {
    if (auto* c = dynamic_cast<TLzConstraint*>(AsNode(Item)))
      out += (out.empty() ? "" : "|") + std::to_string(c->ConstraintType) + ":" + U8(c->GetAsText());
  };
  for (TLzVisitedAbs* element : create->TableElements->Items) {
    if (auto* column = dynamic_cast<TLzColumnDef*>(AsNode(element))) {
      if (column->RawColumnConstraintList != nullptr)
        for (TLzVisitedAbs* item : column->RawColumnConstraintList->Items) add(item);
    } else {
      add(element);
    }
  }
  return out;
}

// Every constraint's text starts with its two lead words, which print empty
// and each take a blank, so an unnamed constraint starts with two blanks and
// a column REFERENCES with three; a table UNIQUE writes its key columns with
// no blank before them, "(a )", where PRIMARY KEY writes "( a )".
TEST(MssqlDdlAlternatives, CreateTableConstraints) {
  const struct {
    const char* Elements;
    const char* Constraints;  // type:text of each constraint
    const char* Text;         // the statement's text
  } rows[] = {
      {"a int NOT NULL", "1:  NOT NULL", "create table t(a int   NOT NULL)"},
      {"a int NULL", "2:  NULL", "create table t(a int   NULL)"},
      {"a int NOT NULL PRIMARY KEY", "1:  NOT NULL|4:  PRIMARY KEY", "create table t(a int   NOT NULL   PRIMARY KEY)"},
      {"a int PRIMARY KEY CLUSTERED", "4:  PRIMARY KEY CLUSTERED", "create table t(a int   PRIMARY KEY CLUSTERED)"},
      {"a int PRIMARY KEY NONCLUSTERED", "4:  PRIMARY KEY NONCLUSTERED", "create table t(a int   PRIMARY KEY NONCLUSTERED)"},
      {"a int UNIQUE", "3:  UNIQUE", "create table t(a int   UNIQUE)"},
      {"a int UNIQUE NONCLUSTERED NOT NULL", "3:  UNIQUE NONCLUSTERED|1:  NOT NULL", "create table t(a int   UNIQUE NONCLUSTERED   NOT NULL)"},
      {"a int DEFAULT 0", "7:  DEFAULT 0", "create table t(a int   DEFAULT 0)"},
      {"a int CONSTRAINT d DEFAULT (0) NOT NULL", "7:CONSTRAINT d DEFAULT (0)|1:  NOT NULL", "create table t(a int CONSTRAINT d DEFAULT (0)   NOT NULL)"},
      {"a int CHECK (a > 0)", "6:  CHECK ( a > 0 )", "create table t(a int   CHECK ( a > 0 ))"},
      {"a int REFERENCES p (id)", "8:   REFERENCES p(id)", "create table t(a int    REFERENCES p(id))"},
      {"a int FOREIGN KEY REFERENCES p (id) ON DELETE CASCADE ON UPDATE SET NULL", "5:  FOREIGN KEY REFERENCES p(id) ON DELETE CASCADE ON UPDATE SET NULL", "create table t(a int   FOREIGN KEY REFERENCES p(id) ON DELETE CASCADE ON UPDATE SET NULL)"},
      {"a int IDENTITY(1, 1) NOT NULL", "15:  IDENTITY ( 1 , 1 )|1:  NOT NULL", "create table t(a int   IDENTITY ( 1 , 1 )   NOT NULL)"},
      {"a int, CONSTRAINT pk PRIMARY KEY (a)", "4:CONSTRAINT pk PRIMARY KEY ( a )", "create table t(a int,\r\nCONSTRAINT pk PRIMARY KEY ( a ))"},
      {"a int, b int, PRIMARY KEY NONCLUSTERED (a, b)", "4:  PRIMARY KEY NONCLUSTERED ( a,b )", "create table t(a int,\r\nb int,\r\n  PRIMARY KEY NONCLUSTERED ( a,b ))"},
      {"a int, UNIQUE (a)", "3:  UNIQUE (a )", "create table t(a int,\r\n  UNIQUE (a ))"},
      {"a int, b int, PRIMARY KEY (a DESC, b ASC)", "4:  PRIMARY KEY ( a DESC,b ASC )", "create table t(a int,\r\nb int,\r\n  PRIMARY KEY ( a DESC,b ASC ))"},
      {"a int, b int, UNIQUE (a ASC, b DESC)", "3:  UNIQUE (a ASC,b DESC )", "create table t(a int,\r\nb int,\r\n  UNIQUE (a ASC,b DESC ))"},
      {"a int, CHECK (a > 0)", "6:  CHECK ( a > 0 )", "create table t(a int,\r\n  CHECK ( a > 0 ))"},
      {"a int, FOREIGN KEY (a) REFERENCES p (id)", "5:  FOREIGN KEY ( a ) REFERENCES p(id)", "create table t(a int,\r\n  FOREIGN KEY ( a ) REFERENCES p(id))"},
      {"a int, CONSTRAINT f FOREIGN KEY (a) REFERENCES p (id) ON DELETE NO ACTION", "5:CONSTRAINT f FOREIGN KEY ( a ) REFERENCES p(id) ON DELETE NO ACTION", "create table t(a int,\r\nCONSTRAINT f FOREIGN KEY ( a ) REFERENCES p(id) ON DELETE NO ACTION)"},
      {"a int, CONSTRAINT pk PRIMARY KEY (a), CONSTRAINT u UNIQUE (a)", "4:CONSTRAINT pk PRIMARY KEY ( a )|3:CONSTRAINT u UNIQUE (a )", "create table t(a int,\r\nCONSTRAINT pk PRIMARY KEY ( a ),\r\nCONSTRAINT u UNIQUE (a ))"},
  };
  for (const auto& row : rows) {
    const std::string sql = std::string("CREATE TABLE t (") + row.Elements + ")";
    SCOPED_TRACE(sql);
    TAnalysed a(sql);
    EXPECT_EQ(Constraints(a.Statement), row.Constraints);
    EXPECT_EQ(a.Text(), row.Text);
  }
}

// A filtered index (CREATE INDEX ... WHERE) and DROP TABLE IF EXISTS are
// outside the grammar (syntax errors). ALTER TABLE's ADD CONSTRAINT without
// WITH and its [NO]CHECK forms start their option text with a blank, so two
// blanks follow the table; DROP COLUMN writes each column's separator between
// blanks; DROP INDEX ends each item's line, and WITH's, with a line break.
TEST(MssqlDdlAlternatives, StatementTexts) {
  const struct {
    const char* Sql;
    const char* Text;  // the statement's text
  } rows[] = {
      {"ALTER TABLE t ADD c int", "alter table t ADD c int"},
      {"ALTER TABLE t ADD c int NOT NULL, d int", "alter table t ADD c int   NOT NULL,d int"},
      {"ALTER TABLE t ADD CONSTRAINT pk PRIMARY KEY (a)", "alter table t  ADD CONSTRAINT pk PRIMARY KEY ( a )"},
      {"ALTER TABLE t DROP COLUMN c", "alter table t DROP COLUMN c"},
      {"ALTER TABLE t DROP COLUMN c, d", "alter table t DROP COLUMN c , d"},
      {"ALTER TABLE t DROP CONSTRAINT pk", "alter table t DROP CONSTRAINT pk"},
      {"ALTER TABLE t ALTER COLUMN c varchar(20) NOT NULL", "alter table t ALTER COLUMN c varchar(20) NOT NULL"},
      {"ALTER TABLE t WITH CHECK ADD CONSTRAINT f FOREIGN KEY (a) REFERENCES p (id)", "alter table t WITH CHECK ADD CONSTRAINT f FOREIGN KEY ( a ) REFERENCES p(id)"},
      {"ALTER TABLE t NOCHECK CONSTRAINT f", "alter table t  NOCHECK CONSTRAINT f\r\n"},
      {"ALTER TABLE t CHECK CONSTRAINT ALL", "alter table t  CHECK CONSTRAINT ALL"},
      {"CREATE INDEX i ON t (a)", "create index i on t(\r\na)"},
      {"CREATE UNIQUE INDEX i ON t (a, b DESC)", "create UNIQUE index i on t(\r\na,\r\nb DESC)"},
      {"CREATE CLUSTERED INDEX i ON t (a ASC)", "create CLUSTERED index i on t(\r\na ASC)"},
      {"CREATE UNIQUE NONCLUSTERED INDEX i ON dbo.t (a) INCLUDE (b, c)", "create UNIQUE NONCLUSTERED index i on dbo.t(\r\na)\r\nINCLUDE (b,c)\r\n"},
      {"CREATE INDEX i ON t (a) WITH (FILLFACTOR = 80, PAD_INDEX = ON)", "create index i on t(\r\na)\r\nWITH (FILLFACTOR=80,\r\nPAD_INDEX=ON )\r\n"},
      {"CREATE INDEX i ON t (a) WITH FILLFACTOR = 80", "create index i on t(\r\na)\r\nWITH FILLFACTOR=80\r\n"},
      {"CREATE INDEX i ON t (a) ON [PRIMARY]", "create index i on t(\r\na)\r\nON [PRIMARY]"},
      {"DROP TABLE t", "DROP TABLE t"},
      {"DROP TABLE t1, dbo.t2", "DROP TABLE t1,dbo.t2"},
      {"DROP VIEW v1, v2", "DROP VIEW v1,v2"},
      {"DROP INDEX t.i", "DROP INDEX t.i\r\n"},
      {"DROP INDEX t.i, u.j", "DROP INDEX t.i ,\r\nu.j\r\n"},
      {"DROP INDEX i ON t", "DROP INDEX i ON t\r\n"},
      {"DROP INDEX i ON t WITH (ONLINE = ON)", "DROP INDEX i ON t\r\nWITH( ONLINE = ON\r\n)"},
      {"DROP PROCEDURE p1, p2", "DROP PROCEDURE p1,p2"},
      {"DROP FUNCTION f", "DROP FUNCTION f"},
      {"DROP TRIGGER tr", "DROP TRIGGER tr"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TAnalysed a(row.Sql);
    EXPECT_EQ(a.Text(), row.Text);
  }
}

}  // namespace mssqlddlalternativestest
