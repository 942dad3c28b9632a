/*
 * Runs the statement objects for T-SQL blocks, IF/WHILE, USE, GO, unparsed stretches, DROP
 * PROCEDURE, CREATE PROCEDURE and FUNCTION, RETURN, DECLARE, PRINT and raw statements. Each
 * DoParseStatement copies what it needs from the parse node in Root, analyses expressions and
 * builds nested statement lists through the lzbody steps answered by the SQL Server dialect, with
 * Guarded turning an exception into a failed answer. BuildSqlDesc and WriteText make the plain
 * text; each PP class makes the pretty text, and most do so only after ParsedForText succeeds.
 * ForEachChild visits tokens and children in source order, while ApplyLinebreaks and
 * LayoutChildren set breaks, indents and anchors from GlobalFmtOpt. ResetModel clears what an
 * analysis built, so analysing again starts fresh.
 */
#include "dialects/mssql/mssqlblockstmts.h"

#include "dialects/mssql/mssqldialect.h"
#include "dialects/mssql/mssqlstmttypes.h"
#include "dialects/mssql/mssqltsqlstmts.h"

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzstmttypes.h"
#include "core/renderengine.h"
#include "core/texthelpers.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "statements/lzclauses.h"
#include "statements/common/pptext.h"
#include "statements/lzexpression.h"
#include "statements/nestedbody.h"
#include "statements/selectstmt.h"
#include "statements/stmtclasses.h"

namespace mssqlblockstmts_cpp {

using pptext::OwnTokenAt;
using pptext::Spaces;

// Lets one text routine serve both forms: the flag picks ItemAsPrettyText or ItemAsText.
WideString TextOf(TLzVisitedAbs* Item, bool Pretty) {
  return Pretty ? ItemAsPrettyText(Item) : ItemAsText(Item);
}

WideString LineEnd(const WideString& Text) { return EnsureTrailingLineBreak(Text); }

using lzbody::IndexIn;
using lzbody::StatementText;

// The body steps (statements/nestedbody.h) as the SQL Server dialect answers them.
void BuildNested(TLz_List* List, TCustomSqlStatement* Enclosing, TLzStatementList* Into, bool HandOver) {
  lzbody::BuildNested(MssqlDialect(), List, Enclosing, Into, HandOver);
}
WideString BodyText(TLzStatementList* Body, bool Pretty, bool EmptyLines) {
  return lzbody::BodyText(MssqlDialect(), Body, Pretty, EmptyLines);
}
// A statement of a body written into L, with its terminator when its text
// lacks it.
void WriteWithTerminator(TLzTextForm& L, TCustomSqlStatement* S) {
  TLzTextForm statement(L, TLzTextForm::Placed);
  statement.Cat(S);
  lzbody::WriteTerminator(MssqlDialect(), S, statement);
}
void WalkStatement(TCustomSqlStatement* S, TLzChildFn& Fn) { lzbody::WalkStatement(MssqlDialect(), S, Fn); }
void BodyLinebreaks(TLzStatementList* Body) { lzbody::BodyLinebreaks(MssqlDialect(), Body); }

// Parameters joined as the routine printers join them: plain texts after
// their separators with nothing between; pretty texts by the parameter style
// and comma option, names padded to a common width in the stacked style.
WideString ParameterText(TLz_List* Parameters, bool Pretty) {
  WideString p;
  if (Parameters == nullptr) return p;
  const bool stacked = GlobalFmtOpt->Parameters_Style == asStacked;
  const ILinefeedsCommaOption comma = GlobalFmtOpt->Parameters_Comma;
  // k is the width a comma option puts before a later name: 1 for ",", 2 for ", ", else 0.
  int k = comma == lfBeforeComma ? 1 : comma == lfbeforeCommaWithSpace ? 2 : 0;
  int w = 0;
  if (Pretty && stacked) {
    bool first = true;
    for (TLzVisitedAbs* item : Parameters->Items) {
      auto* d = dynamic_cast<_TMssql_ParameterDecl*>(item);
      const int len = d != nullptr ? static_cast<int>(ItemAsPrettyText(d->ParameterName).size()) : 0;
      // w ends as the widest name, counting k for every name but the first. For @a (2 characters)
      // and @bb (3) with the comma before, w = max(2, 3 + 1) = 4.
      w = first ? len : std::max(w, len + k);
      first = false;
    }
  }
  bool first = true;
  for (TLzVisitedAbs* item : Parameters->Items) {
    TLz_Node* node = AsNode(item);
    if (!first) {
      // From the second parameter on, its separator is joined to the text by the comma option
      // before the parameter's own text.
      Parameters->JoinByCommaOption(p, TextOf(ItemSeparator(item), Pretty), !Pretty || !stacked, comma, p);
    }
    WideString piece;
    // The printer is created first so its AlignWidth can be set before the text is asked for. The
    // first name is padded to w and later ones to w - k, because their comma takes k columns: "@a
    // " and ",@bb" both reach width 4.
    if (Pretty && node != nullptr) {
      node->CreatePP();
      if (TCustomPP* printer = node->GetPrettyPrinter()) printer->AlignWidth = stacked ? (first ? w : w - k) : 0;
      piece = node->GetAsPrettyText();
    } else {
      piece = TextOf(item, Pretty);
    }
    first = false;
    // Each piece's later lines move to the column where the piece starts on the joined text.
    p += IndentSubsequentLines(piece, LastLineLength(p));
  }
  return p;
}

// A routine's parameter parentheses: the opening one on a line of its own
// and padded inside, the closing one on a line of its own or padded, as the
// function-parenthesis options say (either may be nil).
void ParameterParentheses(TSourceToken* Open, TSourceToken* Close) {
  if (Open != nullptr) {
    if (GlobalFmtOpt->BEStyle_Function_leftBEOnNewline) {
      Open->SetLinebreaksBefore(1);
      Open->SetSpacesBefore(GlobalFmtOpt->GetBEStyle_Function_leftBEIndentSize());
    }
    // The padding inside "(" is 1 space when the function-parenthesis padding option is on, else
    // 0.
    Open->SetSpacesAfter(GlobalFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
  }
  if (Close != nullptr) {
    if (GlobalFmtOpt->BEStyle_Function_rightBEOnNewline) {
      Close->SetLinebreaksBefore(1);
      Close->SetSpacesBefore(GlobalFmtOpt->GetBEStyle_Function_rightBEIndentSize());
    } else {
      // A ")" that stays on the line gets the same padding before it.
      Close->SetGapBefore(GlobalFmtOpt->WSPadding_ParenthesesInFunction ? 1 : 0);
    }
  }
}

// The commas between a routine's parameters, by the parameter style.
void ParameterCommas(TLz_List* Parameters) {
  if (Parameters == nullptr) return;
  // Starts at index 1, since the first parameter has no separator before it.
  for (size_t i = 1; i < Parameters->Items.size(); ++i)
    TLz_Node::SetCommaLinebreak(ItemSeparator(Parameters->Items[i]), GlobalFmtOpt->Parameters_Style == asWrapped,
                                GlobalFmtOpt->Parameters_Comma, 0);
}

// A routine's parameters laid out under it, their lines indented and their
// marked tokens aligned. With CommentLines (a procedure's parameters), a
// comment block above a later parameter gets an empty line before it, and a
// comment before the first parameter puts the list on lines of its own.
void LayoutParameters(TCustomSqlStatement* Routine, TLz_List* Parameters, bool CommentLines) {
  if (Parameters == nullptr || Parameters->Items.empty()) return;
  const bool wrapped = GlobalFmtOpt->Parameters_Style == asWrapped;
  bool first = true;
  bool commentFirst = false;
  for (TLzVisitedAbs* item : Parameters->Items) {
    TLz_Node* p = AsNode(item);
    if (p == nullptr) continue;
    // Each parameter is laid out under the routine, with the indent the parameter comma option
    // gives.
    Layout(p, Routine, false, 0, CommaIndent(wrapped, GlobalFmtOpt->Parameters_Comma), nullptr, 0);
    TSourceToken* start = CommentLines ? p->GetStartToken() : nullptr;
    TSourceTokenList* list = start != nullptr ? start->Container() : nullptr;
    // (A comment the output leaves out counts as none.)
    if (list != nullptr && first) {
      // Going back from the first parameter over comments the output drops shows whether a kept
      // comment stands right before it.
      TSourceToken* before = list->SolidNeighbourOfIndex(start->ListIndex, -1, true);
      while (before != nullptr && before->IsComment() && IsRemovedComment(before))
        before = list->SolidNeighbourOfIndex(before->ListIndex, -1, true);
      commentFirst = before != nullptr && before->IsComment();
    } else if (list != nullptr) {
      // For a later parameter, a kept leading comment gets two line breaks before it, which leaves
      // one empty line above.
      const int comment = list->FindLeadingCommentStart(start);
      if (comment >= 0 && list->GetSourceTokens(comment)->IsComment() &&
          !IsRemovedComment(list->GetSourceTokens(comment)))
        list->GetSourceTokens(comment)->SetLinebreaksBefore(2);
    }
    first = false;
  }
  // The list moves to lines of its own when the first-parameter-on-new-line option is on or a
  // comment precedes the first parameter.
  lzbody::IndentItems(Routine, Parameters, GlobalFmtOpt->BEStyle_Function_FirstParamInNewline || commentFirst,
                         GlobalFmtOpt->GetIndentLen());
  // Runs once every parameter has been laid out, so that all their marked tokens are aligned
  // together.
  Routine->AlignMarkedTokens();
}

// Memory ran out while the statement was analysed: the model is dropped and
// the failure recorded on the root statement (counted without its texts when
// even those cannot be made), so that it never passes for a parsed one.
int32_t MemoryFault(TCustomSqlStatement* S) noexcept {
  try {
    S->ResetModel();
    S->AddError(1, u"out of memory", S->ClassName(), -1, -1);
  } catch (...) {
    TCustomSqlStatement* root = S->GetRootStatement();
    if (root->ErrorCount < MaxSyntaxErrors) ++root->ErrorCount;
  }
  return -1;
}

// An analysis step: its answer; -1 for a fault; on running out of memory the
// model dropped and the failure recorded (MemoryFault).
template <class F>
int32_t Guarded(TCustomSqlStatement* S, F Step) {
  try {
    return Step();
  } catch (const std::bad_alloc&) {
    return MemoryFault(S);
  } catch (const std::exception&) {
    return -1;
  }
}

// Printers' frame: the owner check, a parse when none was tried.
template <class S>
S* PrintedStatement(TLz_Node* Owner) {
  // The cast is unchecked: each caller has checked the owner's class with CheckOwnerClass first.
  auto* s = static_cast<S*>(Owner);
  return s->ParsedForText() ? s : nullptr;
}

// The printed text: empty while the statement stays unparsed, else what
// Compose makes of it with the statement marked as printing.
template <class S, class F>
void PrintParsed(TLz_Node* Owner, WideString& Text, F Compose) {
  // Cleared first, so a statement that stays unparsed prints as empty text.
  Text.clear();
  S* s = PrintedStatement<S>(Owner);
  if (s == nullptr) return;
  // The statement is marked as printing before Compose runs.
  s->PrettyPrinting = true;
  Text = Compose(s);
}

}  // namespace mssqlblockstmts_cpp


// ---------------------------------------------------------------------------
// TMssqlBlock
// ---------------------------------------------------------------------------

TMssqlBlock::TMssqlBlock(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), BodyStatements(TLzStatementList::Create(false)) {}

// The body list is emptied before the block goes.
TMssqlBlock::~TMssqlBlock() { BodyStatements->Clear(); }

_TMssqlBlock* TMssqlBlock::Node() const { return dynamic_cast<_TMssqlBlock*>(Root); }

// The statements of the last analysis go with the model.
void TMssqlBlock::ResetModel() {
  inherited::ResetModel();
  BodyStatements->Clear();
}

// An absent block node answers -1 after the inherited step. Otherwise the body's wrappers become
// the nested statement list, and the node's terminator, when present, becomes the statement's.
int32_t TMssqlBlock::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  _TMssqlBlock* n = Node();
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    mssqlblockstmts_cpp::BuildNested(n->BodyStatements, this, BodyStatements.get(), true);
    if (n->GetTerminatorToken() != nullptr) TerminatorToken = n->GetTerminatorToken();
    return 0;
  });
}

