// PL/SQL blocks and their sections (plsqlblocks.h, plsqlnodes.h).
#include "dialects/oracle/plsqlblocks.h"

#include <algorithm>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "statements/common/pptext.h"

namespace plsqlblocks_cpp {

// The line break that the text forms of this file write themselves between lines they put
// together.
const WideString kCrLf = u"\r\n";

// The label of a declaration section: its holder keeps "<<" and ">>".
TSourceToken* LabelStart(TLzPlsql_Decl* D) { return plsqlstmt::OwnToken(D->LabelNode, 0); }
TSourceToken* LabelEnd(TLzPlsql_Decl* D) { return plsqlstmt::OwnToken(D->LabelNode, 1); }

// The width of the names of the plain variable declarations among Stmts,
// lined up when parameters are stacked; 0 when nothing is lined up. Extra:
// the room a leading comma takes before the later names.
int VariableNameWidth(TLzStatementList* Stmts, int& Extra) {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  Extra = o.Parameters_Comma == 1 ? 1 : o.Parameters_Comma == 2 ? 2 : 0;
  // Names line up only in parameter style 0; any other style returns 0 at once, which turns
  // alignment off, though Extra is still set for the caller.
  if (o.Parameters_Style != 0) return 0;
  // -1 means no plain variable seen yet. The first name counts at its own length, since no comma
  // comes before it, and each later one counts with Extra added: names "a" and "total" with
  // Parameters_Comma 2 give max(1, 5 + 2) = 7.
  int width = -1;
  for (int i = 0; i < Stmts->Count(); ++i) {
    auto* v = dynamic_cast<_TLzPlsql_VarDeclStmt*>(Stmts->GetStatements(i)->Root);
    // Declarations of another kind, or without a name, neither widen the names nor take the width.
    if (v == nullptr || v->DeclKind != 1 || v->ElementName == nullptr) continue;
    const int length = static_cast<int>(v->ElementName->SourceCode.size());
    width = width < 0 ? length : std::max(width, length + Extra);
  }
  // Without any plain variable the width is still -1, so 0 is returned.
  return std::max(width, 0);
}

// The separator the grammar recorded on a declaration's node (a DECLARE
// written between two declarations).
TSourceToken* Separator(TCustomSqlStatement* S) { return S->Root != nullptr ? S->Root->SeparatorToken : nullptr; }

bool IsPlainVariable(TCustomSqlStatement* S) {
  auto* v = dynamic_cast<_TLzPlsql_VarDeclStmt*>(S->Root);
  return v != nullptr && v->DeclKind == 1;
}

}  // namespace plsqlblocks_cpp

using namespace plsqlblocks_cpp;

// ---------------------------------------------------------------------------
// Declaration section
// ---------------------------------------------------------------------------

TLzPlsql_Decl::~TLzPlsql_Decl() { delete Stmts; }

// The list is cleared before it is built again, so a second analysis starts from an empty list.
// The result is 0 whatever BuildList returns.
int32_t TLzPlsql_Decl::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  inherited::AnalyzeInStatement(Statement);
  if (Stmts == nullptr) Stmts = TLzStatementList::Create(false);
  Stmts->Clear();
  plsqlstmt::BuildList(Declarations, Statement, Stmts);
  return 0;
}

// Each built declaration that is a PL/SQL statement clears its own references while Stmts still
// reaches it; only then is the list emptied and the node links dropped.
int32_t TLzPlsql_Decl::ClearReferences() {
  if (Stmts != nullptr) {
    for (int i = 0; i < Stmts->Count(); ++i)
      if (auto* s = dynamic_cast<TLzPlsql_Stmt*>(Stmts->GetStatements(i))) s->ClearReferences();
    Stmts->Clear();
  }
  LabelNode = nullptr;
  DeclareToken = nullptr;
  Declarations = nullptr;
  return inherited::ClearReferences();
}

// Unlike ClearReferences, this only empties the built list and visits none of the declarations.
void TLzPlsql_Decl::ForgetStatements() {
  if (Stmts != nullptr) Stmts->Clear();
}

