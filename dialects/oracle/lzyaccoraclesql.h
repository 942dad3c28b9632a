// The Oracle SQL parser: the SQL grammar runtime (statements/sqlgrammarparser.h)
// over the tables and actions generated from lzyaccoraclesql.y and its fragments.
#pragma once

#include "statements/sqlgrammarparser.h"

class TLz_Attr;
class TLz_TypeName;

// The value of one grammar symbol: the shared SQL value record.
using oracleYYSType = TLzSqlValue;

extern const TLzGrammarTables OracleSqlTables;

class TLzParserOracleSql : public TLzSqlGrammarParser<oracleYYSType> {
 public:
  static constexpr uint8_t cGrammarKind = 1;
  // Terminals of the grammar that no scanner rule or lexing pass produces:
  // the size units K and M (the scanner reads them as identifiers).
  static constexpr int32_t cSizeUnitM = 287;
  static constexpr int32_t cSizeUnitK = 288;

  explicit TLzParserOracleSql(TLzComponent* AOwner = nullptr);

  WideString ClassName() const override { return u"TLzParserOracleSql"; }

  // The loop's settings for this grammar.
  static const TLzGrammarProfile& Profile();

  // Moves the tokens that follow, raw, into Node's own token list (an
  // _TOracleOpaque_format_spec): up to the ')' that closes more than was opened
  // (left for the grammar to read) or after a ';', or to the end of input.
  void CollectRawTokens(TLz_Node* Node);

 protected:
  void RunRuleAction(int32_t Rule) override;
};
