// EXECUTE IMMEDIATE and PIPE ROW.
#pragma once

#include <memory>

#include "dialects/oracle/plsqlstmts.h"

class TLzCustomExpression;
class TLzExpressionList;
class TLzNameList;

// EXECUTE IMMEDIATE sql [INTO targets] [USING arguments] [RETURN[ING] INTO
// names]; EXECUTE and IMMEDIATE in its node's own token list.
class TLzPlsql_ExecImmeStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_ExecImmeStmt, TLzPlsql_Stmt)
  ~TLzPlsql_ExecImmeStmt() override;

  void TextForm(TLzTextForm& L) override;
  int32_t ClearReferences() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

  TLz_Node* DynamicSql = nullptr;
  TLz_List* IntoList = nullptr;
  // Each a holder: Int1 the mode (1 none, 2 IN, 3 OUT, 4 IN OUT), Node1 the
  // argument, Item2 IN or OUT, Item3 the OUT of IN OUT.
  TLz_List* UsingList = nullptr;
  // Int1 1 RETURN INTO, 2 RETURNING INTO; Item1 RETURN or RETURNING, Item2
  // INTO, List1 the names (nil without the clause).
  TLz_DummyNode* ReturningClause = nullptr;
  TLzCustomExpression* IntoExpr = nullptr;
  TSourceToken* IntoKeyword = nullptr;
  TSourceToken* UsingKeyword = nullptr;
  TLzCustomExpression* ReturningExpr = nullptr;
  std::unique_ptr<TLzExpressionList> IntoExprList;
  std::unique_ptr<TLzNameList> ReturningNameList;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;

 private:
  TLz_List* ReturningNames() const;
};

// PIPE ROW ( value );
class TLzPlsql_PipeRowStmt : public TLzPlsql_Stmt {
  LZ_STATEMENT_CLASS(TLzPlsql_PipeRowStmt, TLzPlsql_Stmt)
  void TextForm(TLzTextForm& L) override;
  // Its plain text: the class has no printer.
  WideString GetAsPrettyText() override { return Root != nullptr ? PlainText() : WideString(); }
  int32_t ClearReferences() override;

  TSourceToken* PipeKeyword = nullptr;
  TSourceToken* RowKeyword = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TLz_Node* RowExpr = nullptr;

 protected:
  int32_t ReadRoot() override;
  void ClearModelFields() override;
};

TESSARO_PLSQL_PRINTER(TLzPlsql_ExecImmeStmt)
