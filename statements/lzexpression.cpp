#include "statements/lzexpression.h"

#include <algorithm>
#include <deque>
#include <new>
#include <utility>

#include "core/gettextvisitor.h"
#include "core/layoutengine.h"
#include "core/lzcodes.h"
#include "core/lzfmtopt.h"
#include "core/lzyacclib.h"
#include "core/runarena.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "core/tessaro.h"
#include "core/texthelpers.h"
#include "statements/common/exprpp.h"
#include "statements/grammarbuilders.h"
#include "statements/lzclauses.h"
#include "statements/nodeaccess.h"
#include "statements/nodelistops.h"
#include "statements/sqlstatement.h"

// One pending analysis: an operand and the expression it is analysed under.
struct TLzAnalyzeTask {
  TLz_Node* Operand;
  TLzCustomExpression* Parent;
};

namespace lzexpression_cpp {

// The node as an expression, told by its class descriptor (the walks ask it
// for every part: no run-time type query).
TLzCustomExpression* AsExpr(TLz_Node* Node) {
  if (Node == nullptr) return nullptr;
  const TLzNodeClass& expr = TLzCustomExpression::StaticClass();
  const TLzNodeClass& cls = Node->NodeClass();
  return &cls == &expr || cls.InheritsFrom(expr) ? static_cast<TLzCustomExpression*>(Node) : nullptr;
}
TLzCustomExpression* AsExpr(TLzVisitedAbs* Item) { return AsExpr(AsNode(Item)); }

// An expression walked by the explicit stacks here; a CASE expression (and any
// other subclass) prints, walks and analyses itself.
TLzCustomExpression* AsPlainExpr(TLz_Node* Node) {
  if (Node == nullptr || &Node->NodeClass() != &TLzCustomExpression::StaticClass()) return nullptr;
  return static_cast<TLzCustomExpression*>(Node);
}

bool IsBlank(WideChar c) { return c <= u' '; }

bool HasOwnTokenKind(TLzOpType Kind) {
  switch (Kind) {
    case Expr_AtTimeZone:
    case Expr_DatetimeAtLocal:
    case Expr_DayToSecond:
    case Expr_YearToMonth:
    case Expr_DoubleStar:
      return true;
    default:
      return false;
  }
}

// The items of a comma chain in analysis order, each with the expression it is
// analysed under (the chain's last comma for a last element that is an
// expression other than a comma, else the top of the chain).
void CommaChainItems(TLzCustomExpression* Top, std::vector<TLzAnalyzeTask>& Out) {
  Out.push_back({Top->lexpr, Top});
  TLzCustomExpression* cur = AsExpr(Top->rexpr);
  if (cur == nullptr) {
    if (Top->rexpr != nullptr) Out.push_back({Top->rexpr, Top});
    return;
  }
  TLzCustomExpression* lastComma = Top;
  while (cur != nullptr && cur->oper == Expr_Comma) {
    Out.push_back({cur->lexpr, Top});
    lastComma = cur;
    TLzCustomExpression* next = AsExpr(cur->rexpr);
    if (next == nullptr) {
      if (cur->rexpr != nullptr) Out.push_back({cur->rexpr, Top});
      return;
    }
    cur = next;
  }
  if (cur != nullptr) Out.push_back({cur, lastComma});
}

// ---------------------------------------------------------------------------
// Plain text: pieces emitted in text order, so that a deep tree is printed in
// linear time without recursion. A piece points into a token's text, a literal
// or a stored child text; trimming and dropping work on piece bounds.
// ---------------------------------------------------------------------------

class TTextPieces {
 public:
  struct TPiece {
    const WideChar* Data;
    size_t Length;
  };

  size_t Mark() const { return Pieces.size(); }
  void Add(WideStringView Text) {
    if (!Text.empty()) Pieces.push_back({Text.data(), Text.size()});
    else Pieces.push_back({nullptr, 0});
  }
  void AddOwned(WideString Text) {
    Store.push_back(std::move(Text));
    Add(Store.back());
  }
  void Truncate(size_t From) { Pieces.resize(From); }
  void Blank(size_t Index) { Pieces[Index].Length = 0; }
  void Trim(size_t From, size_t To) {
    for (size_t i = From; i < To; ++i) {
      TPiece& p = Pieces[i];
      while (p.Length > 0 && IsBlank(p.Data[0])) {
        ++p.Data;
        --p.Length;
      }
      if (p.Length > 0) break;
    }
    for (size_t i = To; i-- > From;) {
      TPiece& p = Pieces[i];
      while (p.Length > 0 && IsBlank(p.Data[p.Length - 1])) --p.Length;
      if (p.Length > 0) break;
    }
  }
  bool IsEmpty(size_t From, size_t To) const {
    for (size_t i = From; i < To; ++i)
      if (Pieces[i].Length > 0) return false;
    return true;
  }
  bool IsBlankRange(size_t From, size_t To) const {
    for (size_t i = From; i < To; ++i)
      for (size_t k = 0; k < Pieces[i].Length; ++k)
        if (!IsBlank(Pieces[i].Data[k])) return false;
    return true;
  }
  WideString Join() const {
    size_t n = 0;
    for (const TPiece& p : Pieces) n += p.Length;
    WideString text;
    text.reserve(n);
    for (const TPiece& p : Pieces) text.append(p.Data, p.Length);
    return text;
  }

 private:
  std::vector<TPiece> Pieces;
  std::deque<WideString> Store;
};

constexpr WideStringView kSpace = u" ";

// One step of an expression's text: a literal, a token's text or an operand.
struct TTextSlot {
  enum TKind : uint8_t { Literal, Token, Operand } Kind;
  WideStringView Text;
  TSourceToken* Tok = nullptr;
  TLz_Node* Node = nullptr;
  bool Trim = false;
};

// The slots of the open frames, one stack for all of them (a frame's slots
// follow its parent's), with the piece range each slot emitted.
struct TTextSlotStack {
  std::vector<TTextSlot> Slots;
  std::vector<std::pair<size_t, size_t>> Ranges;
};

struct TTextFrame {
  TLzCustomExpression* Expr;
  size_t Start;      // first piece of the expression
  size_t Base;       // its first slot in the slot stack
  size_t Count;      // its number of slots
  size_t Next = 0;   // next slot to emit
  size_t SlotStart = 0;
};

TTextSlot Lit(WideStringView Text) { return {TTextSlot::Literal, Text}; }
TTextSlot Tok(TSourceToken* Token) { return {TTextSlot::Token, {}, Token}; }
TTextSlot Opnd(TLz_Node* Node, bool Trim) { return {TTextSlot::Operand, {}, nullptr, Node, Trim}; }

WideStringView TokenText(TSourceToken* Token) {
  return Token != nullptr ? WideStringView(Token->SourceCode) : WideStringView();
}

// ---------------------------------------------------------------------------
// The operator table: for every expression kind, its parts (in text order,
// which is the walk order), its layout and the rule that empties its text.
// The text, the visitor walk and the layout are all made from it.
// ---------------------------------------------------------------------------

// The parts of a kind, in order. Spaces and literals are text only; a token
// the text spells as a literal ("(", " and ") is walked as the token.
enum class TExprParts : uint8_t {
  Binary,         // left, operator (no spaces around "%"), right
  Comparison,     // left, operator, ANY / ALL / SOME token, right
  NotBinary,      // left, NOT and the operator (own tokens 0 and 1), right
  Prefix,         // operator, right (nothing when a subquery failed)
  Logical,        // left, AND or OR, right
  Parenthesis,    // "(", the operand, ")"
  Operand,        // the left operand
  FuncCall,       // the call, then "." and a method name
  OperatorFirst,  // operator, left (ROLLUP, CUBE)
  GroupingSets,   // GROUPING, SETS, the list
  Comma,          // a comma chain's items and commas, walked in one loop
  FuncExprs,      // argument items, then the bounded or trailing parts
  OwnTokens,      // the own tokens
  Timestamp,      // four own tokens
  DeterminedBy,   // left, DETERMINED, BY, right
  IsOfType,       // left, the own tokens, right
  IsOfTypeList,   // the type list of IS OF
  None,           // nothing
  General,        // left, operator or own tokens, right, IS NULL's own tokens
};

// How a kind lays out its operands.
enum class TExprLayout : uint8_t {
  Chain,           // the left operand (a chain of the same kind in a loop), then the right aligned
  Prefix,          // the right operand under the expression's start
  Left,            // the left operand
  UnderOperator,   // the right operand under the operator
  Comma,           // the comma chain's items, a new line every fourth
  FuncExprs,       // the argument items, then the right operand
  Parenthesis,     // the operand after "(", indented when "(" ends its line
  BothOperands,    // the left and the right operand
  None,
};

// When a kind's text ends up empty, or loses its operator.
enum class TExprEmpty : uint8_t {
  Never,
  EitherOperand,  // empty when the first or last part is empty
  Right,          // empty when the right operand is
  Logical,        // empty when both operands are; no operator when one is
  Parenthesis,    // empty when the operand is blank
  Comma,          // as Logical, the right part being the rest of the chain
};

struct TExprShape {
  TExprParts Parts;
  TExprLayout Layout;
  TExprEmpty Empty;
};

// Asked per node by the text, the walk and the layout: kept inline.
[[gnu::always_inline]] constexpr TExprShape ShapeOf(TLzOpType Kind) {
  using P = TExprParts;
  using L = TExprLayout;
  using E = TExprEmpty;
  switch (Kind) {
    case Expr_Arithmetic: case Expr_Between: case Expr_BetweenTo: case Expr_In: case Expr_Like:
    case Expr_Assign: case Expr_BitWise:
      return {P::Binary, L::Chain, E::EitherOperand};
    case Expr_Comparison: return {P::Comparison, L::Chain, E::EitherOperand};
    case Expr_NotBetween: case Expr_NotIn: case Expr_NotLike:
      return {P::NotBinary, L::Chain, E::EitherOperand};
    case Expr_NOT: return {P::Prefix, L::Prefix, E::Right};
    case Expr_Exists: return {P::Prefix, L::UnderOperator, E::Right};
    case Expr_AND: case Expr_OR: return {P::Logical, L::Chain, E::Logical};
    case Expr_Parenthesis: return {P::Parenthesis, L::Parenthesis, E::Parenthesis};
    case Expr_subquery: case Expr_Attr: case Expr_Typename: case Expr_ObjectAccess: case Expr_ArrayAccess:
      return {P::Operand, L::Left, E::Never};
    case Expr_Const: return {P::Operand, L::None, E::Never};
    case Expr_FuncCall: return {P::FuncCall, L::Left, E::Never};
    case Expr_Rollup: case Expr_Cube: return {P::OperatorFirst, L::Left, E::Never};
    case Expr_GroupingSets: return {P::GroupingSets, L::Left, E::Never};
    case Expr_Comma: return {P::Comma, L::Comma, E::Comma};
    case Expr_func_exprs: return {P::FuncExprs, L::FuncExprs, E::Never};
    case Expr_Plsql_sql_condition: return {P::OwnTokens, L::None, E::Never};
    case Expr_Mssql_timestamp_literal: return {P::Timestamp, L::None, E::Never};
    case Expr_DeterminedBy: return {P::DeterminedBy, L::BothOperands, E::Never};
    case Expr_isoftype: return {P::IsOfType, L::BothOperands, E::Never};
    case Expr_isoftype_list: return {P::IsOfTypeList, L::None, E::Never};
    case Expr_NotSupported: return {P::None, L::None, E::Never};
    case Expr_Cursor: return {P::General, L::UnderOperator, E::Never};
    default: return {P::General, L::Chain, E::Never};
  }
}

bool GroupCompared(const TLzCustomExpression* e) { return e->Rare().groupcompareType >= 1 && e->Rare().groupcompareType <= 3; }

// The parts of one kind, in order, each handed to a sink (see EmitParts).

template <class TSink>
void EmitBinary(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, true);
  const bool spaced = !TSink::ForText || e->opname == nullptr || !SameWideText(e->opname->SourceCode, u"%");
  if (spaced) s.Space();
  s.Token(e->opname);
  if (spaced) s.Space();
  if (GroupCompared(e)) s.WalkOnly(e->Rare().GroupCompareToken);
  s.Operand(e->rexpr, true);
}

