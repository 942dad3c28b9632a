// PL/SQL IF, ELSIF and CASE statements (plsqlcontrol.h), the CASE part and its
// WHEN clauses, and the exception handler (node parts, plsqlnodes.h).
#include "dialects/oracle/plsqlcontrol.h"

#include <vector>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/oracle/plsqlblocks.h"
#include "statements/common/pptext.h"

namespace plsqlcontrol_cpp {

// The line break that the text forms of this file write themselves between lines.
const WideString kCrLf = u"\r\n";

// Part after Blanks blanks on the line of the text so far, its later lines
// under its first character.
void AppendAligned(TLzTextForm& L, TLzVisitedAbs* Part, int Blanks) {
  L.Str(pptext::Spaces(Blanks));
  // After the blanks, LastLineLength is the column of Part's first character.
  L.Nest(Part, L.LastLineLength());
}

// The section of a branch, made at its first use.
TlzPlsql_ProcSect& SectionOf(std::unique_ptr<TlzPlsql_ProcSect>& Section) {
  // A section is made only when first needed, so a branch that never had statements keeps a
  // nullptr section.
  if (!Section) Section.reset(new TlzPlsql_ProcSect());
  return *Section;
}

// Hands List to the section and analyses it within Statement (a nil list
// empties the section).
int32_t AnalyzeBranch(std::unique_ptr<TlzPlsql_ProcSect>& Section, TLz_List* List, TCustomSqlStatement* Statement) {
  // With no list and no section, nothing is made and 0 is returned. A section that already exists
  // is given the nullptr list and analysed again.
  if (List == nullptr && !Section) return 0;
  TlzPlsql_ProcSect& s = SectionOf(Section);
  s.Statements = List;
  return s.AnalyzeInStatement(Statement);
}

// The section forgets its statements and its list.
void ForgetBranch(const std::unique_ptr<TlzPlsql_ProcSect>& Section) {
  // The section's statements clear their references before the section drops its list.
  if (Section) Section->ClearReferences();
}

// Drops the section's list and what it made, without visiting its statements.
void ResetBranch(const std::unique_ptr<TlzPlsql_ProcSect>& Section) {
  if (!Section) return;
  Section->Statements = nullptr;
  // Unlike ForgetBranch, no statement is visited, and the section object is kept.
  if (Section->Stmts != nullptr) Section->Stmts->Clear();
}

TLzStatementList* StatementsOf(const std::unique_ptr<TlzPlsql_ProcSect>& Section) {
  // nullptr when the branch never made a section.
  return Section ? Section->Stmts : nullptr;
}

// A condition or operand: a CASE part analyses itself, an expression is
// analysed as a PL/SQL operand of Statement.
void AnalyzeCondition(TLz_Node* Condition, TCustomSqlStatement* Statement) {
  if (Condition == nullptr) return;
  // A PL/SQL node such as a CASE part does its own analysis; anything else is analysed by
  // Statement as an operand. A nullptr condition is skipped.
  if (auto* part = dynamic_cast<TLzPlsql_Node*>(Condition)) part->AnalyzeInStatement(Statement);
  else Statement->AnalyzeExpression(Condition, ckPlsqlOperand);
}

// nullptr when Item is not a token.
TSourceToken* Tok(TLzVisitedAbs* Item) { return dynamic_cast<TSourceToken*>(Item); }

// The plain text of a handler's exception names: the names with each OR
// token as written between them (an OR expression's own text spells the word
// in lower case). The names are a left-deep chain, read without recursion.
WideString NamesText(TLz_Node* Names, TLzTextForm& L) {
  // For "a OR b OR c", read as ((a OR b) OR c), the loop pushes the outer OR, then the inner one,
  // and stops at "a". So ors holds the outer OR, then the inner one, and first is "a".
  std::vector<TLzCustomExpression*> ors;
  TLz_Node* first = Names;
  for (auto* e = dynamic_cast<TLzCustomExpression*>(first); e != nullptr && e->oper == Expr_OR;
       e = dynamic_cast<TLzCustomExpression*>(first)) {
    ors.push_back(e);
    first = e->lexpr.Get();
  }
  WideString t = L.TextOf(first);
  // Reading ors from the back joins the innermost OR first: "a", then " OR b", then " OR c", each
  // OR written as its own token's text.
  for (auto it = ors.rbegin(); it != ors.rend(); ++it)
    t += u" " + L.TextOf((*it)->opname) + u" " + L.TextOf((*it)->rexpr.Get());
  return t;
}

}  // namespace plsqlcontrol_cpp

