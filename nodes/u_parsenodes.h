// Parse nodes that the grammars of every dialect build for queries, clauses and
// DML/DDL statements. Data-only nodes (the SELECT, INSERT, ... roots) carry the
// fields the statements read and keep the node base's text and walk; clause
// nodes print and walk themselves from one text form (core/u_nodes.h).
//
// Fields are non-owning references unless a comment says otherwise: tokens
// belong to the driver's token list, nodes to the statement (or parser) that
// made them.
#pragma once

#include <cstdint>

#include "core/rarefields.h"
#include "core/u_nodes.h"
#include "nodes/nodeitems.h"
#include "nodes/parsenoderows.h"

// Expressions, constants and clause-model objects are built above this library;
// these nodes refer to them as TLz_Node.

// The keywords of a WHERE clause as a query, UPDATE or DELETE node keeps them:
// the WHERE token, or for WHERE CURRENT OF a holder node of the three (its
// own tokens); nil without the clause.
inline int WhereKeywordCount(TLzVisitedAbs* Keywords) {
  if (Keywords == nullptr) return 0;
  if (AsSourceToken(Keywords) != nullptr) return 1;
  return static_cast<TLz_Node*>(Keywords)->TokenList.Count();
}
// Keyword Index of them (nil outside them).
inline TSourceToken* WhereKeywordAt(TLzVisitedAbs* Keywords, int Index) {
  if (Index < 0 || Index >= WhereKeywordCount(Keywords)) return nullptr;
  if (TSourceToken* where = AsSourceToken(Keywords)) return where;
  return static_cast<TLz_Node*>(Keywords)->TokenList.At(Index);
}

// ---------------------------------------------------------------------------
// SELECT parse nodes (data only)
// ---------------------------------------------------------------------------

// The FROM list of a query and the tables of an UPDATE: mostly one table,
// held without its list (TLzOneItemList); so is the ORDER BY list of a query,
// mostly one sort item.
struct TLzFromListPlace {
  static TLz_Node* Node(const void* Field);
};
struct TLzOrderByListPlace {
  static TLz_Node* Node(const void* Field);
};
// The VALUES rows of an INSERT (and of the carrier of its parts): mostly one
// row, held without its list.
struct TLzInsertRowsPlace {
  static TLz_Node* Node(const void* Field);
};
struct TLzRestRowsPlace {
  static TLz_Node* Node(const void* Field);
};
struct TLzUpdateTablesPlace {
  static TLz_Node* Node(const void* Field);
};

// One query block or one set operation.
class TLz_SelectStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_SelectStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_SelectStmt)

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    TLz_Node* TopClause = nullptr;
    TLz_List* IntoList = nullptr;
    TLz_Node* HierarchicalClause = nullptr;
    TLz_Node* OptionClause = nullptr;
    TLz_Node* LimitClause = nullptr;
    TLz_Node* ForUpdateNode = nullptr;
    TLz_Node* ForClause = nullptr;
    TLz_Node* ComputeClause = nullptr;
    uint8_t SetKind = 0;  // 0 query block; 1 UNION .. 7 EXCEPT ALL
    TSourceToken* SetKeyword2 = nullptr;
    TSourceToken* SetOperator = nullptr;
    TLz_Node* LeftSelect = nullptr;
    TLz_Node* RightSelect = nullptr;
    uint8_t IntoHasExtra = 0;
    int32_t InnerParens = 0;
    TLz_Node* FetchFirstClause = nullptr;
    TLz_Node* OptimizeForClause = nullptr;
    TLz_Node* IsolationClause = nullptr;
    TSourceToken* WithKeyword = nullptr;
    TSourceToken* WithSemicolon = nullptr;
    TLz_List* CteList = nullptr;
    TLz_Node* ValuesClause = nullptr;
    TLz_Node* SubqueryRestriction = nullptr;
    TLz_Node* SelectOptions = nullptr;
    TLz_Node* GroupByOptions = nullptr;  // ALL, WITH CUBE | ROLLUP: a holder's items 3 to 5
    TLz_Node* IntoKeywords = nullptr;    // the INTO holder: its own tokens
    // The holders of FROM, WHERE, GROUP BY and HAVING, made at their first read.
    TLz_DummyNode* FromHolder = nullptr;
    TLz_DummyNode* WhereHolder = nullptr;
    TLz_DummyNode* GroupByHolder = nullptr;
    TLz_DummyNode* HavingHolder = nullptr;
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  // The clause holders (TLz_DummyNode) of a query block, as a client reads
  // them: the clause's keywords as the holder's own tokens, its list in List1
  // (INTO, FROM, GROUP BY) or its condition in Node1 (WHERE, HAVING). The
  // parse keeps the keywords and the contents in the fields below; a holder is
  // made at its first read and stays the same object. A clause not written has
  // an empty holder where the node's dialect gives one
  // (TLzDialect::GivesEmptyClauseHolders), else none; a set operation has none.
  TLz_DummyNode* IntoClause();
  TLz_DummyNode* FromClause();
  TLz_DummyNode* WhereClause();
  TLz_DummyNode* GroupByClause();
  TLz_DummyNode* HavingClause();

  // Stores the trailing clauses of a query (ORDER BY list, FOR node, limit
  // node; each may be nil). Raises ETessaroError for a second ORDER BY or FOR
  // UPDATE clause. Nothing happens for a nil Select.
  static void AttachTailClauses(TLz_SelectStmt* Select, TLz_List* OrderBy, TLz_Node* ForNode,
                                TLz_Node* LimitNode);
  // Raises ETessaroError when Select has its ORDER BY list already.
  static void CheckNoOrderBy(const TLz_SelectStmt* Select);

  TLz_Node* DistinctNode = nullptr;
  TLz_List* TargetList = nullptr;
  TLzOneItemList<TLzFromListPlace> FromList;
  TSourceToken* FromKeyword = nullptr;
  TLz_Node* WhereCond = nullptr;
  TLzVisitedAbs* WhereKeywords = nullptr;  // see WhereKeywordCount
  TLzKeywordPair GroupByKeywords;
  TLz_List* GroupByList = nullptr;
  TSourceToken* HavingKeyword = nullptr;
  TLz_Node* HavingCond = nullptr;
  TLzKeywordPair OrderByKeywords;
  TLzOneItemList<TLzOrderByListPlace> OrderByList;
  TSourceToken* SelectKeyword = nullptr;
  int32_t OuterParens = 0;
  TLzRareFields<TRareFields> RareFields;
};