// The plain text is built through WritePlainText into a plain form.
void TMssqlBlock::BuildSqlDesc() {
  TLzTextForm L(TLzTextForm::lmPlain);
  WritePlainText(L);
  SqlDesc = std::move(L.Text);
}

// Answers false and writes nothing when WritesSqlDesc declines.
bool TMssqlBlock::WriteText(TLzTextForm& L) {
  if (!WritesSqlDesc(L)) return false;
  TLzTextForm part(L, TLzTextForm::Placed);
  WritePlainText(part);
  return true;
}

void TMssqlBlock::WritePlainText(TLzTextForm& L) {
  using namespace mssqlblockstmts_cpp;
  _TMssqlBlock* n = Node();
  if (n == nullptr) return;
  // The head is written as lowercase "begin", with ";" when the source had one after BEGIN.
  WideString t = n->BeginSemicolon != nullptr ? u"begin;" : u"begin";
  t += u"\r\n";
  // TRY or CATCH follows on its own line after a space, with ";" when the source had one after it.
  for (TSourceToken* word : {n->TryToken, n->CatchToken}) {
    if (word == nullptr) continue;
    t += u" " + word->SourceCode;
    if (n->TryCatchSemicolon != nullptr) t += u";";
    t += u"\r\n";
  }
  L.Str(t);
  // Each body statement is written with its terminator when its text lacks one, followed by a line
  // break.
  for (int i = 0; i < BodyStatements->Count(); ++i) {
    WriteWithTerminator(L, BodyStatements->GetStatements(i));
    L.Str(u"\r\n");
  }
  // END comes after an empty line, followed by TRY or CATCH as written and the block's terminator.
  t = u"\r\nend";
  if (n->EndTryToken != nullptr) t += u" " + n->EndTryToken->SourceCode;
  if (n->EndCatchToken != nullptr) t += u" " + n->EndCatchToken->SourceCode;
  if (TerminatorToken != nullptr) t += TerminatorToken->SourceCode;
  L.Str(t);
}

bool TMssqlBlock::ForEachChild(TLzChildFn Fn) {
  _TMssqlBlock* n = Node();
  if (n == nullptr) return true;
  // Head tokens, body statements, end tokens and the terminator are visited in that order,
  // matching the written text.
  for (TSourceToken* t : {n->BeginToken, n->BeginSemicolon, n->TryToken, n->CatchToken}) Fn(t);
  for (int i = 0; i < BodyStatements->Count(); ++i)
    mssqlblockstmts_cpp::WalkStatement(BodyStatements->GetStatements(i), Fn);
  for (TSourceToken* t : {n->EndToken, n->EndTryToken, n->EndCatchToken}) Fn(t);
  Fn(TerminatorToken);
  return true;
}

void TMssqlBlock::ApplyLinebreaks() {
  _TMssqlBlock* n = Node();
  if (n == nullptr || n->BeginToken == nullptr) return;
  // An IF or WHILE branch is laid out with context 71 (see TMssqlIfElse::LayoutChildren). There
  // BEGIN stays on the IF line unless the left-BE-on-new-line option is on; elsewhere it always
  // starts a line.
  const bool inBranch = HasLayoutContext(this, 71);
  if (!inBranch || GlobalFmtOpt->BEStyle_Block_leftBEOnNewline) n->BeginToken->SetLinebreaksBefore(1);
  // The break after the head goes after its last token: the ";" after BEGIN, TRY or CATCH, or the
  // ";" after those.
  TSourceToken* afterHead = n->BeginSemicolon != nullptr ? n->BeginSemicolon : n->BeginToken;
  for (TSourceToken* word : {n->TryToken, n->CatchToken})
    if (word != nullptr) afterHead = n->TryCatchSemicolon != nullptr ? n->TryCatchSemicolon : word;
  afterHead->SetLinebreaksAfter(1);
  mssqlblockstmts_cpp::BodyLinebreaks(BodyStatements.get());
  if (n->EndToken != nullptr) n->EndToken->SetLinebreaksBefore(1);
}

void TMssqlBlock::LayoutChildren() {
  // Each body statement starts on a line of its own, indented by the block indent size.
  for (int i = 0; i < BodyStatements->Count(); ++i)
    Layout(BodyStatements->GetStatements(i), this, true, GlobalFmtOpt->GetBEStyle_BlockIndentSize(), 0,
           nullptr, 0);
}

void TMssqlBlockPP::GetPrettyText(WideString& Text) {
  using namespace mssqlblockstmts_cpp;
  Text.clear();
  if (!CheckOwnerClass(TMssqlBlock::StaticClass(), Text)) return;
  auto* s = PrintedStatement<TMssqlBlock>(Node());
  if (s == nullptr) return;
  _TMssqlBlock* n = s->Node();
  if (n == nullptr) return;
  // The flag is set around the body text and cleared once the body is written.
  s->PrettyPrinting = true;
  WideString head = TextOf(n->BeginToken, true);
  if (n->BeginSemicolon != nullptr) head += u" " + TextOf(n->BeginSemicolon, true);
  for (TSourceToken* word : {n->TryToken, n->CatchToken})
    if (word != nullptr) head += u" " + TextOf(word, true) + TextOf(n->TryCatchSemicolon, true);
  // An empty line goes between body statements when InsertBlankLineInBatchSqls is on.
  const WideString body =
      BodyText(s->BodyStatements.get(), true, GlobalFmtOpt->InsertBlankLineInBatchSqls);
  s->PrettyPrinting = false;
  const int indent = GlobalFmtOpt->GetIndentLen();
  WideString t = LineEnd(head);
  // The body is indented by the indent length on every line; with an indent of 2 each body line
  // starts with two spaces. An empty body puts END right after the head's line.
  if (!body.empty()) t = LineEnd(t + Spaces(indent) + IndentSubsequentLines(body, indent));
  t += TextOf(n->EndToken, true);
  if (n->EndTryToken != nullptr) t += u" " + TextOf(n->EndTryToken, true);
  if (n->EndCatchToken != nullptr) t += u" " + TextOf(n->EndCatchToken, true);
  t += TextOf(s->TerminatorToken, true);
  Text = t;
}

// ---------------------------------------------------------------------------
// TMssqlIfElse
// ---------------------------------------------------------------------------