namespace ctl = plsqlcontrol_cpp;

// ---------------------------------------------------------------------------
// ELSIF
// ---------------------------------------------------------------------------

TLzPlsql_ElsifStmt::TLzPlsql_ElsifStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
TLzPlsql_ElsifStmt::~TLzPlsql_ElsifStmt() = default;

// Returns -1 when Root is not an ELSIF node; otherwise reads the condition and the THEN list and
// analyses both within this statement.
int32_t TLzPlsql_ElsifStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_ElsifStmt>();
  if (n == nullptr) return -1;
  Condition = n->Condition;
  Statements = n->ThenStatements;
  // The condition is walked, printed and laid out like the IF's; its names
  // are linked as the IF's are.
  ctl::AnalyzeCondition(Condition, this);
  // A section is made only when there are statements; what this analysis returns is not passed on.
  ctl::AnalyzeBranch(StatementSection, Statements, this);
  return 0;
}

void TLzPlsql_ElsifStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Condition = nullptr;
  Statements = nullptr;
  // The built list is emptied without visiting its statements, unlike ClearReferences below.
  ctl::ResetBranch(StatementSection);
}

int32_t TLzPlsql_ElsifStmt::ClearReferences() {
  Condition = nullptr;
  Statements = nullptr;
  ctl::ForgetBranch(StatementSection);
  return inherited::ClearReferences();
}

// A walk visits ELSIF, the condition, THEN and the statements. The text form puts "ELSIF condition
// THEN" on one line and nests the statements below it.
void TLzPlsql_ElsifStmt::TextForm(TLzTextForm& L) {
  TSourceToken* elsif = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* then = plsqlstmt::OwnToken(Root, 1);
  if (L.Walk()) {
    L.Cat(elsif).Cat(Condition).Cat(then);
    if (StatementSection) L.Cat(StatementSection.get());
    return;
  }
  // 6 is the width of "ELSIF ", so the later lines of a condition that spans lines are moved to
  // sit under its first character; IF uses 3 and WHEN uses 5 for the same reason.
  L.Str(L.TextOf(elsif) + u" " + IndentSubsequentLines(L.TextOf(Condition), 6) + u" " + L.TextOf(then) + ctl::kCrLf);
  plsqlstmt::NestedPart(L, StatementSection.get());
}

void TLzPlsql_ElsifStmt::LayoutChildren() {
  // The condition is laid out relative to the ELSIF token, and the statements at no extra indent.
  if (Condition != nullptr) Layout(Condition, this, false, 0, 0, plsqlstmt::OwnToken(Root, 0), 0);
  LayoutStatementList(ctl::StatementsOf(StatementSection), 0);
}

// ---------------------------------------------------------------------------
// IF
// ---------------------------------------------------------------------------

TLzPlsql_IfStmt::TLzPlsql_IfStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
TLzPlsql_IfStmt::~TLzPlsql_IfStmt() = default;

