// The MySQL statement nodes the grammar builds for stored programs: routine
// definitions, blocks, DECLARE, RETURN, the statements kept as their tokens
// (SET, SHOW, CALL ...) and the control statements. Each is walked by its
// fields in source order.
#pragma once

#include <cstdint>

#include "core/u_nodes.h"
#include "dialects/mysql/mysqlnoderows.h"

// Walks of the parts the nodes hold.
namespace mysqlwalks {
// A list of tokens, each after its separator.
void Tokens(TLz_List* List, TLzChildFn Fn);
// A list of nodes, each after its separator.
void Nodes(TLz_List* List, TLzChildFn Fn);
// A holder's items 1 to 8, then its node and its list.
void Holder(TLz_Node* Node, TLzChildFn Fn);
// A list of holders, each after its separator.
void Holders(TLz_List* List, TLzChildFn Fn);
// The statements of a body, each followed by its ";".
void Statements(TLz_List* List, TLzChildFn Fn);
// An ELSE part: ELSE (item 1), then its statements (List1).
void ElseStatements(TLz_Node* Node, TLzChildFn Fn);
// The WHEN branches of a CASE statement: WHEN, the value, THEN, the statements.
void WhenStatements(TLz_List* List, TLzChildFn Fn);
}  // namespace mysqlwalks

// [IN | OUT | INOUT] name type.
#define TLz_MySQLFuncParam_FIELDS(T, N, P, V) T(ModeKeyword) T(ParamNameToken) N(DataType)
class TLz_MySQLFuncParam : public TLz_Node {
  LZ_NODE_CLASS(TLz_MySQLFuncParam, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MySQLFuncParam)
  LZ_NODE_FIELDS(TLz_MySQLFuncParam)
  // The data type lines up with the other parameters' (stacked style).
  void MarkAlignTokens() override;
};

// [label:] BEGIN statements END [label]. Its text is empty: the statement
// that holds the block prints it, with the statements made of its nodes.
#define TLz_MySQLBlock_FIELDS(T, N, P, V) \
  T(BeginLabelToken) T(BeginKeyword) P(TLz_List*, Statements, mysqlwalks::Statements) T(EndKeyword) T(EndLabelToken)
class TLz_MySQLBlock : public TLz_Node {
  LZ_NODE_CLASS(TLz_MySQLBlock, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MySQLBlock)
  LZ_NODE_FIELDS(TLz_MySQLBlock)
  WideString GetAsText() override { return WideString(); }
  WideString GetAsPrettyText() override { return WideString(); }
};

// CREATE FUNCTION name ( params ) RETURNS type [characteristic] body: exactly
// one of BodyStatement and Block is set; Params nil for "()".
#define _TMySQLCreateFunction_FIELDS(T, N, P, V)                                                         \
  T(CreateKeyword) T(FunctionKeyword) N(FunctionName) T(LeftParenToken) P(TLz_List*, Params, mysqlwalks::Nodes) \
  T(RightParenToken) T(ReturnsKeyword) N(ReturnType) P(TLz_Node*, Characteristic, mysqlwalks::Holder)  \
  N(BodyStatement) N(Block)
class _TMySQLCreateFunction : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLCreateFunction, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLCreateFunction)
  LZ_NODE_FIELDS(_TMySQLCreateFunction)
};

#define _TMySQLCreateProcedure_FIELDS(T, N, P, V)                                                          \
  T(CreateKeyword) T(ProcedureKeyword) N(ProcedureName) T(LeftParenToken) P(TLz_List*, Params, mysqlwalks::Nodes) \
  T(RightParenToken) P(TLz_Node*, Characteristic, mysqlwalks::Holder) N(BodyStatement) N(Block)
class _TMySQLCreateProcedure : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLCreateProcedure, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLCreateProcedure)
  LZ_NODE_FIELDS(_TMySQLCreateProcedure)
};

