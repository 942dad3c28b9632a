/*
 * Builder helpers for the MySQL grammar: each reduction action calls one of them to turn the
 * matched tokens and sub-nodes into a parse node, and the result goes back to the grammar as the
 * reduced value. Most helpers allocate a node with NewNode, copy their arguments into its fields,
 * and attach tokens with AddTokens. Small grammar results come in as holder (dummy) nodes, with a
 * kind in Int1 and words in numbered items, and are unpacked when a statement or clause node is
 * built. Some helpers build on others: DateCall and TrimCall go through SpecialCall and Call,
 * ValuesType through Type and TypeSize, and RawStatement through CollectRawTokens, which fetches
 * tokens itself up to the next ";".
 */
#include "dialects/mysql/lzyaccmysqlsql.h"

#include "dialects/mysql/mysqlcodes.h"
#include "dialects/mysql/mysqlnodes.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/common/altertablestatement.h"
#include "statements/grammarbuilders.h"
#include "statements/lzexpression.h"

// Built on the first call as a function-local static, so every parser of this class shares one
// profile and the constructor can pass it to the base.
const TLzGrammarProfile& TLzParserMySQLSql::Profile() {
  // A token the grammar cannot take is offered to the recovery event once
  // between two shifts (the abort token too); the next failure is reported and
  // ends the parse. Bind variables reach the grammar as identifiers.
  static const TLzGrammarProfile profile =
      GrammarProfile(MysqlSqlTables, {.Recovery = rsReportAndStop,
                                      .AbortToken = cAbortToken,
                                      .OfferAbortToken = true,
                                      .BindVariableAsIdentifier = true,
                                      .EmptyResult = 1,
                                      .FailResult = 1});
  return profile;
}

// The loop copies the value record itself (a flat record).
static_assert(TLzParserMySQLSql::kFlatValues);

TLzParserMySQLSql::TLzParserMySQLSql(TLzComponent* AOwner)
    : TLzSqlGrammarParser(AOwner, Profile(), cGrammarKind) {}

TLz_Attr* TLzParserMySQLSql::Attr(TSourceToken* Name, TSourceToken* Dot, TLz_List* Parts) {
  auto* a = NewNode<TLz_Attr>();
  a->relname = Name;
  a->NameSeparator = Dot;
  a->attrs = Parts;
  return a;
}

// Like Attr, but the name parts come either as a list (Parts) or as a single token (OnePart); the
// shared list helper sets attrs from whichever is given.
TLz_Attr* TLzParserMySQLSql::DottedAttr(TSourceToken* Name, TSourceToken* Dot, TLz_List* Parts,
                                        TSourceToken* OnePart) {
  TLz_Attr* a = Attr(Name, Dot);
  grammarbuilders::SetListField(*this, a->attrs, Parts, OnePart);
  return a;
}

TLz_Const* TLzParserMySQLSql::Const(int32_t Kind, TSourceToken* Value,
                                    std::initializer_list<TSourceToken*> Tokens) {
  auto* c = NewNode<TLz_Const>();
  c->ConstKind = static_cast<int16_t>(Kind);
  c->ConstToken = Value;
  AddTokens(c, Tokens);
  return c;
}

TLz_Node* TLzParserMySQLSql::Target(TLz_Node* Value, TLz_Node* Alias) {
  auto* t = NewNode<TLz_ResTarget>();
  t->ValueExpr = Value;
  // HasAs only tells whether an alias is present; whether AS was written is kept in the alias
  // clause (see Alias).
  t->HasAs = Alias != nullptr ? 1 : 0;
  t->AliasClause = Alias;
  return t;
}

// As works the same way for the alias names: a list or one name, through the shared helper.
TLz_AliasClause* TLzParserMySQLSql::Alias(TSourceToken* As, TSourceToken* Name, TLz_List* Names,
                                         TSourceToken* OneName) {
  auto* a = NewNode<TLz_AliasClause>();
  a->AliasName = Name;
  grammarbuilders::SetListField(*this, a->Names, Names, OneName);
  // WithAs is set from As on its own line below, so an alias without AS gets false and AsToken is
  // left untouched.
  if (As != nullptr) a->AsToken = As;
  a->WithAs = As != nullptr;
  return a;
}

