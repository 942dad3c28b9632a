/*
 * Builds the nodes that the Oracle grammar's actions produce for expressions, names, constants,
 * types, calls and analytic clauses, and gives the KEEP (DENSE_RANK ...) clause its text form and
 * layout. Each builder allocates through the parser P with NewNode or NewList. Many builders pack
 * tokens into TLz_DummyNode holders, either by slot (Items, Item1 to Item8) or in the holder's
 * token list (TokenHolder). Later builders unpack those holders by slot: Type reads a precision
 * holder, CharacterType reads a CharWords holder, and WindowBetween reads two bound holders. A
 * producer's slot layout must therefore match what its consumer reads. Several builders only
 * forward to grammarbuilders.
 */
#include "dialects/oracle/oracleexprnodes.h"

#include <cstdint>
#include <iterator>

#include "core/lzbasetype.h"
#include "core/lzyacclib.h"
#include "core/nametables.h"
#include "nodes/nodeitems.h"
#include "nodes/u_parsenodes.h"
#include "statements/grammarbuilders.h"
#include "statements/lzexpression.h"

LZ_DEFINE_NODE_ROWS(TESSARO_ORACLE_EXPR_NODES)

// ---------------------------------------------------------------------------
// TLz_KeepDenseRankClause
// ---------------------------------------------------------------------------

void TLz_KeepDenseRankClause::TextForm(TLzTextForm& L) {
  // The clause is written in source order: KEEP, the parenthesis, DENSE_RANK, then FIRST or LAST.
  L.Cat(KeepToken).Sp(LeftParenToken).Sp(DenseRankToken).Sp(FirstLastToken);
  if (OrderByClause != nullptr) {
    // ORDER and BY are the first two own tokens of the holder, and the sort items follow from
    // List1.
    L.Sp(nodeitems::OwnToken(OrderByClause, 0)).Sp(nodeitems::OwnToken(OrderByClause, 1));
    if (TLz_List* items = OrderByClause->List1) {
      const size_t n = items->Items.size();
      for (size_t i = 0; i < n; ++i) {
        L.Sp(items->Items[i]);
        // The loop stops after the last item, so n items get n-1 separators. With items a, b and c
        // the output is a, separator, b, separator, c. The separator placed before item i+1 is the
        // one stored on item i+1. Without one, a literal comma is written, except during a walk.
        if (i + 1 == n) break;
        // The walk visits a separator only where the item has one.
        if (TSourceToken* sep = ItemSeparator(items->Items[i + 1]))
          L.Cat(sep);
        else if (!L.Walk())
          L.Str(u",");
      }
    }
  }
  // The closing parenthesis is written even when there is no sort clause.
  L.Sp(RightParenToken);
}

void TLz_KeepDenseRankClause::LayoutChildren() {
  // With no sort clause or no item list there is nothing to lay out.
  if (OrderByClause == nullptr || OrderByClause->List1 == nullptr) return;
  // Only items that are nodes are laid out, with this clause as the parent and KeepToken passed
  // along. AsNode returns nil for other items, so they are skipped.
  for (TLzVisitedAbs* item : OrderByClause->List1->Items)
    if (TLz_Node* node = AsNode(item)) Layout(node, this, false, 0, 0, KeepToken, 0);
}

