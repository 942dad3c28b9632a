// The DB2 statement nodes the grammar builds for CALL, SET, RETURN and the
// statements it keeps as their words.
#pragma once

#include <cstdint>

#include "core/u_nodes.h"
#include "dialects/db2/db2noderows.h"

// Walks of the parts the SQL PL nodes hold.
namespace db2walks {
// A holder's items, then its node and list (its own tokens last).
void Holder(TLz_Node* Node, TLzChildFn Fn);
// A list of holders, each after its separator.
void Holders(TLz_List* List, TLzChildFn Fn);
// A routine option in source order: a holder, SOURCE name ( types ) with its
// name and types between its words, or the PREDICATES node.
void Option(TLz_Node* Node, TLzChildFn Fn);
// The columns of RETURNS TABLE / ROW: each after its separator, its name, its
// type, then AS LOCATOR.
void Columns(TLz_List* List, TLzChildFn Fn);
// A list of statements or declarations, each followed by its terminator.
void Statements(TLz_List* List, TLzChildFn Fn);
}  // namespace db2walks

// SET: form 1 a list of assignments (expressions), form 2 raw words in the
// node's own token list (SET INTEGRITY FOR ..., SET CURRENT REFRESH).
class _TDb2SetVariableStatement : public TLz_Node {
  LZ_NODE_CLASS(_TDb2SetVariableStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2SetVariableStatement)

  bool ForEachChild(TLzChildFn Fn) override;

  uint8_t SetForm = 0;
  TSourceToken* SetKeyword = nullptr;
  TLz_List* SetList = nullptr;
};

// CALL name [ ( arguments ) ].
#define _TDb2CallStmt_FIELDS(T, N, P, V) \
  T(CallKeyword) N(ProcedureName) T(LeftParen) P(TLz_List*, Arguments, LzWalkNodes) T(RightParen)
class _TDb2CallStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CallStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CallStmt)

  LZ_NODE_FIELDS(_TDb2CallStmt)
};

// RETURN expression, or RETURN query.
#define _TDb2ReturnStmt_FIELDS(T, N, P, V) T(ReturnKeyword) N(ReturnExpr) N(ReturnQuery)
class _TDb2ReturnStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ReturnStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ReturnStmt)

  LZ_NODE_FIELDS(_TDb2ReturnStmt)
};

// REFRESH TABLE, CONNECT, TERMINATE, EXECUTE, PREPARE: the words in the
// node's own token list.
class _TDb2DummyStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2DummyStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2DummyStmt)

  bool ForEachChild(TLzChildFn Fn) override;
};

class TLzFieldList;
class TCustomSqlStatement;

// One WHEN clause of MERGE: the match condition (a holder: MATCHED, or NOT
// MATCHED, then AND and the search condition in Node1), and either an action
// holder (Int1 1 UPDATE SET with the assignments in List1, 2 INSERT with the
// column items in List1 and the value list in Node1, 3 DELETE) or a SIGNAL statement.
// The MERGE statement's analysis fills the three field lists.
class TLz_Db2MergeWhenClauseItem : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2MergeWhenClauseItem, TLz_Node)
  ~TLz_Db2MergeWhenClauseItem() override;

  // Builds the field lists of the action in Merge; stops silently on a fault.
  static void BuildFieldLists(TLz_Db2MergeWhenClauseItem* Item, class TCustomSqlStatement* Merge);

  bool ForEachChild(TLzChildFn Fn) override;
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TSourceToken* WhenKeyword = nullptr;
  TSourceToken* ThenKeyword = nullptr;
  TLz_DummyNode* MatchCondition = nullptr;
  TLz_DummyNode* MatchAction = nullptr;
  TLz_Node* SignalStmt = nullptr;
  TLzFieldList* InsertValueFields = nullptr;   // owned; items owned by the clause
  TLzFieldList* UpdateSetFields = nullptr;     // owned
  TLzFieldList* InsertColumnFields = nullptr;  // owned
  class TCustomSqlStatement* MergeStmt = nullptr;

 private:
  void ClearFields();
  WideString Text(bool Pretty);
};

#define _TDb2SignalStatement_FIELDS(T, N, P, V) T(SignalKeyword) T(SqlstateKeyword) T(ValueKeyword) T(SqlstateValue) T(ConditionName) P(TLz_Node*, MessageClause, db2walks::Holder)
class _TDb2SignalStatement : public TLz_Node {
  LZ_NODE_CLASS(_TDb2SignalStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2SignalStatement)

  LZ_NODE_FIELDS(_TDb2SignalStatement)
};

