#include "dialects/mysql/lzlexmysql.h"

#include <algorithm>

#include "core/sourcetoken.h"
#include "lzlexmysql_tables.h"

namespace lzlexmysql {

#define TESSARO_KEYWORD_TABLE "dialects/mysql/lzkeywordsmysql.inc"
#include "core/lzkeywordrows.inc"

constexpr TLzOperatorCode kOperators[] = {kDoubleDotOperator};

}  // namespace lzlexmysql

// A run of operator characters.
void TLzLexerMySQL::ScanOperatorRun() {
  if (StartCondition == scComment) {
    OperatorRunInComment();
    return;
  }
  // A comment opener inside the run ends it; "--" only after a "/*". A "#"
  // ends it too: no operator holds one, the line comment starts there.
  const WideStringView run = MatchText;
  size_t n = run.find(u"/*") == WideStringView::npos ? run.size() : CommentOpenerCut(run);
  n = std::min(n, run.find(u'#'));
  n = WithoutTrailingSigns(run, n);
  ReturnOperatorRun(n, u",()[].;$:+-*/%^<>=", u":@", cOperator);
}

int32_t TLzLexerMySQL::TypeText(uint8_t& Type, WideStringView Text, int32_t Code) {
  switch (Code) {
    case cVariable: Type = ttSubstitutionVariable; return Code;
    case cLabel: Type = ttIdentifier; return Code;
    default: return TypeShared(Type, Text, Code);
  }
}

TESSARO_DEFINE_DIALECT_SCANNER(TLzLexerMySQL, MysqlLexTables::Tables, lzlexmysql::kKeywords,
                               lzlexmysql::kOperators);
