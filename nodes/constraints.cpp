#include "nodes/constraints.h"
#include "nodes/nodeprinters.h"

#include <algorithm>
#include <string>

#include "core/clausekinds.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/nodeitems.h"
#include "platform/errors.h"

using namespace nodeitems;

namespace constraints_cpp {

// A blank and each of the items From .. To (the blank even for a missing item).
void SpItems(TLzTextForm& L, TLz_DummyNode* Node, int From, int To) {
  for (int i = From; i <= To; ++i) L.Sp(ItemOf(Node, i));
}

}  // namespace constraints_cpp

using namespace constraints_cpp;

// ---------------------------------------------------------------------------
// TLzConstraint
// ---------------------------------------------------------------------------

TLzConstraint::~TLzConstraint() {
  delete KeyColumnAttrs;
  KeyColumnAttrs = nullptr;
}

void TLzConstraint::Analyze(TLz_Node* AParent, TLzStatementLink* Statement,
                            uint8_t ClauseKind) {
  if (Statement == nullptr) return;
  auto indexName = [&] {
    if (IndexNameToken == nullptr) return;
    IndexNameToken->DBObjType = dotIndex;
    NameServicesOf(Statement).AddIndexToken(AParent, IndexNameToken, ckConstraint);
  };
  auto keyColumns = [&] {
    if (ColumnList == nullptr || ColumnList->Items.empty()) return;
    TLz_AttrList* keys = GetKeyColumnAttrs();
    keys->Clear();
    for (TLzVisitedAbs* item : ColumnList->Items)
      if (auto* attr = dynamic_cast<TLz_Attr*>(item)) keys->Add(attr);
    keys->SetNameTokensObjType(dotField);
  };
  switch (ConstraintType) {
    case ctUnique:
      if (IsTableLevel()) {
        indexName();
        keyColumns();
      }
      break;
    case ctPrimarykey:
      indexName();
      if (IsTableLevel()) keyColumns();
      break;
    case ctForeignkey:
      indexName();
      keyColumns();
      if (RefClause != nullptr) RefClause->Analyze(AParent, Statement, ClauseKind);
      break;
    case ctReference:
      if (RefClause != nullptr) RefClause->Analyze(AParent, Statement, ClauseKind);
      break;
    case ctCheck:
    case ctDefault:
      if (ColExpr != nullptr) NameServicesOf(Statement).AnalyzeExpression(ColExpr, ckConstraint);
      break;
    case ctKey:
    case ctIndex:
    case ctIndexKind13:
    case ctIndexKind14:
      indexName();
      keyColumns();
      break;
    case ctCollate:
      if (CollationToken != nullptr) CollationToken->DBObjType = dotField;
      break;
    default:
      break;
  }
}

TLz_AttrList* TLzConstraint::GetKeyColumnAttrs() {
  if (KeyColumnAttrs == nullptr) KeyColumnAttrs = new TLz_AttrList(nullptr, false);
  return KeyColumnAttrs;
}

void TLzConstraint::KeyColumns(TLzTextForm& L, bool BlankBefore) {
  if (BlankBefore)
    L.Sp(KeyColumnAttrs);
  else
    L.Cat(KeyColumnAttrs);
}

void TLzConstraint::IndexOptions(TLzTextForm& L) {
  if (IndexOptionNode == nullptr) return;
  L.Sp(IndexOptionNode->Item1);
  if (IndexOptionNode->Num1() == 1) {
    SpItems(L, IndexOptionNode, 2, 4);
  } else if (IndexOptionNode->Num1() == 2) {
    L.Sp(IndexOptionNode->Item2()).Str(u" ");
    L.Items(IndexOptionNode->List1, NodeListAsPrettyText, NodeListAsPrettyText);
    L.Sp(IndexOptionNode->Item3());
  }
}

