/*
 * Builders that the DB2 grammar's actions call to turn tokens and subtrees into parse nodes. Many
 * simply forward to grammarbuilders with the parser dereferenced. The rest allocate a node with
 * P->NewNode and copy tokens into named fields, or fill a TLz_DummyNode holder whose numbered
 * items, Int1 to Int3, Node1 and List1 carry pieces from one rule to another. Several builders
 * read holders that others made: Type and Lob read a length holder, WindowBetween reads two Window
 * holders, References reads RefActions, and CreateView reads ViewCheck. Item positions in a holder
 * are therefore a contract between its writer and its reader, and changing one means changing the
 * other.
 */
#include "dialects/db2/db2sqlbuilders.h"

#include "core/lzyacclib.h"
#include "dialects/db2/db2codes.h"
#include "dialects/db2/db2sqlnodes.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/grammarbuilders.h"
#include "statements/lzexpression.h"

namespace db2sql {

namespace {

// A static cast with no type check, so callers must pass a holder or null. Null stays null.
TLz_DummyNode* AsHolder(TLz_Node* Node) { return static_cast<TLz_DummyNode*>(Node); }
// Gives null for a null holder, so builders can read optional clauses without checking for them
// first.
TSourceToken* ItemToken(TLz_DummyNode* H, int N) { return H != nullptr ? AsSourceToken(H->Item(N)) : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------
// Holders and lists
// ---------------------------------------------------------------------------

TLz_DummyNode* Holder(TLzCustomParser* P, int32_t Kind) { return grammarbuilders::Holder(*P, Kind); }

// Puts tokens into items by position, starting at 1. A null token leaves its slot empty but still
// takes its place, so positions stay fixed: {A, nullptr, B} gives item 1 A, item 2 empty and item
// 3 B.
TLz_DummyNode* Items(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens) {
  TLz_DummyNode* h = Holder(P);
  int n = 1;
  for (TSourceToken* t : Tokens) {
    // A holder has eight items, so any tokens after the eighth are dropped.
    if (n > 8) break;
    if (t != nullptr) h->SetItem(n, t);
    ++n;
  }
  return h;
}

// Unlike Items, the tokens become the holder's own token list, not numbered items.
TLz_DummyNode* TokenHolder(TLzCustomParser* P, std::initializer_list<TSourceToken*> Tokens) {
  TLz_DummyNode* h = Holder(P);
  grammarbuilders::AddTokens(h, Tokens);
  return h;
}

TLz_DummyNode* ClauseHolder(TLzCustomParser* P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* Node,
                            TLz_List* List) {
  return grammarbuilders::ClauseHolder(*P, Keywords, Node, List);
}

void AddTokens(TLz_Node* Node, std::initializer_list<TSourceToken*> Tokens) {
  grammarbuilders::AddTokens(Node, Tokens);
}

TLz_List* Append(TLzCustomParser* P, TLz_List* L, TLzVisitedAbs* Item, TSourceToken* Separator) {
  return grammarbuilders::Append(*P, L, Item, Separator);
}

int32_t DecimalOrZero(TSourceToken* Token) { return grammarbuilders::DecimalOrZero(Token); }

// ---------------------------------------------------------------------------
// Names and expressions
// ---------------------------------------------------------------------------

TLz_Attr* Attr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Separator, TLz_List* Parts) {
  // Parts may be null for a single name. DottedAttr adds its one part later.
  auto* a = P->NewNode<TLz_Attr>();
  a->relname = Name;
  a->NameSeparator = Separator;
  a->attrs = Parts;
  return a;
}

TLz_Attr* DottedAttr(TLzCustomParser* P, TSourceToken* Name, TSourceToken* Separator, TSourceToken* Part) {
  TLz_Attr* a = Attr(P, Name, Separator, nullptr);
  // Builds the part list from the single token Part, since no list is passed.
  grammarbuilders::SetListField(*P, a->attrs, nullptr, Part);
  return a;
}

TLz_Node* Paren(TLzCustomParser* P, TLz_Node* Inner, TSourceToken* Open, TSourceToken* Close) {
  return grammarbuilders::Paren(*P, Inner, Open, Close);
}

TLz_Node* ExprWithTokens(TLzCustomParser* P, int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right,
                         std::initializer_list<TSourceToken*> Tokens) {
  return grammarbuilders::ExprWithTokens(*P, Op, Token, Left, Right, Tokens);
}

// The quantifier word goes in item 1 and its kind in Int1.
TLz_DummyNode* Quantifier(TLzCustomParser* P, int32_t Kind, TSourceToken* Word) {
  TLz_DummyNode* h = Items(P, {Word});
  h->Int1 = Kind;
  return h;
}

TLz_Node* IsOfType(TLzCustomParser* P, TLz_Node* Tested, TSourceToken* Open, TLz_List* Types, TSourceToken* Close,
                   std::initializer_list<TSourceToken*> Words) {
  // The parentheses go in items 1 and 2 and the type list in List1. That holder, wrapped in an
  // Expr_isoftype_list expression, becomes the right operand, while Words go on the outer IS OF
  // expression.
  TLz_DummyNode* list = Items(P, {Open, Close});
  list->List1 = Types;
  return ExprWithTokens(P, Expr_isoftype, nullptr, Tested, P->NewExpression(Expr_isoftype_list, nullptr, list, nullptr),
                        Words);
}

TLz_Node* Case(TLzCustomParser* P, TSourceToken* CaseWord, TLz_Node* Operand, TLz_List* Whens, TLz_Node* Else,
               TSourceToken* End) {
  return grammarbuilders::Case(*P, CaseWord, Operand, Whens, Else, End);
}

TLz_Const* Const(TLzCustomParser* P, int32_t Kind, TSourceToken* Value, std::initializer_list<TSourceToken*> Tokens) {
  return grammarbuilders::Const(*P, Kind, Value, Tokens);
}

TLz_Node* Target(TLzCustomParser* P, TLz_Node* Value, TLz_Node* Alias) { return grammarbuilders::Target(*P, Value, Alias); }

TLz_Node* Alias(TLzCustomParser* P, TSourceToken* As, TSourceToken* Name, TLz_List* Names, TSourceToken* OneName) {
  return grammarbuilders::Alias(*P, As, Name, Names, OneName);
}

TLz_Node* AliasColumns(TLz_Node* Alias, TSourceToken* Open, TLz_List* Columns, TSourceToken* Close) {
  // Alias must be an alias clause node. The column list and its parentheses live in its rare part.
  auto* a = static_cast<TLz_AliasClause*>(Alias);
  a->EditRare().OpenParen = Open;
  a->EditRare().Columns = Columns;
  a->EditRare().CloseParen = Close;
  return a;
}

// ---------------------------------------------------------------------------
// Calls
// ---------------------------------------------------------------------------

TLz_FuncCall* Call(TLzCustomParser* P, TLz_Attr* Name, TLz_List* Args, TSourceToken* Open, TSourceToken* Close,
                   TLz_Node* OverClause) {
  auto* f = P->NewNode<TLz_FuncCall>();
  f->SetFuncname(Name);
  f->args = Args;
  f->LeftParen = Open;
  f->RightParen = Close;
  // The OVER clause is stored as the trailer only when one was written.
  if (OverClause != nullptr) f->EditRare().Trailer = OverClause;
  return f;
}

TLz_FuncCall* KeywordCall(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Close) {
  TLz_FuncCall* f = Call(P, Attr(P, Keyword, nullptr, nullptr), nullptr, Open, Close, nullptr);
  // The keyword serves both as the one-part function name and as the name token.
  f->EditRare().funcnametoken = Keyword;
  return f;
}

TLz_FuncCall* Trim(TLzCustomParser* P, TSourceToken* Keyword, TSourceToken* Open, TSourceToken* Kind, TLz_Node* Arg,
                   TSourceToken* Close) {
  TLz_FuncCall* f = KeywordCall(P, Keyword, Open, Close);
  f->FuncType = TLz_FuncCall::fntTrim;
  // trimtype becomes 1 and the kind word becomes the argument prefix only when a kind word was
  // written. Otherwise both are left as they are.
  if (Kind != nullptr) {
    f->EditRare().trimtype = 1;
    f->ArgPrefixToken = Kind;
  }
  // The trimmed value is the only argument.
  f->args = P->NewList(Arg, false);
  return f;
}

TLz_FuncCall* Cast(TLzCustomParser* P, uint8_t FuncType, TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Value,
                   TSourceToken* As, TLz_TypeName* Type, TSourceToken* Close) {
  TLz_FuncCall* f = KeywordCall(P, Keyword, Open, Close);
  f->FuncType = FuncType;
  // The value and type are kept twice: in rare fields, and as a one-item argument list. That item
  // is an Expr_Other expression with AS as its operator, the value on the left and a type-name
  // expression on the right.
  f->EditRare().CastExpr = Value;
  f->EditRare().functypename = Type;
  f->args = P->NewList(P->NewExpression(Expr_Other, As, Value, P->NewExpression(Expr_Typename, nullptr, Type, nullptr)),
                       false);
  return f;
}

TLz_Node* Over(TLzCustomParser* P, TSourceToken* OverToken, TSourceToken* Open, TSourceToken* Partition,
               TSourceToken* By, TLz_List* PartitionList, TLz_Node* OrderBy, TLz_Node* Window, TSourceToken* Close) {
  auto* a = P->NewNode<TLz_AnalyticFunction>();
  a->OverToken = OverToken;
  a->OpenParen = Open;
  // The PARTITION and BY tokens are set only when written. The partition list is assigned even
  // when null.
  if (Partition != nullptr) a->PartitionToken = Partition;
  if (By != nullptr) a->ByToken = By;
  a->PartitionList = PartitionList;
  // ORDER BY and the window frame are taken as holders without a type check.
  a->OrderBy = AsHolder(OrderBy);
  a->Window = AsHolder(Window);
  a->CloseParen = Close;
  return a;
}

TLz_DummyNode* Window(TLzCustomParser* P, TSourceToken* Unit, TLz_Node* Bound) {
  TLz_DummyNode* h = Items(P, {Unit});
  // The frame unit goes in item 1 and the bound node in Attr.
  h->Attr = Bound;
  return h;
}

TLz_DummyNode* WindowBetween(TLzCustomParser* P, TSourceToken* Between, TLz_Node* Start, TSourceToken* And,
                             TLz_Node* End) {
  TLz_DummyNode* s = AsHolder(Start);
  TLz_DummyNode* e = AsHolder(End);
  // Flattens BETWEEN, items 1 and 2 of the start holder, AND, and items 1 and 2 of the end holder
  // into six own tokens. A missing holder gives null tokens, and neither holder's Attr node is
  // carried over.
  return TokenHolder(P, {Between, ItemToken(s, 1), ItemToken(s, 2), And, ItemToken(e, 1), ItemToken(e, 2)});
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

TLz_Node* SubqueryParens(TLz_Node* Select, TSourceToken* Open, TSourceToken* Close) {
  return grammarbuilders::SubqueryParens(Select, Open, Close);
}

void ShiftParens(TLz_Node* Select) { grammarbuilders::ShiftParens(Select); }

TLz_Node* SetSelect(TLzCustomParser* P, int32_t Kind, TSourceToken* Operator, TSourceToken* All, TLz_Node* Left,
                    TLz_Node* Right) {
  auto* s = static_cast<TLz_SelectStmt*>(P->NewSetSelect(Kind, Operator, Left, Right));
  // ALL becomes the second set keyword only when written. A null result from NewSetSelect is
  // passed back as is.
  if (s != nullptr && All != nullptr) s->EditRare().SetKeyword2 = All;
  return s;
}

TLz_Node* TailClauses(TLz_Node* Select, TLz_Node* FetchFirst, TLz_Node* OptimizeFor, TLz_Node* Isolation) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  // A null select passes through. Each tail clause is set only when given, so clauses set earlier
  // stay when an argument is null.
  if (s == nullptr) return Select;
  if (FetchFirst != nullptr) s->EditRare().FetchFirstClause = FetchFirst;
  if (OptimizeFor != nullptr) s->EditRare().OptimizeForClause = OptimizeFor;
  if (Isolation != nullptr) s->EditRare().IsolationClause = Isolation;
  return s;
}

void SetOrderBy(TLzCustomParser* P, TLz_Node* Select, TSourceToken* Order, TSourceToken* By, TLz_List* List,
                TLz_Node* One) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  if (s == nullptr) return;
  // ORDER and BY are stored as a pair. The items come either from List or from the single item
  // One.
  s->OrderByKeywords = {Order, By};
  grammarbuilders::SetOrderByItems(*P, s, List, One);
}

TLz_Node* Values(TLzCustomParser* P, TSourceToken* ValuesWord, TLz_List* Rows, TSourceToken* Into, TLz_List* Names) {
  auto* v = P->NewNode<TLz_ValueClause>();
  v->ValuesKeyword = ValuesWord;
  v->Rows = Rows;
  v->TailKeyword = Into;
  v->TailList = Names;
  return v;
}

TLz_Node* ValuesSelect(TLzCustomParser* P, TLz_Node* ValuesClause) {
  auto* s = P->NewNode<TLz_SelectStmt>();
  // A select whose only clause is VALUES, so a VALUES list can stand wherever a query is expected.
  s->EditRare().ValuesClause = ValuesClause;
  return s;
}

void SetQueryClauses(TLz_Node* Select, TLz_Node* Into, TSourceToken* FromKeyword, TLz_List* FromList,
                     TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond) {
  grammarbuilders::SetQueryClauses(Select, Into, FromKeyword, FromList, WhereKeywords, WhereCond);
}

// WITH and the level in the holder's own tokens, where the statements read
// them, and in its items; the lock words after them.
TLz_Node* Isolation(TLzCustomParser* P, std::initializer_list<TSourceToken*> Words) {
  TLz_DummyNode* h = Items(P, Words);
  AddTokens(h, Words);
  return h;
}

TLz_Node* TableRef(TLzCustomParser* P, TLz_Node* Item, TLz_Node* AliasClause, TLz_Node* SampleClause) {
  auto* r = P->NewNode<TLz_TableRef>();
  r->TableSource = Item;
  r->AliasClause = AliasClause;
  // The sample clause is written into the rare part only when one is given.
  if (SampleClause != nullptr) r->EditRare().SampleClause = SampleClause;
  return r;
}

TLz_Node* TableFunction(TLzCustomParser* P, TSourceToken* Table, TSourceToken* Open, TLz_Node* Item,
                        TSourceToken* Close, TLz_Node* AliasClause) {
  auto* r = static_cast<TLz_TableRef*>(TableRef(P, Item, AliasClause, nullptr));
  // IsTableFlag 1 marks the TABLE ( ... ) form. Its keyword and parentheses are kept in the rare
  // part.
  r->IsTableFlag = 1;
  r->EditRare().TableKeywordToken = Table;
  r->EditRare().OpenParenToken = Open;
  r->EditRare().CloseParenToken = Close;
  return r;
}

TLz_Node* OnlyTable(TLzCustomParser* P, TSourceToken* Word, TSourceToken* Open, TLz_Attr* Name, TSourceToken* Close,
                    TLz_Node* AliasClause) {
  auto* r = static_cast<TLz_TableRef*>(TableRef(P, Name, AliasClause, nullptr));
  // The ONLY word and its parentheses wrap the table name, and the alias follows them.
  r->EditRare().OnlyKeywordToken = Word;
  r->EditRare().OpenParenToken = Open;
  r->EditRare().CloseParenToken = Close;
  return r;
}

TLz_Node* Join(TLzCustomParser* P, uint8_t Kind, TLz_Node* Left, TLz_Node* Right, TLz_Node* Condition,
               std::initializer_list<TSourceToken*> Tokens, TLz_Node* AliasClause) {
  return grammarbuilders::Join(*P, Kind, Left, Right, Condition, Tokens, AliasClause);
}

TLz_Node* KeywordJoin(TLzCustomParser* P, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left, TLz_Node* Right,
                      TLz_Node* Condition, TSourceToken* JoinToken) {
  // Hands over the DB2 token codes for FULL, LEFT and RIGHT, so the shared builder can tell the
  // join kind from Word.
  return grammarbuilders::KeywordJoin(*P, Word, Outer, Left, Right, Condition, JoinToken, db2::kwFULL, db2::kwLEFT,
                                      db2::kwRIGHT);
}

TLz_Node* DataChange(TLzCustomParser* P, uint8_t Kind, TSourceToken* Word, TSourceToken* Table, TSourceToken* Open,
                     TLz_Node* Statement, TSourceToken* Close) {
  // The four tokens are stored in the order written: the change word, TABLE, the opening
  // parenthesis and the closing one. Kind says which change statement is inside.
  auto* d = P->NewNode<TLz_DataChangeTableRef>();
  d->ChangeToken1 = Word;
  d->ChangeToken2 = Table;
  d->ChangeToken3 = Open;
  d->ChangeKind = Kind;
  d->ChangeStmt = Statement;
  d->ChangeToken4 = Close;
  return d;
}

TLz_Node* Sample(TLzCustomParser* P, TSourceToken* Word, TSourceToken* Bernoulli, TSourceToken* System,
                 TSourceToken* Open, TLz_Node* Amount, TSourceToken* Close, TSourceToken* Repeatable,
                 TSourceToken* SeedOpen, TLz_Node* Seed, TSourceToken* SeedClose) {
  auto* s = P->NewNode<TLz_TableSample>();
  s->SetDbVendor(5);
  s->SampleKeyword = Word;
  // The two sample method words have their own fields, and each is stored as passed, null
  // included.
  s->SampleMethod1 = Bernoulli;
  s->SampleMethod2 = System;
  s->OpenParen = Open;
  s->AmountExpr = Amount;
  s->CloseParen = Close;
  s->RepeatKeyword = Repeatable;
  s->SeedOpen = SeedOpen;
  s->SeedExpr = Seed;
  s->SeedClose = SeedClose;
  return s;
}

// ---------------------------------------------------------------------------
// Data-changing statements
// ---------------------------------------------------------------------------

TLz_Node* InsertStmt(TLzCustomParser* P, TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                     TLz_Node* Include, TLz_Node* Source, TLz_Node* IsolationClause) {
  auto* n = P->NewNode<TLz_InsertStmt>();
  n->TargetTable = Target;
  // Source is always kept as the rest carrier. When it is an insert rest, its query, value rows
  // and VALUES token are also copied up, so readers find them on the insert node itself. The row
  // list is shared, not rebuilt.
  n->RestCarrier = Source;
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Source)) {
    n->SourceQuery = rest->SourceQuery;
    grammarbuilders::ShareListField(n->ValueRows, rest->ValueRows);
    n->ValuesToken = rest->ValuesToken;
  }
  // The isolation clause goes in Db2Part1 and INCLUDE in Db2Part2, the same as in UpdateStmt and
  // DeleteStmt.
  n->Db2Part1 = IsolationClause;
  n->Db2Part2 = Include;
  AddTokens(n, {Insert, Into});
  return n;
}

