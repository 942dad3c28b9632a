// PL/SQL subprograms, headings and formal parameters (plsqlsubprograms.h,
// plsqlnodes.h).
#include "dialects/oracle/plsqlsubprograms.h"

#include <algorithm>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/nametables.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/oracle/plsqlblocks.h"
#include "nodes/nameparts.h"

namespace plsqlsubprograms_cpp {

const WideString kCrLf = u"\r\n";

// The tag of a parameter and of a variable declaration.
constexpr uint16_t kTagParameter = 264;
constexpr uint16_t kTagVariable = 229;

}  // namespace plsqlsubprograms_cpp

using namespace plsqlsubprograms_cpp;

namespace plsqlstmt {

// Emits each item, then the separator token of the item after it, since a separator belongs to the
// item it precedes. For items a, b, c the walk is a, sep(b), b, sep(c), c. The first item's own
// separator is never emitted, and a next item that is no TLz_Node adds no separator. A nil list
// emits nothing.
void WalkWithSeparators(TLzTextForm& L, TLz_List* List) {
  if (List == nullptr) return;
  for (int i = 0; i < List->GetCount(); ++i) {
    L.Cat(List->GetItems(i));
    if (i + 1 < List->GetCount())
      if (auto* next = dynamic_cast<TLz_Node*>(List->GetItems(i + 1))) L.Cat(next->SeparatorToken);
  }
}

// The statement form of WalkWithSeparators: statement i is followed by the SeparatorToken of
// statement i+1, so the last one is followed by nothing.
void WalkStatementsWithSeparators(TLzTextForm& L, TLzStatementList* List) {
  if (List == nullptr) return;
  for (int i = 0; i < List->Count(); ++i) {
    L.Cat(List->GetStatements(i));
    if (i + 1 < List->Count()) L.Cat(List->GetStatements(i + 1)->SeparatorToken);
  }
}

// Nil for a nil or empty list, and also when the first item is not a TLz_Node.
TLz_Node* FirstNode(TLz_List* List) {
  return List != nullptr && List->GetCount() > 0 ? dynamic_cast<TLz_Node*>(List->GetItems(0)) : nullptr;
}

// Nil for a nil or empty list, and also when the last item is not a TLz_Node.
TLz_Node* LastNode(TLz_List* List) {
  return List != nullptr && List->GetCount() > 0 ? dynamic_cast<TLz_Node*>(List->GetItems(List->GetCount() - 1))
                                                 : nullptr;
}

}  // namespace plsqlstmt

namespace plsqlsubprograms_cpp {

TLzPlsql_ParameterDecl* Parameter(TLz_List* List, int I) {
  return dynamic_cast<TLzPlsql_ParameterDecl*>(List->GetItems(I));
}

// The separator stored on item I, which is the comma written before it. Nil when the item is no
// node.
TSourceToken* SeparatorOf(TLz_List* List, int I) {
  auto* node = dynamic_cast<TLz_Node*>(List->GetItems(I));
  return node != nullptr ? node->SeparatorToken : nullptr;
}

// The formal parameters walked: "(", each parameter and the next one's
// separator, ")".
void WalkParameters(TLzTextForm& L, TLz_DummyNode* ListNode, TLz_List* Parameters) {
  // Without parentheses there is no list, and nothing is walked, not even the list node's tokens.
  if (Parameters == nullptr) return;
  // Own token 0 of the list node is "(" and own token 1 is ")".
  L.Cat(plsqlstmt::OwnToken(ListNode, 0));
  plsqlstmt::WalkWithSeparators(L, Parameters);
  L.Cat(plsqlstmt::OwnToken(ListNode, 1));
}

// The commas between the parameters and the parentheses of a subprogram's or
// heading's parameter list, by the parameter options.
void ParameterCommas(TLz_List* Parameters, bool Wrapped, ILinefeedsCommaOption Comma) {
  // Starts at 1 because item i carries the comma before it, and the first parameter has none.
  for (int i = 1; i < Parameters->GetCount(); ++i) TLz_Node::SetCommaLinebreak(SeparatorOf(Parameters, i), Wrapped, Comma, 0);
}

// The statements' printers line their names up to Width.
void SetAlignWidth(TLz_Node* Node, int Width) {
  // A nil node, or one without a printer, takes no width.
  if (Node == nullptr) return;
  if (TCustomPP* pp = Node->Printer()) pp->AlignWidth = Width;
}

}  // namespace plsqlsubprograms_cpp

