// The SQL grammar runtime: what every dialect's parser shares on top of the
// parse engine (core/lzyacclib.h). A dialect's parser is
//
//   class TLzParserFooSql : public TLzSqlGrammarParser<fooYYSType> {
//    public:
//     static constexpr uint8_t cGrammarKind = ...;
//     explicit TLzParserFooSql(TLzComponent* AOwner = nullptr)
//         : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}
//     WideString ClassName() const override { return u"TLzParserFooSql"; }
//     static const TLzGrammarProfile& Profile();   // GrammarProfile(FooSqlTables, {...})
//     ... the builders and hooks only this grammar has ...
//    protected:
//     void RunRuleAction(int32_t Rule) override;   // generated from the .y
//   };
//
// and its value record, its tables and actions (generated), its token-name
// table (%token-names in the .y) and the profile settings where its loop
// differs. The runtime gives it the node builders the rule actions share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "core/lzyacclib.h"
#include "core/u_nodes.h"
#include "statements/grammarbuilders.h"

class TLz_Attr;
class TLz_TypeName;

// The value record of the grammars whose slots are these (Oracle SQL, DB2):
// a terminal's value has only its token; each nonterminal delivers its value
// in the slot its %type names.
struct TLzSqlValue {
  TLz_Attr* attr = nullptr;          // qualified names
  TLz_Node* auxnode = nullptr;       // clause holders (TLz_DummyNode): INTO, FROM, WHERE, ...
  TLz_Node* node = nullptr;          // statements, expressions, clauses
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideStringView text;               // no rule reads or writes it (a view keeps the record flat)
};

template <class YYSType>
class TLzSqlGrammarParser : public TLzGrammarParser<YYSType> {
 public:
  TLzSqlGrammarParser(TLzComponent* AOwner, const TLzGrammarProfile& AProfile, uint8_t AGrammarKind)
      : TLzGrammarParser<YYSType>(AOwner, AProfile) {
    this->GrammarKind = AGrammarKind;
  }

  // ---- Node builders of the rule actions ----
  // A holder node; Kind goes to its first integer.
  TLz_DummyNode* Holder(int32_t Kind = TLz_DummyNode::Unset) {
    return grammarbuilders::Holder(*this, Kind);
  }
  // Appends the tokens (nil ones skipped) to the node's own token list.
  static void AddTokens(TLz_Node* Node, std::initializer_list<TSourceToken*> Tokens) {
    grammarbuilders::AddTokens(Node, Tokens);
  }
  // A new list of Item; Append adds Item after Separator (stored as the item's
  // separator: a token's or a node's, nil clears it).
  TLz_List* List(TLzVisitedAbs* Item) { return this->NewList(Item, false); }
  TLz_List* Append(TLz_List* L, TLzVisitedAbs* Item, TSourceToken* Separator) {
    return grammarbuilders::Append(*this, L, Item, Separator);
  }
  // The list of a list rule whose value holds its one item while its list is
  // nil (grammarbuilders::ListOf): the parts of a name or an alias (one in
  // token), tables and sort items (one in node).
  TLz_List* PartList(const YYSType& Parts) { return grammarbuilders::ListOf(*this, Parts.list, Parts.token); }
  TLz_List* NodeList(const YYSType& Items) { return grammarbuilders::ListOf(*this, Items.list, Items.node); }
  // A holder of one clause: its keywords, Node1 and List1.
  TLz_DummyNode* ClauseHolder(std::initializer_list<TSourceToken*> Keywords, TLz_Node* Node,
                              TLz_List* List) {
    return grammarbuilders::ClauseHolder(*this, Keywords, Node, List);
  }
  // A parenthesised operand with its parenthesis tokens.
  TLz_Node* Paren(TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close) {
    return grammarbuilders::Paren(*this, Inner, Open, Close);
  }
  // Queries: one more pair of parentheses, the tail clauses' parenthesis
  // shift, the clauses of a query block.
  static TLz_Node* SubqueryParens(TLz_Node* Select, TSourceToken* Open, TSourceToken* Close) {
    return grammarbuilders::SubqueryParens(Select, Open, Close);
  }
  static void ShiftParens(TLz_Node* Select) { grammarbuilders::ShiftParens(Select); }
  static void SetQueryClauses(TLz_Node* Select, TLz_Node* Into, TSourceToken* FromKeyword,
                              TLz_List* FromList, TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond) {
    grammarbuilders::SetQueryClauses(Select, Into, FromKeyword, FromList, WhereKeywords, WhereCond);
  }
  static TLz_Node* SetGroupByHaving(TLz_Node* Select, TSourceToken* Group, TSourceToken* By, TLz_List* List,
                                    TLz_Node* Options, TSourceToken* HavingKeyword, TLz_Node* HavingCond) {
    return grammarbuilders::SetGroupByHaving(Select, Group, By, List, Options, HavingKeyword, HavingCond);
  }
  static TLzVisitedAbs* WhereKeywords(TLz_Node* CurrentOf, TSourceToken* Where) {
    return grammarbuilders::WhereKeywords(CurrentOf, Where);
  }
  // The token's text read as a decimal integer; 0 when it does not convert.
  static int32_t DecimalOrZero(TSourceToken* Token) { return grammarbuilders::DecimalOrZero(Token); }
  // Names and constants handed on bare (see grammarbuilders::HandedName), and
  // a read of a value's node slot that makes the expression of either (the
  // generated actions read $k.node so; $k.operand reads the slot as it is).
  TLz_Node* HandOnName(TLz_Node* Name) { return grammarbuilders::HandOnName(*this, Name); }
  TLz_Node* HandOnConstant(TSourceToken* Token, int32_t ConstKind) {
    return grammarbuilders::HandOnConstant(*this, Token, ConstKind);
  }
  TLz_Node*& OperandNode(TLz_Node*& Slot) { return grammarbuilders::NameExpressionIn(*this, Slot); }
  // A node of a class walked by its fields, with the parts named in Parts
  // (Build<C>({.Keyword = $1.token, ...})).
  template <class C>
  C* Build(const typename C::TParts& Parts) {
    C* n = this->template NewNode<C>();
    n->SetParts(Parts);
    return n;
  }

 protected:
  // Tokens that error recovery skips go to the result's node: the expression
  // of a name handed on bare is made for them.
  void AppendToResultNode(TSourceToken* Token) override {
    if constexpr (std::is_same_v<decltype(YYSType::node), TLz_Node*>) OperandNode(this->YYVal().node);
    TLzGrammarParser<YYSType>::AppendToResultNode(Token);
  }
};
