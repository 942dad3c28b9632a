// MS Access scanner: Access SQL text to tokens with the MS Access token codes.
//
// The automaton and the rule actions come from lzlexmsaccess.l (tools/lexgen);
// the actions call the runtime's shared helpers and the one below. Comments,
// strings, double-quoted identifiers and bracketed names are collected over
// several matches in the literal buffer and returned as one token. A date
// literal (#...#) is an identifier token.
#pragma once

#include <cstdint>

#include "core/lzlexlib.h"
#include "platform/wstr.h"

class TLzLexerMsaccess final : public TLzDialectLexer<TLzLexerMsaccess> {
 public:
  // Access has no token codes of its own beyond its keywords (codes 301 to
  // 586); the shared ones are in core/lzcodes.h.
  TLzLexerMsaccess();

  // Rule actions from lzlexmsaccess.l, the operator-run action and the typing of
  // its own tokens.
  TESSARO_DIALECT_SCANNER_MEMBERS;

  // How the comment rules read operator runs:

  // "*/" in a run closes one level; a date may start at "#".
  static constexpr TCommentForms kCommentForms{
      .TakesSteps = true, .RunClosesOneLevel = true, .DatesInComments = true};

  int32_t KeywordCode = 0;
};

// Compiled once, in lzlexmsaccess.cpp.
extern template class TLzDialectLexer<TLzLexerMsaccess>;
