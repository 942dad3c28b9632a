// MS Access token codes by name: every keyword of the keyword table as kw<WORD>
// (generated from its rows).
#pragma once

#include <cstdint>

#include "core/lzcodes.h"

namespace msaccess {

enum TKeywordCode : int32_t {
#define TESSARO_KEYWORD(word, code, cls) kw##word = code,
#include "dialects/access/lzkeywordsmsaccess.inc"
#undef TESSARO_KEYWORD
};

// The shared keyword codes agree with this table.
static_assert(kwSELECT == int32_t{kwSelect});
static_assert(kwINSERT == int32_t{kwInsert});
static_assert(kwDELETE == int32_t{kwDelete});
static_assert(kwUPDATE == int32_t{kwUpdate});
static_assert(kwCREATE == int32_t{kwCreate});
static_assert(kwWITH == int32_t{kwWith});
static_assert(kwEND == int32_t{kwEnd});
static_assert(kwCASE == int32_t{kwCase});
static_assert(kwON == int32_t{kwOn});
static_assert(kwJOIN == int32_t{kwJoin});
static_assert(kwVALUES == int32_t{kwValues});
static_assert(kwALL == int32_t{kwAll});
static_assert(kwAS == int32_t{kwAs});
static_assert(kwUNION == int32_t{kwUnion});
static_assert(kwTHEN == int32_t{kwThen});
static_assert(kwELSE == int32_t{kwElse});
static_assert(kwALTER == int32_t{kwAlter});
static_assert(kwPROCEDURE == int32_t{kwProcedure});

}  // namespace msaccess
