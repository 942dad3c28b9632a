// Made from the MySQL statement-class list (mysqlstmtclasses.inc): the
// definitions of its classes, each with its test of a root.
#include "dialects/mysql/mysqlnoderows.h"
#include "dialects/mysql/mysqlstmts.h"
#include "dialects/mysql/mysqlstmttypes.h"
#include "nodes/parsenoderows.h"

#define TESSARO_STATEMENT_LIST "dialects/mysql/mysqlstmtclasses.inc"
#include "statements/dialectstmtrows.inc"
