// The MySQL parse node classes, each declared once (see "Node rows" in
// core/u_nodes.h): class, base, constructor, printer, walk and tag. The tag
// enumerators come from here, the class definitions in mysqlnodes.cpp. The
// tag values cross the automation boundary: they never change.
#pragma once

#include <cstdint>

#include "core/nodetags.h"

// clang-format off
#define TESSARO_MYSQL_NODES(NODE, TAG)                                                                   \
  /* Routine definitions, their parameters and BEGIN ... END blocks */                                  \
  NODE(TLz_MySQLFuncParam,     TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlFuncParam, 336)       \
  NODE(TLz_MySQLBlock,         TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlBlock, 337)           \
  NODE(_TMySQLCreateFunction,  TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlCreateFunction, 338)  \
  NODE(_TMySQLCreateProcedure, TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlCreateProcedure, 339) \
  NODE(_TMySQLCreateTrigger,   TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlCreateTrigger, 340)   \
  /* RETURN and DECLARE, walked by their fields */                                                      \
  NODE(_TMySQLReturn,          TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlReturn, 341)          \
  NODE(_TMysqlDeclare,         TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlDeclare, 342)         \
  /* A statement kept as its tokens: the own token list */                                              \
  NODE(_TMysqlSet,             TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMysqlSet, 343)             \
  /* The control statements, walked by their fields */                                                  \
  NODE(_TMysqlCaseStmt,        TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlCaseStmt, 344)        \
  NODE(_TMySQLElseIf,          TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlElseIf, 345)          \
  NODE(_TMySQLIfStmt,          TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlIfStmt, 346)          \
  NODE(_TMySQLLoopStmt,        TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlLoopStmt, 347)        \
  NODE(_TMySQLRepeatStmt,      TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlRepeatStmt, 348)      \
  NODE(_TMySQLWhileStmt,       TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlWhileStmt, 349)       \
  NODE(_TMysqlOpenCursor,      TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlOpenCursor, 350)      \
  NODE(_TMysqlFetchCursor,     TLz_Node, LZ_CTOR, nullptr, LZ_FIELD_WALK, ntMysqlFetchCursor, 351)      \
  /* Clause elements that print themselves: their text forms */                                         \
  NODE(_TMySQLCastTypename,    TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMySQLCastTypename)         \
  NODE(_TMySQLIndexHint,       TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMysqlIndexHint, 354)       \
  NODE(_TMySQLSelectHints,     TLz_Node, LZ_CTOR, nullptr, LZ_OWN_WALK,   ntMysqlSelectHints, 355)
// clang-format on

LZ_NODE_TAG_ENUM(TLzMysqlNodeTag, TESSARO_MYSQL_NODES)
