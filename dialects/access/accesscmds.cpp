// The MS Access statement-start table and creator of the recogniser: those of
// SQL Server with the two Access statements.
#include "core/tessaro.h"
#include "dialects/access/accesscodes.h"
#include "dialects/access/accessstmttypes.h"
#include "dialects/access/accessdialect.h"
#include "dialects/mssql/mssqlcmds.h"
#include "dialects/mssql/mssqlcodes.h"
#include "dialects/mssql/mssqlstmttypes.h"

// The SQL Server table with PARAMETERS after the last OPEN entry and TRANSFORM
// after the TRUNCATE entry.
void TMsaccessDialect::BuildCmds(TLzSqlCmds& Cmds, TLzSqlCmds::TLzCmdTable Which) const {
  for (const TLzCmdDef& d : MssqlCmdDefs()) {
    Cmds.AddCmd(Which, d.Code, d.Words, d.Type);
    if (d.Code == mssql::kwOPEN && d.Type == stMssqlOpenSymmetricKey)
      Cmds.AddCmd(Which, msaccess::kwPARAMETERS, {}, stAccessParameters);
    if (d.Code == mssql::kwTRUNCATE && d.Type == stMssqlTruncateTable)
      Cmds.AddCmd(Which, msaccess::kwTRANSFORM, {}, stAccessTransform);
  }
}

namespace accesscmds {

// The creator's type-to-class steps: those of SQL Server with the Access ones.
// DROP TABLE and DROP INDEX make the SQL Server classes, which read the SQL
// Server nodes the Access grammar builds for them.
#define TESSARO_BASE_CLASS_LIST "dialects/mssql/mssqlstmtclasses.inc"
#define TESSARO_CLASS_LIST "dialects/access/accessstmtclasses.inc"
constexpr TLzStartSteps AccessSteps =
#include "statements/startsteps.inc"
    ;
#undef TESSARO_BASE_CLASS_LIST
#undef TESSARO_CLASS_LIST

// The Access table; ALTER VIEW is no view statement, and TRANSFORM's SELECT
// stays in it.
constexpr TMssqlCreatorForms AccessForms{
    .TableVendor = DbVAccess, .AlterViewIsView = false, .SelectInsideType = stAccessTransform};

}  // namespace accesscmds

bool TMsaccessDialect::StartsNothingInside(TLzSqlCmds& Cmds, int32_t Code) const {
  return MssqlStartsNothingInside(Cmds, Code, accesscmds::AccessForms);
}

TCustomSqlStatement* TMsaccessDialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                                    uint8_t Vendor, uint8_t State,
                                                    TCustomSqlStatement* Current) const {
  return NewMssqlStatement(Cmds, Token, Vendor, State, Current, accesscmds::AccessSteps,
                           accesscmds::AccessForms);
}
