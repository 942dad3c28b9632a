/*
 * Defines the CALL statement class with statement code 297; its description is its raw SQL text.
 */
#include "dialects/oracle/oraclecall.h"

#include "dialects/oracle/oraclestmttypes.h"

LZ_DEFINE_STATEMENT_CLASS(TOracleCallSqlStatement, 297)

TOracleCallSqlStatement::TOracleCallSqlStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {
  SqlStatementType = stOracleCall;
}

void TOracleCallSqlStatement::BuildSqlDesc() { SqlDesc = GetRawSqlText(); }