#define _TDb2ForStmt_FIELDS(T, N, P, V) T(BeginLabel) T(ForKeyword) T(LoopName) T(AsKeyword) T(CursorName) T(CursorKeyword) T(WithKeyword) T(HoldKeyword) T(CursorForKeyword) N(Query) T(DoKeyword) P(TLz_List*, Statements, db2walks::Statements) T(EndKeyword) T(ClosingKeyword) T(EndLabel)
class _TDb2ForStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ForStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ForStmt)

  LZ_NODE_FIELDS(_TDb2ForStmt)
};

#define _TDb2WhileStmt_FIELDS(T, N, P, V) T(BeginLabel) T(WhileKeyword) N(Condition) T(DoKeyword) P(TLz_List*, Statements, db2walks::Statements) T(EndKeyword) T(ClosingKeyword) T(EndLabel)
class _TDb2WhileStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2WhileStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2WhileStmt)

  LZ_NODE_FIELDS(_TDb2WhileStmt)
};

#define _TDb2RepeatStmt_FIELDS(T, N, P, V) T(BeginLabel) T(RepeatKeyword) P(TLz_List*, Statements, db2walks::Statements) T(UntilKeyword) N(Condition) T(EndKeyword) T(ClosingKeyword) T(EndLabel)
class _TDb2RepeatStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2RepeatStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2RepeatStmt)

  LZ_NODE_FIELDS(_TDb2RepeatStmt)
};

#define _TDb2IfStmt_FIELDS(T, N, P, V) T(IfKeyword) N(Condition) T(ThenKeyword) P(TLz_List*, Statements, db2walks::Statements) P(TLz_List*, ElseIfs, LzWalkNodesOnly) P(TLz_Node*, ElsePart, db2walks::Holder) T(EndKeyword) T(ClosingKeyword)
class _TDb2IfStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2IfStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2IfStmt)

  LZ_NODE_FIELDS(_TDb2IfStmt)
};

#define _TDb2ElseIf_FIELDS(T, N, P, V) T(ElseIfKeyword) N(Condition) T(ThenKeyword) P(TLz_List*, Statements, db2walks::Statements)
class _TDb2ElseIf : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ElseIf, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ElseIf)

  LZ_NODE_FIELDS(_TDb2ElseIf)
};

#define _TDb2IterateStmt_FIELDS(T, N, P, V) T(IterateKeyword) T(TargetLabel)
class _TDb2IterateStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2IterateStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2IterateStmt)

  LZ_NODE_FIELDS(_TDb2IterateStmt)
};

#define _TDb2LeaveStmt_FIELDS(T, N, P, V) T(LeaveKeyword) T(TargetLabel)
class _TDb2LeaveStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2LeaveStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2LeaveStmt)

  LZ_NODE_FIELDS(_TDb2LeaveStmt)
};

#define _TDb2CloseCursorStmt_FIELDS(T, N, P, V) T(CloseKeyword) T(CursorName) T(WithKeyword) T(ReleaseKeyword)
class _TDb2CloseCursorStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CloseCursorStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CloseCursorStmt)

  LZ_NODE_FIELDS(_TDb2CloseCursorStmt)
};

#define _TDb2OpenCursorStmt_FIELDS(T, N, P, V) T(OpenKeyword) T(CursorName) T(UsingKeyword) P(TLz_List*, UsingList, LzWalkTokens) T(DescriptorKeyword) T(DescriptorName)
class _TDb2OpenCursorStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2OpenCursorStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2OpenCursorStmt)

  LZ_NODE_FIELDS(_TDb2OpenCursorStmt)
};

#define _TDb2FetchCursorStmt_FIELDS(T, N, P, V) T(FetchKeyword) T(FromKeyword) T(CursorName) T(IntoKeyword) P(TLz_List*, IntoList, LzWalkTokens) T(UsingKeyword) T(DescriptorKeyword) T(DescriptorName)
class _TDb2FetchCursorStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2FetchCursorStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2FetchCursorStmt)

  LZ_NODE_FIELDS(_TDb2FetchCursorStmt)
};

#define _TDb2GotoStmt_FIELDS(T, N, P, V) T(GotoKeyword) T(LabelName)
class _TDb2GotoStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2GotoStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2GotoStmt)

  LZ_NODE_FIELDS(_TDb2GotoStmt)
};

