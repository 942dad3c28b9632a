// Printers of one FROM item (a table or a parenthesised join and the items
// joined to it) and of one joined side with its ON or USING qualification.
#pragma once

#include "core/basepp.h"

class TlzJoinPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TlzJoinPP"; }
  void GetPrettyText(WideString& Text) override;
  // The joined items of the printed join, each on its own line.
  void GetJoinItemsText(WideString& Text);
};

class TLzJoinItemPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TLzJoinItemPP"; }
  void GetPrettyText(WideString& Text) override;
};
