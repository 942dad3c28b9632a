// The node builders that the DB2 SQL grammar's rule actions call; P is the
// parser running them, whose statement owns every node they make.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/u_nodes.h"
#include "statements/grammarbuilders.h"

class TLzCustomParser;
class TLz_Attr;
class TLz_Const;
class TLz_FuncCall;
class TLz_TypeName;
class TLz_CreateTableStmt;
class TLzConstraint;
class TLzAlterTableOption;

namespace db2sql {

// Function kinds of the special functions the shared call node has no name for.
constexpr uint8_t kFuncExtract = 4;
constexpr uint8_t kFuncTreat = 5;

// ---- Holders and lists
TLz_DummyNode* Holder(TLzCustomParser* P, int32_t Kind = TLz_DummyNode::Unset);
// A holder with the items in Item1, Item2, ... (at most eight; nil ones keep their place).
TLz_DummyNode* Items(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens);
// A holder with the tokens in its own token list.
TLz_DummyNode* TokenHolder(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens);
TLz_DummyNode* ClauseHolder(TLzCustomParser* P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* Node,
                            TLz_List* List);
void AddTokens(TLz_Node* Node, std::initializer_list<TSourceToken*> Tokens);
// Item added to L (a new list when nil) after Separator, stored as its separator.
TLz_List* Append(TLzCustomParser* P, TLz_List* L, TLzVisitedAbs* Item, TSourceToken* Separator);
int32_t DecimalOrZero(TSourceToken* Token);

// ---- Names and expressions
TLz_Attr* Attr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Separator, TLz_List* Parts);
// Name, separator and one part, held without its list (grammarbuilders::SetListField).
TLz_Attr* DottedAttr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Separator, TSourceToken* Part);
TLz_Node* Paren(TLzCustomParser* P, TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close);
TLz_Node* ExprWithTokens(TLzCustomParser* P, int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right,
                         std::initializer_list<TSourceToken*> Tokens);
// ANY (1), SOME (2) or ALL (3): Int1 the kind, Item1 the word.
TLz_DummyNode* Quantifier(TLzCustomParser* P, int32_t Kind, TSourceToken* Word);
using grammarbuilders::Quantified;
TLz_Node* IsOfType(TLzCustomParser* P, TLz_Node* Tested, TSourceToken* Open, TLz_List* Types, TSourceToken* Close,
                   std::initializer_list<TSourceToken*> Words);
TLz_Node* Case(TLzCustomParser* P, TSourceToken* CaseWord, TLz_Node* Operand, TLz_List* Whens, TLz_Node* Else,
               TSourceToken* End);
TLz_Const* Const(TLzCustomParser* P, int32_t Kind, TSourceToken* Value, std::initializer_list<TSourceToken*> Tokens);
TLz_Node* Target(TLzCustomParser* P, TLz_Node* Value, TLz_Node* Alias);
// AS 'text' or a correlation name (Name), AS dotted name (Names).
// Names, or one name OneName held without a list (grammarbuilders::SetListField).
TLz_Node* Alias(TLzCustomParser* P, TSourceToken* As, TSourceToken* Name, TLz_List* Names,
                TSourceToken* OneName = nullptr);
TLz_Node* AliasColumns(TLz_Node* Alias, TSourceToken* Open, TLz_List* Columns, TSourceToken* Close);

// ---- Calls
TLz_FuncCall* Call(TLzCustomParser* P, TLz_Attr* Name, TLz_List* Args, TSourceToken* Open, TSourceToken* Close,
                   TLz_Node* Over);
TLz_FuncCall* KeywordCall(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Close);
TLz_FuncCall* Trim(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Kind, TLz_Node* Arg,
                   TSourceToken* Close);
TLz_FuncCall* Cast(TLzCustomParser* P, uint8_t FuncType, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Value,
                   TSourceToken* As, TLz_TypeName* Type, TSourceToken* Close);
TLz_Node* Over(TLzCustomParser* P, TSourceToken* OverToken, TSourceToken* Open, TSourceToken* Partition,
               TSourceToken* By, TLz_List* PartitionList, TLz_Node* OrderBy, TLz_Node* Window, TSourceToken* Close);
TLz_DummyNode* Window(TLzCustomParser* P, TSourceToken* Unit, TLz_Node* Bound);
TLz_DummyNode* WindowBetween(TLzCustomParser* P, TSourceToken* Between, TLz_Node* Start, TSourceToken* And,
                             TLz_Node* End);

