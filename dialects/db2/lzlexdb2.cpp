#include "dialects/db2/lzlexdb2.h"

#include "core/sourcetoken.h"
#include "lzlexdb2_tables.h"

namespace lzlexdb2 {

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TLzKeywordRow kKeywords[] = {
#include "dialects/db2/lzkeywordsdb2.inc"
};
#undef TESSARO_KEYWORD

constexpr TLzOperatorCode kOperators[] = {
    {u"->", TLzLexerdb2::cArrow, ttDialectClass46},
    {u"..", TLzLexerdb2::cDoubleDot, ttMultiCharOperator},
};

static_assert(Db2LexTables::NORMAL == TLzCustomLexer::scNormal &&
              Db2LexTables::COMMENT == TLzCustomLexer::scComment &&
              Db2LexTables::DQUOTE == TLzCustomLexer::scDoubleQuote &&
              Db2LexTables::STRING == TLzCustomLexer::scString);

}  // namespace lzlexdb2

TLzLexerdb2::TLzLexerdb2() { RegisterKeywords(); }

void TLzLexerdb2::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  AddKeywordRows(lzlexdb2::kKeywords);
}

int32_t TLzLexerdb2::Scan() { return RunAutomaton(*this, Db2LexTables::Tables); }

// A run of operator characters.
void TLzLexerdb2::ScanOperatorRun() {
  if (StartCondition == scComment) {
    OperatorRunInComment();
    return;
  }
  if (StartCondition == scString) {
    // String text before a backslash: the first character is text, the rest is
    // scanned again.
    TruncateMatch(1);
    Collect();
    return;
  }
  const WideStringView run = MatchText;
  const size_t n = WithoutTrailingSigns(run, CommentOpenerCut(run));
  ReturnOperatorRun(n, u",()[].;$:+-*/%^<>=", u"&:?", cOperator);
}

int32_t TLzLexerdb2::NextToken(TSourceToken& Token) {
  int32_t code = FillToken(Token, TLzLexerdb2::Scan());
  switch (code) {
    case 0: return 0;
    case u'@':
      Token.TokenType = ttAtSign;
      if (DelimiterChar == u'@') {
        // The statement terminator of a DB2 script.
        code = u';';
        Token.TokenType = ttSemicolon;
      }
      break;
    case u'\\':
      // A backslash outside strings continues the line: it stands for a line
      // break.
      Token.TokenType = ttDialectClass53;
      code = cLineBreak;
      Token.SetAsText(u"\r\n");
      break;
    case cLabel: Token.TokenType = ttIdentifier; break;
    case cOuterJoin: Token.TokenType = ttMultiCharOperator; break;
    case cOperator:
      if (Token.SourceCode == u"?" && PlaceholderAsIdentifier) {
        code = cIdentifier;
        Token.TokenType = ttDialectClass27;
        break;
      }
      code = ClassifyToken(Token, code, lzlexdb2::kOperators);
      break;
    default: code = ClassifyToken(Token, code, lzlexdb2::kOperators); break;
  }
  Token.TokenCode = code;
  return code;
}
