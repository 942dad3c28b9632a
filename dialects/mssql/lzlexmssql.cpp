#include "dialects/mssql/lzlexmssql.h"

#include "core/sourcetoken.h"
#include "lzlexmssql_tables.h"
#include "platform/textcompare.h"

namespace lzlexmssql {

struct TGlobalVariable {
  const char16_t* Name;
  int32_t Code;
};

#define TESSARO_GLOBAL_VARIABLE(name, code) {u"" #name, code},
const TGlobalVariable kGlobalVariables[] = {
#include "dialects/mssql/lzglobalvarsmssql.inc"
};
#undef TESSARO_GLOBAL_VARIABLE

struct TKeyword {
  const char* Word;
  int16_t Code;
  uint8_t Class;
};

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TKeyword kKeywords[] = {
#include "dialects/mssql/lzkeywordsmssql.inc"
};
#undef TESSARO_KEYWORD

// Token type of a single-character token.
uint8_t CharTokenType(int32_t code) {
  switch (code) {
    case '$': return ttDollar;
    case '&': return ttAmpersandBarTilde;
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
    case '|': return ttAmpersandBarTilde;
    case '~': return ttAmpersandBarTilde;
    default: return ttOtherChar;
  }
}

bool IsTwoCharComparison(WideStringView text) {
  return text == u"<=" || text == u"<>" || text == u">=" || text == u"!=" || text == u"!<" ||
         text == u"!>";
}

// Length of the comparison operator that begins an operator run: 2 for <= <>
// >= != !< !>, 1 for < and >, else 0.
size_t LeadingComparisonLength(WideStringView run) {
  if (run.size() >= 2 && IsTwoCharComparison(run.substr(0, 2))) return 2;
  if (!run.empty() && (run[0] == u'<' || run[0] == u'>')) return 1;
  return 0;
}

bool IsOneOf(WideChar ch, WideStringView set) { return set.find(ch) != WideStringView::npos; }

}  // namespace lzlexmssql

TLzLexerMssql::TLzLexerMssql() { RegisterKeywords(); }

void TLzLexerMssql::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  Keywords.reserve(std::size(lzlexmssql::kKeywords));
  for (const lzlexmssql::TKeyword& kw : lzlexmssql::kKeywords) {
    WideString word;
    for (const char* p = kw.Word; *p != 0; ++p) word.push_back(static_cast<WideChar>(*p));
    AddKeyword(word, kw.Code, kw.Class);
  }
}

bool TLzLexerMssql::FindGlobalVariable(WideStringView Text, int32_t& Code) const {
  if (Text.size() < 3 || Text[0] != u'@' || Text[1] != u'@') return false;
  const WideStringView name = Text.substr(2);
  for (const lzlexmssql::TGlobalVariable& var : lzlexmssql::kGlobalVariables) {
    if (CompareWideText(var.Name, name) == 0) {
      Code = var.Code;
      return true;
    }
  }
  return false;
}

bool TLzLexerMssql::IsOperatorChar(WideChar Ch) { return lzlexmssql::IsOneOf(Ch, u"~!@#^&|?$%`"); }

bool TLzLexerMssql::IsPunctuationChar(WideChar Ch) {
  return lzlexmssql::IsOneOf(Ch, u",()[].;$:+-*/%^<>=");
}

int32_t TLzLexerMssql::Scan() {
  TextFromLiteral = false;
  return RunAutomaton(*this, MssqlLexTables::Tables);
}

void TLzLexerMssql::OpenLiteral(int32_t Condition) {
  SetStartState(Condition);
  ClearBuffer();
  Collect();
}

void TLzLexerMssql::FinishLiteral(int32_t Code) {
  SetStartState(MssqlLexTables::NORMAL);
  TextFromLiteral = true;
  ReturnToken(Code);
}

void TLzLexerMssql::CloseLiteral(int32_t Code) {
  Collect();
  FinishLiteral(Code);
}

// After an opening quote: quote, backslash, quote is a whole string.
void TLzLexerMssql::ScanQuoteBackslashQuote() {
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

// After a run of string text: a line feed joins the run; a backslash joins it
// with the character after it, except a quote, which stays for the next match.
void TLzLexerMssql::ScanStringRunEnd() {
  const int32_t next = NextChar();
  if (next == u'\n') {
    AppendCharToBuffer(u'\n');
  } else if (next == u'\\') {
    AppendCharToBuffer(u'\\');
    const int32_t after = NextChar();
    if (after == u'\'')
      UnreadChar(u'\'');
    else if (after >= 0)
      AppendCharToBuffer(static_cast<WideChar>(after));
  } else if (next >= 0) {
    UnreadChar(static_cast<WideChar>(next));
  }
}

// A closing bracket or brace: doubled, it is part of the name; else it closes it.
void TLzLexerMssql::CollectDoubledOrClose(WideChar Closer) {
  const int32_t next = NextChar();
  if (next == Closer) {
    Collect();
    AppendCharToBuffer(Closer);
    return;
  }
  if (next >= 0) UnreadChar(static_cast<WideChar>(next));
  CloseLiteral(cIdentifier);
}

void TLzLexerMssql::ScanDecimal() {
  if (MatchText.back() == u'.' && PeekChar() == u'.') {
    TruncateMatch(MatchText.size() - 1);
    ReturnToken(cInteger);
  } else {
    ReturnToken(cReal);
  }
}

void TLzLexerMssql::ScanWord() {
  int32_t code = 0;
  if (FindKeyword(MatchText, code)) {
    LookupCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cIdentifier);
  }
}

