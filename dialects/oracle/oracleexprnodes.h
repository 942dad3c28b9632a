// The KEEP (DENSE_RANK ...) clause node of Oracle calls, and the node builders
// that the Oracle SQL grammar's expression, type, call and name rules use.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/u_nodes.h"
#include "dialects/oracle/oraclenodes.h"
#include "nodes/nameparts.h"
#include "statements/grammarbuilders.h"

class TLzCustomParser;
class TLz_Const;

// The Oracle expression nodes, each declared once (see "Node rows" in
// core/u_nodes.h). The tag values cross the automation boundary: they never
// change.
// clang-format off
#define TESSARO_ORACLE_EXPR_NODES(NODE, TAG) \
  /* KEEP, '(', DENSE_RANK, FIRST or LAST, the sort clause's words and items, ')' */ \
  NODE(TLz_KeepDenseRankClause, _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntKeepDenseRankClause, 361)
// clang-format on

LZ_NODE_TAG_ENUM(TLzOracleExprNodeTag, TESSARO_ORACLE_EXPR_NODES)

// KEEP ( DENSE_RANK FIRST|LAST ORDER BY sort items ) of an aggregate or
// analytic call: the KEEP part of its TLz_AnalyticFunction.
class TLz_KeepDenseRankClause : public _TOracleElement {
  LZ_NODE_CLASS(TLz_KeepDenseRankClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(TLz_KeepDenseRankClause)
  LZ_NODE_TEXT_FORM

  void LayoutChildren() override;

  TSourceToken* KeepToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* DenseRankToken = nullptr;
  TSourceToken* FirstLastToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  // ORDER and BY its first two own tokens, the sort items in List1.
  TLz_DummyNode* OrderByClause = nullptr;
};

// Node builders of the grammar actions; P is the parser running them, whose
// statement owns every node they make.
namespace oracleexpr {

// The value-record slots as the nodes they hold.
inline TLz_Attr* AsAttr(TLz_Node* Node) { return static_cast<TLz_Attr*>(Node); }
inline TLz_TypeName* AsType(TLz_Node* Node) { return static_cast<TLz_TypeName*>(Node); }
inline TLz_DummyNode* AsHolder(TLz_Node* Node) { return static_cast<TLz_DummyNode*>(Node); }

// A holder with the items in Item1, Item2, ... (at most eight).
TLz_DummyNode* Items(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens);
// A holder with the tokens in its own token list.
TLz_DummyNode* TokenHolder(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens);

// ---- Expressions
TLz_Node* ExprWithTokens(TLzCustomParser* P, int32_t Op, TSourceToken* Token, TLz_Node* Left,
                         TLz_Node* Right, std::initializer_list<TSourceToken*> Tokens);
// ANY (1), SOME (2) or ALL (3): Int1 the kind, Item1 the word.
TLz_DummyNode* Quantifier(TLzCustomParser* P, int32_t Kind, TSourceToken* Word);
using grammarbuilders::Quantified;
// expr IS [NOT] OF [TYPE] ( list ): Words are IS .. TYPE.
TLz_Node* IsOfType(TLzCustomParser* P, TLz_Node* Tested, TSourceToken* Open, TLz_List* Types,
                   TSourceToken* Close, std::initializer_list<TSourceToken*> Words);

// ---- Names, select targets, constants
TLz_Attr* Attr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Dot, TLz_List* Parts);
// Name.Part: the one part held without its list (grammarbuilders::SetListField).
TLz_Attr* DottedAttr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Dot, TSourceToken* Part);
// Name with its database link: the at-sign and the link's name.
TLz_Attr* DbLink(TLz_Node* Name, TSourceToken* At, TLz_Node* Link);
// First, then Rest's items, the first of them after Dot.
TLz_List* DottedParts(TLzCustomParser* P, TSourceToken* First, TSourceToken* Dot, TLz_List* Rest);
TLz_Node* Target(TLzCustomParser* P, TLz_Node* Value, TLz_Node* Alias);
// AS 'text' (Name), AS name or name (Names); As nil: the alias has no AS.
// Names, or one name OneName held without a list (grammarbuilders::SetListField).
TLz_AliasClause* Alias(TLzCustomParser* P, TSourceToken* As, TSourceToken* Name, TLz_List* Names,
                       TSourceToken* OneName = nullptr);
TLz_Const* Const(TLzCustomParser* P, int32_t Kind, TSourceToken* Value,
                 std::initializer_list<TSourceToken*> Tokens);
// INTERVAL value field [precision] [TO field]: the tokens in source order.
TLz_Const* Interval(TLzCustomParser* P, int32_t Kind, TSourceToken* Interval, TSourceToken* Value,
                    TSourceToken* Field, TLz_Node* Precision, TLz_Node* To);
