/*
 * Holds helpers that grammar actions call to build parse-tree nodes through the parser: each makes
 * a node with NewNode, NewExpression or NewList, fills it from the given tokens and children, and
 * returns it. Several fill the fields of an already made TLz_SelectStmt instead of making a node.
 * Holder makes a TLz_DummyNode that carries a kind in Int1 plus nodes and lists, which a later
 * action unpacks, as SetQueryClauses does with the INTO holder. HandOnName and HandOnConstant may
 * return a marked pointer instead of a node, and MakeHandedExpression turns such a value into a
 * real expression.
 */
#include "statements/grammarbuilders.h"

#include <climits>

#include "core/lzbasetype.h"
#include "core/lzyacclib.h"
#include "nodes/constraints.h"
#include "nodes/u_parsenodes.h"
#include "statements/lzexpression.h"

namespace grammarbuilders {

// Int1 is read back later: SetQueryClauses tests it for 2, and Quantified takes it as the compare
// type.
TLz_DummyNode* Holder(TLzCustomParser& Parser, int32_t Kind) {
  auto* h = Parser.NewNode<TLz_DummyNode>();
  h->Int1 = Kind;
  return h;
}

void AddTokens(TLz_Node* Node, std::initializer_list<TSourceToken*> Tokens) {
  if (Node == nullptr) return;
  for (TSourceToken* t : Tokens) Node->AddToken(t);
}

// The separator goes on the node, or into a bare token's edit layout; other item types carry none.
TLz_List* Append(TLzCustomParser& Parser, TLz_List* L, TLzVisitedAbs* Item, TSourceToken* Separator) {
  if (auto* node = dynamic_cast<TLz_Node*>(Item)) {
    node->SeparatorToken = Separator;
  } else if (auto* token = dynamic_cast<TSourceToken*>(Item)) {
    token->EditLayout().SeparatorToken = Separator;
  }
  return Parser.AppendToList(L, Item, false);
}

// Returns true only when there is no list, the item is non-null and the parser has a Statement.
// Without a Statement, it makes a one-item list in List and returns false. With a list already
// present, or a null item, it returns false and leaves List unchanged.
bool HoldsItemAlone(TLzCustomParser& Parser, TLz_List*& List, TLzVisitedAbs* One) {
  if (List != nullptr || One == nullptr) return false;
  if (Parser.Statement != nullptr) return true;
  List = Parser.NewList(One, false);
  return false;
}

TLz_List* ListOf(TLzCustomParser& Parser, TLz_List* List, TLzVisitedAbs* One) {
  // An existing list is returned as is, and when both are null the result is null.
  return List != nullptr || One == nullptr ? List : Parser.NewList(One, false);
}

TLz_Node* ExprWithTokens(TLzCustomParser& Parser, int32_t Op, TSourceToken* Token, TLz_Node* Left,
                         TLz_Node* Right, std::initializer_list<TSourceToken*> Tokens) {
  TLz_Node* e = Parser.NewExpression(Op, Token, Left, Right);
  AddTokens(e, Tokens);
  return e;
}

TLz_Node* HandOnName(TLzCustomParser& Parser, TLz_Node* Name) {
  // An attr name is passed on with kHandedNameMark or-ed into its pointer, not wrapped; HandedName
  // removes the mark and MakeHandedExpression builds the expression later.
  if (Name != nullptr && Name->Nodetype == ntAttr)
    return reinterpret_cast<TLz_Node*>(reinterpret_cast<uintptr_t>(Name) | kHandedNameMark);
  return MakeNameExpression(Parser, Name);
}

TLz_Node* MakeNameExpression(TLzCustomParser& Parser, TLz_Node* Name) {
  return Parser.NewExpression(Expr_Attr, nullptr, Name, nullptr);
}

TLz_Node* HandOnConstant(TLzCustomParser& Parser, TSourceToken* Token, int32_t ConstKind) {
  const uintptr_t code = HandedConstantCode(ConstKind);
  const auto bits = reinterpret_cast<uintptr_t>(Token);
  // A constant expression is built at once unless the kind has a non-zero code, the token exists
  // with no mark bits set and the parser has Builders.
  if (code == 0 || Token == nullptr || (bits & kHandedMarks) != 0 || Parser.Builders == nullptr)
    return Parser.NewConstExpression(Token, ConstKind);
  return reinterpret_cast<TLz_Node*>(bits | code);
}

TLz_Node* MakeHandedExpression(TLzCustomParser& Parser, TLz_Node* Slot) {
  // The name mark is tested first; any other slot is read as a handed constant whose code gives
  // back its kind.
  if (TLz_Node* name = HandedName(Slot)) return MakeNameExpression(Parser, name);
  uintptr_t code = 0;
  TSourceToken* token = HandedConstant(Slot, code);
  return Parser.NewConstExpression(token, HandedConstantKind(code));
}

TLz_Node* ArrayBound(TLzCustomParser& Parser, TSourceToken* Token) {
  auto* v = Parser.NewNode<TLzValue>();
  v->Nodetype = TLzValue::ValueNodeTag;
  v->SourceToken = Token;
  return v;
}

TLz_TableRef* TableRef(TLzCustomParser& Parser, TLz_Node* Source, TLz_Node* Alias) {
  auto* r = Parser.NewNode<TLz_TableRef>();
  r->TableSource = Source;
  r->AliasClause = Alias;
  return r;
}

TLz_Node* Paren(TLzCustomParser& Parser, TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close) {
  TLz_Node* e = Parser.NewExpression(Expr_Parenthesis, nullptr, Inner, nullptr);
  if (auto* x = dynamic_cast<TLzCustomExpression*>(e)) {
    x->EditRare().LeftParenToken = Open;
    x->EditRare().RightParenToken = Close;
  }
  return e;
}

TLz_Node* SubqueryParens(TLz_Node* Select, TSourceToken* Open, TSourceToken* Close) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  TSourceTokenList* tokens = s->GetTokenList();
  // Insert the close before the open, since both indices count from the front of the list. For
  // example, with one pair "( )" already there (OuterParens 1, InnerParens 0), close goes in at 2
  // and open at 0, giving "( ( ) )".
  tokens->Insert(2 * (s->OuterParens + s->Rare().InnerParens), Close);
  tokens->Insert(0, Open);
  ++s->OuterParens;
  return s;
}

