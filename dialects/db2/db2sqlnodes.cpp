/*
 * Defines how the DB2 dialect's statement and clause nodes walk their children, print themselves
 * and lay themselves out. Each ForEachChild hands every token and child node to the callback in
 * source order. The db2walks helpers do the same for generic holder nodes, holder lists, column
 * lists and terminated statement lists. A routine parameter joins the parts it has into text and
 * marks its type for column alignment. The MERGE WHEN clause turns its action holder's lists into
 * field lists in BuildFieldLists; its ForEachChild, Text and layout methods read those field
 * lists, which stay empty until that runs.
 */
#include "dialects/db2/db2sqlnodes.h"

#include "core/layoutengine.h"
#include "core/sourcetoken.h"
#include "core/texthelpers.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/sqlstatement.h"

LZ_DEFINE_NODE_ROWS(TESSARO_DB2_NODES)

namespace {

// Visits the node's own token list, which holds tokens attached beyond its named fields; a node
// without one adds nothing.
void OwnTokens(TLz_Node* Node, TLzChildFn Fn) {
  if (Node->TokenList == nullptr) return;
  for (TSourceToken* t : Node->TokenList) Fn(t);
}

}  // namespace

bool _TDb2SetVariableStatement::ForEachChild(TLzChildFn Fn) {
  Fn(SetKeyword);
  EnumNodeList(SetList, true, Fn);
  OwnTokens(this, Fn);
  return true;
}

bool _TDb2PredicateSpecification::ForEachChild(TLzChildFn Fn) {
  Fn(PredicatesKeyword);
  Fn(LeftParen);
  Fn(WhenKeyword);
  Fn(Operator);
  Fn(ComparisonValue);
  // The EXPRESSION AS name group is optional and is visited only when its first word is present.
  if (ExpressionKeyword != nullptr) {
    Fn(ExpressionKeyword);
    Fn(AsKeyword);
    Fn(ExpressionName);
  }
  // Form 2 visits index exploitation before the data filter, and every other form visits them the
  // other way round, so the walk follows the order the clauses were written in.
  if (Form == 2) {
    Fn(IndexExploitation);
    Fn(DataFilter);
  } else {
    Fn(DataFilter);
    Fn(IndexExploitation);
  }
  Fn(RightParen);
  return true;
}

namespace db2walks {

// Walks a generic holder in this order: Item1 through Item8, Node1, Attr, each List1 entry after
// its separator, then its own tokens. Nil items are passed to Fn too. A node that is not a holder
// is passed to Fn whole.
void Holder(TLz_Node* Node, TLzChildFn Fn) {
  auto* h = dynamic_cast<TLz_DummyNode*>(Node);
  if (h == nullptr) {
    Fn(Node);
    return;
  }
  for (int n = 1; n <= 8; ++n) Fn(h->Item(n));
  Fn(h->Node1);
  Fn(h->Attr);
  if (h->List1 != nullptr)
    for (TLzVisitedAbs* item : h->List1->Items) {
      Fn(ItemSeparator(item));
      Fn(item);
    }
  OwnTokens(h, Fn);
}

void Option(TLz_Node* Node, TLzChildFn Fn) {
  auto* h = dynamic_cast<TLz_DummyNode*>(Node);
  // Only option kind 23, the SOURCE option, has its own field order; every other kind, and any
  // node that is not a holder, takes the generic Holder walk.
  if (h == nullptr || h->Int1 != 23) {
    Holder(Node, Fn);
    return;
  }
  // SOURCE name ( types ), or SOURCE SPECIFIC name.
  Fn(h->Item1);
  Fn(h->Node1);
  Fn(h->Item2());
  Fn(h->Item3());
  Fn(h->Item4());
  EnumNodeList(h->List1, true, Fn);
  Fn(h->Item5());
}

// Each column entry is a holder visited as separator, Item1, Node1, Item2 and Item3; entries that
// are not holders are skipped.
void Columns(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    auto* column = dynamic_cast<TLz_DummyNode*>(AsNode(item));
    if (column == nullptr) continue;
    Fn(column->SeparatorToken);
    Fn(column->Item1);
    Fn(column->Node1);
    Fn(column->Item2());
    Fn(column->Item3());
  }
}

void Holders(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TLz_Node* node = AsNode(item);
    if (node == nullptr) continue;
    // The separator comes first so a comma is visited before the entry it introduces.
    Fn(node->SeparatorToken);
    Holder(node, Fn);
  }
}

void Statements(TLz_List* List, TLzChildFn Fn) {
  if (List == nullptr) return;
  for (TLzVisitedAbs* item : List->Items) {
    TLz_Node* node = AsNode(item);
    if (node == nullptr) continue;
    Fn(node);
    // Each statement is followed by its terminator token, the order in which Terminated stores
    // them.
    Fn(node->GetTerminatorToken());
  }
}

}  // namespace db2walks

bool _TDb2SqlProcedureStatement::ForEachChild(TLzChildFn Fn) {
  Fn(BeginLabel);
  Fn(StatementNode);
  return true;
}