template <class TSink>
void EmitComparison(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, true);
  s.Space();
  s.Token(e->opname);
  if (GroupCompared(e)) {
    s.Space();
    s.Token(e->Rare().GroupCompareToken);
  }
  s.Space();
  s.Operand(e->rexpr, true);
}

template <class TSink>
void EmitNotBinary(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, true);
  s.Space();
  s.Token(e->OwnToken(0));
  s.Space();
  s.Token(e->OwnToken(1));
  for (int i = 2; i < e->OwnTokenCount(); ++i) s.WalkOnly(e->OwnToken(i));
  if (GroupCompared(e)) s.WalkOnly(e->Rare().GroupCompareToken);
  s.Space();
  s.Operand(e->rexpr, true);
}

template <class TSink>
void EmitPrefix(TLzCustomExpression* e, TSink& s) {
  if constexpr (TSink::ForText) {
    auto* sub = dynamic_cast<TCustomSqlStatement*>(e->rexpr.Peek());
    if (sub != nullptr && sub->GetErrorCount() > 0) return;  // prints empty
  }
  s.WalkOnly(e->lexpr);
  s.Token(e->opname);
  if (GroupCompared(e)) s.WalkOnly(e->Rare().GroupCompareToken);
  s.Space();
  s.Operand(e->rexpr, true);
}

template <class TSink>
void EmitLogical(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, true);
  s.Spelled(e->opname, e->oper == Expr_AND ? u" and " : u" or ");
  if (GroupCompared(e)) s.WalkOnly(e->Rare().GroupCompareToken);
  s.Operand(e->rexpr, true);
}

template <class TSink>
void EmitParenthesis(TLzCustomExpression* e, TSink& s) {
  s.Spelled(e->Rare().LeftParenToken, u"(");
  s.Operand(e->lexpr, false);
  s.Spelled(e->Rare().RightParenToken, u")");
}

template <class TSink>
void EmitFuncCall(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, false);
  if (e->opname != nullptr) {
    s.Spelled(e->opname->Layout().SeparatorToken, u".");
    s.Token(e->opname);
  }
}

template <class TSink>
void EmitGroupingSets(TLzCustomExpression* e, TSink& s) {
  s.Token(e->opname);
  s.Space();
  s.Token(e->Rare().SecondOpToken);
  s.Operand(e->lexpr, false);
}

// The left operand and the comma, then each chained comma's left operand and
// separator, then the last element.
template <class TSink>
void EmitComma(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, true);
  s.Token(e->opname);
  TLz_Node* cur = e->rexpr;
  TLzCustomExpression* c = AsExpr(cur);
  while (c != nullptr && c->oper == Expr_Comma) {
    s.Operand(c->lexpr, false);
    s.Token(c->opname);
    cur = c->rexpr;
    c = AsExpr(cur);
  }
  s.Operand(cur, false);
}

// The argument items, then the bounded part (two own tokens around the right
// operand) or the trailing operator and operand.
template <class TSink>
void EmitFuncExprs(TLzCustomExpression* e, TSink& s) {
  if (auto* list = dynamic_cast<TLz_List*>(e->lexpr.Peek())) {
    const size_t n = list->Items.size();
    for (size_t i = 0; i < n; ++i) {
      s.Space();
      s.Item(list->Items[i]);
      if (i + 1 < n) s.Token(ItemSeparator(list->Items[i + 1]));
    }
  }
  if (e->OwnTokenCount() == 2) {
    s.Space();
    s.Token(e->OwnToken(0));
    s.Space();
    s.Operand(e->rexpr, false);
    s.Space();
    s.Token(e->OwnToken(1));
    return;
  }
  if (e->opname != nullptr) {
    s.Space();
    s.Token(e->opname);
  }
  if (e->rexpr != nullptr) {
    s.Space();
    s.Operand(e->rexpr, false);
  }
}

template <class TSink>
void EmitOwnTokens(TLzCustomExpression* e, TSink& s) {
  for (int i = 0; i < e->OwnTokenCount(); ++i) s.Token(e->OwnToken(i));
}

template <class TSink>
void EmitTimestamp(TLzCustomExpression* e, TSink& s) {
  for (int i = 0; i < 4; ++i) {
    if (i > 0) s.Space();
    s.Token(e->OwnToken(i));
  }
}

template <class TSink>
void EmitDeterminedBy(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, false);
  s.Space();
  s.Token(e->opname);
  s.Space();
  s.Token(e->Rare().SecondOpToken);
  s.Space();
  s.Operand(e->rexpr, false);
}

// Each own token after a blank.
template <class TSink>
void EmitSpacedOwnTokens(TLzCustomExpression* e, TSink& s) {
  for (int i = 0; i < e->OwnTokenCount(); ++i) {
    s.Space();
    s.Token(e->OwnToken(i));
  }
}

template <class TSink>
void EmitIsOfType(TLzCustomExpression* e, TSink& s) {
  s.Operand(e->lexpr, false);
  EmitSpacedOwnTokens(e, s);
  s.Space();
  s.Operand(e->rexpr, false);
}

// The general node holds: Item1 the opening token, List1 the items (general
// nodes: Item1 an optional ONLY token, Node1 the type name, SeparatorToken
// before each later item), Item2 the closing token.
template <class TSink>
void EmitIsOfTypeList(TLzCustomExpression* e, TSink& s) {
  auto* holder = dynamic_cast<TLz_DummyNode*>(e->lexpr.Peek());
  if (holder == nullptr) return;
  s.TokenItem(holder->Item1);
  if (holder->List1 != nullptr) {
    auto& items = holder->List1->Items;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
      auto* item = dynamic_cast<TLz_DummyNode*>(AsNode(items[i]));
      if (item != nullptr) {
        if (TSourceToken* only = AsSourceToken(item->Item1)) {
          s.Space();
          s.Token(only);
        } else {
          s.WalkOnly(item->Item1);
        }
        s.Space();
        s.Operand(item->Node1, false);
      }
      if (i + 1 >= n) continue;
      // The text of a missing item leaves out its separator as well.
      if (item != nullptr) s.Token(ItemSeparator(items[i + 1]));
      else s.WalkOnly(ItemSeparator(items[i + 1]));
    }
  }
  s.Space();
  s.TokenItem(holder->Item2());
}

// Left, the operator or the own tokens, right, and IS NULL's own tokens.
template <class TSink>
void EmitGeneral(TLzCustomExpression* e, TSink& s) {
  if (e->lexpr != nullptr) {
    s.Space();
    s.Operand(e->lexpr, false);
  }
  if (HasOwnTokenKind(e->oper)) {
    EmitSpacedOwnTokens(e, s);
  } else if (e->opname != nullptr) {
    s.Space();
    s.Token(e->opname);
  }
  if (GroupCompared(e)) s.WalkOnly(e->Rare().GroupCompareToken);
  if (e->rexpr != nullptr) {
    if (e->oper != Expr_Unary) s.Space();
    s.Operand(e->rexpr, false);
  }
  if (e->oper == Expr_IsNull || e->oper == Expr_IsNotNull) EmitSpacedOwnTokens(e, s);
}

// Hands the parts of e, in order, to Sink: Operand (a node; Trim: its text
// trimmed), Item (a list item), Token, TokenItem (a list entry holding a
// token), Space, Spelled (a token the text writes as Text) and WalkOnly (a
// part the text leaves out). Sink::ForText tells the text from the walk.
template <class TSink>
void EmitParts(TLzCustomExpression* e, TSink& s) {
  switch (ShapeOf(e->oper).Parts) {
    case TExprParts::Binary: return EmitBinary(e, s);
    case TExprParts::Comparison: return EmitComparison(e, s);
    case TExprParts::NotBinary: return EmitNotBinary(e, s);
    case TExprParts::Prefix: return EmitPrefix(e, s);
    case TExprParts::Logical: return EmitLogical(e, s);
    case TExprParts::Parenthesis: return EmitParenthesis(e, s);
    case TExprParts::Operand:
      if (TSourceToken* held = e->lexpr.PendingToken()) return s.HeldConstant(e, held);
      return s.Operand(e->lexpr, false);
    case TExprParts::FuncCall: return EmitFuncCall(e, s);
    case TExprParts::OperatorFirst:
      s.Token(e->opname);
      return s.Operand(e->lexpr, false);
    case TExprParts::GroupingSets: return EmitGroupingSets(e, s);
    case TExprParts::Comma: return EmitComma(e, s);
    case TExprParts::FuncExprs: return EmitFuncExprs(e, s);
    case TExprParts::OwnTokens: return EmitOwnTokens(e, s);
    case TExprParts::Timestamp: return EmitTimestamp(e, s);
    case TExprParts::DeterminedBy: return EmitDeterminedBy(e, s);
    case TExprParts::IsOfType: return EmitIsOfType(e, s);
    case TExprParts::IsOfTypeList: return EmitIsOfTypeList(e, s);
    case TExprParts::None: return;
    case TExprParts::General: return EmitGeneral(e, s);
  }
}

// The text's sink: the slots of one expression (see the rule that finishes
// it in FinishText).
struct TTextSink {
  static constexpr bool ForText = true;
  std::vector<TTextSlot>& Slots;
  void Operand(TLz_Node* Node, bool Trim) { Slots.push_back(Opnd(Node, Trim)); }
  // A constant node's text is its one token's.
  void HeldConstant(TLzCustomExpression* /*E*/, TSourceToken* T) { Slots.push_back(Tok(T)); }
  void Item(TLzVisitedAbs* Entry) { Slots.push_back(Opnd(AsNode(Entry), false)); }
  void Token(TSourceToken* T) { Slots.push_back(Tok(T)); }
  void TokenItem(TLzVisitedAbs* Entry) { Slots.push_back(Tok(AsSourceToken(Entry))); }
  void Space() { Slots.push_back(Lit(kSpace)); }
  void Spelled(TSourceToken* /*T*/, WideStringView Text) { Slots.push_back(Lit(Text)); }
  void WalkOnly(TLzVisitedAbs* /*Part*/) {}
};

// Flattened: the parts and the sink are one function, as for the walk.
[[gnu::flatten]] void TextSlots(TLzCustomExpression* e, std::vector<TTextSlot>& s) {
  TTextSink sink{s};
  EmitParts(e, sink);
}

// Applies the kind's emptiness rule once every slot is emitted.
void FinishText(const TTextFrame& f, const TTextSlotStack& st, TTextPieces& p) {
  TLzCustomExpression* e = f.Expr;
  auto range = [&](size_t i) { return st.Ranges[f.Base + i]; };
  auto empty = [&](size_t i) { return p.IsEmpty(range(i).first, range(i).second); };
  if (f.Count == 0) return;
  switch (ShapeOf(e->oper).Empty) {
    case TExprEmpty::EitherOperand:
      if (empty(0) || empty(f.Count - 1)) p.Truncate(f.Start);
      return;
    case TExprEmpty::Right:
      if (empty(2)) p.Truncate(f.Start);
      return;
    case TExprEmpty::Logical: {
      const bool l = empty(0), r = empty(2);
      if (l && r) p.Truncate(f.Start);
      else if (l || r) p.Blank(range(1).first);
      return;
    }
    case TExprEmpty::Parenthesis:
      if (e->lexpr != nullptr && p.IsBlankRange(range(1).first, range(1).second))
        p.Truncate(f.Start);
      return;
    case TExprEmpty::Comma: {
      const bool l = empty(0);
      const bool r = p.IsEmpty(range(2).first, range(f.Count - 1).second);
      if (l && r) p.Truncate(f.Start);
      else if (l || r) p.Blank(range(1).first);
      return;
    }
    case TExprEmpty::Never:
      return;
  }
}

