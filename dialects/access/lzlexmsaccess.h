// MS Access scanner: Access SQL text to tokens with the MS Access token codes.
//
// The automaton and the rule actions come from lzlexmsaccess.l (tools/lexgen);
// the actions call the helpers below. Comments, strings, double-quoted
// identifiers and bracketed names are collected over several matches in the
// literal buffer and returned as one token. A date literal (#...#) is an
// identifier token.
#pragma once

#include <cstdint>

#include "core/lzlexlib.h"
#include "platform/wstr.h"

class TLzLexerMsaccess : public TLzCustomLexer {
 public:
  // Lexical token codes (keywords have codes from 301 to 586).
  static constexpr int32_t cBlockComment = 257;
  static constexpr int32_t cLineComment = 258;
  static constexpr int32_t cWhiteSpace = 259;
  static constexpr int32_t cLineBreak = 260;
  static constexpr int32_t cNumber = 261;
  static constexpr int32_t cString = 262;
  static constexpr int32_t cInteger = 263;
  static constexpr int32_t cIdentifier = 264;
  static constexpr int32_t cOperator = 265;
  static constexpr int32_t cComparison = 266;
  static constexpr int32_t cBindVariable = 267;
  static constexpr int32_t cAssign = 268;     // :=
  static constexpr int32_t cDoubleDot = 269;  // ..
  static constexpr int32_t cShiftLeft = 270;  // <<
  static constexpr int32_t cShiftRight = 271; // >>
  static constexpr int32_t cUnknownChar = 274;
  static constexpr int32_t cVariable = 275;   // @name

  TLzLexerMsaccess();
  ~TLzLexerMsaccess() override = default;

  WideString ClassName() const override { return u"TLzLexerMsaccess"; }

  void RegisterKeywords() override;
  int32_t Scan() override;
  int32_t NextToken(TSourceToken& Token) override;

  // Generated from lzlexmsaccess.l.
  void RunScanAction(int32_t Rule);
  bool RunEofAction(int32_t Condition);

  // One of ~ ! # ^ & | ? $ % @ `
  static bool IsOperatorChar(WideChar Ch);
  // One of , ( ) [ ] . ; $ : + - * / % ^ < > =
  static bool IsPunctuationChar(WideChar Ch);

  // Literal buffer.
  void ClearBuffer() {
    LiteralText.clear();
    LiteralLength = 0;
  }
  void AppendToBuffer(const WideChar* Text, size_t Count) {
    LiteralText.append(Text, Count);
    LiteralLength = static_cast<int32_t>(LiteralText.size());
  }
  void AppendCharToBuffer(WideChar Ch) {
    LiteralText.push_back(Ch);
    LiteralLength = static_cast<int32_t>(LiteralText.size());
  }
  WideStringView GetBufferText() const { return LiteralText; }
  void SetBufferLength(size_t Count) {
    LiteralText.resize(Count);
    LiteralLength = static_cast<int32_t>(LiteralText.size());
  }

  int32_t CommentDepth = 0;
  int32_t KeywordCode = 0;
  WideString LiteralText;
  int32_t LiteralLength = 0;

 private:
  // Rule action helpers.
  void Collect() { AppendToBuffer(MatchText.data(), MatchText.size()); }
  bool InQuotedForm() const;
  void OpenLiteral(int32_t Condition);
  void OpenQuoted(int32_t Condition);
  void CloseLiteral(int32_t Code);
  void FinishLiteral(int32_t Code);
  void CloseComment();
  void OpenComment();
  void OpenPrefixedString();
  void OpenString();
  void StringRun();
  void QuotedRun();
  void LineComment();
  void ScanOperatorRun();
  void ScanDecimal();
  void ScanWord();

  // The token text is the literal buffer (set when a literal closes).
  bool TextFromLiteral = false;
};
