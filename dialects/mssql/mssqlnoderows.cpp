// The definitions of the SQL Server parse node classes, from their rows.
#include "dialects/mssql/mssqlnoderows.h"

#include "dialects/mssql/mssqlblocknodes.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlnodes.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "nodes/nameparts.h"

LZ_DEFINE_NODE_ROWS(TESSARO_MSSQL_NODES)
