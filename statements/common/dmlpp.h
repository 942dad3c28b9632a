// Printers of the data-changing statements: INSERT, UPDATE, DELETE and MERGE,
// each built clause by clause from the statement's model, its keyword column
// K the width the first keyword is padded to.
#pragma once

#include "core/basepp.h"
#include "core/u_nodes.h"

class TInsertSqlStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  LZ_NO_DESTRUCTOR(TInsertSqlStatementPP)
  WideString ClassName() const override { return u"TInsertSqlStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TUpdateSqlStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  LZ_NO_DESTRUCTOR(TUpdateSqlStatementPP)
  WideString ClassName() const override { return u"TUpdateSqlStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TDeleteSqlStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  LZ_NO_DESTRUCTOR(TDeleteSqlStatementPP)
  WideString ClassName() const override { return u"TDeleteSqlStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};

class TMergeSqlStatementPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMergeSqlStatementPP"; }
  void GetPrettyText(WideString& Text) override;
};
