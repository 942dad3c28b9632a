/*
 * Runs the node-row checks over the parse-node table: every class against its row, and every typed
 * tag number once.
 */
#include <gtest/gtest.h>

#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/noderowcheck.h"
#include "nodes/parsenoderows.h"
#include "nodes/u_parsenodes.h"

TEST(ParseNodeRows, EveryClassIsItsRow) { noderows::CheckRows(NODEROWS_TABLE(TESSARO_PARSE_NODES)); }

TEST(ParseNodeRows, EveryTagNumberTypedOnce) { noderows::CheckTagNumbers(NODEROWS_TAGS(TESSARO_PARSE_NODES)); }
