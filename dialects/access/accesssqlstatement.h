// The two MS Access statements: TRANSFORM (a crosstab query: an aggregate, a
// query and a PIVOT expression) and PARAMETERS (named, typed parameters
// declared ahead of a query). Neither has a printer: its pretty text is its
// plain text, and a formatted script lays out its tokens through the layout
// hooks below.
#pragma once

#include <memory>

#include "dialects/access/accessnodes.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

class TLzField;

class TAccessTransform : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TAccessTransform, TCustomSqlStatement)
  ~TAccessTransform() override;

  // The aggregate becomes AggregateField (analysed in this statement), the
  // query QueryStatement (a select of its own), and the PIVOT expression is
  // analysed here. -1 for a root of another kind, and for a fault of the
  // analysis, which is recorded as an error.
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // TRANSFORM aggregate CR LF query CR LF PIVOT expression.
  void BuildSqlDesc() override;
  // TRANSFORM, the aggregate field, the query, PIVOT, the PIVOT expression.
  bool ForEachChild(TLzChildFn Fn) override;
  // PIVOT starts a line.
  void ApplyLinebreaks() override;
  // The query starts a line at the statement's indentation.
  void LayoutChildren() override;

  _TAccessTransform* Node() const;

  // The select made from the query by the last analysis; nil before one.
  std::unique_ptr<TSelectSqlStatement> QueryStatement;
  // The field of the aggregate, a child of the statement; nil before an analysis.
  TLzField* AggregateField = nullptr;
};

class TAccessParameters : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TAccessParameters, TCustomSqlStatement)

  // 0 for a PARAMETERS root, else -1; the items build no model.
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // PARAMETERS, then each item after a blank, "," after each but the last.
  void BuildSqlDesc() override;
  // PARAMETERS, then the items with the ',' before each later one.
  bool ForEachChild(TLzChildFn Fn) override;

  _TAccessParameters* Node() const;
};