// A precision holder of an INTERVAL literal: Int1 and Int2 the numbers.
TLz_DummyNode* IntervalPart(TLzCustomParser* P, TSourceToken* First, TSourceToken* Second,
                            std::initializer_list<TSourceToken*> Tokens);
// The TO part of an INTERVAL literal: Int1 the field, Int2 the fractional precision.
TLz_DummyNode* IntervalTo(TLzCustomParser* P, int32_t Field, TSourceToken* Precision,
                          std::initializer_list<TSourceToken*> Tokens);

// ---- Types
// A type of code Ft with its word and, from a precision holder, its
// parenthesised precision and scale.
TLz_TypeName* Type(TLzCustomParser* P, int32_t Ft, TSourceToken* Word, TLz_Node* Precision = nullptr);
TLz_DummyNode* CharWords(TLzCustomParser* P, int32_t Ft, TSourceToken* Word, TSourceToken* Varying,
                         TSourceToken* National);
TLz_TypeName* CharacterType(TLzCustomParser* P, TLz_Node* Words, TLz_Node* CharacterSet);
void TimeZone(TLz_TypeName* Type, TSourceToken* With, TSourceToken* Local, TSourceToken* Time,
              TSourceToken* Zone);
TLz_TypeName* IntervalType(TLzCustomParser* P, int32_t Ft, TSourceToken* Interval, TSourceToken* Leading,
                           TSourceToken* Open, TSourceToken* Precision, TSourceToken* Close,
                           TSourceToken* To, TSourceToken* Trailing);
void SecondsPrecision(TLz_TypeName* Type, TSourceToken* Open, TSourceToken* Precision, TSourceToken* Close);
// The value node of one array bound ([ n ], Token nil for [ ]), as
// CreateValueNode makes it but kept by the statement being parsed.
TLz_Node* ArrayBound(TLzCustomParser* P, TSourceToken* Token);

// ---- Calls
TLz_FuncCall* Call(TLzCustomParser* P, TLz_Node* Name, TLz_List* Args, TSourceToken* Open,
                   TSourceToken* Close, TLz_Node* Analytic);
// A call of a keyword-led form, named by its keyword.
TLz_FuncCall* KeywordCall(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Close);
// TRIM: Kind 0 none, 1 BOTH, 2 LEADING, 3 TRAILING.
TLz_FuncCall* Trim(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, uint8_t Kind,
                   TSourceToken* Modifier, TLz_Node* Arg, TSourceToken* Close);
TLz_FuncCall* XmlQuery(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* XQuery,
                       TSourceToken* Passing, TSourceToken* By, TSourceToken* Value, TLz_Node* PassingExpr,
                       TSourceToken* Returning, TSourceToken* ReturningName, TSourceToken* Close);
// Keyword ( type, value [, style] ): the type-first conversion form.
TLz_FuncCall* Conversion(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Type,
                         TSourceToken* ValueComma, TLz_Node* Value, TSourceToken* StyleComma,
                         TSourceToken* Style, TSourceToken* Close);
// An analytic clause with KEEP part Keep (nil: none) and no OVER part.
TLz_AnalyticFunction* Keep(TLzCustomParser* P, TLz_Node* Keep);
// An analytic clause with its OVER part (Keep nil: no KEEP part).
TLz_AnalyticFunction* Over(TLzCustomParser* P, TLz_Node* Keep, TSourceToken* OverToken, TSourceToken* Open,
                           TSourceToken* Partition, TSourceToken* By, TLz_List* PartitionList,
                           TLz_Node* OrderBy, TLz_Node* Window, TSourceToken* Close);
// The WITHIN GROUP part set on the clause.
TLz_AnalyticFunction* WithinGroup(TLz_AnalyticFunction* Clause, TSourceToken* Within, TSourceToken* Group,
                                  TSourceToken* Open, TLz_Node* OrderBy, TSourceToken* Close);
TLz_KeepDenseRankClause* KeepDenseRank(TLzCustomParser* P, TSourceToken* KeepToken, TSourceToken* Open,
                                       TSourceToken* DenseRank, TSourceToken* FirstLast, TLz_Node* OrderBy,
                                       TSourceToken* Close);
// ROWS or RANGE with its extent.
TLz_DummyNode* Window(TLzCustomParser* P, TSourceToken* Unit, TLz_Node* Extent);
TLz_DummyNode* WindowBetween(TLzCustomParser* P, TSourceToken* Between, TLz_Node* Start, TSourceToken* And,
                             TLz_Node* End);

}  // namespace oracleexpr