// One select-list or value item.
class TLz_ResTarget : public TLz_Node {
  LZ_NODE_CLASS(TLz_ResTarget, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_ResTarget)

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    TSourceToken* AliasToken = nullptr;
    TLzVisitedAbs* TargetPart2 = nullptr;
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  TLz_Node* ValueExpr = nullptr;
  int32_t HasAs = 0;
  TLz_Node* AliasClause = nullptr;
  TLzRareFields<TRareFields> RareFields;
};

// One FROM item.
class TLz_TableRef : public TLz_Node {
  LZ_NODE_CLASS(TLz_TableRef, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_TableRef)

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    TLzVisitedAbs* RefPart2 = nullptr;
    TLz_List* TableHints = nullptr;
    TSourceToken* NameOpenParen = nullptr;
    TSourceToken* NameCloseParen = nullptr;
    TLz_List* ArgList = nullptr;  // Oracle DML target: name ( expr, ... )
    TLz_Node* SampleClause = nullptr;
    TLz_Node* PreAliasNode = nullptr;
    TLz_Node* OracleNameSuffix = nullptr;
    TSourceToken* OnlyKeywordToken = nullptr;
    TLzVisitedAbs* RefPart14 = nullptr;
    TSourceToken* TableKeywordToken = nullptr;
    TSourceToken* OpenParenToken = nullptr;
    TSourceToken* CloseParenToken = nullptr;
    TSourceToken* ColumnsOpen = nullptr;
    TSourceToken* ColumnsClose = nullptr;
    TLz_List* ColumnList = nullptr;
    TLz_Node* PivotTable = nullptr;
    TLz_List* IndexHints = nullptr;
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  TLz_Node* TableSource = nullptr;
  uint8_t IsTableFlag = 0;
  uint8_t HintsWithKeyword = 1;
  uint8_t PlainName = 1;  // 0 when the name has an argument or column list
  TLz_Node* AliasClause = nullptr;
  TLzRareFields<TRareFields> RareFields;
};

// A join qualification.
class TLz_JoinQual : public TLz_Node {
  LZ_NODE_CLASS(TLz_JoinQual, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_JoinQual)

  static constexpr uint8_t qkUsing = 1;
  static constexpr uint8_t qkOn = 2;

  uint8_t QualKind = 0;
  TLz_List* UsingColumns = nullptr;
  TLz_Node* OnCondition = nullptr;
};

class TLz_for_update_clause : public TLz_Node {
  LZ_NODE_CLASS(TLz_for_update_clause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_for_update_clause)

  TLz_List* OfColumns = nullptr;
  TLz_Node* WaitNode = nullptr;
  int32_t ForUpdateKind = 0;
};

// One WITH item.
class TLz_Common_table_expression : public TLz_Node {
  LZ_NODE_CLASS(TLz_Common_table_expression, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Common_table_expression)

  TLz_Node* CteName = nullptr;
  TSourceToken* CteOpenParen = nullptr;
  TSourceToken* CteCloseParen = nullptr;
  TSourceToken* CteAsToken = nullptr;
  TLz_List* CteColumns = nullptr;
  TLz_Node* CteQuery = nullptr;
};

// A DB2 table made from a data-change statement.
class TLz_DataChangeTableRef : public TLz_Node {
  LZ_NODE_CLASS(TLz_DataChangeTableRef, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_DataChangeTableRef)

  TSourceToken* ChangeToken1 = nullptr;
  TSourceToken* ChangeToken2 = nullptr;
  TSourceToken* ChangeToken3 = nullptr;
  TSourceToken* ChangeToken4 = nullptr;
  uint8_t ChangeKind = 0;  // 1 INSERT, 2 UPDATE, 3 DELETE
  TLz_Node* ChangeStmt = nullptr;
};

// One parenthesised row of values.
class TLz_RowValueExpressionListNode : public TLz_Node {
  LZ_NODE_CLASS(TLz_RowValueExpressionListNode, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_RowValueExpressionListNode)

  TSourceToken* RowOpen = nullptr;
  TSourceToken* RowClose = nullptr;
  TLz_List* RowValues = nullptr;
};

// ---------------------------------------------------------------------------
// Constants and sort items
// ---------------------------------------------------------------------------

// One literal constant.
class TLz_Const : public TLz_Node {
  LZ_NODE_CLASS(TLz_Const, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Const)
  LZ_NODE_TEXT_FORM

