// The Oracle-only statements that read a parse node of their own: COMMENT ON,
// CREATE SEQUENCE and CREATE SYNONYM. Each reads its Root (a node of the
// class's name with a leading underscore) into a small model, composes its
// text (SqlDesc) and pretty text from the node, and walks the node's tokens
// and names in source order with itself in the node's place. None has a
// printer.
#pragma once

#include <cstdint>

#include "core/u_nodes.h"
#include "dialects/oracle/oracleddlrows.h"
#include "statements/sqlstatement.h"

class TLz_Attr;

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

// The base of the Oracle-only statements.
class TCustomOracleSqlStmt : public TCustomSqlStatement {
 public:
  using inherited = TCustomSqlStatement;

 protected:
  TCustomOracleSqlStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
};

class TOracleCommentOnSqlStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCommentOnSqlStmt, TCustomOracleSqlStmt)

  // The comment, the object kind and, for a table, column or materialized
  // view, the analysed name; -1 without a COMMENT ON root.
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // One line: COMMENT ON, the form's words and name, IS and the comment.
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  // COMMENT, ON, the form's words, the name, IS, the comment.
  bool ForEachChild(TLzChildFn Fn) override;

  _TOracleCommentOnSqlStmt* Node() const;

  TLz_Attr* ObjectName = nullptr;
  WideString Comment;  // the literal's source text, quotes included
  uint8_t ObjectKind = 0;
};

class TOracleCreateSequenceStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCreateSequenceStmt, TCustomOracleSqlStmt)

  // The name (its token marked a sequence) and the options; -1 without a
  // CREATE SEQUENCE root.
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // CREATE SEQUENCE name, then each option on a line of its own, indented by
  // the indent length.
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override;
  // CREATE, SEQUENCE, the name, then each option's words and value.
  bool ForEachChild(TLzChildFn Fn) override;
  // Every option starts a line, indented by the indent length.
  void ApplyLinebreaks() override;

  _TOracleCreateSequenceStmt* Node() const;

  TLz_Attr* SequenceName = nullptr;
  TLz_List* SequenceOptions = nullptr;  // the node's own list; nil without options
};

class TOracleCreateSynonymStmt : public TCustomOracleSqlStmt {
  LZ_STATEMENT_CLASS(TOracleCreateSynonymStmt, TCustomOracleSqlStmt)

  // The two names (the synonym's token marked a synonym) and PUBLIC; -1
  // without a CREATE SYNONYM root.
  int32_t DoParseStatement(TCustomSqlStatement* Parent) override;
  // One line; the pretty text is this text.
  void BuildSqlDesc() override;
  WideString GetAsPrettyText() override { return GetAsText(); }
  bool ForEachChild(TLzChildFn Fn) override;

  _TOracleCreateSynonymStmt* Node() const;

  TLz_Attr* SynonymName = nullptr;
  TLz_Attr* ObjectName = nullptr;
  bool IsPublic = false;
};
