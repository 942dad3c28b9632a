// The clause builders of a statement: fields from values, tables from table
// references and join trees from join expressions.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/clausekinds.h"
#include "core/nametables.h"
#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/nodeaccess.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"
#include "statements/stmtdialect.h"

namespace clausebuilders_cpp {

constexpr uint8_t cbVariable = 17;  // token type of a variable

TSourceToken* OwnToken(TLz_Node* Node, int Index) {
  return Node != nullptr ? Node->TokenList.At(Index) : nullptr;
}

// Item join type and the number of J's join keywords it takes (0:
// J's own tokens 0 and 1 instead).
struct TJoinTypeRow {
  uint8_t Grammar;
  uint8_t Item;
  int Keywords;
};
constexpr TJoinTypeRow cbJoinTypes[] = {{0, 1, 0},  {1, 2, 0}, {11, 11, 0}, {12, 12, 0},
                                       {9, 3, 1},  {3, 7, 1}, {4, 9, 1},   {5, 8, 1},
                                       {6, 4, 2},  {7, 6, 2}, {8, 5, 2}};

}  // namespace clausebuilders_cpp

using namespace clausebuilders_cpp;

TCustomSqlStatement* TCustomSqlStatement::BuildChildSelect(TLz_Node* Root, uint8_t ClauseKind,
                                                           TLz_Node* ParentExpression) {
  std::unique_ptr<TCustomSqlStatement> owned = NewSubquery(DbVendor, Root);
  if (!owned) return nullptr;
  TCustomSqlStatement* child = owned.get();
  KeepOwned(std::move(owned));
  child->Root = Root;
  child->SetOnTableToken(Extras().OnTableToken.Get());
  child->SetOnLinkColumn(Extras().OnLinkColumn.Get());
  child->NodeClauseKind = ClauseKind;
  child->SetParentExpression(ParentExpression);
  child->DoParseStatement(this);
  return child;
}

void TCustomSqlStatement::BuildResultTarget(TLz_Node* Entry) {
  auto* item = LzNodeAs<TLz_ResTarget>(Entry);
  if (item == nullptr) return;
  auto* field = KeepAnalysisPart(new TLzField());
  field->SeparatorToken = item->SeparatorToken;
  field->SetSourceNode(item);
  field->AliasClause = item->AliasClause;
  BuildField(item->ValueExpr, field);
  if (Extras().OnField) Extras().OnField(this, this, field);
  Fields->Add(field);
  auto* alias = LzNodeAs<TLz_AliasClause>(item->AliasClause);
  if (alias == nullptr) return;
  TSourceToken* name = alias->AliasName;
  TSourceToken* table = nullptr;
  if (name == nullptr && alias->Rare().Columns != nullptr && alias->Rare().Columns->GetCount() > 0) {
    name = AsSourceToken(alias->Rare().Columns->Items.back());
    if (field->Rare().ColumnNameToken != nullptr) table = field->Rare().ColumnNameToken->Links().LinkTarget;
  }
  if (name == nullptr) return;
  name->DBObjType = dotFieldAlias;
  name->ClauseKind = ckSelectListAlias;
  LinkColumnToTable(field, name, table, false);
}

