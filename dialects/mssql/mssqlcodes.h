// SQL Server token codes by name: every keyword of the keyword table as kw<WORD>
// (generated from its rows), and the codes the lexing pass writes.
#pragma once

#include <cstdint>

#include "core/lzcodes.h"

namespace mssql {

#define TESSARO_KEYWORD_TABLE "dialects/mssql/lzkeywordsmssql.inc"
#include "core/lzkeywordcodes.inc"

// Codes the lexing pass writes.
enum TPassCode : int32_t {
  cBeginSemicolon = 291,  // a semicolon right after BEGIN, BEGIN TRY or BEGIN CATCH
  cWithCheckOption = 292,  // WITH directly followed by CHECK OPTION
  cLockTable = 296,  // TABLE after LOCK
  cForeignKey = 297,  // FOREIGN before its column list
  cConstraintKey = 298,  // CONSTRAINT of a key constraint
  cPrimaryKey = 299,  // PRIMARY before its column list
  cUniqueKey = 300,  // UNIQUE before its column list
};

// The grammar's abort token: a look-ahead of this code forces the error branch;
// no scanner or pass produces it.
enum TGrammarCode : int32_t {
  cAbortToken = 1112,
};

}  // namespace mssql
