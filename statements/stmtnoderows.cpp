// The definitions of the statement model's nodes classes, from their rows.
#include "statements/stmtnoderows.h"

#include "statements/common/exprpp.h"
#include "statements/common/joinpp.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/sqlstatement.h"

LZ_DEFINE_NODE_ROWS(TESSARO_STATEMENT_NODES)