// ---------------------------------------------------------------------------
// Formal parameter
// ---------------------------------------------------------------------------

WideString TLzPlsql_ParameterDecl::NameText() const { return NameToken != nullptr ? NameToken->SourceCode : WideString(); }

// The inherited analysis gives the answer. The steps after it only complete the parameter and do
// not change that answer.
int32_t TLzPlsql_ParameterDecl::AnalyzeInStatement(TCustomSqlStatement* Statement) {
  const int32_t result = inherited::AnalyzeInStatement(Statement);
  // A parameter without a name (the one inside empty parentheses) gets a token of its own with no
  // source position (-1, -1). NameToken is therefore non-nil after analysis, and TextForm and
  // NameText can read it.
  if (NameToken == nullptr) {
    auto* empty = new TSourceToken(this);
    empty->TokenType = 1;
    empty->XPosition = -1;
    empty->YPosition = -1;
    NameToken = empty;
  }
  // The default clause is analysed only when it is a PL/SQL node part, and its answer is dropped.
  if (auto* value = dynamic_cast<TLzPlsql_Node*>(DefaultClause)) value->AnalyzeInStatement(Statement);
  return result;
}

// Mode goes back to 1, the value for which TextForm writes no mode keyword.
int32_t TLzPlsql_ParameterDecl::ClearReferences() {
  NameToken = nullptr;
  DataType = nullptr;
  DefaultClause = nullptr;
  Mode = 1;
  return inherited::ClearReferences();
}

void TLzPlsql_ParameterDecl::TextForm(TLzTextForm& L) {
  // Mode selects how many of the node's own tokens are mode keywords. Mode 1 has none, Mode 2 or 3
  // has token 0, and Mode 4 has tokens 0 and 1.
  TSourceToken* mode1 = Mode >= 2 ? plsqlstmt::OwnToken(this, 0) : nullptr;
  TSourceToken* mode2 = Mode == 4 ? plsqlstmt::OwnToken(this, 1) : nullptr;
  // The parameter of empty parentheses has no text (its name is empty).
  if (NameText().empty()) {
    // In pretty text the nameless parameter becomes a single blank, so "()" prints as "( )".
    if (L.Pretty()) L.Str(u" ");
    return;
  }
  if (L.Walk()) {
    L.Cat(NameToken).Cat(mode1).Cat(mode2).Cat(NoCopyToken).Cat(DataType).Cat(DefaultClause);
    return;
  }
  WideString t;
  // The name is padded to the AlignWidth that the enclosing subprogram's TextForm set on this
  // printer. For example, with width 8 the name "p_id" is padded to 8 characters, at the side that
  // ParamDecl_alignOption selects.
  if (L.Pretty()) {
    TCustomPP* pp = GetPrettyPrinter();
    const int width = pp != nullptr ? pp->AlignWidth : 0;
    t = PadToWidth(width, NameToken->GetAsPrettyText(), GlobalFmtOpt->ParamDecl_alignOption == aloLeft);
  } else {
    t = NameToken->SourceCode;
  }
  t += u" ";
  if (mode1 != nullptr) t += u" " + L.TextOf(mode1);
  if (mode2 != nullptr) t += u" " + L.TextOf(mode2);
  if (NoCopyToken != nullptr) t += u" " + L.TextOf(NoCopyToken);
  t += u" " + L.TextOf(DataType);
  if (DefaultClause != nullptr) {
    // The later lines of a multi-line default clause start one column past the end of the text so
    // far. If that text's last line is 10 characters long, they start at column 11.
    const int column = LastLineLength(t) + 1;
    t += u" " + IndentSubsequentLines(L.TextOf(DefaultClause), column);
  }
  L.Str(t);
}

