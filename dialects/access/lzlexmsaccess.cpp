#include "dialects/access/lzlexmsaccess.h"

#include "core/sourcetoken.h"
#include "lzlexmsaccess_tables.h"

namespace lzlexmsaccess {

#define TESSARO_KEYWORD(word, code, cls) {#word, code, cls},
const TLzKeywordRow kKeywords[] = {
#include "dialects/access/lzkeywordsmsaccess.inc"
};
#undef TESSARO_KEYWORD

// "<<" and ">>" are re-coded but stay typed as operators.
constexpr TLzOperatorCode kOperators[] = {
    {u"<<", TLzLexerMsaccess::cShiftLeft, ttMultiCharOperator},
    {u">>", TLzLexerMsaccess::cShiftRight, ttMultiCharOperator},
    {u"..", TLzLexerMsaccess::cDoubleDot, ttMultiCharOperator},
};

static_assert(MsaccessLexTables::NORMAL == TLzCustomLexer::scNormal &&
              MsaccessLexTables::COMMENT == TLzCustomLexer::scComment &&
              MsaccessLexTables::DQUOTE == TLzCustomLexer::scDoubleQuote &&
              MsaccessLexTables::STRING == TLzCustomLexer::scString);

}  // namespace lzlexmsaccess

TLzLexerMsaccess::TLzLexerMsaccess() { RegisterKeywords(); }

void TLzLexerMsaccess::RegisterKeywords() {
  TLzCustomLexer::RegisterKeywords();
  AddKeywordRows(lzlexmsaccess::kKeywords);
}

int32_t TLzLexerMsaccess::Scan() { return RunAutomaton(*this, MsaccessLexTables::Tables); }

// A run of operator characters.
void TLzLexerMsaccess::ScanOperatorRun() {
  const WideStringView run = MatchText;
  if (StartCondition == scComment) {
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
  const size_t n = WithoutTrailingSigns(run, CommentOpenerCut(run));
  ReturnOperatorRun(n, u",()[].;$:+-*/%^<>=", u":@", cOperator);
}

int32_t TLzLexerMsaccess::NextToken(TSourceToken& Token) {
  int32_t code = FillToken(Token, TLzLexerMsaccess::Scan());
  switch (code) {
    case 0: return 0;
    case u'[': Token.TokenType = ttOtherChar; break;
    case cVariable: Token.TokenType = ttSubstitutionVariable; break;
    default: code = ClassifyToken(Token, code, lzlexmsaccess::kOperators); break;
  }
  Token.TokenCode = code;
  return code;
}
