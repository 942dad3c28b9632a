// DB2 scanner: DB2 SQL and SQL PL text to tokens with the DB2 token codes.
//
// The automaton and the rule actions come from lzlexdb2.l (tools/lexgen); the
// actions call the runtime's shared helpers and the one below. Comments,
// strings and double-quoted names are collected over several matches in the
// literal buffer and returned as one token. When the statement delimiter is
// "@" (the DB2 driver sets it), an "@" is returned as the statement terminator.
#pragma once

#include <cstdint>

#include "core/lzlexlib.h"
#include "platform/wstr.h"

class TLzLexerdb2 final : public TLzDialectLexer<TLzLexerdb2> {
 public:
  // DB2's own token codes (the shared ones are the runtime's; keywords have
  // codes from 301 to 1149).
  static constexpr int32_t cLabel = 279;      // name:
  static constexpr int32_t cArrow = 280;      // ->

  TLzLexerdb2();

  // Rule actions from lzlexdb2.l, the operator-run action and the typing of
  // its own tokens.
  TESSARO_DIALECT_SCANNER_MEMBERS;

  // How the comment rules read operator runs:

  // "*"+"/" closes a level; "*/" in a longer run closes the comment.
  static constexpr TCommentForms kCommentForms{.TakesSteps = true};
  // The typing of the tokens TypeText leaves (their text changes).
  int32_t TypeObject(TSourceToken& Token, int32_t Code);

  int32_t KeywordCode = 0;
};

// Compiled once, in lzlexdb2.cpp.
extern template class TLzDialectLexer<TLzLexerdb2>;
