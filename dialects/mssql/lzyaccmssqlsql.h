// The SQL Server parser: the SQL grammar runtime (statements/sqlgrammarparser.h)
// over the tables and actions generated from lzyaccmssqlsql.y and its fragments.
#pragma once

#include <initializer_list>
#include <memory>

#include "dialects/mssql/mssqlcodes.h"
#include "statements/sqlgrammarparser.h"

class TLz_Attr;
class TLz_Const;
class TLz_FuncCall;
class TLz_SelectStmt;
class TLz_TypeName;
class TLz_AliasClause;
class TLz_TableRef;
class TLz_JoinExpr;
class TLzSqlCmds;
class TMssqlOpenXml;
class TMssqlOpenRowSet;
class _TMssqlExecute;
class _TMssqlExecuteAs;
class _TMssqlSet;
class _TMssqlFetch;
class _TMssqlDummyStmt;
class _TMssqlGrant;
class _TMssqlBeginTran;
class _TMssqlRaiserror;
class _TMssqlDropDbObject;
class _TMssqlBeginDialogWithOption;
class _TMssqlBeginDialog;
class _TMssqlSendOnConversation;
class _TMssqlEndConversation;

// The value of one grammar symbol. A terminal's value has only its token.
struct mssqlYYSType {
  TLz_Node* clause = nullptr;    // holder and clause nodes, partial results
  TLz_Node* node = nullptr;      // the node built for the symbol
  TLz_Node* typeNode = nullptr;  // type names and other second nodes
  TLz_List* list = nullptr;
  TSourceToken* token = nullptr;
  WideStringView text;           // no rule reads or writes it (a view keeps the record flat)
};

extern const TLzGrammarTables MssqlSqlTables;

class TLzParserMssqlSql : public TLzSqlGrammarParser<mssqlYYSType> {
 public:
  static constexpr uint8_t cGrammarKind = 5;
  // Token codes the loop itself reads.
  static constexpr int32_t cCreate = mssql::kwCREATE;
  static constexpr int32_t cAlter = mssql::kwALTER;
  static constexpr int32_t cProcedure = mssql::kwPROCEDURE;
  static constexpr int32_t cProc = mssql::kwPROC;
  static constexpr int32_t cFunction = mssql::kwFUNCTION;

  explicit TLzParserMssqlSql(TLzComponent* AOwner = nullptr);
  ~TLzParserMssqlSql() override;

  WideString ClassName() const override { return u"TLzParserMssqlSql"; }

  // The loop's settings for this grammar.
  static const TLzGrammarProfile& Profile();

  // True when the parse starts and after a GO statement.
  bool BatchStart = false;
  // SyntaxErrorReports when the parse started.
  uint32_t ReportsAtParseStart = 0;
  // Scratch cells of rule actions.
  TLzComponent* Scratch1 = nullptr;
  TLzComponent* Scratch2 = nullptr;
  // The statement recogniser, made with the parser and freed with it.
  // The statement-start tables, made at the first question (few parses ask).
  TLzSqlCmds* SqlCmds() const;