  // Fields few of these nodes set (see core/rarefields.h).
  struct TRareFields {
    int32_t Param1 = Unset;
    int32_t Param2 = Unset;
    int32_t Param3 = Unset;
    int32_t Param4 = Unset;
    TSourceToken* LeadToken = nullptr;
    TSourceToken* TrailToken = nullptr;
    TLz_Node* ValueExpr = nullptr;
    TLzVisitedAbs* ExtraPart1 = nullptr;
    TLzVisitedAbs* ExtraPart2 = nullptr;
  };
  LZ_RARE_FIELD_ACCESS(TRareFields)

  static constexpr int32_t Unset = -9999;
  // Text groups of the kinds.
  enum TGroup { cgSingle, cgSequence, cgThreePart };
  static TGroup GroupOf(int Kind);

  void WriteXml(WideString& Out) override;

  int16_t ConstKind = 0;
  TSourceToken* ConstToken = nullptr;
  TLzRareFields<TRareFields> RareFields;
};

// One item of an ORDER BY (or GROUP BY) list.
class TLz_SortGroupBy : public TLz_Node {
  LZ_NODE_CLASS(TLz_SortGroupBy, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_SortGroupBy)
  LZ_NODE_TEXT_FORM
  // The sort key (form 1, unless a sub-query).
  void LayoutChildren() override;

  static constexpr int32_t Unset = -9999;

  TSourceToken* SortToken = nullptr;
  int32_t NullsOrder = Unset;
  TLz_Node* NullsNode = nullptr;  // a TLz_DummyNode
  TLz_Node* SortExpr = nullptr;
  int32_t ItemForm = 1;  // 1 sort key, 2 ORDER OF, 3 INPUT SEQUENCE
  TSourceToken* Form2Token1 = nullptr;
  TSourceToken* Form2Token2 = nullptr;
  TLz_Node* Form2Node = nullptr;
  TSourceToken* Form3Token1 = nullptr;
  TSourceToken* Form3Token2 = nullptr;
};

// ---------------------------------------------------------------------------
// Query clause nodes
// ---------------------------------------------------------------------------

class TLz_hierarchial_query_clause : public TLz_Node {
  LZ_NODE_CLASS(TLz_hierarchial_query_clause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_hierarchial_query_clause)
  LZ_NODE_TEXT_FORM
  // Both conditions under the first keyword of the part written first.
  void LayoutChildren() override;

  static void SetParts(TLz_hierarchial_query_clause* Node, TSourceToken* Start,
                       TSourceToken* StartWith, TSourceToken* Connect, TSourceToken* ConnectBy,
                       TSourceToken* Nocycle, TLz_Node* ConnectByCondition,
                       TLz_Node* StartWithCondition, bool StartWithIsFirst);

  TLz_Node* ConnectByCond = nullptr;
  TLz_Node* StartWithCond = nullptr;
  uint8_t StartWithFirst = 0;
  TSourceToken* StartToken = nullptr;
  TSourceToken* StartWithToken = nullptr;
  TSourceToken* ConnectToken = nullptr;
  TSourceToken* ConnectByToken = nullptr;
  TSourceToken* NocycleToken = nullptr;
};

// MySQL LIMIT clause.
class TLz_SelectLimitClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_SelectLimitClause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_SelectLimitClause)
  LZ_NODE_TEXT_FORM

  // Offers the visitor its parts directly, without a frame of its own.
  void Accept(TLzVisitorAbs* Visitor) override;
  void WriteXml(WideString& Out) override;

  TSourceToken* OffsetValue = nullptr;
  TSourceToken* RowCount = nullptr;
  TSourceToken* OffsetKeyword = nullptr;
  TSourceToken* LimitKeyword = nullptr;  // not part of the node's own text
  TSourceToken* CommaToken = nullptr;
};

// Table sampling clause; the node's vendor selects the form.
class TLz_TableSample : public TLz_Node {
  LZ_NODE_CLASS(TLz_TableSample, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_TableSample)
  LZ_NODE_TEXT_FORM

  TSourceToken* SampleKeyword = nullptr;
  TSourceToken* SampleMethod1 = nullptr;
  TSourceToken* SampleMethod2 = nullptr;
  TSourceToken* RepeatKeyword = nullptr;
  TSourceToken* AmountToken = nullptr;
  TSourceToken* UnitToken = nullptr;
  TSourceToken* SeedToken = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* SeedOpen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* SeedClose = nullptr;
  TLz_Node* AmountExpr = nullptr;
  TLz_Node* SeedExpr = nullptr;
  TLz_Node* Group3Expr = nullptr;
  TSourceToken* SeedKeyword = nullptr;
  TSourceToken* SeedKeyword2 = nullptr;
  TSourceToken* OracleSampleKeyword = nullptr;
  TSourceToken* OracleBlockKeyword = nullptr;
  TSourceToken* Group3Token1 = nullptr;
  TSourceToken* Group3Token2 = nullptr;
  TSourceToken* Group3Close = nullptr;
  // Oracle PARTITION | SUBPARTITION [BY] ( expr ) before the sampling group.
  TSourceToken* PartitionToken = nullptr;
  TSourceToken* PartitionByToken = nullptr;
  TSourceToken* PartitionLeftParenToken = nullptr;
  TLz_Node* PartitionExpr = nullptr;
  TSourceToken* PartitionRightParenToken = nullptr;
};