// The index hints go into the node's rarely used part only when the grammar gave some.
TLz_TableRef* TLzParserMySQLSql::TableRef(TLz_Node* Source, TLz_Node* Alias, TLz_List* IndexHints) {
  auto* r = NewNode<TLz_TableRef>();
  r->TableSource = Source;
  r->AliasClause = Alias;
  if (IndexHints != nullptr) r->EditRare().IndexHints = IndexHints;
  return r;
}

TLz_JoinExpr* TLzParserMySQLSql::Join(uint8_t Type, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual,
                                      std::initializer_list<TSourceToken*> Keywords) {
  auto* j = NewNode<TLz_JoinExpr>();
  j->JoinType = Type;
  j->Left = Left;
  j->Right = Right;
  j->Qualifier = Qual;
  AddTokens(j, Keywords);
  return j;
}

// The join type comes from Word and Outer through the shared helper, checked against this
// dialect's FULL, LEFT and RIGHT codes; JOIN itself goes to the node's tokens, Word and Outer to
// JoinKeywords.
TLz_JoinExpr* TLzParserMySQLSql::KeywordJoin(TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left,
                                             TLz_Node* Right, TLz_Node* Qual, TSourceToken* JoinToken) {
  const uint8_t type = grammarbuilders::KeywordJoinType(Word, Outer, mysql::kwFULL, mysql::kwLEFT, mysql::kwRIGHT);
  TLz_JoinExpr* j = Join(type, Left, Right, Qual, {JoinToken});
  j->JoinKeywords = {Word, Outer};
  return j;
}

TLz_Node* TLzParserMySQLSql::Call(TLz_Attr* Name, TLz_List* Args, TSourceToken* Open, TSourceToken* Close) {
  auto* f = NewNode<TLz_FuncCall>();
  f->SetFuncname(Name);
  f->args = Args;
  f->LeftParen = Open;
  f->RightParen = Close;
  return f;
}

TLz_Node* TLzParserMySQLSql::ExprWithTokens(int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right,
                                            std::initializer_list<TSourceToken*> Tokens) {
  TLz_Node* e = NewExpression(Op, Token, Left, Right);
  AddTokens(e, Tokens);
  return e;
}

// When both casts succeed, the holder's Int1 becomes the group compare type and its first item the
// group compare token; in any other case the comparison is returned unchanged.
TLz_Node* TLzParserMySQLSql::Quantified(TLz_Node* Comparison, TLz_Node* Kind) {
  auto* x = dynamic_cast<TLzCustomExpression*>(Comparison);
  auto* q = dynamic_cast<TLz_DummyNode*>(Kind);
  if (x != nullptr && q != nullptr) {
    x->EditRare().groupcompareType = static_cast<uint8_t>(q->Int1);
    x->EditRare().GroupCompareToken = AsSourceToken(q->Item1);
  }
  return Comparison;
}

namespace {

// A parenthesised row: parentheses over a comma chain of two or more items.
bool IsRow(TLz_Node* Node) {
  // A row such as "(a, b)" passes this test; "(a)" and a bare "a, b" do not, since the paren's
  // inner expression must be a comma chain.
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  if (e == nullptr || e->oper != Expr_Parenthesis) return false;
  auto* inner = dynamic_cast<TLzCustomExpression*>(e->lexpr.Peek());
  return inner != nullptr && inner->oper == Expr_Comma;
}

bool IsSubquery(TLz_Node* Node) {
  auto* e = dynamic_cast<TLzCustomExpression*>(Node);
  return e != nullptr && e->oper == Expr_subquery;
}

}  // namespace

// A comparison of rows: "(a, b) = (1, 2)" or "(a, b) IN (SELECT ...)" gets Expr_Comparison in
// place of Op, while any other operand pair keeps the operator the grammar passed.
TLz_Node* TLzParserMySQLSql::RowOrOperator(int32_t Op, TSourceToken* Token, TLz_Node* Left, TLz_Node* Right) {
  if (IsRow(Left) && (IsRow(Right) || IsSubquery(Right))) Op = Expr_Comparison;
  return NewExpression(Op, Token, Left, Right);
}

