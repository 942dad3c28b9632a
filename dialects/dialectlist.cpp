// The dialect list: every dialect of the library, registered with the parser
// factory when a binary that links this list starts. Adding a dialect is its
// folder plus its line here (and in dialects/CMakeLists.txt).
#include "core/parserfactory.h"
#include "dialects/access/accessdialect.h"
#include "dialects/db2/db2dialect.h"
#include "dialects/mssql/mssqldialect.h"
#include "dialects/mysql/mysqldialect.h"
#include "dialects/oracle/oracledialect.h"

namespace dialectlist {

struct TRegistration {
  TRegistration() {
    for (const TLzDialect* dialect : {static_cast<const TLzDialect*>(&MssqlDialect()),
                                      static_cast<const TLzDialect*>(&OracleDialect()),
                                      static_cast<const TLzDialect*>(&MysqlDialect()),
                                      static_cast<const TLzDialect*>(&MsaccessDialect()),
                                      static_cast<const TLzDialect*>(&Db2Dialect())})
      TLzParserFactory::RegisterDialect(*dialect);
  }
};
const TRegistration Registration;

}  // namespace dialectlist
