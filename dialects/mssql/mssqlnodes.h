// Parse nodes of T-SQL constructs that the SQL Server grammar builds: the
// statement wrapper, the error statement, the table hint, the FOR and COMPUTE
// clauses and the OPENXML / OPENROWSET table sources.
#pragma once

#include <memory>

#include "core/basepp.h"
#include "core/u_nodes.h"
#include "dialects/mssql/mssqlnoderows.h"
#include "statements/lzclauses.h"
#include "statements/sqlstatement.h"

// Walks of the parts of the T-SQL nodes' field lists.
namespace mssqlwalks {
// The directives of FOR XML: each holder's separator, then its items 1 to 4.
void ForXmlDirectives(TLz_List* List, TLzChildFn Fn);
// The BULK options of OPENROWSET: each holder's separator, then its items 1 to 3.
void RowsetOptions(TLz_List* List, TLzChildFn Fn);
}  // namespace mssqlwalks

// Base of the T-SQL parse nodes.
class _TMssqlElement : public TLz_Node {
  LZ_NODE_CLASS(_TMssqlElement, TLz_Node)
  LZ_NO_DESTRUCTOR(_TMssqlElement)

  // Analyses the node within the statement; the base does nothing.
  virtual int32_t AnalyzeInStatement(TCustomSqlStatement* /*Statement*/) { return 0; }
  // Drops the node's references to other nodes; the base does nothing.
  virtual int32_t ClearReferences() { return 0; }
};

// Printer of the wrapper: the formatted text of the statement it holds.
class TMssqlStmtPP : public TCustomPP {
 public:
  using TCustomPP::TCustomPP;
  WideString ClassName() const override { return u"TMssqlStmtPP"; }
  void GetPrettyText(WideString& Text) override;
};

// One statement as the grammar delivers it: the node of the statement kind.
// Inside another statement it becomes a statement object of its own, chosen by
// the wrapped node's tag.
class _TMssqlStmt : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlStmt, _TMssqlElement)

  // The enclosing statement's table-token and link-column events.
  void SetHandlers(TCustomSqlStatement* Enclosing);
  // Builds Statement from StmtNode (vendor 0) and parses it with Parent; a
  // fault on the way is caught. Always 0.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Parent) override;
  int32_t ClearReferences() override {
    StmtNode = nullptr;
    return 0;
  }
  // The built statement's text; empty before it is built.
  WideString GetAsText() override { return Statement ? Statement->GetAsText() : WideString(); }
  bool ForEachChild(TLzChildFn Fn) override {
    Fn(Statement.get());
    return true;
  }

  // The handlers handed on to the built statement; most wrappers get none, so
  // they live in a record made when SetHandlers has one to keep.
  struct THandlers {
    TLzStatementFieldEvent OnField;
    TLzStatementTableEvent OnTable;
    TLzLinkColumnEvent OnLinkColumn;
    TLzTableTokenEvent OnTableToken;
  };
  std::unique_ptr<THandlers> Handlers;
  TLz_Node* StmtNode = nullptr;
  std::unique_ptr<TCustomSqlStatement> Statement;

  // A wrapper with neither handlers nor a built statement holds nothing of
  // its own; releasing them leaves it so. Both are reported as they are made
  // (most wrappers get neither: they go by their statement's count).
  LZ_NO_DESTRUCTOR(_TMssqlStmt)
  LZ_REPORTS_GAINS(_TMssqlStmt)
  bool NeedsNoDestructor() const override {
    return Handlers == nullptr && Statement == nullptr && inherited::NeedsNoDestructor();
  }

 protected:
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override {
    Handlers.reset();
    TLz_Node::Discard(Statement.release(), Batch);
    inherited::ReleaseOwnedInto(Batch);
  }
};

// The region error recovery skipped, later in a batch.
class _TMssqlErrorStmt : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlErrorStmt, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlErrorStmt)

  TSourceToken* ErrorToken = nullptr;
};

// EXECUTE: kind 0 a procedure call, 1 an executed string, 3 a procedure called
// without EXECUTE at a batch start. For kind 1 the own token list holds the
// parentheses.
class _TMssqlExecute : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlExecute, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlExecute)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* ExecKeyword = nullptr;
  TSourceToken* ReturnStatusVar = nullptr;
  TSourceToken* AssignToken = nullptr;
  TSourceToken* WithKeyword = nullptr;
  TSourceToken* OptionToken = nullptr;
  // Holder: the procedure name in Node1, or the variable naming it in Item1.
  TLz_DummyNode* ProcedureRef = nullptr;
  // Kind 0: TLz_MssqlExecParam nodes; kind 1: the string and variable tokens.
  TLz_List* Arguments = nullptr;
  uint8_t ExecKind = 0;
  TSourceToken* ProcNameToken = nullptr;
  TSourceToken* AtKeyword = nullptr;
  TSourceToken* ServerName = nullptr;
};