TLz_Node* InsertRest(TLzCustomParser* P, TLz_Node* Query, TSourceToken* ValuesWord, TLz_List* Rows,
                     TLz_Node* OneRow) {
  auto* r = P->NewNode<TLzinsert_rest>();
  r->SourceQuery = Query;
  // The rows come either from the list Rows or from the single row OneRow.
  grammarbuilders::SetListField(*P, r->ValueRows, Rows, OneRow);
  r->ValuesToken = ValuesWord;
  AddTokens(r, {ValuesWord});
  return r;
}

TLz_Node* ColumnList(TLz_Node* Target, TSourceToken* Open, TLz_List* Columns, TSourceToken* Close) {
  auto* r = static_cast<TLz_TableRef*>(Target);
  r->EditRare().ColumnsOpen = Open;
  r->EditRare().ColumnList = Columns;
  r->EditRare().ColumnsClose = Close;
  // Target must be a table reference. Once a column list is attached, it no longer counts as a
  // plain name.
  r->PlainName = 0;
  return r;
}

TLz_Node* ParenList(TLz_Node* Target, TSourceToken* Open, TLz_List* ItemList, TSourceToken* Close) {
  auto* r = static_cast<TLz_TableRef*>(Target);
  r->EditRare().ArgList = ItemList;
  r->PlainName = 0;
  // Here the parentheses become the reference's own tokens, not the column-list fields that
  // ColumnList uses.
  AddTokens(r, {Open, Close});
  return r;
}

