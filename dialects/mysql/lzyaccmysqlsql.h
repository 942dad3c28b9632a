// The MySQL parser: the SQL grammar runtime (statements/sqlgrammarparser.h)
// over the tables and actions generated from lzyaccmysqlsql.y and its fragments.
#pragma once

#include <initializer_list>

#include "nodes/u_parsenodes.h"
#include "statements/sqlgrammarparser.h"

class TLz_Attr;
class TLz_Const;
class TLz_TypeName;
class TLz_TableRef;
class TLz_JoinExpr;
class TLz_AliasClause;
class TLz_CreateTableStmt;
class TLz_MySQLCreateTableOption;
class TLzConstraint;
class TLzConstraintRefClause;
class TLzAlterTableOption;

// The value of one grammar symbol. A terminal's value has only its token;
// each nonterminal delivers its value in the slot its %type names.
struct mysqlYYSType {
  TLz_Attr* attr = nullptr;          // dotted object names
  TLz_Node* clause = nullptr;        // clause holders: INTO, FROM, WHERE, ORDER BY, join types ...
  TLz_Node* node = nullptr;          // statements, expressions, table references
  TLz_TypeName* typeName = nullptr;  // data types
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideStringView text;               // no rule reads or writes it (a view keeps the record flat)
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
  // Name.Part, or the parts a part-list rule gave (a list, or one part in
  // OnePart): one part is held without its list (grammarbuilders::SetListField).
  TLz_Attr* DottedAttr(TSourceToken* Name, TSourceToken* Dot, TSourceToken* Part) {
    return DottedAttr(Name, Dot, nullptr, Part);
  }
  TLz_Attr* DottedAttr(TSourceToken* Name, TSourceToken* Dot, TLz_List* Parts, TSourceToken* OnePart);
  // A constant of the kind (71 integer, 62 decimal, 302 string, 81 NULL ...).
  TLz_Const* Const(int32_t Kind, TSourceToken* Value, std::initializer_list<TSourceToken*> Tokens);
  // A select-list item; Alias nil when none is written.
  TLz_Node* Target(TLz_Node* Value, TLz_Node* Alias);
  // An alias: its AS token (nil when not written), a single name token or a dotted name.
  // Names, or one name OneName held without a list (grammarbuilders::SetListField).
  TLz_AliasClause* Alias(TSourceToken* As, TSourceToken* Name, TLz_List* Names, TSourceToken* OneName = nullptr);
  // A FROM item over a name or a query, with its alias and index hints.
  TLz_TableRef* TableRef(TLz_Node* Source, TLz_Node* Alias, TLz_List* IndexHints);
  // A join of the type with its keywords.
  TLz_JoinExpr* Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual,
                     std::initializer_list<TSourceToken*> Keywords);
  // A join of FULL, LEFT, RIGHT or INNER (Word; Outer: OUTER or nil): its type
  // told by the keywords, which it keeps for its join item.
  TLz_JoinExpr* KeywordJoin(TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left, TLz_Node* Right,
                            TLz_Node* Qual, TSourceToken* JoinToken);
  // A function call over its name; Args nil for none.
  TLz_Node* Call(TLz_Attr* Name, TLz_List* Args, TSourceToken* Open, TSourceToken* Close);
  // A comparison with ANY, SOME or ALL: the quantifier holder's kind (Int1)
  // and word (Item1) on the comparison.
  static TLz_Node* Quantified(TLz_Node* Comparison, TLz_Node* Kind);
  // Left Op Right for an arithmetic sign or the operator token; between a
  // parenthesised row and a row or a query it is a row comparison instead
  // (Expr_Comparison), as every operator of a row comparison is.
  TLz_Node* RowOrOperator(int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right);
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
                       TLz_List* FromTables, TLz_List* UsingTables, TSourceToken* Where, TLz_Node* WhereCond,
                       TLz_Node* OrderBy, TLz_Node* Limit);
  // A query block up to WHERE from its parts: the holder of INTO, the keywords
  // and the list or condition of FROM and WHERE.
  TLz_Node* QueryBlock(TSourceToken* Select, TLz_Node* Distinct, TLz_Node* Options, TLz_List* Targets,
                       TLz_Node* Into, TSourceToken* FromKeyword, TLz_List* FromList, TSourceToken* Where,
                       TLz_Node* WhereCond);
  // A set operation of the type (1 UNION, 2 UNION ALL, 3 MINUS, 4 INTERSECT).
  TLz_Node* SetOperation(uint8_t Type, TSourceToken* Operator, TSourceToken* Quantifier, TLz_Node* Left,
                         TLz_Node* Right);
  // A call of a form of its own named by its keyword: Type the function type
  // (the keyword then also its name token), or -1 for an ordinary call.
  TLz_Node* SpecialCall(TSourceToken* Keyword, int32_t Type, TSourceToken* Open, TLz_List* Args,
                        TSourceToken* Close);
  // INTERVAL amount unit: a constant of kind 356 holding the three parts.
  TLz_Const* IntervalConst(TSourceToken* Interval, TLz_Node* Amount, TSourceToken* Unit);
  // ADDDATE, DATE_ADD, SUBDATE, DATE_SUB ( expr , INTERVAL expr unit ).
  TLz_Node* DateCall(TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Date, TSourceToken* Comma,
                     TSourceToken* Interval, TLz_Node* Amount, TSourceToken* Unit, TSourceToken* Close);
  // TRIM with its trim type (0 none, 1 BOTH, 2 LEADING, 3 TRAILING) and word.
  TLz_Node* TrimCall(TSourceToken* Keyword, uint8_t TrimType, TSourceToken* Word, TSourceToken* Open,
                     TLz_Node* Arg, TSourceToken* Close);
  // The type of CAST or CONVERT as its words.
  TLz_Node* CastType(TSourceToken* Sign, TSourceToken* Type, TSourceToken* Open, TSourceToken* Length,
                     TSourceToken* Comma, TSourceToken* Scale, TSourceToken* Close);
  // ---- Stored programs
  // A statement kept as its tokens from First to the ";" (not taken); Lead
  // (ALTER or DROP before FUNCTION or PROCEDURE) and the blanks after it go first.
  TLz_Node* RawStatement(TSourceToken* Lead, TSourceToken* First);
  // Appends the tokens after First, blanks and comments included, up to the
  // next ";" (left for the parse loop) or the end, to the node's own token list.
  void CollectRawTokens(TLz_Node* Node, TSourceToken* First);

  // ---- Definitions
  // A holder whose items 1, 2 ... are the words (nil words keep their place).
  TLz_DummyNode* Words(std::initializer_list<TSourceToken*> Tokens);
  // CREATE [TEMPORARY] TABLE [IF NOT EXISTS] name: Temporary is the holder of
  // the temporary kind (Int1) and its word (Item1).
  TLz_CreateTableStmt* CreateTable(TSourceToken* Create, TLz_Node* Temporary, TSourceToken* Table,
                                   TLz_Node* IfNotExists, TLz_Attr* Name);
  // The query after CREATE TABLE: its holder (Node1 the query, Int1 2 REPLACE
  // or 1 IGNORE, Int2 1 with AS, Item1 AS, Item2 REPLACE or IGNORE) and, on
  // the statement, the holder and the query it holds (nothing for nil).
  TLz_DummyNode* CreateSelectHolder(TLz_Node* Query, int32_t Kind, TSourceToken* As, TSourceToken* Word);
  static void CreateSelect(TLz_CreateTableStmt* Table, TLz_Node* Holder);
  // A table option: its keywords, the "=" (nil when not written), the value.
  TLz_MySQLCreateTableOption* TableOption(std::initializer_list<TSourceToken*> Keywords, TSourceToken* Equals,
                                          TSourceToken* Value);
  TLz_Node* ColumnDef(TSourceToken* Name, TLz_TypeName* Type, TLz_List* Constraints);
  // A constraint of the type (TLzConstraint::ct...) at the level (clColumn, clTable).
  TLzConstraint* Constraint(uint8_t Type, uint8_t Level);
  // A table constraint over key columns: index name, USING holder (items 1 to
  // 3) and the parenthesised column list.
  TLzConstraint* KeyConstraint(uint8_t Type, TSourceToken* IndexName, TLz_Node* Using, TSourceToken* Open,
                               TLz_List* Columns, TSourceToken* Close);
  // CONSTRAINT name before a constraint.
  static TLz_Node* NamedConstraint(TLz_Node* Body, TSourceToken* Keyword, TSourceToken* Name);
  // REFERENCES table (columns) actions MATCH on the constraint: the column
  // holder (List1 the columns), the actions holder and the MATCH holder.
  TLzConstraintRefClause* RefClause(TSourceToken* Keyword, TLz_Attr* Table, TLz_Node* Columns,
                                    TLz_Node* Actions, TLz_Node* Match);
  void References(TLzConstraint* C, TSourceToken* Keyword, TLz_Attr* Table, TLz_Node* Columns,
                  TLz_Node* Actions, TLz_Node* Match);
  // The actions holder of ON DELETE and ON UPDATE (each an action holder whose
  // Int1 is the action code, items 1, 2 its words and 3, 4 ON and the verb);
  // Order 1 ON DELETE, 2 ON UPDATE, 3 both with ON DELETE first, 4 both with
  // ON UPDATE first.
  TLz_DummyNode* RefActions(int32_t Order, TLz_Node* OnDelete, TLz_Node* OnUpdate);
  // CREATE DATABASE: the option holder's Int1 says which of CHARACTER SET
  // (items 1 to 3) and COLLATE (items 1, 2, or 4, 5 after CHARACTER SET) it holds.
  TLz_Node* CreateDatabase(TSourceToken* Create, TSourceToken* Database, TLz_Node* IfNotExists,
                           TSourceToken* Name, TLz_Node* Option);
  TLz_Node* CreateView(TSourceToken* Create, TSourceToken* Or, TSourceToken* Replace, TLz_Node* Algorithm,
                       TSourceToken* View, TLz_Attr* Name, TLz_Node* Columns, TSourceToken* As,
                       TLz_Node* Query, TLz_Node* CheckOption);
  // ALTER [IGNORE] TABLE name: its options, or the table options instead.
  TLz_Node* AlterTable(TSourceToken* Alter, TSourceToken* Ignore, TSourceToken* Table, TLz_Attr* Name,
                       TLz_List* Options, TLz_List* TableOptions);
  // An ALTER TABLE option of the kind; Verb (ADD, MODIFY, CHANGE, RENAME)
  // replaces the option's own "add" token when given.
  TLzAlterTableOption* AlterOption(uint8_t Kind, TSourceToken* Verb);
  // ADD INDEX, PRIMARY KEY, UNIQUE, FOREIGN KEY: the CONSTRAINT name holder
  // and the parenthesised key columns.
  TLzAlterTableOption* AlterKey(uint8_t Kind, TSourceToken* Verb, TLz_Node* ConstraintName, TSourceToken* Open,
                                TLz_List* Columns, TSourceToken* Close);
  // ---- Data types
  // The type of code Ft over its word; Sized is the type node of the length
  // or precision rules (taken and completed), or nil.
  TLz_TypeName* Type(int32_t Ft, TSourceToken* Word, TLz_TypeName* Sized);
  // "(" length [, scale] ")": a type node holding only these.
  TLz_TypeName* TypeSize(TSourceToken* Open, TSourceToken* Length, TSourceToken* Comma, TSourceToken* Scale,
                         TSourceToken* Close);
  // The data-type code of a numeric type word.
  static int32_t TypeCode(TSourceToken* Word);
  static TLz_TypeName* Signed(TLz_TypeName* Type, TSourceToken* Unsigned, TSourceToken* Zerofill);
  static TLz_TypeName* Charset(TLz_TypeName* Type, TLz_Node* Clause);
  // ENUM or SET ( values ) [character set].
  TLz_TypeName* ValuesType(int32_t Ft, TSourceToken* Word, TSourceToken* Open, TLz_List* Values,
                           TSourceToken* Close, TLz_Node* Charset);

  // The query's ORDER BY (its keywords, and its list or one sort item: see
  // grammarbuilders::SetOrderByItems), FOR UPDATE and LIMIT tails.
  void AttachTails(TLz_Node* Select, TLzKeywordPair OrderKeywords, TLz_List* OrderList, TLz_Node* OneOrderItem,
                   TLz_Node* ForUpdate, TLz_Node* Limit, bool SaveParens);

 protected:
  void RunRuleAction(int32_t Rule) override;
};
