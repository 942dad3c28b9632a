#include "statements/plsqlstatement.h"

#include <exception>

#include "core/lzstmttypes.h"
#include "statements/plsqltypes.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace plsqlstatement_cpp {

const WideString kNotSupported = u"This syntax is not supported! ";

bool IsBlank(const WideString& Text) {
  for (WideChar c : Text)
    if (c > u' ') return false;
  return true;
}

bool HasPlsqlUnits(uint8_t Vendor) {
  const TLzStatementDialect* dialect = TLzStatementDialect::Of(Vendor);
  return dialect != nullptr && dialect->HasPlsqlUnits();
}

}  // namespace plsqlstatement_cpp

TPlsqlStatement::TPlsqlStatement(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

int32_t TPlsqlStatement::DoCheckSyntax() {
  using namespace plsqlstatement_cpp;
  ResetForParse();
  const TMarkAfterParse markAfterParse{*this};
  try {
    // Only a dialect with PL/SQL units has them to check. A unit without
    // tokens and without text has nothing to check; one with either is
    // reported as not checked, never as clean (its text is not tokenised here,
    // so no tokens says nothing of it).
    if (HasPlsqlUnits(DbVendor) && SourceTokenList.GetCount() == 0 && IsBlank(RawSqlText))
      return GetRootStatement()->ErrorCount;
    AddError(0, kNotSupported, WideString(), 0, 0);
    return GetRootStatement()->ErrorCount;
  } catch (const std::exception& e) {
    AddError(0, FaultText(e), WideString(), 0, 0);
  } catch (...) {
    AddError(0, u"unknown fault", WideString(), 0, 0);
  }
  return -1;
}