void TLzConstraint::TextForm(TLzTextForm& L) {
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  L.Cat(LeadToken1);
  if (LeadToken1 != nullptr) L.Str(u" ");
  L.Cat(LeadToken2);
  if (LeadToken2 != nullptr) L.Str(u" ");
  auto indexType = [&] {
    if (IndexTypeNode != nullptr) SpItems(L, IndexTypeNode, 1, 3);
  };
  auto parenthesisedKeys = [&](bool BlankBeforeKeys) {
    L.Sp(OpenParenToken);
    KeyColumns(L, BlankBeforeKeys);
    L.Sp(CloseParenToken);
  };
  switch (ConstraintType) {
    case ctNotnull:
      L.Cat(NotToken).Sp(NullToken);
      break;
    case ctNull:
      L.Cat(NullToken);
      break;
    case ctUnique:
      L.Cat(UniqueToken).Opt(UniqueKeyWord).Opt(ClusterWord);
      if (IsTableLevel()) {
        L.Opt(IndexNameToken);
        indexType();
        parenthesisedKeys(false);
      }
      IndexOptions(L);
      L.Opt(TailNode);
      break;
    case ctPrimarykey:
      L.Cat(PrimaryToken).Sp(KeyToken).Opt(IndexNameToken);
      indexType();
      L.Opt(ClusterWord);
      if (IsTableLevel()) parenthesisedKeys(true);
      IndexOptions(L);
      L.Opt(TailNode);
      break;
    case ctForeignkey: {
      L.Cat(ForeignToken).Sp(KeyToken).Opt(IndexNameToken);
      bool keys = KeyColumnAttrs != nullptr && KeyColumnAttrs->Count() > 0;
      if (!keys && !L.Pretty() && KeyColumnAttrs != nullptr)
        keys = !KeyColumnAttrs->GetAsText().empty();
      if (keys) parenthesisedKeys(true);
      L.Opt(RefClause);
      break;
    }
    case ctCheck:
      L.Cat(CheckToken).Sp(OpenParenToken).Sp(ColExpr).Sp(CloseParenToken).Opt(CheckAttributesNode);
      break;
    case ctDefault:
      L.Cat(DefaultToken).Sp(ColExpr);
      if (DefaultWords1[1] != nullptr) L.Sp(DefaultWords1[0]).Sp(DefaultWords1[1]);
      if (DefaultWords2[0] != nullptr) L.Sp(DefaultWords2[0]).Sp(DefaultWords2[1]);
      break;
    case ctReference:
      if (!L.Text.empty()) L.Str(u" ");
      L.Cat(RefClause);
      break;
    case ctKey:
    case ctIndex:
      L.Cat(ConstraintType == ctKey ? KeyToken : IndexToken).Opt(IndexNameToken);
      indexType();
      parenthesisedKeys(true);
      break;
    case ctAutoIncrement:
      L.Cat(AutoIncrementToken);
      break;
    case ctTwoWords:
      L.Cat(Kind12Words[0]).Sp(Kind12Words[1]);
      break;
    case ctIndexKind13:
    case ctIndexKind14:
      L.Cat(ConstraintType == ctIndexKind13 ? KindWord13 : KindWord14);
      L.Opt(KeyToken).Opt(IndexNameToken);
      parenthesisedKeys(true);
      break;
    case ctIdentity:
      L.Cat(IdentityToken);
      if (IdentitySeed != nullptr) {
        L.Sp(OpenParenToken).Sp(IdentitySeed);
        if (IdentityComma != nullptr)
          L.Sp(IdentityComma);
        else
          L.Str(u" ,");
        L.Sp(IdentityIncrement).Sp(CloseParenToken);
      }
      break;
    case ctCollate:
      L.Cat(CollateToken).Opt(CollationToken);
      break;
    case ctOneWord:
      L.Cat(Kind17Word);
      break;
    case ctThreeWords:
      SpItems(L, Kind18Node, 1, 3);
      break;
    case ctDb2Kind19:
      L.Opt(Kind19Words[0]).Opt(Kind19Words[2]).Opt(Kind19Words[1]).Opt(Kind19Words[3]);
      break;
    case ctDb2Kind20: {
      TLz_DummyNode* clause = Kind20Node;
      L.Cat(ItemOf(clause, 1));
      SpItems(L, clause, 2, 5);
      if (ItemOf(clause, 6) != nullptr) SpItems(L, clause, 6, 7);
      TLz_DummyNode* nested = clause != nullptr ? AsDummy(clause->Node1) : nullptr;
      if (nested != nullptr) {
        SpItems(L, nested, 1, 7);
        TLz_DummyNode* inner = AsDummy(nested->Node1);
        L.Sp(ItemOf(inner, 1));
        if (ItemOf(inner, 2) != nullptr) {
          SpItems(L, inner, 2, 5);
          L.Opt(ItemOf(inner, 6));
        }
        SpItems(L, AsDummy(nested->Attr), 1, 5);
      }
      break;
    }
    case ctDb2Kind21:
      L.Cat(Kind21Node);
      break;
    case ctDb2Kind22:
    case ctDb2Kind23: {
      TLz_DummyNode* words = ConstraintType == ctDb2Kind22 ? Kind22Node : Kind23Node;
      L.Cat(ItemOf(words, 1)).Sp(ItemOf(words, 2)).Sp(ItemOf(words, 3));
      break;
    }
    default:
      break;
  }
  if (ConstraintTrailer == nullptr) return;
  if (L.Pretty()) {
    L.NewLine().Str(u"           ");
    L.Text += IndentSubsequentLines(ConstraintTrailer->GetAsPrettyText(), 11);
  } else {
    L.Sp(ConstraintTrailer);
  }
}

