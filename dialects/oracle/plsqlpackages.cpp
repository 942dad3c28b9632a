// PL/SQL packages, triggers and object types (plsqlpackages.h) and the
// attribute and method parts of an object type (plsqlnodes.h).
#include "dialects/oracle/plsqlpackages.h"

#include <algorithm>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/lzfmtopt.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "dialects/oracle/plsqlblocks.h"
#include "dialects/oracle/plsqlsubprograms.h"
#include "nodes/nameparts.h"
#include "statements/nodelistops.h"

namespace plsqlpackages_cpp {

const WideString kCrLf = u"\r\n";

// One indent unit as blanks. The option is clamped at zero, so a negative indent length gives an
// empty string instead of a huge size_t count: 4 gives four blanks, -2 gives none.
WideString Indent() { return WideString(static_cast<size_t>(std::max(GlobalFmtOpt->GetIndentLen(), 0)), u' '); }

// Text without the characters up to the blank (controls and blanks) at
// either end.
WideString TrimText(const WideString& Text) {
  // Every character up to u' ' counts as blank, including CR and LF. For "  ab\r\n", first stops
  // at 2 and last at 4, giving "ab". An empty or all-blank text makes first meet last and gives an
  // empty string.
  size_t first = 0;
  size_t last = Text.size();
  while (first < last && Text[first] <= u' ') ++first;
  while (last > first && Text[last - 1] <= u' ') --last;
  return Text.substr(first, last - first);
}

// Tok and Holder give null both for a null item and for an item of another kind, so callers test
// the result only.
TSourceToken* Tok(TLzVisitedAbs* Item) { return dynamic_cast<TSourceToken*>(Item); }
TLz_DummyNode* Holder(TLzVisitedAbs* Item) { return dynamic_cast<TLz_DummyNode*>(Item); }

// Builds each item of List within Owner into Into: the last non-zero answer.
int32_t BuildItems(TLz_List* List, TCustomSqlStatement* Owner, TLzStatementList* Into) {
  // Into is emptied first, so reading the same root again does not leave the statements of the
  // earlier read beside the new ones.
  Into->Clear();
  return plsqlstmt::BuildList(List, Owner, Into);
}

// Analyses each handler of an EXCEPTION part within Owner.
void AnalyzeHandlers(TLz_List* Handlers, TCustomSqlStatement* Owner) {
  // A missing EXCEPTION part does nothing. Items that are not TLzPlsql_Node are skipped without
  // analysis.
  if (Handlers == nullptr) return;
  for (int i = 0; i < Handlers->GetCount(); ++i)
    if (auto* h = dynamic_cast<TLzPlsql_Node*>(Handlers->GetItems(i))) h->AnalyzeInStatement(Owner);
}

// The item1 [item2] of a holder with a blank between.
WideString Words(TLz_DummyNode* H, TLzTextForm& L) {
  // Item(2) is optional. Without it the text is item1 alone, with no trailing blank.
  WideString t = L.TextOf(H->Item1);
  if (H->Item(2) != nullptr) t += u" " + L.TextOf(H->Item(2));
  return t;
}

// This is the walk counterpart of Words: it visits the same two items in the same order. A null
// holder visits nothing.
void WalkWords(TLz_DummyNode* H, TLzTextForm& L) {
  if (H != nullptr) L.Cat(H->Item1).Cat(H->Item(2));
}

// The nodes of List laid out under Parent and their lines indented by
// IndentLen.
void LayoutIndented(TLz_List* List, TLz_Node* Parent, bool ForceBreak) {
  // Each node is first laid out with no indent of its own. The whole token range, from the first
  // node's start token to the last node's end token, is then shifted by one indent unit in a
  // single call. Nothing is shifted when the first node has no start token.
  if (List == nullptr || List->GetCount() == 0) return;
  for (int i = 0; i < List->GetCount(); ++i)
    if (auto* n = dynamic_cast<TLz_Node*>(List->GetItems(i))) TLz_Node::Layout(n, Parent, ForceBreak, 0, 0, nullptr, 0);
  TLz_Node* first = plsqlstmt::FirstNode(List);
  TLz_Node* last = plsqlstmt::LastNode(List);
  if (first != nullptr && last != nullptr && first->GetStartToken() != nullptr)
    IndentTokens(first->GetStartToken(), last->GetEndToken(), true, GlobalFmtOpt->GetIndentLen(), 0, true);
}

}  // namespace plsqlpackages_cpp

using namespace plsqlpackages_cpp;

// ---------------------------------------------------------------------------
// Package
// ---------------------------------------------------------------------------

TLzPlsql_Package::TLzPlsql_Package(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), StatementSection(new TlzPlsql_ProcSect()), ItemStmts(plsqlstmt::NewList()) {}

TLzPlsql_Package::~TLzPlsql_Package() = default;