TMssqlIfElse::TMssqlIfElse(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

// The analysed branches and condition go with the model.
void TMssqlIfElse::ResetModel() {
  inherited::ResetModel();
  Condition = nullptr;
  ThenStmt = nullptr;
  ElseStmt = nullptr;
  HasElse = false;
}

int32_t TMssqlIfElse::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  auto* n = dynamic_cast<_TMssqlIfElse*>(Root);
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    // An expression condition is analysed with clause kind 38.
    if (auto* c = dynamic_cast<TLzCustomExpression*>(n->Condition)) {
      Condition = c;
      c->AnalyzeInStatement(this, 38, true, nullptr);
    }
    // An UPDATE ( column ) test, when present, becomes the condition.
    if (n->UpdateCondition != nullptr) {
      Condition = n->UpdateCondition;
      // UPDATE ( column ) names a column of the trigger's table.
      TCustomSqlStatement* trigger = nullptr;
      // The statements are walked up through their parents to the nearest one with a trigger
      // table. Without one, nothing below is linked.
      for (TCustomSqlStatement* p = this; p != nullptr; p = p->Statement)
        if (p->GetTriggerTableToken() != nullptr) {
          trigger = p;
          break;
        }
      if (auto* e = dynamic_cast<TLzCustomExpression*>(n->UpdateCondition); e && trigger) {
        // In each function-call expression whose first argument is a name, that name is tagged
        // with clause kind 44 and linked as a column of the trigger's table.
        e->PreOrderTraverse([trigger](TLz_Node* Node, bool) {
          auto* x = dynamic_cast<TLzCustomExpression*>(Node);
          auto* call = x != nullptr ? dynamic_cast<TLz_FuncCall*>(x->lexpr.Peek()) : nullptr;
          if (call == nullptr || call->args == nullptr || call->args->Items.empty()) return true;
          auto* arg = dynamic_cast<TLzCustomExpression*>(AsNode(call->args->Items[0]));
          auto* attr = arg != nullptr ? dynamic_cast<TLz_Attr*>(arg->lexpr.Peek()) : nullptr;
          if (TSourceToken* column = attr != nullptr ? attr->GetNameToken() : nullptr) {
            column->DBObjType = 6;
            column->ClauseKind = 44;
            trigger->LinkColumnToTable(attr, column, trigger->GetTriggerTableToken(), false);
          }
          return true;
        });
      }
    }
    // A branch that is no _TMssqlStmt wrapper is taken as absent.
    ThenStmt = dynamic_cast<_TMssqlStmt*>(n->ThenStmt);
    ElseStmt = dynamic_cast<_TMssqlStmt*>(n->ElseStmt);
    for (_TMssqlStmt* w : {ThenStmt, ElseStmt}) {
      if (w == nullptr) continue;
      // Handlers are set before the analysis, so the branch's statement reports through this
      // statement's handlers.
      w->SetHandlers(this);
      w->AnalyzeInStatement(this);
      // The wrapped node's terminator becomes the branch statement's, except for an error
      // statement, which takes its stretch of tokens itself.
      if (w->Statement && w->StmtNode != nullptr && w->StmtNode->Nodetype != ntMssqlErrorStmt)
        w->Statement->TerminatorToken = w->StmtNode->GetTerminatorToken();
    }
    HasElse = n->HasElse;
    IsWhile = n->IsWhile;
    if (n->GetTerminatorToken() != nullptr) TerminatorToken = n->GetTerminatorToken();
    return 0;
  });
}

WideString TMssqlIfElse::Text(bool Pretty) {
  TLzTextForm L(Pretty ? TLzTextForm::lmPretty : TLzTextForm::lmPlain);
  Write(L);
  return std::move(L.Text);
}

void TMssqlIfElse::Write(TLzTextForm& L) {
  using namespace mssqlblockstmts_cpp;
  const bool Pretty = L.Pretty();
  // Own token 0 is IF or WHILE, and the condition's later lines go under its first character.
  L.Str(TextOf(OwnTokenAt(Root, 0), Pretty) + u" ");
  L.Str(IndentSubsequentLines(TextOf(Condition, Pretty), L.LastLineLength()));
  // A branch's statement, with its terminator unless it is a block.
  auto branch = [](_TMssqlStmt* W) {
    return [W](TLzTextForm& B) {
      TCustomSqlStatement* s = W != nullptr ? W->Statement.get() : nullptr;
      if (s == nullptr) return;
      if (dynamic_cast<TMssqlBlock*>(s) == nullptr)
        WriteWithTerminator(B, s);
      else
        B.Cat(s);
    };
  };
  const int indent = GlobalFmtOpt->GetIndentLen();
  // The then-branch goes on a new line indented by the indent length, nested so all its lines keep
  // the indent. With an indent of 4: "IF @a = 1", then "    PRINT 'x';".
  L.NewLine().Str(Spaces(indent)).Nested(indent, branch(ThenStmt));
  // ELSE takes its own line at the statement's column, and its branch is indented by a fixed 2
  // columns.
  if (HasElse) L.NewLine().Str(TextOf(OwnTokenAt(Root, 1), Pretty)).NewLine().Str(u"  ").Nested(2, branch(ElseStmt));
}

bool TMssqlIfElse::WriteText(TLzTextForm& L) {
  if (!WritesSqlDesc(L) || Root == nullptr) return false;
  TLzTextForm part(L, TLzTextForm::Placed);
  Write(part);
  return true;
}

void TMssqlIfElse::BuildSqlDesc() { SqlDesc = Root != nullptr ? Text(false) : WideString(); }

bool TMssqlIfElse::ForEachChild(TLzChildFn Fn) {
  if (Root == nullptr) return true;
  Fn(pptext::OwnTokenAt(Root, 0));
  Fn(Condition);
  for (_TMssqlStmt* w : {ThenStmt, ElseStmt}) {
    // The ELSE token and its branch are skipped when HasElse is false, even if an else wrapper is
    // set.
    if (w == nullptr || (w == ElseStmt && !HasElse)) continue;
    if (w == ElseStmt) Fn(pptext::OwnTokenAt(Root, 1));
    if (TCustomSqlStatement* s = w->Statement.get()) mssqlblockstmts_cpp::WalkStatement(s, Fn);
  }
  return true;
}

void TMssqlIfElse::ApplyLinebreaks() {
  // ELSE always starts a line.
  if (HasElse)
    if (TSourceToken* e = pptext::OwnTokenAt(Root, 1)) e->SetLinebreaksBefore(1);
}

void TMssqlIfElse::LayoutChildren() {
  // The condition is anchored at IF or WHILE.
  if (Condition != nullptr) Layout(Condition, this, false, 0, 0, pptext::OwnTokenAt(Root, 0), 0);
  for (_TMssqlStmt* w : {ThenStmt, ElseStmt}) {
    TCustomSqlStatement* s = w != nullptr ? w->Statement.get() : nullptr;
    if (s == nullptr) continue;
    const bool then = w == ThenStmt;
    // A block branch starts a line only when the left-BE-on-new-line option says so, indented by
    // the left or right BE indent size to match. Any other branch always starts a line, indented
    // by the single-statement indent. The then-branch passes the size a second time, the
    // else-branch 0, and both carry context 71.
    if (dynamic_cast<TMssqlBlock*>(s) != nullptr) {
      const int size = GlobalFmtOpt->BEStyle_Block_leftBEOnNewline
                           ? GlobalFmtOpt->GetBEStyle_Block_leftBEIndentSize()
                           : GlobalFmtOpt->GetBEStyle_Block_rightBEIndentSize();
      Layout(s, this, GlobalFmtOpt->BEStyle_Block_leftBEOnNewline, size, then ? size : 0, nullptr, 71);
    } else {
      const int size = GlobalFmtOpt->GetBEStyle_IfElseSingleStmtIndentSize();
      Layout(s, this, true, size, then ? size : 0, nullptr, 71);
    }
  }
}

void TMssqlIfElsePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlIfElse::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlIfElse>(Node(), Text, [](TMssqlIfElse* s) {
    return s->Text(true);
  });
}

// ---------------------------------------------------------------------------
// USE and GO
// ---------------------------------------------------------------------------

TMssqlUse::TMssqlUse(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

void TMssqlUse::ResetModel() {
  inherited::ResetModel();
  DatabaseName = nullptr;
}

int32_t TMssqlUse::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  auto* n = dynamic_cast<_TMssqlUse*>(Root);
  // The database token is registered with the root statement, not with this one.
  if (n == nullptr) return -1;
  DatabaseName = n->DatabaseName;
  if (DatabaseName != nullptr) GetRootStatement()->AddDatabaseToken(n, DatabaseName, 0);
  return 0;
}

void TMssqlUse::BuildSqlDesc() {
  // SqlDesc is "USE" with the database name after a space when present.
  SqlDesc = ItemAsText(pptext::OwnTokenAt(Root, 0));
  if (DatabaseName != nullptr) SqlDesc += u" " + DatabaseName->SourceCode;
}

bool TMssqlUse::ForEachChild(TLzChildFn Fn) {
  Fn(pptext::OwnTokenAt(Root, 0));
  Fn(DatabaseName);
  return true;
}

void TMssqlUsePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlUse::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlUse>(Node(), Text, [](TMssqlUse* s) {
    WideString t = ItemAsPrettyText(pptext::OwnTokenAt(s->Root, 0));
    if (s->DatabaseName != nullptr) t += u" " + s->DatabaseName->GetAsPrettyText();
    return t;
  });
}

TMssqlGo::TMssqlGo(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

int32_t TMssqlGo::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  auto* n = dynamic_cast<_TMssqlGo*>(Root);
  if (n == nullptr) return -1;
  // The repeat count and its token are copied from the node.
  RepeatCount = n->RepeatCount;
  CountToken = n->CountToken;
  return 0;
}

void TMssqlGo::BuildSqlDesc() {
  SqlDesc = ItemAsText(pptext::OwnTokenAt(Root, 0));
  if (CountToken != nullptr) SqlDesc += u" " + CountToken->SourceCode;
}

bool TMssqlGo::ForEachChild(TLzChildFn Fn) {
  Fn(pptext::OwnTokenAt(Root, 0));
  Fn(CountToken);
  return true;
}

void TMssqlGoPP::GetPrettyText(WideString& Text) {
  Text.clear();
  if (!CheckOwnerClass(TMssqlGo::StaticClass(), Text)) return;
  auto* s = static_cast<TMssqlGo*>(Node());
  // Writes GO and, when present, the count after a space, as in "GO 5"; this printer makes no
  // parse check.
  Text = ItemAsPrettyText(pptext::OwnTokenAt(s->Root, 0));
  if (s->CountToken != nullptr) Text += u" " + s->CountToken->GetAsPrettyText();
}

// ---------------------------------------------------------------------------
// TMssqlErrorStmt
// ---------------------------------------------------------------------------

TMssqlErrorStmt::TMssqlErrorStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