namespace oracleexpr {

// ---------------------------------------------------------------------------
// Lists and holders
// ---------------------------------------------------------------------------

TLz_DummyNode* Items(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens) {
  // Slots are numbered from 1, and tokens after the eighth are dropped. A nil token still takes
  // its slot, so positions stay fixed: {Word, Varying, National} always fill Item1, Item2 and
  // Item3, even when Varying is absent.
  auto* h = P->NewNode<TLz_DummyNode>();
  int n = 1;
  for (TSourceToken* t : Tokens)
    if (n <= 8) h->SetItem(n++, t);
  return h;
}

// Unlike Items, the tokens go into the holder's token list rather than numbered slots.
TLz_DummyNode* TokenHolder(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens) {
  auto* h = P->NewNode<TLz_DummyNode>();
  grammarbuilders::AddTokens(h, Tokens);
  return h;
}

// ---------------------------------------------------------------------------
// Expressions
// ---------------------------------------------------------------------------

TLz_Node* ExprWithTokens(TLzCustomParser* P, int32_t Op, TSourceToken* Token, TLz_Node* Left,
                         TLz_Node* Right, std::initializer_list<TSourceToken*> Tokens) {
  return grammarbuilders::ExprWithTokens(*P, Op, Token, Left, Right, Tokens);
}

TLz_DummyNode* Quantifier(TLzCustomParser* P, int32_t Kind, TSourceToken* Word) {
  TLz_DummyNode* h = Items(P, {Word});
  h->Int1 = Kind;
  return h;
}

// The parenthesised type list is a holder with Open in Item1, Close in Item2 and the types in
// List1. It is wrapped as an Expr_isoftype_list expression that becomes the right operand. The IS
// .. TYPE words belong to the outer expression.
TLz_Node* IsOfType(TLzCustomParser* P, TLz_Node* Tested, TSourceToken* Open, TLz_List* Types,
                   TSourceToken* Close, std::initializer_list<TSourceToken*> Words) {
  TLz_DummyNode* list = Items(P, {Open, Close});
  list->List1 = Types;
  return ExprWithTokens(P, Expr_isoftype, nullptr, Tested,
                        P->NewExpression(Expr_isoftype_list, nullptr, list, nullptr), Words);
}

// ---------------------------------------------------------------------------
// Names, select targets, constants
// ---------------------------------------------------------------------------

TLz_Attr* Attr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Dot, TLz_List* Parts) {
  // relname is the leading name, and attrs holds the parts that follow Dot.
  auto* a = P->NewNode<TLz_Attr>();
  a->relname = Name;
  a->NameSeparator = Dot;
  a->attrs = Parts;
  return a;
}

TLz_Attr* DottedAttr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Dot, TSourceToken* Part) {
  // attrs is left nil here so that SetListField can store the single Part.
  TLz_Attr* a = Attr(P, Name, Dot, nullptr);
  grammarbuilders::SetListField(*P, a->attrs, nullptr, Part);
  return a;
}

// Name must really be a TLz_Attr, since AsAttr is only a static_cast. The link and its at-sign
// live in the attr's rare part.
TLz_Attr* DbLink(TLz_Node* Name, TSourceToken* At, TLz_Node* Link) {
  TLz_Attr* a = AsAttr(Name);
  a->EditRare().DbLinkMarker = At;
  a->EditRare().DbLink = Link;
  return a;
}

// With First a, Dot '.', and Rest [b, c], the result is [a, b, c] with '.' recorded as b's layout
// separator. If Rest is nil or empty, or its first item is not a source token, Dot is stored
// nowhere.
TLz_List* DottedParts(TLzCustomParser* P, TSourceToken* First, TSourceToken* Dot, TLz_List* Rest) {
  TLz_List* parts = P->NewList(First, false);
  if (Rest != nullptr && !Rest->Items.empty()) {
    if (TSourceToken* t = AsSourceToken(Rest->Items.front())) t->EditLayout().SeparatorToken = Dot;
  }
  return P->MergeLists(parts, Rest);
}

TLz_Node* Target(TLzCustomParser* P, TLz_Node* Value, TLz_Node* Alias) {
  return grammarbuilders::Target(*P, Value, Alias);
}

TLz_AliasClause* Alias(TLzCustomParser* P, TSourceToken* As, TSourceToken* Name, TLz_List* Names,
                       TSourceToken* OneName) {
  return grammarbuilders::Alias(*P, As, Name, Names, OneName);
}

TLz_Const* Const(TLzCustomParser* P, int32_t Kind, TSourceToken* Value,
                 std::initializer_list<TSourceToken*> Tokens) {
  return grammarbuilders::Const(*P, Kind, Value, Tokens);
}

namespace {

// Appends From's own tokens to Node's list in order. A nil From, or one without a token list, adds
// nothing.
void AddOwnTokens(TLz_Node* Node, TLz_Node* From) {
  if (From == nullptr || From->TokenList == nullptr) return;
  for (TSourceToken* t : From->TokenList) Node->GetTokenList()->Add(t);
}

}  // namespace

TLz_Const* Interval(TLzCustomParser* P, int32_t Kind, TSourceToken* IntervalWord, TSourceToken* Value,
                    TSourceToken* Field, TLz_Node* Precision, TLz_Node* To) {
  // The constant's tokens are INTERVAL, value and field, then the precision holder's tokens, then
  // the TO part's tokens, which keeps them in source order. Both parts are also kept as nodes in
  // ExtraPart1 and ExtraPart2.
  TLz_Const* c = Const(P, Kind, nullptr, {IntervalWord, Value, Field});
  c->EditRare().ExtraPart1 = Precision;
  c->EditRare().ExtraPart2 = To;
  AddOwnTokens(c, Precision);
  AddOwnTokens(c, To);
  return c;
}

