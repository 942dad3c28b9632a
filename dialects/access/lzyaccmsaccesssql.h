// The MS Access parser: the shared parse engine (core/lzyacclib.h) over the
// tables and actions generated from lzyaccmsaccesssql.y and its fragments.
// The node builders its rule actions call are in accessbuilders.h.
#pragma once

#include "core/lzyacclib.h"
#include "core/u_nodes.h"

class TLz_TypeName;

// The value of one grammar symbol. A terminal's value has only its token;
// each nonterminal delivers its value in the slot its %type names.
struct accessYYSType {
  TLz_Node* dummy = nullptr;         // holders: clause wrappers, keyword groups, the TOP value
  TLz_Node* node = nullptr;          // statements, clauses, table references, names, expressions
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideString text;                   // no rule reads or writes it
};

extern const TLzGrammarTables MsaccessSqlTables;

class TLzParserMsaccessSql : public TLzGrammarParser<accessYYSType> {
 public:
  explicit TLzParserMsaccessSql(TLzComponent* AOwner = nullptr);
  ~TLzParserMsaccessSql() override;

  WideString ClassName() const override { return u"TLzParserMsaccessSql"; }

  // The loop's settings for this grammar.
  static const TLzGrammarProfile& Profile();

 protected:
  void RunRuleAction(int32_t Rule) override;
};