int32_t TMssqlErrorStmt::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  auto* n = dynamic_cast<_TMssqlErrorStmt*>(Root);
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    // The tokens of an earlier analysis are given back first.
    SourceTokenList.Clear();
    // Without a starting token or its token list, nothing is taken and the answer is 0.
    TSourceToken* first = n->ErrorToken;
    TSourceTokenList* list = first != nullptr ? first->Container() : nullptr;
    if (list == nullptr) return 0;
    const int count = list->GetCount();
    int at = mssqlblockstmts_cpp::IndexIn(list, first);
    auto layout = [](const TSourceToken* T) { return !T->IsSolid(); };
    // A token an earlier analysis of the stretch took (status 8) counts as
    // passed over, so that analysing again takes the same stretch.
    auto passed = [](const TSourceToken* T) {
      return T->TokenStatus == TSourceToken::tsSteppedBack || T->TokenStatus == TSourceToken::tsErrorStatement;
    };
    // The stretch starts at the first token from ErrorToken on that was passed over, is solid and
    // has a nonzero code. Without one, ErrorToken becomes null and nothing is taken.
    while (at >= 0 && at < count) {
      TSourceToken* t = list->GetSourceTokens(at);
      if (passed(t) && t->TokenCode != 0 && !layout(t)) break;
      ++at;
    }
    n->ErrorToken = at >= 0 && at < count ? list->GetSourceTokens(at) : nullptr;
    if (n->ErrorToken == nullptr) return 0;
    int last = at;
    // The stretch grows through passed tokens, and through the ";" that is the statement's
    // terminator. Layout tokens are crossed without extending it; any other token ends it. For
    // [a(passed) space b(passed) ";"(terminator) c], the stretch runs from a to ";".
    for (int i = at; i < count; ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      if (passed(t)) {
        last = i;
      } else if (layout(t)) {
        continue;
      } else if (t->TokenType == ttSemicolon && t == TerminatorToken) {
        last = i;
      } else {
        break;
      }
    }
    SetStartTokenIndex(at);
    SetEndTokenIndex(last);
    // Each token of the stretch is kept and given the error-statement status, so analysing again
    // finds the same stretch.
    for (int i = at; i <= last; ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      SourceTokenList.Add(t);
      t->TokenStatus = TSourceToken::tsErrorStatement;
    }
    return 0;
  });
}

void TMssqlErrorStmt::BuildSqlDesc() {
  SqlDesc.clear();
  if (SourceTokenList.GetCount() == 0) return;
  TSourceToken* f = SourceTokenList.GetSourceTokens(0);
  TSourceTokenList* l = f->Container();
  if (l == nullptr) return;
  TSourceToken* z = SourceTokenList.GetSourceTokens(SourceTokenList.GetCount() - 1);
  WideString t;
  // A comment leading the first token comes first, followed by a line break when it has none.
  const int start = l->FindLeadingCommentStart(f);
  if (start >= 0) {
    l->GetLeadingCommentText(f, start, 0, t);
    if (CountTrailingLineBreaks(t) == 0) t += u"\r\n";
  }
  const int count = l->GetCount();
  const int fi = mssqlblockstmts_cpp::IndexIn(l, f);
  const int zi = mssqlblockstmts_cpp::IndexIn(l, z);
  if (fi < 0 || zi < fi) return;
  int next = zi + 1;
  while (next < count && !l->GetSourceTokens(next)->IsSolid()) ++next;
  // When no solid token follows the stretch, the text runs from its first token to the end of the
  // list, stopping at a token with code 0.
  if (next >= count || l->GetSourceTokens(next)->TokenCode == 0) {
    for (int i = fi; i < count && l->GetSourceTokens(i)->TokenCode != 0; ++i)
      t += l->GetSourceTokens(i)->SourceCode;
  } else {
    // Otherwise the text covers the stretch, then the layout tokens after it. It stops at a solid
    // token, a token with code 0, or one whose XPosition is past the last token's.
    for (int i = fi; i <= zi; ++i) t += l->GetSourceTokens(i)->SourceCode;
    for (int i = zi + 1; i < count; ++i) {
      TSourceToken* x = l->GetSourceTokens(i);
      if (x->IsSolid() || x->TokenCode == 0 || x->XPosition > z->XPosition) break;
      t += x->SourceCode;
    }
  }
  SqlDesc = t;
}

bool TMssqlErrorStmt::ForEachChild(TLzChildFn Fn) {
  // Only solid tokens are visited, up to the first token with code 0.
  for (TSourceToken* t : SourceTokenList.Items) {
    if (t->TokenCode == 0) break;
    if (t->IsSolid()) Fn(t);
  }
  return true;
}

void TMssqlErrprStmtPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlErrorStmt::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlErrorStmt>(Node(), Text, [](TMssqlErrorStmt* s) {
    // The pretty text is the rebuilt plain text.
    s->BuildSqlDesc();
    return s->SqlDesc.Get();
  });
}

// ---------------------------------------------------------------------------
// TMssqlDropProcedure
// ---------------------------------------------------------------------------

TMssqlDropProcedure::TMssqlDropProcedure(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), ProcedureNames(std::make_unique<TLz_AttrList>(nullptr, false)) {}

TMssqlDropProcedure::~TMssqlDropProcedure() { ProcedureNames->Clear(); }

bool TMssqlDropProcedure::ReadsTree(uint16_t Tag) const {
  // A tree tagged ntMssqlDropDbObject is read as well.
  return inherited::ReadsTree(Tag) || Tag == ntMssqlDropDbObject;
}

void TMssqlDropProcedure::ResetModel() {
  inherited::ResetModel();
  ProcedureNames->Clear();
}

int32_t TMssqlDropProcedure::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  // A raw-form statement analyses nothing and answers 0.
  if (RawForm()) return 0;
  auto* n = dynamic_cast<_TMssqlDropProcedure*>(Root);
  if (n == nullptr) return -1;
  // Only TLz_Attr names are kept; they are listed here, not owned.
  if (n->NameList != nullptr)
    for (TLzVisitedAbs* item : n->NameList->Items)
      if (auto* a = dynamic_cast<TLz_Attr*>(item)) ProcedureNames->Add(a);
  return 0;
}

void TMssqlDropProcedure::BuildSqlDesc() {
  if (RawForm()) {
    TLzTextForm text(TLzTextForm::lmPlain);
    JoinedOwnTokens(text, Root);
    SqlDesc = std::move(text.Text);
    return;
  }
  auto* n = dynamic_cast<_TMssqlDropProcedure*>(Root);
  if (n == nullptr) {
    SqlDesc.clear();
    return;
  }
  // A text the layout set for the names takes precedence. Otherwise names are joined by their
  // separators with no spaces, as in "DROP PROC a,b".
  WideString names = ProcedureNames->Layout().TextOverride;
  if (names.empty()) {
    for (int i = 0; i < ProcedureNames->Count(); ++i) {
      TLz_Attr* a = ProcedureNames->GetAttr(i);
      if (i > 0) names += ItemAsText(a->SeparatorToken);
      names += a->GetAsText();
    }
  }
  SqlDesc = ItemAsText(n->DropToken) + u" " + ItemAsText(n->ObjectToken) + u" " + names;
}

bool TMssqlDropProcedure::ForEachChild(TLzChildFn Fn) {
  // A raw form visits its own tokens through a walking text form, in the order they are written.
  if (RawForm()) {
    TLzTextForm walk(Fn);
    JoinedOwnTokens(walk, Root);
    return true;
  }
  auto* n = dynamic_cast<_TMssqlDropProcedure*>(Root);
  if (n == nullptr) return true;
  Fn(n->DropToken);
  Fn(n->ObjectToken);
  for (int i = 0; i < ProcedureNames->Count(); ++i) {
    TLz_Attr* a = ProcedureNames->GetAttr(i);
    if (i > 0) Fn(a->SeparatorToken);
    Fn(a);
  }
  return true;
}

// ---------------------------------------------------------------------------
// TMssqlCreateProcedure
// ---------------------------------------------------------------------------

TMssqlCreateProcedure::TMssqlCreateProcedure(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), BodyStatements(TLzStatementList::Create(false)) {}

TMssqlCreateProcedure::~TMssqlCreateProcedure() { BodyStatements->Clear(); }

_TMssqlCreateProcedure* TMssqlCreateProcedure::Node() const {
  return dynamic_cast<_TMssqlCreateProcedure*>(Root);
}

WideString TMssqlCreateProcedure::GetName() const {
  return ProcedureName != nullptr ? ProcedureName->GetAsText() : WideString();
}

void TMssqlCreateProcedure::ResetModel() {
  inherited::ResetModel();
  ProcedureName = nullptr;
  ForReplication = 0;
  ProcedureNumber = nullptr;
  Parameters = nullptr;
  BodyStatements->Clear();
  ParenthesizedParameters = false;
}

int32_t TMssqlCreateProcedure::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  _TMssqlCreateProcedure* n = Node();
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    CreateToken = n->CreateToken;
    ProcedureToken = n->ProcedureToken;
    ProcedureName = n->ProcedureName;
    // The name token is tagged with object type 11 before the name is analysed with clause kind
    // 31.
    if (auto* a = dynamic_cast<TLz_Attr*>(ProcedureName)) {
      if (TSourceToken* name = a->GetNameToken()) name->DBObjType = 11;
      a->Analyze(this, a, 31);
    }
    ForReplication = n->ForReplication;
    ProcedureNumber = n->ProcedureNumber;
    ParenthesizedParameters = n->ParenthesizedParameters;
    Parameters = n->Parameters;
    // The body wrappers become nested statements, with the hand-over flag false where the block
    // passes true.
    mssqlblockstmts_cpp::BuildNested(n->BodyStatements, this, BodyStatements.get(), false);
    // The node's terminator is kept as EndToken.
    if (n->GetTerminatorToken() != nullptr) EndToken = n->GetTerminatorToken();
    return 0;
  });
}