TLz_Node* UpdateStmt(TLzCustomParser* P, TSourceToken* Update, TLz_Node* Target, TLz_Node* Include,
                     TSourceToken* Set, TLz_List* Assignments, TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond,
                     TLz_Node* IsolationClause) {
  auto* u = P->NewNode<TLz_UpdateStmt>();
  u->TargetTable = Target;
  u->SetList = Assignments;
  u->WhereKeywords = WhereKeywords;
  u->WhereCond = WhereCond;
  u->Db2Part1 = IsolationClause;
  u->Db2Part2 = Include;
  AddTokens(u, {Update, Set});
  return u;
}

TLz_Node* MergeStmt(TLzCustomParser* P, std::initializer_list<TSourceToken*> Keywords, TLz_Node* Target,
                    TLz_Node* Source, TLz_Node* On, TLz_List* Whens, TLz_Node* Else) {
  auto* s = P->NewNode<TLz_MergeStmt>();
  // Keywords must hold at least four entries, in this order: MERGE, INTO, USING, ON.
  TSourceToken* const* k = Keywords.begin();
  s->MergeKeyword = k[0];
  s->IntoKeyword = k[1];
  s->UsingKeyword = k[2];
  s->OnKeyword = k[3];
  s->TargetTable = Target;
  s->UsingTable = Source;
  s->OnCondition = On;
  s->Db2WhenClauses = Whens;
  s->ElseNode = Else;
  return s;
}