// A walk visits every piece in source order and adds nothing; the other passes put the text
// together with their own line breaks and indentation.
void TLzPlsql_Decl::TextForm(TLzTextForm& L) {
  const int count = Stmts != nullptr ? Stmts->Count() : 0;
  if (L.Walk()) {
    if (LabelName != nullptr) L.Cat(LabelStart(this)).Cat(LabelName).Cat(LabelEnd(this));
    L.Cat(DeclareToken);
    for (int i = 0; i < count; ++i) {
      L.Cat(Stmts->GetStatements(i));
      // The separator is read from the declaration after it, so it goes between declarations i and
      // i + 1, and none follows the last one.
      if (i + 1 < count) L.Cat(Separator(Stmts->GetStatements(i + 1)));
    }
    return;
  }
  // The label's three parts are joined with no blanks between them.
  if (LabelName != nullptr) L.Str(L.TextOf(LabelStart(this)) + L.TextOf(LabelName) + L.TextOf(LabelEnd(this)));
  L.NewLine();
  if (DeclareToken != nullptr) L.Cat(DeclareToken);
  if (count > 0) {
    int extra = 0;
    // Names are lined up only in pretty mode; plain text gets width 0 and never sets a printer's
    // width.
    const int width = L.Pretty() ? VariableNameWidth(Stmts, extra) : 0;
    bool firstVariable = true;
    // The declarations nested on the next line; none at all when they write
    // nothing.
    const TLzTextForm::TMark mark = L.MarkHere();
    // n blanks start the nested lines, and d moves its later lines by n.
    const int n = GlobalFmtOpt->GetIndentLen();
    L.NewLine().Str(pptext::Spaces(n));
    TLzTextForm d(L, n);
    for (int i = 0; i < count; ++i) {
      TCustomSqlStatement* s = Stmts->GetStatements(i);
      TSourceToken* sep = Separator(s);
      if (i > 0) {
        // The plain text starts the next line with the separator, the
        // printer ends the line with it.
        if (L.Pretty()) {
          // With DECLARE as the separator, the printer writes " DECLARE\r\n" after a declaration,
          // while the plain text writes "\r\nDECLARE " before the next one.
          if (sep != nullptr) d.Str(u" " + L.TextOf(sep));
          d.Str(kCrLf);
        } else {
          d.Str(kCrLf);
          if (sep != nullptr) d.Str(L.TextOf(sep) + u" ");
        }
      }
      if (L.Pretty() && IsPlainVariable(s)) {
        // The printer is made first so that there is one to take the width; when Printer still
        // gives none, that declaration is not aligned.
        s->CreatePP();
        // The first plain variable gets the whole width, and later ones get width minus Extra
        // (never below 0) because their leading comma takes that room. With width 7 and Extra 2
        // this gives 7, then 5 for each later one.
        if (TCustomPP* pp = s->Printer()) pp->AlignWidth = firstVariable ? width : std::max(width - extra, 0);
        // Only plain variables clear the flag, so other declarations written before the first
        // variable leave the whole width for it.
        firstVariable = false;
      }
      // Nested at the current column, so a declaration's later lines stay under its first
      // character, after any separator written before it.
      d.Nest(s, d.LastLineLength());
    }
    // When the nested pass wrote nothing, the newline and blanks written since the mark are taken
    // back.
    if (!d.End()) L.Restore(mark);
  }
}

// DECLARE, when there is one, always starts a line of its own.
void TLzPlsql_Decl::ApplyLinebreaks() {
  if (DeclareToken != nullptr) DeclareToken->SetLinebreaksBefore(1);
}

// Each declaration is laid out as a child of the section, indented by the block indent size.
void TLzPlsql_Decl::LayoutChildren() {
  if (Stmts == nullptr) return;
  const int indent = GlobalFmtOpt->GetBEStyle_BlockIndentSize();
  for (int i = 0; i < Stmts->Count(); ++i) Layout(Stmts->GetStatements(i), this, true, indent, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// Statement section
// ---------------------------------------------------------------------------

TlzPlsql_ProcSect::~TlzPlsql_ProcSect() { delete Stmts; }

// The base result is taken first; a nonzero result from building the list wins over it.
int32_t TlzPlsql_ProcSect::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t base = inherited::AnalyzeInStatement(Statement);
  if (Stmts == nullptr) Stmts = TLzStatementList::Create(false);
  Stmts->Clear();
  const int32_t result = plsqlstmt::BuildList(Statements, Statement, Stmts);
  return result != 0 ? result : base;
}

int32_t TlzPlsql_ProcSect::ClearReferences() {
  if (Stmts != nullptr) {
    for (int i = 0; i < Stmts->Count(); ++i)
      if (auto* s = dynamic_cast<TLzPlsql_Stmt*>(Stmts->GetStatements(i))) s->ClearReferences();
    Stmts->Clear();
  }
  Statements = nullptr;
  return inherited::ClearReferences();
}

void TlzPlsql_ProcSect::TextForm(TLzTextForm& L) {
  const int count = Stmts != nullptr ? Stmts->Count() : 0;
  if (L.Walk()) {
    for (int i = 0; i < count; ++i) L.Cat(Stmts->GetStatements(i));
    return;
  }
  const bool blankLines = GlobalFmtOpt->InsertBlankLineInBatchSqls;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      // Line breaks already at the end of the text, so a statement that ends with its own break is
      // not followed by extra ones.
      const int breaks = L.TrailingLineBreaks();
      if (L.Pretty()) {
        // Pretty mode wants one break between statements, or two (a blank line) with
        // InsertBlankLineInBatchSqls. Text ending in one break gets one more only when blank lines
        // are asked for; text ending in two gets nothing.
        if (breaks == 0) L.Str(blankLines ? kCrLf + kCrLf : kCrLf);
        else if (breaks == 1 && blankLines) L.Str(kCrLf);
      } else {
        // Plain text always wants a blank line, whatever the option says: no break so far gives
        // two, one break gives one more.
        if (breaks == 0) L.Str(kCrLf + kCrLf);
        else if (breaks == 1) L.Str(kCrLf);
      }
    }
    L.Cat(Stmts->GetStatements(i));
  }
}

