#include "dialects/oracle/lzlexoracle.h"

#include <algorithm>
#include <iterator>

#include "core/sourcetoken.h"
#include "lzlexoracle_tables.h"
#include "platform/textcompare.h"

namespace lzlexoracle {

struct TKeyword {
  const char* Word;
  int16_t Code;
  uint8_t Class;
};

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TKeyword kKeywords[] = {
#include "dialects/oracle/lzkeywordsoracle.inc"
};
#undef TESSARO_KEYWORD

// Token type of a single-character token.
uint8_t CharTokenType(int32_t code) {
  switch (code) {
    case '$': return ttDollar;
    case '(': return ttLeftParenthesis;
    case ')': return ttRightParenthesis;
    case '*': return ttAsterisk;
    case '+': return ttPlus;
    case ',': return ttComma;
    case '-': return ttMinus;
    case '.': return ttPeriod;
    case '/': return ttSlash;
    case ':': return ttColon;
    case ';': return ttSemicolon;
    case '<': return ttLess;
    case '=': return ttEquals;
    case '>': return ttGreater;
    case '@': return ttAtSign;
    case '[': return ttLeftBracket;
    case ']': return ttRightBracket;
    case '^': return ttCaret;
    default: return ttOtherChar;
  }
}

bool IsOneOf(WideChar ch, WideStringView set) { return set.find(ch) != WideStringView::npos; }

}  // namespace lzlexoracle

TLzLexerOracle::TLzLexerOracle() { RegisterKeywords(); }

void TLzLexerOracle::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  Keywords.reserve(std::size(lzlexoracle::kKeywords));
  for (const lzlexoracle::TKeyword& kw : lzlexoracle::kKeywords) {
    WideString word;
    for (const char* p = kw.Word; *p != 0; ++p) word.push_back(static_cast<WideChar>(*p));
    AddKeyword(word, kw.Code, kw.Class);
  }
  // The binary search needs the comparison's order; a row out of place must not
  // hide a word.
  std::stable_sort(Keywords.begin(), Keywords.end(), [](const TRWord& a, const TRWord& b) {
    return CompareTextInvariant(a.Word, b.Word) < 0;
  });
}

bool TLzLexerOracle::IsOperatorChar(WideChar Ch) { return lzlexoracle::IsOneOf(Ch, u"~!@#^&|`?$%"); }

bool TLzLexerOracle::IsPunctuationChar(WideChar Ch) {
  return lzlexoracle::IsOneOf(Ch, u",()[].;$:+-*/%^<>=!");
}

int32_t TLzLexerOracle::Scan() {
  TextFromLiteral = false;
  return RunAutomaton(*this, OracleLexTables::Tables);
}

// Inside a string or a double-quoted identifier an opener of another form is
// text of the form being collected.
bool TLzLexerOracle::InQuotedForm() const {
  return StartCondition == OracleLexTables::STRING || StartCondition == OracleLexTables::DQUOTE;
}

void TLzLexerOracle::OpenLiteral(int32_t Condition) {
  SetStartState(Condition);
  ClearBuffer();
  Collect();
}

void TLzLexerOracle::FinishLiteral(int32_t Code) {
  SetStartState(OracleLexTables::NORMAL);
  TextFromLiteral = true;
  ReturnToken(Code);
}

void TLzLexerOracle::CloseLiteral(int32_t Code) {
  Collect();
  FinishLiteral(Code);
}

// "*/" inside a comment: closes a nested level, or the comment.
void TLzLexerOracle::CloseComment() {
  Collect();
  if (CommentDepth > 0)
    --CommentDepth;
  else
    FinishLiteral(cBlockComment);
}

// "/*" inside a comment: only a hint opener "/*+" alone opens a nested level;
// any other "/*" is comment text.
void TLzLexerOracle::NestComment() {
  if (MatchText == u"/*+") {
    ++CommentDepth;
    TruncateMatch(2);
  } else {
    TruncateMatch(1);
  }
  Collect();
}

void TLzLexerOracle::OpenComment() {
  if (InQuotedForm()) {
    TruncateMatch(MatchText.size() - 1);
    Collect();
    return;
  }
  CommentDepth = 0;
  TruncateMatch(2);
  OpenLiteral(OracleLexTables::COMMENT);
}

// N', n', Q' or q': in a string the letter is text and the quote is scanned
// again; in a quoted identifier both are text.
void TLzLexerOracle::OpenPrefixedString() {
  if (StartCondition == OracleLexTables::STRING) {
    TruncateMatch(1);
    Collect();
  } else if (StartCondition == OracleLexTables::DQUOTE) {
    Collect();
  } else {
    OpenLiteral(OracleLexTables::STRING);
  }
}

void TLzLexerOracle::OpenString() {
  if (StartCondition == OracleLexTables::DQUOTE)
    Collect();
  else
    OpenLiteral(OracleLexTables::STRING);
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

void TLzLexerOracle::LineComment() {
  if (StartCondition == OracleLexTables::COMMENT || InQuotedForm()) {
    TruncateMatch(1);
    Collect();
  } else {
    ReturnToken(cLineComment);
  }
}

void TLzLexerOracle::ScanDecimal() {
  if (MatchText.back() == u'.' && TLzCustomLexer::PeekChar() == u'.') {
    TruncateMatch(MatchText.size() - 1);
    ReturnToken(cInteger);
  } else {
    ReturnToken(cNumber);
  }
}

void TLzLexerOracle::ScanWord() {
  int32_t code = 0;
  if (FindKeyword(MatchText, code)) {
    KeywordCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cIdentifier);
  }
}