  // ---- Node builders of the rule actions (the shared ones are the runtime's) ----
  // Expressions: New(Op; Token; Left, Right), and a quantified comparison's
  // quantifier copied in.
  TLz_Node* Expr(int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right) {
    return NewExpression(Op, Token, Left, Right);
  }
  TLz_Node* Quantified(TLz_Node* Comparison, TLz_Node* Quantifier);
  // An expression whose own token list also gets the keyword tokens.
  TLz_Node* ExprWithTokens(int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right,
                           std::initializer_list<TSourceToken*> Tokens);
  // Names and constants.
  TLz_Attr* Attr(TSourceToken* Name, TSourceToken* Dot = nullptr, TLz_List* Parts = nullptr);
  // Name.Part: the one part held without its list (grammarbuilders::SetListField).
  TLz_Attr* DottedAttr(TSourceToken* Name, TSourceToken* Dot, TSourceToken* Part);
  TLz_Attr* AttrForm(int32_t Form, TSourceToken* Name, TSourceToken* Dot1, TSourceToken* Dot2,
                     TSourceToken* Dot3, TLz_List* Parts);
  TLz_Const* Const(TSourceToken* Token, int32_t Kind);
  // A call: name, arguments, parentheses.
  TLz_FuncCall* Call(TLz_Node* Name, TLz_List* Args, TSourceToken* Open, TSourceToken* Close);
  // A call of a keyword-led built-in, named by its keyword.
  TLz_FuncCall* KeywordCall(TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Close);
  // A CONVERT call; Not and Null may be nil, Style nil for none.
  TLz_FuncCall* ConvertCall(TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Type,
                            TSourceToken* Not, TSourceToken* Null, TSourceToken* ValueComma,
                            TLz_Node* Value, TSourceToken* StyleComma, TLz_Node* Style,
                            TSourceToken* Close);
  // One method call of a chain: Access nil starts a new access over Object.
  TLz_Node* MethodCall(TLz_Node* Access, TLz_Node* Object, TSourceToken* Dot, TSourceToken* Name,
                       TSourceToken* Open, TLz_List* Args, TSourceToken* Close);
  // Type names: T(ft) with the type word, and the size suffixes.
  TLz_TypeName* Type(int32_t Ft, TSourceToken* Word);
  static TLz_TypeName* Size(TLz_TypeName* Type, TSourceToken* Open, TSourceToken* First,
                            TSourceToken* Comma, TSourceToken* Second, TSourceToken* Close);
  // A character type by its code, word, NATIONAL and VARYING.
  TLz_TypeName* CharacterType(int32_t Ft, TSourceToken* Word, TSourceToken* National, TSourceToken* Varying);
  // Aliases.
  TLz_AliasClause* Alias(TSourceToken* Name, TSourceToken* As);
  // Names, or one name OneName held without a list (grammarbuilders::SetListField).
  TLz_AliasClause* DottedAlias(TLz_List* Names, TSourceToken* As, TSourceToken* OneName = nullptr);
  // Queries: a set operation.
  TLz_Node* SetSelect(uint8_t Kind, TSourceToken* Operator, TSourceToken* All, TLz_Node* Left,
                      TLz_Node* Right);
  // The common-table-expression fields of the statement that follows WITH.
  static TLz_Node* WithCte(TLz_Node* Stmt, TSourceToken* Semicolon, TSourceToken* With,
                           TLz_List* Ctes);
  // Tables and joins.
  TLz_TableRef* TableRef(TLz_Node* Table, TLz_Node* AliasClause);
  TLz_JoinExpr* Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Condition,
                     std::initializer_list<TSourceToken*> Keywords);
  TLz_Node* PivotTable(TSourceToken* Keyword, TLz_Node* Clause, TLz_Node* AliasClause);
  // A join of FULL, LEFT, RIGHT or INNER (Word; Outer: OUTER or nil) and the
  // join hint (nil without one): its type told by the keywords, which it
  // keeps for its join item.
  TLz_JoinExpr* KeywordJoin(TSourceToken* Word, TSourceToken* Outer, TSourceToken* Hint, TLz_Node* Left,
                            TLz_Node* Right, TLz_Node* Condition, TSourceToken* JoinToken);
  TLz_Node* FullText(TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Table, TSourceToken* Comma1,
                     TLz_Node* Columns, TSourceToken* Comma2, TLz_Node* Search,
                     TSourceToken* LanguageComma, TLz_Node* Language, TSourceToken* TopComma,
                     TSourceToken* Top, TSourceToken* Close);
  TMssqlOpenXml* OpenXml(TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Handle,
                         TSourceToken* Comma1, TSourceToken* Pattern, TSourceToken* Comma2,
                         TSourceToken* Flags, TSourceToken* Close);
  TMssqlOpenRowSet* OpenRowSet(TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Close);
  // Name parts: First, then Rest's tokens, the first of them after Dot.
  TLz_List* DottedParts(TSourceToken* First, TSourceToken* Dot, TLz_List* Rest);
  // A named type; text, ntext, image and smallmoney (any case) get codes of their own.
  TLz_TypeName* NamedType(TSourceToken* Word);
  static void TimeZone(TLz_TypeName* Type, TSourceToken* With, TSourceToken* Local,
                       TSourceToken* Time, TSourceToken* Zone);
  // A name word that prints in lower case as a function name.
  static mssqlYYSType LowerCaseName(const mssqlYYSType& Value);
  // A holder of one or two tokens (Item1, Item2).
  TLz_DummyNode* TwoTokens(TSourceToken* First, TSourceToken* Second);
  // A FOR XML mode: 1 RAW, 2 AUTO, 3 EXPLICIT, 4 PATH.
  TLz_Node* XmlMode(int32_t Mode, TSourceToken* Word, TSourceToken* Open, TSourceToken* Name,
                    TSourceToken* Close, TLz_List* Directives);
  // A FOR XML directive: its leading ',' as separator, its words in items 1 to 4.
  TLz_Node* Directive(TSourceToken* Comma, std::initializer_list<TSourceToken*> Words);
  // The ';' that ended a statement: on the statement node, and on the wrapper
  // when Node is one (and then on the node it wraps).
  static void Terminate(TLz_Node* Node, TSourceToken* Semicolon);
  // The statement bookkeeping at the end of each statement (the next one
  // starts after the last consumed token; the batch start is over). Node back.
  TLz_Node* EndStatement(TLz_Node* Node);
  // A statement inside a block, a branch or a loop in its wrapper (made here
  // unless Node is one already: an error statement). A statement at the top
  // needs none.
  TLz_Node* WrapStatement(TLz_Node* Node);
  // The data-changing statements (mssqldmlnodes.cpp): an INSERT node from its
  // parts (the source node's fields copied in), a DELETE node, a MERGE WHEN clause.
  TLz_Node* InsertStmt(TSourceToken* Insert, TLz_Node* Top, TSourceToken* Into, TLz_Node* Target,
                       TLz_Node* Output, TLz_Node* Source, TLz_Node* Returning);
  // An INSERT source node holding a query.
  TLz_Node* QuerySource(TLz_Node* Select);
  TLz_Node* DeleteStmt(TSourceToken* Delete, TLz_Node* Top, TSourceToken* From, TLz_Node* Target,
                       TLz_Node* Output, TSourceToken* SecondFrom, TLz_List* FromList,
                       TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond, TLz_Node* Returning,
                       TLz_Node* Option);
  TLz_Node* MergeWhen(TSourceToken* When, TSourceToken* Not, TSourceToken* Matched, TSourceToken* By,
                      TSourceToken* TargetOrSource, TSourceToken* And, TLz_Node* Condition,
                      TSourceToken* Then, TLz_Node* Action, bool IsMatched);

  // ---- T-SQL statements of lzyaccmssqltsql.y (mssqltsqlparse.cpp) ----
  // Appends to the node's own token list the solid tokens that follow First,
  // read from the token feed, up to the next statement start, ';' or the end
  // of the input; the loop then goes on with the look-ahead it leaves (-1 and
  // the feed at the next statement's first token, ';' or the end).
  void CollectRawTokens(TLz_Node* Node, TSourceToken* First);
  _TMssqlExecute* Execute(TSourceToken* Exec, TSourceToken* StatusVar, TSourceToken* Assign,
                          TLz_Node* Module, TLz_List* Arguments, TSourceToken* With,
                          TSourceToken* Option);
  // Kinds 1 and 2 name a variable (with Dot and Method for a property).
  _TMssqlSet* SetNode(uint8_t Kind, TSourceToken* Set, TSourceToken* Variable, TSourceToken* Dot,
                      TSourceToken* Method, TSourceToken* Assign);
  _TMssqlFetch* Fetch(TSourceToken* FetchToken, TLz_Node* Orientation, TSourceToken* Global,
                      TSourceToken* Cursor, TLz_Node* Into);
  TLz_DummyNode* Orientation(int32_t Kind, TSourceToken* Word, TSourceToken* Offset,
                             TSourceToken* From);
  // OPEN, CLOSE or DEALLOCATE of a cursor (Tag ntMssqlOpen, ntMssqlClose or ntMssqlDeallocate).
  _TMssqlDummyStmt* CursorCommand(uint16_t Tag, TSourceToken* Command, TSourceToken* Global,
                                  TSourceToken* Cursor, TSourceToken* Name);
  _TMssqlGrant* Grant(int32_t Form, TSourceToken* GrantToken, TSourceToken* All,
                      TSourceToken* Privileges, TSourceToken* To, TLz_List* Grantees,
                      TLz_Node* WithClause);
  // COMMIT, ROLLBACK or SAVE (Tag ntMssqlCommit, ntMssqlRollback or ntMssqlSaveTran) in the form Kind.
  _TMssqlDummyStmt* TranCommand(uint16_t Tag, int32_t Kind, TSourceToken* Command,
                                TSourceToken* Second, TSourceToken* Name);
  // DROP TABLE (111) or DROP VIEW (110).
  TLz_Node* DropNames(uint16_t Tag, TSourceToken* Drop, TSourceToken* Kind, TLz_List* Names);
  _TMssqlDropDbObject* DbObjectNode(uint16_t Tag, TSourceToken* Drop, TSourceToken* Kind);
  // A stub holding Words and the tokens collected after Last.
  TLz_Node* Stub(std::initializer_list<TSourceToken*> Words, TSourceToken* Last);
  // CREATE SCHEMA: a stub whose collection runs through the statements it holds.
  TLz_Node* SchemaStub(TSourceToken* Create, TSourceToken* Schema);
  // DBCC (148), RESTORE, WAITFOR, BACKUP, REVOKE or READTEXT: the keyword and
  // the tokens collected after it.
  TLz_Node* Captured(uint16_t Tag, TSourceToken* Keyword);
  _TMssqlBeginDialogWithOption* DialogOptions(TLz_Node* First, TSourceToken* Comma1,
                                              TLz_Node* Lifetime, TSourceToken* Comma2,
                                              TLz_Node* Encryption);
  _TMssqlBeginDialog* BeginDialog(std::initializer_list<TSourceToken*> Head, TSourceToken* Comma,
                                  TSourceToken* Broker, TLz_Node* Contract, TLz_Node* Options);

 protected:
  void RunRuleAction(int32_t Rule) override;
  void BeginParse() override {
    BatchStart = true;
    ReportsAtParseStart = SyntaxErrorReports;
  }
  // CREATE or ALTER followed by PROCEDURE, PROC or FUNCTION ends the statement
  // before it as if a ';' stood there.
  bool IsImplicitStatementEnd() override;

  // The statement that is only the error token.
  TLz_Node* ErrorStatement();
  // The tokens from First to the end of the statement form a procedure call
  // without EXECUTE: a name and its arguments.
  bool IsImplicitProcedureCall(TSourceToken* First) const;

 private:
  mutable std::unique_ptr<TLzSqlCmds> FSqlCmds;
};
