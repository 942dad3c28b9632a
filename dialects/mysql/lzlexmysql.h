// MySQL scanner: MySQL text to tokens with the MySQL token codes.
//
// The automaton and the rule actions come from lzlexmysql.l (tools/lexgen); the
// actions call the runtime's shared helpers and the ones below. Comments,
// strings and quoted identifiers (double-quoted, bracketed, backquoted) are
// collected over several matches in the literal buffer and returned as one
// token. In a string a backslash escapes the character after it, the quote
// included.
#pragma once

#include <cstdint>

#include "core/lzlexlib.h"
#include "platform/wstr.h"

class TLzLexerMySQL final : public TLzDialectLexer<TLzLexerMySQL> {
 public:
  // MySQL's own token codes (the shared ones are the runtime's; keywords have
  // codes from 301 to 1018).
  static constexpr int32_t cLabel = 282;      // name:

  TLzLexerMySQL();

  // Rule actions from lzlexmysql.l, the operator-run action and the typing of
  // its own tokens.
  TESSARO_DIALECT_SCANNER_MEMBERS;

  // How the comment rules read operator runs:

  // "*/" closes a level; "*/" in a longer run closes the comment.
  static constexpr TCommentForms kCommentForms{.TakesSteps = true, .CloseTakesStars = false};

  int32_t KeywordCode = 0;
};

// Compiled once, in lzlexmysql.cpp.
extern template class TLzDialectLexer<TLzLexerMySQL>;
