// ALTER TABLE: the options (text, walk and analysis of every dialect's
// actions), the option list and the statement.
#include "statements/common/altertablestatement.h"

#include <array>
#include <exception>

#include "core/clausekinds.h"
#include "core/layoutengine.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/nodeitems.h"
#include "nodes/u_parsenodes.h"
#include "platform/errors.h"
#include "statements/common/columndef.h"
#include "statements/common/ddlcommon.h"
#include "statements/common/ddlpp.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

using namespace ddlcommon;

namespace altertablestatement_cpp {

TSourceToken* NameTokenOf(TLz_Node* Name) {
  auto* a = dynamic_cast<TLz_Attr*>(Name);
  return a != nullptr ? a->GetNameToken() : nullptr;
}

// Null tokens are skipped, so callers can pass the result of NameTokenOf or OwnToken directly,
// even when that lookup finds nothing.
void Mark(TSourceToken* Token, uint8_t Type) {
  if (Token != nullptr) Token->DBObjType = Type;
}

// Each own token of Node after a blank.
void SpOwnTokens(TLzTextForm& L, TLz_Node* Node) {
  for (int i = 0; i < OwnTokenCount(Node); ++i) L.Sp(OwnToken(Node, i));
}

}  // namespace altertablestatement_cpp

using namespace altertablestatement_cpp;

// ---------------------------------------------------------------------------
// TLzAlterTableOption
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE_CLASS(TLzAlterTableOption, ntNode)

TLzAlterTableOption::TLzAlterTableOption(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  // The field and constraint lists are made once, here. Analyze and ResetModel only clear them, so
  // the text forms can always dereference ColumnFields and Constraints.
  ColumnFields.reset(TLzFieldList::Create(false));
  Constraints = std::make_unique<TLzConstraintList>(nullptr, false);
  // The keyword tokens are made up front, owned by this option. AddKeyForm, the index rows and the
  // drop rows then have ADD, FOREIGN, KEY, UNIQUE, PRIMARY and INDEX tokens to write.
  AddToken = nodeitems::OwnedToken(this, u"add");
  ForeignToken = nodeitems::OwnedToken(this, u"foreign");
  KeyToken = nodeitems::OwnedToken(this, u"key");
  UniqueToken = nodeitems::OwnedToken(this, u"unique");
  PrimaryToken = nodeitems::OwnedToken(this, u"primary");
  IndexToken = nodeitems::OwnedToken(this, u"index");
}

// Both lists are cleared before their unique_ptrs release them. ColumnNameList is the one
// raw-owned list: it is deleted and nulled here.
TLzAlterTableOption::~TLzAlterTableOption() {
  if (ColumnFields) ColumnFields->Clear();
  if (Constraints) Constraints->Clear();
  delete ColumnNameList;
  ColumnNameList = nullptr;
}

// The list is made lazily, on first use. NameMarks is what fills it.
TLz_AttrList* TLzAlterTableOption::GetColumnNameList() {
  if (ColumnNameList == nullptr) ColumnNameList = new TLz_AttrList(nullptr, false);
  return ColumnNameList;
}

// Any node that is not a column definition is ignored. A column definition becomes a field,
// analysed under the ALTER TABLE constraint clause kind. The field is appended to ColumnFields,
// which ColumnsForm writes.
void TLzAlterTableOption::AddField(TLz_Node* Definition, TCustomSqlStatement* Statement) {
  auto* def = dynamic_cast<TLzColumnDef*>(Definition);
  if (def == nullptr) return;
  TLzField* field = columndef::NewColumnField(*def, this, DbVendor);
  columndef::AnalyzeColumnField(*field, *def, Statement, this, ckAlterTableConstraint);
  ColumnFields->Add(field);
}

