// Comment removal (remove_comment) leaves the comments that are code: MySQL's
// executable comments, which the server runs, and DB2's "--#SET" lines, which
// the command processor reads; and the optimizer hints of Oracle and MySQL,
// in a statement of any kind, parsed or not. Ordinary comments beside them
// go, and the same texts are ordinary comments in the dialects that do not
// read them (and a hint's text where no hint stands).
#include <gtest/gtest.h>

#include <string>

#include "core/lzfmtopt.h"
#include "core/tessaro.h"
#include "platform/wstr.h"

namespace removecommenttest {

class RemoveComment : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalFmtOpt->ApplyDefaults();
    GlobalFmtOpt->remove_comment = true;
  }
  void TearDown() override { GlobalFmtOpt->ApplyDefaults(); }
};

// Formats Sql in the vendor's dialect: PrettyPrint answers the statements'
// syntax errors, Errors, and no more (the format check found every token it
// did not remove); the formatted text.
WideString Formatted(uint8_t Vendor, const WideString& Sql, int Errors) {
  TCustomTessaro driver(Vendor);
  driver.SetSqlText(Sql);
  EXPECT_EQ(driver.PrettyPrint(), Errors) << WideToUtf8(driver.ErrorMessages());
  return driver.FormattedSqlText().GetText();
}