// ---------------------------------------------------------------------------
// Visitor walk: the parts of one expression in walk order.
// ---------------------------------------------------------------------------

struct TWalkSink {
  static constexpr bool ForText = false;
  std::vector<TLzVisitedAbs*>& Out;
  void Add(TLzVisitedAbs* Part) {
    if (Part != nullptr) Out.push_back(Part);
  }
  void Operand(TLz_Node* Node, bool /*Trim*/) { Add(Node); }
  // The walk visits the constant node: made here.
  void HeldConstant(TLzCustomExpression* E, TSourceToken* /*T*/) { Add(E->lexpr.Get()); }
  void Item(TLzVisitedAbs* Entry) { Add(Entry); }
  void Token(TSourceToken* T) { Add(T); }
  void TokenItem(TLzVisitedAbs* Entry) { Add(Entry); }
  void Space() {}
  void Spelled(TSourceToken* T, WideStringView /*Text*/) { Add(T); }
  void WalkOnly(TLzVisitedAbs* Part) { Add(Part); }
};

[[gnu::flatten]] void WalkParts(TLzCustomExpression* e, std::vector<TLzVisitedAbs*>& out) {
  TWalkSink sink{out};
  EmitParts(e, sink);
}

// ---------------------------------------------------------------------------
// XML: lines combined bottom-up as a tree of parts, written out at the end.
// ---------------------------------------------------------------------------

struct TXmlPart {
  WideString Head;           // start tag, or the text of a leaf line
  TLz_Node* Leaf = nullptr;  // or the node whose XML is the leaf line
  int First = -1;
  int Second = -1;
  bool Closed = false;  // ends with "</expression>" and a line break
};

void WriteXmlPart(const std::vector<TXmlPart>& Parts, int Root, WideString& out) {
  // (part, step): step 0 head, 1 first, 2 second, 3 tail.
  std::vector<std::pair<int, int>> stack{{Root, 0}};
  while (!stack.empty()) {
    auto& [index, step] = stack.back();
    const TXmlPart& part = Parts[static_cast<size_t>(index)];
    if (step == 0) {
      out += part.Head;
      if (part.Leaf != nullptr) part.Leaf->WriteXml(out);
      step = 1;
    } else if (step == 1) {
      step = 2;
      if (part.First >= 0) stack.push_back({part.First, 0});
    } else if (step == 2) {
      step = 3;
      if (part.Second >= 0) stack.push_back({part.Second, 0});
    } else {
      if (part.Closed) {
        out += u"</expression>";
        out += CRLF;
      }
      stack.pop_back();
    }
  }
}

// The parser of SetAsText.
std::unique_ptr<TCustomTessaro> DefaultExpressionParser(uint8_t Vendor, const WideString& Sql) {
  try {
    auto driver = std::make_unique<TTessaro>(Vendor);
    driver->SetSqlText(Sql);
    driver->Parse();
    return driver;
  } catch (...) {
    return nullptr;
  }
}

}  // namespace lzexpression_cpp

using namespace lzexpression_cpp;

TLzSubqueryDepthRelease::~TLzSubqueryDepthRelease() { --GlobalFmtOpt->SubqueryDepth; }

// ---------------------------------------------------------------------------
// TLzCustomExpression
// ---------------------------------------------------------------------------

void TLzReparseDriverDelete::operator()(TCustomTessaro* Driver) const { delete Driver; }

TLzCustomExpression::~TLzCustomExpression() {
  if (RareFields.Made()) EditRare().ReparseDriver.reset();
  delete lexpr.Made();
  delete rexpr.Made();
}

void TLzCustomExpression::GainedSomething() {
  int32_t held = 0;
  for (TLzExprOperand* operand : {&lexpr, &rexpr}) {
    TLz_Node* made = operand->Made();
    if (made != nullptr && (made->ComponentState & Held) != 0) {
      made->ComponentState &= static_cast<uint8_t>(~Held);
      ++held;
    }
  }
  // One held counted by the expression it was made for leaves the count
  // through that one; the parts counted with it leave it here.
  if ((ComponentState & Held) != 0) {
    GainedWith(0);
    if (held > 0 && (ComponentState & Held) == 0 && Statement != nullptr && PlainNodeGained != nullptr)
      PlainNodeGained(Statement, nullptr, -held);
    return;
  }
  GainedWith(held);
}

void TLzCustomExpression::HoldCountedPart(TLz_Node* Part) {
  TLzRunArena* arena = TLzRunArena::Current();
  if ((ComponentState & Held) != 0 && Statement != nullptr && PlainNodeGained != nullptr && arena != nullptr &&
      TLzRunArena::OpenArenaOf(this) == arena && TLzRunArena::OpenArenaOf(Part) == arena) {
    Part->ComponentState |= Held;
    PlainNodeGained(Statement, nullptr, 1);
    return;
  }
  HoldCounted(Part);
}

void TLzCustomExpression::ReleaseOwnedInto(TLzAbandonBatch& Batch) {
  for (TLzExprOperand* operand : {&lexpr, &rexpr}) {
    if (TLz_Node* made = operand->Made()) {
      operand->FBits = 0;
      Discard(made, Batch);
    }
  }
  inherited::ReleaseOwnedInto(Batch);
}

TLzCustomExpression* TLzExprOperand::Expression(int Side) const {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  constexpr size_t kLeft = offsetof(TLzCustomExpression, lexpr);
  constexpr size_t kRight = offsetof(TLzCustomExpression, rexpr);
#pragma GCC diagnostic pop
  return reinterpret_cast<TLzCustomExpression*>(reinterpret_cast<uintptr_t>(this) -
                                                (Side == 2 ? kRight : kLeft));
}

TLz_Node* TLzExprOperand::MadeLeaf() const {
  switch (FBits & kMarks) {
    case kToken: return Expression(1)->MakeHeldConstant();
    case kLeftConstant: return Expression(1)->MakeHeldConstantExpression(1);
    case kRightConstant: return Expression(2)->MakeHeldConstantExpression(2);
    default: break;
  }
  const int side = PendingName()->OperandSide;
  return Expression(side)->MakeHeldName(side);
}

void TLzExprOperand::KeepReplaced() {
  // A made node knows its side: a constant is lexpr's, a name expression
  // records the side it was made for.
  TLzCustomExpression* e = Expression(Peek()->OperandSide == 2 ? 2 : 1);
  // Reported while the node is still held here, so that the count of what
  // the expression held is right.
  e->ReportGain();
  // A node replaced once more is no longer the made one (its bit is gone).
  e->EditRare().Replaced.emplace_back(Peek());
  FBits &= ~kMade;
}

namespace lzexpression_cpp {

// A node made at the first read of an operand is made as the node factory
// would have made it with the expression: its printer made at its first use,
// with the options the expression was made with.
struct TMadeAsExpression {
  explicit TMadeAsExpression(const TLz_Node& E) {
    GlobalFmtOpt->LinefeedsAndOr_option = E.MadeWithAndOrOption();
    GlobalFmtOpt->Expression_List_Style = E.MadeWithListStyle();
  }
  TMadeAsExpression(const TMadeAsExpression&) = delete;
  TMadeAsExpression& operator=(const TMadeAsExpression&) = delete;
  ~TMadeAsExpression() {
    GlobalFmtOpt->LinefeedsAndOr_option = AndOr;
    GlobalFmtOpt->Expression_List_Style = ListStyle;
  }
  TLzPrinterDeferral Deferral;
  decltype(GlobalFmtOpt->LinefeedsAndOr_option) AndOr = GlobalFmtOpt->LinefeedsAndOr_option;
  decltype(GlobalFmtOpt->Expression_List_Style) ListStyle = GlobalFmtOpt->Expression_List_Style;
};

}  // namespace lzexpression_cpp

TLz_Node* TLzCustomExpression::MakeHeldName(int Side) {
  TLzExprOperand& operand = Side == 2 ? rexpr : lexpr;
  TLz_Node* name = operand.PendingName();
  const bool analysed = (operand.FBits & TLzExprOperand::kAnalysed) != 0;
  TMadeAsExpression options(*this);
  auto* e = new TLzCustomExpression();
  e->SetDbVendor(DbVendor);
  e->Statement = Statement;
  e->oper = Expr_Attr;
  e->lexpr = name;
  e->SetParentExpression(this);
  e->OperandSide = static_cast<int8_t>(Side);
  // What an analysis of this expression gave the name expression, and the
  // name's link to it.
  if (analysed) {
    e->ClauseKind = ClauseKind;
    e->IsTopLevel = false;
    if (auto* attr = dynamic_cast<TLz_Attr*>(name); attr != nullptr && attr->ParentNode == this)
      attr->ParentNode = e;
  }
  name->SetParentExpression(e);
  name->OperandSide = 1;
  // Freed with this expression.
  operand.HoldMade(e);
  HoldCounted(e);
  return e;
}

TLz_Node* TLzCustomExpression::MakeHeldConstantExpression(int Side) {
  TLzExprOperand& operand = Side == 2 ? rexpr : lexpr;
  TSourceToken* token = operand.PendingConstant();
  const int shift = Side == 2 ? 8 : 0;
  const uint16_t bits = static_cast<uint16_t>((FClassBits >> shift) & 0xFF);
  TMadeAsExpression options(*this);
  auto* e = new TLzCustomExpression();
  e->SetDbVendor(DbVendor);
  e->Statement = Statement;
  e->oper = Expr_Const;
  e->HoldConstant(token, grammarbuilders::HandedConstantKind(bits & kConstantCodeBits));
  // What an analysis of this expression gave the constant expression.
  if ((bits & kConstantAnalysed) != 0) {
    e->ClauseKind = ClauseKind;
    e->IsTopLevel = false;
  }
  e->SetParentExpression(this);
  e->OperandSide = static_cast<int8_t>(Side);
  FClassBits = static_cast<uint16_t>(FClassBits & ~(0xFF << shift));
  // Freed with this expression.
  operand.HoldMade(e);
  HoldCounted(e);
  return e;
}

TLz_Node* TLzCustomExpression::MakeHeldConstant() {
  TSourceToken* token = lexpr.PendingToken();
  TMadeAsExpression options(*this);
  auto* constant = new TLz_Const();
  constant->SetDbVendor(DbVendor);
  constant->Statement = Statement;
  constant->ConstKind = static_cast<int16_t>(FClassBits);
  constant->ConstToken = token;
  constant->AddToken(token);
  constant->SetParentExpression(this);
  constant->OperandSide = 1;
  FClassBits = 0;
  // Freed with this expression.
  lexpr.HoldMade(constant);
  HoldCountedPart(constant);
  return constant;
}

TSourceToken* TLzCustomExpression::ConstantToken() const {
  if (oper != Expr_Const) return nullptr;
  if (TSourceToken* held = lexpr.PendingToken()) return held;
  auto* constant = dynamic_cast<TLz_Const*>(lexpr.Peek());
  return constant != nullptr ? constant->ConstToken : nullptr;
}

TSourceToken* TLzCustomExpression::OwnToken(int Index) {
  if (!TokenList || Index < 0 || Index >= TokenList.Count()) return nullptr;
  return TokenList.At(Index);
}

bool TLzCustomExpression::IsLeafNode(TLz_Node* Node) {
  TLzCustomExpression* e = AsExpr(Node);
  if (e == nullptr || e->oper == Expr_Case) return true;
  return AsExpr(e->lexpr.Peek()) == nullptr && AsExpr(e->rexpr.Peek()) == nullptr &&
         e->lexpr.PendingName() == nullptr && e->rexpr.PendingName() == nullptr &&
         e->lexpr.PendingConstant() == nullptr && e->rexpr.PendingConstant() == nullptr;
}