// Returns -1 when the root is not a package. Otherwise it copies the root's parts into the model
// fields and builds the items into ItemStmts. It attaches the initialisation statements to
// StatementSection and analyses them only when present, then analyses the handlers. Only the item
// building decides the returned value.
int32_t TLzPlsql_Package::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_Package>();
  if (n == nullptr) return -1;
  CreatePrefix = dynamic_cast<TLzCreateOrReplace*>(n->CreateOrReplace);
  Name = dynamic_cast<TLz_Attr*>(n->PackageName);
  AuthidClause = Holder(n->InvokerRights);
  IsAsToken = n->IsAsToken;
  Items = n->Items;
  IsBody = n->IsBody;
  InitStatements = n->Statements;
  ExceptionToken = n->ExceptionToken;
  ExceptionHandlers = n->ExceptionHandlers;
  const int32_t result = BuildItems(Items, this, ItemStmts.get());
  // Statements must be set before AnalyzeInStatement, since the section reads them from that
  // field.
  StatementSection->Statements = InitStatements;
  if (InitStatements != nullptr) StatementSection->AnalyzeInStatement(this);
  AnalyzeHandlers(ExceptionHandlers, this);
  return result;
}

// Fields read from the root go back to null. The owned ItemStmts and StatementSection objects stay
// alive but are emptied, so a later ReadRoot can refill them.
void TLzPlsql_Package::ClearModelFields() {
  inherited::ClearModelFields();
  Name = nullptr;
  CreatePrefix = nullptr;
  IsAsToken = nullptr;
  AuthidClause = nullptr;
  Items = nullptr;
  IsBody = 0;
  InitStatements = nullptr;
  ExceptionHandlers = nullptr;
  ExceptionToken = nullptr;
  if (ItemStmts != nullptr) ItemStmts->Clear();
  if (StatementSection != nullptr) {
    StatementSection->Statements = nullptr;
    if (StatementSection->Stmts != nullptr) StatementSection->Stmts->Clear();
  }
}

// The inherited part is cleared first. Then each pointer into the parse tree is dropped, including
// the section's link to the BEGIN statements.
int32_t TLzPlsql_Package::ClearReferences() {
  const int32_t result = inherited::ClearReferences();
  Name = nullptr;
  IsAsToken = nullptr;
  AuthidClause = nullptr;
  Items = nullptr;
  InitStatements = nullptr;
  ExceptionHandlers = nullptr;
  EndNameToken = nullptr;
  IsBody = 0;
  StatementSection->Statements = nullptr;
  return result;
}

// Own tokens are fetched by index: 0 PACKAGE, 1 END, 2 BODY (only for a body) and 3 BEGIN. Walk
// mode visits the tokens in source order. The other mode builds the printed text from the same
// parts in the same order.
void TLzPlsql_Package::TextForm(TLzTextForm& L) {
  TSourceToken* package = plsqlstmt::OwnToken(Root, 0);
  TSourceToken* end = plsqlstmt::OwnToken(Root, 1);
  TSourceToken* body = IsBody != 0 ? plsqlstmt::OwnToken(Root, 2) : nullptr;
  TSourceToken* begin = plsqlstmt::OwnToken(Root, 3);
  if (L.Walk()) {
    L.Cat(CreatePrefix).Cat(package).Cat(body).Cat(Name);
    WalkWords(AuthidClause, L);
    L.Cat(IsAsToken);
    for (int i = 0; i < ItemStmts->Count(); ++i) L.Cat(ItemStmts->GetStatements(i));
    if (InitStatements != nullptr) L.Cat(begin).Cat(StatementSection.get());
    if (ExceptionHandlers != nullptr) {
      L.Cat(ExceptionToken);
      for (int i = 0; i < ExceptionHandlers->GetCount(); ++i) L.Cat(ExceptionHandlers->GetItems(i));
    }
    L.Cat(end).Cat(EndNameToken).Cat(SemicolonToken);
    return;
  }
  // The heading line is CREATE ... PACKAGE [BODY] name. The AUTHID clause, when present, and IS/AS
  // each start a new line after it.
  WideString t = L.TextOf(CreatePrefix) + u" " + L.TextOf(package);
  if (body != nullptr) t += u" " + L.TextOf(body);
  t += u" " + L.TextOf(Name);
  if (AuthidClause != nullptr) t = EnsureTrailingLineBreak(t) + Words(AuthidClause, L);
  L.Str(EnsureTrailingLineBreak(t) + L.TextOf(IsAsToken));
  // The items with an empty line between two of them, on the next line; no
  // line at all when they write nothing.
  const TLzTextForm::TMark mark = L.MarkHere();
  // This line end is written after the mark. Restore takes it back together with anything the
  // nested block wrote when the items produce no text.
  L.Str(plsqlpackages_cpp::kCrLf);
  bool items = false;
  plsqlstmt::NestedBlock(L, [this, &items](TLzTextForm& I) {
    for (int i = 0; i < ItemStmts->Count(); ++i) {
      // From the second item on, NewLine ends the current line and the extra CR LF leaves one
      // empty line. Three items get two empty lines between them.
      if (i > 0) I.NewLine().Str(plsqlpackages_cpp::kCrLf);
      I.Cat(ItemStmts->GetStatements(i));
    }
    // The result is judged by what the nested form wrote, not by Count(). Statements that print
    // nothing therefore count as no items.
    items = !I.Empty();
  });
  if (!items) L.Restore(mark);
  if (InitStatements != nullptr) {
    // BEGIN gets a line end before and after, so it stands alone at the margin with the statements
    // nested below.
    L.Str(plsqlpackages_cpp::kCrLf + L.TextOf(begin) + plsqlpackages_cpp::kCrLf);
    plsqlstmt::NestedPart(L, StatementSection.get());
  }
  if (ExceptionHandlers != nullptr) {
    // EXCEPTION is printed on its own line the same way, with the handlers nested under it.
    L.Str(plsqlpackages_cpp::kCrLf + L.TextOf(ExceptionToken) + plsqlpackages_cpp::kCrLf);
    plsqlstmt::NestedHandlers(ExceptionHandlers, L);
  }
  // END starts a new line. The optional end name follows after a blank, and the semicolon comes
  // with no blank.
  L.NewLine().Str(L.TextOf(end));
  if (EndNameToken != nullptr) L.Str(u" " + L.TextOf(EndNameToken));
  L.Str(L.TextOf(SemicolonToken));
}