void TCustomSqlStatement::BuildField(TLz_Node* Value, TLzField* Field) {
  auto* expr = LzNodeAs<TLzCustomExpression>(Value);
  if (Field == nullptr || Value == nullptr || (expr == nullptr && Value->Nodetype != ntSelectStmt))
    return;
  Field->DbVendor = DbVendor;
  if (expr == nullptr) {
    Field->FieldType = 3;
    Field->EditRare().subquery = BuildChildSelect(Value, ckSelectListSubquery, Field);
    return;
  }
  auto subqueryField = [&](TLzCustomExpression* e) {
    Field->FieldType = 3;
    Field->EditRare().subquery = LzNodeAs<TCustomSqlStatement>(e->lexpr.Peek());
    if (Field->Rare().subquery == nullptr) return;
    Field->Rare().subquery->NodeClauseKind = ckSelectListSubquery;
    Field->Rare().subquery->SetParentExpression(Field);
    TLzSubqueryDepthRelease depth;
    Field->Rare().subquery->DoParseStatement(this);
  };
  auto nameField = [&](TLz_Node* Name) {
    Field->FieldType = 1;
    Field->FieldAttr = Name;
    AnalyzeAttr(Name, this, Field, ckSelectListColumn);
  };
  auto valueField = [&](TLzCustomExpression* e) {
    if (e->oper == Expr_Attr) {
      nameField(e->lexpr);
    } else if (e->oper == Expr_subquery) {
      subqueryField(e);
    } else {
      Field->FieldType = 2;
      Field->FieldExpr = e;
      e->AnalyzeInStatement(this, ckSelectListExpression, true, nullptr);
    }
  };
  // SQL Server: alias = value in a select list.
  if (expr->oper == Expr_Assign && SqlStatementType == StatementClassType(TLzStmtClass::Select) &&
      TLzStatementDialect::AnswersOf(DbVendor).SupportsAssignmentAliases()) {
    // Either side may be a bare name: read as its name expression would be,
    // without making it.
    auto* left = LzNodeAs<TLzCustomExpression>(expr->lexpr.Peek());
    TSourceToken* alias = nullptr;
    if (TLz_Node* name = expr->lexpr.PendingName()) {
      alias = AttrNameToken(name);
    } else if (TSourceToken* constant = expr->lexpr.PendingConstant()) {
      alias = constant;
    } else if (left != nullptr && left->oper == Expr_Const) {
      alias = left->ConstantToken();
    } else if (left != nullptr) {
      alias = AttrNameToken(left->lexpr);
    }
    TLz_Node* rightName = expr->rexpr.PendingName();
    // A constant value is read as its expression (made for it).
    auto* right = LzNodeAs<TLzCustomExpression>(expr->rexpr.PendingConstant() != nullptr ? expr->rexpr.Get()
                                                                                         : expr->rexpr.Peek());
    if (alias != nullptr && alias->TokenType != cbVariable && (right != nullptr || rightName != nullptr)) {
      alias->DBObjType = dotFieldAlias;
      alias->ClauseKind = ckSelectListAlias;
      Field->EditRare().AssignAliasToken = alias;
      Field->EditRare().AssignOperatorToken = expr->opname;
      if (rightName != nullptr) nameField(rightName);
      else valueField(right);
      LinkColumnToTable(Field, alias, nullptr, false);
      return;
    }
  }
  valueField(expr);
}

