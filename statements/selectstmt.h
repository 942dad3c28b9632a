// The SELECT statement: every query of every dialect (a top-level select, a
// sub-query in an expression or in FROM, a sub-select in the select list, an
// operand of a set operation, a WITH body, a sub-query in ORDER BY). Its
// analysis turns the grammar's select node into the clause model; the model
// gives the statement text, its XML, the visitor walk, the layout marks of
// its keywords and the clause texts its printer joins.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "statements/lzclauses.h"
#include "statements/sqlstatement.h"

class TLzCustomExpression;
class TLz_SelectStmt;

// Takes back the name marks that an analysis wrote into the tokens First..Last
// of one token list (object kinds of tables, columns, aliases and qualifiers,
// link targets, linked tokens and declaration links), so that analysing the
// same tree again resolves every name as the first analysis did. Marks the
// grammar wrote (data types, function names) stay.
void ForgetNameMarks(TSourceToken* First, TSourceToken* Last);

class TSelectSqlStatement : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TSelectSqlStatement, TCustomSqlStatement)
  LZ_NO_DESTRUCTOR(TSelectSqlStatement)
  LZ_STATEMENT_REPORTS_GAINS(TSelectSqlStatement)
  ~TSelectSqlStatement() override;

  bool HasOwnPlainText() const override { return true; }
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;

  // Set-operation codes (SelectSetType) and their words.
  static constexpr uint8_t sstNone = 0;
  static constexpr uint8_t sstUnion = 1;
  static constexpr uint8_t sstUnionAll = 2;
  static constexpr uint8_t sstMinus = 3;
  static constexpr uint8_t sstIntersect = 4;
  static constexpr uint8_t sstIntersectAll = 5;
  static constexpr uint8_t sstExcept = 6;
  static constexpr uint8_t sstExceptAll = 7;
  // "union", "union all", ... for 1..7; empty otherwise.
  static WideString SetOperationWord(uint8_t SetType);
  bool IsSetOperation() const { return SelectSetType >= sstUnion && SelectSetType <= sstExceptAll; }

  // ---- Statement operations ----
  void BuildSqlDesc() override;
  // The model reset keeps the parenthesis count a client put (the analysis of
  // the same tree leaves it); a syntax check reads it from the new tree.
  void ResetModel() override;
  int32_t DoCheckSyntax() override;
  // 0 when the clause model was built; -1 for a missing or foreign root, and
  // when the analysis failed (the fault is then recorded as an error).
  int32_t DoParseStatement(TCustomSqlStatement* AParent) override;
  TSourceToken* FindSelectListToken(TSourceToken* Column, bool MatchAliases) override;
  bool IsCteBodyStatement() override { return IsCteBody; }
  void SetIsCteBody(bool Value) override { IsCteBody = Value; }
  void ForgetParseNodes() override;
  void GetSetOperands(TCustomSqlStatement*& Left, TCustomSqlStatement*& Right) override;
  void TakeOwnedChain(std::vector<std::unique_ptr<TLz_Node>>& Chain) override;

  // ---- Node operations ----
  void Accept(TLzVisitorAbs* Visitor) override;
  // The WITH list is walked before the select's frame.
  bool WalkedInItsFrame() const override { return CTE == nullptr; }
  void WriteXml(WideString& Out) override;
  void AppendIndentedText(TLz_Node* Target) override;
  // Layout hooks: clause keywords on their own lines at the select's column,
  // padded to one width, the clause objects laid out under them.
  // A select inside parentheses leaves its end token's line breaks alone.
  void BeginLayout() override;
  void ApplyLinebreaks() override;
  void AlignKeywords() override;
  void LayoutChildren() override;

  // ---- Setters (plain stores) ----
  void SetGroupBy(TLzGroupBy* Value) { GroupbyClause = Value; }
  void SetSortClause(TLzOrderByList* Value) { SortClause = Value; }
  void SetTopClause(TLzTopClause* Value) { Settopclause(Value); }
  void SetJoinTables(TLzJoinList* Value) {
    ReportGain();
    JoinTables = Value;
  }

  // ---- Clause texts: the override when set, else the clause's text ----
  WideString GetConnectByClauseText();
  WideString GetStartwithClauseText();
  WideString GetGroupbyClauseText();
  WideString GetHavingClauseText();
  WideString GetForUpdateClauseText();
  WideString GetSelectDistinctText();
  WideString GetLimitClauseText();
  WideString GetTopClauseText();
  WideString GetIntoClauseText();
  WideString GetIntoClausePrettyText();
  WideString GetComputeClauseText();
  WideString GetComputeClausePrettyText();
  WideString GetMssqlOptionClauseText();
  WideString GetMssqlForClauseText();
  WideString GetFetchFirstClauseText();
  WideString GetOptimizeForClauseText();
  WideString GetIsolationClauseText();
  WideString GetSubqueryRestrictionText();
  // List clauses joined by the list-style options.
  WideString GetSelectClauseText();
  WideString GetFromClauseText();
  WideString GetSortClauseText();
  WideString GetSelectClausePrettyText();
  WideString GetFromClausePrettyText();
  WideString GetSortClausePrettyText();

  // The grammar's select node (nil when Root is none).
  TLz_SelectStmt* SelectRoot() const;
  // Root token I of the select node (nil outside its token list).
  TSourceToken* RootToken(int Index) const;
  // The SELECT keyword (root token 2t, or 0 without parentheses).
  TSourceToken* SelectKeywordToken() const;

  // ---- Fields ----
  // The clause texts a client put in place of the clauses' own: nearly always
  // none, so they live in a record made at the first write.
  struct TClauseTexts {
    WideString SelectClauseText;
    WideString FromClauseText;
    WideString IntoPrettyText;
    WideString ConnectByClauseText;
    WideString StartwithClauseText;
    WideString GroupbyClauseText;
    WideString HavingClauseText;
    WideString ForUpdateClauseText;
    WideString SelectDistinctText;
    WideString topclauseText;
    WideString limitclauseText;
    WideString SortClauseText;
    WideString ComputeClauseText;
    WideString MssqlOptionClauseText;
    WideString FetchFirstClauseText;
    WideString IntoClauseText;
    WideString OptimizeForClauseText;
    WideString IsolationClauseText;
    WideString SubqueryRestrictionText;
    WideString MssqlForClauseText;
  };
  // The override texts (all empty while none was written).
  const TClauseTexts& ClauseTexts() const;
  // The override texts to write (makes the record).
  TClauseTexts& EditClauseTexts();
  TLzGroupBy* GroupbyClause = nullptr;
  TLz_Node* HavingClause = nullptr;
  TLzOrderByList* SortClause = nullptr;
  TLzJoinList* JoinTables = nullptr;
  // The clauses and operands few selects have, in a record made at the first
  // one set: Name() reads one, SetName(Value) writes it.
