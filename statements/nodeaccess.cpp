/*
 * Routes every read of name, function-call and alias-clause nodes through one file-level pointer
 * to a TLzNodeAccess. That pointer starts at the built-in TLzNodeClassAccess and is changed only
 * by InstallNodeAccess. Each free function tests its node for nil first and answers empty without
 * consulting the installed access. NewAttrNode is the exception, since it has no node to test.
 * TLzNodeClassAccess casts each node through IfA to the class it expects, so a node of another
 * class also gives an empty answer or does nothing.
 */
#include "statements/nodeaccess.h"

#include "core/texthelpers.h"
#include "nodes/nameparts.h"
#include "nodes/parsenoderows.h"

namespace nodeaccess_cpp {

// Answer's answer for a node of class Cls, the empty answer for any other node.
template <class Cls, class F>
auto IfA(TLz_Node* Node, F Answer) -> decltype(Answer(static_cast<Cls*>(nullptr))) {
  using Result = decltype(Answer(static_cast<Cls*>(nullptr)));
  auto* n = LzNodeAs<Cls>(Node);
  // Result() is the value-initialised result: nil for a pointer, an empty WideString, false for
  // bool, and a void expression for the void operations, so one helper serves AnalyzeAttr and
  // SetAliasHasAs as well as the readers.
  return n != nullptr ? Answer(n) : Result();
}

// Both objects are constinit, so they are set before any dynamic initialisation; a call made from
// another file's static initialiser already finds Installed pointing here.
constinit const TLzNodeClassAccess NodeClassAccess{};
// The access in use; set only by InstallNodeAccess.
constinit const TLzNodeAccess* Installed = &NodeClassAccess;

}  // namespace nodeaccess_cpp

// ---------------------------------------------------------------- the node classes' operations

using nodeaccess_cpp::IfA;

TSourceToken* TLzNodeClassAccess::NameToken(TLz_Node* Node) const {
  return IfA<TLz_Attr>(Node, [](TLz_Attr* a) { return a->GetNameToken(); });
}

WideString TLzNodeClassAccess::LastName(TLz_Node* Node) const {
  return IfA<TLz_Attr>(Node, [](TLz_Attr* a) { return a->GetLastName(); });
}

WideString TLzNodeClassAccess::FirstName(TLz_Node* Node) const {
  return IfA<TLz_Attr>(Node, [](TLz_Attr* a) { return a->GetFirstName(); });
}

WideString TLzNodeClassAccess::Prefix(TLz_Node* Node) const {
  return IfA<TLz_Attr>(Node, [](TLz_Attr* a) { return a->GetPrefix(); });
}

WideString TLzNodeClassAccess::Dblink(TLz_Node* Node) const {
  return IfA<TLz_Attr>(Node, [](TLz_Attr* a) { return a->GetDblink(); });
}

void TLzNodeClassAccess::AnalyzeAttr(TLz_Node* Node, TCustomSqlStatement* Statement,
                                     TLz_Node* Parent, int ClauseKind) const {
  IfA<TLz_Attr>(Node, [&](TLz_Attr* a) {
    // ClauseKind is narrowed to uint8_t for Analyze, so a value above 255 keeps only its low byte.
    a->Analyze(Statement, Parent, static_cast<uint8_t>(ClauseKind));
  });
}

TLz_Node* TLzNodeClassAccess::NewAttr(TLzComponent* Owner, TSourceToken* Token) const {
  // relname is set before InitNameForm runs, so InitNameForm sees Token as the node's name.
  auto* attr = new TLz_Attr(Owner);
  attr->relname = Token;
  attr->InitNameForm();
  return attr;
}

void TLzNodeClassAccess::AnalyzeFuncCall(TLz_Node* Call, TCustomSqlStatement* Statement,
                                         TLz_Node* Expression, int ClauseKind) const {
  IfA<TLz_FuncCall>(Call, [&](TLz_FuncCall* c) {
    c->Analyze(Statement, Expression, static_cast<uint8_t>(ClauseKind));
  });
}

TLz_Node* TLzNodeClassAccess::FuncCallName(TLz_Node* Call) const {
  // The explicit return type makes the lambda's result match the nil empty answer whatever
  // funcname's declared type is.
  return IfA<TLz_FuncCall>(Call, [](TLz_FuncCall* c) -> TLz_Node* { return c->funcname; });
}

WideString TLzNodeClassAccess::AliasText(TLz_Node* Node) const {
  return IfA<TLz_AliasClause>(Node, [](TLz_AliasClause* a) { return a->GetAliasText(); });
}

