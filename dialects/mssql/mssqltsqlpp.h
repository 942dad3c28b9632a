// Printers of the T-SQL SET, EXECUTE, CREATE/ALTER TRIGGER, GRANT, RAISERROR,
// FETCH, DROP TABLE and WITH ... AS statements: each checks its owner and
// writes the statement's own composition with the pretty texts of its parts
// (SET, EXECUTE, the trigger, FETCH and WITH ... AS parse an unparsed
// statement first; GRANT too, without the printing flag; RAISERROR and DROP
// TABLE print the parse tree they have).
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

class TMssqlGrantPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlGrantPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TMssqlRaiserrorPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlRaiserrorPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TMssqlFetchPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlFetchPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TMssqlDropTablePP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlDropTablePP"; }
  void GetPrettyText(WideString& Text) override;
};

class TMssqlWithasPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlWithasPP"; }
  void GetPrettyText(WideString& Text) override;
};
