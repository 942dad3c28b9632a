/*
 * Checks the SQL Server node table from two sides: each listed class must match its own row, and
 * the tag numbers of the parse, statement and SQL Server node tables, merged into one list, must
 * each be unique.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dialects/mssql/mssqlblocknodes.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlnoderows.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "nodes/noderowcheck.h"
#include "nodes/parsenoderows.h"
#include "statements/stmtnoderows.h"

// CheckRows runs over the rows that NODEROWS_TABLE builds from the TESSARO_MSSQL_NODES list.
TEST(MssqlNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_MSSQL_NODES)); }

// No number is typed twice across the libraries a SQL Server tree mixes.
TEST(MssqlNodeRows, EveryTagNumberTypedOnce) {
  std::vector<noderows::TTagRow> tags = NODEROWS_TAGS(TESSARO_PARSE_NODES);
  // The parse rows come first; the statement and SQL Server rows are appended after them, so
  // CheckTagNumbers sees all three libraries in one list.
  for (const auto& rows : {NODEROWS_TAGS(TESSARO_STATEMENT_NODES), NODEROWS_TAGS(TESSARO_MSSQL_NODES)})
    tags.insert(tags.end(), rows.begin(), rows.end());
  noderows::CheckTagNumbers(tags);
}
