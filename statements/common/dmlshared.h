// What the INSERT, UPDATE, DELETE and MERGE statements and their printers
// share: node access, the client-text test, the list rule with a style option,
// join building from FROM items, the dialect's clause hook and the alias
// folding of UPDATE and DELETE.
#pragma once

#include <exception>
#include <vector>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;
class TLzJoin;
class TLzJoinList;
class TLzFieldList;

namespace dmlshared {

TSourceToken* TokenAt(TLz_Node* Node, int Index);
int TokenCount(TLz_Node* Node);
// A client text counts as set when it is neither empty nor a single space.
inline bool Present(const WideString& Text) { return !Text.empty() && Text != u" "; }
inline WideString RawText(TSourceToken* Token) { return Token != nullptr ? Token->GetAsText() : WideString(); }
inline WideString PrettyText(TSourceToken* Token) {
  return Token != nullptr ? Token->GetAsPrettyText() : WideString();
}
inline WideString PlainOf(TLz_Node* Node) { return Node != nullptr ? Node->GetAsText() : WideString(); }
inline WideString PrettyOf(TLz_Node* Node) { return Node != nullptr ? Node->GetAsPrettyText() : WideString(); }
inline WideString XmlOf(TLz_Node* Node) { return Node != nullptr ? Node->GetAsXml() : WideString(); }
inline TSourceToken* StartOf(TLz_Node* Node) { return Node != nullptr ? Node->GetStartToken() : nullptr; }

// Joins item texts by the list rule: each continuation indented to the text so
// far; before each later item its separator, then by Style (1 wrapped: the
// separator appended; 0 stacked: by the hidden comma option, a line break
// after the separator).
WideString JoinByStyle(const std::vector<WideString>& Items, const std::vector<WideString>& Separators,
                       int Style);
// The texts and separators of a field list (plain or pretty items, raw or
// pretty separators; "," for a missing separator).
WideString FieldListByStyle(TLzFieldList* List, bool PrettyItems, bool PrettySeparators, int Style);
WideString JoinListByStyle(TLzJoinList* List, bool PrettyItems, bool PrettySeparators, int Style);

// A join of List for one FROM or target item: a join node through BuildJoin, a
// table reference through BuildTable and a new join; conditions analysed, the
// item's separator taken. Nil for any other item. WithSourceNode: the join
// records the item as its parse node.
TLzJoin* BuildJoinOfItem(TCustomSqlStatement* Statement, TLz_Node* Item, bool WithSourceNode);

// Hands a dialect clause node (an OUTPUT clause, a MERGE WHEN clause, a
// wrapped statement) to the statement's dialect for its analysis.
void AnalyzeDialectClause(TLz_Node* Clause, TCustomSqlStatement* Statement);

// The table-name tokens that name an alias of another table become that
// alias's references and leave the list (UPDATE t ... FROM tab t).
void FoldTableAliases(TCustomSqlStatement* Statement);

// The optimizer hint after the statement keyword (Oracle).
void TakeOptimizerHint(TCustomSqlStatement* Statement, TSourceToken* Keyword);

// The WITH clause before Text and the terminator after it.
WideString WithEnds(TCustomSqlStatement* Statement, const WideString& Text, bool Pretty);

// The message of a fault caught during an analysis.
WideString FaultText(const std::exception& Fault);

// Sets the node's printing flag for one print and clears it on every way out.
class TPrintingScope {
 public:
  explicit TPrintingScope(TLz_Node* Node) : FNode(Node) { FNode->PrettyPrinting = true; }
  ~TPrintingScope() { FNode->PrettyPrinting = false; }
  TPrintingScope(const TPrintingScope&) = delete;
  TPrintingScope& operator=(const TPrintingScope&) = delete;

 private:
  TLz_Node* FNode;
};

}  // namespace dmlshared