// DB2 VALUES clause used as a query.
class TLz_ValueClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_ValueClause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_ValueClause)
  LZ_NODE_TEXT_FORM

  void WriteXml(WideString& Out) override;
  // Analyses each row expression in Statement (clause kind 11, top level).
  void AnalyzeRows(TLzStatementLink* Statement);

  TSourceToken* ValuesKeyword = nullptr;
  TSourceToken* TailKeyword = nullptr;
  TLz_List* Rows = nullptr;
  TLz_List* TailList = nullptr;
};

// DB2 INCLUDE column list.
class TLz_IncludeColumns : public TLz_Node {
  LZ_NODE_CLASS(TLz_IncludeColumns, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_IncludeColumns)
  LZ_NODE_TEXT_FORM

  TSourceToken* IncludeKeyword = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TLz_List* Columns = nullptr;  // TLz_DummyNode items: item 1 a token, Attr the name
};

// SQL Server table value constructor used as a FROM table. Its rows print and
// walk through the field lists built for them (none before BuildRowFieldLists).
class TLz_TableValueConstructor : public TLz_Node {
  LZ_NODE_CLASS(TLz_TableValueConstructor, TLz_Node)

  WideString GetAsText() override;
  // Offers the visitor its parts directly, without a frame of its own.
  void Accept(TLzVisitorAbs* Visitor) override;
  bool ForEachChild(TLzChildFn Fn) override;
  // Each row after the first on a line of its own, under the first row.
  void ApplyLinebreaks() override;
  void LayoutChildren() override;
  // Appends one field list per row to RowFieldLists (the statement model
  // builds them); a second call appends a second set.
  void BuildRowFieldLists(TLzStatementLink* Statement, TLz_Node* Table);

  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* ValuesKeyword = nullptr;
  TLz_List* Rows = nullptr;           // TLz_RowValueExpressionListNode items
  TLz_List* RowFieldLists = nullptr;  // made by the constructor, owned
};

// Oracle XMLQUERY / XMLTABLE argument clause.
class TLz_XmlQueryParam : public TLz_Node {
  LZ_NODE_CLASS(TLz_XmlQueryParam, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_XmlQueryParam)
  LZ_NODE_TEXT_FORM

  TSourceToken* XQueryToken = nullptr;
  TSourceToken* ReturningToken1 = nullptr;
  TSourceToken* ReturningToken2 = nullptr;
  TSourceToken* PassingKeyword = nullptr;
  TSourceToken* ByKeyword = nullptr;
  TSourceToken* ValueKeyword = nullptr;
  TLz_Node* PassingExpr = nullptr;
};

// ---------------------------------------------------------------------------
// DB2 table-option nodes
// ---------------------------------------------------------------------------

class TLz_Db2SequenceKeySpec : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2SequenceKeySpec, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2SequenceKeySpec)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr, *Token6 = nullptr, *Token7 = nullptr;
};

class TLz_Db2OrganizeBy : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2OrganizeBy, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2OrganizeBy)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr, *Token6 = nullptr, *Token7 = nullptr, *Token8 = nullptr,
               *Token9 = nullptr;
  TLz_List* List1 = nullptr;
  TLz_Node* Node1 = nullptr;
};

class TLz_Db2InTablespace : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2InTablespace, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2InTablespace)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr, *Token6 = nullptr, *Token7 = nullptr, *Token8 = nullptr;
};

class TLz_Db2CreateTablePartition : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2CreateTablePartition, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2CreateTablePartition)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr, *Token6 = nullptr, *Token7 = nullptr;
  TLz_List* List1 = nullptr;
};

class TLz_Db2CreateTableOptions : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2CreateTableOptions, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2CreateTableOptions)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr;
  TLz_List* List1 = nullptr;
};

class TLz_Db2GeneratedColumnSpec : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2GeneratedColumnSpec, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2GeneratedColumnSpec)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr, *Token6 = nullptr, *Token7 = nullptr, *Token8 = nullptr,
               *Token9 = nullptr, *Token10 = nullptr;
  TLz_Node* Node1 = nullptr;
  TLz_Node* Node2 = nullptr;
  TLz_List* List1 = nullptr;
  int32_t Form = 0;
};

class TLz_Db2MaterializedQueryTableOptions : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2MaterializedQueryTableOptions, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2MaterializedQueryTableOptions)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr, *Token6 = nullptr, *Token7 = nullptr;
  int32_t Form = 0;
  TLz_Node* Node1 = nullptr;
  TLz_Node* Node2 = nullptr;
};

class TLz_Db2CheckConstraintAttributes : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2CheckConstraintAttributes, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2CheckConstraintAttributes)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr;
  int32_t Form = 0;
};

class TLz_Db2ColumnAlteration : public TLz_Node {
  LZ_NODE_CLASS(TLz_Db2ColumnAlteration, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_Db2ColumnAlteration)
  LZ_NODE_TEXT_FORM
  TSourceToken *Token1 = nullptr, *Token2 = nullptr, *Token3 = nullptr, *Token4 = nullptr,
               *Token5 = nullptr, *Token6 = nullptr, *Token7 = nullptr, *Token8 = nullptr,
               *Token9 = nullptr, *Token10 = nullptr, *Token11 = nullptr, *Token12 = nullptr,
               *Token13 = nullptr, *Token14 = nullptr, *Token15 = nullptr, *Token16 = nullptr,
               *Token17 = nullptr, *Token18 = nullptr, *Token19 = nullptr, *Token20 = nullptr;
  TLz_Node* Node1 = nullptr;
  int32_t Form = 0;
  TLz_Node* Node2 = nullptr;
};