TLz_Node* MergeWhen(TLzCustomParser* P, TSourceToken* When, TLz_Node* Match, TSourceToken* Then, TLz_Node* Action,
                    TLz_Node* Signal) {
  auto* w = P->NewNode<TLz_Db2MergeWhenClauseItem>();
  w->WhenKeyword = When;
  // A match condition or action that is not a holder becomes null through the dynamic cast.
  w->MatchCondition = dynamic_cast<TLz_DummyNode*>(Match);
  w->ThenKeyword = Then;
  w->MatchAction = dynamic_cast<TLz_DummyNode*>(Action);
  w->SignalStmt = Signal;
  return w;
}

TLz_Node* DeleteStmt(TLzCustomParser* P, TSourceToken* Delete, TSourceToken* From, TLz_Node* Target,
                     TLz_Node* Include, TLz_List* Assignments, TLzVisitedAbs* WhereKeywords, TLz_Node* WhereCond,
                     TLz_Node* IsolationClause) {
  auto* d = P->NewNode<TLz_DeleteStmt>();
  d->DeleteKeyword = Delete;
  d->FromKeyword = From;
  d->TargetTable = Target;
  d->WhereKeywords = WhereKeywords;
  d->WhereCond = WhereCond;
  d->Db2Part1 = IsolationClause;
  d->Db2Part2 = Include;
  // DELETE and FROM go into named fields rather than the token list that UpdateStmt uses. The
  // assignments go into Db2Fields.
  d->Db2Fields = Assignments;
  return d;
}

// ---------------------------------------------------------------------------
// Types, columns and constraints
// ---------------------------------------------------------------------------

TLz_TypeName* Type(TLzCustomParser* P, int32_t Ft, TSourceToken* Word, TLz_Node* Precision) {
  auto* t = P->NewNode<TLz_TypeName>();
  // The type code is narrowed to 8 bits.
  t->ft = static_cast<uint8_t>(Ft);
  t->SetTypeToken(Word);
  if (TLz_DummyNode* h = AsHolder(Precision)) {
    t->OpenParen = ItemToken(h, 1);
    t->Precision = ItemToken(h, 2);
    // Length holder layout: item 1 is "(" and item 2 the precision, then either item 3 is ")" or
    // items 3 to 5 are separator, scale and ")". DECIMAL(10,2) has item 4 = 2, so it takes the
    // scale branch. VARCHAR(20) has no item 4, so item 3 is the closing parenthesis.
    if (h->Item4() == nullptr) {
      t->CloseParen = ItemToken(h, 3);
    } else {
      t->SetSeparatorToken2(ItemToken(h, 3));
      t->EditRare().Scale = ItemToken(h, 4);
      t->CloseParen = ItemToken(h, 5);
    }
  }
  return t;
}

TLz_TypeName* ForBitData(TLz_TypeName* Type, TLz_Node* Words) {
  if (TLz_DummyNode* h = AsHolder(Words))
    for (int i = 0; i < 3; ++i) Type->TimeZoneWords[i] = ItemToken(h, i + 1);
  return Type;
}

