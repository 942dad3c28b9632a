// Printers of the node classes of this library that print in a form of their
// own: function calls (arguments wrapped at a width, DECODE pairs) and
// REFERENCES clauses (as written).
#pragma once

#include "core/basepp.h"

class TLz_FuncCallPP : public TFmtOptPP {
 public:
  using TFmtOptPP::TFmtOptPP;
  WideString ClassName() const override { return u"TLz_FuncCallPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TLzConstraintRefClausePP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TLzConstraintRefClausePP"; }
  void GetPrettyText(WideString& Text) override;
};