void TLzParserMySQLSql::AttachTails(TLz_Node* Select, TLzKeywordPair OrderKeywords, TLz_List* OrderList,
                                    TLz_Node* OneOrderItem, TLz_Node* ForUpdate, TLz_Node* Limit, bool SaveParens) {
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  grammarbuilders::SetOrderByItems(*this, s, OrderList, OneOrderItem);
  TLz_SelectStmt::AttachTailClauses(s, nullptr, ForUpdate, Limit);
  // With SaveParens the select's enclosing parentheses are shifted onto it; otherwise the outer
  // paren count is reset to 0, so no parentheses stay recorded on it.
  if (SaveParens) {
    ShiftParens(s);
  } else {
    s->OuterParens = 0;
  }
  // ORDER BY's keywords are kept only when there is an order list or item, so a select without
  // ORDER BY holds none.
  if (OrderList != nullptr || OneOrderItem != nullptr) s->OrderByKeywords = OrderKeywords;
}

TLz_Node* TLzParserMySQLSql::InsertStmt(TSourceToken* Insert, TSourceToken* Into, TLz_Node* Target,
                                        TLz_Node* Rest) {
  auto* s = NewNode<TLz_InsertStmt>();
  AddTokens(s, {Insert, Into});
  // InsertFlag is 1 only when INTO is written; INSERT alone gives 0.
  s->InsertFlag = Into != nullptr ? 1 : 0;
  s->TargetTable = Target;
  // Only a rest node of the insert-rest class gives rows or a query: the value rows are shared
  // with it, and the source query is copied. For any other Rest both stay unset.
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Rest)) {
    s->RestCarrier = rest;
    grammarbuilders::ShareListField(s->ValueRows, rest->ValueRows);
    s->SourceQuery = rest->SourceQuery;
  }
  return s;
}

TLz_Node* TLzParserMySQLSql::InsertColumns(TLz_TableRef* Target, TSourceToken* Open, TLz_List* Columns,
                                           TSourceToken* Close) {
  Target->EditRare().ColumnsOpen = Open;
  Target->EditRare().ColumnList = Columns;
  Target->EditRare().ColumnsClose = Close;
  // A target with a column list is no longer a plain name, and the flag for hints written with a
  // keyword is cleared.
  Target->PlainName = 0;
  Target->HintsWithKeyword = 0;
  return Target;
}

TLz_Node* TLzParserMySQLSql::DeleteStmt(TSourceToken* Delete, TSourceToken* From, TSourceToken* Using,
                                        TLz_List* Targets, TLz_List* FromTables, TLz_List* UsingTables,
                                        TSourceToken* Where, TLz_Node* WhereCond, TLz_Node* OrderBy,
                                        TLz_Node* Limit) {
  auto* d = NewNode<TLz_DeleteStmt>();
  d->DeleteKeyword = Delete;
  d->FromKeyword = From;
  d->DeleteTargets = Targets;
  // The first delete target doubles as TargetTable when the list has items; an empty or absent
  // list leaves it null, as does a first item that is not a node.
  if (Targets != nullptr && !Targets->Items.empty()) d->TargetTable = dynamic_cast<TLz_Node*>(Targets->Items[0]);
  d->FromList = FromTables;
  d->UsingList = UsingTables;
  if (Using != nullptr) AddTokens(d, {Using});
  d->WhereKeywords = Where;
  d->WhereCond = WhereCond;
  d->OrderByPart = OrderBy;
  d->MysqlPart = Limit;
  return d;
}

// SELECT is stored both as SelectKeyword and among the node's tokens; INTO, FROM and WHERE go
// through the shared SetQueryClauses.
TLz_Node* TLzParserMySQLSql::QueryBlock(TSourceToken* Select, TLz_Node* Distinct, TLz_Node* Options,
                                        TLz_List* Targets, TLz_Node* Into, TSourceToken* FromKeyword,
                                        TLz_List* FromList, TSourceToken* Where, TLz_Node* WhereCond) {
  auto* s = NewNode<TLz_SelectStmt>();
  s->SelectKeyword = Select;
  AddTokens(s, {Select});
  s->DistinctNode = Distinct;
  if (Options != nullptr) s->EditRare().SelectOptions = Options;
  s->TargetList = Targets;
  SetQueryClauses(s, Into, FromKeyword, FromList, Where, WhereCond);
  return s;
}

