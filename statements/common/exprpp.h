// Printers of expressions and function calls: the formatted text through which
// every other printer shows a condition, a value, a select-list item or an
// argument. Both keep a private copy of the comma, AND/OR and list options so
// that the expression printer can hand its own to a function call it prints.
#pragma once

#include "core/basepp.h"
#include "core/u_nodes.h"
#include "nodes/nodeprinters.h"

class TLzCustomExpressionPP : public TFmtOptPP {
 public:
  using TFmtOptPP::TFmtOptPP;
  LZ_NO_DESTRUCTOR(TLzCustomExpressionPP)
  WideString ClassName() const override { return u"TLzCustomExpressionPP"; }
  void GetPrettyText(WideString& Text) override;
};

