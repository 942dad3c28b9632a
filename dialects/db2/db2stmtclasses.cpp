// Made from the DB2 statement-class list (db2stmtclasses.inc): the
// definitions of its classes, each with its test of a root. A family of kinds
// adds its header here.
#include "dialects/db2/db2compoundstmts.h"
#include "dialects/db2/db2controlstmts.h"
#include "dialects/db2/db2createprocedure.h"
#include "dialects/db2/db2cursorstmts.h"
#include "dialects/db2/db2declstmts.h"
#include "dialects/db2/db2noderows.h"
#include "dialects/db2/db2rawstmts.h"
#include "dialects/db2/db2routinestmts.h"
#include "dialects/db2/db2simplestmts.h"
#include "dialects/db2/db2stmttypes.h"
#include "nodes/parsenoderows.h"

#define TESSARO_STATEMENT_LIST "dialects/db2/db2stmtclasses.inc"
#include "statements/dialectstmtrows.inc"
