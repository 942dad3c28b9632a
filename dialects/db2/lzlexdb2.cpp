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

int32_t TLzLexerdb2::TypeText(uint8_t& Type, WideStringView Text, int32_t Code) {
  switch (Code) {
    case u'@':
      if (DelimiterChar == u'@') {
        // The statement terminator of a DB2 script.
        Type = ttSemicolon;
        return u';';
      }
      Type = ttAtSign;
      return Code;
    case u'\\': return 0;  // its text changes: TypeObject
    case cLabel: Type = ttIdentifier; return Code;
    case cOuterJoin: Type = ttMultiCharOperator; return Code;
    case cOperator:
      if (Text == u"?" && PlaceholderAsIdentifier) {
        Type = ttDialectClass27;
        return cIdentifier;
      }
      return TypeShared(Type, Text, Code);
    default: return TypeShared(Type, Text, Code);
  }
}

int32_t TLzLexerdb2::TypeObject(TSourceToken& Token, int32_t /*Code*/) {
  // A backslash outside strings continues the line: it stands for a line
  // break.
  Token.TokenType = ttDialectClass53;
  Token.SetAsText(u"\r\n");
  return cLineBreak;
}

TESSARO_DEFINE_DIALECT_SCANNER(TLzLexerdb2, Db2LexTables::Tables, lzlexdb2::kKeywords,
                               lzlexdb2::kOperators);
