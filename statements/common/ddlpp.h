// Printers of the definition statements: CREATE TABLE, CREATE VIEW, CREATE
// INDEX, the DROP statements, ALTER TABLE and CREATE DATABASE.
#pragma once

#include "core/basepp.h"

#define TESSARO_DDL_PRINTER(Cls)                                   \
  class Cls : public TCustomPP {                                   \
   public:                                                         \
    using TCustomPP::TCustomPP;                                    \
    WideString ClassName() const override { return u"" #Cls; }    \
    void GetPrettyText(WideString& Text) override;                 \
  };

TESSARO_DDL_PRINTER(TCreateTableSqlStatementPP)
TESSARO_DDL_PRINTER(TCreateViewSqlStatementPP)
TESSARO_DDL_PRINTER(TCreateIndexSqlStatementPP)
TESSARO_DDL_PRINTER(TDropTableSqlStatementPP)
TESSARO_DDL_PRINTER(TDropViewSqlStatementPP)
TESSARO_DDL_PRINTER(TDropIndexSqlStatementPP)
TESSARO_DDL_PRINTER(TAlterTableStatementPP)
// CREATE DATABASE (the class name is spelled so).
TESSARO_DDL_PRINTER(TMySQLCreateDatbaseSqlStatementPP)

#undef TESSARO_DDL_PRINTER
