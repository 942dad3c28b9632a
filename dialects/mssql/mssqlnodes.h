// Parse nodes of T-SQL constructs that the SQL Server grammar builds: the
// statement wrapper, the error statement, the table hint, the FOR and COMPUTE
// clauses and the OPENXML / OPENROWSET table sources.
#pragma once

#include "core/nodetags.h"
#include "core/u_nodes.h"

// Base of the T-SQL parse nodes.
class _TMssqlElement : public TLz_Node {
  LZ_NODE_CLASS(_TMssqlElement, TLz_Node)
};

// One statement as the grammar delivers it: the node of the statement kind.
class _TMssqlStmt : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlStmt, _TMssqlElement)

  TLz_Node* StmtNode = nullptr;
};

// The region error recovery skipped, later in a batch.
class _TMssqlErrorStmt : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlErrorStmt, _TMssqlElement)

  TSourceToken* ErrorToken = nullptr;
};

// EXECUTE; kind 3 is a procedure called without EXECUTE at a batch start.
class _TMssqlExecute : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlExecute, _TMssqlElement)

  uint8_t ExecKind = 0;
  TSourceToken* ProcNameToken = nullptr;
};

// One table hint: a word, INDEX ( list ), INDEX = value or INDEX value.
class _TMssqlTableHintItem : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlTableHintItem, _TMssqlElement)

  TSourceToken* HintName = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* IndexValue = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TLz_List* IndexExprList = nullptr;
};

// FOR BROWSE or FOR XML mode.
class _TMssqlForClause : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlForClause, _TMssqlElement)

  TSourceToken* ForToken = nullptr;
  TSourceToken* BrowseToken = nullptr;
  TSourceToken* XmlToken = nullptr;
  TLz_Node* XmlMode = nullptr;  // a _TMssqlForXmlClause
};

// The mode of FOR XML: exactly one of RAW, AUTO, EXPLICIT and PATH is set.
class _TMssqlForXmlClause : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlForXmlClause, _TMssqlElement)

  TSourceToken* RawToken = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* ElementName = nullptr;
  TSourceToken* AutoToken = nullptr;
  TSourceToken* ExplicitToken = nullptr;
  TSourceToken* PathToken = nullptr;
  TLz_List* Directives = nullptr;  // holders, each with its leading ',' as separator
};

// COMPUTE items of a query.
class TLz_MssqlComputeClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlComputeClause, TLz_Node)

  TLz_List* Items = nullptr;  // TLz_MssqlCompute nodes
};

// COMPUTE functions [BY expressions].
class TLz_MssqlCompute : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlCompute, TLz_Node)

  TLz_List* Functions = nullptr;  // holders: argument in Node1, name token in Item1
  TLz_List* ByList = nullptr;
};

// A column of an OPENXML WITH schema.
class _TMssqlSchemaDeclarationItem : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlSchemaDeclarationItem, _TMssqlElement)

  TSourceToken* ColumnName = nullptr;
  TSourceToken* ColumnPattern = nullptr;
  TLz_Node* TypeName = nullptr;
};

class TMssqlOpenXml : public TLz_Node {
  LZ_NODE_CLASS(TMssqlOpenXml, TLz_Node)

  TSourceToken* OpenXmlToken = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* DocHandle = nullptr;
  TSourceToken* RowPattern = nullptr;
  TSourceToken* Flags = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* Comma1 = nullptr;
  TSourceToken* Comma2 = nullptr;
  TSourceToken* WithToken = nullptr;
  TSourceToken* WithOpen = nullptr;
  TSourceToken* WithClose = nullptr;
  TLz_List* Schema = nullptr;
  TLz_Node* TableName = nullptr;
};

class TMssqlOpenRowSet : public TLz_Node {
  LZ_NODE_CLASS(TMssqlOpenRowSet, TLz_Node)

  TSourceToken* OpenRowSetToken = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* ProviderName = nullptr;
  TSourceToken* DataSource = nullptr;
  TSourceToken* UserId = nullptr;
  TSourceToken* Password = nullptr;
  TSourceToken* Semicolon1 = nullptr;
  TSourceToken* Semicolon2 = nullptr;
  TSourceToken* Comma1 = nullptr;
  TSourceToken* Comma2 = nullptr;
  TSourceToken* ProviderString = nullptr;
  TSourceToken* ProviderStringComma = nullptr;
  TLz_Node* ObjectName = nullptr;
  TSourceToken* QueryString = nullptr;
  TSourceToken* BulkToken = nullptr;
  TSourceToken* DataFile = nullptr;
  TSourceToken* DataFileComma = nullptr;
  TSourceToken* FormatFileToken = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TSourceToken* FormatFile = nullptr;
  TLz_List* BulkOptions = nullptr;
  TSourceToken* SingleLobOption = nullptr;
};