namespace clausebuilders_cpp {

// ---- Table building steps

// The parts of the reference that the table keeps as written: the name
// suffix, sample, pre-alias and alias clauses, parentheses, hints.
void TakeReferenceParts(TCustomSqlStatement& S, TLzTable& T, TLz_TableRef& Ref) {
  T.SetSourceNode(&Ref);
  // The reference's rare parts (those it does not set make no record for the
  // table: a reference's record often holds only its column list).
  const TLz_TableRef::TRareFields& from = Ref.Rare();
  using R = TLzTable::TRareFields;
  T.SetRare(&R::OracleNameSuffix, from.OracleNameSuffix);
  T.SetRare(&R::SampleClause, from.SampleClause);
  T.SetRare(&R::PreAliasNode, from.PreAliasNode);
  T.SetRare(&R::OpenParenToken, from.OpenParenToken);
  T.SetRare(&R::CloseParenToken, from.CloseParenToken);
  T.SetRare(&R::IndexHints, from.IndexHints);
  T.SetRare(&R::OnlyKeywordToken, from.OnlyKeywordToken);
  T.AliasClause = Ref.AliasClause;
  if (Ref.Rare().TableHints != nullptr) {
    T.HintsWithKeyword = Ref.HintsWithKeyword != 0;
    T.AttachHints(Ref.Rare().TableHints, 1, &S);
  }
  T.IsTable = Ref.IsTableFlag != 0;
}

// A table named by Name.
void NamedTable(TCustomSqlStatement& S, TLzTable& T, TLz_Node* Name) {
  T.TableType = 1;
  T.TableNameAttr = Name;
  AnalyzeAttr(Name, &S, &T, ckTableOperand);
}

// A function call as the table: a table with hints in parentheses (t (NOLOCK)),
// an INSERT target with its column list, or a table function.
void CallSource(TCustomSqlStatement& S, TLzTable& T, TLz_TableRef& Ref, TLz_FuncCall& Call) {
  TLz_Node* first = Call.args != nullptr && Call.args->GetCount() > 0 ? AsNode(Call.args->Items.front()) : nullptr;
  const bool hinted = first != nullptr &&
                      TLzStatementDialect::AnswersOf(S.DbVendor).SupportsParenthesizedTableHints() &&
                      IsTableHintText(first->GetAsText());
  const bool insertColumns = !hinted && S.SqlStatementType == StatementClassType(TLzStmtClass::Insert) &&
                             Call.funcname != nullptr && !SameWideText(Call.funcname->GetAsText(), u"openquery");
  if (!hinted && !insertColumns) {
    T.TableType = 3;
    T.EditRare().FuncCall = &Call;
    AnalyzeFuncCall(&Call, &S, nullptr, ckTableOperand);
    return;
  }
  if (TSourceToken* name = AttrNameToken(Call.funcname)) name->DBObjType = dotUnknown;
  NamedTable(S, T, Call.funcname);
  if (hinted) {
    T.AttachHints(Call.args, 2, &S);
    T.HintsBeforeAlias = true;
    if (Call.LeftParen != nullptr) Ref.GetTokenList()->Add(Call.LeftParen);
    if (Call.RightParen != nullptr) Ref.GetTokenList()->Add(Call.RightParen);
  } else {
    Ref.EditRare().ColumnsOpen = Call.LeftParen;
    Ref.EditRare().ColumnsClose = Call.RightParen;
    Ref.EditRare().ColumnList = Call.args;
  }
}

// A nested INSERT, UPDATE or DELETE as the table: a child statement of its class.
void DataChangeSource(TCustomSqlStatement& S, TLzTable& T, TLz_Node* Source) {
  T.TableType = 6;
  T.EditRare().DataChangeNode = Source;
  auto* change = static_cast<TLz_DataChangeTableRef*>(Source);
  const TLzStmtClass kinds[] = {TLzStmtClass::Insert, TLzStmtClass::Update, TLzStmtClass::Delete};
  if (change->ChangeKind < 1 || change->ChangeKind > 3 || change->ChangeStmt == nullptr) return;
  std::unique_ptr<TCustomSqlStatement> child(NewStatementOfClass(kinds[change->ChangeKind - 1], S.DbVendor));
  child->Root = change->ChangeStmt;
  child->SetOnTableToken(S.Extras().OnTableToken.Get());
  child->SetOnLinkColumn(S.Extras().OnLinkColumn.Get());
  TCustomSqlStatement* statement = child.get();
  // Kept first: a failure after it leaves no field naming a freed statement.
  S.KeepOwned(std::move(child));
  T.EditRare().DataChangeStatement = statement;
  statement->DoParseStatement(&S);
}

// What the table reads from: its type and source node, analysed.
void TakeTableSource(TCustomSqlStatement& S, TLzTable& T, TLz_TableRef& Ref) {
  TLz_Node* source = Ref.TableSource;
  const uint16_t tag = source != nullptr ? source->Nodetype : 0;
  if (IsAttrNode(source)) {
    NamedTable(S, T, source);
  } else if (auto* e = LzNodeAs<TLzCustomExpression>(source)) {
    T.TableType = 2;
    T.EditRare().TableExpr = e;
    e->AnalyzeInStatement(&S, ckTableOperand, true, nullptr);
  } else if (auto* call = LzNodeAs<TLz_FuncCall>(source)) {
    CallSource(S, T, Ref, *call);
  } else if (tag == ntTableValueConstructor) {
    T.TableType = 10;
    T.EditRare().ValuesNode = source;
    if (auto* values = LzNodeAs<TLz_TableValueConstructor>(source)) values->BuildRowFieldLists(&S, &T);
  } else if (tag == ntSelectStmt) {
    T.TableType = 4;
    T.subquery = S.BuildChildSelect(source, ckTableOperand, &T);
  } else if (tag == ntDataChangeTableRef) {
    DataChangeSource(S, T, source);
  } else if (tag == ntMsSQLContainFreeTableRef) {
    T.TableType = 7;
    T.EditRare().ContainFreeNode = source;
    if (auto* search = LzNodeAs<TLz_MsSQLContainFreeTableRef>(source)) search->LinkColumns(&S, &T);
  } else if (tag == ntMssqlOpenRowSet) {
    T.TableType = 8;
    T.EditRare().OpenRowSetNode = source;
  } else if (tag == ntMssqlOpenXml) {
    T.TableType = 9;
    T.EditRare().OpenXmlNode = source;
  }
}

// The table announced (OnTable), appended to the statement's tables and its
// alias registered.
void AddTable(TCustomSqlStatement& S, TLzTable& T) {
  if (S.Extras().OnTable) S.Extras().OnTable(&S, &S, &T);
  S.Tables->Add(&T);
  if (TSourceToken* alias = AliasClauseToken(T.AliasClause)) {
    alias->DBObjType = dotTableAlias;
    alias->ClauseKind = ckTableOperand;
    T.AliasToken = alias;
    S.RegisterTableToken(&T, alias, false);
  }
}

// ---- Join building steps

// The alias of a parenthesised join (its alias clause, nil when none) given to Target.
void TakeJoinAlias(TLz_AliasClause* Alias, TLzJoin* Target) {
  if (Alias == nullptr || Target == nullptr) return;
  Target->Alias = Alias->GetAliasText();
  Target->AliasWithAs = Alias->WithAs;
  Target->AliasClause = Alias;
}

// The join item's type and keywords from the grammar's join type of J.
void TakeJoinType(TLz_JoinExpr& J, TLzJoinItem& Item) {
  for (const TJoinTypeRow& row : cbJoinTypes) {
    if (row.Grammar != J.JoinType) continue;
    Item.JoinType = row.Item;
    TSourceTokenList* tokens = Item.GetTokenList();
    if (row.Keywords == 0) {
      if (TSourceToken* t0 = OwnToken(&J, 0)) tokens->Add(t0);
      if (TSourceToken* t1 = OwnToken(&J, 1)) tokens->Add(t1);
      return;
    }
    const TLzKeywordPair keywords = J.JoinKeywords;
    TSourceToken* first = keywords.First;
    if (first != nullptr) tokens->Add(first);
    if (row.Grammar == 9 && first != nullptr) {
      Item.HasInner = true;
      Item.InnerToken = first;
    }
    if (row.Keywords == 2)
      if (keywords.Second != nullptr) tokens->Add(keywords.Second);
    if (J.JoinHint != nullptr) {
      tokens->Add(J.JoinHint);
      Item.JoinHintToken = J.JoinHint;
    }
    if (TSourceToken* t0 = OwnToken(&J, 0)) tokens->Add(t0);
    return;
  }
}

// The join item's ON condition or USING columns.
void TakeJoinQualifier(TCustomSqlStatement& S, TLz_JoinExpr& J, TLzJoinItem& Item) {
  auto* qual = LzNodeAs<TLz_JoinQual>(J.Qualifier);
  if (qual == nullptr) return;
  Item.JoinQualType = qual->QualKind;
  if (qual->QualKind == TLz_JoinQual::qkUsing)
    Item.JoinQual = BuildExprFromTokenList(&S, qual->UsingColumns);
  else if (qual->QualKind == TLz_JoinQual::qkOn)
    Item.JoinQual = qual->OnCondition;
  if (Item.JoinQual != nullptr) Item.JoinQual->SetSourceNode(qual);
}

// A join in parentheses: when Nested, a join of its own nested in Join (made
// when nil); else Join itself (made when nil) one level deeper, with the
// parentheses in its tokens.
TLzJoin* ParenthesizedJoin(TCustomSqlStatement& S, TLz_JoinExpr& J, TLzJoin* Join, bool Nested) {
  auto* alias = LzNodeAs<TLz_AliasClause>(J.AliasClause);
  TSourceToken* open = OwnToken(&J, 0);
  TSourceToken* close = OwnToken(&J, 1);
  if (Nested) {
    if (Join == nullptr) Join = new TLzJoin(&S);
    TLzJoin* inner = S.BuildJoin(J.Left, nullptr, true);
    Join->JoinJoin = inner;
    Join->JoinTableType = 2;
    if (inner != nullptr) {
      TakeJoinAlias(alias, inner);
      if (open != nullptr) inner->GetTokenList()->Add(open);
      if (close != nullptr) inner->GetTokenList()->Add(close);
      inner->NestedLevel = inner->NestedLevel + 1;
    }
    return Join;
  }
  if (Join == nullptr) {
    Join = new TLzJoin(&S);
    TakeJoinAlias(alias, Join);
    if (open != nullptr) Join->GetTokenList()->Add(open);
    if (close != nullptr) Join->GetTokenList()->Add(close);
  } else {
    // Opening parentheses stay before the closing ones.
    const int at = std::min(Join->NestedLevel.Get(), Join->GetTokenList()->GetCount());
    if (close != nullptr) Join->GetTokenList()->Insert(at, close);
    if (open != nullptr) Join->GetTokenList()->Insert(at, open);
  }
  Join->NestedLevel = Join->NestedLevel + 1;
  return S.BuildJoin(J.Left, Join, false);
}

// The left side of J when it is a table: Join's own table (Join made when nil).
TLzJoin* JoinLeftTable(TCustomSqlStatement& S, TLz_JoinExpr& J, TLzJoin* Join) {
  if (J.Left != nullptr) {
    if (Join == nullptr) Join = S.KeepAnalysisPart(new TLzJoin());
    Join->JoinTable = S.BuildTable(J.Left);
    if (Join->JoinTable != nullptr) Join->JoinTable->Join = Join;
    Join->JoinTableType = 1;
  }
  return Join;
}

// The join item of J's right side: a join or a table.
TLzJoinItem* JoinRightSide(TCustomSqlStatement& S, TLz_JoinExpr& J) {
  auto* item = S.KeepAnalysisPart(new TLzJoinItem());
  if (LzNodeAs<TLz_JoinExpr>(J.Right) != nullptr) {
    item->JoinItemTableType = 2;
    item->JoinItemJoin = S.BuildJoin(J.Right, nullptr, false);
  } else {
    item->JoinItemTable = S.BuildTable(J.Right);
    if (item->JoinItemTable != nullptr) item->JoinItemTable->SetJoinItem(item);
    item->JoinItemTableType = 1;
  }
  return item;
}

}  // namespace clausebuilders_cpp

