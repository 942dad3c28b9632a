#include "core/lzdialect.h"

#include "core/lzcodes.h"
#include "core/lzyacclib.h"
#include "core/nametables.h"
#include "core/parserfactory.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"

std::unique_ptr<TLzCustomParser> TLzDialect::CreateParser() const { return nullptr; }
std::unique_ptr<TLzCustomParser> TLzDialect::CreatePlsqlParser() const { return nullptr; }

void TLzDialect::Tokenize(TCustomTessaro& Driver) const { Driver.TokenizeGeneric(); }

bool TLzDialect::IsLineBound(const TSourceToken& T) const { return T.TokenCode == cCommandLine || T.SqlPlusLine; }

bool TLzDialect::KeepsWhenCommentsRemoved(const TSourceToken& T) const {
  return T.DBObjType == dotOracleHint || IsCodeComment(T);
}

std::unique_ptr<TLzDriverStatements> TLzDialect::NewStatementPart(
    TCustomTessaro& /*Driver*/) const {
  return nullptr;
}

namespace lzdialect_cpp {

// The answers of a vendor without a dialect object: every default.
class TLzDefaultAnswers final : public TLzDialect {
 public:
  TLzDefaultAnswers() : TLzDialect(DbVGeneric) {}
  std::unique_ptr<TLzCustomLexer> CreateLexer() const override { return nullptr; }
};

}  // namespace lzdialect_cpp

const TLzDialect& TLzDialect::AnswersOf(uint8_t Vendor) {
  static const lzdialect_cpp::TLzDefaultAnswers defaults;
  const TLzDialect* dialect = TLzParserFactory::DialectOf(Vendor);
  return dialect != nullptr ? *dialect : defaults;
}