// ---------------------------------------------------------------------------
// SQL Server clause nodes
// ---------------------------------------------------------------------------

// OPTION (query hints).
class TLz_MssqlOptionClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlOptionClause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MssqlOptionClause)
  LZ_NODE_TEXT_FORM

  TSourceToken* OptionKeyword = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TLz_List* Hints = nullptr;  // TLz_DummyNode items: item 1 [item 2]
};

// CONTAINSTABLE / FREETEXTTABLE table reference.
class TLz_MsSQLContainFreeTableRef : public TLz_Node {
  LZ_NODE_CLASS(TLz_MsSQLContainFreeTableRef, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MsSQLContainFreeTableRef)
  LZ_NODE_TEXT_FORM

  // Links the searched table (for Table, the table object built from this
  // reference) and each column name of the column part to it.
  void LinkColumns(TLzStatementLink* Statement, TLz_Node* Table);

  TSourceToken* FunctionKeyword = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TLz_Node* SearchTable = nullptr;  // a TLz_Attr
  TLz_Node* ColumnSpec = nullptr;
  TLz_Node* SearchCondition = nullptr;
  TLz_Node* LanguagePart = nullptr;  // a TLz_DummyNode: LANGUAGE and its value
  TSourceToken* TopNToken = nullptr;
  TSourceToken* Comma1 = nullptr;
  TSourceToken* Comma2 = nullptr;
  TSourceToken* Comma3 = nullptr;
  TSourceToken* Comma4 = nullptr;
};

// The parenthesised part of PIVOT or UNPIVOT.
class TLz_MssqlPivotClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlPivotClause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MssqlPivotClause)
  LZ_NODE_TEXT_FORM

  void WriteXml(WideString& Out) override;

  TLz_Node* Aggregate = nullptr;  // a TLz_FuncCall; nil for UNPIVOT
  TSourceToken* ForKeyword = nullptr;
  TSourceToken* InKeyword = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* InOpen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TSourceToken* InClose = nullptr;
  TLz_List* InList = nullptr;
  TLz_Node* PivotColumn = nullptr;  // a TLz_Attr
  TLz_Node* ValueColumn = nullptr;
};

class TLz_MssqlPivotTable : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlPivotTable, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MssqlPivotTable)
  LZ_NODE_TEXT_FORM

  void WriteXml(WideString& Out) override;
  // With an aggregate (PIVOT): analyses it and links its first argument's
  // column and the FOR column to the pivoted Table.
  void LinkColumns(TLzStatementLink* Statement, TLz_Node* Table);

  TLz_Node* PivotAlias = nullptr;
  TSourceToken* PivotKeyword = nullptr;
  TLz_Node* PivotClause = nullptr;  // a TLz_MssqlPivotClause
};

// ON filegroup / partition scheme / TEXTIMAGE_ON storage clause.
class TLz_MssqlOnFileGroupClause : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlOnFileGroupClause, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MssqlOnFileGroupClause)
  LZ_NODE_TEXT_FORM

  TSourceToken* OnKeyword = nullptr;
  int32_t StorageKind = 0;  // 1 filegroup, 2 name token, 3 partition scheme, 4 TEXTIMAGE_ON
  TLz_Node* SchemeName = nullptr;
  TLz_Node* SchemeColumn = nullptr;
  TSourceToken* SchemeOpen = nullptr;
  TSourceToken* SchemeClose = nullptr;
  TLz_Node* FileGroupName = nullptr;
  TSourceToken* NameToken = nullptr;
  TSourceToken* TextImageKeyword = nullptr;
  TSourceToken* TextImageName = nullptr;
};

// One argument of an EXECUTE statement.
class TLz_MssqlExecParam : public TLz_Node {
  LZ_NODE_CLASS(TLz_MssqlExecParam, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MssqlExecParam)
  LZ_NODE_TEXT_FORM

  TSourceToken* ParamName = nullptr;
  TSourceToken* EqualsToken = nullptr;
  TLz_Node* ParamValue = nullptr;
  TSourceToken* OutputKeyword = nullptr;
};

// ---------------------------------------------------------------------------
// MySQL clause nodes
// ---------------------------------------------------------------------------

// The argument part of GROUP_CONCAT; its texts are the node base's.
class TLz_MySQLGroupConcat : public TLz_Node {
  LZ_NODE_CLASS(TLz_MySQLGroupConcat, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_MySQLGroupConcat)

  bool ForEachChild(TLzChildFn Fn) override;

  TSourceToken* DistinctToken = nullptr;
  TSourceToken* OrderToken = nullptr;
  TSourceToken* OrderByToken = nullptr;
  TSourceToken* OrderTail = nullptr;
  TSourceToken* SeparatorKeyword = nullptr;
  TSourceToken* SeparatorValue = nullptr;
  TLz_List* OrderItems = nullptr;
  TLz_List* ConcatArgs = nullptr;
};

// One table option of CREATE TABLE.
class TLz_MySQLCreateTableOption : public TLz_Node {
  LZ_NODE_CLASS(TLz_MySQLCreateTableOption, TLz_Node)
  LZ_NODE_TEXT_FORM

  TLz_DummyNode* OptionName = nullptr;   // made by the constructor, owned
  TLz_DummyNode* OptionValue = nullptr;  // made by the constructor, owned
  TSourceToken* EqualsToken = nullptr;
};

// ---------------------------------------------------------------------------
// Create-index and create-view option nodes
// ---------------------------------------------------------------------------

