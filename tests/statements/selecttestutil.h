// Select nodes built the way grammar actions build them: keyword tokens in
// the clauses' keyword nodes, the SELECT keyword and parentheses in the select
// node's own token list, select-list items, table references and sort items.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/exprtestutil.h"
#include "statements/selectstmt.h"

namespace selecttest {

using exprtest::TTree;

class TSelectScene {
 public:
  TSourceToken* Kw(const WideString& Text) { return T.Tok(Text, ttKeyword, 300); }
  TSourceToken* Punct(const WideString& Text, uint8_t Type) { return T.Tok(Text, Type, 0); }
  TSourceToken* Comma() { return Punct(u",", ttComma); }

  // a, or a.b.
  TLz_Attr* Name(const WideString& First, const WideString& Second = u"") {
    auto* a = T.Make<TLz_Attr>();
    a->relname = T.Tok(First);
    if (!Second.empty()) {
      a->NameSeparator = Punct(u".", ttPeriod);
      a->attrs = T.List({T.Tok(Second)});
    }
    return a;
  }
  TLzCustomExpression* Col(const WideString& First, const WideString& Second = u"") {
    return T.Expr(Expr_Attr, Name(First, Second));
  }
  TLzCustomExpression* Cmp(TLz_Node* Left, const WideString& Op, TLz_Node* Right) {
    return T.Bin(Expr_Comparison, Left, Op, Right);
  }
  TLzCustomExpression* And(TLz_Node* Left, TLz_Node* Right) {
    return T.Expr(Expr_AND, Left, Kw(u"AND"), Right);
  }
  TLz_DummyNode* Keywords(std::initializer_list<TSourceToken*> Tokens) {
    auto* d = T.Make<TLz_DummyNode>();
    for (TSourceToken* t : Tokens) d->GetTokenList()->Add(t);
    return d;
  }
  TLz_AliasClause* Alias(const WideString& Text) {
    auto* c = T.Make<TLz_AliasClause>();
    c->AliasName = T.Tok(Text);
    return c;
  }
  TLz_ResTarget* Target(TLz_Node* Value, const WideString& AliasText = u"") {
    auto* r = T.Make<TLz_ResTarget>();
    r->ValueExpr = Value;
    if (!AliasText.empty()) r->AliasClause = Alias(AliasText);
    return r;
  }
  TLz_TableRef* Ref(const WideString& Table, const WideString& AliasText = u"") {
    auto* r = T.Make<TLz_TableRef>();
    r->TableSource = Name(Table);
    if (!AliasText.empty()) r->AliasClause = Alias(AliasText);
    return r;
  }
  TLz_SortGroupBy* Sort(TLz_Node* Expr, const WideString& Direction = u"") {
    auto* s = T.Make<TLz_SortGroupBy>();
    s->SortExpr = Expr;
    if (!Direction.empty()) s->SortToken = Kw(Direction);
    return s;
  }
  // A list whose later items carry a comma as their separator.
  template <class N>
  TLz_List* Items(std::initializer_list<N*> Nodes) {
    auto* l = T.Make<TLz_List>();
    for (N* n : Nodes) {
      if (l->GetCount() > 0) n->SeparatorToken = Comma();
      l->Add(n);
    }
    return l;
  }

