#include "dialects/oracle/lzyaccoraclesql.h"

const TLzGrammarProfile& TLzParserOracleSql::Profile() {
  // The first syntax error the recovery event leaves is reported and ends the parse.
  static const TLzGrammarProfile profile =
      GrammarProfile(OracleSqlTables, {.Recovery = rsReportAndStop, .EmptyResult = 1, .FailResult = 1});
  return profile;
}

// The loop copies the value record itself (a flat record).
static_assert(TLzParserOracleSql::kFlatValues);

TLzParserOracleSql::TLzParserOracleSql(TLzComponent* AOwner)
    : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}
