// The definitions of the Oracle parse node classes, from their rows.
#include "dialects/oracle/oraclenoderows.h"

#include "dialects/oracle/oraclenodes.h"

LZ_DEFINE_NODE_ROWS(TESSARO_ORACLE_NODES)