// The base builds the set operation; the quantifier token written after the operator is kept as
// the second set keyword and may be null.
TLz_Node* TLzParserMySQLSql::SetOperation(uint8_t Type, TSourceToken* Operator, TSourceToken* Quantifier,
                                          TLz_Node* Left, TLz_Node* Right) {
  auto* s = static_cast<TLz_SelectStmt*>(NewSetSelect(Type, Operator, Left, Right));
  s->EditRare().SetKeyword2 = Quantifier;
  return s;
}

TLz_Node* TLzParserMySQLSql::SpecialCall(TSourceToken* Keyword, int32_t Type, TSourceToken* Open, TLz_List* Args,
                                         TSourceToken* Close) {
  auto* f = static_cast<TLz_FuncCall*>(Call(Attr(Keyword), Args, Open, Close));
  // A negative Type (DateCall passes -1) leaves the function type and the name token unset, so the
  // call stays an ordinary function call named by Keyword.
  if (Type >= 0) {
    f->FuncType = static_cast<uint8_t>(Type);
    f->EditRare().funcnametoken = Keyword;
  }
  return f;
}

// The constant kind is passed as a literal code; INTERVAL, the amount expression and the unit are
// kept in the rare part, and there is no value token.
TLz_Const* TLzParserMySQLSql::IntervalConst(TSourceToken* Interval, TLz_Node* Amount, TSourceToken* Unit) {
  TLz_Const* c = Const(356, nullptr, {});
  c->EditRare().LeadToken = Interval;
  c->EditRare().ValueExpr = Amount;
  c->EditRare().TrailToken = Unit;
  return c;
}

TLz_Node* TLzParserMySQLSql::DateCall(TSourceToken* Keyword, TSourceToken* Open, TLz_Node* Date, TSourceToken* Comma,
                                      TSourceToken* Interval, TLz_Node* Amount, TSourceToken* Unit,
                                      TSourceToken* Close) {
  TLz_Const* c = IntervalConst(Interval, Amount, Unit);
  // The argument list is the date, then the interval constant wrapped in a constant expression,
  // with the comma token between them; a call such as DATE_ADD(d, INTERVAL 1 DAY) gets two
  // arguments.
  return SpecialCall(Keyword, -1, Open, Append(List(Date), NewExpression(Expr_Const, nullptr, c, nullptr), Comma),
                     Close);
}

// Without an argument the call gets no argument list at all. A trim type of 0 leaves trimtype
// unset, and the word written before the argument, when there is one, is kept as the argument
// prefix.
TLz_Node* TLzParserMySQLSql::TrimCall(TSourceToken* Keyword, uint8_t TrimType, TSourceToken* Word,
                                      TSourceToken* Open, TLz_Node* Arg, TSourceToken* Close) {
  auto* f = static_cast<TLz_FuncCall*>(SpecialCall(Keyword, TLz_FuncCall::fntTrim, Open,
                                                   Arg != nullptr ? List(Arg) : nullptr, Close));
  if (TrimType != 0) f->EditRare().trimtype = TrimType;
  if (Word != nullptr) f->ArgPrefixToken = Word;
  return f;
}

TLz_Node* TLzParserMySQLSql::CastType(TSourceToken* Sign, TSourceToken* Type, TSourceToken* Open,
                                      TSourceToken* Length, TSourceToken* Comma, TSourceToken* Scale,
                                      TSourceToken* Close) {
  auto* t = NewNode<_TMySQLCastTypename>();
  t->SignKeyword = Sign;
  t->TypeKeyword = Type;
  t->LeftParenToken = Open;
  t->LengthToken = Length;
  t->CommaToken = Comma;
  t->ScaleToken = Scale;
  t->RightParenToken = Close;
  return t;
}

// ---------------------------------------------------------------------------
// Stored programs
// ---------------------------------------------------------------------------

