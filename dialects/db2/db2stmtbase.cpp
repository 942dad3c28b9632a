/*
 * Gives DB2 statements their shared base: a factory that turns body nodes into sub-statements, the
 * analysis entry that checks the root and hands off to ReadRoot, text pieces for lists and
 * statement bodies, and the layout and printing of bodies and parameter lists. AddSubStatement and
 * CreateSubStatement pick a class by the node's tag, then Prepare sets the root, handlers and
 * terminator and runs DoParseStatement with the owner as parent. The text pieces write through
 * TLzTextForm, which either walks items one by one (Walk) or builds strings, and each piece serves
 * both modes. Layout and breaks read the global format options.
 */
#include "dialects/db2/db2stmtbase.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>

#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/db2/db2dialect.h"
#include "statements/common/printingscope.h"
#include "statements/simplestmts.h"

LZ_DEFINE_ABSTRACT_NODE_CLASS(TCustomDb2Stmt, 0)

TCustomDb2Stmt::TCustomDb2Stmt(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

namespace db2stmtbase_cpp {

// One flag picks pretty or plain text, so each list piece serves both output modes.
WideString TextOf(TLzVisitedAbs* Item, bool Pretty) { return Pretty ? ItemAsPrettyText(Item) : ItemAsText(Item); }

// A statement of no class that kept its node (a body item the dialect has no
// class for): its text and walk are its node's.
bool KeptAsNode(TCustomSqlStatement* S) {
  // Both tests are needed: only an unknown statement that still holds a root is printed and laid
  // out through that root.
  return S->Root != nullptr && dynamic_cast<TUnknownSqlStatement*>(S) != nullptr;
}

// The statement of Node's class, made for Owner's vendor; an unknown statement
// for a tag of no class.
TCustomSqlStatement* NewStatementOfTag(TCustomDb2Stmt* Owner, TLz_Node* Node) {
  const uint8_t vendor = Owner->DbVendor;
  const TLzStmtClass cls = Db2Dialect().StatementClassOfTag(Node->Nodetype);
  // Three lookups can fail: no class for the tag (Count), no creator, or a creator giving null;
  // each falls through to an unknown statement, so the body item is still kept.
  if (cls != TLzStmtClass::Count)
    if (TLzStatementCreator create = Db2Dialect().ClassCreator(cls))
      if (TCustomSqlStatement* made = create(vendor)) return made;
  return new TUnknownSqlStatement(vendor);
}

// Steps 3 to 6 of the factory: root, handlers, terminator, analysis.
void Prepare(TCustomDb2Stmt* Owner, TLz_Node* Node, TCustomSqlStatement* S) {
  // The root is set first because TCustomDb2Stmt::DoParseStatement below rejects a null root or
  // one of another tag.
  S->Root = Node;
  S->TakeHandlersOf(*Owner);
  // The terminator comes from the node here, since DoParseStatement does not take it over from the
  // root.
  S->TerminatorToken = Node->GetTerminatorToken();
  // IsParsed is set only on a zero result; any other result leaves it as it was.
  if (S->DoParseStatement(Owner) == 0) S->IsParsed = true;
}

void RecordFault(TCustomDb2Stmt* Owner, TLz_Node* Node, const char* What) {
  // Recorded as error 1 with no position (-1, -1); the node's class name tells which node failed.
  Owner->AddError(1, Utf8ToWide(What), Node->ClassName(), -1, -1);
}

}  // namespace db2stmtbase_cpp

using namespace db2stmtbase_cpp;

// ---------------------------------------------------------------------------
// Sub-statement factory
// ---------------------------------------------------------------------------

void TCustomDb2Stmt::AddSubStatement(TCustomDb2Stmt* Owner, TLz_Node* Node, TLzStatementList* List) {
  // Any null argument makes this a no-op: nothing is added and no error is recorded.
  if (Owner == nullptr || Node == nullptr || List == nullptr) return;
  TCustomSqlStatement* made = nullptr;
  try {
    made = NewStatementOfTag(Owner, Node);
    // Added before Prepare, so a fault during analysis still leaves the statement in the body,
    // marked unparsed below.
    List->Add(made);
    Prepare(Owner, Node, made);
  } catch (const std::bad_alloc&) {
    // Out of memory goes on to the caller instead of becoming a recorded error.
    throw;
  } catch (const std::exception& e) {
    // The statement stays in the list, unparsed; the fault is the owner's.
    if (made != nullptr) made->IsParsed = false;
    RecordFault(Owner, Node, e.what());
  }
}

TCustomSqlStatement* TCustomDb2Stmt::CreateSubStatement(TCustomDb2Stmt* Owner, TLz_Node* Node) {
  if (Owner == nullptr || Node == nullptr) return nullptr;
  // The unique_ptr frees the statement when Prepare throws; release hands it to the caller only on
  // success.
  std::unique_ptr<TCustomSqlStatement> made;
  try {
    made.reset(NewStatementOfTag(Owner, Node));
    Prepare(Owner, Node, made.get());
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // A half-built statement is not handed out.
    RecordFault(Owner, Node, e.what());
    // The caller gets nullptr for null arguments too, but only a fault leaves an error on Owner.
    return nullptr;
  }
  return made.release();
}

// ---------------------------------------------------------------------------
// Analysis
// ---------------------------------------------------------------------------

int32_t TCustomDb2Stmt::DoParseStatement(TCustomSqlStatement* Parent) {
  TCustomSqlStatement::DoParseStatement(Parent);
  // A root of a tag this class does not own is refused with -1, so ReadRoot only ever sees its own
  // node shape.
  if (Root == nullptr || !OwnsTag(Root->Nodetype)) {
    AddError(1, Root == nullptr ? u"no parse tree" : u"parse tree of another statement", ClassName(), -1, -1);
    return -1;
  }
  // The terminator the grammar stored on the root is not taken over: a body's
  // statement has it from the factory, one at the top of a script ends with
  // its last word (the splitter keeps the delimiter it ended at apart).
  try {
    // ReadRoot's result is returned as is; zero lets Prepare mark the statement parsed.
    return ReadRoot();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    AddError(1, Utf8ToWide(e.what()), ClassName(), -1, -1);
    return -1;
  }
}

// ---------------------------------------------------------------------------
// Composition pieces
// ---------------------------------------------------------------------------

WideString TCustomDb2Stmt::ListText(TLz_List* List, bool Pretty) {
  WideString r;
  // A null list gives empty text.
  if (List == nullptr) return r;
  const size_t n = List->Items.size();
  for (size_t i = 0; i < n; ++i) {
    r += TextOf(List->Items[i], Pretty);
    if (i + 1 == n) break;
    // Each separator is read from the next item and written after the current one, then a line
    // break; items a, b, c with commas give "a," "b," "c" on three lines, with no break after the
    // last.
    if (TSourceToken* sep = ItemSeparator(List->Items[i + 1])) r += TextOf(sep, Pretty);
    EnsureTrailingLineBreakInPlace(r);
  }
  return r;
}

void TCustomDb2Stmt::ListForm(TLzTextForm& L, TLz_List* List) {
  // In walk mode items and their separators are handed over one by one, the same tokens the text
  // joins.
  if (L.Walk()) {
    EnumNodeListWithSeparators(List, [&L](TLzVisitedAbs* Item) { L.Cat(Item); });
    return;
  }
  L.Str(ListText(List, L.Pretty()));
}

WideString TCustomDb2Stmt::StatementListText(TLzStatementList* Body, bool Pretty) {
  TLzTextForm L(Pretty ? TLzTextForm::lmPretty : TLzTextForm::lmPlain);
  WriteStatementList(L, Body);
  return std::move(L.Text);
}

void TCustomDb2Stmt::StatementListForm(TLzTextForm& L, TLzStatementList* Body) {
  if (!L.Walk()) {
    L.Str(StatementListText(Body, L.Pretty()));
    return;
  }
  // A null body counts as empty.
  const int n = Body != nullptr ? Body->Count() : 0;
  for (int i = 0; i < n; ++i) WriteSubStatement(L, Body->GetStatements(i));
}

WideString TCustomDb2Stmt::AppendBlock(const WideString& Text, const WideString& Block) {
  // The block starts on a new line, indented by the indent length, and its later lines get the
  // same indent; with indent 2, "X" and block "a\nb" give "X", then "  a" and "  b".
  const int indent = GlobalFmtOpt->GetIndentLen();
  return EnsureTrailingLineBreak(Text) + WideString(static_cast<size_t>(indent), u' ') +
         IndentSubsequentLines(Block, indent);
}

void TCustomDb2Stmt::AppendBlock(TLzTextForm& L, const WideString& Block) {
  AppendBlockOf(L, [&Block](TLzTextForm& B) { B.Str(Block); });
}

void TCustomDb2Stmt::WriteSubStatement(TLzTextForm& L, TCustomSqlStatement* S) {
  if (S == nullptr) return;
  // A statement with a class writes itself; one kept as a node writes its root and then the
  // terminator it holds apart.
  if (!KeptAsNode(S)) {
    L.Cat(S);
    return;
  }
  L.Cat(S->Root).Cat(S->TerminatorToken);
}

void TCustomDb2Stmt::WriteStatementList(TLzTextForm& L, TLzStatementList* Body) {
  // The list read as a text of its own: a line break between two statements.
  TLzTextForm list(L, TLzTextForm::Placed);
  const int n = Body != nullptr ? Body->Count() : 0;
  for (int i = 0; i < n; ++i) {
    // Breaks go only between statements, none before the first or after the last.
    if (i > 0) list.NewLine();
    WriteSubStatement(list, Body->GetStatements(i));
  }
}

void TCustomDb2Stmt::BodyForm(TLzTextForm& L, TLzStatementList* Body) {
  // An empty body writes nothing, not even the block's line break.
  if (Body == nullptr || Body->Count() == 0) return;
  if (L.Walk()) {
    StatementListForm(L, Body);
    return;
  }
  AppendBlockOf(L, [Body](TLzTextForm& B) { WriteStatementList(B, Body); });
}

bool TCustomDb2Stmt::WriteText(TLzTextForm& L) {
  // As GetSqlDesc: a statement not parsed gives its raw text, one without a
  // root its prepared text.
  if (!WritesSqlDesc(L) || Root == nullptr) return false;
  return TLzTextForm::WriteForm(this, L);
}

std::vector<WideString> TCustomDb2Stmt::NameColumn(const std::vector<WideString>& Names) {
  size_t width = 0;
  // The widest name sets the column; with "A" and "ABC" each is padded to 3, on the side the
  // keyword alignment option picks.
  for (const WideString& n : Names) width = std::max(width, n.size());
  const bool left = GlobalFmtOpt->Select_keywords_alignOption == aloLeft;
  std::vector<WideString> r;
  r.reserve(Names.size());
  for (const WideString& n : Names) r.push_back(PadToWidth(static_cast<int>(width), n, left));
  return r;
}

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

void TCustomDb2Stmt::LayoutBody(TLzStatementList* Body) {
  const int n = Body != nullptr ? Body->Count() : 0;
  for (int i = 0; i < n; ++i) {
    TCustomSqlStatement* s = Body->GetStatements(i);
    // Kept statements lay out their root; each statement is indented by one indent length.
    Layout(KeptAsNode(s) ? s->Root : s, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
  }
  if (!GlobalFmtOpt->InsertBlankLineInBatchSqls) return;
  // Stops before the last statement, so no blank line follows the body's end.
  for (int i = 0; i + 1 < n; ++i) {
    TCustomSqlStatement* s = Body->GetStatements(i);
    // A kept statement ends at its terminator held apart, the others at their own end token.
    TSourceToken* end = KeptAsNode(s) && s->TerminatorToken != nullptr ? s->TerminatorToken : s->GetEndToken();
    // Only ends with no break get two, i.e. one blank line; breaks already set stay.
    if (end != nullptr && end->Layout().LinebreaksAfter == 0) end->SetLinebreaksAfter(2);
  }
}

// ---------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------

WideString TCustomDb2Stmt::PrettyText() {
  if (!IsParsed) {
    // A body's statement has no tokens of its own: parsing it again would
    // replace its root by nothing, so it prints from its root as it is.
    const bool ownTokens = SourceTokenList.GetCount() > 0 || !Extras().RawSqlText.empty();
    // A statement with tokens or raw text is parsed again for its text; a body statement prints
    // only while it still has a root; otherwise the text is empty.
    if (ownTokens ? !ParsedForText() : Root == nullptr) return WideString();
  }
  // The guard and the printing scope last through the whole text build.
  TLzNestingGuard guard;
  TPrintingScope printing(this);
  return TextFormText(TLzTextForm::lmPretty);
}

WideString TCustomDb2Stmt::GetAsPrettyText() {
  // With a printer set the base class prints; otherwise the statement's own pretty text is used.
  if (Printer() != nullptr) return TLz_Node::GetAsPrettyText();
  return PrettyText();
}

void Db2PrinterText(TLz_Node* Owner, WideString& Text) {
  // Owner must be a TCustomDb2Stmt: the static cast does not check.
  Text = static_cast<TCustomDb2Stmt*>(Owner)->PrettyText();
}

void TCustomDb2Stmt::ParameterListBreaks(TSourceToken* Open, TLz_List* Parameters, TSourceToken* Close) {
  if (Open != nullptr) {
    if (GlobalFmtOpt->BEStyle_Function_leftBEOnNewline) {
      Open->SetLinebreaksBefore(1);
      Open->SetSpacesBefore(GlobalFmtOpt->GetBEStyle_Function_leftBEIndentSize());
    }
    Open->SetSpacesAfter(GlobalFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
  }
  if (Parameters != nullptr)
    for (size_t i = 1; i < Parameters->Items.size(); ++i)
      SetCommaLinebreak(ItemSeparator(Parameters->Items[i]), GlobalFmtOpt->Parameters_Style == asWrapped,
                        GlobalFmtOpt->Parameters_Comma, 0);
  if (Close != nullptr) {
    if (GlobalFmtOpt->BEStyle_Function_rightBEOnNewline) {
      Close->SetLinebreaksBefore(1);
      Close->SetSpacesBefore(GlobalFmtOpt->GetBEStyle_Function_rightBEIndentSize());
    } else {
      // Without the new-line option the closing parenthesis only gets a gap of 0 or 1 blank.
      Close->SetGapBefore(GlobalFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
    }
  }
}

void TCustomDb2Stmt::LayoutParameterList(TLz_List* Parameters) {
  if (Parameters == nullptr || Parameters->Items.empty()) return;
  const bool wrapped = GlobalFmtOpt->Parameters_Style == asWrapped;
  for (TLzVisitedAbs* item : Parameters->Items)
    if (TLz_Node* param = AsNode(item))
      Layout(param, this, false, 0, CommaIndent(wrapped, GlobalFmtOpt->Parameters_Comma), nullptr, 0);
  TLz_Node* first = AsNode(Parameters->Items.front());
  TLz_Node* last = AsNode(Parameters->Items.back());
  // If the first or last item is not a node, the indent step is skipped.
  if (first == nullptr || last == nullptr) return;
  TSourceToken* start = first->GetStartToken();
  // Indents every token from the first parameter's start to the last one's end, relative to the
  // first token's column.
  IndentTokens(start, last->GetEndToken(), GlobalFmtOpt->BEStyle_Function_FirstParamInNewline,
               GlobalFmtOpt->GetIndentLen(), GetTokenColumn(this, start, true), true);
}