void ShiftParens(TLz_Node* Select) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  // The outer count moves to the inner one and the outer count restarts at 0; SubqueryParens still
  // counts both when placing a close.
  if (s->OuterParens != s->Rare().InnerParens) s->EditRare().InnerParens = s->OuterParens;
  s->OuterParens = 0;
}

void SetQueryClauses(TLz_Node* Select, TLz_Node* Into, TSourceToken* FromKeyword, TLz_List* FromList,
                     TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  // An absent clause has no holder: its fields stay nil (and make no record).
  if (auto* into = static_cast<TLz_DummyNode*>(Into)) {
    s->EditRare().IntoKeywords = into;
    s->EditRare().IntoList = into->List1;
    s->EditRare().IntoHasExtra = into->Int1 == 2 ? 1 : 0;
  }
  // Unlike INTO, these fields are set even when null, so an absent clause clears them.
  s->FromKeyword = FromKeyword;
  s->FromList = FromList;
  s->WhereKeywords = WhereKeywords;
  s->WhereCond = WhereCond;
}

TLz_Node* SetGroupByHaving(TLz_Node* Select, TSourceToken* Group, TSourceToken* By, TLz_List* List,
                           TLz_Node* Options, TSourceToken* HavingKeyword, TLz_Node* HavingCond) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  s->GroupByKeywords = {Group, By};
  s->GroupByList = List;
  // Options are written only when present, so any earlier options remain.
  if (Options != nullptr) s->EditRare().GroupByOptions = Options;
  s->HavingKeyword = HavingKeyword;
  s->HavingCond = HavingCond;
  return s;
}