TLz_DummyNode* IntervalPart(TLzCustomParser* P, TSourceToken* First, TSourceToken* Second,
                            std::initializer_list<TSourceToken*> Tokens) {
  TLz_DummyNode* h = TokenHolder(P, Tokens);
  // Non-decimal text reads as zero, going by DecimalOrZero. For "(3, 2)" Int1 is 3 and Int2 is 2.
  // For "(3)" Int2 is never set.
  h->Int1 = grammarbuilders::DecimalOrZero(First);
  if (Second != nullptr) h->SetInt2(grammarbuilders::DecimalOrZero(Second));
  return h;
}

TLz_DummyNode* IntervalTo(TLzCustomParser* P, int32_t Field, TSourceToken* Precision,
                          std::initializer_list<TSourceToken*> Tokens) {
  TLz_DummyNode* h = TokenHolder(P, Tokens);
  h->Int1 = Field;
  if (Precision != nullptr) h->SetInt2(grammarbuilders::DecimalOrZero(Precision));
  return h;
}

// ---------------------------------------------------------------------------
// Types
// ---------------------------------------------------------------------------

TLz_TypeName* Type(TLzCustomParser* P, int32_t Ft, TSourceToken* Word, TLz_Node* Precision) {
  // Ft is narrowed to a byte, so the type code must fit in 8 bits.
  auto* t = P->NewNode<TLz_TypeName>();
  t->ft = static_cast<uint8_t>(Ft);
  t->SetTypeToken(Word);
  // The precision holder is '(' precision ')' or '(' precision ',' scale ')'. An empty Item4 picks
  // the first form. For (10,2), Precision is 10, separator 2 is ',', Scale is 2, and Item5 is ')'.
  // A nil Precision casts to nil, leaving the parentheses unset.
  if (auto* h = AsHolder(Precision)) {
    t->OpenParen = AsSourceToken(h->Item1);
    t->Precision = AsSourceToken(h->Item2());
    if (h->Item4() == nullptr) {
      t->CloseParen = AsSourceToken(h->Item3());
    } else {
      t->SetSeparatorToken2(AsSourceToken(h->Item3()));
      t->EditRare().Scale = AsSourceToken(h->Item4());
      t->CloseParen = AsSourceToken(h->Item5());
    }
  }
  return t;
}

TLz_DummyNode* CharWords(TLzCustomParser* P, int32_t Ft, TSourceToken* Word, TSourceToken* Varying,
                         TSourceToken* National) {
  TLz_DummyNode* h = Items(P, {Word, Varying, National});
  h->Int1 = Ft;
  return h;
}

TLz_TypeName* CharacterType(TLzCustomParser* P, TLz_Node* Words, TLz_Node* CharacterSet) {
  // This reads a CharWords holder: Int1 is the type code, and Item1, Item2 and Item3 are the word,
  // VARYING and NATIONAL. It works because Items keeps nil slots in place. Words must not be nil.
  TLz_DummyNode* w = AsHolder(Words);
  TLz_TypeName* t = Type(P, w->Int1, AsSourceToken(w->Item1));
  t->EditRare().WordAfterOptions = AsSourceToken(w->Item2());
  t->EditRare().LeadingWord = AsSourceToken(w->Item3());
  // The CHARACTER SET words follow the length.
  if (TLz_DummyNode* set = AsHolder(CharacterSet); set != nullptr && set->Item1 != nullptr)
    t->EditRare().TrailerNode = set;
  return t;
}

void TimeZone(TLz_TypeName* Type, TSourceToken* With, TSourceToken* Local, TSourceToken* Time,
              TSourceToken* Zone) {
  Type->EditRare().TailWord1 = With;
  Type->EditRare().TailWord2 = Local;
  Type->EditRare().TailWord3 = Time;
  Type->EditRare().TailWord4 = Zone;
}

