// Helpers of the node tests: tokens from a small SQL text, nodes kept alive for
// the test, lists built as the grammars build them, the tokens a walk visits,
// and a well-formedness check of XML.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/node_fixtures.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

namespace nodetest {

using node_fixtures::TNodePool;
using node_fixtures::TTokenScript;

// Tokens of one SQL text and the nodes built over them.
struct TTree {
  TTokenScript S;
  TNodePool Pool;

  explicit TTree(const WideString& Sql) { S.Scan(Sql); }

  // The Nth solid token.
  TSourceToken* T(int N) const { return S.Solid(N); }

  template <class N>
  N* Make() {
    return Pool.Make<N>();
  }

  // A list of the given items; each later item takes the separator the grammar
  // stores with it (Seps[i] for item i + 1; nil for none).
  TLz_List* List(std::vector<TLzVisitedAbs*> Items, std::vector<TSourceToken*> Seps = {}) {
    TLz_List* list = Pool.Make<TLz_List>();
    for (size_t i = 0; i < Items.size(); ++i) {
      if (i > 0 && i - 1 < Seps.size() && Seps[i - 1] != nullptr) {
        if (TSourceToken* token = AsSourceToken(Items[i]))
          token->EditLayout().SeparatorToken = Seps[i - 1];
        else if (TLz_Node* node = AsNode(Items[i]))
          node->SeparatorToken = Seps[i - 1];
      }
      list->Add(Items[i]);
    }
    return list;
  }

  // A general node holding the given items in Item1 ...
  TLz_DummyNode* Dummy(std::vector<TLzVisitedAbs*> Items) {
    TLz_DummyNode* node = Pool.Make<TLz_DummyNode>();
    Items.resize(8, nullptr);
    node->SetItems(Items[0], Items[1], Items[2], Items[3], Items[4], Items[5], Items[6], Items[7]);
    return node;
  }

  // A one-token operand (a constant): its texts are exactly the token's.
  TLz_Node* Leaf(TSourceToken* Token);

  // A one-token name (TLz_Attr) over the Nth solid token.
  TLz_Node* Name1(int N);

  // A general node whose own token list holds the given tokens.
  TLz_DummyNode* Keywords(std::vector<TSourceToken*> Tokens) {
    TLz_DummyNode* node = Pool.Make<TLz_DummyNode>();
    for (TSourceToken* t : Tokens) node->GetTokenList()->Add(t);
    return node;
  }
};

}  // namespace nodetest

#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"

namespace nodetest {

inline TLz_Node* TTree::Name1(int N) {
  auto* a = Pool.Make<TLz_Attr>();
  a->relname = T(N);
  a->NameForm = 1;
  return a;
}

inline TLz_Node* TTree::Leaf(TSourceToken* Token) {
  auto* leaf = Pool.Make<TLz_Const>();
  leaf->ConstKind = 62;
  leaf->ConstToken = Token;
  leaf->GetTokenList()->Add(Token);
  return leaf;
}

// The texts of the tokens a walk visits, joined by single blanks.
class TTokenWalk : public TLzVisitorAbs {
 public:
  void Visit(TLzVisitedAbs* Item) override {
    TLzVisitorAbs::Visit(Item);
    if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
      if (!Text.empty()) Text += " ";
      Text += WideToUtf8(token->SourceCode);
    }
  }
  std::string Text;
};

inline std::string Walk(TLzVisitedAbs* Node) {
  TTokenWalk walk;
  Node->Accept(&walk);
  EXPECT_EQ(walk.Depth, 0);
  return walk.Text;
}

inline std::string U8(const WideString& Text) { return WideToUtf8(Text); }

// True when Xml is a sequence of balanced elements with escaped text: every
// "<" opens a tag or a CDATA section, every "&" starts an entity.
inline bool WellFormedXml(const WideString& Xml) {
  std::vector<WideString> open;
  size_t i = 0;
  while (i < Xml.size()) {
    WideChar c = Xml[i];
    if (c == u'&') {
      size_t semi = Xml.find(u';', i);
      if (semi == WideString::npos || semi - i > 10) return false;
      i = semi + 1;
    } else if (c == u'<') {
      if (Xml.compare(i, 9, u"<![CDATA[") == 0) {
        size_t end = Xml.find(u"]]>", i);
        if (end == WideString::npos) return false;
        i = end + 3;
        continue;
      }
      size_t end = Xml.find(u'>', i);
      if (end == WideString::npos) return false;
      WideString tag = Xml.substr(i + 1, end - i - 1);
      if (tag.empty() || tag.find(u'<') != WideString::npos) return false;
      if (tag[0] == u'/') {
        if (open.empty() || open.back() != tag.substr(1)) return false;
        open.pop_back();
      } else if (tag.back() != u'/') {
        open.push_back(tag.substr(0, tag.find(u' ')));
      }
      i = end + 1;
    } else {
      ++i;
    }
  }
  return open.empty();
}