TLzTable* TCustomSqlStatement::BuildTable(TLz_Node* TableRef) {
  auto* ref = LzNodeAs<TLz_TableRef>(TableRef);
  if (ref == nullptr) return nullptr;
  auto* t = KeepAnalysisPart(new TLzTable());
  TakeReferenceParts(*this, *t, *ref);
  TakeTableSource(*this, *t, *ref);
  if (auto* pivot = LzNodeAs<TLz_MssqlPivotTable>(ref->Rare().PivotTable)) {
    t->EditRare().PivotTable = pivot;
    pivot->LinkColumns(this, t);
  }
  AddTable(*this, *t);
  t->DbVendor = DbVendor;
  return t;
}

// A chain of joins is left-deep (a JOIN b ON .. JOIN c ON ..), as long as the
// input makes it: its left operands are followed in a loop down to the first
// table (or join in parentheses), then the right side of each join is added
// on the way back up, in the order a recursion would take.
TLzJoin* TCustomSqlStatement::BuildJoin(TLz_Node* JoinNode, TLzJoin* Join, bool Nested) {
  auto* j = LzNodeAs<TLz_JoinExpr>(JoinNode);
  if (j == nullptr) return Join;
  if (j->JoinType == 10) return ParenthesizedJoin(*this, *j, Join, Nested);
  std::vector<TLz_JoinExpr*> chain{j};
  for (;;) {
    auto* left = LzNodeAs<TLz_JoinExpr>(chain.back()->Left);
    if (left == nullptr) {
      Join = JoinLeftTable(*this, *chain.back(), Join);
      break;
    }
    // A parenthesised left side keeps its parentheses to itself: it is the
    // nested join of this one, not the same join.
    Nested = Join != nullptr || left->JoinType == 10 || Nested;
    if (left->JoinType == 10) {
      Join = ParenthesizedJoin(*this, *left, Join, Nested);
      break;
    }
    chain.push_back(left);
  }
  for (size_t i = chain.size(); i-- > 0;) {
    if (Join == nullptr) return nullptr;
    TLz_JoinExpr& level = *chain[i];
    TLzJoinItem* item = JoinRightSide(*this, level);
    // A join kept with the parse's nodes has its item list kept with them as
    // well instead of as its child, which would make it visited on release.
    if ((Join->ComponentState & AnalysisPart) != 0 && Join->Statement == this && Join->JoinItems.IfMade() == nullptr)
      Join->JoinItems.Adopt(KeepAnalysisPart(new TLzJoinItemList()));
    Join->JoinItems->Add(item);
    TakeJoinType(level, *item);
    TakeJoinQualifier(*this, level, *item);
  }
  return Join;
}

