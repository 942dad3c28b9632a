// The PL/SQL parse node classes, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in plsqlnodes.cpp. The
// tag values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// The statements walk their label, their fields and their ';' (LZ_PLSQL_WALK);
// the parts walk their fields.
// clang-format off
#define TESSARO_PLSQL_NODES(NODE, TAG) \
  /* CREATE [OR REPLACE]: its text form */ \
  NODE(TLzCreateOrReplace,            TLz_Node,       LZ_CTOR, nullptr, LZ_OWN_WALK,   ntNode) \
  NODE(TLzPlsql_Stmt,                 TLz_Node,       LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlStmt, 223) \
  NODE(TLzPlsql_Decl,                 TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlDecl, 224) \
  NODE(TLzPlsql_Block,                TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlBlock, 228) \
  NODE(TLzPlsql_VarDeclStmt,          TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlVarDeclStmt, 229) \
  NODE(TLzPlsql_DummyStmt,            TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlDummyStmt, 230) \
  NODE(TLzPlsql_ProcBasicStmt,        TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlProcBasicStmt, 231) \
  NODE(TLzPlsql_ExprLeftSide,         TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlExprLeftSide, 232) \
  NODE(TLzPlsql_AssignStmt,           TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlAssignStmt, 233) \
  NODE(TLzPlsql_SqlStmt,              TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlSqlStmt, 234) \
  NODE(TLzPlsql_CursorDeclStmt,       TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCursorDeclStmt, 235) \
  NODE(TLzPlsql_CursorParamDecl,      TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlCursorParamDecl, 236) \
  NODE(TLzPlsql_opt_declaration_expr, TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlOptDeclarationExpr, 237) \
  NODE(TLzPlsql_AttributeDatatype,    TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlAttributeDatatype, 238) \
  NODE(TLzPlsql_ElementSpec,          TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlElementSpec, 239) \
  NODE(TLzPlsql_ExitStmt,             TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlExitStmt, 240) \
  NODE(TLzPlsql_GotoStmt,             TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlGotoStmt, 241) \
  NODE(TLzPlsql_RaiseStmt,            TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlRaiseStmt, 242) \
  NODE(TLzPlsql_ReturnStmt,           TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlReturnStmt, 243) \
  NODE(TLzPlsql_CloseStmt,            TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCloseStmt, 244) \
  /* PIPE ROW shares the tag of CLOSE */ \
  NODE(TLzPlsql_PipeRowStmt,          TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCloseStmt) \
  NODE(TLzPlsql_OpenStmt,             TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlOpenStmt, 245) \
  NODE(TLzPlsql_OpenforStmt,          TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlOpenforStmt, 246) \
  NODE(TLzPlsql_FetchStmt,            TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlFetchStmt, 247) \
  NODE(TLzPlsql_ElsifStmt,            TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlElsifStmt, 248) \
  NODE(TLzPlsql_IfStmt,               TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlIfStmt, 249) \
  NODE(TLzPlsql_LoopStmt,             TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlLoopStmt, 250) \
  NODE(TLzPlsql_ForallStmt,           TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlForallStmt, 251) \
  NODE(TLzPlsql_CaseStmt,             TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCaseStmt, 252) \
  NODE(TLzPlsql_CaseExpr,             TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlCaseExpr, 253) \
  NODE(TLzPlsql_CaseExprWhenClause,   TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlCaseExprWhenClause, 254) \
  NODE(TLzPlsql_ExecImmeStmt,         TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlExecImmeStmt, 255) \
  NODE(TLzPlsql_Exceptionhandler,     TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlExceptionhandler, 256) \
  NODE(TLzPlsql_TableTypeDefStmt,     TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlTableTypeDefStmt, 257) \
  NODE(TLzPlsql_VarrayTypeDefStmt,    TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlVarrayTypeDefStmt, 258) \
  NODE(TLzPlsql_RecordTypeDefStmt,    TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlRecordTypeDefStmt, 259) \
  NODE(TLzPlsql_FieldDecl,            TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlFieldDecl, 260) \
  NODE(TLzPlSql_bounds_clause,        TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlBoundsClause, 261) \
  NODE(TLzPlSql_TableTypeDef_IndexBy, TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlTableTypeDefIndexBy, 262) \
  NODE(TLzPlsql_SubProgram,           TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlSubProgram, 263) \
  NODE(TLzPlsql_ParameterDecl,        TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlParameterDecl, 264) \
  NODE(TLzPlsql_ProcedureSpecStmt,    TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlProcedureSpecStmt, 265) \
  NODE(TLzPlsql_Trigger,              TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlTrigger, 266) \
  NODE(TLzPlsql_NullStmt,             TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlNullStmt, 267) \
  NODE(TLzPlsql_CreateType,           TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCreateType, 268) \
  NODE(TLzPlsql_Package,              TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlPackage, 269) \
  NODE(TLzPlsql_PragmaDeclStmt,       TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlPragmaDeclStmt, 270) \
  /* The REFERENCING clause of a trigger: its text form */ \
  NODE(TLz_OracleReferencingClause,   _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleReferencingClause, 298)
// clang-format on

LZ_NODE_TAG_ENUM(TLzPlsqlNodeTag, TESSARO_PLSQL_NODES)