// Each line break matches a line start in the printed text: AUTHID, IS/AS, BEGIN, EXCEPTION (only
// with handlers) and END.
void TLzPlsql_Package::ApplyLinebreaks() {
  if (AuthidClause != nullptr)
    if (TSourceToken* authid = Tok(AuthidClause->Item1)) authid->SetLinebreaksBefore(1);
  if (IsAsToken != nullptr) IsAsToken->SetLinebreaksBefore(1);
  // BEGIN at the margin, as the printer writes it.
  if (InitStatements != nullptr)
    if (TSourceToken* begin = plsqlstmt::OwnToken(Root, 3)) begin->SetLinebreaksBefore(1);
  if (ExceptionToken != nullptr && ExceptionHandlers != nullptr) ExceptionToken->SetLinebreaksBefore(1);
  if (TSourceToken* end = plsqlstmt::OwnToken(Root, 1)) end->SetLinebreaksBefore(1);
}

void TLzPlsql_Package::LayoutChildren() {
  const int indent = GlobalFmtOpt->GetIndentLen();
  // Items, initialisation statements and handlers are each laid out with a forced break and one
  // indent unit, in source order.
  for (int i = 0; i < ItemStmts->Count(); ++i) Layout(ItemStmts->GetStatements(i), this, true, indent, 0, nullptr, 0);
  if (InitStatements != nullptr) Layout(StatementSection.get(), this, true, indent, 0, nullptr, 0);
  if (ExceptionHandlers != nullptr)
    for (int i = 0; i < ExceptionHandlers->GetCount(); ++i)
      if (auto* h = dynamic_cast<TLz_Node*>(ExceptionHandlers->GetItems(i))) Layout(h, this, true, indent, 0, nullptr, 0);
}

// ---------------------------------------------------------------------------
// Trigger
// ---------------------------------------------------------------------------

TLzPlsql_Trigger::TLzPlsql_Trigger(uint8_t Vendor, const TLzNodeClass& AClass) : inherited(Vendor, AClass) {}

// The kind is Int1 of the event clause, and 0 when the trigger has no event clause.
int TLzPlsql_Trigger::EventKind() const { return EventClause != nullptr ? EventClause->Int1 : 0; }

// Returns -1 only when the root is not a trigger, and 0 otherwise.
int32_t TLzPlsql_Trigger::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_Trigger>();
  if (n == nullptr) return -1;
  CreatePrefix = dynamic_cast<TLzCreateOrReplace*>(n->CreateOrReplace);
  TriggerToken = n->TriggerToken;
  Name = dynamic_cast<TLz_Attr*>(n->TriggerName);
  TimingClause = Holder(n->Timing);
  EventClause = Holder(n->EventClause);
  WhenClause = Holder(n->WhenClause);
  CallStatement = dynamic_cast<TOracleCallSqlStatement*>(n->CallBody);
  if (Name != nullptr) Name->Analyze(this, Name, ckTriggerName);
  // The table first: the body's :new and :old columns link to it.
  if (EventKind() == kDml)
    if (auto* table = dynamic_cast<TLz_Attr*>(EventClause->Node1)) {
      // The clause kind is set on the token directly as well as through Analyze of the table name.
      TableNameToken = table->GetNameToken();
      if (TableNameToken != nullptr) TableNameToken->ClauseKind = ckTriggerTable;
      table->Analyze(this, table, ckTriggerTable);
    }
  // If the built body is not a PL/SQL block, TriggerBody stays null and the text shows only the
  // CALL statement.
  TriggerBody = dynamic_cast<TLzPlsql_Block*>(plsqlstmt::Build(n->Body, this));
  // A WHEN condition that is a PL/SQL node analyses itself within the trigger. Any other node is
  // analysed as an expression operand.
  if (WhenClause != nullptr && WhenClause->Node1 != nullptr) {
    if (auto* part = dynamic_cast<TLzPlsql_Node*>(WhenClause->Node1)) part->AnalyzeInStatement(this);
    else AnalyzeExpression(WhenClause->Node1, ckPlsqlOperand);
  }
  return 0;
}