TEST_F(RemoveComment, KeepsTheCommentsTheDialectReadsAsCode) {
  const struct {
    const char* Name;
    uint8_t Vendor;
    const char16_t* Sql;
    int Errors;               // syntax errors (the statement keeps its source layout)
    const char16_t* Kept;     // a comment that stays (empty: none)
    const char16_t* Removed;  // a comment that goes
  } cases[] = {
      {"mysql table option", DbVMysql, u"/* plain */\nCREATE TABLE t (a INT) /*!50100 ENGINE=InnoDB */;", 0,
       u"/*!50100 ENGINE=InnoDB */", u"/* plain */"},
      {"mysql join order", DbVMysql, u"-- plain\nSELECT /*! STRAIGHT_JOIN */ a FROM t;", 0, u"/*! STRAIGHT_JOIN */",
       u"-- plain"},
      {"mysql in a statement with an error", DbVMysql, u"SELECT /*! STRAIGHT_JOIN */ a /* plain */ FROM;", 1,
       u"/*! STRAIGHT_JOIN */", u"/* plain */"},
      {"db2 before the first statement", DbVDB2, u"--#SET TERMINATOR @\n-- plain\nselect a from t@", 0,
       u"--#SET TERMINATOR @", u"-- plain"},
      {"db2 between statements", DbVDB2, u"select a from t@\n--#SET TERMINATOR ;\n-- plain\nselect b from u;", 0,
       u"--#SET TERMINATOR ;", u"-- plain"},
      {"db2 before a statement with an error", DbVDB2, u"-- plain\n--#SET TERMINATOR @\n/* plain */\nselect a from@", 1,
       u"--#SET TERMINATOR @", u"plain"},
      {"db2 alone", DbVDB2, u"--#SET TERMINATOR @\n-- plain\n", 0, u"--#SET TERMINATOR @", u"-- plain"},
      {"db2 in lower case", DbVDB2, u"--#set terminator @\n-- plain\nselect a from t@", 0, u"--#set terminator @",
       u"-- plain"},
      {"oracle hint, kept as before", DbVOracle, u"-- plain\nselect /*+ full(t) */ a from t;", 0, u"/*+ full(t) */",
       u"-- plain"},
      {"oracle merge hint", DbVOracle,
       u"-- plain\nMERGE /*+ dynamic_sampling(mm 4) */ INTO t1 mm USING t2 m ON (mm.id = m.id)\n"
       u"WHEN MATCHED THEN UPDATE SET mm.a = m.a;",
       0, u"MERGE /*+ dynamic_sampling(mm 4) */ INTO", u"-- plain"},
      {"oracle hint in a statement with an error", DbVOracle, u"select /*+ FULL(t) */ * /* plain */ from t where a = ;",
       1, u"SELECT /*+ FULL(t) */ *", u"/* plain */"},
      {"oracle line hint of a delete with an error", DbVOracle, u"delete --+ full(t)\n/* plain */ from t where;", 1,
       u"--+ full(t)", u"/* plain */"},
      {"mysql select hint", DbVMysql, u"-- plain\nSELECT /*+ BKA(t1) */ * FROM t1;", 0, u"/*+ BKA(t1) */", u"-- plain"},
      {"mysql update hint", DbVMysql, u"UPDATE /*+ NO_MERGE(t) */ t /* plain */ SET a = 1;", 0, u"/*+ NO_MERGE(t) */",
       u"/* plain */"},
      {"mysql hint in a statement with an error", DbVMysql, u"INSERT /*+ x */ INTO t /* plain */ VALUES (;", 1,
       u"/*+ x */", u"/* plain */"},
      // After a SQL*Plus command word "--" is the command's text: PROMPT
      // prints it, REM and REMARK hold it, SET reads it.
      {"oracle prompt text", DbVOracle, u"-- plain\nPROMPT Loading the data -- step 1 of 3\nselect a from t;", 0,
       u"PROMPT Loading the data -- step 1 of 3\r\n", u"-- plain"},
      {"oracle rem text", DbVOracle, u"REM a -- b\n-- plain\nselect a from t;", 0, u"REM a -- b\r\n", u"-- plain"},
      {"oracle remark text", DbVOracle, u"REMARK c -- d\nselect a /* plain */ from t;", 0, u"REMARK c -- d\r\n",
       u"/* plain */"},
      {"oracle set line", DbVOracle, u"SET define on -- x\n/* plain */ select a from t;", 0, u"-- x\r\n",
       u"/* plain */"},
      // A block comment before "echo" keeps that line from being an echo
      // command (a comment before it, or after it, goes).
      {"db2 comment before echo", DbVDB2, u"select a from t;\n/* keep */ echo hi;\n-- plain\nselect b from u;", 1,
       u"/* keep */ echo hi;", u"-- plain"},
      {"db2 comments before echo", DbVDB2, u"select a from t;\n/* plain */ /* keep */ echo hi;", 1,
       u"/* keep */ echo hi;", u"/* plain */"},
      {"db2 comment after echo", DbVDB2, u"echo hi /* x */;\nselect a /* plain */ from t;", 0, u"echo hi /* x */;",
       u"/* plain */"},
      // The same texts are ordinary comments elsewhere.
      {"mssql", DbVMssql, u"SELECT /*! STRAIGHT_JOIN */ a FROM t;", 0, u"", u"/*! STRAIGHT_JOIN */"},
      {"oracle", DbVOracle, u"--#SET TERMINATOR @\nselect a from t;", 0, u"", u"--#SET TERMINATOR @"},
      {"mysql", DbVMysql, u"--#SET TERMINATOR @\nselect a from t;", 0, u"", u"--#SET TERMINATOR @"},
      {"db2", DbVDB2, u"SELECT /*! x */ a FROM t@", 0, u"", u"/*! x */"},
      {"mssql hint text", DbVMssql, u"SELECT /*+ x */ a FROM t;", 0, u"", u"/*+ x */"},
      {"oracle hint text after a column", DbVOracle, u"select a /*+ full(t) */ from t where;", 1, u"", u"/*+ full(t) */"},
      {"mysql hint text after a column", DbVMysql, u"SELECT a /*+ x */ FROM t;", 0, u"", u"/*+ x */"},
      {"oracle line after a command line", DbVOracle, u"PROMPT a\n-- b\nselect a from t;", 0, u"PROMPT a\r\n",
       u"-- b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const WideString once = Formatted(c.Vendor, c.Sql, c.Errors);
    const WideString kept(c.Kept), removed(c.Removed);
    if (!kept.empty()) {
      EXPECT_NE(once.find(kept), WideString::npos) << WideToUtf8(once);
    }
    EXPECT_EQ(once.find(removed), WideString::npos) << WideToUtf8(once);
    // Formatting the formatted text again changes nothing.
    EXPECT_EQ(WideToUtf8(Formatted(c.Vendor, once, c.Errors)), WideToUtf8(once));
  }
}

// The kept comments keep the blank and the line end around them, so that the
// words they hold stay apart from those beside them.
TEST_F(RemoveComment, KeptCommentsKeepTheirBlanksAndLineEnds) {
  EXPECT_EQ(WideToUtf8(Formatted(DbVMysql,
                                 u"CREATE TABLE t (a INT) /*!50100 ENGINE=InnoDB */\n"
                                 u"/*!40101 DEFAULT CHARSET=utf8 */;",
                                 0)),
            "CREATE TABLE t\r\n  (\r\n     a INT\r\n  ) /*!50100 ENGINE=InnoDB */\r\n"
            "/*!40101 DEFAULT CHARSET=utf8 */;\r\n");
}

}  // namespace removecommenttest