#define _TDb2LoopStmt_FIELDS(T, N, P, V) T(BeginLabel) T(LoopKeyword) P(TLz_List*, Statements, db2walks::Statements) T(EndKeyword) T(ClosingKeyword) T(EndLabel)
class _TDb2LoopStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2LoopStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2LoopStmt)

  LZ_NODE_FIELDS(_TDb2LoopStmt)
};

#define _TDb2CreateProcedureOptionItem_FIELDS(T, N, P, V) P(TLz_Node*, Option, db2walks::Option)
class _TDb2CreateProcedureOptionItem : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CreateProcedureOptionItem, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CreateProcedureOptionItem)

  LZ_NODE_FIELDS(_TDb2CreateProcedureOptionItem)
  // The option's words joined by blanks (db2createprocedure.cpp).
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
};

#define _TDb2CreateProcedure_FIELDS(T, N, P, V) V(int32_t, Form, 0) T(CreateKeyword) T(ProcedureKeyword) N(ProcedureName) T(LeftParen) P(TLz_List*, Parameters, LzWalkNodes) T(RightParen) P(TLz_List*, Options, LzWalkNodesOnly) N(ProcedureBody)
class _TDb2CreateProcedure : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CreateProcedure, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CreateProcedure)

  LZ_NODE_FIELDS(_TDb2CreateProcedure)
};

#define _TDb2ProcedureCompoundStatement_FIELDS(T, N, P, V) T(BeginLabel) T(BeginKeyword) P(TLz_Node*, AtomicClause, db2walks::Holder) P(TLz_List*, Declarations, db2walks::Statements) P(TLz_List*, Statements, db2walks::Statements) T(EndKeyword) T(EndLabel)
class _TDb2ProcedureCompoundStatement : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ProcedureCompoundStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ProcedureCompoundStatement)

  LZ_NODE_FIELDS(_TDb2ProcedureCompoundStatement)
};

#define _TDb2SqlVariableDeclaration_FIELDS(T, N, P, V) T(DeclareKeyword) P(TLz_List*, Names, LzWalkTokens) N(DataType) P(TLz_Node*, DefaultClause, db2walks::Holder)
class _TDb2SqlVariableDeclaration : public TLz_Node {
  LZ_NODE_CLASS(_TDb2SqlVariableDeclaration, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2SqlVariableDeclaration)

  LZ_NODE_FIELDS(_TDb2SqlVariableDeclaration)
};

#define _TDb2ConditionDeclaration_FIELDS(T, N, P, V) T(DeclareKeyword) T(ConditionName) T(ConditionKeyword) T(ForKeyword) P(TLz_Node*, ConditionValue, db2walks::Holder)
class _TDb2ConditionDeclaration : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ConditionDeclaration, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ConditionDeclaration)

  LZ_NODE_FIELDS(_TDb2ConditionDeclaration)
};

#define _TDb2ReturnCodesDeclaration_FIELDS(T, N, P, V) T(DeclareKeyword) T(SqlstateKeyword) T(SqlcodeKeyword) T(CharKeyword) T(IntegerKeyword) T(LeftParen) T(Length) T(RightParen) P(TLz_Node*, DefaultClause, db2walks::Holder)
class _TDb2ReturnCodesDeclaration : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ReturnCodesDeclaration, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ReturnCodesDeclaration)

  LZ_NODE_FIELDS(_TDb2ReturnCodesDeclaration)
};

#define _TDb2StatementDeclaration_FIELDS(T, N, P, V) T(DeclareKeyword) P(TLz_List*, Names, LzWalkTokens) T(StatementKeyword)
class _TDb2StatementDeclaration : public TLz_Node {
  LZ_NODE_CLASS(_TDb2StatementDeclaration, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2StatementDeclaration)

  LZ_NODE_FIELDS(_TDb2StatementDeclaration)
};

#define _TDb2DeclareCursorStatement_FIELDS(T, N, P, V) T(DeclareKeyword) T(CursorName) T(CursorKeyword) T(WithKeyword) T(HoldKeyword) P(TLz_Node*, ReturnClause, db2walks::Holder) T(ForKeyword) N(Query)
class _TDb2DeclareCursorStatement : public TLz_Node {
  LZ_NODE_CLASS(_TDb2DeclareCursorStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2DeclareCursorStatement)

  LZ_NODE_FIELDS(_TDb2DeclareCursorStatement)
};

#define _TDb2HandlerDeclaration_FIELDS(T, N, P, V) T(DeclareKeyword) T(HandlerType) T(HandlerKeyword) T(ForKeyword) P(TLz_List*, Conditions, db2walks::Holders) P(TLz_Node*, GeneralCondition, db2walks::Holder) N(StatementNode)
class _TDb2HandlerDeclaration : public TLz_Node {
  LZ_NODE_CLASS(_TDb2HandlerDeclaration, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2HandlerDeclaration)

