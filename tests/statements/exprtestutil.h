// Trees of expressions and clause objects built the way grammar actions build
// them: tokens in one owning list, nodes kept by the test, names as a small
// name node that prints its token.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/node_fixtures.h"
#include "platform/errors.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"
#include "statements/nodeaccess.h"
#include "statements/sqlstatement.h"

namespace exprtest {

inline std::string U8(const WideString& s) { return WideToUtf8(s); }

// A qualified name with one name part (tag of the name nodes).
class TTestAttr : public TLz_Node {
  LZ_NODE_CLASS(TTestAttr, TLz_Node)

  WideString GetAsText() override { return Name != nullptr ? Name->SourceCode : WideString(); }
  void WriteXml(WideString& Out) override { Out += u"<attr>" + GetAsText() + u"</attr>"; }
  bool ForEachChild(TLzChildFn Fn) override {
    Fn(Name);
    return true;
  }

  TSourceToken* Name = nullptr;
};

inline LZ_DEFINE_NODE_CLASS(TTestAttr, ntAttr)
inline LZ_DEFINE_NODE_CTOR(TTestAttr)

// Every analysis of a name recorded: the name and the node it was analysed under.
struct TAttrCall {
  WideString Name;
  TLz_Node* Parent;
  int ClauseKind;
};
inline std::vector<TAttrCall>& AttrCalls() {
  static std::vector<TAttrCall> calls;
  return calls;
}

// The name operations of TTestAttr; every other operation is the node classes' own.
class TTestAttrAccess : public TLzNodeClassAccess {
 public:
  TSourceToken* NameToken(TLz_Node* Attr) const override {
    auto* t = dynamic_cast<TTestAttr*>(Attr);
    return t != nullptr ? t->Name : nullptr;
  }
  void AnalyzeAttr(TLz_Node* Attr, TCustomSqlStatement*, TLz_Node* Parent,
                   int ClauseKind) const override {
    AttrCalls().push_back({Attr->GetAsText(), Parent, ClauseKind});
  }
  TLz_Node* NewAttr(TLzComponent* Owner, TSourceToken* Token) const override {
    auto* a = new TTestAttr(Owner);
    a->Name = Token;
    return a;
  }
};

// Installs the name operations of TTestAttr for the life of the object.
class TAttrLinks {
 public:
  TAttrLinks() : Saved(InstallNodeAccess(&Access)) { AttrCalls().clear(); }
  ~TAttrLinks() { InstallNodeAccess(Saved); }
  TAttrLinks(const TAttrLinks&) = delete;
  TAttrLinks& operator=(const TAttrLinks&) = delete;

 private:
  TTestAttrAccess Access;
  const TLzNodeAccess* Saved;
};

// Builds trees over tokens it makes; owns tokens and nodes.
class TTree {
 public:
  TTree() : Owner(std::make_unique<TLz_Node>()) {}

  TSourceToken* Tok(const WideString& Text, uint8_t Type = ttIdentifier, int32_t Code = 264) {
    return Script.Add(Text, Type, Code);
  }
  template <class N = TLzCustomExpression>
  N* Make() {
    return new N(Owner.get());
  }
  TTestAttr* Attr(const WideString& Name) {
    auto* a = Make<TTestAttr>();
    a->Name = Tok(Name);
    return a;
  }
  TLzCustomExpression* Expr(TLzOpType Kind, TLz_Node* Left, TSourceToken* Op = nullptr,
                            TLz_Node* Right = nullptr) {
    auto* e = Make();
    e->oper = Kind;
    e->lexpr = Left;
    e->opname = Op;
    e->rexpr = Right;
    return e;
  }
  // A name as the grammar gives it to an operator: wrapped in Expr_Attr.
  TLzCustomExpression* Name(const WideString& Text) { return Expr(Expr_Attr, Attr(Text)); }
  TLzCustomExpression* Bin(TLzOpType Kind, TLz_Node* Left, const WideString& Op, TLz_Node* Right,
                           uint8_t OpType = ttOtherChar) {
    return Expr(Kind, Left, Tok(Op, OpType, 0), Right);
  }
  TLz_List* List(std::initializer_list<TLzVisitedAbs*> Items) {
    auto* l = Make<TLz_List>();
    for (TLzVisitedAbs* i : Items) l->Add(i);
    return l;
  }

  node_fixtures::TTokenScript Script;
  std::unique_ptr<TLz_Node> Owner;  // component owner of every node made
};

// A statement that records its analysis as a sub-query.
class TSubqueryProbe : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TSubqueryProbe, TCustomSqlStatement)

  int32_t DoParseStatement(TCustomSqlStatement* AParent) override {
    ++Runs;
    SeenParent = AParent;
    if (Fail) throw ETessaroError(u"analysis failed");
    return 0;
  }
  WideString GetAsText() override { return Text; }

  int Runs = 0;
  bool Fail = false;
  TCustomSqlStatement* SeenParent = nullptr;
  WideString Text = u"select 1";
};

inline LZ_DEFINE_STATEMENT_CLASS(TSubqueryProbe, 0)
inline TSubqueryProbe::TSubqueryProbe(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {}

// A statement whose sub-queries MakeSubquery makes when set (selects otherwise).
class TSubqueryHost : public TCustomSqlStatement {
  LZ_STATEMENT_CLASS(TSubqueryHost, TCustomSqlStatement)

  std::unique_ptr<TCustomSqlStatement> NewSubquery(uint8_t Vendor, TLz_Node* Root) override {
    if (!MakeSubquery) return TCustomSqlStatement::NewSubquery(Vendor, Root);
    return std::unique_ptr<TCustomSqlStatement>(MakeSubquery(Vendor, Root));
  }

  std::function<TCustomSqlStatement*(uint8_t Vendor, TLz_Node* Root)> MakeSubquery;
};

inline LZ_DEFINE_STATEMENT_CLASS(TSubqueryHost, 0)
inline TSubqueryHost::TSubqueryHost(uint8_t Vendor, const TLzNodeClass& AClass)
    : TCustomSqlStatement(Vendor, AClass) {}

}  // namespace exprtest