TLz_TypeName* Lob(TLz_TypeName* Type, TSourceToken* Large, TSourceToken* Object, TLz_Node* Length, bool ClearUnit) {
  // LARGE and OBJECT are set only when written.
  if (Large != nullptr) Type->SetTypeToken2(Large);
  if (Object != nullptr) Type->SetTypeToken3(Object);
  if (TLz_DummyNode* h = AsHolder(Length)) {
    Type->OpenParen = ItemToken(h, 1);
    Type->Precision = ItemToken(h, 2);
    // Length holder layout: item 1 "(", item 2 length, item 3 unit and item 4 ")". With no unit,
    // ClearUnit removes a unit stored earlier; otherwise that unit stays.
    if (TSourceToken* unit = ItemToken(h, 3))
      Type->EditRare().PrecisionUnit = unit;
    else if (ClearUnit && Type->Rare().PrecisionUnit != nullptr)
      Type->EditRare().PrecisionUnit = nullptr;
    Type->CloseParen = ItemToken(h, 4);
  }
  return Type;
}

TLz_Node* ArrayBound(TLzCustomParser* P, TSourceToken* Token) { return grammarbuilders::ArrayBound(*P, Token); }

TLz_Node* ColumnDef(TLzCustomParser* P, TSourceToken* Name, TLz_TypeName* ColumnType, TLz_List* Constraints) {
  return grammarbuilders::ColumnDef(*P, Name, ColumnType, Constraints);
}

TLzConstraint* Constraint(TLzCustomParser* P, uint8_t ConstraintType, uint8_t Level,
                          std::initializer_list<std::pair<TConstraintWord, TSourceToken*>> Words) {
  TLzConstraint* c = grammarbuilders::Constraint(*P, ConstraintType, Level);
  // Each pair sets the field for its word. A later pair for the same word overwrites an earlier
  // one, and an empty list sets nothing.
  for (const auto& [word, token] : Words) {
    switch (word) {
      case ckNot: c->NotToken = token; break;
      case ckNull: c->NullToken = token; break;
      case ckUnique: c->UniqueToken = token; break;
      case ckPrimary: c->PrimaryToken = token; break;
      case ckKey: c->KeyToken = token; break;
      case ckForeign: c->ForeignToken = token; break;
      case ckOpen: c->OpenParenToken = token; break;
      case ckClose: c->CloseParenToken = token; break;
    }
  }
  return c;
}

TLz_Node* Check(TLzCustomParser* P, uint8_t Level, TSourceToken* CheckWord, TSourceToken* Open, TLz_Node* Condition,
                TSourceToken* Close, TLz_Node* Attributes) {
  // The parentheses go through the word pairs, while CHECK, the condition and the attributes get
  // fields of their own.
  TLzConstraint* c = Constraint(P, TLzConstraint::ctCheck, Level, {{ckOpen, Open}, {ckClose, Close}});
  c->CheckToken = CheckWord;
  c->ColExpr = Condition;
  c->CheckAttributesNode = Attributes;
  return c;
}

void References(TLzCustomParser* P, TLzConstraint* C, TSourceToken* Word, TLz_Attr* Table, TLz_Node* Columns,
                TLz_Node* Actions, TLz_Node* Attributes) {
  auto* r = P->NewNode<TLzConstraintRefClause>();
  // The reference clause is attached to the constraint first and filled afterwards.
  C->SetRefClause(r);
  r->RefKeywordToken = Word;
  r->q_name = Table;
  TLz_DummyNode* columns = AsHolder(Columns);
  // The columns holder gives the column list from List1 and is itself kept for its parentheses.
  // Without it, both are null.
  r->column_list = columns != nullptr ? columns->List1 : nullptr;
  r->ParenNode = columns;
  r->SetKeyMatch(0);
  // No MATCH handling: the match kind is 0 and the match node is an empty holder.
  r->MatchNode = Holder(P, 0);
  if (TLz_DummyNode* actions = AsHolder(Actions)) {
    // Int1 is RefActions' bitmask: 1 for ON DELETE, 2 for ON UPDATE, 3 for both.
    r->SetKeyAction(static_cast<uint8_t>(actions->Int1));
    r->ActionNode = actions;
    // An action not written is stored as 0.
    const int32_t onDelete = actions->Int2();
    const int32_t onUpdate = actions->Int3();
    r->SetKeyDeleteReference(onDelete >= 0 ? static_cast<uint8_t>(onDelete) : 0);
    r->SetKeyUpdateReference(onUpdate >= 0 ? static_cast<uint8_t>(onUpdate) : 0);
  }
  // The constraint attributes are stored on the constraint, not on the reference clause.
  C->CheckAttributesNode = Attributes;
}

TLz_Node* Logged(TLzCustomParser* P, TSourceToken* NotLogged, TSourceToken* LoggedWord, TSourceToken* NotCompact,
                 TSourceToken* CompactWord) {
  TLzConstraint* c = Constraint(P, TLzConstraint::ctDb2Kind19, 0, {});
  // The slot order differs from the parameter order: NOT LOGGED, NOT COMPACT, LOGGED, COMPACT.
  c->Kind19Words[0] = NotLogged;
  c->Kind19Words[1] = NotCompact;
  c->Kind19Words[2] = LoggedWord;
  c->Kind19Words[3] = CompactWord;
  return c;
}

TLz_Node* Datalink(TLzCustomParser* P, TLz_DummyNode* Clause) {
  TLzConstraint* c = Constraint(P, TLzConstraint::ctDb2Kind20, 0, {});
  c->Kind20Node = Clause;
  return c;
}

TLz_Node* DeterminedBy(TLzCustomParser* P, TLz_Node* Left, TSourceToken* Determined, TSourceToken* By,
                       TLz_Node* Right) {
  TLz_Node* e = P->NewExpression(Expr_DeterminedBy, Determined, Left, Right);
  // BY is stored as the second operator token only when the new node is an expression.
  if (auto* x = dynamic_cast<TLzCustomExpression*>(e)) x->EditRare().SecondOpToken = By;
  return e;
}

TLz_DummyNode* RefAction(TLzCustomParser* P, int32_t Code, TSourceToken* First, TSourceToken* Second) {
  // The action words go in items 1 and 2 and the action code in Int1. RefActions copies all three.
  TLz_DummyNode* h = Items(P, {First, Second});
  h->Int1 = Code;
  return h;
}