// A statement held as a few token fields and its own token list: the cursor
// commands, COMMIT, ROLLBACK, SAVE, CONTINUE, BREAK, GOTO, a label and the
// statements whose tokens the grammar collects raw. The node tag tells which.
class _TMssqlDummyStmt : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlDummyStmt, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlDummyStmt)

  // The own tokens, then the token fields that are set.
  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* CursorToken = nullptr;
  TSourceToken* CursorName = nullptr;
  TSourceToken* LabelToken = nullptr;
  bool IsGlobal = false;
  int32_t TranKind = 0;
  TSourceToken* TransactionName = nullptr;
};

// One table hint: a word, INDEX ( values ), INDEX = name or INDEX name. Its
// separator token is the ',' before it.
class _TMssqlTableHintItem : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlTableHintItem, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlTableHintItem)

  // The word or INDEX; " ( values )" with single blanks inside the closing
  // parenthesis; " =" and " name" when set.
  WideString GetAsText() override;
  bool ForEachChild(TLzChildFn Fn) override;

  // Records the index names of an INDEX hint with the statement.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;

  TSourceToken* HintToken = nullptr;
  TSourceToken* IndexToken = nullptr;
  TSourceToken* LParenToken = nullptr;
  TSourceToken* RParenToken = nullptr;
  TSourceToken* IndexName = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TLz_List* IndexValues = nullptr;
};

// The hint list of a table: hint items (form 1, WITH (...)) or expressions
// (form 2, name(hint, ...)). A table makes it when it gets hints and owns it.
// It has no printer: its formatted text is its plain text.
class _TMssqlTableHints : public _TMssqlElement, public TLzTableHints {
  LZ_NODE_CLASS(_TMssqlTableHints, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlTableHints)

  // Each item's analysis (form 1), or the index names of INDEX(...) calls
  // recorded with the statement (form 2); 0.
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;
  // The items' texts, each later one after a blank and its separator.
  WideString GetAsText() override;
  WideString GetAsPrettyText() override { return GetAsText(); }
  bool ForEachChild(TLzChildFn Fn) override;

  void SetHintList(TLz_List* List, int AForm) override {
    HintList = List;
    Form = AForm;
  }
  int32_t AnalyzeHints(TCustomSqlStatement* Statement) override {
    return AnalyzeInStatement(Statement);
  }

  TLz_List* HintList = nullptr;  // not owned
  int32_t Form = 1;
};

// FOR BROWSE or FOR XML mode. Its text is the walk's: the clause as written.
#define _TMssqlForClause_FIELDS(T, N, P, V) \
  T(ForToken) T(BrowseToken) T(XmlToken) \
  N(XmlClause) /* a _TMssqlForXmlClause */
class _TMssqlForClause : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlForClause, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlForClause)

  LZ_NODE_FIELDS(_TMssqlForClause)
};

// The mode of FOR XML: exactly one of RAW, AUTO, EXPLICIT and PATH is set.
#define _TMssqlForXmlClause_FIELDS(T, N, P, V) \
  /* The mode word, the element name in parentheses, then each directive's */ \
  /* separator and tokens. */ \
  T(RawToken) T(AutoToken) T(ExplicitToken) T(PathToken) T(LParenToken) T(ElementName) T(RParenToken) \
  P(TLz_List*, Directives, mssqlwalks::ForXmlDirectives) /* holders, each with its leading ',' as separator */
class _TMssqlForXmlClause : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlForXmlClause, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlForXmlClause)

  LZ_NODE_FIELDS(_TMssqlForXmlClause)
};

class TCustomSqlStatement;

// One COMPUTE clause: COMPUTE aggregates [BY expressions]. An aggregate item is
// a holder: the function-name token in Item1 (nil for the bare form), the
// argument expression in its Attr field, "(" and ")" in its own tokens. Its own
// tokens hold COMPUTE, then BY when written.
class TLz_MssqlCompute : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlCompute, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MssqlCompute)

  bool ForEachChild(TLzChildFn Fn) override;
  // "compute " and the aggregates, " by " and the BY expressions (lower-case
  // keywords, plain texts).
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  // Arguments under the COMPUTE keyword, BY expressions under BY.
  void LayoutChildren() override;
  // Analyses the arguments and the BY expressions within the statement.
  void AnalyzeInStatement(TCustomSqlStatement* Statement);

  TLz_List* AggregateItems = nullptr;
  TLz_List* ByItems = nullptr;
};