// ---------------------------------------------------------------------------
// TLzConstraintList
// ---------------------------------------------------------------------------

TLzConstraintList::TLzConstraintList(TLzComponent* AOwner, bool AOwnsObjects)
    : TLzConstraintList(AOwner) {
  OwnsItems = AOwnsObjects;
}

void TLzConstraintList::ClearAndFree() {
  nodeitems::TLzItemList<TLzConstraint>::ClearAndFree();
  OwnsItems = false;
}

void TLzConstraintList::TextForm(TLzTextForm& L) {
  for (size_t i = 0; i < Items.size(); ++i) {
    TLzConstraint* item = Items[i];
    L.Cat(item);
    if (item == nullptr || !item->IsTableLevel() || i + 1 == Items.size()) continue;
    TLzConstraint* next = Items[i + 1];
    TSourceToken* sep = next != nullptr ? next->SeparatorToken : nullptr;
    if (!L.Pretty())
      L.Cat(sep);
    else if (sep != nullptr)
      L.Cat(sep).NewLine();
    else
      L.Str(u" ");
  }
}

// ---------------------------------------------------------------------------
// Constraint columns
// ---------------------------------------------------------------------------

void TLzConstraintColumn::TextForm(TLzTextForm& L) { L.Cat(ColumnAttr).Opt(ColumnSuffix); }

TLzConstraintColumnList::TLzConstraintColumnList(TLzComponent* AOwner, bool AOwnsObjects)
    : TLzConstraintColumnList(AOwner) {
  OwnsItems = AOwnsObjects;
}

void TLzConstraintColumnList::TextForm(TLzTextForm& L) {
  bool first = true;
  for (TLzConstraintColumn* item : Items) {
    if (item == nullptr) continue;
    if (!first) {
      if (L.Plain())
        L.Str(u",");
      else
        L.Cat(item->SeparatorToken);
    }
    first = false;
    // The pretty form prints the columns' plain texts.
    if (L.Walk())
      L.Cat(item);
    else
      L.Str(item->GetAsText());
  }
}

// ---------------------------------------------------------------------------
// TLzConstraintRefClause
// ---------------------------------------------------------------------------

