// Descriptor and creator of each class of the Oracle list that this library
// defines: the Oracle SQL statements and the PL/SQL statements.
#include "dialects/oracle/oraclesqlstatement.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "dialects/oracle/plsqlclasses.h"
#include "dialects/oracle/plsqlnoderows.h"

#define TESSARO_STATEMENT_LIST "dialects/oracle/oraclestmtclasses.inc"
#include "statements/dialectstmtrows.inc"
