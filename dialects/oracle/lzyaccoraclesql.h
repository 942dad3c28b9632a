// The Oracle SQL parser: the shared parse engine (core/lzyacclib.h) over the
// tables and actions generated from lzyaccoraclesql.y and its fragments.
#pragma once

#include <initializer_list>

#include "core/lzyacclib.h"
#include "core/u_nodes.h"
#include "statements/grammarbuilders.h"

class TLz_Attr;
class TLz_TypeName;

// The value of one grammar symbol. A terminal's value has only its token;
// each nonterminal delivers its value in the slot its %type names.
struct oracleYYSType {
  TLz_Attr* attr = nullptr;          // qualified names
  TLz_Node* auxnode = nullptr;       // clause holders: INTO, FROM, WHERE, ORDER BY, NULLS ...
  TLz_Node* node = nullptr;          // statements, expressions, clauses
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideString text;                   // no rule reads or writes it
};

extern const TLzGrammarTables OracleSqlTables;

class TLzParserOracleSql : public TLzGrammarParser<oracleYYSType> {
 public:
  explicit TLzParserOracleSql(TLzComponent* AOwner = nullptr);
  ~TLzParserOracleSql() override;

  WideString ClassName() const override { return u"TLzParserOracleSql"; }

  // The loop's settings for this grammar.
  static const TLzGrammarProfile& Profile();

  // ---- Node builders of the rule actions ----
  TLz_DummyNode* Holder(int32_t Kind = TLz_DummyNode::Unset) {
    return grammarbuilders::Holder(*this, Kind);
  }
  static void AddTokens(TLz_Node* Node, std::initializer_list<TSourceToken*> Tokens) {
    grammarbuilders::AddTokens(Node, Tokens);
  }
  // A new list of Item; Append adds Item after Separator.
  TLz_List* List(TLzVisitedAbs* Item) { return NewList(Item, false); }
  TLz_List* Append(TLz_List* L, TLzVisitedAbs* Item, TSourceToken* Separator) {
    return grammarbuilders::Append(*this, L, Item, Separator);
  }
  // A holder of one clause: its keywords, Node1 and List1.
  TLz_DummyNode* ClauseHolder(std::initializer_list<TSourceToken*> Keywords, TLz_Node* Node,
                              TLz_List* List) {
    return grammarbuilders::ClauseHolder(*this, Keywords, Node, List);
  }
  TLz_Node* Paren(TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close) {
    return grammarbuilders::Paren(*this, Inner, Open, Close);
  }
  // Queries: one more pair of parentheses, the tail clauses' parenthesis
  // shift, the clauses of a query block, the GROUP BY/HAVING pair.
  static TLz_Node* SubqueryParens(TLz_Node* Select, TSourceToken* Open, TSourceToken* Close) {
    return grammarbuilders::SubqueryParens(Select, Open, Close);
  }
  static void ShiftParens(TLz_Node* Select) { grammarbuilders::ShiftParens(Select); }
  static void SetQueryClauses(TLz_Node* Select, TLz_Node* Into, TLz_Node* From, TLz_Node* Where,
                              TLz_Node* GroupHaving) {
    grammarbuilders::SetQueryClauses(Select, Into, From, Where, GroupHaving);
  }
  TLz_DummyNode* GroupHavingPair(TLz_Node* GroupBy, TLz_Node* Having) {
    return grammarbuilders::GroupHavingPair(*this, GroupBy, Having);
  }
  // The token's text read as a decimal integer; 0 when it does not convert.
  static int32_t DecimalOrZero(TSourceToken* Token) { return grammarbuilders::DecimalOrZero(Token); }

 protected:
  void RunRuleAction(int32_t Rule) override;
};