void TCustomSqlStatement::BuildRowFieldLists(TLz_Node* Table, TLz_Node* Constructor) {
  (void)Table;
  auto* values = LzNodeAs<TLz_TableValueConstructor>(Constructor);
  if (values == nullptr || values->Rows == nullptr) return;
  for (TLzVisitedAbs* entry : values->Rows->Items) {
    auto* row = LzNodeAs<TLz_RowValueExpressionListNode>(entry);
    if (row == nullptr) continue;
    // Field lists and fields belong to the constructor, which frees them.
    auto* list = new TLzFieldList(values);
    if (row->RowValues != nullptr)
      for (TLzVisitedAbs* value : row->RowValues->Items) {
        auto* item = LzNodeAs<TLz_ResTarget>(value);
        if (item == nullptr) continue;
        auto* field = new TLzField(values);
        field->SetSourceNode(item);
        field->SeparatorToken = item->SeparatorToken;
        if (item->Rare().AliasToken != nullptr) field->EditRare().FieldAliasOverride = item->Rare().AliasToken->SourceCode.View();
        BuildField(item->ValueExpr, field);
        list->Add(field);
      }
    if (row->RowValues != nullptr && row->RowValues->TokenList &&
        row->RowValues->TokenList.Count() == 1 && TLzStatementDialect::AnswersOf(DbVendor).KeepsTrailingListComma())
      list->TrailingToken = row->RowValues->TokenList.At(0);
    list->SeparatorToken = row->SeparatorToken;
    list->RowOpenToken = row->RowOpen;
    list->RowCloseToken = row->RowClose;
    values->RowFieldLists->Add(list);
  }
}