bool _TDb2DummyStmt::ForEachChild(TLzChildFn Fn) {
  OwnTokens(this, Fn);
  return true;
}

// ---------------------------------------------------------------------------
// Routine parameter
// ---------------------------------------------------------------------------

WideString TLz_Db2FuncParam::Text(bool Pretty) {
  WideString t;
  for (TLzVisitedAbs* part : {static_cast<TLzVisitedAbs*>(ParamMode), static_cast<TLzVisitedAbs*>(ParamName),
                              static_cast<TLzVisitedAbs*>(ParamType), static_cast<TLzVisitedAbs*>(AsKeyword),
                              static_cast<TLzVisitedAbs*>(LocatorKeyword)}) {
    // Absent parts are skipped and the rest are joined by single spaces, so a parameter with only
    // a name and a type prints as "name type" with no doubled blanks.
    if (part == nullptr) continue;
    if (!t.empty()) t += u' ';
    t += Pretty ? ItemAsPrettyText(part) : ItemAsText(part);
  }
  return t;
}

WideString TLz_Db2FuncParam::GetAsText() { return Text(false); }

WideString TLz_Db2FuncParam::GetAsPrettyText() { return Text(true); }

void TLz_Db2FuncParam::MarkAlignTokens() {
  // The wrapped parameter style and untyped parameters add no alignment mark.
  if (GlobalFmtOpt->Parameters_Style == asWrapped || ParamType == nullptr) return;
  TLz_Node* parent = LayoutParentOf(this);
  if (parent == nullptr) return;
  // The type's first token is registered with the enclosing layout node so that sibling
  // parameters' types can line up in one column.
  if (TSourceToken* mark = ParamType->GetStartToken()) parent->AlignTokens().Add(mark);
}

// ---------------------------------------------------------------------------
// MERGE WHEN clause
// ---------------------------------------------------------------------------

TLz_Db2MergeWhenClauseItem::TLz_Db2MergeWhenClauseItem(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  InsertValueFields = TLzFieldList::Create(false);
  UpdateSetFields = TLzFieldList::Create(false);
  InsertColumnFields = TLzFieldList::Create(false);
}

TLz_Db2MergeWhenClauseItem::~TLz_Db2MergeWhenClauseItem() {
  ClearFields();
  delete InsertValueFields;
  delete UpdateSetFields;
  delete InsertColumnFields;
}

void TLz_Db2MergeWhenClauseItem::ClearFields() {
  for (TLzFieldList* list : {InsertValueFields, UpdateSetFields, InsertColumnFields}) {
    if (list == nullptr) continue;
    // Each field is deleted before the list is cleared, so these lists are emptied through
    // ClearFields rather than through Clear alone.
    for (int i = 0; i < list->Count(); ++i) delete list->GetFields(i);
    list->Clear();
  }
}

namespace {

TSourceToken* Tok(TLzVisitedAbs* Item) { return AsSourceToken(Item); }
WideString TokText(TLzVisitedAbs* Item, bool Pretty) {
  TSourceToken* t = Tok(Item);
  if (t == nullptr) return WideString();
  return Pretty ? t->GetAsPrettyText() : t->GetAsText();
}
WideString NodeText(TLz_Node* Node, bool Pretty) {
  if (Node == nullptr) return WideString();
  return Pretty ? Node->GetAsPrettyText() : Node->GetAsText();
}

}  // namespace

void TLz_Db2MergeWhenClauseItem::BuildFieldLists(TLz_Db2MergeWhenClauseItem* Item, TCustomSqlStatement* Merge) {
  if (Item == nullptr || Merge == nullptr) return;
  // A second analysis starts from empty lists.
  Item->ClearFields();
  TLz_DummyNode* action = Item->MatchAction;
  if (action == nullptr) return;
  try {
    // Each field copies its source node's separator so the printed list keeps its commas, and
    // Merge->BuildField analyses Value into the field.
    auto add = [&](TLz_Node* Source, TLz_Node* Value, TLzFieldList* Into) {
      auto* field = new TLzField(Item);
      field->SetSourceNode(Source);
      field->SeparatorToken = Source->SeparatorToken;
      Into->Add(field);
      Merge->BuildField(Value, field);
    };
    // Action kind 1 holds assignments in List1; each assignment is both the source and the value
    // of its field.
    if (action->Int1 == 1) {
      if (action->List1 != nullptr)
        for (TLzVisitedAbs* entry : action->List1->Items)
          if (TLz_Node* assignment = AsNode(entry)) add(assignment, assignment, Item->UpdateSetFields);
    } else if (action->Int1 == 2) {
      // For action kind 2, List1 fills the column fields and List2 the value fields; entries that
      // are not result targets are skipped.
      auto fill = [&](TLz_List* Items, TLzFieldList* Into) {
        if (Items == nullptr) return;
        for (TLzVisitedAbs* entry : Items->Items)
          if (auto* target = dynamic_cast<TLz_ResTarget*>(entry)) add(target, target->ValueExpr, Into);
      };
      fill(action->List1, Item->InsertColumnFields);
      fill(action->List2(), Item->InsertValueFields);
    }
  } catch (...) {
    // The fields built so far stay in their lists.
  }
}

