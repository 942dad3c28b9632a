#include "statements/stmtdialect.h"

#include "core/tessaro.h"

namespace stmtdialect_cpp {

// The answers of a vendor without a dialect object: every default. It splits
// and recognises nothing.
class TLzDefaultStatementAnswers final : public TLzStatementDialect {
 public:
  TLzDefaultStatementAnswers() : TLzStatementDialect(DbVGeneric) {}
  std::unique_ptr<TLzCustomLexer> CreateLexer() const override { return nullptr; }
  int32_t SplitStatements(TLzDriverStatementModel& /*Model*/) const override { return 0; }
  void BuildCmds(TLzSqlCmds& /*Cmds*/, TLzSqlCmds::TLzCmdTable /*Which*/) const override {}
  TCustomSqlStatement* NewStatement(TLzSqlCmds& /*Cmds*/, TSourceToken* /*Token*/, uint8_t /*Vendor*/,
                                    uint8_t /*State*/, TCustomSqlStatement* /*Current*/) const override {
    return nullptr;
  }
};

}  // namespace stmtdialect_cpp

const TLzStatementDialect& TLzStatementDialect::AnswersOf(uint8_t Vendor) {
  static const stmtdialect_cpp::TLzDefaultStatementAnswers defaults;
  const TLzStatementDialect* dialect = Of(Vendor);
  return dialect != nullptr ? *dialect : defaults;
}
