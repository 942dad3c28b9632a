// The cursor statements of a PL/SQL body (plsqlcursors.h).
#include "dialects/oracle/plsqlcursors.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "statements/lzexpression.h"

// Defines each cursor statement's constructor, which only passes the vendor and node class on to
// the base.
#define TESSARO_PLSQL_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_CloseStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_OpenStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_OpenforStmt)
TESSARO_PLSQL_CONSTRUCTOR(TLzPlsql_FetchStmt)

namespace plsqlcursors_cpp {

// The first keyword starts a line of its own.
void BreakBeforeFirstKeyword(TLz_Node* Root) {
  // Own token 0 is the statement's first keyword; if the node has no such token, nothing is set.
  if (TSourceToken* kw = plsqlstmt::OwnToken(Root, 0)) kw->SetLinebreaksBefore(1);
}

// The list's items as one expression analysed within Statement in the clause
// kind; nil for a nil or empty list.
TLzCustomExpression* ListExpression(TCustomSqlStatement* Owner, TLz_List* List, TCustomSqlStatement* Statement,
                                    int ClauseKind) {
  TLzCustomExpression* e = BuildExprFromExprList(Owner, List);
  // A null Statement skips analysis but still returns the built expression. The caller picks the
  // statement whose names the list resolves in: OPEN passes itself, FETCH passes its enclosing
  // Statement.
  if (e != nullptr && Statement != nullptr) Statement->AnalyzeExpression(e, ClauseKind);
  return e;
}

}  // namespace plsqlcursors_cpp

namespace cur = plsqlcursors_cpp;

// ---------------------------------------------------------------------------
// CLOSE
// ---------------------------------------------------------------------------

int32_t TLzPlsql_CloseStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_CloseStmt>();
  // Returns -1 when the root is not the grammar node of this statement kind, and 0 once the fields
  // are copied.
  if (n == nullptr) return -1;
  CursorName = n->CursorName;
  return 0;
}

void TLzPlsql_CloseStmt::ClearModelFields() {
  // The base is reset first, then this statement's own field.
  inherited::ClearModelFields();
  CursorName = nullptr;
}

int32_t TLzPlsql_CloseStmt::ClearReferences() {
  CursorName = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_CloseStmt::TextForm(TLzTextForm& L) {
  LabelForm(L);
  // Writes the CLOSE keyword (own token 0), the cursor name and the semicolon.
  L.Cat(plsqlstmt::OwnToken(Root, 0)).Opt(CursorName).Cat(SemicolonToken);
}

void TLzPlsql_CloseStmt::ApplyLinebreaks() {
  // Unlike the other cursor statements, CLOSE sets no break before its keyword. It only breaks
  // after the label's end token, and only when both label tokens exist.
  if (LabelNameToken != nullptr && LabelEndToken != nullptr) LabelEndToken->SetLinebreaksAfter(1);
}

// ---------------------------------------------------------------------------
// OPEN
// ---------------------------------------------------------------------------

int32_t TLzPlsql_OpenStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_OpenStmt>();
  if (n == nullptr) return -1;
  CursorName = n->CursorName;
  Arguments = n->Arguments;
  // The arguments are operands of the OPEN itself.
  ArgumentExpr = cur::ListExpression(this, Arguments, this, ckPlsqlCursorArgument);
  return 0;
}

void TLzPlsql_OpenStmt::ClearModelFields() {
  inherited::ClearModelFields();
  CursorName = nullptr;
  Arguments = nullptr;
  ArgumentExpr = nullptr;
}

int32_t TLzPlsql_OpenStmt::ClearReferences() {
  CursorName = nullptr;
  Arguments = nullptr;
  // ArgumentExpr itself stays set; only its lexpr link is cut.
  if (ArgumentExpr != nullptr) ArgumentExpr->lexpr = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_OpenStmt::TextForm(TLzTextForm& L) {
  // Own tokens in source order: 0 is OPEN, 1 is "(", 2 is ")".
  TSourceToken* open = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* left = plsqlstmt::OwnToken(Root, 1);
  TSourceToken* right = plsqlstmt::OwnToken(Root, 2);
  LabelForm(L);
  L.Cat(open).Opt(CursorName);
  // A walk visits the grammar's argument list. Other forms write the built ArgumentExpr instead,
  // so each mode checks its own field before emitting the parentheses.
  if (L.Walk()) {
    if (Arguments != nullptr) {
      L.Cat(left);
      L.Items(Arguments, nullptr, nullptr);
      L.Cat(right);
    }
  } else if (ArgumentExpr != nullptr) {
    L.Cat(left).Cat(ArgumentExpr).Cat(right);
  }
  L.Cat(SemicolonToken);
}

void TLzPlsql_OpenStmt::ApplyLinebreaks() { cur::BreakBeforeFirstKeyword(Root); }

// ---------------------------------------------------------------------------
// OPEN FOR
// ---------------------------------------------------------------------------

int32_t TLzPlsql_OpenforStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_OpenforStmt>();
  if (n == nullptr) return -1;
  CursorVariableToken = n->CursorVariable;
  DynamicSqlExpr = n->QueryExpr;
  UsingArguments = n->UsingList;
  // The FOR target is a statement only for the static query form. For a dynamic string this is
  // null and DynamicSqlExpr carries the string.
  SelectStatement = dynamic_cast<TCustomSqlStatement*>(n->Query);
  UsingExpr = cur::ListExpression(this, UsingArguments, this, ckPlsqlOperand);
  if (SelectStatement == nullptr) return 0;
  // Handlers are set before ParseStatement so that errors raised while parsing the query reach the
  // root statement's handler. The parse result becomes ReadRoot's result.
  SelectStatement->SetOnParserTokenError(GetRootStatement()->OnParserTokenError());
  SelectStatement->TakeHandlersOf(*this);
  return SelectStatement->ParseStatement(this, false);
}