  LZ_NODE_FIELDS(_TDb2HandlerDeclaration)
};

#define TLz_Db2FuncParam_FIELDS(T, N, P, V) T(ParamMode) T(ParamName) N(ParamType) T(AsKeyword) T(LocatorKeyword)
// One routine parameter: [IN | OUT | INOUT] [name] type [AS LOCATOR]; its
// texts are the parts written, joined by single blanks.
class TLz_Db2FuncParam : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2FuncParam, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2FuncParam)

  LZ_NODE_FIELDS(TLz_Db2FuncParam)
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  // Stacked parameters: the type's first token joins the parent's alignment
  // marks, so the types stand in one column.
  void MarkAlignTokens() override;

 private:
  WideString Text(bool Pretty);
};

// One statement of a procedure body: its label and the statement; the ';'
// after it is its terminator.
class _TDb2SqlProcedureStatement : public TLz_Node {
  LZ_NODE_CLASS(_TDb2SqlProcedureStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2SqlProcedureStatement)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* BeginLabel = nullptr;
  TLz_Node* StatementNode = nullptr;
};

#define _TDb2CaseStmtWhenClause_FIELDS(T, N, P, V) T(WhenKeyword) N(Condition) T(ThenKeyword) P(TLz_List*, Statements, db2walks::Statements)
class _TDb2CaseStmtWhenClause : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CaseStmtWhenClause, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CaseStmtWhenClause)

  LZ_NODE_FIELDS(_TDb2CaseStmtWhenClause)
};

#define _TDb2SimpleCaseStatementWhenClause_FIELDS(T, N, P, V) N(CaseOperand) P(TLz_List*, WhenClauses, LzWalkNodesOnly) P(TLz_Node*, ElsePart, db2walks::Holder)
class _TDb2SimpleCaseStatementWhenClause : public TLz_Node {
  LZ_NODE_CLASS(_TDb2SimpleCaseStatementWhenClause, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2SimpleCaseStatementWhenClause)

  LZ_NODE_FIELDS(_TDb2SimpleCaseStatementWhenClause)
};

#define _TDb2SearchedCaseStatementWhenClause_FIELDS(T, N, P, V) P(TLz_List*, WhenClauses, LzWalkNodesOnly) P(TLz_Node*, ElsePart, db2walks::Holder)
class _TDb2SearchedCaseStatementWhenClause : public TLz_Node {
  LZ_NODE_CLASS(_TDb2SearchedCaseStatementWhenClause, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2SearchedCaseStatementWhenClause)

  LZ_NODE_FIELDS(_TDb2SearchedCaseStatementWhenClause)
};

#define _TDb2CaseStmt_FIELDS(T, N, P, V) T(CaseKeyword) N(CaseOperand) N(SimpleCase) N(SearchedCase) T(EndKeyword) T(ClosingKeyword)
class _TDb2CaseStmt : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CaseStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CaseStmt)

  LZ_NODE_FIELDS(_TDb2CaseStmt)
};

#define _TDb2FunctionReturns_FIELDS(T, N, P, V) T(ReturnsKeyword) N(DataType) T(RowKeyword) T(TableKeyword) T(LeftParen) P(TLz_List*, Columns, db2walks::Columns) T(RightParen) T(CastKeyword) T(FromKeyword) N(CastFromType) T(AsKeyword) T(LocatorKeyword)
class _TDb2FunctionReturns : public TLz_Node {
  LZ_NODE_CLASS(_TDb2FunctionReturns, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2FunctionReturns)

  LZ_NODE_FIELDS(_TDb2FunctionReturns)
};

// PREDICATES ( WHEN op value-or-EXPRESSION-AS-name filter/exploitation ):
// Form 1 the data filter written first, Form 2 the index exploitation first;
// the walk takes the two in the order written.
class _TDb2PredicateSpecification : public TLz_Node {
  LZ_NODE_CLASS(_TDb2PredicateSpecification, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2PredicateSpecification)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* PredicatesKeyword = nullptr;
  TSourceToken* WhenKeyword = nullptr;
  TSourceToken* Operator = nullptr;
  TSourceToken* ExpressionKeyword = nullptr;
  TSourceToken* AsKeyword = nullptr;
  TSourceToken* LeftParen = nullptr;
  TSourceToken* RightParen = nullptr;
  TSourceToken* ExpressionName = nullptr;
  TLz_Node* ComparisonValue = nullptr;  // the constant itself
  TLz_Node* DataFilter = nullptr;
  TLz_Node* IndexExploitation = nullptr;
  int32_t Form = 1;
};

