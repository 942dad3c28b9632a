// The definitions of the statement library's row classes (descriptor with
// node tag, printer and statement type, and creator), from their rows: those
// of the shared list and the rows of a dialect's list whose class this
// library defines.
#include "core/lzstmttypes.h"
#include "statements/common/altertablestatement.h"
#include "statements/common/createtablestatement.h"
#include "statements/common/ddlpp.h"
#include "statements/common/ddlstatement.h"
#include "statements/common/deletestatement.h"
#include "statements/common/dmlpp.h"
#include "statements/common/insertstatement.h"
#include "statements/common/joinpp.h"
#include "statements/common/mergestatement.h"
#include "statements/common/selectpp.h"
#include "statements/common/updatestatement.h"
#include "statements/plsqlstatement.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"
#include "statements/stmtclasses.h"
#include "statements/stmtnoderows.h"

#define LZ_STATEMENT_DEFINE_Statements LZ_DEFINE_STATEMENT_ROW
#define LZ_STATEMENT_DEFINE_Dialect(...)
#define LZ_STATEMENT_DEFINE_Stub(...)
#define TESSARO_STATEMENT_CLASS(Enumerator, Name, Base, Type, Value, Tag, RootTag, Printer, Library) \
  LZ_STATEMENT_DEFINE_##Library(Name, Base, Value, Tag, Printer)
#define TESSARO_STATEMENT_FORM LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_NODE LZ_STATEMENT_NO_ROW
#include "statements/stmtclasses.inc"
#include "stmtclasslists.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_FORM
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
