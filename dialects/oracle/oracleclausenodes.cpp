// The Oracle clause nodes of a FROM item (their rows: oracleclauserows.h) and
// the node builders of the FROM, DML and MERGE rules of the Oracle SQL grammar.
#include "dialects/oracle/oracleclausenodes.h"

#include "core/lzyacclib.h"
#include "dialects/oracle/oraclecodes.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/grammarbuilders.h"
#include "statements/lzexpression.h"

// Expands the rows of oracleclauserows.h into the definitions of both clause node classes, with
// the tags and walks the rows name.
LZ_DEFINE_NODE_ROWS(TESSARO_ORACLE_CLAUSE_NODES)

// ---------------------------------------------------------------------------
// PX_GRANULE and flashback clauses
// ---------------------------------------------------------------------------

// PX_GRANULE(expr, a, b): nothing between the parts but a blank after each comma.
void TLz_PxGranuleClause::TextForm(TLzTextForm& L) {
  L.Cat(PxGranuleToken).Cat(LeftParenToken).Cat(GranuleExpr).Cat(FirstCommaToken).Sp(FirstNameToken);
  L.Cat(SecondCommaToken).Sp(SecondNameToken).Cat(RightParenToken);
}

void TLz_PxGranuleClause::LayoutChildren() {
  // A nil expression is skipped; the two names, commas and parentheses are plain tokens with no
  // children to lay out.
  if (GranuleExpr != nullptr) Layout(GranuleExpr, this, false, 0, 0, PxGranuleToken, 0);
}

// VERSIONS BETWEEN SCN 1 AND 2 or AS OF TIMESTAMP expr: the parts joined by
// single blanks, a nil part left out with its blank.
void TLz_FlashbackClause::TextForm(TLzTextForm& L) {
  // Opt skips nil parts, so only the one of SCN and TIMESTAMP that is set prints: VERSIONS BETWEEN
  // SCN 1 AND 2 comes out as written.
  if (VersionsToken != nullptr)
    L.Cat(VersionsToken).Opt(BetweenToken).Opt(ScnToken).Opt(TimestampToken).Opt(Expr1).Opt(AndToken).Opt(Expr2);
  // The two branches are checked independently; since the node keeps only one of AsToken and
  // VersionsToken, one form prints.
  if (AsToken != nullptr) L.Next(AsToken).Opt(OfToken).Opt(ScnToken).Opt(TimestampToken).Opt(Expr1);
}

// ---------------------------------------------------------------------------
// Builders of the grammar's FROM, DML and MERGE rules
// ---------------------------------------------------------------------------

