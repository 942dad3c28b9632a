#include "dialects/mysql/lzlexmysql.h"

#include <algorithm>
#include <iterator>

#include "core/sourcetoken.h"
#include "lzlexmysql_tables.h"
#include "platform/textcompare.h"

namespace lzlexmysql {

struct TKeyword {
  const char* Word;
  int16_t Code;
  uint8_t Class;
};

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TKeyword kKeywords[] = {
#include "dialects/mysql/lzkeywordsmysql.inc"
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

}  // namespace lzlexmysql

TLzLexerMySQL::TLzLexerMySQL() { RegisterKeywords(); }

void TLzLexerMySQL::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  Keywords.reserve(std::size(lzlexmysql::kKeywords));
  for (const lzlexmysql::TKeyword& kw : lzlexmysql::kKeywords) {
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

bool TLzLexerMySQL::IsOperatorChar(WideChar Ch) { return lzlexmysql::IsOneOf(Ch, u"~!@#^&|`?$%"); }

bool TLzLexerMySQL::IsPunctuationChar(WideChar Ch) {
  return lzlexmysql::IsOneOf(Ch, u",()[].;$:+-*/%^<>=");
}

int32_t TLzLexerMySQL::Scan() {
  TextFromLiteral = false;
  return RunAutomaton(*this, MySqlLexTables::Tables);
}

// Inside a string or a quoted identifier an opener of another form is text of
// the form being collected.
bool TLzLexerMySQL::InQuotedForm() const {
  return StartCondition == MySqlLexTables::STRING || StartCondition == MySqlLexTables::DQUOTE ||
         StartCondition == MySqlLexTables::BRACKET || StartCondition == MySqlLexTables::BACKQUOTE;
}

void TLzLexerMySQL::OpenLiteral(int32_t Condition) {
  SetStartState(Condition);
  ClearBuffer();
  Collect();
}

void TLzLexerMySQL::OpenQuoted(int32_t Condition) {
  if (InQuotedForm())
    Collect();
  else
    OpenLiteral(Condition);
}

void TLzLexerMySQL::FinishLiteral(int32_t Code) {
  SetStartState(MySqlLexTables::NORMAL);
  TextFromLiteral = true;
  ReturnToken(Code);
}

void TLzLexerMySQL::CloseLiteral(int32_t Code) {
  Collect();
  FinishLiteral(Code);
}

void TLzLexerMySQL::CloseComment() {
  Collect();
  if (CommentDepth > 0)
    --CommentDepth;
  else
    FinishLiteral(cBlockComment);
}

void TLzLexerMySQL::OpenComment() {
  if (InQuotedForm()) {
    TruncateMatch(MatchText.size() - 1);
    Collect();
    return;
  }
  CommentDepth = 0;
  TruncateMatch(2);
  OpenLiteral(MySqlLexTables::COMMENT);
}

// N', n', X' or x': in a string the letter is text and the quote is scanned
// again; in a quoted identifier both are text.
void TLzLexerMySQL::OpenPrefixedString() {
  if (StartCondition == MySqlLexTables::STRING) {
    TruncateMatch(1);
    Collect();
  } else if (InQuotedForm()) {
    Collect();
  } else {
    OpenLiteral(MySqlLexTables::STRING);
  }
}

// A run of literal text; a line feed after it joins it.
void TLzLexerMySQL::QuotedRun() {
  Collect();
  if (PeekChar() == u'\n') {
    NextChar();
    AppendCharToBuffer(u'\n');
  }
}

void TLzLexerMySQL::LineComment() {
  if (StartCondition == MySqlLexTables::COMMENT || InQuotedForm()) {
    TruncateMatch(1);
    Collect();
  } else {
    ReturnToken(cLineComment);
  }
}

void TLzLexerMySQL::ScanDecimal() {
  if (MatchText.back() == u'.' && PeekChar() == u'.') {
    TruncateMatch(MatchText.size() - 1);
    ReturnToken(cInteger);
  } else {
    ReturnToken(cNumber);
  }
}

void TLzLexerMySQL::ScanWord() {
  int32_t code = 0;
  if (FindKeyword(MatchText, code)) {
    KeywordCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cIdentifier);
  }
}

// A run of operator characters.
void TLzLexerMySQL::ScanOperatorRun() {
  const WideStringView run = MatchText;
  if (StartCondition == MySqlLexTables::COMMENT) {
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
  // A comment opener inside the run ends it.
  size_t n = run.size();
  const size_t slashStar = run.find(u"/*");
  if (slashStar != WideStringView::npos) n = std::min(slashStar, run.find(u"--"));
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
  } else if (n >= 2 && lzlexmysql::IsOneOf(text[n - 2], u"*+-/<=>") &&
             (text[n - 1] == u':' || text[n - 1] == u'@')) {
    TruncateMatch(n - 1);
    if (n - 1 == 1)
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

int32_t TLzLexerMySQL::NextToken(TSourceToken& Token) {
  int32_t code = Scan();
  Token.TokenCode = code;
  TakeTokenPosition(Token);
  if (code == 0) return 0;

  if (code > 0 && code < 255) {
    Token.SourceCode.assign(1, static_cast<WideChar>(code));
    Token.TokenType = lzlexmysql::CharTokenType(code);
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
    case cLabel: Token.TokenType = ttIdentifier; break;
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
