/*
 * Runs the shared node-row checks over the statement node table, once on its rows and once on its
 * tag numbers.
 */
#include <gtest/gtest.h>

#include "nodes/noderowcheck.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"
#include "statements/stmtnoderows.h"

TEST(StatementNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_STATEMENT_NODES)); }

TEST(StatementNodeRows, EveryTagNumberTypedOnce) {
  noderows::CheckTagNumbers(NODEROWS_TAGS(TESSARO_STATEMENT_NODES));
}
