#include "dialects/db2/lzlexdb2.h"

#include "core/sourcetoken.h"
#include "lzlexdb2_tables.h"

namespace lzlexdb2 {

#define TESSARO_KEYWORD_TABLE "dialects/db2/lzkeywordsdb2.inc"
#include "core/lzkeywordrows.inc"

constexpr TLzOperatorCode kOperators[] = {
    {u"->", TLzLexerdb2::cArrow, ttDialectClass46},
    {u"..", TLzLexerdb2::cDoubleDot, ttMultiCharOperator},
};

}  // namespace lzlexdb2

template class TLzDialectLexer<TLzLexerdb2>;

TLzLexerdb2::TLzLexerdb2()
    : TLzDialectLexer(u"TLzLexerdb2", Db2LexTables::Tables, lzlexdb2::kKeywords,
                      lzlexdb2::kOperators) {}

// A run of operator characters.
void TLzLexerdb2::ScanOperatorRun() {
  // In a string: text before a backslash.
  if (OperatorRunInCommentOrString()) return;
  const WideStringView run = MatchText;
  const size_t n = WithoutTrailingSigns(run, CommentOpenerCut(run));
  ReturnOperatorRun(n, u",()[].;$:+-*/%^<>=", u"&:?", cOperator);
}

int32_t TLzLexerdb2::TypeToken(TSourceToken& Token, int32_t Code) {
  int32_t code = Code;
  switch (code) {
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
      code = TypeShared(Token, code);
      break;
    default: code = TypeShared(Token, code); break;
  }
  return code;
}