// CREATE TRIGGER name BEFORE | AFTER INSERT | UPDATE | DELETE ON table FOR EACH ROW body.
#define _TMySQLCreateTrigger_FIELDS(T, N, P, V)                                                            \
  T(CreateKeyword) T(TriggerKeyword) N(TriggerName) T(TimingKeyword) T(EventKeyword) T(OnKeyword) N(TableName) \
  T(ForKeyword) T(EachKeyword) T(RowKeyword) N(BodyStatement) N(Block)
class _TMySQLCreateTrigger : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLCreateTrigger, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLCreateTrigger)
  LZ_NODE_FIELDS(_TMySQLCreateTrigger)
};

#define _TMySQLReturn_FIELDS(T, N, P, V) T(ReturnKeyword) N(ReturnExpr)
class _TMySQLReturn : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLReturn, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLReturn)
  LZ_NODE_FIELDS(_TMySQLReturn)
};

// DECLARE in its four kinds (1 variables, 2 condition, 3 cursor, 4 handler);
// the fields of the other kinds stay nil, so the one field order is the source
// order of each.
#define _TMysqlDeclare_FIELDS(T, N, P, V)                                                                  \
  T(DeclareKeyword) P(TLz_List*, VarNames, mysqlwalks::Tokens) T(ConditionNameToken) T(CursorNameToken)   \
  T(HandlerKindKeyword) N(DataType) P(TLz_Node*, DefaultClause, mysqlwalks::Holder) T(ConditionKeyword)     \
  T(CursorKeyword) T(HandlerKeyword) T(ForKeyword) P(TLz_Node*, ConditionValue, mysqlwalks::Holder)         \
  P(TLz_List*, ConditionValues, mysqlwalks::Holders) N(StatementNode) V(uint8_t, DeclareKind, 0)
class _TMysqlDeclare : public TLz_Node {
  LZ_NODE_CLASS(_TMysqlDeclare, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMysqlDeclare)
  LZ_NODE_FIELDS(_TMysqlDeclare)
};

// SET, SHOW, CALL, ALTER and DROP of FUNCTION and PROCEDURE: the statement's
// tokens (blanks and comments included) in the node's own token list.
class _TMysqlSet : public TLz_Node {
  LZ_NODE_CLASS(_TMysqlSet, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMysqlSet)

  bool ForEachChild(TLzChildFn Fn) override;
};

// CASE [operand] WHEN ... THEN statements ... [ELSE statements] END CASE.
#define _TMysqlCaseStmt_FIELDS(T, N, P, V)                                                           \
  T(CaseKeyword) N(Operand) P(TLz_List*, WhenList, mysqlwalks::WhenStatements)                     \
  P(TLz_Node*, ElsePart, mysqlwalks::ElseStatements) T(EndKeyword) T(ClosingKeyword)
class _TMysqlCaseStmt : public TLz_Node {
  LZ_NODE_CLASS(_TMysqlCaseStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMysqlCaseStmt)
  LZ_NODE_FIELDS(_TMysqlCaseStmt)
};

#define _TMySQLElseIf_FIELDS(T, N, P, V) \
  T(ElseIfKeyword) N(Condition) T(ThenKeyword) P(TLz_List*, StmtList, mysqlwalks::Statements)
class _TMySQLElseIf : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLElseIf, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLElseIf)
  LZ_NODE_FIELDS(_TMySQLElseIf)
};

#define _TMySQLIfStmt_FIELDS(T, N, P, V)                                                             \
  T(IfKeyword) N(Condition) T(ThenKeyword) P(TLz_List*, ThenStmtList, mysqlwalks::Statements)      \
  P(TLz_List*, ElseIfList, mysqlwalks::Nodes) P(TLz_Node*, ElsePart, mysqlwalks::ElseStatements)   \
  T(EndKeyword) T(ClosingKeyword)
class _TMySQLIfStmt : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLIfStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLIfStmt)
  LZ_NODE_FIELDS(_TMySQLIfStmt)
};

