/*
 * Builds parse-tree nodes for the MS Access grammar's rule actions. Each function makes a node
 * through the parser factory P.NewNode and copies tokens and child nodes into its fields. Keyword
 * and punctuation tokens are recorded on the node with AddTokens. Shared steps go to
 * grammarbuilders: aliases, constants, joins, query clauses and holders. Syntax that is not
 * written arrives as null tokens or nodes, and several builders set a field or flag only when the
 * matching token is present. DROP TABLE, DROP INDEX and each PARAMETERS item build SQL Server node
 * classes.
 */
#include "dialects/access/accessbuilders.h"

#include "core/lzyacclib.h"
#include "core/nametables.h"
#include "dialects/access/accesscodes.h"
#include "dialects/access/accessnodes.h"
#include "dialects/mssql/mssqlblocknodes.h"
#include "dialects/mssql/mssqltsqlnodes.h"
#include "nodes/constraints.h"
#include "nodes/nameparts.h"
#include "nodes/u_parsenodes.h"
#include "statements/grammarbuilders.h"
#include "statements/lzclauses.h"
#include "statements/lzexpression.h"

namespace accessgram {

// ---------------------------------------------------------------------------
// Names and select items
// ---------------------------------------------------------------------------

TLz_Attr* Name(TLzCustomParser& P, TSourceToken* Token) {
  auto* a = P.NewNode<TLz_Attr>();
  a->relname = Token;
  return a;
}

TLz_Attr* Qualified(TLzCustomParser& P, TSourceToken* First, TSourceToken* Dot, TLz_List* Parts,
                    bool RecordDot, TSourceToken* OnePart) {
  // Built on Name, so the first token stays in relname while the remaining parts go to attrs.
  TLz_Attr* a = Name(P, First);
  a->NameSeparator = Dot;
  // SetListField takes Parts when given, else OnePart alone.
  grammarbuilders::SetListField(P, a->attrs, Parts, OnePart);
  if (RecordDot) AddTokens(a, {First, Dot});
  return a;
}

TLz_AliasClause* Alias(TLzCustomParser& P, TSourceToken* As, TSourceToken* Token, TLz_List* Names,
                       bool MarkAlias, TSourceToken* OneName) {
  TLz_AliasClause* a = grammarbuilders::Alias(P, As, Token, Names, OneName);
  // Only the single-token form is marked; a dotted Names list leaves its tokens unmarked.
  if (MarkAlias && Token != nullptr) Token->DBObjType = dotAlias;
  return a;
}

TLz_Const* Const(TLzCustomParser& P, int32_t Kind, TSourceToken* Token) {
  // The token serves both as the constant's token and as its one recorded token.
  return grammarbuilders::Const(P, Kind, Token, {Token});
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

TLz_Node* Distinct(TLzCustomParser& P, uint8_t Kind, TSourceToken* Word,
                   std::initializer_list<TSourceToken*> Tokens) {
  auto* d = P.NewNode<TLz_SelectDistinct>();
  // Kind comes straight from the grammar action: 0 with a nil Word when no such word is written.
  d->DistinctType = Kind;
  d->st = Word;
  AddTokens(d, Tokens);
  return d;
}

TLz_Node* Top(TLzCustomParser& P, TSourceToken* TopToken, TSourceToken* Value, TSourceToken* Percent) {
  auto* t = P.NewNode<TLzTopClause>();
  t->TopToken = TopToken;
  // The TOP value is wrapped in a holder of kind 1 whose Node1 is the constant expression;
  // AssignTopValue receives the holder, not the bare expression.
  TLz_DummyNode* value = grammarbuilders::Holder(P, 1);
  value->Node1 = P.NewConstExpression(Value, 71);
  t->AssignTopValue(value);
  t->PercentToken = Percent;
  return t;
}

TLz_Node* Subselect(TLzCustomParser& P, TSourceToken* Select, TLz_Node* Distinct, TLz_Node* Top,
                    TLz_List* Targets, TLz_Node* Into, TSourceToken* FromKeyword, TLz_List* FromList,
                    TSourceToken* Where, TLz_Node* WhereCond) {
  auto* s = P.NewNode<TLz_SelectStmt>();
  s->SelectKeyword = Select;
  AddTokens(s, {Select});
  s->DistinctNode = Distinct;
  // The TOP clause is stored only when one is written.
  if (Top != nullptr) s->EditRare().TopClause = Top;
  s->TargetList = Targets;
  // INTO, FROM and WHERE are placed by the shared helper, with nil parts for clauses not written.
  grammarbuilders::SetQueryClauses(s, Into, FromKeyword, FromList, Where, WhereCond);
  return s;
}

TLz_Node* Ordered(TLzCustomParser& P, TLz_Node* Select, TSourceToken* Order, TSourceToken* By, TLz_List* List,
                  TLz_Node* One) {
  // Select must be a TLz_SelectStmt, because the cast is not checked.
  auto* s = static_cast<TLz_SelectStmt*>(Select);
  grammarbuilders::SetOrderByItems(P, s, List, One);
  grammarbuilders::ShiftParens(s);
  s->OrderByKeywords = {Order, By};
  return s;
}

TLz_Node* Union(TLzCustomParser& P, TSourceToken* UnionToken, TSourceToken* All, TLz_Node* Left,
                TLz_Node* Right) {
  // Set kind 2 stands for UNION ALL and 1 for plain UNION.
  auto* s = static_cast<TLz_SelectStmt*>(P.NewSetSelect(All != nullptr ? 2 : 1, UnionToken, Left, Right));
  // NewSetSelect's result is checked for null before ALL is recorded on it.
  if (s != nullptr && All != nullptr) s->EditRare().SetKeyword2 = All;
  return s;
}

TLz_Node* SortItem(TLzCustomParser& P, TLz_Node* Expression, TSourceToken* Order) {
  auto* s = P.NewNode<TLz_SortGroupBy>();
  s->SortExpr = Expression;
  s->SortToken = Order;
  return s;
}

TLz_Node* GroupItem(TLzCustomParser& P, TLz_Node* Expression) {
  auto* g = P.NewNode<TLzGroupByItem>();
  g->ItemNode = Expression;
  return g;
}

// ---------------------------------------------------------------------------
// Tables and joins
// ---------------------------------------------------------------------------

TLz_TableRef* ArgumentTable(TLzCustomParser& P, TLz_Node* Name, TLz_Node* Alias, TSourceToken* Open,
                            TLz_List* Args, TSourceToken* Close) {
  // Starts from the shared table reference with its alias, then clears both PlainName and
  // HintsWithKeyword for the argument form.
  TLz_TableRef* r = TableRef(P, Name, Alias);
  r->EditRare().ArgList = Args;
  r->PlainName = 0;
  r->HintsWithKeyword = 0;
  // Only the parentheses go on the token list; the arguments themselves sit in ArgList.
  AddTokens(r, {Open, Close});
  return r;
}

TLz_TableRef* HintTable(TLzCustomParser& P, TLz_Node* Name, TSourceToken* With, TSourceToken* Open,
                        TLz_List* Hints, TSourceToken* Close) {
  // The hint form takes no alias.
  TLz_TableRef* r = TableRef(P, Name, nullptr);
  r->EditRare().TableHints = Hints;
  r->HintsWithKeyword = 1;
  // The table's text reads WITH as the reference's third own token.
  AddTokens(r, {Open, Close, With});
  return r;
}

TLz_JoinExpr* Join(TLzCustomParser& P, uint8_t Kind, TLz_Node* Left, TLz_Node* Right, TLz_Node* Qual,
                   TSourceToken* JoinToken) {
  // The JOIN token is the one token recorded.
  return grammarbuilders::Join(P, Kind, Left, Right, Qual, {JoinToken});
}

// The Access keyword codes for LEFT and RIGHT go to the shared helper, which tells the join type
// from Word and Outer.
TLz_JoinExpr* KeywordJoin(TLzCustomParser& P, TSourceToken* Word, TSourceToken* Outer, TLz_Node* Left,
                          TLz_Node* Right, TLz_Node* Qual, TSourceToken* JoinToken) {
  // No FULL join here: no code stands for FULL.
  return grammarbuilders::KeywordJoin(P, Word, Outer, Left, Right, Qual, JoinToken, -1, msaccess::kwLEFT,
                                      msaccess::kwRIGHT);
}

TLz_Node* OnCondition(TLzCustomParser& P, TSourceToken* On, TLz_Node* Condition) {
  auto* q = P.NewNode<TLz_JoinQual>();
  // ON is the only qualification form built here.
  q->QualKind = TLz_JoinQual::qkOn;
  q->OnCondition = Condition;
  AddTokens(q, {On});
  return q;
}

// ---------------------------------------------------------------------------
// Expressions and calls
// ---------------------------------------------------------------------------

TLz_Node* ExprWithTokens(TLzCustomParser& P, int32_t Op, TSourceToken* Token, TLz_Node* Left,
                         TLz_Node* Right, std::initializer_list<TSourceToken*> Tokens) {
  // Token goes to the factory, and Tokens lists further tokens to record on the expression.
  TLz_Node* e = P.NewExpression(Op, Token, Left, Right);
  AddTokens(e, Tokens);
  return e;
}

TLz_DummyNode* Quantifier(TLzCustomParser& P, int32_t Kind, TSourceToken* Word) {
  // The holder's kind is the quantifier code, and Item1 keeps its word.
  TLz_DummyNode* h = grammarbuilders::Holder(P, Kind);
  h->Item1 = Word;
  return h;
}

TLz_FuncCall* Call(TLzCustomParser& P, TLz_Node* Name, TSourceToken* Open, TLz_List* Args,
                   TSourceToken* Close, uint8_t Form, TSourceToken* Prefix) {
  auto* f = P.NewNode<TLz_FuncCall>();
  // Name must be a TLz_Attr, because the cast is not checked.
  f->SetFuncname(static_cast<TLz_Attr*>(Name));
  f->args = Args;
  f->LeftParen = Open;
  f->RightParen = Close;
  // At most one of the three flags is set; Form 0 or any other value leaves all three at 0.
  // Example: a call with '*' arrives with Form 3 and sets only agg_star.
  f->agg_all = Form == 1 ? 1 : 0;
  f->agg_distinct = Form == 2 ? 1 : 0;
  f->agg_star = Form == 3 ? 1 : 0;
  // ArgPrefixToken is assigned only when a prefix is written and otherwise keeps its default.
  if (Prefix != nullptr) f->ArgPrefixToken = Prefix;
  return f;
}

TLz_Node* When(TLzCustomParser& P, TSourceToken* WhenToken, TLz_Node* Condition, TSourceToken* Then,
               TLz_Node* Value) {
  auto* w = P.NewNode<TLzCaseWhen>();
  w->SetWhenExpr(Condition);
  w->SetThenExpr(Value);
  // WHEN and THEN are recorded as tokens, while the condition and value go in through their
  // setters.
  AddTokens(w, {WhenToken, Then});
  return w;
}

TLz_Node* Else(TLzCustomParser& P, TSourceToken* ElseToken, TLz_Node* Value) {
  // The ELSE part is a plain holder: Node1 holds the value, and both Item1 and the token list hold
  // the ELSE keyword.
  TLz_DummyNode* h = grammarbuilders::Holder(P);
  h->Node1 = Value;
  h->Item1 = ElseToken;
  AddTokens(h, {ElseToken});
  return h;
}

// ---------------------------------------------------------------------------
// Data types
// ---------------------------------------------------------------------------

TLz_TypeName* Type(TLzCustomParser& P, int32_t Ft, TSourceToken* Word, TSourceToken* Open,
                   TSourceToken* Length, TSourceToken* Comma, TSourceToken* Scale, TSourceToken* Close) {
  auto* t = P.NewNode<TLz_TypeName>();
  // Ft is narrowed to uint8_t, so only codes 0..255 keep their value.
  t->ft = static_cast<uint8_t>(Ft);
  t->SetTypeToken(Word);
  t->OpenParen = Open;
  t->Precision = Length;
  // Scale and its separator are set only when a comma is written. Example: ( 10 , 2 ) gives
  // Precision 10 and Scale 2, while ( 10 ) leaves Scale unset.
  if (Comma != nullptr) {
    t->SetSeparatorToken2(Comma);
    t->EditRare().Scale = Scale;
  }
  t->CloseParen = Close;
  return t;
}

// ---------------------------------------------------------------------------
// INSERT, UPDATE, DELETE
// ---------------------------------------------------------------------------

TLz_TableRef* InsertTarget(TLzCustomParser& P, TLz_Node* Name, TLz_Node* Alias, TSourceToken* Open,
                           TLz_List* Columns, TSourceToken* Close) {
  TLz_TableRef* r = TableRef(P, Name, Alias);
  // An INSERT target never carries hints.
  r->HintsWithKeyword = 0;
  // The column-list fields are filled only when parentheses are written, even empty ones. With
  // Open nil, PlainName keeps the value TableRef gave it.
  if (Open != nullptr) {
    r->EditRare().ColumnsOpen = Open;
    r->EditRare().ColumnList = Columns;
    r->EditRare().ColumnsClose = Close;
    // The argument flag is set only where both an alias and a column list are written.
    r->PlainName = Alias != nullptr ? 0 : 1;
  }
  return r;
}

TLz_Node* ValuesRest(TLzCustomParser& P, TSourceToken* Values, TSourceToken* Open, TLz_List* Items,
                     TSourceToken* Close) {
  // Only ValuesList is set, so Insert copies a nil SourceQuery.
  auto* r = P.NewNode<TLzinsert_rest>();
  r->ValuesList = Items;
  AddTokens(r, {Values, Open, Close});
  return r;
}

TLz_Node* QueryRest(TLzCustomParser& P, TLz_Node* Query) {
  // Only SourceQuery is set, so Insert copies a nil ValuesList.
  auto* r = P.NewNode<TLzinsert_rest>();
  r->SourceQuery = Query;
  return r;
}

TLz_Node* Insert(TLzCustomParser& P, TSourceToken* InsertToken, TSourceToken* Into, TLz_Node* Target,
                 TLz_Node* Rest) {
  auto* n = P.NewNode<TLz_InsertStmt>();
  n->TargetTable = Target;
  // RestCarrier keeps the rest node itself, and its list or query is also copied onto the
  // statement.
  n->RestCarrier = Rest;
  if (auto* rest = dynamic_cast<TLzinsert_rest*>(Rest)) {
    n->ValuesList = rest->ValuesList;
    n->SourceQuery = rest->SourceQuery;
  }
  // InsertFlag is 1 only when INTO is written.
  n->InsertFlag = Into != nullptr ? 1 : 0;
  AddTokens(n, {InsertToken, Into});
  return n;
}

TLz_Node* Update(TLzCustomParser& P, TSourceToken* UpdateToken, TLz_List* Tables, TSourceToken* Set,
                 TLz_List* Assignments, TSourceToken* FromKeyword, TLz_List* FromList, TSourceToken* Where,
                 TLz_Node* WhereCond) {
  auto* u = P.NewNode<TLz_UpdateStmt>();
  u->UpdateTables = Tables;
  u->SetList = Assignments;
  // The holder of the FROM the update's model reads its keyword from.
  if (FromKeyword != nullptr) {
    // FromList is set only together with its keyword holder, so an UPDATE without FROM leaves both
    // unset.
    u->FromList = FromList;
    u->FromKeywords = grammarbuilders::ClauseHolder(P, {FromKeyword}, nullptr, FromList);
  }
  u->WhereCond = WhereCond;
  u->WhereKeywords = Where;
  // UPDATE and SET are the statement's own tokens; WHERE is kept in WhereKeywords instead.
  AddTokens(u, {UpdateToken, Set});
  return u;
}

TLz_Node* Delete(TLzCustomParser& P, TSourceToken* DeleteToken, TLz_List* Fields, TSourceToken* From,
                 TLz_Node* Target, TSourceToken* Where, TLz_Node* WhereCond) {
  auto* d = P.NewNode<TLz_DeleteStmt>();
  // No tokens are added to the list here; DELETE, FROM and WHERE are kept only in their own
  // fields.
  d->DeleteKeyword = DeleteToken;
  d->FromKeyword = From;
  d->TargetTable = Target;
  // Fields is the list given between the DELETE and FROM tokens, nil when absent.
  d->AccessFields = Fields;
  d->WhereCond = WhereCond;
  d->WhereKeywords = Where;
  return d;
}

// ---------------------------------------------------------------------------
// CREATE and DROP
// ---------------------------------------------------------------------------

TLz_Node* CreateTable(TLzCustomParser& P, TSourceToken* Create, TSourceToken* Table, TLz_Node* Name,
                      TSourceToken* Open, TLz_List* Elements, TLz_List* ColumnNames, TSourceToken* Close,
                      TSourceToken* As, TLz_Node* Query) {
  auto* t = P.NewNode<TLz_CreateTableStmt>();
  t->TableName = Name;
  t->TableElements = Elements;
  t->ColumnNames = ColumnNames;
  t->AsQuery = Query;
  t->AsToken = As;
  // No temporary kind is built here: TempKind is 0, and TempKindNode is an empty holder.
  t->TempKind = 0;
  t->TempKindNode = grammarbuilders::Holder(P);
  // These four tokens are recorded, while AS is kept only in AsToken.
  AddTokens(t, {Create, Table, Open, Close});
  return t;
}

void References(TLzCustomParser& P, TLzConstraint* C, TSourceToken* Keyword, TLz_Node* Table,
                TSourceToken* Open, TLz_List* Columns, TSourceToken* Close) {
  auto* r = P.NewNode<TLzConstraintRefClause>();
  r->RefKeywordToken = Keyword;
  // dynamic_cast leaves q_name null when Table is not a TLz_Attr.
  r->q_name = dynamic_cast<TLz_Attr*>(Table);
  // The column holder exists only when a list is written. The parentheses are recorded on the
  // holder, and column_list points to the same list.
  if (Open != nullptr) {
    TLz_DummyNode* columns = grammarbuilders::Holder(P);
    columns->List1 = Columns;
    AddTokens(columns, {Open, Close});
    r->column_list = Columns;
    r->ParenNode = columns;
  }
  // No MATCH or referential action is written: both codes 0, each with its
  // empty holder.
  r->SetKeyMatch(0);
  r->MatchNode = grammarbuilders::Holder(P);
  r->SetKeyAction(0);
  r->ActionNode = grammarbuilders::Holder(P);
  r->SetKeyDeleteReference(0);
  r->SetKeyUpdateReference(0);
  // The finished clause is handed to C, and nothing is returned to the caller.
  C->SetRefClause(r);
}

TLz_Node* CreateIndex(TLzCustomParser& P, TSourceToken* Create, TSourceToken* Unique, TSourceToken* Index,
                      TLz_Node* Name, TSourceToken* On, TLz_Node* Table, TSourceToken* Open,
                      TLz_List* Columns, TSourceToken* Close) {
  auto* n = P.NewNode<TLz_CreateIndexSqlStatement>();
  // IndexKind is 1 with UNIQUE, else 0, and KindToken is the UNIQUE token or nil.
  n->IndexKind = Unique != nullptr ? 1 : 0;
  n->KindToken = Unique;
  n->IndexName = Name;
  n->OnToken = On;
  n->IndexTable = Table;
  n->IndexColumns = Columns;
  AddTokens(n, {Create, Index, On, Open, Close});
  return n;
}

TLz_Node* IndexColumn(TLzCustomParser& P, TLz_Node* Column, int32_t Order, TSourceToken* OrderToken) {
  // The holder's kind is the order code from the grammar; Node1 holds the column and Item1 the
  // order token.
  TLz_DummyNode* h = grammarbuilders::Holder(P, Order);
  h->Node1 = Column;
  h->Item1 = OrderToken;
  return h;
}

// DROP TABLE and DROP INDEX make the SQL Server statements, so they build the
// SQL Server nodes those read, with the one name Access takes.
TLz_Node* DropTable(TLzCustomParser& P, TSourceToken* Drop, TSourceToken* Table, TLz_Node* Name) {
  auto* n = P.NewNode<_TMssqlDropTable>();
  n->DropToken = Drop;
  n->KindToken = Table;
  // The SQL Server node holds its names in a list, which here contains the one name.
  n->Names = P.NewList(Name, false);
  return n;
}

TLz_Node* DropIndex(TLzCustomParser& P, TSourceToken* Drop, TSourceToken* Index, TLz_Node* Name) {
  // Each SQL Server drop-index item carries one index name, and the statement's Items list holds
  // just this item.
  auto* item = P.NewNode<_TMssqlDropIndexItem>();
  item->IndexName = Name;
  auto* n = P.NewNode<_TMssqlDropIndex>();
  n->DropToken = Drop;
  n->IndexToken = Index;
  n->Items = P.NewList(item, false);
  return n;
}

// ---------------------------------------------------------------------------
// TRANSFORM and PARAMETERS
// ---------------------------------------------------------------------------

TLz_Node* Transform(TLzCustomParser& P, TSourceToken* TransformToken, TLz_Node* Aggregate, TLz_Node* Query,
                    TSourceToken* Pivot, TLz_Node* PivotExpression) {
  // All five parts are kept in fields, and no tokens are recorded on the node.
  auto* t = P.NewNode<_TAccessTransform>();
  t->TransformKeyword = TransformToken;
  t->PivotKeyword = Pivot;
  t->Aggregate = Aggregate;
  t->Query = Query;
  t->PivotExpression = PivotExpression;
  return t;
}

TLz_Node* Parameters(TLzCustomParser& P, TSourceToken* ParametersToken, TLz_List* Items) {
  auto* n = P.NewNode<_TAccessParameters>();
  n->ParametersKeyword = ParametersToken;
  n->ParameterList = Items;
  return n;
}

TLz_Node* Parameter(TLzCustomParser& P, TSourceToken* Name, TLz_TypeName* Type) {
  auto* v = P.NewNode<_TMssql_declare_var>();
  v->VariableName = Name;
  v->DataType = Type;
  // Only the name, the type and kind 0 are set; other fields keep their defaults.
  v->VariableKind = 0;
  return v;
}

}  // namespace accessgram
