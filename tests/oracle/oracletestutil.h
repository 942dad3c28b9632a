// The statement fixture of the Oracle grammar tests: the first statement of
// a text split by an Oracle driver, its syntax checked (or the whole text
// analysed), with readers of its tree.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/tessaro.h"
#include "statements/sqlstatement.h"

namespace oracletest {

// BeforeCheck, when set, sees the split statement before its syntax check
// (not called when Analyse).
struct TOracleStmt {
  TOracleStmt(const std::string& Sql, bool Analyse,
              const std::function<void(TCustomSqlStatement*)>& BeforeCheck = nullptr)
      : Driver(DbVOracle) {
    Driver.SetSqlText(Utf8ToWide(Sql));
    if (Analyse) Driver.Parse();
    else Driver.GetRawSqlStatements();
    TLzStatementList* list = Driver.SqlStatements();
    if (list == nullptr || list->Count() == 0) {
      ADD_FAILURE() << "no statement in " << Sql;
      return;
    }
    Statement = list->GetStatements(0);
    if (Analyse) return;
    if (BeforeCheck) BeforeCheck(Statement);
    Statement->CheckSyntax();
  }
  // "token" of the first syntax error; empty when there is none.
  std::string FirstError() const {
    return Statement != nullptr && Statement->ErrorCount > 0 ? WideToUtf8(Statement->SyntaxErrors[1].Token) : "";
  }
  TLz_Node* Root() const { return Statement != nullptr ? Statement->Root : nullptr; }
  template <class T>
  T* As() const {
    auto* n = dynamic_cast<T*>(Root());
    EXPECT_NE(n, nullptr) << (Statement != nullptr ? WideToUtf8(Statement->RawSqlText()) : "");
    return n;
  }
  template <class T>
  T* StatementAs() const {
    auto* s = dynamic_cast<T*>(Statement);
    EXPECT_NE(s, nullptr);
    return s;
  }
  TTessaro Driver;
  TCustomSqlStatement* Statement = nullptr;
};

}  // namespace oracletest