#define LZ_SELECT_RARE_CLAUSES(X) \
  X(TSelectSqlStatement*, RightStmt) \
  X(TSelectSqlStatement*, LeftStmt) \
  X(TLz_Node*, SelectDistinct) \
  X(TLzTopClause*, topclause) \
  X(TLzCustomExpression*, IntoClause) \
  X(TLz_Node*, StartwithClause) \
  X(TLz_Node*, ConnectByClause) \
  X(TLzForUpdate*, ForUpdateClause) \
  X(TLz_Node*, ComputeClause) \
  X(TLz_Node*, LimitClause) \
  X(TLz_Node*, MssqlOptionClause) \
  X(TLz_Node*, FetchFirstClause) \
  X(TLz_Node*, OptimizeForClause) \
  X(TLz_Node*, IsolationClause) \
  X(TLz_Node*, ValuesClause) \
  X(TLz_Node*, SubqueryRestriction) \
  X(TLz_Node*, MssqlForClause) \
  X(TLz_Node*, SelectOptions)
  struct TRareClauses {
#define LZ_SELECT_RARE_FIELD(T, Name) T Name = nullptr;
    LZ_SELECT_RARE_CLAUSES(LZ_SELECT_RARE_FIELD)
#undef LZ_SELECT_RARE_FIELD
  };
