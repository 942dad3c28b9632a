// Oracle clause nodes of a FROM item (PX_GRANULE and the flashback query
// clause), and the node builders that the FROM, DML and MERGE rules of the
// Oracle SQL grammar share.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dialects/oracle/oracleclauserows.h"
#include "dialects/oracle/oraclenodes.h"
#include "statements/grammarbuilders.h"

class TLzCustomParser;
class TLz_AliasClause;
class TLz_JoinExpr;
class TLz_TableRef;
class TLz_TableSample;

// PX_GRANULE ( expr , name , name ) after a table name.
class TLz_PxGranuleClause : public _TOracleElement {
  LZ_NODE_CLASS(TLz_PxGranuleClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(TLz_PxGranuleClause)
  LZ_NODE_TEXT_FORM
  // The expression under the PX_GRANULE keyword.
  void LayoutChildren() override;

  TSourceToken* PxGranuleToken = nullptr;
  TSourceToken* FirstNameToken = nullptr;
  TSourceToken* SecondNameToken = nullptr;
  TSourceToken* LeftParenToken = nullptr;
  TSourceToken* RightParenToken = nullptr;
  TSourceToken* FirstCommaToken = nullptr;   // after the expression
  TSourceToken* SecondCommaToken = nullptr;  // after the first name
  TLz_Node* GranuleExpr = nullptr;
};

// AS OF SCN | TIMESTAMP expr, or VERSIONS BETWEEN SCN | TIMESTAMP expr AND expr.
// Exactly one of ScnToken and TimestampToken is set, and exactly one of
// AsToken and VersionsToken.
class TLz_FlashbackClause : public _TOracleElement {
  LZ_NODE_CLASS(TLz_FlashbackClause, _TOracleElement)
  LZ_NO_DESTRUCTOR(TLz_FlashbackClause)
  LZ_NODE_TEXT_FORM

  TSourceToken* AsToken = nullptr;
  TSourceToken* OfToken = nullptr;
  TSourceToken* ScnToken = nullptr;
  TSourceToken* TimestampToken = nullptr;
  TSourceToken* VersionsToken = nullptr;
  TSourceToken* BetweenToken = nullptr;
  TSourceToken* AndToken = nullptr;
  TLz_Node* Expr1 = nullptr;  // AS OF value, or the lower bound
  TLz_Node* Expr2 = nullptr;  // the upper bound
};

// Builders of the FROM, DML and MERGE rules (lzyaccoraclesqldml.y,
// lzyaccoraclesqlmerge.y). Every node is made by the parser's node factory,
// owned by the statement being parsed.
namespace oradml {

using grammarbuilders::TableRef;
// A named table with its optional PX_GRANULE, partition/sample and flashback
// clauses and alias clause.
TLz_TableRef* NamedTable(TLzCustomParser& P, TLz_Node* Name, TLz_Node* PxGranule, TLz_Node* Sample,
                         TLz_Node* Flashback, TLz_Node* Alias);
// TABLE ( ... ) or ONLY ( ... ): a collection reference.
TLz_TableRef* Collection(TLzCustomParser& P, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Source,
                         TSourceToken* Close, TLz_Node* Alias);
using grammarbuilders::Join;
// A join of FULL, LEFT, RIGHT or INNER (Word; Outer: OUTER or nil): its type
// told by the keywords, which it keeps for its join item.
TLz_JoinExpr* KeywordJoin(TLzCustomParser& P, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left,
                          TLz_Node* Right, TLz_Node* Qual, TSourceToken* JoinToken);
using grammarbuilders::ParenJoin;
// An alias clause: a name or string (Name), or a dotted name list (Names); As nil when not written.
// Names, or one name OneName held without a list (grammarbuilders::SetListField).
TLz_AliasClause* Alias(TLzCustomParser& P, TSourceToken* Name, TLz_List* Names, TSourceToken* As,
                       TSourceToken* OneName = nullptr);
// The sample clause: SAMPLE [BLOCK] ( percent ) [SEED ( seed )].
TLz_TableSample* Sample(TLzCustomParser& P, TSourceToken* SampleToken, TSourceToken* Block, TSourceToken* Open,
                        TLz_Node* Percent, TSourceToken* Close, TSourceToken* Seed, TSourceToken* SeedOpen,
                        TLz_Node* SeedExpr, TSourceToken* SeedClose);
// The partition part PARTITION | SUBPARTITION [BY] ( expr ) written into
// Sample (a new sample node when nil).
TLz_TableSample* Partition(TLzCustomParser& P, TLz_Node* Sample, TSourceToken* Keyword, TSourceToken* By,
                           TSourceToken* Open, TLz_Node* Expr, TSourceToken* Close);
// The flashback query clause (As nil for the VERSIONS forms).
TLz_FlashbackClause* Flashback(TLzCustomParser& P, TSourceToken* As, TSourceToken* Of, TSourceToken* Versions,
                               TSourceToken* Between, TSourceToken* Scn, TSourceToken* Timestamp, TLz_Node* Expr1,
                               TSourceToken* And, TLz_Node* Expr2);
// The INSERT statement node: the target, the rest node's parts copied in, the
// RETURNING clause; INSERT and INTO in its token list.
TLz_Node* InsertStmt(TLzCustomParser& P, TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                     TLz_Node* Rest, TLz_Node* Returning);
// The RETURNING clause: IntoType 1 (INTO) or 2 (BULK COLLECT INTO).
TLz_Node* Returning(TLzCustomParser& P, TSourceToken* ReturningToken, TLz_List* Rows, TSourceToken* Bulk,
                    TSourceToken* Collect, TSourceToken* Into, TLz_List* Names);
// The DELETE statement node (From nil when FROM is not written).
TLz_Node* DeleteStmt(TLzCustomParser& P, TSourceToken* Delete, TSourceToken* From, TLz_Node* Target,
                     TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond, TLz_Node* Returning);
// The MERGE statement node. Matched and NotMatched are the WHEN parts'
// tokens (WHEN MATCHED THEN, WHEN NOT MATCHED THEN; nil when absent) with
// their clause nodes; SourceName or SourceQuery is the USING source.
TLz_Node* MergeStmt(TLzCustomParser& P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* TargetName,
                    TLz_Node* TargetAlias, TLz_Node* SourceName, TLz_Node* SourceQuery, TLz_Node* SourceAlias,
                    TLz_Node* Condition, std::initializer_list<TSourceToken*> Matched, TLz_Node* UpdateClause,
                    std::initializer_list<TSourceToken*> NotMatched, TLz_Node* InsertClause, bool MatchedFirst);

}  // namespace oradml
