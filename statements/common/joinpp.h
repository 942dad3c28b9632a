// Printers of one FROM item (a table or a parenthesised join and the items
// joined to it), of one joined side with its ON or USING qualification, of a
// REFERENCES clause and of an ALTER SESSION statement (both as written).
#pragma once

#include "core/basepp.h"
#include "core/u_nodes.h"
#include "nodes/nodeprinters.h"

class TlzJoinPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  LZ_NO_DESTRUCTOR(TlzJoinPP)
  WideString ClassName() const override { return u"TlzJoinPP"; }
  void GetPrettyText(WideString& Text) override;
  // The joined items of the printed join, each on its own line.
  void GetJoinItemsText(WideString& Text);
};

class TLzJoinItemPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  LZ_NO_DESTRUCTOR(TLzJoinItemPP)
  WideString ClassName() const override { return u"TLzJoinItemPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TAlterSessionStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TAlterSessionStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};