// Int1 1 ON DELETE, 2 ON UPDATE, 3 both; Int2 the ON DELETE action, Int3 the
// ON UPDATE action; items 1 to 4 the first clause, 5 to 8 the second.
TLz_DummyNode* RefActions(TLzCustomParser* P, bool DeleteFirst, TSourceToken* On1, TSourceToken* Event1, TLz_Node* Action1,
                          TSourceToken* On2, TSourceToken* Event2, TLz_Node* Action2) {
  TLz_DummyNode* a1 = AsHolder(Action1);
  TLz_DummyNode* a2 = AsHolder(Action2);
  // The positions stay fixed even when the second clause is absent, because Items keeps the slots
  // of null tokens.
  TLz_DummyNode* h = Items(P, {On1, Event1, ItemToken(a1, 1), ItemToken(a1, 2), On2, Event2, ItemToken(a2, 1),
                               ItemToken(a2, 2)});
  int32_t kind = 0;
  for (int i = 0; i < 2; ++i) {
    TLz_DummyNode* action = i == 0 ? a1 : a2;
    if (action == nullptr) continue;
    // The first clause is the delete clause exactly when DeleteFirst is set. For example,
    // DeleteFirst false with only Action1 gives isDelete false, so kind is 2 and Int3 takes
    // Action1's code. Two actions always end with kind 3.
    const bool isDelete = (i == 0) == DeleteFirst;
    kind |= isDelete ? 1 : 2;
    if (isDelete)
      h->SetInt2(action->Int1);
    else
      h->SetInt3(action->Int1);
  }
  h->Int1 = kind;
  return h;
}

TLz_Node* CheckAttributes(TLzCustomParser* P, TLz_Node* Enforcement, TLz_Node* Optimization, bool OptimizationFirst) {
  auto* a = P->NewNode<TLz_Db2CheckConstraintAttributes>();
  TLz_DummyNode* e = AsHolder(Enforcement);
  TLz_DummyNode* o = AsHolder(Optimization);
  // Enforcement items 1 and 2 fill Token1 and Token2; optimization items 1 to 3 fill Token3 to
  // Token5. Form records which came first: 1 for enforcement first, 2 for optimization first.
  a->Token1 = ItemToken(e, 1);
  a->Token2 = ItemToken(e, 2);
  a->Token3 = ItemToken(o, 1);
  a->Token4 = ItemToken(o, 2);
  a->Token5 = ItemToken(o, 3);
  a->Form = OptimizationFirst ? 2 : 1;
  return a;
}

TLz_Node* Generated(TLzCustomParser* P, int32_t Form, std::initializer_list<TSourceToken*> WithDefault,
                    TLz_Node* Value, TLz_Node* /*Unused*/) {
  auto* g = P->NewNode<TLz_Db2GeneratedColumnSpec>();
  // WithDefault must hold at least two entries. The last parameter is not used.
  g->Token1 = WithDefault.begin()[0];
  g->Token2 = WithDefault.begin()[1];
  g->Node1 = Value;
  g->Form = Form;
  return g;
}

TLz_Node* Identity(TLzCustomParser* P, TSourceToken* GeneratedWord, TSourceToken* Always, TSourceToken* By,
                   TSourceToken* Default, TSourceToken* As, TSourceToken* IdentityWord, TSourceToken* Open,
                   TLz_List* Options, TSourceToken* Close) {
  auto* g = P->NewNode<TLz_Db2GeneratedColumnSpec>();
  // Identity columns always use Form 2. The DEFAULT word shares Token2 with Generated's second
  // word, and Token1 and Token10 stay unset.
  g->Token2 = Default;
  g->Token3 = GeneratedWord;
  g->Token4 = Always;
  g->Token5 = As;
  g->Token6 = By;
  g->Token7 = IdentityWord;
  g->Token8 = Open;
  g->Token9 = Close;
  g->List1 = Options;
  g->Form = 2;
  return g;
}

TLz_Node* GeneratedExpr(TLzCustomParser* P, TSourceToken* GeneratedWord, TSourceToken* Always, TSourceToken* As,
                        TSourceToken* Open, TSourceToken* Integer, TLz_Node* Expr, TSourceToken* Close) {
  // Form 3 is the generated-expression column. It reuses the GENERATED, ALWAYS, AS and parenthesis
  // slots of Identity and adds the integer in Token10 and the expression in Node2.
  auto* g = P->NewNode<TLz_Db2GeneratedColumnSpec>();
  g->Token3 = GeneratedWord;
  g->Token4 = Always;
  g->Token5 = As;
  g->Token8 = Open;
  g->Token9 = Close;
  g->Token10 = Integer;
  g->Node2 = Expr;
  g->Form = 3;
  return g;
}

// ---------------------------------------------------------------------------
// Definition statements
// ---------------------------------------------------------------------------

TLz_CreateTableStmt* CreateTable(TLzCustomParser* P, std::initializer_list<TSourceToken*> Words, TLz_Attr* Name,
                                 TLz_List* Elements, TLz_List* ColumnNames, TSourceToken* As, TLz_Node* Query) {
  auto* t = P->NewNode<TLz_CreateTableStmt>();
  // Both the element list and the AS query are stored as passed, and either may be null.
  t->TableName = Name;
  t->TableElements = Elements;
  t->ColumnNames = ColumnNames;
  t->AsToken = As;
  t->AsQuery = Query;
  AddTokens(t, Words);
  return t;
}

TLz_Node* CreateView(TLzCustomParser* P, std::initializer_list<TSourceToken*> Words, TSourceToken* Or,
                     TSourceToken* Replace, TSourceToken* Force, TLz_Attr* Name, TLz_Node* Columns, TLz_Node* Query,
                     TLz_Node* CheckNode) {
  auto* v = P->NewNode<TLz_CreateViewSqlStatement>();
  // ViewFlag1 records that OR was written, and ViewFlag2 that FORCE was.
  v->ViewFlag1 = Or != nullptr ? 1 : 0;
  v->ViewFlag2 = Force != nullptr ? 1 : 0;
  v->ForceToken = Force;
  v->ViewName = Name;
  TLz_DummyNode* columns = AsHolder(Columns);
  v->ViewColumns = columns != nullptr ? columns->List1 : nullptr;
  v->ColumnListNode = columns;
  v->ViewQuery = Query;
  if (TLz_DummyNode* check = AsHolder(CheckNode)) {
    // The check holder's Int1 kind becomes ViewFlag3, and its Text1, the name text that ViewCheck
    // stored, becomes ViewText.
    v->ViewFlag3 = static_cast<uint8_t>(check->Int1);
    v->CheckOptionNode = check;
    v->ViewText = check->Text1();
  }
  AddTokens(v, Words);
  // OR and REPLACE are appended after the CREATE words.
  AddTokens(v, {Or, Replace});
  return v;
}

