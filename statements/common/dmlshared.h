// What the INSERT, UPDATE, DELETE and MERGE statements and their printers
// share: node access, the client-text test, the list rule with a style option,
// join building from FROM items, the dialect's clause hook and the alias
// folding of UPDATE and DELETE.
#pragma once

#include <cstdint>
#include <exception>
#include <vector>

#include "core/sourcetoken.h"
#include "core/u_nodes.h"
#include "platform/wstr.h"

class TCustomSqlStatement;
class TLzJoin;
class TLzJoinList;
class TLzField;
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

// The isolation clause (its two tokens, for example WITH UR) as text, and as
// the element "<isolationclause>" with the tokens' XML appended to Out;
// nothing for none.
WideString IsolationText(TLz_Node* Clause);
void WriteIsolationXml(TLz_Node* Clause, WideString& Out);
// The element "<whereclause>": the WHERE keywords (see WhereKeywordCount)
// after WHERE (CURRENT OF), then the condition's XML; nothing without a
// condition.
void WriteWhereXml(TLz_Node* Condition, TLzVisitedAbs* Keywords, WideString& Out);

// The WITH clause before Text and the terminator after it.
WideString WithEnds(TCustomSqlStatement* Statement, const WideString& Text, bool Pretty);

// ---- The analysis of INSERT, UPDATE, DELETE and MERGE ----

// Attaches the statement to Parent and resets its model, keeping its error
// count: a second analysis of the same tree starts from an empty model.
void BeginAnalysis(TCustomSqlStatement* Statement, TCustomSqlStatement* Parent);
// Records a fault of the analysis as the error "<What> analysis failed", with
// the fault's message after ": " when there is one; answers -1.
int32_t AnalysisFault(TCustomSqlStatement* Statement, const char16_t* What, const std::exception* Fault);
// Begins the analysis and runs Build: 0, or -1 with the fault recorded, so a
// half-built model never passes for a parsed statement.
template <class FBuild>
int32_t Analyse(TCustomSqlStatement* Statement, TCustomSqlStatement* Parent, const char16_t* What,
                FBuild&& Build) {
  BeginAnalysis(Statement, Parent);
  try {
    Build();
  } catch (const std::exception& e) {
    return AnalysisFault(Statement, What, &e);
  } catch (...) {
    return AnalysisFault(Statement, What, nullptr);
  }
  return 0;
}

// A field of Statement (its owner) for a select-list item (a TLz_ResTarget:
// its AS flag and alias, filled by BuildField from its value), or for any
// other node (filled by BuildField from the node itself); linked to the node
// and its separator token.
TLzField* ItemField(TCustomSqlStatement* Statement, TLz_Node* Item);

// WHERE of UPDATE and DELETE: the condition becomes the statement's WHERE
// clause; with three keywords (WHERE CURRENT OF) the last two are kept as the
// cursor tokens, otherwise the condition is analysed in the WHERE clause.
void TakeWhere(TCustomSqlStatement* Statement, TLz_Node* Condition, TLzVisitedAbs* Keywords);

}  // namespace dmlshared
