// SQL Server scanner: Transact-SQL text to tokens with the SQL Server token codes.
//
// The automaton and the rule actions come from lzlexmssql.l (tools/lexgen); the
// actions call the runtime's shared helpers and the ones below. Comments,
// strings and quoted names are collected over several matches in the literal
// buffer and returned as one token.
#pragma once

#include <cstdint>

#include "core/lzlexlib.h"
#include "platform/wstr.h"

class TLzLexerMssql final : public TLzDialectLexer<TLzLexerMssql> {
 public:
  // SQL Server's own token codes (the shared ones are the runtime's; keywords
  // have codes from 301, global variables 1122-1154).
  static constexpr int32_t cReal = cNumber;     // 261
  static constexpr int32_t cLabel = 276;
  static constexpr int32_t cStarEquals = 277;   // *=
  static constexpr int32_t cEqualsStar = 278;   // =*
  static constexpr int32_t cDoubleColon = 290;  // ::

  TLzLexerMssql();

  // Rule actions from lzlexmssql.l, the operator-run action and the typing of
  // its own tokens.
  TESSARO_DIALECT_SCANNER_MEMBERS;

  // "@@" and a name of the global-variable table (case-insensitive).
  bool FindGlobalVariable(WideStringView Text, int32_t& Code) const;

  int32_t WorkLength = 0;
  int32_t CommentOpenPos = 0;
  int32_t LineCommentPos = 0;
  int32_t LookupCode = 0;
  WideChar Lookahead = 0;
  WideChar Lookahead2 = 0;
  // The literal buffer (the runtime's LiteralText) under this scanner's name.
  WideString& Literal = LiteralText;

 private:
  // Rule action helpers.
  void ScanStringRunEnd();
  void CollectDoubledOrClose(WideChar Closer);
  void ScanVariable();
  void ScanLabel();
};

// Compiled once, in lzlexmssql.cpp.
extern template class TLzDialectLexer<TLzLexerMssql>;