class TLz_CreateIndexOption : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateIndexOption, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateIndexOption)
  LZ_NODE_TEXT_FORM
  void WriteXml(WideString& Out) override;

  TLz_Node* Part1 = nullptr;
  TLz_Node* Part2 = nullptr;
  TLz_Node* Part3 = nullptr;
};

class TLz_CreateIndexOption_On : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateIndexOption_On, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateIndexOption_On)
  LZ_NODE_TEXT_FORM
  void WriteXml(WideString& Out) override;

  TSourceToken* OnKeyword = nullptr;
  TSourceToken* FileGroupToken = nullptr;
  TSourceToken* OtherNameToken = nullptr;
  TSourceToken* SchemeToken = nullptr;
  TSourceToken* SchemeOpen = nullptr;
  TSourceToken* SchemeClose = nullptr;
  TLz_List* SchemeColumns = nullptr;
};

class TLz_CreateIndexOption_With : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateIndexOption_With, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateIndexOption_With)
  LZ_NODE_TEXT_FORM
  void WriteXml(WideString& Out) override;

  TSourceToken* WithKeyword = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TLz_List* IndexOptions = nullptr;  // TLz_DummyNode items: name [= value]
};

class TLz_CreateIndexOption_Include : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateIndexOption_Include, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateIndexOption_Include)
  LZ_NODE_TEXT_FORM
  void WriteXml(WideString& Out) override;

  TSourceToken* IncludeKeyword = nullptr;
  TSourceToken* OpenParen = nullptr;
  TSourceToken* CloseParen = nullptr;
  TLz_List* IncludeColumns = nullptr;
};

class TLz_CreateViewAttribute : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateViewAttribute, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateViewAttribute)
  LZ_NODE_TEXT_FORM
  void WriteXml(WideString& Out) override;

  TSourceToken* WithKeyword = nullptr;
  TLz_List* ViewAttributes = nullptr;  // tokens
};

// ---------------------------------------------------------------------------
// DML and DDL roots (data only)
// ---------------------------------------------------------------------------

class TLz_DeleteStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_DeleteStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_DeleteStmt)

  // The WHERE holder, as TLz_SelectStmt::WhereClause gives it.
  TLz_DummyNode* WhereClause();

  TLz_Node* WhereCond = nullptr;
  TLzVisitedAbs* WhereKeywords = nullptr;  // see WhereKeywordCount
  TLz_DummyNode* WhereHolder = nullptr;    // made at the first read of WhereClause
  TLz_Node* OrderByPart = nullptr;
  TLz_Node* ReturningClause = nullptr;
  TLzVisitedAbs* NoFromMark = nullptr;
  TLz_Node* TargetTable = nullptr;
  TLz_List* FromList = nullptr;
  TLz_List* DeleteTargets = nullptr;
  TLz_List* UsingList = nullptr;
  TSourceToken* DeleteKeyword = nullptr;
  TSourceToken* FromKeyword = nullptr;
  TLzVisitedAbs* DeleteFlag = nullptr;
  TLz_Node* MysqlPart = nullptr;
  TLzVisitedAbs* Db2Part1 = nullptr;
  TLzVisitedAbs* Db2Part2 = nullptr;
  TLz_List* Db2Fields = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithKeyword = nullptr;
  TSourceToken* WithSemicolon = nullptr;
  TLz_List* CteList = nullptr;
  TLzVisitedAbs* MssqlPart = nullptr;
  TLz_List* AccessFields = nullptr;
  uint8_t NoFromFlag = 0;              // 1 when the first FROM is not written
  TLz_Node* FromKeywords = nullptr;    // holder of the second FROM (its token 0)
  TLz_Node* OptionClause = nullptr;
};

class TLz_InsertStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_InsertStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_InsertStmt)

  TLz_Node* SourceQuery = nullptr;
  TLz_Node* ExecSource = nullptr;
  TLz_Node* ReturningClause = nullptr;
  uint8_t InsertFlag = 1;
  TLz_Node* TargetTable = nullptr;
  TLz_List* SetList = nullptr;
  uint8_t DefaultValues = 0;
  TLzOneItemList<TLzInsertRowsPlace> ValueRows;
  TLzVisitedAbs* Db2Part1 = nullptr;
  TLzVisitedAbs* Db2Part2 = nullptr;
  TLz_Node* ValuesFuncCall = nullptr;  // Oracle VALUES f(x) (value form 6)
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithKeyword = nullptr;
  TSourceToken* WithSemicolon = nullptr;
  TLz_List* CteList = nullptr;
  TLz_Node* ValuesRecord = nullptr;     // Oracle VALUES record (value form 7), a TLz_Attr
  TLz_Node* RestCarrier = nullptr;  // the TLzinsert_rest the root was built from
  TSourceToken* ValuesToken = nullptr;  // VALUES of value forms 6 and 7
  TLz_List* ValuesList = nullptr;       // one value list (TLz_ResTarget items), Oracle
};

// Carrier of the INSERT parts after the table name while the grammar reduces them.
class TLzinsert_rest : public TLz_Node {
  LZ_NODE_CLASS(TLzinsert_rest, TLz_Node)
  LZ_NO_DESTRUCTOR(TLzinsert_rest)