TLz_Node* TLzParserMySQLSql::RawStatement(TSourceToken* Lead, TSourceToken* First) {
  // A statement kept as its raw tokens; CollectRawTokens fills the node's list from First up to
  // the ";".
  auto* s = NewNode<_TMysqlSet>();
  CollectRawTokens(s, First);
  // Lead comes first. When it shares a token container with First, the tokens between them are
  // inserted in front too, so blanks and comments are kept. Example: Lead at index 5 and First at
  // 8 put tokens 5, 6 and 7 at positions 0, 1 and 2, ahead of First.
  if (Lead != nullptr && First != nullptr && Lead->Container() == First->Container() && Lead->Container() != nullptr) {
    // Lead and the blanks and comments between it and First, in source order.
    TSourceTokenList* tokens = s->GetTokenList();
    int at = 0;
    for (int i = Lead->ListIndex; i < First->ListIndex; ++i) tokens->Insert(at++, Lead->Container()->GetSourceTokens(i));
  } else if (Lead != nullptr) {
    s->GetTokenList()->Insert(0, Lead);
  }
  return s;
}

void TLzParserMySQLSql::CollectRawTokens(TLz_Node* Node, TSourceToken* First) {
  // Only the statements kept as their tokens collect them.
  if (Node == nullptr || Node->Nodetype != ntMysqlSet) return;
  if (First != nullptr) Node->GetTokenList()->Add(First);
  for (;;) {
    // A code of 0 or below, or no current token, ends the collection at end of input with nothing
    // pushed back.
    const int32_t code = FetchToken(false);
    if (code <= 0 || CurrentToken == nullptr) break;
    // The ";" is not added to the node's tokens.
    if (CurrentToken->TokenType == ttSemicolon) {
      // The loop reads the terminator next.
      PushbackToken = CurrentToken;
      break;
    }
    Node->GetTokenList()->Add(CurrentToken);
  }
}

// ---------------------------------------------------------------------------
// Definitions
// ---------------------------------------------------------------------------

TLz_DummyNode* TLzParserMySQLSql::Words(std::initializer_list<TSourceToken*> Tokens) {
  TLz_DummyNode* h = Holder();
  int n = 0;
  // The items are numbered from 1 in the order given, so Words({a, b}) puts a in item 1 and b in
  // item 2; null tokens still take their number.
  for (TSourceToken* token : Tokens) h->SetItem(++n, token);
  return h;
}

TLz_CreateTableStmt* TLzParserMySQLSql::CreateTable(TSourceToken* Create, TLz_Node* Temporary, TSourceToken* Table,
                                                    TLz_Node* IfNotExists, TLz_Attr* Name) {
  auto* t = NewNode<TLz_CreateTableStmt>();
  // Temporary must be a holder: its Int1 is read without a null check and becomes the temporary
  // kind, and the holder itself is kept as the kind's node.
  auto* temp = static_cast<TLz_DummyNode*>(Temporary);
  t->TempKind = static_cast<uint8_t>(temp->Int1);
  t->TempKindNode = temp;
  t->IfNotExistsNode = IfNotExists;
  t->TableName = Name;
  AddTokens(t, {Create, Table});
  return t;
}

TLz_DummyNode* TLzParserMySQLSql::CreateSelectHolder(TLz_Node* Query, int32_t Kind, TSourceToken* As,
                                                     TSourceToken* Word) {
  TLz_DummyNode* h = Holder(Kind);
  h->Node1 = Query;
  // Int2 becomes 1 only when AS is written; the query goes in Node1, AS in item 1 and the trailing
  // word in item 2.
  if (As != nullptr) h->SetInt2(1);
  h->Item1 = As;
  h->SetItem2(Word);
  return h;
}

void TLzParserMySQLSql::CreateSelect(TLz_CreateTableStmt* Table, TLz_Node* Holder) {
  Table->AsIgnoreNode = Holder;
  // A null Holder casts to null, so the table then gets a null AsIgnoreNode and keeps its AsQuery.
  if (auto* h = static_cast<TLz_DummyNode*>(Holder)) Table->AsQuery = h->Node1;
}

// The option's words are numbered from 1 in OptionName; the value token goes into the first item
// of OptionValue.
TLz_MySQLCreateTableOption* TLzParserMySQLSql::TableOption(std::initializer_list<TSourceToken*> Keywords,
                                                           TSourceToken* Equals, TSourceToken* Value) {
  auto* o = NewNode<TLz_MySQLCreateTableOption>();
  int n = 0;
  for (TSourceToken* word : Keywords) o->OptionName->SetItem(++n, word);
  o->EqualsToken = Equals;
  o->OptionValue->Item1 = Value;
  return o;
}

