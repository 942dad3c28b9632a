// Oracle scanner: Oracle SQL, PL/SQL and SQL*Plus text to tokens with the
// Oracle token codes.
//
// The automaton and the rule actions come from lzlexoracle.l (tools/lexgen); the
// actions call the runtime's shared helpers and the ones below. Comments,
// strings and double-quoted identifiers are collected over several matches in
// the literal buffer and returned as one token. While the runtime's SqlPlusMode
// is on (the lexing pass sets it for a SQL*Plus command line), a string or
// quoted identifier still open at the end of the line is returned as a string
// token there.
#pragma once

#include <cstdint>

#include "core/lzlexlib.h"
#include "platform/wstr.h"

class TLzLexerOracle final : public TLzDialectLexer<TLzLexerOracle> {
 public:
  // Oracle's own token codes (the shared ones are the runtime's; keywords have
  // codes from 301 to 1067).
  static constexpr int32_t cConcat = 283;      // ||

  TLzLexerOracle();

  // Rule actions from lzlexoracle.l, the operator-run action and the typing of
  // its own tokens.
  TESSARO_DIALECT_SCANNER_MEMBERS;

  // How the comment rules read operator runs:

  // only a hint opener nests; "*/" in a longer run closes the comment.
  static constexpr TCommentForms kCommentForms{.TakesSteps = true, .OnlyHintNests = true};
  // The typing of the tokens TypeText leaves (their text changes).
  int32_t TypeObject(TSourceToken& Token, int32_t Code);

  // One of , ( ) [ ] . ; $ : + - * / % ^ < > = !
  static bool IsPunctuationChar(WideChar Ch);

  // The last operator run: its length once cut, and the 1-based positions of
  // its first "/*" and of a "--" before it (0: none).
  int32_t OperatorLength = 0;
  int32_t SlashStarPos = 0;
  int32_t DashDashPos = 0;
  int32_t KeywordCode = 0;
  WideChar PeekChar = 0;

 private:
  // Rule action helpers.
  void NestHintComment();
  void LiteralLineBreak();
  void LiteralRun();
};

// Compiled once, in lzlexoracle.cpp.
extern template class TLzDialectLexer<TLzLexerOracle>;
