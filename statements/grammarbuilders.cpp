#include "statements/grammarbuilders.h"

#include <climits>

#include "core/lzyacclib.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"

namespace grammarbuilders {

TLz_DummyNode* Holder(TLzCustomParser& Parser, int32_t Kind) {
  auto* h = Parser.NewNode<TLz_DummyNode>();
  h->Int1 = Kind;
  return h;
}

void AddTokens(TLz_Node* Node, std::initializer_list<TSourceToken*> Tokens) {
  if (Node == nullptr) return;
  for (TSourceToken* t : Tokens)
    if (t != nullptr) Node->GetTokenList()->Add(t);
}

TLz_List* Append(TLzCustomParser& Parser, TLz_List* L, TLzVisitedAbs* Item, TSourceToken* Separator) {
  if (auto* node = dynamic_cast<TLz_Node*>(Item)) {
    node->SeparatorToken = Separator;
  } else if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
    token->EditLayout().SeparatorToken = Separator;
  }
  return Parser.AppendToList(L, Item, false);
}

TLz_Node* Paren(TLzCustomParser& Parser, TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close) {
  TLz_Node* e = Parser.NewExpression(Expr_Parenthesis, nullptr, Inner, nullptr);
  if (auto* x = dynamic_cast<TLzCustomExpression*>(e)) {
    x->LeftParenToken = Open;
    x->RightParenToken = Close;
  }
  return e;
}

TLz_Node* SubqueryParens(TLz_Node* Select, TSourceToken* Open, TSourceToken* Close) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  TSourceTokenList* tokens = s->GetTokenList();
  tokens->Insert(2 * (s->OuterParens + s->InnerParens), Close);
  tokens->Insert(0, Open);
  ++s->OuterParens;
  return s;
}

void ShiftParens(TLz_Node* Select) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  s->InnerParens = s->OuterParens;
  s->OuterParens = 0;
}

int32_t DecimalOrZero(TSourceToken* Token) {
  if (Token == nullptr) return 0;
  int64_t value = 0;
  const WideString text = Token->GetAsText();
  if (text.empty()) return 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(value);
}

}  // namespace grammarbuilders
