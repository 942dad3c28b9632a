// Oracle token codes by name: every keyword of the keyword table as kw<WORD>
// (generated from its rows), and the codes the lexing pass writes.
#pragma once

#include <cstdint>

#include "core/lzcodes.h"

namespace oracle {

#define TESSARO_KEYWORD_TABLE "dialects/oracle/lzkeywordsoracle.inc"
#include "core/lzkeywordcodes.inc"

// Codes the lexing pass writes.
enum TPassCode : int32_t {
  cNotDeferrable = 284,  // NOT before DEFERRABLE
  cForAll = 285,  // FOR before ALL or DIRECT_LOAD
};

}  // namespace oracle