namespace mssqlblockstmts_cpp {

// CREATE PROCEDURE's text, plain or pretty (the two differ in the parameter
// column and the empty lines between body statements), written into L.
void WriteProcedure(TLzTextForm& L, TMssqlCreateProcedure* S) {
  _TMssqlCreateProcedure* n = S->Node();
  if (n == nullptr) return;
  const bool Pretty = L.Pretty();
  // Own tokens run [";"] with a number, ["(" ")"] with parentheses, then AS last, and own counts
  // them as they are read.
  WideString t = TextOf(S->CreateToken, Pretty) + u" " + TextOf(S->ProcedureToken, Pretty);
  // column is where the parameters start: the width of "CREATE PROCEDURE" (16) in the pretty text,
  // a fixed 2 in the plain one.
  const int column = Pretty ? LastLineLength(t) : 2;
  t += u" " + TextOf(S->ProcedureName, Pretty);
  int own = 0;
  if (S->ProcedureNumber != nullptr) {
    t += TextOf(OwnTokenAt(n, own++), Pretty) + TextOf(S->ProcedureNumber, Pretty);
  }
  TSourceToken* close = nullptr;
  if (S->ParenthesizedParameters) {
    t += TextOf(OwnTokenAt(n, own++), Pretty);
    close = OwnTokenAt(n, own++);
  }
  const WideString p = ParameterText(S->Parameters, Pretty);
  if (S->ParenthesizedParameters) {
    // An empty parenthesised list writes ")" after a space, as in "p( )". A non-empty one goes on
    // the next line at column, with ")" right after its last parameter.
    if (p.empty())
      t += u" " + TextOf(close, Pretty);
    else
      t += u"\r\n" + Spaces(column) + IndentSubsequentLines(p, column) + TextOf(close, Pretty);
  } else if (!p.empty()) {
    // Without parentheses, parameters still take the next line at column.
    t = LineEnd(t) + Spaces(column) + IndentSubsequentLines(p, column);
  }
  if (n->WithOptions != nullptr) t = LineEnd(t) + TextOf(n->WithOptions, Pretty);
  // FOR REPLICATION's tokens take a line of their own, joined by spaces, and only when the
  // holder's Int1 is nonzero.
  if (n->ReplicationNode != nullptr && n->ReplicationNode->Int1 != 0 && n->ReplicationNode->TokenList) {
    t = LineEnd(t);
    bool first = true;
    for (TSourceToken* w : n->ReplicationNode->TokenList) {
      t += (first ? u"" : u" ") + TextOf(w, Pretty);
      first = false;
    }
  }
  // AS is the last own token; it takes a line of its own, with a line end after it.
  TSourceToken* as = n->TokenList ? OwnTokenAt(n, n->TokenList.Count() - 1) : nullptr;
  t = LineEnd(LineEnd(t) + TextOf(as, Pretty));
  if (n->ExternalToken != nullptr)
    t = LineEnd(t) + TextOf(n->ExternalToken, Pretty) + u" " + TextOf(n->ExternalNameToken, Pretty) +
        u" " + TextOf(n->ExternalName, Pretty);
  const int indent = GlobalFmtOpt->GetIndentLen();
  // The body's first line is indented; a procedure without one (no body, or
  // EXTERNAL NAME) ends without blanks.
  const bool body = S->BodyStatements != nullptr && S->BodyStatements->Count() > 0;
  // The body is written with empty lines between statements in the plain text always, and in the
  // pretty text only when InsertBlankLineInBatchSqls is on.
  L.Str(body ? t + Spaces(indent) : t).Nested(indent, [S, Pretty](TLzTextForm& B) {
    lzbody::WriteBody(MssqlDialect(), B, S->BodyStatements.get(), !Pretty || GlobalFmtOpt->InsertBlankLineInBatchSqls);
  });
}

WideString ProcedureText(TMssqlCreateProcedure* S, bool Pretty) {
  TLzTextForm L(Pretty ? TLzTextForm::lmPretty : TLzTextForm::lmPlain);
  WriteProcedure(L, S);
  return std::move(L.Text);
}

}  // namespace mssqlblockstmts_cpp

// SqlDesc is the plain text.
void TMssqlCreateProcedure::BuildSqlDesc() { SqlDesc = mssqlblockstmts_cpp::ProcedureText(this, false); }

bool TMssqlCreateProcedure::WriteText(TLzTextForm& L) {
  if (!WritesSqlDesc(L)) return false;
  TLzTextForm part(L, TLzTextForm::Placed);
  mssqlblockstmts_cpp::WriteProcedure(part, this);
  return true;
}

bool TMssqlCreateProcedure::ForEachChild(TLzChildFn Fn) {
  _TMssqlCreateProcedure* n = Node();
  if (n == nullptr) return true;
  Fn(CreateToken);
  Fn(ProcedureToken);
  Fn(ProcedureName);
  // Own tokens are read in the same order and count as WriteProcedure reads them, so the walk
  // follows the written text; after the loop, own indexes AS.
  int own = 0;
  if (ProcedureNumber != nullptr) {
    Fn(pptext::OwnTokenAt(n, own++));
    Fn(ProcedureNumber);
  }
  TSourceToken* close = nullptr;
  if (ParenthesizedParameters) {
    Fn(pptext::OwnTokenAt(n, own++));
    close = pptext::OwnTokenAt(n, own++);
  }
  EnumNodeList(Parameters, true, Fn);
  Fn(close);
  Fn(n->WithOptions);
  if (n->ReplicationNode != nullptr && n->ReplicationNode->TokenList)
    for (TSourceToken* t : n->ReplicationNode->TokenList) Fn(t);
  Fn(pptext::OwnTokenAt(n, own));
  Fn(n->ExternalToken);
  Fn(n->ExternalNameToken);
  Fn(n->ExternalName);
  for (int i = 0; i < BodyStatements->Count(); ++i)
    mssqlblockstmts_cpp::WalkStatement(BodyStatements->GetStatements(i), Fn);
  return true;
}

void TMssqlCreateProcedure::ApplyLinebreaks() {
  _TMssqlCreateProcedure* n = Node();
  if (n == nullptr || !n->TokenList) return;
  // AS stands on a line of its own.
  if (TSourceToken* as = pptext::OwnTokenAt(n, n->TokenList.Count() - 1)) {
    as->SetLinebreaksBefore(1);
    as->SetLinebreaksAfter(1);
  }
  // The parentheses sit at own indices 1 and 2 when a procedure number's ";" comes first, else at
  // 0 and 1.
  const int c = ProcedureNumber != nullptr ? 1 : 0;
  TSourceToken* open = pptext::OwnTokenAt(n, c);
  TSourceToken* close = pptext::OwnTokenAt(n, c + 1);
  if (ParenthesizedParameters && open != nullptr && close != nullptr)
    mssqlblockstmts_cpp::ParameterParentheses(open, close);
  mssqlblockstmts_cpp::ParameterCommas(Parameters);
  if (n->ReplicationNode != nullptr && n->ReplicationNode->Int1 != 0)
    if (TSourceToken* f = pptext::OwnTokenAt(n->ReplicationNode, 0)) f->SetLinebreaksBefore(1);
  if (n->ExternalToken != nullptr) n->ExternalToken->SetLinebreaksBefore(1);
  mssqlblockstmts_cpp::BodyLinebreaks(BodyStatements.get());
}

void TMssqlCreateProcedure::LayoutChildren() {
  _TMssqlCreateProcedure* n = Node();
  if (n == nullptr) return;
  mssqlblockstmts_cpp::LayoutParameters(this, Parameters, true);
  if (n->WithOptions != nullptr) Layout(n->WithOptions, this, true, 0, 0, nullptr, 0);
  for (int i = 0; i < BodyStatements->Count(); ++i) {
    TCustomSqlStatement* s = BodyStatements->GetStatements(i);
    // A BEGIN block is indented by the left BE indent size, any other statement by the block
    // indent size.
    const int indent = dynamic_cast<TMssqlBlock*>(s) != nullptr ? GlobalFmtOpt->GetBEStyle_Block_leftBEIndentSize()
                                                                : GlobalFmtOpt->GetBEStyle_BlockIndentSize();
    Layout(s, this, true, indent, 0, nullptr, 0);
  }
}

void TMssqlCreateProcedurePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlCreateProcedure::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlCreateProcedure>(Node(), Text, [](TMssqlCreateProcedure* s) {
    return mssqlblockstmts_cpp::ProcedureText(s, true);
  });
}

// ---------------------------------------------------------------------------
// TMssqlReturn
// ---------------------------------------------------------------------------

TMssqlReturn::TMssqlReturn(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

void TMssqlReturn::ResetModel() {
  inherited::ResetModel();
  ReturnExpression = nullptr;
}

int32_t TMssqlReturn::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  auto* n = dynamic_cast<_TMssqlReturn*>(Root);
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    ReturnExpression = n->ReturnExpression;
    // An expression is analysed with clause kind 37.
    if (auto* e = dynamic_cast<TLzCustomExpression*>(ReturnExpression))
      e->AnalyzeInStatement(this, 37, true, nullptr);
    return 0;
  });
}

namespace mssqlblockstmts_cpp {
bool IsSubqueryExpr(TLz_Node* Node) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  return e != nullptr && e->oper == Expr_subquery;
}
}  // namespace mssqlblockstmts_cpp

WideString TMssqlReturn::Text(bool Pretty) {
  using namespace mssqlblockstmts_cpp;
  WideString t = TextOf(OwnTokenAt(Root, 0), Pretty);
  if (ReturnExpression == nullptr) return t;
  // A subquery goes on the next line, indented by the indent length on every line.
  if (IsSubqueryExpr(ReturnExpression)) {
    const int indent = GlobalFmtOpt->GetIndentLen();
    return LineEnd(t) + Spaces(indent) + IndentSubsequentLines(TextOf(ReturnExpression, Pretty), indent);
  }
  // Any other expression follows "RETURN " with its later lines under its first character, as in
  // "RETURN @a + 1".
  return t + u" " + IndentSubsequentLines(TextOf(ReturnExpression, Pretty), LastLineLength(t) + 1);
}

void TMssqlReturn::BuildSqlDesc() { SqlDesc = Root != nullptr ? Text(false) : WideString(); }