TLz_Node* TLzParserMySQLSql::ColumnDef(TSourceToken* Name, TLz_TypeName* Type, TLz_List* Constraints) {
  auto* d = NewNode<TLzColumnDef>();
  d->ColumnNameToken = Name;
  d->SetColumnType(Type);
  d->RawColumnConstraintList = Constraints;
  AddTokens(d, {Name});
  return d;
}

TLzConstraint* TLzParserMySQLSql::Constraint(uint8_t Type, uint8_t Level) {
  auto* c = NewNode<TLzConstraint>();
  c->ConstraintLevel = Level;
  c->ConstraintType = Type;
  return c;
}

TLzConstraint* TLzParserMySQLSql::KeyConstraint(uint8_t Type, TSourceToken* IndexName, TLz_Node* Using,
                                                TSourceToken* Open, TLz_List* Columns, TSourceToken* Close) {
  TLzConstraint* c = Constraint(Type, TLzConstraint::clTable);
  c->IndexNameToken = IndexName;
  c->IndexTypeNode = static_cast<TLz_DummyNode*>(Using);
  c->OpenParenToken = Open;
  c->ColumnList = Columns;
  c->CloseParenToken = Close;
  return c;
}

TLz_Node* TLzParserMySQLSql::NamedConstraint(TLz_Node* Body, TSourceToken* Keyword, TSourceToken* Name) {
  auto* c = static_cast<TLzConstraint*>(Body);
  // The constraint name's text is empty when no name is written, while the keyword and the name
  // token are still kept as the two lead tokens.
  c->ConstraintName = Name != nullptr ? Name->GetAsText() : WideString();
  c->LeadToken1 = Keyword;
  c->LeadToken2 = Name;
  return c;
}

void TLzParserMySQLSql::References(TLzConstraint* C, TSourceToken* Keyword, TLz_Attr* Table, TLz_Node* Columns,
                                   TLz_Node* Actions, TLz_Node* Match) {
  C->SetRefClause(RefClause(Keyword, Table, Columns, Actions, Match));
}

// Columns, Actions and Match must all be holders, since each is read without a null check. Columns
// gives the column list in List1, Match the match kind in Int1, and Actions the action kind in
// Int1 with the delete and update actions in Int2 and Int3.
TLzConstraintRefClause* TLzParserMySQLSql::RefClause(TSourceToken* Keyword, TLz_Attr* Table, TLz_Node* Columns,
                                                     TLz_Node* Actions, TLz_Node* Match) {
  auto* r = NewNode<TLzConstraintRefClause>();
  auto* columns = static_cast<TLz_DummyNode*>(Columns);
  auto* actions = static_cast<TLz_DummyNode*>(Actions);
  auto* match = static_cast<TLz_DummyNode*>(Match);
  r->RefKeywordToken = Keyword;
  r->q_name = Table;
  r->column_list = columns->List1;
  r->ParenNode = columns;
  r->SetKeyMatch(static_cast<uint8_t>(match->Int1));
  r->MatchNode = match;
  r->SetKeyAction(static_cast<uint8_t>(actions->Int1));
  r->ActionNode = actions;
  // An action not written is code 0 (no action), as the other grammars store it.
  r->SetKeyDeleteReference(static_cast<uint8_t>(actions->Int2() == TLz_DummyNode::Unset ? 0 : actions->Int2()));
  r->SetKeyUpdateReference(static_cast<uint8_t>(actions->Int3() == TLz_DummyNode::Unset ? 0 : actions->Int3()));
  return r;
}

TLz_DummyNode* TLzParserMySQLSql::RefActions(int32_t Order, TLz_Node* OnDelete, TLz_Node* OnUpdate) {
  auto* del = static_cast<TLz_DummyNode*>(OnDelete);
  auto* upd = static_cast<TLz_DummyNode*>(OnUpdate);
  // Order tells which clauses were written and in what order; a call with Order 4 gets holder kind
  // 3, the same kind as Order 3.
  TLz_DummyNode* h = Holder(Order == 4 ? 3 : Order);
  if (del != nullptr) h->SetInt2(del->Int1);
  if (upd != nullptr) h->SetInt3(upd->Int1);
  // The words in source order: ON, DELETE or UPDATE, then the action's words.
  TLz_DummyNode* first = Order == 2 || Order == 4 ? upd : del;
  // With the choice above, Order 3 takes DELETE then UPDATE, Order 4 UPDATE then DELETE, Order 2
  // UPDATE alone, and any other Order DELETE alone.
  TLz_DummyNode* second = Order == 3 ? upd : (Order == 4 ? del : nullptr);
  int n = 0;
  for (TLz_DummyNode* clause : {first, second}) {
    if (clause == nullptr) continue;
    // Items 3 and 4 of a clause come first, then 1 and 2; two clauses fill the holder's items 1 to
    // 8.
    for (int i : {3, 4, 1, 2}) h->SetItem(++n, clause->Item(i));
  }
  return h;
}