bool TLzCustomExpression::DescendsInto(TLz_Node* Node) {
  if (IsLeafNode(Node)) return false;
  return AsExpr(Node)->DescendFlag;
}

// ---- Analysis ----

void TLzCustomExpression::AnalyzeOwnOperands(TCustomSqlStatement* AStatement,
                                             std::vector<TLzAnalyzeTask>& Tasks) {
  (void)AStatement;
  // The operands go on the work list in analysis order, then turn round so
  // that the first is taken first.
  const size_t base = Tasks.size();
  // A bare name is analysed under this expression in place of its name
  // expression (not made for it); the operand records that it was. A
  // constant operand has nothing to analyse: the class bits record that the
  // analysis reached it.
  auto push = [&](TLzExprOperand& Operand) {
    if (Operand == nullptr) return;
    if (Operand.PendingConstant() != nullptr) {
      FClassBits |= static_cast<uint16_t>(kConstantAnalysed << (&Operand == &rexpr ? 8 : 0));
    } else if (TLz_Node* name = Operand.PendingName()) {
      Operand.FBits |= TLzExprOperand::kAnalysed;
      Tasks.push_back({name, this});
    } else {
      Tasks.push_back({Operand, this});
    }
  };
  auto both = [&] {
    push(lexpr);
    push(rexpr);
  };
  switch (oper) {
    case Expr_Exists:
    case Expr_Cursor:
      push(rexpr);
      break;
    case Expr_Parenthesis:
    case Expr_subquery:
    case Expr_FuncCall:
    case Expr_Rollup:
    case Expr_Cube:
    case Expr_GroupingSets:
    case Expr_Attr:
    case Expr_Typename:
    case Expr_ObjectAccess:
    case Expr_ArrayAccess:
      push(lexpr);
      break;
    case Expr_Const:
    case Expr_Plsql_sql_condition:
    case Expr_Mssql_timestamp_literal:
    case Expr_NotSupported:
    case Expr_isoftype_list:
      break;
    case Expr_Comma:
      CommaChainItems(this, Tasks);
      break;
    case Expr_func_exprs:
      if (auto* list = dynamic_cast<TLz_List*>(lexpr.Peek()))
        for (TLzVisitedAbs* item : list->Items)
          if (TLz_Node* node = AsNode(item)) Tasks.push_back({node, this});
      push(rexpr);
      break;
    default:
      both();
      break;
  }
  Tasks.erase(std::remove_if(Tasks.begin() + static_cast<std::ptrdiff_t>(base), Tasks.end(),
                             [](const TLzAnalyzeTask& t) { return t.Operand == nullptr; }),
              Tasks.end());
  std::reverse(Tasks.begin() + static_cast<std::ptrdiff_t>(base), Tasks.end());
}

void TLzCustomExpression::AnalyzeInStatement(TCustomSqlStatement* AStatement, int AClauseKind,
                                             bool ATopLevel, TLzCustomExpression* AParent) {
  // One work list for the thread: an analysis from inside an analysis (a
  // CASE expression's, a sub-query's) works above the outer one's tasks,
  // which stay as they were however it ends.
  static thread_local std::vector<TLzAnalyzeTask> tTasks;
  std::vector<TLzAnalyzeTask>& tasks = tTasks;
  const size_t base = tasks.size();
  struct TTrim {
    std::vector<TLzAnalyzeTask>& List;
    size_t Base;
    ~TTrim() { List.resize(Base); }
  } trim{tasks, base};
  auto record = [&](TLzCustomExpression* e, bool top, TLzCustomExpression* parent) {
    e->SetStatement(AStatement);
    e->ClauseKind = static_cast<uint8_t>(AClauseKind);
    e->IsTopLevel = top;
    e->SetParentExpression(parent);
    e->AnalyzeOwnOperands(AStatement, tasks);
  };
  record(this, ATopLevel, AParent);
  while (tasks.size() > base) {
    TLzAnalyzeTask task = tasks.back();
    tasks.pop_back();
    TLz_Node* op = task.Operand;
    if (TLzCustomExpression* plain = AsPlainExpr(op)) {
      record(plain, false, task.Parent);
    } else if (TLzCustomExpression* other = AsExpr(op)) {
      other->AnalyzeInStatement(AStatement, AClauseKind, false, task.Parent);
    } else if (IsAttrNode(op)) {
      AnalyzeAttr(op, AStatement, task.Parent, AClauseKind);
    } else if (IsFuncCallNode(op)) {
      AnalyzeFuncCall(op, AStatement, task.Parent, AClauseKind);
    } else if (auto* access = dynamic_cast<TLzObjectAccess*>(op)) {
      access->Analyze(AStatement, task.Parent, AClauseKind);
    } else if (auto* array = dynamic_cast<TLzArrayAccess*>(op)) {
      array->Analyze(AStatement, task.Parent, AClauseKind);
    } else if (auto* sub = dynamic_cast<TCustomSqlStatement*>(op)) {
      sub->NodeClauseKind = static_cast<uint8_t>(AClauseKind);
      sub->SetParentExpression(task.Parent);
      TLzSubqueryDepthRelease depth;
      if (sub->Root != nullptr)
        sub->DoParseStatement(AStatement);
      else
        sub->ParseStatement(AStatement, false);
    }
  }
}

// ---- Walks ----

void TLzCustomExpression::PreOrderTraverse(const TLzExprVisitFn& Callback) {
  if (IsLeaf()) {
    if (Callback) Callback(this, true);
    return;
  }
  TLzPoolVector<TLz_Node*>& stack = EditRare().WalkStack;
  stack.clear();
  stack.push_back(this);
  while (!stack.empty()) {
    while (stack.back() != nullptr) {
      TLz_Node* n = stack.back();
      if (Callback && !Callback(n, IsLeafNode(n))) {
        stack.clear();
        return;
      }
      stack.push_back(DescendsInto(n) ? AsExpr(n)->lexpr.Get() : nullptr);
    }
    stack.pop_back();
    if (stack.empty()) break;
    TLz_Node* n = stack.back();
    stack.pop_back();
    stack.push_back(DescendsInto(n) ? AsExpr(n)->rexpr.Get() : nullptr);
  }
}

void TLzCustomExpression::PostOrderTraverse(const TLzExprVisitFn& Callback) {
  if (IsLeaf()) {
    if (Callback) Callback(this, true);
    return;
  }
  TLzPoolVector<TLz_Node*>& stack = EditRare().WalkStack;
  stack.clear();
  auto stop = [&] {
    for (TLz_Node* n : stack)
      if (n != nullptr) n->NodeMark = 0;
    stack.clear();
  };
  stack.push_back(this);
  while (!stack.empty()) {
    while (stack.back() != nullptr) {
      TLz_Node* top = stack.back();
      TLz_Node* next = IsLeafNode(top) ? nullptr : AsExpr(top)->lexpr.Get();
      if (next != nullptr) next->NodeMark = 1;
      stack.push_back(next);
    }
    stack.pop_back();
    while (!stack.empty() && stack.back()->NodeMark == 2) {
      TLz_Node* n = stack.back();
      stack.pop_back();
      n->NodeMark = 0;
      if (Callback && !Callback(n, IsLeafNode(n))) {
        stop();
        return;
      }
    }
    if (!stack.empty()) {
      TLz_Node* top = stack.back();
      top->NodeMark = 2;
      TLz_Node* next = IsLeafNode(top) ? nullptr : AsExpr(top)->rexpr.Get();
      if (next != nullptr) next->NodeMark = 1;
      stack.push_back(next);
    }
  }
}

// ---- Text ----

WideString TLzCustomExpression::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  TTextPieces pieces;
  TTextSlotStack slots;
  std::vector<TTextFrame> stack;
  auto open = [&](TLzCustomExpression* e) {
    if (!e->Layout().TextOverride.empty()) {
      pieces.Add(e->Layout().TextOverride);
      return;
    }
    const size_t base = slots.Slots.size();
    TextSlots(e, slots.Slots);
    slots.Ranges.resize(slots.Slots.size());
    stack.push_back({e, pieces.Mark(), base, slots.Slots.size() - base});
  };
  open(this);
  while (!stack.empty()) {
    TTextFrame& f = stack.back();
    if (f.Next > 0) {
      // The slot before has been emitted (an operand frame has just closed).
      const size_t i = f.Base + f.Next - 1;
      slots.Ranges[i] = {f.SlotStart, pieces.Mark()};
      if (slots.Slots[i].Trim) pieces.Trim(f.SlotStart, pieces.Mark());
    }
    if (f.Next == f.Count) {
      FinishText(f, slots, pieces);
      slots.Slots.resize(f.Base);
      slots.Ranges.resize(f.Base);
      stack.pop_back();
      continue;
    }
    const TTextSlot slot = slots.Slots[f.Base + f.Next++];
    f.SlotStart = pieces.Mark();
    switch (slot.Kind) {
      case TTextSlot::Literal:
        pieces.Add(slot.Text);
        break;
      case TTextSlot::Token:
        pieces.Add(TokenText(slot.Tok));
        break;
      case TTextSlot::Operand:
        if (TLzCustomExpression* e = AsPlainExpr(slot.Node)) {
          open(e);  // its pieces follow; the range closes on the next round
        } else if (slot.Node != nullptr) {
          pieces.AddOwned(slot.Node->GetAsText());
        }
        break;
    }
  }
  return pieces.Join();
}

void TLzCustomExpression::SetAsText(const WideString& Text) {
  if (!ReparseOnSetText) {
    TLz_Node::SetAsText(Text);
    return;
  }
  AdoptReparse(Text, DefaultExpressionParser(DbVendor, ReparseQuery(Text)));
}

WideString TLzCustomExpression::ReparseQuery(const WideString& Text) {
  return u"select a from c where " + Text;
}

void TLzCustomExpression::AdoptReparse(const WideString& Text,
                                       std::unique_ptr<TCustomTessaro> Driver) {
  // The previous private Driver owns the current operands: it is replaced only
  // when a new tree is adopted, so a failed re-parse leaves a sound tree.
  TLzCustomExpression* where = Driver ? ReparsedWhereExpression(Driver.get()) : nullptr;
  if (where == nullptr || where == this) {
    TLz_Node::SetAsText(Text);
    return;
  }
  oper = where->oper;
  EditRare().groupcompareType = where->Rare().groupcompareType;
  opname = where->opname;
  EditRare().SecondOpToken = where->Rare().SecondOpToken;
  lexpr = where->lexpr.Get();
  rexpr = where->rexpr.Get();
  EditRare().GroupCompareToken = where->Rare().GroupCompareToken;
  EditRare().LeftParenToken = where->Rare().LeftParenToken;
  EditRare().RightParenToken = where->Rare().RightParenToken;
  // The own tokens become the adopted ones: earlier ones belong to the old
  // tree (and may live in the Driver freed below).
  GetTokenList()->Clear();
  for (int i = 0; i < where->OwnTokenCount(); ++i) GetTokenList()->Add(where->OwnToken(i));
  SetStartTokenCache(nullptr);
  SetEndTokenCache(nullptr);
  ReportGain();
  EditRare().ReparseDriver.reset(Driver.release());
}