#define _TMySQLLoopStmt_FIELDS(T, N, P, V)                                                          \
  T(BeginLabelToken) T(LoopKeyword) P(TLz_List*, StmtList, mysqlwalks::Statements) T(EndKeyword)  \
  T(ClosingKeyword) T(EndLabelToken)
class _TMySQLLoopStmt : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLLoopStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLLoopStmt)
  LZ_NODE_FIELDS(_TMySQLLoopStmt)
};

#define _TMySQLRepeatStmt_FIELDS(T, N, P, V)                                                        \
  T(BeginLabelToken) T(RepeatKeyword) P(TLz_List*, StmtList, mysqlwalks::Statements) T(UntilKeyword) \
  N(Condition) T(EndKeyword) T(ClosingKeyword) T(EndLabelToken)
class _TMySQLRepeatStmt : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLRepeatStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLRepeatStmt)
  LZ_NODE_FIELDS(_TMySQLRepeatStmt)
};

#define _TMySQLWhileStmt_FIELDS(T, N, P, V)                                                         \
  T(BeginLabelToken) T(WhileKeyword) N(Condition) T(DoKeyword) P(TLz_List*, StmtList, mysqlwalks::Statements) \
  T(EndKeyword) T(ClosingKeyword) T(EndLabelToken)
class _TMySQLWhileStmt : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLWhileStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLWhileStmt)
  LZ_NODE_FIELDS(_TMySQLWhileStmt)
};

// OPEN, CLOSE, ITERATE or LEAVE and its cursor or label.
#define _TMysqlOpenCursor_FIELDS(T, N, P, V) T(CommandKeyword) T(TargetNameToken)
class _TMysqlOpenCursor : public TLz_Node {
  LZ_NODE_CLASS(_TMysqlOpenCursor, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMysqlOpenCursor)
  LZ_NODE_FIELDS(_TMysqlOpenCursor)
};

#define _TMysqlFetchCursor_FIELDS(T, N, P, V)                                                       \
  T(FetchKeyword) T(NextKeyword) T(FromKeyword) T(CursorNameToken) T(IntoKeyword)                  \
  P(TLz_List*, IntoTargets, mysqlwalks::Tokens)
class _TMysqlFetchCursor : public TLz_Node {
  LZ_NODE_CLASS(_TMysqlFetchCursor, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMysqlFetchCursor)
  LZ_NODE_FIELDS(_TMysqlFetchCursor)
};

// The target type of CAST and CONVERT, kept as its words: SIGNED or UNSIGNED,
// the type word, "(" length ["," scale] ")".
class _TMySQLCastTypename : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLCastTypename, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLCastTypename)
  LZ_NODE_TEXT_FORM

  TSourceToken* TypeKeyword = nullptr;
  TSourceToken* SignKeyword = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* LengthToken = nullptr;
  TSourceToken* CommaToken = nullptr;
  TSourceToken* ScaleToken = nullptr;
};

// USE | IGNORE | FORCE INDEX | KEY [FOR JOIN | FOR ORDER BY | FOR GROUP BY] (names).
class _TMySQLIndexHint : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLIndexHint, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLIndexHint)
  LZ_NODE_TEXT_FORM

  TSourceToken* HintKindKeyword = nullptr;
  TSourceToken* IndexKeyword = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_DummyNode* ForClause = nullptr;  // FOR in Item1, JOIN or ORDER BY or GROUP BY in items 2 and 3
  TLz_List* IndexNames = nullptr;      // TLz_Attr items
};

// The select options after SELECT (HIGH_PRIORITY, STRAIGHT_JOIN ...): their tokens.
class _TMySQLSelectHints : public TLz_Node {
  LZ_NODE_CLASS(_TMySQLSelectHints, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMySQLSelectHints)
  LZ_NODE_TEXT_FORM

  TLz_List* Options = nullptr;
};
