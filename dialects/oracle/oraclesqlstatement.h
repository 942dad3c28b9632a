// The Oracle-only statements that read a parse node of their own: COMMENT ON,
// CREATE SEQUENCE, CREATE SYNONYM, CREATE MATERIALIZED VIEW and its LOG. Each
// reads its Root (a node of the class's name with a leading underscore) into
// a small model (the materialized view its query), composes its
// text (SqlDesc) and pretty text from the node, and walks the node's tokens
// and names in source order with itself in the node's place. None has a
// printer.
#pragma once

#include <array>
#include <cstdint>

#include "core/u_nodes.h"
#include "dialects/oracle/oracleddlrows.h"
#include "statements/nodestatement.h"
#include "statements/sqlstatement.h"

class TLz_Attr;
class TSelectSqlStatement;

// COMMENT ON TABLE | COLUMN | OPERATOR | INDEXTYPE | MATERIALIZED VIEW |
// MINING MODEL name IS 'text': only the fields of its form are set.
#define _TOracleCommentOnSqlStmt_FIELDS(T, N, P, V) \
  T(CommentToken) T(OnToken) T(TableToken) T(ColumnToken) T(OperatorToken) T(IndextypeToken) T(MaterializedToken) \
  T(ViewToken) T(MiningToken) T(ModelToken) P(TLz_Attr*, TableName, LzWalkItem) P(TLz_Attr*, ColumnName, LzWalkItem) \
  P(TLz_Attr*, OperatorName, LzWalkItem) P(TLz_Attr*, IndextypeName, LzWalkItem) P(TLz_Attr*, MViewName, LzWalkItem) \
  P(TLz_Attr*, MiningModelName, LzWalkItem) T(IsToken) T(TextToken) V(uint8_t, ObjectKind, 0)
class _TOracleCommentOnSqlStmt : public TLz_Node {
  LZ_NODE_CLASS(_TOracleCommentOnSqlStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TOracleCommentOnSqlStmt)
  LZ_NODE_FIELDS(_TOracleCommentOnSqlStmt)
};

// CREATE SEQUENCE name options: each option a holder with its first word in
// Item1, BY or WITH in Item2 and its value in Node1.
#define _TOracleCreateSequenceStmt_FIELDS(T, N, P, V) \
  T(CreateToken) T(SequenceToken) P(TLz_Attr*, SequenceName, LzWalkItem) P(TLz_List*, Options, LzWalkNodesOnly)
class _TOracleCreateSequenceStmt : public TLz_Node {
  LZ_NODE_CLASS(_TOracleCreateSequenceStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TOracleCreateSequenceStmt)
  LZ_NODE_FIELDS(_TOracleCreateSequenceStmt)
};

// CREATE [OR REPLACE] [PUBLIC] SYNONYM name FOR object.
#define _TOracleCreateSynonymStmt_FIELDS(T, N, P, V) \
  T(CreateToken) T(OrToken) T(ReplaceToken) T(PublicToken) T(SynonymToken) P(TLz_Attr*, SynonymName, LzWalkItem) \
  T(ForToken) P(TLz_Attr*, ObjectName, LzWalkItem)
class _TOracleCreateSynonymStmt : public TLz_Node {
  LZ_NODE_CLASS(_TOracleCreateSynonymStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TOracleCreateSynonymStmt)
  LZ_NODE_FIELDS(_TOracleCreateSynonymStmt)
};

// CREATE MATERIALIZED VIEW name ... AS query. PrebuiltTokens: ON, PREBUILT,
// TABLE, WITH | WITHOUT, REDUCED, PRECISION (the last three nil in the short
// form). Nil where the clause is absent.
#define _TOracleCreateMaterializedViewStmt_FIELDS(T, N, P, V) \
  T(CreateToken) T(MaterializedToken) T(ViewToken) P(TLz_Attr*, MViewName, LzWalkItem) N(AliasClause) T(OfToken) \
  P(TLz_Attr*, ObjectTypeName, LzWalkItem) P(TLzTokens6, PrebuiltTokens, LzWalkTokenArray) N(PhysicalProperties) \
  N(ParallelClause) T(CacheToken) T(BuildToken) T(BuildModeToken) N(UsingIndexClause) N(RefreshClause) \
  T(ForToken) T(UpdateToken) T(QueryRewriteToken) T(QueryToken) T(RewriteToken) T(AsToken) N(Query)
using TLzTokens6 = std::array<TSourceToken*, 6>;
class _TOracleCreateMaterializedViewStmt : public TLz_Node {
  LZ_NODE_CLASS(_TOracleCreateMaterializedViewStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TOracleCreateMaterializedViewStmt)
  LZ_NODE_FIELDS(_TOracleCreateMaterializedViewStmt)
  // The parts from the grammar's symbols: the OF holder (Item1 OF, Node1 the
  // type), the prebuilt holder (its words in Item1 onwards), the cache /
  // parallel / build holder (Item1, Node1, Attr the BUILD holder), the FOR
  // UPDATE and query-rewrite holders (their words). Holders are not kept.
  void SetParts(TSourceToken* Create, TSourceToken* Materialized, TSourceToken* View, TLz_Attr* Name,
                TLz_Node* Alias, TLz_Node* OfType, TLz_Node* Prebuilt, TLz_Node* Physical, TLz_Node* Props,
                TLz_Node* UsingIndex, TLz_Node* Refresh, TLz_Node* ForUpdate, TLz_Node* Rewrite, TSourceToken* As,
                TLz_Node* AQuery);
};

