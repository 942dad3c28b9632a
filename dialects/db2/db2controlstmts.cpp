#include "dialects/db2/db2controlstmts.h"

#include <exception>
#include <new>

#include "core/gettextvisitor.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "statements/lzexpression.h"
#include "statements/selectstmt.h"
#include "statements/simplestmts.h"

namespace db2controlstmts_cpp {

TDb2OwnedBody NewBody() { return TDb2OwnedBody(TLzStatementList::Create(true)); }

void Clear(TDb2OwnedBody& Body) {
  if (Body != nullptr) Body->Clear();
}

// The statements of a grammar list (procedure statements) built into Body.
void Build(TCustomDb2Stmt* Owner, TLz_List* Statements, TLzStatementList* Body) {
  if (Statements == nullptr) return;
  for (TLzVisitedAbs* item : Statements->Items)
    if (TLz_Node* node = AsNode(item)) TCustomDb2Stmt::AddSubStatement(Owner, node, Body);
}

void Analyse(TLz_Node* Condition, TCustomSqlStatement* Owner) {
  if (auto* e = dynamic_cast<TLzCustomExpression*>(Condition)) e->AnalyzeInStatement(Owner, 58, true, nullptr);
}

// Runs an analysis step; a fault ends it and is recorded on the statement,
// which keeps what was built and stays parsed.
template <class F>
int32_t Guarded(TCustomDb2Stmt* Statement, F&& Step) {
  try {
    Step();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    Statement->AddError(1, Utf8ToWide(e.what()), Statement->ClassName(), -1, -1);
  }
  return 0;
}

// A body statement the dialect has no class for keeps its node: it is laid out
// as that node.
TLz_Node* Laid(TCustomSqlStatement* S) {
  return S->Root != nullptr && dynamic_cast<TUnknownSqlStatement*>(S) != nullptr ? S->Root : S;
}

// Each statement of Body on a new line, indented by IndentLen under Parent
// (no blank lines between them).
void LayoutStatements(TLz_Node* Parent, TLzStatementList* Body) {
  const int n = Body != nullptr ? Body->Count() : 0;
  for (int i = 0; i < n; ++i)
    TLz_Node::Layout(Laid(Body->GetStatements(i)), Parent, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}

void BreakBefore(TSourceToken* T) {
  if (T != nullptr) T->SetLinebreaksBefore(1);
}

TSourceToken* ElseToken(TLz_Node* ElsePart) {
  auto* h = dynamic_cast<TLz_DummyNode*>(ElsePart);
  return h != nullptr ? AsSourceToken(h->Item1) : nullptr;
}

TLz_List* ElseStatements(TLz_Node* ElsePart) {
  auto* h = dynamic_cast<TLz_DummyNode*>(ElsePart);
  return h != nullptr ? h->List1 : nullptr;
}

WideString PartText(TLzVisitedAbs* Part, bool Pretty) {
  if (Part == nullptr) return WideString();
  return Pretty ? ItemAsPrettyText(Part) : ItemAsText(Part);
}

// An ELSEIF branch's plain text: the source text (tokens with the white space
// after them) of ELSEIF, its condition, THEN and the statements built from its
// body, as the IF's walk reaches them.
WideString BranchPlainText(_TDb2ElseIf* Branch, TLzStatementList* Body) {
  TLzAsTextVisitor visitor;
  visitor.Root = Branch;
  visitor.PreVisit(Branch);
  auto visit = [&visitor](TLzVisitedAbs* Part) { Part->Accept(&visitor); };
  TLzChildFn accept(visit);
  TLzTextForm walk(accept);
  walk.Cat(Branch->ElseIfKeyword).Cat(Branch->Condition).Cat(Branch->ThenKeyword);
  TCustomDb2Stmt::StatementListForm(walk, Body);
  visitor.PostVisit(Branch);
  if (visitor.DepthExceeded) TLzNestingGuard::Raise();
  return visitor.Text;
}

// A label and the statement's first keyword after it.
void Labelled(TLzTextForm& L, TSourceToken* Label, TSourceToken* Keyword) { L.Cat(Label).Next(Keyword); }

// END, the closing keyword and the end label on a line of their own.
void Closing(TLzTextForm& L, TSourceToken* End, TSourceToken* Closing, TSourceToken* EndLabel) {
  L.Line(End).Sp(Closing).Opt(EndLabel);
}

}  // namespace db2controlstmts_cpp

using namespace db2controlstmts_cpp;

#define TESSARO_DB2_BODY_CONSTRUCTOR(Cls) \
  Cls::Cls(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass), Body(NewBody()) {}

// ---------------------------------------------------------------------------
// IF
// ---------------------------------------------------------------------------

TDb2IfStmt::TDb2IfStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), ThenBody(NewBody()), ElseBody(NewBody()) {}

