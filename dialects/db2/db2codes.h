// DB2 token codes by name: every keyword of the keyword table as kw<WORD>
// (generated from its rows), and the codes the lexing pass writes.
#pragma once

#include <cstdint>

#include "core/lzcodes.h"

namespace db2 {

#define TESSARO_KEYWORD_TABLE "dialects/db2/lzkeywordsdb2.inc"
#include "core/lzkeywordcodes.inc"

// Codes the lexing pass writes.
enum TPassCode : int32_t {
  cScriptOptions = 278,  // a line comment holding script options
};

}  // namespace db2