void SetFromItems(TLzCustomParser& Parser, TLz_Node* Select, TLz_List* List, TLz_Node* One) {
  SetListField(Parser, static_cast<TLz_SelectStmt*>(Select)->FromList, List, One);
}

uint8_t KeywordJoinType(const TSourceToken* Word, const TSourceToken* Outer, int32_t FullCode, int32_t LeftCode,
                        int32_t RightCode) {
  const int32_t code = Word != nullptr ? Word->TokenCode : 0;
  // FullCode is tested first. The FULL code gives 3, LEFT gives 4 and RIGHT gives 5; an OUTER
  // token adds 3, so LEFT OUTER gives 7. No word, or any other code, gives 9 whether or not OUTER
  // is present.
  const uint8_t plain = code == FullCode ? 3 : code == LeftCode ? 4 : code == RightCode ? 5 : 0;
  if (plain == 0) return 9;
  return Outer != nullptr ? plain + 3 : plain;
}

void SetOrderByItems(TLzCustomParser& Parser, TLz_Node* Select, TLz_List* List, TLz_Node* One) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  // Nothing is done when neither a list nor an item is given; otherwise CheckNoOrderBy runs before
  // the list is set.
  if (s == nullptr || (List == nullptr && One == nullptr)) return;
  TLz_SelectStmt::CheckNoOrderBy(s);
  SetListField(Parser, s->OrderByList, List, One);
}

TLz_DummyNode* ClauseHolder(TLzCustomParser& Parser, std::initializer_list<TSourceToken*> Keywords,
                            TLz_Node* Node, TLz_List* List) {
  // Uses Holder's default kind; the keywords become the holder's tokens.
  TLz_DummyNode* h = Holder(Parser);
  h->Node1 = Node;
  h->List1 = List;
  AddTokens(h, Keywords);
  return h;
}

int32_t DecimalOrZero(TSourceToken* Token) {
  if (Token == nullptr) return 0;
  return DecimalOrZero(WideStringView(Token->GetAsText()));
}

// Accepts only plain digits, with no sign or spaces. Empty text, any other character, or a value
// above INT32_MAX gives 0; for example "007" gives 7 and "2147483648" gives 0. The int64 is
// checked after each digit, so it cannot overflow.
int32_t DecimalOrZero(WideStringView text) {
  int64_t value = 0;
  if (text.empty()) return 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(value);
}

// ---- Shared nodes

TLz_Node* Target(TLzCustomParser& Parser, TLz_Node* Value, TLz_Node* Alias) {
  auto* t = Parser.NewNode<TLz_ResTarget>();
  t->ValueExpr = Value;
  // HasAs follows whether an alias is given, not whether an AS token was written.
  t->HasAs = Alias != nullptr ? 1 : 0;
  t->AliasClause = Alias;
  return t;
}

TLz_AliasClause* Alias(TLzCustomParser& Parser, TSourceToken* As, TSourceToken* Name, TLz_List* Names,
                       TSourceToken* OneName) {
  auto* a = Parser.NewNode<TLz_AliasClause>();
  a->AliasName = Name;
  SetListField(Parser, a->Names, Names, OneName);
  // AsToken is written only when AS is present, while WithAs records either case.
  if (As != nullptr) a->AsToken = As;
  a->WithAs = As != nullptr;
  return a;
}

TLz_Const* Const(TLzCustomParser& Parser, int32_t Kind, TSourceToken* Value,
                 std::initializer_list<TSourceToken*> Tokens) {
  auto* c = Parser.NewNode<TLz_Const>();
  c->ConstKind = static_cast<int16_t>(Kind);
  c->ConstToken = Value;
  AddTokens(c, Tokens);
  return c;
}