  TLz_Node* SourceQuery = nullptr;
  TLz_Node* ExecSource = nullptr;
  uint8_t DefaultValues = 0;
  TLzOneItemList<TLzRestRowsPlace> ValueRows;
  TSourceToken* ValuesToken = nullptr;  // Oracle VALUES f(x) and VALUES record
  TLz_Node* ValuesFuncCall = nullptr;
  TLz_Node* ValuesRecord = nullptr;
  TLz_List* ValuesList = nullptr;  // Oracle VALUES ( select list )
  TLzVisitedAbs* Part9 = nullptr;
  TLzVisitedAbs* Part10 = nullptr;
  TLzVisitedAbs* Part11 = nullptr;
  TLzVisitedAbs* Part12 = nullptr;
};

class TLz_UpdateStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_UpdateStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_UpdateStmt)

  // The WHERE holder, as TLz_SelectStmt::WhereClause gives it.
  TLz_DummyNode* WhereClause();

  TLz_List* SetList = nullptr;
  TLz_Node* WhereCond = nullptr;
  TLzVisitedAbs* WhereKeywords = nullptr;  // see WhereKeywordCount
  TLz_DummyNode* WhereHolder = nullptr;    // made at the first read of WhereClause
  TLz_Node* ReturningClause = nullptr;
  TLz_Node* TargetTable = nullptr;
  TLzOneItemList<TLzUpdateTablesPlace> UpdateTables;
  TLz_List* FromList = nullptr;
  TLz_Node* MysqlPart = nullptr;
  TLz_Node* OrderByPart = nullptr;
  TLzVisitedAbs* Db2Part1 = nullptr;
  TLzVisitedAbs* Db2Part2 = nullptr;
  TLz_Node* OutputClause = nullptr;
  TLz_Node* TopClause = nullptr;
  TSourceToken* WithKeyword = nullptr;
  TSourceToken* WithSemicolon = nullptr;
  TLz_List* CteList = nullptr;
  TLz_Node* MssqlPart = nullptr;
  TLz_Node* FromKeywords = nullptr;  // holder of FROM (its token 0)
  TLz_Node* OptionClause = nullptr;
};

class TLz_MergeStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_MergeStmt, TLz_Node)

  TLz_DummyNode* WhenMatched = nullptr;     // made by the constructor, owned
  TLz_DummyNode* WhenNotMatched = nullptr;  // made by the constructor, owned
  TLz_Node* UsingQuery = nullptr;
  TLz_Node* TargetTable = nullptr;
  TLz_Node* UsingTable = nullptr;
  TLz_Node* OnCondition = nullptr;
  TLz_List* Db2WhenClauses = nullptr;
  int32_t MergeFlag = 1;
  TLz_List* MssqlWhenClauses = nullptr;
  TLz_Node* TopClause = nullptr;
  TLz_Node* OutputClause = nullptr;
  TSourceToken* MergeKeyword = nullptr;
  TSourceToken* IntoKeyword = nullptr;
  TSourceToken* UsingKeyword = nullptr;
  TSourceToken* OnKeyword = nullptr;
  TLz_Node* OptionClause = nullptr;
  bool MatchedFirst = true;
  // Oracle: the USING source's name (a TLz_Attr; nil for a query source) and
  // the source's alias clause.
  TLz_Node* SourceTableName = nullptr;
  TLz_Node* SourceAlias = nullptr;
  // DB2: ELSE IGNORE after the WHEN clauses (a holder of the two words), nil
  // when absent.
  TLz_Node* ElseNode = nullptr;
};

class TLz_CreateTableStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateTableStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateTableStmt)

  TLz_List* ColumnNames = nullptr;
  TLz_Node* AsQuery = nullptr;
  TLz_Node* TableName = nullptr;
  TLz_List* TableElements = nullptr;
  uint8_t TempKind = 0;
  TLzVisitedAbs* OptionPart = nullptr;
  TLz_Node* MysqlOptionPart = nullptr;
  TLz_Node* MysqlPart1 = nullptr;
  TLz_Node* MysqlPart2 = nullptr;
  TLzVisitedAbs* VendorOption1 = nullptr;
  TLzVisitedAbs* VendorOption2 = nullptr;
  TLzVisitedAbs* VendorOption3 = nullptr;
  TLzVisitedAbs* VendorOption4 = nullptr;
  TLzVisitedAbs* VendorOption5 = nullptr;
  // SQL Server parts: the AS token before the query, the storage clause (a
  // TLz_MssqlOnFileGroupClause), the holder of the temporary-kind words (items
  // 1 and 2), the TEXTIMAGE_ON holder (items 1 and 2) and its filegroup token,
  // and a ',' written after the last table element.
  TSourceToken* AsToken = nullptr;
  TLz_Node* StorageClause = nullptr;
  TLz_Node* TempKindNode = nullptr;
  TSourceToken* TextImageOnToken = nullptr;
  TLz_Node* TextImageNode = nullptr;
  TSourceToken* TrailingComma = nullptr;
  // MySQL parts: the holder of AS and IGNORE or REPLACE (items 1 and 2), the IF
  // NOT EXISTS holder (items 1 to 3), the LIKE token, the LIKE source table and
  // the parentheses around a LIKE, the table options.
  TLz_Node* AsIgnoreNode = nullptr;
  TLz_Node* IfNotExistsNode = nullptr;
  TSourceToken* LikeToken = nullptr;
  TLz_Node* LikeTable = nullptr;
  TSourceToken* LikeOpen = nullptr;
  TSourceToken* LikeClose = nullptr;
  TLz_List* MysqlTableOptions = nullptr;
  // DB2 CREATE TABLE ... FOR source PROPAGATE IMMEDIATE.
  TSourceToken* ForToken = nullptr;
  TLz_Node* ForTable = nullptr;
  TSourceToken* PropagateToken = nullptr;
  TSourceToken* ImmediateToken = nullptr;
  // Oracle parts: ON COMMIT (a node of four tokens) and the property clauses.
  TLz_Node* OnCommitClause = nullptr;
  TLz_Node* PhysicalProperties = nullptr;
  TLz_Node* TableProperties = nullptr;
  bool TablePropertiesFirst = false;
};