// A statement for name linking in node tests: each service a test sets is
// called; the others do what a statement offering none does.
class TFakeStatement final : public TLzStatementLink, public TLzNameServices {
 public:
  std::function<uint8_t()> OnVendor;
  std::function<bool(TSourceToken*, int, TLz_Node*)> OnResolveTableName;
  std::function<void(TLz_Node*, TSourceToken*, bool)> OnRegisterTableToken;
  std::function<void(TLz_Node*, TSourceToken*, TSourceToken*, bool)> OnLinkColumnToTable;
  using TObjectToken = std::function<void(TLz_Node*, TSourceToken*, int)>;
  TObjectToken OnAddServerToken, OnAddDatabaseToken, OnAddSchemaToken, OnAddFunctionToken,
      OnAddTriggerToken, OnAddIndexToken;
  std::function<void(TLz_Node*, TSourceToken*)> OnAddViewToken, OnAddSequenceToken,
      OnAddOtherObjectToken;
  std::function<bool(TSourceToken**)> OnRootTrigger;
  std::function<TSourceToken*()> OnEnclosingUnitName;
  std::function<void(TLz_Node*, int)> OnAnalyzeExpression;
  std::function<TLz_Node*(TLz_Node*)> OnExpressionName;
  std::function<int(TLz_Node*)> OnExpressionKind;
  std::function<TLz_List*(TLz_Node*)> OnExpressionItems;
  std::function<void(TLz_Node*, TLz_Node*, TSourceToken*)> OnLinkPivotColumn;
  std::function<void(TLz_Node*, TLz_Node*)> OnBuildRowFieldLists;

  // Withdraws every service.
  void Reset() { *this = TFakeStatement(); }

  // TLzStatementLink
  TCustomSqlStatement* LinkedStatement() override { return nullptr; }
  void RegisterNode(TLz_Node*) override {}
  void KeepNode(TLz_Node*) override {}
  void RecordVariable(bool, const WideString&, const WideString&, TSourceToken*) override {}
  TSourceToken* StatementEndToken() override { return nullptr; }
  int32_t StatementType() const override { return 0; }
  TLzNameServices* NameServices() override { return this; }

  // TLzNameServices
  uint8_t NameVendor() override { return OnVendor ? OnVendor() : 0xFF; }
  bool ResolveTableName(TSourceToken* T, int K, TLz_Node* P) override {
    return OnResolveTableName && OnResolveTableName(T, K, P);
  }
  void RegisterTableToken(TLz_Node* N, TSourceToken* T, bool F) override {
    if (OnRegisterTableToken) OnRegisterTableToken(N, T, F);
  }
  void LinkColumnToTable(TLz_Node* N, TSourceToken* C, TSourceToken* T, bool F) override {
    if (OnLinkColumnToTable) OnLinkColumnToTable(N, C, T, F);
  }
  void AddServerToken(TLz_Node* N, TSourceToken* T, int K) override { Call(OnAddServerToken, N, T, K); }
  void AddDatabaseToken(TLz_Node* N, TSourceToken* T, int K) override { Call(OnAddDatabaseToken, N, T, K); }
  void AddSchemaToken(TLz_Node* N, TSourceToken* T, int K) override { Call(OnAddSchemaToken, N, T, K); }
  void AddFunctionToken(TLz_Node* N, TSourceToken* T, int K) override { Call(OnAddFunctionToken, N, T, K); }
  void AddTriggerToken(TLz_Node* N, TSourceToken* T, int K) override { Call(OnAddTriggerToken, N, T, K); }
  void AddIndexToken(TLz_Node* N, TSourceToken* T, int K) override { Call(OnAddIndexToken, N, T, K); }
  void AddViewToken(TLz_Node* N, TSourceToken* T) override { Call(OnAddViewToken, N, T); }
  void AddSequenceToken(TLz_Node* N, TSourceToken* T) override { Call(OnAddSequenceToken, N, T); }
  void AddOtherObjectToken(TLz_Node* N, TSourceToken* T) override { Call(OnAddOtherObjectToken, N, T); }
  bool RootTrigger(TSourceToken** T) override { return OnRootTrigger && OnRootTrigger(T); }
  TSourceToken* EnclosingUnitName() override {
    return OnEnclosingUnitName ? OnEnclosingUnitName() : nullptr;
  }
  void AnalyzeExpression(TLz_Node* E, int K) override { Call(OnAnalyzeExpression, E, K); }
  TLz_Node* ExpressionName(TLz_Node* E) override { return OnExpressionName ? OnExpressionName(E) : nullptr; }
  int ExpressionKind(TLz_Node* E) override { return OnExpressionKind ? OnExpressionKind(E) : -1; }
  TLz_List* ExpressionItems(TLz_Node* E) override {
    return OnExpressionItems ? OnExpressionItems(E) : nullptr;
  }
  void LinkPivotColumn(TLz_Node* T, TLz_Node* N, TSourceToken* K) override {
    Call(OnLinkPivotColumn, T, N, K);
  }
  void BuildRowFieldLists(TLz_Node* T, TLz_Node* C) override { Call(OnBuildRowFieldLists, T, C); }

 private:
  template <class F, class... A>
  static void Call(const F& Fn, A... Args) {
    if (Fn) Fn(Args...);
  }
};

// The statement the node tests analyse names in.
inline TFakeStatement Fake;

}  // namespace nodetest
