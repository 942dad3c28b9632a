// The DB2 SQL parser: the SQL grammar runtime (statements/sqlgrammarparser.h)
// over the tables and actions generated from lzyaccdb2sql.y and its fragments.
// The node builders its actions call are in db2sqlbuilders.h.
#pragma once

#include "statements/sqlgrammarparser.h"

class TLz_Attr;
class TLz_TypeName;

// The value of one grammar symbol. A terminal's value has only its token;
// each nonterminal delivers its value in the slot its %type names.
struct db2YYSType {
  TLz_Attr* attr = nullptr;          // qualified names
  TLz_Node* auxnode = nullptr;       // clause holders (TLz_DummyNode)
  TLz_Node* node = nullptr;          // statements, expressions, clauses
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideStringView text;               // no rule reads or writes it (a view keeps the record flat)
};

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