// Returns 0 on success. On any std::exception it returns -1 with the message in AnalysisFault. The
// fault is cleared first, so a repeated analysis does not report an earlier failure. Order
// matters: column definitions may change OptionKind, and both the constraint switch and NameMarks
// read it afterwards.
int32_t TLzAlterTableOption::Analyze(TCustomSqlStatement* Statement) {
  AnalysisFault.clear();
  try {
    SetStatement(Statement);
    if (ColumnDef != nullptr) AddField(ColumnDef, Statement);
    if (ColumnDefList != nullptr)
      for (TLzVisitedAbs* item : ColumnDefList->Items) {
        TLz_Node* node = AsNode(item);
        if (node == nullptr) continue;
        if (node->Nodetype == ntColumnDef) {
          AddField(node, Statement);
        } else if (auto* c = dynamic_cast<TLzConstraint*>(node)) {
          c->Analyze(this, Statement, ckAlterTableConstraint);
          Constraints->Add(c);
          if (OptionKind == atoAddColumn) OptionKind = atoAddConstraint;
        }
      }
    // For a table rename, TargetName is the new table name, so its name token is marked as a
    // table.
    if (OptionKind == atoRenameTable) Mark(NameTokenOf(TargetName), dotTable);
    if (OptionKind == atoAddConstraint) {
      auto add = [&](TLzVisitedAbs* Item) {
        if (auto* c = dynamic_cast<TLzConstraint*>(Item)) {
          c->Analyze(this, Statement, ckAlterTableConstraint);
          Constraints->Add(c);
        }
      };
      // The dialect decides which parse node holds the constraints. adConstraintList reads
      // ConstraintNodeList, or the single ConstraintNode when there is no list. adWithCheckList
      // reads MssqlConstraintList. adOneConstraint reads Db2ConstraintNode. The add helper skips
      // anything that is not a constraint, null included.
      switch (TLzStatementDialect::AnswersOf(DbVendor).AlterTableForms().AddConstraint) {
        case TLzAlterTableForms::adConstraintList:
          if (ConstraintNodeList != nullptr)
            for (TLzVisitedAbs* item : ConstraintNodeList->Items) add(item);
          else
            add(ConstraintNode);
          break;
        case TLzAlterTableForms::adWithCheckList:
          if (MssqlConstraintList != nullptr)
            for (TLzVisitedAbs* item : MssqlConstraintList->Items) add(item);
          break;
        case TLzAlterTableForms::adOneConstraint:
          add(Db2ConstraintNode);
          break;
        case TLzAlterTableForms::adNone:
          break;
      }
    }
    // Marking comes last, so it sees the OptionKind that any promotion above has set.
    NameMarks(Statement);
    return 0;
  } catch (const std::exception& e) {
    AnalysisFault = FaultText(e);
  }
  return -1;
}