// With blank lines asked for, each statement except the last whose end token has no break after it
// gets two breaks. Breaks that are already there are kept.
void TlzPlsql_ProcSect::ApplyLinebreaks() {
  if (Stmts == nullptr || !GlobalFmtOpt->InsertBlankLineInBatchSqls) return;
  for (int i = 0; i + 1 < Stmts->Count(); ++i)
    if (TSourceToken* end = Stmts->GetStatements(i)->GetEndToken(); end != nullptr && end->Layout().LinebreaksAfter == 0)
      end->SetLinebreaksAfter(2);
}

// Statements are laid out at indent 0 here; the block lays out the section itself with the block
// indent.
void TlzPlsql_ProcSect::LayoutChildren() {
  if (Stmts == nullptr) return;
  for (int i = 0; i < Stmts->Count(); ++i) Layout(Stmts->GetStatements(i), this, true, 0, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// Block
// ---------------------------------------------------------------------------

TLzPlsql_Block::TLzPlsql_Block(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), ProcSect(new TlzPlsql_ProcSect()) {}

// Only ProcSect is freed, through its unique_ptr; the other pointer fields are not deleted here.
TLzPlsql_Block::~TLzPlsql_Block() = default;

// Returns -1 when Root is not a block node. Otherwise copies its parts and analyses them in source
// order: the declarations, then the statements, then each handler that is a PL/SQL node.
int32_t TLzPlsql_Block::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_Block>();
  if (n == nullptr) return -1;
  // A declaration part of another class reads as nullptr and is skipped, and the block then gets
  // no label, since BlockLabel is taken from that section.
  DeclSection = dynamic_cast<TLzPlsql_Decl*>(n->DeclSection);
  Statements = n->Statements;
  ExceptionHandlers = n->ExceptionHandlers;
  EndName = n->EndLabel;
  ExceptionKeyword = n->ExceptionToken;
  if (DeclSection != nullptr) {
    BlockLabel = DeclSection->LabelName;
    DeclSection->AnalyzeInStatement(this);
  }
  // The section gets the list even when it is nullptr, but it is analysed only when there is a
  // list.
  ProcSect->Statements = Statements;
  if (Statements != nullptr) ProcSect->AnalyzeInStatement(this);
  if (ExceptionHandlers != nullptr)
    for (int i = 0; i < ExceptionHandlers->GetCount(); ++i)
      if (auto* h = dynamic_cast<TLzPlsql_Node*>(ExceptionHandlers->GetItems(i))) h->AnalyzeInStatement(this);
  return 0;
}

// Drops all that ReadRoot read and empties the statement section's built list without visiting its
// statements; the section object itself stays.
void TLzPlsql_Block::ClearModelFields() {
  inherited::ClearModelFields();
  BlockLabel = nullptr;
  DeclSection = nullptr;
  Statements = nullptr;
  ExceptionHandlers = nullptr;
  EndName = nullptr;
  ExceptionKeyword = nullptr;
  if (ProcSect != nullptr) {
    ProcSect->Statements = nullptr;
    if (ProcSect->Stmts != nullptr) ProcSect->Stmts->Clear();
  }
}

// Both sections clear their statements before the links are dropped; ProcSect is made in the
// constructor.
int32_t TLzPlsql_Block::ClearReferences() {
  if (DeclSection != nullptr) DeclSection->ClearReferences();
  ProcSect->ClearReferences();
  DeclSection = nullptr;
  Statements = nullptr;
  ExceptionHandlers = nullptr;
  EndName = nullptr;
  return inherited::ClearReferences();
}

namespace plsqlstmt {

void NestedPart(TLzTextForm& L, TLzVisitedAbs* Part) {
  NestedBlock(L, [Part](TLzTextForm& P) { P.Cat(Part); });
}

// A new line comes before every item but the first, so nothing follows the last one.
void Stacked(TLzStatementList* Items, TLzTextForm& L) {
  for (int i = 0; i < Items->Count(); ++i) {
    if (i > 0) L.NewLine();
    L.Cat(Items->GetStatements(i));
  }
}

// NestedBlock writes the blanks before the body runs, so a nullptr list still leaves IndentLen
// blanks. Handlers are separated by a written line break, not by NewLine.
void NestedHandlers(TLz_List* Handlers, TLzTextForm& L) {
  NestedBlock(L, [Handlers](TLzTextForm& H) {
    if (Handlers == nullptr) return;
    for (int i = 0; i < Handlers->GetCount(); ++i) {
      if (i > 0) H.Str(kCrLf);
      H.Cat(Handlers->GetItems(i));
    }
  });
}

}  // namespace plsqlstmt

// Root's tokens 0 and 1 are BEGIN and END. In a walk, the statement section and the EXCEPTION part
// are visited only when they hold something.
void TLzPlsql_Block::TextForm(TLzTextForm& L) {
  TSourceToken* begin = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* end = plsqlstmt::OwnToken(Root, 1);
  const bool handlers = ExceptionHandlers != nullptr && ExceptionHandlers->GetCount() > 0;
  if (L.Walk()) {
    L.Cat(DeclSection).Cat(begin);
    if (ProcSect->Stmts != nullptr && ProcSect->Stmts->Count() > 0) L.Cat(ProcSect.get());
    if (handlers) {
      L.Cat(ExceptionKeyword);
      for (int i = 0; i < ExceptionHandlers->GetCount(); ++i) L.Cat(ExceptionHandlers->GetItems(i));
    }
    L.Cat(end).Cat(EndName).Cat(SemicolonToken);
    return;
  }
  // Declarations come first, then BEGIN on a new line and the statements nested one indent deep,
  // which is written even when the section is empty. EXCEPTION goes on its own line with the
  // handlers nested below it, then END, its name after one blank, and the semicolon right after.
  L.Cat(DeclSection).NewLine().Str(L.TextOf(begin) + kCrLf);
  plsqlstmt::NestedPart(L, ProcSect.get());
  if (handlers) {
    L.Str(kCrLf + L.TextOf(ExceptionKeyword) + kCrLf);
    plsqlstmt::NestedHandlers(ExceptionHandlers, L);
  }
  L.Str(kCrLf + L.TextOf(end));
  if (EndName != nullptr) L.Str(u" " + L.TextOf(EndName));
  L.Str(L.TextOf(SemicolonToken));
}

// BEGIN starts a line unless the block is a branch body and the option to put it on a new line is
// off. EXCEPTION starts a line only when handlers follow, and END always does.
void TLzPlsql_Block::ApplyLinebreaks() {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  if (TSourceToken* begin = plsqlstmt::OwnToken(Root, 0))
    if (!HasLayoutContext(this, plsqlstmt::kBranchBody) || o.BEStyle_Block_leftBEOnNewline) begin->SetLinebreaksBefore(1);
  if (ExceptionKeyword != nullptr && ExceptionHandlers != nullptr && ExceptionHandlers->GetCount() > 0)
    ExceptionKeyword->SetLinebreaksBefore(1);
  if (TSourceToken* end = plsqlstmt::OwnToken(Root, 1)) end->SetLinebreaksBefore(1);
}

// Declarations are laid out without indent and statements with the block indent. Each handler is
// laid out on its own, then the tokens from the first handler's start to the last one's end are
// indented by the block indent as one range, but only when both ends are nodes.
void TLzPlsql_Block::LayoutChildren() {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  if (DeclSection != nullptr) Layout(DeclSection, this, false, 0, 0, nullptr, 0);
  if (ProcSect->Stmts != nullptr && ProcSect->Stmts->Count() > 0)
    Layout(ProcSect.get(), this, true, o.GetBEStyle_BlockIndentSize(), 0, nullptr, 0);
  if (ExceptionHandlers == nullptr || ExceptionHandlers->GetCount() == 0) return;
  for (int i = 0; i < ExceptionHandlers->GetCount(); ++i)
    if (auto* h = dynamic_cast<TLz_Node*>(ExceptionHandlers->GetItems(i))) Layout(h, this, true, 0, 0, nullptr, 0);
  auto* first = dynamic_cast<TLz_Node*>(ExceptionHandlers->GetItems(0));
  auto* last = dynamic_cast<TLz_Node*>(ExceptionHandlers->GetItems(ExceptionHandlers->GetCount() - 1));
  if (first != nullptr && last != nullptr)
    IndentTokens(first->GetStartToken(), last->GetEndToken(), true, o.GetBEStyle_BlockIndentSize(), 0, true);
}
