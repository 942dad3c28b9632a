// XML of a parse tree: one element per visited object, named after its class and
// its depth in the walk, with the tokens' escaped texts inside.
#pragma once

#include <cstdint>

#include "core/lzcomponent.h"
#include "core/sourcetoken.h"
#include "platform/wstr.h"

class TLz_Node;

class TLzParseTree2XMLVisitor : public TLzVisitorAbs {
 public:
  TLzParseTree2XMLVisitor() = default;
  WideString ClassName() const override { return u"TLzParseTree2XMLVisitor"; }

  bool CanVisit() override { return true; }
  void Visit(TLzVisitedAbs* Item) override;
  void PreVisit(TLzVisitedAbs* Item) override;
  void PostVisit(TLzVisitedAbs* Item) override;

  // Writes Node's XML into XmlText, or appends it to Out.
  int Execute();
  int Execute(WideString& Out);

  bool InOwnXml = false;  // a statement's own XML stands for the subtree being walked
  TLz_Node* Node = nullptr;
  WideString XmlText;
  bool AllNodes = false;

 private:
  // The statement classes that write their own XML (unless AllNodes).
  bool WritesOwnXml(TLzVisitedAbs* Item) const;
  WideString& Out() { return Target != nullptr ? *Target : XmlText; }
  int32_t OwnXmlDepth = 0;
  WideString* Target = nullptr;  // the buffer of Execute(Out)
};
