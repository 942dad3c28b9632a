#include "statements/plsqlstatement.h"

#include <exception>
#include <vector>

#include "core/lzstmttypes.h"
#include "core/lzyacclib.h"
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
    // tokens and without text has nothing to check.
    if (HasPlsqlUnits(DbVendor) && SourceTokenList.GetCount() == 0 && IsBlank(RawSqlText()))
      return GetRootStatement()->ErrorCount;
    TLzCustomParser* parser = nullptr;
    if (HasPlsqlUnits(DbVendor)) {
      EnsureParser();
      parser = EditExtras().PlsqlParser.get();
    }
    // Without a PL/SQL parser, or with text but no tokens (the unit's text is
    // not tokenised here, so no tokens says nothing of it), the unit is
    // reported as not checked, never as clean.
    if (parser == nullptr || SourceTokenList.GetCount() == 0) {
      AddError(0, kNotSupported, WideString(), 0, 0);
      return GetRootStatement()->ErrorCount;
    }
    PrepareParse(*parser, &SourceTokenList);
    parser->RootNode = nullptr;
    // The end token the parse may add stays with the statement.
    parser->EndTokenOwner = this;
    struct TTakeNodes {
      TPlsqlStatement& Self;
      TLzCustomParser& From;
      ~TTakeNodes() { Self.TakeParserNodes(From); }
    } takeNodes{*this, *parser};
    const int32_t result = parser->yyparse();
    TCustomSqlStatement* root = GetRootStatement();
    if (result == 0 && parser->RootNode != nullptr) {
      Root = parser->RootNode;
      // A unit the parse recovered in is not clean: its errors count.
      return root->ErrorCount;
    }
    parser->RootNode = nullptr;
    // A parse that ends without a tree has failed even when nothing was
    // reported (a unit of comments only is no failure).
    if (result == 0 && root->ErrorCount == 0)
      AddError(1, u"the parser returned no statement", u"fatal error 100090", -1, -1);
    else if (result != 0 && root->ErrorCount == 0 && !parser->ErrorText.empty())
      AddError(1, parser->ErrorText, u"fatal error 100090", -1, -1);
    return root->ErrorCount;
  } catch (const std::exception& e) {
    RecordCheckFault(&e);
  } catch (...) {
    RecordCheckFault(nullptr);
  }
  return -1;
}

int32_t TPlsqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  const int32_t result = inherited::DoParseStatement(AParent);
  // The embedded statements, in the order the parse made them (a statement
  // parsed here may add statements of its own to the list).
  std::vector<TCustomSqlStatement*> embedded;
  for (const auto& node : OwnedNodes)
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(node.get()); s != nullptr && s->SourceTokenList.GetCount() > 0)
      embedded.push_back(s);
  for (TCustomSqlStatement* s : embedded) s->ParseStatement(this, false);
  return result;
}
