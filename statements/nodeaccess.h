// What the statement model reads of the shared parse-node classes (names,
// function calls, alias clauses), in one interface. The node classes' own
// operations (TLzNodeClassAccess) are in use unless another implementation is
// installed (InstallNodeAccess): the tests install stand-ins for their own
// small node classes. The free functions below are what the model calls; a nil
// node gives an empty answer.
#pragma once

#include <cstdint>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;

class TLzNodeAccess {
 public:
  virtual ~TLzNodeAccess() = default;

  // ---- Names (qualified names) ----
  virtual TSourceToken* NameToken(TLz_Node* Attr) const = 0;  // the object-name part
  virtual WideString LastName(TLz_Node* Attr) const = 0;
  virtual WideString FirstName(TLz_Node* Attr) const = 0;
  virtual WideString Prefix(TLz_Node* Attr) const = 0;  // text before the last "."
  virtual WideString Dblink(TLz_Node* Attr) const = 0;
  // Links the name in the statement (Parent: the enclosing node).
  virtual void AnalyzeAttr(TLz_Node* Attr, TCustomSqlStatement* Statement, TLz_Node* Parent,
                           int ClauseKind) const = 0;
  // A new name node owned by Owner whose only name part is Token.
  virtual TLz_Node* NewAttr(TLzComponent* Owner, TSourceToken* Token) const = 0;

  // ---- Function calls ----
  virtual void AnalyzeFuncCall(TLz_Node* Call, TCustomSqlStatement* Statement,
                               TLz_Node* Expression, int ClauseKind) const = 0;
  virtual TLz_Node* FuncCallName(TLz_Node* Call) const = 0;  // the call's name node

  // ---- Alias clauses ----
  virtual WideString AliasText(TLz_Node* AliasClause) const = 0;
  virtual bool AliasHasAs(TLz_Node* AliasClause) const = 0;
  virtual void SetAliasHasAs(TLz_Node* AliasClause, bool HasAs) const = 0;
  virtual TSourceToken* AliasToken(TLz_Node* AliasClause) const = 0;
};

// The node classes' own operations (TLz_Attr, TLz_FuncCall, TLz_AliasClause);
// a node of another class gets empty answers.
class TLzNodeClassAccess : public TLzNodeAccess {
 public:
  TSourceToken* NameToken(TLz_Node* Attr) const override;
  WideString LastName(TLz_Node* Attr) const override;
  WideString FirstName(TLz_Node* Attr) const override;
  WideString Prefix(TLz_Node* Attr) const override;
  WideString Dblink(TLz_Node* Attr) const override;
  void AnalyzeAttr(TLz_Node* Attr, TCustomSqlStatement* Statement, TLz_Node* Parent,
                   int ClauseKind) const override;
  TLz_Node* NewAttr(TLzComponent* Owner, TSourceToken* Token) const override;
  void AnalyzeFuncCall(TLz_Node* Call, TCustomSqlStatement* Statement, TLz_Node* Expression,
                       int ClauseKind) const override;
  TLz_Node* FuncCallName(TLz_Node* Call) const override;
  WideString AliasText(TLz_Node* AliasClause) const override;
  bool AliasHasAs(TLz_Node* AliasClause) const override;
  void SetAliasHasAs(TLz_Node* AliasClause, bool HasAs) const override;
  TSourceToken* AliasToken(TLz_Node* AliasClause) const override;
};

// Puts Access in use in place of the one installed and returns that one, which
// the caller installs again when done; nil puts the node classes' operations
// back. Access outlives its installation.
const TLzNodeAccess* InstallNodeAccess(const TLzNodeAccess* Access);

// The operations of the access in use (nil nodes give empty answers).
TSourceToken* AttrNameToken(TLz_Node* Attr);
WideString AttrLastName(TLz_Node* Attr);
WideString AttrFirstName(TLz_Node* Attr);
WideString AttrPrefix(TLz_Node* Attr);
WideString AttrDblink(TLz_Node* Attr);
void AnalyzeAttr(TLz_Node* Attr, TCustomSqlStatement* Statement, TLz_Node* Parent, int ClauseKind);
TLz_Node* NewAttrNode(TLzComponent* Owner, TSourceToken* Token);
void AnalyzeFuncCall(TLz_Node* Call, TCustomSqlStatement* Statement, TLz_Node* Expression,
                     int ClauseKind);
TLz_Node* FuncCallNameAttr(TLz_Node* Call);
WideString AliasClauseText(TLz_Node* AliasClause);
bool AliasClauseHasAs(TLz_Node* AliasClause);
void SetAliasClauseHasAs(TLz_Node* AliasClause, bool HasAs);
TSourceToken* AliasClauseToken(TLz_Node* AliasClause);

// Node-kind tests by node tag (the tags the grammars give these classes).
bool IsAttrNode(const TLz_Node* Node);
bool IsFuncCallNode(const TLz_Node* Node);
bool IsConstNode(const TLz_Node* Node);