TLzCustomExpression* ReparsedWhereExpression(TCustomTessaro* Driver) {
  if (Driver == nullptr || Driver->ErrorCount() != 0) return nullptr;
  TLzStatementList* list = Driver->SqlStatements();
  if (list == nullptr || list->Count() != 1) return nullptr;
  TCustomSqlStatement* statement = list->GetStatements(0);
  if (statement == nullptr || statement->Fields == nullptr || statement->Fields->Count() == 0)
    return nullptr;
  if (statement->Fields->GetFields(0)->FieldType != 1) return nullptr;
  TLzCustomExpression* where = AsExpr(statement->WhereClause);
  if (where == nullptr) return nullptr;
  // The condition must run to the statement's last solid token (a closing
  // ";" aside): text after it would be dropped without a word.
  TSourceTokenList& tokens = statement->SourceTokenList;
  for (int i = tokens.GetCount() - 1; i >= 0; --i) {
    TSourceToken* t = tokens.GetSourceTokens(i);
    if (t == nullptr || !t->IsSolid() || t->SourceCode == u";") continue;
    if (t != where->GetEndToken()) return nullptr;
    break;
  }
  return where;
}

// ---- Visitor walk ----

namespace lzexpression_cpp {

// The work lists of the expression walk (TLzCustomExpression::Accept), kept
// by the thread: a walk from inside a walk (a sub-query's expressions) works
// above the outer one's entries and leaves them as it found them.
struct TWalkFrame {
  TLzCustomExpression* Expr;
  size_t Start, Next, End;
};
thread_local std::vector<TWalkFrame> tWalkFrames;
thread_local std::vector<TLzVisitedAbs*> tWalkParts;

// The lists of a very long chain do not stay with the thread.
constexpr size_t kKeptWalkEntries = size_t{1} << 16;
[[gnu::noinline]] void ReleaseWalkLists() {
  std::vector<TWalkFrame>().swap(tWalkFrames);
  std::vector<TLzVisitedAbs*>().swap(tWalkParts);
}

}  // namespace lzexpression_cpp

void TLzCustomExpression::Accept(TLzVisitorAbs* Visitor) {
  if (Visitor == nullptr || !Visitor->Active) return;
  // The parts of every open frame lie in one list, each frame's above its
  // parent's: a frame owns parts[Next, End) and the list is cut back to its
  // start when it closes.
  std::vector<TWalkFrame>& stack = tWalkFrames;
  std::vector<TLzVisitedAbs*>& parts = tWalkParts;
  const size_t stackBase = stack.size();
  // The entries above the bases go, however the walk ends.
  struct TTrim {
    std::vector<TWalkFrame>& Stack;
    std::vector<TLzVisitedAbs*>& Parts;
    size_t StackBase, PartsBase;
    ~TTrim() {
      Stack.resize(StackBase);
      Parts.resize(PartsBase);
      if (StackBase == 0 && PartsBase == 0 && Parts.capacity() + Stack.capacity() > kKeptWalkEntries)
        ReleaseWalkLists();
    }
  } trim{stack, parts, stackBase, parts.size()};
  // Opens the frame of an expression: depth + 1 and PreVisit; a fault there
  // abandons the expression and the walk goes on.
  auto open = [&](TLzCustomExpression* e) {
    if (!Visitor->Active) return;
    // The same depth bound as every other walk frame.
    if (Visitor->Depth >= TLzVisitorAbs::MaxDepth) {
      Visitor->DepthExceeded = true;
      return;
    }
    ++Visitor->Depth;
    const size_t start = parts.size();
    try {
      Visitor->PreVisit(e);
      WalkParts(e, parts);
      stack.push_back(TWalkFrame{e, start, start, parts.size()});
    } catch (const std::bad_alloc&) {
      --Visitor->Depth;
      throw;
    } catch (...) {
      parts.resize(start);
      --Visitor->Depth;
    }
  };
  // Memory running out ends the walk, as in every other walk frame: the
  // frames still open give their depth back and the fault goes on.
  try {
    open(this);
    while (stack.size() > stackBase) {
      // (A part's own walk may move the lists: the frame is read anew each time.)
      TWalkFrame& f = stack.back();
      if (f.Next == f.End) {
        TLzCustomExpression* e = f.Expr;
        parts.resize(f.Start);
        stack.pop_back();
        try {
          Visitor->PostVisit(e);
        } catch (const std::bad_alloc&) {
          --Visitor->Depth;
          throw;
        } catch (...) {
        }
        --Visitor->Depth;
        continue;
      }
      TLzVisitedAbs* part = parts[f.Next++];
      if (TLzCustomExpression* e = AsPlainExpr(AsNode(part))) {
        open(e);
      } else {
        try {
          part->Accept(Visitor);
        } catch (const std::bad_alloc&) {
          throw;
        } catch (...) {
        }
      }
    }
  } catch (const std::bad_alloc&) {
    Visitor->Depth -= static_cast<int32_t>(stack.size() - stackBase);
    throw;
  }
}

bool TLzCustomExpression::WalkedParts(TLz_Node* Node, std::vector<TLzVisitedAbs*>& Out) {
  TLzCustomExpression* e = AsPlainExpr(Node);
  if (e == nullptr) return false;
  WalkParts(e, Out);
  return true;
}

// ---- Start and end token ----

namespace lzexpression_cpp {

// The first (Last: the last solid) token of the walk below E that stands in a
// token list, as the token visitor finds them.
// The work lists of EdgeToken, kept by the thread: a search from inside a
// search (a part's own edge operation) works above the outer one's items.
thread_local std::vector<TLzVisitedAbs*> tEdgePending;
thread_local std::vector<TLzVisitedAbs*> tEdgeParts;

TSourceToken* EdgeToken(TLzCustomExpression* E, bool Last) {
  std::vector<TLzVisitedAbs*>& pending = tEdgePending;
  const size_t base = pending.size();
  // The items above base go, however the search ends.
  struct TTrim {
    std::vector<TLzVisitedAbs*>& List;
    size_t Base;
    ~TTrim() { List.resize(Base); }
  } trim{pending, base};
  pending.push_back(E);
  TSourceToken* fallback = nullptr;
  while (pending.size() > base) {
    TLzVisitedAbs* item = pending.back();
    pending.pop_back();
    if (TSourceToken* token = AsSourceToken(item)) {
      if (token->Container() == nullptr) continue;
      if (!Last || token->IsSolid()) return token;
      if (fallback == nullptr) fallback = token;
      continue;
    }
    if (TLzCustomExpression* e = AsPlainExpr(AsNode(item))) {
      // A constant whose node is not made: its one token stands for it.
      if (TSourceToken* held = e->oper == Expr_Const ? e->lexpr.PendingToken() : nullptr) {
        pending.push_back(held);
        continue;
      }
      // A sub-expression whose edge is known already answers for its parts.
      if (TSourceToken* known = Last ? e->EndTokenCache() : e->StartTokenCache()) {
        if (!Last || known->IsSolid()) return known;
      }
      // No other search runs between the walk and the copy.
      std::vector<TLzVisitedAbs*>& parts = tEdgeParts;
      parts.clear();
      WalkParts(e, parts);
      if (Last) pending.insert(pending.end(), parts.begin(), parts.end());
      else pending.insert(pending.end(), parts.rbegin(), parts.rend());
    } else if (item == E) {
      // A subclass (CASE) walks itself: its edge comes from its own walk, not
      // from its edge operation, which would call this one again.
      if (TSourceToken* token = Last ? E->TLz_Node::GetEndToken() : E->TLz_Node::GetStartToken()) return token;
    } else if (TLz_Node* node = AsNode(item)) {
      if (TSourceToken* token = Last ? node->GetEndToken() : node->GetStartToken()) return token;
    }
  }
  return fallback;
}

}  // namespace lzexpression_cpp

// A subclass (CASE) walks its own parts through the node base; the explicit
// stack serves the plain expression trees. Inside a layout pass the pass's
// walk of the statement knows the edges already (the last token when it is
// solid: without one, the search answers).
TSourceToken* TLzCustomExpression::GetStartToken() {
  if (AsPlainExpr(this) == nullptr) return TLz_Node::GetStartToken();
  if (TSourceToken* known = StartTokenCache()) return known;
  TSourceToken* token = nullptr;
  // An edge the current layout pass knows is not kept in the node.
  if (TLzEdgeTokenPass::Known(this, TLzGetTokenVisitor::gtFirst, token) && token != nullptr) return token;
  token = EdgeToken(this, false);
  SetStartTokenCache(token);
  return token;
}

TSourceToken* TLzCustomExpression::GetEndToken() {
  if (AsPlainExpr(this) == nullptr) return TLz_Node::GetEndToken();
  if (TSourceToken* known = EndTokenCache()) return known;
  TSourceToken* token = nullptr;
  if (TLzEdgeTokenPass::Known(this, TLzGetTokenVisitor::gtLast, token) && token != nullptr && token->IsSolid())
    return token;
  token = EdgeToken(this, true);
  SetEndTokenCache(token);
  return token;
}

// ---- XML ----

void TLzCustomExpression::WriteXml(WideString& Out) {
  std::vector<TXmlPart> parts;
  std::vector<int> lines;  // the work list: indexes into parts
  PostOrderTraverse([&](TLz_Node* node, bool leaf) {
    TLzCustomExpression* e = AsExpr(node);
    if (leaf) {
      if (e == nullptr) return true;
      TXmlPart part;
      if (e->oper == Expr_Case && dynamic_cast<TLzCaseExpression*>(e) != nullptr)
        part.Leaf = e;
      else if (e->oper == Expr_isoftype_list)
        part.Head = e->GetAsText();
      else if (e->lexpr != nullptr)
        part.Leaf = e->lexpr;
      else if (e->rexpr != nullptr)
        part.Leaf = e->rexpr;
      else
        return true;
      parts.push_back(std::move(part));
      lines.push_back(static_cast<int>(parts.size()) - 1);
      return true;
    }
    WideString op = e->opname != nullptr ? e->opname->GetXmlText() : WideString();
    const WideString name(OpTypeNames[e->oper]);
    if (e->HasOneOperand()) {
      if (lines.empty()) return true;
      parts.push_back({u"<expression exprtype=\"" + name + u"\" exproop=\"" + op + u"\">",
                       nullptr, lines.back(), -1, true});
      lines.back() = static_cast<int>(parts.size()) - 1;
      return true;
    }
    if (lines.size() < 2) return true;
    if (e->Rare().groupcompareType >= 1 && e->Rare().groupcompareType <= 3 && e->Rare().GroupCompareToken != nullptr &&
        !e->Rare().GroupCompareToken->SourceCode.empty())
      op += u" " + e->Rare().GroupCompareToken->SourceCode;
    const int second = lines.back();
    lines.pop_back();
    const int first = lines.back();
    parts.push_back({u"<expression exprtype=\"" + name + u"\" exproop=\"" + op + u"\">", nullptr,
                     first, second, true});
    lines.back() = static_cast<int>(parts.size()) - 1;
    return true;
  });
  if (!lines.empty()) WriteXmlPart(parts, lines.front(), Out);
}

// ---- Formatting hooks ----

namespace lzexpression_cpp {

bool IsOperatorChar(WideChar c) {
  return WideStringView(u"+-*/%<>=!&|^~").find(c) != WideStringView::npos;
}

// Two tokens written without a blank must not scan as something else: two
// minus signs would start a comment and operator characters would run into one
// operator ("- -1", "a * -1"), so such neighbours keep one blank.
void KeepApart(TSourceToken* Left, TSourceToken* Right) {
  if (Left == nullptr || Right == nullptr || Left->SourceCode.empty() || Right->SourceCode.empty())
    return;
  if (Left->Layout().SpacesAfter > 0 || Right->Layout().SpacesBefore > 0 || Left->Layout().LinebreaksAfter > 0 ||
      Right->Layout().LinebreaksBefore > 0)
    return;
  if (IsOperatorChar(Left->SourceCode.back()) && IsOperatorChar(Right->SourceCode.front()))
    Left->EditLayout().SpacesAfter = 1;
}

// (Blanks are passed by without making their tokens.)
TSourceToken* PrevSolid(TSourceToken* T) {
  if (T == nullptr || T->Container() == nullptr) return nullptr;
  return T->Container()->PrevSolidToken(T->ListIndex);
}

// The token before T that is neither a line break nor white space (comments
// count); nil at the start.
TSourceToken* PrevWritten(TSourceToken* T) {
  if (T == nullptr || T->Container() == nullptr) return nullptr;
  return T->Container()->SolidNeighbour(T, -1, true);
}

}  // namespace lzexpression_cpp