TLz_DummyNode* ViewCheck(TLzCustomParser* P, int32_t Kind, std::initializer_list<TSourceToken*> Words,
                         TSourceToken* Name) {
  TLz_DummyNode* h = TokenHolder(P, Words);
  h->Int1 = Kind;
  // The name is kept as text, not as a token.
  if (Name != nullptr) h->SetText1(Name->GetAsText());
  return h;
}

TLzAlterTableOption* AlterOption(TLzCustomParser* P, uint8_t Kind) {
  auto* o = P->NewNode<TLzAlterTableOption>();
  o->OptionKind = Kind;
  return o;
}

TLz_Node* AlterColumn(TLzCustomParser* P, TSourceToken* Alter, TSourceToken* Column, TLz_Node* Alteration) {
  TLzAlterTableOption* o = AlterOption(P, TLzAlterTableOption::atoAlterColumn);
  o->AlterToken = Alter;
  o->ColumnToken2 = Column;
  o->Db2ColumnAlteration = Alteration;
  // Alteration must be a column alteration node, since the cast is unchecked. Its Token1, the
  // column name, becomes the target name, and one attribute serves as both TargetNameAttr and
  // TargetName.
  auto* alteration = static_cast<TLz_Db2ColumnAlteration*>(Alteration);
  o->TargetNameAttr = Attr(P, alteration->Token1, nullptr, nullptr);
  o->TargetName = o->TargetNameAttr;
  return o;
}

TLz_Node* DropOption(TLzCustomParser* P, uint8_t Kind, int32_t DropKind, TSourceToken* Drop,
                     std::initializer_list<TSourceToken*> Words, TSourceToken* Name) {
  TLzAlterTableOption* o = AlterOption(P, Kind);
  o->DropToken = Drop;
  o->Db2DropKind = DropKind;
  // Words must hold as many entries as the kind reads. That is two for primary, foreign and
  // partitioning keys; one for unique, check and constraint; three for RESTRICT ON DROP; none for
  // any other kind.
  TSourceToken* const* w = Words.begin();
  switch (Kind) {
    case TLzAlterTableOption::atoDropPrimaryKey:
      o->PrimaryToken = w[0];
      o->KeyToken = w[1];
      break;
    case TLzAlterTableOption::atoDropForeignKey:
      o->ForeignToken = w[0];
      o->KeyToken = w[1];
      break;
    case TLzAlterTableOption::atoDropUnique:
      o->UniqueToken = w[0];
      break;
    case TLzAlterTableOption::atoDropCheck:
      o->CheckToken = w[0];
      break;
    case TLzAlterTableOption::atoDropConstraint:
      o->ConstraintToken = w[0];
      break;
    case TLzAlterTableOption::atoDropPartitioningKey:
      o->PartitioningToken = w[0];
      o->KeyToken = w[1];
      break;
    case TLzAlterTableOption::atoDropRestrictOnDrop:
      o->RestrictToken = w[0];
      o->RestrictOnToken = w[1];
      o->RestrictDropToken = w[2];
      break;
    default:
      break;
  }
  // The constraint name is set for every kind, null included.
  o->ConstraintName = Name;
  return o;
}

TLz_Node* ColumnAlteration(TLzCustomParser* P, int32_t Form, TSourceToken* Column, TSourceToken* Set,
                           std::initializer_list<TSourceToken*> Words, TLz_Node* Generated, TLz_Node* Expr) {
  auto* a = P->NewNode<TLz_Db2ColumnAlteration>();
  a->Token1 = Column;
  a->Token2 = Set;
  a->Form = Form;
  TSourceToken* const* w = Words.begin();
  // Form 2 holds a generated spec. Form 3 takes four words and an expression, and forms 4 and 5
  // take three words each. Any other form stores only the column and SET; form 1 is filled by
  // SetDataType.
  switch (Form) {
    case 2:
      a->Node1 = Generated;
      break;
    case 3:
      a->Token12 = w[0];
      a->Token13 = w[1];
      a->Token6 = w[2];
      a->Token7 = w[3];
      a->Node2 = Expr;
      break;
    case 4:
      a->Token14 = w[0];
      a->Token15 = w[1];
      a->Token16 = w[2];
      break;
    case 5:
      a->Token17 = w[0];
      a->Token18 = w[1];
      a->Token19 = w[2];
      break;
    default:
      break;
  }
  return a;
}

TLz_Node* SetDataType(TLzCustomParser* P, TSourceToken* Column, std::initializer_list<TSourceToken*> Words,
                      std::initializer_list<TSourceToken*> TypeWords, TSourceToken* Open, TSourceToken* Length,
                      TSourceToken* Close) {
  auto* a = P->NewNode<TLz_Db2ColumnAlteration>();
  a->Token1 = Column;
  // Words must hold three entries and TypeWords five, all read by position.
  a->Token2 = Words.begin()[0];
  a->Token3 = Words.begin()[1];
  a->Token4 = Words.begin()[2];
  // VARCHAR, CHARACTER, CHAR, VARYING, VARGRAPHIC: each in its own field.
  a->Token5 = TypeWords.begin()[0];
  a->Token8 = TypeWords.begin()[1];
  a->Token9 = TypeWords.begin()[2];
  a->Token10 = TypeWords.begin()[3];
  a->Token11 = TypeWords.begin()[4];
  a->Token6 = Open;
  // The length goes in Token16, a field that form 4 also uses. The fields are told apart by Form
  // 1.
  a->Token16 = Length;
  a->Token7 = Close;
  a->Form = 1;
  return a;
}

TLz_Node* Partition(TLzCustomParser* P, TSourceToken* Partitioning, TSourceToken* Key, TSourceToken* Open,
                    TLz_List* Columns, TSourceToken* Close, TSourceToken* Using, TSourceToken* Hashing,
                    TSourceToken* Replicated) {
  auto* d = P->NewNode<TLz_Db2CreateTablePartition>();
  d->Token1 = Partitioning;
  d->Token2 = Key;
  d->Token3 = Open;
  d->List1 = Columns;
  d->Token4 = Close;
  d->Token5 = Using;
  d->Token6 = Hashing;
  d->Token7 = Replicated;
  return d;
}

