// The clause builders of a statement: fields from values, tables from table
// references and join trees from join expressions.
#include <memory>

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

namespace clausebuilders_cpp {

constexpr uint8_t cbVariable = 17;  // token type of a variable

TSourceToken* OwnToken(TLz_Node* Node, int Index) {
  if (Node == nullptr || !Node->TokenList || Index < 0 || Index >= Node->TokenList->GetCount())
    return nullptr;
  return Node->TokenList->GetSourceTokens(Index);
}

// Item join type and the number of keywords of J's keyword node it takes (0:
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
  OwnedNodes.push_back(std::move(owned));
  child->Root = Root;
  child->SetOnTableToken(OnTableToken.Get());
  child->SetOnLinkColumn(OnLinkColumn.Get());
  child->NodeClauseKind = ClauseKind;
  child->ParentExpression = ParentExpression;
  child->DoParseStatement(this);
  return child;
}

void TCustomSqlStatement::BuildField(TLz_Node* Value, TLzField* Field) {
  auto* expr = dynamic_cast<TLzCustomExpression*>(Value);
  if (Field == nullptr || Value == nullptr || (expr == nullptr && Value->Nodetype != ntSelectStmt))
    return;
  Field->DbVendor = DbVendor;
  if (expr == nullptr) {
    Field->FieldType = 3;
    Field->subquery = BuildChildSelect(Value, ckSelectListSubquery, Field);
    return;
  }
  auto subqueryField = [&](TLzCustomExpression* e) {
    Field->FieldType = 3;
    Field->subquery = dynamic_cast<TCustomSqlStatement*>(e->lexpr);
    if (Field->subquery == nullptr) return;
    Field->subquery->NodeClauseKind = ckSelectListSubquery;
    Field->subquery->ParentExpression = Field;
    TLzSubqueryDepthRelease depth;
    Field->subquery->DoParseStatement(this);
  };
  auto valueField = [&](TLzCustomExpression* e) {
    if (e->oper == Expr_Attr) {
      Field->FieldType = 1;
      Field->FieldAttr = e->lexpr;
      AnalyzeAttr(e->lexpr, this, Field, ckSelectListColumn);
    } else if (e->oper == Expr_subquery) {
      subqueryField(e);
    } else {
      Field->FieldType = 2;
      Field->FieldExpr = e;
      e->AnalyzeInStatement(this, ckSelectListExpression, true, nullptr);
    }
  };
  // SQL Server: alias = value in a select list.
  if (DbVendor == DbVMssql && SqlStatementType == StatementClassType(TLzStmtClass::Select) &&
      expr->oper == Expr_Assign) {
    auto* left = dynamic_cast<TLzCustomExpression*>(expr->lexpr);
    TSourceToken* alias = nullptr;
    if (left != nullptr && left->oper == Expr_Const) {
      auto* constant = dynamic_cast<TLz_Const*>(left->lexpr);
      alias = constant != nullptr ? constant->ConstToken : nullptr;
    } else if (left != nullptr) {
      alias = AttrNameToken(left->lexpr);
    }
    auto* right = dynamic_cast<TLzCustomExpression*>(expr->rexpr);
    if (alias != nullptr && alias->TokenType != cbVariable && right != nullptr) {
      alias->DBObjType = dotFieldAlias;
      alias->ClauseKind = ckSelectListAlias;
      Field->AssignAliasToken = alias;
      Field->AssignOperatorToken = expr->opname;
      valueField(right);
      LinkColumnToTable(Field, alias, nullptr, false);
      return;
    }
  }
  valueField(expr);
}