void TLzCustomExpression::ApplyWSPadding() {
  switch (oper) {
    case Expr_AND:
    case Expr_OR:
      if (opname != nullptr) opname->EditLayout().SpacesAfter = 1;
      return;
    case Expr_Unary:
      if (opname != nullptr) {
        opname->EditLayout().SpacesAfter = 0;
        KeepApart(opname, opname->NextSolidToken());
      }
      return;
    case Expr_Parenthesis: {
      TLzCustomExpression* inner = AsExpr(lexpr);
      if (lexpr != nullptr)
        if (TSourceToken* end = lexpr->GetEndToken()) end->EditLayout().SpacesAfter = 0;
      const bool pad = GlobalFmtOpt->WSPadding_ParenthesesInExpression && lexpr != nullptr &&
                       !(inner != nullptr &&
                         (inner->oper == Expr_Parenthesis || inner->oper == Expr_subquery));
      if (Rare().LeftParenToken != nullptr) Rare().LeftParenToken->EditLayout().SpacesAfter = pad ? 1 : 0;
      if (Rare().RightParenToken != nullptr) Rare().RightParenToken->SetGapBefore(pad ? 1 : 0);
      if (GlobalFmtOpt->expr_remove_redundant_brackets && inner != nullptr) {
        for (TLzCustomExpression* p = inner; p != nullptr && p->oper == Expr_Parenthesis;
             p = AsExpr(p->lexpr)) {
          if (p->Rare().LeftParenToken != nullptr) p->Rare().LeftParenToken->SourceCode.clear();
          if (p->Rare().RightParenToken != nullptr) p->Rare().RightParenToken->SourceCode.clear();
        }
      }
      return;
    }
    default:
      break;
  }
  if (opname != nullptr) {
    switch (opname->TokenType) {
      case 30: case 31: case 32: case 33: case 35: case 37: case 38: case 43: {
        const int n = GlobalFmtOpt->WSPadding_OperatorArithmetic ? 1 : 0;
        opname->EditLayout().SpacesBefore = n;
        opname->EditLayout().SpacesAfter = n;
        TSourceToken* before = PrevSolid(opname);
        TSourceToken* after = opname->NextSolidToken();
        if (before != nullptr) before->EditLayout().SpacesAfter = 0;
        // A comment between the operand and the operator keeps no blank of
        // the source after it: the operator's blanks are the gap.
        for (TSourceToken* c = PrevWritten(opname); c != nullptr && c->IsComment(); c = PrevWritten(c))
          if (c->Layout().SpacesAfter != 0) c->EditLayout().SpacesAfter = 0;
        if (after != nullptr) after->EditLayout().SpacesBefore = 0;
        KeepApart(before, opname);
        KeepApart(opname, after);
        break;
      }
      default:
        break;
    }
  }
  if (oper == Expr_Comparison && Rare().groupcompareType >= 1 && Rare().groupcompareType <= 3 &&
      Rare().GroupCompareToken != nullptr)
    Rare().GroupCompareToken->EditLayout().SpacesAfter = 1;
}

void TLzCustomExpression::ApplyLinebreaks() {
  if ((oper == Expr_AND || oper == Expr_OR) && opname != nullptr) {
    if (GlobalFmtOpt->LinefeedsAndOr_option == 0)
      opname->EditLayout().LinebreaksBefore = 1;
    else if (GlobalFmtOpt->LinefeedsAndOr_option == 1)
      opname->SetLinebreaksAfter(1);
  }
  if (opname != nullptr && opname->SourceCode == u"||") opname->EditLayout().LinebreaksBefore = 1;
}

namespace lzexpression_cpp {

// Under expr_parenthesis_innewline a parenthesised operand of AND, OR or NOT
// gets its parentheses on lines of their own.
void BreakAroundParentheses(TLz_Node* Operand) {
  TLzCustomExpression* e = AsExpr(Operand);
  if (e == nullptr || e->oper != Expr_Parenthesis || !GlobalFmtOpt->expr_parenthesis_innewline)
    return;
  for (TSourceToken* paren : {e->Rare().LeftParenToken, e->Rare().RightParenToken}) {
    if (paren == nullptr) continue;
    paren->EditLayout().LinebreaksBefore = 1;
    paren->SetLinebreaksAfter(1);
  }
}

}  // namespace lzexpression_cpp

void TLzCustomExpression::LayoutBeforeOperands() {
  if (oper != Expr_AND && oper != Expr_OR) return;
  AlignKeywordToken(opname, 3, false);
  BreakAroundParentheses(lexpr);
  BreakAroundParentheses(rexpr);
}

void TLzCustomExpression::LayoutRightOperand() {
  if (rexpr == nullptr) return;
  TSourceToken* anchor = oper == Expr_AND || oper == Expr_OR ? opname : GetStartToken();
  Layout(rexpr, this, false, 0, 0, anchor, 0);
}

void TLzCustomExpression::LayoutChildren() {
  auto plain = [this](TLz_Node* Child) { Layout(Child, this, false, 0, 0, nullptr, 0); };
  auto aligned = [this](TLz_Node* Child, TSourceToken* Anchor) {
    Layout(Child, this, false, 0, 0, Anchor, 0);
  };
  switch (ShapeOf(oper).Layout) {
    case TExprLayout::Chain:
      LayoutChain();
      return;
    case TExprLayout::Prefix:
      BreakAroundParentheses(rexpr);
      aligned(rexpr, GetStartToken());
      return;
    case TExprLayout::Left:
      plain(lexpr);
      return;
    case TExprLayout::UnderOperator:
      aligned(rexpr, opname);
      return;
    case TExprLayout::Comma: {
      // The chain is walked here, not through its nested commas: items 5, 9,
      // 13 ... start new lines.
      plain(lexpr);
      TSourceToken* first = lexpr != nullptr ? lexpr->GetStartToken() : nullptr;
      TLz_Node* cur = rexpr;
      int count = 1;
      for (TLzCustomExpression* c = AsExpr(cur); c != nullptr && c->oper == Expr_Comma;
           c = AsExpr(cur), ++count) {
        Layout(c->lexpr, this, count % 4 == 0, 0, 0, nullptr, 0);
        cur = c->rexpr;
      }
      if (AsExpr(cur) == nullptr) plain(cur);
      else aligned(cur, first);
      return;
    }
    case TExprLayout::FuncExprs:
      if (auto* list = dynamic_cast<TLz_List*>(lexpr.Peek()))
        for (TLzVisitedAbs* item : list->Items) plain(AsNode(item));
      if (OwnTokenCount() == 2 || rexpr != nullptr) plain(rexpr);
      return;
    case TExprLayout::Parenthesis:
      if (lexpr == nullptr) return;
      if (Rare().LeftParenToken != nullptr && Rare().LeftParenToken->Layout().LinebreaksAfter > 0)
        Layout(lexpr, this, true, GlobalFmtOpt->GetIndentLen(), 0, Rare().LeftParenToken, 0);
      else
        aligned(lexpr, Rare().LeftParenToken);
      return;
    case TExprLayout::BothOperands:
      plain(lexpr);
      plain(rexpr);
      return;
    case TExprLayout::None:
      return;
  }
}

void TLzCustomExpression::LayoutChain() {
  // A left-nested chain of this kind is laid out in a loop, not by recursion
  // through its left operands: each link as its own layout would do it, in
  // the same order, with the long-line wrapping done once for the whole chain.
  // Every link is linked under the chain's top, at its depth: the links share
  // the chain's start token, so that the long-line wrap's search for a break
  // anchor, walking up from a token, passes the whole chain in one step
  // (link by link it walked the chain at each break, and a long chain on
  // one line breaks many times).
  std::vector<TLzCustomExpression*> chain{this};
  for (TLzCustomExpression* e = AsPlainExpr(lexpr); e != nullptr && e->oper == oper;
       e = AsPlainExpr(e->lexpr))
    chain.push_back(e);
  // Start tokens found from the innermost link out, each from the one below.
  for (size_t i = chain.size(); i-- > 0;) chain[i]->GetStartToken();
  LayoutBeforeOperands();
  size_t laid = 1;
  for (; laid < chain.size(); ++laid) {
    if (!BeginNodeLayout(chain[laid], this, 0, true)) break;
    chain[laid]->LayoutBeforeOperands();
  }
  TLzCustomExpression* last = chain[laid - 1];
  Layout(last->lexpr, last, false, 0, 0, nullptr, 0);
  for (size_t i = laid; i-- > 0;) {
    chain[i]->LayoutRightOperand();
    if (i > 0) EndNodeLayout(chain[i], false, 0, 0, nullptr, false);
  }
}

void TLzCustomExpression::AlignAndOrUnderWhere(TLzCustomExpression* Expression, int Columns) {
  if (Expression == nullptr || GlobalFmtOpt->LinefeedsAndOr_option != 0) return;
  TSourceToken* start = Expression->GetStartToken();
  TSourceToken* end = Expression->GetEndToken();
  if (start == nullptr || end == nullptr || start->Container() == nullptr) return;
  TSourceTokenList* list = start->Container();
  std::vector<TSourceToken*> lineStarts;
  TSourceToken* prev = start;
  for (int i = start->ListIndex + 1; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (t == nullptr) break;
    if (t->TokenType != ttReturn && t->TokenType != ttWhiteSpace) {
      if (prev->Layout().LinebreaksAfter > 0 || t->Layout().LinebreaksBefore > 0) lineStarts.push_back(t);
      prev = t;
    }
    if (t == end) break;
  }
  TSourceToken* least = nullptr;
  size_t from = 0;
  for (size_t i = 0; i < lineStarts.size(); ++i)
    if (least == nullptr || lineStarts[i]->Layout().SpacesBefore < least->Layout().SpacesBefore) {
      least = lineStarts[i];
      from = i;
    }
  if (least == nullptr || (least->TokenCode != kwAnd && least->TokenCode != kwOr)) return;
  for (size_t i = from; i < lineStarts.size(); ++i)
    lineStarts[i]->EditLayout().SpacesBefore = std::max(0, lineStarts[i]->Layout().SpacesBefore - Columns);
}

// ---------------------------------------------------------------------------
// CASE
// ---------------------------------------------------------------------------

namespace lzexpression_cpp {

WideString NodeText(TLz_Node* Node, bool Pretty) {
  if (Node == nullptr) return {};
  return Pretty ? Node->GetAsPrettyText() : Node->GetAsText();
}

WideString TokText(TSourceToken* Token, bool Pretty) {
  if (Token == nullptr) return {};
  return Pretty ? Token->GetAsPrettyText() : Token->SourceCode;
}

TSourceToken* NodeToken(TLz_Node* Node, int Index) {
  return Node != nullptr ? Node->TokenList.At(Index) : nullptr;
}

}  // namespace lzexpression_cpp

TSourceToken* TLzCaseExpression::ElseToken() { return NodeToken(ElseClause, 0); }

TLz_Node* TLzCaseExpression::ElsePartExpr() {
  if (auto* holder = dynamic_cast<TLz_DummyNode*>(ElseClause)) return holder->Node1;
  return nullptr;
}

void TLzCaseExpression::AnalyzeInStatement(TCustomSqlStatement* AStatement, int AClauseKind,
                                           bool /*ATopLevel*/, TLzCustomExpression* /*AParent*/) {
  auto analyze = [&](TLz_Node* node) {
    if (auto* e = AsExpr(node)) e->AnalyzeInStatement(AStatement, AClauseKind, true, nullptr);
  };
  analyze(ConditionExpr);
  if (WhenThenList != nullptr)
    for (TLzVisitedAbs* item : WhenThenList->Items)
      if (auto* when = dynamic_cast<TLzCaseWhen*>(item)) {
        analyze(when->WhenExpr);
        analyze(when->ThenExpr);
      }
  if (ElseClause != nullptr) {
    ElseExpr = AsExpr(ElsePartExpr());
    analyze(ElseExpr);
  } else {
    ElseExpr = nullptr;
  }
}

