#include "dialects/access/lzlexmsaccess.h"

#include <algorithm>
#include <iterator>

#include "core/sourcetoken.h"
#include "lzlexmsaccess_tables.h"
#include "platform/textcompare.h"

namespace lzlexmsaccess {

struct TKeyword {
  const char* Word;
  int16_t Code;
  uint8_t Class;
};

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TKeyword kKeywords[] = {
#include "dialects/access/lzkeywordsmsaccess.inc"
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
    case ']': return ttRightBracket;
    case '^': return ttCaret;
    default: return ttOtherChar;
  }
}

bool IsOneOf(WideChar ch, WideStringView set) { return set.find(ch) != WideStringView::npos; }

}  // namespace lzlexmsaccess

TLzLexerMsaccess::TLzLexerMsaccess() { RegisterKeywords(); }

void TLzLexerMsaccess::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  Keywords.reserve(std::size(lzlexmsaccess::kKeywords));
  for (const lzlexmsaccess::TKeyword& kw : lzlexmsaccess::kKeywords) {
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

bool TLzLexerMsaccess::IsOperatorChar(WideChar Ch) {
  return lzlexmsaccess::IsOneOf(Ch, u"~!#^&|?$%@`");
}

bool TLzLexerMsaccess::IsPunctuationChar(WideChar Ch) {
  return lzlexmsaccess::IsOneOf(Ch, u",()[].;$:+-*/%^<>=");
}

int32_t TLzLexerMsaccess::Scan() {
  TextFromLiteral = false;
  return RunAutomaton(*this, MsaccessLexTables::Tables);
}

// Inside a string, a double-quoted identifier or a bracketed name an opener of
// another form is text of the form being collected.
bool TLzLexerMsaccess::InQuotedForm() const {
  return StartCondition == MsaccessLexTables::STRING ||
         StartCondition == MsaccessLexTables::DQUOTE ||
         StartCondition == MsaccessLexTables::BRACKET;
}

void TLzLexerMsaccess::OpenLiteral(int32_t Condition) {
  SetStartState(Condition);
  ClearBuffer();
  Collect();
}

void TLzLexerMsaccess::OpenQuoted(int32_t Condition) {
  if (InQuotedForm())
    Collect();
  else
    OpenLiteral(Condition);
}

void TLzLexerMsaccess::FinishLiteral(int32_t Code) {
  SetStartState(MsaccessLexTables::NORMAL);
  TextFromLiteral = true;
  ReturnToken(Code);
}

void TLzLexerMsaccess::CloseLiteral(int32_t Code) {
  Collect();
  FinishLiteral(Code);
}

void TLzLexerMsaccess::CloseComment() {
  Collect();
  if (CommentDepth > 0)
    --CommentDepth;
  else
    FinishLiteral(cBlockComment);
}

void TLzLexerMsaccess::OpenComment() {
  if (InQuotedForm()) {
    TruncateMatch(MatchText.size() - 1);
    Collect();
    return;
  }
  CommentDepth = 0;
  TruncateMatch(2);
  OpenLiteral(MsaccessLexTables::COMMENT);
}

// N': in a string the letter is text and the quote is scanned again; in a
// quoted name both are text.
void TLzLexerMsaccess::OpenPrefixedString() {
  if (StartCondition == MsaccessLexTables::STRING) {
    TruncateMatch(1);
    Collect();
  } else if (InQuotedForm()) {
    Collect();
  } else {
    OpenLiteral(MsaccessLexTables::STRING);
  }
}

// A quote opens a string; quote, backslash, quote is a whole string.
void TLzLexerMsaccess::OpenString() {
  if (InQuotedForm()) {
    Collect();
    return;
  }
  OpenLiteral(MsaccessLexTables::STRING);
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
void TLzLexerMsaccess::StringRun() {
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
void TLzLexerMsaccess::QuotedRun() {
  Collect();
  if (PeekChar() == u'\n') {
    NextChar();
    AppendCharToBuffer(u'\n');
  }
}

void TLzLexerMsaccess::LineComment() {
  if (StartCondition == MsaccessLexTables::COMMENT || InQuotedForm()) {
    TruncateMatch(1);
    Collect();
  } else {
    ReturnToken(cLineComment);
  }
}

void TLzLexerMsaccess::ScanDecimal() {
  if (MatchText.back() == u'.' && PeekChar() == u'.') {
    TruncateMatch(MatchText.size() - 1);
    ReturnToken(cInteger);
  } else {
    ReturnToken(cNumber);
  }
}

void TLzLexerMsaccess::ScanWord() {
  int32_t code = 0;
  if (FindKeyword(MatchText, code)) {
    KeywordCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cIdentifier);
  }
}

// A run of operator characters.
void TLzLexerMsaccess::ScanOperatorRun() {
  const WideStringView run = MatchText;
  if (StartCondition == MsaccessLexTables::COMMENT) {
    // "*/" in the run closes one level of the comment.
    const size_t close = run.find(u"*/");
    if (close != WideStringView::npos) {
      TruncateMatch(close + 2);
      CloseComment();
    } else {
      TruncateMatch(1);
      Collect();
    }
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
  } else if (n >= 2 && lzlexmsaccess::IsOneOf(text[n - 2], u"*+-/<=>") &&
             (text[n - 1] == u':' || text[n - 1] == u'@')) {
    TruncateMatch(n - 1);
    if (n == 2)
      ReturnChar(first);
    else
      ReturnToken(cOperator);
  } else if (text == u".*") {
    TruncateMatch(1);
    ReturnChar(u'.');
  } else if (first == u'@') {
    TruncateMatch(1);
    ReturnChar(u'@');
  } else if (n > 2 && text[0] == u'|' && text[1] == u'|') {
    TruncateMatch(2);
    ReturnToken(cOperator);
  } else {
    ReturnToken(cOperator);
  }
}

int32_t TLzLexerMsaccess::NextToken(TSourceToken& Token) {
  int32_t code = Scan();
  Token.TokenCode = code;
  TakeTokenPosition(Token);
  if (code == 0) return 0;

  if (code > 0 && code < 255) {
    Token.SourceCode.assign(1, static_cast<WideChar>(code));
    Token.TokenType = lzlexmsaccess::CharTokenType(code);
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
    case cVariable: Token.TokenType = ttSubstitutionVariable; break;
    case cComparison: Token.TokenType = ttMultiCharOperator; break;
    case cNumber:
    case cInteger: Token.TokenType = ttNumber; break;
    case cString: Token.TokenType = ttSingleQuoteString; break;
    case cUnknownChar: Token.TokenType = ttOtherChar; break;
    case cIdentifier:
      if (!text.empty() && text[0] == u'"')
        Token.TokenType = ttDoubleQuotedName;
      else if (!text.empty() && text[0] == u'[')
        Token.TokenType = ttBracketedName;
      else
        Token.TokenType = IsAddedKeyword(text) ? ttKeyword : ttIdentifier;
      break;
    case cOperator:
      Token.TokenType = ttMultiCharOperator;
      if (text == u"?") {
        if (PlaceholderAsIdentifier) code = cIdentifier;
      } else if (text == u"<<") {
        code = cShiftLeft;
      } else if (text == u">>") {
        code = cShiftRight;
      } else if (text == u":=") {
        code = cAssign;
      } else if (text == u"..") {
        code = cDoubleDot;
      }
      break;
    default:
      // A keyword: typed by its class (every word of the table has class 12).
      Token.TokenType = KeywordClass;
      if (Token.TokenType == ttKeyword && IsRemovedKeyword(text)) Token.TokenType = ttIdentifier;
      break;
  }
  Token.TokenCode = code;
  return code;
}
