#include "statements/nodeaccess.h"

#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/parsenoderows.h"

namespace nodeaccess_cpp {

TLz_Attr* Attr(TLz_Node* Node) { return dynamic_cast<TLz_Attr*>(Node); }
TLz_AliasClause* Alias(TLz_Node* Node) { return dynamic_cast<TLz_AliasClause*>(Node); }

TLzNodeAccess NodeClassAccess() {
  TLzNodeAccess a;
  a.NameToken = [](TLz_Node* n) { return Attr(n) != nullptr ? Attr(n)->GetNameToken() : nullptr; };
  a.LastName = [](TLz_Node* n) { return Attr(n) != nullptr ? Attr(n)->GetLastName() : WideString(); };
  a.FirstName = [](TLz_Node* n) { return Attr(n) != nullptr ? Attr(n)->GetFirstName() : WideString(); };
  a.Prefix = [](TLz_Node* n) { return Attr(n) != nullptr ? Attr(n)->GetPrefix() : WideString(); };
  a.Dblink = [](TLz_Node* n) { return Attr(n) != nullptr ? Attr(n)->GetDblink() : WideString(); };
  a.NewAttr = [](TLzComponent* owner, TSourceToken* token) -> TLz_Node* {
    auto* attr = new TLz_Attr(owner);
    attr->relname = token;
    attr->InitNameForm();
    return attr;
  };
  a.AnalyzeAttr = [](TLz_Node* n, TCustomSqlStatement* s, TLz_Node* parent, int kind) {
    if (Attr(n) != nullptr) Attr(n)->Analyze(s, parent, static_cast<uint8_t>(kind));
  };
  a.AnalyzeFuncCall = [](TLz_Node* n, TCustomSqlStatement* s, TLz_Node* expr, int kind) {
    if (auto* call = dynamic_cast<TLz_FuncCall*>(n)) call->Analyze(s, expr, static_cast<uint8_t>(kind));
  };
  a.FuncCallName = [](TLz_Node* n) -> TLz_Node* {
    auto* call = dynamic_cast<TLz_FuncCall*>(n);
    return call != nullptr ? call->funcname : nullptr;
  };
  a.AliasText = [](TLz_Node* n) { return Alias(n) != nullptr ? Alias(n)->GetAliasText() : WideString(); };
  a.AliasHasAs = [](TLz_Node* n) { return Alias(n) != nullptr && Alias(n)->WithAs; };
  a.SetAliasHasAs = [](TLz_Node* n, bool HasAs) {
    if (Alias(n) != nullptr) Alias(n)->WithAs = HasAs;
  };
  a.AliasToken = [](TLz_Node* n) { return Alias(n) != nullptr ? Alias(n)->GetAliasNameToken() : nullptr; };
  return a;
}

}  // namespace nodeaccess_cpp

TLzNodeAccess NodeAccess = nodeaccess_cpp::NodeClassAccess();

TSourceToken* AttrNameToken(TLz_Node* Attr) {
  if (Attr == nullptr) return nullptr;
  return NodeAccess.NameToken != nullptr ? NodeAccess.NameToken(Attr) : nullptr;
}

WideString AttrLastName(TLz_Node* Attr) {
  if (Attr == nullptr) return {};
  if (NodeAccess.LastName != nullptr) return NodeAccess.LastName(Attr);
  TSourceToken* name = AttrNameToken(Attr);
  return name != nullptr ? name->SourceCode : WideString();
}

WideString AttrFirstName(TLz_Node* Attr) {
  if (Attr == nullptr) return {};
  if (NodeAccess.FirstName != nullptr) return NodeAccess.FirstName(Attr);
  TSourceToken* name = AttrNameToken(Attr);
  return name != nullptr ? name->SourceCode : WideString();
}

WideString AttrPrefix(TLz_Node* Attr) {
  if (Attr == nullptr || NodeAccess.Prefix == nullptr) return {};
  return NodeAccess.Prefix(Attr);
}

WideString AttrDblink(TLz_Node* Attr) {
  if (Attr == nullptr || NodeAccess.Dblink == nullptr) return {};
  return NodeAccess.Dblink(Attr);
}

void AnalyzeAttr(TLz_Node* Attr, TCustomSqlStatement* Statement, TLz_Node* Parent, int ClauseKind) {
  if (Attr != nullptr && NodeAccess.AnalyzeAttr != nullptr)
    NodeAccess.AnalyzeAttr(Attr, Statement, Parent, ClauseKind);
}

TLz_Node* NewAttrNode(TLzComponent* Owner, TSourceToken* Token) {
  return NodeAccess.NewAttr != nullptr ? NodeAccess.NewAttr(Owner, Token) : nullptr;
}

void AnalyzeFuncCall(TLz_Node* Call, TCustomSqlStatement* Statement, TLz_Node* Expression,
                     int ClauseKind) {
  if (Call != nullptr && NodeAccess.AnalyzeFuncCall != nullptr)
    NodeAccess.AnalyzeFuncCall(Call, Statement, Expression, ClauseKind);
}

TLz_Node* FuncCallNameAttr(TLz_Node* Call) {
  if (Call == nullptr || NodeAccess.FuncCallName == nullptr) return nullptr;
  return NodeAccess.FuncCallName(Call);
}

WideString AliasClauseText(TLz_Node* AliasClause) {
  if (AliasClause == nullptr) return {};
  if (NodeAccess.AliasText != nullptr) return NodeAccess.AliasText(AliasClause);
  TSourceToken* name = AliasClauseToken(AliasClause);
  return name != nullptr ? name->SourceCode : WideString();
}

bool AliasClauseHasAs(TLz_Node* AliasClause) {
  return AliasClause != nullptr && NodeAccess.AliasHasAs != nullptr &&
         NodeAccess.AliasHasAs(AliasClause);
}

void SetAliasClauseHasAs(TLz_Node* AliasClause, bool HasAs) {
  if (AliasClause != nullptr && NodeAccess.SetAliasHasAs != nullptr)
    NodeAccess.SetAliasHasAs(AliasClause, HasAs);
}

TSourceToken* AliasClauseToken(TLz_Node* AliasClause) {
  if (AliasClause == nullptr) return nullptr;
  return NodeAccess.AliasToken != nullptr ? NodeAccess.AliasToken(AliasClause) : nullptr;
}

bool IsAttrNode(const TLz_Node* Node) { return Node != nullptr && Node->Nodetype == ntAttr; }
bool IsFuncCallNode(const TLz_Node* Node) {
  return Node != nullptr && Node->Nodetype == ntFuncCall;
}
bool IsConstNode(const TLz_Node* Node) { return Node != nullptr && Node->Nodetype == ntConst; }