WideString TLzCaseExpression::BuildText(bool Pretty) {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  if (WhenThenList == nullptr) return {};
  WideString s = TokText(CaseToken(), Pretty) + u" ";
  if (ConditionExpr != nullptr)
    s += IndentSubsequentLines(NodeText(ConditionExpr, Pretty), 5) + u" ";
  WideString w;
  const size_t n = WhenThenList->Items.size();
  for (size_t i = 0; i < n; ++i) {
    w += NodeText(AsNode(WhenThenList->Items[i]), Pretty);
    if (i + 1 < n) EnsureTrailingLineBreakInPlace(w);
  }
  if (!w.empty()) s = EnsureTrailingLineBreak(s) + u"  " + IndentSubsequentLines(w, 2);
  if (ElseClause != nullptr)
    s = EnsureTrailingLineBreak(s) + u"  " + TokText(ElseToken(), Pretty) + u" " +
        IndentSubsequentLines(NodeText(ElsePartExpr(), Pretty), 7);
  return EnsureTrailingLineBreak(s) + TokText(EndToken(), Pretty);
}

WideString TLzCaseExpression::GetAsText() { return BuildText(false); }
WideString TLzCaseExpression::GetAsPrettyText() { return BuildText(true); }

void TLzCaseExpression::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<caseexpr>");
  if (ConditionExpr != nullptr) w.Line(ConditionExpr);
  w.NewLine();
  w.Restart();  // the WHEN list and ELSE part
  if (WhenThenList != nullptr && !WhenThenList->Items.empty()) {
    w.Str(u"<caseexpr_whenclauselist>").Str(CRLF);
    TLzXmlWriter items(Out);
    for (TLzVisitedAbs* item : WhenThenList->Items) {
      items.LineStr(u"<caseexpr_whenclauseitem>").NewLine();
      if (TLz_Node* node = AsNode(item)) node->WriteXml(Out);
      items.LineStr(u"</caseexpr_whenclauseitem>");
    }
    w.Str(u"</caseexpr_whenclauselist>");
  }
  if (ElseExpr != nullptr) w.LineStr(u"<caseexpr_default>").Put(ElseExpr).Str(u"</caseexpr_default>");
  w.Str(u"</caseexpr>");
}

bool TLzCaseExpression::ForEachChild(TLzChildFn Fn) {
  Fn(CaseToken());
  Fn(ConditionExpr);
  if (WhenThenList != nullptr) EnumNodeList(WhenThenList, false, Fn);
  if (ElseClause != nullptr) {
    Fn(ElseToken());
    Fn(ElsePartExpr());
  }
  Fn(EndToken());
  return true;
}

void TLzCaseExpression::Accept(TLzVisitorAbs* Visitor) { TLz_Node::Accept(Visitor); }

void TLzCaseExpression::ApplyLinebreaks() {
  if (WhenThenList != nullptr)
    for (TLzVisitedAbs* item : WhenThenList->Items)
      if (TLz_Node* node = AsNode(item))
        if (TSourceToken* start = node->GetStartToken()) {
          start->EditLayout().LinebreaksBefore = 1;
          start->EditLayout().SpacesBefore = LayoutShift(GlobalFmtOpt->GetIndent_CaseFromSwitch());
        }
  if (TSourceToken* e = ElseToken()) {
    e->EditLayout().LinebreaksBefore = 1;
    e->EditLayout().SpacesBefore = LayoutShift(GlobalFmtOpt->GetIndent_CaseFromSwitch());
  }
  if (TSourceToken* end = EndToken()) end->EditLayout().LinebreaksBefore = 1;
}

void TLzCaseExpression::LayoutChildren() {
  Layout(ConditionExpr, this, false, 0, 0, CaseToken(), 0);
  if (WhenThenList != nullptr)
    for (TLzVisitedAbs* item : WhenThenList->Items) Layout(AsNode(item), this, false, 0, 0, nullptr, 0);
  TLz_Node* otherwise = ElsePartExpr();
  if (otherwise == nullptr) return;
  if (dynamic_cast<TLzCaseExpression*>(otherwise) != nullptr)
    Layout(otherwise, this, true, LayoutShift(int64_t{GlobalFmtOpt->GetIndentLen()} + GlobalFmtOpt->GetIndent_CaseFromSwitch()), 0,
           nullptr, 0);
  else
    Layout(otherwise, this, false, 0, 0, ElseToken(), 0);
}

TLzCaseWhen::TLzCaseWhen(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  Items = new TLz_List(this);
}

TLzCaseWhen::~TLzCaseWhen() = default;

TSourceToken* TLzCaseWhen::WhenToken() { return NodeToken(this, 0); }
TSourceToken* TLzCaseWhen::ThenToken() { return NodeToken(this, 1); }

WideString TLzCaseWhen::BuildText(bool Pretty) {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  if (WhenExpr == nullptr || ThenExpr == nullptr) return {};
  WideString s = TokText(WhenToken(), Pretty) + u" " +
                 IndentSubsequentLines(NodeText(WhenExpr, Pretty), 5);
  if (Pretty && !GlobalFmtOpt->CaseWhenThenInSameLine)
    s = EnsureTrailingLineBreak(s) + TokText(ThenToken(), Pretty) + u" ";
  else
    s += u" " + TokText(ThenToken(), Pretty) + u" ";
  return s + IndentSubsequentLines(NodeText(ThenExpr, Pretty), LastLineLength(s));
}

WideString TLzCaseWhen::GetAsText() { return BuildText(false); }
WideString TLzCaseWhen::GetAsPrettyText() { return BuildText(true); }

void TLzCaseWhen::WriteXml(WideString& Out) {
  TLzXmlWriter w(Out);
  w.Str(u"<caseexpr_whenclauseitemcondition>").Put(WhenExpr).Str(u"</caseexpr_whenclauseitemcondition>");
  if (ThenExpr != nullptr)
    w.LineStr(u"<caseexpr_whenclauseitemresult>").Put(ThenExpr).Str(u"</caseexpr_whenclauseitemresult>");
}

bool TLzCaseWhen::ForEachChild(TLzChildFn Fn) {
  Fn(WhenToken());
  Fn(WhenExpr);
  Fn(ThenToken());
  Fn(ThenExpr);
  return true;
}

void TLzCaseWhen::ApplyLinebreaks() {
  if (WhenExpr == nullptr || ThenExpr == nullptr || GlobalFmtOpt->CaseWhenThenInSameLine) return;
  if (TSourceToken* then = ThenToken()) {
    then->EditLayout().LinebreaksBefore = 1;
    then->EditLayout().SpacesBefore =
        LayoutShift(int64_t{GlobalFmtOpt->GetIndent_CaseFromSwitch()} + GlobalFmtOpt->GetIndent_Case_Then());
  }
}

void TLzCaseWhen::LayoutChildren() {
  if (WhenExpr == nullptr || ThenExpr == nullptr) return;
  TSourceToken* start = GetStartToken();
  Layout(WhenExpr, this, false, 0, 0, start, 0);
  if (dynamic_cast<TLzCaseExpression*>(ThenExpr) != nullptr)
    Layout(ThenExpr, this, true, LayoutShift(int64_t{GlobalFmtOpt->GetIndentLen()} + GlobalFmtOpt->GetIndent_CaseFromSwitch()), 0,
           nullptr, 0);
  else
    Layout(ThenExpr, this, false, 0, 0, start, 0);
}

// ---------------------------------------------------------------------------
// RETURNING, expression list, object and array access
// ---------------------------------------------------------------------------

TLzReturningClause::TLzReturningClause(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  auto make = [this](const char16_t* text) {
    auto* token = new TSourceToken(this);
    token->SourceCode = text;
    return token;
  };
  ReturningToken = make(u"returning ");
  IntoToken = make(u"into ");
  BulkToken = make(u"bulk");
  CollectToken = make(u"collect");
}

TLzReturningClause::~TLzReturningClause() = default;

WideString TLzReturningClause::GetAsText() {
  WideString s = ReturningToken->SourceCode + u" " + NodeListToText(RowList);
  if (IntoType == 1) s += u" " + IntoToken->SourceCode;
  else if (IntoType == 2)
    s += u" " + BulkToken->SourceCode + u" " + CollectToken->SourceCode + u" " + IntoToken->SourceCode;
  return s + u" " + NodeListToText(NameList);
}

WideString TLzReturningClause::GetAsPrettyText() {
  WideString s = ReturningToken->GetAsPrettyText() + u" " + ListToFormattedText(RowList);
  if (IntoType == 1) s += u" " + IntoToken->GetAsPrettyText();
  else if (IntoType == 2)
    s += u" " + BulkToken->GetAsPrettyText() + u" " + CollectToken->GetAsPrettyText() + u" " +
         IntoToken->GetAsPrettyText();
  return s + u" " + ListToFormattedText(NameList);
}

bool TLzReturningClause::ForEachChild(TLzChildFn Fn) {
  Fn(ReturningToken);
  EnumNodeListWithSeparators(RowList, Fn);
  if (IntoType == 2) {
    Fn(BulkToken);
    Fn(CollectToken);
  }
  if (IntoType == 1 || IntoType == 2) Fn(IntoToken);
  EnumNodeListWithSeparators(NameList, Fn);
  return true;
}

TLzCustomExpression* TLzExpressionList::GetItems(int Index) const {
  return Items != nullptr ? AsExpr(Items->GetItems(Index)) : nullptr;
}

bool TLzExpressionList::ForEachChild(TLzChildFn Fn) {
  if (Items == nullptr) return true;
  for (size_t i = 0; i < Items->Items.size(); ++i) {
    Fn(Items->Items[i]);
    if (i + 1 < Items->Items.size()) Fn(ItemSeparator(Items->Items[i + 1]));
  }
  return true;
}

void TLzExpressionList::ApplyLinebreaks() {
  if (Items == nullptr) return;
  for (size_t i = 1; i < Items->Items.size(); ++i)
    SetCommaLinebreak(ItemSeparator(Items->Items[i]), GlobalFmtOpt->Misc_List_Style == 1,
                      lfAfterComma, 0);
}

void TLzExpressionList::LayoutChildren() {
  if (Items == nullptr) return;
  for (TLzVisitedAbs* item : Items->Items) Layout(AsNode(item), this, false, 0, 0, nullptr, 0);
}

TLzObjectAccess::TLzObjectAccess(TLzComponent* AOwner, const TLzNodeClass& AClass)
    : inherited(AOwner, AClass) {
  Methods = new TLz_List(this);
}

TLzObjectAccess::~TLzObjectAccess() = default;

void TLzObjectAccess::LayoutChildren() { Layout(ObjectExpr, this, false, 0, 0, nullptr, 0); }

WideString TLzObjectAccess::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s = NodeText(ObjectExpr, false);
  for (TLzVisitedAbs* item : Methods->Items) s += TokText(ItemSeparator(item), false) + ItemAsText(item);
  if (MemberAttr != nullptr) s += TokText(MemberAttr->SeparatorToken, false) + MemberAttr->GetAsText();
  return s;
}

bool TLzObjectAccess::ForEachChild(TLzChildFn Fn) {
  Fn(ObjectExpr);
  for (TLzVisitedAbs* item : Methods->Items) {
    Fn(ItemSeparator(item));
    Fn(item);
  }
  if (MemberAttr != nullptr) {
    Fn(MemberAttr->SeparatorToken);
    Fn(MemberAttr);
  }
  return true;
}

