// The SQL Server parse nodes, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in mssqlnoderows.cpp. A
// class walked by its fields lists them before its class (Cls_FIELDS); a row
// with LZ_OWN_WALK says why its walk is written by hand. Rows without a tag
// value use a tag of the shared parse nodes (nodes/parsenoderows.h), which
// shared code names too. The tag values cross the automation boundary: they
// never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_MSSQL_NODES(NODE, TAG)                                                                  \
  /* Tag of the T-SQL element base and of the classes without a tag of their own */                    \
  NODE(_TMssqlElement,                TLz_Node,       LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlElement, 98)  \
  /* Walks the statement built from it */                                                              \
  NODE(_TMssqlStmt,                   _TMssqlElement, LZ_CTOR, LZ_PP(TMssqlStmtPP), LZ_OWN_WALK, ntMssqlStmt, 99) \
  NODE(_TMssqlErrorStmt,              _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlErrorStmt, 59) \
  /* The parts of its kind */                                                                          \
  NODE(_TMssqlExecute,                _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlExecute, 130) \
  /* Its own tokens first; the grammar sets the tag of its kind (the TAG rows below) */                \
  NODE(_TMssqlDummyStmt,              _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlDummyStmt, 89) \
  /* The index values only inside their parentheses */                                                 \
  NODE(_TMssqlTableHintItem,          _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlTableHintItem, 145) \
  /* Each later hint after its own separator */                                                        \
  NODE(_TMssqlTableHints,             _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlTableHints, 142) \
  NODE(_TMssqlForClause,              _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlForClause)    \
  NODE(_TMssqlForXmlClause,           _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlForXmlClause, 141) \
  /* The aggregate holders' own tokens around their arguments */                                       \
  NODE(TLz_MssqlCompute,              TLz_Node,       LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlCompute, 90)  \
  NODE(TLz_MssqlComputeClause,        _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlComputeClause, ntMssqlElement) \
  NODE(_TMssqlSchemaDeclarationItem,  _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlSchemaDeclarationItem, 146) \
  NODE(TMssqlOpenXml,                 TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlOpenXml)      \
  NODE(TMssqlOpenRowSet,              TLz_Node,       LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlOpenRowSet)   \
  /* SET, EXECUTE AS, GRANT, RAISERROR, cursors, transactions, DROP, conversations */                  \
  /* The parts of its kind */                                                                          \
  NODE(_TMssqlSet,                    _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlSet, 132)     \
  NODE(_TMssqlExecuteAs,              _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlExecuteAs, 131) \
  NODE(_TMssqlRevert,                 _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlRevert, 153)  \
  NODE(_TMssqlGrant,                  _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlGrant, 115)   \
  NODE(_TMssqlBeginTran,              _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlBeginTran, 116) \
  NODE(_TMssqlRaiserror,              _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlRaiserror, 137) \
  /* FETCH and GLOBAL are own tokens between the fields */                                             \
  NODE(_TMssqlFetch,                  _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlFetch, 100)   \
  /* WITH and AS are own tokens around the definition */                                             \
  NODE(_TMssqlWithas,                 _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlWithas, 126)  \
  NODE(_TMssqlDropNames,              _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlElement)      \
  NODE(_TMssqlDropTable,              _TMssqlDropNames, LZ_CTOR, nullptr, LZ_BASE_WALK, ntMssqlDropTable, 111) \
  NODE(_TMssqlDropView,               _TMssqlDropNames, LZ_CTOR, nullptr, LZ_BASE_WALK, ntMssqlDropView, 110) \
  NODE(_TMssqlDropIndexItem,          _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlDropIndexItem, 160) \
  NODE(_TMssqlDropIndex,              _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlDropIndex, 113) \
  /* These three walk their own token list: the tokens collected raw */                                \
  NODE(_TMssqlDropDbObject,           _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlDropDbObject, 114) \
  NODE(_TMssqlUpdatestatistics,       _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlUpdatestatistics, 155) \
  NODE(_TMssqlStmtStub,               _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlStmtStub, 156) \
  NODE(_TMssqlTruncateTable,          _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlTruncateTable, 334) \
  NODE(_TMssqlBulkInsertOption,       _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlElement)      \
  /* The source text pointer only with a source column */                                              \
  NODE(_TMssqlUpdateText,             _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlUpdateText, 147) \
  /* The WITH part only when WITH is written */                                                        \
  NODE(_TMssqlBulkInsert,             _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlBulkInsert, 159) \
  NODE(_TMssqlBeginDialogWithOption,  _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlBeginDialogWithOption, 103) \
  NODE(_TMssqlBeginDialog,            _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlBeginDialog, 102) \
  NODE(_TMssqlSendOnConversation,     _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlSendOnConversation, 104) \
  NODE(_TMssqlEndConversation,        _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlEndConversation, 101) \
  NODE(_TMssqlCreatetrigger,          _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlCreatetrigger, 120) \
  /* Walked by its text form */                                                                        \
  NODE(_TMssqlWithFunctionOption,     _TMssqlElement, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlWithFunctionOption, 144) \
  /* OUTPUT and MERGE */                                                                               \
  NODE(_TMssqlOutputClauseSelectItem, _TMssqlElement, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMssqlElement)      \
  /* Each of its two forms only when written */                                                        \
  NODE(TMssqlOutputClause,            TLz_Node,       LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMssqlOutputClause) \
  /* The parts of the action in use */                                                                 \
  NODE(_TMssqlMergeMatchClause,       _TMssqlElement, LZ_OWN_CTOR, nullptr, LZ_OWN_WALK, ntMssqlMergeMatchClause, 124) \
  /* Blocks, control of flow and routines: data walked by their statements */                          \
  NODE(_TMssqlBlock,                  _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlBlock, 105)   \
  NODE(_TMssqlIfElse,                 _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlIfElse, 106)  \
  NODE(_TMssqlReturn,                 _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlReturn, 107)  \
  NODE(_TMssqlUse,                    _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlUse, 108)     \
  NODE(_TMssqlGo,                     _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlGo, 109)      \
  NODE(_TMssqlDropProcedure,          _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlDropProcedure, 112) \
  NODE(_TMssqlPrint,                  _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlPrint, 117)   \
  /* The VARYING length holder's three items */                                                        \
  NODE(_TMssql_opt_declaration_expr,  _TMssqlElement, LZ_CTOR, LZ_PP(_TMssql_opt_declaration_exprPP), LZ_OWN_WALK, ntMssqlOptDeclarationExpr, 121) \
  NODE(_TMssql_ParameterDecl,         _TMssqlElement, LZ_CTOR, LZ_PP(_TMssql_ParameterDeclPP), LZ_FIELD_WALK, ntMssqlParameterDecl, 122) \
  NODE(_TMssqlCreateProcedure,        _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlCreateProcedure, 118) \
  NODE(_TMssqlCreateFunction,         _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlCreateFunction, 119) \
  /* The parts of its kind (a table variable's columns, a scalar's type and value) */                  \
  NODE(_TMssql_declare_var,           _TMssqlElement, LZ_CTOR, LZ_PP(_TMssql_declare_varPP), LZ_OWN_WALK, ntMssqlDeclareVar, 123) \
  NODE(_TMssqlDeclare,                _TMssqlElement, LZ_CTOR, nullptr, LZ_BASE_WALK,  ntMssqlDeclare, 125) \
  /* Kinds of _TMssqlDummyStmt the grammar sets */                                                     \
  TAG(ntMssqlContinue, 96)                                                                             \
  TAG(ntMssqlBreak, 97)                                                                                \
  TAG(ntMssqlDropError, 133) /* a DROP the grammar could not parse */                                  \
  TAG(ntMssqlLabel, 138)                                                                               \
  TAG(ntMssqlGoTo, 139)                                                                                \
  TAG(ntMssqlDbcc, 148)                                                                                \
  TAG(ntMssqlRestore, 149)                                                                             \
  TAG(ntMssqlBackup, 151)                                                                              \
  TAG(ntMssqlRevoke, 152)                                                                              \
  TAG(ntMssqlReadText, 154)                                                                            \
  /* Cursor and transaction commands the grammar builds as cursor and transaction nodes */            \
  TAG(ntMssqlOpen, 127)                                                                                \
  TAG(ntMssqlClose, 128)                                                                               \
  TAG(ntMssqlDeallocate, 129)                                                                          \
  TAG(ntMssqlCommit, 134)                                                                              \
  TAG(ntMssqlRollback, 135)                                                                            \
  TAG(ntMssqlSaveTran, 136)                                                                            \
  TAG(ntMssqlWaitFor, 150)                                                                             \
  /* A CREATE SCHEMA stub while it collects the statements it holds */                                 \
  TAG(ntMssqlSchemaCollecting, 157)
// clang-format on

LZ_NODE_TAG_ENUM(TLzMssqlNodeTag, TESSARO_MSSQL_NODES)