TLz_Node* TLzParserMySQLSql::CreateDatabase(TSourceToken* Create, TSourceToken* Database, TLz_Node* IfNotExists,
                                            TSourceToken* Name, TLz_Node* Option) {
  auto* d = NewNode<TLz_CreateDatabaseStmt>();
  d->Token1 = Create;
  d->Token2 = Database;
  // A null IfNotExists casts to null, leaving Token3 to Token5 unset; otherwise its first three
  // words become those tokens.
  if (auto* ifNot = static_cast<TLz_DummyNode*>(IfNotExists)) {
    d->Token3 = AsSourceToken(ifNot->Item(1));
    d->Token4 = AsSourceToken(ifNot->Item(2));
    d->Token5 = AsSourceToken(ifNot->Item(3));
  }
  d->DatabaseName = Name;
  auto* option = static_cast<TLz_DummyNode*>(Option);
  if (option == nullptr) return d;
  // The option holder's Int1 picks the layout. Kinds 1 and 3 give words 1 to 3 as OptionNode, kind
  // 2 gives words 1 and 2 as CollateOption, and kind 3 also gives words 4 and 5 as CollateOption.
  // So only kind 3 fills both fields, and any other kind fills neither.
  if (option->Int1 == 1 || option->Int1 == 3)
    d->OptionNode = Words({AsSourceToken(option->Item(1)), AsSourceToken(option->Item(2)),
                           AsSourceToken(option->Item(3))});
  if (option->Int1 == 2) d->CollateOption = Words({AsSourceToken(option->Item(1)), AsSourceToken(option->Item(2))});
  if (option->Int1 == 3) d->CollateOption = Words({AsSourceToken(option->Item(4)), AsSourceToken(option->Item(5))});
  return d;
}

TLz_Node* TLzParserMySQLSql::CreateView(TSourceToken* Create, TSourceToken* Or, TSourceToken* Replace,
                                        TLz_Node* Algorithm, TSourceToken* View, TLz_Attr* Name, TLz_Node* Columns,
                                        TSourceToken* As, TLz_Node* Query, TLz_Node* CheckOption) {
  auto* v = NewNode<TLz_CreateViewSqlStatement>();
  auto* columns = static_cast<TLz_DummyNode*>(Columns);
  auto* check = static_cast<TLz_DummyNode*>(CheckOption);
  // ViewFlag1 is 1 only when OR is written. Columns and CheckOption must be holders: the column
  // list comes from List1 and the check option kind from Int1.
  v->ViewFlag1 = Or != nullptr ? 1 : 0;
  v->PrefixClause = Algorithm;
  v->ViewName = Name;
  v->ViewColumns = columns->List1;
  v->ColumnListNode = columns;
  v->ViewQuery = Query;
  v->ViewFlag3 = static_cast<uint8_t>(check->Int1);
  v->CheckOptionNode = check;
  // The tokens are added in this order, not in source order, and null tokens for absent words are
  // passed on as they are.
  AddTokens(v, {Create, View, As, Or, Replace});
  return v;
}

TLz_Node* TLzParserMySQLSql::AlterTable(TSourceToken* Alter, TSourceToken* Ignore, TSourceToken* Table,
                                        TLz_Attr* Name, TLz_List* Options, TLz_List* TableOptions) {
  auto* a = NewNode<TLz_alterTableStmt>();
  a->AlterToken = Alter;
  a->IgnoreToken = Ignore;
  a->TableToken = Table;
  a->AlterTableName = Name;
  a->AlterOptions = Options;
  a->MysqlTableOptions = TableOptions;
  return a;
}

