// Printer of a SELECT statement: a query, a set operation of two queries or a
// VALUES row constructor, each possibly in parentheses and after a WITH list.
#pragma once

#include "core/basepp.h"
#include "core/u_nodes.h"

class TSelectSqlStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  LZ_NO_DESTRUCTOR(TSelectSqlStatementPP)
  WideString ClassName() const override { return u"TSelectSqlStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};
