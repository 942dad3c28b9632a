/*
 * Gives the base dialect's out-of-line defaults: no parser and no statement part, generic
 * tokenizing, and tests for line-bound tokens and comments kept on removal, plus a helper that
 * tells whether a comment follows a given word. AnswersOf returns the dialect the parser factory
 * has for a vendor, or else one shared object that keeps every default and makes no lexer.
 */
#include "core/lzdialect.h"

#include "core/lzcodes.h"
#include "core/lzyacclib.h"
#include "core/nametables.h"
#include "core/parserfactory.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "platform/textcompare.h"

std::unique_ptr<TLzCustomParser> TLzDialect::CreateParser() const { return nullptr; }
std::unique_ptr<TLzCustomParser> TLzDialect::CreatePlsqlParser() const { return nullptr; }

void TLzDialect::Tokenize(TCustomTessaro& Driver) const { Driver.TokenizeGeneric(); }

bool TLzDialect::IsLineBound(const TSourceToken& T) const { return T.TokenCode == cCommandLine || T.SqlPlusLine; }

bool TLzDialect::KeepsWhenCommentsRemoved(const TSourceToken& T) const {
  // A comment is kept by its Oracle hint type, or wherever the dialect's own hint or code test
  // accepts it.
  return T.DBObjType == dotOracleHint || IsOptimizerHint(T) || IsCodeComment(T);
}

bool TLzDialect::FollowsWordOf(const TSourceToken& Comment, std::initializer_list<WideStringView> Words) {
  const TSourceTokenList* list = Comment.Container();
  // A comment outside any list, or with an index outside its list, follows no word.
  if (list == nullptr || Comment.ListIndex < 0 || Comment.ListIndex >= list->GetCount()) return false;
  // The token before it, a comment as well: a comment between them makes it
  // no hint (and keeps the look-up to the blanks between).
  const TSourceToken* before = list->SolidNeighbour(&Comment, -1, true);
  if (before == nullptr || before->IsComment()) return false;
  const WideStringView word = before->SourceCode.View();
  for (const WideStringView w : Words)
    if (word.size() == w.size() && SameWideText(word, w)) return true;
  return false;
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
  // Built once, on the first call, and shared by every vendor without a registered dialect.
  static const lzdialect_cpp::TLzDefaultAnswers defaults;
  const TLzDialect* dialect = TLzParserFactory::DialectOf(Vendor);
  return dialect != nullptr ? *dialect : defaults;
}
