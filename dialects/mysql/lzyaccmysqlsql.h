// The MySQL parser: the SQL grammar runtime (statements/sqlgrammarparser.h)
// over the tables and actions generated from lzyaccmysqlsql.y and its fragments.
#pragma once

#include <initializer_list>

#include "statements/sqlgrammarparser.h"

class TLz_Attr;
class TLz_Const;
class TLz_TypeName;
class TLz_TableRef;
class TLz_JoinExpr;
class TLz_AliasClause;

// The value of one grammar symbol. A terminal's value has only its token;
// each nonterminal delivers its value in the slot its %type names.
struct mysqlYYSType {
  TLz_Attr* attr = nullptr;          // dotted object names
  TLz_Node* clause = nullptr;        // clause holders: INTO, FROM, WHERE, ORDER BY, join types ...
  TLz_Node* node = nullptr;          // statements, expressions, table references
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideString text;                   // no rule reads or writes it
};

extern const TLzGrammarTables MysqlSqlTables;

class TLzParserMySQLSql : public TLzSqlGrammarParser<mysqlYYSType> {
 public:
  static constexpr uint8_t cGrammarKind = 7;
  // The abort token: no scanner rule produces it; it goes to the error branch.
  static constexpr int32_t cAbortToken = 1044;

  explicit TLzParserMySQLSql(TLzComponent* AOwner = nullptr);

  WideString ClassName() const override { return u"TLzParserMySQLSql"; }

  // The loop's settings for this grammar.
  static const TLzGrammarProfile& Profile();

  // ---- Builders of the rule actions ----
  // A dotted name: its first part, the '.' after it and the later parts.
  TLz_Attr* Attr(TSourceToken* Name, TSourceToken* Dot = nullptr, TLz_List* Parts = nullptr);
  // A constant of the kind (71 integer, 62 decimal, 302 string, 81 NULL ...).
  TLz_Const* Const(int32_t Kind, TSourceToken* Value, std::initializer_list<TSourceToken*> Tokens);
  // A select-list item; Alias nil when none is written.
  TLz_Node* Target(TLz_Node* Value, TLz_Node* Alias);
  // An alias: its AS token (nil when not written), a single name token or a dotted name.
  TLz_AliasClause* Alias(TSourceToken* As, TSourceToken* Name, TLz_List* Names);
  // A FROM item over a name or a query, with its alias and index hints.
  TLz_TableRef* TableRef(TLz_Node* Source, TLz_Node* Alias, TLz_List* IndexHints);
  // A join of the type with its keywords.
  TLz_JoinExpr* Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual, TLz_Node* TypeHolder,
                     std::initializer_list<TSourceToken*> Keywords);
  // A join-type holder: Int1 the type (Plain, or WithOuter when OUTER is written).
  TLz_DummyNode* JoinType(int32_t Plain, int32_t WithOuter, TSourceToken* Word, TLz_Node* Outer);
  // A function call over its name; Args nil for none.
  TLz_Node* Call(TLz_Attr* Name, TLz_List* Args, TSourceToken* Open, TSourceToken* Close);
  // An expression whose own token list holds the tokens.
  TLz_Node* ExprWithTokens(int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right,
                           std::initializer_list<TSourceToken*> Tokens);
  // INSERT: the node over its target and source (a TLzinsert_rest, nil for
  // the SET form); the INSERT column list in the target's fields.
  TLz_Node* InsertStmt(TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target, TLz_Node* Rest);
  TLz_Node* InsertColumns(TLz_TableRef* Target, TSourceToken* Open, TLz_List* Columns, TSourceToken* Close);
  // DELETE: the tables rows go from (the first of them the target), the
  // tables after FROM or USING of the multiple-table forms.
  TLz_Node* DeleteStmt(TSourceToken* Delete, TSourceToken* From, TSourceToken* Using, TLz_List* Targets,
                       TLz_List* FromTables, TLz_List* UsingTables, TLz_Node* Where, TLz_Node* OrderBy,
                       TLz_Node* Limit);
  // The query's ORDER BY, FOR UPDATE and LIMIT tails.
  void AttachTails(TLz_Node* Select, TLz_Node* OrderBy, TLz_Node* ForUpdate, TLz_Node* Limit, bool SaveParens);

 protected:
  void RunRuleAction(int32_t Rule) override;
};
