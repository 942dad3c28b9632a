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
  NODE(_TLzPlsql_Stmt,                 TLz_Node,       LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlStmt, 223) \
  NODE(TLzPlsql_Decl,                 TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_DeclPP), LZ_OWN_WALK, ntPlsqlDecl, 224) \
  NODE(TlzPlsql_ProcSect,             TLzPlsql_Node, LZ_CTOR, LZ_PP(TlzPlsql_ProcSectPP), LZ_OWN_WALK, ntPlsqlProcSect, 226) \
  NODE(_TLzPlsql_Block,                _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlBlock, 228) \
  NODE(_TLzPlsql_VarDeclStmt,          _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlVarDeclStmt, 229) \
  NODE(_TLzPlsql_DummyStmt,            _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlDummyStmt, 230) \
  NODE(_TLzPlsql_ProcBasicStmt,        _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlProcBasicStmt, 231) \
  NODE(TLzPlsql_ExprLeftSide,         TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_ExprLeftSidePP), LZ_OWN_WALK, ntPlsqlExprLeftSide, 232) \
  NODE(_TLzPlsql_AssignStmt,           _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlAssignStmt, 233) \
  NODE(_TLzPlsql_SqlStmt,              _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlSqlStmt, 234) \
  NODE(_TLzPlsql_CursorDeclStmt,       _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCursorDeclStmt, 235) \
  NODE(TLzPlsql_CursorParamDecl,      TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_CursorParamDeclPP), LZ_OWN_WALK, ntPlsqlCursorParamDecl, 236) \
  NODE(TLzPlsql_opt_declaration_expr, TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_opt_declaration_exprPP), LZ_OWN_WALK, ntPlsqlOptDeclarationExpr, 237) \
  NODE(TLzPlsql_AttributeDatatype,    TLzPlsql_Node, LZ_CTOR, nullptr, LZ_OWN_WALK, ntPlsqlAttributeDatatype, 238) \
  NODE(TLzPlsql_ElementSpec,          TLzPlsql_Node, LZ_CTOR, nullptr, LZ_OWN_WALK, ntPlsqlElementSpec, 239) \
  NODE(_TLzPlsql_ExitStmt,             _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlExitStmt, 240) \
  NODE(_TLzPlsql_GotoStmt,             _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlGotoStmt, 241) \
  NODE(_TLzPlsql_RaiseStmt,            _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlRaiseStmt, 242) \
  NODE(_TLzPlsql_ReturnStmt,           _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlReturnStmt, 243) \
  NODE(_TLzPlsql_CloseStmt,            _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCloseStmt, 244) \
  /* PIPE ROW shares the tag of CLOSE */ \
  NODE(_TLzPlsql_PipeRowStmt,          _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCloseStmt) \
  NODE(_TLzPlsql_OpenStmt,             _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlOpenStmt, 245) \
  NODE(_TLzPlsql_OpenforStmt,          _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlOpenforStmt, 246) \
  NODE(_TLzPlsql_FetchStmt,            _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlFetchStmt, 247) \
  NODE(_TLzPlsql_ElsifStmt,            _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlElsifStmt, 248) \
  NODE(_TLzPlsql_IfStmt,               _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlIfStmt, 249) \
  NODE(_TLzPlsql_LoopStmt,             _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlLoopStmt, 250) \
  NODE(_TLzPlsql_ForallStmt,           _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlForallStmt, 251) \
  NODE(_TLzPlsql_CaseStmt,             _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCaseStmt, 252) \
  NODE(TLzPlsql_CaseExpr,             TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_CaseExprPP), LZ_OWN_WALK, ntPlsqlCaseExpr, 253) \
  NODE(TLzPlsql_CaseExprWhenClause,   TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_CaseExprWhenClausePP), LZ_OWN_WALK, ntPlsqlCaseExprWhenClause, 254) \
  NODE(_TLzPlsql_ExecImmeStmt,         _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlExecImmeStmt, 255) \
  NODE(TLzPlsql_Exceptionhandler,     TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_ExceptionhandlerPP), LZ_OWN_WALK, ntPlsqlExceptionhandler, 256) \
  NODE(_TLzPlsql_TableTypeDefStmt,     _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlTableTypeDefStmt, 257) \
  NODE(_TLzPlsql_VarrayTypeDefStmt,    _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlVarrayTypeDefStmt, 258) \
  NODE(_TLzPlsql_RecordTypeDefStmt,    _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlRecordTypeDefStmt, 259) \
  NODE(TLzPlsql_FieldDecl,            TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_FieldDeclPP), LZ_OWN_WALK, ntPlsqlFieldDecl, 260) \
  NODE(TLzPlSql_bounds_clause,        TLzPlsql_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlBoundsClause, 261) \
  NODE(TLzPlSql_TableTypeDef_IndexBy, TLzPlsql_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntPlsqlTableTypeDefIndexBy, 262) \
  NODE(_TLzPlsql_SubProgram,           _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlSubProgram, 263) \
  NODE(TLzPlsql_ParameterDecl,        TLzPlsql_Node, LZ_CTOR, LZ_PP(TLzPlsql_ParameterDeclPP), LZ_OWN_WALK, ntPlsqlParameterDecl, 264) \
  NODE(_TLzPlsql_ProcedureSpecStmt,    _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlProcedureSpecStmt, 265) \
  NODE(_TLzPlsql_Trigger,              _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlTrigger, 266) \
  NODE(_TLzPlsql_NullStmt,             _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlNullStmt, 267) \
  NODE(_TLzPlsql_CreateType,           _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlCreateType, 268) \
  NODE(_TLzPlsql_Package,              _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlPackage, 269) \
  NODE(_TLzPlsql_PragmaDeclStmt,       _TLzPlsql_Stmt,  LZ_CTOR, nullptr, LZ_PLSQL_WALK, ntPlsqlPragmaDeclStmt, 270) \
  /* The REFERENCING clause of a trigger: its text form */ \
  NODE(TLz_OracleReferencingClause,   _TOracleElement, LZ_CTOR, nullptr, LZ_OWN_WALK, ntOracleReferencingClause, 298)
// clang-format on

LZ_NODE_TAG_ENUM(TLzPlsqlNodeTag, TESSARO_PLSQL_NODES)
