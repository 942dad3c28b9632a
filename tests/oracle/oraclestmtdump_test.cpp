// The Oracle statements that read a parse node of their own, as whole-tree
// dumps: one row per form of each rule, so that a word the grammar drops or
// puts in another part shows (the printed text would hide it).
#include <gtest/gtest.h>

#include <string>

#include "core/tessaro.h"
#include "grammartestutil.h"

namespace {

TEST(OracleStatementDumps, NodeStatements) {
  const struct {
    const char* Sql;
    const char* Dump;
  } cases[] = {
      {"COMMENT ON TABLE s.t IS 'x'",
       "TOracleCommentOnSqlStmt(COMMENT ON TABLE TLz_Attr{s.t} IS 'x')"},
      {"COMMENT ON COLUMN t.c IS 'x'",
       "TOracleCommentOnSqlStmt(COMMENT ON COLUMN TLz_Attr{t.c} IS 'x')"},
      {"COMMENT ON OPERATOR o IS 'x'",
       "TOracleCommentOnSqlStmt(COMMENT ON OPERATOR TLz_Attr{o} IS 'x')"},
      {"COMMENT ON INDEXTYPE i IS 'x'",
       "TOracleCommentOnSqlStmt(COMMENT ON INDEXTYPE TLz_Attr{i} IS 'x')"},
      {"COMMENT ON MATERIALIZED VIEW m IS 'x'",
       "TOracleCommentOnSqlStmt(COMMENT ON MATERIALIZED VIEW TLz_Attr{m} IS 'x')"},
      {"COMMENT ON MINING MODEL m IS 'x'",
       "TOracleCommentOnSqlStmt(COMMENT ON MINING MODEL TLz_Attr{m} IS 'x')"},
      {"CREATE SYNONYM s FOR t",
       "TOracleCreateSynonymStmt(CREATE SYNONYM TLz_Attr{s} FOR TLz_Attr{t})"},
      {"CREATE OR REPLACE PUBLIC SYNONYM s FOR u.t",
       "TOracleCreateSynonymStmt(CREATE OR REPLACE PUBLIC SYNONYM TLz_Attr{s} FOR TLz_Attr{u.t})"},
      {"CREATE SEQUENCE s",
       "TOracleCreateSequenceStmt(CREATE SEQUENCE TLz_Attr{s})"},
      {"CREATE SEQUENCE s START WITH 1 INCREMENT BY 2 NOCACHE",
       "TOracleCreateSequenceStmt(CREATE SEQUENCE TLz_Attr{s} START WITH TLzCustomExpression{1} INCREMENT BY TLzCustomExpression{2} NOCACHE)"},
  };
  for (const auto& c : cases) EXPECT_EQ(grammartest::StatementDump(DbVOracle, c.Sql), c.Dump) << c.Sql;
}

}  // namespace