TLz_TypeName* IntervalType(TLzCustomParser* P, int32_t Ft, TSourceToken* IntervalWord, TSourceToken* Leading,
                           TSourceToken* Open, TSourceToken* Precision, TSourceToken* Close,
                           TSourceToken* To, TSourceToken* Trailing) {
  // There is no single type word, so INTERVAL, the leading field, TO and the trailing field go
  // into IntervalWord1 to IntervalWord4. The leading precision uses the ordinary parentheses.
  TLz_TypeName* t = Type(P, Ft, nullptr);
  t->EditRare().IntervalWord1 = IntervalWord;
  t->EditRare().IntervalWord2 = Leading;
  t->EditRare().IntervalWord3 = To;
  t->EditRare().IntervalWord4 = Trailing;
  t->OpenParen = Open;
  t->Precision = Precision;
  t->CloseParen = Close;
  return t;
}

void SecondsPrecision(TLz_TypeName* Type, TSourceToken* Open, TSourceToken* Precision, TSourceToken* Close) {
  // The fractional-seconds precision takes the second parenthesis pair and the Scale slot.
  Type->EditRare().OpenParen2 = Open;
  Type->EditRare().Scale = Precision;
  Type->EditRare().CloseParen2 = Close;
}

TLz_Node* ArrayBound(TLzCustomParser* P, TSourceToken* Token) { return grammarbuilders::ArrayBound(*P, Token); }

// ---------------------------------------------------------------------------
// Calls
// ---------------------------------------------------------------------------

TLz_FuncCall* Call(TLzCustomParser* P, TLz_Node* Name, TLz_List* Args, TSourceToken* Open,
                   TSourceToken* Close, TLz_Node* Analytic) {
  // Name must be a TLz_Attr, and the analytic clause is kept as the call's trailer.
  auto* f = P->NewNode<TLz_FuncCall>();
  f->SetFuncname(AsAttr(Name));
  f->args = Args;
  f->LeftParen = Open;
  f->RightParen = Close;
  f->EditRare().Trailer = Analytic;
  return f;
}

TLz_FuncCall* KeywordCall(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Close) {
  // The name attr is just the keyword, which is also kept as funcnametoken. There are no arguments
  // until the caller sets them.
  TLz_FuncCall* f = Call(P, Attr(P, Keyword, nullptr, nullptr), nullptr, Open, Close, nullptr);
  f->EditRare().funcnametoken = Keyword;
  return f;
}

TLz_FuncCall* Trim(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, uint8_t Kind,
                   TSourceToken* Modifier, TLz_Node* Arg, TSourceToken* Close) {
  TLz_FuncCall* f = KeywordCall(P, Keyword, Open, Close);
  f->FuncType = TLz_FuncCall::fntTrim;
  f->EditRare().trimtype = Kind;
  f->ArgPrefixToken = Modifier;
  // TRIM keeps its single operand as a one-item argument list. The BOTH, LEADING or TRAILING word
  // is the argument prefix.
  f->args = P->NewList(Arg, false);
  return f;
}

TLz_FuncCall* XmlQuery(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* XQuery,
                       TSourceToken* Passing, TSourceToken* By, TSourceToken* Value, TLz_Node* PassingExpr,
                       TSourceToken* Returning, TSourceToken* ReturningName, TSourceToken* Close) {
  // The XQuery, PASSING and RETURNING parts go into one parameter node that becomes the call's
  // ArgNode. args stays nil.
  auto* q = P->NewNode<TLz_XmlQueryParam>();
  q->XQueryToken = XQuery;
  q->PassingKeyword = Passing;
  q->ByKeyword = By;
  q->ValueKeyword = Value;
  q->PassingExpr = PassingExpr;
  q->ReturningToken1 = Returning;
  q->ReturningToken2 = ReturningName;
  TLz_FuncCall* f = KeywordCall(P, Keyword, Open, Close);
  f->FuncType = TLz_FuncCall::fntArgNode;
  f->EditRare().ArgNode = q;
  return f;
}

