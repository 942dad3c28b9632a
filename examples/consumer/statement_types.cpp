// Reads what the dialects return with the installed headers alone: a
// statement's type by the names of the shared and the dialect's statement-type
// headers, its class by the headers of the statement and node classes.
#include <cstdio>

#include "core/lzstmttypes.h"
#include "core/tessaro.h"
#include "dialects/access/accessstmttypes.h"
#include "dialects/db2/db2stmttypes.h"
#include "dialects/mssql/mssqlblocknodes.h"
#include "dialects/mssql/mssqlblockstmts.h"
#include "dialects/mssql/mssqldmlnodes.h"
#include "dialects/mssql/mssqlnodes.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "dialects/mssql/mssqltsqlstmts.h"
#include "dialects/mysql/mysqlstmttypes.h"
#include "dialects/oracle/oraclecall.h"
#include "dialects/oracle/oracleclausenodes.h"
#include "dialects/oracle/oracleexprnodes.h"
#include "dialects/oracle/oraclenodes.h"
#include "dialects/oracle/oraclestmttypes.h"
#include "statements/common/insertstatement.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

template <class T>
bool Is(const TCustomSqlStatement* s) {
  return dynamic_cast<const T*>(s) != nullptr;
}

// Statement types by their names, with the class each stands for (none where
// the class is not named here).
const struct {
  int Type;
  const char* Name;
  bool (*OfItsClass)(const TCustomSqlStatement*);
} Kinds[] = {
    {stSelect, "stSelect", Is<TSelectSqlStatement>},
    {stInsert, "stInsert", Is<TInsertSqlStatement>},
    {stSqlplusCommand, "stSqlplusCommand", nullptr},
    {stMssqlIf, "stMssqlIf", Is<TMssqlIfElse>},
    {stMssqlGo, "stMssqlGo", Is<TMssqlGo>},
    {stMssqlExecute, "stMssqlExecute", Is<TMssqlExecute>},
    {stOracleCall, "stOracleCall", nullptr},
};

void Show(uint8_t vendor, const char16_t* sql) {
  TCustomTessaro driver(vendor);
  driver.SetSqlText(sql);
  driver.Parse();
  TLzStatementList* statements = driver.SqlStatements();
  for (int i = 0; i < statements->Count(); ++i) {
    const TCustomSqlStatement* s = statements->GetStatements(i);
    const char* name = "?";
    bool classMatches = true;
    for (const auto& kind : Kinds)
      if (kind.Type == s->SqlStatementType) {
        name = kind.Name;
        classMatches = kind.OfItsClass == nullptr || kind.OfItsClass(s);
      }
    std::printf("%d %s %s%s\n", s->SqlStatementType, name, WideToUtf8(s->ClassName()).c_str(),
                classMatches ? "" : " (not of its class)");
  }
}

int main() {
  Show(DbVMssql, u"if 1 = 1 select a from t\ngo\nexec p 1\ninsert into t values (1)\n");
  Show(DbVOracle, u"select a from t;\ncall p(1)\n/\n");
  return 0;
}
