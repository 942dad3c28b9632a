/*
 * Parses one top-level PL/SQL unit and hands its root node to the unit's own statement for
 * analysis. DoCheckSyntax resets the model, points the PL/SQL parser at this unit's token lists
 * and adopts the parser's root node. DoParseStatement then needs that root to be a statement with
 * one of the unit root tags; it gives the root this statement's handlers, analyses it, and copies
 * its syntax errors upward. DoCheckSyntax must therefore run first, since DoParseStatement reads
 * the Root it leaves.
 */
#include "dialects/oracle/plsqlstatement.h"

#include <exception>

#include "core/lzstmttypes.h"
#include "core/tessaro.h"
#include "statements/stmtclasses.h"

namespace plsqlstatement_cpp {

// The root node tags of a unit, and the types a table or varray type
// definition gives its unit.
constexpr uint16_t kTableTypeTag = 257;
// Named because DoParseStatement sets the statement type from these two tags.
constexpr uint16_t kVarrayTypeTag = 258;
constexpr uint16_t kUnitRootTags[] = {228, 263, 269, 266, 268, kTableTypeTag, kVarrayTypeTag, 255};
constexpr uint16_t kUnitTypes[] = {stPlsqlBlock,   stPlsqlProcedure, stPlsqlFunction,
                                   stPlsqlPackage, stPlsqlTrigger,   stPlsqlType,
                                   stPlsqlExecuteImmediate, stPlsqlTableType, stPlsqlVarrayType};

const WideString kNotSupported = u"This syntax is not supported! ";

// A library error gives its own message; any other exception gives its what() text, read as UTF-8.
WideString FaultText(const std::exception& e) {
  if (const auto* t = dynamic_cast<const ETessaroError*>(&e)) return t->Message();
  return Utf8ToWide(e.what());
}

}  // namespace plsqlstatement_cpp

LZ_DEFINE_STATEMENT_CLASS(TPlsqlStatement, 0)
LZ_DEFINE_STATEMENT_CREATOR(TPlsqlStatement)

TPlsqlStatement::TPlsqlStatement(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {
  // Stays the type unless DoParseStatement finds a table or varray type root.
  SqlStatementType = stPlsqlBlock;
}

bool TPlsqlStatement::IsUnitRootTag(uint16_t Tag) {
  for (uint16_t t : plsqlstatement_cpp::kUnitRootTags)
    if (t == Tag) return true;
  return false;
}

bool TPlsqlStatement::IsUnitType(uint16_t Type) {
  for (uint16_t t : plsqlstatement_cpp::kUnitTypes)
    if (t == Type) return true;
  return false;
}

int32_t TPlsqlStatement::DoCheckSyntax() {
  using namespace plsqlstatement_cpp;
  // Stays -1 only on the path where an exception was caught.
  int32_t result = -1;
  // Reset first, so a failed check keeps nothing from an earlier model.
  ResetModel();
  try {
    EnsureParser();
    if (!PlsqlParser) {
      // Only Oracle has a PL/SQL grammar. While its dialect provides no parser
      // for it, a unit without tokens still has nothing to check; one with
      // tokens is reported as not checked, never as clean.
      if (DbVendor == DbVOracle && SourceTokenList.GetCount() == 0) return GetRootStatement()->ErrorCount;
      AddError(0, kNotSupported, WideString(), 0, 0);
      return GetRootStatement()->ErrorCount;
    }
    // Root is cleared before the parse, so a failed parse leaves it null.
    Root = nullptr;
    ClearOwnedNodes();
    // The parser starts at position 0 of this unit's own tokens and reports to this statement.
    PlsqlParser->TokenList = &SourceTokenList;
    PlsqlParser->SetTempSourceTokenList(&*TempSourceTokenList);
    PlsqlParser->Position = 0;
    PlsqlParser->Statement = this;
    PlsqlParser->DbVendor = DbVendor;
    const int32_t parsed = PlsqlParser->yyparse();
    // On failure the parser's root is dropped and the errors recorded on the root statement are
    // counted.
    if (parsed != 0 || PlsqlParser->RootNode == nullptr) {
      PlsqlParser->RootNode = nullptr;
      return GetRootStatement()->ErrorCount;
    }
    Root = PlsqlParser->RootNode;
    return 0;
  } catch (const std::exception& e) {
    AddError(0, FaultText(e), WideString(), 0, 0);
  } catch (...) {
    AddError(0, u"unknown fault", WideString(), 0, 0);
  }
  return result;
}

int32_t TPlsqlStatement::DoParseStatement(TCustomSqlStatement* Parent) {
  using namespace plsqlstatement_cpp;
  auto* unit = dynamic_cast<TCustomSqlStatement*>(Root);
  // Without a unit root there is nothing to analyse, and nothing is changed.
  if (unit == nullptr || !IsUnitRootTag(unit->Nodetype)) return -1;
  int32_t result = -1;
  bool analysed = false;
  try {
    if (Nodes != nullptr) Nodes->Clear();
    if (unit->Nodetype == kTableTypeTag) SqlStatementType = stPlsqlTableType;
    if (unit->Nodetype == kVarrayTypeTag) SqlStatementType = stPlsqlVarrayType;
    unit->OnTableToken = OnTableToken;
    unit->OnLinkColumn = OnLinkColumn;
    // Handlers go to the unit before its analysis, so tokens, column links and token errors found
    // inside it reach this statement's handlers.
    unit->SetOnParserTokenError(OnParserTokenError);
    result = unit->DoParseStatement(nullptr);
    analysed = true;
    RegisterNode(unit);
    // Errors go to the given parent, or to this statement when there is none.
    if (result != 0 || unit->ErrorCount > 0)
      (Parent != nullptr ? Parent : this)->CopySyntaxErrors(unit);
  } catch (...) {
    // A fault after the analysis keeps the unit's own result; a fault before it gives -1.
    if (!analysed) result = -1;
  }
  return result;
}

void TPlsqlStatement::BuildSqlDesc() {
  // SqlDesc is set only with a root and a type listed in kUnitTypes.
  if (Root != nullptr && IsUnitType(SqlStatementType)) SqlDesc = Root->GetAsText();
}
