// Every alternative of the SQL Server data-changing statements a client
// reads, one row each: INSERT's target and value forms, TOP, OUTPUT, the
// UPDATE and DELETE clauses, each WHEN of MERGE. The rows compare the
// statement's text (SqlDesc), which the statement composes from its clause
// model, not the printed script: printing copies the tokens and so keeps a
// word the model dropped.
#include <gtest/gtest.h>

#include <string>

#include "grammartestutil.h"
#include "statements/sqlstatement.h"

namespace mssqldmlalternativestest {

std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// The text of the only statement of Sql, parsed by a SQL Server driver; an
// error or a second statement fails the row.
std::string TextOf(const std::string& Sql) {
  TCustomTessaro driver(DbVMssql);
  driver.SetSqlText(Utf8ToWide(Sql));
  driver.Parse();
  EXPECT_EQ(driver.ErrorCount(), 0) << U8(driver.ErrorMessages());
  TLzStatementList* list = driver.SqlStatements();
  if (list == nullptr || list->Count() != 1) {
    ADD_FAILURE() << "not one statement";
    return "";
  }
  return U8(list->GetStatements(0)->GetAsText());
}

struct TRow {
  const char* Sql;
  const char* Text;  // the statement's text
};

void CheckRows(const TRow* Begin, const TRow* End) {
  for (const TRow* row = Begin; row != End; ++row) {
    SCOPED_TRACE(row->Sql);
    EXPECT_EQ(TextOf(row->Sql), row->Text);
  }
}

TEST(MssqlDmlAlternatives, Insert) {
  const TRow rows[] = {
      {"INSERT INTO t (a, b) VALUES (1, 2)", "insert into t(a,b) values (1,2)"},
      {"INSERT t VALUES (1)", "insert t values (1)"},
      {"INSERT INTO t VALUES (1, 2), (3, 4)", "insert into t values (1,2),(3,4)"},
      {"INSERT INTO t () VALUES (1)", "insert into t() values (1)"},
      {"INSERT INTO t DEFAULT VALUES", "insert into t default values"},
      {"INSERT INTO t (a) SELECT b FROM u", "insert into t(a) Select b\r\nFrom u"},
      {"INSERT INTO t EXEC p 1", "insert into t EXEC P\r\n  1"},
      {"INSERT TOP (5) INTO t (a) SELECT b FROM u", "insert TOP ( 5 ) into t(a) Select b\r\nFrom u"},
      {"INSERT TOP (5) PERCENT INTO t SELECT b FROM u", "insert TOP ( 5 ) PERCENT into t Select b\r\nFrom u"},
      {"INSERT INTO t (a) OUTPUT inserted.a VALUES (1)", "insert into t(a)\r\nOUTPUT inserted.a values (1)"},
      {"INSERT INTO t (a) OUTPUT inserted.a, inserted.b INTO @x VALUES (1)", "insert into t(a)\r\nOUTPUT inserted.a, inserted.b INTO @x values (1)"},
      {"INSERT INTO t (a) OUTPUT inserted.a INTO @x (c) VALUES (1)", "insert into t(a)\r\nOUTPUT inserted.a INTO @x ( c ) values (1)"},
      {"WITH c AS (SELECT 1 AS a) INSERT INTO t SELECT a FROM c", "with c AS (Select 1 AS a)\r\ninsert into t Select a\r\nFrom c"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

// The TOP rows once read "TOP ( 2 )t" and "PERCENTt": nothing stood between
// the clause and the table.
TEST(MssqlDmlAlternatives, Update) {
  const TRow rows[] = {
      {"UPDATE t SET a = 1", "update t set a = 1"},
      {"UPDATE t SET a = 1, b = b + 1", "update t set a = 1,\r\nb = b + 1"},
      {"UPDATE TOP (2) t SET a = 1", "update  TOP ( 2 ) t set a = 1"},
      {"UPDATE TOP (2) PERCENT t SET a = 1", "update  TOP ( 2 ) PERCENT t set a = 1"},
      {"UPDATE t SET a = 1 OUTPUT inserted.a, deleted.a", "update t set a = 1\r\nOUTPUT inserted.a, deleted.a\r\n"},
      {"UPDATE t SET a = u.a FROM t JOIN u ON t.k = u.k", "update t set a = u.a\r\nFrom t join u ON t.k = u.k"},
      {"UPDATE t SET a = 1 WHERE b = 2", "update t set a = 1\r\nwhere b = 2"},
      {"UPDATE t SET a = 1 WHERE CURRENT OF c", "update t set a = 1\r\nwhere current of c"},
      {"UPDATE t SET a = 1 OPTION (MAXDOP 1)", "update t set a = 1\r\nOPTION (MAXDOP 1)\r\n"},
      {"UPDATE t SET @v = a = 1", "update t set @v = a = 1"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

// WHERE CURRENT OF GLOBAL c is not accepted today (a syntax error).
TEST(MssqlDmlAlternatives, Delete) {
  const TRow rows[] = {
      {"DELETE FROM t", "Delete from t"},
      {"DELETE t", "Delete t"},
      {"DELETE TOP (3) FROM t", "Delete TOP ( 3 ) from t"},
      {"DELETE TOP (3) PERCENT t", "Delete TOP ( 3 ) PERCENT t"},
      {"DELETE FROM t OUTPUT deleted.a WHERE b = 1", "Delete from t\r\nOUTPUT deleted.a\r\nWhere b = 1"},
      {"DELETE FROM t OUTPUT deleted.a, deleted.b INTO @t (x, y) OUTPUT deleted.a AS z", "Delete from t\r\nOUTPUT deleted.a, deleted.b INTO @t ( x,y )\r\nOUTPUT deleted.a AS z\r\n"},
      {"DELETE t FROM t JOIN u ON t.k = u.k", "Delete t\r\n  From t join u ON t.k = u.k"},
      {"DELETE FROM t FROM t, u WHERE t.k = u.k", "Delete from t\r\n  From t,\r\nu\r\nWhere t.k = u.k"},
      {"DELETE FROM t WHERE CURRENT OF c", "Delete from t\r\nWhere current of c"},
      {"DELETE FROM t OPTION (MAXDOP 1)", "Delete from t\r\nOPTION (MAXDOP 1)\r\n"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

// The terminator ";" is not part of these texts; WHEN NOT MATCHED ... THEN
// INSERT DEFAULT VALUES is not accepted today (a syntax error).
TEST(MssqlDmlAlternatives, Merge) {
  const TRow rows[] = {
      {"MERGE t USING s ON t.k = s.k WHEN MATCHED THEN UPDATE SET a = s.a;", "MERGE t\r\nUSING s ON t.k = s.k\r\nWHEN MATCHED THEN\r\nUPDATE SET a = s.a"},
      {"MERGE INTO t AS x USING s ON x.k = s.k WHEN MATCHED THEN DELETE;", "MERGE INTO t AS x\r\nUSING s ON x.k = s.k\r\nWHEN MATCHED THEN\r\nDELETE"},
      {"MERGE TOP (1) t USING s ON t.k = s.k WHEN MATCHED AND s.a > 0 THEN DELETE;", "MERGE TOP ( 1 ) t\r\nUSING s ON t.k = s.k\r\nWHEN MATCHED AND s.a > 0 THEN\r\nDELETE"},
      {"MERGE t USING s ON t.k = s.k WHEN NOT MATCHED THEN INSERT (a) VALUES (s.a);", "MERGE t\r\nUSING s ON t.k = s.k\r\nWHEN NOT MATCHED THEN\r\nINSERT ( a )\r\nVALUES ( s.a )"},
      {"MERGE t USING s ON t.k = s.k WHEN NOT MATCHED BY SOURCE THEN DELETE;", "MERGE t\r\nUSING s ON t.k = s.k\r\nWHEN NOT MATCHED BY SOURCE THEN\r\nDELETE"},
      {"MERGE t USING s ON t.k = s.k WHEN MATCHED THEN DELETE WHEN NOT MATCHED THEN INSERT VALUES (s.a) OUTPUT $action;", "MERGE t\r\nUSING s ON t.k = s.k\r\nWHEN MATCHED THEN\r\nDELETE\r\nWHEN NOT MATCHED THEN\r\nINSERT\r\nVALUES ( s.a )\r\nOUTPUT $action"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

}  // namespace mssqldmlalternativestest
