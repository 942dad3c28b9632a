#include "dialects/mysql/lzlexmysql.h"

#include "core/sourcetoken.h"
#include "lzlexmysql_tables.h"

namespace lzlexmysql {

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TLzKeywordRow kKeywords[] = {
#include "dialects/mysql/lzkeywordsmysql.inc"
};
#undef TESSARO_KEYWORD

constexpr TLzOperatorCode kOperators[] = {
    {u"..", TLzLexerMySQL::cDoubleDot, ttMultiCharOperator},
};

static_assert(MySqlLexTables::NORMAL == TLzCustomLexer::scNormal &&
              MySqlLexTables::COMMENT == TLzCustomLexer::scComment &&
              MySqlLexTables::DQUOTE == TLzCustomLexer::scDoubleQuote &&
              MySqlLexTables::STRING == TLzCustomLexer::scString);

}  // namespace lzlexmysql

TLzLexerMySQL::TLzLexerMySQL() { RegisterKeywords(); }

void TLzLexerMySQL::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  AddKeywordRows(lzlexmysql::kKeywords);
}

int32_t TLzLexerMySQL::Scan() { return RunAutomaton(*this, MySqlLexTables::Tables); }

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

int32_t TLzLexerMySQL::NextToken(TSourceToken& Token) {
  int32_t code = FillToken(Token, TLzLexerMySQL::Scan());
  switch (code) {
    case 0: return 0;
    case cVariable: Token.TokenType = ttSubstitutionVariable; break;
    case cLabel: Token.TokenType = ttIdentifier; break;
    default: code = ClassifyToken(Token, code, lzlexmysql::kOperators); break;
  }
  Token.TokenCode = code;
  return code;
}
