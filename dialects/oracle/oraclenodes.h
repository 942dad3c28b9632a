// Base of the Oracle clause nodes: the clauses only Oracle has (storage and
// physical properties, partitioning, constraint states, view aliases and a
// few query clauses). Each class holds the clause's tokens, child nodes and
// lists as the grammar stored them, composes its text from them and walks
// them in source order; none has a printer.
#pragma once

#include <cstdint>

#include "core/u_nodes.h"

class TCustomSqlStatement;

class _TOracleElement : public TLz_Node {
  LZ_NODE_CLASS(_TOracleElement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TOracleElement)

  // The clause's text is its composed (pretty) text. Every subclass composes
  // one of the two texts: the node base's pretty text without a printer is the
  // plain text, so a class that wrote neither would have no text at all.
  WideString GetAsText() override { return GetAsPrettyText(); }
  // Analyses the node within the statement that owns it; the base does
  // nothing. Callers ignore the result.
  virtual int32_t AnalyzeInStatement(TCustomSqlStatement* /*Statement*/) { return 0; }
};