TDb2IfStmt::~TDb2IfStmt() = default;

void TDb2IfStmt::ClearModelFields() {
  Clear(ThenBody);
  Clear(ElseBody);
  ElseIfBodies.clear();
}

int32_t TDb2IfStmt::ReadRoot() {
  auto* n = RootAs<_TDb2IfStmt>();
  if (n == nullptr) return 0;
  return Guarded(this, [&] {
    Analyse(n->Condition, this);
    Build(this, n->Statements, ThenBody.get());
    if (n->ElseIfs != nullptr)
      for (TLzVisitedAbs* item : n->ElseIfs->Items) {
        auto* branch = dynamic_cast<_TDb2ElseIf*>(item);
        if (branch == nullptr) throw ETessaroError("ELSEIF branch expected");
        ElseIfBodies.push_back(NewBody());
        Build(this, branch->Statements, ElseIfBodies.back().get());
      }
    Build(this, ElseStatements(n->ElsePart), ElseBody.get());
  });
}

void TDb2IfStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2IfStmt>();
  if (n == nullptr) return;
  L.Cat(n->IfKeyword).Sp(n->Condition).Sp(n->ThenKeyword);
  BodyForm(L, ThenBody.get());
  if (n->ElseIfs != nullptr) {
    const size_t count = n->ElseIfs->Items.size();
    // The branches one under the other, on the line after the THEN part.
    if (!L.Walk()) L.NewLine();
    TLzTextForm branches(L, TLzTextForm::Placed);
    for (size_t i = 0; i < count; ++i) {
      auto* branch = dynamic_cast<_TDb2ElseIf*>(n->ElseIfs->Items[i]);
      if (branch == nullptr) continue;
      TLzStatementList* body = i < ElseIfBodies.size() ? ElseIfBodies[i].get() : nullptr;
      if (L.Walk()) {
        L.Cat(branch->ElseIfKeyword).Cat(branch->Condition).Cat(branch->ThenKeyword);
        StatementListForm(L, body);
        continue;
      }
      // The plain text of a branch is the source text of what its walk
      // reaches (its statements as built, not their nodes), without the
      // blanks written after its last word, which would end its line; the
      // pretty one is composed: ELSEIF condition THEN, then its statements as
      // a block.
      WideString t;
      if (L.Plain()) {
        t = TrimTrailingBlanks(BranchPlainText(branch, body));
      } else {
        t = PartText(branch->ElseIfKeyword, true) + u" " + PartText(branch->Condition, true) + u" " +
            PartText(branch->ThenKeyword, true);
        if (body != nullptr && body->Count() > 0) t = AppendBlock(t, StatementListText(body, true));
      }
      if (i > 0) branches.NewLine();
      branches.Str(t);
    }
  }
  if (n->ElsePart != nullptr) {
    L.Line(ElseToken(n->ElsePart));
    BodyForm(L, ElseBody.get());
  }
  L.Line(n->EndKeyword).Sp(n->ClosingKeyword);
  EndForm(L);
}

void TDb2IfStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2IfStmt>();
  if (n == nullptr) return;
  if (n->ElsePart != nullptr) BreakBefore(ElseToken(n->ElsePart));
  BreakBefore(n->EndKeyword);
}

