// What the statement model reads of the shared parse-node classes (names,
// function calls, alias clauses), in one place. The links start as the node
// classes' own operations; a link left nil gives empty answers (the analysis of
// names and calls until their linking exists), and tests may put stand-ins in.
#pragma once

#include <cstdint>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;

struct TLzNodeAccess {
  // ---- Names (qualified names) ----
  TSourceToken* (*NameToken)(TLz_Node* Attr) = nullptr;  // the object-name part
  WideString (*LastName)(TLz_Node* Attr) = nullptr;
  WideString (*FirstName)(TLz_Node* Attr) = nullptr;
  WideString (*Prefix)(TLz_Node* Attr) = nullptr;  // text before the last "."
  WideString (*Dblink)(TLz_Node* Attr) = nullptr;
  // Links the name in the statement (Parent: the enclosing node).
  void (*AnalyzeAttr)(TLz_Node* Attr, TCustomSqlStatement* Statement, TLz_Node* Parent,
                      int ClauseKind) = nullptr;
  // A new name node owned by Owner whose only name part is Token.
  TLz_Node* (*NewAttr)(TLzComponent* Owner, TSourceToken* Token) = nullptr;

  // ---- Function calls ----
  void (*AnalyzeFuncCall)(TLz_Node* Call, TCustomSqlStatement* Statement, TLz_Node* Expression,
                          int ClauseKind) = nullptr;
  TLz_Node* (*FuncCallName)(TLz_Node* Call) = nullptr;  // the call's name node

  // ---- Alias clauses ----
  WideString (*AliasText)(TLz_Node* AliasClause) = nullptr;
  bool (*AliasHasAs)(TLz_Node* AliasClause) = nullptr;
  void (*SetAliasHasAs)(TLz_Node* AliasClause, bool HasAs) = nullptr;
  TSourceToken* (*AliasToken)(TLz_Node* AliasClause) = nullptr;
};
extern TLzNodeAccess NodeAccess;

// The operations of the links, with their fallbacks (nil nodes give empty answers).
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
