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
      AddCheckFault(u"the parser returned no statement");
    else if (result != 0 && root->ErrorCount == 0 && !parser->ErrorText.empty())
      AddCheckFault(parser->ErrorText);
    return root->ErrorCount;
  } catch (const std::exception& e) {
    RecordCheckFault(&e);
  } catch (...) {
    RecordCheckFault(nullptr);
  }
  return -1;
}

namespace plsqlstatement_cpp {

// The node tags of a unit's roots: block, subprogram, package, trigger,
// object type, table type, varray type, EXECUTE IMMEDIATE.
constexpr uint16_t kTagBlock = 228, kTagSubprogram = 263, kTagPackage = 269, kTagTrigger = 266, kTagObjectType = 268,
                   kTagTableType = 257, kTagVarrayType = 258, kTagExecImme = 255;
constexpr uint16_t kTypeExecuteImmediate = 327;

}  // namespace plsqlstatement_cpp

bool TPlsqlStatement::IsUnitRootTag(uint16_t Tag) {
  using namespace plsqlstatement_cpp;
  switch (Tag) {
    case kTagBlock: case kTagSubprogram: case kTagPackage: case kTagTrigger: case kTagObjectType:
    case kTagTableType: case kTagVarrayType: case kTagExecImme:
      return true;
    default:
      return false;
  }
}

bool TPlsqlStatement::IsUnitType() const {
  switch (SqlStatementType) {
    case stPlsqlBlock: case stPlsqlProcedure: case stPlsqlFunction: case stPlsqlPackage: case stPlsqlTrigger:
    case stPlsqlType: case plsqlstatement_cpp::kTypeExecuteImmediate: case stPlsqlTableType:
    case stPlsqlVarrayType:
      return true;
    default:
      return false;
  }
}

void TPlsqlStatement::DropRootStatement() {
  // The statements the last analysis made go with its parts; a captured SQL
  // statement they parsed is linked back to the unit first, and the parse's
  // nodes list them no more (the next analysis may stop before it reaches a
  // node and lists its statements anew).
  RootStatement = nullptr;
  const TLzStatementDialect* dialect = TLzStatementDialect::Of(DbVendor);
  for (const auto& node : OwnedNodes) {
    if (node == nullptr || (node->ComponentState & AnalysisPart) != 0) continue;
    if (auto* s = dynamic_cast<TCustomSqlStatement*>(node.get())) {
      if (s->Statement != nullptr) s->Statement = this;
    } else if (dialect != nullptr) {
      dialect->ForgetBodyStatements(node.get());
    }
  }
}

void TPlsqlStatement::ResetModel() {
  DropRootStatement();
  inherited::ResetModel();
}

void TPlsqlStatement::ForgetParseNodes() {
  RootStatement = nullptr;
  inherited::ForgetParseNodes();
}

int32_t TPlsqlStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  using namespace plsqlstatement_cpp;
  DropRootStatement();
  int32_t result = inherited::DoParseStatement(AParent);
  if (Root == nullptr || !IsUnitRootTag(Root->Nodetype)) return -1;
  if (Root->Nodetype == kTagTableType) SqlStatementType = stPlsqlTableType;
  if (Root->Nodetype == kTagVarrayType) SqlStatementType = stPlsqlVarrayType;
  try {
    const TLzStatementDialect* dialect = TLzStatementDialect::Of(DbVendor);
    RootStatement = dialect != nullptr ? dialect->BuildBodyStatement(Root, this) : nullptr;
    if (RootStatement == nullptr) return -1;
    result = RootStatement->IsParsed ? 0 : -1;
  } catch (const std::exception& e) {
    RecordCheckFault(&e);
    return RootStatement == nullptr ? -1 : result;
  }
  return result;
}

void TPlsqlStatement::BuildSqlDesc() {
  SqlDesc = RootStatement != nullptr && IsUnitType() ? RootStatement->GetAsText() : WideString();
}

bool TPlsqlStatement::ForEachChild(TLzChildFn Fn) {
  // The root statement is made by the analysis: a unit whose parse failed
  // (or recovered from an error) has none and walks nothing.
  Fn(RootStatement);
  return true;
}

bool TPlsqlStatement::HasRootClass() const {
  // The base of the PL/SQL statements stands for a node of no class yet.
  return RootStatement != nullptr && IsUnitType() && RootStatement->ClassName() != u"TLzPlsql_Stmt";
}

void TPlsqlStatement::LayoutChildren() {
  if (HasRootClass()) Layout(RootStatement, this, false, 0, 0, nullptr, 0);
}

void TPlsqlStatementPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TPlsqlStatement::StaticClass(), Text)) return;
  auto* unit = static_cast<TPlsqlStatement*>(Node());
  if (!unit->ParsedForText()) {
    Text.clear();
    return;
  }
  if (unit->RootStatement != nullptr && unit->IsUnitType()) Text = unit->RootStatement->GetAsPrettyText();
}