void TDb2IfStmt::LayoutChildren() {
  auto* n = RootAs<_TDb2IfStmt>();
  if (n == nullptr) return;
  if (n->Condition != nullptr) Layout(n->Condition, this, false, 0, 0, n->IfKeyword, 0);
  LayoutStatements(this, ThenBody.get());
  if (n->ElseIfs != nullptr) {
    const size_t count = n->ElseIfs->Items.size();
    for (size_t i = 0; i < count; ++i) {
      auto* branch = dynamic_cast<_TDb2ElseIf*>(n->ElseIfs->Items[i]);
      if (branch == nullptr) continue;
      // ELSEIF starts a line at the IF's indentation, its statements under it.
      BreakBefore(branch->ElseIfKeyword);
      if (branch->Condition != nullptr) Layout(branch->Condition, this, false, 0, 0, branch->ElseIfKeyword, 0);
      if (i < ElseIfBodies.size()) LayoutStatements(this, ElseIfBodies[i].get());
    }
  }
  // An ELSE branch whose statements could not be built has nothing to lay out.
  if (n->ElsePart != nullptr && ElseBody->Count() > 0) LayoutStatements(this, ElseBody.get());
}

// ---------------------------------------------------------------------------
// WHILE, REPEAT, LOOP
// ---------------------------------------------------------------------------

TESSARO_DB2_BODY_CONSTRUCTOR(TDb2WhileStmt)
TDb2WhileStmt::~TDb2WhileStmt() = default;
void TDb2WhileStmt::ClearModelFields() { Clear(Body); }

int32_t TDb2WhileStmt::ReadRoot() {
  auto* n = RootAs<_TDb2WhileStmt>();
  if (n == nullptr) return 0;
  return Guarded(this, [&] {
    Analyse(n->Condition, this);
    Build(this, n->Statements, Body.get());
  });
}

void TDb2WhileStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2WhileStmt>();
  if (n == nullptr) return;
  Labelled(L, n->BeginLabel, n->WhileKeyword);
  L.Indented(n->Condition, true, true).Sp(n->DoKeyword);
  BodyForm(L, Body.get());
  Closing(L, n->EndKeyword, n->ClosingKeyword, n->EndLabel);
  EndForm(L);
}

void TDb2WhileStmt::ApplyLinebreaks() {
  if (auto* n = RootAs<_TDb2WhileStmt>()) BreakBefore(n->EndKeyword);
}

void TDb2WhileStmt::LayoutChildren() {
  auto* n = RootAs<_TDb2WhileStmt>();
  if (n == nullptr) return;
  if (n->Condition != nullptr) Layout(n->Condition, this, false, 0, 0, n->WhileKeyword, 0);
  LayoutBody(Body.get());
}

TESSARO_DB2_BODY_CONSTRUCTOR(TDb2RepeatStmt)
TDb2RepeatStmt::~TDb2RepeatStmt() = default;
void TDb2RepeatStmt::ClearModelFields() { Clear(Body); }

int32_t TDb2RepeatStmt::ReadRoot() {
  auto* n = RootAs<_TDb2RepeatStmt>();
  if (n == nullptr) return 0;
  return Guarded(this, [&] {
    Build(this, n->Statements, Body.get());
    Analyse(n->Condition, this);
  });
}

void TDb2RepeatStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2RepeatStmt>();
  if (n == nullptr) return;
  Labelled(L, n->BeginLabel, n->RepeatKeyword);
  BodyForm(L, Body.get());
  L.Line(n->UntilKeyword).Indented(n->Condition, true, true);
  Closing(L, n->EndKeyword, n->ClosingKeyword, n->EndLabel);
  EndForm(L);
}

void TDb2RepeatStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2RepeatStmt>();
  if (n == nullptr) return;
  BreakBefore(n->UntilKeyword);
  BreakBefore(n->EndKeyword);
}

void TDb2RepeatStmt::LayoutChildren() {
  auto* n = RootAs<_TDb2RepeatStmt>();
  if (n == nullptr) return;
  LayoutStatements(this, Body.get());
  if (n->Condition != nullptr) Layout(n->Condition, this, false, 0, 0, n->UntilKeyword, 0);
}

TESSARO_DB2_BODY_CONSTRUCTOR(TDb2LoopStmt)
TDb2LoopStmt::~TDb2LoopStmt() = default;
void TDb2LoopStmt::ClearModelFields() { Clear(Body); }

int32_t TDb2LoopStmt::ReadRoot() {
  auto* n = RootAs<_TDb2LoopStmt>();
  if (n == nullptr) return 0;
  return Guarded(this, [&] { Build(this, n->Statements, Body.get()); });
}