// ---- Queries
TLz_Node* SubqueryParens(TLz_Node* Select, TSourceToken* Open, TSourceToken* Close);
void ShiftParens(TLz_Node* Select);
TLz_Node* SetSelect(TLzCustomParser* P, int32_t Kind, TSourceToken* Operator, TSourceToken* All, TLz_Node* Left,
                    TLz_Node* Right);
// FETCH FIRST, OPTIMIZE FOR and isolation clauses, each where given.
TLz_Node* TailClauses(TLz_Node* Select, TLz_Node* FetchFirst, TLz_Node* OptimizeFor, TLz_Node* Isolation);
// ORDER BY of a query: its keywords, and its list or one sort item (see
// grammarbuilders::SetOrderByItems).
void SetOrderBy(TLzCustomParser* P, TLz_Node* Select, TSourceToken* Order, TSourceToken* By, TLz_List* List,
                TLz_Node* One);
TLz_Node* Values(TLzCustomParser* P, TSourceToken* ValuesWord, TLz_List* Rows, TSourceToken* Into, TLz_List* Names);
TLz_Node* ValuesSelect(TLzCustomParser* P, TLz_Node* Values);
void SetQueryClauses(TLz_Node* Select, TLz_Node* Into, TSourceToken* FromKeyword, TLz_List* FromList,
                     TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond);
TLz_Node* Isolation(TLzCustomParser* P, std::initializer_list<TSourceToken*> Words);
TLz_Node* TableRef(TLzCustomParser* P, TLz_Node* Item, TLz_Node* Alias, TLz_Node* Sample);
TLz_Node* TableFunction(TLzCustomParser* P, TSourceToken* Table, TSourceToken* Open, TLz_Node* Item,
                        TSourceToken* Close, TLz_Node* Alias);
TLz_Node* OnlyTable(TLzCustomParser* P, TSourceToken* Word, TSourceToken* Open, TLz_Attr* Name, TSourceToken* Close,
                    TLz_Node* Alias);
TLz_Node* Join(TLzCustomParser* P, uint8_t Kind, TLz_Node* Left, TLz_Node* Right, TLz_Node* Condition,
               std::initializer_list<TSourceToken*> Tokens, TLz_Node* Alias);
// A join of FULL, LEFT, RIGHT or INNER (Word; Outer: OUTER or nil): its type
// told by the keywords, which it keeps for its join item.
TLz_Node* KeywordJoin(TLzCustomParser* P, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left, TLz_Node* Right,
                      TLz_Node* Condition, TSourceToken* JoinToken);
TLz_Node* DataChange(TLzCustomParser* P, uint8_t Kind, TSourceToken* Word, TSourceToken* Table, TSourceToken* Open,
                     TLz_Node* Statement, TSourceToken* Close);
TLz_Node* Sample(TLzCustomParser* P, TSourceToken* Word, TSourceToken* Bernoulli, TSourceToken* System,
                 TSourceToken* Open, TLz_Node* Amount, TSourceToken* Close, TSourceToken* Repeatable,
                 TSourceToken* SeedOpen, TLz_Node* Seed, TSourceToken* SeedClose);

// ---- Data-changing statements
TLz_Node* InsertStmt(TLzCustomParser* P, TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                     TLz_Node* Include, TLz_Node* Source, TLz_Node* Isolation);
// The carrier of an INSERT's source: its query, or VALUES and its rows (Rows,
// or the one row OneRow held without a list).
TLz_Node* InsertRest(TLzCustomParser* P, TLz_Node* Query, TSourceToken* ValuesWord, TLz_List* Rows,
                     TLz_Node* OneRow);
// The target's column list ( ... ) of an INSERT.
TLz_Node* ColumnList(TLz_Node* Target, TSourceToken* Open, TLz_List* Columns, TSourceToken* Close);
// The parenthesised list after an UPDATE or DELETE target's name.
TLz_Node* ParenList(TLz_Node* Target, TSourceToken* Open, TLz_List* Items, TSourceToken* Close);
TLz_Node* UpdateStmt(TLzCustomParser* P, TSourceToken* Update, TLz_Node* Target, TLz_Node* Include,
                     TSourceToken* Set, TLz_List* Assignments, TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond,
                     TLz_Node* Isolation);
// MERGE: Keywords are MERGE, INTO, USING and ON.
TLz_Node* MergeStmt(TLzCustomParser* P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* Target,
                    TLz_Node* Source, TLz_Node* On, TLz_List* Whens, TLz_Node* Else);
