// The README's tables of what each dialect parses ("What works now"), a
// statement per claim: the class and statement type of the first statement
// the script becomes, the number of statements and the driver's error count.
// A row changes with the README's claim that it stands for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "core/lzfmtopt.h"
#include "core/lzstmttypes.h"
#include "core/wordbuilder.h"
#include "core/tessaro.h"
#include "dialects/access/accessstmttypes.h"
#include "dialects/db2/db2stmttypes.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mysql/mysqlstmts.h"
#include "dialects/mysql/mysqlstmttypes.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "statements/lzclauses.h"
#include "statements/plsqltypes.h"
#include "statements/sqlstatement.h"

namespace {

// Marks a field that CheckClaims leaves unchecked; only Type and Statements honour it. Errors has
// no such escape, so every row's error count is always compared, even a row that checks nothing
// else.
constexpr int kAny = -1;  // a count or type the row does not check

// One row of a claims table. Rows are written as brace lists, so the first six fields are given in
// order and ErrorAt falls back to nullptr unless a row adds a seventh value. Only the fields after
// Sql are compared against the driver.
struct TClaim {
  // Used only in the SCOPED_TRACE text, so a failure names the claim; it is never compared with
  // anything.
  const char* Claim;  // the words of the README's row
  // UTF-8 text, turned into the driver's wide string by Utf8ToWide before SetSqlText.
  const char* Sql;
  // Compared with ClassName() of statement 0 after that name is turned into UTF-8, so it must be
  // the exact class name, for example "TUnknownSqlStatement" for statements kept only as tokens.
  const char* Class;  // of the first statement; nullptr: not checked
  // Compared with SqlStatementType of statement 0. Two rows may share a class and differ here, as
  // CREATE and ALTER PROCEDURE share TMssqlCreateProcedure and differ only in type.
  int Type;           // of the first statement; kAny: not checked
  // Compared with Count() of the driver's top-level list. A trailing line holding only a slash, a
  // GO line or a second command line each add to it, which is why many rows expect 2 or 3.
  int Statements;     // kAny: not checked
  // Must match both the value Parse() returns and ErrorCount(), so any row also claims that the
  // two agree.
  int Errors;         // the driver's error count after Parse()
  const char* ErrorAt = nullptr;  // the driver's first error, "token line:column"; nullptr: not checked
};

// Runs every row against a fresh driver of the one vendor, so no parse state passes from row to
// row. EXPECT checks let later rows run after a failed row, but the ASSERT checks below return
// from this function and skip every row after the one that failed them.
void CheckClaims(uint8_t Vendor, std::initializer_list<TClaim> Rows) {
  for (const TClaim& row : Rows) {
    // Adds the claim and its SQL to each failure reported during this iteration; the trace is
    // dropped when the iteration ends.
    SCOPED_TRACE(std::string(row.Claim) + ": " + row.Sql);
    // A new driver per row, so error counts and statement lists never carry over from an earlier
    // row.
    TCustomTessaro driver(Vendor);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    // Parse() returns an error count here: a row with Errors 0 needs a clean parse, and a row with
    // 1 needs exactly one error, not just any failure.
    const int32_t result = driver.Parse();
    // The driver's messages are printed only when the check fails, to show which error was
    // unexpected.
    EXPECT_EQ(result, row.Errors) << WideToUtf8(driver.ErrorMessages());
    EXPECT_EQ(driver.ErrorCount(), row.Errors) << WideToUtf8(driver.ErrorMessages());
    // Skipped when no error was raised. A row that names ErrorAt but gets no error has already
    // failed at the ErrorCount check above, so nothing is lost.
    if (row.ErrorAt != nullptr && driver.ErrorCount() > 0) {
      // Errors are numbered from 1, as the loop in SqlServerSequences also shows; 1 is the first
      // error the driver recorded.
      const TSyntaxError& error = driver.SyntaxErrors(1);
      // For "... MATCH FULL ON DELETE CASCADE", ON is the 68th character of the only line, giving
      // "ON 1:68". Same text layout as the Errors column of SqlServerSequences.
      EXPECT_EQ(WideToUtf8(error.Token) + " " + std::to_string(error.XPosition) + ":" + std::to_string(error.YPosition),
                row.ErrorAt);
    }
    // Read even when the parse failed: rows with errors still expect a class and type, because a
    // statement with a syntax error stays in the list.
    TLzStatementList* statements = driver.SqlStatements();
    // An ASSERT, so a missing list ends CheckClaims and skips the remaining rows of the table.
    ASSERT_NE(statements, nullptr);
    // kAny rows, such as the "no rule" rows, leave the count open and pin down only the error
    // count.
    if (row.Statements != kAny) {
      EXPECT_EQ(statements->Count(), row.Statements);
    }
    // Holds for every row, kAny or not, because GetStatements(0) below needs a first statement; a
    // script that produces none ends CheckClaims here.
    ASSERT_GT(statements->Count(), 0);
    // Only the first statement's class and type are claimed. Later statements, such as the second
    // SELECT after a GO, are counted above but never inspected.
    TCustomSqlStatement* first = statements->GetStatements(0);
    // nullptr skips the class check, which rows whose first statement depends on error recovery
    // use.
    if (row.Class != nullptr) {
      EXPECT_EQ(WideToUtf8(first->ClassName()), row.Class);
    }
    // kAny skips the type check; Class and Type are given or left open together in every row
    // shown.
    if (row.Type != kAny) {
      EXPECT_EQ(first->SqlStatementType, row.Type);
    }
  }
}

// Rows for DbVMssql, with no statement delimiter in most of them. "tokens:" rows claim a
// TUnknownSqlStatement with a dialect type, and "kept as its words" rows claim TMssqlDummyStmt,
// even for "REVOKE anything ((", which parses without error. ALTER VIEW claims the same class and
// type as CREATE VIEW.
TEST(ReadmeClaims, SqlServer) {
  // In the GO rows, two SELECTs and the GO line give three statements. "SELECT 1\nGO\np 1, 2" is
  // clean, but "SELECT 1\np 1, 2" gives one statement and one error: a bare procedure call is read
  // only at the start of a batch. TRY/CATCH gives two statements.
  CheckClaims(DbVMssql, {
      {"queries: SELECT", "SELECT a, b FROM t WHERE c = 1", "TSelectSqlStatement", stSelect, 1, 0},
      {"set operations", "SELECT a FROM t UNION ALL SELECT b FROM u EXCEPT SELECT c FROM v", "TSelectSqlStatement", stSelect, 1, 0},
      {"WITH", "WITH c AS (SELECT a FROM t) SELECT a FROM c", "TSelectSqlStatement", stSelect, 1, 0},
      {"joins", "SELECT t.a FROM t INNER JOIN u ON t.id = u.id LEFT OUTER JOIN v ON v.id = u.id CROSS JOIN w", "TSelectSqlStatement", stSelect, 1, 0},
      {"table sources", "SELECT a FROM (SELECT a FROM t) AS d, OPENROWSET('x', 'y', 'z') AS r", "TSelectSqlStatement", stSelect, 1, 0},
      {"hints", "SELECT a FROM t WITH (NOLOCK, INDEX(ix)) INNER LOOP JOIN u ON t.a = u.a", "TSelectSqlStatement", stSelect, 1, 0},
      {"FOR", "SELECT a FROM t FOR XML AUTO", "TSelectSqlStatement", stSelect, 1, 0},
      {"COMPUTE", "SELECT a FROM t ORDER BY a COMPUTE SUM(a)", "TSelectSqlStatement", stSelect, 1, 0},
      {"OPTION", "SELECT a FROM t OPTION (MAXDOP 1)", "TSelectSqlStatement", stSelect, 1, 0},
      {"INSERT VALUES rows", "INSERT INTO t (a, b) VALUES (1, 2), (3, 4)", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT a query", "INSERT INTO t (a) SELECT a FROM u", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT DEFAULT VALUES", "INSERT INTO t DEFAULT VALUES", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT EXECUTE", "INSERT INTO t EXECUTE p 1", "TInsertSqlStatement", stInsert, 1, 0},
      {"UPDATE with OUTPUT", "UPDATE t SET a = 1 OUTPUT inserted.a WHERE b = 2", "TUpdateSqlStatement", stUpdate, 1, 0},
      {"DELETE with a WITH list and OUTPUT", "WITH c AS (SELECT id FROM u) DELETE FROM t OUTPUT deleted.a INTO log WHERE id IN (SELECT id FROM c)", "TDeleteSqlStatement", stDelete, 1, 0},
      {"MERGE", "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN UPDATE SET a = s.a WHEN NOT MATCHED THEN INSERT (id, a) VALUES (s.id, s.a) OUTPUT $action;", "TMergeSqlStatement", stMerge, 1, 0},
      {"CREATE TABLE", "CREATE TABLE t (id INT NOT NULL PRIMARY KEY, a VARCHAR(10) DEFAULT 'x', CONSTRAINT fk FOREIGN KEY (a) REFERENCES u (a))", "TCreateTableSqlStatement", stCreateTable, 1, 0},
      {"ALTER TABLE with its options", "ALTER TABLE t WITH CHECK ADD CONSTRAINT ck CHECK (a > 0)", "TAlterTableStatement", stAlterTable, 1, 0},
      {"CREATE INDEX", "CREATE INDEX ix ON t (a, b DESC)", "TCreateIndexSqlStatement", stCreateIndex, 1, 0},
      {"CREATE VIEW", "CREATE VIEW v AS SELECT a FROM t", "TCreateViewSqlStatement", stCreateView, 1, 0},
      {"ALTER VIEW", "ALTER VIEW v AS SELECT a, b FROM t", "TCreateViewSqlStatement", stCreateView, 1, 0},
      {"DROP", "DROP TABLE t", "TMssqlDropTable", stMssqlDropTable, 1, 0},
      {"TRUNCATE", "TRUNCATE TABLE t", "TMssqlTruncateTable", stMssqlTruncateTable, 1, 0},
      {"GRANT", "GRANT SELECT ON t TO u", "TMssqlGrant", stMssqlGrant, 1, 0},
      {"tokens: CREATE DATABASE", "CREATE DATABASE d", "TUnknownSqlStatement", stCreateDatabase, 1, 0},
      {"tokens: CREATE SCHEMA", "CREATE SCHEMA s", "TUnknownSqlStatement", stMssqlCreateSchema, 1, 0},
      {"tokens: ALTER INDEX", "ALTER INDEX ix ON t REBUILD", "TUnknownSqlStatement", stMssqlAlterIndex, 1, 0},
      {"tokens: BACKUP", "BACKUP DATABASE d TO DISK = 'x'", "TUnknownSqlStatement", stMssqlBackupDatabase, 1, 0},
      {"tokens: CHECKPOINT", "CHECKPOINT", "TUnknownSqlStatement", stMssqlCheckpoint, 1, 0},
      {"tokens: KILL", "KILL 52", "TUnknownSqlStatement", stMssqlKill, 1, 0},
      {"REVOKE kept as its words", "REVOKE anything ((", "TMssqlDummyStmt", stMssqlRevokeParsed, 1, 0},
      {"DBCC kept as its words", "DBCC CHECKDB", "TMssqlDummyStmt", stMssqlDbcc, 1, 0},
      {"BEGIN...END", "BEGIN SELECT 1 END", "TMssqlBlock", stMssqlBlock, 1, 0},
      {"TRY/CATCH", "BEGIN TRY SELECT 1 END TRY BEGIN CATCH SELECT 2 END CATCH", "TMssqlBlock", stMssqlTryBlock, 2, 0},
      {"IF...ELSE", "IF 1 = 1 SELECT 1 ELSE SELECT 2", "TMssqlIfElse", stMssqlIf, 1, 0},
      {"WHILE", "WHILE 1 = 1 BREAK", "TMssqlIfElse", stMssqlWhile, 1, 0},
      {"RETURN", "RETURN", "TMssqlReturn", stMssqlReturn, 1, 0},
      {"GOTO", "GOTO l", "TMssqlGoTo", stMssqlGoTo, 1, 0},
      {"labels", "l:", "TMssqlLabel", stMssqlLabel, 1, 0},
      {"GO", "SELECT 1\nGO\nSELECT 2", "TSelectSqlStatement", stSelect, 3, 0},
      {"USE", "USE d", "TMssqlUse", stMssqlUse, 1, 0},
      {"PRINT", "PRINT 'x'", "TMssqlPrint", stMssqlPrint, 1, 0},
      {"DECLARE variables", "DECLARE @a INT", "TMssqlDeclare", stMssqlDeclare, 1, 0},
      {"DECLARE table variables", "DECLARE @t TABLE (a INT)", "TMssqlDeclare", stMssqlDeclare, 1, 0},
      {"DECLARE cursors", "DECLARE c CURSOR FOR SELECT a FROM t", "TMssqlDeclare", stMssqlDeclare, 1, 0},
      {"CREATE PROCEDURE", "CREATE PROCEDURE p @a INT AS SELECT @a", "TMssqlCreateProcedure", stMssqlCreateProcedure, 1, 0},
      {"ALTER PROCEDURE", "ALTER PROCEDURE p AS SELECT 1", "TMssqlCreateProcedure", stMssqlAlterProcedure, 1, 0},
      {"CREATE FUNCTION", "CREATE FUNCTION f (@a INT) RETURNS INT AS BEGIN RETURN @a END", "TMssqlCreateFunction", stMssqlCreateFunction, 1, 0},
      {"ALTER FUNCTION", "ALTER FUNCTION f () RETURNS INT AS BEGIN RETURN 1 END", "TMssqlCreateFunction", stMssqlAlterFunction, 1, 0},
      {"SET", "SET NOCOUNT ON", "TMssqlSet", stMssqlSet, 1, 0},
      {"EXECUTE", "EXECUTE p 1, 2", "TMssqlExecute", stMssqlExecute, 1, 0},
      {"EXECUTE of a string", "EXEC ('SELECT a FROM t')", "TMssqlExecute", stMssqlExecute, 1, 0},
      {"triggers", "CREATE TRIGGER tr ON t AFTER INSERT AS SELECT 1", "TMssqlCreateTrigger", stMssqlCreateTrigger, 1, 0},
      {"RAISERROR", "RAISERROR ('x', 16, 1)", "TMssqlRaiserror", stMssqlRaiserror, 1, 0},
      {"transactions", "BEGIN TRANSACTION", "TMssqlBeginTran", stMssqlBeginTran, 1, 0},
      {"transactions: COMMIT", "COMMIT TRANSACTION", "TMssqlCommit", stMssqlCommit, 1, 0},
      {"cursor commands", "FETCH NEXT FROM c INTO @a", "TMssqlFetch", stMssqlFetch, 1, 0},
      {"cursor commands: DEALLOCATE", "DEALLOCATE c", "TMssqlDeallocate", stMssqlDeallocate, 1, 0},
      {"conversations", "BEGIN DIALOG CONVERSATION @h FROM SERVICE s TO SERVICE 't'", "TMssqlBeginDialog", stMssqlBeginDialog, 1, 0},
      {"conversations: SEND", "SEND ON CONVERSATION @h MESSAGE TYPE m", "TMssqlSendOnConversation", stMssqlSendOnConversation, 1, 0},
      {"BULK INSERT", "BULK INSERT t FROM 'f.txt'", "TMssqlBulkInsert", stMssqlBulkInsert, 1, 0},
      {"a procedure call without EXECUTE at the start of a batch", "SELECT 1\nGO\np 1, 2", "TSelectSqlStatement", stSelect, 3, 0},
      {"... and nowhere else", "SELECT 1\np 1, 2", "TSelectSqlStatement", stSelect, 1, 1},
      {"no rule: ALTER SERVER CONFIGURATION", "ALTER SERVER CONFIGURATION SET PROCESS AFFINITY CPU = AUTO", nullptr, kAny, kAny, 1},
      {"no rule: CREATE SEQUENCE", "CREATE SEQUENCE s START WITH 1", nullptr, kAny, kAny, 1},
      {"no rule: ALTER SEQUENCE", "ALTER SEQUENCE s RESTART", nullptr, kAny, kAny, 1},
  });
}

// SQL Server's CREATE and ALTER SEQUENCE: every statement the script becomes,
// as class:type, and the driver's errors, as "token line:column".
TEST(ReadmeClaims, SqlServerSequences) {
  // Rows that record every statement and every error, not just the first. That pins down how
  // CREATE and ALTER SEQUENCE fail, which CheckClaims leaves open with kAny.
  const struct {
    // Shown only in the trace text.
    const char* Claim;
    const char* Sql;
    // Each statement as ClassName, a colon and SqlStatementType printed as an integer, separated
    // by single spaces, in list order.
    const char* Statements;
    // Each error as token, line and column, space separated. "CREATE SEQUENCE s" gives column 8
    // because "CREATE " takes 7 characters. "SELECT 1; CREATE" gives column 11 after the 10
    // characters of "SELECT 1; ". A statement without a ; gives "CREATE 2:1".
    const char* Errors;
  } rows[] = {
      {"at a batch start: a procedure call without EXECUTE, an error at SEQUENCE", "CREATE SEQUENCE s START WITH 1",
       "TMssqlExecute:216", "SEQUENCE 1:8"},
      {"... ALTER SEQUENCE", "ALTER SEQUENCE s RESTART", "TMssqlExecute:216", "SEQUENCE 1:7"},
      {"after a ; inside a batch: never parsed", "SELECT 1; CREATE SEQUENCE s START WITH 1",
       "TSelectSqlStatement:2 TUnknownSqlStatement:1", "CREATE 1:11"},
      {"... ALTER SEQUENCE", "SELECT 1; ALTER SEQUENCE s RESTART", "TSelectSqlStatement:2 TUnknownSqlStatement:1",
       "ALTER 1:11"},
      {"after a statement without a ;: part of it, an error at CREATE", "SELECT 1\nCREATE SEQUENCE s START WITH 1",
       "TSelectSqlStatement:2", "CREATE 2:1"},
  };
  // Each row gets a fresh driver; no ASSERT is used, so every row runs even after one fails.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.Claim) + ": " + row.Sql);
    TCustomTessaro driver(DbVMssql);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    // The return value is dropped, because the error string built below already holds the count
    // and the position of each error.
    driver.Parse();
    std::string statements, errors;
    // SqlStatements() is called afresh on each pass. With no statements the loop does not run and
    // the string stays empty.
    for (int i = 0; i < driver.SqlStatements()->Count(); ++i) {
      TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(i);
      // The separator goes before every entry but the first, so "A:1 B:2" has no leading or
      // trailing space to match.
      statements += (i > 0 ? " " : "") + WideToUtf8(s->ClassName()) + ":" + std::to_string(s->SqlStatementType);
    }
    // Runs from 1 to ErrorCount() inclusive because SyntaxErrors is numbered from 1; starting at 0
    // would ask for an error that is not there.
    for (int k = 1; k <= driver.ErrorCount(); ++k) {
      const TSyntaxError& e = driver.SyntaxErrors(k);
      // Same token line:column layout as TClaim::ErrorAt, so both tables describe positions the
      // same way.
      errors += (k > 1 ? " " : "") + WideToUtf8(e.Token) + " " + std::to_string(e.XPosition) + ":" +
                std::to_string(e.YPosition);
    }
    // Comparing whole strings shows any extra, missing or reordered statement in the failure text,
    // not just a wrong count.
    EXPECT_EQ(statements, row.Statements);
    EXPECT_EQ(errors, row.Errors);
  }
}

// Rows for DbVOracle, each statement ended by ;. A unit ended by a line holding only a slash
// counts as two statements, so those rows claim 2. "COMMIT garbage here;" at the top is kept as
// tokens with no error, but "BEGIN COMMIT garbage; END;" gets one error: inside a unit the grammar
// checks the statement.
TEST(ReadmeClaims, Oracle) {
  // SET TRANSACTION at the top is claimed as TSqlplusCmdStatement. "INSERT ALL" and "INSERT FIRST"
  // still give a TInsertSqlStatement, with one error each. The "no rule" rows pin down one error
  // each while keeping the statement class, so a grammar change that accepts them breaks the row
  // on purpose.
  CheckClaims(DbVOracle, {
      {"queries: WITH, set operators", "WITH c AS (SELECT a FROM t) SELECT a FROM c UNION SELECT b FROM u MINUS SELECT c FROM v;", "TSelectSqlStatement", stSelect, 1, 0},
      {"INTO", "SELECT a INTO x FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"BULK COLLECT INTO", "SELECT a BULK COLLECT INTO x FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"hierarchical queries", "SELECT a FROM t START WITH p IS NULL CONNECT BY PRIOR id = p;", "TSelectSqlStatement", stSelect, 1, 0},
      {"ROLLUP, CUBE and GROUPING SETS", "SELECT a, SUM(c) FROM t GROUP BY ROLLUP (a), CUBE (b), GROUPING SETS ((a), ());", "TSelectSqlStatement", stSelect, 1, 0},
      {"ORDER BY with NULLS, FOR UPDATE", "SELECT a FROM t ORDER BY a DESC NULLS LAST FOR UPDATE;", "TSelectSqlStatement", stSelect, 1, 0},
      {"joins", "SELECT a FROM t1 JOIN t2 USING (id) LEFT JOIN t3 ON t3.id = t2.id;", "TSelectSqlStatement", stSelect, 1, 0},
      {"PX_GRANULE", "SELECT a FROM t PX_GRANULE (1, BLOCK_RANGE, DYNAMIC);", "TSelectSqlStatement", stSelect, 1, 0},
      {"sample clause", "SELECT a FROM t SAMPLE (10);", "TSelectSqlStatement", stSelect, 1, 0},
      {"flashback clause", "SELECT a FROM t AS OF TIMESTAMP SYSDATE;", "TSelectSqlStatement", stSelect, 1, 0},
      {"analytic and KEEP clauses", "SELECT RANK() OVER (PARTITION BY a ORDER BY b), MAX(c) KEEP (DENSE_RANK FIRST ORDER BY d) FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"INSERT VALUES, RETURNING", "INSERT INTO t (a) VALUES (1) RETURNING a INTO :x;", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT a query", "INSERT INTO t SELECT * FROM s;", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT into a sub-query", "INSERT INTO (SELECT a FROM t) VALUES (1);", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT ALL is a syntax error", "INSERT ALL INTO t1 (a) VALUES (x) INTO t2 (b) VALUES (y) SELECT x, y FROM s;", "TInsertSqlStatement", stInsert, 1, 1},
      {"INSERT FIRST is a syntax error", "INSERT FIRST WHEN x > 1 THEN INTO t1 VALUES (x) ELSE INTO t2 VALUES (x) SELECT x FROM s;", "TInsertSqlStatement", stInsert, 1, 1},
      {"UPDATE", "UPDATE t SET a = 1 WHERE b = 2 RETURNING a INTO :x;", "TUpdateSqlStatement", stUpdate, 1, 0},
      {"DELETE with RETURNING", "DELETE FROM t WHERE a = 1 RETURNING a INTO :x;", "TDeleteSqlStatement", stDelete, 1, 0},
      {"MERGE", "MERGE INTO t USING s ON (t.id = s.id) WHEN MATCHED THEN UPDATE SET t.a = s.a WHEN NOT MATCHED THEN INSERT (id, a) VALUES (s.id, s.a);", "TMergeSqlStatement", stMerge, 1, 0},
      {"CREATE TABLE", "CREATE TABLE t (id NUMBER PRIMARY KEY, a VARCHAR2(10) NOT NULL) TABLESPACE x;", "TCreateTableSqlStatement", stCreateTable, 1, 0},
      {"CREATE INDEX", "CREATE INDEX ix ON t (a) TABLESPACE x;", "TCreateIndexSqlStatement", stCreateIndex, 1, 0},
      {"GLOBAL range-partitioned index, bounds bare literals", "CREATE INDEX ix ON t (a, b) GLOBAL PARTITION BY RANGE (a, b) (PARTITION p VALUES LESS THAN 10, 20);", "TCreateIndexSqlStatement", stCreateIndex, 1, 0},
      {"... a bound in parentheses is a syntax error", "CREATE INDEX ix ON t (a) GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN (10));", "TCreateIndexSqlStatement", stCreateIndex, 1, 1},
      {"... so is (MAXVALUE)", "CREATE INDEX ix ON t (a) GLOBAL PARTITION BY RANGE (a) (PARTITION p VALUES LESS THAN (MAXVALUE));", "TCreateIndexSqlStatement", stCreateIndex, 1, 1},
      {"... and a second partition", "CREATE INDEX ix ON t (a) GLOBAL PARTITION BY RANGE (a) (PARTITION p1 VALUES LESS THAN 10, PARTITION p2 VALUES LESS THAN 20);", "TCreateIndexSqlStatement", stCreateIndex, 1, 1},
      {"ALTER TABLE", "ALTER TABLE t ADD (b NUMBER);", "TAlterTableStatement", stAlterTable, 1, 0},
      {"CREATE VIEW", "CREATE VIEW v AS SELECT a FROM t WITH READ ONLY;", "TCreateViewSqlStatement", stCreateView, 1, 0},
      {"DROP TABLE", "DROP TABLE t;", "TDropTableSqlStatement", stDropTable, 1, 0},
      {"DROP INDEX", "DROP INDEX ix;", "TDropIndexSqlStatement", stDropIndex, 1, 0},
      {"DROP VIEW", "DROP VIEW v;", "TDropViewSqlStatement", stDropView, 1, 0},
      {"COMMENT ON", "COMMENT ON TABLE t IS 'x';", "TOracleCommentOnSqlStmt", stOracleCommentOn, 1, 0},
      {"CREATE SEQUENCE", "CREATE SEQUENCE s START WITH 1 INCREMENT BY 1;", "TOracleCreateSequenceStmt", stOracleCreateSequence, 1, 0},
      {"CREATE SYNONYM", "CREATE SYNONYM s FOR t;", "TOracleCreateSynonymStmt", stOracleCreateSynonym, 1, 0},
      {"CREATE MATERIALIZED VIEW", "CREATE MATERIALIZED VIEW mv REFRESH FAST ON COMMIT AS SELECT a FROM t;", "TOracleCreateMaterializedViewStmt", stOracleCreateMaterializedView, 1, 0},
      {"CREATE MATERIALIZED VIEW LOG", "CREATE MATERIALIZED VIEW LOG ON t WITH ROWID;", "TOracleCreateMaterializedViewLogStmt", stOracleCreateMaterializedViewLog, 1, 0},
      {"tokens: COMMIT not parsed", "COMMIT garbage here;", "TUnknownSqlStatement", stOracleCommit, 1, 0},
      {"tokens: ROLLBACK", "ROLLBACK;", "TUnknownSqlStatement", stOracleRollback, 1, 0},
      {"tokens: SAVEPOINT", "SAVEPOINT s;", "TUnknownSqlStatement", stOracleSavepoint, 1, 0},
      {"tokens: LOCK TABLE", "LOCK TABLE t IN EXCLUSIVE MODE;", "TUnknownSqlStatement", stOracleLockTable, 1, 0},
      {"SET TRANSACTION is the SQL*Plus SET", "SET TRANSACTION READ ONLY;", "TSqlplusCmdStatement", stSqlplusCommand, 1, 0},
      {"in a unit the grammar checks them", "BEGIN COMMIT; ROLLBACK; SAVEPOINT s; SET TRANSACTION READ ONLY; LOCK TABLE t IN EXCLUSIVE MODE; END;\n/", "TPlsqlStatement", stPlsqlBlock, 2, 0},
      {"... and their errors", "BEGIN COMMIT garbage; END;\n/", "TPlsqlStatement", stPlsqlBlock, 2, 1},
      {"ALTER SESSION", "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY';", "TAlterSessionStatement", stAlterSession, 1, 0},
      {"tokens: GRANT", "GRANT SELECT ON t TO u;", "TUnknownSqlStatement", stOracleGrant, 1, 0},
      {"tokens: CREATE USER", "CREATE USER u IDENTIFIED BY p;", "TUnknownSqlStatement", stOracleCreateUser, 1, 0},
      {"tokens: TRUNCATE", "TRUNCATE TABLE t;", "TUnknownSqlStatement", stOracleTruncate, 1, 0},
      {"tokens: RENAME", "RENAME t TO u;", "TUnknownSqlStatement", stOracleRename, 1, 0},
      {"tokens: ALTER INDEX", "ALTER INDEX ix REBUILD;", "TUnknownSqlStatement", stOracleAlterIndex, 1, 0},
      {"tokens: ANALYZE", "ANALYZE TABLE t COMPUTE STATISTICS;", "TUnknownSqlStatement", stOracleAnalyze, 1, 0},
      {"anonymous blocks with labels, declarations, statements, handlers",
       "<<outer>> DECLARE c CONSTANT NUMBER := 1; SUBTYPE s IS NUMBER; e EXCEPTION; "
       "PRAGMA EXCEPTION_INIT(e, -20001); TYPE tt IS TABLE OF NUMBER INDEX BY PLS_INTEGER; "
       "TYPE va IS VARRAY(3) OF NUMBER; TYPE rt IS RECORD (a NUMBER); TYPE rc IS REF CURSOR; "
       "CURSOR cu IS SELECT a FROM t; v tt; BEGIN v(1) := c; p(1); IF c = 1 THEN NULL; ELSIF c = 2 "
       "THEN NULL; ELSE NULL; END IF; CASE c WHEN 1 THEN NULL; ELSE NULL; END CASE; LOOP EXIT WHEN "
       "c = 1; END LOOP; WHILE c > 2 LOOP NULL; END LOOP; FOR i IN 1 .. 3 LOOP NULL; END LOOP; "
       "FORALL i IN 1 .. 3 INSERT INTO t VALUES (v(i)); GOTO l; <<l>> NULL; OPEN cu; FETCH cu INTO "
       "x; CLOSE cu; EXECUTE IMMEDIATE 'select 1 from dual'; RAISE e; RETURN; EXCEPTION WHEN e THEN "
       "NULL; WHEN OTHERS THEN RAISE; END;\n/",
       "TPlsqlStatement", stPlsqlBlock, 2, 0},
      {"procedures", "CREATE OR REPLACE PROCEDURE p (a IN NUMBER) IS BEGIN NULL; END;\n/", "TPlsqlStatement", stPlsqlProcedure, 2, 0},
      {"functions, PIPE ROW", "CREATE OR REPLACE FUNCTION f RETURN tt IS BEGIN PIPE ROW (1); RETURN NULL; END;\n/", "TPlsqlStatement", stPlsqlFunction, 2, 0},
      {"package specifications", "CREATE OR REPLACE PACKAGE pk IS PROCEDURE p; END;\n/", "TPlsqlStatement", stPlsqlPackage, 2, 0},
      {"package bodies", "CREATE OR REPLACE PACKAGE BODY pk IS PROCEDURE p IS BEGIN NULL; END; END;\n/", "TPlsqlStatement", stPlsqlPackage, 2, 0},
      {"DML triggers", "CREATE OR REPLACE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW BEGIN :new.a := 1; END;\n/", "TPlsqlStatement", stPlsqlTrigger, 2, 0},
      {"DDL triggers", "CREATE OR REPLACE TRIGGER tr BEFORE DROP ON SCHEMA BEGIN NULL; END;\n/", "TPlsqlStatement", stPlsqlTrigger, 2, 0},
      {"database event triggers", "CREATE OR REPLACE TRIGGER tr AFTER LOGON ON DATABASE BEGIN NULL; END;\n/", "TPlsqlStatement", stPlsqlTrigger, 2, 0},
      {"REFERENCING, WHEN, CALL", "CREATE OR REPLACE TRIGGER tr BEFORE UPDATE ON t REFERENCING OLD AS o NEW AS n FOR EACH ROW WHEN (n.a > 1) CALL p(1)\n/", "TPlsqlStatement", stPlsqlTrigger, 2, 0},
      {"CREATE TYPE", "CREATE OR REPLACE TYPE ty AS OBJECT (a NUMBER);\n/", "TPlsqlStatement", stPlsqlType, 2, 0},
      {"SQL*Plus commands", "SET SERVEROUTPUT ON\nPROMPT hello\n", "TSqlplusCmdStatement", stSqlplusCommand, 2, 0},
      {"no rule: table partitioning", "CREATE TABLE t (id NUMBER) PARTITION BY RANGE (id) (PARTITION p1 VALUES LESS THAN (10));", "TCreateTableSqlStatement", stCreateTable, 1, 1},
      {"no rule: DROP ... IF EXISTS", "DROP TABLE t IF EXISTS;", "TDropTableSqlStatement", stDropTable, 1, 1},
      {"no rule: CASE closed by END alone", "BEGIN CASE WHEN a THEN NULL; END; END;\n/", "TPlsqlStatement", stPlsqlBlock, 2, 1},
      {"no rule: a package specification without items", "CREATE PACKAGE pk IS END;\n/", "TPlsqlStatement", stPlsqlPackage, 2, 1},
      {"no rule: CREATE TYPE ... FORCE", "CREATE OR REPLACE TYPE ty AS OBJECT (a NUMBER) FORCE;\n/", "TPlsqlStatement", stPlsqlType, 2, 1},
      {"no rule: a PIPELINED function without declarations", "CREATE OR REPLACE FUNCTION f RETURN tt PIPELINED IS BEGIN RETURN; END;\n/", "TPlsqlStatement", stPlsqlFunction, 2, 1},
      {"... with one it parses", "CREATE OR REPLACE FUNCTION f RETURN tt PIPELINED IS x NUMBER; BEGIN PIPE ROW (1); RETURN; END;\n/", "TPlsqlStatement", stPlsqlFunction, 2, 0},
      {"no rule: GRANT in a block", "BEGIN GRANT SELECT ON t TO u; END;\n/", "TPlsqlStatement", stPlsqlBlock, 2, 1},
      {"EXECUTE IMMEDIATE takes no label", "BEGIN <<l>> EXECUTE IMMEDIATE 'select 1 from dual'; END;\n/", "TPlsqlStatement", stPlsqlBlock, 2, 1},
      {"corpus: a sub-query that starts with WITH is a syntax error", "SELECT a FROM t WHERE EXISTS (WITH b AS (SELECT 1 FROM dual) SELECT 1 FROM b);", "TSelectSqlStatement", stSelect, 1, 1},
      {"... in the SQL inside a PL/SQL unit too", "CREATE OR REPLACE PROCEDURE p IS BEGIN DELETE FROM t WHERE EXISTS (WITH b AS (SELECT 1 FROM dual) SELECT 1 FROM b); END;\n/", "TPlsqlStatement", stPlsqlProcedure, 2, 1},
  });
}

// SQL*Plus command lines in a formatted script: as written, with the case
// options on the first and last word, in a script without syntax errors;
// token by token in the source layout in a script with one. The text of a
// PROMPT or REM line, and of a DB2 echo line, as written in both.
TEST(ReadmeClaims, SqlplusCommandLines) {
  // Rows that run the formatter, not just the parser, and compare its whole output text.
  const struct {
    const char* Claim;
    // Chooses the driver's dialect; the last row uses DbVDB2 with its @ delimiter.
    uint8_t Vendor;
    const char* Sql;
    // Compared with the value PrettyPrint() returns. The formatted layout differs with and without
    // errors, so a row's text and error count go together.
    int Errors;
    // The whole expected output, with "\r\n" after every line. With no error, "select 1 from
    // dual;" is laid out as "SELECT 1" and "FROM   dual;". With one error, "select 1 from;" stays
    // on a single line as "SELECT 1 FROM;".
    const char* Formatted;
  } rows[] = {
      {"without syntax errors: the first and last word", DbVOracle,
       "whenever sqlerror exit failure rollback\nselect 1 from dual;", 0,
       "WHENEVER sqlerror exit failure ROLLBACK\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"with one: each keyword in keyword case, the first word as written", DbVOracle,
       "whenever sqlerror exit failure rollback\nselect 1 from;", 1,
       "whenever SQLERROR EXIT failure ROLLBACK\r\nSELECT 1 FROM;\r\n"},
      {"the text of REM as it stands, without syntax errors", DbVOracle,
       "rem copy this file to all users\nselect 1 from dual;", 0,
       "REM copy this file to all users\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"... PROMPT", DbVOracle, "prompt copy this file to all users\nselect 1 from dual;", 0,
       "PROMPT copy this file to all users\r\nSELECT 1\r\nFROM   dual;\r\n"},
      {"... with one, the command word as written too", DbVOracle, "rem copy this file to all users\nselect 1 from;",
       1, "rem copy this file to all users\r\nSELECT 1 FROM;\r\n"},
      {"... PROMPT", DbVOracle, "prompt copy this file to all users\nselect 1 from;", 1,
       "prompt copy this file to all users\r\nSELECT 1 FROM;\r\n"},
      {"DB2: the text of an echo line in the case it has", DbVDB2, "echo Create the table of orders;\nselect a from t@",
       0, "echo Create the table of orders;\r\nSELECT a\r\nFROM   t@\r\n"},
  };
  // GlobalFmtOpt is shared by every test in the process, and CaseOptions changes it. Resetting to
  // defaults first keeps these outputs from depending on which test ran before.
  GlobalFmtOpt->ApplyDefaults();
  // No ASSERT in the loop, so each row runs whatever happened to the one before.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.Claim) + ": " + row.Sql);
    TCustomTessaro driver(row.Vendor);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    // PrettyPrint() returns the error count, compared like Parse() in CheckClaims; the messages
    // are printed only on a mismatch.
    EXPECT_EQ(driver.PrettyPrint(), row.Errors) << WideToUtf8(driver.ErrorMessages());
    // Checked even when the error count was wrong, so a failing row shows both the count and the
    // text.
    EXPECT_EQ(WideToUtf8(driver.FormattedSqlText().GetText()), row.Formatted);
  }
}

