// The two MS Access statements: TRANSFORM (a crosstab query: an aggregate, a
// query and a PIVOT expression) and PARAMETERS (named, typed parameters
// declared ahead of a query). Neither has a printer: its pretty text is its
// plain text, and a formatted script lays out its tokens through the layout
// hooks below.
#pragma once

#include <memory>

#include "dialects/access/accessnodes.h"
#include "statements/nodestatement.h"
#include "statements/selectstmt.h"
#include "statements/sqlstatement.h"

class TLzField;

class TAccessTransform : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TAccessTransform, TLzNodeStatement)
  ~TAccessTransform() override;

  // TRANSFORM aggregate CR LF query CR LF PIVOT expression.
  void BuildSqlDesc() override;
  // The plain text (no printer), of the statement parsed first when it is not
  // yet; empty when it does not parse.
  WideString GetAsPrettyText() override;
  // TRANSFORM, the aggregate field, the query, PIVOT, the PIVOT expression.
  bool ForEachChild(TLzChildFn Fn) override;
  // PIVOT starts a line.
  void ApplyLinebreaks() override;
  // The query starts a line at the statement's indentation.
  void LayoutChildren() override;

  // The select made from the query by the last analysis; nil before one.
  std::unique_ptr<TSelectSqlStatement> QueryStatement;
  // The field of the aggregate, a child of the statement; nil before an analysis.
  TLzField* AggregateField = nullptr;

 protected:
  // The aggregate becomes AggregateField (analysed in this statement), the
  // query QueryStatement (a select of its own), and the PIVOT expression is
  // analysed here. -1 for a fault of the analysis, which is recorded as an
  // error.
  int32_t ReadRoot() override;
  // The aggregate's field goes with the analysis that made it.
  void ClearModelFields() override { AggregateField = nullptr; }
};

class TAccessParameters : public TLzNodeStatement {
  LZ_STATEMENT_CLASS(TAccessParameters, TLzNodeStatement)

  // The items build no model: a PARAMETERS root is read as it is.
  // PARAMETERS, then each item after a blank, "," after each but the last.
  void BuildSqlDesc() override;
  // The plain text (no printer), as TAccessTransform's.
  WideString GetAsPrettyText() override;
  // PARAMETERS, then the items with the ',' before each later one.
  bool ForEachChild(TLzChildFn Fn) override;
};
