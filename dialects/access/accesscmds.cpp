// The MS Access statement-start table and creator of the recogniser: those of
// SQL Server with the two Access statements.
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
constexpr TLzStartSteps AccessSteps = [] {
  TLzStartSteps steps{};
#define TESSARO_STATEMENT_CLASS LZ_STATEMENT_NO_ROW
#define TESSARO_STATEMENT_START LZ_STATEMENT_START_ROW
#define TESSARO_STATEMENT_NODE(...)
#include "dialects/mssql/mssqlstmtclasses.inc"
#include "dialects/access/accessstmtclasses.inc"
#undef TESSARO_STATEMENT_CLASS
#undef TESSARO_STATEMENT_START
#undef TESSARO_STATEMENT_NODE
  return steps;
}();

}  // namespace accesscmds

TCustomSqlStatement* TMsaccessDialect::NewStatement(TLzSqlCmds& Cmds, TSourceToken* Token,
                                                    uint8_t Vendor, uint8_t State,
                                                    TCustomSqlStatement* Current) const {
  return NewMssqlStatement(Cmds, Token, Vendor, State, Current, accesscmds::AccessSteps, true);
}