// One WHEN clause of MERGE: its action holder or its SIGNAL statement.
TLz_Node* MergeWhen(TLzCustomParser* P, TSourceToken* When, TLz_Node* Match, TSourceToken* Then, TLz_Node* Action,
                    TLz_Node* Signal);
TLz_Node* DeleteStmt(TLzCustomParser* P, TSourceToken* Delete, TSourceToken* From, TLz_Node* Target,
                     TLz_Node* Include, TLz_List* Assignments, TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond,
                     TLz_Node* Isolation);

// ---- Types, columns and constraints
TLz_TypeName* Type(TLzCustomParser* P, int32_t Ft, TSourceToken* Word, TLz_Node* Precision = nullptr);
TLz_TypeName* ForBitData(TLz_TypeName* Type, TLz_Node* Words);
// LARGE OBJECT (nil for the one-word types) and the length part.
TLz_TypeName* Lob(TLz_TypeName* Type, TSourceToken* Large, TSourceToken* Object, TLz_Node* Length, bool ClearUnit);
TLz_Node* ArrayBound(TLzCustomParser* P, TSourceToken* Token);
TLz_Node* ColumnDef(TLzCustomParser* P, TSourceToken* Name, TLz_TypeName* Type, TLz_List* Constraints);

// The token fields a constraint action fills.
enum TConstraintWord : uint8_t { ckNot, ckNull, ckUnique, ckPrimary, ckKey, ckForeign, ckOpen, ckClose };
TLzConstraint* Constraint(TLzCustomParser* P, uint8_t Type, uint8_t Level,
                          std::initializer_list<std::pair<TConstraintWord, TSourceToken*>> Words);
using grammarbuilders::NamedConstraint;
TLz_Node* Check(TLzCustomParser* P, uint8_t Level, TSourceToken* CheckWord, TSourceToken* Open, TLz_Node* Condition,
                TSourceToken* Close, TLz_Node* Attributes);
void References(TLzCustomParser* P, TLzConstraint* Constraint, TSourceToken* Word, TLz_Attr* Table,
                TLz_Node* Columns, TLz_Node* Actions, TLz_Node* Attributes);
TLz_Node* Logged(TLzCustomParser* P, TSourceToken* NotLogged, TSourceToken* LoggedWord, TSourceToken* NotCompact,
                 TSourceToken* CompactWord);
TLz_Node* Datalink(TLzCustomParser* P, TLz_DummyNode* Clause);
TLz_Node* DeterminedBy(TLzCustomParser* P, TLz_Node* Left, TSourceToken* Determined, TSourceToken* By,
                       TLz_Node* Right);
TLz_DummyNode* RefAction(TLzCustomParser* P, int32_t Code, TSourceToken* First, TSourceToken* Second);
// DeleteFirst: the first clause is ON DELETE.
TLz_DummyNode* RefActions(TLzCustomParser* P, bool DeleteFirst, TSourceToken* On1, TSourceToken* Event1, TLz_Node* Action1,
                          TSourceToken* On2, TSourceToken* Event2, TLz_Node* Action2);
TLz_Node* CheckAttributes(TLzCustomParser* P, TLz_Node* Enforcement, TLz_Node* Optimization, bool OptimizationFirst);
TLz_Node* Generated(TLzCustomParser* P, int32_t Form, std::initializer_list<TSourceToken*> WithDefault,
                    TLz_Node* Value, TLz_Node* Unused);
TLz_Node* Identity(TLzCustomParser* P, TSourceToken* Generated, TSourceToken* Always, TSourceToken* By,
                   TSourceToken* Default, TSourceToken* As, TSourceToken* IdentityWord, TSourceToken* Open,
                   TLz_List* Options, TSourceToken* Close);
TLz_Node* GeneratedExpr(TLzCustomParser* P, TSourceToken* Generated, TSourceToken* Always, TSourceToken* As,
                        TSourceToken* Open, TSourceToken* Integer, TLz_Node* Expr, TSourceToken* Close);

// ---- Definition statements
TLz_CreateTableStmt* CreateTable(TLzCustomParser* P, std::initializer_list<TSourceToken*> Words, TLz_Attr* Name,
                                 TLz_List* Elements, TLz_List* ColumnNames, TSourceToken* As, TLz_Node* Query);
TLz_Node* CreateView(TLzCustomParser* P, std::initializer_list<TSourceToken*> Words, TSourceToken* Or,
                     TSourceToken* Replace, TSourceToken* Force, TLz_Attr* Name, TLz_Node* Columns, TLz_Node* Query,
                     TLz_Node* Check);
TLz_DummyNode* ViewCheck(TLzCustomParser* P, int32_t Kind, std::initializer_list<TSourceToken*> Words,
                         TSourceToken* Name);
