#include "dialects/db2/lzlexdb2.h"

#include <algorithm>
#include <iterator>

#include "core/sourcetoken.h"
#include "lzlexdb2_tables.h"
#include "platform/textcompare.h"

namespace lzlexdb2 {

struct TKeyword {
  const char* Word;
  int16_t Code;
  uint8_t Class;
};

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TKeyword kKeywords[] = {
#include "dialects/db2/lzkeywordsdb2.inc"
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
    case '\\': return ttDialectClass53;
    case '[': return ttLeftBracket;
    case ']': return ttRightBracket;
    case '^': return ttCaret;
    default: return ttOtherChar;
  }
}

bool IsOneOf(WideChar ch, WideStringView set) { return set.find(ch) != WideStringView::npos; }

}  // namespace lzlexdb2

TLzLexerdb2::TLzLexerdb2() { RegisterKeywords(); }

void TLzLexerdb2::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  Keywords.reserve(std::size(lzlexdb2::kKeywords));
  for (const lzlexdb2::TKeyword& kw : lzlexdb2::kKeywords) {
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

bool TLzLexerdb2::IsOperatorChar(WideChar Ch) { return lzlexdb2::IsOneOf(Ch, u"~!@#^&|`?$%"); }

bool TLzLexerdb2::IsPunctuationChar(WideChar Ch) {
  return lzlexdb2::IsOneOf(Ch, u",()[].;$:+-*/%^<>=");
}

int32_t TLzLexerdb2::Scan() {
  TextFromLiteral = false;
  return RunAutomaton(*this, Db2LexTables::Tables);
}

// Inside a string or a double-quoted name an opener of another form is text of
// the form being collected.
bool TLzLexerdb2::InQuotedForm() const {
  return StartCondition == Db2LexTables::STRING || StartCondition == Db2LexTables::DQUOTE;
}

void TLzLexerdb2::OpenLiteral(int32_t Condition) {
  SetStartState(Condition);
  ClearBuffer();
  Collect();
}

void TLzLexerdb2::FinishLiteral(int32_t Code) {
  SetStartState(Db2LexTables::NORMAL);
  TextFromLiteral = true;
  ReturnToken(Code);
}

void TLzLexerdb2::CloseLiteral(int32_t Code) {
  Collect();
  FinishLiteral(Code);
}

void TLzLexerdb2::CloseComment() {
  Collect();
  if (CommentDepth > 0)
    --CommentDepth;
  else
    FinishLiteral(cBlockComment);
}

void TLzLexerdb2::OpenComment() {
  if (InQuotedForm()) {
    TruncateMatch(MatchText.size() - 1);
    Collect();
    return;
  }
  CommentDepth = 0;
  TruncateMatch(2);
  OpenLiteral(Db2LexTables::COMMENT);
}

// G, N or X, blanks and a quote: in a string the quote is scanned again; in a
// quoted name it is all text.
void TLzLexerdb2::OpenPrefixedString() {
  if (StartCondition == Db2LexTables::STRING) {
    TruncateMatch(MatchText.size() - 1);
    Collect();
  } else if (StartCondition == Db2LexTables::DQUOTE) {
    Collect();
  } else {
    OpenLiteral(Db2LexTables::STRING);
  }
}

// A quote opens a string; quote, backslash, quote is a whole string.
void TLzLexerdb2::OpenString() {
  if (StartCondition == Db2LexTables::DQUOTE) {
    Collect();
    return;
  }
  OpenLiteral(Db2LexTables::STRING);
  const int32_t first = NextChar();
  if (first == u'\\') {
    const int32_t second = NextChar();
    if (second == u'\'') {
      AppendToBuffer(u"\\'", 2);
      FinishLiteral(cString);
      return;
    }
    if (second >= 0) UnreadChar(static_cast<WideChar>(second));
  }
  if (first >= 0) UnreadChar(static_cast<WideChar>(first));
}

// A run of string text: a line feed after it joins it; so does a backslash
// with the character after it.
void TLzLexerdb2::StringRun() {
  Collect();
  const int32_t next = PeekChar();
  if (next == u'\n') {
    NextChar();
    AppendCharToBuffer(u'\n');
  } else if (next == u'\\') {
    NextChar();
    AppendCharToBuffer(u'\\');
    const int32_t after = NextChar();
    if (after >= 0) AppendCharToBuffer(static_cast<WideChar>(after));
  }
}

// A run of quoted-name text; a line feed after it joins it.
void TLzLexerdb2::QuotedRun() {
  Collect();
  if (PeekChar() == u'\n') {
    NextChar();
    AppendCharToBuffer(u'\n');
  }
}

void TLzLexerdb2::LineComment() {
  if (StartCondition == Db2LexTables::COMMENT || InQuotedForm()) {
    TruncateMatch(1);
    Collect();
  } else {
    ReturnToken(cLineComment);
  }
}

void TLzLexerdb2::ScanDecimal() {
  if (MatchText.back() == u'.' && PeekChar() == u'.') {
    TruncateMatch(MatchText.size() - 1);
    ReturnToken(cInteger);
  } else {
    ReturnToken(cNumber);
  }
}

void TLzLexerdb2::ScanWord() {
  int32_t code = 0;
  if (FindKeyword(MatchText, code)) {
    KeywordCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cIdentifier);
  }
}

