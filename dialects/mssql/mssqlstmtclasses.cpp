// Made from the SQL Server statement-class list (mssqlstmtclasses.inc): the
// definitions of its classes, and the tag-to-class map.
#include "dialects/mssql/mssqlstmtclasses.h"

#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/mssqltsqlpp.h"
#include "dialects/mssql/mssqltsqlstmts.h"

// Descriptor (with its test of a root) and creator of every class the list builds.
#define TESSARO_STATEMENT_LIST "dialects/mssql/mssqlstmtclasses.inc"
#include "statements/dialectstmtrows.inc"

TLzStmtClass MssqlStatementClassOfTag(uint16_t Tag) { return LzClassOfTag(LzListClassesByTag, Tag); }

bool MssqlClassReadsTag(const TLzNodeClass& Class, uint16_t Tag) {
  return Class.ReadsRoot != nullptr && Class.ReadsRoot(Tag);
}