// Returns -1 when Root is not an IF node. The THEN and ELSE sections are made only for lists that
// exist, and the ELSIF statements are built into Elsifs, which is made at first use.
int32_t TLzPlsql_IfStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_IfStmt>();
  if (n == nullptr) return -1;
  Condition = n->Condition;
  ThenStatements = n->ThenStatements;
  ElseStatements = n->ElseStatements;
  ElsifList = n->ElsifList;
  ctl::AnalyzeCondition(Condition, this);
  ctl::AnalyzeBranch(ThenSection, ThenStatements, this);
  ctl::AnalyzeBranch(ElseSection, ElseStatements, this);
  if (ElsifList != nullptr) {
    if (!Elsifs) Elsifs = plsqlstmt::NewList();
    plsqlstmt::BuildList(ElsifList, this, Elsifs.get());
  }
  return 0;
}

// Everything read from the root is dropped; the sections and Elsifs are emptied but kept.
void TLzPlsql_IfStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Condition = nullptr;
  ThenStatements = nullptr;
  ElseStatements = nullptr;
  ElsifList = nullptr;
  ctl::ResetBranch(ThenSection);
  ctl::ResetBranch(ElseSection);
  if (Elsifs) Elsifs->Clear();
}

// Each ELSIF that is a PL/SQL statement clears its own references before Elsifs is emptied.
int32_t TLzPlsql_IfStmt::ClearReferences() {
  Condition = nullptr;
  ThenStatements = nullptr;
  ElseStatements = nullptr;
  ElsifList = nullptr;
  ctl::ForgetBranch(ThenSection);
  ctl::ForgetBranch(ElseSection);
  if (Elsifs) {
    for (int i = 0; i < Elsifs->Count(); ++i)
      if (auto* s = dynamic_cast<TLzPlsql_Stmt*>(Elsifs->GetStatements(i))) s->ClearReferences();
    Elsifs->Clear();
  }
  return inherited::ClearReferences();
}

void TLzPlsql_IfStmt::TextForm(TLzTextForm& L) {
  // IF THEN [ELSE] END IF: with ELSE the closing words are the 4th and 5th.
  const bool hasElse = ElseStatements != nullptr;
  // ELSIF keywords belong to the ELSIF statements, not to Root, so the indexes here depend only on
  // ELSE: IF, THEN, ELSE, END, IF are tokens 0 to 4, and without ELSE, IF, THEN, END, IF are
  // tokens 0 to 3.
  TSourceToken* ifToken = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* then = plsqlstmt::OwnToken(Root, 1);
  TSourceToken* elseToken = hasElse ? plsqlstmt::OwnToken(Root, 2) : nullptr;
  TSourceToken* end = plsqlstmt::OwnToken(Root, hasElse ? 3 : 2);
  TSourceToken* endIf = plsqlstmt::OwnToken(Root, hasElse ? 4 : 3);
  const int elsifCount = Elsifs ? Elsifs->Count() : 0;
  // The label is written before IF in both kinds of pass.
  LabelForm(L);
  if (L.Walk()) {
    L.Cat(ifToken).Cat(Condition).Cat(then);
    if (ThenSection) L.Cat(ThenSection.get());
    for (int i = 0; i < elsifCount; ++i) L.Cat(Elsifs->GetStatements(i));
    if (hasElse) {
      L.Cat(elseToken);
      if (ElseSection) L.Cat(ElseSection.get());
    }
    L.Cat(end).Cat(endIf).Cat(SemicolonToken);
    return;
  }
  L.Str(L.TextOf(ifToken) + u" " + IndentSubsequentLines(L.TextOf(Condition), 3) + u" " + L.TextOf(then) + ctl::kCrLf);
  // The THEN statements are nested one indent below the IF line.
  plsqlstmt::NestedPart(L, ThenSection.get());
  // Each ELSIF on a line of its own (its text starts with its keyword).
  for (int i = 0; i < elsifCount; ++i) L.NewLine().Cat(Elsifs->GetStatements(i));
  if (hasElse) {
    L.NewLine().Str(L.TextOf(elseToken) + ctl::kCrLf);
    plsqlstmt::NestedPart(L, ElseSection.get());
  }
  // END and IF are joined by one blank, and the semicolon follows with none.
  L.NewLine().Str(L.TextOf(end) + u" " + L.TextOf(endIf) + L.TextOf(SemicolonToken));
}

