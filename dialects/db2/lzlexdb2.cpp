#include "dialects/db2/lzlexdb2.h"

#include "core/sourcetoken.h"
#include "lzlexdb2_tables.h"

namespace lzlexdb2 {

#define TESSARO_KEYWORD_TABLE "dialects/db2/lzkeywordsdb2.inc"
#include "core/lzkeywordrows.inc"

constexpr TLzOperatorCode kOperators[] = {
    {u"->", TLzLexerdb2::cArrow, ttDialectClass46},
    kDoubleDotOperator,
};

}  // namespace lzlexdb2

// A run of operator characters.
void TLzLexerdb2::ScanOperatorRun() {
  // In a string: text before a backslash.
  if (OperatorRunInCommentOrString()) return;
  const WideStringView run = MatchText;
  const size_t n = WithoutTrailingSigns(run, CommentOpenerCut(run));
  ReturnOperatorRun(n, u",()[].;$:+-*/%^<>=", u"&:?", cOperator);
}

int32_t TLzLexerdb2::TypeToken(TSourceToken& Token, int32_t Code) {
  switch (Code) {
    case u'@':
      if (DelimiterChar == u'@') {
        // The statement terminator of a DB2 script.
        Token.TokenType = ttSemicolon;
        return u';';
      }
      Token.TokenType = ttAtSign;
      return Code;
    case u'\\':
      // A backslash outside strings continues the line: it stands for a line
      // break.
      Token.TokenType = ttDialectClass53;
      Token.SetAsText(u"\r\n");
      return cLineBreak;
    case cLabel: Token.TokenType = ttIdentifier; return Code;
    case cOuterJoin: Token.TokenType = ttMultiCharOperator; return Code;
    case cOperator:
      if (Token.SourceCode == u"?" && PlaceholderAsIdentifier) {
        Token.TokenType = ttDialectClass27;
        return cIdentifier;
      }
      return TypeShared(Token, Code);
    default: return TypeShared(Token, Code);
  }
}

TESSARO_DEFINE_DIALECT_SCANNER(TLzLexerdb2, Db2LexTables::Tables, lzlexdb2::kKeywords,
                               lzlexdb2::kOperators);
