/*
 * Implements the TRANSFORM and PARAMETERS statements over their parse roots. For TRANSFORM,
 * ReadRoot turns the aggregate into AggregateField and the query into a separate Access select
 * sharing this statement's handlers. BuildSqlDesc, ForEachChild and LayoutChildren then use those
 * results, so before an analysis they have no aggregate field or query. PARAMETERS builds no model
 * and reads its root directly.
 */
#include "dialects/access/accesssqlstatement.h"

#include <new>

#include "core/lzdialect.h"
#include "dialects/access/accessstmttypes.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

// Descriptor and creator of each class of the Access list.
#define TESSARO_STATEMENT_LIST "dialects/access/accessstmtclasses.inc"
#include "statements/dialectstmtrows.inc"

namespace accesssqlstatement_cpp {

// A null token or node gives empty text, so descriptions built from a partial tree still compose.
WideString Text(TSourceToken* Token) { return Token != nullptr ? Token->GetAsText() : WideString(); }
WideString Text(TLz_Node* Node) { return Node != nullptr ? Node->GetAsText() : WideString(); }

// The pretty text of a statement without a printer is its plain text, which
// is composed from what the parse built: a statement never parsed is parsed
// first.
WideString PlainTextParsedFirst(TCustomSqlStatement& S) {
  // When the parse for text fails, the pretty text is empty rather than the text of an unparsed
  // statement.
  if (!S.ParsedForText()) return WideString();
  return S.TCustomSqlStatement::GetAsPrettyText();
}

}  // namespace accesssqlstatement_cpp

using namespace accesssqlstatement_cpp;

// ---------------------------------------------------------------------------
// TAccessTransform
// ---------------------------------------------------------------------------

TAccessTransform::TAccessTransform(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TAccessTransform::~TAccessTransform() = default;

int32_t TAccessTransform::ReadRoot() {
  auto* n = RootAs<_TAccessTransform>();
  // Without a TRANSFORM root there is nothing to read, and -1 comes back without an error being
  // recorded.
  if (n == nullptr) return -1;
  try {
    auto* aggregate = dynamic_cast<TLz_ResTarget*>(n->Aggregate);
    // A missing or non-ResTarget aggregate, or a missing query, throws into the handler below,
    // which records the error.
    if (aggregate == nullptr || n->Query == nullptr) throw ETessaroError(u"incomplete TRANSFORM tree");
    AggregateField = new TLzField(this);
    AggregateField->SetSourceNode(aggregate);
    AggregateField->AliasClause = aggregate->AliasClause;
    BuildField(aggregate->ValueExpr, AggregateField);
    // The query is a select of the Access dialect whatever this statement's
    // vendor, with this statement's handlers.
    QueryStatement = std::make_unique<TSelectSqlStatement>(DbVAccess);
    QueryStatement->Root = n->Query;
    QueryStatement->TakeHandlersOf(*this);
    // IsParsed holds only when the select's own parse returns 0; a failing select does not stop
    // the pivot analysis.
    QueryStatement->IsParsed = QueryStatement->DoParseStatement(this) == 0;
    if (auto* pivot = dynamic_cast<TLzCustomExpression*>(n->PivotExpression))
      pivot->AnalyzeInStatement(this, 0, true, nullptr);
    return 0;
  } catch (const std::exception& e) {
    // What was built stays; the fault is recorded, so that the statement does
    // not pass for an analysed one without a word.
    AddError(1, u"transform analysis failed: " + FaultText(e), ClassName(), -1, -1);
  } catch (...) {
    AddError(1, u"transform analysis failed", ClassName(), -1, -1);
  }
  return -1;
}

WideString TAccessTransform::GetAsPrettyText() { return PlainTextParsedFirst(*this); }

void TAccessTransform::BuildSqlDesc() {
  auto* n = RootAs<_TAccessTransform>();
  if (n == nullptr) {
    SqlDesc.clear();
    return;
  }
  // A null AggregateField or QueryStatement gives empty text, so before an analysis only the
  // keywords, line breaks and pivot expression remain.
  WideString text = Text(n->TransformKeyword) + u" " + Text(AggregateField);
  text += u"\r\n" + Text(QueryStatement.get());
  text += u"\r\n" + Text(n->PivotKeyword) + u" " + Text(n->PivotExpression);
  SqlDesc = text;
}

bool TAccessTransform::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TAccessTransform>();
  if (n == nullptr) return true;
  Fn(n->TransformKeyword);
  // The aggregate is visited as the analysed field, not the root's node.
  Fn(AggregateField);
  Fn(QueryStatement.get());
  Fn(n->PivotKeyword);
  Fn(n->PivotExpression);
  return true;
}

void TAccessTransform::ApplyLinebreaks() {
  // Only PIVOT gets a break here; the query's placement comes from LayoutChildren.
  if (auto* n = RootAs<_TAccessTransform>())
    if (n->PivotKeyword != nullptr) n->PivotKeyword->SetLinebreaksBefore(1);
}

void TAccessTransform::LayoutChildren() {
  // Before an analysis there is no query to lay out.
  if (QueryStatement) Layout(QueryStatement.get(), this, true, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// TAccessParameters
// ---------------------------------------------------------------------------

TAccessParameters::TAccessParameters(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

WideString TAccessParameters::GetAsPrettyText() { return PlainTextParsedFirst(*this); }

void TAccessParameters::BuildSqlDesc() {
  auto* n = RootAs<_TAccessParameters>();
  if (n == nullptr) {
    SqlDesc.clear();
    return;
  }
  WideString text = Text(n->ParametersKeyword);
  if (n->ParameterList != nullptr) {
    const size_t count = n->ParameterList->Items.size();
    for (size_t i = 0; i < count; ++i) {
      text += u" " + Text(AsNode(n->ParameterList->Items[i]));
      // A comma follows each item but the last, e.g. items a, b, c give "PARAMETERS a, b, c".
      if (i + 1 < count) text += u",";
    }
  }
  SqlDesc = text;
}

bool TAccessParameters::ForEachChild(TLzChildFn Fn) {
  auto* n = RootAs<_TAccessParameters>();
  if (n == nullptr) return true;
  Fn(n->ParametersKeyword);
  EnumNodeList(n->ParameterList, true, Fn);
  return true;
}
