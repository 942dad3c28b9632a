#include <gtest/gtest.h>

#include "dialects/mssql/mssqlblocknodes.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlnoderows.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "nodes/noderowcheck.h"

TEST(MssqlNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_MSSQL_NODES)); }

TEST(MssqlNodeRows, EveryTagNumberTypedOnce) {
  noderows::CheckTagNumbers(NODEROWS_TAGS(TESSARO_MSSQL_NODES));
}