  // SELECT c1, c2 ... [FROM t1, t2 ...]: columns by name.
  TLz_SelectStmt* Query(std::initializer_list<const char16_t*> Columns,
                        std::initializer_list<const char16_t*> Tables = {}) {
    auto* q = T.Make<TLz_SelectStmt>();
    q->SelectKeyword = Kw(u"SELECT");
    q->GetTokenList()->Add(q->SelectKeyword);
    auto* targets = T.Make<TLz_List>();
    for (const char16_t* c : Columns) {
      TLz_ResTarget* r = Target(Col(c));
      if (targets->GetCount() > 0) r->SeparatorToken = Comma();
      targets->Add(r);
    }
    q->TargetList = targets;
    if (Tables.size() > 0) {
      q->FromKeyword = Kw(u"FROM");
      auto* from = T.Make<TLz_List>();
      for (const char16_t* t : Tables) {
        TLz_TableRef* r = Ref(t);
        if (from->GetCount() > 0) r->SeparatorToken = Comma();
        from->Add(r);
      }
      q->FromList = from;
    }
    return q;
  }
  void Where(TLz_SelectStmt* Q, TLz_Node* Condition) {
    Q->WhereKeywords = Kw(u"WHERE");
    Q->WhereCond = Condition;
  }
  void OrderBy(TLz_SelectStmt* Q, std::initializer_list<TLz_SortGroupBy*> Sorts) {
    Q->OrderByKeywords = {Kw(u"ORDER"), Kw(u"BY")};
    Q->OrderByList = Items(Sorts);
  }
  void GroupBy(TLz_SelectStmt* Q, std::initializer_list<const char16_t*> Columns,
               bool All = false) {
    Q->GroupByKeywords = {Kw(u"GROUP"), Kw(u"BY")};
    if (All) Options(Q)->SetItem3(Kw(u"ALL"));
    auto* l = T.Make<TLz_List>();
    for (const char16_t* c : Columns) {
      auto* item = T.Make<TLzGroupByItem>();
      item->ItemNode = Col(c);
      if (l->GetCount() > 0) item->SeparatorToken = Comma();
      l->Add(item);
    }
    Q->GroupByList = l;
  }
  // The holder of the query's GROUP BY options (ALL, WITH CUBE | ROLLUP), made first.
  TLz_DummyNode* Options(TLz_SelectStmt* Q) {
    if (Q->Rare().GroupByOptions == nullptr) Q->EditRare().GroupByOptions = T.Make<TLz_DummyNode>();
    return static_cast<TLz_DummyNode*>(Q->Rare().GroupByOptions);
  }
  void Having(TLz_SelectStmt* Q, TLz_Node* Condition) {
    Q->HavingKeyword = Kw(u"HAVING");
    Q->HavingCond = Condition;
  }
  // Outer and inner parenthesis pairs: the opening ones first, then the inner
  // closing ones, then the outer closing ones, then the SELECT keyword.
  void Parens(TLz_SelectStmt* Q, int Outer, int Inner) {
    Q->OuterParens = Outer;
    Q->EditRare().InnerParens = Inner;
    TSourceTokenList* list = Q->GetTokenList();
    TSourceToken* keyword = list->GetCount() > 0 ? list->GetSourceTokens(0) : nullptr;
    list->Clear();
    for (int i = 0; i < Outer + Inner; ++i) list->Add(Punct(u"(", ttLeftParenthesis));
    for (int i = 0; i < Outer + Inner; ++i) list->Add(Punct(u")", ttRightParenthesis));
    if (keyword != nullptr) list->Add(keyword);
  }
  // A set operation of two query nodes.
  TLz_SelectStmt* SetOp(uint8_t Kind, TLz_SelectStmt* Left, TLz_SelectStmt* Right,
                        const WideString& Word, const WideString& Word2 = u"") {
    auto* q = T.Make<TLz_SelectStmt>();
    q->EditRare().SetKind = Kind;
    q->EditRare().LeftSelect = Left;
    q->EditRare().RightSelect = Right;
    q->EditRare().SetOperator = Kw(Word);
    if (!Word2.empty()) q->EditRare().SetKeyword2 = Kw(Word2);
    return q;
  }

  TTree T;
};

// The fixture of the select tests.
class TSelectTest : public ::testing::Test {};

// A statement analysed over Root.
inline std::unique_ptr<TSelectSqlStatement> Analysed(TLz_Node* Root, uint8_t Vendor = 0,
                                                     int32_t* Result = nullptr) {
  auto s = std::make_unique<TSelectSqlStatement>(Vendor);
  s->Root = Root;
  const int32_t r = s->DoParseStatement(nullptr);
  if (Result != nullptr) *Result = r;
  return s;
}

}  // namespace selecttest