// Gives name tokens their object type (field, table, index, trigger) by option kind and dialect
// form. For column-related kinds it also collects the column names into ColumnNameList.
void TLzAlterTableOption::NameMarks(TCustomSqlStatement* Statement) {
  // The list is cleared on each call, so a repeated analysis replaces the names rather than
  // appending. Only TLz_Attr items are kept. A null List leaves the list empty.
  auto namesOf = [&](TLz_List* List) {
    TLz_AttrList* names = GetColumnNameList();
    names->Clear();
    if (List != nullptr)
      for (TLzVisitedAbs* item : List->Items)
        if (auto* a = dynamic_cast<TLz_Attr*>(item)) names->Add(a);
    names->SetNameTokensObjType(dotField);
  };
  // A parenthesised column list (List1) is collected by namesOf. Otherwise the single column name
  // is the drop node's own token at NameToken. That index is 2 for DROP COLUMN and 3 for SET
  // UNUSED, matching where DropColumnForm and UnusedColumnsForm write the name.
  auto oracleDrop = [&](int NameToken) {
    auto* d = dynamic_cast<TLz_DummyNode*>(DropColumnNode);
    if (d != nullptr && d->List1 != nullptr) {
      namesOf(d->List1);
    } else {
      Mark(OwnToken(DropColumnNode, NameToken), dotField);
      if (TargetNameAttr != nullptr) GetColumnNameList()->Add(TargetNameAttr);
    }
  };
  const TLzAlterTableForms forms = TLzStatementDialect::AnswersOf(DbVendor).AlterTableForms();
  switch (OptionKind) {
    case atoAlterColumn:
      // The column's name is found in a different place for each ALTER COLUMN form:
      // ColumnNameToken, the alteration node's start token, or TargetName.
      if (forms.AlterColumn == TLzAlterTableForms::acTypeAndNull) Mark(ColumnNameToken, dotField);
      else if (forms.AlterColumn == TLzAlterTableForms::acAlteration) Mark(Db2ColumnAlteration != nullptr ? Db2ColumnAlteration->GetStartToken() : nullptr, dotField);
      else if (forms.AlterColumn == TLzAlterTableForms::acSetDropDefault) Mark(NameTokenOf(TargetName), dotField);
      break;
    case atoDropColumn:
      if (forms.DropColumn == TLzAlterTableForms::dcColumnsWithOptions) {
        oracleDrop(2);
      } else if (forms.DropColumn == TLzAlterTableForms::dcOneColumn) {
        if (TargetNameAttr != nullptr) {
          Mark(TargetNameAttr->GetNameToken(), dotField);
          GetColumnNameList()->Add(TargetNameAttr);
        }
      } else if (forms.DropColumn == TLzAlterTableForms::dcItemList && MssqlDropItems != nullptr) {
        TLz_AttrList* names = GetColumnNameList();
        for (TLzVisitedAbs* item : MssqlDropItems->Items)
          if (auto* a = dynamic_cast<TLz_Attr*>(AsNode(item) != nullptr ? static_cast<TLz_DummyNode*>(AsNode(item))->Node1 : nullptr))
            names->Add(a);
        names->SetNameTokensObjType(dotField);
      }
      break;
    case atoSetUnusedColumn:
      oracleDrop(3);
      break;
    case atoRenameColumn:
      // The rename row writes own tokens 0 to 4. For RENAME(0) COLUMN(1) a(2) TO(3) b(4), tokens 2
      // and 4 are the old and new column names.
      Mark(OwnToken(RenameColumnNode, 2), dotField);
      Mark(OwnToken(RenameColumnNode, 4), dotField);
      break;
    case atoAddIndex:
      Mark(IndexName, dotIndex);
      namesOf(IndexColumns);
      break;
    case atoAddPrimaryKey:
    case atoAddUnique:
      namesOf(IndexColumns);
      break;
    case atoAddForeignKey:
      namesOf(IndexColumns);
      // The REFERENCES clause is analysed under the same clause kind as the other constraints of
      // this option.
      if (ReferencesClause != nullptr) ReferencesClause->Analyze(this, Statement, ckAlterTableConstraint);
      break;
    case atoDropUnique:
      if (UniqueColumnList != nullptr) namesOf(UniqueColumnList);
      break;
    case atoOracleTableProperty:
      // NewTableName is a table only when a rename word is present; the other property forms leave
      // it unmarked.
      if (RenameWord != nullptr) Mark(NewTableName, dotTable);
      break;
    case atoEnableTrigger:
      // Each trigger name listed in the trigger node's List1 is marked as a trigger.
      if (auto* h = dynamic_cast<TLz_DummyNode*>(MssqlTriggerNode); h != nullptr && h->List1 != nullptr)
        for (TLzVisitedAbs* item : h->List1->Items) Mark(AsSourceToken(item), dotTrigger);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// TLzAlterTableOption text: one form per option kind
// ---------------------------------------------------------------------------

namespace altertablestatement_cpp {

using TOption = TLzAlterTableOption;
using TForms = TLzAlterTableForms;

// "(" the option's column names ")"; in the plain text (and the pretty one when
// SpaceInside) a blank after the parenthesis.
void ParenNameList(TOption& O, TLzTextForm& L, bool SpaceInside) {
  // Plain text writes literal parentheses. The other forms write the stored parenthesis tokens.
  // With SpaceInside, plain text begins with "( " and pretty text adds a blank after the opening
  // token.
  if (L.Plain()) {
    L.Str(SpaceInside ? u"( " : u"(").Cat(O.ColumnNameList).Str(u")");
  } else {
    L.Cat(O.LeftParenToken);
    if (SpaceInside && L.Pretty()) L.Str(u" ");
    L.Cat(O.ColumnNameList).Cat(O.RightParenToken);
  }
}

// The items of List, each after a blank, the separator of each later one
// before it.
void SpItems(TLzTextForm& L, TLz_List* List) {
  // A null list writes nothing. The first item has no separator before it.
  if (List == nullptr) return;
  bool first = true;
  for (TLzVisitedAbs* item : List->Items) {
    if (!first) L.Sp(ItemSeparator(item));
    first = false;
    L.Sp(item);
  }
}

// The tokens of the drop options after a column drop (CASCADE CONSTRAINTS,
// INVALIDATE, CHECKPOINT n).
void DropOptions(TOption& O, TLzTextForm& L) {
  // Both option parts of the drop node (Node1 and Attr) contribute their own tokens. A drop node
  // of any other class writes nothing.
  if (auto* d = dynamic_cast<TLz_DummyNode*>(O.DropColumnNode)) {
    SpOwnTokens(L, d->Node1);
    SpOwnTokens(L, d->Attr);
  }
}

// The column list of a drop written in parentheses, nil when one column is named.
TLz_List* DroppedColumns(TOption& O) {
  auto* d = dynamic_cast<TLz_DummyNode*>(O.DropColumnNode);
  return d != nullptr ? d->List1 : nullptr;
}

// ADD, MODIFY or CHANGE of columns: the column fields, in parentheses where the
// dialect writes them so.
void ColumnsForm(TOption& O, TLzTextForm& L, const TForms& F) {
  // Parentheses come from different sources per form. The token forms write them only for ADD or
  // MODIFY when the dialect asks for them. Plain text writes them whenever HasParenthesis is 1,
  // whatever the option kind.
  L.Cat(O.AddToken).Opt(O.ColumnToken).Opt(O.TargetName);
  const bool parens = F.ColumnsInParentheses &&
                      (O.OptionKind == TOption::atoAddColumn || O.OptionKind == TOption::atoModifyColumn);
  TLzFieldList* fields = O.ColumnFields.get();
  if (L.Plain()) {
    if (O.HasParenthesis == 1) L.Str(u"(");
    if (fields->Count() > 0) {
      L.Str(u" ");
      for (int i = 0; i < fields->Count(); ++i) {
        TLzField* f = fields->GetFields(i);
        // A field without its own separator gets a "," in plain text, and the option's
        // GetSeparatorToken2 in the token forms.
        if (i > 0) L.Str(f->SeparatorToken != nullptr ? f->SeparatorToken->GetAsText() : WideString(u","));
        L.Str(f->GetAsText());
      }
    }
    if (O.HasParenthesis == 1) L.Str(u")");
  } else {
    if (parens) L.Cat(O.LeftParenToken);
    // The walk passes each field and separator in order. The pretty branch below builds one text
    // block instead.
    if (L.Walk()) {
      for (int i = 0; i < fields->Count(); ++i) {
        TLzField* f = fields->GetFields(i);
        if (i > 0) L.Cat(f->SeparatorToken != nullptr ? f->SeparatorToken : O.GetSeparatorToken2());
        L.Cat(f);
      }
    } else if (fields->Count() > 0) {
      // Fields are joined in column list style. Each field's later lines are indented by the
      // length of joined's last line, so a multi-line field stays under its first column. For
      // example, if joined ends with "a int," (6 characters), the next field's later lines are
      // indented by 6. The whole block is then indented again by L's last line length.
      WideString joined;
      for (int i = 0; i < fields->Count(); ++i) {
        TLzField* f = fields->GetFields(i);
        if (i > 0) {
          TSourceToken* sep = f->SeparatorToken != nullptr ? f->SeparatorToken : O.GetSeparatorToken2();
          JoinByColumnListStyle(joined, PrettyText(sep), joined);
        }
        joined += IndentSubsequentLines(f->GetAsPrettyText(), LastLineLength(joined));
      }
      L.Str(u" ");
      L.Str(IndentSubsequentLines(joined, L.LastLineLength()));
    }
    if (parens) L.Cat(O.RightParenToken);
  }
  // Trailing tokens of the option follow the fields in every form.
  SpOwnTokens(L, O.TrailingTokens);
}

// In the type-and-null form, a data type brings optional collate and null parts (items 1 and 2 of
// each). Without a type, the option writes the drop token, or else the add token, before
// RowGuidColToken.
void AlterColumnForm(TOption& O, TLzTextForm& L, const TForms& F) {
  switch (F.AlterColumn) {
    case TForms::acTypeAndNull:
      L.Cat(O.AlterToken).Sp(O.ColumnToken2).Sp(O.ColumnNameToken);
      if (O.DataTypeNode != nullptr) {
        L.Sp(O.DataTypeNode);
        if (O.CollateNode != nullptr) L.Sp(Item(O.CollateNode, 1)).Sp(Item(O.CollateNode, 2));
        if (O.NullNode != nullptr) L.Sp(Item(O.NullNode, 1)).Opt(Item(O.NullNode, 2));
      } else {
        L.Sp(O.DropToken != nullptr ? O.DropToken : O.AddToken).Sp(O.RowGuidColToken);
      }
      break;
    case TForms::acSetDropDefault:
      // Plain text rebuilds the COLUMN, SET DEFAULT and DROP DEFAULT words as literal text. The
      // token forms write the stored keyword tokens.
      if (L.Plain()) {
        L.Cat(O.AlterToken);
        if (O.ColumnToken != nullptr) L.Str(u" column");
        L.Sp(O.TargetName);
        if (O.DefaultValue != nullptr) L.Str(u"  set default ").Cat(O.DefaultValue);
        if (O.DropToken != nullptr) L.Str(u"  drop default");
      } else {
        L.Cat(O.AlterToken).Opt(O.ColumnToken).Sp(O.TargetName);
        if (O.DefaultValue != nullptr) L.Opt(O.SetToken).Opt(O.DefaultToken).Sp(O.DefaultValue);
        if (O.DropToken != nullptr) L.Sp(O.DropToken).Opt(O.DefaultToken);
      }
      break;
    case TForms::acAlteration:
      L.Cat(O.AlterToken).Opt(O.ColumnToken2).Sp(O.Db2ColumnAlteration);
      break;
    case TForms::acNone:
      break;
  }
}

void DropColumnForm(TOption& O, TLzTextForm& L, const TForms& F) {
  switch (F.DropColumn) {
    case TForms::dcColumnsWithOptions:
      // Own tokens 0 and 1 lead. The parenthesised columns come next, if any. Token 2 is the
      // single column's name when no list is given (see NameMarks). The drop options follow.
      L.Cat(OwnToken(O.DropColumnNode, 0)).Sp(OwnToken(O.DropColumnNode, 1));
      SpItems(L, DroppedColumns(O));
      L.Opt(OwnToken(O.DropColumnNode, 2));
      DropOptions(O, L);
      break;
    case TForms::dcOneColumn:
      L.Cat(O.DropToken).Opt(O.ColumnToken).Sp(O.TargetName);
      break;
    case TForms::dcItemList:
      L.Cat(O.DropToken);
      if (O.MssqlDropItems != nullptr) {
        bool first = true;
        // Each drop item writes its optional item 1 and then item 2. Every item after the first is
        // preceded by its separator.
        for (TLzVisitedAbs* item : O.MssqlDropItems->Items) {
          TLz_Node* h = AsNode(item);
          if (!first) L.Sp(ItemSeparator(item));
          first = false;
          L.Opt(Item(h, 1)).Sp(Item(h, 2));
        }
      }
      break;
    case TForms::dcNone:
      break;
  }
}

// SET UNUSED (columns), DROP UNUSED COLUMNS and DROP COLUMNS CONTINUE.
void UnusedColumnsForm(TOption& O, TLzTextForm& L, const TForms&) {
  // Three leading own tokens are written for all three kinds. Only SET UNUSED has a column list or
  // a column token (token 3) after them.
  L.Cat(OwnToken(O.DropColumnNode, 0)).Sp(OwnToken(O.DropColumnNode, 1)).Sp(OwnToken(O.DropColumnNode, 2));
  if (O.OptionKind == TOption::atoSetUnusedColumn) {
    SpItems(L, DroppedColumns(O));
    L.Opt(OwnToken(O.DropColumnNode, 3));
  }
  DropOptions(O, L);
}

// ADD ( constraint, ... ) of the table constraints the analysis collected.
void ConstraintListForm(TOption& O, TLzTextForm& L) {
  // Every form except the walk starts the constraint list on a new line.
  if (!L.Walk()) L.Str(u"\r\n");
  if (L.Plain()) {
    if (O.LeftParenToken != nullptr) L.Str(u"(");
  } else {
    L.Cat(O.LeftParenToken);
  }
  bool first = true;
  for (TLzConstraint* c : O.Constraints->Items) {
    if (!first) {
      if (L.Plain())
        L.Str(c->SeparatorToken != nullptr ? c->SeparatorToken->GetAsText() : WideString(u","));
      else
        L.Cat(c->SeparatorToken != nullptr ? c->SeparatorToken : c->GetSeparatorToken2());
    }
    first = false;
    L.Cat(c);
  }
  if (L.Plain()) {
    if (O.RightParenToken != nullptr) L.Str(u")");
  } else {
    L.Cat(O.RightParenToken);
  }
}

// The list and single-node parse forms are preferred. The analysed Constraints are written only
// when neither parse node exists, as when Analyze promoted an ADD column list.
void AddConstraintForm(TOption& O, TLzTextForm& L, const TForms& F) {
  switch (F.AddConstraint) {
    case TForms::adConstraintList:
      L.Cat(O.AddToken);
      if (O.ConstraintNodeList != nullptr) {
        for (TLzVisitedAbs* item : O.ConstraintNodeList->Items) L.Sp(item);
      } else if (O.ConstraintNode != nullptr) {
        L.Sp(O.ConstraintNode);
      } else if (!O.Constraints->Items.empty()) {
        ConstraintListForm(O, L);
      }
      break;
    case TForms::adWithCheckList:
      // With a WITH CHECK list, the parse nodes are written. Otherwise the option came from an ADD
      // list holding constraints, and its constraints follow the column fields, each after its
      // separator token.
      if (O.MssqlConstraintList != nullptr) {
        L.Cat(O.WithToken).Opt(O.CheckToken).Opt(O.AddToken);
        SpItems(L, O.MssqlConstraintList);
      } else {
        // An ADD list that the analysis found to hold table constraints.
        ColumnsForm(O, L, F);
        for (TLzConstraint* c : O.Constraints->Items) L.Opt(c->SeparatorToken).Sp(c);
      }
      break;
    case TForms::adOneConstraint:
      L.Cat(O.AddToken).Sp(O.Db2ConstraintNode);
      break;
    case TForms::adNone:
      break;
  }
}

// ADD [CONSTRAINT name] PRIMARY KEY | UNIQUE [name] | FOREIGN KEY (columns) [references].
void AddKeyForm(TOption& O, TLzTextForm& L, const TForms&) {
  L.Cat(O.AddToken);
  SpOwnTokens(L, O.ConstraintNameTokens);
  if (O.OptionKind == TOption::atoAddPrimaryKey) L.Sp(O.PrimaryToken).Sp(O.KeyToken);
  else if (O.OptionKind == TOption::atoAddUnique) L.Sp(O.UniqueToken).Opt(O.IndexName);
  else L.Sp(O.ForeignToken).Sp(O.KeyToken);
  // Only a foreign key puts a blank inside the opening parenthesis.
  ParenNameList(O, L, O.OptionKind == TOption::atoAddForeignKey);
  if (O.OptionKind == TOption::atoAddForeignKey) L.Opt(O.ReferencesClause);
}

void DropUniqueForm(TOption& O, TLzTextForm& L, const TForms& F) {
  switch (F.DropUnique) {
    case TForms::duColumnList:
      // The column form writes an explicit blank before the parenthesised names, then any drop
      // options.
      L.Cat(O.DropToken).Sp(O.UniqueToken).Str(u" ");
      ParenNameList(O, L, false);
      L.Opt(O.DropOptionsNode);
      break;
    case TForms::duConstraintName:
      L.Cat(O.DropToken).Sp(O.UniqueToken).Sp(O.ConstraintName);
      break;
    case TForms::duNone:
      break;
  }
}

// [WITH CHECK] CHECK | NOCHECK CONSTRAINT names, ENABLE | DISABLE TRIGGER names.
void NamedListForm(TOption& O, TLzTextForm& L, const TForms&) {
  // CHECK CONSTRAINT options read the check node; every other kind sent here reads the trigger
  // node.
  TLz_Node* node = O.OptionKind == TOption::atoCheckConstraint ? O.MssqlCheckConstraintNode : O.MssqlTriggerNode;
  SpOwnTokens(L, node);
  auto* h = dynamic_cast<TLz_DummyNode*>(node);
  if (h == nullptr || h->List1 == nullptr) return;
  L.Str(u" ");
  // Plain text takes the names from a separate pretty form. The names are listed the same way in
  // both outputs, and only the surrounding text differs.
  if (L.Plain()) {
    // The names as the pretty text lists them, in both forms.
    TLzTextForm pretty(TLzTextForm::lmPretty);
    pretty.List(h->List1);
    L.Str(pretty.Text);
  } else {
    L.List(h->List1);
  }
}

void OracleTablePropertyForm(TOption& O, TLzTextForm& L, const TForms&) {
  // The first word that is present decides the form, in this order: OracleWord1, OracleWord2, the
  // rename words, then OracleWordA and B.
  if (O.OracleWord1 != nullptr) L.Cat(O.OracleWord1);
  else if (O.OracleWord2 != nullptr) L.Cat(O.OracleWord2);
  else if (O.RenameWord != nullptr) L.Cat(O.RenameWord).Opt(O.RenameToWord).Opt(O.NewTableName);
  else if (O.OracleWordA != nullptr) L.Cat(O.OracleWordA).Opt(O.OracleWordB);
}

void Db2OptionForm(TOption& O, TLzTextForm& L, const TForms&) {
  // The option node's item 1 is written as a token, then items 2 to 7 of the same node.
  L.Cat(ItemToken(O.Db2OptionNode, 1));
  for (int i = 2; i <= 7; ++i) L.Opt(Item(O.Db2OptionNode, i));
}

// The text form of each option kind; a kind without a row writes nothing.
using TOptionForm = void (*)(TOption&, TLzTextForm&, const TForms&);
struct TOptionFormRow {
  uint8_t Kind;
  TOptionForm Form;
};
// Several kinds share a form function, which then branches on OptionKind itself, as ColumnsForm,
// UnusedColumnsForm and AddKeyForm do.
constexpr TOptionFormRow kOptionFormRows[] = {
    {TOption::atoAddColumn, ColumnsForm},
    {TOption::atoModifyColumn, ColumnsForm},
    {TOption::atoChangeColumn, ColumnsForm},
    {TOption::atoAlterColumn, AlterColumnForm},
    {TOption::atoDropColumn, DropColumnForm},
    {TOption::atoSetUnusedColumn, UnusedColumnsForm},
    {TOption::atoDropUnusedColumns, UnusedColumnsForm},
    {TOption::atoDropColumnsContinue, UnusedColumnsForm},
    {TOption::atoRenameColumn,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(OwnToken(O.RenameColumnNode, 0));
       for (int i = 1; i < 5; ++i) L.Sp(OwnToken(O.RenameColumnNode, i));
     }},
    {TOption::atoRenameTable,
     [](TOption& O, TLzTextForm& L, const TForms&) { L.Cat(O.AddToken).Opt(O.ToToken).Sp(O.TargetName); }},
    {TOption::atoAddConstraint, AddConstraintForm},
    {TOption::atoAddIndex,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.AddToken).Sp(O.IndexToken).Opt(O.IndexName);
       ParenNameList(O, L, true);
     }},
    {TOption::atoAddPrimaryKey, AddKeyForm},
    {TOption::atoAddUnique, AddKeyForm},
    {TOption::atoAddForeignKey, AddKeyForm},
    {TOption::atoModifyConstraint,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.ModifyToken).Sp(O.ConstraintToken).Sp(O.ConstraintName).Sp(O.ConstraintStateNode);
     }},
    {TOption::atoRenameConstraint,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.RenameToken).Sp(O.ConstraintToken).Sp(O.ConstraintName).Sp(O.ConstraintToToken).Sp(O.NewConstraintName);
     }},
    {TOption::atoDropConstraint,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.DropToken).Sp(O.ConstraintToken).Sp(O.ConstraintName).Opt(O.CascadeToken);
     }},
    {TOption::atoDropPrimaryKey,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.DropToken).Sp(O.PrimaryToken).Sp(O.KeyToken).Opt(O.DropOptionsNode);
     }},
    {TOption::atoDropForeignKey,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.DropToken).Sp(O.ForeignToken).Sp(O.KeyToken).Sp(O.ConstraintName);
     }},
    {TOption::atoDropUnique, DropUniqueForm},
    {TOption::atoDropCheck,
     [](TOption& O, TLzTextForm& L, const TForms&) { L.Cat(O.DropToken).Sp(O.CheckToken).Sp(O.ConstraintName); }},
    {TOption::atoDropPartitioningKey,
     [](TOption& O, TLzTextForm& L, const TForms&) { L.Cat(O.DropToken).Sp(O.PartitioningToken).Sp(O.KeyToken); }},
    {TOption::atoDropRestrictOnDrop,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.DropToken).Sp(O.RestrictToken).Sp(O.RestrictOnToken).Sp(O.RestrictDropToken);
     }},
    {TOption::atoDropIndex,
     [](TOption& O, TLzTextForm& L, const TForms&) { L.Cat(O.DropToken).Sp(O.IndexToken).Sp(O.DropIndexName); }},
    {TOption::atoDropKey,
     [](TOption& O, TLzTextForm& L, const TForms&) { L.Cat(O.DropToken).Sp(O.KeyToken).Sp(O.DropIndexName); }},
    {TOption::atoAlterForeignKey,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.AlterToken).Sp(O.ForeignToken).Sp(O.KeyToken).Sp(O.ConstraintName).Sp(O.Db2ConstraintAlteration);
     }},
    {TOption::atoAlterCheck,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.AlterToken).Sp(O.CheckToken).Sp(O.ConstraintName).Sp(O.Db2ConstraintAlteration);
     }},
    {TOption::atoCheckConstraint, NamedListForm},
    {TOption::atoEnableTrigger, NamedListForm},
    {TOption::atoOracleClause, [](TOption& O, TLzTextForm& L, const TForms&) { L.Cat(O.OracleClauseNode); }},
    {TOption::atoOracleKeyword,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.OracleKeywordNode != nullptr ? O.OracleKeywordNode->GetStartToken() : nullptr);
     }},
    {TOption::atoOracleTableProperty, OracleTablePropertyForm},
    {TOption::atoDb2Add, [](TOption& O, TLzTextForm& L, const TForms&) { L.Cat(O.AddToken).Sp(O.Db2AddNode); }},
    {TOption::atoAddRestrictOnDrop,
     [](TOption& O, TLzTextForm& L, const TForms&) {
       L.Cat(O.AddToken).Sp(O.RestrictToken).Sp(O.RestrictOnToken).Sp(O.DropToken);
     }},
    {TOption::atoDb2Option, Db2OptionForm},
};

