#include "dialects/mssql/mssqlnodes.h"

#include "core/texthelpers.h"

LZ_DEFINE_NODE(_TMssqlElement, ntMssqlElement)
LZ_DEFINE_NODE(_TMssqlStmt, ntMssqlStmt)
LZ_DEFINE_NODE(_TMssqlErrorStmt, ntMssqlErrorStmt)
LZ_DEFINE_NODE(_TMssqlExecute, ntMssqlExecute)
LZ_DEFINE_NODE(_TMssqlTableHintItem, ntMssqlTableHintItem)
LZ_DEFINE_NODE(_TMssqlForClause, ntMssqlForClause)
LZ_DEFINE_NODE(_TMssqlForXmlClause, ntMssqlForXmlClause)
LZ_DEFINE_NODE(TLz_MssqlComputeClause, ntMssqlComputeClause)
LZ_DEFINE_NODE(TLz_MssqlCompute, ntMssqlCompute)
LZ_DEFINE_NODE(_TMssqlSchemaDeclarationItem, ntMssqlSchemaDeclarationItem)
LZ_DEFINE_NODE(TMssqlOpenXml, ntMssqlOpenXml)
LZ_DEFINE_NODE(TMssqlOpenRowSet, ntMssqlOpenRowSet)

bool _TMssqlTableHintItem::ForEachChild(TLzChildFn Fn) {
  Fn(HintToken);
  Fn(IndexToken);
  if (LParenToken != nullptr) {
    Fn(LParenToken);
    EnumNodeList(IndexValues, true, Fn);
    Fn(RParenToken);
  }
  Fn(EqualsToken);
  Fn(IndexName);
  return true;
}

WideString _TMssqlTableHintItem::GetAsText() {
  if (!TextOverride.empty()) return TextOverride;
  auto raw = [](TSourceToken* Token) { return Token != nullptr ? Token->SourceCode : WideString(); };
  WideString text = HintToken != nullptr ? raw(HintToken) : raw(IndexToken);
  if (LParenToken != nullptr) {
    WideString values;
    NodeListAsText(IndexValues, values);
    text += u" (" + values + u" )";
  }
  if (EqualsToken != nullptr) text += u" " + raw(EqualsToken);
  if (IndexName != nullptr) text += u" " + raw(IndexName);
  return text;
}

bool _TMssqlForClause::ForEachChild(TLzChildFn Fn) {
  Fn(ForToken);
  Fn(BrowseToken);
  Fn(XmlToken);
  Fn(XmlClause);
  return true;
}

bool _TMssqlForXmlClause::ForEachChild(TLzChildFn Fn) {
  for (TSourceToken* t : {RawToken, AutoToken, ExplicitToken, PathToken, LParenToken, ElementName, RParenToken})
    Fn(t);
  if (Directives != nullptr) {
    for (TLzVisitedAbs* item : Directives->Items) {
      auto* d = dynamic_cast<TLz_DummyNode*>(item);
      if (d == nullptr) continue;
      Fn(d->SeparatorToken);
      for (TLzVisitedAbs* t : {d->Item1, d->Item2, d->Item3, d->Item4}) Fn(t);
    }
  }
  return true;
}
