#include "statements/nodeaccess.h"

#include "core/nodetags.h"
#include "core/texthelpers.h"

TLzNodeAccess NodeAccess;

namespace nodeaccess_cpp {

// A name node without its class's operations: its first token names it.
TSourceToken* FirstOwnToken(TLz_Node* Node) {
  if (Node == nullptr || !Node->TokenList || Node->TokenList->GetCount() == 0) return nullptr;
  return Node->TokenList->GetSourceTokens(0);
}

WideString TokenText(TSourceToken* Token) { return Token != nullptr ? Token->SourceCode : WideString(); }

}  // namespace nodeaccess_cpp

TSourceToken* AttrNameToken(TLz_Node* Attr) {
  if (Attr == nullptr) return nullptr;
  if (NodeAccess.NameToken != nullptr) return NodeAccess.NameToken(Attr);
  return nodeaccess_cpp::FirstOwnToken(Attr);
}

WideString AttrLastName(TLz_Node* Attr) {
  if (Attr == nullptr) return {};
  if (NodeAccess.LastName != nullptr) return NodeAccess.LastName(Attr);
  return nodeaccess_cpp::TokenText(AttrNameToken(Attr));
}

WideString AttrFirstName(TLz_Node* Attr) {
  if (Attr == nullptr) return {};
  if (NodeAccess.FirstName != nullptr) return NodeAccess.FirstName(Attr);
  return nodeaccess_cpp::TokenText(AttrNameToken(Attr));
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
  if (NodeAccess.NewAttr != nullptr) return NodeAccess.NewAttr(Owner, Token);
  auto* node = new TLz_DummyNode(Owner);
  node->Nodetype = ntAttrNode;
  if (Token != nullptr) node->GetTokenList()->Add(Token);
  return node;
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
  return nodeaccess_cpp::TokenText(AliasClauseToken(AliasClause));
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
  if (NodeAccess.AliasToken != nullptr) return NodeAccess.AliasToken(AliasClause);
  // Without the class's operations the alias name is the clause's last token.
  if (!AliasClause->TokenList || AliasClause->TokenList->GetCount() == 0) return nullptr;
  return AliasClause->TokenList->GetSourceTokens(AliasClause->TokenList->GetCount() - 1);
}

bool IsAttrNode(const TLz_Node* Node) { return Node != nullptr && Node->Nodetype == ntAttrNode; }
bool IsFuncCallNode(const TLz_Node* Node) {
  return Node != nullptr && Node->Nodetype == ntFuncCallNode;
}
bool IsConstNode(const TLz_Node* Node) { return Node != nullptr && Node->Nodetype == ntConstNode; }