// kOptionFormRows indexed by kind.
constexpr auto kOptionForms = [] {
  // The array is sized by atoDb2Option, so that must stay the largest kind in the rows. Kinds
  // without a row stay null.
  std::array<TOptionForm, TOption::atoDb2Option + 1> forms{};
  // If a kind appears twice, its later row wins.
  for (const TOptionFormRow& row : kOptionFormRows) forms[row.Kind] = row.Form;
  return forms;
}();

}  // namespace altertablestatement_cpp

// In plain text, a layout TextOverride replaces the option's text entirely. A kind beyond the
// table or without a row writes nothing.
void TLzAlterTableOption::TextForm(TLzTextForm& L) {
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  if (OptionKind >= kOptionForms.size() || kOptionForms[OptionKind] == nullptr) return;
  kOptionForms[OptionKind](*this, L, TLzStatementDialect::AnswersOf(DbVendor).AlterTableForms());
}

// ---------------------------------------------------------------------------
// TLzAlterTableOptionList
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE(TLzAlterTableOptionList, ntNode)

int TLzAlterTableOptionList::Add(TLz_Node* Option) {
  // Returns the index of the option just appended.
  Items.push_back(Option);
  return Count() - 1;
}

TLzAlterTableOption* TLzAlterTableOptionList::GetItems(int Index) const {
  // Throws on an index out of range, and also when the item at a valid index is not a
  // TLzAlterTableOption.
  if (Index < 0 || Index >= Count()) throw ETessaroError(u"List index out of bounds");
  auto* option = dynamic_cast<TLzAlterTableOption*>(Items[static_cast<size_t>(Index)]);
  if (option == nullptr) throw ETessaroError(u"Invalid class typecast");
  return option;
}