void TLzPlsql_ParameterDecl::MarkAlignTokens() {
  // Wrapped parameters and the nameless parameter take no part in alignment.
  if (GlobalFmtOpt->Parameters_Style == asWrapped || NameText().empty()) return;
  TLz_Node* parent = LayoutParentOf(this);
  if (parent == nullptr) return;
  // The aligned token is the first mode keyword, or the data type's first token when there is no
  // mode. The layout parent collects it, and the subprogram's AlignMarkedTokens lines these tokens
  // up.
  TSourceToken* mark = Mode >= 2 ? plsqlstmt::OwnToken(this, 0) : nullptr;
  if (mark == nullptr && DataType != nullptr) mark = DataType->GetStartToken();
  if (mark != nullptr) parent->AlignTokens().Add(mark);
}

void TLzPlsql_ParameterDecl::LayoutChildren() {
  // A nameless parameter has no parts to lay out.
  if (NameText().empty()) return;
  if (DataType != nullptr) Layout(DataType, this, false, 0, 0, nullptr, 0);
  // The default clause is laid out from the column its first token already has within this
  // parameter.
  if (DefaultClause != nullptr)
    Layout(DefaultClause, this, false, 0, GetTokenColumn(this, DefaultClause->GetStartToken(), true), nullptr, 0);
}

// ---------------------------------------------------------------------------
// Subprogram
// ---------------------------------------------------------------------------

TLzPlsql_SubProgram::TLzPlsql_SubProgram(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), StatementSection(new TlzPlsql_ProcSect()), DeclarationStmts(plsqlstmt::NewList()) {}

// Destroying the subprogram frees the statement section and the declaration list it owns through
// unique_ptr.
TLzPlsql_SubProgram::~TLzPlsql_SubProgram() = default;

// Nil when the subprogram has no name.
TSourceToken* TLzPlsql_SubProgram::PlsqlUnitName() { return Name != nullptr ? Name->GetNameToken() : nullptr; }

// Copies the node's parts and then analyses them in source order: name, parameters, declarations,
// statements, handlers. When there are statements, the statement section's answer replaces any
// earlier one. For example, a declaration answering -1 followed by statements answering 0 gives 0.
int32_t TLzPlsql_SubProgram::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_SubProgram>();
  // A root that is not a subprogram node is an error (-1), and no field is set.
  if (n == nullptr) return -1;
  CreatePrefix = dynamic_cast<TLzCreateOrReplace*>(n->CreateOrReplace);
  MemberToken = n->MemberToken;
  MapOrderToken = n->MapOrderToken;
  Name = dynamic_cast<TLz_Attr*>(n->SubprogramName);
  ParameterListNode = dynamic_cast<TLz_DummyNode*>(n->ParameterListNode);
  Parameters = n->Parameters;
  ReturnToken = n->ReturnToken;
  ReturnType = dynamic_cast<TLz_TypeName*>(n->ReturnType);
  PipelinedToken = n->PipelinedToken;
  CharacteristicsNode = dynamic_cast<TLz_DummyNode*>(n->FunctionProperties);
  AuthidClause = dynamic_cast<TLz_DummyNode*>(n->InvokerRights);
  IsAsToken = n->IsAsToken;
  Declarations = n->Declarations;
  Statements = n->Statements;
  ExceptionToken = n->ExceptionToken;
  ExceptionHandlers = n->ExceptionHandlers;
  EndLabelToken = n->EndNameToken;
  IsFunction = n->IsFunction;

  int32_t result = 0;
  // The name is a routine's, for procedures and functions alike.
  if (Name != nullptr) {
    if (TSourceToken* t = Name->GetNameToken()) t->DBObjType = dotFunction;
    Name->Analyze(this, this, ckPlsqlSubprogramName);
  }
  if (Parameters != nullptr)
    for (int i = 0; i < Parameters->GetCount(); ++i)
      if (auto* p = dynamic_cast<TLzPlsql_Node*>(Parameters->GetItems(i))) p->AnalyzeInStatement(this);
  if (Declarations != nullptr)
    for (int i = 0; i < Declarations->GetCount(); ++i) {
      int32_t one = 0;
      // Build gives nil for an item that is no statement node. Such items are left out of
      // DeclarationStmts, so the text and walk of the declarations skip them. Of the declarations'
      // answers, the last non-zero one is kept.
      if (TCustomSqlStatement* s = plsqlstmt::Build(Declarations->GetItems(i), this, &one)) {
        DeclarationStmts->Add(s);
        if (one != 0) result = one;
      }
    }
  // The section gets the list even when it is nil, so that no list from an earlier analysis
  // remains in it.
  StatementSection->Statements = Statements;
  if (Statements != nullptr) result = StatementSection->AnalyzeInStatement(this);
  if (ExceptionHandlers != nullptr)
    for (int i = 0; i < ExceptionHandlers->GetCount(); ++i)
      if (auto* h = dynamic_cast<TLzPlsql_Node*>(ExceptionHandlers->GetItems(i))) h->AnalyzeInStatement(this);
  return result;
}