// A run of operator characters.
void TLzLexerdb2::ScanOperatorRun() {
  const WideStringView run = MatchText;
  if (StartCondition == Db2LexTables::COMMENT) {
    // "*/" in the run ends the comment, whatever the nesting depth.
    const size_t close = run.find(u"*/");
    if (close != WideStringView::npos) {
      TruncateMatch(close + 2);
      CloseLiteral(cBlockComment);
    } else {
      TruncateMatch(1);
      Collect();
    }
    return;
  }
  if (StartCondition == Db2LexTables::STRING) {
    // String text before a backslash: the first character is text, the rest is
    // scanned again.
    TruncateMatch(1);
    Collect();
    return;
  }
  // A comment opener inside the run ends it.
  size_t n = std::min({run.size(), run.find(u"/*"), run.find(u"--")});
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
  const WideStringView text = MatchText;
  const WideChar first = text[0];
  if (n == 1 && (IsPunctuationChar(first) || first == u'@')) {
    ReturnChar(first);
  } else if (n >= 2 && lzlexdb2::IsOneOf(text[n - 2], u"*+-/<=>") &&
             lzlexdb2::IsOneOf(text[n - 1], u"&:?")) {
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
  } else if (n > 2 && text[0] == u'|' && text[1] == u'|') {
    TruncateMatch(2);
    ReturnToken(cOperator);
  } else {
    ReturnToken(cOperator);
  }
}

int32_t TLzLexerdb2::NextToken(TSourceToken& Token) {
  int32_t code = Scan();
  Token.TokenCode = code;
  TakeTokenPosition(Token);
  if (code == 0) return 0;

  if (code > 0 && code < 255) {
    Token.SourceCode.assign(1, static_cast<WideChar>(code));
    Token.TokenType = lzlexdb2::CharTokenType(code);
    if (code == u'@' && DelimiterChar == u'@') {
      // The statement terminator of a DB2 script.
      code = u';';
      Token.TokenType = ttSemicolon;
    } else if (code == u'\\') {
      // A backslash outside strings continues the line: it stands for a line
      // break.
      code = cLineBreak;
      Token.SetAsText(u"\r\n");
    }
    Token.TokenCode = code;
    return code;
  }
  const WideStringView text =
      TextFromLiteral ? WideStringView(LiteralText) : WideStringView(MatchText);
  Token.SourceCode.assign(text);
  switch (code) {
    case cBlockComment: Token.TokenType = ttSlashStarComment; break;
    case cLineComment: Token.TokenType = ttDoubleHyphenComment; break;
    case cWhiteSpace: Token.TokenType = ttWhiteSpace; break;
    case cLineBreak: Token.TokenType = ttReturn; break;
    case cBindVariable: Token.TokenType = ttBindVariable; break;
    case cComparison: Token.TokenType = ttMultiCharOperator; break;
    case cNumber:
    case cInteger: Token.TokenType = ttNumber; break;
    case cString: Token.TokenType = ttSingleQuoteString; break;
    case cUnknownChar: Token.TokenType = ttOtherChar; break;
    case cLabel: Token.TokenType = ttIdentifier; break;
    case cOuterJoin: Token.TokenType = ttMultiCharOperator; break;
    case cIdentifier:
      if (!text.empty() && text[0] == u'"')
        Token.TokenType = ttDoubleQuotedName;
      else
        Token.TokenType = IsAddedKeyword(text) ? ttKeyword : ttIdentifier;
      break;
    case cOperator:
      Token.TokenType = ttMultiCharOperator;
      if (text == u"?") {
        if (PlaceholderAsIdentifier) {
          code = cIdentifier;
          Token.TokenType = ttDialectClass27;
        }
      } else if (text == u"->") {
        code = cArrow;
        Token.TokenType = ttDialectClass46;
      } else if (text == u":=") {
        code = cAssign;
      } else if (text == u"..") {
        code = cDoubleDot;
      }
      break;
    default: {
      // A keyword: typed by its class.
      uint8_t type = KeywordClass == 11 ? ttIdentifier : ttKeyword;
      if (KeywordClass == 13) code = cIdentifier;
      if (type == ttKeyword) {
        if (IsRemovedKeyword(text)) type = ttIdentifier;
      } else if (IsAddedKeyword(text)) {
        type = ttKeyword;
      }
      Token.TokenType = type;
      break;
    }
  }
  Token.TokenCode = code;
  return code;
}