// IF, ELSE when there is one, and END each start a line; the token indexes follow the same ELSE
// rule as TextForm.
void TLzPlsql_IfStmt::ApplyLinebreaks() {
  const bool hasElse = ElseStatements != nullptr;
  if (TSourceToken* ifToken = plsqlstmt::OwnToken(Root, 0)) ifToken->SetLinebreaksBefore(1);
  if (hasElse)
    if (TSourceToken* elseToken = plsqlstmt::OwnToken(Root, 2)) elseToken->SetLinebreaksBefore(1);
  if (TSourceToken* end = plsqlstmt::OwnToken(Root, hasElse ? 3 : 2)) end->SetLinebreaksBefore(1);
}

void TLzPlsql_IfStmt::LayoutChildren() {
  if (Condition != nullptr) Layout(Condition, this, false, 0, 0, plsqlstmt::OwnToken(Root, 0), 0);
  LayoutStatementList(ctl::StatementsOf(ThenSection), 0);
  if (Elsifs)
    for (int i = 0; i < Elsifs->Count(); ++i) Layout(Elsifs->GetStatements(i), this, true, 0, 0, nullptr, 0);
  // The ELSE statements are laid out only when there is an ELSE list.
  if (ElseStatements != nullptr) LayoutStatementList(ctl::StatementsOf(ElseSection), 0);
}

// ---------------------------------------------------------------------------
// CASE statement
// ---------------------------------------------------------------------------

TLzPlsql_CaseStmt::TLzPlsql_CaseStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

// Returns -1 when Root is not a CASE statement node. All analysis is left to the CASE part, which
// also analyses its WHEN clauses and its ELSE statements.
int32_t TLzPlsql_CaseStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_CaseStmt>();
  if (n == nullptr) return -1;
  CaseExpr = dynamic_cast<TLzPlsql_CaseExpr*>(n->CaseExpr);
  EndLabelToken = n->EndLabel;
  if (CaseExpr != nullptr) CaseExpr->AnalyzeInStatement(this);
  return 0;
}

void TLzPlsql_CaseStmt::ClearModelFields() {
  inherited::ClearModelFields();
  CaseExpr = nullptr;
  EndLabelToken = nullptr;
}

