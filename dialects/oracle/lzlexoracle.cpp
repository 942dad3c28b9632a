#include "dialects/oracle/lzlexoracle.h"

#include <algorithm>

#include "core/sourcetoken.h"
#include "lzlexoracle_tables.h"
#include "platform/textcompare.h"

namespace lzlexoracle {

#define TESSARO_KEYWORD_TABLE "dialects/oracle/lzkeywordsoracle.inc"
#include "core/lzkeywordrows.inc"

constexpr TLzOperatorCode kOperators[] = {kShiftLeftOperator, kShiftRightOperator,
                                           kDoubleDotOperator};

constexpr WideStringView kPunctuation = u",()[].;$:+-*/%^<>=!";

}  // namespace lzlexoracle

bool TLzLexerOracle::IsPunctuationChar(WideChar Ch) { return IsOneOf(Ch, lzlexoracle::kPunctuation); }

// "/*" inside a comment: only a hint opener "/*+" alone opens a nested level;
// any other "/*" is comment text.
void TLzLexerOracle::NestHintComment() {
  if (MatchText == u"/*+") {
    ++CommentDepth;
    TruncateMatch(2);
    Collect();
  } else {
    TakeCommentRun(1);
  }
}

// Line breaks inside a string or quoted identifier: text, except in line mode,
// where the literal ends before them.
void TLzLexerOracle::LiteralLineBreak() {
  if (SqlPlusMode) {
    TruncateMatch(0);
    FinishLiteral(cString);
  } else {
    Collect();
  }
}

// A run of string or quoted-identifier text. A line feed after it joins it,
// except in line mode, where the literal ends before the line break.
void TLzLexerOracle::LiteralRun() {
  Collect();
  const int32_t next = TLzCustomLexer::PeekChar();
  if (next != u'\n') return;
  if (SqlPlusMode) {
    if (MatchText.back() == u'\r') {
      SetBufferLength(LiteralText.size() - 1);
      TruncateMatch(MatchText.size() - 1);
    }
    FinishLiteral(cString);
  } else {
    NextChar();
    AppendCharToBuffer(u'\n');
  }
}

// A run of operator characters.
void TLzLexerOracle::ScanOperatorRun() {
  if (OperatorRunInCommentOrString()) return;
  const WideStringView run = MatchText;
  // The run is cut at the first comment opener: "--" is looked for only
  // before the first "/*" (the rest of a long run may be read by many
  // matches).
  const size_t slashStar = run.find(u"/*");
  const size_t dashes = run.substr(0, std::min(slashStar, run.size())).find(u"--");
  SlashStarPos = slashStar == WideStringView::npos ? 0 : static_cast<int32_t>(slashStar) + 1;
  DashDashPos = dashes == WideStringView::npos ? 0 : static_cast<int32_t>(dashes) + 1;
  const size_t n = WithoutTrailingSigns(run, std::min({run.size(), slashStar, dashes}));
  OperatorLength = static_cast<int32_t>(n);
  ReturnOperatorRun(n, lzlexoracle::kPunctuation, u".:&", cConcat);
}

int32_t TLzLexerOracle::TypeText(uint8_t& Type, WideStringView Text, int32_t Code) {
  switch (Code) {
    case cConcat: Type = ttDialectClass55; return Code;
    case cOuterJoin: Type = ttMultiCharOperator; return Code;
    case cBindVariable: return 0;  // its text and layout change: TypeObject
    default: return TypeShared(Type, Text, Code);
  }
}

int32_t TLzLexerOracle::TypeObject(TSourceToken& Token, int32_t Code) {
  // A bind variable (the one code TypeText leaves): a quoted bind name may
  // span lines; the text drops its CR LF pairs, the raw text keeps them.
  Token.TokenType = ttBindVariable;
  Token.EditRareLayout().RawText = Token.SourceCode;
  const WideString& text = Token.RareLayout().RawText;
  WideString joined;
  joined.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      ++i;
      continue;
    }
    joined.push_back(text[i]);
  }
  Token.SourceCode = std::move(joined);
  return Code;
}

TESSARO_DEFINE_DIALECT_SCANNER(TLzLexerOracle, OracleLexTables::Tables, lzlexoracle::kKeywords,
                               lzlexoracle::kOperators);