void TLzLexerMssql::ScanVariable() {
  int32_t code = 0;
  if (FindGlobalVariable(MatchText, code)) {
    LookupCode = code;
    ReturnToken(code);
  } else {
    ReturnToken(cVariable);
  }
}

// A word directly followed by a colon is a label, unless the colon begins "::".
void TLzLexerMssql::ScanLabel() {
  if (PeekChar() == u':') {
    TruncateMatch(MatchText.size() - 1);
    ScanWord();
  } else {
    ReturnToken(cLabel);
  }
}

// A run of operator characters: cut it where a comment begins, let trailing
// signs and what follows a comparison go to the next token, and code it.
void TLzLexerMssql::ScanOperatorRun() {
  const WideStringView run = MatchText;
  size_t n = run.size();
  // A comment opener inside the run ends it (the earlier of "/*" and "--").
  const size_t slashStar = run.find(u"/*");
  if (slashStar != WideStringView::npos) {
    const size_t dashes = run.find(u"--");
    CommentOpenPos = static_cast<int32_t>(slashStar) + 1;
    LineCommentPos = dashes == WideStringView::npos ? 0 : static_cast<int32_t>(dashes) + 1;
    n = (dashes != WideStringView::npos && dashes < slashStar) ? dashes : slashStar;
    if (n == 0) n = 1;
  }
  // Trailing signs go to the next token unless the run holds a special operator
  // character before them.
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
  // A comparison keeps its own token before a variable, a temporary-table name,
  // a money literal, a placeholder or a bind variable.
  const size_t cmp = lzlexmssql::LeadingComparisonLength(run.substr(0, n));
  if (cmp > 0 && n > cmp && lzlexmssql::IsOneOf(run[cmp], u"@$#?:")) n = cmp;

  WorkLength = static_cast<int32_t>(n);
  int32_t code = cOperator;
  const WideChar first = run[0];
  if (n == 1 && (IsPunctuationChar(first) || first == u'@')) {
    code = first;
  } else if (n >= 2 && run[n - 2] == u'.') {
    n = 1;
    code = first;
  } else if (n >= 2 && lzlexmssql::IsOneOf(run[n - 2], u"*+-/<=>") &&
             (run[n - 1] == u':' || run[n - 1] == u'.')) {
    code = n == 2 ? first : cOperator;
    --n;
  } else if (n >= 2 && run[n - 1] == u'@') {
    if (n == 2) {
      n = 1;
      code = first;
    } else if (run[n - 2] == u'@') {
      code = n == 3 ? first : cOperator;
      n -= 2;
    } else {
      --n;
    }
  } else if (n > 2 && run[0] == u'|' && run[1] == u'|') {
    n = 2;
  } else if (n >= 2 && first == u'.' && (run[1] == u'*' || run[1] == u'#')) {
    n = 1;
    code = first;
  } else if (n == 2 && first == u'=' && run[1] != u'*') {
    n = 1;
    code = first;
  }
  TruncateMatch(n);
  if (code == cOperator && lzlexmssql::IsTwoCharComparison(MatchText)) code = cComparison;
  ReturnToken(code);
}

int32_t TLzLexerMssql::NextToken(TSourceToken& Token) {
  int32_t code = Scan();
  Token.TokenCode = code;
  TakeTokenPosition(Token);
  if (code == 0) return 0;

  if (code > 0 && code < 255) {
    Token.SourceCode.assign(1, static_cast<WideChar>(code));
    Token.TokenType = lzlexmssql::CharTokenType(code);
    return code;
  }
  const WideStringView text = TextFromLiteral ? WideStringView(Literal) : WideStringView(MatchText);
  Token.SourceCode.assign(text);
  switch (code) {
    case cLineComment: Token.TokenType = ttDoubleHyphenComment; break;
    case cBlockComment: Token.TokenType = ttSlashStarComment; break;
    case cWhiteSpace: Token.TokenType = ttWhiteSpace; break;
    case cLineBreak: Token.TokenType = ttReturn; break;
    case cBindVariable: Token.TokenType = ttBindVariable; break;
    case cVariable: Token.TokenType = ttSubstitutionVariable; break;
    case cReal:
    case cInteger: Token.TokenType = ttNumber; break;
    case cString: Token.TokenType = ttSingleQuoteString; break;
    case cComparison: Token.TokenType = ttMultiCharOperator; break;
    case cIdentifier:
      if (!text.empty() && text[0] == u'"')
        Token.TokenType = ttDoubleQuotedName;
      else if (!text.empty() && text[0] == u'[')
        Token.TokenType = ttBracketedName;
      else if (!text.empty() && text[0] == u'{')
        Token.TokenType = ttBracedName;
      else
        Token.TokenType = ttIdentifier;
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
      } else if (text == u"*=") {
        code = cStarEquals;
      } else if (text == u"=*") {
        code = cEqualsStar;
      }
      break;
    case cUnknownChar: Token.TokenType = ttOtherChar; break;
    case cLabel: Token.TokenType = ttIdentifier; break;
    case cDoubleColon: Token.TokenType = ttMultiCharOperator; break;
    default:
      if (text.size() >= 2 && text[0] == u'@' && text[1] == u'@') {
        // a global variable
        Token.TokenType = ttKeyword;
      } else if (KeywordClass == 13) {
        code = cIdentifier;
        Token.TokenType = ttKeyword;
      } else {
        Token.TokenType = KeywordClass == 11 ? ttIdentifier : ttKeyword;
      }
      break;
  }
  Token.TokenCode = code;
  return code;
}