// ---------------------------------------------------------------------------
// TAlterTableStatement
// ---------------------------------------------------------------------------

TAlterTableStatement::TAlterTableStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
  // The target table is created with this statement as its owner. The option list is held raw and
  // is released in the destructor or replaced by SetAlterTableOptions.
  Table = new TLzTable(this);
  AlterTableOptions = new TLzAlterTableOptionList();
}

TAlterTableStatement::~TAlterTableStatement() {
  // The list is cleared before it is deleted.
  if (AlterTableOptions != nullptr) AlterTableOptions->Clear();
  delete AlterTableOptions;
  AlterTableOptions = nullptr;
}

TLz_alterTableStmt* TAlterTableStatement::AlterRoot() const { return dynamic_cast<TLz_alterTableStmt*>(Root); }

// Takes ownership of List and deletes the old list. Passing the current list is a no-op, so it is
// not freed.
void TAlterTableStatement::SetAlterTableOptions(TLzAlterTableOptionList* List) {
  if (List == AlterTableOptions) return;
  delete AlterTableOptions;
  AlterTableOptions = List;
}

// The options are cleared before the base reset.
void TAlterTableStatement::ResetModel() {
  if (AlterTableOptions != nullptr) AlterTableOptions->Clear();
  inherited::ResetModel();
}

