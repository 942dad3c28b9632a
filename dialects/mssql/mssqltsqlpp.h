// Printers of the T-SQL SET, EXECUTE and CREATE/ALTER TRIGGER statements: each
// checks its owner, parses an unparsed statement first and writes the
// statement's own composition with the pretty texts of its parts.
#pragma once

#include "core/basepp.h"

class TMssqlSetPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlSetPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TMssqlExecutePP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlExecutePP"; }
  void GetPrettyText(WideString& Text) override;
};

class TMssqlCreateTriggerPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlCreateTriggerPP"; }
  void GetPrettyText(WideString& Text) override;
};
