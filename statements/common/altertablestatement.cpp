// ALTER TABLE: the options (text, walk and analysis of every dialect's
// actions), the option list and the statement.
#include "statements/common/altertablestatement.h"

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
#include "statements/common/ddlcommon.h"
#include "statements/common/ddlpp.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/stmtclasses.h"

using namespace ddlcommon;

namespace altertablestatement_cpp {

TSourceToken* NameTokenOf(TLz_Node* Name) {
  auto* a = dynamic_cast<TLz_Attr*>(Name);
  return a != nullptr ? a->GetNameToken() : nullptr;
}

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
  ColumnFields.reset(TLzFieldList::Create(false));
  Constraints = std::make_unique<TLzConstraintList>(nullptr, false);
  AddToken = nodeitems::OwnedToken(this, u"add");
  ForeignToken = nodeitems::OwnedToken(this, u"foreign");
  KeyToken = nodeitems::OwnedToken(this, u"key");
  UniqueToken = nodeitems::OwnedToken(this, u"unique");
  PrimaryToken = nodeitems::OwnedToken(this, u"primary");
  IndexToken = nodeitems::OwnedToken(this, u"index");
}

TLzAlterTableOption::~TLzAlterTableOption() {
  if (ColumnFields) ColumnFields->Clear();
  if (Constraints) Constraints->Clear();
  delete ColumnNameList;
  ColumnNameList = nullptr;
}

TLz_AttrList* TLzAlterTableOption::GetColumnNameList() {
  if (ColumnNameList == nullptr) ColumnNameList = new TLz_AttrList(nullptr, false);
  return ColumnNameList;
}

void TLzAlterTableOption::AddField(TLz_Node* Definition, TCustomSqlStatement* Statement) {
  auto* def = dynamic_cast<TLzColumnDef*>(Definition);
  if (def == nullptr) return;
  auto* field = new TLzField(this);
  field->DbVendor = DbVendor;
  field->FieldType = 4;
  field->ColumnNameToken = def->ColumnNameToken;
  Mark(def->ColumnNameToken, dotField);
  field->FieldDataType = def->ColumnType;
  if (def->RawColumnConstraintList != nullptr)
    for (TLzVisitedAbs* item : def->RawColumnConstraintList->Items)
      if (auto* c = dynamic_cast<TLzConstraint*>(item)) {
        c->Analyze(this, Statement, ckAlterTableConstraint);
        field->ColumnConstraints->Add(c);
      }
  // A computed column keeps its expression, or its text would lose it.
  if (def->ComputedExpr != nullptr) {
    field->ComputedExpr = def->ComputedExpr;
    field->FieldExpr = def->ComputedExpr;
    field->ComputedAsToken = def->ComputedToken1;
    field->PersistedToken = def->ComputedToken2;
    field->NotToken = def->ComputedNotToken;
    field->NullToken = def->ComputedNullToken;
    if (auto* e = dynamic_cast<TLzCustomExpression*>(def->ComputedExpr))
      e->AnalyzeInStatement(Statement, ckComputedColumn, true, nullptr);
  }
  field->ColumnTrailingToken = def->TrailingToken;
  field->SourceNode = def;
  field->SeparatorToken = def->SeparatorToken;
  ColumnFields->Add(field);
}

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
    if (OptionKind == atoRenameTable) Mark(NameTokenOf(TargetName), dotTable);
    if (OptionKind == atoAddConstraint) {
      auto add = [&](TLzVisitedAbs* Item) {
        if (auto* c = dynamic_cast<TLzConstraint*>(Item)) {
          c->Analyze(this, Statement, ckAlterTableConstraint);
          Constraints->Add(c);
        }
      };
      if (DbVendor == DbVOracle) {
        if (ConstraintNodeList != nullptr)
          for (TLzVisitedAbs* item : ConstraintNodeList->Items) add(item);
        else
          add(ConstraintNode);
      } else if (DbVendor == DbVMssql && MssqlConstraintList != nullptr) {
        for (TLzVisitedAbs* item : MssqlConstraintList->Items) add(item);
      } else if (DbVendor == DbVDB2) {
        add(Db2ConstraintNode);
      }
    }
    NameMarks(Statement);
    return 0;
  } catch (const std::exception& e) {
    AnalysisFault = FaultText(e);
  }
  return -1;
}

