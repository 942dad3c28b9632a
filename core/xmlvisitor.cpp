#include "core/xmlvisitor.h"

#include <string>

#include "core/texthelpers.h"
#include "core/u_nodes.h"

namespace xmlvisitor_cpp {

WideString DepthText(int32_t Depth) { return Utf8ToWide(std::to_string(Depth)); }

}  // namespace xmlvisitor_cpp

// ---------------------------------------------------------------------------
// TLzParseTree2XMLVisitor
// ---------------------------------------------------------------------------

bool TLzParseTree2XMLVisitor::WritesOwnXml(TLzVisitedAbs* Item) const {
  if (AllNodes) return false;
  auto* node = dynamic_cast<TLz_Node*>(Item);
  if (node == nullptr) return false;
  for (WideStringView name : {u"TSelectSqlStatement", u"TDeleteSqlStatement",
                              u"TInsertSqlStatement", u"TUpdateSqlStatement",
                              u"TSqlplusCmdStatement"})
    if (node->InheritsFrom(name)) return true;
  return false;
}

int TLzParseTree2XMLVisitor::Execute() {
  if (Node == nullptr) return 0;
  InOwnXml = false;
  if (WritesOwnXml(Node))
    XmlText = Node->GetAsXml();
  else
    Node->Accept(this);
  return 0;
}

void TLzParseTree2XMLVisitor::PreVisit(TLzVisitedAbs* Item) {
  if (InOwnXml) return;  // covered by the statement's own XML
  if (WritesOwnXml(Item)) {
    // The statement's XML is built first: should it fail, the walk goes on
    // with the next object and nothing stays suppressed.
    WideString own = static_cast<TLz_Node*>(Item)->GetAsXml();
    InOwnXml = true;
    OwnXmlDepth = Depth;
    XmlText += CRLF;
    XmlText += own;
    return;
  }
  XmlText += CRLF;
  XmlText += u"<" + Item->ClassName() + u"_" + xmlvisitor_cpp::DepthText(Depth) + u">";
}

void TLzParseTree2XMLVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  if (InOwnXml || !CanVisit()) return;
  if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
    XmlText += u" ";
    XmlText += token->GetXmlText();
  }
}

void TLzParseTree2XMLVisitor::PostVisit(TLzVisitedAbs* Item) {
  if (InOwnXml) {
    if (Depth == OwnXmlDepth && WritesOwnXml(Item)) InOwnXml = false;
    return;
  }
  XmlText += CRLF;
  XmlText += u"</" + Item->ClassName() + u"_" + xmlvisitor_cpp::DepthText(Depth) + u">";
}