class TLz_DropTableStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_DropTableStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_DropTableStmt)

  TLz_List* DropTableNames = nullptr;
  TLz_Node* DropTableName = nullptr;
  // Oracle and DB2: CASCADE CONSTRAINTS and PURGE.
  TSourceToken* CascadeToken = nullptr;
  TSourceToken* ConstraintsToken = nullptr;
  TSourceToken* PurgeToken = nullptr;
  // MySQL: the TEMPORARY words (items 1 and 2), their kind code, the IF EXISTS
  // node (its own tokens) and the RESTRICT or CASCADE token.
  TLz_Node* TemporaryNode = nullptr;
  uint8_t TempKind = 0;
  TLz_Node* IfExistsNode = nullptr;
  TSourceToken* RestrictCascadeToken = nullptr;
};

class TLz_alterTableStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_alterTableStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_alterTableStmt)

  TLz_Node* AlterTableName = nullptr;
  TLz_List* AlterOptions = nullptr;
  TSourceToken* AlterToken = nullptr;
  TSourceToken* IgnoreToken = nullptr;  // MySQL ALTER IGNORE TABLE
  TSourceToken* TableToken = nullptr;
  TLz_List* MysqlTableOptions = nullptr;  // MySQL table options instead of actions
  TLz_Node* OracleTrailer = nullptr;      // an Oracle clause after the options
};

class TLz_CreateViewSqlStatement : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateViewSqlStatement, TLz_Node)

  // Keeps Option in the one view option field its tag selects (23, 24, 25);
  // the other two, and all three for nil or another tag, end up nil.
  void SetViewOption(TLz_Node* Option);

  TLz_Node* ViewName = nullptr;
  uint8_t ViewFlag1 = 0;
  uint8_t ViewFlag2 = 0;
  TLz_Node* ViewQuery = nullptr;
  TLz_List* ViewColumns = nullptr;
  TLz_Node* ViewOption23 = nullptr;
  TLz_Node* ViewOption24 = nullptr;
  TLz_Node* ViewOption25 = nullptr;
  uint8_t ViewFlag3 = 0;
  WideString ViewText;
  TLzVisitedAbs* ViewPart = nullptr;
  // The roles of the generic fields: ViewFlag1 OR REPLACE (1), ViewFlag2 the
  // force code (1 FORCE, 2 NOFORCE), ViewFlag3 the check-option kind, ViewText
  // the constraint name after the check option. Further parts: the holder of
  // the column list's parentheses (its own tokens), the FORCE or NOFORCE token,
  // the check-option node (its own tokens), the MySQL three-token clause
  // before VIEW (items 1 to 3) and the SQL Server view attributes.
  TLz_Node* ColumnListNode = nullptr;
  TSourceToken* ForceToken = nullptr;
  TLz_Node* CheckOptionNode = nullptr;
  TLz_Node* PrefixClause = nullptr;
  TLz_Node* ViewAttribute = nullptr;
};

class TLz_DropViewSqlStatement : public TLz_Node {
  LZ_NODE_CLASS(TLz_DropViewSqlStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_DropViewSqlStatement)

  TLz_Node* DropName = nullptr;
  TLzVisitedAbs* DropFlag = nullptr;  // CASCADE CONSTRAINTS
};

class TLz_DropIndexSqlStatement : public TLz_Node {
  LZ_NODE_CLASS(TLz_DropIndexSqlStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_DropIndexSqlStatement)

  TLz_Node* DropName = nullptr;
  TLzVisitedAbs* DropFlag = nullptr;  // FORCE
};

class TLz_CreateIndexSqlStatement : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateIndexSqlStatement, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateIndexSqlStatement)

  TLz_Node* IndexName = nullptr;
  TLz_Node* IndexTable = nullptr;
  TLz_List* IndexColumns = nullptr;
  int32_t IndexKind = 0;
  TSourceToken* ClusterToken = nullptr;
  TLz_Node* IndexOptions = nullptr;
  TSourceToken* KindToken = nullptr;     // UNIQUE or BITMAP
  TSourceToken* OnToken = nullptr;
  TLz_Node* MysqlClause = nullptr;       // three tokens after the index name (items 1 to 3)
  TLz_Node* OracleIndexClause = nullptr;
};

class TLz_CreateDatabaseStmt : public TLz_Node {
  LZ_NODE_CLASS(TLz_CreateDatabaseStmt, TLz_Node)
  LZ_NO_DESTRUCTOR(TLz_CreateDatabaseStmt)

  TSourceToken* Token1 = nullptr;
  TSourceToken* Token2 = nullptr;
  TSourceToken* Token3 = nullptr;
  TSourceToken* Token4 = nullptr;
  TSourceToken* Token5 = nullptr;
  TSourceToken* DatabaseName = nullptr;
  // A clause after the name: its items 1 to 3 (MySQL: CHARACTER SET name).
  TLz_Node* OptionNode = nullptr;
  // MySQL: COLLATE name after the name or the character set (items 1, 2).
  TLz_Node* CollateOption = nullptr;
};
