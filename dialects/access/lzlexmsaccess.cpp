/*
 * Scans MS Access SQL with the generated tables, the Access keyword rows and an operator list that
 * re-codes the shift operators. A run of operator characters is comment text inside a comment and
 * operators outside one, and "[" and variables get their own token types.
 */
#include "dialects/access/lzlexmsaccess.h"

#include "core/sourcetoken.h"
#include "lzlexmsaccess_tables.h"

namespace lzlexmsaccess {

#define TESSARO_KEYWORD_TABLE "dialects/access/lzkeywordsmsaccess.inc"
#include "core/lzkeywordrows.inc"

// "<<" and ">>" are re-coded but stay typed as operators.
constexpr TLzOperatorCode kOperators[] = {
    {u"<<", TLzLexerMsaccess::cShiftLeft, ttMultiCharOperator},
    {u">>", TLzLexerMsaccess::cShiftRight, ttMultiCharOperator},
    kDoubleDotOperator,
};

}  // namespace lzlexmsaccess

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
      TakeCommentRun(1);
    }
    return;
  }
  // Outside comments the run is cut before a comment opener and before trailing signs, and what is
  // left is returned as operators.
  const size_t n = WithoutTrailingSigns(run, CommentOpenerCut(run));
  ReturnOperatorRun(n, u",()[].;$:+-*/%^<>=", u":@", cOperator);
}

int32_t TLzLexerMsaccess::TypeText(uint8_t& Type, WideStringView Text, int32_t Code) {
  switch (Code) {
    case u'[': Type = ttOtherChar; return Code;
    case cVariable: Type = ttSubstitutionVariable; return Code;
    default: return TypeShared(Type, Text, Code);
  }
}

TESSARO_DEFINE_DIALECT_SCANNER(TLzLexerMsaccess, MsaccessLexTables::Tables,
                               lzlexmsaccess::kKeywords, lzlexmsaccess::kOperators);