void TLzObjectAccess::Analyze(TCustomSqlStatement* AStatement, TLzCustomExpression* /*Expression*/,
                              int AClauseKind) {
  if (auto* e = AsExpr(ObjectExpr)) e->AnalyzeInStatement(AStatement, AClauseKind, true, nullptr);
  for (TLzVisitedAbs* item : Methods->Items) AnalyzeFuncCall(AsNode(item), AStatement, nullptr, AClauseKind);
  AnalyzeAttr(MemberAttr, AStatement, this, AClauseKind);
}

WideString TLzArrayAccess::GetAsText() {
  if (!Layout().TextOverride.empty()) return Layout().TextOverride;
  WideString s = NodeText(ArrayExpr, false) + NodeText(FirstSubscript, false) +
                 NodeText(SecondSubscript, false);
  if (MemberExpr != nullptr) s += TokText(MemberSeparator, false) + MemberExpr->GetAsText();
  return s;
}

bool TLzArrayAccess::ForEachChild(TLzChildFn Fn) {
  Fn(ArrayExpr);
  Fn(FirstSubscript);
  Fn(SecondSubscript);
  if (MemberExpr != nullptr) {
    Fn(MemberSeparator);
    Fn(MemberExpr);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Builders
// ---------------------------------------------------------------------------

namespace lzexpression_cpp {

TLzCustomExpression* NewExpr(TLzComponent* Owner, TLzOpType Kind, TLz_Node* Left) {
  auto* e = new TLzCustomExpression(Owner);
  e->oper = Kind;
  e->lexpr = Left;
  return e;
}

// The comma chain over items 0..n-1: First is the leaf of item 0, Leaf(i) the
// leaf of a later item, Separator(i) the separator written before item i; New
// (kind, left operand) makes each link.
template <class FNew, class FLeaf, class FSep>
TLzCustomExpression* CommaChain(FNew New, size_t Count, TLz_Node* First, FLeaf Leaf, FSep Separator) {
  TLzCustomExpression* top = New(Expr_Comma, First);
  top->opname = Separator(1);
  TLzCustomExpression* cur = top;
  for (size_t i = 1; i < Count; ++i) {
    if (i + 1 == Count) {
      cur->rexpr = Leaf(i);
      cur->opname = Separator(i);
    } else {
      TLzCustomExpression* next = New(Expr_Comma, Leaf(i));
      next->opname = Separator(i + 1);
      cur->rexpr = next;
      cur = next;
    }
  }
  return top;
}

// Links owned by Owner.
auto OwnedBy(TLzComponent* Owner) {
  return [Owner](TLzOpType Kind, TLz_Node* Left) { return NewExpr(Owner, Kind, Left); };
}

// The comma chain over the nodes of List (the one node for a list of one;
// nil for an empty list).
template <class FNew>
TLzCustomExpression* ExprListChain(FNew New, TLz_List* List) {
  if (List == nullptr || List->Items.empty()) return nullptr;
  auto node = [&](size_t i) { return AsNode(List->Items[i]); };
  if (List->Items.size() == 1) return AsExpr(node(0));
  auto sep = [&](size_t i) { return node(i) != nullptr ? node(i)->SeparatorToken : nullptr; };
  return CommaChain(New, List->Items.size(), node(0), node, sep);
}

}  // namespace lzexpression_cpp

TLzCustomExpression* BuildExprFromList(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Items.empty()) return nullptr;
  TLzVisitedAbs* first = List->Items.front();
  if (AsSourceToken(first) != nullptr) return BuildExprFromTokenList(Owner, List);
  if (IsAttrNode(AsNode(first))) return BuildExprFromAttrList(Owner, List);
  if (AsExpr(first) != nullptr) return BuildExprFromExprList(Owner, List);
  return nullptr;
}

TLzCustomExpression* BuildExprFromTokenList(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Items.empty()) return nullptr;
  auto token = [&](size_t i) { return AsSourceToken(List->Items[i]); };
  auto leaf = [&](size_t i) -> TLz_Node* {
    return NewExpr(Owner, Expr_Attr, NewAttrNode(Owner, token(i)));
  };
  if (List->Items.size() == 1) return static_cast<TLzCustomExpression*>(leaf(0));
  auto sep = [&](size_t i) { return token(i) != nullptr ? token(i)->Layout().SeparatorToken : nullptr; };
  return CommaChain(OwnedBy(Owner), List->Items.size(), NewAttrNode(Owner, token(0)), leaf, sep);
}

TLzCustomExpression* BuildExprFromAttrList(TLzComponent* Owner, TLz_List* List) {
  if (List == nullptr || List->Items.empty()) return nullptr;
  auto node = [&](size_t i) { return AsNode(List->Items[i]); };
  auto leaf = [&](size_t i) -> TLz_Node* { return NewExpr(Owner, Expr_Attr, node(i)); };
  if (List->Items.size() == 1) return static_cast<TLzCustomExpression*>(leaf(0));
  auto sep = [&](size_t i) { return node(i) != nullptr ? node(i)->SeparatorToken : nullptr; };
  return CommaChain(OwnedBy(Owner), List->Items.size(), node(0), leaf, sep);
}

TLzCustomExpression* BuildExprFromExprList(TLzComponent* Owner, TLz_List* List) {
  return ExprListChain(OwnedBy(Owner), List);
}

// ---------------------------------------------------------------------------
// Node-factory builders
// ---------------------------------------------------------------------------

namespace lzexpression_cpp {

TLzCustomExpression* KeptExpression(TLzCustomParser* Parser, TLzOpType Kind, TLz_Node* Left) {
  auto* e = static_cast<TLzCustomExpression*>(Parser->NewNode(TLzCustomExpression::StaticClass()));
  e->oper = Kind;
  e->lexpr = Left;
  return e;
}

TLz_Node* FactoryOperand(TLzCustomParser* Parser, int32_t OpType, TLz_Node* Operand, bool Left) {
  if (Operand == nullptr) return nullptr;
  switch (Operand->Nodetype) {
    case ntSelectStmt: {
      std::unique_ptr<TCustomSqlStatement> sub = NewSubqueryStatement(
          Parser->DbVendor, Operand,
          Parser->Statement != nullptr ? Parser->Statement->LinkedStatement() : nullptr);
      if (!sub) return Operand;  // no statement made for it
      TLz_Node* made = sub.get();
      Parser->OwnedNodes.push_back(std::move(sub));
      ++GlobalFmtOpt->SubqueryDepth;
      return made;
    }
    case ntSelectSqlStatement:
      ++GlobalFmtOpt->SubqueryDepth;
      return Operand;
    case ntAttr:
      return OpType == Expr_Attr ? Operand : KeptExpression(Parser, Expr_Attr, Operand);
    case ntNoOperand:
      return nullptr;
    case ntConst:
      return OpType == Expr_Const ? Operand : KeptExpression(Parser, Expr_Const, Operand);
    default:
      break;
  }
  // The links are the parser's nodes, as the operands are: kept with the
  // statement, their printers made when asked for.
  if (Left && OpType == Expr_Parenthesis)
    if (auto* list = dynamic_cast<TLz_List*>(Operand)) {
      auto kept = [Parser](TLzOpType Kind, TLz_Node* Link) { return KeptExpression(Parser, Kind, Link); };
      return ExprListChain(kept, list);
    }
  return Operand;
}

TLz_Node* NewAttrNodeOf(TLzCustomParser* Parser, TSourceToken* Token, bool Wrap) {
  auto* attr = Parser->NewNode<TLz_Attr>();
  attr->relname = Token;
  attr->InitNameForm();
  if (!Wrap) return attr;
  return NewParserExpression(Parser, Expr_Attr, nullptr, attr, nullptr);
}

// The constant expression over Token; its constant node is made when first
// asked for (TLzCustomExpression::MakeHeldConstant).
TLz_Node* NewConstNode(TLzCustomParser* Parser, TSourceToken* Token, int32_t ConstKind) {
  TLzCustomExpression* e = KeptExpression(Parser, Expr_Const, nullptr);
  if (Token != nullptr) {
    e->HoldConstant(Token, ConstKind);
    return e;
  }
  auto* constant = Parser->NewNode<TLz_Const>();
  constant->ConstKind = static_cast<int16_t>(ConstKind);
  constant->SetParentExpression(e);
  constant->OperandSide = 1;
  e->lexpr = constant;
  return e;
}

}  // namespace lzexpression_cpp

TLzCustomExpression* NewParserExpression(TLzCustomParser* Parser, int32_t OpType,
                                         TSourceToken* OperatorToken, TLz_Node* Left,
                                         TLz_Node* Right) {
  TLzCustomExpression* e = KeptExpression(Parser, static_cast<TLzOpType>(OpType), nullptr);
  e->opname = OperatorToken;
  // A name or constant handed on bare stays bare in the operand (its
  // expression is made at the first read); under a name expression, the
  // expression over it is made now.
  for (auto [operand, side] : {std::pair{&Left, 1}, std::pair{&Right, 2}}) {
    uintptr_t code = 0;
    if (TSourceToken* constant = grammarbuilders::HandedConstant(*operand, code)) {
      if (OpType == Expr_Attr) {
        *operand = grammarbuilders::MakeHandedExpression(*Parser, *operand);
      } else {
        e->HoldConstantOperand(constant, code, side);
        *operand = nullptr;
      }
      continue;
    }
    TLz_Node* name = grammarbuilders::HandedName(*operand);
    if (name == nullptr) continue;
    if (OpType == Expr_Attr) {
      *operand = NewParserExpression(Parser, Expr_Attr, nullptr, name, nullptr);
    } else {
      e->HoldName(name, side);
      *operand = nullptr;
    }
  }
  if (Left != nullptr) {
    Left->SetParentExpression(e);
    Left->OperandSide = 1;
    e->lexpr = FactoryOperand(Parser, OpType, Left, true);
  }
  if (Right != nullptr) {
    Right->SetParentExpression(e);
    Right->OperandSide = 2;
    e->rexpr = FactoryOperand(Parser, OpType, Right, false);
  }
  return e;
}

namespace {

class TStatementNodeBuilders final : public TLzNodeBuilders {
 public:
  TLz_Node* NewExpression(TLzCustomParser* Parser, int32_t OpType, TSourceToken* OperatorToken,
                          TLz_Node* Left, TLz_Node* Right) const override {
    return NewParserExpression(Parser, OpType, OperatorToken, Left, Right);
  }
  TLz_Node* NewConstExpression(TLzCustomParser* Parser, TSourceToken* Token,
                               int32_t ConstKind) const override {
    return NewConstNode(Parser, Token, ConstKind);
  }
  TLz_Node* NewAttr(TLzCustomParser* Parser, TSourceToken* Token, bool Wrap) const override {
    return NewAttrNodeOf(Parser, Token, Wrap);
  }
  TLz_Node* NewCompoundAttr(TLzCustomParser* Parser, TSourceToken* NamePart, TSourceToken* Token,
                            TSourceToken* TrailingPart) const override {
    auto* attr = Parser->NewNode<TLz_Attr>();
    attr->relname = NamePart;
    attr->attrs = Parser->NewList(Token, true);
    attr->SetSuffixToken(TrailingPart);
    attr->InitNameForm();
    return attr;
  }
  TLz_Node* NewSetSelect(TLzCustomParser* Parser, int32_t SetType, TSourceToken* Operator,
                         TLz_Node* Left, TLz_Node* Right) const override {
    auto* select = Parser->NewNode<TLz_SelectStmt>();
    select->EditRare().SetKind = static_cast<uint8_t>(SetType);
    select->EditRare().SetOperator = Operator;
    select->EditRare().LeftSelect = Left;
    select->EditRare().RightSelect = Right;
    return select;
  }
};

}  // namespace

const TLzNodeBuilders& StatementNodeBuilders() {
  static const TStatementNodeBuilders Builders;
  return Builders;
}