void TDb2LoopStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2LoopStmt>();
  if (n == nullptr) return;
  Labelled(L, n->BeginLabel, n->LoopKeyword);
  BodyForm(L, Body.get());
  Closing(L, n->EndKeyword, n->ClosingKeyword, n->EndLabel);
  EndForm(L);
}

void TDb2LoopStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2LoopStmt>();
  if (n == nullptr) return;
  // The label stands alone on its line.
  if (n->BeginLabel != nullptr) BreakBefore(n->LoopKeyword);
  BreakBefore(n->EndKeyword);
}

void TDb2LoopStmt::LayoutChildren() { LayoutBody(Body.get()); }

// ---------------------------------------------------------------------------
// CASE
// ---------------------------------------------------------------------------

namespace db2controlstmts_cpp {

// The WHEN clauses and ELSE part of either form.
struct TCaseParts {
  TLz_List* WhenClauses = nullptr;
  TLz_Node* ElsePart = nullptr;
  TLz_Node* Clauses = nullptr;  // the node holding them
};

TCaseParts CaseParts(_TDb2CaseStmt* N) {
  TCaseParts p;
  if (auto* s = dynamic_cast<_TDb2SimpleCaseStatementWhenClause*>(N->SimpleCase)) {
    p = {s->WhenClauses, s->ElsePart, s};
  } else if (auto* s = dynamic_cast<_TDb2SearchedCaseStatementWhenClause*>(N->SearchedCase)) {
    p = {s->WhenClauses, s->ElsePart, s};
  }
  return p;
}

_TDb2CaseStmtWhenClause* WhenClause(TLz_List* List, size_t I) {
  return List != nullptr && I < List->Items.size() ? dynamic_cast<_TDb2CaseStmtWhenClause*>(List->Items[I]) : nullptr;
}

}  // namespace db2controlstmts_cpp

TDb2CaseStmt::TDb2CaseStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass), ElseBody(NewBody()) {}

TDb2CaseStmt::~TDb2CaseStmt() = default;

void TDb2CaseStmt::ClearModelFields() {
  WhenBodies.clear();
  Clear(ElseBody);
}

TLz_Node* TDb2CaseStmt::Operand() const {
  auto* n = RootAs<_TDb2CaseStmt>();
  auto* simple = n != nullptr ? dynamic_cast<_TDb2SimpleCaseStatementWhenClause*>(n->SimpleCase) : nullptr;
  return simple != nullptr ? simple->CaseOperand : nullptr;
}

int32_t TDb2CaseStmt::ReadRoot() {
  auto* n = RootAs<_TDb2CaseStmt>();
  if (n == nullptr) return 0;
  return Guarded(this, [&] {
    Analyse(Operand(), this);
    const TCaseParts p = CaseParts(n);
    for (size_t i = 0; p.WhenClauses != nullptr && i < p.WhenClauses->Items.size(); ++i) {
      WhenBodies.push_back(NewBody());
      if (_TDb2CaseStmtWhenClause* w = WhenClause(p.WhenClauses, i))
        Build(this, w->Statements, WhenBodies.back().get());
    }
    Build(this, ElseStatements(p.ElsePart), ElseBody.get());
  });
}

void TDb2CaseStmt::WriteClauses(TLzTextForm& L) {
  const TCaseParts p = CaseParts(RootAs<_TDb2CaseStmt>());
  const bool pretty = L.Pretty();
  for (size_t i = 0; p.WhenClauses != nullptr && i < p.WhenClauses->Items.size(); ++i) {
    _TDb2CaseStmtWhenClause* w = WhenClause(p.WhenClauses, i);
    if (w == nullptr) continue;
    if (i > 0) L.NewLine();
    // WHEN condition, then THEN two columns in on the next line with the
    // first statement after it and the others under that one.
    TLzTextForm t(L, TLzTextForm::Placed);
    t.Str(PartText(w->WhenKeyword, pretty));
    t.Str(u" " + IndentSubsequentLines(PartText(w->Condition, pretty), t.LastLineLength() + 1));
    t.NewLine().Str(u"  " + PartText(w->ThenKeyword, pretty));
    TLzStatementList* body = i < WhenBodies.size() ? WhenBodies[i].get() : nullptr;
    const int column = t.LastLineLength() + 1;
    t.Str(u" ").Nested(column, [body](TLzTextForm& B) { WriteStatementList(B, body); });
  }
  if (p.ElsePart != nullptr) {
    L.NewLine().Str(PartText(ElseToken(p.ElsePart), pretty));
    L.NewLine().Str(u"  ").Nested(2, [this](TLzTextForm& B) { WriteStatementList(B, ElseBody.get()); });
  }
}