TLzConstraintRefClause::TLzConstraintRefClause(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  RefColumns = new TLzConstraintColumnList(nullptr, false);
}

TLzConstraintRefClause::~TLzConstraintRefClause() {
  delete RefColumns;  // does not own its columns: they go with the clause's components
  RefColumns = nullptr;
}

void TLzConstraintRefClause::Analyze(TLz_Node* /*AParent*/, TLzStatementLink* Statement,
                                     uint8_t /*ClauseKind*/) {
  if (Statement == nullptr) return;
  TSourceToken* table = nullptr;
  if (q_name != nullptr) {
    table = q_name->GetNameToken();
    if (table != nullptr) table->ClauseKind = ckReferencesTable;
    q_name->Analyze(Statement, this, ckReferencesTable);
  }
  if (RefColumns == nullptr) RefColumns = new TLzConstraintColumnList(nullptr, false);
  RefColumns->Clear();
  if (column_list == nullptr) return;
  for (TLzVisitedAbs* item : column_list->Items) {
    auto* attr = dynamic_cast<TLz_Attr*>(item);
    if (attr == nullptr) throw ETessaroError(u"Invalid class typecast");
    auto* column = new TLzConstraintColumn(this);
    column->ColumnAttr = attr;
    TSourceToken* name = attr->GetNameToken();
    if (attr->PartCount() > 0 && attr->relname != nullptr) {
      // t.c: t the table, c its column.
      attr->relname->DBObjType = dotTable;
      if (table != nullptr) table->GetLinkedTokens()->Add(attr->relname);
      if (TSourceToken* part = attr->Part(0)) {
        part->DBObjType = dotField;
        NameServicesOf(Statement).LinkColumnToTable(this, part, attr->relname, true);
      }
    } else if (name != nullptr) {
      name->DBObjType = dotField;
      NameServicesOf(Statement).LinkColumnToTable(this, name, table, true);
    }
    column->SeparatorToken = attr->SeparatorToken;
    RefColumns->Add(column);
  }
}

void TLzConstraintRefClause::TextForm(TLzTextForm& L) {
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  L.Cat(RefKeywordToken).Sp(q_name);
  if (L.Walk()) {
    if (ParenNode != nullptr && ParenNode->TokenList) {
      L.Cat(OwnToken(ParenNode, 0)).Cat(RefColumns).Cat(OwnToken(ParenNode, 1));
    }
  } else if (RefColumns != nullptr && RefColumns->Count() > 0) {
    L.Str(u"(").Cat(RefColumns).Str(u")");
  }
  // A missing action or match node prints nothing, not the blanks before its words.
  if (ActionNode != nullptr && KeyAction >= 1 && KeyAction <= 3) {
    SpItems(L, ActionNode, 1, 3);
    L.Opt(ItemOf(ActionNode, 4));
    if (KeyAction == 3) {
      SpItems(L, ActionNode, 5, 7);
      L.Opt(ItemOf(ActionNode, 8));
    }
  }
  if (MatchNode != nullptr && KeyMatch >= 1 && KeyMatch <= 3) SpItems(L, MatchNode, 1, 2);
  L.Opt(RefTrailer);
}

// ---------------------------------------------------------------------------
// TLzColumnDef
// ---------------------------------------------------------------------------

TLzColumnDef::TLzColumnDef(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  ColumnConstraintList = new TLzConstraintList(nullptr, false);
}

TLzColumnDef::~TLzColumnDef() {
  if (OwnsConstraintList) delete ColumnConstraintList;
  ColumnConstraintList = nullptr;
}

void TLzColumnDef::SetColumnConstraintList(TLzConstraintList* List) {
  if (List == ColumnConstraintList) return;
  if (OwnsConstraintList) delete ColumnConstraintList;
  ColumnConstraintList = List;
  OwnsConstraintList = false;
}
