// MS Access token codes by name: every keyword of the keyword table as kw<WORD>
// (generated from its rows).
#pragma once

#include <cstdint>

#include "core/lzcodes.h"

namespace msaccess {

#define TESSARO_KEYWORD_TABLE "dialects/access/lzkeywordsmsaccess.inc"
#include "core/lzkeywordcodes.inc"

}  // namespace msaccess
