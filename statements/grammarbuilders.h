// Node builders that the rule actions of every SQL grammar share: holders,
// token and list items, parenthesised operands and sub-queries.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/u_nodes.h"

class TLzCustomParser;
class TLz_AliasClause;
class TLz_Const;
class TLz_JoinExpr;
class TLz_TableRef;
class TLz_TypeName;
class TLzConstraint;
class TSourceToken;

namespace grammarbuilders {

// A kept holder node; Kind goes to its first integer.
TLz_DummyNode* Holder(TLzCustomParser& Parser, int32_t Kind = TLz_DummyNode::Unset);
// Appends the tokens (nil ones skipped) to the node's own token list.
void AddTokens(TLz_Node* Node, std::initializer_list<TSourceToken*> Tokens);
// Adds Item to L (a new list when nil) after Separator, stored as the item's
// separator (a token's or a node's; nil clears it).
TLz_List* Append(TLzCustomParser& Parser, TLz_List* L, TLzVisitedAbs* Item, TSourceToken* Separator);
// A list field that may hold one item alone (TLzOneItemList) takes List, or
// when that is nil the one item One: alone, its list made at the first read
// of the field, while the parse has a statement to keep that list; otherwise
// a list of One made now. Both nil: no list.
bool HoldsItemAlone(TLzCustomParser& Parser, TLz_List*& List, TLzVisitedAbs* One);
template <class Place>
void SetListField(TLzCustomParser& Parser, TLzOneItemList<Place>& Field, TLz_List* List, TLzVisitedAbs* One) {
  if (HoldsItemAlone(Parser, List, One))
    Field.HoldOne(One);
  else
    Field = List;
}
// The list field From as To takes it over: its list (or none), or the one item
// it holds alone, held so by To too (nothing is made).
template <class ToPlace, class FromPlace>
void ShareListField(TLzOneItemList<ToPlace>& To, const TLzOneItemList<FromPlace>& From) {
  if (From.IfMade() != nullptr || From == nullptr)
    To = From.IfMade();
  else
    To.HoldOne(From.At(0));
}
// The list of a list rule whose value holds its one item in One while List is
// nil: made now (as the next item is appended, or for a field that needs it).
TLz_List* ListOf(TLzCustomParser& Parser, TLz_List* List, TLzVisitedAbs* One);
// A table reference over Source (a name, a query, or a collection's
// expression) with its alias clause.
TLz_TableRef* TableRef(TLzCustomParser& Parser, TLz_Node* Source, TLz_Node* Alias);
// An Expr_Parenthesis expression over Inner with its parenthesis tokens.
TLz_Node* Paren(TLzCustomParser& Parser, TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close);
// A query in one more pair of parentheses: '(' goes first in its token list,
// ')' after the parentheses already there, and its outer count grows by one.
TLz_Node* SubqueryParens(TLz_Node* Select, TSourceToken* Open, TSourceToken* Close);
// The tail clauses of a query were attached: its outer parentheses become the
// inner ones (they enclose the query the clauses follow).
void ShiftParens(TLz_Node* Select);
// The clauses of a query block up to WHERE: INTO (List1, Int1 2 for BULK
// COLLECT INTO) from its holder, FROM from its keyword and its list, WHERE from
// its keywords (see WhereKeywordCount) and its condition. A clause not written
// (nil) leaves its fields of the query nil. The rules of FROM and WHERE deliver
// their parts in slots of their value, so that no node is made only to carry
// them.
void SetQueryClauses(TLz_Node* Select, TLz_Node* Into, TSourceToken* FromKeyword, TLz_List* FromList,
                     TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond);
// The FROM list of a query (Select) that SetQueryClauses was given nil for:
// List, or the one table One held alone (SetListField).
void SetFromItems(TLzCustomParser& Parser, TLz_Node* Select, TLz_List* List, TLz_Node* One);
// The ORDER BY list of a query (Select): List, or the one sort item One held
// alone (SetListField); nothing when both are nil. Raises ETessaroError when
// the query has its ORDER BY list already.
void SetOrderByItems(TLzCustomParser& Parser, TLz_Node* Select, TLz_List* List, TLz_Node* One);
// GROUP BY and HAVING of a query block: the GROUP BY keywords and list, the
// holder of its options (ALL, WITH CUBE | ROLLUP in items 3 to 5; nil without
// them), the HAVING keyword and condition (nil when not written). The query
// rules take them from the rule of the query block's head on, so that no node
// is made only to carry them. Select back.
TLz_Node* SetGroupByHaving(TLz_Node* Select, TSourceToken* Group, TSourceToken* By, TLz_List* List,
                           TLz_Node* Options, TSourceToken* HavingKeyword, TLz_Node* HavingCond);
// The WHERE keywords a node keeps (see WhereKeywordCount): the holder of WHERE
// CURRENT OF that the rule made, else the WHERE token (nil without the clause).
inline TLzVisitedAbs* WhereKeywords(TLz_Node* CurrentOf, TSourceToken* Where) {
  return CurrentOf != nullptr ? static_cast<TLzVisitedAbs*>(CurrentOf) : Where;
}
// A holder of one clause: its keywords in its token list, Node1 and List1 set.
TLz_DummyNode* ClauseHolder(TLzCustomParser& Parser, std::initializer_list<TSourceToken*> Keywords,
                            TLz_Node* Node, TLz_List* List);
// The join type (as TLz_JoinExpr numbers it) of a join of the keywords Word
// (FULL, LEFT, RIGHT: 3, 4, 5; with OUTER as Outer 6, 7, 8; INNER: 9), told by
// Word's code against the dialect's codes of FULL, LEFT and RIGHT.
uint8_t KeywordJoinType(const TSourceToken* Word, const TSourceToken* Outer, int32_t FullCode, int32_t LeftCode,
                        int32_t RightCode);
// The token's text read as a decimal integer; 0 when it does not convert.
int32_t DecimalOrZero(TSourceToken* Token);
// The same for a text.
int32_t DecimalOrZero(WideStringView Text);
// An expression node whose further keyword tokens (NOT LIKE, IS NULL, AT TIME
// ZONE ...) go into its own token list, nil ones skipped.
TLz_Node* ExprWithTokens(TLzCustomParser& Parser, int32_t Op, TSourceToken* Token, TLz_Node* Left,
                         TLz_Node* Right, std::initializer_list<TSourceToken*> Tokens);
// One array bound of a data type: a value node over the bound's integer, or
// over nothing for [ ].
TLz_Node* ArrayBound(TLzCustomParser& Parser, TSourceToken* Token);

// ---- Shared nodes that several grammars build with the same fields

// A select item; its alias flag is 1 when Alias is given.
TLz_Node* Target(TLzCustomParser& Parser, TLz_Node* Value, TLz_Node* Alias);
// An alias clause: AS (nil when not written), a name or a string (Name), or a
// dotted name list (Names, or one name OneName held without a list: see
// SetListField).
TLz_AliasClause* Alias(TLzCustomParser& Parser, TSourceToken* As, TSourceToken* Name, TLz_List* Names,
                       TSourceToken* OneName = nullptr);
// A constant of Kind over Value; Tokens go into its own token list.
TLz_Const* Const(TLzCustomParser& Parser, int32_t Kind, TSourceToken* Value,
                 std::initializer_list<TSourceToken*> Tokens);
// The quantifier holder's kind (Int1) and word (Item1) copied into the
// comparison; Comparison back.
TLz_Node* Quantified(TLz_Node* Comparison, TLz_Node* Quantifier);
// CASE [operand] WHEN ... [ELSE ...] END: the keywords in its own token list.
TLz_Node* Case(TLzCustomParser& Parser, TSourceToken* CaseWord, TLz_Node* Operand, TLz_List* Whens,
               TLz_Node* Else, TSourceToken* End);
// A join of Type (the join kinds of TLz_JoinExpr) with its qualification, its
// own keyword tokens and its alias clause (nil when none).
TLz_JoinExpr* Join(TLzCustomParser& Parser, uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual,
                   std::initializer_list<TSourceToken*> Keywords, TLz_Node* Alias = nullptr);
// A join of FULL, LEFT, RIGHT or INNER (Word; Outer: OUTER or nil): its type
// told by the keywords against the dialect's codes (KeywordJoinType), the
// keywords kept in the join for its join item.
TLz_JoinExpr* KeywordJoin(TLzCustomParser& Parser, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left,
                          TLz_Node* Right, TLz_Node* Qual, TSourceToken* JoinToken, int32_t FullCode,
                          int32_t LeftCode, int32_t RightCode);
// A parenthesised join (type 10): its parentheses and its alias clause (nil
// when none).
TLz_JoinExpr* ParenJoin(TLzCustomParser& Parser, TSourceToken* Open, TLz_Node* Inner, TSourceToken* Close,
                        TLz_Node* Alias);
// A column definition: its name, type (nil when none) and constraints.
TLz_Node* ColumnDef(TLzCustomParser& Parser, TSourceToken* Name, TLz_TypeName* Type, TLz_List* Constraints);
// A constraint of Type at Level (0 column, 1 table) with no words of its own yet.
TLzConstraint* Constraint(TLzCustomParser& Parser, uint8_t Type, uint8_t Level);
// CONSTRAINT name before the constraint node Body (Body back; a node of
// another class is left as it is).
TLz_Node* NamedConstraint(TLz_Node* Body, TSourceToken* Keyword, TSourceToken* Name);

// A bare name or a constant handed on from a primary rule: its expression is
// made only where a rule needs it. The value's node slot holds the name node,
// or the constant's token, marked in its three low bits (nodes and tokens lie
// at multiples of 8): 1 for a name, a kind's code (2 to 7) for a constant.
// An operator rule stores it so in its operand field (NewParserExpression);
// any other read of the slot makes the expression (NameExpressionIn).
inline constexpr uintptr_t kHandedMarks = 7;
inline constexpr uintptr_t kHandedNameMark = 1;
inline TLz_Node* HandedName(TLz_Node* Slot) {
  const auto bits = reinterpret_cast<uintptr_t>(Slot);
  return (bits & kHandedMarks) == kHandedNameMark ? reinterpret_cast<TLz_Node*>(bits & ~kHandedMarks) : nullptr;
}
// The constant kinds a slot can carry, by code (code 2 is the first).
inline constexpr int32_t kHandedConstantKinds[] = {71, 62, 302, 81, 70, 86};
// The code of a constant kind (2 to 7), 0 for a kind a slot cannot carry.
constexpr uintptr_t HandedConstantCode(int32_t ConstKind) {
  for (uintptr_t i = 0; i < std::size(kHandedConstantKinds); ++i)
    if (kHandedConstantKinds[i] == ConstKind) return i + 2;
  return 0;
}
constexpr int32_t HandedConstantKind(uintptr_t Code) { return kHandedConstantKinds[Code - 2]; }
// The token of a constant handed on bare (its code in Code), else nil.
inline TSourceToken* HandedConstant(TLz_Node* Slot, uintptr_t& Code) {
  const auto bits = reinterpret_cast<uintptr_t>(Slot);
  Code = bits & kHandedMarks;
  return Code > kHandedNameMark ? reinterpret_cast<TSourceToken*>(bits & ~kHandedMarks) : nullptr;
}
// The name expression (Expr_Attr) over Name.
TLz_Node* MakeNameExpression(TLzCustomParser& Parser, TLz_Node* Name);
// Name handed on bare when it is a name node, else its name expression.
TLz_Node* HandOnName(TLzCustomParser& Parser, TLz_Node* Name);
// The constant of ConstKind over Token handed on bare when its kind has a
// code, else its constant expression.
TLz_Node* HandOnConstant(TLzCustomParser& Parser, TSourceToken* Token, int32_t ConstKind);
// The expression of a name or constant handed on bare in Slot.
TLz_Node* MakeHandedExpression(TLzCustomParser& Parser, TLz_Node* Slot);
// The slot's node, the expression of a name or constant handed on bare made
// first and kept in the slot (a second read gets the same expression).
inline TLz_Node*& NameExpressionIn(TLzCustomParser& Parser, TLz_Node*& Slot) {
  if ((reinterpret_cast<uintptr_t>(Slot) & kHandedMarks) != 0) [[unlikely]]
    Slot = MakeHandedExpression(Parser, Slot);
  return Slot;
}

}  // namespace grammarbuilders