// FILTER USING call-or-CASE.
#define _TDb2DataFilter_FIELDS(T, N, P, V) T(FilterKeyword) T(UsingKeyword) N(FilterExpression)
class _TDb2DataFilter : public TLz_Node {
  LZ_NODE_CLASS(_TDb2DataFilter, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2DataFilter)

  LZ_NODE_FIELDS(_TDb2DataFilter)
};

// SEARCH BY [EXACT] INDEX EXTENSION name rule ...
#define _TDb2IndexExploitation_FIELDS(T, N, P, V) \
  T(SearchKeyword) T(ByKeyword) T(ExactKeyword) T(IndexKeyword) T(ExtensionKeyword) T(ExtensionName) \
  P(TLz_List*, Rules, LzWalkNodesOnly)
class _TDb2IndexExploitation : public TLz_Node {
  LZ_NODE_CLASS(_TDb2IndexExploitation, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2IndexExploitation)

  LZ_NODE_FIELDS(_TDb2IndexExploitation)
};

// WHEN KEY ( column ) USE method ( arguments ).
#define _TDb2ExploitationRuleItem_FIELDS(T, N, P, V)                                               \
  T(WhenKeyword) T(KeyKeyword) T(LeftParen) T(KeyColumn) T(RightParen) T(UseKeyword) T(SearchMethod) \
  T(UseLeftParen) P(TLz_List*, MethodArguments, LzWalkTokens) T(UseRightParen)
class _TDb2ExploitationRuleItem : public TLz_Node {
  LZ_NODE_CLASS(_TDb2ExploitationRuleItem, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2ExploitationRuleItem)

  LZ_NODE_FIELDS(_TDb2ExploitationRuleItem)
};

#define _TDb2CreateFunction_FIELDS(T, N, P, V) V(int32_t, Form, 0) T(CreateKeyword) T(FunctionKeyword) N(FunctionName) T(LeftParen) P(TLz_List*, Parameters, LzWalkNodes) T(RightParen) N(Returns) P(TLz_List*, Options, LzWalkNodesOnly) N(FunctionBody)
class _TDb2CreateFunction : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CreateFunction, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CreateFunction)

  LZ_NODE_FIELDS(_TDb2CreateFunction)
};

#define _TDb2CreateTrigger_FIELDS(T, N, P, V) T(CreateKeyword) T(TriggerKeyword) N(TriggerName) P(TLz_Node*, TriggerTime, db2walks::Holder) P(TLz_Node*, TriggerEvent, db2walks::Holder) T(OnKeyword) N(TableName) P(TLz_Node*, Referencing, db2walks::Holder) P(TLz_Node*, Granularity, db2walks::Holder) N(TriggerAction)
class _TDb2CreateTrigger : public TLz_Node {
  LZ_NODE_CLASS(_TDb2CreateTrigger, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2CreateTrigger)

  LZ_NODE_FIELDS(_TDb2CreateTrigger)
};

#define _TDb2DynamicCompoundStatement_FIELDS(T, N, P, V) T(BeginLabel) T(BeginKeyword) T(AtomicKeyword) P(TLz_List*, Declarations, db2walks::Statements) P(TLz_List*, Statements, db2walks::Statements) T(EndKeyword) T(EndLabel)
class _TDb2DynamicCompoundStatement : public TLz_Node {
  LZ_NODE_CLASS(_TDb2DynamicCompoundStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2DynamicCompoundStatement)

  LZ_NODE_FIELDS(_TDb2DynamicCompoundStatement)
};

#define _TDb2TriggerWhen_FIELDS(T, N, P, V) T(WhenKeyword) T(LeftParen) N(Condition) T(RightParen)
class _TDb2TriggerWhen : public TLz_Node {
  LZ_NODE_CLASS(_TDb2TriggerWhen, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2TriggerWhen)

  LZ_NODE_FIELDS(_TDb2TriggerWhen)
};

#define _TDb2TriggerAction_FIELDS(T, N, P, V) N(WhenClause) N(ActionStatement)
class _TDb2TriggerAction : public TLz_Node {
  LZ_NODE_CLASS(_TDb2TriggerAction, TLz_Node)
  LZ_NO_DESTRUCTOR(_TDb2TriggerAction)

  LZ_NODE_FIELDS(_TDb2TriggerAction)
};