// Rows for DbVMysql. In "DELETE t1, t2 FROM t1 JOIN t2", the bare JOIN is read as t1's alias, so
// the error falls on t2 at column 28 and not on JOIN. With INNER in front, INNER JOIN stays a
// keyword pair and the error is at JOIN, column 29.
TEST(ReadmeClaims, MySql) {
  // CREATE DATABASE, CREATE INDEX and DROP INDEX are only tokens at the top but parse inside a
  // routine body, where MySqlRoutineBodies checks them. The DELIMITER row gives two unknown
  // statements and two errors. "UPDATE LOW_PRIORITY t" parses cleanly because the modifier is read
  // as a table name, as MySqlModifierWords shows.
  CheckClaims(DbVMysql, {
      {"DISTINCT", "SELECT DISTINCT a FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"DISTINCTROW", "SELECT DISTINCTROW a FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"select options", "SELECT HIGH_PRIORITY STRAIGHT_JOIN SQL_CALC_FOUND_ROWS SQL_BIG_RESULT a FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"set operators", "SELECT a FROM t UNION SELECT b FROM u;", "TSelectSqlStatement", stSelect, 1, 0},
      {"INTO", "SELECT a INTO @x FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"GROUP BY, HAVING, ORDER BY, LIMIT", "SELECT a, COUNT(*) FROM t GROUP BY a HAVING COUNT(*) > 1 ORDER BY a LIMIT 10;", "TSelectSqlStatement", stSelect, 1, 0},
      {"HAVING before GROUP BY", "SELECT a FROM t HAVING a > 1 GROUP BY a;", "TSelectSqlStatement", stSelect, 1, 0},
      {"LIMIT offset, count", "SELECT a FROM t LIMIT 5, 10;", "TSelectSqlStatement", stSelect, 1, 0},
      {"LIMIT count OFFSET offset", "SELECT a FROM t LIMIT 10 OFFSET 5;", "TSelectSqlStatement", stSelect, 1, 0},
      {"FOR UPDATE", "SELECT a FROM t FOR UPDATE;", "TSelectSqlStatement", stSelect, 1, 0},
      {"LOCK IN SHARE MODE", "SELECT a FROM t LOCK IN SHARE MODE;", "TSelectSqlStatement", stSelect, 1, 0},
      {"joins, aliases, index hints", "SELECT a FROM t AS x USE INDEX (i) JOIN u IGNORE INDEX (j) ON x.a = u.a LEFT JOIN v FORCE INDEX (k) ON v.a = u.a;", "TSelectSqlStatement", stSelect, 1, 0},
      {"expressions: the calls of their own forms", "SELECT EXTRACT(YEAR FROM d), TRIM(LEADING 'x' FROM s), CAST(a AS CHAR), CONVERT(a, SIGNED), SUBSTRING(s FROM 1 FOR 2), TIMESTAMPADD(DAY, 1, d), TIMESTAMPDIFF(DAY, d, e), GROUP_CONCAT(a SEPARATOR ',') FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"expressions: ANY, CURRENT TIMESTAMP, INTERVAL", "SELECT CASE WHEN a > ANY (SELECT b FROM u) THEN 1 END, CURRENT TIMESTAMP, INTERVAL(a, 1, 2), d + INTERVAL 1 DAY FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"no rule: window functions", "SELECT ROW_NUMBER() OVER (ORDER BY a) FROM t;", "TSelectSqlStatement", stSelect, 1, 1},
      {"INSERT VALUES rows", "INSERT INTO t (a) VALUES (1), (2);", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT a query", "INSERT INTO t (a) SELECT a FROM u;", "TInsertSqlStatement", stInsert, 1, 0},
      {"INSERT SET", "INSERT INTO t SET a = 1, b = 2;", "TInsertSqlStatement", stInsert, 1, 0},
      {"UPDATE over joined tables", "UPDATE t1 INNER JOIN t2 ON t1.id = t2.id SET t1.a = t2.a WHERE t2.b = 1;", "TUpdateSqlStatement", stUpdate, 1, 0},
      {"UPDATE with ORDER BY and LIMIT", "UPDATE t SET a = 1 ORDER BY b LIMIT 5;", "TUpdateSqlStatement", stUpdate, 1, 0},
      {"DELETE with ORDER BY and LIMIT", "DELETE FROM t WHERE a = 1 ORDER BY b LIMIT 10;", "TDeleteSqlStatement", stDelete, 1, 0},
      {"DELETE t1, t2 FROM t1, t2", "DELETE t1, t2 FROM t1, t2 WHERE t1.id = t2.id;", "TDeleteSqlStatement", stDelete, 1, 0},
      {"DELETE FROM t1, t2 USING t1, t2", "DELETE FROM t1, t2 USING t1, t2 WHERE t1.id = t2.id;", "TDeleteSqlStatement", stDelete, 1, 0},
      {"a JOIN after FROM is a syntax error", "DELETE t1, t2 FROM t1 INNER JOIN t2 ON t1.id = t2.id;", "TDeleteSqlStatement", stDelete, 1, 1, "JOIN 1:29"},
      {"a JOIN after USING is a syntax error", "DELETE FROM t1, t2 USING t1 INNER JOIN t2 ON t1.id = t2.id;", "TDeleteSqlStatement", stDelete, 1, 1, "JOIN 1:35"},
      {"... a bare JOIN at the table after it (JOIN read as t1's alias)", "DELETE t1, t2 FROM t1 JOIN t2 ON t1.id = t2.id;", "TDeleteSqlStatement", stDelete, 1, 1, "t2 1:28"},
      {"... after USING too", "DELETE FROM t1, t2 USING t1 JOIN t2 ON t1.id = t2.id;", "TDeleteSqlStatement", stDelete, 1, 1, "t2 1:34"},
      {"CREATE TABLE", "CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, a VARCHAR(10), FOREIGN KEY (a) REFERENCES u (a) ON DELETE CASCADE MATCH FULL) ENGINE=InnoDB DEFAULT CHARSET=utf8;", "TCreateTableSqlStatement", stCreateTable, 1, 0},
      {"REFERENCES: MATCH after ON UPDATE", "CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES u (a) ON UPDATE CASCADE MATCH PARTIAL);", "TCreateTableSqlStatement", stCreateTable, 1, 0},
      {"... MATCH before ON DELETE is a syntax error at ON", "CREATE TABLE t (a INT, FOREIGN KEY (a) REFERENCES u (a) MATCH FULL ON DELETE CASCADE);", "TCreateTableSqlStatement", stCreateTable, 1, 1, "ON 1:68"},
      {"DROP TABLE", "DROP TABLE t;", "TDropTableSqlStatement", stDropTable, 1, 0},
      {"ALTER TABLE", "ALTER TABLE t ADD COLUMN b INT;", "TAlterTableStatement", stAlterTable, 1, 0},
      {"in a routine body: CREATE DATABASE, CREATE INDEX, CREATE VIEW, DROP INDEX, DROP VIEW, COMMIT, ROLLBACK (their classes: MySqlRoutineBodies)",
       "CREATE PROCEDURE p () BEGIN CREATE DATABASE d; CREATE INDEX ix ON t (a); CREATE VIEW v AS SELECT a FROM t; DROP INDEX ix; DROP VIEW v; COMMIT; ROLLBACK; END;",
       "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 0},
      {"CREATE DATABASE with CHARACTER SET and COLLATE", "CREATE PROCEDURE p () BEGIN CREATE DATABASE d CHARACTER SET utf8 COLLATE utf8_bin; CREATE DATABASE e CHARACTER SET utf8; CREATE DATABASE f COLLATE utf8_bin; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 0},
      {"... COLLATE before CHARACTER SET is a syntax error at CHARACTER", "CREATE PROCEDURE p () BEGIN CREATE DATABASE d COLLATE utf8_bin CHARACTER SET utf8; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 1, "CHARACTER 1:64"},
      {"DROP INDEX ... ON is a syntax error", "CREATE PROCEDURE p () BEGIN DROP INDEX ix ON t; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 1},
      {"tokens: CREATE DATABASE at the top", "CREATE DATABASE d;", "TUnknownSqlStatement", stMysqlCreateDatabase, 1, 0},
      {"tokens: CREATE INDEX at the top", "CREATE INDEX ix ON t (a);", "TUnknownSqlStatement", stMysqlCreateIndex, 1, 0},
      {"tokens: CREATE VIEW at the top", "CREATE VIEW v AS SELECT a FROM t;", "TUnknownSqlStatement", stMysqlCreateView, 1, 0},
      {"tokens: DROP INDEX at the top", "DROP INDEX ix ON t;", "TUnknownSqlStatement", stMysqlDropIndex, 1, 0},
      {"tokens: DROP VIEW at the top", "DROP VIEW v;", "TUnknownSqlStatement", stMysqlDropView, 1, 0},
      {"tokens: SET", "SET @a = 1;", "TMySQLSet", stMysqlSet, 1, 0},
      {"tokens: SHOW", "SHOW TABLES;", "TUnknownSqlStatement", stMysqlShowTables, 1, 0},
      {"tokens: CALL", "CALL p(1);", "TUnknownSqlStatement", stMysqlCall, 1, 0},
      {"tokens: USE", "USE d;", "TUnknownSqlStatement", stMysqlUse, 1, 0},
      {"tokens: RENAME", "RENAME TABLE t TO u;", "TUnknownSqlStatement", stMysqlRenameTable, 1, 0},
      {"tokens: ALTER PROCEDURE", "ALTER PROCEDURE p COMMENT 'x';", "TUnknownSqlStatement", stMysqlAlterProcedure, 1, 0},
      {"tokens: DROP FUNCTION", "DROP FUNCTION f;", "TUnknownSqlStatement", stMysqlDropFunction, 1, 0},
      {"CREATE PROCEDURE with DECLARE, IF", "CREATE PROCEDURE p () BEGIN DECLARE x INT; IF x > 1 THEN SET x = 1; END IF; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 0},
      {"CREATE FUNCTION, RETURN", "CREATE FUNCTION f (a INT) RETURNS INT BEGIN RETURN a; END;", "TMySQLCreateFunction", stMysqlCreateFunction, 1, 0},
      {"CREATE TRIGGER", "CREATE TRIGGER tr BEFORE INSERT ON t FOR EACH ROW BEGIN SET NEW.a = 1; END;", "TMySQLCreateTrigger", stMysqlCreateTrigger, 1, 0},
      {"cursors, handlers, LOOP, LEAVE, ITERATE, FETCH",
       "CREATE PROCEDURE p () BEGIN DECLARE c CURSOR FOR SELECT a FROM t; DECLARE CONTINUE HANDLER FOR NOT FOUND SET d = 1; OPEN c; l: LOOP FETCH c INTO x; IF d THEN LEAVE l; END IF; ITERATE l; END LOOP l; CLOSE c; END;",
       "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 0},
      {"CASE, REPEAT, WHILE", "CREATE PROCEDURE p () BEGIN CASE x WHEN 1 THEN SET y = 1; ELSE SET y = 2; END CASE; REPEAT SET x = x + 1; UNTIL x > 5 END REPEAT; WHILE x > 0 DO SET x = x - 1; END WHILE; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 0},
      {"the shared statements of a body", "CREATE PROCEDURE p () BEGIN SELECT a FROM t; INSERT INTO t VALUES (1); UPDATE t SET a = 1; DELETE FROM t; CREATE TABLE u (a INT); ALTER TABLE u ADD b INT; DROP TABLE u; CALL q(1); SHOW TABLES; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 0},
      {"a labelled block ends at END and its label", "CREATE PROCEDURE p () lbl: BEGIN SELECT 1; END lbl;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 0},
      {"a routine ended by END$", "CREATE PROCEDURE p ()\nBEGIN\n  SELECT a FROM t;\nEND$\nSELECT 1;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 2, 0},
      {"DELIMITER lines: two unknown statements", "DELIMITER //\nCREATE PROCEDURE p () BEGIN SELECT a FROM t; END //\nDELIMITER ;\n", "TUnknownSqlStatement", stUnknown, 2, 2},
      {"no statement start: GRANT", "GRANT SELECT ON t TO u;", "TUnknownSqlStatement", stUnknown, 1, 1},
      {"no statement start: TRUNCATE", "TRUNCATE TABLE t;", "TUnknownSqlStatement", stUnknown, 1, 1},
      {"no statement start: EXPLAIN", "EXPLAIN SELECT 1;", "TUnknownSqlStatement", stUnknown, 1, 1},
      {"no statement start: LOCK TABLES", "LOCK TABLES t READ;", "TUnknownSqlStatement", stUnknown, 1, 1},
      {"# starts a comment, a word after it too", "#begin\nSELECT 1;", "TSelectSqlStatement", stSelect, 1, 0},
      {"... or a blank", "# note\nSELECT 1;", "TSelectSqlStatement", stSelect, 1, 0},
      {"no rule: generated columns", "CREATE TABLE t (a INT GENERATED ALWAYS AS (1));", "TCreateTableSqlStatement", stCreateTable, 1, 1},
      {"no rule: invisible columns", "CREATE TABLE t (a INT INVISIBLE);", "TCreateTableSqlStatement", stCreateTable, 1, 1},
      {"no rule: partitions", "CREATE TABLE t (a INT) PARTITION BY HASH(a);", "TCreateTableSqlStatement", stCreateTable, 1, 1},
      {"no rule: JSON_TABLE", "SELECT j.a FROM JSON_TABLE('[]', '$[*]' COLUMNS (a INT PATH '$.a')) AS j;", "TSelectSqlStatement", stSelect, 1, 1},
      {"no rule: INSERT LOW_PRIORITY", "INSERT LOW_PRIORITY INTO t VALUES (1);", "TInsertSqlStatement", stInsert, 1, 1},
      {"no rule: INSERT IGNORE", "INSERT IGNORE INTO t VALUES (1);", "TInsertSqlStatement", stInsert, 1, 1},
      {"no rule: index options", "CREATE PROCEDURE p () BEGIN CREATE INDEX ix USING BTREE ON t (a); END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 1},
      {"... COMMENT", "CREATE PROCEDURE p () BEGIN CREATE INDEX ix ON t (a) COMMENT 'x'; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 1},
      {"no rule: DEFAULT CHARACTER SET", "CREATE PROCEDURE p () BEGIN CREATE DATABASE d DEFAULT CHARACTER SET utf8; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 1},
      {"no rule: CHARSET", "CREATE PROCEDURE p () BEGIN CREATE DATABASE d CHARSET utf8; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 1},
      {"no rule: a database option with =", "CREATE PROCEDURE p () BEGIN CREATE DATABASE d CHARACTER SET = utf8; END;", "TMySQLCreateProcedure", stMysqlCreateProcedure, 1, 1},
      {"UPDATE LOW_PRIORITY: a table name (MySqlModifierWords)", "UPDATE LOW_PRIORITY t SET a = 1;", "TUpdateSqlStatement", stUpdate, 1, 0},
      {"DELETE QUICK FROM: a table name (MySqlModifierWords)", "DELETE QUICK FROM t;", "TDeleteSqlStatement", stDelete, 1, 0},
  });
}

// The statements a MySQL routine body becomes: each as class:type, with
// "+node" when it holds its node; COMMIT and ROLLBACK become none.
TEST(ReadmeClaims, MySqlRoutineBodies) {
  // Rows for the statements a routine body holds. These sit under the routine statement's
  // BodyStatements, not in the top-level list that CheckClaims counts, which stays at 1 for such
  // scripts.
  const struct {
    const char* Claim;
    const char* Sql;
    // Each body statement as class:type, with "+node" added when its Root is set. The first row
    // lists four entries for six body statements because COMMIT and ROLLBACK produce none.
    const char* Body;
  } rows[] = {
      {"CREATE DATABASE, CREATE INDEX, DROP INDEX, DROP VIEW: unknown statements holding their node; COMMIT, ROLLBACK: none",
       "CREATE PROCEDURE p () BEGIN CREATE DATABASE d; CREATE INDEX ix ON t (a); COMMIT; DROP INDEX ix; DROP VIEW v; ROLLBACK; END;",
       "TUnknownSqlStatement:0+node TUnknownSqlStatement:0+node TUnknownSqlStatement:0+node TUnknownSqlStatement:0+node"},
      {"CREATE VIEW, CREATE TABLE, ALTER TABLE, DROP TABLE: the shared classes",
       "CREATE PROCEDURE p () BEGIN CREATE VIEW v AS SELECT a FROM t; CREATE TABLE u (a INT); ALTER TABLE u ADD b INT; DROP TABLE u; END;",
       "TCreateViewSqlStatement:7+node TCreateTableSqlStatement:6+node TAlterTableStatement:31+node TDropTableSqlStatement:30+node"},
  };
  // Each row makes a new driver of the DbVMysql vendor.
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.Claim) + ": " + row.Sql);
    TCustomTessaro driver(DbVMysql);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    // An ASSERT, so a parse error ends the whole test and skips the rows after it; a body built
    // from a failed parse is not compared.
    ASSERT_EQ(driver.Parse(), 0) << WideToUtf8(driver.ErrorMessages());
    // dynamic_cast gives nullptr when the first statement is not a routine, and the ASSERT below
    // stops before BodyStatements is read through it.
    auto* routine = dynamic_cast<TMySQLRoutineStmt*>(driver.SqlStatements()->GetStatements(0));
    ASSERT_NE(routine, nullptr);
    std::string body;
    // Walks only the routine's own body list; statements nested deeper are not listed.
    for (int i = 0; i < routine->BodyStatements->Count(); ++i) {
      TCustomSqlStatement* s = routine->BodyStatements->GetStatements(i);
      // Root being set is what "+node" records, so the row claims that each body statement keeps
      // its parse node.
      body += (i > 0 ? " " : "") + WideToUtf8(s->ClassName()) + ":" + std::to_string(s->SqlStatementType) +
              (s->Root != nullptr ? "+node" : "");
    }
    // Order counts: the body list keeps the source order of the statements it holds.
    EXPECT_EQ(body, row.Body);
  }
}

// One modifier word after MySQL's UPDATE or DELETE is a table name: the
// tables each statement lists, as name/alias.
TEST(ReadmeClaims, MySqlModifierWords) {
  // Rows that show how a MySQL modifier word after UPDATE or DELETE is taken as a table name.
  const struct {
    const char* Sql;
    // Each entry of the statement's Tables as name, slash and alias, separated by single spaces.
    // "UPDATE LOW_PRIORITY t" gives one table named LOW_PRIORITY with alias t. "DELETE QUICK FROM
    // t" gives two tables with empty aliases, QUICK and t, which print as "QUICK/ t/".
    const char* Tables;
  } rows[] = {
      {"UPDATE LOW_PRIORITY t SET a = 1;", "LOW_PRIORITY/t"},
      {"UPDATE IGNORE t SET a = 1;", "IGNORE/t"},
      {"DELETE QUICK FROM t;", "QUICK/ t/"},
      {"DELETE LOW_PRIORITY FROM t WHERE a = 1;", "LOW_PRIORITY/ t/"},
  };
  // Each row parses its own SQL with a fresh driver.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Sql);
    TCustomTessaro driver(DbVMysql);
    driver.SetSqlText(Utf8ToWide(row.Sql));
    // An ASSERT, so these rows claim a clean parse, and a failed parse ends the test before Tables
    // is read.
    ASSERT_EQ(driver.Parse(), 0) << WideToUtf8(driver.ErrorMessages());
    // Only the first statement is read; every row holds one statement.
    TCustomSqlStatement* s = driver.SqlStatements()->GetStatements(0);
    std::string tables;
    // The body of this brace-less for is the single statement on the next two lines; an empty
    // Tables list leaves the string empty.
    for (int i = 0; i < s->Tables->Count(); ++i)
      tables += (i > 0 ? " " : "") + WideToUtf8(s->Tables->GetTables(i)->GetTableName()) + "/" +
                WideToUtf8(s->Tables->GetTables(i)->GetTableAlias());
    // The exact string, spaces and empty aliases included, so a change in table count or alias
    // handling shows here.
    EXPECT_EQ(tables, row.Tables);
  }
}

// Rows for DbVDB2, each statement ended by @. An echo line becomes a TSqlplusCmdStatement of its
// own, so that row counts two statements. IF, WHILE, FOR and REPEAT at the top end at their first
// ;, giving two statements and one error whether the delimiter is @ or ;.
TEST(ReadmeClaims, Db2) {
  // In "ALTER TABLE", only DROP COLUMN is claimed as a syntax error; dropping the primary key or a
  // named constraint parses. CONNECT and REFRESH TABLE are kept as their words in TDb2DummyStmt.
  // Inside a procedure body, SIGNAL and MERGE parse, while SIGNAL at the top is only tokens.
  CheckClaims(DbVDB2, {
      {"WITH, set operators", "WITH c AS (SELECT a FROM t) SELECT a FROM c UNION ALL SELECT b FROM u@", "TSelectSqlStatement", stSelect, 1, 0},
      {"VALUES", "VALUES (1, 2)@", "TSelectSqlStatement", stSelect, 1, 0},
      {"ORDER BY, FETCH FIRST", "SELECT a FROM t ORDER BY a FETCH FIRST 10 ROWS ONLY@", "TSelectSqlStatement", stSelect, 1, 0},
      {"FOR UPDATE", "SELECT a FROM t FOR UPDATE OF a@", "TSelectSqlStatement", stSelect, 1, 0},
      {"READ ONLY, OPTIMIZE FOR, isolation", "SELECT a FROM t FOR READ ONLY OPTIMIZE FOR 10 ROWS WITH UR@", "TSelectSqlStatement", stSelect, 1, 0},
      {"joins, correlation names", "SELECT x.a FROM t AS x INNER JOIN u y ON x.a = y.a@", "TSelectSqlStatement", stSelect, 1, 0},
      {"TABLESAMPLE", "SELECT a FROM t TABLESAMPLE BERNOULLI (10)@", "TSelectSqlStatement", stSelect, 1, 0},
      {"data-change table references", "SELECT a FROM FINAL TABLE (INSERT INTO t (a) VALUES (1))@", "TSelectSqlStatement", stSelect, 1, 0},
      {"special registers, duration labels", "SELECT CURRENT DATE + 1 DAY, CURRENT TIMESTAMP FROM sysibm.sysdummy1@", "TSelectSqlStatement", stSelect, 1, 0},
      {"INSERT", "INSERT INTO t (a) VALUES (1)@", "TInsertSqlStatement", stInsert, 1, 0},
      {"UPDATE with INCLUDE columns", "UPDATE t INCLUDE (x INT) SET a = 1@", "TUpdateSqlStatement", stUpdate, 1, 0},
      {"DELETE", "DELETE FROM t WHERE a = 1@", "TDeleteSqlStatement", stDelete, 1, 0},
      {"MERGE with ELSE IGNORE", "MERGE INTO t USING s ON t.id = s.id WHEN MATCHED THEN UPDATE SET a = s.a WHEN NOT MATCHED THEN INSERT (id) VALUES (s.id) ELSE IGNORE@", "TMergeSqlStatement", stMerge, 1, 0},
      {"CREATE TABLE", "CREATE TABLE t (id INT NOT NULL PRIMARY KEY, a VARCHAR(10) DEFAULT 'x') IN ts@", "TCreateTableSqlStatement", stCreateTable, 1, 0},
      {"the staging form", "CREATE TABLE s FOR t PROPAGATE IMMEDIATE@", "TCreateTableSqlStatement", stCreateTable, 1, 0},
      {"CREATE INDEX", "CREATE INDEX ix ON t (a)@", "TCreateIndexSqlStatement", stCreateIndex, 1, 0},
      {"CREATE VIEW", "CREATE VIEW v AS SELECT a FROM t@", "TCreateViewSqlStatement", stCreateView, 1, 0},
      {"DROP", "DROP TABLE t@", "TDropTableSqlStatement", stDropTable, 1, 0},
      {"ALTER TABLE ADD a column", "ALTER TABLE t ADD COLUMN b INT@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"ADD the partitioning key", "ALTER TABLE t ADD PARTITIONING KEY (a)@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"ADD RESTRICT ON DROP", "ALTER TABLE t ADD RESTRICT ON DROP@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"ALTER of a column's type", "ALTER TABLE t ALTER COLUMN a SET DATA TYPE VARCHAR(20)@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"ALTER of a foreign key", "ALTER TABLE t ALTER FOREIGN KEY f1 NOT ENFORCED@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"DROP of the primary key", "ALTER TABLE t DROP PRIMARY KEY@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"DROP of a named constraint", "ALTER TABLE t DROP CONSTRAINT c@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"the table options", "ALTER TABLE t PCTFREE 10 LOCKSIZE ROW VOLATILE@", "TAlterTableStatement", stAlterTable, 1, 0},
      {"DROP COLUMN is a syntax error", "ALTER TABLE t DROP COLUMN b@", "TAlterTableStatement", stAlterTable, 1, 1},
      {"kept as their words: CONNECT", "CONNECT TO db@", "TDb2DummyStmt", stDb2Dummy, 1, 0},
      {"kept as their words: REFRESH TABLE", "REFRESH TABLE t@", "TDb2DummyStmt", stDb2Dummy, 1, 0},
      {"an echo line", "echo Create the table of orders;\nSELECT a FROM t@", "TSqlplusCmdStatement", stSqlplusCommand, 2, 0},
      {"CREATE PROCEDURE with IF", "CREATE PROCEDURE p (IN a INT) LANGUAGE SQL BEGIN DECLARE x INT DEFAULT 0; IF a > 0 THEN SET x = 1; ELSEIF a < 0 THEN SET x = 2; ELSE SET x = 3; END IF; END@", "TDb2CreateProcedure", stDb2CreateProcedure, 1, 0},
      {"cursors, handlers, CASE, loops, SIGNAL, MERGE in a body",
       "CREATE PROCEDURE p () LANGUAGE SQL BEGIN DECLARE c CURSOR WITH RETURN FOR SELECT a FROM t; "
       "DECLARE CONTINUE HANDLER FOR NOT FOUND SET x = 1; OPEN c; FETCH c INTO x; CLOSE c; CASE x WHEN 1 "
       "THEN SET y = 1; ELSE SET y = 2; END CASE; l1: LOOP LEAVE l1; END LOOP; WHILE x > 0 DO SET x = "
       "x - 1; END WHILE; REPEAT SET x = x + 1; UNTIL x > 5 END REPEAT; FOR r AS SELECT b FROM u DO SET "
       "y = r.b; END FOR; SIGNAL SQLSTATE '75000'; MERGE INTO t USING s ON t.a = s.a WHEN MATCHED THEN "
       "DELETE; CALL q(1); GOTO l2; l2: RETURN 0; END@",
       "TDb2CreateProcedure", stDb2CreateProcedure, 1, 0},
      {"CREATE FUNCTION", "CREATE FUNCTION f (a INT) RETURNS INT LANGUAGE SQL RETURN a + 1@", "TDb2CreateFunction", stDb2CreateFunction, 1, 0},
      {"SOURCE", "CREATE FUNCTION g (a INT) RETURNS INT SOURCE sysibm.abs(INT)@", "TDb2CreateFunction", stDb2CreateFunction, 1, 0},
      {"CREATE TRIGGER", "CREATE TRIGGER tr AFTER INSERT ON t FOR EACH ROW BEGIN ATOMIC INSERT INTO u VALUES (1); END@", "TDb2CreateTrigger", stDb2CreateTrigger, 1, 0},
      {"a trigger with REFERENCING and WHEN", "CREATE TRIGGER tr2 AFTER UPDATE ON t REFERENCING NEW AS n FOR EACH ROW WHEN (n.a > 1) INSERT INTO u VALUES (n.a)@", "TDb2CreateTrigger", stDb2CreateTrigger, 1, 0},
      {"a trigger whose action is IF without BEGIN", "CREATE TRIGGER tr3 AFTER INSERT ON t FOR EACH ROW IF 1 = 1 THEN INSERT INTO u VALUES (1); END IF@", "TDb2CreateTrigger", stDb2CreateTrigger, 1, 0},
      {"CALL", "CALL p(1)@", "TDb2CallStmt", stDb2CallStmt, 1, 0},
      {"SET", "SET x = 1@", "TDb2SetVariableStatement", stDb2SetVariable, 1, 0},
      {"RETURN", "RETURN 1@", "TDb2ReturnStmt", stDb2ReturnStmt, 1, 0},
      {"a cursor declaration", "DECLARE c1 CURSOR FOR SELECT a FROM t@", "TDb2DeclareCursorStatement", stDb2DeclareCursor, 1, 0},
      {"tokens: SIGNAL at the top", "SIGNAL SQLSTATE '75000'@", "TUnknownSqlStatement", stDb2Signal, 1, 0},
      {"tokens: IF at the top ends at its first ;", "IF 1 = 1 THEN SET x = 1; END IF@", "TUnknownSqlStatement", stDb2If, 2, 1},
      {"... with ; as the delimiter", "IF 1 = 1 THEN SET x = 1; END IF;", "TUnknownSqlStatement", stDb2If, 2, 1},
      {"... WHILE", "WHILE 1 = 1 DO SET x = 1; END WHILE@", "TUnknownSqlStatement", stDb2While, 2, 1},
      {"... FOR", "FOR r AS SELECT a FROM t DO SET x = r.a; END FOR@", "TUnknownSqlStatement", stDb2For, 2, 1},
      {"... REPEAT", "REPEAT SET x = 1; UNTIL x > 1 END REPEAT@", "TUnknownSqlStatement", stDb2Repeat, 2, 1},
  });
}

// Rows for DbVAccess, which reuses the dialect-neutral statement classes and, for DROP, the
// TMssqlDropTable and TMssqlDropIndex classes.
TEST(ReadmeClaims, Access) {
  // A query in parentheses parses as a UNION operand or before ORDER BY, but alone it gives one
  // error. PARAMETERS counts as a statement of its own, so that row has two. TEXT(10) and a
  // qualified SET column each give one error.
  CheckClaims(DbVAccess, {
      {"UNION", "SELECT a FROM t UNION SELECT b FROM u;", "TSelectSqlStatement", stSelect, 1, 0},
      {"parenthesised queries in a UNION", "(SELECT a FROM t) UNION (SELECT b FROM u);", "TSelectSqlStatement", stSelect, 1, 0},
      {"... before ORDER BY", "(SELECT a FROM t) ORDER BY a;", "TSelectSqlStatement", stSelect, 1, 0},
      {"... alone a syntax error", "(SELECT a FROM t);", "TSelectSqlStatement", stSelect, 1, 1},
      {"DISTINCTROW, TOP n PERCENT, INTO", "SELECT DISTINCTROW TOP 10 PERCENT a INTO n FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"joins nested in parentheses", "SELECT a FROM (t INNER JOIN u ON t.id = u.id) LEFT JOIN v ON v.id = u.id;", "TSelectSqlStatement", stSelect, 1, 0},
      {"HAVING before GROUP BY, ORDER BY", "SELECT a, COUNT(*) FROM t HAVING COUNT(*) > 1 GROUP BY a ORDER BY a;", "TSelectSqlStatement", stSelect, 1, 0},
      {"quantified and row comparisons", "SELECT a FROM t WHERE a > ALL (SELECT b FROM u) AND (a, b) = (1, 2);", "TSelectSqlStatement", stSelect, 1, 0},
      {"calls and CASE", "SELECT IIF(a > 1, 'x', 'y'), CASE WHEN a THEN 1 END FROM t;", "TSelectSqlStatement", stSelect, 1, 0},
      {"TRANSFORM ... PIVOT", "TRANSFORM SUM(a) SELECT b FROM t GROUP BY b PIVOT c;", "TAccessTransform", stAccessTransform, 1, 0},
      {"PARAMETERS", "PARAMETERS p1 TEXT, p2 LONG; SELECT a FROM t WHERE b = p1;", "TAccessParameters", stAccessParameters, 2, 0},
      {"INSERT", "INSERT INTO t (a) VALUES (1);", "TInsertSqlStatement", stInsert, 1, 0},
      {"UPDATE with joins", "UPDATE t INNER JOIN u ON t.id = u.id SET a = u.a;", "TUpdateSqlStatement", stUpdate, 1, 0},
      {"a SET column with its table is a syntax error", "UPDATE t INNER JOIN u ON t.id = u.id SET t.a = u.a;", "TUpdateSqlStatement", stUpdate, 1, 1},
      {"DELETE", "DELETE FROM t WHERE a = 1;", "TDeleteSqlStatement", stDelete, 1, 0},
      {"CREATE TABLE with Access data types", "CREATE TABLE t (id COUNTER CONSTRAINT pk PRIMARY KEY, a TEXT NOT NULL, m MEMO, d DATETIME, y YESNO, c CURRENCY);", "TCreateTableSqlStatement", stCreateTable, 1, 0},
      {"TEXT takes no length", "CREATE TABLE t (a TEXT(10));", "TCreateTableSqlStatement", stCreateTable, 1, 1},
      {"CREATE INDEX", "CREATE INDEX ix ON t (a);", "TCreateIndexSqlStatement", stCreateIndex, 1, 0},
      {"DROP TABLE", "DROP TABLE t;", "TMssqlDropTable", stMssqlDropTable, 1, 0},
      {"DROP INDEX", "DROP INDEX ix;", "TMssqlDropIndex", stMssqlDropIndex, 1, 0},
      {"DROP INDEX ... ON is a syntax error", "DROP INDEX ix ON t;", "TMssqlDropIndex", stMssqlDropIndex, 1, 1},
  });
}

// The case options of the README's formatting section: the Oracle join words
// follow the identifier case, and the capitalise-each-word case needs a
// dictionary to cut its words.
TEST(ReadmeClaims, CaseOptions) {
  // Returns the formatted text even when the EXPECT inside fails, so each caller still compares
  // the output and reports both failures.
  auto pretty = [](uint8_t Vendor, const char* Sql) {
    TCustomTessaro driver(Vendor);
    driver.SetSqlText(Utf8ToWide(Sql));
    EXPECT_EQ(driver.PrettyPrint(), 0) << WideToUtf8(driver.ErrorMessages());
    return WideToUtf8(driver.FormattedSqlText().GetText());
  };
  // Starts from defaults so only the two case options below differ.
  GlobalFmtOpt->ApplyDefaults();
  // Keywords lowercase and identifiers uppercase, so the output shows which class each word was
  // put in.
  GlobalFmtOpt->case_keywords = coLowercase;
  GlobalFmtOpt->case_identifier = coUppercase;
  // With DbVOracle, JOIN, LEFT JOIN and CROSS JOIN come out uppercase with the identifiers, while
  // select, from and on stay lowercase as keywords.
  EXPECT_EQ(pretty(DbVOracle, "select a from t join u on 1 = 1 left join v on 1 = 1 cross join w;"),
            "select A\r\nfrom   T\r\n       JOIN U\r\n         on 1 = 1\r\n       LEFT JOIN V\r\n"
            "         on 1 = 1\r\n       CROSS JOIN W;\r\n");
  // The same options with DbVMssql keep join lowercase, so join words follow the identifier case
  // only with DbVOracle.
  EXPECT_EQ(pretty(DbVMssql, "select a from t join u on 1 = 1;"),
            "select A\r\nfrom   T\r\n       join U\r\n         on 1 = 1;\r\n");

  // Starts over from defaults, so the keyword and identifier settings above do not carry into the
  // dictionary checks.
  GlobalFmtOpt->ApplyDefaults();
  // Each word of an identifier is capitalised, which needs the word builder's dictionary to find
  // where the words split.
  GlobalFmtOpt->case_identifier = coInitCapEachWord;
  // The builder belongs to the global options, so its Dictionary persists across calls and tests
  // until cleared.
  TLzWordBuilder& builder = *GlobalFmtOpt->WordBuilder;
  // With no words known, CUSTOMERNAME cannot be split and comes out as "customername" below.
  builder.Dictionary.clear();
  EXPECT_EQ(pretty(DbVMssql, "select CUSTOMERNAME from t;"), "SELECT customername\r\nFROM   t;\r\n");
  // The process id in the name keeps parallel runs of the test from writing the same file.
  const std::filesystem::path dictionary =
      std::filesystem::temp_directory_path() / ("readmeclaims_" + std::to_string(::getpid()) + ".dic");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // anything reads the file. Its two words let CUSTOMERNAME split into two.
  std::ofstream(dictionary) << "customer\nname\n";
  // The field alone does not reach the word builder.
  EXPECT_EQ(WideToUtf8(GlobalFmtOpt->DictionaryFile), "english.dic");
  // Clears the path through the setter before the field is written directly below.
  GlobalFmtOpt->SetDictionaryFile(u"");
  // Writes only the field, not going through SetDictionaryFile.
  GlobalFmtOpt->DictionaryFile = Utf8ToWide(dictionary.string());
  // Cleared again so nothing loaded earlier can split the word.
  builder.Dictionary.clear();
  // Still unsplit: a path set only in the field has no effect on the formatted text.
  EXPECT_EQ(pretty(DbVMssql, "select CUSTOMERNAME from t;"), "SELECT customername\r\nFROM   t;\r\n");
  // The setter is what points the word builder at the file.
  GlobalFmtOpt->SetDictionaryFile(Utf8ToWide(dictionary.string()));
  // The in-memory list is emptied after the setter, yet the next call splits the word, so the
  // words come from the file the setter named and not from anything left in Dictionary.
  builder.Dictionary.clear();
  // customer and name each get a capital, giving CustomerName.
  EXPECT_EQ(pretty(DbVMssql, "select CUSTOMERNAME from t;"), "SELECT CustomerName\r\nFROM   t;\r\n");
  // The file is removed before the reset below clears the path that names it.
  std::filesystem::remove(dictionary);
  // Clears the path given to the builder, so later tests do not refer to the removed file.
  GlobalFmtOpt->SetDictionaryFile(u"");
  builder.Dictionary.clear();
  // Leaves the global options at their defaults, as SqlplusCommandLines expects when it runs later
  // in the same process.
  GlobalFmtOpt->ApplyDefaults();
}

}  // namespace
