// The DB2 SQL parser: the SQL grammar runtime (statements/sqlgrammarparser.h)
// over the tables and actions generated from lzyaccdb2sql.y and its fragments.
// The node builders its actions call are in db2sqlbuilders.h.
#pragma once

#include "statements/sqlgrammarparser.h"

class TLz_Attr;
class TLz_TypeName;

// The value of one grammar symbol: the shared SQL value record.
using db2YYSType = TLzSqlValue;

extern const TLzGrammarTables Db2SqlTables;

class TLzParserdb2Sql : public TLzSqlGrammarParser<db2YYSType> {
 public:
  static constexpr uint8_t cGrammarKind = 2;
  // A token the scanner never makes: the grammar's abort code.
  static constexpr int32_t cAbortCode = 1175;

  explicit TLzParserdb2Sql(TLzComponent* AOwner = nullptr);

  WideString ClassName() const override { return u"TLzParserdb2Sql"; }

  // The loop's settings for this grammar.
  static const TLzGrammarProfile& Profile();

  // Gives Node (a statement kept as its words) First and every token after it
  // up to, not including, the next statement terminator or the end of the
  // tokens; the terminator is read again by the loop.
  void CollectRawTokens(TLz_Node* Node, TSourceToken* First);

 protected:
  void RunRuleAction(int32_t Rule) override;
};