// Clears every field read from the root. The owned declaration list and statement section are kept
// and only emptied, so that the next analysis can reuse them. The lists only refer to their
// statements, so emptying them frees no statement.
void TLzPlsql_SubProgram::ClearModelFields() {
  inherited::ClearModelFields();
  Name = nullptr;
  Parameters = nullptr;
  ParameterListNode = nullptr;
  CharacteristicsNode = nullptr;
  AuthidClause = nullptr;
  Declarations = nullptr;
  Statements = nullptr;
  ExceptionHandlers = nullptr;
  EndLabelToken = nullptr;
  IsFunction = 0;
  IsAsToken = nullptr;
  ReturnType = nullptr;
  ExceptionToken = nullptr;
  ReturnToken = nullptr;
  CreatePrefix = nullptr;
  MemberToken = nullptr;
  MapOrderToken = nullptr;
  PipelinedToken = nullptr;
  if (DeclarationStmts != nullptr) DeclarationStmts->Clear();
  if (StatementSection != nullptr) {
    StatementSection->Statements = nullptr;
    if (StatementSection->Stmts != nullptr) StatementSection->Stmts->Clear();
  }
}

// StatementSection is made in the constructor, so it can be reached here without a check.
int32_t TLzPlsql_SubProgram::ClearReferences() {
  Name = nullptr;
  Parameters = nullptr;
  AuthidClause = nullptr;
  Declarations = nullptr;
  Statements = nullptr;
  ExceptionHandlers = nullptr;
  EndLabelToken = nullptr;
  IsAsToken = nullptr;
  ReturnType = nullptr;
  IsFunction = 0;
  StatementSection->Statements = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_SubProgram::TextForm(TLzTextForm& L) {
  // The root's own tokens are the PROCEDURE or FUNCTION keyword (0), BEGIN (1) and END (2).
  TSourceToken* keyword = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* begin = plsqlstmt::OwnToken(Root, 1);
  TSourceToken* end = plsqlstmt::OwnToken(Root, 2);
  const bool handlers = ExceptionHandlers != nullptr;
  // The walk visits tokens and parts in source order. The declarations are walked through the
  // statements made of them, not through their nodes.
  if (L.Walk()) {
    L.Cat(CreatePrefix).Cat(MapOrderToken).Cat(MemberToken).Cat(keyword).Cat(Name);
    WalkParameters(L, ParameterListNode, Parameters);
    if (IsFunction != 0) {
      L.Cat(ReturnToken).Cat(ReturnType).Cat(PipelinedToken);
      if (CharacteristicsNode != nullptr)
        for (int i = 0; i < CharacteristicsNode->GetTokenList()->GetCount(); ++i)
          L.Cat(CharacteristicsNode->GetTokenList()->GetSourceTokens(i));
    }
    if (AuthidClause != nullptr) L.Cat(AuthidClause->Item1).Cat(AuthidClause->Item(2));
    L.Cat(IsAsToken);
    plsqlstmt::WalkStatementsWithSeparators(L, DeclarationStmts.get());
    L.Cat(begin);
    if (Statements != nullptr) L.Cat(StatementSection.get());
    if (handlers) {
      L.Cat(ExceptionToken);
      for (int i = 0; i < ExceptionHandlers->GetCount(); ++i) L.Cat(ExceptionHandlers->GetItems(i));
    }
    L.Cat(end).Cat(EndLabelToken).Cat(SemicolonToken);
    return;
  }
  const TLzFmtOpt& o = *GlobalFmtOpt;
  WideString t = L.TextOf(CreatePrefix);
  // The CREATE prefix is followed by a blank only when it has text.
  if (!t.empty()) t += u" ";
  if (MapOrderToken != nullptr) t += L.TextOf(MapOrderToken) + u" ";
  if (MemberToken != nullptr) t += L.TextOf(MemberToken) + u" ";
  t += L.TextOf(keyword) + u" " + L.TextOf(Name);
  if (Parameters != nullptr && Parameters->GetCount() > 0) {
    // The parameter list begins on a line of its own, with "(" after five blanks. The parameters'
    // later lines are indented by 6 below, which puts them one column past that "(".
    t = EnsureTrailingLineBreak(t) + u"     " + L.TextOf(plsqlstmt::OwnToken(ParameterListNode, 0));
    const int count = Parameters->GetCount();
    // The printer lines the parameters' modes (or types) up: each name is
    // padded to the widest, a leading comma counted in the later ones.
    int width = 0;
    int comma = 0;
    if (L.Pretty() && o.Parameters_Style == asStacked) {
      // The first parameter has no leading comma, so its name alone sets the starting width.
      if (TLzPlsql_ParameterDecl* first = Parameter(Parameters, 0)) width = LastLineLength(first->NameText());
      // comma is the width of a leading comma: 1 for ",", 2 for ", ", and 0 when commas trail.
      comma = o.Parameters_Comma == lfBeforeComma ? 1 : o.Parameters_Comma == lfbeforeCommaWithSpace ? 2 : 0;
      for (int i = 1; i < count; ++i) {
        TLzPlsql_ParameterDecl* p = Parameter(Parameters, i);
        // Items that are not parameter declarations (tag kTagParameter) do not widen the column.
        if (p == nullptr || p->Nodetype != kTagParameter) continue;
        const int length = static_cast<int>(p->NameText().size());
        if (width < length + comma) width = length + comma;
      }
    }
    WideString p;
    for (int i = 0; i < count; ++i) {
      TLzVisitedAbs* item = Parameters->GetItems(i);
      // Later parameters get the width less the comma, so that their names end at the same column.
      // For example, with names a, bb and ccc and leading commas, width is 4: a gets 4, while bb
      // and ccc get 3 after their ",".
      if (L.Pretty()) SetAlignWidth(dynamic_cast<TLz_Node*>(item), i == 0 ? width : width - comma);
      // A parameter's later lines are indented to where the joined text's last line ends.
      p += IndentSubsequentLines(L.TextOf(item), LastLineLength(p));
      if (i + 1 >= count) continue;
      TSourceToken* sep = SeparatorOf(Parameters, i + 1);
      if (sep == nullptr) continue;
      // Plain text joins the commas as in the wrapped style, whatever Parameters_Style says.
      JoinByCommaOption(p, L.TextOf(sep), !L.Pretty() || o.Parameters_Style == asWrapped, o.Parameters_Comma, p);
    }
    t += IndentSubsequentLines(p, 6) + L.TextOf(plsqlstmt::OwnToken(ParameterListNode, 1));
  }
  if (IsFunction != 0) {
    // RETURN always begins a new line. PIPELINED and the characteristics follow it on the same
    // line.
    t = EnsureTrailingLineBreak(t) + L.TextOf(ReturnToken) + u" " + L.TextOf(ReturnType);
    if (PipelinedToken != nullptr) t += u" " + L.TextOf(PipelinedToken);
    if (CharacteristicsNode != nullptr)
      for (int i = 0; i < CharacteristicsNode->GetTokenList()->GetCount(); ++i)
        t += u" " + L.TextOf(CharacteristicsNode->GetTokenList()->GetSourceTokens(i));
  }
  if (AuthidClause != nullptr)
    t = EnsureTrailingLineBreak(t) + L.TextOf(AuthidClause->Item1) + u" " + L.TextOf(AuthidClause->Item(2));
  // IS or AS always begins a line of its own.
  L.Str(EnsureTrailingLineBreak(t) + L.TextOf(IsAsToken));
  if (Declarations != nullptr && DeclarationStmts->Count() > 0) {
    // The printer lines the names of the variables up.
    if (L.Pretty()) {
      int width = 0;
      for (int i = 0; i < DeclarationStmts->Count(); ++i) {
        TCustomSqlStatement* s = DeclarationStmts->GetStatements(i);
        if (s->Root == nullptr || s->Root->Nodetype != kTagVariable) continue;
        if (auto* v = dynamic_cast<_TLzPlsql_VarDeclStmt*>(s->Root); v != nullptr && v->ElementName != nullptr)
          width = std::max(width, LastLineLength(v->ElementName->GetAsPrettyText()));
      }
      for (int i = 0; i < DeclarationStmts->Count(); ++i) SetAlignWidth(DeclarationStmts->GetStatements(i), width);
    }
    // The declarations one under the other.
    plsqlstmt::NestedBlock(L.NewLine(), [this](TLzTextForm& D) { plsqlstmt::Stacked(DeclarationStmts.get(), D); });
  }
  // BEGIN always begins a new line, even when there are no declarations.
  L.Str(plsqlsubprograms_cpp::kCrLf + L.TextOf(begin));
  if (Statements != nullptr) {
    L.Str(plsqlsubprograms_cpp::kCrLf);
    plsqlstmt::NestedPart(L, StatementSection.get());
  }
  if (handlers) {
    L.Str(plsqlsubprograms_cpp::kCrLf + L.TextOf(ExceptionToken) + plsqlsubprograms_cpp::kCrLf);
    plsqlstmt::NestedHandlers(ExceptionHandlers, L);
  }
  // END begins a new line. The END label and ';' follow on the same line, the ';' with no blank
  // before it.
  L.Str(plsqlsubprograms_cpp::kCrLf + L.TextOf(end));
  if (EndLabelToken != nullptr) L.Str(u" " + L.TextOf(EndLabelToken));
  L.Str(L.TextOf(SemicolonToken));
}

// Sets the breaks and spaces of the subprogram's own tokens before layout. The parentheses follow
// the BEStyle_Function options, and the commas follow the parameter options.
void TLzPlsql_SubProgram::ApplyLinebreaks() {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  if (Parameters != nullptr) {
    TSourceToken* open = plsqlstmt::OwnToken(ParameterListNode, 0);
    TSourceToken* close = plsqlstmt::OwnToken(ParameterListNode, 1);
    if (open != nullptr) {
      // With the option set, "(" moves to a new line indented by the function left-parenthesis
      // indent size.
      if (o.BEStyle_Function_leftBEOnNewline) {
        open->SetLinebreaksBefore(1);
        open->SetSpacesBefore(o.GetBEStyle_Function_leftBEIndentSize());
      }
      open->SetSpacesAfter(o.WSPadding_ParenthesesInFunction ? 1 : 0);
    }
    ParameterCommas(Parameters, o.Parameters_Style == asWrapped, o.Parameters_Comma);
    if (close != nullptr) {
      if (o.BEStyle_Function_rightBEOnNewline) {
        close->SetLinebreaksBefore(1);
        close->SetSpacesBefore(o.GetBEStyle_Function_rightBEIndentSize());
      } else {
        // When ")" stays on the line, its gap follows the parentheses padding option, the same one
        // that sets the space after "(".
        close->SetGapBefore(o.WSPadding_ParenthesesInFunction ? 1 : 0);
      }
    }
  }
  // RETURN, AUTHID, IS/AS, BEGIN, EXCEPTION and END each get one line break before them.
  if (IsFunction != 0 && ReturnToken != nullptr) ReturnToken->SetLinebreaksBefore(1);
  if (AuthidClause != nullptr)
    if (auto* authid = dynamic_cast<TSourceToken*>(AuthidClause->Item1)) authid->SetLinebreaksBefore(1);
  if (IsAsToken != nullptr) IsAsToken->SetLinebreaksBefore(1);
  if (TSourceToken* begin = plsqlstmt::OwnToken(Root, 1)) begin->SetLinebreaksBefore(1);
  // EXCEPTION gets its break only when there are handlers.
  if (ExceptionToken != nullptr && ExceptionHandlers != nullptr) ExceptionToken->SetLinebreaksBefore(1);
  if (TSourceToken* end = plsqlstmt::OwnToken(Root, 2)) end->SetLinebreaksBefore(1);
}

// Lays out the parts in source order. Parameters and declarations are indented by the indent
// length, and the statement section by the block indent size.
void TLzPlsql_SubProgram::LayoutChildren() {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  const int indent = o.GetIndentLen();
  if (Parameters != nullptr && Parameters->GetCount() > 0) {
    // Each parameter is shifted by the amount the comma options give for a leading comma.
    const int shift = CommaIndent(o.Parameters_Style == asWrapped, o.Parameters_Comma);
    for (int i = 0; i < Parameters->GetCount(); ++i)
      if (auto* p = dynamic_cast<TLz_Node*>(Parameters->GetItems(i))) Layout(p, this, false, 0, shift, nullptr, 0);
    TLz_Node* first = plsqlstmt::FirstNode(Parameters);
    TLz_Node* last = plsqlstmt::LastNode(Parameters);
    // The parameters are indented from the column of the first parameter's first token, and
    // BEStyle_Function_FirstParamInNewline decides the first line.
    if (first != nullptr && last != nullptr && first->GetStartToken() != nullptr)
      IndentTokens(first->GetStartToken(), last->GetEndToken(), o.BEStyle_Function_FirstParamInNewline, indent,
                   GetTokenColumn(this, first->GetStartToken(), true), true);
    // Lines up the tokens that the parameters' MarkAlignTokens collected on this node.
    AlignMarkedTokens();
  }
  if (IsFunction != 0 && ReturnType != nullptr) Layout(ReturnType, this, false, 0, 0, nullptr, 0);
  if (DeclarationStmts->Count() > 0) {
    for (int i = 0; i < DeclarationStmts->Count(); ++i)
      Layout(DeclarationStmts->GetStatements(i), this, true, 0, 0, nullptr, 0);
    TCustomSqlStatement* first = DeclarationStmts->GetStatements(0);
    TCustomSqlStatement* last = DeclarationStmts->GetStatements(DeclarationStmts->Count() - 1);
    // The whole run of declarations, from the first one's start to the last one's end, is indented
    // by one indent length.
    IndentTokens(first->GetStartToken(), last->GetEndToken(), true, indent, 0, true);
  }
  // The statement section is laid out on a new line, indented by the block indent size.
  if (Statements != nullptr) Layout(StatementSection.get(), this, true, o.GetBEStyle_BlockIndentSize(), 0, nullptr, 0);
  if (ExceptionHandlers != nullptr && ExceptionHandlers->GetCount() > 0) {
    // Each handler begins a line of its own, so its statements lie under its
    // WHEN rather than shifted along the line of the statement before it.
    for (int i = 0; i < ExceptionHandlers->GetCount(); ++i)
      if (auto* h = dynamic_cast<TLz_Node*>(ExceptionHandlers->GetItems(i))) Layout(h, this, true, 0, 0, nullptr, 0);
    TLz_Node* first = plsqlstmt::FirstNode(ExceptionHandlers);
    TLz_Node* last = plsqlstmt::LastNode(ExceptionHandlers);
    if (first != nullptr && last != nullptr) IndentTokens(first->GetStartToken(), last->GetEndToken(), true, indent, 0, true);
  }
}

// ---------------------------------------------------------------------------
// Heading
// ---------------------------------------------------------------------------

TLzPlsql_ProcedureSpecStmt::TLzPlsql_ProcedureSpecStmt(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass) {}

// Copies the heading's parts only. A heading analyses nothing and answers 0, or -1 for a root that
// is no heading node.
int32_t TLzPlsql_ProcedureSpecStmt::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_ProcedureSpecStmt>();
  if (n == nullptr) return -1;
  MemberToken = n->MemberToken;
  MapOrderToken = n->MapOrderToken;
  Name = dynamic_cast<TLz_Attr*>(n->SubprogramName);
  ParameterListNode = dynamic_cast<TLz_DummyNode*>(n->ParameterListNode);
  Parameters = n->Parameters;
  ReturnToken = n->ReturnToken;
  ReturnType = dynamic_cast<TLz_TypeName*>(n->ReturnType);
  PipelinedToken = n->PipelinedToken;
  IsFunction = n->IsFunction;
  return 0;
}