TLzTable* TCustomSqlStatement::BuildTable(TLz_Node* TableRef) {
  auto* ref = dynamic_cast<TLz_TableRef*>(TableRef);
  if (ref == nullptr) return nullptr;
  auto* t = new TLzTable(this);
  t->SourceNode = ref;
  t->OracleNameSuffix = ref->OracleNameSuffix;
  t->SampleClause = ref->SampleClause;
  t->PreAliasNode = ref->PreAliasNode;
  t->OpenParenToken = ref->OpenParenToken;
  t->CloseParenToken = ref->CloseParenToken;
  t->IndexHints = ref->IndexHints;
  t->OnlyKeywordToken = ref->OnlyKeywordToken;
  t->AliasClause = ref->AliasClause;
  if (ref->TableHints != nullptr) {
    t->HintsWithKeyword = ref->HintsWithKeyword != 0;
    t->AttachHints(ref->TableHints, 1, this);
  }
  t->IsTable = ref->IsTableFlag != 0;
  TLz_Node* source = ref->TableSource;
  const uint16_t tag = source != nullptr ? source->Nodetype : 0;
  auto namedTable = [&](TLz_Node* name) {
    t->TableType = 1;
    t->TableNameAttr = name;
    AnalyzeAttr(name, this, t, ckTableOperand);
  };
  if (IsAttrNode(source)) {
    namedTable(source);
  } else if (auto* e = dynamic_cast<TLzCustomExpression*>(source)) {
    t->TableType = 2;
    t->TableExpr = e;
    e->AnalyzeInStatement(this, ckTableOperand, true, nullptr);
  } else if (auto* call = dynamic_cast<TLz_FuncCall*>(source)) {
    TLz_Node* first = call->args != nullptr && call->args->GetCount() > 0
                          ? AsNode(call->args->Items.front())
                          : nullptr;
    const bool hinted = DbVendor == DbVMssql && first != nullptr && IsTableHintText(first->GetAsText());
    const bool insertColumns = !hinted && SqlStatementType == StatementClassType(TLzStmtClass::Insert) && call->funcname != nullptr &&
                               !SameWideText(call->funcname->GetAsText(), u"openquery");
    if (hinted || insertColumns) {
      if (TSourceToken* name = AttrNameToken(call->funcname)) name->DBObjType = dotUnknown;
      namedTable(call->funcname);
      if (hinted) {
        t->AttachHints(call->args, 2, this);
        t->HintsBeforeAlias = true;
        if (call->LeftParen != nullptr) ref->GetTokenList()->Add(call->LeftParen);
        if (call->RightParen != nullptr) ref->GetTokenList()->Add(call->RightParen);
      } else {
        ref->ColumnsOpen = call->LeftParen;
        ref->ColumnsClose = call->RightParen;
        ref->ColumnList = call->args;
      }
    } else {
      t->TableType = 3;
      t->FuncCall = call;
      AnalyzeFuncCall(call, this, nullptr, ckTableOperand);
    }
  } else if (tag == ntTableValueConstructor) {
    t->TableType = 10;
    t->ValuesNode = source;
    if (auto* values = dynamic_cast<TLz_TableValueConstructor*>(source))
      values->BuildRowFieldLists(this, t);
  } else if (tag == ntSelectStmt) {
    t->TableType = 4;
    t->subquery = BuildChildSelect(source, ckTableOperand, t);
  } else if (tag == ntDataChangeTableRef) {
    t->TableType = 6;
    t->DataChangeNode = source;
    // The nested INSERT, UPDATE or DELETE becomes a child statement of its class.
    auto* change = static_cast<TLz_DataChangeTableRef*>(source);
    const TLzStmtClass kinds[] = {TLzStmtClass::Insert, TLzStmtClass::Update, TLzStmtClass::Delete};
    if (change->ChangeKind >= 1 && change->ChangeKind <= 3 && change->ChangeStmt != nullptr) {
      std::unique_ptr<TCustomSqlStatement> child(NewStatementOfClass(kinds[change->ChangeKind - 1], DbVendor));
      child->Root = change->ChangeStmt;
      child->SetOnTableToken(OnTableToken.Get());
      child->SetOnLinkColumn(OnLinkColumn.Get());
      t->DataChangeStatement = child.get();
      OwnedNodes.push_back(std::move(child));
      t->DataChangeStatement->DoParseStatement(this);
    }
  } else if (tag == ntMsSQLContainFreeTableRef) {
    t->TableType = 7;
    t->ContainFreeNode = source;
    if (auto* search = dynamic_cast<TLz_MsSQLContainFreeTableRef*>(source)) search->LinkColumns(this, t);
  } else if (tag == ntMssqlOpenRowSet) {
    t->TableType = 8;
    t->OpenRowSetNode = source;
  } else if (tag == ntMssqlOpenXml) {
    t->TableType = 9;
    t->OpenXmlNode = source;
  }
  if (auto* pivot = dynamic_cast<TLz_MssqlPivotTable*>(ref->PivotTable)) {
    t->PivotTable = pivot;
    pivot->LinkColumns(this, t);
  }
  if (OnTable) OnTable(this, this, t);
  Tables->Add(t);
  if (TSourceToken* alias = AliasClauseToken(t->AliasClause)) {
    alias->DBObjType = dotTableAlias;
    alias->ClauseKind = ckTableOperand;
    t->AliasToken = alias;
    RegisterTableToken(t, alias, false);
  }
  t->DbVendor = DbVendor;
  return t;
}

