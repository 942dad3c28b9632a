// DB2 token codes by name: every keyword of the keyword table as kw<WORD>
// (generated from its rows), and the codes the lexing pass writes.
#pragma once

#include <cstdint>

#include "core/lzcodes.h"

namespace db2 {

enum TKeywordCode : int32_t {
#define TESSARO_KEYWORD(word, code, cls) kw##word = code,
#include "dialects/db2/lzkeywordsdb2.inc"
#undef TESSARO_KEYWORD
};

// Codes the lexing pass writes.
enum TPassCode : int32_t {
  cScriptOptions = 278,  // a line comment holding script options
};

// The shared keyword codes agree with this table.
static_assert(kwSELECT == int32_t{kwSelect});
static_assert(kwINSERT == int32_t{kwInsert});
static_assert(kwDELETE == int32_t{kwDelete});
static_assert(kwUPDATE == int32_t{kwUpdate});
static_assert(kwFOR == int32_t{kwFor});
static_assert(kwCREATE == int32_t{kwCreate});
static_assert(kwWITH == int32_t{kwWith});
static_assert(kwEND == int32_t{kwEnd});
static_assert(kwDECLARE == int32_t{kwDeclare});
static_assert(kwCASE == int32_t{kwCase});
static_assert(kwON == int32_t{kwOn});
static_assert(kwJOIN == int32_t{kwJoin});
static_assert(kwVALUES == int32_t{kwValues});
static_assert(kwALL == int32_t{kwAll});
static_assert(kwAS == int32_t{kwAs});
static_assert(kwUNION == int32_t{kwUnion});
static_assert(kwTHEN == int32_t{kwThen});
static_assert(kwELSE == int32_t{kwElse});
static_assert(kwBEGIN == int32_t{kwBegin});
static_assert(kwEXCEPT == int32_t{kwExcept});
static_assert(kwINTERSECT == int32_t{kwIntersect});
static_assert(kwGRANT == int32_t{kwGrant});
static_assert(kwALTER == int32_t{kwAlter});
static_assert(kwRETURN == int32_t{kwReturn});
static_assert(kwEXECUTE == int32_t{kwExecute});
static_assert(kwGO == int32_t{kwGo});
static_assert(kwPROCEDURE == int32_t{kwProcedure});
static_assert(kwFUNCTION == int32_t{kwFunction});
static_assert(kwPACKAGE == int32_t{kwPackage});
static_assert(kwTO == int32_t{kwTo});

}  // namespace db2
