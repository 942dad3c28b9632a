/*
 * Gives constraint nodes their name marking and their text. TLzConstraint::Analyze marks
 * index-name and key-column tokens according to ConstraintType and passes reference clauses on to
 * TLzConstraintRefClause::Analyze. It also fills KeyColumnAttrs, which the key-column forms later
 * print. TLzConstraint::TextForm writes the lead tokens, then the form function that kKindForms
 * holds for the constraint type, then the trailer. The list classes join their items with
 * separator tokens, and TLzColumnDef deletes its constraint list only while OwnsConstraintList is
 * set.
 */
#include "nodes/constraints.h"
#include "nodes/nodeprinters.h"

#include <algorithm>
#include <iterator>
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
  // The range includes both ends: From 2, To 5 writes items 2, 3, 4 and 5, each after a blank.
  for (int i = From; i <= To; ++i) L.Sp(ItemOf(Node, i));
}

}  // namespace constraints_cpp

using namespace constraints_cpp;

// ---------------------------------------------------------------------------
// TLzConstraint
// ---------------------------------------------------------------------------

TLzConstraint::~TLzConstraint() {
  // KeyColumnAttrs is created only by GetKeyColumnAttrs, so it is still null here for a constraint
  // whose key columns were never analyzed.
  delete KeyColumnAttrs;
  KeyColumnAttrs = nullptr;
}