TLzJoin* TCustomSqlStatement::BuildJoin(TLz_Node* JoinNode, TLzJoin* Join, bool Nested) {
  auto* j = dynamic_cast<TLz_JoinExpr*>(JoinNode);
  if (j == nullptr) return Join;
  auto* alias = dynamic_cast<TLz_AliasClause*>(j->AliasClause);
  auto takeAlias = [&](TLzJoin* target) {
    if (alias == nullptr) return;
    target->Alias = alias->GetAliasText();
    target->AliasWithAs = alias->WithAs;
    target->AliasClause = alias;
  };
  if (j->JoinType == 10) {  // a join in parentheses
    TSourceToken* open = OwnToken(j, 0);
    TSourceToken* close = OwnToken(j, 1);
    if (Nested) {
      if (Join == nullptr) Join = new TLzJoin(this);
      TLzJoin* inner = BuildJoin(j->Left, nullptr, true);
      Join->JoinJoin = inner;
      Join->JoinTableType = 2;
      if (inner != nullptr) {
        takeAlias(inner);
        if (open != nullptr) inner->GetTokenList()->Add(open);
        if (close != nullptr) inner->GetTokenList()->Add(close);
        ++inner->NestedLevel;
      }
      return Join;
    }
    if (Join == nullptr) {
      Join = new TLzJoin(this);
      takeAlias(Join);
      if (open != nullptr) Join->GetTokenList()->Add(open);
      if (close != nullptr) Join->GetTokenList()->Add(close);
    } else {
      // Opening parentheses stay before the closing ones.
      const int at = std::min(Join->NestedLevel, Join->GetTokenList()->GetCount());
      if (close != nullptr) Join->GetTokenList()->Insert(at, close);
      if (open != nullptr) Join->GetTokenList()->Insert(at, open);
    }
    ++Join->NestedLevel;
    return BuildJoin(j->Left, Join, false);
  }
  // The left side.
  if (auto* left = dynamic_cast<TLz_JoinExpr*>(j->Left)) {
    // A parenthesised left side keeps its parentheses to itself: it is the
    // nested join of this one, not the same join.
    const bool nestedLeft = Join != nullptr || left->JoinType == 10;
    Join = BuildJoin(j->Left, Join, nestedLeft || Nested);
  } else if (j->Left != nullptr) {
    if (Join == nullptr) Join = new TLzJoin(this);
    Join->JoinTable = BuildTable(j->Left);
    if (Join->JoinTable != nullptr) Join->JoinTable->Join = Join;
    Join->JoinTableType = 1;
  }
  if (Join == nullptr) return nullptr;
  // The right side.
  auto* item = new TLzJoinItem(this);
  if (dynamic_cast<TLz_JoinExpr*>(j->Right) != nullptr) {
    item->JoinItemTableType = 2;
    item->JoinItemJoin = BuildJoin(j->Right, nullptr, false);
  } else {
    item->JoinItemTable = BuildTable(j->Right);
    if (item->JoinItemTable != nullptr) item->JoinItemTable->JoinItem = item;
    item->JoinItemTableType = 1;
  }
  Join->JoinItems->Add(item);
  // Join type and keywords.
  for (const TJoinTypeRow& row : cbJoinTypes) {
    if (row.Grammar != j->JoinType) continue;
    item->JoinType = row.Item;
    TSourceTokenList* tokens = item->GetTokenList();
    if (row.Keywords == 0) {
      if (TSourceToken* t0 = OwnToken(j, 0)) tokens->Add(t0);
      if (TSourceToken* t1 = OwnToken(j, 1)) tokens->Add(t1);
      break;
    }
    TSourceToken* first = OwnToken(j->JoinKeywords, 0);
    if (first != nullptr) tokens->Add(first);
    if (row.Grammar == 9 && first != nullptr) {
      item->HasInner = true;
      item->InnerToken = first;
    }
    if (row.Keywords == 2)
      if (TSourceToken* second = OwnToken(j->JoinKeywords, 1)) tokens->Add(second);
    if (j->JoinHint != nullptr) {
      tokens->Add(j->JoinHint);
      item->JoinHintToken = j->JoinHint;
    }
    if (TSourceToken* t0 = OwnToken(j, 0)) tokens->Add(t0);
    break;
  }
  // Qualification.
  if (auto* qual = dynamic_cast<TLz_JoinQual*>(j->Qualifier)) {
    item->JoinQualType = qual->QualKind;
    if (qual->QualKind == TLz_JoinQual::qkUsing)
      item->JoinQual = BuildExprFromTokenList(this, qual->UsingColumns);
    else if (qual->QualKind == TLz_JoinQual::qkOn)
      item->JoinQual = qual->OnCondition;
    if (item->JoinQual != nullptr) item->JoinQual->SourceNode = qual;
  }
  return Join;
}

void TCustomSqlStatement::BuildRowFieldLists(TLz_Node* Table, TLz_Node* Constructor) {
  (void)Table;
  auto* values = dynamic_cast<TLz_TableValueConstructor*>(Constructor);
  if (values == nullptr || values->Rows == nullptr) return;
  for (TLzVisitedAbs* entry : values->Rows->Items) {
    auto* row = dynamic_cast<TLz_RowValueExpressionListNode*>(entry);
    if (row == nullptr) continue;
    // Field lists and fields belong to the constructor, which frees them.
    auto* list = new TLzFieldList(values);
    if (row->RowValues != nullptr)
      for (TLzVisitedAbs* value : row->RowValues->Items) {
        auto* item = dynamic_cast<TLz_ResTarget*>(value);
        if (item == nullptr) continue;
        auto* field = new TLzField(values);
        field->SourceNode = item;
        field->SeparatorToken = item->SeparatorToken;
        if (item->AliasToken != nullptr) field->FieldAliasOverride = item->AliasToken->SourceCode;
        BuildField(item->ValueExpr, field);
        list->Add(field);
      }
    if (DbVendor == DbVMssql && row->RowValues != nullptr && row->RowValues->TokenList &&
        row->RowValues->TokenList->GetCount() == 1)
      list->TrailingToken = row->RowValues->TokenList->GetSourceTokens(0);
    list->SeparatorToken = row->SeparatorToken;
    list->RowOpenToken = row->RowOpen;
    list->RowCloseToken = row->RowClose;
    values->RowFieldLists->Add(list);
  }
}
