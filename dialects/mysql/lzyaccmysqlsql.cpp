#include "dialects/mysql/lzyaccmysqlsql.h"

#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"

const TLzGrammarProfile& TLzParserMySQLSql::Profile() {
  // A token the grammar cannot take is offered to the recovery event once
  // between two shifts (the abort token too); the next failure is reported and
  // ends the parse. Bind variables reach the grammar as identifiers.
  static const TLzGrammarProfile profile =
      GrammarProfile(MysqlSqlTables, {.Recovery = rsReportAndStop,
                                      .AbortToken = cAbortToken,
                                      .OfferAbortToken = true,
                                      .BindVariableAsIdentifier = true,
                                      .EmptyResult = 1,
                                      .FailResult = 1});
  return profile;
}

TLzParserMySQLSql::TLzParserMySQLSql(TLzComponent* AOwner)
    : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}

TLz_Attr* TLzParserMySQLSql::Attr(TSourceToken* Name, TSourceToken* Dot, TLz_List* Parts) {
  auto* a = NewNode<TLz_Attr>();
  a->relname = Name;
  a->NameSeparator = Dot;
  a->attrs = Parts;
  return a;
}

TLz_Const* TLzParserMySQLSql::Const(int32_t Kind, TSourceToken* Value,
                                    std::initializer_list<TSourceToken*> Tokens) {
  auto* c = NewNode<TLz_Const>();
  c->ConstKind = static_cast<int16_t>(Kind);
  c->ConstToken = Value;
  AddTokens(c, Tokens);
  return c;
}

TLz_Node* TLzParserMySQLSql::Target(TLz_Node* Value, TLz_Node* Alias) {
  auto* t = NewNode<TLz_ResTarget>();
  t->ValueExpr = Value;
  t->HasAs = Alias != nullptr ? 1 : 0;
  t->AliasClause = Alias;
  return t;
}

TLz_AliasClause* TLzParserMySQLSql::Alias(TSourceToken* As, TSourceToken* Name, TLz_List* Names) {
  auto* a = NewNode<TLz_AliasClause>();
  a->AliasName = Name;
  a->Names = Names;
  if (As != nullptr) a->AsToken = As;
  a->WithAs = As != nullptr;
  return a;
}

TLz_TableRef* TLzParserMySQLSql::TableRef(TLz_Node* Source, TLz_Node* Alias, TLz_List* IndexHints) {
  auto* r = NewNode<TLz_TableRef>();
  r->TableSource = Source;
  r->AliasClause = Alias;
  if (IndexHints != nullptr) r->EditRare().IndexHints = IndexHints;
  return r;
}

TLz_JoinExpr* TLzParserMySQLSql::Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual,
                                      TLz_Node* TypeHolder, std::initializer_list<TSourceToken*> Keywords) {
  auto* j = NewNode<TLz_JoinExpr>();
  j->JoinType = Type;
  j->Left = Left;
  j->Right = Right;
  j->Qualifier = Qual;
  j->JoinKeywords = static_cast<TLz_DummyNode*>(TypeHolder);
  AddTokens(j, Keywords);
  return j;
}

TLz_DummyNode* TLzParserMySQLSql::JoinType(int32_t Plain, int32_t WithOuter, TSourceToken* Word,
                                           TLz_Node* Outer) {
  auto* outer = static_cast<TLz_DummyNode*>(Outer);
  TLz_DummyNode* h = Holder(outer != nullptr && outer->Int1 != 0 ? WithOuter : Plain);
  h->Item1 = Word;
  if (outer != nullptr) h->SetItem2(outer->Item1);
  return h;
}

TLz_Node* TLzParserMySQLSql::Call(TLz_Attr* Name, TLz_List* Args, TSourceToken* Open, TSourceToken* Close) {
  auto* f = NewNode<TLz_FuncCall>();
  f->SetFuncname(Name);
  f->args = Args;
  f->LeftParen = Open;
  f->RightParen = Close;
  return f;
}

TLz_Node* TLzParserMySQLSql::ExprWithTokens(int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right,
                                            std::initializer_list<TSourceToken*> Tokens) {
  TLz_Node* e = NewExpression(Op, Token, Left, Right);
  AddTokens(e, Tokens);
  return e;
}

void TLzParserMySQLSql::AttachTails(TLz_Node* Select, TLz_Node* OrderBy, TLz_Node* ForUpdate, TLz_Node* Limit,
                                    bool SaveParens) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  auto* sort = static_cast<TLz_DummyNode*>(OrderBy);
  TLz_SelectStmt::AttachTailClauses(s, sort != nullptr ? sort->List1 : nullptr, ForUpdate, Limit);
  if (SaveParens) {
    ShiftParens(s);
  } else {
    s->OuterParens = 0;
  }
  if (sort != nullptr) s->EditRare().OrderByKeywords = sort;
}

TLz_Node* TLzParserMySQLSql::InsertStmt(TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                                        TLz_Node* Rest) {
  auto* s = NewNode<TLz_InsertStmt>();
  AddTokens(s, {Insert, Into});
  s->InsertFlag = Into != nullptr ? 1 : 0;
  s->TargetTable = Target;
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Rest)) {
    s->RestCarrier = rest;
    s->ValueRows = rest->ValueRows;
    s->SourceQuery = rest->SourceQuery;
  }
  return s;
}

TLz_Node* TLzParserMySQLSql::InsertColumns(TLz_TableRef* Target, TSourceToken* Open, TLz_List* Columns,
                                           TSourceToken* Close) {
  Target->EditRare().ColumnsOpen = Open;
  Target->EditRare().ColumnList = Columns;
  Target->EditRare().ColumnsClose = Close;
  Target->PlainName = 0;
  Target->HintsWithKeyword = 0;
  return Target;
}

TLz_Node* TLzParserMySQLSql::DeleteStmt(TSourceToken* Delete, TSourceToken* From, TSourceToken* Using,
                                        TLz_List* Targets, TLz_List* FromTables, TLz_List* UsingTables,
                                        TLz_Node* Where, TLz_Node* OrderBy, TLz_Node* Limit) {
  auto* d = NewNode<TLz_DeleteStmt>();
  d->DeleteKeyword = Delete;
  d->FromKeyword = From;
  d->DeleteTargets = Targets;
  if (Targets != nullptr && !Targets->Items.empty()) d->TargetTable = dynamic_cast<TLz_Node*>(Targets->Items[0]);
  d->FromList = FromTables;
  d->UsingList = UsingTables;
  if (Using != nullptr) AddTokens(d, {Using});
  d->WhereKeywords = Where;
  if (auto* where = dynamic_cast<TLz_DummyNode*>(Where)) d->WhereCond = where->Node1;
  d->OrderByPart = OrderBy;
  d->MysqlPart = Limit;
  return d;
}