TLz_Node* Tablespaces(TLzCustomParser* P, TSourceToken* In, TSourceToken* Name,
                      std::initializer_list<TSourceToken*> Index, std::initializer_list<TSourceToken*> Log) {
  auto* s = P->NewNode<TLz_Db2InTablespace>();
  s->Token1 = In;
  s->Token4 = Name;
  // Each triple is stored only when exactly three words were passed; any other count leaves those
  // fields null. The first word goes to Token5 or Token6, the second to Token2 or Token3, and the
  // third to Token7 or Token8.
  if (Index.size() == 3) {
    s->Token5 = Index.begin()[0];
    s->Token2 = Index.begin()[1];
    s->Token7 = Index.begin()[2];
  }
  if (Log.size() == 3) {
    s->Token6 = Log.begin()[0];
    s->Token3 = Log.begin()[1];
    s->Token8 = Log.begin()[2];
  }
  return s;
}

// ---------------------------------------------------------------------------
// SQL PL statements and routines
// ---------------------------------------------------------------------------

TLz_List* Terminated(TLzCustomParser* P, TLz_List* L, TLz_Node* Item, TSourceToken* Semicolon) {
  // The semicolon is attached to the statement it ends. A null list starts a new one, and a null
  // item is still added.
  if (Item != nullptr) Item->SetTerminatorToken(Semicolon);
  return L == nullptr ? P->NewList(Item, false) : P->AppendToList(L, Item, false);
}

TLz_Node* ProcedureStatement(TLzCustomParser* P, TSourceToken* Label, TLz_Node* Statement) {
  // Wraps a statement with its optional label so it can sit in a procedure body.
  auto* s = P->NewNode<_TDb2SqlProcedureStatement>();
  s->BeginLabel = Label;
  s->StatementNode = Statement;
  return s;
}

TLz_Node* Default(TLzCustomParser* P, TSourceToken* DefaultWord, TLz_Node* Value) {
  // The DEFAULT word goes in item 1 and the value in Node1.
  TLz_DummyNode* h = Items(P, {DefaultWord});
  h->Node1 = Value;
  return h;
}

TLz_Node* DeclareCursor(TLzCustomParser* P, TSourceToken* Declare, TSourceToken* Name, TSourceToken* CursorWord,
                        TLz_Node* Hold, TLz_Node* ReturnClause, TSourceToken* For, TLz_Node* Query) {
  auto* d = P->NewNode<_TDb2DeclareCursorStatement>();
  d->DeclareKeyword = Declare;
  d->CursorName = Name;
  d->CursorKeyword = CursorWord;
  // WITH and HOLD are read from items 1 and 2 of the hold holder. Both are null when no WITH HOLD
  // was written.
  TLz_DummyNode* hold = AsHolder(Hold);
  d->WithKeyword = ItemToken(hold, 1);
  d->HoldKeyword = ItemToken(hold, 2);
  d->ReturnClause = ReturnClause;
  d->ForKeyword = For;
  d->Query = Query;
  return d;
}

TLz_Node* ForHead(TLzCustomParser* P, TSourceToken* Label, TSourceToken* For, TSourceToken* LoopName,
                  TSourceToken* As, TSourceToken* CursorName, TSourceToken* CursorWord, TLz_Node* Hold,
                  TSourceToken* CursorFor, TLz_Node* Query) {
  // The FOR loop is built in two steps. ForHead creates the node with its header, then ForBody
  // fills the body into that same node, so ForBody's Head must come from ForHead.
  auto* f = P->NewNode<_TDb2ForStmt>();
  f->BeginLabel = Label;
  f->ForKeyword = For;
  f->LoopName = LoopName;
  f->AsKeyword = As;
  f->CursorName = CursorName;
  f->CursorKeyword = CursorWord;
  TLz_DummyNode* hold = AsHolder(Hold);
  f->WithKeyword = ItemToken(hold, 1);
  f->HoldKeyword = ItemToken(hold, 2);
  f->CursorForKeyword = CursorFor;
  f->Query = Query;
  return f;
}

TLz_Node* ForBody(TLz_Node* Head, TSourceToken* Do, TLz_List* Statements, TSourceToken* End, TSourceToken* Closing,
                  TSourceToken* EndLabel) {
  auto* f = static_cast<_TDb2ForStmt*>(Head);
  f->DoKeyword = Do;
  f->Statements = Statements;
  f->EndKeyword = End;
  f->ClosingKeyword = Closing;
  f->EndLabel = EndLabel;
  return f;
}

TLz_Node* Option(TLzCustomParser* P, int32_t Kind, std::initializer_list<TSourceToken*> Words) {
  // The words go in items by position and the kind in Int1. The holder is then wrapped in an
  // option item.
  TLz_DummyNode* h = Items(P, Words);
  h->Int1 = Kind;
  auto* o = P->NewNode<_TDb2CreateProcedureOptionItem>();
  o->Option = h;
  return o;
}

TLz_Node* SourceOption(TLzCustomParser* P, TSourceToken* Source, TLz_Attr* Name, TSourceToken* Open, TLz_List* Types,
                       TSourceToken* Close) {
  // Kind 23: SOURCE goes in item 1, items 2 and 3 stay empty, and the parentheses go in items 4
  // and 5. The function name goes in Node1 and the type list in List1.
  auto* o = static_cast<_TDb2CreateProcedureOptionItem*>(Option(P, 23, {Source, nullptr, nullptr, Open, Close}));
  TLz_DummyNode* h = AsHolder(o->Option);
  h->Node1 = Name;
  h->List1 = Types;
  return o;
}

TLz_Node* Predicates(TLzCustomParser* P, int32_t Form, std::initializer_list<TSourceToken*> Head, TLz_Node* Value,
                     std::initializer_list<TSourceToken*> ExpressionAs, TLz_Node* Filter, TLz_Node* Exploitation,
                     TSourceToken* Close) {
  auto* p = P->NewNode<_TDb2PredicateSpecification>();
  // Head must hold four entries: PREDICATES, "(", WHEN and the operator.
  TSourceToken* const* h = Head.begin();
  p->PredicatesKeyword = h[0];
  p->LeftParen = h[1];
  p->WhenKeyword = h[2];
  p->Operator = h[3];
  p->ComparisonValue = Value;
  // EXPRESSION AS name is stored only when exactly three words are given. Otherwise those fields
  // stay null.
  if (ExpressionAs.size() == 3) {
    TSourceToken* const* e = ExpressionAs.begin();
    p->ExpressionKeyword = e[0];
    p->AsKeyword = e[1];
    p->ExpressionName = e[2];
  }
  p->DataFilter = Filter;
  p->IndexExploitation = Exploitation;
  p->RightParen = Close;
  p->Form = Form;
  return p;
}

}  // namespace db2sql