// A run of operator characters.
void TLzLexerOracle::ScanOperatorRun() {
  const WideStringView run = MatchText;
  if (StartCondition == OracleLexTables::COMMENT) {
    // "*/" in the run ends the comment, whatever the nesting depth.
    const size_t close = run.find(u"*/");
    if (close != WideStringView::npos) {
      TruncateMatch(close + 2);
      CloseLiteral(cBlockComment);
      CommentDepth = 0;
    } else {
      TruncateMatch(1);
      Collect();
    }
    return;
  }
  if (StartCondition == OracleLexTables::STRING) {
    TruncateMatch(1);
    Collect();
    return;
  }
  // A comment opener inside the run ends it.
  size_t n = run.size();
  const size_t slashStar = run.find(u"/*");
  const size_t dashes = run.find(u"--");
  SlashStarPos = slashStar == WideStringView::npos ? 0 : static_cast<int32_t>(slashStar) + 1;
  DashDashPos = dashes == WideStringView::npos ? 0 : static_cast<int32_t>(dashes) + 1;
  n = std::min({n, slashStar, dashes});
  // Trailing signs go to the next token unless the run holds a special
  // operator character before them.
  while (n > 1 && (run[n - 1] == u'+' || run[n - 1] == u'-')) {
    bool special = false;
    for (size_t i = 0; i + 1 < n; ++i) {
      if (IsOperatorChar(run[i])) {
        special = true;
        break;
      }
    }
    if (special) break;
    --n;
  }
  TruncateMatch(n);
  OperatorLength = static_cast<int32_t>(n);
  const WideStringView text = MatchText;
  const WideChar first = text[0];
  if (n == 1 && (IsPunctuationChar(first) || first == u'@')) {
    ReturnChar(first);
  } else if (n >= 2 && lzlexoracle::IsOneOf(text[n - 2], u"*+-/<=>") &&
             lzlexoracle::IsOneOf(text[n - 1], u".:&")) {
    TruncateMatch(n - 1);
    if (n - 1 == 1)
      ReturnChar(first);
    else
      ReturnToken(cOperator);
  } else if (text == u".*") {
    TruncateMatch(1);
    ReturnChar(u'.');
  } else if (n >= 2 && first == u'@') {
    TruncateMatch(1);
    ReturnChar(u'@');
  } else if (n >= 2 && text[0] == u'|' && text[1] == u'|') {
    TruncateMatch(2);
    ReturnToken(cConcat);
  } else {
    ReturnToken(cOperator);
  }
}

int32_t TLzLexerOracle::NextToken(TSourceToken& Token) {
  int32_t code = Scan();
  Token.TokenCode = code;
  TakeTokenPosition(Token);
  if (code == 0) return 0;

  if (code > 0 && code < 255) {
    Token.SourceCode.assign(1, static_cast<WideChar>(code));
    Token.TokenType = lzlexoracle::CharTokenType(code);
    return code;
  }
  const WideStringView text =
      TextFromLiteral ? WideStringView(LiteralText) : WideStringView(MatchText);
  Token.SourceCode.assign(text);
  switch (code) {
    case cLineComment: Token.TokenType = ttDoubleHyphenComment; break;
    case cBlockComment: Token.TokenType = ttSlashStarComment; break;
    case cWhiteSpace: Token.TokenType = ttWhiteSpace; break;
    case cLineBreak: Token.TokenType = ttReturn; break;
    case cNumber:
    case cInteger: Token.TokenType = ttNumber; break;
    case cString: Token.TokenType = ttSingleQuoteString; break;
    case cComparison: Token.TokenType = ttMultiCharOperator; break;
    case cConcat: Token.TokenType = ttDialectClass55; break;
    case cOuterJoin: Token.TokenType = ttMultiCharOperator; break;
    case cUnknownChar: Token.TokenType = ttOtherChar; break;
    case cBindVariable: {
      // A quoted bind name may span lines: the text drops its CR LF pairs, the
      // raw text keeps them.
      Token.TokenType = ttBindVariable;
      Token.RawText.assign(text);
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
      break;
    }
    case cIdentifier:
      if (!text.empty() && text[0] == u'"')
        Token.TokenType = ttDoubleQuotedName;
      else
        Token.TokenType = IsAddedKeyword(text) ? ttKeyword : ttIdentifier;
      break;
    case cOperator:
      Token.TokenType = ttMultiCharOperator;
      if (text == u"?") {
        if (PlaceholderAsIdentifier) code = cIdentifier;
      } else if (text == u"<<") {
        code = cShiftLeft;
        Token.TokenType = ttShiftLeft;
      } else if (text == u">>") {
        code = cShiftRight;
        Token.TokenType = ttShiftRight;
      } else if (text == u":=") {
        code = cAssign;
      } else if (text == u"..") {
        code = cDoubleDot;
      }
      break;
    default:
      // A keyword: typed by its class.
      if (KeywordClass == 11) {
        Token.TokenType = IsAddedKeyword(text) ? ttKeyword : ttIdentifier;
      } else {
        if (KeywordClass == 13) code = cIdentifier;
        Token.TokenType = IsRemovedKeyword(text) ? ttIdentifier : ttKeyword;
      }
      break;
  }
  Token.TokenCode = code;
  return code;
}