void TDb2CaseStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2CaseStmt>();
  if (n == nullptr) return;
  L.Cat(n->CaseKeyword).Opt(Operand());
  if (L.Walk()) {
    const TCaseParts p = CaseParts(n);
    for (size_t i = 0; p.WhenClauses != nullptr && i < p.WhenClauses->Items.size(); ++i) {
      _TDb2CaseStmtWhenClause* w = WhenClause(p.WhenClauses, i);
      if (w == nullptr) continue;
      L.Cat(w->WhenKeyword).Cat(w->Condition).Cat(w->ThenKeyword);
      StatementListForm(L, i < WhenBodies.size() ? WhenBodies[i].get() : nullptr);
    }
    if (p.ElsePart != nullptr) {
      L.Cat(ElseToken(p.ElsePart));
      StatementListForm(L, ElseBody.get());
    }
  } else if (n->SimpleCase != nullptr || n->SearchedCase != nullptr) {
    AppendBlockOf(L, [this](TLzTextForm& B) { WriteClauses(B); });
  }
  L.Line(n->EndKeyword).Sp(n->ClosingKeyword);
  EndForm(L);
}

void TDb2CaseStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2CaseStmt>();
  if (n == nullptr) return;
  const TCaseParts p = CaseParts(n);
  for (size_t i = 0; p.WhenClauses != nullptr && i < p.WhenClauses->Items.size(); ++i)
    if (_TDb2CaseStmtWhenClause* w = WhenClause(p.WhenClauses, i)) {
      // Each WHEN starts a line one level in; THEN goes to a line of its own
      // unless the options keep it on the WHEN line.
      w->WhenKeyword->SetLinebreaksBefore(1);
      if (!GlobalFmtOpt->CaseWhenThenInSameLine) BreakBefore(w->ThenKeyword);
    }
  if (p.ElsePart != nullptr) BreakBefore(ElseToken(p.ElsePart));
  BreakBefore(n->EndKeyword);
}

void TDb2CaseStmt::LayoutChildren() {
  auto* n = RootAs<_TDb2CaseStmt>();
  if (n == nullptr) return;
  if (TLz_Node* operand = Operand()) Layout(operand, this, false, 0, 0, n->CaseKeyword, 0);
  const TCaseParts p = CaseParts(n);
  const int indent = GlobalFmtOpt->GetIndentLen();
  TSourceToken* first = nullptr;
  TSourceToken* last = nullptr;
  for (size_t i = 0; p.WhenClauses != nullptr && i < p.WhenClauses->Items.size(); ++i) {
    _TDb2CaseStmtWhenClause* w = WhenClause(p.WhenClauses, i);
    if (w == nullptr) continue;
    if (first == nullptr) first = w->WhenKeyword;
    last = w->ThenKeyword;
    if (w->Condition != nullptr) Layout(w->Condition, this, false, 0, 0, w->WhenKeyword, 0);
    TLzStatementList* body = i < WhenBodies.size() ? WhenBodies[i].get() : nullptr;
    LayoutStatements(this, body);
    if (body != nullptr && body->Count() > 0) last = Laid(body->GetStatements(body->Count() - 1))->GetEndToken();
  }
  if (p.ElsePart != nullptr) {
    LayoutStatements(this, ElseBody.get());
    last = ElseToken(p.ElsePart);
    if (ElseBody->Count() > 0) last = Laid(ElseBody->GetStatements(ElseBody->Count() - 1))->GetEndToken();
  }
  // The clauses stand one level in under CASE.
  if (first != nullptr && last != nullptr) IndentTokens(first, last, true, indent, 0, true);
}

// ---------------------------------------------------------------------------
// FOR
// ---------------------------------------------------------------------------

TESSARO_DB2_BODY_CONSTRUCTOR(TDb2ForStmt)

TDb2ForStmt::~TDb2ForStmt() = default;

void TDb2ForStmt::ClearModelFields() {
  QueryStatement.reset();
  Clear(Body);
}

