// The bases of the data-changing statements: what INSERT, UPDATE, DELETE and
// MERGE share, then INSERT, UPDATE and DELETE, then UPDATE and DELETE. None
// has a class descriptor of its own: the statements' class chains go straight
// to TCustomSqlStatement, as before these bases.
#pragma once

#include "statements/lzclauses.h"
#include "statements/sqlstatement.h"

class TLzStatementDialect;

// INSERT, UPDATE, DELETE and MERGE: the TOP and OUTPUT clauses and the
// questions they ask their dialect.
class TLzDmlStatement : public TCustomSqlStatement {
 public:
  using inherited = TCustomSqlStatement;
  // Forgets the TOP and OUTPUT clauses of the last analysis.
  void ResetModel() override;

  TLzTopClause* TopClause = nullptr;
  TLz_Node* OutputClause = nullptr;

 protected:
  TLzDmlStatement(uint8_t Vendor, const TLzNodeClass& AClass) : TCustomSqlStatement(Vendor, AClass) {}

  // The statement's dialect answers Question; false (every question's
  // default) for a vendor without a dialect. Asked per statement.
  bool Asks(bool (TLzStatementDialect::*Question)() const) const;
};

// INSERT, UPDATE and DELETE: the target's client text, RETURNING, the
// isolation clause and INCLUDE columns.
class TLzChangeStatement : public TLzDmlStatement {
 public:
  using inherited = TLzDmlStatement;
  // Forgets the references into the last parse's tree (WITH, target, TOP,
  // OUTPUT, RETURNING, isolation, INCLUDE).
  void ResetModel() override;

  // ---- Clause texts: the client text when set, else the model's ----
  WideString GetTableText();
  WideString GetReturningClauseText();
  void SetTableText(const WideString& Text) {
    if (!Text.empty()) ReportGain();
    TableText = Text;
  }
  void SetReturningClauseText(const WideString& Text) {
    if (!Text.empty()) ReportGain();
    ReturningClauseText = Text;
  }
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;
  WideString GetIncludeColumnsText();
  WideString GetIsolationText();

  // Client texts in place of the clauses' own (nearly always none).
  TLzTextOnUse TableText;
  TLzTextOnUse ReturningClauseText;
  // The clauses few of these statements have (RETURNING, the isolation
  // clause, INCLUDE columns; with UPDATE and DELETE, ORDER BY, LIMIT and
  // OPTION), in a record made at the first one set: Name() reads one,
  // SetName(Value) writes it.
  struct TRareClauses {
    TLz_Node* ReturningClause = nullptr;
    TLz_Node* IsolationClause = nullptr;
    TLz_Node* IncludeColumns = nullptr;
    TLzOrderByList* OrderByList = nullptr;
    TLz_Node* LimitClause = nullptr;
    TLz_Node* OptionClause = nullptr;
  };
#define LZ_DML_RARE_ACCESS(T, Name)                    \
  T Name() const { return RareClauses.Get().Name; }    \
  void Set##Name(T Value) { RareClauses.Set(&TRareClauses::Name, Value); }
  LZ_DML_RARE_ACCESS(TLz_Node*, ReturningClause)
  LZ_DML_RARE_ACCESS(TLz_Node*, IsolationClause)
  LZ_DML_RARE_ACCESS(TLz_Node*, IncludeColumns)

 protected:
  TLzRareFields<TRareClauses> RareClauses;
  using TLzDmlStatement::TLzDmlStatement;
  // The fields of this class hold nothing (a class that reports its gains
  // checks these with its own).
  bool ChangeFieldsEmpty() const {
    return TableText.NeedsNoDestructor() && ReturningClauseText.NeedsNoDestructor() && RareClauses.NeedsNoDestructor();
  }

  // The clauses before the target: the WITH list (when Ctes is set), the
  // optimizer hint after Keyword and the TOP clause, analysed.
  void TakeLeadingClauses(TLz_List* Ctes, TSourceToken* With, TSourceToken* Semicolon, TSourceToken* Keyword,
                          TLz_Node* Top);
  // The optimizer hint comment right after Keyword becomes the statement's
  // hint, when the dialect takes hints.
  void TakeOptimizerHint(TSourceToken* Keyword);
  // The optimizer hint of the statement text, Lead before it and a line break
  // after a line comment; empty when the dialect takes no hints or none was found.
  WideString HintDesc(const WideString& Lead) const;
  // The line break after the WITH list.
  void BreakAfterWith();
};

// UPDATE and DELETE: the FROM joins, WHERE (or WHERE CURRENT OF), ORDER BY,
// LIMIT and OPTION.
class TLzFilteredChangeStatement : public TLzChangeStatement {
 public:
  using inherited = TLzChangeStatement;
  void ReleaseOwnedInto(TLzAbandonBatch& Batch) override;
  // Forgets, besides, the FROM joins, WHERE with its cursor tokens, LIMIT,
  // ORDER BY and OPTION.
  void ResetModel() override;

  LZ_DML_RARE_ACCESS(TLzOrderByList*, OrderByList)
  LZ_DML_RARE_ACCESS(TLz_Node*, LimitClause)
  LZ_DML_RARE_ACCESS(TLz_Node*, OptionClause)
#undef LZ_DML_RARE_ACCESS
  WideString GetJoinTablesText();
  WideString GetJoinTablesPrettyText();
  WideString GetOrderByText();
  WideString GetOrderByPrettyText();
  WideString GetLimitText();
  WideString GetOptionClauseText();

  TOwnedListOnUse<TLzJoinList> JoinTables;  // joins not owned

 protected:
  using TLzChangeStatement::TLzChangeStatement;

  // ORDER BY and LIMIT of the statement node: OrderBy is the holder of ORDER
  // and BY (its tokens) and of the sort items (List1), Limit the LIMIT node;
  // either may be nil. The sort items become the ORDER BY list, analysed.
  void TakeOrderByAndLimit(TLz_Node* OrderBy, TLz_Node* Limit);
  // The ORDER keyword of such a holder, and the LIMIT keyword of the LIMIT
  // clause (nil when absent).
  static TSourceToken* OrderKeywordOf(TLz_Node* OrderBy);
  TSourceToken* LimitKeyword() const;
  // The ORDER BY items' plain or pretty texts by the list rule of the ORDER
  // BY style, continuations not indented; empty without a list.
  WideString OrderByItemsText(bool Pretty);
  // The walk from WHERE on: the WHERE keywords (WhereKeywords' tokens) and
  // condition, the isolation tokens, RETURNING, ORDER BY with its keywords
  // (OrderBy's tokens), LIMIT with its keyword, OPTION and the terminator.
  void WalkFromWhere(TLzChildFn Fn, TLzVisitedAbs* WhereKeywords, TLz_Node* OrderBy = nullptr);
  // The layout of the WHERE condition under WhereKeyword, AND and OR under
  // WHERE when asked.
  void LayoutWhere(TSourceToken* WhereKeyword);
  // The XML from WHERE on: WHERE, isolation, RETURNING, ORDER BY and LIMIT.
  void WriteXmlFromWhere(TLzVisitedAbs* WhereKeywords, WideString& Out);
};