bool TLz_Db2MergeWhenClauseItem::ForEachChild(TLzChildFn Fn) {
  Fn(WhenKeyword);
  if (MatchCondition != nullptr) {
    Fn(MatchCondition->Item1);
    Fn(MatchCondition->Item2());
    Fn(MatchCondition->Item3());
    Fn(MatchCondition->Node1);
  }
  Fn(ThenKeyword);
  if (TLz_DummyNode* a = MatchAction) {
    // The visit order matches Text: for kind 1 the two leading words then the set fields; for kind
    // 2 the column fields and value fields between their tokens; for kind 3 one word.
    if (a->Int1 == 1) {
      Fn(a->Item1);
      Fn(a->Item2());
      Fn(UpdateSetFields);
    } else if (a->Int1 == 2) {
      Fn(a->Item1);
      Fn(a->Item2());
      Fn(InsertColumnFields);
      Fn(a->Item3());
      Fn(a->Item4());
      Fn(a->Item5());
      Fn(InsertValueFields);
      Fn(a->Item6());
    } else if (a->Int1 == 3) {
      Fn(a->Item1);
    }
  }
  Fn(SignalStmt);
  return true;
}

WideString TLz_Db2MergeWhenClauseItem::Text(bool Pretty) {
  WideString s = TokText(WhenKeyword, Pretty);
  if (TLz_DummyNode* c = MatchCondition) {
    for (TLzVisitedAbs* t : {c->Item1, c->Item2(), c->Item3()})
      if (Tok(t) != nullptr) s += u" " + TokText(t, Pretty);
    // Continuation lines of the condition are indented one past the current last line, so they
    // line up under its first character.
    if (c->Node1 != nullptr) s += u" " + IndentSubsequentLines(NodeText(c->Node1, Pretty), LastLineLength(s) + 1);
  }
  s += u" " + TokText(ThenKeyword, Pretty);
  if (TLz_DummyNode* a = MatchAction) {
    WideString part;
    auto fields = [&](TLzFieldList* List) {
      // For example, if part's last line is 10 characters long, continuation lines of the list
      // start at column 11, under its first field.
      part += u" " + IndentSubsequentLines(NodeText(List, Pretty), LastLineLength(part) + 1);
    };
    if (a->Int1 == 1) {
      part = TokText(a->Item1, Pretty) + u" " + TokText(a->Item2(), Pretty);
      fields(UpdateSetFields);
    } else if (a->Int1 == 2) {
      part = TokText(a->Item1, Pretty) + u" " + TokText(a->Item2(), Pretty);
      fields(InsertColumnFields);
      part += u" " + TokText(a->Item3(), Pretty);
      part = EnsureTrailingLineBreak(part) + TokText(a->Item4(), Pretty) + u" " + TokText(a->Item5(), Pretty);
      fields(InsertValueFields);
      part += u" " + TokText(a->Item6(), Pretty);
    } else if (a->Int1 == 3) {
      part = TokText(a->Item1, Pretty);
    }
    // The action starts on its own line two spaces in, and its later lines are shifted by the same
    // two spaces.
    s = EnsureTrailingLineBreak(s) + u"  " + IndentSubsequentLines(part, 2);
  }
  if (SignalStmt != nullptr) s = EnsureTrailingLineBreak(s) + NodeText(SignalStmt, Pretty);
  return s;
}

WideString TLz_Db2MergeWhenClauseItem::GetAsText() {
  // A non-empty text override set on the layout replaces the built text; the pretty text ignores
  // it.
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  return Text(false);
}

WideString TLz_Db2MergeWhenClauseItem::GetAsPrettyText() { return Text(true); }

void TLz_Db2MergeWhenClauseItem::ApplyLinebreaks() {
  TLz_DummyNode* a = MatchAction;
  if (a == nullptr) return;
  // Moves a token to a new line at one indent step; nil items are left alone.
  auto breakBefore = [](TLzVisitedAbs* Item) {
    if (TSourceToken* t = Tok(Item)) {
      t->SetLinebreaksBefore(1);
      t->SetSpacesBefore(GlobalFmtOpt->GetIndentLen());
    }
  };
  breakBefore(a->Item1);
  // For kind 2, Item4 also starts a new line, matching the line break Text puts before it.
  if (a->Int1 == 2) breakBefore(a->Item4());
}

void TLz_Db2MergeWhenClauseItem::LayoutChildren() {
  if (TLz_DummyNode* a = MatchAction) {
    // Each field list is laid out anchored on an action token: the update and column fields on
    // Item1, the insert values on Item4.
    if (a->Int1 == 1) Layout(UpdateSetFields, this, false, 0, 0, Tok(a->Item1), 0);
    if (a->Int1 == 2) {
      Layout(InsertColumnFields, this, false, 0, 0, Tok(a->Item1), 0);
      Layout(InsertValueFields, this, false, 0, 0, Tok(a->Item4()), 0);
    }
  }
  // The SIGNAL statement is laid out one indent step in.
  if (SignalStmt != nullptr) Layout(SignalStmt, this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}