// Without a statement nothing is marked. Column-level UNIQUE marks nothing, while column-level
// PRIMARY KEY marks only its index name. FOREIGN KEY, KEY, INDEX and the two index kinds mark both
// the index name and the keys.
void TLzConstraint::Analyze(TLz_Node* AParent, TLzStatementLink* Statement,
                            uint8_t ClauseKind) {
  if (Statement == nullptr) return;
  // Types the index-name token as dotIndex and registers it with the statement's name services
  // under ckConstraint.
  auto indexName = [&] {
    if (IndexNameToken == nullptr) return;
    IndexNameToken->DBObjType = dotIndex;
    NameServicesOf(Statement).AddIndexToken(AParent, IndexNameToken, ckConstraint);
  };
  auto keyColumns = [&] {
    // A missing or empty ColumnList returns before Clear, so any keys from an earlier call are
    // kept.
    if (ColumnList == nullptr || ColumnList->Items.empty()) return;
    TLz_AttrList* keys = GetKeyColumnAttrs();
    // Clearing first keeps a second Analyze on the same node from adding each key twice; items
    // that are not TLz_Attr are skipped without error.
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
      // The reference clause gets the same parent and clause kind as the constraint itself.
      if (RefClause != nullptr) RefClause->Analyze(AParent, Statement, ClauseKind);
      break;
    case ctReference:
      if (RefClause != nullptr) RefClause->Analyze(AParent, Statement, ClauseKind);
      break;
    case ctCheck:
    case ctDefault:
      // CHECK and DEFAULT carry an expression rather than key columns; it is analyzed under
      // ckConstraint.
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
  // Created on first use and returned on each later call, so Analyze and the text forms work on
  // the same list.
  if (KeyColumnAttrs == nullptr) KeyColumnAttrs = new TLz_AttrList(nullptr, false);
  return KeyColumnAttrs;
}

namespace constraints_cpp {

// ---- The text form of each constraint type, one function per row of the
// table in TLzConstraint::TextForm.

void KeyColumns(TLzConstraint& C, TLzTextForm& L, bool BlankBefore) {
  // BlankBefore picks Sp, which puts a blank before the key columns, over Cat, which joins them
  // straight on.
  if (BlankBefore)
    L.Sp(C.KeyColumnAttrs);
  else
    L.Cat(C.KeyColumnAttrs);
}

// "(", the key columns (after a blank when BlankBeforeKeys), ")".
void ParenthesisedKeys(TLzConstraint& C, TLzTextForm& L, bool BlankBeforeKeys) {
  L.Sp(C.OpenParenToken);
  KeyColumns(C, L, BlankBeforeKeys);
  L.Sp(C.CloseParenToken);
}

void IndexType(TLzConstraint& C, TLzTextForm& L) {
  // Items 1 to 3 of the index-type node, each after a blank.
  if (C.IndexTypeNode != nullptr) SpItems(L, C.IndexTypeNode, 1, 3);
}

// The index options: their first word, then the form Num1 selects.
void IndexOptions(TLzConstraint& C, TLzTextForm& L) {
  // Num1 1 adds items 2 to 4. Num1 2 adds item 2, a blank, List1 in pretty text and then item 3.
  // Any other Num1 writes only the first word.
  TLz_DummyNode* options = C.IndexOptionNode;
  if (options == nullptr) return;
  L.Sp(options->Item1);
  if (options->Num1() == 1) {
    SpItems(L, options, 2, 4);
  } else if (options->Num1() == 2) {
    L.Sp(options->Item2()).Str(u" ");
    L.Items(options->List1, NodeListAsPrettyText, NodeListAsPrettyText);
    L.Sp(options->Item3());
  }
}

void NotNullForm(TLzConstraint& C, TLzTextForm& L) { L.Cat(C.NotToken).Sp(C.NullToken); }

void NullForm(TLzConstraint& C, TLzTextForm& L) { L.Cat(C.NullToken); }

void UniqueForm(TLzConstraint& C, TLzTextForm& L) {
  L.Cat(C.UniqueToken).Opt(C.UniqueKeyWord).Opt(C.ClusterWord);
  // Only the table-level form names its index and lists key columns in parentheses; the
  // column-level form stops at its words, index options and tail.
  if (C.IsTableLevel()) {
    L.Opt(C.IndexNameToken);
    IndexType(C, L);
    ParenthesisedKeys(C, L, false);
  }
  IndexOptions(C, L);
  L.Opt(C.TailNode);
}

void PrimaryKeyForm(TLzConstraint& C, TLzTextForm& L) {
  L.Cat(C.PrimaryToken).Sp(C.KeyToken).Opt(C.IndexNameToken);
  IndexType(C, L);
  L.Opt(C.ClusterWord);
  // The key list follows PRIMARY KEY only at table level, and there it comes after a blank, unlike
  // UNIQUE's.
  if (C.IsTableLevel()) ParenthesisedKeys(C, L, true);
  IndexOptions(C, L);
  L.Opt(C.TailNode);
}

void ForeignKeyForm(TLzConstraint& C, TLzTextForm& L) {
  L.Cat(C.ForeignToken).Sp(C.KeyToken).Opt(C.IndexNameToken);
  // Keys are written when the list holds entries. In the non-pretty form, a list with no entries
  // but some text is written as well.
  bool keys = C.KeyColumnAttrs != nullptr && C.KeyColumnAttrs->Count() > 0;
  if (!keys && !L.Pretty() && C.KeyColumnAttrs != nullptr) keys = !C.KeyColumnAttrs->GetAsText().empty();
  if (keys) ParenthesisedKeys(C, L, true);
  L.Opt(C.RefClause).Opt(C.CheckAttributesNode);
}

void CheckForm(TLzConstraint& C, TLzTextForm& L) {
  L.Cat(C.CheckToken).Sp(C.OpenParenToken).Sp(C.ColExpr).Sp(C.CloseParenToken).Opt(C.CheckAttributesNode);
}

void DefaultForm(TLzConstraint& C, TLzTextForm& L) {
  L.Cat(C.DefaultToken).Sp(C.ColExpr);
  // The first pair is written only when its second word exists, the second pair only when its
  // first word exists.
  if (C.DefaultWords1[1] != nullptr) L.Sp(C.DefaultWords1[0]).Sp(C.DefaultWords1[1]);
  if (C.DefaultWords2[0] != nullptr) L.Sp(C.DefaultWords2[0]).Sp(C.DefaultWords2[1]);
}

void ReferenceForm(TLzConstraint& C, TLzTextForm& L) {
  // The blank is added only after text the lead tokens already wrote, so a bare REFERENCES clause
  // does not open with a blank.
  if (!L.Text.empty()) L.Str(u" ");
  L.Cat(C.RefClause).Opt(C.CheckAttributesNode);
}

void KeyOrIndexForm(TLzConstraint& C, TLzTextForm& L) {
  // The same form serves ctKey, which writes KeyToken, and ctIndex, which writes IndexToken.
  L.Cat(C.ConstraintType == TLzConstraint::ctKey ? C.KeyToken : C.IndexToken).Opt(C.IndexNameToken);
  IndexType(C, L);
  ParenthesisedKeys(C, L, true);
}

void AutoIncrementForm(TLzConstraint& C, TLzTextForm& L) { L.Cat(C.AutoIncrementToken); }

void TwoWordsForm(TLzConstraint& C, TLzTextForm& L) { L.Cat(C.Kind12Words[0]).Sp(C.Kind12Words[1]); }

void IndexKindForm(TLzConstraint& C, TLzTextForm& L) {
  L.Cat(C.ConstraintType == TLzConstraint::ctIndexKind13 ? C.KindWord13 : C.KindWord14);
  L.Opt(C.KeyToken).Opt(C.IndexNameToken);
  ParenthesisedKeys(C, L, true);
}

// IDENTITY [(seed, increment)]; a missing comma is written " ,".
void IdentityForm(TLzConstraint& C, TLzTextForm& L) {
  L.Cat(C.IdentityToken);
  // Without a seed only the IDENTITY word is written, with no parentheses.
  if (C.IdentitySeed == nullptr) return;
  L.Sp(C.OpenParenToken).Sp(C.IdentitySeed);
  if (C.IdentityComma != nullptr)
    L.Sp(C.IdentityComma);
  else
    L.Str(u" ,");
  L.Sp(C.IdentityIncrement).Sp(C.CloseParenToken);
}

void CollateForm(TLzConstraint& C, TLzTextForm& L) { L.Cat(C.CollateToken).Opt(C.CollationToken); }

void OneWordForm(TLzConstraint& C, TLzTextForm& L) { L.Cat(C.Kind17Word); }

void ThreeWordsForm(TLzConstraint& C, TLzTextForm& L) { SpItems(L, C.Kind18Node, 1, 3); }

void Db2Kind19Form(TLzConstraint& C, TLzTextForm& L) {
  // The words are written in the order 0, 2, 1, 3, not in array order.
  L.Opt(C.Kind19Words[0]).Opt(C.Kind19Words[2]).Opt(C.Kind19Words[1]).Opt(C.Kind19Words[3]);
}

// The clause's items 1 .. 7, then its nested node's: items 1 .. 7, its own
// nested node's items 1 .. 6 and its Attr's items 1 .. 5.
void Db2Kind20Form(TLzConstraint& C, TLzTextForm& L) {
  TLz_DummyNode* clause = C.Kind20Node;
  L.Cat(ItemOf(clause, 1));
  SpItems(L, clause, 2, 5);
  // Items 6 and 7 are written only when item 6 exists.
  if (ItemOf(clause, 6) != nullptr) SpItems(L, clause, 6, 7);
  TLz_DummyNode* nested = clause != nullptr ? AsDummy(clause->Node1) : nullptr;
  if (nested == nullptr) return;
  SpItems(L, nested, 1, 7);
  TLz_DummyNode* inner = AsDummy(nested->Node1);
  // The inner node's items 2 to 6 are written only when its item 2 exists; item 1 is written on
  // its own.
  L.Sp(ItemOf(inner, 1));
  if (ItemOf(inner, 2) != nullptr) {
    SpItems(L, inner, 2, 5);
    L.Opt(ItemOf(inner, 6));
  }
  SpItems(L, AsDummy(nested->Attr), 1, 5);
}

void Db2Kind21Form(TLzConstraint& C, TLzTextForm& L) { L.Cat(C.Kind21Node); }

void Db2WordsForm(TLzConstraint& C, TLzTextForm& L) {
  TLz_DummyNode* words = C.ConstraintType == TLzConstraint::ctDb2Kind22 ? C.Kind22Node : C.Kind23Node;
  L.Cat(ItemOf(words, 1)).Sp(ItemOf(words, 2)).Sp(ItemOf(words, 3));
}

// The trailer: on a line of its own in the pretty text, indented by 11.
void TrailerForm(TLzConstraint& C, TLzTextForm& L) {
  if (C.ConstraintTrailer == nullptr) return;
  if (L.Pretty()) {
    // The 11 blanks on the first line match the indent of 11 given to the trailer's later lines,
    // so all of its lines start in the same column.
    L.NewLine().Str(u"           ");
    L.Text += IndentSubsequentLines(C.ConstraintTrailer->GetAsPrettyText(), 11);
  } else {
    L.Sp(C.ConstraintTrailer);
  }
}

using TKindForm = void (*)(TLzConstraint&, TLzTextForm&);

// The form of each constraint type, by type (nil: the type writes nothing).
constexpr TKindForm kKindForms[] = {
    nullptr,            // ctUnknown
    NotNullForm,        // ctNotnull
    NullForm,           // ctNull
    UniqueForm,         // ctUnique
    PrimaryKeyForm,     // ctPrimarykey
    ForeignKeyForm,     // ctForeignkey
    CheckForm,          // ctCheck
    DefaultForm,        // ctDefault
    ReferenceForm,      // ctReference
    KeyOrIndexForm,     // ctKey
    AutoIncrementForm,  // ctAutoIncrement
    KeyOrIndexForm,     // ctIndex
    TwoWordsForm,       // ctTwoWords
    IndexKindForm,      // ctIndexKind13
    IndexKindForm,      // ctIndexKind14
    IdentityForm,       // ctIdentity
    CollateForm,        // ctCollate
    OneWordForm,        // ctOneWord
    ThreeWordsForm,     // ctThreeWords
    Db2Kind19Form,      // ctDb2Kind19
    Db2Kind20Form,      // ctDb2Kind20
    Db2Kind21Form,      // ctDb2Kind21
    Db2WordsForm,       // ctDb2Kind22
    Db2WordsForm,       // ctDb2Kind23
};
// A constraint type added without its own row in kKindForms fails this check at compile time.
static_assert(std::size(kKindForms) == TLzConstraint::ctDb2Kind23 + 1, "one row per constraint type");

}  // namespace constraints_cpp

void TLzConstraint::TextForm(TLzTextForm& L) {
  // In plain text a layout override replaces the whole constraint, including its lead tokens and
  // trailer.
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  L.Cat(LeadToken1);
  // A blank follows each lead token that is present; a missing lead token adds neither text nor
  // blank.
  if (LeadToken1 != nullptr) L.Str(u" ");
  L.Cat(LeadToken2);
  if (LeadToken2 != nullptr) L.Str(u" ");
  // A type outside the table, or one whose row is null (ctUnknown), writes only the lead tokens
  // and the trailer.
  if (ConstraintType < std::size(kKindForms) && kKindForms[ConstraintType] != nullptr)
    kKindForms[ConstraintType](*this, L);
  TrailerForm(*this, L);
}

// ---------------------------------------------------------------------------
// TLzConstraintList
// ---------------------------------------------------------------------------

TLzConstraintList::TLzConstraintList(TLzComponent* AOwner, bool AOwnsObjects)
    : TLzConstraintList(AOwner) {
  // Delegates to the one-argument constructor and then sets whether the list owns its items.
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
    // Separators come only after a table-level constraint that is not last, and each one is the
    // next item's SeparatorToken. With table-level A, B, C, B's separator follows A, C's follows
    // B, and nothing follows C.
    if (item == nullptr || !item->IsTableLevel() || i + 1 == Items.size()) continue;
    TLzConstraint* next = Items[i + 1];
    TSourceToken* sep = next != nullptr ? next->SeparatorToken : nullptr;
    // Non-pretty text writes the separator as it is, even when missing. Pretty text puts a line
    // break after a separator, or a single blank where there is none.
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
  // Null items are skipped and do not count as the first, so no separator ever leads the text.
  bool first = true;
  for (TLzConstraintColumn* item : Items) {
    if (item == nullptr) continue;
    if (!first) {
      // Plain text uses a literal comma; the other forms write the item's own separator token.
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
  // RefColumns exists from construction; Analyze re-creates it if it was cleared to null.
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
    // The referenced table's name token is marked ckReferencesTable before q_name is analyzed with
    // that kind.
    if (table != nullptr) table->ClauseKind = ckReferencesTable;
    q_name->Analyze(Statement, this, ckReferencesTable);
  }
  if (RefColumns == nullptr) RefColumns = new TLzConstraintColumnList(nullptr, false);
  // Rebuilt from column_list on each call, so analyzing again does not duplicate columns.
  RefColumns->Clear();
  if (column_list == nullptr) return;
  for (TLzVisitedAbs* item : column_list->Items) {
    auto* attr = dynamic_cast<TLz_Attr*>(item);
    // Unlike the key columns in TLzConstraint::Analyze, a non-attribute item here throws instead
    // of being skipped.
    if (attr == nullptr) throw ETessaroError(u"Invalid class typecast");
    auto* column = new TLzConstraintColumn(this);
    column->ColumnAttr = attr;
    TSourceToken* name = attr->GetNameToken();
    // A qualified column t.c links relname t to the referenced table token and links part 0 (c) to
    // t. An unqualified name is linked to the referenced table, which may be null when q_name is
    // missing.
    if (attr->PartCount() > 0 && attr->relname != nullptr) {
      // t.c: t the table, c its column.
      attr->relname->DBObjType = dotTable;
      if (table != nullptr) table->AddLinkedToken(attr->relname);
      if (TSourceToken* part = attr->Part(0)) {
        part->DBObjType = dotField;
        NameServicesOf(Statement).LinkColumnToTable(this, part, attr->relname, true);
      }
    } else if (name != nullptr) {
      name->DBObjType = dotField;
      NameServicesOf(Statement).LinkColumnToTable(this, name, table, true);
    }
    // The separator is kept so that non-plain output can print the column's own separator token.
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
    // When walking, the parentheses are ParenNode's own tokens; otherwise literal parentheses are
    // written, and only when there are columns.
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
  // Deletes the list only while the column definition owns it, which a list given to
  // SetColumnConstraintList never is.
  if (OwnsConstraintList) delete ColumnConstraintList;
  ColumnConstraintList = nullptr;
}

void TLzColumnDef::SetColumnConstraintList(TLzConstraintList* List) {
  // Setting the current list again returns early, so it is not deleted and then kept. Any other
  // list replaces it and is never owned.
  if (List == ColumnConstraintList) return;
  if (OwnsConstraintList) delete ColumnConstraintList;
  ColumnConstraintList = List;
  OwnsConstraintList = false;
}