TLz_Node* Quantified(TLz_Node* Comparison, TLz_Node* Quantifier) {
  auto* x = dynamic_cast<TLzCustomExpression*>(Comparison);
  auto* q = dynamic_cast<TLz_DummyNode*>(Quantifier);
  // Only when the comparison is an expression and the quantifier a holder; otherwise the
  // comparison is returned unchanged.
  if (x != nullptr && q != nullptr) {
    x->EditRare().groupcompareType = static_cast<uint8_t>(q->Int1);
    x->EditRare().GroupCompareToken = AsSourceToken(q->Item1);
  }
  return Comparison;
}

TLz_Node* Case(TLzCustomParser& Parser, TSourceToken* CaseWord, TLz_Node* Operand, TLz_List* Whens,
               TLz_Node* Else, TSourceToken* End) {
  auto* c = Parser.NewNode<TLzCaseExpression>();
  // The operand is set only for a simple CASE, while the else clause is set even when null.
  if (Operand != nullptr) c->SetConditionExpr(Operand);
  c->WhenThenList = Whens;
  c->SetElseClause(Else);
  AddTokens(c, {CaseWord, End});
  return c;
}

TLz_JoinExpr* Join(TLzCustomParser& Parser, uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual,
                   std::initializer_list<TSourceToken*> Keywords, TLz_Node* Alias) {
  auto* j = Parser.NewNode<TLz_JoinExpr>();
  j->JoinType = Type;
  j->Left = Left;
  j->Right = Right;
  j->Qualifier = Qual;
  j->AliasClause = Alias;
  AddTokens(j, Keywords);
  return j;
}

TLz_JoinExpr* KeywordJoin(TLzCustomParser& Parser, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left,
                          TLz_Node* Right, TLz_Node* Qual, TSourceToken* JoinToken, int32_t FullCode,
                          int32_t LeftCode, int32_t RightCode) {
  // The word and OUTER tokens are kept as JoinKeywords, and the JOIN token becomes a node token.
  const uint8_t type = KeywordJoinType(Word, Outer, FullCode, LeftCode, RightCode);
  TLz_JoinExpr* j = Join(Parser, type, Left, Right, Qual, {JoinToken});
  j->JoinKeywords = {Word, Outer};
  return j;
}

TLz_JoinExpr* ParenJoin(TLzCustomParser& Parser, TSourceToken* Open, TLz_Node* Inner, TSourceToken* Close,
                        TLz_Node* Alias) {
  // The inner join is held as Left, with no right side or qualifier, and the parentheses are its
  // tokens.
  return Join(Parser, 10, Inner, nullptr, nullptr, {Open, Close}, Alias);
}

TLz_Node* ColumnDef(TLzCustomParser& Parser, TSourceToken* Name, TLz_TypeName* Type, TLz_List* Constraints) {
  auto* d = Parser.NewNode<TLzColumnDef>();
  d->ColumnNameToken = Name;
  d->SetColumnType(Type);
  d->RawColumnConstraintList = Constraints;
  AddTokens(d, {Name});
  return d;
}

TLzConstraint* Constraint(TLzCustomParser& Parser, uint8_t Type, uint8_t Level) {
  auto* c = Parser.NewNode<TLzConstraint>();
  c->ConstraintType = Type;
  c->ConstraintLevel = Level;
  return c;
}

TLz_Node* NamedConstraint(TLz_Node* Body, TSourceToken* Keyword, TSourceToken* Name) {
  auto* c = dynamic_cast<TLzConstraint*>(Body);
  // A body that is not a constraint is returned unchanged; without a name token, the name is
  // empty.
  if (c == nullptr) return Body;
  c->ConstraintName = Name != nullptr ? Name->GetAsText() : WideString();
  c->LeadToken1 = Keyword;
  c->LeadToken2 = Name;
  return c;
}

}  // namespace grammarbuilders