int32_t TLzPlsql_CaseStmt::ClearReferences() {
  EndLabelToken = nullptr;
  CaseExpr = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_CaseStmt::TextForm(TLzTextForm& L) {
  // Token 0 of the statement's root is the closing word after the part's END; CASE and END are the
  // CASE part's own tokens.
  TSourceToken* closing = plsqlstmt::OwnToken(Root, 0);
  LabelForm(L);
  if (L.Walk()) {
    L.Cat(CaseExpr).Cat(closing).Cat(EndLabelToken).Cat(SemicolonToken);
    return;
  }
  // The closing word goes one blank after the part's END, the end label one blank after that, and
  // the semicolon right after.
  L.Cat(CaseExpr).Str(u" " + L.TextOf(closing));
  if (EndLabelToken != nullptr) ctl::AppendAligned(L, EndLabelToken, 1);
  L.Cat(SemicolonToken);
}

void TLzPlsql_CaseStmt::LayoutChildren() {
  if (CaseExpr != nullptr) Layout(CaseExpr, this, false, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// CASE part
// ---------------------------------------------------------------------------

TLzPlsql_CaseExpr::~TLzPlsql_CaseExpr() = default;

// The base analysis comes first and its result is returned; then the ELSE statements and each WHEN
// clause that is a PL/SQL node are analysed within Statement.
int32_t TLzPlsql_CaseExpr::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t r = inherited::AnalyzeInStatement(Statement);
  ctl::AnalyzeBranch(ElseSection, ElseStatements, Statement);
  if (WhenClauses != nullptr)
    for (TLzVisitedAbs* item : WhenClauses->Items)
      if (auto* w = dynamic_cast<TLzPlsql_Node*>(item)) w->AnalyzeInStatement(Statement);
  return r;
}

int32_t TLzPlsql_CaseExpr::ClearReferences() {
  ConditionExpr = nullptr;
  WhenClauses = nullptr;
  ElseStatements = nullptr;
  ElseExpr = nullptr;
  ElseClause = nullptr;
  ctl::ForgetBranch(ElseSection);
  return inherited::ClearReferences();
}

// Only the ELSE section is reset here; each WHEN clause resets its own section in its own
// ForgetStatements.
void TLzPlsql_CaseExpr::ForgetStatements() { ctl::ResetBranch(ElseSection); }

namespace plsqlcontrol_cpp {

TSourceToken* ElseToken(TLz_Node* ElseClause) {
  // The ELSE clause is a holder whose Item1 is the ELSE token; a clause of any other kind gives
  // nullptr.
  auto* h = dynamic_cast<TLz_DummyNode*>(ElseClause);
  return h != nullptr ? Tok(h->Item1) : nullptr;
}

}  // namespace plsqlcontrol_cpp

void TLzPlsql_CaseExpr::TextForm(TLzTextForm& L) {
  // These tokens belong to the part itself, not to the statement's root: 0 is CASE and 1 is END.
  TSourceToken* caseToken = plsqlstmt::OwnToken(this, 0);
  TSourceToken* end = plsqlstmt::OwnToken(this, 1);
  TSourceToken* elseToken = ctl::ElseToken(ElseClause);
  if (L.Walk()) {
    L.Cat(caseToken).Cat(ConditionExpr);
    if (WhenClauses != nullptr)
      for (TLzVisitedAbs* item : WhenClauses->Items) L.Cat(item);
    // ELSE is followed either by the statement section or by the expression, never both, depending
    // on whether there is a statement list.
    if (ElseClause != nullptr) {
      L.Cat(elseToken);
      if (ElseStatements != nullptr) L.Cat(ElseSection.get());
      else L.Cat(ElseExpr);
    }
    L.Cat(end);
    return;
  }
  L.Cat(caseToken);
  // The selector, when there is one, goes one blank after CASE, with its later lines under its
  // first character.
  if (ConditionExpr != nullptr) ctl::AppendAligned(L, ConditionExpr, 1);
  // The WHEN clauses one under the other.
  L.NewLine().Str(u"  ").Nested(2, [this](TLzTextForm& W) {
    if (WhenClauses == nullptr) return;
    for (size_t i = 0; i < WhenClauses->Items.size(); ++i) {
      if (i > 0) W.NewLine();
      W.Cat(WhenClauses->Items[i]);
    }
  });
  if (ElseClause != nullptr) {
    // ELSE goes on a new line at the same two-blank indent as the WHEN clauses, with its
    // statements or expression one blank after it.
    L.NewLine().Str(u"  " + L.TextOf(elseToken));
    if (ElseStatements != nullptr) ctl::AppendAligned(L, ElseSection.get(), 1);
    else if (ElseExpr != nullptr) ctl::AppendAligned(L, ElseExpr, 1);
  }
  // END goes on a line of its own.
  L.NewLine().Cat(end);
}

// ELSE starts a line with Indent_CaseFromSwitch blanks before it, and END always starts a line.
void TLzPlsql_CaseExpr::ApplyLinebreaks() {
  if (TSourceToken* elseToken = ctl::ElseToken(ElseClause)) {
    elseToken->SetLinebreaksBefore(1);
    elseToken->SetSpacesBefore(GlobalFmtOpt->Indent_CaseFromSwitch);
  }
  if (TSourceToken* end = plsqlstmt::OwnToken(this, 1)) end->SetLinebreaksBefore(1);
}

// The WHEN clauses are laid out one by one, then the range from the first clause's start to the
// last clause's end is indented by Indent_CaseFromSwitch. The ELSE statements take the same
// indent, and an ELSE expression is laid out relative to the ELSE token.
void TLzPlsql_CaseExpr::LayoutChildren() {
  const int indent = GlobalFmtOpt->Indent_CaseFromSwitch;
  if (ConditionExpr != nullptr) Layout(ConditionExpr, this, false, 0, 0, plsqlstmt::OwnToken(this, 0), 0);
  if (WhenClauses != nullptr && !WhenClauses->Items.empty()) {
    for (TLzVisitedAbs* item : WhenClauses->Items)
      if (auto* w = dynamic_cast<TLz_Node*>(item)) Layout(w, this, true, 0, 0, nullptr, 0);
    auto* first = dynamic_cast<TLz_Node*>(WhenClauses->Items.front());
    auto* last = dynamic_cast<TLz_Node*>(WhenClauses->Items.back());
    if (first != nullptr && last != nullptr)
      IndentTokens(first->GetStartToken(), last->GetEndToken(), true, indent, 0, true);
  }
  if (ElseClause == nullptr) return;
  if (ElseStatements != nullptr)
    plsqlstmt::LayoutNodeStatementList(this, ctl::StatementsOf(ElseSection), indent);
  else if (ElseExpr != nullptr)
    Layout(ElseExpr, this, false, 0, 0, ctl::ElseToken(ElseClause), 0);
}

// ---------------------------------------------------------------------------
// WHEN clause
// ---------------------------------------------------------------------------

TLzPlsql_CaseExprWhenClause::~TLzPlsql_CaseExprWhenClause() = default;

// The base analysis comes first and its result is returned; then the THEN statements, when any,
// get a section analysed within Statement.
int32_t TLzPlsql_CaseExprWhenClause::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t r = inherited::AnalyzeInStatement(Statement);
  ctl::AnalyzeBranch(StatementSection, ThenStatements, Statement);
  return r;
}

int32_t TLzPlsql_CaseExprWhenClause::ClearReferences() {
  WhenExpr = nullptr;
  ThenExpr = nullptr;
  ThenStatements = nullptr;
  ctl::ForgetBranch(StatementSection);
  return inherited::ClearReferences();
}

void TLzPlsql_CaseExprWhenClause::ForgetStatements() { ctl::ResetBranch(StatementSection); }

void TLzPlsql_CaseExprWhenClause::TextForm(TLzTextForm& L) {
  // Tokens 0 and 1 of the clause are WHEN and THEN.
  TSourceToken* when = plsqlstmt::OwnToken(this, 0);
  TSourceToken* then = plsqlstmt::OwnToken(this, 1);
  // The branch's statements once its section holds them (from the analysis).
  const bool statements = StatementSection && StatementSection->Statements != nullptr;
  if (L.Walk()) {
    L.Cat(when).Cat(WhenExpr).Cat(then);
    if (ThenStatements != nullptr) L.Cat(StatementSection.get());
    else L.Cat(ThenExpr);
    return;
  }
  L.Str(L.TextOf(when) + u" " + IndentSubsequentLines(L.TextOf(WhenExpr), 5));
  // THEN goes on a new line only in pretty mode with CaseWhenThenInSameLine off; plain text always
  // keeps it on the WHEN line, after one blank.
  if (L.Pretty() && !GlobalFmtOpt->CaseWhenThenInSameLine) L.NewLine().Cat(then);
  else L.Str(u" ").Cat(then);
  // The statements or the expression follow THEN after two blanks, with their later lines under
  // their first character.
  if (statements) ctl::AppendAligned(L, StatementSection.get(), 2);
  else if (ThenExpr != nullptr) ctl::AppendAligned(L, ThenExpr, 2);
}

// This is the pretty text form's rule: THEN starts a line unless CaseWhenThenInSameLine is set.
void TLzPlsql_CaseExprWhenClause::ApplyLinebreaks() {
  if (!GlobalFmtOpt->CaseWhenThenInSameLine)
    if (TSourceToken* then = plsqlstmt::OwnToken(this, 1)) then->SetLinebreaksBefore(1);
}

void TLzPlsql_CaseExprWhenClause::LayoutChildren() {
  TSourceToken* when = plsqlstmt::OwnToken(this, 0);
  if (WhenExpr != nullptr) Layout(WhenExpr, this, false, 0, 0, when, 0);
  // The statements are laid out when the analysis gave the section a list; otherwise the THEN
  // expression is laid out relative to the WHEN token.
  if (StatementSection && StatementSection->Statements != nullptr)
    plsqlstmt::LayoutNodeStatementList(this, StatementSection->Stmts, 0);
  else if (ThenExpr != nullptr)
    Layout(ThenExpr, this, false, 0, 0, when, 0);
}

// ---------------------------------------------------------------------------
// Exception handler
// ---------------------------------------------------------------------------

TLzPlsql_Exceptionhandler::~TLzPlsql_Exceptionhandler() = default;

int32_t TLzPlsql_Exceptionhandler::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t r = inherited::AnalyzeInStatement(Statement);
  ctl::AnalyzeBranch(Section, Statements, Statement);
  // The names are analysed as operands only when there is a statement to analyse them in.
  if (ExceptionNames != nullptr && Statement != nullptr) Statement->AnalyzeExpression(ExceptionNames, ckPlsqlOperand);
  return r;
}

