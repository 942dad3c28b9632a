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

class TLzLexerMsaccess : public TLzCustomLexer {
 public:
  // Access has no token codes of its own beyond its keywords (codes 301 to
  // 586); the shared ones are in core/lzcodes.h.
  TLzLexerMsaccess();
  ~TLzLexerMsaccess() override = default;

  WideString ClassName() const override { return u"TLzLexerMsaccess"; }

  void RegisterKeywords() override;
  int32_t Scan() override;
  int32_t NextToken(TSourceToken& Token) override;

  // Generated from lzlexmsaccess.l.
  void RunScanAction(int32_t Rule);
  bool RunEofAction(int32_t Condition);

  int32_t KeywordCode = 0;

 private:
  void ScanOperatorRun();
};