namespace oradml {

using grammarbuilders::AddTokens;

TLz_TableRef* NamedTable(TLzCustomParser& P, TLz_Node* Name, TLz_Node* PxGranule, TLz_Node* Sample,
                         TLz_Node* Flashback, TLz_Node* Alias) {
  // The shared builder makes the reference from the name and alias; the Oracle clauses are then
  // stored in its rarely used part.
  TLz_TableRef* r = TableRef(P, Name, Alias);
  r->EditRare().OracleNameSuffix = PxGranule;
  r->EditRare().SampleClause = Sample;
  // The flashback clause goes in the slot printed before the alias, matching its source position:
  // t AS OF SCN 5 a.
  r->EditRare().PreAliasNode = Flashback;
  return r;
}

TLz_TableRef* Collection(TLzCustomParser& P, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Source,
                         TSourceToken* Close, TLz_Node* Alias) {
  TLz_TableRef* r = TableRef(P, Source, Alias);
  // Set for both TABLE ( ... ) and ONLY ( ... ); which of the two was written is told only by the
  // kept keyword token.
  r->IsTableFlag = 1;
  r->EditRare().TableKeywordToken = Keyword;
  r->EditRare().NameOpenParen = Open;
  r->EditRare().NameCloseParen = Close;
  return r;
}

TLz_JoinExpr* KeywordJoin(TLzCustomParser& P, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left,
                          TLz_Node* Right, TLz_Node* Qual, TSourceToken* JoinToken) {
  // Passes Oracle's codes for FULL, LEFT and RIGHT so the shared builder can tell the join type
  // from the code of Word.
  return grammarbuilders::KeywordJoin(P, Word, Outer, Left, Right, Qual, JoinToken, oracle::kwFULL, oracle::kwLEFT,
                                      oracle::kwRIGHT);
}

TLz_AliasClause* Alias(TLzCustomParser& P, TSourceToken* Name, TLz_List* Names, TSourceToken* As,
                       TSourceToken* OneName) {
  // Only reorders the arguments: the shared builder takes the AS token first.
  return grammarbuilders::Alias(P, As, Name, Names, OneName);
}

namespace {
// Sample and Partition both make their nodes here, so every sample node they make carries the same
// vendor setting.
TLz_TableSample* NewSample(TLzCustomParser& P) {
  auto* s = P.NewNode<TLz_TableSample>();
  s->SetDbVendor(1);
  return s;
}
}  // namespace

TLz_TableSample* Sample(TLzCustomParser& P, TSourceToken* SampleToken, TSourceToken* Block, TSourceToken* Open,
                        TLz_Node* Percent, TSourceToken* Close, TSourceToken* Seed, TSourceToken* SeedOpen,
                        TLz_Node* SeedExpr, TSourceToken* SeedClose) {
  TLz_TableSample* s = NewSample(P);
  s->OracleSampleKeyword = SampleToken;
  s->OracleBlockKeyword = Block;
  s->OpenParen = Open;
  s->AmountExpr = Percent;
  s->CloseParen = Close;
  s->SeedKeyword = Seed;
  s->SeedOpen = SeedOpen;
  s->SeedExpr = SeedExpr;
  s->SeedClose = SeedClose;
  return s;
}

TLz_TableSample* Partition(TLzCustomParser& P, TLz_Node* Sample, TSourceToken* Keyword, TSourceToken* By,
                           TSourceToken* Open, TLz_Node* Expr, TSourceToken* Close) {
  // Sample must be nil or a node made by Sample; the partition fields are written onto it, so
  // PARTITION and SAMPLE share one node.
  auto* s = static_cast<TLz_TableSample*>(Sample);
  if (s == nullptr) s = NewSample(P);
  s->PartitionToken = Keyword;
  s->PartitionByToken = By;
  s->PartitionLeftParenToken = Open;
  s->PartitionExpr = Expr;
  s->PartitionRightParenToken = Close;
  return s;
}

TLz_FlashbackClause* Flashback(TLzCustomParser& P, TSourceToken* As, TSourceToken* Of, TSourceToken* Versions,
                               TSourceToken* Between, TSourceToken* Scn, TSourceToken* Timestamp, TLz_Node* Expr1,
                               TSourceToken* And, TLz_Node* Expr2) {
  auto* f = P.NewNode<TLz_FlashbackClause>();
  f->AsToken = As;
  f->OfToken = Of;
  f->VersionsToken = Versions;
  f->BetweenToken = Between;
  f->ScnToken = Scn;
  f->TimestampToken = Timestamp;
  f->Expr1 = Expr1;
  f->AndToken = And;
  f->Expr2 = Expr2;
  return f;
}

TLz_Node* InsertStmt(TLzCustomParser& P, TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                     TLz_Node* Rest, TLz_Node* Returning) {
  auto* n = P.NewNode<TLz_InsertStmt>();
  n->TargetTable = Target;
  n->RestCarrier = Rest;
  // The rest node's parts are copied only when it is a TLzinsert_rest; otherwise only RestCarrier
  // holds it and those fields stay unset.
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Rest)) {
    n->ValuesList = rest->ValuesList;
    n->SourceQuery = rest->SourceQuery;
    n->ValuesToken = rest->ValuesToken;
    n->ValuesFuncCall = rest->ValuesFuncCall;
    n->ValuesRecord = rest->ValuesRecord;
  }
  n->ReturningClause = Returning;
  // INSERT and INTO go to the node's own token list in that order, after all fields are set.
  AddTokens(n, {Insert, Into});
  return n;
}