#define LZ_SELECT_RARE_ACCESS(T, Name)                           \
  T Name() const { return RareClauses.Get().Name; }              \
  void Set##Name(T Value) { RareClauses.Set(&TRareClauses::Name, Value); }
  LZ_SELECT_RARE_CLAUSES(LZ_SELECT_RARE_ACCESS)
#undef LZ_SELECT_RARE_ACCESS
#undef LZ_SELECT_RARE_CLAUSES
  TLzRareFields<TRareClauses> RareClauses;
  bool HavingAfterGroupBy = true;
  uint8_t SelectSetType = sstNone;
  int32_t WithParenthesis = 0;
  int32_t WithParenthesisBeforeOrderby = 0;
  bool IsBulkInto = false;
  bool IsCteBody = false;

 private:
  std::unique_ptr<TClauseTexts> FClauseTexts;
  // The tree the last analysis read (nil before the first one): analysing it
  // again starts from an empty model and from tokens without its name marks.
  TLz_Node* FAnalysedRoot = nullptr;
  void ForgetLastAnalysis();
  int32_t ParsePlain(TLz_SelectStmt* Node, TCustomSqlStatement* AParent);
  int32_t ParseSetOperation(TLz_SelectStmt* Node, TCustomSqlStatement* AParent);
  // The parts of one level of a set-operation chain before and after its
  // left operand is analysed.
  void BeginSetOperation(TLz_SelectStmt* Node, TCustomSqlStatement* AParent);
  void FinishSetOperation(TLz_SelectStmt* Node, TCustomSqlStatement* Context);
  // Records a fault of the analysis as an error of this statement.
  void RecordAnalysisFault(const std::exception* Fault);
  void TakeParenthesisCounts(TLz_SelectStmt* Node);
  void CollectOracleHints();
  void BuildSelectList(TLz_SelectStmt* Node);
  void BuildFromList(TLz_SelectStmt* Node);
  void BuildGroupBy(TLz_SelectStmt* Node);
  void BuildOrderBy(TLz_SelectStmt* Node, TCustomSqlStatement* Context);
  void BuildForUpdate(TLz_SelectStmt* Node, TCustomSqlStatement* Context, bool SetOperation);
  // A child select over Node made with this statement's vendor and handlers,
  // analysed in Context and owned here; MakeChildSelect leaves it unanalysed.
  TSelectSqlStatement* NewChildSelect(TLz_Node* Node, TCustomSqlStatement* Context);
  TSelectSqlStatement* MakeChildSelect(TLz_Node* Node);
  void BuildSetOperationDesc(WideString& S);
  void BuildPlainDesc(WideString& X);
  void SetOperationXml(WideString& Out);
  // One level's XML after its left operand; From is where its part began.
  void SetOperationXmlTail(WideString& Out, size_t From);
  void PlainXml(WideString& Out);
  void AcceptParts(TLzVisitorAbs* Visitor);
  // Column after the parenthesis root token Index (where the text inside it
  // starts); InnerColumn and OuterColumn for the innermost and outermost.
  int ColumnAfterParen(int Index);
  int InnerColumn();
  int OuterColumn();
  // The parenthesis counts the layout works with: those the analysis took,
  // or, for a query no analysis read (the initial value of a SQL Server
  // DECLARE, a PRINT value), those of its parse node, so that it is laid out
  // as the query in parentheses it is and not with "(" as its first keyword.
  int LaidOutParens() const;
  int LaidOutInnerParens() const;
  // The layout of a set operation and of the chain of set operations down its
  // left operands, in a loop (LayoutChildren); the layout of one level after
  // its left operand, with the columns its layout found before that operand.
  void LayoutSetOperationChain();
  void LayoutSetOperationTail(int Inner, int Outer);
  // Keyword tokens of the clauses present, in source order (for the hooks).
  TSourceToken* OrderKeyword() const;
  TSourceToken* LimitKeyword() const;
};