void TLzAlterTableOption::NameMarks(TCustomSqlStatement* Statement) {
  auto namesOf = [&](TLz_List* List) {
    TLz_AttrList* names = GetColumnNameList();
    names->Clear();
    if (List != nullptr)
      for (TLzVisitedAbs* item : List->Items)
        if (auto* a = dynamic_cast<TLz_Attr*>(item)) names->Add(a);
    names->SetNameTokensObjType(dotField);
  };
  auto oracleDrop = [&](int NameToken) {
    auto* d = dynamic_cast<TLz_DummyNode*>(DropColumnNode);
    if (d != nullptr && d->List1 != nullptr) {
      namesOf(d->List1);
    } else {
      Mark(OwnToken(DropColumnNode, NameToken), dotField);
      if (TargetNameAttr != nullptr) GetColumnNameList()->Add(TargetNameAttr);
    }
  };
  switch (OptionKind) {
    case atoAlterColumn:
      if (DbVendor == DbVMssql) Mark(ColumnNameToken, dotField);
      else if (DbVendor == DbVDB2) Mark(Db2ColumnAlteration != nullptr ? Db2ColumnAlteration->GetStartToken() : nullptr, dotField);
      else if (DbVendor == DbVMysql) Mark(NameTokenOf(TargetName), dotField);
      break;
    case atoDropColumn:
      if (DbVendor == DbVOracle) {
        oracleDrop(2);
      } else if (DbVendor == DbVMysql) {
        if (TargetNameAttr != nullptr) {
          Mark(TargetNameAttr->GetNameToken(), dotField);
          GetColumnNameList()->Add(TargetNameAttr);
        }
      } else if (DbVendor == DbVMssql && MssqlDropItems != nullptr) {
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
      if (ReferencesClause != nullptr) ReferencesClause->Analyze(this, Statement, ckAlterTableConstraint);
      break;
    case atoDropUnique:
      if (UniqueColumnList != nullptr) namesOf(UniqueColumnList);
      break;
    case atoOracleTableProperty:
      if (RenameWord != nullptr) Mark(NewTableName, dotTable);
      break;
    case atoEnableTrigger:
      if (auto* h = dynamic_cast<TLz_DummyNode*>(MssqlTriggerNode); h != nullptr && h->List1 != nullptr)
        for (TLzVisitedAbs* item : h->List1->Items) Mark(AsSourceToken(item), dotTrigger);
      break;
    default:
      break;
  }
}

// ADD, MODIFY or CHANGE of columns (kinds 0, 1 and 8).
void TLzAlterTableOption::DefaultForm(TLzTextForm& L) {
  L.Cat(AddToken).Opt(ColumnToken).Opt(TargetName);
  const bool parens = DbVendor != DbVDB2 && (OptionKind == atoAddColumn || OptionKind == atoModifyColumn);
  if (L.Plain()) {
    if (HasParenthesis == 1) L.Str(u"(");
    if (ColumnFields->Count() > 0) {
      L.Str(u" ");
      for (int i = 0; i < ColumnFields->Count(); ++i) {
        TLzField* f = ColumnFields->GetFields(i);
        if (i > 0) L.Str(f->SeparatorToken != nullptr ? f->SeparatorToken->GetAsText() : WideString(u","));
        L.Str(f->GetAsText());
      }
    }
    if (HasParenthesis == 1) L.Str(u")");
  } else {
    if (parens) L.Cat(LeftParenToken);
    if (L.Walk()) {
      for (int i = 0; i < ColumnFields->Count(); ++i) {
        TLzField* f = ColumnFields->GetFields(i);
        if (i > 0) L.Cat(f->SeparatorToken != nullptr ? f->SeparatorToken : SeparatorToken2);
        L.Cat(f);
      }
    } else if (ColumnFields->Count() > 0) {
      WideString joined;
      for (int i = 0; i < ColumnFields->Count(); ++i) {
        TLzField* f = ColumnFields->GetFields(i);
        if (i > 0) {
          TSourceToken* sep = f->SeparatorToken != nullptr ? f->SeparatorToken : SeparatorToken2;
          WideString next;
          JoinByColumnListStyle(joined, PrettyText(sep), next);
          joined = std::move(next);
        }
        joined += IndentSubsequentLines(f->GetAsPrettyText(), LastLineLength(joined));
      }
      L.Str(u" ");
      L.Text += IndentSubsequentLines(joined, LastLineLength(L.Text));
    }
    if (parens) L.Cat(RightParenToken);
  }
  SpOwnTokens(L, TrailingTokens);
}

void TLzAlterTableOption::TextForm(TLzTextForm& L) {
  if (L.Plain() && !Layout().TextOverride.empty()) {
    L.Str(Layout().TextOverride);
    return;
  }
  const uint8_t v = DbVendor;
  auto parenList = [&](bool SpaceInside) {
    if (L.Plain()) {
      L.Str(SpaceInside ? u"( " : u"(").Cat(ColumnNameList).Str(u")");
    } else {
      L.Cat(LeftParenToken);
      if (SpaceInside && L.Pretty()) L.Str(u" ");
      L.Cat(ColumnNameList).Cat(RightParenToken);
    }
  };
  switch (OptionKind) {
    case atoAddColumn:
    case atoModifyColumn:
    case atoChangeColumn:
      DefaultForm(L);
      break;
    case atoAlterColumn:
      if (v == DbVMssql) {
        L.Cat(AlterToken).Sp(ColumnToken2).Sp(ColumnNameToken);
        if (DataTypeNode != nullptr) {
          L.Sp(DataTypeNode);
          if (CollateNode != nullptr) L.Sp(Item(CollateNode, 1)).Sp(Item(CollateNode, 2));
          if (NullNode != nullptr) L.Sp(Item(NullNode, 1)).Opt(Item(NullNode, 2));
        } else {
          L.Sp(DropToken != nullptr ? DropToken : AddToken).Sp(RowGuidColToken);
        }
      } else if (v == DbVMysql) {
        if (L.Plain()) {
          L.Cat(AlterToken);
          if (ColumnToken != nullptr) L.Str(u" column");
          L.Sp(TargetName);
          if (DefaultValue != nullptr) L.Str(u"  set default ").Cat(DefaultValue);
          if (DropToken != nullptr) L.Str(u"  drop default");
        } else {
          L.Cat(AlterToken).Opt(ColumnToken).Sp(TargetName);
          if (DefaultValue != nullptr) L.Opt(SetToken).Opt(DefaultToken).Sp(DefaultValue);
          if (DropToken != nullptr) L.Sp(DropToken).Opt(DefaultToken);
        }
      } else if (v == DbVDB2) {
        L.Cat(AlterToken).Opt(ColumnToken2).Sp(Db2ColumnAlteration);
      }
      break;
    case atoDropColumn:
      if (v == DbVOracle) {
        L.Cat(OwnToken(DropColumnNode, 0)).Sp(OwnToken(DropColumnNode, 1));
        if (auto* d = dynamic_cast<TLz_DummyNode*>(DropColumnNode); d != nullptr && d->List1 != nullptr) {
          bool first = true;
          for (TLzVisitedAbs* item : d->List1->Items) {
            if (!first) L.Sp(ItemSeparator(item));
            first = false;
            L.Sp(item);
          }
        }
        L.Opt(OwnToken(DropColumnNode, 2));
        if (auto* d = dynamic_cast<TLz_DummyNode*>(DropColumnNode)) {
          SpOwnTokens(L, d->Node1);
          SpOwnTokens(L, d->Attr);
        }
      } else if (v == DbVMysql) {
        L.Cat(DropToken).Opt(ColumnToken).Sp(TargetName);
      } else if (v == DbVMssql) {
        L.Cat(DropToken);
        if (MssqlDropItems != nullptr) {
          bool first = true;
          for (TLzVisitedAbs* item : MssqlDropItems->Items) {
            TLz_Node* h = AsNode(item);
            if (!first) L.Sp(ItemSeparator(item));
            first = false;
            L.Opt(Item(h, 1)).Sp(Item(h, 2));
          }
        }
      }
      break;
    case atoSetUnusedColumn:
    case atoDropUnusedColumns:
    case atoDropColumnsContinue: {
      auto* d = dynamic_cast<TLz_DummyNode*>(DropColumnNode);
      L.Cat(OwnToken(DropColumnNode, 0)).Sp(OwnToken(DropColumnNode, 1)).Sp(OwnToken(DropColumnNode, 2));
      if (OptionKind == atoSetUnusedColumn) {
        if (d != nullptr && d->List1 != nullptr) {
          bool first = true;
          for (TLzVisitedAbs* item : d->List1->Items) {
            if (!first) L.Sp(ItemSeparator(item));
            first = false;
            L.Sp(item);
          }
        }
        L.Opt(OwnToken(DropColumnNode, 3));
      }
      if (d != nullptr) {
        SpOwnTokens(L, d->Node1);
        SpOwnTokens(L, d->Attr);
      }
      break;
    }
    case atoRenameColumn:
      L.Cat(OwnToken(RenameColumnNode, 0));
      for (int i = 1; i < 5; ++i) L.Sp(OwnToken(RenameColumnNode, i));
      break;
    case atoRenameTable:
      L.Cat(AddToken).Opt(ToToken).Sp(TargetName);
      break;
    case atoAddConstraint:
      if (v == DbVOracle) {
        L.Cat(AddToken);
        if (ConstraintNodeList != nullptr) {
          for (TLzVisitedAbs* item : ConstraintNodeList->Items) L.Sp(item);
        } else if (ConstraintNode != nullptr) {
          L.Sp(ConstraintNode);
        } else if (!Constraints->Items.empty()) {
          if (!L.Walk()) L.Str(u"\r\n");
          if (L.Plain()) {
            if (LeftParenToken != nullptr) L.Str(u"(");
          } else {
            L.Cat(LeftParenToken);
          }
          bool first = true;
          for (TLzConstraint* c : Constraints->Items) {
            if (!first) {
              if (L.Plain())
                L.Str(c->SeparatorToken != nullptr ? c->SeparatorToken->GetAsText() : WideString(u","));
              else
                L.Cat(c->SeparatorToken != nullptr ? c->SeparatorToken : c->SeparatorToken2);
            }
            first = false;
            L.Cat(c);
          }
          if (L.Plain()) {
            if (RightParenToken != nullptr) L.Str(u")");
          } else {
            L.Cat(RightParenToken);
          }
        }
      } else if (v == DbVMssql) {
        if (MssqlConstraintList != nullptr) {
          L.Cat(WithToken).Opt(CheckToken).Opt(AddToken);
          bool first = true;
          for (TLzVisitedAbs* item : MssqlConstraintList->Items) {
            if (!first) L.Sp(ItemSeparator(item));
            first = false;
            L.Sp(item);
          }
        } else {
          // An ADD list that the analysis found to hold table constraints.
          DefaultForm(L);
          for (TLzConstraint* c : Constraints->Items) L.Opt(c->SeparatorToken).Sp(c);
        }
      } else if (v == DbVDB2) {
        L.Cat(AddToken).Sp(Db2ConstraintNode);
      }
      break;
    case atoAddIndex:
      L.Cat(AddToken).Sp(IndexToken).Opt(IndexName);
      parenList(true);
      break;
    case atoAddPrimaryKey:
    case atoAddUnique:
    case atoAddForeignKey:
      L.Cat(AddToken);
      SpOwnTokens(L, ConstraintNameTokens);
      if (OptionKind == atoAddPrimaryKey) L.Sp(PrimaryToken).Sp(KeyToken);
      else if (OptionKind == atoAddUnique) L.Sp(UniqueToken).Opt(IndexName);
      else L.Sp(ForeignToken).Sp(KeyToken);
      parenList(OptionKind == atoAddForeignKey);
      if (OptionKind == atoAddForeignKey) L.Opt(ReferencesClause);
      break;
    case atoModifyConstraint:
      L.Cat(ModifyToken).Sp(ConstraintToken).Sp(ConstraintName).Sp(ConstraintStateNode);
      break;
    case atoRenameConstraint:
      L.Cat(RenameToken).Sp(ConstraintToken).Sp(ConstraintName).Sp(ConstraintToToken).Sp(NewConstraintName);
      break;
    case atoDropConstraint:
      L.Cat(DropToken).Sp(ConstraintToken).Sp(ConstraintName).Opt(CascadeToken);
      break;
    case atoDropPrimaryKey:
      L.Cat(DropToken).Sp(PrimaryToken).Sp(KeyToken).Opt(DropOptionsNode);
      break;
    case atoDropForeignKey:
      L.Cat(DropToken).Sp(ForeignToken).Sp(KeyToken).Sp(ConstraintName);
      break;
    case atoDropUnique:
      if (v == DbVOracle) {
        L.Cat(DropToken).Sp(UniqueToken).Str(u" ");
        parenList(false);
        L.Opt(DropOptionsNode);
      } else if (v == DbVDB2) {
        L.Cat(DropToken).Sp(UniqueToken).Sp(ConstraintName);
      }
      break;
    case atoDropCheck:
      L.Cat(DropToken).Sp(CheckToken).Sp(ConstraintName);
      break;
    case atoDropPartitioningKey:
      L.Cat(DropToken).Sp(PartitioningToken).Sp(KeyToken);
      break;
    case atoDropRestrictOnDrop:
      L.Cat(DropToken).Sp(RestrictToken).Sp(RestrictOnToken).Sp(RestrictDropToken);
      break;
    case atoDropIndex:
      L.Cat(DropToken).Sp(IndexToken).Sp(DropIndexName);
      break;
    case atoDropKey:
      L.Cat(DropToken).Sp(KeyToken).Sp(DropIndexName);
      break;
    case atoAlterForeignKey:
      L.Cat(AlterToken).Sp(ForeignToken).Sp(KeyToken).Sp(ConstraintName).Sp(Db2ConstraintAlteration);
      break;
    case atoAlterCheck:
      L.Cat(AlterToken).Sp(CheckToken).Sp(ConstraintName).Sp(Db2ConstraintAlteration);
      break;
    case atoCheckConstraint:
    case atoEnableTrigger: {
      TLz_Node* node = OptionKind == atoCheckConstraint ? MssqlCheckConstraintNode : MssqlTriggerNode;
      SpOwnTokens(L, node);
      if (auto* h = dynamic_cast<TLz_DummyNode*>(node); h != nullptr && h->List1 != nullptr) {
        L.Str(u" ");
        if (L.Plain()) {
          // The names as the pretty text lists them, in both forms.
          TLzTextForm pretty(TLzTextForm::lmPretty);
          pretty.List(h->List1);
          L.Str(pretty.Text);
        } else {
          L.List(h->List1);
        }
      }
      break;
    }
    case atoOracleClause:
      L.Cat(OracleClauseNode);
      break;
    case atoOracleKeyword:
      L.Cat(OracleKeywordNode != nullptr ? OracleKeywordNode->GetStartToken() : nullptr);
      break;
    case atoOracleTableProperty:
      if (OracleWord1 != nullptr) L.Cat(OracleWord1);
      else if (OracleWord2 != nullptr) L.Cat(OracleWord2);
      else if (RenameWord != nullptr) L.Cat(RenameWord).Opt(RenameToWord).Opt(NewTableName);
      else if (OracleWordA != nullptr) L.Cat(OracleWordA).Opt(OracleWordB);
      break;
    case atoDb2Add:
      L.Cat(AddToken).Sp(Db2AddNode);
      break;
    case atoAddRestrictOnDrop:
      L.Cat(AddToken).Sp(RestrictToken).Sp(RestrictOnToken).Sp(DropToken);
      break;
    case atoDb2Option:
      L.Cat(ItemToken(Db2OptionNode, 1));
      for (int i = 2; i <= 7; ++i) L.Opt(Item(Db2OptionNode, i));
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// TLzAlterTableOptionList
// ---------------------------------------------------------------------------

LZ_DEFINE_NODE(TLzAlterTableOptionList, ntNode)

int TLzAlterTableOptionList::Add(TLz_Node* Option) {
  Items.push_back(Option);
  return Count() - 1;
}

TLzAlterTableOption* TLzAlterTableOptionList::GetItems(int Index) const {
  if (Index < 0 || Index >= Count()) throw ETessaroError(u"List index out of bounds");
  auto* option = dynamic_cast<TLzAlterTableOption*>(Items[static_cast<size_t>(Index)]);
  if (option == nullptr) throw ETessaroError(u"Invalid class typecast");
  return option;
}

// ---------------------------------------------------------------------------
// TAlterTableStatement
// ---------------------------------------------------------------------------

LZ_DEFINE_STATEMENT_CLASS_PP(TAlterTableStatement, ntAlterTableStmt, TAlterTableStatementPP)
LZ_DEFINE_STATEMENT_CREATOR(TAlterTableStatement)

TAlterTableStatement::TAlterTableStatement(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {
  SqlStatementType = stAlterTable;
  Table = new TLzTable(this);
  AlterTableOptions = new TLzAlterTableOptionList();
}

TAlterTableStatement::~TAlterTableStatement() {
  if (AlterTableOptions != nullptr) AlterTableOptions->Clear();
  delete AlterTableOptions;
  AlterTableOptions = nullptr;
}

TLz_alterTableStmt* TAlterTableStatement::AlterRoot() const { return dynamic_cast<TLz_alterTableStmt*>(Root); }

void TAlterTableStatement::SetAlterTableOptions(TLzAlterTableOptionList* List) {
  if (List == AlterTableOptions) return;
  delete AlterTableOptions;
  AlterTableOptions = List;
}

void TAlterTableStatement::ResetModel() {
  if (AlterTableOptions != nullptr) AlterTableOptions->Clear();
  inherited::ResetModel();
}

int32_t TAlterTableStatement::DoParseStatement(TCustomSqlStatement* AParent) {
  TLz_alterTableStmt* root = AlterRoot();
  if (Root == nullptr || Root->Nodetype != ntAlterTableStmt || root == nullptr) return -1;
  try {
    Table->TableType = 1;
    Table->TableNameAttr = root->AlterTableName;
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

void TAlterTableStatement::BuildSqlDesc() {
  TLz_alterTableStmt* root = AlterRoot();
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
      else if (DbVendor == DbVMysql) s += u",";
      s += u"\r\n";
    }
  }
  if (root != nullptr && DbVendor == DbVOracle && root->OracleTrailer != nullptr)
    s += u" " + root->OracleTrailer->GetAsText();
  if (root != nullptr && DbVendor == DbVMysql && root->MysqlTableOptions != nullptr) {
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

bool TAlterTableStatement::ForEachChild(TLzChildFn Fn) {
  TLz_alterTableStmt* root = AlterRoot();
  if (root == nullptr) return true;
  Fn(root->AlterToken);
  Fn(root->IgnoreToken);
  Fn(root->TableToken);
  Fn(root->AlterTableName);
  const int count = AlterTableOptions->Count();
  for (int i = 0; i < count; ++i) {
    TLz_Node* option = AlterTableOptions->Items[static_cast<size_t>(i)];
    if (i > 0) Fn(option->SeparatorToken != nullptr ? option->SeparatorToken
                  : DbVendor == DbVMysql          ? option->SeparatorToken2
                                                  : nullptr);
    Fn(option);
  }
  if (DbVendor == DbVOracle) Fn(root->OracleTrailer);
  if (DbVendor == DbVMysql && root->MysqlTableOptions != nullptr) EnumNodeList(root->MysqlTableOptions, true, Fn);
  return true;
}

void TAlterTableStatement::LayoutChildren() {
  const int count = AlterTableOptions != nullptr ? AlterTableOptions->Count() : 0;
  for (int i = 0; i < count; ++i)
    Layout(AlterTableOptions->Items[static_cast<size_t>(i)], this, true, GlobalFmtOpt->IndentLen, 0, nullptr, 0);
}
