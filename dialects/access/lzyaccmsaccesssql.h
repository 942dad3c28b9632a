// The MS Access parser: the SQL grammar runtime (statements/sqlgrammarparser.h)
// over the tables and actions generated from lzyaccmsaccesssql.y and its
// fragments. The node builders only its rule actions use are in accessbuilders.h.
#pragma once

#include "statements/sqlgrammarparser.h"

class TLz_TypeName;

// The value of one grammar symbol. A terminal's value has only its token;
// each nonterminal delivers its value in the slot its %type names.
struct accessYYSType {
  TLz_Node* dummy = nullptr;         // holders: clause wrappers, keyword groups, the TOP value
  TLz_Node* node = nullptr;          // statements, clauses, table references, names, expressions
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideStringView text;               // no rule reads or writes it (a view keeps the record flat)
};

extern const TLzGrammarTables MsaccessSqlTables;

class TLzParserMsaccessSql : public TLzSqlGrammarParser<accessYYSType> {
 public:
  static constexpr uint8_t cGrammarKind = 8;
  // A look-ahead of this code goes to the error branch at once (no scanner
  // rule produces it).
  static constexpr int32_t cAbortToken = 631;

  explicit TLzParserMsaccessSql(TLzComponent* AOwner = nullptr);

  WideString ClassName() const override { return u"TLzParserMsaccessSql"; }

  // The loop's settings for this grammar: the first token-name table comes
  // from the grammar, the second is the parser's own.
  static const TLzGrammarProfile& Profile();

 protected:
  void RunRuleAction(int32_t Rule) override;
};
