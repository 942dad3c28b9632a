// The DB2 parse node classes, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in db2sqlnodes.cpp. The
// tag values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_DB2_NODES(NODE, TAG)                                                                    \
  /* SET, CALL and RETURN statements, walked by their fields */                                        \
  NODE(_TDb2SetVariableStatement, TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntDb2SetVariableStatement, 367) \
  NODE(_TDb2CallStmt,             TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CallStmt, 368)            \
  NODE(_TDb2ReturnStmt,           TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ReturnStmt, 377)          \
  /* The SQL PL statements, declarations and routine parts, walked by their fields */                   \
  NODE(_TDb2SignalStatement,           TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2SignalStatement, 366) \
  NODE(_TDb2ForStmt,                   TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ForStmt, 369) \
  NODE(_TDb2WhileStmt,                 TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2WhileStmt, 370) \
  NODE(_TDb2RepeatStmt,                TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2RepeatStmt, 371) \
  NODE(_TDb2IfStmt,                    TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2IfStmt, 372) \
  NODE(_TDb2ElseIf,                    TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ElseIf, 373) \
  NODE(_TDb2IterateStmt,               TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2IterateStmt, 374) \
  NODE(_TDb2LeaveStmt,                 TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2LeaveStmt, 375) \
  NODE(_TDb2CloseCursorStmt,           TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CloseCursorStmt, 378) \
  NODE(_TDb2OpenCursorStmt,            TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2OpenCursorStmt, 379) \
  NODE(_TDb2FetchCursorStmt,           TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2FetchCursorStmt, 380) \
  NODE(_TDb2GotoStmt,                  TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2GotoStmt, 381) \
  NODE(_TDb2LoopStmt,                  TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2LoopStmt, 382) \
  NODE(_TDb2CaseStmt,                  TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CaseStmt, 383) \
  NODE(_TDb2SimpleCaseStatementWhenClause, TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2SimpleCaseStatementWhenClause, 384) \
  NODE(_TDb2SearchedCaseStatementWhenClause, TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2SearchedCaseStatementWhenClause, 385) \
  NODE(_TDb2CaseStmtWhenClause,        TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CaseStmtWhenClause, 386) \
  NODE(_TDb2CreateProcedureOptionItem, TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CreateProcedureOptionItem, 387) \
  NODE(_TDb2CreateProcedure,           TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CreateProcedure, 391) \
  NODE(_TDb2ProcedureCompoundStatement, TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ProcedureCompoundStatement, 394) \
  NODE(_TDb2SqlVariableDeclaration,    TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2SqlVariableDeclaration, 396) \
  NODE(_TDb2ConditionDeclaration,      TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ConditionDeclaration, 397) \
  NODE(_TDb2ReturnCodesDeclaration,    TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ReturnCodesDeclaration, 398) \
  NODE(_TDb2StatementDeclaration,      TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2StatementDeclaration, 399) \
  NODE(_TDb2DeclareCursorStatement,    TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2DeclareCursorStatement, 400) \
  NODE(_TDb2HandlerDeclaration,        TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2HandlerDeclaration, 401) \
  NODE(TLz_Db2MergeWhenClauseItem,    TLz_Node, LZ_OWN_CTOR, nullptr, LZ_OWN_WALK, ntDb2MergeWhenClauseItem, 314) \
  NODE(TLz_Db2FuncParam,               TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2FuncParam, 364) \
  NODE(_TDb2FunctionReturns,           TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2FunctionReturns, 315) \
  NODE(_TDb2PredicateSpecification,    TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntDb2PredicateSpecification, 316) \
  NODE(_TDb2ExploitationRuleItem,      TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2ExploitationRuleItem, 388) \
  NODE(_TDb2IndexExploitation,         TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2IndexExploitation, 389) \
  NODE(_TDb2DataFilter,                TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2DataFilter, 390) \
  NODE(_TDb2CreateFunction,            TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CreateFunction, 392) \
  NODE(_TDb2CreateTrigger,             TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2CreateTrigger, 393) \
  NODE(_TDb2DynamicCompoundStatement,  TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2DynamicCompoundStatement, 395) \
  NODE(_TDb2TriggerWhen,               TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2TriggerWhen, 403) \
  NODE(_TDb2TriggerAction,             TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntDb2TriggerAction, 404) \
  /* The procedure statement: its label, its statement and the ';' after it */                          \
  NODE(_TDb2SqlProcedureStatement,      TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntDb2SqlProcedureStatement, 402) \
  /* A statement kept as its words: the own token list */                                                \
  NODE(_TDb2DummyStmt,            TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntDb2DummyStmt, 405)
// clang-format on

LZ_NODE_TAG_ENUM(TLzDb2NodeTag, TESSARO_DB2_NODES)