void TLzPlsql_OpenforStmt::ClearModelFields() {
  inherited::ClearModelFields();
  CursorVariableToken = nullptr;
  DynamicSqlExpr = nullptr;
  UsingArguments = nullptr;
  SelectStatement = nullptr;
  UsingExpr = nullptr;
}

int32_t TLzPlsql_OpenforStmt::ClearReferences() {
  CursorVariableToken = nullptr;
  DynamicSqlExpr = nullptr;
  UsingArguments = nullptr;
  SelectStatement = nullptr;
  if (UsingExpr != nullptr) UsingExpr->lexpr = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_OpenforStmt::TextForm(TLzTextForm& L) {
  // Own tokens: 0 is OPEN, 1 is FOR, 2 is USING.
  TSourceToken* open = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* forToken = plsqlstmt::OwnToken(Root, 1);
  TSourceToken* usingToken = plsqlstmt::OwnToken(Root, 2);
  LabelForm(L);
  if (L.Walk()) {
    L.Cat(open).Cat(CursorVariableToken).Cat(forToken);
    if (SelectStatement != nullptr) {
      L.Cat(SelectStatement);
    } else {
      L.Cat(DynamicSqlExpr);
      if (UsingArguments != nullptr) {
        L.Cat(usingToken);
        L.Items(UsingArguments, nullptr, nullptr);
      }
    }
    L.Cat(SemicolonToken);
    return;
  }
  // Example: with t = "OPEN c FOR" (10 characters), column is 11. The dynamic string then follows
  // a space, and its later lines start under its first character.
  WideString t = L.TextOf(open);
  if (CursorVariableToken != nullptr) t += u" " + L.TextOf(CursorVariableToken);
  t += u" " + L.TextOf(forToken);
  if (DynamicSqlExpr != nullptr) {
    const int column = LastLineLength(t) + 1;
    t += u" " + IndentSubsequentLines(L.TextOf(DynamicSqlExpr), column);
  }
  // USING's continuation lines use a fixed indent of 7, whatever column USING ends up at.
  if (UsingExpr != nullptr) t += u" " + L.TextOf(usingToken) + u" " + IndentSubsequentLines(L.TextOf(UsingExpr), 7);
  // A query goes on a new line two columns in, and its later lines are indented by 2 as well.
  if (SelectStatement != nullptr) t = EnsureTrailingLineBreak(t) + u"  " + IndentSubsequentLines(L.TextOf(SelectStatement), 2);
  L.Str(t);
  L.Cat(SemicolonToken);
}

void TLzPlsql_OpenforStmt::ApplyLinebreaks() { cur::BreakBeforeFirstKeyword(Root); }

void TLzPlsql_OpenforStmt::LayoutChildren() {
  TSourceToken* open = plsqlstmt::OwnToken(Root, 0);
  // The dynamic string and USING list are laid out relative to the OPEN token. The query is laid
  // out only when it parsed, indented by the configured indent length.
  if (DynamicSqlExpr != nullptr) Layout(DynamicSqlExpr, this, false, 0, 0, open, 0);
  if (UsingExpr != nullptr) Layout(UsingExpr, this, false, 0, 0, open, 0);
  if (SelectStatement != nullptr && SelectStatement->IsParsed)
    Layout(SelectStatement, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// FETCH
// ---------------------------------------------------------------------------

int32_t TLzPlsql_FetchStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_FetchStmt>();
  if (n == nullptr) return -1;
  CursorName = n->CursorName;
  IntoTargets = n->IntoList;
  BulkKeyword = n->BulkToken;
  CollectKeyword = n->CollectToken;
  LimitKeyword = n->LimitToken;
  LimitValueToken = n->LimitValue;
  // The targets are names of the enclosing statement (its variables).
  IntoExpr = cur::ListExpression(this, IntoTargets, Statement, ckPlsqlOperand);
  return 0;
}

void TLzPlsql_FetchStmt::ClearModelFields() {
  inherited::ClearModelFields();
  CursorName = nullptr;
  IntoTargets = nullptr;
  BulkKeyword = nullptr;
  CollectKeyword = nullptr;
  LimitKeyword = nullptr;
  LimitValueToken = nullptr;
  IntoExpr = nullptr;
}

int32_t TLzPlsql_FetchStmt::ClearReferences() {
  CursorName = nullptr;
  IntoTargets = nullptr;
  if (IntoExpr != nullptr) IntoExpr->lexpr = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_FetchStmt::TextForm(TLzTextForm& L) {
  TSourceToken* fetch = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* into = plsqlstmt::OwnToken(Root, 1);
  LabelForm(L);
  L.Cat(fetch).Opt(CursorName);
  // BULK and COLLECT are written only when BulkKeyword is set, each with a space before it.
  if (BulkKeyword != nullptr) L.Sp(BulkKeyword).Sp(CollectKeyword);
  // A walk always emits the INTO token and the grammar's targets. Other forms write INTO only when
  // a built IntoExpr exists.
  if (L.Walk()) {
    L.Cat(into);
    L.Items(IntoTargets, nullptr, nullptr);
  } else if (IntoExpr != nullptr) {
    L.Sp(into).Sp(IntoExpr);
  }
  if (LimitKeyword != nullptr) L.Sp(LimitKeyword).Sp(LimitValueToken);
  L.Cat(SemicolonToken);
}

void TLzPlsql_FetchStmt::ApplyLinebreaks() { cur::BreakBeforeFirstKeyword(Root); }