void TLzPlsql_Trigger::ClearModelFields() {
  inherited::ClearModelFields();
  TableNameToken = nullptr;
  CreatePrefix = nullptr;
  Name = nullptr;
  TriggerToken = nullptr;
  TriggerBody = nullptr;
  TimingClause = nullptr;
  EventClause = nullptr;
  WhenClause = nullptr;
  CallStatement = nullptr;
}

// Every reference into the parse tree goes, the table token with them.
int32_t TLzPlsql_Trigger::ClearReferences() {
  // The body's own references are cleared before its pointer is dropped, because afterwards
  // nothing can reach it. The inherited part is cleared last.
  if (TriggerBody != nullptr) TriggerBody->ClearReferences();
  TableNameToken = nullptr;
  CreatePrefix = nullptr;
  Name = nullptr;
  TriggerToken = nullptr;
  TriggerBody = nullptr;
  TimingClause = nullptr;
  EventClause = nullptr;
  WhenClause = nullptr;
  CallStatement = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_Trigger::TextForm(TLzTextForm& L) {
  const int kind = EventKind();
  // Each event is a holder. The separator between events i and i+1 is read from event i+1's
  // SeparatorToken and written after event i. With three events, event 0 gets event 1's separator,
  // event 1 gets event 2's, and event 2 gets none.
  TLz_List* events = EventClause != nullptr ? EventClause->List1 : nullptr;
  const int count = events != nullptr ? events->GetCount() : 0;
  auto event = [events](int I) { return Holder(events->GetItems(I)); };
  auto separatorAfter = [events, count](int I) -> TSourceToken* {
    if (I + 1 >= count) return nullptr;
    auto* next = dynamic_cast<TLz_Node*>(events->GetItems(I + 1));
    return next != nullptr ? next->SeparatorToken : nullptr;
  };
  TLz_Node* referencing = EventClause != nullptr ? dynamic_cast<TLz_Node*>(EventClause->Item(6)) : nullptr;
  TLz_DummyNode* forEachRow = EventClause != nullptr ? Holder(EventClause->Item(7)) : nullptr;
  if (L.Walk()) {
    L.Cat(CreatePrefix).Cat(TriggerToken).Cat(Name);
    WalkWords(TimingClause, L);
    for (int i = 0; i < count; ++i) {
      TLz_DummyNode* e = event(i);
      if (e == nullptr) continue;
      L.Cat(e->Item1);
      // Database events write only Item1. Other kinds add Item(2), and only DML events add their
      // column list.
      if (kind != kDatabaseEvent) L.Cat(e->Item(2));
      if (kind == kDml) L.List(e->List1);
      L.Cat(separatorAfter(i));
    }
    if (EventClause != nullptr) {
      L.Cat(EventClause->Item1);
      if (kind == kDml) {
        // Items 2 to 5 are written as a group, and only when Item(2) is present.
        if (EventClause->Item(2) != nullptr)
          for (int i = 2; i <= 5; ++i) L.Cat(EventClause->Item(i));
        L.Cat(EventClause->Node1).Cat(referencing);
        if (forEachRow != nullptr) L.Cat(forEachRow->Item1).Cat(forEachRow->Item(2)).Cat(forEachRow->Item(3));
      } else {
        L.Cat(EventClause->Item(2));
        if (EventClause->Item(3) != nullptr) L.Cat(EventClause->Item(3)).Cat(EventClause->Item(4));
      }
    }
    if (WhenClause != nullptr) L.Cat(WhenClause->Item1).Cat(WhenClause->Item(2)).Cat(WhenClause->Node1).Cat(WhenClause->Item(3));
    L.Cat(TriggerBody).Cat(CallStatement).Cat(SemicolonToken);
    return;
  }
  WideString t = L.TextOf(CreatePrefix);
  // The blank is added only when there is a CREATE prefix, so the text never starts with a blank.
  if (!t.empty()) t += u" ";
  t += L.TextOf(TriggerToken) + u" " + L.TextOf(Name);
  // The timing clause starts a new line, indented one unit.
  if (TimingClause != nullptr) t = EnsureTrailingLineBreak(t) + Indent() + Words(TimingClause, L);
  WideString p;
  // p collects each part with a leading blank. TrimText later drops the first blank, while line
  // breaks inside p stay.
  for (int i = 0; i < count; ++i) {
    TLz_DummyNode* e = event(i);
    if (e == nullptr) continue;
    p += u" " + L.TextOf(e->Item1);
    if (kind != kDatabaseEvent && e->Item(2) != nullptr) p += u" " + L.TextOf(e->Item(2));
    if (kind == kDml && e->List1 != nullptr) p += u" " + ListToPrettyText(e->List1, false);
    if (TSourceToken* sep = separatorAfter(i)) p += u" " + L.TextOf(sep);
  }
  if (EventClause != nullptr) {
    p += u" " + L.TextOf(EventClause->Item1);
    if (kind == kDml) {
      if (EventClause->Item(2) != nullptr)
        for (int i = 2; i <= 5; ++i) p += u" " + L.TextOf(EventClause->Item(i));
      p += u" " + L.TextOf(EventClause->Node1);
      // REFERENCING and the item-7 words each start their own line inside p, indented one unit.
      if (referencing != nullptr) p = EnsureTrailingLineBreak(p) + Indent() + L.TextOf(referencing);
      if (forEachRow != nullptr)
        p = EnsureTrailingLineBreak(p) + Indent() + L.TextOf(forEachRow->Item1) + u" " + L.TextOf(forEachRow->Item(2)) +
            u" " + L.TextOf(forEachRow->Item(3));
    } else {
      p += u" " + L.TextOf(EventClause->Item(2));
      // Items 3 and 4 of a non-DML clause are joined with no blanks between or before them.
      if (EventClause->Item(3) != nullptr) p += L.TextOf(EventClause->Item(3)) + L.TextOf(EventClause->Item(4));
    }
  }
  t += u" " + TrimText(p);
  if (WhenClause != nullptr) {
    WideString w = L.TextOf(WhenClause->Item1) + u" " + L.TextOf(WhenClause->Item(2)) + u" ";
    // Later lines of the condition are indented by the last line length of w plus one. If w ends
    // with a 7-character line, each following line gets 8 columns.
    w += IndentSubsequentLines(L.TextOf(WhenClause->Node1), LastLineLength(w) + 1) + u" " + L.TextOf(WhenClause->Item(3));
    t = EnsureTrailingLineBreak(t) + Indent() + w;
  }
  L.Str(t);
  // The body and the CALL statement each start a new line. The semicolon follows directly.
  if (TriggerBody != nullptr) L.NewLine().Cat(TriggerBody);
  if (CallStatement != nullptr) L.NewLine().Cat(CallStatement);
  L.Str(L.TextOf(SemicolonToken));
}

void TLzPlsql_Trigger::ApplyLinebreaks() {
  const int indent = GlobalFmtOpt->GetIndentLen();
  // This lambda puts a token on its own line at one indent unit, as the printed text does. A null
  // token is ignored.
  auto onOwnLine = [indent](TSourceToken* T) {
    if (T == nullptr) return;
    T->SetLinebreaksBefore(1);
    T->SetSpacesBefore(indent);
  };
  if (TimingClause != nullptr) onOwnLine(Tok(TimingClause->Item1));
  if (EventKind() == kDml) {
    if (auto* referencing = dynamic_cast<TLz_Node*>(EventClause->Item(6))) onOwnLine(referencing->GetStartToken());
    if (TLz_DummyNode* forEachRow = Holder(EventClause->Item(7))) onOwnLine(Tok(forEachRow->Item1));
  }
  if (WhenClause != nullptr) onOwnLine(Tok(WhenClause->Item1));
}

// REFERENCING and the WHEN condition are laid out without a forced break, and the condition is
// given the WHEN token as well. The body and the CALL statement are forced onto new lines with no
// extra indent.
void TLzPlsql_Trigger::LayoutChildren() {
  if (EventKind() == kDml)
    if (auto* referencing = dynamic_cast<TLz_Node*>(EventClause->Item(6))) Layout(referencing, this, false, 0, 0, nullptr, 0);
  if (WhenClause != nullptr && WhenClause->Node1 != nullptr)
    Layout(WhenClause->Node1, this, false, 0, 0, Tok(WhenClause->Item1), 0);
  if (TriggerBody != nullptr) Layout(TriggerBody, this, true, 0, 0, nullptr, 0);
  if (CallStatement != nullptr) Layout(CallStatement, this, true, 0, 0, nullptr, 0);
}

// When the node is not a trigger, Text receives an error message naming the node's class instead
// of any SQL.
void TLzPlsql_TriggerPP::GetPrettyText(WideString& Text) {
  auto* trigger = dynamic_cast<TLzPlsql_Trigger*>(Node());
  if (trigger == nullptr) {
    Text = u"Owner class should be TLzPlsql_trigger, error classtype:" +
           (Node() != nullptr ? Node()->ClassName() : WideString());
    return;
  }
  Text = trigger->PrettyText();
}

// ---------------------------------------------------------------------------
// Object type, its attributes and its methods
// ---------------------------------------------------------------------------

void TLzPlsql_AttributeDatatype::TextForm(TLzTextForm& L) { L.Cat(NameToken).Sp(DataType); }

int32_t TLzPlsql_AttributeDatatype::ClearReferences() {
  NameToken = nullptr;
  DataType = nullptr;
  return inherited::ClearReferences();
}

// The data type's start token is added to the layout parent's align list.
// CreateType::LayoutChildren calls AlignMarkedTokens after laying out the attributes, so the data
// types of sibling attributes line up. Nothing is added without a parent or a data type.
void TLzPlsql_AttributeDatatype::MarkAlignTokens() {
  TLz_Node* parent = LayoutParentOf(this);
  if (parent == nullptr || DataType == nullptr) return;
  if (TSourceToken* start = DataType->GetStartToken()) parent->AlignTokens().Add(start);
}

void TLzPlsql_ElementSpec::TextForm(TLzTextForm& L) {
  // The heading is the built Heading statement when ReadRoot made one. Otherwise it is the member
  // spec, and failing that the map/order spec.
  TLzVisitedAbs* heading = Heading != nullptr ? static_cast<TLzVisitedAbs*>(Heading)
                                              : static_cast<TLzVisitedAbs*>(MemberSpec != nullptr ? MemberSpec : MapOrderSpec);
  if (L.Walk()) {
    if (Modifiers != nullptr)
      for (int i = 0; i < Modifiers->GetCount(); ++i) WalkWords(Holder(Modifiers->GetItems(i)), L);
    L.Cat(heading);
    return;
  }
  WideString t;
  // Modifier holders are joined with single blanks. Items that are not holders are skipped.
  if (Modifiers != nullptr)
    for (int i = 0; i < Modifiers->GetCount(); ++i) {
      TLz_DummyNode* m = Holder(Modifiers->GetItems(i));
      if (m == nullptr) continue;
      if (!t.empty()) t += u" ";
      t += Words(m, L);
    }
  if (L.Pretty()) {
    if (Modifiers != nullptr) t += u" ";
    // In pretty form, later lines of the heading line up one column past the blank. A 12-character
    // modifier text plus the blank is 13 long, so later lines get 14 columns.
    if (heading != nullptr) t += IndentSubsequentLines(L.TextOf(heading), LastLineLength(t) + 1);
  } else if (heading != nullptr) {
    t += u" " + L.TextOf(heading);
  }
  L.Str(t);
}

int32_t TLzPlsql_ElementSpec::ClearReferences() {
  Modifiers = nullptr;
  MemberSpec = nullptr;
  MapOrderSpec = nullptr;
  Heading = nullptr;
  return inherited::ClearReferences();
}

void TLzPlsql_ElementSpec::LayoutChildren() {
  TLz_Node* heading = Heading != nullptr ? Heading : (MemberSpec != nullptr ? MemberSpec : MapOrderSpec);
  if (heading == nullptr) return;
  // The heading is laid out at the column of its own start token within this element, so the
  // layout keeps the place after the modifiers.
  Layout(heading, this, false, 0, GetTokenColumn(this, heading->GetStartToken(), true), nullptr, 0);
}

TLzPlsql_CreateType::TLzPlsql_CreateType(uint8_t Vendor, const TLzNodeClass& AClass)
    : inherited(Vendor, AClass), MemberStmts(plsqlstmt::NewList()) {}

// Returns -1 when the root is not a type, and 0 otherwise; the result of BuildItems is not used.
// Element spec headings are built before the body members.
int32_t TLzPlsql_CreateType::ReadRoot() {
  auto* n = RootAs<_TLzPlsql_CreateType>();
  if (n == nullptr) return -1;
  CreatePrefix = dynamic_cast<TLzCreateOrReplace*>(n->CreateOrReplace);
  TypeToken = n->TypeToken;
  BodyToken = n->BodyToken;
  Name = dynamic_cast<TLz_Attr*>(n->TypeName);
  OidToken = n->OidToken;
  OidValueToken = n->OidValueToken;
  AuthidToken = n->AuthidToken;
  AuthidValueToken = n->AuthidValueToken;
  IsAsToken = n->IsAsToken;
  ObjectToken = n->ObjectToken;
  UnderToken = n->UnderToken;
  SupertypeName = dynamic_cast<TLz_Attr*>(n->SupertypeName);
  LeftParenToken = n->LeftParenToken;
  Attributes = n->Attributes;
  ElementsCommaToken = n->ElementSpecCommaToken;
  ElementSpecs = n->ElementSpecs;
  RightParenToken = n->RightParenToken;
  FinalClause = Holder(n->FinalClause);
  InstantiableClause = Holder(n->InstantiableClause);
  BodyMembers = n->BodyMembers;
  EndToken = n->EndToken;
  // The headings of the methods are statements for their texts only: they
  // are not analysed beyond their own reading.
  if (ElementSpecs != nullptr)
    for (int i = 0; i < ElementSpecs->GetCount(); ++i)
      if (auto* spec = dynamic_cast<TLzPlsql_ElementSpec*>(ElementSpecs->GetItems(i)))
        spec->Heading = plsqlstmt::Build(spec->MemberSpec != nullptr ? spec->MemberSpec : spec->MapOrderSpec, this);
  BuildItems(BodyMembers, this, MemberStmts.get());
  return 0;
}

void TLzPlsql_CreateType::ClearModelFields() {
  inherited::ClearModelFields();
  // Each spec's Heading is reset before ElementSpecs is dropped, because after that the specs can
  // no longer be reached.
  if (ElementSpecs != nullptr)
    for (int i = 0; i < ElementSpecs->GetCount(); ++i)
      if (auto* spec = dynamic_cast<TLzPlsql_ElementSpec*>(ElementSpecs->GetItems(i))) spec->Heading = nullptr;
  CreatePrefix = nullptr;
  TypeToken = nullptr;
  Name = nullptr;
  SupertypeName = nullptr;
  OidToken = nullptr;
  OidValueToken = nullptr;
  AuthidToken = nullptr;
  AuthidValueToken = nullptr;
  ElementsCommaToken = nullptr;
  IsAsToken = nullptr;
  ObjectToken = nullptr;
  UnderToken = nullptr;
  LeftParenToken = nullptr;
  RightParenToken = nullptr;
  FinalClause = nullptr;
  InstantiableClause = nullptr;
  Attributes = nullptr;
  ElementSpecs = nullptr;
  BodyToken = nullptr;
  EndToken = nullptr;
  BodyMembers = nullptr;
  if (MemberStmts != nullptr) MemberStmts->Clear();
}

// Every reference into the parse tree goes, those of its parts with them.
int32_t TLzPlsql_CreateType::ClearReferences() {
  // Attributes, element specs and member statements clear their references first. ClearModelFields
  // then drops the lists used to reach them, so this order cannot be reversed.
  for (TLz_List* parts : {Attributes, ElementSpecs})
    if (parts != nullptr)
      for (int i = 0; i < parts->GetCount(); ++i)
        if (auto* part = dynamic_cast<TLzPlsql_Node*>(parts->GetItems(i))) part->ClearReferences();
  for (int i = 0; i < MemberStmts->Count(); ++i)
    if (auto* member = dynamic_cast<TLzPlsql_Stmt*>(MemberStmts->GetStatements(i))) member->ClearReferences();
  ClearModelFields();
  return inherited::ClearReferences();
}

void TLzPlsql_CreateType::TextForm(TLzTextForm& L) {
  // The parenthesised attribute and method list is printed only for an OBJECT type or a subtype
  // (UNDER with a supertype).
  const bool withAttributes = ObjectToken != nullptr || SupertypeName != nullptr;
  if (L.Walk()) {
    L.Cat(CreatePrefix).Cat(TypeToken).Cat(BodyToken).Cat(Name);
    if (OidToken != nullptr) L.Cat(OidToken).Cat(OidValueToken);
    if (AuthidToken != nullptr) L.Cat(AuthidToken).Cat(AuthidValueToken);
    L.Cat(IsAsToken);
    if (ObjectToken != nullptr) L.Cat(ObjectToken);
    else if (UnderToken != nullptr) L.Cat(UnderToken).Cat(SupertypeName);
    if (withAttributes) {
      L.Cat(LeftParenToken);
      plsqlstmt::WalkWithSeparators(L, Attributes);
      if (ElementSpecs != nullptr) {
        L.Cat(ElementsCommaToken);
        plsqlstmt::WalkWithSeparators(L, ElementSpecs);
      }
      L.Cat(RightParenToken);
    }
    if (BodyMembers != nullptr) {
      for (int i = 0; i < MemberStmts->Count(); ++i) L.Cat(MemberStmts->GetStatements(i));
      L.Cat(EndToken);
    }
    WalkWords(FinalClause, L);
    WalkWords(InstantiableClause, L);
    L.Cat(SemicolonToken);
    return;
  }
  // The items of a list, each but the last followed by "," and a line end.
  auto joined = [&L](TLz_List* List) {
    // A null list gives an empty string. Three items give "a," line end "b," line end "c", with no
    // comma after the last.
    WideString a;
    if (List == nullptr) return a;
    for (int i = 0; i < List->GetCount(); ++i) {
      a += L.TextOf(List->GetItems(i));
      if (i + 1 < List->GetCount()) {
        a += u",";
        EnsureTrailingLineBreakInPlace(a);
      }
    }
    return a;
  };
  WideString t = L.TextOf(CreatePrefix) + u" " + L.TextOf(TypeToken);
  if (BodyToken != nullptr) t += u" " + L.TextOf(BodyToken);
  t += u" " + L.TextOf(Name);
  if (OidToken != nullptr) t += u" " + L.TextOf(OidToken) + u" " + L.TextOf(OidValueToken);
  if (AuthidToken != nullptr) t += u" " + L.TextOf(AuthidToken) + u" " + L.TextOf(AuthidValueToken);
  if (IsAsToken != nullptr) t += u" " + L.TextOf(IsAsToken);
  if (ObjectToken != nullptr) t += u" " + L.TextOf(ObjectToken);
  else if (UnderToken != nullptr) t += u" " + L.TextOf(UnderToken) + u" " + L.TextOf(SupertypeName);
  if (withAttributes) {
    if (L.Pretty()) {
      // "(" and ")" on lines of their own, one attribute or method a line.
      t = EnsureTrailingLineBreak(t) + Indent() + L.TextOf(LeftParenToken);
      WideString a = joined(Attributes);
      // The comma token between attributes and methods starts its own line, before the first
      // method.
      if (ElementSpecs != nullptr) a = EnsureTrailingLineBreak(a) + L.TextOf(ElementsCommaToken) + joined(ElementSpecs);
      // Following lines are indented by the length of the "(" line, so every entry lines up just
      // past the parenthesis. With a 2-blank indent, that is 3 columns.
      t += IndentSubsequentLines(a, LastLineLength(t));
      t = EnsureTrailingLineBreak(t) + Indent() + L.TextOf(RightParenToken);
    } else {
      t += u" " + L.TextOf(LeftParenToken);
      t += IndentSubsequentLines(joined(Attributes), LastLineLength(t));
      if (ElementSpecs != nullptr) {
        // Without pretty form, the comma stays at the end of the attribute line, and the methods
        // start the next line at the column after "(".
        t = EnsureTrailingLineBreak(t + L.TextOf(ElementsCommaToken));
        t += IndentSubsequentLines(joined(ElementSpecs), LastLineLength(t));
      }
      t += L.TextOf(RightParenToken);
    }
  }
  L.Str(t);
  if (BodyMembers != nullptr) {
    // Body members are nested under the heading, one statement after another, and END starts a new
    // line.
    plsqlstmt::NestedBlock(L.NewLine(), [this](TLzTextForm& M) { plsqlstmt::Stacked(MemberStmts.get(), M); });
    L.NewLine().Cat(EndToken);
  }
  // Here FINAL and INSTANTIABLE follow on the same line after a blank. ApplyLinebreaks moves them
  // onto lines of their own.
  if (FinalClause != nullptr) L.Str(u" " + Words(FinalClause, L));
  if (InstantiableClause != nullptr) L.Str(u" " + Words(InstantiableClause, L));
  L.Str(L.TextOf(SemicolonToken));
}

void TLzPlsql_CreateType::ApplyLinebreaks() {
  const TLzFmtOpt& o = *GlobalFmtOpt;
  // Comma breaks start from the second attribute, because only later items carry a separator
  // token. Wrapped list style and the hidden-comma option decide the break.
  if ((ObjectToken != nullptr || SupertypeName != nullptr) && Attributes != nullptr)
    for (int i = 1; i < Attributes->GetCount(); ++i)
      if (auto* a = dynamic_cast<TLz_Node*>(Attributes->GetItems(i)))
        SetCommaLinebreak(a->SeparatorToken, o.Misc_List_Style == asWrapped, o.HiddenCommaOption, 0);
  // END of a type body, FINAL and INSTANTIABLE each start a new line.
  if (BodyMembers != nullptr && EndToken != nullptr) EndToken->SetLinebreaksBefore(1);
  if (FinalClause != nullptr)
    if (TSourceToken* t = Tok(FinalClause->Item1)) t->SetLinebreaksBefore(1);
  if (InstantiableClause != nullptr)
    if (TSourceToken* t = Tok(InstantiableClause->Item1)) t->SetLinebreaksBefore(1);
}

void TLzPlsql_CreateType::LayoutChildren() {
  if (ObjectToken != nullptr || SupertypeName != nullptr) {
    // Attributes are laid out and their marked data types aligned before the element specs are
    // laid out with forced breaks. The specs therefore take no part in the attribute alignment.
    LayoutIndented(Attributes, this, false);
    AlignMarkedTokens();
    LayoutIndented(ElementSpecs, this, true);
  }
  const int indent = GlobalFmtOpt->GetIndentLen();
  // Body member statements are forced onto new lines, indented one unit under the heading.
  for (int i = 0; i < MemberStmts->Count(); ++i) Layout(MemberStmts->GetStatements(i), this, true, indent, 0, nullptr, 0);
}