// The run of COMPUTE clauses that ends a query.
#define TLz_MssqlComputeClause_FIELDS(T, N, P, V) \
  P(TLz_List*, ComputeList, LzWalkNodesOnly) /* TLz_MssqlCompute nodes */
class TLz_MssqlComputeClause : public _TMssqlElement {
  LZ_NODE_CLASS(TLz_MssqlComputeClause, _TMssqlElement)
  LZ_NO_DESTRUCTOR(TLz_MssqlComputeClause)

  LZ_NODE_FIELDS(TLz_MssqlComputeClause)
  // The COMPUTE nodes' texts, one per line.
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  // A line break before every COMPUTE keyword but the first.
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  int32_t AnalyzeInStatement(TCustomSqlStatement* Statement) override;

 private:
  WideString LinesText(bool Pretty);
};

// A column of an OPENXML WITH schema.
#define _TMssqlSchemaDeclarationItem_FIELDS(T, N, P, V) \
  T(ColumnName) N(TypeName) T(ColumnPattern) \
  /* Widths the name and the type are padded to in the texts (0: their own). */ \
  V(int32_t, NameWidth, 0) V(int32_t, TypeWidth, 0)
class _TMssqlSchemaDeclarationItem : public _TMssqlElement {
  LZ_NODE_CLASS(_TMssqlSchemaDeclarationItem, _TMssqlElement)
  LZ_NO_DESTRUCTOR(_TMssqlSchemaDeclarationItem)

  LZ_NODE_FIELDS(_TMssqlSchemaDeclarationItem)
  // Name and type padded to their widths, then the column pattern.
  WideString GetAsText() override;
  WideString GetAsPrettyText() override;
  // The type's start token joins the alignment of a stacked list.
  void MarkAlignTokens() override;

 private:
  WideString ItemText(bool Pretty);
};

#define TMssqlOpenXml_FIELDS(T, N, P, V) \
  /* Every form's parts in source order (the unset ones are nil). */ \
  T(OpenXmlToken) T(OpenParen) T(DocHandle) T(Comma1) T(RowPattern) T(Comma2) T(Flags) T(CloseParen) \
  T(WithToken) T(WithOpen) P(TLz_List*, Schema, LzWalkNodes) N(TableName) T(WithClose)
class TMssqlOpenXml : public TLz_Node {
  LZ_NODE_CLASS(TMssqlOpenXml, TLz_Node)
  LZ_NO_DESTRUCTOR(TMssqlOpenXml)

  LZ_NODE_FIELDS(TMssqlOpenXml)
  // One text (plain and pretty): the call, then the WITH clause on a line of
  // its own with the declared columns one per line in aligned columns.
  WideString GetAsText() override { return GetAsPrettyText(); }
  WideString GetAsPrettyText() override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // The marked data types line up; with right-aligned column lists the names
  // end in one column as well.
  void AlignMarkedTokens() override;
};

#define TMssqlOpenRowSet_FIELDS(T, N, P, V) \
  /* Every form's parts in source order (the unset ones are nil). */ \
  T(OpenRowSetToken) T(OpenParen) T(BulkToken) T(DataFile) T(DataFileComma) T(FormatFileToken) \
  T(EqualsToken) T(FormatFile) P(TLz_List*, BulkOptions, mssqlwalks::RowsetOptions) \
  T(SingleLobOption) T(ProviderName) T(Comma1) T(DataSource) T(Semicolon1) T(UserId) T(Semicolon2) \
  T(Password) T(Comma2) T(ProviderString) T(ProviderStringComma) N(ObjectName) T(QueryString) \
  T(CloseParen)
class TMssqlOpenRowSet : public TLz_Node {
  LZ_NODE_CLASS(TMssqlOpenRowSet, TLz_Node)
  LZ_NO_DESTRUCTOR(TMssqlOpenRowSet)

  LZ_NODE_FIELDS(TMssqlOpenRowSet)
  // The raw token texts with no blanks but after BULK and after the format file.
  WideString GetAsText() override;
  // The same from the tokens' formatted texts.
  WideString GetAsPrettyText() override;
  // Provider forms: the arguments one per line under the provider name; BULK
  // with FORMATFILE: the format file and each option on lines of their own.
  void ApplyLinebreaks() override;
  // The query held in the string is kept as written (see the .cpp).
  void LayoutChildren() override;

 private:
  WideString ComposedText(bool Pretty);
};