// Returns -1 unless Root is an ALTER TABLE node. Options are analysed in order, and each one joins
// AlterTableOptions only after it succeeds. The first non-option item or failed analysis records
// an error and stops. Options already added stay in the list. IsParsed is set only when every
// option succeeds.
int32_t TAlterTableStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_alterTableStmt* root = AlterRoot();
  if (Root == nullptr || Root->Nodetype != ntAlterTableStmt || root == nullptr) return -1;
  try {
    Table->TableType = 1;
    Table->TableNameAttr = root->AlterTableName;
    // Only an attribute table name is analysed, under the ALTER TABLE target clause kind.
    if (auto* name = dynamic_cast<TLz_Attr*>(root->AlterTableName)) name->Analyze(this, Table, ckAlterTableTarget);
    if (root->AlterOptions != nullptr)
      for (TLzVisitedAbs* item : root->AlterOptions->Items) {
        auto* option = dynamic_cast<TLzAlterTableOption*>(item);
        if (option == nullptr) {
          // Only options may stand in the list; anything else is a fault of the tree.
          TLz_Node* node = AsNode(item);
          AddError(1, u"alter table option expected, found " + (node != nullptr ? node->ClassName() : WideString(u"a token")),
                   ClassName(), -1, -1);
          return -1;
        }
        if (option->Analyze(this) != 0) {
          AddError(1, u"alter table option analysis failed: " + option->AnalysisFault, ClassName(), -1, -1);
          return -1;
        }
        AlterTableOptions->Add(option);
      }
    (void)AParent;
    IsParsed = true;
    return 0;
  } catch (const std::exception& e) {
    AddError(1, u"alter table analysis failed: " + FaultText(e), ClassName(), -1, -1);
  }
  return -1;
}