// Clears only the fields that ReadRoot set.
void TLzPlsql_ProcedureSpecStmt::ClearModelFields() {
  inherited::ClearModelFields();
  Name = nullptr;
  Parameters = nullptr;
  ParameterListNode = nullptr;
  IsFunction = 0;
  ReturnType = nullptr;
  ReturnToken = nullptr;
  MemberToken = nullptr;
  MapOrderToken = nullptr;
  PipelinedToken = nullptr;
}

int32_t TLzPlsql_ProcedureSpecStmt::ClearReferences() {
  Name = nullptr;
  Parameters = nullptr;
  ReturnType = nullptr;
  IsFunction = 0;
  return inherited::ClearReferences();
}

// The plain and pretty text is a single line unless parts span lines. Later parameter lines start
// one past "(". In "PROCEDURE p(", which is 12 characters long, they start at column 13.
void TLzPlsql_ProcedureSpecStmt::TextForm(TLzTextForm& L) {
  TSourceToken* keyword = plsqlstmt::OwnToken(Root, 0);
  if (L.Walk()) {
    L.Cat(MapOrderToken).Cat(MemberToken).Cat(keyword).Cat(Name);
    WalkParameters(L, ParameterListNode, Parameters);
    if (IsFunction != 0) L.Cat(ReturnToken).Cat(ReturnType).Cat(PipelinedToken);
    L.Cat(SemicolonToken);
    return;
  }
  WideString t;
  if (MapOrderToken != nullptr) t += L.TextOf(MapOrderToken) + u" ";
  if (MemberToken != nullptr) t += L.TextOf(MemberToken) + u" ";
  t += L.TextOf(keyword) + u" " + L.TextOf(Name);
  // Unlike the subprogram, the heading writes its parentheses even for an empty list.
  if (Parameters != nullptr) {
    t += L.TextOf(plsqlstmt::OwnToken(ParameterListNode, 0));
    WideString p;
    for (int i = 0; i < Parameters->GetCount(); ++i) {
      p += L.TextOf(Parameters->GetItems(i));
      if (i + 1 < Parameters->GetCount()) p += L.TextOf(SeparatorOf(Parameters, i + 1));
    }
    t += IndentSubsequentLines(p, LastLineLength(t) + 1) + L.TextOf(plsqlstmt::OwnToken(ParameterListNode, 1));
  }
  if (IsFunction != 0) {
    t += u" " + L.TextOf(ReturnToken) + u" " + L.TextOf(ReturnType);
    if (PipelinedToken != nullptr) t += u" " + L.TextOf(PipelinedToken);
  }
  t += L.TextOf(SemicolonToken);
  L.Str(t);
}

void TLzPlsql_ProcedureSpecStmt::ApplyLinebreaks() {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  if (IsFunction != 0 && ReturnToken != nullptr) ReturnToken->SetLinebreaksBefore(1);
  // A heading's commas follow the general list style and comma option, not the parameter options.
  if (Parameters != nullptr) ParameterCommas(Parameters, o.Misc_List_Style == asWrapped, o.HiddenCommaOption);
}

void TLzPlsql_ProcedureSpecStmt::LayoutChildren() {
  // Nothing is laid out without parameters.
  if (Parameters == nullptr || Parameters->GetCount() == 0) return;
  for (int i = 0; i < Parameters->GetCount(); ++i)
    if (auto* p = dynamic_cast<TLz_Node*>(Parameters->GetItems(i))) Layout(p, this, false, 0, 0, nullptr, 0);
  TLz_Node* first = plsqlstmt::FirstNode(Parameters);
  TLz_Node* last = plsqlstmt::LastNode(Parameters);
  // The parameters are indented by one indent length, each on a line of its own.
  if (first != nullptr && last != nullptr && first->GetStartToken() != nullptr)
    IndentTokens(first->GetStartToken(), last->GetEndToken(), true, GlobalFmtOpt->GetIndentLen(), 0, true);
}