TLzAlterTableOption* TLzParserMySQLSql::AlterOption(uint8_t Kind, TSourceToken* Verb) {
  auto* o = NewNode<TLzAlterTableOption>();
  o->OptionKind = Kind;
  // AddToken is set only when a verb is given, so an option built without one leaves it as it was
  // made.
  if (Verb != nullptr) o->AddToken = Verb;
  return o;
}

TLzAlterTableOption* TLzParserMySQLSql::AlterKey(uint8_t Kind, TSourceToken* Verb, TLz_Node* ConstraintName,
                                                 TSourceToken* Open, TLz_List* Columns, TSourceToken* Close) {
  TLzAlterTableOption* o = AlterOption(Kind, Verb);
  o->ConstraintNameTokens = ConstraintName;
  o->IndexColumns = Columns;
  o->LeftParenToken = Open;
  o->RightParenToken = Close;
  return o;
}

// ---------------------------------------------------------------------------
// Data types
// ---------------------------------------------------------------------------

TLz_TypeName* TLzParserMySQLSql::Type(int32_t Ft, TSourceToken* Word, TLz_TypeName* Sized) {
  // A sized type reuses the node built by TypeSize, so the parentheses, the type code and the type
  // word end up on one node.
  TLz_TypeName* t = Sized != nullptr ? Sized : NewNode<TLz_TypeName>();
  t->ft = static_cast<uint8_t>(Ft);
  t->SetTypeToken(Word);
  return t;
}

TLz_TypeName* TLzParserMySQLSql::TypeSize(TSourceToken* Open, TSourceToken* Length, TSourceToken* Comma,
                                          TSourceToken* Scale, TSourceToken* Close) {
  auto* t = NewNode<TLz_TypeName>();
  t->OpenParen = Open;
  t->Precision = Length;
  // Scale is kept only with a comma: "(10)" sets the precision alone, while "(10, 2)" also sets
  // the separator and the scale.
  if (Comma != nullptr) {
    t->SetSeparatorToken2(Comma);
    t->EditRare().Scale = Scale;
  }
  t->CloseParen = Close;
  return t;
}

int32_t TLzParserMySQLSql::TypeCode(TSourceToken* Word) {
  using namespace mysql;
  // A null word is treated as code 0 and falls to the default, as does every keyword not listed
  // below.
  switch (Word != nullptr ? Word->TokenCode : 0) {
    case kwFLOAT: case kwFLOAT4: case kwFLOAT8: return 3;
    case kwDOUBLE: return 59;
    case kwDECIMAL: return 8;
    case kwNUMERIC: return 10;
    case kwREAL: return 41;
    case kwTINYINT: return 42;
    case kwSMALLINT: return 40;
    case kwMEDIUMINT: case kwMIDDLEINT: return 43;
    case kwINTEGER: return 13;
    case kwBIGINT: return 44;
    case kwBIT: return 21;
    default: return 39;  // INT, INT1, INT2, INT3, INT4, INT8
  }
}

TLz_TypeName* TLzParserMySQLSql::Signed(TLz_TypeName* Type, TSourceToken* Unsigned, TSourceToken* Zerofill) {
  if (Unsigned != nullptr) Type->EditRare().AfterParenWord1 = Unsigned;
  if (Zerofill != nullptr) Type->EditRare().AfterParenWord2 = Zerofill;
  return Type;
}

TLz_TypeName* TLzParserMySQLSql::Charset(TLz_TypeName* Type, TLz_Node* Clause) {
  if (Clause != nullptr) Type->EditRare().TrailerNode = static_cast<TLz_DummyNode*>(Clause);
  return Type;
}

TLz_TypeName* TLzParserMySQLSql::ValuesType(int32_t Ft, TSourceToken* Word, TSourceToken* Open, TLz_List* Values,
                                            TSourceToken* Close, TLz_Node* Charset) {
  // The value list comes as parentheses with no length, so TypeSize gets only the two parens; the
  // character set clause is attached last, and only when present.
  TLz_TypeName* t = Type(Ft, Word, TypeSize(Open, nullptr, nullptr, nullptr, Close));
  t->EditRare().ValueList = Values;
  return TLzParserMySQLSql::Charset(t, Charset);
}
