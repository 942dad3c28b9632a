// SQL Server scanner: Transact-SQL text to tokens with the SQL Server token codes.
//
// The automaton and the rule actions come from lzlexmssql.l (tools/lexgen); the
// actions call the helpers below. Comments, strings and quoted names are
// collected over several matches in the literal buffer and returned as one token.
#pragma once

#include <cstdint>

#include "core/lzlexlib.h"
#include "platform/wstr.h"

class TLzLexerMssql : public TLzCustomLexer {
 public:
  // Lexical token codes (keywords have codes from 301, global variables 1122-1154).
  static constexpr int32_t cBlockComment = 257;
  static constexpr int32_t cLineComment = 258;
  static constexpr int32_t cWhiteSpace = 259;
  static constexpr int32_t cLineBreak = 260;
  static constexpr int32_t cReal = 261;
  static constexpr int32_t cString = 262;
  static constexpr int32_t cInteger = 263;
  static constexpr int32_t cIdentifier = 264;
  static constexpr int32_t cOperator = 265;
  static constexpr int32_t cComparison = 266;
  static constexpr int32_t cBindVariable = 267;
  static constexpr int32_t cAssign = 268;       // :=
  static constexpr int32_t cShiftLeft = 270;    // <<
  static constexpr int32_t cShiftRight = 271;   // >>
  static constexpr int32_t cUnknownChar = 274;
  static constexpr int32_t cVariable = 275;
  static constexpr int32_t cLabel = 276;
  static constexpr int32_t cStarEquals = 277;   // *=
  static constexpr int32_t cEqualsStar = 278;   // =*
  static constexpr int32_t cDoubleColon = 290;  // ::

  TLzLexerMssql();
  ~TLzLexerMssql() override = default;

  WideString ClassName() const override { return u"TLzLexerMssql"; }

  void RegisterKeywords() override;
  int32_t Scan() override;
  int32_t NextToken(TSourceToken& Token) override;

  // Generated from lzlexmssql.l.
  void RunScanAction(int32_t Rule);
  bool RunEofAction(int32_t Condition);

  // "@@" and a name of the global-variable table (case-insensitive).
  bool FindGlobalVariable(WideStringView Text, int32_t& Code) const;
  // One of ~ ! @ # ^ & | ? $ % and the grave accent.
  static bool IsOperatorChar(WideChar Ch);
  // One of , ( ) [ ] . ; $ : + - * / % ^ < > =
  static bool IsPunctuationChar(WideChar Ch);

  // Literal buffer.
  void ClearBuffer() {
    Literal.clear();
    LiteralLength = 0;
  }
  void AppendToBuffer(const WideChar* Text, size_t Count) {
    Literal.append(Text, Count);
    LiteralLength = static_cast<int32_t>(Literal.size());
  }
  void AppendCharToBuffer(WideChar Ch) {
    Literal.push_back(Ch);
    LiteralLength = static_cast<int32_t>(Literal.size());
  }
  WideStringView GetBufferText() const { return Literal; }
  void SetBufferLength(size_t Count) {
    Literal.resize(Count);
    LiteralLength = static_cast<int32_t>(Literal.size());
  }

  int32_t CommentDepth = 0;
  int32_t WorkLength = 0;
  int32_t CommentOpenPos = 0;
  int32_t LineCommentPos = 0;
  int32_t LookupCode = 0;
  WideChar Lookahead = 0;
  WideChar Lookahead2 = 0;
  WideString Literal;
  int32_t LiteralLength = 0;

 private:
  // Rule action helpers.
  void Collect() { AppendToBuffer(MatchText.data(), MatchText.size()); }
  void OpenLiteral(int32_t Condition);
  void CloseLiteral(int32_t Code);
  void FinishLiteral(int32_t Code);
  void ScanQuoteBackslashQuote();
  void ScanStringRunEnd();
  void CollectDoubledOrClose(WideChar Closer);
  void ScanOperatorRun();
  void ScanDecimal();
  void ScanWord();
  void ScanVariable();
  void ScanLabel();

  // The token text is the literal buffer (set when a literal closes).
  bool TextFromLiteral = false;
};