int32_t TLzPlsql_Exceptionhandler::ClearReferences() {
  // TextForm reads HandlerKind 1 as the WHEN OTHERS form, so a cleared handler reads as that form.
  HandlerKind = 1;
  ExceptionNames = nullptr;
  Statements = nullptr;
  ctl::ForgetBranch(Section);
  return inherited::ClearReferences();
}

void TLzPlsql_Exceptionhandler::ForgetStatements() { ctl::ResetBranch(Section); }

void TLzPlsql_Exceptionhandler::TextForm(TLzTextForm& L) {
  // WHEN OTHERS THEN, or WHEN names THEN.
  TSourceToken* when = plsqlstmt::OwnToken(this, 0);
  // With OTHERS, OTHERS is token 1 and THEN is token 2. The names are a node, not a token of the
  // handler, so with names THEN is token 1.
  TSourceToken* others = HandlerKind == 1 ? plsqlstmt::OwnToken(this, 1) : nullptr;
  TSourceToken* then = plsqlstmt::OwnToken(this, HandlerKind == 1 ? 2 : 1);
  if (L.Walk()) {
    L.Cat(when);
    if (HandlerKind == 1) L.Cat(others);
    else L.Cat(ExceptionNames);
    L.Cat(then);
    if (Section) L.Cat(Section.get());
    return;
  }
  WideString t = L.TextOf(when) + u" ";
  if (HandlerKind == 1) t += L.TextOf(others);
  else t += L.Pretty() ? L.TextOf(ExceptionNames) : ctl::NamesText(ExceptionNames, L);
  // "WHEN names THEN" goes on one line, and the statements are nested one indent below it.
  L.Str(t + u" " + L.TextOf(then) + ctl::kCrLf);
  plsqlstmt::NestedPart(L, Section.get());
}

void TLzPlsql_Exceptionhandler::LayoutChildren() {
  TLzStatementList* list = ctl::StatementsOf(Section);
  // There is nothing to lay out without statements.
  if (list == nullptr || list->Count() == 0) return;
  // A single statement is laid out directly at indent 0; several are laid out as the section,
  // indented by the indent length.
  if (list->Count() == 1) plsqlstmt::LayoutNodeStatementList(this, list, 0);
  else Layout(Section.get(), this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}