// Each option after the first is preceded by its own separator token. Without one, a "," is added
// only if the dialect puts commas between actions, then a line break. For example, "alter table t
// add c int,\r\n drop column d".
void TAlterTableStatement::BuildSqlDesc() {
  TLz_alterTableStmt* root = AlterRoot();
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  const bool commas = dialect.AlterTableForms().CommasBetweenActions;
  WideString s = u"alter";
  if (root != nullptr && root->IgnoreToken != nullptr) s += u" ignore";
  s += u" table " + (Table != nullptr ? Table->GetAsText() : WideString());
  const int count = AlterTableOptions != nullptr ? AlterTableOptions->Count() : 0;
  for (int i = 0; i < count; ++i) {
    TLz_Node* option = AlterTableOptions->Items[static_cast<size_t>(i)];
    s += u" " + option->GetAsText();
    if (i + 1 < count) {
      TLz_Node* next = AlterTableOptions->Items[static_cast<size_t>(i + 1)];
      if (next->SeparatorToken != nullptr) s += next->SeparatorToken->GetAsText();
      else if (commas) s += u",";
      s += u"\r\n";
    }
  }
  // The trailer is written only when the dialect supports one.
  if (root != nullptr && root->OracleTrailer != nullptr && dialect.SupportsAlterTableTrailer())
    s += u" " + root->OracleTrailer->GetAsText();
  // Each table option starts on a fresh line, after the separator of every option but the first.
  if (root != nullptr && root->MysqlTableOptions != nullptr && dialect.SupportsTableOptions()) {
    EnsureTrailingLineBreakInPlace(s);
    bool first = true;
    for (TLzVisitedAbs* item : root->MysqlTableOptions->Items) {
      if (!first) {
        s += TokenText(ItemSeparator(item));
        EnsureTrailingLineBreakInPlace(s);
      }
      first = false;
      s += ItemAsText(item);
    }
  }
  SqlDesc = std::move(s);
}

