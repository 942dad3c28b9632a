// The node builders of the MS Access grammar's rule actions
// (lzyaccmsaccesssql.y and its fragments). Every node is made by the parser's
// node factory and kept by the statement being parsed.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/lzyacclib.h"
#include "core/u_nodes.h"
#include "statements/grammarbuilders.h"

class TLzCustomParser;
class TLz_AliasClause;
class TLz_Attr;
class TLz_Const;
class TLz_FuncCall;
class TLz_JoinExpr;
class TLz_TableRef;
class TLz_TypeName;
class TLzConstraint;

namespace accessgram {

using grammarbuilders::AddTokens;

// ---- Names and select items
// A name of one token.
TLz_Attr* Name(TLzCustomParser& P, TSourceToken* Token);
// First Dot part ...: Parts holds the part tokens, each after the first with
// its separator; a nil Parts and one part OnePart: the name holds the part
// without a list (grammarbuilders::SetListField). With a '.' (not '..') the
// first token and the dot also go to the name's own token list.
TLz_Attr* Qualified(TLzCustomParser& P, TSourceToken* First, TSourceToken* Dot, TLz_List* Parts,
                    bool RecordDot, TSourceToken* OnePart = nullptr);
using grammarbuilders::Target;
// An alias: AS (nil: not written), a single alias token or a dotted name
// list. With MarkAlias the alias token is marked as an alias.
TLz_AliasClause* Alias(TLzCustomParser& P, TSourceToken* As, TSourceToken* Token, TLz_List* Names,
                       bool MarkAlias, TSourceToken* OneName = nullptr);
// A constant of Kind over Token (also in its token list).
TLz_Const* Const(TLzCustomParser& P, int32_t Kind, TSourceToken* Token);

// ---- Queries
// DISTINCT, ALL, UNIQUE, DISTINCTROW (kinds 1, 3, 4, 5) or none (0, Word nil);
// Tokens are the words recorded.
TLz_Node* Distinct(TLzCustomParser& P, uint8_t Kind, TSourceToken* Word,
                   std::initializer_list<TSourceToken*> Tokens);
// TOP n [PERCENT]: the value is the integer constant.
TLz_Node* Top(TLzCustomParser& P, TSourceToken* TopToken, TSourceToken* Value, TSourceToken* Percent);
// A query block from its parts.
TLz_Node* Subselect(TLzCustomParser& P, TSourceToken* Select, TLz_Node* Distinct, TLz_Node* Top,
                    TLz_List* Targets, TLz_Node* Into, TSourceToken* FromKeyword, TLz_List* FromList,
                    TSourceToken* Where, TLz_Node* WhereCond);
// ORDER BY after a query: its list or one sort item (grammarbuilders::
// SetOrderByItems), the parentheses shifted.
TLz_Node* Ordered(TLzCustomParser& P, TLz_Node* Select, TSourceToken* Order, TSourceToken* By, TLz_List* List,
                  TLz_Node* One);
// UNION [ALL].
TLz_Node* Union(TLzCustomParser& P, TSourceToken* UnionToken, TSourceToken* All, TLz_Node* Left,
                TLz_Node* Right);
TLz_Node* SortItem(TLzCustomParser& P, TLz_Node* Expression, TSourceToken* Order);
TLz_Node* GroupItem(TLzCustomParser& P, TLz_Node* Expression);

// ---- Tables and joins
using grammarbuilders::TableRef;
// name [alias] ( list ) [alias]: the argument form.
TLz_TableRef* ArgumentTable(TLzCustomParser& P, TLz_Node* Name, TLz_Node* Alias, TSourceToken* Open,
                            TLz_List* Args, TSourceToken* Close);
// name WITH ( list ): the hint form.
TLz_TableRef* HintTable(TLzCustomParser& P, TLz_Node* Name, TSourceToken* With, TSourceToken* Open,
                        TLz_List* Hints, TSourceToken* Close);
// A join of Kind with its JOIN token.
TLz_JoinExpr* Join(TLzCustomParser& P, uint8_t Kind, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual,
                   TSourceToken* JoinToken);
// A join of LEFT, RIGHT or INNER (Word; Outer: OUTER or nil): its type told by
// the keywords (LEFT 4, RIGHT 5, INNER 9; with OUTER 7 and 8), which it keeps
// for its join item.
TLz_JoinExpr* KeywordJoin(TLzCustomParser& P, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left,
                          TLz_Node* Right, TLz_Node* Qual, TSourceToken* JoinToken);
// ( join ) [alias]: kind 10.
using grammarbuilders::ParenJoin;
TLz_Node* OnCondition(TLzCustomParser& P, TSourceToken* On, TLz_Node* Condition);

// ---- Expressions and calls
TLz_Node* ExprWithTokens(TLzCustomParser& P, int32_t Op, TSourceToken* Token, TLz_Node* Left,
                         TLz_Node* Right, std::initializer_list<TSourceToken*> Tokens);
// ANY (1), SOME (2) or ALL (3): Int1 the kind, Item1 the word.
TLz_DummyNode* Quantifier(TLzCustomParser& P, int32_t Kind, TSourceToken* Word);
using grammarbuilders::Quantified;
// A call; Prefix the ALL, DISTINCT or '*' token inside the parentheses and
// Form 0 none, 1 ALL, 2 DISTINCT, 3 '*'.
TLz_FuncCall* Call(TLzCustomParser& P, TLz_Node* Name, TSourceToken* Open, TLz_List* Args,
                   TSourceToken* Close, uint8_t Form, TSourceToken* Prefix);
using grammarbuilders::Case;
TLz_Node* When(TLzCustomParser& P, TSourceToken* WhenToken, TLz_Node* Condition, TSourceToken* Then,
               TLz_Node* Value);
TLz_Node* Else(TLzCustomParser& P, TSourceToken* ElseToken, TLz_Node* Value);

// ---- Data types
// A type of code Ft with its word and, when written, ( length [, scale] ).
TLz_TypeName* Type(TLzCustomParser& P, int32_t Ft, TSourceToken* Word, TSourceToken* Open = nullptr,
                   TSourceToken* Length = nullptr, TSourceToken* Comma = nullptr,
                   TSourceToken* Scale = nullptr, TSourceToken* Close = nullptr);

// ---- INSERT, UPDATE, DELETE
// The INSERT target: name, alias, the column list and its parentheses (the
// list nil for ( )); Open nil when no list is written.
TLz_TableRef* InsertTarget(TLzCustomParser& P, TLz_Node* Name, TLz_Node* Alias, TSourceToken* Open,
                           TLz_List* Columns, TSourceToken* Close);
TLz_Node* ValuesRest(TLzCustomParser& P, TSourceToken* Values, TSourceToken* Open, TLz_List* Items,
                     TSourceToken* Close);
TLz_Node* QueryRest(TLzCustomParser& P, TLz_Node* Query);
TLz_Node* Insert(TLzCustomParser& P, TSourceToken* InsertToken, TSourceToken* Into, TLz_Node* Target,
                 TLz_Node* Rest);
TLz_Node* Update(TLzCustomParser& P, TSourceToken* UpdateToken, TLz_List* Tables, TSourceToken* Set,
                 TLz_List* Assignments, TSourceToken* FromKeyword, TLz_List* FromList, TSourceToken* Where,
                 TLz_Node* WhereCond);
TLz_Node* Delete(TLzCustomParser& P, TSourceToken* DeleteToken, TLz_List* Fields, TSourceToken* From,
                 TLz_Node* Target, TSourceToken* Where, TLz_Node* WhereCond);

// ---- CREATE and DROP
TLz_Node* CreateTable(TLzCustomParser& P, TSourceToken* Create, TSourceToken* Table, TLz_Node* Name,
                      TSourceToken* Open, TLz_List* Elements, TLz_List* ColumnNames, TSourceToken* Close,
                      TSourceToken* As, TLz_Node* Query);
using grammarbuilders::ColumnDef;
using grammarbuilders::Constraint;
using grammarbuilders::NamedConstraint;
// REFERENCES name [( columns )] on C.
void References(TLzCustomParser& P, TLzConstraint* C, TSourceToken* Keyword, TLz_Node* Table,
                TSourceToken* Open, TLz_List* Columns, TSourceToken* Close);
TLz_Node* CreateIndex(TLzCustomParser& P, TSourceToken* Create, TSourceToken* Unique, TSourceToken* Index,
                      TLz_Node* Name, TSourceToken* On, TLz_Node* Table, TSourceToken* Open,
                      TLz_List* Columns, TSourceToken* Close);
TLz_Node* IndexColumn(TLzCustomParser& P, TLz_Node* Column, int32_t Order, TSourceToken* OrderToken);
TLz_Node* DropTable(TLzCustomParser& P, TSourceToken* Drop, TSourceToken* Table, TLz_Node* Name);
TLz_Node* DropIndex(TLzCustomParser& P, TSourceToken* Drop, TSourceToken* Index, TLz_Node* Name);

// ---- TRANSFORM and PARAMETERS
TLz_Node* Transform(TLzCustomParser& P, TSourceToken* TransformToken, TLz_Node* Aggregate, TLz_Node* Query,
                    TSourceToken* Pivot, TLz_Node* PivotExpression);
TLz_Node* Parameters(TLzCustomParser& P, TSourceToken* ParametersToken, TLz_List* Items);
// One parameter: a SQL Server variable declaration node (_TMssql_declare_var,
// kind 0) over its name and type, the one node of another dialect an Access
// grammar action makes; the PARAMETERS statement reads and prints it as SQL
// Server's DECLARE does.
TLz_Node* Parameter(TLzCustomParser& P, TSourceToken* Name, TLz_TypeName* Type);

}  // namespace accessgram
