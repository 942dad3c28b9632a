// Every PL/SQL statement class, for the sources that define the rows of the
// Oracle list (oraclestmtclasses.cpp): one header per family of classes.
#pragma once

#include "dialects/oracle/plsqlstmts.h"
#include "dialects/oracle/plsqlblocks.h"
#include "dialects/oracle/plsqlsimple.h"
#include "dialects/oracle/plsqldecls.h"
#include "dialects/oracle/plsqlloops.h"
#include "dialects/oracle/plsqlsubprograms.h"
#include "dialects/oracle/plsqlpackages.h"
#include "dialects/oracle/plsqlflow.h"
#include "dialects/oracle/plsqldynamic.h"
#include "dialects/oracle/plsqlcursors.h"
#include "dialects/oracle/plsqlcontrol.h"