// Children are visited in the order BuildSqlDesc writes them. A separator is passed only before
// the second option and later ones. When an option has no separator token and the dialect uses no
// commas, Fn receives nullptr. The method always returns true.
bool TAlterTableStatement::ForEachChild(TLzChildFn Fn) {
  TLz_alterTableStmt* root = AlterRoot();
  if (root == nullptr) return true;
  Fn(root->AlterToken);
  Fn(root->IgnoreToken);
  Fn(root->TableToken);
  Fn(root->AlterTableName);
  const TLzStatementDialect& dialect = TLzStatementDialect::AnswersOf(DbVendor);
  const bool commas = dialect.AlterTableForms().CommasBetweenActions;
  const int count = AlterTableOptions->Count();
  for (int i = 0; i < count; ++i) {
    TLz_Node* option = AlterTableOptions->Items[static_cast<size_t>(i)];
    if (i > 0) Fn(option->SeparatorToken != nullptr ? option->SeparatorToken
                  : commas                        ? option->GetSeparatorToken2()
                                                  : nullptr);
    Fn(option);
  }
  // The trailer is visited only for dialects that support it.
  if (dialect.SupportsAlterTableTrailer()) Fn(root->OracleTrailer);
  if (root->MysqlTableOptions != nullptr && dialect.SupportsTableOptions()) EnumNodeList(root->MysqlTableOptions, true, Fn);
  return true;
}

// Each option is laid out as a child of this statement, indented by the global indent length.
void TAlterTableStatement::LayoutChildren() {
  const int count = AlterTableOptions != nullptr ? AlterTableOptions->Count() : 0;
  for (int i = 0; i < count; ++i)
    Layout(AlterTableOptions->Items[static_cast<size_t>(i)], this, true, GlobalFmtOpt->GetIndentLen(), 0, nullptr, 0);
}
