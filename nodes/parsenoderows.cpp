// The definitions of the shared parse nodes classes, from their rows.
#include "nodes/parsenoderows.h"

#include "core/u_nodes.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/nodeprinters.h"
#include "nodes/u_parsenodes.h"

LZ_DEFINE_NODE_ROWS(TESSARO_PARSE_NODES)