TLz_FuncCall* Conversion(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Type,
                         TSourceToken* ValueComma, TLz_Node* Value, TSourceToken* StyleComma,
                         TSourceToken* Style, TSourceToken* Close) {
  // args becomes the type as an Expr_Typename expression, then the value, then the style if one is
  // given. So the call has three arguments with a style and two without. The value is also kept as
  // CastExpr and Operand1, and the style as Operand2.
  TLz_FuncCall* f = KeywordCall(P, Keyword, Open, Close);
  f->FuncType = TLz_FuncCall::fntTypeFirst;
  f->EditRare().functypename = AsType(Type);
  f->EditRare().TypeOperand = Type;
  f->EditRare().CastExpr = Value;
  f->EditRare().Operand1 = Value;
  if (Value != nullptr) Value->SeparatorToken = ValueComma;
  TLz_Node* style = Style != nullptr ? P->NewConstExpression(Style, 71) : nullptr;
  if (style != nullptr) style->SeparatorToken = StyleComma;
  f->EditRare().Operand2 = style;
  TLz_List* args = P->NewList(P->NewExpression(Expr_Typename, nullptr, Type, nullptr), false);
  P->AppendToList(args, Value, false);
  if (style != nullptr) P->AppendToList(args, style, false);
  f->args = args;
  return f;
}

TLz_AnalyticFunction* Keep(TLzCustomParser* P, TLz_Node* KeepClause) {
  auto* a = P->NewNode<TLz_AnalyticFunction>();
  a->PrefixClause = KeepClause;
  // A nil OverToken marks an analytic clause that has no OVER part.
  a->OverToken = nullptr;
  return a;
}

TLz_AnalyticFunction* Over(TLzCustomParser* P, TLz_Node* KeepClause, TSourceToken* OverToken, TSourceToken* Open,
                           TSourceToken* Partition, TSourceToken* By, TLz_List* PartitionList,
                           TLz_Node* OrderBy, TLz_Node* Window, TSourceToken* Close) {
  auto* a = P->NewNode<TLz_AnalyticFunction>();
  a->PrefixClause = KeepClause;
  a->OverToken = OverToken;
  a->OpenParen = Open;
  // PARTITION and BY are assigned only when present.
  if (Partition != nullptr) a->PartitionToken = Partition;
  if (By != nullptr) a->ByToken = By;
  a->PartitionList = PartitionList;
  a->OrderBy = AsHolder(OrderBy);
  a->Window = AsHolder(Window);
  a->CloseParen = Close;
  return a;
}

TLz_AnalyticFunction* WithinGroup(TLz_AnalyticFunction* Clause, TSourceToken* Within, TSourceToken* Group,
                                  TSourceToken* Open, TLz_Node* OrderBy, TSourceToken* Close) {
  // This fills in the clause it is given and returns that same clause, so the grammar action can
  // pass it on.
  Clause->WithinToken = Within;
  Clause->GroupToken = Group;
  Clause->WithinOpen = Open;
  Clause->WithinOrderBy = AsHolder(OrderBy);
  Clause->WithinClose = Close;
  return Clause;
}

TLz_KeepDenseRankClause* KeepDenseRank(TLzCustomParser* P, TSourceToken* KeepToken, TSourceToken* Open,
                                       TSourceToken* DenseRank, TSourceToken* FirstLast, TLz_Node* OrderBy,
                                       TSourceToken* Close) {
  auto* k = P->NewNode<TLz_KeepDenseRankClause>();
  k->KeepToken = KeepToken;
  k->LeftParenToken = Open;
  k->DenseRankToken = DenseRank;
  k->FirstLastToken = FirstLast;
  // The sort holder becomes OrderByClause, which TextForm and LayoutChildren read.
  k->OrderByClause = AsHolder(OrderBy);
  k->RightParenToken = Close;
  return k;
}

TLz_DummyNode* Window(TLzCustomParser* P, TSourceToken* Unit, TLz_Node* Extent) {
  // ROWS or RANGE goes in Item1, and the extent node goes in Attr.
  TLz_DummyNode* h = Items(P, {Unit});
  h->Attr = Extent;
  return h;
}

TLz_DummyNode* WindowBetween(TLzCustomParser* P, TSourceToken* Between, TLz_Node* Start, TSourceToken* And,
                             TLz_Node* End) {
  // Start and End must be bound holders that are not nil. Only their first two items are kept,
  // flattened into one token list with BETWEEN and AND. For example, BETWEEN UNBOUNDED PRECEDING
  // AND CURRENT ROW gives six tokens. The bound nodes themselves are not kept.
  TLz_DummyNode* s = AsHolder(Start);
  TLz_DummyNode* e = AsHolder(End);
  return TokenHolder(P, {Between, AsSourceToken(s->Item1), AsSourceToken(s->Item2()), And,
                         AsSourceToken(e->Item1), AsSourceToken(e->Item2())});
}

}  // namespace oracleexpr