int32_t TDb2ForStmt::ReadRoot() {
  auto* n = RootAs<_TDb2ForStmt>();
  if (n == nullptr) return 0;
  return Guarded(this, [&] {
    if (n->Query != nullptr) {
      QueryStatement = std::make_unique<TSelectSqlStatement>(DbVDB2);
      QueryStatement->Root = n->Query;
      QueryStatement->TakeHandlersOf(*this);
      QueryStatement->DoParseStatement(this);
    }
    Build(this, n->Statements, Body.get());
  });
}

void TDb2ForStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2ForStmt>();
  if (n == nullptr) return;
  Labelled(L, n->BeginLabel, n->ForKeyword);
  L.Sp(n->LoopName).Sp(n->AsKeyword);
  TLzVisitedAbs* query = QueryStatement != nullptr ? static_cast<TLzVisitedAbs*>(QueryStatement.get()) : n->Query;
  if (L.Walk()) {
    if (n->CursorName != nullptr) {
      L.Cat(n->CursorName).Cat(n->CursorKeyword);
      if (n->WithKeyword != nullptr) L.Cat(n->WithKeyword).Cat(n->HoldKeyword);
      L.Cat(n->CursorForKeyword);
    }
    // The query is walked through its statement, so its tables and fields
    // are reached as a cursor's query's are.
    L.Cat(query).Cat(n->DoKeyword);
    StatementListForm(L, Body.get());
  } else {
    const bool pretty = L.Pretty();
    if (n->CursorName != nullptr) {
      WideString c = PartText(n->CursorName, pretty) + u" " + PartText(n->CursorKeyword, pretty);
      if (n->WithKeyword != nullptr) c += u" " + PartText(n->WithKeyword, pretty) + u" " + PartText(n->HoldKeyword, pretty);
      c += u" " + PartText(n->CursorForKeyword, pretty);
      AppendBlock(L, c);
    }
    // The query one level in, DO and the body one level further.
    const int indent = GlobalFmtOpt->GetIndentLen();
    AppendBlockOf(L, [&](TLzTextForm& Q) {
      Q.Str(EnsureTrailingLineBreak(PartText(query, pretty)) + WideString(static_cast<size_t>(indent), u' '));
      Q.Nested(indent, [&](TLzTextForm& D) {
        D.Str(EnsureTrailingLineBreak(PartText(n->DoKeyword, pretty)));
        WriteStatementList(D, Body.get());
      });
    });
  }
  Closing(L, n->EndKeyword, n->ClosingKeyword, n->EndLabel);
  EndForm(L);
}

void TDb2ForStmt::ApplyLinebreaks() {
  auto* n = RootAs<_TDb2ForStmt>();
  if (n == nullptr) return;
  // The query starts a line (its node knows no tokens of its own: the first
  // word after AS or after the cursor clause).
  TSourceToken* before = n->CursorForKeyword != nullptr ? n->CursorForKeyword : n->AsKeyword;
  if (n->Query != nullptr && before != nullptr) BreakBefore(before->NextSolidToken());
  BreakBefore(n->DoKeyword);
  BreakBefore(n->EndKeyword);
}

void TDb2ForStmt::LayoutChildren() {
  auto* n = RootAs<_TDb2ForStmt>();
  if (n == nullptr) return;
  // The query starts a line at the FOR's indentation and is laid out by its
  // statement, as a select.
  TLz_Node* query = QueryStatement != nullptr ? static_cast<TLz_Node*>(QueryStatement.get()) : n->Query;
  if (query != nullptr) Layout(query, this, true, 0, 0, nullptr, 0);
  LayoutBody(Body.get());
}

// ---------------------------------------------------------------------------
// ITERATE, LEAVE
// ---------------------------------------------------------------------------

TDb2IterateStmt::TDb2IterateStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}
TDb2LeaveStmt::TDb2LeaveStmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

void TDb2IterateStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2IterateStmt>();
  if (n == nullptr) return;
  L.Cat(n->IterateKeyword).Sp(n->TargetLabel);
  EndForm(L);
}

void TDb2LeaveStmt::TextForm(TLzTextForm& L) {
  auto* n = RootAs<_TDb2LeaveStmt>();
  if (n == nullptr) return;
  L.Cat(n->LeaveKeyword).Sp(n->TargetLabel);
  EndForm(L);
}