bool TLzNodeClassAccess::AliasHasAs(TLz_Node* Node) const {
  // Returning bool explicitly makes IfA's empty answer false for a node that is not an alias
  // clause.
  return IfA<TLz_AliasClause>(Node, [](TLz_AliasClause* a) -> bool { return a->WithAs; });
}

void TLzNodeClassAccess::SetAliasHasAs(TLz_Node* Node, bool HasAs) const {
  IfA<TLz_AliasClause>(Node, [HasAs](TLz_AliasClause* a) { a->WithAs = HasAs; });
}

TSourceToken* TLzNodeClassAccess::AliasToken(TLz_Node* Node) const {
  return IfA<TLz_AliasClause>(Node, [](TLz_AliasClause* a) { return a->GetAliasNameToken(); });
}

// ---------------------------------------------------------------- the access in use

const TLzNodeAccess* InstallNodeAccess(const TLzNodeAccess* Access) {
  const TLzNodeAccess* previous = nodeaccess_cpp::Installed;
  // Passing nil restores the built-in access, so Installed is never nil and the functions below
  // dereference it without a check.
  nodeaccess_cpp::Installed = Access != nullptr ? Access : &nodeaccess_cpp::NodeClassAccess;
  // For example, installing A and then B returns the built-in access and then A; reinstalling
  // those two in reverse order restores the starting state.
  return previous;
}

TSourceToken* AttrNameToken(TLz_Node* Attr) {
  return Attr != nullptr ? nodeaccess_cpp::Installed->NameToken(Attr) : nullptr;
}

WideString AttrLastName(TLz_Node* Attr) {
  return Attr != nullptr ? nodeaccess_cpp::Installed->LastName(Attr) : WideString();
}

WideString AttrFirstName(TLz_Node* Attr) {
  return Attr != nullptr ? nodeaccess_cpp::Installed->FirstName(Attr) : WideString();
}

WideString AttrPrefix(TLz_Node* Attr) {
  return Attr != nullptr ? nodeaccess_cpp::Installed->Prefix(Attr) : WideString();
}

WideString AttrDblink(TLz_Node* Attr) {
  return Attr != nullptr ? nodeaccess_cpp::Installed->Dblink(Attr) : WideString();
}

void AnalyzeAttr(TLz_Node* Attr, TCustomSqlStatement* Statement, TLz_Node* Parent, int ClauseKind) {
  if (Attr != nullptr) nodeaccess_cpp::Installed->AnalyzeAttr(Attr, Statement, Parent, ClauseKind);
}

TLz_Node* NewAttrNode(TLzComponent* Owner, TSourceToken* Token) {
  // There is no nil test here: Owner and Token are passed on as given to make a new node.
  return nodeaccess_cpp::Installed->NewAttr(Owner, Token);
}

void AnalyzeFuncCall(TLz_Node* Call, TCustomSqlStatement* Statement, TLz_Node* Expression,
                     int ClauseKind) {
  if (Call != nullptr)
    nodeaccess_cpp::Installed->AnalyzeFuncCall(Call, Statement, Expression, ClauseKind);
}

TLz_Node* FuncCallNameAttr(TLz_Node* Call) {
  return Call != nullptr ? nodeaccess_cpp::Installed->FuncCallName(Call) : nullptr;
}

WideString AliasClauseText(TLz_Node* AliasClause) {
  return AliasClause != nullptr ? nodeaccess_cpp::Installed->AliasText(AliasClause) : WideString();
}

bool AliasClauseHasAs(TLz_Node* AliasClause) {
  // Because && short-circuits, a nil clause gives false without calling the access.
  return AliasClause != nullptr && nodeaccess_cpp::Installed->AliasHasAs(AliasClause);
}

void SetAliasClauseHasAs(TLz_Node* AliasClause, bool HasAs) {
  if (AliasClause != nullptr) nodeaccess_cpp::Installed->SetAliasHasAs(AliasClause, HasAs);
}

TSourceToken* AliasClauseToken(TLz_Node* AliasClause) {
  return AliasClause != nullptr ? nodeaccess_cpp::Installed->AliasToken(AliasClause) : nullptr;
}

// These tests compare the tag only, without the class cast that the access functions apply.
bool IsAttrNode(const TLz_Node* Node) { return Node != nullptr && Node->Nodetype == ntAttr; }
bool IsFuncCallNode(const TLz_Node* Node) {
  return Node != nullptr && Node->Nodetype == ntFuncCall;
}
bool IsConstNode(const TLz_Node* Node) { return Node != nullptr && Node->Nodetype == ntConst; }
