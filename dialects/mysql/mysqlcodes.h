// MySQL token codes by name: every keyword of the keyword table as kw<WORD>
// (generated from its rows).
#pragma once

#include <cstdint>

#include "core/lzcodes.h"

namespace mysql {

#define TESSARO_KEYWORD_TABLE "dialects/mysql/lzkeywordsmysql.inc"
#include "core/lzkeywordcodes.inc"

}  // namespace mysql