bool TMssqlReturn::ForEachChild(TLzChildFn Fn) {
  Fn(pptext::OwnTokenAt(Root, 0));
  Fn(ReturnExpression);
  return true;
}

void TMssqlReturn::LayoutChildren() {
  if (ReturnExpression == nullptr) return;
  // Layout mirrors Text: a subquery on its own indented line, anything else anchored at RETURN.
  if (mssqlblockstmts_cpp::IsSubqueryExpr(ReturnExpression))
    Layout(ReturnExpression, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
  else
    Layout(ReturnExpression, this, false, 0, 0, pptext::OwnTokenAt(Root, 0), 0);
}

void TMssqlReturnPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlReturn::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlReturn>(Node(), Text, [](TMssqlReturn* s) {
    return s->Text(true);
  });
}

// ---------------------------------------------------------------------------
// TMssqlCreateFunction
// ---------------------------------------------------------------------------

TMssqlCreateFunction::TMssqlCreateFunction(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass),
      BodyBlock(std::make_unique<TMssqlBlock>(Vendor)),
      BodyReturn(std::make_unique<TMssqlReturn>(Vendor)) {
  // The result table, a child of the statement.
  Table = new TLzTable(this);
}

TMssqlCreateFunction::~TMssqlCreateFunction() {
  // The table's lists name the fields: they go before the fields do.
  Table->Fields->Clear();
  Table->TableConstraints.Clear();
}

// Each column becomes a field of type 4 owned by FResultFields and listed in the result table,
// with its name tagged as object type 6. Its constraints are added without analysis. Table
// constraints are listed in the table, not owned.
void TMssqlCreateFunction::BuildResultTable(TLz_List* List) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    if (auto* column = dynamic_cast<TLzColumnDef*>(item)) {
      auto field = std::make_unique<TLzField>();
      field->FieldType = 4;
      field->EditRare().ColumnNameToken = column->ColumnNameToken;
      if (column->ColumnNameToken != nullptr) column->ColumnNameToken->DBObjType = 6;
      field->EditRare().FieldDataType = column->ColumnType;
      if (column->ColumnConstraintList != nullptr && field->ColumnConstraints != nullptr)
        for (TLzConstraint* c : column->ColumnConstraintList->Items) field->ColumnConstraints->Add(c);
      field->SetSourceNode(column);
      field->SeparatorToken = column->SeparatorToken;
      Table->Fields->Add(field.get());
      FResultFields.push_back(std::move(field));
    } else if (auto* constraint = dynamic_cast<TLzConstraint*>(item)) {
      Table->TableConstraints->Add(constraint);
    }
  }
}

_TMssqlCreateFunction* TMssqlCreateFunction::Node() const {
  return dynamic_cast<_TMssqlCreateFunction*>(Root);
}

WideString TMssqlCreateFunction::GetName() const {
  return FunctionName != nullptr ? FunctionName->GetAsText() : WideString();
}

void TMssqlCreateFunction::ResetModel() {
  inherited::ResetModel();
  FunctionName = nullptr;
  ReturnType = nullptr;
  Parameters = nullptr;
  ReturnKind = 1;
  AsToken = nullptr;
  ReturnTable = nullptr;
  ReturnVariable = nullptr;
  // The result table is built anew by each analysis.
  Table->Fields->Clear();
  Table->TableConstraints.Clear();
  FResultFields.clear();
  // The body statements are reset too, since the next analysis reuses them.
  BodyBlock->ResetModel();
  BodyReturn->ResetModel();
}

int32_t TMssqlCreateFunction::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  _TMssqlCreateFunction* n = Node();
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    FunctionName = n->FunctionName;
    if (auto* a = dynamic_cast<TLz_Attr*>(FunctionName)) {
      // The name token is tagged with object type 11 before the name is analysed with clause kind
      // 30.
      if (TSourceToken* name = a->GetNameToken()) name->DBObjType = 11;
      a->Analyze(this, a, 30);
    }
    Parameters = n->Parameters;
    ReturnType = n->ReturnType;
    ReturnKind = n->ReturnKind;
    BodyKind = n->BodyKind;
    CreateToken = n->CreateToken;
    AsToken = n->AsToken;
    ReturnTable = n->ReturnTable;
    // For @variable TABLE ( ... ) with a list, the result table is built, and the holder's own
    // token 0 (the variable) becomes ReturnVariable.
    if (ReturnTable != nullptr && ReturnKind == 3 && ReturnTable->List1 != nullptr) {
      BuildResultTable(ReturnTable->List1);
      ReturnVariable = pptext::OwnTokenAt(ReturnTable, 0);
    }
    // BodyKind 1 picks the block, 2 the RETURN statement, and any other value no body.
    TCustomSqlStatement* body = BodyKind == 1 ? static_cast<TCustomSqlStatement*>(BodyBlock.get())
                                : BodyKind == 2 ? static_cast<TCustomSqlStatement*>(BodyReturn.get())
                                                : nullptr;
    if (body != nullptr) {
      // The body parses the function body node with the function as its parent and with the
      // function's table and column handlers. IsParsed records whether that answered 0.
      body->Root = n->FunctionBody;
      body->SetOnTableToken(Extras().OnTableToken.Get());
      body->SetOnLinkColumn(Extras().OnLinkColumn.Get());
      body->IsParsed = body->DoParseStatement(this) == 0;
    }
    if (n->GetTerminatorToken() != nullptr) EndToken = n->GetTerminatorToken();
    return 0;
  });
}

namespace mssqlblockstmts_cpp {

// @variable TABLE( columns and table constraints ): every item after its
// separator (a "," when it has none), in the pretty text one per line after
// the comma, continuation lines under the first item.
WideString ResultTableText(TMssqlCreateFunction* S, bool Pretty) {
  TLz_DummyNode* r = S->ReturnTable;
  // The holder's own tokens are the variable, TABLE, "(" and, at index 3, ")". TABLE and "(" are
  // joined with no space, as in "@r TABLE(".
  WideString t = TextOf(OwnTokenAt(r, 0), Pretty) + u" " + TextOf(OwnTokenAt(r, 1), Pretty) +
                 TextOf(OwnTokenAt(r, 2), Pretty);
  WideString k;
  bool first = true;
  auto put = [&](TLz_Node* Item) {
    if (!first) {
      const WideString sep = Item->SeparatorToken != nullptr ? TextOf(Item->SeparatorToken, Pretty) : u",";
      // The pretty text ends the line after each separator; the plain text keeps items on one
      // line.
      k = Pretty ? LineEnd(k + sep) : k + sep;
    }
    first = false;
    k += IndentSubsequentLines(TextOf(Item, Pretty), LastLineLength(k));
  };
  TLzTable* table = S->Table;
  for (int i = 0; i < table->Fields->Count(); ++i) put(table->Fields->GetFields(i));
  // The table constraints belong to the text as much as the columns do.
  for (TLzConstraint* c : table->TableConstraints.Items()) put(c);
  // Items keep the column after "(": for "@r TABLE(" (9 characters), each later line starts at
  // column 9.
  return t + IndentSubsequentLines(k, LastLineLength(t)) + TextOf(OwnTokenAt(r, 3), Pretty);
}

void WriteFunction(TLzTextForm& L, TMssqlCreateFunction* S) {
  _TMssqlCreateFunction* n = S->Node();
  if (n == nullptr) return;
  const bool Pretty = L.Pretty();
  // column is the width of "CREATE FUNCTION" (15), where the pretty parameter list's "(" goes.
  WideString t = TextOf(S->CreateToken, Pretty) + u" " + TextOf(OwnTokenAt(n, 0), Pretty);
  const int column = LastLineLength(t);
  t += u" " + TextOf(S->FunctionName, Pretty);
  const WideString p = ParameterText(S->Parameters, Pretty);
  // An empty list writes "( )" right after the name.
  if (p.empty())
    t += TextOf(OwnTokenAt(n, 1), Pretty) + u" " + TextOf(OwnTokenAt(n, 2), Pretty);
  else if (Pretty)
    t = LineEnd(t) + Spaces(column) + TextOf(OwnTokenAt(n, 1), Pretty) +
        IndentSubsequentLines(p, column + 1) + TextOf(OwnTokenAt(n, 2), Pretty);
  else
    t = LineEnd(t) + TextOf(OwnTokenAt(n, 1), Pretty) + IndentSubsequentLines(p, 2) +
        TextOf(OwnTokenAt(n, 2), Pretty);
  // RETURNS (own token 3) starts a line. It is followed by the type, the TABLE word, or the result
  // table with its later lines after "RETURNS ".
  t = LineEnd(t) + TextOf(OwnTokenAt(n, 3), Pretty);
  if (S->ReturnKind == 1)
    t += u" " + TextOf(S->ReturnType, Pretty);
  else if (S->ReturnKind == 2 && S->ReturnTable != nullptr)
    t += u" " + TextOf(OwnTokenAt(S->ReturnTable, 0), Pretty);
  else if (S->ReturnKind == 3 && S->ReturnTable != nullptr)
    t += u" " + IndentSubsequentLines(ResultTableText(S, Pretty), LastLineLength(t) + 1);
  if (n->WithOptions != nullptr) t = LineEnd(t) + TextOf(n->WithOptions, Pretty);
  if (S->AsToken != nullptr) t = LineEnd(t) + TextOf(S->AsToken, Pretty);
  TCustomSqlStatement* body = S->BodyKind == 1   ? static_cast<TCustomSqlStatement*>(S->BodyBlock.get())
                              : S->BodyKind == 2 ? static_cast<TCustomSqlStatement*>(S->BodyReturn.get())
                                                 : nullptr;
  L.Str(t);
  if (body != nullptr) {
    const int indent = GlobalFmtOpt->GetIndentLen();
    // The body starts on a new line indented by the indent length and is nested so each of its
    // lines keeps that indent.
    L.NewLine().Str(Spaces(indent)).Nest(body, indent);
  }
}

WideString FunctionText(TMssqlCreateFunction* S, bool Pretty) {
  TLzTextForm L(Pretty ? TLzTextForm::lmPretty : TLzTextForm::lmPlain);
  WriteFunction(L, S);
  return std::move(L.Text);
}

}  // namespace mssqlblockstmts_cpp