TLzAlterTableOption* AlterOption(TLzCustomParser* P, uint8_t Kind);
TLz_Node* AlterColumn(TLzCustomParser* P, TSourceToken* Alter, TSourceToken* Column, TLz_Node* Alteration);
TLz_Node* DropOption(TLzCustomParser* P, uint8_t Kind, int32_t DropKind, TSourceToken* Drop,
                     std::initializer_list<TSourceToken*> Words, TSourceToken* Name);
// SET default (Form 2, Generated), SET EXPRESSION AS ( expr ) (3: EXPRESSION,
// AS, '(' , ')'), SET INLINE LENGTH n (4: INLINE, LENGTH, n), COMPRESS SYSTEM
// DEFAULT (5: the three words).
TLz_Node* ColumnAlteration(TLzCustomParser* P, int32_t Form, TSourceToken* Column, TSourceToken* Set,
                           std::initializer_list<TSourceToken*> Words, TLz_Node* Generated, TLz_Node* Expr);
// TypeWords: VARCHAR, CHARACTER, CHAR, VARYING, VARGRAPHIC (nil where not written).
TLz_Node* SetDataType(TLzCustomParser* P, TSourceToken* Column, std::initializer_list<TSourceToken*> SetDataTypeWords,
                      std::initializer_list<TSourceToken*> TypeWords, TSourceToken* Open, TSourceToken* Length,
                      TSourceToken* Close);

// PARTITIONING KEY ( columns ) [USING HASHING], or REPLICATED.
TLz_Node* Partition(TLzCustomParser* P, TSourceToken* Partitioning, TSourceToken* Key, TSourceToken* Open,
                    TLz_List* Columns, TSourceToken* Close, TSourceToken* Using, TSourceToken* Hashing,
                    TSourceToken* Replicated);
// IN name [INDEX IN name] [LOG IN name]: the INDEX and LOG groups' three words.
TLz_Node* Tablespaces(TLzCustomParser* P, TSourceToken* In, TSourceToken* Name,
                      std::initializer_list<TSourceToken*> Index, std::initializer_list<TSourceToken*> Log);

// ---- SQL PL statements and routines
// Item with its ';' as terminator added to L (a new list when nil); no separator.
TLz_List* Terminated(TLzCustomParser* P, TLz_List* L, TLz_Node* Item, TSourceToken* Semicolon);
TLz_Node* ProcedureStatement(TLzCustomParser* P, TSourceToken* Label, TLz_Node* Statement);
// DEFAULT value: Item1 DEFAULT, Node1 the value.
TLz_Node* Default(TLzCustomParser* P, TSourceToken* DefaultWord, TLz_Node* Value);
TLz_Node* DeclareCursor(TLzCustomParser* P, TSourceToken* Declare, TSourceToken* Name, TSourceToken* CursorWord,
                        TLz_Node* Hold, TLz_Node* ReturnClause, TSourceToken* For, TLz_Node* Query);
TLz_Node* ForHead(TLzCustomParser* P, TSourceToken* Label, TSourceToken* For, TSourceToken* LoopName,
                  TSourceToken* As, TSourceToken* CursorName, TSourceToken* CursorWord, TLz_Node* Hold,
                  TSourceToken* CursorFor, TLz_Node* Query);
TLz_Node* ForBody(TLz_Node* Head, TSourceToken* Do, TLz_List* Statements, TSourceToken* End, TSourceToken* Closing,
                  TSourceToken* EndLabel);
// A routine option: an item over a holder of its words with Int1 its kind.
TLz_Node* Option(TLzCustomParser* P, int32_t Kind, std::initializer_list<TSourceToken*> Words);
// Option kind 23, SOURCE name [ ( [types] ) ]: the name in Node1, the
// parentheses in Item4 and Item5, the types in List1.
TLz_Node* SourceOption(TLzCustomParser* P, TSourceToken* Source, TLz_Attr* Name, TSourceToken* Open, TLz_List* Types,
                       TSourceToken* Close);
// PREDICATES: Head holds PREDICATES, '(', WHEN and the operator; ExpressionAs
// EXPRESSION, AS and the name when that form is written (else empty).
TLz_Node* Predicates(TLzCustomParser* P, int32_t Form, std::initializer_list<TSourceToken*> Head, TLz_Node* Value,
                     std::initializer_list<TSourceToken*> ExpressionAs, TLz_Node* Filter, TLz_Node* Exploitation,
                     TSourceToken* Close);

}  // namespace db2sql
