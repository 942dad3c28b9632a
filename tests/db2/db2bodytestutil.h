// A procedure body's statement nodes, for tests that build them one by one
// through the DB2 sub-statement factory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tessaro.h"
#include "dialects/db2/db2simplestmts.h"
#include "dialects/db2/db2sqlnodes.h"
#include "platform/wstr.h"

namespace db2bodytest {

// The statement nodes of a procedure's body (inside each procedure
// statement), parsed by a DB2 driver; Owner builds their statements.
struct TBody {
  explicit TBody(const std::string& Statements, uint8_t OwnerVendor = DbVDB2)
      : Driver(DbVDB2), Owner(std::make_unique<TDb2GotoStmt>(OwnerVendor)) {
    Driver.SetSqlText(Utf8ToWide("CREATE PROCEDURE p () LANGUAGE SQL BEGIN " + Statements + " END@"));
    // Split and parsed only: the procedure's own analysis would analyse the
    // body first, leaving its names linked before Owner builds them.
    Driver.GetRawSqlStatements();
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() == 0) {
      ADD_FAILURE() << "no statement in " << Statements;
      return;
    }
    TCustomSqlStatement* s = list->GetStatements(0);
    s->CheckSyntax();
    EXPECT_EQ(s->ErrorCount, 0) << Statements << ": " << WideToUtf8(s->GetErrorMessages());
    auto* procedure = dynamic_cast<_TDb2CreateProcedure*>(s->Root);
    auto* body = procedure != nullptr ? dynamic_cast<_TDb2ProcedureCompoundStatement*>(procedure->ProcedureBody)
                                      : nullptr;
    if (body == nullptr || body->Statements == nullptr) {
      ADD_FAILURE() << "no body in " << Statements;
      return;
    }
    for (TLzVisitedAbs* item : body->Statements->Items) {
      Wrappers.push_back(dynamic_cast<TLz_Node*>(item));
      auto* wrapper = dynamic_cast<_TDb2SqlProcedureStatement*>(item);
      Nodes.push_back(wrapper != nullptr ? wrapper->StatementNode : nullptr);
    }
  }
  // The statement of body node Index, built by the factory into Made.
  TCustomSqlStatement* Build(size_t Index) {
    if (Index >= Nodes.size()) {
      ADD_FAILURE() << "no body statement " << Index;
      return nullptr;
    }
    const int before = Made->Count();
    TCustomDb2Stmt::AddSubStatement(Owner.get(), Nodes[Index], Made.get());
    return Made->Count() > before ? Made->GetStatements(Made->Count() - 1) : nullptr;
  }
  TTessaro Driver;
  std::unique_ptr<TCustomDb2Stmt> Owner;
  std::unique_ptr<TLzStatementList> Made{TLzStatementList::Create(true)};
  std::vector<TLz_Node*> Wrappers;
  std::vector<TLz_Node*> Nodes;
};

}  // namespace db2bodytest