// CREATE MATERIALIZED VIEW LOG ON table [attributes] [parallel clause]
// [WITH items] [INCLUDING | EXCLUDING NEW VALUES].
#define _TOracleCreateMaterializedViewLogStmt_FIELDS(T, N, P, V) \
  T(CreateToken) T(MaterializedToken) T(ViewToken) T(LogToken) T(OnToken) P(TLz_Attr*, TableName, LzWalkItem) \
  P(TLz_List*, Attributes, LzWalkNodesOnly) N(ParallelClause) T(WithToken) P(TLz_List*, WithItems, LzWalkNodesOnly) \
  T(NewValuesToken) T(NewToken) T(ValuesToken)
class _TOracleCreateMaterializedViewLogStmt : public TLz_Node {
  LZ_NODE_CLASS(_TOracleCreateMaterializedViewLogStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(_TOracleCreateMaterializedViewLogStmt)
  LZ_NODE_FIELDS(_TOracleCreateMaterializedViewLogStmt)
  // The parts from the grammar's symbols: the WITH holder (Item1 WITH, List1
  // the items) and the new-values holder (its three words).
  void SetParts(TSourceToken* Create, TSourceToken* Materialized, TSourceToken* View, TSourceToken* Log,
                TSourceToken* On, TLz_Attr* Table, TLz_List* AAttributes, TLz_Node* Parallel, TLz_Node* With,
                TLz_Node* NewValues);
};

// The base of the Oracle-only statements: node statements whose root is the
// node of their row's root tag.
class TCustomOracleSqlStmt : public TLzNodeStatement {
 public:
  using inherited = TLzNodeStatement;

 protected:
  TCustomOracleSqlStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
};

class TOracleCommentOnSqlStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCommentOnSqlStmt, TCustomOracleSqlStmt)

  // One line: COMMENT ON, the form's words and name, IS and the comment.
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  // COMMENT, ON, the form's words, the name, IS, the comment.
  bool ForEachChild(TLzChildFn Fn) override;


  TLz_Attr* ObjectName = nullptr;
  WideString Comment;  // the literal's source text, quotes included
  uint8_t ObjectKind = 0;

 protected:
  // The comment, the object kind and, for a table, column or materialized
  // view, the analysed name.
  int32_t ReadRoot() override;
  void ClearModelFields() override { ObjectName = nullptr; }
};

class TOracleCreateSequenceStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCreateSequenceStmt, TCustomOracleSqlStmt)
  LZ_STATEMENT_PLAIN_FIELDS(TOracleCreateSequenceStmt)

  // CREATE SEQUENCE name, then each option on a line of its own, indented by
  // the indent length.
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  // CREATE, SEQUENCE, the name, then each option's words and value.
  bool ForEachChild(TLzChildFn Fn) override;
  // Every option starts a line, indented by the indent length.
  void ApplyLinebreaks() override;


  TLz_Attr* SequenceName = nullptr;
  TLz_List* SequenceOptions = nullptr;  // the node's own list; nil without options

 protected:
  // The name (its token marked a sequence) and the options.
  int32_t ReadRoot() override;
  void ClearModelFields() override {
    SequenceName = nullptr;
    SequenceOptions = nullptr;
  }
};

class TOracleCreateSynonymStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCreateSynonymStmt, TCustomOracleSqlStmt)

  // One line; the pretty text is this text.
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override { return GetAsText(); }
  bool ForEachChild(TLzChildFn Fn) override;


  TLz_Attr* SynonymName = nullptr;
  TLz_Attr* ObjectName = nullptr;
  bool IsPublic = false;

 protected:
  // The two names (the synonym's token marked a synonym) and PUBLIC.
  int32_t ReadRoot() override;
  void ClearModelFields() override { SynonymName = ObjectName = nullptr; }
};

class TOracleCreateMaterializedViewStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCreateMaterializedViewStmt, TCustomOracleSqlStmt)

  // Each clause on a line of its own; the query after AS, its continuation
  // lines under its first character.
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  // The node's parts in source order, the query by Subquery.
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;


  TSelectSqlStatement* Subquery = nullptr;  // owned here; nil until analysed

 protected:
  // Analyses the defining query into a new Subquery.
  int32_t ReadRoot() override;
  void ClearModelFields() override { Subquery = nullptr; }
};

class TOracleCreateMaterializedViewLogStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCreateMaterializedViewLogStmt, TCustomOracleSqlStmt)

  // Nothing is read from the root.
  // The pretty text.
  void BuildSqlDesc() override;
  // The header line, each attribute on a line, the parallel clause, the WITH
  // items and the new-values words each on a line.
  WideString GetAsPrettyText() override;
  bool ForEachChild(TLzChildFn Fn) override;
  void ApplyLinebreaks() override;
  void LayoutChildren() override;

};