void TMssqlCreateFunction::BuildSqlDesc() { SqlDesc = mssqlblockstmts_cpp::FunctionText(this, false); }

bool TMssqlCreateFunction::WriteText(TLzTextForm& L) {
  if (!WritesSqlDesc(L)) return false;
  TLzTextForm part(L, TLzTextForm::Placed);
  mssqlblockstmts_cpp::WriteFunction(part, this);
  return true;
}

bool TMssqlCreateFunction::ForEachChild(TLzChildFn Fn) {
  _TMssqlCreateFunction* n = Node();
  if (n == nullptr) return true;
  Fn(CreateToken);
  Fn(pptext::OwnTokenAt(n, 0));
  Fn(FunctionName);
  Fn(pptext::OwnTokenAt(n, 1));
  EnumNodeList(Parameters, true, Fn);
  Fn(pptext::OwnTokenAt(n, 2));
  Fn(pptext::OwnTokenAt(n, 3));
  if (ReturnTable != nullptr && ReturnKind == 2) Fn(pptext::OwnTokenAt(ReturnTable, 0));
  // Own tokens 0 to 2 come before the fields; every field but the first follows its separator, and
  // each constraint follows its own separator.
  if (ReturnTable != nullptr && ReturnKind == 3) {
    for (int i = 0; i < 3; ++i) Fn(pptext::OwnTokenAt(ReturnTable, i));
    for (int i = 0; i < Table->Fields->Count(); ++i) {
      TLzField* f = Table->Fields->GetFields(i);
      if (i > 0) Fn(f->SeparatorToken);
      Fn(f);
    }
    for (TLzConstraint* c : Table->TableConstraints.Items()) {
      Fn(c->SeparatorToken);
      Fn(c);
    }
    Fn(pptext::OwnTokenAt(ReturnTable, 3));
  }
  Fn(n->ReturnType);
  Fn(n->WithOptions);
  Fn(n->AsToken);
  // Only the body that BodyKind picked is visited.
  if (BodyKind == 1) Fn(BodyBlock.get());
  if (BodyKind == 2) Fn(BodyReturn.get());
  return true;
}

void TMssqlCreateFunction::ApplyLinebreaks() {
  _TMssqlCreateFunction* n = Node();
  if (n == nullptr) return;
  TSourceToken* open = pptext::OwnTokenAt(n, 1);
  TSourceToken* close = pptext::OwnTokenAt(n, 2);
  // A function's parameter parentheses always follow the function-parenthesis options.
  mssqlblockstmts_cpp::ParameterParentheses(open, close);
  mssqlblockstmts_cpp::ParameterCommas(Parameters);
  if (TSourceToken* returns = pptext::OwnTokenAt(n, 3)) returns->SetLinebreaksBefore(1);
  if (AsToken != nullptr) AsToken->SetLinebreaksBefore(1);
  TCustomSqlStatement* body = BodyKind == 1   ? static_cast<TCustomSqlStatement*>(BodyBlock.get())
                              : BodyKind == 2 ? static_cast<TCustomSqlStatement*>(BodyReturn.get())
                                              : nullptr;
  // The body's first token starts a line.
  if (body != nullptr)
    if (TSourceToken* start = body->GetStartToken()) start->SetLinebreaksBefore(1);
}

void TMssqlCreateFunction::LayoutChildren() {
  _TMssqlCreateFunction* n = Node();
  if (n == nullptr) return;
  // False: a function's parameter comments get no extra empty lines.
  mssqlblockstmts_cpp::LayoutParameters(this, Parameters, false);
  if (ReturnKind == 1 && ReturnType != nullptr) Layout(ReturnType, this, false, 0, 0, nullptr, 0);
  if (n->WithOptions != nullptr) Layout(n->WithOptions, this, true, 0, 0, nullptr, 0);
  if (BodyKind == 1) Layout(BodyBlock.get(), this, true, GlobalFmtOpt->GetBEStyle_Block_leftBEIndentSize(), 0, nullptr, 0);
  if (BodyKind == 2) Layout(BodyReturn.get(), this, true, GlobalFmtOpt->GetBEStyle_BlockIndentSize(), 0, nullptr, 0);
}

void TMssqlCreateFunctionPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlCreateFunction::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlCreateFunction>(Node(), Text, [](TMssqlCreateFunction* s) {
    return mssqlblockstmts_cpp::FunctionText(s, true);
  });
}

// ---------------------------------------------------------------------------
// TMssqlDeclare
// ---------------------------------------------------------------------------

TMssqlDeclare::TMssqlDeclare(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

TMssqlDeclare::~TMssqlDeclare() = default;

// Answers -1 when a cursor query exists, else the inherited count.
int32_t TMssqlDeclare::CountedParts() const { return CursorQuery == nullptr ? inherited::CountedParts() : -1; }

void TMssqlDeclare::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  // The cursor query is released into the batch before the inherited parts.
  ReleaseOwnedNode(CursorQuery, Batch);
  inherited::ReleaseOwnedInto(Batch);
}

_TMssqlDeclare* TMssqlDeclare::Node() const { return dynamic_cast<_TMssqlDeclare*>(Root); }

int32_t TMssqlDeclare::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  _TMssqlDeclare* n = Node();
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    DeclareForm = n->DeclareForm;
    CursorOptions = n->CursorOptions;
    CursorTypeToken = n->CursorTypeToken;
    if (DeclareForm == 1) {
      // Each variable is analysed first, so table variables have built their fields before the
      // texts are written.
      if (n->Variables != nullptr)
        for (TLzVisitedAbs* item : n->Variables->Items)
          if (auto* v = dynamic_cast<_TMssql_declare_var*>(item)) v->AnalyzeInStatement(this);
      Variables = n->Variables;
    } else if (DeclareForm == 2) {
      CursorName = n->CursorName;
      // The query's model of an earlier analysis goes first (the select does
      // not reset it itself).
      if (!CursorQuery) CursorQuery = std::make_unique<TSelectSqlStatement>(DbVendor);
      CursorQuery->ResetModel();
      CursorQuery->Root = n->CursorQuery;
      CursorQuery->SetOnTableToken(Extras().OnTableToken.Get());
      CursorQuery->SetOnLinkColumn(Extras().OnLinkColumn.Get());
      // The query parses with the declare as its parent and with its handlers; IsParsed records
      // whether that answered 0.
      CursorQuery->IsParsed = CursorQuery->DoParseStatement(this) == 0;
    }
    return 0;
  });
}

namespace mssqlblockstmts_cpp {

WideString DeclareText(TMssqlDeclare* S, bool Pretty) {
  _TMssqlDeclare* n = S->Node();
  if (n == nullptr) return WideString();
  const WideString declare = TextOf(OwnTokenAt(n, 0), Pretty);
  if (S->DeclareForm == 2) {
    // Own tokens 1 and 2 are CURSOR and FOR; the options are joined by spaces between them, and
    // the query follows on the next line.
    WideString t = declare + u" " + TextOf(S->CursorName, Pretty);
    if (S->CursorTypeToken != nullptr) t += u" " + TextOf(S->CursorTypeToken, Pretty);
    t += u" " + TextOf(OwnTokenAt(n, 1), Pretty) + u" ";
    WideString o;
    if (S->CursorOptions != nullptr)
      for (TLzVisitedAbs* w : S->CursorOptions->Items) o += (o.empty() ? u"" : u" ") + TextOf(w, Pretty);
    t += o + u" " + TextOf(OwnTokenAt(n, 2), Pretty);
    return S->CursorQuery ? t + u"\r\n" + StatementText(S->CursorQuery.get(), Pretty) : t;
  }
  // A list with no variables writes DECLARE alone.
  if (S->Variables == nullptr || S->Variables->Items.empty()) return declare;
  WideString v;
  const bool stacked = GlobalFmtOpt->Parameters_Style == asStacked;
  const ILinefeedsCommaOption comma = GlobalFmtOpt->Parameters_Comma;
  const int k = comma == lfBeforeComma ? 1 : comma == lfbeforeCommaWithSpace ? 2 : 0;
  int w = 0;
  bool first = true;
  if (Pretty && stacked)
    for (TLzVisitedAbs* item : S->Variables->Items) {
      auto* d = dynamic_cast<_TMssql_declare_var*>(item);
      const int len = d != nullptr ? static_cast<int>(ItemAsPrettyText(d->VariableName).size()) : 0;
      // The widths follow ParameterText's rule, with the parameter style and comma option.
      w = first ? len : std::max(w, len + k);
      first = false;
    }
  first = true;
  for (TLzVisitedAbs* item : S->Variables->Items) {
    auto* d = dynamic_cast<_TMssql_declare_var*>(item);
    if (!first) {
      S->Variables->JoinByCommaOption(v, TextOf(ItemSeparator(item), Pretty), !Pretty || !stacked, comma, v);
    }
    // The first name pads to w and later ones to w - k, so names after a comma end in the same
    // column.
    const int width = Pretty && stacked ? (first ? w : w - k) : 0;
    first = false;
    const WideString piece = d != nullptr ? d->Text(Pretty, width) : TextOf(item, Pretty);
    v += IndentSubsequentLines(piece, LastLineLength(v));
  }
  // The plain text, or the pretty text with LinebreakAfterDeclare, puts the variables on the next
  // line indented by 2.
  if (!Pretty || GlobalFmtOpt->LinebreakAfterDeclare)
    return LineEnd(declare) + u"  " + IndentSubsequentLines(v, 2);
  // Otherwise they follow "DECLARE  " on the same line, with later lines at column 9 (7 + 2).
  return declare + u"  " + IndentSubsequentLines(v, LastLineLength(declare) + 2);
}

}  // namespace mssqlblockstmts_cpp

