// Test helpers of the T-SQL statement tests: a script split and each
// statement's syntax checked, and the node a statement's wrapper holds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tessaro.h"
#include "dialects/mssql/mssqlnodes.h"
#include "statements/sqlstatement.h"
#include "grammartestutil.h"

namespace tsqltest {

inline std::string Utf8(const WideString& Text) { return WideToUtf8(Text); }

using TChecked = grammartest::TParsed;

inline std::unique_ptr<TChecked> Check(const std::string& Sql) { return grammartest::Parse(DbVMssql, Sql); }

// The script's only statement as an S, checked without error and parsed; nil,
// with the failure recorded, when it is not.
template <class S>
S* ParsedOnly(TChecked& R) {
  EXPECT_EQ(R.Statements.size(), 1u);
  if (R.Statements.size() != 1) return nullptr;
  EXPECT_EQ(R.Errors[0], 0);
  auto* s = dynamic_cast<S*>(R.Statements[0]);
  EXPECT_NE(s, nullptr);
  if (s == nullptr) return nullptr;
  EXPECT_EQ(s->Parse(), 0);
  return s->IsParsed ? s : nullptr;
}

// The node inside the statement's wrapper.
inline TLz_Node* StmtNode(TCustomSqlStatement* S) {
  if (S == nullptr || S->Root == nullptr) return nullptr;
  if (auto* w = dynamic_cast<_TMssqlStmt*>(S->Root)) return w->StmtNode;
  return S->Root;
}

// Gives a variable (a global option) back its value when the scope ends,
// however the test ends.
template <class T>
class TRestoredOnExit {
 public:
  explicit TRestoredOnExit(T& Variable) : FVariable(Variable), FSaved(Variable) {}
  ~TRestoredOnExit() { FVariable = FSaved; }
  TRestoredOnExit(const TRestoredOnExit&) = delete;
  TRestoredOnExit& operator=(const TRestoredOnExit&) = delete;

 private:
  T& FVariable;
  const T FSaved;
};

}  // namespace tsqltest