TLz_Node* Returning(TLzCustomParser& P, TSourceToken* ReturningToken, TLz_List* Rows, TSourceToken* Bulk,
                    TSourceToken* Collect, TSourceToken* Into, TLz_List* Names) {
  auto* r = P.NewNode<TLzReturningClause>();
  r->RowList = Rows;
  r->NameList = Names;
  // The BULK token alone chooses the form: with Bulk the type is 2 and COLLECT is kept; without it
  // a Collect argument is not stored.
  r->IntoType = Bulk != nullptr ? 2 : 1;
  r->ReturningToken = ReturningToken;
  if (Bulk != nullptr) {
    r->BulkToken = Bulk;
    r->CollectToken = Collect;
  }
  r->IntoToken = Into;
  return r;
}

TLz_Node* DeleteStmt(TLzCustomParser& P, TSourceToken* Delete, TSourceToken* From, TLz_Node* Target,
                     TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond, TLz_Node* Returning) {
  auto* d = P.NewNode<TLz_DeleteStmt>();
  d->DeleteKeyword = Delete;
  d->FromKeyword = From;
  // 1 when FROM is left out, as in DELETE t WHERE x = 1; 0 when written.
  d->NoFromFlag = From == nullptr ? 1 : 0;
  d->TargetTable = Target;
  d->WhereKeywords = WhereKeywords;
  d->WhereCond = WhereCond;
  d->ReturningClause = Returning;
  return d;
}

TLz_Node* MergeStmt(TLzCustomParser& P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* TargetName,
                    TLz_Node* TargetAlias, TLz_Node* SourceName, TLz_Node* SourceQuery, TLz_Node* SourceAlias,
                    TLz_Node* Condition, std::initializer_list<TSourceToken*> Matched, TLz_Node* UpdateClause,
                    std::initializer_list<TSourceToken*> NotMatched, TLz_Node* InsertClause, bool MatchedFirst) {
  auto* m = P.NewNode<TLz_MergeStmt>();
  // Records the source order of the two WHEN parts.
  m->MatchedFirst = MatchedFirst;
  // MERGE, INTO, USING, ON.
  TSourceToken* const* k = Keywords.begin();
  // Keywords must hold at least four tokens in the order MERGE, INTO, USING, ON; they are read by
  // index with no size check.
  m->MergeKeyword = k[0];
  m->IntoKeyword = k[1];
  m->UsingKeyword = k[2];
  m->OnKeyword = k[3];
  // The target name and alias become one table reference, while the USING source stays as separate
  // name, query and alias fields.
  m->TargetTable = TableRef(P, TargetName, TargetAlias);
  m->SourceTableName = SourceName;
  m->UsingQuery = SourceQuery;
  m->SourceAlias = SourceAlias;
  m->OnCondition = Condition;
  // WHEN MATCHED THEN, and WHEN NOT MATCHED THEN, each with its clause node.
  if (Matched.size() == 3) {
    TSourceToken* const* w = Matched.begin();
    m->WhenMatched->SetItems(w[0], w[1], w[2], nullptr, nullptr, nullptr, nullptr, nullptr);
    m->WhenMatched->Node1 = UpdateClause;
  }
  // Exactly four tokens, WHEN NOT MATCHED THEN, are needed; any other count leaves the INSERT
  // clause unattached.
  if (NotMatched.size() == 4) {
    TSourceToken* const* w = NotMatched.begin();
    m->WhenNotMatched->SetItems(w[0], w[1], w[2], w[3], nullptr, nullptr, nullptr, nullptr);
    m->WhenNotMatched->Node1 = InsertClause;
  }
  return m;
}

}  // namespace oradml