void TMssqlDeclare::BuildSqlDesc() { SqlDesc = mssqlblockstmts_cpp::DeclareText(this, false); }

bool TMssqlDeclare::ForEachChild(TLzChildFn Fn) {
  _TMssqlDeclare* n = Node();
  if (n == nullptr) return true;
  Fn(pptext::OwnTokenAt(n, 0));
  if (DeclareForm == 1) {
    EnumNodeList(Variables, true, Fn);
  } else if (DeclareForm == 2) {
    Fn(CursorName);
    Fn(CursorTypeToken);
    Fn(pptext::OwnTokenAt(n, 1));
    EnumTokenList(CursorOptions, false, Fn);
    Fn(pptext::OwnTokenAt(n, 2));
    Fn(CursorQuery.get());
  }
  return true;
}

void TMssqlDeclare::ApplyLinebreaks() {
  if (DeclareForm != 1 || Variables == nullptr) return;
  // The wrapped flag is false, since FieldListStyle answers asStacked.
  for (size_t i = 1; i < Variables->Items.size(); ++i)
    TLz_Node::SetCommaLinebreak(ItemSeparator(Variables->Items[i]),
                                mssqlblocks::FieldListStyle() == asWrapped,
                                GlobalFmtOpt->Parameters_Comma, 0);
}

void TMssqlDeclare::LayoutChildren() {
  if (DeclareForm == 2) {
    // The cursor query starts a line, indented by the indent length.
    Layout(CursorQuery.get(), this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
    return;
  }
  if (Variables == nullptr || Variables->Items.empty()) return;
  for (TLzVisitedAbs* item : Variables->Items)
    if (TLz_Node* v = AsNode(item)) Layout(v, this, false, 0, 0, nullptr, 0);
  // The later lines of the variables (of a lone one too: its value may take
  // several lines) move by the first variable's column; only a list of two or
  // more starts on a line of its own.
  lzbody::IndentItems(this, Variables, Variables->Items.size() >= 2 && GlobalFmtOpt->LinebreakAfterDeclare,
                      GlobalFmtOpt->GetIndentLen());
}

void TMssqlDeclarePP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlDeclare::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlDeclare>(Node(), Text, [](TMssqlDeclare* s) {
    return mssqlblockstmts_cpp::DeclareText(s, true);
  });
}

// ---------------------------------------------------------------------------
// TMssqlPrint
// ---------------------------------------------------------------------------

TMssqlPrint::TMssqlPrint(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

void TMssqlPrint::ResetModel() {
  inherited::ResetModel();
  PrintExpression = nullptr;
  // The chain built by the last analysis goes; the values it joined are the tree's.
  delete FBuiltExpression;
  FBuiltExpression = nullptr;
}

int32_t TMssqlPrint::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  auto* n = dynamic_cast<_TMssqlPrint*>(Root);
  if (n == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    // The list is joined into one expression. Only a chain built from two or more items is owned
    // here; a lone item is the tree's own node.
    PrintExpression = BuildExprFromList(this, n->PrintList);
    if (n->PrintList != nullptr && n->PrintList->Items.size() > 1) FBuiltExpression = PrintExpression;
    // Analysed as SET's value is: a query in it is built only by the
    // analysis, and the texts write it from what that built.
    if (PrintExpression != nullptr) PrintExpression->AnalyzeInStatement(this, ckNone, true, nullptr);
    return 0;
  });
}

void TMssqlPrint::BuildSqlDesc() {
  SqlDesc = ItemAsText(pptext::OwnTokenAt(Root, 0));
  if (PrintExpression != nullptr) SqlDesc += u" " + ItemAsText(PrintExpression);
}

bool TMssqlPrint::ForEachChild(TLzChildFn Fn) {
  Fn(pptext::OwnTokenAt(Root, 0));
  Fn(PrintExpression);
  return true;
}

void TMssqlPrint::LayoutChildren() {
  if (PrintExpression != nullptr) Layout(PrintExpression, this, false, 0, 0, pptext::OwnTokenAt(Root, 0), 0);
}

void TMssqlPrintPP::GetPrettyText(WideString& Text) {
  if (!CheckOwnerClass(TMssqlPrint::StaticClass(), Text)) return;
  mssqlblockstmts_cpp::PrintParsed<TMssqlPrint>(Node(), Text, [](TMssqlPrint* s) {
    WideString t = ItemAsPrettyText(pptext::OwnTokenAt(s->Root, 0));
    if (s->PrintExpression != nullptr) t += u" " + ItemAsPrettyText(s->PrintExpression);
    return t;
  });
}

// ---------------------------------------------------------------------------
// TMssqlDummyStmt
// ---------------------------------------------------------------------------

TMssqlDummyStmt::TMssqlDummyStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

int32_t TMssqlDummyStmt::DoParseStatement(TCustomSqlStatement* Parent) {
  inherited::DoParseStatement(Parent);
  if (Root == nullptr) return -1;
  return mssqlblockstmts_cpp::Guarded(this, [&]() -> int32_t {
    // Each node type maps to its statement type; any node type not listed gets a fixed message as
    // its raw text.
    switch (Root->Nodetype) {
      case ntMssqlDropError: SqlStatementType = stMssqlDropError; break;
      case ntMssqlDbcc: SqlStatementType = stMssqlDbcc; break;
      case ntMssqlRestore: SqlStatementType = stMssqlRestore; break;
      case ntMssqlBackup: SqlStatementType = stMssqlBackup; break;
      case ntMssqlRevoke: SqlStatementType = stMssqlRevokeParsed; break;
      case ntMssqlReadText: SqlStatementType = stMssqlReadText; break;
      case ntMssqlDummyStmt: {
        WideString text;
        // The raw text joins every non-comment token's source, with trailing characters at or
        // below space trimmed.
        if (Root->TokenList)
          for (TSourceToken* t : Root->TokenList)
            if (!t->IsComment()) text += t->SourceCode;
        size_t end = text.size();
        while (end > 0 && text[end - 1] <= u' ') --end;
        AssignRawSqlText(text.substr(0, end));
        break;
      }
      default: AssignRawSqlText(u"This sql is not supported in this version"); break;
    }
    return 0;
  });
}

WideString TMssqlDummyStmt::JoinedTokens(bool Pretty) {
  // Only these statement types have joined text; any other answers empty.
  switch (SqlStatementType) {
    case stMssqlDummy:
    case stMssqlRevokeParsed:
    case stMssqlDbcc:
    case stMssqlRestore:
    case stMssqlBackup:
    case stMssqlReadText:
    case stMssqlDropError: break;
    default: return WideString();
  }
  if (Root == nullptr || !Root->TokenList) return WideString();
  std::vector<TSourceToken*> solid;
  for (TSourceToken* t : Root->TokenList)
    if (t->IsSolid()) solid.push_back(t);
  WideString text;
  // Solid tokens are joined by single spaces, except next to ".": DBCC CHECKDB(x) gives "DBCC
  // CHECKDB ( x )", while a.b stays "a.b".
  for (size_t i = 0; i < solid.size(); ++i) {
    TSourceToken* t = solid[i];
    text += Pretty ? t->GetAsPrettyText() : t->SourceCode;
    const bool last = i + 1 == solid.size();
    if (!last && t->TokenType != ttPeriod && solid[i + 1]->TokenType != ttPeriod) text += u" ";
  }
  return text;
}

void TMssqlDummyStmt::BuildSqlDesc() { SqlDesc = JoinedTokens(false); }

bool TMssqlDummyStmt::ForEachChild(TLzChildFn Fn) {
  // Nothing is visited when the joined text is empty; otherwise solid tokens are visited up to the
  // first with code 0.
  if (JoinedTokens(false).empty() || Root == nullptr || !Root->TokenList) return true;
  for (TSourceToken* t : Root->TokenList) {
    if (t->TokenCode == 0) break;
    if (t->IsSolid()) Fn(t);
  }
  return true;
}

void TMssqlDummyStmtPP::GetPrettyText(WideString& Text) {
  Text.clear();
  if (!CheckOwnerClass(TMssqlDummyStmt::StaticClass(), Text)) return;
  Text = static_cast<TMssqlDummyStmt*>(Node())->JoinedTokens(true);
}

// ---------------------------------------------------------------------------
// Node printers
// ---------------------------------------------------------------------------

void _TMssql_opt_declaration_exprPP::GetPrettyText(WideString& Text) {
  Text.clear();
  if (!CheckOwnerClass(_TMssql_opt_declaration_expr::StaticClass(), Text)) return;
  Text = static_cast<_TMssql_opt_declaration_expr*>(Node())->Text(true);
}

void _TMssql_ParameterDeclPP::GetPrettyText(WideString& Text) {
  Text.clear();
  if (!CheckOwnerClass(_TMssql_ParameterDecl::StaticClass(), Text)) return;
  auto* d = static_cast<_TMssql_ParameterDecl*>(Node());
  // Matches GetAsText, except that the name is padded to the AlignWidth ParameterText set and the
  // tail is written in its pretty form.
  WideString t = PadToWidth(AlignWidth, ItemAsPrettyText(d->ParameterName),
                            GlobalFmtOpt->ParamDecl_alignOption == aloLeft);
  if (d->AsToken != nullptr) t += u" " + d->AsToken->GetAsPrettyText();
  t += u" " + ItemAsPrettyText(d->DataType);
  if (d->DeclarationTail != nullptr)
    t += u" " + IndentSubsequentLines(d->DeclarationTail->Text(true), LastLineLength(t) + 1);
  Text = t;
}

void _TMssql_declare_varPP::GetPrettyText(WideString& Text) {
  Text.clear();
  if (!CheckOwnerClass(_TMssql_declare_var::StaticClass(), Text)) return;
  // The name is padded to the width that DeclareText or the layout set on this printer.
  Text = static_cast<_TMssql_declare_var*>(Node())->Text(true, AlignWidth);
}
