#include "dialects/mysql/lzlexmysql.h"

#include "core/sourcetoken.h"
#include "lzlexmysql_tables.h"

namespace lzlexmysql {

#define TESSARO_KEYWORD_TABLE "dialects/mysql/lzkeywordsmysql.inc"
#include "core/lzkeywordrows.inc"

constexpr TLzOperatorCode kOperators[] = {
    {u"..", TLzLexerMySQL::cDoubleDot, ttMultiCharOperator},
};

}  // namespace lzlexmysql

template class TLzDialectLexer<TLzLexerMySQL>;

TLzLexerMySQL::TLzLexerMySQL()
    : TLzDialectLexer(u"TLzLexerMySQL", MySqlLexTables::Tables, lzlexmysql::kKeywords,
                      lzlexmysql::kOperators) {}

// A run of operator characters.
void TLzLexerMySQL::ScanOperatorRun() {
  if (StartCondition == scComment) {
    OperatorRunInComment();
    return;
  }
  // A comment opener inside the run ends it; "--" only after a "/*".
  const WideStringView run = MatchText;
  size_t n = run.find(u"/*") == WideStringView::npos ? run.size() : CommentOpenerCut(run);
  n = WithoutTrailingSigns(run, n);
  ReturnOperatorRun(n, u",()[].;$:+-*/%^<>=", u":@", cOperator);
}

int32_t TLzLexerMySQL::TypeToken(TSourceToken& Token, int32_t Code) {
  int32_t code = Code;
  switch (code) {
    case cVariable: Token.TokenType = ttSubstitutionVariable; break;
    case cLabel: Token.TokenType = ttIdentifier; break;
    default: code = TypeShared(Token, code); break;
  }
  return code;
}
