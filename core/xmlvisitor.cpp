/*
 * Writes a parse tree as XML through a visitor walk. PreVisit opens an element named after the
 * item's class and its Depth, Visit adds each token's XML text, and PostVisit closes the element.
 * Statements of five classes, unless AllNodes is set, write their own XML in PreVisit instead.
 * InOwnXml then silences the walk until PostVisit returns to that statement's depth. Out() writes
 * to the buffer passed to Execute(Out) when Target is set, else to XmlText.
 */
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
  Target = nullptr;
  // For other nodes the output is appended to XmlText without clearing it, while a statement's own
  // XML replaces XmlText.
  if (Node == nullptr || !WritesOwnXml(Node)) return Execute(XmlText);
  // A statement's own XML replaces the text.
  InOwnXml = false;
  WideString xml;
  Node->WriteXml(xml);
  XmlText = std::move(xml);
  return 0;
}

int TLzParseTree2XMLVisitor::Execute(WideString& AOut) {
  if (Node == nullptr) return 0;
  InOwnXml = false;
  Target = &AOut;
  if (WritesOwnXml(Node))
    Node->WriteXml(AOut);
  else
    Node->Accept(this);
  return 0;
}

void TLzParseTree2XMLVisitor::PreVisit(TLzVisitedAbs* Item) {
  if (InOwnXml) return;  // covered by the statement's own XML
  WideString& out = Out();
  if (WritesOwnXml(Item)) {
    // Should the statement's XML fail, none of it stays and nothing stays
    // suppressed: the walk goes on with the next object.
    const size_t mark = out.size();
    out += CRLF;
    try {
      static_cast<TLz_Node*>(Item)->WriteXml(out);
    } catch (...) {
      out.resize(mark);
      throw;
    }
    // OwnXmlDepth lets PostVisit end the silence only when this statement closes. A nested
    // statement reached at a greater depth leaves InOwnXml set.
    InOwnXml = true;
    OwnXmlDepth = Depth;
    return;
  }
  out += CRLF;
  // Example: an item with class name Foo at Depth 3 opens with <Foo_3> on a new line, and
  // PostVisit closes it with </Foo_3>.
  out += u"<" + Item->ClassName() + u"_" + xmlvisitor_cpp::DepthText(Depth) + u">";
}

void TLzParseTree2XMLVisitor::Visit(TLzVisitedAbs* Item) {
  TLzVisitorAbs::Visit(Item);
  if (InOwnXml || !CanVisit()) return;
  // Only tokens add text; other items contribute just their opening and closing tags.
  if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
    WideString& out = Out();
    out += u" ";
    out += token->GetXmlText();
  }
}

void TLzParseTree2XMLVisitor::PostVisit(TLzVisitedAbs* Item) {
  if (InOwnXml) {
    if (Depth == OwnXmlDepth && WritesOwnXml(Item)) InOwnXml = false;
    return;
  }
  WideString& out = Out();
  out += CRLF;
  out += u"</" + Item->ClassName() + u"_" + xmlvisitor_cpp::DepthText(Depth) + u">";
}
